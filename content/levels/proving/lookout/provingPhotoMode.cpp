/*
 * Puts photo mode on the player and a beacon within his reach, then leads him through a scripted
 * visit that writes what it finds to the journal. Building clears the shared PhotoParts and places
 * the beacon; playing wires the photo camera, its events and its keys, fills in the rest of
 * PhotoParts and adds the station, so the build has to run first. The station queues its visit as
 * timed actions in begin(), while watch() compares the photo system's flags with those of the
 * frame before and notes the changes.
 */
#include "content/levels/proving/lookout/provingPhotoMode.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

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

// References shared by the build, the wiring and the station. A part that was not found stays
// null, so the readers test get() before use and fall back to zero, false or a plain word.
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

// The readings rest on stored starting points: heldAt for the player, and the pose taken by mark()
// for the camera's body. rose(), rolled(), turned() and topSpeed mean nothing until a mark has
// been taken.
class PhotoModeStation : public WeaponHandsStation {
  public:
    PhotoModeStation() : WeaponHandsStation("photo mode", kPhotoModeStart, kPhotoModeEnd) {}

  private:
    // Last frame's values, so that watch() can tell a change from a lasting state. They start
    // false, which matches a lamp that is built switched off.
    bool wasOn = false, wasReturning = false, lampWas = false;
    Vector3 heldAt;
    // The photo camera's body as the hands last marked it, and its fastest flight since.
    Vector3 markedAt, lastAt;
    float markedYaw = 0, markedRoll = 0, topSpeed = 0;

    static int photos() {
        cameraCaptureSystem* c = photoParts().captures.get();
        return c ? static_cast<int>(c->capturesOldestFirst().size()) : 0;
    }
    static std::string photoLine() {
        return "photos in the captures folder: " + std::to_string(photos());
    }
    // A missing HUD manager reads as hidden before the compass is looked at. After that one
    // visible part is enough: the compass window, or an element listed under the manager's
    // playerHUDName.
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
        // The lens has one parent at a time, so the parent tells who carries it. Under the rig's
        // holder the remaining offset picks the word: at 0.2 m it is still gliding, at 0.005 m,
        // under the limit of 1 cm, it is back.
        photoModeSystem* p = photoParts().photo.get();
        engine::Transform* lens = p ? p->mainCameraTransform.get() : nullptr;
        if (!lens) return "nowhere";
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
    float moved() const { return (sceneObject().transform().position() - heldAt).magnitude(); }
    float flown() const {
        photoModeSystem* p = photoParts().photo.get();
        engine::Transform* lens = p ? p->mainCameraTransform.get() : nullptr;
        return lens && p ? (lens->position() - p->lastCameraPosition).magnitude() : 0;
    }

    // Height, yaw and roll are read from this outer body, not from the pivot below it. It is null
    // when addPhotoMode() gave up early, and the readings then return 0.
    static engine::Transform* body() {
        photoModeSystem* p = photoParts().photo.get();
        return p ? p->mainTransform.get() : nullptr;
    }
    // An angle of the body's in -180..180 degrees.
    static float signedAngle(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }
    // lastAt is set along with markedAt so that the next speed sample in watch() covers only
    // flight after the mark. topSpeed is cleared even when there is no body.
    void mark() {
        if (engine::Transform* b = body()) {
            markedAt = lastAt = b->position();
            markedYaw = b->eulerAngles().y;
            markedRoll = signedAngle(b->eulerAngles().z);
        }
        topSpeed = 0;
    }
    float turned() const {
        engine::Transform* b = body();
        return b ? signedAngle(b->eulerAngles().y - markedYaw) : 0;
    }
    float rolled() const {
        engine::Transform* b = body();
        // The angle is made signed before subtracting, as the marked one was: from a mark of 0, a
        // roll read as 350 degrees gives -10.
        return b ? signedAngle(b->eulerAngles().z) - markedRoll : 0;
    }
    float rose() const {
        engine::Transform* b = body();
        return b ? b->position().y - markedAt.y : 0;
    }
    // `value` rounded to 1 / `steps`, without the sign of a negative zero.
    static float tidy(float value, float steps) { return std::round(value * steps) / steps + 0.0f; }
    // The mouse, as the pilot moves it sideways (0: let go).
    void mouse(float after, float sideways, const char* what) {
        // A push has no end of its own, so the caller must queue a later call with 0. `what` is
        // kept as a pointer and read when the step runs, after begin() has returned, so it has to
        // be a string literal or live as long.
        actions.push_back({after, [this, sideways, what] {
                               auto* router = sceneObject().getComponent<playerInputManager>();
                               if (!router) return false;
                               router->manualMouseHorizontalInput = sideways;
                               note(what);
                               return true;
                           }});
    }
    void say(float after, std::function<std::string()> what) {
        // The text comes from a function because it must be made when the step runs. A string
        // built while begin() fills the queue would hold readings from before the flight.
        actions.push_back({after, [this, what = std::move(what)] {
                               note(what());
                               return true;
                           }});
    }
    void markNow(float after) {
        actions.push_back({after, [this] {
                               mark();
                               return true;
                           }});
    }

    // The photo camera's own keys: up and down, a roll each way, a flight with and without the
    // turbo, and the mouse's turning switched off and on again.
    void flyByKeys() {
        constexpr int kHeldFrames = 20;
        markNow(0.2f);
        actions.push_back(
            {0, [this] { return tapFor(kPhotoCameraUpKey, "hold the up arrow", kHeldFrames); }});
        say(0.3f, [this] { return format("the camera rose %.1f m", rose()); });
        // There is no new mark before the way down. The next reading is still taken from the
        // starting height, so it shows what is left after equal holds up and down.
        actions.push_back(
            {0,
             [this] { return tapFor(kPhotoCameraDownKey, "hold the down arrow", kHeldFrames); }});
        // One decimal is kept. A leftover of -0.04 m times 10 is -0.4, which rounds to minus zero;
        // adding 0.0 makes that plain zero, so the journal says 0.0 and not -0.0.
        say(0.3f,
            [this] { return format("the camera is %.1f m above where it was", tidy(rose(), 10)); });
        markNow(0);
        actions.push_back(
            {0, [this] { return tapFor(kPhotoRollLeftKey, "hold the left arrow", kHeldFrames); }});
        say(0.3f,
            [this] { return format("the camera rolled %.0f degrees to the left", rolled()); });
        actions.push_back(
            {0,
             [this] { return tapFor(kPhotoRollRightKey, "hold the right arrow", kHeldFrames); }});
        say(0.3f,
            [this] { return format("the camera is rolled %.0f degrees", tidy(rolled(), 1)); });
        markNow(0);
        stick(0, 1, "push the stick forward");
        // The delay runs on the slowed clock: 0.15 s at a scale of 0.5 is 0.3 s of real flight.
        stick(0.15f, 0, "let go of the stick");
        say(0.1f, [this] { return format("the camera flew at %.0f m/s", topSpeed); });
        // Clears topSpeed. It keeps the highest value seen, so without this the turbo flight would
        // report the plain flight's speed whenever that was higher.
        markNow(0);
        actions.push_back(
            {0, [this] { return hold(kPhotoTurboKey, "hold the mouse's side button, turbo"); }});
        stick(0.05f, -1, "pull the stick back");
        stick(0.15f, 0, "let go of the stick");
        actions.push_back({0, [this] { return letGo(kPhotoTurboKey, "let go of the turbo"); }});
        say(0.1f, [this] { return format("the camera flew at %.0f m/s", topSpeed); });
        // The mouse turns the camera; Backspace, pressed while it turns, stops that, and the
        // camera stays put once the mouse is let go.
        markNow(0);
        mouse(0, 0.5f, "move the mouse right");
        mouse(0.1f, 0, "let go of the mouse");
        say(0.3f, [this] { return format("the mouse turned the camera %.0f degrees", turned()); });
        mouse(0, 0.5f, "move the mouse right");
        actions.push_back(
            {0.05f, [this] { return tap(kPhotoRotationKey, "press Backspace while turning"); }});
        mouse(0.05f, 0, "let go of the mouse");
        // Marked 0.3 s after the mouse is let go, so the turning done during the push is left out
        // and the next reading shows only what the camera does on its own.
        markNow(0.3f);
        say(0.3f, [this] {
            return format("with the mouse let go the camera turned %.0f degrees more", turned());
        });
        markNow(0);
        mouse(0, 0.5f, "move the mouse right");
        mouse(0.1f, 0, "let go of the mouse");
        say(0.3f, [this] { return format("the mouse turned the camera %.0f degrees", turned()); });
        actions.push_back({0, [this] { return tap(kPhotoRotationKey, "press Backspace again"); }});
        markNow(0.1f);
        mouse(0, 0.5f, "move the mouse right");
        mouse(0.1f, 0, "let go of the mouse");
        say(0.3f, [this] { return format("the mouse turned the camera %.0f degrees", turned()); });
    }

    // The stick, as the pilot holds it: forward (1) or let go (0).
    void stick(float after, float forward, const char* what) {
        actions.push_back({after, [this, forward, what] {
                               auto* pilot = sceneObject().getComponent<DemoPilot>();
                               if (!pilot) return false;
                               pilot->addSteps({{levelTime(), what, 0, forward, false, false}});
                               note(what);
                               return true;
                           }});
    }

    void watch() override {
        WeaponHandsStation::watch();
        photoModeSystem* p = photoParts().photo.get();
        if (!p) return;
        // Speed is a frame's travel over real time: 0.1 m in a real frame of 0.02 s is 5 m/s,
        // while the scaled 0.01 s of photo mode would make it 10. A frame of zero length is
        // skipped because it would divide by zero.
        if (engine::Transform* b = body(); b && engine::Time::unscaledDeltaTime() > 0) {
            topSpeed = std::max(
                topSpeed, (b->position() - lastAt).magnitude() / engine::Time::unscaledDeltaTime());
            lastAt = b->position();
        }
        if (p->photoModeActive && !wasOn) {
            heldAt = sceneObject().transform().position();
            note("photo mode on: the camera " + cameraPlace() + ", " + state());
        }
        // Leaving is noted twice, here when the glide starts and below when resetingCamera drops
        // again. The state is read both times, so the journal shows when the HUD, the time and the
        // player come back.
        if (p->resetingCamera && !wasReturning)
            note("photo mode off: the camera " + cameraPlace() + ", " + state());
        if (!p->resetingCamera && wasReturning)
            note("the camera is " + cameraPlace() + ": " + state());
        SceneObject* lamp = photoParts().lamp.get();
        const bool lit = lamp && lamp->activeSelf();
        if (lit && !lampWas) note("the beacon's lamp lights: the photo found it");
        lampWas = lit;
        // Stored after the comparisons above, which need the old values.
        wasOn = p->photoModeActive;
        wasReturning = p->resetingCamera;
    }

    void begin() override {
        note(photoLine());
        walk(kLane, "walk east along the strip");
        walk(kStand, "walk to the beacon's lookout");
        actions.push_back({0.2f, [this] {
                               // Two metres up is where the first band ends and the second begins,
                               // so the aim lands on the banded part, clear of the plain base that
                               // ends at 1 m.
                               lookAt(kBeacon + Vector3(0, 2, 0));
                               return true;
                           }});
        actions.push_back({0.5f, [this] { return onTarget(); }});
        actions.push_back({0.2f, [this] {
                               stopLooking();
                               return true;
                           }});
        // The count is noted after this press and again after the one inside photo mode, so the
        // journal shows which of them adds a picture.
        actions.push_back(
            {0.3f, [this] { return tap(kTakePhotoKey, "press F10 out of photo mode"); }});
        actions.push_back({0.3f, [this] {
                               note(photoLine());
                               return true;
                           }});
        actions.push_back({0.3f, [this] { return tap(kPhotoModeKey, "press F9, photo mode"); }});
        stick(0.5f, 1, "push the stick forward, fly the camera");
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
        flyByKeys();
        actions.push_back({0.3f, [this] { return tap(kPhotoModeKey, "press F9, leave it"); }});
        // Pressed only 0.05 s after the key that leaves, so that it falls within the glide. After
        // a longer delay it would be an ordinary switching on.
        actions.push_back(
            {0.05f, [this] { return tap(kPhotoModeKey, "press F9 during the glide back"); }});
        actions.push_back({0.2f, [this] {
                               photoModeSystem* p = photoParts().photo.get();
                               // While the camera glides the step reports itself undone, so the
                               // note waits until photoModeActive shows what the second press led
                               // to.
                               if (p && p->resetingCamera) return false;
                               note(std::string("after the glide photo mode is ") +
                                    (p && p->photoModeActive ? "on" : "off"));
                               return true;
                           }});
        walk(kLane, "walk back west");
        walkBackToStrip(kStrip);
    }
};

// Photo mode as a designer sets it on the player: its own camera body and pivot, the scene
// camera taken from the rig, half speed while it is on; the player held (his HUD hidden) from
// the moment it starts until the camera is back; a picture goes to the captures folder.
void addPhotoMode(SceneObject& player) {
    // Gives up before creating anything, so a player who lacks one of these gets no half-wired
    // camera. PhotoParts then holds no photo system, and watch() stops after its base call.
    auto* registry = player.getComponent<playerComponentsManager>();
    auto* router = player.getComponent<playerInputManager>();
    playerCamera* rig = registry ? registry->getPlayerCamera() : nullptr;
    engine::Camera* lens = rig ? rig->getMainCamera() : nullptr;
    if (!registry || !router || !lens) return;

    SceneObject& body = SceneObject::create("Photo Camera");
    // The lens will hang from the pivot and the pivot from the body, so moving the body carries
    // both. cameraPlace() recognises photo mode by this pivot.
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
    // 1 << 0 is the mask with only layer 0 in it, so a target moved to another layer would no
    // longer answer.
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
    // The number in an action is the place of its key in the list before it: 0 is F9 and 1 is F10.
    // Reordering the keys means renumbering the actions.
    addLevelKeyGroup(*router, "Photo Mode",
                     {{"Photo Mode", kPhotoModeKey, "F9"}, {"Take Photo", kTakePhotoKey, "F10"}},
                     {{"Photo Mode", 0, B::getKeyDown}, {"Take Photo", 1, B::getKeyDown}});
    // Photo mode itself holds the player, so without this flag F9 could not switch it off again
    // and F10 could not take a picture.
    for (playerInputManager::multiAxes& group : router->multiAxesList)
        if (group.axesName == "Photo Mode") group.canUseInputOnPlayerPaused = true;
    router->bindInputHandler("Photo Mode", "Photo Mode", photo, "inputEnableOrDisablePhotoMode");
    router->bindInputHandler("Photo Mode", "Take Photo", photo, "inputTakePhoto");

    // The photo camera's own keys, a group switched on only while photo mode is on: the arrows
    // lift, lower and roll it, the mouse's second side button (held) is its turbo and Backspace
    // stops the mouse turning it. While photo mode holds the player none of the other groups
    // on these keys (the camera's lean, lock-on, look behind and farther view) is read.
    addLevelKeyGroup(*router, kPhotoCameraGroup,
                     {{"Camera Up", kPhotoCameraUpKey, "Up Arrow"},
                      {"Camera Down", kPhotoCameraDownKey, "Down Arrow"},
                      {"Roll Left", kPhotoRollLeftKey, "Left Arrow"},
                      {"Roll Right", kPhotoRollRightKey, "Right Arrow"},
                      {"Turbo", kPhotoTurboKey, "Mouse 4"},
                      {"Camera Rotation", kPhotoRotationKey, "Backspace"}},
                     {{"Camera Up", 0, B::getKey},
                      {"Camera Down", 1, B::getKey},
                      {"Roll Left", 2, B::getKey},
                      {"Roll Right", 3, B::getKey},
                      {"Turbo", 4, B::getKeyDown},
                      {"Turbo Released", 4, B::getKeyUp},
                      {"Camera Rotation", 5, B::getKeyDown}});
    // The group needs both settings: readable while the player is held, yet off until photo mode
    // starts. The two listeners added after the bindings switch it by name, so they pass the same
    // constant that names it here.
    for (playerInputManager::multiAxes& group : router->multiAxesList)
        if (group.axesName == kPhotoCameraGroup) {
            group.canUseInputOnPlayerPaused = true;
            group.currentlyActive = false;
        }
    router->bindInputHandler(kPhotoCameraGroup, "Camera Up", photo, "inputMoveCameraUp");
    router->bindInputHandler(kPhotoCameraGroup, "Camera Down", photo, "inputMoveCameraDown");
    router->bindInputHandler(kPhotoCameraGroup, "Roll Left", photo, "inputRotateCameraToLeft");
    router->bindInputHandler(kPhotoCameraGroup, "Roll Right", photo, "inputRotategCameraToRight");
    // Key 4 has one action for going down and one for coming up, and both call the same handler.
    // Only the fixed argument tells them apart; without the second, turbo would stay on after the
    // button is let go.
    router->bindInputHandler(kPhotoCameraGroup, "Turbo", photo, "inputSetTurboMode",
                             engine::MessageArgument(true));
    router->bindInputHandler(kPhotoCameraGroup, "Turbo Released", photo, "inputSetTurboMode",
                             engine::MessageArgument(false));
    router->bindInputHandler(kPhotoCameraGroup, "Camera Rotation", photo,
                             "inputToogleCameraRotation");
    photo.eventOnPhotoModeActive.addPersistentListener(
        *router, &playerInputManager::enablePlayerInputMultiAxes, std::string(kPhotoCameraGroup));
    photo.eventOnPhotoModeDeactive.addPersistentListener(
        *router, &playerInputManager::disablePlayerInputMultiAxes, std::string(kPhotoCameraGroup));

    photoParts().photo = &photo;
    photoParts().captures = registry->getCameraCaptureSystem();
    photoParts().hud = player.getComponent<playerHUDManager>();
    // Read now, while the lens still hangs on the rig; during photo mode its parent would be the
    // pivot. If the lens has no parent this stays null, and cameraPlace() can then report neither
    // the glide nor the return.
    photoParts().holder =
        lens->transform().parent() ? &lens->transform().parent()->sceneObject() : nullptr;
}

}  // namespace

void buildPhotoModeStation(std::vector<std::string>& journal) {
    // The parts outlive a level, so old references go first. Clearing them after
    // playPhotoModeStation() would take away what the station reads.
    photoParts() = {};
    provingLookoutGround();
    provingBlock("Beacon Base", kBeacon + Vector3(0, 0.5f, 0), Vector3(1.6f, 1, 1.6f),
                 Color(0.35f, 0.35f, 0.38f, 1));
    // The lamp lights once a photo's aim finds the beacon.
    SceneObject& lamp = provingBlock("Beacon Lamp", kBeacon + Vector3(0, 5.3f, 0),
                                     Vector3(0.6f, 0.6f, 0.6f), Color(1, 0.85f, 0.3f, 1));
    lamp.setActive(false);
    // The base fills heights 0 to 1 and band n fills 1 + n to 2 + n, so the four reach up to 5,
    // where the lamp sits from 5.0 to 5.6. Bands 0 and 2 are red, 1 and 3 white.
    for (int band = 0; band < 4; ++band) {
        SceneObject& b =
            provingBlock("Beacon Band", kBeacon + Vector3(0, 1.5f + band, 0), Vector3(1, 1, 1),
                         band % 2 ? Color(0.95f, 0.95f, 0.95f, 1) : Color(0.85f, 0.15f, 0.12f, 1));
        // Each band answers for itself, so a photo aimed at any of the four lights the lamp. The
        // base has no such component and stays silent.
        b.addComponent<eventObjectFoundOnCaptureSystem>()
            .eventToCallOnCapture.addPersistentListener(lamp, &SceneObject::setActive, true);
    }
    photoParts().lamp = &lamp;
    journal.push_back("proving: the beacon stands at x 62, east of the level's ground");
}

void playPhotoModeStation(LevelPlayer& player) {
    // The camera is wired before the station is added, so the station finds its parts from the
    // start. It only points at the player's journal, which must outlive it.
    addPhotoMode(player.object);
    player.object.addComponent<PhotoModeStation>().journal = &player.journal;
}

}  // namespace content
