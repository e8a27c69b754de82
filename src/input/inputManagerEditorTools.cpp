// The action table's edit-time tools. Designers run them in the scene editor to maintain the
// table and its touch bindings: adding and removing groups and actions, re-resolving the touch
// bindings by panel and button name after the panels change, and a text listing of the table.
// They work on the component's own lists, so they behave the same in a running game; only the
// editor's refresh hook and selection, which end or make up some of them, are inert there.
#include <cctype>

#include "engine/core/debug.h"
#include "engine/input/keyCode.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchButtonListener.h"

namespace {

// Works on its own copy, so the caller's string stays as it was. The cast to unsigned char matters
// because toupper is undefined for negative values, which a byte above 127 becomes where char is
// signed. The result goes into messages and listings only; the name lookups below compare exact
// case.
std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A null button yields an empty name instead of being skipped, so name lists built from this keep
// one entry per slot and their positions match touchButtonList.
std::string buttonObjectName(const touchButtonListener* button) {
    return button ? button->sceneObject().name() : std::string();
}

std::string touchPanelMissing(const std::string& panelName) {
    return "WARNING: Touch Panel called " + upperCase(panelName) +
           " hasn't been found, make sure to configure an action with that name in the main "
           "input manager";
}

std::string touchButtonMissing(const std::string& buttonName) {
    return "WARNING: Touch Button called " + upperCase(buttonName) +
           " hasn't been found, make sure to configure an action with that name in the main "
           "input manager";
}

}  // namespace

// Appending leaves the index of every existing group unchanged, while removeAxesList shifts the
// groups behind the erased one.
void inputManager::addNewAxesList() {
    multiAxes group;
    group.axesName = "New Axes List";
    multiAxesList.push_back(std::move(group));
    updateComponent();
}

// An index outside the table is ignored without a message. The push_back may move the group's
// actions in memory, so pointers or references to them must not be kept across this call.
void inputManager::addNewAxe(int multiAxesIndex) {
    if (multiAxesIndex < 0 || multiAxesIndex >= static_cast<int>(multiAxesList.size())) return;
    Axes action;
    action.Name = "New Action";
    // Set explicitly so that the new action starts with no gamepad control.
    action.joystickButton = joystickButtons::None;
    multiAxesList[multiAxesIndex].axes.push_back(std::move(action));
    updateComponent();
}

// Groups behind the removed one move down by one: after group 1 goes, the former group 4 is group
// 3. Indexes held outside this table are not corrected here, which is why the log asks for the
// player's list to be updated.
void inputManager::removeAxesList(int multiAxesIndex) {
    if (multiAxesIndex < 0 || multiAxesIndex >= static_cast<int>(multiAxesList.size())) return;
    // Copied before the erase, which destroys this element or overwrites it with its successor.
    const std::string name = multiAxesList[multiAxesIndex].axesName;
    multiAxesList.erase(multiAxesList.begin() + multiAxesIndex);
    Debug::log("IMPORTANT: Multi Axes List " + upperCase(name) +
                   " has been removed.\n Make sure to update the axes list in the Player Input "
                   "Manager inspector of the main player",
               this);
    updateComponent();
}

void inputManager::removeAxesElement(int multiAxesIndex, int axesIndex) {
    if (multiAxesIndex < 0 || multiAxesIndex >= static_cast<int>(multiAxesList.size())) return;
    multiAxes& group = multiAxesList[multiAxesIndex];
    if (axesIndex < 0 || axesIndex >= static_cast<int>(group.axes.size())) return;
    // Only the inner list changes, so the group reference stays valid for the log below. Actions
    // behind the erased one move down by one.
    group.axes.erase(group.axes.begin() + axesIndex);
    Debug::log("IMPORTANT: Axes elements in the group of actions called " + group.axesName +
                   " has changed.\n Make sure to update the axes list in the Player Input Manager "
                   "inspector of the main player",
               this);
    updateComponent();
}

// Exact, case-sensitive match; with duplicate names the first group wins, and -1 means none was
// found.
int inputManager::getAxesListIndexByName(const std::string& name) const {
    for (size_t i = 0; i < multiAxesList.size(); ++i)
        if (multiAxesList[i].axesName == name) return static_cast<int>(i);
    return -1;
}

// Returns the zero-based position in touchButtonsInfoList. Actions store this value plus one,
// because 0 in touchButtonPanelIndex means no panel.
int inputManager::getTouchPanelIndexByName(const std::string& name) const {
    for (size_t i = 0; i < touchButtonsInfoList.size(); ++i)
        if (touchButtonsInfoList[i].Name == name) return static_cast<int>(i);
    return -1;
}

int inputManager::getTouchButtonIndexByName(const std::string& panelName,
                                            const std::string& buttonName) const {
    for (const touchButtonsInfo& panel : touchButtonsInfoList) {
        if (panel.Name != panelName) continue;
        for (size_t b = 0; b < panel.touchButtonList.size(); ++b) {
            // A null slot is passed over but still counted, so the returned position is the
            // button's real slot in the panel's list.
            const touchButtonListener* button = panel.touchButtonList[b].get();
            if (button && button->sceneObject().name() == buttonName) return static_cast<int>(b);
        }
    }
    return -1;
}

// The name lists and the bindings are both derived from touchButtonsInfoList, so whatever
// getTouchButtonList changes there has to come before the two updates.
void inputManager::getTouchButtonListString() {
    getTouchButtonList();
    updateTouchButtonListString();
    updateTouchButtonList();
    Debug::log("Touch panels and buttons stored properly", this);
    updateComponent();
}

void inputManager::updateTouchButtonListString() {
    // Starting from a fresh list makes repeated runs harmless. With "None" at 0, panels A and B
    // land at 1 and 2, the same numbers an action stores in touchButtonPanelIndex.
    touchButtonListString = {"None"};
    touchButtonsStringInfoList.clear();
    // The first entry stands for "None", as in the panel list.
    touchButtonsStringInfoList.emplace_back();
    for (const touchButtonsInfo& panel : touchButtonsInfoList) {
        touchButtonListString.push_back(panel.Name);
        touchButtonsStringInfo names;
        names.Name = panel.Name;
        for (const Ref<touchButtonListener>& button : panel.touchButtonList)
            names.touchButtonListString.push_back(buttonObjectName(button.get()));
        touchButtonsStringInfoList.push_back(std::move(names));
    }
    updateComponent();
}

// Treats the names stored in each action as the authority and recomputes both indexes from them,
// so reordered panels or buttons keep their bindings as long as their names stay the same.
void inputManager::updateTouchButtonList() {
    for (multiAxes& group : multiAxesList) {
        for (Axes& action : group.axes) {
            // Actions without a touch binding are skipped; otherwise each of them would be
            // reported as missing a panel.
            if (action.touchButtonPanelIndex <= 0) continue;
            const int panel = getTouchPanelIndexByName(action.touchButtonPanel);
            // Clearing the index unbinds the action but leaves its stored names. A later run skips
            // it at the test above, so bringing the panel back does not restore the binding by
            // itself.
            if (panel < 0) {
                Debug::log(touchPanelMissing(action.touchButtonPanel), this);
                action.touchButtonPanelIndex = 0;
                action.touchButtonIndex = 0;
                continue;
            }
            action.touchButtonPanelIndex = panel + 1;
            const int button =
                getTouchButtonIndexByName(action.touchButtonPanel, action.touchButtonName);
            // A missing button clears the panel index as well, since a panel without a valid
            // button is not a usable binding.
            if (button < 0) {
                Debug::log(touchButtonMissing(action.touchButtonName), this);
                action.touchButtonPanelIndex = 0;
                action.touchButtonIndex = 0;
            } else if (button != action.touchButtonIndex) {
                // Reached only when the position really changed, so a run over an up-to-date table
                // logs nothing here.
                action.touchButtonIndex = button;
                Debug::log("Multi axes " + group.axesName + " " + upperCase(action.Name) +
                               " updated with index " + std::to_string(button) + " for " +
                               action.touchButtonName,
                           this);
            }
        }
    }
    updateComponent();
}

void inputManager::removeTouchPanel(int panelIndex) {
    if (panelIndex < 0 || panelIndex >= static_cast<int>(touchButtonsInfoList.size())) return;
    // The name is needed for the log after the erase has destroyed the entry.
    const std::string name = touchButtonsInfoList[panelIndex].Name;
    touchButtonsInfoList.erase(touchButtonsInfoList.begin() + panelIndex);
    Debug::log("Touch panel  " + name + " removed. Updating all touch panel list\n\n", this);
    for (multiAxes& group : multiAxesList) {
        for (Axes& action : group.axes) {
            if (action.touchButtonPanelIndex <= 0) continue;
            // Actions still carry positions from before the erase, so the removed panel is
            // recognised by its old index plus one. This has to precede the search by name, which
            // could otherwise bind the action to another panel of the same name.
            if (action.touchButtonPanelIndex == panelIndex + 1) {
                action.touchButtonPanelIndex = 0;
                action.touchButtonIndex = 0;
                Debug::log("The touch panel and button assigned to the action " + action.Name +
                               " has been removed, make sure to set a new touch button for that "
                               "action",
                           this);
                continue;
            }
            const int panel = getTouchPanelIndexByName(action.touchButtonPanel);
            if (panel < 0) {
                // A position that no longer names the action's panel would read another one.
                Debug::log(touchPanelMissing(action.touchButtonPanel), this);
                action.touchButtonPanelIndex = 0;
                action.touchButtonIndex = 0;
            } else if (panel + 1 != action.touchButtonPanelIndex) {
                // Closes the gap left by the erase. With panels A, B and C, removing A leaves an
                // action on C with 3; the search finds C at 1, so 2 is stored.
                action.touchButtonPanelIndex = panel + 1;
                Debug::log(upperCase(action.Name) + " action updated with touch panel index " +
                               std::to_string(action.touchButtonPanelIndex),
                           this);
            }
        }
    }
    // Until this rebuild the name lists still contain the erased panel and are one entry out of
    // step behind it.
    updateTouchButtonListString();
    updateComponent();
}

void inputManager::removeTouchButton(int panelIndex, int buttonIndex) {
    if (panelIndex < 0 || panelIndex >= static_cast<int>(touchButtonsInfoList.size())) return;
    touchButtonsInfo& panel = touchButtonsInfoList[panelIndex];
    if (buttonIndex < 0 || buttonIndex >= static_cast<int>(panel.touchButtonList.size())) return;
    // Taken before the erase; a null slot gives an empty name in the message.
    const std::string buttonName = buttonObjectName(panel.touchButtonList[buttonIndex].get());
    panel.touchButtonList.erase(panel.touchButtonList.begin() + buttonIndex);
    Debug::log("Touch button  " + buttonName + " removed. Updating " + panel.Name +
                   " touch panel list\n\n",
               this);
    for (multiAxes& group : multiAxesList) {
        for (Axes& action : group.axes) {
            // Button positions are counted within one panel, so actions bound to other panels are
            // unaffected.
            if (action.touchButtonPanelIndex != panelIndex + 1) continue;
            // Compared with the old position before any search by name, so that the action loses
            // its binding even if another button in the panel shares the name.
            if (action.touchButtonIndex == buttonIndex) {
                action.touchButtonPanelIndex = 0;
                action.touchButtonIndex = 0;
                Debug::log("The touch button assigned to the action " + action.Name +
                               " has been removed, make sure to set a new touch button for that "
                               "action",
                           this);
                continue;
            }
            const int button =
                getTouchButtonIndexByName(action.touchButtonPanel, action.touchButtonName);
            if (button < 0) {
                Debug::log(touchButtonMissing(action.touchButtonName), this);
                action.touchButtonPanelIndex = 0;
                action.touchButtonIndex = 0;
            } else if (button != action.touchButtonIndex) {
                // Buttons behind the erased one moved down: after button 1 of four is removed, an
                // action on button 3 finds its name at 2.
                action.touchButtonIndex = button;
                Debug::log(upperCase(action.Name) + " action updated with touch button index " +
                               std::to_string(button),
                           this);
            }
        }
    }
    updateTouchButtonListString();
    updateComponent();
}

void inputManager::selectMainTouchButtonPanelOnEditor() {
    // Only the first player entry is consulted; an empty list, a null entry or a player without a
    // touch panel leaves the selection alone.
    if (playerInputManagerList.empty() || !playerInputManagerList[0]) return;
    if (SceneObject* panel = playerInputManagerList[0]->getTouchPanel())
        QRN_Utils::setActiveGameObjectInEditor(panel);
}

// Rebuilds the listing as one string per group between a header and a footer. While a filter flag
// is set, both parameters are ignored and action names are printed.
void inputManager::showCurrentInputActionList(bool showOnlyKeys, bool showOnlyJoystick) {
    const bool filtering = keyFilterActive || joystickFilterActive;
    currentInputActionList.clear();
    currentInputActionList.push_back(
        "TOTAL INPUT LIST AMOUNT: " + std::to_string(multiAxesList.size()) + "\n\n\n");
    int visited = 0;
    int found = 0;
    for (const multiAxes& group : multiAxesList) {
        std::string text = upperCase(group.axesName) + "\n";
        bool matched = false;
        for (const Axes& action : group.axes) {
            // Counted before the filter, so the footer gives the size of the whole table. Two
            // groups of 3 and 4 actions with one match report 1 found and 7 in total.
            ++visited;
            const std::string keyName = engine::keyCodeName(action.key);
            const std::string gamepadName = joystickButtonName(action.joystickButton);
            if (filtering) {
                // The key filter takes precedence if both flags are set.
                const bool match = keyFilterActive
                                       ? action.key == actionKeyToFilter
                                       : action.joystickButton == joystickButtonToFilter;
                if (!match) continue;
                matched = true;
                ++found;
                text += "     -" + action.Name + "\n";
            } else if (showOnlyKeys) {
                text += "     -" + keyName + "\n";
            } else if (showOnlyJoystick) {
                text += "     -" + gamepadName + "\n";
            } else {
                text += "     -" + action.Name + "  ------>  " + upperCase(keyName) +
                        "  ------>  " + upperCase(gamepadName) + " \n";
            }
        }
        text += "\n\n";
        // A filtered listing drops groups without a match; an unfiltered one keeps even empty
        // groups.
        if (!filtering || matched) currentInputActionList.push_back(std::move(text));
    }
    if (filtering)
        currentInputActionList.push_back(
            found > 0 ? "\n\n TOTAL ACTIONS FOUND: " + std::to_string(found) + "\n\n"
                      : std::string("\n\n NO ACTIONS FOUND\n\n"));
    currentInputActionList.push_back("\n\nTOTAL ACTIONS AMOUNT: " + std::to_string(visited) +
                                     "\n\n");
    updateComponent();
}

void inputManager::showCurrentInputActionListByKeyFilter() {
    // The flag is raised only around the call, so the next plain listing is unfiltered again. The
    // key compared is whatever actionKeyToFilter holds at this moment.
    keyFilterActive = true;
    showCurrentInputActionList(false, false);
    keyFilterActive = false;
}

void inputManager::showCurrentInputActionListByJoystickFilter() {
    joystickFilterActive = true;
    showCurrentInputActionList(false, false);
    joystickFilterActive = false;
}

void inputManager::clearInputActionListText() {
    currentInputActionList.clear();
    updateComponent();
}

void inputManager::updateComponent() {
    QRN_Utils::updateComponent(this);
}
