#include "ChartDrawing.h"

#include <stdexcept>

ChartLayoutResult DrawChartOfKind(XmlNode, QImage&, const TKxConfig&, bool) {
  throw std::runtime_error("Charts cannot be drawn: this build has no chart engine yet.");
}
