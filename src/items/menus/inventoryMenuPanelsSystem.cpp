/*
 * Applies a named menu layout in two passes: the first resets what the other layouts changed, the
 * second sets up the requested one. `currentState` remembers the layout in force, so asking for it
 * again does nothing. The two current-entry pointers are meaningful only during the second pass.
 */
#include "src/items/menus/inventoryMenuPanelsSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/ui/rectTransform.h"

namespace {

// Touches the object only on a real change, and accepts null for unassigned references.
void setShown(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

}  // namespace

void inventoryMenuPanelsSystem::start() {
    if (setStateOnStart) setInventoryPanelByName(stateOnStart);
}

void inventoryMenuPanelsSystem::setInventoryPanelByName(const std::string& panelName) {
    if (currentState == panelName) return;
    // This pass must finish before the next begins: an extra element or panel shared by two
    // layouts is hidden or rescaled here first, then gets the requested layout's setting.
    for (inventoryPanelsInfo& layout : inventoryPanelsInfoList) {
        if (layout.Name == panelName) continue;
        layout.isCurrentState = false;
        for (const Ref<SceneObject>& element : layout.extraElementList)
            setShown(element.get(), false);
        for (inventoryPanelInfo& entry : layout.inventoryPanelInfoList)
            if (engine::RectTransform* panel = entry.inventoryPanel.get())
                panel->setLocalScale(Vector3(1, 1, 1));
    }
    for (inventoryPanelsInfo& layout : inventoryPanelsInfoList) {
        if (layout.Name != panelName) continue;
        currentInventoryPanelsInfo = &layout;
        currentState = panelName;
        layout.isCurrentState = true;
        // Listeners run with `currentState` already updated but before this layout's panels are
        // shown or moved.
        if (layout.useEventOnPanel) layout.eventOnPanel.invoke();
        for (inventoryPanelInfo& entry : layout.inventoryPanelInfoList) {
            currentInventoryPanelInfo = &entry;
            engine::RectTransform* panel = entry.inventoryPanel.get();
            if (!panel) continue;
            setShown(&panel->sceneObject(), entry.isActive);
            // The order of the steps matters: this interim parent is set before the rectangle is
            // copied, the final parent after it, and the scale last so that reparenting cannot
            // alter it.
            if (entry.setParentOnOtherPanelBeforeAdjust && entry.otherPanelBeforeAdjust)
                panel->setParent(entry.otherPanelBeforeAdjust.get(), true);
            if (entry.adjustPanelToRectTransform && entry.rectTransformToAdjust) {
                const engine::RectTransform& model = *entry.rectTransformToAdjust;
                panel->anchorMin = model.anchorMin;
                panel->anchorMax = model.anchorMax;
                panel->anchoredPosition = model.anchoredPosition;
                panel->sizeDelta = model.sizeDelta;
            }
            if (entry.setPanelParent && entry.panelParent)
                panel->setParent(entry.panelParent.get(), true);
            if (entry.setNewScale)
                panel->setLocalScale(Vector3(entry.newScale.x, entry.newScale.y, 1));
        }
        for (const Ref<SceneObject>& element : layout.extraElementList)
            setShown(element.get(), true);
    }
    // These point into the layout vectors and would dangle if those were resized later, so they
    // are cleared after the walk.
    currentInventoryPanelsInfo = nullptr;
    currentInventoryPanelInfo = nullptr;
}
