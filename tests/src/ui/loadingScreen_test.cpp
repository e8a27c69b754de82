// The loading screen: it takes the target from the hand-off preference, shows the background
// load's progress from 0 to 100 and holds the new scene back until a key goes down.
#include <gtest/gtest.h>

#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/ui/sceneLoading/QRNLoadingScreenSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneManager;
using engine::SceneObject;

// Each test leaves a scene index in the preferences and loads the loading scene, whose component
// then loads that scene in the background and waits for input. The registered scene functions run
// at load time, so the pointers kept here are filled only once the loading scene has been built.
class LoadingScreen : public testing_support::SceneFixture {
  protected:
    QRNLoadingScreenSystem* screen = nullptr;
    engine::Text* percentage = nullptr;
    engine::Image* fill = nullptr;
    engine::Slider* slider = nullptr;
    bool ignoreMouse = false;

    void SetUp() override {
        // Preferences outlast a scene, and a leftover index would start a load in the test that
        // expects none.
        engine::Preferences::deleteAll();
        // Registration order gives the build index: this scene is 0 and the loading scene is 1.
        SceneManager::registerScene("Level", [] { SceneObject::create("Level Ground"); });
        SceneManager::registerScene("Loading Screen Scene", [this] {
            SceneObject& o = SceneObject::create("Loading Screen");
            // Built inactive so that all references are set before the component is enabled and
            // looks for its target.
            o.setActive(false);
            screen = &o.addComponent<QRNLoadingScreenSystem>();
            screen->showDebugPrint = false;
            // Read when the scene is built, so a test must set the fixture's flag before it loads
            // the scene.
            screen->ignoreMousePressed = ignoreMouse;
            percentage = &SceneObject::create("Percentage").addComponent<engine::Text>();
            fill = &SceneObject::create("Fill").addComponent<engine::Image>();
            slider = &SceneObject::create("Slider").addComponent<engine::Slider>();
            // The slider runs from 0 to 100, while the fill image takes the same progress as 0 to
            // 1.
            slider->setMaxValue(100);
            screen->percentegeText = percentage;
            screen->fill = fill;
            screen->mainSlider = slider;
            screen->mainLoadingText = &SceneObject::create("Status").addComponent<engine::Text>();
            o.setActive(true);
        });
    }
    engine::ScriptedInput& scripted() { return engine::InputSystem::current()->scripted(); }
};

TEST_F(LoadingScreen, progressRunsToOneHundredAndTheLevelWaitsForAKey) {
    engine::Preferences::setInt("SceneToLoadAsync", 0);
    SceneManager::loadScene("Loading Screen Scene");
    step(2);
    // The index is removed once taken, so a later visit to the loading scene does not repeat the
    // load.
    EXPECT_FALSE(engine::Preferences::hasKey("SceneToLoadAsync"));
    ASSERT_TRUE(screen->loading());
    EXPECT_EQ(screen->mainLoadingText->text, "Loading... ");
    // Below the slider's range, so the first comparison always holds.
    float last = -1;
    // The limit of 600 frames turns a load that never finishes into a failed check instead of an
    // endless loop.
    for (int i = 0; i < 600 && !screen->sceneLoaded; ++i) {
        step(1);
        EXPECT_GE(slider->value(), last);
        last = slider->value();
        EXPECT_LE(fill->fillAmount(), 1.0f);
    }
    ASSERT_TRUE(screen->sceneLoaded);
    EXPECT_EQ(percentage->text, "100 %");
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1);
    EXPECT_EQ(screen->mainLoadingText->text, "Click anywhere to start.");
    // Held back until a key goes down.
    step(30);
    EXPECT_EQ(SceneManager::activeScene().name(), "Loading Screen Scene");
    scripted().pressKey(engine::KeyCode::Space);
    step(3);
    // The scene changes only now, though its load was finished more than 30 frames earlier.
    EXPECT_EQ(SceneManager::activeScene().name(), "Level");
}

TEST_F(LoadingScreen, withoutAHandOffItStaysIdle) {
    SceneManager::loadScene("Loading Screen Scene");
    step(5);
    EXPECT_FALSE(screen->loading());
    // A damaged stored index past the build's scenes loads nothing either.
    engine::Preferences::setInt("SceneToLoadAsync", 7);
    SceneManager::loadScene("Loading Screen Scene");
    step(5);
    EXPECT_FALSE(screen->loading());
    EXPECT_EQ(SceneManager::activeScene().name(), "Loading Screen Scene");
}

TEST_F(LoadingScreen, withIgnoreMousePressedAClickAloneDoesNotStartTheLevel) {
    ignoreMouse = true;
    engine::Preferences::setInt("SceneToLoadAsync", 0);
    SceneManager::loadScene("Loading Screen Scene");
    // The pointer is tested first because it stays null until the loading scene has been built.
    for (int i = 0; i < 600 && !(screen && screen->sceneLoaded); ++i) step(1);
    ASSERT_TRUE(screen->sceneLoaded);
    scripted().pressMouseButton(0);
    // Three frames with the button down, the same span that is enough for the key below.
    step(3);
    EXPECT_EQ(SceneManager::activeScene().name(), "Loading Screen Scene");
    scripted().pressKey(engine::KeyCode::Return);
    scripted().releaseMouseButton(0);
    step(3);
    EXPECT_EQ(SceneManager::activeScene().name(), "Level");
}

// On a phone there are no keys: a finger put on the screen starts the level.
TEST_F(LoadingScreen, aTouchStartsTheLevel) {
    engine::Preferences::setInt("SceneToLoadAsync", 0);
    SceneManager::loadScene("Loading Screen Scene");
    for (int i = 0; i < 600 && !(screen && screen->sceneLoaded); ++i) step(1);
    ASSERT_TRUE(screen->sceneLoaded);
    // Ten frames without input show that the wait holds, so the change below comes from the touch.
    step(10);
    EXPECT_EQ(SceneManager::activeScene().name(), "Loading Screen Scene");
    scripted().touchDown(0, {200, 300});
    step(3);
    EXPECT_EQ(SceneManager::activeScene().name(), "Level");
    scripted().touchUp(0, {200, 300});
    step(1);
}

}  // namespace
