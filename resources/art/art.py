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


def spinner_frame(step, steps=12):
    """One frame of the waiting animation: twelve spokes, the brightest one moving clockwise."""
    parts = []
    for i in range(steps):
        age = (step - i) % steps            # 0 for the head spoke
        opacity = max(0.16, 1.0 - age * 0.085)
        angle = i * 360 / steps
        parts.append(f'<g transform="translate(24,24) rotate({angle})">'
                     f'<rect x="-2.2" y="-21" width="4.4" height="10" rx="2.2" ry="2.2" '
                     f'fill="{BLUE}" fill-opacity="{opacity:.2f}"/></g>')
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


def suggestor_animations():
    frames = [spinner_frame(i) for i in range(12)]
    return {"suggestor/images/images/loading.gif": (frames, 48, 48, 8, STATUS_PAGE_MATTE)}


# Rendering ------------------------------------------------------------------------------------

def run(cmd):
    subprocess.run(cmd, check=True)


def render_all(args):
    pictures = {}
    pictures.update(suggestor_pictures())
    animations = {}
    animations.update(suggestor_animations())
    icons = {}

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

    for name, (frames, w, h, delay, matte) in sorted(animations.items()):
        if not wanted(name):
            continue
        pngs = [render(f"{name}.{i:02d}.png", fr, w, h, matte, os.path.join(work, f"frame{i:02d}.png"))
                for i, fr in enumerate(frames)]
        target = os.path.join(RES, name)
        run([args.convert, "-dispose", "background", "-delay", str(delay), "-loop", "0", *pngs,
             "-layers", "Optimize", target])
        print(name)

    for name, (variants) in sorted(icons.items()):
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
