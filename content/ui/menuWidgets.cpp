#include "content/ui/menuWidgets.h"

#include <algorithm>

#include "engine/core/sceneObject.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasScaler.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"
#include "src/ui/localization/languageCheckerUIElement.h"
#include "src/ui/localization/localizationFileLoader.h"

namespace content {

using engine::SceneObject;
using engine::Vector2;

namespace {

// Whether `key` is a key of the menus' table, as the packed table lists them (its first language
// column holds every key); without the table (no game assets), none is. Read each time: the
// table is a few lines long.
bool inMenusTable(const std::string& key) {
    QRN::Localization::localizationFileLoader table;
    table.loadFile(kMenusTable, true);
    if (!table.textLoaded) return false;
    const auto rows = table.GetDictionaryValues("English");
    return rows && rows->count(key) > 0;
}

}  // namespace

SceneObject& menuCanvas(const std::string& name, int sortingOrder) {
    if (!engine::EventSystem::current())
        SceneObject::create("EventSystem").addComponent<engine::EventSystem>();
    SceneObject& root = SceneObject::create(name);
    root.addComponent<engine::RectTransform>();
    auto& canvas = root.addComponent<engine::Canvas>();
    canvas.sortingOrder = sortingOrder;
    scaleWithScreen(root);
    return root;
}

void scaleWithScreen(SceneObject& canvasRoot) {
    auto* scaler = canvasRoot.getComponent<engine::CanvasScaler>();
    if (!scaler) scaler = &canvasRoot.addComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = Vector2(1280, 720);
    // The smaller of the width's and the height's ratio: the match goes to whichever side is
    // short of the reference shape.
    scaler->screenMatchMode = engine::CanvasScaler::ScreenMatchMode::Expand;
}

SceneObject& menuPanelAt(SceneObject& parent, const std::string& name, Vector2 size, Vector2 at,
                         engine::Color color) {
    SceneObject& panel = menuPanel(parent, name, size, color);
    panel.getComponent<engine::RectTransform>()->anchoredPosition = at;
    return panel;
}

engine::RectTransform& anchoredRect(SceneObject& o, Vector2 anchor, Vector2 at, Vector2 size) {
    auto& rect = o.addComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return rect;
}

engine::Text& wideMenuLabel(SceneObject& parent, Vector2 position, float width, int fontSize) {
    engine::Text& text = menuLabel(parent, "", position, fontSize);
    text.getComponent<engine::RectTransform>()->sizeDelta = Vector2(width, fontSize * 3.2f);
    return text;
}

SceneObject& menuPanel(SceneObject& parent, const std::string& name, Vector2 size,
                       engine::Color color) {
    SceneObject& panel = SceneObject::create(name, &parent.transform());
    auto& rt = panel.addComponent<engine::RectTransform>();
    if (size.x == 0 && size.y == 0) {
        rt.anchorMin = Vector2(0, 0);
        rt.anchorMax = Vector2(1, 1);
        rt.sizeDelta = Vector2(0, 0);
    } else {
        rt.sizeDelta = size;
    }
    panel.addComponent<engine::Image>().color = color;
    return panel;
}

engine::Text& menuLabel(SceneObject& parent, const std::string& key, Vector2 position,
                        int fontSize) {
    SceneObject& object = SceneObject::create(key + " Label", &parent.transform());
    auto& rt = object.addComponent<engine::RectTransform>();
    rt.anchoredPosition = position;
    rt.sizeDelta = Vector2(360, fontSize * 1.6f);
    auto& text = object.addComponent<engine::Text>();
    text.font = engine::TrueTypeFont::systemDefault();
    text.text = QRN::Localization::UIElementsLocalizationManager::GetLocalizedValue(key);
    text.fontSize = fontSize;
    text.color = engine::Color(1, 1, 1, 1);
    text.alignment = engine::TextAnchor::MiddleCenter;
    // A text longer than the label's line is drawn smaller, down to half its size, and onto a
    // second line where that reads larger, so it keeps within its rectangle.
    text.resizeTextForBestFit = true;
    text.resizeTextMaxSize = fontSize;
    text.resizeTextMinSize = std::max(8, fontSize / 2);
    text.raycastTarget = false;
    // A label of the menus' table follows a change of language. The other labels are texts the
    // code writes over (counts, names, values) and keep what it last wrote.
    if (!key.empty() && inMenusTable(key)) {
        auto& localized = object.addComponent<QRN::Localization::languageCheckerUIElement>();
        localized.mainText = &text;
        localized.localizationKey = key;
    }
    return text;
}

engine::Button& menuButton(SceneObject& parent, const std::string& name, const std::string& key,
                           Vector2 position) {
    SceneObject& object = SceneObject::create(name, &parent.transform());
    auto& rt = object.addComponent<engine::RectTransform>();
    rt.anchoredPosition = position;
    rt.sizeDelta = Vector2(280, 56);
    auto& image = object.addComponent<engine::Image>();
    image.color = engine::Color(0.18f, 0.24f, 0.34f, 1);
    auto& button = object.addComponent<engine::Button>();
    button.targetGraphic = &image;
    // A selected button (key or gamepad navigation) shows clearly lighter.
    button.colors.selectedColor = engine::Color(2.6f, 2.4f, 1.2f, 1);
    button.colors.highlightedColor = engine::Color(1.8f, 1.8f, 1.8f, 1);
    // The label fills the button but for a margin, however wide the button is made.
    auto& labelRect = *menuLabel(object, key, Vector2(0, 0), 26)
                           .sceneObject()
                           .getComponent<engine::RectTransform>();
    labelRect.anchorMin = Vector2(0, 0);
    labelRect.anchorMax = Vector2(1, 1);
    labelRect.sizeDelta = Vector2(-16, -8);
    return button;
}

}  // namespace content
