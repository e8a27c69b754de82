// Every menu panel of every level laid out at a tablet's 4:3, 16:9 and a phone's 19.5:9 and
// 21:9: each text it shows lies inside its panel, is not cut by a mask it is seen through, and
// is clear of the panel's other texts. A text's place is where it is drawn (its lines as the
// text layout puts them), not its rectangle. The menus that show the game's own data show it
// as a player meets it: the mission board opened at its board with each mission picked, the
// inventory holding every item of the level's catalog, the workbench's list of what the player
// carries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/levels/compound/compoundLevel.h"
#include "content/levels/course/courseLevel.h"
#include "content/levels/depot/depotLevel.h"
#include "content/levels/harbour/harbourLevel.h"
#include "content/levels/outskirts/outskirtsLevel.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layoutRebuilder.h"
#include "engine/ui/rectMask2D.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/crafting/craftingObjectButtonInfo.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/progression/missions/objectiveStationSystem.h"
#include "src/progression/missions/objectiveStationUISystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector2;

struct Box {
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    bool overlaps(const Box& o, float by = 0.5f) const {
        return xmin + by < o.xmax && o.xmin + by < xmax && ymin + by < o.ymax && o.ymin + by < ymax;
    }
    bool holds(const Box& o, float slack = 0.5f) const {
        return o.xmin >= xmin - slack && o.ymin >= ymin - slack && o.xmax <= xmax + slack &&
               o.ymax <= ymax + slack;
    }
};

Box boxOf(const engine::RectTransform& rt) {
    const auto c = rt.worldCorners();
    return {c[0].x, c[0].y, c[2].x, c[2].y};
}

// Where the text's shown lines are drawn on the screen; false when it shows nothing.
bool drawnBox(const engine::Text& text, Box& out) {
    const auto* rt = dynamic_cast<const engine::RectTransform*>(&text.transform());
    if (!rt) return false;
    const engine::Rect local = text.layout().bounds();
    if (local.width <= 0) return false;
    const engine::Rect rect = rt->rect();
    const Box whole = boxOf(*rt);
    const float sx = rect.width > 0 ? (whole.xmax - whole.xmin) / rect.width : 1;
    const float sy = rect.height > 0 ? (whole.ymax - whole.ymin) / rect.height : 1;
    out = {whole.xmin + local.xMin() * sx, whole.ymin + local.yMin() * sy,
           whole.xmin + local.xMax() * sx, whole.ymin + local.yMax() * sy};
    return true;
}

struct Shown {
    std::string name;
    Box box;
};

// The texts a panel shows: enabled, not see-through, with something to say, and not wholly
// hidden by a mask (a scroll view's rows out of its view). A text that a mask cuts in part is
// reported through `cut`.
std::vector<Shown> shownTexts(SceneObject& panel, std::vector<std::string>& cut) {
    std::vector<Shown> out;
    for (engine::Text* text : panel.getComponentsInChildren<engine::Text>(false)) {
        if (!text->enabled() || text->color.a < 0.02f || text->text.empty()) continue;
        Shown shown{text->sceneObject().name() + " \"" + text->text + "\"", {}};
        if (!drawnBox(*text, shown.box)) continue;
        bool hidden = false, clipped = false;
        for (engine::Transform* t = text->transform().parent(); t; t = t->parent()) {
            if (!t->sceneObject().getComponent<engine::RectMask2D>()) continue;
            const Box mask = boxOf(*static_cast<engine::RectTransform*>(t));
            if (!mask.overlaps(shown.box, 0))
                hidden = true;
            else if (!mask.holds(shown.box))
                clipped = true;
        }
        if (hidden) continue;
        if (clipped) cut.push_back(shown.name);
        out.push_back(shown);
    }
    return out;
}

// The menus' panels: the children of the screen-space root canvases drawn over the HUD.
std::vector<SceneObject*> menuPanels() {
    std::vector<SceneObject*> panels;
    for (engine::Canvas* canvas : engine::findObjectsOfType<engine::Canvas>(true)) {
        if (!canvas->isRootCanvas() || !canvas->isScreenSpace() || canvas->sortingOrder < 10)
            continue;
        SceneObject& root = canvas->sceneObject();
        if (root.isTemplate()) continue;
        for (engine::Transform* child : root.transform().children()) {
            SceneObject& o = child->sceneObject();
            if (!o.isTemplate() && o.getComponent<engine::RectTransform>()) panels.push_back(&o);
        }
    }
    return panels;
}

void layOutTree(SceneObject& panel) {
    for (engine::Transform* t = &panel.transform(); t; t = t->parent())
        if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) rt->applyLayout();
    if (auto* rt = panel.getComponent<engine::RectTransform>())
        engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rt);
}

// The panel's texts inside it, whole and apart from each other.
void expectTextsFit(SceneObject& panel) {
    layOutTree(panel);
    const Box inside = boxOf(*panel.getComponent<engine::RectTransform>());
    std::vector<std::string> cut;
    const std::vector<Shown> texts = shownTexts(panel, cut);
    for (const std::string& name : cut)
        ADD_FAILURE() << panel.name() << ": " << name << " is cut by the view it is seen through";
    for (size_t i = 0; i < texts.size(); ++i) {
        EXPECT_TRUE(inside.holds(texts[i].box))
            << panel.name() << ": " << texts[i].name << " runs past the panel";
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].box.overlaps(texts[j].box))
                << panel.name() << ": " << texts[i].name << " is drawn over " << texts[j].name;
    }
}

// A button must stand this far inside its panel's edges (canvas units), as the panels' own
// margins have it: one flush with an edge reads as cut off.
constexpr float kButtonMargin = 8;

// The panel's buttons shown inside it, short of its edges.
void expectButtonsInside(SceneObject& panel) {
    const Box inside = boxOf(*panel.getComponent<engine::RectTransform>());
    const float m = kButtonMargin * (inside.xmax - inside.xmin) /
                    std::max(1.0f, panel.getComponent<engine::RectTransform>()->rect().width);
    const Box within{inside.xmin + m, inside.ymin + m, inside.xmax - m, inside.ymax - m};
    for (engine::Button* button : panel.getComponentsInChildren<engine::Button>(false)) {
        const auto* rt = button->sceneObject().getComponent<engine::RectTransform>();
        if (!rt || !button->enabled()) continue;
        EXPECT_TRUE(within.holds(boxOf(*rt), 0))
            << panel.name() << ": " << button->sceneObject().name()
            << " is not inside the panel short of its edges";
    }
}

struct Shape {
    const char* name;
    int width, height;
};
constexpr Shape kShapes[] = {
    {"4:3", 960, 720}, {"16:9", 1280, 720}, {"19.5:9", 1560, 720}, {"21:9", 1680, 720}};

// Each of the panels, shown alone, at every shape.
void expectEveryPanelFits(const std::vector<SceneObject*>& panels) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.name);
        engine::Screen::setSize(shape.width, shape.height);
        for (SceneObject* panel : panels) {
            const bool shown = panel->activeSelf();
            panel->setActive(true);
            expectTextsFit(*panel);
            expectButtonsInside(*panel);
            panel->setActive(shown);
        }
    }
}

class MenuLayout : public testing_support::DemoLevelFixture,
                   public testing::WithParamInterface<const char*> {
  protected:
    MenuLayout() : DemoLevelFixture(GetParam()) {}

    engine::ScriptedInput& input() { return engine::InputSystem::current()->scripted(); }

    // A left click on the middle of the element, as the player's mouse does it.
    void click(engine::RectTransform& target) {
        const Box b = boxOf(target);
        input().moveMouse(Vector2((b.xmin + b.xmax) / 2, (b.ymin + b.ymax) / 2));
        step(1);
        input().pressMouseButton(0);
        step(1);
        input().releaseMouseButton(0);
        step(2);
    }

    playerComponentsManager& registry() { return *player->getComponent<playerComponentsManager>(); }
};

TEST_P(MenuLayout, EveryPanelsTextsLieInsideItAndApartAtEveryShape) {
    step(5);
    const std::vector<SceneObject*> panels = menuPanels();
    ASSERT_FALSE(panels.empty());
    expectEveryPanelFits(panels);
}

TEST_P(MenuLayout, TheInventoryShowsEveryItemsNameWholeInItsSlot) {
    step(5);
    inventoryManager* inventory = registry().getInventoryManager();
    ASSERT_NE(inventory, nullptr);
    // The longest name first, then the rest of the catalog while the bag has room.
    inventory->addObjectAmountToInventoryByName(content::kLitFlashlight, 1);
    for (const inventoryInfo& item : content::levelItemCatalog().inventoryList)
        if (!item.Name.empty()) inventory->addObjectAmountToInventoryByName(item.Name, 1);
    inventory->openOrCLoseInventoryFromTouch();
    step(3);
    ASSERT_TRUE(inventory->isInventoryMenuOpened());
    SceneObject* panel = inventory->inventoryPanel.get();
    ASSERT_NE(panel, nullptr);
    layOutTree(*panel);
    // Each slot, in view or scrolled out of it, shows its item's name within itself.
    bool flashlight = false;
    for (const auto& widget : inventory->menuIconElementList) {
        if (!widget || !widget->iconName || !widget->button) continue;
        const engine::Text& name = *widget->iconName;
        if (name.text.empty() || !name.sceneObject().activeInHierarchy()) continue;
        flashlight = flashlight || name.text == content::kLitFlashlight;
        Box drawn;
        ASSERT_TRUE(drawnBox(name, drawn)) << name.text;
        EXPECT_TRUE(boxOf(*widget->button->sceneObject().getComponent<engine::RectTransform>())
                        .holds(drawn))
            << name.text << " runs out of its slot";
        EXPECT_TRUE(name.layout().fits) << name.text;
    }
    EXPECT_TRUE(flashlight) << "the working flashlight has a slot";
    expectEveryPanelFits({panel});
}

// The course's mission board, opened at the board: each mission picked in the list shows its
// name, its descriptions and its rewards within the board and clear of the list.
class CourseMenus : public MenuLayout {};

TEST_P(CourseMenus, TheMissionBoardShowsEachMissionWithinItself) {
    step(5);
    objectiveStationSystem* board = nullptr;
    for (auto* station : engine::findObjectsOfType<objectiveStationSystem>(true))
        if (station->sceneObject().name() == "Mission Board") board = station;
    ASSERT_NE(board, nullptr);
    board->sceneObject().setActive(true);
    board->setCurrentPlayer(player);
    board->activateObjectiveStation();
    step(2);
    objectiveStationUISystem* menu = registry().mainObjectiveStationUISystem.get();
    ASSERT_NE(menu, nullptr);
    SceneObject* panel = menu->objectiveStationMenu.get();
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    ASSERT_GE(menu->objectiveSlotInfoList.size(), 2u);
    for (size_t i = 0; i < menu->objectiveSlotInfoList.size(); ++i) {
        SCOPED_TRACE("mission " + std::to_string(i));
        auto& slot = menu->objectiveSlotInfoList[i];
        if (i > 0) {
            ASSERT_TRUE(slot.objectiveSlotGameObject);
            layOutTree(*panel);
            click(*slot.objectiveSlotGameObject->getComponent<engine::RectTransform>());
        }
        ASSERT_TRUE(menu->objectiveFullDescriptionText);
        EXPECT_EQ(menu->objectiveFullDescriptionText->text, slot.objectiveFullDescription);
        EXPECT_FALSE(slot.objectiveFullDescription.empty());
        expectEveryPanelFits({panel});
    }
}

TEST_P(CourseMenus, TheWorkbenchListsWhatThePlayerCarriesInItsColumns) {
    step(5);
    inventoryManager* inventory = registry().getInventoryManager();
    ASSERT_NE(inventory, nullptr);
    for (const char* item : {content::kLitFlashlight, content::kHealthKit, content::kBattery,
                             content::kPistolAmmo, content::kCampfireKit})
        inventory->addObjectAmountToInventoryByName(item, 2);
    craftingSystem* facade = registry().getCraftingSystem();
    craftingUISystem* crafting = facade ? facade->mainCraftingUISystem.get() : nullptr;
    ASSERT_NE(crafting, nullptr);
    crafting->openOrCloseMenuPanel(true);
    step(2);
    SceneObject* panel = crafting->menuPanelObject.get();
    ASSERT_TRUE(panel && panel->activeInHierarchy());
    SceneObject* carried = nullptr;
    for (engine::Button* b : panel->getComponentsInChildren<engine::Button>(false))
        if (b->sceneObject().name() == "Carried Button") carried = &b->sceneObject();
    ASSERT_NE(carried, nullptr);
    layOutTree(*panel);
    click(*carried->getComponent<engine::RectTransform>());
    ASSERT_TRUE(crafting->showingInventoryList);
    expectEveryPanelFits({panel});
    // Each carried item's name lies within its own row.
    int rows = 0;
    for (auto& row : crafting->currentInventoryInfoList) {
        if (!row || !row->buttonGameObject || !row->buttonGameObject->activeInHierarchy()) continue;
        Box name;
        ASSERT_TRUE(drawnBox(*row->objectNameText, name));
        EXPECT_TRUE(
            boxOf(*row->buttonGameObject->getComponent<engine::RectTransform>()).holds(name))
            << row->objectNameText->text << " runs out of its row";
        ++rows;
    }
    EXPECT_EQ(rows, 5);
}

INSTANTIATE_TEST_SUITE_P(Levels, MenuLayout,
                         testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                         content::kOutskirtsLevel, content::kHarbourLevel,
                                         content::kDepotLevel));
INSTANTIATE_TEST_SUITE_P(Course, CourseMenus, testing::Values(content::kCourseLevel));

}  // namespace
