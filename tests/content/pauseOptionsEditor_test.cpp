// The options editor beside the pause menu's Options rows, used by hand through the input layer:
// each option's widget clicked, then what another part of the game does with it (the volume
// heard, the view's turn per pixel, the shadows drawn, the frame cap, the quality level, the
// touch buttons' size, the menus' language), and the choice kept in the files for the next
// build of the level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/player/playerOptions.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelActions.h"
#include "content/ui/controlsMenuCanvas.h"
#include "content/ui/optionsEditorCanvas.h"
#include "engine/audio/audioListener.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/input/inputDeviceState.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/frameRate.h"
#include "engine/render/particleSystem.h"
#include "engine/render/particleSystemRenderer.h"
#include "engine/render/qualitySettings.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/camera/effects/cameraEffectSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/mobile/settings/MobileFpsLocker.h"
#include "src/mobile/settings/MobileGlobalVolume.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/optionsScreens.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;

class PauseOptionsEditor : public testing_support::DemoLevelFixture {
  protected:
    testing_support::TestSaveFolder folder{"pause_options"};
    testing_support::OptionsHands hands{engine};

    void SetUp() override {
        MobileGlobalVolume::ResetSettingsCache();
        // One small area: the menus are the player's, built in every level.
        content::setLevelAreasOnly({"damage"});
        DemoLevelFixture::SetUp();
        step(40);
    }
    void TearDown() override {
        // The language is the process's: the tests after this one read English.
        if (gameLanguageSelector* selector = gameLanguageSelector::Instance())
            selector->setGameLanguage("English");
        content::setLevelAreasOnly({});
        engine::QualitySettings::setQualityLevel(3);
        engine::AudioListener::setVolume(1);
        MobileGlobalVolume::ResetSettingsCache();
    }

    menuPause& hub() { return *player->getComponent<menuPause>(); }
    static float sliderValue(const char* name) {
        const SceneObject* o = SceneObject::find(name);
        return o ? o->getComponent<engine::Slider>()->value() : -1;
    }
    // A scene object by its name, shown or not (the pause menu's are hidden between pauses).
    static SceneObject* anyNamed(const std::string& name) {
        for (engine::RectTransform* rect : engine::findObjectsOfType<engine::RectTransform>(true))
            if (rect->sceneObject().name() == name) return &rect->sceneObject();
        return nullptr;
    }
    std::string file(const char* name) const {
        return hands.fileText(engine::Files::join(folder.path(), name));
    }

    void openOptions() {
        hands.press(KeyCode::Escape);
        ASSERT_TRUE(hub().gamePaused);
        hands.click("Pause Options Button");
        ASSERT_TRUE(hands.shown(content::kPauseOptionsEditorName));
        ASSERT_TRUE(hands.shown("Options Menu"));
    }
    void resume() {
        hands.click("Options Back Button");
        hands.click("Resume Button");
        ASSERT_FALSE(hub().gamePaused);
    }

    // The level built again, as the next start builds it, with what the engine was set to gone.
    void buildTheLevelAgain() {
        if (MobileFpsLocker* locker = MobileFpsLocker::Instance())
            engine::Object::destroy(&locker->sceneObject());
        step(1);
        MobileGlobalVolume::ResetSettingsCache();
        engine::QualitySettings::setQualityLevel(3);
        engine::AudioListener::setVolume(1);
        engine::FrameRate::setTargetFrameRate(-1);
        engine::SceneManager::loadScene(content::kCourseLevel);
        step(1);
        player = SceneObject::findWithTag("Player");
        ASSERT_NE(player, nullptr);
        step(60);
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

TEST_F(PauseOptionsEditor, TheVolumeSliderSetsTheVolumeHeardAndResetGivesItBack) {
    openOptions();
    EXPECT_NEAR(engine::AudioListener::volume(), 1.0f, 0.01f);
    hands.clickAlong("Master Volume Slider", 0.5f);
    // Heard through the volume curve: the square of the slider's place on a computer.
    EXPECT_NEAR(engine::AudioListener::volume(), 0.25f, 0.02f);
    const SceneObject* value = SceneObject::find("Master Volume Slider");
    ASSERT_NE(value, nullptr);
    step(40);  // the volume's own file is written half a second after the last move
    EXPECT_NE(file("volumeSettings.json").find("\"masterVolume\": 0.5"), std::string::npos)
        << file("volumeSettings.json");
    EXPECT_NE(file("playerOptionsAutoSave.json").find("\"currentSliderValue\": 0.5"),
              std::string::npos);

    hands.click("Options Settings Reset Button");
    EXPECT_NEAR(engine::AudioListener::volume(), 1.0f, 0.01f);
}

TEST_F(PauseOptionsEditor, TheShadowsSwitchTakesTheShadowsOffForThisAndTheNextBuild) {
    openOptions();
    ASSERT_NE(engine::QualitySettings::shadows(), engine::ShadowQuality::Disable);
    hands.click("Shadows Switch");
    EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::Disable);
    EXPECT_NE(file("shadowSettings.json").find("\"shadowsEnabled\": false"), std::string::npos);

    // A quality level brings shadows of its own: the switch holds over them.
    hands.pick("Graphics Quality Drop Down", 1);
    EXPECT_EQ(engine::QualitySettings::getQualityLevel(), 1);
    EXPECT_EQ(engine::Preferences::getInt("GraphicsQualityLevel", -1), 1);
    EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::Disable);

    buildTheLevelAgain();
    EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::Disable);
    EXPECT_EQ(engine::QualitySettings::getQualityLevel(), 1);
    const SceneObject* bar = anyNamed("Shadows Switch");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getComponent<engine::Scrollbar>()->value(), 0.0f) << "the switch shows on";
}

TEST_F(PauseOptionsEditor, TheLookSensitivityChangesTheViewsTurnPerPixel) {
    player->getComponent<content::DemoPilot>()->setEnabled(false);
    player->getComponent<playerInputManager>()->manualControlActive = false;
    const float usual = turnForHundredPixels();
    ASSERT_GT(usual, 1.0f);

    openOptions();
    hands.clickAlong("Look Sensitivity Slider", 0.99f);
    const float factor = sliderValue("Look Sensitivity Slider");
    EXPECT_NEAR(factor, content::kLookFastest, 0.05f);
    resume();
    step(10);
    const float fast = turnForHundredPixels();
    // The camera's own easing keeps the ratio near the factor, not at it.
    EXPECT_GT(fast / usual, factor * 0.8f) << usual << " then " << fast;
    EXPECT_LT(fast / usual, factor * 1.25f) << usual << " then " << fast;
}

TEST_F(PauseOptionsEditor, TheFrameCapAndTheHudSizeApplyAtOnce) {
    openOptions();
    hands.pick("Frame Cap Drop Down", 3);
    EXPECT_EQ(engine::FrameRate::targetFrameRate(), 120);
    EXPECT_EQ(engine::Preferences::getInt("MobileFpsLimitValue", 0), 120);

    hands.clickAlong("HUD Size Slider", 0.99f);
    const float size = sliderValue("HUD Size Slider");
    EXPECT_GT(size, 1.2f);
    int scaled = 0, buttons = 0;
    for (const auto& button : content::levelActionTable().touchButtonList) {
        if (!button) continue;
        ++buttons;
        if (std::abs(button->transform().localScale().x - size) < 0.01f) ++scaled;
    }
    EXPECT_GT(buttons, 0);
    EXPECT_EQ(scaled, buttons);

    buildTheLevelAgain();
    EXPECT_EQ(engine::FrameRate::targetFrameRate(), 120);
}

TEST_F(PauseOptionsEditor, TheLanguageAndEffectsAreKeptForTheNextBuild) {
    openOptions();
    hands.pick("Language Drop Down", 1);
    ASSERT_NE(gameLanguageSelector::Instance(), nullptr);
    EXPECT_EQ(gameLanguageSelector::Instance()->currentLanguage, "Spanish");
    const SceneObject* title = SceneObject::find("Settings Label");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getComponent<engine::Text>()->text, "Ajustes");
    hands.click("Effects Switch");
    EXPECT_NE(file("effectsSettings.json").find("\"effectsEnabled\": false"), std::string::npos);

    buildTheLevelAgain();
    EXPECT_EQ(gameLanguageSelector::Instance()->currentLanguage, "Spanish");
    const SceneObject* resume = anyNamed("Resume Label");
    ASSERT_NE(resume, nullptr);
    EXPECT_EQ(resume->getComponent<engine::Text>()->text, "Continuar");
    const SceneObject* bar = anyNamed("Effects Switch");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getComponent<engine::Scrollbar>()->value(), 0.0f);
}

// A burst of sparks 3 m before the view, as a shot's impact makes one.
engine::ParticleSystemRenderer& sparksBefore(const engine::Transform& view) {
    SceneObject& burst = SceneObject::create("Test Sparks", nullptr);
    burst.transform().setPosition(view.position() + view.forward() * 3);
    auto& particles = burst.addComponent<engine::ParticleSystem>();
    particles.main.loop = false;
    particles.main.duration = 1;
    particles.main.startLifetime = engine::MinMaxCurve(3.0f);
    particles.main.startSpeed = engine::MinMaxCurve(0.2f);
    particles.main.startSize = engine::MinMaxCurve(0.2f);
    particles.main.stopAction = engine::ParticleSystemStopAction::Destroy;
    particles.emission.rateOverTime = engine::MinMaxCurve(0.0f);
    particles.emission.bursts = {engine::ParticleBurst{0, engine::MinMaxCurve(20.0f)}};
    return burst.addComponent<engine::ParticleSystemRenderer>();
}

TEST_F(PauseOptionsEditor, TheEffectsSwitchHidesTheCameraEffectAndTheParticles) {
    player->getComponent<content::DemoPilot>()->setEnabled(false);
    auto* effects = engine::findObjectOfType<cameraEffectSystem>(true);
    ASSERT_NE(effects, nullptr);
    hands.press(KeyCode::Backslash);  // the camera effect on, by its key
    ASSERT_TRUE(effects->cameraEffectActive);
    EXPECT_TRUE(effects->wantsImage());
    engine::ParticleSystemRenderer& before = sparksBefore(view());
    step(3);
    ASSERT_GT(before.sceneObject().getComponent<engine::ParticleSystem>()->particleCount(), 0);
    EXPECT_TRUE(before.isVisible());

    openOptions();
    hands.click("Effects Switch");
    resume();
    // The effect stays chosen and on, but the view is drawn without it; the sparks there and
    // those made after the switch are not drawn.
    EXPECT_TRUE(effects->cameraEffectActive);
    EXPECT_FALSE(effects->wantsImage());
    EXPECT_FALSE(before.isVisible());
    engine::ParticleSystemRenderer& after = sparksBefore(view());
    step(3);
    EXPECT_GT(after.sceneObject().getComponent<engine::ParticleSystem>()->particleCount(), 0);
    EXPECT_FALSE(after.isVisible());
    hands.press(KeyCode::Backslash);
    hands.press(KeyCode::Backslash);  // off and on by its key: still not drawn
    EXPECT_FALSE(effects->wantsImage());

    openOptions();
    hands.click("Effects Switch");
    resume();
    EXPECT_TRUE(effects->wantsImage());
    EXPECT_TRUE(after.isVisible());
}

}  // namespace

namespace {

float viewFarPlane() {
    const engine::Camera* view = engine::Camera::main();
    return view ? view->farClipPlane : -1;
}

TEST_F(PauseOptionsEditor, TheViewDistanceSetsHowFarTheViewDrawsForThisAndTheNextBuild) {
    EXPECT_NEAR(viewFarPlane(), content::kViewDistanceFarthest, 0.5f) << "a first run sees all";
    openOptions();
    hands.clickAlong("View Distance Slider", 0.0f);
    EXPECT_NEAR(viewFarPlane(), content::kViewDistanceNearest, 0.5f);
    EXPECT_NEAR(engine::Preferences::getFloat("ViewDistanceMeters", -1),
                content::kViewDistanceNearest, 0.5f);
    // The menus' own preview cameras keep their planes.
    for (const engine::Camera* camera : engine::Camera::allCameras()) {
        if (camera == engine::Camera::main()) continue;
        EXPECT_NE(camera->farClipPlane, content::kViewDistanceNearest)
            << camera->sceneObject().name();
    }

    buildTheLevelAgain();
    EXPECT_NEAR(viewFarPlane(), content::kViewDistanceNearest, 0.5f);
    const SceneObject* slider = anyNamed("View Distance Slider");
    ASSERT_NE(slider, nullptr);
    EXPECT_NEAR(slider->getComponent<engine::Slider>()->value(), content::kViewDistanceNearest,
                0.5f)
        << "the slider shows the distance kept";

    openOptions();
    hands.click("Options Settings Reset Button");
    EXPECT_NEAR(viewFarPlane(), content::kViewDistanceFarthest, 0.5f);
}

}  // namespace
