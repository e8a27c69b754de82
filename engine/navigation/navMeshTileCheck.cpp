/*
 * Decides whether a block of bytes can be handed to Detour as a tile of a given grid, and names
 * the first thing wrong. The checks build on each other: header and counts first, then the exact
 * size they imply, and only then are the parts read through pointers. Polygons are checked one by
 * one before a second pass follows their neighbours, and the bounding volume tree and off-mesh
 * links come last. Moving a check earlier can make it read values that nothing has bounded yet.
 */
#include "engine/navigation/navMeshTileCheck.h"

#include <DetourNavMesh.h>

#include <cmath>
#include <cstdint>
#include <iterator>

#include "engine/navigation/navMeshAreas.h"

namespace engine {

namespace {

// Rounds up to a multiple of 4: 13 becomes 16, and 16 stays 16.
std::size_t align4(std::size_t x) {
    return (x + 3) & ~std::size_t{3};
}

bool finite(const float* v, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (!std::isfinite(v[i])) return false;
    return true;
}

// Pointers to the parts of a tile.
struct Layout {
    // These all point into the caller's buffer and own nothing.
    const dtMeshHeader* header;
    const float* verts;
    const dtPoly* polys;
    const dtPolyDetail* detailMeshes;
    const float* detailVerts;
    const unsigned char* detailTris;
    const dtBVNode* bvTree;
    const dtOffMeshConnection* offMeshCons;
};

}  // namespace

// Returns null for an acceptable tile, otherwise a string literal that the caller must not free.
// The data must be aligned for Detour's structures, since it is read in place.
const char* NavMeshTileCheck::problem(const unsigned char* data, std::size_t size,
                                      const Grid& grid) {
    if (size < sizeof(dtMeshHeader)) return "tile shorter than its header";
    const auto* h = reinterpret_cast<const dtMeshHeader*>(data);
    if (h->magic != DT_NAVMESH_MAGIC || h->version != DT_NAVMESH_VERSION)
        return "tile of another format";
    // Every count is bounded before it is used in arithmetic; a negative one would become enormous
    // when converted to size_t below.
    const int counts[] = {h->vertCount,       h->polyCount,       h->maxLinkCount,
                          h->detailMeshCount, h->detailVertCount, h->detailTriCount,
                          h->bvNodeCount,     h->offMeshConCount};
    for (int c : counts)
        if (c < 0 || c > (1 << 22)) return "tile counts out of range";
    // Detour's tiles have vertices, polygons and links; references have room for 16-bit
    // vertex indices and `maxPolys` polygons.
    if (h->vertCount < 1 || h->vertCount > 0xffff || h->polyCount < 1 ||
        h->polyCount > grid.maxPolys || h->maxLinkCount < 1)
        return "tile counts out of range";
    // Ground polygons come first and off-mesh ones fill the rest. With a base of 10 and 12
    // polygons there must be 2 connections and at least 10 detail meshes.
    if (h->offMeshBase < 0 || h->offMeshBase > h->polyCount ||
        h->offMeshConCount != h->polyCount - h->offMeshBase || h->detailMeshCount < h->offMeshBase)
        return "tile counts out of range";
    // The header's y is the tile's row along world z, so it is held against tilesZ.
    if (h->x < 0 || h->x >= grid.tilesX || h->y < 0 || h->y >= grid.tilesZ || h->layer != 0)
        return "tile outside the grid";
    if (!finite(h->bmin, 3) || !finite(h->bmax, 3) || !std::isfinite(h->walkableHeight) ||
        !std::isfinite(h->walkableRadius) || !std::isfinite(h->walkableClimb) ||
        !std::isfinite(h->bvQuantFactor) || (h->bvNodeCount > 0 && !(h->bvQuantFactor > 0)))
        return "tile bounds not finite";
    // Tiles cover their grid cell plus a border; heights stay near the geometry's.
    const float reach[3] = {2 * grid.tileWidth + 1, 100000.0f, 2 * grid.tileWidth + 1};
    // Measured against the whole grid, not the tile's own cell: a tile width of 10 lets x and z go
    // 21 beyond the grid's edges.
    for (int a = 0; a < 3; ++a)
        if (!(h->bmin[a] <= h->bmax[a]) || h->bmin[a] < grid.origin[a] - reach[a] ||
            h->bmax[a] > grid.origin[a] + grid.extent[a] + reach[a])
            return "tile outside the grid";

    // Offsets of the parts, as Detour lays them out when it adds the tile.
    const auto n = [](int c) { return static_cast<std::size_t>(c); };
    // The order of these entries fixes the offsets, and the indices 0 to 7 used below follow it. A
    // detail triangle takes 4 bytes: three corner indices and one byte of edge flags.
    const std::size_t parts[] = {sizeof(float) * 3 * n(h->vertCount),
                                 sizeof(dtPoly) * n(h->polyCount),
                                 sizeof(dtLink) * n(h->maxLinkCount),
                                 sizeof(dtPolyDetail) * n(h->detailMeshCount),
                                 sizeof(float) * 3 * n(h->detailVertCount),
                                 4 * n(h->detailTriCount),
                                 sizeof(dtBVNode) * n(h->bvNodeCount),
                                 sizeof(dtOffMeshConnection) * n(h->offMeshConCount)};
    std::size_t offsets[std::size(parts)];
    std::size_t at = align4(sizeof(dtMeshHeader));
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        offsets[i] = at;
        at += align4(parts[i]);
    }
    // Demands an exact match, so a tile with missing or extra bytes is refused. After this line
    // every part lies inside the buffer for its full count.
    if (at != size) return "tile size does not match its counts";
    Layout l{};
    l.header = h;
    l.verts = reinterpret_cast<const float*>(data + offsets[0]);
    l.polys = reinterpret_cast<const dtPoly*>(data + offsets[1]);
    // offsets[2]: the links, rebuilt by Detour when the tile is added
    l.detailMeshes = reinterpret_cast<const dtPolyDetail*>(data + offsets[3]);
    l.detailVerts = reinterpret_cast<const float*>(data + offsets[4]);
    l.detailTris = data + offsets[5];
    l.bvTree = reinterpret_cast<const dtBVNode*>(data + offsets[6]);
    l.offMeshCons = reinterpret_cast<const dtOffMeshConnection*>(data + offsets[7]);

    // Must come before the position test below: comparisons with NaN are false, so a NaN vertex
    // would count as inside.
    if (!finite(l.verts, 3 * n(h->vertCount)) || !finite(l.detailVerts, 3 * n(h->detailVertCount)))
        return "tile vertices not finite";
    const float slack = grid.tileWidth + 1;
    // `count` is in vertices, three floats each.
    const auto inside = [&](const float* v, int count) {
        for (int i = 0; i < count; ++i)
            for (int a = 0; a < 3; ++a)
                if (v[3 * i + a] < h->bmin[a] - slack || v[3 * i + a] > h->bmax[a] + slack)
                    return false;
        return true;
    };
    if (!inside(l.verts, h->vertCount) || !inside(l.detailVerts, h->detailVertCount))
        return "tile vertices outside the tile";

    for (int i = 0; i < h->polyCount; ++i) {
        const dtPoly& p = l.polys[i];
        const bool offMesh = i >= h->offMeshBase;
        const int type = p.getType();
        if (p.getArea() >= NavMeshAreas::count) return "tile polygon area out of range";
        // An off-mesh connection is a polygon of two vertices; a ground polygon has from three up
        // to Detour's limit.
        if (offMesh ? type != DT_POLYTYPE_OFFMESH_CONNECTION || p.vertCount != 2
                    : type != DT_POLYTYPE_GROUND || p.vertCount < 3 ||
                          p.vertCount > DT_VERTS_PER_POLYGON)
            return "tile polygon of a wrong kind";
        for (int j = 0; j < p.vertCount; ++j) {
            // The second pass uses these indices without testing them again.
            if (p.verts[j] >= h->vertCount) return "tile polygon vertex out of range";
            // Zero means no neighbour, the DT_EXT_LINK bit marks an edge towards another tile, and
            // anything else is a polygon index plus one, so 5 means polygon 4. An internal
            // neighbour must be a ground polygon.
            const unsigned short nei = p.neis[j];
            if (nei != 0 && !(nei & DT_EXT_LINK) && nei - 1 >= h->offMeshBase)
                return "tile polygon neighbour out of range";
        }
        // Only ground polygons are sure to have a detail mesh, as the count was checked against
        // offMeshBase.
        if (offMesh) continue;
        const dtPolyDetail& d = l.detailMeshes[i];
        // Detour's nearest-point search takes the closest detail edge: there must be one.
        if (d.triCount == 0) return "tile detail mesh out of range";
        // The sums are made in 64 bits because the bases are 32-bit: 4294967295 + 2 would wrap to
        // 1 and pass.
        if (std::uint64_t(d.vertBase) + d.vertCount > std::uint64_t(h->detailVertCount) ||
            std::uint64_t(d.triBase) + d.triCount > std::uint64_t(h->detailTriCount))
            return "tile detail mesh out of range";
        // The nearest point off the polygon is found on the detail edges marked as its
        // outline; a polygon whose triangles mark none leaves Detour without an edge.
        constexpr unsigned anyOutlineEdge =
            DT_DETAIL_EDGE_BOUNDARY | DT_DETAIL_EDGE_BOUNDARY << 2 | DT_DETAIL_EDGE_BOUNDARY << 4;
        bool outlined = false;
        for (unsigned t = 0; t < d.triCount; ++t) {
            const unsigned char* tri = l.detailTris + 4 * (std::size_t(d.triBase) + t);
            // Indices below the polygon's vertex count name its own corners and the rest its extra
            // detail vertices. With 5 corners and 2 extras, 0 to 6 are valid.
            for (int k = 0; k < 3; ++k)
                if (tri[k] >= p.vertCount + d.vertCount) return "tile detail triangle out of range";
            // The fourth byte holds two bits for each of the three edges, hence the shifts by 0, 2
            // and 4 in the mask.
            outlined = outlined || (tri[3] & anyOutlineEdge) != 0;
        }
        if (!outlined) return "tile detail mesh without an outline";
    }
    // Queries walk from polygon to polygon through shared edges: each internal neighbour must
    // name this polygon back across the same edge, and ground polygons must be convex, or a
    // ray can pass between two polygons for ever.
    for (int i = 0; i < h->offMeshBase; ++i) {
        // This is a separate loop because it reads the neighbour's vertices, which may belong to a
        // later polygon; by now all of them have been checked.
        const dtPoly& p = l.polys[i];
        for (int j = 0; j < p.vertCount; ++j) {
            const unsigned short nei = p.neis[j];
            if (nei == 0 || (nei & DT_EXT_LINK)) continue;
            const int k = nei - 1;
            if (k == i) return "tile polygon neighbour out of range";
            const dtPoly& q = l.polys[k];
            // Neighbours wind the same way, so they run along a shared edge in opposite
            // directions: an edge 4 to 7 here must appear as 7 to 4 in the neighbour.
            const unsigned short a = p.verts[j], b = p.verts[(j + 1) % p.vertCount];
            bool back = false;
            for (int m = 0; m < q.vertCount && !back; ++m)
                back = q.neis[m] == i + 1 && q.verts[m] == b && q.verts[(m + 1) % q.vertCount] == a;
            if (!back) return "tile polygon neighbours do not match";
        }
        // Remembers the direction of the first real bend, 0 until one is found. Either direction
        // is accepted, as long as all bends agree.
        int turn = 0;
        for (int j = 0; j < p.vertCount; ++j) {
            const float* a = &l.verts[3 * p.verts[j]];
            const float* b = &l.verts[3 * p.verts[(j + 1) % p.vertCount]];
            const float* c = &l.verts[3 * p.verts[(j + 2) % p.vertCount]];
            // The cross product of two successive edges in x and z; height is ignored. It is
            // worked out in double so that subtracting nearby floats loses less.
            const double cross = (double(b[0]) - a[0]) * (double(c[2]) - b[2]) -
                                 (double(b[2]) - a[2]) * (double(c[0]) - b[0]);
            // Corners in a straight line give 0 and are skipped, so extra vertices along an edge
            // do not make a polygon fail.
            const int sign = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
            if (sign != 0 && turn != 0 && sign != turn) return "tile polygon not convex";
            if (sign != 0) turn = sign;
        }
    }
    for (int i = 0; i < h->bvNodeCount; ++i) {
        // A skip may reach the end of the array but not pass it: at node 3 of 10, -7 is allowed
        // because 3 + 7 = 10, and -8 is refused.
        const int index = l.bvTree[i].i;
        // Leaves name a polygon; other nodes hold how many nodes to skip past their subtree.
        if (index >= 0 ? index >= h->polyCount : index < -(h->bvNodeCount - i))
            return "tile bounding volume out of range";
    }
    for (int i = 0; i < h->offMeshConCount; ++i) {
        const dtOffMeshConnection& c = l.offMeshCons[i];
        // `pos` holds both ends as six floats. The finite test comes first because the range
        // comparisons below would let NaN through.
        if (c.poly < h->offMeshBase || c.poly >= h->polyCount || !finite(c.pos, 6) ||
            !std::isfinite(c.rad) || c.rad < 0)
            return "tile off-mesh link out of range";
        // Either end may lie in a neighbouring tile, but within the grid's reach.
        for (int e = 0; e < 2; ++e)
            for (int a = 0; a < 3; ++a)
                if (c.pos[3 * e + a] < grid.origin[a] - reach[a] ||
                    c.pos[3 * e + a] > grid.origin[a] + grid.extent[a] + reach[a] ||
                    c.rad > reach[0])
                    return "tile off-mesh link out of range";
    }
    return nullptr;
}

}  // namespace engine
