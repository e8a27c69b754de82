#include "content/levels/proving/tower/provingRope.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/ropesAndLadders/climbRopeSystem.h"
#include "src/locomotion/ropesAndLadders/climbRopeTriggerMatchSystem.h"
#include "src/locomotion/ropesAndLadders/climbRopeTriggerSystem.h"
#include "src/locomotion/ropesAndLadders/portableClimbRopeTriggerSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

constexpr float kGantryZ = -41, kAnchorHeight = 4.9f;
// The second rope hangs north-east of the first, off the line behind a climber of the first
// who faces west.
const Vector3 kFirstRope(-1.5f, 0, kGantryZ), kSecondRope(1.2f, 0, -39.5f);
const Vector3 kBesideFirst(-0.3f, 0, kGantryZ);
const Vector3 kFront(-0.2f, 0, -37.6f);
const Vector3 kSouthOfRopes(0.2f, 0, -42.8f);
constexpr float kWestRoute = -17, kEastRoute = 10.5f;

struct RopeParts {
    engine::Ref<climbRopeTriggerSystem> first, second;
    engine::Ref<climbRopeSystem> mode;
};
RopeParts& ropeParts() {
    static RopeParts parts;
    return parts;
}

class RopeStation : public ProvingStation {
  public:
    RopeStation() : ProvingStation("ropes", kRopeStationStart, kRopeStationEnd) {}

  private:
    float since = 0;
    float highest = 0;
    bool caught = false;

    climbRopeSystem* mode() const { return ropeParts().mode.get(); }
    bool onRope(const climbRopeTriggerSystem* rope) const {
        climbRopeSystem* m = mode();
        return m && m->movementSystemActive && m->currentClimbRopeTriggerSystem.get() == rope;
    }
    float height() const { return sceneObject().transform().position().y; }
    // Gives up on the rest of the station: lets go, and walks back.
    void giveUp(const char* why) {
        letGoOfStick();
        if (climbRopeSystem* m = mode()) m->setMovementSystemActivestate(false);
        note(why);
    }
    static std::string ropeEnds(const climbRopeTriggerSystem* rope) {
        if (!rope || !rope->bottomTransform || !rope->topTransform) return "?";
        return format("from %.1f m", rope->bottomTransform->position().y) +
               format(" to %.1f m", rope->topTransform->position().y);
    }
    void begin() override {
        actions.push_back({0, [this] {
                               note(
                                   "the ropes have fitted themselves to the ground: the first "
                                   "climbs " +
                                   ropeEnds(ropeParts().first.get()) + ", the second " +
                                   ropeEnds(ropeParts().second.get()));
                               return true;
                           }});
        // Out by the east: west of the gantry the gravity ramp stands across the way.
        walk(Vector3(kEastRoute, 0, -4.5f), "walk east along the strip");
        walk(Vector3(kEastRoute, 0, kFront.z), "walk south to the ropes");
        walk(kFront, "walk west to the gantry");
        walk(kBesideFirst, "walk up beside the first rope");
        actions.push_back({0.3f, [this] {
                               since = levelTime();
                               return true;
                           }});
        // Onto the first rope, facing it from the east: the second hangs behind.
        actions.push_back({0, [this] {
                               lookAndPush(kFirstRope + Vector3(-5, 1.5f, 0), 1);
                               if (onRope(ropeParts().first.get())) {
                                   note("on the first rope");
                                   since = levelTime();
                                   return true;
                               }
                               if (levelTime() > since + 5) {
                                   giveUp("the first rope did not take the player");
                                   return true;
                               }
                               return false;
                           }});
        // Up it until near its top.
        actions.push_back(
            {0, [this] {
                 if (!onRope(ropeParts().first.get())) return true;
                 lookAndPush(kFirstRope + Vector3(-5, 3, 0), 1);
                 if (height() > 2.5f) {
                     letGoOfStick();
                     highest = height();
                     note(format("climbed the first rope to %.1f m", highest) +
                          "; the jump aims at " +
                          std::to_string(mode()->climbRopeTriggerMatchSystemList.size()) +
                          " other rope");
                     return true;
                 }
                 if (levelTime() > since + 8) {
                     giveUp("stuck on the first rope");
                     return true;
                 }
                 return false;
             }});
        // The jump off it carries him across to the second rope.
        actions.push_back({0.3f, [this] {
                               if (!onRope(ropeParts().first.get())) return true;
                               if (DemoPilot* pilot = sceneObject().getComponent<DemoPilot>())
                                   pilot->jump();
                               note("press Space on the rope");
                               since = levelTime();
                               return true;
                           }});
        actions.push_back({0, [this] {
                               if (onRope(ropeParts().second.get())) {
                                   note(format("caught the second rope at %.1f m", height()));
                                   caught = true;
                                   since = levelTime();
                                   return true;
                               }
                               if (levelTime() > since + 3) {
                                   note(format("fell short of the second rope, at x %.1f",
                                               sceneObject().transform().position().x));
                                   return true;
                               }
                               return false;
                           }});
        // Down it to the ground.
        actions.push_back({0.3f, [this] {
                               if (!onRope(ropeParts().second.get())) return true;
                               lookAndPush(kSecondRope + Vector3(5, 3, 0), -1);
                               return false;
                           }});
        actions.push_back({0, [this] {
                               if (!caught) return true;
                               climbRopeSystem* m = mode();
                               if (m && m->movementSystemActive) {
                                   lookAndPush(kSecondRope + Vector3(5, 3, 0), -1);
                                   if (levelTime() < since + 10) return false;
                                   giveUp("stuck on the second rope");
                               }
                               letGoOfStick();
                               note(format("off the second rope's foot at %.1f m", height()));
                               return true;
                           }});
        // Back clear of both ropes' volumes: south of the first, then west.
        walk(kSouthOfRopes, "walk south-west away from the ropes");
        walk(Vector3(kWestRoute, 0, kSouthOfRopes.z), "walk west");
        walk(Vector3(kWestRoute, 0, -4.5f), "walk north to the strip");
        walkBackToStrip(Vector3(-2, 0, -2.5f));
    }
};

// A rope as a designer hangs one: its anchor under the gantry fits it to the ground at the
// first frame; its cord and its volume hang from the pivot, which the fitting stretches.
climbRopeTriggerSystem& hangRope(const std::string& name, Vector3 at) {
    SceneObject& rope = SceneObject::create(name);
    rope.transform().setPosition(Vector3(at.x, kAnchorHeight, at.z));
    SceneObject& pivot = SceneObject::create(name + " Pivot", &rope.transform());
    SceneObject& cord = SceneObject::create(name + " Cord", &pivot.transform());
    cord.transform().setLocalPosition(Vector3(0, 0, 0.5f));
    giveBoxLook(cord, Vector3(0.06f, 0.06f, 1));
    giveColourLook(cord, Color(0.7f, 0.6f, 0.4f, 1), "Rope Cord");
    SceneObject& volume = SceneObject::create(name + " Volume", &pivot.transform());
    volume.setLayer(kTriggerVolumeLayer);
    volume.transform().setLocalPosition(Vector3(0, 0, 0.5f));
    volume.addComponent<engine::BoxCollider>(Vector3(1.2f, 1.2f, 1)).setIsTrigger(true);
    auto& trigger = volume.addComponent<climbRopeTriggerSystem>();
    trigger.tagToCheck = "Player";
    trigger.setPlayerAsChild = false;
    trigger.bottomTransform = &SceneObject::create(name + " Bottom", &rope.transform()).transform();
    trigger.topTransform = &SceneObject::create(name + " Top", &rope.transform()).transform();

    auto& portable = rope.addComponent<portableClimbRopeTriggerSystem>();
    portable.useDownRaycastDirection = true;
    portable.raycastLayermask = engine::LayerMask(1);
    portable.maxRaycastDistance = 10;
    portable.activateOnStart = true;
    portable.mainClimbRopeTriggerSystem = &trigger;
    portable.ropePivotTransform = &pivot.transform();
    return trigger;
}

}  // namespace

void buildRopeStation(std::vector<std::string>& journal) {
    ropeParts() = {};
    const Color steel(0.4f, 0.42f, 0.45f, 1);
    constexpr float barZ = -40.25f;
    provingBlock("Rope Gantry Bar", Vector3(0, 5.2f, barZ), Vector3(8, 0.4f, 2.4f), steel);
    provingBlock("Rope Gantry West Leg", Vector3(-4.2f, 2.6f, barZ), Vector3(0.4f, 5.2f, 0.6f),
                 steel);
    provingBlock("Rope Gantry East Leg", Vector3(4.2f, 2.6f, barZ), Vector3(0.4f, 5.2f, 0.6f),
                 steel);
    climbRopeTriggerSystem& first = hangRope("First Rope", kFirstRope);
    climbRopeTriggerSystem& second = hangRope("Second Rope", kSecondRope);

    // The second rope's wide volume, from rope to rope: a climber of the first inside it may
    // jump across to the second.
    SceneObject& reach = SceneObject::create("Second Rope Reach");
    reach.setLayer(kTriggerVolumeLayer);
    reach.transform().setPosition((kFirstRope + kSecondRope) * 0.5f + Vector3(0, 2.5f, 0));
    reach.addComponent<engine::BoxCollider>(Vector3(5, 5, 3.6f)).setIsTrigger(true);
    auto& match = reach.addComponent<climbRopeTriggerMatchSystem>();
    match.tagToCheck = "Player";
    match.mainClimbRopeTriggerSystem = &second;

    ropeParts().first = &first;
    ropeParts().second = &second;
    journal.push_back("proving: two ropes hang from the gantry at z -41");
}

void playRopeStation(LevelPlayer& player) {
    SceneObject& object = player.object;
    auto* motor = object.getComponent<playerController>();
    auto* registry = object.getComponent<playerComponentsManager>();
    if (motor && registry) {
        // The player's climbing mode, which a rope's volume starts; a jump off a rope aims at
        // a rope behind the climber when one is within reach.
        auto& mode = object.addComponent<climbRopeSystem>();
        mode.mainPlayerController = motor;
        mode.mainPlayerCamera = motor->playerCameraManager;
        mode.movementUpSpeed = 2.5f;
        mode.movementDownSpeed = 2.5f;
        mode.stopCLimbOnBottomReached = true;
        mode.externalControllerJumpEnabled = true;
        mode.impulseOnJump = Vector3(0, 4, -7);
        mode.checkClimbRopeTriggerMatchSystemListOnJump = true;
        mode.minAngleWithClimbRopeTriggerMatchSystem = 60;
        registry->climbRopeExternaControllerBehavior = &mode;
        ropeParts().mode = &mode;
    }
    object.addComponent<RopeStation>().journal = &player.journal;
}

}  // namespace content
