#include "content/characters/capsuleFrictionMaterials.h"

#include "engine/core/engine.h"
#include "engine/core/sceneContent.h"
#include "engine/physics/physicMaterial.h"
#include "src/character/controller/playerController.h"

namespace content {

void giveCapsuleFrictionMaterials(playerController& motor) {
    engine::Engine* engine = engine::Engine::current();
    if (!engine) return;
    // Minimum and Maximum win over the other surface's combine mode, so the capsule's own
    // value holds against any ground.
    auto& slide = engine->createAsset<engine::PhysicMaterial>("Character Slide", 0.0f, 0.0f, 0.0f);
    slide.frictionCombine = engine::PhysicMaterialCombine::Minimum;
    auto& grip = engine->createAsset<engine::PhysicMaterial>("Character Grip", 1.0f, 1.0f, 0.0f);
    grip.frictionCombine = engine::PhysicMaterialCombine::Maximum;
    // The character's level frees them with it.
    engine::SceneContent::noteAsset(*engine, slide);
    engine::SceneContent::noteAsset(*engine, grip);
    motor.zeroFrictionMaterial = &slide;
    motor.highFrictionMaterial = &grip;
}

}  // namespace content
