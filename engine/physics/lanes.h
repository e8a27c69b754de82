// Four floats in one register, for the physics step's hottest arithmetic (the ragdoll joints'
// set-up and passes, the limbs' integration, bounds, box contacts and pose write-back). Bullet's
// vector type, built without SIMD here, and the engine's Vector3 and Quaternion go one component
// at a time. Each lane makes the same products and sums, in the same order, as the scalar form it
// stands for, so results are the same bit for bit (a sum with a negated product is their
// difference, exactly). Internal to engine/physics.
#pragma once

#include <LinearMath/btVector3.h>

namespace engine::detail {

using Lanes = float __attribute__((vector_size(16)));

// Lanes of a (0..3) and b (4..7).
template <int X, int Y, int Z, int W>
inline Lanes mix(Lanes a, Lanes b) {
#if defined(__clang__)
    return __builtin_shufflevector(a, b, X, Y, Z, W);
#else
    using Mask = int __attribute__((vector_size(16)));
    return __builtin_shuffle(a, b, Mask{X, Y, Z, W});
#endif
}

template <int X, int Y, int Z>
inline Lanes shuffle(Lanes v) {
    return mix<X, Y, Z, 3>(v, v);
}

// `l` with its fourth lane zero.
inline Lanes xyz(Lanes l) {
    using Bits = int __attribute__((vector_size(16)));
    return reinterpret_cast<Lanes>(reinterpret_cast<Bits>(l) & Bits{-1, -1, -1, 0});
}

// Each lane's magnitude: every bit but the sign.
inline Lanes abs(Lanes l) {
    using Bits = int __attribute__((vector_size(16)));
    constexpr int magnitude = 0x7fffffff;
    return reinterpret_cast<Lanes>(reinterpret_cast<Bits>(l) &
                                   Bits{magnitude, magnitude, magnitude, magnitude});
}

// x y z summed in that order, as btVector3::dot sums them.
inline float dot(Lanes a, Lanes b) {
    const Lanes p = a * b;
    return p[0] + p[1] + p[2];
}

// a x b, with the products and differences of btVector3::cross.
inline Lanes cross(Lanes a, Lanes b) {
    return shuffle<1, 2, 0>(a) * shuffle<2, 0, 1>(b) - shuffle<2, 0, 1>(a) * shuffle<1, 2, 0>(b);
}

// The quaternion product a b (x y z w), as btQuaternion's and the engine's Quaternion's.
inline Lanes multiply(Lanes a, Lanes b) {
    const Lanes flip = {1, 1, 1, -1};
    const Lanes t1 = mix<3, 3, 3, 3>(a, a) * b;
    const Lanes t2 = mix<0, 1, 2, 0>(a, a) * flip * mix<3, 3, 3, 0>(b, b);
    const Lanes t3 = mix<1, 2, 0, 1>(a, a) * flip * mix<2, 0, 1, 1>(b, b);
    const Lanes t4 = mix<2, 0, 1, 2>(a, a) * mix<1, 2, 0, 2>(b, b);
    return t1 + t2 + t3 - t4;
}

// A Bullet vector's four floats (Bullet keeps the fourth and never reads it).
inline Lanes load(const btVector3& v) {
    Lanes l;
    __builtin_memcpy(&l, v.m_floats, sizeof l);
    return l;
}

}  // namespace engine::detail
