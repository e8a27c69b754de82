// The radio and the songs manager: which files of the music folder become songs, how they are
// named, what a file that does not decode does, and how the radio moves through its list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/ui/text.h"
#include "src/core/managers/gameManager.h"
#include "src/devices/props/radioSystem.h"
#include "src/devices/songsManager.h"
#include "tests/support/sceneFixture.h"

namespace fs = std::filesystem;
using engine::SceneObject;

namespace {

// A mono 16-bit PCM file of `seconds` of a quiet tone.
void writeWav(const fs::path& path, float seconds, int rate = 8000) {
    // Half a second at 8000 Hz gives 4000 frames, and at 2 bytes each 8000 bytes of data.
    const uint32_t frames = static_cast<uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the value's bytes as they lie in memory. WAV fields are little-endian, so
    // this needs a little-endian machine.
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size that follows the RIFF tag leaves out the first 8 bytes of the file: 36 bytes of
    // remaining header plus the data, 8036 for half a second.
    u32(36 + frames * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<uint32_t>(rate));
    // Bytes per second: one channel of 2-byte samples, so twice the rate. The two fields after it
    // are the bytes per frame and the bits per sample, and all three must agree.
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(frames * 2);
    // A sawtooth that repeats every 40 samples, which is 200 Hz at the default rate, and peaks at
    // 3900 of a possible 32767.
    for (uint32_t i = 0; i < frames; ++i) u16(static_cast<uint16_t>((i % 40) * 100));
}

class RadioScene : public testing_support::SceneFixture {
  protected:
    fs::path folder;
    songsManager* manager = nullptr;

    void SetUp() override {
        // The test's name is part of the path, so tests with different names do not see each
        // other's files.
        folder =
            fs::temp_directory_path() /
            ("radio_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run may have left; an old file would show up as an extra song.
        fs::remove_all(folder);
        fs::create_directories(folder);
        objectWith<gameManager>("Game Manager");
    }
    void TearDown() override { fs::remove_all(folder); }

    // A manager reading the test folder, started and given the frames its loads need.
    songsManager& startManager() {
        SceneObject& o = object("Songs Manager");
        manager = &o.addComponent<songsManager>();
        // Set before the first frame, so the path is there when the manager starts to load.
        manager->absolutePathBuild = folder.string();
        step(3);
        return *manager;
    }
    // Sorted because songs are listed in the order their loads finish. An entry without a clip
    // becomes an empty name, so it shows up in a comparison instead of crashing. The manager must
    // have been created first.
    std::vector<std::string> songNames() const {
        std::vector<std::string> names;
        for (const auto& e : *manager->getSongsList())
            names.push_back(e.clip ? e.clip->name() : "");
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(RadioScene, OnlyFilesOfTheListedTypesInTheFolderItselfBecomeSongs) {
    // All of these hold the same valid WAV data, so it is the name and the place that differ.
    // Expected to be left out are b.OGG, c.mp3, the file in the inner folder and the link.
    writeWav(folder / "a.wav", 0.2f);
    writeWav(folder / "b.OGG", 0.2f);
    writeWav(folder / "c.mp3", 0.2f);
    writeWav(folder / "My.Song.wav", 0.2f);
    writeWav(folder / "odd #1 100%?.wav", 0.2f);
    fs::create_directories(folder / "inner");
    writeWav(folder / "inner" / "deep.wav", 0.2f);
    // A link that leads out of the folder is not followed.
    const fs::path outside = folder.parent_path() / (folder.filename().string() + "_outside.wav");
    // Lies beside the test folder, so TearDown does not remove it and the test deletes it itself
    // at the end.
    writeWav(outside, 0.2f);
    std::error_code linkError;
    // The overload with an error code does not throw where links may not be created. The test then
    // runs on without the link.
    fs::create_symlink(outside, folder / "link.wav", linkError);

    songsManager& m = startManager();
    EXPECT_TRUE(m.allSongsLoaded());
    // The order is by character code, capitals before small letters, which is why "My.Song.wav"
    // comes first.
    EXPECT_EQ(songNames(), (std::vector<std::string>{"My.Song.wav", "a.wav", "odd #1 100%?.wav"}));
    // The shown name ends at the first dot, not at the extension.
    EXPECT_EQ(radioSystem::displayName("My.Song.wav"), "My");
    fs::remove(outside);
}

TEST_F(RadioScene, AFileThatDoesNotDecodeIsWarnedAboutAndTheRestStillLoad) {
    writeWav(folder / "good.wav", 0.2f);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // manager reads it.
    std::ofstream(folder / "broken.wav") << "not a sound";
    songsManager& m = startManager();
    // Loaded means that no file is left to try, not that each one became a song.
    EXPECT_TRUE(m.allSongsLoaded()) << "every file was tried";
    EXPECT_EQ(songNames(), std::vector<std::string>{"good.wav"});
    const std::string expected =
        "some issue happening when trying to load file " + (folder / "broken.wav").string();
    EXPECT_TRUE(log.contains(expected));
}

TEST_F(RadioScene, AMissingOrEmptyFolderGivesNoSongsButCountsAsLoaded) {
    SceneObject& o = object("Songs Manager");
    manager = &o.addComponent<songsManager>();
    manager->absolutePathBuild = (folder / "missing").string();
    step(2);
    EXPECT_TRUE(manager->allSongsLoaded());
    EXPECT_TRUE(manager->getSongsList()->empty());
    EXPECT_EQ(fs::path(songsManager::resolveMusicFolder(".")),
              (fs::path(engine::Application::persistentDataPath()) / ".").lexically_normal())
        << "a relative folder lies under the data folder";
}

class RadioPlayback : public RadioScene {
  protected:
    radioSystem* radio = nullptr;
    SceneObject* playButton = nullptr;
    SceneObject* pauseButton = nullptr;
    engine::Text* name = nullptr;

    // Three short songs in the folder, a radio taking them once switched on.
    void SetUp() override {
        // The base goes first: it creates the folder the songs are written to.
        RadioScene::SetUp();
        for (const char* song : {"1 first.wav", "2 second.wav", "3 third.wav"})
            writeWav(folder / song, 0.5f);
        // The songs have had their frames to load before the radio exists, so the radio finds a
        // finished list when it is switched on.
        startManager();
        SceneObject& o = object("Radio");
        radio = &o.addComponent<radioSystem>();
        playButton = &object("Play Button");
        pauseButton = &object("Pause Button");
        radio->playButton = playButton;
        radio->pauseButton = pauseButton;
        name = &object("Song Name").addComponent<engine::Text>();
        radio->currentSongNameText = name;
        step();
        EXPECT_EQ(name->text, "...");
        radio->setOnlyRadioActiveState(true);
        step();
        // A fatal failure in SetUp keeps the test body from running, and it also guards the sort
        // below, which uses the radio's list.
        ASSERT_TRUE(radio->songsLoaded);
        // Load order is completion order: sort to a known order for the test.
        std::sort(radio->audioElements->begin(), radio->audioElements->end(),
                  [](const auto& a, const auto& b) { return a.clip->name() < b.clip->name(); });
    }
};

TEST_F(RadioPlayback, TheEndOfTheLastSongStopsTheRadioWithoutRepeatAndGoesRoundWithIt) {
    radio->currentIndex = 2;
    radio->PlayCurrent();
    EXPECT_EQ(name->text, "3 third");
    EXPECT_TRUE(radio->source->isPlaying());
    step(40);  // 0.67 s: past the end of the 0.5 s song
    EXPECT_FALSE(radio->playingSong);
    // At the end of the list the radio goes back to the first song even without repeat, but does
    // not play it.
    EXPECT_EQ(radio->currentIndex, 0);
    EXPECT_TRUE(playButton->activeSelf());
    EXPECT_FALSE(pauseButton->activeSelf());

    radio->repeatList = true;
    radio->currentIndex = 2;
    radio->PlayCurrent();
    // The last song ends after 0.5 s of these 0.67 s, so the first one is about 0.17 s in and
    // still playing.
    step(40);
    EXPECT_TRUE(radio->playingSong);
    EXPECT_EQ(radio->currentIndex, 0);
    EXPECT_EQ(name->text, "1 first");
    EXPECT_FALSE(playButton->activeSelf());
}

TEST_F(RadioPlayback, NextPreviousPauseAndSwitchingOff) {
    radio->PlayCurrent();
    radio->setNextSong();
    EXPECT_EQ(name->text, "2 second");
    radio->setPreviousSong();
    // The first call goes from index 1 to 0, the second from 0 round to 2.
    radio->setPreviousSong();
    EXPECT_EQ(radio->currentIndex, 2) << "before the first comes the last";
    // Lets the song play a little, so the paused position is not 0 and going on can be told from
    // starting over.
    step(10);
    radio->pauseCurrentSong();
    const float pausedAt = radio->source->time();
    step(10);
    EXPECT_FLOAT_EQ(radio->source->time(), pausedAt);
    radio->playCurrentSong();
    step(1);
    EXPECT_GT(radio->source->time(), pausedAt) << "goes on from where it was paused";
    radio->setRadioActiveState(false);
    EXPECT_FALSE(radio->playingSong);
    EXPECT_FALSE(radio->source->isPlaying());
}

TEST_F(RadioPlayback, RandomOrderWithOneSongLogsALoopErrorAndKeepsTheSong) {
    // With a single entry no index other than the current one can be drawn. The search has to give
    // up instead of looping for ever, and the song at index 0 is played all the same.
    radio->audioElements->resize(1);
    radio->setRandomSong();
    EXPECT_TRUE(log.contains("loop error"));
    EXPECT_EQ(radio->currentIndex, 0);
    EXPECT_TRUE(radio->playingSong);
}

}  // namespace
