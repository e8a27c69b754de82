// One slot of the quick-access bar: what it holds, whether it is in use, and the widgets that
// show it. The bar's lists hold these same records.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/core/behaviour.h"
#include "src/items/inventory/inventoryInfo.h"

namespace engine {
class RawImage;
class Image;
class Text;
}  // namespace engine

class inventoryQuickAccessSlotElement : public engine::Behaviour {
  public:
    struct quickAccessSlotInfo {
        quickAccessSlotInfo() = default;
        quickAccessSlotInfo(bool active, std::optional<inventoryInfo> item)
            : slotActive(active), inventoryInfoAssigned(std::move(item)) {}

        bool slotActive = false;
        // A copy of the character's record of the item in the slot, refreshed whenever the
        // slot's amount is; empty when the slot is empty.
        std::optional<inventoryInfo> inventoryInfoAssigned;
        std::string Name;
        // The slot's UI object, compared by identity to find the slot under the pointer.
        Ref<SceneObject> slot;
        std::string slotCategoryName;
        Ref<engine::Text> amountText;
        Ref<engine::RawImage> slotIcon;
        Ref<engine::RawImage> rightSecondarySlotIcon;
        Ref<engine::RawImage> leftSecondarySlotIcon;
        bool secondarySlotActive = false;
        std::string firstElementName;
        std::string secondElementName;
        Ref<engine::Text> iconNumberKeyText;
        Ref<SceneObject> slotSelectedIconPosition;
        Ref<SceneObject> currentlySelectedIcon;
        Ref<engine::Image> backgroundImage;
        Ref<SceneObject> slotMainSingleContent;
        Ref<SceneObject> slotMainDualContent;
        Ref<SceneObject> amountTextContent;
    };

    quickAccessSlotInfo mainQuickAccessSlotInfo;
};
