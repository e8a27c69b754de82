// The player's friends list goes with him into every level: in the harbour, reached through the
// level door and built again from a slot, a guard of his faction who joined the list is on the
// companion menu that its key opens, and the Wait button on his row gives him the order; the key
// takes no other action of the level (C, its key in the compound once, dives in the water).
#include <gtest/gtest.h>

#include <memory>

#include "content/characters/aiCharacterTemplate.h"
#include "content/player/playerCompanions.h"
#include "content/player/playerFaction.h"
#include "content/scenes/levelActions.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/ai/friendListManager.h"
#include "src/ai/orders/characterToReceiveOrders.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/inputManager.h"
#include "tests/content/arrivedInTheHarbour.h"

namespace {

using engine::Vector3;

class PlayerCompanions : public testing_support::ArrivedInTheHarbour {};

TEST_F(PlayerCompanions, TheMenuOnItsKeyGivesTheGuardOnHisRowTheWaitOrder) {
    content::aiCharacterParts guard =
        content::buildAICharacter("Test Guard", content::kPlayerFaction, 0,
                                  player->transform().position() + Vector3(3, 0, 3), 0);
    auto& orders = guard.body->addComponent<characterToReceiveOrders>();
    characterToReceiveOrders::characterOrderInfo wait;
    wait.Name = "Wait";
    wait.useEventOnOrderReceived = true;
    auto waited = std::make_shared<int>(0);
    wait.eventOnOrderReceived.addListener([waited] { ++*waited; });
    orders.characterOrderInfoList.push_back(std::move(wait));
    guard.body->getComponent<playerComponentsManager>()->mainCharacterToReceiveOrders = &orders;
    auto* friends = part<friendListManager>();
    ASSERT_NE(friends, nullptr);
    friends->addFriend(guard.body);
    step(2);

    tap(content::kCompanionMenuKey);
    ASSERT_TRUE(friends->menuOpened) << "the key does not open the companion menu";
    ASSERT_EQ(friends->friendsList.size(), 1u);
    engine::Button* waitButton = nullptr;
    for (auto& button : friends->friendsList[0].orderButtonList)
        if (const auto* label =
                button ? button->sceneObject().getComponentInChildren<engine::Text>() : nullptr;
            label && label->text == "Wait")
            waitButton = button.get();
    ASSERT_NE(waitButton, nullptr) << "the guard's row has no Wait button";
    click(&waitButton->sceneObject());
    EXPECT_EQ(*waited, 1);

    tap(content::kCompanionMenuKey);
    EXPECT_FALSE(friends->menuOpened);
}

TEST_F(PlayerCompanions, TheMenusKeyTakesNoOtherActionOfTheLevel) {
    for (const inputManager::multiAxes& group : content::levelActionTable().multiAxesList) {
        for (const inputManager::Axes& action : group.axes) {
            if (action.Name == content::kCompanionMenuAction) continue;
            EXPECT_NE(action.key, content::kCompanionMenuKey)
                << group.axesName << " / " << action.Name << " has the companion menu's key";
        }
    }
}

}  // namespace
