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
};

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
                     const std::function<bool()>& holds) {
        enter();
        ASSERT_TRUE(holds()) << "could not enter " << state;
        for (const auto& [key, actions] : actionsByKey()) {
            if (key == KeyCode::Escape && state == "dead") continue;
            step(2);
            const PlayerViewProbe before = PlayerViewProbe::of(*player);
            press(key, true);
            step(2);
            press(key, false);
            step(3);
            const std::vector<std::string> changed =
                PlayerViewProbe::of(*player).differencesFrom(before);
            const bool left = !holds();
            std::string names;
            bool anyAllowed = false;
            for (const std::string& a : actions) {
                names += (names.empty() ? "" : ", ") + a;
                anyAllowed = anyAllowed || actionAllowedIn(state, a);
            }
            if (!changed.empty() && !anyAllowed) {
                std::string line = std::string(GetParam()) + " | " + state + " | " +
                                   engine::keyCodeName(key) + " (" + names + ") |";
                for (std::size_t i = 0; i < changed.size() && i < 6; ++i)
                    line += " " + changed[i] + ";";
                findings.push_back(line);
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
    void resumeTheGame() {
        if (!hub().gamePaused) return;
        engine::Transform* row = hub().pauseMenu->transform().find("Resume Button");
        ASSERT_NE(row, nullptr);
        click(&row->sceneObject());
        step(5);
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
            findings.push_back(std::string(GetParam()) + " | paused, no key | " + d);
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
        walkTheKeys("menu", open, [&] { return inventory->isInventoryMenuOpened(); });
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

    for (const std::string& f : findings) std::printf("FINDING %s\n", f.c_str());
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
