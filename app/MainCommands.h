// What the rest of the program needs to know of the main window's command table.
#pragma once

#include <QKeySequence>
#include <QList>

// The shortcuts of the main window's commands, which the document windows' editors leave to it.
QList<QKeySequence> MainCommandShortcuts();
