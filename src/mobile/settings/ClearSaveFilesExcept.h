// Wipes the saved progress while keeping the player's options: every file of the game's own save
// folder ("Save" in the persistent data folder) except the named ones and those whose names
// hold a spared pattern. Only names listed in that folder are touched; sub-folders are not
// entered.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

class ClearSaveFilesExcept : public engine::Behaviour {
  public:
    std::vector<std::string> filesToExclude{"Save Player Options.txt"};
    std::vector<std::string> patternsToExclude{"Player Options 3-5"};
    std::string currentSaveDataPath;

    void start() override;
    void ClearSaveFiles();
    bool ShouldExcludeBasedOnPattern(const std::string& fileName) const;

    const engine::MessageTable* messageTable() const override;
};
