/*
 * Builds structure XML as strings for the flowchart tests by plain concatenation, with Node as the
 * base that every other builder calls. Attribute values are inserted as given, so callers pass
 * text already written with entities such as &#13;&#10;. Each node's EndPos is its BegPos plus 9.
 */
#include "flow_test_xml.h"

namespace flowxml {

std::string Node(const char* element, int mode, const char* name, int begPos, const std::string& children) {
  std::string head = std::string("<") + element + " Mode=\"" + std::to_string(mode) + "\" Name=\"" + name +
                     "\" BegPos=\"" + std::to_string(begPos) + "\" EndPos=\"" + std::to_string(begPos + 9) + "\"";
  // An empty children string gives a self-closing element.
  return children.empty() ? head + "/>" : head + ">" + children + "</" + element + ">";
}

// kBox and Code differ in ShowDetailCode (2 against 1) as well as in their text.
const std::string kBox = R"(<RT_Code Mode="210" BegPos="3" EndPos="9" Text="a;" Name="code" ShowDetailCode="2"/>)";

std::string Code(const std::string& text) {
  return R"(<RT_Code Mode="210" BegPos="3" EndPos="9" Name="code" ShowDetailCode="1" Text=")" + text + "\"/>";
}

std::string Function(const std::string& body) { return Node("RT_FUNCTION", 1201, "f", 0, body); }

std::string Body(const std::string& nodes) { return Node("RT_Body", 503, "Body", 1, nodes); }

// An empty no branch becomes an RT_No with BegPos -1 and no children.
std::string If(const std::string& yes, const std::string& no) {
  return Node("RT_IF", 301, "(a)", 0,
              Node("RT_Yes", 303, "YES", 1, yes) +
                  (no.empty() ? Node("RT_No", 305, "No", -1) : Node("RT_No", 305, "No", 2, no)));
}

std::string For(const std::string& body) { return Node("RT_FOR", 501, "(;;)", 0, Body(body)); }

// Every case item built here has the same Name, "1", and BegPos 4.
std::string Item(const std::string& nodes) { return Node("RT_CASE_ITEM", 804, "1", 4, nodes); }

std::string Switch(const std::string& items) { return Node("RT_CASE", 801, "(x)", 0, items); }

}  // namespace flowxml
