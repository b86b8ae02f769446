// One handler per construct keyword. Where a word a handler looks for is missing, it builds what
// it found: an unclosed group runs to the end of the list, a body that is not there is left
// without source (-1, -1), and the handler still returns an index at or after its keyword.
#include <algorithm>

#include "NodeKinds.h"
#include "StructureBuilder.h"

XmlNode StructureBuilder::OpenConstruct(XmlNode parent, const char* name, int mode, int32_t keyword) const {
  XmlNode node = parent.append_child(name);
  SetAttr(node, "Mode", mode);
  SetAttr(node, "BegPos", Beg(keyword));
  SetAttr(node, "EndPos", Beg(keyword) + 2);
  return node;
}

XmlNode StructureBuilder::AddBodyElement(XmlNode parent, const char* name, int mode, const char* caption) {
  XmlNode body = parent.append_child(name);
  SetAttr(body, "Mode", mode);
  SetAttr(body, "Name", caption);
  return body;
}

int32_t StructureBuilder::SetParenName(XmlNode element, int32_t from) const {
  const int32_t open = FindKind(words_, from, WordKind::OpenParen);
  if (open == kNoWord) {
    SetAttr(element, "Name", "");
    return from;
  }
  const int32_t close = GroupEnd(open);
  SetAttr(element, "Name", Cut(Beg(open), End(close)));
  return close;
}

Step StructureBuilder::BuildBodyAfter(XmlNode receiver, int32_t last) {
  const int32_t start = NextWord(last);
  if (start == kNoWord) {
    SetAttr(receiver, "BegPos", -1);
    SetAttr(receiver, "EndPos", -1);
    co_return last;
  }
  const int32_t end = co_await AddBranchBody(receiver, start);
  co_return end;
}

Step StructureBuilder::AddConstruct(XmlNode parent, int32_t index) {
  switch (Kind(index)) {
    case WordKind::Function: return AddFunctionNode(parent, index);
    case WordKind::NamedBlock: return AddNamedBlockNode(parent, index);
    case WordKind::If:
    case WordKind::ElseIf: return AddIfNode(parent, index);
    case WordKind::For: return AddForNode(parent, index);
    case WordKind::While: return AddWhileNode(parent, index);
    case WordKind::Do: return AddRepeatNode(parent, index);
    case WordKind::Switch: return AddCaseNode(parent, index);
    case WordKind::Try: return AddTryNode(parent, index);
    default: return AddJumpNode(parent, index);
  }
}

Step StructureBuilder::AddFunctionNode(XmlNode parent, int32_t keyword) {
  return AddFunctionLike(parent, keyword, true);
}

Step StructureBuilder::AddNamedBlockNode(XmlNode parent, int32_t keyword) {
  return AddFunctionLike(parent, keyword, false);
}

Step StructureBuilder::AddFunctionLike(XmlNode parent, int32_t keyword, bool hasParameters) {
  XmlNode function = OpenConstruct(parent, "RT_FUNCTION", NodeKind::Function, keyword);
  const int32_t name = NextWord(keyword);
  SetAttr(function, "Name", name == kNoWord ? std::string() : Cut(Beg(name), End(name)));
  int32_t searchFrom = name == kNoWord ? keyword : name;
  if (hasParameters) {
    const int32_t parameters = FindKind(words_, keyword, WordKind::OpenParen);
    if (parameters != kNoWord) searchFrom = GroupEnd(parameters);
  }
  const int32_t open = FindKind(words_, searchFrom, WordKind::OpenBrace);
  if (open == kNoWord) {
    // A declaration without a body spans what it has, from the keyword on.
    const int32_t last = AbsorbStatementEnds(searchFrom);
    SetAttr(function, "EndPos", End(last));
    co_return last;
  }
  SetAttr(function, "BegPos", Beg(open));
  const int32_t close = co_await AddBlock(function, open);
  SetAttr(function, "EndPos", End(close));
  co_return AbsorbStatementEnds(close);
}

Step StructureBuilder::AddIfNode(XmlNode parent, int32_t keyword) {
  XmlNode ifNode = OpenConstruct(parent, "RT_IF", NodeKind::If, keyword);
  const int32_t condition = SetParenName(ifNode, keyword);
  XmlNode yes = AddBodyElement(ifNode, "RT_Yes", NodeKind::Yes, "YES");
  int32_t last = co_await BuildBodyAfter(yes, condition);
  last = AbsorbStatementEnds(last);
  const int32_t next = NextWord(last);
  XmlNode no = AddBodyElement(ifNode, "RT_No", NodeKind::No, "No");
  SetAttr(no, "BegPos", -1);
  SetAttr(no, "EndPos", -1);
  if (next != kNoWord && Kind(next) == WordKind::Else) {
    SetAttr(no, "BegPos", Beg(next));
    const int32_t start = NextWord(next);
    last = next;  // an else with nothing after it spans itself
    if (start != kNoWord) last = co_await AddBranchBody(no, start);
    SetAttr(no, "EndPos", End(last));
  } else if (next != kNoWord && Kind(next) == WordKind::ElseIf) {
    SetAttr(no, "BegPos", Beg(next));
    last = co_await AddIfNode(no, next);
    SetAttr(no, "EndPos", End(last));
  }
  SetAttr(ifNode, "EndPos", End(last));
  co_return last;
}

Step StructureBuilder::AddLoopNode(XmlNode parent, int32_t keyword, const char* name, int mode) {
  XmlNode loop = OpenConstruct(parent, name, mode, keyword);
  const int32_t header = SetParenName(loop, keyword);
  XmlNode body = AddBodyElement(loop, "RT_Body", NodeKind::LoopBody, "Body");
  const int32_t last = co_await BuildBodyAfter(body, header);
  SetAttr(loop, "EndPos", End(last));
  co_return last;
}

Step StructureBuilder::AddForNode(XmlNode parent, int32_t keyword) {
  return AddLoopNode(parent, keyword, "RT_FOR", NodeKind::For);
}

Step StructureBuilder::AddWhileNode(XmlNode parent, int32_t keyword) {
  return AddLoopNode(parent, keyword, "RT_WHILE", NodeKind::While);
}

Step StructureBuilder::AddRepeatNode(XmlNode parent, int32_t keyword) {
  XmlNode repeat = OpenConstruct(parent, "RT_REPEAT", NodeKind::Repeat, keyword);
  XmlNode body = AddBodyElement(repeat, "RT_Body", NodeKind::LoopBody, "Body");
  const int32_t start = NextWord(keyword);
  int32_t bodyEnd = keyword;
  if (start == kNoWord) {
    SetAttr(body, "BegPos", -1);
    SetAttr(body, "EndPos", -1);
  } else if (Kind(start) == WordKind::OpenBrace) {
    SetAttr(body, "BegPos", Beg(start));
    bodyEnd = co_await AddBlock(body, start);
    SetAttr(body, "EndPos", End(bodyEnd));
  } else {
    // do without braces: its body is one statement or construct, as for the other loops.
    bodyEnd = co_await AddBranchBody(body, start);
  }
  const int32_t condition = SetParenName(repeat, bodyEnd);
  const int32_t last = AbsorbStatementEnds(condition);
  SetAttr(repeat, "EndPos", End(last));
  co_return last;
}

Step StructureBuilder::AddCaseNode(XmlNode parent, int32_t keyword) {
  XmlNode caseNode = OpenConstruct(parent, "RT_CASE", NodeKind::Switch, keyword);
  const int32_t header = SetParenName(caseNode, keyword);
  const int32_t open = FindKind(words_, header, WordKind::OpenBrace);
  if (open == kNoWord) {
    SetAttr(caseNode, "EndPos", End(header));
    co_return header;
  }
  const int32_t close = GroupEnd(open);
  const int32_t last = AbsorbStatementEnds(co_await AddCaseItems(caseNode, open, close));
  SetAttr(caseNode, "EndPos", End(last));
  co_return last;
}

int32_t StructureBuilder::LabelEnd(int32_t label, int32_t switchEnd) const {
  // PHP also accepts a statement end in place of the colon ("case 1;").
  for (int32_t i = label + 1; i <= switchEnd; ++i) {
    const int kind = Kind(i);
    if (kind == WordKind::Colon || kind == WordKind::Semicolon) return i;
    if (IsCaseLabel(kind)) break;
  }
  return label;
}

Step StructureBuilder::AddCaseItems(XmlNode caseNode, int32_t open, int32_t close) {
  int32_t taken = close;
  for (int32_t search = open;;) {
    const int32_t label = FindCaseLabel(words_, search);
    if (label == kNoWord || label > close) break;  // a label after the block is another switch's
    const int32_t colon = LabelEnd(label, close);
    XmlNode item = caseNode.append_child("RT_CASE_ITEM");
    SetAttr(item, "Mode", NodeKind::CaseItem);
    const int32_t first = NextWord(label);
    if (Kind(label) == WordKind::Default)
      SetAttr(item, "Name", "default");
    else
      SetAttr(item, "Name",
              first == kNoWord || first >= colon ? std::string() : Cut(Beg(first), End(PrevValidID(words_, colon))));
    if (colon == High()) {  // a label that ends the list: an item without source
      SetAttr(item, "BegPos", -1);
      SetAttr(item, "EndPos", -1);
      break;
    }
    SetAttr(item, "BegPos", Beg(colon + 1));
    const int32_t end = co_await AddCaseItemWords(item, colon + 1, open, close);
    SetAttr(item, "EndPos", End(end));
    taken = std::max(taken, end);
    if (end >= close || !IsCaseLabel(Kind(end + 1))) break;
    search = std::max(end, label + 1);  // a label without a colon right before the next one
  }
  co_return taken;
}

Step StructureBuilder::AddCaseItemWords(XmlNode item, int32_t first, int32_t open, int32_t close) {
  // The item's words run to the next label or to the block's closing brace; braces of a plain
  // block inside the item are ordinary words of its runs.
  int32_t pending = kNoWord, depth = 0, end = close;
  for (int32_t current = first; current <= close;) {
    const int kind = Kind(current);
    if (IsCaseLabel(kind) || (kind == WordKind::CloseBrace && (depth == 0 || current == Partner(open)))) {
      end = current - 1;
      break;
    }
    if (IsConstructKind(kind)) {
      FlushCode(item, pending, current - 1);
      const int32_t last = co_await AddConstruct(item, current);
      current = NextWord(last);
      // Nothing after the construct: the item runs to the end of the list. A construct that
      // reaches past the block ends the item, and the switch with it.
      end = current == kNoWord ? High() : std::max(end, last);
      if (current == kNoWord) break;
      continue;
    }
    depth += kind == WordKind::OpenBrace ? 1 : kind == WordKind::CloseBrace ? -1 : 0;
    if (pending == kNoWord) pending = current;
    ++current;
  }
  FlushCode(item, pending, end);
  co_return end;
}

Step StructureBuilder::AddTryNode(XmlNode, int32_t keyword) { co_return keyword; }

Step StructureBuilder::AddJumpNode(XmlNode parent, int32_t keyword) {
  const int32_t end = FindKind(words_, keyword, WordKind::Semicolon);
  const int32_t last = end == kNoWord ? High() : AbsorbStatementEnds(end);
  XmlNode jump = parent.append_child("RT_JUMP");
  SetAttr(jump, "Mode", Kind(keyword));
  SetAttr(jump, "BegPos", Beg(keyword));
  SetAttr(jump, "EndPos", End(last));
  SetAttr(jump, "Name", Cut(Beg(keyword), End(last)));
  co_return last;
}
