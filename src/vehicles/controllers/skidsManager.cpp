/*
 * Turns reported wheel contacts into a strip mesh. start sizes the ring and hooks a new mesh to
 * the holder object; AddSkidMark writes one section, works out its edges from the section before
 * it and raises a flag; lateUpdate sees the flag and rebuilds the mesh from the sections still
 * held. Sections refer to each other by running number, which slotOf folds into a ring slot.
 */
#include "src/vehicles/controllers/skidsManager.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"

void skidsManager::start() {
    // A ring of at least one section, so that slot arithmetic stays defined.
    maxMarks = std::max(maxMarks, 1);
    skidmarks.assign(static_cast<std::size_t>(maxMarks), markSection{});
    SceneObject* holder = originalMesh.get();
    // Without a holder no mesh is made: sections are still recorded and quads counted, but nothing
    // is drawn.
    if (!holder) return;
    holder->transform().setParent(&transform(), true);
    // Vertex positions are world positions.
    holder->transform().setPositionAndRotation(Vector3(), Quaternion::identity());
    engine::MeshFilter* filter = holder->getComponent<engine::MeshFilter>();
    if (!filter) filter = &holder->addComponent<engine::MeshFilter>();
    engine::Mesh* mesh = engine::Mesh::create("Skid Marks");
    filter->setSharedMesh(mesh);
    currentMesh = mesh;
}

// With 1000 slots, index 1203 gives 203 and -3 gives 997; a bare % would leave -3 negative.
std::size_t skidsManager::slotOf(int index) const {
    // A last index the manager never returned (even a negative one) still names a slot.
    return static_cast<std::size_t>(((index % maxMarks) + maxMarks) % maxMarks);
}

int skidsManager::AddSkidMark(Vector3 position, Vector3 normal, float intensity, int lastIndex) {
    if (!skidsEnabled || skidmarks.empty()) return -1;
    intensity = std::min(intensity, 1.0f);
    if (intensity < 0) return -1;
    markSection& section = skidmarks[static_cast<std::size_t>(numMarks % maxMarks)];
    section.position = position + normal * groundOffset;
    section.normal = normal;
    section.intensity = intensity;
    section.lastIndex = lastIndex;
    // A section that starts a trail has no direction yet, so its edges keep whatever the slot held
    // until the next section fills them in.
    if (lastIndex != -1) {
        markSection& previous = skidmarks[slotOf(lastIndex)];
        // Points across the direction of travel, in the surface plane. A wheel that has not moved
        // has no such direction, and the zero vector gives a section without width instead of a
        // division by zero.
        Vector3 d = Vector3::cross(section.position - previous.position, normal);
        d = d.magnitude() <= 1e-5f ? Vector3() : d / d.magnitude();
        section.positionLeft = section.position + d * (markWidth * 0.5f);
        section.positionRight = section.position - d * (markWidth * 0.5f);
        section.tangent = engine::Vector4(d.x, d.y, d.z, 1);
        // A trail's first section takes the second's edges, so its first quad has no area.
        if (previous.lastIndex == -1) {
            previous.tangent = section.tangent;
            previous.positionLeft = section.positionLeft;
            previous.positionRight = section.positionRight;
        }
    }
    updated = true;
    // numMarks keeps counting past the ring size, which is how rebuild tells a section still held
    // from an overwritten one.
    return numMarks++;
}

void skidsManager::lateUpdate() {
    // Marks added before skids are switched off stay pending until they are switched on again.
    if (skidsEnabled && updated) rebuild();
}

void skidsManager::rebuild() {
    updated = false;
    const int slots = std::min(numMarks, maxMarks);
    std::vector<Vector3> vertices, normals;
    std::vector<engine::Vector4> tangents;
    std::vector<engine::Color> colors;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    for (int k = 0; k < slots; ++k) {
        // With 1200 marks added and 1000 slots, a section linked to 200 or lower is skipped and
        // one linked to 201 is drawn.
        const markSection& s = skidmarks[static_cast<std::size_t>(k)];
        // Drawn while the previous section is retained and is not the oldest one.
        if (s.lastIndex == -1 || s.lastIndex <= numMarks - maxMarks) continue;
        const markSection& p = skidmarks[slotOf(s.lastIndex)];
        const int b = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(),
                        {p.positionLeft, p.positionRight, s.positionLeft, s.positionRight});
        normals.insert(normals.end(), {p.normal, p.normal, s.normal, s.normal});
        tangents.insert(tangents.end(), {p.tangent, p.tangent, s.tangent, s.tangent});
        colors.insert(colors.end(),
                      {engine::Color(0, 0, 0, p.intensity), engine::Color(0, 0, 0, p.intensity),
                       engine::Color(0, 0, 0, s.intensity), engine::Color(0, 0, 0, s.intensity)});
        uv.insert(uv.end(), {Vector2(0, 0), Vector2(1, 0), Vector2(0, 1), Vector2(1, 1)});
        triangles.insert(triangles.end(), {b, b + 2, b + 1, b + 2, b + 3, b + 1});
    }
    quads_ = static_cast<int>(vertices.size() / 4);
    engine::Mesh* mesh = currentMesh.get();
    if (!mesh) return;
    mesh->clear();
    mesh->setVertices(std::move(vertices));
    mesh->setNormals(std::move(normals));
    mesh->setTangents(std::move(tangents));
    mesh->setColors(std::move(colors));
    mesh->setUV(std::move(uv));
    mesh->setTriangles(std::move(triangles));
}
