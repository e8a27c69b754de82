// The player's combat menu: an in-game panel that runs one turn-based combat from its opening
// to its end. It builds the player's and the enemy team, puts every participant in combat state
// and takes it out again, passes the turns, offers the acting player-side character its
// commands, targets and items, shows the combat HUD (stat bars, action buttons, icons, panels,
// the exit panel), and handles free mode, running away and leaving after the result.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "engine/input/touch.h"
#include "src/actions/playerActionSystem.h"
#include "src/ui/hud/turnBasedCombatChararcterUIInfoObject.h"
#include "src/ui/pause/ingameMenuPanel.h"

class health;
class turnBasedCombatActionsSystem;
class turnBasedCombatTeamInfo;
class turnBasedCombatSystem;
class playerController;
class playerWeaponsManager;
class playerCamera;
class ragdollActivator;
class headTrack;
class playerStatesManager;
class findObjectivesSystem;
class AINavMesh;
class playerStatsSystem;
class matchPlayerToTargetSystem;
class friendListManager;
class usingDevicesSystem;
class playerInputManager;
class inventoryManager;
class playerComponentsManager;
class customOrderBehavior;
class simpleUIButtonInfo;
namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// A player-side command runs through several methods. checkButtonPressed finds it by its button,
// setCurrentCommandInfoByIndex charges its stat cost and opens its confirmation panel or target
// selection, and confirmCurrentCommand clears the HUD and turns to the target. After an optional
// delay, activateCurrentCommand sends the order and starts the timer that ends in setNextTurn. The
// steps hand the command on through the two current indices and the target through
// currentCharacterTargetInfo, so both must stay unchanged until the command has been activated.
class turnBasedCombatUISystem : public ingameMenuPanel {
  public:
    using statNameLettersInfo = turnBasedCombatChararcterUIInfoObject::statNameLettersInfo;
    using characterUIInfo = turnBasedCombatChararcterUIInfoObject::turnBasedCombatChararcterUIInfo;

    // One participant, built when the combat opens and kept until the next opening.
    struct characterInfo {
        // Decides how an order travels: a player gets activateOrder, another character gets
        // activateOrderToAIBrain. It also decides whether the inventory must be told of an
        // external user, and whether the match-position system takes part.
        bool isPlayer = false;
        // Null means there is no such participant. Targets are compared by this object, so a
        // copied characterInfo still matches its entry in the team list.
        Ref<SceneObject> mainGameObject;
        Ref<Transform> mainTransform;
        // Needed for being chosen as a target: a participant without it does not count as alive.
        Ref<health> mainHealth;
        // Receives the command orders and leads to the remote event system. When it is null, a
        // command's orders and remote events are skipped, but its duration still runs and the turn
        // still passes.
        Ref<turnBasedCombatActionsSystem> mainTurnBasedCombatActionsSystem;
        Ref<playerController> mainPlayerController;
        Ref<playerWeaponsManager> mainPlayerWeaponsManager;
        Ref<playerCamera> mainPlayerCamera;
        Ref<menuPause> mainMenuPause;
        Ref<ragdollActivator> mainRagdollActivator;
        Ref<headTrack> mainHeadTrack;
        Ref<playerStatesManager> statesManager;
        Ref<findObjectivesSystem> mainFindObjectivesSystem;
        Ref<AINavMesh> mainAINavMesh;
        // Pays for commands that have a stat cost. A character without it is refused those
        // commands, even at a cost of 0.
        Ref<playerStatsSystem> mainPlayerStatsSystem;
        Ref<matchPlayerToTargetSystem> mainMatchPlayerToTargetSystem;
        Ref<playerActionSystem> mainPlayerActionSystem;
        Ref<Transform> previousCharacterParent;
        // Index into `turnBasedCombatChararcterUIInfoList`; -1 for none.
        int mainTurnBasedCombatChararcterUIInfo = -1;
    };

    // Settings of one command. The three ways to carry it out (order to the actions system, custom
    // order behavior, remote events) are independent flags, so one command may use several, and
    // they fire in that order.
    struct commandInfo {
        std::string Name;
        bool isCommandEnabled = true;
        // Without a confirmation panel, a command that needs no target runs as soon as it is
        // chosen; one that does waits for a pick or a confirm input.
        bool selectTargetForCommand = false;
        // The string sent as the order and passed to eventOnCommandUsed, so it has to be a name
        // that the receivers of both understand.
        std::string commandName;
        // Gates the order sent through turnBasedCombatActionsSystem; when it is false, commandName
        // is still reported as used.
        bool checkCharacterToReceiveOrdersComponent = false;
        bool useRemoteEvent = false;
        std::vector<std::string> remoteEventNameList;
        bool useCustomOrderBehavior = false;
        Ref<customOrderBehavior> mainCustomOrderBehavior;
        bool checkResetCharacterPositionAfterCommand = false;
        // Seconds from activation to the next turn. The timer does not wait for the action itself,
        // so a value shorter than the action passes the turn while it is still going on.
        float commandDuration = 0;
        bool useDelayToActivateCommand = false;
        // Seconds between confirming and activating, added before commandDuration: a delay of 1
        // and a duration of 3 pass the turn about 4 seconds after the confirmation.
        float delayToActivateCommand = 0;
        bool useMatchPositionSystem = false;
        // Handed to activateMatchPosition when useMatchPositionSystem is set and the acting
        // character is the player.
        float matchPositionOffset = 1;
        // Identifies the command when a button is pressed, by object identity. Each command needs
        // its own button, because with a shared one the last command in list order is chosen.
        Ref<SceneObject> commandButton;
        bool showConfirmationPanel = false;
        Ref<SceneObject> confirmationPanel;
        // When set, the panel takes the world position of the right or left anchor below;
        // otherwise it returns to originalConfirmationPanelPosition, which is a local position.
        bool checkRightOrLeftSideForConfirmationPanel = false;
        Ref<engine::RectTransform> rightSideConfirmationPanel;
        Ref<engine::RectTransform> leftSideConfirmationPanel;
        Vector3 originalConfirmationPanelPosition;
        bool useStatToUseAction = false;
        std::string statNameToUseAction;
        // The least stat value that allows the command, and also the amount spent. With 20 here, a
        // value of 20 is enough and 19 is refused.
        float statAmountToUseAction = 0;
        // Passed to eventOnNotEnoughStatOnCommnad when the cost can't be paid, provided that event
        // is switched on.
        std::string messageOnNotEnoughStat;
        bool showCommandInfoOnHover = false;
        std::string commandInfoOnHover;
        bool useEventsOnSelectCommand = false;
        // Invoked after the stat cost has been paid and before a panel or target selection opens,
        // so a refused command doesn't raise it.
        Event<> eventOnSelectCommand;
    };
    // A group of commands. Its place in commandCategoryInfoList and a command's place in
    // commandInfoList form the index pair that identifies the current command.
    struct commandCategoryInfo {
        std::string Name;
        std::vector<commandInfo> commandInfoList;
    };
    struct panelInfo {
        std::string Name;
        bool panelButtonEnabled = true;
        bool showConfirmationPanel = false;
        Ref<SceneObject> confirmationPanel;
        Ref<SceneObject> panelButton;
        Ref<SceneObject> panelObject;
        bool checkRightOrLeftSideForPanel = false;
        Ref<engine::RectTransform> rightSidePanelObject;
        Ref<engine::RectTransform> leftSidePanelObject;
        bool checkRightOrLeftSideForConfirmationPanel = false;
        Ref<engine::RectTransform> rightSideConfirmationPanel;
        Ref<engine::RectTransform> leftSideConfirmationPanel;
        Vector3 originalPanelPosition;
        Vector3 originalCofirmationPanelPosition;
        bool isCurrentPanel = false;
        bool useEventsOnSelectPanel = false;
        Event<> eventOnSelectPanel;
    };
    struct panelCategoryInfo {
        std::string Name;
        bool panelCategoryEnabled = true;
        std::vector<panelInfo> panelInfoList;
    };

    // ---- settings ----
    float minWaitTimeToStartCombat = 2.5f;
    // Layers the target-picking ray can hit. The layers of the enemies' own colliders must be
    // included, or pressing on them picks nothing.
    LayerMask layerToCheckCharacterTargetOnPress;
    bool loseCombatIfPlayerDiesEnabled = false;
    bool pauseRestOfAIOnSceneDuringCombat = false;
    bool selectFirstTurnRandomlyIfNoTurnForEnemy = false;
    bool runFromCombatEnabled = true;
    bool respawnEnemyTeamOnOriginalPositionOnCombatRun = false;
    bool resurrectEnemyTeamOnCombatRun = false;
    bool respawnEnemyTeamOnOriginalPositionOnCombatLost = false;
    bool healEnemyTeamIfRunAway = false;
    bool holsterWeaponsAfterCombat = false;
    bool holsterWeaponsOnPlayerAfterCombat = false;
    bool useRespawnPositionsOnCombatRun = false;
    float maxRadiusToRespawn = 3;
    // getCurrentCommandInfo returns pointers into these vectors, so adding or removing entries
    // makes a pointer obtained earlier invalid and can shift what the current indices refer to.
    std::vector<commandCategoryInfo> commandCategoryInfoList;
    std::vector<panelCategoryInfo> panelCategoryInfoList;
    std::string mainTurnBasedCombatInputName = "Turn Based Combat System";
    std::vector<playerActionSystem::inputToPauseOnActionIfo> customInputToPauseOnActionInfoList;
    std::vector<statNameLettersInfo> statNameLettersInfoList;
    bool toggleTurnAndFreeCombatInputEnabled = true;
    float minDistanceToResumeTurnCombat = 30;
    float minWaitToShowExitCombatAfterResult = 2;
    bool resetCharacterPositionsSmoothly = true;
    bool resetCharacterPositionsSmoothlyOnCombatStart = true;
    float horizontalLimitOnRightScreenCategoryPanel = 400;
    // Limit passed to rightSideHasRoom when a command's confirmation panel chooses between its
    // right and left anchor.
    float horizontalLimitOnRightScreenConfirmationPanel = 400;
    // When true, a successful item use costs the turn, which passes after
    // useInventoryItemCommandDuration seconds. A failed use keeps the turn either way.
    bool setNextTurnOnInventoryItemUsed = false;
    std::string useInventoryItemMessageContent = "-ITEM- used";
    // Placeholder replaced by the item's name in the two message texts. If it is empty, the texts
    // are shown unchanged.
    std::string itemNameField = "-ITEM-";
    float useInventoryItemCommandDuration = 3;
    std::string unableToUseObjectMessageContent = "-ITEM- can't be used right now";
    bool showDebugPrint = false;
    bool showStatsDebugPrint = false;

    // ---- HUD objects ----
    Ref<CanvasScaler> mainCanvasScaler;
    Ref<engine::RectTransform> mainActionButtonsPanel;
    Ref<SceneObject> playerTeamStatsUIPrefab;
    Ref<SceneObject> enemyTeamStatsUIPrefab;
    Ref<engine::RectTransform> playerTeamHealthSliderParent;
    Ref<engine::RectTransform> eneyTeamHealthSliderParent;
    Ref<engine::RectTransform> currentCharacterIcon;
    Ref<engine::RectTransform> currentCharacterTargetIcon;
    Ref<SceneObject> commandDescriptionGameObject;
    Ref<engine::Text> commandDescriptionText;
    Ref<SceneObject> exitCombatAfterResultPanel;
    Ref<SceneObject> toggleCombatModeTouchButton;
    Ref<SceneObject> inputActionsPanel;
    Ref<Transform> inventoryItemsPanelParent;
    // Template for one item button. A copy that has no simpleUIButtonInfo in its children gets one
    // added, and without a template no new buttons are made.
    Ref<SceneObject> inventoryItemButtonPrefab;
    Ref<SceneObject> confirmUseInventoryItemPanel;
    bool checkRightOrLeftSideForConfirmUseInventoryItemPanel = false;
    Ref<engine::RectTransform> rightSideConfirmUseInventoryItemPanel;
    Ref<engine::RectTransform> leftSideConfirmUseInventoryItemPanel;

    // ---- events ----
    Event<> eventOnCombatWinned;
    Event<> eventOnCombatLost;
    Event<> eventOnRunFromCombat;
    // Also gates the item messages, because both the "used" and the "can't be used" text are sent
    // through setCurrentCommandNameUsed.
    bool useEventOnCommandUsed = false;
    Event<std::string> eventOnCommandUsed;
    bool useEventOnNotEnoughStatOnCommnad = false;
    Event<std::string> eventOnNotEnoughStatOnCommnad;

    // ---- state ----
    bool combatActive = false;
    bool mainTurnBasedCombatSystemAssigned = false;
    bool menuOpened = false;
    bool currentTurnForPlayerTeam = false;
    std::string playerTeamPositionDataName;
    std::string enemyTeamPositionDataName;
    int currentTurnCharacterIndex = 0;
    bool useCustomCameraState = false;
    std::string customCameraState;
    // True while a confirmed command waits for its delay. Button presses are ignored meanwhile,
    // which keeps the current indices on the command about to start.
    bool delayToActivateCommandActive = false;
    // Set when a command's duration, or that of an item which costs the turn, begins to run.
    // checkButtonPressed ignores presses while it is true.
    bool playingCommandActive = false;
    bool turnCombatActive = true;
    bool freeCombatActive = false;
    // Opens target picking, by keys as well as by pointer. Confirming, cancelling or choosing
    // another command clears it.
    bool selectingTargetForCommandActive = false;
    bool showPanelObjectOnRightOrLeftSideScreen = false;
    // The side chosen last for a command's confirmation panel; true means right.
    bool showConfirmationPanelObjectOnRightOrLeftSideScreen = false;
    int currentAmountOfExtraTurns = -1;
    bool allPlayerTeamDead = false;
    bool allEnemyTeamDead = false;
    bool combatFinished = false;
    bool combatWinned = false;
    std::vector<characterInfo> playerTeamCharacterList;
    // Targets for player commands are chosen from this list. Dead entries stay in it, so code that
    // picks from it has to check that the participant is alive.
    std::vector<characterInfo> enemyTeamCharacterList;
    // Stat bars made so far, reused from combat to combat.
    std::vector<characterUIInfo> turnBasedCombatChararcterUIInfoList;
    // Held by value: later changes to an entry of a team list don't reach it, though its Refs
    // still lead to the same objects.
    characterInfo currentCharacterInfo;
    std::vector<Ref<SceneObject>> fullCharacterOnCombatList;
    int numberOfCharactersOnPlayerTeam = 0;
    int numberOfCharactersOnEnemyTeam = 0;
    std::string currentInventoryObjectNameSelected;
    // Guards both confirming and cancelling an item, so currentInventoryObjectNameSelected is used
    // only while this is true.
    bool inventoryItemSelected = false;
    // Item buttons kept for reuse. A button's index here equals its ID, which is the row number
    // among the usable items shown, not the position in the inventory.
    std::vector<Ref<simpleUIButtonInfo>> simpleUIButtonInfoInventoryButtonList;
    Ref<turnBasedCombatTeamInfo> playerTurnBasedCombatTeamInfo;
    Ref<turnBasedCombatTeamInfo> enemyTurnBasedCombatTeamInfo;
    Ref<turnBasedCombatSystem> mainTurnBasedCombatSystem;
    Ref<friendListManager> mainFriendListManager;
    Ref<SceneObject> mainPlayer;
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<usingDevicesSystem> mainUsingDevicesSystem;
    Ref<Camera> mainCamera;
    Ref<playerInputManager> mainPlayerInputManager;
    Ref<inventoryManager> mainInventoryManager;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    Vector2 currentResolution;
    float horizontaResolution = 0;
    bool componentsAssigned = false;
    bool usingScreenSpaceCamera = false;
    Vector2 mainCanvasSizeDelta;
    Vector2 halfMainCanvasSizeDelta;
    bool initialPositionMainActionButtonsPanelAdjusted = false;
    // Category and command indices of the current command; -1 for none.
    int currentCommandCategoryIndex = -1;
    int currentCommandIndex = -1;
    // Category and panel indices of the open panel; -1 for none.
    int currentPanelCategoryIndex = -1;
    int currentPanelIndex = -1;
    // The object last hit by the picking ray. It may be something other than an enemy, so read the
    // chosen target from currentCharacterTargetInfo.
    Ref<SceneObject> currentCharacterTargetForCommand;
    // A copy of the chosen enemy's entry. It must be set before confirmCurrentCommand, which turns
    // the acting character to it and passes it to the match-position system.
    characterInfo currentCharacterTargetInfo;
    // Result of stepping through the targets by keys. A pointer pick sets
    // currentCharacterTargetInfo without touching this, so stepping finds its start by object and
    // not by this index.
    int currentCharacterTargetInfoIndex = 0;
    float lastTimeCombatActived = 0;
    bool checkIfAllCharactersPositionAdjustedToShowActionsButtonPanel = false;
    bool checkResetCharacterPositionActive = false;
    bool forceToChangeToEnemyTurnActive = false;
    bool adjustBothTeamsPositionOnNextTurnActive = false;
    // Chooses the source for target picking: real touches when true, otherwise a mouse press
    // converted to one touch.
    bool touchPlatform = false;
    engine::Touch currentTouch;

    void start() override;
    const engine::MessageTable* messageTable() const override;

    // ---- lifecycle and teams ----
    void initializeMenuPanel() override;
    void checkCharacterComponents();
    void checkMainPlayerStateBeforeActivateCombat();
    void openOrCloseMenuPanel(bool state) override;
    bool isCombatActive() const { return combatActive; }
    void setCharacterTeamsInfo();
    void setCharactersTeamState(bool state, std::vector<characterInfo>& characterList,
                                const std::string& teamPositionDataName, bool isPlayerTeam);
    void setSingleCharacterTeamState(bool state, characterInfo& singleCharacterInfo,
                                     bool isPlayerTeam, bool characterHasResurrected);
    void checkCharacterStateAfterResurrect(Transform* characterTransform);
    void checkInputListToPauseDuringAction(
        std::vector<playerActionSystem::inputToPauseOnActionIfo>& inputList, bool state);
    void resetInputListToPauseDuringAction();

    // ---- turns and result ----
    void setNextTurn();
    void confirmPassTurn();
    void setEnemyTeamTurnDirectly();
    void setNextCharacterInfo();
    void setCurrentCharacterInfo();
    SceneObject* getCurrentCharacterTarget(std::vector<characterInfo>& characterList);
    void checkTeamsDeadStateAfterCharacterDeath(Transform* characterTransform);
    bool isAllEnemyTeamDead() const;
    bool isAllPlayerTeamDead() const;
    int getPlayerTeamAliveAmount() const;
    int getEnemyTeamAliveAmount() const;
    SceneObject* getFirstCharacterAliveOfEnemyTeam() const;
    SceneObject* getFirstCharacterAliveOfPlayerTeam() const;
    bool allCharactersPositionAdjusted() const;
    void resetCharacterCombatPositionsOnBothTeams();
    void checkPlayerStateOnDeathDuringCombat() {}
    // One step of the update task (run each physics step while the menu is open).
    void menuUpdateStep();

    // ---- commands, targets and items ----
    void checkButtonPressed(SceneObject* buttonObject);
    void checkButton(SceneObject* buttonObject);
    void setCurrentCommandInfoByIndex(int commandIndex, int commandCategoryIndex);
    void confirmCurrentCommand();
    void cancelCurrentCommand();
    void activateCurrentCommand();
    void stopDelaytToActivateCommandCoroutine();
    void stopCommandCoroutine();
    void selectNextOrPreviousCharacterTarget(bool state);
    void setCurrentCommandNameUsed(const std::string& commandName);
    void showInventoryItemListPanel();
    // A refresh is a full rebuild: the buttons are hidden and then refilled from the inventory.
    void updateInventoryItemListPanel() { showInventoryItemListPanel(); }
    void addInventoryUIPanelElement(int amount, const std::string& objectName, int objectID,
                                    Texture* objectIcon);
    void selectInventoryItem(SceneObject* inventoryButton);
    void confirmToUseInventoryItem();
    void cancelUseInventoryItem();
    void setConfirmUseInventoryItemPanelActiveState(bool state);
    commandInfo* getCurrentCommandInfo();
    // Checks the pointer (touches, or the mouse as one) for a pick of a living enemy.
    void checkTargetPickByTouch();

    // ---- input handlers ----
    void inputConfirmCommand();
    void inputCancelCommand();
    void inputSelectNextTarget();
    void inputSelectPreviousTarget();
    void inputSelectNextOrPreviousCharacterTarget(bool state);
    void inputConfirmCommandOnCurrentCharacterTarget();

    // ---- HUD ----
    void openPanelInfo(SceneObject* buttonObject);
    void confirmCurrentCategoryCommnand();
    void cancelCurrentCategoryCommnand();
    void closeAllPanelInfo();
    void closeAllCommandConfirmationPanels();
    void showCurrentCommandDescription(SceneObject* buttonObject);
    void disableCurrentCommandDescription();
    void enableOrDisableMainActionButtonsPanel(bool state);
    void enableOrDisableCurrentCharacterIcon(bool state);
    void enableOrDisableCurrentCharacterTargetIcon(bool state);
    void updateMainActionButtonsPanelToCharacter();
    void updateCurrentCharacterIcon();
    void updateCurrentCharacterTargetIcon(Transform* characterTransform);
    void addNewTurnBasedCombatChararcterUIInfo(SceneObject* characterUIOwner,
                                               SceneObject* sliderPrefab,
                                               const std::string& ownerName, int objectID,
                                               Transform* healtSlidersParent,
                                               characterInfo& newCharacterInfo);
    void updateCharacterStatsUIValue(SceneObject* characterUIOwner,
                                     playerStatsSystem* mainPlayerStatsSystem);
    void updateAllCharacterStatsUIValue();
    void enableOrDisabeExitCombatAfterResultPanel(bool state);
    void showExitCOmbatAfterResultPanel();
    // Records the panels' original positions and hides their confirmation panels.
    void resetPanelsOnCombatOpen();

    // ---- leaving ----
    void inputToggleCombatMode();
    void openOrCloseMenuPanelToKeepCombatActive(bool state);
    void setFreeCombatActiveStateOnAllCharacters(bool state);
    void runFromCurrentCombat();
    void exitFromCombatAfterWinningOrLoosing();
    void finishCurrentCombat();

  private:
    engine::TaskHandle menuCoroutine;
    // Shared by commands and by item uses that cost the turn. Each stops the task held here before
    // starting its own, so two timers can't both call setNextTurn.
    engine::TaskHandle commandCoroutine;
    // The pending delay before activation, kept apart from commandCoroutine because the duration
    // starts only once this has run out.
    engine::TaskHandle activateCommandCoroutine;
    engine::TaskHandle exitPanelCoroutine;
    engine::Task menuCoroutineUpdate();
    engine::Task delaytToActivateCommandCoroutine(float currentDelay);
    engine::Task playingCommnadCoroutine(float commandDuration);
    engine::Task showExitCOmbatAfterResultPanelCoroutine();
    void log(const std::string& line) const;
    void findCombatManager();
    characterInfo makeCharacterInfo(SceneObject* member, bool withPauseManager);
    void releaseBothTeams();
    // Gate for the confirm, cancel and next or previous target inputs, so that they do nothing in
    // the enemy's turn or with the menu closed.
    bool isPlayerTeamTurnOpen() const { return menuOpened && currentTurnForPlayerTeam; }
    void lookAtOrHandTarget(characterInfo& acting, characterInfo& target);
    // Placement on the side with room (true: right), and the screen x of the acting character.
    bool rightSideHasRoom(float limit) const;
    void placeElementOnCharacter(engine::RectTransform* element, Transform* character);
    void holsterWeapons(characterInfo& member);
    void forgetTargets(characterInfo& member);
    void placeNearRespawn(characterInfo& member, Vector3 respawnPosition);
    void bringBack(characterInfo& member);
};
