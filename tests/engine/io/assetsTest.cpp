/*
 * Checks that assets are read, listed and looked up by paths relative to one folder, and that a
 * path leading out of it is refused. The fixture gives each test two folders: one becomes the
 * streaming assets path, the other holds a file that must stay out of reach. That path is a
 * setting of the application as a whole, so TearDown resets it for whatever test runs next.
 */
#include "engine/io/assets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/debug.h"
#include "engine/io/application.h"
#include "tests/engine/io/tempFolder.h"

namespace engine {
namespace {

class AssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        outside.write("secret.txt", "secret");
        root.write("Localization/English.csv", "key,English\n");
        root.write("Localization/notes.txt", "notes");
        // The length is given because the literal begins with a NUL; without it the string would
        // be empty.
        root.write("data.bin", std::string("\x00\x01\xff", 3));
        // The link's own path stays inside the assets folder, and its target gives it away.
        std::filesystem::create_symlink(outside / "secret.txt", root / "link.txt");
        Application::setStreamingAssetsPath(root.path());
    }
    void TearDown() override { Application::resetSettings(); }

    test::TempFolder outside, root;
};

TEST_F(AssetsTest, ReadsTextBytesAndNamesWithoutExtension) {
    EXPECT_EQ(Assets::readText("Localization/English.csv"), "key,English\n");
    // A name without an extension finds English.csv.
    EXPECT_EQ(Assets::readText("Localization/English"), "key,English\n");
    EXPECT_EQ(Assets::readBytes("data.bin"), (std::vector<std::uint8_t>{0x00, 0x01, 0xff}));
    EXPECT_EQ(Assets::list("Localization"), (std::vector<std::string>{"English.csv", "notes.txt"}));
    // Listing names the link although reading through it is refused below.
    EXPECT_EQ(Assets::list(), (std::vector<std::string>{"Localization", "data.bin", "link.txt"}));
    EXPECT_TRUE(Assets::exists("Localization/notes.txt"));
    EXPECT_TRUE(Assets::exists("./Localization//notes.txt"));
}

TEST_F(AssetsTest, MissingAssetIsReported) {
    LogCapture log;
    EXPECT_EQ(Assets::readText("Localization/German"), std::nullopt);
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Asset 'Localization/German' was not found "
                                                       "in " +
                                                       root.path()});
}

TEST_F(AssetsTest, PathsThatLeaveTheFolderAreRefused) {
    const std::string absolute = outside / "secret.txt";
    struct Case {
        std::string path;
        std::string reason;
    };
    const Case cases[] = {
        {absolute, "it is absolute"},
        {"../" + std::filesystem::path(outside.path()).filename().string() + "/secret.txt",
         "it leaves the assets folder"},
        {"Localization/../../x", "it leaves the assets folder"},
        {"..", "it leaves the assets folder"},
        {"Localization\\..\\x", "it contains a backslash"},
        {std::string("a\0b", 3), "it contains a NUL byte"},
        {"link.txt", "it leaves the assets folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_EQ(Assets::readText(c.path), std::nullopt);
        EXPECT_FALSE(Assets::exists(c.path));
        EXPECT_TRUE(Assets::list(c.path).empty());
        const std::string line = "Asset path '" + c.path + "' was refused: " + c.reason;
        // One line for each of the three calls: exists and list report a refusal as readText does.
        EXPECT_EQ(log.messages(), (std::vector<std::string>{line, line, line}));
    }
}

}  // namespace
}  // namespace engine
