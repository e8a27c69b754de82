// One ingredient of a blueprint: an inventory object name and the units needed per unit
// crafted, per repair or per unit taken apart.
#pragma once

#include <string>

class craftingIngredientObjectInfo {
  public:
    std::string Name;
    int amountRequired = 0;
};
