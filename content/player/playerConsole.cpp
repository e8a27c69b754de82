/*
 * Builds a developer console on the player: a window of text lines with a prompt, a table of
 * commands and a key to open it. The router's key press goes to ConsoleKey, which opens the
 * console and then watches the raw keys itself to close it. Commands run through events: most call
 * the console or the fly system directly, while the effect command passes its word to
 * ConsoleEffects. The window is built before anything else is set, because the console's pointers
 * to its parts come from there.
 */
#include "content/player/playerConsole.h"

#include <string>

#include "content/scenes/levelActions.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/keyCode.h"
#include "engine/ui/mask.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollRect.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "engine/ui/verticalLayoutGroup.h"
#include "src/camera/effects/cameraEffectSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/managers/gameManager.h"
#include "src/input/playerInputManager.h"
#include "src/locomotion/flight/flySystem.h"
#include "src/ui/developer/consoleMode.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector2;

// Used both to add the key group and to bind its handler; the two have to agree.
constexpr const char* kGroup = "Developer";
constexpr float kLineHeight = 24;

// The console key opens the console through its handler; while the console is open the
// player's keys type into it instead of reaching the router, so the same key (or Escape) closes
// it from here, a frame after it opened.
class ConsoleKey : public engine::Behaviour {
  public:
    Ref<consoleMode> console;

    // Only ever opens, despite its name: when the console is already open it returns, and closing
    // is left to update.
    void toggle() {
        consoleMode* c = console.get();
        if (!c || c->consoleOpened) return;
        c->inputActivateConsoleMode();
        // A key counts as down for the whole frame of its press. If the console opens in frame
        // 500, update in frame 500 would see the same backquote and close it at once; the stamp
        // makes it wait until frame 501, when only a new press counts.
        openedAt_ = engine::Time::frameCount();
    }

    void update() override {
        consoleMode* c = console.get();
        if (!c || !c->consoleOpened || engine::Time::frameCount() == openedAt_) return;
        if (engine::Input::getKeyDown(KeyCode::BackQuote) ||
            engine::Input::getKeyDown(KeyCode::Escape))
            c->openOrCloseConsoleMode(false);
    }

    // Built once, on first use, from the base class's entries plus toggle. The router's handler is
    // bound by this string, so a rename has to be made in addPlayerConsole too.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable()).add("toggle", &ConsoleKey::toggle);
        return &table;
    }

  private:
    // Frame of the last opening; -1 until there has been one.
    int openedAt_ = -1;
};

// What the commands reach: the camera effect by name, or none.
class ConsoleEffects : public engine::Behaviour {
  public:
    Ref<cameraEffectSystem> effects;
    // The word "off" is reserved for switching the effect off; any other word is handed on as an
    // effect's name without a check here. With no effect system the call does nothing.
    void pick(const std::string& name) {
        cameraEffectSystem* e = effects.get();
        if (!e) return;
        if (name == "off")
            e->setCameraEffectActiveState(false);
        else
            e->setCameraEffectByName(name);
    }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable()).add("pick", &ConsoleEffects::pick);
        return &table;
    }
};

// Fills in only the texts. The caller adds the listener and, for a command that takes a word, the
// flags for it.
consoleMode::commandInfo command(const char* name, const char* description, const char* done) {
    consoleMode::commandInfo c;
    c.Name = name;
    c.description = description;
    c.commandExecutedText = done;
    return c;
}

// The window at the top of the screen, between the survival bars and the level's panel: the
// lines in a clipped column with the prompt line last.
void buildWindow(consoleMode& console) {
    SceneObject& canvas = menuCanvas("Developer Console", 14);
    SceneObject& window = menuPanel(canvas, "Console Window", Vector2(680, 300),
                                    engine::Color(0.02f, 0.03f, 0.04f, 0.9f));
    auto* windowRect = window.getComponent<engine::RectTransform>();
    // Anchors and pivot both sit at the middle of the top edge, so the offset of -70 is the gap
    // above the window: it spans from 70 to 370 units below the canvas's top, whatever the
    // screen's height.
    windowRect->anchorMin = windowRect->anchorMax = Vector2(0.5f, 1);
    windowRect->pivot = Vector2(0.5f, 1);
    windowRect->anchoredPosition = Vector2(0, -70);
    SceneObject& view =
        menuPanel(window, "Console View", Vector2(656, 280), engine::Color(0, 0, 0, 0.2f));
    // The mask clips the lines to the view; showing its graphic keeps the faint dark backing
    // visible.
    view.addComponent<engine::Mask>().showMaskGraphic = true;
    SceneObject& lines = SceneObject::create("Console Lines", &view.transform());
    auto& linesRect = lines.addComponent<engine::RectTransform>();
    // Stretched between the view's left and right edges, so a width of 0 in sizeDelta means
    // exactly the view's width, while 280 is the real height, equal to the view's.
    linesRect.anchorMin = Vector2(0, 1);
    linesRect.anchorMax = Vector2(1, 1);
    linesRect.pivot = Vector2(0.5f, 1);
    linesRect.sizeDelta = Vector2(0, 280);
    auto& column = lines.addComponent<engine::VerticalLayoutGroup>();
    // The rows keep the height they set themselves, such as the prompt's kLineHeight, instead of
    // being stretched to fill the column.
    column.childControlHeight = false;
    column.childForceExpandHeight = false;
    // The lines stack up from the bottom: the newest, and the prompt under them, stay in view
    // while the oldest go out at the top.
    column.childAlignment = engine::TextAnchor::LowerLeft;
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.content = &linesRect;
    scroll.horizontal = false;

    SceneObject& prompt = SceneObject::create("Console Prompt", &lines.transform());
    prompt.addComponent<engine::RectTransform>().sizeDelta = Vector2(0, kLineHeight);
    auto& text = prompt.addComponent<engine::Text>();
    text.font = engine::TrueTypeFont::systemDefault();
    text.fontSize = 18;
    text.color = engine::Color(0.75f, 1, 0.75f, 1);
    text.alignment = engine::TextAnchor::MiddleLeft;
    text.raycastTarget = false;
    // Moved in rather than assigned from the literal: GCC 12's optimiser warns (falsely) about
    // an overlapping copy in the literal's assignment here.
    text.text = std::string(">");

    // The whole canvas is handed over as the window, not just the panel, so switching it off hides
    // everything built here.
    console.consoleWindow = &canvas;
    console.commandTextParent = &lines.transform();
    console.commandTextParentRectTransform = &linesRect;
    console.currentConsoleCommandText = &text;
    console.commandListScrollRect = &scroll;
    console.lineSpacingAmount = 0;  // the column keeps the newest lines in view
}

// The keys the console accepts as typing, 45 in all: 9 named ones, 26 letters and the digits
// alpha0 to alpha9. Backquote and Escape are not among them; those are the keys ConsoleKey closes
// with.
std::vector<std::string> typedKeys() {
    std::vector<std::string> keys = {"space",   "backspace", "delete",    "return",  "tab",
                                     "uparrow", "downarrow", "leftshift", "capslock"};
    for (char c = 'a'; c <= 'z'; ++c) keys.emplace_back(1, c);
    for (int d = 0; d <= 9; ++d) keys.push_back("alpha" + std::to_string(d));
    return keys;
}

}  // namespace

void addPlayerConsole(SceneObject& player, cameraEffectSystem* effects) {
    auto* motor = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();
    auto* registry = player.getComponent<playerComponentsManager>();
    // All three are needed, and the test comes before anything is added, so a player lacking one
    // is left unchanged.
    if (!motor || !router || !registry) return;

    auto& console = player.addComponent<consoleMode>();
    buildWindow(console);
    // Has to follow buildWindow, which sets consoleWindow; the console starts out closed.
    console.consoleWindow->setActive(false);
    console.input = &levelActionTable();
    console.playerInput = router;
    console.pauseManager = player.getComponent<menuPause>();
    console.playerControllerManager = motor;
    // Searched for once, so the game manager has to be in the scene by now.
    console.mainGameManager = engine::findObjectOfType<gameManager>();
    console.allowedKeysList = typedKeys();
    console.incorrectCommandMessage = "Unknown command: type help for the list";

    consoleMode::commandInfo help = command("help", "lists the commands", "");
    help.eventToCall.addPersistentListener(console, &consoleMode::showCommandList);
    consoleMode::commandInfo clear = command("clear", "empties the console", "");
    clear.eventToCall.addPersistentListener(console, &consoleMode::clearCommandList);
    consoleMode::commandInfo fly =
        command("fly", "flying on or off (H rises, C sinks)", "flying switched");
    // With no fly system registered yet, the command stays in the list but has no listener.
    if (flySystem* flyer = registry->getFlySystem())
        fly.eventToCall.addPersistentListener(*flyer, &flySystem::inputToggleFlyMode);
    auto& picker = player.addComponent<ConsoleEffects>();
    picker.effects = effects;
    consoleMode::commandInfo effect =
        command("effect", "the camera effect: pixel, cells, blur or off", "camera effect set");
    // This command takes a word after its name, so its listener sits on eventToCallName, which
    // carries a string, and not on eventToCall like the others. Typing "effect off" is meant to
    // reach pick with "off".
    effect.containsName = true;
    effect.eventSendValues = true;
    effect.incorrectParametersText = "effect takes a name: pixel, cells, blur or off";
    effect.eventToCallName.addPersistentListener(picker, &ConsoleEffects::pick);
    consoleMode::commandInfo kill =
        command("kill enemies", "kills every character but the player's side", "done");
    kill.eventToCall.addPersistentListener(console, &consoleMode::killAllEnemies);
    // The list holds copies, so each command has to be complete, listeners included, before this
    // line.
    console.commandInfoList = {help, clear, fly, effect, kill};

    auto& key = player.addComponent<ConsoleKey>();
    key.console = &console;
    using press = inputManager::buttonType;
    addLevelKeyGroup(*router, kGroup, {{"Console", KeyCode::BackQuote, "`"}},
                     {{"Console", 0, press::getKeyDown}});
    // Bound to ConsoleKey and not to the console itself, so that the frame of opening is recorded;
    // opening it another way would skip that stamp.
    router->bindInputHandler(kGroup, "Console", key, "toggle");
}

}  // namespace content
