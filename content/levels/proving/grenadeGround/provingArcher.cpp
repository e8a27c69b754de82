/*
 * Sets a bow-armed bandit on the grenade ground and gives the player a station that walks into his
 * sight and journals what follows. The two halves share the static ArcherParts: the build fills
 * it, and the station wakes him, watches his actions and puts him away through it, so the build
 * has to come first. Each arrow passes along a chain: the spotted event starts the volley action,
 * ArcherBowHands starts the pull once the bow is loaded and aimed, and the bow's callback counts
 * the arrow and fires it. The end of the volley starts the smoke ability.
 */
#include "content/levels/proving/grenadeGround/provingArcher.h"

#include <string>
#include <vector>

#include "content/characters/aiAbilitiesBrain.h"
#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/proving/grenadeGround/grenadeGroundBandit.h"
#include "content/levels/proving/grenadeGround/provingGrenadeReturn.h"
#include "content/levels/proving/provingFarSouth.h"
#include "content/player/playerFaction.h"
#include "content/player/playerShotLayers.h"
#include "content/rigs/bowRig.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/tracedRound.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIAbilitiesSystemBrain.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/behaviors/abilitiesAIBehavior.h"
#include "src/ai/behaviors/weaponsAIBehavior.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/orders/shootBowSimpleAIAction.h"
#include "src/ai/orders/useAbilitySimpleAIAction.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/bow/bowSystem.h"
#include "src/combat/firearm/simpleWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/powers/abilities/customAbilitySystem.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The sight spot is 12 m north of the post, inside the fovRadius of 14 given to him in the build.
// The step back is 20 m from it, and the walks along z -117 come no nearer than that, so the
// spotting falls on the walk south.
const Vector3 kArcherPost(20, 0, -137), kSightSpot(20, 0, -125), kStepBack(20, 0, -117);
constexpr int kVolley = 3;
constexpr const char* kSmoke = "Smoke";

// What the build hands to the station. It outlives a level, being static, so its objects are held
// by Ref and looked at before each use, and the build resets it whole. The arrow count is raised
// by the bow's callback and read by the station.
struct ArcherParts {
    engine::Ref<SceneObject> archer, agent;
    engine::Ref<bowSystem> bow;
    engine::Ref<shootBowSimpleAIAction> volley;
    engine::Ref<useAbilitySimpleAIAction> smokeAction;
    engine::Ref<SceneObject> smoke;
    std::vector<engine::Ref<SceneObject>> made;
    int arrows = 0;
};
ArcherParts& archerParts() {
    static ArcherParts parts;
    return parts;
}

// The moment of the bow's load action, which the archer has no animation for: once an arrow
// sits on the aimed string and no pull has started, the pull starts.
class ArcherBowHands : public engine::Behaviour {
  public:
    engine::Ref<bowSystem> bow;
    void update() override {
        bowSystem* b = bow.get();
        // This runs each frame, so the last test matters: once a pull has begun it fails, and the
        // pull is not started over. The callback that looses the arrow drops the pull state again,
        // which lets the next loaded arrow be pulled here.
        if (b && b->bowActive && b->aimingBowActive && b->bowLoadedActive &&
            b->lastTimePullBow <= 0)
            b->setPullBowState(true);
    }
};

// Sits on the player, so sceneObject() and healthOf() here mean the player and not the Archer. It
// queues its steps once in begin, while watch compares each frame with the last to tell when
// something starts or ends.
class ArcherStation : public FarSouthStation {
  public:
    ArcherStation() : FarSouthStation("archer", kArcherStart, kArcherEnd) {}

  private:
    bool acting = false, usingAbility = false;
    int arrowsSeen = 0;
    float playerHealth = -1;

    void begin() override {
        ArcherParts& p = archerParts();
        if (SceneObject* a = p.archer.get()) a->setActive(true);
        if (SceneObject* a = p.agent.get()) a->setActive(true);
        if (auto* sense = p.archer ? p.archer->getComponent<findObjectivesSystem>() : nullptr)
            sense->setEnabled(true);
        // The bow is drawn after the body has been made active and his senses switched on, undoing
        // what the build put to sleep for the pilot.
        if (bowSystem* b = p.bow.get()) b->setBowActiveState(true);
        // Taken before the walk, so that the first arrow is measured against his health on
        // arrival.
        playerHealth = healthOf();
        note(
            format("the Archer waits at the ground's south end, his bow drawn; the player's "
                   "health %.0f",
                   playerHealth));
        goTo(Vector3(kFarSouthLaneX, 0, -117), "walk south onto the grenade ground");
        walk(Vector3(kSightSpot.x, 0, -117), "walk east along its north edge");
        walk(kSightSpot, "walk south into the Archer's sight");
        // The step holds the player in sight until its test is true. The arrow count alone would
        // let him go too early: at the third arrow the volley action may still be running, and its
        // end sets off the smoke, so both actions must be over too.
        actions.push_back(
            {0, [this] { return archerParts().arrows >= kVolley && !acting && !usingAbility; }});
        actions.push_back(
            {1, [this] {
                 note(format("the volley is over: %.0f arrows loosed", archerParts().arrows));
                 return true;
             }});
        walk(kStepBack, "walk back north out of his sight");
        walk(Vector3(kFarSouthLaneX, 0, -117), "walk west to the lane");
        actions.push_back({0.5f, [this] {
                               // His station over, he is gone for good: a load of a later
                               // save does not set him out again.
                               ArcherParts& parts = archerParts();
                               putGrenadeGroundBanditAway(parts.archer.get(), parts.agent.get());
                               // The cloud has no parent, so it does not go with the Archer and
                               // has to be switched off by itself.
                               if (SceneObject* s = parts.smoke.get()) s->setActive(false);
                               return true;
                           }});
        backToTheStrip();
    }

    // A result of -1 means that there is no health component; watch takes a negative value as
    // nothing to compare.
    float healthOf() const {
        const auto* life = sceneObject().getComponent<health>();
        return life ? life->healthAmount : -1;
    }

    // The stored flags hold the last frame's state, so each note is written once, at the change.
    // With acting false and the action now running he has just begun to aim; the other way round
    // the volley has just ended. The flags are updated after their comparisons, and the waiting
    // step in begin reads them.
    void watch() override {
        FarSouthStation::watch();
        const shootBowSimpleAIAction* volley = archerParts().volley.get();
        const bool now = volley && volley->isActionActive();
        if (now && !acting) note("the Archer spots the player: his bow action aims");
        if (!now && acting)
            note(format("the Archer's bow action is over after %.0f arrows", archerParts().arrows));
        acting = now;
        // The count is compared with the last one seen, since the callback may raise it between
        // two frames. Only the first arrow is framed as a key moment.
        if (archerParts().arrows > arrowsSeen) {
            arrowsSeen = archerParts().arrows;
            note(format("arrow %.0f flies", arrowsSeen));
            if (arrowsSeen == 1) frameKeyMoment(Vector3(27, 2.5f, -121), Vector3(20, 1.2f, -131));
        }
        const useAbilitySimpleAIAction* smoke = archerParts().smokeAction.get();
        const bool smoking = smoke && smoke->isActionActive();
        if (smoking && !usingAbility) {
            const SceneObject* cloud = archerParts().smoke.get();
            note("the Archer's ability action uses his " + std::string(kSmoke) + " ability" +
                 (cloud && cloud->activeInHierarchy()
                      ? ": a cloud of smoke at his feet, " +
                            format("%.1f m wide", cloud->transform().localScale().x)
                      : std::string(": no smoke")));
        }
        if (!smoking && usingAbility) note("the Archer's ability action is over");
        usingAbility = smoking;
        const float h = healthOf();
        // A fall from 100 to 92 is noted, while a change within 0.01 is taken as rounding. The
        // stored value follows his health up as well as down, so a later hit is measured from what
        // he had just before it.
        if (playerHealth >= 0 && h < playerHealth - 0.01f)
            note(format("the player is hit, health %.0f", h));
        playerHealth = h;
    }
};

// The Archer's arrows: a ray shot along his bow's sight, with an arrow's brown streak.
simpleWeaponSystem& arrowShooter(SceneObject& body, SceneObject& sight) {
    SceneObject& hold = SceneObject::create("Archer Arrow Shooter", &body.transform());
    auto& shooter = hold.addComponent<simpleWeaponSystem>();
    weaponInfo& w = shooter.weaponSettings;
    w.Name = "Regular Arrow";
    w.projectilesPerShoot = 1;
    w.useRayCastShoot = true;
    w.useFakeProjectileTrails = true;
    // Three arrows that all strike take at most 24 before anything else alters the damage.
    w.projectileDamage = 8;
    w.fireRate = 0.2f;
    w.clipSize = 1;
    w.infiniteAmmo = true;
    // The arrow leaves from the same transform that mainCameraTransform aims along, so where the
    // sight points is where the ray goes.
    w.projectilePosition = {&sight.transform()};
    // Made with each build of the level: a template lives as long as its scene.
    SceneObject& round = tracedRound(
        "Archer Arrow Round", "Archer Arrow Streak",
        {0.25f, 0.04f, 0.02f, Color(0.45f, 0.3f, 0.15f, 1), Color(0.45f, 0.3f, 0.15f, 0)});
    shooter.weaponProjectile = &round;
    shooter.projectilesPoolEnabled = false;
    shooter.mainCameraTransform = &sight.transform();
    // Every layer but that of the trigger volumes, so a volume standing between the two does not
    // stop an arrow.
    shooter.layer = ~(1 << kTriggerVolumeLayer);
    shooter.targetToDamageLayer = kPlayerShotLayers;
    shooter.playerControllerGameObject = &body;
    shooter.playerCollider = body.getComponent<engine::Collider>();
    // The component is left disabled: the bow holds it as its weapon and calls on it when an arrow
    // is loosed.
    shooter.setEnabled(false);
    return shooter;
}

// The Archer's "Smoke" ability: a press sets a cloud of smoke down at his feet for a while. His
// abilities brain uses it when asked, through his ability action.
void giveSmoke(ArcherParts& p, aiCharacterParts& c) {
    SceneObject& body = *c.body;
    auto* motor = body.getComponent<playerController>();
    playerAbilitiesSystem& abilities = addCharacterAbilities(c);
    // Made without a parent, so the cloud stays where it was set down even if he walks on.
    SceneObject& cloud = SceneObject::create("Archer Smoke");
    cloud.transform().setLocalScale(Vector3(3, 2, 3));
    giveBoxLook(cloud, Vector3(1, 1, 1));
    giveColourLook(cloud, Color(0.7f, 0.7f, 0.72f, 0.6f), "Archer Smoke");
    cloud.setActive(false);
    p.smoke = &cloud;
    SceneObject& holder = SceneObject::create("Archer Smoke Ability", &body.transform());
    auto& ability = holder.addComponent<customAbilitySystem>();
    ability.Name = kSmoke;
    ability.abilityEnabled = true;
    ability.useInputOnPressDown = true;
    ability.useEventOnPressDown = true;
    ability.mainPlayerAbilitiesSystem = &abilities;
    ability.eventOnPressDown.addListener(
        [b = engine::Ref<SceneObject>(&body), s = engine::Ref<SceneObject>(&cloud)] {
            if (!b || !s) return;
            // The box is 2 m high and placed by its middle, so raising it by 1 m rests its base at
            // his feet.
            s->transform().setPosition(b->transform().position() + Vector3(0, 1, 0));
            s->setActive(true);
        });
    abilities.abilityInfoList.push_back(&ability);

    // The brain is given the same name as the ability, kSmoke; the action below asks for it by
    // that name too, so the three have to agree.
    AIAbilitiesSystemBrain& brain = addAskedAbilityBrain(c, abilities, motor, kSmoke, 2);

    auto& action = body.addComponent<useAbilitySimpleAIAction>();
    action.useUpdateSystemCoroutine = true;
    action.mainAIAbilitiesSystemBrain = &brain;
    action.mainFindObjectivesSystem = c.core;
    p.smokeAction = &action;
}

}  // namespace

void buildArcherStation(std::vector<std::string>& journal) {
    ArcherParts& p = archerParts();
    // Clears what an earlier build left: a count still at 3 would end the station's wait for the
    // volley at once.
    p = {};
    provingGrenadeGround();

    aiCharacterParts c = buildAICharacter("Archer", kBanditFaction, 1, kArcherPost, 0);

    // Down or put away, he stays away after a load.
    keepGrenadeGroundBandit(c);
    SceneObject& body = *c.body;
    findObjectivesSystem& sense = *c.core;
    // Together these leave him to his own eyes within 14 m: noise from elsewhere does not rouse
    // him, and his spotting the player does not call in others of his faction.
    sense.fovRadius = 14;
    sense.canHearNoises = false;
    sense.alertFactionOnSpotted = false;
    // He fights with his bow alone.
    if (c.brain) c.brain->attackEnabled = false;
    if (auto* guns = body.getComponent<weaponsAIBehavior>()) guns->setSystemActiveState(false);

    BowRig rig = handOverBow(
        body, 1.4f, p.made, [](const std::string&) {},
        [] {
            ArcherParts& parts = archerParts();
            // Counted here, at the moment of release, so the station's number is of arrows loosed
            // and not of hits.
            ++parts.arrows;
            if (bowSystem* b = parts.bow.get()) {
                b->fireCurrentBowWeapon();
                // Dropping the pull after the shot readies the string for ArcherBowHands; left
                // pulled, the second arrow would never get its own pull.
                b->setPullBowState(false);
            }
        });
    bowSystem& bow = *rig.bow;
    // The bow's first weapon entry gets the traced shooter, so fireCurrentBowWeapon has his own
    // arrows to fire.
    bow.bowWeaponSystemInfoList.front().mainSimpleWeaponSystem = &arrowShooter(body, *rig.sight);
    body.addComponent<ArcherBowHands>().bow = &bow;
    p.bow = &bow;

    // His volley: as he spots the player, three arrows at him, no faster than one a second.
    auto& volley = body.addComponent<shootBowSimpleAIAction>();
    volley.useUpdateSystemCoroutine = true;
    volley.useAmountOfProjectilesToShoot = true;
    volley.amountOfProjectilesToShoot = kVolley;
    volley.useFireRate = true;
    volley.fireRate = 1;
    volley.mainBowSystem = &bow;
    volley.mainFindObjectivesSystem = &sense;
    p.volley = &volley;
    sense.useEventOnSpotted = true;
    // A second spotting during a volley is ignored, so the action is not restarted halfway, and a
    // target not tagged "Player" gets no arrows. The target is set before the start, so the action
    // begins with somebody to aim at.
    sense.eventOnSpotted.addListener([v = engine::Ref<shootBowSimpleAIAction>(&volley), &sense] {
        SceneObject* target = sense.getCurrentTargetToAttack();
        shootBowSimpleAIAction* action = v.get();
        if (!action || action->isActionActive() || !target || target->tag() != "Player") return;
        action->setCustomTarget(&target->transform());
        action->startAIAction();
    });

    // This has to come before the listener below, which copies p.smokeAction as it is made: copied
    // earlier, the Ref would be empty and no smoke would follow the volley.
    giveSmoke(p, c);
    // His volley over, he covers himself with smoke.
    volley.useEventOnEndAction = true;
    volley.eventOnEndAction.addListener([a = p.smokeAction] {
        if (useAbilitySimpleAIAction* action = a.get())
            action->setCurrentAbilityNameAndStartAIAction(kSmoke);
    });

    p.archer = &body;
    p.agent = SceneObject::find("Archer Agent");
    // Played by hand he stands, his bow drawn, from the level's start; the pilot wakes him in
    // his window.
    if (AreaDriver::playedByHand()) {
        bow.setBowActiveState(true);
    } else {
        // The senses go off along with the body, so begin has to switch on three things: the body,
        // the agent and the senses.
        sense.setEnabled(false);
        body.setActive(false);
        if (SceneObject* agent = p.agent.get()) agent->setActive(false);
    }
    journal.push_back("proving: a bandit with a bow stands on the grenade ground's east side");
}

void playArcherStation(LevelPlayer& player) {
    // The journal is set on the component as soon as it is added, since the station's notes go
    // there.
    player.object.addComponent<ArcherStation>().journal = &player.journal;
}

}  // namespace content
