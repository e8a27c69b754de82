/*
 * Builds a melee practice area and plays it through scripted key presses, writing each event to
 * the journal. buildBladeYardArea creates the scene objects and leaves its handles in the shared
 * yard() record; addBladeYardDriver reads that record, so it has to run second, and gives the
 * player the mounts, the key bindings, the axe and the driver. Each frame BladeYardDriver runs one
 * phase of a fixed list, which waits on the state of the melee runner, the post or the clock,
 * presses a key and moves on. The post keeps its own swing clock, and a well-timed dodge goes from
 * it to the perfect dodge system, whose slow-down comes back through PostSlowDown. Walking is left
 * to the steps of bladeYardSteps, which meet the phases through position and time alone.
 */
#include "content/levels/compound/demoBladeYard.h"

#include <cmath>
#include <optional>

#include "content/levels/areaDriver.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelCuts.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/weapons/meleeSword.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/characterPropertiesSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/characterStateAffectedInfo.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/attacks/meleeAttackSurfaceInfo.h"
#include "src/combat/melee/closeCombat/perfectDodgeSystem.h"
#include "src/combat/melee/slicing/sliceObject.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeCombatThrowReturnWeaponSystem.h"
#include "src/combat/melee/weapons/meleeShieldObjectSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/input/playerInputManager.h"

namespace content {

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The layer of what the sword's slicing edge cuts.
constexpr int kSliceableLayer = 14;
// One name serves the template, the manager's shield entry and the toggle call, so the three have
// to stay equal for the buckler to be found.
constexpr const char* kBuckler = "Buckler";
// The second melee weapon the yard hands the player, and the one he brought.
constexpr const char* kYardAxe = "Yard Axe";
// Compared with the names in the manager's weapon prefab list to find the sword the axe is
// modelled on; with no match, no axe is registered.
constexpr const char* kTrainingSword = "Training Sword";
// The post stands at x 46.2, so this spot is 1.6 m west of it and inside the 2.5 m reach of its
// swing. The crate's centre is at z -14, 1.1 m beyond the second spot.
const Vector3 kPostSpot(44.6f, 0, -6), kCrateSpot(46, 0, -12.9f);
// The target board the sword is thrown at, north-east of the crate.
const Vector3 kBoardSpot(48.6f, 1.2f, -10.5f);
constexpr float kSwingDamage = 5;
// The post winds up this long before each swing lands: a dodge in that time is perfect.
constexpr float kWindUp = 0.5f;

// Height is left out because origins sit at different levels: the post's is 0.9 m up, at the
// middle of its box, while the spots are given at ground level.
float flatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// Handles shared by the builder, the keys, the status effect and the driver, which have no other
// link to each other. They are empty until the area is built, so users test them before use.
struct Yard {
    engine::Ref<SceneObject> root;
    engine::Ref<SceneObject> crate;
    engine::Ref<SceneObject> board;
    engine::Ref<SceneObject> bucklerTemplate;
    engine::Ref<perfectDodgeSystem> dodge;
    class SparringPost* post = nullptr;
};
// One instance for the whole program, created on first use and emptied at the start of each build.
Yard& yard() {
    static Yard y;
    return y;
}

// A post with a swinging arm: every `swingInterval` seconds (longer while slowed) it hits the
// player when he stands within reach before it, with a blockable blow.
class SparringPost : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> target;
    float swingInterval = 2.5f;
    bool swinging = false;
    // Level time at which the next swing lands. The wind-up, the driver's block and the driver's
    // dodge are all measured back from it.
    float nextSwingAt = 0;
    float speed = 1;
    float slowUntil = 0;
    // Set by a perfect dodge and used up by the next swing, so one dodge cancels one swing.
    bool dodged = false;
    // Counts every swing that falls due, whether it hits, is dodged or finds nobody in reach. The
    // driver's phases compare it with 1, 2 and 3, so it has to go up before any early return in
    // update.
    int swings = 0;

    // Takes an absolute level time, not a delay. Until this is called the post stands idle, which
    // gives the player time to get the sword and buckler ready.
    void startSwinging(float firstSwingAt) {
        swinging = true;
        nextSwingAt = firstSwingAt;
    }
    // The range includes its start but not its end: for a swing due at 10.0 it holds from 9.5 up
    // to just before 10.0. At 10.0 itself the blow is due, so a dodge is too late.
    bool windingUp() const {
        const float now = levelTime();
        return swinging && now >= nextSwingAt - kWindUp && now < nextSwingAt;
    }
    // A dodge: perfect during the wind-up (the swing misses and the world slows), else nothing.
    void dodge() {
        if (!windingUp()) {
            note("a dodge out of time");
            return;
        }
        // The flag is set before the dodge system is called, so the coming swing misses even if
        // there is no dodge system to slow the world.
        dodged = true;
        note("a perfect dodge during the post's wind-up");
        if (perfectDodgeSystem* d = yard().dodge.get()) d->activatePerfectDodge();
    }
    void slowDown(float duration, float amount) {
        // Speed is a divisor below and in update, so zero or a negative amount falls back to full
        // speed.
        speed = amount > 0 ? amount : 1;
        slowUntil = levelTime() + duration;
        // The swing under way slows too.
        nextSwingAt = levelTime() + (nextSwingAt - levelTime()) / speed;
        // By now the time left has been stretched: with 0.2 s to go and an amount of 0.5, the
        // swing lands in 0.4 s, and swings that follow during the slow-down are 2.5 / 0.5 = 5 s
        // apart.
        note("the post slows to " + format("%.1f", speed) + " for " + format("%.0f", duration) +
             " s");
    }

    void update() override {
        const float now = levelTime();
        // Checked before the swing, so a swing that falls due once the slow-down has run out sets
        // the following one at the normal interval. The swing already scheduled keeps its
        // stretched time.
        if (speed != 1 && now >= slowUntil) {
            speed = 1;
            note("the post is back to full speed");
        }
        if (!swinging || now < nextSwingAt) return;
        ++swings;
        // Counted from the current frame rather than from the missed due time, so a long frame
        // gives one late swing and not a burst: due at 10.00 and seen at 10.02, the next one comes
        // at 12.52.
        nextSwingAt = now + swingInterval / speed;
        if (dodged) {
            dodged = false;
            note("the post's swing misses");
            return;
        }
        SceneObject* player = target.get();
        if (!player) return;
        const Vector3 from = transform().position();
        const Vector3 at = player->transform().position();
        if (flatDistance(from, at) > 2.5f) {
            note("the post swings at the air");
            return;
        }
        // The damage call reports nothing back here, so the loss is measured as health before
        // minus health after. A fully blocked blow is therefore noted as a hit for 0, as is a blow
        // on a player with no health component.
        auto* h = player->getComponent<health>();
        const float before = h ? h->healthAmount : 0;
        applyDamage::checkCanBeDamaged(&sceneObject(), player, kSwingDamage,
                                       (at - from).normalized(), at + Vector3(0, 1.2f, 0),
                                       &sceneObject(), true, false, false, true, true, false, -1,
                                       -1);
        const float lost = h ? before - h->healthAmount : 0;
        note("the post's swing hits the player for " + format("%.0f", lost));
    }

  private:
    void note(const std::string& line) {
        if (journal) journal->push_back(timeStamp() + "blade yard: " + line);
    }
};

// The post's slow-down: the status effect the perfect dodge gives every character.
class PostSlowDown : public characterStateAffectedInfo {
  public:
    // The link from the character status effects to the post. It reaches the post through yard()
    // and does nothing when there is none.
    void activateStateAffected(float stateDuration, float stateAmount) override {
        if (SparringPost* post = yard().post) post->slowDown(stateDuration, stateAmount);
    }
    using characterStateAffectedInfo::activateStateAffected;
};

// The yard's keys on the player: H straps on or puts away the buckler, left Alt dodges.
class BladeYardKeys : public engine::Behaviour {
  public:
    void toggleBuckler() {
        if (auto* manager = getComponent<meleeWeaponsGrabbedManager>())
            manager->toggleDrawOrSheatheShield(kBuckler);
    }
    void dodge() {
        if (SparringPost* post = yard().post) post->dodge();
    }
    // N: the manager takes the next carried melee weapon, as its number key would.
    void nextMeleeWeapon() {
        // Example with two weapons carried: from index 1 the next is (1 + 1) % 2 = 0, passed on as
        // key number 1. Keys count from 1 while the list counts from 0, and the tenth weapon,
        // index 9, sits on key 0. An empty list has to return early, because the remainder by zero
        // is undefined.
        auto* manager = getComponent<meleeWeaponsGrabbedManager>();
        if (!manager || manager->meleeWeaponGrabbedInfoList.empty()) return;
        const int count = static_cast<int>(manager->meleeWeaponGrabbedInfoList.size());
        const int next = (manager->currentWeaponIndex + 1) % count;
        manager->inputSetWeaponByIndex(next == 9 ? 0 : next + 1);
    }
    // The input router reaches these methods by name, so the strings here have to match those
    // given to bindInputHandler. The table is built once and starts from the base class's table,
    // which keeps the inherited messages working.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("toggleBuckler", &BladeYardKeys::toggleBuckler)
                .add("dodge", &BladeYardKeys::dodge)
                .add("nextMeleeWeapon", &BladeYardKeys::nextMeleeWeapon);
        return &table;
    }
};

// Plays the yard: draws the sword and straps on the buckler at the post, takes one swing, blocks
// the next with the buckler, dodges the one after, then cuts the crate with a slash of the
// sword, whose edge is a slicing blade for that swing.
class BladeYardDriver : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;

    void update() override {
        progress.keep(phase);
        const float now = levelTime();
        // The driver sits on the player and not under the area's root, so it goes on updating
        // while the area is switched off and can switch it on again. Played by hand, the area
        // stays on whatever the time.
        if (SceneObject* area = yard().root.get()) {
            const bool inWindow =
                AreaDriver::playedByHand() || (now >= kBladeYardStart && now <= kBladeYardEnd);
            if (area->activeSelf() != inWindow) area->setActive(inWindow);
        }
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || AreaDriver::playedByHand()) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        // The release comes before the window check further down, so a key still held when the
        // yard's time runs out is let go all the same.
        if (held && now >= releaseAt) {
            if (*held == KeyCode::Mouse0 || *held == KeyCode::Mouse1)
                keys.releaseMouseButton(*held == KeyCode::Mouse0 ? 0 : 1);
            else
                keys.releaseKey(*held);
            held.reset();
        }
        auto* runner = getComponent<grabbedObjectMeleeAttackSystem>();
        SparringPost* post = yard().post;
        if (!runner || !post) return;
        const Vector3 at = transform().position();
        // The block is watched while its key is held.
        if (phase == Phase::blocking && runner->blockActive && !blockNoted) {
            note("the buckler is raised");
            blockNoted = true;
        }
        // While a key is held no phase runs. The phase after a press therefore starts once the key
        // is up, and one key at most is down at a time.
        if (now < kBladeYardStart || now > kBladeYardEnd || held) return;
        static constexpr PhaseStep steps[] = {&BladeYardDriver::drawingSword,
                                              &BladeYardDriver::strappingBuckler,
                                              &BladeYardDriver::bucklerOn,
                                              &BladeYardDriver::firstSwing,
                                              &BladeYardDriver::blocking,
                                              &BladeYardDriver::dodging,
                                              &BladeYardDriver::dodged,
                                              &BladeYardDriver::slashingCrate,
                                              &BladeYardDriver::throwingSword,
                                              &BladeYardDriver::callingBack,
                                              &BladeYardDriver::swordReturning,
                                              &BladeYardDriver::bucklerAway,
                                              &BladeYardDriver::takingAxe,
                                              &BladeYardDriver::axeInHand,
                                              &BladeYardDriver::sheathing,
                                              &BladeYardDriver::toStrip,
                                              &BladeYardDriver::done};
        // The phase number is the index into the table, so the table and the enum must list the
        // same phases in the same order. The last phase, done, does nothing and does not advance,
        // which keeps the index in range.
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, keys, runner, post, at});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        // Built anew for each call and holding references, so a phase must not keep it beyond its
        // own run.
        float now;
        engine::ScriptedInput& keys;
        grabbedObjectMeleeAttackSystem* runner;
        SparringPost* post;
        Vector3 at;
    };
    using PhaseStep = void (BladeYardDriver::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void drawingSword(const Frame& f) {
        // f.at the f.post: the sword in hand
        if (flatDistance(f.at, kPostSpot) < 0.5f) {
            // A sword already in hand skips the press, since V is also the key that sheathes it
            // later.
            if (f.runner->carryingObject)
                nextPhase();
            else
                press(f.keys, KeyCode::V, "press V to draw the sword");
        }
    }

    void strappingBuckler(const Frame& f) {
        if (f.runner->carryingObject)
            press(f.keys, KeyCode::Quote, "press ' to strap on the buckler");
    }

    void bucklerOn(const Frame& f) {
        if (f.runner->shieldActive) {
            note("the buckler is on the arm");
            // The swings start once the buckler is on the arm, and the first lands 1.5 s later.
            f.post->startSwinging(f.now + 1.5f);
            nextPhase();
        }
    }

    void firstSwing(const Frame& f) {
        // the first swing lands; the block goes up for the second
        if (f.post->swings >= 1 && f.now > f.post->nextSwingAt - 1.2f) {
            press(f.keys, KeyCode::Semicolon, "hold ; to block", 1.6f);
        }
    }

    void blocking(const Frame& f) {
        // Both conditions are needed: the second swing must have been met, and the runner must
        // have lowered the block after the key came up.
        if (f.post->swings >= 2 && !f.runner->blockActive) {
            note("the buckler is lowered");
            nextPhase();
        }
    }

    void dodging(const Frame& f) {
        // the third swing is dodged in its wind-up
        if (f.post->windingUp() && f.now > f.post->nextSwingAt - 0.25f)
            press(f.keys, KeyCode::LeftAlt, "press left Alt to dodge");
    }

    void dodged(const Frame& f) {
        // A dodged swing still counts, so the third one ends this phase although it misses. The
        // post is then stopped, or it would go on swinging for the rest of the visit.
        if (f.post->swings >= 3) {
            f.post->swinging = false;
            nextPhase();
        }
    }

    void slashingCrate(const Frame& f) {
        // f.at the crate: the edge becomes a slicing blade for one slash
        if (flatDistance(f.at, kCrateSpot) < 0.4f && f.now > kBladeYardStart + 20) {
            // The edge is armed before the click, so the blade is live when the slash begins.
            armSlicingEdge();
            press(f.keys, KeyCode::Mouse0, "click to slash the crate");
        }
    }

    void throwingSword(const Frame& f) {
        // The two halves are looked up by name, so these strings have to match the names the cut
        // gives its pieces. The phase goes on without them: an uncut crate leaves the note out but
        // does not hold up the throw.
        if (!cutNoted && SceneObject::find("Blade Yard Crate piece 1") &&
            SceneObject::find("Blade Yard Crate piece 2")) {
            note("the crate is cut in two");
            cutNoted = true;
        }
        // lastPress is the slash's click here. The pause gives the cut time to show, and the
        // attack has to be over so that the throw does not begin in the middle of a slash.
        if (f.now > lastPress + 1.5f && !f.runner->isAttackInProcess()) {
            aimAtBoard();
            press(f.keys, KeyCode::LeftBracket, "press [ to throw the sword at the target board");
        }
    }

    void callingBack(const Frame& f) {
        // the sword sticks in the board; the same key calls it back
        if (auto* thrower = getComponent<meleeCombatThrowReturnWeaponSystem>();
            thrower && thrower->surfaceDetected && f.now > lastPress + 0.5f) {
            // The recall waits for any surface the sword has met, while the note needs it to be
            // attached. A sword that strikes but does not stick is still called back, and the
            // sequence does not stall.
            if (thrower->isAttachedToSurface) note("the sword sticks in the target board");
            press(f.keys, KeyCode::LeftBracket, "press [ to call the sword back");
        }
    }

    void swordReturning(const Frame&) {
        if (auto* thrower = getComponent<meleeCombatThrowReturnWeaponSystem>();
            thrower && !thrower->objectThrown) {
            // Moving on before the throw is over would put the buckler and weapon-switch keys
            // while the sword is still in flight.
            note("the sword flies back into the hand");
            nextPhase();
        }
    }

    void bucklerAway(const Frame& f) {
        if (f.now > lastPress + 0.5f)
            press(f.keys, KeyCode::Quote, "press ' to put the buckler away");
    }

    void takingAxe(const Frame& f) {
        // a second weapon from the yard's rack; N switches between the two
        if (f.now > lastPress + 0.5f) {
            auto* manager = getComponent<meleeWeaponsGrabbedManager>();
            // The list is tested first, so running this phase again with the axe already carried
            // does not add a second one. The axe is found by the name addBladeYardDriver
            // registered. The key is pressed whether or not it was added.
            if (manager && !manager->isWeaponInGrabbedInfoList(kYardAxe) &&
                manager->addWeaponToListByName(kYardAxe))
                note("the rack hands over a Yard Axe: " +
                     std::to_string(manager->getCurrentNumberOfWeaponsAvailable()) +
                     " melee weapons carried");
            press(f.keys, KeyCode::RightBracket, "press ] to take the next melee weapon");
        }
    }

    void axeInHand(const Frame& f) {
        if (f.now > lastPress + 0.6f) {
            // The 0.6 s since the press lets the switch finish, so the note shows its result; it
            // has to come before the next press, which changes the hands again.
            noteHands("the axe");
            press(f.keys, KeyCode::RightBracket, "press ] to take the sword again");
        }
    }

    void sheathing(const Frame& f) {
        if (f.now > lastPress + 0.6f) {
            noteHands("the sword");
            press(f.keys, KeyCode::V, "press V to sheathe the sword");
        }
    }

    void toStrip(const Frame& f) {
        // The same point as the last walk in bladeYardSteps; move them together, or this phase
        // keeps waiting.
        if (flatDistance(f.at, Vector3(14, 0, -3)) < 1.0f) {
            note("back on the strip");
            nextPhase();
        }
    }

    void done(const Frame&) {}

    // The sword and the buckler at the sparring post (a block, a dodge), the crate slashed, the
    // sword thrown and called back, the rack's axe and back to the sword, and the strip.
    enum class Phase {
        drawingSword,
        strappingBuckler,
        bucklerOn,
        firstSwing,
        blocking,
        dodging,
        dodged,
        slashingCrate,
        throwingSword,
        callingBack,
        swordReturning,
        bucklerAway,
        takingAxe,
        axeInHand,
        sheathing,
        toStrip,
        done,
    };
    Phase phase = Phase::drawingSword;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoBladeYard"};
    bool blockNoted = false;
    bool cutNoted = false;
    // Set by each press; the later phases count their pauses from it.
    float lastPress = 0;
    float releaseAt = 0;
    // The key now down, or empty. It doubles as the lock that keeps phases from running until the
    // release.
    std::optional<KeyCode> held;

    void note(const std::string& line) {
        if (journal) journal->push_back(timeStamp() + "blade yard: " + line);
    }
    // What the hands hold after a switch, and what is kept sheathed.
    void noteHands(const std::string& wanted) {
        auto* runner = getComponent<grabbedObjectMeleeAttackSystem>();
        auto* manager = getComponent<meleeWeaponsGrabbedManager>();
        if (!runner || !manager) return;
        const std::string inHand =
            runner->carryingObject ? runner->getCurrentMeleeWeaponName() : std::string("nothing");
        std::string kept;
        // Lists weapons that are carried but not current, joined by commas. After the switch to
        // the axe, the sword should appear here and the axe in hand.
        for (const auto& entry : manager->meleeWeaponGrabbedInfoList)
            if (entry.carryingWeapon && !entry.isCurrentWeapon)
                kept += (kept.empty() ? "" : ", ") + entry.Name;
        note("for " + wanted + ": " + inHand + " in hand, " + (kept.empty() ? "nothing" : kept) +
             " kept");
    }
    // The throw goes where the aim looks: at the board, from head height. The sword is made a
    // throwing weapon for it: it spins out at 12 m/s, sticks, and flies back at 15 m/s.
    void aimAtBoard() {
        auto* thrower = getComponent<meleeCombatThrowReturnWeaponSystem>();
        auto* runner = getComponent<grabbedObjectMeleeAttackSystem>();
        grabPhysicalObjectMeleeAttackSystem* sword =
            runner ? runner->currentMeleeWeapon.get() : nullptr;
        if (!thrower || !thrower->mainCameraTransform || !sword) return;
        // Turns the aim object made in addBladeYardDriver. From 1.5 m up at the crate spot, the
        // board is about 3.5 m away and its centre 0.3 m lower, so the throw points slightly down.
        // This has to happen before the throw key is pressed.
        thrower->mainCameraTransform->lookAt(kBoardSpot);
        makeThrowAndReturn(*sword, 8);
        sword->capsuleCastDistance = 0.3f;
    }
    void press(engine::ScriptedInput& keys, KeyCode key, const std::string& what,
               float holdFor = 0) {
        if (key == KeyCode::Mouse0 || key == KeyCode::Mouse1)
            keys.pressMouseButton(key == KeyCode::Mouse0 ? 0 : 1);
        else
            keys.pressKey(key);
        // A press with no hold time gets releaseAt equal to now and is let go at the driver's next
        // update, so the key is down for one frame's input. Each press also moves to the next
        // phase, so a caller must not call nextPhase as well.
        held = key;
        lastPress = levelTime();
        releaseAt = lastPress + holdFor;
        note(what);
        nextPhase();
    }
    void nextPhase() { phase = static_cast<Phase>(static_cast<int>(phase) + 1); }
    // The sword's edge: a slicing blade a hand ahead of the grip, armed for the coming slash.
    void armSlicingEdge() {
        auto* runner = getComponent<grabbedObjectMeleeAttackSystem>();
        grabPhysicalObjectMeleeAttackSystem* sword =
            runner ? runner->currentMeleeWeapon.get() : nullptr;
        if (!sword) return;
        // The edge is made on first use and found again by its name among the sword's children, so
        // a later call arms the same blade instead of adding another.
        SceneObject* edge = nullptr;
        for (engine::Transform* child : sword->transform().children())
            if (child->sceneObject().name() == "Slicing Edge") edge = &child->sceneObject();
        if (!edge) {
            edge = &SceneObject::create("Slicing Edge", &sword->transform());
            edge->setLayer(sword->sceneObject().layer());
            // The box is 1.4 m long and centred 0.7 m ahead, so it runs from the sword's origin to
            // 1.4 m in front of it.
            edge->transform().setLocalPosition(Vector3(0, 0, 0.7f));
            auto& trigger = edge->addComponent<engine::BoxCollider>(Vector3(0.6f, 0.4f, 1.4f));
            trigger.setIsTrigger(true);
            // Left off until setSliceActiveState arms the blade at the end of this method.
            trigger.setEnabled(false);
            auto& blade = edge->addComponent<sliceObject>();
            blade.triggerCollider = &trigger;
            // The mask has the bit of layer 14 alone, the layer the crate is given when it is
            // built.
            blade.targetToDamageLayer = LayerMask(1 << kSliceableLayer);
            blade.forceToApplyToCutPart = 3;
            blade.forceMode = engine::ForceMode::VelocityChange;
            // The cut is level: the plane through the edge with the world's up as its normal.
            SceneObject& plane = SceneObject::create("Slicing Edge Plane", &transform());
            // The plane belongs to the player and not to the sword, so it keeps its height and
            // stays level while the sword swings through its arc.
            plane.transform().setLocalPosition(Vector3(0, 1.1f, 0.6f));
            blade.cutPositionTransform = &plane.transform();
            blade.cutDirectionTransform = &plane.transform();
        }
        if (auto* blade = edge->getComponent<sliceObject>()) blade->setSliceActiveState(true);
    }
};

}  // namespace

void buildBladeYardArea(std::vector<std::string>& journal) {
    // Drops the handles of an earlier build first, so none of them can be taken for part of the
    // new area.
    yard() = {};
    SceneObject& area = SceneObject::create("Blade Yard Area");
    yard().root = &area;

    SceneObject& post = SceneObject::create("Sparring Post", &area.transform());
    // The centre is at half the 1.8 m height, which stands the post on the ground. The arm is 0.9
    // m long and offset by half of that, so it reaches west from the post's middle, towards the
    // spot where the player stands.
    post.transform().setPosition(Vector3(46.2f, 0.9f, -6));
    post.addComponent<engine::BoxCollider>(Vector3(0.4f, 1.8f, 0.4f));
    giveBoxLook(post, Vector3(0.4f, 1.8f, 0.4f));
    SceneObject& arm = SceneObject::create("Sparring Post Arm", &post.transform());
    arm.transform().setLocalPosition(Vector3(-0.45f, 0.4f, 0));
    giveBoxLook(arm, Vector3(0.9f, 0.12f, 0.12f));
    auto& swing = post.addComponent<SparringPost>();
    swing.journal = &journal;
    yard().post = &swing;
    // The status effect travels along this chain: the components manager points to the properties
    // system, whose list holds the effect, which calls slowDown on the post. Without one of these
    // links the post has no way to be slowed like a character.
    auto& slow = post.addComponent<PostSlowDown>();
    slow.stateAffectedName = "Character Slow Down Velocity";
    auto& properties = post.addComponent<characterPropertiesSystem>();
    properties.characterStateAffectedInfoList.emplace_back(&slow);
    post.addComponent<playerComponentsManager>().mainCharacterPropertiesSystem = &properties;

    SceneObject& keeper = SceneObject::create("Perfect Dodge", &area.transform());
    auto& dodge = keeper.addComponent<perfectDodgeSystem>();
    dodge.useEventsOnStateChange = true;
    // This listener and the others below keep a reference to the journal, as the components keep a
    // pointer, so the journal must outlive the area.
    dodge.eventOnPerfectDodgeEnabled.addListener([&journal] {
        journal.push_back(timeStamp() + "blade yard: the perfect dodge slows the world");
    });
    dodge.eventOnPerfectDodgeDisabled.addListener(
        [&journal] { journal.push_back(timeStamp() + "blade yard: the perfect dodge is over"); });
    yard().dodge = &dodge;

    // The crate stands on the ground; the level slash at 1.1 m takes off its top.
    const Vector3 crateSize(0.7f, 1.6f, 0.7f);
    SceneObject& crate = SceneObject::create("Blade Yard Crate", &area.transform());
    crate.setLayer(kSliceableLayer);
    // The crate is 1.6 m high with its centre at 0.8, so a cut at 1.1 m leaves a top piece 0.5 m
    // high.
    crate.transform().setPosition(Vector3(46, 0.8f, -14));
    crate.addComponent<engine::BoxCollider>(crateSize);
    giveBoxLook(crate, crateSize);
    auto& surface = crate.addComponent<surfaceToSlice>();
    surface.useEventOnCut = true;
    surface.eventOnCut.addListener([&journal] {
        journal.push_back(timeStamp() + "blade yard: the slicing edge cuts the crate");
    });
    // Cut, it lies cut after a load.
    makeCutsPersistent(surface, "Blade Yard Crate");
    yard().crate = &crate;

    // The target board: a thrown sword sticks in it.
    SceneObject& board = SceneObject::create("Blade Yard Target Board", &area.transform());
    board.transform().setPosition(kBoardSpot);
    // The target point is given the board's own height, so the board turns its broad side to the
    // player without tilting.
    board.transform().lookAt(Vector3(kCrateSpot.x, kBoardSpot.y, kCrateSpot.z));
    board.addComponent<engine::BoxCollider>(Vector3(1.0f, 1.0f, 0.15f));
    giveBoxLook(board, Vector3(1.0f, 1.0f, 0.15f));
    auto& boardSurface = board.addComponent<meleeAttackSurfaceInfo>();
    boardSurface.surfaceName = "Wood";
    boardSurface.useEventOnThrowWeapon = true;
    boardSurface.eventOnThrowWeapon.addListener([&journal] {
        journal.push_back(timeStamp() + "blade yard: the thrown sword strikes the target board");
    });
    boardSurface.useEventOnReturnWeapon = true;
    boardSurface.eventOnReturnWeapon.addListener([&journal] {
        journal.push_back(timeStamp() + "blade yard: the sword is pulled out of the board");
    });
    yard().board = &board;

    SceneObject& buckler = SceneObject::createTemplate(kBuckler);
    giveBoxLook(buckler, Vector3(0.5f, 0.5f, 0.06f));
    auto& shield = buckler.addComponent<meleeShieldObjectSystem>();
    shield.blockDamageProtectionAmount = 1;
    // A buckler held up stops a blow from any side.
    shield.useMaxBlockRangeAngle = false;
    yard().bucklerTemplate = &buckler;

    // Switched off once everything is in place; the driver turns it on when its time window opens
    // or the level is played by hand.
    area.setActive(false);
    journal.push_back(
        "Blade yard built: sparring post, perfect dodge, crate, target board, buckler");
}

void addBladeYardDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto* manager = player.getComponent<meleeWeaponsGrabbedManager>();
    auto* runner = player.getComponent<grabbedObjectMeleeAttackSystem>();
    auto* router = player.getComponent<playerInputManager>();
    // Without all three components the player gets nothing of the yard, not even the driver, and
    // the area then stays switched off.
    if (!manager || !runner || !router) return;
    // Here and at the buckler template below, the record must already be filled: called before the
    // build, this would leave the post without a target and the shield entry without a template.
    if (SparringPost* post = yard().post) post->target = &player;

    // The buckler rides on the left forearm and hangs on the back when put away.
    SceneObject& hand = SceneObject::create("Buckler Arm Mount", &player.transform());
    hand.transform().setLocalPosition(Vector3(-0.35f, 1.1f, 0.3f));
    SceneObject& back = SceneObject::create("Buckler Back Mount", &player.transform());
    back.transform().setLocalPosition(Vector3(0, 1.2f, -0.25f));
    // Both hand mounts are the same object, so the buckler sits on the same arm whichever hand the
    // runner picks.
    runner->shieldLeftHandMountPoint = &hand.transform();
    runner->shieldRightHandMountPoint = &hand.transform();
    runner->shieldBackMountPoint = &back.transform();
    meleeWeaponsGrabbedManager::shieldPrefabInfo prefab;
    prefab.Name = kBuckler;
    prefab.shieldPrefab = yard().bucklerTemplate;
    manager->shieldPrefabInfoList.push_back(prefab);
    if (!manager->playerGameObject) manager->playerGameObject = &player;

    // The player throws the sword and calls it back with the comma key; the throw aims from
    // head height along the aim's forward.
    SceneObject& aim = SceneObject::create("Sword Throw Aim", &player.transform());
    // A separate object with nothing attached to it, so turning it towards the board does not turn
    // the view or the player.
    aim.transform().setLocalPosition(Vector3(0, 1.5f, 0));
    auto& thrower = player.addComponent<meleeCombatThrowReturnWeaponSystem>();
    thrower.mainCameraTransform = &aim.transform();
    thrower.throwObjectsForceMode = engine::ForceMode::VelocityChange;
    // This mask holds layer 0 alone, so the crate on layer 14 is outside it.
    thrower.throwObjectsLayerToCheck = LayerMask(1 << 0);
    thrower.useStaminaOnThrowObjectEnabled = false;
    thrower.useStaminaOnReturnObjectEnabled = false;
    thrower.useHoldToThrowObjectOnAllWeaponsOn2_5dEnabled = false;
    thrower.useHoldToThrowObjectOnAllWeaponsOn3dLockedViewEnabled = false;
    thrower.player = &player;
    runner->useThrowReturnMeleeWeaponSystemEnabled = true;
    runner->mainMeleeCombatThrowReturnWeaponSystem = &thrower;

    auto& keys = player.addComponent<BladeYardKeys>();
    using B = inputManager::buttonType;
    // The buckler and the block keep off the player's own keys (J and H are the jetpack's).
    addLevelKeyGroup(*router, "Blade Yard",
                     {{"Buckler", KeyCode::Quote},
                      {"Block", KeyCode::Semicolon},
                      {"Dodge", KeyCode::LeftAlt},
                      {"Throw", KeyCode::LeftBracket, "["},
                      {"Next Melee Weapon", KeyCode::RightBracket, "]"}},
                     {{"Buckler", 0, B::getKeyDown},
                      {"Block", 1, B::getKeyDown},
                      {"Block Release", 1, B::getKeyUp},
                      {"Dodge", 2, B::getKeyDown},
                      {"Throw", 3, B::getKeyDown},
                      {"Next Melee Weapon", 4, B::getKeyDown}});
    // The group and action names must equal those declared above. The number in each action is its
    // place in the key list: Block and Block Release both use 1, the semicolon, so pressing it
    // raises the guard and letting go lowers it.
    router->bindInputHandler("Blade Yard", "Buckler", keys, "toggleBuckler");
    router->bindInputHandler("Blade Yard", "Block", *runner, "inputActivateBlock");
    router->bindInputHandler("Blade Yard", "Block Release", *runner, "inputDeactivateBlock");
    router->bindInputHandler("Blade Yard", "Dodge", keys, "dodge");
    router->bindInputHandler("Blade Yard", "Throw", *runner, "inputThrowOrReturnObject");
    router->bindInputHandler("Blade Yard", "Next Melee Weapon", keys, "nextMeleeWeapon");

    // The yard's axe: the player's sword with a heavier head, made on the same template shape.
    for (const auto& prefab : manager->meleeWeaponPrefabInfoList) {
        if (prefab.Name != kTrainingSword || !prefab.weaponPrefab) continue;
        const auto* sword =
            prefab.weaponPrefab->getComponent<grabPhysicalObjectMeleeAttackSystem>();
        // The axe takes the layer of the sword's hit object, or of the sword itself when there is
        // none, so that its blows land on the same things.
        const int layer = sword && sword->mainHitCombat
                              ? sword->mainHitCombat->sceneObject().layer()
                              : prefab.weaponPrefab->layer();
        SceneObject& axe = createTrainingSwordTemplate(layer);
        axe.setName(kYardAxe);
        if (auto* weapon = axe.getComponent<grabPhysicalObjectMeleeAttackSystem>())
            weapon->weaponName = kYardAxe;
        SceneObject& head = SceneObject::createTemplate("Axe Head", &axe.transform());
        head.transform().setLocalPosition(Vector3(0.1f, 0, 0.85f));
        giveBoxLook(head, Vector3(0.22f, 0.04f, 0.2f));
        // Adding to the list while looping over it can move its storage and leave the loop's
        // reference and iterator dangling, so the loop has to end right after this. The size is
        // read before the entry goes in, so it equals the new entry's index: with two prefabs
        // listed, the axe gets 2.
        manager->meleeWeaponPrefabInfoList.push_back(
            {kYardAxe, &axe, static_cast<int>(manager->meleeWeaponPrefabInfoList.size())});
        break;
    }
    player.addComponent<BladeYardDriver>().journal = &journal;
}

// The times rise in small steps of 0.1 s to keep walks that follow one another in order. The slash
// has to start before t + 31, when the player is led away from the crate; after that slashingCrate
// would not find him near enough, and the phases behind it would not run.
std::vector<DemoPilot::Step> bladeYardSteps() {
    using S = DemoPilot;
    constexpr float t = kBladeYardStart;
    return {
        S::walkToStep(t, "run east along the strip's south side", Vector3(16, 0, -3.5f), true),
        S::walkToStep(t + 0.1f, "run east to the blade yard", Vector3(40, 0, -3.5f), true),
        S::walkToStep(t + 0.2f, "step up to the sparring post", kPostSpot, false, 0.2f),
        S::walkToStep(t + 20, "walk to the crate", Vector3(46, 0, -11.5f), false, 0.3f),
        S::walkToStep(t + 20.1f, "step up to the crate", kCrateSpot, false, 0.2f),
        S::walkToStep(t + 31, "run back north-west", Vector3(40, 0, -3.5f), true),
        S::walkToStep(t + 31.1f, "run back to the strip", Vector3(14, 0, -3), true, 0.5f),
        DemoPilot::Step{t + 31.2f, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
