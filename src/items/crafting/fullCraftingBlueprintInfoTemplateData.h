// The complete set of blueprint categories.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "src/prelude.h"

// A declaration is enough because the list below holds Ref handles; code that reads a category's
// members has to include its full definition.
class craftingBlueprintInfoTemplateData;

class fullCraftingBlueprintInfoTemplateData : public engine::Object {
  public:
    fullCraftingBlueprintInfoTemplateData() : engine::Object("Crafting Blueprints") {}

    std::string Name;
    int ID = 0;
    std::vector<Ref<craftingBlueprintInfoTemplateData>> craftingBlueprintInfoTemplateDataList;
};
