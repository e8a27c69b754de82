/*
 * Builds a walled vault with a chain of devices and drives an automatic playthrough of it. The
 * build function creates the objects, wires each device's events to the next and stores refs in
 * one shared record. A component on the player reads that record each frame as a state machine: it
 * presses a key, waits until the device reports the result, then goes on. Walking is separate, a
 * list of timed steps for the pilot, and the two halves meet only at the shared stand positions.
 * If a device never reports its result, the machine waits in that stage while the walks keep to
 * their clock.
 */
#include "content/levels/compound/demoVault.h"

#include <cmath>
#include <string>

#include "content/levels/areaDriver.h"
#include "content/levels/usableObject.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/localizedFields.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSystem.h"
#include "engine/render/renderTexture.h"
#include "engine/render/shader.h"
#include "engine/ui/text.h"
#include "src/devices/doors/doorSystem.h"
#include "src/devices/doors/elevatorSystem.h"
#include "src/devices/doors/hologramDoor.h"
#include "src/devices/doors/simpleSwitch.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/moveCameraToDevice.h"
#include "src/devices/puzzles/pressObjectsInOrderSystem.h"
#include "src/devices/terminals/padlockSystem.h"
#include "src/devices/terminals/securityCamera.h"
#include "src/devices/terminals/securityCameraControl.h"
#include "src/devices/usingDevicesSystem.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// Boxes are placed by their centre, so walls and the door leaf are raised by half of this, 1.3.
constexpr float kWallHeight = 2.6f;
// Height of the lift's upper marker and of the upper slab's top face. The driver also derives its
// arrival test from it, so changing it here moves all three together.
constexpr float kUpperFloor = 3.0f;
// Used twice, as the padlock's correct code and as the digits the driver types, so the two can't
// drift apart. The driver types three characters and the build makes three wheels; a code of
// another length needs both changed.
constexpr const char* kCombination = "908";

// Where the pilot stands to use each device.
const Vector3 kSwitchStand(24.5f, 0, -9.6f);
// Each stand lies inside the trigger box of its device and serves both as the target of a walk and
// as the centre of the driver's 0.8 reach test. Move a device and its stand together.
const Vector3 kPanelStand(26.3f, 0, -12.6f);
const Vector3 kPadlockStand(30.5f, 0, -9.4f);
const Vector3 kConsoleStand(30.5f, 0, -14.4f);
const Vector3 kLiftStand(34.2f, 0, -10.2f);

// The tile puzzle north of the vault: three buttons pressed in the order Blue, Red, Green. The
// pilot presses Green first, which starts the sequence over, then the right order.
struct TileButton {
    const char* name;
    float x;
};
// The names are keys: they name the scene objects, are passed to the puzzle on a press and are
// compared with the selected device. The spacing of 1.6 against triggers 1.2 wide leaves a gap of
// 0.4 between neighbours.
constexpr TileButton kTiles[] = {{"Red Tile", 24}, {"Green Tile", 25.6f}, {"Blue Tile", 27.2f}};
const char* const kTileOrder[] = {"Blue Tile", "Red Tile", "Green Tile"};
// The pilot's walks to the tiles must visit them in this same order, and the driver's count of
// four presses must match the length of this list.
const char* const kTilePresses[] = {"Green Tile", "Blue Tile", "Red Tile", "Green Tile"};
constexpr float kTileStandZ = -6.1f;
// Finds the place before a tile by comparing the text of the names. A name that is not in kTiles
// gives the world origin, not an error, so a misspelt name would send the pilot there.
Vector3 tileStand(const char* name) {
    for (const TileButton& tile : kTiles)
        if (std::string(tile.name) == name) return Vector3(tile.x, 0, kTileStandZ);
    return Vector3::zero();
}

// Filled in by the build and read by the driver. The phases test a ref before they read through
// it, so an unset device holds its stage back instead of being dereferenced.
struct VaultDevices {
    engine::Ref<hologramDoor> panel;
    engine::Ref<doorSystem> door;
    engine::Ref<padlockSystem> padlock;
    engine::Ref<securityCameraControl> console;
    engine::Ref<securityCamera> camera;
    engine::Ref<elevatorSystem> lift;
    engine::Ref<pressObjectsInOrderSystem> tiles;
};
// A function-local static: one record for the whole program, created on the first call. Building
// the area again would point it at the new devices.
VaultDevices& vault() {
    static VaultDevices devices;
    return devices;
}

SceneObject& usable(const char* name, Vector3 centre, Vector3 triggerSize, const char* action,
                    engine::Transform* parent = nullptr) {
    return usableObject(name, centre, triggerSize, action, parent);
}

// x and z give the centre on the ground plan; the centre's height of 1.3 puts the foot of the wall
// at y 0.
void wall(const char* name, float x, float z, float sizeX, float sizeZ) {
    box(name, Vector3(x, kWallHeight * 0.5f, z), Vector3(sizeX, kWallHeight, sizeZ));
}

// The console's screen: a quad showing the render texture the vault's camera draws into.
void consoleScreen(SceneObject& console, engine::RenderTexture& view) {
    // Becomes a child of the console but is placed in world coordinates: above the desk, whose top
    // is at y 1, and in front of the view point at z -14.2 that looks south at it.
    SceneObject& screen = SceneObject::create("Security Console Screen", &console.transform());
    screen.transform().setPosition(Vector3(30.5f, 1.55f, -15.55f));
    screen.transform().setRotation(Quaternion::euler(0, 180, 0));
    screen.transform().setLocalScale(Vector3(1.2f, 0.9f, 1));
    engine::Material* look = engine::Material::create(engine::Shader::find("Unlit/Texture"));
    look->setName("Security Console Screen");
    look->setMainTexture(&view);
    screen.addComponent<engine::MeshFilter>().setSharedMesh(
        engine::RenderSystem::instance().primitive(engine::PrimitiveType::Quad));
    screen.addComponent<engine::MeshRenderer>().setSharedMaterial(look);
}

// Presses the keys the vault asks for where its devices wait, and reports what they do.
class VaultAreaDriver : public engine::Behaviour {
  public:
    // Must be set before the first update, since note() uses it unchecked, and the vector must
    // outlive this component.
    std::vector<std::string>* journal = nullptr;
    engine::Ref<usingDevicesSystem> devices;

    // Runs at most one phase a frame, and none while a key is still down. A phase can therefore
    // count on the previous key having been released before it looks at the devices.
    void update() override {
        const float now = levelTime();
        // The 20 extra seconds after the end of the window let the last phases finish when the run
        // is behind its timetable.
        if (now < kVaultStart || now > kVaultEnd + 20) return;
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || AreaDriver::playedByHand()) return;
        // Release comes before the phase call. A key held for 0 seconds goes down in one frame and
        // up in the next, and the next phase already runs in that later frame.
        if (keyHeld && now >= releaseAt) {
            AreaDriver::hands().releaseKey(heldKey);
            keyHeld = false;
        }
        if (keyHeld) return;
        VaultDevices& v = vault();
        // Indexed by the numeric value of Stage, so both lists must keep the same order and
        // length. The array takes its size from its entries, so the compiler won't report a stage
        // that was added to the enum alone.
        static constexpr PhaseStep steps[] = {
            &VaultAreaDriver::toSwitch,      &VaultAreaDriver::panelUnlocking,
            &VaultAreaDriver::toPanel,       &VaultAreaDriver::doorOpening,
            &VaultAreaDriver::toPadlock,     &VaultAreaDriver::dialling,
            &VaultAreaDriver::toConsole,     &VaultAreaDriver::consoleView,
            &VaultAreaDriver::turningCamera, &VaultAreaDriver::toLift,
            &VaultAreaDriver::liftUp,        &VaultAreaDriver::atUpperFloor,
            &VaultAreaDriver::liftDown,      &VaultAreaDriver::tiles,
            &VaultAreaDriver::tilePressed,   &VaultAreaDriver::toStrip,
            &VaultAreaDriver::done};
        const auto phaseStep = steps[static_cast<size_t>(stage)];
        (this->*phaseStep)({now, v});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
        VaultDevices& v;
    };
    using PhaseStep = void (VaultAreaDriver::*)(const Frame&);

    // The steps, one function each, in the order of Stage.
    void toSwitch(const Frame&) {
        if (useAt(kSwitchStand, "Vault Switch")) stage = Stage::panelUnlocking;
    }

    // The switch calls unlockDoor on the door, while this reads the panel's own doorLocked. The
    // stage thus ends only when the unlocking has reached the panel, which the next press depends
    // on.
    void panelUnlocking(const Frame& f) {
        if (f.v.panel && !f.v.panel->doorLocked) {
            note("the vault door's panel is unlocked");
            stage = Stage::toPanel;
        }
    }

    void toPanel(const Frame&) {
        if (useAt(kPanelStand, "Vault Door Panel")) stage = Stage::doorOpening;
    }

    void doorOpening(const Frame& f) {
        if (f.v.door && f.v.door->isDoorOpened()) {
            note("the vault door is open");
            stage = Stage::toPadlock;
        }
    }

    void toPadlock(const Frame&) {
        if (useAt(kPadlockStand, "Vault Padlock")) stage = Stage::dialling;
    }

    // Types one digit per call while the padlock is in use; update() holds back the next call
    // until the key is up. With all three typed it waits for the use to end, which opening the
    // padlock brings about, and then checks unlocked. In the frames before the use has begun
    // neither branch applies and it simply waits.
    void dialling(const Frame& f) {
        if (f.v.padlock && f.v.padlock->usingDevice) {
            if (digit < 3) {
                // Turns a character into a number key and moves on to the next: '9' - '0' is 9, so
                // the first key is Alpha0 + 9. This needs the ten Alpha keys to have consecutive
                // values.
                const char d = kCombination[digit++];
                hold(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (d - '0')), f.now,
                     0.05f);
                note(std::string("press ") + d + " on the padlock");
            }
        } else if (f.v.padlock && f.v.padlock->unlocked) {
            note("the padlock is open: " + f.v.padlock->getCurrentCodeOnWheels());
            stage = Stage::toConsole;
        }
    }

    void toConsole(const Frame&) {
        if (useAt(kConsoleStand, "Security Console")) stage = Stage::consoleView;
    }

    // Waits for the console to take control before D goes down, so that the key turns the vault's
    // camera and not the player.
    void consoleView(const Frame& f) {
        if (f.v.console && f.v.console->controlEnabled) {
            note("the console shows the vault camera's view");
            hold(KeyCode::D, f.now, 1.0f);
            note("hold D to turn the camera");
            stage = Stage::turningCamera;
        }
    }

    // First called after the one-second hold of D is over, so lookAngle already includes the turn.
    // Only the note depends on the camera ref; the press that leaves the console and the change of
    // stage happen either way.
    void turningCamera(const Frame& f) {
        if (f.v.camera)
            note("the vault camera turned to " + format("%.0f", f.v.camera->lookAngle.x) +
                 " degrees");
        press("press E to leave the console", f.now);
        stage = Stage::toLift;
    }

    // useAt() presses the key as a side effect, so it must stay last in the condition: the lift
    // button may be pressed only once the console has let go of the controls.
    void toLift(const Frame& f) {
        if (f.v.console && !f.v.console->controlEnabled && useAt(kLiftStand, "Lift Button"))
            stage = Stage::liftUp;
    }

    // Right after the press the lift may still report that it is standing, but its floor is then 0
    // and the test fails. The height test, y above 2.5, shows that the player came up with the
    // cabin and was not left below.
    void liftUp(const Frame& f) {
        if (f.v.lift && !f.v.lift->moving && f.v.lift->currentFloor == 1 &&
            transform().position().y > kUpperFloor - 0.5f) {
            note("the lift carried the player to the upper floor");
            arrivedAt = f.now;
            stage = Stage::atUpperFloor;
        }
    }

    // Waits half a second at the top and then until the button is selected. The button is a child
    // of the cabin, so it has come up too and the same name is expected.
    void atUpperFloor(const Frame& f) {
        if (f.now > arrivedAt + 0.5f && selected() == "Lift Button") {
            press("press E to ride down", f.now);
            stage = Stage::liftDown;
        }
    }

    void liftDown(const Frame& f) {
        if (f.v.lift && !f.v.lift->moving && f.v.lift->currentFloor == 0 &&
            transform().position().y < 0.5f) {
            note("the lift is back down");
            stage = Stage::tiles;
        }
    }

    // Makes the four presses of kTilePresses, going through tilePressed after each, then waits for
    // the puzzle to report that it is solved. Only the tile that is due counts: on the way from
    // Blue to Red the player passes Green, and nothing is pressed there.
    void tiles(const Frame& f) {
        if (tilePress < 4) {
            const char* tile = kTilePresses[tilePress];
            if (useAt(tileStand(tile), tile)) {
                // Counted before the next stage runs, so in tilePressed a value of 1 means that
                // the first press, the wrong Green, has just been made.
                ++tilePress;
                stage = Stage::tilePressed;
            }
        } else if (f.v.tiles && f.v.tiles->allPositionsPressed) {
            note("the tile puzzle is solved");
            stage = Stage::toStrip;
        }
    }

    void tilePressed(const Frame& f) {
        // Reported on the frame after the press reached the puzzle.
        if (f.v.tiles && tilePress == 1 && f.v.tiles->correctPressedIndex == 0)
            note("the tiles start over");
        stage = Stage::tiles;
    }

    // Both limits are needed: at the corner (22.5, -3.2) z is already past -3.6, but x is not
    // below 15. The last walk, to (14, -2.6), meets both.
    void toStrip(const Frame&) {
        if (transform().position().z > -3.6f && transform().position().x < 15) {
            note("back on the strip");
            stage = Stage::done;
        }
    }

    // Does nothing, but fills the last slot of the step table so that update() can go on indexing
    // it until the window closes.
    void done(const Frame&) {}

    // The switch, the door's panel and the padlock, the console and its camera, the lift up and
    // down, the tile puzzle, and the strip.
    enum class Stage {
        toSwitch,
        panelUnlocking,
        toPanel,
        doorOpening,
        toPadlock,
        dialling,
        toConsole,
        consoleView,
        turningCamera,
        toLift,
        liftUp,
        atUpperFloor,
        liftDown,
        tiles,
        tilePressed,
        toStrip,
        done,
    };
    Stage stage = Stage::toSwitch;
    // Index of the next character of kCombination to type, 0 to 3; 3 means that all are typed.
    int digit = 0;
    // Number of tile presses made, 0 to 4, and so the index of the next one in kTilePresses.
    int tilePress = 0;
    // The one key being held. heldKey and releaseAt have a meaning only while this is true.
    bool keyHeld = false;
    KeyCode heldKey = KeyCode::E;
    float releaseAt = 0;
    // Level time at which the upper floor was reached; set on leaving liftUp, before atUpperFloor
    // reads it.
    float arrivedAt = 0;

    // Name of the device the player would use now, or an empty string if there is none, which
    // matches none of the device names compared with it.
    std::string selected() {
        SceneObject* o = devices ? devices->getCurrentDeviceToUse() : nullptr;
        return o ? o->name() : std::string();
    }
    void note(const std::string& what) { journal->push_back(timeStamp() + "vault: " + what); }
    // Call it at most once per phase call. There is room for one key only: a second call would
    // overwrite heldKey, and the first key would stay down.
    void hold(KeyCode key, float now, float seconds) {
        AreaDriver::hands().pressKey(key);
        heldKey = key;
        keyHeld = true;
        releaseAt = now + seconds;
    }
    void press(const std::string& what, float now) {
        note(what);
        hold(KeyCode::E, now, 0);
    }
    // Presses the use key once the player stands at `stand` with `device` selected.
    bool useAt(const Vector3& stand, const std::string& device) {
        // Distance on the ground plan only; height is left out, so the lift's moving floor does
        // not matter. For example, 0.6 off in x and 0.5 off in z gives about 0.78, which is still
        // near enough.
        const Vector3 at = transform().position();
        const float dx = at.x - stand.x, dz = at.z - stand.z;
        // Selection alone is not enough, as a device can be selected while the player is still
        // walking through its trigger. A false result has no effect, so a phase can ask again
        // every frame.
        if (std::sqrt(dx * dx + dz * dz) > 0.8f || selected() != device) return false;
        press("press E at the " + device, levelTime());
        return true;
    }
};

}  // namespace

// The sections depend on their order: the switch needs the door, the lift hooks into the padlock's
// unlock event, and the console needs the vault camera and its render texture.
void buildVaultArea(std::vector<std::string>& journal) {
    // The vault (x 28..36, z -16..-8); its doorway is in the west wall (z -12.5..-10.5).
    wall("Vault North Wall", 32, -8, 8.2f, 0.2f);
    // At 8.2 long the wall runs from x 27.9 to 36.1, up to the outer faces of the 0.2 thick side
    // walls, which closes the corners.
    wall("Vault South Wall", 32, -16, 8.2f, 0.2f);
    wall("Vault East Wall", 36, -12, 0.2f, 8);
    // This piece covers z -10.5 to -8 and the next one z -16 to -12.5. The 2 m between them is the
    // width of the door leaf, so a change to one needs the other two checked.
    wall("Vault West Wall North", 28, -9.25f, 0.2f, 2.5f);
    wall("Vault West Wall South", 28, -14.25f, 0.2f, 3.5f);

    // The hologram door in the doorway: locked, worked through its panel outside.
    SceneObject& doorway = SceneObject::create("Vault Door");
    doorway.transform().setPosition(Vector3(28, 0, -11.5f));
    SceneObject& leaf = SceneObject::create("Vault Door Leaf", &doorway.transform());
    leaf.transform().setLocalPosition(Vector3(0, kWallHeight * 0.5f, 0));
    leaf.addComponent<engine::BoxCollider>(Vector3(0.2f, kWallHeight, 2));
    // Marks where the leaf goes when open: 1.9 further north, beside the wall's northern piece. It
    // hangs under the doorway and not under the leaf, so the target does not move along with the
    // leaf.
    SceneObject& open = SceneObject::create("Vault Door Open", &doorway.transform());
    open.transform().setLocalPosition(Vector3(0, kWallHeight * 0.5f, 1.9f));
    // The leaf itself gets only a collider here. The visible slab is made its child so that it
    // moves with it.
    box("Vault Door Look", Vector3(28, kWallHeight * 0.5f, -11.5f),
        Vector3(0.15f, kWallHeight, 1.9f))
        .transform()
        .setParent(&leaf.transform());
    SceneObject& panelObject =
        usable("Vault Door Panel", Vector3(26.6f, 1, -12.6f), Vector3(2, 2, 1.6f), "Open");
    box("Vault Door Panel Post", Vector3(27.4f, 0.7f, -12.9f), Vector3(0.2f, 1.4f, 0.2f));
    auto& door = doorway.addComponent<doorSystem>();
    door.doorTypeInfo = doorSystem::doorType::hologram;
    door.openSpeed = 4;
    door.tagListToOpen = {"Player"};
    // Starts locked; the switch outside clears this. Door and panel point at each other, through
    // hologram here and doorToOpen below.
    door.locked = true;
    door.hologram = &panelObject;
    doorSystem::singleDoorInfo part;
    part.doorMesh = &leaf;
    part.openedPosition = &open;
    door.doorsInfo = {part};
    // Unlocked by the padlock and opened, the vault stays open after a load.
    makeDoorPersistent(door, "vault door");
    auto& panel = panelObject.addComponent<hologramDoor>();
    panel.doorToOpen = &doorway;
    panel.unlockedText = "Vault: open";
    panel.lockedText = "Vault: locked";
    panel.openText = "Press to open the vault";
    panel.tagListToOpen = {"Player"};
    panel.openDelay = 0.2f;
    panel.hologramText = {&SceneObject::create("Vault Door Panel Text", &panelObject.transform())
                               .addComponent<engine::Text>()};
    // Goes through three string members by pointer to member. It has to come after the texts and
    // hologramText are set, because both are passed on to localizeField().
    for (std::string hologramDoor::*line :
         {&hologramDoor::unlockedText, &hologramDoor::lockedText, &hologramDoor::openText})
        localizeField(panel, line, panel.hologramText);
    vault().panel = &panel;
    vault().door = &door;

    // The switch outside that unlocks the door.
    SceneObject& switchObject =
        usable("Vault Switch", Vector3(24.5f, 1, -8.9f), Vector3(1.6f, 2, 1.6f), "Unlock vault");
    box("Vault Switch Box", Vector3(24.5f, 1.1f, -8.3f), Vector3(0.4f, 0.5f, 0.2f));
    auto& lever = switchObject.addComponent<simpleSwitch>();
    lever.buttonUsesAnimation = false;
    // The switch only unlocks. Opening the door is a separate use of the panel, which is why the
    // driver has a stage for each.
    lever.objectToCallFunctions.addPersistentListener(door, &doorSystem::unlockDoor);

    // The padlock on the north wall; it frees the lift.
    SceneObject& padlockObject =
        usable("Vault Padlock", Vector3(30.5f, 1, -8.7f), Vector3(1.6f, 2, 1.6f), "Open padlock");
    box("Vault Padlock Body", Vector3(30.5f, 1.2f, -8.2f), Vector3(0.4f, 0.5f, 0.2f));
    auto& padlockUse = padlockObject.addComponent<electronicDevice>();
    padlockUse.useMoveCameraToDevice = true;  // each use switches the use on or off
    padlockUse.stopUsingDeviceWhenUnlock = true;
    // While it is dialled the camera looks at the wheels and the player stands before it: the
    // use ends with the use key or the padlock opening, and only then does he walk on.
    SceneObject& padlockView =
        SceneObject::create("Vault Padlock View", &padlockObject.transform());
    padlockView.transform().setPosition(Vector3(30.5f, 1.1f, -8.85f));
    padlockObject.addComponent<moveCameraToDevice>().cameraPosition = &padlockView;
    auto& padlock = padlockObject.addComponent<padlockSystem>();
    padlock.correctCode = kCombination;
    padlock.numbersPerWheel = 10;
    padlock.rotateWheelSpeed = 8;
    padlock.allowToUseKeyboard = true;
    // Places the wheels at x 30.35, 30.5 and 30.65, centred on the padlock, and adds them from
    // west to east. Their number must equal the length of the code.
    for (int i = 0; i < 3; ++i) {
        const std::string name = "Vault Padlock Wheel " + std::to_string(i + 1);
        SceneObject& wheel = box(name.c_str(), Vector3(30.35f + 0.15f * i, 1.05f, -8.3f),
                                 Vector3(0.12f, 0.12f, 0.05f));
        wheel.transform().setParent(&padlockObject.transform());
        padlockSystem::wheelInfo info;
        info.name = name;
        info.wheelTransform = &wheel.transform();
        padlock.wheels.push_back(info);
    }
    padlockUse.functionToUseDevice.addPersistentListener(padlock, &padlockSystem::activatePadlock);
    vault().padlock = &padlock;
    // Its combination found, the padlock stays open after a load.
    engine::Ref<padlockSystem> padlockRef(&padlock);
    // The two functions run long after this build has returned, so they capture a Ref by value and
    // test it, instead of holding the local reference.
    makeLevelObjectPersistent(
        padlockObject, "vault padlock",
        {yesNoStat(
            "Open", [padlockRef] { return padlockRef && padlockRef->unlocked; },
            [padlockRef](bool open) {
                // Loading can only open the padlock: a stored "no" leaves its state as it is.
                if (open && padlockRef) padlockRef->unlocked = true;
            })});

    // The lift in the north-east corner: a cabin between the ground and a floor 3 m up, held
    // until the padlock is open, ridden with the button on its post.
    SceneObject& shaft = SceneObject::create("Vault Lift Shaft");
    // The cabin and the floor markers are siblings under the shaft. Markers hung under the cabin
    // would move with it, and it could never reach them.
    SceneObject& cabin = SceneObject::create("Vault Lift", &shaft.transform());
    cabin.transform().setPosition(Vector3(34.2f, 0, -10.2f));
    cabin.setLayer(kTriggerVolumeLayer);
    // Covers the space a rider stands in, from y 0.1, the top of the cabin's floor plate, to y
    // 2.1, and stays 0.1 inside the plate on each side.
    cabin.addComponent<engine::BoxCollider>(Vector3(1.8f, 2, 1.8f), Vector3(0, 1.1f, 0))
        .setIsTrigger(true);
    box("Vault Lift Floor", Vector3(34.2f, 0.05f, -10.2f), Vector3(2, 0.1f, 2))
        .transform()
        .setParent(&cabin.transform());
    auto& lift = cabin.addComponent<elevatorSystem>();
    lift.elevatorSpeed = 2;
    lift.elevatorSystemEnabled = false;
    // Floor 0 gets its marker at y 0 and floor 1 at y 3. The driver compares currentFloor with
    // these same numbers.
    for (int i = 0; i < 2; ++i) {
        SceneObject& marker = SceneObject::create(i == 0 ? "Vault Lift Ground" : "Vault Lift Upper",
                                                  &shaft.transform());
        marker.transform().setPosition(Vector3(34.2f, i * kUpperFloor, -10.2f));
        elevatorSystem::floorInfo floor;
        floor.name = marker.name();
        floor.floorNumber = i;
        floor.floorPosition = &marker.transform();
        lift.floors.push_back(floor);
    }
    // Centred 0.1 below kUpperFloor and 0.2 thick, so its top face is exactly at 3.
    box("Vault Upper Floor", Vector3(34.2f, kUpperFloor - 0.1f, -13.2f), Vector3(3.4f, 0.2f, 3.6f));
    // Parented to the cabin so that it is within reach at both floors; the ride down uses the same
    // button.
    SceneObject& button = usable("Lift Button", Vector3(34.2f, 1, -10.2f), Vector3(1.4f, 2, 1.4f),
                                 "Ride", &cabin.transform());
    box("Lift Button Post", Vector3(35, 0.6f, -11), Vector3(0.15f, 1.2f, 0.15f))
        .transform()
        .setParent(&cabin.transform());
    auto& liftSwitch = button.addComponent<simpleSwitch>();
    liftSwitch.buttonUsesAnimation = false;
    // This switch works through an object and a function name instead of an event listener. The
    // name is plain text, so renaming the elevator's function would not be caught by the compiler.
    liftSwitch.useCallbackEvents = false;
    liftSwitch.objectToActive = &cabin;
    liftSwitch.activeFunctionName = "moveBetweenTwoPositions";
    // Opening the padlock is what enables the lift, with the argument true bound here. Until then
    // the lift stays disabled, as set above.
    padlockUse.unlockFunctionCall.addPersistentListener(
        lift, &elevatorSystem::setElevatorSystemEnabledState, true);
    vault().lift = &lift;

    // The vault's camera high in the south-east corner, looking over the room; its view is
    // drawn into the console's screen while the console is used.
    SceneObject& mount = SceneObject::create("Vault Camera");
    mount.transform().setPosition(Vector3(35.4f, 2.4f, -15.4f));
    mount.transform().setRotation(Quaternion::euler(0, -45, 0));
    // Yaw and pitch get a node each below the fixed mount, so each axis can be turned without
    // disturbing the other. The mount's own -45 degrees points the whole assembly north-west,
    // across the room.
    SceneObject& yaw = SceneObject::create("Vault Camera Yaw", &mount.transform());
    SceneObject& pitch = SceneObject::create("Vault Camera Pitch", &yaw.transform());
    pitch.transform().setLocalRotation(Quaternion::euler(15, 0, 0));
    SceneObject& lens = SceneObject::create("Vault Camera Lens", &pitch.transform());
    lens.transform().setLocalRotation(Quaternion::euler(20, 0, 0));
    auto& lensCamera = lens.addComponent<engine::Camera>();
    // 256 by 192 has the same 4:3 shape as the screen quad of 1.2 by 0.9, so the picture is not
    // stretched. Change the two together.
    auto& view = *engine::RenderTexture::create(256, 192, 24);
    view.setName("Vault Camera View");
    lensCamera.targetTexture = &view;
    box("Vault Camera Body", Vector3(35.4f, 2.5f, -15.4f), Vector3(0.3f, 0.2f, 0.4f));
    auto& watched = mount.addComponent<securityCamera>();
    watched.baseY = &yaw;
    watched.baseX = &pitch;
    watched.cam = &lensCamera;
    watched.sensitivity = 1;
    watched.clampTiltY = Vector2(40, 40);
    watched.clampTiltX = Vector2(20, 20);
    vault().camera = &watched;

    // The console against the south wall: using it brings the camera before its screen and
    // switches the console on; the movement keys turn the vault's camera.
    box("Security Console Desk", Vector3(30.5f, 0.5f, -15.5f), Vector3(1.6f, 1, 0.6f));
    SceneObject& consoleObject =
        usable("Security Console", Vector3(30.5f, 1, -14.8f), Vector3(1.6f, 2, 1.4f), "Watch");
    consoleScreen(consoleObject, view);
    auto& consoleUse = consoleObject.addComponent<electronicDevice>();
    consoleUse.useMoveCameraToDevice = true;
    SceneObject& screenView =
        SceneObject::create("Security Console View", &consoleObject.transform());
    // Stands 1.35 m in front of the screen at nearly its height and looks south at it, tilted by 5
    // degrees.
    screenView.transform().setPosition(Vector3(30.5f, 1.6f, -14.2f));
    screenView.transform().setRotation(Quaternion::euler(5, 180, 0));
    auto& mover = consoleObject.addComponent<moveCameraToDevice>();
    mover.cameraPosition = &screenView;
    auto& console = consoleObject.addComponent<securityCameraControl>();
    console.securityCameraGameObject = &mount;
    console.deviceManager = &consoleUse;
    // Off until the console is used. The start and stop events below switch it on and off as a
    // pair, and the driver follows this through controlEnabled.
    console.setEnabled(false);
    consoleUse.useEventOnStartUsingDevice = true;
    consoleUse.useEventOnStopUsingDevice = true;
    consoleUse.eventOnStartUsingDevice.addPersistentListener(
        console, &securityCameraControl::activateSecurityControl);
    consoleUse.eventOnStopUsingDevice.addPersistentListener(
        console, &securityCameraControl::deactivateSecurityCameraControl);
    vault().console = &console;

    // The tile puzzle: each button passes its name to the sequence.
    SceneObject& tilePanel = SceneObject::create("Tile Puzzle");
    auto& tiles = tilePanel.addComponent<pressObjectsInOrderSystem>();
    // The order in which the positions are added is the solution of the puzzle.
    for (const char* name : kTileOrder) {
        pressObjectsInOrderSystem::positionInfo position;
        position.positionName = name;
        tiles.positionInfoList.push_back(position);
    }
    tiles.usingPressedObjectSystem = true;
    for (const TileButton& tile : kTiles) {
        SceneObject& button = usable(tile.name, Vector3(tile.x, 1, kTileStandZ + 0.4f),
                                     Vector3(1.2f, 2, 1.2f), "Press");
        const std::string post = std::string(tile.name) + " Post";
        box(post.c_str(), Vector3(tile.x, 0.5f, kTileStandZ + 0.9f), Vector3(0.5f, 1, 0.3f));
        auto& press = button.addComponent<simpleSwitch>();
        press.buttonUsesAnimation = false;
        // Each button has its own name bound to the call. It must equal a positionName in the list
        // above, or the press can't match any position.
        press.objectToCallFunctions.addPersistentListener(
            tiles, &pressObjectsInOrderSystem::checkPressedPosition, std::string(tile.name));
    }
    vault().tiles = &tiles;

    journal.push_back(
        "Vault area built: switch, hologram door, padlock, lift, security camera and console");
}

// Attached to the player, so the driver's transform() is the player's position. A player without a
// usingDevicesSystem gets no driver, and nothing is reported. The journal is kept by address.
void addVaultAreaDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto* devices = player.getComponent<usingDevicesSystem>();
    if (!devices) return;
    auto& driver = player.addComponent<VaultAreaDriver>();
    driver.journal = &journal;
    driver.devices = devices;
}

// The walks follow the clock while the driver follows the devices, so each stop must last long
// enough for its device. The padlock has from t + 5 to t + 10, walking there included; the lift
// has from t + 17 to t + 26 for the way in, both rides and the wait at the top.
std::vector<DemoPilot::Step> vaultAreaSteps() {
    using S = DemoPilot;
    constexpr float t = kVaultStart;
    return {
        S::walkToStep(t, "walk east along the strip", Vector3(22.5f, 0, -3.2f), true),
        S::walkToStep(t + 0.1f, "walk to the vault switch", kSwitchStand, false),
        S::walkToStep(t + 2.0f, "walk to the vault door's panel", kPanelStand, false),
        S::walkToStep(t + 4.5f, "walk into the vault", Vector3(29.5f, 0, -11.5f), false),
        S::walkToStep(t + 5.0f, "walk to the padlock", kPadlockStand, false),
        S::walkToStep(t + 10.0f, "walk to the security console", kConsoleStand, false),
        S::walkToStep(t + 17.0f, "walk into the lift", kLiftStand, false),
        S::walkToStep(t + 26.0f, "walk out of the lift", Vector3(32.5f, 0, -11.5f), true),
        S::walkToStep(t + 26.1f, "run out of the vault", Vector3(26.5f, 0, -11.5f), true),
        S::walkToStep(t + 27.0f, "run to the green tile", tileStand("Green Tile"), true),
        S::walkToStep(t + 27.1f, "run to the blue tile", tileStand("Blue Tile"), true),
        S::walkToStep(t + 27.2f, "run to the red tile", tileStand("Red Tile"), true),
        S::walkToStep(t + 27.3f, "run to the green tile", tileStand("Green Tile"), true),
        S::walkToStep(t + 27.4f, "run west past the tiles", Vector3(22.5f, 0, -6.8f), true),
        S::walkToStep(t + 27.5f, "run north to the strip", Vector3(22.5f, 0, -3.2f), true),
        S::walkToStep(t + 27.6f, "run back along the strip", Vector3(14, 0, -2.6f), true),
        DemoPilot::Step{t + 27.7f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
