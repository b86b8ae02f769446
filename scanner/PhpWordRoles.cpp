/*
 * Classifies keyword words for PhpWordRoles. Classify gives a keyword its first kind and, through
 * Await, marks it pending. Settle runs when the next significant word comes and keeps, changes or
 * extends that kind. Settle clears pending_ before it acts, so a branch may start a second wait:
 * function then &, or namespace then a name. A switch is put on switches_ with the parenthesis
 * depth from before its "(" is counted; Track ends the wait when the matching ")" brings the depth
 * back to it.
 */
#include "PhpWordRoles.h"

#include "WordKinds.h"

namespace scanner {

namespace {

// Any of these after static means static modifies a declaration, as in static public function.
bool IsModifier(PhpKeyword keyword) {
  switch (keyword) {
    case PhpKeyword::Public:
    case PhpKeyword::Protected:
    case PhpKeyword::Private:
    case PhpKeyword::Static:
    case PhpKeyword::Abstract:
    case PhpKeyword::Final:
    case PhpKeyword::Var:
    case PhpKeyword::Readonly: return true;
    default: return false;
  }
}

// Kinds that need no later word; 0 means no role kind, and foreach shares the for kind.
int16_t FixedKind(PhpKeyword keyword) {
  switch (keyword) {
    case PhpKeyword::If: return WordKind::If;
    case PhpKeyword::Else: return WordKind::Else;
    case PhpKeyword::ElseIf: return WordKind::ElseIf;
    case PhpKeyword::For:
    case PhpKeyword::Foreach: return WordKind::For;
    case PhpKeyword::While: return WordKind::While;
    case PhpKeyword::Do: return WordKind::Do;
    case PhpKeyword::Case: return WordKind::Case;
    case PhpKeyword::Try: return WordKind::Try;
    case PhpKeyword::Break: return WordKind::Break;
    case PhpKeyword::Continue: return WordKind::Continue;
    case PhpKeyword::Return: return WordKind::Return;
    case PhpKeyword::Public: return WordKind::Public;
    case PhpKeyword::Protected: return WordKind::Protected;
    case PhpKeyword::Private: return WordKind::Private;
    case PhpKeyword::Abstract: return WordKind::Abstract;
    case PhpKeyword::Final: return WordKind::Final;
    case PhpKeyword::Var: return WordKind::Var;
    default: return 0;
  }
}

}  // namespace

// The pending word learns its role from the word that follows it.
void PhpWordRoles::Settle(Token token, PhpKeyword keyword) {
  // Copied and reset first, so a branch below that assigns pending_ starts a fresh wait instead of
  // keeping the old one.
  Pending pending = pending_;
  pending_ = Pending();
  int16_t& kind = words_[pending.Word].Kind;
  // A keyword after ( or , that a colon follows is an argument name, as in f(if: 1), whatever else
  // it waited for.
  if (pending.NamedArgument && token == Token::Colon) {
    kind = WordKind::Name;
    return;
  }
  switch (pending.Wait) {
    case WaitKind::None:
    case WaitKind::NamedArgument: break;
    case WaitKind::Static: {
      bool modifies;
      if (token == Token::DoubleColon) {
        modifies = false;  // static::
      } else if (token == Token::Variable ||
                 (token == Token::Label &&
                  (keyword == PhpKeyword::Function || keyword == PhpKeyword::Fn || IsModifier(keyword)))) {
        modifies = true;
      } else {
        // new static, instanceof static, and static as a return type
        Context b = pending.Before;
        // Here static stands where a type or class name goes, so it is a name; anywhere else it
        // modifies.
        modifies = !(b == Context::New || b == Context::Instanceof || b == Context::Colon || b == Context::Question ||
                     b == Context::Pipe || b == Context::Amp || b == Context::OpenParen);
      }
      kind = modifies ? WordKind::Static : WordKind::Name;
      break;
    }
    case WaitKind::Readonly:
      kind = token == Token::OpenParen ? WordKind::Name : WordKind::Readonly;  // readonly() is a function call
      break;
    case WaitKind::Default:
      kind = token == Token::DoubleArrow || token == Token::Comma ? WordKind::Name : WordKind::Default;  // a match arm
      break;
    case WaitKind::ClassLike:
      // Only a plain name that is neither extends nor implements makes a named block; class
      // extends Foo stays a name.
      kind = token == Token::Label && keyword != PhpKeyword::Extends && keyword != PhpKeyword::Implements
                 ? WordKind::NamedBlock
                 : WordKind::Name;
      break;
    case WaitKind::Function:
      // A name records the word in functionWord_, and Track makes it a function at the next { or
      // drops it at ; or ?>; a ( at once leaves it a name.
      if (token == Token::Amp)
        pending_ = {WaitKind::FunctionAmp, pending.Word};
      else if (token == Token::Label)
        functionWord_ = pending.Word;
      break;
    case WaitKind::FunctionAmp:
      if (token == Token::Label) functionWord_ = pending.Word;
      break;
    case WaitKind::Namespace:
      // namespace { is a block at once; namespace Foo waits one more word for its {, and namespace
      // Foo; stays a name.
      if (token == Token::OpenBrace)
        kind = WordKind::NamedBlock;
      else if (token == Token::Label || token == Token::QualifiedName)
        pending_ = {WaitKind::NamespaceName, pending.Word};
      break;
    case WaitKind::NamespaceName:
      if (token == Token::OpenBrace) kind = WordKind::NamedBlock;
      break;
    case WaitKind::Switch:
      // parenDepth_ still excludes this (, since Track counts it after Settle returns.
      if (token == Token::OpenParen) switches_.push_back({pending.Word, parenDepth_});
      break;
    case WaitKind::SwitchHeader:
      kind = token == Token::Colon ? WordKind::Name : WordKind::Switch;  // switch (...): has no brace block
      break;
  }
}

// The role of a keyword word itself; false when the word is a name here.
bool PhpWordRoles::Classify(PhpKeyword keyword) {
  // After -> or ::, function, &, const or case, a keyword is a name and starts no wait.
  switch (context_) {
    case Context::Member:
    case Context::Function:
    case Context::FunctionAmp:
    case Context::Const:
    case Context::Case: return false;  // $x->if, Foo::class, function list(), const DEFAULT, case Default
    default: break;
  }
  switch (keyword) {
    case PhpKeyword::Switch: Await(WaitKind::Switch, WordKind::Name); break;
    case PhpKeyword::Default: Await(WaitKind::Default, WordKind::Default); break;
    case PhpKeyword::Function: Await(WaitKind::Function, WordKind::Name); break;
    case PhpKeyword::Class:
    case PhpKeyword::Interface:
    case PhpKeyword::Trait:
    case PhpKeyword::Enum: Await(WaitKind::ClassLike, WordKind::Name); break;
    case PhpKeyword::Namespace: Await(WaitKind::Namespace, WordKind::Name); break;
    case PhpKeyword::Static: Await(WaitKind::Static, WordKind::Static); break;
    case PhpKeyword::Readonly: Await(WaitKind::Readonly, WordKind::Readonly); break;
    // Significant clears the flag at the next word, so it reports only the last word.
    case PhpKeyword::HaltCompiler: haltCompiler_ = true; break;
    default:
      if (int16_t kind = FixedKind(keyword)) Await(WaitKind::NamedArgument, kind);
      break;
  }
  return true;
}

void PhpWordRoles::Await(WaitKind wait, int16_t kind) {
  // The word classified is always the last one appended.
  int32_t word = int32_t(words_.size()) - 1;
  words_[word].Kind = kind;
  // The context before the keyword is kept for static, and ( or , makes a later colon name an
  // argument.
  pending_ = {wait, word, context_ == Context::OpenParen || context_ == Context::Comma, context_};
}

}  // namespace scanner
