// Named message panels shown for a time: the text goes into the panel's text widget, the panel
// shows, and it hides again after the entry's duration (game time). A text may name the key
// bound to an input action through a placeholder. Messages are not queued: showing an entry
// again restarts its time.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class playerInputManager;
namespace engine {
class Task;
class Text;
}  // namespace engine

class showMessageOnHUDSystem : public engine::Behaviour {
  public:
    struct messageInfo {
        std::string Name;
        std::string messageContent;
        bool useMessageDuration = true;
        float messageDuration = 0;
        Ref<SceneObject> messagePanel;
        Ref<engine::Text> messageText;
        bool dontActivateMessageIfShowing = false;
        bool checkForInputActionOnText = false;
        std::string includedActionNameOnText;
        bool showingMessage = false;
        Event<> eventOnMessage;
        engine::TaskHandle messageCoroutine;
    };

    std::vector<messageInfo> messageInfoList;
    std::string actionNameField = "-ACTION NAME-";
    std::string panelForCustomMessageName = "Custom Message";
    Ref<playerInputManager> playerInput;
    std::string currentCustomMessageContent;
    bool usingCustomMessage = false;
    std::string currentPanelNameManually;

    void showMessagePanel(const std::string& messageName);
    void showCustomMessagePanel(const std::string& text);
    void setMessagePanelNameManually(const std::string& name) { currentPanelNameManually = name; }
    void showMessagePanelManually(const std::string& text);
    void hideMessagePanel(const std::string& messageName);
    void showObjectMessage(int index);

    const engine::MessageTable* messageTable() const override;

  private:
    // The first entry of that name that may show now, or -1.
    int usableEntry(const std::string& messageName) const;
    void showWithText(const std::string& messageName, const std::string& text);
    engine::Task showMessageCoroutine(int index);
};
