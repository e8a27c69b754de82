// The engine's navigation: the current mesh (queries through NavMesh), the area table, and the
// agents. Agents advance in `animate`, after the frame's updates and timed tasks and before the
// animators and late updates, by `Time::deltaTime()`: a path asked for with setDestination
// during the updates is planned there, the agent steers, Detour's crowd avoids the other
// agents, and the results (position, velocities, path) are readable from the late updates on.
// Reach it with `Engine::current()->system<NavigationSystem>()`.
#pragma once

#include <memory>

#include "engine/core/engineSystem.h"

namespace engine {

class NavMeshAgent;
class NavMeshData;
namespace detail {
struct NavigationState;
struct AgentSlot;
}  // namespace detail

class NavigationSystem : public EngineSystem {
  public:
    NavigationSystem();
    ~NavigationSystem() override;

    // Makes `data` the engine's mesh (null removes it). Agents are placed again on the new mesh
    // at their positions; their paths are planned again toward their destinations.
    void setNavMeshData(std::unique_ptr<NavMeshData> data);
    NavMeshData* navMeshData() const;
    // Hands the mesh back (for saving or rebuilding elsewhere) and leaves the engine without one.
    std::unique_ptr<NavMeshData> takeNavMeshData();

    // Agents join in onEnable and leave in onDisable / onDestroy.
    void add(NavMeshAgent& agent);
    void remove(NavMeshAgent& agent);
    int agentCount() const;

    void animate() override;
    // Before the animators (order 0), so their root motion sees this frame's agent moves.
    int order() const override { return -10; }

    detail::NavigationState& state() { return *state_; }

  private:
    void rebuildCrowd();
    void place(detail::AgentSlot& slot);

    std::unique_ptr<detail::NavigationState> state_;
};

}  // namespace engine
