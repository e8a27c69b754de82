// A line through a list of points, in world space or in the object's local space, with widths
// and colours from start to end (interpolated along the points).
#pragma once

#include <span>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector3.h"
#include "engine/render/renderer.h"

namespace engine {

enum class LineAlignment { View, TransformZ };
enum class LineTextureMode { Stretch, Tile, DistributePerSegment, RepeatPerSegment };

class LineRenderer : public Renderer {
  public:
    LineRenderer() { shadowCastingMode = ShadowCastingMode::Off; }

    int positionCount() const { return int(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void setPositionCount(int count);
    // Outside 0..positionCount-1 is refused with a warning.
    void setPosition(int index, const Vector3& position);
    // Outside the points reads zero with a warning.
    Vector3 getPosition(int index) const;
    // Replaces every point (the count follows).
    void setPositions(std::span<const Vector3> positions);
    const std::vector<Vector3>& getPositions() const { return positions_; }
    // The point in world space (local points carried by the transform).
    Vector3 worldPosition(int index) const;

    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;
    int numCornerVertices = 0;
    int numCapVertices = 0;
    LineAlignment alignment = LineAlignment::View;
    LineTextureMode textureMode = LineTextureMode::Stretch;

    // Width and colour at a fraction 0..1 of the line.
    float widthAt(float t) const;
    Color colorAt(float t) const;

    Bounds bounds() const override;
    Bounds localBounds() const override;

  private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
