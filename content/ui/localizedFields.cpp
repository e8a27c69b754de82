/*
 * Keeps strings owned by other components, and the widgets that show them, in the current
 * language. localizeField reads a field's present value as its key and stores a binding in the
 * LocalizedFields of the owner's object, which translates it at once. Each change of language runs
 * the bindings again through apply.
 */
#include "content/ui/localizedFields.h"

#include <memory>

#include "engine/core/sceneObject.h"
#include "engine/ui/text.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"

namespace content {

void LocalizedFields::bind(engine::Component& owner, FieldOf field, const std::string& key,
                           std::vector<engine::Ref<engine::Text>> shownOn) {
    bindings.push_back({&owner, std::move(field), key, std::move(shownOn)});
    apply(bindings.back());
}

void LocalizedFields::afterChange(engine::Component& owner,
                                  std::function<void(engine::Component&)> then) {
    rewrites.push_back({&owner, std::move(then)});
}

// Bindings go before rewrites, so a callback that composes a line from several fields finds them
// all translated.
void LocalizedFields::updateLanguageOnElement(const std::string&) {
    for (Binding& binding : bindings) apply(binding);
    for (Rewrite& rewrite : rewrites)
        if (engine::Component* owner = rewrite.owner.get()) rewrite.then(*owner);
}

void LocalizedFields::apply(Binding& binding) {
    // The field lives in its owner: an owner gone takes the field with it.
    engine::Component* owner = binding.owner.get();
    if (!owner) return;
    std::string& field = binding.field(*owner);
    // Copied before the field is overwritten, as a widget is recognised by still showing this old
    // value.
    const std::string before = field;
    const std::string now =
        QRN::Localization::UIElementsLocalizationManager::GetLocalizedValue(binding.key);
    field = now;
    for (const engine::Ref<engine::Text>& shown : binding.shownOn)
        if (engine::Text* text = shown.get(); text && text->text == before) text->text = now;
}

void localizeField(engine::Component& owner, LocalizedFields::FieldOf field,
                   std::vector<engine::Ref<engine::Text>> shownOn) {
    engine::SceneObject& object = owner.sceneObject();
    auto* element = object.getComponent<LocalizedFields>();
    if (!element) element = &object.addComponent<LocalizedFields>();
    // The field must still hold its key here: bind overwrites it with the translation.
    const std::string key = field(owner);
    element->bind(owner, std::move(field), key, std::move(shownOn));
}

}  // namespace content

namespace content {

// Text and `held` both start as the key, so the first apply finds them equal and writes the
// translation. Once other code has written "Unlocked", the comparison fails and that line stays.
void localizeShownText(engine::Text& text, const std::string& key) {
    // The key's text of the last language, held apart from the text itself.
    auto held = std::make_shared<std::string>(key);
    text.text = key;
    localizeField(text, [held](engine::Component&) -> std::string& { return *held; }, {&text});
}

}  // namespace content
