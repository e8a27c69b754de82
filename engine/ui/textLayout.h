// Where a label's characters go in its rectangle: the lines they break into, the size they are
// drawn at and where each line starts, as the label's settings say (wrapping or running on
// sideways, lines past the bottom cut or running on, the largest size that fits). Measured with
// the label's font (`Text::drawnFont`), or, without any font, estimated as 0.5 em per character
// and one em per line. The renderer draws what this lays out and the layout's preferred sizes
// read it, so what is measured is what is drawn.
//
// Wrapping breaks a line at the last space that keeps it within the width (the space itself is
// not drawn), and a word wider than the whole line at the character that would cross the edge.
// A line's width leaves out the spaces at its end, so centred and right-aligned lines sit where
// their letters are.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"

namespace engine {

class Text;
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

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class TextLayout {
  public:
    // What the layout reads of a label (see Text).
    struct Settings {
        const TrueTypeFont* font = nullptr;  // null: estimated
        int fontSize = 14;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 1;
        HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
        VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
        bool resizeTextForBestFit = false;
        int resizeTextMinSize = 10, resizeTextMaxSize = 40;
    };
    static Settings settingsOf(const Text& label);

    struct Line {
        std::size_t first = 0, count = 0;  // the characters drawn on the line
        float x = 0;                       // the pen where the line starts
        float width = 0;                   // advances of its characters, trailing spaces left out
        float baseline = 0;                // from the rectangle's bottom, y up
    };

    // Lays `chars` (the label's text, decoded) out in a rectangle of `width` x `height` label
    // units, as `label` says. A width of 0 or less never wraps; a height of 0 or less is
    // never cut, and best fit then keeps the label's own size.
    void layout(const Settings& label, std::u32string_view chars, float width, float height);

    float fontSize = 0;    // the size the lines are drawn at
    float lineHeight = 0;  // from one baseline to the next
    float ascent = 0;      // from a line's top to its baseline
    // The lines shown, top first: a cut label holds those that fit.
    std::vector<Line> lines;
    // Whether every line of the text lies within the rectangle at `fontSize` without a word
    // broken in two (a cut label that lost lines does not fit).
    bool fits = true;

    // The box of the shown lines (their advances, one line height each) in the rectangle's
    // units from its bottom left; empty (zero width) when no character is shown.
    Rect bounds() const;

    // The advance of `c`, and the line height, at `size`: the font's, or the estimate.
    static float advanceOf(const TrueTypeFont* font, char32_t c, float size);
    static float lineHeightOf(const TrueTypeFont* font, float size);

  private:
    // Breaks the text into `lines` at `size` (widths and characters only) and tells whether
    // it fits `width` x `height` without breaking a word.
    bool breakLines(const TrueTypeFont* font, std::u32string_view chars, float size, bool wrap,
                    float width, float height, float spacing);
};

}  // namespace engine
