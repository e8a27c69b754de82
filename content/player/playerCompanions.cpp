/*
 * Puts a friend list manager on the player, fills its order list with Follow and Wait, builds the
 * menu it shows and binds the key that opens and closes it. The menu and the key both work on that
 * one manager: each order button calls it with the button pressed, and the router calls it by
 * handler name. The key is described twice, once in the level's action table and once in the
 * router's list, and the two are joined by index.
 */
#include "content/player/playerCompanions.h"

#include <string>
#include <utility>

#include "content/scenes/levelActions.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/ai/friendListElement.h"
#include "src/ai/friendListManager.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;

// The menu: a panel with one row template, copied for each companion, whose order buttons give
// their order to the companion of their own row.
void buildMenu(friendListManager& friends) {
    SceneObject& canvas = menuCanvas("Companion Menu", 36);
    SceneObject& panel = menuPanel(canvas, "Companion Menu Panel", Vector2(760, 160),
                                   engine::Color(0.06f, 0.08f, 0.1f, 0.94f));
    menuLabel(panel, "Companions", Vector2(0, 55), 24);
    SceneObject& row = SceneObject::create("Companion Row", &panel.transform());
    auto& rowRect = row.addComponent<engine::RectTransform>();
    rowRect.sizeDelta = Vector2(740, 60);
    rowRect.anchoredPosition = Vector2(0, -10);
    auto& element = row.addComponent<friendListElement>();
    element.friendListElementInfo.nameText = &menuLabel(row, "", Vector2(-250, 12), 20);
    element.friendListElementInfo.currentState = &menuLabel(row, "", Vector2(-250, -14), 16);
    // The first pair is spelled out so that its type fixes the list's; the second can then be
    // plain braces. A further order needs an entry here and one in addPlayerCompanions.
    for (auto [order, x] : {std::pair{"Follow", 20.0f}, {"Wait", 310.0f}}) {
        engine::Button& button =
            menuButton(row, std::string(order) + " Button", order, Vector2(x, 0));
        element.friendListElementInfo.orderButtonList.push_back(&button);
        // The button itself is the bound argument, so one handler serves both orders and can tell
        // them apart by the button it is given.
        button.onClick.addPersistentListener(friends, &friendListManager::setIndividualOrder,
                                             &button);
    }
    friends.friendsMenuContent = &panel;
    friends.friendListElement = &row;
}

void bindMenuKey(SceneObject& player, friendListManager& friends) {
    auto* router = player.getComponent<playerInputManager>();
    // Without a router the manager and its menu still exist, but no key opens them.
    if (!router) return;
    router->input = &levelActionTable();
    inputManager::multiAxes group;
    group.axesName = kCompanionsGroup;
    inputManager::Axes key;
    key.Name = kCompanionMenuAction;
    key.key = kCompanionMenuKey;
    key.joystickButton = inputManager::joystickButtons::None;
    group.axes = {key};
    // The returned index is the link between the two descriptions of the key: the router's group
    // below stores it to find this group in the action table.
    const int groupIndex = addLevelActionGroup(group);
    playerInputManager::multiAxes entries;
    entries.axesName = kCompanionsGroup;
    entries.multiAxesStringIndex = groupIndex;
    entries.canUseInputOnPlayerPaused = true;
    // The menu's key closes it; another menu open keeps it shut.
    entries.usableInPlayerMenus = true;
    // Asked anew at each call, so the answer follows the menu's present state. The Ref is tested
    // before it is read: once the manager is gone the answer is false.
    entries.ownMenuOpen = [f = engine::Ref<friendListManager>(&friends)] {
        return f && f->menuOpened;
    };
    playerInputManager::Axes entry;
    entry.Name = entry.actionName = kCompanionMenuAction;
    // Position of the key within the table group's axes, which hold just this one.
    entry.axesStringIndex = 0;
    entry.buttonPressType = inputManager::buttonType::getKeyDown;
    entries.axes = {entry};
    entries.axesCount = 1;
    // The list takes a copy, so every field has to be set before this; later changes to the local
    // group would not reach the router.
    router->multiAxesList.push_back(entries);
    router->bindInputHandler(kCompanionsGroup, kCompanionMenuAction, friends,
                             "inputOpenOrCloseFriendListMenu");
}

}  // namespace

friendListManager& addPlayerCompanions(SceneObject& player) {
    auto& friends = player.addComponent<friendListManager>();
    friends.friendManagerEnabled = true;
    friends.useBlurUIPanel = false;
    friends.playerTransform = &player.transform();
    // The body companions notice when the player calls them to him (a vehicle's horn does).
    friends.mainCollider = player.getComponent<engine::Collider>();
    // Looked up once, here: a pause menu added to the player later would not be picked up.
    friends.pauseManager = player.getComponent<menuPause>();
    for (const char* name : {"Follow", "Wait"}) {
        friendListManager::orderInfo order;
        // The same two words label the buttons in buildMenu, so keep the two lists in step.
        order.Name = order.orderName = name;
        order.checkCharacterToReceiveOrdersComponent = true;
        friends.orderInfoList.push_back(std::move(order));
    }
    buildMenu(friends);
    bindMenuKey(player, friends);
    if (auto* registry = player.getComponent<playerComponentsManager>())
        registry->mainFriendListManager = &friends;
    return friends;
}

}  // namespace content
