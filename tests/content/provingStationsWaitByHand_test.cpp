// The proving ground played by hand: from the start, while the player walks about, a station's
// screen, overlay or HUD is not on the screen; what is drawn is the player's own HUD, as in the
// proving ground with no station set out at all.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rectTransform.h"
#include "tests/content/playedByHand.h"

namespace proving_stations_wait {
namespace {

// The root canvases drawing something on the screen now.
std::set<std::string> canvasesDrawing() {
    std::set<std::string> out;
    for (engine::Graphic* g : engine::findObjectsOfType<engine::Graphic>()) {
        if (!g->enabled() || !g->canvas() || g->drawnColor().a < 0.02f) continue;
        engine::Canvas* root = g->canvas()->rootCanvas();
        auto* rt = g->rectTransform();
        if (!root->isScreenSpace() || !rt || rt->rect().width <= 0 || rt->rect().height <= 0)
            continue;
        out.insert(root->sceneObject().name());
    }
    return out;
}

class ProvingStations : public testing_support::PlayedByHand {
  protected:
    ProvingStations() : PlayedByHand(content::kProvingLevel, {}) {}
};

// The player's own HUD: what the proving ground draws with no station set out.
const std::set<std::string> kPlayersOwn = {"Compass", "Experience HUD", "Player Meters HUD",
                                           "Quick Access Bar HUD", "Survival HUD"};

TEST_F(ProvingStations, NoStationsScreenIsDrawnWhileThePlayerWalksAbout) {
    auto& keys = engine::InputSystem::current()->scripted();
    const auto expectOnlyTheHud = [](const char* when) {
        for (const std::string& canvas : canvasesDrawing())
            EXPECT_TRUE(kPlayersOwn.count(canvas)) << when << ": " << canvas << " is drawn";
    };
    step(120);
    expectOnlyTheHud("at the start");
    keys.pressKey(engine::KeyCode::W);
    step(180);
    keys.releaseKey(engine::KeyCode::W);
    step(30);
    expectOnlyTheHud("after a walk");
}

}  // namespace
}  // namespace proving_stations_wait
