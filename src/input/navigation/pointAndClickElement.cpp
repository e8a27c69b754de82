/*
 * Links an element in the scene with the tap-to-move schemes of the players who reach it. A
 * collider entering the trigger is resolved to its player's scheme, which is listed once and told
 * that it has detected an element; leaving takes it off the list and reverses the call. start()
 * settles the collider and the transform to follow and sets the flag without which
 * setElementEnabledState does nothing. Hover and use requests end in the bound events.
 */
#include "src/input/navigation/pointAndClickElement.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/navigation/playerNavMeshSystem.h"

Transform* pointAndClickElement::getPositionForNavMesh(Vector3 playerPosition) const {
    if (!useFrontRearPositionForNavMesh) return positionForNavMesh.get();
    // The side is the sign of the dot product with forward. For an element at the origin facing
    // +z, a player at (0, 0, 2) gives 1 and the front point; one exactly beside it gives 0 and the
    // rear point.
    const Vector3 toPlayer = (playerPosition - transform().position()).normalized();
    return Vector3::dot(toPlayer, transform().forward()) > 0 ? frontPositionForNavMesh.get()
                                                             : rearPositionForNavMesh.get();
}

void pointAndClickElement::setHoveringPointAndClickElementState(bool state) {
    hovervingPointAndClickElement = state;
    if (!useEventsOnHover) return;
    if (state)
        eventOnHoverOn.invoke();
    else
        eventOnHoverOff.invoke();
}

void pointAndClickElement::usePointAndClickElement() {
    // The flag flips before the event fires, so a handler that reads usingElement sees the new
    // state, while the list is chosen by the old one: the first use runs the activate list.
    const bool wasInUse = usingElement;
    usingElement = !usingElement;
    const Event<>& list = wasInUse ? deactivateElementEvent : activateElementEvent;
    if (list.hasBoundCallbacks()) list.invoke();
}

void pointAndClickElement::setElementEnabledState(bool state) {
    if (!enabled() || !elementInstantiated) return;
    elementEnabled = state;
    if (Collider* collider = mainCollider.get()) collider->setEnabled(state);
    for (const Ref<playerNavMeshSystem>& scheme : playerNavMeshSystemList)
        if (playerNavMeshSystem* s = scheme.get()) s->disablePanelInfo();
}

void pointAndClickElement::removeElement() {
    engine::Object::destroy(sceneObject());
}

void pointAndClickElement::start() {
    if (followObjectToUsePosition)
        if (SceneObject* target = objectToUse.get()) objectToFollow = &target->transform();
    if (!mainCollider) mainCollider = sceneObject().getComponent<Collider>();
    elementInstantiated = true;
}

void pointAndClickElement::update() {
    if (!followObjectToUsePosition) return;
    if (Transform* target = objectToFollow.get()) transform().setPosition(target->position());
}

playerNavMeshSystem* pointAndClickElement::schemeOf(Collider& other) const {
    if (!layerForElements.contains(other.sceneObject().layer())) return nullptr;
    auto* registry = other.sceneObject().getComponent<playerComponentsManager>();
    return registry ? registry->getPlayerNavMeshSystem() : nullptr;
}

void pointAndClickElement::onTriggerEnter(Collider& other) {
    playerNavMeshSystem* scheme = schemeOf(other);
    if (!scheme) return;
    // A player with several colliders on accepted layers enters once for each, and the scheme must
    // be listed and notified once.
    const bool listed =
        std::any_of(playerNavMeshSystemList.begin(), playerNavMeshSystemList.end(),
                    [scheme](const Ref<playerNavMeshSystem>& s) { return s.get() == scheme; });
    if (listed) return;
    playerNavMeshSystemList.push_back(scheme);
    scheme->setPointAndClickDetectedState(true);
}

void pointAndClickElement::onTriggerExit(Collider& other) {
    playerNavMeshSystem* scheme = schemeOf(other);
    if (!scheme) return;
    auto it =
        std::find_if(playerNavMeshSystemList.begin(), playerNavMeshSystemList.end(),
                     [scheme](const Ref<playerNavMeshSystem>& s) { return s.get() == scheme; });
    if (it == playerNavMeshSystemList.end()) return;
    playerNavMeshSystemList.erase(it);
    scheme->setPointAndClickDetectedState(false);
}

const engine::MessageTable* pointAndClickElement::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("usePointAndClickElement", &pointAndClickElement::usePointAndClickElement)
            .add("setElementEnabledState", &pointAndClickElement::setElementEnabledState)
            .add("removeElement", &pointAndClickElement::removeElement);
    return &table;
}
