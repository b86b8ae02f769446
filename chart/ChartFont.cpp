/*
 * Turns the settings' font size and scale into a bounded em size and resolves the configured face
 * to an installed family. It builds ChartFont's reference font at the fixed reference size and
 * leaves the real size to Factor().
 */
#include "ChartFont.h"

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <cmath>

namespace {

// NaN or infinity gives 1; finite sizes clamp to 1 to 4096, so FontSize 12 at scale 0.01 gives 1,
// not 0.12.
double BoundedPixels(double size) { return std::isfinite(size) ? std::clamp(size, 1.0, 4096.0) : 1.0; }

}  // namespace

double ChartFontPixelSize(const TKxConfig& config) { return ChartFontPixelSize(config, config.Scale); }

double ChartFontPixelSize(const TKxConfig& config, float scale) {
  return BoundedPixels(double(config.FontSize) * double(scale));
}

QString ChartFontFamily(const std::string& face) {
  QString family = QString::fromStdString(face);
  if (!family.isEmpty() && QFontDatabase::hasFamily(family)) return family;
  // The fallback family is looked up once, on first need, and kept after.
  static const QString sans = [] {
    QFont probe(QStringLiteral("sans-serif"));
    probe.setStyleHint(QFont::SansSerif);
    return QFontInfo(probe).family();
  }();
  return sans;
}

ChartFont::ChartFont(const std::string& face, double size, bool bold) : PixelSize(BoundedPixels(size)) {
  Reference.setFamily(ChartFontFamily(face));
  Reference.setStyleHint(QFont::SansSerif);
  Reference.setPixelSize(kChartFontReferencePixels);
  Reference.setBold(bold);
  Reference.setHintingPreference(QFont::PreferNoHinting);
}
