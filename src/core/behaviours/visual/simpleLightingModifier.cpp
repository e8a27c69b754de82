/*
 * Funnels a vector or a single number into the colour overload, which alone writes the render
 * settings; only the single-number form can be reached by message.
 */
#include "src/core/behaviours/visual/simpleLightingModifier.h"

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/render/renderSettings.h"

void simpleLightingModifier::setAmbientColor(Color newColor) {
    if (!lightingAmbientEquatorSettingEnabled) return;
    if (showDebugPrint) engine::Debug::log(newColor.toString(), this);
    engine::RenderSettings& settings = engine::RenderSettings::current();
    // All three settings get the same colour, so no gradient remains between them.
    settings.setAmbientLight(newColor);
    settings.ambientEquatorColor = newColor;
    settings.ambientGroundColor = newColor;
}

void simpleLightingModifier::setAmbientColor(engine::Vector4 newColor) {
    if (!lightingAmbientEquatorSettingEnabled) return;
    setAmbientColor(Color(newColor.x, newColor.y, newColor.z, newColor.w));
}

void simpleLightingModifier::setAmbientColor(float newValue) {
    if (!lightingAmbientEquatorSettingEnabled) return;
    // A value of 0.5 becomes (0.5, 0.5, 0.5, 0.5), a grey whose alpha follows too.
    setAmbientColor(Color(newValue, newValue, newValue, newValue));
}

const engine::MessageTable* simpleLightingModifier::messageTable() const {
    using S = simpleLightingModifier;
    // The cast picks one overload; the bare name would be ambiguous.
    static const engine::MessageTable table = engine::MessageTable().add(
        "setAmbientColor", static_cast<void (S::*)(float)>(&S::setAmbientColor));
    return &table;
}
