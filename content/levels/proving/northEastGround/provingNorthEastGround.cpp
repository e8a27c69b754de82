/*
 * Lays the ground's slab and walkway once, on top of the east ground they depend on, and gives
 * stations the turning points that lead there.
 */
#include "content/levels/proving/northEastGround/provingNorthEastGround.h"

#include "content/levels/proving/provingEastGround.h"
#include "content/levels/proving/provingKit.h"
#include "engine/core/sceneObject.h"

namespace content {

namespace {
constexpr const char* kGround = "North-East Ground";
}  // namespace

void provingNorthEastGround() {
    provingEastGround();
    if (engine::SceneObject::find(kGround)) return;
    const engine::Color stone(0.42f, 0.4f, 0.36f, 1);
    using engine::Vector3;
    // Centre 222.5 and width 35 give x 205..240, and the slab's top lies at y 0, the height of the
    // way's turns.
    provingBlock(kGround, Vector3(222.5f, -0.5f, 82.5f), Vector3(35, 1, 35), stone);
    // A hair below the grounds it joins, as the other walkways lie.
    provingBlock("North-East Walkway", Vector3(204, -0.505f, 62), Vector3(12, 1, 8), stone);
}

std::vector<engine::Vector3> northEastWayOut() {
    using engine::Vector3;
    return {EastWay::walkwaySouth(), EastWay::walkwayNorth(), EastWay::causewayEast(),
            Vector3(124, 0, 36),     Vector3(199, 0, 57),     Vector3(207, 0, 67)};
}

}  // namespace content
