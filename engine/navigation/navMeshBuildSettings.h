// What a navigation mesh is built for: the agent's size and reach, and the voxel grid the
// geometry is sampled on. Distances in metres, the slope in degrees.
#pragma once

#include "engine/math/bounds.h"

namespace engine {

struct NavMeshBuildSettings {
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float agentSlope = 45.0f;  // steepest walkable ground
    float agentClimb = 0.4f;   // highest step the agent walks up
    // Voxel size across (cellSize) and up (cellHeight). Smaller is finer and slower to build;
    // a third of the radius across keeps corners within a few centimetres.
    float cellSize = 1.0f / 6.0f;
    float cellHeight = 0.1f;
    // Tile edge in cells: a level builds, and rebuilds, one tile at a time.
    int tileSize = 256;
    float minRegionArea = 2.0f;  // square metres; smaller islands are dropped
    float maxEdgeLength = 12.0f;
    float maxSimplificationError = 1.3f;  // in cells
    float detailSampleDistance = 6.0f;    // in cells
    float detailSampleMaxError = 1.0f;    // in cell heights
    // The area the tile grid covers. Empty (zero size): the bounds of the geometry at the first
    // build. Geometry outside the grid is left out, also when tiles are rebuilt later.
    Bounds bounds;
};

}  // namespace engine
