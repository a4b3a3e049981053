// The colour numbers of the layer, apart from the drawing code so that a
// program's rules can name the colours they decide on without seeing a window.
#pragma once

#include <cstdint>

namespace cl {

// Colours are the Windows numbers 0x00BBGGRR. System colours stay symbolic
// (high byte set) because programs store and compare colours.
using TColor = int32_t;
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080, clNavy = 0x800000,
                 clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF,
                 clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00,
                 clWhite = 0xFFFFFF;
constexpr TColor clScrollBar = static_cast<TColor>(0xFF000000), clBackground = static_cast<TColor>(0xFF000001),
                 clWindow = static_cast<TColor>(0xFF000005), clWindowText = static_cast<TColor>(0xFF000008),
                 clBtnFace = static_cast<TColor>(0xFF00000F), clBtnShadow = static_cast<TColor>(0xFF000010),
                 clGrayText = static_cast<TColor>(0xFF000011), clBtnText = static_cast<TColor>(0xFF000012),
                 clBtnHighlight = static_cast<TColor>(0xFF000014), clInfoText = static_cast<TColor>(0xFF000017),
                 clInfoBk = static_cast<TColor>(0xFF000018);
constexpr TColor clNone = 0x1FFFFFFF;

}  // namespace cl
