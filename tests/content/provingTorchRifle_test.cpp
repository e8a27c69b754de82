// The proving ground's torch rifle, played by the pilot through the firearm's secondary keys:
// put away, Num Lock does nothing; aimed, it switches the light under the barrel on, which then
// spends the magazine; Mouse 5 pressed turns it to its high beam and, held, shows the HUD's
// battery gauge; let go, the beam and the gauge go back; Num Lock again switches it off, and
// the magazine stops running down.
#include <string>

#include "content/levels/proving/provingTorchRifle.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingTorchRifle : public ProvingStationFixture {
  protected:
    ProvingTorchRifle() : ProvingStationFixture("torch rifle") {}
};

TEST_F(ProvingTorchRifle, TheSecondaryKeysWorkTheLightUnderTheBarrelWhileTheRifleIsAimed) {
    playStation(content::kTorchRifleEnd);
    expectInOrder({
        "before: the light off, its intensity 3, the battery gauge hidden, the magazine 30",
        "press Num Lock, the rifle put away",
        "with the rifle put away: the light off, its intensity 3, the battery gauge hidden, "
        "the magazine 30",
        "right mouse button, aim",
        "press Num Lock: the light on",
        "switched on: the light on, its intensity 3, the battery gauge hidden",
        "hold Mouse 5: the high beam",
        "held: the light on, its intensity 8, the battery gauge shows",
        "let go of Mouse 5",
        "let go: the light on, its intensity 3, the battery gauge hidden",
        "press Num Lock: the light off",
        "switched off: the light off",
        "back on the strip",
    });
    // The light spends the magazine while it is on, and only then.
    const auto magazine = [this](const std::string& line) {
        const std::string text = lineWith("torch rifle: " + line + ": ");
        const size_t at = text.rfind("the magazine ");
        return at == std::string::npos ? -1 : std::stoi(text.substr(at + 13));
    };
    EXPECT_EQ(magazine("with the rifle put away"), 30);
    EXPECT_LT(magazine("held a second longer"), magazine("switched on"));
    EXPECT_EQ(magazine("a second later"), magazine("switched off"));
    expectOnStrip(player->transform().position());
}

}  // namespace
