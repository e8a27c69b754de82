// Checks one saved Detour tile before Detour sees it. Detour trusts tile data completely: every
// count, index and offset it follows must lie inside the tile, or adding the tile and later
// path, height and wall queries read and write outside it.
#pragma once

#include <cstddef>

namespace engine {

class NavMeshTileCheck {
  public:
    // The grid the tile must fit: tile positions [0, tilesX) x [0, tilesZ), layer 0, and at most
    // `maxPolys` polygons (the polygon bits of a reference).
    // Its bounds and vertices must lie near the grid's area: far-off values make Detour's
    // squared distances overflow, and it then finds no nearest edge.
    struct Grid {
        int tilesX = 0;
        int tilesZ = 0;
        int maxPolys = 0;
        float origin[3] = {0, 0, 0};
        float extent[3] = {0, 0, 0};
        float tileWidth = 0;
    };

    // Null when the tile is sound, else what is wrong with it. `data` is suitably aligned for
    // Detour's structures (as allocated memory is).
    static const char* problem(const unsigned char* data, std::size_t size, const Grid& grid);
};

}  // namespace engine
