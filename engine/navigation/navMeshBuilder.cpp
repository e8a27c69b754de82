/*
 * Turns triangles and links into a tiled Detour mesh by running Recast on one tile at a time. A
 * full build checks the settings, fits a tile grid over the area, creates the Detour mesh and then
 * fills every tile; a later rebuild keeps that grid and refills just the tiles a change can reach.
 * Both end in the same loop, which sorts triangles by tile, has a tile builder make the data and
 * hands it to the mesh. They share the mesh data's state, so the grid fields must be set before
 * the mesh is created, and the mesh before tiles are filled.
 */
#include "engine/navigation/navMeshBuilder.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/debug.h"
#include "engine/navigation/navMeshAreas.h"
#include "engine/navigation/navMeshData.h"
#include "engine/navigation/navMeshDataState.h"
#include "engine/navigation/navMeshGeometry.h"

namespace engine {

namespace {

// Recast reports its own failures through the context; they become engine warnings.
class BuildContext : public rcContext {
  public:
    BuildContext() : rcContext(true) {}

  protected:
    void doLog(const rcLogCategory category, const char* msg, const int) override {
        // Recast's warnings and progress messages are dropped; its errors alone are passed on.
        if (category == RC_LOG_ERROR) Debug::logWarning(std::string("NavMeshBuilder: ") + msg);
    }
};

// Our area index a is Recast area a + 1: Recast keeps 0 for "not walkable".
unsigned char recastArea(int area) {
    // Areas 0..15 become 1..16, well below the blocking area, so blocking ground wins each merge.
    // createTile takes the 1 off again.
    return static_cast<unsigned char>(area + 1);
}
// "Not Walkable" ground is voxelised with the highest area, so that where it meets walkable
// ground within a step Recast's merge (the higher area wins) keeps it; it becomes "not
// walkable" once the voxels are built.
constexpr unsigned char kBlockingArea = RC_WALKABLE_AREA;

// Tile index of a coordinate relative to the grid origin, clamped to [0, count - 1] before any
// conversion to an integer, so far-away or huge values stay defined.
int tileIndex(float relative, float tileWidth, int count) {
    // With tiles 42.67 wide, 100 gives floor(2.34) = 2, or 1 if the grid has only two tiles. The
    // test is written as a negation so that NaN also ends up at 0.
    const double t = std::floor(double(relative) / tileWidth);
    if (!(t >= 0)) return 0;
    return t >= count - 1 ? count - 1 : static_cast<int>(t);
}

// Builds tiles for one geometry under one set of settings. The constructor does the work that is
// the same for all tiles (sizes in cells, an area per triangle), so build() changes only the
// bounds in the config. It keeps references to the state and geometry, which must outlive it.
class TileBuilder {
  public:
    TileBuilder(const detail::NavMeshDataState& state, const NavMeshGeometry& geometry)
        : s_(state), g_(geometry) {
        const NavMeshBuildSettings& st = s_.settings;
        cfg_.cs = st.cellSize;
        cfg_.ch = st.cellHeight;
        cfg_.walkableSlopeAngle = st.agentSlope;
        // Height and radius round up and climb rounds down, so voxel rounding never gives the
        // agent more room or reach than was asked for. The defaults give 20 cells of height, 4 of
        // climb and 3 of radius.
        cfg_.walkableHeight = static_cast<int>(std::ceil(st.agentHeight / st.cellHeight));
        cfg_.walkableClimb = static_cast<int>(std::floor(st.agentClimb / st.cellHeight));
        cfg_.walkableRadius = static_cast<int>(std::ceil(st.agentRadius / st.cellSize));
        cfg_.maxEdgeLen = static_cast<int>(st.maxEdgeLength / st.cellSize);
        cfg_.maxSimplificationError = st.maxSimplificationError;
        // Regions are measured in cells, not metres: 2 square metres at a cell size of 0.5 is 2 /
        // 0.25 = 8 cells.
        cfg_.minRegionArea = static_cast<int>(st.minRegionArea / (st.cellSize * st.cellSize));
        cfg_.mergeRegionArea = cfg_.minRegionArea * 10;
        cfg_.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
        cfg_.tileSize = st.tileSize;
        // Erosion eats inward from wherever the ground ends. The border lets a tile see real
        // ground past its edge, so that neighbouring tiles are not eroded along their common side.
        // With the defaults it is 3 + 3 = 6 cells, making the field 256 + 12 = 268 cells wide.
        // borderWidth() must give this same width in metres.
        cfg_.borderSize = cfg_.walkableRadius + 3;
        cfg_.width = cfg_.tileSize + cfg_.borderSize * 2;
        cfg_.height = cfg_.tileSize + cfg_.borderSize * 2;
        // A spacing under 0.9 cells becomes 0, which turns off the extra height samples inside
        // polygons.
        cfg_.detailSampleDist =
            st.detailSampleDistance < 0.9f ? 0 : st.cellSize * st.detailSampleDistance;
        cfg_.detailSampleMaxError = st.cellHeight * st.detailSampleMaxError;
        // The least upward part of a unit normal that still counts as walkable: about 0.707 for 45
        // degrees. classify() reads it, so it has to be set first.
        walkableY_ = std::cos(st.agentSlope * 3.14159265f / 180.0f);
        classify();
    }

    // The tile's Detour data (dtAlloc'ed), or null when the tile has nothing walkable.
    unsigned char* build(int tx, int tz, const std::vector<int>& triangles, int& size) {
        size = 0;
        const float tw = s_.tileWidth;
        const float border = cfg_.borderSize * cfg_.cs;
        // The box reaches one border past the tile on each side. The extra metre below and above
        // gives the heightfield some depth even when all the ground is at one height.
        float bmin[3] = {s_.origin.x + tx * tw - border, s_.origin.y - 1.0f,
                         s_.origin.z + tz * tw - border};
        float bmax[3] = {s_.origin.x + (tx + 1) * tw + border, s_.origin.y + s_.extent.y + 1.0f,
                         s_.origin.z + (tz + 1) * tw + border};
        rcVcopy(cfg_.bmin, bmin);
        rcVcopy(cfg_.bmax, bmax);

        std::vector<int> tris;
        std::vector<unsigned char> areas;
        tris.reserve(triangles.size() * 3);
        // The list holds triangle numbers. Their vertex indices are copied and still point into
        // the whole vertex array, and areas stays parallel to the copied triangles.
        for (int t : triangles) {
            tris.insert(tris.end(),
                        {g_.indices[t * 3], g_.indices[t * 3 + 1], g_.indices[t * 3 + 2]});
            areas.push_back(areas_[t]);
        }
        // A link belongs to the tile its start lies over.
        std::vector<int> links;
        // Taking the border off again leaves the tile's own square. The far edges are excluded, so
        // a start on the line between two tiles goes to the later one. Height is not tested.
        for (size_t i = 0; i < s_.links.size(); ++i) {
            const Vector3& p = s_.links[i].startPosition;
            if (p.x >= bmin[0] + border && p.x < bmax[0] - border && p.z >= bmin[2] + border &&
                p.z < bmax[2] - border)
                links.push_back(static_cast<int>(i));
        }
        if (tris.empty() && links.empty()) return nullptr;

        // All five objects are freed at the end whichever step fails, so nothing between here and
        // there may return early.
        rcHeightfield* hf = rcAllocHeightfield();
        rcCompactHeightfield* chf = rcAllocCompactHeightfield();
        rcContourSet* cset = rcAllocContourSet();
        rcPolyMesh* pmesh = rcAllocPolyMesh();
        rcPolyMeshDetail* dmesh = rcAllocPolyMeshDetail();
        unsigned char* data = nullptr;
        const bool ok =
            rcCreateHeightfield(&ctx_, *hf, cfg_.width, cfg_.height, cfg_.bmin, cfg_.bmax, cfg_.cs,
                                cfg_.ch) &&
            rcRasterizeTriangles(&ctx_, &g_.vertices[0].x, static_cast<int>(g_.vertices.size()),
                                 tris.data(), areas.data(), static_cast<int>(areas.size()), *hf,
                                 cfg_.walkableClimb);
        if (ok) {
            // This filter comes first because it makes a blocked span walkable when it sits within
            // a step above a walkable one; run later, it could bring back spans the other two had
            // cleared. Blocking ground still has a non-zero area here, so the filter cannot turn
            // it into the area beneath it.
            rcFilterLowHangingWalkableObstacles(&ctx_, cfg_.walkableClimb, *hf);
            rcFilterLedgeSpans(&ctx_, cfg_.walkableHeight, cfg_.walkableClimb, *hf);
            rcFilterWalkableLowHeightSpans(&ctx_, cfg_.walkableHeight, *hf);
        }
        // Each step needs the result of the one before, and the chain stops at the first failure.
        // Solids are cleared before the erosion so that the agent's radius is also kept away from
        // them, and the distance field must exist before the regions are grown.
        const bool meshed =
            ok &&
            rcBuildCompactHeightfield(&ctx_, cfg_.walkableHeight, cfg_.walkableClimb, *hf, *chf) &&
            clearSolids(*chf) && rcErodeWalkableArea(&ctx_, cfg_.walkableRadius, *chf) &&
            rcBuildDistanceField(&ctx_, *chf) &&
            rcBuildRegions(&ctx_, *chf, cfg_.borderSize, cfg_.minRegionArea,
                           cfg_.mergeRegionArea) &&
            rcBuildContours(&ctx_, *chf, cfg_.maxSimplificationError, cfg_.maxEdgeLen, *cset) &&
            rcBuildPolyMesh(&ctx_, *cset, cfg_.maxVertsPerPoly, *pmesh) &&
            rcBuildPolyMeshDetail(&ctx_, *pmesh, *chf, cfg_.detailSampleDist,
                                  cfg_.detailSampleMaxError, *dmesh);
        // After a failed step data stays null, so the caller sees the same result as for a tile
        // with nothing walkable.
        if (meshed && (pmesh->npolys > 0 || !links.empty()) && pmesh->nverts > 0)
            data = createTile(tx, tz, *pmesh, *dmesh, links, size);
        rcFreeHeightField(hf);
        rcFreeCompactHeightfield(chf);
        rcFreeContourSet(cset);
        rcFreePolyMesh(pmesh);
        rcFreePolyMeshDetail(dmesh);
        return data;
    }

  private:
    // Blocking voxels become not walkable, and so do walkable voxels whose floor lies inside a
    // solid: the hollow inside of a closed shape.
    bool clearSolids(rcCompactHeightfield& chf) const {
        for (int i = 0; i < chf.spanCount; ++i)
            if (chf.areas[i] == kBlockingArea) chf.areas[i] = RC_NULL_AREA;
        constexpr float kTolerance = 0.01f;
        for (const NavMeshGeometry::Solid& solid : g_.solids) {
            const Vector3 mn = solid.bounds.min(), mx = solid.bounds.max();
            // The solid's bounds only pick the columns to look at, cut to this tile's field; a
            // solid well outside it gives an empty range. Height is left to the plane test below.
            const int x0 = std::max(0, static_cast<int>((mn.x - chf.bmin[0]) / chf.cs));
            const int x1 = std::min(chf.width - 1, static_cast<int>((mx.x - chf.bmin[0]) / chf.cs));
            const int z0 = std::max(0, static_cast<int>((mn.z - chf.bmin[2]) / chf.cs));
            const int z1 =
                std::min(chf.height - 1, static_cast<int>((mx.z - chf.bmin[2]) / chf.cs));
            for (int z = z0; z <= z1; ++z) {
                for (int x = x0; x <= x1; ++x) {
                    const rcCompactCell& cell = chf.cells[x + z * chf.width];
                    for (unsigned i = cell.index, end = cell.index + cell.count; i < end; ++i) {
                        if (chf.areas[i] == RC_NULL_AREA) continue;
                        // The test point is the centre of the cell, 1 cm above the span's floor.
                        const Vector3 p(chf.bmin[0] + (x + 0.5f) * chf.cs,
                                        chf.bmin[1] + chf.spans[i].y * chf.ch + kTolerance,
                                        chf.bmin[2] + (z + 0.5f) * chf.cs);
                        bool inside = true;
                        // Inside means more than 1 cm behind every face plane, which holds only
                        // for convex shapes. For a top face at height 2, a floor point at 1.5
                        // passes (1.5 < 1.99) while one standing on the top, at 2.01, does not and
                        // stays walkable.
                        for (size_t f = 0; f < solid.normals.size() && inside; ++f)
                            inside =
                                Vector3::dot(solid.normals[f], p) < solid.offsets[f] - kTolerance;
                        if (inside) chf.areas[i] = RC_NULL_AREA;
                    }
                }
            }
        }
        // Cannot fail; the result is there so the call fits into the chain in build().
        return true;
    }

    // Area per triangle: steep or downward faces and "Not Walkable" still block (area 0 in
    // Recast), everything else keeps its own area.
    void classify() {
        bool warned = false;
        const int n = g_.triangleCount();
        areas_.resize(n);
        for (int t = 0; t < n; ++t) {
            const Vector3& a = g_.vertices[g_.indices[t * 3]];
            const Vector3& b = g_.vertices[g_.indices[t * 3 + 1]];
            const Vector3& c = g_.vertices[g_.indices[t * 3 + 2]];
            // The winding decides which way a face looks: a downward face gets a negative y and
            // fails the slope test.
            const Vector3 normal = Vector3::cross(b - a, c - a);
            const float len = normal.magnitude();
            // Triangles beyond the end of the area list count as area 0, Walkable.
            int area = t < static_cast<int>(g_.triangleAreas.size()) ? g_.triangleAreas[t] : 0;
            if (area >= NavMeshAreas::count) {
                if (!warned)
                    Debug::logWarning(
                        "NavMeshBuilder: area " + std::to_string(area) + " is out of range 0.." +
                        std::to_string(NavMeshAreas::count - 1) + "; built as Walkable");
                warned = true;
                area = 0;
            }
            // A triangle with no surface has length 0 and is rejected before the division. With a
            // 45 degree limit, a 30 degree slope gives 0.866 and passes, and a 60 degree one gives
            // 0.5 and fails.
            const bool walkable = len > 0 && normal.y / len > walkableY_;
            // The slope is judged first, so a steep "Not Walkable" face gets the null area rather
            // than the blocking one. Null faces are still voxelised and so still take up space.
            areas_[t] = !walkable                           ? RC_NULL_AREA
                        : area == NavMeshAreas::notWalkable ? kBlockingArea
                                                            : recastArea(area);
        }
    }

    // Packs one tile's polygons and links into a Detour data block. It rewrites the polygon areas
    // in place, so it may run only once on a given mesh.
    unsigned char* createTile(int tx, int tz, rcPolyMesh& pmesh, rcPolyMeshDetail& dmesh,
                              const std::vector<int>& links, int& size) {
        // Polygons carry our area index and its mask bit as flags.
        std::vector<unsigned short> flags(pmesh.npolys);
        for (int i = 0; i < pmesh.npolys; ++i) {
            // Undoes recastArea(): Recast area 3 becomes area 2, with flag 1 << 2 = 4.
            const int area = pmesh.areas[i] == RC_NULL_AREA ? 0 : pmesh.areas[i] - 1;
            pmesh.areas[i] = static_cast<unsigned char>(area);
            flags[i] = static_cast<unsigned short>(1u << area);
        }
        std::vector<float> conVerts, conRad;
        std::vector<unsigned short> conFlags;
        std::vector<unsigned char> conAreas, conDir;
        std::vector<unsigned int> conIds;
        for (int index : links) {
            const NavMeshLinkData& l = s_.links[index];
            conVerts.insert(conVerts.end(),
                            {l.startPosition.x, l.startPosition.y, l.startPosition.z,
                             l.endPosition.x, l.endPosition.y, l.endPosition.z});
            // A width of 3 gives a radius of 1.5; narrow links fall back to the agent's radius, so
            // their ends can still connect to the ground near them.
            conRad.push_back(std::max(s_.settings.agentRadius, l.width * 0.5f));
            const int area = std::clamp(l.area, 0, NavMeshAreas::count - 1);
            conAreas.push_back(static_cast<unsigned char>(area));
            // A link that is off stays in the tile but has no flag bits, so a Detour filter that
            // asks for any area bit refuses it.
            conFlags.push_back(l.activated ? static_cast<unsigned short>(1u << area) : 0);
            conDir.push_back(l.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
            // The id minus 1 is the link's place in the state's list, which ties a Detour link
            // back to its own entry.
            conIds.push_back(static_cast<unsigned int>(index + 1));  // 0 means "no link"
        }
        dtNavMeshCreateParams p;
        // Detour reads the whole struct, so the fields not set below must be zero.
        std::memset(&p, 0, sizeof(p));
        p.verts = pmesh.verts;
        p.vertCount = pmesh.nverts;
        p.polys = pmesh.polys;
        p.polyAreas = pmesh.areas;
        p.polyFlags = flags.data();
        p.polyCount = pmesh.npolys;
        p.nvp = pmesh.nvp;
        p.detailMeshes = dmesh.meshes;
        p.detailVerts = dmesh.verts;
        p.detailVertsCount = dmesh.nverts;
        p.detailTris = dmesh.tris;
        p.detailTriCount = dmesh.ntris;
        // Detour copies these arrays into the block it allocates, so the local vectors need to
        // live only until that call returns.
        p.offMeshConVerts = conVerts.data();
        p.offMeshConRad = conRad.data();
        p.offMeshConFlags = conFlags.data();
        p.offMeshConAreas = conAreas.data();
        p.offMeshConDir = conDir.data();
        p.offMeshConUserID = conIds.data();
        p.offMeshConCount = static_cast<int>(links.size());
        // These are in metres, unlike the same sizes in the Recast config, which are in cells.
        p.walkableHeight = s_.settings.agentHeight;
        p.walkableRadius = s_.settings.agentRadius;
        p.walkableClimb = s_.settings.agentClimb;
        p.tileX = tx;
        p.tileY = tz;
        p.tileLayer = 0;
        // Recast has already taken the border off these bounds, so they cover the tile itself.
        rcVcopy(p.bmin, pmesh.bmin);
        rcVcopy(p.bmax, pmesh.bmax);
        p.cs = cfg_.cs;
        p.ch = cfg_.ch;
        p.buildBvTree = true;
        unsigned char* data = nullptr;
        if (!dtCreateNavMeshData(&p, &data, &size)) {
            size = 0;
            return nullptr;
        }
        return data;
    }

    const detail::NavMeshDataState& s_;
    const NavMeshGeometry& g_;
    BuildContext ctx_;
    rcConfig cfg_{};
    float walkableY_ = 0;
    // One Recast area for each triangle of the whole geometry, indexed by triangle number and used
    // by all tiles.
    std::vector<unsigned char> areas_;
};

// The triangles of each tile, found once per build so a tile only rasterises what overlaps it.
std::vector<std::vector<int>> binTriangles(const detail::NavMeshDataState& s,
                                           const NavMeshGeometry& g, float margin) {
    // Stored row by row: tile (x, z) is at z * tilesX + x, the same sum buildTiles uses to look it
    // up.
    std::vector<std::vector<int>> bins(static_cast<size_t>(s.tilesX) * s.tilesZ);
    const int n = g.triangleCount();
    for (int t = 0; t < n; ++t) {
        const Vector3& a = g.vertices[g.indices[t * 3]];
        const Vector3& b = g.vertices[g.indices[t * 3 + 1]];
        const Vector3& c = g.vertices[g.indices[t * 3 + 2]];
        // Each triangle is widened by the tile border, so it also lands in the bins of neighbours
        // that only see it in their margin.
        const float minX = std::min({a.x, b.x, c.x}) - margin - s.origin.x;
        const float maxX = std::max({a.x, b.x, c.x}) + margin - s.origin.x;
        const float minZ = std::min({a.z, b.z, c.z}) - margin - s.origin.z;
        const float maxZ = std::max({a.z, b.z, c.z}) + margin - s.origin.z;
        const int x0 = tileIndex(minX, s.tileWidth, s.tilesX);
        const int x1 = tileIndex(maxX, s.tileWidth, s.tilesX);
        const int z0 = tileIndex(minZ, s.tileWidth, s.tilesZ);
        const int z1 = tileIndex(maxZ, s.tileWidth, s.tilesZ);
        // Needed because tileIndex clamps: a triangle far off the grid would otherwise be put into
        // the tiles along its edge.
        if (maxX < 0 || maxZ < 0 || minX >= s.tilesX * s.tileWidth ||
            minZ >= s.tilesZ * s.tileWidth)
            continue;  // outside the grid
        for (int z = z0; z <= z1; ++z)
            for (int x = x0; x <= x1; ++x) bins[static_cast<size_t>(z) * s.tilesX + x].push_back(t);
    }
    return bins;
}

// The tile border in metres, (3 + 3) / 6 = 1 with the defaults. It has to match the border size in
// TileBuilder's constructor: if it were smaller, triangles in the outer margin would be missing
// from a tile's bin.
float borderWidth(const NavMeshBuildSettings& s) {
    return (std::ceil(s.agentRadius / s.cellSize) + 3) * s.cellSize;
}

// Refills the tiles x0..x1 by z0..z1, both ends included. The range must lie within the grid, as
// the bins are indexed without a check. Returns how many tiles were gone through, including those
// that ended up empty.
int buildTiles(detail::NavMeshDataState& s, const NavMeshGeometry& geometry, int x0, int z0, int x1,
               int z1) {
    TileBuilder builder(s, geometry);
    const auto bins = binTriangles(s, geometry, borderWidth(s.settings));
    int built = 0;
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            // The old tile goes first because Detour refuses a second tile at the same place. If
            // the new one has no data, the spot simply stays empty.
            if (dtTileRef old = s.mesh->getTileRefAt(x, z, 0))
                s.mesh->removeTile(old, nullptr, nullptr);
            int size = 0;
            unsigned char* data =
                builder.build(x, z, bins[static_cast<size_t>(z) * s.tilesX + x], size);
            ++built;
            if (!data) continue;
            // With this flag the mesh owns the data once it is added and frees it along with the
            // tile. When adding fails, ownership stays here.
            if (dtStatusFailed(s.mesh->addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr)))
                dtFree(data);
        }
    }
    // Goes up once per call, however many tiles were refilled.
    ++s.revision;
    return built;
}

}  // namespace

// Guards the divisions and integer casts in TileBuilder and layOutGrid. A zero radius or climb is
// allowed, but cell sizes and the agent's height must be above zero.
bool NavMeshBuilder::settingsUsable(const NavMeshBuildSettings& s) {
    const float values[] = {s.agentRadius,
                            s.agentHeight,
                            s.agentSlope,
                            s.agentClimb,
                            s.cellSize,
                            s.cellHeight,
                            s.minRegionArea,
                            s.maxEdgeLength,
                            s.maxSimplificationError,
                            s.detailSampleDistance,
                            s.detailSampleMaxError};
    for (float v : values)
        if (!std::isfinite(v) || v < 0) return false;
    if (!(s.cellSize > 0 && s.cellHeight > 0 && s.agentHeight > 0 && s.tileSize >= 16 &&
          s.tileSize <= 4096))
        return false;
    // The agent and region sizes in cells must fit the heightfield's integer fields: heights in
    // span units, the radius within the erosion's distance range.
    const double cs = s.cellSize, ch = s.cellHeight;
    // The ratios are compared in floating point, before anything is cast to int. The region limit
    // of 1 << 24 also leaves room for the tenfold merge size.
    return s.agentHeight / ch <= 8191 && s.agentClimb / ch <= 8191 && s.agentRadius / cs <= 250 &&
           s.maxEdgeLength / cs <= 65536 && s.minRegionArea / (cs * cs) <= (1 << 24);
}

// Works out the tile grid and Detour's limits from the settings, origin and extent, which must
// already be set. An area of 100 by 50 with 42.67 wide tiles needs 3 by 2 = 6 tiles, so 3 bits:
// room for 8 tiles of up to 1 << 19 polygons.
bool NavMeshBuilder::layOutGrid(detail::NavMeshDataState& s) {
    for (float v : {s.origin.x, s.origin.y, s.origin.z, s.extent.x, s.extent.y, s.extent.z})
        if (!std::isfinite(v)) return false;
    if (s.extent.x < 0 || s.extent.y < 0 || s.extent.z < 0) return false;
    s.tileWidth = s.settings.tileSize * s.settings.cellSize;
    if (!(s.tileWidth > 0) || !std::isfinite(s.tileWidth)) return false;
    const double across = std::ceil(double(s.extent.x) / s.tileWidth);
    const double along = std::ceil(double(s.extent.z) / s.tileWidth);
    // Each side is tested as well as the product, because an area with no depth makes the product
    // 0 however long it is.
    if (across * along > 16384 || across > 16384 || along > 16384) return false;
    s.tilesX = std::max(1, static_cast<int>(across));
    s.tilesZ = std::max(1, static_cast<int>(along));
    const int tiles = s.tilesX * s.tilesZ;
    int tileBits = 0;
    while ((1 << tileBits) < tiles) ++tileBits;
    if (tileBits > 14) return false;
    s.maxTiles = 1 << tileBits;
    // Tile and polygon numbers share 22 bits of Detour's 32-bit reference, leaving the 10 it needs
    // at least for its salt. More tiles thus mean fewer polygons in each: 16384 tiles leave 256.
    s.maxPolys = 1 << (22 - tileBits);
    return true;
}

// Returns null if the settings, the grid or the Detour mesh cannot be used. A single tile that
// fails does not fail the build; it is left empty.
std::unique_ptr<NavMeshData> NavMeshBuilder::build(const NavMeshGeometry& geometry,
                                                   const NavMeshBuildSettings& settings) {
    if (!settingsUsable(settings)) {
        Debug::logWarning("NavMeshBuilder: unusable build settings; no mesh built");
        return nullptr;
    }
    auto data = std::make_unique<NavMeshData>();
    detail::NavMeshDataState& s = data->state();
    s.settings = settings;
    s.links = geometry.links;
    Bounds b = settings.bounds.size().sqrMagnitude() > 0 ? settings.bounds : geometry.bounds();
    // Bounds given in the settings are taken as they are. Otherwise the area grows to take in both
    // ends of every link, so links reaching past the geometry are covered too.
    for (const NavMeshLinkData& l : geometry.links) {
        if (settings.bounds.size().sqrMagnitude() > 0) break;
        b.encapsulate(l.startPosition);
        b.encapsulate(l.endPosition);
    }
    s.origin = b.min();
    s.extent = b.size();
    if (!layOutGrid(s)) {
        // The count is worked out again in double because layOutGrid may give up before storing
        // one. The cap at 1e18 keeps the conversion to an integer defined.
        const double tileWidth = double(settings.tileSize) * settings.cellSize;
        const double tiles = std::max(1.0, std::ceil(s.extent.x / tileWidth)) *
                             std::max(1.0, std::ceil(s.extent.z / tileWidth));
        if (std::isfinite(tiles))
            Debug::logWarning(
                "NavMeshBuilder: " + std::to_string(static_cast<long long>(std::min(tiles, 1e18))) +
                " tiles are more than a mesh holds (16384); raise tileSize");
        else
            Debug::logWarning("NavMeshBuilder: the area to cover is not finite; no mesh built");
        return nullptr;
    }
    // buildTiles uses the mesh without a null check, so it has to exist from here on.
    if (!s.createDetourMesh()) {
        Debug::logWarning("NavMeshBuilder: the mesh could not be set up");
        return nullptr;
    }
    buildTiles(s, geometry, 0, 0, s.tilesX - 1, s.tilesZ - 1);
    return data;
}

// Refills the tiles a changed area can affect, on the grid and settings of the first build. Tiles
// are made from scratch, so the geometry passed in must be complete and not just the part that
// changed. Returns the number of tiles gone through, 0 when there is no mesh.
int NavMeshBuilder::rebuildTiles(NavMeshData& data, const NavMeshGeometry& geometry,
                                 const Bounds& changed) {
    detail::NavMeshDataState& s = data.state();
    if (!s.mesh) return 0;
    s.links = geometry.links;
    // Tiles see a border of geometry beyond their edge, so a change reaches a neighbour's
    // tile when it lies within that border.
    const float margin = borderWidth(s.settings);
    const Vector3 mn = changed.min() - s.origin, mx = changed.max() - s.origin;
    // Checked before the indices are taken, since clamping would turn a change outside the grid
    // into a rebuild of its edge tiles. The negated comparisons also catch NaN.
    if (mx.x + margin < 0 || mx.z + margin < 0 || mn.x - margin >= s.tilesX * s.tileWidth ||
        mn.z - margin >= s.tilesZ * s.tileWidth || !(mn.x <= mx.x) || !(mn.z <= mx.z))
        return 0;  // outside the grid, or not a finite area
    // With the defaults, a change from x = 42 to 42.2 lies in tile 0, but 42.2 + 1 = 43.2 is past
    // 42.67, so tile 1 is rebuilt too.
    const int x0 = tileIndex(mn.x - margin, s.tileWidth, s.tilesX);
    const int x1 = tileIndex(mx.x + margin, s.tileWidth, s.tilesX);
    const int z0 = tileIndex(mn.z - margin, s.tileWidth, s.tilesZ);
    const int z1 = tileIndex(mx.z + margin, s.tileWidth, s.tilesZ);
    if (x0 > x1 || z0 > z1) return 0;
    return buildTiles(s, geometry, x0, z0, x1, z1);
}

}  // namespace engine
