// Lines the game draws for its developer: world-space segments with a colour and a duration,
// drawn by the display backend over every screen camera's picture (no depth test, so they show
// through walls) while debug drawing is switched on.
//
// The switch is off by default and belongs to the current engine. While it is off a line is not
// stored at all, so drawing calls left in game code cost one flag test. A line lives `duration`
// seconds of game time from when it was added and is always drawn at least once: each render
// step first drops the lines already drawn whose time is up, then draws the rest, so a line of
// 0.05 s at 0.02 s frames shows in three frames and one of 0 s (or less) in one. Game time stands
// still at time scale 0, and so do the lines. After a frame, the list holds what it drew.
// A single scene load (a level change) clears the list; additive loads keep it.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {

struct DebugLine {
    Vector3 start;
    Vector3 end;
    Color color;
    float duration = 0;
    double expiresAt = 0;  // game time from which the line is dropped
    bool drawn = false;    // shown by a render step at least once
};

// The per-engine list behind `DebugLines` (held by the render system).
class DebugLineList {
  public:
    // More lines than this at once: the oldest give way (one warning per engine).
    static constexpr std::size_t kMaxLines = 16384;

    bool enabled = false;

    void add(const DebugLine& line);
    // Before a frame is drawn at game time `now`: drops the drawn lines whose time is up.
    void expire(double now);
    // After the frame is drawn: every line held has been shown.
    void markDrawn();
    void clear() { lines_.clear(); }
    const std::vector<DebugLine>& lines() const { return lines_; }

  private:
    friend class DebugLines;
    std::vector<DebugLine> lines_;
    bool warnedFull_ = false;
    bool clearsOnLoad_ = false;  // subscribed to scene loads
};

class DebugLines {
  public:
    static bool enabled();
    // Switching off also forgets the lines held.
    static void setEnabled(bool on);

    // A line from `start` to `end`, kept `duration` seconds of game time (0: one frame).
    static void drawLine(const Vector3& start, const Vector3& end,
                         const Color& color = Color::white(), float duration = 0);
    // A line from `start` to `start + direction` (the direction's length is the line's).
    static void drawRay(const Vector3& start, const Vector3& direction,
                        const Color& color = Color::white(), float duration = 0);

    // The lines held now, oldest first (empty without an engine).
    static const std::vector<DebugLine>& lines();
    static void clear();
};

}  // namespace engine
