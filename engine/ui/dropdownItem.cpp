/*
 * Forwards an item's left clicks, submits and cancels to its drop-down, if that still exists.
 */
#include "engine/ui/dropdownItem.h"

#include "engine/ui/dropdown.h"
#include "engine/ui/pointerEventData.h"

namespace engine {

void DropdownItem::onPointerClick(PointerEventData& e) {
    if (e.button == PointerEventData::InputButton::Left && dropdown) dropdown->pick(index);
}

void DropdownItem::onSubmit(BaseEventData&) {
    if (dropdown) dropdown->pick(index);
}

void DropdownItem::onCancel(BaseEventData&) {
    if (Dropdown* d = dropdown.get()) {
        d->hide();
        // Returns the selection to the drop-down, as hiding the list deactivates this item.
        d->select();
    }
}

}  // namespace engine
