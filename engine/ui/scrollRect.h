// A scroll view: moves a `content` rectangle inside a `viewport` (this object's rectangle when
// none is set) by dragging it with a pointer, with the mouse wheel, through linked scroll bars,
// or by setting the normalized position.
//
// Geometry: bounds are compared in the viewport's space; the content is expected to be a child
// of the viewport (or to share its scale), since its `anchoredPosition` is what moves. Content
// smaller than the view along an axis is treated as filling the view around its pivot, so it
// does not scroll along that axis. The normalized position along an axis is 0 with the content's
// left (bottom) edge at the view's left (bottom) edge and 1 with its right (top) edge at the
// view's right (top) edge.
//
// Dragging follows the pointer from where it pressed (the drag threshold's distance is not
// lost). Movement types: Unrestricted moves freely; Elastic lets the content go past the edges
// with a rubber-band resistance and springs it back over `elasticity` seconds; Clamped stops it
// at the edges. With `inertia` the content keeps its release velocity, which decays by
// `decelerationRate` per second (the fraction of speed left after one second).
//
// Time: the elastic return and inertia advance in lateUpdate with the unscaled frame time, so a
// paused game (time scale 0) still scrolls its menus. The velocity during a drag is measured
// there too. `onValueChanged` (the normalized position) fires in lateUpdate of a frame in which
// the content moved or the content or view changed size; the linked scroll bars are updated
// then, without their own notification. A scroll bar moved by the player (or whose value is
// set with notification) moves the content at once.
//
// The drag and scroll handlers are virtual, so a subclass can change or refuse them.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/ui/eventHandlers.h"

namespace engine {

class RectTransform;
class Scrollbar;

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds the content takes to spring back (roughly) after an elastic overshoot.
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    // Content units moved per unit of wheel delta.
    float scrollSensitivity = 1.0f;
    // A linked scroll bar is hidden while all of the content is in view along its axis, and
    // shown again when there is something to scroll to.
    bool hideScrollbarsWhenAllInView = false;
    Event<Vector2> onValueChanged;

    Scrollbar* horizontalScrollbar() const { return horizontalBar_.get(); }
    void setHorizontalScrollbar(Scrollbar* bar);
    Scrollbar* verticalScrollbar() const { return verticalBar_.get(); }
    void setVerticalScrollbar(Scrollbar* bar);

    Vector2 normalizedPosition() const;
    void setNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedOnAxis(0); }
    void setHorizontalNormalizedPosition(float value) { setNormalizedOnAxis(value, 0); }
    float verticalNormalizedPosition() const { return normalizedOnAxis(1); }
    void setVerticalNormalizedPosition(float value) { setNormalizedOnAxis(value, 1); }

    // Content units per second (unscaled).
    Vector2 velocity() const { return velocity_; }
    void setVelocity(Vector2 v);
    void stopMovement() { velocity_ = {}; }
    bool isDragging() const { return dragging_; }

    // The rectangle the content is seen through.
    RectTransform* viewRect() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void lateUpdate() override;

    void onBeginDrag(PointerEventData& eventData) override;
    void onDrag(PointerEventData& eventData) override;
    void onEndDrag(PointerEventData& eventData) override;
    void onScroll(PointerEventData& eventData) override;

  protected:
    // Moves the content to `position` (anchored) on the enabled axes.
    virtual void setContentAnchoredPosition(Vector2 position);

  private:
    // A run-time listener on a scroll bar; copies start unhooked (the copy hooks its own).
    struct Hook {
        ListenerToken token;
        Hook() = default;
        Hook(const Hook&) {}
        Hook& operator=(const Hook&) { return *this; }
    };
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds& o) const { return min == o.min && max == o.max; }
    };

    Bounds viewBounds() const;
    Bounds contentBounds() const;
    // The move that keeps content bounds moved by `delta` inside the view (Unrestricted: none).
    Vector2 calculateOffset(const Bounds& view, const Bounds& content, Vector2 delta) const;
    float normalizedOnAxis(int axis) const;
    void setNormalizedOnAxis(float value, int axis);
    bool pointerToLocal(const PointerEventData& e, Vector2& local) const;
    void updateScrollbars(const Bounds& view, const Bounds& content, Vector2 offset);
    void hook(int axis);
    void unhook(int axis);

    Ref<Scrollbar> horizontalBar_;
    Ref<Scrollbar> verticalBar_;
    Hook hooks_[2];

    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 pointerStartLocal_;
    Vector2 contentStartPosition_;
    // What lateUpdate compared against last time.
    bool hasPrevious_ = false;
    Vector2 prevPosition_;
    Bounds prevView_;
    Bounds prevContent_;
};

}  // namespace engine
