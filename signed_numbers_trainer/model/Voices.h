// The trainer's voice files. Every name the program plays goes through
// Voice(), which the compiler checks against the list of voice files the
// build makes, so a misspelt name does not build.
#pragma once

#include "AssetCheck.h"
#include "AssetNames.h"

namespace sarnoth {

consteval const char* Voice(const char* name) { return common::Listed(assets::sarnoth::Voices, name); }

}  // namespace sarnoth
