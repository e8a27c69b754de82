// A TrueType font read with stb_truetype, for measuring text: advance widths of characters at a
// pixel size, the line height, and widths of whole strings (UTF-8, several lines). Put one in
// `Text::font` and the label's preferred size is measured instead of estimated.
//
// Font files are outside data: before stb_truetype sees the bytes, the table directory and the
// tables it reads (head, hhea, hmtx, maxp, cmap and its subtables) are checked to lie inside
// the file, so a damaged or hostile file is refused with a reason instead of read out of bounds.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class TrueTypeFont : public Object {
  public:
    TrueTypeFont();
    ~TrueTypeFont() override;
    TrueTypeFont(const TrueTypeFont& other);

    // False with `error` ("not a TrueType font: ...") when the bytes cannot be used; the font
    // is then empty.
    bool load(std::span<const std::uint8_t> bytes, std::string& error);
    bool loadFile(const std::string& path, std::string& error);
    bool isLoaded() const { return info_ != nullptr; }

    // The first of the system's free fonts found (DejaVu Sans from fonts-dejavu-core, or the
    // file named by ENGINE_UI_FONT), loaded once per engine; null with one warning naming what
    // was looked for.
    static TrueTypeFont* systemDefault();

    // Advance of one character (code point) at `pixelSize` (the em height in pixels).
    float advance(std::uint32_t codePoint, float pixelSize) const;
    // The widest line of `utf8` at `pixelSize`.
    float measureWidth(std::string_view utf8, float pixelSize) const;
    // Ascent minus descent plus line gap, at `pixelSize`.
    float lineHeight(float pixelSize) const;

    // Coverage images of the given characters at `pixelHeight`, packed into one single-channel
    // atlas (rows top first), for drawing text. Glyphs whose outline data does not check out
    // (outside the glyph table, composites nested too deep or naming themselves) are left blank;
    // a character the font lacks gets the font's missing-glyph box. False when nothing could be
    // baked.
    struct BakedGlyph {
        float u0, v0, u1, v1;  // atlas coordinates (0..1, v down)
        float x0, y0, x1, y1;  // box from the pen position, y down, pixels
        float advance;         // pixels
    };
    struct Atlas {
        int width = 0, height = 0;
        float pixelHeight = 0;
        std::vector<std::uint8_t> coverage;
        std::vector<std::uint32_t> codePoints;  // ascending, one per glyph
        std::vector<BakedGlyph> glyphs;
        // The baked glyph of `codePoint`, or null when it is not in the atlas.
        const BakedGlyph* find(std::uint32_t codePoint) const;
    };
    bool bakeGlyphs(float pixelHeight, std::span<const std::uint32_t> codePoints, Atlas& out) const;
    // Printable ASCII (32..126).
    bool bakeAscii(float pixelHeight, Atlas& out) const;
    // Whether the font has its own glyph for `codePoint` (not the missing-glyph box).
    bool hasGlyph(std::uint32_t codePoint) const;
    float ascent(float pixelSize) const;

  private:
    bool glyphIsSafe(int glyph, int depth) const;
    std::vector<std::uint8_t> data_;
    size_t fileSize_ = 0;
    size_t glyfOffset_ = 0, glyfLength_ = 0, locaOffset_ = 0;
    bool longLoca_ = false;
    bool trusted_ = false;  // a font of the system, not data a game loaded
    std::unique_ptr<struct TrueTypeFontInfo> info_;
    float unitsPerEm_ = 1000;
    int glyphs_ = 0;
};

}  // namespace engine
