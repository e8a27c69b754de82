/*
 * Turns the scene's renderers into two sorted draw lists for one camera. gatherRenderers collects
 * the mesh and skinned mesh renderers; build culls them, makes one item per sub-mesh that has a
 * material, and sorts opaque and transparent items by different rules. Each build replaces the
 * lists and the culled count of the one before.
 */
#include "engine/render/drawList.h"

#include <algorithm>

#include "engine/core/objectQueries.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/skinnedMeshRenderer.h"

namespace engine {

void DrawList::gatherRenderers(std::vector<Renderer*>& out) {
    std::vector<Component*> scratch;
    gatherRenderers(out, scratch);
}

void DrawList::gatherRenderers(std::vector<Renderer*>& out, std::vector<Component*>& scratch) {
    out.clear();
    scratch.clear();
    if (Engine* e = Engine::current())
        e->collectComponents(typeid(Renderer), &detail::isA<Renderer>, false, scratch);
    // The query accepts any Renderer; just the two kinds that build can draw are passed on.
    for (Component* c : scratch)
        if (dynamic_cast<MeshRenderer*>(c) || dynamic_cast<SkinnedMeshRenderer*>(c))
            out.push_back(static_cast<Renderer*>(c));
}

void DrawList::build(const Camera& camera, const std::vector<Renderer*>& renderers) {
    opaque_.clear();
    transparent_.clear();
    culled_ = 0;
    const Matrix4x4 view = camera.worldToCameraMatrix();
    const std::array<Plane, 6> planes = camera.frustumPlanes();
    for (Renderer* r : renderers) {
        Mesh* mesh = nullptr;
        bool skinned = false;
        if (auto* m = dynamic_cast<MeshRenderer*>(r)) {
            mesh = m->drawnMesh();
        } else if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(r)) {
            mesh = s->drawnMesh();
            skinned = true;
        }
        // Skipped before the culling test, so these renderers do not count as culled.
        if (!mesh || r->materialCount() == 0) continue;
        if (!r->isVisibleFrom(camera, planes)) {
            ++culled_;
            continue;
        }
        const float depth = view.multiplyPoint3x4(r->bounds().center).z;
        const auto& materials = r->sharedMaterials();
        const int subMeshes = std::max(1, mesh->subMeshCount());
        for (int s = 0; s < subMeshes; ++s) {
            // Sub-meshes beyond the last material reuse it: 2 materials and 4 sub-meshes give the
            // indices 0, 1, 1, 1.
            Material* material = materials[size_t(std::min(s, int(materials.size()) - 1))].get();
            if (!material) continue;
            // The queue decides the list: 2499 is still opaque, 2500 is transparent. Depth is per
            // renderer, so its sub-meshes tie on it.
            DrawItem item{r, mesh, material, s, skinned, material->renderQueue() >= 2500, depth};
            std::vector<DrawItem>& list = item.transparent ? transparent_ : opaque_;
            item.order = int(list.size());
            list.push_back(item);
        }
    }
    std::sort(opaque_.begin(), opaque_.end(), [](const DrawItem& a, const DrawItem& b) {
        const int qa = a.material->renderQueue(), qb = b.material->renderQueue();
        if (qa != qb) return qa < qb;
        if (a.material != b.material) return a.material->instanceId() < b.material->instanceId();
        // One mesh's objects together, so the backend draws them as one instanced run.
        if (a.mesh != b.mesh && a.mesh && b.mesh)
            return a.mesh->instanceId() < b.mesh->instanceId();
        if (a.subMesh != b.subMesh) return a.subMesh < b.subMesh;
        // Depth decides only between items equal in queue, material, mesh and sub-mesh.
        return a.depth < b.depth;
    });
    // Back to front; equal items keep their order (a tie-break rather than a stable sort,
    // which would take a buffer each frame).
    std::sort(transparent_.begin(), transparent_.end(), [](const DrawItem& a, const DrawItem& b) {
        // The queue outranks depth: an item in queue 3100 is drawn after one in queue 3000 even
        // when it lies farther away.
        const int qa = a.material->renderQueue(), qb = b.material->renderQueue();
        if (qa != qb) return qa < qb;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.order < b.order;
    });
}

}  // namespace engine
