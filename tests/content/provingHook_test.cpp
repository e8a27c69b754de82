// The proving ground's hook yard, played by the pilot through his walk, the view and the hook
// key: walked into the crate target's volume, the target is marked and handed to the hook, whose
// throw catches the crate on its ledge and pulls it down to him, the rope drawn from his hand
// while it holds; without the target the same throw goes where the view looks, level, into the
// ledge, and leaves the crate on it.
#include <string>

#include "content/levels/proving/northGround/provingHook.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/locomotion/grapplingHook/grapplingHookSystem.h"
#include "src/locomotion/grapplingHook/grapplingHookTarget.h"
#include "src/locomotion/grapplingHook/grapplingHookTargetsSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingHookYard : public ProvingStationFixture {
  protected:
    ProvingHookYard() : ProvingStationFixture("hook yard") {}

    static engine::SceneObject* crate() { return engine::SceneObject::find("Hook Crate"); }
};

TEST_F(ProvingHookYard, TheTargetedHookPullsTheCrateDownFromItsLedge) {
    while (lineOf("hook yard: in the crate target's reach") < 0 &&
           content::levelTime() < content::kHookYardEnd)
        step(1);
    // Its mark is the one shown among the targets' marks.
    auto* targets = player->getComponent<grapplingHookTargetsSystem>();
    ASSERT_EQ(targets->grapplingHookTargetInfoList.size(), 1u);
    EXPECT_TRUE(targets->grapplingHookTargetInfoList[0].iconCurrentlyEnabled);

    playStation(content::kHookYardEnd);
    expectInOrder({
        "in the crate target's reach: the hook aims at the crate, its mark shown",
        "press Slash: the hook",
        "the hook holds the crate and pulls it",
        "its rope drawn from his hand, 40 points",
        "the hook lets go of the crate 2.5 m from him, the rope gone",
        "the crate rests at 0.",
        "back on the strip",
    });
    // Walked out of the target's reach, the hook has nothing to aim at.
    EXPECT_EQ(player->getComponent<grapplingHookSystem>()->currentGrapplingHookTarget.get(),
              nullptr);
    expectOnStrip(player->transform().position());
}

TEST_F(ProvingHookYard, WithoutTheTargetTheThrowLeavesTheCrateOnItsLedge) {
    engine::SceneObject::find("Hook Crate Target")
        ->getComponent<grapplingHookTarget>()
        ->grapplingHookTargetEnabled = false;
    playStation(content::kHookYardEnd);
    expectInOrder({
        "in the crate target's reach: the hook has no target",
        "press Slash: the hook",
        "the hook caught no crate",
        "back on the strip",
    });
    EXPECT_GT(crate()->transform().position().y, 3.0f);
    expectOnStrip(player->transform().position());
}

}  // namespace
