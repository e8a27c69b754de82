// A folder of authored animation assets loaded at once: *.clip.json, *.avatar.json,
// *.skeleton.json and *.controller.json (controllers last, their states naming clips by name).
// Assets are owned by the engine current at load time.
#pragma once

#include <map>
#include <string>

#include "engine/animation/skeletonDescription.h"
#include "engine/core/ref.h"

namespace engine {

class AnimationClip;
class Animator;
class AnimatorController;
class Avatar;
class SceneObject;

class AnimationLibrary {
  public:
    static AnimationLibrary loadFolder(const std::string& folder);

    AnimationClip* clip(const std::string& name) const;
    AnimatorController* controller(const std::string& name) const;
    Avatar* avatar(const std::string& name) const;
    const SkeletonDescription* skeleton(const std::string& name) const;

    // A character root at the origin with the skeleton's bones below it and an Animator
    // playing `controller` with `avatar` (either may be missing: the animator then idles).
    SceneObject& createCharacter(const std::string& objectName, const std::string& skeletonName,
                                 const std::string& avatarName,
                                 const std::string& controllerName) const;

  private:
    std::map<std::string, Ref<AnimationClip>> clips_;
    std::map<std::string, Ref<AnimatorController>> controllers_;
    std::map<std::string, Ref<Avatar>> avatars_;
    std::map<std::string, SkeletonDescription> skeletons_;
};

}  // namespace engine
