// Random programs that PHP parses, built from the constructs whose keywords change role with their
// neighbours: the scanner must give every word the kind that PHP's tokenizer implies.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ReferenceTokenizer.h"

namespace {

// Builds a random PHP program from a seed, and the same seed always gives the same text. The
// program is a bracketed namespace whose body leaves PHP for HTML and comes back, followed by a
// global namespace. Depth limits nesting: a Statement above depth 0 picks among 21 forms, and at
// depth 0 only the first four, none of which holds a block.
class ProgramWriter {
 public:
  explicit ProgramWriter(unsigned seed) : random_(seed) {}

  std::string Program() {
    // The first namespace's closing brace comes after the HTML, so the braced namespace spans the
    // ?> ... <?php break.
    return "<?php\nnamespace App\\N" + std::to_string(Pick(100)) + " {\n" + Statements(3) +
           "?>\n<p>page</p>\n<?php\n}\nnamespace {\n" + Statements(2) + "}\n";
  }

 private:
  // Gives a value from 0 to n-1.
  unsigned Pick(unsigned n) { return random_() % n; }
  // One of $va to $vd.
  std::string Var() { return std::string("$v") + char('a' + Pick(4)); }

  std::string Statements(int depth) {
    std::string out;
    // One to four statements.
    for (unsigned n = 1 + Pick(4); n > 0; --n) out += Statement(depth) + "\n";
    return out;
  }

  // At depth 0 a block is just empty braces, which ends the recursion.
  std::string Block(int depth) { return "{\n" + (depth > 0 ? Statements(depth - 1) : "") + "}"; }

  std::string Statement(int depth) {
    const int d = depth - 1;
    // Every form uses d, one less than depth, for its nested blocks and statements.
    switch (depth > 0 ? Pick(21) : Pick(4)) {
      case 0: return Var() + " = " + Expr(1) + ";";
      case 1: return "echo " + Expr(1) + ", " + Expr(1) + ";";
      case 2: return "static " + Var() + " = " + Literal() + ";";
      case 3: return "return " + Expr(1) + ";";
      case 4: return "if (" + Expr(1) + ") " + Block(d) + " elseif (" + Expr(1) + ") " + Block(d) + " else " + Block(d);
      // The empty statements keep an inner if from taking the elseif and else as its own.
      case 5:
        return "if (" + Expr(1) + "):\n" + Statements(d) + ";\nelseif (" + Expr(1) + "):\n" + Statements(d) +
               ";\nelse:\n" + Statements(d) + "endif;";
      case 6:
        // else_label is a label named like a keyword, and the unbraced inner if is followed by
        // else if rather than elseif.
        return "else_label: if (" + Expr(1) + ") " + Var() + " = " + Expr(1) + "; else if (" + Expr(1) + ") " +
               Block(d);
      case 7: return "while (" + Expr(1) + ") " + Block(d);
      case 8: return "while (" + Expr(1) + "):\n" + Statements(d) + "endwhile;";
      case 9: return "for ($i = 0; $i < 3; $i++) " + Block(d);
      case 10: return "foreach (" + Expr(1) + " as $k => " + Var() + "): " + Statements(d) + "endforeach;";
      case 11: return "do " + Block(d) + " while (" + Expr(1) + ");";
      case 12:
        // The second case label ends with a semicolon instead of a colon, which PHP also accepts.
        return "switch (" + Expr(1) + ") {\ncase " + Literal() + ":\n" + Statements(d) + "break;\ncase " + Literal() +
               "; continue;\ndefault:\n" + Statements(d) + "}";
      case 13: return "switch (" + Expr(1) + "):\ncase 1:\n" + Statements(d) + "break;\ndefault: break;\nendswitch;";
      case 14: return "try " + Block(d) + " catch (\\Exception | \\Error $e) " + Block(d) + " finally " + Block(d);
      case 15:
        // The parameters named default and list, the by-reference and variadic ones, and the
        // nullable return type surround keywords with punctuation.
        return "function f" + std::to_string(Pick(1000)) + "(int $default = 1, &$list = [], ...$rest): ?array " +
               Block(d);
      case 16: return Class(d);
      case 17:
        // Enum cases named Default and List and a constant named CASE use keywords as names, while
        // case also starts each enum case; static appears as a return type.
        return "enum E" + std::to_string(Pick(1000)) + ": string {\ncase Default = 'd';\ncase List = 'l';\n" +
               "const CASE = self::Default;\npublic static function fromName(): static " + Block(d) + "\n}";
      // The ?> and { inside the block comment are not code, while the ?> after // ends that line
      // comment and leaves PHP, and # starts a hash comment after coming back.
      case 18: return "/* ?> { */ // c ?>\n<?php # hash\n" + Statement(d);
      // A heredoc with an indented closing EOT, and an interpolated array key that holds a closing
      // brace.
      case 19: return Var() + " = <<<EOT\n  {$a['}']} ${b} " + "\n  EOT;";
      // Case 20 assigns a closure.
      default: return "$f = " + Closure(d) + ";";
    }
  }

  std::string Class(int depth) {
    std::string name = "C" + std::to_string(Pick(1000));
    // Each class extends ArrayObject and mixes member forms that use keywords as names: a method
    // named list with a parameter $if, and a by-reference method named default.
    std::string out = std::string(Pick(2) ? "abstract " : "final ") + "class " + name + " extends \\ArrayObject {\n";
    out += "use T { foo as protected bar; }\n";
    out += "public static int $count = 0;\nprivate readonly ?string $name;\nvar $legacy;\nconst DEFAULT = 1;\n";
    out += "#[Pure]\nabstract protected function describe(): static;\n";
    out += "final public static function create(): static " + Block(depth) + "\n";
    out += "public function list(int $if = 0): void " + Block(depth) + "\n";
    out += "private function &default(): array { return self::$items; }\n";
    return out + "}";
  }

  std::string Closure(int depth) {
    switch (Pick(4)) {
      case 0: return "function ($x) use (&$y) " + Block(depth);
      case 1: return "static function () " + Block(depth);
      case 2: return "static fn($x): static => " + Expr(1);
      // An anonymous class created inside an arrow function.
      default: return "fn() => new class(" + Expr(0) + ") { public function run() " + Block(depth) + " }";
    }
  }

  std::string Literal() {
    // The literals include an interpolated string and a hexadecimal number.
    static const char* kLiterals[] = {"1", "'a'", "2.5", "\"s {$a[1]}\"", "null", "PHP_EOL", "0x1F"};
    return kLiterals[Pick(std::size(kLiterals))];
  }

  std::string Expr(int depth) {
    // At depth 0 an expression is only a variable or a literal.
    if (depth <= 0) return Pick(2) ? Var() : Literal();
    // Many forms put keywords as named arguments, member and constant names, or call names, where
    // their role depends on their neighbours.
    switch (Pick(16)) {
      case 0: return "static::$count + " + Expr(depth - 1);
      case 1: return "new static(" + Expr(depth - 1) + ")";
      case 2: return Var() + " instanceof static ? " + Expr(depth - 1) + " : " + Expr(depth - 1);
      case 3:
        return "match (" + Expr(depth - 1) + ") { 1, 2 => " + Expr(depth - 1) + ", default => " + Literal() + " }";
      case 4: return "f(default: " + Expr(depth - 1) + ", if: 1, class: 2)";
      case 5: return Var() + "->if + " + Var() + "?->class";
      case 6: return "Foo::default() . Foo::class . Foo::FOR";
      case 7: return "[" + Expr(depth - 1) + ", " + Expr(depth - 1) + "]";
      case 8: return "(int) " + Expr(depth - 1);
      case 9: return Expr(depth - 1) + " ?: " + Expr(depth - 1);
      case 10: return "readonly(" + Expr(depth - 1) + ")";
      case 11: return "enum(" + Var() + ")";
      // Interpolation with a closing brace inside an array key, a ${b} form, and a method call
      // whose argument is itself an interpolated string.
      case 12: return "\"x {$a['}']} ${b} {$c->d(\"{$e}\")}\"";
      case 13: return "array_map(" + Closure(0) + ", " + Var() + ")";
      default: return Var() + " + " + Literal();
    }
  }

  std::mt19937 random_;
};

TEST(GeneratedPrograms, KeywordRolesMatchPhpTokenizer) {
  // Without a php binary there is no reference to compare with, so the test is skipped.
  if (!PhpAvailable()) GTEST_SKIP() << "php is not installed: scripts/install-deps.sh installs php-cli";
  std::vector<std::string> texts;
  // Seeds 1 to 300 give the same 300 programs on every run.
  for (unsigned seed = 1; seed <= 300; ++seed) texts.push_back(ProgramWriter(seed).Program());
  std::vector<std::filesystem::path> files = WriteTextFiles("orvane_scanner_programs", texts);
  std::string errors;
  // One php run tokenizes every file; kinds are wanted, so anything php prints besides words, such
  // as a parse error, fails the test before any comparison.
  ReferenceWordsByFile expected = ReferenceWords(files, false, errors);
  ASSERT_TRUE(errors.empty()) << errors.substr(0, 2000);
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(files[i].string());
    // Kinds are compared as well, so a keyword read in the wrong role shows up as a differing kind
    // even when the word bounds agree.
    ExpectSameWords(texts[i], expected[files[i].string()], ScannerWords(texts[i], true));
  }
  // The files are kept after any failure, so the programs named in the traces can be looked at.
  if (!HasFailure()) RemoveTextFiles(files);
}

}  // namespace
