#include "content/scenes/demoTouchLayout.h"

#include <algorithm>

#include "content/scenes/levelActions.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/io/application.h"
#include "engine/math/color.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/eventHandlers.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/safeAreaFitter.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/core/managers/gameManager.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/editControlPosition.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/input/touch/touchJoystick.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"
#include "src/ui/localization/languageElementChecker.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::SceneObject;

engine::RectTransform& anchoredRect(SceneObject& object, engine::Vector2 min, engine::Vector2 max,
                                    engine::Vector2 size) {
    auto& rect = object.addComponent<engine::RectTransform>();
    rect.anchorMin = min;
    rect.anchorMax = max;
    rect.sizeDelta = size;
    return rect;
}

// A control's square held to its corner of the screen.
engine::RectTransform& placedRect(SceneObject& object, const TouchPlace& place) {
    auto& rect = anchoredRect(object, place.corner, place.corner, {place.size, place.size});
    rect.pivot = place.corner;
    rect.anchoredPosition = place.offset;
    return rect;
}

// The layout in canvas units, for a canvas of at least 1280 x 720 (see the header). The HUD
// takes the bottom edge's middle (the hotbar, up to 102 units high), the top left (the survival
// bars, with the stamina, oxygen and fuel readings under them, the scanner's lines beside those
// and the objective panel below, down to 282 units from the top), the top's middle (the compass
// and the level-up notice, down to 116 units) and the top right (the experience bar, 52 units
// deep); the abilities' pad sits right of the left thumb's buttons, a ridden hoverboard's lights
// switch left of the jump button. A drawn sight's arms and the auto-fire crosshair reach 290
// units out from the canvas's centre, level with it and above and below it. The sticks and
// buttons keep 24 units from the screen's edges and 12 from each other, start above the hotbar's
// top or below the experience bar, and keep out of the sight's reach: the right thumb has the
// fire button in its corner with the jump, the weapon's buttons and the use button round it and
// the view under the camera pad, the left thumb the movement stick with the run and the crouch
// above it and the sword, the grab and the power beside it, held to the bottom left corner so
// that they stay within the thumb's reach on the widest screens; the menus' buttons sit left of
// the camera pad in two rows (the inventory, the map and the experience, then the skills and the
// aspect menu), under the compass and clear of the sight's arms.
constexpr float kEdge = 24;
constexpr float kAboveHotbar = 124;
constexpr float kSmall = 96;
// The menus' buttons: three abreast fit between the view button and the sight's upper arm.
constexpr float kMenu = 84;
// The buttons of a use that lasts a while (an examine, a puzzle), shown only during it.
constexpr float kUse = 64;
// The buttons of an ability or a spell, shown only while it is in hand.
constexpr float kAbility = 60;
const struct NamedPlace {
    const char* name;
    TouchPlace place;
} kLayout[] = {
    {"Movement Stick", {{0, 0}, {kEdge, kAboveHotbar}, 200, ""}},
    {"Run Button", {{0, 0}, {kEdge, 340}, kSmall, "Run"}},
    {"Crouch Button", {{0, 0}, {132, 340}, kSmall, "Crouch"}},
    {"Get In Button", {{0, 0}, {240, kAboveHotbar}, kSmall, "Get In"}},
    {"Sword Button", {{0, 0}, {240, 232}, kSmall, "Sword"}},
    {"Grab Button", {{0, 0}, {240, 340}, kSmall, "Grab"}},
    {"Power Button", {{0, 0}, {348, 232}, kSmall, "Power"}},
    {"Fire Button", {{1, 0}, {-kEdge, kAboveHotbar}, 150, "Fire"}},
    {"Jump Button", {{1, 0}, {-188, kAboveHotbar}, 110, "Jump"}},
    {"Use Button", {{1, 0}, {-348, 232}, kSmall, "Use"}},
    {"Aim Button", {{1, 0}, {-kEdge, 286}, kSmall, "Aim"}},
    {"Reload Button", {{1, 0}, {-132, 286}, kSmall, "Reload"}},
    {"Draw Button", {{1, 0}, {-240, 246}, 90, "Draw"}},
    {"Weapon Button", {{1, 0}, {-240, 348}, 90, "Next\nWeapon"}},
    {"Camera Pad", {{1, 1}, {-kEdge, -72}, 200, ""}},
    {"Pause Button", {{1, 1}, {-248, -72}, 90, "Pause"}},
    {"View Button", {{1, 1}, {-240, -180}, 90, "View"}},
    {"Inventory Button", {{1, 1}, {-350, -128}, kMenu, "Inventory"}},
    {"Map Button", {{1, 1}, {-446, -128}, kMenu, "Map"}},
    {"Experience Button", {{1, 1}, {-542, -128}, kMenu, "Experience"}},
    {"Skills Button", {{1, 1}, {-350, -224}, kMenu, "Skills"}},
    {"Aspect Button", {{1, 1}, {-446, -224}, kMenu, "Aspect"}},
    // Shown only while their use is possible, where nothing else of the touch scheme or the HUD
    // stands: the remote control at the end of the menus' second row, short of the auto-fire
    // crosshair's upper right tick; the examine's and the puzzle's in the bottom's middle, small,
    // between the abilities' pad and a ridden board's lights switch, either side of the sight's
    // lower arm and under the crosshair's lower ticks. The examine's turn reset has its key only.
    {"Control Button", {{1, 1}, {-550, -224}, 72, "Control"}},
    {"Zoom In Button", {{0.5f, 0}, {-60, kAboveHotbar}, kUse, "Zoom\nIn"}},
    {"Zoom Out Button", {{0.5f, 0}, {40, kAboveHotbar}, kUse, "Zoom\nOut"}},
    {"Reset View Button", {{0.5f, 0}, {112, kAboveHotbar}, kUse, "Reset"}},
    {"Cancel Button", {{0.5f, 0}, {40, kAboveHotbar + kUse + 12}, kUse, "Cancel"}},
    {"Reset Puzzle Button", {{0.5f, 0}, {-60, kAboveHotbar + kUse + 12}, kUse, "Reset"}},
    // What a drawn weapon of the proving ground adds, in the examine's places: no examine is
    // used with a weapon drawn. The healer's mode switch; a blade's cutting stance, its cut and
    // its view key; the carbine's mounted launcher.
    {"Mode Button", {{0.5f, 0}, {-60, kAboveHotbar}, kUse, "Mode"}},
    {"Stance Button", {{0.5f, 0}, {-60, kAboveHotbar}, kUse, "Stance"}},
    {"Cut Button", {{0.5f, 0}, {40, kAboveHotbar}, kUse, "Cut"}},
    {"Turn View Button", {{0.5f, 0}, {112, kAboveHotbar}, kUse, "Turn\nView"}},
    {"Launcher Button", {{0.5f, 0}, {-60, kAboveHotbar}, kUse, "Launch"}},
    {"Dive Button", {{0.5f, 0}, {40, kAboveHotbar + kUse + 12}, kUse, "Dive"}},
    // The proving ground's kite shield, strapped on and raised at its sparring arm, where no
    // examine is used either.
    {"Shield Button", {{0.5f, 0}, {-60, kAboveHotbar}, kUse, "Shield"}},
    {"Guard Button", {{0.5f, 0}, {40, kAboveHotbar}, kUse, "Guard"}},
    // The sparring ring's throw and jab, while the fists are up, in the puzzle's places.
    {"Throw Button", {{0.5f, 0}, {-60, kAboveHotbar + kUse + 12}, kUse, "Throw"}},
    {"Jab Button", {{0.5f, 0}, {40, kAboveHotbar + kUse + 12}, kUse, "Jab"}},
    // The proving ground's abilities and spells, small, where the abilities' pad stands in a
    // level that has one (none of them has these): the spells in a column right of the power
    // button, under the sight's left arm, the teleport beside the get-in button's place, and
    // the gravity ability left of the use button, over a ridden board's lights switch.
    {"Teleport Button", {{0, 0}, {348, kAboveHotbar}, kAbility, "Teleport"}},
    {"Gravity Button", {{1, 0}, {-456, 232}, kAbility, "Gravity"}},
    {"Cast Button", {{0, 0}, {460, kAboveHotbar + 2 * (kAbility + 12)}, kAbility, "Cast"}},
    {"Next Spell Button", {{0, 0}, {460, kAboveHotbar + kAbility + 12}, kAbility, "Next\nSpell"}},
    {"Previous Spell Button", {{0, 0}, {460, kAboveHotbar}, kAbility, "Last\nSpell"}},
    // The ability wheel's editor and its use of the current ability, shown only on the wheel's
    // ground, in the cast's and the next spell's places: no spell is cast there.
    {"Wheel Button", {{0, 0}, {460, kAboveHotbar + 2 * (kAbility + 12)}, kAbility, "Wheel"}},
    {"Ability Button", {{0, 0}, {460, kAboveHotbar + kAbility + 12}, kAbility, "Use\nAbility"}},
    // The proving ground's auto-fire switch, at its post, right of the puzzle's second row and
    // clear of the crosshair's lower ticks.
    {"Auto Fire Button", {{0.5f, 0}, {188, kAboveHotbar + kUse + 12}, kUse, "Auto\nFire"}},
    // The proving ground's homing sword's throw, while it is in hand, in the examine's place.
    {"Blade Throw Button", {{0.5f, 0}, {-60, kAboveHotbar}, kUse, "Throw"}},
    // The quiver range's bow, while it is handed over, in the examine's places.
    {"Draw Bow Button", {{0.5f, 0}, {-60, kAboveHotbar}, kUse, "Bow"}},
    {"Shoot Bow Button", {{0.5f, 0}, {40, kAboveHotbar}, kUse, "Shoot"}},
    // The grenade ground's throw, in its window, in the examine's place.
    {"Grenade Button", {{0.5f, 0}, {-60, kAboveHotbar}, kUse, "Grenade"}},
    // The proving ground's flying turret's hand-over, the sphere's switch and the hook's throw,
    // where no examine, puzzle or drawn weapon's button is used with them.
    {"Turret Button", {{0.5f, 0}, {112, kAboveHotbar}, kUse, "Turret"}},
    {"Sphere Button", {{0.5f, 0}, {-60, kAboveHotbar + kUse + 12}, kUse, "Ball"}},
    {"Hook Button", {{0.5f, 0}, {112, kAboveHotbar + kUse + 12}, kUse, "Hook"}},
    // The blade drills' keys while a blade of theirs is in hand, in the examine's places: the
    // drill sabre's next action and strike, the stance blade's next set.
    {"Next Action Button", {{0.5f, 0}, {-60, kAboveHotbar}, kUse, "Next\nAction"}},
    {"Strike Button", {{0.5f, 0}, {40, kAboveHotbar}, kUse, "Strike"}},
    {"Next Set Button", {{0.5f, 0}, {-60, kAboveHotbar}, kUse, "Next\nSet"}},
    // The torch rifle's light and beam while it is drawn, in the same places; the bow's change
    // of arrow beside its draw and shoot.
    {"Light Button", {{0.5f, 0}, {-60, kAboveHotbar}, kUse, "Light"}},
    {"Beam Button", {{0.5f, 0}, {40, kAboveHotbar}, kUse, "Beam"}},
    {"Arrow Button", {{0.5f, 0}, {112, kAboveHotbar}, kUse, "Arrow"}},
    // The bounce lab's shield, raised into the emitter's beam on the lab's ground, in the
    // examine's place.
    {"Lab Shield Button", {{0.5f, 0}, {-60, kAboveHotbar}, kUse, "Shield"}},
};

// A button's name without its " Button" ending: what it shows when the layout gives no label.
std::string labelOf(const std::string& buttonName) {
    const std::string ending = " Button";
    if (buttonName.size() > ending.size() &&
        buttonName.compare(buttonName.size() - ending.size(), ending.size(), ending) == 0)
        return buttonName.substr(0, buttonName.size() - ending.size());
    return buttonName;
}

// The share of a button's face its label may take, across and down.
constexpr float kLabelRoom = 0.84f;

// The label in the player's language. A table's row holds one line: a label of two lines is
// looked up with its lines joined by a blank, and its translation is broken at its first blank.
std::string localizedButtonLabel(const std::string& label) {
    std::string key = label;
    std::replace(key.begin(), key.end(), '\n', ' ');
    std::string shown = QRN::Localization::UIElementsLocalizationManager::GetLocalizedValue(key);
    if (label.find('\n') != std::string::npos)
        if (const auto blank = shown.find(' '); blank != std::string::npos) shown[blank] = '\n';
    return shown;
}

// A button's label in the player's language, sized to keep within the face's inner part;
// rewritten, and sized again, when he changes the language.
class TouchButtonLabel : public languageElementChecker {
  public:
    Ref<engine::Text> text;
    std::string label;
    float room = 0;

    void write() {
        engine::Text* t = text.get();
        if (!t) return;
        t->text = localizedButtonLabel(label);
        t->fontSize = 24;
        while (t->fontSize > 12 && (t->preferredWidth() > room || t->preferredHeight() > room))
            --t->fontSize;
    }
    using languageElementChecker::updateLanguageOnElement;
    void updateLanguageOnElement(const std::string&) override { write(); }
};

// The button's name written across its face; taps go through it to the button.
void addButtonLabel(SceneObject& button, const std::string& name, const std::string& label,
                    float size) {
    SceneObject& object = SceneObject::create(name, &button.transform());
    anchoredRect(object, {0, 0}, {1, 1}, {0, 0});
    auto& text = object.addComponent<engine::Text>();
    text.font = engine::TrueTypeFont::systemDefault();
    text.color = engine::Color(1, 1, 1, 0.95f);
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    auto& localized = object.addComponent<TouchButtonLabel>();
    localized.text = &text;
    localized.label = label;
    localized.room = size * kLabelRoom;
    localized.write();
}

// A stick's touch zone: a finger that comes down on it is the stick's until it lifts.
class TouchStickZone : public engine::Behaviour, public engine::IPointerDownHandler {
  public:
    Ref<touchJoystick> stick;
    void onPointerDown(engine::PointerEventData&) override {
        if (touchJoystick* s = stick.get()) s->setHoverState(true);
    }
};

// One stick: a see-through zone over its part of the screen that captures the finger, and the
// stick's ring and knob drawn at its place in the layout. `pad` makes it a touch pad (the
// camera's look, which follows the finger's travel instead of its offset). The stick goes behind
// the buttons, so a finger on a button inside the zone is the button's.
touchJoystick& addStick(SceneObject& root, const std::string& name, engine::Vector2 zoneMin,
                        engine::Vector2 zoneMax, bool pad) {
    SceneObject& object = SceneObject::create(name, &root.transform());
    object.transform().setAsFirstSibling();
    anchoredRect(object, {0, 0}, {1, 1}, {0, 0});
    object.addComponent<engine::SafeAreaFitter>();
    SceneObject& zone = SceneObject::create(name + " Zone", &object.transform());
    auto& zoneRect = anchoredRect(zone, zoneMin, zoneMax, {0, 0});
    auto& zoneImage = zone.addComponent<engine::Image>();
    // Unseen: it takes the finger without veiling the HUD under it.
    zoneImage.color = engine::Color(1, 1, 1, 0);
    // The stick moves its knob by the ring's anchored position plus the push, so the ring fills
    // a holder at the layout's place and keeps an anchored position of zero.
    SceneObject& holder = SceneObject::create(name + " Place", &object.transform());
    const TouchPlace* place = levelTouchPlace(name);
    const TouchPlace at = place ? *place : TouchPlace{{0.5f, 0.5f}, {0, 0}, 200, ""};
    placedRect(holder, at);
    SceneObject& base = SceneObject::create(name + " Base", &holder.transform());
    auto& baseRect = anchoredRect(base, {0, 0}, {1, 1}, {0, 0});
    auto& baseImage = base.addComponent<engine::Image>();
    baseImage.color = engine::Color(1, 1, 1, 0.25f);
    baseImage.raycastTarget = false;
    SceneObject& knob = SceneObject::create(name + " Knob", &base.transform());
    auto& knobRect =
        anchoredRect(knob, {0.5f, 0.5f}, {0.5f, 0.5f}, {at.size * 0.4f, at.size * 0.4f});
    auto& knobImage = knob.addComponent<engine::Image>();
    knobImage.color = engine::Color(1, 1, 1, 0.6f);
    knobImage.raycastTarget = false;

    auto& stick = object.addComponent<touchJoystick>();
    stick.stickBase = &base;
    stick.stick = &knob;
    stick.baseRectTransform = &baseRect;
    stick.stickRectTransform = &knobRect;
    stick.baseRenderer = &baseImage;
    stick.stickRenderer = &knobImage;
    stick.touchZoneRectTransform = &zoneRect;
    stick.showJoystick = true;
    // The ring stays put: a finger anywhere in the zone pushes the knob from the ring's centre.
    stick.snapsToFinger = false;
    stick.touchPad = pad;
    zone.addComponent<TouchStickZone>().stick = &stick;
    return stick;
}

// The player's movement stick (left) and camera pad (right), given to the player's input router
// unless it has its own. The camera pad is made first, so the movement stick ends up first of
// all.
void addPlayerSticks(SceneObject& root) {
    SceneObject* player = SceneObject::findWithTag("Player");
    playerInputManager* router = player ? player->getComponent<playerInputManager>() : nullptr;
    if (!router) return;
    if (!router->getTouchCameraControl())
        router->setTouchCameraControl(&addStick(root, "Camera Pad", {0.5f, 0.5f}, {1, 1}, true));
    if (!router->getTouchMovementControl())
        router->setTouchMovementControl(
            &addStick(root, "Movement Stick", {0, 0}, {0.4f, 0.6f}, false));
    if (router->leftTouchSensitivity == 0) router->setLeftSensitivityValue(1);
    if (router->rightTouchSensitivity == 0) router->setRightSensitivityValue(1);
}

}  // namespace

bool bindLevelTouchButton(const std::string& groupName, const std::string& actionName,
                          const TouchButtonSlot& slot) {
    inputManager& table = levelActionTable();
    bool bound = false;
    for (inputManager::multiAxes& group : table.multiAxesList)
        if (group.axesName == groupName)
            for (inputManager::Axes& action : group.axes)
                if (action.Name == actionName) {
                    action.touchButtonPanelIndex = slot.panelIndex;
                    action.touchButtonIndex = slot.buttonIndex;
                    for (std::size_t i = 0; i < table.touchButtonList.size(); ++i)
                        if (table.touchButtonList[i].get() == slot.button)
                            action.currentTouchButtonIndex = static_cast<int>(i);
                    bound = true;
                }
    table.numberOfTouchControls = static_cast<int>(table.touchButtonList.size());
    return bound;
}

namespace {

// The buttons every level's touch layout holds besides the sticks: the pause (the level's pause
// menu), and the router's touch panel, so the controls show and hide with the control scheme.
void addLevelButtons(SceneObject& root) {
    SceneObject* player = SceneObject::findWithTag("Player");
    playerInputManager* router = player ? player->getComponent<playerInputManager>() : nullptr;
    const TouchButtonSlot pause = addLevelTouchButton("Menus", "Pause Button");
    if (!bindLevelTouchButton("Menus", "Pause", pause) && pause.button)
        pause.button->sceneObject().setActive(false);  // a level without a pause menu
    if (router && !router->getTouchPanel()) router->touchPanel = &root;
}

// The pause menu's manager of the touch buttons, unless scene data gave it one.
void giveTouchLayoutEditor(menuPause& hub, editControlPosition& editor) {
    if (!hub.editControlPositionManager) hub.editControlPositionManager = &editor;
}

// A touch platform plays with touch controls: the level's table reads that from the game
// manager, which the level builds without it. The root only runs on a touch platform, where it
// gives the player the sticks and the level's buttons once the level is built.
class TouchLayoutStart : public engine::Behaviour {
  public:
    void start() override {
        if (gameManager* game = gameManager::Instance()) game->setUseTouchControlsState(true);
        levelActionTable().usingTouchControls = true;
        addPlayerSticks(sceneObject());
        addLevelButtons(sceneObject());
        // The layout's editor takes the buttons added now too, and the player's pause menu
        // switches them off through it while the game is paused.
        if (auto* editor = sceneObject().getComponent<editControlPosition>()) {
            editor->getTouchButtonsComponents();
            SceneObject* player = SceneObject::findWithTag("Player");
            if (menuPause* hub = player ? player->getComponent<menuPause>() : nullptr)
                giveTouchLayoutEditor(*hub, *editor);
        }
    }
};

SceneObject& childNamed(SceneObject& parent, const std::string& name) {
    for (engine::Transform* child : parent.transform().children())
        if (child->sceneObject().name() == name) return child->sceneObject();
    SceneObject& made = SceneObject::create(name, &parent.transform());
    auto& rect = made.addComponent<engine::RectTransform>();
    // The panel fills the screen's safe area, so its buttons keep to the corners a finger can
    // reach, clear of a notch or rounded corners.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    made.addComponent<engine::SafeAreaFitter>();
    return made;
}

// The root is inactive off a touch platform, where scene searches do not see it: it is found
// again from a button it already holds.
SceneObject& layoutRoot(const inputManager& table) {
    for (const Ref<touchButtonListener>& b : table.touchButtonList) {
        if (!b) continue;
        engine::Transform* t = &b->transform();
        while (t->parent()) t = t->parent();
        if (t->sceneObject().name() == "Touch Controls") return t->sceneObject();
    }
    SceneObject& root = SceneObject::create("Touch Controls");
    root.addComponent<engine::RectTransform>();
    // Over what floats with things in the world (see the order's constant), so a finger always
    // sees its button.
    root.addComponent<engine::Canvas>().sortingOrder = kTouchControlsSortingOrder;
    scaleWithScreen(root);
    root.addComponent<TouchLayoutStart>();
    // The layout's editor: it keeps the player's arrangement of the buttons (loaded as the
    // layout first shows) and switches the buttons off and on for the pause menu.
    root.addComponent<editControlPosition>().input = &levelActionTable();
    // Keyboard, mouse and gamepad players never see the buttons.
    root.setActive(engine::Application::isMobilePlatform());
    return root;
}

}  // namespace

const TouchPlace* levelTouchPlace(const std::string& controlName) {
    for (const NamedPlace& entry : kLayout)
        if (controlName == entry.name) return &entry.place;
    return nullptr;
}

TouchButtonSlot addLevelTouchButton(const std::string& panelName, const std::string& buttonName) {
    inputManager& table = levelActionTable();
    SceneObject& panel = childNamed(layoutRoot(table), panelName + " Panel");

    std::size_t panelIndex = 0;
    while (panelIndex < table.touchButtonsInfoList.size() &&
           table.touchButtonsInfoList[panelIndex].Name != panelName)
        ++panelIndex;
    if (panelIndex == table.touchButtonsInfoList.size()) {
        inputManager::touchButtonsInfo info;
        info.Name = panelName;
        table.touchButtonsInfoList.push_back(info);
    }
    inputManager::touchButtonsInfo& info = table.touchButtonsInfoList[panelIndex];
    for (std::size_t i = 0; i < info.touchButtonList.size(); ++i)
        if (touchButtonListener* b = info.touchButtonList[i].get();
            b && b->sceneObject().name() == buttonName)
            return {static_cast<int>(panelIndex) + 1, static_cast<int>(i), b};

    const TouchPlace* place = levelTouchPlace(buttonName);
    if (!place)
        engine::Debug::logWarning("WARNING: the touch layout has no place for '" + buttonName +
                                  "'; it is put at the screen's centre");
    const std::string label = place ? place->label : labelOf(buttonName);
    SceneObject& buttonObject = SceneObject::create(buttonName, &panel.transform());
    placedRect(buttonObject, place ? *place : TouchPlace{{0.5f, 0.5f}, {0, 0}, 110, ""});
    // A dark face under a light name reads on the bright sky and the dark ground alike.
    auto& image = buttonObject.addComponent<engine::Image>();
    image.color = engine::Color(0.08f, 0.1f, 0.14f, 0.55f);
    addButtonLabel(buttonObject, buttonName + " Label", label, place ? place->size : 110);
    auto& button = buttonObject.addComponent<touchButtonListener>();
    button.buttonIcon = &image;
    info.touchButtonList.emplace_back(&button);
    table.touchButtonList.emplace_back(&button);
    return {static_cast<int>(panelIndex) + 1, static_cast<int>(info.touchButtonList.size()) - 1,
            &button};
}

namespace {

// One of the player's touch buttons: its panel, and the actions (group, action) it fires as their
// keys do. The fire button is also the melee attack, as the left mouse button is.
struct PlayerTouchButton {
    const char* name;
    const char* panel;
    const char* actions[2][2];
};
constexpr PlayerTouchButton kPlayerButtons[] = {
    {"Fire Button", "Weapons", {{"Weapons", "Fire"}, {"Melee", "Attack"}}},
    {"Aim Button", "Weapons", {{"Weapons", "Aim"}}},
    {"Reload Button", "Weapons", {{"Weapons", "Reload"}}},
    {"Draw Button", "Weapons", {{"Weapons", "Draw"}}},
    {"Weapon Button", "Weapons", {{"Weapons", "Next Weapon"}}},
    {"Jump Button", "Movement", {{kMovementGroup, kJumpAction}}},
    {"Run Button", "Movement", {{kMovementGroup, kRunAction}}},
    {"Crouch Button", "Movement", {{kMovementGroup, kCrouchAction}}},
    {"View Button", "Movement", {{kMovementGroup, kChangeViewAction}}},
    {"Use Button", "Devices", {{"Devices", "Activate Device"}}},
    {"Grab Button", "Melee", {{"Melee", "Grab"}}},
    {"Sword Button", "Melee", {{"Melee", "Draw Weapon"}}},
    {"Power Button", "Powers", {{"Powers", "Fire Power"}}},
    {"Inventory Button", "Menus", {{"Inventory", "Open Inventory"}}},
    {"Map Button", "Menus", {{"Map", "Open Map"}}},
    {"Pause Button", "Menus", {{"Menus", "Pause"}}},
    {"Experience Button", "Menus", {{"Experience", "Open Experience Menu"}}},
    {"Skills Button", "Menus", {{"Skills", "Open Skills Menu"}}},
    {"Aspect Button", "Menus", {{"Wardrobe", "Aspect Menu"}}},
};

}  // namespace

void addLevelTouchButtons() {
    for (const PlayerTouchButton& b : kPlayerButtons) {
        bool known = false;
        for (const auto& action : b.actions)
            known = known || (action[0] && levelAction(action[0], action[1]));
        if (!known) continue;
        const TouchButtonSlot slot = addLevelTouchButton(b.panel, b.name);
        for (const auto& action : b.actions)
            if (action[0]) bindLevelTouchButton(action[0], action[1], slot);
    }
}

namespace {

constexpr const char* kControlsRowName = "Controls Button";

// Keeps the controls row's label on the scheme the row switches to.
class ControlsRowLabel : public engine::Behaviour {
  public:
    Ref<engine::Text> label;
    // The menu is hidden until it opens: the label is right on the frame it shows.
    void onEnable() override { update(); }
    void update() override {
        engine::Text* text = label.get();
        if (!text) return;
        const std::string wanted =
            QRN::Localization::UIElementsLocalizationManager::GetLocalizedValue(
                levelActionTable().usingTouchControls ? "Keyboard Controls" : "Touch Controls");
        if (text->text != wanted) text->text = wanted;
    }
};

}  // namespace

LevelControlsSwitch addLevelControlsSwitch(SceneObject& player) {
    LevelControlsSwitch parts;
    auto* hub = player.getComponent<menuPause>();
    SceneObject* pause = hub ? hub->pauseMenu.get() : nullptr;
    if (!hub || !pause) return parts;

    for (engine::Transform* child : pause->transform().children())
        if (child->sceneObject().name() == kControlsRowName)
            parts.row = child->sceneObject().getComponent<engine::Button>();
    if (!parts.row) {
        // One more row at the pause menu's foot: the panel grows by a row's pitch and its rows
        // move up half of it, so the title keeps its margin.
        auto* panel = pause->getComponent<engine::RectTransform>();
        float lowest = 0;
        for (engine::Transform* child : pause->transform().children())
            if (auto* r = child->sceneObject().getComponent<engine::RectTransform>()) {
                r->anchoredPosition.y += 35;
                lowest = std::min(lowest, r->anchoredPosition.y);
            }
        if (panel) panel->sizeDelta.y += 70;
        engine::Button& row = menuButton(*pause, kControlsRowName, "", {0, lowest - 70});
        row.onClick.addPersistentListener(*hub, &menuPause::switchControls);
        row.sceneObject().addComponent<ControlsRowLabel>().label =
            row.sceneObject().getComponentInChildren<engine::Text>(true);
        parts.row = &row;
    }
    parts.label = parts.row->sceneObject().getComponentInChildren<engine::Text>(true);

    // The touch scheme's pause: a button on the screen bound to the pause action. The touch
    // controls show and hide with the scheme (the router's touch panel).
    const TouchButtonSlot pauseSlot = addLevelTouchButton("Menus", "Pause Button");
    bindLevelTouchButton("Menus", "Pause", pauseSlot);
    parts.pauseButton = pauseSlot.button;
    if (auto* router = player.getComponent<playerInputManager>()) {
        if (pauseSlot.button && !router->getTouchPanel()) {
            engine::Transform* root = &pauseSlot.button->transform();
            while (root->parent()) root = root->parent();
            router->touchPanel = &root->sceneObject();
        }
        // The table hands a change of scheme to the routers it knows, as the player spawner
        // registers its player.
        levelActionTable().setMainPlayerInfo(router, hub);
    }
    if (pauseSlot.button) {
        engine::Transform* root = &pauseSlot.button->transform();
        while (root->parent()) root = root->parent();
        if (auto* editor = root->sceneObject().getComponent<editControlPosition>())
            giveTouchLayoutEditor(*hub, *editor);
    }
    return parts;
}

}  // namespace content
