// The attachments of one fire weapon, grouped by attachment place (a point on the weapon such as
// the top rail or the muzzle); each place has at most one active attachment. Attachments start
// locked and are unlocked by pickups; the player chooses them on the attachment editor screen,
// which this component also runs: it moves the held weapon to its edit pose, moves or switches
// the camera, and shows a menu with one icon per place and one slot per unlocked attachment.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/combat/attachments/attachmentIcon.h"
#include "src/combat/attachments/attachmentInfo.h"
#include "src/prelude.h"
#include "src/save/records/persistanceWeaponInfo.h"

class playerWeaponsManager;
class playerWeaponSystem;
class IKWeaponSystem;
namespace engine {
class Task;
class Text;
class Button;
}  // namespace engine

class weaponAttachmentSystem : public engine::Behaviour {
  public:
    struct attachmentPlace {
        std::string Name;
        bool attachmentPlaceEnabled = true;
        std::string noAttachmentText;
        std::vector<attachmentInfo> attachmentPlaceInfoList;
        Ref<Transform> attachmentPlaceTransform;
        Ref<Transform> offsetAttachmentPlaceTransform;
        Ref<Transform> offsetAttachmentPointTransform;
        Ref<Transform> dualWeaponOffsetAttachmentPlaceTransform;
        // Default parts shown only while no attachment of the place is active.
        std::vector<Ref<SceneObject>> objectToReplace;
        attachmentIcon attachmentIconManager;
        // 0: none; k: the k-th attachment of the list.
        int currentAttachmentSelectedIndex = 0;
    };

    // ---- links ----
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerWeaponSystem> weaponSystem;
    Ref<IKWeaponSystem> IKWeaponManager;
    Ref<AudioSource> mainAudioSource;
    // The editor's UI, copied from the character's shared attachment UI when bound.
    Ref<SceneObject> attachmentInfoGameObject;
    Ref<SceneObject> attachmentSlotGameObject;
    Ref<SceneObject> weaponAttachmentsMenu;
    Ref<Transform> attachmentHoverInfoPanelGameObject;
    Ref<engine::Text> attachmentHoverInfoText;
    Ref<Camera> weaponsCamera;

    std::vector<attachmentPlace> attachmentInfoList;
    // A picked-up attachment is also chosen.
    bool setPickedAttachments = true;
    bool showDebugPrint = false;
    Ref<AudioClip> removeAttachmentSound;
    Trelvik::Audio::AudioElement removeAttachmentAudioElement;

    // ---- the editor screen ----
    float thirdPersonCameraMovementSpeed = 0.8f;
    bool canChangeAttachmentWithNumberKeys = true;
    bool useSmoothTransitionFreeCamera = true;
    bool useSmoothTransitionLockedCamera = true;
    bool useOffsetPanels = false;
    bool canEditWeaponWithoutAttchments = true;
    float UILinesScaleMultiplier = 0.1f;
    float dualWeaponOffsetScale = 0.5f;
    bool disableHUDWhenEditingAttachments = false;
    bool showCurrentAttachmentHoverInfo = false;
    bool adjustThirdPersonCameraActive = true;
    Ref<AudioClip> startEditWeaponSound;
    Trelvik::Audio::AudioElement startEditWeaponAudioElement;
    Ref<AudioClip> stopEditWeaponSound;
    Trelvik::Audio::AudioElement stopEditWeaponAudioElement;

    // ---- run-time state ----
    bool attachmentsActiveInWeapon = false;
    bool attachmentInitialized = false;
    bool initializationInProcess = false;
    bool initializationInStartCalled = false;
    float lastTimeInitializationCalled = 0;
    bool weaponsManagerFound = false;
    bool editingAttachments = false;
    std::vector<Ref<SceneObject>> attachmentIconGameObjectList;
    Ref<SceneObject> currentWeaponAttachmentsMenu;
    bool chechAttachmentPlaces = false;
    int currentAmountAttachments = 0;
    bool previouslyOnFirstPerson = false;
    bool currentlyOnFirstPerson = false;
    bool movingToFirstPerson = false;
    bool setFirstPersonForAttachmentEditor = false;
    Ref<Camera> mainCamera;
    Ref<Transform> mainCameraTransform;
    Ref<Camera> currentCamera;
    Ref<Transform> cameraParentTransform;
    Vector3 mainCameraTargetPosition;
    Quaternion mainCameraTargetRotation;
    bool movingCamera = false;
    attachmentInfo* currentHoverAttachmentInfo = nullptr;
    bool usingDualWeapon = false;
    Ref<weaponAttachmentSystem> secondaryWeaponAttachmentSystem;
    bool touchPlatform = false;
    Vector2 mainCanvasSizeDelta;
    Vector2 halfMainCanvasSizeDelta;
    bool usingScreenSpaceCamera = false;
    float lastTimeAttachmentsActive = 0;

    void start() override;

    // ---- attachment state (weaponAttachmentSystem.cpp) ----
    void checkPressedAttachmentButton(engine::Button* pressedButton);
    void setAttachmentState(bool state, int attachmentInfoListIndex, int attachmentPlaceListIndex,
                            const std::string& attachmentName);
    bool pickupAttachment(const std::string& attachmentName);
    bool isAttachmentAlreadyActiveOnWeapon(const std::string& attachmentName) const;
    void enableAllAttachments();
    void checkIfAttachmentSystemInitialized();
    void checkAttachmentsOnDrawWeapon() { setAttachmentsState(true, false); }
    void checkAttachmentsOnKeepWeapon() { setAttachmentsState(false, false); }
    void setAttachmentsState(bool state, bool changeCurrentState);
    void checkAttachmentsHUD();
    void useEventOnPress();
    void useEventOnPressDown();
    void useEventOnPressUp();
    std::vector<persistanceWeaponAttachmentPlaceInfo> getPersistanceAttachmentWeaponInfoList()
        const;
    void initializeAttachmentValues(
        const std::vector<persistanceWeaponAttachmentPlaceInfo>* weaponAttachmentList);
    void assignWeaponToAttachment(IKWeaponSystem* newIKWeaponSystem);
    void removeWeaponFromAttachment();
    void enableOrDisableAllAttachmentPlaces(bool value);
    void enableOrDisableAllAttachment(bool value, int attachmentPlaceIndex);
    // The initial state: runs once, 0.4 s of real time after start or when the weapon becomes
    // current.
    void initializeAttachmentsState();

    // ---- the editor screen (weaponAttachmentSystemEditor.cpp) ----
    void openOrCloseWeaponAttachmentEditor(bool state);
    void cancelWeaponAttachmentEditor();
    bool canBeOpened() const { return canEditWeaponWithoutAttchments || attachmentsActiveInWeapon; }
    void setSecondaryWeaponAttachmentSystem(weaponAttachmentSystem* newAttachment) {
        secondaryWeaponAttachmentSystem = newAttachment;
    }
    void setUsingDualWeaponState(bool state) { usingDualWeapon = state; }
    void setAdjustThirdPersonCameraActiveState(bool state) {
        adjustThirdPersonCameraActive = state;
    }
    bool isEditingAttachments() const { return editingAttachments; }
    bool isMovingCamera() const { return movingCamera; }
    // One step of the editor update (the task runs it after every physics step while editing).
    void updateEditor();

  private:
    engine::TaskHandle initializationCoroutine;
    engine::TaskHandle editorUpdateCoroutine;
    engine::TaskHandle cameraMovementCoroutine;
    bool checkWeaponsManagerLocated();
    engine::Task initializationTask();
    engine::Task editorUpdateTask();
    engine::Task moveCameraTask();
    void activateAttachment(attachmentInfo& attachment);
    void showLayered(SceneObject* object, bool state);
    void playSound(Trelvik::Audio::AudioElement& sound);
    bool weaponDrawn() const;
    bool smoothTransition() const;
    void moveCamera();
    void buildOrRefreshMenu();
    void placeIcons();
    void checkNumberKeys();
    void placePointerAndLine(attachmentPlace& place, const Camera& lens);
    Vector2 canvasPoint(const Camera& lens, Vector3 world) const;
    void checkHover();
    void pressSlot(attachmentSlot& slot);
    // A slot made for the menu sends its clicks to the weapons manager, which routes them to the
    // weapon (or both weapons of a pair) being edited.
    void routeClicks(attachmentSlot& slot);
};
