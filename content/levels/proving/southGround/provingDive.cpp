/*
 * Stands a plate on the south ground, gives the player a dive on a key and a touch button, and
 * queues a run that dives and shoots the plate. The plate and the dive component are kept in a
 * shared static record, filled by the build and play steps and read by the station's queued steps.
 * The run follows the dive's own movementActive flag to learn when it starts and ends, instead of
 * trusting fixed times. The build step must come before the run begins, since the first note reads
 * the plate's health.
 */
#include "content/levels/proving/southGround/provingDive.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingSouthGround.h"
#include "content/levels/proving/provingWeaponHands.h"
#include "content/player/playerUseTouchButtons.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKSystem.h"
#include "src/character/body/bulletTimeFiringSystem.h"
#include "src/character/body/headTrack.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"
#include "src/powers/timeControl/timeBullet.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kStrip(2, 0, -2.5f);
// Shares its x with the plate, which stands 18 m further along z.
const Vector3 kStand(-27, 0, -54);
// The centre of a plate 1 m high, which therefore spans heights 0.7 to 1.7.
const Vector3 kPlate(-27, 1.2f, -72);

// The dive stays empty when the player lacks a component it needs, so readers test it first. The
// plate is read without a test and must be built.
struct DiveParts {
    engine::Ref<health> plate;
    engine::Ref<bulletTimeFiringSystem> dive;
};
DiveParts& diveParts() {
    static DiveParts parts;
    return parts;
}

class DiveStation : public WeaponHandsStation {
  public:
    DiveStation() : WeaponHandsStation("dive", kDiveStart, kDiveEnd) {}

  private:
    // Where he stood just before the dive key was pressed; the note after landing measures the
    // distance from here.
    Vector3 takeOff_;

    std::string plates() const {
        return "the plate " + format("%.0f", diveParts().plate->getCurrentHealthAmount());
    }
    // One decimal is enough to tell the dive's 0.5 from the normal 1.0.
    std::string clock() const {
        return "the clock at " + format("%.1f", engine::Time::timeScale());
    }
    // A player without a controller counts as not airborne.
    bool airborne() const {
        auto* motor = sceneObject().getComponent<playerController>();
        return motor && !motor->playerOnGround;
    }
    // A shot at the plate, whose aim the dive keeps from its start.
    void shootInTheAir(int shot) {
        // Queues the click and a note right after it; nothing is fired during this call.
        actions.push_back({0.3f, [this] { return mouseTap(0, "left mouse button, shoot"); }});
        // The shot number is captured by value because the lambda runs after this function has
        // returned. The note asks airborne() afresh, so a shot that came too late is reported as
        // fired on the ground.
        actions.push_back({0.1f, [this, shot] {
                               note("shot " + std::to_string(shot) +
                                    (airborne() ? " in the air: " : " on the ground: ") + plates() +
                                    ", " + clock());
                               // Only the first shot frames the picture.
                               if (shot == 1)
                                   frameKeyMoment(Vector3(-24, 2, -52), Vector3(-27, 1, -62));
                               return true;
                           }});
    }
    void begin() override {
        note("before: " + plates() + ", " + clock());
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk west along the strip");
        walk(Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk south past the tower stations");
        walk(Vector3(kStand.x, 0, kSouthGroundEdge - 1), "walk west along the edge");
        walk(kStand, "walk to the dive range");
        // With no weapon drawn the key does nothing.
        actions.push_back(
            {0.2f, [this] { return tap(kDiveKey, "press F12 with no weapon drawn"); }});
        // Checks that the key press above started nothing: the expected note is "no dive" with the
        // clock at 1.0. It returns true either way, so a wrong result shows in the note and does
        // not hold up the run.
        actions.push_back(
            {0.5f, [this] {
                 const bulletTimeFiringSystem* dive = diveParts().dive.get();
                 note(std::string(dive && dive->movementActive ? "a dive" : "no dive") + ", " +
                      clock());
                 return true;
             }});
        takeUp(kPistolWeapon.name, kPlate);
        actions.push_back({0.3f, [this] {
                               // Saved before the key press, since the dive moves him away from
                               // this spot.
                               takeOff_ = sceneObject().transform().position();
                               return tap(kDiveKey, "press F12, dive");
                           }});
        // Returns false until the dive component reports that it is moving, so the shots queued
        // next come after the real start and not merely after the key press.
        actions.push_back({0, [this] {
                               const bulletTimeFiringSystem* dive = diveParts().dive.get();
                               if (!dive || !dive->movementActive) return false;
                               note("diving: " + clock());
                               return true;
                           }});
        shootInTheAir(1);
        shootInTheAir(2);
        // Landed, he gets up by himself and the clock runs at full speed again.
        actions.push_back({0, [this] {
                               // Both conditions matter: the dive must have finished its whole
                               // course, getting up included, and the controller must report
                               // ground under him.
                               const bulletTimeFiringSystem* dive = diveParts().dive.get();
                               return dive && !dive->movementActive && !airborne();
                           }});
        actions.push_back({0.2f, [this] {
                               const Vector3 at = sceneObject().transform().position();
                               // A straight-line distance rounded to whole metres, with any
                               // difference in height included: from z -54 to z -60 on the same x
                               // and y it reads 6.
                               note("up again " + format("%.0f", (at - takeOff_).magnitude()) +
                                    " m further on: " + clock());
                               return true;
                           }});
        putAway();
        // The dive has carried him towards the plate by an amount the script doesn't fix, so he
        // first returns to a known point before the route back.
        walk(kStand, "walk back to the dive's start");
        walk(Vector3(kStand.x, 0, kSouthGroundEdge - 1), "walk back to the edge");
        walk(Vector3(kSouthRouteX, 0, kSouthGroundEdge - 1), "walk east along the edge");
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk north past the tower stations");
        walkBackToStrip(kStrip);
    }
};

// The block is thin along z, so its 1 by 1 face looks towards the stand. The returned health
// belongs to the block and is what plates() reads.
health& plate(const char* name, Vector3 centre) {
    SceneObject& body =
        provingBlock(name, centre, Vector3(1, 1, 0.15f), Color(0.8f, 0.75f, 0.3f, 1));
    return provingTarget(body, 100);
}

}  // namespace

void buildDiveStation(std::vector<std::string>& journal) {
    provingSouthGround();
    diveParts().plate = &plate("Dive Plate", kPlate);
    journal.push_back("proving: the dive range's plate stands at z -72 on the south ground");
}

// Sets up the dive only if the player has all four components, as the dive is handed something
// from each. The station is added in any case, at the end.
void playDiveStation(LevelPlayer& player) {
    SceneObject& body = player.object;
    auto* router = body.getComponent<playerInputManager>();
    auto* motor = body.getComponent<playerController>();
    auto* weapons = body.getComponent<playerWeaponsManager>();
    auto* registry = body.getComponent<playerComponentsManager>();
    if (router && motor && weapons && registry) {
        // Uses the time control already in the scene if there is one, and adds one to the player
        // only if there is none, so that the clock isn't driven by two.
        timeBullet* slow = engine::findObjectOfType<timeBullet>();
        if (!slow) slow = &body.addComponent<timeBullet>();
        // Set for a found one as well, which may have been switched off.
        slow->timeBulletEnabled = true;

        auto& dive = body.addComponent<bulletTimeFiringSystem>();
        dive.mainPlayerController = motor;
        dive.mainPlayerCamera = registry->getPlayerCamera();
        dive.mainCameraTransform = weapons->getMainCameraTransform();
        dive.playerInput = router;
        dive.mainTimeBullet = slow;
        dive.mainPlayerWeaponsManager = weapons;
        dive.mainHeadTrack = body.getComponentInChildren<headTrack>();
        dive.playerTransform = &body.transform();
        // Only with a weapon drawn and still, which stays in hand to shoot in the air; forward
        // and up, the clock at half speed, and up again a moment after landing.
        dive.useOnlyWhenUsingFireWeapons = true;
        dive.jumpForce = 6;
        dive.pushForce = 6;
        dive.useTimeBullet = true;
        dive.timeBulletScale = 0.5f;
        dive.minWaitToCheckOnGroundState = 0.3f;
        dive.getUpAfterDelayOnGround = true;
        dive.delayToGetUpOnGround = 1.5f;
        dive.delayToResumeAfterGetUp = 0.5f;
        // The IK hub writes its look at the camera's aim while the dive runs.
        if (auto* hub = body.getComponent<IKSystem>()) {
            // The pointer and the flag are set together. A player without this hub still gets the
            // dive, only without this link.
            hub->bulletTimeIKComponent = &dive;
            hub->bulletTimeIKComponentLocated = true;
        }
        // Recorded once its fields are filled, for the station to watch.
        diveParts().dive = &dive;

        // Registers the key under a group and an action name. The handler below and the touch
        // button use the same two names, so a rename has to reach all of them, and the group has
        // to exist before the handler is bound.
        addLevelKeyGroup(*router, "Dive", {{"Dive", kDiveKey}},
                         {{"Dive", 0, inputManager::buttonType::getKeyDown}});
        // The handler is given as a string, so the compiler can't catch a mismatch. Keep its
        // spelling, double t included, the same as the name the dive component answers to.
        router->bindInputHandler("Dive", "Dive", dive, "inputSetTimeBullettFiring");
        // On touch, the dive's button shows while a weapon is drawn.
        addUseTouchButton(body, "Dive", "Dive Button", "Dive", "Dive",
                          [w = engine::Ref<playerWeaponsManager>(weapons)] {
                              // Runs later, for as long as the button exists, so it holds a Ref
                              // and tests it instead of keeping the raw pointer.
                              return w && w->isPlayerCarringWeapon();
                          });
    }
    body.addComponent<DiveStation>().journal = &player.journal;
}

}  // namespace content
