#include "src/ui/pointAndClickLocalizationManager.h"

namespace QRN::Localization {

// No point-and-click table is loaded yet: a missing table gives the key back, so the texts
// authored in scene data show as they are.
std::string pointAndClickLocalizationManager::GetLocalizedValue(const std::string& key) {
    return key;
}

}  // namespace QRN::Localization
