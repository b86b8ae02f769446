// The about box: product name and version, the home page and support links, the source languages
// with those the program can analyse ticked, and a credit to the editor library.
#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

class TForm_About : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_About(QWidget* parent = nullptr);

  QLabel* Label_Name;
  QLabel* Label_Ver;
  QLabel* Label_Website;  // HomePageAddress; a click opens it
  QLabel* Label_Mail;     // SupportMailAddress; a click writes a mail to it
  QLabel* Label7;         // the editor library's credit: looks like a link, does nothing
  QListWidget* CheckListBox;
  QPushButton* OKButton;

  // Ticks the languages whose two modules are present beside the program, and no others.
  void FormShow();
  void Label_WebsiteClick();
  void Label_MailClick();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// The program's one about box; made on first use when start-up has not made it.
extern TForm_About* Form_About;
TForm_About& AboutForm();
