// The outskirts' frozen bandit stands asleep (his decision core off) from the level's start:
// the player runs the training tower round him and along the strip past him, and he stays at
// his post. Awake he would walk to each footfall he heard; asleep he hears none.
#include <gtest/gtest.h>

#include "content/levels/outskirts/demoTraversalMoves.h"
#include "content/levels/outskirts/outskirtsLevel.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class AsleepBanditStays : public testing_support::DemoLevelFixture {
  protected:
    AsleepBanditStays() : DemoLevelFixture(content::kOutskirtsLevel) {}
};

TEST_F(AsleepBanditStays, ThePlayerRunsPastAndHeStaysAtHisPost) {
    engine::SceneObject* bandit = engine::SceneObject::find("Frozen Bandit");
    ASSERT_NE(bandit, nullptr);
    const engine::Vector3 post = bandit->transform().position();
    engine::Ref<engine::SceneObject> kept(bandit);
    float nearest = 1e9f;
    while (content::levelTime() < content::kTraversalMovesEnd && kept) {
        step(1);
        nearest = std::min(nearest, engine::Vector3::distance(player->transform().position(), post));
    }
    ASSERT_TRUE(kept);
    EXPECT_LT(nearest, 6.0f) << "the player's run did not pass him";
    EXPECT_LT(engine::Vector3::distance(bandit->transform().position(), post), 0.1f);
    auto* nav = bandit->getComponent<AINavMesh>();
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->getCurrentTarget(), nullptr) << "asleep, he has somewhere to walk to";
}

}  // namespace
