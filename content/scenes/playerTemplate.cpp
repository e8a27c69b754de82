#include "content/scenes/playerTemplate.h"

#include "engine/animation/animationLibrary.h"
#include "engine/animation/animator.h"
#include "engine/animation/stringHash.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/playerController.h"
#include "src/input/playerInputManager.h"

#ifndef GAME_CONTENT_DIR
#define GAME_CONTENT_DIR "content"
#endif

namespace content {
namespace {

// The clips and controllers of content/animation, loaded on first use. Animators keep a pointer
// to their controller, so the library is never unloaded.
const engine::AnimationLibrary& animationLibrary() {
    static const engine::AnimationLibrary library =
        engine::AnimationLibrary::loadFolder(GAME_CONTENT_DIR "/animation");
    return library;
}

}  // namespace

engine::SceneObject& createPlayerTemplate() {
    engine::SceneObject& player = engine::SceneObject::createTemplate("Player");
    player.setTag("Player");

    // The motor applies its own gravity and turns the body itself.
    auto& body = player.addComponent<engine::Rigidbody>();
    body.setFreezeRotation(true);
    body.setUseGravity(false);
    player.addComponent<engine::CapsuleCollider>(0.3f, 1.8f);
    player.addComponent<engine::Animator>(animationLibrary().controller("locomotion"));

    auto& router = player.addComponent<playerInputManager>();
    auto& motor = player.addComponent<playerController>();
    // The ground ray starts one metre above the feet and reaches 0.1 m below them.
    motor.rayDistance = 1.1f;
    motor.layer = ~0;
    motor.usingAnimator = true;
    motor.enabledRegularJump = true;
    motor.playerInput = &router;
    router.playerControllerManager = &motor;

    auto& registry = player.addComponent<playerComponentsManager>();
    registry.mainPlayerController = &motor;
    registry.mainPlayerInputManager = &router;
    return player;
}

const char* baseLayerStateName(int shortNameHash) {
    static const char* const names[] = {"Grounded", "Crouch", "Jump", "Fall",
                                        "Land",     "Strafe", "Death"};
    for (const char* name : names)
        if (engine::StringHash::fnv1a(name) == shortNameHash) return name;
    return "";
}

}  // namespace content
