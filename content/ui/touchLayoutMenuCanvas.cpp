#include "content/ui/touchLayoutMenuCanvas.h"

#include <algorithm>
#include <optional>
#include <string>

#include "content/ui/controlsMenuCanvas.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/input/touch/editControlPosition.h"
#include "src/ui/pause/menuPause.h"

namespace content {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

namespace {

constexpr Color kPanelColor{0.05f, 0.07f, 0.1f, 0.92f};
// The pause menu's canvas sorts at 10: while the layout is edited the touch controls are drawn
// over it, so the player sees the buttons he drags, not their dimmed and blurred picture.
constexpr int kTouchControlsOverPause = 11;

// Runs the edit mode for the screen: on while it is open, saved by Save, cancelled when the
// screen closes unsaved. The editor turns the buttons back on as its edit mode ends; while the
// game stays paused they are kept off, so a tap on one cannot fire once the game resumes.
class TouchLayoutEditing : public engine::Behaviour {
  public:
    Ref<menuPause> hub;

    void open() {
        editControlPosition* editor = editorOf();
        if (!editor) return;
        if (!editor->enableButtonEdit) {
            // Back puts the buttons where they were as the screen opened, saved or not.
            editor->buttonsPos.clear();
            for (const Ref<engine::RectTransform>& button : editor->buttons)
                if (engine::RectTransform* rect = button.get()) {
                    rect->applyLayout();
                    const engine::Vector3 at = rect->position();
                    editor->buttonsPos.push_back(editor->GetRelativePosition({at.x, at.y}));
                }
            editor->activateEdit();
        }
        drawOverPause(*editor, true);
    }
    void save() {
        if (editControlPosition* editor = editorOf(); editor && editor->enableButtonEdit) {
            editor->activateEdit();
            keepButtonsOffWhilePaused(*editor);
        }
        if (menuPause* h = hub.get()) h->openPauseMenuByName(kPauseOptionsMenuName);
    }
    void reset() {
        if (editControlPosition* editor = editorOf()) editor->changeToDefault();
    }
    void close() {
        editControlPosition* editor = editorOf();
        if (!editor) return;
        if (editor->enableButtonEdit) {
            editor->disableEdit();
            keepButtonsOffWhilePaused(*editor);
        }
        drawOverPause(*editor, false);
    }

  private:
    int ownOrder_ = 0;
    bool raised_ = false;

    editControlPosition* editorOf() const {
        const menuPause* h = hub.get();
        return h ? h->editControlPositionManager.get() : nullptr;
    }
    void keepButtonsOffWhilePaused(editControlPosition& editor) const {
        const menuPause* h = hub.get();
        if (h && h->gamePaused) editor.changeButtonsState(false);
    }
    void drawOverPause(editControlPosition& editor, bool over) {
        auto* canvas = editor.sceneObject().getComponent<engine::Canvas>();
        if (!canvas || over == raised_) return;
        if (over) {
            ownOrder_ = canvas->sortingOrder;
            canvas->sortingOrder = kTouchControlsOverPause;
        } else {
            canvas->sortingOrder = ownOrder_;
        }
        raised_ = over;
    }
};

// Shows the options' touch layout row only while the touch controls are in use (a keyboard
// player has no buttons to arrange), the Back row and the panel closing up without it.
class TouchLayoutRowShown : public engine::Behaviour {
  public:
    Ref<menuPause> hub;
    Ref<SceneObject> row;
    Ref<engine::RectTransform> back, panel;
    float backWithRow = 0, backWithout = 0, heightWithRow = 0, heightWithout = 0;

    void onEnable() override {
        const menuPause* h = hub.get();
        const bool shown = h && h->isUsingTouchControls() && h->editControlPositionManager;
        if (SceneObject* r = row.get()) r->setActive(shown);
        if (engine::RectTransform* b = back.get())
            b->anchoredPosition.y = shown ? backWithRow : backWithout;
        if (engine::RectTransform* p = panel.get())
            p->sizeDelta.y = shown ? heightWithRow : heightWithout;
    }
};

}  // namespace

void addPauseTouchLayoutEntries(menuPause& hub, SceneObject& options, engine::Button& back) {
    SceneObject* holder =
        options.transform().parent() ? &options.transform().parent()->sceneObject() : nullptr;
    auto* backRect = back.sceneObject().getComponent<engine::RectTransform>();
    auto* optionsRect = options.getComponent<engine::RectTransform>();
    if (!holder || !backRect || !optionsRect) return;

    // The row comes a row's pitch under the lowest row above Back; Back keeps its gap under
    // it, and the panel grows by the pitch.
    constexpr float kPitch = 70;
    const float backY = backRect->anchoredPosition.y;
    std::optional<float> above;
    for (engine::Button* other : options.getComponentsInChildren<engine::Button>(true))
        if (other != &back)
            if (auto* rect = other->sceneObject().getComponent<engine::RectTransform>())
                above =
                    std::min(above.value_or(rect->anchoredPosition.y), rect->anchoredPosition.y);
    const float lowest = above.value_or(backY + kPitch);
    const float rowY = lowest - kPitch;
    engine::Button& row =
        menuButton(options, "Options Touch Layout Button", "Touch Layout", Vector2(0, rowY));
    row.onClick.addPersistentListener(hub, &menuPause::openPauseMenuByName,
                                      std::string(kPauseTouchLayoutMenuName));
    auto& shown = options.addComponent<TouchLayoutRowShown>();
    shown.hub = &hub;
    shown.row = &row.sceneObject();
    shown.back = backRect;
    shown.panel = optionsRect;
    shown.backWithout = backY;
    shown.backWithRow = rowY - (lowest - backY);
    shown.heightWithout = optionsRect->sizeDelta.y;
    shown.heightWithRow = optionsRect->sizeDelta.y + kPitch;

    // The screen keeps to the top left corner, over the HUD there: clear of the touch buttons
    // and of the sticks' zones, which would take a finger meant for its rows while the controls
    // are drawn over the pause menu.
    SceneObject& screen = menuPanel(*holder, "Touch Layout Menu", Vector2(360, 250), kPanelColor);
    auto* screenRect = screen.getComponent<engine::RectTransform>();
    screenRect->anchorMin = screenRect->anchorMax = screenRect->pivot = Vector2(0, 1);
    screenRect->anchoredPosition = Vector2(260, -20);
    menuLabel(screen, "Touch Layout", Vector2(0, 85), 32);
    menuLabel(screen, "Drag a button to move it", Vector2(0, 42), 18);
    auto& editing = screen.addComponent<TouchLayoutEditing>();
    editing.hub = &hub;
    engine::Button& save =
        menuButton(screen, "Touch Layout Save Button", "Save", Vector2(-85, -20));
    save.sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(160, 56);
    save.onClick.addPersistentListener(editing, &TouchLayoutEditing::save);
    engine::Button& reset =
        menuButton(screen, "Touch Layout Reset Button", "Reset", Vector2(85, -20));
    reset.sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(160, 56);
    reset.onClick.addPersistentListener(editing, &TouchLayoutEditing::reset);
    engine::Button& leave = menuButton(screen, "Touch Layout Back Button", "Back", Vector2(0, -88));
    leave.sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(330, 56);
    leave.onClick.addPersistentListener(hub, &menuPause::openPauseMenuByName,
                                        std::string(kPauseOptionsMenuName));
    screen.setActive(false);

    menuPause::submenuInfo info;
    info.Name = kPauseTouchLayoutMenuName;
    info.menuGameObject = &screen;
    info.isSubMenu = true;
    info.setSelectedUIGameObjectOnOpenMenu = true;
    info.UIGameObjectToSelectOnOpenMenu = &save.sceneObject();
    info.useEventOnOpen = true;
    info.eventOnOpen.addPersistentListener(editing, &TouchLayoutEditing::open);
    info.useEventOnClose = true;
    info.eventOnClose.addPersistentListener(editing, &TouchLayoutEditing::close);
    hub.submeneInfoList.push_back(std::move(info));
}

}  // namespace content
