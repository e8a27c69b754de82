#include "content/scenes/pilotLook.h"

#include <algorithm>
#include <cmath>

#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "src/character/controller/playerController.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

// The key moment's camera: drawn last, over the whole screen, for a few frames.
class KeyMomentCamera : public engine::Behaviour {
  public:
    int framesLeft = 0;
    void update() override {
        if (framesLeft > 0 && --framesLeft == 0)
            if (auto* lens = getComponent<engine::Camera>()) lens->setEnabled(false);
    }
};

}  // namespace

void frameKeyMoment(const engine::Vector3& eye, const engine::Vector3& target, int frames) {
    engine::SceneObject* o = engine::SceneObject::find("Key Moment Camera");
    if (!o) {
        o = &engine::SceneObject::create("Key Moment Camera");
        auto& lens = o->addComponent<engine::Camera>();
        lens.depth = 50;
        lens.nearClipPlane = 0.05f;
        lens.setEnabled(false);
        o->addComponent<KeyMomentCamera>();
    }
    auto* lens = o->getComponent<engine::Camera>();
    auto* shot = o->getComponent<KeyMomentCamera>();
    if (!lens || !shot) return;
    if (const engine::Camera* main = engine::Camera::main()) {
        lens->fieldOfView = main->fieldOfView;
        lens->clearFlags = main->clearFlags;
        lens->backgroundColor = main->backgroundColor;
    }
    o->transform().setPosition(eye);
    const engine::Vector3 look = target - eye;
    if (look.magnitude() > 1e-4f)
        o->transform().setRotation(engine::Quaternion::lookRotation(look, engine::Vector3::up()));
    shot->framesLeft = frames;
    lens->setEnabled(true);
}

bool steerLookToward(playerInputManager& router, const engine::Transform& view,
                     const engine::Vector3& point, const LookSteering& steering) {
    const engine::Vector3 forward = view.forward();
    const engine::Vector3 wanted = (point - view.position()).normalized();
    constexpr float toDegrees = 57.2957795f;
    auto yaw = [](const engine::Vector3& v) { return std::atan2(v.x, v.z) * toDegrees; };
    auto pitch = [](const engine::Vector3& v) {
        return std::asin(std::clamp(v.y, -1.0f, 1.0f)) * toDegrees;
    };
    float yawError = yaw(wanted) - yaw(forward);
    if (yawError > 180) yawError -= 360;
    if (yawError < -180) yawError += 360;
    const float pitchError = pitch(wanted) - pitch(forward);
    // The frame's length in physics steps, n. One step of the steering turns a share s of the
    // error; n steps from fresh readings turn 1 - (1 - s)^n of it. The pitch input turns the
    // view once a frame, so it is scaled up to that share; the yaw input turns it on each of
    // the n steps from the one reading (n * s of the error, past the point once n * s > 1 and
    // further each frame), so it is scaled down to it.
    const float fixedStep = engine::Time::fixedDeltaTime();
    const float steps = fixedStep > 0 ? std::max(1.0f, engine::Time::deltaTime() / fixedStep) : 1;
    const float share = std::clamp(steering.gain * steering.degreesPerInput, 1e-3f, 1.0f);
    // A frame's reading of the view lags the input by a frame: more than half the error a
    // frame would swing the view past the point and back.
    const float frameShare =
        steps > 1.01f ? std::max(share, std::min(1 - std::pow(1 - share, steps), 0.5f)) / share : 1;
    router.manualMouseHorizontalInput = std::clamp(
        yawError * steering.gain * frameShare / (steps > 1.01f ? steps : 1), -1.0f, 1.0f);
    router.manualMouseVerticalInput =
        std::clamp(pitchError * steering.gain * frameShare, -1.0f, 1.0f);
    return std::fabs(yawError) < steering.toleranceDegrees &&
           std::fabs(pitchError) < steering.toleranceDegrees;
}

void releaseLook(playerInputManager& router) {
    router.manualMouseHorizontalInput = router.manualMouseVerticalInput = 0;
}

void stickToward(playerInputManager& router, const playerController& motor,
                 const engine::Vector3& from, const engine::Vector3& point) {
    engine::Vector3 toTarget = point - from;
    toTarget.y = 0;
    engine::Vector3 forward = engine::Vector3::forward(), right = engine::Vector3::right();
    if (engine::Transform* pivot = motor.playerCameraTransform.get()) forward = pivot->forward();
    if (engine::Transform* view = motor.mainCameraTransform.get()) right = view->right();
    forward.y = right.y = 0;
    forward = forward.normalized();
    right = right.normalized();
    const engine::Vector3 direction = toTarget.normalized();
    engine::Vector2 stick(engine::Vector3::dot(direction, right),
                          engine::Vector3::dot(direction, forward));
    if (stick.magnitude() > 0) stick = stick.normalized();
    router.manualMovementHorizontalInput = stick.x;
    router.manualMovementVerticalInput = stick.y;
}

}  // namespace content
