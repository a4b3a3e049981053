// Private to the layer: the one table between Qt's keys and the virtual-key
// codes the programs compare with, read one way by the edits and the other
// way by the test kit's keys.
#pragma once

#include <cstdint>

namespace cl::qt {

// The virtual key of a Qt key (Enter and Return are both VK_RETURN), 0 for
// a key the programs never see.
uint16_t VirtualKeyFromQt(int qtKey);
// The Qt key of a virtual key (VK_RETURN is Return), 0 for none.
int QtKeyFromVirtualKey(uint16_t virtualKey);

}  // namespace cl::qt
