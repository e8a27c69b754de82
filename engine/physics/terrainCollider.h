// A height field: samplesX * samplesZ heights (row by row along X, rows along Z) in metres,
// sample spacing along X and Z. The object's origin is the corner of sample (0, 0). Always
// static (a terrain under a body is ignored with a warning).
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace engine {

class TerrainCollider : public Collider {
  public:
    TerrainCollider() : Collider(ColliderKind::Terrain) {}

    // heights.size() must be samplesX * samplesZ with both at least 2; otherwise refused.
    void setHeights(int samplesX, int samplesZ, float spacingX, float spacingZ,
                    std::vector<float> heights);
    int samplesX() const { return samplesX_; }
    int samplesZ() const { return samplesZ_; }
    float spacingX() const { return spacingX_; }
    float spacingZ() const { return spacingZ_; }
    const std::vector<float>& heights() const { return heights_; }
    // The height at a local (x, z), bilinear between samples; 0 outside.
    float sampleHeight(float x, float z) const;

  private:
    int samplesX_ = 0;
    int samplesZ_ = 0;
    float spacingX_ = 1.0f;
    float spacingZ_ = 1.0f;
    std::vector<float> heights_;
};

}  // namespace engine
