#include "engine/render/meshRenderer.h"

#include "engine/core/sceneObject.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"

namespace engine {

Mesh* MeshRenderer::drawnMesh() const {
    MeshFilter* f = sceneObject().getComponent<MeshFilter>();
    return f ? f->sharedMesh() : nullptr;
}

Bounds MeshRenderer::localBounds() const {
    Mesh* m = drawnMesh();
    return m ? m->bounds() : Bounds();
}

// Without a mesh the box is empty at the object's position.
Bounds MeshRenderer::bounds() const {
    return Renderer::bounds();
}

}  // namespace engine
