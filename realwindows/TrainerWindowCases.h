// Every trainer at every level whose window size changes: the client size
// and the frame's corner, several starts each (a window manager's late
// answers come and go), and the name in WM_CLASS.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "Bench.h"

namespace realwindows {

// A trainer's main window right after its start: its client size and the
// corner of its frame, as on a bare X server.
struct WindowCase {
    const Program* program;
    QStringList args;
    QString title;
    QSize client;
    QPoint frame;
};

std::vector<WindowCase> TrainerCases();

QStringList TrainerWindows(const Bench& bench);

}  // namespace realwindows
