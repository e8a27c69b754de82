// A triangle mesh as data: vertex positions, normals, tangents, colours, up to two uv sets,
// bone weights and bind poses, named blend shapes, and one index list per sub-mesh. Assigning
// vertices recomputes the bounds; normals are only recomputed on request. Front faces wind
// clockwise seen from the side their normal points to (left-handed), so `recalculateNormals` of a
// triangle (a, b, c) is cross(b - a, c - a), accumulated per shared vertex.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"
#include "engine/math/vector4.h"

namespace engine {

// Up to four bones per vertex; weights sum to 1 for skinned vertices.
struct BoneWeight {
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
};

// A named morph target: per-vertex offsets reached at the full weight of 100.
struct BlendShape {
    std::string name;
    std::vector<Vector3> deltaVertices;
    std::vector<Vector3> deltaNormals;  // empty or one per vertex
};

class Mesh : public Object {
  public:
    Mesh() = default;
    explicit Mesh(std::string name) : Object(std::move(name)) {}
    Mesh(const Mesh& other) = default;

    // A new engine-owned mesh (empty, or a copy).
    static Mesh* create(std::string name = "");
    static Mesh* create(const Mesh& source);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    // Recomputes the bounds. Per-vertex attributes of another length are kept but no longer
    // match; triangles referring past the new vertex count are dropped with an error.
    void setVertices(std::vector<Vector3> vertices);
    int vertexCount() const { return int(vertices_.size()); }

    const std::vector<Vector3>& normals() const { return normals_; }
    const std::vector<Vector4>& tangents() const { return tangents_; }
    const std::vector<Color>& colors() const { return colors_; }
    const std::vector<Vector2>& uv() const { return uv_; }
    const std::vector<Vector2>& uv2() const { return uv2_; }
    const std::vector<BoneWeight>& boneWeights() const { return boneWeights_; }
    const std::vector<Matrix4x4>& bindposes() const { return bindposes_; }
    // Attributes must be empty or match the vertex count; others are refused with an error.
    void setNormals(std::vector<Vector3> normals);
    void setTangents(std::vector<Vector4> tangents);
    void setColors(std::vector<Color> colors);
    void setUV(std::vector<Vector2> uv);
    void setUV2(std::vector<Vector2> uv);
    void setBoneWeights(std::vector<BoneWeight> weights);
    void setBindposes(std::vector<Matrix4x4> bindposes) { bindposes_ = std::move(bindposes); }

    // Blend shapes, in the order added; an index names one for a renderer's weights. A shape
    // whose offsets do not match the vertex count is refused with a warning.
    int blendShapeCount() const { return int(blendShapes_.size()); }
    bool addBlendShape(BlendShape shape);
    const BlendShape* blendShape(int index) const;
    std::string getBlendShapeName(int index) const;
    // -1 when no shape has that name.
    int getBlendShapeIndex(const std::string& name) const;
    void clearBlendShapes() { blendShapes_.clear(); }

    // Sub-mesh 0's indices (all sub-meshes concatenated when reading).
    std::vector<int> triangles() const;
    // Replaces every sub-mesh with one. A count that is not a multiple of 3, or an index outside
    // the vertices, is refused with an error and the mesh keeps its triangles.
    void setTriangles(std::vector<int> triangles);
    std::vector<int> getTriangles(int submesh) const;
    void setTriangles(std::vector<int> triangles, int submesh);
    int subMeshCount() const { return int(submeshes_.size()); }
    void setSubMeshCount(int count);

    const Bounds& bounds() const { return bounds_; }
    void setBounds(const Bounds& b) { bounds_ = b; }
    void recalculateBounds();
    // Area-weighted average of the adjacent faces' normals, per vertex index (vertices shared
    // by several faces get one smooth normal; split vertices keep hard edges).
    void recalculateNormals();
    // Tangents from the uv set (w = handedness); needs normals and uv.
    void recalculateTangents();
    // Removes every vertex, attribute and triangle (the name stays).
    void clear(bool keepVertexLayout = true);

    bool isReadable = true;

    // Counts changes to the vertex data or triangles, so a display backend re-uploads an edited
    // mesh (and only then).
    std::uint32_t revision() const { return revision_; }

  private:
    bool checkIndices(std::span<const int> triangles, const char* what) const;
    bool checkLength(size_t n, const char* what) const;

    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<Vector4> tangents_;
    std::vector<Color> colors_;
    std::vector<Vector2> uv_;
    std::vector<Vector2> uv2_;
    std::vector<BoneWeight> boneWeights_;
    std::vector<Matrix4x4> bindposes_;
    std::vector<BlendShape> blendShapes_;
    std::vector<std::vector<int>> submeshes_{1};
    Bounds bounds_;
    std::uint32_t revision_ = 0;
};

}  // namespace engine
