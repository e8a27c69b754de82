// Runs the layout controllers (layout groups, content size fitters) of a layout tree.
//
// A layout tree's root is the topmost rectangle reached from a controller through parents that
// carry an enabled layout group. A rebuild lays the tree out horizontally, then vertically
// (heights may depend on widths), parents before children.
//
// When: `forceRebuildLayoutImmediate` at once; otherwise every controller whose inputs changed
// (see LayoutController) or that was marked with `markLayoutForRebuild` is rebuilt at the next
// check. Checks run before the event system's ray casts (so hit tests see the current layout),
// once per frame in the controllers' late update (order -500, before ordinary late updates),
// in a scroll view's late update, and after all late updates, before rendering.
//
// The rebuilder is an engine system: `Engine::system<LayoutRebuilder>()` holds its state per
// engine; the static calls work on the current engine and do nothing without one.
#pragma once

#include <cstdint>

#include "engine/core/engineSystem.h"

namespace engine {

class RectTransform;

class LayoutRebuilder : public EngineSystem {
  public:
    // Lays out `rect` and everything below it now.
    static void forceRebuildLayoutImmediate(RectTransform& rect);
    // Rebuilds the layout tree holding `rect` at the next check.
    static void markLayoutForRebuild(RectTransform& rect);
    // Rebuilds every layout tree with a changed controller now.
    static void rebuildPending();
    // The same, at most once per frame (the late update check).
    static void rebuildPendingOnceThisFrame();

    void render() override;
    int order() const override { return -100; }

  private:
    std::int64_t lastLateCheck_ = -1;
    bool rebuilding_ = false;
};

}  // namespace engine
