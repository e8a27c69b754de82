/*
 * Builds a patch of ground where the player's view is taken over in turn by a waypoint tour, a
 * shake, a spyglass and a tower camera, and queues the walk that sets these off. The build stores
 * references in one static TourParts; play then hands the player to the path, the hold and the
 * gate, so it has to follow the build. During the run, one method compares the camera's parent,
 * offset and flags with what it saw last and notes the changes. The queued steps read the same
 * member flags to tell when one takeover is over and the next may begin.
 */
#include "content/levels/proving/lookout/provingCameraTour.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingLookoutGround.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "src/camera/externalCameraShakeSystem.h"
#include "src/camera/externalShakeListManager.h"
#include "src/camera/headBob.h"
#include "src/camera/pauseOrResumePlayerControllerAndCameraSystem.h"
#include "src/camera/playerCamera.h"
#include "src/camera/scripted/cameraWaypointSystem.h"
#include "src/camera/scripted/simpleMoveCameraToPosition.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/devices/electronicDevice.h"
#include "src/mobile/scene/triggers/CameraSwitcher.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kLane(15, 0, -2.5f);
const Vector3 kStrip(14, 0, -2.5f);
const Vector3 kApproach(60, 0, -7);
// The platform and the plate share z and lie 5 apart, while their triggers reach only 0.7 from
// their centres, so standing on one never touches the other.
const Vector3 kPlatform(60, 0, -10.5f);
const Vector3 kPlate(65, 0, -10.5f);
// Both the target the tour's cameras look at and the point the notes measure distance and angle
// from, so the two can't drift apart.
const Vector3 kBeaconTop(62, 4, 2);
const Vector3 kSpyglass(57, 1, -12.5f);
const Vector3 kSpyglassStand(57, 0, -11.4f);
const Vector3 kGate(54.5f, 0, -10);
// The gate's trigger ends at z -9.4, so this point is well clear of it and the walk back counts as
// a new entry.
const Vector3 kPastGate(54.5f, 0, -7);
// Ties the drum to its shake: the shake list's entry and the drum's setting have to carry the same
// name.
constexpr const char* kThunder = "Thunder";

struct TourParts {
    engine::Ref<cameraWaypointSystem> path;
    engine::Ref<pauseOrResumePlayerControllerAndCameraSystem> hold;
    engine::Ref<externalCameraShakeSystem> drum;
    engine::Ref<externalShakeListManager> shakes;
    engine::Ref<SceneObject> spyglassHolder;
    engine::Ref<engine::Camera> towerCamera;
};
// One set for the whole program, so a second build replaces the first one's references.
TourParts& tourParts() {
    static TourParts parts;
    return parts;
}

class CameraTourStation : public ProvingStation {
  public:
    CameraTourStation() : ProvingStation("camera tour", kCameraTourStart, kCameraTourEnd) {}

  private:
    // The was-flags, inGlass and tower hold what the last call of watch saw, so that a change is
    // noted once. back starts true because the camera begins on the rig; a tour's start or leaving
    // the spyglass clears it, and only the home test sets it again.
    bool wasTouring = false, wasShaking = false, back = true, inGlass = false, tower = false;
    int reached = 0;

    // The transform the camera hangs from when it is at home, or null without a registry or rig.
    // It is compared with the camera's parent to tell whether the camera has been lent out.
    engine::Transform* rigHolder() const {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        playerCamera* rig = registry ? registry->getPlayerCamera() : nullptr;
        return rig ? rig->getCameraTransform() : nullptr;
    }
    // The scene camera's own transform, which moves to other parents during a takeover, unlike the
    // holder above.
    engine::Transform* lens() const {
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        playerCamera* rig = registry ? registry->getPlayerCamera() : nullptr;
        engine::Camera* eye = rig ? rig->getMainCamera() : nullptr;
        return eye ? &eye->transform() : nullptr;
    }
    // Missing parts read as the ordinary state: no controller gives "free" and no menu gives
    // "shown".
    std::string state() const {
        auto* motor = sceneObject().getComponent<playerController>();
        auto* hub = sceneObject().getComponent<menuPause>();
        return std::string("the player ") + (motor && motor->isUsingDevice() ? "held" : "free") +
               ", the HUD " + (hub && !hub->playerHUDActive ? "hidden" : "shown");
    }
    // Works by edges: each test sets the present state against the stored one, and the stored one
    // is updated only after the tests that need it.
    void watch() override {
        cameraWaypointSystem* path = tourParts().path.get();
        engine::Transform* eye = lens();
        // Without the path or the camera the shake and tower tests are skipped too, and the flags
        // keep their last values.
        if (!path || !eye) return;
        // A start is seen when the path is running now but wasn't at the last call. The count of
        // points begins afresh, so a second tour would be noted in full.
        if (path->waypointInProcess && !wasTouring) {
            reached = 0;
            back = false;
            note("the tour starts: " + state());
        }
        // The strict comparison notes an index once and gives index 0 no note. If the index went
        // from 1 to 3 between two calls, only 3 would be noted.
        if (path->waypointInProcess && path->currentWaypointIndex > reached) {
            reached = path->currentWaypointIndex;
            // At the first point, (57, 4, -4), the top is 5 east and 6 north at the same height:
            // the root of 61 is about 7.8, printed as 8 m.
            const float from = (eye->position() - kBeaconTop).magnitude();
            const float off = Vector3::angle(eye->forward(), kBeaconTop - eye->position());
            note("the camera reaches point " + std::to_string(reached) +
                 format(", %.0f m from the beacon's top", from) +
                 (off < 10 ? ", looking at it" : format(", looking %.0f degrees off it", off)));
        }
        if (!path->waypointInProcess && wasTouring) note("the tour ends: " + state());
        // Home: in the rig's holder, at its origin.
        const bool onRig = eye->parent() == rigHolder();
        // The parent alone isn't enough, as the camera may already hang from the rig while it
        // still glides home; its offset must also be under 0.01. The stopped path is required as
        // well, so a tour can't count as home while it runs.
        if (!back && onRig && !path->waypointInProcess &&
            eye->localPosition().magnitude() < 0.01f) {
            back = true;
            note("the camera is back on the rig");
        }
        // Stored only now, as the start and end tests above need the value from the last call.
        wasTouring = path->waypointInProcess;
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        headBob* bob = registry ? registry->getHeadBob() : nullptr;
        const bool shaking = bob && bob->isExternalShakingActive();
        if (shaking && !wasShaking) note("the camera shakes");
        if (!shaking && wasShaking) note("the shake is over");
        wasShaking = shaking;
        SceneObject* holder = tourParts().spyglassHolder.get();
        // The same two signs as for home, with the spyglass's holder as the parent, so the note
        // waits until the camera has settled there.
        const bool glass = holder && eye->parent() == &holder->transform() &&
                           eye->localPosition().magnitude() < 0.01f;
        if (glass && !inGlass) note("the camera looks out of the spyglass");
        // The home test has already run in this call, so the return to the rig is noted at the
        // next call at the earliest.
        if (!glass && inGlass) back = false;
        inGlass = glass;
        engine::Camera* towerView = tourParts().towerCamera.get();
        // The tower camera's enabled flag stands for the whole swap; the player's own camera isn't
        // looked at.
        const bool towerOn = towerView && towerView->enabled();
        if (towerOn != tower)
            note(towerOn ? "the view is the tower camera's"
                         : "the view is the player's camera again");
        tower = towerOn;
    }
    void begin() override {
        walk(kLane, "walk east along the strip");
        walk(kApproach, "walk to the viewing platform");
        walk(kPlatform, "step onto the viewing platform");
        // Passes only when the path has stopped and the camera is home. back is still true before
        // the tour starts, so the wait matters: it gives the platform's trigger time to start the
        // path and watch time to clear the flag.
        actions.push_back({0.5f, [this] {
                               cameraWaypointSystem* path = tourParts().path.get();
                               return path && !path->waypointInProcess && back;
                           }});
        walk(kPlate, "step onto the thunder plate");
        // The shake is set to last 1, so a wait of 2 is meant to cover its start and its end.
        // Checked too early, wasShaking would still be false and the step would pass before the
        // drum was felt.
        actions.push_back({2.0f, [this] { return !wasShaking; }});
        walk(kSpyglassStand, "walk to the spyglass");
        actions.push_back({0.2f, [this] { return use("Spyglass"); }});
        // Using the same device again ends the look; the wait before it is the time spent at the
        // spyglass.
        actions.push_back({2.0f, [this] { return use("Spyglass"); }});
        // back stays true while the camera is in the spyglass and is cleared only on leaving, so
        // the wait lets watch see the camera leave before this asks for its return.
        actions.push_back({0.3f, [this] { return back; }});
        walk(kGate, "walk through the tower gate");
        walk(kPastGate, "walk on out of the gate");
        // Each entry swaps the cameras, so it takes a second one to give the player's view back.
        // With an odd number of entries he would walk home seen from the tower, and the next step
        // checks for that.
        walk(kGate, "walk back into the gate");
        actions.push_back({0.5f, [this] { return !tower; }});
        walk(kApproach, "walk back north");
        walk(kLane, "walk back west");
        walkBackToStrip(kStrip);
    }
};

// A pad the player's step sets off once: its trigger calls `then`.
eventTriggerSystem& pad(const char* name, Vector3 at, Color colour) {
    // The slab is 0.04 thick and centred 0.02 up, so it rests on the ground. It is 0.1 wider on
    // each side than the trigger, so the player is visibly on the pad before it fires.
    provingBlock((std::string(name) + " Pad").c_str(), at + Vector3(0, 0.02f, 0),
                 Vector3(1.6f, 0.04f, 1.6f), colour);
    SceneObject& zone = SceneObject::create(name);
    zone.setLayer(kTriggerVolumeLayer);
    zone.transform().setPosition(at + Vector3(0, 1, 0));
    zone.addComponent<engine::BoxCollider>(Vector3(1.4f, 2, 1.4f)).setIsTrigger(true);
    auto& trigger = zone.addComponent<eventTriggerSystem>();
    // With the tag asked for, other bodies that enter the volume don't set the pad off.
    trigger.useTagToTrigger = true;
    trigger.tagNeededToTrigger = "Player";
    trigger.dontUseDelay = true;
    // The pad has no event yet, and does nothing until the caller adds one to its list.
    return trigger;
}

// A bare object with a place and no collider or mesh; it serves as a camera point, a look target
// or a mount.
SceneObject& waypoint(const char* name, Vector3 at) {
    SceneObject& o = SceneObject::create(name);
    o.transform().setPosition(at);
    return o;
}

}  // namespace

void buildCameraTourStation(std::vector<std::string>& journal) {
    // Drops references from an earlier build first, so none of them can be taken for this one's
    // while it is under way.
    tourParts() = {};
    provingLookoutGround();

    // The scene's named shakes.
    auto& shakes = SceneObject::create(externalShakeListManager::mainManagerName)
                       .addComponent<externalShakeListManager>();
    // Only the third-person damage shake is filled in, with the flags that go with it; the other
    // shakes in the entry keep their defaults.
    externalShakeInfoListElement thunder;
    thunder.name = kThunder;
    thunder.sameValueBothViews = true;
    thunder.useDamageShakeInThirdPerson = true;
    externalShakeInfo& s = thunder.thirdPersonDamageShake;
    s.shakeRotation = Vector3(3, 3, 2);
    s.shakeRotationSpeed = Vector3(30, 30, 30);
    s.shakeRotationSmooth = 10;
    s.shakeDuration = 1;
    shakes.externalShakeInfoList = {thunder};

    // The tour: three points round the beacon, each looking at its top, then back to the rig.
    SceneObject& tour = SceneObject::create("Camera Tour");
    tour.transform().setPosition(kPlatform);
    auto& path = tour.addComponent<cameraWaypointSystem>();
    const Vector3 points[] = {Vector3(57, 4, -4), Vector3(67, 6, -1), Vector3(66, 3, 7)};
    SceneObject& look = waypoint("Camera Tour Look", kBeaconTop);
    int n = 0;
    for (const Vector3& at : points) {
        cameraWaypointSystem::cameraWaypointInfo point;
        // Gives 001, 002 and 003. The prefix is fixed, so a tenth point would be named 0010.
        point.Name = "00" + std::to_string(++n);
        point.waypointTransform =
            &waypoint(("Camera Tour Point " + point.Name).c_str(), at).transform();
        point.usePointToLook = true;
        point.pointToLook = &look.transform();
        path.waypointList.push_back(std::move(point));
    }
    path.movementSpeed = 6;
    path.rotationSpeed = 8;
    path.waitTimeBetweenPoints = 0.3f;
    // The return to the rig is what the pilot waits for after the tour; without it the camera
    // would not come home and back would stay false.
    path.resetCameraPositionOnEnd = true;
    path.resetCameraPositionSpeed = 8;
    path.pausePlayerCameraEnabled = true;
    path.searchPlayerOnSceneIfNotAssigned = true;

    // The player is held (his HUD hidden) from the step until the path ends.
    auto& hold = tour.addComponent<pauseOrResumePlayerControllerAndCameraSystem>();
    // This is the only release of the hold set up here, so the player depends on the path reaching
    // its end to move again.
    path.useEventOnEnd = true;
    path.eventOnEnd.addPersistentListener(
        hold, &pauseOrResumePlayerControllerAndCameraSystem::resumePlayer);
    eventTriggerSystem& platform = pad("Viewing Platform", kPlatform, Color(0.3f, 0.45f, 0.7f, 1));
    eventTriggerSystem::eventInfo start;
    start.name = "Start the tour";
    start.useEventFunction = true;
    // The hold is registered ahead of the path's start, so the player is meant to stand still
    // before the camera leaves him. The true on the second listener is the argument that starts
    // the movement.
    start.eventFunction.addPersistentListener(
        hold, &pauseOrResumePlayerControllerAndCameraSystem::pausePlayer);
    start.eventFunction.addPersistentListener(path, &cameraWaypointSystem::checkMovementCoroutine,
                                              true);
    platform.eventList.push_back(std::move(start));

    // The thunder drum beside the plate: what stands within 4 m of it shakes, less the farther.
    SceneObject& drumObject = provingBlock("Thunder Drum", kPlate + Vector3(1.5f, 0.5f, 0),
                                           Vector3(0.8f, 1, 0.8f), Color(0.45f, 0.2f, 0.15f, 1));
    auto& drum = drumObject.addComponent<externalCameraShakeSystem>();
    drum.externalShakeName = kThunder;
    // The drum stands 1.5 east of the plate's centre, well within the 4, while the viewing
    // platform is 6.5 away and out of its reach.
    drum.shakeUsingDistance = true;
    drum.minDistanceToShake = 4;
    eventTriggerSystem& plate = pad("Thunder Plate", kPlate, Color(0.7f, 0.3f, 0.2f, 1));
    eventTriggerSystem::eventInfo boom;
    boom.name = "Beat the drum";
    boom.useEventFunction = true;
    boom.eventFunction.addPersistentListener(drum, &externalCameraShakeSystem::setCameraShake);
    plate.eventList.push_back(std::move(boom));

    // The spyglass: while it is used the camera sits in its holder high over the beacon.
    provingBlock("Spyglass Post", kSpyglass + Vector3(0, -0.5f, 0), Vector3(0.15f, 1, 0.15f),
                 Color(0.3f, 0.3f, 0.32f, 1));
    provingBlock("Spyglass", kSpyglass + Vector3(0, 0.1f, 0), Vector3(0.15f, 0.15f, 0.5f),
                 Color(0.7f, 0.55f, 0.2f, 1));
    electronicDevice& glass =
        provingDevice("Spyglass", kSpyglass, Vector3(1.6f, 2, 2.2f), "Look Through");
    // The mount is 6 above the beacon's top and 8 south of it, so the view looks down at about 37
    // degrees from 10 away. The position is written again in the rotation below; change both
    // together.
    SceneObject& holder = waypoint("Spyglass View", Vector3(62, 10, -6));
    holder.transform().setRotation(
        engine::Quaternion::lookRotation(kBeaconTop - Vector3(62, 10, -6), Vector3::up()));
    auto& spy = glass.sceneObject().addComponent<simpleMoveCameraToPosition>();
    spy.cameraPosition = &holder;
    // At once: the head bob on the scene camera eases it toward its rest pose as a smooth move
    // starts, and the two would pull it back and forth.
    spy.smoothCameraMovement = false;
    // The mover has to know whose camera to take, so the device passes on its current user before
    // the start and stop events move anything.
    glass.sendCurrentPlayerOnEvent = true;
    glass.setCurrentPlayerEvent.addPersistentListener(
        spy, &simpleMoveCameraToPosition::setCurrentPlayer);
    // Start and stop call the same method with true and false: true takes the camera to the holder
    // and false sends it back to the player.
    glass.useEventOnStartUsingDevice = true;
    glass.eventOnStartUsingDevice.addPersistentListener(
        spy, &simpleMoveCameraToPosition::moveCamera, true);
    glass.useEventOnStopUsingDevice = true;
    glass.eventOnStopUsingDevice.addPersistentListener(spy, &simpleMoveCameraToPosition::moveCamera,
                                                       false);

    // The tower gate swaps the player's camera for the tower's each time he steps into it.
    SceneObject& towerMount = waypoint("Lookout Tower Camera", Vector3(48, 12, -20));
    towerMount.transform().setRotation(
        engine::Quaternion::lookRotation(Vector3(62, 0, -4) - Vector3(48, 12, -20), Vector3::up()));
    auto& towerView = towerMount.addComponent<engine::Camera>();
    // Off from the start, so the view is the player's until the gate is entered; this agrees with
    // the station's tower flag, which starts false.
    towerView.setEnabled(false);
    // The posts' inner faces are 1.6 apart and the trigger between them is 1.4 wide, which leaves
    // 0.1 on each side, too little to slip past it.
    provingBlock("Tower Gate Left", kGate + Vector3(-0.9f, 1.2f, 0), Vector3(0.2f, 2.4f, 0.2f),
                 Color(0.5f, 0.5f, 0.55f, 1));
    provingBlock("Tower Gate Right", kGate + Vector3(0.9f, 1.2f, 0), Vector3(0.2f, 2.4f, 0.2f),
                 Color(0.5f, 0.5f, 0.55f, 1));
    SceneObject& gate = SceneObject::create("Tower Gate");
    gate.setLayer(kTriggerVolumeLayer);
    gate.transform().setPosition(kGate + Vector3(0, 1, 0));
    gate.addComponent<engine::BoxCollider>(Vector3(1.4f, 2, 1.2f)).setIsTrigger(true);
    // Only the tower's side is known here. The player's camera is filled in as camera1 when play
    // begins, and the gate has a full pair to swap only after that.
    gate.addComponent<CameraSwitcher>().camera2 = &towerView;

    // Filled by position, so the order has to match the fields of TourParts.
    tourParts() = {&path, &hold, &drum, &shakes, &holder, &towerView};
    journal.push_back("proving: the viewing platform and the thunder plate stand at x 60 and 65");
}

// Each part is tested before use, so if one is absent its setup is skipped and the rest still goes
// ahead.
void playCameraTourStation(LevelPlayer& player) {
    // The tour and the hold take this player; the head bobs learn the scene's shakes.
    if (cameraWaypointSystem* path = tourParts().path.get()) path->setCurrentPlayer(&player.object);
    // The player is set by hand, so the hold acts on this one and needn't look for him.
    if (auto* hold = tourParts().hold.get()) {
        hold->assignPlayerManually = true;
        hold->currentPlayer = &player.object;
    }
    // The gate swaps this player's camera with the tower's.
    if (tourParts().towerCamera)
        if (SceneObject* gate = SceneObject::find("Tower Gate"))
            if (auto* swap = gate->getComponent<CameraSwitcher>())
                if (auto* registry = player.object.getComponent<playerComponentsManager>())
                    if (playerCamera* rig = registry->getPlayerCamera())
                        swap->camera1 = rig->getMainCamera();
    // Comes after the build has filled the list, because the head bobs take their shakes from it;
    // a shake added later would need this call again.
    if (externalShakeListManager* shakes = tourParts().shakes.get())
        shakes->udpateAllHeadbobShakeList();
    player.object.addComponent<CameraTourStation>().journal = &player.journal;
}

}  // namespace content
