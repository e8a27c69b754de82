// The base of the six translation domains. A domain manager placed in the scene names its table;
// the domain's state is static, so any code asks the domain class's `GetLocalizedValue` for a
// key without a reference to the component. A missing table, language or key gives the key back.
#pragma once

#include <string>
#include <unordered_map>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "src/prelude.h"
#include "src/ui/localization/localizationFileLoader.h"

namespace QRN::Localization {

class languageLocalizationManager : public engine::Behaviour {
  public:
    // The state each domain class keeps for the whole program, shared by its managers.
    struct domainState {
        std::unordered_map<std::string, std::string> currentLocalization;
        bool localizationInitialized = false;
        localizationFileLoader newLocalizationFileLoader;
        bool languageLocated = false;
        std::string fileNameValue;
        std::string fileFormatValue;
        std::string currentFilePathValue;
        bool localizationEnabledValue = false;
        bool useResourcesPathValue = false;
        bool languageFileNotFound = false;
    };

    std::string currentLanguageToEdit = "English";
    std::string filePath = "Assets/Localization/";
    std::string filePathBuild = "./Localization/";
    std::string fileFormat = ".csv";
    std::string fileName;
    bool useLocalFilePath = false;
    bool useResourcesPath = false;
    bool localizationEnabled = true;
    bool showDebugPrint = false;
    bool useEventsOnLanguageChange = false;
    Event<> eventOnLanguageChange;

    virtual void updateFileName() {}
    // Reloads the domain's table for the current language and refreshes the domain's views.
    virtual void updateLocalizationFileExternally();
    virtual void checkEventsOnLanguageChange();

    std::string getCurrentFilePath() const { return filePathBuild; }
    bool isUseResourcesPathActive() const;
    static bool languageFileExists(const std::string& newFilePath, bool useResourcesPathValue,
                                   const std::string& fileNameValue);

    // Resets the domain's flags and copies this manager's settings into the domain's state.
    void awake() override;

    // The shared steps, on one domain's state.
    static std::string lookUp(domainState& state, const std::string& key);
    static void updateLocalizationFile(domainState& state);
    static void updateDictionary(domainState& state, const std::string& languageName);
    void checkFilePathValues(domainState& state) const;
    // Refreshes the domain's views after a reload (nothing for most domains).
    virtual void updateSystemElements() {}

  protected:
    // The domain's own state.
    virtual domainState& domain() const = 0;
    static std::string tablePath(const domainState& state);
};

}  // namespace QRN::Localization
