// One blueprint category: a named, ordered list of blueprints. Its name is the item category
// name that the inventory records of its objects carry.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "src/prelude.h"

class craftingBlueprintInfoTemplate;

class craftingBlueprintInfoTemplateData : public engine::Object {
  public:
    craftingBlueprintInfoTemplateData() : engine::Object("Crafting Blueprint Category") {}

    std::string Name;
    int ID = 0;
    std::string description;
    std::vector<Ref<craftingBlueprintInfoTemplate>> craftingBlueprintInfoTemplateList;
};
