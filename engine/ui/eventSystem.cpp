/*
 * Turns touch, mouse and navigation input into events on scene objects. Each frame update()
 * handles the touches, or the mouse when there are none, then sends a move, submit or cancel to
 * the selected object. Every pointer has an entry in pointers_ that lasts between frames and
 * remembers its last ray cast, what it hovers, what it pressed and what it drags. Press, drag and
 * release steps read and clear those fields, so their order matters. Selection is a single shared
 * reference, changed only through setSelectedGameObject().
 */
#include "engine/ui/eventSystem.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/axisEventData.h"
#include "engine/ui/eventHandlers.h"
#include "engine/ui/executeEvents.h"
#include "engine/ui/layoutRebuilder.h"
#include "engine/ui/uiRaycaster.h"

namespace engine {

SceneObject* BaseEventData::selectedObject() const {
    return eventSystem ? eventSystem->currentSelectedGameObject() : nullptr;
}

EventSystem::EventSystem() {
    setUpdateOrder(-1000);
}

// Copies the settings only. The selection, the tracked pointers and the repeat state of navigation
// are left out, as they describe input handled by the other system.
EventSystem::EventSystem(const EventSystem& other)
    : Behaviour(other),
      firstSelectedGameObject(other.firstSelectedGameObject),
      sendNavigationEvents(other.sendNavigationEvents),
      pixelDragThreshold(other.pixelDragThreshold),
      horizontalAxis(other.horizontalAxis),
      verticalAxis(other.verticalAxis),
      submitButton(other.submitButton),
      cancelButton(other.cancelButton),
      inputActionsPerSecond(other.inputActionsPerSecond),
      repeatDelay(other.repeatDelay),
      moveDeadZone(other.moveDeadZone) {
    setUpdateOrder(-1000);
}

EventSystem* EventSystem::current() {
    // The first active, enabled system found is used; with none the result is null, which callers
    // must check.
    for (EventSystem* e : findObjectsOfType<EventSystem>())
        if (e->isActiveAndEnabled()) return e;
    return nullptr;
}

void EventSystem::start() {
    if (firstSelectedGameObject) setSelectedGameObject(firstSelectedGameObject.get());
}

void EventSystem::onDisable() {
    releaseAll();
}

// ---- selection ----

void EventSystem::setSelectedGameObject(SceneObject* object) {
    BaseEventData data(this);
    setSelectedGameObject(object, data);
}

void EventSystem::setSelectedGameObject(SceneObject* object, BaseEventData& data) {
    // selecting_ is set while the handlers below run, so an onSelect or onDeselect that tries to
    // select something else is refused with an error instead of recursing.
    if (selecting_) {
        Debug::logError("Attempting to select " +
                            (object ? object->name() : std::string("nothing")) +
                            " while already selecting an object.",
                        this);
        return;
    }
    if (object == selected_.get()) return;
    selecting_ = true;
    ExecuteEvents::execute<IDeselectHandler>(selected_.get(), data, &IDeselectHandler::onDeselect);
    // Changed between the two events: onDeselect still sees the old object as selected, and
    // onSelect sees the new one.
    selected_ = object;
    ExecuteEvents::execute<ISelectHandler>(selected_.get(), data, &ISelectHandler::onSelect);
    selecting_ = false;
}

void EventSystem::deselectIfSelectionChanged(SceneObject* over, BaseEventData& data) {
    // A press on something that cannot be selected clears the selection.
    SceneObject* selectable = ExecuteEvents::getEventHandler<ISelectHandler>(over);
    // Pressing the selected object keeps it selected. Pressing a different selectable only clears
    // the selection here; selecting the new one is left to the handlers that run afterwards.
    if (selectable != selected_.get()) setSelectedGameObject(nullptr, data);
}

// ---- queries ----

bool EventSystem::isPointerOverGameObject(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && it->second.pointerEnter;
}

void EventSystem::raycastAll(const PointerEventData& pointer,
                             std::vector<RaycastResult>& results) const {
    UiRaycaster::raycastAll(pointer.position, results);
}

// ---- the frame ----

void EventSystem::update() {
    // Any touch suppresses mouse handling for the frame, so one contact is not handled as both.
    if (!processTouches()) processMouse();
    if (!sendNavigationEvents || !selected_) return;
    // A move that a handler used takes the frame; submit and cancel are looked at only otherwise.
    if (!sendMove()) sendSubmitOrCancel();
}

SceneObject* EventSystem::raycastPointer(PointerEventData& p) {
    std::vector<RaycastResult> hits;
    raycastAll(p, hits);
    // Stored in the pointer as well as returned, because pointerTarget() reuses it in frames
    // without a new cast. No hits store an empty result, so an old target is not kept.
    p.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
    return p.pointerCurrentRaycast.gameObject.get();
}

// A ray cast walks every graphic: a pointer that neither moved, pressed, released nor scrolled
// since its last cast is taken to be over what that cast found. Pending layouts are still
// brought up to date here, as the cast would have done, so what runs after sees the same.
SceneObject* EventSystem::pointerTarget(PointerEventData& p, bool changed) {
    if (changed) return raycastPointer(p);
    LayoutRebuilder::rebuildPending();
    return p.pointerCurrentRaycast.gameObject.get();
}

bool EventSystem::processTouches() {
    const std::vector<Touch> touches = Input::touches();
    if (touches.empty()) {
        // Fingers that vanished without an end (a device reset) are released.
        for (auto it = pointers_.begin(); it != pointers_.end();) {
            // The mouse shares this map but has no touch to end it, so its entry must survive.
            if (it->first == PointerEventData::mousePointerId) {
                ++it;
                continue;
            }
            // A null target lets the press and any drag finish without a click.
            processRelease(it->second, nullptr, true);
            it = pointers_.erase(it);
        }
        return false;
    }
    for (const Touch& t : touches) {
        const bool began = t.phase == TouchPhase::Began;
        const bool ended = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // Finds the finger's entry from earlier frames, or makes one tied to this system.
        auto [it, created] = pointers_.try_emplace(t.fingerId, this);
        PointerEventData& p = it->second;
        p.reset();
        p.pointerId = t.fingerId;
        const bool changed = created || began || ended || !t.position.equalsExactly(p.position);
        // A finger that just landed has no earlier position to compare with. Later, going from
        // (100, 50) to (104, 50) gives (4, 0).
        p.delta = created || began ? Vector2{} : t.position - p.position;
        p.position = t.position;
        p.button = PointerEventData::InputButton::Left;
        p.scrollDelta = {};
        SceneObject* over = pointerTarget(p, changed);
        if (began) processPress(p, over, true);
        if (ended) {
            processRelease(p, over, true);
            // Ends the life of p and it, so the loop must go on without touching them.
            pointers_.erase(t.fingerId);
            continue;
        }
        processMove(p, over);
        processDrag(p);
    }
    return true;
}

void EventSystem::processMouse() {
    const Vector3 m = Input::mousePosition();
    auto [it, created] = pointers_.try_emplace(PointerEventData::mousePointerId, this);
    PointerEventData& p = it->second;
    p.reset();
    p.pointerId = PointerEventData::mousePointerId;
    const Vector2 position{m.x, m.y};
    const bool moved = created || !position.equalsExactly(p.position);
    p.delta = created ? Vector2{} : position - p.position;
    p.position = position;
    p.button = PointerEventData::InputButton::Left;
    p.scrollDelta = Input::mouseScrollDelta();
    const bool changed =
        moved || p.isScrolling() || Input::getMouseButtonDown(0) || Input::getMouseButtonUp(0);
    SceneObject* over = pointerTarget(p, changed);

    // Hover first, so a press where the mouse just arrived finds its target entered.
    processMove(p, over);
    // Press comes before release, so a click that starts and ends within one frame still
    // completes.
    if (Input::getMouseButtonDown(0)) processPress(p, over, false);
    if (Input::getMouseButtonUp(0)) processRelease(p, over, false);
    // After a release this does nothing, since processRelease() has cleared pointerDrag.
    processDrag(p);
    if (p.isScrolling())
        ExecuteEvents::executeHierarchy<IScrollHandler>(over, p, &IScrollHandler::onScroll);
}

void EventSystem::processPress(PointerEventData& p, SceneObject* over, bool isTouch) {
    p.eligibleForClick = true;
    p.delta = {};
    p.dragging = false;
    // Set before the pointer-down handlers run, so a handler may turn it off to have the drag
    // start with the first movement.
    p.useDragThreshold = true;
    p.pressPosition = p.position;
    p.pointerPressRaycast = p.pointerCurrentRaycast;
    // Done before onPointerDown, or it would undo a selection made by that handler.
    deselectIfSelectionChanged(over, p);
    // Touches are pressed before processMove(), so the target has not been entered yet; for the
    // mouse it already has.
    if (isTouch && p.pointerEnter.get() != over) handleExitEnter(p, over);

    SceneObject* pressed = ExecuteEvents::executeHierarchy<IPointerDownHandler>(
        over, p, &IPointerDownHandler::onPointerDown);
    SceneObject* click = ExecuteEvents::getEventHandler<IPointerClickHandler>(over);
    // An object that only handles clicks still counts as pressed, so it can gather a click count
    // and receive the pointer up.
    if (!pressed) pressed = click;
    const float now = Time::unscaledTime();
    // Presses on the same object at 1.0 s and 1.2 s count 1 and 2; another at 1.6 s comes 0.4 s
    // after the last and starts again at 1.
    if (pressed && pressed == p.lastPress.get() && now - p.clickTime < 0.3f)
        ++p.clickCount;
    else
        p.clickCount = 1;
    p.clickTime = now;
    p.pointerPress = pressed;
    p.rawPointerPress = over;
    p.pointerClick = click;
    // May be a different object from the pressed one; processDrag() settles which of the two keeps
    // the pointer.
    p.pointerDrag = ExecuteEvents::getEventHandler<IDragHandler>(over);
}

void EventSystem::processRelease(PointerEventData& p, SceneObject* over, bool isTouch) {
    ExecuteEvents::execute<IPointerUpHandler>(p.pointerPress.get(), p,
                                              &IPointerUpHandler::onPointerUp);
    SceneObject* clickHandler = ExecuteEvents::getEventHandler<IPointerClickHandler>(over);
    // The handler under the release must be the one found at the press, so sliding off a button
    // before letting go cancels its click.
    if (p.pointerClick && p.pointerClick.get() == clickHandler && p.eligibleForClick)
        ExecuteEvents::execute<IPointerClickHandler>(clickHandler, p,
                                                     &IPointerClickHandler::onPointerClick);
    if (p.pointerDrag && p.dragging)
        ExecuteEvents::execute<IEndDragHandler>(p.pointerDrag.get(), p,
                                                &IEndDragHandler::onEndDrag);
    p.eligibleForClick = false;
    // Saved before pointerPress is cleared, as the next press compares against it to count clicks.
    p.lastPress = p.pointerPress;
    p.pointerPress = nullptr;
    p.rawPointerPress = nullptr;
    p.pointerClick = nullptr;
    p.pointerDrag = nullptr;
    p.dragging = false;
    // A lifted finger leaves everything it was over; the mouse stays where it is.
    if (isTouch)
        handleExitEnter(p, nullptr);
    else if (over != p.pointerEnter.get())
        handleExitEnter(p, over);
}

void EventSystem::processMove(PointerEventData& p, SceneObject* over) {
    handleExitEnter(p, over);
}

void EventSystem::processDrag(PointerEventData& p) {
    // A still pointer sends no drag events, even in the middle of a drag.
    if (!p.pointerDrag || !p.isPointerMoving()) return;
    if (!p.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 >=
        // 100 and starts the drag.
        const bool far = (p.position - p.pressPosition).sqrMagnitude() >= threshold * threshold;
        if (far || !p.useDragThreshold) {
            ExecuteEvents::execute<IBeginDragHandler>(p.pointerDrag.get(), p,
                                                      &IBeginDragHandler::onBeginDrag);
            p.dragging = true;
        }
    }
    if (!p.dragging) return;
    // Dragging something other than the pressed object ends the press without a click.
    if (p.pointerPress && p.pointerPress != p.pointerDrag) {
        ExecuteEvents::execute<IPointerUpHandler>(p.pointerPress.get(), p,
                                                  &IPointerUpHandler::onPointerUp);
        p.eligibleForClick = false;
        // Cleared so that the later release does not send a second pointer up.
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    ExecuteEvents::execute<IDragHandler>(p.pointerDrag.get(), p, &IDragHandler::onDrag);
}

void EventSystem::handleExitEnter(PointerEventData& p, SceneObject* newEnter) {
    // pointerEnter also reads as empty when its object has been destroyed; the objects still in
    // hovered then get their exit here before the new chain is entered.
    if (!newEnter || !p.pointerEnter) {
        // Leave everything hovered (innermost first), then enter the new chain from the top.
        for (auto it = p.hovered.rbegin(); it != p.hovered.rend(); ++it)
            ExecuteEvents::execute<IPointerExitHandler>(it->get(), p,
                                                        &IPointerExitHandler::onPointerExit);
        p.hovered.clear();
        p.pointerEnter = nullptr;
        if (!newEnter) return;
    }
    if (p.pointerEnter.get() == newEnter) return;

    // The closest object above both the old and the new target keeps its hover.
    const Transform* common = nullptr;
    // Going from A/B/C to A/B/D, the common object is B: C is exited, D is entered, and A and B
    // hear nothing.
    if (SceneObject* old = p.pointerEnter.get()) {
        for (const Transform* a = &old->transform(); a && !common; a = a->parent())
            if (newEnter->transform().isChildOf(*a)) common = a;
        for (const Transform* t = &old->transform(); t && t != common; t = t->parent()) {
            SceneObject* o = &t->sceneObject();
            ExecuteEvents::execute<IPointerExitHandler>(o, p, &IPointerExitHandler::onPointerExit);
            // Also drops entries whose objects no longer exist.
            std::erase_if(p.hovered, [o](const Ref<SceneObject>& h) { return h.get() == o || !h; });
        }
    }
    p.pointerEnter = newEnter;
    std::vector<SceneObject*> chain;
    for (Transform* t = &newEnter->transform(); t && t != common; t = t->parent())
        chain.push_back(&t->sceneObject());
    // The chain was gathered from the inside out, so it is walked backwards. This keeps hovered
    // ordered from the outermost in, which the exit loop above relies on.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        ExecuteEvents::execute<IPointerEnterHandler>(*it, p, &IPointerEnterHandler::onPointerEnter);
        p.hovered.push_back(*it);
    }
}

void EventSystem::releaseAll() {
    // At engine teardown the other objects are going too: drop the pointers silently.
    if (Engine* e = Engine::current(); !e || e->isTearingDown()) {
        pointers_.clear();
        return;
    }
    for (auto& [id, p] : pointers_) {
        // Finishes open presses and drags without a click, since no object is under the pointer.
        if (p.pointerPress || p.pointerDrag) processRelease(p, nullptr, true);
        // Covers pointers that only hover; for those just released there is nothing left to exit.
        handleExitEnter(p, nullptr);
    }
    pointers_.clear();
}

// ---- navigation ----

bool EventSystem::sendMove() {
    const Vector2 raw{Input::getAxisRaw(horizontalAxis), Input::getAxisRaw(verticalAxis)};
    const float now = Time::unscaledTime();
    const bool active = std::fabs(raw.x) > moveDeadZone || std::fabs(raw.y) > moveDeadZone;
    if (!active) {
        // Letting go resets the repeat, so the next push acts at once.
        consecutiveMoves_ = 0;
        lastMove_ = {};
        return false;
    }
    // A turn of 90 degrees or more gives a dot product of 0 or less and counts as a new direction,
    // which is sent without waiting.
    const bool sameDirection = Vector2::dot(raw, lastMove_) > 0;
    bool allow = !sameDirection || consecutiveMoves_ == 0;
    if (!allow) {
        // With a repeatDelay of 0.5 and 10 actions per second, a held direction moves at 0, 0.5,
        // 0.6 and 0.7 s. The lower bound keeps a rate of 0 from dividing by zero.
        const float wait =
            consecutiveMoves_ == 1 ? repeatDelay : 1.0f / std::fmax(inputActionsPerSecond, 0.001f);
        // The small allowance stops float rounding from putting off a step that is due this frame.
        allow = now >= previousActionTime_ + wait - 1e-4f;
    }
    if (!allow) return false;
    if (!sameDirection) consecutiveMoves_ = 0;

    AxisEventData data(this);
    data.moveVector = raw;
    // The larger axis decides and a tie goes to the vertical one, so (0.7, 0.7) is Up.
    data.moveDir = std::fabs(raw.x) > std::fabs(raw.y)
                       ? (raw.x > 0 ? MoveDirection::Right : MoveDirection::Left)
                       : (raw.y > 0 ? MoveDirection::Up : MoveDirection::Down);
    ExecuteEvents::executeHierarchy<IMoveHandler>(selected_.get(), data, &IMoveHandler::onMove);
    // Counted even when no handler used the event, so the repeat timing does not depend on the
    // target.
    ++consecutiveMoves_;
    previousActionTime_ = now;
    lastMove_ = raw;
    return data.used();
}

void EventSystem::sendSubmitOrCancel() {
    BaseEventData data(this);
    if (Input::getButtonDown(submitButton))
        ExecuteEvents::executeHierarchy<ISubmitHandler>(selected_.get(), data,
                                                        &ISubmitHandler::onSubmit);
    // selected_ is read again here, so if the submit changed the selection, a cancel in the same
    // frame goes to the new object.
    if (Input::getButtonDown(cancelButton))
        ExecuteEvents::executeHierarchy<ICancelHandler>(selected_.get(), data,
                                                        &ICancelHandler::onCancel);
}

}  // namespace engine
