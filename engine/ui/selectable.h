// The base of every interactive widget: the interactable flag, colour transitions of the target
// graphic by state, and navigation between selectables with keys or a gamepad.
//
// State: Disabled when not interactable (its own flag, or a canvas group above it); Pressed while
// a pointer that went down on it is held; Selected while the event system has it selected;
// Highlighted while a pointer is over it; Normal otherwise. The tint is applied at once (no
// renderer here to fade it).
//
// Automatic navigation picks, among the other interactable selectables, the one whose centre lies
// most in the move direction from this one's edge (the largest dot / squared distance).
#pragma once

#include <functional>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/ui/eventHandlers.h"

namespace engine {

class Graphic;
class RectTransform;
class Selectable;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

struct Navigation {
    enum class Mode { None, Horizontal, Vertical, Automatic, Explicit };
    Mode mode = Mode::Automatic;
    bool wrapAround = false;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;
};

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
  public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;
    Navigation navigation;

    bool interactable() const { return interactable_; }
    void setInteractable(bool value);
    // Its own flag and every canvas group above it allow interaction.
    bool isInteractable() const;
    SelectionState currentSelectionState() const;

    Selectable* findSelectable(Vector3 worldDirection) const;
    Selectable* findSelectableOnLeft() const;
    Selectable* findSelectableOnRight() const;
    Selectable* findSelectableOnUp() const;
    Selectable* findSelectableOnDown() const;
    // Makes this the event system's selected object.
    void select();

    RectTransform* rectTransform() const;

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void onPointerEnter(PointerEventData& eventData) override;
    void onPointerExit(PointerEventData& eventData) override;
    void onPointerDown(PointerEventData& eventData) override;
    void onPointerUp(PointerEventData& eventData) override;
    void onSelect(BaseEventData& eventData) override;
    void onDeselect(BaseEventData& eventData) override;
    void onMove(AxisEventData& eventData) override;

  protected:
    // For sliders and scroll bars: a move along `axis` (0 horizontal, 1 vertical) calls
    // `step(increase)` and is used up; a move across it navigates as any selectable does.
    void moveAlongAxis(AxisEventData& e, int axis, const std::function<void(bool)>& step);

    // Moves the selection to `target` when it exists and is active.
    void navigate(AxisEventData& eventData, Selectable* target);
    void applyTransition();
    bool isPointerDown() const { return pointerDown_; }

  private:
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool hasSelection_ = false;
};

}  // namespace engine
