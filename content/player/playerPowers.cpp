/*
 * Adds a second, seeking power to the player's list and binds three keys to the actions of his
 * powers. The projectile template is made first, then the power entry that refers to it, then the
 * key actions, whose handlers are called by name on otherPowers. The remote control is added last.
 */
#include "content/player/playerPowers.h"

#include "content/player/playerRemoteControl.h"
#include "content/player/playerShotLayers.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/input/keyCode.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/input/playerInputManager.h"
#include "src/powers/energyPowers/otherPowers.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kGroup = "Powers";

}  // namespace

// Needs the registry with its powers, the input manager and the controller; if one is missing it
// returns before creating anything, and the remote control is not added either.
void addPlayerPowers(SceneObject& player, DemoPilot& pilot, std::vector<std::string>& journal) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* router = player.getComponent<playerInputManager>();
    auto* motor = player.getComponent<playerController>();
    otherPowers* powers = registry ? registry->getOtherPowers() : nullptr;
    if (!powers || !router || !motor) return;

    // The orb: a small trigger sphere flown by its body, on the layer the aim rays pass.
    SceneObject& orb = SceneObject::createTemplate(kSeekerName);
    orb.setLayer(kTriggerVolumeLayer);
    orb.addComponent<engine::Rigidbody>().setUseGravity(false);
    orb.addComponent<engine::SphereCollider>(0.15f).setIsTrigger(true);
    giveBoxLook(orb, Vector3(0.25f, 0.25f, 0.25f));
    orb.addComponent<projectileSystem>();
    otherPowers::Powers seeker;
    seeker.Name = kSeekerName;
    seeker.projectile = &orb;
    seeker.numberKey = 2;
    // Joins the list switched off; it has to be enabled elsewhere before it counts as available.
    seeker.powerEnabled = false;
    seeker.amountPowerNeeded = 20;
    seeker.projectileDamage = 20;
    seeker.projectileSpeed = 12;
    seeker.isSeeker = true;
    seeker.tagToLocate = {kPostTag};
    seeker.useDisableTimer = true;
    seeker.noImpactDisableTimer = 4;
    // The list takes a copy, so the fields must be filled in before this line; later changes to
    // the local would not reach it.
    powers->shootsettings.powersList.push_back(seeker);
    powers->shootsettings.powersSlotsAmount = 2;
    // Shots hit everything solid, the characters too; a shot never hits its own shooter.
    powers->shootsettings.targetToDamageLayer = kPlayerShotLayers;

    using press = inputManager::buttonType;
    // Three keys feed five actions. The number is the key's position in the first list, so the
    // three fire actions all use 2, the B key, and tell its press, hold and release apart.
    addLevelKeyGroup(
        *router, kGroup,
        {{"Next Power", KeyCode::N}, {"Aim Power", KeyCode::U}, {"Fire Power", KeyCode::B}},
        {{"Next Power", 0, press::getKeyDown},
         {"Aim Power", 1, press::getKeyDown},
         {"Fire Power", 2, press::getKeyDown},
         {"Fire Power Held", 2, press::getKey},
         {"Fire Power Released", 2, press::getKeyUp}});
    // Action names must match the group above, and the last argument must be a message name
    // otherPowers answers to.
    router->bindInputHandler(kGroup, "Next Power", *powers, "inputNextPower");
    router->bindInputHandler(kGroup, "Aim Power", *powers, "inputAimPower");
    router->bindInputHandler(kGroup, "Fire Power", *powers, "inputPressShootPower");
    router->bindInputHandler(kGroup, "Fire Power Held", *powers, "inputHoldShootPower");
    router->bindInputHandler(kGroup, "Fire Power Released", *powers, "inputReleaseShootPower");

    addPlayerRemoteControl(player);
}

}  // namespace content
