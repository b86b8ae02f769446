#include "WordPackage.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ChartNumbers.h"
#include "ColorToArgb.h"
#include "SafeXml.h"
#include "TextCodec.h"
#include "WordDocument.h"

namespace word {

namespace {

constexpr const char* kNamespaceW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kNamespaceWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr const char* kNamespaceA = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* kGroupUri = "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup";
constexpr const char* kShapeUri = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";

// The smallest page is A4; a larger chart gets a page this much beyond its right and bottom edges.
constexpr double kA4Width = 595.3, kA4Height = 841.9, kPageMargin = 36;

std::string Text(long long value) { return std::to_string(value); }

pugi::xml_node Add(pugi::xml_node parent, const char* name) { return parent.append_child(name); }

pugi::xml_node AddVal(pugi::xml_node parent, const char* name, const std::string& value) {
  pugi::xml_node node = parent.append_child(name);
  node.append_attribute("w:val") = value.c_str();
  return node;
}

// The part's bytes, declared standalone as Word writes its parts.
std::string Serialize(pugi::xml_document& doc) {
  DeclareStandalonePart(doc);
  return SaveExportXml(doc);
}

// DrawingML offset and extent of a shape's bounding rectangle.
void AddTransform(pugi::xml_node parent, const char* name, const WordShape& shape) {
  pugi::xml_node xfrm = Add(parent, name);
  pugi::xml_node off = Add(xfrm, "a:off");
  off.append_attribute("x") = Text(PointsToEmu(shape.Left())).c_str();
  off.append_attribute("y") = Text(PointsToEmu(shape.Top())).c_str();
  pugi::xml_node ext = Add(xfrm, "a:ext");
  ext.append_attribute("cx") = Text(PointsToEmu(shape.Width())).c_str();
  ext.append_attribute("cy") = Text(PointsToEmu(shape.Height())).c_str();
}

const char* PresetName(AutoShapeType type) {
  switch (type) {
    case AutoShapeType::FlowchartProcess: return "flowChartProcess";
    case AutoShapeType::FlowchartDecision: return "flowChartDecision";
    case AutoShapeType::FlowchartPredefinedProcess: return "flowChartPredefinedProcess";
    case AutoShapeType::FlowchartTerminator: return "flowChartTerminator";
  }
  throw WordError("Word shape: AutoShape type " + std::to_string(int(type)) + " is not supported");
}

// A polyline as a custom geometry whose path spans the shape's extent (at least one EMU, so a
// straight horizontal or vertical line keeps a path to scale).
void AddPolylineGeometry(pugi::xml_node spPr, const WordShape& shape) {
  pugi::xml_node geometry = Add(spPr, "a:custGeom");
  for (const char* name : {"a:avLst", "a:gdLst", "a:ahLst", "a:cxnLst"}) Add(geometry, name);
  pugi::xml_node rect = Add(geometry, "a:rect");
  for (const char* side : {"l", "t", "r", "b"}) rect.append_attribute(side) = "0";
  pugi::xml_node path = Add(Add(geometry, "a:pathLst"), "a:path");
  path.append_attribute("w") = Text(std::max(1LL, PointsToEmu(shape.Width()))).c_str();
  path.append_attribute("h") = Text(std::max(1LL, PointsToEmu(shape.Height()))).c_str();
  bool first = true;
  for (const WordPoint& point : shape.Vertices()) {
    pugi::xml_node pt = Add(Add(path, first ? "a:moveTo" : "a:lnTo"), "a:pt");
    pt.append_attribute("x") = Text(PointsToEmu(point.X - shape.Left())).c_str();
    pt.append_attribute("y") = Text(PointsToEmu(point.Y - shape.Top())).c_str();
    first = false;
  }
}

void AddColor(pugi::xml_node parent, const char* rgb, double transparency = 0) {
  pugi::xml_node color = Add(Add(parent, "a:solidFill"), "a:srgbClr");
  color.append_attribute("val") = rgb;
  if (transparency > 0)
    Add(color, "a:alpha").append_attribute("val") = Text(std::lround((1 - transparency) * 100000)).c_str();
}

void AddShapeProperties(pugi::xml_node wsp, const WordShape& shape) {
  pugi::xml_node spPr = Add(wsp, "wps:spPr");
  AddTransform(spPr, "a:xfrm", shape);
  if (shape.ShapeKind() == WordShape::Kind::Polyline) {
    AddPolylineGeometry(spPr, shape);
  } else {
    pugi::xml_node geometry = Add(spPr, "a:prstGeom");
    geometry.append_attribute("prst") = PresetName(shape.Type());
    Add(geometry, "a:avLst");
  }
  if (shape.Fill().Visible())
    AddColor(spPr, "FFFFFF", shape.Fill().Transparency());
  else
    Add(spPr, "a:noFill");
  pugi::xml_node line = Add(spPr, "a:ln");
  if (shape.Line().Visible()) {
    line.append_attribute("w") = "9525";
    AddColor(line, "000000");
  } else {
    Add(line, "a:noFill");
  }
}

std::string RgbText(int32_t color) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", unsigned(ColorToArgb(color) & 0xFFFFFF));
  return text;
}

// One run of a text-frame paragraph; tabs become tab elements, and characters XML cannot carry the
// replacement character.
void AddRun(pugi::xml_node paragraph, const std::string& line, const WordFont& font) {
  pugi::xml_node run = Add(paragraph, "w:r");
  pugi::xml_node rPr = Add(run, "w:rPr");
  if (!font.Name().empty()) {
    pugi::xml_node fonts = Add(rPr, "w:rFonts");
    for (const char* slot : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"}) fonts.append_attribute(slot) = font.Name().c_str();
  }
  if (font.Bold()) Add(rPr, "w:b");
  AddVal(rPr, "w:color", RgbText(font.Color()));
  const std::string halfPoints = Text(std::max(1, RoundHalfEven(font.Size() * 2)));
  AddVal(rPr, "w:sz", halfPoints);
  AddVal(rPr, "w:szCs", halfPoints);
  std::string text;
  auto flush = [&] {
    if (text.empty()) return;
    pugi::xml_node t = Add(run, "w:t");
    t.append_attribute("xml:space") = "preserve";
    t.text() = text.c_str();
    text.clear();
  };
  for (char c : XmlSafeText(line)) {
    if (c == '\t') {
      flush();
      Add(run, "w:tab");
    } else {
      text += c;
    }
  }
  flush();
}

// The text's lines: CR LF, CR and LF each end one; a break at the very end adds no empty line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') {
      lines.back() += text[i];
      continue;
    }
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (i + 1 < text.size()) lines.emplace_back();
  }
  return lines;
}

void AddTextBox(pugi::xml_node wsp, const WordTextFrame& frame) {
  pugi::xml_node content = Add(Add(wsp, "wps:txbx"), "w:txbxContent");
  for (const std::string& line : SplitLines(frame.Text())) {
    pugi::xml_node paragraph = Add(content, "w:p");
    pugi::xml_node pPr = Add(paragraph, "w:pPr");
    pugi::xml_node spacing = Add(pPr, "w:spacing");
    spacing.append_attribute("w:before") = "0";
    spacing.append_attribute("w:after") = "0";
    spacing.append_attribute("w:line") = "240";
    spacing.append_attribute("w:lineRule") = "auto";
    AddVal(pPr, "w:jc", frame.Alignment() == ParagraphAlignment::Center ? "center" : "left");
    if (!line.empty()) AddRun(paragraph, line, frame.Font());
  }
}

void AddBodyProperties(pugi::xml_node wsp, const WordTextFrame& frame) {
  pugi::xml_node body = Add(wsp, "wps:bodyPr");
  body.append_attribute("rot") = "0";
  body.append_attribute("vert") = "horz";
  body.append_attribute("wrap") = "square";
  body.append_attribute("lIns") = Text(PointsToEmu(frame.MarginLeft())).c_str();
  body.append_attribute("tIns") = Text(PointsToEmu(frame.MarginTop())).c_str();
  body.append_attribute("rIns") = Text(PointsToEmu(frame.MarginRight())).c_str();
  body.append_attribute("bIns") = Text(PointsToEmu(frame.MarginBottom())).c_str();
  body.append_attribute("anchor") = "ctr";
  Add(body, "a:noAutofit");
}

void AddWordprocessingShape(pugi::xml_node parent, const WordShape& shape, int& nextId) {
  pugi::xml_node wsp = Add(parent, "wps:wsp");
  pugi::xml_node cNvPr = Add(wsp, "wps:cNvPr");
  cNvPr.append_attribute("id") = nextId;
  cNvPr.append_attribute("name") = ("Shape " + Text(nextId++)).c_str();
  Add(wsp, "wps:cNvSpPr");
  AddShapeProperties(wsp, shape);
  if (!shape.TextFrame().Text().empty()) AddTextBox(wsp, shape.TextFrame());
  AddBodyProperties(wsp, shape.TextFrame());
}

void AddGroup(pugi::xml_node graphicData, const WordShape& group, int& nextId) {
  pugi::xml_node wgp = Add(graphicData, "wpg:wgp");
  Add(wgp, "wpg:cNvGrpSpPr");
  pugi::xml_node grpSpPr = Add(wgp, "wpg:grpSpPr");
  AddTransform(grpSpPr, "a:xfrm", group);
  // Child coordinates are the shapes' own: the child frame equals the group's frame.
  pugi::xml_node xfrm = grpSpPr.child("a:xfrm");
  xfrm.append_copy(xfrm.child("a:off")).set_name("a:chOff");
  xfrm.append_copy(xfrm.child("a:ext")).set_name("a:chExt");
  for (const WordShape& shape : group.GroupItems()) AddWordprocessingShape(wgp, shape, nextId);
}

void AddPosition(pugi::xml_node anchor, const char* name, double points) {
  pugi::xml_node position = Add(anchor, name);
  position.append_attribute("relativeFrom") = "page";
  Add(position, "wp:posOffset").text() = Text(PointsToEmu(points)).c_str();
}

// A floating drawing of one top-level shape, placed on the page at the shape's own coordinates.
void AddAnchor(pugi::xml_node run, const WordShape& shape, int& nextId) {
  pugi::xml_node anchor = Add(Add(run, "w:drawing"), "wp:anchor");
  for (const char* name : {"distT", "distB", "distL", "distR", "simplePos"}) anchor.append_attribute(name) = "0";
  anchor.append_attribute("relativeHeight") = nextId;
  for (const char* name : {"behindDoc", "locked"}) anchor.append_attribute(name) = "0";
  for (const char* name : {"layoutInCell", "allowOverlap"}) anchor.append_attribute(name) = "1";
  pugi::xml_node simplePos = Add(anchor, "wp:simplePos");
  simplePos.append_attribute("x") = "0";
  simplePos.append_attribute("y") = "0";
  AddPosition(anchor, "wp:positionH", shape.Left());
  AddPosition(anchor, "wp:positionV", shape.Top());
  pugi::xml_node extent = Add(anchor, "wp:extent");
  extent.append_attribute("cx") = Text(PointsToEmu(shape.Width())).c_str();
  extent.append_attribute("cy") = Text(PointsToEmu(shape.Height())).c_str();
  pugi::xml_node effect = Add(anchor, "wp:effectExtent");
  for (const char* side : {"l", "t", "r", "b"}) effect.append_attribute(side) = "0";
  Add(anchor, "wp:wrapNone");
  pugi::xml_node docPr = Add(anchor, "wp:docPr");
  docPr.append_attribute("id") = nextId;
  docPr.append_attribute("name") = ("Drawing " + Text(nextId++)).c_str();
  Add(anchor, "wp:cNvGraphicFramePr");
  pugi::xml_node graphicData = Add(Add(anchor, "a:graphic"), "a:graphicData");
  if (shape.ShapeKind() == WordShape::Kind::Group) {
    graphicData.append_attribute("uri") = kGroupUri;
    AddGroup(graphicData, shape, nextId);
  } else {
    graphicData.append_attribute("uri") = kShapeUri;
    AddWordprocessingShape(graphicData, shape, nextId);
  }
}

void AddFontSize(pugi::xml_node parent, double points) {
  pugi::xml_node rPr = Add(parent, "w:rPr");
  const std::string halfPoints = Text(std::max(1, RoundHalfEven(points * 2)));
  AddVal(rPr, "w:sz", halfPoints);
  AddVal(rPr, "w:szCs", halfPoints);
}

void AddSection(pugi::xml_node body, const WordShapes& shapes) {
  double right = kA4Width - kPageMargin, bottom = kA4Height - kPageMargin;
  for (int i = 1; i <= shapes.Count(); ++i) {
    right = std::max(right, shapes.Item(i).Left() + shapes.Item(i).Width());
    bottom = std::max(bottom, shapes.Item(i).Top() + shapes.Item(i).Height());
  }
  pugi::xml_node section = Add(body, "w:sectPr");
  pugi::xml_node size = Add(section, "w:pgSz");
  size.append_attribute("w:w") = Text(std::lround((right + kPageMargin) * 20)).c_str();
  size.append_attribute("w:h") = Text(std::lround((bottom + kPageMargin) * 20)).c_str();
  pugi::xml_node margins = Add(section, "w:pgMar");
  for (const char* side : {"w:top", "w:right", "w:bottom", "w:left"}) margins.append_attribute(side) = "720";
  for (const char* side : {"w:header", "w:footer", "w:gutter"}) margins.append_attribute(side) = "0";
}

std::string DocumentPart(const WordDocument& document) {
  pugi::xml_document doc;
  pugi::xml_node root = Add(doc, "w:document");
  root.append_attribute("xmlns:w") = kNamespaceW;
  root.append_attribute("xmlns:wp") = kNamespaceWp;
  root.append_attribute("xmlns:a") = kNamespaceA;
  root.append_attribute("xmlns:wpg") = kGroupUri;
  root.append_attribute("xmlns:wps") = kShapeUri;
  pugi::xml_node body = Add(root, "w:body");
  pugi::xml_node paragraph = Add(body, "w:p");
  AddFontSize(Add(paragraph, "w:pPr"), document.ContentFontSize());
  const WordShapes& shapes = document.Shapes();
  int nextId = 1;
  for (int i = 1; i <= shapes.Count(); ++i) {
    pugi::xml_node run = Add(paragraph, "w:r");
    AddFontSize(run, document.ContentFontSize());
    AddAnchor(run, shapes.Item(i), nextId);
  }
  AddSection(body, shapes);
  return Serialize(doc);
}

constexpr const char* kContentTypes =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
    "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
    "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
    "<Override PartName=\"/word/document.xml\" "
    "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
    "</Types>";

constexpr const char* kPackageRelationships =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" "
    "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
    "Target=\"word/document.xml\"/>"
    "</Relationships>";

}  // namespace

long long PointsToEmu(double points) { return static_cast<long long>(std::nearbyint(points * 12700)); }

std::vector<ZipPart> BuildWordPackageParts(const WordDocument& document) {
  return {{"[Content_Types].xml", kContentTypes},
          {"_rels/.rels", kPackageRelationships},
          {"word/document.xml", DocumentPart(document)}};
}

}  // namespace word
