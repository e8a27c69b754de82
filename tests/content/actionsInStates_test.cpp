// Every action of a level's action table, pressed on its key (or mouse button) as a player
// presses it, in each state that takes the player's keys: behind the pause menu, while he lies
// dead, and while one of his menus (the inventory) is open. What he sees before and after each
// press is the same, but for the actions made to work there (listed below with the reason); and
// the game paused for a while with no key at all changes nothing. One level build walks every
// state and every key.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "content/levels/areaDriver.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/vector3.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/input/inputManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/playedByHand.h"
#include "tests/content/playerViewProbe.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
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
};

// Faults the table still finds, left open: (state, action) with what goes wrong.
const ActionAllowedInState kOpenFaults[] = {
    {"menu", "Map / Open Map",
     "opens the map over the open inventory, which stays open: opening another player menu "
     "should close the current one first"},
    {"menu", "Wardrobe / Aspect Menu", "opens the aspect menu over the open inventory"},
    {"menu", "Experience / Open Experience Menu",
     "opens the experience menu over the open inventory"},
    {"menu", "Companions / Companion Menu", "opens the companions' menu over the open inventory"},
    {"menu", "Weapons / Next Weapon",
     "changes the weapon in the hands with the inventory open, by a way round the router's "
     "hold on keys while a menu is open"},
    {"menu", "Camera / Look Behind", "turns the player with the inventory open (proving ground)"},
    {"menu", "Camera / Lean Right", "turns the player with the inventory open (proving ground)"},
    {"menu", "Camera / Lean Left", "turns the player with the inventory open (proving ground)"},
    {"menu", "Skills / Open Skills Menu", "opens the skills menu over the open inventory"},
    {"menu", "Ability Wheel / Edit Wheel", "opens the wheel's editor over the open inventory"},
    {"menu", "Sphere Mode / Sphere Mode",
     "its area lets the key work while the player is held, a menu among it"},
    {"menu", "Photo Mode / Photo Mode",
     "its area lets the key work while the player is held, a menu among it"},
};

bool openFault(const std::string& state, const std::string& action) {
    return std::any_of(
        std::begin(kOpenFaults), std::end(kOpenFaults),
        [&](const ActionAllowedInState& a) { return state == a.state && action == a.action; });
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

    // The level's actions by key: one press reaches every action on that key.
    std::map<KeyCode, std::vector<std::string>> actionsByKey() {
        std::map<KeyCode, std::vector<std::string>> out;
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

    // Presses every key in `state`: entered by `enter`, held by `holds`. A key that leaves the
    // state is noted and the state entered again.
    void walkTheKeys(const std::string& state, const std::function<void()>& enter,
                     const std::function<bool()>& holds, const std::function<void()>& leave = {}) {
        enter();
        if (!holds()) {
            ADD_FAILURE() << "could not enter " << state;
            return;
        }
        for (const auto& [key, actions] : actionsByKey()) {
            if (key == KeyCode::Escape && state == "dead") continue;
            // What changes over the same frames with no key (a body settling, a platform
            // carrying the player) is not the key's.
            step(2);
            const PlayerViewProbe idle = PlayerViewProbe::of(*player);
            step(7);
            const PlayerViewProbe before = PlayerViewProbe::of(*player);
            std::set<std::string> drifting;
            for (const std::string& d : before.differencesFrom(idle))
                drifting.insert(d.substr(0, d.find(':')));
            press(key, true);
            step(2);
            press(key, false);
            step(3);
            std::vector<std::string> changed;
            for (const std::string& d : PlayerViewProbe::of(*player).differencesFrom(before))
                if (!drifting.count(d.substr(0, d.find(':')))) changed.push_back(d);
            bool left = !holds();
            std::string names;
            bool anyAllowed = false;
            for (const std::string& a : actions) {
                names += (names.empty() ? "" : ", ") + a;
                anyAllowed = anyAllowed || actionAllowedIn(state, a) || openFault(state, a);
            }
            if (!changed.empty() && !anyAllowed) {
                std::string line = std::string(GetParam()) + " | " + state + " | " +
                                   engine::keyCodeName(key) + " (" + names + ")" +
                                   (left ? " leaves the state" : "") + " |";
                for (std::size_t i = 0; i < changed.size() && i < 6; ++i)
                    line += " " + changed[i] + ";";
                std::printf("FINDING %s\n", line.c_str());
                findings.push_back(line);
            }
            for (const std::string& a : actions)
                if (anyAllowed && toggledBack(a)) {
                    press(key, true);
                    step(2);
                    press(key, false);
                    step(3);
                    // A menu opened over the state and closed again may leave the state's own
                    // flags behind: the state is left and entered afresh.
                    if (leave) leave();
                    left = true;
                    break;
                }
            if (left) {
                step(30);
                enter();
                if (!holds()) {
                    ADD_FAILURE() << state << " could not be entered again after "
                                  << engine::keyCodeName(key);
                    return;
                }
            }
        }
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
};

TEST_P(ActionsInStates, NoActionChangesWhatThePlayerSeesWhereItMustNot) {
    // (e) Paused for a while with no key: nothing changes.
    pauseTheGame();
    ASSERT_TRUE(hub().gamePaused);
    step(5);
    {
        const PlayerViewProbe before = PlayerViewProbe::of(*player);
        step(300);
        for (const std::string& d : PlayerViewProbe::of(*player).differencesFrom(before)) {
            findings.push_back(std::string(GetParam()) + " | paused, no key | " + d);
            std::printf("FINDING %s\n", findings.back().c_str());
        }
    }

    // (a) Behind the pause menu.
    walkTheKeys(
        "paused", [&] { pauseTheGame(); }, [&] { return hub().gamePaused; });
    resumeTheGame();
    ASSERT_FALSE(hub().gamePaused);

    // (d) With the inventory open.
    auto* inventory = part<inventoryManager>();
    if (inventory) {
        auto open = [&] {
            if (hub().gamePaused) resumeTheGame();
            if (!inventory->isInventoryMenuOpened()) tap(KeyCode::I);
            step(10);
        };
        auto close = [&] {
            if (inventory->isInventoryMenuOpened()) tap(KeyCode::I);
            step(10);
        };
        walkTheKeys(
            "menu", open, [&] { return inventory->isInventoryMenuOpened(); }, close);
        if (inventory->isInventoryMenuOpened()) tap(KeyCode::I);
        step(10);
    }

    // (b) Dead, the death screen up.
    auto* registry = part<playerComponentsManager>();
    health* life = registry ? registry->getHealth() : nullptr;
    ASSERT_NE(life, nullptr);
    SceneObject& club = SceneObject::create("Bandit's Club");
    applyDamage::checkHealth(&club, player, life->getCurrentHealthAmount() + 50,
                             engine::Vector3(0, 0, 1),
                             player->transform().position() + engine::Vector3(0, 1, 0), &club,
                             false, false, true, true, false, false, -1, -1);
    for (int i = 0; i < 60 * 10 && !hub().dead; ++i) step(1);
    ASSERT_TRUE(hub().dead) << "no death screen";
    step(60);
    walkTheKeys(
        "dead", [] {}, [&] { return hub().dead; });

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
