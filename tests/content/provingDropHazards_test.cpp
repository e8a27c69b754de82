// The proving ground's drop hazards, played by the pilot through the use key at the lever: both
// loads fall on their dummies and hurt them by the blow; the brittle crate's blow breaks it too,
// and the crate leaves the scene.
#include "content/levels/proving/southGround/provingDropHazards.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingDropHazards : public ProvingStationFixture {
  protected:
    ProvingDropHazards() : ProvingStationFixture("drop hazards") {}
};

TEST_F(ProvingDropHazards, TheLeverLetsBothLoadsFallAndTheirBlowsHurt) {
    playStation(content::kDropHazardsEnd);
    expectInOrder({
        "before: the weight hangs, its dummy 100; the crate hangs at 30 health, its dummy 100",
        "press E at the Drop Release",
        "after the lever: the weight has fallen, its dummy 65; the crate is broken and gone at 0 "
        "health, its dummy 86",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

}  // namespace
