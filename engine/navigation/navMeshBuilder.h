// Builds navigation meshes with Recast: the geometry is voxelised tile by tile, walkable
// surfaces are found for the settings' agent, and each tile becomes one Detour tile. A large
// level builds in parts, and a change rebuilds only the tiles it touches.
#pragma once

#include <memory>

#include "engine/math/bounds.h"
#include "engine/navigation/navMeshBuildSettings.h"

namespace engine {

class NavMeshData;
class NavMeshGeometry;
namespace detail {
struct NavMeshDataState;
}

class NavMeshBuilder {
  public:
    // Every tile over the grid (the settings' bounds, or the geometry's). Null, with a warning,
    // when the settings are unusable or the grid would need more tiles than Detour addresses.
    // A level with no walkable ground builds an empty mesh (no tiles), not a failure.
    static std::unique_ptr<NavMeshData> build(const NavMeshGeometry& geometry,
                                              const NavMeshBuildSettings& settings);
    // Rebuilds the tiles whose area overlaps `changed` (in x and z) from the new geometry, with
    // the mesh's own settings and links replaced by the geometry's. Returns how many tiles were
    // rebuilt.
    static int rebuildTiles(NavMeshData& data, const NavMeshGeometry& geometry,
                            const Bounds& changed);

    // Settings a build can use: finite, positive where they divide, and agent sizes whose cell
    // counts fit the heightfield. Loaded meshes are held to the same.
    static bool settingsUsable(const NavMeshBuildSettings& settings);
    // Sets the tile width, grid size and Detour limits for the state's settings, origin and
    // extent; false when they are not finite or need more tiles than a mesh holds (16384).
    static bool layOutGrid(detail::NavMeshDataState& state);
};

}  // namespace engine
