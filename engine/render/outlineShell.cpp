#include "engine/render/outlineShell.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>

#include "engine/render/mesh.h"

namespace engine {
namespace {

// Vertices meet where their positions are equal to the bit.
struct PositionKey {
    std::uint32_t x, y, z;
    bool operator==(const PositionKey&) const = default;
};
struct PositionHash {
    size_t operator()(const PositionKey& k) const {
        return size_t(k.x) * 73856093u ^ size_t(k.y) * 19349663u ^ size_t(k.z) * 83492791u;
    }
};
PositionKey keyOf(const Vector3& p) {
    // +0 for -0, so a corner at -0 meets one at 0.
    const float v[3] = {p.x + 0.0f, p.y + 0.0f, p.z + 0.0f};
    PositionKey k;
    std::memcpy(&k.x, &v[0], 4);
    std::memcpy(&k.y, &v[1], 4);
    std::memcpy(&k.z, &v[2], 4);
    return k;
}

// Below this squared length of the mean normal, the normals at a position are taken to cancel
// (a box corner's mean of three unit normals has 1/3).
constexpr float kCancelled = 0.2f;

}  // namespace

void outlineDirections(const Mesh& mesh, std::vector<Vector3>& out) {
    const std::vector<Vector3>& positions = mesh.vertices();
    const size_t n = positions.size();
    out.assign(n, Vector3(0, 0, 0));
    if (n == 0) return;
    // Each vertex's unit normal: the mesh's own, or the area-weighted sum of its faces'.
    std::vector<Vector3> normals = mesh.normals();
    if (normals.size() != n) {
        normals.assign(n, Vector3(0, 0, 0));
        for (int s = 0; s < mesh.subMeshCount(); ++s) {
            const std::vector<int> t = mesh.getTriangles(s);
            for (size_t i = 0; i + 2 < t.size(); i += 3) {
                const Vector3 a = positions[size_t(t[i])], b = positions[size_t(t[i + 1])],
                              c = positions[size_t(t[i + 2])];
                const Vector3 face = Vector3::cross(b - a, c - a);
                for (size_t j = 0; j < 3; ++j) normals[size_t(t[i + j])] += face;
            }
        }
    }
    for (Vector3& v : normals) v = v.normalized();
    // The mean of the unit normals at each position.
    std::unordered_map<PositionKey, std::pair<Vector3, int>, PositionHash> sums;
    sums.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        auto& [sum, count] = sums[keyOf(positions[i])];
        sum += normals[i];
        ++count;
    }
    for (size_t i = 0; i < n; ++i) {
        const auto& [sum, count] = sums[keyOf(positions[i])];
        const Vector3 mean = sum / float(count);
        const float lengthSquared = Vector3::dot(mean, mean);
        // m / |m|^2 moves each face whose normal makes up the mean out by the whole width.
        out[i] = lengthSquared < kCancelled ? normals[i] : mean / lengthSquared;
    }
}

}  // namespace engine
