#include "content/ui/optionsPhoneSettings.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "content/ui/effectsSwitchTargets.h"
#include "content/ui/optionsEditorCanvas.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/render/qualitySettings.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "src/mobile/settings/GraphicsManager.h"
#include "src/mobile/settings/HUDCustomizationManager.h"
#include "src/mobile/settings/MobileEffectsToggler.h"
#include "src/mobile/settings/MobileFpsLocker.h"
#include "src/mobile/settings/MobileGlobalVolume.h"
#include "src/mobile/settings/MobileShadowDisabler.h"
#include "src/mobile/settings/ViewDistanceManager.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/options/graphicQualitySettingsSystem.h"
#include "src/ui/options/playerOptionsEditorSystem.h"

namespace content {
namespace {

using engine::SceneObject;
using optionInfo = playerOptionsEditorInfo::optionInfo;

// The set on `object`, when it carries the whole set.
std::optional<PhoneSettings> setOn(SceneObject& object) {
    auto* shadows = object.getComponent<MobileShadowDisabler>();
    auto* effects = object.getComponent<MobileEffectsToggler>();
    auto* volume = object.getComponent<MobileGlobalVolume>();
    auto* hud = object.getComponent<HUDCustomizationManager>();
    if (!shadows || !effects || !volume || !hud) return std::nullopt;
    return PhoneSettings{*shadows, *effects, *volume, *hud};
}

optionInfo* option(playerOptionsEditorSystem& editor, const char* name) {
    const int index = optionIndex(editor, name);
    return index < 0 ? nullptr : &editor.optionInfoList[static_cast<std::size_t>(index)];
}

// The options hand their changes to the settings, which keep their own files too; the widgets
// are the settings' own where a setting shows its state on one.
void link(playerOptionsEditorSystem& editor, const PhoneSettings& settings) {
    Ref<MobileShadowDisabler> shadows(&settings.shadows);
    Ref<MobileEffectsToggler> effects(&settings.effects);
    Ref<MobileGlobalVolume> volume(&settings.volume);
    Ref<HUDCustomizationManager> hud(&settings.hud);
    // The lists show their options in the player's language: the choice is read by its place.
    if (optionInfo* o = option(editor, kLanguageOption); o && o->dropDown)
        o->stringOptionEvent.addListener([list = o->dropDown](const std::string&) {
            const int at = list ? list->value() : -1;
            if (at < 0 || at >= static_cast<int>(std::size(kLanguageNames))) return;
            if (gameLanguageSelector* selector = gameLanguageSelector::Instance())
                selector->setGameLanguage(kLanguageNames[at]);
        });
    if (optionInfo* o = option(editor, kQualityOption); o && o->dropDown) {
        Ref<graphicQualitySettingsSystem> quality(
            editor.sceneObject().getComponent<graphicQualitySettingsSystem>());
        o->stringOptionEvent.addListener(
            [quality, shadows, list = o->dropDown](const std::string&) {
                const std::vector<std::string> levels = engine::QualitySettings::names();
                const int at = list ? list->value() : -1;
                if (at < 0 || at >= static_cast<int>(levels.size())) return;
                if (quality) quality->setGraphicQualityValue(levels[static_cast<std::size_t>(at)]);
                // The level kept for the next start, as the game's graphics set-up keeps it.
                GraphicsManager::SaveQualityLevel(static_cast<GraphicsManager::QualityLevel>(at));
                // A level brings its own shadows: the player's switch holds over them.
                if (shadows) shadows->ReapplyAfterQualityChange();
            });
    }
    if (optionInfo* o = option(editor, kShadowsOption)) {
        // A panel of the scene that gave the switch its own widget keeps it.
        if (!settings.shadows.shadowsScrollbar) settings.shadows.shadowsScrollbar = o->scrollBar;
        settings.shadows.optionsSystem = &editor;
        o->optionEvent.addListener([shadows](bool on) {
            if (shadows) shadows->SetShadowsEnabled(on);
        });
    }
    if (optionInfo* o = option(editor, kEffectsOption)) {
        if (!settings.effects.effectsScrollbar) settings.effects.effectsScrollbar = o->scrollBar;
        o->optionEvent.addListener([effects](bool on) {
            if (effects) effects->SetEffectsEnabled(on);
        });
    }
    if (optionInfo* o = option(editor, kVolumeOption)) {
        if (!settings.volume.volumeSlider) settings.volume.volumeSlider = o->slider;
        settings.volume.optionsSystem = &editor;
        o->floatOptionEvent.addListener([volume](float value) {
            if (volume) volume->SetVolumeFromSettings(value);
        });
    }
    if (optionInfo* o = option(editor, kHudSizeOption))
        o->floatOptionEvent.addListener([hud](float size) {
            if (hud) hud->OnSizeChanged(size);
        });
    if (optionInfo* o = option(editor, kViewDistanceOption))
        o->floatOptionEvent.addListener([](float metres) {
            if (ViewDistanceManager* distance = ViewDistanceManager::Instance())
                distance->OnSliderChanged(metres);
        });
}

// What the settings hold, read once they have read their files: the options start from it, and
// the quick save, read next, gives its own values over it.
void takeCurrentValues(playerOptionsEditorSystem& editor, const PhoneSettings& settings) {
    if (optionInfo* o = option(editor, kLanguageOption); o && o->dropDown)
        if (const gameLanguageSelector* selector = gameLanguageSelector::Instance()) {
            const std::vector<std::string>& names = selector->languageNameList;
            const auto at = std::find(names.begin(), names.end(), selector->currentLanguage);
            if (at != names.end()) o->currentDropDownValue = static_cast<int>(at - names.begin());
        }
    if (optionInfo* o = option(editor, kQualityOption))
        o->currentDropDownValue = engine::QualitySettings::getQualityLevel();
    if (optionInfo* o = option(editor, kFrameCapOption))
        if (MobileFpsLocker* locker = MobileFpsLocker::Instance())
            o->currentDropDownValue = locker->GetCurrentIndex();
    if (optionInfo* o = option(editor, kShadowsOption))
        o->currentScrollBarValue = settings.shadows.settings.shadowsEnabled;
    if (optionInfo* o = option(editor, kEffectsOption)) {
        // The switch reads its file on its first frame, after this.
        settings.effects.load();
        o->currentScrollBarValue = settings.effects.settings.effectsEnabled;
    }
    if (optionInfo* o = option(editor, kVolumeOption))
        o->currentSliderValue = settings.volume.GetCurrentVolume();
    if (optionInfo* o = option(editor, kHudSizeOption))
        o->currentSliderValue = settings.hud.GetSize();
    if (optionInfo* o = option(editor, kViewDistanceOption))
        if (const ViewDistanceManager* distance = ViewDistanceManager::Instance())
            o->currentSliderValue = distance->currentDistanceValue();
}

// The scene's view distance: the main camera's far clip plane (the menus' preview cameras keep
// their own), kept in its own file. On an object
// of its own, as a second one destroys its object.
void startViewDistance() {
    if (ViewDistanceManager::Instance()) return;
    SceneObject& object = SceneObject::create("View Distance");
    object.setActive(false);
    auto& distance = object.addComponent<ViewDistanceManager>();
    // The options editor's slider hands it its moves; it looks for no widget of its own.
    distance.disableAutoUISearch = true;
    distance.applyToAllCameras = false;
    distance.useLayerCulling = false;
    distance.overrideSliderRange = true;
    distance.minDistance = kViewDistanceNearest;
    distance.maxDistance = kViewDistanceFarthest;
    // Until the player chooses, the farthest: the levels are laid out to be seen whole.
    distance.autoDetectByRam = false;
    distance.fallbackDefaultDistance = kViewDistanceFarthest;
    object.setActive(true);
}

}  // namespace

PhoneSettings phoneSettings() {
    for (MobileShadowDisabler* shadows : engine::findObjectsOfType<MobileShadowDisabler>(true))
        if (std::optional<PhoneSettings> found = setOn(shadows->sceneObject())) return *found;
    SceneObject& object = SceneObject::create("Phone Settings");
    object.setActive(false);
    auto& shadows = object.addComponent<MobileShadowDisabler>();
    // The stand-in device reports little memory: a first run keeps the scene's shadows on.
    shadows.androidRamThresholdGB = 0;
    shadows.iosRamThresholdGB = 0;
    auto& effects = object.addComponent<MobileEffectsToggler>();
    // The switch's own lists stay empty: what it turns off in a level is found as it plays.
    object.addComponent<EffectsSwitchTargets>().effects = &effects;
    // A first run plays at the level's own loudness.
    object.addComponent<MobileGlobalVolume>().defaultStartVolume = 1;
    object.addComponent<HUDCustomizationManager>();
    return *setOn(object);
}

void startPhoneSettings() {
    const PhoneSettings settings = phoneSettings();
    if (!MobileFpsLocker::Instance())
        SceneObject::create("Mobile Fps Locker").addComponent<MobileFpsLocker>();
    startViewDistance();
    std::vector<playerOptionsEditorSystem*> waiting;
    for (playerOptionsEditorSystem* editor :
         engine::findObjectsOfType<playerOptionsEditorSystem>(true))
        if (!editor->sceneObject().activeSelf()) waiting.push_back(editor);
    for (playerOptionsEditorSystem* editor : waiting) {
        link(*editor, settings);
        // The frame cap's drop-down of this scene is the locker's.
        if (optionInfo* o = option(*editor, kFrameCapOption))
            MobileFpsLocker::Instance()->fpsDropdown = o->dropDown;
    }
    settings.shadows.sceneObject().setActive(true);
    for (playerOptionsEditorSystem* editor : waiting) {
        takeCurrentValues(*editor, settings);
        startOptionsEditor(*editor);
    }
}

}  // namespace content
