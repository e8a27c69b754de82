/*
 * Sets up a guard who starts switched off, then plays a scripted run in which the player meets him
 * and orders him about from the companion menu. buildCompanionArea creates the guard and leaves
 * references to him in a CompanionArea component; CompanionDriver, put on the player, finds that
 * component through area() and runs at most one step function per update. Its key presses and
 * clicks go through the scripted input, and the orders arrive as listeners that remove or set the
 * guard's partner. The driver does nothing until the area has been built.
 */
#include "content/levels/compound/demoCompanion.h"

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/areaDriver.h"
#include "content/player/playerCompanions.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/button.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/friendListManager.h"
#include "src/ai/orders/characterToReceiveOrders.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// The meeting spot is 3 m east and 4 m south of the guard, so 5 m away, inside the radius of 8
// that buildCompanionArea gives his core.
const Vector3 kCompanionAt(-10, 0, 44);
const Vector3 kMeetSpot(-7, 0, 40), kWalkEast(3, 0, 41), kWalkBackWest(-4, 0, 39);

// Holds what the builder and the driver share. The journal is a borrowed pointer that note() uses
// unchecked, so it has to be set right after creation and outlive the component.
class CompanionArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> companion;
    engine::Ref<findObjectivesSystem> core;
    // Objects the builder switches off and the driver switches on again; the references may be
    // empty by then, so each is tested before use.
    std::vector<engine::Ref<SceneObject>> sleeping;
    void note(const std::string& what) { journal->push_back(timeStamp() + "companion: " + what); }
};

// Searches the scene until the area is found and then keeps the reference, so later calls cost no
// search. Returns null while there is no area, which callers have to check.
CompanionArea* area() {
    static engine::Ref<CompanionArea> found;
    if (!found) found = engine::findObjectOfType<CompanionArea>();
    return found.get();
}

// Plays the area: wakes the companion, adds it to the list once it follows, and gives the orders
// through the menu with the key and the mouse.
class CompanionDriver : public engine::Behaviour {
  public:
    void update() override {
        CompanionArea* a = area();
        const float now = levelTime();
        // A key or button pressed on the last step is let go even once the area is over.
        auto& scripted = AreaDriver::hands();
        // Input pressed in one update is let go in the next. This stands before the waitUntil
        // test, so a press stays short although the step after it waits half a second.
        if (mouseDown) {
            scripted.releaseMouseButton(0);
            mouseDown = false;
        }
        if (heldKey != KeyCode::None) {
            scripted.releaseKey(heldKey);
            heldKey = KeyCode::None;
        }
        auto* friends = sceneObject().getComponent<friendListManager>();
        findObjectivesSystem* core = a ? a->core.get() : nullptr;
        // Played by hand, the guard waits awake from the start for the player to meet him.
        if (AreaDriver::playedByHand()) {
            // Moving straight to done makes this wake-up happen once, and the return keeps the
            // scripted keys and walks out of the player's way.
            if (core && step == Step::asleep) {
                for (auto& object : a->sleeping)
                    if (object) object->setActive(true);
                core->setEnabled(true);
                step = Step::done;
            }
            return;
        }
        if (!a || now < kCompanionStart || now > kCompanionEnd || step == Step::done) return;
        // Set by press() and clickOrder() to give the menu time to react before the next step
        // looks at it.
        if (now < waitUntil) return;
        if (!friends || !core) return;
        // Indexed by the value of Step, so both lists need the same order: orderWait is 3 and must
        // be the fourth entry here. A step added to only one of them would shift the calls after
        // it.
        static constexpr PhaseStep steps[] = {
            &CompanionDriver::asleep,         &CompanionDriver::meeting,
            &CompanionDriver::walkingEast,    &CompanionDriver::orderWait,
            &CompanionDriver::closeAfterWait, &CompanionDriver::walkingWest,
            &CompanionDriver::orderFollow,    &CompanionDriver::closeAfterFollow,
            &CompanionDriver::caughtUp,       &CompanionDriver::lastWait,
            &CompanionDriver::leaving,        &CompanionDriver::done};
        const auto phaseStep = steps[static_cast<size_t>(step)];
        (this->*phaseStep)({a, now, friends, core});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        // The pointers are not null inside a step function, because update() returns earlier when
        // the area, the friend list or the core is missing.
        CompanionArea* a;
        float now;
        friendListManager* friends;
        findObjectivesSystem* core;
    };
    using PhaseStep = void (CompanionDriver::*)(const Frame&);

    // The steps, one function each, in the order of Step.
    void asleep(const Frame& f) {
        for (auto& object : f.a->sleeping)
            if (object) object->setActive(true);
        // The builder disabled the core as well as the objects, so activating the objects alone
        // would leave him unable to notice the player.
        f.core->setEnabled(true);
        f.a->note("a friendly guard waits at the north edge");
        step = Step::meeting;
    }

    // Polled every update until the core has found its partner. Only then does he join the list,
    // whose first entry clickOrder() uses.
    void meeting(const Frame& f) {
        if (!f.core->partnerFound) return;
        f.a->note(f.a->companion->name() + " follows the player");
        f.friends->addFriend(f.a->companion.get());
        step = Step::walkingEast;
        walk(kWalkEast, "run east with the companion");
    }

    void walkingEast(const Frame& f) {
        if (!arrived(kWalkEast)) return;
        noteDistance(*f.a);
        openMenu();
        step = Step::orderWait;
    }

    void orderWait(const Frame& f) {
        // A false result leaves the step unchanged, so the click is tried again on the next update
        // until it lands or the time window ends.
        if (!clickOrder(*f.friends, "Wait")) return;
        step = Step::closeAfterWait;
    }

    void closeAfterWait(const Frame&) {
        closeMenu();
        walk(kWalkBackWest, "run back west past the waiting companion");
        step = Step::walkingWest;
    }

    void walkingWest(const Frame& f) {
        if (!arrived(kWalkBackWest)) return;
        noteDistance(*f.a);
        openMenu();
        step = Step::orderFollow;
    }

    void orderFollow(const Frame& f) {
        if (!clickOrder(*f.friends, "Follow")) return;
        step = Step::closeAfterFollow;
    }

    void closeAfterFollow(const Frame& f) {
        closeMenu();
        // Must follow closeMenu(), whose press sets a wait of 0.5 s that this replaces with 3 s:
        // closed at 720, the distance is noted from 723 on, after he has had time to catch up.
        waitUntil = f.now + 3;
        step = Step::caughtUp;
    }

    void caughtUp(const Frame& f) {
        noteDistance(*f.a);
        openMenu();
        step = Step::lastWait;
    }

    void lastWait(const Frame& f) {
        if (!clickOrder(*f.friends, "Wait")) return;
        step = Step::leaving;
    }

    void leaving(const Frame&) {
        closeMenu();
        walkHome();
        step = Step::done;
    }

    void done(const Frame&) {}

    // The values index the table in update(); keep the order in step with it.
    enum class Step {
        asleep,
        meeting,
        walkingEast,
        orderWait,
        closeAfterWait,
        walkingWest,
        orderFollow,
        closeAfterFollow,
        caughtUp,
        lastWait,
        leaving,
        done
    };
    Step step = Step::asleep;
    // Level time before which no step runs; 0 means no wait.
    float waitUntil = 0;
    bool mouseDown = false;
    KeyCode heldKey = KeyCode::None;
    Vector3 target;

    // Compares on the ground plane, so the point must have y 0. At (3.5, 1.2, 41.5) the distance
    // to kWalkEast is 0.71 and counts as arrived; with the height left in it would be 1.39 and
    // would not.
    bool arrived(Vector3 point) const {
        Vector3 at = transform().position();
        at.y = 0;
        return Vector3::distance(at, point) < 0.8f;
    }
    void noteDistance(CompanionArea& a) {
        const float d =
            Vector3::distance(transform().position(), a.companion->transform().position());
        a.note(a.companion->name() + " is " + format("%.0f", d) + " m from the player");
    }
    // Remembers one key only. That is enough because update() releases the held key before it runs
    // the next step.
    void press(KeyCode key, const std::string& what) {
        AreaDriver::hands().pressKey(key);
        heldKey = key;
        if (CompanionArea* a = area()) a->note(what);
        waitUntil = levelTime() + 0.5f;
    }
    // Opening and closing press the same key, so the steps have to call the two in turn.
    void openMenu() {
        press(kCompanionMenuKey, "press Enter on the keypad, the companion menu opens");
    }
    void closeMenu() {
        press(kCompanionMenuKey, "press Enter on the keypad, the companion menu closes");
    }
    // Finds the order's button by its label, which must match exactly, and clicks it with the
    // scripted mouse. Returns false while the menu is closed, the list is empty or the button is
    // not showing, so the caller can try again.
    bool clickOrder(friendListManager& friends, const std::string& order) {
        if (!friends.menuOpened || friends.friendsList.empty()) return false;
        for (auto& button : friends.friendsList[0].orderButtonList) {
            const engine::Text* label =
                button ? button->sceneObject().getComponentInChildren<engine::Text>() : nullptr;
            if (!label || label->text != order) continue;
            auto* rect = button->sceneObject().getComponent<engine::RectTransform>();
            if (!rect || !button->sceneObject().activeInHierarchy()) return false;
            const auto corners = rect->worldCorners();
            // Halfway between two opposite corners: (100, 40) and (180, 60) give (140, 50). The
            // pointer has to be moved there before the button goes down.
            const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
            auto& scripted = AreaDriver::hands();
            scripted.moveMouse(Vector2(centre.x, centre.y));
            scripted.pressMouseButton(0);
            mouseDown = true;
            if (CompanionArea* a = area()) a->note("click " + order + " on the companion's row");
            waitUntil = levelTime() + 0.5f;
            return true;
        }
        return false;
    }
    // Stamped with the current level time, so the walk is due at once. Without a pilot nothing is
    // queued.
    void walk(Vector3 point, const char* what) {
        if (DemoPilot* pilot = sceneObject().getComponent<DemoPilot>())
            pilot->addSteps({DemoPilot::walkToStep(levelTime(), what, point, true, 0.5f)});
    }
    void walkHome() {
        if (DemoPilot* pilot = sceneObject().getComponent<DemoPilot>()) {
            // The second walk is stamped 0.01 s later to keep it behind the first.
            const float now = levelTime();
            pilot->addSteps({
                DemoPilot::walkToStep(now, "run back south from the companion", Vector3(1, 0, 30),
                                      true, 0.6f),
                DemoPilot::walkToStep(now + 0.01f, "run back onto the strip from the companion",
                                      Vector3(2, 0, -2.5f), true, 0.5f),
            });
        }
    }
};

}  // namespace

void buildCompanionArea(std::vector<std::string>& journal) {
    auto& a = SceneObject::create("Companion Area").addComponent<CompanionArea>();
    a.journal = &journal;
    aiCharacterParts parts = buildAICharacter("Rook", "Player", 0, kCompanionAt, 90);
    SceneObject& body = *parts.body;
    // The brain is the one part tested here; body, core and life are used directly and have to be
    // there.
    if (parts.brain) parts.brain->attackEnabled = false;
    findObjectivesSystem& core = *parts.core;
    core.fovRadius = 8;
    core.followPartnerOnTrigger = true;
    core.factionToFollowAsPartner = "Player";
    core.canHearNoises = false;
    // Stays off until the driver's first step or hand play enables it.
    core.setEnabled(false);
    parts.life->settings.allyName = "Rook";
    // His place, health and order are kept through a save.
    makeCharacterStatePersistent(*parts.life, "Rook");
    a.companion = &body;
    a.core = &core;
    // The orders it obeys: wait where it stands, or follow the player again.
    auto& orders = body.addComponent<characterToReceiveOrders>();
    characterToReceiveOrders::characterOrderInfo wait;
    wait.Name = "Wait";
    wait.useEventOnOrderReceived = true;
    // The captured references name the components themselves, not this function's locals, so the
    // listener still works after the function returns.
    wait.eventOnOrderReceived.addListener([&a, &core] {
        core.removeCurrentPartner();
        a.note("Rook waits where he stands");
    });
    orders.characterOrderInfoList.push_back(std::move(wait));
    characterToReceiveOrders::characterOrderInfo follow;
    follow.Name = "Follow";
    follow.useEventOnOrderReceived = true;
    follow.eventOnOrderReceived.addListener([&a, &core] {
        // Looked up when the order arrives, since the builder is not given the player.
        if (SceneObject* player = SceneObject::findWithTag("Player"))
            core.addPlayerAsPartner(player);
        a.note("Rook follows the player again");
    });
    orders.characterOrderInfoList.push_back(std::move(follow));
    if (auto* registry = body.getComponent<playerComponentsManager>())
        registry->mainCharacterToReceiveOrders = &orders;
    a.sleeping.push_back(&body);
    if (SceneObject* agent = SceneObject::find("Rook Agent")) a.sleeping.push_back(agent);
    // Done last, once the components and listeners are in place.
    for (auto& object : a.sleeping) object->setActive(false);

    journal.push_back("Companion area built: a friendly guard at (-10, 0, 44)");
}

void addCompanionAreaDriver(SceneObject& player, DemoPilot& pilot,
                            std::vector<std::string>& journal) {
    (void)journal;
    player.addComponent<CompanionDriver>();
    // The first walk starts at kCompanionStart, the moment the driver may wake the guard, so he is
    // up before the player has covered the way north.
    pilot.addSteps({
        DemoPilot::walkToStep(kCompanionStart, "run north from the strip to the friendly guard",
                              Vector3(1, 0, 30), true, 0.6f),
        DemoPilot::walkToStep(kCompanionStart + 0.1f, "run to the friendly guard", kMeetSpot, true,
                              0.4f),
    });
}

}  // namespace content
