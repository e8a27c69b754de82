// The demo's HUD laid out at the window sizes and aspect ratios the options offer: every element
// stays on the screen at its anchor, and the elements of different HUD parts never overlap. On a
// touch platform each touch control is a part of its own: no two controls overlap, and none
// covers any other element of the HUD. What the HUD shows as the level plays (after the
// experience menu took its bar in and gave it back) is whole, apart and never one text over
// another, the menus that open beside the HUD leave it uncovered, and the gunsmith's money
// keeps clear of the objective panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/levels/compound/compoundLevel.h"
#include "content/levels/course/courseLevel.h"
#include "content/levels/course/demoProgression.h"
#include "content/levels/depot/depotLevel.h"
#include "content/levels/harbour/harbourLevel.h"
#include "content/levels/outskirts/outskirtsLevel.h"
#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rectMask2D.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/input/touch/touchJoystick.h"
#include "src/vehicles/hud/playerHUDManager.h"
#include "tests/content/playedByHand.h"
#include "tests/support/demoLevelFixture.h"

namespace {

struct Box {
    std::string part, name;
    float xmin, ymin, xmax, ymax;
};

// The touch control an element belongs to (the button or stick above it), or null.
const engine::SceneObject* touchControlOf(const engine::SceneObject& o) {
    for (const engine::Transform* t = &o.transform(); t; t = t->parent()) {
        const engine::SceneObject& s = t->sceneObject();
        if (s.getComponent<touchButtonListener>() || s.getComponent<touchJoystick>()) return &s;
    }
    return nullptr;
}

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// What a mask cuts away is not seen: the box becomes the part inside the masks above `o`.
void clipToMasks(const engine::SceneObject& o, Box& b) {
    for (engine::Transform* t = o.transform().parent(); t; t = t->parent()) {
        if (!t->sceneObject().getComponent<engine::RectMask2D>()) continue;
        const auto m = static_cast<engine::RectTransform*>(t)->worldCorners();
        b.xmin = std::max(b.xmin, m[0].x);
        b.ymin = std::max(b.ymin, m[0].y);
        b.xmax = std::min(b.xmax, m[2].x);
        b.ymax = std::min(b.ymax, m[2].y);
    }
}

// A marker the pickup icons place over a pickup, wherever it lies on the screen.
bool overAPickup(const engine::SceneObject& o) {
    const engine::Transform* parent = o.transform().parent();
    return parent && parent->sceneObject().name() == "Pickup Objects Icons";
}

// The HUD's parts: the screen-space root canvases drawn under the menus (sorting order below
// 10), each with every element it holds shown, as it may be at some moment of play, but for
// the bars that follow things in the world rather than an anchor. A touch
// control is a part of its own; a stick's zone, the faint surface over its half of the screen
// that takes the finger (and lies under every button), is left out.
std::vector<Box> layOut(int width, int height) {
    engine::Screen::setSize(width, height);
    std::vector<Box> boxes;
    for (engine::Canvas* canvas : engine::findObjectsOfType<engine::Canvas>(true)) {
        if (!canvas->isRootCanvas() || !canvas->isScreenSpace() || canvas->sortingOrder >= 10)
            continue;
        engine::SceneObject& root = canvas->sceneObject();
        if (!root.activeInHierarchy() || root.isTemplate()) continue;
        // The barrel yard's bars float over the barrels, and the use prompt over the device,
        // wherever they are on the screen.
        if (root.name() == "Barrel Yard HUD" || root.name() == "Device Prompt Canvas") continue;
        for (engine::Graphic* g : root.getComponentsInChildren<engine::Graphic>(true)) {
            engine::SceneObject& o = g->sceneObject();
            if (o.isTemplate() || endsWith(o.name(), " Zone")) continue;
            // The scan visor's icon moves onto the element it scans, wherever that is.
            if (o.name() == "Scan Icon" || overAPickup(o)) continue;
            auto* rt = dynamic_cast<engine::RectTransform*>(&o.transform());
            if (!rt) continue;
            rt->applyLayout();
            const auto c = rt->worldCorners();
            std::string part = root.name();
            if (const engine::SceneObject* control = touchControlOf(o))
                part += " / " + control->name();
            Box b{part, o.name(), c[0].x, c[0].y, c[2].x, c[2].y};
            clipToMasks(o, b);
            if (b.xmax - b.xmin < 1 || b.ymax - b.ymin < 1) continue;
            boxes.push_back(b);
        }
    }
    return boxes;
}

// Every box on the screen; within one part the elements are laid out together (a bar over its
// back, a label on its button); parts must keep apart.
void expectWholeAndApart(const std::vector<Box>& boxes, int width, int height) {
    for (const Box& b : boxes) {
        EXPECT_TRUE(b.xmin >= 0 && b.ymin >= 0 && b.xmax <= width && b.ymax <= height)
            << b.part << " / " << b.name << " leaves the screen";
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            if (a.part == b.part) continue;
            const bool overlap =
                a.xmin < b.xmax && b.xmin < a.xmax && a.ymin < b.ymax && b.ymin < a.ymax;
            EXPECT_FALSE(overlap) << a.part << " / " << a.name << " overlaps " << b.part << " / "
                                  << b.name;
        }
}

// The elements the HUD shows now, as a player sees them: shown, drawn and not see-through, a
// text only with something to say, cut by its masks. Parts as in layOut.
std::vector<Box> shownHud(int width, int height, bool& texts) {
    engine::Screen::setSize(width, height);
    std::vector<Box> boxes;
    for (engine::Canvas* canvas : engine::findObjectsOfType<engine::Canvas>(false)) {
        if (!canvas->isRootCanvas() || !canvas->isScreenSpace() || canvas->sortingOrder >= 10)
            continue;
        engine::SceneObject& root = canvas->sceneObject();
        if (root.isTemplate() || root.name() == "Barrel Yard HUD" ||
            root.name() == "Device Prompt Canvas")
            continue;
        for (engine::Graphic* g : root.getComponentsInChildren<engine::Graphic>(false)) {
            engine::SceneObject& o = g->sceneObject();
            if (!g->enabled() || g->color.a < 0.02f || endsWith(o.name(), " Zone") ||
                overAPickup(o))
                continue;
            const auto* text = dynamic_cast<engine::Text*>(g);
            if (text && text->text.empty()) continue;
            auto* rt = dynamic_cast<engine::RectTransform*>(&o.transform());
            if (!rt) continue;
            rt->applyLayout();
            const auto c = rt->worldCorners();
            std::string part = root.name();
            if (const engine::SceneObject* control = touchControlOf(o))
                part += " / " + control->name();
            Box b{part, (text ? "text " : "") + o.name(), c[0].x, c[0].y, c[2].x, c[2].y};
            clipToMasks(o, b);
            if (b.xmax - b.xmin < 1 || b.ymax - b.ymin < 1) continue;
            boxes.push_back(b);
            texts = texts || text;
        }
    }
    return boxes;
}

// Two texts drawn over each other cannot both be read, whichever parts they belong to.
void expectTextsApart(const std::vector<Box>& boxes) {
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            if (a.name.rfind("text ", 0) != 0 || b.name.rfind("text ", 0) != 0) continue;
            const bool overlap =
                a.xmin < b.xmax && b.xmin < a.xmax && a.ymin < b.ymax && b.ymin < a.ymax;
            EXPECT_FALSE(overlap) << a.part << " / " << a.name << " is drawn over " << b.part
                                  << " / " << b.name;
        }
}

// Every touch control's box on the screen and clear of the other controls and of the HUD (the HUD's
// own parts keep apart as HudLayout checks).
void expectTouchControlsWholeAndApart(const std::vector<Box>& boxes, int width, int height) {
    const auto touch = [](const Box& b) { return b.part.rfind("Touch Controls / ", 0) == 0; };
    for (const Box& b : boxes)
        if (touch(b)) {
            EXPECT_TRUE(b.xmin >= 0 && b.ymin >= 0 && b.xmax <= width && b.ymax <= height)
                << b.part << " / " << b.name << " leaves the screen";
        }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const Box &a = boxes[i], &b = boxes[j];
            if (a.part == b.part || (!touch(a) && !touch(b))) continue;
            const bool overlap =
                a.xmin < b.xmax && b.xmin < a.xmax && a.ymin < b.ymax && b.ymin < a.ymax;
            EXPECT_FALSE(overlap) << a.part << " / " << a.name << " overlaps " << b.part << " / "
                                  << b.name;
        }
}

// The panel of that name, shown or not.
engine::SceneObject* panelNamed(const std::string& name) {
    for (engine::Graphic* g : engine::findObjectsOfType<engine::Graphic>(true))
        if (g->sceneObject().name() == name && !g->sceneObject().isTemplate())
            return &g->sceneObject();
    return nullptr;
}

struct Size {
    int width, height;
};

// The screen shapes the README shows: a tablet's 4:3, 16:9, and a phone's 19.5:9 and 21:9.
constexpr Size kReadmeShapes[] = {{960, 720}, {1280, 720}, {1560, 720}, {1680, 720}};

// Each level of the demo builds the HUD parts of its own areas.
class HudLayout : public testing_support::DemoLevelFixture,
                  public testing::WithParamInterface<const char*> {
  protected:
    HudLayout() : DemoLevelFixture(GetParam()) {}
};

TEST_P(HudLayout, HudPartsStayOnScreenAndNeverOverlap) {
    step(5);
    const int width = engine::Screen::width(), height = engine::Screen::height();
    for (const Size s : {Size{960, 720}, Size{1280, 720}, Size{1560, 720}, Size{1680, 720},
                         Size{1920, 1080}, Size{1024, 768}, Size{1440, 1080}, Size{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        const std::vector<Box> boxes = layOut(s.width, s.height);
        ASSERT_FALSE(boxes.empty());
        expectWholeAndApart(boxes, s.width, s.height);
    }
    engine::Screen::setSize(width, height);
}

// Every HUD canvas is laid out in the same canvas units as the touch layout (scaled against
// 1280 x 720 by the smaller of the width's and the height's ratios), so a sight's arms or a
// crosshair's ticks keep their size and place against the controls on any screen. The canvases
// whose marks follow things in the world (floating bars, map markers) place them in pixels.
TEST_P(HudLayout, EveryHudCanvasScalesAsTheTouchLayoutDoes) {
    step(5);
    const int width = engine::Screen::width(), height = engine::Screen::height();
    for (const Size s : {Size{960, 720}, Size{1680, 720}, Size{2560, 1440}, Size{2048, 1536}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        engine::Screen::setSize(s.width, s.height);
        const float scale = std::min(s.width / 1280.0f, s.height / 720.0f);
        int checked = 0;
        for (engine::Canvas* canvas : engine::findObjectsOfType<engine::Canvas>(true)) {
            if (!canvas->isRootCanvas() || !canvas->isScreenSpace() || canvas->sortingOrder >= 10)
                continue;
            const engine::SceneObject& root = canvas->sceneObject();
            if (root.isTemplate() || root.name() == "Barrel Yard HUD" ||
                root.name() == "Screen Objectives Info")
                continue;
            EXPECT_NEAR(canvas->scaleFactor(), scale, 1e-4f) << root.name() << " is in pixels";
            ++checked;
        }
        EXPECT_GT(checked, 3);
    }
    engine::Screen::setSize(width, height);
}

// The HUD as the course shows it after the experience menu has been opened and closed with its
// key: the menu takes the experience bar in and gives it back to its place in the top right
// corner, where it stays whole and clear of the rest.
class ShownHud : public testing_support::DemoLevelFixture {};

TEST_F(ShownHud, AfterTheExperienceMenuTheHudIsWholeApartAndReadable) {
    // Past the router's first wait, and the level's fade-in.
    step(180);
    auto& keys = engine::InputSystem::current()->scripted();
    for (int i = 0; i < 2; ++i) {
        keys.pressKey(content::kExperienceMenuKey);
        step(1);
        keys.releaseKey(content::kExperienceMenuKey);
        step(30);
        engine::SceneObject* menu = panelNamed("Experience Menu Panel");
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->activeSelf(), i == 0);
    }
    engine::SceneObject* bar = panelNamed("Experience Bar Panel");
    ASSERT_NE(bar, nullptr);
    bar->setActive(true);  // shown as after a gain
    const int width = engine::Screen::width(), height = engine::Screen::height();
    for (const Size s : kReadmeShapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        bool texts = false;
        const std::vector<Box> boxes = shownHud(s.width, s.height, texts);
        ASSERT_TRUE(texts);
        ASSERT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                [](const Box& b) { return b.name == "Experience Bar Panel"; }));
        expectWholeAndApart(boxes, s.width, s.height);
        expectTextsApart(boxes);
        // The bar sits in its corner: 12 units from the top and right edges.
        const float scale = std::min(s.width / 1280.0f, s.height / 720.0f);
        for (const Box& b : boxes)
            if (b.name == "Experience Bar Panel") {
                EXPECT_NEAR(b.xmax, s.width - 12 * scale, 1);
                EXPECT_NEAR(b.ymax, s.height - 12 * scale, 1);
            }
    }
    engine::Screen::setSize(width, height);
}

// The course's menus that open while the HUD stays on the screen (the trade post's vendor, bank
// and workbench, the mission board) leave the HUD along the screen's edges uncovered.
TEST_F(ShownHud, TheMenusBesideTheHudLeaveItUncovered) {
    step(5);
    std::vector<engine::SceneObject*> menus;
    for (const char* name : {"Vendor Menu", "Bank Menu", "Crafting Menu", "Mission Board Panel"}) {
        engine::SceneObject* menu = panelNamed(name);
        ASSERT_NE(menu, nullptr) << name;
        menus.push_back(menu);
    }
    const int width = engine::Screen::width(), height = engine::Screen::height();
    for (const Size s : kReadmeShapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        const std::vector<Box> hud = layOut(s.width, s.height);
        for (engine::SceneObject* menu : menus) {
            const bool shown = menu->activeSelf();
            menu->setActive(true);
            auto* rt = menu->getComponent<engine::RectTransform>();
            rt->applyLayout();
            const auto c = rt->worldCorners();
            for (const Box& b : hud) {
                // The HUD held to the screen's edges; what sits over the middle (sights,
                // crosshairs) is meant to be under a menu there.
                const bool atAnEdge = b.xmax < 0.25f * s.width || b.xmin > 0.75f * s.width ||
                                      b.ymax < 0.25f * s.height || b.ymin > 0.75f * s.height;
                if (!atAnEdge) continue;
                const bool overlap =
                    c[0].x < b.xmax && b.xmin < c[2].x && c[0].y < b.ymax && b.ymin < c[2].y;
                EXPECT_FALSE(overlap) << menu->name() << " covers " << b.part << " / " << b.name;
            }
            menu->setActive(shown);
        }
    }
    engine::Screen::setSize(width, height);
}

// The course's gunsmith puts the player's money on the HUD: at every shape it is whole and
// clear of the objective panel (shown, as a mission shows it) and of the rest of the HUD, on a
// phone's touch layout too.
class GunsmithMoney : public testing_support::PlayedByHand,
                      public testing::WithParamInterface<engine::Platform> {
  protected:
    GunsmithMoney() : PlayedByHand(content::kCourseLevel, {"gunsmith"}) {}
    void SetUp() override {
        engine::Application::setPlatform(GetParam());
        PlayedByHand::SetUp();
    }
    void TearDown() override {
        PlayedByHand::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }
};

TEST_P(GunsmithMoney, TheMoneyIsClearOfTheObjectivePanel) {
    engine::SceneObject* objective = panelNamed("Objective Info Panel");
    ASSERT_NE(objective, nullptr);
    objective->setActive(true);
    step(2);
    const int width = engine::Screen::width(), height = engine::Screen::height();
    for (const Size s : {Size{1280, 720}, Size{960, 720}, Size{1680, 720}, Size{2340, 1080}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        const std::vector<Box> boxes = layOut(s.width, s.height);
        ASSERT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                [](const Box& b) { return b.part == "Gunsmith Money HUD"; }));
        expectWholeAndApart(boxes, s.width, s.height);
    }
    engine::Screen::setSize(width, height);
}

INSTANTIATE_TEST_SUITE_P(Platforms, GunsmithMoney,
                         testing::Values(engine::Platform::Desktop, engine::Platform::Android));

// Every level on a phone or a tablet: the touch layout over the HUD. The course holds the most
// HUD parts; the harbour adds the scanner's lines and the abilities' pad; the depot's slipway
// adds the get-in button, and the hoverboard's own panel that shows beside it while the board is
// ridden.
class TouchHudLayout : public HudLayout {
  protected:
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        HudLayout::SetUp();
    }
    void TearDown() override {
        HudLayout::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }
};

TEST_P(TouchHudLayout, EveryControlIsWholeAndClearOfTheHudAtEveryShape) {
    step(5);
    engine::SceneObject* layout = engine::SceneObject::find("Touch Controls");
    ASSERT_NE(layout, nullptr);
    // Each button shows what it does, as the layout names it, in letters that fit its face.
    struct Control {
        const char* name;
        const char* label;  // null: a stick
    };
    std::vector<Control> controls = {{"Movement Stick", nullptr},
                                     {"Camera Pad", nullptr},
                                     {"Fire Button", "Fire"},
                                     {"Aim Button", "Aim"},
                                     {"Reload Button", "Reload"},
                                     {"Draw Button", "Draw"},
                                     {"Weapon Button", "Next\nWeapon"},
                                     {"Jump Button", "Jump"},
                                     {"Run Button", "Run"},
                                     {"Crouch Button", "Crouch"},
                                     {"View Button", "View"},
                                     {"Use Button", "Use"},
                                     {"Grab Button", "Grab"},
                                     {"Sword Button", "Sword"},
                                     {"Power Button", "Power"},
                                     {"Inventory Button", "Inventory"},
                                     {"Map Button", "Map"},
                                     {"Pause Button", "Pause"},
                                     {"Experience Button", "Experience"},
                                     {"Skills Button", "Skills"},
                                     {"Aspect Button", "Aspect"}};
    if (std::string(GetParam()) == content::kDepotLevel)
        controls.push_back({"Get In Button", "Get In"});
    for (const Control& c : controls) {
        if (!c.label) continue;
        engine::SceneObject* button = nullptr;
        for (auto* b : layout->getComponentsInChildren<touchButtonListener>(true))
            if (b->sceneObject().name() == c.name) button = &b->sceneObject();
        ASSERT_NE(button, nullptr) << c.name;
        const auto* text = button->getComponentInChildren<engine::Text>(true);
        ASSERT_NE(text, nullptr) << c.name << " has no label";
        EXPECT_EQ(text->text, c.label);
        const auto face = button->getComponent<engine::RectTransform>()->rect();
        EXPECT_LE(text->preferredWidth(), face.width) << c.name << "'s label is wider than it";
        EXPECT_LE(text->preferredHeight(), face.height) << c.name << "'s label is taller than it";
    }

    // The board's panel is hidden until the board is ridden.
    engine::SceneObject* board = nullptr;
    for (engine::Canvas* canvas : engine::findObjectsOfType<engine::Canvas>(true))
        if (canvas->sceneObject().name() == "Hoverboard Panel Canvas" &&
            !canvas->sceneObject().isTemplate())
            board = &canvas->sceneObject();
    if (std::string(GetParam()) == content::kDepotLevel) {
        ASSERT_NE(board, nullptr);
    }
    const bool boardShown = board && board->activeSelf();
    if (board) board->setActive(true);
    const int width = engine::Screen::width(), height = engine::Screen::height();
    struct Shape {
        const char* name;
        Size size;
    };
    // A tablet, a phone of the last decade and two of today's, each at its own pixel size, and
    // the four shapes at the sizes the README's pictures show.
    for (const Shape& shape :
         {Shape{"4:3", {2048, 1536}}, Shape{"16:9", {1280, 720}}, Shape{"19.5:9", {2340, 1080}},
          Shape{"21:9", {2520, 1080}}, Shape{"4:3", kReadmeShapes[0]},
          Shape{"19.5:9", kReadmeShapes[2]}, Shape{"21:9", kReadmeShapes[3]}}) {
        SCOPED_TRACE(std::string(shape.name) + " at " + std::to_string(shape.size.width) + "x" +
                     std::to_string(shape.size.height));
        const std::vector<Box> boxes = layOut(shape.size.width, shape.size.height);
        for (const Control& c : controls) {
            const std::string part = std::string("Touch Controls / ") + c.name;
            EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                    [&](const Box& b) { return b.part == part; }))
                << c.name << " is not on the screen";
        }
        expectTouchControlsWholeAndApart(boxes, shape.size.width, shape.size.height);
    }
    engine::Screen::setSize(width, height);
    if (board) board->setActive(boardShown);
}

// The buttons along the bottom lie within reach of the thumb resting on the movement stick or
// on the fire button, at every shape: no farther than 320 canvas units (some 4 cm on a phone)
// from the centre of either. The controls are drawn over what floats with the world (the depot's
// bandits' names and bars, the map's markers, the scanner's icon), under the menus.
TEST_P(TouchHudLayout, TheBottomButtonsAreInAThumbsReachAndDrawnOverTheFloatingTags) {
    step(5);
    engine::SceneObject* layout = engine::SceneObject::find("Touch Controls");
    ASSERT_NE(layout, nullptr);
    const auto* controls = layout->getComponent<engine::Canvas>();
    ASSERT_NE(controls, nullptr);
    bool tags = false;
    std::vector<std::string> marks;
    for (engine::Canvas* canvas : engine::findObjectsOfType<engine::Canvas>(true)) {
        if (canvas == controls || !canvas->isRootCanvas() || !canvas->isScreenSpace() ||
            canvas->sceneObject().isTemplate())
            continue;
        const std::string& name = canvas->sceneObject().name();
        // What floats with the world: the depot's bandits' names and bars, the map's markers
        // and the scanner's icon.
        if (name == "Screen Objectives Info" || name == "Scanner Canvas") {
            marks.push_back(name);
            EXPECT_LT(canvas->sortingOrder, controls->sortingOrder)
                << name << " is drawn over the touch controls";
        } else if (name == "Barrel Yard HUD") {
            tags = true;
            EXPECT_LT(canvas->sortingOrder, controls->sortingOrder)
                << name << " is drawn over the touch controls";
        } else if (canvas->sortingOrder >= 10) {
            EXPECT_GT(canvas->sortingOrder, controls->sortingOrder)
                << name << " is drawn under the touch controls";
        }
    }
    EXPECT_EQ(tags, std::string(GetParam()) == content::kDepotLevel);
    if (std::string(GetParam()) == content::kCourseLevel) {
        EXPECT_NE(std::find(marks.begin(), marks.end(), "Screen Objectives Info"), marks.end());
    }
    if (std::string(GetParam()) == content::kHarbourLevel) {
        EXPECT_NE(std::find(marks.begin(), marks.end(), "Scanner Canvas"), marks.end());
    }

    std::vector<std::string> bottom = {"Run Button",  "Crouch Button", "Sword Button",
                                       "Grab Button", "Power Button",  "Jump Button",
                                       "Use Button",  "Aim Button",    "Reload Button",
                                       "Draw Button", "Weapon Button"};
    if (std::string(GetParam()) == content::kDepotLevel) bottom.push_back("Get In Button");
    const auto centreOf = [&](const std::string& name) {
        engine::SceneObject* o = nullptr;
        for (auto* rect : layout->getComponentsInChildren<engine::RectTransform>(true))
            if (rect->sceneObject().name() == name) o = &rect->sceneObject();
        EXPECT_NE(o, nullptr) << name;
        if (!o) return engine::Vector2(0, 0);
        auto* rect = o->getComponent<engine::RectTransform>();
        rect->applyLayout();
        const auto c = rect->worldCorners();
        return engine::Vector2((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
    };
    const int width = engine::Screen::width(), height = engine::Screen::height();
    for (const Size s : kReadmeShapes) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        engine::Screen::setSize(s.width, s.height);
        const float scale = std::min(s.width / 1280.0f, s.height / 720.0f);
        const engine::Vector2 stick = centreOf("Movement Stick Place"),
                              fire = centreOf("Fire Button");
        for (const std::string& name : bottom) {
            const engine::Vector2 at = centreOf(name);
            const float reach = std::min((at - stick).magnitude(), (at - fire).magnitude()) / scale;
            EXPECT_LE(reach, 320) << name << " is out of both thumbs' reach";
        }
    }
    engine::Screen::setSize(width, height);
}

// At the wheel the vehicle HUD (every group of it shown, as for an armed vehicle that burns fuel)
// takes the place of the player's own HUD parts: on a phone or a tablet it stays whole and clear
// of the touch controls and of the hoverboard's panel beside them.
TEST_P(TouchHudLayout, AtTheWheelTheVehicleHudIsWholeAndClearOfTheControls) {
    step(5);
    auto* hud = player->getComponent<playerHUDManager>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->vehicleHUD, nullptr);
    hud->enableOrDisableHUD(false);
    hud->enableOrDisableVehicleHUD(true);
    for (const engine::Ref<engine::SceneObject>& group :
         {hud->ammoContent, hud->speedContent, hud->healthContent, hud->energyContent,
          hud->fuelContent, hud->vehicleCursor})
        group->setActive(true);
    hud->weaponName->text = "Roof Gun";
    hud->ammoInfo->text = "10/40";
    hud->currentSpeed->text = "120 / 120";
    engine::SceneObject* board = engine::SceneObject::find("Hoverboard Panel Canvas");
    if (board) board->setActive(true);
    const int width = engine::Screen::width(), height = engine::Screen::height();
    for (const Size s : {Size{2048, 1536}, Size{1280, 720}, Size{2340, 1080}, Size{2520, 1080}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        const std::vector<Box> boxes = layOut(s.width, s.height);
        ASSERT_TRUE(std::any_of(boxes.begin(), boxes.end(),
                                [](const Box& b) { return b.part == "Vehicle HUD"; }));
        expectWholeAndApart(boxes, s.width, s.height);
    }
    engine::Screen::setSize(width, height);
}

// The proving ground's ability and spell buttons (each shown only while its ability or spell
// is in hand) among the controls and the HUD every level gives the player: whole on the screen
// and clear of them all at every shape. The spells' and the ability wheel's buttons share places
// (the one shows in the spell circle, the other on the wheel's ground): each is laid out with
// the stations of its own ground.
struct ProvingTouchGround {
    std::vector<std::string> stations;
    std::vector<const char*> buttons;
};
const ProvingTouchGround kProvingTouchGrounds[] = {
    {{"teleport", "gravity ability", "spell circle"},
     {"Teleport Button", "Gravity Button", "Cast Button", "Next Spell Button",
      "Previous Spell Button"}},
    {{"teleport", "gravity ability", "ability wheel"},
     {"Teleport Button", "Gravity Button", "Wheel Button", "Ability Button"}},
};

class ProvingAbilityTouchLayout : public testing_support::PlayedByHand,
                                  public testing::WithParamInterface<int> {
  protected:
    ProvingAbilityTouchLayout()
        : PlayedByHand(content::kProvingLevel, kProvingTouchGrounds[GetParam()].stations) {}
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        PlayedByHand::SetUp();
    }
    void TearDown() override {
        PlayedByHand::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }
};

TEST_P(ProvingAbilityTouchLayout, TheAbilityAndSpellButtonsAreWholeAndClearOfTheControlsAndHud) {
    step(5);
    engine::SceneObject* layout = engine::SceneObject::find("Touch Controls");
    ASSERT_NE(layout, nullptr);
    const std::vector<const char*>& mine = kProvingTouchGrounds[GetParam()].buttons;
    for (const char* name : mine) {
        engine::SceneObject* button = nullptr;
        for (auto* b : layout->getComponentsInChildren<touchButtonListener>(true))
            if (b->sceneObject().name() == name) button = &b->sceneObject();
        ASSERT_NE(button, nullptr) << name;
        const auto* text = button->getComponentInChildren<engine::Text>(true);
        ASSERT_NE(text, nullptr) << name;
        const auto face = button->getComponent<engine::RectTransform>()->rect();
        EXPECT_LE(text->preferredWidth(), face.width) << name << "'s label is wider than it";
        EXPECT_LE(text->preferredHeight(), face.height) << name << "'s label is taller than it";
    }
    const int width = engine::Screen::width(), height = engine::Screen::height();
    for (const Size s : {Size{2048, 1536}, Size{1280, 720}, Size{2340, 1080}, Size{2520, 1080},
                         kReadmeShapes[0], kReadmeShapes[3]}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        const std::vector<Box> boxes = layOut(s.width, s.height);
        for (const char* name : mine)
            EXPECT_TRUE(std::any_of(
                boxes.begin(), boxes.end(),
                [&](const Box& b) { return b.part == std::string("Touch Controls / ") + name; }))
                << name << " is not laid out";
        expectTouchControlsWholeAndApart(boxes, s.width, s.height);
    }
    engine::Screen::setSize(width, height);
}

INSTANTIATE_TEST_SUITE_P(Grounds, ProvingAbilityTouchLayout, testing::Values(0, 1));

INSTANTIATE_TEST_SUITE_P(Levels, TouchHudLayout,
                         testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                         content::kOutskirtsLevel, content::kHarbourLevel,
                                         content::kDepotLevel));

INSTANTIATE_TEST_SUITE_P(Levels, HudLayout,
                         testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                         content::kOutskirtsLevel, content::kHarbourLevel,
                                         content::kDepotLevel));

}  // namespace
