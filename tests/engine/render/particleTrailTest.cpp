#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/particleSystem.h"
#include "engine/render/trailRenderer.h"
#include "tests/support/sceneFixture.h"

using namespace engine;

namespace {

class ParticleTrailTest : public testing_support::SceneFixture {
  protected:
    static constexpr float tenth = 0.1f;

    ParticleSystem& system(const std::string& name, float rate, float lifetime,
                           Transform* parent = nullptr) {
        SceneObject& o = object(name, parent);
        ParticleSystem& ps = o.addComponent<ParticleSystem>();
        ps.emission.rateOverTime = MinMaxCurve(rate);
        ps.main.startLifetime = MinMaxCurve(lifetime);
        return ps;
    }
};

TEST_F(ParticleTrailTest, ParticleCountFollowsRateAndLifetime) {
    ParticleSystem& ps = system("Smoke", 10.0f, 0.95f);
    EXPECT_TRUE(ps.isPlaying());  // plays on awake
    const int expected[][2] = {{1, 1}, {4, 4}, {10, 10}, {11, 10}, {30, 10}};
    int frames = 0;
    for (const auto& [until, count] : expected) {
        step(until - frames, tenth);
        frames = until;
        EXPECT_EQ(ps.particleCount(), count) << "after " << frames << " frames";
    }
    // Stopping ends the emission; the particles live on until their life ends.
    ps.stop();
    EXPECT_TRUE(ps.isPlaying());
    EXPECT_FALSE(ps.isEmitting());
    step(5, tenth);
    EXPECT_EQ(ps.particleCount(), 5);  // born in the last 5 frames before the stop
    step(6, tenth);
    EXPECT_EQ(ps.particleCount(), 0);
    EXPECT_TRUE(ps.isStopped());
    EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleTrailTest, StopWithClearAndPauseAndChildren) {
    ParticleSystem& parent = system("Explosion", 20.0f, 2.0f);
    ParticleSystem& child = system("Sparks", 10.0f, 2.0f, &parent.transform());
    step(10, tenth);
    EXPECT_EQ(parent.particleCount(), 20);
    EXPECT_EQ(child.particleCount(), 10);

    parent.pause();
    step(5, tenth);
    EXPECT_TRUE(child.isPaused());
    EXPECT_EQ(child.particleCount(), 10);
    parent.play();
    EXPECT_TRUE(child.isPlaying());

    parent.stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent.particleCount(), 0);
    EXPECT_EQ(child.particleCount(), 0);
    EXPECT_TRUE(parent.isStopped());
    EXPECT_TRUE(child.isStopped());

    parent.emit(7);
    EXPECT_EQ(parent.particleCount(), 7);
    parent.clear(false);
    EXPECT_EQ(parent.particleCount(), 0);

    // Without children only the one system plays.
    parent.play(false);
    EXPECT_TRUE(parent.isPlaying());
    EXPECT_FALSE(child.isPlaying());
}

TEST_F(ParticleTrailTest, NonLoopingSystemEndsAndRunsItsStopAction) {
    ParticleSystem& ps = system("Puff", 0.0f, 0.45f);
    ps.main.loop = false;
    ps.main.duration = 0.5f;
    ps.main.stopAction = ParticleSystemStopAction::Destroy;
    ps.emission.bursts.push_back({0.0f, MinMaxCurve(12.0f)});
    ps.emission.bursts.push_back({0.3f, MinMaxCurve(3.0f)});
    ps.main.maxParticles = 14;
    Ref<SceneObject> owner = &ps.sceneObject();
    step(1, tenth);
    EXPECT_EQ(ps.particleCount(), 12);
    step(3, tenth);
    EXPECT_EQ(ps.particleCount(), 14);  // the second burst is capped by maxParticles
    step(2, tenth);
    EXPECT_FALSE(ps.isEmitting());
    step(4, tenth);
    EXPECT_FALSE(owner);  // stopped with no particles: destroyed
}

// A blast as the game sets one off: a template of a burst of sparks thrown out in a wide cone,
// instantiated where it goes off, played on awake with an automatic seed. Built in an engine of
// its own after `before` unrelated objects (another level, more pictures taken, ...), stepped
// for `frames` frames; the particles' positions, of the first blast and of a second one set off
// at the same spot.
std::vector<Vector3> blastParticles(int before, int frames) {
    Engine engine;
    for (int i = 0; i < before; ++i) SceneObject::create("Unrelated " + std::to_string(i));
    SceneObject& blast = SceneObject::createTemplate("Blast");
    ParticleSystem& sparks = blast.addComponent<ParticleSystem>();
    sparks.main.loop = false;
    sparks.main.duration = 0.5f;
    sparks.main.startLifetime = MinMaxCurve(0.9f);
    sparks.main.startSpeed = MinMaxCurve(2.0f, 6.0f);
    sparks.main.simulationSpace = ParticleSystemSimulationSpace::World;
    sparks.emission.rateOverTime = MinMaxCurve(0.0f);
    sparks.emission.bursts = {ParticleBurst{0, MinMaxCurve(40.0f)}};
    sparks.shape.angle = 85;
    std::vector<Vector3> positions;
    for (int shot = 0; shot < 2; ++shot) {
        SceneObject& copy = instantiate(blast, Vector3(3, 0, 4), Quaternion::identity());
        engine.runFrames(frames, 1.0f / 60.0f);
        for (const Particle& p : copy.getComponent<ParticleSystem>()->particles())
            positions.push_back(p.position);
    }
    return positions;
}

TEST(ParticleSeedTest, ABlastComesOutTheSameWhateverTheProcessMadeBefore) {
    const std::vector<Vector3> first = blastParticles(0, 10);
    ASSERT_EQ(first.size(), 80u);
    for (int before : {1, 37}) {
        SCOPED_TRACE(before);
        const std::vector<Vector3> again = blastParticles(before, 10);
        ASSERT_EQ(again.size(), first.size());
        for (size_t i = 0; i < first.size(); ++i)
            EXPECT_TRUE(again[i].x == first[i].x && again[i].y == first[i].y &&
                        again[i].z == first[i].z)
                << "particle " << i;
    }
    // Within one run each blast still draws its own: the second is not a copy of the first.
    EXPECT_FALSE(std::equal(first.begin(), first.begin() + 40, first.begin() + 40));
}

TEST_F(ParticleTrailTest, TrailPointsAreDroppedAfterTheirTime) {
    SceneObject& o = object("Bullet");
    TrailRenderer& trail = o.addComponent<TrailRenderer>();
    trail.time = 0.35f;
    for (int i = 0; i < 3; ++i) {
        o.transform().setPosition({float(i), 0, 0});
        step(1, tenth);
    }
    ASSERT_EQ(trail.positionCount(), 3);
    EXPECT_EQ(trail.getPosition(0), Vector3(0, 0, 0));
    EXPECT_EQ(trail.getPosition(2), Vector3(2, 0, 0));
    // Standing still records nothing new; the oldest points age out.
    step(2, tenth);
    EXPECT_EQ(trail.positionCount(), 2);
    EXPECT_EQ(trail.getPosition(0), Vector3(1, 0, 0));
    trail.emitting = false;
    step(2, tenth);
    EXPECT_EQ(trail.positionCount(), 0);
    trail.emitting = true;
    step(1, tenth);
    EXPECT_EQ(trail.positionCount(), 1);
    trail.clear();
    EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(ParticleTrailTest, LineRendererKeepsItsPoints) {
    LineRenderer& line = objectWith<LineRenderer>("Laser");
    line.setPositionCount(2);
    line.setPosition(0, {0, 1, 0});
    line.setPosition(1, {0, 1, 10});
    line.startWidth = 0.2f;
    line.endWidth = 0.1f;
    EXPECT_EQ(line.getPosition(1), Vector3(0, 1, 10));
    EXPECT_FLOAT_EQ(line.widthAt(0.5f), 0.15f);
    line.setPosition(2, {1, 1, 1});
    EXPECT_EQ(log.messages(), std::vector<std::string>{
                                  "LineRenderer.setPosition: index 2 is outside the 2 points"});
    line.useWorldSpace = false;
    line.transform().setPosition({5, 0, 0});
    EXPECT_EQ(line.worldPosition(1), Vector3(5, 1, 10));
    EXPECT_EQ(line.bounds().center, Vector3(5, 1, 5));
}

}  // namespace
