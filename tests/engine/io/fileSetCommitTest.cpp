// A set of files replaced together: a kill or a full disk at any step of the commit leaves,
// once recovered, exactly the old set or exactly the new one.
#include "engine/io/fileSetCommit.h"

#include <gtest/gtest.h>

#include "engine/core/debug.h"
#include "engine/io/files.h"
#include "tests/engine/io/tempFolder.h"

namespace engine {
namespace {

const std::vector<std::string> kNames = {"a.txt", "b.txt", "c.txt"};

struct CommitScene {
    test::TempFolder dir;
    std::string journal() const { return dir / "set.journal"; }
    void writeOld() const {
        for (const std::string& name : kNames) dir.write(name, "old " + name);
    }
    bool commitNew() const {
        FileSetCommit commit(journal());
        for (const std::string& name : kNames) commit.stage(dir / name, "new " + name);
        return commit.commit();
    }
    // "old", "new" or "mixed", after a restart's recovery.
    std::string state() const {
        FileSetCommit::recover(journal());
        int old = 0, fresh = 0;
        for (const std::string& name : kNames) {
            old += dir.read(name) == "old " + name;
            fresh += dir.read(name) == "new " + name;
        }
        return old == 3 ? "old" : fresh == 3 ? "new" : "mixed";
    }
    std::vector<std::string> files() const { return Files::list(dir.path()); }
};

// The steps of one commit, as the file layer sees them.
std::vector<std::string> commitSteps() {
    CommitScene scene;
    scene.writeOld();
    std::vector<std::string> steps;
    Files::setFaultHook([&](std::string_view step, const std::string& path) {
        steps.push_back(std::string(step) + " " + path.substr(path.rfind('/') + 1));
        return Files::Fault::none;
    });
    EXPECT_TRUE(scene.commitNew());
    Files::setFaultHook({});
    return steps;
}

TEST(FileSetCommit, EveryStepOfACommitIsAFileStep) {
    const std::vector<std::string> expected = {
        "write a.txt.pending", "sync a.txt.pending", "write b.txt.pending", "sync b.txt.pending",
        "write c.txt.pending", "sync c.txt.pending", "write set.journal",   "sync set.journal",
        "rename set.journal",  "rename a.txt",       "rename b.txt",        "rename c.txt",
        "remove set.journal"};
    EXPECT_EQ(commitSteps(), expected);
}

TEST(FileSetCommit, AKillOrAFullDiskAtAnyStepLeavesTheOldOrTheNewSet) {
    const std::size_t steps = commitSteps().size();
    constexpr std::size_t kJournalRename = 8;  // the step that makes the new set current
    for (const Files::Fault fault : {Files::Fault::stop, Files::Fault::fail}) {
        for (std::size_t cut = 0; cut < steps; ++cut) {
            SCOPED_TRACE((fault == Files::Fault::stop ? "killed at step " : "disk full at step ") +
                         std::to_string(cut));
            CommitScene scene;
            scene.writeOld();
            std::size_t step = 0;
            Files::setFaultHook([&](std::string_view, const std::string&) {
                return step++ == cut ? fault : Files::Fault::none;
            });
            LogCapture log;
            const bool committed = scene.commitNew();
            Files::setFaultHook({});
            const bool current = cut > kJournalRename;
            EXPECT_EQ(committed, current);
            EXPECT_EQ(scene.state(), current ? "new" : "old");
            // The restart leaves no pending file and no journal; a killed write's torn
            // temporary file is for the stale-file sweep, which knows its writer is gone.
            for (const std::string& name : scene.files())
                EXPECT_TRUE(name == "a.txt" || name == "b.txt" || name == "c.txt" ||
                            name.find(".tmp-") != std::string::npos)
                    << name;
        }
    }
}

TEST(FileSetCommit, ADamagedJournalDropsTheUnfinishedSet) {
    for (const std::string journal :
         {std::string("file set commit 1\n1\n../outside.txt\nend\n"),
          std::string("file set commit 1\n2\na.txt\nend\n"), std::string("garbage"),
          std::string("file set commit 1\n1\na.txt\nend\nextra")}) {
        SCOPED_TRACE(journal);
        CommitScene scene;
        scene.writeOld();
        scene.dir.write("a.txt.pending", "new a.txt");
        scene.dir.write("set.journal", journal);
        LogCapture log;
        EXPECT_TRUE(FileSetCommit::recover(scene.journal()));
        EXPECT_TRUE(log.contains("WARNING: the save journal " + scene.journal() +
                                 " is damaged; the save it was finishing is dropped"));
        EXPECT_EQ(scene.state(), "old");
        EXPECT_EQ(scene.files(), kNames);
    }
}

TEST(FileSetCommit, OnlyFilesOfTheJournalsFolderJoin) {
    CommitScene scene;
    FileSetCommit commit(scene.journal());
    std::string error;
    EXPECT_FALSE(commit.stage(scene.dir / "sub/a.txt", "x", &error));
    EXPECT_EQ(error, "Could not write " + (scene.dir / "sub/a.txt") + ": it is not in the folder " +
                         scene.dir.path() + "/");
    EXPECT_TRUE(commit.stage(scene.dir / "a.txt", "first"));
    EXPECT_TRUE(commit.stage(scene.dir / "a.txt", "second"));
    EXPECT_EQ(*commit.staged(scene.dir / "a.txt"), "second");
    EXPECT_TRUE(commit.commit());
    EXPECT_EQ(scene.dir.read("a.txt"), "second");
    EXPECT_EQ(scene.files(), std::vector<std::string>{"a.txt"});
}

}  // namespace
}  // namespace engine
