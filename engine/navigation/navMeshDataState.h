// Inside a NavMeshData: the Detour mesh and the tile grid. Included only by sources in
// engine/navigation.
#pragma once

#include <DetourNavMesh.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/navigation/navMeshBuildSettings.h"
#include "engine/navigation/navMeshLinkData.h"

namespace engine::detail {

struct DetourMeshDeleter {
    void operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
};

struct NavMeshDataState {
    std::unique_ptr<dtNavMesh, DetourMeshDeleter> mesh;
    NavMeshBuildSettings settings;
    Vector3 origin;  // corner of tile (0, 0), lowest point of the geometry
    Vector3 extent;  // size of the grid
    float tileWidth = 0;
    int tilesX = 0;
    int tilesZ = 0;
    int maxTiles = 0;
    int maxPolys = 0;
    std::vector<NavMeshLinkData> links;
    std::uint64_t revision = 0;

    // Creates the empty Detour mesh for this grid (origin, tile width, tile and polygon limits);
    // false when Detour refuses it.
    bool createDetourMesh() {
        dtNavMeshParams params{};
        params.orig[0] = origin.x;
        params.orig[1] = origin.y;
        params.orig[2] = origin.z;
        params.tileWidth = tileWidth;
        params.tileHeight = tileWidth;
        params.maxTiles = maxTiles;
        params.maxPolys = maxPolys;
        mesh.reset(dtAllocNavMesh());
        return mesh && !dtStatusFailed(mesh->init(&params));
    }
};

}  // namespace engine::detail
