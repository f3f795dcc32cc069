#!/usr/bin/env python3
"""Artwork of both resource bundles, drawn as SVG and rendered to the files the bundles carry.

One palette and a handful of shape helpers give every picture the same look: a dark slate
frame with cyan and blue accents around a light content area, white line glyphs on dark
ground, slate glyphs on light ground.

    art.py --renderer PATH/svgrender --convert PATH/convert [--svg-dir DIR] [--only NAME...]

writes every picture into resources/kavrel/ and resources/suggestor/ (see render.sh).
"""

import argparse
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
RES = os.path.dirname(HERE)

# Palette -----------------------------------------------------------------------------------
SLATE_TOP = "#141c25"      # title strip
SLATE = "#1b2631"          # tool bar and status bar
SLATE_LIGHT = "#2a3a4a"
EDGE = "#0c1218"
CYAN = "#19c3e6"
CYAN_DEEP = "#0a9cc4"
BLUE = "#0b75b3"
BLUE_LIGHT = "#3aa4e0"
BLUE_DARK = "#075487"
GLYPH_ON_DARK = "#e6edf3"
GLYPH_ON_LIGHT = "#34414e"
CONTENT_TOP = "#e9edf1"
CONTENT_BOTTOM = "#dde3e9"
GREEN = "#27a35f"
GREEN_LIGHT = "#48c884"
RED = "#d8372f"
RED_LIGHT = "#f0665c"
GREY = "#a1a9b1"

# Backdrop of the feedback client's status page where the waiting animation sits: its group
# box fades from #EEEEEE to #FFFFFF, and the animation stands about a quarter of the way down.
STATUS_PAGE_MATTE = "#f2f2f2"


def svg(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'<defs>{defs}</defs>{body}</svg>')


def lin(gid, stops, x1=0, y1=0, x2=0, y2=1, units=None, spread=None):
    """A linear gradient; stops are (offset, colour[, opacity])."""
    attrs = f'id="{gid}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"'
    if units:
        attrs += f' gradientUnits="{units}"'
    if spread:
        attrs += f' spreadMethod="{spread}"'
    s = "".join(f'<stop offset="{st[0]}" stop-color="{st[1]}" stop-opacity="{st[2] if len(st) > 2 else 1}"/>'
                for st in stops)
    return f"<linearGradient {attrs}>{s}</linearGradient>"


def rad(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    attrs = f'id="{gid}" cx="{cx}" cy="{cy}" r="{r}"'
    if fx is not None:
        attrs += f' fx="{fx}" fy="{fy}"'
    s = "".join(f'<stop offset="{st[0]}" stop-color="{st[1]}" stop-opacity="{st[2] if len(st) > 2 else 1}"/>'
                for st in stops)
    return f"<radialGradient {attrs}>{s}</radialGradient>"


def stroke(d, colour, width, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{width}" '
            f'stroke-linecap="round" stroke-linejoin="round" {extra}/>')


def rect(x, y, w, h, fill, r=0, extra=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" ry="{r}" fill="{fill}" {extra}/>'


def circle(cx, cy, r, fill, extra=""):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {extra}/>'


def group(body, dx=0, dy=0, scale=1.0, extra=""):
    return f'<g transform="translate({dx},{dy}) scale({scale})" {extra}>{body}</g>'


# Feedback client -------------------------------------------------------------------------------

def result_badge(gid, light, dark, glyph):
    """125 x 125 result picture: a round badge with a soft shadow and a white glyph."""
    defs = (lin(f"{gid}Face", [(0, light), (1, dark)])
            + rad(f"{gid}Shadow", [(0, "#000000", 0.22), (1, "#000000", 0)])
            + lin(f"{gid}Gloss", [(0, "#ffffff", 0.42), (1, "#ffffff", 0.04)]))
    body = (f'<ellipse cx="62.5" cy="113" rx="44" ry="8" fill="url(#{gid}Shadow)"/>'
            + circle(62.5, 58, 52, "#ffffff")
            + circle(62.5, 58, 48, f"url(#{gid}Face)")
            + f'<ellipse cx="62.5" cy="34" rx="34" ry="20" fill="url(#{gid}Gloss)"/>'
            + circle(62.5, 58, 48, "none", f'stroke="{dark}" stroke-opacity="0.45" stroke-width="1"')
            + stroke(glyph, "#000000", 12, 'stroke-opacity="0.12" transform="translate(0,2)"')
            + stroke(glyph, "#ffffff", 12))
    return svg(125, 125, body, defs)


def delete_cross(fill):
    body = (circle(7, 7, 6.5, fill)
            + stroke("M4.6,4.6 L9.4,9.4 M9.4,4.6 L4.6,9.4", "#ffffff", 1.7))
    return svg(14, 14, body)


def blend(colour, backdrop, amount):
    """`colour` laid over `backdrop` with the given coverage, as an opaque colour."""
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(backdrop[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x * amount + y * (1 - amount)):02x}" for x, y in zip(a, b))


def spinner_frame(step, steps=12):
    """One frame of the waiting animation: twelve spokes, the darkest one moving clockwise.
    The spokes fade into the page colour instead of becoming transparent, since a GIF pixel is
    either opaque or clear."""
    parts = []
    for i in range(steps):
        age = (step - i) % steps            # 0 for the head spoke
        colour = blend(BLUE, STATUS_PAGE_MATTE, max(0.18, 1.0 - age * 0.08))
        angle = i * 360 / steps
        parts.append(f'<g transform="translate(24,24) rotate({angle})">'
                     f'<rect x="-2.2" y="-21" width="4.4" height="10" rx="2.2" ry="2.2" fill="{colour}"/></g>')
    return svg(48, 48, "".join(parts))


def plus_badge(cx, cy):
    return (circle(cx, cy, 3.6, GREEN, 'stroke="#ffffff" stroke-width="1"')
            + stroke(f"M{cx - 1.9},{cy} L{cx + 1.9},{cy} M{cx},{cy - 1.9} L{cx},{cy + 1.9}", "#ffffff", 1.2))


def add_file_icon():
    """15 x 16: a page with a turned corner and an add badge."""
    body = ('<path d="M2.5,1.5 L8.5,1.5 L11.5,4.5 L11.5,13.5 L2.5,13.5 Z" fill="#ffffff" '
            f'stroke="{GLYPH_ON_LIGHT}" stroke-width="1" stroke-linejoin="round"/>'
            f'<path d="M8.5,1.5 L8.5,4.5 L11.5,4.5" fill="none" stroke="{GLYPH_ON_LIGHT}" stroke-width="1"/>'
            f'<path d="M4.5,7.5 L9.5,7.5 M4.5,9.5 L8,9.5" stroke="{BLUE}" stroke-width="1"/>'
            + plus_badge(11.2, 12.2))
    return svg(15, 16, body)


def add_picture_icon():
    """16 x 15: a framed landscape with an add badge."""
    defs = lin("sky", [(0, "#bfe6f7"), (1, "#ffffff")])
    body = (rect(1.5, 1.5, 12, 10, "url(#sky)", 1, f'stroke="{GLYPH_ON_LIGHT}" stroke-width="1"')
            + '<path d="M2,11 L6,6.5 L8.5,9 L10,7.5 L13,11 Z" fill="#3f8f5a"/>'
            + circle(10.5, 4.5, 1.4, "#f2b632")
            + plus_badge(12.2, 11.2))
    return svg(16, 15, body, defs)


def submit_icon():
    """24 x 24: a paper plane leaving on a rising path."""
    defs = (lin("wingTop", [(0, BLUE_LIGHT), (1, BLUE)], 0, 0, 1, 1)
            + lin("wingLow", [(0, BLUE), (1, BLUE_DARK)], 0, 0, 1, 1))
    body = ('<path d="M2.5,11.5 L21.5,3 L17,20 L11.5,15.5 Z" fill="url(#wingTop)" '
            f'stroke="{BLUE_DARK}" stroke-width="1" stroke-linejoin="round"/>'
            '<path d="M11.5,15.5 L21.5,3 L9.5,20.5 Z" fill="url(#wingLow)" '
            f'stroke="{BLUE_DARK}" stroke-width="1" stroke-linejoin="round"/>'
            '<path d="M11.5,15.5 L21.5,3" stroke="#ffffff" stroke-opacity="0.7" stroke-width="0.8"/>')
    return svg(24, 24, body, defs)


CHECK = "M36,59 L55,77 L89,40"
CROSS = "M42,38 L83,79 M83,38 L42,79"


def suggestor_pictures():
    base = "suggestor/images/images/"
    return {
        base + "smile.png": (result_badge("ok", GREEN_LIGHT, GREEN, CHECK), 125, 125),
        base + "cry.png": (result_badge("bad", RED_LIGHT, RED, CROSS), 125, 125),
        base + "delete_gray.png": (delete_cross(GREY), 14, 14),
        base + "delete_red.png": (delete_cross(RED), 14, 14),
        base + "tubiao1.png": (add_file_icon(), 15, 16),
        base + "tubiao2.png": (add_picture_icon(), 16, 15),
        base + "tubiao3.png": (submit_icon(), 24, 24),
    }


def glyph_bubble(c):
    """Feedback: a speech bubble with three dots."""
    return ('<path d="M11,12 L37,12 Q39,12 39,14 L39,30 Q39,32 37,32 L22,32 L15,38.5 L15.5,32 L11,32 '
            f'Q9,32 9,30 L9,14 Q9,12 11,12 Z" fill="{c}"/>'
            + "".join(circle(x, 22, 2.4, BLUE if c == "#ffffff" else c) for x in (17, 24, 31)))


def suggestor_icons():
    """Application icon of the feedback program, in the sizes Windows asks for."""
    return {"suggestor/Suggestor.ico": [(page_icon(glyph_bubble), n, n) for n in (256, 128, 48, 32, 16)]}


def suggestor_animations():
    frames = [spinner_frame(i) for i in range(12)]
    return {"suggestor/images/images/loading.gif": (frames, 48, 48, 8, STATUS_PAGE_MATTE)}


# Main program: window skin -------------------------------------------------------------------

WINDOW_W, WINDOW_H = 850, 600
TITLE_H, TOOL_H, STATUS_H = 25, 100, 40
CONTENT_TOP_Y = TITLE_H + TOOL_H                   # 125: where the page container begins
STATUS_TOP_Y = WINDOW_H - STATUS_H                 # 560: where the status bar begins


def frame():
    """850 x 600 skin behind the whole window: dark title strip and tool bar, light middle (the
    page container paints its own background there), dark status bar."""
    defs = (lin("title", [(0, "#1e2a36"), (1, SLATE_TOP)])
            + lin("tool", [(0, SLATE_LIGHT), (0.55, SLATE), (1, "#151e27")])
            + lin("status", [(0, "#223040"), (1, SLATE_TOP)])
            + lin("content", [(0, CONTENT_TOP), (1, CONTENT_BOTTOM)])
            + lin("accent", [(0, CYAN, 0), (0.18, CYAN, 0.9), (0.82, CYAN_DEEP, 0.9), (1, CYAN_DEEP, 0)], 0, 0, 1, 0)
            + rad("glow", [(0, CYAN, 0.16), (1, CYAN, 0)], 0.5, 1, 0.5))
    w = WINDOW_W
    arcs = "".join(
        f'<circle cx="760" cy="{CONTENT_TOP_Y + 40}" r="{r}" fill="none" stroke="#ffffff" '
        f'stroke-opacity="{0.035 - i * 0.006:.3f}" stroke-width="10"/>' for i, r in enumerate((60, 95, 130)))
    body = (rect(0, 0, w, TITLE_H, "url(#title)")
            + rect(0, TITLE_H, w, TOOL_H, "url(#tool)")
            + f'<ellipse cx="{w / 2}" cy="{CONTENT_TOP_Y}" rx="{w * 0.55}" ry="60" fill="url(#glow)"/>'
            + arcs
            + rect(0, TITLE_H, w, 1, "#000000", extra='fill-opacity="0.45"')
            + rect(0, TITLE_H + 1, w, 1, "#ffffff", extra='fill-opacity="0.07"')
            + rect(0, CONTENT_TOP_Y, w, STATUS_TOP_Y - CONTENT_TOP_Y, "url(#content)")
            + rect(0, CONTENT_TOP_Y - 2, w, 2, "url(#accent)")
            + rect(0, STATUS_TOP_Y, w, STATUS_H, "url(#status)")
            + rect(0, STATUS_TOP_Y, w, 1, "#000000", extra='fill-opacity="0.5"')
            + rect(0, STATUS_TOP_Y + 1, w, 1, "#ffffff", extra='fill-opacity="0.08"')
            + rect(0.5, 0.5, w - 1, WINDOW_H - 1, "none", 5, f'stroke="{EDGE}" stroke-width="1"'))
    return svg(w, WINDOW_H, body, defs)


def page_background():
    """850 x 438 backdrop of the page container: light, with the tool bar's shade falling on it."""
    defs = (lin("bg", [(0, CONTENT_TOP), (1, CONTENT_BOTTOM)])
            + lin("shade", [(0, "#0c1218", 0.22), (1, "#0c1218", 0)]))
    body = rect(0, 0, 850, 438, "url(#bg)") + rect(0, 0, 850, 7, "url(#shade)")
    return svg(850, 438, body, defs)


def page_selection():
    """74 x 66 border image behind the selected entry of the page list (stretched to the entry)."""
    defs = (lin("sel", [(0, CYAN, 0.30), (1, CYAN, 0.08)])
            + lin("selEdge", [(0, CYAN, 0.95), (1, CYAN_DEEP, 0.6)]))
    body = (rect(0.5, 0.5, 73, 65, "url(#sel)", 6, 'stroke="url(#selEdge)" stroke-width="1"')
            + rect(1.5, 1.5, 71, 1, "#ffffff", extra='fill-opacity="0.25"'))
    return svg(74, 66, body, defs)


# Title bar buttons: four states side by side (normal, hover, pressed, disabled) -------------------

def sprite_strip(cell_w, glyph, danger=False):
    h = 22
    hover = RED if danger else "#ffffff"
    hover_opacity = 1 if danger else 0.14
    pressed = "#a8261f" if danger else "#000000"
    pressed_opacity = 1 if danger else 0.38
    states = [
        ("", GLYPH_ON_DARK, 0.85),
        (rect(1, 1, cell_w - 2, h - 2, hover, 3, f'fill-opacity="{hover_opacity}"'), "#ffffff", 1),
        (rect(1, 1, cell_w - 2, h - 2, pressed, 3, f'fill-opacity="{pressed_opacity}"'),
         "#ffffff" if danger else CYAN, 1),
        ("", GLYPH_ON_DARK, 0.35),
    ]
    body = ""
    for i, (back, colour, opacity) in enumerate(states):
        body += group(back + group(glyph(colour), (cell_w - 16) / 2, 3, 1, f'opacity="{opacity}"'), i * cell_w, 0)
    return svg(cell_w * 4, h, body)


# Glyphs on a 16 x 16 grid, drawn in one colour with 1.4 px strokes.
def glyph_globe(c):
    return (circle(8, 8, 6.3, "none", f'stroke="{c}" stroke-width="1.4"')
            + f'<ellipse cx="8" cy="8" rx="2.7" ry="6.3" fill="none" stroke="{c}" stroke-width="1.2"/>'
            + stroke("M2,8 L14,8 M3.2,4.6 L12.8,4.6 M3.2,11.4 L12.8,11.4", c, 1.1))


def glyph_help(c):
    return (circle(8, 8, 6.3, "none", f'stroke="{c}" stroke-width="1.4"')
            + stroke("M5.9,6.3 C5.9,4.9 6.9,4.2 8,4.2 C9.2,4.2 10.1,5 10.1,6.1 C10.1,7.6 8,7.7 8,9.3", c, 1.5)
            + circle(8, 11.6, 0.95, c))


def glyph_feedback(c):
    return ('<path d="M2.2,3.2 L13.8,3.2 L13.8,10.8 L7.5,10.8 L4.4,13.6 L4.4,10.8 L2.2,10.8 Z" '
            f'fill="none" stroke="{c}" stroke-width="1.4" stroke-linejoin="round"/>'
            + circle(5.3, 7, 0.95, c) + circle(8, 7, 0.95, c) + circle(10.7, 7, 0.95, c))


def glyph_min(c):
    return stroke("M3.5,11.5 L12.5,11.5", c, 1.6)


def glyph_close(c):
    return stroke("M4,4 L12,12 M12,4 L4,12", c, 1.6)


# Tool bar page list icons: one tile shape, one glyph per page -------------------------------------

def page_icon(glyph):
    defs = (lin("tile", [(0, BLUE_LIGHT), (0.5, "#1a8bcf"), (1, BLUE_DARK)])
            + lin("tileGloss", [(0, "#ffffff", 0.35), (1, "#ffffff", 0)]))
    body = (rect(3, 4, 42, 42, "#000000", 9, 'fill-opacity="0.35"')
            + rect(3, 2.5, 42, 42, "url(#tile)", 9, f'stroke="{BLUE_DARK}" stroke-width="1"')
            + rect(4.5, 4, 39, 18, "url(#tileGloss)", 7.5)
            + group(glyph("#000000"), 0, 1.2, 1, 'opacity="0.25"')
            + glyph("#ffffff"))
    return svg(48, 48, body, defs)


def glyph_sliders(c):
    """Basic settings: three faders at different settings."""
    tracks = stroke("M15,12 L15,35 M24,12 L24,35 M33,12 L33,35", c, 2.2, 'stroke-opacity="0.75"')
    knobs = "".join(rect(x - 4.5, y - 3, 9, 6, c, 2) for x, y in ((15, 27), (24, 17), (33, 23)))
    return tracks + knobs


def glyph_wrench(c):
    """Tools: an open-ended wrench lying diagonally."""
    cx, cy, r, half, inner = 29.5, 17.5, 8.5, 3.2, 2.0
    ux, uy = math.cos(math.radians(-45)), math.sin(math.radians(-45))
    nx, ny = -uy, ux
    reach = math.sqrt(r * r - half * half)

    def pt(along, side):
        return f"{cx + ux * along + nx * side:.2f},{cy + uy * along + ny * side:.2f}"

    head = (f'<path d="M{pt(reach, half)} A{r},{r} 0 1,1 {pt(reach, -half)} '
            f'L{pt(inner, -half)} L{pt(inner, half)} Z" fill="{c}"/>')
    handle = stroke(f"M{pt(-4, 0)} L{pt(-22, 0)}", c, 7)
    hole = circle(float(pt(-19, 0).split(",")[0]), float(pt(-19, 0).split(",")[1]), 1.6, "#1a8bcf")
    return head + handle + hole


def glyph_chip(c):
    """Info (firmware and device): a chip with an upward arrow."""
    pins = ""
    for i in range(4):
        p = 17.5 + i * 4.3
        pins += stroke(f"M{p},9 L{p},12.5 M{p},35 L{p},38.5 M9,{p} L12.5,{p} M35,{p} L38.5,{p}", c, 1.8)
    body = rect(13, 13, 22, 22, "none", 3, f'stroke="{c}" stroke-width="2.2"')
    arrow = stroke("M24,30 L24,18.5 M19.2,23 L24,18.2 L28.8,23", c, 2.6)
    return pins + body + arrow


def glyph_gimbal(c):
    """Kavrel IV itself: a camera held in the gimbal's cradle under its mounting plate."""
    lens = BLUE if c == "#ffffff" else c
    return (rect(15, 7.5, 18, 3.4, c, 1.4)
            + rect(22, 10, 4, 6, c)
            + stroke("M12.5,29 L12.5,17.5 L35.5,17.5 L35.5,29", c, 2.8)
            + circle(12.5, 30, 3, c) + circle(35.5, 30, 3, c)
            + rect(16, 21.5, 16, 14, c, 2.5)
            + circle(24, 28.5, 4.6, lens) + circle(24, 28.5, 2.2, c))


# Desktop icon: the application's icon for menus and launchers, as SVG and at the usual sizes ----

DESKTOP_ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def desktop_icons():
    return {f"icons/hicolor/{n}x{n}/apps/kavrel-iv.png": (page_icon(glyph_gimbal), n, n)
            for n in DESKTOP_ICON_SIZES}


def desktop_vectors():
    return {"icons/hicolor/scalable/apps/kavrel-iv.svg": page_icon(glyph_gimbal)}


# Style sheet pictures ---------------------------------------------------------------------------

def triangle(w, h, up, colour=GLYPH_ON_LIGHT, x=0, y=0):
    if up:
        d = f"M{x},{y + h} L{x + w / 2},{y} L{x + w},{y + h} Z"
    else:
        d = f"M{x},{y} L{x + w / 2},{y + h} L{x + w},{y} Z"
    return f'<path d="{d}" fill="{colour}"/>'


def checkbox(checked):
    if checked:
        defs = lin("box", [(0, BLUE_LIGHT), (1, BLUE)])
        body = (rect(1.5, 1.5, 13, 13, "url(#box)", 2.5, f'stroke="{BLUE_DARK}" stroke-width="1"')
                + stroke("M4.4,8.2 L7,10.8 L11.8,5.2", "#ffffff", 2))
    else:
        defs = lin("box", [(0, "#ffffff"), (1, "#e4e9ee")])
        body = (rect(1.5, 1.5, 13, 13, "url(#box)", 2.5, 'stroke="#7d8a96" stroke-width="1"')
                + rect(2.5, 2.5, 11, 1, "#ffffff"))
    return svg(16, 16, body, defs)


def slider_groove(kind):
    """191 x 16 groove of the RC sliders (-100 to 100): a sunken track with marks."""
    w, h = 191, 16
    defs = (lin("track", [(0, "#aab4be"), (1, "#dfe5ea")])
            + lin("zoneA", [(0, "#5fb6e4"), (1, "#9ad3f0")])
            + lin("zoneB", [(0, "#8ccbe9"), (1, "#c3e6f6")])
            + lin("ramp", [(0, "#dfe5ea"), (1, CYAN)], 0, 0, 1, 0))
    body = rect(0.5, 4.5, w - 1, 7, "url(#track)", 3.5, 'stroke="#7f8b97" stroke-width="1"')
    if kind == "mode":
        third = (w - 2) / 3
        for i, zone in enumerate(("zoneA", "zoneB", "zoneA")):
            body += rect(1.5 + i * third + (1 if i else 0), 5.5, third - (1 if i else 0) - (1 if i < 2 else 0), 5,
                         f"url(#{zone})", 2.5)
        marks = (1 + third, 1 + 2 * third)
    elif kind == "pvc":
        body += rect(1.5, 5.5, w - 3, 5, "url(#ramp)", 2.5)
        marks = (w / 2,)
    else:
        marks = (w / 2,)
    for x in marks:
        body += rect(round(x) - 0.5, 1, 1, 14, "#56626e")
    for x in (w * 0.25, w * 0.75):
        if kind == "centre":
            body += rect(round(x) - 0.5, 2.5, 1, 2, "#7f8b97") + rect(round(x) - 0.5, 11.5, 1, 2, "#7f8b97")
    return svg(w, h, body, defs)


def slider_handle():
    defs = lin("knob", [(0, "#f4f7fa"), (0.5, "#cfd8e0"), (1, "#aeb9c4")], 0, 0, 1, 0)
    body = (rect(1.5, 0.5, 8, 15, "url(#knob)", 2, f'stroke="{GLYPH_ON_LIGHT}" stroke-width="1"')
            + rect(5, 3, 1, 10, BLUE)
            + rect(3.5, 3, 1, 10, "#ffffff", extra='fill-opacity="0.8"'))
    return svg(11, 16, body, defs)


# Refresh icon: two chasing arrows --------------------------------------------------------------

def refresh_arrows(size):
    """Drawn on a 24 grid; the large image adds depth, the small one stays crisp."""
    large = size > 24
    defs = lin("arrow", [(0, BLUE_LIGHT), (1, BLUE_DARK)]) if large else ""
    colour = "url(#arrow)" if large else BLUE
    width = 2.6 if large else 2.4
    r = 7.2
    cx = cy = 12

    def arc_point(angle):
        a = math.radians(angle)
        return cx + r * math.cos(a), cy + r * math.sin(a)

    body = ""
    for start in (200, 20):
        end = start + 118
        x0, y0 = arc_point(start)
        x1, y1 = arc_point(end)
        body += (f'<path d="M{x0:.2f},{y0:.2f} A{r},{r} 0 0,1 {x1:.2f},{y1:.2f}" fill="none" '
                 f'stroke="{colour}" stroke-width="{width}" stroke-linecap="butt"/>')
        # Arrow head standing on the arc's end, pointing along the direction of travel.
        a = math.radians(end)
        t = (-math.sin(a), math.cos(a))
        n = (math.cos(a), math.sin(a))
        tip = (x1 + t[0] * 5.2, y1 + t[1] * 5.2)
        p1 = (x1 + n[0] * 3.9, y1 + n[1] * 3.9)
        p2 = (x1 - n[0] * 3.9, y1 - n[1] * 3.9)
        body += (f'<path d="M{tip[0]:.2f},{tip[1]:.2f} L{p1[0]:.2f},{p1[1]:.2f} L{p2[0]:.2f},{p2[1]:.2f} Z" '
                 f'fill="{colour}"/>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 24 24"><defs>{defs}</defs>{body}</svg>'


# Product picture ----------------------------------------------------------------------------------

def product_picture():
    """138 x 150 drawing of the gimbal seen from the front: pan motor under the mounting plate,
    roll motor facing the viewer, tilt motor at the side of the camera cradle."""
    defs = (lin("metal", [(0, "#5b6772"), (0.45, "#39434d"), (1, "#222a31")])
            + lin("metalH", [(0, "#4a5661"), (0.5, "#2c353e"), (1, "#1c2329")], 0, 0, 1, 0)
            + lin("plate", [(0, "#6d7984"), (1, "#2f3841")])
            + lin("motorSide", [(0, "#2a333b"), (0.35, "#6b7781"), (0.6, "#3a444e"), (1, "#1e252b")], 0, 0, 1, 0)
            + lin("motorSideV", [(0, "#2a333b"), (0.35, "#6b7781"), (0.6, "#3a444e"), (1, "#1e252b")])
            + rad("motorFace", [(0, "#6f7b86"), (0.7, "#3a444e"), (1, "#1f262c")], 0.4, 0.35, 0.7)
            + lin("body", [(0, "#3b444d"), (0.5, "#242b32"), (1, "#161b20")])
            + rad("glass", [(0, "#7fd8f5"), (0.35, "#1c5f8c"), (0.8, "#0b1a2a"), (1, "#05090e")], 0.38, 0.35, 0.75)
            + rad("shadow", [(0, "#000000", 0.28), (1, "#000000", 0)]))
    ring = f'stroke="{CYAN}" stroke-width="1.6"'
    body = (
        # shadow on the ground
        '<ellipse cx="69" cy="143" rx="52" ry="5.5" fill="url(#shadow)"/>'
        # mounting plate with screws
        + rect(28, 5, 82, 9, "url(#plate)", 2.5, 'stroke="#1b2127" stroke-width="1"')
        + circle(36, 9.5, 1.8, "#1b2127") + circle(102, 9.5, 1.8, "#1b2127")
        # pan motor (vertical axis, seen from the side)
        + rect(53, 14, 32, 15, "url(#motorSide)", 3, 'stroke="#161b20" stroke-width="1"')
        + rect(53.5, 20, 31, 2, CYAN)
        # post down to the roll motor
        + rect(63, 29, 12, 14, "url(#metalH)", 1.5, 'stroke="#161b20" stroke-width="1"')
        # roll motor (axis towards the viewer)
        + circle(69, 52, 14, "url(#motorFace)", 'stroke="#161b20" stroke-width="1"')
        + circle(69, 52, 10.5, "none", ring)
        + circle(69, 52, 4, "#1b2127", 'stroke="#6b7781" stroke-width="1"')
        + "".join(circle(69 + 7 * math.cos(math.radians(a)), 52 + 7 * math.sin(math.radians(a)), 1, "#1b2127")
                  for a in (45, 135, 225, 315))
        # cradle: cross bar under the roll motor and two side arms
        + '<path d="M18,66 L120,66 L120,104 L112,104 L112,74 L26,74 L26,104 L18,104 Z" fill="url(#metal)" '
          'stroke="#161b20" stroke-width="1" stroke-linejoin="round"/>'
        + rect(19, 67, 100, 1.2, "#ffffff", extra='fill-opacity="0.25"')
        # tilt motor on the right arm (horizontal axis, seen from the side), bearing on the left
        + rect(111, 88, 17, 28, "url(#motorSideV)", 3, 'stroke="#161b20" stroke-width="1"')
        + rect(118.5, 88.5, 2, 27, CYAN)
        + rect(12, 94, 10, 16, "url(#motorSideV)", 2.5, 'stroke="#161b20" stroke-width="1"')
        # camera
        + rect(30, 82, 78, 50, "url(#body)", 5, 'stroke="#0d1115" stroke-width="1"')
        + rect(40, 77, 20, 6, "url(#body)", 1.5, 'stroke="#0d1115" stroke-width="1"')
        + rect(31, 83, 76, 1.2, "#ffffff", extra='fill-opacity="0.18"')
        + rect(92, 87, 9, 5, "#0d1115", 1) + circle(39, 89, 2, "#e2463c")
        # bracket arms reach the camera's sides
        + rect(24, 98, 7, 8, "#2a333b") + rect(107, 98, 5, 8, "#2a333b")
        # lens
        + circle(69, 108, 20, "#0d1115")
        + circle(69, 108, 18, "url(#metalH)")
        + circle(69, 108, 14, "url(#glass)", 'stroke="#000000" stroke-width="1"')
        + circle(69, 108, 16, "none", ring + ' stroke-opacity="0.7"')
        + f'<ellipse cx="64" cy="102" rx="4.5" ry="3" fill="#ffffff" fill-opacity="0.35"/>'
    )
    return svg(138, 150, body, defs)


def kavrel_pictures():
    base = "kavrel/images/"
    sys_base = base + "sysButton/"
    return {
        base + "frame.png": (frame(), 850, 600),
        base + "bg.png": (page_background(), 850, 438),
        base + "bi.png": (page_selection(), 74, 66),
        sys_base + "sys_button_close.png": (sprite_strip(47, glyph_close, danger=True), 188, 22),
        sys_base + "sys_button_min.png": (sprite_strip(33, glyph_min), 132, 22),
        sys_base + "title_bar_feedback.png": (sprite_strip(33, glyph_feedback), 132, 22),
        sys_base + "title_bar_help.png": (sprite_strip(33, glyph_help), 132, 22),
        sys_base + "title_bar_menu.png": (sprite_strip(33, glyph_globe), 132, 22),
        base + "tool_view.png": (page_icon(glyph_sliders), 48, 48),
        base + "tool_tools.png": (page_icon(glyph_wrench), 48, 48),
        base + "tool_info.png": (page_icon(glyph_chip), 48, 48),
        base + "1downarrow.png": (svg(10, 10, triangle(8, 4, False, x=1, y=3)), 10, 10),
        base + "arrow_down.png": (svg(9, 5, triangle(9, 5, False)), 9, 5),
        base + "arrow_up.png": (svg(9, 5, triangle(9, 5, True)), 9, 5),
        base + "checkbox/checkbox_checked.png": (checkbox(True), 16, 16),
        base + "checkbox/checkbox_unchecked.png": (checkbox(False), 16, 16),
        base + "groove.png": (slider_groove("centre"), 191, 16),
        base + "mode.png": (slider_groove("mode"), 191, 16),
        base + "pvc.png": (slider_groove("pvc"), 191, 16),
        base + "handle.png": (slider_handle(), 11, 16),
        base + "Kvr.png": (product_picture(), 138, 150),
    }


def kavrel_icons():
    return {"kavrel/images/refresh.ico": [(refresh_arrows(256), 256, 256), (refresh_arrows(24), 24, 24)]}


# Rendering ------------------------------------------------------------------------------------

def run(cmd):
    subprocess.run(cmd, check=True)


def render_all(args):
    pictures = {}
    pictures.update(kavrel_pictures())
    pictures.update(suggestor_pictures())
    pictures.update(desktop_icons())
    animations = {}
    animations.update(suggestor_animations())
    icons = {}
    icons.update(kavrel_icons())
    icons.update(suggestor_icons())

    def wanted(name):
        return not args.only or any(o in name for o in args.only)

    work = args.svg_dir or tempfile.mkdtemp(prefix="kavrel-art-")
    os.makedirs(work, exist_ok=True)

    def render(name, text, w, h, matte=None, out=None):
        src = os.path.join(work, name.replace("/", "_").rsplit(".", 1)[0] + ".svg")
        with open(src, "w", encoding="utf-8") as f:
            f.write(text)
        target = out or os.path.join(RES, name)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        cmd = [args.renderer, src, target, str(w), str(h)]
        if matte:
            cmd.append(matte)
        run(cmd)
        return target

    for name, (text, w, h) in sorted(pictures.items()):
        if wanted(name):
            render(name, text, w, h)
            print(name)

    for name, text in sorted(desktop_vectors().items()):
        if wanted(name):
            target = os.path.join(RES, name)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "w", encoding="utf-8") as f:
                f.write(text + "\n")
            print(name)

    for name, (frames, w, h, delay, matte) in sorted(animations.items()):
        if not wanted(name):
            continue
        pngs = [render(f"{name}.{i:02d}.png", fr, w, h, matte, os.path.join(work, f"frame{i:02d}.png"))
                for i, fr in enumerate(frames)]
        target = os.path.join(RES, name)
        run([args.convert, "-dispose", "background", "-delay", str(delay), "-loop", "0", *pngs,
             "-layers", "Optimize", target])
        print(name)

    for name, variants in sorted(icons.items()):
        if not wanted(name):
            continue
        pngs = [render(f"{name}.{w}.png", text, w, h, None, os.path.join(work, f"icon{w}.png"))
                for text, w, h in variants]
        run([args.convert, *pngs, os.path.join(RES, name)])
        print(name)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--renderer", required=True, help="the svgrender program")
    parser.add_argument("--convert", required=True, help="ImageMagick's convert")
    parser.add_argument("--svg-dir", help="keep the intermediate SVG files here")
    parser.add_argument("--only", nargs="*", help="render only pictures whose name contains one of these")
    render_all(parser.parse_args())
    return 0


if __name__ == "__main__":
    sys.exit(main())
