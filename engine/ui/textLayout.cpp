/*
 * Breaks text into lines, chooses the drawing size and places each line. When best fit applies,
 * layout() runs breakLines() once per size it tries and once more at the size chosen, because each
 * run rewrites `lines`. Only then are lines cut to the height, and the vertical placement uses the
 * lines that remain. bounds() reads the positions and metrics that layout() stored, so it has to
 * come after it.
 */
#include "engine/ui/textLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"

namespace engine {

namespace {
// Sums of measured advances may pass an exact fit by a rounding error.
constexpr float kSlack = 0.01f;
constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
}  // namespace

float TextLayout::advanceOf(const TrueTypeFont* font, char32_t c, float size) {
    return font ? font->advance(std::uint32_t(c), size) : size * 0.5f;
}

float TextLayout::lineHeightOf(const TrueTypeFont* font, float size) {
    return font ? font->lineHeight(size) : size;
}

bool TextLayout::breakLines(const TrueTypeFont* font, std::u32string_view chars, float size,
                            bool wrap, float width, float height, float spacing) {
    lines.clear();
    bool whole = true;
    const float limit = width + kSlack;
    const bool wrapping = wrap && width > 0;
    const auto advance = [&](std::size_t k) { return advanceOf(font, chars[k], size); };
    const auto emit = [&](std::size_t from, std::size_t to) {
        while (to > from && chars[to - 1] == U' ') --to;
        Line line;
        line.first = from, line.count = to - from;
        for (std::size_t k = from; k < to; ++k) line.width += advance(k);
        lines.push_back(line);
    };
    std::size_t start = 0, lastSpace = kNone;
    bool wordOnLine = false;  // a space after a word is a place to break
    float pen = 0;            // advances from the line's start
    for (std::size_t j = 0; j < chars.size(); ++j) {
        const char32_t c = chars[j];
        if (c == U'\n') {
            emit(start, j);
            start = j + 1, lastSpace = kNone, wordOnLine = false, pen = 0;
            continue;
        }
        const float step = advance(j);
        // Spaces never start a new line themselves: they may run past the edge, and emit() trims
        // them from the line's end. Leading spaces are not break places, which avoids an empty
        // line before the first word.
        if (c == U' ') {
            if (wordOnLine) lastSpace = j;
            pen += step;
            continue;
        }
        // A loop, because the word moved to the next line may itself be too wide. With advances of
        // 10 and a width of 30, "ab cdef" first breaks at the space, then inside the word: "ab",
        // "cde", "f". `j > start` gives each line at least one character, so a width below one
        // character cannot loop forever.
        while (wrapping && pen + step > limit && j > start) {
            if (lastSpace != kNone) {
                // The line ends before its last space; the word after it starts the next.
                emit(start, lastSpace);
                start = lastSpace + 1;
                pen = 0;
                // The part of the word already passed now sits on the new line, so its advances
                // are added up again.
                for (std::size_t k = start; k < j; ++k) pen += advance(k);
            } else {
                // A word wider than the line goes on at the next line.
                emit(start, j);
                start = j, pen = 0;
                whole = false;
            }
            lastSpace = kNone;
        }
        wordOnLine = true;
        pen += step;
    }
    // Runs even with nothing left, so empty text makes one empty line and "a\n" makes two.
    emit(start, chars.size());
    // Catches what the breaking above does not report: lines that run on unwrapped, and a single
    // character wider than the rectangle.
    if (width > 0)
        for (const Line& line : lines)
            if (line.width > limit) whole = false;
    const float block = lineHeightOf(font, size) * spacing * float(lines.size());
    return whole && (height <= 0 || block <= height + kSlack);
}

TextLayout::Settings TextLayout::settingsOf(const Text& label) {
    Settings s;
    s.font = label.drawnFont();
    s.fontSize = label.fontSize;
    s.alignment = label.alignment;
    s.lineSpacing = label.lineSpacing;
    s.horizontalOverflow = label.horizontalOverflow;
    s.verticalOverflow = label.verticalOverflow;
    s.resizeTextForBestFit = label.resizeTextForBestFit;
    s.resizeTextMinSize = label.resizeTextMinSize;
    s.resizeTextMaxSize = label.resizeTextMaxSize;
    return s;
}

void TextLayout::layout(const Settings& label, std::u32string_view chars, float width,
                        float height) {
    const TrueTypeFont* font = label.font;
    const bool wrap = label.horizontalOverflow == HorizontalWrapMode::Wrap;
    float size = float(std::clamp(label.fontSize, 1, 256));
    if (label.resizeTextForBestFit && height > 0 && !chars.empty()) {
        // The largest size at which the text fits, the smallest when none does.
        int lo = std::clamp(label.resizeTextMinSize, 1, 256);
        // A maximum below the minimum is raised to it, so the search has at least one size to try.
        int hi = std::clamp(label.resizeTextMaxSize, lo, 256);
        int best = lo;
        // Binary search over whole sizes, taking it that sizes below a fitting one fit too. From
        // 10 to 40 it tries 25 first, then 33 if that fits or 17 if not.
        while (lo <= hi) {
            const int mid = lo + (hi - lo) / 2;
            if (breakLines(font, chars, float(mid), wrap, width, height, label.lineSpacing)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = float(best);
    }
    fits = breakLines(font, chars, size, wrap, width, height, label.lineSpacing);
    fontSize = size;
    lineHeight = lineHeightOf(font, size) * label.lineSpacing;
    ascent = font ? font->ascent(size) : size;
    if (label.verticalOverflow == VerticalWrapMode::Truncate && height > 0 && lineHeight > 0) {
        // Only whole lines count: a height of 50 with lines of 16 has room for 3. The slack keeps
        // a line that fits exactly; room can be 0, which leaves no lines.
        const auto room = std::size_t(std::floor((height + kSlack) / lineHeight));
        if (lines.size() > room) lines.resize(room);
    }

    const int anchor = int(label.alignment);
    // Relies on the order of TextAnchor, three columns per row: MiddleRight is 5, so column 2 and
    // row 1.
    const int column = anchor % 3, row = anchor / 3;  // 0 left / upper .. 2 right / lower
    const float block = lineHeight * float(lines.size());
    // y points up, so `top` is the block's upper edge. Centring a block of 40 in a height of 100
    // puts it at 70, with the lower edge at 30.
    float top = row == 0 ? height : row == 1 ? (height + block) * 0.5f : block;
    for (Line& line : lines) {
        line.x = column == 0 ? 0 : column == 1 ? (width - line.width) * 0.5f : width - line.width;
        line.baseline = top - ascent;
        top -= lineHeight;
    }
}

Rect TextLayout::bounds() const {
    const Line* first = nullptr;
    const Line* last = nullptr;
    float x0 = 0, x1 = 0;
    for (const Line& line : lines) {
        // Empty lines at the start and end do not enlarge the box; those between shown lines still
        // count through the baselines.
        if (line.count == 0) continue;
        x0 = first ? std::min(x0, line.x) : line.x;
        x1 = first ? std::max(x1, line.x + line.width) : line.x + line.width;
        if (!first) first = &line;
        last = &line;
    }
    if (!first) return Rect();
    const float top = first->baseline + ascent;
    const float bottom = last->baseline + ascent - lineHeight;
    return Rect::fromMinMax(x0, bottom, x1, top);
}

}  // namespace engine
