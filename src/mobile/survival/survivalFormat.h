// printf-style text for the survival log lines (numbers with '.' as the decimal point).
#pragma once

#include <cstdio>
#include <string>

namespace Varnhold {

template <typename... Args>
std::string survivalFormat(const char* pattern, Args... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, pattern, args...);
    return buffer;
}

}  // namespace Varnhold
