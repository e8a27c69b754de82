// The in-game panel in which the player changes the character's look: controls (buttons,
// toggles, sliders) bound to appearance options, sub-panels with their own camera placement,
// the character turned by the pointer while it is open. It is also the inventory side's route to
// the character's customization manager when pieces are inventory items.
#pragma once

#include <string>
#include <vector>

#include "engine/core/taskHandle.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "src/character/appearance/characterCustomizationTemplates.h"
#include "src/prelude.h"
#include "src/ui/pause/ingameMenuPanel.h"

// Declares the panel and the data that drives it: lists of control entries, each tied to a scene
// object, and lists of sub-panels, each tied to a button. Scene objects act as keys, so a press is
// resolved by finding the entry that holds the pressed object. The remaining fields are references
// found on first use and values saved while the panel is open. The types named here are used only
// through pointers, references or return types, so their full headers are needed just in the
// implementation.
class characterCustomizationManager;
class headTrack;
class mouseCursorController;
class playerController;
namespace engine {
class Task;
}

// Opening and closing go through one overridden method with a bool, and the saved fields are valid
// only between the two calls. Code outside the panel may use the equip and query methods at any
// time.
class characterAspectCustomizationUISystem : public ingameMenuPanel {
  public:
    // The flags decide how a press is handled: isSlider comes first, then isToggle or
    // setObjectActiveState, and with none of them Name is looked up as a full template.
    struct characterCustomizationButtonInfo {
        // An object, an accessory or a full-aspect template.
        std::string Name;
        // The key for finding this entry, so it should be unique across all types; the Toggle or
        // Slider component is read from this same object.
        Ref<SceneObject> buttonObject;
        bool canBePressedMultipleTimes = false;
        bool setObjectActiveState = false;
        // Has an effect only with setObjectActiveState, and then also overrides the state read
        // from a toggle.
        bool setObjectActive = false;
        bool isToggle = false;
        std::string toggleName;
        bool disableOtherObjects = false;
        std::string categoryOfObjectsToDisable;
        bool isSlider = false;
        // Names the blend shape, both when a value is sent and when the slider is filled from the
        // model.
        std::string sliderName;
        bool useRandomFloatValue = false;
        bool setInitialValueFromBlendshape = false;
        bool isFullSet = false;
    };

    struct characterCustomizationTypeButtonInfo {
        std::string Name;
        std::vector<characterCustomizationButtonInfo> characterCustomizationButtonInfoList;
    };

    struct panelInfo {
        std::string Name;
        // Decides whether the button is shown on opening, and the first entry with true is also
        // the panel opened first. The default is false, so a new entry stays hidden until enabled.
        bool panelButtonEnabled = false;
        Ref<SceneObject> panelButton;
        Ref<SceneObject> panelObject;
        bool setCameraPositionOnPanel = false;
        // Measured in the character's local space, so the view keeps its relation to the character
        // wherever it stands.
        Vector3 cameraPositionOffset;
        Vector3 cameraEulerOffset;
        // Runtime state: openPanelInfo sets it on one entry after clearing the rest.
        bool isCurrentPanel = false;
        bool useEventsOnSelectPanel = false;
        Event<> eventOnSelectPanel;
    };

    struct panelCategoryInfo {
        std::string Name;
        std::vector<panelInfo> panelInfoList;
    };

    static constexpr const char* defaultMenuName = "Character Aspect Customization Menu";

    bool setNewAnimatorIdle = false;
    int animatorIdle = 0;
    bool setUnscaledTimeOnAnimator = false;
    characterAspectCustomizationTemplateData mainCharacterAspectCustomizationTemplateData;
    std::vector<characterCustomizationTypeButtonInfo> characterCustomizationTypeButtonInfoList;
    std::vector<panelCategoryInfo> panelCategoryInfoList;
    bool rotateCharacterEnabled = true;
    float characterRotationSpeed = 10;
    bool showDebugPrint = false;
    bool characterCustomizationManagerAssigned = false;
    bool menuOpened = false;
    // Holds the last state passed to checkCameraViewToFirstOrThirdPerson, and is read when the
    // panel opens in first person.
    bool keepAllCharacterMeshesDisabledActive = false;
    Ref<characterCustomizationManager> currentCharacterCustomizationManager;
    Ref<mouseCursorController> mainMouseCursorController;
    Ref<Transform> mainCameraTransform;
    Ref<Transform> mainCharacterTransform;
    Ref<Transform> mainPlayerControllerTransform;
    Ref<Transform> mainPlayerCameraTransform;
    Ref<playerController> mainPlayerController;
    bool mainPlayerControllerLocated = false;
    Ref<headTrack> mainHeadTrack;
    // Set only while the panel is open; an empty reference means no parent is waiting to be
    // restored.
    Ref<Transform> originalCameraParent;
    bool componentsAssigned = false;
    // Holds a whole idle number in a float and is cast back to int on restore. -1 marks it as
    // empty, so -1 can't be saved as a real idle.
    float previousIdleID = -1;
    // The last press, used to drop repeats; it is empty after closing or after a button that may
    // be pressed repeatedly.
    Ref<SceneObject> currentButtonObjectPressed;
    // Handle of the single running menu task, needed to stop it before another is started.
    engine::TaskHandle menuCoroutine;
    bool rotationInputActive = false;
    Vector2 axisValues;
    bool mouseCursorControllerManagerLocated = false;
    // A copy taken on opening in first person, so closing knows whether to disable the meshes
    // again.
    bool previousKeepAllCharacterMeshesDisabledActiveValue = false;

    void start() override;

    // ---- The panel ----
    void openOrCloseMenuPanel(bool state) override;
    // Finds the character's customization manager and the player's parts.
    void initializeMenuPanel() override;

    // ---- Controls and input ----
    void checkButtonPressed(SceneObject* buttonObject);
    // For presses that must act even when the same button was the last one used.
    void checkButtonPressedWithoutCheckIfPreviouslyPressed(SceneObject* buttonObject);
    void openPanelInfo(SceneObject* buttonObject);
    void closeAllPanelInfo();
    void setSliderValuesFromBlendShapes();
    const engine::MessageTable* messageTable() const override;
    void inputSetRotationInputActive(bool state);
    void inputToggleRotationInputActive();
    void enableOrDisableHeadTemporaly(bool state);
    void stopMenuCoroutineUpdate();

    // ---- The inventory side's route to the manager ----
    bool equipOrUnequipObject(bool state, const std::string& objectName,
                              const std::string& categoryName);
    bool checkIfObjectAlreadyOnCurrentPiecesList(const std::string& pieceName) const;
    std::string getArmorClothPieceByName(const std::string& categoryName) const;
    std::string getArmorClothCategoryByName(const std::string& objectName) const;
    void checkCameraViewToFirstOrThirdPerson(bool state);

    // One step of the menu task: turns the character by the pointer while the input is held.
    void updateMenu();

  private:
    void print(const std::string& message) const;
    void checkCharacterComponents();
    void checkButton(SceneObject* buttonObject);
    void setCustomizationOnCharacterFromOption(const std::string& optionName, float floatValue,
                                               bool boolValue, bool setObjectActiveState,
                                               const std::string& sliderName, bool isSlider,
                                               bool useRandomFloatValue, float sliderMaxValue,
                                               bool isToggle, bool disableOtherObjects,
                                               const std::string& categoryOfObjectsToDisable,
                                               bool isFullSet);
    // Returns null for an object without an entry; otherwise a pointer into the list, to be used
    // at once and not stored.
    characterCustomizationButtonInfo* buttonInfoFor(const SceneObject* buttonObject);
    void findMouseCursorController();
    engine::Task menuTask();
};
