// The demo's levels drawn offscreen at 1280 x 720 on the OpenGL backend (Mesa's software
// rasteriser where there is no GPU) from their busiest views: over the whole first level, the
// yard where the bandits and the guard fight (the compound), the pool and the car's lot (the
// outskirts), and the player's own camera at the start of the first level. Each reports frames
// per second (wall time, the game's update included) and the main thread's CPU time per frame
// (the "CPU" column: our code and the driver's work on our thread, without the rasteriser's
// own threads), every thread's CPU time per frame, the cameras, draw calls and UI graphics
// drawn, the shadow casters and the shadow map's draws, and the heap allocations one drawn
// frame makes. Each view is drawn twice, with the sun's shadow map and without it: the
// difference is the shadow's cost. DEMO_VIEWS_PICTURES=DIR writes each view's last frame there.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <new>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "engine/core/engine.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl/glRenderBackend.h"
#include "engine/render/qualitySettings.h"
#include "engine/render/renderSystem.h"
#include "engine/render/screen.h"

namespace {

std::atomic<bool> counting{false};
std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    if (counting.load(std::memory_order_relaxed))
        allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

struct View {
    const char* name;
    const char* level;
    engine::Vector3 eye, target;
    bool playerCamera;
};
const View kViews[] = {
    {"over the level", content::kCourseLevel, {0, 32, -62}, {0, 0, 8}, false},
    {"the yard fight", content::kCompoundLevel, {16, 4, -18}, {32, 1, -36}, false},
    {"the pool", content::kOutskirtsLevel, {-26, 5.5f, 19}, {-26, 1.5f, 29}, false},
    {"the car's lot", content::kOutskirtsLevel, {16, 3.5f, 20}, {27, 0.5f, 34}, false},
    {"the player at the start", content::kCourseLevel, {}, {}, true},
};

void DemoView1280x720(benchmark::State& state) {
    const View& view = kViews[state.range(0)];
    const bool shadows = state.range(1) == 1;
    state.SetLabel(std::string(view.name) + (shadows ? "" : ", no shadows"));
    std::vector<std::string> journal;
    engine::Engine e;
    engine::Screen::setResolution(1280, 720, false);
    std::string error;
    auto made = engine::GlRenderBackend::createOffscreen(error);
    if (!made) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return;
    }
    engine::GlRenderBackend* backend = made.get();
    e.system<engine::RenderSystem>().setBackend(std::move(made));
    content::registerDemoScenes(journal);
    engine::SceneManager::loadScene(view.level);
    for (int i = 0; i < 60; ++i) e.runFrame(1.0f / 60.0f);
    if (!shadows) engine::QualitySettings::setShadows(engine::ShadowQuality::Disable);
    if (!view.playerCamera) {
        // A camera over the game's own, drawn last over the whole screen, so it is the view.
        auto& o = engine::SceneObject::create("Bench Camera");
        o.transform().setPosition(view.eye);
        o.transform().lookAt(view.target);
        auto& camera = o.addComponent<engine::Camera>();
        camera.depth = 100;
        camera.farClipPlane = 300;
    }
    e.runFrame(1.0f / 60.0f);
    const std::clock_t start = std::clock();
    long shadowDraws = 0;
    for (auto _ : state) {
        e.runFrame(1.0f / 60.0f);
        // Each frame drawn to the end, as on a window: the offscreen context would otherwise
        // leave it queued, and the software rasteriser then leaves most frames' pixels undrawn.
        backend->finishDrawing();
        shadowDraws += backend->stats().shadowDraws;
    }
    const double processMs = double(std::clock() - start) * 1000.0 / CLOCKS_PER_SEC;
    state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    // Every thread's CPU per frame, the rasteriser's own threads included: the drawing's cost
    // however busy the machine is (frames per second follow the cores free for it).
    state.counters["all threads ms"] = processMs / double(state.iterations());
    state.counters["draws"] = backend->stats().draws;
    state.counters["cameras"] = backend->stats().cameras;
    state.counters["ui graphics"] = backend->stats().uiGraphics;
    state.counters["ui draws"] = backend->stats().uiDraws;
    state.counters["image passes"] = backend->stats().imagePasses;
    state.counters["shadow casters"] = backend->stats().shadowCasters;
    // Per frame of the loop, frames that keep the last map included.
    state.counters["shadow draws"] = double(shadowDraws) / double(state.iterations());
    // The allocations of drawing alone: the backend drawing the frame's cameras again.
    std::vector<engine::Camera*> cameras = engine::Camera::allCameras();
    std::stable_sort(
        cameras.begin(), cameras.end(),
        [](const engine::Camera* a, const engine::Camera* b) { return a->depth < b->depth; });
    backend->renderFrame(cameras);
    allocations = 0;
    counting = true;
    for (int i = 0; i < 10; ++i) backend->renderFrame(cameras);
    counting = false;
    state.counters["allocations per draw"] = double(allocations.load()) / 10;
    // With DEMO_VIEWS_PICTURES=DIR each view's last frame is written there, to check the view.
    if (const char* dir = std::getenv("DEMO_VIEWS_PICTURES"))
        backend->writeScreenshot(std::string(dir) + "/view-" + std::to_string(state.range(0)) +
                                 (shadows ? "" : "-no-shadows") + ".png");
}
BENCHMARK(DemoView1280x720)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1, 0}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

}  // namespace
