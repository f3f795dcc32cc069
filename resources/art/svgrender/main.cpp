// Renders SVG drawings into PNG files at an exact pixel size.
//
//   svgrender IN.svg OUT.png WIDTH HEIGHT [MATTE]
//
// With MATTE (a colour such as #f3f3f3) the picture is blended onto that colour and every pixel
// ends either fully opaque or fully transparent, which is what a GIF frame can hold without
// dark fringes on a light background.
#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

static QImage matted(const QImage &src, const QColor &matte)
{
    QImage out(src.size(), QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        for (int x = 0; x < src.width(); ++x) {
            const QColor c = src.pixelColor(x, y);
            const double a = c.alphaF();
            if (a < 0.25) {
                out.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            auto mix = [a](double fg, double bg) { return qRound(255 * (fg * a + bg * (1 - a))); };
            out.setPixel(x, y,
                         qRgb(mix(c.redF(), matte.redF()), mix(c.greenF(), matte.greenF()),
                              mix(c.blueF(), matte.blueF())));
        }
    }
    return out;
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr, "usage: svgrender IN.svg OUT.png WIDTH HEIGHT [MATTE]\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "svgrender: cannot read %s\n", argv[1]);
        return 1;
    }
    const int w = QByteArray(argv[3]).toInt();
    const int h = QByteArray(argv[4]).toInt();
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        renderer.render(&p, QRectF(0, 0, w, h));
    }
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    if (argc == 6)
        out = matted(out, QColor(QString::fromLatin1(argv[5])));
    if (!out.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "svgrender: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
