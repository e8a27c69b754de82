/*
 * Builds animation clips, avatars and animator controllers from JSON. The load functions read a
 * file and hand its text to the matching FromJson function, which creates the engine's asset first
 * and then fills it field by field. Bad or missing data is mostly warned about and then skipped or
 * replaced by a default, so a caller gets an asset even from a broken file. Controllers refer to
 * clips by name; the lookup given by the caller is passed down to readMotion(), which resolves
 * them while the states are read.
 */
#include "engine/animation/animationAssetLoader.h"

#include <memory>

#include "engine/animation/animationClip.h"
#include "engine/animation/animationJson.h"
#include "engine/animation/animatorController.h"
#include "engine/animation/avatar.h"
#include "engine/animation/blendTree.h"
#include "engine/core/engine.h"
#include "engine/io/files.h"

namespace engine {

using nlohmann::json;

namespace {

// Loaded assets belong to the engine; one loaded while a level plays is freed after the level is
// unloaded once nothing holds it (a library kept across levels keeps its own).
template <typename T>
T& newAsset(std::string name) {
    // An engine must be current whenever an asset is loaded.
    return Engine::current()->createSceneAsset<T>(std::move(name));
}

std::string readOrWarn(const std::string& path) {
    std::string error;
    auto text = Files::readAll(path, &error);
    if (!text) {
        AnimationJson(path).warn(error + "; using an empty asset");
        // An empty object rather than empty text, so the readers take their usual path and apply
        // their defaults: a clip of length 1, an avatar without bones, or a controller with one
        // empty layer.
        return "{}";
    }
    return *text;
}

// Cuts at the first dot, not the last: "clips/run.fast.json" gives "run". Without a slash, npos +
// 1 wraps to 0 and the whole string is used.
std::string baseName(const std::string& source) {
    std::string name = source.substr(source.find_last_of('/') + 1);
    if (auto dot = name.find('.'); dot != std::string::npos) name.erase(dot);
    return name;
}

// Declared ahead because readTree() and readMotion() call each other, which lets blend trees nest.
Motion readMotion(const AnimationJson& in, const json& j,
                  const AnimationAssetLoader::ClipLookup& clips, const std::string& where);

std::shared_ptr<BlendTree> readTree(const AnimationJson& in, const json& j,
                                    const AnimationAssetLoader::ClipLookup& clips,
                                    const std::string& where) {
    auto tree = std::make_shared<BlendTree>();
    const std::string type = in.text(j, "type", "1d");
    if (type == "2d") {
        tree->type = BlendTreeType::FreeformCartesian2D;
    } else if (type != "1d") {
        // The type is left at the BlendTree default here, just as for "1d".
        in.warn(where + ": unknown blend tree type '" + type + "'; using 1d");
    }
    tree->blendParameter = in.text(j, "parameter", "", true);
    tree->blendParameterY = in.text(j, "parameterY", "");
    auto children = j.find("children");
    if (children == j.end() || !children->is_array()) {
        in.warn(where + ": blend tree without 'children'; it plays nothing");
        // The motion still holds a tree, only one with no children.
        return tree;
    }
    for (const auto& c : *children) {
        // Unlike a state's motion, a child cannot be a plain string, since its threshold and
        // position stand beside the clip in the same object.
        if (!c.is_object()) continue;
        BlendTree::Child child;
        // The child object itself is read as a motion, so it may hold "clip", "blendTree" or a
        // wrapped "motion".
        child.motion = readMotion(in, c, clips, where);
        child.threshold = in.number(c, "threshold", 0.0f);
        // A 2D tree's child stands at [x, y]; [x, y, z] is read too, its z ignored.
        if (auto pos = c.find("position"); pos != c.end() && pos->is_array() && pos->size() == 2 &&
                                           (*pos)[0].is_number() && (*pos)[1].is_number()) {
            child.position = Vector2((*pos)[0].get<float>(), (*pos)[1].get<float>());
        } else {
            const Vector3 p = in.vector(c, "position", Vector3::zero());
            child.position = Vector2(p.x, p.y);
        }
        child.timeScale = in.number(c, "timeScale", 1.0f);
        // A child whose clip is unknown is dropped with its threshold: from children at 0, 0.5 and
        // 1, losing the middle one leaves 0 and 1 as neighbours.
        if (!child.motion.empty()) tree->children.push_back(std::move(child));
    }
    return tree;
}

// A motion is "clipName", {"clip": "name"} or {"blendTree": {...}}.
Motion readMotion(const AnimationJson& in, const json& j,
                  const AnimationAssetLoader::ClipLookup& clips, const std::string& where) {
    Motion m;
    std::string clipName;
    if (j.is_string()) {
        clipName = j.get<std::string>();
    } else if (j.is_object() && j.contains("blendTree") && j["blendTree"].is_object()) {
        // Tested before "clip", so an object holding both plays the tree.
        m.tree = readTree(in, j["blendTree"], clips, where);
        return m;
    } else if (j.is_object() && j.contains("clip") && j["clip"].is_string()) {
        clipName = j["clip"].get<std::string>();
    } else if (j.is_object() && j.contains("motion")) {
        // Unwraps {"motion": ...} and reads the inner value by the same rules, to any depth.
        return readMotion(in, j["motion"], clips, where);
    } else {
        // Other forms, null included, give an empty motion without a warning.
        return m;
    }
    // The lookup may be an empty function; each clip name then counts as unknown.
    AnimationClip* clip = clips ? clips(clipName) : nullptr;
    if (!clip) in.warn(where + ": unknown clip '" + clipName + "'; the motion is empty");
    m.clip = clip;
    return m;
}

AnimatorStateTransition readTransition(const AnimationJson& in, const json& t,
                                       const std::string& from) {
    AnimatorStateTransition tr;
    tr.destinationState = in.text(t, "to", "", true);
    tr.hasExitTime = in.boolean(t, "hasExitTime", false);
    // The struct's own value is passed as the fallback, so a missing field keeps the default set
    // there. The duration below works the same way.
    tr.exitTime = in.number(t, "exitTime", tr.exitTime);
    tr.hasFixedDuration = in.boolean(t, "fixedDuration", true);
    tr.duration = in.number(t, "duration", tr.duration);
    tr.offset = in.number(t, "offset", 0.0f);
    tr.canTransitionToSelf = in.boolean(t, "canTransitionToSelf", false);
    if (auto conds = t.find("conditions"); conds != t.end() && conds->is_array()) {
        for (const auto& c : *conds) {
            // A condition without a "mode" is read as "If".
            const std::string mode = in.text(c, "mode", "If");
            AnimatorConditionMode m = AnimatorConditionMode::If;
            if (mode == "If")
                m = AnimatorConditionMode::If;
            else if (mode == "IfNot")
                m = AnimatorConditionMode::IfNot;
            else if (mode == "Greater")
                m = AnimatorConditionMode::Greater;
            else if (mode == "Less")
                m = AnimatorConditionMode::Less;
            else if (mode == "Equals")
                m = AnimatorConditionMode::Equals;
            else if (mode == "NotEqual")
                m = AnimatorConditionMode::NotEqual;
            else {
                in.warn("transition from '" + from + "': unknown condition mode '" + mode +
                        "'; condition ignored");
                // Only this condition is left out; the others of the transition are still read.
                continue;
            }
            tr.when(m, in.text(c, "parameter", "", true), in.number(c, "threshold", 0.0f));
        }
    }
    return tr;
}

}  // namespace

AnimationClip& AnimationAssetLoader::clipFromJson(const std::string& text,
                                                  const std::string& source) {
    AnimationJson in(source);
    const json j = in.parse(text);
    // Created before the null check, so there is a clip to return even when the text could not be
    // parsed.
    AnimationClip& clip = newAsset<AnimationClip>(baseName(source));
    if (j.is_null()) return clip;
    // The name taken from the path stays unless the file gives its own.
    clip.setName(in.text(j, "name", clip.name()));
    clip.frameRate = in.number(j, "frameRate", 30.0f);
    clip.loop = in.boolean(j, "loop", false);
    float lastKey = 0.0f;
    // Tracks the latest key time for the default length. It looks at the last key only, relying on
    // the curve holding its keys in time order.
    auto noteKeys = [&](const AnimationCurve& c) {
        if (c.length() > 0) lastKey = std::max(lastKey, c[c.length() - 1].time);
    };
    if (auto curves = j.find("curves"); curves != j.end() && curves->is_array()) {
        for (const auto& c : *curves) {
            const std::string path = in.text(c, "path", "", true);
            const std::string property = in.text(c, "property", "rotation");
            const std::string interp = in.text(c, "interpolation", "linear");
            auto keys = c.find("keys");
            // An empty path counts as a missing one.
            if (path.empty() || keys == c.end()) {
                in.warn("a curve without 'path' or 'keys' is ignored");
                continue;
            }
            AnimationCurve xyz[3];
            // Read before curvesFor() is called, so a curve with unreadable keys does not touch
            // the clip's bones.
            if (!in.vectorCurves(*keys, interp, xyz)) continue;
            auto& bone = clip.curvesFor(path);
            // Points at the bone's three axis curves for the chosen property, so one loop below
            // can fill position, rotation or scale.
            AnimationCurve(*target)[3] = nullptr;
            if (property == "position")
                target = &bone.position, bone.hasPosition = true;
            else if (property == "rotation")
                target = &bone.rotation, bone.hasRotation = true;
            else if (property == "scale")
                target = &bone.scale, bone.hasScale = true;
            else {
                in.warn("curve '" + path + "': unknown property '" + property + "'; ignored");
                continue;
            }
            // Assigns rather than appends: a second curve for the same path and property replaces
            // the first.
            for (int a = 0; a < 3; ++a) (*target)[a] = xyz[a], noteKeys(xyz[a]);
        }
    }
    if (auto floats = j.find("floats"); floats != j.end() && floats->is_array()) {
        for (const auto& f : *floats) {
            AnimationClip::FloatCurve fc;
            fc.name = in.text(f, "name", "", true);
            // A float curve without a name or keys is skipped without a warning from here.
            if (fc.name.empty() || !f.contains("keys")) continue;
            fc.curve = in.scalarCurve(f["keys"], in.text(f, "interpolation", "linear"));
            noteKeys(fc.curve);
            clip.floats.push_back(std::move(fc));
        }
    }
    // Position and rotation are both optional; |= makes one readable part enough and keeps a
    // failed rotation from undoing a good position.
    if (auto root = j.find("rootMotion"); root != j.end() && root->is_object()) {
        const std::string interp = in.text(*root, "interpolation", "linear");
        if (root->contains("position"))
            clip.hasRootMotion |= in.vectorCurves((*root)["position"], interp, clip.rootPosition);
        if (root->contains("rotation"))
            clip.hasRootMotion |= in.vectorCurves((*root)["rotation"], interp, clip.rootRotation);
        for (const auto& c : clip.rootPosition) noteKeys(c);
    }
    // A given "length" wins. Otherwise the latest key decides: curves ending at 0.8 and 1.2 give
    // 1.2, and a clip without keys gets 1.
    clip.length = in.number(j, "length", lastKey > 0.0f ? lastKey : 1.0f, true);
    // Written as a negation so that NaN, which fails every comparison, is caught as well as zero
    // and negative values.
    if (!(clip.length > 0.0f)) {
        in.warn("length must be above 0; using 1");
        clip.length = 1.0f;
    } else if (clip.length < AnimationClip::minimumLength) {
        in.warn("length " + std::to_string(clip.length) + " is too short to play; using 1");
        clip.length = 1.0f;
    }
    if (auto events = j.find("events"); events != j.end() && events->is_array()) {
        for (const auto& e : *events) {
            AnimationEvent ev;
            ev.time = in.number(e, "time", 0.0f, true);
            ev.functionName = in.text(e, "function", "", true);
            // An event without a function has no message to send, so it is left out.
            if (ev.functionName.empty()) continue;
            // The first of "string", "float" and "int" that is present decides the argument; with
            // none of them it stays at its default.
            if (e.contains("string"))
                ev.argument = MessageArgument(in.text(e, "string", ""));
            else if (e.contains("float"))
                ev.argument = MessageArgument(in.number(e, "float", 0.0f));
            else if (e.contains("int"))
                ev.argument = MessageArgument(in.integer(e, "int", 0));
            clip.addEvent(std::move(ev));
        }
    }
    return clip;
}

Avatar& AnimationAssetLoader::avatarFromJson(const std::string& text, const std::string& source) {
    AnimationJson in(source);
    const json j = in.parse(text);
    // As with clips, the asset exists before the parse result is checked, so an unparsable text
    // gives an avatar with no bones mapped.
    Avatar& avatar = newAsset<Avatar>(baseName(source));
    if (j.is_null()) return avatar;
    avatar.setName(in.text(j, "name", avatar.name()));
    auto bones = j.find("bones");
    if (bones == j.end() || !bones->is_object()) {
        in.warn("missing field 'bones'; the avatar maps no bone");
        return avatar;
    }
    // Each key names a humanoid bone and its value the transform that plays that part in the rig.
    for (const auto& [human, transformName] : bones->items()) {
        const auto bone = HumanBodyBoneNames::fromName(human);
        if (!bone || !transformName.is_string()) {
            in.warn("unknown humanoid bone '" + human + "'; ignored");
            // One bad entry costs only that bone. A value that is not a string ends up here too,
            // even if the bone name is known.
            continue;
        }
        avatar.setBoneName(*bone, transformName.get<std::string>());
    }
    // Checked once all entries are in. It only warns: the avatar is returned with the bones it
    // has.
    if (!avatar.isHuman()) in.warn("the avatar lacks required humanoid bones; it is not humanoid");
    return avatar;
}

AnimatorController& AnimationAssetLoader::controllerFromJson(const std::string& text,
                                                             const std::string& source,
                                                             const ClipLookup& clips) {
    AnimationJson in(source);
    const json j = in.parse(text);
    AnimatorController& c = newAsset<AnimatorController>(baseName(source));
    // This path returns before the name and parameters are read, so the controller keeps the name
    // taken from the path and has no parameters.
    if (j.is_null() || !j.contains("layers")) {
        if (!j.is_null()) in.warn("missing field 'layers'; using one empty layer");
        c.addLayer("Base Layer");
        return c;
    }
    c.setName(in.text(j, "name", c.name()));
    if (auto params = j.find("parameters"); params != j.end() && params->is_array()) {
        for (const auto& p : *params) {
            const std::string name = in.text(p, "name", "", true);
            // States and conditions refer to parameters by name, so a nameless one could not be
            // used.
            if (name.empty()) continue;
            const std::string type = in.text(p, "type", "float");
            if (type == "float")
                c.addFloat(name, in.number(p, "default", 0.0f));
            else if (type == "int")
                c.addInt(name, in.integer(p, "default", 0));
            else if (type == "bool")
                c.addBool(name, in.boolean(p, "default", false));
            else if (type == "trigger")
                c.addTrigger(name);
            else
                in.warn("parameter '" + name + "': unknown type '" + type + "'; ignored");
        }
    }
    // If "layers" is not an array, the loop runs over an empty one and the check after it adds a
    // layer. The conditional yields a temporary, which the range-for keeps alive for the whole
    // loop.
    for (const auto& l : j["layers"].is_array() ? j["layers"] : json::array()) {
        // The layer count is taken before the layer is added, so a nameless first layer is called
        // "Layer 0". The reference is used only within this pass, before the next addLayer().
        AnimatorControllerLayer& layer =
            c.addLayer(in.text(l, "name", "Layer " + std::to_string(c.layers.size())));
        layer.defaultWeight = in.number(l, "weight", 1.0f);
        const std::string blending = in.text(l, "blending", "override");
        if (blending == "additive")
            layer.blendingMode = AnimatorLayerBlendingMode::Additive;
        else if (blending != "override")
            in.warn("layer '" + layer.name + "': unknown blending '" + blending +
                    "'; using override");
        layer.ikPass = in.boolean(l, "ikPass", false);
        layer.defaultStateName = in.text(l, "defaultState", "");
        if (auto mask = l.find("mask"); mask != l.end() && mask->is_array())
            for (const auto& m : *mask)
                if (m.is_string()) layer.mask.paths.push_back(m.get<std::string>());
        if (auto states = l.find("states"); states != l.end() && states->is_array()) {
            for (const auto& s : *states) {
                AnimatorState st;
                st.name = in.text(s, "name", "", true);
                // Transitions name their target state, so one without a name could not be reached
                // and is skipped.
                if (st.name.empty()) continue;
                st.tag = in.text(s, "tag", "");
                st.speed = in.number(s, "speed", 1.0f);
                st.speedParameter = in.text(s, "speedParameter", "");
                // Naming a parameter is what switches it on; the file has no separate flag for it.
                st.speedParameterActive = !st.speedParameter.empty();
                if (s.contains("motion"))
                    st.motion = readMotion(in, s["motion"], clips, "state '" + st.name + "'");
                // Targets are kept as names and not checked here, so a transition may lead to a
                // state that comes later in the list.
                if (auto ts = s.find("transitions"); ts != s.end() && ts->is_array())
                    for (const auto& t : *ts)
                        st.transitions.push_back(readTransition(in, t, st.name));
                if (auto bs = s.find("behaviours"); bs != s.end() && bs->is_array())
                    for (const auto& b : *bs)
                        if (b.is_string()) st.behaviours.push_back(b.get<std::string>());
                layer.states.push_back(std::move(st));
            }
        }
        // Read by the same function as a state's own transitions; "Any State" only serves as the
        // origin shown in warnings.
        if (auto any = l.find("anyState"); any != l.end() && any->is_array())
            for (const auto& t : *any)
                layer.anyStateTransitions.push_back(readTransition(in, t, "Any State"));
    }
    // Reached when "layers" is present but is empty or not an array.
    if (c.layers.empty()) {
        in.warn("no layers; using one empty layer");
        c.addLayer("Base Layer");
    }
    // Both calls come last, when the layers, states and transitions are complete.
    c.markChanged();
    c.prepare();
    return c;
}

AnimationClip& AnimationAssetLoader::loadClip(const std::string& path) {
    // The path is passed on as the source too: it labels the warnings and supplies the default
    // asset name.
    return clipFromJson(readOrWarn(path), path);
}
Avatar& AnimationAssetLoader::loadAvatar(const std::string& path) {
    return avatarFromJson(readOrWarn(path), path);
}
AnimatorController& AnimationAssetLoader::loadController(const std::string& path,
                                                         const ClipLookup& clips) {
    // The lookup is used only during this call, while motions are read, so it need not outlive it.
    return controllerFromJson(readOrWarn(path), path, clips);
}

}  // namespace engine
