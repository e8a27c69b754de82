// A text the code writes from a key of the UI table: the key's text in the current language,
// with the key kept by a localized element on the text's object (added when there is none), so
// that a change of language rewrites the text. A key with no entry is shown as it stands.
#pragma once

#include <string>

namespace engine {
class Text;
}

namespace QRN::Localization {

void writeLocalizedText(engine::Text& text, const std::string& key);

}  // namespace QRN::Localization
