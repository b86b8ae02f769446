/*
 * These tests check CodeTreeView's expansion helpers and its row painting on a small tree of
 * QTreeWidgetItems built by hand. SetSubtreeExpanded changes a node together with its descendants,
 * SetNodeExpanded is applied to single nodes, and the top-level item stays expanded whatever is
 * asked of it. A view that is shown must have its rows laid out as soon as these calls return,
 * without processing any events. A parameterised test checks that the selection highlight reaches
 * the row's right end, both with a short caption and with one wider than the view.
 */
#include "CodeTreeView.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QScrollBar>
#include <QString>

#include <initializer_list>
#include <string>

namespace {

// root > a > {b > c, d}, e > f
class CodeTreeViewTest : public ::testing::Test {
 protected:
  // Items are created without a parent and linked with addChild; adding only root to the tree
  // brings its whole subtree along.
  void SetUp() override {
    root = Add(nullptr, "root");
    a = Add(root, "a");
    b = Add(a, "b");
    c = Add(b, "c");
    // d and f are not kept in fields; they appear only as leaves of a and e.
    Add(a, "d");
    e = Add(root, "e");
    Add(e, "f");
    tree.addTopLevelItem(root);
  }

  QTreeWidgetItem* Add(QTreeWidgetItem* parent, const char* caption) {
    auto* item = new QTreeWidgetItem({caption});
    if (parent) parent->addChild(item);
    return item;
  }
  // Returns true only when every listed item's expansion state equals expanded; an empty list
  // gives true.
  static bool AllExpanded(std::initializer_list<QTreeWidgetItem*> items, bool expanded) {
    for (QTreeWidgetItem* item : items)
      if (item->isExpanded() != expanded) return false;
    return true;
  }

  CodeTreeView tree;
  QTreeWidgetItem *root, *a, *b, *c, *e;
};

TEST_F(CodeTreeViewTest, SubtreeChangesReachEveryDescendantAndNothingElse) {
  tree.SetSubtreeExpanded(a, true);
  EXPECT_TRUE(AllExpanded({a, b}, true));
  EXPECT_TRUE(AllExpanded({root, e}, false));
  tree.SetNodeExpanded(e, true);
  tree.SetSubtreeExpanded(a, false);
  EXPECT_TRUE(AllExpanded({a, b}, false));
  EXPECT_TRUE(e->isExpanded());
}

TEST_F(CodeTreeViewTest, RootStaysExpanded) {
  tree.SetSubtreeExpanded(root, true);
  tree.SetNodeExpanded(root, false);
  // Collapsing root on its own is ignored, so root stays expanded along with its descendants.
  EXPECT_TRUE(AllExpanded({root, a, b, e}, true));
  tree.SetSubtreeExpanded(root, false);
  EXPECT_TRUE(root->isExpanded());
  EXPECT_TRUE(AllExpanded({a, b, e}, false));
}

TEST_F(CodeTreeViewTest, AShownViewPlacesTheChangedRowsRightAway) {
  tree.show();
  tree.SetNodeExpanded(root, true);
  tree.SetSubtreeExpanded(a, true);
  // No event is processed in between: the rows are laid out when the call returns.
  EXPECT_TRUE(tree.visualItemRect(c).isValid());
  // With a's subtree open, c lies below b and e lies below c.
  EXPECT_GT(tree.visualItemRect(c).top(), tree.visualItemRect(b).top());
  EXPECT_GT(tree.visualItemRect(e).top(), tree.visualItemRect(c).top());
  tree.SetSubtreeExpanded(a, false);
  EXPECT_FALSE(tree.visualItemRect(c).isValid());
  // After collapsing, c has no valid rect and e's row starts on the pixel just below a's row, so
  // no gap is left where b and c were.
  EXPECT_EQ(tree.visualItemRect(e).top(), tree.visualItemRect(a).bottom() + 1);
}

struct WholeRowCase {
  const char* name;
  int captionLetters;  // of the selected row
};

class CodeTreeViewRowTest : public ::testing::TestWithParam<WholeRowCase> {};

// The selection spans the whole row: out to the view's right edge when the captions are short, and
// out to the end of the longest caption, which the view scrolls to, when they are longer.
TEST_P(CodeTreeViewRowTest, SelectionSpansTheWholeRow) {
  CodeTreeView tree;
  const QString caption(GetParam().captionLetters, QChar('m'));
  auto* item = new QTreeWidgetItem({caption});
  tree.addTopLevelItem(item);
  tree.resize(400, 300);
  tree.show();
  tree.setCurrentItem(item);
  // The single column must be at least as wide as the viewport and wider than the caption's text,
  // so the highlight can reach the row's end in both cases.
  const int column = tree.header()->sectionSize(0);
  EXPECT_GE(column, tree.viewport()->width());
  EXPECT_GT(column, tree.fontMetrics().horizontalAdvance(caption));
  const QImage shown = tree.viewport()->grab().toImage();
  const QColor highlight = tree.palette().color(QPalette::Active, QPalette::Highlight);
  const int y = tree.visualItemRect(item).top() + 1;  // above the text
  // A pixel two columns in from the right edge must show the highlight colour both before and
  // after scrolling fully to the right.
  EXPECT_EQ(shown.pixelColor(shown.width() - 2, y), highlight);
  tree.horizontalScrollBar()->setValue(tree.horizontalScrollBar()->maximum());
  const QImage scrolled = tree.viewport()->grab().toImage();
  EXPECT_EQ(scrolled.pixelColor(scrolled.width() - 2, y), highlight);
}

// The case's name becomes the suffix of each instantiated test's name.
INSTANTIATE_TEST_SUITE_P(Captions, CodeTreeViewRowTest,
                         ::testing::Values(WholeRowCase{"ShortCaption", 4},
                                           WholeRowCase{"CaptionWiderThanTheView", 90}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
