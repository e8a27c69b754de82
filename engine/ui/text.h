// A text label, measured and drawn with `drawnFont()`: the TrueTypeFont in `font` when one is
// loaded, else the system font. Its lines, the size they are drawn at and their place in the
// rectangle come from `TextLayout`, which the renderer draws and the preferred sizes read, so
// the layout and the drawing agree; only when no font can be had at all are they estimates:
// 0.5 em per character and one em per line.
//
// How the text fits its rectangle:
// - `horizontalOverflow`: Wrap (the default) breaks lines to the rectangle's width; Overflow
//   lets a line run on past its sides.
// - `verticalOverflow`: Overflow (the default) lets lines run on past the top or bottom;
//   Truncate shows only the lines that fit the rectangle's height.
// - `resizeTextForBestFit`: draws at the largest size from `resizeTextMinSize` to
//   `resizeTextMaxSize` at which the text, wrapped as the first setting says, fits the
//   rectangle without a word broken in two; at the smallest when none does. `fontSize` is then
//   only the size the preferred sizes measure with.
#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/textLayout.h"

namespace engine {

class TrueTypeFont;

class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Ref<Object> font;
    float lineSpacing = 1;
    bool supportRichText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;

    Text() { color = Color(0.196f, 0.196f, 0.196f, 1); }
    const TrueTypeFont* drawnFont() const;
    // The widest line of the text at `fontSize`, unwrapped.
    float preferredWidth() const;
    // The height of the text's lines at `fontSize`, wrapped to the rectangle's width when it
    // wraps.
    float preferredHeight() const;
    // The text laid out in its rectangle as it is drawn (see TextLayout); the result is kept
    // until the next call.
    const TextLayout& layout() const;

  private:
    // The decoded text, decoded again only when `text` changes, and the last layout.
    mutable std::string decodedFrom_;
    mutable std::u32string decoded_;
    mutable TextLayout layout_;
    const std::u32string& characters() const;
};

}  // namespace engine
