// A skeleton as data: bones with their parent and bind pose. `build` creates them as scene
// objects under a root, so tests, benchmarks and the demo make the same character.
#pragma once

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

    // Reads {"name": ..., "bones": [{"name", "parent", "position": [x,y,z], "rotation": [x,y,z]}]}.
    // Bad input warns (naming `source`) and keeps what could be read.
    static SkeletonDescription fromJson(const std::string& text, const std::string& source);
    static SkeletonDescription loadFile(const std::string& path);
};

}  // namespace engine
