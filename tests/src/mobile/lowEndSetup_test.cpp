// The first start on a low-end phone moves the options' resolution and quality entries to their
// lowest choices, saves them and writes the marker; later starts and roomy devices change
// nothing. The phone's resolution list gives its last entry.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/platform/systemInfo.h"
#include "engine/render/screen.h"
#include "engine/ui/dropdown.h"
#include "src/mobile/settings/UniqueResolutionManager.h"
#include "src/mobile/settings/autoLowEndDeviceResolutionSetter.h"
#include "src/ui/options/playerOptionsEditorSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
namespace fs = std::filesystem;

// Plays a phone's start with a chosen memory size. The marker file lives in a folder of this
// process's own, and the memory, platform and data path are put back after each test because they
// hold for the whole process.
class LowEndSetup : public testing_support::SceneFixture {
  protected:
    std::string folder, previous;
    playerOptionsEditorSystem* options = nullptr;
    std::vector<engine::Dropdown*> lists;

    void SetUp() override {
        folder = fs::temp_directory_path().string() + "/low_end_" + std::to_string(::getpid());
        // Clears whatever an earlier run left, so each test begins without a marker, as on a first
        // start.
        fs::remove_all(folder);
        previous = engine::Application::persistentDataPath();
        engine::Application::setPersistentDataPath(folder);
    }
    void TearDown() override {
        engine::SystemInfo::resetOverrides();
        engine::Application::setPlatform(engine::Platform::Desktop);
        engine::Application::setPersistentDataPath(previous);
        fs::remove_all(folder);
    }
    // Makes two options entries, each with its own dropdown, and then the component under test.
    // lists[0] is the resolution and lists[1] the quality. The memory size is set first, so it
    // holds before the component exists.
    autoLowEndDeviceResolutionSetter& setter(int megabytes) {
        engine::SystemInfo::setSystemMemorySize(megabytes);
        options = &objectWith<playerOptionsEditorSystem>("Options");
        for (const char* name : {"Resolution", "Graphics Quality Selector"}) {
            auto& list = objectWith<engine::Dropdown>(std::string(name) + " List");
            list.addOptions({"Low", "Medium", "High"});
            // Index 2 is "High", the far end from the lowest choice, so a move to 0 shows. The
            // entry's own value below is set to match.
            list.setValueWithoutNotify(2);
            playerOptionsEditorInfo::optionInfo o;
            o.Name = name;
            o.useScrollBar = false;
            o.useDropDown = true;
            o.dropDown = &list;
            o.currentDropDownValue = 2;
            options->optionInfoList.push_back(o);
            lists.push_back(&list);
        }
        auto& s = objectWith<autoLowEndDeviceResolutionSetter>("Low End");
        // Assigned after the component is added but before any frame, so callers can still change
        // its fields before they step.
        s.mainPlayerOptionsEditorSystem = options;
        return s;
    }
};

TEST_F(LowEndSetup, aSixGigabytePhoneGoesToTheLowestChoicesOnce) {
    // 6144 MB divided by 1024 is the 6.0 in the log line, below the limit of 8.
    auto& s = setter(6144);
    step(10);
    EXPECT_TRUE(log.contains("[autoLowEndSetter] Android RAM: ~6.0 ГБ, порог: < 8 ГБ"));
    EXPECT_EQ(lists[0]->value(), 0);
    EXPECT_EQ(lists[1]->value(), 0);
    EXPECT_EQ(options->optionInfoList[0].currentDropDownValue, 0);
    EXPECT_EQ(engine::Files::readAll(s.markerPath()).value_or(""), "done");
    log.clear();
    // Put back to "High" so that a second setup would be noticed.
    lists[0]->setValueWithoutNotify(2);
    // A second component plays the next launch; the marker on disk makes it skip the setup.
    objectWith<autoLowEndDeviceResolutionSetter>("Next Start").mainPlayerOptionsEditorSystem =
        options;
    step(5);
    EXPECT_TRUE(
        log.contains("[autoLowEndSetter] Автонастройка уже была применена ранее — пропускаем."));
    EXPECT_EQ(lists[0]->value(), 2);
}

TEST_F(LowEndSetup, anEightGigabytePhoneOnlyWritesTheMarker) {
    // 8192 MB is exactly 8, and the limit is strict, so nothing is lowered. The marker is written
    // all the same.
    auto& s = setter(8192);
    step(10);
    EXPECT_EQ(lists[0]->value(), 2);
    EXPECT_TRUE(engine::Files::exists(s.markerPath()));
}

TEST_F(LowEndSetup, aMissingEntryOrAnIndexOutOfRangeIsSkipped) {
    auto& s = setter(4096);
    // Each entry fails in its own way: no entry has this name, and index 5 lies outside the list's
    // 0 to 2. The first failure does not keep the second entry from being looked at.
    s.resolutionOptionName = "Screen Size";
    s.minimumGraphicsQualityDropdownIndex = 5;
    step(10);
    EXPECT_TRUE(
        log.contains("[autoLowEndSetter] Опция «Screen Size» не найдена в optionInfoList."));
    EXPECT_TRUE(
        log.contains("[autoLowEndSetter] Индекс 5 выходит за пределы списка опции «Graphics "
                     "Quality Selector»."));
    EXPECT_EQ(lists[1]->value(), 2);
    // The marker is written even though neither entry could be changed, so the next start does not
    // try again.
    EXPECT_TRUE(engine::Files::exists(s.markerPath()));
}

TEST_F(LowEndSetup, aPhoneTakesTheLastResolutionOfTheList) {
    // Set before the component exists, so that it starts up on a phone.
    engine::Application::setPlatform(engine::Platform::Android);
    objectWith<UniqueResolutionManager>("Resolution");
    step(1);
    // The test passes in no resolutions: 1920x1080 is the last entry of the component's own list.
    EXPECT_EQ(engine::Screen::width(), 1920);
    EXPECT_EQ(engine::Screen::height(), 1080);
    EXPECT_TRUE(engine::Screen::fullScreen());
    EXPECT_TRUE(log.contains("Mobile optimal resolution: 1920x1080"));
}

}  // namespace
