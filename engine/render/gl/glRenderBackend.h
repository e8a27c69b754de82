// The OpenGL 3.3 core display backend. Each frame, inside the render step, it draws every
// enabled camera in depth order into its viewport of the screen or of its target texture:
// clear (solid colour, the skybox colour, depth only or nothing), the mesh and skinned mesh
// renderers it can see (culled by bounds and layer masks, opaque grouped by material front to
// back, transparent back to front), lit by the scene's directional, point and spot lights with
// ambient, fog and the main directional light's shadow map. Render textures drawn this frame
// are read back into their pixels, so `Texture2D::readPixels` sees what was drawn. The screen
// is a frame buffer of its own, shown by the context (a window) and read by `captureScreen`.
//
// The backend only reads game state. GL failures while drawing are logged once each.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/drawList.h"
#include "engine/render/gl/glCanvasPass.h"
#include "engine/render/gl/glContext.h"
#include "engine/render/gl/glDebugLinePass.h"
#include "engine/render/gl/glDecalPass.h"
#include "engine/render/gl/glFramebuffer.h"
#include "engine/render/gl/glImagePass.h"
#include "engine/render/gl/glInstanceBuffer.h"
#include "engine/render/gl/glMeshCache.h"
#include "engine/render/gl/glOverlayPass.h"
#include "engine/render/gl/glProgram.h"
#include "engine/render/gl/glShaderSources.h"
#include "engine/render/gl/glTextureCache.h"
#include "engine/render/mesh.h"
#include "engine/render/renderSystem.h"

namespace engine {

class Component;
class Light;
class Material;
struct MaterialLook;
class RenderTexture;
class Texture2D;

struct GlFrameStats {
    int cameras = 0;
    int draws = 0;      // draw calls (one per run of objects sharing a mesh and material)
    int instances = 0;  // objects those calls drew
    int materialChanges = 0;
    int culled = 0;
    int shadowCasters = 0;
    int shadowDraws = 0;    // draw calls of the shadow map (none on a frame that keeps the last)
    int shadowMapSize = 0;  // texels along a side of the map in use (0: no shadow map)
    int overlayQuads = 0;   // line, trail and particle quads
    int decals = 0;
    int uiGraphics = 0;
    int uiDraws = 0;      // draw calls of the canvases (graphics in runs of one texture and clip)
    int imagePasses = 0;  // image effects run over cameras' pictures
    int debugLines = 0;   // debug lines drawn (counted once per screen camera)
    int outlines = 0;     // draw calls of outline shells
};

class GlRenderBackend : public RenderBackend {
  public:
    // A backend on an offscreen EGL surfaceless context. Null with `error` naming what failed.
    static std::unique_ptr<GlRenderBackend> createOffscreen(std::string& error);
    // A backend on `context` (made current here). Null with `error` when the context is not
    // OpenGL 3.3 core or a program does not build.
    static std::unique_ptr<GlRenderBackend> create(std::unique_ptr<GlContext> context,
                                                   std::string& error);
    ~GlRenderBackend() override;

    void renderFrame(const std::vector<Camera*>& cameras) override;
    // One camera drawn outside the frame, lit and shadowed as the scene stands now; a target
    // texture is read back before this returns. The frame's statistics are left as they were.
    bool renderCameraNow(Camera& camera) override;
    // `Graphics::blit` on the GPU; a destination outside a camera's image effects is read back.
    bool blit(RenderTexture& source, RenderTexture& destination, const Material* material,
              int pass) override;

    // The screen as drawn by the last frame (RGB24, bottom row first). False before any frame.
    bool captureScreen(Texture2D& out);
    // Writes the last frame as PNG; false with a warning naming the path on failure.
    bool writeScreenshot(const std::string& path);

    // Waits until the driver has drawn everything asked of it so far, as a window's present
    // does before it shows a frame. An offscreen frame is otherwise left queued: a software
    // driver may then merge it with the next one, so timing needs this call.
    void finishDrawing();

    const GlFrameStats& stats() const { return stats_; }
    GlContext& context() { return *context_; }
    // The GL version string, for start-up messages.
    std::string version() const;

  private:
    explicit GlRenderBackend(std::unique_ptr<GlContext> context);
    bool init(std::string& error);
    struct FrameLights;
    void gatherLights(FrameLights& out);
    // `reuseAllowed`: the loop's frames may keep the last map on every other frame.
    void renderShadowMap(const Camera* mainCamera, FrameLights& lights, bool reuseAllowed);
    void resizeShadowMap();
    // A digest of what the map of `lightMatrix` would show with this frame's casters.
    std::uint64_t shadowSignature(const Matrix4x4& lightMatrix);
    void renderCamera(Camera& camera, FrameLights& lights);
    // The camera's picture in its viewport of `target`: its scene, then its image effects.
    void drawPicture(Camera& camera, GlFramebuffer& target, int x, int y, int w, int h,
                     FrameLights& lights);
    // The clear and the scene of `camera` into the given viewport of `target`.
    void drawScene(Camera& camera, GlFramebuffer& target, int x, int y, int w, int h,
                   FrameLights& lights);
    // The camera object's enabled image effects that want to draw, in component order.
    bool gatherImageEffects(Camera& camera);
    // Runs them over `picture` (a temporary image); returns the temporary holding the result.
    RenderTexture* runImageEffects(Camera& camera, RenderTexture& picture);
    void drawItems(const std::vector<DrawItem>& items, bool transparent);
    static void overrideLook(const Renderer& renderer, MaterialLook& look);
    void drawSky(const Camera& camera, const Matrix4x4& viewProj);
    // Bone matrices of every skinned renderer the GPU skins this frame, in one upload.
    void gatherBonePalettes();
    struct Palette;
    const Palette* paletteFor(const Renderer* renderer) const;
    void bindPalette(const Palette& palette, int boneCountUniform);
    const GlMeshCache::Entry* meshFor(const DrawItem& item);
    unsigned textureFor(class Texture* texture);
    GlFramebuffer& targetFor(RenderTexture& texture);
    // The screen's frame buffer at the drawable's (or the screen settings') size; false with a
    // warning when it cannot be made.
    bool ensureScreen();
    // Shadow map, lights and renderers as the scene stands, for drawing cameras.
    void prepareScene(const Camera* mainCamera, FrameLights& lights, bool reuseShadowMap);
    void readBack(RenderTexture& texture, GlFramebuffer& fb);
    void warnOnce(const std::string& message);
    // Warns once per message about a GL error raised while drawing `drawing`.
    void warnOnGlError(const std::string& drawing);

    std::unique_ptr<GlContext> context_;
    // The lit programs: plain, skinned on the GPU, and the moving water surface, each with and
    // without the alpha cut, the shadow map and the main texture, lit by every light, the sun
    // alone or unlit (`glLitVariant`).
    enum LitVariant { kPlain = 0, kSkinned = 1, kWater = 2 };
    struct LitProgram {
        GlProgram program;
        int mainTexST = -1, color = -1, emission = -1, cutoff = -1, wave = -1, boneCount = -1;
    };
    LitProgram lit_[kGlLitVariants];
    // Whether the camera being drawn samples the shadow map (one was drawn for this frame).
    bool shadowedScene_ = false;
    // The frame's point and spot lights, and whether a draw none of them reaches may take the
    // sun-only programs (the first light is directional and the only directional one).
    struct LocalLight {
        Vector3 position;
        float range;
    };
    std::vector<LocalLight> localLights_;
    bool sunOnlyLights_ = false;
    bool reachedByLocalLight(const Renderer& renderer) const;
    // The shells of outlined materials: plain, and skinned on the GPU.
    struct OutlineProgram {
        GlProgram program;
        int width = -1, color = -1, boneCount = -1;
    };
    OutlineProgram outline_[2];
    struct RunRecord;
    // The shell of the run just drawn (its vertex array still bound).
    void drawOutline(const RunRecord& run, const MaterialLook& look);
    struct ShadowProgram {
        GlProgram program;
        int lightMatrix = -1, boneCount = -1;
    };
    ShadowProgram shadow_[2];
    struct SkyProgram {
        GlProgram program;
        int inverseViewProj = -1, zenith = -1, horizon = -1, ground = -1, sun = -1, sunColor = -1;
    } sky_;
    unsigned skyVao_ = 0;
    unsigned frameUbo_ = 0;
    // Bone palettes: each skinned renderer's matrices at an offset the GL accepts for a
    // uniform block binding, uploaded once per frame.
    struct Palette {
        std::size_t offset = 0;  // bytes
        int count = 0;
    };
    std::vector<std::pair<const Renderer*, Palette>> palettes_;
    std::vector<float> paletteData_;
    std::vector<Matrix4x4> boneScratch_;
    unsigned bonesUbo_ = 0;
    std::size_t bonesUboCapacity_ = 0;
    std::size_t uboAlignment_ = 256;
    unsigned shadowFbo_ = 0, shadowTexture_ = 0;
    int shadowSize_ = 1024;
    int maxShadowSize_ = 4096;
    // The map last drawn: its light, the light's turn, its centre and matrix.
    bool shadowDrawn_ = false, shadowReused_ = false;
    std::int32_t shadowLightId_ = 0;
    Quaternion shadowRotation_;
    Vector3 shadowCentre_;
    float shadowMatrix_[16] = {};
    int lastShadowCasters_ = 0;
    std::uint64_t shadowSignature_ = 0;
    GlFramebuffer screen_;
    // A render texture's GL copy, kept while the texture lives (so a picture drawn outside the
    // frame can still be shown by the UI in later frames).
    struct Target {
        Ref<RenderTexture> texture;
        std::unique_ptr<GlFramebuffer> framebuffer;
    };
    std::unordered_map<std::int32_t, Target> targets_;
    GlMeshCache meshes_;
    GlTextureCache textures_;
    GlOverlayPass overlay_;
    GlDebugLinePass debugLines_;
    GlDecalPass decals_;
    GlCanvasPass canvases_;
    GlImagePass image_;
    std::vector<Component*> effects_;
    RenderTexture* pendingDestination_ = nullptr;
    bool wroteDestination_ = false;
    bool inImageEffects_ = false;
    DrawList drawList_;
    std::vector<Renderer*> renderers_;
    std::vector<Light*> lights_;
    std::vector<Component*> found_;
    std::unordered_map<const Renderer*, const GlMeshCache::Entry*> skinnedThisFrame_;
    // One instanced draw's share of a pass: consecutive objects of one mesh and material.
    struct RunRecord {
        const GlMeshCache::Entry* mesh;
        size_t subMesh;
        const Material* material;
        size_t first, count;
        const Palette* palette;  // skinned on the GPU with these bones; null otherwise
        bool allLights;          // a point or spot light reaches one of its objects
        // A renderer whose property block overrides the material's look: a run of its own.
        const Renderer* overriding = nullptr;
        // The mesh the run's objects show (its outline's directions are made from it).
        const Mesh* source = nullptr;
    };
    std::vector<RunRecord> runs_;
    // The shadow map's casters this frame, grouped by mesh before their runs are made.
    struct Caster {
        const GlMeshCache::Entry* mesh;
        const Palette* palette;
        Renderer* renderer;
        size_t order;  // place in the scene's order
    };
    std::vector<Caster> casters_;
    GlInstanceBuffer instances_;
    Mesh skinScratch_;
    std::vector<std::uint8_t> readScratch_;
    std::vector<std::string> warned_;
    GlFrameStats stats_;
    bool drewFrame_ = false;
};

}  // namespace engine
