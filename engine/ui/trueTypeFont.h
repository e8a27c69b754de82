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

  private:
    std::vector<std::uint8_t> data_;
    std::unique_ptr<struct TrueTypeFontInfo> info_;
    float unitsPerEm_ = 1000;
    int glyphs_ = 0;
};

}  // namespace engine
