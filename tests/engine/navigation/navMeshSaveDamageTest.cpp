// Saved meshes whose checksum is right but whose contents are not: every count, index and
// setting is checked before the tile reaches the mesh, so a made-up file is refused with a
// warning instead of crashing a query later.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "engine/navigation/navMesh.h"
#include "tests/engine/navigation/navLevel.h"

using engine::NavMesh;
using engine::NavMeshData;
using engine::NavMeshHit;
using engine::NavMeshPath;
using engine::Vector3;

namespace {

// The byte image: magic, version, 12 settings values, the settings' bounds (6 floats), origin,
// extent, tile width, tilesX, tilesZ, maxTiles, maxPolys, the links (34 bytes each), the tiles
// (size, then Detour's data), and an FNV-1a checksum.
constexpr std::size_t cellSizeAt = 8 + 4 * 4;
// Magic and version take 8 bytes and each setting 4, so this is the setting with index 6, at byte
// 32.
constexpr std::size_t tileSizeAt = 8 + 6 * 4;
constexpr std::size_t originAt = 8 + 12 * 4 + 24;
// Origin and extent take 12 bytes each and the tile width 4, which makes the 28 skipped here: 80 +
// 28 = 108.
constexpr std::size_t tilesXAt = originAt + 28;
// Four 4-byte values, tilesX to maxPolys, come before the link count, which is at byte 124.
constexpr std::size_t linkCountAt = tilesXAt + 16;

// Sizes of Detour's tile parts, as the saved data lays them out.
constexpr std::size_t headerBytes = 100, polyBytes = 32, linkBytes = 12, detailBytes = 12,
                      bvNodeBytes = 16, offMeshBytes = 36;

// Rounds up to a multiple of 4, as Detour pads the parts of a tile: 5 becomes 8 and 8 stays 8.
std::size_t align4(std::size_t x) {
    return (x + 3) & ~std::size_t{3};
}

// An editable copy of a saved mesh. It keeps the offset of one current tile and works out where
// each part of that tile starts from the counts in its header, so the offsets hold only while
// those counts are intact. Tests copy the object, overwrite a value with set and take the result
// from sealed.
class SavedMesh {
  public:
    explicit SavedMesh(std::string bytes) : bytes_(std::move(bytes)) {
        std::uint32_t links = 0;
        std::memcpy(&links, bytes_.data() + linkCountAt, 4);
        // Skips the link count, the links, one more 4-byte value and the first tile's size, so
        // tile_ points at the tile's data with its size just before. With one link that is 124 + 4
        // + 34 + 8 = 170.
        tile_ = linkCountAt + 4 + links * 34 + 4 + 4;
    }
    // Moves to the next tile; false after the last.
    bool nextTile() {
        // The size is read from the current tile before the offset moves; the extra 4 skips the
        // next tile's size.
        tile_ += tileSize() + 4;
        // The last 8 bytes are the checksum. After the last tile, tile_ is 4 past the start of the
        // checksum, so the sum passes the end and the result is false.
        return tile_ + 8 < bytes_.size();
    }
    // Copies the bytes out because an offset in the string need not be aligned for T.
    template <typename T>
    T get(std::size_t at) const {
        T v;
        std::memcpy(&v, bytes_.data() + at, sizeof v);
        return v;
    }
    // The type of the value decides how many bytes are overwritten, so fields of one or two bytes
    // need an explicit T; a plain 0 would write four.
    template <typename T>
    void set(std::size_t at, T v) {
        std::memcpy(bytes_.data() + at, &v, sizeof v);
    }
    // Header field `index` (a 4-byte int or float) of the first tile.
    std::size_t header(int index) const { return tile_ + 4 * index; }
    int count(int index) const { return get<int>(header(index)); }
    std::size_t verts() const { return tile_ + headerBytes; }
    // Vertices are three floats each. In a polygon the vertex indices start at byte 4, the
    // neighbours at 16, the vertex count is at 30, and byte 31 holds the area in its low six bits
    // and the type in the top two.
    std::size_t polys() const { return verts() + align4(12 * count(7)); }
    // The link space lies between the polygons and the detail meshes. A detail mesh has its first
    // vertex at byte 0 and its triangle count at byte 9.
    std::size_t details() const { return polys() + polyBytes * count(6) + linkBytes * count(8); }
    // The detail vertices, 12 bytes each, come before the triangles, which are three vertex
    // indices and a flag byte.
    std::size_t detailTris() const {
        return details() + align4(detailBytes * count(9)) + 12 * count(10);
    }
    // A node is 12 bytes of box and then an int: an item index, or, when negative, how far to skip
    // ahead.
    std::size_t bvNodes() const { return detailTris() + 4 * count(11); }
    std::size_t offMesh() const { return bvNodes() + bvNodeBytes * count(12); }
    // Must come out at the tile's stored size; the first test asserts this before it relies on any
    // offset.
    std::size_t end() const { return offMesh() + offMeshBytes * count(13); }
    std::uint32_t tileSize() const { return get<std::uint32_t>(tile_ - 4); }

    // Replaces the checksum with one that fits the changed bytes. Without this each damaged file
    // would be refused for its checksum, and the checks on its contents would never run.
    std::string sealed() const {
        std::string out = bytes_.substr(0, bytes_.size() - 8);
        std::uint64_t h = 1469598103934665603ull;
        // The bytes must be read as unsigned: a negative char would be sign-extended and change
        // the upper bits of the hash. Start value and multiplier have to match the loader's.
        for (unsigned char c : out) h = (h ^ c) * 1099511628211ull;
        out.append(reinterpret_cast<const char*>(&h), 8);
        return out;
    }

  private:
    std::string bytes_;
    std::size_t tile_ = 0;
};

class NavMeshSaveDamage : public nav_test::NavFixture {};

TEST_F(NavMeshSaveDamage, MadeUpContentsAreRefusedByName) {
    useLevel();
    const SavedMesh original(navigation().navMeshData()->toBytes());
    ASSERT_EQ(original.end() - original.header(0), original.tileSize())
        << "the tile layout assumed here differs from Detour's";
    // The lambdas capture nothing, so they convert to a plain function pointer.
    struct Case {
        const char* warning;
        void (*damage)(SavedMesh&);
    };
    // Header fields 2 and 4 are the tile's column and layer, 6 to 13 its counts, 14 the first
    // off-mesh polygon, 18 and 21 the lowest and highest x. In polygon byte 31, 0x80 means type 2
    // with area 0, while 59 means an ordinary polygon with area 59.
    const Case cases[] = {
        {"unusable build settings", [](SavedMesh& m) { m.set(cellSizeAt, 1e-30f); }},
        {"unusable build settings", [](SavedMesh& m) { m.set(tileSizeAt, 0); }},
        {"impossible grid", [](SavedMesh& m) { m.set(tilesXAt, 100000); }},
        {"impossible grid", [](SavedMesh& m) { m.set(originAt, std::nanf("")); }},
        {"impossible grid", [](SavedMesh& m) { m.set(originAt + 12, 3e38f); }},
        {"tile outside the grid", [](SavedMesh& m) { m.set(m.header(2), 4000); }},
        {"tile outside the grid", [](SavedMesh& m) { m.set(m.header(4), 1); }},
        {"tile size does not match its counts", [](SavedMesh& m) { m.set(m.header(8), 1); }},
        {"tile counts out of range", [](SavedMesh& m) { m.set(m.header(6), 1 << 23); }},
        {"tile counts out of range", [](SavedMesh& m) { m.set(m.header(14), -1); }},
        {"tile bounds not finite", [](SavedMesh& m) { m.set(m.header(18), std::nanf("")); }},
        {"tile vertices not finite", [](SavedMesh& m) { m.set(m.verts() + 4, std::nanf("")); }},
        {"tile vertices outside the tile", [](SavedMesh& m) { m.set(m.verts() + 4, 3e38f); }},
        {"tile outside the grid", [](SavedMesh& m) { m.set(m.header(21), 1e30f); }},
        {"tile outside the grid", [](SavedMesh& m) { m.set(m.header(18), -1e30f); }},
        {"tile polygon vertex out of range",
         [](SavedMesh& m) { m.set<std::uint16_t>(m.polys() + 4, 0xfff0); }},
        {"tile polygon neighbour out of range",
         [](SavedMesh& m) { m.set<std::uint16_t>(m.polys() + 16, 0x7000); }},
        {"tile polygon of a wrong kind",
         [](SavedMesh& m) { m.set<std::uint8_t>(m.polys() + 30, 9); }},
        {"tile polygon of a wrong kind",
         [](SavedMesh& m) { m.set<std::uint8_t>(m.polys() + 31, 0x80); }},
        {"tile polygon area out of range",
         [](SavedMesh& m) { m.set<std::uint8_t>(m.polys() + 31, 59); }},
        {"tile detail mesh out of range",
         [](SavedMesh& m) { m.set<std::uint32_t>(m.details(), 0x7fffffff); }},
        {"tile detail mesh out of range",
         [](SavedMesh& m) { m.set<std::uint8_t>(m.details() + 9, 0); }},
        {"tile detail mesh without an outline",
         [](SavedMesh& m) {
             // Clears the flag byte of every triangle, since those flags mark the edges that lie
             // on the polygon's outline.
             for (int t = 0; t < m.count(11); ++t)
                 m.set<std::uint8_t>(m.detailTris() + 4 * t + 3, 0);
         }},
        {"tile detail triangle out of range",
         [](SavedMesh& m) { m.set<std::uint8_t>(m.detailTris(), 250); }},
        {"tile bounding volume out of range",
         [](SavedMesh& m) { m.set<int>(m.bvNodes() + 12, 1 << 20); }},
        {"tile bounding volume out of range",
         [](SavedMesh& m) { m.set<int>(m.bvNodes() + 12, std::numeric_limits<int>::min()); }},
    };
    for (const Case& c : cases) {
        // Starts again from the undamaged bytes, so each case holds one fault only.
        SavedMesh damaged = original;
        c.damage(damaged);
        // The comparison below is with the whole log, so each case must begin with an empty one
        // and give exactly one warning.
        log.clear();
        EXPECT_EQ(NavMeshData::fromBytes(damaged.sealed()), nullptr) << c.warning;
        EXPECT_EQ(log.messages(),
                  std::vector<std::string>{
                      std::string("NavMeshData: cannot read the saved mesh: ") + c.warning});
    }
    // Untouched, the same bytes load and answer queries.
    auto loaded = NavMeshData::fromBytes(original.sealed());
    ASSERT_NE(loaded, nullptr);
    navigation().setNavMeshData(std::move(loaded));
    NavMeshPath path;
    EXPECT_TRUE(
        NavMesh::calculatePath(Vector3(-5, 0, 0), Vector3(5, 0, 0), NavMesh::allAreas, path));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::samplePosition(Vector3(-5, 0, 0), hit, 0.5f, NavMesh::allAreas));
}

TEST_F(NavMeshSaveDamage, NeighboursMustNameEachOtherAcrossTheSameEdge) {
    useLevel();
    // The first internal neighbour link of the mesh: polygon p's edge j leads to polygon q.
    SavedMesh m(navigation().navMeshData()->toBytes());
    std::size_t edge = 0;
    int p = 0;
    std::uint16_t nei = 0;
    for (bool found = false; !found;) {
        // Stops at the first off-mesh polygon, so only ground polygons are searched.
        for (p = 0; p < m.count(14) && !found; ++p)
            for (int j = 0; j < 6 && !found; ++j) {
                edge = m.polys() + 32 * p + 16 + 2 * j;
                nei = m.get<std::uint16_t>(edge);
                // Neighbours are stored as index plus one, with 0 for none. The 0x8000 bit marks
                // an edge on the tile's border, which leads to another tile, so neither kind will
                // do here.
                found = nei != 0 && !(nei & 0x8000);
            }
        if (!found) {
            ASSERT_TRUE(m.nextTile());
        }
    }
    // The loop adds one to p after the match and before it sees found: a match at 3 leaves p at 4.
    --p;
    struct Case {
        std::uint16_t value;
        const char* warning;
    };
    // Because of the plus one, p + 1 makes the polygon its own neighbour. A null warning stands
    // for the mismatch text used below.
    const Case cases[] = {
        {static_cast<std::uint16_t>(p + 1), "tile polygon neighbour out of range"},  // itself
        {0x8000, nullptr},  // the neighbour still names this polygon back: one way only
    };
    for (const Case& c : cases) {
        SavedMesh damaged = m;
        // The value is a 16-bit type, so exactly the one neighbour entry is overwritten.
        damaged.set(edge, c.value);
        log.clear();
        EXPECT_EQ(NavMeshData::fromBytes(damaged.sealed()), nullptr);
        EXPECT_EQ(log.messages(),
                  std::vector<std::string>{
                      std::string("NavMeshData: cannot read the saved mesh: ") +
                      (c.warning ? c.warning : "tile polygon neighbours do not match")});
    }
}

TEST_F(NavMeshSaveDamage, OffMeshLinksMustNameTheirOwnPolygons) {
    useLevel();
    // The level has one link, held by the tile where it starts.
    SavedMesh m(navigation().navMeshData()->toBytes());
    while (m.count(13) == 0) ASSERT_TRUE(m.nextTile());
    // Offsets within an off-mesh connection: six floats for the two ends, so start x is at 0 and
    // end z at 20, then the radius at 24 and the polygon index at 28.
    for (int field : {28 /* polygon */, 0 /* start x */, 20 /* end z */}) {
        SavedMesh damaged = m;
        // The polygon index is two bytes wide, unlike the floats. Polygon 0 is a ground polygon,
        // not the one that belongs to the link.
        if (field == 28)
            damaged.set<std::uint16_t>(m.offMesh() + field, 0);
        else
            damaged.set(m.offMesh() + field, field == 0 ? 1e30f : -3e8f);
        log.clear();
        EXPECT_EQ(NavMeshData::fromBytes(damaged.sealed()), nullptr) << field;
        EXPECT_TRUE(log.contains(
            "NavMeshData: cannot read the saved mesh: tile off-mesh link out of range"));
    }
}

TEST_F(NavMeshSaveDamage, BuildsOverHugeOrFarAreasAreRefusedNotUndefined) {
    engine::NavMeshGeometry g = nav_test::level(false);
    engine::NavMeshBuildSettings s = nav_test::settings();
    // At 5.33 m a tile this would be about 1.9e29 tiles along each side, more than any integer
    // type holds. The warning speaks of 10^18, so the count is capped before it is reported.
    s.bounds = engine::Bounds(Vector3(0, 0, 0), Vector3(1e30f, 10, 1e30f));
    EXPECT_EQ(engine::NavMeshBuilder::build(g, s), nullptr);
    EXPECT_TRUE(
        log.contains("NavMeshBuilder: 1000000000000000000 tiles are more than a mesh holds "
                     "(16384); raise tileSize"));
    // Fresh settings drop the huge bounds, which would otherwise be a second reason to refuse.
    s = nav_test::settings();
    // Above zero, yet still refused: a check for positive values alone would let it through.
    s.cellHeight = 1e-20f;
    log.clear();
    EXPECT_EQ(engine::NavMeshBuilder::build(g, s), nullptr);
    EXPECT_TRUE(log.contains("NavMeshBuilder: unusable build settings; no mesh built"));
}

}  // namespace
