/*
 * Runs a particle effect from start to stop action. Frames and simulate() both end in step(),
 * which moves the living particles, removes the dead, emits new ones through emitOver() and
 * spawn(), and lets finishIfDone() close the run. Three flags carry the state: stop() lowers
 * emitting_, but playing_ holds until the last particle is gone, and paused_ only holds back
 * simulateFrame(). Random values come from random_, so the order of the draws is part of what a
 * fixed seed reproduces.
 */
#include "engine/render/particleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/renderSystem.h"

namespace engine {
namespace {

// Systems shorter than this would spin through cycles without emitting.
constexpr float kMinDuration = 0.05f;

// Whole particles due from the emission carry. Frame deltas carry float rounding (0.1 s reads
// 0.099999994), so a carry a hair below a whole number counts as that number; the shortfall is
// kept (slightly negative) and made up by the next frame.
int wholeParticles(double carry) {
    return int(std::floor(carry + 1e-4));
}

}  // namespace

ParticleSystem::~ParticleSystem() {
    if (RenderSystem* s = RenderSystem::existing()) s->removeParticleSystem(*this);
}

void ParticleSystem::onEnable() {
    RenderSystem::instance().addParticleSystem(*this);
    // Starts this system alone; children with the component follow their own playOnAwake.
    if (main.playOnAwake) play(false);
}

// Switching the object off ends the effect: particles go and the system is stopped, so that a
// pooled effect starts afresh when shown again.
void ParticleSystem::onDisable() {
    if (RenderSystem* s = RenderSystem::existing()) s->removeParticleSystem(*this);
    particles_.clear();
    // The flags are lowered directly, not through finishIfDone(), so switching the object off does
    // not itself run the stop action.
    playing_ = paused_ = emitting_ = false;
}

template <typename F>
void ParticleSystem::forEach(bool withChildren, F&& call) {
    if (!withChildren) {
        call(*this);
        return;
    }
    for (ParticleSystem* p : sceneObject().getComponentsInChildren<ParticleSystem>()) call(*p);
}

void ParticleSystem::restart() {
    // Seeding comes first because the start delay below already draws from random_. A fixed seed
    // is set again on every restart; an automatic one is taken only before any time has run, and
    // later restarts carry on the same sequence.
    if (!useAutoRandomSeed)
        random_.initState(std::int32_t(randomSeed));
    else if (totalTime_ == 0.0f && !playing_)
        random_.initState(RenderSystem::instance().nextParticleSeed());
    time_ = 0.0f;
    totalTime_ = 0.0f;
    emissionCarry_ = 0.0;
    delayLeft_ = std::max(0.0f, main.startDelay.evaluate(0.0f, random_.value()));
    // Forgets the old position, so that a move made between two runs emits nothing by distance.
    hasLastPosition_ = false;
    playing_ = true;
    emitting_ = true;
    paused_ = false;
}

void ParticleSystem::play(bool withChildren) {
    forEach(withChildren, [](ParticleSystem& p) {
        if (p.paused_) {
            p.paused_ = false;
            if (!p.playing_) p.restart();
            return;
        }
        // A stopped system with living particles is playing but no longer emitting, so it restarts
        // here and keeps those particles.
        if (p.playing_ && p.emitting_) return;
        p.restart();
    });
}

void ParticleSystem::stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    forEach(withChildren, [behavior](ParticleSystem& p) {
        p.emitting_ = false;
        // Unpausing lets the remaining particles age out; held in pause they would never die and
        // the run would not finish.
        p.paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
        p.finishIfDone();
    });
}

void ParticleSystem::pause(bool withChildren) {
    forEach(withChildren, [](ParticleSystem& p) {
        if (p.playing_ || !p.particles_.empty()) p.paused_ = true;
    });
}

void ParticleSystem::clear(bool withChildren) {
    forEach(withChildren, [](ParticleSystem& p) {
        p.particles_.clear();
        if (!p.emitting_) p.finishIfDone();
    });
}

void ParticleSystem::emit(int count) {
    // Needs no running system: simulateFrame() steps as long as particles live, even when nothing
    // is playing.
    if (count > 0) spawn(count);
}

void ParticleSystem::simulate(float seconds, bool withChildren, bool restartFirst) {
    forEach(withChildren, [&](ParticleSystem& p) {
        if (restartFirst) {
            p.particles_.clear();
            p.restart();
        } else if (!p.playing_ && p.particles_.empty()) {
            p.restart();
        }
        // In frame-sized slices so the result matches the same time played by frames.
        // An hour of simulated time is far past any effect's life; beyond it the request is
        // cut so a wild value cannot stall the frame.
        float left = seconds;
        if (left > 3600.0f) {
            Debug::logWarning(
                "ParticleSystem.simulate: " + std::to_string(seconds) + " s cut to 3600 s", &p);
            left = 3600.0f;
        }
        // For example, 0.04 s runs as two slices of 1/60 s and a rest of about 0.0067 s. Calling
        // step() directly passes over paused_ and simulationSpeed.
        const float slice = 1.0f / 60.0f;
        while (left > 0.0f) {
            float dt = std::min(slice, left);
            p.step(dt);
            left -= dt;
        }
        // A simulated system is left paused at that time, ready to be played on.
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::simulateFrame(float deltaSeconds, float unscaledSeconds) {
    if (paused_) return;
    if (!playing_ && particles_.empty()) return;
    float dt = (main.useUnscaledTime ? unscaledSeconds : deltaSeconds) * main.simulationSpeed;
    if (dt > 0.0f) step(dt);
}

void ParticleSystem::step(float dt) {
    // Age and move what lives; the dead go first so new particles never replace them late.
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    Vector3 down = Vector3(0.0f, gravity, 0.0f);
    // Local particles are stored in the object's frame, so gravity is turned into it to keep
    // pulling down in the world when the object is tilted.
    if (local) down = transform().inverseTransformDirection(down);
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        float gm =
            main.gravityModifier.evaluate(time_ / std::max(main.duration, kMinDuration), 0.5f);
        p.velocity += down * (gm * dt);
        p.position += p.velocity * dt;
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());

    if (playing_ && emitting_) {
        float left = dt;
        if (delayLeft_ > 0.0f) {
            // Time left over after the delay still emits: a delay of 0.01 s in a step of 0.03 s
            // leaves 0.02 s.
            float used = std::min(delayLeft_, left);
            delayLeft_ -= used;
            left -= used;
        }
        const float duration = std::max(main.duration, kMinDuration);
        while (left > 0.0f && emitting_) {
            // Cuts the step at the end of the cycle, so emitOver() sees a range within one cycle.
            // With a duration of 1, time_ at 0.9 and 0.3 s to go, a looping system emits over 0.9
            // to 1.0 and then 0 to 0.2.
            float segment = std::min(left, duration - time_);
            emitOver(time_, time_ + segment);
            time_ += segment;
            left -= segment;
            if (time_ >= duration) {
                if (main.loop) {
                    time_ = 0.0f;
                } else {
                    time_ = duration;
                    emitting_ = false;
                }
            }
        }
        // Emission by distance follows the object's moves.
        if (emitting_ && emission.enabled && emission.rateOverDistance.constant() > 0.0f) {
            Vector3 here = transform().position();
            // The first step after a restart has no earlier position and only records one.
            if (hasLastPosition_) {
                emissionCarry_ += double(Vector3::distance(here, lastPosition_)) *
                                  emission.rateOverDistance.evaluate(time_ / duration, 0.5f);
                int n = wholeParticles(emissionCarry_);
                emissionCarry_ -= n;
                spawn(n);
            }
            lastPosition_ = here;
            hasLastPosition_ = true;
        }
    }
    totalTime_ += dt;
    finishIfDone();
}

void ParticleSystem::emitOver(float from, float to) {
    if (!emission.enabled) return;
    const float duration = std::max(main.duration, kMinDuration);
    float rate = emission.rateOverTime.evaluate(from / duration, random_.value());
    // The fraction carries over between calls: 30 per second over 1/60 s adds 0.5, so a particle
    // appears every second slice.
    emissionCarry_ += double(std::max(rate, 0.0f)) * double(to - from);
    int n = wholeParticles(emissionCarry_);
    emissionCarry_ -= n;
    spawn(n);
    // Bursts whose time falls in [from, to) of this cycle.
    for (const ParticleBurst& b : emission.bursts) {
        float interval = std::max(b.repeatInterval, 0.0001f);
        // A count of 0 or less repeats through the cycle. Duration 2 and interval 0.5 give 5
        // tries, at 0, 0.5, 1, 1.5 and 2, the last of which the range check drops.
        int cycles = b.cycleCount <= 0 ? int(duration / interval) + 1 : b.cycleCount;
        for (int k = 0; k < cycles; ++k) {
            float at = b.time + k * interval;
            // Times rise with k, so no later repeat can fit either. The half-open range makes a
            // burst on a border between two segments fire once, in the later one.
            if (at >= to) break;
            if (at < from) continue;
            if (b.probability < 1.0f && random_.value() > b.probability) continue;
            spawn(int(std::lround(b.count.evaluate(at / duration, random_.value()))));
        }
    }
}

void ParticleSystem::spawn(int count) {
    // With a maximum of 100 and 95 alive, a request for 20 gives 5; the rest is lost, as callers
    // have already taken it off the carry.
    int room = std::max(main.maxParticles, 0) - int(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    const bool local = main.simulationSpace == ParticleSystemSimulationSpace::Local;
    const Transform& t = transform();
    const float duration = std::max(main.duration, kMinDuration);
    const float nt = time_ / duration;
    for (int i = 0; i < count; ++i) {
        Vector3 dir = Vector3::forward();
        Vector3 offset = Vector3::zero();
        if (shape.enabled) {
            // Uniform over the spherical cap of the cone's half-angle.
            float cosMax = std::cos(Mathf::clamp(shape.angle, 0.0f, 90.0f) * Mathf::deg2Rad);
            // Drawing the cosine evenly gives equal areas of the cap equal chances; drawing the
            // angle evenly would crowd the axis. An angle of 0 gives straight forward, 90 the half
            // sphere.
            float cosT = 1.0f - random_.value() * (1.0f - cosMax);
            float sinT = std::sqrt(std::max(0.0f, 1.0f - cosT * cosT));
            float phi = random_.value() * Mathf::pi * 2.0f;
            dir = Vector3(sinT * std::cos(phi), sinT * std::sin(phi), cosT);
            if (shape.radius > 0.0f) {
                // The square root spreads the points evenly over the disc: a draw of 0.25 lands at
                // half the radius, which encloses a quarter of the area.
                float r = shape.radius * std::sqrt(random_.value());
                float a = random_.value() * Mathf::pi * 2.0f;
                offset = Vector3(r * std::cos(a), r * std::sin(a), 0.0f);
            }
        }
        Particle p;
        float speed = main.startSpeed.evaluate(nt, random_.value());
        if (local) {
            p.position = offset;
            p.velocity = dir * speed;
        } else {
            // World particles take the object's pose once, at birth, and do not follow it later.
            // The velocity is only rotated, so its speed stays as drawn.
            p.position = t.transformPoint(offset);
            p.velocity = t.rotation() * dir * speed;
        }
        p.startLifetime = main.startLifetime.evaluate(nt, random_.value());
        p.remainingLifetime = p.startLifetime;
        p.startSize = main.startSize.evaluate(nt, random_.value());
        p.startColor = main.startColor;
        p.randomSeed = random_.nextU32();
        // Tested after the draws, so a particle without lifetime is dropped but still advances the
        // random sequence.
        if (p.startLifetime > 0.0f) particles_.push_back(p);
    }
}

void ParticleSystem::finishIfDone() {
    if (!playing_ || emitting_ || !particles_.empty()) return;
    // The flags fall before the action, so it runs once per run, and a callback that calls play()
    // starts a new run that nothing here undoes.
    playing_ = false;
    paused_ = false;
    switch (main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            sceneObject().setActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Object::destroy(&sceneObject());
            break;
        case ParticleSystemStopAction::Callback:
            sceneObject().sendMessage("onParticleSystemStopped");
            break;
    }
}

int ParticleSystem::getParticles(std::vector<Particle>& out) const {
    out = particles_;
    return int(out.size());
}

void ParticleSystem::setParticles(const std::vector<Particle>& particles) {
    particles_ = particles;
    // Cuts from the end, keeping the first particles of the list.
    if (int(particles_.size()) > main.maxParticles && main.maxParticles >= 0)
        particles_.resize(size_t(main.maxParticles));
}

}  // namespace engine
