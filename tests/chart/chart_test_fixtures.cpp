#include "chart_test_fixtures.h"

#include <stdexcept>

TKxConfig StartupChartConfig() {
  TKxConfig config;
  config.Language = 2;
  config.BaseWidth = 60, config.BaseHeight = 20, config.SpaceVert = 20, config.SpaceHorz = 10;
  config.FontName = "DejaVu Sans";
  config.FontSize = 9;
  config.FontColor = 0;
  config.Color_Line = 128;
  config.Scale = 1.0f;
  config.ShowDetailCode = true;
  return config;
}

namespace {

void AddExpanded(XmlNode node) {
  if (!node.attribute("Expanded")) node.append_attribute("Expanded").set_value("True");
  for (XmlNode child : node.children())
    if (child.type() == pugi::node_element) AddExpanded(child);
}

}  // namespace

XmlNode ParseChartXml(pugi::xml_document& doc, std::string_view xml, bool keepExpanded) {
  pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) throw std::runtime_error(std::string("test XML: ") + parsed.description());
  XmlNode top = doc.document_element();
  if (!keepExpanded) AddExpanded(top);
  return top;
}

XmlNode NodeAtPath(XmlNode node, std::string_view path) {
  while (!path.empty()) {
    size_t slash = path.find('/');
    node = ChildAt(node, std::stoi(std::string(path.substr(0, slash))));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return node;
}
