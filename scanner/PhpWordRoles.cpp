#include "PhpWordRoles.h"

#include "PhpWordKinds.h"

namespace scanner {

namespace {

bool IsModifier(PhpKeyword keyword) {
  switch (keyword) {
    case PhpKeyword::Public: case PhpKeyword::Protected: case PhpKeyword::Private: case PhpKeyword::Static:
    case PhpKeyword::Abstract: case PhpKeyword::Final: case PhpKeyword::Var: case PhpKeyword::Readonly:
      return true;
    default:
      return false;
  }
}

int16_t FixedKind(PhpKeyword keyword) {
  switch (keyword) {
    case PhpKeyword::If: return kKindIf;
    case PhpKeyword::Else: return kKindElse;
    case PhpKeyword::ElseIf: return kKindElseIf;
    case PhpKeyword::For: case PhpKeyword::Foreach: return kKindFor;
    case PhpKeyword::While: return kKindWhile;
    case PhpKeyword::Do: return kKindDo;
    case PhpKeyword::Case: return kKindCase;
    case PhpKeyword::Try: return kKindTry;
    case PhpKeyword::Break: return kKindBreak;
    case PhpKeyword::Continue: return kKindContinue;
    case PhpKeyword::Return: return kKindReturn;
    case PhpKeyword::Public: return kKindPublic;
    case PhpKeyword::Protected: return kKindProtected;
    case PhpKeyword::Private: return kKindPrivate;
    case PhpKeyword::Abstract: return kKindAbstract;
    case PhpKeyword::Final: return kKindFinal;
    case PhpKeyword::Var: return kKindVar;
    default: return 0;
  }
}

}  // namespace

void PhpWordRoles::Significant(Token token, PhpKeyword keyword) {
  haltCompiler_ = false;
  Settle(token, keyword);
  Track(token);
  bool keywordRole = token == Token::Label && Classify(keyword);
  context_ = ContextAfter(token, keyword, keywordRole);
}

// The pending word learns its role from the word that follows it.
void PhpWordRoles::Settle(Token token, PhpKeyword keyword) {
  if (pending_.wait == Wait::None) return;
  Pending pending = pending_;
  pending_ = Pending();
  int16_t& kind = words_[pending.word].Kind;
  if (pending.namedArgument && token == Token::Colon) {
    kind = kKindName;
    return;
  }
  switch (pending.wait) {
    case Wait::None:
    case Wait::NamedArgument:
      break;
    case Wait::Static: {
      bool modifies;
      if (token == Token::DoubleColon) {
        modifies = false;  // static::
      } else if (token == Token::Variable || (token == Token::Label && (keyword == PhpKeyword::Function ||
                                                                         keyword == PhpKeyword::Fn ||
                                                                         IsModifier(keyword)))) {
        modifies = true;
      } else {
        // new static, instanceof static, and static as a return type
        Context b = pending.before;
        modifies = !(b == Context::New || b == Context::Instanceof || b == Context::Colon || b == Context::Question ||
                     b == Context::Pipe || b == Context::Amp || b == Context::OpenParen);
      }
      kind = modifies ? kKindStatic : kKindName;
      break;
    }
    case Wait::Readonly:
      kind = token == Token::OpenParen ? kKindName : kKindReadonly;  // readonly() is a function call
      break;
    case Wait::Default:
      kind = token == Token::DoubleArrow || token == Token::Comma ? kKindName : kKindDefault;  // a match arm
      break;
    case Wait::ClassLike:
      kind = token == Token::Label && keyword != PhpKeyword::Extends && keyword != PhpKeyword::Implements
                 ? kKindNamedBlock
                 : kKindName;
      break;
    case Wait::Function:
      if (token == Token::Amp) pending_ = {Wait::FunctionAmp, pending.word};
      else if (token == Token::Label) functionWord_ = pending.word;
      break;
    case Wait::FunctionAmp:
      if (token == Token::Label) functionWord_ = pending.word;
      break;
    case Wait::Namespace:
      if (token == Token::OpenBrace) kind = kKindNamedBlock;
      else if (token == Token::Label || token == Token::QualifiedName) pending_ = {Wait::NamespaceName, pending.word};
      break;
    case Wait::NamespaceName:
      if (token == Token::OpenBrace) kind = kKindNamedBlock;
      break;
    case Wait::Switch:
      if (token == Token::OpenParen) switches_.push_back({pending.word, parenDepth_});
      break;
    case Wait::SwitchHeader:
      kind = token == Token::Colon ? kKindName : kKindSwitch;  // switch (...): has no brace block
      break;
  }
}

// Roles that wait longer than one word: function bodies and switch headers.
void PhpWordRoles::Track(Token token) {
  switch (token) {
    case Token::OpenBrace:
      if (functionWord_ >= 0) words_[functionWord_].Kind = kKindFunction;
      functionWord_ = -1;
      break;
    case Token::Semicolon:
    case Token::CloseTag:
      functionWord_ = -1;  // a declaration without a body
      break;
    case Token::OpenParen:
      ++parenDepth_;
      break;
    case Token::CloseParen:
      if (parenDepth_ > 0) --parenDepth_;
      while (!switches_.empty() && switches_.back().depth > parenDepth_) switches_.pop_back();
      if (!switches_.empty() && switches_.back().depth == parenDepth_) {
        pending_ = {Wait::SwitchHeader, switches_.back().word};
        switches_.pop_back();
      }
      break;
    default:
      break;
  }
}

// The role of a keyword word itself; false when the word is a name here.
bool PhpWordRoles::Classify(PhpKeyword keyword) {
  if (keyword == PhpKeyword::None) return false;
  switch (context_) {
    case Context::Member: case Context::Function: case Context::FunctionAmp: case Context::Const: case Context::Case:
      return false;  // $x->if, Foo::class, function list(), const DEFAULT, case Default
    default:
      break;
  }
  switch (keyword) {
    case PhpKeyword::Switch: Await(Wait::Switch, kKindName); break;
    case PhpKeyword::Default: Await(Wait::Default, kKindDefault); break;
    case PhpKeyword::Function: Await(Wait::Function, kKindName); break;
    case PhpKeyword::Class: case PhpKeyword::Interface: case PhpKeyword::Trait: case PhpKeyword::Enum:
      Await(Wait::ClassLike, kKindName);
      break;
    case PhpKeyword::Namespace: Await(Wait::Namespace, kKindName); break;
    case PhpKeyword::Static: Await(Wait::Static, kKindStatic); break;
    case PhpKeyword::Readonly: Await(Wait::Readonly, kKindReadonly); break;
    case PhpKeyword::HaltCompiler: haltCompiler_ = true; break;
    default:
      if (int16_t kind = FixedKind(keyword)) Await(Wait::NamedArgument, kind);
      break;
  }
  return true;
}

void PhpWordRoles::Await(Wait wait, int16_t kind) {
  int32_t word = int32_t(words_.size()) - 1;
  words_[word].Kind = kind;
  pending_ = {wait, word, context_ == Context::OpenParen || context_ == Context::Comma, context_};
}

PhpWordRoles::Context PhpWordRoles::ContextAfter(Token token, PhpKeyword keyword, bool keywordRole) const {
  switch (token) {
    case Token::Arrow: case Token::DoubleColon: return Context::Member;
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
    default:
      return Context::Other;
  }
}

}  // namespace scanner
