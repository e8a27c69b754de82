/*
 * Exposes the mine's activation and removal as messages on top of the base behaviour's table, and
 * passes a removal on to the system that registered the mine, when that reference is set.
 */
#include "src/powers/mines/manualDetonationMineObject.h"

#include "engine/core/messageTable.h"
#include "src/powers/mines/manualDetonationMineSystem.h"

const engine::MessageTable* manualDetonationMineObject::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateMine", &manualDetonationMineObject::activateMine)
            .add("removeMine", &manualDetonationMineObject::removeMine);
    return &table;
}

void manualDetonationMineObject::removeMine() {
    if (manualDetonationMineSystem* owner = mainManualDetonationMineSystem.get())
        owner->removeCurrentMine();
}
