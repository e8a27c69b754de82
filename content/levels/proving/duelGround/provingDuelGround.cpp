/*
 * Lays two floor blocks north of the bank's ground and queues the walks that take a station's
 * player there and back. Both routes share one set of waypoints: the way home visits them in
 * reverse and then hands over to walkBackToStrip, so moving a waypoint here changes both
 * directions.
 */
#include "content/levels/proving/duelGround/provingDuelGround.h"

#include "content/levels/proving/provingWestGround.h"
#include "engine/core/sceneObject.h"

namespace content {
namespace {

using engine::Vector3;

const Vector3 kStripEnd(-4, 0, -2.5f), kSouthLane(-10, 0, 1.5f), kPowersCorner(-36.5f, 0, 1.5f),
    kNorthCorner(-36.5f, 0, 32), kGroundEdge(-53, 0, 32), kWalkwaySouth(-53, 0, 58),
    kWalkwayNorth(-53, 0, 68);

}  // namespace

void provingDuelGround() {
    provingWestGround();
    // The ground's name marks the whole job as done, so each station here can call this and the
    // blocks are still laid once. Both blocks are 1 high and centred at y -0.5, which puts their
    // tops at y 0.
    if (engine::SceneObject::find("Duel Ground")) return;
    provingBlock("Duel Ground", Vector3(-70, -0.5f, 82.5f), Vector3(50, 1, 35),
                 engine::Color(0.42f, 0.44f, 0.4f, 1));
    provingBlock("Duel Ground Walkway", Vector3(-53, -0.5f, 62.5f), Vector3(4, 1, 6),
                 engine::Color(0.5f, 0.48f, 0.42f, 1));
}

void DuelGroundStation::walkOntoGround() {
    walk(kSouthLane, "walk west south of the survival station");
    walk(kPowersCorner, "walk west to the powers' ground");
    walk(kNorthCorner, "walk north past the turret");
    walk(kGroundEdge, "walk west onto the bank's ground");
    walk(kWalkwaySouth, "walk north to the walkway");
    walk(kWalkwayNorth, "walk over the walkway onto the ground north of the bank");
}

void DuelGroundStation::walkHome() {
    walk(kWalkwayNorth, "walk back to the walkway");
    walk(kWalkwaySouth, "walk south over the walkway");
    walk(kGroundEdge, "walk south over the bank's ground");
    walk(kNorthCorner, "walk east to the turret's west side");
    walk(kPowersCorner, "walk south past the powers' ground");
    walk(kSouthLane, "walk east south of the survival station");
    walkBackToStrip(kStripEnd);
}

}  // namespace content
