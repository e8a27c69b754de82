// A UI scene in a few lines: an 800 x 600 screen, an event system, an overlay canvas, widgets
// placed by centre and size, and a handler that journals every event it receives.
#pragma once

#include <string>

#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/axisEventData.h"
#include "engine/ui/canvas.h"
#include "engine/ui/eventHandlers.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/image.h"
#include "engine/ui/pointerEventData.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/uiScreen.h"
#include "tests/support/sceneFixture.h"

namespace ui_test {

using namespace engine;

// Sets up a scene ready for scripted pointer, key and gamepad input, and a component that writes
// down the events it receives. A test makes a canvas, places widgets on it, queues input through
// `script` and runs frames with step() so that the event system acts on it. EventJournal sits on
// an object under test and adds its lines to a journal kept outside it, so the order of events
// across several objects can be checked. Screen points count from the bottom left, which puts the
// middle of the canvas at (400, 300).
class UiFixture : public testing_support::SceneFixture {
  protected:
    // Members are initialised in the order they are declared, and `script` is taken from `input`,
    // so these two must stay in this order.
    InputSystem& input = engine.system<InputSystem>();
    ScriptedInput& script = input.scripted();
    SceneObject* eventSystemObject = nullptr;
    EventSystem* events = nullptr;

    UiFixture() {
        UiScreen::setSize(800, 600);
        eventSystemObject = &object("EventSystem");
        events = &eventSystemObject->addComponent<EventSystem>();
    }

    SceneObject& canvas(const std::string& name = "Canvas", int sortingOrder = 0) {
        SceneObject& c = object(name);
        c.addComponent<RectTransform>();
        c.addComponent<Canvas>().sortingOrder = sortingOrder;
        return c;
    }

    // A rectangle centred at `centre` (relative to the parent's centre) with an image.
    SceneObject& widget(const std::string& name, SceneObject& parent, Vector2 centre = {},
                        Vector2 size = {100, 100}) {
        SceneObject& w = object(name, &parent.transform());
        // Only position and size are set; the anchors keep their defaults. Directly on the canvas,
        // centre {-200, 0} with the default size covers x 150..250 and y 250..350 on the screen.
        auto& rt = w.addComponent<RectTransform>();
        rt.anchoredPosition = centre;
        rt.sizeDelta = size;
        w.addComponent<Image>();
        return w;
    }

    // A left click at a screen point: press on the next frame, release on the one after.
    void click(Vector2 at) {
        // Runs two frames in all, so what the click caused can be checked as soon as this returns.
        // The pointer stays at `at` afterwards.
        script.moveMouse(at);
        script.pressMouseButton(0);
        step();
        script.releaseMouseButton(0);
        step();
    }
};

// Journals "label:event" lines for every handler it implements.
class EventJournal : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IScrollHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public ISubmitHandler,
                     public ICancelHandler {
  public:
    // The defaults let the component be added without arguments. The journal is not owned and must
    // outlive this component.
    explicit EventJournal(testing_support::Journal* journal = nullptr, std::string label = "")
        : journal(journal), label(std::move(label)) {}
    testing_support::Journal* journal;
    std::string label;

    void onPointerEnter(PointerEventData&) override { note("enter"); }
    void onPointerExit(PointerEventData&) override { note("exit"); }
    void onPointerDown(PointerEventData& e) override {
        note("down " + std::to_string(e.pointerId));
    }
    void onPointerUp(PointerEventData&) override { note("up"); }
    void onPointerClick(PointerEventData&) override { note("click"); }
    void onBeginDrag(PointerEventData&) override { note("beginDrag"); }
    void onDrag(PointerEventData& e) override {
        // The cast drops the fraction so that lines compare exactly: label "a" at x 412.7 gives
        // "a:drag 412".
        note("drag " + std::to_string(static_cast<int>(e.position.x)));
    }
    void onEndDrag(PointerEventData&) override { note("endDrag"); }
    void onScroll(PointerEventData&) override { note("scroll"); }
    void onSelect(BaseEventData&) override { note("select"); }
    void onDeselect(BaseEventData&) override { note("deselect"); }
    void onSubmit(BaseEventData&) override { note("submit"); }
    void onCancel(BaseEventData&) override { note("cancel"); }

  private:
    void note(const std::string& what) {
        // Without a journal the handlers still receive their events but record nothing.
        if (journal) journal->add(label + ":" + what);
    }
};

}  // namespace ui_test
