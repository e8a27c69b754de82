/*
 * Puts three image effects on the object of the player's scene camera, lists them by name in one
 * effect system, and binds three keys to that system through the input router. The camera is
 * reached from the motor through its camera rig, so the rig has to be built and linked first. One
 * effect draws with a small sprite strip computed here pixel by pixel.
 */
#include "content/player/playerCameraEffects.h"

#include "content/scenes/levelActions.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/input/keyCode.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/texture2D.h"
#include "src/camera/effects/cameraEffectSystem.h"
#include "src/camera/effects/customCameraEffect.h"
#include "src/camera/effects/pixelCameraEffect.h"
#include "src/camera/effects/solidCameraEffect.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;

// Shared by the key group and the three bindings, which have to name the same group.
constexpr const char* kGroup = "Camera Effects";
constexpr int kCell = 8, kFrames = 4;

// The cells' sprite: a strip of square frames, darkest first, each a round dot a size larger.
engine::Texture2D& cellSprite() {
    // Four frames of 8 by 8 pixels side by side make a strip 32 wide and 8 high.
    auto& strip =
        engine::Engine::current()->createSceneAsset<engine::Texture2D>(kCell * kFrames, kCell);
    strip.setName("Camera Cell Sprite");
    for (int frame = 0; frame < kFrames; ++frame)
        for (int y = 0; y < kCell; ++y)
            for (int x = 0; x < kCell; ++x) {
                // The half moves the sample to the pixel's middle, so the dot is centred: x from 0
                // to 7 gives dx from -3.5 to 3.5.
                const float dx = x + 0.5f - kCell / 2.0f, dy = y + 0.5f - kCell / 2.0f;
                // Gives radii of 1, 2, 3 and 4 pixels, the last one touching the frame's edges.
                // The divisor is a float, so other sizes would not be rounded down.
                const float radius = (frame + 1) * kCell / (2.0f * kFrames);
                // Compares squares, which saves a root. In frame 0 the pixel at (3, 3) has 0.25 +
                // 0.25 = 0.5, within 1, and is lit; its neighbour at (2, 3) has 2.5 and gets the
                // dim 0.08. In frame 3 a corner has 24.5, beyond 16, and stays dim.
                const float lit = dx * dx + dy * dy <= radius * radius ? 1.0f : 0.08f;
                strip.setPixel(frame * kCell + x, y, Color(lit, lit, lit, 1));
            }
    strip.apply();
    return strip;
}

cameraEffectSystem::cameraEffectInfo effectEntry(const char* name, cameraEffect& effect) {
    cameraEffectSystem::cameraEffectInfo entry;
    entry.Name = name;
    entry.mainCameraEffect = &effect;
    return entry;
}

}  // namespace

cameraEffectSystem* addPlayerCameraEffects(SceneObject& player) {
    auto* motor = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();
    playerCamera* rig = motor ? motor->playerCameraManager.get() : nullptr;
    engine::Camera* lens = rig ? rig->getMainCamera() : nullptr;
    // Leaves before anything is added, so a player without a router or camera is unchanged. A
    // missing motor or rig ends here too, because it leaves the camera null.
    if (!router || !lens) return nullptr;
    SceneObject& view = lens->sceneObject();

    auto& pixels = view.addComponent<pixelCameraEffect>();
    pixels.BlockCount = 96;
    auto& cells = view.addComponent<solidCameraEffect>();
    cells.mainTexture = &cellSprite();
    cells.regularColor = Color(1, 0.95f, 0.8f, 1);
    // The blur runs the built-in shader's two passes through a borrowed image.
    auto& blur = view.addComponent<customCameraEffect>();
    blur.mainMaterial = engine::Material::create(engine::Shader::find("Hidden/Camera Blur"));
    blur.mainMaterial->setName("Camera Blur");
    blur.mainMaterial->setFloat("_Size", 2);
    blur.useReleaseMethodEnabled = true;

    auto& effects = view.addComponent<cameraEffectSystem>();
    effects.mainCamera = lens;
    // Named as the console types them.
    effects.cameraEffectInfoList = {effectEntry("pixel", pixels), effectEntry("cells", cells),
                                    effectEntry("blur", blur)};

    using press = inputManager::buttonType;
    addLevelKeyGroup(*router, kGroup,
                     {{"Next Camera Effect", engine::KeyCode::Equals, "="},
                      {"Previous Camera Effect", engine::KeyCode::Minus, "-"},
                      {"Camera Effect On Off", engine::KeyCode::Backslash, "\\"}},
                     {{"Next Camera Effect", 0, press::getKeyDown},
                      {"Previous Camera Effect", 1, press::getKeyDown},
                      {"Camera Effect On Off", 2, press::getKeyDown}});
    // The action strings must match those in the group above letter for letter, and the handlers
    // are named by string as well, so the compiler catches no mismatch.
    router->bindInputHandler(kGroup, "Next Camera Effect", effects, "inputSetNextCameraEffect");
    router->bindInputHandler(kGroup, "Previous Camera Effect", effects,
                             "inputSetPreviousCameraEffect");
    router->bindInputHandler(kGroup, "Camera Effect On Off", effects,
                             "inputEnableOrDisableCameraEffectActive");
    return &effects;
}

}  // namespace content
