// Gamepad detection and numbering, and the rebind menu: its pages, the capture of a new key or
// gamepad control, and applying the captured texts to the table.
#include <regex>

#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "src/core/managers/gameManager.h"
#include "src/input/editButtonInput.h"
#include "src/input/editInputPanelInfo.h"
#include "src/input/inputManager.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"
#include "src/ui/localization/localizedText.h"

using engine::Input;
using engine::KeyCode;

namespace {

// Whether the mouse's left button went down on one of the menu's own buttons other than the row
// waiting for its key (Back, the arrows, another row): that press is the button's click, not the
// row's new key. A press on the waiting row itself, or beside the buttons, is a key.
bool pressOnOtherMenuButton(const SceneObject& row) {
    // Without an event system there are no menu buttons to hit, so the press counts as a key.
    engine::EventSystem* events = engine::EventSystem::current();
    if (!events) return false;
    engine::PointerEventData pointer(events);
    const Vector3 mouse = Input::mousePosition();
    pointer.position = Vector2(mouse.x, mouse.y);
    std::vector<engine::RaycastResult> hits;
    events->raycastAll(pointer, hits);
    // Only the first hit decides, so a button lying under something else does not count. A press
    // on empty space gives no hits and stays a key.
    if (hits.empty() || !hits.front().gameObject) return false;
    // The hit is often a text or image inside a button, so the search goes up through the parents
    // to the control that owns it. The result is then compared with the row's own object, so the
    // row's Selectable has to sit on that object for a press on the row to be taken as a key.
    const auto* pressed = hits.front().gameObject->getComponentInParent<engine::Selectable>();
    return pressed && &pressed->sceneObject() != &row;
}

// The menus' table's sentence that says a key is taken, with the key and the action put in.
constexpr const char* kKeyTakenLine = "Key already assigned";

// Builds the refusal text from a translated sentence with two marks. With "{key} is used by
// {action}", the key "F" and the action "Jump", the result is "F is used by" followed by the
// translated name of Jump. The key name goes in as it is; the action name is looked up first.
std::string keyTakenLine(const std::string& key, const std::string& action) {
    using QRN::Localization::UIElementsLocalizationManager;
    std::string line = UIElementsLocalizationManager::GetLocalizedValue(kKeyTakenLine);
    const auto put = [&line](const std::string& mark, const std::string& value) {
        // A translation may leave out a mark; the sentence is then kept without that value. Only
        // the first place of a mark is filled.
        if (const auto at = line.find(mark); at != std::string::npos)
            line.replace(at, mark.size(), value);
    };
    put("{key}", key);
    put("{action}", UIElementsLocalizationManager::GetLocalizedValue(action));
    return line;
}

// An empty line clears an earlier refusal. A menu that has no label for it shows nothing, and the
// capture goes on the same way.
void showRefusal(const Ref<engine::Text>& label, const std::string& line) {
    if (engine::Text* text = label.get()) text->text = line;
}

}  // namespace

// ---- gamepads ----

void inputManager::setGamePadList() {
    // Rebuilds the pads from currentGamepadConnectedNameArray, so pollGamepads fills that array
    // first. The latches are created anew, and whatever state the old ones held is lost.
    gamepadList.clear();
    for (std::size_t i = 0; i < currentGamepadConnectedNameArray.size(); ++i) {
        // Pads are numbered from 1, and the number becomes part of the button and axis names
        // below.
        const int number = static_cast<int>(i) + 1;
        const std::string n = std::to_string(number);
        gamepadInfo pad;
        pad.gamepadNumber = number;
        pad.gamepadName = currentGamepadConnectedNameArray[i];
        // The latches follow the shape of multiAxesList, group by group and action by action, so a
        // position in the table is also the position of its latch.
        for (const multiAxes& group : multiAxesList) {
            multiGamepadAxisInfo groupLatches;
            groupLatches.Name = group.axesName;
            for (const Axes& action : group.axes) {
                gamepadAxisInfo latches;
                latches.Name = action.Name;
                groupLatches.gamepadAxisInfoList.push_back(latches);
            }
            pad.multiGamepadAxisInfoList.push_back(std::move(groupLatches));
        }
        // Twenty names for the pad, for example "joystick 1 button 0" to "joystick 1 button 19".
        for (int m = 0; m < 20; ++m)
            pad.joystickButtonStringList.push_back("joystick " + n + " button " +
                                                   std::to_string(m));
        // The spacing differs on purpose of lookup: the trigger names have a space before the
        // number and the DPad names have none. captureRebindKey reads "Left Trigger 1" and "DPad
        // X1" in the same form.
        pad.axisButtonStringList = {"Left Trigger " + n, "Right Trigger " + n, "DPad X" + n,
                                    "DPad Y" + n};
        gamepadList.push_back(std::move(pad));
    }
    numberOfGamepads = static_cast<int>(gamepadList.size());
    // With no pad left the input falls back to the keyboard and a single player. With pads present
    // the keyboard is switched off here, and pollGamepads may switch it on again.
    if (numberOfGamepads == 0) {
        usingGamepad = false;
        usingKeyBoard = true;
        onlyOnePlayer = true;
    } else {
        usingKeyBoard = false;
        usingGamepad = true;
        onlyOnePlayer = numberOfGamepads == 1;
    }
}

// Looks for pads that came or went, at most once per checkConnectedGamepadRate while playing and
// on each call while the game is paused. A change in their number rebuilds the list, and a change
// between pad and keyboard refreshes an open rebind menu.
void inputManager::pollGamepads() {
    const float now = engine::Time::time();
    const bool due = now > checkConnectedGamepadRate + lastGamepadUpdateCheckTime;
    if (usingGamepad && due) joystickNames = Input::getJoystickNames();
    if (!due && !gameManagerPaused) return;

    // While a pad is in use, a paused call that is not yet due works from the names read at the
    // last due check. Without a pad the names are read afresh, so a pad plugged in during a pause
    // is noticed at once.
    const std::vector<std::string> names = usingGamepad ? joystickNames : Input::getJoystickNames();
    lastGamepadUpdateCheckTime = now;
    currentGamepadConnectedNameList.clear();
    for (const std::string& name : names)
        if (name != emptyGamepadName) currentGamepadConnectedNameList.push_back(name);
    currentGamepadConnectedNameArray = currentGamepadConnectedNameList;
    // Only a change in the number of pads rebuilds the list, so the latches survive the checks in
    // between.
    if (numberOfGamepads != static_cast<int>(currentGamepadConnectedNameArray.size()))
        setGamePadList();
    // Has to come after setGamePadList, which turns the keyboard off when it finds a pad.
    if (allowKeyboardAndGamepad) usingKeyBoard = true;
    // The rows show either keyboard or pad names, so a switch makes the shown texts out of date. A
    // closed menu needs nothing here, since openInputMenu reloads the names.
    if (usingGamepad != previouslyUsingGamepad) {
        previouslyUsingGamepad = usingGamepad;
        if (editInputMenuOpened) {
            updateCurrentInputPanel(currentInputPanelListIndex);
            setKeyNamesInActionsList();
        }
    }
}

// ---- pages ----

void inputManager::destroyRebindMenusAndActionsPanels() {
    // The records hold references to the pages and their rows, so they are dropped together with
    // the objects.
    for (multiAxesEditButtonInput& page : multiAxesEditButtonInputList)
        if (SceneObject* o = page.multiAxesEditPanel.get()) engine::Object::destroyImmediate(o);
    multiAxesEditButtonInputList.clear();
}

// Makes empty pages and rows from the two templates; getCurrentAxesListFromInspector later gives
// them their actions. The old pages go first, so a second call replaces the menu and does not
// double it. The parameter only decides whether a message is logged.
void inputManager::instantiateRebindMenusAndActionsPanels(bool updateComponentActive) {
    destroyRebindMenusAndActionsPanels();
    std::vector<int> buttonsPerPage;
    // One number per page. Groups of 5 and 8 actions give pages of 5 and 8 rows; the fixed layout
    // with 3 panels of 10 actions gives three pages of 10.
    if (createRebindInputMenuWithCurrentAxes) {
        for (const multiAxes& group : multiAxesList)
            buttonsPerPage.push_back(static_cast<int>(group.axes.size()));
    } else {
        for (int i = 0; i < rebindInputMenuPanelsAmount; ++i)
            buttonsPerPage.push_back(rebindInputMenuActionsPerPanelAmount);
    }
    if (buttonsPerPage.empty()) {
        Debug::logWarning(
            "WARNING: Make sure to configure an amount of panels or use the current multi axes "
            "list amount",
            this);
        return;
    }
    SceneObject* pageTemplate = editInputPanelPrefab.get();
    if (!pageTemplate) return;
    Transform* pageParent = pageTemplate->transform().parent();
    const auto* templateRect = pageTemplate->getComponent<engine::RectTransform>();

    for (std::size_t i = 0; i < buttonsPerPage.size(); ++i) {
        SceneObject& page = engine::instantiate(*pageTemplate, pageTemplate->transform().position(),
                                                Quaternion::identity(), pageParent);
        page.transform().setLocalScale(Vector3::one());
        // The anchors, position and size are taken from the template again, so the copy fills the
        // same area under the shared parent.
        if (auto* rect = page.getComponent<engine::RectTransform>(); rect && templateRect) {
            rect->anchorMin = templateRect->anchorMin;
            rect->anchorMax = templateRect->anchorMax;
            rect->anchoredPosition = templateRect->anchoredPosition;
            rect->sizeDelta = templateRect->sizeDelta;
        }
        page.setActive(true);
        page.setName("Input Panel " + std::to_string(i + 1));
        multiAxesEditButtonInput record;
        record.multiAxesEditPanel = &page;
        if (auto* info = page.getComponent<editInputPanelInfo>()) {
            SceneObject* buttonTemplate = info->editButtonInputGameObject.get();
            Transform* buttonsParent = info->buttonsParent.get();
            for (int j = 0; buttonTemplate && j < buttonsPerPage[i]; ++j) {
                SceneObject& button =
                    engine::instantiate(*buttonTemplate, buttonTemplate->transform().position(),
                                        Quaternion::identity(), buttonsParent);
                // Rows start hidden, and only those that receive an action to show are switched on
                // later. Spare rows of a fixed layout thus stay out of sight.
                button.setActive(false);
                button.setName("Input Button " + std::to_string(j + 1));
                button.transform().setLocalScale(Vector3::one());
                if (auto* edit = button.getComponent<editButtonInput>()) {
                    edit->editButtonGameObject = &button;
                    record.buttonsList.push_back(edit);
                }
            }
            if (buttonTemplate) buttonTemplate->setActive(false);
            if (SceneObject* bottom = info->bottomGameObject.get()) {
                // The rows were added after this object, so it is moved behind them in sibling
                // order.
                bottom->transform().setAsLastSibling();
                bottom->setActive(false);
            }
        }
        page.setActive(false);
        // The record is stored even when the page has no editInputPanelInfo, so that page i keeps
        // belonging to group i.
        multiAxesEditButtonInputList.push_back(std::move(record));
    }
    if (updateComponentActive)
        Debug::log("Rebind Input Panels and actions buttons created in editor", this);
}

// Joins the table to the pages by position: group g fills page g and action a fills row a. Groups
// beyond the last page and actions beyond the last row get no row. If no pages exist yet, they are
// made to the shape of the table.
void inputManager::getCurrentAxesListFromInspector() {
    if (multiAxesEditButtonInputList.empty()) {
        createRebindInputMenuWithCurrentAxes = true;
        instantiateRebindMenusAndActionsPanels(false);
    }
    if (SceneObject* menu = editInputMenu.get()) menu->setActive(true);
    if (SceneObject* pageTemplate = editInputPanelPrefab.get()) pageTemplate->setActive(false);

    for (std::size_t g = 0; g < multiAxesList.size(); ++g) {
        multiAxes& group = multiAxesList[g];
        if (!group.currentlyActive || g >= multiAxesEditButtonInputList.size()) continue;
        multiAxesEditButtonInput& page = multiAxesEditButtonInputList[g];
        page.multiAxesEditPanelActive = group.multiAxesEditPanelActive;
        if (SceneObject* pageObject = page.multiAxesEditPanel.get()) {
            // The object's name is more than a label for the editor: updateCurrentInputPanel
            // translates it for the page title.
            pageObject->setName(group.axesName);
            pageObject->setActive(page.multiAxesEditPanelActive);
        }
        for (std::size_t a = 0; a < group.axes.size(); ++a) {
            Axes& action = group.axes[a];
            // Done before disabled actions are skipped, so they too have a current key text, which
            // captureRebindKey compares when it looks for a key already taken.
            action.keyButton = engine::keyCodeName(action.key);
            if (!action.actionEnabled || a >= page.buttonsList.size()) continue;
            editButtonInput* button = page.buttonsList[a].get();
            if (!button) continue;
            button->sceneObject().setName(action.Name);
            button->editButtonInputActive = true;
            if (engine::Text* t = button->actionNameText.get())
                QRN::Localization::writeLocalizedText(*t, action.Name);
            if (engine::Text* t = button->actionKeyText.get()) t->text = action.keyButton;
            button->keyboardActionKey = action.keyButton;
            if (action.joystickButton != joystickButtons::None)
                button->gamepadActionKey = joystickButtonName(action.joystickButton);
            // These two positions are how a row finds its action again when a key is checked or
            // saved, so the table must not be reordered while the rows exist.
            button->multiAxesIndex = static_cast<int>(g);
            button->axesIndex = static_cast<int>(a);
            if (action.showActionInRebindPanel) button->sceneObject().setActive(true);
        }
    }
    if (SceneObject* menu = editInputMenu.get()) menu->setActive(false);
}

// The rows are filled on the first opening only; later openings reuse them and just reload the
// shown names.
void inputManager::openInputMenu() {
    if (!showActionKeysOnMenu) return;
    if (!inputListMenuPanelInstantiated) {
        getCurrentAxesListFromInspector();
        inputListMenuPanelInstantiated = true;
    }
    // Starting at -1 makes the step forward land on page 0, or on the next active page if that one
    // is off.
    currentInputPanelListIndex = -1;
    setNextInputPanel();
}

void inputManager::setNextInputPanel() {
    const int count = static_cast<int>(multiAxesList.size());
    if (count == 0) return;
    auto pageActive = [this](int index) {
        return index >= 0 &&
               static_cast<std::size_t>(index) < multiAxesEditButtonInputList.size() &&
               multiAxesEditButtonInputList[static_cast<std::size_t>(index)]
                   .multiAxesEditPanelActive;
    };
    // Wraps past the end: with 3 groups, page 2 is followed by 0.
    int index = currentInputPanelListIndex + 1;
    if (index >= count) index = 0;
    // Skips pages that are switched off or do not exist. The step limit ends the search when no
    // page is active, which would otherwise loop forever.
    for (int steps = 0; !pageActive(index) && steps < 101; ++steps) {
        ++index;
        if (index >= count) index = 0;
    }
    currentInputPanelListIndex = index;
    reloadInputMenu();
}

void inputManager::setPreviousInputPanel() {
    const int count = static_cast<int>(multiAxesList.size());
    if (count == 0) return;
    auto pageActive = [this](int index) {
        return index >= 0 &&
               static_cast<std::size_t>(index) < multiAxesEditButtonInputList.size() &&
               multiAxesEditButtonInputList[static_cast<std::size_t>(index)]
                   .multiAxesEditPanelActive;
    };
    // The mirror of setNextInputPanel: with 3 groups, stepping back from page 0 gives -1 and wraps
    // to 2.
    int index = currentInputPanelListIndex - 1;
    if (index < 0) index = count - 1;
    for (int steps = 0; !pageActive(index) && steps < 101; ++steps) {
        --index;
        if (index < 0) index = count - 1;
    }
    currentInputPanelListIndex = index;
    reloadInputMenu();
}

void inputManager::reloadInputMenu() {
    updateCurrentInputPanel(currentInputPanelListIndex);
    setKeyNamesInActionsList();
}

// Shows the page at this index and hides the others; an index that matches no page hides them all.
void inputManager::updateCurrentInputPanel(int index) {
    for (std::size_t i = 0; i < multiAxesEditButtonInputList.size(); ++i) {
        SceneObject* page = multiAxesEditButtonInputList[i].multiAxesEditPanel.get();
        if (!page) continue;
        const bool shown = static_cast<int>(i) == index;
        if (page->activeSelf() != shown) page->setActive(shown);
        if (shown)
            if (engine::Text* title = currentInputPanelListText.get())
                QRN::Localization::writeLocalizedText(*title, page->name());
    }
    if (SceneObject* menu = editInputMenu.get()) {
        scroller = menu->getComponentInChildren<engine::Scrollbar>(true);
        // The bar is reset without telling its listeners, so a page change does not pass for the
        // player scrolling.
        if (engine::Scrollbar* bar = scroller.get()) bar->setValueWithoutNotify(1);
    }
}

// Puts the stored names back on the rows for the device in use. A captured text that
// saveButtonsInput has not yet read from its label is overwritten.
void inputManager::setKeyNamesInActionsList() {
    for (multiAxesEditButtonInput& page : multiAxesEditButtonInputList) {
        if (!page.multiAxesEditPanelActive) continue;
        for (const Ref<editButtonInput>& ref : page.buttonsList) {
            editButtonInput* button = ref.get();
            if (!button || !button->editButtonInputActive) continue;
            if (engine::Text* t = button->actionKeyText.get())
                t->text = usingGamepad ? button->gamepadActionKey : button->keyboardActionKey;
        }
    }
}

// ---- capture ----

void inputManager::startEditingInput(SceneObject* button) {
    // A running capture has to end before another can start. Stopping the task covers the frame
    // before editingInput is set: of two quick presses, the later row wins.
    if (editingInput || !button) return;
    stopTask(editingInputTask);
    editingInputTask = startTask(startEditingInputCoroutine(button));
}

engine::Task inputManager::startEditingInputCoroutine(Ref<SceneObject> button) {
    // One frame later, so the click that started the capture is not captured.
    co_await engine::nextFrame();
    // The row may be destroyed during the frame waited, so it is looked up only now.
    SceneObject* object = button.get();
    editButtonInput* edit = object ? object->getComponent<editButtonInput>() : nullptr;
    if (!edit) co_return;
    currentEditButtonInputToRebind = edit;
    engine::Text* keyText = edit->actionKeyText.get();
    // Has to be read before "..." replaces it, because cancelEditingInput puts this text back.
    currentEditButtonInputPreviouseValue = keyText ? keyText->text : std::string();
    capturedKeyPending = false;
    if (keyText) keyText->text = "...";
    showRefusal(rebindRefusalText, {});
    editingInput = true;
    newKeyAssigned = false;
}

// Returns true once a key or control has been accepted, and false while the row still waits.
// Accepting changes only the label and the pending flag; the table is changed later, when
// saveButtonsInput reads the labels.
bool inputManager::captureRebindKey() {
    editButtonInput* button = currentEditButtonInputToRebind.get();
    if (!button) return false;
    engine::Text* keyText = button->actionKeyText.get();
    auto accept = [&](const std::string& text) {
        if (keyText) keyText->text = text;
        capturedKeyPending = true;
        showRefusal(rebindRefusalText, {});
    };

    if (!usingGamepad) {
        // The first pressed key in list order that passes the checks wins. A refused one is
        // skipped, so another key pressed in the same frame can still be taken.
        for (KeyCode key : validKeyCodes) {
            if (!Input::getKeyDown(key)) continue;
            if (key == KeyCode::Mouse0 && pressOnOtherMenuButton(button->sceneObject())) continue;
            const std::string keyName = engine::keyCodeName(key);
            if (showPressedKeyWhenEditingInput) Debug::log(keyName, this);
            // A row whose group index lies outside the table has nothing to compare with, so its
            // key is accepted without the check.
            if (checkInputKeyDuplicatedOnRebindAction &&
                static_cast<std::size_t>(button->multiAxesIndex) < multiAxesList.size() &&
                button->multiAxesIndex >= 0) {
                const multiAxes& targetGroup =
                    multiAxesList[static_cast<std::size_t>(button->multiAxesIndex)];
                const std::string targetName =
                    static_cast<std::size_t>(button->axesIndex) < targetGroup.axes.size() &&
                            button->axesIndex >= 0
                        ? targetGroup.axes[static_cast<std::size_t>(button->axesIndex)].Name
                        : std::string();
                bool rejected = false;
                for (const multiAxes& group : multiAxesList) {
                    // Groups are told apart by address, so two groups with the same name still
                    // count as different categories.
                    if (checkInputKeyDuplicatedOnlyOnSameInputCategory && &group != &targetGroup)
                        continue;
                    for (const Axes& action : group.axes) {
                        // The action's own name is exempt, so pressing the key it already has is
                        // accepted. An action of the same name in another group is exempt as well.
                        if (action.keyButton == keyName && action.Name != targetName) {
                            Debug::log(
                                "Key " + keyName + " already assigned on the action " + action.Name,
                                this);
                            // The row keeps waiting for another key; the menu says why this
                            // one was refused, in the player's language.
                            showRefusal(rebindRefusalText, keyTakenLine(keyName, action.Name));
                            rejected = true;
                            break;
                        }
                    }
                    if (rejected) break;
                }
                if (rejected) continue;
                if (checkInputKeyDuplicatedOnlyOnSameInputCategory)
                    Debug::log("No key " + keyName + " assigned to other action on the category " +
                                   targetGroup.axesName + ".\nNew key assigned to action " +
                                   targetName,
                               this);
            }
            accept(keyName);
            return true;
        }
        return false;
    }

    std::string keyName;
    bool nonAlphaKeyDown = false;
    for (KeyCode key : validKeyCodes) {
        if (!Input::getKeyDown(key)) continue;
        keyName = engine::keyCodeName(key);
        // The digit row's names hold digits that would pass for a control number: "Alpha5" alone
        // leaves this false, so it is not read as control 5.
        if (keyName.find("Alpha") == std::string::npos) nonAlphaKeyDown = true;
    }
    // The capture listens to the axes of pad 1 only.
    const float leftTrigger = Input::getAxis("Left Trigger 1");
    const float rightTrigger = Input::getAxis("Right Trigger 1");
    const float dpadX = Input::getAxis("DPad X1");
    const float dpadY = Input::getAxis("DPad Y1");
    std::string source;
    // Axes come before buttons, in a fixed order: DPad Y, DPad X, right trigger, left trigger.
    // With DPad X at 1 and the right trigger at 0.4 the source is "11".
    if (dpadY != 0)
        source = dpadY < 0 ? "12" : "13";
    else if (dpadX != 0)
        source = dpadX < 0 ? "10" : "11";
    else if (rightTrigger != 0)
        source = "15";
    else if (leftTrigger != 0)
        source = "14";
    else if (nonAlphaKeyDown)
        source = keyName;
    else
        return false;

    // The last run of digits names the control.
    static const std::regex nonDigits("\\D+");
    bool found = false;
    int value = 0;
    // The -1 asks for the pieces between the non-digits. "Joystick1Button7" gives an empty piece,
    // "1" and "7", and the last one stays, so the value is 7. A plain "12" is one piece.
    for (std::sregex_token_iterator it(source.begin(), source.end(), nonDigits, -1), end; it != end;
         ++it) {
        const std::string part = *it;
        // Nine digits still fit an int; a longer run could make std::stoi throw.
        if (part.empty() || part.size() > 9) continue;
        value = std::stoi(part);
        found = true;
    }
    // A key without a digit in its name, such as Escape, names no control, so the row keeps
    // waiting.
    if (!found) return false;
    // A number above 15 has no control here and gives an empty text, which saveButtonsInput skips,
    // so the action keeps its old control.
    const std::string controlName =
        value >= 0 && value <= 15 ? joystickButtonName(static_cast<joystickButtons>(value)) : "";
    if (showPressedKeyWhenEditingInput) Debug::log(controlName, this);
    accept(controlName);
    return true;
}

void inputManager::cancelEditingInput() {
    editingInput = false;
    newKeyAssigned = false;
    capturedKeyPending = false;
    // A capture still waiting for its frame would otherwise switch editingInput on again after the
    // cancel.
    stopTask(editingInputTask);
    showRefusal(rebindRefusalText, {});
    if (editButtonInput* button = currentEditButtonInputToRebind.get()) {
        if (engine::Text* t = button->actionKeyText.get())
            t->text = currentEditButtonInputPreviouseValue;
        // Forgetting the row makes a second cancel harmless to its label, which may hold a newer
        // text by then.
        currentEditButtonInputToRebind = nullptr;
    }
}

void inputManager::checkIfSaveInputAfterRebind() {
    if (!newKeyAssigned) return;
    saveButtonsInput();
    // Cleared whether or not the file was written. The table already holds the new keys at this
    // point, so they work for the running game either way.
    newKeyAssigned = false;
}

void inputManager::changeKeyValue(const std::string& keyButton, int multiAxesIndex, int axesIndex) {
    if (multiAxesIndex < 0 || static_cast<std::size_t>(multiAxesIndex) >= multiAxesList.size())
        return;
    multiAxes& group = multiAxesList[static_cast<std::size_t>(multiAxesIndex)];
    if (axesIndex < 0 || static_cast<std::size_t>(axesIndex) >= group.axes.size()) return;
    // A text that names no key keeps the action's binding.
    const std::optional<KeyCode> key = engine::parseKeyCode(keyButton);
    if (!key) return;
    Axes& action = group.axes[static_cast<std::size_t>(axesIndex)];
    action.key = *key;
    // The text is made from the parsed key and not copied from the argument, so it has the exact
    // form that captureRebindKey compares. Key and text have to change together.
    action.keyButton = engine::keyCodeName(*key);
}

void inputManager::changeGamepadKeyValue(const std::string& keyButton, int multiAxesIndex,
                                         int axesIndex) {
    if (multiAxesIndex < 0 || static_cast<std::size_t>(multiAxesIndex) >= multiAxesList.size())
        return;
    multiAxes& group = multiAxesList[static_cast<std::size_t>(multiAxesIndex)];
    if (axesIndex < 0 || static_cast<std::size_t>(axesIndex) >= group.axes.size()) return;
    // Finds the control by comparing names over -1 to 15, the same range validStoredBinding
    // accepts, so a control set here can be read back from the file. A name that matches none
    // changes nothing.
    for (int value = -1; value <= 15; ++value) {
        const auto button = static_cast<joystickButtons>(value);
        if (joystickButtonName(button) != keyButton) continue;
        group.axes[static_cast<std::size_t>(axesIndex)].joystickButton = button;
        return;
    }
}

void inputManager::getValidKeyCodes() {
    // captureRebindKey sees only the keys in this list, so it has to be filled before a capture
    // can succeed.
    validKeyCodes = engine::allKeyCodes();
}

// Takes the labels of the active rows as the new bindings, then writes the table. Rows that were
// not touched still show their own key and so set it again unchanged. Only the device in use is
// updated: with a pad the keyboard keys stay, and the other way round.
void inputManager::saveButtonsInput() {
    for (multiAxesEditButtonInput& page : multiAxesEditButtonInputList) {
        if (!page.multiAxesEditPanelActive) continue;
        for (const Ref<editButtonInput>& ref : page.buttonsList) {
            editButtonInput* button = ref.get();
            if (!button || !button->editButtonInputActive) continue;
            const engine::Text* keyText = button->actionKeyText.get();
            const std::string text = keyText ? keyText->text : std::string();
            if (!usingGamepad) {
                // Texts that name no key ("..." of a running capture, a gamepad name) keep the
                // binding; the button shows the binding again.
                if (!engine::parseKeyCode(text)) continue;
                button->keyboardActionKey = text;
                changeKeyValue(text, button->multiAxesIndex, button->axesIndex);
            } else if (!text.empty()) {
                button->gamepadActionKey = text;
                changeGamepadKeyValue(text, button->multiAxesIndex, button->axesIndex);
            }
        }
    }
    // The table has been changed by now, so a failed write loses the new keys only for the next
    // start; writeBindingFile logs the reason.
    if (writeBindingFile(saveFileName)) Debug::log("Input Saved in " + saveFileName, this);
}
