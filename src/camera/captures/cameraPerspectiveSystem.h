// A photo spot: a trigger zone with a place to stand and a point to look at. A photo taken from
// the place, facing the point, with all listed objects in frame solves it and fires its effects;
// while the player is inside, a beep quickens and rises as the player nears the place.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/layerMask.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class playerComponentsManager;
class smartphoneDevice;
namespace engine {
class AudioSource;
class Collider;
class Task;
}  // namespace engine

class cameraPerspectiveSystem : public engine::Behaviour {
  public:
    std::vector<Ref<SceneObject>> objectToLookList;
    float maxDistance = 0;
    float maxAngle = 0;
    float proximitySoundRate = 0;
    float maxPitchValue = 3;
    engine::LayerMask layerForUsers;
    bool activateObjectOnCapture = false;
    std::vector<Ref<SceneObject>> objectToActiveList;
    bool disableObjectOnCapture = false;
    std::vector<Ref<SceneObject>> objectToDisableList;
    bool useCaptureSound = false;
    Ref<AudioClip> captureSound;
    Trelvik::Audio::AudioElement captureAudioElement;
    bool useProximitySound = false;
    Ref<AudioClip> proximitySound;
    Trelvik::Audio::AudioElement proximityAudioElement;
    bool showDebugPrint = false;
    bool captureTakenCorrectly = false;
    bool playerInside = false;
    bool useEventFunction = false;
    Event<> eventFunction;
    Ref<Transform> positionToStay;
    Ref<Transform> positionToLook;
    Ref<engine::AudioSource> bipAudioSource;
    Ref<engine::AudioSource> captureAudioSource;
    Ref<SceneObject> currentPlayer;
    Ref<smartphoneDevice> smartphoneDeviceManager;
    float lastTimePlayed = 0;
    float triggerDistance = 0;
    float distancePercentage = 1;
    float soundRate = 0;
    bool usingScreenSpaceCamera = false;
    Ref<playerComponentsManager> mainPlayerComponentsManager;
    float screenWidth = 0;
    float screenHeight = 0;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    // The success test of a photo taken from `playerPosition` with `deviceCamera`.
    void checkCurrentPlayerPosition(Transform* playerPosition, Transform* camera,
                                    Camera* deviceCamera);
    void stopUpdateCoroutine();

  private:
    engine::TaskHandle updateCoroutine;
    engine::Task beepTask();
    bool inFrame(Camera& deviceCamera, const Vector3& position);
};
