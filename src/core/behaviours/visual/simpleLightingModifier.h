// Sets the scene's ambient light (sky, equator and ground colours) to one colour.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "engine/math/vector4.h"
#include "src/prelude.h"

class simpleLightingModifier : public engine::Behaviour {
  public:
    bool lightingAmbientEquatorSettingEnabled = true;
    bool showDebugPrint = false;

    void setAmbientColor(Color newColor);
    // Read as red, green, blue, alpha.
    void setAmbientColor(engine::Vector4 newColor);
    // One value for all four components.
    void setAmbientColor(float newValue);

    const engine::MessageTable* messageTable() const override;
};
