// The language area played in the whole course: the options panel's texts, its hidden page's
// too, and the pause menu's, switch to Spanish with a click on "Spanish" and back with "English".
#include <gtest/gtest.h>

#include <string>

#include "content/levels/course/demoLanguage.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/text.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::SceneObject;

class DemoLanguageArea : public testing_support::DemoLevelFixture {};

TEST_F(DemoLanguageArea, TheOptionsPanelSwitchesToSpanishAndBack) {
    for (int frame = 0; frame < 45000 && content::levelTime() < content::kLanguageStart + 4;
         ++frame)
        step(1);
    // The panel is up, in Spanish, over the scene.
    SceneObject* canvas = SceneObject::find("Language Options Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_TRUE(canvas->activeInHierarchy());
    // The pause menu, opened now with its key, reads in Spanish too.
    auto* hub = player->getComponent<menuPause>();
    ASSERT_NE(hub, nullptr);
    auto& keys = engine::InputSystem::current()->scripted();
    const auto tapEscape = [&] {
        keys.pressKey(engine::KeyCode::Escape);
        step(1);
        keys.releaseKey(engine::KeyCode::Escape);
        step(2);
    };
    tapEscape();
    ASSERT_TRUE(hub->gamePaused);
    ASSERT_TRUE(hub->pauseMenu && hub->pauseMenu->activeInHierarchy());
    std::string shown;
    for (const engine::Text* text : hub->pauseMenu->getComponentsInChildren<engine::Text>())
        shown += "[" + text->text + "]";
    for (const char* spanish : {"[En pausa]", "[Continuar]", "[Reiniciar]", "[Inicio]"})
        EXPECT_NE(shown.find(spanish), std::string::npos) << spanish << " in " << shown;
    tapEscape();
    ASSERT_FALSE(hub->gamePaused);
    for (int frame = 0; frame < 45000 && content::levelTime() < content::kLanguageEnd; ++frame)
        step(1);
    const char* inOrder[] = {
        "language: the options panel opens: \"Options\", \"Back\"",
        "language: click \"Spanish\"",
        "language: the game speaks Spanish: \"Opciones\", \"Volver\"",
        "language: the hidden page, shown now, reads \"Nada que ajustar, todav",
        "language: click \"English\"",
        "language: the game speaks English again: \"Options\", \"Back\"",
        "language: the options panel closes",
    };
    int previous = -1;
    for (const char* text : inOrder) {
        const int at = lineOf(text, {}, previous + 1);
        ASSERT_GT(at, previous) << text;
        previous = at;
    }
    // The rest of the run goes on in English.
    ASSERT_NE(gameLanguageSelector::Instance(), nullptr);
    EXPECT_EQ(gameLanguageSelector::Instance()->currentLanguage, "English");
    EXPECT_EQ(QRN::Localization::UIElementsLocalizationManager::GetLocalizedValue("Resume"),
              "Resume");
    EXPECT_EQ(lineOf("pilot: gave up walking"), -1);
    expectOnStrip(player->transform().position());
}

}  // namespace
