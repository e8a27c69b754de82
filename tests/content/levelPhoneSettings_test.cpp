// What the player set on his phone in one run comes back at the start of the next, in every
// level: shadows switched off on an options panel stay off (whatever the quality level brought
// with it), the frame cap and the HUD size he chose apply, and the master volume is his.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/scenes/demoLevel.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "engine/audio/audioListener.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/frameRate.h"
#include "engine/render/qualitySettings.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollbar.h"
#include "src/input/inputManager.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/mobile/settings/HUDCustomizationManager.h"
#include "src/mobile/settings/MobileFpsLocker.h"
#include "src/mobile/settings/MobileGlobalVolume.h"
#include "src/mobile/settings/MobileShadowDisabler.h"
#include "tests/support/sceneFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

using engine::SceneObject;

class PhoneSettingsAtLevelStart : public testing_support::SceneFixture,
                                  public ::testing::WithParamInterface<const char*> {
  protected:
    testing_support::TestSaveFolder folder{"phone_settings_test"};
    static inline std::vector<std::string> lines;

    // A run's options panel: the shadows switch thumbed off, the 120 cap picked, the HUD made
    // larger and the volume halved, each setting storing what the player chose.
    void chooseOnAnOptionsPanel() {
        MobileGlobalVolume::ResetSettingsCache();
        SceneObject& panel = object("Options Panel");
        auto& bar = object("Shadows Bar", &panel.transform()).addComponent<engine::Scrollbar>();
        bar.setValueWithoutNotify(1);
        panel.addComponent<MobileShadowDisabler>();
        object("Mobile Fps Locker").addComponent<MobileFpsLocker>();
        auto& hud = panel.addComponent<HUDCustomizationManager>();
        auto& volume = panel.addComponent<MobileGlobalVolume>();
        step(60);
        bar.setValue(0);
        MobileFpsLocker::Instance()->ForceSyncFromIndex(3);
        hud.OnSizeChanged(1.2f);
        volume.SetVolumeFromSettings(0.5f);
        step(60);
    }

    // The run ends: what it set on the engine goes with it.
    void endTheRun() {
        if (MobileFpsLocker* locker = MobileFpsLocker::Instance())
            engine::Object::destroy(&locker->sceneObject());
        if (SceneObject* panel = SceneObject::find("Options Panel")) engine::Object::destroy(panel);
        step(1);
        MobileGlobalVolume::ResetSettingsCache();
        engine::QualitySettings::setShadows(engine::ShadowQuality::All);
        engine::FrameRate::setTargetFrameRate(-1);
        engine::AudioListener::setVolume(1);
    }
};

TEST_P(PhoneSettingsAtLevelStart, TheLevelAppliesWhatThePlayerSaved) {
    chooseOnAnOptionsPanel();
    ASSERT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::Disable);
    endTheRun();
    ASSERT_EQ(MobileFpsLocker::Instance(), nullptr);

    lines.clear();
    content::setLevelTravelEnabled(false);
    content::registerDemoScenes(lines);
    engine::SceneManager::loadScene(GetParam());
    step(60);

    EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::Disable);
    EXPECT_EQ(engine::FrameRate::targetFrameRate(), 120);
    EXPECT_NEAR(engine::AudioListener::volume(), 0.25f, 0.01f);
    // The touch controls' buttons at the HUD size he chose.
    int scaled = 0, buttons = 0;
    for (const auto& button : content::levelActionTable().touchButtonList) {
        if (!button) continue;
        ++buttons;
        if (std::abs(button->transform().localScale().x - 1.2f) < 0.01f) ++scaled;
    }
    EXPECT_GT(buttons, 0);
    EXPECT_EQ(scaled, buttons);
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PhoneSettingsAtLevelStart,
                         ::testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                           content::kOutskirtsLevel, content::kHarbourLevel,
                                           content::kDepotLevel));

}  // namespace
