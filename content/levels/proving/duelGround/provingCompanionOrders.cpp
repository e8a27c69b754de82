/*
 * Sets up a companion and a bandit, gives the player's companion menu two extra orders and queues
 * a pilot run through them. Build makes both characters and puts them to sleep; play extends the
 * menu and must come after it, because its orders point at the behaviours build stored in the
 * static parts. When the window opens the station wakes the pair, and the companion joins by
 * noticing the player. A click on a row then reaches the companion's order receiver and
 * behaviours, while watch turns the changes that follow into notes and sets the flag the run waits
 * for.
 */
#include "content/levels/proving/duelGround/provingCompanionOrders.h"

#include <string>
#include <utility>
#include <vector>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/proving/duelGround/provingDuelGround.h"
#include "content/player/playerCompanions.h"
#include "content/player/playerFaction.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/friendListElement.h"
#include "src/ai/friendListManager.h"
#include "src/ai/orders/characterToReceiveOrders.h"
#include "src/ai/orders/customOrderBehaviorToAttack.h"
#include "src/ai/orders/customOrderBehaviorToBorrowWeapon.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The distances keep the parties apart. kMeetSpot is 6 m from Vane, inside his sight of 7 m, so he
// notices the player there. The bandit is 24 m from Vane, beyond the sight of both, so no fight
// begins before the order.
const Vector3 kVanePost(-86, 0, 72), kMeetSpot(-80, 0, 72), kBanditPost(-86, 0, 96);
// One string serves as the button's label, the menu order's name and the receiver's order name.
// Using the constant in all of them keeps them equal, and clickOrder finds the button by it.
constexpr const char* kAttack = "Attack";
constexpr const char* kLend = "Lend Weapon";

struct CompanionOrdersParts {
    engine::Ref<SceneObject> vane, bandit;
    // The two bodies and their agents, out of the scene until the window opens.
    std::vector<engine::Ref<SceneObject>> sleeping;
    // Stored by build, read by play for the menu's orders; watch also reads the attack's current
    // target.
    engine::Ref<customOrderBehaviorToAttack> attack;
    engine::Ref<customOrderBehaviorToBorrowWeapon> lend;
};
CompanionOrdersParts& orderParts() {
    static CompanionOrdersParts parts;
    return parts;
}

class CompanionOrdersStation : public DuelGroundStation {
  public:
    CompanionOrdersStation()
        : DuelGroundStation("companion orders", kCompanionOrdersStart, kCompanionOrdersEnd) {}

  private:
    // Both only ever go from false to true: joined releases the run's first wait, and hit limits
    // the notes on the bandit's health.
    bool joined = false, hit = false;
    // Below zero means not read yet, so the first reading is not taken for a loss of health.
    float banditHealth = -1;
    std::string vaneWeapon;

    friendListManager* friends() const { return sceneObject().getComponent<friendListManager>(); }
    static playerWeaponsManager* weaponsOf(SceneObject* o) {
        return o ? o->getComponent<playerWeaponsManager>() : nullptr;
    }
    // No object, no weapons manager and a weapon not in use all read as "nothing", so watch can
    // compare plain strings.
    static std::string weaponHeld(SceneObject* o) {
        playerWeaponsManager* w = weaponsOf(o);
        if (!w || !w->isUsingWeapons()) return "nothing";
        return w->getCurrentWeaponName();
    }

    // Presses the companion menu's key.
    void menuKey(const char* what) {
        // The same key opens and closes the menu, so the calls in begin come in pairs around each
        // click. An odd one out would turn every later opening into a closing.
        actions.push_back({0.3f, [this, what] {
                               return tap(kCompanionMenuKey,
                                          std::string("press Enter on the keypad, ") + what);
                           }});
    }
    // Clicks `order` on Vane's row once the menu shows it.
    void clickOrder(const char* order) {
        actions.push_back(
            {0.5f, [this, order] {
                 // Answers false until the menu is open and has a row, which leaves the step
                 // waiting instead of clicking at nothing.
                 friendListManager* f = friends();
                 if (!f || !f->menuOpened || f->friendsList.empty()) return false;
                 // Takes the first row, so Vane has to be the player's first companion. The button
                 // is chosen by the text it shows, not by its place, so the order of the buttons
                 // on the row does not matter.
                 for (auto& button : f->friendsList[0].orderButtonList) {
                     const auto* label =
                         button ? button->sceneObject().getComponentInChildren<engine::Text>()
                                : nullptr;
                     if (label && label->text == order)
                         return click(&button->sceneObject(),
                                      std::string("click ") + order + " on Vane's row");
                 }
                 return false;
             }});
    }

    // Vane and the bandit awake at their places.
    void setOut() override {
        // The reverse of what build did at its end: the object becomes active first, then its
        // senses are turned on. Agents are in the list too and are merely activated if they have
        // no such component.
        for (engine::Ref<SceneObject>& o : orderParts().sleeping)
            if (o) {
                o->setActive(true);
                if (auto* sense = o->getComponent<findObjectivesSystem>()) sense->setEnabled(true);
            }
    }

    void begin() override {
        note("Vane waits at the ground's west side, a bandit stands at its far end");
        walkOntoGround();
        walk(kMeetSpot, "walk up to Vane");
        // Nothing is pressed before Vane is on the friends list; watch sets this flag when it
        // finds him there.
        actions.push_back({0, [this] { return joined; }});
        menuKey("the companion menu opens");
        clickOrder(kAttack);
        menuKey("the companion menu closes");
        // Vane fights until the bandit is down.
        actions.push_back({0, [this] {
                               SceneObject* bandit = orderParts().bandit.get();
                               auto* life = bandit ? bandit->getComponent<health>() : nullptr;
                               return !life || life->isDead();
                           }});
        menuKey("the companion menu opens");
        clickOrder(kLend);
        menuKey("the companion menu closes");
        // The pistol he dropped: the player walks up to it and takes it.
        actions.push_back(
            {1, [this] {
                 playerWeaponsManager* w = weaponsOf(orderParts().vane.get());
                 SceneObject* pistol = w ? w->getLastWeaponDroppedObject() : nullptr;
                 // The steps after this need a pistol to walk to, so with none dropped the rest of
                 // the queue is given up after a note.
                 if (!pistol) {
                     note("Vane dropped nothing");
                     dropActions();
                     return true;
                 }
                 // Kept as a testable reference, because taking the pistol may remove or
                 // deactivate the object before the later steps look at it.
                 dropped = pistol;
                 const Vector3 at = pistol->transform().position();
                 note(format("Vane's pistol lies on the ground, %.1f m from him",
                             Vector3::distance(at, orderParts().vane->transform().position())));
                 // Flattened to the ground, since a pistol lying a little above or below it would
                 // otherwise give a spot the player cannot stand on.
                 pickupSpot = Vector3(at.x, 0, at.z);
                 return walkTo(pickupSpot, "walk to the dropped pistol");
             }});
        // Allows 1.2 m of slack, so the player need not reach the exact point: stopping 1 m from
        // the pistol is enough.
        actions.push_back({0, [this] { return standsAt(pickupSpot, 1.2f); }});
        // If the pistol is already gone, the step passes without a key press. Insisting on the
        // press would stall the run when the weapon was taken on the way.
        actions.push_back({0.5f, [this] {
                               SceneObject* pistol = dropped.get();
                               if (!pistol || !pistol->activeInHierarchy()) return true;
                               return use(pistol->name());
                           }});
        actions.push_back(
            {1, [this] {
                 SceneObject* pistol = dropped.get();
                 note(std::string("the dropped pistol is ") +
                      (pistol && pistol->activeInHierarchy() ? "still there" : "taken"));
                 return true;
             }});
        // He stays behind: the ground's other stations are the player's alone.
        menuKey("the companion menu opens");
        clickOrder("Wait");
        menuKey("the companion menu closes");
        // The order drops his partner, so partnerFound tells whether it worked; the second's delay
        // gives it time to take effect.
        actions.push_back({1, [this] {
                               auto* core = orderParts().vane->getComponent<findObjectivesSystem>();
                               note(std::string("Vane ") + (core && core->partnerFound
                                                                ? "still follows the player"
                                                                : "waits where he stands"));
                               return true;
                           }});
        walkHome();
    }

    void watch() override {
        CompanionOrdersParts& p = orderParts();
        friendListManager* f = friends();
        // Asks the list itself, not the partner event, so the flag means Vane really has a row on
        // the menu. Once joined, the list is not searched again.
        if (!joined && f && p.vane && f->checkIfContains(&p.vane->transform())) {
            joined = true;
            note("Vane joins the player's companions");
        }
        if (customOrderBehaviorToAttack* attack = p.attack.get(); attack && attack->currentTarget) {
            const std::string target = attack->currentTarget->sceneObject().name();
            // Notes a target only when its name differs from the last one, so a fight against one
            // enemy gives one line.
            if (target != attackTarget) note("the attack order's target: " + target);
            attackTarget = target;
        }
        if (auto* life = p.bandit ? p.bandit->getComponent<health>() : nullptr) {
            // Two tests share this reading, and the note has to come before hit is set. With
            // health going 100, 80, 60, 0, the drop to 80 is noted as the first hit, 60 is passed
            // over, and 0 is noted with "he is down".
            const float now = life->healthAmount;
            // The first hit and the last.
            if (banditHealth >= 0 && now < banditHealth && (!hit || life->isDead()))
                note(format("the bandit is hit, health %.0f", now) +
                     (life->isDead() ? ", he is down" : ""));
            if (banditHealth >= 0 && now < banditHealth) hit = true;
            // Stored on each call, including after a rise, so the next comparison is with the
            // latest value and not with the highest.
            banditHealth = now;
        }
        const std::string vane = weaponHeld(p.vane.get());
        if (joined && vane != vaneWeapon) note("Vane now holds " + vane);
        // Updated even before he has joined. The weapon he already holds when joining is therefore
        // not announced, only a change after it.
        vaneWeapon = vane;
    }

    // The last target noted; it starts empty, so the first target found is announced.
    std::string attackTarget;
    engine::Ref<SceneObject> dropped;
    Vector3 pickupSpot;
};

// Vane's order buttons on the companion menu's row template: the rows copied from it offer them
// to each companion who knows the orders.
void addOrderButtons(friendListManager& f) {
    // Works on the template, not on existing rows, so it has to run before a companion is added: a
    // row copied earlier would lack the buttons.
    SceneObject* row = f.friendListElement.get();
    auto* element = row ? row->getComponent<friendListElement>() : nullptr;
    if (!element) return;
    if (SceneObject* panel = f.friendsMenuContent.get())
        if (auto* rect = panel->getComponent<engine::RectTransform>())
            rect->sizeDelta = Vector2(rect->sizeDelta.x, 240);
    // Both buttons sit at the same height, -66, at x 20 and 310. Another order would need a place
    // of its own here.
    for (auto [order, x] : {std::pair{kAttack, 20.0f}, {kLend, 310.0f}}) {
        engine::Button& button =
            menuButton(*row, std::string(order) + " Button", order, Vector2(x, -66));
        // The button goes into the element's list as well as onto the row, since the list is where
        // clickOrder looks for it.
        element->friendListElementInfo.orderButtonList.push_back(&button);
        // The button is passed as the argument, so one handler serves them all and can tell which
        // was clicked.
        button.onClick.addPersistentListener(f, &friendListManager::setIndividualOrder, &button);
    }
}

}  // namespace

void buildCompanionOrdersStation(std::vector<std::string>& journal) {
    CompanionOrdersParts& p = orderParts();
    // Clears the static parts, above all the sleeping list, which would otherwise grow with each
    // build.
    p = {};
    provingDuelGround();

    // Vane, a companion who follows the player once he comes close; he sees no further than 7 m.
    aiCharacterParts vane = buildAICharacter("Vane", kPlayerFaction, 0, kVanePost, 90);
    SceneObject& body = *vane.body;
    findObjectivesSystem& core = *vane.core;
    // Keeps the bandit, 24 m off, out of his sight, so that only the order can send him to attack.
    core.fovRadius = 7;
    core.followPartnerOnTrigger = true;
    // Limits whom he follows to the player's faction; the bandit, of another one, cannot become
    // his partner.
    core.factionToFollowAsPartner = kPlayerFaction;
    core.canHearNoises = false;
    vane.nav->minDistanceToFriend = 2.5f;
    vane.life->settings.allyName = "Vane";
    // His pistol can be dropped (for the loan).
    if (auto* guns = body.getComponent<playerWeaponsManager>()) {
        guns->canDropWeapons = true;
    }
    // His orders: an attack on the target the order's behaviour finds, and the loan of his weapon
    // (its behaviour does the handing over).
    auto& orders = body.addComponent<characterToReceiveOrders>();
    characterToReceiveOrders::characterOrderInfo attack;
    attack.Name = kAttack;
    // The order hands over a target, and the listener below passes it to his senses as an enemy.
    // An order that comes without a target does nothing.
    attack.useEventToSendTarget = true;
    attack.eventToSendTarget.addListener([&core](engine::Transform* target) {
        if (target) core.enemyAlert(&target->sceneObject());
    });
    characterToReceiveOrders::characterOrderInfo lend;
    // A name and no event: the entry only shows that he knows the order.
    lend.Name = kLend;
    // Told to wait, he stays where he is and the player leaves without him.
    characterToReceiveOrders::characterOrderInfo wait;
    wait.Name = "Wait";
    wait.useEventOnOrderReceived = true;
    // The listener holds core by reference, which works because core and the receiver live on the
    // same body.
    wait.eventOnOrderReceived.addListener([&core] { core.removeCurrentPartner(); });
    // Moved in only once their listeners are attached; the local entries must not be used after
    // this.
    orders.characterOrderInfoList.push_back(std::move(attack));
    orders.characterOrderInfoList.push_back(std::move(lend));
    orders.characterOrderInfoList.push_back(std::move(wait));
    // Registers the receiver where other code looks up a character's components, which need not
    // search his body for it.
    if (auto* registry = body.getComponent<playerComponentsManager>())
        registry->mainCharacterToReceiveOrders = &orders;
    auto& toAttack = body.addComponent<customOrderBehaviorToAttack>();
    // Must match the tag given to the bandit further down, or the behaviour finds nobody to
    // attack.
    toAttack.tagToLocate = {"enemy"};
    toAttack.checkIfTargetOnLockOnViewEnabled = false;
    auto& toLend = body.addComponent<customOrderBehaviorToBorrowWeapon>();
    toLend.pickWeaponDirectlyOnPlayer = true;
    p.attack = &toAttack;
    p.lend = &toLend;
    p.vane = &body;
    // A save keeps where he stands, his health and rounds, and his order: following the player
    // or waiting.
    if (vane.life) makeCharacterPersistent(*vane.life);

    // The bandit at the far end: he looks no further than 4 m and keeps his pistol quiet.
    aiCharacterParts bandit = buildAICharacter("Far Bandit", kBanditFaction, 1, kBanditPost, 180);
    // Down, he stays down after a load.
    if (bandit.life) makeCharacterPersistent(*bandit.life);
    // This tag makes him the attack order's prey.
    bandit.body->setTag("enemy");
    // The short sight, deaf ears, unraised alarm and disabled attack keep him a passive target: he
    // neither starts the fight nor calls others into it.
    bandit.core->fovRadius = 4;
    bandit.core->canHearNoises = false;
    bandit.core->alertFactionOnSpotted = false;
    if (bandit.brain) bandit.brain->attackEnabled = false;
    p.bandit = bandit.body;

    for (SceneObject* o : {&body, bandit.body}) {
        // The senses are turned off separately from the object, so waking takes both steps in
        // setOut.
        if (auto* sense = o->getComponent<findObjectivesSystem>()) sense->setEnabled(false);
        p.sleeping.push_back(o);
        // A character's agent is a separate object, found by name, such as "Vane Agent". It has to
        // sleep and wake with its body, so it joins the same list.
        if (SceneObject* agent = SceneObject::find(o->name() + " Agent"))
            p.sleeping.push_back(agent);
    }
    // Done in a second pass, once both bodies and their agents have been collected.
    for (engine::Ref<SceneObject>& o : p.sleeping) o->setActive(false);
    journal.push_back(
        "proving: Vane, a companion who takes orders, and a bandit at the far end of the ground "
        "north of the bank's");
}

void playCompanionOrdersStation(LevelPlayer& player) {
    // Added before the check below, so the station runs and keeps its journal even when the player
    // has no friend list.
    player.object.addComponent<CompanionOrdersStation>().journal = &player.journal;
    CompanionOrdersParts& p = orderParts();
    auto* f = player.object.getComponent<friendListManager>();
    if (!f) return;
    // Comes before the partner listener is attached, so the template already has its buttons when
    // Vane's row is made.
    addOrderButtons(*f);
    // The orders on the menu: each asks Vane's order receiver and his behaviour for the order;
    // the attack takes its target from the behaviour.
    friendListManager::orderInfo attack;
    // The two names are the same on purpose; they tie the button to this order and to the entry of
    // that name on Vane's receiver.
    attack.Name = attack.orderName = kAttack;
    attack.checkCharacterToReceiveOrdersComponent = true;
    attack.useCustomOrderBehavior = true;
    attack.mainCustomOrderBehavior = p.attack;
    // Without this the receiver's event would have no target to pass on. The loan below leaves it
    // out, as it is aimed at nobody.
    attack.getCustomTargetFromBehavior = true;
    attack.sendPlayerOnOrder = true;
    friendListManager::orderInfo lend;
    lend.Name = lend.orderName = kLend;
    lend.checkCharacterToReceiveOrdersComponent = true;
    lend.useCustomOrderBehavior = true;
    lend.mainCustomOrderBehavior = p.lend;
    lend.sendPlayerOnOrder = true;
    // Only these two orders are added. The Wait click in begin relies on a button that the row
    // template already has.
    f->orderInfoList.push_back(std::move(attack));
    f->orderInfoList.push_back(std::move(lend));
    // Vane joins the companions as he takes the player for his partner.
    if (SceneObject* vane = p.vane.get())
        if (auto* core = vane->getComponent<findObjectivesSystem>()) {
            // The event fires only with its flag set. This listener is the sole link between his
            // noticing the player and his place on the menu.
            core->useEventOnPartnerFound = true;
            core->eventOnPartnerFound.addListener(
                [f = engine::Ref<friendListManager>(f), v = engine::Ref<SceneObject>(vane)] {
                    // Both references are tested at the moment of the event, since the player or
                    // Vane may have been removed by then.
                    if (f && v) f->addFriend(v.get());
                });
        }
}

}  // namespace content
