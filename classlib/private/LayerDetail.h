// Private to the layer and its test kit: the calls between the layer's own
// units that no program makes.
#pragma once

#include <functional>
#include <vector>

#include "Runtime.h"

namespace cl::detail {

// The dispatch point's ends, defined with the application object.
void ShowDefaultErrorBox(const String& message);
void HaltApplication();
bool ApplicationTerminated();

// Work that waits until the outermost handler has finished (the paint boxes
// show what was drawn on their canvases outside their paint handler).
std::vector<std::function<void()>>& AfterDispatchActions();
void AfterOutermostDispatch();

// Destroys the forms the program created and clears its end, so that a test
// can start the next program in the same process.
void ResetApplication();

}  // namespace cl::detail
