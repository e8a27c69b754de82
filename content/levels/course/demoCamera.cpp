#include "content/levels/course/demoCamera.h"

#include "content/scenes/levelKit.h"
#include "engine/core/behaviour.h"
#include "engine/core/time.h"
#include "src/input/navigation/playerNavMeshSystem.h"
#include "src/input/playerInputManager.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

// The camera turns half round (36 physics steps at 5 degrees) in this long, at full look input.
constexpr float kTurnSeconds = 0.72f;
constexpr float kTurnBack = kCameraWallLeave + 1.5f;

// Plays the camera area's part of the input that walk-to steps do not: as the area starts it
// switches tap-to-move off (the scheme keeps the stick to itself while on), and it holds the
// router's look input for half a turn right, then on the way back half a turn left, so the
// camera ends looking along +z again.
class CameraAreaDriver : public engine::Behaviour {
  public:
    engine::Ref<playerInputManager> router;
    engine::Ref<playerNavMeshSystem> tapToMove;
    bool tapToMoveReleased = false;
    void update() override {
        playerInputManager* r = router.get();
        if (!r) return;
        const float now = levelTime();
        if (now >= kCameraAreaStart && !tapToMoveReleased) {
            tapToMoveReleased = true;
            if (playerNavMeshSystem* nav = tapToMove.get())
                if (nav->playerNavMeshEnabled) nav->setPlayerNavMeshEnabledState(false);
        }
        float look = 0;
        if (now >= kCameraAreaStart && now < kCameraAreaStart + kTurnSeconds) look = 1;
        if (now >= kTurnBack && now < kTurnBack + kTurnSeconds) look = -1;
        r->manualMouseHorizontalInput = look;
    }
};

}  // namespace

void buildCameraArea() {
    box("Camera Wall", Vector3(17.5f, 1.5f, 12.2f), Vector3(3, 3, 0.4f));
}

void addCameraAreaDriver(SceneObject& player) {
    auto& driver = SceneObject::create("Camera Area Driver").addComponent<CameraAreaDriver>();
    driver.router = player.getComponent<playerInputManager>();
    driver.tapToMove = player.getComponent<playerNavMeshSystem>();
}

// East of the bell's trigger all the way, so the bell stays quiet: up to the wall's south face
// with the camera turned to look south, so the wall stands between the pivot and the camera;
// then straight back down to the strip. Each run starts from a walk, and each leg begins before
// the last one arrives: the motor ends a run that starts, or pauses, with the stick at rest.
std::vector<DemoPilot::Step> cameraAreaSteps() {
    const Vector3 pastTheBell(16.6f, 0, 7.8f), atTheWall(17.5f, 0, 11.2f), strip(15.9f, 0, -1.3f);
    const float start = kCameraAreaStart + 0.05f;
    return {
        DemoPilot::walkToStep(start, "run east of the bell", pastTheBell, true),
        DemoPilot::walkToStep(kCameraAreaStart + 1.3f, "run up to the camera wall", atTheWall,
                              true),
        DemoPilot::walkToStep(kCameraWallLeave, "run back to the strip", strip, true),
    };
}

}  // namespace content
