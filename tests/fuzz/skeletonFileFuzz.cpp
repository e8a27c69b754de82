// Fuzz target for skeleton files: any JSON reads with warnings into at most the bounded number
// of bones, builds under a root in a running scene, and the whole hierarchy is torn down with
// the engine (children first, without recursion).
#include "engine/animation/skeletonDescription.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "tests/fuzz/fuzzSupport.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    const SkeletonDescription skeleton =
        SkeletonDescription::fromJson(fuzz::text(data, size), "fuzz.skeleton.json");
    if (skeleton.bones.size() > SkeletonDescription::maxBones) __builtin_trap();
    Engine engine;
    SceneObject& root = SceneObject::create("Skeleton");
    if (skeleton.build(root.transform()) != static_cast<int>(skeleton.bones.size()))
        __builtin_trap();
    engine.runFrames(2, 1.0f / 30.0f);
    return 0;
}
