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

// The pending word learns its role from the word that follows it.
void PhpWordRoles::Settle(Token token, PhpKeyword keyword) {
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

// The role of a keyword word itself; false when the word is a name here.
bool PhpWordRoles::Classify(PhpKeyword keyword) {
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

}  // namespace scanner
