#include "content/levels/compound/demoBrawl.h"

#include <cmath>
#include <optional>
#include <vector>

#include "content/characters/aiCharacterTemplate.h"
#include "content/characters/fistPose.h"
#include "content/characters/fists.h"
#include "content/characters/punchEvents.h"
#include "content/levels/areaDriver.h"
#include "content/scenes/levelActions.h"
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
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AICloseCombatSystemBrain.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/behaviors/closeCombatAIBehavior.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/ai/navigation/AIWayPointPatrol.h"
#include "src/ai/senses/footStepManager.h"
#include "src/ai/senses/footStepSurfaceSystem.h"
#include "src/ai/senses/noiseSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/save/sceneElements/elementOnScene.h"

namespace content {

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

const Vector3 kCanSpot(-16, 0, 8);
// The bandit's patrol at the west end, and where the player waits after kicking the can.
const Vector3 kPatrol[] = {Vector3(-26, 0, 16), Vector3(-26, 0, 10)};
const Vector3 kWaitSpot(-19, 0, 8.5f);
// The punch, on a key of its own: L opens the player's aspect menu in every level.
constexpr KeyCode kBrawlPunchKey = KeyCode::Slash;
constexpr const char* kBanditName = "Brawl Bandit";

float flatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The player's keys for the fists, bound on his router: Z puts the fists up or down, L throws
// the next punch (jab and cross in turn), O raises the block while held.
class FistControls : public engine::Behaviour {
  public:
    Ref<closeCombatSystem> combat;
    void toggleFists() {
        if (closeCombatSystem* c = combat.get()) c->setCurrentPlayerMode(!c->currentPlayerMode);
    }
    void punch() {
        closeCombatSystem* c = combat.get();
        if (!c) return;
        c->inputAttack(jab ? "Jab" : "Cross");
        jab = !jab;
    }
    void raiseBlock() {
        if (closeCombatSystem* c = combat.get()) c->inputSetBlockState(true);
    }
    void lowerBlock() {
        if (closeCombatSystem* c = combat.get()) c->inputSetBlockState(false);
    }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("toggleFists", &FistControls::toggleFists)
                .add("punch", &FistControls::punch)
                .add("raiseBlock", &FistControls::raiseBlock)
                .add("lowerBlock", &FistControls::lowerBlock);
        return &table;
    }

  private:
    bool jab = true;
};

void bindFistActions(SceneObject& player, FistControls& controls) {
    auto* router = player.getComponent<playerInputManager>();
    if (!router) return;
    router->input = &levelActionTable();
    inputManager::multiAxes group;
    group.axesName = "Close Combat";
    const auto action = [](const char* name, KeyCode key) {
        inputManager::Axes a;
        a.Name = name;
        a.key = key;
        a.joystickButton = inputManager::joystickButtons::None;
        return a;
    };
    group.axes = {action("Fists", KeyCode::Z), action("Punch", kBrawlPunchKey),
                  action("Block", KeyCode::O)};
    const int groupIndex = addLevelActionGroup(group);
    playerInputManager::multiAxes entries;
    entries.axesName = "Close Combat";
    entries.multiAxesStringIndex = groupIndex;
    const auto entry = [](const char* name, int index, inputManager::buttonType type) {
        playerInputManager::Axes e;
        e.Name = e.actionName = name;
        e.axesStringIndex = index;
        e.buttonPressType = type;
        return e;
    };
    using B = inputManager::buttonType;
    entries.axes = {entry("Fists", 0, B::getKeyDown), entry("Punch", 1, B::getKeyDown),
                    entry("Block", 2, B::getKeyDown), entry("Block Release", 2, B::getKeyUp)};
    entries.axesCount = 4;
    router->multiAxesList.push_back(entries);
    router->bindInputHandler("Close Combat", "Fists", controls, "toggleFists");
    router->bindInputHandler("Close Combat", "Punch", controls, "punch");
    router->bindInputHandler("Close Combat", "Block", controls, "raiseBlock");
    router->bindInputHandler("Close Combat", "Block Release", controls, "lowerBlock");
}

// A patch of ground on the way to the can, flush with the ground and marked with its surface.
void surfacePatch(const char* name, const char* surface, Vector3 centre, Vector3 size,
                  engine::Color color) {
    SceneObject& patch = box(name, centre + Vector3(0, 0.005f - size.y / 2, 0), size);
    patch.addComponent<footStepSurfaceSystem>().surfaceName = surface;
    if (auto* renderer = patch.getComponent<engine::MeshRenderer>()) {
        engine::Material* look = engine::Material::create(engine::Shader::find("Standard"));
        look->setName(std::string(name));
        look->setColor(color);
        renderer->setSharedMaterial(look);
    }
}

// Plays the fight's keys once the pilot waits by the can: the fists go up, the block is held
// while the bandit swings, punches go in between, and the fists go down when the bandit is down
// (or the window is nearly over).
class BrawlArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;

    void update() override {
        progress.keep(phase);
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || AreaDriver::playedByHand()) return;
        engine::ScriptedInput& keys = AreaDriver::hands();
        if (tapped) {
            keys.releaseKey(*tapped);
            tapped.reset();
        }
        const float now = levelTime();
        if (now < kBrawlStart || phase == Phase::done) return;
        if (!bandit) findBandit();
        if (!bandit) return;
        wake();
        noteBandit();
        noteSteps();
        const Vector3 at = transform().position();
        static constexpr PhaseStep steps[] = {&BrawlArea::waiting, &BrawlArea::fighting,
                                              &BrawlArea::fistsDown, &BrawlArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({keys, now, at});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        engine::ScriptedInput& keys;
        float now;
        Vector3 at;
    };
    using PhaseStep = void (BrawlArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void waiting(const Frame& f) {
        if (flatDistance(f.at, kWaitSpot) < 0.5f && f.now > kBrawlStart + 3) {
            tap(f.keys, KeyCode::Z, "brawl: press Z, fists up");
            phase = Phase::fighting;
        }
    }

    void fighting(const Frame& f) {
        if (banditLife->healthAmount <= 0 || f.now > kBrawlEnd - 9) {
            if (turning) stopTurning();
            if (blocking) {
                f.keys.releaseKey(KeyCode::O);
                blocking = false;
            }
            note(banditLife->healthAmount <= 0 ? "brawl: the bandit is down"
                                               : "brawl: out of time");
            phase = Phase::fistsDown;
            return;
        }
        const Vector3 him = bandit->transform().position();
        const float d = flatDistance(f.at, him);
        const bool swinging = banditCombat && banditCombat->combatPlaying;
        // The fists reach 0.85 m ahead of the chest, one each side of it: a bandit
        // standing off to one side is out of the far fist's reach, so the player turns
        // to face him between punches, as a player keeps his opponent in front of him.
        const float off = angleTo(him);
        if (turning && (off < 6 || blocking || d > 2.5f)) stopTurning();
        if (swinging && d < 2.5f && !blocking && !ownCombat->combatPlaying) {
            f.keys.pressKey(KeyCode::O);
            blocking = true;
            blockSince = f.now;
            note("brawl: hold O, block the bandit's swing");
        } else if (blocking && !swinging && f.now > blockSince + 0.4f) {
            f.keys.releaseKey(KeyCode::O);
            blocking = false;
        } else if (!blocking && d < 2.5f && off > 12 && !ownCombat->combatPlaying) {
            if (!turning) note("brawl: turn to face the bandit");
            turning = true;
            if (auto* router = sceneObject().getComponent<playerInputManager>())
                if (auto* motor = sceneObject().getComponent<playerController>())
                    stickToward(*router, *motor, f.at, him);
        } else if (!blocking && !turning && d < 1.8f && f.now > lastPunch + 0.7f &&
                   !ownCombat->combatPlaying) {
            tap(f.keys, kBrawlPunchKey,
                "brawl: press " + engine::keyCodeName(kBrawlPunchKey) + ", punch");
            lastPunch = f.now;
        }
    }

    void fistsDown(const Frame& f) {
        if (!ownCombat->combatPlaying) {
            tap(f.keys, KeyCode::Z, "brawl: press Z, fists down");
            phase = Phase::done;
        }
    }

    void done(const Frame&) {}

    // Fists up once at the spot, the fight, fists down, and over.
    enum class Phase { waiting, fighting, fistsDown, done };
    Phase phase = Phase::waiting;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoBrawl"};
    bool awake = false, blocking = false, turning = false, heardNoted = false, spottedNoted = false,
         banditBlockNoted = false;
    float lastPunch = 0, blockSince = 0, lastStepSeen = 0;
    std::string lastStepSurface;
    std::optional<KeyCode> tapped;
    Ref<SceneObject> bandit;
    Ref<findObjectivesSystem> banditCore;
    Ref<closeCombatSystem> banditCombat;
    Ref<health> banditLife;
    Ref<closeCombatSystem> ownCombat;

    void note(const std::string& line) {
        if (journal) journal->push_back(timeStamp() + line);
    }
    void tap(engine::ScriptedInput& keys, KeyCode key, const std::string& line) {
        keys.pressKey(key);
        tapped = key;
        note(line);
    }
    // The angle in degrees, about the vertical, between the player's facing and the way to `point`.
    float angleTo(Vector3 point) const {
        Vector3 to = point - transform().position();
        Vector3 facing = transform().forward();
        to.y = facing.y = 0;
        if (to.magnitude() < 1e-3f || facing.magnitude() < 1e-3f) return 0;
        return Vector3::angle(facing, to);
    }
    void stopTurning() {
        turning = false;
        if (auto* router = sceneObject().getComponent<playerInputManager>())
            router->manualMovementHorizontalInput = router->manualMovementVerticalInput = 0;
    }
    void findBandit() {
        bandit = SceneObject::find(kBanditName);
        if (!bandit) return;
        banditCore = bandit->getComponent<findObjectivesSystem>();
        banditCombat = bandit->getComponent<closeCombatSystem>();
        banditLife = bandit->getComponent<health>();
        ownCombat = sceneObject().getComponent<closeCombatSystem>();
    }
    // Each change of the surface under the player's steps, as its step sounds.
    void noteSteps() {
        const footStepManager* steps = sceneObject().getComponent<footStepManager>();
        if (!steps || steps->lastFootstepTime == lastStepSeen) return;
        lastStepSeen = steps->lastFootstepTime;
        if (steps->currentSurfaceName == lastStepSurface) return;
        lastStepSurface = steps->currentSurfaceName;
        note("brawl: footsteps on " + lastStepSurface);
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
        banditCore->canHearNoises = true;
        if (SceneObject* can = SceneObject::find("Tin Can"))
            if (auto* rattle = can->getComponent<noiseSystem>()) rattle->setUseNoiseState(true);
        note("brawl: the bandit is awake on his patrol");
    }
    void noteBandit() {
        findObjectivesSystem* core = banditCore.get();
        if (!core) return;
        if (!heardNoted && core->isCheckingNoise()) {
            heardNoted = true;
            note("brawl: Brawl Bandit heard a noise and comes to look");
        }
        if (!spottedNoted && core->isOnSpotted()) {
            spottedNoted = true;
            SceneObject* target = core->getCurrentTargetToAttack();
            note("brawl: Brawl Bandit spotted " + (target ? target->name() : std::string("?")));
        }
        if (!banditBlockNoted && banditCombat && banditCombat->blockActive) {
            banditBlockNoted = true;
            note("brawl: Brawl Bandit raises his block");
        }
    }
};

}  // namespace

void buildBrawlArea(std::vector<std::string>& journal) {
    // The tin can: a light loose box that rattles when something knocks into it.
    SceneObject& can = SceneObject::create("Tin Can");
    can.transform().setPosition(kCanSpot + Vector3(0, 0.12f, 0));
    const Vector3 canSize(0.15f, 0.24f, 0.15f);
    can.addComponent<engine::BoxCollider>(canSize);
    can.addComponent<engine::Rigidbody>().setMass(0.3f);
    giveBoxLook(can, canSize);
    // Armed when the area's window opens (its landing on the ground at the start makes none).
    auto& rattle = can.addComponent<noiseSystem>();
    rattle.usedOnRigidbody = true;
    rattle.useNoiseDetection = true;
    rattle.noiseDetectionLayer = ~0;
    rattle.noiseRadius = 14;
    rattle.noiseID = 1;
    rattle.useNoiseMesh = false;
    // One rattle: later knocks make no noise until someone arms it again.
    rattle.enableOnlyUsedByPlayer = true;

    // Grass and then a metal plate on the way from the strip to the can.
    surfacePatch("Brawl Grass", "Grass", Vector3(-10, 0, 2), Vector3(3, 0.02f, 4),
                 engine::Color(0.25f, 0.55f, 0.2f, 1));
    surfacePatch("Brawl Metal Plate", "Metal", Vector3(-11.5f, 0, 6), Vector3(2, 0.02f, 2),
                 engine::Color(0.62f, 0.66f, 0.72f, 1));

    // The patrol path.
    auto& path = SceneObject::create("Brawl Patrol").addComponent<AIWayPointPatrol>();
    AIWayPointPatrol::patrolElementInfo patrol;
    patrol.name = "Patrol 1";
    for (const Vector3& p : kPatrol) {
        SceneObject& point = SceneObject::create("Brawl Waypoint", &path.transform());
        point.transform().setPosition(p);
        patrol.wayPoints.push_back(&point.transform());
    }
    path.patrolList.push_back(patrol);
    path.waitTimeBetweenPoints = 1;

    // The bandit: short sight, sharp ears, fists instead of the pistol.
    aiCharacterParts parts = buildAICharacter(kBanditName, "Bandits", 1, kPatrol[0], 180);
    SceneObject& body = *parts.body;
    findObjectivesSystem& core = *parts.core;
    core.fovRadius = 3.5f;
    // Looking for what made the noise, he looks all around.
    core.visionRange = 360;
    core.minDistanceToCloseCombat = 1.4f;
    core.minDistanceToEnemyUsingCloseCombat = 1.1f;
    core.timeToCheckNoise = 6;
    auto& walk = body.addComponent<AIPatrolSystem>();
    walk.patrolPath = &path;
    walk.AICharacter = &body.transform();
    walk.mainAINavmesh = parts.nav;
    walk.changeBetweenPointRandomly = false;
    walk.generalWaitTimeBetweenPoints = 1;
    core.AIPatrolManager = &walk;

    closeCombatSystem& fists = giveFists(body, 6, 0.8f);
    fists.activateCloseCombatSystemAtStart = true;
    body.addComponent<PunchEvents>().combat = &fists;
    body.addComponent<FistPose>().combat = &fists;
    auto& brain = body.addComponent<AICloseCombatSystemBrain>();
    brain.mainCloseCombatSystem = &fists;
    brain.mainFindObjectivesSystem = &core;
    brain.useRandomAttack = true;
    brain.useRandomTimeBetweenAttacks = true;
    brain.minRandomTimeBetweenAttacks = 1.2f;
    brain.maxRandomTimeBetweenAttacks = 1.8f;
    brain.maxTimeToResetAttacksState = 4;
    brain.blockEnabled = true;
    brain.randomBlockWaitTime = {1.5f, 2.5f};
    brain.randomBlockDuration = {0.6f, 0.9f};
    auto& behaviour = body.addComponent<closeCombatAIBehavior>();
    behaviour.mainAICloseCombatSystemBrain = &brain;
    core.mainCloseCombatAIBehavior = &behaviour;
    core.setCloseCombatAttackMode();
    // The brain starts active: it fights whenever the decision core brings him to his target.
    behaviour.setSystemActiveState(true);

    for (auto& combo : fists.combatTypeInfoList)
        for (auto& attack : combo.combatAttackInfoList) {
            const std::string what = attack.Name;
            attack.eventOnDamage.addListener([&journal, what] {
                journal.push_back(timeStamp() + "brawl: Brawl Bandit's " + what + " lands");
            });
        }
    health& life = *parts.life;
    // How hurt the bandit is, and whether he is down, a save keeps.
    elementOnScene& kept = makeHealthPersistent(life, "brawl bandit");
    kept.savePositionValues = true;
    kept.elementActiveState = true;
    life.useEventOnDamageWithAmount = true;
    life.eventOnDamageWithAmount.addListener([&journal, &life](float amount) {
        journal.push_back(timeStamp() + "brawl: Brawl Bandit took " + format("%.0f", amount) +
                          ", health " + format("%.0f", life.healthAmount));
    });
    life.deadFuncionCall.addListener(
        [&journal] { journal.push_back(timeStamp() + "brawl: Brawl Bandit is down"); });
    // Asleep until the window: the patrol walks, the senses wait (the shots of the AI area are
    // not his business).
    core.setEnabled(false);
    core.canHearNoises = false;
    journal.push_back("Brawl area built: a tin can at (-16, 0, 8), a bandit patrolling at x -26");
}

void addBrawlAreaDriver(SceneObject& player, DemoPilot& pilot, std::vector<std::string>& journal) {
    closeCombatSystem& fists = giveFists(player, 12, 0.8f);
    player.addComponent<PunchEvents>().combat = &fists;
    player.addComponent<FistPose>().combat = &fists;
    auto& controls = player.addComponent<FistControls>();
    controls.combat = &fists;
    bindFistActions(player, controls);
    if (health* life = player.getComponent<health>()) {
        life->useEventOnDamageWithAmount = true;
        life->eventOnDamageWithAmount.addListener([&journal, &fists](float amount) {
            if (levelTime() < kBrawlStart || levelTime() > kBrawlEnd) return;
            journal.push_back(timeStamp() + "brawl: the player took " + format("%.1f", amount) +
                              (fists.blockActive ? " behind his block" : ""));
        });
    }
    player.addComponent<BrawlArea>().journal = &journal;
    const float t = kBrawlStart;
    pilot.addSteps({
        DemoPilot::walkToStep(t, "run west along the strip to the brawl area", Vector3(-8, 0, -2),
                              true, 0.6f),
        DemoPilot::walkToStep(t + 0.1f, "run north-west towards the tin can", Vector3(-12, 0, 8),
                              true, 0.5f),
        DemoPilot::walkToStep(t + 0.2f, "walk west through the tin can",
                              kCanSpot + Vector3(-2, 0, 0), false, 0.3f),
        DemoPilot::walkToStep(t + 0.3f, "wait by the can for whoever heard it", kWaitSpot, false,
                              0.3f),
        DemoPilot::walkToStep(kBrawlEnd - 8, "run back from the brawl area to the strip",
                              Vector3(-6, 0, -2), true, 0.6f),
        DemoPilot::walkToStep(kBrawlEnd - 7.9f, "run east onto the strip", Vector3(2, 0, -2.5f),
                              true, 0.5f),
    });
}

}  // namespace content
