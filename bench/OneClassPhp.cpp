/*
 * Builds the text of a PHP file of one class by appending generated methods until the file nears
 * the size asked for, and writes it to a temporary file unless the environment names a real one.
 * Method makes one method from a generator shared across the whole file, and OneClassPhp seeds
 * that generator with a fixed value, so the same size always gives the same text.
 */
#include "OneClassPhp.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace {

std::string Method(std::mt19937& random, int index) {
  // Each call draws from random and yields a number in [0, limit) as text, so every draw shifts
  // all later methods.
  auto n = [&](int limit) { return std::to_string(random() % unsigned(limit)); };
  const std::string id = std::to_string(index);
  std::string text =
      "\t/**\n\t * Writes part " + id +
      " of the page: checks the arguments, lays out the cells and\n"
      "\t * returns the new position.\n\t * @param $x (float) abscissa\n\t * @param $y (float) ordinate\n"
      "\t * @return float\n\t * @public\n\t */\n"
      "\tpublic function writePart" +
      id +
      "($x, $y, $cells=array(), $border=0, $fill=false) {\n"
      "\t\t$x = floatval($x);\n\t\t$y = floatval($y);\n"
      "\t\tif ($this->rtl) {\n\t\t\t$x = $this->w - $x - " +
      n(20) +
      ";\n"
      "\t\t} elseif (isset($this->cell_margin['L'])) {\n\t\t\t$x += $this->cell_margin['L'];\n"
      "\t\t} else {\n\t\t\t$x = max(0, $x);\n\t\t}\n"
      "\t\t$h = 0;\n"
      "\t\tforeach ($cells as $key => $cell) {\n"
      "\t\t\tif (empty($cell['text'])) {\n\t\t\t\tcontinue;\n\t\t\t}\n"
      "\t\t\t$w = $this->GetStringWidth($cell['text'], '', '', " +
      n(12) +
      ");\n"
      "\t\t\tswitch ($cell['align']) {\n"
      "\t\t\t\tcase 'C': {\n\t\t\t\t\t$x += ($cell['w'] - $w) / 2;\n\t\t\t\t\tbreak;\n\t\t\t\t}\n"
      "\t\t\t\tcase 'R': {\n\t\t\t\t\t$x += $cell['w'] - $w;\n\t\t\t\t\tbreak;\n\t\t\t\t}\n"
      "\t\t\t\tdefault: {\n\t\t\t\t\t$x += $this->cMargin;\n\t\t\t\t\tbreak;\n\t\t\t\t}\n\t\t\t}\n"
      "\t\t\t$this->_out(sprintf('%F %F Td (%s) Tj', $x * $this->k, ($this->h - $y) * $this->k, "
      "$this->_escape($cell['text'])));\n"
      "\t\t\t$h = max($h, $cell['h']);\n\t\t}\n";
  // About one method in three gets the loop and one in four the while; reordering these draws
  // changes every later method.
  if (random() % 3 == 0)
    text += "\t\tfor ($i = 0; $i < " + n(10) +
            "; ++$i) {\n\t\t\t$this->lasth += $i * $this->FontSize;\n"
            "\t\t\tif ($this->lasth > $this->PageBreakTrigger) {\n\t\t\t\t$this->AddPage();\n\t\t\t}\n\t\t}\n";
  if (random() % 4 == 0)
    text +=
        "\t\twhile ($border > 0) {\n\t\t\t$border = intval($border / 2);\n\t\t\t$this->Line($x, $y, "
        "$x + $border, $y);\n\t\t}\n";
  return text + "\t\treturn $y + $h;\n\t}\n\n";
}

}  // namespace

std::string OneClassPhp(size_t bytes) {
  std::mt19937 random(1906);
  std::string text =
      "<?php\n//============================================================+\n// File name   : "
      "pages.php\n// Description : writes pages of a "
      "document\n//============================================================+\n\n"
      "/**\n * Writes the pages of a document.\n */\nclass PAGES {\n\n"
      "\tprotected $page;\n\tprotected $n;\n\tprotected $w = 210.0;\n\tprotected $h = 297.0;\n\n";
  // Stops once within 40 bytes of the size asked for; the last method may run past it, so the
  // length is only about bytes.
  for (int i = 0; text.size() + 40 < bytes; ++i) text += Method(random, i);
  return text + "} // END OF CLASS\n";
}

std::string LargeOneClassFile() {
  // A non-empty variable is returned as the path as it stands, without checking that the file
  // exists.
  if (const char* real = std::getenv("ORVANE_BENCH_PHP"); real && *real) return real;
  const std::filesystem::path path = std::filesystem::temp_directory_path() / "orvane_one_class.php";
  // 1u << 20 is 1 MiB; the file is written again on every call.
  std::ofstream(path, std::ios::binary) << OneClassPhp(1u << 20);
  return path.string();
}
