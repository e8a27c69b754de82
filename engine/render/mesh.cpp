/*
 * Edits and derives the arrays of a triangle mesh. Vertices come first: the attribute, triangle
 * and blend shape setters check their input against the current vertex count, log an error on a
 * mismatch and keep what was there. The index lists are therefore within the vertices, which lets
 * the normal and tangent passes index without further checks. Tangents build on the normals and
 * uv, so those have to be in place before them.
 */
#include "engine/render/mesh.h"

#include <cmath>

#include "engine/core/debug.h"
#include "engine/render/renderAsset.h"

namespace engine {

Mesh* Mesh::create(std::string name) {
    return render_asset::create<Mesh>("Mesh.create", std::move(name));
}

Mesh* Mesh::create(const Mesh& source) {
    return render_asset::create<Mesh>("Mesh.create", source);
}

// Zero passes so that an attribute can be removed by assigning an empty array. The check holds
// only at assignment: a later setVertices() can leave an attribute with the old length.
bool Mesh::checkLength(size_t n, const char* what) const {
    if (n == 0 || n == vertices_.size()) return true;
    Debug::logError(std::string("Mesh.") + what + ": " + std::to_string(n) + " values for " +
                        std::to_string(vertices_.size()) +
                        " vertices; the array must have the vertex count",
                    this);
    return false;
}

// One bad index refuses the whole list, so a caller never stores half of it. An empty list passes.
bool Mesh::checkIndices(std::span<const int> triangles, const char* what) const {
    if (triangles.size() % 3 != 0) {
        Debug::logError(std::string("Mesh.") + what +
                            ": the index count must be a multiple of 3 (got " +
                            std::to_string(triangles.size()) + ")",
                        this);
        return false;
    }
    for (int i : triangles)
        if (i < 0 || i >= int(vertices_.size())) {
            Debug::logError(std::string("Mesh.") + what + ": index " + std::to_string(i) +
                                " is outside the " + std::to_string(vertices_.size()) + " vertices",
                            this);
            return false;
        }
    return true;
}

void Mesh::setVertices(std::vector<Vector3> vertices) {
    ++revision_;
    vertices_ = std::move(vertices);
    // Triangles that no longer fit are dropped, never left to read past the vertices.
    for (auto& sub : submeshes_) {
        bool fits = true;
        // Only the upper end is tested, since checkIndices() let no negative index in. One misfit
        // empties its whole sub-mesh: going from 8 vertices to 4, a list holding index 5 is
        // cleared while one using 0 to 3 stays. The emptied sub-mesh keeps its slot, so the others
        // keep their numbers.
        for (int i : sub) fits = fits && i < int(vertices_.size());
        if (!fits) {
            Debug::logError("Mesh.setVertices: triangles refer past the new " +
                                std::to_string(vertices_.size()) + " vertices; they are removed",
                            this);
            sub.clear();
        }
    }
    recalculateBounds();
}

void Mesh::setNormals(std::vector<Vector3> v) {
    ++revision_;
    if (checkLength(v.size(), "setNormals")) normals_ = std::move(v);
}
void Mesh::setTangents(std::vector<Vector4> v) {
    ++revision_;
    if (checkLength(v.size(), "setTangents")) tangents_ = std::move(v);
}
void Mesh::setColors(std::vector<Color> v) {
    ++revision_;
    if (checkLength(v.size(), "setColors")) colors_ = std::move(v);
}
void Mesh::setUV(std::vector<Vector2> v) {
    ++revision_;
    if (checkLength(v.size(), "setUV")) uv_ = std::move(v);
}
void Mesh::setUV2(std::vector<Vector2> v) {
    ++revision_;
    if (checkLength(v.size(), "setUV2")) uv2_ = std::move(v);
}
void Mesh::setBoneWeights(std::vector<BoneWeight> v) {
    ++revision_;
    if (checkLength(v.size(), "setBoneWeights")) boneWeights_ = std::move(v);
}

// A joined copy: the borders between sub-meshes are lost, and editing it leaves the mesh alone.
std::vector<int> Mesh::triangles() const {
    std::vector<int> out;
    for (const auto& sub : submeshes_) out.insert(out.end(), sub.begin(), sub.end());
    return out;
}

void Mesh::setTriangles(std::vector<int> triangles) {
    ++revision_;
    if (!checkIndices(triangles, "setTriangles")) return;
    submeshes_.assign(1, std::move(triangles));
}

std::vector<int> Mesh::getTriangles(int submesh) const {
    if (submesh < 0 || submesh >= subMeshCount()) {
        Debug::logError("Mesh.getTriangles: sub-mesh " + std::to_string(submesh) + " out of range",
                        this);
        return {};
    }
    return submeshes_[submesh];
}

void Mesh::setTriangles(std::vector<int> triangles, int submesh) {
    ++revision_;
    // The sub-mesh must already exist; setSubMeshCount() makes room for more.
    if (submesh < 0 || submesh >= subMeshCount()) {
        Debug::logError("Mesh.setTriangles: sub-mesh " + std::to_string(submesh) + " out of range",
                        this);
        return;
    }
    if (!checkIndices(triangles, "setTriangles")) return;
    submeshes_[submesh] = std::move(triangles);
}

void Mesh::setSubMeshCount(int count) {
    ++revision_;
    // At least one sub-mesh remains, even for 0 or a negative count. Growing adds empty ones,
    // shrinking drops the last ones with their triangles.
    submeshes_.resize(count < 1 ? 1 : count);
}

void Mesh::recalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from a real vertex, as starting from zero would stretch the box to the origin.
    Vector3 mn = vertices_[0], mx = vertices_[0];
    for (const Vector3& v : vertices_) {
        mn = Vector3::min(mn, v);
        mx = Vector3::max(mx, v);
    }
    bounds_ = Bounds::fromMinMax(mn, mx);
}

// Sums the face normals at each corner, then normalises once. For a = (0,0,0), b = (0,1,0), c =
// (1,0,0) the cross product is (0,0,-1), added to all three.
void Mesh::recalculateNormals() {
    ++revision_;
    std::vector<Vector3> sum(vertices_.size(), Vector3::zero());
    for (const auto& sub : submeshes_)
        for (size_t t = 0; t + 2 < sub.size(); t += 3) {
            const Vector3 &a = vertices_[sub[t]], &b = vertices_[sub[t + 1]],
                          &c = vertices_[sub[t + 2]];
            // Unnormalised: its length is twice the area, so larger faces weigh more.
            Vector3 n = Vector3::cross(b - a, c - a);
            sum[sub[t]] += n;
            sum[sub[t + 1]] += n;
            sum[sub[t + 2]] += n;
        }
    for (Vector3& n : sum) n = n.normalized();
    normals_ = std::move(sum);
}

void Mesh::recalculateTangents() {
    ++revision_;
    size_t n = vertices_.size();
    if (normals_.size() != n || uv_.size() != n) {
        Debug::logError("Mesh.recalculateTangents: needs normals and uv for every vertex", this);
        return;
    }
    std::vector<Vector3> tan(n, Vector3::zero()), bit(n, Vector3::zero());
    for (const auto& sub : submeshes_)
        for (size_t t = 0; t + 2 < sub.size(); t += 3) {
            int i0 = sub[t], i1 = sub[t + 1], i2 = sub[t + 2];
            Vector3 e1 = vertices_[i1] - vertices_[i0], e2 = vertices_[i2] - vertices_[i0];
            Vector2 d1 = uv_[i1] - uv_[i0], d2 = uv_[i2] - uv_[i0];
            float det = d1.x * d2.y - d2.x * d1.y;
            // Triangles whose uv corners coincide or lie on a line give no direction, and dividing
            // by their determinant would swamp the sums.
            if (std::fabs(det) < 1e-12f) continue;
            float r = 1.0f / det;
            // Solves e1 = s * d1.x + u * d1.y and e2 = s * d2.x + u * d2.y, so s follows growing x
            // in uv and u growing y. With d1 = (1,0) and d2 = (0,1), det is 1, s is e1 and u is
            // e2.
            Vector3 s = (e1 * d2.y - e2 * d1.y) * r;
            Vector3 u = (e2 * d1.x - e1 * d2.x) * r;
            for (int i : {i0, i1, i2}) {
                tan[i] += s;
                bit[i] += u;
            }
        }
    tangents_.assign(n, Vector4(1, 0, 0, 1));
    for (size_t i = 0; i < n; ++i) {
        Vector3 nn = normals_[i];
        // Takes out the part along the normal, which averaging over several faces can bring in.
        Vector3 t = (tan[i] - nn * Vector3::dot(nn, tan[i])).normalized();
        // A vertex used by no triangle, or only by skipped ones, has a zero sum and still needs a
        // tangent.
        if (t.sqrMagnitude() == 0.0f) t = Vector3::anyPerpendicular(nn);
        // The sign is -1 where the uv is mirrored, so that cross(normal, tangent) * w points along
        // the summed bitangent.
        float w = Vector3::dot(Vector3::cross(nn, t), bit[i]) < 0.0f ? -1.0f : 1.0f;
        tangents_[i] = Vector4(t, w);
    }
}

void Mesh::clear(bool keepVertexLayout) {
    ++revision_;
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    colors_.clear();
    uv_.clear();
    uv2_.clear();
    boneWeights_.clear();
    blendShapes_.clear();
    // One empty sub-mesh stays, as in a new mesh.
    submeshes_.assign(1, {});
    bounds_ = Bounds();
}

bool Mesh::addBlendShape(BlendShape shape) {
    if (shape.deltaVertices.size() != vertices_.size() ||
        (!shape.deltaNormals.empty() && shape.deltaNormals.size() != vertices_.size())) {
        Debug::logError("Mesh.addBlendShape: the shape " + shape.name +
                            " needs one offset per vertex (" + std::to_string(vertices_.size()) +
                            ")",
                        this);
        return false;
    }
    blendShapes_.push_back(std::move(shape));
    return true;
}

const BlendShape* Mesh::blendShape(int index) const {
    // The pointer goes into the vector, so adding or clearing shapes can leave it dangling.
    return index >= 0 && index < blendShapeCount() ? &blendShapes_[size_t(index)] : nullptr;
}

std::string Mesh::getBlendShapeName(int index) const {
    const BlendShape* shape = blendShape(index);
    return shape ? shape->name : std::string();
}

int Mesh::getBlendShapeIndex(const std::string& name) const {
    // With duplicate names the first one added wins.
    for (int i = 0; i < blendShapeCount(); ++i)
        if (blendShapes_[size_t(i)].name == name) return i;
    return -1;
}

}  // namespace engine
