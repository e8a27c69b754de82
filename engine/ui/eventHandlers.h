// The UI event handler interfaces. A component (widget or game behaviour) implements the ones it
// answers; the event system finds them on scene objects. Only enabled components on active
// objects receive events.
#pragma once

namespace engine {

// Gives each UI event its own abstract interface with one pure virtual method, so a component
// takes on just the events it overrides. Pointer and drag events carry PointerEventData, moves
// carry AxisEventData, and selection, submit and cancel carry BaseEventData.
class BaseEventData;
class PointerEventData;
class AxisEventData;

// Inherited virtually by the interfaces below, so a class with several of them, such as Dropdown,
// has a single handler base and converts to it without ambiguity.
class IEventSystemHandler {
  public:
    virtual ~IEventSystemHandler() = default;
};

class IPointerEnterHandler : public virtual IEventSystemHandler {
  public:
    virtual void onPointerEnter(PointerEventData& eventData) = 0;
};
class IPointerExitHandler : public virtual IEventSystemHandler {
  public:
    virtual void onPointerExit(PointerEventData& eventData) = 0;
};
class IPointerDownHandler : public virtual IEventSystemHandler {
  public:
    virtual void onPointerDown(PointerEventData& eventData) = 0;
};
// Sent to the object that took the press, even if the pointer has since moved off it.
class IPointerUpHandler : public virtual IEventSystemHandler {
  public:
    virtual void onPointerUp(PointerEventData& eventData) = 0;
};
// Sent when press and release lead to the same click handler and no drag has taken over.
class IPointerClickHandler : public virtual IEventSystemHandler {
  public:
    virtual void onPointerClick(PointerEventData& eventData) = 0;
};
// The drag target is looked up by IDragHandler, so implementing this interface alone receives
// nothing.
class IBeginDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void onBeginDrag(PointerEventData& eventData) = 0;
};
class IDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void onDrag(PointerEventData& eventData) = 0;
};
class IEndDragHandler : public virtual IEventSystemHandler {
  public:
    virtual void onEndDrag(PointerEventData& eventData) = 0;
};
class IScrollHandler : public virtual IEventSystemHandler {
  public:
    virtual void onScroll(PointerEventData& eventData) = 0;
};
class ISelectHandler : public virtual IEventSystemHandler {
  public:
    virtual void onSelect(BaseEventData& eventData) = 0;
};
class IDeselectHandler : public virtual IEventSystemHandler {
  public:
    virtual void onDeselect(BaseEventData& eventData) = 0;
};
class ISubmitHandler : public virtual IEventSystemHandler {
  public:
    virtual void onSubmit(BaseEventData& eventData) = 0;
};
class ICancelHandler : public virtual IEventSystemHandler {
  public:
    virtual void onCancel(BaseEventData& eventData) = 0;
};
class IMoveHandler : public virtual IEventSystemHandler {
  public:
    virtual void onMove(AxisEventData& eventData) = 0;
};

}  // namespace engine
