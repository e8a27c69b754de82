/*
 * Assembles the quick-access bar's objects in code and hands them to the bar system.
 * buildQuickAccessBarCanvas makes two homes, one for the main screen and one for the inventory,
 * and a single row that starts in the first; slotTemplate then builds one slot inside that row and
 * records its parts in the slot's own info. A tap goes from the slot's button straight to the bar.
 * The builder has to run before the bar's inventory starts, since the template must exist by then.
 */
#include "content/ui/quickAccessBarCanvas.h"

#include "content/ui/hudCanvas.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/button.h"
#include "engine/ui/horizontalLayoutGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotElement.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"

namespace content {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// Side of a square slot; the row, the content frames and the markers are sized from it, but the
// offsets inside a slot are fixed numbers.
constexpr float kSlotSize = 84;

// Adds a RectTransform rather than looking one up, so it is called once on each freshly created
// object.
engine::RectTransform& rectOf(SceneObject& object, Vector2 size, Vector2 position) {
    auto& rt = object.addComponent<engine::RectTransform>();
    rt.sizeDelta = size;
    rt.anchoredPosition = position;
    return rt;
}

engine::Text& slotText(SceneObject& parent, const std::string& name, Vector2 position, int size,
                       engine::TextAnchor alignment) {
    SceneObject& object = SceneObject::create(name, &parent.transform());
    rectOf(object, Vector2(kSlotSize - 8, size * 1.5f), position);
    auto& text = object.addComponent<engine::Text>();
    text.font = engine::TrueTypeFont::systemDefault();
    text.fontSize = size;
    text.color = Color(1, 1, 1, 1);
    text.alignment = alignment;
    // The text would otherwise take taps meant for the background behind it.
    text.raycastTarget = false;
    return text;
}

// The template slot: a background that takes taps, the single layout with the icon, the dual
// layout with two icons, the amount and key texts and the selected marker.
SceneObject& slotTemplate(SceneObject& row, inventoryQuickAccessSlotsSystem& bar) {
    SceneObject& slot = SceneObject::create("Quick Access Slot", &row.transform());
    rectOf(slot, Vector2(kSlotSize, kSlotSize), Vector2(0, 0));
    auto& element = slot.addComponent<inventoryQuickAccessSlotElement>();
    // A reference, not a copy: the assignments below must land in the component itself.
    auto& info = element.mainQuickAccessSlotInfo;
    info.slot = &slot;

    auto& background = slot.addComponent<engine::Image>();
    background.color = Color(0.1f, 0.12f, 0.16f, 0.85f);
    info.backgroundImage = &background;
    auto& button = slot.addComponent<engine::Button>();
    button.targetGraphic = &background;
    button.colors.highlightedColor = Color(1.6f, 1.6f, 1.6f, 1);
    button.onClick.addPersistentListener(
        bar, &inventoryQuickAccessSlotsSystem::selectQuickAccessSlotByPressingSlot, &slot);

    SceneObject& marker = SceneObject::create("Currently Selected Icon", &slot.transform());
    // Three units stick out on each side of the slot; with the row's spacing of 6, the markers of
    // two neighbours would just touch.
    rectOf(marker, Vector2(kSlotSize + 6, kSlotSize + 6), Vector2(0, 0));
    auto& markerImage = marker.addComponent<engine::Image>();
    markerImage.color = Color(1, 0.85f, 0.3f, 0.55f);
    markerImage.raycastTarget = false;
    info.currentlySelectedIcon = &marker;
    info.slotSelectedIconPosition = &slot;

    SceneObject& single = SceneObject::create("Single Content", &slot.transform());
    rectOf(single, Vector2(kSlotSize - 16, kSlotSize - 16), Vector2(0, 4));
    auto& icon = single.addComponent<engine::RawImage>();
    icon.color = Color(0.75f, 0.8f, 0.7f, 1);
    icon.raycastTarget = false;
    info.slotMainSingleContent = &single;
    info.slotIcon = &icon;

    SceneObject& dual = SceneObject::create("Dual Content", &slot.transform());
    rectOf(dual, Vector2(kSlotSize - 16, kSlotSize - 16), Vector2(0, 4));
    // Side 0 builds the right half at x 18 and side 1 the left at -18; each is 30 wide, so they
    // cover 3 to 33 and -33 to -3, inside the 68-wide parent with a gap of 6 between them.
    for (int side = 0; side < 2; ++side) {
        SceneObject& half =
            SceneObject::create(side ? "Left Icon" : "Right Icon", &dual.transform());
        rectOf(half, Vector2(30, 60), Vector2(side ? -18.0f : 18.0f, 0));
        auto& image = half.addComponent<engine::RawImage>();
        image.raycastTarget = false;
        (side ? info.leftSecondarySlotIcon : info.rightSecondarySlotIcon) = &image;
    }
    info.slotMainDualContent = &dual;

    SceneObject& amount = SceneObject::create("Amount Content", &slot.transform());
    rectOf(amount, Vector2(kSlotSize, 24), Vector2(0, -28));
    info.amountTextContent = &amount;
    info.amountText =
        &slotText(amount, "Amount Text", Vector2(0, 0), 18, engine::TextAnchor::MiddleRight);
    info.iconNumberKeyText =
        &slotText(slot, "Key Text", Vector2(0, 28), 16, engine::TextAnchor::MiddleLeft);
    return slot;
}

}  // namespace

void buildQuickAccessBarCanvas(inventoryQuickAccessSlotsSystem& bar) {
    SceneObject& canvas = menuCanvas("Quick Access Bar HUD", 5);
    markHudCanvas(canvas);

    // The main-screen home, along the bottom edge.
    SceneObject& outside =
        SceneObject::create("Quick Access Slots Out Of Inventory", &canvas.transform());
    auto& outsideRect = rectOf(outside, Vector2(10 * (kSlotSize + 6), kSlotSize), Vector2(0, 60));
    // Both anchors at the bottom centre keep the row 60 units above the screen's lower edge,
    // whatever the screen's size.
    outsideRect.anchorMin = Vector2(0.5f, 0);
    outsideRect.anchorMax = Vector2(0.5f, 0);

    // The home inside the inventory menu; the menu's canvas moves it under its own panel.
    SceneObject& inside =
        SceneObject::create("Quick Access Slots On Inventory", &canvas.transform());
    rectOf(inside, Vector2(10 * (kSlotSize + 6), kSlotSize), Vector2(0, -250));
    inside.setActive(false);

    // The slots live in this one row, not in either home, so moving the bar means giving the row
    // another parent; both homes have the row's size, so it fits either.
    SceneObject& row = SceneObject::create("Inventory Quick Access Slots", &outside.transform());
    rectOf(row, Vector2(10 * (kSlotSize + 6), kSlotSize), Vector2(0, 0));
    auto& layout = row.addComponent<engine::HorizontalLayoutGroup>();
    // Ten slots of 84 and nine gaps of 6 come to 894, within the row's 900.
    layout.spacing = 6;
    // With child control off, the slots keep the 84 by 84 set on the template instead of being
    // resized by the group.
    layout.childControlWidth = false;
    layout.childControlHeight = false;

    SceneObject& marker =
        SceneObject::create("Quick Access Slot Selected Icon", &canvas.transform());
    rectOf(marker, Vector2(kSlotSize + 14, kSlotSize + 14), Vector2(0, 0));
    auto& markerImage = marker.addComponent<engine::Image>();
    markerImage.color = Color(1, 1, 1, 0.25f);
    markerImage.raycastTarget = false;
    marker.setActive(false);

    bar.slotPrefab = &slotTemplate(row, bar);
    bar.inventoryQuickAccessSlots = &row;
    bar.quickAccessSlotsParentOutOfInventory = &outside;
    bar.quickAccessSlotsParentOnInventory = &inside;
    bar.quickAccessSlotSelectedIcon = &marker;
}

}  // namespace content
