// SPDX-License-Identifier: GPL-3.0-or-later

// Writes src/toolkit/generated/picture_glyphs.cpp: the characters the picture's own texts
// need (the distance scale's labels, the objects' names, the figure's caption
// line: Latin letters, digits, signs, umlauts, Δ, ∞), set once from Open Sans
// Bold without smoothing and kept as pixel rows. The picture then shows the
// same text pixels on every platform, whatever font engine the platform has.
//
//   g++ -std=c++20 -fPIC tools/picture-font.cpp -o /tmp/picture-font $(pkg-config --cflags --libs Qt6Gui)
//   QT_QPA_PLATFORM=offscreen /tmp/picture-font /usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf \
//       > src/toolkit/generated/picture_glyphs.cpp

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const int id = QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[1]));
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(17);
    font.setWeight(QFont::Bold);
    font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics metrics(font);
    QString characters;
    for (char16_t ch = 0x20; ch < 0x7f; ++ch)
        characters += QChar(ch);
    characters += QString::fromUtf8("ÄÖÜäöüß°·Δ\u2212\u221e\u2032\u2019\u201e\u201c\u2013");

    // Each character on its own, from the left of its advance, on one baseline.
    // The rows kept reach from the highest pixel of any character to the lowest;
    // the top of the digits keeps its row number of the digits-only table, so a
    // label placed by the top of its digits stays where it was.
    std::vector<QImage> glyphs;
    int top = metrics.height(), bottom = 0, digitTop = metrics.height();
    for (QChar ch : characters) {
        QImage image(metrics.horizontalAdvance(ch), metrics.height(), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(0, metrics.ascent(), QString(ch));
        painter.end();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                    if (ch.isDigit())
                        digitTop = std::min(digitTop, y);
                }
        glyphs.push_back(image);
    }

    std::printf("// SPDX-License-Identifier: GPL-3.0-or-later\n\n"
                "// Written by tools/picture-font.cpp from Open Sans Bold (SIL Open Font License),\n"
                "// 17 pixels, without smoothing: the characters of the picture's own texts.\n\n"
                "#include \"toolkit/picture_font.h\"\n\n"
                "namespace toolkit {\n\n"
                "static_assert(kPictureGlyphRows == %d && kPictureGlyphRowsAboveDigits == %d);\n\n"
                "const PictureGlyph kPictureGlyphs[] = {\n",
                bottom - top + 1, digitTop - top);
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const QImage &image = glyphs[std::size_t(i)];
        std::printf("    {u'\\u%04x', %d, {\n", characters[i].unicode(), int(image.width()));
        for (int y = top; y <= bottom; ++y) {
            std::printf("        \"");
            for (int x = 0; x < image.width(); ++x)
                std::putchar(qGray(image.pixel(x, y)) < 128 ? '#' : '.');
            std::printf("\",\n");
        }
        std::printf("    }},\n");
    }
    std::printf("};\n\nconst int kPictureGlyphCount = %d;\n\n} // namespace toolkit\n", int(characters.size()));
    return 0;
}
