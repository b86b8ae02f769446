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
#include "WordKinds.h"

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
    Other,
    Member,
    Function,
    FunctionAmp,
    Const,
    Case,
    New,
    Instanceof,
    Colon,
    Question,
    Pipe,
    Amp,
    OpenParen,
    Comma,
  };
  // A word whose kind waits for the next significant word.
  enum class WaitKind : uint8_t {
    None,
    NamedArgument,
    Static,
    Readonly,
    Default,
    ClassLike,
    Function,
    FunctionAmp,
    Namespace,
    NamespaceName,
    Switch,
    SwitchHeader,
  };
  struct Pending {
    WaitKind Wait = WaitKind::None;
    int32_t Word = -1;
    bool NamedArgument = false;  // followed ( or , so a colon makes it an argument name
    Context Before = Context::Other;
  };
  struct SwitchHeader {
    int32_t Word;
    int32_t Depth;  // parenthesis depth outside the header
  };

  void Settle(Token token, PhpKeyword keyword);  // while a word is pending
  void Track(Token token);
  bool Classify(PhpKeyword keyword);  // keyword is not None
  void Await(WaitKind wait, int16_t kind);
  Context ContextAfter(Token token, PhpKeyword keyword, bool keywordRole) const;

  std::vector<TKxWord>& words_;
  Context context_ = Context::Other;
  Pending pending_;
  int32_t functionWord_ = -1;  // a named function waiting for its body or its semicolon
  std::vector<SwitchHeader> switches_;
  int32_t parenDepth_ = 0;
  bool haltCompiler_ = false;
};

// Inline with Track and ContextAfter: it runs for every word, mostly with a token known where it
// is called, and most words settle nothing and are no keyword.
inline void PhpWordRoles::Significant(Token token, PhpKeyword keyword) {
  haltCompiler_ = false;
  if (pending_.Wait != WaitKind::None) Settle(token, keyword);
  Track(token);
  const bool keywordRole = token == Token::Label && keyword != PhpKeyword::None && Classify(keyword);
  context_ = ContextAfter(token, keyword, keywordRole);
}

// Roles that wait longer than one word: function bodies and switch headers.
inline void PhpWordRoles::Track(Token token) {
  switch (token) {
    case Token::OpenBrace:
      if (functionWord_ >= 0) words_[functionWord_].Kind = WordKind::Function;
      functionWord_ = -1;
      break;
    case Token::Semicolon:
    case Token::CloseTag:
      functionWord_ = -1;  // a declaration without a body
      break;
    case Token::OpenParen: ++parenDepth_; break;
    case Token::CloseParen:
      if (parenDepth_ > 0) --parenDepth_;
      while (!switches_.empty() && switches_.back().Depth > parenDepth_) switches_.pop_back();
      if (!switches_.empty() && switches_.back().Depth == parenDepth_) {
        pending_ = {WaitKind::SwitchHeader, switches_.back().Word};
        switches_.pop_back();
      }
      break;
    default: break;
  }
}

inline PhpWordRoles::Context PhpWordRoles::ContextAfter(Token token, PhpKeyword keyword, bool keywordRole) const {
  switch (token) {
    case Token::Arrow:
    case Token::DoubleColon: return Context::Member;
    case Token::Colon: return Context::Colon;
    case Token::Question: return Context::Question;
    case Token::Pipe: return Context::Pipe;
    case Token::OpenParen: return Context::OpenParen;
    case Token::Comma: return Context::Comma;
    case Token::Amp: return context_ == Context::Function ? Context::FunctionAmp : Context::Amp;
    case Token::Label:
      // const string DEFAULT = ...: the name may follow a type
      if (!keywordRole) return context_ == Context::Const ? Context::Const : Context::Other;
      switch (keyword) {
        case PhpKeyword::Function: return Context::Function;
        case PhpKeyword::Const: return Context::Const;
        case PhpKeyword::Case: return Context::Case;
        case PhpKeyword::New: return Context::New;
        case PhpKeyword::Instanceof: return Context::Instanceof;
        default: return Context::Other;
      }
    default: return Context::Other;
  }
}

}  // namespace scanner
