// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The characters of the picture's own labels as pixel rows: '#' is a pixel of
// the character, '.' background. Kept as pixels rather than set by the
// platform's font engine, so that every platform draws the same picture.

namespace toolkit {

struct PictureGlyph {
    char16_t character;
    int advance;              // pixels from this character's left edge to the next one's
    const char *rows[14];     // from the top of the digits down to below the comma
};

// Rows a label takes, from its top.
constexpr int kPictureGlyphRows = 14;

extern const PictureGlyph kPictureGlyphs[];
extern const int kPictureGlyphCount;

} // namespace toolkit
