// The selection frame painted onto a chart image by XOR: painting it twice restores the picture.
#pragma once

#include <QImage>

#include <cstdint>

#include "ChartHitTest.h"
#include "ChartTiles.h"

// XORs the pixels from (Left, Top) up to, not including, (Right, Bottom) with the complement of
// colorSelected (a TColor), so white paper under the frame shows colorSelected; on an image of a
// denser device, the device pixels DeviceArea gives that frame.
void XorFrame(QImage& image, const ChartFrame& frame, int32_t colorSelected);
// The same on a chart image painted as it is needed: the parts not painted yet take the frame
// when they are.
void XorFrame(ChartTiles& image, const ChartFrame& frame, int32_t colorSelected);
