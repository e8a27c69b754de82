// Advances the agents once per frame: plans requested paths, keeps each agent's corridor
// valid, steers toward the next corner, lets Detour's crowd avoid the others and move the
// agents, crosses links, then writes the results back to the components. Included only by
// sources in engine/navigation.
#pragma once

#include "engine/math/vector3.h"
#include "engine/navigation/navMeshAgent.h"

namespace engine::detail {

struct NavigationState;
struct AgentSlot;

struct AgentDriver {
    static constexpr int maxPathPolygons = 2048;

    static auto& run(NavMeshAgent& agent) { return agent.run_; }

    static void step(NavigationState& s);
    // Puts the agent's crowd agent at the mesh point nearest its position (when there is one).
    static void place(NavigationState& s, AgentSlot& slot);
    static void placeAt(NavigationState& s, AgentSlot& slot, const Vector3& point);
    // Moves the agent at once to `point` (already on the mesh, on polygon `ref`).
    static void teleport(NavigationState& s, AgentSlot& slot, unsigned int ref,
                         const Vector3& point);
    // Plans the agent's path to its destination now.
    static void plan(NavigationState& s, AgentSlot& slot);
    // Ends the link the agent is on: it stands at the end and goes on along its path.
    static void completeLink(NavigationState& s, AgentSlot& slot);
};

}  // namespace engine::detail
