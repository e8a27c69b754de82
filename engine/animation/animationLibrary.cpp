/*
 * Loads a folder of animation assets into maps keyed by name and assembles characters from them.
 * loadFolder goes through one file listing twice: the first pass fills clips, avatars and
 * skeletons, the second loads controllers, whose clip names are looked up in the library being
 * built. The lookups return null for an unknown name, and createCharacter relies on that for parts
 * that are missing.
 */
#include "engine/animation/animationLibrary.h"

#include "engine/animation/animationAssetLoader.h"
#include "engine/animation/animationClip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/animation/avatar.h"
#include "engine/core/sceneObject.h"
#include "engine/io/files.h"

namespace engine {

namespace {

bool endsWith(const std::string& s, const std::string& suffix) {
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}
// Call only after endsWith has matched, as the length is subtracted unchecked; "hero.avatar.json"
// gives "hero".
std::string stem(const std::string& file, const std::string& suffix) {
    return file.substr(0, file.size() - suffix.size());
}

}  // namespace

AnimationLibrary AnimationLibrary::loadFolder(const std::string& folder) {
    AnimationLibrary lib;
    const auto files = Files::list(folder, ".json");
    for (const std::string& f : files) {
        const std::string path = Files::join(folder, f);
        if (endsWith(f, ".clip.json")) {
            AnimationClip& c = AnimationAssetLoader::loadClip(path);
            // Clips are keyed by the name they carry, not by file name as the other kinds are; a
            // later clip with the same name replaces the earlier entry.
            lib.clips_[c.name()] = &c;
        } else if (endsWith(f, ".avatar.json")) {
            lib.avatars_[stem(f, ".avatar.json")] = &AnimationAssetLoader::loadAvatar(path);
        } else if (endsWith(f, ".skeleton.json")) {
            lib.skeletons_[stem(f, ".skeleton.json")] = SkeletonDescription::loadFile(path);
        }
    }
    // Captures the local library by reference, so it must not be kept beyond this call.
    auto lookup = [&lib](const std::string& name) { return lib.clip(name); };
    for (const std::string& f : files)
        if (endsWith(f, ".controller.json"))
            lib.controllers_[stem(f, ".controller.json")] =
                &AnimationAssetLoader::loadController(Files::join(folder, f), lookup);
    return lib;
}

AnimationClip* AnimationLibrary::clip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second.get();
}
AnimatorController* AnimationLibrary::controller(const std::string& name) const {
    auto it = controllers_.find(name);
    return it == controllers_.end() ? nullptr : it->second.get();
}
Avatar* AnimationLibrary::avatar(const std::string& name) const {
    auto it = avatars_.find(name);
    return it == avatars_.end() ? nullptr : it->second.get();
}
// Points at the map's own value, so it is valid only as long as this library is.
const SkeletonDescription* AnimationLibrary::skeleton(const std::string& name) const {
    auto it = skeletons_.find(name);
    return it == skeletons_.end() ? nullptr : &it->second;
}

SceneObject& AnimationLibrary::createCharacter(const std::string& objectName,
                                               const std::string& skeletonName,
                                               const std::string& avatarName,
                                               const std::string& controllerName) const {
    SceneObject& root = SceneObject::create(objectName);
    // An unknown skeleton name leaves the root without bones; the character is still created.
    if (const SkeletonDescription* s = skeleton(skeletonName)) s->build(root.transform());
    Animator& a = root.addComponent<Animator>();
    // Unknown avatar or controller names arrive here as null.
    a.setAvatar(avatar(avatarName));
    a.setController(controller(controllerName));
    return root;
}

}  // namespace engine
