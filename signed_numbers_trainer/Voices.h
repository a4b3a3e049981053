// The trainer's voice files. Every name the program plays goes through
// Voice(), which the compiler checks against the list of voice files the
// build makes, so a misspelt name does not build.
#pragma once

#include <string_view>

#include "AssetNames.h"

namespace sarnoth {

consteval const char* Voice(const char* name) {
    for (const char* listed : assets::sarnoth::Voices)
        if (std::string_view(listed) == name) return name;
    throw "not one of the trainer's voice files";
}

}  // namespace sarnoth
