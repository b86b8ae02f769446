/*
 * Tests the code tree built from a structure document: each item mirrors an element's Name and
 * children, with an image index taken from its Mode; a tree item leads back to its XML node by
 * child positions; expanded states are written back into Expanded attributes for a subtree; and
 * faulty input is reported or thrown while the items already added stay.
 */
#include "CodeTree.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../SmallStack.h"
#include "KindCaptions.h"
#include "MessageSeam.h"

namespace {

// The fixture is read from tests/data/chart under ORVANE_SOURCE_DIR, which has to be set in the
// environment; binary mode keeps the file's line endings as stored.
std::string ReadFixture(const char* name) {
  const char* sourceDir = std::getenv("ORVANE_SOURCE_DIR");
  if (!sourceDir) throw std::runtime_error("ORVANE_SOURCE_DIR is not set: run the test through ctest");
  std::ifstream in(std::string(sourceDir) + "/tests/data/chart/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Recursively expects each item's text to be the node's Name, empty when it has none, the item to
// be collapsed, the child counts to match, and each child's image role to come from its Mode; an
// ASSERT failure here leaves only this call.
void ExpectMirrors(const QTreeWidgetItem* item, XmlNode node) {
  SCOPED_TRACE(DescribeNode(node));
  EXPECT_EQ(item->text(0).toStdString(), AttrTextOr(node, "Name", ""));
  EXPECT_FALSE(item->isExpanded());
  ASSERT_EQ(item->childCount(), ChildCount(node));
  for (int i = 0; i < item->childCount(); ++i) {
    const XmlNode child = ChildAt(node, i);
    EXPECT_EQ(item->child(i)->data(0, CodeTreeImageRole).toInt(), ModeToImageIndex(int(AttrInt(child, "Mode"))));
    ExpectMirrors(item->child(i), child);
  }
}

class CodeTree : public ::testing::Test {
 protected:
  void Build(std::string_view xml) {
    ParseStructureXml(doc, xml);
    BuildCodeTree(doc, &tree);
  }
  QTreeWidgetItem* Root() { return tree.topLevelItem(0); }

  pugi::xml_document doc;
  QTreeWidget tree;
};

}  // namespace

TEST_F(CodeTree, MirrorsTheDocumentChildForChild) {
  Build(ReadFixture("code_tree.xml"));
  ASSERT_EQ(tree.topLevelItemCount(), 1);
  // The root item gets image index 0 and the file's name as its text.
  EXPECT_EQ(Root()->data(0, CodeTreeImageRole).toInt(), 0);
  EXPECT_EQ(Root()->text(0), "sample.php");
  ExpectMirrors(Root(), doc.document_element());
  EXPECT_EQ(Root()->child(2)->text(0), "for ($i = 0; $i < 3; $i++)");
}

TEST_F(CodeTree, RebuildReplacesTheOldTree) {
  Build(ReadFixture("code_tree.xml"));
  // Building again on the same tree replaces the old items instead of adding to them: there is
  // still one top-level item.
  Build(R"(<Root/>)");
  ASSERT_EQ(tree.topLevelItemCount(), 1);
  EXPECT_EQ(Root()->text(0), "");
  EXPECT_EQ(Root()->childCount(), 0);
}

TEST_F(CodeTree, ChildWithoutNameIsReportedAndKept) {
  platform::MessageRecorder messages;
  Build(
      R"(<Root Name="f"><RT_Code Mode="210" BegPos="3" EndPos="9"/><RT_IF Name="if" Mode="301" BegPos="10" EndPos="20"/></Root>)");
  // The message names the element and its BegPos - EndPos, and the nameless child still gets an
  // item, with empty text and the image index Mode 210 gives.
  EXPECT_EQ(messages.Texts(), std::vector<std::string>{"Error when no node Name at RT_Code : 3 - 9"});
  ASSERT_EQ(Root()->childCount(), 2);
  EXPECT_EQ(Root()->child(0)->text(0), "");
  EXPECT_EQ(Root()->child(0)->data(0, CodeTreeImageRole).toInt(), 6);
  EXPECT_EQ(Root()->child(1)->text(0), "if");
}

// A configuration file's one return statement spans many lines; its item is one line like any other.
TEST_F(CodeTree, AMultiLineNameIsOneLineWithTheWholeNameAsTooltip) {
  // The name holds CR LF pairs and indentation. The expected item text turns each break, together
  // with its surrounding spaces, into one space, while the tooltip keeps the name exactly; a name
  // without breaks gets no tooltip.
  Build(R"(<Root Name="config.php"><RT_JUMP Mode="1005" BegPos="6" EndPos="60" )"
        R"(Name="return [&#13;&#10;    'db' =&gt; 'main',&#13;&#10;    'debug' =&gt; false,&#13;&#10;];"/>)"
        R"(<RT_Code Mode="210" BegPos="61" EndPos="70" Name="a = 1;"/></Root>)");
  QTreeWidgetItem* jump = Root()->child(0);
  QTreeWidgetItem* code = Root()->child(1);
  EXPECT_EQ(jump->text(0), "return [ 'db' => 'main', 'debug' => false, ];");
  EXPECT_EQ(jump->toolTip(0), "return [\r\n    'db' => 'main',\r\n    'debug' => false,\r\n];");
  EXPECT_EQ(code->text(0), "a = 1;");
  EXPECT_EQ(code->toolTip(0), "");
  tree.expandAll();
  tree.show();
  // Equal row heights once the view is shown show the multi-line name drawn as a single line.
  EXPECT_EQ(tree.visualItemRect(jump).height(), tree.visualItemRect(code).height());
}

// The build throws at Mode "x": item "b" is already in the tree by then and "c" is never added, so
// two children remain.
TEST_F(CodeTree, MalformedModeEndsTheBuildKeepingWhatWasAdded) {
  ParseStructureXml(
      doc,
      R"(<Root Name="f"><RT_Code Name="a" Mode="210"/><RT_Code Name="b" Mode="x"/><RT_Code Name="c" Mode="210"/></Root>)");
  EXPECT_THROW(BuildCodeTree(doc, &tree), XmlError);
  ASSERT_EQ(tree.topLevelItemCount(), 1);
  ASSERT_EQ(Root()->childCount(), 2);
  EXPECT_EQ(Root()->child(1)->text(0), "b");
}

// The missing EndPos ends the build with XmlError and no message is recorded, even though the node
// also has no Name.
TEST_F(CodeTree, MissingPositionInTheMessageEndsTheBuild) {
  platform::MessageRecorder messages;
  ParseStructureXml(doc, R"(<Root><RT_Code Mode="210" BegPos="3"/></Root>)");
  EXPECT_THROW(BuildCodeTree(doc, &tree), XmlError);
  EXPECT_TRUE(messages.Texts().empty());
}

TEST_F(CodeTree, FindsTheXmlNodeByChildPositions) {
  Build(ReadFixture("code_tree.xml"));
  const XmlNode element = doc.document_element();
  // The root item leads to the document element, and the child positions 1 then 2 lead to the
  // RT_WHILE node.
  EXPECT_EQ(FindXmlNodeOfTreeNode(doc, Root()), element);
  const XmlNode whileNode = FindXmlNodeOfTreeNode(doc, Root()->child(1)->child(2));
  EXPECT_EQ(whileNode, ChildAt(ChildAt(element, 1), 2));
  EXPECT_STREQ(whileNode.name(), "RT_WHILE");
  const XmlNode breakNode = FindXmlNodeOfTreeNode(doc, Root()->child(1)->child(2)->child(0)->child(1));
  EXPECT_EQ(AttrText(breakNode, "Name"), "break;");
}

TEST_F(CodeTree, FindGivesNothingWithoutNodeOrDocument) {
  Build(ReadFixture("code_tree.xml"));
  EXPECT_FALSE(FindXmlNodeOfTreeNode(doc, nullptr));
  const pugi::xml_document empty;
  EXPECT_FALSE(FindXmlNodeOfTreeNode(empty, Root()->child(1)));
  // A tree that no longer matches the document leads nowhere rather than to a wrong node.
  ParseStructureXml(doc, "<Root><RT_Code Mode=\"210\"/></Root>");
  EXPECT_FALSE(FindXmlNodeOfTreeNode(doc, Root()->child(1)->child(2)));
}

TEST_F(CodeTree, EmptyDocumentGivesEmptyTree) {
  const pugi::xml_document empty;
  BuildCodeTree(empty, &tree);
  EXPECT_EQ(tree.topLevelItemCount(), 0);
}

TEST_F(CodeTree, SyncWritesTheSubtreeOnly) {
  Build(ReadFixture("code_tree.xml"));
  QTreeWidgetItem* function = Root()->child(1);
  Root()->setExpanded(true);
  function->setExpanded(true);
  function->child(2)->setExpanded(true);   // RT_WHILE
  function->child(1)->setExpanded(false);  // RT_IF, built expanded "1"
  function->child(0)->setExpanded(true);   // a leaf cannot be expanded
  const XmlNode functionNode = FindXmlNodeOfTreeNode(doc, function);
  // Every node of the subtree gets "True" or "False" from its item. The leaf still gets "False"
  // despite setExpanded(true), and RT_IF gets "False" although it was built "1".
  SyncExpandedToXml(function, functionNode);

  EXPECT_EQ(AttrText(functionNode, "Expanded"), "True");
  EXPECT_EQ(AttrText(ChildAt(functionNode, 0), "Expanded"), "False");
  EXPECT_EQ(AttrText(ChildAt(functionNode, 1), "Expanded"), "False");
  EXPECT_EQ(AttrText(ChildAt(ChildAt(functionNode, 1), 0), "Expanded"), "False");
  EXPECT_EQ(AttrText(ChildAt(functionNode, 2), "Expanded"), "True");
  EXPECT_EQ(AttrText(ChildAt(ChildAt(ChildAt(functionNode, 2), 0), 1), "Expanded"), "False");
  // Outside the synchronised subtree the builder's words stay.
  EXPECT_EQ(AttrText(doc.document_element(), "Expanded"), "1");
  EXPECT_EQ(AttrText(ChildAt(doc.document_element(), 2), "Expanded"), "1");
}

TEST_F(CodeTree, SyncRefusesATreeThatOutgrewItsDocument) {
  Build(R"(<Root><RT_IF Name="if" Mode="301"><RT_Yes Name="y" Mode="303"/></RT_IF></Root>)");
  // With RT_Yes removed, the tree item's child has no node to write to, so the sync throws
  // XmlError.
  ChildAt(doc.document_element(), 0).remove_child("RT_Yes");
  EXPECT_THROW(SyncExpandedToXml(Root(), doc.document_element()), XmlError);
}

namespace {

// A file whose one function holds `levels` nested ifs, each the only child of the one above.
std::string NestedIfsXml(int levels) {
  // Every level repeats the same Name, Mode and positions, and the 0-9 span of RT_FUNCTION is what
  // the error message names.
  std::string xml = R"(<Root Name="deep.php"><RT_FUNCTION Name="f" Mode="1201" BegPos="0" EndPos="9">)";
  for (int i = 0; i < levels; ++i) xml += R"X(<RT_IF Name="(a)" Mode="301" BegPos="1" EndPos="8">)X";
  for (int i = 0; i < levels; ++i) xml += "</RT_IF>";
  return xml + "</RT_FUNCTION></Root>";
}

int LevelsBelow(const QTreeWidgetItem* item) {
  int levels = 0;
  // Follows first children down and counts the steps, so a function holding 10000 nested ifs gives
  // 10000.
  for (; item->childCount() > 0; item = item->child(0)) ++levels;
  return levels;
}

}  // namespace

// The tree holds no more levels than a chart takes: deeper ones would overflow the stack in the
// view's own walks (laying out expanded rows, deleting items).
TEST_F(CodeTree, NestingDeeperThanTheChartsTakeIsRefused) {
  // The limit is 10000 levels below the function: 10001 and beyond throw XmlError during the
  // build.
  const struct Case {
    const char* Name;
    int Levels;
    bool Refused;
  } cases[] = {
      {"AtTheLimit", 10000, false},
      {"OneLevelTooDeep", 10001, true},
      {"HundredThousandLevels", 100000, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    QTreeWidget view;
    ParseStructureXml(doc, NestedIfsXml(c.Levels));
    try {
      BuildCodeTree(doc, &view);
      EXPECT_FALSE(c.Refused) << "no error";
    } catch (const XmlError& error) {
      EXPECT_TRUE(c.Refused);
      EXPECT_EQ(std::string(error.what()), "RT_FUNCTION at 0-9: nested deeper than 10000 levels");
    }
    // The items added stay, down to the deepest level a chart takes.
    ASSERT_EQ(view.topLevelItemCount(), 1);
    QTreeWidgetItem* function = view.topLevelItem(0)->child(0);
    ASSERT_NE(function, nullptr);
    // Even a refused build leaves exactly 10000 levels, the ones added before the error.
    EXPECT_EQ(LevelsBelow(function), 10000);
    view.expandAll();
    view.show();
    // The view only answers while this thread waits: the walk itself must not recurse per level.
    const XmlNode functionNode = FindXmlNodeOfTreeNode(doc, function);
    // After expandAll, every item that has children is expanded, so below the deepest parent
    // should read "True" and its leaf "False".
    RunOnSmallStack([&] { SyncExpandedToXml(function, functionNode); });
    const QTreeWidgetItem* lastParent = function;
    while (lastParent->child(0)->childCount() > 0) lastParent = lastParent->child(0);
    EXPECT_EQ(AttrText(FindXmlNodeOfTreeNode(doc, lastParent), "Expanded"), "True");
    EXPECT_EQ(AttrText(FindXmlNodeOfTreeNode(doc, lastParent->child(0)), "Expanded"), "False");
  }
}
