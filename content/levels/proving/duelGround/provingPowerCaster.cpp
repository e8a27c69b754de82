/*
 * Builds a bandit armed with a ray power, puts him to sleep, and scripts the player who draws his
 * bolts and walks away. The build fills a static set of parts, which the station later reads to
 * wake the caster and follow his energy. The station's queued actions and its watch() work side by
 * side: watch() turns changes in aim, energy and health into notes, and the aim it records is what
 * lets the queue go on to the walk home. The build has to come first, since with empty parts there
 * is nobody to wake.
 */
#include "content/levels/proving/duelGround/provingPowerCaster.h"

#include <string>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/proving/duelGround/provingDuelGround.h"
#include "content/player/playerFaction.h"
#include "content/player/playerShotLayers.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/behaviors/AIPowersSystemBrain.h"
#include "src/ai/behaviors/powersAIBehavior.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/energyPowers/otherPowers.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

const Vector3 kCasterPost(-52, 0, 96), kSightSpot(-52, 0, 85), kOutOfSight(-53, 0, 68);
// At 20 a bolt and with no regeneration, 100 energy pays for five bolts; the 0 that is left is
// below the cost and ends the wait in begin().
constexpr float kCasterEnergy = 100, kBoltCost = 20;

struct PowerCasterParts {
    engine::Ref<otherPowers> powers;
    engine::Ref<AIPowersSystemBrain> brain;
    std::vector<engine::Ref<SceneObject>> sleeping;
};
PowerCasterParts& casterParts() {
    static PowerCasterParts parts;
    return parts;
}

class PowerCasterStation : public DuelGroundStation {
  public:
    PowerCasterStation() : DuelGroundStation("power caster", kPowerCasterStart, kPowerCasterEnd) {}

  private:
    bool aiming = false;
    // -1 marks a value not read yet, so the first watch() sets a baseline instead of noting a shot
    // or a hit.
    float playerHealth = -1, energy = -1;

    // The caster awake at his corner.
    void setOut() override {
        // An object is made active before its sense is switched on, the reverse of the order in
        // which the build put the caster to sleep. An entry without a sense is only activated.
        for (engine::Ref<SceneObject>& o : casterParts().sleeping)
            if (o) {
                o->setActive(true);
                if (auto* sense = o->getComponent<findObjectivesSystem>()) sense->setEnabled(true);
            }
    }

    void begin() override {
        otherPowers* powers = casterParts().powers.get();
        note(format("the caster waits at the ground's north-east corner, energy %.0f",
                    powers ? powers->shootsettings.powerAmount : 0));
        walkOntoGround();
        walk(kSightSpot, "walk north into the caster's sight");
        // He fires until his energy is spent.
        actions.push_back(
            {0, [powers] { return !powers || powers->shootsettings.powerAmount < kBoltCost; }});
        actions.push_back({1.5f, [this] {
                               note("the caster's energy is spent");
                               return true;
                           }});
        walk(kOutOfSight, "walk back south out of the caster's sight");
        // The flag is kept by watch(), so this step ends once watch() has seen the bolt lowered,
        // and the walk home does not start while the caster still aims.
        actions.push_back({0, [this] { return !aiming; }});
        walkHome();
    }

    void watch() override {
        PowerCasterParts& p = casterParts();
        otherPowers* powers = p.powers.get();
        if (!powers) return;
        const bool aims = powers->isAimingPower();
        if (aims != aiming) note(aims ? "the caster aims his bolt" : "the caster lowers his bolt");
        aiming = aims;
        const float left = powers->shootsettings.powerAmount;
        // A shot is inferred from a drop in energy between two looks; two bolts fired between them
        // would give a single note with the final amount.
        if (energy >= 0 && left < energy)
            note(format("the caster fires a bolt, energy %.0f", left));
        energy = left;
        auto* life = sceneObject().getComponent<health>();
        const float health = life ? life->healthAmount : 0;
        if (playerHealth >= 0 && health < playerHealth)
            note(format("the player is hit, health %.0f", health));
        playerHealth = health;
    }
};

}  // namespace

void buildPowerCasterStation(std::vector<std::string>& journal) {
    PowerCasterParts& p = casterParts();
    // The parts are static and outlive a build, so they are cleared first; otherwise the sleeping
    // list would keep entries from an earlier build and grow each time.
    p = {};
    provingDuelGround();

    aiCharacterParts caster = buildAICharacter("Power Caster", kBanditFaction, 1, kCasterPost, 180);

    // Down, he stays down after a load.

    if (caster.life) makeCharacterPersistent(*caster.life);
    SceneObject& body = *caster.body;
    findObjectivesSystem& core = *caster.core;
    // From the sight spot at z 85 the post at z 96 is 11 away, inside this radius of 14; the
    // turning point at z 68 is about 28 away, well outside it. Moving the post or the spots means
    // checking these distances again.
    core.fovRadius = 14;
    core.canHearNoises = false;
    core.alertFactionOnSpotted = false;
    // His gun stays holstered: he fights with his power.
    if (caster.brain) caster.brain->attackEnabled = false;
    auto* registry = body.getComponent<playerComponentsManager>();

    // One ray power, a bolt drawn from his own pool, aimed along his eyes.
    SceneObject& bolt = SceneObject::createTemplate("Caster Bolt");
    bolt.addComponent<projectileSystem>();
    auto& powers = body.addComponent<otherPowers>();
    powers.usedByAI = true;
    otherPowers::Powers ray;
    ray.Name = "Caster Bolt";
    ray.projectile = &bolt;
    ray.numberKey = 1;
    ray.useRayCastShoot = true;
    ray.amountPowerNeeded = kBoltCost;
    ray.projectileDamage = 6;
    // The list takes a copy of the power, so its fields have to be set before this line.
    powers.shootsettings.powersList = {ray};
    powers.shootsettings.powersSlotsAmount = 1;
    powers.shootsettings.powerAmount = powers.shootsettings.maxPowerAmount = kCasterEnergy;
    Transform* eyes = core.rayCastPosition.get();
    powers.shootsettings.shootZone = eyes;
    powers.mainCameraTransform = eyes;
    powers.layerToDamage = kPlayerShotLayers;
    powers.regeneratePower = false;
    powers.playerControllerManager = body.getComponent<playerController>();
    powers.playerCollider = body.getComponent<engine::Collider>();
    powers.setPowersModeState(true);
    if (registry) registry->mainOtherPowers = &powers;

    // The powers brain, plugged into the decision core as its powers behaviour: a bolt decision
    // every 0.6 s once the player is within 12 m.
    auto& brain = body.addComponent<AIPowersSystemBrain>();
    brain.attackEnabled = true;
    brain.attackRate = 0.6f;
    brain.mainOtherPowers = &powers;
    brain.mainFindObjectivesSystem = &core;
    brain.mainAINavmeshManager = caster.nav;
    auto& behaviour = body.addComponent<powersAIBehavior>();
    behaviour.mainAIPowersSystemBrain = &brain;
    core.mainPowerAIBehavior = &behaviour;
    // The 11 between the sight spot and the post also lies within this 12, so the player need come
    // no closer to be aimed at and shot at.
    core.minDistanceToAim = core.minDistanceToShoot = 12;
    core.minDistanceToEnemyUsingPowers = 8;
    core.setPowersAttackMode();
    behaviour.setSystemActiveState(true);
    p.powers = &powers;
    p.brain = &brain;

    core.setEnabled(false);
    // This list is all that setOut() wakes: an object put to sleep here but left out of it would
    // stay inactive through the station.
    p.sleeping.push_back(&body);
    if (SceneObject* agent = SceneObject::find("Power Caster Agent")) p.sleeping.push_back(agent);
    for (engine::Ref<SceneObject>& o : p.sleeping) o->setActive(false);
    journal.push_back(
        "proving: a bandit who fights with an energy bolt stands at the north-east corner of the "
        "ground north of the bank's");
}

void playPowerCasterStation(LevelPlayer& player) {
    player.object.addComponent<PowerCasterStation>().journal = &player.journal;
}

}  // namespace content
