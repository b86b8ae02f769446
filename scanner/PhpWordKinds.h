// Word kinds of the PHP word scanner. The structure builder acts on the first group; the
// ordinary kinds only tell the words apart for readers and tests.
#pragma once

#include <cstdint>

namespace scanner {

inline constexpr int16_t kKindSemicolon = 1;
inline constexpr int16_t kKindColon = 2;
inline constexpr int16_t kKindOpenBrace = 4;
inline constexpr int16_t kKindCloseBrace = 5;
inline constexpr int16_t kKindOpenParen = 9;
inline constexpr int16_t kKindCloseParen = 10;

inline constexpr int16_t kKindLineComment = 101;
inline constexpr int16_t kKindBlockComment = 102;
inline constexpr int16_t kKindDocComment = 103;
inline constexpr int16_t kKindAttribute = 104;

inline constexpr int16_t kKindIf = 301;
inline constexpr int16_t kKindElse = 304;
inline constexpr int16_t kKindElseIf = 308;
inline constexpr int16_t kKindPublic = 401;
inline constexpr int16_t kKindProtected = 402;
inline constexpr int16_t kKindPrivate = 403;
inline constexpr int16_t kKindStatic = 404;
inline constexpr int16_t kKindAbstract = 405;
inline constexpr int16_t kKindFinal = 406;
inline constexpr int16_t kKindVar = 407;
inline constexpr int16_t kKindReadonly = 408;
inline constexpr int16_t kKindFor = 501;
inline constexpr int16_t kKindWhile = 601;
inline constexpr int16_t kKindDo = 701;
inline constexpr int16_t kKindSwitch = 801;
inline constexpr int16_t kKindDefault = 805;
inline constexpr int16_t kKindCase = 806;
inline constexpr int16_t kKindTry = 901;
inline constexpr int16_t kKindBreak = 1003;
inline constexpr int16_t kKindContinue = 1004;
inline constexpr int16_t kKindReturn = 1005;
inline constexpr int16_t kKindFunction = 1104;
inline constexpr int16_t kKindNamedBlock = 1114;

inline constexpr int16_t kKindOpenTag = 3000;       // <?php
inline constexpr int16_t kKindShortOpenTag = 3001;  // <?= and <?
inline constexpr int16_t kKindCloseTag = 3002;      // ?>
inline constexpr int16_t kKindAspOpenTag = 3003;    // <% and <%=
inline constexpr int16_t kKindAspCloseTag = 3004;   // %>
inline constexpr int16_t kKindScriptOpen = 3005;    // <script of <script language="php">
inline constexpr int16_t kKindScriptClose = 3006;   // </script>
inline constexpr int16_t kKindScriptOpenEnd = 3008; // the > that ends <script language="php">

// Ordinary words.
inline constexpr int16_t kKindName = 20;  // identifiers, qualified names, keywords without a role
inline constexpr int16_t kKindVariable = 21;
inline constexpr int16_t kKindNumber = 22;
inline constexpr int16_t kKindString = 23;  // quoted and backtick strings, interpolation included
inline constexpr int16_t kKindHeredoc = 24; // heredoc and nowdoc, closing label included
inline constexpr int16_t kKindCast = 25;
inline constexpr int16_t kKindOperator = 26;
inline constexpr int16_t kKindBadBytes = 27;  // control bytes PHP does not accept in code

}  // namespace scanner
