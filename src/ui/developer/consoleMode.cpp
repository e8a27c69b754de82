/*
 * Runs a typed command console. While it is open, a polling task hands each pressed key to the
 * line editor, which on Enter passes the finished line on to be matched against the command table,
 * checked for parameters and sent out through that entry's events. Printed lines are clones of the
 * prompt, counted so that the scroll position can follow them. Opening and closing share one
 * method, which switches the cursor, player control and pause state together with the window.
 */
#include "src/ui/developer/consoleMode.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollRect.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/health.h"
#include "src/core/managers/gameManager.h"
#include "src/core/managers/prefabsManager.h"
#include "src/core/utils/textCase.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/ui/pause/menuPause.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

namespace {

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// The pieces of a split at every run of non-digits (the first and last may be empty).
std::vector<std::string> digitPieces(const std::string& text) {
    // Starting with one empty piece keeps back() valid and makes leading text count as a piece:
    // "spawn box 12" gives "" and "12", while "12 x" gives "12" and "".
    std::vector<std::string> pieces(1);
    bool inGap = false;
    for (char c : text) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            if (inGap) pieces.emplace_back();
            inGap = false;
            pieces.back() += c;
        } else {
            inGap = true;
        }
    }
    if (inGap) pieces.emplace_back();
    return pieces;
}

bool anyDigits(const std::vector<std::string>& pieces) {
    return std::any_of(pieces.begin(), pieces.end(),
                       [](const std::string& p) { return !p.empty(); });
}

// Only the final piece is read, so a line that ends in anything but a digit gives 0. A number too
// large for int also gives 0, because from_chars then leaves the value untouched.
int lastNumber(const std::vector<std::string>& pieces) {
    int value = 0;
    const std::string& last = pieces.back();
    std::from_chars(last.data(), last.data() + last.size(), value);
    return value;
}

void eraseAll(std::string& text, const std::string& part) {
    // An empty part is found in every string, so without this check the loop below would never
    // end.
    if (part.empty()) return;
    for (size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
}

}  // namespace

void consoleMode::start() {
    if (consoleWindow && consoleWindow->activeSelf()) consoleWindow->setActive(false);
}

// The paused check refuses closing as well as opening, whereas the death check blocks opening
// only.
void consoleMode::inputActivateConsoleMode() {
    if (!consoleModeEnabled) return;
    if (pauseManager && pauseManager->isOpenOrClosePlayerOpenMenuByNamePaused()) return;
    // Over the death screen the console would take its cursor away as it closes: a dead
    // player's keys are the screen's.
    if (!consoleOpened && pauseManager && pauseManager->dead) return;
    openOrCloseConsoleMode(!consoleOpened);
}

void consoleMode::openOrCloseConsoleMode(bool state) {
    // Repeating the current state does nothing, so the menu calls below run once per real change.
    if (state == consoleOpened) return;
    consoleOpened = state;
    stopTask(consoleCoroutine);
    if (state) {
        if (!input) input = inputManager::Instance();
        // When Instance() yields nothing, the scene is searched instead. If that fails too, the
        // task still starts and idles until input is set.
        if (!input)
            if (inputManager* found = engine::findObjectOfType<inputManager>()) {
                found->getComponentInstanceOnApplicationPlaying();
                input = found;
            }
        consoleCoroutine = startTask(readKeys());
    }
    if (consoleWindow) consoleWindow->setActive(state);
    if (menuPause* hub = pauseManager.get()) {
        hub->showOrHideCursor(state);
        hub->setHeadBobPausedState(state);
        hub->changeCursorState(!state);
    }
    if (playerController* controller = playerControllerManager.get())
        controller->changeScriptState(!state);
    if (menuPause* hub = pauseManager.get()) {
        hub->openOrClosePlayerMenu(state, nullptr, false);
        hub->usingDeviceState(state);
    }
    if (mainGameManager) mainGameManager->gamePaused = state;
    if (playerInput) playerInput->inputEnabled = !state;
    // A key release is not read once the task has stopped, so a Backspace held while closing would
    // otherwise go on deleting at the next opening.
    canStartDeletingText = false;
    deletingText = false;
    if (menuPause* hub = pauseManager.get())
        hub->setIngameMenuOpenedState("Console Mode", state, true);
}

engine::Task consoleMode::readKeys() {
    while (true) {
        // Waiting at the top makes the path without an input manager yield too; otherwise its
        // continue would spin forever. The wait runs in real time, so a stopped game clock does
        // not stop typing.
        co_await engine::waitForSecondsRealtime(0.00001f);
        inputManager* keys = input.get();
        if (!keys) continue;
        const std::string down = keys->getKeyPressed(inputManager::buttonType::getKeyDown, true);
        if (!down.empty()) {
            checkKeyPressed(down);
            const std::string name = toLowerText(down);
            // The press itself has already removed one character in checkKeyPressed; this only
            // arms the repeat for a key that stays down.
            if (name == "delete" || name == "backspace") {
                canStartDeletingText = true;
                lastTimeDeletePressed = engine::Time::unscaledTime();
            }
        }
        const std::string up =
            toLowerText(keys->getKeyPressed(inputManager::buttonType::getKeyUp, true));
        // Pairs with the toggle on press in checkKeyPressed, so Shift changes the case only while
        // held. That needs "leftshift" in allowedKeysList; without it the release alone would flip
        // the case.
        if (up == "leftshift") capsLockActivated = !capsLockActivated;
        if (up == "delete" || up == "backspace") stopDeletingText();
        const float now = engine::Time::unscaledTime();
        // With the default times, Backspace pressed at 10.0 s deletes once at once, again just
        // after 10.5 s, and then at steps of a little over 0.3 s until released.
        if (canStartDeletingText && now > lastTimeDeletePressed + startDeletingTimeAmount) {
            deletingText = true;
            if (now > lastTimeDeletingText + deletingTextRate) {
                if (!currentTextWritten.empty()) currentTextWritten.pop_back();
                lastTimeDeletingText = now;
                drawPrompt();
            }
        }
    }
}

void consoleMode::stopDeletingText() {
    canStartDeletingText = false;
    deletingText = false;
}

void consoleMode::drawPrompt() {
    if (currentConsoleCommandText) currentConsoleCommandText->text = "> " + currentTextWritten;
}

void consoleMode::resetAutocompleteParameters() {
    autocompletingCommand = false;
    currentAutocompleteCommandIndex = 0;
    currentAutocompleteCommandFound.clear();
}

void consoleMode::appendText(std::string text) {
    // The current case applies to the whole text, so recalled lines and completed names are
    // recased too. Command matching lowers both sides and is not affected.
    currentTextWritten += capsLockActivated ? upper(std::move(text)) : toLowerText(std::move(text));
}

void consoleMode::checkKeyPressed(const std::string& keyName) {
    std::string key = toLowerText(keyName);
    if (std::find(allowedKeysList.begin(), allowedKeysList.end(), key) == allowedKeysList.end())
        return;
    // Digit keys are reduced to their last character, "alpha7" to "7". This comes after the list
    // check, so allowedKeysList must hold the full name.
    if (key.find("alpha") != std::string::npos) key = key.substr(key.size() - 1);
    std::string typed;
    bool typeText = true;
    if (key == "uparrow" || key == "downarrow") {
        // Stays false when there is no history, which keeps the name "uparrow" itself from being
        // typed at the end. Tab does the same when it finds no completion.
        typeText = false;
        if (!previousCommandList.empty()) {
            // After a command the index already points at the newest entry, so the first arrow
            // press shows it without moving. With three entries, Up gives index 2, then 1, then 0,
            // and stays there.
            if (!arrowKeyPressed) {
                arrowKeyPressed = true;
            } else if (key == "uparrow") {
                previousCommandListIndex = std::max(0, previousCommandListIndex - 1);
            } else {
                previousCommandListIndex = std::min(
                    static_cast<int>(previousCommandList.size()) - 1, previousCommandListIndex + 1);
            }
            previousCommandListIndex = std::clamp(previousCommandListIndex, 0,
                                                  static_cast<int>(previousCommandList.size()) - 1);
            currentTextWritten.clear();
            typed = previousCommandList[static_cast<size_t>(previousCommandListIndex)];
            typeText = true;
        }
    } else if (key == "tab") {
        typeText = false;
        if (!currentTextWritten.empty()) {
            // The first Tab stores what was typed as the prefix, since the line itself is about to
            // be replaced by a full name. The index of -1 makes the search begin at entry 0.
            if (!autocompletingCommand) {
                currentAutocompleteCommandFound = currentTextWritten;
                currentAutocompleteCommandIndex = -1;
            }
            const std::string prefix = toLowerText(currentAutocompleteCommandFound);
            const auto findFrom = [&](int from) {
                for (int i = from; i < static_cast<int>(commandInfoList.size()); ++i)
                    if (toLowerText(commandInfoList[static_cast<size_t>(i)].Name)
                            .rfind(prefix, 0) == 0)
                        return i;
                return -1;
            };
            int found = findFrom(currentAutocompleteCommandIndex + 1);
            // Past the last match the search wraps. With the names "Kill", "Spawn" and "Spawn
            // List", pressing Tab after "sp" gives "Spawn", "Spawn List", then "Spawn" again.
            if (found < 0) found = findFrom(0);
            autocompletingCommand = true;
            if (found >= 0) {
                currentAutocompleteCommandIndex = found;
                const commandInfo& command = commandInfoList[static_cast<size_t>(found)];
                typed = command.Name;
                // The added space lets the parameter follow directly, and checkCurrentCommand
                // removes the name together with that space.
                if (command.containsAmount || command.containsBool || command.containsName)
                    typed += " ";
                currentTextWritten.clear();
                typeText = true;
            }
        }
    } else {
        resetAutocompleteParameters();
    }
    if (key == "space") {
        currentTextWritten += " ";
        typeText = false;
    } else if (key == "delete" || key == "backspace") {
        if (!currentTextWritten.empty()) currentTextWritten.pop_back();
        typeText = false;
    } else if (key == "capslock" || key == "leftshift") {
        capsLockActivated = !capsLockActivated;
        return;
    } else if (key == "return" || key == "enter") {
        typeText = false;
    } else if (typed.empty() && typeText) {
        // A key without a special role types its own name: "k" adds one letter, while a longer
        // name in allowedKeysList would add the whole word.
        typed = key;
    }
    if (typeText && !typed.empty()) appendText(typed);
    drawPrompt();
    if (key == "return" || key == "enter") {
        // Must be stored before the command runs, because spawnObject reads its template name and
        // count from it.
        previousTextWritten = toLowerText(currentTextWritten);
        checkCurrentCommand(currentTextWritten);
        currentTextWritten.clear();
        drawPrompt();
    }
    // Brings the view back to the newest line after a key: with a spacing of 20 and 5 lines, the
    // content goes to y = 100.
    setScrollRectPosition(Vector3(0, lineSpacingAmount * static_cast<float>(numberOfLines), 0));
}

bool consoleMode::checkCurrentCommand(const std::string& typedLine) {
    if (typedLine.empty()) {
        createNewCommandText("> ");
        return false;
    }
    // Recorded before the lookup, so a mistyped line can be recalled and corrected as well.
    previousCommandList.push_back(typedLine);
    previousCommandListIndex = static_cast<int>(previousCommandList.size()) - 1;
    arrowKeyPressed = false;
    resetAutocompleteParameters();
    createNewCommandText("> " + typedLine);
    const std::string line = toLowerText(typedLine);
    commandInfo* command = nullptr;
    for (commandInfo& candidate : commandInfoList) {
        const std::string name = toLowerText(candidate.Name);
        const bool takesParameters =
            candidate.containsAmount || candidate.containsBool || candidate.containsName;
        // The first match wins, so table order matters. A command with parameters matches wherever
        // its name occurs: a "Spawn" that takes an amount, placed before "Spawn List", also
        // catches the line "spawn list".
        if (name == line || (takesParameters && line.find(name) != std::string::npos)) {
            command = &candidate;
            break;
        }
    }
    if (!command) {
        createNewCommandText(incorrectCommandMessage);
        return false;
    }
    const std::string name = toLowerText(command->Name);
    const std::vector<std::string> pieces = digitPieces(line);
    bool wrong = false;
    std::string nameText;
    int amount = 0;
    bool flag = false;
    if (command->containsName) {
        nameText = line;
        eraseAll(nameText, name + " ");
        if (nameText.empty()) wrong = true;
        // For a command that takes a name but no amount, a digit anywhere in the line makes it
        // invalid.
        if (!command->containsAmount && anyDigits(pieces)) wrong = true;
    }
    if (command->containsAmount) {
        if (!anyDigits(pieces)) wrong = true;
        // The amount is the run of digits that ends the line: "heal 2 50" gives 50.
        amount = lastNumber(pieces);
        // Leaves only the name. For a command "Give", the line "give ammo 25" has become "ammo
        // 25"; removing the amount leaves "ammo " and pop_back drops the separating space.
        if (command->containsName) {
            eraseAll(nameText, std::to_string(amount));
            if (!nameText.empty()) nameText.pop_back();
        }
    }
    if (command->containsBool) {
        // "true" is looked for first, so a line holding both words counts as true.
        flag = line.find("true") != std::string::npos;
        if (!flag && line.find("false") == std::string::npos) wrong = true;
    }
    if (wrong) {
        createNewCommandText(command->incorrectParametersText);
        return false;
    }
    // Each declared parameter goes to its own event, so a command with an amount and a name fires
    // two, the amount first. Without eventSendValues the parameters are only checked, and
    // eventToCall runs without them.
    if (command->eventSendValues) {
        if (command->containsAmount) command->eventToCallAmount.invoke(static_cast<float>(amount));
        if (command->containsBool) command->eventToCallBool.invoke(flag);
        if (command->containsName) command->eventToCallName.invoke(nameText);
    } else if (command->eventToCall.hasBoundCallbacks() ||
               command->eventToCall.listenerCount() > 0) {
        command->eventToCall.invoke();
    }
    // Printed whenever the line was accepted, whatever the listeners did with it.
    createNewCommandText(command->commandExecutedText);
    return true;
}

void consoleMode::createNewCommandText(const std::string& text) {
    // An empty text prints nothing and adds no line, so a command may leave its confirmation text
    // blank.
    if (text.empty() || !currentConsoleCommandText) return;
    SceneObject& prompt = currentConsoleCommandText->sceneObject();
    SceneObject& copy = engine::instantiate(prompt, commandTextParent.get());
    copy.transform().setLocalScale(Vector3::one());
    if (auto* label = copy.getComponent<engine::Text>()) label->text = text;
    commandTextGameObjectList.push_back(&copy);
    // Keeps the prompt below the line just added, as long as it is itself a child of
    // commandTextParent.
    prompt.transform().setAsLastSibling();
    // One character, not a one-letter literal: GCC 12 falsely warns (-Wrestrict) there.
    currentConsoleCommandText->text.assign(1, '>');
    ++numberOfLines;
    setScrollRectPosition(Vector3(0, lineSpacingAmount * static_cast<float>(numberOfLines), 0));
}

void consoleMode::setScrollRectPosition(Vector3 position) {
    // A burst of lines, as from showCommandList, asks for one scroll per line; cancelling the
    // previous task leaves only the newest pending.
    stopTask(scrollRectCoroutine);
    scrollRectCoroutine = startTask(scrollTask(position));
}

// Vertical scrolling is off while the content is placed and returns after a short real-time wait.
// If the task is cancelled in between, its replacement turns scrolling back on.
engine::Task consoleMode::scrollTask(Vector3 position) {
    if (commandListScrollRect) commandListScrollRect->vertical = false;
    if (commandTextParentRectTransform) commandTextParentRectTransform->setLocalPosition(position);
    co_await engine::waitForSecondsRealtime(0.01f);
    if (commandListScrollRect) commandListScrollRect->vertical = true;
}

void consoleMode::showCommandList() {
    for (const commandInfo& command : commandInfoList)
        createNewCommandText(command.Name + " -> " + command.description);
}

void consoleMode::clearCommandList() {
    for (const Ref<SceneObject>& line : commandTextGameObjectList)
        if (line) engine::Object::destroy(line.get());
    setScrollRectPosition(Vector3::zero());
    numberOfLines = 0;
    previousCommandList.clear();
    previousCommandListIndex = 0;
}

void consoleMode::checkPrefabsManager() {
    // Only a successful search is remembered; after a failure the next call searches again.
    if (prefabsManagerLocated) return;
    if (!mainPrefabsManager) mainPrefabsManager = engine::findObjectOfType<prefabsManager>(true);
    prefabsManagerLocated = mainPrefabsManager != nullptr;
}

void consoleMode::showSpawnObjectsList() {
    checkPrefabsManager();
    prefabsManager* catalogue = mainPrefabsManager.get();
    if (!catalogue) return;
    for (const prefabsManager::prefabTypeInfo& category : catalogue->prefabTypeInfoList)
        for (const prefabsManager::prefabInfo& entry : category.prefabInfoList)
            createNewCommandText(entry.Name);
}

void consoleMode::spawnObject() {
    checkPrefabsManager();
    std::string text = previousTextWritten;
    // Traced for "spawn crate 3": this leaves " crate 3", removing the amount leaves " crate ",
    // and cutting one character from each end gives "crate". The name reaches the catalogue in
    // lower case.
    eraseAll(text, "spawn");
    if (text.empty()) return;
    const int amount = lastNumber(digitPieces(text));
    eraseAll(text, std::to_string(amount));
    // Fewer than three characters cannot hold a name between its two separators.
    if (text.size() < 3) return;
    const std::string templateName = text.substr(1, text.size() - 2);
    prefabsManager* catalogue = mainPrefabsManager.get();
    SceneObject* original = catalogue ? catalogue->getPrefabGameObject(templateName) : nullptr;
    if (original && amount > 0 && spawnPosition) {
        const float offset = catalogue->getPrefabSpawnOffset(templateName);
        for (int i = 0; i < amount; ++i) {
            // Copies are scattered at random within the given radius, and a nonzero offset then
            // shifts them along the spawn point's forward axis. They all share its rotation.
            Vector3 at = spawnPosition->position() +
                         engine::Random::insideUnitSphere() * maxRadiusToInstantiate;
            if (offset != 0) at += spawnPosition->forward() * offset;
            engine::instantiate(*original, at, spawnPosition->rotation());
        }
        return;
    }
    if (!catalogue)
        engine::Debug::log(
            "WARNING: No prefabs manager component has been found in the scene, make sure this "
            "elements has been adde to the level");
    // An unknown template, an amount of 0 and an unset spawn point all end here; the log warning
    // above is added only when there is no catalogue.
    createNewCommandText("That object doesn't exist");
}

void consoleMode::killCharacters(bool killAll) {
    for (health* character : engine::findObjectsOfType<health>()) {
        if (character->isDead()) continue;
        const std::string& tag = character->sceneObject().tag();
        // Tags are compared exactly, case included. Anything living with another tag dies even
        // when killAll is false.
        if (!killAll && (tag == "Player" || tag == "friend")) continue;
        character->killByButton();
    }
}

void consoleMode::destroyAllVehicles() {
    for (vehicleHUDManager* vehicle : engine::findObjectsOfType<vehicleHUDManager>())
        vehicle->destroyVehicle();
}

const engine::MessageTable* consoleMode::messageTable() const {
    // Built once, on the first call, on top of the base class's entries and then shared by all
    // instances.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("inputActivateConsoleMode", &consoleMode::inputActivateConsoleMode)
            .add("showCommandList", &consoleMode::showCommandList)
            .add("clearCommandList", &consoleMode::clearCommandList)
            .add("spawnObject", &consoleMode::spawnObject)
            .add("showSpawnObjectsList", &consoleMode::showSpawnObjectsList)
            .add("killAllEnemies", &consoleMode::killAllEnemies)
            .add("killAllCharacters", &consoleMode::killAllCharacters)
            .add("destroyAllVehicles", &consoleMode::destroyAllVehicles);
    return &table;
}
