// The player's action runner goes with him into every level: in the harbour, reached through the
// level door and built again from a slot, walking into a zone that sends him an action plays it
// on him, pausing him (the walk key moves him no further) and then giving him back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "src/actions/actionSystem.h"
#include "src/actions/playerActionSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "tests/content/arrivedInTheHarbour.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// A zone that hands its definition to a character walking into it, as a lever's does.
class SendsTheAction : public engine::Behaviour {
  public:
    engine::Ref<actionSystem> action;
    void onTriggerEnter(engine::Collider& other) override {
        if (action && other.sceneObject().getComponent<playerComponentsManager>())
            action->setPlayerActionActive(&other.sceneObject());
    }
};

class PlayerActionRunner : public testing_support::ArrivedInTheHarbour {
  protected:
    // A one-second gesture sent by a zone two metres east of the player.
    void setOutTheZone() {
        SceneObject& zone = SceneObject::create("Test Action Zone");
        zone.setLayer(content::kTriggerVolumeLayer);
        zone.transform().setPosition(player->transform().position() + Vector3(2.5f, 1, 0));
        zone.addComponent<engine::BoxCollider>(Vector3(1, 2, 3)).setIsTrigger(true);
        auto& action = zone.addComponent<actionSystem>();
        actionSystem::actionInfo& entry = action.actionInfoList.emplace_back();
        entry.Name = "Wave";
        entry.useActionName = true;
        entry.actionName = "Wave";
        entry.animationDuration = 1;
        entry.resumePlayerAfterAction = true;
        entry.useInteractionButtonToActivateAnimation = false;
        entry.pausePlayerCameraViewChange = false;
        // He stands still for it, the walk he was in cleared.
        entry.resetPlayerMovementInput = true;
        zone.addComponent<SendsTheAction>().action = &action;
        // The gesture has no state in the demo's animator, which says so; the action runs on
        // its duration all the same.
        warningsTheTestCauses.push_back("no state 'Wave'");
    }
};

TEST_F(PlayerActionRunner, AZoneSendsHimAnActionThatPausesAndGivesHimBack) {
    auto* runner = part<playerActionSystem>();
    ASSERT_NE(runner, nullptr);
    std::vector<std::string> events;
    runner->eventOnStartAction.addListener([&events] { events.push_back("start"); });
    runner->eventOnEndAction.addListener([&events] { events.push_back("end"); });
    setOutTheZone();
    step(2);

    keys().pressKey(KeyCode::D);
    for (int i = 0; i < 180 && !runner->actionActive; ++i) step(1);
    ASSERT_TRUE(runner->actionActive) << "the zone's action did not play";
    step(20);
    const Vector3 pausedAt = player->transform().position();
    step(20);
    EXPECT_LT((player->transform().position() - pausedAt).magnitude(), 0.2f)
        << "the walk key still moves him during the action";

    for (int i = 0; i < 240 && runner->actionActive; ++i) step(1);
    EXPECT_FALSE(runner->actionActive);
    const Vector3 givenBackAt = player->transform().position();
    step(30);
    EXPECT_GT((player->transform().position() - givenBackAt).magnitude(), 0.3f)
        << "he does not walk on after the action";
    keys().releaseKey(KeyCode::D);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "end"}));
}

}  // namespace
