/*
 * Gives the player a camera-capture gallery that is built entirely in code and driven by two keys.
 * A key press reaches PhotoKeys by method name through its message table; PhotoKeys asks the
 * capture system for the picture or switches the gallery, and it holds the guards for both. View,
 * Delete, Previous, Next and the slot buttons call the capture system directly, while Close and
 * Back go through PhotoKeys because they change state it looks after. The gallery canvas's own
 * active flag is the shared record of whether the gallery is open. addPlayerPhotos has to build
 * the canvas and fill the references before it binds the keys.
 */
#include "content/player/playerPhotos.h"

#include <string>

#include "content/player/playerHints.h"
#include "content/scenes/levelActions.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/input/keyCode.h"
#include "engine/ui/button.h"
#include "engine/ui/gridLayoutGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollRect.h"
#include "src/camera/captures/cameraCaptureSystem.h"
#include "src/camera/captures/captureSlot.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;

constexpr const char* kGroup = "Photos";
const engine::Color kButtonsOn(0.18f, 0.24f, 0.34f, 1), kButtonsOff(0.12f, 0.12f, 0.14f, 0.6f);

// The photo key and the gallery: a picture of the camera's view, and the gallery opened over
// the game with the pointer shown and the player standing still, closed with the same key.
class PhotoKeys : public engine::Behaviour {
  public:
    // Filled by addPlayerPhotos, apart from expanded, which buildGallery sets. The hub may be
    // null: the gallery then still opens, without the cursor and menu changes.
    Ref<cameraCaptureSystem> captures;
    Ref<playerCamera> camera;
    Ref<playerController> motor;
    Ref<menuPause> hub;
    Ref<SceneObject> gallery;
    Ref<SceneObject> expanded;
    // Counts the pictures takeCapture reported as written; deleting a photo does not lower it.
    int photosTaken = 0;

    // Does nothing while the gallery is open, so the list being looked at does not gain a picture
    // and no message is shown over it.
    void takePhoto() {
        cameraCaptureSystem* c = captures.get();
        playerCamera* rig = camera.get();
        if (!c || !rig || galleryOpen()) return;
        const bool written = c->takeCapture(rig->getMainCamera());
        if (written) ++photosTaken;
        showPlayerMessage(sceneObject(), written ? "Photo saved to the gallery (Home)"
                                                 : "The photo could not be saved");
    }

    // Serves both the gallery key and the Close button. Opening is a request that setGalleryOpen
    // may turn down, in which case nothing changes.
    void toggleGallery() { setGalleryOpen(!galleryOpen()); }

    // Leaves the full-size view for the list. Closing the gallery runs it too: the view keeps its
    // own active flag under the hidden canvas and would otherwise be there again at the next
    // opening.
    void back() {
        if (SceneObject* e = expanded.get()) e->setActive(false);
        if (cameraCaptureSystem* c = captures.get()) c->closeExpandCaptureMenu();
    }

    // Read from the canvas rather than kept in a separate flag, so the two cannot disagree.
    bool galleryOpen() const { return gallery && gallery->activeSelf(); }

    // The names bindInputHandler looks up, added to those of Behaviour. The table is static, so it
    // is built once and shared. Renaming an entry means changing the string in addPlayerPhotos as
    // well.
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("takePhoto", &PhotoKeys::takePhoto)
                .add("toggleGallery", &PhotoKeys::toggleGallery)
                .add("back", &PhotoKeys::back);
        return &table;
    }

  private:
    // The one place that opens or closes the gallery. A call for the state it is already in
    // returns early, so the hub and the motor are not told twice. The refusals below apply to
    // opening alone; closing has to pass, because the open gallery itself counts as a player menu.
    void setGalleryOpen(bool state) {
        SceneObject* g = gallery.get();
        cameraCaptureSystem* c = captures.get();
        if (!g || !c || state == galleryOpen()) return;
        // A menu already open (the pause menu, the inventory), a device's screen in use and the
        // death screen keep the gallery shut.
        if (state && motor &&
            (motor->isPlayerMenuActive() || motor->isPlayerDead() || motor->isUsingDevice()))
            return;
        if (const menuPause* h = hub.get(); state && h && (h->gamePaused || h->dead)) return;
        g->setActive(state);
        if (!state) back();
        c->openOrCloseCapturesGallery(state);
        if (menuPause* h = hub.get()) {
            h->showOrHideCursor(state);
            // The flags run opposite ways: opening passes true to show the cursor and false here,
            // and closing passes the reverse, so each call made on opening is undone by the same
            // call on closing.
            h->changeCursorState(!state);
            h->openOrClosePlayerMenu(state, nullptr, false);
            h->usingDeviceState(state);
        }
        // Outside the hub's block, so the player stands still under the gallery even when he has
        // no menuPause.
        if (playerController* m = motor.get()) m->changeScriptState(!state);
    }
};

// A menu button with its size replaced. At the default width of 150, buttons placed 170 apart
// leave a gap of 20.
engine::Button& galleryButton(SceneObject& parent, const char* name, const char* label, Vector2 at,
                              Vector2 size = Vector2(150, 44)) {
    engine::Button& button = menuButton(parent, name, label, at);
    button.sceneObject().getComponent<engine::RectTransform>()->sizeDelta = size;
    return button;
}

// The gallery, opaque over the HUD and its messages: the slots in a scrolled grid with View,
// Delete and Close below, and the full-size view over it with Previous, Next and Back.
SceneObject& buildGallery(cameraCaptureSystem& captures, PhotoKeys& keys) {
    SceneObject& canvas = menuCanvas("Photo Gallery", 12);
    SceneObject& panel =
        menuPanel(canvas, "Gallery Panel", Vector2(760, 520), engine::Color(0.06f, 0.08f, 0.1f, 1));
    menuLabel(panel, "Photos", Vector2(0, 226), 28);

    SceneObject& view =
        menuPanel(panel, "Capture List", Vector2(720, 330), engine::Color(0.1f, 0.12f, 0.15f, 1));
    view.getComponent<engine::RectTransform>()->anchoredPosition = Vector2(0, 20);
    SceneObject& content = SceneObject::create("Capture List Content", &view.transform());
    auto& contentRect = content.addComponent<engine::RectTransform>();
    // Anchored along the view's top edge with the pivot there too, so the content is as wide as
    // the view and a greater height extends it downwards, leaving the first row in place.
    contentRect.anchorMin = Vector2(0, 1);
    contentRect.anchorMax = Vector2(1, 1);
    contentRect.pivot = Vector2(0.5f, 1);
    contentRect.sizeDelta = Vector2(0, 300);
    auto& grid = content.addComponent<engine::GridLayoutGroup>();
    // The same 16:9 shape as the photos. Three cells and two gaps take 3 * 208 + 2 * 16 = 656 of
    // the view's 720; a fourth would need 880.
    grid.cellSize = Vector2(208, 117);
    grid.spacing = Vector2(16, 16);
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.content = &contentRect;
    scroll.horizontal = false;
    captures.captureListScrollRect = &scroll;

    // The slot template: a button with the thumbnail over it; each slot's button picks it.
    SceneObject& slot = SceneObject::create("Capture Slot", &content.transform());
    slot.addComponent<engine::RectTransform>();
    auto& frame = slot.addComponent<engine::Image>();
    frame.color = engine::Color(0.25f, 0.3f, 0.38f, 1);
    auto& pick = slot.addComponent<engine::Button>();
    pick.targetGraphic = &frame;
    SceneObject& thumb = SceneObject::create("Thumbnail", &slot.transform());
    auto& thumbRect = thumb.addComponent<engine::RectTransform>();
    thumbRect.anchorMin = Vector2(0, 0);
    thumbRect.anchorMax = Vector2(1, 1);
    // Stretched over the slot but 8 smaller each way, which leaves 4 of the frame visible on each
    // side: 200 by 109 in a 208 by 117 cell.
    thumbRect.sizeDelta = Vector2(-8, -8);
    auto& picture = thumb.addComponent<engine::RawImage>();
    // The picture covers most of the button, so it lets the pointer through to the frame behind
    // it.
    picture.raycastTarget = false;
    auto& record = slot.addComponent<captureSlot>();
    record.captureInfo.button = &pick;
    record.captureInfo.capture = &picture;
    // The listener passes the slot's own button, the one also recorded in captureInfo, so the
    // capture system is told which slot was picked without an index.
    pick.onClick.addPersistentListener(captures, &cameraCaptureSystem::getSaveButtonSelected,
                                       &pick);
    captures.captureSlotPrefab = &slot;

    engine::Button& show = galleryButton(panel, "View Photo", "View", Vector2(-170, -190));
    show.onClick.addPersistentListener(captures, &cameraCaptureSystem::expandCapture);
    engine::Button& remove = galleryButton(panel, "Delete Photo", "Delete", Vector2(0, -190));
    remove.onClick.addPersistentListener(captures, &cameraCaptureSystem::deleteCapture);
    engine::Button& close = galleryButton(panel, "Close Gallery", "Close", Vector2(170, -190));
    // Goes through PhotoKeys rather than the capture system, so the cursor, the pause hub and the
    // motor are put back along with hiding the canvas.
    close.onClick.addPersistentListener(keys, &PhotoKeys::toggleGallery);
    captures.expandButton = show.sceneObject().getComponent<engine::Image>();
    captures.deleteButton = remove.sceneObject().getComponent<engine::Image>();
    captures.originalColor = kButtonsOn;
    captures.disableButtonsColor = kButtonsOff;

    // A child of the canvas, not of the gallery panel, and made after it, so it draws on top.
    SceneObject& full = menuPanel(canvas, "Expanded Photo", Vector2(700, 460),
                                  engine::Color(0.02f, 0.02f, 0.03f, 1));
    SceneObject& big = SceneObject::create("Expanded Photo Image", &full.transform());
    auto& bigRect = big.addComponent<engine::RectTransform>();
    // Shown at the size the photo is taken. Raised by 30, the image spans -150 to 210 in height
    // and stays clear of the button row centred at -190.
    bigRect.sizeDelta = Vector2(kPhotoWidth, kPhotoHeight);
    bigRect.anchoredPosition = Vector2(0, 30);
    captures.expandedCaptureImage = &big.addComponent<engine::RawImage>();
    captures.expandedCaptureMenu = &full;
    galleryButton(full, "Previous Photo", "Previous", Vector2(-170, -190))
        .onClick.addPersistentListener(captures, &cameraCaptureSystem::expandPreviousCapture);
    galleryButton(full, "Next Photo", "Next", Vector2(0, -190))
        .onClick.addPersistentListener(captures, &cameraCaptureSystem::expandNextCapture);
    galleryButton(full, "Back To Gallery", "Back", Vector2(170, -190))
        .onClick.addPersistentListener(keys, &PhotoKeys::back);
    keys.expanded = &full;
    return canvas;
}

}  // namespace

// Needs the controller with its camera rig, the input manager and the registry. All are checked
// before anything is created, so a player lacking one gets no half-built gallery.
void addPlayerPhotos(SceneObject& player) {
    auto* motor = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();
    auto* registry = player.getComponent<playerComponentsManager>();
    playerCamera* camera = motor ? motor->playerCameraManager.get() : nullptr;
    if (!motor || !router || !registry || !camera) return;

    auto& keys = player.addComponent<PhotoKeys>();
    SceneObject& holder = SceneObject::create("Photo Captures");
    auto& captures = holder.addComponent<cameraCaptureSystem>();
    captures.captureResolution = Vector2(kPhotoWidth, kPhotoHeight);
    SceneObject& gallery = buildGallery(captures, keys);
    // Inactive from the start, because galleryOpen reads this flag: left active, the first press
    // of the gallery key would close it instead of opening it.
    gallery.setActive(false);
    registry->mainCameraCaptureSystem = &captures;
    camera->mainCameraCaptureSystem = &captures;
    keys.captures = &captures;
    keys.camera = camera;
    keys.motor = motor;
    keys.hub = player.getComponent<menuPause>();
    keys.gallery = &gallery;

    using press = inputManager::buttonType;
    // The number in each action is the position of its key in the list before it. Both act on
    // getKeyDown, so holding the gallery key does not open and close it over and over.
    addLevelKeyGroup(
        *router, kGroup,
        {{"Take Photo", engine::KeyCode::Print, "Print Screen"},
         {"Photo Gallery", engine::KeyCode::Home}},
        {{"Take Photo", 0, press::getKeyDown}, {"Photo Gallery", 1, press::getKeyDown}});
    // The gallery key closes the gallery too, which counts as a menu open over the game.
    for (playerInputManager::multiAxes& group : router->multiAxesList)
        if (group.axesName == kGroup)
            for (playerInputManager::Axes& entry : group.axes)
                if (entry.Name == "Photo Gallery") entry.canBeUsedOnPausedGame = true;
    // Bound after the group exists. The group and action names must match those above, and the
    // last argument must be a name in PhotoKeys' message table.
    router->bindInputHandler(kGroup, "Take Photo", keys, "takePhoto");
    router->bindInputHandler(kGroup, "Photo Gallery", keys, "toggleGallery");
}

}  // namespace content
