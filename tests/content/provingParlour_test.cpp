// The proving ground's parlour, played by the pilot through the use key and the mouse: the TV
// remote switches the screen on at its first card, the cards turn while it is on, and a new
// switch-on starts again from the first; the piano's keys sound and tilt only while it is in
// use, and its song lights the lamp once its last note has played.
#include <string>

#include "content/levels/proving/strip/provingParlour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingTvScreen : public ProvingStationFixture {
  protected:
    ProvingTvScreen() : ProvingStationFixture("tv screen") {}
};

TEST_F(ProvingTvScreen, TheRemoteSwitchesTheSlideShowOnAtItsFirstCardAndOff) {
    playStation(content::kTvScreenEnd);
    expectInOrder({
        "the screen shows dark",
        "press E at the TV Remote",
        "the screen shows Red Card",
        "the screen shows Green Card",
        "the screen shows Blue Card",
        "press E at the TV Remote",
        "the screen shows dark",
        "press E at the TV Remote",
        "the screen shows Red Card",
        "press E at the TV Remote",
        "the screen shows dark",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

class ProvingPiano : public ProvingStationFixture {
  protected:
    ProvingPiano() : ProvingStationFixture("piano") {}
};

TEST_F(ProvingPiano, ItsKeysSoundWhileInUseAndItsSongLightsTheLampWhenOver) {
    playStation(content::kPianoEnd);
    expectInOrder({
        "press E at the Piano",
        "the piano's keys are on the screen",
        "click the piano's C",
        "the C key goes down and sounds",
        "click the piano's E",
        "the E key goes down and sounds",
        "click the piano's D",
        "the D key goes down and sounds",
        "click Play Song",
        "the C key goes down and sounds",
        "the D key goes down and sounds",
        "the E key goes down and sounds",
        "the song is over: its lamp lights",
        "press E at the Piano",
        "the piano's keys are put away, the piano left",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

}  // namespace
