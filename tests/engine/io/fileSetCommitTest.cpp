// A set of files replaced together: a kill or a full disk at any step of the commit leaves,
// once recovered, exactly the old set or exactly the new one.
#include "engine/io/fileSetCommit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/debug.h"
#include "engine/io/files.h"
#include "tests/engine/io/tempFolder.h"

namespace engine {
namespace {

// In sorted order, so the list also compares directly with a folder listing. CommitScene::state
// counts to three and has to change along with it.
const std::vector<std::string> kNames = {"a.txt", "b.txt", "c.txt"};

// Three files and their journal in one folder, with the actions the tests repeat on them. The
// contents carry the file name, so bytes that end up in the wrong file count as neither old nor
// new.
struct CommitScene {
    test::TempFolder dir;
    std::string journal() const { return dir / "set.journal"; }
    void writeOld() const {
        for (const std::string& name : kNames) dir.write(name, "old " + name);
    }
    // Stages in the order of kNames, which is the order the steps of the commit are expected in.
    bool commitNew() const {
        FileSetCommit commit(journal());
        for (const std::string& name : kNames) commit.stage(dir / name, "new " + name);
        return commit.commit();
    }
    // "old", "new" or "mixed", after a restart's recovery.
    std::string state() const {
        // Recovery changes the folder: it finishes or drops the set and removes the journal. A
        // test that wants to see the journal has to look before it calls state().
        FileSetCommit::recover(journal());
        int old = 0, fresh = 0;
        for (const std::string& name : kNames) {
            old += dir.read(name) == "old " + name;
            fresh += dir.read(name) == "new " + name;
        }
        // A missing file or one with other bytes adds to neither count, so it also ends up as
        // "mixed".
        return old == 3 ? "old" : fresh == 3 ? "new" : "mixed";
    }
    std::vector<std::string> files() const { return Files::list(dir.path()); }
};

// The steps of one commit, as the file layer sees them (the folder's own flush as "folder").
std::vector<std::string> commitSteps() {
    CommitScene scene;
    scene.writeOld();
    std::vector<std::string> steps;
    // The hook is asked before a step is carried out; returning none lets the step go ahead.
    Files::setFaultHook([&](std::string_view step, const std::string& path) {
        // The path is cut to its last part, so the steps compare equal whatever the temporary
        // folder is called.
        steps.push_back(std::string(step) + " " +
                        (path == scene.dir.path() ? "folder" : path.substr(path.rfind('/') + 1)));
        return Files::Fault::none;
    });
    EXPECT_TRUE(scene.commitNew());
    // The hook holds references to locals of this function, so it has to go before they do.
    Files::setFaultHook({});
    return steps;
}

TEST(FileSetCommit, EveryStepOfACommitIsAFileStep) {
    // The order carries the guarantee. The pending files are flushed before the journal that
    // vouches for them is written, the folder is flushed before the first rename, and the journal
    // goes after the renames are flushed too.
    const std::vector<std::string> expected = {
        "write a.txt.pending", "sync a.txt.pending", "write b.txt.pending", "sync b.txt.pending",
        "write c.txt.pending", "sync c.txt.pending", "write set.journal",   "sync set.journal",
        "sync folder",         "rename a.txt",       "rename b.txt",        "rename c.txt",
        "sync folder",         "remove set.journal"};
    EXPECT_EQ(commitSteps(), expected);
}

TEST(FileSetCommit, AKillOrAFullDiskAtAnyStepLeavesTheOldOrTheNewSet) {
    // A run without faults gives the number of steps, 14 here, so the loop below cuts at each of
    // them.
    const std::size_t steps = commitSteps().size();
    // A kill once the journal is written whole leaves every file of the set whole on disk, and
    // recovery finishes it; the commit reports success once the flush of all of them is over.
    constexpr std::size_t kJournalWritten = 7;  // "sync set.journal"
    // Index of "rename a.txt". A full disk before it makes the commit give up and keep the old
    // files; from here on the journal is on disk and the commit counts as done even if a step
    // fails.
    constexpr std::size_t kFirstRename = 9;
    for (const Files::Fault fault : {Files::Fault::stop, Files::Fault::fail}) {
        for (std::size_t cut = 0; cut < steps; ++cut) {
            SCOPED_TRACE((fault == Files::Fault::stop ? "killed at step " : "disk full at step ") +
                         std::to_string(cut));
            CommitScene scene;
            scene.writeOld();
            std::size_t step = 0;
            Files::setFaultHook([&](std::string_view, const std::string&) {
                // The fault hits a single announcement, the one numbered `cut` from zero.
                return step++ == cut ? fault : Files::Fault::none;
            });
            LogCapture log;
            const bool committed = scene.commitNew();
            // Cleared before state(), so that recovery runs without faults, as after a real
            // restart.
            Files::setFaultHook({});
            EXPECT_EQ(committed, cut >= kFirstRename);
            // At cut 7 the two faults differ. A kill leaves a whole journal, so recovery makes the
            // set new although commit returned false; a full disk lets the commit clean up after
            // itself, so the set stays old.
            const bool current =
                cut >= (fault == Files::Fault::stop ? kJournalWritten : kFirstRename);
            EXPECT_EQ(scene.state(), current ? "new" : "old");
            // The restart leaves no pending file and no journal.
            EXPECT_EQ(scene.files(), kNames);
        }
    }
}

// What recovery makes of what a commit killed at `stopAt` left, once `change` has been applied.
struct RecoveryCase {
    std::string what;
    // A step as commitSteps() words it, with "#2" added to mean its second occurrence.
    std::string stopAt;
    // Damage done between the kill and the restart; left empty when there is none.
    std::function<void(const CommitScene&)> change;
    // What CommitScene::state returns in the end.
    std::string state;
    std::string warning;  // empty: none
};

TEST(FileSetCommit, RecoveryFinishesACommitPastItsPointAndDropsOneShortOfIt) {
    auto cut = [](const CommitScene& s, const std::string& name, std::size_t keep) {
        std::filesystem::resize_file(s.dir / name, keep);
    };
    // "{dir}" stands for the folder of the files.
    const std::string damaged = "is damaged; the save it was finishing is dropped";
    // Begins with a parenthesis because it closes the one opened in the texts of the cases below.
    const std::string dropped = "); the save it was finishing is dropped";
    // A stop at "rename a.txt" leaves three old files, three pending ones and a whole journal, so
    // whatever recovery objects to there comes from `change`.
    const std::vector<RecoveryCase> cases = {
        {"renames not begun", "rename a.txt", {}, "new", ""},
        {"renames half done", "rename b.txt", {}, "new", ""},
        {"stale journal after the renames", "remove set.journal", {}, "new", ""},
        {"stale journal after the renames, folder not flushed", "sync folder#2", {}, "new", ""},
        {"torn journal", "rename a.txt",
         [&](const CommitScene& s) {
             cut(s, "set.journal", std::filesystem::file_size(s.dir / "set.journal") - 3);
         },
         "old", damaged},
        {"journal failing its checksum", "rename a.txt",
         [](const CommitScene& s) {
             std::string text = s.dir.read("set.journal");
             // One letter of a name changes and the length does not, so it takes the checksum to
             // notice.
             text[text.find("b.txt")] = 'x';
             s.dir.write("set.journal", text);
         },
         "old", damaged},
        {"torn pending file", "rename a.txt",
         [&](const CommitScene& s) { cut(s, "b.txt.pending", 2); }, "old",
         "was not finished ({dir}/b.txt.pending was not written whole" + dropped},
        {"pending file of the same length, other bytes", "rename a.txt",
         [](const CommitScene& s) { s.dir.write("c.txt.pending", "NEW c.txt"); }, "old",
         "was not finished ({dir}/c.txt.pending was not written whole" + dropped},
        // The journal's name reached the disk, a pending file's did not.
        {"pending file gone, its target old", "rename a.txt",
         [](const CommitScene& s) { std::filesystem::remove(s.dir / "b.txt.pending"); }, "old",
         "was not finished ({dir}/b.txt holds neither its new bytes nor a pending file" + dropped},
        // A target changed after the renames, before the stale journal went: it is kept.
        {"stale journal, a target changed since", "remove set.journal",
         [](const CommitScene& s) { s.dir.write("a.txt", "later a.txt"); }, "mixed",
         "was not finished ({dir}/a.txt holds neither its new bytes nor a pending file" + dropped},
    };
    for (const RecoveryCase& c : cases) {
        SCOPED_TRACE(c.what);
        CommitScene scene;
        scene.writeOld();
        // "step#2": the second announcement of that step.
        const auto hash = c.stopAt.find('#');
        const std::string step = c.stopAt.substr(0, hash);
        // "sync folder#2" gives 1: the first match lowers it to 0 and passes, the second finds 0
        // and stops. Without a number it is 0, and the first match stops.
        int skip = hash == std::string::npos ? 0 : std::stoi(c.stopAt.substr(hash + 1)) - 1;
        Files::setFaultHook([&](std::string_view name, const std::string& path) {
            const std::string at =
                std::string(name) + " " +
                (path == scene.dir.path() ? "folder" : path.substr(path.rfind('/') + 1));
            // The order of the two tests matters, since skip may count down on matching steps
            // alone.
            return at == step && skip-- == 0 ? Files::Fault::stop : Files::Fault::none;
        });
        {
            // Whatever the interrupted commit logs is kept out of the messages compared below.
            LogCapture quiet;
            scene.commitNew();
        }
        Files::setFaultHook({});
        // Without a journal recovery would have nothing to do and the case would prove nothing.
        ASSERT_TRUE(Files::exists(scene.journal()));
        // Calling an empty std::function throws, hence the test.
        if (c.change) c.change(scene);
        LogCapture log;
        // True even where the set is dropped: the folder is in order again, and the warning tells
        // of the loss.
        EXPECT_TRUE(FileSetCommit::recover(scene.journal()));
        std::vector<std::string> expected;
        if (!c.warning.empty()) {
            std::string warning = c.warning;
            if (const auto at = warning.find("{dir}"); at != std::string::npos)
                warning.replace(at, 5, scene.dir.path());
            expected.push_back("WARNING: the save journal " + scene.journal() + " " + warning);
        }
        // Compared before state(), which runs recovery a second time.
        EXPECT_EQ(log.messages(), expected);
        EXPECT_EQ(scene.files(), kNames);
        EXPECT_EQ(scene.state(), c.state);
        // Here b.txt and c.txt are new and a.txt holds a third text. Recovery must not overwrite
        // that later change.
        if (c.state == "mixed") {
            EXPECT_EQ(scene.dir.read("a.txt"), "later a.txt");
        }
    }
}

TEST(FileSetCommit, AnOlderBuildsJournalIsStillFinished) {
    CommitScene scene;
    scene.writeOld();
    // An older build's commit killed after its journal, one rename done.
    scene.dir.write("a.txt", "new a.txt");
    // There is no a.txt.pending, because its rename is done. Recovery has to take the missing file
    // as finished work and not as damage.
    scene.dir.write("b.txt.pending", "new b.txt");
    scene.dir.write("c.txt.pending", "new c.txt");
    // This format lists a count, the names and an end mark, with nothing to check the pending
    // bytes against.
    scene.dir.write("set.journal", "file set commit 1\n3\na.txt\nb.txt\nc.txt\nend\n");
    LogCapture log;
    EXPECT_TRUE(FileSetCommit::recover(scene.journal()));
    EXPECT_TRUE(log.messages().empty());
    EXPECT_EQ(scene.files(), kNames);
    EXPECT_EQ(scene.state(), "new");
}

TEST(FileSetCommit, AFailedFolderFlushAfterTheRenamesKeepsTheJournalForTheNextStart) {
    CommitScene scene;
    scene.writeOld();
    int flushes = 0;
    Files::setFaultHook([&](std::string_view step, const std::string& path) {
        // The counter moves on folder flushes alone. The first, before the renames, passes; the
        // second, after them, fails.
        return step == "sync" && path == scene.dir.path() && ++flushes == 2 ? Files::Fault::fail
                                                                            : Files::Fault::none;
    });
    LogCapture log;
    // All three renames are done by then, so the commit succeeds and the failed flush is just a
    // warning.
    EXPECT_TRUE(scene.commitNew());
    Files::setFaultHook({});
    EXPECT_TRUE(log.contains("WARNING: Could not flush the folder " + scene.dir.path() +
                             ": No space left on device; it is finished on the next start"));
    // Has to come before state(), whose recovery removes the journal.
    EXPECT_TRUE(Files::exists(scene.journal()));
    EXPECT_EQ(scene.state(), "new");
    EXPECT_EQ(scene.files(), kNames);
}

TEST(FileSetCommit, AFileThatAlreadyHoldsItsNewBytesIsNotRewritten) {
    CommitScene scene;
    scene.writeOld();
    std::vector<std::string> steps;
    Files::setFaultHook([&](std::string_view step, const std::string& path) {
        steps.push_back(std::string(step) + " " +
                        (path == scene.dir.path() ? "folder" : path.substr(path.rfind('/') + 1)));
        return Files::Fault::none;
    });
    FileSetCommit commit(scene.journal());
    // These are the bytes a.txt already has, so no step below names it.
    commit.stage(scene.dir / "a.txt", "old a.txt");
    commit.stage(scene.dir / "b.txt", "new b.txt");
    // Same length as the file, one byte apart: it is written.
    commit.stage(scene.dir / "c.txt", "old c.txT");
    EXPECT_TRUE(commit.commit());
    EXPECT_EQ(steps,
              (std::vector<std::string>{
                  "write b.txt.pending", "sync b.txt.pending", "write c.txt.pending",
                  "sync c.txt.pending", "write set.journal", "sync set.journal", "sync folder",
                  "rename b.txt", "rename c.txt", "sync folder", "remove set.journal"}));
    EXPECT_EQ(scene.dir.read("a.txt"), "old a.txt");
    EXPECT_EQ(scene.dir.read("b.txt"), "new b.txt");
    EXPECT_EQ(scene.dir.read("c.txt"), "old c.txT");

    // Nothing new at all: nothing is written, no journal.
    steps.clear();
    // The hook is still set, so a single write here would show up in the cleared list.
    FileSetCommit again(scene.journal());
    again.stage(scene.dir / "b.txt", "new b.txt");
    EXPECT_TRUE(again.commit());
    Files::setFaultHook({});
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(scene.files(), kNames);
}

TEST(FileSetCommit, ADamagedJournalDropsTheUnfinishedSet) {
    // In turn: a name that leads out of the folder, a count of 2 with one name, no header at all,
    // and text after the end mark.
    for (const std::string& journal :
         {std::string("file set commit 1\n1\n../outside.txt\nend\n"),
          std::string("file set commit 1\n2\na.txt\nend\n"), std::string("garbage"),
          std::string("file set commit 1\n1\na.txt\nend\nextra")}) {
        SCOPED_TRACE(journal);
        CommitScene scene;
        scene.writeOld();
        // This file must be deleted and not renamed into place. With the "garbage" journal no name
        // can be read, and it still has to go.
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
    // Refused when staged, before anything is written, and the commit stays usable for the files
    // that follow.
    EXPECT_FALSE(commit.stage(scene.dir / "sub/a.txt", "x", &error));
    EXPECT_EQ(error, "Could not write " + (scene.dir / "sub/a.txt") + ": it is not in the folder " +
                         scene.dir.path() + "/");
    EXPECT_TRUE(commit.stage(scene.dir / "a.txt", "first"));
    EXPECT_TRUE(commit.stage(scene.dir / "a.txt", "second"));
    // Staging the same path again replaces the earlier bytes instead of adding a second entry.
    EXPECT_EQ(*commit.staged(scene.dir / "a.txt"), "second");
    EXPECT_TRUE(commit.commit());
    EXPECT_EQ(scene.dir.read("a.txt"), "second");
    // writeOld was not called, so a.txt did not exist: a commit can create a file as well as
    // replace one.
    EXPECT_EQ(scene.files(), std::vector<std::string>{"a.txt"});
}

}  // namespace
}  // namespace engine
