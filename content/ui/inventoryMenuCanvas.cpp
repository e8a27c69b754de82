#include "content/ui/inventoryMenuCanvas.h"

#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/button.h"
#include "engine/ui/gridLayoutGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/items/inventoryManager.h"
#include "src/items/inventoryMenuIconElement.h"
#include "src/items/inventoryQuickAccessSlotsSystem.h"
#include "src/items/inventoryWeightManager.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr float kCell = 110;

engine::RectTransform& rectOf(SceneObject& object, Vector2 size, Vector2 position) {
    auto& rt = object.addComponent<engine::RectTransform>();
    rt.sizeDelta = size;
    rt.anchoredPosition = position;
    return rt;
}

engine::Text& panelText(SceneObject& parent, const std::string& name, Vector2 size,
                        Vector2 position, int fontSize, engine::TextAnchor alignment) {
    SceneObject& object = SceneObject::create(name, &parent.transform());
    rectOf(object, size, position);
    auto& text = object.addComponent<engine::Text>();
    text.font = engine::TrueTypeFont::systemDefault();
    text.fontSize = fontSize;
    text.color = Color(1, 1, 1, 1);
    text.alignment = alignment;
    text.raycastTarget = false;
    return text;
}

// Shows the carried weight and the selected item's weight while the panel is shown.
class InventoryWeightLabel : public engine::Behaviour {
  public:
    engine::Ref<inventoryWeightManager> weight;
    engine::Ref<inventoryManager> inventory;
    engine::Ref<engine::Text> total;
    engine::Ref<engine::Text> selected;
    void update() override {
        if (!weight || !inventory) return;
        if (total) total->text = "Weight: " + weight->totalInventoryWeightText;
        if (!selected) return;
        const inventoryInfo& current = inventory->getCurrentInventoryObjectInfo();
        selected->text = inventory->isCurrentObjectNotNull()
                             ? "Weight per unit: " + format(current.weight)
                             : std::string();
    }

  private:
    static std::string format(float value) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", value);
        return buffer;
    }
};

// The template slot widget: a button over the cell, the icon, name and amount, the pressed
// and equipped marks, and the empty look.
SceneObject& slotWidgetTemplate(SceneObject& grid, inventoryManager& inventory) {
    SceneObject& slot = SceneObject::create("Inventory Object", &grid.transform());
    rectOf(slot, Vector2(kCell, kCell), Vector2(0, 0));
    auto& widget = slot.addComponent<inventoryMenuIconElement>();
    auto& background = slot.addComponent<engine::Image>();
    background.color = Color(0.16f, 0.2f, 0.28f, 1);
    auto& button = slot.addComponent<engine::Button>();
    button.targetGraphic = &background;
    button.colors.selectedColor = Color(2.4f, 2.2f, 1.2f, 1);
    button.colors.highlightedColor = Color(1.7f, 1.7f, 1.7f, 1);
    button.onClick.addPersistentListener(inventory, &inventoryManager::getPressedButton, &button);
    widget.button = &button;

    SceneObject& pressed = SceneObject::create("Pressed Icon", &slot.transform());
    rectOf(pressed, Vector2(kCell, 6), Vector2(0, -kCell / 2 + 3));
    auto& pressedImage = pressed.addComponent<engine::Image>();
    pressedImage.color = Color(1, 0.85f, 0.3f, 1);
    pressedImage.raycastTarget = false;
    widget.pressedIcon = &pressed;

    SceneObject& filled = SceneObject::create("Active Slot Content", &slot.transform());
    rectOf(filled, Vector2(kCell, kCell), Vector2(0, 0));
    widget.activeSlotContent = &filled;
    SceneObject& picture = SceneObject::create("Icon", &filled.transform());
    rectOf(picture, Vector2(56, 56), Vector2(0, 12));
    auto& icon = picture.addComponent<engine::RawImage>();
    icon.color = Color(0.75f, 0.8f, 0.7f, 1);
    icon.raycastTarget = false;
    widget.icon = &icon;
    widget.iconName = &panelText(filled, "Icon Name", Vector2(kCell - 8, 22), Vector2(0, -34), 15,
                                 engine::TextAnchor::MiddleCenter);
    widget.amount = &panelText(filled, "Amount", Vector2(kCell - 10, 22), Vector2(0, 40), 17,
                               engine::TextAnchor::MiddleRight);
    SceneObject& equipped = SceneObject::create("Equiped Icon", &filled.transform());
    rectOf(equipped, Vector2(14, 14), Vector2(-kCell / 2 + 12, kCell / 2 - 12));
    auto& equippedImage = equipped.addComponent<engine::Image>();
    equippedImage.color = Color(0.3f, 0.9f, 0.4f, 1);
    equippedImage.raycastTarget = false;
    widget.equipedIcon = &equipped;

    SceneObject& empty = SceneObject::create("Empty Slot Content", &slot.transform());
    rectOf(empty, Vector2(kCell, kCell), Vector2(0, 0));
    widget.emptySlotContent = &empty;
    return slot;
}

}  // namespace

void buildInventoryMenuCanvas(inventoryManager& inventory, inventoryWeightManager* weight) {
    SceneObject& canvas = menuCanvas("Inventory Menu", 30);
    SceneObject& panel =
        menuPanel(canvas, "Inventory Panel", Vector2(1180, 660), Color(0.05f, 0.07f, 0.1f, 0.92f));
    menuLabel(panel, "Inventory", Vector2(0, 296), 34);

    SceneObject& grid = SceneObject::create("Inventory List Content", &panel.transform());
    rectOf(grid, Vector2(6 * (kCell + 8), 2 * (kCell + 8) + 8), Vector2(-200, 150));
    auto& layout = grid.addComponent<engine::GridLayoutGroup>();
    layout.cellSize = Vector2(kCell, kCell);
    layout.spacing = Vector2(8, 8);
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 6;
    SceneObject& slotTemplate = slotWidgetTemplate(grid, inventory);
    slotTemplate.setActive(false);

    // The selected item's area, right of the grid.
    SceneObject& info = SceneObject::create("Object Info", &panel.transform());
    rectOf(info, Vector2(360, 300), Vector2(390, 130));
    inventory.currentObjectName = &panelText(info, "Current Object Name", Vector2(340, 36),
                                             Vector2(0, 120), 26, engine::TextAnchor::MiddleLeft);
    inventory.currentObjectInfo = &panelText(info, "Current Object Info", Vector2(340, 120),
                                             Vector2(0, 30), 17, engine::TextAnchor::UpperLeft);
    SceneObject& picture = SceneObject::create("Object Image", &info.transform());
    rectOf(picture, Vector2(90, 90), Vector2(120, -90));
    auto& image = picture.addComponent<engine::RawImage>();
    image.color = Color(0.75f, 0.8f, 0.7f, 1);
    image.raycastTarget = false;
    image.setEnabled(false);
    inventory.objectImage = &image;
    auto& labels = panel.addComponent<InventoryWeightLabel>();
    labels.inventory = &inventory;
    labels.weight = weight;
    labels.selected = &panelText(info, "Object Weight", Vector2(340, 28), Vector2(0, -50), 17,
                                 engine::TextAnchor::MiddleLeft);
    labels.total = &panelText(panel, "Inventory Weight", Vector2(400, 30), Vector2(-360, -20), 20,
                              engine::TextAnchor::MiddleLeft);

    // The option buttons.
    struct Option {
        const char* name;
        const char* label;
        void (inventoryManager::*action)();
        float x;
    };
    const Option options[] = {
        {"Use Button", "Use", &inventoryManager::inputUseCurrentObjectFromMenu, -420},
        {"Equip Button", "Equip", &inventoryManager::inputEquipCurrentObjectFromMenu, -130},
        {"Unequip Button", "Unequip", &inventoryManager::inputUnEquipCurrentObjectFromMenu, -130},
        {"Drop Button", "Drop", &inventoryManager::inputDropCurrentObject, 160},
        {"Close Button", "Close", &inventoryManager::openOrCLoseInventoryFromTouch, 450},
    };
    for (const Option& option : options) {
        engine::Button& button =
            menuButton(panel, option.name, option.label, Vector2(option.x, -100));
        button.onClick.addPersistentListener(inventory, option.action);
        auto* graphic = button.sceneObject().getComponent<engine::Image>();
        const std::string name = option.name;
        if (name == "Use Button") inventory.useButtonImage = graphic;
        if (name == "Equip Button") {
            inventory.equipButtonImage = graphic;
            inventory.equipButton = &button.sceneObject();
        }
        if (name == "Unequip Button") {
            inventory.unequipButtonImage = graphic;
            inventory.unequipButton = &button.sceneObject();
            button.sceneObject().setActive(false);
        }
        if (name == "Drop Button") inventory.dropButtonImage = graphic;
    }
    inventory.buttonUsable = Color(0.18f, 0.24f, 0.34f, 1);
    inventory.buttonNotUsable = Color(0.12f, 0.12f, 0.12f, 0.6f);

    // The quick-access bar's home inside the menu, along the panel's bottom.
    if (inventoryQuickAccessSlotsSystem* bar = inventory.mainInventoryQuickAccessSlotsSystem.get())
        if (SceneObject* home = bar->quickAccessSlotsParentOnInventory.get()) {
            home->transform().setParent(&panel.transform(), false);
            if (auto* rt = home->getComponent<engine::RectTransform>())
                rt->anchoredPosition = Vector2(0, -250);
            home->setActive(true);
        }

    inventory.inventoryPanel = &panel;
    inventory.objectIcon = &slotTemplate;
    inventory.inventoryListContent = &grid;
    panel.setActive(false);
}

}  // namespace content
