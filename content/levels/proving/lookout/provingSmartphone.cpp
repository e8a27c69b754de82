/*
 * Sets up a statue and a photo spot, gives the player a phone that works as a weapon, and walks
 * the player through three photos of the place. The build function makes the world objects and
 * leaves references to them in one shared record. The play function then completes that record
 * with the phone and the captures system, so it has to run second. The station queues its walk,
 * aim and photo steps up front, while its watch compares the shared objects with their last seen
 * state and journals what changed.
 */
#include "content/levels/proving/lookout/provingSmartphone.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingLookoutGround.h"
#include "content/levels/proving/provingWeaponHands.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/layerMask.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSystem.h"
#include "engine/render/renderTexture.h"
#include "engine/render/shader.h"
#include "src/camera/captures/cameraCaptureSystem.h"
#include "src/camera/captures/cameraPerspectiveSystem.h"
#include "src/camera/captures/smartphoneDevice.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/events/eventObjectFoundOnCaptureSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// Places on the ground have y 0, and heights are added where they are used: the statue's centre is
// kStatue plus 1.2, half its height of 2.4.
const Vector3 kLane(15, 0, -2.5f);
const Vector3 kStrip(14, 0, -2.5f);
const Vector3 kStatue(75, 0, 4);
// The photo spot's mark, and a place off it with the statue in view.
const Vector3 kMark(75, 0, -1);
// The spot's trigger covers x 74..76 and z -2..0, so this place lies 2.5 west of its edge.
const Vector3 kOffMark(71.5f, 0, -2.5f);
// A point the statue is out of view from the mark.
const Vector3 kAway(80, 1.5f, -3);
// The weapon's table and the takeUp step share this name, so the hands ask for the same weapon
// that was added.
constexpr const char* kPhone = "Smartphone";
// The phone fires no rounds: its magazine never runs dry.
const fireWeaponTable kPhoneWeapon{kPhone, 6, 1, 0, true, 0, 0.5f, false, 0.5f, 0};

// References shared by the build, the play and the station. The phone stays null until the play
// function has added it, and for good if the player lacks a part it needs, so readers check before
// use.
struct PhoneParts {
    engine::Ref<smartphoneDevice> phone;
    engine::Ref<cameraPerspectiveSystem> spot;
    engine::Ref<cameraCaptureSystem> captures;
    engine::Ref<SceneObject> plaque, lamp;
};
// The record is a static made on the first call and outlives a level, which is why the build
// starts by emptying it.
PhoneParts& phoneParts() {
    static PhoneParts parts;
    return parts;
}

class SmartphoneStation : public WeaponHandsStation {
  public:
    SmartphoneStation() : WeaponHandsStation("smartphone", kSmartphoneStart, kSmartphoneEnd) {}

  private:
    // What the previous watch saw. All start false, matching a phone that is off and a flash,
    // plaque and lamp that are hidden, so nothing is noted before a change.
    bool wasOn = false, plaqueWas = false, lampWas = false, flashWas = false;

    // A null reference counts as hidden, and so does an active object under an inactive parent,
    // such as the flash when the weapon holding it is inactive.
    static bool shown(const engine::Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }
    // Without a captures system the count reads 0, and without a spot the answer is "unsolved".
    static std::string state() {
        const PhoneParts& p = phoneParts();
        const int photos =
            p.captures ? static_cast<int>(p.captures->capturesOldestFirst().size()) : 0;
        return "photos in the captures folder: " + std::to_string(photos) + ", the spot " +
               (p.spot && p.spot->captureTakenCorrectly ? "solved" : "unsolved");
    }
    void watch() override {
        // The base class watches first, so its part runs even when there is no phone and the rest
        // is skipped.
        WeaponHandsStation::watch();
        smartphoneDevice* phone = phoneParts().phone.get();
        if (!phone) return;
        // The phone is noted both going on and going off; the flash, plaque and lamp below are
        // noted just when they appear.
        if (phone->isActivated != wasOn)
            note(phone->isActivated ? "the phone is on, its screen shows"
                                    : "the phone is off, its screen hidden");
        wasOn = phone->isActivated;
        const bool flash = shown(phone->cameraFlash);
        if (flash && !flashWas) note("the flash fires");
        flashWas = flash;
        if (shown(phoneParts().plaque) && !plaqueWas)
            note("the statue's plaque lights: it was photographed");
        plaqueWas = shown(phoneParts().plaque);
        if (shown(phoneParts().lamp) && !lampWas) note("the photo spot's lamp lights");
        lampWas = shown(phoneParts().lamp);
    }
    // Actions: turn the view onto `point`, then aim the phone there.
    void aimAt(Vector3 point) {
        // The point is captured by value because the step runs after aimAt has returned.
        actions.push_back({0.2f, [this, point] {
                               lookAt(point);
                               return true;
                           }});
        // The view must have reached the point before the button goes down, so this check is a
        // step of its own.
        actions.push_back({0.3f, [this] { return onTarget(); }});
        // The same tap starts and stops aiming, so begin() taps once more before it calls aimAt
        // again; otherwise this tap would lower the phone.
        actions.push_back({0.2f, [this] { return mouseTap(1, "right mouse button, aim"); }});
        actions.push_back({0.3f, [this] {
                               playerWeaponsManager* w = weapons();
                               return w && w->isAimingWeapons() && onTarget();
                           }});
    }
    static std::string knowsSpot() {
        smartphoneDevice* phone = phoneParts().phone.get();
        return phone && phone->perspectiveSystemLocated ? "knows the spot" : "knows no spot";
    }
    // The steps keep the bare pointer, so the text must outlive the queue, as a string literal
    // does.
    void photo(const char* what) {
        actions.push_back({0.4f, [this, what] { return holdFire(what); }});
        actions.push_back(
            {0.1f, [this] { return releaseFire("let go of the left mouse button"); }});
        // The state is read inside the step, after the press and release, and not when the steps
        // are queued.
        actions.push_back({0.4f, [this] {
                               note(state());
                               return true;
                           }});
    }
    // Queues the whole run without waiting. The photos change one condition at a time: off the
    // mark, then on it facing away, then on it facing the statue.
    void begin() override {
        walk(kLane, "walk east along the strip");
        walk(kOffMark, "walk to a place off the photo spot's mark");
        takeUp(kPhone, kStatue + Vector3(0, 1.2f, 0));
        photo("press the left mouse button off the mark: a photo");
        actions.push_back({0.3f, [this] {
                               stopLooking();
                               return mouseTap(1, "right mouse button, stop aiming");
                           }});
        walk(kMark, "walk onto the photo spot's mark");
        // The text is put together when the step runs, so it tells what the phone knows after the
        // walk onto the mark.
        actions.push_back({0.2f, [this] {
                               note(std::string("on the mark the phone ") + knowsSpot());
                               return true;
                           }});
        // Seen from the mark, this point lies about 112 degrees round from the statue, far beyond
        // the spot's limit of 15.
        aimAt(kAway);
        photo("press the left mouse button on the mark, the statue out of view: a photo");
        actions.push_back({0.3f, [this] {
                               stopLooking();
                               return mouseTap(1, "right mouse button, stop aiming");
                           }});
        aimAt(kStatue + Vector3(0, 1.2f, 0));
        photo("press the left mouse button on the mark: a photo");
        actions.push_back({0.2f, [this] {
                               note(std::string("after the photo the phone ") + knowsSpot());
                               return true;
                           }});
        putAway();
        walk(kLane, "walk back west");
        walkBackToStrip(kStrip);
    }
};

// The phone as a weapon of the player's: drawn it turns on and shows its screen, put away it
// turns off; its fire button takes the picture. Its camera looks out of the phone's front, where
// the phone is aimed.
void addSmartphone(SceneObject& player) {
    // Each link may be missing. Without the main camera no weapon is added, and the early return
    // leaves the shared phone reference null.
    auto* registry = player.getComponent<playerComponentsManager>();
    playerCamera* rig = registry ? registry->getPlayerCamera() : nullptr;
    engine::Camera* eye = rig ? rig->getMainCamera() : nullptr;
    IKWeaponSystem* weapon = eye ? addStationWeapon(player, kPhoneWeapon) : nullptr;
    if (!weapon || !weapon->weaponSystemManager) return;
    playerWeaponSystem& held = *weapon->weaponSystemManager;
    weaponInfo& w = held.weaponSettings;
    // Takes the shooting out of the weapon and switches on its draw, put-away and button events,
    // which are bound to the phone further down.
    w.projectilePosition.clear();
    w.useRayCastShoot = false;
    w.weaponWithAbility = true;
    w.useDownButton = true;
    w.useStartDrawAction = true;
    w.useStopDrawAction = true;

    auto& phone = held.sceneObject().addComponent<smartphoneDevice>();
    phone.weaponManager = &held;
    phone.canMakePhotos = true;
    phone.canUseFlash = true;
    phone.checkObjectFoundOnCapture = true;
    // A mask has one bit for each layer, so this one holds layer 0 alone.
    phone.layerToCheckObjectFound = engine::LayerMask(1 << 0);
    phone.rayDistanceToCheckObjectFound = 30;

    SceneObject& lens = SceneObject::create("Smartphone Camera", &held.transform());
    // The lens and the screen sit at the same height on opposite sides of the weapon, at z 0.05
    // and -0.05.
    lens.transform().setLocalPosition(Vector3(0, 0.16f, 0.05f));
    auto& lensCamera = lens.addComponent<engine::Camera>();
    lensCamera.fieldOfView = 50;
    // 256 by 144 has the same 16:9 shape as the screen quad of 0.32 by 0.18, so the picture is not
    // stretched.
    auto& view = *engine::RenderTexture::create(256, 144, 24);
    view.setName("Smartphone Screen View");
    // With a target texture the camera draws into it and not onto the player's display.
    lensCamera.targetTexture = &view;
    phone.smartphoneCamera = &lens;
    phone.smartphoneMainCamera = &lensCamera;

    // The screen: a quad on the phone's back, toward the player, showing the camera's picture.
    SceneObject& screen = SceneObject::create("Smartphone Screen", &held.transform());
    screen.transform().setLocalPosition(Vector3(0, 0.16f, -0.05f));
    screen.transform().setLocalScale(Vector3(0.32f, 0.18f, 1));
    // An unlit material shows the picture at its own brightness, whatever light falls on the
    // phone.
    engine::Material* picture = engine::Material::create(engine::Shader::find("Unlit/Texture"));
    picture->setName("Smartphone Screen");
    picture->setMainTexture(&view);
    screen.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::RenderSystem::instance().primitive(engine::PrimitiveType::Quad));
    screen.addComponent<engine::MeshRenderer>().setSharedMaterial(picture);
    phone.smartphoneScreenCenter = &screen;

    // The flash: a small bright light on the phone's back, with no body of its own.
    SceneObject& flash = SceneObject::create("Smartphone Flash", &held.transform());
    flash.transform().setLocalPosition(Vector3(0, 0.1f, 0.15f));
    giveBoxLook(flash, Vector3(0.05f, 0.05f, 0.02f));
    giveColourLook(flash, Color(1, 1, 0.9f, 1), "Smartphone Flash");
    phone.cameraFlash = &flash;

    w.startDrawAction.addPersistentListener(phone, &smartphoneDevice::turnOn);
    w.stopDrawAction.addPersistentListener(phone, &smartphoneDevice::turnOff);
    w.downButtonAction.addPersistentListener(phone, &smartphoneDevice::takePhoto);
    // Comes after the camera, screen and flash are assigned, so that the phone has its parts when
    // it is put in the off state.
    phone.setSmartphoneState(false);
    flash.setActive(false);

    phoneParts().phone = &phone;
    // The registry can't be null here: the weapon checked above exists only if the camera was
    // found through it.
    phoneParts().captures = registry->getCameraCaptureSystem();
}

}  // namespace

void buildSmartphoneStation(std::vector<std::string>& journal) {
    phoneParts() = {};
    provingLookoutGround();
    // The statue: its capture events light its plaque once.
    SceneObject& statue = provingBlock("Lookout Statue", kStatue + Vector3(0, 1.2f, 0),
                                       Vector3(0.8f, 2.4f, 0.8f), Color(0.55f, 0.6f, 0.7f, 1));
    // The statue's near face is at z 3.6 and the plaque fills z 3.525..3.575, so it stands just
    // clear of it on the mark's side.
    SceneObject& plaque = provingBlock("Lookout Statue Plaque", kStatue + Vector3(0, 0.5f, -0.45f),
                                       Vector3(0.5f, 0.3f, 0.05f), Color(1, 0.8f, 0.2f, 1));
    plaque.setActive(false);
    auto& found = statue.addComponent<eventObjectFoundOnCaptureSystem>();
    // The listener carries a fixed true, so further photos leave the plaque lit.
    found.eventToCallOnCapture.addPersistentListener(plaque, &SceneObject::setActive, true);

    // The photo spot: a trigger round its mark; from the mark, looking at the statue with the
    // statue in the phone's frame, a picture solves it and lights its lamp.
    SceneObject& mark = provingBlock("Photo Spot Mark", kMark + Vector3(0, 0.01f, 0),
                                     Vector3(0.9f, 0.02f, 0.9f), Color(0.9f, 0.9f, 0.2f, 1));
    SceneObject& lamp = provingBlock("Photo Spot Lamp", kStatue + Vector3(1, 2.2f, 0),
                                     Vector3(0.25f, 0.25f, 0.25f), Color(0.3f, 1, 0.4f, 1));
    lamp.setActive(false);
    SceneObject& zone = SceneObject::create("Photo Spot");
    zone.setLayer(kTriggerVolumeLayer);
    // Raised by 1, the box of height 2 reaches from the ground to y 2, round a player standing on
    // the mark.
    zone.transform().setPosition(kMark + Vector3(0, 1, 0));
    zone.addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
    auto& spot = zone.addComponent<cameraPerspectiveSystem>();
    spot.positionToStay = &mark.transform();
    spot.positionToLook = &statue.transform();
    spot.objectToLookList = {&statue};
    spot.maxDistance = 1;
    spot.maxAngle = 15;
    spot.activateObjectOnCapture = true;
    spot.objectToActiveList = {&lamp};
    phoneParts().spot = &spot;
    phoneParts().plaque = &plaque;
    phoneParts().lamp = &lamp;
    journal.push_back("proving: the statue and its photo spot stand at x 75");
}

void playSmartphoneStation(LevelPlayer& player) {
    // The spot counts the player's own layer.
    if (cameraPerspectiveSystem* spot = phoneParts().spot.get())
        spot->layerForUsers = engine::LayerMask(1 << player.object.layer());
    addSmartphone(player.object);
    // The station is added whether or not the phone was, and it writes through a pointer, so the
    // player's journal must outlive it.
    player.object.addComponent<SmartphoneStation>().journal = &player.journal;
}

}  // namespace content
