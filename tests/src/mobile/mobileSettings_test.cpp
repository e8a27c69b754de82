// The phone's master volume (its curve and platform multiplier on the listener or a mixer, the
// cap, the file read once per run, a dragged slider written once) and the save-file clean-up
// that spares the player's options and touches nothing outside the save folder.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audioListener.h"
#include "engine/audio/audioMixer.h"
#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/platform/systemInfo.h"
#include "engine/render/qualitySettings.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "src/mobile/settings/ClearSaveFilesExcept.h"
#include "src/mobile/settings/MobileEffectsToggler.h"
#include "src/mobile/settings/MobileGlobalVolume.h"
#include "src/mobile/settings/MobileShadowDisabler.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Application;
using engine::Platform;
namespace fs = std::filesystem;

// Gives each test an empty data folder named after the process, the Android platform and an unread
// volume cache, since the components under test read their files from that folder when they are
// created.
class MobileSettings : public testing_support::SceneFixture {
  protected:
    std::string folder, previous;
    void SetUp() override {
        folder =
            fs::temp_directory_path().string() + "/mobile_settings_" + std::to_string(::getpid());
        fs::remove_all(folder);
        fs::create_directories(folder);
        // Kept so that TearDown can put the application's own path back.
        previous = Application::persistentDataPath();
        Application::setPersistentDataPath(folder);
        Application::setPlatform(Platform::Android);
        // The cache is static and outlives the scene. Without this a volume loaded by an earlier
        // test would be used instead of the file in the new folder.
        MobileGlobalVolume::ResetSettingsCache();
    }
    // Puts the shared state back first and deletes the folder last, so the application's data path
    // does not point at a folder that is gone.
    void TearDown() override {
        MobileGlobalVolume::ResetSettingsCache();
        Application::setPlatform(Platform::Desktop);
        Application::setPersistentDataPath(previous);
        fs::remove_all(folder);
    }
    std::string volumeFile() const { return folder + "/volumeSettings.json"; }
    // The temporary stream closes at the end of the statement, so the one-byte file is complete
    // when the call returns.
    static void touch(const std::string& path) { std::ofstream(path) << "x"; }
};

TEST_F(MobileSettings, theFirstRunWritesTheDefaultAndBendsIt) {
    auto& volume = objectWith<MobileGlobalVolume>("Volume");
    EXPECT_TRUE(engine::Files::exists(volumeFile()));
    // The stored default is 0.3 and the curve raises it to the power 2.8, which gives about
    // 0.0343. This is the value before the platform multiplier.
    EXPECT_NEAR(MobileGlobalVolume::lastApplied(), std::pow(0.3f, 2.8f), 1e-4f);
    // The listener gets the bent value times 0.4 on this platform: 0.0343 * 0.4 = 0.0137.
    EXPECT_NEAR(engine::AudioListener::volume(), 0.0137f, 1e-4f);
    volume.SetVolumeFromSettings(1);
    // At full volume the curve has no effect, as 1 to any power is 1, so the multiplier 0.4 shows
    // alone.
    EXPECT_NEAR(engine::AudioListener::volume(), 0.4f, 1e-5f);
}

TEST_F(MobileSettings, throughAMixerTheVolumeIsInDecibelsDownToMinus80) {
    engine::AudioMixer* mixer = engine::AudioMixer::create("Master Mixer");
    mixer->exposeParameter("MasterVolume", 0.0f);
    SceneObject& holder = object("Volume");
    // The component applies its volume when it wakes, so the mixer must be assigned while the
    // object is still inactive.
    holder.setActive(false);
    auto& volume = holder.addComponent<MobileGlobalVolume>();
    volume.useAudioMixer = true;
    volume.masterMixer = mixer;
    holder.setActive(true);
    float dB = 0;
    ASSERT_TRUE(mixer->getFloat("MasterVolume", dB));
    // The same 0.0137 as on the listener, in decibels: 20 * log10(0.01374) = -37.24.
    EXPECT_NEAR(dB, -37.24f, 0.01f);
    volume.SetVolumeFromSettings(1);
    mixer->getFloat("MasterVolume", dB);
    // 20 * log10(0.4) = -7.96, so even the highest setting stays below 0 dB.
    EXPECT_NEAR(dB, -7.96f, 0.01f);
    // 0.0001 to the power 2.8 lies far below -200 dB, so the result has to stop at the floor of
    // -80.
    volume.SetVolumeFromSettings(0.0001f);
    mixer->getFloat("MasterVolume", dB);
    EXPECT_FLOAT_EQ(dB, -80);
}

TEST_F(MobileSettings, theCapHoldsTheOptionsValueAndTheStoredValueIsClamped) {
    // Written before the component exists, because the file is read when it wakes. The 5 is out of
    // range on purpose.
    std::ofstream(volumeFile()) << R"({"masterVolume": 5, "limitMaxVolume": true})";
    SceneObject& holder = object("Volume");
    holder.setActive(false);
    auto& slider = object("VolumeSlider").addComponent<engine::Slider>();
    auto& volume = holder.addComponent<MobileGlobalVolume>();
    volume.safeMaxVolume = 0.7f;
    holder.setActive(true);
    // Loading clamps to the range 0 to 1 and leaves the cap of 0.7 aside. The cap shows on the
    // slider and on values set from the options, where 0.9 becomes 0.7.
    EXPECT_FLOAT_EQ(volume.GetCurrentVolume(), 1);  // read as 1
    step(3);                                        // the slider is found and synchronised
    EXPECT_FLOAT_EQ(slider.value(), 0.7f);
    volume.SetVolumeFromSettings(0.9f);
    EXPECT_FLOAT_EQ(volume.GetCurrentVolume(), 0.7f);
    EXPECT_FLOAT_EQ(slider.value(), 0.7f);
}

TEST_F(MobileSettings, draggingWritesTheFileOnceAfterTheSliderStops) {
    auto& volume = objectWith<MobileGlobalVolume>("Volume");
    step(1);
    const auto written = [&] { return fs::last_write_time(volumeFile()); };
    const auto first = written();
    // Moving the file's time back an hour makes a rewrite visible even where the file system keeps
    // coarse times.
    fs::last_write_time(volumeFile(), first - std::chrono::hours(1));
    // Read back instead of computed, since the file system may round the time it was given.
    const auto before = written();
    // Each new value arrives before the pause that triggers the write has passed, so the three
    // changes stay in memory and leave the volume dirty.
    for (float v : {0.4f, 0.5f, 0.6f}) {
        volume.SetVolumeFromSettings(v);
        step(6);  // 0.1 s apart
    }
    EXPECT_EQ(written(), before);  // not yet
    EXPECT_TRUE(volume.isDirty());
    // 40 frames are about 0.67 s without a change, long enough for the delayed write.
    step(40);
    EXPECT_NE(written(), before);
    EXPECT_FALSE(volume.isDirty());
    EXPECT_NE(engine::Files::readAll(volumeFile())->find("0.6"), std::string::npos);

    // A later level's instance takes the value from memory.
    std::ofstream(volumeFile()) << R"({"masterVolume": 0.1})";
    auto& again = objectWith<MobileGlobalVolume>("Next Level Volume");
    // The file now says 0.1, but the value from memory wins, so 0.6 is expected. An edit of the
    // file during a run is not picked up.
    EXPECT_FLOAT_EQ(again.GetCurrentVolume(), 0.6f);
}

TEST_F(MobileSettings, theCleanUpSparesTheOptionsAndStaysInTheSaveFolder) {
    const std::string save = folder + "/Save/";
    fs::create_directories(save + "Slot Pictures");
    // The names cover both sides of the rule: two contain "Player Options" and stay, while the
    // lower-case one goes because the match respects case. The picture goes too, so the extension
    // does not protect a file.
    for (const char* name :
         {"Save Player Options.txt", "Player Options 3-5 backup.txt", "Save Inventory 1-01.txt",
          "Save Missions 1-01.txt", "shot 1.png", "save player options.txt"})
        touch(save + name);
    touch(save + "Slot Pictures/kept.png");
    touch(folder + "/outside.txt");
    auto& cleaner = objectWith<ClearSaveFilesExcept>("Clean Up");
    step(1);
    cleaner.ClearSaveFiles();
    std::vector<std::string> left = engine::Files::list(save);
    // The listing comes in no fixed order. After sorting, "Player" stands before "Save" and "Save"
    // before "Slot".
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Player Options 3-5 backup.txt",
                                              "Save Player Options.txt", "Slot Pictures"}));
    // The folder survives with its contents, so the clean-up does not descend into subfolders.
    EXPECT_TRUE(engine::Files::exists(save + "Slot Pictures/kept.png"));
    EXPECT_TRUE(engine::Files::exists(folder + "/outside.txt"));
    EXPECT_TRUE(log.contains("Удален файл: shot 1.png"));
    EXPECT_TRUE(log.contains("Файл сохранен: Save Player Options.txt"));
}

TEST_F(MobileSettings, withoutASaveFolderTheCleanUpWarnsAndStops) {
    auto& cleaner = objectWith<ClearSaveFilesExcept>("Clean Up");
    step(1);
    cleaner.ClearSaveFiles();
    // Two different warnings are expected, and both name the folder with its trailing slash. SetUp
    // creates the data folder but no Save folder inside it.
    EXPECT_TRUE(log.contains("Директория для сохранений не существует: " + folder + "/Save/"));
    EXPECT_TRUE(log.contains("Директория для сохранений не найдена: " + folder + "/Save/"));
}

TEST_F(MobileSettings, shadowsStartByTheDevicesMemoryAndFollowTheSwitch) {
    // The two sizes enclose the limit: 3072 MB starts without shadows, 4096 MB with them.
    const struct {
        int megabytes;
        bool on;
    } devices[] = {{3072, false}, {4096, true}};
    for (const auto& device : devices) {
        // A file left by the previous round would be taken as the stored choice, and the memory
        // size would no longer decide.
        std::filesystem::remove(folder + "/shadowSettings.json");
        engine::SystemInfo::setSystemMemorySize(device.megabytes);
        SceneObject& holder = object("Shadows");
        auto& shadows = holder.addComponent<MobileShadowDisabler>();
        // Checked before any frame runs: the choice is made and written while the component is
        // added, and only its effect on the quality settings comes later.
        EXPECT_EQ(shadows.settings.shadowsEnabled, device.on) << device.megabytes;
        const auto file = engine::Files::readAll(folder + "/shadowSettings.json");
        ASSERT_TRUE(file);
        // A choice made by the device is stored as not the player's own.
        EXPECT_NE(file->find("\"userHasChanged\": false"), std::string::npos) << *file;
        step(12);  // applied 0.15 s after the first frame
        EXPECT_EQ(engine::QualitySettings::shadows(),
                  device.on ? engine::ShadowQuality::All : engine::ShadowQuality::Disable);
        // Removed at once, so that two shadow components do not act on the same quality settings
        // in the next round.
        engine::Object::destroyImmediate(&holder);
    }
    engine::SystemInfo::resetOverrides();

    // A stored "off" holds on any device; the scroll bar switches only across one half.
    std::ofstream(folder + "/shadowSettings.json") << R"({"shadowsEnabled": false})";
    auto& bar = object("ShadowsScrollBar").addComponent<engine::Scrollbar>();
    auto& shadows = objectWith<MobileShadowDisabler>("Shadows");
    step(12);
    EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::Disable);
    EXPECT_EQ(bar.value(), 0);
    // 0.4 lies on the same side of one half as the current 0, so nothing changes. 0.6 crosses it,
    // which switches the shadows on and marks the choice as the player's.
    bar.setValue(0.4f);
    EXPECT_FALSE(shadows.settings.shadowsEnabled);
    bar.setValue(0.6f);
    EXPECT_TRUE(shadows.settings.shadowsEnabled);
    EXPECT_TRUE(shadows.settings.userHasChanged);
    EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::All);
    // A quality level brings its own shadows: the switch puts its state back.
    engine::QualitySettings::setShadows(engine::ShadowQuality::Disable);
    shadows.ReapplyAfterQualityChange("Low");
    EXPECT_EQ(engine::QualitySettings::shadows(), engine::ShadowQuality::All);
}

TEST_F(MobileSettings, effectsSwitchTheirObjectsAndAreWrittenOnlyWhenChanged) {
    SceneObject& sparks = object("Sparks");
    auto& bar = object("Special Effects").addComponent<engine::Scrollbar>();
    auto& effects = objectWith<MobileEffectsToggler>("Effects");
    // Filling the list after the component was added is early enough, as the objects are switched
    // in the frames that follow.
    effects.effectsGameObjects.push_back(&sparks);
    std::vector<bool> reported;
    effects.onEffectsStateChanged.addListener([&](bool on) { reported.push_back(on); });
    step(6);
    EXPECT_TRUE(sparks.activeSelf());
    EXPECT_EQ(bar.value(), 1);
    // Starting with the default does not create a file; the first real change does.
    EXPECT_FALSE(engine::Files::exists(folder + "/effectsSettings.json"));  // first run
    bar.setValue(0.2f);
    EXPECT_FALSE(sparks.activeSelf());
    EXPECT_TRUE(engine::Files::exists(folder + "/effectsSettings.json"));
    effects.SetEffectsEnabled(false);  // unchanged, still reported
    // The first entry is the report at start-up, the second comes from the bar and the third from
    // the direct call that changed nothing.
    EXPECT_EQ(reported, (std::vector<bool>{true, false, false}));
}

// A damaged settings file is named in a warning and gives way to the setting's fallback: the
// device decides the shadows again (and the file is written anew), the volume starts at its
// default, the effects stay as they were and their file is left for the next save.
TEST_F(MobileSettings, aDamagedSettingsFileIsWarnedOfAndGivesWayToTheFallback) {
    // With 8192 MB the device's own choice is shadows on, which tells the fallback apart from a
    // plain "off".
    engine::SystemInfo::setSystemMemorySize(8192);
    // Three kinds of damage: JSON that breaks off, text that is no JSON, and valid JSON that is a
    // list where an object is needed.
    for (const char* text : {"{\"shadowsEnabled\": ", "not json", "[1, 2]"}) {
        for (const char* name :
             {"shadowSettings.json", "volumeSettings.json", "effectsSettings.json"})
            std::ofstream(folder + "/" + name) << text;
        // Otherwise the volume would come from the previous round's memory and the damaged file
        // would not be opened.
        MobileGlobalVolume::ResetSettingsCache();
        // A warning from the previous round would satisfy the search below.
        log.clear();
        SceneObject& holder = object("Settings");
        auto& shadows = holder.addComponent<MobileShadowDisabler>();
        auto& volume = holder.addComponent<MobileGlobalVolume>();
        auto& effects = holder.addComponent<MobileEffectsToggler>();
        step(2);
        EXPECT_TRUE(shadows.settings.shadowsEnabled) << text;
        EXPECT_NEAR(volume.GetCurrentVolume(), 0.3f, 1e-5f) << text;
        EXPECT_TRUE(effects.settings.effectsEnabled) << text;
        const std::vector<std::string> lines = log.messages();
        for (const char* file :
             {"shadow settings file", "volume settings file", "effects settings file"}) {
            // Matches the description followed by the start of the path, so each warning must say
            // which file it means.
            const std::string named = std::string(file) + " " + folder;
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const std::string& line) {
                                        return line.find(named) != std::string::npos &&
                                               line.find("is damaged") != std::string::npos;
                                    }))
                << file << " for " << text;
        }
        // Byte for byte the damaged text: falling back does not overwrite the effects file.
        EXPECT_EQ(*engine::Files::readAll(folder + "/effectsSettings.json"), text);
        // None of the damaged texts contains this key, so finding it proves that the shadow file
        // was written anew.
        EXPECT_NE(engine::Files::readAll(folder + "/shadowSettings.json")->find("userHasChanged"),
                  std::string::npos);
        engine::Object::destroyImmediate(&holder);
    }
    engine::SystemInfo::resetOverrides();
}

}  // namespace
