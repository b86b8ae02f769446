/*
 * Builds the chart's export XML in a fresh document and writes it to a file. ChartXML sets the
 * settings on a new Root element, copies node under it and saves the result through SaveExportXml.
 * ExportChartToXML writes those bytes with WriteExportFile and shows the success message only
 * after that returns.
 */
#include "ExportXML.h"

#include "ChartNumbers.h"
#include "ExportFile.h"
#include "SafeXml.h"

std::string ChartXML(XmlNode node, const TKxConfig& config) {
  pugi::xml_document doc;
  ResetDocument(doc, "UTF-8");
  XmlNode root = doc.append_child("Root");
  SetAttr(root, "Scale", FormatLayoutNumber(double(config.Scale)));
  SetAttr(root, "BaseWidth", config.BaseWidth);
  SetAttr(root, "BaseHeight", config.BaseHeight);
  SetAttr(root, "SpaceHorz", config.SpaceHorz);
  SetAttr(root, "SpaceVert", config.SpaceVert);
  SetAttr(root, "FontName", config.FontName);
  SetAttr(root, "FontSize", config.FontSize);
  SetAttr(root, "FontColor", config.FontColor);
  // append_copy copies the subtree, so the text rewriting that SaveExportXml does in place touches
  // only the copy.
  root.append_copy(node);
  return SaveExportXml(doc);
}

void ExportChartToXML(XmlNode node, const std::string& fileName, TKxConfig config) {
  WriteExportFile(fileName, ChartXML(node, config));
  ShowExportSuccess("\r\r   ---   Export XML successfully!   ---   \r\r");
}
