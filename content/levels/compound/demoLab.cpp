/*
 * Builds a row of usable stations north of the strip and plays a scripted player through them.
 * buildLabArea creates the area's root first and then the stations, and each builder stores its
 * devices in the shared record behind lab(). The devices are wired to their gates by event
 * listeners, so a pressed plate or a finished hack opens a door without the driver's help.
 * LabAreaDriver, a component of the player, reads that record in every update it plays and moves
 * through its phases as the devices change state. The walks come separately from labAreaSteps and
 * run by the clock, so their times have to leave room for the phases.
 */
#include "content/levels/compound/demoLab.h"

#include <cmath>
#include <functional>
#include <string>

#include "content/levels/areaDriver.h"
#include "content/levels/usableObject.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/deviceScreens.h"
#include "content/ui/localizedFields.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/springJoint.h"
#include "engine/render/camera.h"
#include "engine/render/texture2D.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/devices/doors/doorSystem.h"
#include "src/devices/doors/pressurePlate.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/examine/examineObjectSystem.h"
#include "src/devices/moveCameraToDevice.h"
#include "src/devices/moveDeviceToCamera.h"
#include "src/devices/puzzles/placeObjectSystem.h"
#include "src/devices/puzzles/puzzleSystem.h"
#include "src/devices/terminals/computerDevice.h"
#include "src/devices/terminals/hackTerminal.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/ui/localization/localizedText.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Read from two sides: buildComputer gives it to the computer as its code, and the typing phase
// enters it key by key. That phase stops after four characters and turns each into a number key,
// so a new value has to be four decimal digits or the phase has to change with it.
constexpr const char* kPassword = "3857";

// Where the pilot stands to use each station, and the crate's push.
const Vector3 kBehindCrate(12, 0, 3.2f);
// The player stops short of the plate's centre at z 8 because the crate is ahead of him: with its
// half depth of 0.4 its centre ends beyond 7.7. The gap between the lanes runs from 7.2 to 8.8, so
// the 0.8 deep crate rests wholly on the plate only with its centre between 7.6 and 8.4.
const Vector3 kCratePushed(12, 0, 7.3f);
// The four stands share z 3.8, which lies inside each station's trigger: 3.7 to 5.1 for the hack
// panel and the computer, 3.1 to 5.5 for the compass, 3.4 to 4.6 for the puzzle table. Moving a
// station or shrinking its trigger means checking its stand again.
const Vector3 kHackStand(8, 0, 3.8f);
const Vector3 kComputerStand(4, 0, 3.8f);
const Vector3 kCompassStand(0, 0, 3.8f);
const Vector3 kPuzzleStand(-4, 0, 3.8f);

// The references through which the driver watches the stations. Each builder fills in its own at
// its end, so a new station needs a field here before a phase can wait for it.
struct LabDevices {
    engine::Ref<SceneObject> root;
    engine::Ref<pressurePlate> plate;
    engine::Ref<doorSystem> plateGate;
    engine::Ref<hackTerminal> hack;
    engine::Ref<doorSystem> hackGate;
    engine::Ref<computerDevice> computer;
    engine::Ref<doorSystem> recordsDoor;
    engine::Ref<examineObjectSystem> compass;
    engine::Ref<puzzleSystem> puzzle;
    engine::Ref<placeObjectSystem> slot;
    engine::Ref<SceneObject> gear;
};
// One record for the whole program, made at the first call. Builders and driver get the same
// object by reference, so a level built again is seen by the driver as soon as buildLabArea has
// refilled it.
LabDevices& lab() {
    static LabDevices devices;
    return devices;
}

// Follows the root reference without testing it. Since part, usable and gate all come through
// here, lab().root has to be set before the first of them is called.
engine::Transform& root() {
    return lab().root->transform();
}

// A static box of the lab, kept under the area's root.
SceneObject& part(const char* name, Vector3 centre, Vector3 size) {
    SceneObject& o = box(name, centre, size);
    o.transform().setParent(&root());
    return o;
}

// The name given here is also the key the driver looks for: useAt compares it with the name of the
// selected device. Renaming a station without changing its phase would leave that phase waiting.
SceneObject& usable(const char* name, Vector3 centre, Vector3 triggerSize, const char* action) {
    return usableObject(name, centre, triggerSize, action, &root());
}

// A gate in a short wall at `x`, `z`: a leaf that slides up out of the way when opened.
doorSystem& gate(const char* name, float x, float z, bool locked) {
    const std::string wallName = std::string(name) + " Wall";
    // The wall pieces are 1 wide and centred 1.3 to either side, so they cover 0.8 to 1.8 from the
    // middle. That leaves an opening of 1.6, exactly the leaf's width; a wider leaf needs the
    // pieces moved out as well.
    part((wallName + " West").c_str(), Vector3(x - 1.3f, 1.2f, z), Vector3(1, 2.4f, 0.2f));
    part((wallName + " East").c_str(), Vector3(x + 1.3f, 1.2f, z), Vector3(1, 2.4f, 0.2f));
    SceneObject& doorway = SceneObject::create(name, &root());
    doorway.transform().setPosition(Vector3(x, 0, z));
    SceneObject& leaf = part((std::string(name) + " Leaf").c_str(), Vector3(x, 1.1f, z),
                             Vector3(1.6f, 2.2f, 0.15f));
    // The leaf moves from the area's root to the doorway, which stands at floor level, so that
    // leaf and open marker share one parent.
    leaf.transform().setParent(&doorway.transform());
    SceneObject& open = SceneObject::create(std::string(name) + " Open", &doorway.transform());
    // The marker is where the leaf's centre goes, not its lower edge. The centre rises from 1.1 to
    // 3.2, and with a half height of 1.1 the lower edge ends 2.1 above the floor, which is the
    // headroom left for the player.
    open.transform().setLocalPosition(Vector3(0, 3.2f, 0));
    auto& door = doorway.addComponent<doorSystem>();
    door.doorTypeInfo = doorSystem::doorType::button;
    door.openSpeed = 3;
    // Only the records door starts locked, and its listener therefore calls unlockDoor. The other
    // two gates start unlocked and are opened directly with openDoors.
    door.locked = locked;
    doorSystem::singleDoorInfo info;
    // The info is filled completely before it goes into the door's list, because the list holds
    // its own copy; a later change to this local would not reach the door.
    info.doorMesh = &leaf;
    info.openedPosition = &open;
    door.doorsInfo = {info};
    // Opened (or unlocked), the gate stays so in a level built again from a later save.
    makeDoorPersistent(door, name);
    return door;
}

// The rectangle is 420 by 40 whatever the text size, which suits the screen's full lines. A caller
// that needs a smaller one, as the keypad does, resizes it afterwards. The text is left for the
// caller to write or localize.
engine::Text& label(SceneObject& parent, const char* name, Vector2 at, int size) {
    SceneObject& o = SceneObject::create(name, &parent.transform());
    centredRect(o, at, Vector2(420, 40));
    auto& text = o.addComponent<engine::Text>();
    text.fontSize = size;
    text.alignment = engine::TextAnchor::MiddleCenter;
    return text;
}

void buildPlate() {
    // A low lane the crate slides along; the plate's top lies flush with it, held up by a
    // spring, and the crate's weight sinks it below its pressed marker.
    SceneObject& south =
        part("Lab Crate Lane South", Vector3(12, 0.1f, 4.1f), Vector3(2, 0.2f, 6.2f));
    SceneObject& north =
        part("Lab Crate Lane North", Vector3(12, 0.1f, 9.4f), Vector3(2, 0.2f, 1.2f));

    // The crate: a loose box that slides straight ahead when pushed.
    SceneObject& crate = part("Lab Crate", Vector3(12, 0.6f, 4.3f), Vector3(0.8f, 0.8f, 0.8f));
    auto& body = crate.addComponent<engine::Rigidbody>();
    body.setMass(3);
    // Height and z stay free: z for the push, height so that the crate's weight can rest on the
    // plate. Without the frozen x an off-centre push could slide it off the lane, and without the
    // frozen rotation it could tip or turn.
    body.setConstraints(engine::RigidbodyConstraints::FreezeRotation |
                        engine::RigidbodyConstraints::FreezePositionX);
    // Pushed onto the plate, it lies there after a load.
    makeLooseObjectPersistent(crate, "lab crate");

    SceneObject& frame = SceneObject::create("Lab Pressure Plate", &root());
    frame.transform().setPosition(Vector3(12, 0, 8));
    // The trigger is the space just above the plate: centred at 0.5 and 0.6 high, it runs from
    // 0.2, the plate's upper face, to 0.8. The crate on the plate stands well inside it.
    frame.addComponent<engine::BoxCollider>(Vector3(1.6f, 0.6f, 1.6f), Vector3(0, 0.5f, 0))
        .setIsTrigger(true);
    SceneObject& top =
        part("Lab Pressure Plate Top", Vector3(12, 0.15f, 8), Vector3(1.58f, 0.1f, 1.58f));
    top.transform().setParent(&frame.transform());
    auto& topBody = top.addComponent<engine::Rigidbody>();
    // Without gravity the plate's own weight does not pull on the spring, so it rests at its built
    // height until something lies on it. The frozen axes leave it only the way up and down.
    topBody.setUseGravity(false);
    topBody.setConstraints(engine::RigidbodyConstraints::FreezeRotation |
                           engine::RigidbodyConstraints::FreezePositionX |
                           engine::RigidbodyConstraints::FreezePositionZ);
    auto& spring = top.addComponent<engine::SpringJoint>();
    // The stiffness is matched to the crate's mass. At a gravity of about 9.8 the crate weighs
    // about 29, which sinks the plate by 29 / 300, close to 0.1. The pressed marker at 0.11 is
    // only 0.04 below the rest height of 0.15, so the crate passes it; a much lighter crate or a
    // stiffer spring would not.
    spring.spring = 300;
    spring.damper = 40;
    auto* plateCollider = top.getComponent<engine::Collider>();
    // With only 0.01 between them, the plate could catch on the lanes' ends as it sinks. Ignoring
    // these two pairs lets it slide past, while the crate still collides with the lanes and the
    // plate.
    for (SceneObject* lane : {&south, &north})
        engine::Physics::ignoreCollision(*plateCollider, *lane->getComponent<engine::Collider>());
    SceneObject& pressed = SceneObject::create("Lab Pressure Plate Pressed", &frame.transform());
    pressed.transform().setLocalPosition(Vector3(0, 0.11f, 0));
    auto& plate = frame.addComponent<pressurePlate>();
    plate.plate = &top;
    plate.finalPosition = &pressed.transform();

    doorSystem& door = gate("Plate Gate", 12, 10.2f, false);
    // The gate is tied to the plate in both directions, so it depends on the crate staying where
    // it was pushed.
    plate.unlockFunctionCall.addPersistentListener(door, &doorSystem::openDoors);
    plate.lockFunctionCall.addPersistentListener(door, &doorSystem::closeDoors);
    lab().plate = &plate;
    lab().plateGate = &door;
}

void buildHackPanel() {
    SceneObject& station =
        usable("Hack Panel", Vector3(8, 1, 4.4f), Vector3(1.6f, 2, 1.4f), "Hack");
    part("Hack Panel Post", Vector3(8, 0.7f, 5.4f), Vector3(0.7f, 1.4f, 0.25f));
    auto& use = station.addComponent<electronicDevice>();
    // The use moves the camera to the view object below, which is handed to the mover on the same
    // station. The computer and the puzzle table are set up the same way.
    use.useMoveCameraToDevice = true;
    SceneObject& view = SceneObject::create("Hack Panel View", &station.transform());
    view.transform().setPosition(Vector3(8, 1.35f, 4.3f));
    auto& mover = station.addComponent<moveCameraToDevice>();
    mover.cameraPosition = &view;

    // The panel's content slides out of the post while a hack runs.
    SceneObject& content =
        part("Hack Panel Screen", Vector3(8, 1.2f, 5.2f), Vector3(0.6f, 0.4f, 0.05f));
    content.transform().setParent(&station.transform());
    // The screen is a moving part, so its collider is switched off; otherwise it could push or
    // block things while it slides.
    content.getComponent<engine::BoxCollider>()->setEnabled(false);
    SceneObject& out = SceneObject::create("Hack Panel Screen Out", &station.transform());
    out.transform().setPosition(Vector3(8, 1.35f, 5.0f));

    hackTerminal& hack = addHackTerminal(station, station, "Hack HUD", &root());
    hack.content = &content;
    hack.hackTerminalTargetTransform = &out.transform();
    // This starts the chain of the station: using the panel starts the hack, and the hack's
    // success event opens the gate. The driver only presses keys and watches the results.
    use.functionToUseDevice.addPersistentListener(hack, &hackTerminal::activeHack);

    doorSystem& door = gate("Hack Gate", 8, 7.4f, false);
    hack.correctHackedlyFunction.addPersistentListener(door, &doorSystem::openDoors);
    lab().hack = &hack;
    lab().hackGate = &door;
    // Hacked, the panel's screen stays out of the post through the saves and it takes no hack
    // again.
    engine::Ref<hackTerminal> hackRef(&hack);
    // The two functions hold a Ref and test it, because they can be called long after this builder
    // has returned. The first reports the state to be saved, the second puts a loaded one back.
    makeLevelObjectPersistent(station, "hack panel",
                              {yesNoStat(
                                  "Hacked", [hackRef] { return hackRef && hackRef->hacked; },
                                  [hackRef](bool hacked) {
                                      // Only a loaded "yes" on a panel not yet hacked changes
                                      // anything; a "no" leaves the panel as built.
                                      hackTerminal* h = hackRef.get();
                                      if (!h || !hacked || h->hacked) return;
                                      // Its set-up, which puts the screen away, comes first.
                                      h->start();
                                      // The flags are set directly and the success event is not
                                      // called from here. The gate does not need it, since its own
                                      // opened state is kept by makeDoorPersistent.
                                      h->hacked = true;
                                      h->hackTerminalOpened = true;
                                      SceneObject* screen = h->content.get();
                                      const engine::Transform* out =
                                          h->hackTerminalTargetTransform.get();
                                      if (!screen) return;
                                      // No hack runs after a load to slide the screen out, so it
                                      // is shown and put at its end pose at once. Copying the
                                      // local pose works because screen and marker are both
                                      // children of the station.
                                      screen->setActive(true);
                                      if (out)
                                          screen->transform().setLocalPositionAndRotation(
                                              out->localPosition(), out->localRotation());
                                  })});
}

void buildComputer() {
    SceneObject& station =
        usable("Lab Computer", Vector3(4, 1, 4.4f), Vector3(1.6f, 2, 1.4f), "Log in");
    part("Lab Computer Desk", Vector3(4, 0.4f, 5.4f), Vector3(1.4f, 0.8f, 0.6f));
    part("Lab Computer Monitor", Vector3(4, 1.1f, 5.5f), Vector3(0.7f, 0.5f, 0.08f));
    auto& use = station.addComponent<electronicDevice>();
    use.useMoveCameraToDevice = true;
    use.stopUsingDeviceWhenUnlock = true;
    SceneObject& view = SceneObject::create("Lab Computer View", &station.transform());
    view.transform().setPosition(Vector3(4, 1.2f, 4.6f));
    auto& mover = station.addComponent<moveCameraToDevice>();
    mover.cameraPosition = &view;

    // The login screen: the password field and the state line.
    SceneObject& screen = deviceScreenPanel("Lab Computer Screen", &root());
    engine::Text& title = label(screen, "Lab Computer Title", Vector2(0, 90), 26);
    QRN::Localization::writeLocalizedText(title, "RECORDS - enter the password");
    engine::Text& field = label(screen, "Lab Computer Password", Vector2(0, 30), 30);
    localizeShownText(field, "Password");
    engine::Text& state = label(screen, "Lab Computer State", Vector2(0, -30), 22);
    localizeShownText(state, "Locked");
    // The on-screen keypad: each key's name is the key it types.
    SceneObject& keypad = SceneObject::create("Lab Computer Keypad", &screen.transform());
    centredRect(keypad, Vector2(0, 0), Vector2(0, 0));
    // The two lists run in parallel: entry k of the first is the key's name, entry k of the second
    // the face drawn on it. The names also have to be in the computer's allowedKeysList, filled
    // further down.
    const char* keys[] = {"alpha1", "alpha2", "alpha3", "alpha4",    "alpha5", "alpha6",
                          "alpha7", "alpha8", "alpha9", "backspace", "alpha0", "return"};
    const char* faces[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "<", "0", "OK"};
    for (int k = 0; k < 12; ++k) {
        SceneObject& key = SceneObject::create(keys[k], &keypad.transform());
        // Three keys to a row: k % 3 gives the column and the whole-number division k / 3 the row.
        // The "0" key has k = 10, so column 1 and row 3, and lands at x -70 + 70 = 0 and y -90 -
        // 168 = -258, under the "8".
        centredRect(key, Vector2(-70 + 70.0f * (k % 3), -90 - 56.0f * (k / 3)), Vector2(60, 48));
        key.addComponent<engine::Image>().color = engine::Color(0.2f, 0.3f, 0.35f, 0.9f);
        engine::Text& face = label(key, "Face", Vector2(0, 0), 22);
        // The label comes with the wide 420 by 40 rectangle, which would reach over the
        // neighbouring keys, so it is cut to the key's own size.
        face.transform().getComponent<engine::RectTransform>()->sizeDelta = Vector2(60, 48);
        face.text = faces[k];
        // The face covers its key, so it must not catch the pointer: the hit has to land on the
        // key object, whose name says what is typed.
        face.raycastTarget = false;
    }
    SceneObject& lockedPage = SceneObject::create("Lab Computer Locked", &screen.transform());
    SceneObject& unlockedPage = SceneObject::create("Lab Computer Unlocked", &screen.transform());
    unlockedPage.setActive(false);

    auto& computer = station.addComponent<computerDevice>();
    computer.locked = true;
    computer.code = kPassword;
    computer.allowToUseKeyboard = true;
    computer.allowedKeysList = {"backspace", "return", "enter"};
    // Adds "alpha0" to "alpha9", the same names the keypad's number keys have. The adding of a
    // char to a string appends the character itself, so '7' gives "alpha7".
    for (char d = '0'; d <= '9'; ++d) computer.allowedKeysList.push_back(std::string("alpha") + d);
    computer.keyboard = &keypad;
    computer.currentCode = &field;
    computer.stateText = &state;
    localizeField(computer, &computerDevice::passwordText, {&field});
    localizeField(computer, &computerDevice::unlockedText, {&state});
    computer.computerLockedContent = &lockedPage;
    computer.computerUnlockedContent = &unlockedPage;
    use.functionToUseDevice.addPersistentListener(computer, &computerDevice::activateComputer);
    auto& shown = station.addComponent<ScreenWhileUsed>();
    shown.panel = &screen;
    // The capture refers to the component, not to a local of this builder, so it stays valid after
    // the return. The computer and the component that calls this function sit on the same station.
    shown.inUse = [&computer] { return computer.usingDevice; };

    doorSystem& door = gate("Records Door", 4, 7.4f, true);
    // The listener hangs on the station's electronicDevice, not on the computer component, unlike
    // the hack panel, whose own success event opens its gate.
    use.unlockFunctionCall.addPersistentListener(door, &doorSystem::unlockDoor);
    lab().computer = &computer;
    lab().recordsDoor = &door;
    // Logged into, it stays unlocked through the saves (the door it unlocks keeps its own state).
    engine::Ref<computerDevice> computerRef(&computer);
    makeLevelObjectPersistent(
        station, "lab computer",
        {yesNoStat(
            "Unlocked", [computerRef] { return computerRef && computerRef->unlocked; },
            [computerRef](bool unlocked) {
                // Here the component's own unlock method is called instead of its fields being
                // set, and no code has to be typed. The test for unlocked keeps a load from
                // running it a second time.
                if (computerRef && unlocked && !computerRef->unlocked)
                    computerRef->unlockComputerWithUsb();
            })});
}

void buildCompass() {
    part("Compass Pedestal", Vector3(0, 0.45f, 5.2f), Vector3(0.6f, 0.9f, 0.6f));
    SceneObject& compass =
        usable("Old Compass", Vector3(0, 1.05f, 5.2f), Vector3(0.4f, 0.3f, 0.4f), "Examine");
    // The trigger the player stands in is the device's own collider, raised around the stand.
    compass.getComponent<engine::BoxCollider>()->setSize(Vector3(1.6f, 2, 2.4f));
    compass.getComponent<engine::BoxCollider>()->setCenter(Vector3(0, 0, -0.9f));
    SceneObject& caseLook =
        part("Old Compass Case", Vector3(0, 1.05f, 5.2f), Vector3(0.3f, 0.08f, 0.3f));
    // Case and needle become children of the device object, so they travel with it to the camera
    // and turn with it. Their colliders are off so that they push nothing on the way.
    caseLook.transform().setParent(&compass.transform());
    caseLook.getComponent<engine::BoxCollider>()->setEnabled(false);
    SceneObject& needle =
        part("Old Compass Needle", Vector3(0, 1.1f, 5.2f), Vector3(0.04f, 0.03f, 0.24f));
    needle.transform().setParent(&compass.transform());
    needle.getComponent<engine::BoxCollider>()->setEnabled(false);
    auto& use = compass.addComponent<electronicDevice>();
    use.useMoveCameraToDevice = true;
    auto& mover = compass.addComponent<moveDeviceToCamera>();
    mover.distanceFromCamera = 0.8f;
    mover.minZoomDistance = 0.5f;
    mover.maxZoomDistance = 1.2f;
    mover.zoomSpeed = 2;
    mover.activateExaminateObjectSystem = true;
    // At this station the trigger sits on the very object that is carried to the camera, so the
    // mover is told which collider it is.
    mover.deviceTrigger = compass.getComponent<engine::BoxCollider>();
    auto& examine = compass.addComponent<examineObjectSystem>();
    examine.objectCanBeRotated = true;
    examine.rotationSpeed = 1;
    examine.verticalRotationEnabled = false;
    // The zoom keys bring it nearer or take it farther, the reset keys turn it back; the cancel
    // key puts it back on its pedestal, as the use key does.
    examine.zoomCanBeUsed = true;
    examine.useSecundaryCancelExamineFunction = true;
    examine.secundaryCancelExamineFunction.addPersistentListener(
        examine, &examineObjectSystem::stopExamineDevice);
    lab().compass = &examine;
}

void buildPuzzle() {
    SceneObject& station =
        usable("Puzzle Table", Vector3(-4, 1, 4.0f), Vector3(1.6f, 2, 1.2f), "Solve");
    part("Puzzle Table Top", Vector3(-4, 0.45f, 5.6f), Vector3(1.8f, 0.9f, 1));
    auto& use = station.addComponent<electronicDevice>();
    use.useMoveCameraToDevice = true;
    SceneObject& view = SceneObject::create("Puzzle Table View", &station.transform());
    // From 2.3 high and pitched 55 degrees down, the view meets the table's upper face, 1.4 lower,
    // about 1.4 / tan 55 = 0.98 further on, at z 5.68. Gear and slot lie at z 5.6, so both stay
    // near the middle of the picture's height.
    view.transform().setPosition(Vector3(-4, 2.3f, 4.7f));
    view.transform().setRotation(Quaternion::euler(55, 0, 0));
    auto& mover = station.addComponent<moveCameraToDevice>();
    mover.cameraPosition = &view;

    // The gear, loose on the table's west end, and its slot at the east end.
    SceneObject& gear =
        part("Puzzle Gear", Vector3(-4.5f, 1.03f, 5.6f), Vector3(0.25f, 0.16f, 0.25f));
    gear.addComponent<engine::Rigidbody>().setMass(0.5f);
    part("Puzzle Slot Mark", Vector3(-3.4f, 0.905f, 5.6f), Vector3(0.34f, 0.01f, 0.34f));
    SceneObject& slotObject = SceneObject::create("Puzzle Slot", &root());
    slotObject.transform().setPosition(Vector3(-3.4f, 1.03f, 5.6f));
    // The trigger covers x -3.6 to -3.2, and the gear starts with its edge at -4.375, so it cannot
    // count as placed before it has been dragged across the table.
    slotObject.addComponent<engine::BoxCollider>(Vector3(0.4f, 0.4f, 0.4f)).setIsTrigger(true);

    auto& puzzle = station.addComponent<puzzleSystem>();
    puzzle.dragableElements = {&gear};
    puzzle.maxRaycastDistance = 10;
    // The number of placed pieces that solves the puzzle. The slot's placed event adds one for the
    // gear, so a further piece needs its own slot, its own listener and a higher number here.
    puzzle.numberObjectsToPlace = 1;
    puzzle.freezeRotationWhenGrabbed = true;
    // The held gear turns with the movement keys while the turn key is held; the reset key, or
    // leaving the table unsolved, puts it back where it lay.
    puzzle.objectCanBeRotated = true;
    puzzle.rotateSpeed = 3;
    puzzle.canResetObjectsWhileUsing = true;
    puzzle.resetObjectsWhenStopUse = true;
    use.functionToUseDevice.addPersistentListener(puzzle, &puzzleSystem::startOrStopPuzzle);
    auto& slot = slotObject.addComponent<placeObjectSystem>();
    slot.objectToPlace = &gear;
    slot.puzzleManager = &puzzle;
    slot.placeObjectPositionSpeed = 2;
    slot.placeObjectRotationSpeed = 4;
    slot.objectPlacedEvent.addPersistentListener(puzzle,
                                                 &puzzleSystem::increaseNumberObjectsPlaced);
    lab().puzzle = &puzzle;
    lab().slot = &slot;
    lab().gear = &gear;
    // Solved, the gear sits in its slot through the saves and the puzzle stays solved.
    engine::Ref<puzzleSystem> puzzleRef(&puzzle);
    engine::Ref<placeObjectSystem> slotRef(&slot);
    makeLevelObjectPersistent(
        station, "gear puzzle",
        {yesNoStat(
            "Solved", [puzzleRef] { return puzzleRef && puzzleRef->puzzleSolved; },
            [puzzleRef, slotRef](bool solved) {
                puzzleSystem* p = puzzleRef.get();
                placeObjectSystem* place = slotRef.get();
                if (!p || !place || !solved || p->puzzleSolved) return;
                // Puzzle and slot are marked together, so neither takes the gear for one still to
                // be placed. The placed event is not called on this way, so the count of placed
                // pieces is not touched.
                p->puzzleSolved = true;
                place->objectPlaced = true;
                if (SceneObject* piece = place->objectToPlace.get()) {
                    // The slot is at height 1.03, while a gear lying on the table would have its
                    // centre at 0.98. Made kinematic, the gear stays at the slot's pose and does
                    // not fall out of it.
                    if (auto* body = piece->getComponent<engine::Rigidbody>())
                        body->setIsKinematic(true);
                    piece->transform().setPositionAndRotation(place->transform().position(),
                                                              place->transform().rotation());
                }
            })});
}

// Presses the keys and drags the mouse the lab's stations ask for, and reports what they do.
class LabAreaDriver : public engine::Behaviour {
  public:
    // Set by addLabAreaDriver and owned by its caller. note writes through it without a test, so
    // the journal has to outlive the driver.
    std::vector<std::string>* journal = nullptr;
    engine::Ref<usingDevicesSystem> devices;

    // The order matters. The area is switched before the early returns, so it also goes off once
    // the window has passed. A due key is released before a phase may run, and at most one phase
    // runs per update. The driver sits on the player, not in the area, so it keeps running while
    // the area is off.
    void update() override {
        progress.keep(phase);
        const float now = levelTime();
        // The lab exists only in its window.
        if (SceneObject* area = lab().root.get()) {
            // Played by hand, the area is there at all times, since such a player keeps to no
            // timetable.
            const bool inWindow =
                AreaDriver::playedByHand() || (now >= kLabStart && now <= kLabEnd);
            if (area->activeSelf() != inWindow) area->setActive(inWindow);
        }
        if (now < kLabStart || now > kLabEnd) return;
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || AreaDriver::playedByHand()) return;
        // One key is down at a time, and after its release there is a pause of 0.05 s without
        // phases, so that two presses of the same key are read as two. A key held for 0.05 s is
        // thus followed by the next one after 0.1 s at the earliest.
        if (keyHeld && now >= releaseAt) {
            AreaDriver::hands().releaseKey(heldKey);
            keyHeld = false;
            idleUntil = now + 0.05f;
        }
        if (keyHeld || now < idleUntil) return;
        turnViewNorth(now);
        const Frame frame{now, lab(), AreaDriver::hands()};
        // The value of phase is the index into this table, so it has to list the functions in
        // exactly the order of Phase and with none left out. A new phase goes into both at the
        // same place; otherwise every later phase would call the wrong function.
        static constexpr PhaseStep steps[] = {&LabAreaDriver::crateOnPlate,
                                              &LabAreaDriver::plateGateOpening,
                                              &LabAreaDriver::toHackPanel,
                                              &LabAreaDriver::hackPanelShown,
                                              &LabAreaDriver::hacking,
                                              &LabAreaDriver::hackGateOpening,
                                              &LabAreaDriver::leavingHackPanel,
                                              &LabAreaDriver::leftHackPanel,
                                              &LabAreaDriver::toComputer,
                                              &LabAreaDriver::typing,
                                              &LabAreaDriver::unlocking,
                                              &LabAreaDriver::recordsDoorOpening,
                                              &LabAreaDriver::leavingComputer,
                                              &LabAreaDriver::leftComputer,
                                              &LabAreaDriver::toCompass,
                                              &LabAreaDriver::compassRaised,
                                              &LabAreaDriver::lookingAtCompass,
                                              &LabAreaDriver::compassGoingBack,
                                              &LabAreaDriver::toPuzzleTable,
                                              &LabAreaDriver::grabbingGear,
                                              &LabAreaDriver::gearGrabbed,
                                              &LabAreaDriver::dragging,
                                              &LabAreaDriver::solving,
                                              &LabAreaDriver::leavingPuzzleTable,
                                              &LabAreaDriver::leftPuzzleTable,
                                              &LabAreaDriver::backToStrip,
                                              &LabAreaDriver::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)(frame);
    }

  private:
    // The stations in the order they are played: the plate, the hack panel, the computer, the
    // compass and the puzzle table, then the way back.
    enum class Phase {
        crateOnPlate,
        plateGateOpening,
        toHackPanel,
        hackPanelShown,
        hacking,
        hackGateOpening,
        leavingHackPanel,
        leftHackPanel,
        toComputer,
        typing,
        unlocking,
        recordsDoorOpening,
        leavingComputer,
        leftComputer,
        toCompass,
        compassRaised,
        lookingAtCompass,
        compassGoingBack,
        toPuzzleTable,
        grabbingGear,
        gearGrabbed,
        dragging,
        solving,
        leavingPuzzleTable,
        leftPuzzleTable,
        backToStrip,
        done
    };
    // What the phases read this frame.
    struct Frame {
        float now;
        LabDevices& l;
        engine::ScriptedInput& script;
    };
    using PhaseStep = void (LabAreaDriver::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void crateOnPlate(const Frame& f) {
        // The driver does nothing for the push itself; the pilot's walk does it. Like the other
        // waiting phases, this one goes by the device's state and not by time, so a slow push only
        // delays the rest.
        if (f.l.plate && f.l.plate->isPressed()) {
            note("the crate presses the plate");
            phase = Phase::plateGateOpening;
        }
    }
    void plateGateOpening(const Frame& f) {
        if (f.l.plateGate && f.l.plateGate->isDoorOpened()) {
            note("the plate's gate is open");
            phase = Phase::toHackPanel;
        }
    }
    void toHackPanel(const Frame&) {
        if (useAt(kHackStand, "Hack Panel")) phase = Phase::hackPanelShown;
    }
    void hackPanelShown(const Frame& f) {
        if (f.l.hack && f.l.hack->checkHackState) {
            note("the hack panel shows its row");
            symbol = 0;
            phase = Phase::hacking;
        }
    }
    void hacking(const Frame& f) {
        // Sends one arrow per call, since hold keeps the next call away until the key is up again.
        // The entries of order are 0 to 3 and index both lists: an order of 2, 0 presses up, then
        // left, and the third call starts waiting for the hacked flag.
        if (f.l.hack && symbol < static_cast<int>(f.l.hack->order.size())) {
            const KeyCode arrows[] = {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                                      KeyCode::DownArrow};
            const char* names[] = {"left", "right", "up", "down"};
            const int s = f.l.hack->order[static_cast<size_t>(symbol++)];
            hold(arrows[s], f.now, 0.05f);
            note(std::string("press the ") + names[s] + " arrow");
        } else if (f.l.hack && f.l.hack->hacked) {
            note("the panel is hacked");
            phase = Phase::hackGateOpening;
        }
    }
    void hackGateOpening(const Frame& f) {
        if (f.l.hackGate && f.l.hackGate->isDoorOpened()) {
            note("the hack gate is open");
            usedAt = f.now;
            phase = Phase::leavingHackPanel;
        }
    }
    void leavingHackPanel(const Frame& f) {
        // The panel sends the camera back a second after the hack; the use then ends.
        if (f.now > usedAt + 1.5f) {
            press("press E to leave the hack panel", f.now);
            phase = Phase::leftHackPanel;
        }
    }
    void leftHackPanel(const Frame& f) {
        if (f.l.hack && !f.l.hack->getComponent<electronicDevice>()->usingDevice) {
            note("left the hack panel");
            phase = Phase::toComputer;
        }
    }
    void toComputer(const Frame& f) {
        if (useAt(kComputerStand, "Lab Computer")) {
            usedAt = f.now;
            digit = 0;
            phase = Phase::typing;
        }
    }
    void typing(const Frame& f) {
        // The second of waiting, counted from the use key, gives the camera and the login screen
        // time to arrive before the first digit. If the use ends early, no further key is sent.
        if (!f.l.computer || !f.l.computer->usingDevice || f.now <= usedAt + 1.0f) return;
        if (digit < 4) {
            const char d = kPassword[digit++];
            // Relies on the number keys having consecutive values from Alpha0 on: the character
            // '5' is 5 past '0' and so gives Alpha5.
            hold(static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (d - '0')), f.now, 0.05f);
            note(std::string("type ") + d);
        } else {
            hold(KeyCode::Return, f.now, 0.05f);
            note("press Return");
            phase = Phase::unlocking;
        }
    }
    void unlocking(const Frame& f) {
        if (f.l.computer && f.l.computer->unlocked) {
            note("the computer is unlocked");
            phase = Phase::recordsDoorOpening;
        }
    }
    void recordsDoorOpening(const Frame& f) {
        if (f.l.recordsDoor && f.l.recordsDoor->isDoorOpened()) {
            note("the records room door is open");
            phase = Phase::leavingComputer;
        }
    }
    // The use key both starts and ends a use. If the computer is no longer in use, pressing it
    // would log the player in again, so that case goes straight on to the compass.
    void leavingComputer(const Frame& f) {
        // Unlocked, the computer shows its records until the player leaves it.
        if (const auto* use = f.l.computer->getComponent<electronicDevice>();
            use && use->usingDevice) {
            press("press E to leave the computer", f.now);
            phase = Phase::leftComputer;
        } else {
            phase = Phase::toCompass;
        }
    }
    void leftComputer(const Frame& f) {
        if (!f.l.computer->getComponent<electronicDevice>()->usingDevice) {
            note("left the computer");
            phase = Phase::toCompass;
        }
    }
    void toCompass(const Frame& f) {
        if (useAt(kCompassStand, "Old Compass")) {
            usedAt = f.now;
            phase = Phase::compassRaised;
        }
    }
    void compassRaised(const Frame& f) {
        // The use begins before the compass has reached the camera, so the flag alone is not
        // enough. This wait and the 2.5 s of the next phase both count from the press of the use
        // key, which leaves about 1.3 s for looking.
        if (f.l.compass && f.l.compass->usingDevice && f.now > usedAt + 1.2f) {
            note("the compass is before the camera");
            phase = Phase::lookingAtCompass;
        }
    }
    void lookingAtCompass(const Frame& f) {
        if (f.now < usedAt + 2.5f) return;  // looked at for a moment
        press("press E to put the compass back", f.now);
        phase = Phase::compassGoingBack;
    }
    void compassGoingBack(const Frame& f) {
        if (f.l.compass && !f.l.compass->usingDevice) {
            note("the compass is back on its pedestal");
            phase = Phase::toPuzzleTable;
        }
    }
    void toPuzzleTable(const Frame& f) {
        if (useAt(kPuzzleStand, "Puzzle Table")) {
            usedAt = f.now;
            phase = Phase::grabbingGear;
        }
    }
    void grabbingGear(const Frame& f) {
        // The mouse has to hit the gear on the screen, and its place there is right only once the
        // camera has come to rest above the table, hence the wait of 1.5 s.
        if (f.l.puzzle && f.l.puzzle->usingPuzzle && f.now > usedAt + 1.5f) {
            mouse = onScreen(f.l.gear->transform().position());
            f.script.moveMouse(mouse);
            f.script.pressMouseButton(0);
            phase = Phase::gearGrabbed;
        }
    }
    // Runs in the update after the press and asks the puzzle what it holds. After a miss the
    // button is let go and usedAt is set anew, so the grab is tried again 1.5 s later with the
    // gear's place on the screen worked out afresh.
    void gearGrabbed(const Frame& f) {
        if (f.l.puzzle && f.l.puzzle->currentGrabbedObject.get() == f.l.gear.get()) {
            note("the mouse grabs the gear");
            dragFrames = 0;
            phase = Phase::dragging;
        } else if (f.l.puzzle) {
            f.script.releaseMouseButton(0);
            note("the mouse missed the gear");
            phase = Phase::grabbingGear;
            usedAt = f.now;
        }
    }
    void dragging(const Frame& f) {
        // The button stays down until the slot reports the gear as placed; letting go earlier
        // would drop it on the way.
        if (f.l.slot && f.l.slot->objectPlaced) {
            f.script.releaseMouseButton(0);
            note("the gear glides into its slot");
            phase = Phase::solving;
        } else if (dragFrames++ < 90) {
            // The target is worked out anew in each update, and the pointer goes at most 8 pixels
            // towards it, so the held gear can follow. With 20 pixels left it moves 8, 8 and then
            // the last 4. After 90 moves, 720 pixels at most, the pointer rests and the phase goes
            // on watching the slot.
            const Vector2 target = onScreen(f.l.slot->transform().position());
            const Vector2 step = target - mouse;
            const float length = step.magnitude();
            mouse = length > 8 ? mouse + step * (8 / length) : target;
            f.script.moveMouse(mouse);
        }
    }
    void solving(const Frame& f) {
        if (f.l.puzzle && f.l.puzzle->puzzleSolved) {
            note("the puzzle is solved");
            solvedAt = f.now;
            phase = Phase::leavingPuzzleTable;
        }
    }
    void leavingPuzzleTable(const Frame& f) {
        if (f.now > solvedAt + 1.0f) {
            press("press E to leave the puzzle table", f.now);
            phase = Phase::leftPuzzleTable;
        }
    }
    void leftPuzzleTable(const Frame& f) {
        if (f.l.puzzle && !f.l.puzzle->usingPuzzle) {
            note("left the puzzle table");
            phase = Phase::backToStrip;
        }
    }
    void backToStrip(const Frame&) {
        // The walk back ends at z -2.5; passing -1.2 already counts, so the exact stopping point
        // does not matter.
        if (transform().position().z < -1.2f) {
            note("back on the strip");
            phase = Phase::done;
        }
    }
    // Does nothing, but the table needs an entry for the last phase, which is never left.
    void done(const Frame&) {}

    Phase phase = Phase::crateOnPlate;

    // The phase reached, kept through a load the pilot makes.

    PhaseProgress progress{"demoLab"};
    int symbol = 0;
    int digit = 0;
    int dragFrames = 0;
    bool viewTurned = false;
    bool keyHeld = false;
    KeyCode heldKey = KeyCode::E;
    float releaseAt = 0;
    float idleUntil = 0;
    // The start of the wait in progress, not always a use: it is set at the use key, when the hack
    // gate has opened, and after a missed grab. The phases that set it and those that read it have
    // to stay paired.
    float usedAt = 0;
    float solvedAt = 0;
    Vector2 mouse;

    // Gives the pixel under which a point of the world is seen by the main camera, dropping the
    // depth. Without a camera it returns a fixed point, so the callers get a usable position in
    // either case.
    static Vector2 onScreen(Vector3 world) {
        engine::Camera* view = engine::Camera::main();
        if (!view) return Vector2(640, 360);
        const Vector3 p = view->worldToScreenPoint(world);
        return Vector2(p.x, p.y);
    }
    std::string selected() {
        SceneObject* o = devices ? devices->getCurrentDeviceToUse() : nullptr;
        return o ? o->name() : std::string();
    }
    void note(const std::string& what) { journal->push_back(timeStamp() + "lab: " + what); }
    // Remembers a single key, so a second call before the release would leave the first key down.
    // update prevents this by running no phase while a key is held.
    void hold(KeyCode key, float now, float seconds) {
        AreaDriver::hands().pressKey(key);
        heldKey = key;
        keyHeld = true;
        releaseAt = now + seconds;
    }
    void press(const std::string& what, float now) {
        note(what);
        // A length of zero still gives a real press: the release is tested at the start of update,
        // before the phases, so the key stays down until the next update.
        hold(KeyCode::E, now, 0);
    }
    // The player arrives facing the strip; as a player would, he first turns his view north to
    // the lab with the look input (the pilot walks by the view, so the walks are unchanged).
    void turnViewNorth(float now) {
        // Steers a little in each update, alongside the phases, until the view points at the
        // target or 4 s of the window have passed. The look input is then released once and the
        // flag ends the turning for good. The target's x of 4 is that of the middle station in the
        // row from -4 to 12.
        if (viewTurned) return;
        auto* router = getComponent<playerInputManager>();
        engine::Camera* view = engine::Camera::main();
        if (!router || !view) return;
        if (steerLookToward(*router, view->transform(), Vector3(4, 1.2f, 14)) ||
            now > kLabStart + 4) {
            releaseLook(*router);
            viewTurned = true;
        }
    }
    // Presses the use key once the player stands still at `stand` with `device` selected (a
    // stick still pushed would be read by a station that takes the stick, as the hack does).
    bool useAt(const Vector3& stand, const std::string& device) {
        const Vector3 at = transform().position();
        const float dx = at.x - stand.x, dz = at.z - stand.z;
        // The distance is taken on the floor only, so the player's height plays no part. At 0.5
        // off in both x and z it is 0.71 and still counts; at 0.6 each it is 0.85 and does not. A
        // phase calls this again in each update until it returns true.
        if (std::sqrt(dx * dx + dz * dz) > 0.8f || selected() != device) return false;
        const auto* stick = getComponent<playerInputManager>();
        if (stick && stick->getPlayerRawMovementAxis() != Vector2::zero()) return false;
        press("press E at the " + device, levelTime());
        return true;
    }
};

}  // namespace

void buildLabArea(std::vector<std::string>& journal) {
    // Drops the references of an earlier build first, so that no phase can take a device of the
    // old level for one of the new.
    lab() = {};
    SceneObject& area = SceneObject::create("Lab Area");
    // Set before the builders run, since everything they create is hung under this root. Switching
    // the root then switches the whole lab.
    lab().root = &area;
    buildPlate();
    buildHackPanel();
    buildComputer();
    buildCompass();
    buildPuzzle();
    // Switched off until the window opens: the strip is a way between the level's areas.
    area.setActive(false);
    journal.push_back(
        "Lab area built: crate and pressure plate, hack panel, computer, compass, puzzle table");
}

// The player has to carry its usingDevicesSystem already; without one no driver is added. The
// driver is also what switches the area on, so the lab then stays off.
void addLabAreaDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto* devices = player.getComponent<usingDevicesSystem>();
    if (!devices) return;
    auto& driver = player.addComponent<LabAreaDriver>();
    driver.journal = &journal;
    driver.devices = devices;
}

std::vector<DemoPilot::Step> labAreaSteps() {
    using S = DemoPilot;
    // The walks start at fixed times whatever the driver has reached, so each gap has to hold the
    // run and the whole use of a station. The puzzle table gets 9 s, from t + 26 to t + 35, for
    // the run, the 1.5 s wait, the drag and the 1 s pause at the end. A longer phase needs the
    // later steps moved back, and kLabEnd with them if the window gets too short.
    constexpr float t = kLabStart;
    return {
        S::walkToStep(t, "run behind the lab's crate", kBehindCrate, true, 0.2f),
        S::walkToStep(t + 0.1f, "push the crate onto the plate", kCratePushed, false, 0.2f),
        S::walkToStep(t + 6.0f, "step back from the crate", Vector3(12, 0, 5.6f), false),
        S::walkToStep(t + 6.1f, "run to the hack panel", kHackStand, true),
        S::walkToStep(t + 13.0f, "run to the lab computer", kComputerStand, true),
        S::walkToStep(t + 20.0f, "run to the old compass", kCompassStand, true),
        S::walkToStep(t + 26.0f, "run to the puzzle table", kPuzzleStand, true),
        S::walkToStep(t + 35.0f, "run back to the strip", Vector3(-4, 0, -2.5f), true),
        S::walkToStep(t + 35.1f, "run east along the strip", Vector3(6, 0, -2.5f), true),
        DemoPilot::Step{t + 35.2f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
