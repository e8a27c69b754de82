// A path over the navigation mesh: its status and its corner points, from the start (snapped
// onto the mesh) to the end. Also carries the polygons it crosses, so an agent given the path
// follows exactly it.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"

namespace engine {

enum class NavMeshPathStatus {
    PathComplete = 0,  // reaches the destination
    PathPartial = 1,   // ends at the reachable point nearest the destination
    PathInvalid = 2,   // no path (start off the mesh, or destination unreachable)
};

struct NavMeshPath {
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    std::vector<Vector3> corners;

    void clearCorners() {
        corners.clear();
        polygons.clear();
        status = NavMeshPathStatus::PathInvalid;
    }

    // Navigation internals: the polygons crossed and the mesh they belong to.
    std::vector<std::uint32_t> polygons;
    std::uint64_t meshSerial = 0;
};

}  // namespace engine
