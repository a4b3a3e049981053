// Private to the units of the forms: the program's windows under one
// policy, named by their widgets, the form the program gave the keys to
// last, and the screen they are shown on.
#pragma once

#include <QRect>
#include <QWidget>

#include "Forms.h"
#include "WindowPolicy.h"

namespace cl {

// The program's windows, named by their widgets.
policy::ProgramPolicy& Windows();
policy::WindowId IdOf(const QWidget* window);
policy::WindowId IdOf(const TForm* form);
QWidget* WidgetOfId(policy::WindowId id);
TForm* FormOfId(policy::WindowId id);

// The one place where the program's windows are raised and ask for the keys.
void CarryForWindows(const policy::WindowRequests& requests);

// The form the program gave the keys to last (SetFocus).
extern TForm* g_formGivenTheKeys;

// The primary screen's rectangle; without a screen, 1024 by 768.
QRect ScreenRect();

}  // namespace cl
