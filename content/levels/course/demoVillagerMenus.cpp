#include "content/levels/course/demoVillagerMenus.h"

#include <string>

#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/verticalLayoutGroup.h"
#include "src/progression/dialog/dialogSystem.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// A pooled answer widget: its button hands itself to the player's dialog player.
class DialogAnswerWidget : public engine::Behaviour {
  public:
    engine::Ref<dialogSystem> dialog;
    void pressed() {
        if (dialogSystem* d = dialog.get())
            d->setDialogContentAnswer(getComponent<engine::Button>());
    }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                      .add("pressed", &DialogAnswerWidget::pressed);
        return &table;
    }
};

}  // namespace

// The dialog panel along the bottom of the screen: the speaker's name, the line, the answers
// stacked on the right, and the next and close buttons.
void buildDialogPanel(dialogSystem& dialog) {
    SceneObject& canvas = menuCanvas("Dialog Canvas", 22);
    SceneObject& panel = menuPanelAt(canvas, "Dialog Panel", Vector2(1100, 310), Vector2(0, -185),
                                     Color(0.07f, 0.09f, 0.12f, 0.93f));
    dialog.dialogPanel = &panel;
    dialog.currentDialogOwnerNameText = &menuLabel(panel, "", Vector2(-420, 125), 28);
    dialog.currentDialogOwnerNameText->color = Color(1, 0.82f, 0.45f, 1);
    dialog.mainLineText = &wideMenuLabel(panel, Vector2(0, 30), 1040, 24);
    dialog.dialogContentWithoutOptions = &SceneObject::create("Plain Line", &panel.transform());
    dialog.dialogContentWithOptions = &SceneObject::create("Line With Answers", &panel.transform());
    // The line sits in the middle of the panel alone, above the answers with them.
    const auto place = [&](const char* name, Vector2 at) {
        SceneObject& where = SceneObject::create(name, &panel.transform());
        where.addComponent<engine::RectTransform>().anchoredPosition = at;
        where.transform().setLocalPosition(Vector3(at.x, at.y, 0));
        return &where.transform();
    };
    dialog.mainLineTextWithoutOptions = place("Line Place", Vector2(0, 30));
    dialog.mainLineTextWithOptions = place("Line Place Above Answers", Vector2(0, 80));

    SceneObject& options = menuPanelAt(panel, "Dialog Answers", Vector2(560, 150),
                                       Vector2(150, -70), Color(0, 0, 0, 0));
    dialog.dialogOptionsPanel = &options;
    dialog.dialogOptionsParent = &options.transform();
    auto& stack = options.addComponent<engine::VerticalLayoutGroup>();
    stack.spacing = 6;
    stack.childForceExpandHeight = false;
    stack.childControlHeight = false;
    // Each answer widget goes to its place down the answers area as the pool grows.
    SceneObject& option = SceneObject::createTemplate("Dialog Answer", &options.transform());
    auto& rect = option.addComponent<engine::RectTransform>();
    rect.sizeDelta = Vector2(540, 42);
    auto& image = option.addComponent<engine::Image>();
    image.color = Color(0.18f, 0.24f, 0.34f, 1);
    auto& button = option.addComponent<engine::Button>();
    button.targetGraphic = &image;
    button.colors.highlightedColor = Color(1.8f, 1.8f, 1.8f, 1);
    auto& widget = option.addComponent<DialogAnswerWidget>();
    widget.dialog = &dialog;
    button.onClick.addPersistentListener(widget, &DialogAnswerWidget::pressed);
    engine::Text& text = menuLabel(option, "", Vector2(0, 0), 22);
    text.getComponent<engine::RectTransform>()->sizeDelta = Vector2(520, 40);
    dialog.dialogOptionPrefab = &option;

    engine::Button& next = menuButton(panel, "Dialog Next Button", "Next", Vector2(400, -110));
    next.onClick.addListener([d = engine::Ref<dialogSystem>(&dialog)] {
        if (d) d->setNextDialog();
    });
    dialog.nextLineButton = &next.sceneObject();
    engine::Button& close = menuButton(panel, "Dialog Close Button", "Close", Vector2(400, -110));
    close.onClick.addListener([d = engine::Ref<dialogSystem>(&dialog)] {
        if (d) d->closeDialog();
    });
    dialog.closeDialogButton = &close.sceneObject();
    // One of the two shows at a time, in the same place: the dialog picks it for each line.
    close.sceneObject().setActive(false);
    panel.setActive(false);
}

}  // namespace content
