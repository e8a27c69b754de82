#include "content/ui/demoMenuCanvases.h"

#include <string>
#include <vector>

#include "content/scenes/levelNames.h"
#include "content/ui/controlsMenuCanvas.h"
#include "content/ui/dieMenuGetUp.h"
#include "content/ui/hudCanvas.h"
#include "content/ui/menuQuestion.h"
#include "content/ui/menuWidgets.h"
#include "content/ui/optionsEditorCanvas.h"
#include "content/ui/optionsPhoneSettings.h"
#include "content/ui/saveSlotMenuCanvas.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/backdropBlur.h"
#include "engine/render/material.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/verticalLayoutGroup.h"
#include "src/character/controller/playerController.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/health/health.h"
#include "src/mobile/ads/GameAdsController.h"
#include "src/mobile/ads/PrivacyButtonController.h"
#include "src/save/system/saveGameSlot.h"
#include "src/save/system/saveGameSystem.h"
#include "src/ui/pause/menuPause.h"
#include "src/ui/sceneLoading/QRNLoadingScreenSystem.h"
#include "src/ui/sceneLoading/homeMenu.h"
#include "src/ui/sceneLoading/sceneLoadSystem.h"
#include "src/ui/sceneLoading/sceneSlot.h"

namespace content {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

namespace {

menuPause::submenuInfo screen(const std::string& name, SceneObject& object, engine::Button& first) {
    menuPause::submenuInfo info;
    info.Name = name;
    info.menuGameObject = &object;
    info.setSelectedUIGameObjectOnOpenMenu = true;
    info.UIGameObjectToSelectOnOpenMenu = &first.sceneObject();
    return info;
}

// A level the scene list offers, in the order the run plays them, then the proving ground.
struct LevelEntry {
    const char* name;
    const char* description;
};

// The scene list: a row per level, its panel clear of the ad banner's strip (90 units tall, 8
// above the bottom of the screen).
constexpr float kSceneRows = 6, kSceneRowHeight = 64, kSceneRowSpacing = 6;
constexpr float kSceneListHeight = 600, kSceneListRaise = 48;

const std::vector<LevelEntry>& levelEntries() {
    static const std::vector<LevelEntry> entries = {
        {kCourseLevel, "The training course"},        {kCompoundLevel, "The walled compound"},
        {kOutskirtsLevel, "The open ground outside"}, {kHarbourLevel, "The docks and the water"},
        {kDepotLevel, "The vehicle depot"},           {kProvingLevel, "The proving ground"},
    };
    return entries;
}

// The build index the level `name` is registered under; `fallback` when it is not registered.
int buildIndexOf(const std::string& name, int fallback) {
    for (int i = 0; i < engine::SceneManager::sceneCountInBuildSettings(); ++i)
        if (engine::SceneManager::sceneNameFromBuildIndex(i) == name) return i;
    return fallback;
}

}  // namespace

void addPrivacyButton(SceneObject& screen) {
    // In the screen's top right corner, clear of its title and rows.
    engine::Button& privacy = menuButton(screen, "Privacy Button", "Privacy", Vector2(0, 0));
    auto* rect = privacy.getComponent<engine::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = Vector2(1, 1);
    rect->anchoredPosition = Vector2(-12, -12);
    rect->sizeDelta = Vector2(120, 40);
    // The scene's facade at the click: a level's or the home menu's.
    privacy.onClick.addListener([] {
        if (GameAdsController* ads = GameAdsController::Instance.get()) ads->OpenPrivacySettings();
    });
    // On the screen (hidden while it is built, so the controller wakes with its button): each
    // opening follows the consent state of the moment.
    auto& controller = screen.addComponent<PrivacyButtonController>();
    controller.privacyButton = &privacy.sceneObject();
    privacy.sceneObject().setActive(false);
}

void addPausePrivacyButton(menuPause& hub) {
    for (const menuPause::submenuInfo& screen : hub.submeneInfoList)
        if (screen.Name == kPauseOptionsMenuName && screen.menuGameObject) {
            addPrivacyButton(*screen.menuGameObject);
            // The small options panel has no room beside its title (the Spanish one runs under
            // the corner): the button stands just above the panel's top right corner instead.
            if (engine::Transform* t = screen.menuGameObject->transform().find("Privacy Button"))
                if (auto* rect = t->sceneObject().getComponent<engine::RectTransform>()) {
                    rect->pivot = Vector2(1, 0);
                    rect->anchoredPosition = Vector2(0, 8);
                }
            return;
        }
}

void buildPauseCanvas(menuPause& hub) {
    SceneObject& root = menuCanvas("Pause Canvas", 10);
    hub.mainCanvas = root.getComponent<engine::Canvas>();
    hub.addNewCanvasToList(hub.mainCanvas.get());
    hideHudUnderPlayerMenus(root, hub);

    // The full-screen fade: the level fades in from black, and the paused game shows dimmed.
    SceneObject& fade = menuPanel(root, "Black Bottom Image", Vector2(0, 0), Color(0, 0, 0, 1));
    fade.getComponent<engine::Image>()->raycastTarget = false;
    hub.blackBottomImage = fade.getComponent<engine::Image>();

    // The pause screen hangs in a full-screen holder, so that the blurred backdrop shown with it
    // covers the screen behind the menu; between pauses the backdrop rests hidden on the root.
    SceneObject& holder = menuPanel(root, "Pause Menu Parent", Vector2(0, 0), Color(0, 0, 0, 0));
    holder.getComponent<engine::Image>()->raycastTarget = false;
    hub.pauseMenuParent = &holder.transform();
    SceneObject& backdrop =
        menuPanel(root, "Blur Backdrop", Vector2(0, 0), Color(0.08f, 0.1f, 0.14f, 0));
    backdrop.getComponent<engine::Image>()->raycastTarget = false;
    backdrop.setActive(false);
    hub.blurUIPanel = &backdrop;
    hub.blurUIPanelImage = backdrop.getComponent<engine::Image>();
    hub.blurUIPanelParent = &root.transform();
    hub.blurUIPanelMaterial = engine::Material::create(nullptr);
    backdrop.addComponent<engine::BackdropBlur>().material = hub.blurUIPanelMaterial;
    hub.useBlurUIPanelOnPause = true;
    // Gone a quarter of a second after the resume, rather than dimming the game for seconds.
    hub.blurUIPanelSpeed = 20;
    hub.blurUIPanelAlphaSpeed = 480;

    SceneObject& pause =
        menuPanel(holder, "Pause Menu", Vector2(420, 400), Color(0.05f, 0.07f, 0.1f, 0.92f));
    menuLabel(pause, "Paused", Vector2(0, 140), 40);
    engine::Button& resume = menuButton(pause, "Resume Button", "Resume", Vector2(0, 50));
    resume.onClick.addPersistentListener(hub, &menuPause::pauseGame);
    engine::Button& restart = menuButton(pause, "Restart Button", "Restart", Vector2(0, -20));
    {
        // Restart asks first: the level starts again, and what was not saved is gone. The
        // question covers the whole screen beside the pause panel, whose rows move as areas
        // add their own.
        MenuQuestion& question = menuQuestion(pause, holder, "Restart Question", "Restart",
                                              "Restart this level?", Vector2(400, 200));
        const engine::Ref<menuPause> pauseHub(&hub);
        question.act = [pauseHub] {
            if (menuPause* p = pauseHub.get()) p->restart();
        };
        restart.onClick.addPersistentListener(question, &MenuQuestion::ask);
    }
    engine::Button& home = menuButton(pause, "Home Button", "Home", Vector2(0, -90));
    home.onClick.addPersistentListener(hub, &menuPause::confirmGoToHomeMenu);
    pause.setActive(false);
    hub.pauseMenu = &pause;

    // The death screen: get up (at the last checkpoint reached, else where the body lies), play
    // the level again from its start, or leave for the home menu.
    SceneObject& death =
        menuPanel(root, "Die Menu", Vector2(420, 330), Color(0.25f, 0.03f, 0.03f, 0.92f));
    menuLabel(death, "You died", Vector2(0, 105), 40);
    engine::Button& getUp = menuButton(death, "Get Up Button", "Get Up", Vector2(0, 25));
    // Get Up stands him at a reached checkpoint, else on safe ground, not in what killed him.
    if (auto* ragdoll = hub.sceneObject().getComponent<ragdollActivator>()) {
        auto& standUp = hub.sceneObject().addComponent<dieMenuGetUp>();
        standUp.ragdoll = ragdoll;
        standUp.life = hub.sceneObject().getComponent<health>();
        standUp.controller = hub.sceneObject().getComponent<playerController>();
        getUp.onClick.addPersistentListener(standUp, &dieMenuGetUp::getUp);
    }
    engine::Button& again = menuButton(death, "Try Again Button", "Restart", Vector2(0, -45));
    again.onClick.addPersistentListener(hub, &menuPause::restart);
    engine::Button& leave = menuButton(death, "Leave Button", "Home", Vector2(0, -115));
    leave.onClick.addPersistentListener(hub, &menuPause::confirmGoToHomeMenu);
    death.setActive(false);

    hub.submeneInfoList = {screen(hub.mainPauseMenuName, pause, resume),
                           screen(hub.mainDeathMenuName, death, getUp)};
}

float makeRoomUnderPauseRow(menuPause& hub, const std::string& row, int count) {
    SceneObject* pause = hub.pauseMenu.get();
    if (!pause) return 0;
    engine::Transform& rows = pause->transform();
    float rowY = 0;
    for (int i = 0; i < rows.childCount(); ++i)
        if (rows.getChild(i)->sceneObject().name() == row)
            if (auto* rect = rows.getChild(i)->sceneObject().getComponent<engine::RectTransform>())
                rowY = rect->anchoredPosition.y;
    // The panel grows by the new rows; the row and those above it move up by half of that and
    // the rows below it down by the other half, so the panel stays centred and every row keeps
    // its pitch.
    const float half = kPauseRowPitch * static_cast<float>(count) / 2;
    auto* panel = pause->getComponent<engine::RectTransform>();
    panel->sizeDelta = Vector2(panel->sizeDelta.x, panel->sizeDelta.y + 2 * half);
    for (int i = 0; i < rows.childCount(); ++i) {
        auto* rect = rows.getChild(i)->sceneObject().getComponent<engine::RectTransform>();
        if (!rect) continue;
        const Vector2 at = rect->anchoredPosition;
        rect->anchoredPosition = Vector2(at.x, at.y + (at.y >= rowY ? half : -half));
    }
    return rowY + half - kPauseRowPitch;
}

void addPauseSaveEntries(menuPause& hub, saveGameSystem& saves) {
    SceneObject* pause = hub.pauseMenu.get();
    SceneObject* slotMenu = saves.saveMenu.get();
    if (!pause || !slotMenu) return;
    const float y = makeRoomUnderPauseRow(hub, "Resume Button", 2);
    engine::Button& save = menuButton(*pause, "Pause Save Button", "Save", Vector2(0, y));
    save.onClick.addPersistentListener(hub, &menuPause::openPauseMenuByName,
                                       std::string(kPauseSaveMenuName));
    engine::Button& load =
        menuButton(*pause, "Pause Load Button", "Load", Vector2(0, y - kPauseRowPitch));
    load.onClick.addPersistentListener(hub, &menuPause::openPauseMenuByName,
                                       std::string(kPauseLoadMenuName));

    // Both screens are the save hub's slot panel, prepared as the character's own menu when
    // it opens (filled from the master list, the player's place recorded for the next save)
    // and left with its selection cleared when it closes; the save screen hides the panel's
    // Load button and the load screen its Save button while they are open. As submenus, the
    // pause input goes back from them to the pause screen.
    // With a gamepad the first slot entry (the template) is selected on opening.
    const saveGameSlot* first = saves.saveGameList
                                    ? saves.saveGameList->getComponentInChildren<saveGameSlot>(true)
                                    : nullptr;
    const auto title = [slotMenu](const char* name) -> SceneObject* {
        engine::Transform* t = slotMenu->transform().find(name);
        return t ? &t->sceneObject() : nullptr;
    };
    const auto screen = [&](const char* name, const engine::Ref<engine::Image>& hidden,
                            SceneObject* ownTitle, SceneObject* otherTitle) {
        menuPause::submenuInfo info;
        info.Name = name;
        info.menuGameObject = slotMenu;
        info.isSubMenu = true;
        if (first && first->buttonInfo.button) {
            info.setSelectedUIGameObjectOnOpenMenu = true;
            info.UIGameObjectToSelectOnOpenMenu = &first->buttonInfo.button->sceneObject();
        }
        info.useEventOnOpen = true;
        info.eventOnOpen.addPersistentListener(saves, &saveGameSystem::openSaveGameMenu);
        info.useEventOnClose = true;
        info.eventOnClose.addPersistentListener(saves, &saveGameSystem::closeSaveGameMenu);
        if (engine::Image* button = hidden.get()) {
            info.eventOnOpen.addPersistentListener(button->sceneObject(), &SceneObject::setActive,
                                                   false);
            info.eventOnClose.addPersistentListener(button->sceneObject(), &SceneObject::setActive,
                                                    true);
        }
        // The screen is titled for what it does.
        if (ownTitle && otherTitle) {
            info.eventOnOpen.addPersistentListener(*ownTitle, &SceneObject::setActive, true);
            info.eventOnOpen.addPersistentListener(*otherTitle, &SceneObject::setActive, false);
        }
        hub.submeneInfoList.push_back(std::move(info));
    };
    SceneObject* saveTitle = title(kSaveSlotSaveTitle);
    SceneObject* loadTitle = title(kSaveSlotLoadTitle);
    screen(kPauseSaveMenuName, saves.loadButton, saveTitle, loadTitle);
    screen(kPauseLoadMenuName, saves.saveButton, loadTitle, saveTitle);
}

void buildHomeCanvas(homeMenu& menu, int levelIndex) {
    SceneObject& root = menuCanvas("Home Canvas", 0);
    menuPanel(root, "Backdrop", Vector2(0, 0), Color(0.06f, 0.09f, 0.14f, 1))
        .getComponent<engine::Image>()
        ->raycastTarget = false;

    SceneObject& main = menuPanel(root, "Main Menu", Vector2(480, 440), Color(0, 0, 0, 0.35f));
    menuLabel(main, "Outpost", Vector2(0, 160), 52);
    engine::Button& start = menuButton(main, "Start Button", "Start", Vector2(0, 50));
    start.onClick.addPersistentListener(menu, &homeMenu::loadScene, levelIndex);
    engine::Button& scenes = menuButton(main, "Scenes Button", "Scenes", Vector2(0, -20));
    scenes.onClick.addPersistentListener(menu, &homeMenu::openPauseMenuByName,
                                         std::string("Scene List"));
    engine::Button& options = menuButton(main, "Options Button", "Options", Vector2(0, -90));
    options.onClick.addPersistentListener(menu, &homeMenu::openPauseMenuByName,
                                          std::string("Options"));
    engine::Button& quit = menuButton(main, "Quit Button", "Quit", Vector2(0, -160));
    quit.onClick.addPersistentListener(menu, &homeMenu::confirmExit);

    // The options screen is the options editor: its changes apply at once on the home menu and
    // are kept for the levels and the next start.
    OptionsEditorScreen optionsEditor =
        buildOptionsEditor(root, "Options", "Options", Vector2(0, 0));
    SceneObject& optionsScreen = optionsEditor.panel;
    engine::Button& back =
        menuButton(optionsScreen, "Back Button", "Back",
                   optionsEditor.reset.getComponent<engine::RectTransform>()->anchoredPosition +
                       Vector2(280, 0));
    back.getComponent<engine::RectTransform>()->sizeDelta = Vector2(240, 48);
    back.onClick.addPersistentListener(menu, &homeMenu::openPauseMenuByName,
                                       std::string("Main Menu"));
    optionsScreen.setActive(false);
    addPrivacyButton(optionsScreen);

    // The scene list: one slot per level, built from a slot template when the home menu
    // starts; a slot's button loads its level through the loading screen. Its six rows and
    // Back lie above the ad banner's strip at the bottom of the screen.
    SceneObject& sceneScreen = menuPanelAt(root, "Scene List", Vector2(560, kSceneListHeight),
                                           Vector2(0, kSceneListRaise), Color(0, 0, 0, 0.35f));
    const float top = kSceneListHeight / 2;
    menuLabel(sceneScreen, "Scenes", Vector2(0, top - 36), 40);
    const float rowsHeight = kSceneRows * kSceneRowHeight + (kSceneRows - 1) * kSceneRowSpacing;
    SceneObject& slots =
        menuPanel(sceneScreen, "Scene Slots", Vector2(480, rowsHeight), Color(0, 0, 0, 0));
    slots.getComponent<engine::RectTransform>()->anchoredPosition =
        Vector2(0, top - 72 - rowsHeight / 2);
    slots.getComponent<engine::Image>()->raycastTarget = false;
    auto& column = slots.addComponent<engine::VerticalLayoutGroup>();
    column.spacing = kSceneRowSpacing;
    column.childForceExpandHeight = false;
    column.childControlHeight = false;
    engine::Button& slotButton = menuButton(sceneScreen, "Scene Slot Template", "", Vector2(0, 0));
    slotButton.getComponent<engine::RectTransform>()->sizeDelta = Vector2(480, kSceneRowHeight);
    auto& slot = slotButton.sceneObject().addComponent<sceneSlot>();
    slot.sceneSlotInfo.sceneButton = &slotButton;
    slot.sceneSlotInfo.sceneNameText = &menuLabel(slotButton.sceneObject(), "", Vector2(0, 12), 26);
    slot.sceneSlotInfo.sceneDescriptionText =
        &menuLabel(slotButton.sceneObject(), "", Vector2(0, -16), 18);
    engine::Button& sceneBack =
        menuButton(sceneScreen, "Scenes Back Button", "Back", Vector2(0, -top + 36));
    sceneBack.onClick.addPersistentListener(menu, &homeMenu::openPauseMenuByName,
                                            std::string("Main Menu"));
    sceneScreen.setActive(false);
    auto& list =
        SceneObject::create("Scene List System", &root.transform()).addComponent<sceneLoadSystem>();
    list.mainMenuContent = &main;
    list.sceneLoadMenu = &sceneScreen;
    list.sceneSlotPrefab = &slotButton.sceneObject();
    list.sceneSlotsParent = &slots.transform();
    list.useLoadScreen = true;
    list.sceneInfoList.clear();
    for (const LevelEntry& level : levelEntries()) {
        sceneLoadSystem::sceneInfo entry;
        entry.Name = level.name;
        entry.sceneDescription = level.description;
        // Each level is registered under its name; the build index follows from it.
        entry.sceneNumber = buildIndexOf(level.name, levelIndex);
        entry.fontSize = 18;
        list.sceneInfoList.push_back(entry);
    }

    menu.submenuInfoList = {screen(menu.mainMenuName, main, start),
                            screen("Options", optionsScreen, back),
                            screen("Scene List", sceneScreen, sceneBack)};
    menu.submenuInfoList[0].menuOpened = true;
    menu.useInitialUIElementSelected = true;
    menu.initialUIElementSelected = &start.sceneObject();
    startPhoneSettings();
}

void buildLoadingCanvas(QRNLoadingScreenSystem& screen) {
    SceneObject& root = menuCanvas("Loading Canvas", 0);
    menuPanel(root, "Backdrop", Vector2(0, 0), Color(0.06f, 0.09f, 0.14f, 1))
        .getComponent<engine::Image>()
        ->raycastTarget = false;
    menuLabel(root, "Outpost", Vector2(0, 220), 52);

    SceneObject& ring =
        menuPanel(root, "Loading Ring", Vector2(180, 180), Color(0.9f, 0.7f, 0.2f, 1));
    ring.getComponent<engine::RectTransform>()->anchoredPosition = Vector2(0, 40);
    auto& fill = *ring.getComponent<engine::Image>();
    fill.type = engine::Image::Type::Filled;
    fill.fillMethod = engine::Image::FillMethod::Radial360;
    fill.setFillAmount(0);
    fill.raycastTarget = false;
    screen.fill = &fill;
    screen.percentegeText = &menuLabel(ring, "0 %", Vector2(0, 0), 34);

    // The bar: a slider from 0 to 100 whose fill stretches with the value.
    SceneObject& bar =
        menuPanel(root, "Loading Bar", Vector2(560, 24), Color(0.15f, 0.18f, 0.24f, 1));
    bar.getComponent<engine::RectTransform>()->anchoredPosition = Vector2(0, -110);
    SceneObject& barFill =
        menuPanel(bar, "Loading Bar Fill", Vector2(0, 0), Color(0.9f, 0.7f, 0.2f, 1));
    auto& slider = bar.addComponent<engine::Slider>();
    slider.fillRect = barFill.getComponent<engine::RectTransform>();
    slider.setInteractable(false);
    slider.setMaxValue(100);
    slider.setValue(0);
    screen.mainSlider = &slider;
    screen.mainLoadingText = &menuLabel(root, "Loading... ", Vector2(0, -170), 28);
}

}  // namespace content
