// The program: start-up, then the message loop until the main window closes.
#include <QApplication>
#include <QScreen>

#include "About.h"
#include "CodePrintForm.h"
#include "Main.h"
#include "ProductInfo.h"
#include "QtMessageSink.h"
#include "ReportPreview.h"
#include "SearchText.h"
#include "ShowProgress.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(ApplicationTitle);
  platform::InstallQtMessageSink();
  MainForm = new TMainForm;
  Form_About = new TForm_About;
  Form_Search = new TForm_Search;
  Form_Print = new TForm_Print;
  Form_CodePrint = new TForm_CodePrint;
  Form_progress = new TForm_ShowProgress;
  // Without a window manager (a bare X server) maximising does nothing: take the screen first.
  MainForm->setGeometry(MainForm->screen()->availableGeometry());
  MainForm->showMaximized();
  const int result = QApplication::exec();
  delete Form_progress;
  delete Form_CodePrint;
  delete Form_Print;
  delete Form_Search;
  delete Form_About;
  delete MainForm;
  return result;
}
