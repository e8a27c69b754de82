#include "content/levels/compound/demoWatchPost.h"

#include <cmath>
#include <optional>

#include "content/characters/aiCharacterTemplate.h"
#include "content/characters/banditTurret.h"
#include "content/levels/areaDriver.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphereCollider.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/orders/characterToReceiveOrders.h"
#include "src/ai/orders/customOrderBehaviorToFollow.h"
#include "src/ai/orders/customOrderBehaviorToWait.h"
#include "src/ai/senses/footStepManager.h"
#include "src/ai/senses/noiseReactionData.h"
#include "src/ai/turrets/AITurret.h"
#include "src/ai/turrets/manageAITarget.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kAreaName = "Watch Post Area";
// The wall, the bandit posted behind it and the spot north of it where the player fires.
const Vector3 kWallCentre(-13, 1.5f, -30), kWallSize(8, 3, 0.4f);
const Vector3 kListenerPost(-13, 0, -33.5f);
const Vector3 kShotSpot(-13, 0, -26.5f);
// The guard, where the player orders him to follow, and where he is told to wait.
const Vector3 kGuardStart(-4, 0, -19.5f), kOrderSpot(-5.5f, 0, -18.5f), kWaitSpot(-11, 0, -21);
// Where the player waits after the shot, in the turret's field, and throws the grenade.
const Vector3 kHideSpot(-5, 0, -25.5f);
const Vector3 kThrower(-6, 0, -38), kGrenadeTarget(-4.5f, 0, -38.5f);
const Vector3 kTurretAt(0, 0, -30);
// The grenade's noise id, which the second bandit flees from.
constexpr int kGrenadeNoise = 3;

float flatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The area's world: wakes its characters and turret when the window opens and puts them to
// sleep when it closes, carries out the orders and the grenade, and notes what the AI does.
class WatchPostArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    aiCharacterParts listener, thrower, guard;
    SceneObject* turret = nullptr;
    AITurret* turretGun = nullptr;
    manageAITarget* turretEyes = nullptr;
    engine::Transform* post = nullptr;
    noiseReactionData reactions;

    void update() override {
        const float now = levelTime();
        if (!awake && now >= kWatchPostStart && now < kWatchPostEnd) wakeUp();
        if (!awake) return;
        if (now >= kWatchPostEnd) {
            sleep();
            return;
        }
        watchListener();
        watchThrower();
        updateGrenade();
        if (turretEyes && turretEyes->onSpotted && !turretSpotted) {
            turretSpotted = true;
            note(std::string("watch post: the turret spots ") +
                 (turretEyes->enemyToShoot ? turretEyes->enemyToShoot->name() : "something"));
            if (SceneObject* player = SceneObject::findWithTag("Player"))
                playerLife = player->getComponent<health>();
            if (playerLife) lastPlayerHealth = playerLife->healthAmount;
        }
        if (turretSpotted && playerLife) {
            const float amount = playerLife->healthAmount;
            if (amount < lastPlayerHealth) healthLostToTurret += lastPlayerHealth - amount;
            lastPlayerHealth = amount;
        }
    }

    // The companion list's side of an order: the receiver by name, the order behaviour's target,
    // and the target handed to the receiver.
    void giveOrder(const char* name, customOrderBehavior* behaviour) {
        SceneObject* player = SceneObject::findWithTag("Player");
        if (!player || !guard.body) return;
        engine::Transform* me = &guard.body->transform();
        if (auto* orders = guard.body->getComponent<characterToReceiveOrders>())
            orders->activateOrder(name);
        behaviour->activateOrder(me, &player->transform());
        engine::Transform* target = behaviour->getCustomTarget(me, &player->transform());
        if (target) behaviour->setCustomTarget(target);
        if (auto* orders = guard.body->getComponent<characterToReceiveOrders>(); orders && target)
            orders->setCustomTarget(target);
        note(std::string("watch post: the player orders Guard Oren to ") + name);
    }

    void orderFollow() {
        if (auto* b =
                guard.body ? guard.body->getComponent<customOrderBehaviorToFollow>() : nullptr)
            giveOrder("Follow", b);
    }
    void orderWait() {
        if (auto* b = guard.body ? guard.body->getComponent<customOrderBehaviorToWait>() : nullptr)
            giveOrder("Wait", b);
    }

    // A grenade from the player's hand on an arc that lands by the second bandit in a second.
    void throwGrenade() {
        SceneObject* player = SceneObject::findWithTag("Player");
        if (!player || grenade) return;
        const Vector3 from = player->transform().position() + Vector3(0, 1.5f, 0) +
                             (kGrenadeTarget - player->transform().position()).normalized() * 0.6f;
        SceneObject& g = SceneObject::create("Watch Post Grenade");
        g.transform().setPosition(from);
        g.addComponent<engine::SphereCollider>(0.1f);
        auto& body = g.addComponent<engine::Rigidbody>();
        body.setMass(0.4f);
        giveBoxLook(g, Vector3(0.2f, 0.2f, 0.2f));
        giveColourLook(g, engine::Color(0.2f, 0.35f, 0.15f, 1), "Grenade");
        const float t = 1;
        const Vector3 gravity = engine::Physics::gravity();
        body.setVelocity((kGrenadeTarget + Vector3(0, 0.1f, 0) - from) / t - gravity * (0.5f * t));
        grenade = &g;
        thrownAt = engine::Time::time();
        note("watch post: the player throws a grenade at the second bandit");
    }

  private:
    bool awake = false, asleep = false;
    bool turretSpotted = false;
    // The player's health losses from the turret's first sight of him on, to tell what its
    // rounds cost him.
    engine::Ref<health> playerLife;
    float lastPlayerHealth = 0, healthLostToTurret = 0;
    // What the bandit behind the wall has done: heard the shot, come to its spot, looked about,
    // gone back and stood at his post again; and the second bandit: run from the grenade and
    // stopped.
    enum class Listener { hearing, coming, looking, returning, back };
    enum class Thrower { hearing, running, stopped };
    Listener listenerStep = Listener::hearing;
    Thrower throwerStep = Thrower::hearing;
    // What the reactions' steps read this frame: the bandit's senses and where he stands.
    struct Frame {
        findObjectivesSystem& core;
        Vector3 at;
    };
    using WatchStep = void (WatchPostArea::*)(const Frame&);
    engine::Ref<SceneObject> grenade;
    float thrownAt = 0, landedAt = -1;
    bool exploded = false;
    struct savedNoise {
        playerWeaponSystem* gun;
        bool useNoise, useNoiseDetection;
        float noiseRadius;
        LayerMask layer;
    };
    std::vector<savedNoise> savedNoises;

    void note(const std::string& line) {
        if (journal) journal->push_back(timeStamp() + line);
    }

    engine::Ref<footStepManager> quietSteps;
    bool stepsNoisy = true;

    void wakeUp() {
        awake = true;
        for (aiCharacterParts* c : {&listener, &thrower, &guard}) {
            c->body->setActive(true);
            c->core->setEnabled(true);
        }
        if (turret) turret->setActive(true);
        // The player's shots are heard in this window: his guns make their noise.
        if (SceneObject* player = SceneObject::findWithTag("Player"))
            if (auto* weapons = player->getComponent<playerWeaponsManager>())
                for (const char* name : {"Pistol", "Rifle"})
                    if (playerWeaponSystem* gun = weapons->getWeaponSystemByName(name)) {
                        weaponInfo& w = gun->weaponSettings;
                        savedNoises.push_back({gun, w.useNoise, w.useNoiseDetection, w.noiseRadius,
                                               w.noiseDetectionLayer});
                        w.useNoise = w.useNoiseDetection = true;
                        w.noiseRadius = 16;
                        w.noiseDetectionLayer = ~0;
                    }
        // His steps are not: the bandits here answer the shot and the grenade.
        if (SceneObject* player = SceneObject::findWithTag("Player"))
            if (auto* steps = player->getComponent<footStepManager>()) {
                quietSteps = steps;
                stepsNoisy = steps->useNoiseOnStepsEnabled;
                steps->useNoiseOnStepsEnabled = false;
            }
        note("watch post: the bandits take their posts, Guard Oren stands by, the turret wakes");
    }

    void sleep() {
        if (asleep) return;
        asleep = true;
        for (aiCharacterParts* c : {&listener, &thrower, &guard}) c->core->setEnabled(false);
        if (turret) turret->setActive(false);
        for (const savedNoise& s : savedNoises) {
            weaponInfo& w = s.gun->weaponSettings;
            w.useNoise = s.useNoise;
            w.useNoiseDetection = s.useNoiseDetection;
            w.noiseRadius = s.noiseRadius;
            w.noiseDetectionLayer = s.layer;
        }
        if (footStepManager* steps = quietSteps.get()) steps->useNoiseOnStepsEnabled = stepsNoisy;
        for (aiCharacterParts* c : {&listener, &thrower, &guard}) {
            const Vector3 at = c->body->transform().position();
            note("watch post: " + c->body->name() + " ends at (" + format("%.1f", at.x) + ", " +
                 format("%.1f", at.z) + ")");
        }
        if (turretGun)
            note("watch post: the turret fired " + std::to_string(turretGun->shotsFired) +
                 " shots");
        if (healthLostToTurret > 0)
            note("watch post: the turret's rounds cost the player " +
                 format("%.1f", healthLostToTurret) + " health");
        note("watch post: the area sleeps");
    }

    // The bandits' reactions, one step a function each, in the order of Listener and Thrower:
    // each notes what its bandit does and moves on to the next.
    void watchListener() {
        static constexpr WatchStep steps[] = {
            &WatchPostArea::listenerHears, &WatchPostArea::listenerComes,
            &WatchPostArea::listenerLooks, &WatchPostArea::listenerReturns,
            &WatchPostArea::watchedOut};
        const auto watchStep = steps[static_cast<size_t>(listenerStep)];
        (this->*watchStep)({*listener.core, listener.body->transform().position()});
    }

    void watchThrower() {
        static constexpr WatchStep steps[] = {
            &WatchPostArea::throwerHears, &WatchPostArea::throwerRuns, &WatchPostArea::watchedOut};
        const auto watchStep = steps[static_cast<size_t>(throwerStep)];
        (this->*watchStep)({*thrower.core, thrower.body->transform().position()});
    }

    void listenerHears(const Frame& f) {
        if (!f.core.isCheckingNoise()) return;
        note("watch post: the bandit behind the wall hears the shot and comes to look");
        listenerStep = Listener::coming;
    }

    void listenerComes(const Frame& f) {
        if (flatDistance(f.at, kShotSpot) > 1.5f) return;
        note("watch post: the bandit reaches the spot of the shot and looks about");
        listenerStep = Listener::looking;
    }

    void listenerLooks(const Frame& f) {
        if (f.core.isCheckingNoise()) return;
        note(f.core.returningToPositionActive || flatDistance(f.at, kListenerPost) > 1
                 ? "watch post: the bandit found nobody and goes back to his post"
                 : "watch post: the bandit found nobody");
        listenerStep = Listener::returning;
    }

    void listenerReturns(const Frame& f) {
        if (flatDistance(f.at, kListenerPost) > 1) return;
        note("watch post: the bandit is back at his post");
        listenerStep = Listener::back;
    }

    void throwerHears(const Frame& f) {
        if (!f.core.isRunningAwayFromPosition()) return;
        note("watch post: the second bandit hears the grenade land and runs from it");
        throwerStep = Thrower::running;
    }

    void throwerRuns(const Frame& f) {
        if (f.core.isRunningAwayFromPosition()) return;
        note("watch post: the second bandit stops running, " +
             format("%.1f m from the grenade", flatDistance(f.at, kGrenadeTarget)));
        throwerStep = Thrower::stopped;
    }

    void watchedOut(const Frame&) {}

    void updateGrenade() {
        SceneObject* g = grenade.get();
        if (!g || exploded) return;
        const float now = engine::Time::time();
        if (landedAt < 0) {
            // It lands when it is down by the ground, or after its flight at the latest.
            if (g->transform().position().y > 0.2f && now < thrownAt + 1.5f) return;
            landedAt = now;
            applyDamage::sendNoiseSignal(5, g->transform().position(), ~0, 1, false, false,
                                         kGrenadeNoise);
            const Vector3 down = g->transform().position();
            note("watch post: the grenade lands at (" + format("%.1f", down.x) + ", " +
                 format("%.1f", down.z) + ")");
            return;
        }
        if (now < landedAt + 2.5f) return;
        exploded = true;
        note("watch post: the grenade goes off");
        destroy(g);
    }
};

WatchPostArea* findArea() {
    SceneObject* area = SceneObject::find(kAreaName);
    return area ? area->getComponent<WatchPostArea>() : nullptr;
}

// The player's side of the area: the "Watch Post" keys and the presses of the script, made as the
// pilot reaches each spot; each press is released on the next frame.
class WatchPostDriver : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;

    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("inputFollow", &WatchPostDriver::inputFollow)
                .add("inputWait", &WatchPostDriver::inputWait)
                .add("inputGrenade", &WatchPostDriver::inputGrenade)
                .add("inputDraw", &WatchPostDriver::inputDraw);
        return &table;
    }

    void inputFollow() {
        if (inWindow())
            if (WatchPostArea* area = findArea()) area->orderFollow();
    }
    void inputWait() {
        if (inWindow())
            if (WatchPostArea* area = findArea()) area->orderWait();
    }
    // The weapons manager's draw-or-holster input, on this area's own key.
    void inputDraw() {
        if (!inWindow()) return;
        if (auto* weapons = sceneObject().getComponent<playerWeaponsManager>())
            weapons->inputDrawWeapon();
    }
    void inputGrenade() {
        if (inWindow())
            if (WatchPostArea* area = findArea()) area->throwGrenade();
    }

    void update() override {
        progress.keep(phase);
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || AreaDriver::playedByHand()) return;
        engine::ScriptedInput& scripted = AreaDriver::hands();
        if (held) {
            heldIsMouse ? scripted.releaseMouseButton(heldButton) : scripted.releaseKey(heldKey);
            held = false;
            return;
        }
        if (!inWindow() || phase == Phase::done) return;
        const float now = levelTime();
        if (now < waitUntil) return;
        const Vector3 at = transform().position();
        auto* weapons = sceneObject().getComponent<playerWeaponsManager>();
        static constexpr PhaseStep steps[] = {
            &WatchPostDriver::toOrderSpot, &WatchPostDriver::toWaitSpot,
            &WatchPostDriver::toShotSpot,  &WatchPostDriver::drawing,
            &WatchPostDriver::aiming,      &WatchPostDriver::holstering,
            &WatchPostDriver::toHideSpot,  &WatchPostDriver::throwing,
            &WatchPostDriver::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, at, weapons});
    }

  private:
    // What the phases read this frame.
    struct Frame {
        float now;
        Vector3 at;
        playerWeaponsManager* weapons;
    };
    using PhaseStep = void (WatchPostDriver::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void toOrderSpot(const Frame& f) {
        if (flatDistance(f.at, kOrderSpot) > 0.8f) return;
        press(KeyCode::Keypad7, "watch post: press keypad 7, follow me");
        next(Phase::toWaitSpot, 0.2f);
    }

    void toWaitSpot(const Frame& f) {
        if (flatDistance(f.at, kWaitSpot) > 0.8f) return;
        press(KeyCode::Keypad8, "watch post: press keypad 8, wait here");
        next(Phase::toShotSpot, 0.2f);
    }

    void toShotSpot(const Frame& f) {
        if (flatDistance(f.at, kShotSpot) > 0.8f || !f.weapons) return;
        drawSince = f.now;
        // A weapon still out from before is fired as it is.
        if (f.weapons->isPlayerCarringWeapon()) {
            next(Phase::drawing, 0);
            return;
        }
        press(KeyCode::Keypad6,
              "watch post: press keypad 6, draw the " + f.weapons->currentWeaponName);
        next(Phase::drawing, 0.3f);
    }

    void drawing(const Frame& f) {
        if (!f.weapons || !f.weapons->isPlayerCarringWeapon()) {
            if (f.now > drawSince + 3) {
                note("watch post: the weapon did not come out");
                next(Phase::toHideSpot, 0);
            }
            return;
        }
        click(1, "watch post: right mouse button, aim");
        next(Phase::aiming, 0.6f);
    }

    void aiming(const Frame&) {
        click(0, "watch post: left mouse button, fire a shot north of the wall");
        next(Phase::holstering, 0.5f);
    }

    void holstering(const Frame&) {
        press(KeyCode::Keypad6, "watch post: press keypad 6, holster");
        next(Phase::toHideSpot, 0.3f);
    }

    void toHideSpot(const Frame& f) {
        if (flatDistance(f.at, kHideSpot) > 0.8f) return;
        next(Phase::throwing, 0.2f);
    }

    void throwing(const Frame&) {
        press(KeyCode::Keypad9, "watch post: press keypad 9, throw a grenade");
        next(Phase::done, 0.2f);
    }

    void done(const Frame&) {}

    enum class Phase {
        toOrderSpot,
        toWaitSpot,
        toShotSpot,
        drawing,
        aiming,
        holstering,
        toHideSpot,
        throwing,
        done
    };
    Phase phase = Phase::toOrderSpot;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoWatchPost"};
    float waitUntil = 0;
    float drawSince = 0;
    bool held = false, heldIsMouse = false;
    int heldButton = 0;
    KeyCode heldKey = KeyCode::None;

    static bool inWindow() {
        const float now = levelTime();
        return now >= kWatchPostStart && now < kWatchPostEnd;
    }
    void note(const std::string& line) {
        if (journal && !line.empty()) journal->push_back(timeStamp() + line);
    }
    void next(Phase p, float delay) {
        phase = p;
        waitUntil = levelTime() + delay;
    }
    void press(KeyCode key, const std::string& line) {
        note(line);
        AreaDriver::hands().pressKey(key);
        held = true;
        heldIsMouse = false;
        heldKey = key;
    }
    void click(int button, const std::string& line) {
        note(line);
        AreaDriver::hands().pressMouseButton(button);
        held = true;
        heldIsMouse = true;
        heldButton = button;
    }
};

void bindWatchPostKeys(SceneObject& player, WatchPostDriver& driver) {
    auto* router = player.getComponent<playerInputManager>();
    if (!router) return;
    using B = inputManager::buttonType;
    addLevelKeyGroup(*router, "Watch Post",
                     {{"Follow", KeyCode::Keypad7},
                      {"Wait", KeyCode::Keypad8},
                      {"Grenade", KeyCode::Keypad9},
                      {"Draw", KeyCode::Keypad6}},
                     {{"Follow", 0, B::getKeyDown},
                      {"Wait", 1, B::getKeyDown},
                      {"Grenade", 2, B::getKeyDown},
                      {"Draw", 3, B::getKeyDown}});
    router->bindInputHandler("Watch Post", "Follow", driver, "inputFollow");
    router->bindInputHandler("Watch Post", "Wait", driver, "inputWait");
    router->bindInputHandler("Watch Post", "Grenade", driver, "inputGrenade");
    router->bindInputHandler("Watch Post", "Draw", driver, "inputDraw");
}

// A character of the area, asleep (inactive, its senses off) until the window opens.
aiCharacterParts sleeper(const char* name, const std::string& faction, int factionIndex, Vector3 at,
                         float facing, float sight) {
    aiCharacterParts c = buildAICharacter(name, faction, factionIndex, at, facing);
    c.core->fovRadius = sight;
    c.core->setEnabled(false);
    c.body->setActive(false);
    // A save keeps his place, health, rounds and, a companion, his order.
    makeCharacterStatePersistent(*c.life, name);
    return c;
}

// The turret's gun: a ray shot from the eye along its forward that grazes what it meets (half a
// point of damage). The turret paces it; its own rate is quicker.
// The bandits' turret at the post's corner, facing west.
void buildTurret(WatchPostArea& area) {
    const BanditTurret turret =
        banditTurret("Watch Post Turret", "Watch Post Round", kTurretAt, 270);
    area.turret = turret.root;
    area.turretGun = turret.gun;
    area.turretEyes = turret.eyes;
    turret.root->setActive(false);
}

}  // namespace

void buildWatchPostArea(std::vector<std::string>& journal) {
    auto& area = SceneObject::create(kAreaName).addComponent<WatchPostArea>();
    area.journal = &journal;
    SceneObject& wall = box("Watch Post Wall", kWallCentre, kWallSize);
    giveColourLook(wall, engine::Color(0.5f, 0.45f, 0.4f, 1), "Watch Post Wall");

    // The bandit behind the wall: short sight, a keen ear; he goes back to his post after a look.
    area.listener = sleeper("Post Bandit", "Bandits", 1, kListenerPost, 180, 4);
    area.post = &SceneObject::create("Post Bandit Post").transform();
    area.post->setPosition(kListenerPost);
    area.listener.core->returnToPositionWhenNoiseChecked = true;
    area.listener.core->positionToReturnAfterNoiseChecked = area.post;
    area.listener.core->timeToCheckNoise = 3;
    // The spot lies 0.3 m above the ground: he is there once within a step of it.
    area.listener.nav->minDistanceToObjects = 0.8f;

    // The second bandit runs from a grenade's noise.
    area.thrower = sleeper("Lookout Bandit", "Bandits", 1, kThrower, 180, 1);
    area.reactions.noiseReactionInfoList = {
        {"Grenade", kGrenadeNoise, true, false, true, false, "", false, 0}};
    area.thrower.core->useNoiseReactionInfo = true;
    // Only the grenade: noises without an id (shots) are let be.
    area.thrower.core->checkRegularNoiseStateIfReactionInfoNotFound = false;
    area.thrower.core->setMainNoiseReactionData(&area.reactions);

    // Guard Oren, a companion of the player's that takes orders; he does not look for fights.
    area.guard = sleeper("Guard Oren", "Player", 0, kGuardStart, 270, 0.3f);
    area.guard.nav->minDistanceToFriend = 2.5f;
    area.guard.core->canHearNoises = false;
    auto& orders = area.guard.body->addComponent<characterToReceiveOrders>();
    if (auto* registry = area.guard.body->getComponent<playerComponentsManager>())
        registry->mainCharacterToReceiveOrders = &orders;
    findObjectivesSystem* core = area.guard.core;
    characterToReceiveOrders::characterOrderInfo follow;
    follow.Name = "Follow";
    follow.useEventToSendTarget = true;
    follow.eventToSendTarget.addListener([core](engine::Transform* target) {
        if (target) core->addPlayerAsPartner(&target->sceneObject());
    });
    characterToReceiveOrders::characterOrderInfo wait;
    wait.Name = "Wait";
    wait.useEventOnOrderReceived = true;
    wait.eventOnOrderReceived.addListener([core] { core->removeCurrentPartner(); });
    orders.characterOrderInfoList.push_back(std::move(follow));
    orders.characterOrderInfoList.push_back(std::move(wait));
    area.guard.body->addComponent<customOrderBehaviorToFollow>();
    area.guard.body->addComponent<customOrderBehaviorToWait>();

    buildTurret(area);
    journal.push_back(
        "watch post area built: a wall at (-13, 0, -30) with a bandit behind it, a lookout bandit "
        "at (-6, 0, -38), Guard Oren at (-4, 0, -19.5), a turret at (0, 0, -30)");
}

void addWatchPostAreaDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto& driver = player.addComponent<WatchPostDriver>();
    driver.journal = &journal;
    bindWatchPostKeys(player, driver);
}

std::vector<DemoPilot::Step> watchPostAreaSteps() {
    using S = DemoPilot;
    const float t = kWatchPostStart;
    return {
        S::walkToStep(t, "run west along the strip towards the watch post", Vector3(-10, 0, -2.5f),
                      true, 0.8f),
        S::walkToStep(t + 0.1f, "run south past the actions area", Vector3(-10, 0, -18), true,
                      0.8f),
        S::walkToStep(t + 0.2f, "walk to Guard Oren", kOrderSpot, false, 0.4f),
        S::walkToStep(t + 0.3f, "walk on with the guard", kWaitSpot, false, 0.4f),
        S::walkToStep(t + 0.4f, "run to the wall", kShotSpot, true, 0.4f),
        S::walkToStep(t + 20, "run to the turret's side", kHideSpot, true, 0.4f),
        S::walkToStep(t + 28, "run back west of the guard", Vector3(-10, 0, -23), true, 0.8f),
        S::walkToStep(t + 28.1f, "run north to the strip", Vector3(-10, 0, -2.5f), true, 0.8f),
        S::walkToStep(t + 28.2f, "run east onto the strip", Vector3(0, 0, -2.5f), true, 0.5f),
        DemoPilot::Step{kWatchPostEnd - 1, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
