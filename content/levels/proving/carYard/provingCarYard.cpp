/*
 * Builds a drivable yard car, a companion character and a pond, and scripts a pilot that tries the
 * car's features in turn. The build functions put the scene together and leave handles to its
 * objects in one shared record, which the station later reads to see what happened. The station is
 * a component on the player: it queues timed steps that walk, press keys, wait for a result and
 * write the observed state to the journal. The building call has to come before the playing call,
 * because the playing call looks Wren up in that record.
 */
#include "content/levels/proving/carYard/provingCarYard.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/characters/aiCharacterTemplate.h"
#include "content/items/demoItemCatalog.h"
#include "content/levels/proving/provingEastGround.h"
#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWindowStand.h"
#include "content/player/playerFaction.h"
#include "content/rigs/roofGunRig.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/scenes/vehicleKeys.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/vehicleShell.h"
#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/friendListManager.h"
#include "src/combat/health/health.h"
#include "src/combat/projectiles/audioClipBip.h"
#include "src/core/physics/simpleWaterSurfaceSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/useInventoryObject.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/controllers/carController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// The car faces north; its driver's door is on its west side.
const Vector3 kCarAt(224, 0.8f, 10);
// 1.6 m west of the car's centre and at ground height, so x 222.4, z 10. It is derived from
// kCarAt, which must stay defined above it: constants in one file are initialised from top to
// bottom.
const Vector3 kDoor(kCarAt.x - 1.6f, 0, kCarAt.z);
const Vector3 kCanAt(214, 0.5f, 14);
// 16 m east and 16 m north of the car, about 22.6 m away. That is inside the horn's 30 m and far
// outside the 3 m that Wren sees.
const Vector3 kWrenAt(240, 0, 26);
// Where the pilot waits out the countdown, well clear of the car.
constexpr float kClearDistance = 12;
// The tank: a few seconds of driving left in it, and a can's worth of room.
constexpr float kTankStart = 4, kTankSize = 40, kFuelPerSecond = 2;

// Handles shared by the builders and the station. buildWren fills in wren and buildYardCar the
// rest; the station takes each with get() and tests it for null before use, so a part that is gone
// shows in the notes as a fallback value.
struct CarYardParts {
    engine::Ref<SceneObject> car, wren;
    engine::Ref<carController> drive;
    engine::Ref<vehicleHUDManager> hub;
    engine::Ref<IKDrivingSystem> rider;
    engine::Ref<vehicleWeaponSystem> weapons;
    engine::Ref<engine::AudioSource> horn;
    engine::Ref<audioClipBip> beeper;
};
// The one record, created on the first call and kept for the program's life. It therefore outlives
// a level, which is why buildCarYardStation clears it before building.
CarYardParts& yardParts() {
    static CarYardParts parts;
    return parts;
}

// A short tone of `hertz`, fading as it plays: the horn's note and the countdown's beep.
engine::AudioClip* tone(const char* name, float hertz, float seconds, float decay) {
    const int rate = 22050;
    // The length is cut to whole samples: the horn's 0.6 s gives 13230 of them.
    std::vector<float> data(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < data.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        // A sine with a peak of 0.4 under an exponential fade. The horn's decay of 1.5 over 0.6 s
        // leaves e^-0.9, about 41 % of its loudness, at the end; the beep's 20 over 0.08 s leaves
        // e^-1.6, about 20 %.
        data[i] = 0.4f * std::sin(6.2831853f * hertz * t) * std::exp(-decay * t);
    }
    return engine::AudioClip::create(name, data, 1, rate);
}

// Added to the player's object, so sceneObject() here is the player. Steps are queued once in
// begin() and read the world only when they run; a step's function returns true when the queue may
// go on, which lets a wait simply return its condition.
class CarYardStation : public ProvingStation {
  public:
    CarYardStation() : ProvingStation("car yard", kCarYardStart, kCarYardEnd) {}

  private:
    // False when the rider system is gone as well as when the player is on foot. The wait for
    // getting in then lasts until its deadline, while the wait for being put off ends at once.
    bool aboard() const {
        IKDrivingSystem* rider = yardParts().rider.get();
        return rider && rider->isPassengerAboard(&sceneObject());
    }
    Vector3 carAt() const {
        SceneObject* car = yardParts().car.get();
        return car ? car->transform().position() : Vector3();
    }
    // Tells two cases apart: 0 means an inventory without a can, -1 means the player has no
    // inventory at all. Waits must test for more than 0, not for non-zero.
    int cans() {
        auto* inventory = sceneObject().getComponent<inventoryManager>();
        // The inventory answers -1 for an item it holds none of.
        return inventory ? std::max(0, inventory->getInventoryObjectAmountByName(kFuelCan)) : -1;
    }
    // The tank, the engine and the cans the driver carries.
    std::string fuel() {
        const CarYardParts& p = yardParts();
        const vehicleHUDManager* hub = p.hub.get();
        const carController* drive = p.drive.get();
        // Reads like "fuel 4.0 of 40, engine on, fuel cans 1". A missing hub shows as -1 in both
        // fuel figures, and a missing controller reads as "engine off".
        return format("fuel %.1f", hub ? hub->fuelAmount : -1) +
               format(" of %.0f", hub ? hub->maxFuelAmount : -1) +
               (drive && drive->isTurnedOn ? ", engine on" : ", engine off") + ", fuel cans " +
               std::to_string(cans());
    }
    // Measured flat, on x and z only, so lifting the car doesn't change it. With both at their
    // starting places it is 22.6, which wren() prints as "23 m"; -1 means there is no Wren.
    float wrenDistance() const {
        SceneObject* wren = yardParts().wren.get();
        if (!wren) return -1;
        const Vector3 d = wren->transform().position() - carAt();
        return std::sqrt(d.x * d.x + d.z * d.z);
    }
    // Joins three separate sources: her own partner search, the player's friend list and the car's
    // seats. They can change at different moments, so a note may show her following before she
    // sits. Once she is seated the distance is left out. At the start it reads like "Wren waits,
    // 23 m from the car".
    std::string wren() const {
        SceneObject* w = yardParts().wren.get();
        auto* core = w ? w->getComponent<findObjectivesSystem>() : nullptr;
        auto* friends = sceneObject().getComponent<friendListManager>();
        const bool companion = friends && w && friends->checkIfContains(&w->transform());
        IKDrivingSystem* rider = yardParts().rider.get();
        const bool riding = rider && w && rider->isPassengerAboard(w);
        return std::string("Wren ") +
               (core && core->partnerFound ? "follows the driver" : "waits") +
               (companion ? " as his companion" : "") +
               (riding ? ", in the passenger seat"
                       : format(", %.0f m from the car", wrenDistance()));
    }
    std::string weapon() const {
        vehicleWeaponSystem* w = yardParts().weapons.get();
        return w ? "the roof weapon is the " + w->getCurrentWeaponName() : "no roof weapon";
    }
    // The key and the text are captured by value because the step runs after press() has returned;
    // a captured reference to the text could by then point to a destroyed string.
    void press(engine::KeyCode key, const std::string& what) {
        actions.push_back({0.3f, [this, key, what] { return tap(key, what); }});
    }

    // Only queues the route. The deadlines in the waits (80, 90, 100, 105, 120, 130, 140) are
    // counted from start_, not from the previous step, so they must keep rising, and a longer
    // early step eats into the later ones. When a deadline passes, the queue goes on and the next
    // note records whatever state was reached.
    void begin() override {
        walkWay(EastWay::there());
        walk(kYardInfield, "walk east into the circuit's infield");
        walk(kYardEntry, "walk east across the circuit to the car yard");
        walk(Vector3(kCanAt.x, 0, kCanAt.z), "walk over the fuel can");
        // The pickup is confirmed by the inventory's count, not by the pilot's position, since the
        // refill later needs a can in the inventory.
        actions.push_back({0, [this] { return cans() > 0 || levelTime() > start_ + 80; }});
        actions.push_back({0.2f, [this] {
                               note("picked up the can: " + fuel());
                               note(wren());
                               return true;
                           }});
        walk(kDoor, "walk to the car's door");
        // Finds the car by its scene name, so this text must match the one set in buildYardCar.
        actions.push_back({0, [this] { return use("Yard Car"); }});
        actions.push_back({0, [this] { return aboard() || levelTime() > start_ + 90; }});
        actions.push_back({1, [this] {
                               note("in the car: " + fuel());
                               return true;
                           }});

        // Fuel: it burns while the car moves, runs dry and stops the engine; the can refills it.
        stick(1, 0, "the stick forward", 0);
        // The stick stays forward until the engine stops. A missing controller doesn't count as
        // stopped here, unlike in fuel(); it leaves the wait to its deadline.
        actions.push_back({0, [this] {
                               const carController* d = yardParts().drive.get();
                               return (d && !d->isTurnedOn) || levelTime() > start_ + 100;
                           }});
        stick(0, 0, "the stick let go", 1.5f);
        // The first of two z readings. The second follows a push of the stick on the empty tank,
        // and comparing them shows whether the car still moved.
        actions.push_back({0, [this] {
                               note(format("ran dry at z %.0f: ", carAt().z) + fuel());
                               return true;
                           }});
        stick(1, 0, "the stick forward on an empty tank", 1);
        stick(0, 0, "the stick let go", 0);
        actions.push_back({0, [this] {
                               note(format("still at z %.0f: ", carAt().z) + fuel());
                               return true;
                           }});
        press(kCarYardRefillKey, "press Keypad 9, refill the tank from the inventory");
        // Fuel above zero is enough to go on; the note after it gives the actual level and the
        // cans left.
        actions.push_back({0, [this] {
                               const vehicleHUDManager* hub = yardParts().hub.get();
                               return (hub && hub->fuelAmount > 0) || levelTime() > start_ + 105;
                           }});
        actions.push_back({0.3f, [this] {
                               note("refilled: " + fuel());

                               return true;
                           }});
        press(kVehicleEngineKey, "press Left Alt, the engine");
        actions.push_back({0.5f, [this] {
                               note("engine: " + fuel());
                               return true;
                           }});

        // The horn: its note, and Wren called to the car.
        actions.push_back({0.2f, [this] {
                               note("before the horn: " + wren());
                               return true;
                           }});
        press(kCarYardHornKey, "press Keypad 8, the horn");
        // Read 0.1 s after the key because the horn's clip lasts only 0.6 s; a later look would
        // find it silent even when it had sounded.
        actions.push_back({0.1f, [this] {
                               engine::AudioSource* horn = yardParts().horn.get();
                               note(std::string("the horn ") +
                                    (horn && horn->isPlaying() ? "sounds" : "is silent"));
                               return true;
                           }});
        actions.push_back({1, [this] {
                               note("after the horn: " + wren());
                               return true;
                           }});
        // The same seat test that wren() uses, so when this wait ends by its condition the next
        // note says she is in the passenger seat.
        actions.push_back({0, [this] {
                               SceneObject* w = yardParts().wren.get();
                               IKDrivingSystem* rider = yardParts().rider.get();
                               return (rider && w && rider->isPassengerAboard(w)) ||
                                      levelTime() > start_ + 120;
                           }});
        actions.push_back({0, [this] {
                               note("Wren got in: " + wren());
                               return true;
                           }});

        // The lift: held, it pushes the car up; let go, the car comes down.
        actions.push_back({0.3f, [this] {
                               note(format("on the ground at %.2f m", carAt().y));
                               return hold(kCarYardLiftKey, "hold Tab, the lift");
                           }});
        actions.push_back({1.5f, [this] {
                               // The position is copied once, so the framing and the noted height
                               // belong to the same instant while the car is moving.
                               const Vector3 car = carAt();
                               frameKeyMoment(Vector3(car.x - 14, 3, car.z - 6), car);
                               note(format("lifted to %.2f m", car.y));
                               return letGo(kCarYardLiftKey, "let go of Tab");
                           }});
        // The long wait gives the car time to fall and settle before its height is compared with
        // the first reading.
        actions.push_back({4, [this] {
                               note(format("back down at %.2f m", carAt().y));
                               return true;
                           }});

        // The roof weapons, turned over both ways.
        actions.push_back({0.2f, [this] {
                               note(weapon());
                               return true;
                           }});
        press(kCarYardNextWeaponKey, "press ], the next weapon");
        actions.push_back({0.3f, [this] {
                               note(weapon());
                               return true;
                           }});
        press(kCarYardNextWeaponKey, "press ] again");
        // There are two weapons, so this second step forward shows what the system does past the
        // last slot; the press of [ then tries the other direction.
        actions.push_back({0.3f, [this] {
                               note(weapon());
                               return true;
                           }});
        press(kCarYardPreviousWeaponKey, "press [, the previous weapon");
        actions.push_back({0.3f, [this] {
                               note(weapon());
                               return true;
                           }});

        // The self-destruction: the driver is put off, the beeper counts down, the car is lost.
        press(kCarYardSelfDestructKey, "press Help, the self-destruction");
        actions.push_back({0, [this] { return !aboard() || levelTime() > start_ + 130; }});
        // Taken soon after the driver is put off and well within the 3 s countdown, so the note
        // can catch the beeper running while the car still stands.
        actions.push_back(
            {0.2f, [this] {
                 audioClipBip* bip = yardParts().beeper.get();
                 const vehicleHUDManager* hub = yardParts().hub.get();
                 note(std::string("put off the car, ") +
                      (bip && bip->bipActivated ? "the countdown beeps" : "silence") +
                      (hub && hub->destroyed ? ", the car is destroyed" : ", the car stands"));
                 note("put off: " + wren());
                 return true;
             }});
        // The target is worked out when the step runs, since the place where the player is put
        // down isn't known while the queue is being filled. It lies 12 m west of him: from x 222
        // he would head for x 210.
        actions.push_back({0, [this] {
                               const Vector3 at = sceneObject().transform().position();
                               return walkTo(Vector3(at.x - kClearDistance, 0, at.z),
                                             "walk clear of the car");
                           }});
        actions.push_back({0, [this] {
                               const vehicleHUDManager* hub = yardParts().hub.get();
                               return (hub && hub->destroyed) || levelTime() > start_ + 140;
                           }});
        // The distance is flat, as in wrenDistance(), and shows how far off the player was when
        // the car was lost.
        actions.push_back(
            {0.5f, [this] {
                 const vehicleHUDManager* hub = yardParts().hub.get();
                 const Vector3 d = sceneObject().transform().position() - carAt();
                 note(format("the car is destroyed, health %.0f", hub ? hub->healthAmount : -1) +
                      format(", the player %.0f m from it", std::sqrt(d.x * d.x + d.z * d.z)));
                 return true;
             }});
        // The way out in reverse: the yard's entry, then the infield, then the strip.
        walk(kYardEntry, "walk back to the circuit");
        walk(kYardInfield, "walk west across the circuit's infield");
        walkBackToStrip(EastWay::home());
    }
};

// The yard car: the demo's car, its tank nearly empty and filled through a fuel cap from its
// driver's fuel cans, its horn, its lift, its two roof weapons and its self-destruction.
void buildYardCar() {
    CarParts car = buildCar(kCarAt, Quaternion::identity(), nullptr);
    SceneObject& root = *car.root;
    // The pilot's use step looks the car up by this name.
    root.setName("Yard Car");
    // A save keeps where the player left it.
    makeParkedVehiclePersistent(root, *car.rider, "car");
    vehicleHUDManager& hub = *car.hub;
    carController& drive = *car.car;
    inputActionManager& router = *car.router;
    using press = inputManager::buttonType;
    CarYardParts& parts = yardParts();

    // Fuel, burnt while the car moves; the cap on its right rear side takes a can at a time
    // from the driver's inventory, each can filling the tank by its litres.
    hub.vehicleUseFuel = true;
    // A level of 4 burnt at 2 a second gives about two seconds of driving, enough for the pilot to
    // run dry soon after setting off.
    hub.fuelAmount = kTankStart;
    hub.maxFuelAmount = kTankSize;
    hub.fuelUseRate = kFuelPerSecond;
    // A child of the car, so it travels with it. Its box is a trigger, which lets it be reached
    // without acting as a solid part of the body.
    SceneObject& cap = SceneObject::create("Yard Car Fuel Cap", &root.transform());
    cap.setLayer(kTriggerVolumeLayer);
    cap.transform().setLocalPosition(Vector3(1.1f, 0.3f, -1.4f));
    cap.addComponent<engine::BoxCollider>(Vector3(0.6f, 0.8f, 0.8f)).setIsTrigger(true);
    auto& tank = cap.addComponent<useInventoryObject>();
    // Lets the cap take another can after the first; otherwise one refill would use it up.
    tank.canBeReUsed = true;
    useInventoryObject::inventoryObjectNeededInfo can;
    // The same kFuelCan names the need, the item asked for, the pickup placed in the yard and the
    // item cans() counts. Changing it in one place alone would leave the player with a can that
    // the cap doesn't accept.
    can.Name = kFuelCan;
    can.useObjectNeededName = true;
    can.objectNeededName = kFuelCan;
    can.amountNeeded = kFuelCanLitres;
    tank.inventoryObjectNeededList = {can};
    // Hub and cap are tied both ways: the hub is given the cap and its manager, and the cap's
    // unlock event calls back into the hub to fill the tank. Both links are needed for a refill
    // that starts from the key.
    tank.unlockFunctionCall.addPersistentListener(hub, &vehicleHUDManager::refillFuelTank);
    hub.gasTankGameObject = &cap;
    hub.gasTankManager = &tank;
    // The first list holds the keys, the second the actions; the number in an action is the index
    // of its key in the first list. The group and action names are repeated as plain text in
    // bindInputHandler, so they must match there exactly.
    addVehicleKeyGroup(router, "Car Yard Fuel", {{"Refill", kCarYardRefillKey, "Keypad 9"}},
                       {{"Refill", 0, press::getKeyDown}});
    router.bindInputHandler("Car Yard Fuel", "Refill", hub, "inputRefillFuelTankByInventoryObject");

    // The horn: a low note from the car's front, that calls the driver's companions within 30 m.
    SceneObject& hornAt = SceneObject::create("Yard Car Horn", &root.transform());
    hornAt.transform().setLocalPosition(Vector3(0, 0.2f, 2));
    auto& horn = hornAt.addComponent<engine::AudioSource>();
    horn.playOnAwake = false;
    drive.otherCarParts.hornClip = tone("Yard Car Horn", 330, 0.6f, 1.5f);
    drive.otherCarParts.hornAudio = &horn;
    hub.useHornToCallFriends = true;
    // With the car on its starting line at x 224 and Wren still at her place 16 m east of it, she
    // is within 30 m while the car's z is between about 0.6 and 51.4. Driving much farther before
    // the horn would put her out of its range.
    hub.radiusToCallFriends = 30;
    addVehicleKeyGroup(router, "Car Yard Horn", {{"Horn", kCarYardHornKey, "Keypad 8"}},
                       {{"Horn", 0, press::getKeyDown}});
    router.bindInputHandler("Car Yard Horn", "Horn", hub, "inputHorn");

    // The lift: held, a push of 1.4 times the car's weight along its up.
    drive.vehicleControllerSettings.canImpulseHoldingJump = true;
    drive.vehicleControllerSettings.impulseForce = 14;
    addVehicleKeyGroup(router, "Car Yard Lift", {{"Lift", kCarYardLiftKey, "Tab"}},
                       {{"Lift", 0, press::getKeyDown}, {"Lift Released", 0, press::getKeyUp}});
    // One handler serves both edges of the key, and the fixed argument tells them apart: true on
    // pressing, false on release. Without the second binding the hub would not hear from this key
    // that the lift is to stop.
    router.bindInputHandler("Car Yard Lift", "Lift", hub, "inputHoldOrReleaseJump", true);
    router.bindInputHandler("Car Yard Lift", "Lift Released", hub, "inputHoldOrReleaseJump", false);

    // Two roof weapons: the roof gun on the first slot, a slower cannon of heavier shots on the
    // second.
    vehicleWeaponSystem& weapons = mountRoofGun(car, "Yard ");
    // A copy by value, so the cannon starts with the roof gun's whole setup and the changes below
    // leave the gun's own entry alone. Settings not overridden here follow whatever mountRoofGun
    // gives the gun.
    vehicleWeaponSystem::vehicleWeapons cannon = weapons.weapons.front();
    weapons.weapons.front().numberKey = 1;
    cannon.Name = "Roof Cannon";
    cannon.numberKey = 2;
    // A full clip of 4 with 12 more in reserve, which makes three further clips.
    cannon.ammoPerClip = cannon.clipSize = 4;
    cannon.remainAmmo = cannon.auxRemainAmmo = 12;
    cannon.fireRate = 1;
    cannon.projectileDamage = 60;
    weapons.weapons.push_back(cannon);
    // Must cover the highest numberKey given above, which is the cannon's 2.
    weapons.weaponsSlotsAmount = 2;
    // Two keys in one group: index 0 is [ and index 1 is ]. Both actions go to the same handler,
    // with false for back and true for forward.
    addVehicleKeyGroup(
        router, "Car Yard Weapons",
        {{"Previous Weapon", kCarYardPreviousWeaponKey, "["},
         {"Next Weapon", kCarYardNextWeaponKey, "]"}},
        {{"Previous Weapon", 0, press::getKeyDown}, {"Next Weapon", 1, press::getKeyDown}});
    router.bindInputHandler("Car Yard Weapons", "Previous Weapon", weapons,
                            "inputNextOrPreviousWeapon", false);
    router.bindInputHandler("Car Yard Weapons", "Next Weapon", weapons, "inputNextOrPreviousWeapon",
                            true);

    // The self-destruction: the driver gets off, a beeper under the bonnet counts down three
    // seconds, then the car is destroyed.
    hub.canUseSelfDestruct = true;
    hub.selfDestructDelay = 3;
    hub.getOffPassengersOnSelfDestruct = true;
    SceneObject& beeperAt = SceneObject::create("Yard Car Beeper", &root.transform());
    beeperAt.transform().setLocalPosition(Vector3(0, 0.3f, 1.5f));
    auto& beep = beeperAt.addComponent<engine::AudioSource>();
    beep.playOnAwake = false;
    auto& bip = beeperAt.addComponent<audioClipBip>();
    // Keeps the beeper quiet until the countdown; the pilot's note reads bipActivated to tell
    // whether it has begun.
    bip.playBipAtStart = false;
    bip.playRate = 0.5f;
    bip.increasePlayRateSpeed = 0.1f;
    bip.soundClip = tone("Yard Car Beep", 1200, 0.08f, 20);
    bip.mainAudioSource = &beep;
    addVehicleKeyGroup(router, "Car Yard Self Destruct",
                       {{"Self Destruct", kCarYardSelfDestructKey, "Help"}},
                       {{"Self Destruct", 0, press::getKeyDown}});
    router.bindInputHandler("Car Yard Self Destruct", "Self Destruct", hub, "inputSelfDestruct");

    // The camera's object is listed beside the car's root so that both follow the same window,
    // which is the station's own.
    standInWindow("Car Yard Stand", {&root, &car.camera->sceneObject()}, kCarYardStart,
                  kCarYardEnd);
    parts.car = &root;
    parts.drive = &drive;
    parts.hub = &hub;
    parts.rider = car.rider;
    parts.weapons = &weapons;
    parts.horn = &horn;
    parts.beeper = &bip;
}

// Wren, a companion of the player's side who waits in the yard: she sees no further than 3 m,
// so she comes only when the horn calls her.
void buildWren() {
    aiCharacterParts wren = buildAICharacter("Wren", kPlayerFaction, 0, kWrenAt, 270);
    SceneObject& body = *wren.body;
    // The short sight keeps her from taking the player for a partner on her own as he drives past,
    // and canHearNoises, turned off below, keeps other sounds from drawing her. Raising either
    // would spoil the notes taken before and after the horn.
    wren.core->fovRadius = 3;
    wren.core->followPartnerOnTrigger = true;
    wren.core->factionToFollowAsPartner = kPlayerFaction;
    wren.core->canHearNoises = false;
    wren.nav->minDistanceToFriend = 3;
    wren.life->settings.allyName = "Wren";
    // A save keeps her health, her place and whether she follows the player.
    makeCharacterPersistent(*wren.life);
    yardParts().wren = &body;
    // She and her agent stand in the yard only in the station's window.
    std::vector<engine::Ref<SceneObject>> stand{&body};
    // Her agent is a separate object found by name; if there is none, she is put in the window
    // alone.
    if (SceneObject* agent = SceneObject::find("Wren Agent")) stand.push_back(agent);
    standInWindow("Car Yard Wren Stand", std::move(stand), kCarYardStart, kCarYardEnd);
}

}  // namespace

// Can be called more than once: the name checked first is that of the first block made below, so a
// second call adds nothing. Renaming that block without the check would lay the ground twice.
void provingCarYardGround() {
    if (SceneObject::find("Car Yard Ground")) return;
    // East of the circuit's ground, a hair below it where the two meet, three metres deep round
    // the pond's pit in its north-east part.
    const Color earth(0.45f, 0.43f, 0.38f, 1);
    // The blocks are given by centre and full size, so the top lies at -1.505 + 1.5 = -0.005, five
    // millimetres below zero, and the bottom at -3.005.
    const float y = -1.505f, h = 3;
    const float x0 = kYardPondCentre.x - kYardPondHalf, x1 = kYardPondCentre.x + kYardPondHalf;
    const float z0 = kYardPondCentre.z - kYardPondHalf, z1 = kYardPondCentre.z + kYardPondHalf;
    // Four blocks tile x 200 to 260 and z -40 to 60 round the square pit, without overlapping:
    // this one takes the full width south of the pond, the west one runs on to z 60, and the north
    // one starts at x0. The pit must stay inside those bounds, or a block's size would turn
    // negative.
    provingBlock("Car Yard Ground", Vector3(230, y, (z0 - 40) / 2), Vector3(60, h, z0 + 40), earth);
    provingBlock("Car Yard Ground West Of The Pond", Vector3((200 + x0) / 2, y, (z0 + 60) / 2),
                 Vector3(x0 - 200, h, 60 - z0), earth);
    provingBlock("Car Yard Ground East Of The Pond", Vector3((x1 + 260) / 2, y, (z0 + z1) / 2),
                 Vector3(260 - x1, h, z1 - z0), earth);
    provingBlock("Car Yard Ground North Of The Pond", Vector3((x0 + 260) / 2, y, (z1 + 60) / 2),
                 Vector3(260 - x0, h, 60 - z1), earth);
    // One metre thick with its centre half a metre down, so its top is exactly at kYardPondFloorY.
    provingBlock("Car Yard Pond Floor",
                 Vector3(kYardPondCentre.x, kYardPondFloorY - 0.5f, kYardPondCentre.z),
                 Vector3(2 * kYardPondHalf, 1, 2 * kYardPondHalf), Color(0.35f, 0.33f, 0.3f, 1));
    // The water, from the floor to its surface, its transform on the surface.
    SceneObject& water = SceneObject::create("Car Yard Pond Water");
    water.setLayer(kTriggerVolumeLayer);
    water.transform().setPosition(Vector3(kYardPondCentre.x, kYardPondSurfaceY, kYardPondCentre.z));
    water.addComponent<simpleWaterSurfaceSystem>();
    // The box hangs from the transform: shifted down by half its depth, it reaches from the
    // surface to the floor. A depth of 2 would put its centre 1 below the surface.
    const float depth = kYardPondSurfaceY - kYardPondFloorY;
    water
        .addComponent<engine::BoxCollider>(Vector3(2 * kYardPondHalf, depth, 2 * kYardPondHalf),
                                           Vector3(0, -depth / 2, 0))
        .setIsTrigger(true);
}

// The record is cleared first because the builders below fill it; clearing it later would leave
// the station with empty handles. Just one can is placed, so the pilot has a single refill.
void buildCarYardStation(std::vector<std::string>& journal) {
    yardParts() = {};
    provingEastGround();
    provingCarYardGround();
    buildYardCar();
    buildWren();
    placeItemPickup(levelItemCatalog(), kFuelCan, kCanAt.x, kCanAt.y, kCanAt.z, 1);
    journal.push_back(
        "proving: the car yard east of the circuit, its car on a nearly empty tank, a fuel can "
        "and Wren");
}

// Needs buildCarYardStation to have run, since Wren comes from the shared record. Without her or
// the player's friend list the station still plays, but she is not added to his companions.
void playCarYardStation(LevelPlayer& player) {
    player.object.addComponent<CarYardStation>().journal = &player.journal;
    // Wren joins the player's companions as she takes him for her partner.
    auto* friends = player.object.getComponent<friendListManager>();
    SceneObject* wren = yardParts().wren.get();
    auto* core = wren ? wren->getComponent<findObjectivesSystem>() : nullptr;
    if (!friends || !core) return;
    core->useEventOnPartnerFound = true;
    // The listener holds Refs and tests them when the event fires, because the player or Wren may
    // be gone by then; raw pointers could dangle.
    core->eventOnPartnerFound.addListener(
        [f = engine::Ref<friendListManager>(friends), w = engine::Ref<SceneObject>(wren)] {
            if (f && w) f->addFriend(w.get());
        });
}

}  // namespace content
