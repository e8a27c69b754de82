// The loading screen: reads the target scene's build index from the hand-off preference,
// loads it in the background with a progress display and activates it on a key press.
#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/prelude.h"

namespace engine {
class AsyncOperation;
class Image;
class Slider;
class Text;
}  // namespace engine

class QRNLoadingScreenSystem : public engine::Behaviour {
  public:
    int currentSceneIndexToLoad = 0;
    bool activateLoadOnStart = false;
    std::string sceneToLoadAsyncPrefsName = "SceneToLoadAsync";
    float loadScreenProgressLerpSpeed = 10;
    bool useFakeLoadProgress = false;
    float fakeLoadSpeed = 0;
    bool activateChangeOfSceneOnAnyKeyPressDownEnabled = true;
    bool ignoreKeyPressedActive = false;
    bool ignoreMousePressed = false;
    bool useCircleImageLoad = true;
    bool useSliderLoad = true;
    bool useTextLoad = true;
    bool useTextPercentageLoad = true;
    bool showDebugPrint = true;
    bool useEventOnLoadComplete = false;
    Event<> eventOnLoadComplete;
    Ref<engine::Image> fill;
    Ref<engine::Slider> mainSlider;
    Ref<engine::Text> mainLoadingText;
    Ref<engine::Text> percentegeText;

    // Run-time state.
    bool sceneLoaded = false;
    bool keyPressed = false;
    float currentProgressPercentage = 0;
    // The value the displays show, moving toward `currentProgressPercentage`.
    float shownPercentage = 0;
    bool loading() const { return static_cast<bool>(operation); }

    void start() override;
    void update() override;

    void activateSceneLoad();
    void setKeyPressedState(bool state) { keyPressed = state; }

  private:
    std::shared_ptr<engine::AsyncOperation> operation;
    float fakeProgress = 0;
    void updateDisplays();
};
