/*
 * Rebuilds the touch list once per frame: lifted touches go, the rest are reset, events are
 * applied in order, and movement and times are derived last. touches_, lastChange_ and the local
 * startPositions share indices, so entries must be added and removed in step. The last tap is kept
 * apart, because it must outlast its touch.
 */
#include "engine/input/touchTracker.h"

namespace engine {

Touch* TouchTracker::find(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void TouchTracker::update(const std::vector<TouchEvent>& events, double now, float delta) {
    // Touches that lifted last frame are gone; the rest start as stationary.
    for (std::size_t i = touches_.size(); i-- > 0;) {
        // Going backwards means an erase shifts only entries already visited.
        if (touches_[i].phase == TouchPhase::Ended || touches_[i].phase == TouchPhase::Canceled) {
            touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
            lastChange_.erase(lastChange_.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    std::vector<Vector2> startPositions;
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
        startPositions.push_back(t.position);
    }
    // New touches are appended, so an index below this count marks a touch from an earlier frame.
    const std::size_t carried = touches_.size();

    for (const TouchEvent& e : events) {
        // Looked up afresh for each event, since push_back may move the touches and leave an old
        // pointer dangling.
        Touch* t = find(e.fingerId);
        switch (e.kind) {
            case TouchEvent::Kind::Down: {
                if (t) {
                    // A second down for a finger already on the screen is a move.
                    t->position = e.position;
                    // Began outlasts moves within the first frame.
                    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                    break;
                }
                Touch n;
                n.fingerId = e.fingerId;
                n.position = n.rawPosition = e.position;
                n.phase = TouchPhase::Began;
                const bool near = (e.position - lastTap_.position).magnitude() <= multiTapPixels;
                // The gap runs from the last lift to this touch-down: lifted at 2.0 with count 1,
                // down nearby at 2.3 gives 2, but down at 2.6 gives 1.
                n.tapCount =
                    (now - lastTap_.endTime <= multiTapSeconds && near) ? lastTap_.count + 1 : 1;
                touches_.push_back(n);
                lastChange_.push_back(now);
                startPositions.push_back(e.position);
                break;
            }
            case TouchEvent::Kind::Move:
                if (!t) break;  // a move for an unknown finger carries no information
                t->position = e.position;
                if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                break;
            case TouchEvent::Kind::Up:
                if (!t) break;
                t->position = e.position;
                t->phase = TouchPhase::Ended;
                lastTap_ = {e.position, now, t->tapCount};
                break;
            case TouchEvent::Kind::Cancel:
                if (!t) break;
                // lastTap_ is left alone, so a canceled touch never counts as a tap.
                t->phase = TouchPhase::Canceled;
                break;
        }
    }

    for (std::size_t i = 0; i < touches_.size(); ++i) {
        Touch& t = touches_[i];
        if (i < carried) t.deltaPosition = t.position - startPositions[i];
        // Moving away and back within one frame leaves no net movement.
        if (t.phase == TouchPhase::Moved && t.deltaPosition.x == 0 && t.deltaPosition.y == 0)
            t.phase = TouchPhase::Stationary;
        if (t.phase == TouchPhase::Stationary) {
            t.deltaTime = static_cast<float>(now - lastChange_[i]);
        } else {
            // A new touch has lastChange_ equal to now, which would give 0, so the frame time is
            // used.
            t.deltaTime = i < carried ? static_cast<float>(now - lastChange_[i]) : delta;
            lastChange_[i] = now;
        }
    }
}

}  // namespace engine
