// The proving ground's laser puzzle, played by the pilot with the held beam's key and the mouse:
// only the refraction cube's red beam powers the red receiver, and cutting the emitter's beam
// before its catch point takes the whole chain down again.
#include <string>

#include "content/levels/proving/lab/provingRefraction.h"
#include "engine/core/objectQueries.h"
#include "engine/core/transform.h"
#include "src/devices/props/laserDevice.h"
#include "src/devices/props/laserReceiver.h"
#include "src/devices/props/refractionCube.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingRefraction : public ProvingStationFixture {
  protected:
    ProvingRefraction() : ProvingStationFixture("refraction cube") {}
};

TEST_F(ProvingRefraction, OnlyTheCubesRedBeamPowersTheReceiverUntilTheEmittersBeamIsCut) {
    playStation(content::kRefractionCubeEnd);
    expectInOrder({
        "the emitter shines south; the cube is idle, the receiver is not powered",
        "the Laser Emitter beam falls on the player",
        "press ;, the held beam on",
        // A white beam is not the receiver's colour.
        "the white beam aimed at the receiver: the cube is idle, the receiver is not powered",
        "the held beam hands the Laser Emitter beam on",
        "the white beam aimed at the red cube: the cube refracts, the receiver is not powered",
        "the Refraction Cube Beam beam falls on the player",
        "press ;, the held beam on",
        "the receiver's lamp is lit",
        "the held beam hands the Refraction Cube Beam beam on",
        "the red beam aimed at the receiver: the cube refracts, the receiver is powered",
        // The chain holds once the player has left it: he is its catch point no more.
        "stepped out of the cube's beam: the cube refracts, the receiver is powered",
        "the receiver's lamp is dark",
        "the emitter's beam cut: the cube is idle, the receiver is not powered",
        "back on the strip",
    });
    // The lit line comes once: the receiver was not powered by the white beam before it.
    EXPECT_EQ(lineOf("the receiver's lamp is lit", "refraction cube",
                     lineOf("the receiver's lamp is lit") + 1),
              -1);
    for (refractionCube* cube : engine::findObjectsOfType<refractionCube>())
        EXPECT_FALSE(cube->isRefracting());
    for (laserReceiver* receiver : engine::findObjectsOfType<laserReceiver>())
        EXPECT_FALSE(receiver->connected);
    expectOnStrip(player->transform().position());
}

}  // namespace
