#include "content/ui/saveSlotMenuCanvas.h"

#include "content/ui/menuQuestion.h"
#include "content/ui/menuWidgets.h"
#include "content/ui/saveSlotMark.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollRect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "engine/ui/verticalLayoutGroup.h"
#include "src/save/system/saveGameSlot.h"
#include "src/save/system/saveGameSystem.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr float kEntryWidth = 760;
constexpr float kEntryHeight = 104;

engine::RectTransform& rectOf(SceneObject& object, Vector2 size, Vector2 position) {
    auto& rt = object.addComponent<engine::RectTransform>();
    rt.sizeDelta = size;
    rt.anchoredPosition = position;
    return rt;
}

// A left-aligned text of an entry, placed from the entry's centre.
engine::Text& entryText(SceneObject& entry, const std::string& name, Vector2 position, int size) {
    SceneObject& object = SceneObject::create(name, &entry.transform());
    rectOf(object, Vector2(240, size * 1.6f), position);
    auto& text = object.addComponent<engine::Text>();
    text.font = engine::TrueTypeFont::systemDefault();
    text.fontSize = size;
    text.color = Color(1, 1, 1, 1);
    text.alignment = engine::TextAnchor::MiddleLeft;
    text.raycastTarget = false;
    return text;
}

// The template entry: a button over the whole entry, the screenshot on the left and the texts
// beside it. Its button selects the entry on the hub; copies are retargeted to themselves.
void templateEntry(SceneObject& list, saveGameSystem& hub) {
    SceneObject& entry = SceneObject::create("Save Game Slot 1", &list.transform());
    rectOf(entry, Vector2(kEntryWidth, kEntryHeight), Vector2(0, 0));
    auto& background = entry.addComponent<engine::Image>();
    background.color = Color(0.16f, 0.2f, 0.28f, 1);
    auto& button = entry.addComponent<engine::Button>();
    button.targetGraphic = &background;
    // The key and gamepad navigation lights an entry as the pointer does; the chosen entry's
    // mark is the menu's SaveSlotMark, which follows the hub.
    button.colors.selectedColor = Color(1.35f, 1.35f, 1.35f, 1);
    button.colors.highlightedColor = Color(1.7f, 1.7f, 1.7f, 1);
    button.onClick.addPersistentListener(hub, &saveGameSystem::getSaveButtonSelected, &button);

    SceneObject& icon = SceneObject::create("Screenshot", &entry.transform());
    rectOf(icon, Vector2(160, 90), Vector2(-kEntryWidth / 2 + 90, 0));
    auto& picture = icon.addComponent<engine::RawImage>();
    picture.raycastTarget = false;

    auto& slot = entry.addComponent<saveGameSlot>();
    saveGameSystem::buttonInfo& info = slot.buttonInfo;
    info.slotGameObject = &entry;
    info.button = &button;
    info.icon = &picture;
    info.saveNumber = &entryText(entry, "Slot Number", Vector2(-60, 26), 26);
    info.chapterName = &entryText(entry, "Chapter", Vector2(-60, -18), 20);
    info.playTime = &entryText(entry, "Play Time", Vector2(190, 26), 22);
    info.saveDate = &entryText(entry, "Date", Vector2(190, -4), 20);
    info.saveHour = &entryText(entry, "Hour", Vector2(190, -30), 20);
}

}  // namespace

void buildSaveSlotCanvas(saveGameSystem& hub) {
    SceneObject& canvas = menuCanvas("Save Slot Menu Canvas", 20);
    SceneObject& menu =
        menuPanel(canvas, "Save Slot Menu", Vector2(900, 640), Color(0.05f, 0.07f, 0.1f, 0.92f));
    // One title for each screen the panel serves; the screen opening shows its own.
    menuLabel(menu, "Save Game", Vector2(0, 280), 34).sceneObject().setName(kSaveSlotSaveTitle);
    SceneObject& loadTitle = menuLabel(menu, "Load Game", Vector2(0, 280), 34).sceneObject();
    loadTitle.setName(kSaveSlotLoadTitle);
    loadTitle.setActive(false);

    // The scroll view: the viewport shows the list, the bar on its right scrolls it.
    SceneObject& view = SceneObject::create("Slot List View", &menu.transform());
    rectOf(view, Vector2(800, 450), Vector2(-20, 20));
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    SceneObject& viewport = SceneObject::create("Viewport", &view.transform());
    auto& viewportRect = viewport.addComponent<engine::RectTransform>();
    viewportRect.anchorMin = Vector2(0, 0);
    viewportRect.anchorMax = Vector2(1, 1);
    viewportRect.sizeDelta = Vector2(0, 0);
    SceneObject& list = SceneObject::create("Slot List", &viewport.transform());
    auto& listRect = list.addComponent<engine::RectTransform>();
    listRect.anchorMin = Vector2(0, 1);
    listRect.anchorMax = Vector2(1, 1);
    listRect.pivot = Vector2(0.5f, 1);
    listRect.sizeDelta = Vector2(0, 4 * (kEntryHeight + 8));
    auto& layout = list.addComponent<engine::VerticalLayoutGroup>();
    layout.spacing = 8;
    layout.childControlWidth = false;
    layout.childControlHeight = false;
    layout.childForceExpandWidth = false;
    layout.childForceExpandHeight = false;
    layout.childAlignment = engine::TextAnchor::UpperCenter;
    scroll.viewport = &viewportRect;
    scroll.content = &listRect;

    SceneObject& bar = SceneObject::create("Slot Scroll Bar", &menu.transform());
    rectOf(bar, Vector2(20, 450), Vector2(400, 20));
    bar.addComponent<engine::Image>().color = Color(0.2f, 0.2f, 0.24f, 1);
    SceneObject& handle = SceneObject::create("Handle", &bar.transform());
    auto& handleRect = handle.addComponent<engine::RectTransform>();
    handleRect.anchorMin = Vector2(0, 0);
    handleRect.anchorMax = Vector2(1, 1);
    handleRect.sizeDelta = Vector2(0, 0);
    handle.addComponent<engine::Image>().color = Color(0.6f, 0.6f, 0.66f, 1);
    auto& scrollbar = bar.addComponent<engine::Scrollbar>();
    scrollbar.handleRect = &handleRect;
    scrollbar.direction = engine::Scrollbar::Direction::BottomToTop;
    scroll.setVerticalScrollbar(&scrollbar);

    templateEntry(list, hub);

    // The actions, coloured by the hub as allowed or not for the selected entry.
    engine::Button& save = menuButton(menu, "Save Button", "Save", Vector2(-330, -260));
    engine::Button& load = menuButton(menu, "Load Button", "Load", Vector2(-110, -260));
    engine::Button& remove = menuButton(menu, "Delete Button", "Delete", Vector2(110, -260));
    engine::Button& close = menuButton(menu, "Close Button", "Close", Vector2(330, -260));
    for (engine::Button* b : {&save, &load, &remove, &close})
        b->sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(200, 56);
    save.onClick.addPersistentListener(hub, &saveGameSystem::saveGame);
    load.onClick.addPersistentListener(hub, &saveGameSystem::loadGame);
    // Delete asks first: a deleted slot is gone for good, and Delete stands beside Load and
    // Close. The question covers the whole panel; only Yes deletes, and a slot with nothing to
    // delete asks nothing.
    MenuQuestion& question = menuQuestion(menu, menu, "Delete Question", "Delete",
                                          "Delete this save?", Vector2(460, 220));
    const engine::Ref<saveGameSystem> saves(&hub);
    question.allowed = [saves] { return saves.get() && saves->canDelete; };
    question.act = [saves] {
        if (saveGameSystem* s = saves.get()) s->deleteGame();
    };
    remove.onClick.addPersistentListener(question, &MenuQuestion::ask);
    close.onClick.addPersistentListener(hub, &saveGameSystem::closeSaveGameMenu);

    menu.addComponent<SaveSlotMark>().hub = &hub;
    hub.saveMenu = &menu;
    hub.saveButton = save.sceneObject().getComponent<engine::Image>();
    hub.loadButton = load.sceneObject().getComponent<engine::Image>();
    hub.deleteButton = remove.sceneObject().getComponent<engine::Image>();
    hub.scrollBar = &scrollbar;
    hub.saveGameList = &list;
    menu.setActive(false);
}

}  // namespace content
