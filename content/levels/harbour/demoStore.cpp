/*
 * Plays a timed scene around a small storeroom. A component on the player sets out the room, the
 * radio and the rope shelf, hangs a flashlight and a vacuum gun on the player, and works them
 * through simulated key presses. Walking is separate: a list of pilot steps moves the player by
 * the clock, while the driver's actions wait until he stands at the spots both sides share. The
 * presses reach the tools as key events, and the driver then reads the tools' state and writes
 * what changed to the journal. Objects to be removed later are gathered in one list, which is
 * worked through shortly before the window ends.
 */
#include "content/levels/harbour/demoStore.h"

#include <algorithm>
#include <functional>
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/keyCode.h"
#include "engine/io/application.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/special/flashlight.h"
#include "src/combat/special/vacuumGun.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/props/radioSystem.h"
#include "src/devices/songsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sceneElements/elementOnSceneManager.h"

namespace content {

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The storeroom: walls x 18..28, z 8..18, 3 m high under a roof, its door in the south wall
// at x 22..24. The radio stands east of it, the rope shelf north-east.
constexpr float kRoomWest = 18, kRoomEast = 28, kRoomSouth = 8, kRoomNorth = 18, kRoomHeight = 3;
// Where the player has to stand, used by the pilot's walks and by the checks in planActions alike,
// so a change here moves both. The radio spot must also lie inside the radio's use trigger, which
// spans z 8.2 to 9.8: at z 8.3 it is just 0.1 past the near edge.
const Vector3 kRoomSpot(23, 0, 11.5f), kRadioSpot(33, 0, 8.3f), kShelfSpot(35, 0, 21);
// The radio point is the underside of the set, and buildRadio adds half the set's height to it.
// The shelf point is the centre of its box: 0.55 is half of the 1.1 m height, so the shelf stands
// on the ground.
const Vector3 kRadioAt(33, 0.9f, 10), kShelfAt(35, 0.55f, 25);
constexpr KeyCode kLightKey = kStoreFlashlightKey, kVacuumKey = kStoreVacuumKey;
constexpr int kIgnoreRaycast = 2;
constexpr int kRopeCoils = 3;

// Makes a new material on each call, so tinting one object leaves the others as they are. An
// object without a renderer is left alone, which is why giveBoxLook has to run before this on a
// bare object.
void colour(SceneObject& object, engine::Color c, const char* name) {
    if (auto* renderer = object.getComponent<engine::MeshRenderer>()) {
        engine::Material* look = engine::Material::create(engine::Shader::find("Standard"));
        look->setName(name);
        look->setColor(c);
        renderer->setSharedMaterial(look);
    }
}

// The Refs stay empty until setOutArea fills them, and some can be missing afterwards, for
// instance the inventory when the player has no components manager. Code that runs each frame
// therefore tests them first. The planned actions and the radio's listeners capture this driver's
// address, so it must stay in place while they can run.
class StoreDriver : public AreaDriver {
  public:
    StoreDriver() : AreaDriver("store", 0.1f) {}

    // The objects clearAway removes. Parts parented under another entry, such as the lamp and the
    // coils' meshes, are not listed themselves.
    std::vector<engine::Ref<SceneObject>> setOut;
    engine::Ref<flashlight> torch;
    engine::Ref<playerWeaponSystem> battery;
    engine::Ref<radioSystem> radio;
    engine::Ref<vacuumGun> vacuum;
    engine::Ref<SceneObject> vacuumSight;
    engine::Ref<inventoryManager> inventory;
    Vector3 lastPosition;
    size_t caughtSeen = 0;
    int ropeStored = 0, ropeAtStart = 0;
    float sweep = 0;
    bool sweeping = false, songReported = false;
    int retries = 0;
    float retryAt = 0;
    // The shelf's coils and the identities of their elements: a coil the vacuum stores is
    // destroyed at once, so its going is recorded here, as the level's manager records a
    // placed element taken away.
    struct ShelfCoil {
        // Turns empty when the coil is destroyed, which is the sign recordStoredCoils looks for.
        engine::Ref<SceneObject> coil;
        // Copied out as plain numbers, so that they can still be used once the coil is gone.
        int elementID = 0, elementScene = 0;
        bool goneRecorded = false;
    };
    std::vector<ShelfCoil> coils;

    // Compares with the position at the previous update, so the limit is per frame: at 60 frames a
    // second, 0.002 m is about 0.12 m/s. It gives a useful answer only while lastPosition still
    // holds the earlier frame's value.
    bool standsStill() const {
        return (transform().position() - lastPosition).magnitude() < 0.002f;
    }

    // One update sets out the area if needed, passes on keys, notes effects and then steps the
    // actions. In the timed run it works from 85 up to, but not including, 156; the extra second
    // past the end leaves room for the clearing at 154.5. Played by hand, neither limit applies.
    void update() override {
        if (!letGoOfTaps()) return;
        const float now = levelTime();
        // Played by hand the area is set out from the level's start and stays for the player.
        if (!AreaDriver::playedByHand() && (now < kStoreStart || now >= kStoreEnd + 1)) return;
        // Runs once. If the first update inside the window came after 154.5, the area would be set
        // out here and cleared again just below, in the same call.
        if (!started) {
            started = true;
            startActions(now);
            setOutArea();
        }
        // Half a second before the end, at 154.5. Nothing below runs after this, so an action
        // still waiting at that moment is never finished, and coils removed by the clearing are
        // not taken for stored ones by recordStoredCoils.
        if (!AreaDriver::playedByHand() && !cleared && now >= kStoreEnd - 0.5f) clearAway();
        if (cleared) return;
        readKeys();
        watch();
        recordStoredCoils();
        // Read before the actions and saved after them. Saving it earlier would make standsStill
        // compare the position with itself, and a walking player would count as standing.
        const Vector3 here = transform().position();
        stepActions(now);
        lastPosition = here;
    }

    void planActions();

  private:
    bool started = false, cleared = false;

    // An emptied entry stays in the list, so goneRecorded keeps it from being reported again on
    // each later update.
    void recordStoredCoils() {
        for (ShelfCoil& kept : coils)
            if (!kept.coil && !kept.goneRecorded) {
                kept.goneRecorded = true;
                levelElementsManager().setTemporalElementActiveState(kept.elementID,
                                                                     kept.elementScene, false);
            }
    }

    // The tools' key wiring, as the input table would bind it.
    void readKeys() {
        using engine::Input;
        // The flashlight flips its own state, whereas the vacuum gun is told the opposite of its
        // current vacuumActive. A second press therefore turns either one off, which the planned
        // actions rely on.
        if (flashlight* f = torch.get(); f && Input::getKeyDown(kLightKey))
            f->changeFlashLightState();
        if (vacuumGun* v = vacuum.get(); v && Input::getKeyDown(kVacuumKey))
            v->enableOrDisableVacuum(!v->vacuumActive);
    }

    // The player's device user has the radio's switch selected: E works it.
    bool radioSelected() {
        // The name must match the one buildRadio gives the switch. If the two differed, the action
        // that presses E at the radio would wait without end.
        auto* user = sceneObject().getComponent<usingDevicesSystem>();
        SceneObject* selected = user ? user->getCurrentDeviceToUse() : nullptr;
        return selected && selected->name() == "Radio Switch";
    }

    // Gives 0 when there is no inventory, so the counts built on it stay at 0.
    int ropeInInventory() const {
        inventoryManager* i = inventory.get();
        return i ? i->getInventoryObjectAmountByName(kRope) : 0;
    }

    // What the journal reports of the tools' effects.
    void watch() {
        if (vacuumGun* v = vacuum.get()) {
            // caughtSeen is the index of the next entry to report, so it carries on where the last
            // update stopped. An entry whose object is already gone is passed over without a note.
            for (; caughtSeen < v->rigidbodyInfoList.size(); ++caughtSeen)
                if (SceneObject* o = v->rigidbodyInfoList[caughtSeen].objectToMove.get())
                    note("the vacuum gun catches the " + o->name() +
                         format(" %.1f m away",
                                Vector3::distance(o->transform().position(),
                                                  vacuumSight->transform().position())));
            // Counts the gain since the area was set out, so rope the player brought along is left
            // out. With 2 at the start and 3 now, the gain is 1 and that is the number noted. Two
            // coils stored between updates give a single note, with the higher number.
            const int rope = ropeInInventory() - ropeAtStart;
            if (rope > ropeStored) {
                ropeStored = rope;
                note(format("the vacuum gun stores a coil of rope: %.0f in the inventory", rope));
            }
        }
        // Only the first song is reported; switching the radio off and on again adds no second
        // note.
        if (radioSystem* r = radio.get(); r && r->playingSong && !songReported) {
            songReported = true;
            AudioClip* clip = r->currentSongAudioElement.clip.get();
            if (clip)
                note("the radio plays " + radioSystem::displayName(clip->name()) +
                     format(" (%.1f s) from the music folder", clip->length()));
        }
        if (sweeping)
            if (SceneObject* sight = vacuumSight.get()) {
                // The mouse sweeps the aim along the shelf, left to right.
                sweep = std::min(sweep + engine::Time::deltaTime() * 16, 25.0f);
                // The angle grows by 16 degrees a second and stops at 25, which takes about 1.6
                // seconds, and then the aim holds there until sweeping is cleared.
                sight->transform().setLocalRotation(engine::Quaternion::euler(0, sweep, 0));
            }
    }

    // Parents the object to the player, so it moves and turns with him. The position is in the
    // player's own space: positive x is his right, positive z is ahead.
    SceneObject& child(const char* name, Vector3 local) {
        SceneObject& o = SceneObject::create(name, &transform());
        o.transform().setLocalPosition(local);
        o.transform().setLocalRotation(engine::Quaternion::identity());
        setOut.push_back(&o);
        return o;
    }

    // The centre and full size are in world space, unlike child, and the object does not follow
    // the player.
    SceneObject& solid(const char* name, Vector3 centre, Vector3 size, engine::Color c) {
        SceneObject& o = box(name, centre, size);
        colour(o, c, name);
        setOut.push_back(&o);
        return o;
    }

    void buildRoom() {
        // Dark walls and roof: lit only by the sky's faint ambient once inside.
        const engine::Color dark(0.3f, 0.28f, 0.26f, 1);
        // The walls are 0.2 thick and centred on the room's limits. The north wall and the roof
        // are 10.4 wide rather than 10, so they reach past the side walls and leave no gap for
        // light at the corners.
        const float midX = (kRoomWest + kRoomEast) / 2, midZ = (kRoomSouth + kRoomNorth) / 2;
        const float h = kRoomHeight / 2;
        solid("Storeroom North Wall", Vector3(midX, h, kRoomNorth), Vector3(10.4f, 3, 0.2f), dark);
        solid("Storeroom West Wall", Vector3(kRoomWest, h, midZ), Vector3(0.2f, 3, 10), dark);
        solid("Storeroom East Wall", Vector3(kRoomEast, h, midZ), Vector3(0.2f, 3, 10), dark);
        // Spans x 17.9 to 22.1, and its eastern twin 23.9 to 28.1. That leaves a doorway 1.8 m
        // wide around x 23, the line on which the pilot walks in.
        solid("Storeroom South Wall West", Vector3(20, h, kRoomSouth), Vector3(4.2f, 3, 0.2f),
              dark);
        solid("Storeroom South Wall East", Vector3(26, h, kRoomSouth), Vector3(4.2f, 3, 0.2f),
              dark);
        // Fills the height from 2.5 to 3 above the doorway and overlaps the wall on each side by
        // 0.1.
        solid("Storeroom Lintel", Vector3(23, 2.75f, kRoomSouth), Vector3(2, 0.5f, 0.2f), dark);
        solid("Storeroom Roof", Vector3(midX, kRoomHeight + 0.1f, midZ),
              Vector3(10.4f, 0.2f, 10.4f), dark);
        // Crates along the north wall, for the light to fall on.
        solid("Storeroom Crate", Vector3(22, 0.5f, 16.8f), Vector3(1, 1, 1),
              engine::Color(0.45f, 0.33f, 0.2f, 1));
        solid("Storeroom Crate Stack", Vector3(24.5f, 0.75f, 16.6f), Vector3(1.4f, 1.5f, 1.2f),
              engine::Color(0.45f, 0.33f, 0.2f, 1));
    }

    void buildRadio() {
        solid("Radio Table", Vector3(33, 0.4f, 10), Vector3(1.2f, 0.8f, 0.8f),
              engine::Color(0.4f, 0.3f, 0.22f, 1));
        SceneObject& set = solid("Radio", kRadioAt + Vector3(0, 0.15f, 0),
                                 Vector3(0.6f, 0.3f, 0.3f), engine::Color(0.15f, 0.35f, 0.5f, 1));
        // The music comes from the game's own music folder, read by the scene's songs manager.
        SceneObject& managerObject = SceneObject::create(songsManager::mainManagerName);
        auto& manager = managerObject.addComponent<songsManager>();
        manager.absolutePathBuild = engine::Application::streamingAssetsPath() + "/audio/radio";
        setOut.push_back(&managerObject);
        auto& r = set.addComponent<radioSystem>();
        r.playSongsOnActive = true;
        r.playSongsOnStart = true;
        r.radioVolume = 0.8f;
        r.mainSongsManager = &manager;
        radio = &r;
        // Its use trigger before the table: E switches it on and off.
        SceneObject& use = SceneObject::create("Radio Switch");
        use.setTag("device");
        use.setLayer(kTriggerVolumeLayer);
        use.transform().setPosition(Vector3(33, 1, 9));
        // Covers x 32 to 34 and z 8.2 to 9.8. Being a trigger, it does not block the player, who
        // has to stand inside it to use the radio.
        use.addComponent<engine::BoxCollider>(Vector3(2, 2, 1.6f)).setIsTrigger(true);
        auto& prompt = use.addComponent<deviceStringAction>();
        prompt.deviceName = "Radio";
        prompt.deviceAction = "Switch on";
        prompt.secondaryDeviceAction = "Switch off";
        auto& device = use.addComponent<electronicDevice>();
        device.useOnlyForTrigger = true;
        device.useEventOnStartUsingDevice = device.useEventOnStopUsingDevice = true;
        // The listener looks the radio up through the Ref each time, so a radio that is gone is
        // skipped, though the note is still written.
        device.eventOnStartUsingDevice.addListener([this] {
            // The first time it is on it takes the manager's songs, then plays on its own.
            if (radioSystem* rs = radio.get()) rs->setRadioActiveState(true);
            note("the radio is switched on");
        });
        device.eventOnStopUsingDevice.addListener([this] {
            if (radioSystem* rs = radio.get()) rs->setRadioActiveState(false);
            note("the radio is off");
        });
        setOut.push_back(&use);
    }

    void buildShelf() {
        solid("Rope Shelf", kShelfAt, Vector3(3, 1.1f, 0.6f), engine::Color(0.42f, 0.3f, 0.2f, 1));
        for (int i = 0; i < kRopeCoils; ++i) {
            // The coils lie at x 34.2, 35.0 and 35.8, on a shelf that spans 33.5 to 36.5. Its top
            // is at 1.1, and a coil 0.3 high centred at 1.3 has its underside at 1.15, so it drops
            // 0.05 and settles.
            SceneObject* coil =
                placeItemPickup(levelItemCatalog(), kRope, 34.2f + 0.8f * i, 1.3f, kShelfAt.z, 1);
            if (!coil) continue;
            coil->setName("Rope Coil " + std::to_string(i + 1));
            if (auto* pickup = coil->getComponent<pickUpObject>()) pickup->staticPickUp = false;
            // A loose coil on the shelf: it rests there and can be pulled off it.
            coil->addComponent<engine::BoxCollider>(Vector3(0.3f, 0.3f, 0.3f));
            coil->addComponent<engine::Rigidbody>().setMass(0.5f);
            // The look sits on a child object, and colour must follow giveBoxLook because it needs
            // the renderer to be there.
            SceneObject& mesh = SceneObject::create("Rope Coil Mesh", &coil->transform());
            giveBoxLook(mesh, Vector3(0.3f, 0.3f, 0.3f));
            colour(mesh, engine::Color(0.75f, 0.65f, 0.4f, 1), "Rope Coil");
            // Where it lies is kept; stored before the save, it is not on the shelf again.
            elementOnScene& element =
                makeLooseObjectPersistent(*coil, "rope coil " + std::to_string(i + 1), {}, "store");
            // A coil taken in an earlier run is removed at once and joins neither list, so it is
            // not recorded as gone a second time. The text that identifies a coil is built from
            // its number, so it comes out the same each time the shelf is built.
            if (!element.elementActiveState) {
                removeFromLevel(*coil);
                continue;
            }
            coils.push_back({coil, element.elementID, element.elementScene});
            setOut.push_back(coil);
        }
    }

    void setOutArea() {
        note("the store is set out");
        buildRoom();
        buildRadio();
        buildShelf();
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        // Must come before ropeInInventory is called, which reads this member and would otherwise
        // give 0.
        inventory = registry ? registry->getInventoryManager() : nullptr;
        ropeAtStart = ropeInInventory();

        // The flashlight in the right hand, on a battery of 30, aimed along the view.
        SceneObject& sight = child("Store Sight", Vector3(0, 1.5f, 0.5f));
        SceneObject& cell = child("Flashlight Battery", Vector3::zero());
        auto& power = cell.addComponent<playerWeaponSystem>();
        // The flashlight draws its charge from this component's clip, and a later action reads
        // clipSize back as what is left of the 30.
        power.weaponSettings.clipSize = power.weaponSettings.ammoPerClip = 30;
        power.carryingWeaponInThirdPerson = power.aimingInThirdPerson = true;
        battery = &power;
        SceneObject& body = child("Flashlight", Vector3(0.3f, 1.3f, 0.35f));
        giveBoxLook(body, Vector3(0.06f, 0.06f, 0.25f));
        SceneObject& lamp = SceneObject::create("Flashlight Lamp", &body.transform());
        lamp.transform().setLocalPosition(Vector3(0, 0, 0.15f));
        auto& light = lamp.addComponent<engine::Light>();
        light.type = engine::LightType::Spot;
        light.range = 16;
        light.spotAngle = 40;
        light.innerSpotAngle = 25;
        light.intensity = 3;
        light.color = engine::Color(1, 0.95f, 0.82f, 1);
        // Starts dark, so that the first F7 press is the one that lights it.
        lamp.setActive(false);
        auto& t = body.addComponent<flashlight>();
        // The flashlight gets the lamp object rather than the Light on it, so code that wants the
        // Light has to fetch it from mainLight.
        t.weaponManager = &power;
        t.mainLight = &lamp;
        t.mainCameraTransform = &sight.transform();
        t.useEnergyRate = 0.5f;
        t.amountEnergyUsed = 1;
        t.lightRotationSpeed = 8;
        torch = &t;

        // The vacuum gun in the left hand, its aim low along the shelf.
        SceneObject& gunObject = child("Vacuum Gun", Vector3(-0.3f, 1.2f, 0.35f));
        giveBoxLook(gunObject, Vector3(0.12f, 0.12f, 0.4f));
        SceneObject& gunSight = child("Vacuum Sight", Vector3(0, 1.3f, 0.5f));
        gunSight.transform().setLocalRotation(engine::Quaternion::euler(0, -25, 0));
        vacuumSight = &gunSight;
        auto& v = gunObject.addComponent<vacuumGun>();
        v.mainCameraTransform = &gunSight.transform();
        v.mainPlayerController = registry ? registry->getPlayerController() : nullptr;
        v.mainInventoryManager = inventory;
        // A mask with one bit per layer: 1 << 2 is 4, and inverting it selects every layer except
        // number 2.
        v.layerToDetect.value = ~(1 << kIgnoreRaycast);
        // With the player at z 21 facing the shelf, the sight is at z 21.5 and the coils at z 25,
        // about 3.5 m off. That is within the 8 m reach but beyond the 2.6 m storing distance, so
        // a coil has to be drawn in before it is stored; the 2 m hold distance lies inside that
        // limit.
        v.maxDistanceGrab = 8;
        v.storeObjectsOnInventory = true;
        v.minDistanceToStoreObjects = 2.6f;
        v.holdDistance = 2;
        vacuum = &v;
    }

    void clearAway() {
        cleared = true;
        // The tools are switched off while they still exist; after the loop below there may be
        // nothing left to call.
        if (vacuumGun* v = vacuum.get()) v->disableVacuum();
        if (radioSystem* r = radio.get()) r->setRadioActiveState(false);
        // Gone for good: a level rebuilt from a later save does not set the coils out again.
        for (auto& o : setOut)
            if (SceneObject* s = o.get()) removeFromLevel(*s);
        // Refs to coils already stored are empty by now, so the loop has passed over them.
        setOut.clear();
        note("the store is taken away");
    }
};

// The actions run in list order, and one that returns false is tried again on a later update.
// Several wait for the player to stand at a spot, while the pilot leaves by the clock: he walks
// out of the storeroom at 99, for example. If a spot is left before its action is done, the list
// stays there and the later actions do not run, so the delays here and the times in storeAreaSteps
// have to be changed together.
void StoreDriver::planActions() {
    actions = {
        {0.2f,
         [this] {
             if (!standsAt(kRoomSpot) || !standsStill()) return false;
             note("stands in the dark storeroom, facing its north wall");
             return true;
         }},
        {0.3f, [this] { return tapFor(kLightKey, "press F7: the flashlight on", 1); }},
        {1.5f,
         [this] {
             flashlight* f = torch.get();
             engine::Light* light =
                 f && f->mainLight ? f->mainLight->getComponent<engine::Light>() : nullptr;
             // Without a light there is nothing to measure, so the action ends rather than holding
             // up the list.
             if (!light) return true;
             const Vector3 ahead =
                 transform().position() + transform().forward() * 5.2f + Vector3(0, 1.3f, 0);
             note(format("the flashlight's cone lights the wall ahead (%.2f of its light)",
                         light->attenuationAt(ahead)));
             // Samples the south-west corner near the roof, at (18.2, 2.5, 8.2), which is behind a
             // player facing north and so outside the 40 degree cone.
             note(format("the room's corners stay dark (%.2f of its light)",
                         light->attenuationAt(Vector3(kRoomWest + 0.2f, 2.5f, kRoomSouth + 0.2f))));
             return true;
         }},
        {2.5f,
         [this] {
             if (battery)
                 note(format("the flashlight's battery is down to %.0f of 30",
                             battery->weaponSettings.clipSize));
             return tapFor(kLightKey, "press F7: the flashlight off", 1);
         }},
        {0.2f,
         [this] {
             if (!standsAt(kRadioSpot) || !standsStill() || !radioSelected()) return false;
             return tapFor(KeyCode::E, "press E at the Radio", 1);
         }},
        {0.5f,
         [this] {
             // A press that the device user did not pass on is given again, as a player would.
             radioSystem* r = radio.get();
             // Goes on once the radio is active, is gone, or has had three more presses. The first
             // repeat comes at once because retryAt starts at 0; the next ones are half a second
             // apart, for instance at 100.0, 100.5 and 101.0. The pause matters because E also
             // switches the radio off, so a press too soon could undo the one before.
             if (!r || r->radioActive || retries >= 3) return true;
             if (levelTime() >= retryAt) {
                 ++retries;
                 retryAt = levelTime() + 0.5f;
                 tapFor(KeyCode::E, "press E again at the Radio", 1);
             }
             return false;
         }},
        {3.0f,
         [this] {
             radioSystem* r = radio.get();
             if (!r || !r->playingSong || !r->source) {
                 note("the radio plays nothing");
                 return true;
             }
             note(format("the radio's song is %.0f s in", r->source->time()));
             return true;
         }},
        {0.5f, [this] { return tapFor(KeyCode::E, "press E: the radio off", 1); }},
        {0.2f,
         [this] {
             if (!standsAt(kShelfSpot) || !standsStill()) return false;
             note("stands before the rope shelf");
             return true;
         }},
        {0.3f,
         [this] {
             // The aim starts to move in the same action that turns the gun on, and the next
             // action ends both.
             sweeping = true;
             return tapFor(kVacuumKey, "press F10: the vacuum gun on", 1);
         }},
        {4.0f,
         [this] {
             sweeping = false;
             return tapFor(kVacuumKey, "press F10: the vacuum gun off", 1);
         }},
        {0.2f,
         [this] {
             note(format("the shelf is empty: %.0f coils of rope stored", ropeStored));
             return true;
         }},
        {0.5f,
         [this] {
             // The same point as the pilot's last walk in storeAreaSteps, written out in both
             // places, so they must be changed together. The wider allowance of 1 m accepts a
             // rough stop.
             if (!standsAt(Vector3(14, 0, -2.5f), 1.0f)) return false;
             note("back on the strip");
             return true;
         }},
    };
}

}  // namespace

void buildStoreArea(std::vector<std::string>& journal) {
    journal.push_back("Store built: set out as its window opens");
}

void addStoreDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto& driver = player.addComponent<StoreDriver>();
    // Keeps the address of the caller's journal, which must therefore outlive the driver.
    driver.journal = &journal;
    // Has to happen before the driver's first update inside the window, because startActions runs
    // there.
    driver.planActions();
}

std::vector<DemoPilot::Step> storeAreaSteps() {
    // The walks come in four groups, starting at 85, 99, 113 and 127. The small offsets within a
    // group set the order and do not allow for walking time.
    const float t = kStoreStart;
    // Waypoints that lead round the obstacles: the east and west runs stay at z 6 or below, south
    // of the wall at z 8, and the way north passes the radio table at x 35 or more, clear of its
    // edge at 33.6. Each spot to face something is approached from the south, so the player
    // arrives heading north towards it.
    const Vector3 north(14, 0, 3), door(23, 0, 6), east(33, 0, 6), pastRadio(35.5f, 0, 8),
        shelfWay(35, 0, 19), southEast(35, 0, 3);
    return {
        DemoPilot::walkToStep(t, "run north off the strip", north, true, 0.8f),
        DemoPilot::walkToStep(t + 0.05f, "run east to the storeroom door", door, true, 0.6f),
        DemoPilot::walkToStep(t + 0.1f, "walk into the dark storeroom", kRoomSpot),
        DemoPilot::walkToStep(t + 14, "walk out of the storeroom", door, false, 0.6f),
        DemoPilot::walkToStep(t + 14.1f, "run east to the radio", east, true, 0.6f),
        DemoPilot::walkToStep(t + 14.2f, "face the radio", kRadioSpot),
        DemoPilot::walkToStep(t + 28, "walk east past the radio table", pastRadio, false, 0.6f),
        DemoPilot::walkToStep(t + 28.05f, "run north to the rope shelf", shelfWay, true, 0.6f),
        DemoPilot::walkToStep(t + 28.1f, "face the shelf", kShelfSpot),
        DemoPilot::walkToStep(t + 42, "run south past the radio", southEast, true, 0.8f),
        DemoPilot::walkToStep(t + 42.1f, "run west along the store's south side", north, true,
                              0.8f),
        DemoPilot::walkToStep(t + 42.2f, "run back onto the strip", Vector3(14, 0, -2.5f), true,
                              0.5f),
        DemoPilot::Step{kStoreEnd - 0.3f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
