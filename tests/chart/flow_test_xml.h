// Structure XML written inline for flowchart tests.
#pragma once

#include <string>

namespace flowxml {

// An element with a kind, a name, a source range starting at begPos, and children.
std::string Node(const char* element, int mode, const char* name, int begPos, const std::string& children = "");
// A code node shown by its kind caption.
extern const std::string kBox;
// A code node shown with its text (line breaks written as &#13;&#10;).
std::string Code(const std::string& text);
std::string Function(const std::string& body);
std::string Body(const std::string& nodes);
// An if with a then branch and an else branch; an empty else gives the branch without source.
std::string If(const std::string& yes, const std::string& no);
std::string For(const std::string& body);
std::string Item(const std::string& nodes);
std::string Switch(const std::string& items);

}  // namespace flowxml
