// The chart font: a configured face at a fractional em size in pixels.
#pragma once

#include <QFont>

#include <string>

#include "SysRecords.h"

// Fonts are made at this em size and scaled to the wanted one, because Qt rounds pixel sizes to
// whole pixels; measuring and drawing both go through the scale, so they agree.
inline constexpr int kChartFontReferencePixels = 256;

// The em size of chart text for a settings record: FontSize × Scale pixels, never below 1 pixel
// and never above 4096.
double ChartFontPixelSize(const TKxConfig& config);
// The same at another scale than the settings'.
double ChartFontPixelSize(const TKxConfig& config, float scale);

// The installed family for a configured face; an empty or missing face gives the installed
// generic sans-serif face.
QString ChartFontFamily(const std::string& face);

struct ChartFont {
  ChartFont(const std::string& face, double pixelSize, bool bold = false);
  QFont Reference;       // the face at kChartFontReferencePixels, unhinted
  double PixelSize = 1;  // the em size the text really has, within 1 to 4096 pixels
  double Factor() const { return PixelSize / kChartFontReferencePixels; }
};
