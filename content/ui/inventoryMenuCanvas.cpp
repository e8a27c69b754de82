#include "content/ui/inventoryMenuCanvas.h"

#include "content/ui/menuWidgets.h"
#include "content/ui/pauseClosesMenu.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/contentSizeFitter.h"
#include "engine/ui/gridLayoutGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectMask2D.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollRect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "engine/ui/uiScreen.h"
#include "engine/ui/verticalLayoutGroup.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/inventory/inventoryWeightManager.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/ui/localization/localizedText.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr float kCell = 110;
// The panel, and the window in it through which the object view's camera is seen (panel units,
// centred on the panel).
const Vector2 kPanelSize(1180, 660);
constexpr float kViewLeft = 335, kViewRight = 575, kViewBottom = -65, kViewTop = 60;
// The action buttons' four columns, evenly spaced across the panel with the margin of its slots
// (30 units) at both ends, and their width.
constexpr float kButtonWidth = 260;
constexpr float kButtonColumns[] = {-430, -143.33f, 143.33f, 430};
// Far below the level, where nothing else is drawn.
const engine::Vector3 kObjectViewAt(0, -400, 0);

engine::RectTransform& rectOf(SceneObject& object, Vector2 size, Vector2 position) {
    auto& rt = object.addComponent<engine::RectTransform>();
    rt.sizeDelta = size;
    rt.anchoredPosition = position;
    return rt;
}

// A menu button of the action rows, in its column's width.
engine::Button& actionButton(SceneObject& panel, const char* name, const char* label,
                             Vector2 position) {
    engine::Button& button = menuButton(panel, name, label, position);
    button.sceneObject().getComponent<engine::RectTransform>()->sizeDelta.x = kButtonWidth;
    return button;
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

// The text is drawn from its size down to `smallest`, the largest that fits its rectangle.
void fitDown(engine::Text& text, int smallest) {
    text.resizeTextForBestFit = true;
    text.resizeTextMaxSize = text.fontSize;
    text.resizeTextMinSize = smallest;
}

// Keeps the object view's camera on the panel's window, wherever the screen's size puts it.
class ObjectViewWindow : public engine::Behaviour {
  public:
    engine::Ref<engine::Camera> camera;
    void lateUpdate() override {
        engine::Camera* view = camera.get();
        auto* rect = sceneObject().getComponent<engine::RectTransform>();
        const float width = static_cast<float>(engine::UiScreen::width());
        const float height = static_cast<float>(engine::UiScreen::height());
        if (!view || !rect || width <= 0 || height <= 0) return;
        const auto corners = rect->worldCorners();
        view->rect = engine::Rect(corners[0].x / width, corners[0].y / height,
                                  (corners[2].x - corners[0].x) / width,
                                  (corners[2].y - corners[0].y) / height);
    }
};

// The selected item's area says what it is for while no item is selected.
class SelectionHint : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> name;
    engine::Ref<SceneObject> hint;
    void lateUpdate() override {
        SceneObject* shown = hint.get();
        const engine::Text* selected = name.get();
        const bool none = !selected || selected->text.empty();
        if (shown && shown->activeSelf() != none) shown->setActive(none);
    }
};

// The selected item's picture shows the item's own icon: the inventory only switches it on and
// off with the selection. An item without an icon shows no picture rather than a blank square.
class SelectedItemPicture : public engine::Behaviour {
  public:
    engine::Ref<inventoryManager> inventory;
    engine::Ref<engine::RawImage> picture;
    void lateUpdate() override {
        engine::RawImage* image = picture.get();
        const inventoryManager* bag = inventory.get();
        if (!image || !bag || !image->enabled()) return;
        engine::Texture* icon = bag->secondObjectToCombine.icon.get();
        if (!icon) {
            image->setEnabled(false);
            return;
        }
        if (image->texture.get() != icon) image->texture = icon;
    }
};

engine::Image& panelPiece(SceneObject& panel, const char* name, float left, float right,
                          float bottom, float top, Color color) {
    SceneObject& piece = SceneObject::create(name, &panel.transform());
    rectOf(piece, Vector2(right - left, top - bottom),
           Vector2((left + right) * 0.5f, (bottom + top) * 0.5f));
    auto& image = piece.addComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = false;
    return image;
}

// The panel's background, open where the object view shows: the canvas is drawn over every
// camera, so the view is seen through the gap.
void panelBackground(SceneObject& panel, Color color) {
    const float l = -kPanelSize.x / 2, r = kPanelSize.x / 2;
    const float b = -kPanelSize.y / 2, t = kPanelSize.y / 2;
    panelPiece(panel, "Panel Background West", l, kViewLeft, b, t, color);
    panelPiece(panel, "Panel Background East", kViewRight, r, b, t, color);
    panelPiece(panel, "Panel Background North", kViewLeft, kViewRight, kViewTop, t, color);
    panelPiece(panel, "Panel Background South", kViewLeft, kViewRight, b, kViewBottom, color);
}

// The object view: a camera far below the level looking at the anchor where the selected item's
// display object is placed, and a light beside it. The inventory switches both on while the menu
// is open.
void buildObjectView(SceneObject& panel, inventoryManager& inventory) {
    SceneObject& rig = SceneObject::create("Inventory Object View");
    rig.transform().setPosition(kObjectViewAt);
    SceneObject& lens = SceneObject::create("Inventory Camera", &rig.transform());
    auto& camera = lens.addComponent<engine::Camera>();
    camera.fieldOfView = 25;
    camera.nearClipPlane = 0.05f;
    camera.farClipPlane = 30;
    camera.depth = 5;
    camera.clearFlags = engine::CameraClearFlags::SolidColor;
    camera.backgroundColor = Color(0.09f, 0.11f, 0.15f, 1);
    camera.setEnabled(false);
    SceneObject& anchor = SceneObject::create("Look Objects Position", &rig.transform());
    anchor.transform().setLocalPosition(engine::Vector3(0, 0, 0.6f));
    SceneObject& lamp = SceneObject::create("Inventory Light", &rig.transform());
    lamp.transform().setLocalPosition(engine::Vector3(0.5f, 0.6f, 0.1f));
    auto& light = lamp.addComponent<engine::Light>();
    light.type = engine::LightType::Point;
    light.range = 6;
    light.intensity = 1.6f;
    light.setEnabled(false);

    SceneObject& window = SceneObject::create("Object View Window", &panel.transform());
    rectOf(window, Vector2(kViewRight - kViewLeft, kViewTop - kViewBottom),
           Vector2((kViewLeft + kViewRight) * 0.5f, (kViewBottom + kViewTop) * 0.5f));
    window.addComponent<ObjectViewWindow>().camera = &camera;

    inventory.inventoryCamera = &camera;
    inventory.inventoryLight = &light;
    inventory.lookObjectsPosition = &anchor.transform();
    inventory.rotationSpeed = 6;
    inventory.zoomSpeed = 20;
    inventory.maxZoomValue = 15;
    inventory.minZoomValue = 60;
}

// A vertical scroll bar with its handle.
engine::Scrollbar& scrollBar(SceneObject& parent, const char* name, Vector2 size,
                             Vector2 position) {
    SceneObject& bar = SceneObject::create(name, &parent.transform());
    rectOf(bar, size, position);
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
    return scrollbar;
}

// A scroll view over `size` at `position`: a masked viewport whose content (returned) is laid
// out from the top and grows with what it holds; the bar on the right scrolls it.
SceneObject& scrollView(SceneObject& parent, const char* name, Vector2 size, Vector2 position,
                        engine::ScrollRect*& scrollOut, engine::Scrollbar*& barOut) {
    SceneObject& view = SceneObject::create(name, &parent.transform());
    rectOf(view, size, position);
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.horizontal = false;
    scroll.movementType = engine::ScrollRect::MovementType::Clamped;
    scroll.scrollSensitivity = 30;
    // Nothing to scroll to, no bar: an empty description or a bag that fits shows none.
    scroll.hideScrollbarsWhenAllInView = true;
    SceneObject& viewport = SceneObject::create("Viewport", &view.transform());
    auto& viewportRect = viewport.addComponent<engine::RectTransform>();
    viewportRect.anchorMin = Vector2(0, 0);
    viewportRect.anchorMax = Vector2(1, 1);
    viewportRect.sizeDelta = Vector2(0, 0);
    viewport.addComponent<engine::RectMask2D>();
    // The viewport takes the wheel and drags over its empty parts too.
    auto& catcher = viewport.addComponent<engine::Image>();
    catcher.color = Color(0, 0, 0, 0);
    SceneObject& content =
        SceneObject::create(std::string(name) + " Content", &viewport.transform());
    auto& contentRect = content.addComponent<engine::RectTransform>();
    contentRect.anchorMin = Vector2(0, 1);
    contentRect.anchorMax = Vector2(1, 1);
    contentRect.pivot = Vector2(0.5f, 1);
    contentRect.sizeDelta = Vector2(0, size.y);
    content.addComponent<engine::ContentSizeFitter>().verticalFit =
        engine::ContentSizeFitter::FitMode::PreferredSize;
    scroll.viewport = &viewportRect;
    scroll.content = &contentRect;
    engine::Scrollbar& bar =
        scrollBar(parent, (std::string(name) + " Scroll Bar").c_str(), Vector2(16, size.y),
                  Vector2(position.x + size.x / 2 + 14, position.y));
    scroll.setVerticalScrollbar(&bar);
    scrollOut = &scroll;
    barOut = &bar;
    return content;
}

// The carried total (under the slots) and the selected item's weight (in its info area): text
// widgets the weight manager writes. The inventory's selection and change events ask it to
// refresh them.
void buildWeightPanels(SceneObject& panel, SceneObject& info, inventoryManager& inventory,
                       inventoryWeightManager& weight) {
    SceneObject& totalPanel = SceneObject::create("Inventory Weight Panel", &panel.transform());
    rectOf(totalPanel, Vector2(400, 30), Vector2(-360, -20));
    QRN::Localization::writeLocalizedText(
        panelText(totalPanel, "Inventory Weight Label", Vector2(90, 30), Vector2(-155, 0), 20,
                  engine::TextAnchor::MiddleLeft),
        "Weight:");
    weight.totalInventoryWeightText =
        &panelText(totalPanel, "Total Inventory Weight Text", Vector2(300, 30), Vector2(45, 0), 20,
                   engine::TextAnchor::MiddleLeft);
    weight.inventoryWeightPanel = &totalPanel;

    SceneObject& objectPanel =
        SceneObject::create("Current Object Weight Panel", &info.transform());
    rectOf(objectPanel, Vector2(340, 28), Vector2(0, -50));
    QRN::Localization::writeLocalizedText(
        panelText(objectPanel, "Current Object Weight Label", Vector2(80, 28), Vector2(-130, 0), 17,
                  engine::TextAnchor::MiddleLeft),
        "Weight:");
    weight.currentObjectWeightText =
        &panelText(objectPanel, "Current Object Weight Text", Vector2(250, 28), Vector2(35, 0), 17,
                   engine::TextAnchor::MiddleLeft);
    weight.currentInventoryObjectWeightPanel = &objectPanel;
    objectPanel.setActive(false);

    inventory.eventOnInventorySlotSelected.addPersistentListener(
        weight, &inventoryWeightManager::updateCurrentInventoryObjectWeight);
    inventory.eventOnInventorySlotUnSelected.addPersistentListener(
        weight, &inventoryWeightManager::disableCurrentInventoryObjectWeight);
    for (engine::Event<>* change :
         {&inventory.eventOnInventoryOpened, &inventory.eventOnInventoryListChange,
          &inventory.eventOnClickInventoryChange}) {
        change->addPersistentListener(weight, &inventoryWeightManager::updateInventoryWeight);
        change->addPersistentListener(weight,
                                      &inventoryWeightManager::updateCurrentInventoryObjectWeight);
    }
}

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
    rectOf(picture, Vector2(56, 56), Vector2(0, 13));
    auto& icon = picture.addComponent<engine::RawImage>();
    icon.color = Color(0.75f, 0.8f, 0.7f, 1);
    icon.raycastTarget = false;
    widget.icon = &icon;
    // The name under the picture, on two lines when it needs them ("Working" over "Flashlight"),
    // smaller when a word is wider than the cell.
    widget.iconName = &panelText(filled, "Icon Name", Vector2(kCell - 8, 36), Vector2(0, -33), 15,
                                 engine::TextAnchor::MiddleCenter);
    fitDown(*widget.iconName, 10);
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

// The examine panel over the menu: the item's name and description, and its Close button.
void buildExaminePanel(SceneObject& menu, inventoryManager& inventory) {
    SceneObject& panel = menuPanel(menu, "Examine Object Panel", Vector2(620, 300),
                                   Color(0.1f, 0.12f, 0.16f, 0.97f));
    inventory.examineObjectPanel = &panel;
    inventory.examineObjectName = &menuLabel(panel, "", Vector2(0, 100), 30);
    inventory.examineObjectDescription = &menuLabel(panel, "", Vector2(0, 20), 20);
    menuButton(panel, "Examine Close Button", "Close", Vector2(0, -100))
        .onClick.addPersistentListener(inventory, &inventoryManager::examineCurrentObject, false);
    panel.setActive(false);
}

}  // namespace

void buildInventoryMenuCanvas(inventoryManager& inventory, inventoryWeightManager* weight) {
    SceneObject& canvas = menuCanvas("Inventory Menu", 30);
    const Color background(0.05f, 0.07f, 0.1f, 0.92f);
    SceneObject& panel = menuPanel(canvas, "Inventory Panel", kPanelSize, Color(0, 0, 0, 0));
    panelBackground(panel, background);
    buildObjectView(panel, inventory);
    menuLabel(panel, "Inventory", Vector2(0, 296), 34);

    // The slots in a grid of six columns, two rows in view; the rest scroll.
    engine::ScrollRect* slotsScroll = nullptr;
    engine::Scrollbar* slotsBar = nullptr;
    SceneObject& grid =
        scrollView(panel, "Inventory List", Vector2(6 * (kCell + 8), 2 * (kCell + 8) + 8),
                   Vector2(-210, 150), slotsScroll, slotsBar);
    grid.setName("Inventory List Content");
    auto& layout = grid.addComponent<engine::GridLayoutGroup>();
    layout.cellSize = Vector2(kCell, kCell);
    layout.spacing = Vector2(8, 8);
    layout.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 6;
    layout.padding.left = 4;
    layout.padding.top = 4;
    layout.padding.bottom = 4;
    SceneObject& slotTemplate = slotWidgetTemplate(grid, inventory);
    slotTemplate.setActive(false);

    // The selected item's area, right of the grid.
    SceneObject& info = SceneObject::create("Object Info", &panel.transform());
    rectOf(info, Vector2(360, 300), Vector2(390, 130));
    inventory.currentObjectName = &panelText(info, "Current Object Name", Vector2(340, 36),
                                             Vector2(0, 120), 26, engine::TextAnchor::MiddleLeft);
    fitDown(*inventory.currentObjectName, 14);
    engine::Text& hint = menuLabel(info, "Select an item to see it here", Vector2(0, 60), 20);
    hint.getComponent<engine::RectTransform>()->sizeDelta = Vector2(340, 64);
    hint.sceneObject().setName("Selection Hint");
    hint.color = Color(0.7f, 0.74f, 0.8f, 1);
    auto& hints = info.addComponent<SelectionHint>();
    hints.name = inventory.currentObjectName;
    hints.hint = &hint.sceneObject();
    // The item's picture in the object view's top-left corner.
    const Vector2 pictureAt(kViewLeft + 24 - 390, kViewTop - 24 - 130);
    // The description scrolls when it is longer than its box.
    engine::ScrollRect* infoScroll = nullptr;
    engine::Scrollbar* infoBar = nullptr;
    SceneObject& infoContent = scrollView(info, "Current Object Info View", Vector2(320, 120),
                                          Vector2(-10, 30), infoScroll, infoBar);
    auto& infoLayout = infoContent.addComponent<engine::VerticalLayoutGroup>();
    infoLayout.childForceExpandHeight = false;
    inventory.currentObjectInfo = &panelText(infoContent, "Current Object Info", Vector2(320, 120),
                                             Vector2(0, 0), 17, engine::TextAnchor::UpperLeft);
    inventory.inventoryObjectInforScrollbar = infoBar;
    SceneObject& picture = SceneObject::create("Object Image", &info.transform());
    rectOf(picture, Vector2(40, 40), pictureAt);
    auto& image = picture.addComponent<engine::RawImage>();
    image.raycastTarget = false;
    image.setEnabled(false);
    inventory.objectImage = &image;
    auto& follower = picture.addComponent<SelectedItemPicture>();
    follower.inventory = &inventory;
    follower.picture = &image;
    if (weight) buildWeightPanels(panel, info, inventory, *weight);

    // The option buttons.
    struct Option {
        const char* name;
        const char* label;
        void (inventoryManager::*action)();
        float x;
    };
    const Option options[] = {
        {"Use Button", "Use", &inventoryManager::inputUseCurrentObjectFromMenu, kButtonColumns[0]},
        {"Equip Button", "Equip", &inventoryManager::inputEquipCurrentObjectFromMenu,
         kButtonColumns[1]},
        {"Unequip Button", "Unequip", &inventoryManager::inputUnEquipCurrentObjectFromMenu,
         kButtonColumns[1]},
        {"Drop Button", "Drop", nullptr, kButtonColumns[2]},
        {"Close Button", "Close", &inventoryManager::openOrCLoseInventoryFromTouch,
         kButtonColumns[3]},
    };
    for (const Option& option : options) {
        engine::Button& button =
            actionButton(panel, option.name, option.label, Vector2(option.x, -100));
        if (option.action) {
            button.onClick.addPersistentListener(inventory, option.action);
        } else {
            // Drop hands the button to the inventory, which opens the amount chooser at it for
            // a stack and drops on the press made with the chooser open there.
            void (inventoryManager::*dropAtButton)(engine::RectTransform*) =
                &inventoryManager::dropCurrentObject;
            button.onClick.addPersistentListener(
                inventory, dropAtButton,
                button.sceneObject().getComponent<engine::RectTransform>());
        }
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
        if (name == "Drop Button") {
            inventory.dropButtonImage = graphic;
            inventory.numberOfObjectsToDropMenuPosition =
                button.sceneObject().getComponent<engine::RectTransform>();
        }
    }
    // Combine, on the row below Use: it starts combine mode on the selected item, and the next
    // slot pressed is combined with it. Its colour follows the item's canBeCombined.
    engine::Button& combine =
        actionButton(panel, "Combine Button", "Combine", Vector2(kButtonColumns[0], -165));
    combine.onClick.addPersistentListener(inventory, &inventoryManager::setCombiningObjectsState,
                                          true);
    inventory.combineButtonImage = combine.sceneObject().getComponent<engine::Image>();
    // Drop all (under Drop) drops the whole stack; Examine (under Equip) opens the examine panel
    // on the selected item. Both are usable whenever an item is selected.
    engine::Button& dropAll =
        actionButton(panel, "Drop All Button", "Drop all", Vector2(kButtonColumns[2], -165));
    dropAll.onClick.addPersistentListener(inventory, &inventoryManager::dropAllUnitsObjectAtOnce);
    inventory.dropAllUnitsObjectButtonImage = dropAll.sceneObject().getComponent<engine::Image>();
    engine::Button& examine =
        actionButton(panel, "Examine Button", "Examine", Vector2(kButtonColumns[1], -165));
    examine.onClick.addPersistentListener(inventory, &inventoryManager::examineCurrentObject, true);
    inventory.examineButtonImage = examine.sceneObject().getComponent<engine::Image>();
    buildExaminePanel(panel, inventory);
    inventory.buttonUsable = Color(0.18f, 0.24f, 0.34f, 1);
    // An action the selected item does not allow keeps its face, darker than a usable one.
    inventory.buttonNotUsable = Color(0.11f, 0.13f, 0.17f, 1);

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
    inventory.inventoryListScrollRect = slotsScroll;
    inventory.inventorySlotsScrollbar = slotsBar;
    panel.setActive(false);
    // The menu's canvas sorts above the pause screen: a pause closes the menu.
    closeMenuOnPause(inventory.sceneObject(), inventory.menuPanelName,
                     [i = engine::Ref<inventoryManager>(&inventory)] {
                         if (i && i->isInventoryMenuOpened()) i->openOrCloseInventory(false);
                     });
}

}  // namespace content
