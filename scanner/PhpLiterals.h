// String-like lexemes of PHP code, each taken as one word: quoted strings, backtick commands,
// heredocs, nowdocs and attributes. Interpolated parts ({$...} and ${...}) are followed through
// nested code, strings and heredocs, so a quote or a brace inside them does not end the word.
// An unterminated lexeme runs to the end of the text. Each Skip function takes the position of the
// opening byte and returns the position just after the lexeme.
#pragma once

#include <cstddef>
#include <string_view>

namespace scanner {

size_t SkipSingleQuoted(std::string_view text, size_t pos);
size_t SkipDoubleQuoted(std::string_view text, size_t pos);
size_t SkipBacktick(std::string_view text, size_t pos);
// A heredoc or nowdoc starting with <<< at pos, up to its closing label; pos itself when <<< does
// not start one.
size_t SkipHeredoc(std::string_view text, size_t pos);
// An attribute #[ ... ] up to its matching ].
size_t SkipAttribute(std::string_view text, size_t pos);

}  // namespace scanner
