// Texts that a system writes from fields of its own (a terminal's state line, a door panel's
// lines, a switch's on and off words): each field holds its key's text in the current language,
// given again on a change of language, and a text that shows the old value at that moment is
// rewritten, so what is on the screen changes with the language too.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "src/ui/localization/languageElementChecker.h"

namespace engine {
class Component;
class Text;
}  // namespace engine

namespace content {

class LocalizedFields : public languageElementChecker {
  public:
    using languageElementChecker::updateLanguageOnElement;
    void updateLanguageOnElement(const std::string& currentLanguage) override;

    // The field that `field` finds in its owner. Found anew each time, not held by address: a
    // copy of a template holds the field of the copy's own owner.
    using FieldOf = std::function<std::string&(engine::Component&)>;

    // The field of `owner` becomes the text of `key`, now and on each change of language;
    // `shownOn` are the texts that may show it.
    void bind(engine::Component& owner, FieldOf field, const std::string& key,
              std::vector<engine::Ref<engine::Text>> shownOn = {});
    // `then` runs on the owner after each change of language has given the fields their texts:
    // for a system that writes its texts to widgets it makes itself.
    void afterChange(engine::Component& owner, std::function<void(engine::Component&)> then);

  private:
    struct Binding {
        engine::Ref<engine::Component> owner;
        FieldOf field;
        std::string key;
        std::vector<engine::Ref<engine::Text>> shownOn;
    };
    std::vector<Binding> bindings;
    struct Rewrite {
        engine::Ref<engine::Component> owner;
        std::function<void(engine::Component&)> then;
    };
    std::vector<Rewrite> rewrites;
    void apply(Binding& binding);
};

// Binds the field `member` of `owner` to the key it holds now (its English text), through the
// LocalizedFields element on the owner's object (added when there is none).
template <class Owner>
void localizeField(Owner& owner, std::string Owner::*member,
                   std::vector<engine::Ref<engine::Text>> shownOn = {}) {
    localizeField(
        owner,
        [member](engine::Component& c) -> std::string& { return static_cast<Owner&>(c).*member; },
        std::move(shownOn));
}
void localizeField(engine::Component& owner, LocalizedFields::FieldOf field,
                   std::vector<engine::Ref<engine::Text>> shownOn);
// Writes the text of `key` on `text`, and writes it again on a change of language only while the
// text still shows it: a system that writes another line there (a state line's "Unlocked") keeps
// its own.
void localizeShownText(engine::Text& text, const std::string& key);

}  // namespace content
