/*
 * Produces the geometry of a bone-driven mesh in two stages: drawnMesh applies the blend-shape
 * weights to a private copy of the shared mesh, and bakeMesh takes that result and moves its
 * vertices and normals with the bones. The copy is made on demand and cached in mutable members;
 * the setters only raise morphDirty_ and leave the work to a later drawnMesh call. Bounds come
 * from the shared mesh or a set box, not from the deformed vertices.
 */
#include "engine/render/skinnedMeshRenderer.h"

#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/renderBounds.h"

namespace engine {

// Weights already set are kept and apply to the new mesh by index.
void SkinnedMeshRenderer::setSharedMesh(Mesh* mesh) {
    mesh_ = mesh;
    morphDirty_ = true;
}

float SkinnedMeshRenderer::getBlendShapeWeight(int index) const {
    return index >= 0 && size_t(index) < blendWeights_.size() ? blendWeights_[size_t(index)] : 0.0f;
}

void SkinnedMeshRenderer::setBlendShapeWeight(int index, float weight) {
    if (index < 0 || !mesh_ || index >= mesh_->blendShapeCount()) return;
    // Grows only as far as needed: weighting shape 2 first gives three entries, the first two 0.
    // An equal weight then returns early and spares a rebuild of the copy.
    if (blendWeights_.size() <= size_t(index)) blendWeights_.resize(size_t(index) + 1, 0.0f);
    if (blendWeights_[size_t(index)] == weight) return;
    blendWeights_[size_t(index)] = weight;
    morphDirty_ = true;
}

void SkinnedMeshRenderer::onDestroy() {
    // The morphed copy was created by this renderer and goes with it; the shared mesh is left
    // alone.
    if (morphed_) Object::destroy(morphed_.get());
    Renderer::onDestroy();
}

Mesh* SkinnedMeshRenderer::drawnMesh() const {
    Mesh* source = mesh_.get();
    if (!source) return nullptr;
    bool anyWeight = false;
    // A weight past the mesh's shape count is ignored, so leftovers from a mesh with more shapes
    // do not force a copy.
    for (size_t i = 0; i < blendWeights_.size() && !anyWeight; ++i)
        anyWeight = blendWeights_[i] != 0.0f && int(i) < source->blendShapeCount();
    if (!anyWeight) return source;
    // The copy follows the shared mesh's own edits; weights only move its vertices and normals,
    // so its revision keeps counting up and the display backend uploads each change.
    if (!morphed_ || morphedFrom_ != source->revision()) {
        if (morphed_) Object::destroy(morphed_.get());
        morphed_ = Mesh::create(*source);
        morphedFrom_ = source->revision();
        // A new copy holds unmorphed vertices, so the weights must be applied to it even if none
        // has changed.
        morphDirty_ = true;
    }
    if (morphDirty_) {
        morphDirty_ = false;
        // Starts from the source, not from the last result, so offsets do not pile up over
        // repeated weight changes.
        std::vector<Vector3> verts = source->vertices();
        std::vector<Vector3> norms = source->normals();
        bool normalsMoved = false;
        for (size_t i = 0; i < blendWeights_.size(); ++i) {
            const BlendShape* shape = source->blendShape(int(i));
            // Weight 100 applies the whole offset; at 25 a delta of 0.4 moves the vertex by 0.1.
            const float w = blendWeights_[i] / 100.0f;
            if (!shape || w == 0.0f) continue;
            for (size_t v = 0; v < verts.size(); ++v) verts[v] += shape->deltaVertices[v] * w;
            if (!shape->deltaNormals.empty() && norms.size() == verts.size()) {
                normalsMoved = true;
                for (size_t v = 0; v < norms.size(); ++v) norms[v] += shape->deltaNormals[v] * w;
            }
        }
        if (normalsMoved)
            for (Vector3& n : norms) n = n.normalized();
        morphed_->setVertices(std::move(verts));
        if (!norms.empty()) morphed_->setNormals(std::move(norms));
    }
    return morphed_.get();
}

void SkinnedMeshRenderer::bakeMesh(Mesh& out) const {
    Mesh* source = drawnMesh();
    if (!source) {
        out.clear();
        return;
    }
    // The assignment below replaces the content of out, so its own name is saved and put back.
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
        // The product applies right to left. A missing bone gets identity, which leaves the vertex
        // where the mesh has it; an index outside the bone list is treated the same way below.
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
        // Without any weight the vertex stays in place. A sum other than 1 is divided out, so 0.5
        // and 0.3 act as 0.625 and 0.375; normals need no division because they are normalized
        // afterwards.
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
    // A set box stays in force when the shared mesh is changed later.
    if (localBoundsSet_) return localBounds_;
    return mesh_ ? mesh_->bounds() : Bounds();
}

void SkinnedMeshRenderer::setLocalBounds(const Bounds& b) {
    localBounds_ = b;
    localBoundsSet_ = true;
}

Bounds SkinnedMeshRenderer::bounds() const {
    // With a root bone the local box is read in that bone's space, so the bounds travel with the
    // skeleton rather than with this object.
    const Transform& frame = rootBone ? *rootBone : transform();
    return render_bounds::transformBox(localBounds(), frame.localToWorldMatrix());
}

}  // namespace engine
