// Three small components placed beside a character's input router and driven through
// callback lists: pausing and restoring named categories of action groups, firing an event when
// several keys are pressed together or in order, and showing the movement axis for tuning.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Text;
}

class playerInputManager;

class playerInputPauseSystem : public engine::Behaviour {
  public:
    struct inputInfo {
        std::string inputName;
        bool previousActiveState = false;
    };
    struct inputCategoryInfo {
        std::string Name;
        std::vector<inputInfo> inputInfoList;
    };

    std::vector<inputCategoryInfo> inputCategoryInfoList;
    Ref<playerInputManager> mainPlayerInputManager;
    // The entry being processed; none outside a pause or resume.
    inputInfo* currentInputInfo = nullptr;

    // Switches off every group of each category of that name, remembering its previous state.
    void pauseInputByCategory(const std::string& categoryName);
    // Switches back on the groups that were on before the last pause of that category.
    void resumeInputByCategory(const std::string& categoryName);
};

class pressMultipleKeysActionInputSystem : public engine::Behaviour {
  public:
    bool checkPressKeysEnabled = true;
    int numberOfKeysToPress = 0;
    bool resetNumberOfKeysPressedAtEnd = false;
    bool resetNumberOfKeysPressedIfNotCorrectOrder = false;
    bool resetNumberOfKeysAfterDelay = false;
    float maxDelayToPressKeys = 0;
    bool cancelActionIfMaxDelayReached = false;
    int currentNumberOfKeysPressed = 0;
    bool showDebugPrint = false;
    Event<> eventToUseOnKeysPressed;
    // Game clock of the last counted key; 0 means none.
    float lastTimeKeyPressed = 0;

    // Counting mode: bound to the press (true) and release (false) of each key.
    void setPressedKeyState(bool pressed);
    // Ordered mode: bound to the press of each key with its position in the sequence.
    void setPressedKeyStateInOrder(int pressedKeyID);
    void setCheckPressKeysEnabledState(bool state) { checkPressKeysEnabled = state; }
    // True when the time limit passed since the last key: the count then starts again.
    bool checkIfDelayComplete();

  private:
    // Steps shared by both modes; false when the key is lost.
    bool beginKey();
    void endKey();
    void debugLog(const char* message) const;
};

class showPlayerInputValues : public engine::Behaviour {
  public:
    Ref<engine::Text> inputText;
    Ref<playerInputManager> playerInput;

    // Writes the movement axis as "(x, y)" with two decimals and a '.' decimal point.
    void update() override;
};
