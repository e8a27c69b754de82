// A camera: a view of the scene through a perspective or orthographic projection into a
// viewport of the screen (or of a target render texture).
//
// Conventions: camera space is left-handed like the world, the camera looking down its +Z; view
// depth maps to clip z -1..1 from near to far (Matrix4x4::perspective / ortho). Screen points are
// in pixels from the bottom left of the screen (or of the target texture); viewport points are
// 0..1 across the camera's own viewport. The z of a screen or viewport point is the distance
// along the camera's forward axis in world units: negative behind the camera. The conversions
// use the projection and view matrices in effect (custom ones included), so they agree with each
// other exactly for every projection.
#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/plane.h"
#include "engine/math/ray.h"
#include "engine/math/rect.h"
#include "engine/math/vector3.h"

namespace engine {

class RenderTexture;

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Component {
  public:
    Camera() = default;
    Camera(const Camera& other) = default;
    ~Camera() override;

    // The first enabled camera tagged "MainCamera" on an active object, in creation order.
    static Camera* main();
    // Every enabled camera on an active object, in creation order.
    static std::vector<Camera*> allCameras();
    static int allCamerasCount();

    // Vertical field of view in degrees.
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Viewport in fractions of the target from its bottom left; the part outside 0..1 is cut.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    // Draw order: lower depth first, so a higher depth draws over.
    float depth = 0.0f;
    int cullingMask = -1;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
    bool orthographic = false;
    // Half the vertical size of the view in world units.
    float orthographicSize = 5.0f;
    Ref<RenderTexture> targetTexture;
    // Per layer: a distance beyond which objects of that layer are culled (0 = the far plane),
    // measured from the camera position when spherical, else along the view axis.
    std::array<float, 32> layerCullDistances{};
    bool layerCullSpherical = false;
    bool useOcclusionCulling = true;
    bool allowHDR = true;
    bool allowMSAA = true;
    int targetDisplay = 0;

    // The viewport in pixels of the target (screen or target texture).
    Rect pixelRect() const;
    void setPixelRect(Rect pixels);
    int pixelWidth() const;
    int pixelHeight() const;
    // Size of the whole target in pixels.
    int scaledPixelWidth() const { return targetWidth(); }
    int scaledPixelHeight() const { return targetHeight(); }

    // Width over height of the viewport unless set explicitly.
    float aspect() const;
    void setAspect(float aspect);
    void resetAspect() { aspectSet_ = false; }

    // World to camera space (from the transform, without its scale) unless set explicitly.
    Matrix4x4 worldToCameraMatrix() const;
    void setWorldToCameraMatrix(const Matrix4x4& m);
    void resetWorldToCameraMatrix() { viewSet_ = false; }
    Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
    // From field of view (or orthographic size), aspect and clip planes unless set explicitly;
    // a set matrix is used as given by every conversion until reset.
    Matrix4x4 projectionMatrix() const;
    void setProjectionMatrix(const Matrix4x4& m);
    void resetProjectionMatrix() { projectionSet_ = false; }
    bool usesCustomProjection() const { return projectionSet_; }
    Matrix4x4 nonJitteredProjectionMatrix() const { return projectionMatrix(); }

    Vector3 worldToScreenPoint(const Vector3& world) const;
    Vector3 worldToViewportPoint(const Vector3& world) const;
    Vector3 screenToWorldPoint(const Vector3& screen) const;
    Vector3 viewportToWorldPoint(const Vector3& viewport) const;
    Vector3 screenToViewportPoint(const Vector3& screen) const;
    Vector3 viewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point, direction normalised.
    Ray screenPointToRay(const Vector3& screen) const;
    Ray viewportPointToRay(const Vector3& viewport) const;

    // The six planes of the view (left, right, bottom, top, near, far), normals pointing in.
    std::array<Plane, 6> frustumPlanes() const;
    // Whether a world box is inside or crosses the view.
    bool testBounds(const Bounds& worldBounds) const;
    // Whether a world box of that layer passes the culling mask, the view and the cull distance.
    bool canSee(const Bounds& worldBounds, int layer) const;
    // The same with the view's planes computed once by the caller (for testing many boxes).
    bool canSee(const Bounds& worldBounds, int layer, const std::array<Plane, 6>& planes) const;

    // Renders once into the target now, whether the camera is enabled or not: with a display
    // backend attached the clear and the scene are drawn and a target texture holds the picture
    // when this returns. Headless this is the clear: the viewport of the target is cleared as
    // the clear flags ask (skybox and solid colour to the background colour, depth only to the
    // far depth, nothing for Nothing); geometry is not rasterised.
    void render();
    // Renders counted since creation (frame renders and explicit calls).
    int renderCount() const { return renderCount_; }

    void onEnable() override;
    void onDisable() override;

  private:
    friend class RenderSystem;
    // The frame's render of a camera with a target: counted and cleared; a display backend
    // draws it afterwards with the rest of the frame.
    void renderWithFrame();
    void clearTarget();
    int targetWidth() const;
    int targetHeight() const;
    // Points at view depth -1 and +1 in normalised device coordinates through (nx, ny), in
    // camera space.
    void unprojectLine(float nx, float ny, Vector3& nearPoint, Vector3& farPoint) const;

    bool aspectSet_ = false;
    float aspect_ = 1.0f;
    bool viewSet_ = false;
    Matrix4x4 view_;
    bool projectionSet_ = false;
    Matrix4x4 projection_;
    int renderCount_ = 0;
};

}  // namespace engine
