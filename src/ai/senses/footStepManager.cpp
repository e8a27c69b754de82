/*
 * Decides when a step sounds and what it leaves behind. Foot triggers call getSound directly,
 * while update drives rayModeStep, which times steps itself when usingAnimator is off and calls
 * getSound unless the state has custom sounds. getSound picks the surface layer and the clip and,
 * on the way, sets the print, dust and noise. The current footstep state supplies interval, volume
 * and noise. start has to run first, because it builds the audio elements that these paths hand
 * out pointers to.
 */
#include "src/ai/senses/footStepManager.h"

#include <algorithm>

#include "engine/audio/audioSource.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/ai/noiseMeshSystem.h"
#include "src/ai/senses/footStepSurfaceSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/parentAssignedSystem.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/decalManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/behaviours/lifetime/fadeObject.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/pooling/QRN_PoolingSystem.h"
#include "src/core/utils/QRN_Utils.h"

using engine::Random;
using engine::Time;

namespace {

Trelvik::Audio::AudioElement elementFor(const Ref<engine::AudioClip>& clip) {
    Trelvik::Audio::AudioElement element;
    element.clip = clip;
    return element;
}

}  // namespace

const engine::MessageTable* footStepManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setFootStepState", &footStepManager::setFootStepState)
            .add("setDefaultGroundFootStepState", &footStepManager::setDefaultGroundFootStepState)
            .add("enableOrDisableFootSteps", &footStepManager::enableOrDisableFootSteps)
            .add("enableOrDisableFootStepsComponents",
                 &footStepManager::enableOrDisableFootStepsComponents)
            .add("setFootStepPausedState", &footStepManager::setFootStepPausedState);
    return &table;
}

void footStepManager::start() {
    // Each list is cleared before it is filled, so running start again would not double the clips.
    // Clips added to the pools after this point get no audio element and are not played.
    for (footStepState& state : footStepStateList) {
        if (state.customSound) state.customSoundAudioElement = elementFor(state.customSound);
        state.poolCustomSoundsAudioElements.clear();
        for (const auto& clip : state.poolCustomSounds)
            state.poolCustomSoundsAudioElements.push_back(elementFor(clip));
    }
    for (footStepsLayer& surface : footSteps) {
        surface.poolSoundsAudioElements.clear();
        for (const auto& clip : surface.poolSounds)
            surface.poolSoundsAudioElements.push_back(elementFor(clip));
    }
    // References set beforehand win; only empty ones are looked up, on this object for the
    // controller and on the foot objects for the rest.
    if (!playerManager) playerManager = sceneObject().getComponent<playerController>();
    if (leftFoot && !leftFootStep) leftFootStep = leftFoot->getComponent<footStep>();
    if (rightFoot && !rightFootStep) rightFootStep = rightFoot->getComponent<footStep>();
    if (leftFoot && !leftFootCollider)
        leftFootCollider = leftFoot->getComponent<engine::Collider>();
    if (rightFoot && !rightFootCollider)
        rightFootCollider = rightFoot->getComponent<engine::Collider>();
    if (useFootPrints || useFootParticles) locateFootPrintsParent();
    if (useFootStepStateList) {
        // The first frame takes the named state, whatever was current before.
        const std::string first = currentFootStepStateName;
        // setFootStepState returns at once when the name equals the current one, and it takes a
        // reference, so the name is copied out and cleared before the call.
        currentFootStepStateName.clear();
        setFootStepState(first);
    } else {
        applyVolumeRangeToFeet(feetVolumeRangeClamps);
    }
    currentSurfaceName = defaultSurfaceName;
}

void footStepManager::locateFootPrintsParent() {
    Transform* parent = decalManager::getDecalParent();
    if (!parent) parent = &SceneObject::create("Foot Prints Parent").transform();
    footPrintsParent = parent;
    footPrintsParentLocated = parent != nullptr;
}

void footStepManager::applyVolumeRangeToFeet(Vector2 range) {
    if (footStep* left = leftFootStep.get()) left->setStepVolumeRange(range);
    if (footStep* right = rightFootStep.get()) right->setStepVolumeRange(range);
}

footStepManager::footStepState* footStepManager::getCurrentFootStepState() {
    if (currentFootStepStateIndex < 0 ||
        currentFootStepStateIndex >= static_cast<int>(footStepStateList.size()))
        return nullptr;
    return &footStepStateList[static_cast<std::size_t>(currentFootStepStateIndex)];
}

// ---- states ----

void footStepManager::setFootStepState(const std::string& stateName) {
    // Asking for the current state again does nothing, so it neither restarts its delay nor lets a
    // playSoundOnce state sound again.
    if (!useFootStepStateList || stateName == currentFootStepStateName) return;
    bool matched = false;
    for (std::size_t i = 0; i < footStepStateList.size(); ++i) {
        footStepState& state = footStepStateList[i];
        // The loop runs through the whole list because the flag must be cleared on the states that
        // are left; with duplicate enabled names the last match sets the index.
        if (!state.stateEnabled || state.Name != stateName) {
            state.isCurrentState = false;
            continue;
        }
        matched = true;
        currentFootStepStateName = state.Name;
        currentFootStepStateIndex = static_cast<int>(i);
        newVolumeRange = state.feetVolumeRange;
        if (useFeetVolumeRangeClamps) {
            // The clamps act as upper limits for each end: with clamps of (0.8, 1.2), a state
            // range of (0.9, 1.0) becomes (0.8, 1.0).
            newVolumeRange.x = std::clamp(newVolumeRange.x, 0.0f, feetVolumeRangeClamps.x);
            newVolumeRange.y = std::clamp(newVolumeRange.y, 0.0f, feetVolumeRangeClamps.y);
        }
        applyVolumeRangeToFeet(newVolumeRange);
        state.isCurrentState = true;
        state.soundPlayed = false;
        // Entering a state without a follow-up also cancels one left pending by the former state.
        if (state.setNewStateAfterDelay)
            setNewFootStepStateAfterDelay(state.newStateName, state.newStateDelay);
        else
            stopSetNewFootStepStateAfterDelayCoroutine();
    }
    // An unknown or disabled name leaves the current name and index as they were, but every
    // state's flag is cleared and the feet get the clamp range.
    if (!matched) applyVolumeRangeToFeet(feetVolumeRangeClamps);
}

void footStepManager::setNewFootStepStateAfterDelay(const std::string& newState,
                                                    float delayAmount) {
    stopSetNewFootStepStateAfterDelayCoroutine();
    newStateCoroutine = startTask(newStateAfterDelay(newState, delayAmount));
}

// The name is taken by value because the task outlives the call; a reference could dangle by the
// time the wait ends.
engine::Task footStepManager::newStateAfterDelay(std::string newState, float delayAmount) {
    delayToNewStateActive = true;
    co_await engine::waitForSeconds(delayAmount);
    setFootStepState(newState);
    delayToNewStateActive = false;
}

void footStepManager::stopSetNewFootStepStateAfterDelayCoroutine() {
    if (!newStateCoroutine.empty()) stopTask(newStateCoroutine);
    delayToNewStateActive = false;
}

// ---- feet ----

void footStepManager::changeFootStespType(bool state) {
    // With typeOfFootStep set to raycast the argument is overridden: the foot objects go inactive
    // and usingAnimator turns false, which is what lets rayModeStep run. In trigger mode, true
    // hands the steps back to the feet.
    const bool useTriggers = state && typeOfFootStep != footStepType::raycast;
    if (SceneObject* left = leftFoot.get()) left->setActive(useTriggers);
    if (SceneObject* right = rightFoot.get()) right->setActive(useTriggers);
    usingAnimator = useTriggers;
}

// Switches the colliders, whereas enableOrDisableFootStepsComponents leaves them alone and sets
// the flag that checkStep tests. The two are independent, and a foot trigger makes steps only when
// both allow it.
void footStepManager::enableOrDisableFootSteps(bool state) {
    if (engine::Collider* left = leftFootCollider.get()) left->setEnabled(state);
    if (engine::Collider* right = rightFootCollider.get()) right->setEnabled(state);
}

void footStepManager::enableOrDisableFootStepsWithDelay(bool state, float delayAmount) {
    for (footStep* foot : {leftFootStep.get(), rightFootStep.get()})
        if (foot && foot->sceneObject().activeInHierarchy())
            foot->setFooStepStateWithDelay(state, delayAmount);
}

void footStepManager::enableOrDisableFootStepsComponents(bool state) {
    if (footStep* left = leftFootStep.get()) left->enableOrDisableFootStep(state);
    if (footStep* right = rightFootStep.get()) right->enableOrDisableFootStep(state);
}

// ---- each frame ----

void footStepManager::update() {
    if (!footStepsCanBePlayed && Time::time() > 1) footStepsCanBePlayed = true;
    // Pausing stops the timed steps here; foot triggers reach getSound without passing this test.
    if (stepsEnabled && !footStepPaused) rayModeStep();
    if (useFootPrints && removeFootPrintsInTime && !usePoolingSystemEnabled &&
        !footPrints.empty()) {
        // The timer counts only while prints exist and is not restarted by new ones, so all prints
        // go together: with a limit of 10, one placed at 9 lasts about one second.
        destroyFootPrintsTimer += Time::deltaTime();
        if (destroyFootPrintsTimer > timeToRemoveFootPrints) {
            for (const Ref<SceneObject>& print : footPrints)
                if (SceneObject* p = print.get()) engine::Object::destroy(p);
            footPrints.clear();
            destroyFootPrintsTimer = 0;
        }
    }
}

void footStepManager::rayModeStep() {
    Transform& t = sceneObject().transform();
    // Refreshed before the usingAnimator test, because placeFootPrint casts along this direction
    // for foot triggers too.
    raycastDirection = -t.up();
    if (wallRunningActive) raycastDirection = wallRunningOnRightSide ? t.right() : -t.right();
    if (usingAnimator) return;
    footStepState* state = getCurrentFootStepState();
    if (!state) return;
    const playerController* c = playerManager.get();
    const bool grounded = c ? c->playerOnGround : true;
    // Without a controller the character counts as grounded but never as moving, so only a pending
    // playSoundOnce state can make a timed step.
    const bool moving = c ? c->isPlayerMoving(0) && !c->obstacleToAvoidMovementFound : false;
    const bool due = ((grounded || wallRunningActive || state->ignoreOnGround) && moving) ||
                     (state->playSoundOnce && !state->soundPlayed);
    const float speed = c && c->animSpeedMultiplier > 0 ? c->animSpeedMultiplier : 1;
    // A faster animation shortens the interval: 0.3 at a multiplier of 1.5 gives 0.2 seconds. Zero
    // or negative multipliers were replaced by 1 above, which keeps the division valid.
    if (!due || !(Time::time() > lastFootstepTime + state->stepInterval / speed)) return;
    if (state->checkPlayerOnGround) {
        engine::RaycastHit hit;
        // The ray starts 0.1 above the position and is 0.5 long, so when cast downwards it reaches
        // 0.4 below the position. A miss keeps the surface of the last hit.
        if (engine::Physics::raycast(t.position() + t.up() * 0.1f, raycastDirection, hit, 0.5f,
                                     layer) &&
            hit.collider)
            currentSurface = &hit.collider->sceneObject();
    }
    if (!currentSurface && state->checkPlayerOnGround) return;
    Trelvik::Audio::AudioElement* sound = nullptr;
    // Custom sounds bypass getSound, so such a step leaves no print, dust or noise. The list index
    // relies on the integer range leaving out its upper end.
    if (state->playCustomSound) {
        if (state->useCustomSoundList && !state->poolCustomSoundsAudioElements.empty())
            sound = &state->poolCustomSoundsAudioElements[static_cast<std::size_t>(
                Random::range(0, static_cast<int>(state->poolCustomSoundsAudioElements.size())))];
        else if (state->customSoundAudioElement.clip)
            sound = &state->customSoundAudioElement;
    } else {
        sound = getSound(t.position(), currentSurface.get(), footStep::footType::center);
    }
    if (!sound) return;
    if (soundsEnabled) {
        currentVolumeValue = Random::range(state->feetVolumeRange.x, state->feetVolumeRange.y);
        if (useFeetVolumeRangeClamps)
            currentVolumeValue =
                std::clamp(currentVolumeValue, feetVolumeRangeClamps.x, feetVolumeRangeClamps.y);
        // Without a camera source nothing is played, yet the step still counts and the interval
        // restarts.
        if (engine::AudioSource* source = cameraAudioSource.get()) {
            sound->audioSource = source;
            Trelvik::Audio::AudioPlayer::PlayOneShot(sound, &sceneObject(), currentVolumeValue);
        }
    }
    lastFootstepTime = Time::time();
    if (state->playSoundOnce) state->soundPlayed = true;
}

// ---- the surface's sound, print, dust and noise ----

Trelvik::Audio::AudioElement* footStepManager::getSound(Vector3 pos, SceneObject* ground,
                                                        footStep::footType footSide) {
    if (const playerController* c = playerManager.get(); c && c->isDead) return nullptr;
    if (!footStepsCanBePlayed) {
        if (Time::time() <= 1) return nullptr;
        footStepsCanBePlayed = true;
    }
    soundFound = false;
    footStepIndex = -1;
    poolSoundIndex = -1;
    // The marker is looked up only when the ground object changes. Both feet share this cache, and
    // a null ground keeps the name found last. A surface name that changes while the character
    // stays on the same object is not noticed until the ground changes.
    if (ground && ground != previousObjectBelowPlayer.get()) {
        previousObjectBelowPlayer = ground;
        // The platform's terrains carry no texture weights: every ground is named by its marker.
        const footStepSurfaceSystem* marker = ground->getComponent<footStepSurfaceSystem>();
        currentSurfaceName = marker ? marker->getSurfaceName() : defaultSurfaceName;
    }
    surfaceIndex = -1;
    for (std::size_t i = 0; i < footSteps.size(); ++i)
        if (footSteps[i].checkSurfaceSystem && footSteps[i].Name == currentSurfaceName) {
            footStepIndex = static_cast<int>(i);
            break;
        }
    if (footStepIndex < 0) return nullptr;
    footStepsLayer& chosen = footSteps[static_cast<std::size_t>(footStepIndex)];
    const int clips = static_cast<int>(chosen.poolSoundsAudioElements.size());
    if (clips > 0) {
        if (chosen.randomPool) {
            poolSoundIndex = Random::range(0, clips);
        } else {
            // The index advances before use, so from the initial 0 three clips play in the order
            // 1, 2, 0. A single clip wraps to 0 each time.
            chosen.poolIndex = chosen.poolIndex + 1 >= clips ? 0 : chosen.poolIndex + 1;
            poolSoundIndex = chosen.poolIndex;
        }
        soundFound = true;
    }
    // Print, dust and noise do not depend on a clip: a layer with an empty pool still leaves them,
    // although null is returned.
    if (useFootPrints) placeFootPrint(footSide, chosen);
    if (useFootParticles) createParticles(footSide, chosen);
    if (useNoiseOnStepsEnabled) {
        Vector3 at = pos;
        // The noise of a foot's step starts at the foot itself; a centre step, or a missing foot,
        // uses pos.
        if (footSide == footStep::footType::right && rightFoot)
            at = rightFoot->transform().position();
        else if (footSide == footStep::footType::left && leftFoot)
            at = leftFoot->transform().position();
        setNoiseOnStep(at);
    }
    if (!soundFound) return nullptr;
    // The pointer refers into the layer's vector, so it stays valid only while footSteps and its
    // sound elements are not resized or rebuilt.
    return &chosen.poolSoundsAudioElements[static_cast<std::size_t>(poolSoundIndex)];
}

void footStepManager::placeFootPrint(footStep::footType footSide, const footStepsLayer& chosen) {
    Transform& t = sceneObject().transform();
    Vector3 origin;
    bool right = footSide == footStep::footType::right;
    Transform* footTransform = nullptr;
    if (footSide == footStep::footType::center) {
        // Alternate prints to either side of the character.
        right = !usingCenterSideToLeft;
        // The first centre print goes right, since the flag starts false; the flag flips even if
        // no print is placed afterwards.
        usingCenterSideToLeft = !usingCenterSideToLeft;
        origin = t.position() + t.right() * (right ? distanceBetweenPrintsInFisrtPerson
                                                   : -distanceBetweenPrintsInFisrtPerson);
    } else {
        SceneObject* foot = right ? rightFoot.get() : leftFoot.get();
        if (!foot) return;
        footTransform = &foot->transform();
        origin = footTransform->position();
    }
    if (!footTransform) {
        SceneObject* foot = right ? rightFoot.get() : leftFoot.get();
        if (foot) footTransform = &foot->transform();
    }
    engine::RaycastHit hit;
    // A direction that is still zero falls back to the character's down. The ray is 5 long, but a
    // hit at maxFootPrintDistance or farther is rejected, so a limit of 0.2 drops the print of a
    // foot held 0.3 above the ground.
    if (!engine::Physics::raycast(origin,
                                  raycastDirection.sqrMagnitude() > 0 ? raycastDirection : -t.up(),
                                  hit, 5, layer) ||
        hit.distance >= maxFootPrintDistance || !hit.collider)
        return;
    SceneObject* print = right ? rightFootPrint.get() : leftFootPrint.get();
    // The layer's prints replace the general ones completely: if the layer has none for this side,
    // no print is placed.
    if (useFootPrintsFromStates && chosen.useFootPrints)
        print = right ? chosen.rightFootPrint.get() : chosen.leftFootPrint.get();
    if (!print) return;
    // The surface parent is kept per foot and refreshed when the ground changes.
    SceneObject* surface = &hit.collider->sceneObject();
    Ref<SceneObject>& lastSurface = right ? lastRightFootSurface : lastLeftFootSurface;
    Ref<Transform>& surfaceParent = right ? lastRightFootSurfaceParent : lastLeftFootSurfaceParent;
    if (lastSurface.get() != surface) {
        lastSurface = surface;
        parentAssignedSystem* assigned = surface->getComponent<parentAssignedSystem>();
        surfaceParent = assigned ? assigned->getAssignedParentTransform() : nullptr;
    }
    Quaternion rotation = footTransform ? footTransform->rotation() : t.rotation();
    const Vector3 footRight = rotation * Vector3::right();
    const Vector3 forward = Vector3::cross(hit.normal, footRight);
    if (forward.sqrMagnitude() > 1e-8f) rotation = Quaternion::lookRotation(forward, hit.normal);
    // The small lift along the character's up axis keeps the print from lying in the same plane as
    // the surface.
    const Vector3 at = hit.point + t.up() * 0.013f;
    // A parent named by the surface wins, so that the print follows it when it moves; other
    // surfaces use the common parent.
    Transform* parent = surfaceParent ? surfaceParent.get() : footPrintsParent.get();
    SceneObject* placed = nullptr;
    if (usePoolingSystemEnabled) {
        placed = QRN_PoolingSystem::Spawn(print, at, rotation);
        if (placed && parent) placed->transform().setParent(parent, true);
    } else {
        placed = &engine::instantiate(*print, at, rotation, parent);
    }
    if (!placed) return;
    placed->setActive(true);
    footPrints.push_back(placed);
    if (vanishFootPrints)
        if (fadeObject* fade = placed->getComponent<fadeObject>()) fade->activeVanish(vanishSpeed);
    // The cap applies without pooling: with 10 allowed, the 11th print destroys the front entry,
    // which is the oldest. A cap below 1 counts as no cap.
    if (!usePoolingSystemEnabled && useFootPrintMaxAmount && footPrintMaxAmount >= 1)
        while (static_cast<int>(footPrints.size()) > footPrintMaxAmount) {
            if (SceneObject* oldest = footPrints.front().get()) engine::Object::destroy(oldest);
            footPrints.erase(footPrints.begin());
        }
}

void footStepManager::createParticles(footStep::footType footSide, const footStepsLayer& chosen) {
    SceneObject* particles = footParticles.get();
    if (useFootParticlesFromStates && chosen.useFootParticles)
        particles = chosen.footParticles.get();
    if (!particles) return;
    // A centre step takes its dust position from the right foot, and a missing foot falls back to
    // the character's position.
    SceneObject* foot = footSide == footStep::footType::left ? leftFoot.get() : rightFoot.get();
    const Vector3 at = foot ? foot->transform().position() : transform().position();
    const Quaternion rotation = transform().rotation();
    SceneObject* made = usePoolingSystemEnabled ? QRN_PoolingSystem::Spawn(particles, at, rotation)
                                                : &engine::instantiate(*particles, at, rotation);
    if (!made) return;
    made->setActive(true);
    if (footPrintsParentLocated && footPrintsParent)
        made->transform().setParent(footPrintsParent.get(), true);
}

noiseMeshSystem* footStepManager::getNoiseMeshManager() {
    if (noiseMeshManager) return noiseMeshManager.get();
    noiseMeshSystem* manager = findOrCreateMainManager<noiseMeshSystem>(mainNoiseMeshManagerName);
    noiseMeshManager = manager;
    return manager;
}

void footStepManager::setNoiseOnStep(Vector3 footPosition) {
    // Noise comes only from named states, so with the state list off a step sends no signal and
    // shows no ring.
    if (!useFootStepStateList) return;
    const footStepState* state = getCurrentFootStepState();
    if (!state || !state->stateEnabled || !state->useNoise) return;
    if (state->useNoiseDetection)
        applyDamage::sendNoiseSignal(state->noiseRadius, footPosition, noiseDetectionLayer,
                                     state->noiseDecibels, state->forceNoiseDetection,
                                     showNoiseDetectionGizmo, state->noiseID);
    // Both the state's and the manager's switch must be on; setUseNoiseMeshState can thus turn off
    // the rings of all states at once.
    if (state->useNoiseMesh && useNoiseMesh)
        if (noiseMeshSystem* rings = getNoiseMeshManager())
            rings->addNoiseMesh(state->noiseRadius, footPosition + Vector3::up(),
                                state->noiseExpandSpeed);
}
