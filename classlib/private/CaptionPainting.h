// Private to the layer: how a caption is drawn, shared by the labels and
// static texts and by the panels.
#pragma once

#include <QPainter>
#include <QRect>

#include "Controls.h"
#include "Graphics.h"

namespace cl::qt {

int QtAlignment(TAlignment alignment);
// The caption in the font's colour, line breaks as "\r" or "\r\n"; a one-line
// caption that does not fit ends in an ellipsis when endEllipsis asks for it.
void DrawCaption(QPainter& painter, const QRect& rect, const TFont& font, const String& caption, TAlignment alignment,
                 bool wordWrap, bool endEllipsis);

}  // namespace cl::qt
