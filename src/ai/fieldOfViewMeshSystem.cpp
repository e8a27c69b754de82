#include "src/ai/fieldOfViewMeshSystem.h"

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"

void fieldOfViewMeshSystem::start() {
    if (!fieldOfViewActive) {
        setEnabled(false);
        if (sceneObject().activeSelf()) sceneObject().setActive(false);
        return;
    }
    viewMesh = engine::Mesh::create("View Mesh");
    if (engine::MeshFilter* filter = viewMeshFilter.get()) filter->setMesh(viewMesh.get());
    setMaterialColor(originalColor);
}

void fieldOfViewMeshSystem::lateUpdate() {
    if (fieldOfViewActive) drawFieldOfView();
}

void fieldOfViewMeshSystem::setActiveState(bool state) {
    if (fieldOfViewActive && sceneObject().activeSelf() != state) sceneObject().setActive(state);
}

void fieldOfViewMeshSystem::setMaterialColor(Color newColor) {
    if (engine::MeshRenderer* renderer = mainMeshRenderer.get())
        if (engine::Material* material = renderer->material()) material->setColor(newColor);
}

fieldOfViewMeshSystem::viewCastInfo fieldOfViewMeshSystem::ViewCast(float globalAngle) const {
    const float radians = globalAngle * engine::Mathf::deg2Rad;
    const Vector3 direction(std::sin(radians), 0, std::cos(radians));
    const Vector3 origin = transform().position();
    engine::RaycastHit hit;
    if (engine::Physics::raycast(origin, direction, hit, viewRadius, obstacleMask.value) &&
        useObstacleRaycast)
        return {true, hit.point, hit.distance, globalAngle};
    return {false, origin + direction * viewRadius, viewRadius, globalAngle};
}

fieldOfViewMeshSystem::edgeInfo fieldOfViewMeshSystem::FindEdge(viewCastInfo minViewCast,
                                                                viewCastInfo maxViewCast) const {
    float minAngle = minViewCast.angle;
    float maxAngle = maxViewCast.angle;
    edgeInfo edge{Vector3::zero(), Vector3::zero()};
    for (int i = 0; i < edgeResolveIterations; ++i) {
        const float angle = (minAngle + maxAngle) / 2;
        const viewCastInfo middle = ViewCast(angle);
        const bool thresholdExceeded = std::abs(minViewCast.dst - middle.dst) > edgeDstThreshold;
        if (middle.hit == minViewCast.hit && !thresholdExceeded) {
            minAngle = angle;
            edge.pointA = middle.point;
        } else {
            maxAngle = angle;
            edge.pointB = middle.point;
        }
    }
    return edge;
}

void fieldOfViewMeshSystem::drawFieldOfView() {
    // Halves round to the even count. A resolution that gives no step draws nothing: the step
    // angle would divide by zero.
    stepCount = static_cast<int>(std::nearbyint(viewAngle * meshResolution));
    if (stepCount <= 0) {
        stepAngleSize = 0;
        viewPoints.clear();
        if (engine::Mesh* mesh = viewMesh.get()) mesh->clear();
        return;
    }
    stepAngleSize = viewAngle / static_cast<float>(stepCount);
    viewPoints.clear();
    const float yaw = transform().eulerAngles().y;
    viewCastInfo previous;
    for (int i = 0; i <= stepCount; ++i) {
        const float angle = yaw - viewAngle / 2 + stepAngleSize * static_cast<float>(i);
        const viewCastInfo cast = ViewCast(angle);
        if (i > 0) {
            const bool thresholdExceeded = std::abs(previous.dst - cast.dst) > edgeDstThreshold;
            if (previous.hit != cast.hit || (previous.hit && cast.hit && thresholdExceeded)) {
                const edgeInfo edge = FindEdge(previous, cast);
                if (edge.pointA != Vector3::zero()) viewPoints.push_back(edge.pointA);
                if (edge.pointB != Vector3::zero()) viewPoints.push_back(edge.pointB);
            }
        }
        viewPoints.push_back(cast.point);
        previous = cast;
    }
    const int vertexCount = static_cast<int>(viewPoints.size()) + 1;
    if (vertexCount != cachedVertexCount) {
        vertices.assign(static_cast<size_t>(vertexCount), Vector3::zero());
        cachedVertexCount = vertexCount;
        ++reallocations;
    }
    const int triangleCount = 3 * (vertexCount - 2);
    if (triangleCount != cachedTriangleCount) {
        triangles.assign(static_cast<size_t>(std::max(triangleCount, 0)), 0);
        cachedTriangleCount = triangleCount;
    }
    vertices[0] = Vector3::zero();
    for (int i = 0; i < vertexCount - 1; ++i) {
        vertices[static_cast<size_t>(i) + 1] =
            transform().inverseTransformPoint(viewPoints[static_cast<size_t>(i)]) +
            Vector3::forward() * maskCutawayDst;
        if (i < vertexCount - 2) {
            triangles[static_cast<size_t>(i) * 3] = 0;
            triangles[static_cast<size_t>(i) * 3 + 1] = i + 1;
            triangles[static_cast<size_t>(i) * 3 + 2] = i + 2;
        }
    }
    engine::Mesh* mesh = viewMesh.get();
    if (!mesh) return;
    mesh->clear();
    mesh->setVertices(vertices);
    mesh->setTriangles(triangles);
    mesh->recalculateNormals();
}
