// Private to the layer: the desktop session's folder for sockets and the like
// (XDG_RUNTIME_DIR), which a program started without a desktop login (as
// root from a terminal, say) is not given.
#pragma once

namespace cl::detail {

// Where XDG_RUNTIME_DIR is not set, makes the folder that the toolkit would
// fall back on (TMPDIR or /tmp, then "runtime-" and the user's name), for the
// user alone, and sets the variable to it, so that the toolkit finds it set
// and says nothing, and the programs this one starts find it too. A folder
// of that name that is not the user's own is left alone: the toolkit says why.
// Called before the application object.
void ProvideRuntimeFolder();

}  // namespace cl::detail
