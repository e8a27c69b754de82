// The player's on-screen panels: named touch panels switched together by control scheme, and
// the action hint screens (keyboard and gamepad versions) shown while touch controls are off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerInputManager;
class inputPanelUISystem;
class menuPause;

// Holds the panel lists, the visibility switches and the history for one player. Other code names
// panels and screens by string, while the class keeps positions in its lists.
class playerInputPanelSystem : public engine::Behaviour {
  public:
    // Gives a touch panel the name it is switched by. Scheme changes only reach panels that have
    // an entry of this kind.
    struct touchPanelsInfo {
        std::string Name;
        Ref<SceneObject> touchPanel;
    };
    // A named set of touch panels. Applying it shows the listed ones and hides the other
    // registered panels.
    struct touchPanelsSchemesInfo {
        std::string Name;
        // Set on the applied scheme and cleared on the rest, as a readable mirror of
        // currentTouchPanelsSchemesInfo.
        bool currentTouchPanelScheme = false;
        std::vector<Ref<SceneObject>> enabledPanels;
        bool isMainGameTouchPanel = false;
        // Remembers which main scheme to return to. It stays set while a scheme that is not a main
        // one is in use.
        bool mainGameTouchPanelActive = false;
    };
    // One action screen: a container plus keyboard and gamepad versions of its content, of which
    // one is shown at a time. Any of the references may be empty.
    struct screenActionInfo {
        std::string screenActionName;
        Ref<SceneObject> screenActionsGameObject;
        bool isMainGameScreenActionPanel = false;
        // Stays true while another screen covers this one, so it means "restore me", not "visible
        // now".
        bool mainGameScreenActionPanelActive = false;
        // The version shown when the gamepad is not in use.
        Ref<SceneObject> mainScreenActionGameObject;
        bool hasSecondaryActionPanel = false;
        Ref<SceneObject> secondaryActionPanelGameObject;
        Ref<SceneObject> screenActionsGamepadGameObject;
        Ref<SceneObject> secondaryActionPanelGamepadGameObject;
    };

    // Master switch for the action screens. Changing it does not hide or show anything by itself;
    // it only makes later calls stop early.
    bool screenActionPanelsEnabled = true;
    // Changed through setScreenActionPanelsActiveState, which also hides or restores the parent.
    // Writing it directly would skip that.
    bool screenActionPanelsActive = true;
    // Overwritten with the canvas's list once a canvas is found, so entries set here last only
    // until then.
    std::vector<screenActionInfo> screenActionInfoList;
    std::vector<touchPanelsInfo> touchPanelsInfoList;
    std::vector<touchPanelsSchemesInfo> touchPanelsSchemesInfoList;
    Ref<SceneObject> screenActionParent;
    Ref<playerInputManager> playerInput;
    Ref<SceneObject> inputPanelPrefab;
    Ref<inputPanelUISystem> mainInputPanelUISystem;
    bool instantiateInputPanelUIIfNotFound = true;
    Ref<menuPause> pauseManager;

    // Indexes into the lists above (-1 = none): the lists are scene data and never reordered.
    int currentTouchPanelsSchemesInfo = -1;
    int previousTouchPanelsSchemesInfo = -1;
    int currentScreenActionInfo = -1;
    // Equal to the current index after the same screen is used twice in a row, in which case there
    // is nothing to go back to.
    int previousScreenActionInfo = -1;
    // True once the canvas's screen list has been copied; a canvas can be linked while this is
    // still false.
    bool mainInputPanelUISystemFound = false;
    // Whether the parent was visible when the panels were last active, used to decide if
    // reactivating them shows it.
    bool panelParentActivePreviously = false;

    bool canUseActionPanel() const;
    void enableOrDisableTouchPanelByName(const std::string& name, bool state);
    void enableTouchPanelByName(const std::string& name) {
        enableOrDisableTouchPanelByName(name, true);
    }
    void disableTouchPanelByName(const std::string& name) {
        enableOrDisableTouchPanelByName(name, false);
    }
    void enableTouchPanelSchemeByName(const std::string& name);
    void enablePreviousTouchPanelScheme();
    void enableCurrentMainTouchPanelScheme();
    void enableOrDisableActionScreen(const std::string& name);
    // Toggles a screen without recording it as current.
    void enableOrDisableActionScreenTemporally(const std::string& name);
    void enableOrDisableActionScreen(const std::string& name, bool state);
    void enableActionScreen(const std::string& name);
    void disableActionScreen(const std::string& name);
    void enableSingleActionScreen(const std::string& name);
    void enablePreviousActionScreen();
    void checkEnableMainGameScreenActionPanel();
    void checkDisableMainGameScreenActionPanel();
    void enableOrDisableSecondaryActionPanel(const std::string& name, bool state);
    void enableSecondaryActionPanel(const std::string& name) {
        enableOrDisableSecondaryActionPanel(name, true);
    }
    void disableSecondaryActionPanel(const std::string& name) {
        enableOrDisableSecondaryActionPanel(name, false);
    }
    void checkPanelsActiveOnGamepadOrKeyboard(bool keyboard);
    void enableOrDisableScreenActionParent(bool state);
    void setScreenActionPanelsActiveState(bool state);
    void setScreenActionPanelsEnabledState(bool state) { screenActionPanelsEnabled = state; }
    void setInputPanelGameObjectActiveState(bool state);
    // Returns the live list, so changes made by the caller take effect on the next panel call.
    std::vector<touchPanelsInfo>& getTouchPanelsList() { return touchPanelsInfoList; }
    void setInputPanelUISystem(inputPanelUISystem* system);

    const engine::MessageTable* messageTable() const override;

  private:
    // Makes sure the canvas is known before an action-screen operation.
    void checkInputPanelUISystem();
    // Does nothing but log when a canvas is already linked or no prefab is set.
    void instantiateInputPanelUI();
    // Returns -1 for an unknown name; check for it before converting the result to an unsigned
    // index.
    int findScreen(const std::string& name) const;
    void makeCurrent(int index);
    void showDeviceContent(screenActionInfo& screen);
    bool usingGamepad() const;
};
