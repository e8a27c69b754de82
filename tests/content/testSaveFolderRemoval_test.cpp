// A test that saves keeps its data in a folder of its own under the system's temp folder, and
// nothing of it is left once the test is over: the settings files the engine writes as the
// level goes down with the fixture's base land in the folder before it is removed.
#include <filesystem>
#include <memory>
#include <string>

#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "engine/io/preferences.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

// A level's fixture holding a save folder as its member, as the tests that save do.
class SavingLevel : public testing_support::DemoLevelFixture {
  public:
    SavingLevel() : DemoLevelFixture(content::kProvingLevel) {}
    void TestBody() override {}
    void play(int frames) {
        content::setLevelAreasOnly({"fuse box"});
        SetUp();
        step(frames);
    }
    ~SavingLevel() override { content::setLevelAreasOnly({}); }
    const testing_support::TestSaveFolder folder{"save_folder_removal"};
};

TEST(TestSaveFolderRemoval, NothingIsLeftOnceTheLevelsFixtureHasGone) {
    std::string path;
    {
        auto level = std::make_unique<SavingLevel>();
        level->play(30);
        path = level->folder.path();
        ASSERT_TRUE(std::filesystem::is_directory(path));
        EXPECT_EQ(engine::Preferences::filePath().rfind(path, 0), 0u) << "its settings go there";
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << path << " is left behind";
    // Later settings go to the program's own data folder, not back into the removed one.
    EXPECT_NE(engine::Preferences::filePath().rfind(path, 0), 0u);
}

}  // namespace
