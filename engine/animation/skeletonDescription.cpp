/*
 * Turns JSON into a list of bones and that list into a hierarchy of scene objects. `loadFile`
 * reads the text and passes it to `fromJson`, which warns about bad input, drops what breaks the
 * limits and returns what is left. `build` then resolves parents by name in list order, so
 * `fromJson` measures depth by the same lookup rule and the two agree on the resulting tree.
 */
#include "engine/animation/skeletonDescription.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/animation/animationJson.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/io/files.h"

namespace engine {

int SkeletonDescription::build(Transform& root) const {
    std::unordered_map<std::string, Transform*> made;
    int count = 0;
    for (const Bone& b : bones) {
        Transform* parent = &root;
        if (!b.parent.empty()) {
            auto it = made.find(b.parent);
            if (it == made.end()) {
                Debug::logWarning("Skeleton '" + name + "': bone '" + b.name +
                                  "' names unknown parent '" + b.parent +
                                  "'; placed under the root");
            } else {
                parent = it->second;
            }
        }
        Transform& t = SceneObject::create(b.name, parent).transform();
        t.setLocalPositionAndRotation(b.localPosition, Quaternion::euler(b.localEulerAngles));
        // A repeated name replaces the earlier entry: both objects exist, but bones listed later
        // attach to the newer one.
        made[b.name] = &t;
        ++count;
    }
    return count;
}

SkeletonDescription SkeletonDescription::fromJson(const std::string& text,
                                                  const std::string& source) {
    AnimationJson in(source);
    SkeletonDescription d;
    const nlohmann::json j = in.parse(text);
    if (j.is_null()) return d;
    d.name = in.text(j, "name", source);
    auto bones = j.find("bones");
    if (bones == j.end() || !bones->is_array()) {
        in.warn("missing field 'bones'; the skeleton is empty");
        return d;
    }
    // Each kept bone's depth by name, as `build` will find its parent: among the bones before
    // it, the last of that name. A bone too deep goes with every bone below it.
    std::unordered_map<std::string, int> depths;
    std::unordered_set<std::string> dropped;
    std::size_t tooDeep = 0;
    for (const auto& b : *bones) {
        // Counts kept bones, so nameless or too deep entries before this point do not use up the
        // limit.
        if (d.bones.size() == maxBones) {
            in.warn(std::to_string(bones->size()) + " bones, more than " +
                    std::to_string(maxBones) + " a skeleton may have; the first " +
                    std::to_string(maxBones) + " are kept");
            break;
        }
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) {
            in.warn("a bone has no name; skipped");
            continue;
        }
        Bone bone;
        bone.name = b["name"].get<std::string>();
        bone.parent = in.text(b, "parent", "");
        // An empty parent and an unknown one both give depth 1, because `build` puts both directly
        // under the root.
        const auto parent = bone.parent.empty() ? depths.end() : depths.find(bone.parent);
        const int depth = parent == depths.end() ? 1 : parent->second + 1;
        // A child of a bone at depth 256 would be at 257 and is dropped. Its own children find no
        // kept parent, and without the `dropped` lookup they would count as unknown-parent bones
        // and reappear under the root. A kept bone of the same name still takes precedence over a
        // dropped one.
        if (depth > maxDepth ||
            (!bone.parent.empty() && parent == depths.end() && dropped.count(bone.parent) != 0)) {
            dropped.insert(bone.name);
            ++tooDeep;
            continue;
        }
        depths[bone.name] = depth;
        bone.localPosition = in.vector(b, "position", Vector3::zero());
        bone.localEulerAngles = in.vector(b, "rotation", Vector3::zero());
        d.bones.push_back(std::move(bone));
    }
    if (tooDeep > 0)
        in.warn(std::to_string(tooDeep) + " bones lie deeper than " + std::to_string(maxDepth) +
                " levels, more than a skeleton may have; they are skipped");
    return d;
}

SkeletonDescription SkeletonDescription::loadFile(const std::string& path) {
    std::string error;
    auto text = Files::readAll(path, &error);
    if (!text) {
        Debug::logWarning("Skeleton '" + path + "': " + error + "; the skeleton is empty");
        return {};
    }
    return fromJson(*text, path);
}

}  // namespace engine
