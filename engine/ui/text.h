// A text label, measured and drawn with `drawnFont()`: the TrueTypeFont in `font` when one is
// loaded, else the system font. Its preferred size is measured with that font (glyph advances,
// the font's line height), so the layout and the drawing agree; only when no font can be had at
// all is it an estimate: 0.5 em per character and one line height per line.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

class TrueTypeFont;

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Ref<Object> font;
    float lineSpacing = 1;
    bool supportRichText = true;

    Text() { color = Color(0.196f, 0.196f, 0.196f, 1); }
    const TrueTypeFont* drawnFont() const;
    float preferredWidth() const;
    float preferredHeight() const;
};

}  // namespace engine
