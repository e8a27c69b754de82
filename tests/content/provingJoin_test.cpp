// The proving ground's joined crates, played by the pilot through the power keys: the first
// shot marks the north crate, a second shot at it marks nothing more, the shot at the south
// crate starts the pull, and the two let go once they touch, with their gravity back.
#include <string>

#include "content/levels/proving/powerGround/provingJoin.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/core/behaviours/detection/checkCollisionType.h"
#include "src/powers/powerEffects/launchedObjects.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingJoin : public ProvingStationFixture {
  protected:
    ProvingJoin() : ProvingStationFixture("joined crates") {}
};

TEST_F(ProvingJoin, TwoShotsPullTheCratesTogetherUntilTheyTouch) {
    playStation(content::kJoinEnd);
    expectInOrder({
        "the crates stand 6.0 m apart",
        "press B: the power at the north crate",
        "after the first shot: marked: Join Crate North, none",
        "press B: the power at the north crate again",
        "after the second shot: marked: Join Crate North, none",
        "press B: the power at the south crate",
        "the crates are pulled together, 6.0 m apart",
        "the join lets go, the crates",
        "the crates rest",
        "back on the strip",
    });
    // They let go as they touched, well before the join's time ran out.
    const int pulled = lineOf("joined crates: the crates are pulled together");
    const int letGo = lineOf("joined crates: the join lets go");
    ASSERT_GE(pulled, 0);
    ASSERT_GE(letGo, 0);
    const auto stamp = [&](int at) { return std::stof(lines[static_cast<size_t>(at)]); };
    EXPECT_LT(stamp(letGo) - stamp(pulled), 4.0f);
    const std::string rest = lineWith("the crates rest");
    EXPECT_LT(std::stof(rest.substr(rest.find("rest ") + 5)), 1.2f) << rest;
    for (const char* name : {"Join Crate North", "Join Crate South"}) {
        SCOPED_TRACE(name);
        engine::SceneObject* crate = engine::SceneObject::find(name);
        ASSERT_NE(crate, nullptr);
        EXPECT_TRUE(crate->getComponent<engine::Rigidbody>()->useGravity());
        EXPECT_EQ(crate->getComponent<checkCollisionType>(), nullptr);
        EXPECT_EQ(crate->getComponent<launchedObjects>(), nullptr);
    }
    expectOnStrip(player->transform().position());
}

}  // namespace
