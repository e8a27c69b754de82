#include "content/levels/compound/demoHideout.h"

#include <cmath>
#include <memory>
#include <tuple>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/areaDriver.h"
#include "content/levels/compound/demoGunfight.h"
#include "content/player/playerMelee.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/meleeWeaponProfiles.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/boxCollider.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIAbilitiesSystemBrain.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/behaviors/AIMeleeCombatSystemBrain.h"
#include "src/ai/behaviors/abilitiesAIBehavior.h"
#include "src/ai/behaviors/meleeAIBehavior.h"
#include "src/ai/behaviors/weaponsAIBehavior.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/hiding/hideCharacterFixedPlaceSystem.h"
#include "src/ai/hiding/hideCharacterFixedPlaceSystemPlayerManagement.h"
#include "src/ai/navigation/AIHidePositionsManager.h"
#include "src/ai/orders/customOrderBehaviorToHide.h"
#include "src/character/body/IKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/health/health.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/electronicDevice.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/powers/abilities/abilityInfo.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kAreaName = "Hideout Area";
constexpr const char* kLockerDoorName = "Hideout Locker Door";
constexpr const char* kLockerViewGroup = "Locker View";
// The low wall the hurt bandit hides behind, and the hiding place south of it.
const Vector3 kWallCentre(-46, 0.8f, -14), kWallSize(3.4f, 1.6f, 0.4f);
const Vector3 kHidePlace(-46, 0, -16.5f);
// Where the bandits wait and where the player stops to fight, facing south.
const Vector3 kCoverStart(-45.5f, 0, -11), kShockStart(-42.5f, 0, -10),
    kBladeStart(-44.5f, 0, -7.5f);
const Vector3 kFightSpot(-43, 0, -3);
// The locker west of the fight spot, the trigger in front of it where it is used, and where the
// player stands to use it.
const Vector3 kLockerCentre(-45.6f, 1, -3), kLockerSize(0.8f, 2, 0.8f);
const Vector3 kLockerUseCentre(-44.6f, 1, -3), kLockerUseSize(2.2f, 2, 2.2f);
const Vector3 kLockerSpot(-44.4f, 0, -3);
// How long the player stays hidden in the locker.
constexpr float kHideTime = 1.2f;
// The Cover Bandit breaks off once his health falls below this.
constexpr float kHurtHealth = 45;
// The shock wave hurts the player when he stands within this distance of the bandit.
constexpr float kWaveRadius = 9, kWaveDamage = 2;
// The area's own keys for the weapon: draw or holster, and reload.
constexpr KeyCode kDrawKey = KeyCode::Keypad5, kReloadKey = KeyCode::Keypad4;

float flatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The Shock Bandit's ability: each press sends a wave that hurts the player nearby.
class shockWaveAbility : public abilityInfo {
  public:
    std::vector<std::string>* journal = nullptr;
    int waves = 0;

    void useAbilityPressDown() override {
        ++waves;
        SceneObject* player = SceneObject::findWithTag("Player");
        const Vector3 from = transform().position();
        const bool reached =
            player && flatDistance(player->transform().position(), from) < kWaveRadius;
        if (reached)
            applyDamage::checkHealth(&sceneObject(), player, kWaveDamage,
                                     (player->transform().position() - from).normalized(),
                                     player->transform().position(), &sceneObject(), false, true,
                                     false, false, true, false, -1, -1);
        if (journal)
            journal->push_back(timeStamp() + "hideout: the Shock Bandit sends a shock wave" +
                               (reached ? ", it reaches the player" : ""));
    }
};

struct hideoutBandit {
    aiCharacterParts parts;
    bool hiding = false, hidden = false;
};

// The area's world and the player's side of the fight: wakes the bandits when the player comes
// in, sends the hurt one to his hiding place, and plays draw, aim, fire and reload through the
// input layer at the nearest bandit standing in the open.
class HideoutArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    hideoutBandit cover, blade, shock;
    AIAbilitiesSystemBrain* shockBrain = nullptr;
    shockWaveAbility* wave = nullptr;
    customOrderBehaviorToHide* hideChoice = nullptr;
    hideCharacterFixedPlaceSystem* locker = nullptr;
    engine::Collider* lockerBody = nullptr;

    void update() override {
        progress.keep(phase);
        const float now = levelTime();
        // Played by hand, the hideout's bandits wait awake from the start for the player.
        if (AreaDriver::playedByHand()) {
            if (!awake) wakeUp();
            return;
        }
        if (now < kHideoutStart || asleep) return;
        if (now >= kHideoutEnd) {
            sleep();
            return;
        }
        if (phase == Phase::done) {
            useLocker(now);
            return;
        }
        if (!awake && !(playerInArea() && (wakeUp(), true))) return;
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || !weapons) return;
        watchCover();
        watchBlade();
        watchShock();
        fight.steerLook();
        if (fight.releaseHeld() || fight.waiting()) return;
        const Vector3 at = weapons->sceneObject().transform().position();
        static constexpr PhaseStep steps[] = {&HideoutArea::walking, &HideoutArea::drawing,
                                              &HideoutArea::fighting, &HideoutArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, at});
    }

  private:
    using Frame = PhaseFrame;
    using PhaseStep = void (HideoutArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void walking(const Frame& f) {
        if (flatDistance(f.at, kFightSpot) > 0.6f && f.now < kHideoutEnd - 25) return;
        fight.press(kDrawKey, "hideout: press keypad 5, draw the " + weapons->currentWeaponName);
        next(Phase::drawing, 0.2f);
    }

    void drawing(const Frame&) {
        if (!weapons->isPlayerCarringWeapon()) return;
        aimAtNext();
        fight.click(1, "hideout: right mouse button, aim at the bandits");
        next(Phase::fighting, 0.5f);
    }

    void fighting(const Frame& f) {
        const bool shockDown = shock.parts.life->isDead();
        if (shockDown && !shockDownNoted) {
            shockDownNoted = true;
            note("hideout: the Shock Bandit is down");
        }
        if ((shockDown && blade.parts.life->isDead() &&
             (cover.hidden || cover.parts.life->isDead())) ||
            f.now > kHideoutEnd - 14) {
            if (f.now > kHideoutEnd - 14) note("hideout: out of time");
            fight.press(kDrawKey, "hideout: press keypad 5, holster");
            fight.stopAiming();
            fight.steerLook();
            next(Phase::done, 0.2f);
            return;
        }
        switch (fight.reloadIfNeeded(kReloadKey, "hideout: press keypad 4, reload")) {
            case GunfightDriver::Reload::underWay:
                return;
            case GunfightDriver::Reload::pressed:
                next(Phase::fighting, 0.3f);
                return;
            case GunfightDriver::Reload::none:
                break;
        }
        if (!fight.fireIfOnTarget(aimAtNext())) return;
        next(Phase::fighting, 0.35f);
    }

    void done(const Frame&) {}

    enum class Phase { walking, drawing, fighting, done };
    Phase phase = Phase::walking;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoHideout"};
    // The locker after the fight: the player walks to it, steps in, hides, steps out and has
    // left it.
    enum class Locker { away, steppingIn, hidden, steppingOut, left };
    Locker lockerStep = Locker::away;
    float hiddenAt = 0;
    bool awake = false, asleep = false;
    playerWeaponsManager* weapons = nullptr;
    GunfightDriver fight;
    bool shockEngaged = false, shockPausedNoted = false, shockDownNoted = false;
    bool bladeDownNoted = false, bladeEngaged = false, bladeArmedNoted = false;

    bool playerInArea() const {
        SceneObject* player = SceneObject::findWithTag("Player");
        return player && player->transform().position().x < -38;
    }

    void wakeUp() {
        awake = true;
        if (lockerBody) lockerBody->setEnabled(true);
        for (hideoutBandit* b : {&cover, &blade, &shock}) {
            b->parts.body->setActive(true);
            b->parts.core->setEnabled(true);
        }
        shock.parts.core->setUseAbilitiesBehaviorState(true);
        // The swordsman draws his sword the first time he is within reach of the player.
        if (auto* swordsman = blade.parts.body->getComponent<AIMeleeCombatSystemBrain>())
            swordsman->checkIfDrawMeleeWeaponActive = true;
        SceneObject* player = SceneObject::findWithTag("Player");
        weapons = player ? player->getComponent<playerWeaponsManager>() : nullptr;
        fight.journal = journal;
        fight.weapons = weapons;
        note("hideout: the player comes in, the bandits wake" +
             (player && player->getComponent<health>()
                  ? format(" (the player's health %.0f)",
                           player->getComponent<health>()->healthAmount)
                  : std::string()));
    }

    void sleep() {
        if (asleep) return;
        asleep = true;
        if (lockerBody) lockerBody->setEnabled(false);
        phase = Phase::done;
        shock.parts.core->setUseAbilitiesBehaviorState(false);
        for (hideoutBandit* b : {&cover, &blade, &shock}) b->parts.core->setEnabled(false);
        note("hideout: the Shock Bandit sent " + std::to_string(wave ? wave->waves : 0) +
             " shock waves");
        note("hideout: the area sleeps");
    }

    // After the fight the player steps into the locker (E), stays hidden from the AI a moment
    // and steps out again (E).
    void useLocker(float now) {
        if (!locker || !weapons || lockerStep == Locker::left) return;
        if (fight.releaseHeld() || fight.waiting()) return;
        const Vector3 at = weapons->sceneObject().transform().position();
        static constexpr PhaseStep lockerSteps[] = {&HideoutArea::toLocker,
                                                    &HideoutArea::steppingIn, &HideoutArea::hidden,
                                                    &HideoutArea::steppingOut, &HideoutArea::done};
        const auto lockerStepNow = lockerSteps[static_cast<size_t>(lockerStep)];
        (this->*lockerStepNow)({now, at});
    }

    // The locker's steps, one function each, in the order of Locker.
    void toLocker(const Frame& f) {
        if (flatDistance(f.at, kLockerSpot) > 0.5f || f.now > kHideoutEnd - 11.5f) return;
        fight.press(KeyCode::E, "hideout: press E at the locker, step in");
        lockerStep = Locker::steppingIn;
        hiddenAt = f.now;
        fight.waitFor(0.2f);
    }

    void steppingIn(const Frame& f) {
        if (!locker->hidingCharacter) {
            if (f.now < hiddenAt + 1) return;
            note("hideout: the locker does not take the player in");
            lockerStep = Locker::left;
            return;
        }
        hiddenAt = f.now;
        const playerController* motor = weapons->playerControllerManager.get();
        note(std::string("hideout: the player hides in the locker") +
             (motor && !motor->isCharacterVisibleToAI() ? ", out of the AI's sight"
                                                        : ", but the AI still sees him"));
        lockerStep = Locker::hidden;
    }

    void hidden(const Frame& f) {
        if (!locker->hidingCharacter) {
            note("hideout: a bandit finds the player in the locker and he comes out");
            lockerStep = Locker::left;
            return;
        }
        if (f.now < hiddenAt + kHideTime) return;
        fight.press(KeyCode::E, "hideout: press E, step out of the locker");
        lockerStep = Locker::steppingOut;
        fight.waitFor(0.2f);
    }

    void steppingOut(const Frame&) {
        if (locker->hidingCharacter) return;
        const playerController* motor = weapons->playerControllerManager.get();
        note(std::string("hideout: the player steps out of the locker") +
             (motor && motor->isCharacterVisibleToAI() ? ", seen again" : ""));
        lockerStep = Locker::left;
    }

    // Once hurt, the Cover Bandit stops fighting and runs to the hiding place nearest to him.
    void watchCover() {
        aiCharacterParts& c = cover.parts;
        if (c.life->isDead()) return;
        if (!cover.hiding) {
            if (c.life->healthAmount >= kHurtHealth) return;
            cover.hiding = true;
            engine::Transform* place =
                hideChoice ? hideChoice->getClosestHidePosition(&c.body->transform()) : nullptr;
            c.core->setEnabled(false);
            c.core->setDrawOrHolsterWeaponState(false);
            // He breaks off: the player is no longer his enemy in sight.
            if (auto* faction = c.body->getComponent<characterFactionManager>())
                faction->clearDetectedEnemyFromFaction();
            if (place) {
                c.nav->hide(place);
                c.nav->setTargetType(false, true);
            }
            note("hideout: the Cover Bandit is hurt and runs for cover behind the wall");
            return;
        }
        if (!cover.hidden && flatDistance(c.body->transform().position(), kHidePlace) < 1) {
            cover.hidden = true;
            note("hideout: the Cover Bandit hides behind the wall");
        }
    }

    void watchBlade() {
        findObjectivesSystem& core = *blade.parts.core;
        if (!bladeEngaged && core.onSpotted && core.getCurrentTargetToAttack()) {
            bladeEngaged = true;
            note("hideout: the Blade Bandit engages " + core.getCurrentTargetToAttack()->name());
        }
        const auto* runner = blade.parts.body->getComponent<grabbedObjectMeleeAttackSystem>();
        if (!bladeArmedNoted && runner && runner->carryingObject) {
            bladeArmedNoted = true;
            note("hideout: the Blade Bandit holds his sword");
        }
        if (!bladeDownNoted && blade.parts.life->isDead()) {
            bladeDownNoted = true;
            note("hideout: the Blade Bandit is down");
        }
    }

    void watchShock() {
        findObjectivesSystem& core = *shock.parts.core;
        if (!shockEngaged && core.onSpotted && core.getCurrentTargetToAttack()) {
            shockEngaged = true;
            note("hideout: the Shock Bandit engages " + core.getCurrentTargetToAttack()->name());
        }
        if (!shockPausedNoted && shockBrain && shockBrain->isAbilityInProcess() &&
            core.behaviorStatesPaused) {
            shockPausedNoted = true;
            note("hideout: the Shock Bandit holds his fire while the wave lasts");
        }
    }

    // The chest of the first living bandit in the open: the Cover Bandit, the Shock Bandit, then
    // the swordsman (one in hiding is out of sight); the distance to it.
    float aimAtNext() {
        for (const hideoutBandit* b : {&cover, &shock, &blade}) {
            if (b->parts.life->isDead() || b->hiding) continue;
            return fight.aimAt(b->parts.body->transform().position());
        }
        fight.stopAiming();
        return 1e9f;
    }

    void note(const std::string& line) {
        if (journal && !line.empty()) journal->push_back(timeStamp() + line);
    }
    void next(Phase p, float delay) {
        phase = p;
        fight.waitFor(delay);
    }
};

// The player's side of the area's keys: the weapons manager's draw-or-holster and reload
// inputs, answered only in the area's window.
class HideoutKeys : public engine::Behaviour {
  public:
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("inputDraw", &HideoutKeys::inputDraw)
                .add("inputReload", &HideoutKeys::inputReload);
        return &table;
    }
    void inputDraw() {
        if (!inWindow()) return;
        if (auto* weapons = sceneObject().getComponent<playerWeaponsManager>())
            weapons->inputDrawWeapon();
    }
    void inputReload() {
        if (!inWindow()) return;
        if (auto* weapons = sceneObject().getComponent<playerWeaponsManager>())
            weapons->inputReloadWeapon();
    }

  private:
    static bool inWindow() {
        const float now = levelTime();
        return now >= kHideoutStart && now < kHideoutEnd;
    }
};

void bindHideoutKeys(SceneObject& player, HideoutKeys& keys) {
    auto* router = player.getComponent<playerInputManager>();
    if (!router) return;
    using B = inputManager::buttonType;
    addLevelKeyGroup(*router, "Hideout", {{"Draw", kDrawKey}, {"Reload", kReloadKey}},
                     {{"Draw", 0, B::getKeyDown}, {"Reload", 1, B::getKeyDown}});
    router->bindInputHandler("Hideout", "Draw", keys, "inputDraw");
    router->bindInputHandler("Hideout", "Reload", keys, "inputReload");
    // Hidden in the locker, the mouse wheel narrows the view through its slats (wheel up) and
    // widens it again, a notch zooming for a tenth of a second. The two actions have no key of
    // their own (every key is another action's in the level); a key the player gives them in
    // the controls menu zooms for as long as it is held.
    SceneObject* door = SceneObject::find(kLockerDoorName);
    auto* locker = door ? door->getComponent<hideCharacterFixedPlaceSystem>() : nullptr;
    if (!locker) return;
    addLevelKeyGroup(*router, kLockerViewGroup,
                     {{"Zoom In", KeyCode::None}, {"Zoom Out", KeyCode::None}},
                     {{"Zoom In Wheel", 0, B::posMouseWheel},
                      {"Zoom Out Wheel", 1, B::negMouseWheel},
                      {"Zoom In", 0, B::getKeyDown},
                      {"Zoom In Released", 0, B::getKeyUp},
                      {"Zoom Out", 1, B::getKeyDown},
                      {"Zoom Out Released", 1, B::getKeyUp}});
    router->bindInputHandler(kLockerViewGroup, "Zoom In Wheel", *locker,
                             "inputSetZoomValueByMouseWheel", true);
    router->bindInputHandler(kLockerViewGroup, "Zoom Out Wheel", *locker,
                             "inputSetZoomValueByMouseWheel", false);
    for (auto [entry, handler, held] :
         {std::tuple{"Zoom In", "inputSetIncreaseZoomStateByButton", true},
          std::tuple{"Zoom In Released", "inputSetIncreaseZoomStateByButton", false},
          std::tuple{"Zoom Out", "inputSetDecreaseZoomStateByButton", true},
          std::tuple{"Zoom Out Released", "inputSetDecreaseZoomStateByButton", false}})
        router->bindInputHandler(kLockerViewGroup, entry, *locker, handler, held);
}

// A bandit of the area, asleep (inactive, its senses off) until the window opens.
aiCharacterParts sleeper(const char* name, Vector3 at) {
    aiCharacterParts c = buildAICharacter(name, "Bandits", 1, at, 0);
    c.core->fovRadius = 14;
    c.core->visionRange = 360;
    c.core->setEnabled(false);
    c.body->setActive(false);
    // Down or hurt at a save, he is down or hurt again in the level built from it, where he
    // stood, with his rounds.
    if (c.life) makeCharacterStatePersistent(*c.life, name);
    // Poor shots: their rounds deal a twentieth of the weapon's damage.
    if (auto* w = c.body->getComponent<playerWeaponsManager>()) w->damageMultiplierStat = 0.05f;
    return c;
}

// The Shock Bandit's abilities: the abilities manager with the shock wave, and the abilities
// brain that uses it every 3 s while the player is within 12 m, pausing his shooting for the
// second the wave lasts.
void giveShockWave(HideoutArea& area, std::vector<std::string>& journal) {
    aiCharacterParts& c = area.shock.parts;
    SceneObject& body = *c.body;
    auto* motor = body.getComponent<playerController>();
    auto& abilities = body.addComponent<playerAbilitiesSystem>();
    abilities.mainPlayerController = motor;
    abilities.ignoreUseOfEnergy = true;
    auto& wave = body.addComponent<shockWaveAbility>();
    wave.Name = "Shock Wave";
    wave.abilityEnabled = true;
    wave.useInputOnPressDown = true;
    wave.mainPlayerAbilitiesSystem = &abilities;
    wave.journal = &journal;
    abilities.abilityInfoList.push_back(&wave);
    if (auto* registry = body.getComponent<playerComponentsManager>())
        registry->mainPlayerAbilitiesSystem = &abilities;

    auto& brain = body.addComponent<AIAbilitiesSystemBrain>();
    brain.mainFindObjectivesSystem = c.core;
    brain.mainAINavmeshManager = c.nav;
    brain.mainPlayerAbilitiesSystem = &abilities;
    brain.mainPlayerController = motor;
    brain.attackEnabled = true;
    brain.randomAttackRangeRate = Vector2(3, 3);
    AIAbilitiesSystemBrain::AIAbilityInfo shockWave;
    shockWave.Name = "Shock Wave";
    shockWave.abilityDuration = 1;
    // He fights from where he stands: the wave does not wait for the attack distance.
    shockWave.ignoreInsideMinDistanceToAttackTarget = true;
    brain.AIAbilityInfoList.push_back(std::move(shockWave));
    brain.AIAbilityStatesInfoList.push_back({"Close", 12, false});
    auto& behaviour = body.addComponent<abilitiesAIBehavior>();
    behaviour.mainAIAbilitiesSystemBrain = &brain;
    c.core->abilitiesAIBehavior = &behaviour;
    area.shockBrain = &brain;
    area.wave = &wave;
}

// The Blade Bandit fights with a sword: the melee weapons manager starts him with it, the
// melee weapons brain swings it through the attack runner once he is beside the player, and
// his pistol stays holstered.
void giveSword(hideoutBandit& b, std::vector<std::string>& journal) {
    aiCharacterParts& c = b.parts;
    SceneObject& body = *c.body;
    auto* grab = body.getComponent<grabObjects>();
    auto* runner = body.getComponent<grabbedObjectMeleeAttackSystem>();
    if (!grab || !runner) return;
    SceneObject& hold = SceneObject::create("Weapon Hold", &body.transform());
    hold.transform().setLocalPosition(Vector3(0.3f, 1.15f, 0.35f));
    grab->weaponHoldTransform = &hold.transform();
    grab->layer = ~((1 << body.layer()) | (1 << kTriggerVolumeLayer));
    IKSystem* ik = body.getComponent<IKSystem>();
    if (!ik) ik = &body.addComponent<IKSystem>();
    grab->mainIKSystem = ik;
    applyMeleeWeaponProfiles(*runner);
    runner->mainHealth = c.life;
    // A clumsy swordsman: a tenth of the sword's damage.
    runner->generalAttackDamageMultiplier = 0.1f;
    auto& manager = addTrainingSwordManager(body, *grab, *runner);
    runner->useEventsOnAttack = true;
    auto swings = std::make_shared<int>(0);
    runner->eventOnAttackStart.addListener([&journal, swings] {
        if (++*swings <= 3)
            journal.push_back(timeStamp() + "hideout: the Blade Bandit swings his sword");
    });

    auto& brain = body.addComponent<AIMeleeCombatSystemBrain>();
    brain.mainGrabbedObjectMeleeAttackSystem = runner;
    brain.mainMeleeWeaponsGrabbedManager = &manager;
    brain.mainFindObjectivesSystem = c.core;
    brain.mainAINavmeshManager = c.nav;
    brain.attackEnabled = true;
    brain.minTimeBetweenAttacks = 1;
    auto& behaviour = body.addComponent<meleeAIBehavior>();
    behaviour.mainAIMeleeCombatSystemBrain = &brain;
    if (auto* guns = body.getComponent<weaponsAIBehavior>()) guns->setSystemActiveState(false);
    if (c.brain) c.brain->setDrawOrHolsterWeaponState(false);
    c.core->mainMeleAIBehavior = &behaviour;
    c.core->setMeleeAttackMode();
    behaviour.setSystemActiveState(true);
}

// The locker: a cabinet (solid only in the area's window) with a usable trigger in front of it.
// Using it hides the player in it; using it again lets him out.
void buildLocker(HideoutArea& area) {
    SceneObject& cabinet = box("Hideout Locker", kLockerCentre, kLockerSize);
    giveColourLook(cabinet, engine::Color(0.3f, 0.36f, 0.42f, 1), "Hideout Locker");
    area.lockerBody = cabinet.getComponent<engine::Collider>();
    if (area.lockerBody) area.lockerBody->setEnabled(false);
    SceneObject& use = SceneObject::create(kLockerDoorName);
    use.setTag("device");
    use.setLayer(kTriggerVolumeLayer);
    use.transform().setPosition(kLockerUseCentre);
    use.addComponent<engine::BoxCollider>(kLockerUseSize).setIsTrigger(true);
    auto& prompt = use.addComponent<deviceStringAction>();
    prompt.deviceName = "Locker";
    prompt.deviceAction = "Hide";
    prompt.secondaryDeviceAction = "Leave";
    auto& device = use.addComponent<electronicDevice>();
    device.useMoveCameraToDevice = true;  // each use switches hiding on or off
    auto& place = use.addComponent<hideCharacterFixedPlaceSystem>();
    // The player's body stays where it is (the trigger keeps seeing him); the bandits still
    // throw him out should one of them have him as its enemy.
    place.checkIfDetectedWhileHidden = true;
    place.activateActionScreen = false;
    place.useCharacterStateIcon = false;
    // The wheel zooms the hidden view between 20 degrees and the first person's 70, 10 degrees
    // a notch.
    place.zoomEnabled = true;
    place.zoomSpeed = 100;
    place.minZoom = 70;
    place.maxZoom = 20;
    device.functionToUseDevice.addPersistentListener(
        place, &hideCharacterFixedPlaceSystem::enableOrDisableHideState);
    area.locker = &place;
}

}  // namespace

void buildHideoutArea(std::vector<std::string>& journal) {
    auto& area = SceneObject::create(kAreaName).addComponent<HideoutArea>();
    area.journal = &journal;
    SceneObject& wall = box("Hideout Wall", kWallCentre, kWallSize);
    giveColourLook(wall, engine::Color(0.45f, 0.42f, 0.36f, 1), "Hideout Wall");

    // The hiding places of the area, read by the hide choice (the one nearest the character).
    auto& places =
        SceneObject::create("Hideout Hiding Places").addComponent<AIHidePositionsManager>();
    auto& place = SceneObject::create("Behind The Wall", &places.transform());
    place.transform().setPosition(kHidePlace);
    places.hidePositionList.push_back(&place.transform());

    area.cover.parts = sleeper("Cover Bandit", kCoverStart);
    area.shock.parts = sleeper("Shock Bandit", kShockStart);
    area.blade.parts = sleeper("Blade Bandit", kBladeStart);
    // He takes more hits than the others: he is the last one the player fights.
    area.blade.parts.life->healthAmount = area.blade.parts.life->maxHealthAmount = 120;
    giveSword(area.blade, journal);
    auto& choice = area.cover.parts.body->addComponent<customOrderBehaviorToHide>();
    choice.mainAIHidePositionsManager = &places;
    area.hideChoice = &choice;
    giveShockWave(area, journal);
    buildLocker(area);
    journal.push_back(
        "hideout area built: a wall at (-46, 0, -14) with a hiding place behind it, the Cover "
        "Bandit at (-45.5, 0, -11), the Blade Bandit at (-44.5, 0, -7.5), the Shock Bandit at "
        "(-42.5, 0, -10)");
}

void addHideoutAreaDriver(SceneObject& player) {
    bindHideoutKeys(player, player.addComponent<HideoutKeys>());
    auto& hiding = player.addComponent<hideCharacterFixedPlaceSystemPlayerManagement>();
    if (auto* registry = player.getComponent<playerComponentsManager>())
        registry->mainHideCharacterFixedPlaceSystemPlayerManagement = &hiding;
}

std::vector<DemoPilot::Step> hideoutAreaSteps() {
    using S = DemoPilot;
    const float t = kHideoutStart;
    return {
        S::walkToStep(t, "run west along the strip towards the hideout", Vector3(-38, 0, -2.5f),
                      true, 0.8f),
        S::walkToStep(t + 0.1f, "walk into the hideout", kFightSpot, false, 0.5f),
        S::walkToStep(kHideoutEnd - 13.5f, "walk to the locker", kLockerSpot, false, 0.3f),
        S::walkToStep(kHideoutEnd - 11, "run back east along the strip", Vector3(-6, 0, -2.5f),
                      true, 0.8f),
        S::walkToStep(kHideoutEnd - 10.9f, "run onto the strip", Vector3(0, 0, -2.5f), true, 0.5f),
        DemoPilot::Step{kHideoutEnd - 1, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
