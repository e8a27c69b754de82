#include "content/scenes/capsuleFrictionMaterials.h"

#include "engine/core/engine.h"
#include "engine/physics/physicMaterial.h"
#include "src/character/controller/playerController.h"

namespace content {

void giveCapsuleFrictionMaterials(playerController& motor) {
    engine::Engine* engine = engine::Engine::current();
    if (!engine) return;
    // Minimum and Maximum win over the other surface's combine mode, so the capsule's own
    // value holds against any ground. The character's level frees them with it.
    auto& slide =
        engine->createSceneAsset<engine::PhysicMaterial>("Character Slide", 0.0f, 0.0f, 0.0f);
    slide.frictionCombine = engine::PhysicMaterialCombine::Minimum;
    auto& grip =
        engine->createSceneAsset<engine::PhysicMaterial>("Character Grip", 1.0f, 1.0f, 0.0f);
    grip.frictionCombine = engine::PhysicMaterialCombine::Maximum;
    motor.zeroFrictionMaterial = &slide;
    motor.highFrictionMaterial = &grip;
}

}  // namespace content
