// The action table's edit-time tools. Designers run them in the scene editor to maintain the
// table and its touch bindings; the running game has no editor, so the editing operations change
// nothing and end with the inert refresh hook. The lookups by name answer at any time: they only
// read the table.
#include "src/core/utils/QRN_Utils.h"
#include "src/input/inputManager.h"
#include "src/input/touch/touchButtonListener.h"

void inputManager::addNewAxesList() {
    updateComponent();
}

void inputManager::addNewAxe(int) {
    updateComponent();
}

void inputManager::removeAxesList(int) {
    updateComponent();
}

void inputManager::removeAxesElement(int, int) {
    updateComponent();
}

int inputManager::getAxesListIndexByName(const std::string& name) const {
    for (size_t i = 0; i < multiAxesList.size(); ++i)
        if (multiAxesList[i].axesName == name) return static_cast<int>(i);
    return -1;
}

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
            const touchButtonListener* button = panel.touchButtonList[b].get();
            if (button && button->sceneObject().name() == buttonName) return static_cast<int>(b);
        }
    }
    return -1;
}

void inputManager::getTouchButtonListString() {
    updateComponent();
}

void inputManager::updateTouchButtonListString() {
    updateComponent();
}

void inputManager::updateTouchButtonList() {
    updateComponent();
}

void inputManager::removeTouchPanel(int) {
    updateComponent();
}

void inputManager::removeTouchButton(int, int) {
    updateComponent();
}

void inputManager::selectMainTouchButtonPanelOnEditor() {}

void inputManager::showCurrentInputActionList(bool, bool) {
    updateComponent();
}

void inputManager::showCurrentInputActionListByKeyFilter() {
    updateComponent();
}

void inputManager::showCurrentInputActionListByJoystickFilter() {
    updateComponent();
}

void inputManager::clearInputActionListText() {
    updateComponent();
}

void inputManager::updateComponent() {
    QRN_Utils::updateComponent(this);
}
