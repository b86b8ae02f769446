/*
 * Implements the chart test helpers: start-up settings with a fixed font face, parsing inline XML
 * with missing Expanded attributes filled in, finding nodes by paths of child indexes, dumping
 * attributes and preview layouts as comparable text, and checking that a drawn chart line is one
 * solid run of device pixels with white on both sides.
 */
#include "chart_test_fixtures.h"

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "ChartNumbers.h"
#include "PixelGrid.h"
#include "PreviewWalk.h"
#include "Settings.h"

TKxConfig StartupChartConfig() {
  TKxConfig config = StartupConfig();
  // Only the face differs from StartupConfig; every other setting keeps its start-up value.
  config.FontName = "DejaVu Sans";
  return config;
}

namespace {

// An Expanded attribute that is already present is left as it is, whatever its value; recursion
// follows element children only, so text nodes get no attribute.
void AddExpanded(XmlNode node) {
  if (!node.attribute("Expanded")) node.append_attribute("Expanded").set_value("True");
  for (XmlNode child : node.children())
    if (child.type() == pugi::node_element) AddExpanded(child);
}

}  // namespace

XmlNode ParseChartXml(pugi::xml_document& doc, std::string_view xml, bool keepExpanded) {
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  // A parse failure throws with pugixml's description instead of returning a null node.
  if (!parsed) throw std::runtime_error(std::string("test XML: ") + parsed.description());
  XmlNode top = doc.document_element();
  if (!keepExpanded) AddExpanded(top);
  return top;
}

// Each step reads the index before the next slash with std::stoi, so "1/0" takes child 1 and then
// its child 0; when no slash is left, find gives npos, substr takes the rest, and the path becomes
// empty, which ends the loop.
XmlNode NodeAtPath(XmlNode node, std::string_view path) {
  while (!path.empty()) {
    size_t slash = path.find('/');
    node = ChildAt(node, std::stoi(std::string(path.substr(0, slash))));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return node;
}

std::string AttributeDump(XmlNode node) {
  // Collecting attributes into a std::map prints them sorted by name, so the order in which they
  // were written makes no difference; children follow their parent in document order.
  std::map<std::string, std::string> attributes;
  for (pugi::xml_attribute a : node.attributes()) attributes[a.name()] = a.value();
  std::ostringstream out;
  out << node.name();
  for (const auto& [name, value] : attributes) out << ' ' << name << '=' << value;
  out << '\n';
  for (XmlNode child : node.children()) out << AttributeDump(child);
  return out.str();
}

std::vector<std::string> PreviewLayoutLines(TPreviewTree::Node* top) {
  std::vector<std::string> lines;
  WalkPreviewSubtree(top, [&](TPreviewTree::Node* node) {
    const TPreviewNode& d = node->Data;
    std::string line = d.Caption;
    // All five values go through FormatLayoutNumber, so the lines compare as locale-free text; the
    // float fields are widened to double on the way.
    for (float value : {d.X, d.Y, d.W, d.H, d.E}) line += " " + FormatLayoutNumber(value);
    lines.push_back(line);
  });
  return lines;
}

::testing::AssertionResult SolidLineAcross(const QImage& image, const QColor& line, QPoint first, int count,
                                           QPoint step) {
  // i runs from -1 to count, so count + 2 pixels are checked: the two ends must be white and the
  // ones between must be the line colour; for count 2 that is first - step, first, first + step
  // and first + 2·step.
  for (int i = -1; i <= count; ++i) {
    const QPoint at = first + i * step;
    const QColor expected = i == -1 || i == count ? QColor(Qt::white) : line;
    if (image.pixelColor(at) != expected)
      return ::testing::AssertionFailure()
             << "(" << at.x() << ", " << at.y() << ") is " << image.pixelColor(at).name().toStdString() << ", not "
             << expected.name().toStdString();
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SolidChartLine(const QImage& image, const QColor& line, QPointF at, bool horizontal,
                                          double penWidth) {
  const double ratio = image.devicePixelRatio();
  // SolidLineAcross treats the span as half-open: pixels Low to High - 1 must be line-coloured and
  // High must be white.
  const PixelSpan across = LinePixels(horizontal ? at.y() : at.x(), penWidth, ratio);
  // The sampled pixel along the line is the scaled logical coordinate, floored; x 10.6 at ratio
  // 1.5 gives 15.9 and so device column 15.
  const int along = int(std::floor((horizontal ? at.x() : at.y()) * ratio));
  const QPoint first = horizontal ? QPoint(along, across.Low) : QPoint(across.Low, along);
  // The step runs across the line: a horizontal line is checked down a column, with step (0, 1),
  // and a vertical one along a row.
  return SolidLineAcross(image, line, first, across.High - across.Low, horizontal ? QPoint(0, 1) : QPoint(1, 0));
}
