/*
 * Builds the two meter rows on a HUD canvas of their own and returns pointers to the parts that
 * change later. `meterRow()` makes each row from a dark backing, a label, a slider used as a bar
 * and an amount, with `rowText()` making both texts. Nothing here reads the player's health or
 * energy: the rows start full at 100, and whoever holds the returned pointers must write both bar
 * and amount, since neither follows the other.
 */
#include "content/ui/playerMetersCanvas.h"

#include <string>

#include "content/ui/hudCanvas.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/ui/localization/localizedText.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// Canvas units (the canvas is at least 1280 x 720): the rows fit between the screen's left edge
// and the quick-access bar at 4:3, and under the touch stick's bottom edge.
constexpr float kRowWidth = 290, kRowHeight = 26, kMargin = 12;
const Color kTextColor(0.95f, 0.95f, 0.9f, 1);

engine::Text& rowText(SceneObject& row, const std::string& name, Vector2 anchor, Vector2 at,
                      float width, engine::TextAnchor alignment) {
    SceneObject& o = SceneObject::create(name, &row.transform());
    anchoredRect(o, anchor, at, {width, kRowHeight - 4});
    auto& text = o.addComponent<engine::Text>();
    text.font = engine::TrueTypeFont::systemDefault();
    text.fontSize = 15;
    text.color = kTextColor;
    text.alignment = alignment;
    text.raycastTarget = false;
    return text;
}

// One row `y` units above the corner: the name, a bar filling from the left and the amount.
struct Row {
    // Plain pointers into the scene: the row's objects belong to the canvas's tree, so they must
    // not be used after it is destroyed.
    SceneObject* object;
    engine::Slider* bar;
    engine::Text* amount;
};
Row meterRow(SceneObject& canvas, const char* name, float y, Color fill) {
    SceneObject& row = SceneObject::create(std::string(name) + " Meter", &canvas.transform());
    anchoredRect(row, {0, 0}, {kMargin, y}, {kRowWidth, kRowHeight});
    auto& back = row.addComponent<engine::Image>();
    back.color = Color(0, 0, 0, 0.5f);
    // The row's images and texts all refuse raycasts, so a touch or click on the meters isn't
    // taken by them.
    back.raycastTarget = false;
    QRN::Localization::writeLocalizedText(rowText(row, std::string(name) + " Label", {0, 0.5f},
                                                  {8, 0}, 62, engine::TextAnchor::MiddleLeft),
                                          name);

    SceneObject& track = SceneObject::create(std::string(name) + " Bar", &row.transform());
    // The bar is 290 - 72 - 54 = 164 wide and ends at 236; the 54 left over holds the amount's 44,
    // its inset of 8 and a gap of 2. Change these widths together.
    anchoredRect(track, {0, 0.5f}, {72, 0}, {kRowWidth - 72 - 54, 12});
    auto& trackImage = track.addComponent<engine::Image>();
    trackImage.color = Color(0.12f, 0.13f, 0.16f, 1);
    trackImage.raycastTarget = false;
    SceneObject& filled = menuPanel(track, std::string(name) + " Fill", Vector2(0, 0), fill);
    filled.getComponent<engine::Image>()->raycastTarget = false;
    auto& slider = track.addComponent<engine::Slider>();
    slider.fillRect = filled.getComponent<engine::RectTransform>();
    slider.setInteractable(false);
    // The maximum goes first, so that 100 is within the range when the value is set.
    slider.setMaxValue(100);
    slider.setValueWithoutNotify(100);

    engine::Text& amount = rowText(row, std::string(name) + " Amount", {1, 0.5f}, {-8, 0}, 44,
                                   engine::TextAnchor::MiddleRight);
    amount.text = "100";
    return {&row, &slider, &amount};
}

}  // namespace

PlayerMetersCanvas buildPlayerMetersCanvas() {
    PlayerMetersCanvas built;
    SceneObject& canvas = menuCanvas("Player Meters HUD", 5);
    markHudCanvas(canvas);
    built.canvas = &canvas;
    // Health sits at 12 + 26 + 4 = 42, just above the energy row, which covers 12 to 38.
    const Row health =
        meterRow(canvas, "Health", kMargin + kRowHeight + 4, Color(0.8f, 0.2f, 0.2f, 1));
    built.healthBar = health.bar;
    built.healthAmount = health.amount;
    const Row energy = meterRow(canvas, "Energy", kMargin, Color(0.3f, 0.6f, 0.95f, 1));
    built.energyBar = energy.bar;
    built.energyAmount = energy.amount;
    // Lets the owner hide the energy row as a whole; health keeps its own height and doesn't drop
    // into the gap.
    built.energyRow = energy.object;
    return built;
}

}  // namespace content
