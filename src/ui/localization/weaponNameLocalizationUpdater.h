// A weapon's name label; its key is its text when the text is not empty, or the key a weapon
// gives it (`SetWeaponKey`).
#pragma once

#include <string>

#include "src/ui/localization/localizedLabelUpdater.h"

namespace QRN::Localization {

class weaponNameLocalizationUpdater : public localizedLabelUpdater {
  public:
    bool useUpperCase = false;

    // Finds the label's text widget and keeps it.
    void EnsureTextReference();
    void SetWeaponKey(const std::string& newKey);
    const engine::MessageTable* messageTable() const override;

  protected:
    bool keyFromEmptyText() const override { return false; }
    bool keepHandleWithoutText() const override { return false; }
    bool upperCase() const override { return useUpperCase; }
};

}  // namespace QRN::Localization
