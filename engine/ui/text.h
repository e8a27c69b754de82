// A text label. With a loaded TrueTypeFont in `font` the preferred size is measured (glyph
// advances, the font's line height); without one it is an estimate: 0.5 em per character and
// one line height per line.
#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace engine {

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
    float preferredWidth() const;
    float preferredHeight() const;
};

}  // namespace engine
