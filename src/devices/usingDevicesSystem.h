// The character's side of device use. It lists the usable objects whose trigger the character
// touches (tagged with one of `tagsForDevices`), repairs that list with a sweep every 0.5 s,
// selects each physics step the closest device that passes its use rules, shows that device's
// prompt (name, action text, the bound key of the use action or the touch icon) and, on the
// interaction button, sends the selected object "setCurrentUser" with the character's object and
// then "activateDevice". The device decides what a use means; the same press starts and stops it.
// Operations are split by concern: usingDevicesSystem.cpp (lifecycle and the device list),
// usingDevicesSystemSelection.cpp (selection and sweep), usingDevicesSystemUse.cpp (the button)
// and usingDevicesSystemDisplay.cpp (the prompt).
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "src/prelude.h"

namespace engine {
// These types appear below only as pointers, references to objects or return types, so naming them
// is enough; a source file that uses their members includes the full header.
class Task;
class Text;
class Image;
class RawImage;
class RectTransform;
class Shader;
}  // namespace engine

class deviceStringAction;
class playerController;
class playerCamera;
class playerInputManager;
class grabObjects;

// The fields are shared by all the operations, so some rules span them: deviceList and
// deviceGameObjectList keep the same order, an erase corrects currentDeviceInfoIndex, and an
// entry's marker is destroyed with the entry. Code that changes one of these directly has to keep
// the others in step.
class usingDevicesSystem : public engine::Behaviour {
  public:
    // One listed object, with the use rules and anchor copied from its prompt.
    struct deviceInfo {
        // The identity of the entry: removal and the search for an object to keep compare this
        // reference.
        Ref<SceneObject> deviceGameObject;
        // The transform of the same object, used to tell whether the device lies under a given
        // parent.
        Ref<Transform> deviceTransform;
        // The entry's own marker on screen. Whoever erases the entry has to destroy it, as
        // removeEntryAt and clearDeviceList do.
        Ref<SceneObject> deviceIcon;
        Ref<engine::RectTransform> deviceIconRectTransform;
        // Where the icon is anchored. It comes from the prompt, chosen by view if the prompt has
        // separate anchors, and stays empty for an object without one.
        Ref<Transform> positionToIcon;
        bool useSeparatedTransformForEveryView = false;
        bool useTransformForStringAction = false;
        // The values from here on double as the rules for an object without a prompt: an offset of
        // 1, applied locally, with no custom distance or angle.
        float actionOffset = 1;
        bool useLocalOffset = true;
        bool useCustomMinDistanceToUseDevice = false;
        float customMinDistanceToUseDevice = 0;
        bool ignoreDistanceToDevice = false;
        bool useCustomMinAngleToUse = false;
        float customMinAngleToUseDevice = 0;
        bool useRelativeDirectionBetweenPlayerAndObject = false;
        // Stays true for an object without a prompt; otherwise the prompt's own value replaces it.
        bool ignoreUseOnlyDeviceIfVisibleOnCamera = true;
        bool useCustomDeviceTransformPosition = false;
        Ref<Transform> customDeviceTransformPosition;
        bool useFixedDeviceIconPosition = false;
        bool checkIfObstacleBetweenDeviceAndPlayer = false;
    };

    // A named prompt panel.
    struct iconButtonInfo {
        std::string Name;
        Ref<SceneObject> iconButtonPanel;
        Ref<SceneObject> adsIcon;
        bool useFixedPosition = false;
        Ref<Transform> fixedPositionTransform;
        Ref<SceneObject> touchButtonIcon;
        Ref<engine::Text> keyText;
        std::string extraTextStartActionKey;
        std::string extraTextEndActionKey;
        bool useMultipleInteractionInfo = false;
        std::vector<Ref<engine::Text>> keyTextList;
        bool useMultipleTouchButtonIcon = false;
        std::vector<Ref<SceneObject>> multipleTouchButtonIconList;
        Ref<engine::Text> actionText;
        Ref<engine::Text> objectNameText;
        std::vector<Ref<engine::Text>> actionTextList;
        Ref<engine::RawImage> objectImage;
        Ref<engine::Text> objectDescriptionText;
        bool setNewTouchButtonRawImageIcon = false;
        Ref<Texture> newTouchButtonRawImageIcon;
        Ref<engine::Image> holdInteractionSlider;
        bool showHoldInteractionTimer = false;
        Ref<engine::Text> holdInteractionTimerText;
    };

    // Ties an interaction's name to the event that carries it out.
    struct interactionActionInfo {
        std::string Name;
        bool canBeUsedOnGamePaused = false;
        Event<> eventOnInteraction;
    };

    // Offers several interaction names under one input name, so that one input can stand for more
    // than one interaction.
    struct multipleInteractionInfo {
        std::string inputName;
        std::vector<std::string> multipleInteractionNameList;
    };

    // ---- detection settings ----
    bool canUseDevices = false;
    // An object touched by the character is listed only if its tag equals one of these, so an
    // empty list means that triggers add nothing.
    std::vector<std::string> tagsForDevices;
    // Switches the ignore list on. Adding an object to that list does not set this flag.
    bool useGameObjectListToIgnore = false;
    std::vector<Ref<SceneObject>> gameObjectListToIgnore;
    // Receives objects that removeGameObjectFromIgnoreList has taken off the ignore list. Clearing
    // the whole ignore list records nothing here.
    std::vector<Ref<SceneObject>> gameObjectListToRemove;
    LayerMask layer;
    float raycastDistance = 0;
    bool getClosestDeviceToCameraCenter = false;
    bool useMaxDistanceToCameraCenter = false;
    float maxDistanceToCameraCenter = 20;
    bool useMinDistanceToUseDevices = false;
    float minDistanceToUseDevices = 4;
    bool useOnlyDeviceIfVisibleOnCamera = false;
    bool ignoreCheckIfObstacleBetweenDeviceAndPlayer = true;
    Ref<Collider> mainCollider;
    bool useDeviceFoundShader = false;
    Ref<engine::Shader> deviceFoundShader;
    float shaderOutlineWidth = 0;
    engine::Color shaderOutlineColor = engine::Color(1, 1, 1, 1);
    Ref<playerController> playerControllerManager;
    Ref<grabObjects> grabObjectsManager;
    Ref<playerInputManager> playerInput;
    // Filled from playerCameraManager in start when left empty, so one of the two should be
    // assigned.
    Ref<Camera> mainCamera;
    Ref<playerCamera> playerCameraManager;
    Ref<Transform> mainCameraTransform;

    // ---- use settings ----
    std::string useDeviceFunctionName = "activateDevice";
    // Sent by name to the device, so a device that wants to know its user has to offer a message
    // with exactly this text.
    std::string setCurrentUserOnDeviceFunctionName = "setCurrentUser";
    bool useDeviceButtonEnabled = true;
    bool holdButtonToTakePickupsAround = false;
    float holdButtonTime = 0.5f;
    bool holdInteractionButtonEnabled = false;
    bool useInteractionActions = false;
    std::vector<interactionActionInfo> interactionActionInfoList;
    std::vector<multipleInteractionInfo> multipleInteractionInfoList;
    Ref<Camera> examinateDevicesCamera;
    Ref<SceneObject> examineObjectRenderTexturePanel;
    Ref<Transform> examineObjectBlurPanelParent;
    Ref<Camera> examineObjectRenderCamera;
    // While set, entering a trigger lists nothing. Devices already listed stay until they are left
    // or removed.
    bool usedByAI = false;
    bool ignoreIfPlayerMenuActiveState = false;
    bool ignoreIfUsingDeviceActiveState = false;

    // ---- display settings ----
    Ref<engine::RawImage> touchButtonRawImage;
    Ref<Texture> originalTouchButtonRawImage;
    Ref<SceneObject> touchButton;
    Ref<SceneObject> touchButtonIcon;
    Ref<SceneObject> iconButton;
    // When set, its position is the one remembered as the icon's original place; iconButton is
    // consulted only without it.
    Ref<engine::RectTransform> iconButtonRectTransform;
    Ref<engine::Text> actionText;
    Ref<engine::Text> keyText;
    Ref<engine::Text> objectNameText;
    Ref<engine::RawImage> objectImage;
    Ref<engine::Text> objectDescriptionText;
    Ref<engine::Text> objectAmountText;
    std::string extraTextStartActionKey = "[";
    std::string extraTextEndActionKey = "]";
    int defaultDeviceNameFontSize = 17;
    std::string useDevicesActionName = "Activate Device";
    bool usePickUpAmountIfEqualToOne = false;
    bool iconButtonCanBeShown = true;
    Ref<SceneObject> interactionMessageGameObject;
    Ref<engine::Text> interactionMessageText;
    bool showUseDeviceIconEnabled = true;
    bool useFixedDeviceIconPosition = false;
    bool deviceOnScreenIfUseFixedIconPosition = false;
    bool useFixedDeviceIconPositionOnFBA = false;
    bool followDeviceIconPositionOnFBAIfObjectOnScreen = false;
    bool showInteractionPanelIfObjectNotOnScreen = false;
    bool showCurrentDeviceAmount = true;
    Ref<SceneObject> currentDeviceAmountTextPanel;
    Ref<engine::Text> currentDeviceAmountText;
    bool showDetectedDevicesIconOnScreen = false;
    Ref<SceneObject> detectedDevicesIconPrefab;
    Ref<Transform> detectedDevicesIconParent;
    bool useIconButtonInfoList = false;
    std::vector<iconButtonInfo> iconButtonInfoList;
    std::string defaultIconButtonName = "Default";
    bool disableInteractionTouchButtonIfNotDevicesDetected = false;
    bool keepInteractionTouchButtonAlwaysActive = false;

    // ---- run-time state ----
    std::vector<deviceInfo> deviceList;
    // Holds the same objects as deviceList in the same order. Membership tests read this list,
    // while removal searches deviceList, so the two must not drift apart.
    std::vector<Ref<SceneObject>> deviceGameObjectList;
    // A stored flag, not a computed one: addDeviceToList raises it and emptyListState lowers it.
    // Code that edits the lists by hand has to update it too.
    bool deviceListContainsElements = false;
    // The selected device. An empty reference means there is nothing to use, which is what
    // hasDeviceToUse reports.
    Ref<SceneObject> objectToUse;
    // Index into `deviceList`, or -1; `usingSecondaryDeviceInfo` selects the camera-ray entry.
    int currentDeviceInfoIndex = -1;
    // While true, getCurrentDeviceInfo returns secondaryDeviceInfo whatever the index says.
    // emptyListState resets it.
    bool usingSecondaryDeviceInfo = false;
    // Set on each newly listed trigger contact to that object's prompt, and so empty when the
    // latest object has none.
    Ref<deviceStringAction> deviceStringManager;
    // Kept apart from objectToUse; isCurrentDeviceToUseFound compares against this one.
    Ref<SceneObject> currentDeviceToUseFound;
    int currentTargetIndex = -1;
    float minDistanceToTarget = 0;
    float currentDistanceToTarget = 0;
    float currentAngleWithTarget = 0;
    bool deviceCloseEnoughToScreenCenter = false;
    bool targetOnScreen = false;
    int deviceListCount = 0;
    std::set<int> invalidCandidateIndices;
    // Raised when a listed prompt asks for the camera ray and worked out again from the whole list
    // after a removal.
    bool searchingDevicesWithRaycast = false;
    bool secondaryDeviceFound = false;
    Ref<SceneObject> currentRaycastFoundObject;
    Ref<deviceStringAction> secondaryDeviceStringManager;
    // Stored outside deviceList, so it has no index and no partner in deviceGameObjectList, and
    // erasing listed devices does not move it.
    deviceInfo secondaryDeviceInfo;
    // Decides which anchor an entry receives when it is filled. Changing it does not by itself
    // change entries already listed.
    bool firstPersonActive = false;
    bool isFullBodyAwarenessActive = false;
    bool cameraViewChecked = false;
    float screenWidth = 0;
    float screenHeight = 0;
    // A removal waiting for the end of use. checkIfRemoveDeviceFromList clears it once the removal
    // is done.
    Ref<SceneObject> objectToRemoveAferStopUse;

    // While driving, trigger contacts add no devices, the current vehicle stays listed when its
    // trigger is left, and an exit does not switch the touch button off.
    bool driving = false;
    Ref<SceneObject> currentVehicle;
    bool pauseVehicleGetOffInput = false;
    bool examiningObject = false;
    bool currentDeviceIsPickup = false;
    bool holdingButton = false;
    float lastTimePressedButton = 0;
    bool usingDevicePreviously = false;
    bool holdingInteractionButtonActive = false;
    // Compared with devices as they are removed; a match during an active hold ends the hold.
    Ref<SceneObject> currentDeviceToUseHoldInteraction;
    float currentHoldInteractionButtonDuration = 0;
    Ref<engine::Image> currentHoldInteractionSlider;
    bool showHoldInteractionTimer = false;
    Ref<engine::Text> holdInteractionTimerText;
    bool checkMultipleInteractionActive = false;
    std::string currentMultipleInteractionName;

    // Tells whether the prompt is up. onDisable and hideIconIfShown test it so that a hidden
    // prompt is not switched off again.
    bool iconButtonActive = false;
    int currentIconButtonInfoIndex = -1;
    // Taken once in start, before the prompt is moved to follow a device.
    Vector3 originalDeviceIconPosition;
    Vector3 currentIconPosition;
    // Sampled in start from touchButton, so a button has to be assigned before then to count.
    bool touchButtonLocated = false;
    bool usingNewTouchButtonRawImageIcon = false;
    // The texts of the selected device.
    std::string currentDeviceActionText;
    std::string currentDeviceName;
    int currentDeviceNameTextFontSize = 0;
    Ref<Texture> currentDeviceIconTexture;
    std::string currentDeviceDescription;
    int currentDeviceDescriptionFontSize = 0;
    // The last timed message written (for callers and the journal of the demo).
    std::string lastInteractionMessage;

    // ---- lifecycle ----
    void start() override;
    void fixedUpdate() override;
    void onDisable() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // ---- the device list ----
    void checkTriggerInfo(Collider& col, bool isEnter);
    bool isInTagsForDevicesList(SceneObject* objectToCheck) const;
    // The list queries and changes marked virtual can be replaced by a derived class.
    // checkTriggerInfo calls them, so a replacement also affects what trigger contacts do.
    virtual bool existInDeviceList(SceneObject* objectToCheck);
    virtual void addDeviceToList(SceneObject* deviceToAdd);
    // Also ends a hold on the removed device, then selects again among the rest or, with none
    // left, hides the prompt. An object that is not listed still causes a new selection.
    void removeDeviceFromList(SceneObject* objectToRemove);
    // The work is done 0.01 s later, so the object is still listed when this call returns.
    void removeDeviceFromListExternalCall(SceneObject* objectToRemove);
    void removeDeviceFromListUsingParent(SceneObject* parentObject);
    virtual void clearDeviceList();
    // Passing an object that is not listed empties the list.
    void clearDeviceListButOne(SceneObject* objectToKeep);
    // Works together with checkIfRemoveDeviceFromList: this call only makes a note, and that one
    // acts on it when the character is no longer using a device.
    void setObjectToRemoveAferStopUse(SceneObject* objectToRemove);
    void checkIfRemoveDeviceFromList();
    void addGameObjectToIgnore(SceneObject* objectToIgnore);
    void removeGameObjectFromIgnoreList(SceneObject* objectToRemove);
    void clearGameObjectListToIgnore();
    // Replaces the whole set. Devices already listed are not checked against the new tags here.
    void setTagsForDevices(const std::vector<std::string>& newList) { tagsForDevices = newList; }
    void recomputeSearchingDevicesWithRaycast();

    // ---- selection and sweep ----
    int getclosestDevice(bool activeDevicesIcons, bool unused = false);
    virtual void updateClosestDeviceList();
    int findNextClosestValidDeviceIndex();
    void selfHealDeviceList();
    bool isPlayerInsideDeviceTrigger(Collider& trigger);
    static bool IsPointInsideCollider(Collider& col, const Vector3& point);
    // A null argument gives false, even while no device has been found; a bare comparison would
    // call two empty values a match.
    bool isCurrentDeviceToUseFound(SceneObject* objectToCheck) const {
        return objectToCheck && currentDeviceToUseFound.get() == objectToCheck;
    }
    void checkIfSetNewShaderToDeviceFound(SceneObject* objectToCheck);
    void checkIfSetOriginalShaderToPreviousDeviceFound(SceneObject* objectToCheck);
    void removeSecondaryDeviceInfo();
    // The entry the prompt and the use act on: the camera-ray part's, else the selected one's.
    deviceInfo* getCurrentDeviceInfo();

    // ---- the interaction button ----
    void inputActivateDevice();
    void inputActivateDeviceByName(const std::string& inputName);
    // A pressed interaction label of the prompt: the interaction whose name it shows.
    void inputActivateDeviceByInteractionNameText(engine::Text* label);
    void inputHoldToPickObjectsAround();
    void inputReleaseToPickObjectsAround();
    virtual void useDevice();
    virtual void useCurrentDevice(SceneObject* currentObjectToUse);
    void checkIfStopUseDevice();
    // Ends the use of the device whose screen the character is on (its camera mover freed the
    // cursor for it), as a use press would; false when he is on none. The pause key leaves a
    // device's screen this way rather than pausing over it.
    bool leaveDeviceScreen();
    // A character who dies while using a device (not driving) stops using it as he falls, as a
    // use press would end it: the ragdoll's hold on the use key does not keep the use going.
    void stopUseDeviceOnDeath();
    void checkIfStopUseDeviceIfDrivingVehicle();
    void takePickupsAround();
    void checkIfPickObjectsAround();
    void checkInteractionActions();
    void stopHoldInteractionButtonCoroutine();
    void disableHoldInteractionButtonState();
    void setUseDeviceButtonEnabledState(bool state);
    void setPauseUseDeviceButtonForDurationState(float duration);
    void stopSetPauseUseDeviceButtonForDurationState();
    void setDrivingState(bool state);
    // This setter and the next write the same field. Neither changes the driving flag, which has
    // its own call.
    void setCurrentVehicle(SceneObject* vehicle) { currentVehicle = vehicle; }
    void setCurrentVehicleGameObject(SceneObject* vehicle) { currentVehicle = vehicle; }
    void removeCurrentVehicle(SceneObject* vehicle);
    void removeVehicleFromList();
    void disableIcon();
    void setPauseVehicleGetOffInputState(bool state) { pauseVehicleGetOffInput = state; }
    bool ispauseVehicleGetOffInputActive() const { return pauseVehicleGetOffInput; }
    void setExamineteDevicesCameraState(bool state, bool useBlurUIPanel);
    Camera* getExaminateDevicesCamera() { return examinateDevicesCamera.get(); }
    bool isExaminingObject() const { return examiningObject; }
    SceneObject* getExamineObjectRenderTexturePanel() {
        return examineObjectRenderTexturePanel.get();
    }
    Transform* getExamineObjectBlurPanelParent() { return examineObjectBlurPanelParent.get(); }

    // ---- getters and setters ----
    const std::vector<Ref<SceneObject>>& getDeviceGameObjectList() const {
        // This is the live list, not a copy. Calls that add or remove devices change it, so copy
        // it before making such calls in a loop.
        return deviceGameObjectList;
    }
    const std::vector<deviceInfo>& getDeviceList() const { return deviceList; }
    // Null when nothing is selected, which can happen while devices are still listed.
    SceneObject* getCurrentDeviceToUse() { return objectToUse.get(); }
    bool isDriving() const { return driving; }
    SceneObject* getCurrentVehicle() { return currentVehicle.get(); }
    bool isIconButtonCanBeShown() const { return iconButtonCanBeShown; }
    bool isDeviceListContainsElements() const { return deviceListContainsElements; }
    bool getCurrentIconButtonState() const { return iconButtonActive; }
    std::string getCurrentDeviceActionText() const { return currentDeviceActionText; }
    virtual bool hasDeviceToUse();
    // True for any listed device, whether or not it can be used at the moment. The security camera
    // console reads it to tell whether the player is still nearby.
    bool anyDeviceDetected() const { return !deviceList.empty() || !deviceGameObjectList.empty(); }
    // Writes the permission only. A prompt already on screen is not hidden by this call.
    void setIconButtonCanBeShownState(bool state) { iconButtonCanBeShown = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }
    // Turning this off stops new trigger contacts from being listed but does not clear the devices
    // already there; clearDeviceList does that.
    void setCanUseDevicesState(bool state) { canUseDevices = state; }
    // Takes the on/off flag, while the similarly named setter after it takes the distance. Setting
    // a distance does not switch the rule on.
    void setUseMinDistanceToUseDevicesState(bool state) { useMinDistanceToUseDevices = state; }
    void setUseMinDistanceToUseDevices(float value) { minDistanceToUseDevices = value; }
    void setHoldInteractionButtonEnabledState(bool state) { holdInteractionButtonEnabled = state; }
    void setUseInteractionActionsState(bool state) { useInteractionActions = state; }
    void setRaycastDistance(float value) { raycastDistance = value; }
    void setUseDeviceFoundShaderState(bool state) { useDeviceFoundShader = state; }
    void setIgnoreIfPlayerMenuActiveState(bool state) { ignoreIfPlayerMenuActiveState = state; }
    void setIgnoreIfUsingDeviceActiveState(bool state) { ignoreIfUsingDeviceActiveState = state; }
    void setShowDetectedDevicesIconOnScreenState(bool state) {
        showDetectedDevicesIconOnScreen = state;
    }
    void setShowUseDeviceIconEnabledState(bool state) { showUseDeviceIconEnabled = state; }
    void setUseOnlyDeviceIfVisibleOnCameraState(bool state) {
        useOnlyDeviceIfVisibleOnCamera = state;
    }
    void setGetClosestDeviceToCameraCenterState(bool state) {
        getClosestDeviceToCameraCenter = state;
    }
    void setHoldButtonToTakePickupsAroundState(bool state) {
        holdButtonToTakePickupsAround = state;
    }
    void setShowCurrentDeviceAmountState(bool state) { showCurrentDeviceAmount = state; }
    void setUseFixedDeviceIconPositionState(bool state) { useFixedDeviceIconPosition = state; }
    void setUseFixedDeviceIconPositionOnFBAState(bool state) {
        useFixedDeviceIconPositionOnFBA = state;
    }
    void setFollowDeviceIconPositionOnFBAIfObjectOnScreenState(bool state) {
        followDeviceIconPositionOnFBAIfObjectOnScreen = state;
    }
    void setShowInteractionPanelIfObjectNotOnScreenState(bool state) {
        showInteractionPanelIfObjectNotOnScreen = state;
    }
    void setDisableInteractionTouchButtonIfNotDevicesDetectedState(bool state) {
        disableInteractionTouchButtonIfNotDevicesDetected = state;
    }
    void setKeepInteractionTouchButtonAlwaysActiveState(bool state) {
        keepInteractionTouchButtonAlwaysActive = state;
    }
    // Sets the limit alone; useMaxDistanceToCameraCenter is the separate flag that goes with it.
    void setUseMaxDistanceToCameraCenter(float value) { maxDistanceToCameraCenter = value; }
    void setHoldButtonTime(float value) { holdButtonTime = value; }
    void setShaderOutlineWidth(float value) { shaderOutlineWidth = value; }
    void setDeviceFoundShader(engine::Shader* shader);
    void setShaderOutlineColor(engine::Color color) { shaderOutlineColor = color; }
    void setLayerMask(LayerMask newLayer) { layer = newLayer; }

    // ---- the prompt ----
    void setIconButtonState(bool state);
    void enableOrDisableIconButton(bool state);
    void updateCurrentIconButtonInfo(bool state);
    void enableOrDisableTouchButton(bool state);
    void setTouchButtonRawImage(Texture* texture);
    void resetTouchButtonRawImage();
    void checkNewTouchButtonRawImageIcon();
    void setKeyText(bool state);
    void setActionAndNameText(const std::string& action, const std::string& objectName);
    void setExtraActionInfo(Texture* texture, const std::string& description);
    void setInteractionButtonName();
    virtual void checkDeviceName();
    // Another name for checkDeviceName. As that method is virtual, a derived class's version runs
    // here too.
    void updateUIInfo() { checkDeviceName(); }
    void reloadDeviceStringActionOnPlayer(SceneObject* objectToCheck);
    // The prompt on screen written again in the language just chosen (its texts are the
    // device's keys, read through the tables as they are shown).
    void updatePromptLanguage();
    void refreshIconVisibilityForCurrentDevice();
    void applyRaycastDeviceText(deviceStringAction& prompt);
    std::string getInteractionActionName(const std::string& interactionName) const;
    void checkShowObjectMessage(const std::string& message, float waitTime);
    void stopShowObjectMessage();
    void updateScreenSizeCache();
    // The key label text of the use action as the active scheme shows it (empty on touch).
    std::string useActionKeyLabel();

    const engine::MessageTable* messageTable() const override;

  private:
    bool firstStepDone = false;
    // Holds the endless sweep started in start.
    engine::TaskHandle selfHealTask;
    engine::TaskHandle holdInteractionButtonCoroutine;
    engine::TaskHandle pauseUseDeviceButtonForDuration;
    engine::TaskHandle showObjectMessageCoroutine;
    // A list and not a single handle, because several delayed removals may wait at once, for
    // example when two pickups vanish in the same frame.
    std::vector<engine::TaskHandle> removeDeviceTasks;

    engine::Task selfHealLoop();
    // Takes a reference wrapper and not a bare pointer, since the object may disappear during the
    // wait.
    engine::Task removeDeviceAfterDelay(Ref<SceneObject> objectToRemove);
    engine::Task holdInteractionButtonTask();
    engine::Task pauseUseDeviceButtonTask(float duration);
    // The message is taken by value: the task outlives the call that starts it, and a reference to
    // the caller's string could dangle after the first wait.
    engine::Task showObjectMessageTask(std::string message, float waitTime);

    void hideIconIfShown();
    // Clears the selection and the prompt but leaves the list contents to the caller.
    void emptyListState();
    // An index past the end is ignored. It corrects the selected index but neither picks a new
    // device nor clears objectToUse, so the caller has to finish that.
    void removeEntryAt(size_t index);
    bool objectIgnored(SceneObject* objectToCheck) const;
    void fillEntryFromPrompt(deviceInfo& entry, deviceStringAction& prompt);
    void setCurrentDeviceStringManagerInfo(int index);
    bool passesUseRules(int index);
    bool candidateDistance(int index, float& distance);
    bool screenPointOnScreen(const Vector3& worldPoint, Vector3& screenPoint);
    void placeIcon();
    void cameraRaySearch();
    bool promptInUseRange(deviceStringAction& prompt);
    // May return null, so callers test the result; without a controller the character counts as
    // not using a device in the checks on trigger entry and delayed removal.
    playerController* controller() const;
    Camera* currentCamera();
    iconButtonInfo* currentIconButtonInfo();
};
