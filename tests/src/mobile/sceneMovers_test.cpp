// The scene movers: the waypoint mover's three modes and its first-pass callbacks, the TV's
// slide show, the timed removal, and the NPC mover's delays, ground-plane arrival, restored
// destination after a fight and its wait for the navigation mesh.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/navigation/navMeshBuildSettings.h"
#include "engine/navigation/navMeshBuilder.h"
#include "engine/navigation/navMeshData.h"
#include "engine/navigation/navMeshGeometry.h"
#include "engine/navigation/navigationSystem.h"
#include "engine/navigation/physicsGeometrySource.h"
#include "engine/physics/boxCollider.h"
#include "engine/platform/npcCombat.h"
#include "engine/render/materialPropertyBlock.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/texture2D.h"
#include "src/mobile/scene/DestroyObject.h"
#include "src/mobile/scene/NpcPackageMoveController.h"
#include "src/mobile/scene/TVScreenController.h"
#include "src/mobile/scene/WaypointMovement.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Builds small scenes around one mover at a time and steps them in game time. The waypoint tests
// use path(), which lays out the waypoints and attaches a VisitLog that turns index changes into a
// string of letters. The NPC tests build on the same fixture and use bake() to make a navigation
// mesh from the colliders present at that moment, so floors have to exist before it is called.
class SceneMovers : public testing_support::SceneFixture {
  protected:
    // Rounds to the nearest whole frame: at 60 frames a second 2.6 s is 156 steps, where plain
    // truncation could lose one if the division came out just under 156.
    void seconds(float s) { step(static_cast<int>(std::lround(s / frame))); }

    // Three waypoints 1 m apart along x, and a mover at the first whose reached waypoints are
    // listed by name.
    WaypointMovement& path(WaypointMovement::MovementMode mode, std::string& visits) {
        SceneObject& mover = object("Mover");
        auto& m = mover.addComponent<WaypointMovement>();
        m.movingObject = &mover.transform();
        // The mode is set before the first frame is stepped, so the whole run follows it.
        m.mode = mode;
        for (int i = 0; i < 3; ++i) {
            SceneObject& point = object(std::string(1, char('A' + i)));
            point.transform().setPosition(Vector3(float(i), 0, 0));
            m.waypoints.push_back({&point.transform(), Vector3::zero(), 5});
        }
        // The lambda holds references to the mover and to the caller's string, so both must
        // outlive the stepping.
        mover.addComponent<VisitLog>().log = [&m, &visits](int index) {
            visits += char('A' + index);
        };
        return m;
    }

    // Notes each waypoint the mover leaves for the next, and the last where a one-way path
    // stops.
    struct VisitLog : engine::Behaviour {
        std::function<void(int)> log;
        // Index seen in the previous frame; it starts at 0 because the mover starts at waypoint A.
        int last = 0;
        // Makes the final waypoint of a one-way path count once, although the mover stands still
        // for many frames after it.
        bool stopped = false;
        // Runs after the frame's updates, so it sees the index the mover has just chosen. A loop
        // going 0, 1, 2, 0 logs A, B, C as each index is left. A one-way path never leaves index
        // 2, so its C comes from the branch for a mover that has stopped.
        void lateUpdate() override {
            auto* m = sceneObject().getComponent<WaypointMovement>();
            if (!m) return;
            if (m->currentIndex != last) {
                log(last);
                last = m->currentIndex;
            } else if (!m->isMoving && !stopped) {
                stopped = true;
                log(last);
            }
        }
    };

    void bake() {
        engine::NavMeshGeometry geometry;
        engine::PhysicsGeometrySource::collect(geometry);
        engine::NavMeshBuildSettings settings;
        // The mesh ends about this far inside the floor's edge, since an agent's centre cannot
        // come closer to it than its radius.
        settings.agentRadius = 0.3f;
        engine.system<engine::NavigationSystem>().setNavMeshData(
            engine::NavMeshBuilder::build(geometry, settings));
    }
};

TEST_F(SceneMovers, TheWaypointMoverVisitsInTheOrderOfItsMode) {
    struct Case {
        WaypointMovement::MovementMode mode;
        const char* visits;
    };
    // The strings show the turn at the end of the path: a loop goes from C straight to A, while
    // back-and-forth passes B again and does not visit C twice in a row.
    for (const Case& c : {Case{WaypointMovement::MovementMode::OneWay, "ABC"},
                          Case{WaypointMovement::MovementMode::Loop, "ABCAB"},
                          Case{WaypointMovement::MovementMode::BackAndForth, "ABCBAB"}}) {
        SCOPED_TRACE(c.visits);
        std::string visits;
        WaypointMovement& m = path(c.mode, visits);
        // 2 m/s over 1 m legs: a waypoint every half second (the first at once).
        seconds(2.6f);
        // Compares a prefix, because the repeating modes go on past the listed letters: waypoints
        // fall at 0, 0.5, 1, 1.5, 2 and 2.5 s, so in 2.6 s the loop also reaches a sixth, C, after
        // its "ABCAB".
        EXPECT_EQ(visits.substr(0, std::string(c.visits).size()), c.visits);
        if (c.mode == WaypointMovement::MovementMode::OneWay) {
            EXPECT_FALSE(m.isMoving);
            // Stopped within reach of the last waypoint.
            EXPECT_NEAR(m.movingObject->position().x, 2, WaypointMovement::reachDistance);
        }
        // Removed at once rather than at the end of a frame: the next case creates objects with
        // the same names, and find() must not meet the old ones.
        for (SceneObject* o : {&m.sceneObject()}) engine::Object::destroyImmediate(o);
        for (const char* name : {"A", "B", "C"})
            engine::Object::destroyImmediate(SceneObject::find(name));
    }
}

TEST_F(SceneMovers, AWaypointCallbackFiresOnTheFirstPassOnlyUntilTheNextStart) {
    std::string visits;
    WaypointMovement& m = path(WaypointMovement::MovementMode::Loop, visits);
    m.enableWaypointEvents = true;
    m.waypointEvents.resize(1);
    // The event is tied to waypoint B by its transform, not by its place in the event list: event
    // 0 belongs to waypoint 1.
    m.waypointEvents[0].waypoint = m.waypoints[1].point;
    int reached = 0;
    m.waypointEvents[0].onReach.addListener([&] { ++reached; });
    // One round is 1 + 1 + 2 = 4 m, or 2 s at 2 m/s, so B is passed at about 0.5 s and again at
    // about 2.5 s, yet the callback counts once.
    seconds(4);  // two rounds of the loop
    EXPECT_EQ(reached, 1);
    // A new start arms the callback again, and B comes up within the next second.
    m.StartMovement();
    seconds(1);
    EXPECT_EQ(reached, 2);
    // Each frame moves 2/60 m, never past the waypoint.
    m.StopMovement();
    const Vector3 at = m.movingObject->position();
    seconds(1);
    // Compared exactly: a stopped mover must not drift even by a rounding error.
    EXPECT_EQ(m.movingObject->position(), at);
}

TEST_F(SceneMovers, TheScreenShowsOneTextureStillAndCyclesThree) {
    engine::Texture2D first(2, 2), second(2, 2), third(2, 2);
    // Reads the texture from the renderer's property block, where the controller puts it, and not
    // from the material.
    const auto shown = [](SceneObject& screen) {
        engine::MaterialPropertyBlock block;
        screen.getComponent<engine::MeshRenderer>()->getPropertyBlock(block);
        return block.getTexture("_MainTex");
    };
    SceneObject& still = object("Still Screen");
    // The object stays inactive while it is put together, so the controller finds its renderer and
    // its textures in place when it wakes.
    still.setActive(false);
    still.addComponent<engine::MeshRenderer>();
    auto& one = still.addComponent<TVScreenController>();
    one.screenTextures = {&first};
    still.setActive(true);
    SceneObject& show = object("Slide Screen");
    show.setActive(false);
    show.addComponent<engine::MeshRenderer>();
    show.addComponent<TVScreenController>().screenTextures = {&first, &second, &third};
    show.setActive(true);
    // The first picture is taken before any frame is stepped: the first texture must show as soon
    // as the screen is activated.
    std::vector<engine::Texture*> seen{shown(show)};
    for (int i = 0; i < 3; ++i) {
        // Slightly more than one slide's time, so each wait crosses exactly one change. The
        // surplus adds up to only 0.15 s over three waits, too little to cause an extra one.
        seconds(5.05f);
        seen.push_back(shown(show));
    }
    // The fourth entry is the first texture again, which shows the list wrapping round.
    EXPECT_EQ(seen, (std::vector<engine::Texture*>{&first, &second, &third, &first}));
    EXPECT_EQ(shown(still), &first);
    // With a single texture there is nothing to swap, so no routine is left running.
    EXPECT_FALSE(one.swapRoutine.running());
}

TEST_F(SceneMovers, ATimedRemovalWithNoDelayGoesAsSoonAsTimeMovesOn) {
    SceneObject& shell = object("Spent Shell");
    shell.addComponent<DestroyObject>();
    SceneObject& smoke = object("Smoke");
    smoke.addComponent<DestroyObject>().m_DestroytTime = 1;
    // Three frames are about 0.05 s: enough for the object without a delay, far too short for the
    // one with a delay of 1 s.
    step(3);
    EXPECT_EQ(SceneObject::find("Spent Shell"), nullptr);
    EXPECT_NE(SceneObject::find("Smoke"), nullptr);
    seconds(1);
    EXPECT_EQ(SceneObject::find("Smoke"), nullptr);
}

// Puts an NPC with agent, combat and mover on a baked floor and records the mover's two callbacks
// in order in events. A test calls build() first, then starts the movement itself, so delays and
// targets can still be changed in between.
class NpcMover : public SceneMovers {
  protected:
    SceneObject* npc = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    NpcPackageMoveController* mover = nullptr;
    std::vector<std::string> events;

    // The order matters: floor, then bake, then the agent at its start position, so the agent
    // meets a finished mesh. The floor is 20 m square with its top at y 0 and its edges 10 m from
    // the origin.
    void build(Vector3 at, Vector3 destination) {
        object("Floor").addComponent<engine::BoxCollider>(Vector3(20, 1, 20));
        SceneObject::find("Floor")->transform().setPosition(Vector3(0, -0.5f, 0));
        bake();
        npc = &object("Npc");
        npc->transform().setPosition(at);
        agent = &npc->addComponent<engine::NavMeshAgent>();
        agent->speed = 4;
        npc->addComponent<engine::NpcCombat>();
        mover = &npc->addComponent<NpcPackageMoveController>();
        mover->OnMovementStarted.addListener([this] { events.push_back("started"); });
        mover->OnReachedDestination.addListener([this] { events.push_back("reached"); });
        step(2);
        // An agent off the mesh cannot take a destination, so a test that starts outside the floor
        // goes without one here.
        if (agent->isOnNavMesh()) agent->setDestination(destination);
    }
};

TEST_F(NpcMover, TheStartCallbackWaitsItsDelayAndHoldsBackAnEarlyArrival) {
    build(Vector3(0, 0, 0), Vector3(1, 0, 0));
    // Longer than the walk, so the arrival falls inside the delay and has to be held back.
    mover->startEventDelay = 1.5f;
    mover->StartMovement();
    seconds(1);  // at 4 m/s the 1 m walk is over, the start not yet reported
    EXPECT_TRUE(events.empty());
    // 1.6 s in all, just past the 1.5 s delay: both callbacks are now out, and the start still
    // comes before the arrival.
    seconds(0.6f);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "reached"}));
    EXPECT_FALSE(mover->isMoving);
}

TEST_F(NpcMover, ArrivalCountsOnTheGroundPlaneAndAFightEndSendsTheAgentBack) {
    build(Vector3(0, 0, 0), Vector3(6, 0, 0));
    mover->StartMovement();
    // The package's fight steers the agent elsewhere; when it ends the destination returns.
    auto* combat = npc->getComponent<engine::NpcCombat>();
    combat->beginCombat(nullptr);
    // Overwrites the agent's destination directly, without telling the mover, as a fight does. The
    // mover must bring back x 6 and not keep x -6.
    agent->setDestination(Vector3(-6, 0, 0));
    combat->endCombat();
    step(2);
    // The tolerance leaves room for the agent placing the goal on the nearest point of the mesh.
    EXPECT_NEAR(agent->destination().x, 6, 0.1f);
    // 2 m above the goal but within 0.7 m across: arrived.
    mover->target = Vector3(npc->transform().position().x + 0.5f, 2, npc->transform().position().z);
    // The target was set 0.5 m to the side and at y 2. A distance in three dimensions would be
    // over 2 m and would not count as arrival.
    step(1);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "reached"}));
    // A fight after the arrival has no journey to resume, so no restore may be left pending.
    combat->beginCombat(nullptr);
    combat->endCombat();
    step(1);
    EXPECT_FALSE(mover->needsRestore);
}

TEST_F(NpcMover, OffTheMeshItWaitsThenJumpsOnWithinReachOrReportsAndStaysPut) {
    std::vector<std::string> warnings;
    // Keeps only messages that begin with the NPC's name, since rfind from position 0 matches at
    // the start alone.
    const auto token = engine::Debug::addListener([&](const engine::LogEntry& entry) {
        // The mover's own reports; the agent has its own about standing off the mesh.
        if (entry.message.rfind("Npc: ", 0) == 0) warnings.push_back(entry.message);
    });
    build(Vector3(12, 0, 0), Vector3(0, 0, 0));  // 2 m beyond the floor's edge
    mover->StartMovement();
    // Outlasts the mover's wait for the mesh. The nearest mesh is little more than 2 m away,
    // inside the 3 m reach, so the NPC is put on it and starts without a warning.
    seconds(2.2f);
    EXPECT_TRUE(agent->isOnNavMesh());
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "started");
    EXPECT_TRUE(warnings.empty());

    npc->transform().setPosition(Vector3(16, 0, 0));  // 6 m off: out of the 3 m reach
    // Switching the agent off and on makes it look for the mesh again at the new position, where
    // it finds none.
    agent->setEnabled(false);
    agent->setEnabled(true);
    // Drops the events of the first half, so that an empty list below proves the second start was
    // never reported.
    events.clear();
    mover->StartMovement();
    seconds(2.2f);
    EXPECT_TRUE(events.empty());
    ASSERT_FALSE(warnings.empty());
    // The Russian text says that the agent never got onto the navigation mesh.
    EXPECT_NE(warnings.back().find("Npc: агент так и не попал на навигационную сетку"),
              std::string::npos);
    engine::Debug::removeListener(token);
}

}  // namespace
