#include "engine/render/gl/glRenderBackend.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/gl/eglSurfacelessContext.h"
#include "engine/render/gl/glSampling.h"
#include "engine/render/gl/glShaderSources.h"
#include "engine/render/imageEffect.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/materialLook.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/qualitySettings.h"
#include "engine/render/renderSettings.h"
#include "engine/render/renderTexture.h"
#include "engine/render/renderer.h"
#include "engine/render/shader.h"
#include "engine/render/skinnedMeshRenderer.h"
#include "engine/render/texture2D.h"

namespace engine {

// Mirrors the "Frame" uniform block of the lit program (std140: vec4 and mat4 members only).
struct GlRenderBackend::FrameLights {
    float viewProj[16];
    float shadowMatrix[16];
    float cameraPos[4];
    float ambient[4];
    float fogColor[4];
    float fogParams[4];
    float shadowParams[4];
    float timeParams[4];
    std::int32_t counts[4];
    float lightPosType[kGlMaxLights][4];
    float lightColorRange[kGlMaxLights][4];
    float lightSpot[kGlMaxLights][4];
    float lightExtra[kGlMaxLights][4];
};

namespace {

void set4(float* out, float a, float b, float c, float d) {
    out[0] = a, out[1] = b, out[2] = c, out[3] = d;
}

Light* shadowLight(const std::vector<Light*>& lights) {
    if (RenderSystem::instance().quality.current.shadows == ShadowQuality::Disable) return nullptr;
    Light* sun = RenderSettings::current().sun.get();
    if (sun && sun->isActiveAndEnabled() && sun->type == LightType::Directional &&
        sun->shadows != LightShadows::None)
        return sun;
    for (Light* l : lights)
        if (l->type == LightType::Directional && l->shadows != LightShadows::None) return l;
    return nullptr;
}

// Whether a later camera clears the whole of this camera's target and viewport with colour, so
// nothing this one draws could show (a full-screen view over a game camera, for instance).
bool coveredLater(const std::vector<Camera*>& cameras, size_t index) {
    const Camera& c = *cameras[index];
    const Rect mine = c.pixelRect();
    for (size_t j = index + 1; j < cameras.size(); ++j) {
        const Camera& later = *cameras[j];
        if (later.targetTexture.get() != c.targetTexture.get()) continue;
        if (later.clearFlags != CameraClearFlags::SolidColor &&
            later.clearFlags != CameraClearFlags::Skybox)
            continue;
        const Rect r = later.pixelRect();
        if (r.x <= mine.x && r.y <= mine.y && r.x + r.width >= mine.x + mine.width &&
            r.y + r.height >= mine.y + mine.height)
            return true;
    }
    return false;
}

// The camera the shadow map is centred on: the main camera when the screen shows it, else the
// last camera the screen shows whole (a view drawn over the game's own), else the last one.
Camera* shadowViewCamera(const std::vector<Camera*>& cameras) {
    Camera* main = Camera::main();
    Camera* shown = nullptr;
    for (size_t i = 0; i < cameras.size(); ++i) {
        if (cameras[i]->targetTexture.get() || coveredLater(cameras, i)) continue;
        if (cameras[i] == main) return main;
        shown = cameras[i];
    }
    if (shown) return shown;
    return main ? main : (cameras.empty() ? nullptr : cameras.back());
}

}  // namespace

std::unique_ptr<GlRenderBackend> GlRenderBackend::createOffscreen(std::string& error) {
    auto context = EglSurfacelessContext::create(error);
    if (!context) return nullptr;
    return create(std::move(context), error);
}

std::unique_ptr<GlRenderBackend> GlRenderBackend::create(std::unique_ptr<GlContext> context,
                                                         std::string& error) {
    if (!context || !context->makeCurrent()) {
        error = "OpenGL: the context could not be made current";
        return nullptr;
    }
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend(std::move(context)));
    if (!backend->init(error)) return nullptr;
    return backend;
}

GlRenderBackend::GlRenderBackend(std::unique_ptr<GlContext> context)
    : context_(std::move(context)) {}

GlRenderBackend::~GlRenderBackend() {
    if (!context_ || !context_->makeCurrent()) return;
    if (frameUbo_) glDeleteBuffers(1, &frameUbo_);
    if (bonesUbo_) glDeleteBuffers(1, &bonesUbo_);
    if (skyVao_) glDeleteVertexArrays(1, &skyVao_);
    if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
    if (shadowTexture_) glDeleteTextures(1, &shadowTexture_);
}

std::string GlRenderBackend::version() const {
    const auto* v = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(v ? v : "?") + " on " + (r ? r : "?");
}

bool GlRenderBackend::init(std::string& error) {
    const int version = epoxy_gl_version();
    if (version < 33 || epoxy_is_desktop_gl() == 0) {
        error = "OpenGL: version 3.3 core is needed, the context offers " +
                std::to_string(version / 10) + "." + std::to_string(version % 10) +
                (epoxy_is_desktop_gl() ? "" : " (ES)");
        return false;
    }
    for (int v = 0; v < kGlLitVariants; ++v) {
        LitProgram& p = lit_[v];
        if (!p.program.buildBuiltIn(glLitVariantName(v), error)) return false;
        p.mainTexST = p.program.uniform("uMainTexST");
        p.color = p.program.uniform("uColor");
        p.emission = p.program.uniform("uEmission");
        p.cutoff = p.program.uniform("uCutoff");
        p.wave = p.program.uniform("uWave");
        p.boneCount = p.program.uniform("uBoneCount");
        const GLuint id = p.program.id();
        glUseProgram(id);
        glUniform1i(p.program.uniform("uMainTex"), 0);
        glUniform1i(p.program.uniform("uShadowMap"), 1);
        glUniformBlockBinding(id, glGetUniformBlockIndex(id, "Frame"), 0);
        if (glLitVariantBase(v) == kSkinned)
            glUniformBlockBinding(id, glGetUniformBlockIndex(id, "Bones"), 1);
    }
    static const char* const shadowNames[2] = {"shadow", "shadow skinned"};
    for (int v = 0; v < 2; ++v) {
        ShadowProgram& p = shadow_[v];
        if (!p.program.buildBuiltIn(shadowNames[v], error)) return false;
        p.lightMatrix = p.program.uniform("uLightMatrix");
        p.boneCount = p.program.uniform("uBoneCount");
        if (v == kSkinned)
            glUniformBlockBinding(p.program.id(), glGetUniformBlockIndex(p.program.id(), "Bones"),
                                  1);
    }
    static const char* const outlineNames[2] = {"outline", "outline skinned"};
    for (int v = 0; v < 2; ++v) {
        OutlineProgram& p = outline_[v];
        if (!p.program.buildBuiltIn(outlineNames[v], error)) return false;
        p.width = p.program.uniform("uOutline");
        p.color = p.program.uniform("uOutlineColor");
        p.boneCount = p.program.uniform("uBoneCount");
        const GLuint id = p.program.id();
        glUniformBlockBinding(id, glGetUniformBlockIndex(id, "Frame"), 0);
        if (v == kSkinned) glUniformBlockBinding(id, glGetUniformBlockIndex(id, "Bones"), 1);
    }
    if (!sky_.program.buildBuiltIn("sky", error)) return false;
    sky_.inverseViewProj = sky_.program.uniform("uInverseViewProj");
    sky_.zenith = sky_.program.uniform("uZenith");
    sky_.horizon = sky_.program.uniform("uHorizon");
    sky_.ground = sky_.program.uniform("uGround");
    sky_.sun = sky_.program.uniform("uSun");
    sky_.sunColor = sky_.program.uniform("uSunColor");
    glGenVertexArrays(1, &skyVao_);
    if (!overlay_.init(error) || !debugLines_.init(error) || !decals_.init(error) ||
        !canvases_.init(error) || !image_.init(error))
        return false;
    // A raw image may show what a camera draws into a render texture.
    canvases_.textureOf = [this](Texture& texture) { return textureFor(&texture); };
    GLint alignment = 256;
    glGetIntegerv(GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT, &alignment);
    uboAlignment_ = std::size_t(std::max(alignment, 16));
    glGenBuffers(1, &bonesUbo_);
    glGenBuffers(1, &frameUbo_);
    glBindBuffer(GL_UNIFORM_BUFFER, frameUbo_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameLights), nullptr, GL_DYNAMIC_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameUbo_);

    GLint maxSize = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
    maxShadowSize_ = std::max(int(maxSize), 256);
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_, 0,
                 GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    setLinearClampedSampling();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "OpenGL: the shadow map frame buffer is incomplete";
        return false;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

void GlRenderBackend::warnOnce(const std::string& message) {
    if (std::find(warned_.begin(), warned_.end(), message) != warned_.end()) return;
    warned_.push_back(message);
    Debug::logWarning(message);
}

void GlRenderBackend::warnOnGlError(const std::string& drawing) {
    const GLenum err = glGetError();
    if (err == GL_NO_ERROR) return;
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", err);
    warnOnce(std::string("OpenGL: error ") + code + " while drawing " + drawing);
}

void GlRenderBackend::gatherLights(FrameLights& f) {
    lights_.clear();
    found_.clear();
    if (Engine* e = Engine::current())
        e->collectComponents(typeid(Light), &detail::isA<Light>, false, found_);
    for (Component* c : found_) lights_.push_back(static_cast<Light*>(c));
    // Directional lights first (they light everything), then by intensity; equal lights keep
    // the scene's order (an insertion sort: few items, and no buffer as a stable sort takes).
    for (size_t i = 1; i < lights_.size(); ++i) {
        Light* l = lights_[i];
        auto before = [](const Light* a, const Light* b) {
            const bool da = a->type == LightType::Directional,
                       db = b->type == LightType::Directional;
            if (da != db) return da;
            return a->intensity > b->intensity;
        };
        size_t j = i;
        for (; j > 0 && before(l, lights_[j - 1]); --j) lights_[j] = lights_[j - 1];
        lights_[j] = l;
    }
    const Light* caster = shadowLight(lights_);
    int n = 0;
    localLights_.clear();
    sunOnlyLights_ = true;
    for (Light* l : lights_) {
        if (!l->enabled() || l->type == LightType::Area || n == kGlMaxLights) continue;
        const Transform& t = l->transform();
        const Vector3 fwd = t.forward();
        if (l->type == LightType::Directional) {
            set4(f.lightPosType[n], fwd.x, fwd.y, fwd.z, 1.0f);
            // A second directional light reaches everything: no draw is lit by the first alone.
            if (n > 0) sunOnlyLights_ = false;
        } else {
            const Vector3 p = t.position();
            set4(f.lightPosType[n], p.x, p.y, p.z, l->type == LightType::Point ? 2.0f : 3.0f);
            localLights_.push_back(LocalLight{p, std::max(l->range, 1e-3f)});
            if (n == 0) sunOnlyLights_ = false;
        }
        set4(f.lightColorRange[n], l->color.r * l->intensity, l->color.g * l->intensity,
             l->color.b * l->intensity, std::max(l->range, 1e-3f));
        const float outer = std::cos(l->spotAngle * 0.5f * 3.14159265f / 180.0f);
        const float inner =
            std::cos(std::min(l->innerSpotAngle, l->spotAngle) * 0.5f * 3.14159265f / 180.0f);
        set4(f.lightSpot[n], fwd.x, fwd.y, fwd.z, outer);
        set4(f.lightExtra[n], std::max(inner, outer + 1e-4f), l == caster ? 1.0f : 0.0f, 0, 0);
        ++n;
    }
    f.counts[0] = n;
    f.counts[1] = f.counts[2] = f.counts[3] = 0;
    if (n == 0) sunOnlyLights_ = false;
    const RenderSettings& rs = RenderSettings::current();
    const float k = rs.ambientIntensity;
    Color a = rs.ambientSkyColor;
    if (rs.ambientMode == AmbientMode::Trilight)
        a = (rs.ambientSkyColor + rs.ambientEquatorColor + rs.ambientGroundColor) * (1.0f / 3.0f);
    set4(f.ambient, a.r * k, a.g * k, a.b * k, 1);
    set4(f.fogColor, rs.fogColor.r, rs.fogColor.g, rs.fogColor.b, 1);
    // Linear fog's factor (end - d) / (end - start) as d * slope + offset.
    const float fogSpan = std::max(rs.fogEndDistance - rs.fogStartDistance, 1e-4f);
    set4(f.fogParams, rs.fog ? float(int(rs.fogMode)) : 0.0f, rs.fogDensity, -1.0f / fogSpan,
         rs.fogEndDistance / fogSpan);
    set4(f.shadowParams, 0, 0, 0, 0);
    set4(f.timeParams, Time::time(), 0, 0, 0);
}

void GlRenderBackend::renderShadowMap(const Camera* mainCamera, FrameLights& f, bool reuseAllowed) {
    const Light* caster = shadowLight(lights_);
    stats_.shadowCasters = 0;
    stats_.shadowMapSize = 0;
    if (!caster || !caster->enabled() || !mainCamera) {
        shadowDrawn_ = false;
        return;
    }
    // A square of the ground around the point 15 m ahead of the main camera, seen along the
    // light: enough for a third-person view at these sizes.
    const Transform& ct = mainCamera->transform();
    const Vector3 centre = ct.position() + ct.forward() * 15.0f;
    const float half = 25.0f;
    const Quaternion rotation = caster->transform().rotation();
    const Vector3 dir = caster->transform().forward();
    const Matrix4x4 view = Matrix4x4::TRS(centre - dir * 60.0f, rotation, Vector3::one()).inverse();
    const Matrix4x4 lightMatrix = Matrix4x4::ortho(-half, half, -half, half, 0.5f, 120.0f) * view;
    set4(f.shadowParams, caster->shadowStrength, 0.0015f + caster->shadowBias * 0.002f, 1, 0);
    // The map is drawn at most every other frame of the loop: a frame in between keeps the
    // last map and the matrix it was drawn with, as long as the light has not turned and the
    // view has not moved far (moving casters' shadows then trail by one frame).
    if (reuseAllowed && shadowDrawn_ && !shadowReused_ && caster->instanceId() == shadowLightId_ &&
        Quaternion::dot(rotation, shadowRotation_) > 0.99999f &&
        (centre - shadowCentre_).magnitude() < 1.0f) {
        shadowReused_ = true;
        std::memcpy(f.shadowMatrix, shadowMatrix_, sizeof f.shadowMatrix);
        stats_.shadowCasters = lastShadowCasters_;
        stats_.shadowMapSize = shadowSize_;
        return;
    }
    shadowReused_ = false;
    resizeShadowMap();
    shadowLightId_ = caster->instanceId();
    shadowRotation_ = rotation;
    shadowCentre_ = centre;
    std::memcpy(shadowMatrix_, lightMatrix.m, sizeof shadowMatrix_);
    std::memcpy(f.shadowMatrix, lightMatrix.m, sizeof f.shadowMatrix);

    // Casters in runs of one mesh, each run one instanced draw per sub-mesh; only casters whose
    // bounds reach into the light's box are drawn, so the pass costs what lies near the view.
    // They are grouped by mesh first (a depth-only picture does not depend on the order), so
    // a level's repeated props cost one draw per mesh however they lie in the scene.
    casters_.clear();
    bool bakedCaster = false;
    for (Renderer* r : renderers_) {
        if (r->shadowCastingMode == ShadowCastingMode::Off || r->forceRenderingOff) continue;
        const Bounds b = r->bounds();
        const Vector3 c = view.multiplyPoint3x4(b.center);
        const float reach = b.extents.magnitude();
        if (std::abs(c.x) > half + reach || std::abs(c.y) > half + reach || c.z < -reach ||
            c.z > 120.0f + reach)
            continue;
        DrawItem item;
        item.renderer = r;
        if (auto* s = dynamic_cast<SkinnedMeshRenderer*>(r)) {
            item.mesh = s->drawnMesh();
            item.skinned = true;
        } else if (auto* m = dynamic_cast<MeshRenderer*>(r)) {
            item.mesh = m->drawnMesh();
        }
        if (!item.mesh) continue;
        const GlMeshCache::Entry* e = meshFor(item);
        if (!e) continue;
        const Palette* palette = item.skinned ? paletteFor(r) : nullptr;
        // Skinned on the CPU: its deformed mesh is uploaded again under the same entry.
        bakedCaster = bakedCaster || (item.skinned && !palette);
        casters_.push_back(Caster{e, palette, r, casters_.size()});
    }
    // Within a mesh the scene's order stays (std::sort, unlike a stable sort, takes no memory).
    std::sort(casters_.begin(), casters_.end(), [](const Caster& a, const Caster& b) {
        if ((a.palette != nullptr) != (b.palette != nullptr)) return a.palette == nullptr;
        if (a.mesh != b.mesh) return std::less<const GlMeshCache::Entry*>()(a.mesh, b.mesh);
        return a.order < b.order;
    });
    // The map already drawn is kept while nothing it shows has changed.
    const std::uint64_t signature = bakedCaster ? 0 : shadowSignature(lightMatrix);
    stats_.shadowMapSize = shadowSize_;
    if (shadowDrawn_ && !bakedCaster && signature == shadowSignature_) {
        stats_.shadowCasters = lastShadowCasters_;
        return;
    }
    shadowSignature_ = signature;
    shadowDrawn_ = true;

    // The map is drawn while no texture unit samples it (a target that is also sampled can
    // make the driver finish its work at every draw).
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
    glViewport(0, 0, shadowSize_, shadowSize_);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    runs_.clear();
    instances_.clear();
    for (const Caster& caster : casters_) {
        const size_t at = instances_.add(caster.renderer->transform().localToWorldMatrix(), false);
        ++stats_.shadowCasters;
        if (!caster.palette && !runs_.empty() && runs_.back().mesh == caster.mesh &&
            !runs_.back().palette) {
            ++runs_.back().count;
            continue;
        }
        runs_.push_back(RunRecord{caster.mesh, 0, nullptr, at, 1, caster.palette, false});
    }
    if (!runs_.empty()) instances_.upload();
    int program = -1;
    for (const RunRecord& run : runs_) {
        const int want = run.palette ? kSkinned : kPlain;
        if (want != program) {
            program = want;
            glUseProgram(shadow_[want].program.id());
            glUniformMatrix4fv(shadow_[want].lightMatrix, 1, GL_FALSE, lightMatrix.m);
        }
        if (run.palette) bindPalette(*run.palette, shadow_[kSkinned].boneCount);
        glBindVertexArray(run.mesh->vao);
        instances_.bind(run.first);
        for (const auto& sub : run.mesh->subMeshes) {
            glDrawElementsInstanced(GL_TRIANGLES, GLsizei(sub.indexCount), GL_UNSIGNED_INT,
                                    (void*)(std::uintptr_t(sub.firstIndex) * 4),
                                    GLsizei(run.count));
            ++stats_.shadowDraws;
        }
    }
    glBindVertexArray(0);
    lastShadowCasters_ = stats_.shadowCasters;
}

namespace {

std::uint64_t mixWords(std::uint64_t h, const void* data, size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < bytes; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

}  // namespace

// What the map shows: the light's box, the map's size, and each caster's mesh (with its
// revision), place and bones, in drawing order.
std::uint64_t GlRenderBackend::shadowSignature(const Matrix4x4& lightMatrix) {
    std::uint64_t h = 0xcbf29ce484222325ull;
    h = mixWords(h, lightMatrix.m, sizeof lightMatrix.m);
    h = mixWords(h, &shadowSize_, sizeof shadowSize_);
    for (const Caster& c : casters_) {
        const Matrix4x4 m = c.renderer->transform().localToWorldMatrix();
        h = mixWords(h, &c.mesh, sizeof c.mesh);
        h = mixWords(h, &c.mesh->revision, sizeof c.mesh->revision);
        h = mixWords(h, m.m, sizeof m.m);
        if (c.palette)
            h = mixWords(h, paletteData_.data() + c.palette->offset / sizeof(float),
                         size_t(c.palette->count) * 16 * sizeof(float));
    }
    return h;
}

// The map's size follows the quality level's shadow resolution (Low 512 texels a side, Medium
// 1024, High 2048, Very High 4096, at most what the GL allows): the pass costs what the
// settings ask for.
void GlRenderBackend::resizeShadowMap() {
    int want = 1024;
    switch (RenderSystem::instance().quality.current.shadowResolution) {
        case ShadowResolution::Low: want = 512; break;
        case ShadowResolution::Medium: want = 1024; break;
        case ShadowResolution::High: want = 2048; break;
        case ShadowResolution::VeryHigh: want = 4096; break;
    }
    want = std::min(want, maxShadowSize_);
    if (want == shadowSize_) return;
    shadowSize_ = want;
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, shadowSize_, shadowSize_, 0,
                 GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
}

void GlRenderBackend::gatherBonePalettes() {
    palettes_.clear();
    paletteData_.clear();
    for (Renderer* r : renderers_) {
        auto* skin = dynamic_cast<SkinnedMeshRenderer*>(r);
        if (!skin) continue;
        const Mesh* mesh = skin->drawnMesh();
        if (!mesh || skin->bones.size() > size_t(kGlMaxBones)) continue;
        const auto& weights = mesh->boneWeights();
        if (weights.empty() || weights.size() != mesh->vertices().size()) continue;
        // Per bone: mesh space -> bone space (bind pose) -> world (bone now) -> renderer space,
        // as the CPU bake has it; a missing bone leaves its vertices in the renderer's space.
        const auto& bindposes = mesh->bindposes();
        const Matrix4x4 toLocal = skin->transform().worldToLocalMatrix();
        const size_t floatsPerOffset = uboAlignment_ / sizeof(float);
        const size_t start =
            (paletteData_.size() + floatsPerOffset - 1) / floatsPerOffset * floatsPerOffset;
        paletteData_.resize(start + skin->bones.size() * 16);
        float* out = paletteData_.data() + start;
        for (size_t i = 0; i < skin->bones.size(); ++i, out += 16) {
            const Matrix4x4 bind = i < bindposes.size() ? bindposes[i] : Matrix4x4::identity();
            const Matrix4x4 m = skin->bones[i]
                                    ? toLocal * skin->bones[i]->localToWorldMatrix() * bind
                                    : Matrix4x4::identity();
            std::memcpy(out, m.m, sizeof m.m);
        }
        palettes_.push_back({r, Palette{start * sizeof(float), int(skin->bones.size())}});
    }
    if (palettes_.empty()) return;
    // The last palette's binding reads a whole block's worth of bones.
    const size_t bytes = palettes_.back().second.offset + size_t(kGlMaxBones) * 64;
    std::sort(palettes_.begin(), palettes_.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    glBindBuffer(GL_UNIFORM_BUFFER, bonesUbo_);
    // A fresh store each frame (the driver need not wait for last frame's draws).
    if (bytes > bonesUboCapacity_) bonesUboCapacity_ = bytes * 2;
    glBufferData(GL_UNIFORM_BUFFER, GLsizeiptr(bonesUboCapacity_), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, GLsizeiptr(paletteData_.size() * sizeof(float)),
                    paletteData_.data());
}

const GlRenderBackend::Palette* GlRenderBackend::paletteFor(const Renderer* renderer) const {
    auto it = std::lower_bound(palettes_.begin(), palettes_.end(), renderer,
                               [](const std::pair<const Renderer*, Palette>& a, const Renderer* r) {
                                   return a.first < r;
                               });
    return it != palettes_.end() && it->first == renderer ? &it->second : nullptr;
}

void GlRenderBackend::bindPalette(const Palette& palette, int boneCountUniform) {
    glBindBufferRange(GL_UNIFORM_BUFFER, 1, bonesUbo_, GLintptr(palette.offset),
                      GLsizeiptr(size_t(kGlMaxBones) * 64));
    glUniform1i(boneCountUniform, palette.count);
}

const GlMeshCache::Entry* GlRenderBackend::meshFor(const DrawItem& item) {
    // Skinned renderers the GPU skins draw their shared mesh, moved by their bone palette.
    if (!item.skinned || paletteFor(item.renderer)) return meshes_.get(*item.mesh);
    auto it = skinnedThisFrame_.find(item.renderer);
    if (it != skinnedThisFrame_.end()) return it->second;
    // Skinned on the CPU from the bones' poses at the end of the frame's updates.
    static_cast<const SkinnedMeshRenderer*>(item.renderer)->bakeMesh(skinScratch_);
    const GlMeshCache::Entry* e = meshes_.uploadDynamic(*item.renderer, skinScratch_);
    skinnedThisFrame_[item.renderer] = e;
    return e;
}

unsigned GlRenderBackend::textureFor(Texture* texture) {
    if (auto* t2 = dynamic_cast<Texture2D*>(texture)) return textures_.get(*t2);
    if (auto* rt = dynamic_cast<RenderTexture*>(texture)) {
        auto it = targets_.find(rt->instanceId());
        if (it != targets_.end()) return it->second.framebuffer->colorTexture();
    }
    return textures_.white();
}

GlFramebuffer& GlRenderBackend::targetFor(RenderTexture& texture) {
    Target& slot = targets_[texture.instanceId()];
    if (!slot.framebuffer) {
        slot.texture = &texture;
        slot.framebuffer = std::make_unique<GlFramebuffer>();
    }
    if (!slot.framebuffer->ensure(texture.width(), texture.height()))
        warnOnce("OpenGL: cannot make a frame buffer for render texture \"" + texture.name() +
                 "\"");
    return *slot.framebuffer;
}

bool GlRenderBackend::ensureScreen() {
    const ScreenState& screen = RenderSystem::instance().screen;
    int width = context_->drawableWidth() > 0 ? context_->drawableWidth() : screen.width;
    int height = context_->drawableHeight() > 0 ? context_->drawableHeight() : screen.height;
    if (screen_.ensure(std::max(1, width), std::max(1, height))) return true;
    warnOnce("OpenGL: cannot make the screen frame buffer of " + std::to_string(width) + " x " +
             std::to_string(height));
    return false;
}

void GlRenderBackend::prepareScene(const Camera* mainCamera, FrameLights& f, bool reuseShadowMap) {
    // Skinned meshes are baked again: the bones may have moved since the last draw.
    skinnedThisFrame_.clear();
    meshes_.sweep();
    textures_.sweep();
    DrawList::gatherRenderers(renderers_, found_);
    gatherBonePalettes();
    gatherLights(f);
    renderShadowMap(mainCamera, f, reuseShadowMap);
}

void GlRenderBackend::readBack(RenderTexture& texture, GlFramebuffer& fb) {
    if (!fb.id()) return;
    fb.read(readScratch_);
    const float k = 1.0f / 255.0f;
    for (int y = 0; y < fb.height(); ++y)
        for (int x = 0; x < fb.width(); ++x) {
            const std::uint8_t* p = &readScratch_[(size_t(y) * fb.width() + x) * 4];
            texture.setPixel(x, y, Color(p[0] * k, p[1] * k, p[2] * k, p[3] * k));
        }
}

// Whether a point or spot light of the frame reaches into the renderer's bounds (a light adds
// nothing beyond its range). The bounds are widened a little: a skinned renderer's box may not
// hold every vertex its bones move.
bool GlRenderBackend::reachedByLocalLight(const Renderer& renderer) const {
    if (localLights_.empty()) return false;
    const Bounds b = renderer.bounds();
    const Vector3 lo = b.center - b.extents, hi = b.center + b.extents;
    for (const LocalLight& l : localLights_) {
        const float dx = std::max({lo.x - l.position.x, 0.0f, l.position.x - hi.x});
        const float dy = std::max({lo.y - l.position.y, 0.0f, l.position.y - hi.y});
        const float dz = std::max({lo.z - l.position.z, 0.0f, l.position.z - hi.z});
        const float reach = l.range + 0.5f + 0.1f * b.extents.magnitude();
        if (dx * dx + dy * dy + dz * dz < reach * reach) return true;
    }
    return false;
}

// A renderer's property block over the look of its material: the colour, the main texture and
// the emission it sets.
void GlRenderBackend::overrideLook(const Renderer& renderer, MaterialLook& look) {
    MaterialPropertyBlock block;
    renderer.getPropertyBlock(block);
    if (block.hasColor("_Color")) look.color = block.getColor("_Color");
    if (block.hasTexture("_MainTex")) look.mainTexture = block.getTexture("_MainTex");
    if (block.hasColor("_EmissionColor")) look.emission = block.getColor("_EmissionColor");
}

// Items are drawn in their order, each run of consecutive items that share a mesh, sub-mesh
// and material in one instanced draw (the draw list sorts opaque items by material and mesh).
// A skinned renderer the GPU skins is a run of its own, drawn with its bones.
void GlRenderBackend::drawItems(const std::vector<DrawItem>& items, bool transparent) {
    runs_.clear();
    instances_.clear();
    for (const DrawItem& item : items) {
        const GlMeshCache::Entry* e = meshFor(item);
        if (!e || size_t(item.subMesh) >= e->subMeshes.size()) continue;
        if (e->subMeshes[size_t(item.subMesh)].indexCount == 0) continue;
        const Palette* palette = item.skinned ? paletteFor(item.renderer) : nullptr;
        const size_t at = instances_.add(item.renderer->transform().localToWorldMatrix(),
                                         item.renderer->receiveShadows);
        const bool allLights = !sunOnlyLights_ || reachedByLocalLight(*item.renderer);
        const Renderer* overriding = item.renderer->hasPropertyBlock() ? item.renderer : nullptr;
        if (!runs_.empty() && !palette && !overriding) {
            RunRecord& last = runs_.back();
            if (last.mesh == e && last.subMesh == size_t(item.subMesh) &&
                last.material == item.material && !last.palette && !last.overriding) {
                ++last.count;
                last.allLights = last.allLights || allLights;
                continue;
            }
        }
        runs_.push_back(RunRecord{e, size_t(item.subMesh), item.material, at, 1, palette, allLights,
                                  overriding, item.mesh});
    }
    if (runs_.empty()) return;
    instances_.upload();
    const Material* lookOf = nullptr;
    MaterialLook look;
    const Material* applied = nullptr;
    int program = -1;
    for (const RunRecord& run : runs_) {
        if (run.overriding) {
            // The renderer's own colour and texture over its material's (a screen's picture,
            // a tint of one object): the runs after it read their material again.
            look = MaterialLook::of(run.material);
            overrideLook(*run.overriding, look);
            lookOf = nullptr;
            applied = nullptr;
            ++stats_.materialChanges;
        } else if (run.material != lookOf || !lookOf) {
            lookOf = run.material;
            look = MaterialLook::of(run.material);
            ++stats_.materialChanges;
        }
        // The lights a run needs: none when unlit, the sun alone when no other light reaches
        // any of its objects, else all of them; the texture only when the material has one.
        const int lights = look.unlit ? kGlUnlit : run.allLights ? kGlAllLights : kGlSunOnly;
        const int want = glLitVariant(run.palette ? kSkinned : look.wave > 0 ? kWater : kPlain,
                                      look.cutoff > 0, shadowedScene_ && lights != kGlUnlit,
                                      look.mainTexture != nullptr, lights);
        const LitProgram& p = lit_[want];
        if (want != program) {
            program = want;
            applied = nullptr;
            glUseProgram(p.program.id());
        }
        if (run.material != applied || !applied || run.overriding) {
            applied = run.overriding ? nullptr : run.material;
            glUniform4f(p.color, look.color.r, look.color.g, look.color.b, look.color.a);
            glUniform4f(p.emission, look.emission.r, look.emission.g, look.emission.b, 0);
            glUniform4f(p.mainTexST, look.mainTextureST.x, look.mainTextureST.y,
                        look.mainTextureST.z, look.mainTextureST.w);
            glUniform1f(p.cutoff, look.cutoff);
            glUniform1f(p.wave, look.wave);
            if (look.mainTexture) {
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, textureFor(look.mainTexture));
            }
        }
        if (run.palette) bindPalette(*run.palette, p.boneCount);
        const auto& sub = run.mesh->subMeshes[run.subMesh];
        glBindVertexArray(run.mesh->vao);
        instances_.bind(run.first);
        glDrawElementsInstanced(GL_TRIANGLES, GLsizei(sub.indexCount), GL_UNSIGNED_INT,
                                (void*)(std::uintptr_t(sub.firstIndex) * 4), GLsizei(run.count));
        ++stats_.draws;
        stats_.instances += int(run.count);
        if (look.outline > 0 && look.outlineColor.a > 0) {
            drawOutline(run, look);
            // The next run sets its program and material again.
            program = -1;
            applied = nullptr;
        }
    }
    (void)transparent;
    glBindVertexArray(0);
}

// The shell is drawn after the object with the depth test on and only its back faces, pushed
// out: where the object covers them they lie behind it, so only a rim round its outline shows,
// whatever the object's shape and the view.
void GlRenderBackend::drawOutline(const RunRecord& run, const MaterialLook& look) {
    if (!run.source) return;
    meshes_.attachOutlineDirections(*run.mesh, *run.source);
    instances_.bind(run.first);
    const OutlineProgram& p = outline_[run.palette ? kSkinned : kPlain];
    glUseProgram(p.program.id());
    glUniform1f(p.width, look.outline);
    const Color& c = look.outlineColor;
    glUniform4f(p.color, c.r, c.g, c.b, c.a);
    if (run.palette) bindPalette(*run.palette, p.boneCount);
    glCullFace(GL_FRONT);
    const auto& sub = run.mesh->subMeshes[run.subMesh];
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(sub.indexCount), GL_UNSIGNED_INT,
                            (void*)(std::uintptr_t(sub.firstIndex) * 4), GLsizei(run.count));
    glCullFace(GL_BACK);
    ++stats_.outlines;
}

// The procedural sky of a skybox camera, behind what the opaque pass drew: the skybox
// material's tint at the zenith, a paler haze (the fog's colour when there is fog) at the
// horizon, its ground colour below and the sun's disc toward the scene's sun.
void GlRenderBackend::drawSky(const Camera& camera, const Matrix4x4& viewProj) {
    if (camera.clearFlags != CameraClearFlags::Skybox) return;
    const RenderSettings& rs = RenderSettings::current();
    Material* sky = rs.skybox.get();
    if (!sky || !sky->shader() || sky->shader()->name() != "Skybox/Procedural") return;
    static const int tintId = Shader::propertyToID("_SkyTint");
    static const int groundId = Shader::propertyToID("_GroundColor");
    static const int exposureId = Shader::propertyToID("_Exposure");
    static const int sunSizeId = Shader::propertyToID("_SunSize");
    const float exposure = sky->getFloat(exposureId);
    const Color zenith = sky->getColor(tintId) * exposure;
    const Color ground = sky->getColor(groundId) * exposure;
    const Color horizon = rs.fog ? rs.fogColor : zenith * 0.5f + Color(0.5f, 0.5f, 0.5f, 1);
    glUseProgram(sky_.program.id());
    const Matrix4x4 inverse = viewProj.inverse();
    glUniformMatrix4fv(sky_.inverseViewProj, 1, GL_FALSE, inverse.m);
    glUniform3f(sky_.zenith, zenith.r, zenith.g, zenith.b);
    glUniform3f(sky_.horizon, horizon.r, horizon.g, horizon.b);
    glUniform3f(sky_.ground, ground.r, ground.g, ground.b);
    const Light* sun = rs.sun.get();
    if (sun && sun->isActiveAndEnabled()) {
        const Vector3 toSun = -sun->transform().forward();
        const float radius = std::clamp(sky->getFloat(sunSizeId), 0.0f, 1.0f) * 0.6f;
        glUniform4f(sky_.sun, toSun.x, toSun.y, toSun.z, radius > 0 ? std::cos(radius) : 0.0f);
        const Color c = sun->color * sun->intensity;
        glUniform3f(sky_.sunColor, c.r, c.g, c.b);
    } else {
        glUniform4f(sky_.sun, 0, 1, 0, 0);
    }
    // Only where nothing was drawn: the triangle lies on the far plane.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
}

void GlRenderBackend::renderCamera(Camera& camera, FrameLights& f) {
    RenderTexture* target = camera.targetTexture.get();
    GlFramebuffer* fb = target ? &targetFor(*target) : &screen_;
    if (!fb->id()) return;
    const Rect px = camera.pixelRect();
    const int x = int(std::lround(px.x)), y = int(std::lround(px.y));
    const int w = int(std::lround(px.width)), h = int(std::lround(px.height));
    if (w <= 0 || h <= 0) return;
    ++stats_.cameras;
    drawPicture(camera, *fb, x, y, w, h, f);
    // The game's debug lines go over the finished picture of a screen camera that sees the
    // world's default layer (not over a camera that draws only the interface, say).
    if (!target && !inImageEffects_ && (camera.cullingMask & 1) != 0) {
        const DebugLineList& lines = RenderSystem::instance().debugLines;
        if (lines.enabled && !lines.lines().empty()) {
            fb->bind();
            glViewport(x, y, w, h);
            glEnable(GL_SCISSOR_TEST);
            glScissor(x, y, w, h);
            stats_.debugLines += debugLines_.draw(camera, lines);
            glDisable(GL_SCISSOR_TEST);
        }
    }
}

void GlRenderBackend::drawPicture(Camera& camera, GlFramebuffer& target, int x, int y, int w, int h,
                                  FrameLights& f) {
    GlFramebuffer* fb = &target;
    // A camera drawn from inside an image effect is drawn plainly (no effects within effects).
    if (inImageEffects_ || !gatherImageEffects(camera)) {
        drawScene(camera, *fb, x, y, w, h, f);
        return;
    }
    // With image effects the camera draws into a picture of its viewport's size, the effects
    // run over it in order, and the result is copied into the viewport.
    RenderTexture* picture = RenderTexture::getTemporary(w, h, 24);
    if (!picture) {
        drawScene(camera, *fb, x, y, w, h, f);
        return;
    }
    GlFramebuffer& drawn = targetFor(*picture);
    if (!drawn.id()) {
        RenderTexture::releaseTemporary(picture);
        drawScene(camera, *fb, x, y, w, h, f);
        return;
    }
    if (camera.clearFlags == CameraClearFlags::Depth ||
        camera.clearFlags == CameraClearFlags::Nothing) {
        // A camera drawn over what is there: its picture starts from the viewport's pixels.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fb->id());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawn.id());
        glDisable(GL_SCISSOR_TEST);
        glBlitFramebuffer(x, y, x + w, y + h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    drawScene(camera, drawn, 0, 0, w, h, f);
    RenderTexture* result = runImageEffects(camera, *picture);
    fb->bind();
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    image_.draw(targetFor(*result).colorTexture(), nullptr, 0, textures_);
    glDisable(GL_SCISSOR_TEST);
    RenderTexture::releaseTemporary(result);
}

bool GlRenderBackend::gatherImageEffects(Camera& camera) {
    effects_.clear();
    for (const auto& c : camera.sceneObject().components()) {
        auto* effect = dynamic_cast<ImageEffect*>(c.get());
        if (effect && c->isActiveAndEnabled() && effect->wantsImage()) effects_.push_back(c.get());
    }
    return !effects_.empty();
}

RenderTexture* GlRenderBackend::runImageEffects(Camera& camera, RenderTexture& picture) {
    RenderTexture* source = &picture;
    const bool outer = !inImageEffects_;
    inImageEffects_ = true;
    // Effects are run by component; one that removes or disables another mid-chain only
    // changes the next frame's chain.
    for (Component* c : effects_) {
        auto* effect = dynamic_cast<ImageEffect*>(c);
        if (!effect) continue;
        RenderTexture* destination =
            RenderTexture::getTemporary(source->width(), source->height(), 0);
        if (!destination) break;
        pendingDestination_ = destination;
        wroteDestination_ = false;
        effect->onRenderImage(*source, *destination, camera);
        ++stats_.imagePasses;
        pendingDestination_ = nullptr;
        if (wroteDestination_) {
            RenderTexture::releaseTemporary(source);
            source = destination;
        } else {
            // Nothing drawn: the picture passes on unchanged.
            RenderTexture::releaseTemporary(destination);
        }
    }
    inImageEffects_ = !outer;
    return source;
}

bool GlRenderBackend::blit(RenderTexture& source, RenderTexture& destination,
                           const Material* material, int pass) {
    if (!context_->makeCurrent()) return false;
    GlFramebuffer& from = targetFor(source);
    GlFramebuffer& to = targetFor(destination);
    if (!from.id() || !to.id()) return false;
    if (!GlImagePass::known(material))
        warnOnce("Graphics.blit: shader \"" + material->shader()->name() +
                 "\" has no image program, the image is copied unchanged");
    const int passes = GlImagePass::passCount(material);
    glDisable(GL_SCISSOR_TEST);
    if (pass >= 0 || passes == 1) {
        to.bind();
        glViewport(0, 0, to.width(), to.height());
        image_.draw(from.colorTexture(), material, std::min(std::max(pass, 0), passes - 1),
                    textures_);
    } else {
        // Every pass in order, each one's result the next one's source.
        RenderTexture* between = RenderTexture::getTemporary(to.width(), to.height(), 0);
        GlFramebuffer* mid = between ? &targetFor(*between) : nullptr;
        unsigned input = from.colorTexture();
        for (int p = 0; p < passes; ++p) {
            GlFramebuffer& out = (p == passes - 1 || !mid || !mid->id()) ? to : *mid;
            out.bind();
            glViewport(0, 0, out.width(), out.height());
            image_.draw(input, material, p, textures_);
            input = out.colorTexture();
        }
        RenderTexture::releaseTemporary(between);
    }
    if (&destination == pendingDestination_) wroteDestination_ = true;
    // A blit into a game's own image outside a camera's passes is read back, like a camera's
    // target, so its pixels show what was drawn.
    if (!inImageEffects_) readBack(destination, to);
    return true;
}

void GlRenderBackend::drawScene(Camera& camera, GlFramebuffer& target, int x, int y, int w, int h,
                                FrameLights& f) {
    GlFramebuffer* fb = &target;
    fb->bind();
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    glDepthMask(GL_TRUE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    Color bg = camera.backgroundColor;
    if (camera.clearFlags == CameraClearFlags::Skybox) {
        if (Material* sky = RenderSettings::current().skybox.get()) {
            static const int tint = Shader::propertyToID("_SkyTint");
            static const int tint2 = Shader::propertyToID("_Tint");
            if (sky->hasProperty(tint))
                bg = sky->getColor(tint);
            else if (sky->hasProperty(tint2))
                bg = sky->getColor(tint2);
        }
    }
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, bg.a);
            glClearDepth(1.0);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Depth:
            glClearDepth(1.0);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }

    const Matrix4x4 viewProj = camera.projectionMatrix() * camera.worldToCameraMatrix();
    std::memcpy(f.viewProj, viewProj.m, sizeof f.viewProj);
    const Vector3 eye = camera.transform().position();
    set4(f.cameraPos, eye.x, eye.y, eye.z, 1);
    // A fresh store per camera: the previous camera's draws may still read the old values.
    glBindBuffer(GL_UNIFORM_BUFFER, frameUbo_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameLights), &f, GL_STREAM_DRAW);

    drawList_.build(camera, renderers_);
    stats_.culled += drawList_.culled();
    // Without a map this frame the programs that sample none draw (cheaper per vertex and pixel).
    shadowedScene_ = f.shadowParams[2] > 0.5f;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Front faces wind clockwise as seen by the camera (left-handed world, no axis flipped).
    glFrontFace(GL_CW);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    drawItems(drawList_.opaque(), false);
    drawSky(camera, viewProj);
    // Decals lie on the opaque surfaces, under whatever transparent geometry is in front.
    stats_.decals += decals_.draw(camera, viewProj, textures_);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    drawItems(drawList_.transparent(), true);
    glDepthMask(GL_TRUE);
    stats_.uiGraphics += canvases_.drawWorld(camera, viewProj, textures_);
    stats_.uiDraws += canvases_.takeDrawCalls();
    stats_.overlayQuads += overlay_.draw(camera, viewProj);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

void GlRenderBackend::renderFrame(const std::vector<Camera*>& cameras) {
    if (!context_->makeCurrent()) {
        warnOnce("OpenGL: the " + context_->kind() + " context could not be made current");
        return;
    }
    stats_ = GlFrameStats{};
    for (auto it = targets_.begin(); it != targets_.end();)
        it = it->second.texture ? std::next(it) : targets_.erase(it);

    if (!ensureScreen()) return;
    // The shadow map first: switching targets in the middle of the screen's drawing makes the
    // driver finish and reload the screen.
    FrameLights f{};
    prepareScene(shadowViewCamera(cameras), f, true);
    // The screen starts black each frame; cameras clear their own viewports.
    screen_.bind();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    for (size_t i = 0; i < cameras.size(); ++i)
        if (!coveredLater(cameras, i)) renderCamera(*cameras[i], f);
    screen_.bind();
    stats_.uiGraphics += canvases_.draw(screen_.width(), screen_.height(), textures_);
    stats_.uiDraws += canvases_.takeDrawCalls();
    for (Camera* c : cameras)
        if (RenderTexture* t = c->targetTexture.get()) {
            auto it = targets_.find(t->instanceId());
            if (it != targets_.end()) readBack(*t, *it->second.framebuffer);
        }
    warnOnGlError("the frame");
    context_->present(screen_.id(), screen_.width(), screen_.height());
    drewFrame_ = true;
}

void GlRenderBackend::finishDrawing() {
    if (context_->makeCurrent()) glFinish();
}

bool GlRenderBackend::renderCameraNow(Camera& camera) {
    if (!context_->makeCurrent()) {
        warnOnce("OpenGL: the " + context_->kind() + " context could not be made current");
        return false;
    }
    RenderTexture* target = camera.targetTexture.get();
    if (!target && !ensureScreen()) return false;
    const GlFrameStats frame = stats_;
    FrameLights f{};
    const Camera* main = Camera::main();
    prepareScene(main ? main : &camera, f, false);
    // The next frame draws its own map: this one may be centred elsewhere.
    shadowDrawn_ = false;
    renderCamera(camera, f);
    if (target) {
        auto it = targets_.find(target->instanceId());
        if (it != targets_.end()) readBack(*target, *it->second.framebuffer);
    }
    // The frame's draw bakes its skinned meshes again, from the poses it ends with.
    skinnedThisFrame_.clear();
    warnOnGlError("camera \"" + camera.sceneObject().name() + "\"");
    stats_ = frame;
    return true;
}

bool GlRenderBackend::captureScreen(Texture2D& out) {
    if (!drewFrame_ || !context_->makeCurrent()) return false;
    screen_.read(readScratch_);
    const int w = screen_.width(), h = screen_.height();
    out.reinitialize(w, h, TextureFormat::RGB24, false);
    std::vector<Color32> pixels(size_t(w) * size_t(h));
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] =
            Color32(readScratch_[i * 4], readScratch_[i * 4 + 1], readScratch_[i * 4 + 2], 255);
    out.setPixels32(pixels);
    return true;
}

bool GlRenderBackend::writeScreenshot(const std::string& path) {
    Texture2D image(1, 1, TextureFormat::RGB24, false);
    if (!captureScreen(image)) {
        Debug::logWarning("Screenshot " + path + ": no frame has been drawn yet");
        return false;
    }
    const std::vector<std::uint8_t> png = image.encodeToPNG();
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    if (png.empty() || !file) {
        Debug::logWarning("Screenshot " + path + ": the file could not be written");
        return false;
    }
    return true;
}

}  // namespace engine
