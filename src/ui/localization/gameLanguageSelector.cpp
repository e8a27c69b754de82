/*
 * Carries a choice of language to the texts of the scene. setGameLanguage stores the name through
 * QRN_Utils and in the selector, then updateLocalizationFile has the localization managers reload
 * their tables and the elements rewrite themselves. A start check, when enabled, waits briefly,
 * picks the device's language or English and goes through the same path. The list of names also
 * fills the dropdown, so an index in the list is used as the dropdown's value.
 */
#include "src/ui/localization/gameLanguageSelector.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <utility>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/task.h"
#include "engine/ui/dropdown.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/ui/localization/languageElementChecker.h"
#include "src/ui/localization/languageLocalizationManager.h"

engine::Ref<gameLanguageSelector> gameLanguageSelector::_gameLanguageSelectorInstance;

gameLanguageSelector* gameLanguageSelector::Instance() {
    return _gameLanguageSelectorInstance.get();
}

void gameLanguageSelector::getComponentInstance() {
    registerSceneManagerInstance(*this, _gameLanguageSelectorInstance, instanceInitialized);
    // The static copy lets isCheckLanguageActive answer without an instance; it is taken here
    // only, so a later change to the field isn't seen until this runs again.
    checkLanguageActiveValue = checkLanguageActive;
}

void gameLanguageSelector::awake() {
    getComponentInstance();
}

void gameLanguageSelector::start() {
    if (checkSystemLanguageOnStart) startTask(checkSystemLanguage());
}

// A moment after start, so that a choice made by the settings meanwhile wins.
engine::Task gameLanguageSelector::checkSystemLanguage() {
    co_await engine::waitForSeconds(0.4f);
    // A call to setGameLanguage during the wait has raised this flag, and the check then ends
    // without touching the language or firing the event.
    if (languageUpdatedBySettings) co_return;
    const std::string system = getSystemLanguageName();
    // An empty name, given for an unset or unknown locale, goes through the same test and falls
    // back to English when the list doesn't hold it.
    const bool listed = std::find(languageNameList.begin(), languageNameList.end(), system) !=
                        languageNameList.end();
    if (!listed) {
        if (showDebugPrint)
            engine::Debug::log("System language " + system +
                               " not found in list, setting English as default");
        currentLanguage = "English";
    } else {
        if (showDebugPrint) engine::Debug::log("Language found on list, setting " + system);
        currentLanguage = system;
    }
    if (updateUIDropDownOnLanguageOnStart)
        if (engine::Dropdown* dropdown = languageDropDown.get()) {
            const auto it =
                std::find(languageNameList.begin(), languageNameList.end(), currentLanguage);
            // The English fallback may itself be missing from the list; the dropdown then keeps
            // its value.
            if (it != languageNameList.end())
                dropdown->setValue(static_cast<int>(it - languageNameList.begin()));
        }
    setGameLanguage(currentLanguage);
    eventOnLanguageCheckAtStart.invoke(currentLanguage);
}

void gameLanguageSelector::setGameLanguage(const std::string& languageSelected) {
    if (!languageSelectionEnabled || languageSelected.empty()) return;
    // Stored before the reload, because the tables and elements take the language from QRN_Utils,
    // not from this object.
    QRN_Utils::setCurrentLanguage(languageSelected);
    currentLanguage = languageSelected;
    languageUpdatedBySettings = true;
    updateLocalizationFile();
}

void gameLanguageSelector::updateLocalizationFile() {
    if (showDebugPrint) engine::Debug::log("UPDATE LOCALIZATION " + currentLanguage);
    using QRN::Localization::languageLocalizationManager;
    // Tables come first: elements that look their text up by key would otherwise be rewritten from
    // the old language.
    for (languageLocalizationManager* manager :
         engine::findObjectsOfType<languageLocalizationManager>())
        manager->updateLocalizationFileExternally();
    if (!QRN_Utils::isUpdateElementsOnLanguageChangeActive()) return;
    // The stored language is used rather than the field, which setCurrentLanguage can change on
    // its own.
    const std::string language = QRN_Utils::getCurrentLanguage();
    for (languageElementChecker* element :
         QRN_Utils::FindObjectsOfTypeAll<languageElementChecker>())
        element->updateLanguageOnElement(language);
}

void gameLanguageSelector::setNewLanguageList(const std::vector<std::string>& newList) {
    languageNameList.clear();
    for (const std::string& name : newList) languageNameList.push_back(name);
}

void gameLanguageSelector::assignNewLanguageDropDown(engine::Dropdown* newDropdown) {
    languageDropDown = newDropdown;
}

// Replaces the options with the list as it is now; adding or removing a language doesn't reach the
// dropdown until this is called.
void gameLanguageSelector::updateLanguageDropDown() {
    engine::Dropdown* dropdown = languageDropDown.get();
    if (!dropdown) return;
    dropdown->clearOptions();
    dropdown->addOptions(languageNameList);
}

const engine::MessageTable* gameLanguageSelector::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("getComponentInstance", &gameLanguageSelector::getComponentInstance)
            .add("setGameLanguage", &gameLanguageSelector::setGameLanguage)
            .add("updateLocalizationFile", &gameLanguageSelector::updateLocalizationFile);
    return &table;
}

bool gameLanguageSelector::isCheckLanguageActive() {
    return checkLanguageActiveValue;
}

// The locale's language code (the part before "_" or "."), the first of the variables a POSIX
// platform sets, named as the language list names its languages.
std::string gameLanguageSelector::getSystemLanguageName() {
    const char* locale = nullptr;
    // An empty variable counts as unset. With LC_ALL empty, LC_MESSAGES unset and LANG
    // "pt_BR.UTF-8", the loop stops at LANG, the code is cut at "_" to "pt", and the result is
    // "Portuguese".
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) {
            locale = value;
            break;
        }
    if (!locale) return "";
    std::string code;
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char may hold.
    for (const char* c = locale; *c && *c != '_' && *c != '.' && *c != '-' && *c != '@'; ++c)
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    static const std::pair<const char*, const char*> names[] = {
        {"en", "English"}, {"es", "Spanish"},    {"fr", "French"},     {"de", "German"},
        {"it", "Italian"}, {"pt", "Portuguese"}, {"ru", "Russian"},    {"ja", "Japanese"},
        {"zh", "Chinese"}, {"ko", "Korean"},     {"ar", "Arabic"},     {"tr", "Turkish"},
        {"pl", "Polish"},  {"nl", "Dutch"},      {"sv", "Swedish"},    {"uk", "Ukrainian"},
        {"cs", "Czech"},   {"hi", "Hindi"},      {"id", "Indonesian"}, {"vi", "Vietnamese"},
        {"th", "Thai"},    {"el", "Greek"},      {"hu", "Hungarian"},  {"ro", "Romanian"},
        {"fi", "Finnish"}, {"da", "Danish"},     {"no", "Norwegian"},  {"nb", "Norwegian"},
        {"he", "Hebrew"}};
    for (const auto& [iso, language] : names)
        if (code == iso) return language;
    // "C" and "POSIX" name no language.
    return "";
}

void gameLanguageSelector::addLanguage(const std::string& newName) {
    if (std::find(languageNameList.begin(), languageNameList.end(), newName) ==
        languageNameList.end())
        languageNameList.push_back(newName);
}

// Later names move down one place, so indexes taken earlier no longer match; an unknown name
// changes nothing.
void gameLanguageSelector::removeLanguage(const std::string& newName) {
    auto it = std::find(languageNameList.begin(), languageNameList.end(), newName);
    if (it != languageNameList.end()) languageNameList.erase(it);
}
