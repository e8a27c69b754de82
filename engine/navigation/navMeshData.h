// A built navigation mesh: the tiles made from a level's geometry, the settings they were built
// with and the off-mesh links. Built by NavMeshBuilder, saved and loaded as bytes, and made the
// engine's mesh by NavigationSystem::setNavMeshData.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/navigation/navMeshBuildSettings.h"
#include "engine/navigation/navMeshLinkData.h"

namespace engine {

namespace detail {
struct NavMeshDataState;
}

class NavMeshData {
  public:
    NavMeshData();
    ~NavMeshData();
    NavMeshData(const NavMeshData&) = delete;
    NavMeshData& operator=(const NavMeshData&) = delete;

    const NavMeshBuildSettings& settings() const;
    // The area the tile grid covers.
    Bounds bounds() const;
    int tileCount() const;
    int polygonCount() const;
    const std::vector<NavMeshLinkData>& links() const;
    // Counts every change of the tiles (rebuilds); agents replan when it moves.
    std::uint64_t revision() const;

    // A self-checking byte image (checksummed); `fromBytes` of a damaged, truncated or foreign
    // image logs a warning and returns null.
    std::string toBytes() const;
    static std::unique_ptr<NavMeshData> fromBytes(std::string_view bytes);
    // Whole-file save (atomic) and load through engine/io; failures log a warning.
    bool save(const std::string& path) const;
    static std::unique_ptr<NavMeshData> load(const std::string& path);

    // Navigation internals.
    detail::NavMeshDataState& state() const { return *state_; }

  private:
    std::unique_ptr<detail::NavMeshDataState> state_;
};

}  // namespace engine
