// The scanner's words on small inputs: region tags PHP 8 no longer knows, keyword roles that hang on
// their neighbours, and lexemes taken whole. Each case lists every word as text:kind.
#include <gtest/gtest.h>

#include <string>

#include "PhpScanner.h"

namespace {

// Joins the words with single spaces as text:kind. Because EndPos is inclusive, the length is
// EndPos - BegPos + 1; "<?php" is word [0,4] and renders as "<?php:3000".
std::string Render(std::string_view text) {
  std::string out;
  for (const TKxWord& w : scanner::ScanPhpWords(text)) {
    if (!out.empty()) out += ' ';
    out += std::string(text.substr(size_t(w.BegPos), size_t(w.EndPos - w.BegPos + 1))) + ":" + std::to_string(w.Kind);
  }
  return out;
}

// One small scanner case. Words is the exact rendered word list expected for Text, and an empty
// string means no words at all.
struct Case {
  const char* Name;
  const char* Text;
  const char* Words;
};

class ScannerWords : public testing::TestWithParam<Case> {};

// The comparison is on the whole rendered string, so a missing, extra or split word and a wrong
// kind all fail alike.
TEST_P(ScannerWords, GivesEveryWordItsKind) { EXPECT_EQ(Render(GetParam().Text), GetParam().Words); }

// Tag cases. Only the tag words themselves and the text inside regions yield words. Page text, an
// XML declaration and scripts in any language other than php render as "". "<?phpx" is not an open
// tag, so it scans as a short tag followed by a name.
const Case kTags[] = {
    {"LoneOpenTag", "<?php", "<?php:3000"},
    {"OpenTagAnyCase", "x<?PhP\nelse", "<?PhP:3000 else:304"},
    {"OpenTagNeedsSpace", "<?phpx ?>", "<?:3001 phpx:20 ?>:3002"},
    {"EchoAndShortTags", "<?= $a ?><? if ?>", "<?=:3001 $a:21 ?>:3002 <?:3001 if:301 ?>:3002"},
    {"XmlDeclarationIsPage", "<?xml version=\"1.0\"?>\n<?php ;", "<?php:3000 ;:1"},
    {"CloseTagEndsLineComments", "<?php // a ?>b<?php # c ?>",
     "<?php:3000 // a :101 ?>:3002 <?php:3000 # c :101 ?>:3002"},
    {"CloseTagInsideBlockCommentAndString", "<?php /* ?> */ '?>' ?>", "<?php:3000 /* ?> */:102 '?>':23 ?>:3002"},
    {"AspTags", "<% if ($a) { %>x<%= $b %>", "<%:3003 if:301 (:9 $a:21 ):10 {:4 %>:3004 <%=:3003 $b:21 %>:3004"},
    {"AspCommentEndsAtAspCloser", "<% // c ?> %>", "<%:3003 // c ?> :101 %>:3004"},
    {"PercentIsOperatorInPhpRegion", "<?php $a %> 1;", "<?php:3000 $a:21 %:26 >:26 1:22 ;:1"},
    {"ScriptTag", "<script language=\"php\">if ($a) {}</script>",
     "<script:3005 >:3008 if:301 (:9 $a:21 ):10 {:4 }:5 </script>:3006"},
    {"ScriptTagSpellings", "<SCRIPT\n LANGUAGE = php ></Script >x<script language='php'>;</script>",
     "<SCRIPT:3005 >:3008 </Script >:3006 <script:3005 >:3008 ;:1 </script>:3006"},
    {"OtherScriptsArePage", "<script>if (a) {}</script><script language=\"javascript\">;</script>", ""},
    {"PageTextHasNoWords", "<p>if (x) { } ; </p>", ""},
};
// The lambda names each instance after Case::Name, so the names within each suite must be unique.
INSTANTIATE_TEST_SUITE_P(Tags, ScannerWords, testing::ValuesIn(kTags),
                         [](const auto& info) { return std::string(info.param.Name); });

// Role cases: the same keyword gets a different kind depending on its neighbours. After ->, ?-> or
// ::, as a declared name, or as a named argument it is a plain name (kind 20). "function" gets
// 1104 only before a body and 20 for a bodyless declaration, a closure or a use import.
const Case kRoles[] = {
    {"KeywordsAsMemberNames", "<?php $a->if; $a?->else; A::for(); A::class; $while;",
     "<?php:3000 $a:21 ->:26 if:20 ;:1 $a:21 ?->:26 else:20 ;:1 A:20 :::26 for:20 (:9 ):10 ;:1 A:20 :::26 class:20 "
     ";:1 $while:21 ;:1"},
    {"KeywordsAsDeclaredNames",
     "<?php function list() {} const DEFAULT = 1; const int IF = 2; enum E { case Default; }",
     "<?php:3000 function:1104 list:20 (:9 ):10 {:4 }:5 const:20 DEFAULT:20 =:26 1:22 ;:1 const:20 int:20 IF:20 =:26 "
     "2:22 ;:1 enum:1114 E:20 {:4 case:806 Default:20 ;:1 }:5"},
    {"NamedArguments", "<?php f(default: 1, if: 2, static: 3);",
     "<?php:3000 f:20 (:9 default:20 ::2 1:22 ,:26 if:20 ::2 2:22 ,:26 static:20 ::2 3:22 ):10 ;:1"},
    {"QualifiedNamesAreOneWord", "<?php \\Foo\\Bar::x(); App\\If\\Case; namespace\\f();",
     "<?php:3000 \\Foo\\Bar:20 :::26 x:20 (:9 ):10 ;:1 App\\If\\Case:20 ;:1 namespace\\f:20 (:9 ):10 ;:1"},
    {"FunctionsWithBodies", "<?php function f() {} function &g(): ?int {} function h();",
     "<?php:3000 function:1104 f:20 (:9 ):10 {:4 }:5 function:1104 &:26 g:20 (:9 ):10 ::2 ?:26 int:20 {:4 }:5 "
     "function:20 h:20 (:9 ):10 ;:1"},
    {"ClosuresAndImports", "<?php $f = function () use ($a) {}; use function A\\b; use function c;",
     "<?php:3000 $f:21 =:26 function:20 (:9 ):10 use:20 (:9 $a:21 ):10 {:4 }:5 ;:1 use:20 function:20 A\\b:20 ;:1 "
     "use:20 function:20 c:20 ;:1"},
    {"ClassLikeDeclarations", "<?php class A extends B {} interface I {} trait T {} $o = new class {};",
     "<?php:3000 class:1114 A:20 extends:20 B:20 {:4 }:5 interface:1114 I:20 {:4 }:5 trait:1114 T:20 {:4 }:5 $o:21 "
     "=:26 new:20 class:20 {:4 }:5 ;:1"},
    {"EnumOnlyBeforeAName", "<?php enum Suit: string {} enum(1); ENUM;",
     "<?php:3000 enum:1114 Suit:20 ::2 string:20 {:4 }:5 enum:20 (:9 1:22 ):10 ;:1 ENUM:20 ;:1"},
    {"Namespaces", "<?php namespace A; namespace B\\C { } namespace { }",
     "<?php:3000 namespace:20 A:20 ;:1 namespace:1114 B\\C:20 {:4 }:5 namespace:1114 {:4 }:5"},
    {"StaticRoles",
     "<?php static::x(); new static; $a instanceof static; static $v; fn(): static => 1; $c ? static fn() => 1 : 0;",
     "<?php:3000 static:20 :::26 x:20 (:9 ):10 ;:1 new:20 static:20 ;:1 $a:21 instanceof:20 static:20 ;:1 "
     "static:404 $v:21 ;:1 fn:20 (:9 ):10 ::2 static:20 =>:26 1:22 ;:1 $c:21 ?:26 static:404 fn:20 (:9 ):10 =>:26 "
     "1:22 ::2 0:22 ;:1"},
    {"Modifiers",
     "<?php abstract class A { final public static ?int $a; var $b; abstract protected function f(); private readonly "
     "int $c; }",
     "<?php:3000 abstract:405 class:1114 A:20 {:4 final:406 public:401 static:404 ?:26 int:20 $a:21 ;:1 var:407 "
     "$b:21 ;:1 abstract:405 protected:402 function:20 f:20 (:9 ):10 ;:1 private:403 readonly:408 int:20 $c:21 ;:1 "
     "}:5"},
    {"ReadonlyCallAndClass", "<?php readonly(); readonly class P {}",
     "<?php:3000 readonly:20 (:9 ):10 ;:1 readonly:408 class:1114 P:20 {:4 }:5"},
    {"MatchDefaultIsNoLabel", "<?php switch ($a) { default: } match ($a) { 1, 2 => 0, default => 1 };",
     "<?php:3000 switch:801 (:9 $a:21 ):10 {:4 default:805 ::2 }:5 match:20 (:9 $a:21 ):10 {:4 1:22 ,:26 2:22 =>:26 "
     "0:22 ,:26 default:20 =>:26 1:22 }:5 ;:1"},
    {"AlternativeSwitchHasNoBlock", "<?php switch (f($a)): case 1: endswitch; switch ($b) {}",
     "<?php:3000 switch:20 (:9 f:20 (:9 $a:21 ):10 ):10 ::2 case:806 1:22 ::2 endswitch:20 ;:1 switch:801 (:9 $b:21 "
     "):10 {:4 }:5"},
    {"StatementKeywords", "<?php do { try { break; } finally { continue; } } while (0); foreach ($a as $b) return;",
     "<?php:3000 do:701 {:4 try:901 {:4 break:1003 ;:1 }:5 finally:20 {:4 continue:1004 ;:1 }:5 }:5 while:601 (:9 "
     "0:22 ):10 ;:1 foreach:501 (:9 $a:21 as:20 $b:21 ):10 return:1005 ;:1"},
    {"HaltCompilerEndsTheCode", "<?php __halt_compiler(); if ( <?php { ?>",
     "<?php:3000 __halt_compiler:20 (:9 ):10 ;:1"},
};
INSTANTIATE_TEST_SUITE_P(Roles, ScannerWords, testing::ValuesIn(kRoles),
                         [](const auto& info) { return std::string(info.param.Name); });

// Lexeme cases: whole strings, heredocs and nowdocs are single words even when they contain
// quotes, braces or their own label plus extra text (EOTX). An open tag inside code splits into <,
// ? and php, and legacy casts with inner spaces are one word.
const Case kLexemes[] = {
    {"InterpolatedBracesStayInTheString", "<?php \"{$a[\"}\"]} ${b} {$c->d(\"{$e}\")}\";",
     "<?php:3000 \"{$a[\"}\"]} ${b} {$c->d(\"{$e}\")}\":23 ;:1"},
    {"HeredocIsOneWord", "<?php $a = <<<EOT\n  {$x['}']} EOTX\n  EOT;\n",
     "<?php:3000 $a:21 =:26 <<<EOT\n  {$x['}']} EOTX\n  EOT:24 ;:1"},
    {"NowdocIsOneWord", "<?php <<<'N'\n{$x\nN . 1;", "<?php:3000 <<<'N'\n{$x\nN:24 .:26 1:22 ;:1"},
    {"ShiftsAndOpenTagInsideCode", "<?php $a << 2 <<= <?php\n;",
     "<?php:3000 $a:21 <<:26 2:22 <<=:26 <:26 ?:26 php:20 ;:1"},
    {"LegacyCastsAndOffsets", "<?php (real) $a{0}; ( unset )$b;",
     "<?php:3000 (real):25 $a:21 {:4 0:22 }:5 ;:1 ( unset ):25 $b:21 ;:1"},
    {"CommentKinds", "<?php /**/ /** doc */ /***/ #[A([']'])] # c\n// d",
     "<?php:3000 /**/:102 /** doc */:103 /***/:102 #[A([']'])]:104 # c:101 // d:101"},
};
INSTANTIATE_TEST_SUITE_P(Lexemes, ScannerWords, testing::ValuesIn(kLexemes),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
