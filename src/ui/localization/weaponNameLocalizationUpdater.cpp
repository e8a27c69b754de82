/*
 * Lets a weapon set its label's key directly, in place of the key the base class would read from
 * the label's text.
 */
#include "src/ui/localization/weaponNameLocalizationUpdater.h"

#include "engine/core/messageTable.h"
#include "engine/ui/text.h"

namespace QRN::Localization {

void weaponNameLocalizationUpdater::EnsureTextReference() {
    if (engine::Text* text = findText()) mainText = text;
}

void weaponNameLocalizationUpdater::SetWeaponKey(const std::string& newKey) {
    localizationKey = newKey;
    localizationKeyAssigned = true;
    // The label is written right below, so a delayed update still waiting from onEnable has
    // nothing left to do.
    stopTask(updateCoroutine);
    updateCoroutine = {};
    EnsureTextReference();
    UpdateLocalization();
}

const engine::MessageTable* weaponNameLocalizationUpdater::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable().add("SetWeaponKey", &weaponNameLocalizationUpdater::SetWeaponKey);
    return &table;
}

}  // namespace QRN::Localization
