// Clicking, double-clicking and switching on the chart of a real PHP file, for both chart kinds.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "AppTestFiles.h"
#include "ChartHitTest.h"
#include "ChartNumbers.h"
#include "ChartScrollBox.h"
#include "CodeTree.h"
#include "CodeView.h"
#include "ColorToArgb.h"
#include "FlowChart.h"
#include "MessageSeam.h"
#include "NSChart.h"
#include "OpenPipeline.h"
#include "Settings.h"
#include "SysVars.h"
#include "XorFrame.h"

namespace {

// orders.php: Root > total > {code, for, if > {yes > code, no > code}, return}.
class ChartInteraction : public ::testing::TestWithParam<bool> {
 protected:
  // Each test opens the orders.php fixture in a fresh document window; the parameter true picks
  // chart type 0 and false type 1.
  void SetUp() override {
    GlobalConfig = StartupConfig();
    GlobalConfig.Language = 3;
    GlobalConfig.DefaultChartType = GetParam() ? 0 : 1;
    // The language modules are looked up under AppDir, so it points at the build tree's program
    // folder.
    AppDir = TestBinDir();
    view = new TForm_View;
    OpenCodeFile(*view, AppFixture("orders.php"), GlobalConfig);
    // A failed open stops the test here rather than crashing on a missing tree below.
    ASSERT_TRUE(view->DocumentUsable());
    // Item 0 of the tree is Root; its first child is the function total.
    function = view->TreeView->topLevelItem(0)->child(0);
    // Expanding everything first means every branch is drawn and has its layout before a test
    // clicks.
    view->PopItem_FullExpandNodeClick();
  }
  // One test lowers the image limits; they are put back for later tests.
  void TearDown() override {
    delete view;
    MaxWidth = 4000;
    MaxHeight = 8000;
  }

  bool FlowChart() const { return GetParam(); }
  XmlNode Xml(QTreeWidgetItem* item) const { return FindXmlNodeOfTreeNode(*view->XMLDocument, item); }
  // A point inside the node's own figure: the top of its box on the axis (flowchart), the middle of
  // its first row (NS chart).
  QPoint OwnBoxPoint(QTreeWidgetItem* item) const {
    const XmlNode node = Xml(item);
    const ChartLayoutResult& layout = view->LastLayout;
    const double x = LayoutReal(node, "X"), y = LayoutReal(node, "Y");
    // Flowchart: on the axis, half a box height below the top, inside the box's first band.
    if (FlowChart()) return {RoundHalfEven(x), RoundHalfEven(y + layout.BH / 2)};
    // NS chart: capping the height at BH keeps the point in the node's own first row, not in a
    // child's row below it, for constructs taller than one row.
    const double h = std::min(LayoutReal(node, "H"), double(layout.BH));
    return {RoundHalfEven(x + LayoutReal(node, "W") / 2), RoundHalfEven(y + h / 2)};
  }
  // A full press and release at the node's own point, as a mouse click on the image would.
  void Click(QTreeWidgetItem* item) {
    const QPoint p = OwnBoxPoint(item);
    view->ImageMouseDown(p.x(), p.y());
    view->ImageMouseUp(p.x(), p.y());
  }
  std::string SelectedText() const { return view->SynEdit->selectedText().toStdString(); }
  std::string NodeText(QTreeWidgetItem* item) const {
    const XmlNode node = Xml(item);
    const long long beg = AttrInt(node, "BegPos"), end = AttrInt(node, "EndPos");
    // BegPos and EndPos are both inclusive, so 10 to 18 takes 9 characters.
    return view->EditorText().substr(size_t(beg), size_t(end - beg + 1));
  }

  // QPointer turns null if the window is deleted by other code during a test.
  QPointer<TForm_View> view;
  QTreeWidgetItem* function = nullptr;
  // Collects message boxes, so a test can check that none appeared.
  platform::MessageRecorder recorder;
};

// The frame is the picture before it XORed inside the frame: some white paper shows the colour.
void ExpectFrameOn(const QImage& before, const QImage& after, const ChartFrame& frame) {
  // Expected picture: the frame XORed onto the picture taken before, so every pixel outside the
  // frame must be unchanged as well.
  QImage expected = before.convertToFormat(QImage::Format_RGB32);
  XorFrame(expected, frame, GlobalConfig.Color_Selected);
  EXPECT_EQ(after.convertToFormat(QImage::Format_RGB32), expected);
  const QColor selected = QColor::fromRgb(ColorToArgb(GlobalConfig.Color_Selected));
  int shown = 0;
  // The count runs over the frame clipped to the image.
  for (int y = std::max(frame.Top, 0); y < std::min(frame.Bottom, after.height()); ++y)
    for (int x = std::max(frame.Left, 0); x < std::min(frame.Right, after.width()); ++x)
      if (before.pixelColor(x, y) == Qt::white && after.pixelColor(x, y) == selected) ++shown;
  // At least one white pixel turned the selection colour, so the frame can be seen.
  EXPECT_GT(shown, 0);
}

TEST_P(ChartInteraction, ClickOnABoxSelectsItsSourceAndFramesIt) {
  QTreeWidgetItem* code = function->child(0);
  // A copy, because Whole() shows the image as it changes.
  const QImage before = view->Image.Whole().copy();
  EXPECT_FALSE(view->HighlightRect.Exists());
  Click(code);
  EXPECT_EQ(view->PickedNode(), code);
  EXPECT_EQ(SelectedText(), NodeText(code));
  EXPECT_EQ(SelectedText(), "$sum = 0;");
  const ChartFrame frame = SelectionFrame(Xml(code), FlowChart(), view->LastLayout);
  EXPECT_EQ(view->HighlightRect.Left, frame.Left);
  EXPECT_EQ(view->HighlightRect.Bottom, frame.Bottom);
  ExpectFrameOn(before, view->Image.Whole(), frame);
  // The tree's selection stays on the drawn node.
  EXPECT_EQ(view->TreeView->currentItem(), function);
  EXPECT_TRUE(recorder.Texts().empty());
}

// After the second click the picture equals the first one with only the jump's frame, so the old
// frame was XORed away; a third click on the same node leaves it as it is.
TEST_P(ChartInteraction, SecondClickMovesTheFrameAndClickOnTheSameNodeKeepsIt) {
  const QImage before = view->Image.Whole().copy();
  Click(function->child(0));
  QTreeWidgetItem* jump = function->child(3);
  Click(jump);
  EXPECT_EQ(view->PickedNode(), jump);
  EXPECT_EQ(SelectedText(), "return $sum;");
  const ChartFrame frame = SelectionFrame(Xml(jump), FlowChart(), view->LastLayout);
  ExpectFrameOn(before, view->Image.Whole(), frame);
  Click(jump);
  ExpectFrameOn(before, view->Image.Whole(), frame);
}

TEST_P(ChartInteraction, ClickBesideEveryNodeKeepsFrameAndPick) {
  Click(function->child(0));
  const QImage framed = view->Image.Whole().copy();
  // Two pixels inside the bottom-right corner of the image, where no node lies.
  view->ImageMouseDown(view->Image.width() - 2, view->Image.height() - 2);
  EXPECT_EQ(view->PickedNode(), function->child(0));
  EXPECT_EQ(view->Image.Whole(), framed);
}

// Small image limits shrink the flowchart, down to half the scale; the NS chart has none and keeps
// its scale.
TEST_P(ChartInteraction, ClicksUnderSmallImageLimitsFindTheRightBox) {
  // Limits far below the chart's size; TreeViewClick redraws under them.
  MaxWidth = 120;
  MaxHeight = 240;
  view->TreeViewClick();
  if (FlowChart()) {
    ASSERT_EQ(view->LastLayout.Scale, 0.5f);
    EXPECT_GT(view->Image.width(), 120);
  } else {
    EXPECT_EQ(view->LastLayout.Scale, 1.0f);
    EXPECT_GT(view->Image.width(), 120);
  }
  // The first code box and the return, both near the chart's ends.
  for (int i : {0, 3}) {
    SCOPED_TRACE(i);
    Click(function->child(i));
    EXPECT_EQ(view->PickedNode(), function->child(i));
    EXPECT_EQ(SelectedText(), NodeText(function->child(i)));
  }
}

TEST_P(ChartInteraction, DoubleClickFoldsTheBranchAndFlipsAConstruct) {
  QTreeWidgetItem* ifNode = function->child(2);
  QTreeWidgetItem* yes = ifNode->child(0);
  ASSERT_TRUE(yes->isExpanded());
  // A double-click after picking the code box folds the yes branch that holds it; both the tree
  // item and the XML attribute change.
  Click(yes->child(0));
  view->ImageDblClick();
  EXPECT_FALSE(yes->isExpanded());
  EXPECT_EQ(AttrText(Xml(yes), "Expanded"), "False");

  // Double-clicking a picked construct flips it: the first folds the if, the second opens it
  // again.
  Click(ifNode);
  view->ImageDblClick();
  EXPECT_FALSE(ifNode->isExpanded());
  EXPECT_EQ(AttrText(Xml(ifNode), "Expanded"), "False");
  Click(ifNode);
  view->ImageDblClick();
  EXPECT_TRUE(ifNode->isExpanded());
}

TEST_P(ChartInteraction, WholeSubtreeCommandsRedrawOnceAndKeepTheSelection) {
  platform::MessageRecorder recorder;
  // Every redraw of the function now fails on its source range, each with one message.
  RemoveAttr(Xml(function), "BegPos");
  view->PopItem_FullShrinkNodeClick();
  EXPECT_FALSE(function->child(2)->isExpanded());
  EXPECT_EQ(AttrText(Xml(function->child(2)), "Expanded"), "False");
  view->PopItem_FullExpandNodeClick();
  EXPECT_TRUE(function->child(2)->child(0)->isExpanded());
  EXPECT_EQ(AttrText(Xml(function->child(2)->child(0)), "Expanded"), "True");
  EXPECT_EQ(recorder.Texts().size(), 2u);
  // The subtree commands leave the tree's current item on the function.
  EXPECT_EQ(view->TreeView->currentItem(), function);
}

TEST_P(ChartInteraction, ChartKindSwitchDrawsTheOtherKind) {
  QAction* other = FlowChart() ? view->SpTBXItem_NSChart : view->SpTBXItem_FlowChart;
  QAction* same = FlowChart() ? view->SpTBXItem_FlowChart : view->SpTBXItem_NSChart;
  Click(function->child(0));
  const QImage before = view->Image.Whole().copy();
  // A click on the checked item switches as well.
  if (FlowChart())
    view->SpTBXItem_FlowChartClick();
  else
    view->SpTBXItem_NSChartClick();
  EXPECT_TRUE(other->isChecked());
  EXPECT_FALSE(same->isChecked());
  EXPECT_NE(view->Image.Whole(), before);
  EXPECT_FALSE(view->HighlightRect.Exists());
  // Flowchart boxes hang on their axis X; NS boxes start at their X.
  const XmlNode top = Xml(function);
  const ChartLayoutResult& layout = view->LastLayout;
  // The top node's X is SH in a flowchart; in an NS chart it is SH + E + BW.
  EXPECT_EQ(LayoutReal(top, "X"), FlowChart() ? layout.SH : layout.SH + LayoutReal(top, "E") + layout.BW);
  // The hit test follows the kind now drawn.
  const XmlNode code = Xml(function->child(0));
  // Flowchart: just right of and below the axis point. NS chart: on the row's left edge, which
  // counts as inside.
  const QPoint inside = FlowChart() ? QPoint(LayoutInt(code, "X") + 2, LayoutInt(code, "Y") + 2)
                                    : QPoint(LayoutInt(code, "X"), LayoutInt(code, "Y") + 2);
  view->ImageMouseDown(inside.x(), inside.y());
  EXPECT_EQ(view->PickedNode(), function->child(0));
}

TEST_P(ChartInteraction, DetailToggleFlipsACodeBoxBetweenTextAndCaption) {
  QTreeWidgetItem* code = function->child(0);
  // The code box's height while it shows its text.
  const std::string withText = AttrText(Xml(code), "H");
  Click(code);
  view->PopItem_ChartShowDetailCodeClick();
  // The toggle sets ShowDetailCode to 2 and gives the box another height; toggling again sets 1
  // and restores the first height.
  EXPECT_EQ(AttrText(Xml(code), "ShowDetailCode"), "2");
  const std::string withCaption = AttrText(Xml(code), "H");
  EXPECT_NE(withCaption, withText);
  Click(code);
  view->PopItem_ChartShowDetailCodeClick();
  EXPECT_EQ(AttrText(Xml(code), "ShowDetailCode"), "1");
  EXPECT_EQ(AttrText(Xml(code), "H"), withText);

  const QImage before = view->Image.Whole().copy();
  Click(function->child(2));
  const QImage framed = view->Image.Whole().copy();
  // On the if the toggle adds no attribute and leaves the framed picture untouched.
  view->PopItem_ChartShowDetailCodeClick();
  EXPECT_FALSE(HasAttr(Xml(function->child(2)), "ShowDetailCode"));
  EXPECT_EQ(view->Image.Whole(), framed);
  EXPECT_NE(view->Image.Whole(), before);
}

TEST_P(ChartInteraction, ChartPopupIsUsableOnlyWhileAFrameIsDrawn) {
  // Builds the chart popup afresh and reports whether its first command is enabled.
  const auto enabled = [this] {
    view->PopupMenu_ChartPopup();
    return view->PopupMenu_Chart->actions().front()->isEnabled();
  };
  EXPECT_FALSE(enabled());
  Click(function->child(1));
  EXPECT_TRUE(enabled());
  // Folding the whole chart removes the frame, and with it the popup's commands.
  view->PopItem_FullShrinkChartClick();
  EXPECT_FALSE(function->child(1)->isExpanded());
  EXPECT_FALSE(enabled());
}

TEST_P(ChartInteraction, AClickOnTheScrolledViewFindsTheNodeUnderItAndARedrawShowsTheTopLeftAgain) {
  // Scale 4 makes the chart far larger than the 900 by 700 window, so it needs scrolling.
  GlobalConfig.Scale = 4;
  view->resize(900, 700);
  view->show();
  view->Redraw();
  QApplication::processEvents();
  ChartScrollBox& box = *view->ScrollBox;
  const QPoint target = OwnBoxPoint(function->child(1)), at(40, 30);
  // Scrolled so the second child's own point sits at viewport point (40, 30).
  box.horizontalScrollBar()->setValue(target.x() - at.x());
  box.verticalScrollBar()->setValue(target.y() - at.y());
  ASSERT_EQ(box.Scrolled(), target - at);
  // A press at that viewport point picks the second child, so clicks are shifted by the scroll.
  QMouseEvent press(QEvent::MouseButtonPress, at, box.viewport()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(box.viewport(), &press);
  EXPECT_EQ(view->PickedNode(), function->child(1));
  // A redraw scrolls back to the top left; the horizontal range is the image width less the
  // viewport width.
  view->TreeViewClick();
  EXPECT_EQ(box.Scrolled(), QPoint(0, 0));
  EXPECT_EQ(box.horizontalScrollBar()->maximum(), view->Image.width() - box.viewport()->width());
}

TEST_P(ChartInteraction, PartsPaintedLaterShowTheChartAsDrawnThoughTheDocumentChanged) {
  GlobalConfig.Scale = 4;  // a chart far taller than the part in view, which alone is painted at once
  view->Redraw();
  pugi::xml_document copy;
  // A separate copy of the function, drawn on its own, is the chart as it was at the redraw.
  const XmlNode drawn = copy.append_copy(Xml(function));
  QImage expected;
  if (FlowChart())
    DrawXmlFlowChart(drawn, expected, GlobalConfig);
  else
    DrawXmlNSChart(drawn, expected, GlobalConfig);
  // More than twice the viewport's height, so most of the chart is not yet painted when the
  // document changes.
  ASSERT_GT(expected.height(), 2 * view->ScrollBox->viewport()->height());
  XmlNode node = Xml(function);
  while (node.first_child()) node.remove_child(node.first_child());
  // The whole image still equals the copy's drawing, so later painting draws from the chart taken
  // at the redraw, not from the document.
  EXPECT_TRUE(view->Image.Whole() == expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChartInteraction, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           // true is named FlowChart and false NSChart in the test names.
                           return info.param ? "FlowChart" : "NSChart";
                         });

}  // namespace
