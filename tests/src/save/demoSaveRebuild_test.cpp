// The compound's save rebuild area: the player reaches the checkpoint, dies and is respawned
// there without a load; a full save with the doors open and the bandits down, loaded later,
// builds the compound again with the doors open, the bandits down and the player at the save.
#include <gtest/gtest.h>

#include <string>

#include "content/levels/compound/demoSaveRebuild.h"
#include "engine/core/sceneManager.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

class DemoSaveRebuild : public testing_support::DemoLevelFixture {
  protected:
    DemoSaveRebuild() : DemoLevelFixture(content::kCompoundLevel) {}
    const testing_support::TestSaveFolder data{"save_rebuild"};
    std::string line(int index) const {
        return index < 0 ? std::string("(none)") : lines[static_cast<size_t>(index)];
    }
};

TEST_F(DemoSaveRebuild, RespawnAtTheCheckpointThenASaveThatALoadBuildsAgain) {
    runUntil(content::kRebuildEnd - 1);
    const int reached = lineOf("rebuild: checkpoint 1 reached");
    const int died = lineOf("rebuild: the player dies at ");
    const int respawned = lineOf("rebuild: the player respawned at (2.0, -2.5)");
    EXPECT_GE(reached, 0);
    EXPECT_GT(died, reached);
    EXPECT_GT(respawned, died) << line(respawned);
    const int saved = lineOf("rebuild: saved to slot 6 at ");
    ASSERT_GE(saved, 0);
    EXPECT_NE(line(saved).find("Hall Door open, Storehouse Door open, Bandit 1 down, Bandit 2 "
                               "down"),
              std::string::npos)
        << line(saved);
    const int rebuilt = lineOf("rebuild: the compound is built again from slot 6", "", saved);
    EXPECT_GT(rebuilt, saved);
    EXPECT_GT(lineOf("compound level built: ", "", rebuilt), rebuilt);
    const int after = lineOf("rebuild: after the load the player is at ", "", rebuilt);
    ASSERT_GE(after, 0);
    EXPECT_NE(line(after).find("Hall Door open, Storehouse Door open, Bandit 1 down, Bandit 2 "
                               "down"),
              std::string::npos)
        << line(after);
}

}  // namespace
