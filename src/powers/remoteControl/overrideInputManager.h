// The input source of something the player takes over by remote control: while control is
// active it reads the player's movement and look axes and named actions through an input router
// and fires the controlled thing's own action callbacks once per rendered frame.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/input/inputManager.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
class playerInputManager;
class playerController;
class overrideCameraController;
class overrideElementControlSystem;

class overrideInputManager : public engine::Behaviour {
  public:
    struct Axes {
        std::string actionName = "New Action";
        std::string Name;
        bool actionEnabled = true;
        bool canBeUsedOnPausedGame = false;
        inputManager::buttonType buttonPressType = inputManager::buttonType::getKey;
        Event<> buttonEvent;
        int axesStringIndex = 0;
        std::vector<std::string> axesStringList;
        int multiAxesStringIndex = 0;
    };
    struct multiAxes {
        std::string axesName;
        std::vector<Axes> axes;
        Ref<SceneObject> screenActionsGameObject;
        bool currentlyActive = true;
        int multiAxesStringIndex = 0;
        std::vector<std::string> multiAxesStringList;
    };

    std::vector<multiAxes> multiAxesList;
    bool inputEnabled = false;
    bool isPlayerController = false;
    Ref<::playerInputManager> playerInput;
    Event<> startOverrideFunction;
    Event<> stopOverrideFunction;
    bool usePreOverrideFunctions = false;
    Event<> preStartOverrideFunction;
    Event<> preStopOverrideFunction;
    bool activateActionScreen = true;
    std::string actionScreenName;
    bool destroyObjectOnStopOverride = false;
    Event<> eventToDestroy;
    bool showDebugActions = false;
    Ref<overrideCameraController> overrideCameraControllerManager;

    // Run-time state.
    Ref<SceneObject> currentPlayer;
    Ref<playerController> playerControllerManager;
    Ref<::inputManager> input;
    // The controlling player's remote control, which a stop request from this side asks.
    Ref<overrideElementControlSystem> currentOverrideElementControlSystem;
    int currentMultiAxesCount = 0;
    bool playerInputAssigned = false;

    const engine::MessageTable* messageTable() const override;

    // Start (true, with the player) or stop (false) of control.
    void overrideControlState(bool state, SceneObject* newPlayer);
    void setPreOverrideControlState(bool state);
    Vector2 getCustomMovementAxis() const;
    Vector2 getCustomRawMovementAxis() const;
    Vector2 getCustomMouseAxis() const;
    void setCustomInputEnabledState(bool state);
    void setPlayerInfo(SceneObject* newPlayer);
    void findInputManager();
    void checkActivateActionScreen(bool state);
    // While in control, asks the player's remote control to end it.
    void stopOverride();
    void removeNewTemporalObjectFromOverrideControlSystem(SceneObject* newObject);
    void setPlayerInputActionState(bool playerInputActionState,
                                   const std::string& multiAxesInputName,
                                   const std::string& axesInputName);
    void setPlayerInputMultiAxesState(bool playerInputMultiAxesState,
                                      const std::string& multiAxesInputName);
    void enablePlayerInputMultiAxes(const std::string& multiAxesInputName) {
        setPlayerInputMultiAxesState(true, multiAxesInputName);
    }
    void disablePlayerInputMultiAxes(const std::string& multiAxesInputName) {
        setPlayerInputMultiAxesState(false, multiAxesInputName);
    }
    bool isGamePaused() const;
    overrideCameraController* getOverrideCameraControllerManager() const {
        return overrideCameraControllerManager.get();
    }

    // List building against the scene's global action table.
    void addNewAxes();
    void addNewAction(int multiAxesIndex);
    void updateMultiAxesList();
    void updateAxesList(int multiAxesListIndex);
    void setAllAxesList(int multiAxesListIndex);
    void setMultiAxesEnabledState(bool state);
    void setAllActionsEnabledState(int multiAxesListIndex, bool state);
    void updateComponent() {}

    // One step of the per-frame action pass (public for the task and for tests).
    void checkActions();

  private:
    engine::Task actionsTask();
    engine::TaskHandle actionsCoroutine;
};
