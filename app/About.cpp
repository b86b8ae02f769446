/*
 * Builds the fixed-size about dialog: a large name and version label, a disabled check list of
 * source languages, two link-styled address labels, a credit label and an OK button that accepts.
 * The dialog filters the two address labels' events itself, so a left-button release on one opens
 * its address through the desktop. Each time the dialog is shown, its labels are fitted to their
 * text, and then each language row is ticked when its code is nonzero and its modules are found in
 * the program's folder. The one instance lives in Form_About and is handed out by AboutForm.
 */
#include "About.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include <cstdint>

#include "DesktopSeam.h"
#include "FormOnFirstUse.h"
#include "LabelFit.h"
#include "LanguageModules.h"
#include "LanguageTable.h"
#include "ProductInfo.h"
#include "SysVars.h"
#include "ToolbarIcons.h"

TForm_About* Form_About = nullptr;

TForm_About& AboutForm() { return FormOnFirstUse(Form_About); }

namespace {

// The list's items as shown, each with the language code whose modules it needs (0: none exist).
const struct {
  const char* Caption;
  uint8_t Language;
} kLanguages[] = {{"Java       ", 1}, {"C          ", 2}, {"PHP        ", 3},  {"Cpp        ", 2},
                  {"VB         ", 0}, {"C#     ", 6},     {"Python     ", 0},  {"JavaScript ", 0},
                  {"Perl       ", 0}, {"Ruby       ", 0}, {"Delphi     ", 11}, {"PLSQL      ", 0}};

// Sizes are set in pixels, not points, so text stays in step with the pixel geometry the dialog is
// laid out in.
QFont MakeFont(const char* family, int pixelSize, bool bold) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

// The label sits at a fixed box, which is also its smallest size. The parent owns it, so the
// caller may drop the returned pointer.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QRect& bounds, const QFont& font) {
  auto* label = new QLabel(text, parent);
  label->setGeometry(bounds);
  label->setMinimumSize(bounds.size());
  label->setFont(font);
  return label;
}

// A label in link style: Arial, blue, underlined, with a pointing hand.
QLabel* MakeLinkLabel(QWidget* parent, const QString& text, const QRect& bounds) {
  QFont font = MakeFont("Arial", 13, false);
  font.setUnderline(true);
  QLabel* label = MakeLabel(parent, text, bounds, font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, Qt::blue);
  label->setPalette(palette);
  label->setCursor(Qt::PointingHandCursor);
  return label;
}

}  // namespace

// The window hints give a title, a system menu and a close button, with no minimize or maximize
// buttons.
TForm_About::TForm_About(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setObjectName("Form_About");
  setWindowTitle("About ");
  setWindowIcon(MakeToolIcon(ToolIcon::Help));
  setFixedSize(450, 360);
  QFont font = MakeFont("Microsoft Sans Serif", 12, false);
  setFont(font);
  // Black text is the dialog-wide default; the link labels override it with blue in their own
  // palettes.
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, Qt::black);
  setPalette(palette);

  // The name, the version and the two addresses are filled in by the main window at start-up.
  Label_Name = MakeLabel(this, {}, {32, 13, 247, 38}, MakeFont("Georgia", 32, true));
  Label_Ver = MakeLabel(this, {}, {288, 56, 36, 16}, MakeFont("Verdana", 13, true));
  MakeLabel(this, "support language", {8, 80, 96, 15}, font);
  // The panel is disabled, so the user can neither tick nor untick an item.
  auto* panel = new QFrame(this);
  panel->setObjectName("Panel1");
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  panel->setGeometry(8, 104, 129, 195);
  panel->setEnabled(false);
  CheckListBox = new QListWidget(panel);
  CheckListBox->setObjectName("CheckListBox");
  CheckListBox->setGeometry(1, 1, 127, 193);
  CheckListBox->setFrameShape(QFrame::NoFrame);
  // The list takes the dialog's background instead of the usual white base, so it reads as part of
  // the panel.
  CheckListBox->viewport()->setBackgroundRole(QPalette::Window);
  // FormShow reads row i's language from kLanguages[i], so rows must be created in table order,
  // one per entry.
  for (const auto& entry : kLanguages) {
    auto* item = new QListWidgetItem(entry.Caption, CheckListBox);
    // A width of 0 lets the view choose the width. Twelve rows of 15 pixels make 180, which fits
    // within the 193-pixel-high list.
    item->setSizeHint(QSize(0, 15));
    // Setting a check state is what gives each item its check box; every row starts unticked until
    // FormShow runs.
    item->setCheckState(Qt::Unchecked);
  }
  MakeLabel(this, "website:", {144, 104, 45, 15}, font);
  Label_Website = MakeLinkLabel(this, {}, {160, 120, 132, 16});
  MakeLabel(this, "support:", {144, 144, 44, 15}, font);
  Label_Mail = MakeLinkLabel(this, {}, {160, 160, 144, 16});
  MakeLabel(this, "Thanks", {144, 192, 40, 15}, font);
  // No event filter is installed on this label, so a click on it has no effect.
  Label7 = MakeLinkLabel(this, "QScintilla", {160, 208, 46, 16});
  auto* bevel = new QFrame(this);
  bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
  bevel->setGeometry(8, 303, 433, 10);
  OKButton = new QPushButton("&OK", this);
  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(184, 321, 89, 25);
  // As the default button, OK also answers the Enter key.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  // Only these two labels report to eventFilter.
  Label_Website->installEventFilter(this);
  Label_Mail->installEventFilter(this);
}

void TForm_About::showEvent(QShowEvent* event) {
  // The name, version and addresses are set after construction.
  FitLabelsToText(this);
  // The ticks are worked out again on every show, so modules added or removed while the program
  // runs show up the next time the box opens.
  FormShow();
  QDialog::showEvent(event);
}

void TForm_About::FormShow() {
  for (int i = 0; i < CheckListBox->count(); ++i) {
    const uint8_t language = kLanguages[i].Language;
    // A code of 0 short-circuits the check, so no folder is searched. For example, the "VB" row
    // always stays unticked, while the "C" and "Cpp" rows share code 2 and are always ticked
    // together.
    const bool present = language != 0 && LanguageModulesPresent(ModuleFolder(AppDir, language));
    CheckListBox->item(i)->setCheckState(present ? Qt::Checked : Qt::Unchecked);
  }
}

bool TForm_About::eventFilter(QObject* watched, QEvent* event) {
  // The action fires on release rather than press, and only for the left button. The cast relies
  // on the event type checked first.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == Label_Website) Label_WebsiteClick();
    if (watched == Label_Mail) Label_MailClick();
  }
  // The event is passed on rather than consumed, so the labels still receive it.
  return QDialog::eventFilter(watched, event);
}

// The desktop's answer is not looked at: without a browser or mail program the box just stays open.
void TForm_About::Label_WebsiteClick() { platform::OpenWithDesktop(QUrl(HomePageAddress)); }

// The mailto: scheme makes the desktop give the address to the mail program rather than to a
// browser.
void TForm_About::Label_MailClick() { platform::OpenWithDesktop(QUrl(QString("mailto:") + SupportMailAddress)); }
