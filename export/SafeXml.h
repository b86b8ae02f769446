// Exported XML that a strict XML 1.0 parser accepts, whatever the structure XML's texts hold.
#pragma once

#include <string>

#include "XmlDoc.h"

// The document as UTF-8 bytes without indentation, every attribute value and text made safe
// first (XmlSafeText); with lineBreaks each element starts a line.
std::string SaveExportXml(pugi::xml_document& doc, bool lineBreaks = false);

// Appends node with its subtree to bytes as SaveExportXml writes it without line breaks, for parts
// written a piece at a time.
void AppendExportXml(pugi::xml_node node, std::string& bytes);

// Puts the declaration of an Office package part before everything in doc: version 1.0, UTF-8,
// standalone.
void DeclareStandalonePart(pugi::xml_document& doc);
