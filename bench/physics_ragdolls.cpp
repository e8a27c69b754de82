// 20 ragdolls of eleven parts each, every part a child of the part it hangs from (pelvis, spine,
// chest, head, arms, legs), with its own collider, rigid body and ragdoll joint, as a skeleton's
// bones carry them. Times one physics step while they fall limp onto a floor (the first 1.2 s):
// each part the physics writes back moves the transforms of all the parts below it, so the sync
// of what moved sees every part of every ragdoll at every step.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/characterJoint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physicsWorld.h"
#include "engine/physics/rigidbody.h"

using namespace engine;

namespace {

constexpr int kRagdolls = 20;
constexpr float kStep = 0.02f;

struct Part {
    const char* name;
    int parent;      // index in the table, -1 for the root
    Vector3 offset;  // from the parent part
    Vector3 size;    // box extents
};

constexpr Part kParts[] = {
    {"Pelvis", -1, {0, 1.0f, 0}, {0.3f, 0.2f, 0.2f}},
    {"Spine", 0, {0, 0.2f, 0}, {0.28f, 0.2f, 0.18f}},
    {"Chest", 1, {0, 0.22f, 0}, {0.34f, 0.24f, 0.2f}},
    {"Head", 2, {0, 0.3f, 0}, {0.2f, 0.22f, 0.2f}},
    {"UpperArm.L", 2, {-0.25f, 0.08f, 0}, {0.26f, 0.09f, 0.09f}},
    {"LowerArm.L", 4, {-0.27f, 0, 0}, {0.26f, 0.08f, 0.08f}},
    {"UpperArm.R", 2, {0.25f, 0.08f, 0}, {0.26f, 0.09f, 0.09f}},
    {"LowerArm.R", 6, {0.27f, 0, 0}, {0.26f, 0.08f, 0.08f}},
    {"UpperLeg.L", 0, {-0.1f, -0.25f, 0}, {0.12f, 0.4f, 0.12f}},
    {"LowerLeg.L", 8, {0, -0.42f, 0}, {0.1f, 0.4f, 0.1f}},
    {"UpperLeg.R", 0, {0.1f, -0.25f, 0}, {0.12f, 0.4f, 0.12f}},
    {"LowerLeg.R", 10, {0, -0.42f, 0}, {0.1f, 0.4f, 0.1f}},
};

// `articulated`: the world takes articulations and the joints are marked for them.
void ragdolls(benchmark::State& state, bool articulated) {
    Physics::setArticulatedRagdolls(articulated);
    Engine engine;
    SceneObject& floor = SceneObject::create("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>(Vector3(100, 1, 100));
    for (int r = 0; r < kRagdolls; ++r) {
        SceneObject& character = SceneObject::create("Character " + std::to_string(r));
        character.transform().setPosition({float(r % 5) * 2.0f, 0, float(r / 5) * 2.0f});
        std::vector<SceneObject*> made;
        for (const Part& p : kParts) {
            Transform& parent = p.parent < 0 ? character.transform() : made[p.parent]->transform();
            SceneObject& bone = SceneObject::create(p.name, &parent);
            bone.transform().setLocalPosition(p.offset);
            bone.addComponent<BoxCollider>(p.size);
            Rigidbody& body = bone.addComponent<Rigidbody>();
            body.setMass(5);
            if (p.parent >= 0) {
                CharacterJoint& joint = bone.addComponent<CharacterJoint>();
                joint.setConnectedBody(made[p.parent]->getComponent<Rigidbody>());
                joint.articulated = articulated;
            }
            made.push_back(&bone);
        }
    }
    engine.runFrames(1, kStep);
    PhysicsWorld& world = engine.system<PhysicsWorld>();
    for (auto _ : state) world.physicsStep(kStep);
    state.counters["parts"] = kRagdolls * int(std::size(kParts));
    Physics::setArticulatedRagdolls(false);
}

}  // namespace

// The first 1.2 s: the fall and the landing, every part awake.
BENCHMARK_CAPTURE(ragdolls, joints, false)->Iterations(60)->Unit(benchmark::kMicrosecond);
// The same on articulations (Physics::setArticulatedRagdolls).
BENCHMARK_CAPTURE(ragdolls, articulated, true)->Iterations(60)->Unit(benchmark::kMicrosecond);
