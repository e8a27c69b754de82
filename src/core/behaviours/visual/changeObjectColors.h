// Blends a list of materials back toward stored colours over 3 seconds, and keeps writing them.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class changeObjectColors : public engine::Behaviour {
  public:
    bool changeColors = false;
    // Parallel lists: material k blends toward colour k.
    std::vector<Ref<Material>> materials;
    std::vector<Color> originalColor;
    float timer = 0;
    // `k` is the loop index; `i` and `j` are not used.
    int i = 0;
    int j = 0;
    int k = 0;

    void update() override;
    void setCurrentColors(std::vector<Ref<Material>> newMaterials, std::vector<Color> newColors);
};
