// The proving ground's laser vision, played by the pilot through the power keys: held on, the
// beam from the eyes cuts the log it sweeps over, once per sweep, and goes out on the release.
// The cut log survives the pause menu's Save and Load: the same pieces, of the same shapes,
// lie where they lay.
#include <algorithm>
#include <string>
#include <vector>

#include "content/levels/proving/strip/provingLaserVision.h"

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "src/powers/laserVision/laserVisionSystem.h"
#include "tests/content/provingStation.h"
#include "tests/content/provingStationSaveAndLoad.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using testing_support::ProvingStationFixture;

class ProvingLaserVision : public ProvingStationFixture {
  protected:
    ProvingLaserVision() : ProvingStationFixture("laser vision") {}
};

TEST_F(ProvingLaserVision, ItsBeamCutsTheLogItSweepsAcrossWhileThePowerIsHeld) {
    playStation(content::kLaserVisionEnd);
    expectInOrder({
        "the log stands whole: the log in 1 piece",
        "press U, aim the power",
        "hold B: laser vision",
        "the laser beam shines from the eyes",
        "after the first sweep: the log in 2 pieces",
        "let go of B",
        "the laser beam is out",
        "after the second sweep: the log in",
        "back on the strip",
    });
    // The second sweep cuts the pieces of the first again; nothing is cut once the beam is out.
    const std::string second = lineWith("after the second sweep:");
    const int pieces = std::stoi(second.substr(second.find("the log in ") + 11));
    EXPECT_GT(pieces, 2) << second;
    int now = 0;
    for (surfaceToSlice* s : engine::findObjectsOfType<surfaceToSlice>())
        if (s->sceneObject().activeInHierarchy()) ++now;
    EXPECT_EQ(now, pieces);
    expectOnStrip(player->transform().position());
}

// A quick tap of the fire-power key, let go on the next frame, switches the vision on and off
// again: the release reaches the power however soon it follows the press.
TEST_F(ProvingLaserVision, ATapOfTheFireKeyLeavesTheBeamOut) {
    playStation(content::kLaserVisionEnd);
    auto* vision = player->getComponent<laserVisionSystem>();
    ASSERT_NE(vision, nullptr);
    engine::ScriptedInput& keys = engine::InputSystem::current()->scripted();
    const auto tap = [&](engine::KeyCode key) {
        keys.pressKey(key);
        step(1);
        keys.releaseKey(key);
        step(30);
    };
    tap(engine::KeyCode::U);
    keys.pressKey(engine::KeyCode::B);
    step(1);
    EXPECT_TRUE(vision->laserVisionActive);
    keys.releaseKey(engine::KeyCode::B);
    step(30);
    EXPECT_FALSE(vision->laserVisionActive);
}

// The log cut by the beam (its pieces cut again by the second sweep, wherever they had fallen),
// then the pause menu's Save and Load clicked: the level built from the slot has the same
// pieces, of the same shapes, lying where they lay, and no whole log.
struct LogPiece {
    std::string name;
    Vector3 at;
    int vertices = 0;
};

// The log's pieces standing in the level, by name.
std::vector<LogPiece> logPieces() {
    std::vector<LogPiece> pieces;
    for (surfaceToSlice* s : engine::findObjectsOfType<surfaceToSlice>()) {
        SceneObject& o = s->sceneObject();
        if (!o.activeInHierarchy() || o.name().rfind("Practice Log", 0) != 0) continue;
        const auto* filter = o.getComponent<engine::MeshFilter>();
        const engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
        pieces.push_back({o.name(), o.transform().position(), mesh ? mesh->vertexCount() : 0});
    }
    std::sort(pieces.begin(), pieces.end(),
              [](const LogPiece& a, const LogPiece& b) { return a.name < b.name; });
    return pieces;
}

class LaserVisionCutsThroughALoad : public testing_support::ProvingStationSaveFixture {
  protected:
    LaserVisionCutsThroughALoad() : ProvingStationSaveFixture("laser vision") {}
};

TEST_F(LaserVisionCutsThroughALoad, ThePiecesLieWhereTheyLayWithTheirShapes) {
    playStation(content::kLaserVisionEnd);
    ASSERT_GE(lineOf("laser vision: back on the strip"), 0);
    // Saved once the pieces have come to rest (a save keeps no speeds).
    std::vector<LogPiece> cut = logPieces();
    for (int wait = 0; wait < 10; ++wait) {
        step(30);
        const std::vector<LogPiece> now = logPieces();
        float moved = 0;
        for (size_t i = 0; i < now.size() && i < cut.size(); ++i)
            moved = std::max(moved, (now[i].at - cut[i].at).magnitude());
        cut = now;
        if (moved < 0.005f) break;
    }
    // The second sweep cut pieces of the first again.
    ASSERT_GT(cut.size(), 2u);

    saveAndLoad();
    step(30);
    const std::vector<LogPiece> loaded = logPieces();
    ASSERT_EQ(loaded.size(), cut.size());
    for (size_t i = 0; i < cut.size(); ++i) {
        SCOPED_TRACE(cut[i].name);
        EXPECT_EQ(loaded[i].name, cut[i].name);
        EXPECT_EQ(loaded[i].vertices, cut[i].vertices);
        EXPECT_LT((loaded[i].at - cut[i].at).magnitude(), 0.1f);
        EXPECT_NE(loaded[i].name, "Practice Log") << "the log is not whole again";
    }
}

}  // namespace
