// A canvas: the root of a UI tree, or a nested canvas that overrides the draw order of its part.
//
// Screen-space canvases (overlay, and camera, which places the same layout in front of a camera
// for drawing) lay out and hit-test in screen pixels: their world coordinates are pixels from the
// bottom left. World-space canvases sit in the scene like any object and need `worldCamera` to
// convert screen points. Overlay canvases are drawn over (in front of) all others; among canvases
// of one kind a higher `sortingOrder` is in front.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/uiCamera.h"

namespace engine {

class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // Nested canvases only: use this canvas's sortingOrder instead of the parent's draw order.
    bool overrideSorting = false;
    Ref<UiCamera> worldCamera;
    float planeDistance = 100;
    float referencePixelsPerUnit = 100;

    // The scale from canvas units to pixels: the CanvasScaler's when one is enabled on this
    // object, else the value set here (1 by default). Nested canvases use their root's.
    float scaleFactor() const;
    void setScaleFactor(float scale);

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // Screen-space root canvases size and place their own rectangle.
    bool drivesOwnRect() const;
    bool isScreenSpace() const;
    // The camera for screen conversions: null for screen-space canvases.
    const UiCamera* eventCamera() const;
    RectTransform* rectTransform() const;

    void awake() override;

  private:
    float scaleFactor_ = 1;
};

}  // namespace engine
