// Pointer events from touches and the mouse: order, front-most target, bubbling, what blocks
// or disables delivery, and the frame in which gameplay sees a widget's flag.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/rectMask2D.h"
#include "tests/engine/ui/uiFixture.h"

using namespace ui_test;
using testing_support::Journal;

namespace {

class PointerEvents : public UiFixture {
  protected:
    Journal journal;
};

std::vector<std::string> names(const std::vector<RaycastResult>& hits) {
    std::vector<std::string> out;
    for (const RaycastResult& h : hits) out.push_back(h.gameObject->name());
    return out;
}

}  // namespace

TEST_F(PointerEvents, TouchDragAcrossAButtonGivesDownDragUpClickInOrder) {
    SceneObject& root = canvas();
    SceneObject& button = widget("Button", root, {0, 0}, {200, 100});
    button.addComponent<EventJournal>(&journal, "button");
    script.touchDown(3, {380, 300}, 1);
    script.touchMove(3, {385, 300}, 2);  // under the drag threshold
    script.touchMove(3, {400, 300}, 3);
    script.touchMove(3, {420, 300}, 4);
    script.touchUp(3, {420, 300}, 5);
    step(6);
    const std::vector<std::string> expected = {
        "button:enter", "button:down 3", "button:beginDrag", "button:drag 400", "button:drag 420",
        "button:up",    "button:click",  "button:endDrag",   "button:exit",
    };
    EXPECT_EQ(journal.lines, expected);
}

TEST_F(PointerEvents, AClickGoesToTheFrontWidget) {
    SceneObject& root = canvas();
    widget("Back", root, {0, 0}, {200, 200}).addComponent<EventJournal>(&journal, "back");
    widget("Front", root, {50, 0}, {200, 200}).addComponent<EventJournal>(&journal, "front");
    click({420, 300});
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"front:enter", "front:down -1", "front:up",
                                                       "front:click"}));

    // The hit list names both, front first; graphics that are no ray cast target are skipped.
    PointerEventData at(events);
    at.position = {420, 300};
    std::vector<RaycastResult> hits;
    events->raycastAll(at, hits);
    EXPECT_EQ(names(hits), (std::vector<std::string>{"Front", "Back"}));
    SceneObject::find("Front")->getComponent<Image>()->raycastTarget = false;
    events->raycastAll(at, hits);
    EXPECT_EQ(names(hits), (std::vector<std::string>{"Back"}));
}

TEST_F(PointerEvents, CanvasesOrderBySortingOrderAndMasksClip) {
    SceneObject& high = canvas("High", 5);
    SceneObject& low = canvas("Low", 0);
    widget("OnLow", low, {0, 0}, {300, 300});
    widget("OnHigh", high, {0, 0}, {300, 300});
    SceneObject& clipper = widget("Clipper", low, {0, 0}, {100, 100});
    clipper.addComponent<RectMask2D>();
    widget("Clipped", clipper, {0, 0}, {400, 400});
    PointerEventData p(events);
    std::vector<RaycastResult> hits;
    p.position = {400, 300};
    events->raycastAll(p, hits);
    EXPECT_EQ(names(hits), (std::vector<std::string>{"OnHigh", "Clipped", "Clipper", "OnLow"}));
    p.position = {520, 300};  // inside "Clipped" but outside its mask
    events->raycastAll(p, hits);
    EXPECT_EQ(names(hits), (std::vector<std::string>{"OnHigh", "OnLow"}));
}

TEST_F(PointerEvents, EventsBubbleToTheFirstAncestorWithAnEnabledHandler) {
    SceneObject& root = canvas();
    SceneObject& panel = widget("Panel", root, {0, 0}, {300, 300});
    panel.addComponent<EventJournal>(&journal, "panel");
    SceneObject& child = widget("Child", panel, {0, 0}, {100, 100});
    auto& childJournal = child.addComponent<EventJournal>(&journal, "child");
    childJournal.setEnabled(false);
    click({400, 300});
    // Enter and exit reach every object of the chain; the disabled child handler gets nothing.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"panel:enter", "panel:down -1", "panel:up",
                                                       "panel:click"}));
}

TEST_F(PointerEvents, DisabledOrBlockedWidgetsGetNoEvents) {
    SceneObject& root = canvas();
    SceneObject& a = widget("A", root, {-200, 0}, {100, 100});
    SceneObject& b = widget("B", root, {0, 0}, {100, 100});
    SceneObject& c = widget("C", root, {200, 0}, {100, 100});
    int clicks = 0;
    for (SceneObject* o : {&a, &b, &c})
        o->addComponent<Button>().onClick.addListener([&] { ++clicks; });

    a.getComponent<Button>()->setInteractable(false);
    b.getComponent<Image>()->setEnabled(false);  // nothing to hit
    c.addComponent<CanvasGroup>().blocksRaycasts = false;
    for (float x : {200.0f, 400.0f, 600.0f}) click({x, 300});
    EXPECT_EQ(clicks, 0);

    c.getComponent<CanvasGroup>()->blocksRaycasts = true;
    c.getComponent<CanvasGroup>()->interactable = false;
    click({600, 300});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(c.getComponent<Button>()->currentSelectionState(),
              Selectable::SelectionState::Disabled);

    c.getComponent<CanvasGroup>()->interactable = true;
    click({600, 300});
    EXPECT_EQ(clicks, 1);
    c.getComponent<Button>()->setEnabled(false);
    click({600, 300});
    c.getComponent<Button>()->setEnabled(true);
    c.setActive(false);
    click({600, 300});
    EXPECT_EQ(clicks, 1);
}

namespace {

// A touch button as the game's touch controls build it: pressed while a finger holds it.
class PressFlag : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
  public:
    bool pressedDown = false;
    void onPointerDown(PointerEventData&) override { pressedDown = true; }
    void onPointerUp(PointerEventData&) override { pressedDown = false; }
};

// Gameplay: reads the flag together with the touch phase, as a router asked for a key press.
class Router : public Behaviour {
  public:
    Ref<PressFlag> button;
    std::vector<std::int64_t> pressFrames;
    void update() override {
        const bool began = Input::touchCount() > 0 && Input::getTouch(0).phase == TouchPhase::Began;
        if (button && button->pressedDown && began) pressFrames.push_back(Time::frameCount());
    }
};

}  // namespace

TEST_F(PointerEvents, APressFlagIsSeenByGameplayInTheEventFrame) {
    // The router exists before the event system and the widget, and still updates after them.
    auto& router = objectWith<Router>("Router");
    SceneObject& root = canvas();
    router.button = &widget("Fire", root, {0, 0}, {100, 100}).addComponent<PressFlag>();
    script.touchDown(0, {400, 300}, 3);
    script.touchUp(0, {400, 300}, 5);
    step(6);
    EXPECT_EQ(router.pressFrames, (std::vector<std::int64_t>{3}));
    EXPECT_FALSE(router.button->pressedDown);
}

TEST_F(PointerEvents, MouseHoverScrollAndPointerOver) {
    SceneObject& root = canvas();
    widget("Panel", root, {0, 0}, {100, 100}).addComponent<EventJournal>(&journal, "panel");
    script.moveMouse({400, 300}, 1);
    script.scroll({0, 1}, 2);
    script.moveMouse({700, 300}, 3);
    step();
    EXPECT_TRUE(events->isPointerOverGameObject());
    step(2);
    EXPECT_FALSE(events->isPointerOverGameObject());
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"panel:enter", "panel:scroll", "panel:exit"}));
}

TEST_F(PointerEvents, AStillPointerKeepsItsTargetUntilItMovesOrPresses) {
    SceneObject& root = canvas();
    script.moveMouse({400, 300}, 0);
    step();
    // A widget shown under the mouse that stays still gets nothing yet; the press finds it
    // (hover first, then the press), and so does a move onto another widget.
    widget("Panel", root, {0, 0}, {100, 100}).addComponent<EventJournal>(&journal, "panel");
    widget("Side", root, {150, 0}, {100, 100}).addComponent<EventJournal>(&journal, "side");
    step(3);
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_FALSE(events->isPointerOverGameObject());
    script.pressMouseButton(0);
    step();
    script.releaseMouseButton(0);
    step(3);
    script.moveMouse({550, 300});
    step(2);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"panel:enter", "panel:down -1", "panel:up",
                                                       "panel:click", "panel:exit", "side:enter"}));
}
