#include "content/player/playerFootsteps.h"

#include <cmath>
#include <vector>

#include "content/scenes/playerTemplate.h"
#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/ai/senses/footStepManager.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"

namespace content {
namespace {

using engine::SceneObject;

// A step's sound: a short burst, soft and low on grass, ringing on metal.
engine::AudioClip* stepSound(const char* name, float hertz, float ring) {
    const int rate = 22050;
    std::vector<float> data(static_cast<std::size_t>(0.12f * rate));
    unsigned noise = 12345;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        noise = noise * 1103515245u + 12345u;
        const float hiss = static_cast<float>((noise >> 16) & 0x7fff) / 16384.0f - 1;
        data[i] = (0.3f * std::sin(6.2831853f * hertz * t) * ring + 0.2f * hiss * (1 - ring)) *
                  std::exp(-30 * t);
    }
    return engine::AudioClip::create(name, data, 1, rate);
}

footStepManager::footStepState state(const char* name, float interval) {
    footStepManager::footStepState s;
    s.Name = name;
    s.stepInterval = interval;
    return s;
}

}  // namespace

footStepManager& addPlayerFootsteps(SceneObject& player) {
    auto& steps = player.addComponent<footStepManager>();
    SceneObject& ears = SceneObject::create("Footstep Sound", &player.transform());
    steps.cameraAudioSource = &ears.addComponent<engine::AudioSource>();
    // The demo's body has no foot triggers: the steps are timed, with a ray below him.
    steps.typeOfFootStep = footStepManager::footStepType::raycast;
    steps.usingAnimator = false;
    steps.soundsEnabled = true;
    steps.layer = ~(1 << kTriggerVolumeLayer);
    // The characters, the player's layer, are the ones who hear; the player has no ears for his
    // own steps.
    steps.noiseDetectionLayer = 1 << player.layer();
    steps.useNoiseMesh = false;
    // The motor names the state as he walks, runs and crouches (with and without running).
    steps.useFootStepStateList = true;
    footStepManager::footStepState running = state("Running", 0.3f);
    running.useNoise = true;
    running.useNoiseDetection = true;
    running.noiseRadius = kRunningStepNoiseRadius;
    running.useNoiseMesh = false;
    steps.footStepStateList = {state("Walking", 0.45f), running, state("Crouching", 0.6f),
                               state("Run Crouching", 0.4f)};
    steps.currentFootStepStateName = steps.defaultGroundFootStepState;
    const auto surface = [](const char* name, engine::AudioClip* clip) {
        footStepManager::footStepsLayer l;
        l.Name = name;
        l.poolSounds = {clip};
        return l;
    };
    steps.footSteps = {
        surface("Grass", stepSound("Grass Step", 180, 0.2f)),
        surface("Metal", stepSound("Metal Step", 1400, 0.9f)),
        surface(steps.defaultSurfaceName.c_str(), stepSound("Concrete Step", 400, 0.5f))};
    if (auto* motor = player.getComponent<playerController>()) {
        steps.playerManager = motor;
        motor->stepManager = &steps;
    }
    if (auto* registry = player.getComponent<playerComponentsManager>())
        registry->mainFootStepManager = &steps;
    return steps;
}

}  // namespace content
