// Every action of a level's action table, pressed on its key (or mouse button) as a player
// presses it, in each state that takes the player's keys: behind the pause menu, while he lies
// dead, while one of his menus (the inventory) is open, and while he uses a device's screen.
// What he sees before and after each press is the same, but for the actions made to work there
// (listed below with the reason); and the game paused for a while with no key at all changes
// nothing. One level build walks every state and every key at the level's start, then tries the
// states in every area of the level (every ground of the proving ground): there every key of the
// state is pressed at once, and only a change sends the keys in one by one to name it.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/levels/areaDriver.h"
#include "content/levels/compound/compoundLevel.h"
#include "content/levels/course/courseLevel.h"
#include "content/levels/depot/depotLevel.h"
#include "content/levels/harbour/harbourLevel.h"
#include "content/levels/outskirts/outskirtsLevel.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "content/scenes/pilotLook.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/vector3.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/playedByHand.h"
#include "tests/content/playerViewProbe.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;
using testing_support::PlayerViewProbe;

// The actions that act in a state by design: (state, action) with the reason.
struct ActionAllowedInState {
    const char* state;
    const char* action;  // "group / action"
    const char* reason;
};
const ActionAllowedInState kActionsAllowedInStates[] = {
    {"paused", "Menus / Pause", "the pause key resumes the game from the pause screen"},
    {"menu", "Menus / Pause", "the pause key closes the open menu and pauses"},
    {"menu", "Inventory / Open Inventory", "the inventory key closes the inventory"},
    {"menu", "Developer / Console",
     "the console opens over the game unless the menus hold it shut, an open menu among it"},
    {"device", "Devices / Activate Device", "the use key again ends the use of the device"},
    {"device", "Menus / Pause", "the pause key leaves the device's screen as the use key does"},
    {"device", "Photos / Take Photo",
     "a photo is taken of what the player sees, at a device's screen as anywhere the game runs"},
    {"device", "Developer / Console",
     "the console opens over the game unless the menus hold it shut; a device's screen is none"},
};

// A device with a screen the player uses, where a level has one: where he stands, and what he
// looks at for the device to be the one he uses (below the ground: nothing, standing is enough).
struct DeviceSpot {
    const char* level;
    const char* device;
    Vector3 stand;
    Vector3 lookAt;
};
const DeviceSpot kDeviceSpots[] = {
    {content::kProvingLevel, "the lift's floor panel", Vector3(14, 0, 7), Vector3(0, -1, 0)},
    {content::kCompoundLevel, "the vault's padlock", Vector3(30.5f, 0, -9.4f),
     Vector3(30.5f, 1.05f, -8.3f)},
};

// A spot of an area, where the states are tried.
struct AreaSpot {
    std::string area;
    Vector3 at;
};

// One spot on each ground of the proving ground (its folders), on open ground by its stations.
const AreaSpot kProvingGrounds[] = {
    {"strip", Vector3(2, 0, -2.5f)},
    {"powerGround", Vector3(-44, 0, 2)},
    {"spellGround", Vector3(-80, 0, 14)},
    {"abilityGround", Vector3(-105, 0, 9)},
    {"workshopGround", Vector3(-140, 0, 14)},
    {"farWestGround", Vector3(-180, 0, 15)},
    {"lookout", Vector3(65, 0, -4)},
    {"lab", Vector3(8, 0, 20)},
    {"northGround", Vector3(-10, 0, 50)},
    {"farNorth", Vector3(42, 0, 70)},
    {"farNorthEast", Vector3(80, 0, 155)},
    {"northEastGround", Vector3(222, 0, 82)},
    {"tower", Vector3(5, 0, -22)},
    {"southGround", Vector3(0, 0, -51)},
    {"southEastGround", Vector3(60, 0, -51)},
    {"farSouthGround", Vector3(-9, 0, -90)},
    {"grenadeGround", Vector3(-9, 0, -125)},
    {"deepSouthGround", Vector3(-9, 0, -150)},
    {"brawlGround", Vector3(100, 0, 30)},
    {"bankGround", Vector3(-70, 0, 40)},
    {"eastGround", Vector3(140, 0, 0)},
    {"eastYard", Vector3(93, 0, 0)},
    {"carYard", Vector3(230, 0, 0)},
    // Last: the duellist begins a turn-based combat that holds the player from then on.
    {"duelGround", Vector3(-70, 0, 80)},
};

const content::LevelPlan* planOf(const std::string& level) {
    if (level == content::kCourseLevel) return &content::coursePlan();
    if (level == content::kCompoundLevel) return &content::compoundPlan();
    if (level == content::kOutskirtsLevel) return &content::outskirtsPlan();
    if (level == content::kHarbourLevel) return &content::harbourPlan();
    if (level == content::kDepotLevel) return &content::depotPlan();
    return nullptr;
}

float groundDistance(Vector3 a, Vector3 b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The spots of a level's areas: for each area with a window, the point of its window the pilot
// walks to farthest from the arrival (the area's own ground); areas that share a spot share it.
std::vector<AreaSpot> areaSpotsOf(const std::string& level, const content::DemoPilot* pilot) {
    if (level == content::kProvingLevel)
        return {std::begin(kProvingGrounds), std::end(kProvingGrounds)};
    const content::LevelPlan* plan = planOf(level);
    std::vector<AreaSpot> spots;
    if (!plan || !pilot) return spots;
    for (const content::LevelArea& area : plan->areas) {
        if (area.end <= area.start) continue;
        std::optional<Vector3> farthest;
        for (const content::DemoPilot::Step& step : pilot->script)
            if (step.walkTo && step.start >= area.start && step.start < area.end &&
                (!farthest || groundDistance(*step.walkTo, plan->arrival) >
                                  groundDistance(*farthest, plan->arrival)))
                farthest = step.walkTo;
        if (!farthest) continue;
        auto same = std::find_if(spots.begin(), spots.end(), [&](const AreaSpot& s) {
            return groundDistance(s.at, *farthest) < 1;
        });
        if (same != spots.end())
            same->area += std::string(", ") + area.name;
        else
            spots.push_back({area.name, *farthest});
    }
    // A turn-based combat, once begun, holds the player from then on: its area comes last.
    // There the menu and death states are not entered, by design: the combat's own panel is
    // the player menu open, and one menu at a time keeps the inventory shut (the fight's item
    // command reaches the inventory's items); and the combat takes a death itself, the hub
    // setting its death state aside while the fight is on (the fight is lost, or goes on while
    // a companion stands), so no death screen shows.
    std::stable_partition(spots.begin(), spots.end(), [](const AreaSpot& s) {
        return s.area.find("turn combat") == std::string::npos;
    });
    return spots;
}

// The actions that open something and stay in the state: pressed again, they close it, so that
// the next key meets the state as it was.
bool toggledBack(const std::string& action) {
    return action == "Developer / Console" || action == "Sphere Mode / Sphere Mode" ||
           action == "Photo Mode / Photo Mode" || action == "Map / Open Map" ||
           action == "Wardrobe / Aspect Menu" || action == "Skills / Open Skills Menu" ||
           action == "Experience / Open Experience Menu" ||
           action == "Companions / Companion Menu" || action == "Ability Wheel / Edit Wheel";
}

bool actionAllowedIn(const std::string& state, const std::string& action) {
    return std::any_of(
        std::begin(kActionsAllowedInStates), std::end(kActionsAllowedInStates),
        [&](const ActionAllowedInState& a) { return state == a.state && action == a.action; });
}

class ActionsInStates : public testing_support::PlayedByHand,
                        public ::testing::WithParamInterface<const char*> {
  protected:
    ActionsInStates() : PlayedByHand(GetParam()) {}
    void SetUp() override {
        content::AreaDriver::setPlayedByHand(true);
        PlayedByHand::SetUp();
        // The mouse rests in a corner no button covers, for the mouse-button actions.
        hands().moveMouse(engine::Vector2(2, 2));
        step(60);
    }
    void TearDown() override {
        content::AreaDriver::setPlayedByHand(false);
        PlayedByHand::TearDown();
    }
    engine::ScriptedInput& hands() { return engine::InputSystem::current()->scripted(); }
    menuPause& hub() { return *part<menuPause>(); }

    using KeyActions = std::map<KeyCode, std::vector<std::string>>;
    // The level's actions by key: one press reaches every action on that key.
    KeyActions actionsByKey() {
        KeyActions out;
        for (const inputManager::multiAxes& group : content::levelActionTable().multiAxesList)
            for (const inputManager::Axes& a : group.axes)
                if (a.key != KeyCode::None) out[a.key].push_back(group.axesName + " / " + a.Name);
        return out;
    }
    void press(KeyCode key, bool down) {
        const int mouse = static_cast<int>(key) - static_cast<int>(KeyCode::Mouse0);
        if (mouse >= 0 && mouse <= 6) {
            if (down)
                hands().pressMouseButton(mouse);
            else
                hands().releaseMouseButton(mouse);
        } else if (down) {
            hands().pressKey(key);
        } else {
            hands().releaseKey(key);
        }
    }

    std::vector<std::string> findings;
    // Where the keys are pressed: the level's start, or an area's spot.
    std::string where = "start";
    // Frames of no key before a press, over which what drifts is seen. An area's own hazards (a
    // zone that burns or poisons, a timer) act over seconds: a longer look there.
    int idleFrames = 7;
    // What drifts at an area's spot over a long look with no key, whatever the state.
    std::set<std::string> areaDrift;
    // Trying the areas: a state the area keeps the player from entering is listed, not failed.
    bool reachingTheAreas = false;

    struct State {
        std::string name;
        std::function<void()> enter;
        std::function<bool()> holds;
        std::function<void()> leave;
    };

    static bool allowedIn(const std::string& state, const std::vector<std::string>& actions) {
        for (const std::string& a : actions)
            if (actionAllowedIn(state, a)) return true;
        return false;
    }
    static bool skippedIn(const std::string& state, KeyCode key) {
        return key == KeyCode::Escape && state == "dead";
    }
    void note(const std::string& line) {
        std::printf("FINDING %s\n", line.c_str());
        findings.push_back(line);
    }
    // What changes over `frames` frames with no key (a body settling, a platform carrying the
    // player), by what it is: a press's change of the same thing is not the press's.
    std::set<std::string> driftOver(int frames, PlayerViewProbe& before) {
        step(2);
        const PlayerViewProbe idle = PlayerViewProbe::of(*player);
        step(frames);
        before = PlayerViewProbe::of(*player);
        std::set<std::string> drifting = areaDrift;
        for (const std::string& d : before.differencesFrom(idle))
            drifting.insert(d.substr(0, d.find(':')));
        return drifting;
    }
    std::vector<std::string> changedSince(const PlayerViewProbe& before,
                                          const std::set<std::string>& drifting) {
        std::vector<std::string> changed;
        for (const std::string& d : PlayerViewProbe::of(*player).differencesFrom(before))
            if (!drifting.count(d.substr(0, d.find(':')))) changed.push_back(d);
        return changed;
    }

    // Presses the keys of `keys` one by one in `state`. A key that leaves the state is noted and
    // the state entered again. True when a press changed what it must not.
    bool walkTheKeys(const State& state, const KeyActions& keys) {
        bool found = false;
        state.enter();
        if (!state.holds()) {
            ADD_FAILURE() << where << ": could not enter " << state.name;
            return false;
        }
        for (const auto& [key, actions] : keys) {
            if (skippedIn(state.name, key)) continue;
            PlayerViewProbe before;
            const std::set<std::string> drifting = driftOver(idleFrames, before);
            press(key, true);
            step(2);
            press(key, false);
            step(3);
            const std::vector<std::string> changed = changedSince(before, drifting);
            bool left = !state.holds();
            std::string names;
            for (const std::string& a : actions) names += (names.empty() ? "" : ", ") + a;
            const bool anyAllowed = allowedIn(state.name, actions);
            if (!changed.empty() && !anyAllowed) {
                std::string line = std::string(GetParam()) + " | " + where + " | " + state.name +
                                   " | " + engine::keyCodeName(key) + " (" + names + ")" +
                                   (left ? " leaves the state" : "") + " |";
                for (std::size_t i = 0; i < changed.size() && i < 6; ++i)
                    line += " " + changed[i] + ";";
                note(line);
                found = true;
            }
            for (const std::string& a : actions)
                if (anyAllowed && toggledBack(a)) {
                    press(key, true);
                    step(2);
                    press(key, false);
                    step(3);
                    // A menu opened over the state and closed again may leave the state's own
                    // flags behind: the state is left and entered afresh.
                    if (state.leave) state.leave();
                    left = true;
                    break;
                }
            if (left) {
                step(30);
                state.enter();
                if (!state.holds()) {
                    if (reachingTheAreas)
                        std::printf("NOT ENTERED %s | %s | %s again after %s\n", GetParam(),
                                    where.c_str(), state.name.c_str(),
                                    engine::keyCodeName(key).c_str());
                    else
                        ADD_FAILURE()
                            << where << ": " << state.name << " could not be entered again after "
                            << engine::keyCodeName(key);
                    return found;
                }
            }
        }
        return found;
    }

    // Every key not made to work in `state` pressed at once; a change sends them in one by one
    // to name the keys that made it.
    void pressTogether(const State& state) {
        KeyActions keys;
        for (const auto& [key, actions] : actionsByKey())
            if (!skippedIn(state.name, key) && !allowedIn(state.name, actions)) keys[key] = actions;
        state.enter();
        if (!state.holds()) {
            // The area holds the player in a state of its own (a turn-based combat, see
            // areaSpotsOf): listed.
            std::printf("NOT ENTERED %s | %s | %s\n", GetParam(), where.c_str(),
                        state.name.c_str());
            return;
        }
        const auto chord = [&] {
            PlayerViewProbe before;
            const std::set<std::string> drifting = driftOver(idleFrames, before);
            for (const auto& entry : keys) press(entry.first, true);
            step(2);
            for (const auto& entry : keys) press(entry.first, false);
            step(3);
            return changedSince(before, drifting);
        };
        const std::vector<std::string> changed = chord();
        if (changed.empty()) return;
        if (state.leave) state.leave();
        step(30);
        if (walkTheKeys(state, keys)) return;
        // No key alone made it: the keys together did, when they do it again (a change the area
        // made once as they were pressed is not theirs).
        state.enter();
        if (!state.holds() || chord().empty()) return;
        std::string line =
            std::string(GetParam()) + " | " + where + " | " + state.name + " | every key at once |";
        for (std::size_t i = 0; i < changed.size() && i < 6; ++i) line += " " + changed[i] + ";";
        note(line);
    }

    void pauseTheGame() {
        if (hub().gamePaused) return;
        tap(KeyCode::Escape);
        step(5);
    }
    // The pause key until the game runs: from a submenu it goes back to the pause screen first.
    void resumeTheGame() {
        for (int i = 0; i < 3 && hub().gamePaused; ++i) {
            tap(KeyCode::Escape);
            step(5);
        }
    }
    State paused() {
        return {"paused", [&] { pauseTheGame(); }, [&] { return hub().gamePaused; }, {}};
    }
    // The inventory open, or none when the level's player has none.
    std::optional<State> inventoryOpen() {
        auto* inventory = part<inventoryManager>();
        if (!inventory) return std::nullopt;
        return State{"menu",
                     [this, inventory] {
                         if (hub().gamePaused) resumeTheGame();
                         // One press opens it; a player an area's hazard has killed meanwhile
                         // opens nothing, and the state is not entered.
                         tap(KeyCode::I);
                         step(10);
                     },
                     [inventory] { return inventory->isInventoryMenuOpened(); },
                     [this, inventory] {
                         if (inventory->isInventoryMenuOpened()) tap(KeyCode::I);
                         step(10);
                     }};
    }
    bool usingDevice() { return part<playerController>()->isUsingDevice(); }
    // The device's screen in use: the player stands at it, looks at it and presses the use key.
    State deviceInUse(const DeviceSpot& spot) {
        return {"device",
                [this, spot] {
                    if (hub().gamePaused) resumeTheGame();
                    if (usingDevice()) return;
                    standAt(spot.stand, spot.lookAt);
                    tap(KeyCode::E);
                    step(40);
                },
                [this] { return usingDevice(); },
                [this] {
                    if (usingDevice()) tap(KeyCode::E);
                    step(40);
                }};
    }
    void standAt(Vector3 stand, Vector3 lookAt) {
        player->transform().setPosition(
            Vector3(stand.x, player->transform().position().y, stand.z));
        step(10);
        if (lookAt.y < 0) return;
        auto& router = *part<playerInputManager>();
        router.manualControlActive = true;
        engine::Transform& view = *part<playerController>()->mainCameraTransform.get();
        for (int i = 0; i < 240 && !content::steerLookToward(router, view, lookAt); ++i) step(1);
        content::releaseLook(router);
        router.manualControlActive = false;
        step(30);
    }
    void killByABlow() {
        health* life = part<playerComponentsManager>()->getHealth();
        SceneObject& club = SceneObject::create("Bandit's Club");
        applyDamage::checkHealth(&club, player, life->getCurrentHealthAmount() + 50,
                                 Vector3(0, 0, 1),
                                 player->transform().position() + Vector3(0, 1, 0), &club, false,
                                 false, true, true, false, false, -1, -1);
        for (int i = 0; i < 60 * 10 && !hub().dead; ++i) step(1);
    }
    void getUp() {
        click("Get Up Button");
        // The mouse back in its corner, off the buttons that show where Get Up was.
        hands().moveMouse(engine::Vector2(2, 2));
        health* life = part<playerComponentsManager>()->getHealth();
        for (int i = 0;
             i < 60 * 4 && (life->isDead() || !part<playerController>()->canPlayerMove()); ++i)
            step(1);
        step(10);
    }
    // The player put on an area's spot, on the ground, at rest.
    void teleportTo(Vector3 at) {
        player->transform().setPosition(Vector3(at.x, at.y + 0.5f, at.z));
        step(90);
    }
};

TEST_P(ActionsInStates, NoActionChangesWhatThePlayerSeesWhereItMustNot) {
    // (e) Paused for a while with no key: nothing changes.
    pauseTheGame();
    ASSERT_TRUE(hub().gamePaused);
    step(5);
    {
        const PlayerViewProbe before = PlayerViewProbe::of(*player);
        step(300);
        for (const std::string& d : PlayerViewProbe::of(*player).differencesFrom(before))
            note(std::string(GetParam()) + " | paused, no key | " + d);
    }

    // (a) Behind the pause menu.
    walkTheKeys(paused(), actionsByKey());
    resumeTheGame();
    ASSERT_FALSE(hub().gamePaused);

    // (d) With the inventory open.
    if (const std::optional<State> menu = inventoryOpen()) {
        walkTheKeys(*menu, actionsByKey());
        menu->leave();
    }

    // (c) Using a device's screen, where the level has one.
    for (const DeviceSpot& spot : kDeviceSpots) {
        if (GetParam() != std::string(spot.level)) continue;
        where = spot.device;
        const State device = deviceInUse(spot);
        walkTheKeys(device, actionsByKey());
        device.leave();
        EXPECT_FALSE(usingDevice());
        where = "start";
    }

    // (b) Dead, the death screen up.
    killByABlow();
    ASSERT_TRUE(hub().dead) << "no death screen";
    step(60);
    walkTheKeys({"dead", [] {}, [&] { return hub().dead; }, {}}, actionsByKey());

    EXPECT_TRUE(findings.empty()) << findings.size() << " presses changed what the player sees";
}

// Each state tried in every area of the level: paused a while with no key, then every key of the
// state at once behind the pause menu, with the inventory open and lying dead.
TEST_P(ActionsInStates, EveryAreaTakesTheStatesAsTheStartDoes) {
    idleFrames = 20;
    reachingTheAreas = true;
    const std::vector<AreaSpot> spots = areaSpotsOf(GetParam(), part<content::DemoPilot>());
    ASSERT_FALSE(spots.empty());
    for (const AreaSpot& spot : spots) {
        where = spot.area;
        SCOPED_TRACE(where);
        teleportTo(spot.at);
        const float y = player->transform().position().y;
        ASSERT_GT(y, spot.at.y - 2) << "no ground under " << where;
        // What the area itself changes over two seconds with no key.
        areaDrift.clear();
        {
            const PlayerViewProbe at = PlayerViewProbe::of(*player);
            step(120);
            for (const std::string& d : PlayerViewProbe::of(*player).differencesFrom(at))
                areaDrift.insert(d.substr(0, d.find(':')));
        }
        if (hub().dead) {
            getUp();
            continue;  // the area's hazard kills him where he stands: no spot for the states
        }

        pauseTheGame();
        ASSERT_TRUE(hub().gamePaused);
        step(5);
        const PlayerViewProbe before = PlayerViewProbe::of(*player);
        step(120);
        for (const std::string& d : PlayerViewProbe::of(*player).differencesFrom(before))
            note(std::string(GetParam()) + " | " + where + " | paused, no key | " + d);

        pressTogether(paused());
        resumeTheGame();
        ASSERT_FALSE(hub().gamePaused);
        if (const std::optional<State> menu = inventoryOpen()) {
            pressTogether(*menu);
            menu->leave();
        }
        killByABlow();
        if (!hub().dead) {
            std::printf("NOT ENTERED %s | %s | dead\n", GetParam(), where.c_str());
            continue;
        }
        step(30);
        pressTogether({"dead", [] {}, [&] { return hub().dead; }, {}});
        getUp();
        ASSERT_FALSE(hub().dead) << "Get Up does not stand him up in " << where;
    }
    EXPECT_TRUE(findings.empty()) << findings.size() << " presses changed what the player sees";
}

INSTANTIATE_TEST_SUITE_P(Levels, ActionsInStates,
                         ::testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                           content::kOutskirtsLevel, content::kHarbourLevel,
                                           content::kDepotLevel, content::kProvingLevel),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

}  // namespace
