/*
 * Reparents a panel on request, by direct call or through the message table; without a panel
 * nothing changes and no event fires.
 */
#include "src/ui/widgets/setCanvasParentSystem.h"

#include "engine/core/messageTable.h"
#include "engine/ui/rectTransform.h"

void setCanvasParentSystem::activateParentChange() {
    engine::RectTransform* panel = panelToChange.get();
    if (!panel) return;
    panel->setParent(newPanelParent.get());
    // The local pose is set after the new parent, since local values are relative to it.
    panel->setLocalPosition(Vector3::zero());
    panel->setLocalRotation(Quaternion::identity());
    panel->setLocalScale(setNewPanelScale ? newPanelScale : Vector3::one());
    if (useEventOnParentChanged) eventOnParentChanged.invoke();
}

const engine::MessageTable* setCanvasParentSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateParentChange", &setCanvasParentSystem::activateParentChange);
    return &table;
}
