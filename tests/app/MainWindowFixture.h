// A main window with real document windows and language modules, for widget tests; dialogs,
// message boxes and the desktop go through their seams.
#pragma once

#include "Main.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>

#include <gtest/gtest.h>

#include <filesystem>

#include "../TestFiles.h"
#include "CodeView.h"
#include "DesktopSeam.h"
#include "FileDialogSeam.h"
#include "MessageSeam.h"
#include "SysVars.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << text.toStdString(); }
QT_END_NAMESPACE

namespace fs = std::filesystem;
using platform::MessageAnswer;

inline constexpr const char* kPhpA =
    "<?php\nfunction a($x) {\n  if ($x > 1) {\n    echo 'big';\n  } else {\n    echo 'small';\n  }\n}\n";
inline constexpr const char* kPhpB = "<?php\nfor ($i = 0; $i < 3; $i++) {\n  echo $i;\n}\nwhile ($j) { $j--; }\n";

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The language modules live beside the program in the build tree (ctest names it).
    const char* binDir = std::getenv("ORVANE_BIN_DIR");
    ASSERT_NE(binDir, nullptr) << "ORVANE_BIN_DIR is not set";
    savedConfig_ = GlobalConfig;
    form_ = new TMainForm;
    MainForm = form_;
    AppDir = std::string(binDir) + "/";
    form_->resize(1000, 700);
    form_->show();
  }

  void TearDown() override {
    if (!form_) return;
    for (TForm_View* view : form_->Views()) view->SynEdit->setModified(false);
    delete form_;
    MainForm = nullptr;
    GlobalConfig = savedConfig_;
    LineNumbersChecked = false;
  }

  QString Write(const std::string& name, const std::string& bytes) {
    WriteBytes(dir_.File(name), bytes);
    return QString::fromStdString(dir_.File(name));
  }

  // Opens files through the open dialog.
  void Open(const QStringList& files) {
    dialogs_.Answer(files);
    form_->MenuItem_Open->trigger();
  }

  QStringList ViewFiles() const {
    QStringList files;
    for (TForm_View* view : form_->Views()) files << view->FileName;
    return files;
  }

  // Moves a file's time stamp as another program's write would.
  static void Touch(const QString& file, int seconds) {
    const fs::path path = file.toStdString();
    fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(seconds));
  }

  ScratchDir dir_;
  platform::MessageRecorder messages_;
  platform::FileDialogRecorder dialogs_;
  TMainForm* form_ = nullptr;
  TKxConfig savedConfig_;
};
