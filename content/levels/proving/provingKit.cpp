/*
 * Builds the devices, blocks, bodies, targets and triggers that stations are put together from,
 * and runs each station's script. A driver's update has two paths: played by hand it sets the
 * station out once and then keeps it up each frame; otherwise it waits for its window, prepares
 * the player, lets the station fill its actions and steps through them. The walking and stick
 * helpers only add actions to that queue, in the order called, while lookAndPush and letGoOfStick
 * act at once. An action that returns false is tried again, which is how a script waits for the
 * game.
 */
#include "content/levels/proving/provingKit.h"

#include <cmath>
#include <utility>

#include "content/levels/usableObject.h"
#include "content/player/playerDevices.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/animation/avatar.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/character/controller/playerController.h"
#include "src/character/states/customCharacterControllerBase.h"
#include "src/character/states/setCustomCharacterStateTriggerSystem.h"
#include "src/combat/health/health.h"
#include "src/core/events/eventTriggerSystem.h"
#include "src/core/physics/addForceToObjectSystem.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/moveCameraToDevice.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/items/pickups/pickUpObject.h"

namespace content {

using engine::SceneObject;
using engine::Vector3;

electronicDevice& provingDevice(const char* name, Vector3 centre, Vector3 triggerSize,
                                const char* action) {
    SceneObject& o = usableObject(name, centre, triggerSize, action);
    auto& adapter = o.addComponent<electronicDevice>();
    // Every press is a use: the adapter switches its state on and off, and each switch calls
    // what the station bound.
    adapter.useMoveCameraToDevice = true;
    return adapter;
}

// Changes nothing on a device that has no prompt.
void hidePromptWhileUsed(electronicDevice& device) {
    if (auto* prompt = device.sceneObject().getComponent<deviceStringAction>()) {
        prompt->setUsingDeviceState = true;
        prompt->hideIconOnUseDevice = true;
        prompt->showIconOnStopUseDevice = true;
    }
}

// Takes the mover already on the device if there is one, so a second call changes its view and
// adds no second mover. A null view turns off both the camera's move and the hiding of the
// player's mesh.
moveCameraToDevice& clickScreenWhileUsed(electronicDevice& device, SceneObject* view) {
    hidePromptWhileUsed(device);
    SceneObject& o = device.sceneObject();
    auto* mover = o.getComponent<moveCameraToDevice>();
    if (!mover) mover = &o.addComponent<moveCameraToDevice>();
    mover->cameraPosition = view;
    mover->cameraMovementActive = view != nullptr;
    mover->disablePlayerMeshGameObject = view != nullptr;
    // The adapter found no mover when it started: it is given this one.
    device.cameraMovementManager = mover;
    return *mover;
}

SceneObject& provingBlock(const char* name, Vector3 centre, Vector3 size, engine::Color colour) {
    SceneObject& b = box(name, centre, size);
    giveColourLook(b, colour, name);
    return b;
}

setCustomCharacterStateTriggerSystem& provingBodyChanger(const char* name, Vector3 at) {
    SceneObject& volume = SceneObject::create(name);
    volume.setLayer(kTriggerVolumeLayer);
    // `at` is on the floor: the box is 2 m high, so its centre goes 1 m up and it spans from the
    // floor to 2 m.
    volume.transform().setPosition(at + Vector3(0, 1, 0));
    volume.addComponent<engine::BoxCollider>(Vector3(1, 2, 1.6f)).setIsTrigger(true);
    auto& changer = volume.addComponent<setCustomCharacterStateTriggerSystem>();
    auto& sensor = volume.addComponent<eventTriggerSystem>();
    sensor.triggerEventType = eventTriggerSystem::triggerType::enter;
    sensor.callFunctionEveryTimeTriggered = true;
    sensor.dontUseDelay = true;
    // Only what carries the Player tag sets the changer off; other bodies pass through.
    sensor.useTagToTrigger = true;
    sensor.tagNeededToTrigger = "Player";
    eventTriggerSystem::eventInfo in;
    in.name = "Change";
    in.sendObjectDetected = true;
    in.sendObjectDetectedByEvent = true;
    in.eventToSendObjectDetected.addPersistentListener(
        changer, &setCustomCharacterStateTriggerSystem::checkCustomCharacterToActivate);
    // The list takes a copy, so the listener has to be bound to `in` before this line.
    sensor.eventList = {in};
    return changer;
}

// Unlike the body changer this has no tag filter, so the wind is not kept to the player. Entering
// and leaving have lists of their own, one adding the object to the wind and the other removing
// it.
void provingWindSensor(SceneObject& zone, addForceToObjectSystem& wind) {
    auto& sensor = zone.addComponent<eventTriggerSystem>();
    sensor.triggerEventType = eventTriggerSystem::triggerType::both;
    sensor.justCallOnTrigger = true;
    sensor.callFunctionEveryTimeTriggered = true;
    sensor.dontUseDelay = true;
    eventTriggerSystem::eventInfo entered;
    entered.name = "Into The Wind";
    entered.sendObjectDetected = true;
    entered.sendObjectDetectedByEvent = true;
    // Copied while `entered` has no listener yet. Copied after the next binding, it would carry
    // addNewObject too, and going out would also add the object to the wind.
    eventTriggerSystem::eventInfo left = entered;
    left.name = "Out Of The Wind";
    entered.eventToSendObjectDetected.addPersistentListener(wind,
                                                            &addForceToObjectSystem::addNewObject);
    left.eventToSendObjectDetected.addPersistentListener(wind,
                                                         &addForceToObjectSystem::removeObject);
    sensor.enterEventList = {entered};
    sensor.exitEventList = {left};
}

// The root stands at the body's feet; the look and the capsule are both raised by half their
// height to rest on it, so a look 1.2 m high is centred at 0.6.
SceneObject& provingBoxBody(SceneObject& player, const std::string& name, Vector3 size,
                            engine::Color colour, float radius, float height, float shootOffset) {
    SceneObject& root = SceneObject::create(name + " Body");
    SceneObject& look = SceneObject::create(name + " Body Look", &root.transform());
    look.transform().setLocalPosition(Vector3(0, size.y / 2, 0));
    giveBoxLook(look, size);
    giveColourLook(look, colour, (name + " Body Look").c_str());
    auto& body = root.addComponent<customCharacterControllerBase>();
    body.characterGameObject = &root;
    body.characterMeshesList = {&look};
    // The body takes over the player's own controller and avatar; for a player without an animator
    // both stay unset.
    if (auto* animator = player.getComponent<engine::Animator>()) {
        body.originalAnimatorController = animator->controller();
        body.originalAvatar = animator->avatar();
    }
    body.setCapsuleColliderValues = true;
    body.capsuleColliderRadius = radius;
    body.capsuleColliderHeight = height;
    body.capsuleColliderCenter = Vector3(0, height / 2, 0);
    body.capsuleColliderDirection = 1;
    body.characterRadius = radius;
    body.useRootMotion = false;
    body.noRootWalkMovementSpeed = 2;
    body.noRootRunMovementSpeed = 4;
    body.noRootSprintMovementSpeed = 5;
    body.noRootCrouchMovementSpeed = 1;
    body.noRootCrouchRunMovementSpeed = 2;
    body.noRootWalkStrafeMovementSpeed = 2;
    body.noRootRunStrafeMovementSpeed = 4;
    body.placeToShootOffset = shootOffset;
    // Hides the meshes through the list filled above, so it has to come after the look is put in
    // that list.
    body.enableOrDisableCharacterMeshesList(false);
    // Taken off, the body stays where the player left it, and so it is after a load.
    makeLooseObjectPersistent(root, root.name());
    return root;
}

// The body's name is the key its health is saved under, so two targets need two names.
health& provingTarget(SceneObject& body, float amount) {
    health& life = body.addComponent<health>();
    life.impactDecalIndex = -1;
    life.healthAmount = life.maxHealthAmount = amount;
    makeHealthPersistent(life, body.name());
    return life;
}

// `at` is the centre of the box and not its foot: a crate 1 m high set at y 0.5 rests on a floor
// at 0.
SceneObject& provingCrate(const char* name, Vector3 at, Vector3 size, float mass,
                          engine::Color colour, const std::string& keptAs) {
    SceneObject& crate = SceneObject::create(name);
    crate.transform().setPosition(at);
    crate.addComponent<engine::BoxCollider>(size);
    crate.addComponent<engine::Rigidbody>().setMass(mass);
    giveBoxLook(crate, size);
    giveColourLook(crate, colour, name);
    makeLooseObjectPersistent(crate, keptAs.empty() ? std::string(name) : keptAs);
    return crate;
}

SceneObject& provingPickup(const char* name, Vector3 at, int amount, engine::Color colour) {
    SceneObject& root = SceneObject::create(name);
    root.setLayer(kTriggerVolumeLayer);
    root.transform().setPosition(at);
    // The trigger reaches 0.8 m from the centre while the box shown reaches about 0.23 m to a
    // side, so the player takes it before he touches the look.
    root.addComponent<engine::SphereCollider>(0.8f).setIsTrigger(true);
    giveBoxLook(root, Vector3(0.45f, 0.45f, 0.45f));
    giveColourLook(root, colour, name);
    auto& pickup = root.addComponent<pickUpObject>();
    pickup.staticPickUp = true;
    pickup.amount = amount;
    makePickupPersistent(root);
    return root;
}

SceneObject& provingZone(const char* name, Vector3 centre, Vector3 size) {
    SceneObject& o = SceneObject::create(name);
    o.setLayer(kTriggerVolumeLayer);
    o.transform().setPosition(centre);
    o.addComponent<engine::BoxCollider>(size).setIsTrigger(true);
    return o;
}

// The window takes in `start` and leaves out `end`: with 3365 and 3440 the station plays at 3365
// and is silent at 3440, where another can begin.
ProvingStation::ProvingStation(std::string station, float start, float end)
    : AreaDriver(std::move(station)), start_(start), end_(end) {}

void ProvingStation::update() {
    // Comes before the window test, so a key tapped on the window's last frames is still let go
    // after it closes. While this returns false the station does nothing else.
    if (!letGoOfTaps()) return;
    const float now = levelTime();
    if (playedByHand()) {
        if (!setOut_) {
            setOut_ = true;
            setOut();
        }
        keepUpByHand();
        return;
    }
    if (now < start_ || now >= end_) return;
    // Set before the work below, so the opening steps run once per driver however many frames the
    // window lasts.
    if (!begun_) {
        begun_ = true;
        // Only as the window opens: a level built again from a load mid-window goes on
        // from where the load put the player.
        if (now - start_ < 1) backOnTheStrip();
        // Both paths share this flag, so a station already set out by hand is not set out a second
        // time here.
        if (!setOut_) {
            setOut_ = true;
            setOut();
        }
        // The station fills the queue first; startActions then starts it at the current time.
        begin();
        startActions(now);
    }
    watch();
    stepActions(now);
}

// Lets go of the stick in every case, even when the player needs no moving.
void ProvingStation::backOnTheStrip() {
    // A station that ran out of time may leave the player anywhere, the stick or the look held:
    // the next one starts from the strip with the hands free, and the journal says so.
    letGoOfStick();
    auto* motor = sceneObject().getComponent<playerController>();
    const Vector3 at = sceneObject().transform().position();
    // The strip's bounds. kProvingStrip lies within them, at x 2 and z -2.5, so a player just set
    // back counts as on the strip.
    const bool onStrip = at.x > -7 && at.x < 17 && at.z > -5 && at.z < 0 && std::abs(at.y) < 0.5f;
    // A player who is driving is left where he is; one without a motor counts as on foot.
    if (onStrip || (motor && motor->isPlayerDriving())) return;
    sceneObject().transform().setPosition(kProvingStrip);
    // Without this he would carry the speed of a fall or a run onto the strip.
    if (auto* body = sceneObject().getComponent<engine::Rigidbody>())
        body->setVelocity(Vector3::zero());
    // `at` was copied before the move, so the note gives the place he was found.
    note(format("the player stood at x %.1f, ", at.x) + format("y %.1f, ", at.y) +
         format("z %.1f, off the strip: he is set back on it", at.z));
}

// Gives an empty name both when nothing is selected and when the player has no device user.
std::string ProvingStation::selectedDevice() const {
    auto* devices = sceneObject().getComponent<usingDevicesSystem>();
    SceneObject* o = devices ? devices->getCurrentDeviceToUse() : nullptr;
    return o ? std::string(o->name()) : std::string();
}

// Names must match exactly. An action that returns this result waits until the device is selected,
// so a misspelt name holds the script until the window ends.
bool ProvingStation::use(const std::string& device) {
    if (selectedDevice() != device) return false;
    return tap(engine::KeyCode::E, "press E at the " + device);
}

// Nothing here centres the stick again: after stick(1, 0, "run", 2) the next action starts 2 s
// later with the stick still forward, until another action or letGoOfStick changes it. Only the
// pointer `what` is kept, so the text must live until the action runs; string literals do.
void ProvingStation::stick(float forward, float right, const char* what, float seconds) {
    actions.push_back({0, [this, forward, right, what] {
                           auto* input = sceneObject().getComponent<playerInputManager>();
                           // Without an input the action counts as done, so the script goes on.
                           if (!input) return true;
                           input->manualMovementVerticalInput = forward;
                           input->manualMovementHorizontalInput = right;
                           note(what);
                           return true;
                       }});
    if (seconds > 0) actions.push_back({seconds, [] { return true; }});
}

// Sideways movement is zeroed, so the push goes straight along the view. Without a camera the
// stick is still pushed and only the turn is left out.
void ProvingStation::lookAndPush(Vector3 point, float forward) {
    auto* router = sceneObject().getComponent<playerInputManager>();
    auto* motor = sceneObject().getComponent<playerController>();
    if (!router || !motor) return;
    if (motor->mainCameraTransform) steerLookToward(*router, *motor->mainCameraTransform, point);
    router->manualMovementHorizontalInput = 0;
    router->manualMovementVerticalInput = forward;
}

void ProvingStation::letGoOfStick() {
    if (auto* router = sceneObject().getComponent<playerInputManager>()) {
        router->manualMovementHorizontalInput = 0;
        router->manualMovementVerticalInput = 0;
        releaseLook(*router);
    }
}

void ProvingStation::walk(Vector3 spot, const char* what) {
    actions.push_back({0, [this, spot, what] { return walkTo(spot, what); }});
    // Arrival means within 0.5 m of the spot, so leave that much room when placing a trigger round
    // it.
    actions.push_back({0, [this, spot] { return standsAt(spot, 0.5f); }});
}

// Each spot is copied into its actions, so `way` may be a temporary; the texts it points to must
// last until the walk is played.
void ProvingStation::walkWay(const ProvingWay& way) {
    for (const ProvingLeg& leg : way) walk(leg.spot, leg.what);
}

void ProvingStation::walkBackToStrip(Vector3 strip, const char* what) {
    walkBackToStrip(ProvingWay{{strip, what}});
}

void ProvingStation::walkBackToStrip(const ProvingWay& way) {
    walkWay(way);
    // Queued behind the last leg's wait, so it is noted only once the player has arrived. An empty
    // way gives the note alone.
    actions.push_back({0, [this] {
                           note("back on the strip");
                           return true;
                       }});
}

}  // namespace content
