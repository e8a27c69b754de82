#include "content/player/playerHints.h"

#include <string>

#include "content/scenes/levelKit.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "engine/ui/trueTypeFont.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/ui/hud/playerInfoPanelOnScreenSystem.h"
#include "src/ui/hud/showMessageOnHUDSystem.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector2;

struct TextPanel {
    SceneObject& panel;
    engine::Text& text;
};

// A dark strip with one line of text across it.
TextPanel textPanel(SceneObject& parent, const char* name, Vector2 size, int fontSize) {
    SceneObject& panel = menuPanel(parent, name, size, engine::Color(0.05f, 0.07f, 0.1f, 0.8f));
    SceneObject& line = SceneObject::create(std::string(name) + " Text", &panel.transform());
    auto& rect = line.addComponent<engine::RectTransform>();
    rect.anchorMin = Vector2(0, 0);
    rect.anchorMax = Vector2(1, 1);
    rect.sizeDelta = Vector2(-16, 0);
    auto& text = line.addComponent<engine::Text>();
    text.font = engine::TrueTypeFont::systemDefault();
    text.fontSize = fontSize;
    text.color = engine::Color(1, 0.96f, 0.85f, 1);
    text.alignment = engine::TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    return {panel, text};
}

}  // namespace

void addPlayerHints(SceneObject& player) {
    auto* motor = player.getComponent<playerController>();
    auto* router = player.getComponent<playerInputManager>();
    auto* registry = player.getComponent<playerComponentsManager>();
    if (!motor || !router || !registry) return;
    // The hints and the messages come and go over the game: their canvas is drawn over the HUD's
    // parts (a hint follows its point in the world, a message shows for a few seconds).
    SceneObject& canvas = menuCanvas("Hints And Messages", 10);

    // The hint that a zone hangs over its point: placed by the panel system each frame, faded in
    // and out.
    const TextPanel hintPanel = textPanel(canvas, "Hint Panel", Vector2(460, 44), 18);
    SceneObject& hint = hintPanel.panel;
    auto& fade = hint.addComponent<engine::CanvasGroup>();
    auto& panels = player.addComponent<playerInfoPanelOnScreenSystem>();
    playerInfoPanelOnScreenSystem::infoPanel entry;
    entry.Name = kHintPanelName;
    entry.panelGameObject = &hint;
    entry.panelRectTransform = hint.getComponent<engine::RectTransform>();
    entry.panelText = &hintPanel.text;
    entry.mainCanvasGroup = &fade;
    panels.panelGameObjectList.push_back(entry);
    panels.useFadePanel = true;
    panels.fadeOnPanelSpeed = panels.fadeOffPanelSpeed = 4;
    panels.mainPlayerCamera = motor->playerCameraManager;
    panels.playerInput = router;
    registry->mainPlayerInfoPanelOnScreenSystem = &panels;
    hint.setActive(false);

    // The messages at the top, a few seconds each, under the compass and the level-up notice.
    const TextPanel messagePanel = textPanel(canvas, "Message Panel", Vector2(520, 44), 20);
    SceneObject& message = messagePanel.panel;
    auto* messageRect = message.getComponent<engine::RectTransform>();
    messageRect->anchorMin = messageRect->anchorMax = messageRect->pivot = Vector2(0.5f, 1);
    messageRect->anchoredPosition = Vector2(0, -124);
    auto& messages = player.addComponent<showMessageOnHUDSystem>();
    showMessageOnHUDSystem::messageInfo custom;
    custom.Name = messages.panelForCustomMessageName;
    custom.messageDuration = kMessageSeconds;
    custom.messagePanel = &message;
    custom.messageText = &messagePanel.text;
    messages.messageInfoList.push_back(custom);
    messages.playerInput = router;
    message.setActive(false);

    // A fall that hurts says so.
    motor->callEventOnFallDamage = true;
    motor->callEventOnlyIfPlayerAlive = true;
    motor->eventOnFallDamage.addListener([motor, &messages] {
        if (motor->lastFallDamageAmount > 0)
            showPlayerMessage(messages.sceneObject(), "Hard landing: -AMOUNT- health lost",
                              format("%.0f", motor->lastFallDamageAmount));
    });
}

void showPlayerMessage(SceneObject& player, const std::string& text, const std::string& amount) {
    auto* messages = player.getComponent<showMessageOnHUDSystem>();
    if (!messages) return;
    // The words in the player's language, the amount put in after.
    std::string shown = QRN::Localization::UIElementsLocalizationManager::GetLocalizedValue(text);
    const std::string token = "-AMOUNT-";
    for (std::size_t at = shown.find(token); at != std::string::npos;
         at = shown.find(token, at + amount.size()))
        shown.replace(at, token.size(), amount);
    messages->showCustomMessagePanel(shown);
}

}  // namespace content
