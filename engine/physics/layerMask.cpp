/*
 * Layer names live in one table of 32 slots, built on first use, which lookups scan and renames
 * write to. An empty string marks an unnamed slot.
 */
#include "engine/physics/layerMask.h"

#include <array>

#include "engine/core/debug.h"

namespace engine {

namespace {
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> table = [] {
        std::array<std::string, 32> t;
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        return t;
    }();
    return table;
}
}  // namespace

int LayerMask::nameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed slot, 3 at the start.
    if (name.empty()) return -1;
    const auto& t = names();
    // Names are not kept unique; the lowest layer with a match wins.
    for (int i = 0; i < 32; ++i)
        if (t[size_t(i)] == name) return i;
    return -1;
}

std::string LayerMask::layerToName(int layer) {
    if (layer < 0 || layer > 31) return "";
    return names()[size_t(layer)];
}

int LayerMask::getMask(std::initializer_list<std::string_view> list) {
    int mask = 0;
    // Unknown names give -1 and must not reach the shift. "Water" and "UI" give 16 | 32 = 48.
    for (std::string_view n : list)
        if (int l = nameToLayer(n); l >= 0) mask |= 1 << l;
    return mask;
}

bool LayerMask::setLayerName(int layer, std::string name) {
    if (layer < 0 || layer > 31 || layer == 0 || layer == 1 || layer == 2 || layer == 4 ||
        layer == 5) {
        Debug::logWarning("LayerMask::setLayerName: layer " + std::to_string(layer) +
                          " cannot be renamed");
        return false;
    }
    names()[size_t(layer)] = std::move(name);
    return true;
}

}  // namespace engine
