// The character meshes and the extra colliders of playerController: showing and hiding the meshes
// (first-person views and pooled characters hide them) and the colliders other parts attach.
#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "src/character/controller/playerController.h"

namespace {

// The object's own flag is compared first, so a call that changes nothing never reaches
// `setActive`. A null object is skipped, which lets the mesh lists hold empty references.
void setActiveOnChange(SceneObject* object, bool state) {
    if (object && object->activeSelf() != state) object->setActive(state);
}

}  // namespace

std::vector<Ref<Collider>>* playerController::getExtraColliderList() {
    // The caller gets the live member, not a copy, and null while the flag is off, so the result
    // must be tested before use.
    return useExtraColliderList ? &extraColliderList : nullptr;
}

void playerController::addOrRemoveExtraColliders(Collider* collider, bool state) {
    if (!collider) return;
    // Entries are matched by address, so adding the same collider twice keeps one entry and
    // removing an unknown one does nothing.
    auto found = std::find_if(extraColliderList.begin(), extraColliderList.end(),
                              [collider](const Ref<Collider>& c) { return c.get() == collider; });
    if (state) {
        if (found != extraColliderList.end()) return;
        extraColliderList.push_back(collider);
        useExtraColliderList = true;
    } else if (found != extraColliderList.end()) {
        extraColliderList.erase(found);
        // The flag follows the list: with no entries left, the collision helpers skip the list
        // altogether.
        if (extraColliderList.empty()) useExtraColliderList = false;
    }
}

void playerController::setExternalCharacterMeshListGameObjectState(bool state) {
    if (!usingExternalCharacterMeshList) return;
    for (const Ref<SceneObject>& mesh : externalCharacterMeshList)
        setActiveOnChange(mesh.get(), state);
}

void playerController::setCharacterMeshGameObjectState(bool state) {
    // A character generated at start has its meshes under one object; they are collected once.
    if (!characterMeshesChecked && checkCharacterMeshIfGeneratedOnStart) {
        if (SceneObject* root = objectToCheckCharacterIfGeneratedOnStart.get()) {
            // Only direct children are looked at; a skinned mesh deeper in the hierarchy is not
            // collected.
            for (Transform* child : root->transform().children())
                if (child->sceneObject().getComponent<engine::SkinnedMeshRenderer>())
                    extraCharacterMeshGameObject.push_back(&child->sceneObject());
        }
        // Set even when the root was null or held no skinned mesh, so the search is not repeated
        // on later calls.
        characterMeshesChecked = true;
    }
    if (usingExternalCharacterMeshList) {
        // The external list replaces the character's own meshes here: those keep whatever state
        // they had.
        setExternalCharacterMeshListGameObjectState(state);
    } else {
        setActiveOnChange(characterMeshGameObject.get(), state);
        for (const Ref<SceneObject>& mesh : extraCharacterMeshGameObject)
            setActiveOnChange(mesh.get(), state);
    }
    // The events follow the call, not a change: hiding meshes that are already hidden still
    // invokes the disable event.
    if (useEventsOnEnableDisableCharacterMeshes) {
        if (state)
            eventOnEnableCharacterMeshes.invoke();
        else
            eventOnDisableCharacterMeshes.invoke();
    }
}

void playerController::setExternalCharacterMeshList(const std::vector<Ref<SceneObject>>& newList) {
    // Only the list is replaced. The new meshes keep their current visibility until the next state
    // call, and `usingExternalCharacterMeshList` still decides whether they are used.
    externalCharacterMeshList = newList;
}

void playerController::setCharacterMeshGameObject(SceneObject* characterMesh) {
    characterMeshGameObject = characterMesh;
}
