// A marker that the level editor reads on a component field: show the field as a slider
// between `min` and `max` only while the field named `comparedPropertyName` holds one of up to
// three values. Nothing reads it while the game runs, so it is a plain record with no
// operations (header only) that a component may keep next to the field it describes.
#pragma once

#include <any>
#include <string>
#include <utility>

struct CompareEnumWithRangeAttribute {
    enum class StyleType : int { FloatSlider = 1, IntSlider = 2 };

    std::string comparedPropertyName;
    // The compared values are of the compared field's own type, hence any value.
    std::any comparedValue1;
    std::any comparedValue2;
    std::any comparedValue3;
    StyleType styleType = StyleType::FloatSlider;
    float min = 0;
    float max = 0;

    CompareEnumWithRangeAttribute(std::string comparedPropertyName, float min, float max,
                                  StyleType styleType, std::any comparedValue1,
                                  std::any comparedValue2 = {}, std::any comparedValue3 = {})
        : comparedPropertyName(std::move(comparedPropertyName)),
          comparedValue1(std::move(comparedValue1)),
          comparedValue2(std::move(comparedValue2)),
          comparedValue3(std::move(comparedValue3)),
          styleType(styleType),
          min(min),
          max(max) {}
};
