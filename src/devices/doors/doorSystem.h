// A door of one or more parts that slide, swing or play a clip between a closed and an open pose.
// It opens by walking into its trigger, by an explicit request (a switch, a device's callback
// list, a lift) or by being shot, depending on its type; it can be locked and unlocked, close by
// itself after a time or after its characters leave, and switches its prompt between its main and
// secondary action texts. It answers no use message itself: scene wiring calls its operations.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Task;
class Animation;
}  // namespace engine

class deviceStringAction;
class hologramDoor;

class doorSystem : public engine::Behaviour {
  public:
    enum class doorType : int { trigger = 0, button = 1, hologram = 2, shoot = 3 };
    enum class doorMovementType : int { translate = 0, rotate = 1, animation = 2 };
    enum class doorCurrentState : int { closed = 0, opened = 1 };

    struct singleDoorInfo {
        Ref<SceneObject> doorMesh;
        Ref<SceneObject> openedPosition;
        bool openedPositionFound = false;
        Ref<SceneObject> rotatedPosition;
        bool rotatedPositionFound = false;
        Vector3 originalPosition;
        Quaternion originalRotation = Quaternion::identity();
        Vector3 currentTargetPosition;
        Quaternion currentTargetRotation = Quaternion::identity();
    };

    // ---- parts and motion ----
    std::vector<singleDoorInfo> doorsInfo;
    doorMovementType movementType = doorMovementType::translate;
    float openSpeed = 0;
    bool rotateInBothDirections = false;
    std::string animationName;
    int animationSpeed = 1;
    Ref<Transform> currentPlayerTransform;

    // ---- opening rules ----
    std::vector<std::string> tagListToOpen;
    bool useAIAutoOpenDoor = false;
    std::vector<std::string> aiTagListToOpen;
    doorType doorTypeInfo = doorType::trigger;
    doorCurrentState doorState = doorCurrentState::closed;
    bool closeAfterTime = false;
    float timeToClose = 0;
    bool closeDoorOnTriggerExit = true;
    Ref<SceneObject> hologram;
    Ref<hologramDoor> hologramDoorManager;
    static constexpr float closeTriggerDebounceTime = 0.2f;

    // ---- locking ----
    bool locked = false;
    bool openDoorWhenUnlocked = true;
    bool useSoundOnUnlock = false;
    Ref<AudioClip> unlockSound;
    Trelvik::Audio::AudioElement unlockSoundAudioElement;
    Ref<AudioSource> unlockAudioSource;

    // ---- sounds ----
    Ref<AudioClip> openSound;
    Trelvik::Audio::AudioElement openSoundAudioElement;
    Ref<AudioClip> closeSound;
    Trelvik::Audio::AudioElement closeSoundAudioElement;
    Ref<AudioSource> soundSource;

    // ---- callback lists ----
    bool useEventOnOpenAndClose = false;
    Event<> openEvent;
    Event<> closeEvent;
    bool useEventOnUnlockDoor = false;
    Event<> evenOnUnlockDoor;
    bool useEventOnLockDoor = false;
    Event<> eventOnLockDoor;
    bool useEventOnDoorFound = false;
    Event<> eventOnLockedDoorFound;
    Event<> eventOnUnlockedDoorFound;

    // ---- links and run-time state ----
    bool setMapIconsOnDoor = true;
    Ref<engine::Animation> mainAnimation;
    Ref<deviceStringAction> deviceStringActionManager;
    bool moving = false;
    bool enter = false;
    bool exit = false;
    bool doorFound = false;
    int doorsNumber = 0;
    int doorsInPosition = 0;
    float lastTimeOpened = 0;
    bool disableDoorOpenCloseAction = false;
    float originalOpenSpeed = 0;
    std::vector<Ref<SceneObject>> characterList;
    bool charactersInside = false;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void changeDoorsStateByButton();
    void openDoors();
    void closeDoors();
    void openDoorsIfClosed();
    void closeDoorsIfOpened();
    void lockDoor();
    void unlockDoor();
    // A shot hit the door: only projectiles count, and only for `shoot` doors.
    void doorsShooted(SceneObject* projectile);
    void openOrCloseElevatorDoor();
    void requestCloseDoors();
    void cancelPendingClose();
    void setEnableDisableDoorOpenCloseActionValue(bool state) {
        disableDoorOpenCloseAction = state;
    }
    bool isDisableDoorOpenCloseActionActive() const { return disableDoorOpenCloseAction; }
    void setReducedVelocity(float newSpeed) { openSpeed = newSpeed; }
    void setNormalVelocity() { openSpeed = originalOpenSpeed; }
    void playSound(Trelvik::Audio::AudioElement& element);
    bool doorIsMoving() const { return moving; }
    bool isDoorOpened() const { return doorState == doorCurrentState::opened && !moving; }
    bool isDoorClosed() const { return doorState == doorCurrentState::closed && !moving; }
    bool isDoorOpening() const { return doorState == doorCurrentState::opened && moving; }
    bool isDoorClosing() const { return doorState == doorCurrentState::closed && moving; }
    void setDoorState();
    bool checkIfTagCanOpen(const std::string& tagToCheck) const;
    bool checkIfAITagCanOpen(const std::string& tagToCheck) const;

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle lockStateCoroutine;
    engine::TaskHandle closeDebounceCoroutine;
    bool setUpDone = false;
    engine::Task lockTask();
    engine::Task unlockTask();
    engine::Task closeAfterDebounce();
    void setUp();
    void moveParts();
    void playDoorAnimation(bool forward);
    void addCharacter(SceneObject* character);
    void removeCharacter(SceneObject* character);
};
