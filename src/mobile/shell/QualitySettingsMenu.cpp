/*
 * Links the graphics controls, the engine's quality settings and the preferences store. At start
 * the dropdowns are filled, the stored values go into the engine and onto the controls, and then
 * the buttons are hooked up. Applying reads the controls into the engine and ends by saving;
 * reverting runs the load again. A dropdown knows only a position, so the tables below translate
 * between positions and engine values and must keep the order of the option texts. Every control
 * may be absent, and aniso_ holds the filtering level because the engine is told only on or off.
 */
#include "src/mobile/shell/QualitySettingsMenu.h"

#include <algorithm>
#include <string>

#include "engine/io/preferences.h"
#include "engine/render/qualitySettings.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/toggle.h"

using engine::Preferences;
using engine::QualitySettings;

// Must stay in step with the texts in fillOptions(): position 2 is 4 here and "4x" there.
const std::vector<int> QualitySettingsMenu::aliasingChoices = {0, 2, 4, 8};
const std::vector<int> QualitySettingsMenu::textureChoices = {0, 1, 2, 3};
const std::vector<int> QualitySettingsMenu::anisoChoices = {0, 2, 4, 8, 16};

namespace {

// A value outside the table falls back to the first entry: in aliasingChoices 8 gives position 3,
// while 3 gives position 0.
int indexOf(const std::vector<int>& choices, int value) {
    const auto it = std::find(choices.begin(), choices.end(), value);
    return it == choices.end() ? 0 : static_cast<int>(it - choices.begin());
}

// The inverse of indexOf(): position 3 in anisoChoices gives 8. A missing dropdown or a position
// outside the table gives the fallback; callers pass the current value there, so the setting stays
// as it was.
int choiceAt(const std::vector<int>& choices, const Ref<engine::Dropdown>& dropdown, int fallback) {
    if (!dropdown) return fallback;
    const int i = dropdown->value();
    // The sign is tested before the cast, since a negative position would become a huge index.
    return i >= 0 && i < static_cast<int>(choices.size()) ? choices[static_cast<size_t>(i)]
                                                          : fallback;
}

// fillOptions() and applySettings() use this order, while showCurrent() selects by the enum's
// numeric value, so both orders must agree. The clamp in applySettings() also depends on the
// length of three.
constexpr engine::ShadowQuality kShadowQualities[] = {
    engine::ShadowQuality::Disable, engine::ShadowQuality::HardOnly, engine::ShadowQuality::All};
// Bound by the same rule as the array above, with a clamp of 0 to 3 for its four entries.
constexpr engine::ShadowResolution kShadowResolutions[] = {
    engine::ShadowResolution::Low, engine::ShadowResolution::Medium, engine::ShadowResolution::High,
    engine::ShadowResolution::VeryHigh};

}  // namespace

// The options must exist before loadSettings(), which ends by selecting positions among them.
void QualitySettingsMenu::start() {
    fillOptions();
    loadSettings();
    if (applyButton) applyButton->onClick.addListener([this] { applySettings(); });
    if (revertButton) revertButton->onClick.addListener([this] { revertSettings(); });
}

void QualitySettingsMenu::fillOptions() {
    if (resolutionDropdown) {
        resolutionDropdown->clearOptions();
        std::vector<std::string> texts;
        // Lists every resolution unfiltered, so option i is entry i of the screen's list.
        // showCurrent() and applySettings() both count on that.
        for (const engine::Resolution& r : engine::Screen::resolutions())
            texts.push_back(std::to_string(r.width) + " x " + std::to_string(r.height));
        resolutionDropdown->addOptions(texts);
    }
    if (qualityDropdown) {
        qualityDropdown->clearOptions();
        // The position of a name is used directly as the quality level.
        qualityDropdown->addOptions(QualitySettings::names());
    }
    if (aliasingDropdown) {
        aliasingDropdown->clearOptions();
        aliasingDropdown->addOptions({"Off", "2x", "4x", "8x"});
    }
    if (shadowQualityDropdown) {
        shadowQualityDropdown->clearOptions();
        std::vector<std::string> texts;
        for (auto q : kShadowQualities) texts.emplace_back(engine::shadowQualityName(q));
        shadowQualityDropdown->addOptions(texts);
    }
    if (shadowResolutionDropdown) {
        shadowResolutionDropdown->clearOptions();
        std::vector<std::string> texts;
        for (auto r : kShadowResolutions) texts.emplace_back(engine::shadowResolutionName(r));
        shadowResolutionDropdown->addOptions(texts);
    }
    if (textureDropdown) {
        textureDropdown->clearOptions();
        textureDropdown->addOptions({"Full", "Half", "Quarter", "Eighth"});
    }
    if (anisoDropdown) {
        anisoDropdown->clearOptions();
        anisoDropdown->addOptions({"Off", "2x", "4x", "8x", "16x"});
    }
}

void QualitySettingsMenu::loadSettings() {
    // The mode in effect supplies the default name, so an empty store changes nothing here. The
    // shadow resolution below is handled the same way.
    engine::ShadowQuality shadows = QualitySettings::shadows();
    // A stored name the engine does not know leaves the current mode.
    engine::parseShadowQuality(
        Preferences::getString("shadowQuality", engine::shadowQualityName(shadows)), shadows);
    QualitySettings::setShadows(shadows);
    QualitySettings::setVSyncCount(0);
    // The silent setter moves the toggle without running its change listeners; the other controls
    // are set the same way.
    if (vSyncToggle) vSyncToggle->setIsOnWithoutNotify(false);
    QualitySettings::setAntiAliasing(
        Preferences::getInt("aliasing", QualitySettings::antiAliasing()));
    QualitySettings::setGlobalTextureMipmapLimit(
        Preferences::getInt("texRes", QualitySettings::globalTextureMipmapLimit()));
    engine::ShadowResolution resolution = QualitySettings::shadowResolution();
    engine::parseShadowResolution(
        Preferences::getString("shadowRes", engine::shadowResolutionName(resolution)), resolution);
    QualitySettings::setShadowResolution(resolution);
    // The default here is a fixed 16, not an engine value, so with nothing stored filtering ends
    // up forced on.
    aniso_ = Preferences::getInt("aniso", 16);
    // Levels 2 to 16 all give ForceEnable and 0 gives Disable; the exact level lives on only in
    // aniso_ and the store.
    QualitySettings::setAnisotropicFiltering(aniso_ > 0 ? engine::AnisotropicFiltering::ForceEnable
                                                        : engine::AnisotropicFiltering::Disable);
    // Full screen is not among the stored keys, so the toggle follows the screen's present state.
    if (fullScreenToggle) fullScreenToggle->setIsOnWithoutNotify(engine::Screen::fullScreen());
    showCurrent();
}

// Reads the engine rather than the store, so the controls show what is in effect. Anisotropy comes
// from aniso_, the one place that has the level.
void QualitySettingsMenu::showCurrent() {
    if (qualityDropdown) qualityDropdown->setValueWithoutNotify(QualitySettings::getQualityLevel());
    if (aliasingDropdown)
        aliasingDropdown->setValueWithoutNotify(
            indexOf(aliasingChoices, QualitySettings::antiAliasing()));
    if (textureDropdown)
        textureDropdown->setValueWithoutNotify(
            indexOf(textureChoices, QualitySettings::globalTextureMipmapLimit()));
    if (anisoDropdown) anisoDropdown->setValueWithoutNotify(indexOf(anisoChoices, aniso_));
    if (shadowQualityDropdown)
        shadowQualityDropdown->setValueWithoutNotify(static_cast<int>(QualitySettings::shadows()));
    if (shadowResolutionDropdown)
        shadowResolutionDropdown->setValueWithoutNotify(
            static_cast<int>(QualitySettings::shadowResolution()));
    if (resolutionDropdown) {
        const auto all = engine::Screen::resolutions();
        const auto now = engine::Screen::currentResolution();
        // The loop runs to the end, so with several entries of the same size the last one is
        // selected. With no match the selection is left alone.
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].width == now.width && all[i].height == now.height)
                resolutionDropdown->setValueWithoutNotify(static_cast<int>(i));
    }
}

// Takes anti-aliasing and anisotropy from the dropdowns but texture and shadow values from the
// engine, so those must already be set there. applySettings() therefore calls this last.
void QualitySettingsMenu::saveSettings() {
    Preferences::setInt("vSync", 0);
    Preferences::setInt(
        "aliasing", choiceAt(aliasingChoices, aliasingDropdown, QualitySettings::antiAliasing()));
    Preferences::setInt("texRes", QualitySettings::globalTextureMipmapLimit());
    Preferences::setString("shadowRes",
                           engine::shadowResolutionName(QualitySettings::shadowResolution()));
    Preferences::setString("shadowQuality", engine::shadowQualityName(QualitySettings::shadows()));
    Preferences::setInt("aniso", choiceAt(anisoChoices, anisoDropdown, aniso_));
    Preferences::save();
}

void QualitySettingsMenu::applySettings() {
    // The preset first: choosing a level replaces every value, the single choices go on top.
    if (qualityDropdown && qualityDropdown->value() != QualitySettings::getQualityLevel())
        QualitySettings::setQualityLevel(qualityDropdown->value(), true);
    // The fallback is read after the preset may have changed it, so without a dropdown the
    // preset's own value stays.
    QualitySettings::setAntiAliasing(
        choiceAt(aliasingChoices, aliasingDropdown, QualitySettings::antiAliasing()));
    QualitySettings::setGlobalTextureMipmapLimit(
        choiceAt(textureChoices, textureDropdown, QualitySettings::globalTextureMipmapLimit()));
    aniso_ = choiceAt(anisoChoices, anisoDropdown, aniso_);
    QualitySettings::setAnisotropicFiltering(aniso_ > 0 ? engine::AnisotropicFiltering::ForceEnable
                                                        : engine::AnisotropicFiltering::Disable);
    if (shadowQualityDropdown) {
        // Keeps the array index in bounds: a position of -1 becomes 0.
        const int i = std::clamp(shadowQualityDropdown->value(), 0, 2);
        QualitySettings::setShadows(kShadowQualities[i]);
    }
    if (shadowResolutionDropdown) {
        const int i = std::clamp(shadowResolutionDropdown->value(), 0, 3);
        QualitySettings::setShadowResolution(kShadowResolutions[i]);
    }
    QualitySettings::setVSyncCount(vSyncToggle && vSyncToggle->isOn() ? 1 : 0);
    const bool full = fullScreenToggle ? fullScreenToggle->isOn() : engine::Screen::fullScreen();
    // The list is fetched again and may differ in length from the one the dropdown was filled
    // with, hence the range test before indexing.
    const auto all = engine::Screen::resolutions();
    if (resolutionDropdown && resolutionDropdown->value() >= 0 &&
        resolutionDropdown->value() < static_cast<int>(all.size())) {
        const engine::Resolution& r = all[static_cast<size_t>(resolutionDropdown->value())];
        engine::Screen::setResolution(r.width, r.height, full);
    } else {
        // Without a usable resolution choice only the full-screen mode is set.
        engine::Screen::setFullScreen(full);
    }
    saveSettings();
}

// Choices not yet applied vanish from the dropdowns too, because the load ends in showCurrent().
void QualitySettingsMenu::revertSettings() {
    loadSettings();
}
