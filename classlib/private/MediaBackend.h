// Private to the layer: what the media player asks of the module that plays
// the sound. The module is loaded on the first Open, so that a program does
// not load the sound libraries before its window is on screen.
#pragma once

#include <memory>

#include "Host.h"

namespace cl::media {

// The module's one exported function: a new backend, or null when no sound
// can be played (no application object).
using CreateBackend = Backend* (*)();
constexpr const char* CreateBackendSymbol = "suite_create_media_backend";
constexpr const char* ModuleFileName = "suite_media.so";

// A backend of the module (loaded on the first call), or null.
std::unique_ptr<Backend> LoadModuleBackend();

}  // namespace cl::media
