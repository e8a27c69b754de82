/*
 * Copies templates into the scene, with all the checks gathered in spawnObject so that single and
 * list dispensing obey the same rules. The limit counts copies, not uses: with a limit of 3 and a
 * list of five valid templates, one use yields the first three.
 */
#include "src/devices/props/vendingMachine.h"

#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"

void vendingMachine::getObject() {
    if (spawnObjectList) {
        for (const Ref<SceneObject>& objectTemplate : objectListToSpawn)
            spawnObject(objectTemplate.get());
    } else {
        spawnObject(objectToSpawn.get());
    }
}

SceneObject* vendingMachine::spawnObject(SceneObject* objectTemplate) {
    // Refusals come before the counter moves, so a disabled machine or an empty list entry uses up
    // none of the limit.
    if (!vendingMachineEnabled || !objectTemplate) return nullptr;
    // A limit of n hands out exactly n objects.
    if (useSpawnLimitAmount) {
        if (currentSpawnAmount >= spawnLimitAmount) return nullptr;
        currentSpawnAmount++;
    }
    const Transform& at = spawnPosition ? *spawnPosition : transform();
    Vector3 position = at.position();
    if (radiusToSpawn > 0) {
        const Vector2 offset = engine::Random::insideUnitCircle() * radiusToSpawn;
        // The scatter is horizontal; the height stays that of the spawn point.
        position += Vector3(offset.x, 0, offset.y);
    }
    SceneObject& copy = engine::instantiate(*objectTemplate, position, at.rotation());
    copy.setName(objectTemplate->name());
    // A template may be kept inactive in the scene, so its copy is switched on here.
    if (!copy.activeSelf()) copy.setActive(true);
    return &copy;
}

const engine::MessageTable* vendingMachine::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("getObject", &vendingMachine::getObject)
            .add("setVendingMachineEnabledState", &vendingMachine::setVendingMachineEnabledState);
    return &table;
}
