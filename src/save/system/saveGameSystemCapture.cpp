// The slot screenshot: the player's view (or the station's photo camera) drawn with the frame
// into a target of `captureResolution` and written as PNG once the frame is drawn.
#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/renderTexture.h"
#include "engine/render/texture2D.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveGameSystem.h"

namespace {

// The view settings of `source`, over the whole target (a split-screen viewport of the source
// would otherwise leave the rest of the picture blank).
void copyView(const Camera& source, Camera& capture) {
    capture.fieldOfView = source.fieldOfView;
    capture.nearClipPlane = source.nearClipPlane;
    capture.farClipPlane = source.farClipPlane;
    capture.cullingMask = source.cullingMask;
    capture.clearFlags = source.clearFlags;
    capture.backgroundColor = source.backgroundColor;
    capture.orthographic = source.orthographic;
    capture.orthographicSize = source.orthographicSize;
    capture.layerCullDistances = source.layerCullDistances;
    capture.layerCullSpherical = source.layerCullSpherical;
    capture.useOcclusionCulling = source.useOcclusionCulling;
    capture.allowHDR = source.allowHDR;
    capture.allowMSAA = source.allowMSAA;
    capture.depth = source.depth;
}

}  // namespace

void saveGameSystem::saveCameraView(int slot) {
    Camera* source = photoCapturer.get();
    if (!source) source = Camera::main();
    if (!source) return;
    const int width = std::max(1, static_cast<int>(captureResolution.x));
    const int height = std::max(1, static_cast<int>(captureResolution.y));
    engine::RenderTexture* target = engine::RenderTexture::getTemporary(width, height, 24);
    if (!target) return;

    // The capture camera rides on the source camera, so the picture is the view the frame
    // ends with (the camera rig moves after the updates that save). A source on an inactive
    // object (a station's photo camera switched off) lends its pose as it stands.
    SceneObject& capturer = SceneObject::create("Save Screenshot Camera");
    Transform& from = source->sceneObject().transform();
    if (source->sceneObject().activeInHierarchy()) {
        capturer.transform().setParent(&from, false);
        capturer.transform().setLocalPosition(Vector3(0, 0, 0));
        capturer.transform().setLocalRotation(Quaternion::identity());
    } else {
        capturer.transform().setPosition(from.position());
        capturer.transform().setRotation(from.rotation());
    }
    auto& capture = capturer.addComponent<Camera>();
    copyView(*source, capture);
    capture.targetTexture = target;

    pendingCaptures_.push_back(pendingCapture{slot, &capturer, target});
    startTask(writeCapturedView(slot));
}

engine::Task saveGameSystem::writeCapturedView(int slot) {
    co_await engine::waitForEndOfFrame();
    auto it = std::find_if(pendingCaptures_.begin(), pendingCaptures_.end(),
                           [slot](const pendingCapture& c) { return c.slot == slot; });
    if (it == pendingCaptures_.end()) co_return;
    pendingCapture capture = *it;
    pendingCaptures_.erase(it);
    engine::RenderTexture* target = capture.target.get();
    if (target) {
        engine::RenderTexture* previous = engine::RenderTexture::active();
        engine::RenderTexture::setActive(target);
        engine::Texture2D shot(target->width(), target->height(), engine::TextureFormat::RGB24,
                               false);
        shot.readPixels(engine::Rect(0, 0, static_cast<float>(target->width()),
                                     static_cast<float>(target->height())),
                        0, 0, false);
        engine::RenderTexture::setActive(previous);
        if (!saveFileStore::writeBytes(screenshotPath(slot), shot.encodeToPNG()))
            engine::Debug::logWarning("WARNING: the screenshot of slot " +
                                      std::to_string(slot + 1) + " could not be written");
    }
    endCapture(capture);

    // The entry was filled when the save was written, before the picture existed.
    if (slot >= 0 && slot < static_cast<int>(saveGameListElements.size()) &&
        saveGameListElements[static_cast<size_t>(slot)].infoAdded)
        for (const saveStationInfo& save : currentSaveList())
            if (save.saveNumber == slot) {
                updateSaveSlotContent(slot, save);
                break;
            }
}

void saveGameSystem::endCapture(pendingCapture& capture) {
    if (SceneObject* capturer = capture.capturer.get()) {
        if (auto* camera = capturer->getComponent<Camera>()) camera->targetTexture = nullptr;
        engine::Object::destroy(capturer);
    }
    if (engine::RenderTexture* target = capture.target.get())
        engine::RenderTexture::releaseTemporary(target);
}

void saveGameSystem::onDestroy() {
    // Captures still waiting for their frame end with the system: no camera is left drawing.
    for (pendingCapture& capture : pendingCaptures_) endCapture(capture);
    pendingCaptures_.clear();
}

void saveGameSystem::setPhotoCapturerState(bool state) {
    if (!isPhysicalSaveStation) return;
    if (Camera* camera = photoCapturer.get()) camera->setEnabled(state);
}
