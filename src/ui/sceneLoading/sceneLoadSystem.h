// The home menu's list of playable scenes: one slot per listed scene, built from a slot template
// on the first frame; a slot's button loads its scene through the loading-screen hand-off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Button;
class RawImage;
class Scrollbar;
class ScrollRect;
class Task;
class Text;
}  // namespace engine

class sceneLoadSystem : public engine::Behaviour {
  public:
    struct sceneInfo {
        std::string Name;
        std::string sceneDescription;
        // Build index of the scene.
        int sceneNumber = 0;
        Ref<Texture> sceneImage;
        // The button of this scene's slot, filled at start.
        Ref<engine::Button> sceneButton;
        bool addSceneToList = true;
        int fontSize = 20;
    };
    // The parts of one slot.
    struct sceneSlotInfo {
        Ref<engine::Text> sceneNameText;
        Ref<engine::Text> sceneDescriptionText;
        Ref<engine::RawImage> sceneImage;
        Ref<engine::Button> sceneButton;
    };

    Ref<SceneObject> mainMenuContent;
    Ref<SceneObject> sceneLoadMenu;
    // The slot template: a scene object carrying a `sceneSlot`.
    Ref<SceneObject> sceneSlotPrefab;
    Ref<Transform> sceneSlotsParent;
    Ref<engine::Scrollbar> mainScrollbar;
    Ref<engine::ScrollRect> mainScrollRect;
    std::vector<sceneInfo> sceneInfoList;
    int startingSceneIndex = 1;
    bool addSceneNumberToName = true;
    bool instantiateScenePanelsActivated = true;
    bool useLoadScreen = false;
    int loadScreenScene = 1;
    bool useLastSceneIndexAsLoadScreen = true;
    std::string sceneToLoadAsyncPrefsName = "SceneToLoadAsync";
    bool checkLoadingScreenSceneConfigured = true;
    std::string loadingScreenSceneName = "Loading Screen Scene";

    void start() override;

    // Bound to every slot's button: loads the scene of the entry holding that button.
    void loadScene(engine::Button* buttonToCheck);

    // Edit-time list tools.
    void setSceneNumberInOrder();
    void setSceneNumberInOrderByIndex(int index);
    void enableAddSceneToListByIndex(int index) { setAddSceneToListFrom(index, true); }
    void disableAddSceneToListByIndex(int index) { setAddSceneToListFrom(index, false); }

    const engine::MessageTable* messageTable() const override;

  private:
    void setAddSceneToListFrom(int index, bool state);
    // Opens the scene list for one frame to put its scroll view at the top, then hides it.
    engine::Task resetScrollPosition();
};
