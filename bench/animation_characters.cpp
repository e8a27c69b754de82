// 100 animated characters: 30-bone humanoid, two layers (a locomotion blend tree on the base,
// a masked upper-body layer), IK on both hands and feet every frame. Times one frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/animation/animationLibrary.h"
#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"

using namespace engine;

namespace {

struct LimbIK : Behaviour {
    void onAnimatorIK(int) override {
        Animator* a = getComponent<Animator>();
        const Vector3 p = transform().position();
        const AvatarIKGoal goals[4] = {AvatarIKGoal::LeftFoot, AvatarIKGoal::RightFoot,
                                       AvatarIKGoal::LeftHand, AvatarIKGoal::RightHand};
        const Vector3 targets[4] = {p + Vector3(-0.1f, 0.08f, 0.1f),
                                    p + Vector3(0.1f, 0.08f, -0.1f), p + Vector3(-0.4f, 1.2f, 0.3f),
                                    p + Vector3(0.4f, 1.2f, 0.3f)};
        for (int i = 0; i < 4; ++i) {
            a->setIKPosition(goals[i], targets[i]);
            a->setIKPositionWeight(goals[i], 1.0f);
        }
    }
};

void animationCharacters(benchmark::State& state) {
    Engine engine;
    // The authored assets sit beside this folder in the source tree.
    std::string source = __FILE__;
    source = source.substr(0, source.rfind("/bench/"));
    const AnimationLibrary lib = AnimationLibrary::loadFolder(source + "/content/animation");
    std::vector<Animator*> animators;
    for (int i = 0; i < 100; ++i) {
        SceneObject& o = lib.createCharacter("Character", "humanoid", "humanoid", "locomotion");
        o.transform().setPosition(
            Vector3(static_cast<float>(i % 10) * 2, 0, static_cast<float>(i / 10) * 2));
        o.addComponent<LimbIK>();
        Animator* a = o.getComponent<Animator>();
        a->applyRootMotion = true;
        a->setFloat("Forward", 0.2f + static_cast<float>(i % 13) * 0.15f);  // idle to sprint
        animators.push_back(a);
    }
    engine.runFrames(10);
    for (auto _ : state) engine.runFrame(1.0f / 60.0f);
    state.counters["characters"] = static_cast<double>(animators.size());
}

}  // namespace

BENCHMARK(animationCharacters)->Unit(benchmark::kMillisecond);
