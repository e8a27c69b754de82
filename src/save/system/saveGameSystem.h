// The save hub of a character: the master slot list (one record per slot in use, in save
// order; in older files a slot's record is the last one with its number), the save folder's file
// names, the order in which the save sections are written, read and initialised, and the slot
// entries of the slot menu.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/io/nrbf/nrbfCodec.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class saveGameInfo;
class playerController;
class gameManager;
class electronicDevice;
namespace engine {
class Button;
class Image;
class RawImage;
class Scrollbar;
class RenderTexture;
class Text;
class Texture2D;
}  // namespace engine

class saveGameSystem : public engine::Behaviour {
  public:
    // One record of the master slot list, in file member order.
    struct saveStationInfo {
        static constexpr auto nrbfClassName = "saveGameSystem+saveStationInfo";

        std::string chapterNumberAndName;
        float saveStationPositionX = 0;
        float saveStationPositionY = 0;
        float saveStationPositionZ = 0;
        float saveStationRotationX = 0;
        float saveStationRotationY = 0;
        float saveStationRotationZ = 0;
        bool usePlayerCameraOrientation = false;
        float playerCameraRotationX = 0;
        float playerCameraRotationY = 0;
        float playerCameraRotationZ = 0;
        float playerCameraPivotRotationX = 0;
        int saveStationScene = 0;
        bool isPlayerDriving = false;
        std::string currentVehicleName;
        int currentVehicleElementScene = 0;
        int currentVehicleElementID = 0;
        int id = 0;
        int saveNumber = 0;
        float playTime = 0;
        engine::nrbf::DateTime saveDate;
        bool showSaveSlot = false;
        bool useRaycastToPlacePlayer = false;
        bool isCheckpointSave = false;
        int checkpointID = 0;
        int checkpointSceneID = 0;
        bool savingGameToChangeScene = false;
        bool usedForAutoLoadSave = false;

        static constexpr auto nrbfMembers() {
            namespace nrbf = engine::nrbf;
            using S = saveStationInfo;
            return std::tuple{
                nrbf::member("chapterNumberAndName", &S::chapterNumberAndName),
                nrbf::member("saveStationPositionX", &S::saveStationPositionX),
                nrbf::member("saveStationPositionY", &S::saveStationPositionY),
                nrbf::member("saveStationPositionZ", &S::saveStationPositionZ),
                nrbf::member("saveStationRotationX", &S::saveStationRotationX),
                nrbf::member("saveStationRotationY", &S::saveStationRotationY),
                nrbf::member("saveStationRotationZ", &S::saveStationRotationZ),
                nrbf::member("usePlayerCameraOrientation", &S::usePlayerCameraOrientation),
                nrbf::member("playerCameraRotationX", &S::playerCameraRotationX),
                nrbf::member("playerCameraRotationY", &S::playerCameraRotationY),
                nrbf::member("playerCameraRotationZ", &S::playerCameraRotationZ),
                nrbf::member("playerCameraPivotRotationX", &S::playerCameraPivotRotationX),
                nrbf::member("saveStationScene", &S::saveStationScene),
                nrbf::member("isPlayerDriving", &S::isPlayerDriving),
                nrbf::member("currentVehicleName", &S::currentVehicleName),
                nrbf::member("currentVehicleElementScene", &S::currentVehicleElementScene),
                nrbf::member("currentVehicleElementID", &S::currentVehicleElementID),
                nrbf::member("id", &S::id),
                nrbf::member("saveNumber", &S::saveNumber),
                nrbf::member("playTime", &S::playTime),
                nrbf::member("saveDate", &S::saveDate),
                nrbf::member("showSaveSlot", &S::showSaveSlot),
                nrbf::member("useRaycastToPlacePlayer", &S::useRaycastToPlacePlayer),
                nrbf::member("isCheckpointSave", &S::isCheckpointSave),
                nrbf::member("checkpointID", &S::checkpointID),
                nrbf::member("checkpointSceneID", &S::checkpointSceneID),
                nrbf::member("savingGameToChangeScene", &S::savingGameToChangeScene),
                nrbf::member("usedForAutoLoadSave", &S::usedForAutoLoadSave)};
        }
    };

    // One save section of the hub, in the order sections are written, read and initialised.
    struct saveInfo {
        std::string Name;
        bool saveInfoEnabled = true;
        bool loadInfoEnabled = true;
        std::string saveFileName;
        bool showDebugInfo = false;
        Ref<saveGameInfo> mainSaveGameInfo;
    };

    // A named subset of sections that `saveCustomInfoList` writes into its own slot.
    struct customSaveListInfo {
        std::string Name;
        bool saveListInfoEnabled = true;
        int saveNumber = 0;
        std::vector<std::string> customSaveGameInfoList;
    };

    // One entry of the slot menu; entry i shows slot i.
    struct buttonInfo {
        Ref<SceneObject> slotGameObject;
        Ref<engine::Button> button;
        Ref<engine::RawImage> icon;
        Ref<engine::Text> chapterName;
        Ref<engine::Text> playTime;
        Ref<engine::Text> saveNumber;
        Ref<engine::Text> saveDate;
        Ref<engine::Text> saveHour;
        bool infoAdded = false;
    };

    int sceneToLoadNewGame = 0;
    bool isPhysicalSaveStation = true;
    bool usePlayerCameraOrientation = false;
    bool setCustomCurrentSceneIndex = false;
    int customCurrentSceneIndex = 0;
    bool useLoadScreen = false;
    int loadScreenScene = 1;
    bool useLastSceneIndexAsLoadScreen = true;
    std::string sceneToLoadAsyncPrefsName = "SceneToLoadAsync";
    bool checkLoadingScreenSceneConfigured = true;
    std::string loadingScreenSceneName = "Loading Screen Scene";
    std::vector<saveInfo> saveInfoList;
    std::vector<customSaveListInfo> customSaveList;
    Vector2 captureResolution = Vector2(320, 180);
    // The station's own camera for the slot screenshot; without one the player's main camera
    // takes it.
    Ref<Camera> photoCapturer;
    bool useEventOnSaveGame = false;
    engine::Event<int> eventOnSaveGame;
    bool useEventOnLoadGame = false;
    engine::Event<int> eventOnLoadGame;
    bool showDebugInfo = false;
    bool ignoreShowDebugInfoOnSave = false;
    bool ignoreShowDebugInfoOnLoad = false;
    saveStationInfo mainSaveStationInfo;
    bool canSave = false;
    bool canLoad = false;
    bool canDelete = false;
    Ref<Transform> saveStationPosition;
    Ref<::playerController> mainPlayerController;
    // The user of a station: its device adapter's current user, found when the character is
    // not set.
    Ref<SceneObject> playerControllerGameObject;
    Ref<electronicDevice> electronicDeviceManager;
    Ref<::gameManager> gameManagerComponent;
    std::vector<buttonInfo> saveGameListElements;
    int currentButtonIndex = 0;
    bool currentButtonSelected = false;
    std::string currentSaveDataPath;
    std::string currentSaveDataName;
    bool initialized = false;

    // The slot menu's scene parts: the menu, the three action buttons, the scroll bar of the
    // entry list and the object holding the entries (its first `saveGameSlot` is the template).
    Color disableButtonsColor = Color(0.35f, 0.35f, 0.35f, 1);
    Ref<SceneObject> saveMenu;
    Ref<engine::Image> saveButton;
    Ref<engine::Image> loadButton;
    Ref<engine::Image> deleteButton;
    Ref<engine::Scrollbar> scrollBar;
    Ref<SceneObject> saveGameList;
    Ref<engine::Button> currentButton;
    Color originalColor = Color(1, 1, 1, 1);
    Ref<SceneObject> slotPrefab;
    bool usingSaveStation = false;
    // The saving indicator of checkpoint saves: shown, faded in through its canvas group, held
    // and faded out, in game time (it stands still while the game is paused).
    bool useSavingIcon = false;
    bool useCanvasGroupOnShowSavingGamePanel = true;
    float showSavingGamePanelDuration = 3;
    float showSavingGamePanelFadeSpeed = 5;
    Ref<SceneObject> savingIcon;

    // Start-up: folder and names from the game manager, the station's scene.
    void startGameSystem();
    void start() override;
    void onDestroy() override;

    // Saving (a menu save, a checkpoint save into the first free slot, a hidden save).
    void saveCurrentGame(int saveSlotIndex, bool useCustomSaveTransform, bool isCheckpointSave,
                         int checkpointID, int checkpointSceneID, bool savingGameToChangeScene,
                         bool showSaveSlot, bool saveGameInfoActive);
    void saveGame();
    void saveGameCheckpoint(Transform* customTransform, int checkpointID, int checkpointSceneID,
                            bool overwriteThisCheckpointActive, bool savingGameToChangeScene,
                            bool autoSaveGameOnSceneChangeEnabled);
    void saveGameWhenReturningHomeMenu();
    void saveGameOnHiddenSlotIndex(int saveSlotIndex);
    void deleteGame();
    // Deletes every filled slot, entry by entry.
    void deleteAllGames();
    // Writes the sections named in the subset `listName` into its slot; the master list is
    // not touched.
    void saveCustomInfoList(const std::string& listName);
    void setSaveGameTransformInfo(Transform* savePosition, bool canUsePlayerCameraOrientation);

    // Loading: the selected slot, a slot by index, continue, new game.
    void loadGame();
    void loadGameBySlotIndex(int slotIndexToLoad);
    void continueGame();
    // Loads the newest checkpoint save; nothing when there is none.
    void reloadLastCheckpoint();
    // Loads the newest save that marks a scene change (a travel's checkpoint save): its scene is
    // loaded and the player arrives at its level manager. Nothing when there is none.
    void activateAutoLoad();
    void newGame();

    // Every section with loading on reads its file (folder + its file name + suffix) for the
    // slot and the character's player number.
    void checkGameInfoToLoad(int lastSaveNumber, const std::string& currentSaveDataPath,
                             const std::string& extraFileString);
    // Every section sets its component up from defaults.
    void checkComponentsToInitialize();
    // While the sections are held, a load or set-up asked of them waits for releaseSections,
    // which runs the last one asked (none: nothing). A level that sets out what the sections
    // serve after its player is made (the weapons an area gives him, the elements it places)
    // holds them until then, so that every section matching its records by position or name
    // finds what they belong to.
    void holdSections();
    void releaseSections();
    bool sectionsHeld() const { return sectionsHeld_; }
    // Saves the first section of that name with saving on, to the slot.
    void saveGameInfoFromEditor(int saveNumberToSave, const std::string& infoTypeName,
                                const std::string& extraFileString);

    // The slot menu: selecting an entry, the allowed actions, the texts of an entry.
    void selectSaveSlot(int index);
    // Selects the entry whose button this is; a button of no entry selects nothing.
    void getSaveButtonSelected(engine::Button* button);
    void changeButtonsColor(bool state, bool save, bool load, bool deleteState);
    // Adds entries as copies of the template until entry `index` exists (blank entries when
    // there is no template).
    void ensureSaveSlotExists(int index);
    // One more entry, a copy of the template named "Save Game Slot " + (index + 2).
    void addSaveSlot(int index);
    // Start-up: the template becomes entry 0 and copies are added up to the slot count.
    void buildSaveSlotList();
    // A character's own menu: entries filled, actions off, the save point recorded.
    void openSaveGameMenu();
    // A station's menu opens on one use and closes on the next.
    void activateSaveStation();
    // Hides the menu and clears the selection, for the menu's close button.
    void closeSaveGameMenu();
    // Scrolls the entry list back to the top once the layout of the frame is done.
    void resetScroll();
    // The saving indicator after a checkpoint save; a new one restarts the fade.
    void playSavingGameAnimation();
    // On a station only, switches the photo camera on or off.
    void setPhotoCapturerState(bool state);
    void showSavingGamePanelInfo();
    void loadStates();
    void updateSaveSlotContent(int saveSlotIndex, const saveStationInfo& newSave);
    static std::string convertSecondsIntoHours(float value);
    static std::string formatSaveDate(engine::nrbf::DateTime date);
    static std::string formatSaveHour(engine::nrbf::DateTime date);
    // The local date and time now, as the master list stores it.
    static engine::nrbf::DateTime currentLocalDate();

    // Queries and the master list file.
    int getLastSaveSlotIndex() const { return static_cast<int>(saveGameListElements.size()) - 1; }
    std::vector<saveInfo>& getSaveInfoList() { return saveInfoList; }
    void setStationId(int idValue) { mainSaveStationInfo.id = idValue; }
    // The user of a station (its adapter's current user) when no character is set yet.
    void getPlayerComponents();
    // Debug listing of the master list records, and of one record.
    void showSaveList(const std::vector<saveStationInfo>& saveList);
    void showSaveSlotInfo(const saveStationInfo& saveSlot, int saveIndex);
    int getCurrentActiveSaveSlot();
    bool isThereSaveSlotsLoaded();
    std::string masterListPath() const;
    std::string screenshotPath(int slot) const;
    std::string sectionSuffix() const;
    // The master list file; empty when missing or damaged (reported, kept as ".corrupt").
    std::vector<saveStationInfo> loadFile() const;
    // False when the disk refused the write; the old file is then kept.
    bool writeFile(const std::vector<saveStationInfo>& list) const;
    // Drops every record that a later record of the same slot and kind (checkpoint, shown or
    // hidden) replaces, keeping the order of the records that count.
    static void keepLastRecordOfEachKind(std::vector<saveStationInfo>& list);
    // True when the last save reached the disk (the master list and every section).
    bool lastSaveSucceeded() const { return lastSaveWritten; }

  private:
    int currentPlayerID() const;
    ::gameManager* findGameManager();
    // The game manager's list, or the file when that list is empty (stored back).
    std::vector<saveStationInfo>& currentSaveList();
    bool saveAllSections(int slot, bool savingGameToChangeScene);
    // Takes the slot's screenshot once the frame is drawn (the renderer draws scene geometry
    // only in the frame's render step, so a render at the moment of saving would hold only the
    // clear): a capture camera on the source camera's view draws into a target of
    // `captureResolution` with the frame, and the picture is written at the frame's end.
    void saveCameraView(int slot);
    struct pendingCapture {
        int slot = -1;
        Ref<SceneObject> capturer;
        Ref<engine::RenderTexture> target;
    };
    engine::Task writeCapturedView(int slot);
    void endCapture(pendingCapture& capture);

    engine::Task scrollReset();
    engine::Task reloadSectionsAfterAutoLoad();
    engine::Task savingPanelFade();
    // Keys and gamepads start on the first entry of an opened menu.
    void selectFirstEntryForNavigation();

    std::vector<saveStationInfo> ownSaveList;
    bool lastSaveWritten = true;
    // A request asked of the sections while they were held: a load of `slot`, or a set-up.
    struct heldSectionsRequest {
        bool load = false;
        int slot = -1;
        std::string path;
        std::string suffix;
    };
    bool sectionsHeld_ = false;
    std::optional<heldSectionsRequest> heldRequest_;
    // The screenshots shown by the entries, by entry index; a new picture replaces the old.
    std::map<int, std::shared_ptr<engine::Texture2D>> slotPictures_;
    // Screenshots waiting for the frame to be drawn, oldest first.
    std::vector<pendingCapture> pendingCaptures_;
    engine::TaskHandle scrollResetTask_;
    engine::TaskHandle savingGamePanelInfoCoroutine;
};
