// Navigation areas: each polygon and link carries one area index, which gives its traversal
// cost and its bit in an area mask. Detour keeps 16 bits of polygon flags, so a mesh has 16
// areas (0..15); mask bits above 15 select nothing.
#pragma once

namespace engine {

struct NavMeshAreas {
    static constexpr int count = 16;
    static constexpr int walkable = 0;
    static constexpr int notWalkable = 1;  // blocks; no mesh is built over it
    static constexpr int jump = 2;
    static constexpr int allAreas = -1;  // every mask bit
};

}  // namespace engine
