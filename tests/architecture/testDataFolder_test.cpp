// Every test program runs in a data folder of its own under the build's tests/data: the game's
// persistent data folder (ENGINE_DATA_PATH, which the engine reads before its default), the XDG
// folders and HOME all point into it, never at the user's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

bool inside(const std::string& path, const std::string& folder) {
    return path.compare(0, folder.size() + 1, folder + "/") == 0;
}

}  // namespace

TEST(TestDataFolder, TheGameAndTheHomeFolderPointIntoTheProgramsOwnFolder) {
    const char* data = std::getenv("ENGINE_DATA_PATH");
    ASSERT_NE(data, nullptr);
    const std::filesystem::path own = std::filesystem::path(data).parent_path();
    const char* rootEnv = std::getenv("ENGINE_TEST_DATA_ROOT");
    const std::string root = rootEnv && *rootEnv ? rootEnv : TEST_DATA_ROOT;
    EXPECT_EQ(own.parent_path().string(), root);
    EXPECT_EQ(own.filename().string().rfind("test_architecture-", 0), 0u) << own;
    EXPECT_TRUE(std::filesystem::is_directory(own));
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
        SCOPED_TRACE(name);
        const char* value = std::getenv(name);
        ASSERT_NE(value, nullptr);
        EXPECT_TRUE(inside(value, own.string())) << value;
    }
}
