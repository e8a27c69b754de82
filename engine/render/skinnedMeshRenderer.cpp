#include "engine/render/skinnedMeshRenderer.h"

#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/renderBounds.h"

namespace engine {

void SkinnedMeshRenderer::bakeMesh(Mesh& out) const {
    Mesh* source = mesh_.get();
    if (!source) {
        out.clear();
        return;
    }
    std::string name = out.name();
    out = *source;
    out.setName(name);
    const auto& weights = source->boneWeights();
    const auto& bindposes = source->bindposes();
    if (weights.empty() || weights.size() != source->vertices().size()) return;

    // Per bone: mesh space -> bone space (bind pose) -> world (bone now) -> renderer space.
    Matrix4x4 toLocal = transform().worldToLocalMatrix();
    std::vector<Matrix4x4> skin(bones.size());
    for (size_t i = 0; i < bones.size(); ++i) {
        Matrix4x4 bind = i < bindposes.size() ? bindposes[i] : Matrix4x4::identity();
        skin[i] =
            bones[i] ? toLocal * bones[i]->localToWorldMatrix() * bind : Matrix4x4::identity();
    }
    auto boneMatrix = [&](int index) -> const Matrix4x4* {
        return index >= 0 && index < int(skin.size()) ? &skin[index] : nullptr;
    };

    const auto& v = source->vertices();
    const auto& n = source->normals();
    std::vector<Vector3> verts(v.size()), norms(n.size());
    for (size_t i = 0; i < v.size(); ++i) {
        const BoneWeight& w = weights[i];
        const int idx[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
        const float wt[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
        Vector3 p = Vector3::zero(), nn = Vector3::zero();
        float total = 0.0f;
        for (int k = 0; k < 4; ++k) {
            if (wt[k] == 0.0f) continue;
            const Matrix4x4* m = boneMatrix(idx[k]);
            Matrix4x4 id = Matrix4x4::identity();
            if (!m) m = &id;
            p += m->multiplyPoint3x4(v[i]) * wt[k];
            if (i < n.size()) nn += m->multiplyVector(n[i]) * wt[k];
            total += wt[k];
        }
        if (total == 0.0f) {
            p = v[i];
            if (i < n.size()) nn = n[i];
        } else if (total != 1.0f) {
            p = p / total;
        }
        verts[i] = p;
        if (i < n.size()) norms[i] = nn.normalized();
    }
    out.setVertices(std::move(verts));
    out.setNormals(std::move(norms));
}

Bounds SkinnedMeshRenderer::localBounds() const {
    if (localBoundsSet_) return localBounds_;
    return mesh_ ? mesh_->bounds() : Bounds();
}

void SkinnedMeshRenderer::setLocalBounds(const Bounds& b) {
    localBounds_ = b;
    localBoundsSet_ = true;
}

Bounds SkinnedMeshRenderer::bounds() const {
    const Transform& frame = rootBone ? *rootBone : transform();
    return render_bounds::transformBox(localBounds(), frame.localToWorldMatrix());
}

}  // namespace engine
