/*
 * Measures a label and lays out its text. The preferred height and layout() both fill the one
 * cached TextLayout, so each call overwrites the lines left by the other, and a reference kept
 * from layout() changes with them. The preferred width asks the font directly, or counts
 * characters without one, and leaves that cache alone.
 */
#include "engine/ui/text.h"

#include <algorithm>

#include "engine/ui/rectTransform.h"
#include "engine/ui/trueTypeFont.h"
#include "engine/ui/utf8Text.h"

namespace engine {

const TrueTypeFont* Text::drawnFont() const {
    if (auto* own = dynamic_cast<const TrueTypeFont*>(font.get()); own && own->isLoaded())
        return own;
    return TrueTypeFont::systemDefault();
}

const std::u32string& Text::characters() const {
    if (decodedFrom_ != text || (decoded_.empty() && !text.empty())) {
        decodedFrom_ = text;
        decoded_ = Utf8Text::decode(text);
    }
    return decoded_;
}

float Text::preferredWidth() const {
    if (const TrueTypeFont* measured = drawnFont())
        return measured->measureWidth(text, float(fontSize));
    // Without a font the longest line is counted in characters: "ab\nxyz" at size 14 gives 3 * 14
    // * 0.5 = 21.
    std::size_t longest = 0, current = 0;
    for (char c : text) {
        if (c == '\n') {
            current = 0;
            continue;
        }
        // Count characters, not UTF-8 continuation bytes.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) longest = std::max(longest, ++current);
    }
    return static_cast<float>(longest) * fontSize * 0.5f;
}

float Text::preferredHeight() const {
    // Measured at the label's own size and without a height: best fit and cutting change what
    // is drawn, not what the text asks for.
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    const float width = rt ? rt->rect().width : 0;
    TextLayout::Settings measured = TextLayout::settingsOf(*this);
    measured.verticalOverflow = VerticalWrapMode::Overflow;
    measured.resizeTextForBestFit = false;
    // A height of 0 turns off both cutting and fitting; an empty text still yields one line, so
    // its height is one line, not zero.
    layout_.layout(measured, characters(), width, 0);
    return static_cast<float>(layout_.lines.size()) * layout_.lineHeight;
}

const TextLayout& Text::layout() const {
    const auto* rt = dynamic_cast<const RectTransform*>(&transform());
    const Rect rect = rt ? rt->rect() : Rect();
    layout_.layout(TextLayout::settingsOf(*this), characters(), rect.width, rect.height);
    return layout_;
}

}  // namespace engine
