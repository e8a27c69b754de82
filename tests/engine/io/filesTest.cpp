/*
 * Checks the file layer: replacing one file whole, writing a batch that ends with an atomic
 * replacement, and listing, joining and creating folders. A fault hook sees the steps of a write
 * in order and can make one fail, which is how the tests reach a full disk. Functions that take an
 * error string put the reason there; without one it is logged.
 */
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
    // Nine bytes with a NUL in the middle, and shorter than the first content, so a text cut at
    // the NUL or a leftover tail would both show.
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
    // The listing would also show a temporary file left by either failed write.
    EXPECT_EQ(Files::list(dir.path()), std::vector<std::string>{"Save"});
    EXPECT_EQ(Files::list(dir / "Save"), std::vector<std::string>{"keep.txt"});
}

// A batch of files written in place and one replaced atomically, more files than flush threads.
struct BatchScene {
    test::TempFolder dir;
    // Tests may change the list before they call write().
    std::vector<std::string> names;
    BatchScene() {
        for (int i = 0; i < 11; ++i) names.push_back("part" + std::to_string(i) + ".pending");
        // The old content shows whether the atomic file was replaced.
        dir.write("set.journal", "old");
    }
    bool write(std::string* error) const {
        std::vector<std::string> bytes;
        for (const std::string& name : names) bytes.push_back("new " + name);
        std::vector<Files::FileWrite> files;
        for (std::size_t i = 0; i < names.size(); ++i) files.push_back({dir / names[i], bytes[i]});
        // The `true` marks the file to be replaced atomically; the others are written in place.
        files.push_back({dir / "set.journal", "new journal", true});
        return Files::writeTogether(files, error);
    }
};

TEST(Files, WriteTogetherWritesEveryFileAndReplacesTheAtomicOneLast) {
    BatchScene scene;
    std::vector<std::string> steps;
    Files::setFaultHook([&](std::string_view step, const std::string& path) {
        // The last part of the path is enough, as the files share one folder.
        steps.push_back(std::string(step) + " " + path.substr(path.rfind('/') + 1));
        return Files::Fault::none;
    });
    std::string error;
    EXPECT_TRUE(scene.write(&error)) << error;
    Files::setFaultHook({});
    std::vector<std::string> expected;
    for (const std::string& name : scene.names) {
        expected.push_back("write " + name);
        expected.push_back("sync " + name);
        EXPECT_EQ(scene.dir.read(name), "new " + name);
    }
    // The atomic file takes a third step, the rename, and comes after the other files are flushed.
    expected.insert(expected.end(),
                    {"write set.journal", "sync set.journal", "rename set.journal"});
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(scene.dir.read("set.journal"), "new journal");
    EXPECT_EQ(Files::list(scene.dir.path()).size(), scene.names.size() + 1);
}

TEST(Files, WriteTogetherStopsAtTheFirstFailureAndKeepsTheAtomicTarget) {
    // Two steps, write and sync, for each of the 11 files and three for the atomic one: 25.
    const std::size_t steps = 2 * 11 + 3;
    for (std::size_t cut = 0; cut < steps; ++cut) {
        SCOPED_TRACE("disk full at step " + std::to_string(cut));
        BatchScene scene;
        std::size_t step = 0;
        std::string failed;
        Files::setFaultHook([&](std::string_view, const std::string& path) {
            if (step++ != cut) return Files::Fault::none;
            // The path announced with the failing step is the one the error must name.
            failed = path;
            return Files::Fault::fail;
        });
        std::string error;
        EXPECT_FALSE(scene.write(&error));
        Files::setFaultHook({});
        EXPECT_EQ(error, "Could not write " + failed + ": No space left on device");
        EXPECT_EQ(scene.dir.read("set.journal"), "old");
        // No temporary file of the atomic one is left; no file past the failing one was begun.
        const std::vector<std::string> left = Files::list(scene.dir.path());
        // Each file takes two steps, so cut 5 is the sync of part2: three parts exist, and the old
        // journal makes four. A part whose own write fails counts as well, so cut 0 leaves two
        // files. From cut 22 on the atomic file fails, and min holds the parts at 11.
        EXPECT_EQ(left.size(), std::min(cut / 2 + 1, scene.names.size()) + 1) << left.back();
    }
    // A file that cannot be created ends the batch the same way.
    BatchScene scene;
    // In second place, so part0 is written before the failure and part1 must not be begun.
    scene.names.insert(scene.names.begin() + 1, "missing/part.pending");
    std::string error;
    EXPECT_FALSE(scene.write(&error));
    EXPECT_EQ(error, "Could not write " + (scene.dir / "missing/part.pending") +
                         ": No such file or directory");
    EXPECT_EQ(scene.dir.read("set.journal"), "old");
    EXPECT_EQ(Files::list(scene.dir.path()),
              (std::vector<std::string>{"part0.pending", "set.journal"}));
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
    // A folder that is already there counts as success.
    EXPECT_TRUE(Files::ensureFolder(dir / "Input/Sub"));
    // Written out of order, so the sorted listing below is the work of list().
    dir.write("Input/b.txt", "");
    dir.write("Input/a.txt", "");
    dir.write("Input/c.json", "");
    EXPECT_EQ(Files::list(dir / "Input"),
              (std::vector<std::string>{"Sub", "a.txt", "b.txt", "c.json"}));
    // The ending filters the names, which drops the folder as well.
    EXPECT_EQ(Files::list(dir / "Input", ".txt"), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_TRUE(Files::list(dir / "absent").empty());

    std::string error;
    // a.txt is a file, so no folder can be made below it.
    EXPECT_FALSE(Files::ensureFolder(dir / "Input/a.txt/x", &error));
    EXPECT_FALSE(error.empty());

    // The seam gets one slash however many the parts bring, and a slash at the end stays. An empty
    // part adds none.
    EXPECT_EQ(Files::join("data/", "/Save/"), "data/Save/");
    EXPECT_EQ(Files::join("data", "Save"), "data/Save");
    EXPECT_EQ(Files::join("", "Save"), "Save");
    EXPECT_EQ(Files::join("data", ""), "data");
}

}  // namespace
}  // namespace engine
