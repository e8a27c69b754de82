// A key refused on the Controls screen, by hand with the keys and the mouse: the row clicked waits
// for its key, a key another action holds is refused with the reason on the screen in the
// player's language while the row keeps waiting, and a free key is taken and clears the reason.
// Only the action table's keys are refused: a digit, which no action holds, is taken.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "content/scenes/menuPilot.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/ui/text.h"
#include "src/input/editButtonInput.h"
#include "src/input/inputManager.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;

struct Refusal {
    const char* language;
    const char* line;  // the reason shown for P pressed on the Pause row
};

class ControlsKeyRefused : public testing_support::DemoLevelFixture,
                           public testing::WithParamInterface<Refusal> {
  protected:
    std::string folder;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path().string() + "/controls_refused_" +
                 std::to_string(::getpid());
        std::filesystem::remove_all(folder);
        engine::Application::setPersistentDataPath(folder);
        content::setLevelAreasOnly({"damage"});
        DemoLevelFixture::SetUp();
        step(40);
        gameLanguageSelector::Instance()->setGameLanguage(GetParam().language);
        step(2);
    }
    void TearDown() override {
        if (auto* selector = gameLanguageSelector::Instance()) selector->setGameLanguage("English");
        content::setLevelAreasOnly({});
        std::filesystem::remove_all(folder);
    }

    menuPause& hub() { return *player->getComponent<menuPause>(); }
    void click(SceneObject& target) {
        ASSERT_TRUE(content::pressMouseOn(target)) << target.name();
        step(1);
        content::releaseMouse();
        step(2);
    }
    void click(const char* name) {
        SceneObject* target = SceneObject::find(name);
        ASSERT_NE(target, nullptr) << name;
        click(*target);
    }
    void press(KeyCode key) {
        auto& script = engine::InputSystem::current()->scripted();
        script.pressKey(key);
        step(1);
        script.releaseKey(key);
        step(2);
    }
    static editButtonInput* rebindButton(const std::string& action) {
        SceneObject* menu = SceneObject::find("Controls Menu");
        if (!menu) return nullptr;
        for (editButtonInput* b : menu->getComponentsInChildren<editButtonInput>(false))
            if (b->sceneObject().name() == action && b->editButtonInputActive) return b;
        return nullptr;
    }
    static std::string refusal() {
        const SceneObject* o = SceneObject::find("Controls Refusal");
        const auto* text = o ? o->getComponent<engine::Text>() : nullptr;
        return text && o->activeInHierarchy() ? text->text : "(none shown)";
    }
    // The Controls screen, paged to the row of `action`.
    editButtonInput* openControlsAt(const std::string& action) {
        press(KeyCode::Escape);
        EXPECT_TRUE(hub().gamePaused);
        click("Pause Options Button");
        click("Options Controls Button");
        for (int i = 0; i < 60 && !rebindButton(action); ++i) click("Controls Next Button");
        return rebindButton(action);
    }
};

TEST_P(ControlsKeyRefused, ATakenKeyIsRefusedWithItsReasonOnTheScreenAndAFreeKeyIsTaken) {
    editButtonInput* pause = openControlsAt("Pause");
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(refusal(), "");
    click(pause->sceneObject());
    ASSERT_EQ(pause->actionKeyText->text, "...");

    press(KeyCode::P);
    EXPECT_EQ(pause->actionKeyText->text, "...") << "the row stops waiting on a refused key";
    EXPECT_EQ(refusal().rfind(GetParam().line, 0), 0u) << refusal();
    EXPECT_NE(refusal().find('P'), std::string::npos) << refusal();

    press(KeyCode::Alpha7);
    EXPECT_EQ(pause->actionKeyText->text, "Alpha7");
    EXPECT_EQ(refusal(), "");

    // A refusal, then the capture left by Back: the row has its key and the reason is gone.
    click(pause->sceneObject());
    press(KeyCode::P);
    ASSERT_NE(refusal(), "");
    click("Controls Back Button");
    EXPECT_EQ(pause->actionKeyText->text, "Alpha7");
    click("Options Controls Button");
    EXPECT_EQ(refusal(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ControlsKeyRefused,
    testing::Values(Refusal{"English", "Key P already assigned on the action "},
                    Refusal{"Spanish", "La tecla P ya está asignada a la acción "}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.language); });

}  // namespace
