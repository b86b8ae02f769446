// The kinds of the words a word scanner hands a structure builder (TKxWord::Kind). The builder acts
// on the first groups; the ordinary kinds only tell the words apart for readers and tests. The
// statement keywords share their numbers with the node kinds they become (NodeKinds.h).
#pragma once

#include <cstdint>

namespace WordKind {
enum : int16_t {
  Skipped = -1,  // a word the scanner marks as not to be read
  // Punctuation the builder reads.
  Semicolon = 1,
  Colon = 2,
  OpenBrace = 4,
  CloseBrace = 5,
  OpenParen = 9,
  CloseParen = 10,
  // Words passed over like comments.
  LineComment = 101,
  BlockComment = 102,
  DocComment = 103,
  Attribute = 104,
  OtherComment = 105,
  Public = 401,
  Protected = 402,
  Private = 403,
  Static = 404,
  Abstract = 405,
  Final = 406,
  Var = 407,
  Readonly = 408,
  OtherModifier = 411,
  // Keywords.
  If = 301,
  Else = 304,
  ElseIf = 308,
  For = 501,
  While = 601,
  Do = 701,
  Switch = 801,
  Default = 805,
  Case = 806,
  Try = 901,
  Break = 1003,
  Continue = 1004,
  Return = 1005,
  Function = 1104,
  NamedBlock = 1114,  // a keyword, a name and a brace block without parameters
  // The tags of embedded-code regions.
  OpenTag = 3000,        // <?php
  ShortOpenTag = 3001,   // <?= and <?
  CloseTag = 3002,       // ?>
  AspOpenTag = 3003,     // <% and <%=
  AspCloseTag = 3004,    // %>
  ScriptOpen = 3005,     // <script of <script language="php">
  ScriptClose = 3006,    // </script>
  ScriptOpenEnd = 3008,  // the > that ends <script language="php">
  // Ordinary words.
  Name = 20,  // identifiers, qualified names, keywords without a role
  Variable = 21,
  Number = 22,
  String = 23,   // quoted and backtick strings, interpolation included
  Heredoc = 24,  // heredoc and nowdoc, closing label included
  Cast = 25,
  Operator = 26,
  BadBytes = 27,  // control bytes PHP does not accept in code
};
}  // namespace WordKind
