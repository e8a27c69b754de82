// An interactive panel in or on a vehicle: a canvas of buttons, toggles, scroll bars and sliders
// whose presses and changes become callbacks with a value (switch the lights, set a level).
// Scene wiring switches the panel with the vehicle and hands it every pressed or changed
// element. Some sub-panels may be grabbed, moved and turned with the look input, and reset.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class vehicleHUDManager;
class playerInputManager;
namespace engine {
class RectTransform;
class Text;
}  // namespace engine

class vehicleInterface : public engine::Behaviour {
  public:
    struct interfaceElement {
        std::string Name;
        Ref<SceneObject> uiElement;
        Event<> eventToCall;
        bool eventSendValues = false;
        bool containsAmount = false;
        bool containsRange = false;
        Vector2 range;
        float currentAmountValue = 0;
        bool containsBool = false;
        bool disableWhenVehicleOff = false;
        bool originalBoolValue = false;
        bool currentBoolValue = false;
        bool setValueOnText = false;
        Ref<engine::Text> valuetText;
        bool useCustomValueOnText = false;
        std::string boolActiveCustomText, boolNoActiveCustomText;
        Event<float> eventToCallAmount;
        Event<bool> eventToCallBool;
    };
    struct interfacePanelInfo {
        std::string Name;
        Ref<engine::RectTransform> uiRectTransform;
        Ref<Transform> panelParent;
        Vector3 originalPosition;
        Quaternion originalRotation;
    };

    bool interfaceCanBeEnabled = true;
    bool interfaceEnabled = false;
    Ref<SceneObject> vehicle;
    Ref<SceneObject> interfaceCanvas;
    std::vector<interfaceElement> interfaceElementList;
    bool useInterfacePanelInfoList = false;
    Ref<vehicleHUDManager> HUDManager;
    Ref<engine::RectTransform> interfacePanelParent;
    float movePanelSpeed = 2, rotatePanelSpeed = 2;
    std::vector<interfacePanelInfo> interfacePanelInfoList;
    bool startInitialized = false;
    Ref<playerInputManager> playerInput;
    Vector2 axisValues;
    Ref<engine::RectTransform> currentInterfacePanelSelected;
    bool interfacePanelSelected = false, movingPanel = false, rotatingPanel = false;

    void start() override;
    void update() override;

    void enableOrDisableInterface(bool state);
    void setInterfaceCanBeEnabledState(bool state) { interfaceCanBeEnabled = state; }
    void setInterfaceCanvasState(bool state);
    // A press or change of one of the panel's elements.
    void checkPressedUIElememt(SceneObject* uiElement);
    void setMoveInterfacePanelPressed(engine::RectTransform* panelToCheck);
    void setRotateInterfacePanelPressed(engine::RectTransform* panelToCheck);
    void resetInterfacePanelInfoPressed(engine::RectTransform* panelToCheck);
    // Appends an element entry named "New Element".
    void addInterfaceElement();

  private:
    bool grabOrRelease(engine::RectTransform* panelToCheck);
    void writeBoolText(interfaceElement& element);
    bool firstUpdateDone_ = false;
};
