// The proving ground's floating bandit, played by the pilot through the power keys: the orb
// fired at the bandit's back bursts and calls his float by name; his body goes limp without
// gravity and drifts up, falls once his gravity is back, and he gets up again unhurt. The
// player who fired it, out of the burst, keeps his feet.
#include <string>

#include "content/levels/proving/powerGround/provingFloat.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingFloat : public ProvingStationFixture {
  protected:
    ProvingFloat() : ProvingStationFixture("floating bandit") {}

    static ragdollActivator* ragdollOf(engine::SceneObject* character) {
        auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
        return registry ? registry->getRagdollActivator() : nullptr;
    }
};

TEST_F(ProvingFloat, TheOrbsBurstFloatsTheBanditUpUntilHisGravityComesBack) {
    playStation(content::kFloatEnd);
    expectInOrder({
        "the bandit dozes on his post at x -45.0, z 2.0, his hips 1.0 m up",
        "press B: the orb at the bandit's back",
        "the bandit goes limp and floats",
        "the bandit drifts limp in the air, his hips",
        "his gravity is back: the hips rose to",
        "the bandit gets up off the ground",
        "he stands again, his hips 1.0 m up, his health 60",
        "back on the strip",
    });
    const std::string risen = lineWith("the hips rose to");
    EXPECT_GT(std::stof(risen.substr(risen.find("rose to ") + 8)), 2.5f) << risen;

    ragdollActivator* bandit = ragdollOf(engine::SceneObject::find("Float Bandit"));
    ASSERT_NE(bandit, nullptr);
    EXPECT_FALSE(bandit->isRagdollActive());
    for (const engine::Ref<Rigidbody>& part : bandit->getBodyRigidbodyList()) {
        ASSERT_NE(part.get(), nullptr);
        EXPECT_TRUE(part->useGravity()) << part->sceneObject().name();
    }
    ragdollActivator* own = ragdollOf(player);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->isRagdollActive());
    expectOnStrip(player->transform().position());
}

}  // namespace
