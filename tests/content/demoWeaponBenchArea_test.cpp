// The weapon bench of the course, played in its level: the pistol draws along a curve that swings
// out to the right and holsters back along it; the wheel opened with Tab chooses the
// rifle and then the pistol with the mouse, the attachment editor opened with V fits the scope
// with a click (the aim view narrows, the damage rises), the silencer with the key 2 and a quick
// magazine with the key 3 (the reload time halves); three shots flash at the muzzle and eject a
// shell each, the reload takes the shortened time, the shells go 3 s after the last shot, and the
// player holsters and runs back to the strip; the bench is cleared as the window ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/course/demoWeaponBench.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoWeaponBenchArea : public testing_support::DemoLevelFixture {};

TEST_F(DemoWeaponBenchArea,
       TheWheelChoosesWeaponsTheEditorFitsAttachmentsAndShotsFlashAndEjectShells) {
    EXPECT_EQ(engine::SceneObject::find("Weapon Bench"), nullptr);
    for (int frame = 0; frame < 60000 && content::levelTime() < content::kWeaponBenchEnd + 0.5f;
         ++frame)
        step(1);

    const std::vector<std::string> expected = {
        "weapon bench: a bench with a scope, a red dot, a silencer and a quick magazine for the "
        "pistol",
        "weapon bench: the pistol draws along a curve out to the right",
        "weapon bench: stands at the weapon bench",
        "weapon bench: hold Tab",
        "weapon bench: the weapon wheel is open with 2 weapons",
        "weapon bench: the mouse points at the Rifle on the wheel",
        "weapon bench: the wheel highlights the Rifle",
        "weapon bench: let go of Tab",
        "weapon bench: the wheel closes with the Rifle selected",
        "weapon bench: the mouse points at the Pistol on the wheel",
        "weapon bench: the wheel closes with the Pistol selected",
        "weapon bench: press G to draw the pistol",
        "weapon bench: the pistol is drawn: aim view 50 degrees, damage multiplier 1.00, silencer "
        "off",
        "weapon bench: the pistol came out along its curve, swinging",
        "weapon bench: press ; to edit the pistol's attachments",
        "weapon bench: the attachment editor shows the places Sight, Muzzle and Magazine",
        "weapon bench: click the slot SCOPE",
        "weapon bench: the scope is fitted: aim view 20 degrees, damage multiplier 1.50, silencer "
        "off",
        "weapon bench: press 2 for the muzzle's next attachment",
        "weapon bench: the silencer is fitted: aim view 20 degrees, damage multiplier 1.50, "
        "silencer on",
        "weapon bench: press 3 for the magazine's quick magazine",
        "weapon bench: the quick magazine is fitted: reload speed 2.00, reload time 0.60 s",
        "weapon bench: press ; to close the editor",
        "weapon bench: the editor is closed and the pistol back in the hands",
        "weapon bench: right mouse button, aim the pistol at the bench",
        "weapon bench: left mouse button, fire",
        "weapon bench: 3 shots: the muzzle flashed 3 times and 3 shells lie on the ground",
        "weapon bench: press R to reload",
        "weapon bench: the reload took 0.6 s with the quick magazine",
        "weapon bench: the shells are gone 3 s after the last shot",
        "weapon bench: right mouse button, lower the pistol",
        "weapon bench: press G to holster the pistol",
        "weapon bench: the pistol is holstered, back along its curve",
        "weapon bench: the bench is taken away and the pistol's attachments come off: aim view 50 "
        "degrees, damage multiplier 1.00, silencer off",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        const int at = lineOf(line, {}, previous + 1);
        ASSERT_GT(at, previous) << line;
        previous = at;
    }
    EXPECT_EQ(engine::SceneObject::find("Weapon Bench"), nullptr);
    // The player ran back toward the strip after the bench.
    while (content::levelTime() < content::kWeaponBenchEnd + 1) step(1);
    const engine::Vector3 at = player->transform().position();
    EXPECT_LT(at.x, 30.0f);
}

}  // namespace
