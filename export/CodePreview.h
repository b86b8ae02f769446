// The code print preview's page margins and its zoom rules.
#pragma once

#include <QMarginsF>

// Margins of a printed code page in millimetres: left 25, top 25, right 15, bottom 25.
inline const QMarginsF kCodePrintMargins(25, 25, 15, 25);

enum class PreviewScaleMode { WholePage, PageWidth, UserScaled };

// How the preview scales its pages. Percent is the stored percentage: the fit modes leave it as it
// was, so in a fit mode it is not the fitted size.
struct PreviewScale {
  PreviewScaleMode Mode = PreviewScaleMode::UserScaled;
  int Percent = 100;
  bool operator==(const PreviewScale&) const = default;
};

// A zoom choice of the popup by its tag: -1 whole page, -2 page width, any other value that
// percentage.
PreviewScale ZoomChoice(PreviewScale scale, int tag);

// A mouse click on the page: any button but the left halves the percentage (down to 25); the left
// one gives 100 in whole-page mode and doubles it (up to 400) otherwise. The result is user-scaled.
PreviewScale MouseZoom(PreviewScale scale, bool leftButton);

// Rebuilding the pages while a fit mode is on sets the stored percentage to 100.
PreviewScale RebuiltScale(PreviewScale scale);
