// The PHP keywords whose words the scanner classifies, found case-insensitively.
#pragma once

#include <cstdint>
#include <string_view>

namespace scanner {

enum class PhpKeyword : uint8_t {
  None,
  If,
  Else,
  ElseIf,
  For,
  Foreach,
  While,
  Do,
  Switch,
  Case,
  Default,
  Try,
  Break,
  Continue,
  Return,
  Function,
  Fn,
  Class,
  Interface,
  Trait,
  Enum,
  Namespace,
  Public,
  Protected,
  Private,
  Static,
  Abstract,
  Final,
  Var,
  Readonly,
  New,
  Instanceof,
  Const,
  Extends,
  Implements,
  HaltCompiler,
};

// The keyword spelled by label (an identifier, any case), or None.
PhpKeyword FindPhpKeyword(std::string_view label);

}  // namespace scanner
