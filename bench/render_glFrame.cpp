// Frame time of the demo level drawn offscreen at 1280 x 720 on the OpenGL backend (Mesa's
// software rasteriser where there is no GPU) against the same level headless, and the
// renderer's own CPU cost for 1,000 mesh renderers: culling and sorting alone, and the whole
// submission into a small target so that rasterising does not dominate.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "engine/core/engine.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/drawList.h"
#include "engine/render/gl/glRenderBackend.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderSystem.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"

namespace {

// Shared body of the headless and the drawn benchmark: `drawn` decides only whether a backend is
// installed, so both run the same level, warm-up and timed loop, and the difference between them
// is the cost of drawing.
void demoLevel(benchmark::State& state, bool drawn) {
    // Declared before the engine, so destroyed after it: a level still holding the journal during
    // teardown finds it alive.
    std::vector<std::string> journal;
    engine::Engine e;
    engine::Screen::setResolution(1280, 720, false);
    if (drawn) {
        std::string error;
        auto backend = engine::GlRenderBackend::createOffscreen(error);
        if (!backend) {
            // Returning before the timed loop reports the run as skipped with this message, so a
            // machine without OpenGL still runs the other benchmarks.
            state.SkipWithError(("no OpenGL context: " + error).c_str());
            return;
        }
        e.system<engine::RenderSystem>().setBackend(std::move(backend));
    }
    content::registerDemoScenes(journal);
    engine::SceneManager::loadScene(content::kCourseLevel);
    // One simulated second (60 frames of 1/60 s) runs untimed, keeping the level's start out of
    // the figures.
    for (int i = 0; i < 60; ++i) e.runFrame(1.0f / 60.0f);
    for (auto _ : state) e.runFrame(1.0f / 60.0f);
    // The library multiplies the 1 by the iterations and divides by the measured time: 300 frames
    // in 2 s give 150.
    state.counters["fps"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}

void DemoLevelHeadless(benchmark::State& state) {
    demoLevel(state, false);
}
void DemoLevelOffscreen1280x720(benchmark::State& state) {
    demoLevel(state, true);
}
BENCHMARK(DemoLevelHeadless)->Unit(benchmark::kMillisecond);
// Wall time drives this one, since a software rasteriser may work on threads that the main
// thread's CPU time leaves out. The headless case keeps CPU time, so the two fps figures use
// different clocks.
BENCHMARK(DemoLevelOffscreen1280x720)->Unit(benchmark::kMillisecond)->UseRealTime();

// 1,000 cubes in a 40 x 25 grid in front of a camera (about a third outside its view), in
// eight materials.
engine::Camera& thousandRenderers() {
    // Needs a live Engine, as the cube mesh comes from its render system.
    auto& cam = engine::SceneObject::create("Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition(engine::Vector3(0, 10, -30));
    auto& camera = cam.addComponent<engine::Camera>();
    camera.fieldOfView = 50;
    engine::SceneObject::create("Sun").addComponent<engine::Light>().type =
        engine::LightType::Directional;
    std::vector<engine::Material*> materials;
    for (int m = 0; m < 8; ++m) {
        auto* mat = engine::Material::create(engine::Shader::find("Standard"));
        mat->setColor(engine::Color(0.1f * m, 0.5f, 1 - 0.1f * m, 1));
        materials.push_back(mat);
    }
    engine::Mesh* cube = engine::RenderSystem::instance().primitive(engine::PrimitiveType::Cube);
    for (int i = 0; i < 1000; ++i) {
        auto& o = engine::SceneObject::create("Cube");
        // x runs from -40 to 38 and z from 0 to 72: cube 45 is column 5 of row 1, at x = -30, z =
        // 3.
        o.transform().setPosition(
            engine::Vector3(float(i % 40 - 20) * 2.0f, 0, float(i / 40) * 3.0f));
        o.addComponent<engine::MeshFilter>().setSharedMesh(cube);
        // Neighbours in a row differ in material, so creation order changes material at every
        // cube; each material gets 125 cubes.
        o.addComponent<engine::MeshRenderer>().setSharedMaterial(materials[size_t(i % 8)]);
    }
    return camera;
}

void CullAndSort1000Renderers(benchmark::State& state) {
    engine::Engine e;
    engine::Camera& camera = thousandRenderers();
    // Kept across iterations, like the vector below, so that storage they hold on to can be
    // reused.
    engine::DrawList list;
    std::vector<engine::Renderer*> renderers;
    for (auto _ : state) {
        engine::DrawList::gatherRenderers(renderers);
        list.build(camera, renderers);
        benchmark::DoNotOptimize(list.opaque().data());
    }
    state.counters["drawn"] = double(list.opaque().size());
    state.counters["culled"] = double(list.culled());
}
BENCHMARK(CullAndSort1000Renderers)->Unit(benchmark::kMicrosecond);

void Submit1000Renderers(benchmark::State& state) {
    engine::Engine e;
    // 2,304 pixels, 1/400 of 1280 x 720 at the same 16:9 shape.
    engine::Screen::setResolution(64, 36, false);
    std::string error;
    auto made = engine::GlRenderBackend::createOffscreen(error);
    if (!made) {
        state.SkipWithError(("no OpenGL context: " + error).c_str());
        return;
    }
    // `made` keeps ownership here: the backend is never handed to the render system, and the loop
    // calls it directly without running engine frames.
    engine::GlRenderBackend* backend = made.get();
    engine::Camera& camera = thousandRenderers();
    std::vector<engine::Camera*> cameras{&camera};
    // One untimed draw first, so that first-use work stays out of the loop.
    backend->renderFrame(cameras);
    for (auto _ : state) backend->renderFrame(cameras);
    state.counters["draws"] = backend->stats().draws;
    state.counters["material changes"] = backend->stats().materialChanges;
}
BENCHMARK(Submit1000Renderers)->Unit(benchmark::kMillisecond);

}  // namespace
