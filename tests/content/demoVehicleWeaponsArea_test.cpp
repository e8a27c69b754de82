// The vehicle weapons show of the outskirts, run in its level after the level's other areas: the
// player gets into the gun car, the HUD shows the gun and its ammunition, the held fire key
// destroys the target car, which throws its computer-run driver out, the player gets out, flies
// the hovering craft on the height key, the stick and the turn key, gets out on the ground and
// runs back to the strip.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/levels/outskirts/demoVehicleWeapons.h"
#include "content/levels/outskirts/outskirtsLevel.h"
#include "engine/core/transform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoVehicleWeaponsArea : public testing_support::DemoLevelFixture {
  protected:
    DemoVehicleWeaponsArea() : DemoLevelFixture(content::kOutskirtsLevel) {}

    float numberAfter(const std::string& text) {
        const int at = lineOf(text, "vehicle weapons");
        if (at < 0) return -1;
        const std::string& line = lines[static_cast<std::size_t>(at)];
        return std::strtof(line.c_str() + line.find(text) + text.size(), nullptr);
    }
};

TEST_F(DemoVehicleWeaponsArea, TheGunCarDestroysTheTargetAndTheCraftFliesOnThePilotsKeys) {
    EXPECT_EQ(engine::SceneObject::find("Gun Car"), nullptr) << "switched off before its window";
    runUntil(content::kVehicleWeaponsStart + 0.5f);
    const engine::SceneObject* gunCar = engine::SceneObject::find("Gun Car");
    ASSERT_NE(gunCar, nullptr);
    while (content::levelTime() < content::kVehicleWeaponsEnd) step(1);
    std::string shown;
    for (const std::string& line : lines)
        if (line.find("vehicle weapons: ") != std::string::npos) {
            shown += line + "\n";
            std::printf("%s\n", line.c_str());
        } else if (std::strtof(line.c_str(), nullptr) >= content::kVehicleWeaponsStart) {
            std::printf("%s\n", line.c_str());  // the pilot's walks, for a failing run
        }
    const std::vector<std::string> order = {
        "a computer-run driver waits at the target car's wheel, aboard: yes",
        "at the gun car's door: the use key",
        "got in the gun car: weapons on: yes, the HUD shows Roof Gun 10/40",
        "the fire key: shot 1, the HUD shows 9/40, the target car's health 75",
        "the fire key: shot 4, the HUD shows 6/40",
        "the target car is destroyed",
        "the target car's driver is thrown out, aboard: no, driven: no",
        "got out of the gun car, its weapons off: yes",
        "at the craft: the use key",
        "got in the craft",
        "the craft rises to its hover height: ",
        "the height key lifts the craft to",
        "the stick flies it east, the turn key turns it",
        "stopped, the HUD shows the speed ",
        "the down key brings it back over the ground",
        "got out of the craft, on the ground",
    };
    int at = 0;
    for (const std::string& text : order) {
        const int found = lineOf(text, "vehicle weapons", at);
        ASSERT_GE(found, 0) << "missing, in order: " << text << "\n" << shown;
        at = found;
    }
    // The wreck's driver lands beside it, not on its roof or seat.
    EXPECT_GT(numberAfter("stands beside the wreck, "), 1.5f);
    EXPECT_LT(numberAfter(" m from it, at "), 0.5f);
    EXPECT_GT(numberAfter("hover height: "), 1.5f);
    EXPECT_GT(numberAfter("lifts the craft to "), numberAfter("hover height: ") + 1);
    EXPECT_LT(numberAfter("over the ground, hovering "), 3.5f);
    EXPECT_GT(numberAfter("turns it "), 15);
    EXPECT_LT(numberAfter("on the ground at "), 0.5f);
    EXPECT_LT(lineOf("time is up", "vehicle weapons"), 0) << shown;
    expectOnStrip(player->transform().position());
    EXPECT_FALSE(gunCar->activeSelf()) << "switched off after its window";
}

}  // namespace
