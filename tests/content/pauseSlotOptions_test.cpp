// The options kept with a save slot, by hand through the input layer: options set on the pause
// menu's Options screen and saved to a slot, changed again, then the slot loaded from the pause
// menu: the level built again from it plays with the slot's options (the volume heard, the
// view's turn per pixel), not with the options last set.
#include <gtest/gtest.h>

#include <cmath>

#include "content/scenes/levelNames.h"
#include "engine/audio/audioListener.h"
#include "engine/core/objectQueries.h"
#include "engine/input/inputDeviceState.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/mobile/settings/MobileGlobalVolume.h"
#include "tests/content/optionsScreens.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::SceneObject;

class PauseSlotOptions : public testing_support::PlayedByHand {
  protected:
    PauseSlotOptions() : PlayedByHand(content::kCourseLevel, {"no area"}) {}
    testing_support::OptionsHands hands{engine};

    void SetUp() override {
        MobileGlobalVolume::ResetSettingsCache();
        PlayedByHand::SetUp();
    }
    void TearDown() override {
        PlayedByHand::TearDown();
        engine::AudioListener::setVolume(1);
        MobileGlobalVolume::ResetSettingsCache();
    }

    // The hands on the mouse alone: the look is the router's.
    void lookByHand() { player->getComponent<playerInputManager>()->manualControlActive = false; }
    // The Options screen's sliders set, from the pause screen, and back to it.
    void setOnOptions(float volume, float look) {
        hands.click("Pause Options Button");
        hands.clickAlong("Master Volume Slider", volume);
        hands.clickAlong("Look Sensitivity Slider", look);
        hands.click("Options Back Button");
    }
    static float slider(const char* name) {
        for (engine::Slider* s : engine::findObjectsOfType<engine::Slider>(true))
            if (s->sceneObject().name() == name) return s->value();
        return -1;
    }
    const engine::Transform& view() {
        return player->getComponent<playerComponentsManager>()
            ->getPlayerCamera()
            ->getMainCamera()
            ->transform();
    }
    // The view's turn, in degrees, for the mouse moved 10 pixels right on each of 10 frames.
    float turnForHundredPixels() {
        const engine::Vector3 before = view().forward();
        auto& script = engine::InputSystem::current()->scripted();
        for (int i = 0; i < 10; ++i) {
            script.at(engine::ScriptedInput::nextFrame, [](engine::InputDeviceState& d) {
                d.addMouseMotion({10, 0});
            });
            step(1);
        }
        step(10);
        const engine::Vector3 after = view().forward();
        return (std::atan2(after.x, after.z) - std::atan2(before.x, before.z)) * 57.29578f;
    }
};

TEST_F(PauseSlotOptions, LoadingASlotBringsBackTheOptionsSavedInIt) {
    lookByHand();
    const float usual = turnForHundredPixels();
    ASSERT_GT(usual, 1.0f);

    // Half the volume and the fastest look, saved with the slot.
    tap(engine::KeyCode::Escape);
    setOnOptions(0.5f, 0.99f);
    const float fastest = slider("Look Sensitivity Slider");
    ASSERT_GT(fastest, 1.8f);
    hands.click("Resume Button");
    saveFromThePauseMenu();

    // Changed after the save: nearly full volume and the slowest look.
    tap(engine::KeyCode::Escape);
    setOnOptions(0.95f, 0.01f);
    hands.click("Resume Button");
    ASSERT_GT(engine::AudioListener::volume(), 0.8f);

    loadFromThePauseMenu();
    // Heard through the volume curve: the square of the slider's place.
    EXPECT_NEAR(engine::AudioListener::volume(), 0.25f, 0.02f);
    EXPECT_NEAR(slider("Master Volume Slider"), 0.5f, 0.02f);
    EXPECT_NEAR(slider("Look Sensitivity Slider"), fastest, 0.02f);
    lookByHand();
    const float loaded = turnForHundredPixels();
    EXPECT_GT(loaded / usual, fastest * 0.8f) << usual << " then " << loaded;
}

}  // namespace
