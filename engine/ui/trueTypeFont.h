// A TrueType font read with FreeType, for measuring and drawing text: advance widths of
// characters at a pixel size, the line height, widths of whole strings (UTF-8, several lines)
// and coverage images of any of the font's characters. Put one in `Text::font` and the label's
// preferred size is measured instead of estimated.
//
// Font files are outside data: the table directory is checked to lie inside the file (so a file
// cut short is refused with a reason), and FreeType, which checks every table it reads, reads
// the rest.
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
    // atlas (rows top first), for drawing text. Glyphs whose outline FreeType refuses are left
    // blank; a character the font lacks gets the font's missing-glyph box. False when nothing
    // could be baked.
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
    std::vector<std::uint8_t> data_;  // the file; FreeType reads the face from it
    std::unique_ptr<struct TrueTypeFontInfo> info_;
    float unitsPerEm_ = 1000;
    int glyphs_ = 0;
};

}  // namespace engine
