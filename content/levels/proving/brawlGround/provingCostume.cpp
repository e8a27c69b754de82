/*
 * Sets up two walk-through booths and the pilot's route through them, which puts the player in
 * another body and then back in his own. The build half makes only the booths, each a trigger told
 * either a body's name or to restore the player's own. The play half gives the player a manager
 * listing that body under the same name, then a station that walks the route. The station changes
 * no body itself: it compares the manager's state with the last one it saw and writes a journal
 * line when they differ.
 */
#include "content/levels/proving/brawlGround/provingCostume.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/brawlGround/provingBrawlKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/animation/avatar.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/capsuleCollider.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/customCharacterControllerBase.h"
#include "src/character/states/customCharacterControllerManager.h"
#include "src/character/states/setCustomCharacterStateTriggerSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The costume booth's request and the entry in the player's manager both use this name; if they
// differed, the booth would ask for a body the manager does not list.
constexpr const char* kBear = "Bear";
const Vector3 kCostumeBooth(90, 0, 36), kOwnBooth(97, 0, 36);
// West of the booths, and the way back south of them, clear of the ring and the partner's reach.
const Vector3 kWest(87, 0, 36), kBackEast(97, 0, 31), kBackWest(87, 0, 31), kCorner(87, 0, 19);

class CostumeStation : public BrawlStation {
  public:
    CostumeStation() : BrawlStation("changing booths", kCostumeStart, kCostumeEnd) {}

  private:
    // The state at the last watch; it starts false, so a player who begins in his own body gets no
    // line for it.
    bool wasBear = false;

    // Reads the live capsule and the first of the current body's meshes. A missing capsule reads
    // as -1.00, and with no manager, no body or an empty mesh list the bear counts as hidden.
    std::string shape() const {
        const auto* capsule = getComponent<engine::CapsuleCollider>();
        const auto* manager = getComponent<customCharacterControllerManager>();
        const auto* body = manager ? manager->currentCustomCharacterControllerBase.get() : nullptr;
        const bool shown = body && !body->characterMeshesList.empty() &&
                           body->characterMeshesList.front() &&
                           body->characterMeshesList.front()->activeSelf();
        char text[96];
        std::snprintf(text, sizeof text, "capsule radius %.2f, height %.2f, the bear %s",
                      static_cast<double>(capsule ? capsule->radius() : -1),
                      static_cast<double>(capsule ? capsule->height() : -1),
                      shown ? "shown" : "hidden");
        return text;
    }
    void watch() override {
        const auto* manager = getComponent<customCharacterControllerManager>();
        const bool bear = manager && manager->customCharacterControllerActive;
        // The first text uses manager without a test of its own, since bear can only be true when
        // manager is set.
        if (bear != wasBear)
            note(bear ? "the player takes the " + manager->currentCharacterControllerName +
                            "'s body: " + shape()
                      : "the player is back in his own body: " + shape());
        // Only the change into the bear is framed. With the player at (90, 0, 36) the points are
        // (87, 2, 33.5), south-west of him, and (90, 0.8, 36), on his body.
        if (bear && !wasBear) {
            const Vector3 at = transform().position();
            frameKeyMoment(at + Vector3(-3, 2, -2.5f), at + Vector3(0, 0.8f, 0));
        }
        wasBear = bear;
    }
    void begin() override {
        note("the player in his own body: " + shape());
        walkOut();
        walk(kWest, "walk north, west of the ring");
        walk(kCostumeBooth, "walk through the costume booth");
        walk(kOwnBooth, "walk on east through the second booth");
        // Five metres south of the booths, so that the way back does not pass through either of
        // them and change him again.
        walk(kBackEast, "walk south of the booths");
        walk(kBackWest, "walk west, north of the ring");
        walk(kCorner, "walk back to the ground's corner");
        walkBack();
    }
};

// A booth: two posts either side of a walk-through trigger that hands the character walking in
// to the booth's body changer.
setCustomCharacterStateTriggerSystem& booth(const char* name, Vector3 at, Color colour) {
    // The posts' centres are 1.8 m apart and each post is 0.15 m thick, which leaves a gap of 1.65
    // m to walk through.
    for (float z : {-0.9f, 0.9f})
        provingBlock((std::string(name) + " Post").c_str(), at + Vector3(0, 1.1f, z),
                     Vector3(0.15f, 2.2f, 0.15f), colour);
    provingBlock((std::string(name) + " Lintel").c_str(), at + Vector3(0, 2.25f, 0),
                 Vector3(0.3f, 0.1f, 1.95f), colour);
    return provingBodyChanger(name, at);
}

// The bear's body: a wide brown block in place of the player's own.
SceneObject& bearBody(SceneObject& player) {
    return provingBoxBody(player, "Bear", Vector3(1, 1.3f, 1.2f), Color(0.45f, 0.3f, 0.18f, 1),
                          0.55f, 1.4f, 0.5f);
}

void addCostume(SceneObject& player) {
    auto* motor = player.getComponent<playerController>();
    auto* registry = player.getComponent<playerComponentsManager>();
    // Without a motor or a registry he gets no manager; the station is still added, and sees him
    // in his own body throughout.
    if (!motor || !registry) return;
    auto& manager = player.addComponent<customCharacterControllerManager>();
    manager.mainPlayerController = motor;
    manager.mainPlayerCamera = motor->getPlayerCameraManager();
    manager.mainAnimator = player.getComponent<engine::Animator>();
    manager.mainCapsuleCollider = player.getComponent<engine::CapsuleCollider>();
    manager.mainPlayerWeaponManager = player.getComponent<playerWeaponsManager>();
    manager.customCharacterControllerParent = &player.transform();
    customCharacterControllerManager::characterControllerStateInfo& entry =
        manager.characterControllerStateInfoList.emplace_back();
    entry.Name = kBear;
    SceneObject& bear = bearBody(player);
    entry.customCharacterController = bear.getComponent<customCharacterControllerBase>();
    registry->mainCustomCharacterControllerManager = &manager;
}

}  // namespace

void buildCostumeStation(std::vector<std::string>& journal) {
    provingBrawlGround();
    // The trigger comes back from booth so that each caller sets just one of two things: a name to
    // change into, or the flag that gives the player his own body back.
    booth("Costume Booth", kCostumeBooth, Color(0.45f, 0.3f, 0.18f, 1))
        .customCharacterNameToConfigure = kBear;
    booth("Own Clothes Booth", kOwnBooth, Color(0.6f, 0.6f, 0.65f, 1)).setRegularCharacter = true;
    journal.push_back("proving: two changing booths stand north of the sparring ring");
}

void playCostumeStation(LevelPlayer& player) {
    addCostume(player.object);
    player.object.addComponent<CostumeStation>().journal = &player.journal;
}

}  // namespace content
