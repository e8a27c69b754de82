/*
 * Keeps the player's companions as a list of records, each joining a character to its optional
 * menu row, and passes orders to them. Adding a companion clones the row template, fills the
 * record and hides the buttons of orders it cannot take. An order comes from a button's label or
 * by name, is looked up in orderInfoList, and reaches one companion or all of them through
 * giveOrder and applyOrder. The same class opens and closes the menu together with the pause hub,
 * and menuOpened is the state that both the input and the orders consult.
 */
#include "src/ai/friendListManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/friendListElement.h"
#include "src/ai/orders/characterToReceiveOrders.h"
#include "src/ai/orders/customOrderBehavior.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/ui/pause/menuPause.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"

namespace {
// The text of a button's label (its own text, else the first in its children).
std::string buttonText(engine::Button* button) {
    // A missing button or label gives an empty string, so callers need no test of their own.
    if (!button) return {};
    const engine::Text* text = button->sceneObject().getComponentInChildren<engine::Text>(true);
    return text ? text->text : std::string();
}
void setText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

friendListManager::friendInfo::friendInfo(SceneObject* companion) {
    if (companion) friendTransform = &companion->transform();
}

const engine::MessageTable* friendListManager::messageTable() const {
    using T = friendListManager;
    // Built on the first call and shared by all instances; it starts from the base class table so
    // that inherited messages keep working.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("addFriend", &T::addFriend)
            .add("removeFriend", &T::removeFriend)
            .add("callToFriends", &T::callToFriends)
            .add("setGeneralOrderByName", &T::setGeneralOrderByName)
            .add("inputOpenOrCloseFriendListMenu", &T::inputOpenOrCloseFriendListMenu);
    return &table;
}

void friendListManager::start() {
    // A manager used by a computer-run character skips the menu setup altogether.
    if (usedByAI) return;
    if (!friendManagerEnabled && useEventIfSystemDisabled) eventIfSystemDisabled.invoke();
    // The template only serves as the source of clones, so it is hidden; addFriend activates each
    // clone itself.
    if (SceneObject* row = friendListElement.get()) row->setActive(false);
    if (SceneObject* menu = friendsMenuContent.get()) menu->setActive(false);
}

Transform* friendListManager::player() {
    // Falls back to this object's own transform and remembers it. Code that reads playerTransform
    // directly relies on an earlier call to this method.
    if (!playerTransform) playerTransform = &transform();
    return playerTransform.get();
}

// ---- the list ----

void friendListManager::addFriend(SceneObject* friendGameObject) {
    // The list holds a transform once at most; a null or repeated companion changes nothing and
    // sends no event.
    if (!friendGameObject || checkIfContains(&friendGameObject->transform())) return;
    friendInfo info;
    SceneObject* row = nullptr;
    if (SceneObject* rowTemplate = friendListElement.get()) {
        Transform& at = rowTemplate->transform();
        row =
            &engine::instantiate(*rowTemplate, at.position(), Quaternion::identity(), at.parent());
        // The record is not in the list yet, hence the + 1: with two companions present the new
        // row is number 3.
        row->setName("New Friend List Element " + std::to_string(friendsList.size() + 1));
        row->transform().setLocalScale(Vector3::one());
        // The row's record brings the references to its texts and buttons. It replaces info as a
        // whole, so this copy must come before the fields set below.
        if (auto* element = row->getComponent<::friendListElement>())
            info = element->friendListElementInfo;
    }
    // Without a health component the name stays the one wired in the template.
    if (auto* life = friendGameObject->getComponent<health>()) info.Name = life->settings.allyName;
    info.friendTransform = &friendGameObject->transform();
    if (auto* registry = friendGameObject->getComponent<playerComponentsManager>()) {
        info.friendRemoteEventSystem = registry->getRemoteEventSystem();
        info.mainCharacterToReceiveOrders = registry->getCharacterToReceiveOrders();
    }
    // The registry is asked first; the component on the object itself is only the fallback for
    // characters that have no registry or an incomplete one.
    if (!info.friendRemoteEventSystem)
        info.friendRemoteEventSystem = friendGameObject->getComponent<remoteEventSystem>();
    if (!info.mainCharacterToReceiveOrders)
        info.mainCharacterToReceiveOrders =
            friendGameObject->getComponent<characterToReceiveOrders>();
    info.friendListElement = row;
    if (row) row->setActive(true);
    // A button's label is its order name, so changing the label changes which order it stands for.
    // A companion without an order component keeps its buttons.
    if (characterToReceiveOrders* orders = info.mainCharacterToReceiveOrders.get())
        for (const Ref<engine::Button>& button : info.orderButtonList)
            if (button && !orders->containsOrderName(buttonText(button.get())))
                button->sceneObject().setActive(false);
    setText(info.currentState.get(), "State: Following");
    friendsList.push_back(info);
    // The whole list is renumbered, which closes gaps left by removals: after taking out the first
    // of three and adding one, the rows read 1, 2 and 3 again.
    for (size_t i = 0; i < friendsList.size(); ++i)
        setText(friendsList[i].nameText.get(), std::to_string(i + 1) + ".- " + friendsList[i].Name);
    if (useEventToSendFriendAdded) eventToSendFriendAdded.invoke(friendGameObject);
}

void friendListManager::removeFriend(Transform* friendTransform) {
    if (!friendTransform) return;
    for (auto it = friendsList.begin(); it != friendsList.end(); ++it) {
        if (it->friendTransform.get() != friendTransform) continue;
        if (SceneObject* row = it->friendListElement.get()) engine::Object::destroy(row);
        // Taken before the erase because the listeners get the companion and its record is gone by
        // then. Returning right after also avoids using the iterator that the erase made invalid.
        SceneObject* companion = &friendTransform->sceneObject();
        friendsList.erase(it);
        if (useEventToSendFriendRemoved) eventToSendFriendRemoved.invoke(companion);
        return;
    }
}

void friendListManager::removeAllFriends() {
    // Destroys the rows and empties the list without sending the removed event for each companion.
    for (friendInfo& info : friendsList)
        if (SceneObject* row = info.friendListElement.get()) engine::Object::destroy(row);
    friendsList.clear();
}

bool friendListManager::checkIfContains(Transform* friendTransform) const {
    if (!friendTransform) return false;
    return std::any_of(friendsList.begin(), friendsList.end(), [&](const friendInfo& info) {
        return info.friendTransform.get() == friendTransform;
    });
}

std::optional<std::vector<Ref<SceneObject>>> friendListManager::getAllFriendList() const {
    // An empty list gives no value rather than an empty vector. A vector without entries can still
    // come back when no record has a transform left.
    if (friendsList.empty()) return std::nullopt;
    std::vector<Ref<SceneObject>> list;
    for (const friendInfo& info : friendsList)
        if (Transform* t = info.friendTransform.get()) list.push_back(&t->sceneObject());
    return list;
}

Transform* friendListManager::getClosestByDistanceFriend() const {
    // The method is const and so cannot store the fallback as player() does; it uses its own
    // transform just for this call.
    const Transform* from = playerTransform ? playerTransform.get() : &transform();
    Transform* closest = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const friendInfo& info : friendsList) {
        Transform* companion = info.friendTransform.get();
        if (!companion) continue;
        const float d = Vector3::distance(from->position(), companion->position());
        // The comparison is strict, so on a tie the earlier companion wins: distances 4, 2 and 2
        // give the second one.
        if (d < best) {
            best = d;
            closest = companion;
        }
    }
    return closest;
}

bool friendListManager::anyFriendOnList() const {
    // Records whose transform is gone do not count, so the answer can be false while the list has
    // entries.
    return std::any_of(friendsList.begin(), friendsList.end(), [](const friendInfo& info) {
        return info.friendTransform.get() != nullptr;
    });
}

// ---- orders ----

void friendListManager::setIndividualOrder(engine::Button* pressedButton) {
    giveOrder(buttonText(pressedButton), pressedButton, true);
}

void friendListManager::setGeneralOrder(engine::Button* pressedButton) {
    giveOrder(buttonText(pressedButton), pressedButton, false);
}

void friendListManager::setGeneralOrderByName(const std::string& orderName) {
    giveOrder(orderName, nullptr, false);
}

void friendListManager::giveOrder(const std::string& orderName, engine::Button* pressedButton,
                                  bool individual) {
    // Called for its side effect: applyOrder reads playerTransform directly, and so does the line
    // that sets the target below.
    player();
    auto order = std::find_if(orderInfoList.begin(), orderInfoList.end(),
                              [&](const orderInfo& o) { return o.Name == orderName; });
    // A name that is not in the list is ignored, which also covers the empty text of a button
    // without a label.
    if (order == orderInfoList.end()) return;
    Transform* target = playerTransform.get();
    for (friendInfo& companion : friendsList) {
        if (individual) {
            const auto& buttons = companion.orderButtonList;
            // The rows carry the same labels, so the pressed button itself, not its text, tells
            // which companion is meant.
            if (std::find(buttons.begin(), buttons.end(), Ref<engine::Button>(pressedButton)) ==
                buttons.end())
                continue;
        }
        applyOrder(*order, companion, target);
        if (individual) return;
    }
}

// The target comes in by reference, starting as the player. One replaced for this companion is
// therefore also the starting target of the next one in a general order.
void friendListManager::applyOrder(orderInfo& order, friendInfo& companion, Transform*& target) {
    Transform* character = companion.friendTransform.get();
    if (!character) return;
    if (order.closeMenuOnOrderSelected && menuOpened) openOrCloseFriendMenu(false);
    characterToReceiveOrders* orders = companion.mainCharacterToReceiveOrders.get();
    if (order.checkCharacterToReceiveOrdersComponent && orders) orders->activateOrder(order.Name);
    if (order.useCustomOrderBehavior)
        if (customOrderBehavior* behaviour = order.mainCustomOrderBehavior.get()) {
            if (order.sendPlayerOnOrder)
                behaviour->activateOrder(character, playerTransform.get());
            else
                behaviour->activateOrder(character);
            // The custom target has to be fetched before the steps below, since the behaviour, the
            // order component and the remote event all receive whatever target holds by then.
            if (order.getCustomTargetFromBehavior)
                target = behaviour->getCustomTarget(character, playerTransform.get());
            if (target) behaviour->setCustomTarget(target);
        }
    if (target && order.checkCharacterToReceiveOrdersComponent && orders)
        orders->setCustomTarget(target);
    remoteEventSystem* events = companion.friendRemoteEventSystem.get();
    if (events) {
        if (order.useRemoteEvent)
            for (const std::string& name : order.remoteEventNameList) events->callRemoteEvent(name);
        // An order with no orderName sends no target event. One that has a name and also sends the
        // player's transform calls the same event twice, first with the target and then with the
        // player.
        if (target && !order.orderName.empty())
            events->callRemoteEventWithTransform(order.orderName, target);
        if (order.sendPlayerTransformOnEvent)
            events->callRemoteEventWithTransform(order.orderName, playerTransform.get());
        if (order.useRemoteEventListToSendPlayer)
            for (const std::string& name : order.remoteEventNameListToSendPlayer)
                events->callRemoteEvent(name);
    }
    setText(companion.currentState.get(), "State: " + order.orderName);
    // Runs once per companion reached, so a general order given to three companions invokes it
    // three times.
    if (order.useEventOnOrder) order.eventOnOrder.invoke();
}

void friendListManager::findFriendsInRadius(float radius) {
    Collider* own = mainCollider.get();
    if (!own) return;
    for (Collider* col : engine::Physics::overlapSphere(player()->position(), radius)) {
        if (!col) continue;
        // Hands the manager's own collider to each nearby character as if it had just entered its
        // view, so their usual detection rules decide what follows. A character with several
        // colliders may be told more than once, but the lists there refuse duplicates.
        if (auto* finder = col->sceneObject().getComponentInChildren<findObjectivesSystem>())
            finder->checkTriggerInfo(*own, true);
    }
}

void friendListManager::resurrectFullTeam() {
    if (!friendManagerEnabled) return;
    // Goes through the list whether or not a companion is dead; that is left to applyDamage.
    for (friendInfo& companion : friendsList)
        if (Transform* t = companion.friendTransform.get())
            applyDamage::resurrectCharacter(&t->sceneObject());
}

void friendListManager::resurrectFullTeamAndPlayer() {
    if (!friendManagerEnabled) return;
    resurrectFullTeam();
    applyDamage::resurrectCharacter(&player()->sceneObject());
}

// ---- the menu ----

void friendListManager::openOrCloseFriendMenu(bool state) {
    // All refusals come before menuOpened changes, so a refused call leaves the menu and its state
    // as they were. The permission by name is asked only when opening, while the other tests also
    // apply to closing.
    menuPause* hub = pauseManager.get();
    if (state && hub && !hub->checkIfMenuCanBeUsedByName(menuPanelName)) return;
    // Another player menu is open, and this one must not be laid over it.
    if (hub && hub->playerMenuActive && !menuOpened) return;
    playerController* controller = playerControllerManager.get();
    // Using a device blocks the menu, except when that device is a vehicle being driven.
    if (controller && controller->usingDevice && !controller->driving) return;
    if (hub && hub->isGamePaused()) return;
    menuOpened = state;
    SceneObject* panel = friendsMenuContent.get();
    if (hub)
        hub->openOrClosePlayerMenu(state, panel ? &panel->transform() : nullptr, useBlurUIPanel);
    // Done outside the hub's branch so that the panel also works where there is no pause hub.
    if (panel) panel->setActive(state);
    if (hub) {
        hub->setIngameMenuOpenedState(menuPanelName, state, true);
        hub->enableOrDisablePlayerMenu(state, true, false);
    }
    // While driving, the vehicle's camera and weapons hold still as long as the menu is open.
    if (controller && controller->driving)
        if (SceneObject* vehicle = controller->getCurrentVehicle())
            if (auto* hud = vehicle->getComponent<vehicleHUDManager>())
                if (IKDrivingSystem* driving = hud->IKDrivingManager.get())
                    driving->setCameraAndWeaponsPauseState(state);
}

void friendListManager::inputOpenOrCloseFriendListMenu() {
    // These switches guard only the input. Orders that close the menu call openOrCloseFriendMenu
    // directly and are not held back by them.
    if (!openMenuEnabled || !friendManagerEnabled) return;
    openOrCloseFriendMenu(!menuOpened);
}
