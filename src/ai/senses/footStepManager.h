// The footsteps of a character, the player's or a computer-run one: when a step happens (a foot
// trigger touching the ground, or by timing with a short ray below the character when it moves
// without foot animation), which surface it lands on (a `footStepSurfaceSystem` marker, else the
// default surface), which sound plays at what volume, where the footprint and the dust go, and
// the noise the step makes for computer-run characters to hear. Named footstep states carry the
// interval, volume and noise of each way of moving.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/ai/senses/footStep.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class playerController;
class noiseMeshSystem;

// States and layers are held by value, and the pointers given out by getSound and
// getCurrentFootStepState go into those lists, so do not resize the lists while such a pointer is
// in use.
class footStepManager : public engine::Behaviour {
  public:
    // In raycast mode changeFootStespType makes the foot objects inactive and rayModeStep times
    // the steps.
    enum class footStepType { triggers = 0, raycast = 1 };

    // One named way of moving, chosen by setFootStepState. Its interval and custom sounds serve
    // timed steps only, while its volume range and noise also apply to foot triggers.
    struct footStepState {
        std::string Name;
        bool stateEnabled = true;
        // Seconds between timed steps at an animation multiplier of 1; a multiplier of 2 shortens
        // 0.3 to 0.15.
        float stepInterval = 0.3f;
        Vector2 feetVolumeRange = Vector2(0.8f, 1.2f);
        bool playSoundOnce = false;
        // Reset on entering the state, so a playSoundOnce state can sound again on each new entry.
        bool soundPlayed = false;
        bool checkPlayerOnGround = true;
        bool ignoreOnGround = false;
        bool isCurrentState = false;
        bool useNoise = false;
        bool useNoiseDetection = false;
        float noiseRadius = 0;
        float noiseDecibels = 1;
        bool forceNoiseDetection = false;
        int noiseID = -1;
        bool useNoiseMesh = true;
        float noiseExpandSpeed = 0;
        bool setNewStateAfterDelay = false;
        float newStateDelay = 0;
        std::string newStateName;
        // Takes the sound from the state instead of the surface; the list is used only if it is
        // switched on and has clips, else the single clip.
        bool playCustomSound = false;
        Ref<engine::AudioClip> customSound;
        bool useCustomSoundList = false;
        std::vector<Ref<engine::AudioClip>> poolCustomSounds;
        // Built on the first frame.
        Trelvik::Audio::AudioElement customSoundAudioElement;
        std::vector<Trelvik::Audio::AudioElement> poolCustomSoundsAudioElements;
    };

    // What one surface sounds like and leaves behind. Name is compared exactly, case included,
    // with the marker's surface name or defaultSurfaceName, and the first match in footSteps wins.
    struct footStepsLayer {
        std::string Name;
        std::vector<Ref<engine::AudioClip>> poolSounds;
        std::vector<Trelvik::Audio::AudioElement> poolSoundsAudioElements;
        // A layer with this off is never matched by getSound.
        bool checkSurfaceSystem = true;
        std::string terrainTextureName;
        bool checkTerrain = false;
        int terrainTextureIndex = 0;
        bool randomPool = false;
        int poolIndex = 0;
        bool useFootPrints = false;
        Ref<SceneObject> rightFootPrint;
        Ref<SceneObject> leftFootPrint;
        bool useFootParticles = false;
        Ref<SceneObject> footParticles;
    };

    // ---- settings ----
    bool stepsEnabled = true;
    bool soundsEnabled = false;
    bool useFeetVolumeRangeClamps = false;
    // Serves two purposes: the feet's volume range when no state applies and, with
    // useFeetVolumeRangeClamps, the limits for state volumes. Keep x no greater than y, since
    // std::clamp needs ordered bounds.
    Vector2 feetVolumeRangeClamps = Vector2(0.8f, 1.2f);
    bool useFootStepStateList = false;
    std::vector<footStepState> footStepStateList;
    std::string currentFootStepStateName;
    LayerMask noiseDetectionLayer;
    bool useNoiseOnStepsEnabled = true;
    std::string defaultSurfaceName = "Concrete";
    std::string defaultGroundFootStepState = "Walking";
    footStepType typeOfFootStep = footStepType::triggers;
    LayerMask layer;
    bool usePoolingSystemEnabled = true;
    bool useFootPrints = false;
    Ref<SceneObject> rightFootPrint;
    Ref<SceneObject> leftFootPrint;
    bool useFootPrintsFromStates = false;
    bool useFootPrintMaxAmount = false;
    int footPrintMaxAmount = 0;
    float timeToRemoveFootPrints = 0;
    bool removeFootPrintsInTime = false;
    // Must be above 0 for prints to appear, since hits at this distance or farther are rejected.
    float maxFootPrintDistance = 0;
    float distanceBetweenPrintsInFisrtPerson = 0;
    bool vanishFootPrints = false;
    float vanishSpeed = 0;
    bool useFootParticles = false;
    Ref<SceneObject> footParticles;
    bool useFootParticlesFromStates = false;
    std::vector<footStepsLayer> footSteps;
    Ref<SceneObject> leftFoot;
    Ref<SceneObject> rightFoot;
    bool useNoiseMesh = true;
    bool showNoiseDetectionGizmo = false;
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";
    Ref<playerController> playerManager;
    Ref<footStep> leftFootStep;
    Ref<footStep> rightFootStep;
    Ref<engine::Collider> leftFootCollider;
    Ref<engine::Collider> rightFootCollider;
    // Source for timed steps; without it they advance but make no sound. Foot triggers use the
    // source set on each foot.
    Ref<engine::AudioSource> cameraAudioSource;

    // ---- run-time state ----
    int surfaceIndex = -1;
    float lastFootstepTime = 0;
    Ref<SceneObject> currentSurface;
    // Starts true, so timed steps stay off until changeFootStespType turns it off.
    bool usingAnimator = true;
    Ref<Transform> footPrintsParent;
    bool footPrintsParentLocated = false;
    // In order of placement, oldest first, which the maximum amount relies on.
    std::vector<Ref<SceneObject>> footPrints;
    float destroyFootPrintsTimer = 0;
    bool soundFound = false;
    int footStepIndex = -1;
    int poolSoundIndex = -1;
    Ref<SceneObject> previousObjectBelowPlayer;
    std::string currentSurfaceName;
    // Direction towards the walked surface, also used for prints: down, or sideways on a wall.
    Vector3 raycastDirection;
    bool wallRunningActive = false;
    bool wallRunningOnRightSide = false;
    bool footStepPaused = false;
    bool footStepsCanBePlayed = false;
    float currentVolumeValue = 0;
    Vector2 newVolumeRange;
    bool delayToNewStateActive = false;
    bool usingCenterSideToLeft = false;
    // While it is -1, getCurrentFootStepState returns null, which stops timed steps and step
    // noise.
    int currentFootStepStateIndex = -1;

    const engine::MessageTable* messageTable() const override;
    void start() override;
    void update() override;

    void setFootStepState(const std::string& stateName);
    void setDefaultGroundFootStepState() { setFootStepState(defaultGroundFootStepState); }
    void setNewFootStepStateAfterDelay(const std::string& newState, float delayAmount);
    void stopSetNewFootStepStateAfterDelayCoroutine();
    bool isDelayToNewStateActive() const { return delayToNewStateActive; }
    void changeFootStespType(bool state);
    void enableOrDisableFootSteps(bool state);
    void enableOrDisableFootStepsWithDelay(bool state, float delayAmount);
    void enableOrDisableFootStepsComponents(bool state);
    // Swaps only the object; its footStep and collider are looked up in start, and only where none
    // was set.
    void setRightFootStep(SceneObject* object) { rightFoot = object; }
    void setLeftFootStep(SceneObject* object) { leftFoot = object; }
    void setWallRunningState(bool wallRunningActiveValue, bool wallRunningOnRightSideValue) {
        wallRunningActive = wallRunningActiveValue;
        wallRunningOnRightSide = wallRunningOnRightSideValue;
    }
    void setFootStepPausedState(bool state) { footStepPaused = state; }
    void setUseNoiseMeshState(bool state) { useNoiseMesh = state; }
    // The surface's sound for a step at `pos` on `ground`; also places the print, the dust and
    // the step's noise. None for a dead character, during the first second, or on a surface
    // without a layer.
    Trelvik::Audio::AudioElement* getSound(Vector3 pos, SceneObject* ground,
                                           footStep::footType footSide);
    // The pointer goes into footStepStateList and is valid until that list is resized; null when
    // the index is out of range.
    footStepState* getCurrentFootStepState();
    const std::vector<Ref<SceneObject>>& getFootPrints() const { return footPrints; }

  private:
    void locateFootPrintsParent();
    void applyVolumeRangeToFeet(Vector2 range);
    void placeFootPrint(footStep::footType footSide, const footStepsLayer& chosen);
    void createParticles(footStep::footType footSide, const footStepsLayer& chosen);
    void setNoiseOnStep(Vector3 footPosition);
    void rayModeStep();
    noiseMeshSystem* getNoiseMeshManager();
    engine::Task newStateAfterDelay(std::string newState, float delayAmount);

    engine::TaskHandle newStateCoroutine;
    Ref<noiseMeshSystem> noiseMeshManager;
    // Kept per foot because the two feet may stand on different surfaces; a shared entry would
    // then be looked up again at each step.
    Ref<SceneObject> lastRightFootSurface, lastLeftFootSurface;
    Ref<Transform> lastRightFootSurfaceParent, lastLeftFootSurfaceParent;
};
