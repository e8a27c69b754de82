#include "content/scenes/levelBuilder.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "content/items/demoItemCatalog.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelClock.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelMap.h"
#include "content/scenes/levelPhoneSettings.h"
#include "content/scenes/levelTravel.h"
#include "content/scenes/menuPilot.h"
#include "content/scenes/playerTemplate.h"
#include "content/scenes/sceneAds.h"
#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/io/preferences.h"
#include "engine/math/random.h"
#include "engine/navigation/navMeshBuildSettings.h"
#include "engine/navigation/navMeshBuilder.h"
#include "engine/navigation/navMeshData.h"
#include "engine/navigation/navMeshGeometry.h"
#include "engine/navigation/navigationSystem.h"
#include "engine/navigation/physicsGeometrySource.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/ui/rectTransform.h"
#include "src/items/pickups/pickUpManager.h"
#include "src/progression/missions/objectiveStationSystem.h"
#include "src/progression/objectiveManager.h"
#include "src/progression/travel/levelManagerIngame.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// Opens the level's door to the next level: its level manager saves the player's sections in a
// checkpoint save that marks a scene change and loads it, which builds the next level with the
// saved state and puts the player at its arrival point. The pilot's run goes through at the end
// of the level's last window; played by hand the door stands on the door's own object and opens
// only when the player walks through it, whatever the clock says.
class LevelExit : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<SceneObject> player;
    engine::Ref<levelManagerIngame> door;
    std::string next;
    float at = 0;
    bool byHand = false;
    bool left = false;

    void onTriggerEnter(engine::Collider& other) override {
        if (byHand && !walkedThrough && isPlayer(other.transform())) {
            walkedThrough = true;
            journal->push_back(timeStamp() + "travel: the player walks through the door");
        }
    }

  private:
    static constexpr float kAdPause = 1.0f;
    // The longest the door waits for the interstitial: a service that took the show and never
    // reports its close (nor sent the app to the background, whose return the ad manager
    // checks) would keep the door shut for good.
    static constexpr float kAdWaitLimit = 30.0f;
    bool adAsked = false, adShown = false;
    bool walkedThrough = false;
    float adAt = 0;

    // Whether `t` is the player or one of his parts.
    bool isPlayer(const engine::Transform& t) const {
        for (const engine::Transform* p = &t; p; p = p->parent())
            if (&p->sceneObject() == player.get()) return true;
        return false;
    }

    void update() override {
        if (left || (byHand ? !walkedThrough : levelTime() < at)) return;
        // A phone game shows an interstitial between levels: the door waits for it to close,
        // and a moment more, so the next level starts on the same frame however fast the ad
        // service answered.
        if (!adAsked && adsRunning()) {
            adAsked = true;
            adShown = showDoorInterstitial(next + " level", *journal);
            adAt = levelTime();
        }
        if (adShown && adShowing() && levelTime() >= adAt + kAdWaitLimit) {
            journal->push_back(
                timeStamp() +
                format("ads: the interstitial has not closed in %.0f s: the door goes on",
                       kAdWaitLimit));
        } else {
            if (adShown && (adShowing() || levelTime() < adAt + kAdPause)) return;
            if (adShown) journal->push_back(timeStamp() + "ads: the interstitial closed");
        }
        left = true;
        levelManagerIngame* manager = door.get();
        if (!manager || manager->sceneNumberToLoad < 0) {
            journal->push_back(timeStamp() + "travel: cannot travel to " + next);
            return;
        }
        journal->push_back(timeStamp() + "travel: through the door to the " + next + " level");
        manager->setCurrentPlayerAndActivateChangeOfLevel(player.get());
    }
};

// Played by hand the door stands on open ground a few steps ahead of the arrival point (the
// player arrives facing it), so he leaves when he walks through it.
const Vector3 kDoorFromArrival(0, 0, 4);

std::vector<std::string> areasOnly;

// Whether the level builds and plays `area` (see setLevelAreasOnly).
bool areaChosen(const LevelArea& area) {
    return areasOnly.empty() || area.end <= area.start ||
           std::find(areasOnly.begin(), areasOnly.end(), area.name) != areasOnly.end();
}

// The level's windows, in order, overlapping ones merged.
std::vector<LevelClock::Window> windowsOf(const LevelPlan& plan) {
    std::vector<LevelClock::Window> windows;
    for (const LevelArea& area : plan.areas)
        if (area.end > area.start && areaChosen(area)) windows.push_back({area.start, area.end});
    std::sort(
        windows.begin(), windows.end(),
        [](const LevelClock::Window& a, const LevelClock::Window& b) { return a.start < b.start; });
    std::vector<LevelClock::Window> merged;
    for (const LevelClock::Window& w : windows) {
        if (!merged.empty() && w.start <= merged.back().end)
            merged.back().end = std::max(merged.back().end, w.end);
        else
            merged.push_back(w);
    }
    return merged;
}

// The level's last window ends here; the travel to the next level starts then.
float exitAt(const LevelClock& clock) {
    return clock.windows.empty() ? 0 : clock.windows.back().end;
}

// Bakes the navigation mesh from the static colliders built so far (triggers and moving bodies
// are left out) for agents of the player's radius.
void bakeNavigationMesh() {
    engine::NavMeshGeometry geometry;
    engine::PhysicsGeometrySource::collect(geometry);
    engine::NavMeshBuildSettings settings;
    settings.agentRadius = 0.3f;
    engine::Engine::current()->system<engine::NavigationSystem>().setNavMeshData(
        engine::NavMeshBuilder::build(geometry, settings));
}

// Whether this level is reached by travel: the travel's load request is in the preferences
// until the level's first frame.
bool arrivingByTravel() {
    return engine::Preferences::getInt("loadingGame", 0) == 1 &&
           engine::Preferences::getInt("savingGameToChangeScene", 0) == 1;
}

// Whether this level is built from a save: a travel's, or a slot loaded; the load request is
// in the preferences until the level's first frame.
bool loadingSave() {
    return engine::Preferences::getInt("loadingGame", 0) == 1;
}

// Every mission station of the level joins the level's mission manager as the level is built,
// those of areas that wait switched off for their window among them, so the missions section
// applied as the player is made finds each of their missions by its key.
void enlistMissionStations() {
    objectiveManager* manager = objectiveManager::Instance();
    if (!manager) return;
    auto& listed = manager->objectiveStationSystemList;
    for (objectiveStationSystem* station : engine::findObjectsOfType<objectiveStationSystem>(true))
        if (std::none_of(listed.begin(), listed.end(),
                         [station](const auto& known) { return known.get() == station; }))
            listed.push_back(station);
}

// The objects an area's build left switched off at the scene's root, the UI's aside (what the
// area sets out as its window opens, a lamp a device lights), keep whether they are switched on
// through a save: a level built from a save made once the area set them out has them out again
// (the clock goes on from the load's moment, past the moment the area sets them out at), with
// the saved states of the elements under them.
void keepWhatTheAreaSwitchesOn(const std::vector<SceneObject*>& rootsBefore) {
    const std::set<const SceneObject*> known(rootsBefore.begin(), rootsBefore.end());
    std::map<std::string, int> named;
    for (SceneObject* root : engine::SceneManager::activeScene().rootObjects()) {
        if (known.count(root) || root->activeSelf() || root->getComponent<engine::RectTransform>())
            continue;
        const int nth = ++named[root->name()];
        makeSwitchedOnPersistent(
            *root, "switched on: " + root->name() + (nth == 1 ? "" : " #" + std::to_string(nth)));
    }
}

bool levelTravelEnabled = true;

}  // namespace

namespace {
// A fixed seed per level name (FNV-1a of the name).
std::int32_t levelSeed(const char* name) {
    std::uint32_t h = 2166136261u;
    for (const char* c = name ? name : ""; *c; ++c)
        h = (h ^ static_cast<unsigned char>(*c)) * 16777619u;
    return static_cast<std::int32_t>(h);
}
}  // namespace

void setLevelTravelEnabled(bool enabled) {
    levelTravelEnabled = enabled;
}

void setLevelAreasOnly(std::vector<std::string> names) {
    areasOnly = std::move(names);
}

void buildLevel(const LevelPlan& plan, const LevelPlayerSetup& setup,
                std::vector<std::string>& journal) {
    // The process's random numbers start afresh from the level's name, so a level plays the
    // same however the game came to it: started on its own, reached by travel, built again
    // from a save, or after other levels in one process.
    engine::Random::initState(levelSeed(plan.name));
    // The areas built below look the player's layer up by name.
    namePlayerLayer();
    auto& clock = SceneObject::create("Level Clock").addComponent<LevelClock>();
    // The level's ads facade: the doubled mission reward and the door's interstitial ask it.
    buildSceneAds();
    clock.windows = windowsOf(plan);
    // Built again from a load the pilot noted, the level goes on from the load's moment.
    const float resumeAt = LevelClock::takeResume(plan.name);
    if (resumeAt >= 0) clock.resumeFrom(resumeAt);
    SceneObject& ground = SceneObject::create("Ground");
    ground.transform().setPosition(Vector3(0, -0.5f, 0));
    ground.addComponent<engine::BoxCollider>(Vector3(100, 1, 100));
    levelItemCatalog();
    // The scene's pickup manager: each pickup registers with it for the icon over it, which the
    // player's pickup icons draw.
    SceneObject::create("Pickup Manager").addComponent<pickUpManager>();

    std::string names;
    LevelMapSurvey mapSurvey;
    // The level's elements manager, with what it keeps (its templates) made before the areas.
    levelElementsManager();
    for (const LevelArea& area : plan.areas) {
        if (!areaChosen(area)) continue;
        mapSurvey.beforeArea();
        // The persistent elements the area sets out carry its name in their identity.
        setLevelElementArea(area.name);
        const std::vector<SceneObject*> rootsBefore =
            engine::SceneManager::activeScene().rootObjects();
        if (area.build) area.build(journal);
        keepWhatTheAreaSwitchesOn(rootsBefore);
        setLevelElementArea({});
        mapSurvey.afterArea(area.name);
        names += std::string(names.empty() ? "" : ", ") + area.name;
    }
    // A level without a map of its own gets one of its ground and its areas.
    mapSurvey.buildMap(plan.name, journal);
    bakeNavigationMesh();
    enlistMissionStations();

    // The arrival point: where the player starts, and where travel from another level puts him.
    SceneObject& arrival = SceneObject::create("Level Arrival");
    arrival.transform().setPosition(plan.arrival);
    auto& manager = arrival.addComponent<levelManagerIngame>();
    manager.levelManagerID = plan.arrivalID;
    manager.spawPlayerPositionTransform = &arrival.transform();

    const bool travelled = arrivingByTravel();
    LevelPlayer player = setup.make(plan, journal);
    if (resumeAt >= 0) player.pilot.resumeFrom(resumeAt);
    for (const LevelArea& area : plan.areas) {
        if (!area.play || !areaChosen(area)) continue;
        setLevelElementArea(area.name);
        area.play(player);
        setLevelElementArea({});
    }
    // A level built from a save (reached by travel, or a slot loaded) has what the slot holds.
    if (!loadingSave() && plan.startAlone) plan.startAlone(player);
    // Every system the player now has is in his registry and known to his states manager, and
    // the save sections, which waited for every area to give him what it gives and to set out
    // its elements, load the slot the level is built from (or set his parts up afresh): each
    // finds the weapon, item or element its record belongs to.
    setup.complete(player);
    loadLevelKeyBindings();
    // What the player set on his phone applies from the level's first frames.
    startLevelPhoneSettings();

    if (!levelTravelEnabled) {
        // Stays in the level.
    } else if (plan.next && plan.exitStation) {
        addStationTravel(player.object, player.pilot, journal, exitAt(clock), plan.exitStation,
                         plan.exitDestination ? plan.exitDestination : plan.next);
    } else if (plan.next && playedByHand()) {
        levelManagerIngame& door =
            buildLevelDoor(plan.arrival + kDoorFromArrival, plan.next, plan.nextArrivalID);
        makeDoorWalkable(door);
        auto& exit = door.sceneObject().addComponent<LevelExit>();
        exit.journal = &journal;
        exit.player = &player.object;
        exit.door = &door;
        exit.next = plan.next;
        exit.byHand = true;
    } else if (plan.next) {
        auto& exit = SceneObject::create("Level Exit").addComponent<LevelExit>();
        exit.journal = &journal;
        exit.player = &player.object;
        exit.door = &buildLevelDoor(plan.arrival, plan.next, plan.nextArrivalID);
        exit.next = plan.next;
        exit.at = exitAt(clock);
    }
    // Its doors, stations and mission places on the player's map, the door just made among them.
    markLevelMapPlaces(player.object);
    journal.push_back(std::string(plan.name) + " level built: " + names +
                      (travelled ? " (the player arrived by travel)" : ""));
}

}  // namespace content
