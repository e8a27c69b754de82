// An agent that finds its way over the navigation mesh: it plans a path to its destination,
// steers along it at its speed, avoids other agents (Detour's crowd) and crosses off-mesh links.
//
// Position: the agent's simulated position is `nextPosition()`, its transform's position minus
// `baseOffset` upward. With `updatePosition` on, the agent writes its transform each frame (and
// takes over any move game code made to it). With it off the agent never moves its object:
// every frame it starts again from its transform, so a character moved by its own controller
// (reading `desiredVelocity()`) keeps the agent with it, and `nextPosition()` reads where the
// agent would have gone. `updateRotation` turns the transform toward the velocity.
//
// Timing: setDestination only records the request; the path is planned at the next agent
// update (NavigationSystem::animate), until then `pathPending()` is true. Settings are read at
// every update.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/mathf.h"
#include "engine/math/vector3.h"
#include "engine/navigation/navMeshAreas.h"
#include "engine/navigation/navMeshPath.h"
#include "engine/navigation/offMeshLinkData.h"

namespace engine {

namespace detail {
struct AgentSlot;
struct AgentDriver;
}  // namespace detail

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance = 0,
    LowQualityObstacleAvoidance = 1,
    MedQualityObstacleAvoidance = 2,
    GoodQualityObstacleAvoidance = 3,
    HighQualityObstacleAvoidance = 4,
};

class NavMeshAgent : public Behaviour {
  public:
    float speed = 3.5f;           // m/s
    float angularSpeed = 120.0f;  // degrees/s, for updateRotation
    float acceleration = 8.0f;    // m/s², speeding up and braking
    // Within this remaining distance the agent stops (its path stays).
    float stoppingDistance = 0.0f;
    // Slow down so as to stop at the stopping distance; off, the agent runs at full speed
    // until it is there and then brakes (overshooting by its braking distance).
    bool autoBraking = true;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;  // the transform sits this far above the agent's mesh position
    int areaMask = NavMeshAreas::allAreas;
    bool updatePosition = true;
    bool updateRotation = true;
    // On, links are crossed in a straight line at `speed`; off, the agent waits on the link's
    // start until completeOffMeshLink.
    bool autoTraverseOffMeshLink = true;
    ObstacleAvoidanceType obstacleAvoidanceType =
        ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    // 0 (most important) to 99: less important agents keep out of more important ones' way.
    int avoidancePriority = 50;

    NavMeshAgent() = default;
    NavMeshAgent(const NavMeshAgent& other) = default;  // a copy starts with no path or slot

    // False (with a warning) for a disabled agent, one not placed on a mesh, or a NaN point.
    bool setDestination(const Vector3& target);
    // The destination last set; the agent's position when none.
    Vector3 destination() const;
    bool setPath(const NavMeshPath& path);
    // The path being followed, from the agent's position on.
    const NavMeshPath& path() const { return run_.path; }
    // A path from the agent's position, with its area mask, not followed.
    bool calculatePath(const Vector3& target, NavMeshPath& path) const;
    void resetPath();

    bool pathPending() const { return run_.pathPending; }
    bool hasPath() const { return run_.hasPath; }
    NavMeshPathStatus pathStatus() const { return run_.pathStatus; }
    // Along the path's corners; infinity while unknown (no path, or pending).
    float remainingDistance() const { return run_.remainingDistance; }
    // Toward the next corner at the speed wanted, adjusted for avoidance; slows near the end
    // with autoBraking; zero when stopped, arrived or on a link.
    Vector3 desiredVelocity() const { return run_.desiredVelocity; }
    Vector3 velocity() const { return run_.velocity; }
    Vector3 nextPosition() const { return run_.nextPosition; }

    bool isStopped() const { return run_.isStopped; }
    void setIsStopped(bool stopped) { run_.isStopped = stopped; }

    // Moves the agent to the mesh point nearest `position`, dropping its path and link. False
    // when no mesh lies near it. Writes the transform only with updatePosition on.
    bool warp(const Vector3& position);

    bool isOnNavMesh() const { return run_.onNavMesh; }
    bool isOnOffMeshLink() const { return run_.onLink; }
    const OffMeshLinkData& currentOffMeshLinkData() const { return run_.link; }
    // Ends the current link at once: the agent stands at its end and goes on along the path.
    void completeOffMeshLink();

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

  private:
    friend struct detail::AgentDriver;
    friend class NavigationSystem;

    // Run-time state, written by the navigation system. Copies start afresh: an instantiated
    // agent shares nothing with its template.
    struct Run {
        Run() = default;
        Run(const Run&) : Run() {}
        Run& operator=(const Run&) { return *this; }

        detail::AgentSlot* slot = nullptr;
        Vector3 destination;
        bool hasDestination = false;
        bool pathPending = false;
        bool hasPath = false;
        NavMeshPathStatus pathStatus = NavMeshPathStatus::PathInvalid;
        NavMeshPath path;
        float remainingDistance = Mathf::infinity;
        Vector3 desiredVelocity;
        Vector3 velocity;
        Vector3 nextPosition;
        bool isStopped = false;
        bool onNavMesh = false;
        bool onLink = false;
        OffMeshLinkData link;
    };
    Run run_;
};

}  // namespace engine
