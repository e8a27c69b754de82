/*
 * Keeps a socket's assigned station and draws its link as a line of two points, from the socket to
 * a target. Aiming at a transform remembers it, so later position updates can follow it.
 */
#include "src/items/crafting/craftingSocket.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/lineRenderer.h"
#include "src/items/stations/craftingStationSystem.h"

void craftingSocket::enableLineRendererIfSocketAssigned() {
    if (socketAssigned) enableOrDisableLineRenderer(true);
}

void craftingSocket::updateLinerenderPositions() {
    if (Transform* target = currentTargetTransform.get())
        setLineRendererTargetPosition(target->position());
}

void craftingSocket::enableOrDisableLineRenderer(bool state) {
    engine::LineRenderer* line = mainLineRenderer.get();
    // Calls that would not change the visibility are dropped, as are calls without a line.
    if (line && line->enabled() != state) line->setEnabled(state);
}

// Passing null clears the assigned flag too, because the check runs after the store.
void craftingSocket::assignCraftingStationSystem(craftingStationSystem* station) {
    currentCraftingStationSystemAssigned = station;
    checkIfSocketAssigned();
}

void craftingSocket::setLineRendererTargetPosition(const Vector3& point) {
    engine::LineRenderer* line = mainLineRenderer.get();
    if (!line) return;
    line->setPositionCount(2);
    line->setPosition(0, sceneObject().transform().position());
    line->setPosition(1, point);
}

void craftingSocket::setLineRendererTargetPosition(Transform* target) {
    // Without a line the target is not remembered either.
    if (!mainLineRenderer || !target) return;
    currentTargetTransform = target;
    setLineRendererTargetPosition(target->position());
}
