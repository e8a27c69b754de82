// Moves the camera object on top of the camera rig: a periodic bob chosen by a named state
// (idle, walking, running, in the air ...), jump tilts in first person, and shakes, which all
// play through the external-force state.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "src/camera/externalShakeInfo.h"
#include "src/camera/externalShakeInfoListElement.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/prelude.h"

class playerController;
class externalShakeListManager;

// bobStatesList holds the configured states, and playerBobState is the working copy that update
// and the tasks read. setState is the way from one to the other; a shake writes its values into
// the external-force entry and copies that entry again.
class headBob : public engine::Behaviour {
  public:
    // none marks a state that rests: update brings the camera back once and then leaves it alone.
    enum class bobTransformType { onlyPosition = 0, onlyRotation = 1, both = 2, none = 3 };
    // firstPerson needs both firstPersonMode and firstPersonActive; thirdPerson needs only
    // firstPersonActive to be false.
    enum class viewTypes { firstPerson = 0, thirdPerson = 1, both = 2 };

    // Amounts are the wave's amplitudes, speeds multiply the clock inside sine and cosine, and the
    // smooth values multiply the frame time to give the blend weight. For the external-force
    // entry, playShake overwrites amounts, speeds, smooth values and repeat settings.
    struct bobStates {
        std::string Name;
        bobTransformType bobTransformStyle = bobTransformType::onlyPosition;
        viewTypes enableBobIn = viewTypes::firstPerson;
        Vector3 posAmount;
        Vector3 posSpeed;
        float posSmooth = 0;
        Vector3 eulAmount;
        Vector3 eulSpeed;
        float eulSmooth = 0;
        bool isCurrentState = false;
        bool repeatShake = false;
        // Counts the plays after the first, so 2 gives three plays in all. Read only when
        // repeatShake is set.
        int numberOfRepeats = 0;
        float delayBetweenRepeats = 0;
        bool useUnscaledTime = false;
    };

    Ref<playerController> playerControllerManager;
    bool headBobEnabled = false;
    bool firstPersonMode = false;
    bool externalShakeEnabled = false;
    // True from the start of a shake's play until stopExternalShake; setState refuses ordinary
    // states meanwhile.
    bool externalShakingActive = false;
    bool headBobCanBeUsed = true;
    std::string currentState;
    // Has to match a Name in bobStatesList, or shakes are skipped with a warning.
    std::string externalForceStateName;
    bool useDynamicIdle = false;
    std::string staticIdleName;
    std::string dynamicIdleName;
    float timeToActiveDynamicIdle = 0;
    std::string jumpStartStateName = "Jump Start";
    std::string jumpEndStateName = "Jump End";
    bool shakeCameraInLockedMode = false;
    std::vector<bobStates> bobStatesList;
    std::vector<externalShakeInfoListElement> externalShakeInfoList;
    // Progress per second of the return to rest: 4 takes about a quarter of a second. Must be
    // above zero for the reset to finish.
    float resetSpeed = 0;
    Vector3 jumpStartMaxIncrease;
    float jumpStartSpeed = 0;
    Vector3 jumpEndMaxDecrease;
    float jumpEndSpeed = 0;
    float jumpResetSpeed = 0;
    // Set for the length of a jump tilt, so that bobs limited to one view do not fight it.
    bool headBobPaused = false;
    bobStates playerBobState;
    bool damageShakeActive = false;
    Ref<externalShakeListManager> externalShakeManager;
    std::string mainManagerName = "External Shake List Manager";
    bool firstPersonActive = false;
    bool cameraTypeFree = true;
    // Means that the return to rest is already in hand, not that a state has just changed.
    bool stateChanged = false;
    // Rest pose in local space, the goal of the resets and of the landing's second phase.
    Vector3 initialTargetEul;
    Vector3 initialTargetPos;
    Ref<Transform> mainCameraTransform;
    bool dead = false;
    float externalShakeDuration = 0;
    float externalShakeDelay = 0;
    bool useDelayBeforeStartDecrease = false;
    float delayBeforeStartDecrease = 0;
    bool decreaseShakeInTime = false;
    float decreaseShakeSpeed = 0;
    std::string defaultState;
    // Blocks the whole of bobStep, so shakes stand still along with the ordinary bob.
    bool stopHeadMovementsActive = false;
    int currentNumberOfRepeatShake = 0;
    // Kept whole because each repeat replays from it, with smooth values the fade has not lowered.
    externalShakeInfo currentExternalShakeInfo;
    // Copies of the sender's callback lists, so a sender removed mid-shake leaves nothing behind.
    Event<> currentEventAtStart;
    Event<> currentEventAtEnd;
    bool useShakeEvent = false;
    // Latched by the first setState call made after one second of game time; earlier calls are
    // ignored.
    bool headBobCanBePlayed = false;

    void awake() override;
    void start() override;
    void update() override;

    void setState(const std::string& stateName);
    void setExternalShakeState(const externalShakeInfo& shake);
    // A weapon's shot shake: played through the external-force state for its duration, with
    // the delay, fade and repeat settings the last shake record left.
    void setShotShakeState(const IKWeaponSystem::weaponShotShakeInfo& shake);
    void setExternalShakeStateByName(const std::string& shakeName, float multiplier);
    void setExternalShakeStateByIndex(int index, bool isFirstPerson);
    // The two callback lists fire at the start and the end of each play of the next shakes.
    void setCurrentExternalCameraShakeSystemEvents(const Event<>& eventAtStart,
                                                   const Event<>& eventAtEnd);
    void disableUseShakeEventState() { useShakeEvent = false; }
    void stopExternalShake();
    void stopBobTransform();
    void stopBobRotation();
    void setFirstOrThirdHeadBobView(bool firstPerson);
    // Changes the flag alone, while setFirstOrThirdHeadBobView also turns the camera back to rest
    // on leaving first person.
    void setFirstOrThirdMode(bool state) { firstPersonMode = state; }
    void setFirstPersonViewActiveState(bool state) { firstPersonActive = state; }
    void setCameraTypeFreeState(bool state) { cameraTypeFree = state; }
    // Gates bobStep as a whole, so in a locked view it decides about the ordinary bob as well as
    // shakes.
    bool cameraLockedAllowsShake() const { return cameraTypeFree || shakeCameraInLockedMode; }
    bool isExternalShakingActive() const { return externalShakingActive; }
    void playOrPauseHeadBob(bool state) { headBobCanBeUsed = state; }
    void playerAliveOrDead(bool isDead);
    void stopAllHeadbobMovements();
    void pauseHeadBodWithDelay(float delayAmount);
    void setDefaultState();
    void updateExternalShakeInfoList(const std::vector<externalShakeInfoListElement>& list) {
        externalShakeInfoList = list;
    }

  private:
    bobStates* findExternalForceState();
    void playShake(const externalShakeInfo& shake);
    void bobStep();
    float clock() const;
    float frameTime() const;
    engine::Task resetCameraTransform(bool rotationOnly);
    engine::Task jumpStart();
    engine::Task jumpEnd();
    engine::Task shakeDuration();
    engine::Task shakeFade();
    engine::Task pauseWithDelay(float delayAmount);
    // One handle per kind of task, so that starting it again can first stop the earlier run.
    engine::TaskHandle resetCoroutine;
    engine::TaskHandle jumpStartCoroutine;
    engine::TaskHandle jumpEndCoroutine;
    engine::TaskHandle externalShakeCoroutine;
    engine::TaskHandle decreaseShakeCoroutine;
    engine::TaskHandle pauseCoroutine;
};
