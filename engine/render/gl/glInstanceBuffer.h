// Per-instance data for instanced draws: each object's model matrix, with its receive-shadows
// flag in the bottom row's first element (always 0 in the affine matrices of transforms), and
// its normal matrix (3 columns), packed for one pass and uploaded in one call, then bound as
// vertex attributes 4 to 10 (divisor 1) from a run's first instance on.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/math/matrix4x4.h"

namespace engine {

class GlInstanceBuffer {
  public:
    static constexpr int kFloats = 16 + 9;

    GlInstanceBuffer() = default;
    GlInstanceBuffer(const GlInstanceBuffer&) = delete;
    GlInstanceBuffer& operator=(const GlInstanceBuffer&) = delete;
    ~GlInstanceBuffer();

    void clear() { data_.clear(); }
    // Adds one instance; returns its index.
    size_t add(const Matrix4x4& model, bool receiveShadows);
    size_t size() const { return data_.size() / kFloats; }
    // Sends the instances added since clear() to the GPU.
    void upload();
    // Points the bound vertex array's instance attributes at instance `first` on.
    void bind(size_t first) const;

  private:
    // A few buffers taken in turn: each upload overwrites the one used longest ago, so it never
    // waits for draws still reading the last one, and no store is made afresh each frame.
    static constexpr int kRing = 4;
    std::vector<float> data_;
    unsigned vbos_[kRing] = {};
    size_t capacities_[kRing] = {};
    int current_ = 0;
};

}  // namespace engine
