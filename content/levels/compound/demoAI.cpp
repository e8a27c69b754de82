#include "content/levels/compound/demoAI.h"

#include <algorithm>
#include <cmath>

#include "content/characters/aiCharacterTemplate.h"
#include "content/characters/remoteControlledCharacter.h"
#include "content/levels/areaDriver.h"
#include "content/levels/compound/demoGunfight.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/behaviour.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/navigation/navMeshAgent.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/behaviors/weaponsAIBehavior.h"
#include "src/ai/factionSystem.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/ai/navigation/AIWayPointPatrol.h"
#include "src/character/controller/playerController.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/health/health.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Time;
using engine::Vector3;
using relation = factionSystem::relationInfo::relationType;

// Where the player stops to fight, at the area's north-west corner, facing east.
const Vector3 kFightSpot(23.5f, 0, -28);
// A calm bandit's detection sphere, and the one it gets when the player enters the area.
constexpr float kCalmSight = 8, kAwakeSight = 22;
// The bandits' patrol: a loop in the east half of the area, at least 12 m from the devices
// building and 14 m from the save area, so that a calm bandit's 8 m sphere never reaches them.
const Vector3 kPatrol[] = {Vector3(34, 0, -37), Vector3(42, 0, -37), Vector3(42, 0, -44),
                           Vector3(34, 0, -44)};

// A bandit the player's side has caught: he stands with his pistol in the area's north-east
// corner, out of the fight and out of its line of fire (neither side fights a captive), for the
// player to take over with the remote control's key.
constexpr const char* kCaptives = "Captives";
const Vector3 kCaptiveAt(46, 0, -26);

struct aiCharacter {
    SceneObject* body = nullptr;
    findObjectivesSystem* core = nullptr;
    AINavMesh* nav = nullptr;
    health* life = nullptr;
};

// Makes the scene's faction table: the player's faction and the bandits, enemies both ways, and
// the captives, whom neither side fights.
void buildFactions() {
    auto& factions =
        SceneObject::create(factionSystem::mainManagerName).addComponent<factionSystem>();
    factions.factionList = {
        {"Player",
         false,
         false,
         false,
         {{"Bandits", 1, relation::enemy}, {kCaptives, 2, relation::neutral}}},
        {"Bandits",
         false,
         false,
         false,
         {{"Player", 0, relation::enemy}, {kCaptives, 2, relation::neutral}}},
        {kCaptives,
         false,
         false,
         false,
         {{"Player", 0, relation::neutral}, {"Bandits", 1, relation::neutral}}}};
    factions.getFactionStringList();
}

// An armed character of the area, whose spotting and fall go to the journal.
aiCharacter buildCharacter(const char* name, const std::string& faction, int factionIndex,
                           Vector3 at, float facing, std::vector<std::string>& journal) {
    aiCharacterParts parts = buildAICharacter(name, faction, factionIndex, at, facing);
    findObjectivesSystem& core = *parts.core;
    core.fovRadius = kCalmSight;
    const std::string who = name;
    parts.life->deadFuncionCall.addListener(
        [&journal, who] { journal.push_back(timeStamp() + "ai: " + who + " is down"); });
    core.useEventOnSpotted = true;
    core.eventOnSpotted.addListener([&journal, &core, who] {
        SceneObject* target = core.getCurrentTargetToAttack();
        journal.push_back(timeStamp() + "ai: " + who + " spotted " +
                          (target ? target->name() : std::string("something")));
    });
    // Asleep until the player comes: the patrol walks, the senses wait.
    core.setEnabled(false);
    return {parts.body, parts.core, parts.nav, parts.life};
}

// Wakes the characters when the player enters the area in the window, and plays the player's side
// of the fight through the input layer: draw (G), aim (right mouse button), fire (left mouse
// button) at the nearest standing bandit, reload (R) when the magazine is empty, holster (G) when
// both are down.
class AIArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    std::vector<aiCharacter> bandits;
    aiCharacter friendly;

    void update() override {
        progress.keep(phase);
        const float now = levelTime();
        // The holster key pressed on the last step is let go once the area is done.
        if (phase == Phase::done) fight.releaseHeld();
        if (now < kAIAreaStart || phase == Phase::done) return;
        if (!awake && !(playerInArea() && (wakeUp(), true))) return;
        engine::InputSystem* input = engine::InputSystem::current();
        if (!input || !weapons) return;
        // The look input eases toward the aimed bandit each frame while the weapon is out.
        fight.steerLook();
        if (fight.releaseHeld() || fight.waiting()) return;
        noteEngagements();
        callFriendWhenSpotted(now);
        const Vector3 at = weapons->sceneObject().transform().position();
        static constexpr PhaseStep steps[] = {&AIArea::walking, &AIArea::drawing, &AIArea::fighting,
                                              &AIArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, at});
    }

  private:
    using Frame = PhaseFrame;
    using PhaseStep = void (AIArea::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void walking(const Frame& f) {
        if (Vector3::distance(Vector3(f.at.x, 0, f.at.z), kFightSpot) > 0.6f &&
            f.now < kAIAreaEnd - 15)
            return;
        fight.press(KeyCode::G, "ai: press G, draw the " + weapons->currentWeaponName);
        next(Phase::drawing, 0.2f);
    }

    void drawing(const Frame&) {
        if (!weapons->isPlayerCarringWeapon()) return;
        aimAtNearest();
        fight.click(1, "ai: right mouse button, aim at the bandits");
        next(Phase::fighting, 0.5f);
    }

    void fighting(const Frame& f) {
        if (standing() == 0 || f.now > kAIAreaEnd - 11) {
            if (standing() == 0) frameDownedBandits(f.at);
            note(standing() == 0 ? "ai: both bandits are down" : "ai: out of time");
            noteShots();
            fight.press(KeyCode::G, "ai: press G, holster");
            fight.stopAiming();
            fight.steerLook();
            next(Phase::done, 0.2f);
            return;
        }
        switch (fight.reloadIfNeeded(KeyCode::R, "ai: press R, reload")) {
            case GunfightDriver::Reload::underWay:
                return;
            case GunfightDriver::Reload::pressed:
                next(Phase::fighting, 0.3f);
                return;
            case GunfightDriver::Reload::none:
                break;
        }
        // The player holds fire until a bandit comes within 20 m and the look rests on it.
        if (!fight.fireIfOnTarget(aimAtNearest())) return;
        ++shots;
        next(Phase::fighting, 0.3f);
    }

    void done(const Frame&) {}

    enum class Phase { walking, drawing, fighting, done };
    Phase phase = Phase::walking;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"demoAI"};
    bool awake = false;
    bool friendCalled = false;
    float spottedAt = -1;
    playerWeaponsManager* weapons = nullptr;
    GunfightDriver fight;
    int shots = 0;
    std::vector<const findObjectivesSystem*> engaged;

    // The player has come south of the devices building's line, east of x 20.5.
    bool playerInArea() {
        SceneObject* player = SceneObject::findWithTag("Player");
        if (!player) return false;
        const Vector3 at = player->transform().position();
        return at.x > 20.5f && at.z < -24;
    }

    void wakeUp() {
        awake = true;
        for (aiCharacter& c : bandits) {
            c.core->fovRadius = kAwakeSight;
            c.core->setEnabled(true);
        }
        // The first bandit heard the player coming and looks all around.
        bandits[0].core->visionRange = 360;
        SceneObject* player = SceneObject::findWithTag("Player");
        weapons = player ? player->getComponent<playerWeaponsManager>() : nullptr;
        fight.journal = journal;
        fight.weapons = weapons;
        note("ai: the player enters the area, the guards wake up");
    }

    // The picture of the downed bandits: from 5 m before them on the player's side, looking
    // down at them.
    void frameDownedBandits(Vector3 player) {
        Vector3 centre;
        int n = 0;
        for (const aiCharacter& c : bandits)
            if (c.body) centre = centre + c.body->transform().position(), ++n;
        if (n == 0) return;
        centre = centre * (1.0f / n);
        Vector3 back = player - centre;
        back.y = 0;
        back = back.magnitude() > 0.1f ? back.normalized() : Vector3(0, 0, -1);
        frameKeyMoment(centre + back * 5 + Vector3(0, 3, 0), centre);
    }

    // The friendly guard comes out of cover a second after a bandit spotted the player.
    void callFriendWhenSpotted(float now) {
        if (friendCalled) return;
        bool playerSpotted = false;
        for (const aiCharacter& c : bandits) {
            SceneObject* target = c.core->getCurrentTargetToAttack();
            playerSpotted |= c.core->onSpotted && target && target->compareTag("Player");
        }
        if (!playerSpotted) return;
        if (spottedAt < 0) spottedAt = now;
        if (now < spottedAt + 1) return;
        friendCalled = true;
        friendly.body->setActive(true);
        friendly.core->setEnabled(true);
        note("ai: the friendly guard comes out to help");
    }

    // Rounds each computer-run character fired since it woke, from its magazines.
    void noteShots() {
        std::vector<aiCharacter> all = bandits;
        all.push_back(friendly);
        std::string line = "ai: shots fired by";
        for (const aiCharacter& c : all) {
            int fired = 0;
            if (auto* w = c.body->getComponent<playerWeaponsManager>())
                for (const char* name : {"Pistol", "Rifle"})
                    if (playerWeaponSystem* gun = w->getWeaponSystemByName(name))
                        fired += gun->getMagazineSize() - gun->getProjectilesInMagazine();
            line += " " + c.body->name() + " " + std::to_string(fired) + ",";
        }
        line.pop_back();
        note(line);
    }

    int standing() const {
        int n = 0;
        for (const aiCharacter& c : bandits)
            if (!c.life->isDead()) ++n;
        return n;
    }

    // Writes each character's first frame in the spotted state, with its target.
    void noteEngagements() {
        std::vector<aiCharacter> all = bandits;
        all.push_back(friendly);
        for (const aiCharacter& c : all) {
            if (!c.core->onSpotted || !c.core->getCurrentTargetToAttack()) continue;
            if (std::find(engaged.begin(), engaged.end(), c.core) != engaged.end()) continue;
            engaged.push_back(c.core);
            note("ai: " + c.body->name() + " engages " +
                 c.core->getCurrentTargetToAttack()->name());
        }
    }

    // Picks the nearest standing bandit's chest as the point the look input steers to.
    // Returns the distance to it, or a very large one when nobody is standing.
    float aimAtNearest() {
        constexpr float none = 1e9f;
        engine::Transform* view = weapons->getMainCameraTransform();
        if (!view) return none;
        const aiCharacter* best = nullptr;
        float bestDistance = none;
        for (const aiCharacter& c : bandits) {
            if (c.life->isDead()) continue;
            const float d = Vector3::distance(c.body->transform().position(), view->position());
            if (d < bestDistance) {
                bestDistance = d;
                best = &c;
            }
        }
        if (!best) {
            fight.stopAiming();
            return none;
        }
        return fight.aimAt(best->body->transform().position());
    }

    void note(const std::string& line) {
        if (journal && !line.empty()) journal->push_back(timeStamp() + line);
    }
    void next(Phase p, float delay) {
        phase = p;
        fight.waitFor(delay);
    }
};

}  // namespace

void buildAIArea(std::vector<std::string>& journal) {
    buildFactions();
    auto& path = SceneObject::create("Bandit Patrol").addComponent<AIWayPointPatrol>();
    AIWayPointPatrol::patrolElementInfo loop;
    loop.name = "Patrol 1";
    int number = 1;
    for (const Vector3& p : kPatrol) {
        auto& point = SceneObject::create(std::to_string(number++), &path.transform());
        point.transform().setPosition(p);
        loop.wayPoints.push_back(&point.transform());
    }
    path.patrolList.push_back(loop);

    auto& area = SceneObject::create("AI Area").addComponent<AIArea>();
    area.journal = &journal;
    const Vector3 starts[] = {kPatrol[0], kPatrol[2]};
    const char* names[] = {"Bandit 1", "Bandit 2"};
    for (int i = 0; i < 2; ++i) {
        aiCharacter c = buildCharacter(names[i], "Bandits", 1, starts[i], 270, journal);
        auto& patrol = c.body->addComponent<AIPatrolSystem>();
        patrol.patrolPath = &path;
        patrol.mainAINavmesh = c.nav;
        patrol.changeBetweenPointRandomly = false;
        patrol.generalWaitTimeBetweenPoints = 1.5f;
        // The second bandit walks the loop the other way round.
        patrol.moveOnReversePatrolDirectionEnabled = i == 1;
        c.core->AIPatrolManager = &patrol;
        // A save keeps where he is on his round, his place, health and rounds.
        makeCharacterStatePersistent(*c.life, names[i]);
        area.bandits.push_back(c);
    }
    // In cover (out of the scene) until a bandit spotted the player.
    area.friendly =
        buildCharacter("Friendly Guard", "Player", 0, Vector3(21.5f, 0, -33), 90, journal);
    area.friendly.body->setActive(false);
    area.friendly.core->fovRadius = kAwakeSight;
    area.friendly.life->healthAmount = area.friendly.life->maxHealthAmount = 400;
    // A trained guard: its rounds hurt three times as much as a bandit's.
    if (auto* w = area.friendly.body->getComponent<playerWeaponsManager>())
        w->damageMultiplierStat = 0.3f;
    makeCharacterStatePersistent(*area.friendly.life, "friendly guard");
    journal.push_back(
        "AI area built: two bandits patrolling at x 34..42, z -44..-37, a friendly guard in cover "
        "at (21.5, 0, -33)");
    aiCharacter captive =
        buildCharacter(kCapturedBanditName, kCaptives, 2, kCaptiveAt, 270, journal);
    makeRemoteControllable(
        {captive.body, captive.core, captive.nav, nullptr, nullptr, captive.life});
    journal.push_back("AI area built: the captured bandit stands at (46, 0, -26)");
}

std::vector<DemoPilot::Step> aiAreaSteps() {
    using S = DemoPilot;
    return {
        S::walkToStep(kAIAreaStart, "run east along the strip towards the AI area",
                      Vector3(21, 0, -2.5f), true, 0.8f),
        S::walkToStep(kAIAreaStart + 0.1f, "run south past the items area and the devices building",
                      Vector3(21, 0, -28), true, 0.8f),
        S::walkToStep(kAIAreaStart + 0.2f, "walk east into the AI area", kFightSpot, false, 0.5f),
        S::walkToStep(kAIAreaEnd - 10.5f, "run back to x 21", Vector3(21, 0, -28), true, 0.8f),
        S::walkToStep(kAIAreaEnd - 10.4f, "run back north to the strip", Vector3(21, 0, -2.5f),
                      true, 0.8f),
        S::walkToStep(kAIAreaEnd - 10.3f, "run west onto the strip", Vector3(15.5f, 0, -2.5f), true,
                      0.5f),
        DemoPilot::Step{kAIAreaEnd - 1, "stop on the strip", 0, 0, false, false},
    };
}

}  // namespace content
