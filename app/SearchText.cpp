/*
 * Holds the search dialog and its history of search texts in the editable combo box. The history
 * changes only when the dialog is accepted: done routes OK through FormCloseQuery, which puts the
 * current text at the front. SearchText and Options read the controls for callers after the dialog
 * closes.
 */
#include "SearchText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "FormOnFirstUse.h"

TForm_Search* Form_Search = nullptr;

TForm_Search& SearchForm() { return FormOnFirstUse(Form_Search); }

// Removes the first entry equal to text, ignoring case, then puts text in front with its own
// casing. For example, ["Foo", "bar"] with "BAR" gives ["BAR", "Foo"].
QStringList AddToHistory(QStringList history, const QString& text) {
  for (qsizetype i = 0; i < history.size(); ++i) {
    if (history[i].compare(text, Qt::CaseInsensitive) == 0) {
      history.removeAt(i);
      break;
    }
  }
  history.prepend(text);
  return history;
}

namespace {

// group must already have a layout, as the constructor installs before calling this.
QCheckBox* AddCheckBox(QGroupBox* group, const char* caption) {
  auto* box = new QCheckBox(caption, group);
  group->layout()->addWidget(box);
  return box;
}

}  // namespace

TForm_Search::TForm_Search(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("Form_Search");
  setWindowTitle("Search Text");

  auto* label = new QLabel("&Search for:", this);
  ComboBox_SearchText = new QComboBox(this);
  ComboBox_SearchText->setEditable(true);
  ComboBox_SearchText->setInsertPolicy(QComboBox::NoInsert);  // the history is kept on OK only
  // The completer's suggestions match the typed text's case exactly.
  ComboBox_SearchText->completer()->setCaseSensitivity(Qt::CaseSensitive);
  label->setBuddy(ComboBox_SearchText);

  gbSearchOptions = new QGroupBox("Options", this);
  new QVBoxLayout(gbSearchOptions);
  CheckBox_CaseSensitive = AddCheckBox(gbSearchOptions, "C&ase sensitivity");
  CheckBox_WholeWords = AddCheckBox(gbSearchOptions, "&Whole words only");
  CheckBox_EntireScope = AddCheckBox(gbSearchOptions, "Entire scope");
  CheckBox_SelectedOnly = AddCheckBox(gbSearchOptions, "&Selected text only");

  RadioGroup_Direction = new QGroupBox("Direction", this);
  auto* direction = new QVBoxLayout(RadioGroup_Direction);
  RadioButton_Forward = new QRadioButton("&Forward", RadioGroup_Direction);
  RadioButton_Backward = new QRadioButton("&Backward", RadioGroup_Direction);
  direction->addWidget(RadioButton_Forward);
  direction->addWidget(RadioButton_Backward);
  // Forward is the default; the two radio buttons share a parent, so checking one unchecks the
  // other.
  RadioButton_Forward->setChecked(true);

  btnOK = new QPushButton("OK", this);
  btnOK->setDefault(true);
  btnCancel = new QPushButton("Cancel", this);
  connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);

  auto* searchRow = new QHBoxLayout;
  searchRow->addWidget(label);
  searchRow->addWidget(ComboBox_SearchText, 1);
  auto* layout = new QGridLayout(this);
  layout->addLayout(searchRow, 0, 0, 1, 2);
  layout->addWidget(gbSearchOptions, 1, 0, 2, 1);
  layout->addWidget(RadioGroup_Direction, 1, 1);
  layout->addLayout(buttons, 2, 1, Qt::AlignBottom);
  // The dialog keeps the size its layout asks for and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TForm_Search::SearchText() const { return ComboBox_SearchText->currentText(); }

SearchOptions TForm_Search::Options() const {
  SearchOptions options;
  options.CaseSensitive = CheckBox_CaseSensitive->isChecked();
  options.WholeWords = CheckBox_WholeWords->isChecked();
  options.Backward = RadioButton_Backward->isChecked();
  options.EntireScope = CheckBox_EntireScope->isChecked();
  options.SelectedOnly = CheckBox_SelectedOnly->isChecked();
  return options;
}

void TForm_Search::FormCloseQuery() {
  const QString text = SearchText();
  // An empty text leaves the history unchanged.
  if (text.isEmpty()) return;
  QStringList history;
  for (int i = 0; i < ComboBox_SearchText->count(); ++i) history << ComboBox_SearchText->itemText(i);
  ComboBox_SearchText->clear();
  ComboBox_SearchText->addItems(AddToHistory(history, text));
  // clear() also emptied the edit field, so the searched text is put back.
  ComboBox_SearchText->setEditText(text);
}

void TForm_Search::done(int result) {
  // Only OK records the text in the history; Cancel and the close button leave it as it was.
  if (result == QDialog::Accepted) FormCloseQuery();
  QDialog::done(result);
}
