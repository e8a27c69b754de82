// The compound's brawl area in its level, played by the pilot through the "Close Combat" keys:
// the player's steps sound of grass and then of metal, the tin can rattles as the player walks
// through it, the patrolling bandit hears it and comes to look, spots the player and fights him
// with his fists, the player blocks a swing and punches the bandit down, and ends the window back
// near the strip.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/game/demoLevel.h"
#include "content/levels/compound/demoBrawl.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/support/sceneFixture.h"

namespace {

class DemoBrawlArea : public testing_support::SceneFixture {
  protected:
    static inline std::vector<std::string> lines;

    void SetUp() override {
        lines.clear();
        content::registerDemoScenes(lines);
        engine::SceneManager::loadScene(content::kCompoundLevel);
        step(2);
    }
    static long count(const std::string& part) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(part) != std::string::npos;
        });
    }
    static long first(const std::string& part) {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos) return static_cast<long>(i);
        return -1;
    }
};

TEST_F(DemoBrawlArea, BanditHearsTheCanAndIsPunchedDownThroughABlock) {
    // Earlier areas may run late: wait for the area's own last step rather than a fixed time.
    const auto backOnTheStrip = [&] {
        const long runBack = first("pilot: run east onto the strip");
        if (runBack < 0) return false;
        for (size_t k = static_cast<size_t>(runBack); k < lines.size(); ++k)
            if (lines[k].find("pilot: arrived") != std::string::npos) return true;
        return false;
    };
    while (content::levelTime() < content::kBrawlEnd + 10 && !backOnTheStrip()) step(1);
    EXPECT_TRUE(backOnTheStrip());

    EXPECT_EQ(count("brawl: the bandit is awake"), 1);
    // Steps on grass, then on the metal plate, each with its own sound, before the can.
    EXPECT_GE(first("brawl: footsteps on Grass"), 0);
    EXPECT_LT(first("brawl: footsteps on Grass"), first("brawl: footsteps on Metal"));
    EXPECT_LT(first("brawl: footsteps on Metal"), first("Brawl Bandit heard a noise"));
    EXPECT_EQ(count("brawl: Brawl Bandit heard a noise and comes to look"), 1);
    EXPECT_EQ(count("brawl: Brawl Bandit spotted Player"), 1);
    EXPECT_LT(first("Brawl Bandit heard a noise"), first("Brawl Bandit spotted Player"));
    EXPECT_GE(count("brawl: press Z, fists up"), 1);
    EXPECT_GE(count("brawl: hold O, block the bandit's swing"), 1);
    EXPECT_GE(count("behind his block"), 1);
    EXPECT_GE(count("brawl: Brawl Bandit took 12"), 1);
    // He ends the fight where the vault leaves him, east on the strip; the pilot turns to face
    // the bandit when he comes at him off to one side (since the bandits walk while they aim,
    // he comes at him from in front, and no turn is needed).
    EXPECT_EQ(count("brawl: Brawl Bandit is down"), 1);
    EXPECT_LT(first("Brawl Bandit spotted Player"), first("Brawl Bandit took"));
    // The bandit swung back and blocked too.
    EXPECT_GE(count("brawl: Brawl Bandit's "), 1);
    EXPECT_GE(count("brawl: Brawl Bandit raises his block"), 1);

    // On a failure, the area's own lines tell what the fight did.
    if (HasFailure())
        for (const std::string& l : lines)
            if (l.find("brawl:") != std::string::npos) std::printf("%s\n", l.c_str());
    engine::SceneObject* player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    const engine::Vector3 p = player->transform().position();
    EXPECT_LT(p.z, 0.5f);
    EXPECT_GT(p.x, -7);
}

}  // namespace
