// Poses computed on several threads are bit for bit those of one thread.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

#include "engine/animation/animationClip.h"
#include "engine/animation/animationLibrary.h"
#include "engine/animation/animationSystem.h"
#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/animation/stateMachineBehaviour.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"

using namespace engine;

namespace {

// Reaches for a point that moves with the character, so IK runs on the computed pose.
struct Reach : Behaviour {
    void onAnimatorIK(int) override {
        Animator* a = getComponent<Animator>();
        a->setIKPosition(AvatarIKGoal::RightHand,
                         transform().position() + Vector3(0.4f, 1.3f, 0.3f));
        a->setIKPositionWeight(AvatarIKGoal::RightHand, 1.0f);
    }
};

void appendBits(std::vector<std::uint32_t>& out, const float* values, int count) {
    for (int i = 0; i < count; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, &values[i], sizeof bits);
        out.push_back(bits);
    }
}

// Every bone's local pose and every root's world pose after each frame of a scene of varied
// characters (speeds, layers, physics-mode animators), as raw bits.
std::vector<std::uint32_t> runScene(int threads) {
    Engine engine;
    engine.system<AnimationSystem>().setWorkerThreads(threads);
    EXPECT_EQ(engine.system<AnimationSystem>().workerThreads(), threads);
    const AnimationLibrary lib =
        AnimationLibrary::loadFolder(PROJECT_SOURCE_DIR "/content/animation");
    std::vector<SceneObject*> characters;
    for (int i = 0; i < 24; ++i) {
        SceneObject& o = lib.createCharacter("Character", "humanoid", "humanoid", "locomotion");
        o.transform().setPosition(Vector3(float(i % 6) * 2, 0, float(i / 6) * 2));
        Animator* a = o.getComponent<Animator>();
        a->applyRootMotion = i % 2 == 0;
        if (i % 5 == 0) a->updateMode = AnimatorUpdateMode::AnimatePhysics;
        if (i % 3 == 0) o.addComponent<Reach>();
        a->setFloat("Forward", float(i % 9) * 0.25f);
        characters.push_back(&o);
    }
    std::vector<std::uint32_t> bits;
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 20)
            for (size_t i = 0; i < characters.size(); i += 2)
                characters[i]->getComponent<Animator>()->setFloat("Forward", 1.5f);
        engine.runFrame(1.0f / 60.0f);
        for (SceneObject* o : characters) {
            const Vector3 p = o->transform().position();
            const float root[3] = {p.x, p.y, p.z};
            appendBits(bits, root, 3);
            for (Transform* bone : o->getComponentsInChildren<Transform>()) {
                const Vector3 lp = bone->localPosition();
                const Quaternion lq = bone->localRotation();
                const float values[7] = {lp.x, lp.y, lp.z, lq.x, lq.y, lq.z, lq.w};
                appendBits(bits, values, 7);
            }
        }
    }
    return bits;
}

// Sets "Moving" on the animator after its own in the scene, from its own state: the next one
// sees it only if it advances after this one, as in a single-threaded frame.
std::map<const Animator*, Animator*> relayTargets;
struct Relay : StateMachineBehaviour {
    void onStateUpdate(Animator& animator, const AnimatorStateInfo& state, int) override {
        if (Animator* next = relayTargets[&animator]) next->setBool("Moving", state.isName("Idle"));
    }
};

// 30 state machines (Idle and Walk on "Moving"), every third with a Relay on both states, the
// others driven only by it or by the frame number; each frame's states and times as raw bits.
std::vector<std::uint32_t> runRelays(int threads) {
    Engine engine;
    engine.system<AnimationSystem>().setWorkerThreads(threads);
    StateMachineBehaviour::registerType<Relay>("Relay");
    auto controller = [&](bool relay) -> AnimatorController& {
        auto& c = engine.createAsset<AnimatorController>(relay ? "relay" : "plain");
        c.addBool("Moving");
        c.addLayer("Base Layer");
        for (const char* name : {"Idle", "Walk"}) {
            auto& clip = engine.createAsset<AnimationClip>(name);
            clip.length = 0.7f;
            clip.loop = true;
            AnimatorState& state = c.addState(0, name, &clip);
            if (relay) state.behaviours.push_back("Relay");
        }
        c.addTransition(0, "Idle", "Walk").when(AnimatorConditionMode::If, "Moving").duration =
            0.1f;
        c.addTransition(0, "Walk", "Idle").when(AnimatorConditionMode::IfNot, "Moving").duration =
            0.1f;
        return c;
    };
    AnimatorController& relay = controller(true);
    AnimatorController& plain = controller(false);
    std::vector<Animator*> animators;
    relayTargets.clear();
    for (int i = 0; i < 30; ++i) {
        Animator& a =
            SceneObject::create("Machine").addComponent<Animator>(i % 3 == 0 ? &relay : &plain);
        if (!animators.empty()) relayTargets[animators.back()] = &a;
        animators.push_back(&a);
    }
    std::vector<std::uint32_t> bits;
    for (int frame = 0; frame < 60; ++frame) {
        for (int i = 0; i < 30; ++i)
            if (i % 3 == 2) animators[size_t(i)]->setBool("Moving", frame % 20 < 10);
        engine.runFrame(1.0f / 60.0f);
        for (Animator* a : animators) {
            const AnimatorStateInfo info = a->getCurrentAnimatorStateInfo(0);
            const float values[2] = {info.isName("Walk") ? 1.0f : 0.0f, info.normalizedTime};
            appendBits(bits, values, 2);
        }
    }
    relayTargets.clear();
    return bits;
}

}  // namespace

TEST(ParallelPoses, animatorsWithStateBehavioursKeepTheirTurnAmongParallelOnes) {
    const std::vector<std::uint32_t> single = runRelays(1);
    for (int threads : {2, 4}) EXPECT_TRUE(runRelays(threads) == single) << threads << " threads";
}

TEST(ParallelPoses, manyThreadsGiveTheSingleThreadedPosesBitForBit) {
    const std::vector<std::uint32_t> single = runScene(1);
    ASSERT_GT(single.size(), 24u * 40u * 30u);
    for (int threads : {2, 4, 7}) {
        const std::vector<std::uint32_t> parallel = runScene(threads);
        ASSERT_EQ(parallel.size(), single.size()) << threads << " threads";
        EXPECT_TRUE(parallel == single) << threads << " threads";
    }
}
