// Draws the particles of the particle system on the same object (billboards by default) with
// its materials. Its bounds are the box around the live particles, grown by their size.
#pragma once

#include "engine/core/ref.h"
#include "engine/render/renderer.h"

namespace engine {

class Mesh;

enum class ParticleSystemRenderMode {
    Billboard,
    Stretch,
    HorizontalBillboard,
    VerticalBillboard,
    Mesh
};

class ParticleSystemRenderer : public Renderer {
  public:
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
    float lengthScale = 2.0f;
    float velocityScale = 0.0f;
    float minParticleSize = 0.0f;
    float maxParticleSize = 0.5f;
    Ref<Mesh> mesh;

    Bounds bounds() const override;
};

}  // namespace engine
