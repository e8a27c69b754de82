#include "content/levels/course/demoLanguage.h"

#include "content/levels/areaDriver.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/menuPilot.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/button.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/simpleGameLanguageSelector.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

constexpr float kShowTime = kLanguageStart + 0.5f;
constexpr float kSpanishTime = kLanguageStart + 2.0f;
constexpr float kPageTime = kLanguageStart + 5.0f;
constexpr float kEnglishTime = kLanguageStart + 12.0f;
constexpr float kHideTime = kLanguageStart + 15.0f;

void note(std::vector<std::string>* journal, const std::string& text) {
    if (journal) journal->push_back(timeStamp() + "language: " + text);
}

class LanguageArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<SceneObject> canvas;
    Ref<SceneObject> page;
    Ref<engine::Text> title;
    Ref<engine::Text> back;
    Ref<engine::Text> pageText;
    Ref<SceneObject> spanishButton;
    Ref<SceneObject> englishButton;

    void update() override {
        progress.keep(phase);
        // Played by hand, the player opens the Options and picks his language himself.
        if (AreaDriver::playedByHand()) return;
        if (release) {
            releaseMouse();
            release = false;
            // The click lands with the release, as the UI reads it.
            settle = 3;
            return;
        }
        if (settle > 0) {
            --settle;
            return;
        }
        static constexpr PhaseStep steps[] = {
            &LanguageArea::showPanel, &LanguageArea::clickSpanish, &LanguageArea::readSpanish,
            &LanguageArea::showPage,  &LanguageArea::clickEnglish, &LanguageArea::readEnglish,
            &LanguageArea::hidePanel, &LanguageArea::done};
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({levelTime()});
    }

  private:
    // The panel shown, Spanish clicked and the panel read, the hidden page shown and read,
    // English clicked and the panel read again, the panel hidden.
    enum class Phase {
        showPanel,
        clickSpanish,
        readSpanish,
        showPage,
        clickEnglish,
        readEnglish,
        hidePanel,
        done
    };
    // What the phases read this frame.
    struct Frame {
        float now;
    };
    using PhaseStep = void (LanguageArea::*)(const Frame&);

    Phase phase = Phase::showPanel;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"language"};
    bool release = false;
    int settle = 0;

    // The phases, one function each, in the order of Phase. The phases after a click run once
    // it has landed: update lets go of the button and waits for the UI before it calls them.
    void showPanel(const Frame& f) {
        if (f.now < kShowTime) return;
        phase = Phase::clickSpanish;
        if (canvas) canvas->setActive(true);
        note(journal, "the options panel opens: " + shown());
    }
    void clickSpanish(const Frame& f) {
        if (f.now < kSpanishTime) return;
        phase = Phase::readSpanish;
        click(spanishButton, "Spanish");
    }
    void readSpanish(const Frame&) {
        phase = Phase::showPage;
        note(journal, "the game speaks " + QRN_Language() + ": " + shown());
    }
    void showPage(const Frame& f) {
        if (f.now < kPageTime) return;
        phase = Phase::clickEnglish;
        if (page) page->setActive(true);
        note(journal, std::string("the hidden page, shown now, reads \"") +
                          (pageText ? pageText->text : "") + "\"");
    }
    void clickEnglish(const Frame& f) {
        if (f.now < kEnglishTime) return;
        phase = Phase::readEnglish;
        click(englishButton, "English");
    }
    void readEnglish(const Frame&) {
        phase = Phase::hidePanel;
        note(journal, "the game speaks " + QRN_Language() + " again: " + shown());
    }
    void hidePanel(const Frame& f) {
        if (f.now < kHideTime) return;
        phase = Phase::done;
        if (canvas) canvas->setActive(false);
        note(journal, "the options panel closes");
    }
    void done(const Frame&) {}

    static std::string QRN_Language() {
        gameLanguageSelector* selector = gameLanguageSelector::Instance();
        return selector ? selector->currentLanguage : "no language";
    }

    std::string shown() const {
        // Appended, not "text" + string: GCC 12 falsely warns of overlap (-Wrestrict) there.
        return std::string(1, '"').append(title ? title->text : std::string()) + "\", \"" +
               (back ? back->text : std::string()) + "\"";
    }

    void click(const Ref<SceneObject>& button, const char* name) {
        note(journal, std::string("click \"") + name + "\"");
        if (button && pressMouseOn(*button)) release = true;
    }
};

}  // namespace

void addLanguageAreaDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto& area = player.addComponent<LanguageArea>();
    area.journal = &journal;
    SceneObject& root = menuCanvas("Language Options Canvas", 20);
    area.canvas = &root;
    SceneObject& panel =
        menuPanel(root, "Language Options", Vector2(640, 320), Color(0.05f, 0.07f, 0.1f, 0.9f));
    area.title = &menuLabel(panel, "Options", Vector2(0, 125), 28);
    area.back = &menuLabel(panel, "Back", Vector2(0, -125), 20);
    // A page hidden while the language changes: it is rewritten all the same.
    SceneObject& page =
        menuPanel(panel, "Language Options Page", Vector2(560, 50), Color(0.1f, 0.12f, 0.16f, 1));
    area.pageText = &menuLabel(page, "Nothing to set yet", Vector2(), 18);
    static_cast<engine::RectTransform&>(page.transform()).anchoredPosition = Vector2(0, -45);
    page.setActive(false);
    area.page = &page;
    // Each button sets its language through the buttons' front of the selector.
    auto& front = panel.addComponent<simpleGameLanguageSelector>();
    Ref<simpleGameLanguageSelector> frontRef(&front);
    const auto languageButton = [&](const char* language, Vector2 at) {
        engine::Button& button = menuButton(panel, std::string(language) + " Button", language, at);
        button.onClick.addListener([frontRef, name = std::string(language)] {
            if (simpleGameLanguageSelector* f = frontRef.get()) f->setGameLanguage(name);
        });
        return Ref<SceneObject>(&button.sceneObject());
    };
    area.englishButton = languageButton("English", Vector2(-150, 45));
    area.spanishButton = languageButton("Spanish", Vector2(150, 45));
    root.setActive(false);
    journal.push_back("Language area: an options panel with English and Spanish buttons");
}

}  // namespace content
