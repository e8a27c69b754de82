/*
 * Builds a hall, a back room and a storehouse with a terminal and two sliding doors, and plays the
 * player's use of them. buildDevicesArea leaves references to the camera mover and the doors in
 * areaDevices(); DevicesAreaDriver polls them each update to report what happened.
 * devicesAreaSteps supplies the walks, while the driver presses E once the player stands at a
 * device and has it selected. The walks and the driver share the same stand points, so moving a
 * device means moving its point too. The player needs a usingDevicesSystem before the driver is
 * added.
 */
#include "content/levels/compound/demoDevices.h"

#include <cmath>
#include <string>

#include "content/items/demoItemCatalog.h"
#include "content/levels/areaDriver.h"
#include "content/levels/usableObject.h"
#include "content/player/playerDevices.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/QRNInventoryConditionSystem.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/doors/doorSystem.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/moveCameraToDevice.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

constexpr float kWallHeight = 2.6f;

// Where the pilot stands to use each device, on the ground plane.
const Vector3 kTerminalStand(16, 0, -23.6f);
// 1.2 m east of the door's centre at x 13, on the hall side.
const Vector3 kStoreDoorStand(14.2f, 0, -25);
// 1.1 m north of the door's centre at z -28, on the hall side.
const Vector3 kHallDoorStand(18.5f, 0, -26.9f);

// The building's devices, found again by the player's driver.
struct AreaDevices {
    engine::Ref<moveCameraToDevice> terminalMover;
    engine::Ref<doorSystem> hallDoor;
    engine::Ref<doorSystem> storeDoor;
};
// One set for the whole program, filled by buildDevicesArea. Until then the references are empty,
// and the driver tests each before use.
AreaDevices& areaDevices() {
    static AreaDevices devices;
    return devices;
}

// Centred at half the wall height, 1.3 m, so the wall stands on the ground at y 0. The position is
// the wall's middle and the sizes are full lengths.
void wall(const char* name, float x, float z, float sizeX, float sizeZ) {
    box(name, Vector3(x, kWallHeight * 0.5f, z), Vector3(sizeX, kWallHeight, sizeZ));
}

// A usable object: a trigger volume tagged as a device, with its prompt.
SceneObject& usable(const char* name, Vector3 centre, Vector3 triggerSize, const char* action) {
    return usableObject(name, centre, triggerSize, action);
}

// A door that slides its 2 m leaf by `slide` (local metres) in a doorway centred at `centre`;
// the leaf runs along x when `alongX`, else along z. Opened by an explicit request only.
doorSystem& slidingDoor(SceneObject& device, bool alongX, Vector3 slide) {
    // The leaf hangs under the device, whose centre has to be at height 1: the local height 1.3 -
    // 1 = 0.3 then puts the leaf's centre at 1.3 and its foot on the ground.
    SceneObject& leaf =
        SceneObject::create(std::string(device.name()) + " Leaf", &device.transform());
    leaf.transform().setLocalPosition(Vector3(0, kWallHeight * 0.5f - 1, 0));
    leaf.addComponent<engine::BoxCollider>(alongX ? Vector3(2, kWallHeight, 0.2f)
                                                  : Vector3(0.2f, kWallHeight, 2));
    // Its look a little thicker than the wall it slides into, so the open leaf still shows.
    giveBoxLook(leaf, alongX ? Vector3(2, kWallHeight, 0.26f) : Vector3(0.26f, kWallHeight, 2));
    // Marks where the leaf ends up. It is a child of the device and not of the leaf, so it stays
    // put while the leaf slides.
    SceneObject& open =
        SceneObject::create(std::string(device.name()) + " Open", &device.transform());
    open.transform().setLocalPosition(leaf.transform().localPosition() + slide);
    auto& door = device.addComponent<doorSystem>();
    door.doorTypeInfo = doorSystem::doorType::button;
    door.openSpeed = 4;
    door.tagListToOpen = {"Player"};
    doorSystem::singleDoorInfo part;
    part.doorMesh = &leaf;
    part.openedPosition = &open;
    door.doorsInfo = {part};
    return door;
}

// Presses the use key where the area's devices wait, and reports what the devices do.
class DevicesAreaDriver : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<usingDevicesSystem> devices;
    engine::Ref<playerController> motor;
    engine::Ref<engine::Text> keyLabel, actionLabel, nameLabel;

    // Lets go of the last key press first, then reports, then decides on new presses. Each event
    // is noted once, guarded by its own flag.
    void update() override {
        const float now = levelTime();
        if (now < kDevicesStart) return;
        engine::InputSystem* input = engine::InputSystem::current();
        // keyDown stays set if there is no input system, so the release is tried again later and
        // no new press starts meanwhile.
        if (keyDown && input) {
            AreaDriver::hands().releaseKey(engine::KeyCode::E);
            keyDown = false;
        }
        reportPrompt();
        reportDevices(now);

        // A point is used once, and keyDown stops a second press in the same update.
        for (UsePoint& point : usePoints) {
            if (point.done || keyDown) continue;
            const Vector3 at = transform().position();
            const float dx = at.x - point.stand.x, dz = at.z - point.stand.z;
            // Both tests are needed: the device can be selected before the pilot reaches his
            // stand, and at the stand another device or none may be selected. Height is ignored;
            // 0.5 m off in x and z gives 0.71 and is near enough.
            if (std::sqrt(dx * dx + dz * dz) > 0.8f || selected() != point.device) continue;
            point.done = true;
            press("press E at the " + point.device);
            // Also set in hand play, where press() does nothing, so the reports on the camera
            // below still come.
            if (point.device == "Terminal") terminalUsed = true;
        }
        moveCameraToDevice* mover = areaDevices().terminalMover.get();
        // Waits until the camera has stopped at the screen, so the second E does not come during
        // the flight.
        if (terminalUsed && !terminalLeft && mover && mover->deviceEnabled &&
            !mover->isCameraMoving()) {
            // Negative means not arrived yet. Arrival at 300.0 leads to the leaving press in the
            // first update after 300.5.
            if (cameraArrivedAt < 0) {
                cameraArrivedAt = now;
                note("the camera looks at the terminal's screen");
            } else if (now > cameraArrivedAt + 0.5f && !keyDown) {
                terminalLeft = true;
                press("press E to leave the terminal");
            }
        }
        // The press above only starts the way back. Control counts as returned when the mover is
        // off, the camera is still and the player can move again.
        if (terminalLeft && !controlBack && mover && !mover->deviceEnabled &&
            !mover->isCameraMoving() && motor && motor->canMove) {
            controlBack = true;
            note("the camera is back and the player has control");
        }
        // The building lies south of z -22 and the last walk ends at z -3.2, so passing -4.5 after
        // both doors and the terminal are finished means the round is over.
        if (!backOnStrip && storeOpened && hallOpened && controlBack &&
            transform().position().z > -4.5f) {
            backOnStrip = true;
            note("back on the strip");
        }
    }

  private:
    struct UsePoint {
        Vector3 stand;
        // Compared with the scene object's name, so it must match the name given in
        // buildDevicesArea exactly.
        std::string device;
        bool done = false;
    };
    std::vector<UsePoint> usePoints = {{kTerminalStand, "Terminal"},
                                       {kStoreDoorStand, "Storehouse Door"},
                                       {kHallDoorStand, "Hall Door"}};
    bool keyDown = false;
    bool terminalUsed = false, terminalLeft = false, controlBack = false;
    float cameraArrivedAt = -1;
    bool hallOpened = false, storeOpened = false, storeRefused = false, backOnStrip = false;
    std::string lastPrompt;

    // Gives an empty string when there is no device system or nothing is selected, which matches
    // none of the use points.
    std::string selected() {
        usingDevicesSystem* d = devices.get();
        SceneObject* o = d ? d->getCurrentDeviceToUse() : nullptr;
        return o ? o->name() : std::string();
    }
    void note(const std::string& what) { journal->push_back(timeStamp() + "devices: " + what); }
    // In hand play or without an input system it returns before the note, so the journal lists
    // only keys that were really pressed.
    void press(const std::string& what) {
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || AreaDriver::playedByHand()) return;
        note(what);
        AreaDriver::hands().pressKey(engine::KeyCode::E);
        keyDown = true;
    }
    // Writes a prompt only when it changes. Leaving a device resets lastPrompt to empty without a
    // line, so coming back to the same device reports its prompt again.
    void reportPrompt() {
        std::string prompt;
        if (!selected().empty() && keyLabel && actionLabel && nameLabel)
            prompt = keyLabel->text + " " + actionLabel->text + " " + nameLabel->text;
        if (prompt == lastPrompt) return;
        lastPrompt = prompt;
        if (!prompt.empty()) note("prompt \"" + prompt + "\"");
    }
    void reportDevices(float) {
        doorSystem* hall = areaDevices().hallDoor.get();
        // The flag stays set, so closing the door later does not take the report back.
        if (hall && !hallOpened && hall->isDoorOpened()) {
            hallOpened = true;
            note("the Hall Door is open");
        }
        doorSystem* store = areaDevices().storeDoor.get();
        // The lock is tested as well as the position, because the line written claims both.
        if (store && !storeOpened && !store->locked && store->isDoorOpened()) {
            storeOpened = true;
            note("the Storehouse Door is unlocked and open");
        }
    }
};

}  // namespace

void buildDevicesArea(std::vector<std::string>& journal) {
    // The hall (x 13..20, z -28..-22), the back room south of it and the storehouse west of it.
    // The entrance is the gap at the north-east corner (x 18..20).
    wall("Building North Wall", 13.5f, -22, 9, 0.2f);
    // Runs from z -34 to -22 and so closes the east side of both the hall and the back room.
    wall("Building East Wall", 20, -28, 0.2f, 12);
    // Covers x 9 to 17.5 and the next piece 19.5 to 20. The gap between them is 2 m, the length of
    // the hall door's leaf.
    wall("Hall South Wall", 13.25f, -28, 8.5f, 0.2f);
    wall("Hall South Wall East", 19.75f, -28, 0.5f, 0.2f);
    // Covers z -24 to -22 and the next piece -28 to -26, leaving the 2 m gap for the storehouse
    // door.
    wall("Hall West Wall North", 13, -23, 0.2f, 2);
    wall("Hall West Wall South", 13, -27, 0.2f, 2);
    wall("Storehouse West Wall", 9, -25, 0.2f, 6);
    wall("Back Room South Wall", 16.5f, -34, 7, 0.2f);
    wall("Back Room West Wall", 13, -31, 0.2f, 6);

    // The terminal against the hall's north wall: using it flies the camera to its screen.
    box("Terminal Console", Vector3(16, 0.6f, -22.35f), Vector3(1, 1.2f, 0.4f));
    // The trigger reaches from z -24.3 to -22.3 and x 15 to 17, so the pilot's stand at (16,
    // -23.6) lies inside it.
    SceneObject& terminal = usable("Terminal", Vector3(16, 1, -23.3f), Vector3(2, 2, 2), "Log in");
    auto& terminalUse = terminal.addComponent<electronicDevice>();
    terminalUse.useMoveCameraToDevice = true;
    SceneObject& screenView = SceneObject::create("Terminal Screen View", &terminal.transform());
    // Set in world space although the view is a child of the terminal: 1.05 m south of the
    // console's centre, tilted by 20 degrees.
    screenView.transform().setPosition(Vector3(16, 1.5f, -23.4f));
    screenView.transform().setRotation(Quaternion::euler(20, 0, 0));
    auto& mover = terminal.addComponent<moveCameraToDevice>();
    mover.cameraPosition = &screenView;
    areaDevices().terminalMover = &mover;

    // The hall door to the back room: each use opens or closes it.
    SceneObject& hall = usable("Hall Door", Vector3(18.5f, 1, -28), Vector3(3, 2, 3), "Open");
    // Relies on usable() having put a deviceStringAction on the object.
    hall.getComponent<deviceStringAction>()->secondaryDeviceAction = "Close";
    // The leaf fills x 17.5 to 19.5 and slides west to 15.6 to 17.6, so 0.1 m of it still shows in
    // the doorway.
    doorSystem& hallDoor = slidingDoor(hall, true, Vector3(-1.9f, 0, 0));
    auto& hallUse = hall.addComponent<electronicDevice>();
    hallUse.useMoveCameraToDevice = true;  // each press switches the use on or off
    hallUse.functionToUseDevice.addPersistentListener(hallDoor,
                                                      &doorSystem::changeDoorsStateByButton);
    areaDevices().hallDoor = &hallDoor;

    // The storehouse door: locked; a use unlocks it (and so opens it) only while the user
    // carries the key.
    SceneObject& store = usable("Storehouse Door", Vector3(13, 1, -25), Vector3(3, 2, 3), "Unlock");
    // Slides north, from z -26..-24 to -24.1..-22.1, along the north piece of the hall's west
    // wall.
    doorSystem& storeDoor = slidingDoor(store, false, Vector3(0, 0, 1.9f));
    storeDoor.locked = true;
    auto& storeUse = store.addComponent<electronicDevice>();
    storeUse.useMoveCameraToDevice = true;
    // Makes the use depend on the key check; without it the unlock listener would run for a player
    // who has no key.
    storeUse.useConditionSystemToStartDevice = true;
    SceneObject& keyCheckObject = SceneObject::create("Storehouse Key Check", &store.transform());
    auto& keyCheck = keyCheckObject.addComponent<QRNInventoryConditionSystem>();
    keyCheck.inventoryConditionInfoList = {{kDoorKey, 1, false}};
    storeUse.mainQRNConditionInfoToStartDevice = &keyCheck;
    // The key check sits on an object of its own, so it has to be told which player is using the
    // door before it can judge what he carries.
    storeUse.sendCurrentPlayerOnEvent = true;
    storeUse.setCurrentPlayerEvent.addPersistentListener(keyCheck,
                                                         &QRNConditionInfo::setCurrentPlayer);
    // Bound to unlockDoor, unlike the hall door, whose listener changes the door's state on each
    // use.
    storeUse.functionToUseDevice.addPersistentListener(storeDoor, &doorSystem::unlockDoor);
    areaDevices().storeDoor = &storeDoor;

    levelActionTable();
    journal.push_back("Devices area built: hall, back room, storehouse, terminal, two doors");
}

void addDevicesAreaDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto* devices = player.getComponent<usingDevicesSystem>();
    // Without a device system nothing is added, so neither presses nor reports come from this
    // area.
    if (!devices) return;
    auto& driver = player.addComponent<DevicesAreaDriver>();
    driver.journal = &journal;
    driver.devices = devices;
    // May be null. The driver then never notes that control is back, nor the return to the strip
    // that depends on it.
    driver.motor = player.getComponent<playerController>();
    // The labels come from the device system, so the journal quotes the prompt as the player sees
    // it. If one is missing, no prompt is reported.
    driver.keyLabel = devices->keyText;
    driver.actionLabel = devices->actionText;
    driver.nameLabel = devices->objectNameText;
}

// The times give the order and not the length of the walks: the second is due 0.1 s after the
// first but covers 16.8 m.
std::vector<DemoPilot::Step> devicesAreaSteps() {
    using S = DemoPilot;
    constexpr float t = kDevicesStart;
    // The way down runs at x 20.6, half a metre clear of the east wall's outer face at 20.1, then
    // turns in through the gap at x 18 to 20.
    return {
        S::walkToStep(t, "run to the east side of the items area", Vector3(20.6f, 0, -4), true),
        S::walkToStep(t + 0.1f, "run south to the building", Vector3(20.6f, 0, -20.8f), true),
        S::walkToStep(t + 0.2f, "walk to the entrance", Vector3(19, 0, -21.2f), true),
        S::walkToStep(t + 0.3f, "walk into the hall", Vector3(19, 0, -23.5f), true),
        S::walkToStep(t + 0.4f, "walk to the terminal", kTerminalStand, true),
        S::walkToStep(t + 0.5f, "walk to the storehouse door", kStoreDoorStand, true),
        S::walkToStep(t + 0.7f, "walk to the hall door", kHallDoorStand, true),
        S::walkToStep(t + 0.8f, "walk into the back room", Vector3(18.5f, 0, -29.6f), true),
        S::walkToStep(t + 1.0f, "walk to the entrance", Vector3(19, 0, -23.5f), true),
        S::walkToStep(t + 1.1f, "walk out of the building", Vector3(19, 0, -21.2f), true),
        S::walkToStep(t + 1.2f, "run north past the items area", Vector3(20.6f, 0, -20.5f), true),
        // Straight back past the items area's east side (its pickups are taken, its spikes lie
        // further west).
        S::walkToStep(t + 1.3f, "run back to the strip", Vector3(16, 0, -3.2f), true),
        DemoPilot::Step{t + 1.4f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
