// A particle system advanced by the clock (the render system steps every playing system each
// frame). Particles are emitted at `emission.rateOverTime` per second of system time plus the
// bursts, live `main.startLifetime` seconds, move at `main.startSpeed` along the object's
// forward axis (spread inside the shape's cone) under `main.gravityModifier` times gravity, and
// die at the end of their life. A non-looping system stops emitting after `main.duration` and
// is stopped once its last particle died.
//
// States: playing (emitting, or not emitting while particles remain after a stop or the end of
// the duration), paused (frozen, resumed by play), stopped (no particles and not emitting).
// Calls with `withChildren` reach the particle systems on active child objects too.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/color.h"
#include "engine/math/random.h"
#include "engine/math/vector3.h"
#include "engine/render/minMaxCurve.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopAction { None, Disable, Destroy, Callback };

struct Particle {
    Vector3 position;  // in the simulation space
    Vector3 velocity;
    float startLifetime = 0.0f;
    float remainingLifetime = 0.0f;
    float startSize = 1.0f;
    Color startColor = Color::white();
    std::uint32_t randomSeed = 0;
};

struct ParticleBurst {
    float time = 0.0f;  // seconds into each cycle of the system
    MinMaxCurve count = MinMaxCurve(30.0f);
    int cycleCount = 1;  // 0: every repeat interval forever
    float repeatInterval = 0.01f;
    float probability = 1.0f;
};

class ParticleSystem : public Component {
  public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool prewarm = false;
        MinMaxCurve startDelay = MinMaxCurve(0.0f);
        MinMaxCurve startLifetime = MinMaxCurve(5.0f);
        MinMaxCurve startSpeed = MinMaxCurve(5.0f);
        MinMaxCurve startSize = MinMaxCurve(1.0f);
        MinMaxCurve startRotation = MinMaxCurve(0.0f);
        Color startColor = Color::white();
        MinMaxCurve gravityModifier = MinMaxCurve(0.0f);
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };
    struct EmissionModule {
        bool enabled = true;
        MinMaxCurve rateOverTime = MinMaxCurve(10.0f);
        MinMaxCurve rateOverDistance = MinMaxCurve(0.0f);
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        // Half-angle of the emission cone around the forward axis, degrees.
        float angle = 25.0f;
        float radius = 0.0f;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    // Gravity the modifier scales (the physics default).
    static constexpr float gravity = -9.81f;
    std::uint32_t randomSeed = 0;
    // Off: every play from the start draws from `randomSeed`. On: the first play takes a seed
    // from the engine's sequence (RenderSystem::nextParticleSeed), later plays go on drawing.
    bool useAutoRandomSeed = true;

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other) = default;
    ~ParticleSystem() override;

    void play(bool withChildren = true);
    void stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void pause(bool withChildren = true);
    void clear(bool withChildren = true);
    // Emits `count` particles now (the system need not be playing).
    void emit(int count);
    // Advances by `seconds` of system time now, as frames would.
    void simulate(float seconds, bool withChildren = true, bool restart = false);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool isEmitting() const { return emitting_ && !paused_; }
    bool isAlive() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return int(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    void setTime(float t) { time_ = t < 0.0f ? 0.0f : t; }
    float totalTime() const { return totalTime_; }

    const std::vector<Particle>& particles() const { return particles_; }
    int getParticles(std::vector<Particle>& out) const;
    void setParticles(const std::vector<Particle>& particles);

    // Called by the render system once per frame.
    void simulateFrame(float deltaSeconds, float unscaledSeconds);

    void onEnable() override;
    void onDisable() override;

  private:
    template <typename F>
    void forEach(bool withChildren, F&& call);
    void step(float dt);
    void spawn(int count);
    void emitOver(float from, float to);
    void finishIfDone();
    void restart();

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;       // in the current cycle, after the start delay
    float totalTime_ = 0.0f;  // since play
    float delayLeft_ = 0.0f;
    double emissionCarry_ = 0.0;
    Vector3 lastPosition_;
    bool hasLastPosition_ = false;
    RandomGenerator random_;
};

}  // namespace engine
