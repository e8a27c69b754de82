/*
 * Builds a settings panel for shadows, frame cap and HUD size, and works it with scripted mouse
 * clicks that report what each setting became. The builder puts the driver on the player, leaves
 * the canvas inactive, and wires the controls to the player's options editor and the HUD size
 * manager. The driver then walks a fixed row of phases, at most one a frame, each click waiting
 * for its time on the level clock. A click phase presses the mouse, update lets go a frame later
 * and waits, and the next phase journals the result. The journal is held by address, so it must
 * outlive the driver.
 */
#include "content/levels/course/demoPhoneSettings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <utility>
#include "content/levels/areaDriver.h"

#include "content/scenes/levelKit.h"
#include "content/scenes/levelPhoneSettings.h"
#include "content/scenes/menuPilot.h"
#include "content/ui/menuWidgets.h"
#include "content/ui/optionsEditorCanvas.h"
#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "engine/render/qualitySettings.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/mobile/settings/HUDCustomizationManager.h"
#include "src/mobile/settings/MobileFpsLocker.h"
#include "src/mobile/settings/MobileShadowDisabler.h"
#include "src/ui/options/playerOptionsEditorSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector2;

// These times are the earliest moments, not exact ones: a phase tests whether the clock has passed
// its time, so a late phase still runs and none is skipped. They must rise in the order of the
// phases, with room between two clicks for the release, the wait and the read.
constexpr float kShowTime = kPhoneSettingsStart + 0.5f;
constexpr float kShadowsOffTime = kPhoneSettingsStart + 3.0f;
constexpr float kShadowsOnTime = kPhoneSettingsStart + 15.0f;
constexpr float kFastCapTime = kPhoneSettingsStart + 19.0f;
constexpr float kCapTime = kPhoneSettingsStart + 22.0f;
constexpr float kHudTime = kPhoneSettingsStart + 26.0f;
constexpr float kResetTime = kPhoneSettingsStart + 34.0f;
constexpr float kHideTime = kPhoneSettingsStart + 40.0f;

// A null journal drops the line, so the phases can report without testing for one.
void note(std::vector<std::string>* journal, const std::string& text) {
    if (journal) journal->push_back(timeStamp() + "phone settings: " + text);
}

// Sits on the player and not on the canvas, which is inactive until the first phase shows it. The
// builder fills in the references, and each is tested before use, so a missing widget costs its
// own step and the phases still move on.
class PhoneSettingsArea : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    Ref<SceneObject> canvas;
    Ref<SceneObject> shadowsOff;
    Ref<SceneObject> shadowsOn;
    Ref<SceneObject> cap120;
    Ref<SceneObject> cap60;
    Ref<SceneObject> sizeMark;
    Ref<SceneObject> resetHud;
    Ref<engine::RectTransform> preview;
    Ref<engine::Text> sizeText;

    void update() override {
        // Stands ahead of all the returns below, so it also runs on frames spent on a release, on
        // waiting or on play by hand.
        progress.keep(phase);
        // Played by hand, the player opens the phone settings himself.
        if (AreaDriver::playedByHand()) return;
        // Runs on the frame after a press, before any phase, so that the UI sees the button held
        // for a frame. With a press on frame 10, the release comes on 11, frames 12 to 14 count
        // settle down to 0, and the reading phase runs on 15.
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
        // Indexed by the value of Phase, so both lists must keep the same order and length. A new
        // phase goes into both at the same place.
        static constexpr PhaseStep steps[] = {
            &PhoneSettingsArea::showPanel,       &PhoneSettingsArea::readPanel,
            &PhoneSettingsArea::clickShadowsOff, &PhoneSettingsArea::readShadowsOff,
            &PhoneSettingsArea::clickShadowsOn,  &PhoneSettingsArea::readShadowsOn,
            &PhoneSettingsArea::clickFastCap,    &PhoneSettingsArea::readFastCap,
            &PhoneSettingsArea::clickCap,        &PhoneSettingsArea::readCap,
            &PhoneSettingsArea::clickHudSize,    &PhoneSettingsArea::readHudSize,
            &PhoneSettingsArea::clickResetHud,   &PhoneSettingsArea::readResetHud,
            &PhoneSettingsArea::hidePanel,       &PhoneSettingsArea::done};
        // The index stays in range because the last entry, done, does nothing and does not move
        // on.
        const auto phaseStep = steps[static_cast<size_t>(phase)];
        (this->*phaseStep)({levelTime()});
    }

  private:
    // The panel shown and read; each setting clicked and read once the click has landed
    // (shadows off and on, the frame cap at 120 and at 60, the HUD size slider, the HUD reset);
    // the panel hidden.
    enum class Phase {
        showPanel,
        readPanel,
        clickShadowsOff,
        readShadowsOff,
        clickShadowsOn,
        readShadowsOn,
        clickFastCap,
        readFastCap,
        clickCap,
        readCap,
        clickHudSize,
        readHudSize,
        clickResetHud,
        readResetHud,
        hidePanel,
        done
    };
    // What the phases read this frame.
    struct Frame {
        float now;
    };
    using PhaseStep = void (PhoneSettingsArea::*)(const Frame&);

    Phase phase = Phase::showPanel;
    // The phase reached, kept through a load the pilot makes.
    PhaseProgress progress{"phone settings"};
    // Set only when a press succeeded. After a failed press there is nothing to let go of, and the
    // reading phase follows on the next frame.
    bool release = false;
    // Frames still to wait after a release before the next phase may run.
    int settle = 0;

    // Moves on to the next phase in order.
    void next() { phase = static_cast<Phase>(static_cast<int>(phase) + 1); }

    // The phases, one function each, in the order of Phase. The phases after a click run once
    // it has landed: update lets go of the button and waits for the UI before it calls them.
    void showPanel(const Frame& f) {
        // Activating the canvas lets the panel's components start; the next phase leaves them a
        // second for it.
        if (f.now < kShowTime) return;
        next();
        if (canvas) canvas->setActive(true);
        note(journal, "the settings panel opens");
    }
    void readPanel(const Frame& f) {
        if (f.now < kShowTime + 1.0f) return;
        // The panel's components have started and applied what they read: report it.
        next();
        note(journal,
             "shadows " + shadows() + ", frame cap " + frameCap() + ", HUD size " + hudSize());
    }
    void clickShadowsOff(const Frame& f) { clickAt(f, kShadowsOffTime, shadowsOff, "Shadows Off"); }
    void readShadowsOff(const Frame&) {
        next();
        note(journal, "shadows " + shadows());
    }
    void clickShadowsOn(const Frame& f) { clickAt(f, kShadowsOnTime, shadowsOn, "Shadows On"); }
    void readShadowsOn(const Frame&) {
        next();
        note(journal, "shadows " + shadows());
    }
    void clickFastCap(const Frame& f) { clickAt(f, kFastCapTime, cap120, "120"); }
    void readFastCap(const Frame&) {
        next();
        note(journal, "frame cap " + frameCap());
    }
    void clickCap(const Frame& f) { clickAt(f, kCapTime, cap60, "60"); }
    void readCap(const Frame&) {
        next();
        note(journal, "frame cap " + frameCap());
    }
    void clickHudSize(const Frame& f) {
        if (f.now < kHudTime) return;
        next();
        note(journal, "click the HUD size slider at four fifths");
        // Aims at the small mark and not at the bar, because the place of the click along the bar
        // decides the slider's value.
        if (sizeMark && pressMouseOn(*sizeMark)) release = true;
    }
    void readHudSize(const Frame&) {
        next();
        // Reports both the label's text and the scale found on a preview button, so the journal
        // shows the size written out and the size applied.
        note(journal, "HUD size " + hudSize() + ", the preview at " + previewScale());
    }
    void clickResetHud(const Frame& f) { clickAt(f, kResetTime, resetHud, "Reset HUD"); }
    void readResetHud(const Frame&) {
        next();
        note(journal, "HUD size " + hudSize() + ", the preview at " + previewScale());
    }
    void hidePanel(const Frame& f) {
        if (f.now < kHideTime) return;
        next();
        if (canvas) canvas->setActive(false);
        note(journal, "the settings panel closes");
    }
    void done(const Frame&) {}

    // Clicks `button` once the clock reaches `time`, and moves on.
    void clickAt(const Frame& f, float time, const Ref<SceneObject>& button, const char* name) {
        // Moves on before clicking, so the press is made once and a missing button cannot hold up
        // the phases.
        if (f.now < time) return;
        next();
        click(button, name);
    }

    // Asks the engine's quality settings and not the switch, so the journal tells what was
    // applied.
    static std::string shadows() {
        return engine::QualitySettings::shadows() == engine::ShadowQuality::Disable ? "off" : "on";
    }

    static std::string frameCap() {
        MobileFpsLocker* locker = MobileFpsLocker::Instance();
        if (!locker) return "unset";
        // The clamp keeps the lookup inside the table's first four entries: an index of -1 reads
        // as entry 0, and 7 as entry 3.
        return std::to_string(MobileFpsLocker::FPS_VALUES[static_cast<size_t>(
            std::clamp(locker->GetCurrentIndex(), 0, 3))]);
    }

    std::string hudSize() const { return sizeText ? sizeText->text : std::string("?"); }

    std::string previewScale() const {
        // Measures the first child, as the preview rectangle itself is only the holder of the
        // buttons. Gives "?" when there is nothing to measure, and two decimals otherwise, such as
        // "1.00".
        if (!preview || preview->childCount() == 0) return "?";
        const auto* item = dynamic_cast<engine::RectTransform*>(preview->getChild(0));
        if (!item) return "?";
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", item->localScale().x);
        return text;
    }

    void click(const Ref<SceneObject>& button, const char* name) {
        // The line is written before the press and whether or not it succeeds; the reading phase
        // after it tells the outcome.
        note(journal, std::string("click \"") + name + "\"");
        if (button && pressMouseOn(*button)) release = true;
    }
};

// Gives back the button's scene object, which the driver needs as a target for the mouse. At 170
// wide, the two caps centred at -100 and 100 keep 30 units between them.
Ref<SceneObject> button(SceneObject& parent, const std::string& label, Vector2 at,
                        std::function<void()> action) {
    engine::Button& b = menuButton(parent, label + " Button", label, at);
    b.sceneObject().getComponent<engine::RectTransform>()->sizeDelta = Vector2(170, 48);
    b.onClick.addListener(std::move(action));
    return Ref<SceneObject>(&b.sceneObject());
}

}  // namespace

void addPhoneSettingsAreaDriver(SceneObject& player, std::vector<std::string>& journal) {
    auto& area = player.addComponent<PhoneSettingsArea>();
    area.journal = &journal;
    SceneObject& root = menuCanvas("Phone Settings Canvas", 20);
    root.setActive(false);
    area.canvas = &root;
    SceneObject& panel =
        menuPanel(root, "Phone Settings", Vector2(760, 420), Color(0.05f, 0.07f, 0.1f, 0.85f));
    static_cast<engine::RectTransform&>(panel.transform()).anchoredPosition = Vector2(0, 120);
    menuLabel(panel, "Settings", Vector2(0, 175), 28);

    // The panel shares the player's options editor: its buttons move the editor's shadows switch
    // and pick the editor's frame caps as a player's thumb would, so every change is kept in
    // the options as well as in the setting's own file.
    const LevelPhoneSettings settings = levelPhoneSettings();
    // Without the components manager or its editor the panel is still built, but the lookups below
    // give null and the buttons that rely on them do nothing.
    auto* registry = player.getComponent<playerComponentsManager>();
    playerOptionsEditorSystem* editor =
        registry ? registry->getPlayerOptionsEditorSystem() : nullptr;
    // The result points into the editor's option list, so it is good only while that list does not
    // change. The callers copy the widget's reference out of it at once and do not keep the
    // pointer.
    const auto widget = [editor](const char* name) -> const playerOptionsEditorInfo::optionInfo* {
        const int index = editor ? optionIndex(*editor, name) : -1;
        return index < 0 ? nullptr : &editor->optionInfoList[static_cast<size_t>(index)];
    };
    const auto* shadowsOption = widget(kShadowsOption);
    // Captured by value in the buttons' actions, which run long after this function has returned.
    Ref<engine::Scrollbar> bar = shadowsOption ? shadowsOption->scrollBar : nullptr;
    area.shadowsOff = button(panel, "Shadows Off", Vector2(-250, 110), [bar] {
        if (bar) bar->setValue(0);
    });
    area.shadowsOn = button(panel, "Shadows On", Vector2(250, 110), [bar] {
        if (bar) bar->setValue(1);
    });

    // The frame cap: the editor's drop-down is the run's locker's.
    const auto* capOption = widget(kFrameCapOption);
    Ref<engine::Dropdown> caps = capOption ? capOption->dropDown : nullptr;
    // The drop-down takes an entry's index and not a frame rate: 3 for this button, 1 for the
    // next. The driver reads the result back through the locker's own index.
    area.cap120 = button(panel, "120", Vector2(-100, 40), [caps] {
        if (caps) caps->setValue(3);
    });
    area.cap60 = button(panel, "60", Vector2(100, 40), [caps] {
        if (caps) caps->setValue(1);
    });

    // The HUD size: a slider over a preview of three HUD buttons.
    SceneObject& sizeBar =
        menuPanel(panel, "HUD Size Slider", Vector2(400, 24), Color(0.15f, 0.18f, 0.24f, 1));
    static_cast<engine::RectTransform&>(sizeBar.transform()).anchoredPosition = Vector2(0, -30);
    SceneObject& sizeFill =
        menuPanel(sizeBar, "HUD Size Fill", Vector2(0, 0), Color(0.9f, 0.7f, 0.2f, 1));
    // The fill lies over the bar, so it is kept from catching the pointer and the click reaches
    // the slider's bar.
    sizeFill.getComponent<engine::Image>()->raycastTarget = false;
    auto& slider = sizeBar.addComponent<engine::Slider>();
    slider.fillRect = sizeFill.getComponent<engine::RectTransform>();
    // The place the pilot clicks: four fifths along the bar.
    SceneObject& mark = SceneObject::create("HUD Size Mark", &sizeBar.transform());
    auto& markRect = mark.addComponent<engine::RectTransform>();
    // The bar is 400 wide and reaches 200 to each side of its middle, so 120 right of the middle
    // is 320 from the left end, and 320 / 400 = 0.8.
    markRect.anchoredPosition = Vector2(120, 0);
    markRect.sizeDelta = Vector2(8, 24);
    area.sizeMark = &mark;
    area.sizeText = &menuLabel(panel, "100%", Vector2(270, -30), 22);
    SceneObject& preview = SceneObject::create("HUD Preview", &panel.transform());
    auto& previewRect = preview.addComponent<engine::RectTransform>();
    previewRect.anchoredPosition = Vector2(0, -110);
    previewRect.sizeDelta = Vector2(400, 80);
    for (int i = 0; i < 3; ++i) {
        SceneObject& item = menuPanel(preview, "HUD Preview Button " + std::to_string(i),
                                      Vector2(60, 60), Color(0.3f, 0.6f, 0.9f, 1));
        // Places the three buttons at -120, 0 and 120; at 60 wide they span -150 to 150, which
        // leaves room to grow inside the 400 wide preview.
        static_cast<engine::RectTransform&>(item.transform()).anchoredPosition =
            Vector2(-120.0f + 120.0f * static_cast<float>(i), 0);
    }
    area.preview = &previewRect;
    HUDCustomizationManager& hud = settings.hud;
    hud.sizeSlider = &slider;
    // The manager and the driver share this label, so the text the driver reports is the one on
    // the panel.
    hud.sizeValueText = area.sizeText;
    hud.customizationTargets.push_back(&previewRect);
    // The panel's slider moves the editor's too, which keeps the size in the options.
    const auto* sizeOption = widget(kHudSizeOption);
    Ref<engine::Slider> editorSize = sizeOption ? sizeOption->slider : nullptr;
    slider.onValueChanged.addListener([editorSize](float size) {
        if (editorSize) editorSize->setValue(size);
    });
    Ref<HUDCustomizationManager> hudRef(&hud);
    area.resetHud = button(panel, "Reset HUD", Vector2(0, -175), [hudRef, editorSize] {
        if (!hudRef) return;
        // The reset comes first, so that GetSize gives the size after it; handing that to the
        // editor's slider keeps the options in step with the HUD.
        hudRef->ResetSettings();
        if (editorSize) editorSize->setValue(hudRef->GetSize());
    });
    journal.push_back(
        "Phone settings area: a settings panel with the shadows switch, two frame caps and the "
        "HUD size slider");
}

}  // namespace content
