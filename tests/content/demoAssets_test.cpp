/*
 * Runs content::checkDemoAssets() against the build's own assets folder, where it must pass
 * silently, and against a temporary folder lacking two required files, where it must fail with one
 * error for each.
 */
#include "content/scenes/demoAssets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/debug.h"
#include "engine/io/application.h"
#include "tests/engine/io/tempFolder.h"

namespace {

class DemoAssetsTest : public ::testing::Test {
  protected:
    // The assets path outlives a test, and gtest calls this even after a failed ASSERT, so the
    // temporary folder's path never reaches the next test.
    void TearDown() override { engine::Application::resetSettings(); }
    engine::test::TempFolder folder;
};

TEST_F(DemoAssetsTest, TheBuildFindsTheShippedAssets) {
    engine::LogCapture log;
    EXPECT_TRUE(content::checkDemoAssets());
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(DemoAssetsTest, EachMissingFileIsAnErrorNamingItAndTheFolder) {
    // Every required file but the controller and the walk clip.
    for (const std::string& file : content::requiredDemoAssets()) {
        if (file == "animation/locomotion.controller.json" || file == "animation/walk.clip.json")
            continue;
        folder.write(file, "{}");
    }
    // A folder bearing the clip's name must still count as missing, so a check for mere existence
    // would fail here.
    std::filesystem::create_directories(folder / "animation/walk.clip.json");  // no file
    engine::Application::setStreamingAssetsPath(folder.path());

    engine::LogCapture log;
    EXPECT_FALSE(content::checkDemoAssets());
    ASSERT_EQ(log.entries().size(), 2u);
    for (const engine::LogEntry& e : log.entries()) EXPECT_EQ(e.type, engine::LogType::Error);
    // Starts with the quote that closes the file name opened in each message below.
    const std::string tail = "' was not found in the assets folder " + folder.path() +
                             " (set ENGINE_ASSETS_PATH to the game's content folder)";
    EXPECT_EQ(log.messages(),
              (std::vector<std::string>{
                  "The character cannot be loaded: 'animation/locomotion.controller.json" + tail,
                  "The character cannot be loaded: 'animation/walk.clip.json" + tail}));
}

}  // namespace
