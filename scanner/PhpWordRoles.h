// Gives the keywords among the scanned words their kinds. A keyword's role can depend on the words
// around it: "static" modifies a declaration or names the late-bound class, "function" declares a
// function only when a name and a body follow, "switch" opens a brace block only outside the
// alternative syntax. Each significant word is reported as it is scanned; roles that wait for later
// words are settled when those words arrive, so the whole list is classified in one pass.
#pragma once

#include <cstdint>
#include <vector>

#include "PhpKeywords.h"
#include "SysRecords.h"

namespace scanner {

// What a significant word is, as far as the roles of its neighbours go.
enum class Token : uint8_t {
  Other,
  Label,          // a plain identifier, keyword or not
  QualifiedName,  // Foo\Bar, \Foo, namespace\Foo
  Variable,
  OpenParen,
  CloseParen,
  OpenBrace,
  Semicolon,
  Colon,
  DoubleColon,
  Arrow,  // -> and ?->
  DoubleArrow,
  Comma,
  Amp,
  Question,
  Pipe,
  CloseTag,
};

class PhpWordRoles {
 public:
  explicit PhpWordRoles(std::vector<TKxWord>& words) : words_(words) {}

  // The word just appended to the list is a significant word (not a comment or an attribute).
  void Significant(Token token, PhpKeyword keyword);
  // A code region opened: no word before the tag is the neighbour of the words after it.
  void RegionOpened() { context_ = Context::Other; }
  // Whether the last significant word was the keyword __halt_compiler.
  bool HaltCompilerSeen() const { return haltCompiler_; }

 private:
  // What the previous significant word makes of the next one.
  enum class Context : uint8_t {
    Other, Member, Function, FunctionAmp, Const, Case, New, Instanceof, Colon, Question, Pipe, Amp, OpenParen, Comma,
  };
  // A word whose kind waits for the next significant word.
  enum class Wait : uint8_t {
    None, NamedArgument, Static, Readonly, Default, ClassLike, Function, FunctionAmp, Namespace, NamespaceName,
    Switch, SwitchHeader,
  };
  struct Pending {
    Wait wait = Wait::None;
    int32_t word = -1;
    bool namedArgument = false;  // followed ( or , so a colon makes it an argument name
    Context before = Context::Other;
  };
  struct SwitchHeader {
    int32_t word;
    int32_t depth;  // parenthesis depth outside the header
  };

  void Settle(Token token, PhpKeyword keyword);
  void Track(Token token);
  bool Classify(PhpKeyword keyword);
  void Await(Wait wait, int16_t kind);
  Context ContextAfter(Token token, PhpKeyword keyword, bool keywordRole) const;

  std::vector<TKxWord>& words_;
  Context context_ = Context::Other;
  Pending pending_;
  int32_t functionWord_ = -1;  // a named function waiting for its body or its semicolon
  std::vector<SwitchHeader> switches_;
  int32_t parenDepth_ = 0;
  bool haltCompiler_ = false;
};

}  // namespace scanner
