// Building, synchronising and searching the code tree of a large structure document.
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include "ChartNodes.h"
#include "CodeTree.h"
#include "NodeKinds.h"

namespace {

void AddNode(XmlNode parent, const char* element, int mode, int depth) {
  XmlNode node = parent.append_child(element);
  SetAttr(node, "Mode", mode);
  SetAttr(node, "Name", "$value = compute($value, $index);");
  SetAttr(node, "BegPos", 100);
  SetAttr(node, "EndPos", 140);
  SetAttr(node, "Expanded", "1");
  if (depth == 0) return;
  AddNode(node, "RT_Code", NodeKind::Code, 0);
  AddNode(node, "RT_IF", NodeKind::If, depth - 1);
  AddNode(node, "RT_WHILE", NodeKind::While, depth - 1);
}

// A root and functions of 190 nodes each (depth 6): 64 functions give 12 161 nodes.
void MakeDocument(pugi::xml_document& doc, int functions) {
  ResetStructureDocument(doc);
  XmlNode root = doc.append_child("Root");
  SetAttr(root, "Name", "large.php");
  for (int i = 0; i < functions; ++i) AddNode(root, "RT_FUNCTION", NodeKind::Function, 6);
}

void BM_BuildCodeTree(benchmark::State& state) {
  pugi::xml_document doc;
  MakeDocument(doc, int(state.range(0)));
  QTreeWidget tree;
  for (auto _ : state) BuildCodeTree(doc, &tree);
  state.counters["nodes"] = double(doc.select_nodes("//*").size());
}
BENCHMARK(BM_BuildCodeTree)->Arg(1)->Arg(64)->Unit(benchmark::kMillisecond);

// A function holding ifs nested as deep as the charts take, each the only child of the one above;
// each run also deletes the tree the run before built.
void BM_BuildDeepCodeTree(benchmark::State& state) {
  pugi::xml_document doc;
  ResetStructureDocument(doc);
  XmlNode node = doc.append_child("Root");
  for (int i = 0; i <= kMaxChartDepth; ++i) {
    node = node.append_child(i == 0 ? "RT_FUNCTION" : "RT_IF");
    SetAttr(node, "Mode", i == 0 ? NodeKind::Function : NodeKind::If);
    SetAttr(node, "Name", "($a)");
  }
  QTreeWidget tree;
  for (auto _ : state) BuildCodeTree(doc, &tree);
}
BENCHMARK(BM_BuildDeepCodeTree)->Unit(benchmark::kMillisecond);

// A document of 64 functions and its code tree.
struct BuiltTree {
  BuiltTree() {
    MakeDocument(Doc, 64);
    BuildCodeTree(Doc, &Tree);
  }
  pugi::xml_document Doc;
  QTreeWidget Tree;
};

void BM_SyncExpandedToXml(benchmark::State& state) {
  BuiltTree built;
  built.Tree.expandAll();
  for (auto _ : state) SyncExpandedToXml(built.Tree.topLevelItem(0), built.Doc.document_element());
}
BENCHMARK(BM_SyncExpandedToXml)->Unit(benchmark::kMillisecond);

void BM_FindXmlNodeOfTreeNode(benchmark::State& state) {
  BuiltTree built;
  QTreeWidgetItem* item = built.Tree.topLevelItem(0)->child(63);
  while (item->childCount() > 0) item = item->child(item->childCount() - 1);
  for (auto _ : state) benchmark::DoNotOptimize(FindXmlNodeOfTreeNode(built.Doc, item));
}
BENCHMARK(BM_FindXmlNodeOfTreeNode)->Unit(benchmark::kMicrosecond);

}  // namespace
