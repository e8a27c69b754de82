// Photos: a camera rendered once into a PNG file in the captures folder, and the in-game gallery
// that lists the captures, shows one full size, pages through them and deletes them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/color.h"
#include "src/prelude.h"

class gameManager;
namespace engine {
class Button;
class Image;
class RawImage;
class ScrollRect;
class Scrollbar;
class Texture2D;
}  // namespace engine

class cameraCaptureSystem : public engine::Behaviour {
  public:
    // One gallery slot: its object, the button that selects it, its thumbnail and the file's
    // name without the folder.
    struct captureButtonInfo {
        Ref<SceneObject> slotGameObject;
        Ref<engine::Button> button;
        Ref<engine::RawImage> capture;
        std::string fileName;
    };

    bool useScreenResolution = false;
    // The capture size in pixels otherwise; also the size gallery textures start at.
    Vector2 captureResolution;
    engine::Color disableButtonsColor;
    engine::Color originalColor;
    bool galleryOpened = false;
    int currentCaptureIndex = 0;
    Ref<engine::ScrollRect> captureListScrollRect;
    // An inactive slot inside the gallery's list: the template of every slot.
    Ref<SceneObject> captureSlotPrefab;
    Ref<engine::Scrollbar> scrollBar;
    Ref<SceneObject> expandedCaptureMenu;
    Ref<engine::RawImage> expandedCaptureImage;
    Ref<engine::Image> expandButton;
    Ref<engine::Image> deleteButton;
    Ref<Camera> customCameraForEditorCaptures;
    // Copied from the game manager.
    bool useRelativePath = false;
    std::string captureFolderName;
    std::string captureFileName;
    // The folder, ending in "/", worked out on first use.
    std::string currentSaveDataPath;
    bool canDelete = false;
    bool canExpand = false;
    std::vector<captureButtonInfo> captureList;
    int previousCaptureAmountInFolder = 0;
    static constexpr const char* glyphs = "abcdefghijklmnopqrstuvwxyz0123456789";
    bool checkSettingsInitialized = false;
    Ref<gameManager> gameSystemManager;

    void start() override;

    void setMainSettings();
    // Renders `camera` once and writes the picture as a new file; true when it was written.
    bool takeCapture(Camera* camera);
    void takeCaptureWithCameraEditor();

    void openCaptureGallery() { openOrCloseCapturesGallery(true); }
    void closeCaptureGallery() { openOrCloseCapturesGallery(false); }
    void openOrCloseCapturesGallery(bool state);
    // Selects the slot of `button` (none when it is no slot's), and enables the buttons to match.
    void getSaveButtonSelected(engine::Button* button);
    void expandCapture();
    void expandNextCapture();
    void expandPreviousCapture();
    void closeExpandCaptureMenu() { setButtonsState(false); }
    void deleteCapture();
    void deleteExpandedCapture();

    // The folder (with its trailing "/"), the files of the gallery oldest first, and the name
    // the next capture takes.
    std::string captureFolder();
    std::vector<std::string> capturesOldestFirst();
    std::string newCaptureName();

    const engine::MessageTable* messageTable() const override;

  private:
    // The size of a capture: the screen's or `captureResolution`, at least 1 x 1.
    std::pair<int, int> captureSize() const;
    // Textures of the slots' thumbnails, by slot.
    std::vector<std::shared_ptr<engine::Texture2D>> slotTextures_;
    void loadCaptures();
    void setButtonsState(bool state);
    void showExpanded();
    void removeSelectedSlot();
    void resetScroll();
};
