/*
 * Reads typed fields and animation curves out of JSON, putting a fallback in place of what it
 * cannot use. When parse fails it returns a null value, on which the field readers find no key, so
 * a broken asset goes through the same path as one with its fields missing. The curve readers
 * collect usable keys as RawKey, sort them by time and pass them to makeCurve, which works out
 * tangents the keys did not give.
 */
#include "engine/animation/animationJson.h"

#include <cmath>
#include <limits>

#include "engine/core/debug.h"
#include "engine/io/jsonDepth.h"
#include "engine/io/jsonError.h"

namespace engine {

using nlohmann::json;

void AnimationJson::warn(const std::string& problem) const {
    Debug::logWarning("Animation asset '" + source_ + "': " + problem);
}

json AnimationJson::parse(const std::string& text) const {
    // Motions and blend trees are read recursively; nesting this deep is no authored asset.
    if (std::string deep = JsonDepth::check(text, maxDepth); !deep.empty()) {
        warn(deep + "; using an empty asset");
        return json();
    }
    try {
        json j = json::parse(text);
        // Well-formed JSON such as a bare list or number is turned away here too, because the
        // readers look fields up by key.
        if (!j.is_object()) {
            warn("the top level is not an object; using an empty asset");
            return json();
        }
        return j;
    } catch (const std::exception& e) {
        warn("cannot read JSON (" + JsonError::describe(e) + "); using an empty asset");
        return json();
    }
}

// A missing field is reported only when `required`, but one of the wrong type is reported either
// way.
float AnimationJson::number(const json& j, const char* key, float fallback, bool required) const {
    auto it = j.find(key);
    if (it == j.end()) {
        if (required)
            warn(std::string("missing field '") + key + "'; using " + std::to_string(fallback));
        return fallback;
    }
    if (!it->is_number() || !std::isfinite(it->get<double>())) {
        warn(std::string("field '") + key + "' is not a number; using " + std::to_string(fallback));
        return fallback;
    }
    return it->get<float>();
}

int AnimationJson::integer(const json& j, const char* key, int fallback) const {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    // Tests how the number is stored, not its value: 2 is accepted, while 2.0 is a floating-point
    // number and yields the fallback.
    if (!it->is_number_integer()) {
        warn(std::string("field '") + key + "' is not an integer; using " +
             std::to_string(fallback));
        return fallback;
    }
    return it->get<int>();
}

bool AnimationJson::boolean(const json& j, const char* key, bool fallback) const {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_boolean()) {
        warn(std::string("field '") + key + "' is not true or false; using " +
             (fallback ? "true" : "false"));
        return fallback;
    }
    return it->get<bool>();
}

std::string AnimationJson::text(const json& j, const char* key, const std::string& fallback,
                                bool required) const {
    auto it = j.find(key);
    // One branch serves both a missing field and one of the wrong type; an optional field that is
    // absent returns the fallback silently.
    if (it == j.end() || !it->is_string()) {
        if (required || it != j.end())
            warn(std::string(it == j.end() ? "missing field '" : "field '") + key +
                 (it == j.end() ? "'" : "' is not text") + "; using '" + fallback + "'");
        return fallback;
    }
    return it->get<std::string>();
}

// Gives no warning and leaves `out` untouched on failure, so that each caller can word its own
// message.
bool AnimationJson::readVector(const json& j, Vector3& out) const {
    if (!j.is_array() || j.size() != 3) return false;
    for (const auto& v : j)
        if (!v.is_number()) return false;
    out = Vector3(j[0].get<float>(), j[1].get<float>(), j[2].get<float>());
    return true;
}

Vector3 AnimationJson::vector(const json& j, const char* key, Vector3 fallback) const {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    Vector3 v;
    if (!readVector(*it, v)) {
        warn(std::string("field '") + key + "' is not [x, y, z]; using the default");
        return fallback;
    }
    return v;
}

namespace {

// A key as read, before its tangents are settled. Scalar curves fill only value[0]; vector curves
// fill all three and never set hasTangents.
struct RawKey {
    float time;
    float value[3];
    bool hasTangents = false;
    float in = 0, out = 0;
};

// Fills tangents of keys that gave none, by the interpolation mode.
AnimationCurve makeCurve(const std::vector<RawKey>& keys, int axis, const std::string& mode) {
    AnimationCurve c;
    const size_t n = keys.size();
    for (size_t i = 0; i < n; ++i) {
        const RawKey& k = keys[i];
        Keyframe f(k.time, k.value[axis]);
        if (k.hasTangents) {
            f.inTangent = k.in;
            f.outTangent = k.out;
        } else if (mode == "constant") {
            // Infinite tangents mark the key as a step, so the value holds until the next key.
            f.inTangent = f.outTangent = std::numeric_limits<float>::infinity();
        } else {
            auto slope = [&](size_t a, size_t b) {
                const float dt = keys[b].time - keys[a].time;
                // Two keys at the same time give a flat slope instead of a division by zero.
                return dt > 0 ? (keys[b].value[axis] - keys[a].value[axis]) / dt : 0.0f;
            };
            // The first key has no segment before it and borrows the one after; a lone key gets
            // slope 0.
            const float before = i > 0 ? slope(i - 1, i) : (n > 1 ? slope(0, 1) : 0.0f);
            const float after = i + 1 < n ? slope(i, i + 1) : before;
            if (mode == "smooth") {
                // Keys (0, 0), (1, 2), (3, 2) have slopes 2 and 0, so the middle key gets tangent
                // 1 on both sides. End keys take the slope of their only segment.
                f.inTangent = f.outTangent =
                    (i > 0 && i + 1 < n) ? 0.5f * (before + after) : (i > 0 ? before : after);
            } else {
                // Also reached by any unknown mode name. In the same example the middle key gets 2
                // coming in and 0 going out, a corner between two straight lines.
                f.inTangent = before;
                f.outTangent = after;
            }
        }
        c.addKey(f);
    }
    return c;
}

}  // namespace

AnimationCurve AnimationJson::scalarCurve(const json& keys,
                                          const std::string& interpolation) const {
    std::vector<RawKey> raw;
    if (!keys.is_array()) {
        warn("curve keys are not a list; using an empty curve");
        return {};
    }
    for (const auto& k : keys) {
        RawKey r{};
        if (k.is_array() && (k.size() == 2 || k.size() == 4) && k[0].is_number() &&
            k[1].is_number()) {
            r.time = k[0].get<float>();
            r.value[0] = k[1].get<float>();
            // A four-element key whose tangents are not both numbers is still kept, with tangents
            // worked out from the neighbours.
            if (k.size() == 4 && k[2].is_number() && k[3].is_number()) {
                r.hasTangents = true;
                r.in = k[2].get<float>();
                r.out = k[3].get<float>();
            }
        } else if (k.is_object() && k.contains("time") && k.contains("value") &&
                   k["time"].is_number() && k["value"].is_number()) {
            r.time = k["time"].get<float>();
            r.value[0] = k["value"].get<float>();
            // Both tangents must be present to count; if only one is given it is ignored and both
            // are derived. A present tangent that is not a number becomes 0 with a warning.
            if (k.contains("inTangent") && k.contains("outTangent")) {
                r.hasTangents = true;
                r.in = number(k, "inTangent", 0);
                r.out = number(k, "outTangent", 0);
            }
        } else {
            warn("a curve key is not [time, value]; skipped");
            continue;
        }
        raw.push_back(r);
    }
    // makeCurve takes slopes between neighbours, so the keys must be in time order first. The sort
    // is not stable: keys sharing a time may end up in either order.
    std::sort(raw.begin(), raw.end(),
              [](const RawKey& a, const RawKey& b) { return a.time < b.time; });
    return makeCurve(raw, 0, interpolation);
}

// Returns true only when at least one key was usable; otherwise `out` keeps what it held.
bool AnimationJson::vectorCurves(const json& keys, const std::string& interpolation,
                                 AnimationCurve (&out)[3]) const {
    if (!keys.is_array()) {
        warn("curve keys are not a list; the curve is ignored");
        return false;
    }
    std::vector<RawKey> raw;
    for (const auto& k : keys) {
        RawKey r{};
        Vector3 v;
        const json* time = nullptr;
        const json* value = nullptr;
        if (k.is_array() && k.size() == 2) {
            time = &k[0];
            value = &k[1];
        } else if (k.is_object() && k.contains("time") && k.contains("value")) {
            time = &k["time"];
            value = &k["value"];
        }
        // `time` and `value` are set together, so testing `time` first also guards the dereference
        // of `value`.
        if (!time || !time->is_number() || !readVector(*value, v)) {
            warn("a curve key is not [time, [x, y, z]]; skipped");
            continue;
        }
        r.time = time->get<float>();
        r.value[0] = v.x;
        r.value[1] = v.y;
        r.value[2] = v.z;
        raw.push_back(r);
    }
    if (raw.empty()) return false;
    std::sort(raw.begin(), raw.end(),
              [](const RawKey& a, const RawKey& b) { return a.time < b.time; });
    // All three axes come from one sorted list, so their curves share the same key times.
    for (int axis = 0; axis < 3; ++axis) out[axis] = makeCurve(raw, axis, interpolation);
    return true;
}

}  // namespace engine
