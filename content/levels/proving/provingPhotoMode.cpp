/*
 * Sets up a photo mode on the player, a beacon to photograph, and a scripted walk that tries both.
 * The build step lays the ground and beacon and stores the lamp in a static PhotoParts; the play
 * step creates the photo camera, wires its events and keys, and stores the other references there.
 * The station then presses keys and moves the stick from its action queue, while watch() reads
 * PhotoParts and journals changes of mode, glide and lamp. Build has to come before play, since it
 * empties PhotoParts first and would drop the references that play puts in.
 */
#include "content/levels/proving/provingPhotoMode.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingLookoutGround.h"
#include "content/levels/proving/provingWeaponHands.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/layerMask.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/captures/cameraCaptureSystem.h"
#include "src/camera/captures/remoteEventOnCameraCaptureSystem.h"
#include "src/camera/pauseOrResumePlayerControllerAndCameraSystem.h"
#include "src/camera/playerCamera.h"
#include "src/camera/scripted/photoModeSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/eventObjectFoundOnCaptureSystem.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/progression/map/mapUISystem.h"
#include "src/ui/pause/menuPause.h"
#include "src/vehicles/hud/playerHUDManager.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kLane(15, 0, -2.5f);
const Vector3 kStand(56, 0, -2.5f);
const Vector3 kStrip(14, 0, -2.5f);
const Vector3 kBeacon(62, 0, 2);
// The time scale while photo mode is on, and how long in real seconds the stick flies the
// camera before the picture (the level's clock runs at that scale meanwhile).
constexpr float kFlightSeconds = 0.6f;
constexpr float kPhotoTimeScale = 0.5f;

struct PhotoParts {
    engine::Ref<photoModeSystem> photo;
    engine::Ref<cameraCaptureSystem> captures;
    engine::Ref<playerHUDManager> hud;
    engine::Ref<SceneObject> holder;
    engine::Ref<SceneObject> compass;
    engine::Ref<SceneObject> lamp;
};
PhotoParts& photoParts() {
    static PhotoParts parts;
    return parts;
}

class PhotoModeStation : public WeaponHandsStation {
  public:
    PhotoModeStation() : WeaponHandsStation("photo mode", kPhotoModeStart, kPhotoModeEnd) {}

  private:
    bool wasOn = false, wasReturning = false, lampWas = false;
    Vector3 heldAt;

    // Counts whatever the capture system lists, which need not be this run's pictures alone, so
    // the journal's lines tell something only when compared: at the start, after F10 outside photo
    // mode, and after F10 inside it.
    static int photos() {
        cameraCaptureSystem* c = photoParts().captures.get();
        return c ? static_cast<int>(c->capturesOldestFirst().size()) : 0;
    }
    static std::string photoLine() {
        return "photos in the captures folder: " + std::to_string(photos());
    }
    // Shown means that the compass or the HUD element named playerHUDName is switched on, so
    // hidden needs both off. With no HUD manager the answer is false before the compass is looked
    // at.
    static bool hudShown() {
        playerHUDManager* hud = photoParts().hud.get();
        if (!hud) return false;
        if (SceneObject* compass = photoParts().compass.get(); compass && compass->activeSelf())
            return true;
        for (const playerHUDManager::HUDElementInfo& e : hud->HUDElementInfoList)
            if (e.Name == hud->playerHUDName && e.HUDElementGameObject &&
                e.HUDElementGameObject->activeSelf())
                return true;
        return false;
    }
    // Where the scene camera hangs: on the player's rig or on the photo camera.
    static std::string cameraPlace() {
        photoModeSystem* p = photoParts().photo.get();
        engine::Transform* lens = p ? p->mainCameraTransform.get() : nullptr;
        if (!lens) return "nowhere";
        // The place is judged by the lens's parent. Under the holder, the local offset tells the
        // rest: 0.5 from the holder's origin is still gliding, under 0.01 counts as arrived.
        // Without a recorded holder, a lens that is off the pivot is "elsewhere".
        if (lens->parent() == p->pivotTransform.get()) return "on the photo camera";
        SceneObject* holder = photoParts().holder.get();
        if (holder && lens->parent() == &holder->transform())
            return lens->localPosition().magnitude() < 0.01f ? "back in its holder"
                                                             : "gliding to its holder";
        return "elsewhere";
    }
    std::string state() const {
        auto* motor = sceneObject().getComponent<playerController>();
        return std::string("the HUD ") + (hudShown() ? "shown" : "hidden") +
               format(", time at %.2f", engine::Time::timeScale()) + ", the player " +
               (motor && motor->isUsingDevice() ? "held" : "free");
    }
    // Straight-line distance from where he stood when photo mode last came on, as recorded in
    // watch(); a held player stays near 0.
    float moved() const { return (sceneObject().transform().position() - heldAt).magnitude(); }
    float flown() const {
        photoModeSystem* p = photoParts().photo.get();
        engine::Transform* lens = p ? p->mainCameraTransform.get() : nullptr;
        return lens && p ? (lens->position() - p->lastCameraPosition).magnitude() : 0;
    }

    // The stick, as the pilot holds it: forward (1) or let go (0).
    void stick(float after, float forward, const char* what) {
        // levelTime() is read inside the action, so the pilot's step is stamped with the moment it
        // starts and not with the moment it was queued.
        actions.push_back({after, [this, forward, what] {
                               auto* pilot = sceneObject().getComponent<DemoPilot>();
                               if (!pilot) return false;
                               pilot->addSteps({{levelTime(), what, 0, forward, false, false}});
                               note(what);
                               return true;
                           }});
    }

    void watch() override {
        // This override replaces the base's watch(), so that one is called by hand, and ahead of
        // the early return, to run even without a photo camera.
        WeaponHandsStation::watch();
        photoModeSystem* p = photoParts().photo.get();
        if (!p) return;
        // heldAt is taken as the mode comes on, before the stick is pushed, so moved() later
        // measures only what happened during photo mode.
        if (p->photoModeActive && !wasOn) {
            heldAt = sceneObject().transform().position();
            note("photo mode on: the camera " + cameraPlace() + ", " + state());
        }
        // The glide is noted at both ends: resetingCamera turning true is logged as photo mode
        // off, turning false as the camera's arrival, each with the HUD, time scale and player as
        // they are then.
        if (p->resetingCamera && !wasReturning)
            note("photo mode off: the camera " + cameraPlace() + ", " + state());
        if (!p->resetingCamera && wasReturning)
            note("the camera is " + cameraPlace() + ": " + state());
        SceneObject* lamp = photoParts().lamp.get();
        const bool lit = lamp && lamp->activeSelf();
        if (lit && !lampWas) note("the beacon's lamp lights: the photo found it");
        lampWas = lit;
        wasOn = p->photoModeActive;
        wasReturning = p->resetingCamera;
    }

    void begin() override {
        note(photoLine());
        walk(kLane, "walk east along the strip");
        walk(kStand, "walk to the beacon's lookout");
        actions.push_back({0.2f, [this] {
                               lookAt(kBeacon + Vector3(0, 2, 0));
                               return true;
                           }});
        // Asked again until onTarget() returns true; only then does the next action release the
        // aim.
        actions.push_back({0.5f, [this] { return onTarget(); }});
        actions.push_back({0.2f, [this] {
                               stopLooking();
                               return true;
                           }});
        actions.push_back(
            {0.3f, [this] { return tap(kTakePhotoKey, "press F10 out of photo mode"); }});
        actions.push_back({0.3f, [this] {
                               note(photoLine());
                               return true;
                           }});
        actions.push_back({0.3f, [this] { return tap(kPhotoModeKey, "press F9, photo mode"); }});
        stick(0.5f, 1, "push the stick forward, fly the camera");
        // The delay is in level time: 0.6 * 0.5 = 0.3 level seconds, which at half speed take 0.6
        // real seconds.
        stick(kFlightSeconds * kPhotoTimeScale, 0, "let go of the stick");
        actions.push_back({0.3f, [this] {
                               note(format("the camera flew %.0f m", flown()) +
                                    format(", the player moved %.1f m", moved()));
                               return true;
                           }});
        actions.push_back({0.2f, [this] { return tap(kTakePhotoKey, "press F10, a photo"); }});
        actions.push_back({0.3f, [this] {
                               note(photoLine());
                               return true;
                           }});
        actions.push_back({0.3f, [this] { return tap(kPhotoModeKey, "press F9, leave it"); }});
        actions.push_back(
            {0.05f, [this] { return tap(kPhotoModeKey, "press F9 during the glide back"); }});
        // Waits for the glide to end by returning false, then notes the mode, which shows what the
        // F9 pressed during the glide did.
        actions.push_back({0.2f, [this] {
                               photoModeSystem* p = photoParts().photo.get();
                               if (p && p->resetingCamera) return false;
                               note(std::string("after the glide photo mode is ") +
                                    (p && p->photoModeActive ? "on" : "off"));
                               return true;
                           }});
        walk(kLane, "walk back west");
        walk(kStrip, "walk back to the strip");
        actions.push_back({0, [this] {
                               note("back on the strip");
                               return true;
                           }});
    }
};

// Photo mode as a designer sets it on the player: its own camera body and pivot, the scene
// camera taken from the rig, half speed while it is on; the player held (his HUD hidden) from
// the moment it starts until the camera is back; a picture goes to the captures folder.
void addPhotoMode(SceneObject& player) {
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* router = player.getComponent<playerInputManager>();
    playerCamera* rig = registry ? registry->getPlayerCamera() : nullptr;
    engine::Camera* lens = rig ? rig->getMainCamera() : nullptr;
    // The rig comes from the registry and the lens from the rig, so a missing registry leaves both
    // null. Returning here leaves photoParts().photo empty, and watch() then notes nothing about
    // the camera.
    if (!registry || !router || !lens) return;

    // The pivot is a child of the body, so moving the body carries both. The lens hangs under the
    // pivot while it is on the photo camera, which is what cameraPlace() tests.
    SceneObject& body = SceneObject::create("Photo Camera");
    SceneObject& pivot = SceneObject::create("Photo Camera Pivot", &body.transform());
    auto& photo = body.addComponent<photoModeSystem>();
    photo.mainTransform = &body.transform();
    photo.pivotTransform = &pivot.transform();
    photo.mainCameraTransform = &lens->transform();
    photo.mainPlayerCamera = rig;
    photo.playerInput = router;
    photo.pauseManager = registry->getPauseManager();
    photo.rotationSpeed = 3;
    photo.smoothCameraRotationSpeedVertical = 8;
    photo.smoothCameraRotationSpeedHorizontal = 8;
    photo.clampTiltX = engine::Vector2(80, 80);
    photo.movementSpeed = 5;
    photo.clampCameraDistance = true;
    photo.maxCameraRadius = 20;
    photo.setCustomTimeScale = true;
    photo.customTimeScale = kPhotoTimeScale;

    // The player stands still while the camera is away; the pause hides his HUD.
    auto& hold = body.addComponent<pauseOrResumePlayerControllerAndCameraSystem>();
    hold.assignPlayerManually = true;
    hold.currentPlayer = &player;
    hold.disableAllPlayerHUD = true;
    photo.eventOnPhotoModeActive.addPersistentListener(
        hold, &pauseOrResumePlayerControllerAndCameraSystem::pausePlayer);
    photo.eventOnPhotoModeDeactive.addPersistentListener(
        hold, &pauseOrResumePlayerControllerAndCameraSystem::resumePlayer);
    photo.eventOnTakePhoto.addPersistentListener(*rig, &playerCamera::takeCapture);
    // What the photo shows is looked for along the camera's aim: the beacon answers.
    auto& finder = body.addComponent<remoteEventOnCameraCaptureSystem>();
    finder.cameraTransform = &lens->transform();
    // 1 << 0 is a mask with just layer 0 in it; beacon bands moved to another layer would not be
    // found.
    finder.layermaskToUse = engine::LayerMask(1 << 0);
    photo.eventOnTakePhoto.addPersistentListener(finder,
                                                 &remoteEventOnCameraCaptureSystem::checkCapture);
    // The compass strip is no part of the HUD the pause hides: photo mode hides it with it.
    if (auto* map = engine::findObjectOfType<mapUISystem>()) {
        photo.eventOnPhotoModeActive.addPersistentListener(
            *map, &mapUISystem::enableOrDisableCompass, false);
        photo.eventOnPhotoModeDeactive.addPersistentListener(
            *map, &mapUISystem::enableOrDisableCompass, true);
        photoParts().compass = map->compassWindow ? &map->compassWindow->sceneObject() : nullptr;
    }

    // Both keys work while the player is held; no gamepad button is free for them.
    using B = inputManager::buttonType;
    // The group and action names tie the parts together: the loop and both bindInputHandler()
    // calls below use the same strings, so a rename has to be made in all of them.
    addLevelKeyGroup(*router, "Photo Mode",
                     {{"Photo Mode", kPhotoModeKey, "F9"}, {"Take Photo", kTakePhotoKey, "F10"}},
                     {{"Photo Mode", 0, B::getKeyDown}, {"Take Photo", 1, B::getKeyDown}});
    // Comes after the group is added, since it searches the router's list. Without the flag, F9
    // could not end photo mode while the player is held.
    for (playerInputManager::multiAxes& group : router->multiAxesList)
        if (group.axesName == "Photo Mode") group.canUseInputOnPlayerPaused = true;
    router->bindInputHandler("Photo Mode", "Photo Mode", photo, "inputEnableOrDisablePhotoMode");
    router->bindInputHandler("Photo Mode", "Take Photo", photo, "inputTakePhoto");

    photoParts().photo = &photo;
    photoParts().captures = registry->getCameraCaptureSystem();
    photoParts().hud = player.getComponent<playerHUDManager>();
    // Recorded while the lens still hangs on the rig; once photo mode has moved it, its parent
    // would be the pivot.
    photoParts().holder =
        lens->transform().parent() ? &lens->transform().parent()->sceneObject() : nullptr;
}

}  // namespace

void buildPhotoModeStation(std::vector<std::string>& journal) {
    // Drops what an earlier build left, and must precede the lamp's assignment below.
    photoParts() = {};
    provingLookoutGround();
    provingBlock("Beacon Base", kBeacon + Vector3(0, 0.5f, 0), Vector3(1.6f, 1, 1.6f),
                 Color(0.35f, 0.35f, 0.38f, 1));
    // The lamp lights once a photo's aim finds the beacon.
    SceneObject& lamp = provingBlock("Beacon Lamp", kBeacon + Vector3(0, 5.3f, 0),
                                     Vector3(0.6f, 0.6f, 0.6f), Color(1, 0.85f, 0.3f, 1));
    lamp.setActive(false);
    // Bands are centred at y 1.5, 2.5, 3.5 and 4.5, each 1 high, so they stack from 1, the base's
    // top, to 5, where the lamp's underside sits (5.3 - 0.3). Bands 0 and 2 are red, 1 and 3
    // white.
    for (int band = 0; band < 4; ++band) {
        SceneObject& b =
            provingBlock("Beacon Band", kBeacon + Vector3(0, 1.5f + band, 0), Vector3(1, 1, 1),
                         band % 2 ? Color(0.95f, 0.95f, 0.95f, 1) : Color(0.85f, 0.15f, 0.12f, 1));
        // Each band has its own listener to the one lamp, so it doesn't matter which band the
        // photo's aim meets; a later hit sets the lamp active again with no change.
        b.addComponent<eventObjectFoundOnCaptureSystem>()
            .eventToCallOnCapture.addPersistentListener(lamp, &SceneObject::setActive, true);
    }
    photoParts().lamp = &lamp;
    journal.push_back("proving: the beacon stands at x 62, east of the level's ground");
}

void playPhotoModeStation(LevelPlayer& player) {
    // Runs first so the references are in place when the station starts watching.
    addPhotoMode(player.object);
    player.object.addComponent<PhotoModeStation>().journal = &player.journal;
}

}  // namespace content
