/*
 * Creates a named object under the given parent and turns it into a usable device: tag and layer
 * first, then its place, a trigger box and a prompt carrying the same name.
 */
#include "content/levels/usableObject.h"

#include "content/player/playerDevices.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/devices/deviceStringAction.h"

namespace content {

engine::SceneObject& usableObject(const char* name, engine::Vector3 centre,
                                  engine::Vector3 triggerSize, const char* action,
                                  engine::Transform* parent) {
    engine::SceneObject& o = engine::SceneObject::create(name, parent);
    o.setTag(kDeviceTag);
    o.setLayer(kTriggerVolumeLayer);
    // The position is set once the parent is in place, so `centre` stays a world position.
    o.transform().setPosition(centre);
    o.addComponent<engine::BoxCollider>(triggerSize).setIsTrigger(true);
    auto& prompt = o.addComponent<deviceStringAction>();
    prompt.deviceName = name;
    prompt.deviceAction = action;
    prompt.showIcon = true;
    return o;
}

}  // namespace content
