#include "content/levels/depot/depotPatrolYard.h"

#include <cmath>
#include <vector>

#include "content/characters/aiCharacterTemplate.h"
#include "content/levels/areaDriver.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/audio/audioClip.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/factionSystem.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/ai/navigation/AIWayPointPatrol.h"
#include "src/ai/senses/footStepManager.h"
#include "src/ai/senses/footStepSurfaceSystem.h"
#include "src/ai/senses/noiseSystem.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;
using relation = factionSystem::relationInfo::relationType;

constexpr const char* kBanditName = "Yard Bandit";
// The bandit's beat at the yard's far end, east to west and back.
const Vector3 kPatrol[] = {Vector3(-74, 0, 4), Vector3(-90, 0, 4)};
// The yard's gate, the grass, the metal plate and the tin can on the player's way west.
const Vector3 kGate(-50, 0, 0);
const Vector3 kGrassCentre(-55.5f, 0, 0), kGrassSize(5, 0.02f, 4);
const Vector3 kPlateCentre(-61, 0, 0), kPlateSize(4, 0.02f, 4);
const Vector3 kBeforeCan(-64.2f, 0, 0);
const Vector3 kCanSpot(-66, 0, 0);
const Vector3 kPastCan(-67.5f, 0, 0);
const Vector3 kStrip(-3, 0, 0);

float flatDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

engine::Material* flatColour(const std::string& name, engine::Color colour) {
    engine::Material* look = engine::Material::create(engine::Shader::find("Standard"));
    look->setName(name);
    look->setColor(colour);
    return look;
}

// A patch of ground flush with the yard, marked with its surface.
void surfacePatch(const char* name, const char* surface, Vector3 centre, Vector3 size,
                  engine::Color colour) {
    SceneObject& patch = box(name, centre + Vector3(0, 0.005f - size.y / 2, 0), size);
    patch.addComponent<footStepSurfaceSystem>().surfaceName = surface;
    if (auto* renderer = patch.getComponent<engine::MeshRenderer>())
        renderer->setSharedMaterial(flatColour(name, colour));
}

// A footprint template: a flat sole-sized mark, kept switched off (the copies are switched on).
SceneObject* printTemplate(const char* name, engine::Color colour) {
    SceneObject& mark = SceneObject::create(name);
    const Vector3 size(0.11f, 0.004f, 0.26f);
    giveBoxLook(mark, size);
    if (auto* renderer = mark.getComponent<engine::MeshRenderer>())
        renderer->setSharedMaterial(flatColour(name, colour));
    mark.setActive(false);
    return &mark;
}

// The scene's faction table with the player's faction and the bandits, enemies both ways; an
// existing table gets the factions it lacks. Returns the bandits' index.
int banditFaction() {
    factionSystem* table = factionSystem::Instance();
    if (!table)
        if (SceneObject* holder = SceneObject::find(factionSystem::mainManagerName))
            table = holder->getComponent<factionSystem>();
    if (!table)
        table = &SceneObject::create(factionSystem::mainManagerName).addComponent<factionSystem>();
    if (!table->checkIfFactionExists("Player"))
        table->factionList.push_back({"Player", false, false, false, {}});
    if (!table->checkIfFactionExists("Bandits"))
        table->factionList.push_back({"Bandits", false, false, false, {}});
    const int player = table->getFactionIndex("Player"),
              bandits = table->getFactionIndex("Bandits");
    const auto enemies = [table](int own, const char* other, int otherIndex) {
        auto& relations = table->factionList[static_cast<size_t>(own)].relationWithFactions;
        for (const auto& r : relations)
            if (r.factionName == other) return;
        relations.push_back({other, otherIndex, relation::enemy});
    };
    enemies(player, "Bandits", bandits);
    enemies(bandits, "Player", player);
    table->getFactionStringList();
    return bandits;
}

// The yard's ground takes prints of the player's steps: dark green bruises on the grass, grey
// scuffs on the metal plate, alternating either side of the walk line.
void printPlayerSteps(SceneObject& player) {
    auto* steps = player.getComponent<footStepManager>();
    if (!steps) return;
    steps->useFootPrints = true;
    steps->useFootPrintsFromStates = true;
    steps->usePoolingSystemEnabled = false;
    steps->useFootPrintMaxAmount = true;
    steps->footPrintMaxAmount = 60;
    steps->maxFootPrintDistance = 1;
    steps->distanceBetweenPrintsInFisrtPerson = 0.12f;
    for (footStepManager::footStepsLayer& l : steps->footSteps) {
        SceneObject* print = nullptr;
        if (l.Name == "Grass")
            print = printTemplate("Grass Footprint", engine::Color(0.12f, 0.3f, 0.1f, 1));
        else if (l.Name == "Metal")
            print = printTemplate("Metal Footprint", engine::Color(0.35f, 0.36f, 0.38f, 1));
        l.useFootPrints = print != nullptr;
        l.rightFootPrint = l.leftFootPrint = print;
    }
}

// Plays the area through the pilot: to the gate, over the grass and the metal plate at a walk,
// through the tin can once the bandit has his back to it, and back to the strip once he has turned
// round.
class PatrolYard : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<DemoPilot> pilot;

    void update() override {
        progress.keep(phase);
        const float now = levelTime();
        if (now < kPatrolYardStart || phase == Phase::done) return;
        if (!bandit && !findBandit()) return;
        // A level built from a save made past the first phase goes on from its phase: the
        // bandit walks his beat awake and listening again, as that phase woke him.
        if (!awake && phase != Phase::idle) wake();
        noteSteps();
        const Vector3 at = transform().position();
        static constexpr PhaseStep steps[] = {&PatrolYard::idle,        &PatrolYard::toGate,
                                              &PatrolYard::overPatches, &PatrolYard::waitingForBack,
                                              &PatrolYard::kicking,     &PatrolYard::heard,
                                              &PatrolYard::back,        &PatrolYard::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({now, at});
    }

  private:
    using Frame = PhaseFrame;
    using PhaseStep = void (PatrolYard::*)(const Frame&);

    // The phases, one function each, in the order of Phase.
    void idle(const Frame&) {
        wake();
        walk("run west along the strip to the patrol yard", kGate, true);
        enter(Phase::toGate);
    }

    void toGate(const Frame& f) {
        if (flatDistance(f.at, kGate) > 0.6f) return;
        walk("walk west over the grass and the metal plate", kBeforeCan, false);
        enter(Phase::overPatches);
    }

    void overPatches(const Frame& f) {
        if (flatDistance(f.at, kBeforeCan) > 0.5f) return;
        note("at the tin can, waiting for the bandit to turn his back");
        enter(Phase::waitingForBack);
    }

    void waitingForBack(const Frame& f) {
        // He walks west, away from the can, well down his beat (or time runs short).
        if (!(banditWalkingWest() && bandit->transform().position().x < -77) &&
            f.now < kPatrolYardStart + 30)
            return;
        // Armed only f.now: the can settling on the ground makes no noise.
        if (SceneObject* can = SceneObject::find("Yard Tin Can"))
            if (auto* rattle = can->getComponent<noiseSystem>()) rattle->setUseNoiseState(true);
        walk("walk west through the tin can", kPastCan, false, 0.5f);
        enter(Phase::kicking);
    }

    void kicking(const Frame& f) {
        if (banditCore->isCheckingNoise()) {
            note(std::string(kBanditName) + " heard the can rattle");
            // Off before he comes to look.
            walk("run back east to the strip", kStrip, true);
            enter(Phase::heard);
        } else if (f.now > since + 8) {
            note(std::string(kBanditName) + " did not hear the can");
            runBack();
        }
    }

    void heard(const Frame& f) {
        if (facingCan() > 0.7f) {
            frameTurn();
            note(std::string(kBanditName) + " turned round to face the noise");
            enter(Phase::back);
        } else if (f.now > since + 4) {
            note(std::string(kBanditName) + " did not turn round");
            enter(Phase::back);
        }
    }

    void back(const Frame& f) {
        if (flatDistance(f.at, kStrip) > 0.6f && f.now < kPatrolYardEnd - 1) return;
        note(format("back on the strip at x %.1f", f.at.x));
        enter(Phase::done);
    }

    void done(const Frame&) {}

    enum class Phase { idle, toGate, overPatches, waitingForBack, kicking, heard, back, done };
    Phase phase = Phase::idle;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"depotPatrolYard"};
    bool awake = false;
    float since = 0;
    engine::Ref<SceneObject> bandit;
    engine::Ref<findObjectivesSystem> banditCore;
    std::string lastSurface;
    float lastStepSeen = 0;
    std::size_t printsSeen = 0;

    bool findBandit() {
        bandit = SceneObject::find(kBanditName);
        if (bandit) banditCore = bandit->getComponent<findObjectivesSystem>();
        return bandit && banditCore;
    }
    void wake() {
        awake = true;
        banditCore->setEnabled(true);
        banditCore->canHearNoises = true;
        // He only walks and listens here: the pistol the template gave him stays away.
        if (auto* gun = bandit->getComponent<AIFireWeaponsSystemBrain>()) {
            gun->setDrawOrHolsterWeaponState(false);
            gun->setWeaponsSystemActiveState(false);
        }
        note(std::string(kBanditName) + " walks his beat between the two waypoints");
    }
    bool banditWalkingWest() const {
        const AINavMesh* nav = bandit->getComponent<AINavMesh>();
        return nav && nav->isPatrolling() && nav->getCurrentTarget() &&
               nav->getCurrentTarget()->position().x < -85 &&
               bandit->transform().forward().x < -0.7f;
    }
    // How squarely the bandit faces the can: the cosine of the angle on the ground.
    float facingCan() const {
        Vector3 to = kCanSpot - bandit->transform().position();
        Vector3 facing = bandit->transform().forward();
        to.y = facing.y = 0;
        if (to.magnitude() < 1e-3f || facing.magnitude() < 1e-3f) return -1;
        return Vector3::dot(to.normalized(), facing.normalized());
    }
    // The picture: from the south, wide enough for the bandit facing the can and the metal
    // plate with the prints beyond it.
    void frameTurn() {
        const Vector3 b = bandit->transform().position();
        const Vector3 middle = (b + kCanSpot) * 0.5f;
        frameKeyMoment(Vector3(middle.x, 5, middle.z - 15), Vector3(middle.x, 0.3f, middle.z));
    }
    // Each step that lands on another surface, with its sound and whether it left a print.
    void noteSteps() {
        const footStepManager* steps = getComponent<footStepManager>();
        if (!steps || steps->lastFootstepTime == lastStepSeen) return;
        lastStepSeen = steps->lastFootstepTime;
        const std::size_t prints = steps->getFootPrints().size();
        const bool printed = prints > printsSeen;
        printsSeen = prints;
        if (steps->currentSurfaceName == lastSurface) return;
        lastSurface = steps->currentSurfaceName;
        std::string sound = "no sound";
        for (const auto& l : steps->footSteps)
            if (l.Name == lastSurface && !l.poolSounds.empty() && l.poolSounds[0])
                sound = "the " + l.poolSounds[0]->name() + " sound";
        note("footsteps on " + lastSurface + ", " + sound +
             (printed ? ", a print left" : ", no print"));
    }
    void walk(const char* what, Vector3 to, bool run, float radius = 0.3f) {
        if (DemoPilot* p = pilot.get())
            p->addSteps({DemoPilot::walkToStep(levelTime(), what, to, run, radius)});
    }
    void runBack() {
        walk("run back east to the strip", kStrip, true);
        enter(Phase::back);
    }
    void enter(Phase next) {
        phase = next;
        since = levelTime();
    }
    void note(const std::string& what) {
        if (journal) journal->push_back(timeStamp() + "patrol yard: " + what);
    }
};

}  // namespace

void buildPatrolYardArea(std::vector<std::string>& journal) {
    // The yard's own ground, flush with the level's (which ends at x -50).
    box("Patrol Yard Ground", Vector3(-72.45f, -0.5f, 0), Vector3(45.1f, 1, 90));
    surfacePatch("Yard Grass", "Grass", kGrassCentre, kGrassSize,
                 engine::Color(0.3f, 0.6f, 0.22f, 1));
    surfacePatch("Yard Metal Plate", "Metal", kPlateCentre, kPlateSize,
                 engine::Color(0.62f, 0.66f, 0.72f, 1));

    // The tin can: a light loose box that rattles when something knocks into it, once.
    SceneObject& can = SceneObject::create("Yard Tin Can");
    can.transform().setPosition(kCanSpot + Vector3(0, 0.12f, 0));
    const Vector3 canSize(0.15f, 0.24f, 0.15f);
    can.addComponent<engine::BoxCollider>(canSize);
    can.addComponent<engine::Rigidbody>().setMass(0.3f);
    giveBoxLook(can, canSize);
    // Kicked, it lies where it came to rest after a load.
    makeLooseObjectPersistent(can, "tin can");
    auto& rattle = can.addComponent<noiseSystem>();
    rattle.usedOnRigidbody = true;
    rattle.useNoiseDetection = true;
    rattle.noiseDetectionLayer = ~0;
    rattle.noiseRadius = 30;
    rattle.noiseID = 1;
    rattle.useNoiseMesh = false;
    rattle.enableOnlyUsedByPlayer = true;

    // The patrol path: two waypoints at the far end of the yard.
    auto& path = SceneObject::create("Yard Patrol").addComponent<AIWayPointPatrol>();
    AIWayPointPatrol::patrolElementInfo beat;
    beat.name = "Patrol 1";
    int number = 1;
    for (const Vector3& p : kPatrol) {
        SceneObject& point = SceneObject::create(std::to_string(number++), &path.transform());
        point.transform().setPosition(p);
        beat.wayPoints.push_back(&point.transform());
    }
    path.patrolList.push_back(beat);

    // The bandit: short sight, sharp ears.
    aiCharacterParts parts =
        buildAICharacter(kBanditName, "Bandits", banditFaction(), kPatrol[0], 270);
    findObjectivesSystem& core = *parts.core;
    core.fovRadius = 3;
    core.timeToCheckNoise = 5;
    auto& walk = parts.body->addComponent<AIPatrolSystem>();
    walk.patrolPath = &path;
    walk.AICharacter = &parts.body->transform();
    walk.mainAINavmesh = parts.nav;
    walk.changeBetweenPointRandomly = false;
    walk.generalWaitTimeBetweenPoints = 1;
    walk.patrolSpeed = 0.4f;
    core.AIPatrolManager = &walk;
    // Asleep until the window: the patrol walks, the senses wait.
    core.setEnabled(false);
    core.canHearNoises = false;
    // A save keeps where he is on his round: a load sends him on to the point he walked to.
    if (parts.life) makeCharacterStatePersistent(*parts.life, "yard bandit");
    journal.push_back(
        "Patrol yard built: a bandit patrolling x -90..-74 at z 4, grass and a metal plate at x "
        "-63..-53, a tin can at (-66, 0, 0)");
}

void playPatrolYardArea(LevelPlayer& player) {
    printPlayerSteps(player.object);
    auto& area = player.object.addComponent<PatrolYard>();
    area.journal = &player.journal;
    area.pilot = &player.pilot;
}

}  // namespace content
