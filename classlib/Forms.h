// Forms, the application object, the screen and a real run, a file pair each.
#pragma once

#include "Application.h"
#include "Form.h"
#include "ProgramHost.h"
#include "ScreenSize.h"
