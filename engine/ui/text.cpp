#include "engine/ui/text.h"

#include <algorithm>

#include "engine/ui/trueTypeFont.h"

namespace engine {

const TrueTypeFont* Text::drawnFont() const {
    if (auto* own = dynamic_cast<const TrueTypeFont*>(font.get()); own && own->isLoaded())
        return own;
    return TrueTypeFont::systemDefault();
}

float Text::preferredWidth() const {
    if (const TrueTypeFont* measured = drawnFont())
        return measured->measureWidth(text, float(fontSize));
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
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    if (const TrueTypeFont* measured = drawnFont())
        return static_cast<float>(lines) * measured->lineHeight(float(fontSize)) * lineSpacing;
    return static_cast<float>(lines) * fontSize * lineSpacing;
}

}  // namespace engine
