// Turning a source file into a working document window: the text into the editor, the language
// modules over it, the structure XML into the window's document and code tree, and the first
// node drawn.
#pragma once

#include <QString>

#include <string>

#include "SysRecords.h"

class TForm_View;

// Opens fileName into window with a copy of config, with the progress window shown between the
// steps. A file that does not exist changes nothing. A module that cannot be loaded is reported
// in a message box and the window keeps the text. Throws (with a clear text) when the file
// cannot be read, or the structure XML is empty, does not parse or gives no tree; the window's
// tree then stays dead until an open or reload succeeds.
void OpenCodeFile(TForm_View& window, const QString& fileName, TKxConfig config);

// Re-analyses the window's current editor text with its own settings, without the disk and
// without the progress window; fails as OpenCodeFile does.
void ReloadCodeView(TForm_View& window);

// Parses xml into a new document of the window, rebuilds the code tree from it and draws the root's
// first child. Building is set meanwhile and stays set when this throws.
void InstallStructureXml(TForm_View& window, const std::string& xml);
