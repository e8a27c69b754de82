/*
 * Loads a domain's table on the first lookup and serves texts from a map of the current language.
 * awake copies a manager's settings into the shared state and clears its flags; lookUp then finds
 * the file, loads it once and answers from the map, with the key itself as the fallback. A
 * language change goes through updateLocalizationFileExternally, which reloads at once, then
 * refreshes the views and fires the event.
 */
#include "src/ui/localization/languageLocalizationManager.h"

#include "engine/core/debug.h"
#include "engine/io/application.h"
#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "src/core/utils/QRN_Utils.h"

namespace QRN::Localization {

bool languageLocalizationManager::isUseResourcesPathActive() const {
    return useResourcesPath || engine::Application::isMobilePlatform();
}

bool languageLocalizationManager::languageFileExists(const std::string& newFilePath,
                                                     bool useResourcesPathValue,
                                                     const std::string& fileNameValue) {
    // Packed tables are tried first by file name plus ".csv", whatever format is set, then by the
    // path as given; the disk is consulted only when packed tables aren't in use.
    if (useResourcesPathValue &&
        engine::Assets::exists(localizationFileLoader::packedFolder + fileNameValue + ".csv"))
        return true;
    if (useResourcesPathValue)
        return engine::Assets::exists(localizationFileLoader::packedFolder + newFilePath);
    return engine::Files::exists(newFilePath);
}

// A packed table is named by its file name alone. On disk, a file name of "items" with the default
// settings gives "./Localization/items.csv".
std::string languageLocalizationManager::tablePath(const domainState& state) {
    if (state.useResourcesPathValue) return state.fileNameValue;
    return state.currentFilePathValue + state.fileNameValue + state.fileFormatValue;
}

void languageLocalizationManager::checkFilePathValues(domainState& state) const {
    state.fileNameValue = fileName;
    state.fileFormatValue = fileFormat;
    state.localizationEnabledValue = localizationEnabled;
    state.useResourcesPathValue = isUseResourcesPathActive();
    state.currentFilePathValue = getCurrentFilePath();
}

void languageLocalizationManager::awake() {
    domainState& state = domain();
    // Clearing this makes the next lookup load again, and clearing languageFileNotFound below
    // gives a file missed earlier another try.
    state.localizationInitialized = false;
    state.localizationEnabledValue = false;
    state.useResourcesPathValue = false;
    state.languageFileNotFound = false;
    checkFilePathValues(state);
}

void languageLocalizationManager::updateDictionary(domainState& state,
                                                   const std::string& languageName) {
    auto map = state.newLocalizationFileLoader.GetDictionaryValues(languageName);
    state.languageLocated = map.has_value();
    if (map) {
        state.currentLocalization = std::move(*map);
    } else {
        state.currentLocalization.clear();
        // Warns only when the loader did get a text, so a table that could not be read isn't
        // reported as lacking a language.
        if (state.newLocalizationFileLoader.textLoaded)
            engine::Debug::logWarning("WARNING: the localization table \"" + state.fileNameValue +
                                      "\" has no column for the language \"" + languageName +
                                      "\"; its texts are shown untranslated");
    }
}

void languageLocalizationManager::updateLocalizationFile(domainState& state) {
    state.newLocalizationFileLoader = localizationFileLoader();
    const std::string path =
        state.useResourcesPathValue
            ? state.fileNameValue
            : state.currentFilePathValue + state.fileNameValue + state.fileFormatValue;
    state.newLocalizationFileLoader.loadFile(path, state.useResourcesPathValue);
    updateDictionary(state, QRN_Utils::getCurrentLanguage());
    state.localizationInitialized = true;
}

std::string languageLocalizationManager::lookUp(domainState& state, const std::string& key) {
    // Until a manager's awake has enabled the domain, keys come back as they are. A missing file
    // is remembered, so it is searched for and warned about once, not at each lookup.
    if (!state.localizationEnabledValue || state.languageFileNotFound) return key;
    if (!state.localizationInitialized) {
        const std::string path = tablePath(state);
        state.languageFileNotFound =
            !languageFileExists(path, state.useResourcesPathValue, state.fileNameValue);
        if (state.languageFileNotFound) {
            engine::Debug::logWarning("WARNING: the localization table \"" + path +
                                      "\" was not found; texts are shown untranslated");
            return key;
        }
        updateLocalizationFile(state);
    }
    if (!state.languageLocated) return key;
    auto it = state.currentLocalization.find(key);
    return it != state.currentLocalization.end() ? it->second : key;
}

void languageLocalizationManager::updateLocalizationFileExternally() {
    if (!localizationEnabled) return;
    domainState& state = domain();
    // A scratch state takes this manager's settings for the check, so a missing file leaves the
    // texts already loaded in use.
    domainState settings;
    checkFilePathValues(settings);
    if (!languageFileExists(tablePath(settings), settings.useResourcesPathValue,
                            settings.fileNameValue)) {
        if (showDebugPrint) engine::Debug::log("localization file not found, cancelling action");
        return;
    }
    updateLocalizationFile(state);
    // Views are refreshed after the reload so that their lookups find the new texts, and the
    // event's listeners run last, when both are done.
    updateSystemElements();
    checkEventsOnLanguageChange();
}

void languageLocalizationManager::checkEventsOnLanguageChange() {
    if (useEventsOnLanguageChange) eventOnLanguageChange.invoke();
}

}  // namespace QRN::Localization
