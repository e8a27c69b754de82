#include "content/levels/depot/depotBoxingRing.h"

#include <cmath>
#include <optional>

#include "content/characters/aiCharacterTemplate.h"
#include "content/characters/fistPose.h"
#include "content/characters/fists.h"
#include "content/characters/punchEvents.h"
#include "content/levels/areaDriver.h"
#include "content/player/playerShield.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/behaviors/AICloseCombatSystemBrain.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/behaviors/closeCombatAIBehavior.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/damage/hitCombat.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/meleeShieldObjectSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/input/playerInputManager.h"
#include "src/save/sceneElements/elementOnScene.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The ring's mat, its corner posts, where the bandit waits and where the player squares up.
const Vector3 kRingCentre(26, 0, -26);
// The punch, on a key of its own: L opens the player's aspect menu in every level.
constexpr KeyCode kRingPunchKey = KeyCode::K;
constexpr float kRingHalf = 4;
const Vector3 kBanditSpot(26, 0, -27);
const Vector3 kFightSpot(26, 0, -24.8f);
const Vector3 kStrip(2, 0, -1);
constexpr const char* kBanditName = "Ring Bandit";
constexpr const char* kShieldName = "Round Shield";
// The invisible weapon armed to hold the shield when no weapon is in hand; its profile has the
// same name.
constexpr const char* kShieldGrip = "Shield Grip";
constexpr float kBanditHealth = 100;

float flatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The ring bandit's guard: he reads the player's first jab and raises his block against it,
// and when a punch lands on his raised block he lowers it and throws his cross straight back.
class RingGuard : public engine::Behaviour {
  public:
    Ref<closeCombatSystem> own;
    Ref<closeCombatSystem> opponent;
    bool guardUp = true;
    int counters = 0;

    void update() override {
        closeCombatSystem* me = own.get();
        closeCombatSystem* him = opponent.get();
        if (!me || !him || !guardUp) return;
        // Between his own swings his guard stays up while the player is in reach.
        if (!me->combatPlaying && !me->blockActive && near() && counterAt == 0)
            me->setBlockStateWithoutInputCheck(true);
        if (counterAt > 0 && engine::Time::time() >= counterAt) {
            counterAt = 0;
            me->setBlockStateWithoutInputCheck(false);
            me->useAttack("Cross");
            ++counters;
        }
    }
    // His health took a blow: on the raised block, the counter follows a moment later.
    void blowTaken() {
        closeCombatSystem* me = own.get();
        if (guardUp && me && me->blockActive && counterAt == 0)
            counterAt = engine::Time::time() + 0.15f;
    }

  private:
    float counterAt = 0;
    bool near() const {
        const closeCombatSystem* him = opponent.get();
        return him && flatDistance(him->transform().position(), transform().position()) < 2.5f;
    }
};

// The player's keys for the ring: Z fists up or down, L the next punch, H straps the shield on
// or takes it off, O held raises the shield's block.
class RingKeys : public engine::Behaviour {
  public:
    Ref<closeCombatSystem> fists;
    void toggleFists() {
        if (closeCombatSystem* c = fists.get()) c->setCurrentPlayerMode(!c->currentPlayerMode);
    }
    void punchNext() {
        closeCombatSystem* c = fists.get();
        if (!c) return;
        c->inputAttack(jab ? "Jab" : "Cross");
        jab = !jab;
    }
    void toggleShield() { toggleWornShield(sceneObject(), kShieldName); }
    void raiseShield() { raiseShieldGuard(sceneObject()); }
    void lowerShield() { lowerShieldGuard(sceneObject()); }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                      .add("toggleFists", &RingKeys::toggleFists)
                                                      .add("punchNext", &RingKeys::punchNext)
                                                      .add("toggleShield", &RingKeys::toggleShield)
                                                      .add("raiseShield", &RingKeys::raiseShield)
                                                      .add("lowerShield", &RingKeys::lowerShield);
        return &table;
    }

  private:
    bool jab = true;
};

// Plays the ring through the keys: the jab into the bandit's guard and his counter, the shield
// against his next blow, the fists again until he is down, and the run back to the strip.
class BoxingRing : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<DemoPilot> pilot;

    void update() override {
        progress.keep(phase);
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        if (tapped) {
            keys.releaseKey(*tapped);
            tapped.reset();
        }
        const float now = levelTime();
        if (now < kBoxingRingStart || phase == Phase::done) return;
        if (!bandit && !findBandit()) return;
        wake();
        const Vector3 at = transform().position();
        const Vector3 him = bandit->transform().position();
        const float d = flatDistance(at, him);
        const bool late = now > kBoxingRingEnd - 11;
        static constexpr PhaseStep steps[] = {
            &BoxingRing::toRing,     &BoxingRing::jab,         &BoxingRing::strapShield,
            &BoxingRing::shieldOn,   &BoxingRing::shieldBlock, &BoxingRing::shieldOff,
            &BoxingRing::fistsAgain, &BoxingRing::knockDown,   &BoxingRing::leave,
            &BoxingRing::back,       &BoxingRing::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({keys, now, at, him, d, late});
    }

    // A blow of the bandit's landed on the player.
    void blowLanded(const std::string& what) {
        if (phase == Phase::jab && guard && guard->counters > 0 && !counterNoted) {
            counterNoted = true;
            note("the bandit counters: his " + what + " lands");
            frameFromTheSide();
        }
        if (phase == Phase::shieldBlock && runner && runner->blockActive) {
            ++shieldBlocks;
            note("the round shield stops the bandit's " + what + ": health " +
                 format("%.0f", life ? life->healthAmount : 0));
            frameFromTheSide();
        }
    }
    // The bandit took a blow.
    void banditHit(float amount) {
        const bool guarded = banditCombat && banditCombat->blockActive;
        note(format(guarded ? "the bandit's guard takes the jab: %.0f gets through"
                            : "the bandit takes %.0f",
                    amount) +
             format(", his health %.0f", banditLife ? banditLife->healthAmount : 0));
        if (guard) guard->blowTaken();
    }

    Ref<health> life;
    Ref<grabbedObjectMeleeAttackSystem> runner;
    Ref<closeCombatSystem> ownFists;

  private:
    // What the phases read this frame.
    struct Frame {
        engine::ScriptedInput& keys;
        float now;
        Vector3 at;
        Vector3 him;
        float d;
        bool late;
    };
    using PhaseStep = void (BoxingRing::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void toRing(const Frame& f) {
        if (flatDistance(f.at, kFightSpot) < 0.6f || f.now > kBoxingRingStart + 12) {
            tap(f.keys, KeyCode::Z, "press Z, fists up");
            enter(Phase::jab);
        }
    }

    void jab(const Frame& f) {
        if ((guard && guard->counters > 0 && !banditCombat->combatPlaying) || f.now > since + 12 ||
            f.late) {
            guard->guardUp = false;
            banditCombat->setBlockStateWithoutInputCheck(false);
            tap(f.keys, KeyCode::Z, "press Z, fists down");
            enter(Phase::strapShield);
            return;
        }
        fight(f.keys, f.him, f.d, f.now, 1.5f);
    }

    void strapShield(const Frame& f) {
        if (f.now < since + 0.5f || ownFists->combatPlaying) return;
        tap(f.keys, KeyCode::End, "press End, strap on the round shield");
        enter(Phase::shieldOn);
    }

    void shieldOn(const Frame& f) {
        if (runner->shieldActive && runner->carryingObject) {
            note("the round shield is on his arm, no weapon in hand");
            enter(Phase::shieldBlock);
        } else if (f.now > since + 2) {
            note("the shield did not come up");
            enter(Phase::shieldOff);
        }
    }

    void shieldBlock(const Frame& f) {
        // The block goes up as the bandit swings, and comes down once the blow is
        // stopped.
        if (!blocking && f.d < 2.6f && banditCombat->combatPlaying) {
            f.keys.pressKey(KeyCode::O);
            blocking = true;
            note("hold O, raise the shield against the bandit's swing");
        }
        if (shieldBlocks > 0 && !banditCombat->combatPlaying) {
            note(format("the shield held: health still %.0f", life->healthAmount));
            enter(Phase::shieldOff);
        } else if (f.now > since + 10 || f.late) {
            note("the bandit never swung at the shield");
            enter(Phase::shieldOff);
        } else if (!blocking && f.d > 1.2f) {
            stickTo(f.him);
        } else {
            stopStick();
        }
    }

    void shieldOff(const Frame& f) {
        stopStick();
        if (blocking) {
            f.keys.releaseKey(KeyCode::O);
            blocking = false;
        }
        if (f.now < since + 0.3f) return;
        if (runner->carryingShield) tap(f.keys, KeyCode::End, "press End, take the shield off");
        enter(Phase::fistsAgain);
    }

    void fistsAgain(const Frame& f) {
        if (f.now < since + 0.5f) return;
        tap(f.keys, KeyCode::Z, "press Z, fists up again");
        enter(Phase::knockDown);
    }

    void knockDown(const Frame& f) {
        if (banditLife->healthAmount <= 0 || f.late) {
            stopStick();
            note(banditLife->healthAmount <= 0 ? "the bandit is down" : "out of time");
            enter(Phase::leave);
            return;
        }
        fight(f.keys, f.him, f.d, f.now, 0.8f);
    }

    void leave(const Frame& f) {
        if (f.now < since + 0.5f || ownFists->combatPlaying) return;
        if (ownFists->currentPlayerMode) tap(f.keys, KeyCode::Z, "press Z, fists down");
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(f.now, "run back from the ring to the strip", kStrip,
                                               true, 0.5f)});
        enter(Phase::back);
    }

    void back(const Frame& f) {
        if (flatDistance(f.at, kStrip) < 0.7f || f.now > kBoxingRingEnd) {
            note(format("back on the strip at x %.1f", f.at.x));
            // Nobody is left in the ring.
            if (bandit) {
                if (auto* kept = bandit->getComponent<elementOnScene>())
                    kept->setElementActiveStateToMainElementOnSceneManager(false);
                bandit->setActive(false);
            }
            enter(Phase::done);
        }
    }

    void done(const Frame&) {}

    // The key moment's picture: both fighters seen from beside the line between them.
    void frameFromTheSide() {
        const Vector3 me = transform().position();
        const Vector3 him = bandit ? bandit->transform().position() : me + transform().forward();
        const Vector3 mid = (me + him) * 0.5f;
        Vector3 along = him - me;
        along.y = 0;
        along = along.magnitude() > 1e-3f ? along.normalized() : Vector3(0, 0, 1);
        const Vector3 side(along.z, 0, -along.x);
        frameKeyMoment(mid + side * 3.2f + Vector3(0, 1.7f, 0), mid + Vector3(0, 1.0f, 0));
    }
    enum class Phase {
        toRing,
        jab,
        strapShield,
        shieldOn,
        shieldBlock,
        shieldOff,
        fistsAgain,
        knockDown,
        leave,
        back,
        done
    };
    Phase phase = Phase::toRing;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"depotBoxingRing"};
    float since = 0, lastPunch = 0;
    bool awake = false, blocking = false, turning = false, counterNoted = false;
    int shieldBlocks = 0;
    std::optional<KeyCode> tapped;
    Ref<SceneObject> bandit;
    Ref<findObjectivesSystem> banditCore;
    Ref<closeCombatSystem> banditCombat;
    Ref<health> banditLife;
    Ref<RingGuard> guard;

    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    void note(const std::string& line) {
        if (journal) journal->push_back(timeStamp() + "boxing ring: " + line);
    }
    void tap(engine::ScriptedInput& keys, KeyCode key, const std::string& line) {
        keys.pressKey(key);
        tapped = key;
        note(line);
    }
    bool findBandit() {
        bandit = SceneObject::find(kBanditName);
        if (!bandit) return false;
        banditCore = bandit->getComponent<findObjectivesSystem>();
        banditCombat = bandit->getComponent<closeCombatSystem>();
        banditLife = bandit->getComponent<health>();
        guard = bandit->getComponent<RingGuard>();
        if (guard) guard->opponent = ownFists;
        return banditCombat && banditLife;
    }
    void wake() {
        if (awake || !banditCore) return;
        awake = true;
        banditCore->setEnabled(true);
        // He fights with his fists: the pistol the template gave him goes away.
        if (auto* gun = bandit->getComponent<AIFireWeaponsSystemBrain>()) {
            gun->setDrawOrHolsterWeaponState(false);
            gun->setWeaponsSystemActiveState(false);
        }
        // The bout is booked: the bandit takes the player for his opponent whatever their
        // factions make of each other.
        banditCore->addEnemy(&sceneObject());
        note("the bandit squares up in the ring");
    }
    // The angle in degrees, about the vertical, between the player's facing and `point`.
    float angleTo(Vector3 point) const {
        Vector3 to = point - transform().position();
        Vector3 facing = transform().forward();
        to.y = facing.y = 0;
        if (to.magnitude() < 1e-3f || facing.magnitude() < 1e-3f) return 0;
        return Vector3::angle(facing, to);
    }
    void stickTo(Vector3 point) {
        if (auto* router = getComponent<playerInputManager>())
            if (auto* motor = getComponent<playerController>())
                stickToward(*router, *motor, transform().position(), point);
    }
    void stopStick() {
        turning = false;
        if (auto* router = getComponent<playerInputManager>())
            router->manualMovementHorizontalInput = router->manualMovementVerticalInput = 0;
    }
    // Punches when the bandit is in reach and in front, turns or steps to him otherwise.
    void fight(engine::ScriptedInput& keys, Vector3 him, float d, float now, float gap) {
        const float off = angleTo(him);
        if (ownFists->combatPlaying) {
            stopStick();
            return;
        }
        if (d > 1.15f || off > 12) {
            if (!turning) note(d > 1.15f ? "step in to the bandit" : "turn to face the bandit");
            turning = true;
            stickTo(him);
            return;
        }
        if (turning) stopStick();
        if (now > lastPunch + gap) {
            tap(keys, kRingPunchKey, "press " + engine::keyCodeName(kRingPunchKey) + ", punch");
            lastPunch = now;
        }
    }
};

// The shield's templates: the round shield itself and the invisible grip armed to hold it when
// no weapon is in hand.
struct RingTemplates {
    Ref<SceneObject> shield;
    Ref<SceneObject> grip;
};
RingTemplates& templates() {
    static RingTemplates t;
    return t;
}

}  // namespace

void buildBoxingRingArea(std::vector<std::string>& journal) {
    // The mat and a post at each corner.
    // The mat lies flush with the ground, so nobody trips on its edge.
    const Vector3 matSize(2 * kRingHalf, 0.02f, 2 * kRingHalf);
    SceneObject& mat =
        box("Ring Mat", kRingCentre + Vector3(0, 0.005f - matSize.y / 2, 0), matSize);
    giveBoxLook(mat, matSize);
    for (const float sx : {-1.0f, 1.0f})
        for (const float sz : {-1.0f, 1.0f}) {
            const Vector3 size(0.2f, 1.4f, 0.2f);
            SceneObject& post =
                box("Ring Post", kRingCentre + Vector3(sx * kRingHalf, 0.7f, sz * kRingHalf), size);
            giveBoxLook(post, size);
        }

    SceneObject& shield = SceneObject::createTemplate(kShieldName);
    giveBoxLook(shield, Vector3(0.6f, 0.6f, 0.06f));
    auto& guard = shield.addComponent<meleeShieldObjectSystem>();
    guard.blockDamageProtectionAmount = 1;
    // Held up, the round shield stops a blow from any side.
    guard.useMaxBlockRangeAngle = false;
    templates().shield = &shield;
    templates().grip = &makeShieldGrip(kShieldGrip);

    // The bandit: close sight, his fists, the close-combat brain; still until the window.
    aiCharacterParts parts = buildAICharacter(kBanditName, "Bandits", 1, kBanditSpot, 0);
    SceneObject& body = *parts.body;
    findObjectivesSystem& core = *parts.core;
    core.fovRadius = 9;
    core.visionRange = 360;
    core.minDistanceToCloseCombat = 1.4f;
    core.minDistanceToEnemyUsingCloseCombat = 1.1f;
    closeCombatSystem& fists = giveFists(body, 6, 0.75f);
    fists.activateCloseCombatSystemAtStart = true;
    body.addComponent<PunchEvents>().combat = &fists;
    body.addComponent<FistPose>().combat = &fists;
    body.addComponent<RingGuard>().own = &fists;
    auto& brain = body.addComponent<AICloseCombatSystemBrain>();
    brain.mainCloseCombatSystem = &fists;
    brain.mainFindObjectivesSystem = &core;
    brain.useRandomAttack = true;
    brain.useRandomTimeBetweenAttacks = true;
    brain.minRandomTimeBetweenAttacks = 2.2f;
    brain.maxRandomTimeBetweenAttacks = 2.8f;
    brain.maxTimeToResetAttacksState = 4;
    auto& behaviour = body.addComponent<closeCombatAIBehavior>();
    behaviour.mainAICloseCombatSystemBrain = &brain;
    core.mainCloseCombatAIBehavior = &behaviour;
    core.setCloseCombatAttackMode();
    behaviour.setSystemActiveState(true);
    health& life = *parts.life;
    life.healthAmount = life.maxHealthAmount = kBanditHealth;
    core.setEnabled(false);
    // A save keeps how hurt the bandit is, whether he is down, and whether he has left the
    // ring: gone, he is not in the ring again after a load.
    elementOnScene& kept = makeHealthPersistent(life, "ring bandit");
    kept.savePositionValues = true;
    engine::Ref<SceneObject> bodyRef(&body);
    kept.eventOnObjectInactive.addListener([bodyRef] {
        if (bodyRef) bodyRef->setActive(false);
    });
    journal.push_back("Boxing ring built: a ring at (26, 0, -26), a bandit in it");
}

void playBoxingRingArea(LevelPlayer& player) {
    SceneObject& body = player.object;
    auto* router = body.getComponent<playerInputManager>();
    auto* manager = body.getComponent<meleeWeaponsGrabbedManager>();
    auto* runner = body.getComponent<grabbedObjectMeleeAttackSystem>();
    if (!router || !manager || !runner) return;

    closeCombatSystem& fists = giveFists(body, 20, 0.75f);
    body.addComponent<PunchEvents>().combat = &fists;
    auto& pose = body.addComponent<FistPose>();
    pose.combat = &fists;
    pose.shieldRunner = runner;
    auto& keys = body.addComponent<RingKeys>();
    keys.fists = &fists;
    using B = inputManager::buttonType;
    addLevelKeyGroup(*router, "Boxing Ring",
                     {{"Fists", KeyCode::Z},
                      {"Punch", kRingPunchKey},
                      {"Shield", KeyCode::End},
                      {"Shield Block", KeyCode::O}},
                     {{"Fists", 0, B::getKeyDown},
                      {"Punch", 1, B::getKeyDown},
                      {"Shield", 2, B::getKeyDown},
                      {"Shield Block", 3, B::getKeyDown},
                      {"Shield Block Release", 3, B::getKeyUp}});
    router->bindInputHandler("Boxing Ring", "Fists", keys, "toggleFists");
    router->bindInputHandler("Boxing Ring", "Punch", keys, "punchNext");
    router->bindInputHandler("Boxing Ring", "Shield", keys, "toggleShield");
    router->bindInputHandler("Boxing Ring", "Shield Block", keys, "raiseShield");
    router->bindInputHandler("Boxing Ring", "Shield Block Release", keys, "lowerShield");

    strapShieldOn(body, *runner, *manager, "Shield", kShieldName, templates().shield.get(),
                  kShieldGrip, templates().grip.get());

    auto& area = body.addComponent<BoxingRing>();
    area.journal = &player.journal;
    area.pilot = &player.pilot;
    area.life = body.getComponent<health>();
    area.runner = runner;
    area.ownFists = &fists;
    // The bandit's punches that reach the player, and the blows the bandit takes.
    if (SceneObject* bandit = SceneObject::find(kBanditName)) {
        if (auto* his = bandit->getComponent<closeCombatSystem>())
            for (auto& combo : his->combatTypeInfoList)
                for (auto& attack : combo.combatAttackInfoList) {
                    const std::string what = attack.Name;
                    attack.eventOnDamage.addListener([ring = Ref<BoxingRing>(&area), what] {
                        if (BoxingRing* r = ring.get()) r->blowLanded(what);
                    });
                }
        if (auto* his = bandit->getComponent<health>()) {
            his->useEventOnDamageWithAmount = true;
            his->eventOnDamageWithAmount.addListener([ring = Ref<BoxingRing>(&area)](float amount) {
                if (BoxingRing* r = ring.get()) r->banditHit(amount);
            });
        }
    }
    const float t = kBoxingRingStart;
    player.pilot.addSteps({
        DemoPilot::walkToStep(t, "run south-east from the strip to the boxing ring",
                              Vector3(24, 0, -19), true, 0.6f),
        DemoPilot::walkToStep(t + 0.1f, "step through the ropes and square up to the bandit",
                              kFightSpot, false, 0.3f),
    });
}

}  // namespace content
