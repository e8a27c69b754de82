/*
 * Puts up a frame with a usable device beside it and hangs a small behaviour on the device. Using
 * the device calls that behaviour, which passes the named weapon to the player's melee weapons
 * manager.
 */
#include "content/levels/proving/provingBladeRack.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/devices/electronicDevice.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// The rack's use: the weapon joins the player's melee weapons the first time, and is drawn.
class BladeRackHandOver : public engine::Behaviour {
  public:
    engine::Ref<SceneObject> player;
    std::string weapon;

    void handOver() {
        SceneObject* p = player.get();
        auto* manager = p ? p->getComponent<meleeWeaponsGrabbedManager>() : nullptr;
        if (!manager) return;
        // The add is tried only when the weapon is not yet listed; if it fails, nothing is drawn
        // and the next use tries again.
        if (!manager->isWeaponInGrabbedInfoList(weapon) && !manager->addWeaponToListByName(weapon))
            return;
        manager->checkWeaponToSelectOnQuickAccessSlots(weapon);
    }
};

}  // namespace

void provingBladeRack(const char* device, Vector3 frame, SceneObject& player, const char* weapon) {
    provingBlock((std::string(device) + " Frame").c_str(), frame + Vector3(0, 0.7f, 0),
                 Vector3(0.2f, 1.4f, 1.2f), engine::Color(0.3f, 0.32f, 0.4f, 1));
    // Centred 0.9 west and 1.4 wide, the trigger spans 0.2 to 1.6 m west of the frame's centre,
    // just clear of the frame's face at 0.1.
    electronicDevice& use = provingDevice(device, frame + Vector3(-0.9f, 1, 0),
                                          Vector3(1.4f, 2, 1.4f), "Take the blade");
    auto& rack = use.sceneObject().addComponent<BladeRackHandOver>();
    rack.player = &player;
    rack.weapon = weapon;
    use.functionToUseDevice.addPersistentListener(rack, &BladeRackHandOver::handOver);
}

}  // namespace content
