// What the Open command does with the names the open dialog returns.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// The language code of a file by its extension, compared lower-cased: .c and .cpp 2, .java 1,
// .cs 6, .php 3, .pas and .dpr 11; any other extension keeps current.
uint8_t LanguageCodeOfFile(const QString& fileName, uint8_t current);

// Whether two names reach one file: the same cleaned absolute path (a ./ or ../ step), or the same
// device and inode (a symbolic or a hard link).
bool SameSourceFile(const QString& first, const QString& second);

// The files to open, in the dialog's order, each .dsp project replaced by the sources it lists.
QStringList ExpandProjectFiles(const QStringList& chosen);
