// Search > "Find .." and "Search Again": the search dialog's text and options applied to the active
// document window's editor.
#include "CodeView.h"
#include "Main.h"
#include "ModalDialogSeam.h"
#include "SearchText.h"

void TMainForm::MenuItem_FindClick() {
  TForm_View* view = ActiveView();
  if (!view) return;
  TForm_Search& dialog = SearchForm();
  if (platform::ShowModalDialog(dialog) != QDialog::Accepted) return;
  SynEditSearch.Search(*view->SynEdit, dialog.SearchText(), dialog.Options());
}

void TMainForm::MenuItem_SearchAgainClick() {
  TForm_View* view = ActiveView();
  const TForm_Search& dialog = SearchForm();
  if (!view || dialog.SearchText().isEmpty()) return;
  SynEditSearch.SearchAgain(*view->SynEdit, dialog.SearchText(), dialog.Options());
}
