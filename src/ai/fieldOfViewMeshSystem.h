// A computer-run character's field of view drawn on the ground: a flat fan-shaped mesh that
// stops at obstacles, in a regular or an alert colour, rebuilt after each frame's updates. A
// visual aid only: perception does not read it.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

class fieldOfViewMeshSystem : public engine::Behaviour {
  public:
    struct viewCastInfo {
        bool hit = false;
        Vector3 point;
        float dst = 0;
        // World yaw in degrees: 0 is +Z, 90 is +X.
        float angle = 0;
    };
    struct edgeInfo {
        Vector3 pointA;
        Vector3 pointB;
    };

    bool fieldOfViewActive = false;
    Color originalColor = Color(1, 1, 1, 1);
    Color alertColor = Color(1, 0, 0, 1);
    float viewRadius = 0;
    float viewAngle = 0;
    LayerMask obstacleMask;
    float meshResolution = 0;
    int edgeResolveIterations = 0;
    float edgeDstThreshold = 0;
    float maskCutawayDst = 0.1f;
    bool useObstacleRaycast = false;
    Ref<engine::MeshFilter> viewMeshFilter;
    Ref<engine::MeshRenderer> mainMeshRenderer;

    // ---- run-time ----
    Ref<engine::Mesh> viewMesh;
    int stepCount = 0;
    float stepAngleSize = 0;
    std::vector<Vector3> viewPoints;

    void start() override;
    void lateUpdate() override;

    void setActiveState(bool state);
    void setRegularColor() { setMaterialColor(originalColor); }
    void setAlertColor() { setMaterialColor(alertColor); }
    void setMaterialColor(Color newColor);
    viewCastInfo ViewCast(float globalAngle) const;
    edgeInfo FindEdge(viewCastInfo minViewCast, viewCastInfo maxViewCast) const;
    // Rebuilds the mesh from the rays of this frame.
    void drawFieldOfView();
    // How often the vertex and triangle arrays were made anew (they are kept while the number of
    // points stays the same).
    int arrayReallocations() const { return reallocations; }

  private:
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    int cachedVertexCount = -1;
    int cachedTriangleCount = -1;
    int reallocations = 0;
};
