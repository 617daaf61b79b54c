// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace lumetra {
// The characters of the picture's own texts as pixel rows: '#' is a pixel of
// the character, '.' background. Kept as pixels rather than set by the
// platform's font engine, so that every platform draws the same picture.

namespace toolkit {

struct PictureGlyph {
    char16_t character;
    int advance;              // pixels from this character's left edge to the next one's
    const char *rows[19];     // from the top of the umlauts down to the bottom of g, p, y
};

// Rows a text takes, from the top of its highest character (an umlaut) down.
constexpr int kPictureGlyphRows = 19;
// Rows above the top of the digits: a text is placed by the top of its digits.
constexpr int kPictureGlyphRowsAboveDigits = 3;

extern const PictureGlyph kPictureGlyphs[];
extern const int kPictureGlyphCount;

} // namespace toolkit

} // namespace lumetra
