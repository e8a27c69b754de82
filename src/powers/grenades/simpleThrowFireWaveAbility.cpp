/*
 * Registers the header's two inline methods by name; setting the state it already has fires no
 * event, while a toggle always fires one.
 */
#include "src/powers/grenades/simpleThrowFireWaveAbility.h"

#include "engine/core/messageTable.h"

const engine::MessageTable* simpleThrowFireWaveAbility::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setCurrentState", &simpleThrowFireWaveAbility::setCurrentState)
            .add("toggleCurrentState", &simpleThrowFireWaveAbility::toggleCurrentState);
    return &table;
}
