// The point-and-click dictionary of the current language.
#pragma once

#include <string>

namespace QRN::Localization {

class pointAndClickLocalizationManager {
  public:
    static std::string GetLocalizedValue(const std::string& key);
};

}  // namespace QRN::Localization
