// The compile-time check of a picture or voice name against a program's list
// in AssetNames.h, so that a misspelt name does not build. Each program
// wraps it once for its own list:
//   consteval const char* Voice(const char* n) { return common::Listed(assets::<prog>::Voices, n); }
#pragma once

#include <string_view>

namespace common {

consteval const char* Listed(const auto& list, const char* name) {
    for (const char* listed : list)
        if (std::string_view(listed) == name) return name;
    throw "not one of the program's asset files";
}

}  // namespace common
