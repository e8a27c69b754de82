/*
 * Owns the link between the current mesh, Detour's query and crowd built on it, and the agents'
 * slots. Setting a mesh tears down crowd and query, swaps the data, then builds both anew and
 * places the agents on them. Adding or removing an agent ties or unties its slot through
 * `run_.slot`, and the crowd is built again when it is too small for the newcomer. A crowd index
 * means something only within the crowd that gave it, so each rebuild resets them to -1 first.
 */
#include "engine/navigation/navigationSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/navigation/detourConvert.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/navigation/navMeshAgentDriver.h"
#include "engine/navigation/navMeshData.h"
#include "engine/navigation/navMeshDataState.h"
#include "engine/navigation/navigationState.h"

namespace engine {

namespace detail {

NavigationState::NavigationState() {
    for (float& c : areaCosts) c = 1.0f;
    areaCosts[NavMeshAreas::jump] = 2.0f;
    areaNames[NavMeshAreas::walkable] = "Walkable";
    areaNames[NavMeshAreas::notWalkable] = "Not Walkable";
    areaNames[NavMeshAreas::jump] = "Jump";
}

// Detour passes a polygon that shares at least one flag with the mask. Bits above 15 are cut off:
// -1 becomes 0xffff, while 0 lets no polygon through.
dtQueryFilter NavigationState::filter(int areaMask) const {
    dtQueryFilter f;
    f.setIncludeFlags(static_cast<unsigned short>(areaMask & 0xffff));
    f.setExcludeFlags(0);
    for (int i = 0; i < NavMeshAreas::count; ++i) f.setAreaCost(i, areaCosts[i]);
    return f;
}

float NavigationState::agentHeight() const {
    return data ? data->settings().agentHeight : 2.0f;
}

}  // namespace detail

namespace {

constexpr int kQueryNodes = 4096;
constexpr int kInitialCrowd = 32;

// Obstacle avoidance quality levels, from Detour's crowd sample (grid of sampled velocities).
void setAvoidanceLevels(dtCrowd& crowd) {
    // The crowd must be initialised first: level 0 is copied as a base, so the fields not set
    // below keep Detour's defaults.
    dtObstacleAvoidanceParams p = *crowd.getObstacleAvoidanceParams(0);
    const unsigned char levels[4][3] = {{5, 2, 1}, {5, 2, 2}, {7, 2, 3}, {7, 3, 3}};
    for (int i = 0; i < 4; ++i) {
        p.velBias = 0.5f;
        p.adaptiveDivs = levels[i][0];
        p.adaptiveRings = levels[i][1];
        p.adaptiveDepth = levels[i][2];
        crowd.setObstacleAvoidanceParams(i, &p);
    }
}

}  // namespace

NavigationSystem::NavigationSystem() : state_(std::make_unique<detail::NavigationState>()) {}

NavigationSystem::~NavigationSystem() {
    // Agents can outlive the system, so their pointers to the slots about to be freed are cleared.
    for (auto& slot : state_->agents)
        if (slot->agent) slot->agent->run_.slot = nullptr;
}

void NavigationSystem::setNavMeshData(std::unique_ptr<NavMeshData> data) {
    detail::NavigationState& s = *state_;
    // Crowd and query point into the mesh, so they go before the data that owns it.
    s.crowd.reset();
    s.query.reset();
    s.data = std::move(data);
    s.meshSerial = ++s.nextSerial;
    if (s.data && s.data->state().mesh) {
        s.query.reset(dtAllocNavMeshQuery());
        if (dtStatusFailed(s.query->init(s.data->state().mesh.get(), kQueryNodes))) {
            Debug::logWarning("NavigationSystem: the mesh query could not be set up");
            s.query.reset();
        }
    }
    // Every agent is placed again and replans toward its destination.
    for (auto& slot : s.agents) {
        slot->crowdIndex = -1;
        NavMeshAgent& a = *slot->agent;
        a.run_.onLink = false;
        a.run_.link = {};
        a.run_.hasPath = false;
        a.run_.path.clearCorners();
        a.run_.remainingDistance = Mathf::infinity;
        // An agent without a destination stays idle; the others plan again on the new mesh.
        a.run_.pathPending = a.run_.hasDestination;
    }
    rebuildCrowd();
}

NavMeshData* NavigationSystem::navMeshData() const {
    return state_->data.get();
}

std::unique_ptr<NavMeshData> NavigationSystem::takeNavMeshData() {
    // `out` keeps the mesh alive while the call below frees the crowd and query that still point
    // to it.
    std::unique_ptr<NavMeshData> out = std::move(state_->data);
    setNavMeshData(nullptr);
    return out;
}

void NavigationSystem::rebuildCrowd() {
    detail::NavigationState& s = *state_;
    s.crowd.reset();
    s.crowdFilterMasks.clear();
    for (auto& slot : s.agents) slot->crowdIndex = -1;
    // A query exists only with a usable mesh, so `s.data` can be followed below.
    if (!s.query) return;
    float maxRadius = 2.0f;
    for (auto& slot : s.agents) maxRadius = std::max(maxRadius, slot->agent->radius);
    // Detour fixes the capacity at init, so spare room saves a rebuild per added agent: 10 agents
    // give 32 places, 33 give 66.
    s.crowdCapacity = std::max(kInitialCrowd, static_cast<int>(s.agents.size()) * 2);
    s.crowdMaxRadius = maxRadius;
    s.crowd.reset(dtAllocCrowd());
    if (!s.crowd->init(s.crowdCapacity, maxRadius, s.data->state().mesh.get())) {
        Debug::logWarning("NavigationSystem: the crowd could not be set up");
        s.crowd.reset();
        return;
    }
    setAvoidanceLevels(*s.crowd);
    for (auto& slot : s.agents) place(*slot);
}

void NavigationSystem::place(detail::AgentSlot& slot) {
    detail::AgentDriver::place(*state_, slot);
}

void NavigationSystem::add(NavMeshAgent& agent) {
    if (agent.run_.slot) return;
    detail::NavigationState& s = *state_;
    auto slot = std::make_unique<detail::AgentSlot>();
    slot->agent = &agent;
    slot->corridor.init(detail::AgentDriver::maxPathPolygons);
    agent.run_.slot = slot.get();
    agent.run_.nextPosition = agent.transform().position() - Vector3(0, agent.baseOffset, 0);
    s.agents.push_back(std::move(slot));
    // The slot is already in the list, so a rebuild counts and places the new agent too.
    if (s.crowd &&
        (static_cast<int>(s.agents.size()) > s.crowdCapacity || agent.radius > s.crowdMaxRadius))
        rebuildCrowd();
    else
        place(*s.agents.back());
}

void NavigationSystem::remove(NavMeshAgent& agent) {
    detail::AgentSlot* slot = agent.run_.slot;
    if (!slot) return;
    detail::NavigationState& s = *state_;
    if (s.crowd && slot->crowdIndex >= 0) s.crowd->removeAgent(slot->crowdIndex);
    // Cleared before the erase, which destroys the slot.
    agent.run_.slot = nullptr;
    s.agents.erase(std::remove_if(s.agents.begin(), s.agents.end(),
                                  [&](const auto& p) { return p.get() == slot; }),
                   s.agents.end());
}

int NavigationSystem::agentCount() const {
    return static_cast<int>(state_->agents.size());
}

void NavigationSystem::animate() {
    detail::AgentDriver::step(*state_);
}

}  // namespace engine
