/*
 * Keeps hold of one mine at a time: placing only fires an event, and the slot is filled when
 * setCurrentMine is called with the mine object. Until that mine is detonated or removed, placing
 * is refused. The mine gets a reference back to this system, so its own removal can clear the
 * slot.
 */
#include "src/powers/mines/manualDetonationMineSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/powers/mines/manualDetonationMineObject.h"

const engine::MessageTable* manualDetonationMineSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("placeNewMine", &manualDetonationMineSystem::placeNewMine)
            .add("setCurrentMine", &manualDetonationMineSystem::setCurrentMine)
            .add("activateCurrentMine", &manualDetonationMineSystem::activateCurrentMine)
            .add("removeCurrentMine", &manualDetonationMineSystem::removeCurrentMine);
    return &table;
}

void manualDetonationMineSystem::placeNewMine() {
    if (hasCurrentMine()) return;
    eventToPlaceNewMine.invoke();
}

void manualDetonationMineSystem::setCurrentMine(SceneObject* newMineObject) {
    currentMine = newMineObject;
    // An object without the mine component still fills the slot; activating it then only clears
    // the slot.
    currentManualDetonationMineObject =
        newMineObject ? newMineObject->getComponent<manualDetonationMineObject>() : nullptr;
    if (currentManualDetonationMineObject)
        currentManualDetonationMineObject->setManualDetonationMineSystem(this);
    lastTimeMinePlaced = engine::Time::time();
}

void manualDetonationMineSystem::activateCurrentMine() {
    if (!hasCurrentMine()) return;
    // The comparison is strict: with a mine registered at 10 and a delay of 2, a call at 12 is
    // still refused and keeps the mine.
    if (engine::Time::time() <= lastTimeMinePlaced + minDelayToActivateMine) return;
    if (manualDetonationMineObject* mine = currentManualDetonationMineObject.get())
        mine->activateMine();
    removeCurrentMine();
}

void manualDetonationMineSystem::removeCurrentMine() {
    currentMine = nullptr;
    currentManualDetonationMineObject = nullptr;
}
