/*
 * Turns a list of objects a little each frame while a flag, which a message can set, is on.
 */
#include "src/devices/props/deviceToActive.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

void deviceToActive::update() {
    if (!activate) return;
    for (const Ref<SceneObject>& centre : centers)
        if (SceneObject* c = centre.get()) {
            Transform& t = c->transform();
            // Scaling by the frame time keeps the turning rate independent of the frame rate: a
            // frame of 0.02 s turns 4 degrees.
            t.setRotation(Quaternion::angleAxis(200 * Time::deltaTime(), t.up()) * t.rotation());
        }
}

const engine::MessageTable* deviceToActive::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("changeStateMachine", &deviceToActive::changeStateMachine);
    return &table;
}
