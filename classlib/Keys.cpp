/*
 * Translates between Qt key codes and Windows-style virtual key codes in both directions. Each
 * lookup first searches the table of single pairs, then the runs of keys that both sides number in
 * order, and gives 0 when neither matches.
 */
#include "Keys.h"

#include <Qt>

#include "Controls.h"

namespace cl::qt {

namespace {

struct KeyPair {
    int qt;
    uint16_t vk;
};

// Where two Qt keys give one virtual key, the first is its Qt key.
constexpr KeyPair kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},       {Qt::Key_Return, VK_RETURN},
    {Qt::Key_Enter, VK_RETURN},   {Qt::Key_Shift, VK_SHIFT},   {Qt::Key_Control, VK_CONTROL},
    {Qt::Key_Alt, VK_MENU},       {Qt::Key_Escape, VK_ESCAPE}, {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},   {Qt::Key_PageDown, VK_NEXT}, {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},      {Qt::Key_Left, VK_LEFT},     {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},    {Qt::Key_Down, VK_DOWN},     {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE},
};

// The runs of keys that both sides number in order.
struct KeyRun {
    int qtFirst;
    uint16_t vkFirst;
    int count;
};
// Each run covers count keys from its first code: the ten digits, the 26 letters and F1 to F12.
constexpr KeyRun kRuns[] = {{Qt::Key_0, '0', 10}, {Qt::Key_A, 'A', 26}, {Qt::Key_F1, VK_F1, 12}};

}  // namespace

uint16_t VirtualKeyFromQt(int qtKey) {
    for (const KeyPair& p : kKeys)
        if (p.qt == qtKey) return p.vk;
    for (const KeyRun& r : kRuns)
        if (qtKey >= r.qtFirst && qtKey < r.qtFirst + r.count)
            return static_cast<uint16_t>(r.vkFirst + (qtKey - r.qtFirst));
    return 0;
}

// The first pair that matches wins, so VK_RETURN gives Key_Return and never Key_Enter.
int QtKeyFromVirtualKey(uint16_t virtualKey) {
    for (const KeyPair& p : kKeys)
        if (p.vk == virtualKey) return p.qt;
    for (const KeyRun& r : kRuns)
        if (virtualKey >= r.vkFirst && virtualKey < r.vkFirst + r.count) return r.qtFirst + (virtualKey - r.vkFirst);
    // 0 means the virtual key has no Qt key here.
    return 0;
}

}  // namespace cl::qt
