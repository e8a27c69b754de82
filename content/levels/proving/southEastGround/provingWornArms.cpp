/*
 * Stages a revolver and a sword that each break on their third use, with a scripted run that shows
 * it. The build lays the ground, sets out the two targets, and makes the sword's template and the
 * behaviour that stows broken arms. The play step then gives the player both arms, their wear and
 * the HUD reading, so it has to come after the build; one static set of references links the two.
 * In the run, a worn-through arm fires its event, WornArmsBreaks waits and stows it, and the
 * station's queued steps hold until the hand is empty.
 */
#include "content/levels/proving/southEastGround/provingWornArms.h"

#include <cstdio>
#include <string>

#include "content/levels/proving/provingBladeRack.h"
#include "content/levels/proving/provingWeaponHands.h"
#include "content/levels/proving/southEastGround/provingSouthEastGround.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/ui/menuWidgets.h"
#include "content/weapons/fireWeapons.h"
#include "content/weapons/meleeSword.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/items/durability/durabilityInfoOnFireWeapons.h"
#include "src/items/durability/durabilityInfoOnMeleeWeapons.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// These names are keys as well as labels: the carried weapon's name is compared with them, the
// wear components hold them as objectName, and the sword's template, damage profile and rack entry
// are tied together by kSword.
constexpr const char* kRevolver = "Worn Revolver";
constexpr const char* kSword = "Worn Sword";
constexpr const char* kRack = "Worn Sword Rack";
// Each shot and each blow that lands takes a third of an arm's wear.
constexpr float kWearMax = 30;
// Traced through: 30, 20, 10, 0, so the third use empties an arm. The loops of three shots and
// three blows in begin() rest on this ratio; with less wear per use the arm would not break, and
// the step waiting for an empty hand would not be met.
constexpr float kWearPerUse = 10;
const fireWeaponTable kRevolverWeapon{kRevolver, 9, 6, 18, false, 10, 0.4f, false, 1.2f, 0};

const Vector3 kStrip(2, 0, -2.5f);
const Vector3 kBoard(52, 1.2f, -62);
// Six metres north of the board at the same x, so the revolver is fired straight south.
const Vector3 kGunStand(52, 0, -56);
const Vector3 kRackAt(62.3f, 0, -54);
const Vector3 kRackStand(61.4f, 0, -54);
// 1.4 m from the post's centre and 1.1 m from its near face, as the post is 0.6 m deep. A sword
// blow has to reach across that gap, so move the stand and the post together.
const Vector3 kSwordStand(61.4f, 0, -56);
const Vector3 kPost(61.4f, 1, -57.4f);

// Puts a worn-through arm away: the arm's empty-durability event calls it, and the arm goes a
// moment later, once the blow or the shot that broke it is over and the HUD has read "Broken".
class WornArmsBreaks : public engine::Behaviour {
  public:
    // Empty from the build until playWornArmsStation() fills it in; update() does nothing without
    // it.
    Ref<SceneObject> player;
    std::vector<std::string>* journal = nullptr;

    // The durability event hands over no arm, so each arm has its own listener that names it.
    void revolverBroke() { broke(kRevolver); }
    void swordBroke() { broke(kSword); }

    void update() override {
        SceneObject* p = player.get();
        // The wait is polled each frame, and every early return below leaves pending_ set, so the
        // arm is tried again on the next frame.
        if (pending_.empty() || !p || engine::Time::time() < putAwayAt_) return;
        if (pending_ == kRevolver) {
            auto* weapons = p->getComponent<playerWeaponsManager>();
            if (!weapons || weapons->currentWeaponIsMoving()) return;
            // Aiming is ended first and the frame given up; the revolver is stowed on a later
            // pass, once it is neither aimed nor moving.
            if (weapons->isAimingWeapons()) {
                weapons->inputAimWeapon();
                return;
            }
            // The draw input serves here to put the weapon away, so it is sent only while the
            // revolver is the weapon carried. With another weapon in hand it would act on that
            // one.
            if (weapons->isPlayerCarringWeapon() && weapons->currentWeaponName == kRevolver)
                weapons->inputDrawWeapon();
        } else {
            auto* manager = p->getComponent<meleeWeaponsGrabbedManager>();
            auto* runner = p->getComponent<grabbedObjectMeleeAttackSystem>();
            // A sword still in its swing stays in the hand until the attack has ended, even if the
            // 1.2 seconds are over.
            if (runner && runner->isAttackInProcess()) return;
            if (manager && runner && runner->carryingObject &&
                runner->getCurrentMeleeWeaponName() == kSword)
                manager->keepWeaponExternally(false);
        }
        // Reached as well when the arm has already left the hand, so that a stale break does not
        // stow it when it is next taken up.
        pending_.clear();
    }

  private:
    // Name of the arm waiting to be put away, empty when there is none. It holds one arm: a second
    // break would replace the first and start the wait afresh.
    std::string pending_;
    float putAwayAt_ = 0;
    void broke(const char* arm) {
        if (journal)
            journal->push_back(timeStamp() + "worn arms: the " + arm +
                               " is worn through and breaks");
        pending_ = arm;
        // A break at time 6850 is acted on from 6851.2 onwards.
        putAwayAt_ = engine::Time::time() + 1.2f;
    }
};

// What is left of the worn arm in hand, as the HUD reads it; -1 with none in hand.
float wearInHand(SceneObject& player) {
    // The revolver is asked first, so its wear is the one read if both arms should count as
    // carried.
    auto* weapons = player.getComponent<playerWeaponsManager>();
    if (weapons && weapons->isPlayerCarringWeapon() && weapons->currentWeaponName == kRevolver)
        return weapons->getDurabilityAmountStateOnObjectByName(kRevolver);
    auto* runner = player.getComponent<grabbedObjectMeleeAttackSystem>();
    auto* manager = player.getComponent<meleeWeaponsGrabbedManager>();
    if (runner && manager && runner->carryingObject &&
        runner->getCurrentMeleeWeaponName() == kSword)
        return manager->getDurabilityAmountStateOnObjectByName(kSword);
    // A negative value keeps "no worn arm" apart from 0, which is a worn arm that has just broken
    // and must still be shown.
    return -1;
}

// The reading on the HUD: what is left of the worn arm in hand, "Broken" once it is worn
// through, hidden with no worn arm in hand.
class WearReading : public engine::Behaviour {
  public:
    Ref<SceneObject> panel;
    Ref<engine::Text> number;

    void lateUpdate() override {
        const float left = wearInHand(sceneObject());
        // Zero counts as on, so a broken arm keeps its panel until it is put away.
        const bool on = left >= 0;
        if (SceneObject* p = panel.get()) p->setActive(on);
        if (engine::Text* t = number.get(); t && on) {
            char text[16];
            // Rounded to a whole number: the reading goes 30, 20, 10 and then "Broken". Only zero
            // gives the word; a remainder of 0.4 would read "0".
            std::snprintf(text, sizeof text, "%.0f", static_cast<double>(left));
            t->text = left > 0 ? std::string(text) : std::string("Broken");
        }
    }
};

// What the build makes and the play step and the station's notes look up later. They are
// references, so each reader tests them before use.
struct WornArmsParts {
    Ref<health> board, post;
    Ref<SceneObject> swordTemplate;
    Ref<WornArmsBreaks> breaks;
    Ref<SceneObject> readingPanel;
    Ref<engine::Text> reading;
};
// One static instance for the whole program, which therefore outlives a scene; the build clears
// it.
WornArmsParts& wornParts() {
    static WornArmsParts parts;
    return parts;
}

class WornArmsStation : public WeaponHandsStation {
  public:
    WornArmsStation() : WeaponHandsStation("worn arms", kWornArmsStart, kWornArmsEnd) {}

  private:
    static std::string healthOf(const Ref<health>& life) {
        char text[16];
        // A target that is gone is written as -1, which keeps it apart from one at 0 health.
        std::snprintf(text, sizeof text, "%.0f",
                      static_cast<double>(life ? life->getCurrentHealthAmount() : -1));
        return text;
    }
    std::string hud() const {
        const WornArmsParts& p = wornParts();
        // Reads the panel and text themselves and not the durability behind them, so the journal
        // records what the player would see.
        const bool shown = p.readingPanel && p.readingPanel->activeInHierarchy();
        return shown && p.reading ? "the HUD reads Wear " + p.reading->text
                                  : std::string("the HUD shows no wear");
    }
    std::string gunStatus() const {
        playerWeaponsManager* w = weapons();
        const bool drawn = w && w->isPlayerCarringWeapon() && w->currentWeaponName == kRevolver;
        return std::string("the revolver ") + (drawn ? "in hand" : "put away") + ", the board " +
               healthOf(wornParts().board) + ", " + hud();
    }
    std::string swordStatus() const {
        auto* runner = sceneObject().getComponent<grabbedObjectMeleeAttackSystem>();
        const bool held =
            runner && runner->carryingObject && runner->getCurrentMeleeWeaponName() == kSword;
        return std::string("the sword ") + (held ? "in hand" : "put away") + ", the post " +
               healthOf(wornParts().post) + ", " + hud();
    }
    // Only fills the queue; the steps run later, in the order they are pushed. The route out is
    // walked in reverse at the end.
    void begin() override {
        // Gives "the revolver put away, the board 1000, the HUD shows no wear" on a fresh start.
        note("before: " + gunStatus());
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk west along the strip");
        walk(Vector3(kSouthRouteX, 0, kSouthEastLane), "walk south past the tower stations");
        walk(Vector3(kGunStand.x, 0, kSouthEastLane), "walk east along the edge");
        walk(kGunStand, "walk to the board");
        takeUp(kRevolver, kBoard);
        actions.push_back({0, [this] {
                               note("drawn: " + gunStatus());
                               return true;
                           }});
        for (int shot = 1; shot <= 3; ++shot) {
            actions.push_back({0.6f, [this] { return onTarget(); }});
            actions.push_back({0, [this] { return mouseTap(0, "left mouse button, shoot"); }});
            // The shot number is captured by value, because the loop is long over when the step
            // runs.
            actions.push_back({0.3f, [this, shot] {
                                   note("after shot " + std::to_string(shot) + ": " + gunStatus());
                                   if (shot == 3)
                                       frameKeyMoment(Vector3(54.5f, 2.2f, -54.5f),
                                                      Vector3(52, 1.2f, -58));
                                   return true;
                               }});
        }
        actions.push_back({0.3f, [this] {
                               // No step here stows the revolver: this one returns false until
                               // WornArmsBreaks has done so and the weapon has stopped moving.
                               // That also keeps the sword from being taken while the revolver's
                               // break is still pending.
                               playerWeaponsManager* w = weapons();
                               if (!w || w->isPlayerCarringWeapon() || w->currentWeaponIsMoving())
                                   return false;
                               stopLooking();
                               note("put away: " + gunStatus());
                               return true;
                           }});
        walk(kRackStand, "walk to the sword rack");
        actions.push_back({0.2f, [this] { return use(kRack); }});
        actions.push_back(
            {0.3f, [this] {
                 // Checks the name too, so that some other carried object does not pass for the
                 // sword.
                 auto* r = sceneObject().getComponent<grabbedObjectMeleeAttackSystem>();
                 if (!r || !r->carryingObject || r->getCurrentMeleeWeaponName() != kSword)
                     return false;
                 note("taken: " + swordStatus());
                 return true;
             }});
        walk(kSwordStand, "step south to the post");
        actions.push_back({0.2f, [this] {
                               // The sword comes from the rack and not through takeUp(), which was
                               // given the board to face, so the post is set as the target here.
                               lookAt(kPost);
                               return true;
                           }});
        for (int blow = 1; blow <= 3; ++blow) {
            actions.push_back({0.8f, [this] { return onTarget(); }});
            actions.push_back({0, [this] { return mouseTap(0, "left mouse button, strike"); }});
            actions.push_back({0.9f, [this, blow] {
                                   note("after blow " + std::to_string(blow) + ": " +
                                        swordStatus());
                                   return true;
                               }});
        }
        actions.push_back({0.3f, [this] {
                               auto* r =
                                   sceneObject().getComponent<grabbedObjectMeleeAttackSystem>();
                               // As with the revolver, the hand is emptied by WornArmsBreaks and
                               // the step only waits for it.
                               if (!r || r->carryingObject) return false;
                               stopLooking();
                               return true;
                           }});
        actions.push_back({0.3f, [this] {
                               note("put away: " + swordStatus());
                               return true;
                           }});
        walk(Vector3(kSwordStand.x, 0, kSouthEastLane), "walk back to the edge");
        walk(Vector3(kSouthRouteX, 0, kSouthEastLane), "walk west along the edge");
        walk(Vector3(kSouthRouteX, 0, -4.5f), "walk north past the tower stations");
        walkBackToStrip(kStrip);
    }
};

// A target that takes the hits and does not fall.
health& standingTarget(SceneObject& block) {
    health& life = block.addComponent<health>();
    life.impactDecalIndex = -1;
    life.healthAmount = life.maxHealthAmount = 1000;
    return life;
}

// The sword: the training sword, a blow that lands wearing it, its wear read by the carrier.
SceneObject& wornSwordTemplate(WornArmsBreaks& breaks) {
    SceneObject& sword = createNamedSwordTemplate(kTriggerVolumeLayer, kSword);
    // Used without a test, so the named sword template must come with this component.
    auto* weapon = sword.getComponent<grabPhysicalObjectMeleeAttackSystem>();
    // Both this switch and the amount are set on the template, before any sword is taken from the
    // rack.
    weapon->useObjectDurabilityOnAttack = true;
    weapon->durabilityUsedOnAttack = kWearPerUse;
    auto& wear = sword.addComponent<durabilityInfoOnMeleeWeapons>();
    wear.objectName = kSword;
    wear.maxDurabilityAmount = wear.durabilityAmount = kWearMax;
    wear.useEventOnEmptyDurability = true;
    // Bound to an object of the scene, so that every copy of the sword reports to it.
    wear.eventOnEmptyDurability.addPersistentListener(breaks, &WornArmsBreaks::swordBroke);
    // The weapon is pointed at the wear on its own object, the same component whose empty event
    // was bound above.
    weapon->mainDurabilityInfo = &wear;
    return sword;
}

}  // namespace

void buildWornArmsStation(std::vector<std::string>& journal) {
    // Lays the ground only if it is not there yet, so stations sharing it may be built in any
    // order.
    provingSouthEastGround();
    WornArmsParts& p = wornParts();
    // Drops what an earlier build left behind before the new parts are filled in.
    p = {};
    SceneObject& board =
        provingBlock("Wear Board", kBoard, Vector3(1.6f, 2.4f, 0.3f), Color(0.8f, 0.75f, 0.6f, 1));
    p.board = &standingTarget(board);
    SceneObject& post =
        provingBlock("Wear Post", kPost, Vector3(1.2f, 2, 0.6f), Color(0.55f, 0.42f, 0.3f, 1));
    p.post = &standingTarget(post);
    post.addComponent<meleeAttackSurfaceInfo>().surfaceName = "Wood";
    auto& breaks = SceneObject::create("Worn Arms Breaks").addComponent<WornArmsBreaks>();
    // Kept as a pointer, so the journal has to outlive this behaviour.
    breaks.journal = &journal;
    p.breaks = &breaks;
    p.swordTemplate = &wornSwordTemplate(breaks);
    journal.push_back(
        "proving: the worn arms' board stands at x 52 and their post at x 61 on the south-east "
        "ground");
}

void playWornArmsStation(LevelPlayer& player) {
    SceneObject& body = player.object;
    WornArmsParts& p = wornParts();
    // Closes the loop opened in the build: from here on a break can find the hand that holds the
    // arm.
    if (WornArmsBreaks* breaks = p.breaks.get()) breaks->player = &body;
    auto* weapons = body.getComponent<playerWeaponsManager>();
    auto* manager = body.getComponent<meleeWeaponsGrabbedManager>();
    auto* runner = body.getComponent<grabbedObjectMeleeAttackSystem>();
    // Without the weapon or its manager the revolver's wear is left out, and the sword is still
    // set up below.
    if (IKWeaponSystem* revolver = addStationWeapon(body, kRevolverWeapon); revolver && weapons) {
        // The revolver's wear: each shot takes its share, the carrier is the held weapon's
        // player.
        auto& wear = revolver->sceneObject().addComponent<durabilityInfoOnFireWeapons>();
        wear.objectName = kRevolver;
        wear.maxDurabilityAmount = wear.durabilityAmount = kWearMax;
        wear.useEventOnEmptyDurability = true;
        if (WornArmsBreaks* breaks = p.breaks.get())
            wear.eventOnEmptyDurability.addPersistentListener(*breaks,
                                                              &WornArmsBreaks::revolverBroke);
        // The firearm needs the switch, the amount and the wear component together: what to use,
        // how much of it, and where it is counted.
        if (playerWeaponSystem* firearm = revolver->weaponSystemManager.get()) {
            firearm->useObjectDurability = true;
            firearm->durabilityUsedOnAttack = kWearPerUse;
            firearm->mainDurabilityInfo = &wear;
        }
        weapons->checkDurabilityOnObjectEnabled = true;
    }
    if (manager && runner && p.swordTemplate) {
        // The last value is the list's size before the entry is added, which is the entry's own
        // index: with four weapons listed, the sword gets 4.
        manager->meleeWeaponPrefabInfoList.push_back(
            {kSword, p.swordTemplate, static_cast<int>(manager->meleeWeaponPrefabInfoList.size())});
        grabbedObjectMeleeAttackSystem::grabbedWeaponInfo profile;
        profile.Name = kSword;
        profile.useEventsOnDamageDetected = true;
        runner->grabbedWeaponInfoList.push_back(std::move(profile));
        // Blows that land wear the weapon in hand.
        runner->checkDurabilityOnAttackEnabled = true;
        provingBladeRack(kRack, kRackAt, body, kSword);
    }

    // The reading, under the HUD's other corner readings; shown with a worn arm in hand.
    SceneObject& canvas = menuCanvas("Wear HUD", 3);
    SceneObject& panel = SceneObject::create("Wear Panel", &canvas.transform());
    panel.addComponent<engine::RectTransform>();
    // Starts hidden; WearReading shows it once a worn arm is in hand.
    panel.setActive(false);
    engine::Text& number = hudCornerReading(panel, "Wear", -210);
    number.fontSize = 20;
    number.color = Color(0.95f, 0.95f, 0.9f, 1);
    // Sits on the player's body, since it looks for the carried arms on its own object, and so it
    // does not depend on the panel it switches off.
    auto& reading = body.addComponent<WearReading>();
    reading.panel = &panel;
    reading.number = &number;
    p.readingPanel = &panel;
    p.reading = &number;
    body.addComponent<WornArmsStation>().journal = &player.journal;
}

}  // namespace content
