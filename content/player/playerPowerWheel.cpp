/*
 * Builds the power wheel's canvas in code, puts a powersListManager on the player and connects it
 * with his powers; a second function undoes this. The parts are made from the outside in, so the
 * manager is handed finished objects. The wheel and the powers point at each other, and both links
 * have to agree while the wheel is in use. The canvas is not stored: it is found again by its name
 * when the wheel is taken away.
 */
#include "content/player/playerPowerWheel.h"

#include <string>

#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/character/playerComponentsManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/powers/energyPowers/powerSlotElement.h"
#include "src/powers/energyPowers/powersListManager.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// Used both to create the canvas and to find it for removal, so no other object in the scene
// should carry this name.
constexpr const char* kCanvasName = "Power Wheel Canvas";

// Adds the RectTransform, so call it once for an object. Anchors and pivot keep their defaults;
// positions are offsets from there.
engine::RectTransform& rectOf(SceneObject& o, Vector2 position, Vector2 size) {
    auto& rect = o.addComponent<engine::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

SceneObject& panel(const std::string& name, engine::Transform& parent, Vector2 position,
                   Vector2 size, Color color) {
    SceneObject& o = SceneObject::create(name, &parent);
    rectOf(o, position, size);
    o.addComponent<engine::Image>().color = color;
    return o;
}

// The box is 220 wide and 8 higher than the font size, so size 22 gives a height of 30. It ignores
// the pointer and so does not block what lies under it.
engine::Text& label(const std::string& name, engine::Transform& parent, Vector2 position,
                    int size) {
    SceneObject& o = SceneObject::create(name, &parent);
    rectOf(o, position, {220, static_cast<float>(size) + 8});
    auto& t = o.addComponent<engine::Text>();
    t.font = engine::TrueTypeFont::systemDefault();
    t.fontSize = size;
    t.alignment = engine::TextAnchor::MiddleCenter;
    t.raycastTarget = false;
    return t;
}

}  // namespace

powersListManager& setOutPowerWheel(SceneObject& player, otherPowers& powers) {
    SceneObject& canvas = SceneObject::create(kCanvasName);
    canvas.addComponent<engine::RectTransform>();
    canvas.addComponent<engine::Canvas>().sortingOrder = 6;
    // In canvas units, as the rest of the HUD: the wheel keeps its size against the screen.
    scaleWithScreen(canvas);
    SceneObject& menu = SceneObject::create("Power Wheel Menu", &canvas.transform());
    rectOf(menu, {0, 0}, {420, 420});
    SceneObject& whole = panel("Complete Power Wheel", menu.transform(), {0, 0}, {300, 300},
                               Color(0.1f, 0.08f, 0.16f, 0.8f));
    SceneObject& ring = SceneObject::create("Power Slots Wheel", &whole.transform());
    // The ring, the slot and its centre are small holders at the same point. The icon sits 100
    // above them, so turning a holder carries the icon round a circle of radius 100.
    auto& ringRect = rectOf(ring, {0, 0}, {10, 10});
    SceneObject& slot = SceneObject::create("Power Slot Template", &ring.transform());
    rectOf(slot, {0, 0}, {10, 10});
    auto& element = slot.addComponent<powerSlotElement>();
    SceneObject& centre = SceneObject::create("Power Slot Centre", &slot.transform());
    rectOf(centre, {0, 0}, {10, 10});
    SceneObject& icon = SceneObject::create("Power Icon", &centre.transform());
    rectOf(icon, {0, 100}, {90, 40});
    icon.addComponent<engine::RawImage>().color = Color(0.55f, 0.75f, 0.95f, 1);
    // These references all point inside the slot's own subtree, so the slot is complete in itself.
    element.slotInfo.powerIcon = icon.getComponent<engine::RawImage>();
    element.slotInfo.powerIconSlot = &icon;
    element.slotInfo.powerNumberKeyText = &label("Power Number", icon.transform(), {0, 0}, 18);
    // The icon's top edge is at 20 and the mark spans 23 to 29, so a gap of 3 separates them.
    element.slotInfo.currentPowerSelectedIcon =
        &panel("Power Selected Mark", icon.transform(), {0, 26}, {90, 6}, Color(1, 0.8f, 0.2f, 1));
    element.slotInfo.slotCenter = &centre.transform();
    SceneObject& arrow = panel("Power Slot Arrow", whole.transform(), {0, 0}, {8, 60},
                               Color(0.9f, 0.9f, 0.9f, 0.8f));
    // A child of the arrow, so it turns with it. It is centred 80 out, beyond the arrow's own end
    // at 30.
    SceneObject& tip = panel("Power Slot Arrow Tip", arrow.transform(), {0, 80}, {16, 16},
                             Color(1, 0.5f, 0.9f, 1));
    // Hangs on the menu, not on the wheel panel, so hiding that panel in the next line does not
    // hide the name.
    engine::Text& name = label("Power Wheel Name", menu.transform(), {0, -180}, 22);
    whole.setActive(false);

    auto& wheel = player.addComponent<powersListManager>();
    wheel.powerListManagerEnabled = true;
    // The same number addPlayerPowers gives powersSlotsAmount; change the two together.
    wheel.numberOfPowerSlots = 2;
    wheel.changeCurrentSlotSize = true;
    wheel.changeCurrentSlotMultiplier = 1.25f;
    wheel.powersManager = &powers;
    wheel.powersSlotsMenu = &menu;
    wheel.completePowersWheel = &whole;
    wheel.powersSlotsWheel = &ringRect;
    wheel.powerListWheelElement = &slot;
    wheel.slotArrow = arrow.getComponent<engine::RectTransform>();
    wheel.slotArrowIcon = &tip.transform();
    wheel.currentPowerNameText = &name;
    // Without a registry the wheel is still made and returned, with these two links left unset.
    if (auto* registry = player.getComponent<playerComponentsManager>()) {
        wheel.pauseManager = registry->mainPauseManager;
        wheel.playerControllerManager = registry->mainPlayerController;
    }
    // The link back from the powers, cleared again by takeAwayPowerWheel.
    powers.powersManager = &wheel;
    return wheel;
}

// The order matters: an open wheel is closed while the manager is still enabled and its canvas
// still exists.
void takeAwayPowerWheel(powersListManager& wheel) {
    if (wheel.selectingPower) wheel.selectPowersSlots();
    wheel.setPowerListManagerEnabledState(false);
    // Cleared only while the powers still point at this wheel, so a link to another wheel set in
    // the meantime is kept.
    if (otherPowers* powers = wheel.powersManager.get())
        if (powers->powersManager.get() == &wheel) powers->powersManager = nullptr;
    if (SceneObject* canvas = SceneObject::find(kCanvasName)) SceneObject::destroy(canvas);
}

}  // namespace content
