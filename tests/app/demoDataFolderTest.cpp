// The data folder of a scripted run: made fresh before the run, never a folder that may hold a
// player's saves, and given back to the player once he plays in it by hand.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/demoDataFolder.h"
#include "tests/engine/io/tempFolder.h"

namespace fs = std::filesystem;
using app::DemoDataFolder;

namespace {

bool marked(const std::string& folder) {
    return fs::exists(fs::path(folder) / DemoDataFolder::kMarkerName);
}

}  // namespace

TEST(DemoDataFolder, AnEarlierRunsFolderIsEmptiedAndAMissingOneMade) {
    engine::test::TempFolder base;
    const std::string folder = base / "demo-data";
    std::string error;
    {
        auto made = DemoDataFolder::prepare(folder, error);
        ASSERT_TRUE(made) << error;
        EXPECT_EQ(made->path(), folder);
        EXPECT_FALSE(made->temporary());
        EXPECT_EQ(made->journalLine(), "data folder: " + folder + " (made fresh for this run)");
    }
    ASSERT_TRUE(marked(folder));
    // What the first run left: the compound's scene elements, a preference.
    base.write("demo-data/Save/Scene Elements 3-01.txt", "both bandits down");
    base.write("demo-data/preferences.json", "{\"loadingGame\":1}");
    ASSERT_TRUE(DemoDataFolder::prepare(folder, error)) << error;
    EXPECT_FALSE(fs::exists(base / "demo-data/Save"));
    EXPECT_FALSE(fs::exists(base / "demo-data/preferences.json"));
    EXPECT_TRUE(marked(folder));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST(DemoDataFolder, AFolderNoScriptedRunLeftIsRefusedAndKept) {
    engine::test::TempFolder base;
    base.write("saves/Save/Save 1.txt", "the player's own save");
    std::string error;
    EXPECT_FALSE(DemoDataFolder::prepare(base / "saves", error));
    EXPECT_EQ(error, "the data folder " + (base / "saves") +
                         " holds files that no scripted run left (a player's saves, perhaps); a "
                         "scripted run starts a new game and needs an empty folder or one of its "
                         "own: name another with --data-path DIR");
    EXPECT_EQ(base.read("saves/Save/Save 1.txt"), "the player's own save");
    EXPECT_FALSE(marked(base / "saves"));

    base.write("file", "x");
    EXPECT_FALSE(DemoDataFolder::prepare(base / "file", error));
    EXPECT_EQ(error, "the data folder " + (base / "file") + " is a file, not a folder");

    // An empty folder is taken as it is.
    fs::create_directories(base / "empty");
    EXPECT_TRUE(DemoDataFolder::prepare(base / "empty", error)) << error;
    EXPECT_TRUE(marked(base / "empty"));
}

TEST(DemoDataFolder, AFolderPlayedInByHandIsThePlayersFromThenOn) {
    engine::test::TempFolder base;
    const std::string folder = base / "demo-data";
    std::string error;
    ASSERT_TRUE(DemoDataFolder::prepare(folder, error)) << error;
    DemoDataFolder::claimForPlayer(folder);
    base.write("demo-data/Save/Save 1.txt", "saved by hand");
    EXPECT_FALSE(DemoDataFolder::prepare(folder, error));
    EXPECT_EQ(base.read("demo-data/Save/Save 1.txt"), "saved by hand");
}

TEST(DemoDataFolder, WithoutAFolderARunGetsATemporaryOneRemovedAfterIt) {
    std::string path;
    {
        std::string error;
        auto made = DemoDataFolder::prepare("", error);
        ASSERT_TRUE(made) << error;
        path = made->path();
        EXPECT_TRUE(made->temporary());
        EXPECT_TRUE(marked(path));
        EXPECT_NE(made->journalLine().find("removed at the end of the run"), std::string::npos);
        // A second run at the same time gets a folder of its own.
        auto other = DemoDataFolder::prepare("", error);
        ASSERT_TRUE(other) << error;
        EXPECT_NE(other->path(), path);
    }
    EXPECT_FALSE(fs::exists(path));
}
