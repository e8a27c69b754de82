#include "content/ui/controlsMenuCanvas.h"

#include <string>

#include "content/ui/demoMenuCanvases.h"
#include "content/ui/menuWidgets.h"
#include "content/ui/touchLayoutMenuCanvas.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/verticalLayoutGroup.h"
#include "src/input/editButtonInput.h"
#include "src/input/editInputPanelInfo.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/ui/pause/menuPause.h"

namespace content {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

namespace {

constexpr Color kPanelColor{0.05f, 0.07f, 0.1f, 0.92f};

engine::RectTransform& rectOf(SceneObject& o) {
    return *o.getComponent<engine::RectTransform>();
}

// A text of one rebind button, `width` wide at `x` from the button's centre.
engine::Text& rowText(SceneObject& button, const char* name, float x, float width,
                      engine::TextAnchor alignment) {
    engine::Text& text = menuLabel(button, name, Vector2(x, 0), 20);
    text.text.clear();
    text.alignment = alignment;
    rectOf(text.sceneObject()).sizeDelta = Vector2(width, 30);
    return text;
}

menuPause::submenuInfo subMenu(const char* name, SceneObject& screen, engine::Button& first) {
    menuPause::submenuInfo info;
    info.Name = name;
    info.menuGameObject = &screen;
    info.isSubMenu = true;
    info.setSelectedUIGameObjectOnOpenMenu = true;
    info.UIGameObjectToSelectOnOpenMenu = &first.sceneObject();
    return info;
}

// The rebind menu: the group's name over its page of actions, the pages made by the table from
// the page template on the first opening; the arrows page through the groups.
SceneObject& buildControlsScreen(SceneObject& holder, playerInputManager& router,
                                 inputManager& table, menuPause& hub) {
    SceneObject& screen = menuPanel(holder, "Controls Menu", Vector2(640, 640), kPanelColor);
    // The title names the page's group.
    router.currentInputPanelListText =
        &menuLabel(screen, "Controls", Vector2(0, 280), 34).sceneObject();

    // The page template: a column of action buttons, stacked from the top.
    SceneObject& page =
        menuPanel(screen, "Input Panel Template", Vector2(560, 440), Color(0, 0, 0, 0));
    rectOf(page).anchoredPosition = Vector2(0, 10);
    page.getComponent<engine::Image>()->raycastTarget = false;
    auto& column = page.addComponent<engine::VerticalLayoutGroup>();
    column.spacing = 4;
    column.childForceExpandHeight = false;
    column.childControlHeight = false;
    auto& pageInfo = page.addComponent<editInputPanelInfo>();
    pageInfo.editInputPanelGameObject = &page;
    pageInfo.buttonsParent = &page.transform();

    // One action: its name on the left, its key on the right; a click starts the capture of
    // the next key pressed.
    engine::Button& button = menuButton(page, "Input Button Template", "", Vector2(0, 0));
    SceneObject& buttonObject = button.sceneObject();
    // The menu's button label is not needed: the row shows two texts of its own.
    if (auto* label = buttonObject.getComponentInChildren<engine::Text>(true))
        label->sceneObject().setActive(false);
    rectOf(buttonObject).sizeDelta = Vector2(540, 32);
    auto& edit = buttonObject.addComponent<editButtonInput>();
    edit.actionNameText =
        &rowText(buttonObject, "Action Name", -90, 340, engine::TextAnchor::MiddleLeft);
    edit.actionKeyText =
        &rowText(buttonObject, "Action Key", 180, 160, engine::TextAnchor::MiddleRight);
    button.onClick.addPersistentListener(table, &inputManager::startEditingInput, &buttonObject);
    pageInfo.editButtonInputGameObject = &buttonObject;
    page.setActive(false);
    router.editInputPanelPrefab = &page;

    engine::Button& previous =
        menuButton(screen, "Controls Previous Button", "<", Vector2(-230, -260));
    rectOf(previous.sceneObject()).sizeDelta = Vector2(80, 56);
    previous.onClick.addPersistentListener(router, &playerInputManager::setPreviousInputPanel);
    engine::Button& next = menuButton(screen, "Controls Next Button", ">", Vector2(230, -260));
    rectOf(next.sceneObject()).sizeDelta = Vector2(80, 56);
    next.onClick.addPersistentListener(router, &playerInputManager::setNextInputPanel);
    engine::Button& back = menuButton(screen, "Controls Back Button", "Back", Vector2(0, -260));
    rectOf(back.sceneObject()).sizeDelta = Vector2(260, 56);
    back.onClick.addPersistentListener(hub, &menuPause::openPauseMenuByName,
                                       std::string(kPauseOptionsMenuName));
    // Why a pressed key was refused, between the page and the buttons.
    engine::Text& refusal = menuLabel(screen, "", Vector2(0, -221), 18);
    refusal.sceneObject().setName("Controls Refusal");
    rectOf(refusal.sceneObject()).sizeDelta = Vector2(620, 22);
    table.rebindRefusalText = &refusal;
    screen.setActive(false);
    router.editInputMenu = &screen;

    menuPause::submenuInfo info = subMenu(kPauseControlsMenuName, screen, back);
    // The table fills the pages from its actions on the first opening and shows the first one;
    // leaving the menu, by Back or by the pause key, ends a capture that still waits for its key
    // and saves the key-binding file when a key was captured.
    info.useEventOnOpen = true;
    info.eventOnOpen.addPersistentListener(router, &playerInputManager::setEditInputMenuOpenedState,
                                           true);
    info.eventOnOpen.addPersistentListener(router, &playerInputManager::openInputMenu);
    info.useEventOnClose = true;
    info.eventOnClose.addListener([capture = engine::Ref<inputManager>(&table)] {
        if (capture && capture->isEditingInput()) capture->cancelEditingInput();
    });
    info.eventOnClose.addPersistentListener(
        router, &playerInputManager::setEditInputMenuOpenedState, false);
    info.eventOnClose.addPersistentListener(router,
                                            &playerInputManager::checkIfSaveInputAfterRebind);
    hub.submeneInfoList.push_back(std::move(info));
    return screen;
}

}  // namespace

void addPauseOptionsEntries(menuPause& hub, playerInputManager& router, inputManager& table) {
    SceneObject* pause = hub.pauseMenu.get();
    if (!pause || !pause->transform().parent()) return;
    SceneObject& holder = pause->transform().parent()->sceneObject();
    const float y = makeRoomUnderPauseRow(hub, "Resume Button", 1);
    engine::Button& row = menuButton(*pause, "Pause Options Button", "Options", Vector2(0, y));
    row.onClick.addPersistentListener(hub, &menuPause::openPauseMenuByName,
                                      std::string(kPauseOptionsMenuName));

    SceneObject& options = menuPanel(holder, "Options Menu", Vector2(420, 330), kPanelColor);
    menuLabel(options, "Options", Vector2(0, 110), 40);
    engine::Button& controls =
        menuButton(options, "Options Controls Button", "Controls", Vector2(0, 20));
    controls.onClick.addPersistentListener(hub, &menuPause::openPauseMenuByName,
                                           std::string(kPauseControlsMenuName));
    engine::Button& back = menuButton(options, "Options Back Button", "Back", Vector2(0, -90));
    back.onClick.addPersistentListener(hub, &menuPause::openPauseMenuByName, hub.mainPauseMenuName);
    options.setActive(false);
    hub.submeneInfoList.push_back(subMenu(kPauseOptionsMenuName, options, controls));
    addPauseTouchLayoutEntries(hub, options, back);

    buildControlsScreen(holder, router, table, hub);
}

}  // namespace content
