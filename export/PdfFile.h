// Printed pages as a PDF file, written like every export: whole, or not at all.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QPrinter;

// Writes a PDF document's bytes to fileName in one atomic step. Throws ExportError.
void WritePdfFile(const QString& fileName, const QByteArray& bytes);

// Sets printer to write PDF, runs print, and writes the pages to fileName in one atomic step; an
// existing file stays as it was when printing or writing fails. Throws ExportError.
void PrintToPdfFile(QPrinter& printer, const QString& fileName, const std::function<void()>& print);
