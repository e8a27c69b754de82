// Twenty cars of the demo's template driving at once on flat ground, steered through their input
// routers by driving requests (full throttle, a slight turn, so that they circle and slide): the
// time of one frame holding one physics step, which runs every car's input step, wheel colliders,
// brakes, anti-roll, skid marks and the skid mesh rebuild.
#include <benchmark/benchmark.h>

#include "content/vehicles/carTemplate.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/input/inputActionManager.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

namespace {

void BM_TwentyCarsDriving(benchmark::State& state) {
    engine::Engine engine;
    engine::SceneObject& ground = engine::SceneObject::create("Ground");
    ground.transform().setPosition(engine::Vector3(0, -0.5f, 0));
    ground.addComponent<engine::BoxCollider>(engine::Vector3(1000, 1, 1000));
    auto& skids = content::buildSkidMarks(false);
    const int cars = static_cast<int>(state.range(0));
    for (int i = 0; i < cars; ++i) {
        const engine::Vector3 at(float(i % 5) * 40 - 80, 0.8f, float(i / 5) * 40 - 60);
        content::CarParts parts =
            content::buildCar(at, engine::Quaternion::identity(), &skids, false);
        parts.hub->setUsedByAIState(true);
        parts.router->overrideInputValues(engine::Vector2(0.3f, 1), 0, 0, true);
    }
    engine.runFrames(100, 0.02f);  // settled and under way
    for (auto _ : state) engine.runFrames(1, 0.02f);
    state.SetLabel("one physics step per frame");
}
BENCHMARK(BM_TwentyCarsDriving)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
