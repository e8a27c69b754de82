/*
 * Turns a navigation mesh into one flat byte image and back, and answers simple questions about
 * its state. Writing puts each field through one writer in a fixed order, then copies the raw
 * tiles out of the Detour mesh and closes with the checksum. Reading takes the same order and
 * refuses at the first problem: checksum and version first, then settings, grid and links, then
 * tile by tile into a newly created Detour mesh. The write and read sides share no field table, so
 * a change to one must be made in the other.
 */
#include "engine/navigation/navMeshData.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>

#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/byteOrder.h"
#include "engine/core/debug.h"
#include "engine/io/files.h"
#include "engine/navigation/navMeshBuilder.h"
#include "engine/navigation/navMeshDataState.h"
#include "engine/navigation/navMeshTileCheck.h"

namespace engine {

namespace {

// Byte image: "NAVM", format version, settings, grid, links, then each tile's Detour data,
// and a 64-bit FNV-1a checksum of everything before it. Our numbers are little-endian whatever
// the machine; a tile's Detour data is in Detour's own layout, which Detour swaps to and from
// little-endian on a big-endian machine.
constexpr char kMagic[4] = {'N', 'A', 'V', 'M'};
// Reading accepts exactly this number. Adding, removing, reordering or resizing a stored field
// needs a new one, or old images would be read with their fields shifted.
constexpr std::uint32_t kVersion = 1;

// The loop variable is unsigned char so that bytes above 127 are not sign-extended before the xor.
// The multiplication wraps modulo 2^64, which is defined for unsigned numbers.
std::uint64_t checksum(std::string_view bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Appends values back to back, with no padding, names or type marks, so the order of the calls is
// the format.
class Writer {
  public:
    std::string out;
    // The argument's type decides how many bytes are written, which is why callers cast bools and
    // sizes to fixed-width types. A Vector3 takes the overload below and goes out as three
    // separate numbers.
    template <typename T>
    void put(const T& v) {
        char bytes[sizeof(T)];
        byteOrder::storeLittle(v, bytes);
        out.append(bytes, sizeof(T));
    }
    void put(const Vector3& v) {
        put(v.x);
        put(v.y);
        put(v.z);
    }
};

// Cursor over an image it does not own; the bytes must outlive it. A read that does not fit
// returns false and leaves the position where it was.
class Reader {
  public:
    explicit Reader(std::string_view in) : in_(in) {}
    template <typename T>
    bool get(T& v) {
        // `pos_` never passes the end, so this subtraction cannot wrap, while `pos_ + size` could
        // for a large length.
        if (in_.size() - pos_ < sizeof(T)) return false;
        v = byteOrder::loadLittle<T>(in_.data() + pos_);
        pos_ += sizeof(T);
        return true;
    }
    bool get(Vector3& v) { return get(v.x) && get(v.y) && get(v.z); }
    // Hands out a pointer into the image instead of a copy. It has no particular alignment, so the
    // caller copies the bytes before using them as structures.
    bool bytes(std::uint32_t n, const char*& p) {
        if (in_.size() - pos_ < n) return false;
        p = in_.data() + pos_;
        pos_ += n;
        return true;
    }

  private:
    std::string_view in_;
    size_t pos_ = 0;
};

// Must list the same fields in the same order as getSettings.
void putSettings(Writer& w, const NavMeshBuildSettings& s) {
    w.put(s.agentRadius);
    w.put(s.agentHeight);
    w.put(s.agentSlope);
    w.put(s.agentClimb);
    w.put(s.cellSize);
    w.put(s.cellHeight);
    w.put(s.tileSize);
    w.put(s.minRegionArea);
    w.put(s.maxEdgeLength);
    w.put(s.maxSimplificationError);
    w.put(s.detailSampleDistance);
    w.put(s.detailSampleMaxError);
    w.put(s.bounds.center);
    w.put(s.bounds.extents);
}

// Stops at the first field that does not fit, leaving the earlier ones already set; the caller
// then drops the whole object.
bool getSettings(Reader& r, NavMeshBuildSettings& s) {
    return r.get(s.agentRadius) && r.get(s.agentHeight) && r.get(s.agentSlope) &&
           r.get(s.agentClimb) && r.get(s.cellSize) && r.get(s.cellHeight) && r.get(s.tileSize) &&
           r.get(s.minRegionArea) && r.get(s.maxEdgeLength) && r.get(s.maxSimplificationError) &&
           r.get(s.detailSampleDistance) && r.get(s.detailSampleMaxError) &&
           r.get(s.bounds.center) && r.get(s.bounds.extents);
}

// Returns null so that a failed check can log and leave in one statement.
std::unique_ptr<NavMeshData> refuse(const char* why) {
    Debug::logWarning(std::string("NavMeshData: cannot read the saved mesh: ") + why);
    return nullptr;
}

}  // namespace

// Starts with a state but no Detour mesh, so the counting methods test for a null mesh.
NavMeshData::NavMeshData() : state_(std::make_unique<detail::NavMeshDataState>()) {}
// Defined here because the header only forward-declares the state, and unique_ptr needs the
// complete type to delete it.
NavMeshData::~NavMeshData() = default;

const NavMeshBuildSettings& NavMeshData::settings() const {
    return state_->settings;
}

Bounds NavMeshData::bounds() const {
    return Bounds::fromMinMax(state_->origin, state_->origin + state_->extent);
}

// Walks every slot of the mesh; a slot without a header holds no tile. With 64 slots and 10
// filled, the result is 10.
int NavMeshData::tileCount() const {
    if (!state_->mesh) return 0;
    int n = 0;
    const dtNavMesh& m = *state_->mesh;
    for (int i = 0; i < m.getMaxTiles(); ++i)
        if (const dtMeshTile* t = m.getTile(i); t && t->header) ++n;
    return n;
}

int NavMeshData::polygonCount() const {
    if (!state_->mesh) return 0;
    int n = 0;
    const dtNavMesh& m = *state_->mesh;
    for (int i = 0; i < m.getMaxTiles(); ++i)
        if (const dtMeshTile* t = m.getTile(i); t && t->header) n += t->header->polyCount;
    return n;
}

const std::vector<NavMeshLinkData>& NavMeshData::links() const {
    return state_->links;
}

std::uint64_t NavMeshData::revision() const {
    return state_->revision;
}

// The revision is not written, so a mesh read back starts again at 0.
std::string NavMeshData::toBytes() const {
    const detail::NavMeshDataState& s = *state_;
    Writer w;
    w.out.append(kMagic, 4);
    w.put(kVersion);
    putSettings(w, s.settings);
    w.put(s.origin);
    w.put(s.extent);
    w.put(s.tileWidth);
    w.put(s.tilesX);
    w.put(s.tilesZ);
    w.put(s.maxTiles);
    w.put(s.maxPolys);
    w.put(static_cast<std::uint32_t>(s.links.size()));
    for (const NavMeshLinkData& l : s.links) {
        w.put(l.startPosition);
        w.put(l.endPosition);
        w.put(l.width);
        w.put(static_cast<std::uint8_t>(l.bidirectional));
        w.put(l.area);
        w.put(static_cast<std::uint8_t>(l.activated));
    }
    // Must equal the number of tiles written below, so tileCount and that loop skip the same
    // slots.
    w.put(static_cast<std::uint32_t>(tileCount()));
    if (s.mesh) {
        const dtNavMesh& m = *s.mesh;
        for (int i = 0; i < m.getMaxTiles(); ++i) {
            const dtMeshTile* t = m.getTile(i);
            if (!t || !t->header) continue;
            w.put(static_cast<std::uint32_t>(t->dataSize));
            const std::size_t at = w.out.size();
            w.out.append(reinterpret_cast<const char*>(t->data), t->dataSize);
            // Swaps the copy in the output and leaves the live tile alone. The data goes first
            // because its swap reads the counts in the header, which must still be in native
            // order.
            if constexpr (std::endian::native == std::endian::big) {
                auto* tile = reinterpret_cast<unsigned char*>(w.out.data() + at);
                dtNavMeshDataSwapEndian(tile, t->dataSize);
                dtNavMeshHeaderSwapEndian(tile, t->dataSize);
            }
        }
    }
    // Has to be the last thing written: the sum is taken over the output before its own eight
    // bytes are appended.
    w.put(checksum(w.out));
    // `out` is a member and not a local variable, so without the move it would be copied.
    return std::move(w.out);
}

std::unique_ptr<NavMeshData> NavMeshData::fromBytes(std::string_view bytes) {
    // The least size is 4 + 4 + 8 = 16 bytes. Anything shorter would make the subtraction for the
    // body wrap.
    if (bytes.size() < 4 + sizeof(kVersion) + sizeof(std::uint64_t) ||
        std::memcmp(bytes.data(), kMagic, 4) != 0)
        return refuse("not a navigation mesh");
    const std::string_view body = bytes.substr(0, bytes.size() - sizeof(std::uint64_t));
    const auto stored = byteOrder::loadLittle<std::uint64_t>(bytes.data() + body.size());
    // A match shows only that the bytes are as written, not that the values make sense, so the
    // checks below are still needed.
    if (stored != checksum(body)) return refuse("damaged (checksum mismatch)");

    // The view starts after the magic and ends before the checksum, so no field can be read from
    // either.
    Reader r(body.substr(4));
    std::uint32_t version = 0;
    if (!r.get(version) || version != kVersion) return refuse("unknown format version");
    auto data = std::make_unique<NavMeshData>();
    detail::NavMeshDataState& s = *data->state_;
    std::uint32_t linkCount = 0;
    if (!getSettings(r, s.settings) || !r.get(s.origin) || !r.get(s.extent) ||
        !r.get(s.tileWidth) || !r.get(s.tilesX) || !r.get(s.tilesZ) || !r.get(s.maxTiles) ||
        !r.get(s.maxPolys) || !r.get(linkCount))
        return refuse("truncated header");
    if (!NavMeshBuilder::settingsUsable(s.settings)) return refuse("unusable build settings");
    // The grid must be the one a build lays out for these settings over this area.
    detail::NavMeshDataState grid;
    // Lays the grid out again from the stored inputs and compares exactly, floats included. The
    // link count is capped at 1,048,576.
    grid.settings = s.settings;
    grid.origin = s.origin;
    grid.extent = s.extent;
    if (!NavMeshBuilder::layOutGrid(grid) || grid.tileWidth != s.tileWidth ||
        grid.tilesX != s.tilesX || grid.tilesZ != s.tilesZ || grid.maxTiles != s.maxTiles ||
        grid.maxPolys != s.maxPolys || linkCount > (1u << 20))
        return refuse("impossible grid");
    for (std::uint32_t i = 0; i < linkCount; ++i) {
        NavMeshLinkData l;
        std::uint8_t bidirectional = 0, activated = 0;
        if (!r.get(l.startPosition) || !r.get(l.endPosition) || !r.get(l.width) ||
            !r.get(bidirectional) || !r.get(l.area) || !r.get(activated))
            return refuse("truncated links");
        for (float v : {l.startPosition.x, l.startPosition.y, l.startPosition.z, l.endPosition.x,
                        l.endPosition.y, l.endPosition.z, l.width})
            if (!std::isfinite(v)) return refuse("link ends not finite");
        l.bidirectional = bidirectional != 0;
        l.activated = activated != 0;
        s.links.push_back(l);
    }
    // Comes after the grid check, since Detour sizes its tables from these limits, and before the
    // tiles, which need a mesh to go into.
    if (!s.createDetourMesh()) return refuse("impossible grid");
    const NavMeshTileCheck::Grid tileGrid{s.tilesX,
                                          s.tilesZ,
                                          s.maxPolys,
                                          {s.origin.x, s.origin.y, s.origin.z},
                                          {s.extent.x, s.extent.y, s.extent.z},
                                          s.tileWidth};
    std::uint32_t tiles = 0;
    if (!r.get(tiles) || tiles > static_cast<std::uint32_t>(s.maxTiles))
        return refuse("bad tile count");
    for (std::uint32_t i = 0; i < tiles; ++i) {
        std::uint32_t size = 0;
        const char* p = nullptr;
        if (!r.get(size) || !r.bytes(size, p)) return refuse("truncated tile");
        // Uses Detour's allocator because the mesh will release the tile with dtFree. A size of 0
        // still asks for one byte, so null means only a failed allocation; the tile check then
        // refuses the empty tile.
        auto* copy = static_cast<unsigned char*>(dtAlloc(size ? size : 1, DT_ALLOC_PERM));
        if (!copy) return refuse("out of memory");
        std::memcpy(copy, p, size);
        // The reverse of the order in toBytes: the header first, so that the data swap finds
        // native counts.
        if constexpr (std::endian::native == std::endian::big) {
            if (size < sizeof(dtMeshHeader) ||
                !dtNavMeshHeaderSwapEndian(copy, static_cast<int>(size)) ||
                !dtNavMeshDataSwapEndian(copy, static_cast<int>(size))) {
                dtFree(copy);
                return refuse("tile not in Detour's format");
            }
        }
        // Checked in the aligned copy Detour will use.
        if (const char* problem = NavMeshTileCheck::problem(copy, size, tileGrid)) {
            dtFree(copy);
            return refuse(problem);
        }
        // DT_TILE_FREE_DATA gives the copy to the mesh only on success; after a failure it is
        // still ours to free. Detour also refuses a second tile at an occupied grid position.
        if (dtStatusFailed(
                s.mesh->addTile(copy, static_cast<int>(size), DT_TILE_FREE_DATA, 0, nullptr))) {
            dtFree(copy);
            return refuse("tile refused by the mesh");
        }
    }
    return data;
}

bool NavMeshData::save(const std::string& path) const {
    return Files::writeAtomic(path, toBytes());
}

std::unique_ptr<NavMeshData> NavMeshData::load(const std::string& path) {
    std::optional<std::string> bytes = Files::readAll(path);
    if (!bytes) return nullptr;
    return fromBytes(*bytes);
}

}  // namespace engine
