// Loads clips, avatars and animator controllers from JSON text or files (format in
// engine/animation/README.md) as engine-owned assets; one loaded while a loaded scene is active
// is freed after that scene is unloaded once no Ref holds it. Bad input never fails a load: each
// problem is one warning naming the asset, and the asset keeps a safe value (a clip without curves,
// an unmapped bone, a controller without the broken state or transition).
#pragma once

#include <functional>
#include <string>

namespace engine {

class AnimationClip;
class AnimatorController;
class Avatar;

class AnimationAssetLoader {
  public:
    // Finds a clip by name for a controller's states; null when unknown.
    using ClipLookup = std::function<AnimationClip*(const std::string& name)>;

    static AnimationClip& clipFromJson(const std::string& text, const std::string& source);
    static Avatar& avatarFromJson(const std::string& text, const std::string& source);
    static AnimatorController& controllerFromJson(const std::string& text,
                                                  const std::string& source,
                                                  const ClipLookup& clips);

    static AnimationClip& loadClip(const std::string& path);
    static Avatar& loadAvatar(const std::string& path);
    static AnimatorController& loadController(const std::string& path, const ClipLookup& clips);
};

}  // namespace engine
