// What covers what on the menu screens, as a player opens them: every screen of the home menu
// (Scenes, Options) and of the pause menu (Options, Controls, Touch Layout, Save, Load), the
// player's own menus (inventory, map, skills, experience, wardrobe) and the Die Menu, at the
// screen shapes of the touch layout and in English and in Spanish. On each: no widget drawn over
// another's text, none off the screen or under the home menu's ad banner, no HUD canvas drawn over
// the menu; closed, none of its widgets stays on the screen. Drawn over means later in the order
// the renderer draws and the click test reads (uiDrawOrder.h); a text's place is where its lines
// are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/player/playerAppearance.h"
#include "content/player/playerProgression.h"
#include "content/player/playerSkillsMenu.h"
#include "content/scenes/levelNames.h"
#include "content/scenes/menuPilot.h"
#include "content/ui/touchLayoutMenuCanvas.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layoutRebuilder.h"
#include "engine/ui/mask.h"
#include "engine/ui/rectMask2D.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/uiDrawOrder.h"
#include "src/character/appearance/characterAspectCustomizationUISystem.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/map/mapUISystem.h"
#include "src/progression/skills/playerSkillsUISystem.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/playedByHand.h"
#include "tests/support/sceneFixture.h"

// Named: the unity build puts this file beside others with helpers of the same names.
namespace menu_screens_cover {
namespace {

using engine::SceneObject;

struct Box {
    float xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    bool overlaps(const Box& o, float by = 1) const {
        return xmin + by < o.xmax && o.xmin + by < xmax && ymin + by < o.ymax && o.ymin + by < ymax;
    }
    bool empty() const { return xmax <= xmin || ymax <= ymin; }
    Box cut(const Box& o) const {
        return {std::max(xmin, o.xmin), std::max(ymin, o.ymin), std::min(xmax, o.xmax),
                std::min(ymax, o.ymax)};
    }
};

Box boxOf(const engine::RectTransform& rt) {
    const auto c = rt.worldCorners();
    Box b{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const auto& p : c)
        b.xmin = std::min(b.xmin, p.x), b.ymin = std::min(b.ymin, p.y),
        b.xmax = std::max(b.xmax, p.x), b.ymax = std::max(b.ymax, p.y);
    return b;
}

// A graphic as it is drawn: its place on the screen (a text's lines; cut by the masks above it)
// and its place in the draw order.
struct Drawn {
    engine::Graphic* graphic;
    Box box;
    engine::UiDrawKey key;
    std::vector<int> path;
    bool text;
};

std::string nameOf(const engine::Graphic& g) {
    std::string name = g.sceneObject().name();
    for (const engine::Transform* t = g.transform().parent(); t; t = t->parent())
        name = t->sceneObject().name() + "/" + name;
    if (auto* text = dynamic_cast<const engine::Text*>(&g)) name += " \"" + text->text + "\"";
    return name;
}

bool drawnBox(const engine::Graphic& g, const engine::RectTransform& rt, Box& out) {
    out = boxOf(rt);
    auto* text = dynamic_cast<const engine::Text*>(&g);
    if (!text) return !out.empty();
    if (text->text.empty()) return false;
    const engine::Rect local = text->layout().bounds();
    if (local.width <= 0) return false;
    const engine::Rect rect = rt.rect();
    const float sx = rect.width > 0 ? (out.xmax - out.xmin) / rect.width : 1;
    const float sy = rect.height > 0 ? (out.ymax - out.ymin) / rect.height : 1;
    out = {out.xmin + local.xMin() * sx, out.ymin + local.yMin() * sy, out.xmin + local.xMax() * sx,
           out.ymin + local.yMax() * sy};
    return !out.empty();
}

// Everything the screen-space canvases draw now.
std::vector<Drawn> drawnNow() {
    for (engine::Canvas* c : engine::findObjectsOfType<engine::Canvas>())
        if (c->isRootCanvas())
            if (auto* rt = c->rectTransform()) {
                rt->applyLayout();
                engine::LayoutRebuilder::forceRebuildLayoutImmediate(*rt);
            }
    std::vector<Drawn> out;
    for (engine::Graphic* g : engine::findObjectsOfType<engine::Graphic>()) {
        if (!g->enabled() || !g->canvas()) continue;
        engine::Canvas* root = g->canvas()->rootCanvas();
        if (!root->isScreenSpace() || g->drawnColor().a < 0.02f) continue;
        auto* rt = g->rectTransform();
        Box box;
        if (!rt || !drawnBox(*g, *rt, box)) continue;
        if (auto* mask = g->sceneObject().getComponent<engine::Mask>();
            mask && mask->enabled() && !mask->showMaskGraphic)
            continue;
        for (const engine::Transform* t = g->transform().parent(); t; t = t->parent()) {
            const SceneObject& o = t->sceneObject();
            const auto* m = o.getComponent<engine::Mask>();
            const auto* m2 = o.getComponent<engine::RectMask2D>();
            if ((m && m->enabled()) || (m2 && m2->enabled()))
                box = box.cut(boxOf(*static_cast<const engine::RectTransform*>(t)));
            if (&o == &root->sceneObject()) break;
        }
        if (box.empty()) continue;
        Drawn d{
            g, box, engine::uiDrawKeyOf(*g, *root), {}, dynamic_cast<engine::Text*>(g) != nullptr};
        engine::appendUiDrawPath(g->transform(), *root, d.path);
        out.push_back(std::move(d));
    }
    return out;
}

bool under(const engine::Transform& t, const SceneObject& top) {
    for (const engine::Transform* p = &t; p; p = p->parent())
        if (&p->sceneObject() == &top) return true;
    return false;
}

bool drawnUnder(const Drawn& a, const Drawn& b) {
    return engine::uiDrawnUnder(a.key, a.path, b.key, b.path);
}

// A graphic of the HUD: on a screen canvas drawn over the touch controls and under the pause
// canvas.
bool isHud(const engine::Graphic& g) {
    const engine::Canvas* root = g.canvas() ? g.canvas()->rootCanvas() : nullptr;
    return root && root->sortingOrder > 0 && root->sortingOrder < 10;
}

// The failures of one open screen `panel` (its widgets are those under it). Over a player's menu
// (`hudHidden`) the HUD hides: no graphic of a HUD canvas (drawn between the touch controls and
// the pause canvas) shows within the menu's box, under its translucent frame or over it.
void expectScreenClear(const SceneObject& panel, const std::string& where, bool hudHidden) {
    const std::vector<Drawn> drawn = drawnNow();
    const float width = float(engine::Screen::width()), height = float(engine::Screen::height());
    const SceneObject* banner = SceneObject::find("Ad Banner");
    Box bannerBox;
    const bool bannerShown =
        banner && banner->activeInHierarchy() &&
        (bannerBox = boxOf(*banner->getComponent<engine::RectTransform>()), true);
    const Drawn* lowest = nullptr;
    for (const Drawn& d : drawn)
        if (under(d.graphic->transform(), panel) && (!lowest || drawnUnder(d, *lowest)))
            lowest = &d;
    ASSERT_NE(lowest, nullptr) << where << ": " << panel.name() << " draws nothing";
    const Box panelBox = boxOf(*panel.getComponent<engine::RectTransform>());
    for (const Drawn& d : drawn) {
        const bool mine = under(d.graphic->transform(), panel);
        if (mine) {
            const Box& b = d.box;
            EXPECT_TRUE(b.xmin >= -1 && b.ymin >= -1 && b.xmax <= width + 1 && b.ymax <= height + 1)
                << where << ": " << nameOf(*d.graphic) << " lies off the screen";
            if (bannerShown) {
                EXPECT_FALSE(b.overlaps(bannerBox))
                    << where << ": " << nameOf(*d.graphic) << " lies under the ad banner";
            }
        } else if (drawnUnder(*lowest, d) && d.box.overlaps(panelBox) &&
                   d.key.root != lowest->key.root &&
                   (!banner || !under(d.graphic->transform(), *banner))) {
            ADD_FAILURE() << where << ": " << nameOf(*d.graphic)
                          << " of another canvas is drawn over " << panel.name();
        } else if (hudHidden && drawnUnder(d, *lowest) && d.box.overlaps(panelBox) &&
                   d.key.root != lowest->key.root && isHud(*d.graphic)) {
            ADD_FAILURE() << where << ": " << nameOf(*d.graphic) << " of the HUD shows with "
                          << panel.name() << " open";
        }
        if (!mine || !d.text) continue;
        for (const Drawn& over : drawn)
            if (&over != &d && drawnUnder(d, over) && over.box.overlaps(d.box) &&
                !under(d.graphic->transform(), over.graphic->sceneObject()))
                ADD_FAILURE() << where << ": " << nameOf(*over.graphic) << " covers "
                              << nameOf(*d.graphic);
    }
}

std::set<const engine::Graphic*> shownNow() {
    std::set<const engine::Graphic*> out;
    for (const Drawn& d : drawnNow()) out.insert(d.graphic);
    return out;
}

struct Shape {
    const char* name;
    int width, height;
};
// The touch layout's shapes, and the window's 4:3 and 19.5:9 at 720 pixels high.
constexpr Shape kShapes[] = {{"4:3", 2048, 1536},      {"16:9", 1280, 720},
                             {"19.5:9", 2340, 1080},   {"21:9", 2520, 1080},
                             {"4:3 window", 960, 720}, {"19.5:9 window", 1560, 720}};
constexpr const char* kLanguages[] = {"English", "Spanish"};

void setLanguage(const char* language) {
    if (gameLanguageSelector* selector = gameLanguageSelector::Instance())
        selector->setGameLanguage(language);
}

// A screen, opened and closed as a player does it, and the object it shows; a player's menu
// hides the HUD while it is open.
struct Screen {
    const char* name;
    std::function<void()> open, close;
    std::function<SceneObject*()> panel;
    bool playersMenu = false;
};

// Each screen at each shape and in each language; closed, nothing of it stays.
void expectEveryScreen(const std::vector<Screen>& screens, const std::function<void(int)>& step) {
    for (const char* language : kLanguages) {
        setLanguage(language);
        step(2);
        for (const Screen& screen : screens) {
            const std::set<const engine::Graphic*> before = shownNow();
            screen.open();
            step(5);
            SceneObject* panel = screen.panel();
            ASSERT_TRUE(panel && panel->activeInHierarchy())
                << screen.name << " did not open in " << language;
            for (const Shape& shape : kShapes) {
                engine::Screen::setSize(shape.width, shape.height);
                expectScreenClear(*panel,
                                  std::string(screen.name) + ", " + language + ", " + shape.name,
                                  screen.playersMenu);
            }
            engine::Screen::setSize(1280, 720);
            screen.close();
            step(30);
            const std::set<const engine::Graphic*> after = shownNow();
            for (const engine::Graphic* g : after)
                if (!before.count(g))
                    ADD_FAILURE() << screen.name << " closed, " << nameOf(*g)
                                  << " stays on the screen";
            // The HUD a player's menu hid is back.
            if (screen.playersMenu)
                for (const engine::Graphic* g : before)
                    if (!after.count(g) && isHud(*g))
                        ADD_FAILURE() << screen.name << " closed, " << nameOf(*g)
                                      << " of the HUD does not come back";
        }
    }
    setLanguage("English");
}

class MenuScreensCover : public testing_support::PlayedByHand {
  protected:
    MenuScreensCover() : PlayedByHand(content::kCourseLevel, {"(the player alone)"}) {}

    SceneObject* pauseScreen(const char* name) const {
        for (const menuPause::submenuInfo& s : part<menuPause>()->submeneInfoList)
            if (s.Name == name) return s.menuGameObject.get();
        return nullptr;
    }
    SceneObject* shown(const char* name) const {
        SceneObject* o = SceneObject::find(name);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    void clickNamed(const char* name) { click(shown(name)); }
    // The Privacy button as a screen shows it when the player must be offered privacy options.
    static void showPrivacy(SceneObject* screen) {
        if (engine::Transform* t = screen ? screen->transform().find("Privacy Button") : nullptr)
            t->sceneObject().setActive(true);
    }

    void expectEveryScreen(const std::vector<Screen>& screens) {
        menu_screens_cover::expectEveryScreen(screens, [this](int frames) { step(frames); });
    }
};

TEST_F(MenuScreensCover, ThePauseMenusScreens) {
    step(30);
    const auto pauseKey = [this] { tap(engine::KeyCode::Escape); };
    expectEveryScreen({
        {"the pause menu", pauseKey, pauseKey,
         [this] { return part<menuPause>()->pauseMenu.get(); }},
        {"the pause menu's options",
         [this, pauseKey] {
             pauseKey();
             clickNamed("Pause Options Button");
         },
         [this] {
             clickNamed("Options Back Button");
             clickNamed("Resume Button");
         },
         [this] {
             showPrivacy(pauseScreen("Options"));
             return pauseScreen("Options");
         }},
        {"the pause menu's controls",
         [this, pauseKey] {
             pauseKey();
             clickNamed("Pause Options Button");
             clickNamed("Options Controls Button");
         },
         [this] {
             clickNamed("Controls Back Button");
             clickNamed("Options Back Button");
             clickNamed("Resume Button");
         },
         [this] { return pauseScreen("Controls"); }},
        {"the pause menu's save screen",
         [this, pauseKey] {
             pauseKey();
             clickNamed("Pause Save Button");
         },
         [this] {
             clickNamed("Close Button");
             clickNamed("Resume Button");
         },
         [this] { return pauseScreen("Save Menu"); }},
        {"the pause menu's load screen",
         [this, pauseKey] {
             pauseKey();
             clickNamed("Pause Load Button");
         },
         [this] {
             clickNamed("Close Button");
             clickNamed("Resume Button");
         },
         [this] { return pauseScreen("Load Menu"); }},
    });
}

TEST_F(MenuScreensCover, ThePlayersMenus) {
    step(30);
    // The mission box as a running mission shows it, under the HUD's readings.
    SceneObject* missionBox = SceneObject::find("Objective Info Panel");
    ASSERT_NE(missionBox, nullptr);
    missionBox->setActive(true);
    if (engine::Transform* t = missionBox->transform().find("Objective Name Text")) {
        t->sceneObject().setActive(true);
        t->sceneObject().getComponent<engine::Text>()->text = "Reach The Lookout";
    }
    const auto byKey = [this](engine::KeyCode key) {
        return [this, key] {
            tap(key);
            step(20);
        };
    };
    expectEveryScreen({
        {"the inventory", byKey(engine::KeyCode::I), byKey(engine::KeyCode::I),
         [this] { return part<inventoryManager>()->inventoryPanel.get(); }, true},
        {"the wardrobe", byKey(content::kAspectMenuKey), byKey(content::kAspectMenuKey),
         [this] {
             return part<inventoryCharacterCustomizationSystem>()
                 ->mainCharacterAspectCustomizationUISystem->menuPanelObject.get();
         },
         true},
        {"the skills menu", byKey(content::kSkillsMenuKey), byKey(content::kSkillsMenuKey),
         [this] { return part<playerSkillsUISystem>()->skillsMenuPanel.get(); }, true},
        {"the map", byKey(engine::KeyCode::M), byKey(engine::KeyCode::M),
         [] {
             mapUISystem* map = engine::findObjectOfType<mapUISystem>();
             return map ? map->mapMenu.get() : nullptr;
         },
         true},
        {"the experience menu", byKey(content::kExperienceMenuKey),
         byKey(content::kExperienceMenuKey),
         [this] { return part<playerExperienceSystem>()->experienceMenuGameObject.get(); }, true},
    });
}

// The Die Menu as a player meets it: killed by a blow, the screen opens once his body lies
// still; its Get Up button stands him up.
TEST_F(MenuScreensCover, TheDieMenu) {
    step(150);
    health* life = part<playerComponentsManager>()->getHealth();
    ASSERT_NE(life, nullptr);
    SceneObject* dieMenu = pauseScreen(part<menuPause>()->mainDeathMenuName.c_str());
    ASSERT_NE(dieMenu, nullptr);
    SceneObject& club = SceneObject::create("Bandit's Club");
    expectEveryScreen({
        {"the Die Menu",
         [this, life, dieMenu, &club] {
             applyDamage::checkHealth(&club, player, life->getCurrentHealthAmount() + 50,
                                      engine::Vector3(0, 0, 1),
                                      player->transform().position() + engine::Vector3(0, 1, 0),
                                      &club, false, false, true, true, false, false, -1, -1);
             for (int frames = 0; !dieMenu->activeInHierarchy() && frames < 60 * 10; ++frames)
                 step(1);
         },
         [this] {
             clickNamed("Get Up Button");
             step(60 * 4);
         },
         [dieMenu] { return dieMenu; }},
    });
}

// The Touch Layout screen, opened from the pause menu's options on a phone, over the touch
// buttons it lets the player drag.
class TouchLayoutScreenCover : public MenuScreensCover {
  protected:
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        MenuScreensCover::SetUp();
    }
    void TearDown() override {
        MenuScreensCover::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }
    // A finger down on the middle of the shown object of that name, and up two frames later.
    void fingerOn(const char* name) {
        SceneObject* target = shown(name);
        ASSERT_NE(target, nullptr) << name << " is not shown";
        const Box b = boxOf(*target->getComponent<engine::RectTransform>());
        const engine::Vector2 on((b.xmin + b.xmax) / 2, (b.ymin + b.ymax) / 2);
        engine::ScriptedInput& input = engine::InputSystem::current()->scripted();
        input.touchDown(1, on);
        step(2);
        input.touchUp(1, on);
        step(2);
    }
};

TEST_F(TouchLayoutScreenCover, TheTouchLayoutScreen) {
    step(30);
    expectEveryScreen({
        {"the touch layout",
         [this] {
             fingerOn("Pause Button");
             fingerOn("Pause Options Button");
             fingerOn("Options Touch Layout Button");
         },
         [this] {
             fingerOn("Touch Layout Back Button");
             fingerOn("Options Back Button");
             fingerOn("Resume Button");
         },
         [this] { return pauseScreen(content::kPauseTouchLayoutMenuName); }},
    });
}

// The home menu with the ad service's banner shown at the bottom.
class HomeMenuScreensCover : public testing_support::SceneFixture {
  protected:
    static inline std::vector<std::string> lines;
    void SetUp() override {
        lines.clear();
        content::registerDemoScenes(lines);
        engine::SceneManager::loadScene("MainMenu");
        step(1);
        // Played by hand: the front end's pilot does not click Start.
        for (content::MenuPilot* pilot : engine::findObjectsOfType<content::MenuPilot>())
            pilot->setEnabled(false);
        step(2);
    }
    void fingerOn(const char* name) {
        SceneObject* target = SceneObject::find(name);
        ASSERT_TRUE(target && target->activeInHierarchy()) << name;
        ASSERT_TRUE(content::pressMouseOn(*target)) << name;
        step(1);
        content::releaseMouse();
        step(2);
    }
};

TEST_F(HomeMenuScreensCover, TheHomeMenusScreens) {
    SceneObject* banner =
        SceneObject::find("Home Canvas")->transform().find("Ad Banner")
            ? &SceneObject::find("Home Canvas")->transform().find("Ad Banner")->sceneObject()
            : nullptr;
    ASSERT_NE(banner, nullptr);
    const auto withBanner = [banner] { banner->setActive(true); };
    // The screen, the banner shown with it as the ad service shows it.
    const auto shownWithBanner = [withBanner](const char* name) {
        return [name, withBanner] {
            withBanner();
            SceneObject* screen = SceneObject::find(name);
            if (engine::Transform* t =
                    screen ? screen->transform().find("Privacy Button") : nullptr)
                t->sceneObject().setActive(true);
            return screen;
        };
    };
    expectEveryScreen(
        {
            {"the home menu", [] {}, [] {}, shownWithBanner("Main Menu")},
            {"the scene list", [this] { fingerOn("Scenes Button"); },
             [this] { fingerOn("Scenes Back Button"); }, shownWithBanner("Scene List")},
            {"the options", [this] { fingerOn("Options Button"); },
             [this] { fingerOn("Back Button"); }, shownWithBanner("Options")},
        },
        [this](int frames) { step(frames); });
}

}  // namespace
}  // namespace menu_screens_cover
