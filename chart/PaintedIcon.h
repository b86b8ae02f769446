// Icons the program draws itself, on a 16 by 16 grid.
#pragma once

#include <QIcon>
#include <QPainter>

#include <functional>
#include <initializer_list>

// An icon holding what paint draws on the 16 by 16 grid, rendered antialiased at each of sizes
// pixels square on a transparent ground.
QIcon PaintedIcon(const std::function<void(QPainter&)>& paint, std::initializer_list<int> sizes);
