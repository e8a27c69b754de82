// The controls page and the pause menu's Controls against the levels' own action tables: the
// page (docs/controls.md) is what the tables make of it, and the Controls screen, paged through
// by hand, shows every action of a level's table under its group. With CONTROLS_PAGE_WRITE set
// to a path, the page test writes the page there instead (tools/controls-page.sh).
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "content/scenes/levelActions.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/sceneManager.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/ui/text.h"
#include "src/input/editButtonInput.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/controlsPage.h"
#include "tests/content/controlsUnbound.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;

const std::vector<std::string> kLevels = {content::kCourseLevel,    content::kCompoundLevel,
                                          content::kOutskirtsLevel, content::kHarbourLevel,
                                          content::kDepotLevel,     content::kProvingLevel};

class ControlsPage : public testing_support::DemoLevelFixture {
  protected:
    std::string folder;
    explicit ControlsPage(std::string level = content::kCourseLevel)
        : DemoLevelFixture(std::move(level)) {}

    void SetUp() override {
        folder = std::filesystem::temp_directory_path().string() + "/controls_page_" +
                 std::to_string(::getpid());
        std::filesystem::remove_all(folder);
        engine::Application::setPersistentDataPath(folder);
        DemoLevelFixture::SetUp();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
};

// The page holds the tables as a touch platform builds them: every touch button of the layout
// bound, and no key-binding file read.
TEST_F(ControlsPage, TheControlsPageIsTheLevelsActionTables) {
    engine::Application::setPlatform(engine::Platform::Android);
    controls_page::Page page(kLevels);
    for (const std::string& level : kLevels) {
        engine::SceneManager::loadScene(level);
        step(2);
        player = SceneObject::findWithTag("Player");
        page.addLevel(level, content::levelActionTable(),
                      player ? player->getComponent<playerInputManager>() : nullptr);
    }
    engine::Application::setPlatform(engine::Platform::Desktop);
    const std::string text = page.text(controls_page::unboundHandlers());

    if (const char* out = std::getenv("CONTROLS_PAGE_WRITE")) {
        std::ofstream(out, std::ios::binary) << text;
        GTEST_SKIP() << "wrote " << out;
    }
    std::ifstream in(std::string(PROJECT_SOURCE_DIR) + "/docs/controls.md", std::ios::binary);
    const std::string onFile((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(onFile, text) << "docs/controls.md differs from the levels' action tables: run "
                               "tools/controls-page.sh";
}

class ControlsScreen : public ControlsPage, public testing::WithParamInterface<const char*> {
  protected:
    ControlsScreen() : ControlsPage(GetParam()) {}

    void click(const char* name) {
        SceneObject* target = SceneObject::find(name);
        ASSERT_NE(target, nullptr) << name;
        ASSERT_TRUE(content::pressMouseOn(*target)) << name;
        step(1);
        content::releaseMouse();
        step(2);
    }
    void press(KeyCode key) {
        auto& script = engine::InputSystem::current()->scripted();
        script.pressKey(key);
        step(1);
        script.releaseKey(key);
        step(2);
    }
};

// Paged through from its first page round to it again, the Controls screen shows each group of
// the table once, titled with its name, with a row for each of its actions and its key.
TEST_P(ControlsScreen, ListsEveryActionOfTheLevelUnderItsGroup) {
    step(40);
    press(KeyCode::Escape);
    click("Pause Options Button");
    click("Options Controls Button");
    const inputManager& table = content::levelActionTable();
    const engine::Text* title = table.currentInputPanelListText.get();
    ASSERT_NE(title, nullptr);

    std::map<std::string, std::map<std::string, std::string>> shown;
    const std::string first = title->text;
    for (int page = 0; page < 200; ++page) {
        if (page > 0 && title->text == first) break;
        EXPECT_FALSE(shown.count(title->text)) << title->text << " shown twice";
        auto& rows = shown[title->text];
        SceneObject* menu = SceneObject::find("Controls Menu");
        ASSERT_NE(menu, nullptr);
        for (editButtonInput* b : menu->getComponentsInChildren<editButtonInput>(false))
            if (b->editButtonInputActive && b->actionNameText.get() && b->actionKeyText.get())
                rows[b->actionNameText.get()->text] = b->actionKeyText.get()->text;
        click("Controls Next Button");
    }
    for (const inputManager::multiAxes& group : table.multiAxesList) {
        SCOPED_TRACE(group.axesName);
        ASSERT_TRUE(shown.count(group.axesName));
        const auto& rows = shown.at(group.axesName);
        for (const inputManager::Axes& action : group.axes) {
            ASSERT_TRUE(rows.count(action.Name)) << action.Name;
            EXPECT_EQ(rows.at(action.Name), engine::keyCodeName(action.key)) << action.Name;
        }
        EXPECT_EQ(rows.size(), group.axes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ControlsScreen,
                         testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                         content::kOutskirtsLevel, content::kHarbourLevel,
                                         content::kDepotLevel, content::kProvingLevel));

}  // namespace
