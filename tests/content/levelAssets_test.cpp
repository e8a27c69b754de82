// A level left gives back the assets it made: played a second time and left again, it leaves
// the engine holding no more assets than after its first visit (what the first visit made for
// good, the shared primitives and fonts, is made once).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/compound/compoundLevel.h"
#include "content/levels/course/courseLevel.h"
#include "content/levels/depot/depotLevel.h"
#include "content/levels/harbour/harbourLevel.h"
#include "content/levels/outskirts/outskirtsLevel.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/engine.h"
#include "engine/core/sceneManager.h"
#include "tests/support/sceneFixture.h"

namespace {

class LevelAssets : public testing_support::SceneFixture,
                    public testing::WithParamInterface<std::string> {
  protected:
    // Static: the registered scenes write to it for as long as the engine may tear them down.
    static inline std::vector<std::string> lines;
    void visit(const std::string& level) {
        engine::SceneManager::loadScene(level);
        step(2);
        engine::SceneManager::loadScene("Between");
        step(2);
    }
};

TEST_P(LevelAssets, ASecondVisitLeavesNoMoreAssetsThanTheFirst) {
    content::setLevelTravelEnabled(false);
    content::registerDemoScenes(lines);
    engine::SceneManager::registerScene("Between", [] {});
    visit(GetParam());
    const std::size_t afterFirst = engine.assetCount();
    visit(GetParam());
    EXPECT_EQ(engine.assetCount(), afterFirst);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelAssets,
                         testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                         content::kOutskirtsLevel, content::kHarbourLevel,
                                         content::kDepotLevel),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
