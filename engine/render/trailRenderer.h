// A trail behind a moving object: while emitting, the render system records the object's world
// position each frame once it has moved at least `minVertexDistance` from the last point; each
// point lives `time` seconds of game time and is then dropped (oldest first).
#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
  public:
    TrailRenderer() { shadowCastingMode = ShadowCastingMode::Off; }

    float time = 5.0f;
    float minVertexDistance = 0.1f;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool emitting = true;
    // Destroys the object once the trail had points and has none left.
    bool autodestruct = false;
    int numCornerVertices = 0;
    int numCapVertices = 0;

    int positionCount() const { return int(points_.size()); }
    // Oldest first.
    Vector3 getPosition(int index) const;
    std::vector<Vector3> getPositions() const;
    // Age in seconds of a point.
    float getAge(int index) const;
    void clear() { points_.clear(); }
    void addPosition(const Vector3& p);
    void addPositions(std::span<const Vector3> ps);
    void setPosition(int index, const Vector3& p);

    Bounds bounds() const override;
    Bounds localBounds() const override;

    // One frame: age points, drop those older than `time`, record the current position.
    void advance(float deltaSeconds);

    void onEnable() override;
    void onDisable() override;
    ~TrailRenderer() override;

  private:
    struct Point {
        Vector3 position;
        float age = 0.0f;
    };
    std::vector<Point> points_;
    bool hadPoints_ = false;
};

}  // namespace engine
