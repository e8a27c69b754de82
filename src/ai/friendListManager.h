// The player's companions: the list of computer-run characters that follow the player, a menu
// with one row per companion, and orders sent to one companion from the buttons of its row or
// to all of them at once (the call to follow among them). An order reaches a companion through
// its order receiver, an optional custom order behaviour, and named remote events.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class menuPause;
class playerController;
class remoteEventSystem;
class characterToReceiveOrders;
class customOrderBehavior;
namespace engine {
class Text;
class Button;
}  // namespace engine

class friendListManager : public engine::Behaviour {
  public:
    // One companion, also the record its menu row holds.
    struct friendInfo {
        friendInfo() = default;
        // A companion known only by its root (lists built by code).
        friendInfo(SceneObject* companion);
        std::string Name;
        Ref<Transform> friendTransform;
        Ref<engine::Text> nameText;
        Ref<engine::Text> currentState;
        std::vector<Ref<engine::Button>> orderButtonList;
        Ref<SceneObject> friendListElement;
        Ref<remoteEventSystem> friendRemoteEventSystem;
        Ref<characterToReceiveOrders> mainCharacterToReceiveOrders;
    };
    struct orderInfo {
        std::string Name;
        std::string orderName;
        bool checkCharacterToReceiveOrdersComponent = false;
        bool closeMenuOnOrderSelected = false;
        bool useRemoteEvent = false;
        std::vector<std::string> remoteEventNameList;
        bool sendPlayerTransformOnEvent = false;
        bool useRemoteEventListToSendPlayer = false;
        std::vector<std::string> remoteEventNameListToSendPlayer;
        bool useCustomOrderBehavior = false;
        Ref<customOrderBehavior> mainCustomOrderBehavior;
        bool getCustomTargetFromBehavior = false;
        bool sendPlayerOnOrder = false;
        bool useEventOnOrder = false;
        Event<> eventOnOrder;
    };

    bool openMenuEnabled = true;
    bool friendManagerEnabled = false;
    std::string menuPanelName = "Friend List Manager";
    bool useBlurUIPanel = true;
    bool usedByAI = false;
    std::vector<orderInfo> orderInfoList;
    std::vector<Ref<engine::Button>> orderButtonList;
    std::string callToFriendsOrderName = "Follow";
    bool useEventIfSystemDisabled = false;
    Event<> eventIfSystemDisabled;
    bool useEventToSendFriendAdded = false;
    Event<SceneObject*> eventToSendFriendAdded;
    bool useEventToSendFriendRemoved = false;
    Event<SceneObject*> eventToSendFriendRemoved;
    bool showDebugPrint = false;
    bool menuOpened = false;
    std::vector<friendInfo> friendsList;
    Ref<menuPause> pauseManager;
    Ref<playerController> playerControllerManager;
    Ref<Collider> mainCollider;
    // The player whose companions these are; the component's own transform when not set.
    Ref<Transform> playerTransform;
    Ref<SceneObject> friendsMenuContent;
    Ref<SceneObject> friendListContent;
    // The row template (hidden); each companion gets a copy.
    Ref<SceneObject> friendListElement;
    friendInfo currentFriendInfo;

    void start() override;
    const engine::MessageTable* messageTable() const override;

    void addFriend(SceneObject* friendGameObject);
    void removeFriend(Transform* friendTransform);
    // Destroys every row and empties the list, without the removal callback.
    void removeAllFriends();
    bool checkIfContains(Transform* friendTransform) const;
    // A new list of the companions that still exist; none when there is no companion.
    std::optional<std::vector<Ref<SceneObject>>> getAllFriendList() const;
    // The companion nearest to the player (the first one on a tie); none for an empty list.
    Transform* getClosestByDistanceFriend() const;
    // True when at least one companion still exists.
    bool anyFriendOnList() const;

    void setIndividualOrder(engine::Button* pressedButton);
    void setGeneralOrder(engine::Button* pressedButton);
    void setGeneralOrderByName(const std::string& orderName);
    void callToFriends() { setGeneralOrderByName(callToFriendsOrderName); }
    void findFriendsInRadius(float radius);
    void resurrectFullTeam();
    void resurrectFullTeamAndPlayer();

    void openOrCloseFriendMenu(bool state);
    void openOrCLoseFriendMenuFromTouch() { openOrCloseFriendMenu(!menuOpened); }
    void closeFriendMenu() { openOrCloseFriendMenu(false); }
    void inputOpenOrCloseFriendListMenu();

    void setFriendManagerEnabledState(bool state) { friendManagerEnabled = state; }
    void setOpenMenuEnabled(bool state) { openMenuEnabled = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }

  private:
    Transform* player();
    void giveOrder(const std::string& orderName, engine::Button* pressedButton, bool individual);
    void applyOrder(orderInfo& order, friendInfo& companion, Transform*& target);
};
