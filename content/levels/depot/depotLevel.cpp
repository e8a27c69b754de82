#include "content/levels/depot/depotLevel.h"

#include "content/levels/depot/depotTestTrack.h"

#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/boxCollider.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// The depot's gatehouse, north of the arrival strip's west end, clear of the strip and of the
// walks out of it.
void buildGatehouse(std::vector<std::string>& journal) {
    SceneObject& house = SceneObject::create("Depot Gatehouse");
    house.transform().setPosition(Vector3(-7, 1.25f, 6));
    house.addComponent<engine::BoxCollider>(Vector3(2, 2.5f, 2));
    journal.push_back("depot: the gatehouse stands north of the strip's west end");
}

// The areas of the level, one line each: name, window of the level's clock, build, play.
const LevelPlan& depotPlan() {
    static const LevelPlan plan{
        kDepotLevel,
        5,
        Vector3(0, 0.02f, 0),
        {
            {"gatehouse", 0, 0, buildGatehouse, nullptr},
            {"test track", kTestTrackStart, kTestTrackEnd, buildTestTrackArea, playTestTrackArea},
        },
    };
    return plan;
}

}  // namespace

void buildDepotLevel(std::vector<std::string>& journal) {
    buildLevel(depotPlan(), journal);
}

}  // namespace content
