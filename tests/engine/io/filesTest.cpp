#include "engine/io/files.h"

#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "tests/engine/io/tempFolder.h"

namespace engine {
namespace {

TEST(Files, WriteAtomicReplacesWholeAndLeavesNoTemporaryFile) {
    test::TempFolder dir;
    const std::string path = dir / "save.json";
    ASSERT_TRUE(Files::writeAtomic(path, "first, longer content"));
    ASSERT_TRUE(Files::writeAtomic(path, std::string("two\0bytes", 9)));
    EXPECT_EQ(Files::readAll(path), std::string("two\0bytes", 9));
    EXPECT_EQ(Files::list(dir.path()), std::vector<std::string>{"save.json"});
}

TEST(Files, FailedWriteKeepsTheTargetAndCleansUp) {
    test::TempFolder dir;
    dir.write("Save/keep.txt", "old");
    std::string error;
    // The target is a folder: nothing may replace it.
    EXPECT_FALSE(Files::writeAtomic(dir / "Save", "new", &error));
    EXPECT_EQ(error, "Could not write " + (dir / "Save") + ": it is a folder");
    // The folder is missing: reported, nothing created.
    EXPECT_FALSE(Files::writeAtomic(dir / "missing/file.txt", "new", &error));
    EXPECT_EQ(error,
              "Could not write " + (dir / "missing/file.txt") + ": No such file or directory");
    EXPECT_EQ(dir.read("Save/keep.txt"), "old");
    EXPECT_EQ(Files::list(dir.path()), std::vector<std::string>{"Save"});
    EXPECT_EQ(Files::list(dir / "Save"), std::vector<std::string>{"keep.txt"});
}

TEST(Files, ErrorsAreLoggedWhenNotAskedFor) {
    test::TempFolder dir;
    LogCapture log;
    EXPECT_EQ(Files::readAll(dir / "absent.txt"), std::nullopt);
    EXPECT_EQ(log.messages(), std::vector<std::string>{"Could not read " + (dir / "absent.txt") +
                                                       ": No such file or directory"});
}

TEST(Files, EnsureFolderListAndJoin) {
    test::TempFolder dir;
    ASSERT_TRUE(Files::ensureFolder(dir / "Input/Sub"));
    EXPECT_TRUE(Files::ensureFolder(dir / "Input/Sub"));
    dir.write("Input/b.txt", "");
    dir.write("Input/a.txt", "");
    dir.write("Input/c.json", "");
    EXPECT_EQ(Files::list(dir / "Input"),
              (std::vector<std::string>{"Sub", "a.txt", "b.txt", "c.json"}));
    EXPECT_EQ(Files::list(dir / "Input", ".txt"), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_TRUE(Files::list(dir / "absent").empty());

    std::string error;
    EXPECT_FALSE(Files::ensureFolder(dir / "Input/a.txt/x", &error));
    EXPECT_FALSE(error.empty());

    EXPECT_EQ(Files::join("data/", "/Save/"), "data/Save/");
    EXPECT_EQ(Files::join("data", "Save"), "data/Save");
    EXPECT_EQ(Files::join("", "Save"), "Save");
    EXPECT_EQ(Files::join("data", ""), "data");
}

}  // namespace
}  // namespace engine
