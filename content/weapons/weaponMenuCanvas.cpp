/*
 * Builds the weapon wheel and the attachment editor's templates from plain rectangles and labels,
 * and stores pointers to them in the components that run those menus. Each canvas made here is
 * appended to the caller's setOut list, and the other UI objects hang below it, so the list
 * reaches all of them. setOutWeaponWheel also adds the wheel's manager to the player. The two
 * setOutAttachmentEditorMenu overloads differ only in the component that receives the templates.
 * layOutAttachmentPlaceSlots comes later, once the places' icon and slot records point to real
 * buttons and texts.
 */
#include "content/weapons/weaponMenuCanvas.h"

#include <string>

#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/attachments/attachmentIconInfo.h"
#include "src/combat/attachments/attachmentSlotInfo.h"
#include "src/combat/attachments/weaponAttachmentSystem.h"
#include "src/combat/attachments/weaponsAttachmentUIManager.h"
#include "src/combat/weaponHUD/weaponListManager.h"
#include "src/combat/weaponHUD/weaponSlotElement.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/ui/localization/localizedText.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

// Adds the RectTransform instead of looking for one, so it is meant for a freshly created object
// and is called once for each. The position is relative to the rect's anchors.
engine::RectTransform& rectOf(SceneObject& o, Vector2 position, Vector2 size) {
    auto& rect = o.addComponent<engine::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

// The image is given a colour and no picture, so a panel is a flat tinted rectangle.
SceneObject& panel(const std::string& name, engine::Transform& parent, Vector2 position,
                   Vector2 size, Color color) {
    SceneObject& o = SceneObject::create(name, &parent);
    rectOf(o, position, size);
    o.addComponent<engine::Image>().color = color;
    return o;
}

// The box is 220 wide whatever the text, and 8 units higher than the font size: size 16 gives a
// height of 24.
engine::Text& label(const std::string& name, engine::Transform& parent, Vector2 position, int size,
                    const std::string& text) {
    SceneObject& o = SceneObject::create(name, &parent);
    rectOf(o, position, {220, static_cast<float>(size) + 8});
    auto& t = o.addComponent<engine::Text>();
    t.font = engine::TrueTypeFont::systemDefault();
    t.fontSize = size;
    t.alignment = engine::TextAnchor::MiddleCenter;
    t.text = text;
    // Labels never catch clicks meant for the buttons under them.
    t.raycastTarget = false;
    return t;
}

// The name on a slot's plate: the weapon its slot shows, written as the wheel fills the slot.
class weaponPlateName : public engine::Behaviour {
  public:
    // The slot is found by walking up the parents, not through a stored pointer, so a label inside
    // a copied slot reads the name of the slot it sits in. The text is written only when the name
    // differs, which spares a rewrite on each frame.
    void lateUpdate() override {
        auto* text = getComponent<engine::Text>();
        const weaponSlotElement* slot = nullptr;
        for (engine::Transform* t = transform().parent(); t && !slot; t = t->parent())
            slot = t->sceneObject().getComponent<weaponSlotElement>();
        if (text && slot && text->text != slot->slotInfo.Name) text->text = slot->slotInfo.Name;
    }
};

}  // namespace

// The wheel, centred on the screen: a slot template (the weapon's icon 130 units out, its name and
// ammunition, a selected mark), the arrow with its tip and the weapon's name under the wheel.
weaponListManager& setOutWeaponWheel(std::vector<engine::Ref<SceneObject>>& setOut,
                                     SceneObject& player, playerWeaponsManager& weapons) {
    SceneObject& canvas = SceneObject::create("Weapon Wheel Canvas");
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>().sortingOrder = 6;
    // In canvas units, as the rest of the HUD: the wheel keeps its size against the screen.
    scaleWithScreen(canvas);
    setOut.push_back(&canvas);
    // This outer object stays active and is what the manager gets as its menu; the visible wheel
    // is a child of it that can be hidden separately.
    SceneObject& menu = SceneObject::create("Weapon Wheel Menu", &canvas.transform());
    rectOf(menu, {0, 0}, {480, 480});
    SceneObject& whole = panel("Complete Weapon Wheel", menu.transform(), {0, 0}, {420, 420},
                               Color(0.08f, 0.1f, 0.14f, 0.8f));
    SceneObject& slots = SceneObject::create("Weapon Slots Wheel", &whole.transform());
    auto& slotsRect = rectOf(slots, {0, 0}, {10, 10});
    SceneObject& slot = SceneObject::create("Weapon Slot Template", &slots.transform());
    rectOf(slot, {0, 0}, {10, 10});
    auto& element = slot.addComponent<weaponSlotElement>();
    SceneObject& centre = SceneObject::create("Slot Centre", &slot.transform());
    rectOf(centre, {0, 0}, {10, 10});
    SceneObject& icon = SceneObject::create("Weapon Icon", &centre.transform());
    // The icon sits 130 units above the slot's centre, and the plate, the ammunition and the
    // selected mark are its children. Turning or scaling the slot therefore moves them as one
    // group.
    rectOf(icon, {0, 130}, {64, 40});
    icon.addComponent<engine::RawImage>().color = Color(0.85f, 0.8f, 0.6f, 1);
    element.slotInfo.weaponIcon = icon.getComponent<engine::RawImage>();
    // A plate under the (texture-less) icon carries the weapon's name, written as the wheel opens.
    // Wide enough for the longest name ("Marksman Rifle") at the current slot's larger size.
    SceneObject& plate = panel("Weapon Plate", icon.transform(), {0, 0}, {136, 40},
                               Color(0.75f, 0.68f, 0.45f, 0.95f));
    label("Weapon Plate Name", plate.transform(), {0, 0}, 16, "")
        .sceneObject()
        .addComponent<weaponPlateName>();
    // Light on the wheel's dark panel, as the name under the wheel.
    engine::Text& ammo = label("Weapon Ammo", icon.transform(), {0, -32}, 14, "");
    ammo.color = Color(0.9f, 0.9f, 0.85f, 1);
    element.slotInfo.weaponAmmoText = &ammo;
    // The texts and marks fit round the 40-high plate, which reaches 20 units either way from the
    // icon's middle. The mark covers 23 to 29 above it, and the 22-high ammunition line covers 21
    // to 43 below.
    element.slotInfo.currentWeaponSelectedIcon =
        &panel("Selected Mark", icon.transform(), {0, 26}, {64, 6}, Color(0.3f, 0.9f, 0.4f, 1));
    element.slotInfo.slotCenter = &centre.transform();
    SceneObject& arrow =
        panel("Slot Arrow", whole.transform(), {0, 0}, {8, 60}, Color(0.9f, 0.9f, 0.9f, 0.8f));
    // The tip is a child of the arrow, so it swings round when the arrow turns. The arrow's bar
    // ends 30 units from its middle and the tip covers 72 to 88, which leaves a gap between them.
    SceneObject& tip =
        panel("Slot Arrow Tip", arrow.transform(), {0, 80}, {16, 16}, Color(1, 0.4f, 0.2f, 1));
    // Under the wheel's panel, so that it hides with the wheel.
    engine::Text& name = label("Wheel Weapon Name", whole.transform(), {0, -220}, 22, "");
    name.color = Color(0.95f, 0.95f, 0.9f, 1);
    // Hides the wheel with its slots, arrow and name in one step; the canvas and the outer menu
    // stay active.
    whole.setActive(false);

    auto& w = player.addComponent<weaponListManager>();
    w.weaponListManagerEnabled = true;
    w.selectWeaponOnMenuClose = true;
    w.changeCurrentSlotSize = true;
    // At 1.3 times its size, the current slot's 136-wide plate takes about 177 units.
    w.changeCurrentSlotMultiplier = 1.3f;
    w.weaponsManager = &weapons;
    w.weaponSlotsMenu = &menu;
    w.completeWeaponsWheel = &whole;
    // The manager gets the rect of the slots' parent and, on the next line, the one slot that
    // serves as the pattern for the rest.
    w.weaponsSlotsWheel = &slotsRect;
    w.weaponsListElement = &slot;
    w.slotArrow = arrow.getComponent<engine::RectTransform>();
    w.slotArrowIcon = &tip.transform();
    w.currentWeaponNameText = &name;
    // The registry is optional: on a player without one, these two references are left as the
    // component set them.
    if (auto* registry = player.getComponent<playerComponentsManager>()) {
        w.pauseManager = registry->mainPauseManager;
        w.playerControllerManager = registry->mainPlayerController;
    }
    return w;
}

// The editor's templates: a menu, a place icon (name, number, a row of slots and the
// no-attachment button) and a slot (a button with the attachment's name and a selected mark).
namespace {

// Plain pointers to objects that hang under the editor's canvas. The struct only carries them to
// the overload that stores them, and owns nothing.
struct EditorTemplates {
    SceneObject* menu;
    SceneObject* icon;
    SceneObject* slot;
};

EditorTemplates editorTemplates(std::vector<engine::Ref<SceneObject>>& setOut) {
    SceneObject& canvas = SceneObject::create("Attachment Editor Canvas");
    canvas.addComponent<engine::RectTransform>();
    // One step above the wheel's 6, so the editor is drawn over the wheel.
    canvas.addComponent<engine::Canvas>().sortingOrder = 7;
    setOut.push_back(&canvas);
    SceneObject& menu = SceneObject::create("Attachment Menu Template", &canvas.transform());
    rectOf(menu, {0, 0}, {10, 10});
    // The canvas itself stays active, so each of the three templates is switched off on its own;
    // otherwise the bare patterns would show on screen.
    menu.setActive(false);

    SceneObject& icon = SceneObject::create("Attachment Place Template", &canvas.transform());
    // Taken by reference so that the fields below land in the component's own record; a copy would
    // leave the component empty.
    auto& iconRecord = icon.addComponent<attachmentIconInfo>().attachmentIconManager;
    iconRecord.iconRectTransform = &rectOf(icon, {0, 0}, {10, 10});
    iconRecord.attachmentNameText = &label("Place Name", icon.transform(), {0, 70}, 18, "");
    iconRecord.attachmentNumberText = &label("Place Number", icon.transform(), {-130, 70}, 18, "");
    SceneObject& content = SceneObject::create("Slots", &icon.transform());
    rectOf(content, {0, 0}, {10, 10});
    // An empty holder for the place's slots, kept apart from the name, the number and the
    // no-attachment button.
    iconRecord.attachmentContent = &content.transform();
    SceneObject& none = panel("No Attachment", icon.transform(), {-100, 30}, {90, 34},
                              Color(0.2f, 0.2f, 0.25f, 0.85f));
    // The button shares its object with the panel's image, and the label over it ignores raycasts,
    // so the full 90 by 34 rectangle takes the click.
    iconRecord.notAttachmentButton.slotButton = &none.addComponent<engine::Button>();
    iconRecord.notAttachmentButton.attachmentNameText =
        &label("No Attachment Name", none.transform(), {0, 0}, 14, "");
    // The label is created empty and gets its words here by the key "NONE", so they follow the
    // chosen language.
    QRN::Localization::writeLocalizedText(*iconRecord.notAttachmentButton.attachmentNameText,
                                          "NONE");
    iconRecord.notAttachmentButton.attachmentSelectedIcon = &panel(
        "No Attachment Mark", none.transform(), {0, -20}, {90, 5}, Color(0.3f, 0.9f, 0.4f, 1));
    icon.setActive(false);

    SceneObject& slot = panel("Attachment Slot Template", canvas.transform(), {0, 30}, {90, 34},
                              Color(0.25f, 0.3f, 0.4f, 0.9f));
    // A reference again, for the same reason as the place's record.
    auto& slotRecord = slot.addComponent<attachmentSlotInfo>().attachmentSlotManager;
    slotRecord.slotButton = &slot.addComponent<engine::Button>();
    slotRecord.attachmentNameText = &label("Slot Name", slot.transform(), {0, 0}, 14, "");
    slotRecord.attachmentSelectedIcon =
        &panel("Slot Mark", slot.transform(), {0, -20}, {90, 5}, Color(0.3f, 0.9f, 0.4f, 1));
    slot.setActive(false);

    return {&menu, &icon, &slot};
}

}  // namespace

// For a weapon's own attachment component. Each call builds a new canvas with its own templates,
// so calling it for several weapons gives each a separate set.
void setOutAttachmentEditorMenu(std::vector<engine::Ref<SceneObject>>& setOut,
                                weaponAttachmentSystem& attachments) {
    const EditorTemplates made = editorTemplates(setOut);
    attachments.weaponAttachmentsMenu = made.menu;
    attachments.attachmentInfoGameObject = made.icon;
    attachments.attachmentSlotGameObject = made.slot;
}

// The same templates for a UI manager instead of a single weapon's component.
void setOutAttachmentEditorMenu(std::vector<engine::Ref<SceneObject>>& setOut,
                                weaponsAttachmentUIManager& ui) {
    const EditorTemplates made = editorTemplates(setOut);
    ui.weaponAttachmentsMenu = made.menu;
    ui.attachmentInfoGameObject = made.icon;
    ui.attachmentSlotGameObject = made.slot;
}

// Each place's icon shows its row of slots (the no-attachment button first), one row under the
// other so that the rows of places close together on the weapon do not overlap.
void layOutAttachmentPlaceSlots(weaponAttachmentSystem& attachments) {
    // Does nothing for a null object or one without a RectTransform, so a partly filled record is
    // laid out as far as it goes.
    auto place = [](SceneObject* o, Vector2 at) {
        if (auto* rect = o ? o->getComponent<engine::RectTransform>() : nullptr)
            rect->anchoredPosition = at;
    };
    for (size_t p = 0; p < attachments.attachmentInfoList.size(); ++p) {
        weaponAttachmentSystem::attachmentPlace& entry = attachments.attachmentInfoList[p];
        // Rows are 100 units apart, starting at 40: places 0, 1 and 2 lie at 40, -60 and -160.
        // With buttons 34 high, that leaves 66 units free between rows.
        const float row = 40 - 100.0f * static_cast<float>(p);
        attachmentIcon& icon = entry.attachmentIconManager;
        // Along a row, the number stands at -330, the name at -230 and the no-attachment button at
        // -100. Each is checked for null before its object is asked for.
        if (icon.attachmentNameText) place(&icon.attachmentNameText->sceneObject(), {-230, row});
        if (icon.attachmentNumberText)
            place(&icon.attachmentNumberText->sceneObject(), {-330, row});
        if (icon.notAttachmentButton.slotButton)
            place(&icon.notAttachmentButton.slotButton->sceneObject(), {-100, row});
        // Grows by 100 before each button is placed, so the slots stand at 100, 200, 300 and so
        // on, with 10 units between the 90-wide buttons. An attachment without a button is skipped
        // before the step and leaves no hole in the row.
        float x = 0;
        for (attachmentInfo& a : entry.attachmentPlaceInfoList)
            if (a.attachmentSlotManager.slotButton)
                place(&a.attachmentSlotManager.slotButton->sceneObject(), {x += 100, row});
    }
}
}  // namespace content
