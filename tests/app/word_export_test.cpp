// Tool > "Export chart as Ms Word file" end to end: from the menu to a .docx that LibreOffice renders
// with the chart's texts where the layout puts their shapes.
#include <QTreeWidget>

#include <algorithm>
#include <cmath>
#include <regex>

#include "../PackageCheck.h"
#include "../export/ZipReader.h"
#include "ChartNumbers.h"
#include "ExportWord.h"
#include "KindCaptions.h"
#include "MainWindowFixture.h"
#include "ScaledSizes.h"

namespace {

// The document part of a .docx file.
std::string DocumentXml(const std::string& docx) { return ReadZipPart(ReadBytes(docx), "word/document.xml"); }

// The preset geometry names in the order of the shapes.
std::vector<std::string> Presets(const std::string& documentXml) {
  std::vector<std::string> presets;
  const std::regex preset("prst=\"(\\w+)\"");
  for (auto it = std::sregex_iterator(documentXml.begin(), documentXml.end(), preset); it != std::sregex_iterator();
       ++it)
    presets.push_back((*it)[1]);
  return presets;
}

std::string Unescape(std::string text) {
  for (const auto& [entity, character] :
       {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}}) {
    for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
      text.replace(at, std::string(entity).size(), character);
  }
  return text;
}

struct PdfWord {
  std::string Text;
  double XMin, YMin, XMax, YMax;
  double CentreX() const { return (XMin + XMax) / 2; }
  double CentreY() const { return (YMin + YMax) / 2; }
};

// Converts the .docx to PDF with LibreOffice (a profile of its own in folder) and returns the
// words of its first page with their boxes in points from the page's top left corner.
std::vector<PdfWord> RenderedWords(const std::string& docx, const fs::path& folder) {
  const std::string profile = "file://" + (folder / "lo-profile").string();
  const std::string convert = "soffice -env:UserInstallation=" + profile + " --headless --convert-to pdf --outdir '" +
                              folder.string() + "' '" + docx + "' >/dev/null 2>&1";
  if (std::system(convert.c_str()) != 0) throw std::runtime_error("LibreOffice failed on " + docx);
  const fs::path pdf = folder / fs::path(docx).filename().replace_extension(".pdf");
  const fs::path words = folder / "words.html";
  const std::string extract = "pdftotext -bbox -f 1 -l 1 '" + pdf.string() + "' '" + words.string() + "'";
  if (std::system(extract.c_str()) != 0) throw std::runtime_error("pdftotext failed on " + pdf.string());
  const std::string html = ReadBytes(words.string());
  const std::regex word(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<PdfWord> found;
  for (auto it = std::sregex_iterator(html.begin(), html.end(), word); it != std::sregex_iterator(); ++it)
    found.push_back(
        {Unescape((*it)[5]), std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), std::stod((*it)[4])});
  return found;
}

class WordExportTest : public MainWindowTest {
 protected:
  // Opens the warehouse fixture with its first function selected and fully expanded.
  void OpenWarehouse() {
    Open({QString::fromStdString(std::string(std::getenv("ORVANE_SOURCE_DIR")) + "/tests/data/app/warehouse.php")});
    form_->MenuItem_FullExpand->trigger();
  }
  void ExportWord(const std::string& file) {
    dialogs_.Answer({QString::fromStdString(file)});
    form_->MenuItem_ExportWord->trigger();
  }
};

TEST_F(WordExportTest, TheCommandWritesTheChartOfTheWindowsKindAndSaysSo) {
  OpenWarehouse();
  ASSERT_TRUE(form_->MenuItem_ExportWord->isEnabled());
  const std::string flow = dir_.File("flow.docx"), ns = dir_.File("ns.docx");
  ExportWord(flow);
  const platform::FileDialogRequest& request = dialogs_.Requests().back();
  EXPECT_EQ(request.Kind, platform::FileDialogKind::Save);
  EXPECT_EQ(request.Filters, (std::vector<platform::FileFilter>{{"Word document (*.docx)", "*.docx"}}));
  EXPECT_EQ(request.DefaultExtension, "docx");
  form_->ActiveView()->SpTBXItem_NSChart->trigger();
  ExportWord(ns);
  ExpectPackagePasses(flow);
  ExpectPackagePasses(ns);
  ASSERT_EQ(messages_.Requests().size(), 2u);
  for (const platform::MessageRequest& message : messages_.Requests()) {
    EXPECT_EQ(message.Text, "\r\r   ---   Export Word successfully!   ---   \r\r");
    EXPECT_EQ(message.Icon, platform::MessageIcon::Information);
  }
  // The flowchart's terminals come after the chart, the NS chart's before it.
  const std::vector<std::string> flowPresets = Presets(DocumentXml(flow)), nsPresets = Presets(DocumentXml(ns));
  ASSERT_GE(flowPresets.size(), 2u);
  EXPECT_EQ(flowPresets.front(), "flowChartProcess");
  EXPECT_EQ(std::vector<std::string>(flowPresets.end() - 2, flowPresets.end()),
            (std::vector<std::string>{"flowChartTerminator", "flowChartTerminator"}));
  ASSERT_GE(nsPresets.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(nsPresets.begin(), nsPresets.begin() + 2),
            (std::vector<std::string>{"flowChartTerminator", "flowChartTerminator"}));
}

// Far zoomed out, a loop body rounds to nothing and a shape to less than 2 points: the figures
// leave their captions no room rather than less than none, and both kinds export.
TEST_F(WordExportTest, AChartZoomedFarOutExportsInBothKinds) {
  std::string php = "<?php\nfunction f($a) {\n  foreach ($a as $x) {\n    if ($x) return true;\n  }\n  switch ($a) {\n";
  for (int i = 0; i < 700; ++i) php += "    case " + std::to_string(i) + ": $x = 1; break;\n";
  php += "  }\n}\n";
  GlobalConfig.Scale = 0.01f;
  Open({Write("zoomed.php", php)});
  form_->MenuItem_FullExpand->trigger();
  const std::string flow = dir_.File("flow.docx"), ns = dir_.File("ns.docx");
  ExportWord(flow);
  form_->ActiveView()->SpTBXItem_NSChart->trigger();
  ExportWord(ns);
  EXPECT_EQ(messages_.Texts(), (std::vector<std::string>(2, kExportWordSuccess)));
  ExpectPackagePasses(flow);
  ExpectPackagePasses(ns);
}

TEST_F(WordExportTest, ATargetThatCannotBeWrittenKeepsTheOldFileAndShowsWhy) {
  OpenWarehouse();
  const std::string old = dir_.File("old.docx");
  WriteBytes(old, "old bytes");
  fs::permissions(old, fs::perms::owner_read);
  ExportWord(old);
  ExportWord(dir_.File("no such folder/chart.docx"));
  EXPECT_EQ(messages_.Texts(), (std::vector<std::string>{"Cannot write " + old + ": the file is read-only",
                                                         "Cannot write " + dir_.File("no such folder/chart.docx") +
                                                             ": No such file or directory"}));
  EXPECT_EQ(ReadBytes(old), "old bytes");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.Path()), fs::directory_iterator()), 1);
}

TEST_F(WordExportTest, TheRootWithoutLayoutExportsNothing) {
  OpenWarehouse();
  TForm_View* view = form_->ActiveView();
  view->TreeView->setCurrentItem(view->TreeView->topLevelItem(0));
  ExportWord(dir_.File("root.docx"));
  ASSERT_EQ(messages_.Texts().size(), 1u);
  EXPECT_EQ(messages_.Texts()[0].rfind("There is no chart to export: Root", 0), 0u) << messages_.Texts()[0];
  EXPECT_FALSE(fs::exists(dir_.File("root.docx")));
}

// A text expected on the rendered page inside a shape's rectangle (points, from the top left).
struct ExpectedWord {
  std::string Text;
  double Left, Top, Width, Height;
};

// Each expected word has its centre within a few points of its shape's rectangle.
void ExpectWordsInShapes(const std::vector<PdfWord>& words, const std::vector<ExpectedWord>& expected) {
  constexpr double kTolerance = 3;
  for (const ExpectedWord& e : expected) {
    const bool inside = std::any_of(words.begin(), words.end(), [&](const PdfWord& w) {
      return w.Text == e.Text && w.CentreX() >= e.Left - kTolerance && w.CentreX() <= e.Left + e.Width + kTolerance &&
             w.CentreY() >= e.Top - kTolerance && w.CentreY() <= e.Top + e.Height + kTolerance;
    });
    EXPECT_TRUE(inside) << "\"" << e.Text << "\" not found in " << e.Left << ", " << e.Top << ", " << e.Width << " x "
                        << e.Height;
  }
}

// Every node of a subtree of the given kinds, in document order.
void CollectKinds(XmlNode node, std::initializer_list<int> kinds, std::vector<XmlNode>& found) {
  if (HasAttr(node, "Mode") && InArray(int(AttrInt(node, "Mode")), kinds)) found.push_back(node);
  for (int i = 0; i < ChildCount(node); ++i) CollectKinds(ChildAt(node, i), kinds, found);
}

// The first word of a node's Name, as a decision shows it.
std::string FirstWord(XmlNode node) {
  const std::string name = AttrText(node, "Name");
  return name.substr(0, name.find(' '));
}

// Where the flowchart's texts belong: START and END on the axis, each decision's in its diamond.
std::vector<ExpectedWord> FlowChartTexts(XmlNode top, const ChartLayoutResult& s) {
  const double x = LayoutReal(top, "X");
  std::vector<ExpectedWord> expected = {
      {"START", x - s.BW / 2, s.SV, s.BW, s.BH},
      {"END", x - s.BW / 2, double(LayoutInt(top, "Y") + LayoutInt(top, "H")), s.BW, s.BH}};
  std::vector<XmlNode> decisions;
  CollectKinds(top, {301, 601}, decisions);
  EXPECT_EQ(decisions.size(), 4u);
  for (XmlNode node : decisions) {
    const double y = LayoutReal(node, "Y") + (AttrInt(node, "Mode") == 601 ? s.SV : 0);
    expected.push_back({FirstWord(node), LayoutReal(node, "X") - s.BW, y, 2 * s.BW, 2 * s.BH});
  }
  return expected;
}

// Where the NS chart's texts belong: START and END centred above and below, each header's caption in it.
std::vector<ExpectedWord> NSChartTexts(XmlNode top, const ChartLayoutResult& s) {
  const double x = LayoutReal(top, "X") + LayoutReal(top, "W") / 2;
  std::vector<ExpectedWord> expected = {
      {"START", x - s.BW / 2, s.SV, s.BW, s.BH},
      {"END", x - s.BW / 2, LayoutReal(top, "Y") + LayoutReal(top, "H") + s.SV, s.BW, s.BH}};
  std::vector<XmlNode> headers;
  CollectKinds(top, {301, 801}, headers);
  EXPECT_EQ(headers.size(), 4u);
  for (XmlNode node : headers)
    expected.push_back({ModeToKindName(int(AttrInt(node, "Mode"))), LayoutReal(node, "X"), LayoutReal(node, "Y"),
                        LayoutReal(node, "W"), s.BH});
  return expected;
}

bool HasLibreOffice() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

TEST_F(WordExportTest, LibreOfficeRendersTheTextsWhereTheLayoutPutsTheirShapes) {
  if (!HasLibreOffice()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  OpenWarehouse();
  TForm_View* view = form_->ActiveView();
  const XmlNode top = view->SelectedXmlNode();
  const std::string flow = dir_.File("flow.docx"), ns = dir_.File("ns.docx");
  ExportWord(flow);
  ExpectPackagePasses(flow);
  ExpectWordsInShapes(RenderedWords(flow, dir_.Path()), FlowChartTexts(top, view->LastLayout));
  view->SpTBXItem_NSChart->trigger();
  ExportWord(ns);
  ExpectPackagePasses(ns);
  ExpectWordsInShapes(RenderedWords(ns, dir_.Path()), NSChartTexts(top, view->LastLayout));
}

TEST_F(WordExportTest, AFlowchartDrawnSmallerThanItsSettingsKeepsItsTextsInTheirShapes) {
  if (!HasLibreOffice()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
  const int32_t savedMaxWidth = MaxWidth;
  MaxWidth = 500;  // the function's flowchart is wider: it is drawn smaller
  OpenWarehouse();
  MaxWidth = savedMaxWidth;
  TForm_View* view = form_->ActiveView();
  ASSERT_LT(view->LastLayout.Scale, 0.7f);
  const std::string flow = dir_.File("flow.docx");
  ExportWord(flow);
  ExpectPackagePasses(flow);
  ExpectWordsInShapes(RenderedWords(flow, dir_.Path()), FlowChartTexts(view->SelectedXmlNode(), view->LastLayout));
}

}  // namespace
