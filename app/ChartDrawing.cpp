/*
 * Lays out a node's chart and copies the laid-out subtree into a document of its own. It then
 * gives the image a paint callback that shares ownership of that copy, its row index and the
 * layout, so parts can still be painted after this call returns.
 */
#include "ChartDrawing.h"

#include <memory>

#include "ChartRows.h"
#include "FlowDrawing.h"
#include "FlowLayout.h"
#include "NSChart.h"
#include "NSLayout.h"

ChartLayoutResult DrawChartOfKind(XmlNode node, LazyChartImage& image, const TKxConfig& config, bool flowChart,
                                  TextMeasurer& measurer) {
  ChartLayoutResult layout = flowChart ? LayOutFlowChart(node, config, measurer) : FitNSChart(node, config, measurer);
  auto copy = std::make_shared<pugi::xml_document>();
  // drawn points into copy, which the callback captures so the node stays alive.
  const XmlNode drawn = copy->append_copy(node);
  auto index = std::make_shared<const ChartRowIndex>(drawn);
  image.Reset({layout.ImageWidth, layout.ImageHeight},
              [copy, drawn, index, config, layout, flowChart](QImage& canvas, const QRect& area) {
                if (flowChart)
                  PaintFlowChart(drawn, canvas, config, layout, area, index.get());
                else
                  PaintNSChart(drawn, canvas, config, layout, area, index.get());
              });
  // A chart beyond the image bounds is cut off at them.
  layout.ImageWidth = image.width();
  layout.ImageHeight = image.height();
  return layout;
}
