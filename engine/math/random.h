#pragma once
// Seedable, deterministic random numbers (xorshift128, seeded like the engine's InitState).
//
// Rules: range(int min, int max) is in [min, max), max EXCLUDED, and returns min when
// max <= min. range(float min, float max) and value() include BOTH ends.
// RandomGenerator is an instance that tests can inject; Random is the global one.

#include <cmath>
#include <cstdint>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace engine {

class RandomGenerator {
  public:
    struct State {
        uint32_t s0, s1, s2, s3;
        bool operator==(const State&) const = default;
    };

    explicit RandomGenerator(int32_t seed = 0) { initState(seed); }

    void initState(int32_t seed) {
        uint32_t s = static_cast<uint32_t>(seed);
        state_.s0 = s;
        state_.s1 = state_.s0 * 1812433253u + 1u;
        state_.s2 = state_.s1 * 1812433253u + 1u;
        state_.s3 = state_.s2 * 1812433253u + 1u;
    }
    State state() const { return state_; }
    void setState(State s) { state_ = s; }

    /// Next raw 32-bit value.
    uint32_t nextU32() {
        uint32_t t = state_.s0 ^ (state_.s0 << 11);
        state_.s0 = state_.s1;
        state_.s1 = state_.s2;
        state_.s2 = state_.s3;
        state_.s3 = state_.s3 ^ (state_.s3 >> 19) ^ t ^ (t >> 8);
        return state_.s3;
    }
    /// Uniform in [0, 1], both ends included.
    float value() { return static_cast<float>(nextU32() & 0x7FFFFFu) / 8388607.0f; }
    /// Uniform in [min, max], both ends included (order of the ends does not matter).
    float range(float min, float max) {
        float t = value();
        return min * (1.0f - t) + max * t;
    }
    /// Uniform integer in [min, max): max excluded. Returns min when max <= min.
    int range(int min, int max) {
        if (max <= min) return min;
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        uint64_t r = (static_cast<uint64_t>(nextU32()) * span) >> 32;
        return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r));
    }
    /// An even coin.
    bool coin() { return (nextU32() & 0x80000000u) != 0; }

    /// Uniform point in the unit disc (radius <= 1).
    Vector2 insideUnitCircle() {
        float r = std::sqrt(value());
        float a = value() * 2.0f * Mathf::pi;
        return {r * std::cos(a), r * std::sin(a)};
    }
    /// Uniform point on the unit sphere.
    Vector3 onUnitSphere() {
        float z = range(-1.0f, 1.0f);
        float a = value() * 2.0f * Mathf::pi;
        float r = std::sqrt(Mathf::max(0.0f, 1.0f - z * z));
        return {r * std::cos(a), r * std::sin(a), z};
    }
    /// Uniform point in the unit ball (length <= 1).
    Vector3 insideUnitSphere() {
        Vector3 d = onUnitSphere();
        return d * Mathf::min(1.0f, std::cbrt(value()));
    }
    /// Uniformly distributed rotation (Shoemake).
    Quaternion rotation() {
        float u1 = value(), u2 = value() * 2.0f * Mathf::pi, u3 = value() * 2.0f * Mathf::pi;
        float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
        return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3))
            .normalized();
    }
    Quaternion rotationUniform() { return rotation(); }

  private:
    State state_{};
};

/// The global generator (one per process, not thread safe).
class Random {
  public:
    static RandomGenerator& generator() {
        static RandomGenerator g(static_cast<int32_t>(0x2545F491));
        return g;
    }
    static void initState(int32_t seed) { generator().initState(seed); }
    static RandomGenerator::State state() { return generator().state(); }
    static void setState(RandomGenerator::State s) { generator().setState(s); }
    static float value() { return generator().value(); }
    static float range(float min, float max) { return generator().range(min, max); }
    static int range(int min, int max) { return generator().range(min, max); }
    static bool coin() { return generator().coin(); }
    static Vector2 insideUnitCircle() { return generator().insideUnitCircle(); }
    static Vector3 insideUnitSphere() { return generator().insideUnitSphere(); }
    static Vector3 onUnitSphere() { return generator().onUnitSphere(); }
    static Quaternion rotation() { return generator().rotation(); }
    static Quaternion rotationUniform() { return generator().rotation(); }
};

}  // namespace engine
