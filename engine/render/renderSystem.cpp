#include "engine/render/renderSystem.h"

#include <algorithm>

#include "engine/core/currentClock.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particleSystem.h"
#include "engine/render/primitiveMesh.h"
#include "engine/render/renderTexture.h"
#include "engine/render/shader.h"
#include "engine/render/trailRenderer.h"

namespace engine {

RenderSystem::RenderSystem() {
    quality.levels = QualitySettings::defaultLevels();
    quality.level = 3;
    quality.current = quality.levels[3];
    screen.resolutions = {{1280, 720, {60, 1}},
                          {1366, 768, {60, 1}},
                          {1600, 900, {60, 1}},
                          {1920, 1080, {60, 1}},
                          {2560, 1440, {60, 1}}};
}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::existing() {
    Engine* e = Engine::current();
    return e ? e->findSystem<RenderSystem>() : nullptr;
}

RenderSystem& RenderSystem::instance() {
    if (Engine* e = Engine::current()) return e->system<RenderSystem>();
    // Before any engine exists (tools, static set-up): one detached state.
    static RenderSystem detached;
    return detached;
}

template <typename T>
void RenderSystem::insertSorted(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) != list.end()) return;
    auto at = std::upper_bound(list.begin(), list.end(), &item, [](const T* a, const T* b) {
        return a->instanceId() < b->instanceId();
    });
    list.insert(at, &item);
}

template <typename T>
void RenderSystem::erase(std::vector<T*>& list, T& item) {
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

void RenderSystem::addCamera(Camera& c) {
    insertSorted(cameras_, c);
}
void RenderSystem::removeCamera(Camera& c) {
    erase(cameras_, c);
}
void RenderSystem::addParticleSystem(ParticleSystem& p) {
    insertSorted(particles_, p);
}
void RenderSystem::removeParticleSystem(ParticleSystem& p) {
    erase(particles_, p);
}
void RenderSystem::addTrail(TrailRenderer& t) {
    insertSorted(trails_, t);
}
void RenderSystem::removeTrail(TrailRenderer& t) {
    erase(trails_, t);
}

void RenderSystem::setBackend(std::unique_ptr<RenderBackend> backend) {
    backend_ = std::move(backend);
}

void RenderSystem::onScenesUnloaded() {
    std::erase_if(temporaryTextures, [](const Ref<RenderTexture>& t) { return !t || !t->inUse_; });
}

void RenderSystem::render() {
    advance(Time::deltaTime(), Time::unscaledDeltaTime());

    // Cameras draw lower depth first; equal depths keep creation order.
    // An insertion sort keeps equal depths in order without a buffer (a frame allocates
    // nothing once its lists have grown).
    std::vector<Camera*>& order = orderScratch_;
    order.assign(cameras_.begin(), cameras_.end());
    for (size_t i = 1; i < order.size(); ++i)
        for (size_t j = i; j > 0 && order[j]->depth < order[j - 1]->depth; --j)
            std::swap(order[j], order[j - 1]);
    // The backend draws these with the frame below; headless, their render is the clear.
    for (Camera* c : order)
        if (c->targetTexture) c->renderWithFrame();
    // Debug lines age by game time as the frame begins (a physics step's lines were added at
    // the step's time); every line left is drawn with this frame, however short its duration.
    debugLines.expire(currentClock().time);
    if (backend_) backend_->renderFrame(order);
    debugLines.markDrawn();
}

std::int32_t RenderSystem::nextParticleSeed() {
    // The count mixed (a 32-bit finaliser), so that systems played one after another start
    // from unrelated states rather than from neighbouring seeds.
    std::uint32_t x = ++particleSeedsGiven_;
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return static_cast<std::int32_t>(x);
}

void RenderSystem::advance(float deltaSeconds, float unscaledSeconds) {
    // Copies: a stop action may destroy or deactivate systems while we walk.
    std::vector<Ref<ParticleSystem>>& particles = particleScratch_;
    particles.assign(particles_.begin(), particles_.end());
    for (auto& p : particles)
        if (p) p->simulateFrame(deltaSeconds, unscaledSeconds);
    particles.clear();
    std::vector<Ref<TrailRenderer>>& trails = trailScratch_;
    trails.assign(trails_.begin(), trails_.end());
    for (auto& t : trails)
        if (t) t->advance(deltaSeconds);
    trails.clear();
}

std::vector<std::unique_ptr<Shader>>& RenderSystem::shaders() {
    if (!shadersMade_) {
        shadersMade_ = true;
        auto builtins = makeBuiltinShaders();
        for (auto& s : builtins) shaders_.push_back(std::move(s));
    }
    return shaders_;
}

RenderTexture& RenderSystem::screenTarget() {
    if (!screenTarget_) {
        screenTarget_ = std::make_unique<RenderTexture>(screen.width, screen.height, 24);
        screenTarget_->setName("Screen");
    }
    if (screenTarget_->width() != screen.width || screenTarget_->height() != screen.height) {
        screenTarget_->release();
        screenTarget_->setWidth(screen.width);
        screenTarget_->setHeight(screen.height);
    }
    return *screenTarget_;
}

Mesh* RenderSystem::primitive(PrimitiveType type) {
    size_t i = static_cast<size_t>(type);
    if (primitives_.size() <= i) primitives_.resize(i + 1);
    if (!primitives_[i]) {
        Mesh* m = Mesh::create(PrimitiveMesh::typeName(type));
        PrimitiveMesh::build(type, *m);
        primitives_[i] = m;
    }
    return primitives_[i].get();
}

Material* RenderSystem::defaultMaterial() {
    if (!defaultMaterial_) {
        Material* m = Material::create(Shader::find("Standard"));
        m->setName("Default-Material");
        defaultMaterial_ = m;
    }
    return defaultMaterial_.get();
}

}  // namespace engine
