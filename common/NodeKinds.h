// The kinds of the nodes of the structure XML (their Mode attribute). The statements share their
// numbers with the word kinds they come from (WordKinds.h).
#pragma once

namespace NodeKind {
enum : int {
  File = -1,  // the document element, which carries no Mode
  Code = 210,
  NoCaption = 214,  // shown with the try body's icon
  If = 301,
  IfExpression = 302,
  Yes = 303,
  Else = 304,
  No = 305,
  For = 501,
  LoopBody = 503,
  While = 601,
  WhileExpression = 602,
  WhileBody = 603,  // read as LoopBody
  Repeat = 701,
  RepeatBody = 702,  // read as LoopBody
  Switch = 801,
  CaseItem = 804,
  DefaultItem = 805,
  Try = 901,
  TryBody = 902,
  Catch = 903,
  CatchNoCaption = 905,  // shown with the catch part's icon
  Finally = 906,
  Goto = 1002,
  Break = 1003,
  Continue = 1004,
  Return = 1005,
  Function = 1201,
};
}  // namespace NodeKind
