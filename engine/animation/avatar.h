// The humanoid bone map of a skeleton: for each standard humanoid bone, the name of the
// transform that plays it. Bones are found by name anywhere below the animated object, so one
// avatar serves every copy of a skeleton ("same bone names under the animated root").
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/humanBodyBones.h"
#include "engine/core/object.h"

namespace engine {

class Avatar : public Object {
  public:
    Avatar() = default;
    explicit Avatar(std::string name) : Object(std::move(name)) {}

    void setBoneName(HumanBodyBones bone, std::string transformName);
    // Maps every name that is a standard humanoid bone's own name ("Hips", "LeftUpperArm", ...)
    // to the transform of that name; returns how many were mapped. A skeleton whose bones carry
    // the standard names gets its whole bone map this way.
    int mapBonesByStandardNames(const std::vector<std::string>& transformNames);
    // "" when the bone is not mapped.
    const std::string& boneName(HumanBodyBones bone) const;
    // Humanoid when the hips, spine, head and the four limbs' three bones are mapped.
    bool isHuman() const;
    bool isValid() const { return isHuman(); }

  private:
    std::array<std::string, static_cast<size_t>(HumanBodyBones::LastBone)> names_{};
};

}  // namespace engine
