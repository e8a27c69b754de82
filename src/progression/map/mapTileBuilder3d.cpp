// The extruded 3-D mesh of a map part: the polygon's corners as a bottom ring, the same ring
// raised by the mesh height as the top, joined by walls, on a child object placed at the part's
// centre with the world's axes.
#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/layerMask.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "src/progression/map/QRN_Triangulator_Utils.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapTileBuilder.h"

void mapTileBuilder::generateMapPart3dMesh(float meshHeight) {
    mapCreator* creator = mapManager.get();
    if (!creator || !creator->generate3dMeshesActive) return;
    if (!generate3dMapPartMesh && !creator->generateFull3dMapMeshes) return;
    removeMapPart3dMesh();
    mapPart3dMeshCreated = true;
    center = computeCenter();

    SceneObject& mesh3d = SceneObject::create(sceneObject().name() + " - 3d Mesh");
    if (!creator->mapLayer.empty())
        if (const int layer = engine::LayerMask::nameToLayer(creator->mapLayer); layer >= 0)
            mesh3d.setLayer(layer);
    mesh3d.transform().setParent(&transform(), true);
    mesh3d.transform().setPositionAndRotation(center + mapPart3dOffset, Quaternion::identity());
    auto& renderer = mesh3d.addComponent<engine::MeshRenderer>();
    if (Material* material = creator->mapPart3dMeshMaterial.get())
        renderer.setSharedMaterial(material);
    if (const Material* material = renderer.sharedMaterial())
        originalMapPart3dMeshRendererColor = material->color();
    auto& filter = mesh3d.addComponent<engine::MeshFilter>();
    mapPart3dGameObject = &mesh3d;
    mapPart3dMeshRenderer = &renderer;

    // The corners are put in one turning order, judged by how far the first two lie from the
    // world's forward axis as seen from the centre; the list keeps that order afterwards.
    std::vector<Vector3> corners = cornerWorldPositions();
    if (corners.size() >= 2) {
        const Vector3 d0 = (center - corners[0]).normalized();
        const Vector3 d1 = (center - corners[1]).normalized();
        if (Vector3::angle(d0, Vector3::forward()) < Vector3::angle(d1, Vector3::forward())) {
            std::reverse(verticesPosition.begin(), verticesPosition.end());
            corners = cornerWorldPositions();
        }
    }

    const int n = static_cast<int>(corners.size());
    std::vector<Vector3> vertices;
    vertices.reserve(corners.size() * 2);
    std::vector<Vector2> ring;
    for (const Vector3& c : corners) {
        const Vector3 local = mesh3d.transform().inverseTransformPoint(c);
        vertices.push_back(local);
        ring.emplace_back(local.x, local.z);
    }
    for (int i = 0; i < n; ++i)
        vertices.push_back(vertices[static_cast<size_t>(i)] + Vector3(0, meshHeight, 0));

    // The caps share the ring's triangulation: the bottom one turned over to face down.
    const std::vector<int> cap = QRN_Triangulator_Utils(ring).Triangulate();
    std::vector<int> triangles;
    for (size_t t = 0; t + 2 < cap.size(); t += 3) {
        triangles.push_back(cap[t + 2]);
        triangles.push_back(cap[t + 1]);
        triangles.push_back(cap[t]);
    }
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 < n ? i + 1 : 0;
        triangles.insert(triangles.end(), {j, i, n + i, n + i, n + j, j});
    }
    for (int index : cap) triangles.push_back(index + n);

    engine::Mesh* mesh = engine::Mesh::create(mesh3d.name());
    mesh->setVertices(std::move(vertices));
    mesh->setTriangles(std::move(triangles));
    mesh->recalculateNormals();
    mesh->recalculateBounds();
    filter.setSharedMesh(mesh);
    // The floor's 3-D parent holds the meshes for the map's 3-D view.
    creator->addMapPart3dMeshToFloorParent(&mesh3d, &sceneObject());
}

void mapTileBuilder::removeMapPart3dMesh() {
    if (!mapPart3dMeshCreated) return;
    if (SceneObject* mesh3d = mapPart3dGameObject.get()) engine::Object::destroy(mesh3d);
    mapPart3dGameObject = nullptr;
    mapPart3dMeshRenderer = nullptr;
    mapPart3dMeshCreated = false;
}

void mapTileBuilder::enableOrDisableMapPart3dMesh(bool state) {
    if (!mapPart3dMeshCreated) return;
    if (SceneObject* mesh3d = mapPart3dGameObject.get()) mesh3d->setActive(state);
}

void mapTileBuilder::set3dMapPartMaterialColor(engine::Color newColor) {
    if (engine::MeshRenderer* renderer = mapPart3dMeshRenderer.get())
        if (Material* material = renderer->material()) material->setColor(newColor);
}

void mapTileBuilder::setOriginal3dMapPartMaterialColor() {
    set3dMapPartMaterialColor(originalMapPart3dMeshRendererColor);
}

void mapTileBuilder::updateMapPart3dMeshPosition(Vector3 offset) {
    if (!mapPart3dMeshCreated) return;
    if (SceneObject* mesh3d = mapPart3dGameObject.get())
        mesh3d->transform().setPosition(center + offset);
}
