// The proving ground's severing blade, played by the pilot with the attack key: the blade's
// cutting slash drops the still bandit into his ragdoll and kills him, and his slice data
// severs the limb under the blade: the body draws a stump where the limb was, and the limb falls
// onto the ground as a piece of its own. Through the pause menu's Save and Load the cut stays:
// the bandit is down again, his body drawing the stump, the limb lying where it lay.
#include <string>

#include "content/levels/proving/farWestGround/provingSeveringBlade.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/meshCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "src/combat/health/health.h"
#include "tests/content/provingStation.h"
#include "tests/content/provingStationSaveAndLoad.h"

namespace {

using engine::SceneObject;
using testing_support::ProvingStationFixture;

class ProvingSeveringBlade : public ProvingStationFixture {
  protected:
    ProvingSeveringBlade() : ProvingStationFixture("severing blade") {}
};

TEST_F(ProvingSeveringBlade, TheBladesSlashKillsTheBanditAndSeversTheLimbUnderIt) {
    SceneObject* bandit = SceneObject::find("Cut Bandit");
    ASSERT_NE(bandit, nullptr);
    SceneObject* model = SceneObject::find("Cut Bandit Model");
    ASSERT_NE(model, nullptr);
    auto* skin = model->getComponentInChildren<engine::SkinnedMeshRenderer>(true);
    ASSERT_NE(skin, nullptr);
    const engine::Mesh* whole = skin->sharedMesh();
    playStation(content::kSeveringBladeEnd);
    expectInOrder({
        "the bandit stands: health 60, alive; his body is whole",
        "the severing blade is in hand",
        "left mouse button, slash",
        "the cut severs his LeftLowerArm; his body shows the cut; the bandit: health 0, dead",
        "the severed limb has fallen 1.0 m and lies at 0.1 m",
        "press V, sheathe the blade",
        "back on the strip",
    });
    auto* life = bandit->getComponent<health>();
    ASSERT_NE(life, nullptr);
    EXPECT_TRUE(life->dead);
    // The body draws the stump, on a mesh of its own: the other characters' stay whole.
    EXPECT_NE(skin->sharedMesh(), whole);
    // The forearm and the hand lie apart, a body of their own on the ground.
    SceneObject* limb = SceneObject::find("Cut Bandit Model LeftLowerArm");
    ASSERT_NE(limb, nullptr);
    EXPECT_NE(limb->getComponent<engine::Rigidbody>(), nullptr);
    EXPECT_NE(limb->getComponent<engine::MeshCollider>(), nullptr);
    EXPECT_LT(limb->transform().position().y, 0.4f);
    EXPECT_GT(limb->transform().position().y, -0.1f);
    expectOnStrip(player->transform().position());
}

class SeveringBladeCutThroughALoad : public testing_support::ProvingStationSaveFixture {
  protected:
    SeveringBladeCutThroughALoad() : ProvingStationSaveFixture("severing blade") {}

    static engine::SkinnedMeshRenderer* skin() {
        SceneObject* model = SceneObject::find("Cut Bandit Model");
        return model ? model->getComponentInChildren<engine::SkinnedMeshRenderer>(true) : nullptr;
    }
};

TEST_F(SeveringBladeCutThroughALoad, TheBanditIsDownWithHisLimbSeveredWhereItLay) {
    playStation(content::kSeveringBladeEnd);
    SceneObject* limb = SceneObject::find("Cut Bandit Model LeftLowerArm");
    ASSERT_NE(limb, nullptr);
    ASSERT_NE(skin(), nullptr);
    const engine::Vector3 limbAt = limb->transform().position();
    const int bodyVertices = skin()->sharedMesh()->vertexCount();
    const engine::Vector3 lay = SceneObject::find("Cut Bandit")->transform().position();

    saveAndLoad();
    step(30);
    SceneObject* bandit = SceneObject::find("Cut Bandit");
    ASSERT_NE(bandit, nullptr);
    EXPECT_TRUE(bandit->getComponent<health>()->dead);
    ASSERT_NE(skin(), nullptr);
    EXPECT_NE(skin()->sharedMesh()->name().find(" cut"), std::string::npos);
    EXPECT_EQ(skin()->sharedMesh()->vertexCount(), bodyVertices);
    limb = SceneObject::find("Cut Bandit Model LeftLowerArm");
    ASSERT_NE(limb, nullptr);
    EXPECT_LT((limb->transform().position() - limbAt).magnitude(), 0.1f);
    // He falls again from where he stood, and comes to lie where he lay.
    step(120);
    EXPECT_LT((bandit->transform().position() - lay).magnitude(), 0.3f);
}

}  // namespace
