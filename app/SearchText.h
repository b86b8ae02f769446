// The search dialog: the text to find with its history, the search options and the direction. It
// is made once and kept, so its text, options and history carry over from one search to the next.
#pragma once

#include <QDialog>
#include <QStringList>

#include "EditorSearch.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;

// The history after text was searched for: text at the top, replacing an entry that differs from
// it only in letter case.
QStringList AddToHistory(QStringList history, const QString& text);

class TForm_Search : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_Search(QWidget* parent = nullptr);

  QComboBox* ComboBox_SearchText;  // editable; its list is the history, newest first
  QGroupBox* gbSearchOptions;
  QCheckBox* CheckBox_CaseSensitive;
  QCheckBox* CheckBox_WholeWords;
  QCheckBox* CheckBox_EntireScope;
  QCheckBox* CheckBox_SelectedOnly;
  QGroupBox* RadioGroup_Direction;
  QRadioButton* RadioButton_Forward;
  QRadioButton* RadioButton_Backward;
  QPushButton* btnOK;
  QPushButton* btnCancel;

  QString SearchText() const;
  SearchOptions Options() const;

  // Closing with OK: a non-empty text goes to the top of the history.
  void FormCloseQuery();
  void done(int result) override;
};

// The program's one search dialog; made on first use when start-up has not made it.
extern TForm_Search* Form_Search;
TForm_Search& SearchForm();
