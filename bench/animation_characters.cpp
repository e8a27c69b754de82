// 100 animated characters (and a crowd of 400): 30-bone humanoid, two layers (a locomotion blend
// tree on the base, a masked upper-body layer), IK on both hands and feet every frame. Times one
// frame, with the shipped sparse clips and with the same clips keyed densely.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/animationClip.h"
#include "engine/animation/animationLibrary.h"
#include "engine/animation/animationSystem.h"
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

// Every bone of the skeleton keyed at 30 fps (position and rotation), with the values the
// shipped sparse curves give, or the bind pose where a clip leaves the bone alone: the cost of
// clips as an authoring tool exports them.
void densify(AnimationClip& clip, const SkeletonDescription& skeleton) {
    std::map<std::string, std::string> paths;  // bone name -> path below the root
    for (const auto& bone : skeleton.bones)
        paths[bone.name] = bone.parent.empty() ? bone.name : paths[bone.parent] + "/" + bone.name;
    const int frames = std::max(2, static_cast<int>(clip.length * 30.0f) + 1);
    for (const auto& bone : skeleton.bones) {
        AnimationClip::BoneCurves& curves = clip.curvesFor(paths[bone.name]);
        const float bindPosition[3] = {bone.localPosition.x, bone.localPosition.y,
                                       bone.localPosition.z};
        const float bindRotation[3] = {bone.localEulerAngles.x, bone.localEulerAngles.y,
                                       bone.localEulerAngles.z};
        auto resample = [&](AnimationCurve* channels, bool keyed, const float* bind) {
            for (int axis = 0; axis < 3; ++axis) {
                std::vector<Keyframe> keys;
                for (int f = 0; f < frames; ++f) {
                    const float t = clip.length * static_cast<float>(f) / float(frames - 1);
                    keys.emplace_back(t, keyed ? channels[axis].evaluate(t) : bind[axis]);
                }
                channels[axis].setKeys(keys);
            }
        };
        resample(curves.position, curves.hasPosition, bindPosition);
        resample(curves.rotation, curves.hasRotation, bindRotation);
        curves.hasPosition = curves.hasRotation = true;
    }
}

// The shipped assets, found through the source folder the build names; a missing folder is
// an error, never a run that times empty characters.
void animationCharacters(benchmark::State& state, bool dense, int threads, int characters = 100) {
    Engine engine;
    if (threads > 0) engine.system<AnimationSystem>().setWorkerThreads(threads);
    const std::string folder = std::string(PROJECT_SOURCE_DIR) + "/content/animation";
    const AnimationLibrary lib = AnimationLibrary::loadFolder(folder);
    const SkeletonDescription* skeleton = lib.skeleton("humanoid");
    if (!lib.controller("locomotion") || !lib.avatar("humanoid") || !skeleton) {
        state.SkipWithError(("the animation assets are missing from " + folder).c_str());
        return;
    }
    if (dense)
        for (const char* name :
             {"crouch", "death", "fall", "idle", "jump", "land", "run", "sprint", "strafe", "walk"})
            if (AnimationClip* clip = lib.clip(name)) densify(*clip, *skeleton);
    std::vector<Animator*> animators;
    for (int i = 0; i < characters; ++i) {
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

// The default thread count (the machine's cores, at most 8), then one and four threads.
BENCHMARK_CAPTURE(animationCharacters, shipped, false, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(animationCharacters, dense, true, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(animationCharacters, dense_1_thread, true, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(animationCharacters, dense_4_threads, true, 4)->Unit(benchmark::kMillisecond);
// A crowd: 400 characters on one and four threads.
BENCHMARK_CAPTURE(animationCharacters, dense_400_1_thread, true, 1, 400)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(animationCharacters, dense_400_4_threads, true, 4, 400)
    ->Unit(benchmark::kMillisecond);
