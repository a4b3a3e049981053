// Private to the layer: the faces its windows are drawn in.
//
// The forms name Windows faces; each has an installed stand-in with the same
// metrics, which the layouts rely on. The toolkit lists every installed face
// when it first draws text and matches every font it makes against all of
// them, so a desktop with thousands of faces would slow every program's
// start. The layer therefore shows the toolkit only the stand-ins and the
// faces the desktop draws its plain text in.
#pragma once

#include <fontconfig/fontconfig.h>

#include <QString>
#include <string>
#include <vector>

#include "Runtime.h"

namespace cl::qt {

// The installed face standing in for a Windows face ("Arial" -> "Liberation
// Sans", in any case); any other name stays as it is.
QString InstalledFace(const String& windowsName);

// The faces the toolkit is shown: the stand-ins, then the desktop's first
// choices for "sans-serif" in its configuration's order (the face of the
// message boxes, and of a face that is not installed, is the first of these
// installed, as in any other program on that desktop).
std::vector<std::string> FacesShown(FcConfig* config);

// The desktop's font configuration (FONTCONFIG_FILE or the system's) with its
// fonts reduced to FacesShown; null when a stand-in is not installed, since
// the windows would then lose the faces that stand in for it.
FcConfig* ConfigOfTheFacesShown();

// Makes that configuration the toolkit's, when there is one. Called before
// the Qt application draws its first text.
void ShowOnlyTheLayersFaces();

}  // namespace cl::qt
