#include "PhpKeywords.h"

#include <array>

namespace scanner {

namespace {

struct KeywordEntry {
  std::string_view name;
  PhpKeyword keyword;
};

constexpr std::array kKeywords{
    KeywordEntry{"if", PhpKeyword::If},
    KeywordEntry{"do", PhpKeyword::Do},
    KeywordEntry{"fn", PhpKeyword::Fn},
    KeywordEntry{"for", PhpKeyword::For},
    KeywordEntry{"try", PhpKeyword::Try},
    KeywordEntry{"var", PhpKeyword::Var},
    KeywordEntry{"new", PhpKeyword::New},
    KeywordEntry{"else", PhpKeyword::Else},
    KeywordEntry{"case", PhpKeyword::Case},
    KeywordEntry{"enum", PhpKeyword::Enum},
    KeywordEntry{"while", PhpKeyword::While},
    KeywordEntry{"break", PhpKeyword::Break},
    KeywordEntry{"class", PhpKeyword::Class},
    KeywordEntry{"trait", PhpKeyword::Trait},
    KeywordEntry{"final", PhpKeyword::Final},
    KeywordEntry{"const", PhpKeyword::Const},
    KeywordEntry{"elseif", PhpKeyword::ElseIf},
    KeywordEntry{"switch", PhpKeyword::Switch},
    KeywordEntry{"return", PhpKeyword::Return},
    KeywordEntry{"public", PhpKeyword::Public},
    KeywordEntry{"static", PhpKeyword::Static},
    KeywordEntry{"foreach", PhpKeyword::Foreach},
    KeywordEntry{"default", PhpKeyword::Default},
    KeywordEntry{"private", PhpKeyword::Private},
    KeywordEntry{"extends", PhpKeyword::Extends},
    KeywordEntry{"continue", PhpKeyword::Continue},
    KeywordEntry{"function", PhpKeyword::Function},
    KeywordEntry{"abstract", PhpKeyword::Abstract},
    KeywordEntry{"readonly", PhpKeyword::Readonly},
    KeywordEntry{"interface", PhpKeyword::Interface},
    KeywordEntry{"namespace", PhpKeyword::Namespace},
    KeywordEntry{"protected", PhpKeyword::Protected},
    KeywordEntry{"instanceof", PhpKeyword::Instanceof},
    KeywordEntry{"implements", PhpKeyword::Implements},
    KeywordEntry{"__halt_compiler", PhpKeyword::HaltCompiler},
};

constexpr size_t kLongestKeyword = 15;

}  // namespace

PhpKeyword FindPhpKeyword(std::string_view label) {
  if (label.size() < 2 || label.size() > kLongestKeyword) return PhpKeyword::None;
  char lower[kLongestKeyword];
  for (size_t i = 0; i < label.size(); ++i) {
    char c = label[i];
    lower[i] = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
  }
  std::string_view folded(lower, label.size());
  for (const KeywordEntry& entry : kKeywords) {
    if (entry.name.size() == folded.size() && entry.name == folded) return entry.keyword;
  }
  return PhpKeyword::None;
}

}  // namespace scanner
