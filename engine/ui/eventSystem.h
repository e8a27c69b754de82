// The UI event system: keeps the selected object and, once per frame, turns the mouse, every
// touch and the navigation axes into UI events. It is a behaviour that updates before gameplay
// behaviours (update order -1000), so a flag a widget sets in a pointer event is visible to
// every gameplay update of the same frame.
//
// Pointers: the mouse (id -1, left button) when no touch is present, else every touch (id =
// finger id). Per pointer and frame: the press (enter for touches, then down, bubbling to the
// first ancestor with a handler), movement (exit and enter along the hierarchy, begin drag once
// the pointer moved `pixelDragThreshold` pixels from the press, then drag), the release (up to
// the pressed object, click when released over the object that would take the click, end drag,
// then exit for touches) and the mouse wheel (scroll, bubbling). A pointer is hit-tested again
// only in a frame where it moved, pressed, released or scrolled; otherwise it is over what its
// last hit test found (a widget shown under a still mouse is entered when the mouse next moves
// or presses).
// Navigation, when an object is selected: the raw "Horizontal"/"Vertical" axes send move events
// (at once on a new press, again after `repeatDelay`, then `inputActionsPerSecond` times per
// second, in unscaled time); "Submit" and "Cancel" going down send submit and cancel.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/ui/pointerEventData.h"
#include "engine/ui/raycastResult.h"

namespace engine {

class EventSystem : public Behaviour {
  public:
    Ref<SceneObject> firstSelectedGameObject;
    bool sendNavigationEvents = true;
    int pixelDragThreshold = 10;
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";
    float inputActionsPerSecond = 10;
    float repeatDelay = 0.5f;
    // A navigation axis moves when its raw reading passes this magnitude.
    float moveDeadZone = 0.6f;

    EventSystem();
    EventSystem(const EventSystem& other);

    // The first enabled event system on an active object (creation order); null when none.
    static EventSystem* current();

    SceneObject* currentSelectedGameObject() const { return selected_.get(); }
    // Deselects the old object and selects the new one (null clears). Refused while a selection
    // change is running.
    void setSelectedGameObject(SceneObject* object);
    void setSelectedGameObject(SceneObject* object, BaseEventData& eventData);
    bool alreadySelecting() const { return selecting_; }

    // Whether the pointer is over a UI object (as of this frame's processing).
    bool isPointerOverGameObject(int pointerId = PointerEventData::mousePointerId) const;
    // Every widget under the pointer's position, front first.
    void raycastAll(const PointerEventData& pointer, std::vector<RaycastResult>& results) const;

    void start() override;
    void update() override;
    void onDisable() override;

  private:
    bool processTouches();
    void processMouse();
    void processPress(PointerEventData& p, SceneObject* over, bool isTouch);
    void processRelease(PointerEventData& p, SceneObject* over, bool isTouch);
    void processMove(PointerEventData& p, SceneObject* over);
    void processDrag(PointerEventData& p);
    void handleExitEnter(PointerEventData& p, SceneObject* newEnter);
    void releaseAll();
    SceneObject* raycastPointer(PointerEventData& p);
    // The object under the pointer: cast again only when `changed`.
    SceneObject* pointerTarget(PointerEventData& p, bool changed);
    void deselectIfSelectionChanged(SceneObject* over, BaseEventData& data);
    bool sendMove();
    void sendSubmitOrCancel();

    Ref<SceneObject> selected_;
    bool selecting_ = false;
    std::map<int, PointerEventData> pointers_;
    // Navigation repeat.
    Vector2 lastMove_;
    int consecutiveMoves_ = 0;
    float previousActionTime_ = 0;
};

}  // namespace engine
