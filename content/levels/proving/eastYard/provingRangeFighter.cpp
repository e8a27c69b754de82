#include "content/levels/proving/eastYard/provingRangeFighter.h"

#include <string>
#include <utility>
#include <vector>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/proving/eastYard/provingEastYard.h"
#include "content/levels/proving/provingWindowStand.h"
#include "content/player/playerFaction.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/navigation/navMeshAgent.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/changeAIAttackModeByDistance.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

const Vector3 kFighterPost(112, 0, 8);
// In his sight at range, close up beside him, and back out at range.
const Vector3 kFarSpot(108, 0, -4);
const Vector3 kCloseSpot(110.5f, 0, 5.5f);
// Below this distance he fights with the pistol; beyond the sprint distance he runs.
constexpr float kShortRange = 6, kSprintBeyond = 10;

struct RangeFighterParts {
    engine::Ref<findObjectivesSystem> sense;
    engine::Ref<AINavMesh> nav;
    engine::Ref<playerWeaponsManager> weapons;
    engine::Ref<playerController> motor;
    engine::Ref<changeAIAttackModeByDistance> ranges;
};
RangeFighterParts& rangeParts() {
    static RangeFighterParts parts;
    return parts;
}

class RangeFighterStation : public EastYardStation {
  public:
    RangeFighterStation()
        : EastYardStation("range fighter", kRangeFighterStart, kRangeFighterEnd) {}

  private:
    std::string weapon;
    bool running = false, targeted = false, watching = true;

    static std::string weaponInHand() {
        playerWeaponsManager* w = rangeParts().weapons.get();
        return w ? w->getCurrentWeaponName() : std::string();
    }
    static float distance() {
        AINavMesh* nav = rangeParts().nav.get();
        return nav ? nav->getCurrentDistanceToTarget() : 0;
    }
    bool targetsPlayer() const {
        findObjectivesSystem* s = rangeParts().sense.get();
        return s && s->getCurrentTargetToAttack() == &sceneObject();
    }
    // Waits for the fighter to hold `name` for a target at the range the step names; `framed`
    // frames the key moment as it is noted.
    void waitForWeapon(const char* name, const char* range, bool framed = false) {
        actions.push_back({0, [this, name, range, framed] {
                               if (weaponInHand() != name) return false;
                               note(std::string("with the player ") + range +
                                    ", the fighter holds his " + name);
                               if (framed)
                                   frameKeyMoment(Vector3(107, 2.5f, 2), Vector3(111.5f, 1.2f, 7));
                               return true;
                           }});
    }

    void begin() override {
        note("the fighter stands with his " + weaponInHand());
        walkToYard(kFarSpot);
        actions.push_back({0, [this] { return targetsPlayer(); }});
        waitForWeapon("Rifle", "far");
        walk(kCloseSpot, "walk up to the fighter");
        waitForWeapon("Pistol", "close", true);
        walk(kFarSpot, "walk back out of his short range");
        waitForWeapon("Rifle", "far again");
        // On the way home the player leaves the fighter's sight for good.
        actions.push_back({0, [this] {
                               watching = false;
                               return true;
                           }});
        walkHome();
    }
    void watch() override {
        EastYardStation::watch();
        if (!watching) return;
        const bool now = targetsPlayer();
        if (now != targeted) note(now ? "the fighter targets the player" : "the fighter lets go");
        targeted = now;
        const std::string held = weaponInHand();
        if (held != weapon && targeted)
            note("the fighter changes to his " + held + format(" at %.1f m", distance()));
        weapon = held;
        playerController* motor = rangeParts().motor.get();
        const bool runs = motor && motor->isPlayerRunning();
        if (runs != running)
            note((runs ? "the fighter runs" : "the fighter stops running") +
                 format(", %.1f m from his target", distance()));
        running = runs;
    }
};

}  // namespace

void buildRangeFighterStation(std::vector<std::string>& journal) {
    RangeFighterParts& p = rangeParts();
    p = {};
    provingEastYardGround();
    aiCharacterParts fighter =
        buildAICharacter("Range Fighter", kBanditFaction, 1, kFighterPost, 180);
    findObjectivesSystem& sense = *fighter.core;
    sense.fovRadius = 20;
    // He keeps his fight to himself: the yard's other bandits are not called to it.
    sense.alertFactionOnSpotted = false;
    SceneObject& body = *fighter.body;
    auto* weapons = body.getComponent<playerWeaponsManager>();

    // The brain's change of attack mode takes the named weapon in hand.
    auto& ranges = body.addComponent<changeAIAttackModeByDistance>();
    ranges.changeAttackModeBasedOnDistanceToTarget = true;
    ranges.maxDistanceForShortRangeAttackMode = kShortRange;
    ranges.shortRangeAttackModeName = "Pistol";
    ranges.longRangeAttackModeName = "Rifle";
    ranges.useSprintBasedOnDistanceToTarget = true;
    ranges.minDistanceToTargetToSprint = kSprintBeyond;
    ranges.mainFindObjectivesSystem = &sense;
    ranges.mainPlayerController = body.getComponent<playerController>();
    sense.changeAttackModeBasedOnDistanceToTarget = true;
    sense.mainDhangeAIAttackModeByDistance = &ranges;
    if (weapons)
        fighter.brain->eventToChangeAttackMode.addPersistentListener(
            *weapons, &playerWeaponsManager::changeCurrentWeaponByName);

    p.sense = &sense;
    p.nav = fighter.nav;
    p.weapons = weapons;
    p.motor = body.getComponent<playerController>();
    p.ranges = &ranges;
    // He stands only in his window: earlier, the yard's stations before his (the flying turret's
    // south of his post) brought the player within his sight, and he left his post after him.
    std::vector<engine::Ref<SceneObject>> parts{&body};
    if (engine::NavMeshAgent* agent = fighter.nav ? fighter.nav->agent.get() : nullptr)
        parts.push_back(&agent->sceneObject());
    standInWindow("Range Fighter Stand", std::move(parts), kRangeFighterStart, kRangeFighterEnd);
    journal.push_back(
        "proving: a bandit with a rifle and a pistol stands in the east yard at x 112");
}

void playRangeFighterStation(LevelPlayer& player) {
    player.object.addComponent<RangeFighterStation>().journal = &player.journal;
}

}  // namespace content
