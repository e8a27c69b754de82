// The proving ground's gun emplacement, played by the pilot: manned with the use key, its chassis
// turns with the stick up to its limit and back, and left it swings back to rest.
#include <cstdlib>
#include <string>

#include "content/levels/proving/eastGround/provingGunEmplacement.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingGunEmplacement : public ProvingStationFixture {
  protected:
    ProvingGunEmplacement() : ProvingStationFixture("gun emplacement") {}
};

TEST_F(ProvingGunEmplacement, TheStickTurnsItToItsLimitAndLeftItSwingsBackToRest) {
    playStation(content::kGunEmplacementEnd);
    expectInOrder({
        "press E at the Gun Emplacement",
        "manning the gun: the gun turned 0 deg",
        "held right: the gun turned 60 deg",
        "turned back a little: ",
        "off the gun: the gun turned 0 deg",
        "back on the strip",
    });
    // The stick to the left turns it back from its limit.
    const std::string back = lineWith("turned back a little: ");
    const size_t at = back.rfind("turned ");
    ASSERT_NE(at, std::string::npos) << back;
    const float turned = std::strtof(back.c_str() + at + 7, nullptr);
    EXPECT_GT(turned, 0.0f);
    EXPECT_LT(turned, 55.0f);
    expectOnStrip(player->transform().position());
}

}  // namespace
