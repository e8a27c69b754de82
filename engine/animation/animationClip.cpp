/*
 * Samples a clip's root curves and turns spans of playback time into root motion and crossed
 * events. sampleTime folds a time into the clip, whereas rootMotion and collectEvents take two
 * unwrapped times and do their own cycle arithmetic, so wrapping the times first would lose the
 * crossed cycles. rootMotion cuts a looping span at cycle boundaries and chains the pieces through
 * segmentMotion. collectEvents relies on the time order that addEvent keeps.
 */
#include "engine/animation/animationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The reference points into `bones`, so a later call that adds another path can invalidate it.
AnimationClip::BoneCurves& AnimationClip::curvesFor(const std::string& path) {
    for (BoneCurves& b : bones)
        if (b.path == path) return b;
    bones.push_back(BoneCurves{});
    bones.back().path = path;
    return bones.back();
}

void AnimationClip::addEvent(AnimationEvent event) {
    auto it = std::upper_bound(events_.begin(), events_.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events_.insert(it, std::move(event));
}

float AnimationClip::sampleTime(double time) const {
    // Written as a negation so that a NaN length is caught along with zero and negative ones.
    if (!(length > 0.0f)) return 0.0f;
    const double len = length;
    if (loop) {
        double t = std::fmod(time, len);
        // fmod keeps the sign of the time: with length 1, -0.25 stays -0.25 and becomes 0.75 here.
        if (t < 0) t += len;
        return static_cast<float>(t);
    }
    return static_cast<float>(std::clamp(time, 0.0, len));
}

Vector3 AnimationClip::sampleRootPosition(float time) const {
    return {rootPosition[0].evaluate(time), rootPosition[1].evaluate(time),
            rootPosition[2].evaluate(time)};
}

Quaternion AnimationClip::sampleRootRotation(float time) const {
    return Quaternion::euler(rootRotation[0].evaluate(time), rootRotation[1].evaluate(time),
                             rootRotation[2].evaluate(time));
}

void AnimationClip::segmentMotion(double from, double to, Vector3& deltaPosition,
                                  Quaternion& deltaRotation) const {
    // Both times lie in one cycle; the motion is expressed in the root's frame at `from`.
    const float a = static_cast<float>(from), b = static_cast<float>(to);
    const Quaternion ra = sampleRootRotation(a);
    const Quaternion inv = Quaternion::inverse(ra);
    const Vector3 local = inv * (sampleRootPosition(b) - sampleRootPosition(a));
    // The step is turned by the rotation gathered before this piece, so the position has to be
    // updated before deltaRotation.
    deltaPosition = deltaPosition + deltaRotation * local;
    deltaRotation = (deltaRotation * (inv * sampleRootRotation(b))).normalized();
}

void AnimationClip::rootMotion(double from, double to, Vector3& deltaPosition,
                               Quaternion& deltaRotation) const {
    deltaPosition = Vector3::zero();
    deltaRotation = Quaternion::identity();
    if (!hasRootMotion || !(length > 0.0f) || from == to) return;
    const double len = length;
    if (!loop) {
        segmentMotion(std::clamp(from, 0.0, len), std::clamp(to, 0.0, len), deltaPosition,
                      deltaRotation);
        return;
    }
    // Split at cycle boundaries so each piece is sampled inside one cycle.
    const double dir = to > from ? 1.0 : -1.0;
    double t = from;
    // The counter ends the loop even when t is so large that rounding keeps it from advancing.
    for (int guard = 0; guard < 1000 && (to - t) * dir > 0; ++guard) {
        const double cycle = std::floor(t / len);
        double boundary = dir > 0 ? (cycle + 1) * len : cycle * len;
        // Going backward from exactly 2 with length 1, floor gives boundary 2, which would be an
        // empty piece; stepping back makes it 1.
        if (dir < 0 && boundary >= t) boundary -= len;
        const double end = dir > 0 ? std::min(boundary, to) : std::max(boundary, to);
        // Local times inside the cycle that contains the piece.
        const double base = std::floor((t + end) * 0.5 / len) * len;
        // The base comes from the piece's midpoint, since its ends may lie on boundaries: 1 to 2
        // with length 1 has midpoint 1.5 and base 1, so it is sampled from 0 to 1 and not wrapped
        // to 0.
        segmentMotion(t - base, end - base, deltaPosition, deltaRotation);
        t = end;
    }
}

void AnimationClip::collectEvents(double from, double to, std::vector<const AnimationEvent*>& out,
                                  bool looping) const {
    if (events_.empty() || from == to) return;
    const double len = length > 0.0f ? length : 0.0;
    auto consider = [&](double lo, double hi, bool forward) {
        // Cycles that can hold a crossing; a clip that does not loop has only the first.
        // Clips too short to play (see minimumLength) fire their events once, as if not looping.
        long first = 0, last = 0;
        if (looping && len >= minimumLength) {
            first = static_cast<long>(std::floor(lo / len));
            last = static_cast<long>(std::floor(hi / len));
        }
        if (forward) {
            // Cycles outside, events inside gives playback order. With length 1 and an event at
            // 0.25, going from 0.75 to 1.5 visits cycles 0 and 1 and reports only the crossing at
            // 1.25.
            for (long k = first; k <= last; ++k)
                for (const AnimationEvent& e : events_) {
                    const double at = e.time + k * len;
                    if (at >= lo && at < hi) out.push_back(&e);
                }
        } else {
            for (long k = last; k >= first; --k)
                for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
                    const double at = it->time + k * len;
                    if (at > lo && at <= hi) out.push_back(&*it);
                }
        }
    };
    if (to > from) {
        consider(from, to, true);
    } else {
        consider(to, from, false);
    }
}

}  // namespace engine
