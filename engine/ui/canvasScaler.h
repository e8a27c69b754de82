// Sets the scale factor of the canvas on its object.
//  - ConstantPixelSize: `scaleFactor`.
//  - ScaleWithScreenSize: against `referenceResolution`. MatchWidthOrHeight blends the width and
//    height ratios in log space: 2^lerp(log2(w / refW), log2(h / refH), match), so match 0 follows
//    the width, 1 the height, 0.5 their geometric mean. Expand takes the smaller ratio, Shrink the
//    larger.
//  - ConstantPhysicalSize: screen dpi (or `fallbackScreenDPI` when unknown) over the dots per
//    `physicalUnit` (2.54 per centimetre, 25.4 per millimetre, 1 per inch, 72 per point, 6 per
//    pica).
#pragma once

#include "engine/core/component.h"
#include "engine/math/vector2.h"

namespace engine {

class CanvasScaler : public Component {
  public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    Unit physicalUnit = Unit::Points;
    float fallbackScreenDPI = 96;
    float defaultSpriteDPI = 96;
    float referencePixelsPerUnit = 100;

    // The scale for the current screen; bad settings fall back to 1 with a warning.
    float computeScaleFactor() const;
};

}  // namespace engine
