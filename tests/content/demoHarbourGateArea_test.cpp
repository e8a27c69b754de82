// The harbour's gate, run in its level: the gate's two-page tutorial opens and is paged through
// with Space, the hazard flares up and settles as the player walks
// through it, the door opens on the E key with its prompt, the doorway darkens the look going in
// and brightens it coming out, then eases back, and the pilot walks back to the strip.
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/harbour/demoHarbourGate.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoHarbourGateArea : public testing_support::DemoLevelFixture {
  protected:
    DemoHarbourGateArea() : DemoLevelFixture(content::kHarbourLevel) {}
};

TEST_F(DemoHarbourGateArea, TheHazardFlaresTheDoorOpensOnEAndTheDoorwayAdaptsTheLook) {
    EXPECT_EQ(engine::SceneObject::find("Harbour Hazard"), nullptr);
    runUntil(content::kHarbourGateStart + 0.1f);
    while (lineOf("harbour gate: back on the strip") < 0 &&
           content::levelTime() < content::kHarbourGateEnd)
        step(1);
    const std::vector<std::string> expected = {
        "harbour gate: the tutorial \"Gate Controls\" opens: \"Walk into the hazard: it flares up, "
        "then settles\"",
        "harbour gate: press Space, the next page",
        "harbour gate: the tutorial's second page: \"Press E at the door to open it\"",
        "harbour gate: the tutorial is closed",
        "harbour gate: the hazard flares up",
        "harbour gate: the hazard blazes",
        "harbour gate: at the door, the prompt reads \"Open E\": the E key",
        "harbour gate: the prompt reads \"Close E\", the door turned 90 degrees",
        "harbour gate: going in: brightness 0.85, contrast 0.92, vignette 0.35",
        "harbour gate: coming out: brightness 2.18, contrast 1.05, vignette 0.12",
        "harbour gate: the look eased back: brightness 1.00, contrast 1.00, the vignette off",
        "harbour gate: back on the strip",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line, "", previous + 1);
        ASSERT_GE(at, 0);
        previous = at;
    }
    EXPECT_GE(lineOf("harbour gate: the hazard settles back to rest"), 0);
    expectOnStrip(engine::SceneObject::findWithTag("Player")->transform().position());
}

}  // namespace
