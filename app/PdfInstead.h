// PDF files in the print previews: their dialogs, and the offer to save the pages as PDF when no
// printer is installed.
#pragma once

#include <QString>

#include "FileDialogSeam.h"

inline constexpr const char* kNoPrinterText = "No printer is installed.\rSave the pages as a PDF file instead?";

// An open or save dialog for PDF files.
platform::FileDialogRequest PdfFileDialog(platform::FileDialogKind kind, const QString& title);

// Says that no printer is installed and offers to save the pages as PDF: the chosen file name, or
// empty when the offer is declined or the dialog cancelled.
QString AskPdfInsteadOfPrinter();
