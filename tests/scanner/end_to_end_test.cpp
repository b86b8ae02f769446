// KxReserve and KxXML together, as the program runs them: a PHP page becomes the structure XML of
// its functions, branches, loops, switches and jumps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CountedData.h"
#include "MessageSeam.h"
#include "ModuleEntries.h"
#include "ModuleLoader.h"
#include "XmlDoc.h"

namespace {

// The folder of the built modules, or the working directory when ORVANE_BIN_DIR is unset.
std::string BinDir() {
  const char* bin = std::getenv("ORVANE_BIN_DIR");
  return bin ? bin : ".";
}

// Reads a fixture from tests/data/scanner under ORVANE_SOURCE_DIR, or under the working directory
// when that is unset.
std::string ReadFixture(const std::string& name) {
  const char* source = std::getenv("ORVANE_SOURCE_DIR");
  std::ifstream in(std::filesystem::path(source ? source : ".") / "tests/data/scanner" / name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// Element names with their Name attributes, one line each, indented by depth.
void Outline(XmlNode node, int depth, std::string& out) {
  for (XmlNode child = node.first_child(); child; child = child.next_sibling()) {
    // Text and other nodes that are not elements are skipped.
    if (child.type() != pugi::node_element) continue;
    out += std::string(size_t(depth) * 2, ' ') + child.name();
    // RT_Code elements are listed without a Name.
    if (std::string_view(child.name()) != "RT_Code") out += std::string(" ") + child.attribute("Name").value();
    out += '\n';
    Outline(child, depth + 1, out);
  }
}

// Both modules loaded for one call each, the way the open pipeline does.
std::string StructureOf(const std::string& source) {
  // The source is copied into a counted string that both modules read; the text, the words and the
  // XML are each freed here once the result has been copied out.
  char* text = AllocCountedString(source);
  TKxWords words = nullptr;
  {
    // Each module is unloaded at the end of its block, before the next one is loaded; the words
    // from the scanner are used after it is unloaded and are freed with FreeWords.
    platform::LoadedModule scanner(BinDir() + "/Languages/PHP/KxReserve.so");
    auto getReserves = scanner.EntryAs<GetReservesProc>(kGetReservesEntry);
    EXPECT_NE(getReserves, nullptr) << scanner.Error();
    // When the entry is missing, the failure is already recorded and words stays null.
    if (getReserves) getReserves(&words, text, 0, int32_t(source.size()), 0);
  }
  char* xml = nullptr;
  {
    platform::LoadedModule builder(BinDir() + "/Languages/PHP/KxXML.so");
    auto getXml = builder.EntryAs<GetXMLProc>(kGetXMLEntry);
    EXPECT_NE(getXml, nullptr) << builder.Error();
    if (getXml) getXml(&xml, text, words, 0);
  }
  // The XML is copied into a std::string before its counted buffer is freed.
  std::string result(CountedStringView(xml));
  FreeCountedString(xml);
  FreeWords(words);
  FreeCountedString(text);
  return result;
}

TEST(EndToEnd, PhpPageBecomesItsStructure) {
  platform::MessageRecorder messages;
  std::string xml = StructureOf(ReadFixture("report_page.php"));
  // Any message from either module fails the test, and the first one is printed.
  EXPECT_TRUE(messages.Texts().empty()) << messages.Texts().front();
  pugi::xml_document doc;
  ParseStructureXml(doc, xml);
  std::string outline;
  Outline(doc, 0, outline);
  // foreach and for both appear as RT_FOR, do-while as RT_REPEAT, and switch as RT_CASE with one
  // RT_CASE_ITEM per label, named by the label's expression or default. An if without else still
  // gets an empty RT_No, and code between structures becomes RT_Code.
  EXPECT_EQ(outline,
            "Root Root\n"
            "  RT_Code\n"  // namespace Shop;
            "  RT_FUNCTION Report\n"
            "    RT_Code\n"  // the property and the abstract method
            "    RT_FUNCTION add\n"
            "      RT_IF (empty($row['qty']))\n"
            "        RT_Yes YES\n"
            "          RT_JUMP return $this;\n"
            "        RT_No No\n"
            "          RT_IF ($row['qty'] < 0)\n"
            "            RT_Yes YES\n"
            "              RT_Code\n"
            "            RT_No No\n"
            "              RT_Code\n"
            "      RT_JUMP return $this;\n"
            "    RT_FUNCTION total\n"
            "      RT_Code\n"
            "      RT_FOR ($this->rows as $row)\n"
            "        RT_Body Body\n"
            "          RT_IF ($row['void'])\n"
            "            RT_Yes YES\n"
            "              RT_JUMP continue;\n"
            "            RT_No No\n"
            "          RT_Code\n"
            "      RT_JUMP return $sum;\n"
            "  RT_FUNCTION grade\n"
            "    RT_CASE (true)\n"
            "      RT_CASE_ITEM $total > 1000\n"
            "        RT_JUMP return 'A';\n"
            "      RT_CASE_ITEM $total > 100\n"
            "        RT_Code\n"
            "        RT_JUMP break;\n"
            "      RT_CASE_ITEM default\n"
            "        RT_Code\n"
            "    RT_Code\n"
            "    RT_REPEAT ($tries < 3)\n"
            "      RT_Body Body\n"
            "        RT_Code\n"
            "    RT_FOR ($i = 0; $i < 3; $i++)\n"
            "      RT_Body Body\n"
            "        RT_WHILE (false)\n"
            "          RT_Body Body\n"
            "            RT_JUMP break 2;\n"
            "    RT_JUMP return $grade;\n"
            "  RT_Code\n"  // <?= htmlspecialchars($title) ?>
            "  RT_IF ($report->total() > 0)\n"
            "    RT_Yes YES\n"
            "      RT_Code\n"
            "    RT_No No\n");
}

}  // namespace
