// A typed command console for one player: it opens over the game, pauses the player's input,
// reads keys one by one with a history and Tab completion, and runs the commands of a table
// authored in scene data (with an amount, a true/false or a name as parameters). Built-in
// operations for the table: list and clear, spawn catalogue templates, kill characters,
// destroy vehicles.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class gameManager;
class inputManager;
class menuPause;
class playerController;
class playerInputManager;
class prefabsManager;
namespace engine {
class RectTransform;
class ScrollRect;
class Task;
class Text;
}  // namespace engine

class consoleMode : public engine::Behaviour {
  public:
    struct commandInfo {
        std::string Name;
        std::string description;
        std::string commandExecutedText;
        std::string incorrectParametersText;
        Event<> eventToCall;
        bool eventSendValues = false;
        bool containsAmount = false;
        bool containsBool = false;
        bool containsName = false;
        Event<float> eventToCallAmount;
        Event<bool> eventToCallBool;
        Event<std::string> eventToCallName;
    };

    bool consoleModeEnabled = true;
    std::vector<commandInfo> commandInfoList;
    Ref<SceneObject> consoleWindow;
    Ref<Transform> commandTextParent;
    Ref<engine::RectTransform> commandTextParentRectTransform;
    Ref<engine::Text> currentConsoleCommandText;
    std::string incorrectCommandMessage;
    float lineSpacingAmount = 0;
    Ref<inputManager> input;
    Ref<playerInputManager> playerInput;
    bool consoleOpened = false;
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<engine::ScrollRect> commandListScrollRect;
    Ref<Transform> spawnPosition;
    float maxRadiusToInstantiate = 0;
    float deletingTextRate = 0.3f;
    float startDeletingTimeAmount = 0.5f;
    // Lower-case key names the console accepts.
    std::vector<std::string> allowedKeysList;
    Ref<gameManager> mainGameManager;
    bool showDebugPrint = false;
    std::vector<Ref<SceneObject>> commandTextGameObjectList;
    std::string currentTextWritten;
    std::string previousTextWritten;
    bool capsLockActivated = false;
    Ref<prefabsManager> mainPrefabsManager;
    int numberOfLines = 0;
    bool arrowKeyPressed = false;
    std::vector<std::string> previousCommandList;
    int previousCommandListIndex = 0;
    bool canStartDeletingText = false;
    bool deletingText = false;
    float lastTimeDeletePressed = 0;
    float lastTimeDeletingText = 0;
    bool autocompletingCommand = false;
    int currentAutocompleteCommandIndex = 0;
    std::string currentAutocompleteCommandFound;
    bool prefabsManagerLocated = false;

    void start() override;

    void inputActivateConsoleMode();
    void openOrCloseConsoleMode(bool state);
    void setConsoleModeEnabledState(bool state) { consoleModeEnabled = state; }
    // One key, as the input manager names it.
    void checkKeyPressed(const std::string& keyName);
    // Runs a line; true when a command ran.
    bool checkCurrentCommand(const std::string& line);
    void createNewCommandText(const std::string& text);
    void setScrollRectPosition(Vector3 position);
    void resetAutocompleteParameters();
    void stopDeletingText();

    void showCommandList();
    void clearCommandList();
    void spawnObject();
    void showSpawnObjectsList();
    void killAllEnemies() { killCharacters(false); }
    void killAllCharacters() { killCharacters(true); }
    void killCharacters(bool killAll);
    void destroyAllVehicles();
    void checkPrefabsManager();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle consoleCoroutine;
    engine::TaskHandle scrollRectCoroutine;
    engine::Task readKeys();
    engine::Task scrollTask(Vector3 position);
    void drawPrompt();
    void appendText(std::string text);
};
