/*
 * Collects the scene's dialog contents into one list, numbers them, and finds one again by its
 * number and scene. The numbers are list positions, so they hold until the contents found change
 * in number or order. It also copies template objects into the scene, and the latest copy is kept
 * in lastObjectInstantiated, which is how addDialogContentToCharacter reaches the object it has
 * just made.
 */
#include "src/progression/dialog/dialogManager.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/progression/dialog/dialogContentSystem.h"

engine::Ref<dialogManager> dialogManager::_dialogManagerInstance;

dialogManager* dialogManager::Instance() {
    return _dialogManagerInstance.get();
}

void dialogManager::getComponentInstance() {
    registerSceneManagerInstance(*this, _dialogManagerInstance, instanceInitialized);
}

void dialogManager::awake() {
    getComponentInstance();
}

void dialogManager::getAllDialogContentSystemOnLevel() {
    // Without the clearing, contents found by an earlier call would keep their places, and those
    // gone since would still take up a number.
    dialogContentSystemList.clear();
    for (dialogContentSystem* content : engine::findObjectsOfType<dialogContentSystem>(true)) {
        const bool listed =
            std::any_of(dialogContentSystemList.begin(), dialogContentSystemList.end(),
                        [&](const Ref<dialogContentSystem>& r) { return r.get() == content; });
        if (!listed) dialogContentSystemList.push_back(content);
    }
}

void dialogManager::getAllDialogContentOnLevelAndAssignInfo() {
    getAllDialogContentSystemOnLevel();
    // An entry whose object is gone is passed over but still uses up its position: with the middle
    // one of three gone, the other two get 0 and 2.
    for (int i = 0; i < int(dialogContentSystemList.size()); ++i)
        if (dialogContentSystem* content = dialogContentSystemList[i].get()) {
            content->assignIDToDialog(i);
            content->assignDialogContentScene(dialogScene);
        }
}

dialogContentSystem* dialogManager::getDialogContentSystem(int dialogContentID,
                                                           int dialogContentScene) {
    // Both numbers must match, since contents numbered in different scenes can share a
    // dialogContentID.
    for (const auto& entry : dialogContentSystemList)
        if (dialogContentSystem* content = entry.get())
            if (content->dialogContentID == dialogContentID &&
                content->dialogContentScene == dialogContentScene)
                return content;
    return nullptr;
}

void dialogManager::instantateObjectOnLevel(SceneObject* objectToInstantiate) {
    if (!objectToInstantiate) {
        engine::Debug::logWarning(
            "WARNING: the object to instantiate is not assigned in the "
            "dialog manager");
        return;
    }
    // While playing there is no scene camera to aim with: the copy goes to the origin.
    SceneObject& copy =
        engine::instantiate(*objectToInstantiate, Vector3(), Quaternion::identity(), nullptr);
    copy.setName(objectToInstantiate->name());
    lastObjectInstantiated = &copy;
}

void dialogManager::addDialogContentToCharacter(Transform*, SceneObject* owner) {
    instantateObjectOnLevel(dialogContentPrefab.get());
    SceneObject* made = lastObjectInstantiated.get();
    if (!made) return;
    if (auto* content = made->getComponentInChildren<dialogContentSystem>(true))
        content->setDialogOwnerGameObject(owner);
}

const engine::MessageTable* dialogManager::messageTable() const {
    // Built on the first call and shared by later ones.
    static const engine::MessageTable table =
        engine::MessageTable().add("getComponentInstance", &dialogManager::getComponentInstance);
    return &table;
}
