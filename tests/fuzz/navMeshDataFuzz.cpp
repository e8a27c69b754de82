// Fuzz target for saved navigation meshes: any bytes either are refused with a warning or load
// into a mesh that answers path, height and wall queries without a crash. The checksum is
// recomputed over the input first, so the fuzzer reaches the contents rather than the checksum.
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/navigation/navMesh.h"
#include "engine/navigation/navMeshData.h"
#include "engine/navigation/navigationSystem.h"
#include "tests/fuzz/fuzzSupport.h"

using namespace engine;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    std::string bytes = fuzz::text(data, size);
    if (bytes.size() >= 12) {
        std::uint64_t h = 1469598103934665603ull;
        for (std::size_t i = 0; i < bytes.size() - 8; ++i)
            h = (h ^ static_cast<unsigned char>(bytes[i])) * 1099511628211ull;
        std::memcpy(bytes.data() + bytes.size() - 8, &h, 8);
    }
    std::unique_ptr<NavMeshData> mesh = NavMeshData::fromBytes(bytes);
    if (!mesh) return 0;
    Engine engine;
    engine.system<NavigationSystem>().setNavMeshData(std::move(mesh));
    const Bounds b = engine.system<NavigationSystem>().navMeshData()->bounds();
    const Vector3 a = b.min(), z = b.max(), c = b.center;
    NavMeshHit hit;
    NavMeshPath path;
    NavMesh::samplePosition(c, hit, 100.0f, NavMesh::allAreas);
    NavMesh::calculatePath(a, z, NavMesh::allAreas, path);
    NavMesh::raycast(a, z, hit, NavMesh::allAreas);
    NavMesh::findClosestEdge(c, hit, NavMesh::allAreas);
    (void)engine.system<NavigationSystem>().navMeshData()->toBytes();
    return 0;
}
