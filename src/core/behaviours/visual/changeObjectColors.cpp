/*
 * Blends each material's present colour toward its stored one, with a weight that grows with the
 * timer and stays at 1 from 3 seconds on.
 */
#include "src/core/behaviours/visual/changeObjectColors.h"

#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"

void changeObjectColors::update() {
    if (!changeColors) return;
    timer += Time::deltaTime();
    const float t = Mathf::clamp01(timer / 3);
    // Only pairs present in both lists are blended, so lists of different lengths are safe.
    const int count = static_cast<int>(std::min(materials.size(), originalColor.size()));
    for (k = 0; k < count; ++k) {
        Material* material = materials[static_cast<std::size_t>(k)].get();
        // An empty slot is skipped without shifting the pairs after it.
        if (!material) continue;
        material->setColor(
            Color::lerp(material->color(), originalColor[static_cast<std::size_t>(k)], t));
    }
}

// Both lists are replaced together, since they are matched by index.
void changeObjectColors::setCurrentColors(std::vector<Ref<Material>> newMaterials,
                                          std::vector<Color> newColors) {
    materials = std::move(newMaterials);
    originalColor = std::move(newColors);
    changeColors = true;
}
