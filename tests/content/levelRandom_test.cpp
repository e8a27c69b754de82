// A level draws the same random numbers however the game came to it: the process's generator
// starts afresh from the level's name as the level is built, whatever earlier levels (or
// earlier tests in the same process) drew before.
#include <gtest/gtest.h>

#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/outskirts/outskirtsLevel.h"
#include "engine/core/sceneManager.h"
#include "engine/math/random.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class LevelRandom : public testing_support::DemoLevelFixture {
  protected:
    LevelRandom() : DemoLevelFixture(content::kOutskirtsLevel) {}

    // The first numbers drawn after the level is built again from a generator at `seed`.
    std::vector<float> drawsAfterLoadFrom(int seed) {
        engine::Random::initState(seed);
        for (int i = 0; i < 5; ++i) engine::Random::value();
        engine::SceneManager::loadScene(content::kOutskirtsLevel);
        step(2);
        std::vector<float> draws;
        for (int i = 0; i < 4; ++i) draws.push_back(engine::Random::value());
        return draws;
    }
};

TEST_F(LevelRandom, ALevelDrawsTheSameNumbersWhateverWasDrawnBeforeIt) {
    const std::vector<float> first = drawsAfterLoadFrom(1);
    EXPECT_EQ(drawsAfterLoadFrom(987654), first);
    EXPECT_EQ(drawsAfterLoadFrom(1), first);
}

}  // namespace
