/*
 * Supplies the content object a shared action plays with and remembers where it first stood.
 * storeInitialPosition makes sure content was looked for, spawning it from the prefab if needed,
 * then stores the pose, falling back to the zone's own transform.
 */
#include "src/actions/sharedActionZone.h"

#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/actions/sharedActionContent.h"

const engine::MessageTable* sharedActionZone::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setSharedActionZoneEnabledState",
                 &sharedActionZone::setSharedActionZoneEnabledState)
            .add("setDisableSharedActionZoneAfterUseState",
                 &sharedActionZone::setDisableSharedActionZoneAfterUseState);
    return &table;
}

sharedActionContent* sharedActionZone::getSharedActionContent() const {
    return mainSharedActionContent.get();
}

void sharedActionZone::spawnSharedActionObjectOnScene() {
    // Content that is already assigned is kept, so repeated calls do not create a second copy.
    if (mainSharedActionContent) {
        mainSharedActionContentFound = true;
        return;
    }
    SceneObject* prefab = sharedActionContentPrefab.get();
    if (!prefab) return;
    Transform& self = transform();
    SceneObject& copy = engine::instantiate(*prefab, self.position(), self.rotation(), &self);
    copy.setActive(true);
    mainSharedActionContent = copy.getComponent<sharedActionContent>();
    mainSharedActionContentFound = static_cast<bool>(mainSharedActionContent);
}

void sharedActionZone::storeInitialPosition() {
    if (!mainSharedActionContentFound) spawnSharedActionObjectOnScene();
    const Vector3 unset(-1, -1, -1);
    const Transform& at =
        mainSharedActionContent ? mainSharedActionContent->transform() : transform();
    // Replaces only a value still at the marker, so later calls keep the first pose even if the
    // content has moved. The limit is a squared distance: 1e-10 means within 0.00001 of the
    // marker.
    if ((initialPosition - unset).sqrMagnitude() < 1e-10f) initialPosition = at.position();
    if ((initialEuler - unset).sqrMagnitude() < 1e-10f) initialEuler = at.eulerAngles();
}
