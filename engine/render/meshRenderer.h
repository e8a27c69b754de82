// Draws the mesh of the object's mesh filter with the renderer's materials.
#pragma once

#include "engine/render/renderer.h"

namespace engine {

class Mesh;

class MeshRenderer : public Renderer {
  public:
    // The filter's shared mesh (null without a filter or mesh).
    Mesh* drawnMesh() const;
    Bounds bounds() const override;
    Bounds localBounds() const override;

    // Vertex streams added on top of the mesh's own (for baked colours); may be null.
    Ref<Mesh> additionalVertexStreams;
};

}  // namespace engine
