// The proving ground's zero-gravity room and float field, played by the pilot through the walk
// and the floating keys: walking in takes his gravity away, each key then moves, speeds, turns,
// glides or flies him as its mode allows, and walking out gives his gravity back; outside the
// modes the same keys (shared with vehicles' keys) do nothing.
#include <cstdlib>
#include <string>

#include "content/levels/proving/farNorthEast/provingZeroGravity.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/boxCollider.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

// The number that follows `after` in `line`; -1000 when it is not there.
float numberAfter(const std::string& line, const std::string& after) {
    const size_t at = line.find(after);
    if (at == std::string::npos) return -1000;
    return std::strtof(line.c_str() + at + after.size(), nullptr);
}

// The second figure of the line's "his up (x, y, z)".
float upY(const std::string& line) {
    const size_t at = line.find("his up (");
    if (at == std::string::npos) return -1000;
    const size_t comma = line.find(", ", at);
    return comma == std::string::npos ? -1000 : std::strtof(line.c_str() + comma + 2, nullptr);
}

class ProvingZeroGravity : public ProvingStationFixture {
  protected:
    ProvingZeroGravity() : ProvingStationFixture("zero gravity") {}
};

TEST_F(ProvingZeroGravity, TheRoomFloatsHimAndEachKeyMovesHimAsItsModeAllows) {
    playStation(content::kZeroGravityEnd);
    expectInOrder({
        "in the room: zero gravity on, free floating off, off the ground",
        "hold Tab: move along his up",
        "risen ",
        "floating east at ",
        "hold Help: faster",
        "floating faster at ",
        "press Right Control: upside down",
        "upside down: zero gravity on, free floating off, off the ground",
        "press Right Bracket: upright",
        "righted: zero gravity on, free floating off, off the ground",
        "press Right Control: upside down again",
        "press Left Bracket: onto the surface ahead",
        "on the surface ahead: zero gravity on, free floating off, on the ground",
        "press Right Control: the world's gravity back",
        "turned back: zero gravity on",
        "press Left Alt: the gravity power",
        "hovering, choosing a direction",
        "press Left Alt: launch",
        "landed, the flight's top speed",
        "down on the floor: zero gravity on, free floating off, on the ground",
        "out of the room: zero gravity off, free floating off, on the ground",
        "in the field: zero gravity off, free floating on, off the ground",
        "past the field: zero gravity off, free floating off, on the ground",
        "back on the strip",
    });
    // Tab and the stick lift him along his up.
    EXPECT_GT(numberAfter(lineWith("zero gravity: risen "), "risen "), 1.0f);
    // Help held speeds the float up, in the room and in the field.
    const int field = lineOf("zero gravity: in the field");
    ASSERT_GE(field, 0);
    const auto after = [&](const char* text, int from) {
        const int at = lineOf(text, "zero gravity", from);
        return at < 0 ? std::string() : lines[static_cast<size_t>(at)];
    };
    const float roomSlow = numberAfter(lineWith("floating east at "), "east at ");
    const float roomFast = numberAfter(lineWith("floating faster at "), "faster at ");
    const float fieldSlow = numberAfter(after("floating at ", field), "floating at ");
    const float fieldFast = numberAfter(after("floating faster at ", field), "faster at ");
    EXPECT_GT(roomSlow, 1.0f);
    EXPECT_GT(roomFast, roomSlow * 1.3f);
    EXPECT_GT(fieldSlow, 1.0f);
    EXPECT_GT(fieldFast, fieldSlow * 1.3f);
    // Turned over, the reset stands him upright again; turned over again, the glide lands him
    // standing on a wall; the reverse key turns him back to the world's gravity.
    EXPECT_NE(lineWith("zero gravity: upside down").find("his up (0.0, -1.0, 0.0)"),
              std::string::npos);
    EXPECT_NE(lineWith("zero gravity: righted").find("his up (0.0, 1.0, 0.0)"), std::string::npos);
    const std::string wall = lineWith("zero gravity: on the surface ahead");
    EXPECT_NEAR(upY(wall), 0, 0.05f) << wall;
    EXPECT_NE(lineWith("zero gravity: turned back").find("his up (0.0, 1.0, 0.0)"),
              std::string::npos);
    // The power's flight, Help held, goes faster than its own speed and lands on a wall.
    const std::string landed = lineWith("zero gravity: landed");
    EXPECT_NE(landed.find(", sped up"), std::string::npos) << landed;
    EXPECT_GT(numberAfter(landed, "top speed "), 7.0f);
    EXPECT_NEAR(upY(landed), 0, 0.05f) << landed;
    // Out of the room the power is his no more.
    EXPECT_NE(lineWith("zero gravity: out of the room").find("the power not his"),
              std::string::npos);
    EXPECT_FALSE(player->getComponent<playerController>()->zeroGravityModeOn);
    expectOnStrip(player->transform().position());
}

// With the room's sensor off he walks in on his feet: the floating keys, pressed on the ground
// where they share keys with the vehicles', change nothing.
TEST_F(ProvingZeroGravity, OutsideZeroGravityTheFloatingKeysDoNothing) {
    engine::SceneObject::find("Zero Gravity Room Sensor")
        ->getComponent<engine::BoxCollider>()
        ->setEnabled(false);
    playStation(content::kZeroGravityEnd);
    expectInOrder({
        "in the room: zero gravity off, free floating off, on the ground",
        "risen 0.0 m",
        "upside down: zero gravity off, free floating off, on the ground",
        "righted: zero gravity off",
        "on the surface ahead: zero gravity off",
        "turned back: zero gravity off",
        "no hover",
    });
    for (const char* line : {"upside down", "on the surface ahead", "turned back"})
        EXPECT_NE(lineWith(std::string("zero gravity: ") + line).find("his up (0.0, 1.0, 0.0)"),
                  std::string::npos)
            << line;
    auto* gravity = player->getComponent<gravitySystem>();
    EXPECT_TRUE(gravity->isUsingRegularGravity());
    EXPECT_FALSE(gravity->gravityPowerEnabled);
}

}  // namespace
