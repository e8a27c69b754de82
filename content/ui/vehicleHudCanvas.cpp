#include "content/ui/vehicleHudCanvas.h"

#include <cmath>
#include <string>

#include "content/ui/hudCanvas.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/render/texture2D.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "engine/ui/verticalLayoutGroup.h"
#include "src/ui/localization/localizedText.h"
#include "src/vehicles/hud/playerHUDManager.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr float kPanelWidth = 280;
const Color kTextColor(0.95f, 0.95f, 0.9f, 1);

engine::Text& line(SceneObject& parent, const std::string& name, Vector2 anchor, Vector2 at,
                   Vector2 size, int fontSize, engine::TextAnchor alignment) {
    SceneObject& o = SceneObject::create(name, &parent.transform());
    anchoredRect(o, anchor, at, size);
    auto& text = o.addComponent<engine::Text>();
    text.font = engine::TrueTypeFont::systemDefault();
    text.fontSize = fontSize;
    text.color = kTextColor;
    text.alignment = alignment;
    text.raycastTarget = false;
    return text;
}

// One row of the panel on a dark backing; the panel's column stacks the rows that are shown.
SceneObject& row(SceneObject& panel, const char* name, float height) {
    SceneObject& o = SceneObject::create(name, &panel.transform());
    anchoredRect(o, {1, 0}, {0, 0}, {kPanelWidth, height});
    auto& back = o.addComponent<engine::Image>();
    back.color = Color(0, 0, 0, 0.5f);
    back.raycastTarget = false;
    return o;
}

// A bar filling from the left, `maximum` full; the hub writes its value.
engine::Slider& bar(SceneObject& parent, const std::string& name, Vector2 at, float width,
                    float height, Color fill, float maximum) {
    SceneObject& back = SceneObject::create(name, &parent.transform());
    anchoredRect(back, {1, 0.5f}, at, {width, height});
    back.addComponent<engine::Image>().color = Color(0.12f, 0.13f, 0.16f, 1);
    SceneObject& filled = menuPanel(back, name + " Fill", Vector2(0, 0), fill);
    filled.getComponent<engine::Image>()->raycastTarget = false;
    auto& slider = back.addComponent<engine::Slider>();
    slider.fillRect = filled.getComponent<engine::RectTransform>();
    slider.setInteractable(false);
    slider.setMaxValue(maximum);
    slider.setValue(maximum);
    return slider;
}

// A labelled bar row: its name on the left, the bar on the right.
engine::Slider& barRow(SceneObject& panel, const char* name, const char* label, Color fill,
                       engine::Ref<SceneObject>& content) {
    SceneObject& o = row(panel, (std::string(name) + " Content").c_str(), 26);
    QRN::Localization::writeLocalizedText(line(o, std::string(name) + " Label", {0, 0.5f}, {10, 0},
                                               {70, 22}, 15, engine::TextAnchor::MiddleLeft),
                                          label);
    content = &o;
    return bar(o, std::string("Vehicle ") + name, {-10, 0}, kPanelWidth - 100, 12, fill, 100);
}

// The aiming cursor's image: a ring with a gap at each quarter and a dot in the middle, white so
// that a weapon's reticle tint shows as it is.
engine::Texture2D& cursorImage() {
    constexpr int n = 48;
    auto& image = engine::Engine::current()->createSceneAsset<engine::Texture2D>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = x + 0.5f - n / 2.0f, dy = y + 0.5f - n / 2.0f;
            const float r = std::hypot(dx, dy);
            const bool ring = r > 17 && r < 21 && std::fabs(dx) > 4 && std::fabs(dy) > 4;
            const bool dot = r < 2.5f;
            image.setPixel(x, y, ring || dot ? Color(1, 1, 1, 1) : Color(0, 0, 0, 0));
        }
    image.apply();
    return image;
}

}  // namespace

void buildVehicleHudCanvas(playerHUDManager& hud) {
    SceneObject& canvas = menuCanvas("Vehicle HUD", 4);
    markHudCanvas(canvas);
    hud.vehicleHUD = &canvas;

    // The column of rows at the bottom centre, where the quick-access bar is while the player
    // walks (his own HUD gives way at the wheel) and the touch layout's sticks and buttons leave
    // room: the shown rows packed down to the bottom, topmost first the weapon, the speed, then
    // the bars.
    SceneObject& panel = SceneObject::create("Vehicle Panel", &canvas.transform());
    anchoredRect(panel, {0.5f, 0}, {0, 16}, {kPanelWidth, 240});
    auto& column = panel.addComponent<engine::VerticalLayoutGroup>();
    column.spacing = 4;
    column.childAlignment = engine::TextAnchor::LowerCenter;
    column.childControlWidth = column.childControlHeight = false;
    column.childForceExpandWidth = column.childForceExpandHeight = false;

    SceneObject& ammo = row(panel, "Ammo Content", 62);
    hud.weaponName = &line(ammo, "Vehicle Weapon Name", {0, 1}, {10, -4}, {150, 22}, 16,
                           engine::TextAnchor::MiddleLeft);
    hud.ammoInfo = &line(ammo, "Vehicle Ammo", {1, 1}, {-10, -2}, {110, 30}, 26,
                         engine::TextAnchor::MiddleRight);
    hud.vehicleAmmo =
        &bar(ammo, "Vehicle Clip", {-10, -16}, kPanelWidth - 20, 8, Color(0.9f, 0.85f, 0.6f, 1), 1);
    hud.ammoContent = &ammo;

    SceneObject& speed = row(panel, "Speed Content", 30);
    QRN::Localization::writeLocalizedText(line(speed, "Vehicle Speed Label", {0, 0.5f}, {10, 0},
                                               {70, 24}, 15, engine::TextAnchor::MiddleLeft),
                                          "Speed");
    hud.currentSpeed = &line(speed, "Vehicle Speed", {1, 0.5f}, {-10, 0}, {170, 28}, 22,
                             engine::TextAnchor::MiddleRight);
    hud.speedContent = &speed;

    hud.vehicleHealth =
        &barRow(panel, "Health", "Health", Color(0.85f, 0.3f, 0.25f, 1), hud.healthContent);
    hud.vehicleBoost = &barRow(panel, "Boost", "Boost", Color(0.3f, 0.7f, 1, 1), hud.energyContent);
    hud.vehicleFuel = &barRow(panel, "Fuel", "Fuel", Color(0.95f, 0.7f, 0.2f, 1), hud.fuelContent);

    // The cursor at the screen's centre, shown while the vehicle's weapons are on.
    SceneObject& cursor = SceneObject::create("Vehicle Cursor", &canvas.transform());
    anchoredRect(cursor, {0.5f, 0.5f}, {0, 0}, {40, 40});
    engine::Texture2D& image = cursorImage();
    auto& reticle = cursor.addComponent<engine::RawImage>();
    reticle.texture = &image;
    reticle.color = Color(1, 1, 1, 0.9f);
    reticle.raycastTarget = false;
    cursor.setActive(false);
    hud.vehicleCursor = &cursor;
    hud.defaultVehicleCursor = &image;
    hud.defaultVehicleCursorColor = reticle.color;
    hud.defaultVehicleCursorSize = Vector2(40, 40);

    canvas.setActive(false);
}

}  // namespace content
