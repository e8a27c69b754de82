#include "engine/ui/text.h"

#include <algorithm>

namespace engine {

float Text::preferredWidth() const {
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
    return static_cast<float>(lines) * fontSize * lineSpacing;
}

}  // namespace engine
