/*
 * Shows named message panels and hides them after a wait. The show methods pick an entry through
 * usableEntry and hand its index to showObjectMessage, which starts one task per entry. A custom
 * text travels through currentCustomMessageContent and usingCustomMessage, set just before the
 * task starts and consumed by it.
 */
#include "src/ui/hud/showMessageOnHUDSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/ui/text.h"
#include "src/input/playerInputManager.h"

int showMessageOnHUDSystem::usableEntry(const std::string& messageName) const {
    for (size_t i = 0; i < messageInfoList.size(); ++i) {
        const messageInfo& entry = messageInfoList[i];
        if (entry.Name != messageName) continue;
        // A busy entry is passed over instead of ending the search. With two entries of the same
        // name, the first showing and flagged, the result is 1.
        if (entry.showingMessage && entry.dontActivateMessageIfShowing) continue;
        return static_cast<int>(i);
    }
    return -1;
}

void showMessageOnHUDSystem::showMessagePanel(const std::string& messageName) {
    const int index = usableEntry(messageName);
    if (index >= 0) showObjectMessage(index);
}

void showMessageOnHUDSystem::showWithText(const std::string& messageName, const std::string& text) {
    if (text.empty()) return;
    const int index = usableEntry(messageName);
    // Leaves before the custom fields are set; otherwise the flag would stay raised and the next
    // ordinary message would show this text.
    if (index < 0) return;
    currentCustomMessageContent = text;
    usingCustomMessage = true;
    showObjectMessage(index);
}

void showMessageOnHUDSystem::showCustomMessagePanel(const std::string& text) {
    showWithText(panelForCustomMessageName, text);
}

void showMessageOnHUDSystem::showMessagePanelManually(const std::string& text) {
    // The panel name comes from an earlier setMessagePanelNameManually call, which must therefore
    // precede this one.
    showWithText(currentPanelNameManually, text);
}

void showMessageOnHUDSystem::hideMessagePanel(const std::string& messageName) {
    for (messageInfo& entry : messageInfoList) {
        if (entry.Name != messageName) continue;
        stopTask(entry.messageCoroutine);
        if (entry.messagePanel && entry.messagePanel->activeSelf())
            entry.messagePanel->setActive(false);
        // Makes the entry available to usableEntry again, which matters for entries that refuse to
        // restart while showing.
        entry.showingMessage = false;
        return;
    }
}

void showMessageOnHUDSystem::showObjectMessage(int index) {
    if (index < 0 || index >= static_cast<int>(messageInfoList.size())) return;
    // Drops the old deadline. A 3 second message shown again after 2 seconds hides at 5 seconds,
    // not at 3.
    stopTask(messageInfoList[index].messageCoroutine);
    messageInfoList[index].messageCoroutine = startTask(showMessageCoroutine(index));
}

engine::Task showMessageOnHUDSystem::showMessageCoroutine(int index) {
    // The text is chosen and shown at once; only the hiding waits.
    std::string text;
    {
        messageInfo& entry = messageInfoList[index];
        if (usingCustomMessage) {
            text = currentCustomMessageContent;
            // Lowered as soon as the text is taken, so the next message uses its own content.
            usingCustomMessage = false;
        } else {
            text = entry.messageContent;
        }
        if (entry.checkForInputActionOnText && playerInput &&
            text.find(actionNameField) != std::string::npos && !actionNameField.empty()) {
            const std::string key = playerInput->getButtonKey(entry.includedActionNameOnText);
            // Continues after the inserted key, so a key containing the placeholder cannot loop;
            // the condition above excludes an empty placeholder for the same reason.
            for (size_t at = text.find(actionNameField); at != std::string::npos;
                 at = text.find(actionNameField, at + key.size()))
                text.replace(at, actionNameField.size(), key);
        }
        if (entry.messageText) entry.messageText->text = text;
        entry.showingMessage = true;
        entry.eventOnMessage.invoke();
        if (entry.messagePanel) entry.messagePanel->setActive(true);
    }
    co_await engine::waitForSeconds(messageInfoList[index].messageDuration);
    // The list may have changed while waiting: look the entry up again.
    if (index >= static_cast<int>(messageInfoList.size())) co_return;
    messageInfo& entry = messageInfoList[index];
    // The wait runs in either case, but without useMessageDuration the panel stays up and the
    // entry counts as showing until hideMessagePanel is called.
    if (entry.useMessageDuration) {
        if (entry.messagePanel) entry.messagePanel->setActive(false);
        entry.showingMessage = false;
    }
}

const engine::MessageTable* showMessageOnHUDSystem::messageTable() const {
    // Built on the first call and shared by all instances, so the returned pointer stays valid
    // between calls.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("showMessagePanel", &showMessageOnHUDSystem::showMessagePanel)
            .add("showCustomMessagePanel", &showMessageOnHUDSystem::showCustomMessagePanel)
            .add("setMessagePanelNameManually",
                 &showMessageOnHUDSystem::setMessagePanelNameManually)
            .add("showMessagePanelManually", &showMessageOnHUDSystem::showMessagePanelManually)
            .add("hideMessagePanel", &showMessageOnHUDSystem::hideMessagePanel);
    return &table;
}
