// The demo level's weapons area: through the action table the player draws the pistol, shoots
// the target dummy in the body and then in the head (its weak spot) until it falls, reloads,
// changes to the rifle, holsters, and ends the area's window back on the strip.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/game/demoLevel.h"
#include "content/levels/course/demoWeapons.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/support/sceneFixture.h"

namespace {

class DemoWeaponsArea : public testing_support::SceneFixture {
  protected:
    static inline std::vector<std::string> lines;

    void SetUp() override {
        lines.clear();
        content::registerDemoScenes(lines);
        engine::SceneManager::loadScene(content::kCourseLevel);
        step(2);
    }
    // The index of the first line from `from` on that contains `part`, or -1.
    static long find(const std::string& part, long from = 0) {
        for (long i = from; i < static_cast<long>(lines.size()); ++i)
            if (lines[static_cast<size_t>(i)].find(part) != std::string::npos) return i;
        return -1;
    }
};

TEST_F(DemoWeaponsArea, PistolShotsKillTheDummyThenReloadChangeAndHolster) {
    engine::SceneObject* player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    // The area's own lines decide, not exact times: earlier areas may run a little late.
    while (find("weapons: holstered") < 0 && content::levelTime() < content::kWeaponsAreaEnd + 5)
        step(1);
    const long drawn = find("weapons: press G, draw the Pistol");
    ASSERT_GE(drawn, 0);
    const long body = find("Target Dummy took 20, health 80", drawn);
    const long head = find("Target Dummy took 60, health 20", drawn);
    const long died = find("Target Dummy died", drawn);
    EXPECT_GE(body, 0);
    EXPECT_GT(head, body);
    EXPECT_GT(died, head);
    const long reloaded = find("weapons: reloaded, Pistol 12/27", died);
    const long rifle = find("weapons: Rifle drawn, 30/90", reloaded);
    const long holstered = find("weapons: holstered", rifle);
    EXPECT_GE(reloaded, 0);
    EXPECT_GT(rifle, reloaded);
    EXPECT_GT(holstered, rifle);
    EXPECT_GE(find("Target Dummy got up again", died), 0);

    // Back on the strip south of the course once the walk back has arrived.
    const std::string walkBack = "pilot: run back from the weapons area to the strip";
    while (find(walkBack) < 0 && content::levelTime() < content::kWeaponsAreaEnd + 5) step(1);
    const long back = find(walkBack);
    ASSERT_GT(back, holstered);
    while (find("pilot: arrived", back) < 0 && content::levelTime() < content::kWeaponsAreaEnd + 5)
        step(1);
    const engine::Vector3 p = player->transform().position();
    EXPECT_GE(p.z, -4.0f);
    EXPECT_LE(p.z, -1.0f);
}

// Every level's player keeps its items in the quick-access bar, which owns the digit keys: a
// digit selects the bar's slot and leaves the weapon in the hands alone.
TEST_F(DemoWeaponsArea, TheDigitKeysStayWithTheQuickAccessBar) {
    engine::SceneObject* player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    auto* weapons = player->getComponent<playerWeaponsManager>();
    ASSERT_NE(weapons, nullptr);
    step(40);
    EXPECT_FALSE(weapons->changeWeaponsWithNumberKeysActive);
    // Next and previous weapon stay with the manager.
    EXPECT_TRUE(weapons->changeWeaponsWithKeysActive);
    IKWeaponSystem* rifle = weapons->getIKWeaponSystem("Rifle");
    ASSERT_NE(rifle, nullptr);
    ASSERT_TRUE(rifle->weaponEnabled);
    ASSERT_FALSE(rifle->currentWeapon);
    engine::ScriptedInput& keys = engine::InputSystem::current()->scripted();
    keys.pressKey(engine::KeyCode::Alpha2);
    step(1);
    keys.releaseKey(engine::KeyCode::Alpha2);
    step(2);
    EXPECT_FALSE(rifle->currentWeapon);
    EXPECT_FALSE(weapons->changingWeapon);
}

}  // namespace
