#include "engine/render/debugLines.h"

#include <algorithm>
#include <string>

#include "engine/core/currentClock.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneManager.h"
#include "engine/render/renderSystem.h"

namespace engine {

void DebugLineList::add(const DebugLine& line) {
    if (lines_.size() >= kMaxLines) {
        if (!warnedFull_) {
            warnedFull_ = true;
            Debug::logWarning("DebugLines: more than " + std::to_string(kMaxLines) +
                              " lines at once; the oldest give way to new ones");
        }
        lines_.erase(lines_.begin());
    }
    lines_.push_back(line);
}

void DebugLineList::expire(double now) {
    std::erase_if(lines_, [now](const DebugLine& l) {
        return l.drawn && now + Clock::deadlineTolerance >= l.expiresAt;
    });
}

void DebugLineList::markDrawn() {
    for (DebugLine& l : lines_) l.drawn = true;
}

namespace {

// The current engine's list; null without an engine (nothing is drawn then).
DebugLineList* currentList() {
    if (!Engine::current()) return nullptr;
    return &RenderSystem::instance().debugLines;
}

// Game time as the static time calls read it (the step's time inside a physics step).
double gameTime() {
    const Clock& c = currentClock();
    return c.inFixedStep ? c.fixedTime : c.time;
}

}  // namespace

bool DebugLines::enabled() {
    const RenderSystem* rs = RenderSystem::existing();
    return rs && rs->debugLines.enabled;
}

void DebugLines::setEnabled(bool on) {
    DebugLineList* list = currentList();
    if (!list) return;
    list->enabled = on;
    if (!on) list->clear();
}

void DebugLines::drawLine(const Vector3& start, const Vector3& end, const Color& color,
                          float duration) {
    RenderSystem* rs = RenderSystem::existing();
    if (!rs || !rs->debugLines.enabled) return;
    DebugLineList& list = rs->debugLines;
    if (!list.clearsOnLoad_) {
        // A level change forgets the old level's lines. The handler finds the list through the
        // engine at call time, so it never outlives what it clears.
        list.clearsOnLoad_ = true;
        SceneManager::subscribeSceneLoaded([](Scene&, LoadSceneMode mode) {
            if (mode != LoadSceneMode::Single) return;
            if (RenderSystem* r = RenderSystem::existing()) r->debugLines.clear();
        });
    }
    const double now = gameTime();
    list.add({start, end, color, duration, now + std::max(0.0f, duration), false});
}

void DebugLines::drawRay(const Vector3& start, const Vector3& direction, const Color& color,
                         float duration) {
    drawLine(start, start + direction, color, duration);
}

const std::vector<DebugLine>& DebugLines::lines() {
    static const std::vector<DebugLine> none;
    const RenderSystem* rs = RenderSystem::existing();
    return rs ? rs->debugLines.lines() : none;
}

void DebugLines::clear() {
    if (RenderSystem* rs = RenderSystem::existing()) rs->debugLines.clear();
}

}  // namespace engine
