// Small helpers the appearance classes share: name lists and the text of a flag in their prints.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace appearance_names {

inline bool contains(const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}

inline const char* text(bool value) {
    return value ? "True" : "False";
}

}  // namespace appearance_names
