#include "WordPackage.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "ChartNumbers.h"
#include "ColorToArgb.h"
#include "ExportFile.h"
#include "SafeXml.h"
#include "TextCodec.h"

namespace word {

namespace {

constexpr const char* kNamespaceW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kNamespaceWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
constexpr const char* kNamespaceA = "http://schemas.openxmlformats.org/drawingml/2006/main";
constexpr const char* kGroupUri = "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup";
constexpr const char* kShapeUri = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";

// The smallest page is A4; a larger chart gets a page this much beyond its right and bottom edges.
constexpr double kA4Width = 595.3, kA4Height = 841.9, kPageMargin = 36;
// Word's font sizes, in points.
constexpr double kMinFontSize = 1, kMaxFontSize = 1638;
// The anchor's drawing; the shapes of its group come after it.
constexpr int kDrawingId = 1;
// Word's inner margins of a shape's text frame, which the polylines keep: left and right, top and bottom.
constexpr double kDefaultSideInset = 7.2, kDefaultEndInset = 3.6;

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

bool IsPolyline(const WordShape& shape) {
  return shape.Kind == ShapeKind::Polyline || shape.Kind == ShapeKind::ArrowHead;
}

// A rectangle as written, in points.
struct Box {
  double Left, Top, Width, Height;
};

// The shape's box at the page's scale: an arrowhead keeps its size and moves with its centre.
// Exact at scale 1.
Box ScaledBox(const WordShape& shape, double scale) {
  if (shape.Kind != ShapeKind::ArrowHead)
    return {shape.Left * scale, shape.Top * scale, shape.Width * scale, shape.Height * scale};
  return {shape.Left + (shape.Left + shape.Width / 2) * (scale - 1),
          shape.Top + (shape.Top + shape.Height / 2) * (scale - 1), shape.Width, shape.Height};
}

// Throws ExportError naming the first shape whose box or points Word cannot take.
void RequireWritable(const WordDrawing& drawing) {
  if (drawing.Shapes.empty()) throw ExportError("Word drawing: there is no shape to write");
  for (size_t i = 0; i < drawing.Shapes.size(); ++i) {
    const WordShape& shape = drawing.Shapes[i];
    const std::string what = "Word shape " + std::to_string(i + 1) + ": ";
    bool finite = std::isfinite(shape.Left) && std::isfinite(shape.Top) && std::isfinite(shape.Width) &&
                  std::isfinite(shape.Height);
    for (const WordPoint& point : shape.Points) finite = finite && std::isfinite(point.X) && std::isfinite(point.Y);
    if (!finite) throw ExportError(what + "a coordinate is not a finite number");
    if (shape.Width < 0) throw ExportError(what + "width " + FormatLayoutNumber(shape.Width) + " is negative");
    if (shape.Height < 0) throw ExportError(what + "height " + FormatLayoutNumber(shape.Height) + " is negative");
  }
}

// A font size in half-points, within Word's sizes.
std::string HalfPoints(double points) {
  return std::to_string(RoundHalfEven(std::clamp(points, kMinFontSize, kMaxFontSize) * 2));
}

// DrawingML offset and extent of a box.
void AddTransform(pugi::xml_node parent, const char* name, const Box& box) {
  pugi::xml_node xfrm = Add(parent, name);
  pugi::xml_node off = Add(xfrm, "a:off");
  off.append_attribute("x") = PointsToEmu(box.Left);
  off.append_attribute("y") = PointsToEmu(box.Top);
  pugi::xml_node ext = Add(xfrm, "a:ext");
  ext.append_attribute("cx") = PointsToEmu(box.Width);
  ext.append_attribute("cy") = PointsToEmu(box.Height);
}

const char* PresetName(ShapeKind kind) {
  switch (kind) {
    case ShapeKind::Process: return "flowChartProcess";
    case ShapeKind::Decision: return "flowChartDecision";
    case ShapeKind::PredefinedProcess: return "flowChartPredefinedProcess";
    case ShapeKind::Terminator: return "flowChartTerminator";
    case ShapeKind::Polyline:
    case ShapeKind::ArrowHead: break;
  }
  throw ExportError("Word shape: kind " + std::to_string(int(kind)) + " has no preset geometry");
}

// A polyline as a custom geometry whose path spans the shape's extent (at least one EMU, so a
// straight horizontal or vertical line keeps a path to scale); its points scale with the page
// unless it is an arrowhead.
void AddPolylineGeometry(pugi::xml_node spPr, const WordShape& shape, const Box& box, double scale) {
  pugi::xml_node geometry = Add(spPr, "a:custGeom");
  for (const char* name : {"a:avLst", "a:gdLst", "a:ahLst", "a:cxnLst"}) Add(geometry, name);
  pugi::xml_node rect = Add(geometry, "a:rect");
  for (const char* side : {"l", "t", "r", "b"}) rect.append_attribute(side) = "0";
  pugi::xml_node path = Add(Add(geometry, "a:pathLst"), "a:path");
  path.append_attribute("w") = std::max(1LL, PointsToEmu(box.Width));
  path.append_attribute("h") = std::max(1LL, PointsToEmu(box.Height));
  const double pointScale = shape.Kind == ShapeKind::ArrowHead ? 1 : scale;
  bool first = true;
  for (const WordPoint& point : shape.Points) {
    pugi::xml_node pt = Add(Add(path, first ? "a:moveTo" : "a:lnTo"), "a:pt");
    pt.append_attribute("x") = PointsToEmu((point.X - shape.Left) * pointScale);
    pt.append_attribute("y") = PointsToEmu((point.Y - shape.Top) * pointScale);
    first = false;
  }
}

void AddColor(pugi::xml_node parent, const char* rgb, double transparency = 0) {
  pugi::xml_node color = Add(Add(parent, "a:solidFill"), "a:srgbClr");
  color.append_attribute("val") = rgb;
  if (transparency > 0) Add(color, "a:alpha").append_attribute("val") = std::lround((1 - transparency) * 100000);
}

void AddShapeProperties(pugi::xml_node wsp, const WordShape& shape, const Box& box, double scale) {
  pugi::xml_node spPr = Add(wsp, "wps:spPr");
  AddTransform(spPr, "a:xfrm", box);
  if (IsPolyline(shape)) {
    AddPolylineGeometry(spPr, shape, box, scale);
  } else {
    pugi::xml_node geometry = Add(spPr, "a:prstGeom");
    geometry.append_attribute("prst") = PresetName(shape.Kind);
    Add(geometry, "a:avLst");
  }
  if (shape.Fill)
    AddColor(spPr, "FFFFFF", shape.Transparency);
  else
    Add(spPr, "a:noFill");
  pugi::xml_node line = Add(spPr, "a:ln");
  if (shape.Line) {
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

// How every run of the drawing's texts is written besides bold: the text style at the page's scale.
struct RunStyle {
  std::string FontName, Color, HalfPoints;
};

// One run of a text-frame paragraph; tabs become tab elements, and characters XML cannot carry the
// replacement character.
void AddRun(pugi::xml_node paragraph, const std::string& line, const RunStyle& style, bool bold) {
  pugi::xml_node run = Add(paragraph, "w:r");
  pugi::xml_node rPr = Add(run, "w:rPr");
  if (!style.FontName.empty()) {
    pugi::xml_node fonts = Add(rPr, "w:rFonts");
    for (const char* slot : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"})
      fonts.append_attribute(slot) = style.FontName.c_str();
  }
  if (bold) Add(rPr, "w:b");
  AddVal(rPr, "w:color", style.Color);
  AddVal(rPr, "w:sz", style.HalfPoints);
  AddVal(rPr, "w:szCs", style.HalfPoints);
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

void AddTextBox(pugi::xml_node wsp, const WordShape& shape, const RunStyle& style) {
  pugi::xml_node content = Add(Add(wsp, "wps:txbx"), "w:txbxContent");
  for (const std::string& line : SplitLines(shape.Text)) {
    pugi::xml_node paragraph = Add(content, "w:p");
    pugi::xml_node pPr = Add(paragraph, "w:pPr");
    pugi::xml_node spacing = Add(pPr, "w:spacing");
    spacing.append_attribute("w:before") = "0";
    spacing.append_attribute("w:after") = "0";
    spacing.append_attribute("w:line") = "240";
    spacing.append_attribute("w:lineRule") = "auto";
    AddVal(pPr, "w:jc", shape.Centred ? "center" : "left");
    if (!line.empty()) AddRun(paragraph, line, style, shape.Bold);
  }
}

// The text frame's insets: a text shape's left margin at the page's scale and no others; Word's
// defaults on a polyline, which holds no text.
void AddBodyProperties(pugi::xml_node wsp, const WordShape& shape, double scale) {
  const bool polyline = IsPolyline(shape);
  const double side = polyline ? kDefaultSideInset : 0, end = polyline ? kDefaultEndInset : 0;
  pugi::xml_node body = Add(wsp, "wps:bodyPr");
  body.append_attribute("rot") = "0";
  body.append_attribute("vert") = "horz";
  body.append_attribute("wrap") = "square";
  body.append_attribute("lIns") = PointsToEmu(polyline ? side : shape.LeftMargin * scale);
  body.append_attribute("tIns") = PointsToEmu(end);
  body.append_attribute("rIns") = PointsToEmu(side);
  body.append_attribute("bIns") = PointsToEmu(end);
  body.append_attribute("anchor") = "ctr";
  Add(body, "a:noAutofit");
}

void AddWordprocessingShape(pugi::xml_node parent, const WordShape& shape, double scale, const RunStyle& style,
                            int id) {
  pugi::xml_node wsp = Add(parent, "wps:wsp");
  pugi::xml_node cNvPr = Add(wsp, "wps:cNvPr");
  cNvPr.append_attribute("id") = id;
  cNvPr.append_attribute("name") = ("Shape " + std::to_string(id)).c_str();
  Add(wsp, "wps:cNvSpPr");
  AddShapeProperties(wsp, shape, ScaledBox(shape, scale), scale);
  if (!shape.Text.empty()) AddTextBox(wsp, shape, style);
  AddBodyProperties(wsp, shape, scale);
}

// A group's properties and frame; child coordinates are the shapes' own, so the child frame equals it.
void AddGroupFrame(pugi::xml_node group, const Box& box) {
  Add(group, "wpg:cNvGrpSpPr");
  pugi::xml_node grpSpPr = Add(group, "wpg:grpSpPr");
  AddTransform(grpSpPr, "a:xfrm", box);
  pugi::xml_node xfrm = grpSpPr.child("a:xfrm");
  xfrm.append_copy(xfrm.child("a:off")).set_name("a:chOff");
  xfrm.append_copy(xfrm.child("a:ext")).set_name("a:chExt");
}

// The drawing's group, and one group nested in it that holds the shapes: LibreOffice lays out
// shapes with text that sit directly in the top-level group many times slower (a chart of 1,000
// shapes takes minutes instead of seconds), and draws the nested group the same.
void AddGroup(pugi::xml_node graphicData, const Box& box) {
  pugi::xml_node wgp = Add(graphicData, "wpg:wgp");
  AddGroupFrame(wgp, box);
  AddGroupFrame(Add(wgp, "wpg:grpSp"), box);
}

void AddPosition(pugi::xml_node anchor, const char* name, double points) {
  pugi::xml_node position = Add(anchor, name);
  position.append_attribute("relativeFrom") = "page";
  Add(position, "wp:posOffset").text() = PointsToEmu(points);
}

// A floating drawing of the groups, placed on the page at its own coordinates, without their shapes.
void AddAnchor(pugi::xml_node run, const Box& group) {
  pugi::xml_node anchor = Add(Add(run, "w:drawing"), "wp:anchor");
  for (const char* name : {"distT", "distB", "distL", "distR", "simplePos"}) anchor.append_attribute(name) = "0";
  anchor.append_attribute("relativeHeight") = kDrawingId;
  for (const char* name : {"behindDoc", "locked"}) anchor.append_attribute(name) = "0";
  for (const char* name : {"layoutInCell", "allowOverlap"}) anchor.append_attribute(name) = "1";
  pugi::xml_node simplePos = Add(anchor, "wp:simplePos");
  simplePos.append_attribute("x") = "0";
  simplePos.append_attribute("y") = "0";
  AddPosition(anchor, "wp:positionH", group.Left);
  AddPosition(anchor, "wp:positionV", group.Top);
  pugi::xml_node extent = Add(anchor, "wp:extent");
  extent.append_attribute("cx") = PointsToEmu(group.Width);
  extent.append_attribute("cy") = PointsToEmu(group.Height);
  pugi::xml_node effect = Add(anchor, "wp:effectExtent");
  for (const char* side : {"l", "t", "r", "b"}) effect.append_attribute(side) = "0";
  Add(anchor, "wp:wrapNone");
  pugi::xml_node docPr = Add(anchor, "wp:docPr");
  docPr.append_attribute("id") = kDrawingId;
  docPr.append_attribute("name") = ("Drawing " + std::to_string(kDrawingId)).c_str();
  Add(anchor, "wp:cNvGraphicFramePr");
  pugi::xml_node graphicData = Add(Add(anchor, "a:graphic"), "a:graphicData");
  graphicData.append_attribute("uri") = kGroupUri;
  AddGroup(graphicData, group);
}

void AddFontSize(pugi::xml_node parent, double points) {
  pugi::xml_node rPr = Add(parent, "w:rPr");
  const std::string halfPoints = HalfPoints(points);
  AddVal(rPr, "w:sz", halfPoints);
  AddVal(rPr, "w:szCs", halfPoints);
}

void AddSection(pugi::xml_node body, const Box& group) {
  const double right = std::max(kA4Width - kPageMargin, group.Left + group.Width);
  const double bottom = std::max(kA4Height - kPageMargin, group.Top + group.Height);
  pugi::xml_node section = Add(body, "w:sectPr");
  pugi::xml_node size = Add(section, "w:pgSz");
  size.append_attribute("w:w") = std::lround((right + kPageMargin) * 20);
  size.append_attribute("w:h") = std::lround((bottom + kPageMargin) * 20);
  pugi::xml_node margins = Add(section, "w:pgMar");
  for (const char* side : {"w:top", "w:right", "w:bottom", "w:left"}) margins.append_attribute(side) = "720";
  for (const char* side : {"w:header", "w:footer", "w:gutter"}) margins.append_attribute(side) = "0";
}

// The bounding box of the shapes at the page's scale.
Box GroupBox(const WordDrawing& drawing, double scale) {
  double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
  for (const WordShape& shape : drawing.Shapes) {
    const Box box = ScaledBox(shape, scale);
    left = std::min(left, box.Left);
    top = std::min(top, box.Top);
    right = std::max(right, box.Left + box.Width);
    bottom = std::max(bottom, box.Top + box.Height);
  }
  return {left, top, right - left, bottom - top};
}

// A little more than the markup of the drawing's shapes takes, so that the part is written without
// growing (and copying) on the way: a shape, each point and each text line, beside the text.
size_t ShapesMarkupRoom(const WordDrawing& drawing) {
  const size_t lineRoom = 350 + 4 * drawing.TextStyle.FontName.size();
  size_t room = 0;
  for (const WordShape& shape : drawing.Shapes) {
    room += 600 + 50 * shape.Points.size();
    if (!shape.Text.empty())
      room += shape.Text.size() + lineRoom * (1 + std::count(shape.Text.begin(), shape.Text.end(), '\n'));
  }
  return room;
}

// The document: its paragraph anchors the group. The part around the shapes is built whole; the
// shapes are written one at a time into it, so a large chart never has all its markup as nodes.
std::string DocumentPart(const WordDrawing& drawing) {
  RequireWritable(drawing);
  const double scale = WordPageScale(drawing);
  const Box group = GroupBox(drawing, scale);
  pugi::xml_document doc;
  pugi::xml_node root = Add(doc, "w:document");
  root.append_attribute("xmlns:w") = kNamespaceW;
  root.append_attribute("xmlns:wp") = kNamespaceWp;
  root.append_attribute("xmlns:a") = kNamespaceA;
  root.append_attribute("xmlns:wpg") = kGroupUri;
  root.append_attribute("xmlns:wps") = kShapeUri;
  pugi::xml_node body = Add(root, "w:body");
  pugi::xml_node paragraph = Add(body, "w:p");
  const double documentFontSize = drawing.DocumentFontSize * scale;
  AddFontSize(Add(paragraph, "w:pPr"), documentFontSize);
  pugi::xml_node run = Add(paragraph, "w:r");
  AddFontSize(run, documentFontSize);
  AddAnchor(run, group);
  AddSection(body, group);
  const std::string frame = Serialize(doc);
  const size_t shapesAt = frame.rfind("</wpg:grpSp>");

  const WordTextStyle& text = drawing.TextStyle;
  const RunStyle style{text.FontName, RgbText(text.Color), HalfPoints(text.Size * scale)};
  std::string part;
  part.reserve(frame.size() + ShapesMarkupRoom(drawing));
  part.append(frame, 0, shapesAt);
  int id = kDrawingId + 1;
  pugi::xml_document shapeDoc;
  for (const WordShape& shape : drawing.Shapes) {
    shapeDoc.remove_children();
    AddWordprocessingShape(shapeDoc, shape, scale, style, id++);
    AppendExportXml(shapeDoc.first_child(), part);
  }
  part.append(frame, shapesAt);
  return part;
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

double WordPageScale(const WordDrawing& drawing) {
  const double room = kMaxPageSide - kPageMargin;  // for the drawing's right and bottom edges
  double scale = 1;
  // At scale s an edge lies at s * scaled + fixed; an arrowhead's half size is fixed. Only an edge
  // beyond the room at full size limits the scale.
  auto fit = [&](double scaled, double fixed) {
    if (scaled + fixed > room) scale = std::min(scale, (room - fixed) / scaled);
  };
  for (const WordShape& shape : drawing.Shapes) {
    const bool arrowHead = shape.Kind == ShapeKind::ArrowHead;
    const double halfWidth = arrowHead ? shape.Width / 2 : 0, halfHeight = arrowHead ? shape.Height / 2 : 0;
    fit(shape.Left + shape.Width - halfWidth, halfWidth);
    fit(shape.Top + shape.Height - halfHeight, halfHeight);
  }
  return scale;
}

std::vector<ZipPart> BuildWordPackageParts(const WordDrawing& drawing) {
  std::vector<ZipPart> parts;  // pushed, not listed: a list would copy the document
  parts.push_back({"[Content_Types].xml", kContentTypes});
  parts.push_back({"_rels/.rels", kPackageRelationships});
  parts.push_back({"word/document.xml", DocumentPart(drawing)});
  return parts;
}

}  // namespace word
