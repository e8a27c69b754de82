// A skeleton as data: bones with their parent and bind pose. `build` creates them as scene
// objects under a root, so tests, benchmarks and the demo make the same character.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

class Transform;

class SkeletonDescription {
  public:
    struct Bone {
        std::string name;
        std::string parent;  // "" = directly under the root
        Vector3 localPosition;
        Vector3 localEulerAngles;
    };

    std::string name;
    std::vector<Bone> bones;

    // Creates the bones below `root` (parents listed before children; a bone whose parent is
    // unknown goes under the root with a warning). Returns the number created.
    int build(Transform& root) const;

    // A character's skeleton has tens of bones, a few levels deep (a tail or a chain, some
    // tens). A file past these bounds is damaged or hostile: its hierarchy would be built,
    // walked every frame and torn down bone by bone.
    static constexpr std::size_t maxBones = 4096;
    static constexpr int maxDepth = 256;  // levels of bones below the root

    // Reads {"name": ..., "bones": [{"name", "parent", "position": [x,y,z], "rotation": [x,y,z]}]}.
    // Bad input warns (naming `source`) and keeps what could be read: the first `maxBones`
    // bones, without those that would lie deeper than `maxDepth` levels.
    static SkeletonDescription fromJson(const std::string& text, const std::string& source);
    static SkeletonDescription loadFile(const std::string& path);
};

}  // namespace engine
