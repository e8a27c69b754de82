#include "content/levels/proving/strip/provingTerminal.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/ui/localizedFields.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/vector2.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "src/devices/doors/doorSystem.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/moveCameraToDevice.h"
#include "src/devices/terminals/accessTerminal.h"
#include "src/ui/localization/localizedText.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

constexpr const char* kCode = "4711";
constexpr const char* kWrongCode = "1234";
constexpr float kWallZ = 8;
constexpr float kGateX = -30;
// The terminal stands on the gate's west side.
constexpr float kTerminalX = kGateX - 2.4f;

const Vector3 kStrip(2, 0, -2.5f);
const Vector3 kTerminalStand(kTerminalX, 0, 6.8f);
const Vector3 kBeforeGate(kGateX, 0, 6.6f);
const Vector3 kBeyondGate(kGateX, 0, 9.6f);

struct KeypadParts {
    engine::Ref<accessTerminal> terminal;
    engine::Ref<doorSystem> gate;
    engine::Ref<SceneObject> screen;
    engine::Ref<SceneObject> keypad;
    engine::Ref<engine::Text> state;
};
KeypadParts& keypadParts() {
    static KeypadParts parts;
    return parts;
}

// Shows the terminal's screen exactly while the terminal is used.
class TerminalScreenShown : public engine::Behaviour {
  public:
    void update() override {
        KeypadParts& p = keypadParts();
        if (SceneObject* screen = p.screen.get(); screen && p.terminal)
            if (screen->activeSelf() != p.terminal->usingDevice)
                screen->setActive(p.terminal->usingDevice);
    }
};

// The screen: a panel named as the terminal's background, the code entered so far, the state
// line, and the keys 1 to 9 and 0, each named after the digit it enters.
void buildScreen(accessTerminal& terminal) {
    SceneObject& canvas = menuCanvas("Keypad Terminal Screen", 6);
    SceneObject& panel = menuPanel(canvas, terminal.backgroundPanelName, Vector2(360, 440),
                                   Color(0.08f, 0.1f, 0.12f, 0.92f));
    engine::Text& title = menuLabel(panel, "", Vector2(0, 180), 24);
    // The proving ground tells its visitors the code: the wrong one is theirs to try.
    QRN::Localization::writeLocalizedText(title, std::string("GATE - the code is ") + kCode);
    engine::Text& field = menuLabel(panel, "", Vector2(0, 130), 32);
    engine::Text& state = menuLabel(panel, "", Vector2(0, 88), 22);
    state.text = terminal.lockedStateString;
    SceneObject& keypad = SceneObject::create("Keypad Terminal Keys", &panel.transform());
    anchoredRect(keypad, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(0, 0));
    const char* digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    for (int k = 0; k < 10; ++k) {
        const int column = k == 9 ? 1 : k % 3, row = k / 3;
        SceneObject& key = menuPanelAt(keypad, digits[k], Vector2(80, 56),
                                       Vector2(-90 + 90.0f * column, 20 - 66.0f * row),
                                       Color(0.2f, 0.3f, 0.35f, 0.95f));
        engine::Text& face = menuLabel(key, "", Vector2(0, 0), 26);
        face.text = digits[k];
        face.raycastTarget = false;
    }
    terminal.keys = &keypad;
    terminal.currectCode = &field;
    terminal.stateText = &state;
    localizeField(terminal, &accessTerminal::lockedStateString, {&state});
    localizeField(terminal, &accessTerminal::unlockedStateString, {&state});
    // The light along the screen's top takes the locked or unlocked colour, as the state line
    // does; the panel itself stays dark, so the line can be read on it.
    terminal.wallPaper = menuPanelAt(panel, "Keypad Terminal Light", Vector2(340, 10),
                                     Vector2(0, 208), terminal.lockedColor)
                             .getComponent<engine::Image>();
    canvas.setActive(false);
    KeypadParts& p = keypadParts();
    p.screen = &canvas;
    p.keypad = &keypad;
    p.state = &state;
}

// The terminal as the right code left it, without the unlock's own doings (the gate has its
// own saved state): unlocked, its state line and light saying so.
void showUnlocked(accessTerminal& terminal) {
    terminal.unlocked = true;
    terminal.locked = false;
    if (engine::Text* state = terminal.stateText.get()) {
        state->text = terminal.unlockedStateString;
        state->color = terminal.unlockedColor;
    }
    if (engine::Image* light = terminal.wallPaper.get()) light->color = terminal.unlockedColor;
}

// A gate in the wall at `kWallZ`: a leaf that slides up out of the way when opened.
doorSystem& buildGate() {
    provingBlock("Keypad Gate Wall West", Vector3(kGateX - 1.8f, 1.2f, kWallZ),
                 Vector3(2, 2.4f, 0.2f), Color(0.45f, 0.45f, 0.5f, 1));
    provingBlock("Keypad Gate Wall East", Vector3(kGateX + 1.8f, 1.2f, kWallZ),
                 Vector3(2, 2.4f, 0.2f), Color(0.45f, 0.45f, 0.5f, 1));
    SceneObject& doorway = SceneObject::create("Keypad Gate");
    doorway.transform().setPosition(Vector3(kGateX, 0, kWallZ));
    SceneObject& leaf = provingBlock("Keypad Gate Leaf", Vector3(kGateX, 1.1f, kWallZ),
                                     Vector3(1.6f, 2.2f, 0.15f), Color(0.75f, 0.55f, 0.15f, 1));
    leaf.transform().setParent(&doorway.transform());
    SceneObject& open = SceneObject::create("Keypad Gate Open", &doorway.transform());
    open.transform().setLocalPosition(Vector3(0, 3.2f, 0));
    auto& door = doorway.addComponent<doorSystem>();
    door.doorTypeInfo = doorSystem::doorType::button;
    door.openSpeed = 3;
    door.locked = true;
    doorSystem::singleDoorInfo info;
    info.doorMesh = &leaf;
    info.openedPosition = &open;
    door.doorsInfo = {info};
    return door;
}

class KeypadTerminalStation : public ProvingStation {
  public:
    KeypadTerminalStation()
        : ProvingStation("keypad terminal", kKeypadTerminalStart, kKeypadTerminalEnd) {}

  private:
    bool screenWasShown = false;
    bool gateWasOpen = false;

    bool screenShown() const {
        SceneObject* screen = keypadParts().screen.get();
        return screen && screen->activeInHierarchy();
    }
    std::string stateLine() const {
        engine::Text* state = keypadParts().state.get();
        return state ? state->text : std::string("?");
    }
    std::string gateLine() const {
        doorSystem* gate = keypadParts().gate.get();
        if (!gate) return "missing";
        return std::string(gate->isDoorClosed() ? "shut" : "open") +
               (gate->locked ? " and locked" : "");
    }
    // One click on each key of `code`, in order.
    void typeCode(const char* code) {
        for (const char* digit = code; *digit; ++digit)
            actions.push_back({0.3f, [this, key = std::string(1, *digit)] {
                                   SceneObject* keypad = keypadParts().keypad.get();
                                   SceneObject* button = nullptr;
                                   if (keypad)
                                       for (engine::Transform* child :
                                            keypad->transform().children())
                                           if (child->sceneObject().name() == key)
                                               button = &child->sceneObject();
                                   return click(button, "click " + key + " on the keypad");
                               }});
    }
    void begin() override {
        note("the gate is " + gateLine());
        walk(kTerminalStand, "walk to the keypad terminal");
        actions.push_back({0.4f, [this] { return use("Keypad Terminal"); }});
        actions.push_back({0.2f, [this] { return screenShown(); }});
        typeCode(kWrongCode);
        actions.push_back({0.5f, [this] {
                               note(std::string("after ") + kWrongCode + " the screen says " +
                                    stateLine() + ", the gate is " + gateLine());
                               return true;
                           }});
        typeCode(kCode);
        actions.push_back({0.4f, [this] {
                               note(std::string("after ") + kCode + " the screen says " +
                                    stateLine());
                               frameKeyMoment(Vector3(kTerminalX + 0.4f, 2.2f, 4.5f),
                                              Vector3(kGateX - 0.5f, 1, 8));
                               return true;
                           }});
        // The terminal lets go of the player a moment after the unlock.
        actions.push_back({0, [this] { return !screenShown(); }});
        walk(kBeforeGate, "walk to the gate");
        walk(kBeyondGate, "walk through the gate");
        actions.push_back({0.2f, [this] {
                               note("through the gate");
                               return true;
                           }});
        walk(kBeforeGate, "walk back through the gate");
        walkBackToStrip(kStrip);
    }
    void watch() override {
        const bool shown = screenShown();
        if (shown != screenWasShown)
            note(shown ? "the keypad shows on the screen" : "the keypad screen closes");
        screenWasShown = shown;
        doorSystem* gate = keypadParts().gate.get();
        const bool open = gate && !gate->isDoorClosed();
        if (open && !gateWasOpen) note("the gate slides open");
        gateWasOpen = open;
    }
};

}  // namespace

void buildKeypadTerminalStation(std::vector<std::string>& journal) {
    keypadParts() = {};
    doorSystem& gate = buildGate();
    provingBlock("Keypad Terminal Post", Vector3(kTerminalX, 0.7f, kWallZ - 0.25f),
                 Vector3(0.5f, 1.4f, 0.3f), Color(0.25f, 0.3f, 0.4f, 1));
    // The use reaches a player anywhere before the post, not only on the pilot's spot.
    electronicDevice& use = provingDevice("Keypad Terminal", Vector3(kTerminalX, 1, 7),
                                          Vector3(2.4f, 2, 2), "Enter the code");
    // The use ends with the unlock: the player is let go once the code is right.
    use.stopUsingDeviceWhenUnlock = true;
    hidePromptWhileUsed(use);
    auto& terminal = use.sceneObject().addComponent<accessTerminal>();
    terminal.code = kCode;
    // The digit keys type the code as the keypad's keys do.
    terminal.allowToUseKeyboard = true;
    // A moment to read "Unlocked" before the terminal lets go of the player.
    terminal.waitDelayAfterUnlock = 1;
    buildScreen(terminal);
    // The view moves before the keypad and frees the cursor, so that a mouse can click its keys.
    SceneObject& view = SceneObject::create("Keypad Terminal View", &use.sceneObject().transform());
    view.transform().setPosition(Vector3(kTerminalX, 1.5f, 6.4f));
    use.sceneObject().addComponent<moveCameraToDevice>().cameraPosition = &view;
    use.sceneObject().addComponent<TerminalScreenShown>();
    use.functionToUseDevice.addPersistentListener(terminal, &accessTerminal::activateTerminal);
    // Unlocked, the terminal's device unlocks the gate and opens it.
    use.unlockFunctionCall.addPersistentListener(gate, &doorSystem::unlockDoor);
    use.unlockFunctionCall.addPersistentListener(gate, &doorSystem::openDoors);
    KeypadParts& p = keypadParts();
    p.terminal = &terminal;
    p.gate = &gate;
    // A save keeps the gate (open, locked) and whether the terminal was unlocked: loaded as
    // unlocked, its screen says so and takes no code again.
    makeDoorPersistent(gate, "gate");
    engine::Ref<accessTerminal> unlockedOne(&terminal);
    makeLevelObjectPersistent(
        terminal.sceneObject(), "terminal",
        {yesNoStat(
            "Unlocked", [unlockedOne] { return unlockedOne && unlockedOne->unlocked; },
            [unlockedOne](bool unlocked) {
                if (unlocked && unlockedOne) showUnlocked(*unlockedOne);
            })});
    journal.push_back("proving: the keypad terminal stands at x -32 beside a locked gate");
}

void playKeypadTerminalStation(LevelPlayer& player) {
    player.object.addComponent<KeypadTerminalStation>().journal = &player.journal;
}

}  // namespace content
