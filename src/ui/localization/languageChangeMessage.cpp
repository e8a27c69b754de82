/*
 * An element with no message name stays silent. ensureOn can be called repeatedly for one object:
 * an element already sending the same message is kept, not doubled.
 */
#include "src/ui/localization/languageChangeMessage.h"

void languageChangeMessage::updateLanguageOnElement(const std::string&) {
    if (!messageName.empty()) sceneObject().sendMessage(messageName);
}

void languageChangeMessage::ensureOn(SceneObject& object, const std::string& message) {
    for (languageChangeMessage* element : object.getComponents<languageChangeMessage>())
        if (element->messageName == message) return;
    object.addComponent<languageChangeMessage>().messageName = message;
}
