// What the real-window tests share: a virtual X display of a given size,
// with or without a window manager, and what a pupil sees of a window there.
// The harness reads the windows through its own X connection and waits for
// the X events that change what it checks; the pointer and the keys go
// through xdotool.
#pragma once

#include "Checks.h"
#include "Display.h"
#include "FilesAndProcesses.h"
#include "WindowManagers.h"
