#include "content/levels/proving/provingKit.h"

#include <utility>

#include "content/player/playerDevices.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/usingDevicesSystem.h"

namespace content {

using engine::SceneObject;
using engine::Vector3;

electronicDevice& provingDevice(const char* name, Vector3 centre, Vector3 triggerSize,
                                const char* action) {
    SceneObject& o = SceneObject::create(name);
    o.setTag(kDeviceTag);
    o.setLayer(kTriggerVolumeLayer);
    o.transform().setPosition(centre);
    o.addComponent<engine::BoxCollider>(triggerSize).setIsTrigger(true);
    auto& prompt = o.addComponent<deviceStringAction>();
    prompt.deviceName = name;
    prompt.deviceAction = action;
    prompt.showIcon = true;
    auto& adapter = o.addComponent<electronicDevice>();
    // Every press is a use: the adapter switches its state on and off, and each switch calls
    // what the station bound.
    adapter.useMoveCameraToDevice = true;
    return adapter;
}

void hidePromptWhileUsed(electronicDevice& device) {
    if (auto* prompt = device.sceneObject().getComponent<deviceStringAction>()) {
        prompt->setUsingDeviceState = true;
        prompt->hideIconOnUseDevice = true;
        prompt->showIconOnStopUseDevice = true;
    }
}

SceneObject& provingBlock(const char* name, Vector3 centre, Vector3 size, engine::Color colour) {
    SceneObject& b = box(name, centre, size);
    giveColourLook(b, colour, name);
    return b;
}

ProvingStation::ProvingStation(std::string station, float start, float end)
    : AreaDriver(std::move(station)), start_(start), end_(end) {}

void ProvingStation::update() {
    if (!letGoOfTaps()) return;
    const float now = levelTime();
    if (playedByHand() || now < start_ || now >= end_) return;
    if (!begun_) {
        begun_ = true;
        begin();
        startActions(now);
    }
    watch();
    stepActions(now);
}

std::string ProvingStation::selectedDevice() const {
    auto* devices = sceneObject().getComponent<usingDevicesSystem>();
    SceneObject* o = devices ? devices->getCurrentDeviceToUse() : nullptr;
    return o ? std::string(o->name()) : std::string();
}

bool ProvingStation::use(const std::string& device) {
    if (selectedDevice() != device) return false;
    return tap(engine::KeyCode::E, "press E at the " + device);
}

void ProvingStation::walk(Vector3 spot, const char* what) {
    actions.push_back({0, [this, spot, what] { return walkTo(spot, what); }});
    actions.push_back({0, [this, spot] { return standsAt(spot, 0.5f); }});
}

}  // namespace content
