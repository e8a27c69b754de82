/*
 * Finds HUD scene objects by scanning hudElements for a group name and, within it, element names.
 * Group names may repeat: the element lookups go on past a group without a match, while the parent
 * lookup settles on the first. Callers must expect null or an empty list when nothing fits.
 */
#include "src/ui/hud/showGameInfoHud.h"

#include <algorithm>

#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/rectTransform.h"

SceneObject* showGameInfoHud::getHudElement(const std::string& groupName,
                                            const std::string& elementName) {
    for (hudElementInfo& group : hudElements) {
        if (group.name != groupName) continue;
        // The first element of that name decides: if its widget is not set, the result is null and
        // no later namesake is tried.
        for (rectTransformInfo& element : group.rectTransformList)
            if (element.name == elementName)
                return element.rectTransform ? &element.rectTransform->sceneObject() : nullptr;
    }
    return nullptr;
}

std::vector<SceneObject*> showGameInfoHud::getHudElements(
    const std::string& groupName, const std::vector<std::string>& elementNames) {
    std::vector<SceneObject*> found;
    for (hudElementInfo& group : hudElements) {
        if (group.name != groupName) continue;
        // Elements without a widget are skipped, so the result can be shorter than `elementNames`
        // and its positions do not correspond to it.
        for (rectTransformInfo& element : group.rectTransformList)
            if (element.rectTransform && std::find(elementNames.begin(), elementNames.end(),
                                                   element.name) != elementNames.end())
                found.push_back(&element.rectTransform->sceneObject());
    }
    return found;
}

SceneObject* showGameInfoHud::getHudElementParent(const std::string& parentName) {
    for (hudElementInfo& group : hudElements) {
        if (group.name != parentName) continue;
        if (group.spawnPanelPrefab && !group.hudParent && group.panelPrefabToSpawn) {
            SceneObject& created = engine::instantiate(*group.panelPrefabToSpawn);
            created.setName(group.name);
            if (!created.activeSelf()) created.setActive(true);
            if (group.setPanelMainParent && group.panelMainParent)
                created.transform().setParent(group.panelMainParent.get());
            // Storing the new panel makes the next call skip the creation and return this same
            // object.
            group.hudParent = &created;
        }
        return group.hudParent.get();
    }
    return nullptr;
}
