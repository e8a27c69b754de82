#include "app/screenshotRecorder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/bounds.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/render/gl/glRenderBackend.h"
#include "engine/render/postProcessSettings.h"
#include "engine/render/renderer.h"
#include "engine/render/skinnedMeshRenderer.h"

namespace app {

namespace {

engine::SceneObject* findSubject(const char* name) {
    if (!name) return nullptr;
    if (engine::SceneObject* o = engine::SceneObject::find(name)) return o;
    return engine::SceneObject::findWithTag(name);
}

// The middle of what the object shows: of a character's skinned body, the mean of its bones
// (they follow a ragdoll as it falls, and leave out the weapons and gear it carries); else of
// what its renderers draw; else a metre above it.
engine::Vector3 subjectCentre(const engine::SceneObject& o) {
    const auto renderers = o.getComponentsInChildren<engine::Renderer>();
    for (const engine::Renderer* r : renderers) {
        const auto* skin = dynamic_cast<const engine::SkinnedMeshRenderer*>(r);
        if (!skin || !skin->enabled()) continue;
        engine::Vector3 sum;
        int count = 0;
        for (const auto& bone : skin->bones) {
            if (!bone) continue;
            sum += bone->position();
            ++count;
        }
        if (count > 0) return sum / float(count);
    }
    bool any = false;
    engine::Bounds all;
    for (const engine::Renderer* r : renderers) {
        if (!r->enabled() || r->forceRenderingOff) continue;
        if (any)
            all.encapsulate(r->bounds());
        else
            all = r->bounds();
        any = true;
    }
    return any ? all.center : o.transform().position() + engine::Vector3::up();
}

}  // namespace

std::unique_ptr<ScreenshotRecorder> ScreenshotRecorder::create(int every, std::string folder,
                                                               std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec || !std::filesystem::is_directory(folder)) {
        error = "cannot make the screenshot folder " + folder + (ec ? ": " + ec.message() : "");
        return nullptr;
    }
    auto gl = engine::GlRenderBackend::createOffscreen(error);
    if (!gl) return nullptr;
    std::unique_ptr<ScreenshotRecorder> r(new ScreenshotRecorder());
    r->gl_ = std::move(gl);
    r->every_ = every < 1 ? 1 : every;
    r->folder_ = std::move(folder);
    return r;
}

ScreenshotRecorder::~ScreenshotRecorder() = default;

void ScreenshotRecorder::renderFrame(const std::vector<engine::Camera*>& cameras) {
    ++frame_;
    const bool periodic = frame_ % every_ == 0;
    // A camera drawing into a texture (a save's screenshot) needs its frame drawn.
    const bool offscreen = std::any_of(cameras.begin(), cameras.end(),
                                       [](const engine::Camera* c) { return c->targetTexture; });
    if (!periodic && named_.empty() && !offscreen) return;
    gl_->renderFrame(cameras);
    if (periodic) {
        char name[32];
        std::snprintf(name, sizeof name, "frame-%06ld.png", frame_);
        if (gl_->writeScreenshot(folder_ + "/" + name)) ++written_;
    }
    // Shots from a view of their own draw the frame again from there; the game's own frame
    // (above) stays what its cameras and render textures were given.
    bool ownView = true;
    for (const std::string& name : named_) {
        const auto moment = std::find_if(moments_.begin(), moments_.end(),
                                         [&](const KeyMoment& m) { return name == m.name; });
        const ShotView view = moment != moments_.end() ? moment->view : ShotView{};
        const bool framed = view.subject && drawFromView(view, cameras);
        if (!framed && !ownView) gl_->renderFrame(cameras);
        ownView = !framed;
        if (gl_->writeScreenshot(folder_ + "/" + name + ".png")) ++written_;
    }
    named_.clear();
}

bool ScreenshotRecorder::drawFromView(const ShotView& view,
                                      const std::vector<engine::Camera*>& cameras) {
    engine::SceneObject* subject = findSubject(view.subject);
    if (!subject) {
        engine::Debug::logWarning(std::string("Screenshot: no \"") + view.subject +
                                  "\" to frame, the game's own view is taken");
        return false;
    }
    engine::Vector3 centre = subjectCentre(*subject);
    engine::Vector3 forward = subject->transform().forward();
    if (engine::SceneObject* other = findSubject(view.toward)) {
        const engine::Vector3 there = subjectCentre(*other);
        forward = there - centre;
        centre = (centre + there) * 0.5f;
    }
    centre.y += view.lift;
    forward.y = 0;
    forward = forward.sqrMagnitude() > 1e-6f ? forward.normalized() : engine::Vector3::forward();
    const engine::Vector3 up = engine::Vector3::up();
    const engine::Vector3 right = engine::Vector3::cross(up, forward);

    const engine::Vector3 eye = centre + right * view.right + up * view.up + forward * view.forward;
    // The main camera's post effect (a doorway's adapted look) lives on its own object: the
    // view is then drawn through the main camera itself, moved to the view for this picture
    // and put back as it was.
    if (engine::Camera* main = engine::Camera::main()) {
        const auto* look = main->sceneObject().getComponent<engine::PostProcessEffect>();
        if (look && look->isActiveAndEnabled() && look->wantsImage()) {
            drawThroughCamera(*main, eye, centre, cameras);
            return true;
        }
    }
    if (!viewCamera_) {
        engine::SceneObject& o = engine::SceneObject::createTemplate("Key Moment View");
        engine::Camera& camera = o.addComponent<engine::Camera>();
        camera.fieldOfView = kViewFieldOfView;
        camera.nearClipPlane = kViewNearClip;
        camera.farClipPlane = kViewFarClip;
        viewCamera_ = &camera;
    }
    engine::Camera& camera = *viewCamera_;
    // Drawn after every game camera and over the whole screen, so the game's are skipped.
    camera.depth = 1e6f;
    if (const engine::Camera* main = engine::Camera::main()) {
        camera.clearFlags = main->clearFlags;
        camera.backgroundColor = main->backgroundColor;
    }
    camera.transform().setPosition(eye);
    camera.transform().lookAt(centre);
    std::vector<engine::Camera*> withView = cameras;
    withView.push_back(&camera);
    gl_->renderFrame(withView);
    return true;
}

void ScreenshotRecorder::drawThroughCamera(engine::Camera& camera, engine::Vector3 eye,
                                           engine::Vector3 centre,
                                           const std::vector<engine::Camera*>& cameras) {
    engine::Transform& t = camera.transform();
    const engine::Vector3 position = t.localPosition();
    const engine::Quaternion rotation = t.localRotation();
    const float fieldOfView = camera.fieldOfView, nearClip = camera.nearClipPlane,
                farClip = camera.farClipPlane;
    t.setPosition(eye);
    t.lookAt(centre);
    camera.fieldOfView = kViewFieldOfView;
    camera.nearClipPlane = kViewNearClip;
    camera.farClipPlane = kViewFarClip;
    gl_->renderFrame(cameras);
    t.setLocalPositionAndRotation(position, rotation);
    camera.fieldOfView = fieldOfView;
    camera.nearClipPlane = nearClip;
    camera.farClipPlane = farClip;
}

// A camera asked to render outside the frame is drawn at once, interval or not.
bool ScreenshotRecorder::renderCameraNow(engine::Camera& camera) {
    return gl_->renderCameraNow(camera);
}

bool ScreenshotRecorder::blit(engine::RenderTexture& source, engine::RenderTexture& destination,
                              const engine::Material* material, int pass) {
    return gl_->blit(source, destination, material, pass);
}

}  // namespace app
