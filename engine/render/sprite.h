// A region of a texture drawn as a 2D image: the rectangle in texture pixels, the pivot (0..1
// in the rectangle, from its bottom left) and the pixels per world unit.
#pragma once

#include "engine/core/ref.h"
#include "engine/math/bounds.h"
#include "engine/math/rect.h"
#include "engine/math/vector2.h"
#include "engine/render/texture2D.h"

namespace engine {

class Sprite : public Object {
  public:
    Sprite() = default;

    // A new engine-owned sprite. A rectangle outside the texture is refused with a warning
    // (null); pixelsPerUnit below or at 0 becomes 100.
    static Sprite* create(Texture2D* texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                          float pixelsPerUnit = 100.0f);

    Texture2D* texture() const { return texture_.get(); }
    Rect rect() const { return rect_; }
    // The pivot in pixels from the rectangle's bottom left.
    Vector2 pivot() const { return {pivot_.x * rect_.width, pivot_.y * rect_.height}; }
    Vector2 normalizedPivot() const { return pivot_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Local bounds in world units around the pivot (z extent 0).
    Bounds bounds() const;
    // Texture coordinates of the rectangle's corners: bottom left, top right.
    Vector2 uvMin() const;
    Vector2 uvMax() const;

  private:
    Ref<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    float pixelsPerUnit_ = 100.0f;
};

}  // namespace engine
