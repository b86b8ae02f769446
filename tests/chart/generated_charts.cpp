/*
 * Builds large chart documents in pugixml for tests and benchmarks. AddNode gives every element
 * the same Mode, BegPos 0, EndPos 1, Name and Expanded True attributes. Each public maker starts
 * with NewFunction, which resets the document, so a call replaces whatever the document held and
 * returns the new function node. The builders return the node further content belongs in, which
 * lets the makers chain children without searching the tree.
 */
#include "generated_charts.h"

#include <string>

namespace {

// All nodes share the source range 0 to 1 and are expanded, so nothing in a generated chart is
// collapsed.
XmlNode AddNode(XmlNode parent, const char* element, int mode, const std::string& name) {
  XmlNode node = parent.append_child(element);
  SetAttr(node, "Mode", mode);
  SetAttr(node, "BegPos", 0);
  SetAttr(node, "EndPos", 1);
  SetAttr(node, "Name", name);
  SetAttr(node, "Expanded", "True");
  return node;
}

XmlNode AddCode(XmlNode parent, const std::string& text) {
  XmlNode code = AddNode(parent, "RT_Code", 210, "code");
  SetAttr(code, "Text", text);
  return code;
}

// Both branches are created empty; callers fill them through ChildAt 0 (yes) and ChildAt 1 (no).
XmlNode AddIf(XmlNode parent, const std::string& condition) {
  XmlNode node = AddNode(parent, "RT_IF", 301, condition);
  AddNode(node, "RT_Yes", 303, "YES");
  AddNode(node, "RT_No", 305, "No");
  return node;
}

// Returns the loop's RT_Body, not the loop, so callers nest further content inside the body. Any
// mode other than 501 or 601 gives RT_REPEAT.
XmlNode AddLoop(XmlNode parent, int mode) {
  const char* element = mode == 501 ? "RT_FOR" : mode == 601 ? "RT_WHILE" : "RT_REPEAT";
  return AddNode(AddNode(parent, element, mode, "($i < 10)"), "RT_Body", 503, "Body");
}

// Each case item holds a code node and an RT_JUMP, so a switch of c cases is 1 + 3c nodes.
XmlNode AddSwitch(XmlNode parent, int cases) {
  XmlNode node = AddNode(parent, "RT_CASE", 801, "($x)");
  for (int i = 0; i < cases; ++i) {
    XmlNode item = AddNode(node, "RT_CASE_ITEM", 804, std::to_string(i));
    AddCode(item, "$y = " + std::to_string(i) + ";");
    AddNode(item, "RT_JUMP", 1003, "break;");
  }
  return node;
}

// reset discards the document's previous content before the function becomes its only top element.
XmlNode NewFunction(pugi::xml_document& doc) {
  doc.reset();
  return AddNode(doc, "RT_FUNCTION", 1201, "generated");
}

}  // namespace

// Each line is indented four spaces and ends in CRLF, so the text also ends in a line end.
XmlNode MakeLongFunction(pugi::xml_document& doc, int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) text += "    $total += $values[" + std::to_string(i) + "] * 2;\r\n";
  return MakeCodeFunction(doc, text);
}

XmlNode MakeCodeFunction(pugi::xml_document& doc, const std::string& text) {
  XmlNode function = NewFunction(doc);
  AddCode(function, text);
  return function;
}

// 60 short lines, one line of 400 comma-separated entries, then 60 lines with non-ASCII text, all
// CRLF-ended.
XmlNode MakeCodeAroundALongLine(pugi::xml_document& doc) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "$total += $values[" + std::to_string(i) + "] * 2;\r\n";
  text += "$table = array(";
  for (int i = 0; i < 400; ++i) text += "0x" + std::to_string(i % 97) + ", ";
  text += ");\r\n";
  for (int i = 0; i < 60; ++i) text += "$rest[" + std::to_string(i) + "] = 'ключ';\r\n";
  return MakeCodeFunction(doc, text);
}

// Each if gets code in its yes branch and the next if in its no branch; the last no branch gets
// "$y = -1;". A count of 0 puts that code straight into the function.
XmlNode MakeElseIfChain(pugi::xml_document& doc, int count) {
  XmlNode function = NewFunction(doc);
  XmlNode parent = function;
  for (int i = 0; i < count; ++i) {
    XmlNode node = AddIf(parent, "($x == " + std::to_string(i) + ")");
    AddCode(ChildAt(node, 0), "$y = " + std::to_string(i) + ";");
    parent = ChildAt(node, 1);
  }
  AddCode(parent, "$y = -1;");
  return function;
}

// Loop kinds cycle for, while, do-while by i % 3; a depth of 0 puts the code directly in the
// function.
XmlNode MakeDeepNesting(pugi::xml_document& doc, int depth) {
  XmlNode function = NewFunction(doc);
  XmlNode parent = function;
  const int modes[] = {501, 601, 701};
  for (int i = 0; i < depth; ++i) parent = AddLoop(parent, modes[i % 3]);
  AddCode(parent, "$deep = true;");
  return function;
}

XmlNode MakeBigSwitch(pugi::xml_document& doc, int cases) {
  XmlNode function = NewFunction(doc);
  AddSwitch(function, cases);
  return function;
}

// made starts at 1 for the function itself. Rounds repeat while made < nodes, so the result can
// overshoot by up to 18: nodes = 40 runs three rounds and gives 58 nodes.
XmlNode MakeMixedFunction(pugi::xml_document& doc, int nodes) {
  XmlNode function = NewFunction(doc);
  // Each round adds 19 nodes.
  for (int made = 1, round = 0; made < nodes; made += 19, ++round) {
    const std::string n = std::to_string(round);
    AddCode(function, "$a" + n + " = f(" + n + ");\r\n$b" + n + " = $a" + n + " + 1;");
    XmlNode node = AddIf(function, "($a" + n + " > 0)");
    AddCode(ChildAt(node, 0), "g($a" + n + ");");
    AddNode(ChildAt(node, 1), "RT_JUMP", 1005, "return;");
    AddCode(AddLoop(function, 501), "$sum += $i;");
    AddNode(AddLoop(function, 601), "RT_JUMP", 1004, "continue;");
    AddSwitch(function, 2);
  }
  return function;
}

// Recurses once per level, so the stack depth follows the tree depth.
int CountNodes(XmlNode node) {
  int count = 1;
  for (XmlNode child = node.first_child(); child; child = child.next_sibling()) count += CountNodes(child);
  return count;
}
