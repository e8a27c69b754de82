// The proving ground's sleep dart, played by the pilot with the weapon keys and the mouse: the
// dart sedates the dozing bandit, sleep icons rise over him and redden as the sedation runs out,
// and they are gone once he wakes.
#include <string>

#include "content/levels/proving/eastYard/provingSleepDart.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingSleepDart : public ProvingStationFixture {
  protected:
    ProvingSleepDart() : ProvingStationFixture("sleep dart") {}
};

TEST_F(ProvingSleepDart, SleepIconsRiseOverTheSedatedBanditUntilHeWakes) {
    playStation(content::kSleepDartEnd);
    expectInOrder({
        "hold the left mouse button, fire",
        "the dart sedates the bandit:",
        "asleep for 3 s: 3 sleep icons over him",
        "the bandit's sedation ends",
        "after the sedation: 0 icons left, at most 3 at a time",
        "back on the strip",
    });
}

}  // namespace
