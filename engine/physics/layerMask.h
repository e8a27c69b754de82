// Layer names and masks. Layers 0..31; the built-in names are "Default" (0), "TransparentFX"
// (1), "Ignore Raycast" (2), "Water" (4) and "UI" (5); games name the others. The table is
// shared by every engine of the process.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    constexpr bool contains(int layer) const {
        return layer >= 0 && layer < 32 && ((value >> layer) & 1) != 0;
    }

    // -1 for an unknown name.
    static int nameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range layer.
    static std::string layerToName(int layer);
    // The mask of every named layer among `names`; unknown names add nothing.
    static int getMask(std::initializer_list<std::string_view> names);
    // Names a layer (8..31 and the unnamed built-in slots); false with a warning otherwise.
    static bool setLayerName(int layer, std::string name);
};

}  // namespace engine
