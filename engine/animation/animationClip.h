// A clip: key-framed curves over [0, length] for bone transforms (paths relative to the animated
// object, "Hips/Spine/Chest"), named floats, the root's motion and events at times.
// Rotation curves hold Euler angles in degrees (applied z, x, y like Transform), which keeps
// hand-authored clips readable; root rotation curves do the same in the animated object's space.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/animationEvent.h"
#include "engine/core/object.h"
#include "engine/math/animationCurve.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector3.h"

namespace engine {

class AnimationClip : public Object {
  public:
    struct BoneCurves {
        std::string path;
        bool hasPosition = false;
        bool hasRotation = false;
        bool hasScale = false;
        AnimationCurve position[3];
        AnimationCurve rotation[3];  // Euler degrees
        AnimationCurve scale[3];
    };
    struct FloatCurve {
        std::string name;
        AnimationCurve curve;
    };

    // Shorter clips would wrap thousands of times a frame; loaders refuse them.
    static constexpr float minimumLength = 1e-3f;

    float length = 1.0f;
    float frameRate = 30.0f;
    bool loop = false;
    std::vector<BoneCurves> bones;
    std::vector<FloatCurve> floats;
    bool hasRootMotion = false;
    AnimationCurve rootPosition[3];
    AnimationCurve rootRotation[3];  // Euler degrees

    AnimationClip() = default;
    explicit AnimationClip(std::string name) : Object(std::move(name)) {}

    // Code building: the curve set of `path`, created on first use.
    BoneCurves& curvesFor(const std::string& path);
    // Keeps events sorted by time (stable for equal times).
    void addEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

    // Time inside [0, length] for an unwrapped playback time: wrapped for looping clips,
    // clamped otherwise.
    float sampleTime(double time) const;

    Vector3 sampleRootPosition(float time) const;
    Quaternion sampleRootRotation(float time) const;
    // Root motion between two unwrapped playback times, in the animated object's space; for a
    // looping clip every crossed cycle adds the whole cycle's motion.
    void rootMotion(double from, double to, Vector3& deltaPosition,
                    Quaternion& deltaRotation) const;

    // Events crossed going from `from` to `to` (unwrapped times), in playback order. Forward
    // playback takes events in [from, to), backward playback those in (to, from], so a
    // sequence of steps reports each crossing exactly once.
    // `looping` overrides the clip's own loop flag (a legacy player may loop any clip).
    void collectEvents(double from, double to, std::vector<const AnimationEvent*>& out) const {
        collectEvents(from, to, out, loop);
    }
    void collectEvents(double from, double to, std::vector<const AnimationEvent*>& out,
                       bool looping) const;

  private:
    void segmentMotion(double from, double to, Vector3& deltaPosition,
                       Quaternion& deltaRotation) const;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
