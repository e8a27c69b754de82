// The phone's frame-rate cap: the default from the screen's refresh rate, the stored choice, the
// start-up grace in which choices are ignored, and a choice reaching the preference, the options
// screen's entry and the engine's frame pacing.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/io/preferences.h"
#include "engine/render/frameRate.h"
#include "engine/render/qualitySettings.h"
#include "engine/render/screen.h"
#include "engine/ui/dropdown.h"
#include "src/mobile/settings/FpsDropdownListener.h"
#include "src/mobile/settings/MobileFpsLocker.h"
#include "src/ui/options/playerOptionsEditorSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Application;
using engine::Platform;
using engine::Preferences;
using engine::SceneObject;

// The platform and the preferences belong to the whole process, so each test starts with no stored
// rate and TearDown puts the desktop platform back.
class FpsLocker : public testing_support::SceneFixture {
  protected:
    void SetUp() override { Preferences::deleteAll(); }
    void TearDown() override {
        Application::setPlatform(Platform::Desktop);
        Preferences::deleteAll();
    }
    // Takes the rate as a fraction, which lets a test give rates such as 60000/1001 exactly. The
    // resolution stays the same throughout.
    static void screenAt(unsigned numerator, unsigned denominator) {
        engine::Screen::setResolution(1280, 720, engine::FullScreenMode::FullScreenWindow,
                                      engine::RefreshRate{numerator, denominator});
    }
    MobileFpsLocker& locker() { return objectWith<MobileFpsLocker>("Fps Locker"); }
};

TEST_F(FpsLocker, theDefaultCapFollowsTheScreensRefreshRateOnPhones) {
    Application::setPlatform(Platform::Android);
    struct refreshCase {
        unsigned numerator, denominator;
        int fps;
    };
    // A cap is taken only when the screen reaches it: 119.88 Hz falls short of 120 and gets 90,
    // while 59.94 Hz still gets the lowest, 60. The 144 Hz screen gets 300, not 120.
    const refreshCase cases[] = {{60, 1, 60},      {90, 1, 90},        {120, 1, 120},
                                 {144, 1, 300},    {120000, 1001, 90},  // 119.88 Hz
                                 {60000, 1001, 60}};                    // 59.94 Hz
    for (const auto& c : cases) {
        screenAt(c.numerator, c.denominator);
        SceneObject& holder = object("Locker");
        auto& fps = holder.addComponent<MobileFpsLocker>();
        // No frame has been stepped, so the cap is already applied when the component is added.
        EXPECT_EQ(engine::FrameRate::targetFrameRate(), c.fps)
            << c.numerator << "/" << c.denominator;
        // With vertical sync on, the display would pace the frames instead of the cap.
        EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
        EXPECT_EQ(MobileFpsLocker::FPS_VALUES[size_t(fps.GetCurrentIndex())], c.fps);
        // The locker has to go before the next round, or the next one would count as a second
        // locker and remove itself.
        engine::Object::destroyImmediate(&holder);
    }
}

TEST_F(FpsLocker, aStoredRateNotAmongTheCapsCountsAsAbsent) {
    // The preference holds the rate itself, not its index. 75 is no cap, so the index falls back
    // to the default, 1; the stored 120 further down is found at index 3.
    Preferences::setInt(MobileFpsLocker::PREFS_KEY, 75);
    MobileFpsLocker& fps = locker();
    EXPECT_EQ(fps.GetSavedIndex(), 1);
    EXPECT_EQ(fps.GetIndexFromFpsValue(75), fps.defaultFpsIndex);
    Preferences::setInt(MobileFpsLocker::PREFS_KEY, 120);
    EXPECT_EQ(fps.GetSavedIndex(), 3);
}

TEST_F(FpsLocker, aChoiceIsIgnoredAtStartUpThenStoredAndMirroredInTheOptions) {
    SceneObject& list = object("Frame Rate");
    auto& dropdown = list.addComponent<engine::Dropdown>();
    list.addComponent<FpsDropdownListener>();
    auto& options = objectWith<playerOptionsEditorSystem>("Options");
    playerOptionsEditorInfo::optionInfo entry;
    entry.Name = "Frame Rate";
    entry.useScrollBar = false;
    entry.useDropDown = true;
    // The options entry and the locker share one dropdown, so a single choice has to show up in
    // both.
    entry.dropDown = &dropdown;
    options.optionInfoList.push_back(entry);
    MobileFpsLocker& fps = locker();
    fps.fpsDropdown = &dropdown;
    step(2);
    // The test adds no choices itself; the four come from the code under test within two frames.
    ASSERT_EQ(dropdown.options.size(), 4u);
    EXPECT_EQ(dropdown.options[0].text, "Off");
    // Ignored means that no key is written and the cap stays at 60. It also shows that the default
    // is not stored by itself.
    fps.ForceSyncFromIndex(3);  // still starting up
    EXPECT_FALSE(Preferences::hasKey(MobileFpsLocker::PREFS_KEY));
    EXPECT_EQ(engine::FrameRate::targetFrameRate(), 60);

    // 40 frames are about 0.67 s.
    step(40);  // past the half-second start-up
    ASSERT_FALSE(fps.isInitializingState());
    // setValue notifies its listeners, and no frame follows: the preference, the frame rate and
    // the options entry must all change within this call.
    dropdown.setValue(3);  // the player picks "120"
    EXPECT_EQ(Preferences::getInt(MobileFpsLocker::PREFS_KEY), 120);
    EXPECT_EQ(engine::FrameRate::targetFrameRate(), 120);
    EXPECT_EQ(options.optionInfoList[0].currentDropDownValue, 3);

    // The options' reset keeps the cap in force.
    options.setDefaultValues();
    EXPECT_EQ(dropdown.value(), 3);
    EXPECT_EQ(engine::FrameRate::targetFrameRate(), 120);

    // Something else changes the pacing: the once-a-second check puts the cap back.
    engine::FrameRate::setTargetFrameRate(30);
    // 70 frames are about 1.17 s, enough for one check to fall due; fewer than 60 could miss it.
    step(70);
    EXPECT_EQ(engine::FrameRate::targetFrameRate(), 120);
}

// The first locker stays the instance. The reference to the second is not kept, because its object
// is gone after one frame.
TEST_F(FpsLocker, aSecondLockerRemovesItself) {
    MobileFpsLocker& first = locker();
    objectWith<MobileFpsLocker>("Second Locker");
    step(1);
    EXPECT_EQ(MobileFpsLocker::Instance(), &first);
    EXPECT_EQ(SceneObject::find("Second Locker"), nullptr);
}

}  // namespace
