#include <QApplication>
#include <QMainWindow>

#include "QtMessageSink.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orvane");
  platform::InstallQtMessageSink();
  QMainWindow window;
  window.setWindowTitle("Orvane");
  window.resize(1024, 768);
  window.show();
  return QApplication::exec();
}
