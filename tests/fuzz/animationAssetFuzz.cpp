// Fuzz target for animation assets: clips and controllers from any JSON load with warnings and
// fallbacks, and a clip plays a few frames with its events.
#include "engine/animation/animationAssetLoader.h"
#include "engine/animation/animationClip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "tests/fuzz/fuzzSupport.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const std::string text = fuzz::text(data, size);
    Engine engine;
    AnimationClip& clip = AnimationAssetLoader::clipFromJson(text, "fuzz.clip.json");
    AnimatorController& controller = AnimationAssetLoader::controllerFromJson(
        text, "fuzz.controller.json", [&](const std::string&) { return &clip; });
    (void)AnimationAssetLoader::avatarFromJson(text, "fuzz.avatar.json");
    std::vector<const AnimationEvent*> events;
    clip.collectEvents(0.0, 0.5, events, true);
    SceneObject& object = SceneObject::create("Animated");
    object.addComponent<Animator>(&controller);
    engine.runFrames(3, 1.0f / 30.0f);
    return 0;
}
