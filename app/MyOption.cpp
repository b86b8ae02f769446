/*
 * Builds the options dialog: a fixed-size window with a "Chart" page of layout, colour and font
 * controls beside two preview tabs, and an "Other" page for tab stops and right margin. Each time
 * the dialog is shown, FormShow loads GlobalConfig into the controls with loading_ set, so the
 * value-change signals wired in the constructor do not redraw once per control. It then copies
 * GlobalConfig into PreviewConfig and draws both previews once. Later edits to a connected control
 * go through UpdateConfig into PreviewConfig only. GlobalConfig changes only in Button_OKClick,
 * which then writes the settings file.
 */
#include "MyOption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>

#include "ChartNumbers.h"
#include "ColorComboBox.h"
#include "CommandGuard.h"
#include "IniFile.h"
#include "LabelFit.h"
#include "MessageSeam.h"
#include "PreviewFlowChart.h"
#include "PreviewNSChart.h"
#include "Settings.h"
#include "SysVars.h"
#include "XorFrame.h"

// The destructor clears this only when it points at the dialog being destroyed, so it does not
// keep pointing at a dead dialog.
TForm_Options* Form_Options = nullptr;

namespace {

// Widgets made by these helpers belong to parent through Qt's ownership, so the dialog deletes
// them with itself; callers keep only the pointers they later read.
QLabel* AddLabel(QWidget* parent, const char* text, QRect bounds) {
  auto* label = new QLabel(QString::fromUtf8(text), parent);
  label->setGeometry(bounds);
  return label;
}

// The range is set first, so a later setValue is clamped into it: a stored BaseWidth of 500 shows
// as 300, and OK then stores 300.
QSpinBox* AddSpinEdit(QWidget* parent, int minimum, int maximum, QRect bounds) {
  auto* spin = new QSpinBox(parent);
  spin->setRange(minimum, maximum);
  spin->setGeometry(bounds);
  return spin;
}

ColorComboBox* AddColorCombo(QWidget* parent, QRect bounds) {
  auto* combo = new ColorComboBox(parent);
  combo->setGeometry(bounds);
  return combo;
}

void AddTopLine(QWidget* parent, QRect bounds) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  // Only the position and width of bounds are used; the line is always 2 pixels high, whatever
  // height the caller passes.
  line->setGeometry(bounds.x(), bounds.y(), bounds.width(), 2);
}

// A page's panel with a lowered bevel, filling the page.
QFrame* AddPagePanel(QTabWidget* pages, const char* title) {
  // Made without a parent: addTab reparents the panel to the tab widget, which then owns it.
  auto* panel = new QFrame;
  panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pages->addTab(panel, QString::fromUtf8(title));
  return panel;
}

// An image control: the picture at its top-left corner, cut at the control's edges.
QLabel* AddImage(QTabWidget* pages, const char* title) {
  auto* image = new QLabel;
  image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  image->setBackgroundRole(QPalette::Base);
  pages->addTab(image, QString::fromUtf8(title));
  return image;
}

// The selection frame around a node of the flowchart preview: its box widened by half a gap on
// each side and raised by half a gap, from the unscaled settings times Scale.
ChartFrame PreviewSelectionFrame(const TPreviewNode& node, const TKxConfig& config) {
  // Worked example with Scale 1, BaseWidth 20, SpaceHorz 10, SpaceVert 10 and a node at X 100, E
  // 5, W 40, Y 50, H 30: x0 is 75, so the frame is left 70, top 45, right 125, bottom 75.
  const float s = config.Scale;
  const float bw = float(config.BaseWidth) * s, sh = float(config.SpaceHorz) * s, sv = float(config.SpaceVert) * s;
  const float x0 = node.X - node.E - bw, width = node.W + node.E;
  return {RoundHalfEven(x0 - sh / 2.0), RoundHalfEven(node.Y - sv / 2.0), RoundHalfEven(x0 + width + sh / 2.0),
          RoundHalfEven(node.Y + node.H - sv / 2.0)};
}

}  // namespace

// VST is declared before SampleTop, so the tree is already constructed when the sample is built
// into it; reordering those members would build into an unconstructed tree.
TForm_Options::TForm_Options(QWidget* parent) : QDialog(parent), SampleTop(BuildPreviewSampleTree(VST)) {
  setObjectName("Form_Options");
  setWindowTitle("Options");
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  QFont font("Arial");
  font.setPixelSize(12);
  setFont(font);
  // 407 pixels go to the pages and the remaining 41 to the button strip below them.
  setFixedSize(582, 448);
  PageControl1 = new QTabWidget(this);
  PageControl1->setGeometry(0, 0, 582, 407);
  CreateChartPage();
  CreateOtherPage();

  auto* bottomRight = new QWidget(this);
  // 340 plus 242 is 582, so the strip ends at the dialog's right edge.
  bottomRight->setGeometry(340, 407, 242, 41);
  KeepAtRightEdge(bottomRight);
  Button_OK = new QPushButton("&OK", bottomRight);
  Button_OK->setGeometry(64, 8, 75, 25);
  Button_Cancel = new QPushButton("&Cancel", bottomRight);
  Button_Cancel->setGeometry(144, 8, 75, 25);
  // Neither button answers Enter or Escape by itself.
  Button_OK->setAutoDefault(false);
  Button_Cancel->setAutoDefault(false);
  connect(Button_OK, &QPushButton::clicked, this, &TForm_Options::Button_OKClick);
  connect(Button_Cancel, &QPushButton::clicked, this, &TForm_Options::Button_CancelClick);

  // The connections come after both Create calls, because the control pointers are first set
  // there. The tab-stop and right-margin spins also trigger UpdateConfig, although
  // ReadChartControls does not read them.
  for (QSpinBox* spin : {SpinEdit_BaseWidth, SpinEdit_BaseHeight, SpinEdit_SpaceHorz, SpinEdit_SpaceVert,
                         SpinEdit_FontSize, SpinEdit_TabStops, SpinEdit_RightMargin})
    connect(spin, &QSpinBox::valueChanged, this, &TForm_Options::UpdateConfig);
  for (ColorComboBox* combo : {ColorComboBox_Line, ColorComboBox_IF, ColorComboBox_Select, ColorComboBox_Font})
    connect(combo, &ColorComboBox::ColorChanged, this, &TForm_Options::UpdateConfig);
  connect(FontComboBox, &QComboBox::currentTextChanged, this, &TForm_Options::UpdateConfig);

  QWidget* order[] = {
      SpinEdit_BaseWidth, SpinEdit_BaseHeight, SpinEdit_SpaceHorz,      SpinEdit_SpaceVert, PageControl2,
      SpinEdit_FontSize,  FontComboBox,        ColorComboBox_Line,      ColorComboBox_IF,   ColorComboBox_Select,
      ColorComboBox_Font, ComboBox_ChartType,  CheckBox_ShowDetailCode, SpinEdit_TabStops,  SpinEdit_RightMargin,
      Button_OK,          Button_Cancel};
  // Each control is linked to the one before it, so the 17 entries give 16 links and Tab walks
  // them in array order.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  FitLabelsToText(this);
}

TForm_Options::~TForm_Options() {
  if (Form_Options == this) Form_Options = nullptr;
}

void TForm_Options::CreateChartPage() {
  QFrame* panel = AddPagePanel(PageControl1, "Chart");
  AddLabel(panel, "Base Width :", {8, 18, 120, 15});
  SpinEdit_BaseWidth = AddSpinEdit(panel, 2, 300, {128, 16, 97, 21});
  AddLabel(panel, "Base Height :", {8, 42, 120, 15});
  SpinEdit_BaseHeight = AddSpinEdit(panel, 2, 300, {128, 40, 97, 21});
  AddLabel(panel, "Horizontal Spacing :", {8, 66, 120, 15});
  SpinEdit_SpaceHorz = AddSpinEdit(panel, 2, 100, {128, 64, 97, 21});
  AddLabel(panel, "Vertical Spacing :", {8, 90, 120, 15});
  SpinEdit_SpaceVert = AddSpinEdit(panel, 2, 100, {128, 88, 97, 21});
  AddTopLine(panel, {7, 124, 216, 8});
  AddLabel(panel, "Line Color :", {8, 138, 63, 15});
  ColorComboBox_Line = AddColorCombo(panel, {104, 136, 121, 22});
  AddLabel(panel, "IF Color :", {8, 162, 49, 15});
  ColorComboBox_IF = AddColorCombo(panel, {104, 160, 121, 22});
  AddLabel(panel, "Selected Color :", {8, 186, 87, 15});
  ColorComboBox_Select = AddColorCombo(panel, {104, 184, 121, 22});
  AddTopLine(panel, {7, 216, 216, 8});
  AddLabel(panel, "Font Name :", {8, 234, 73, 15});
  FontComboBox = new QFontComboBox(panel);
  FontComboBox->setGeometry(104, 232, 121, 22);
  AddLabel(panel, "Font Color :", {8, 258, 63, 15});
  ColorComboBox_Font = AddColorCombo(panel, {104, 256, 121, 22});
  AddLabel(panel, "Font Size :", {8, 282, 73, 15});
  SpinEdit_FontSize = AddSpinEdit(panel, 4, 72, {104, 280, 121, 21});
  AddTopLine(panel, {7, 312, 216, 8});
  AddLabel(panel, "Default Chart :", {8, 322, 78, 15});
  ComboBox_ChartType = new QComboBox(panel);
  ComboBox_ChartType->addItems({"Flow Chart", "NS Chart"});
  ComboBox_ChartType->setGeometry(104, 320, 121, 23);
  CheckBox_ShowDetailCode = new QCheckBox("Show detail code", panel);
  CheckBox_ShowDetailCode->setGeometry(8, 352, 169, 17);

  PageControl2 = new QTabWidget(panel);
  PageControl2->setGeometry(240, 1, 333, 375);
  Image = AddImage(PageControl2, "Flow Chart");
  Image_NS = AddImage(PageControl2, "NS Chart");
  // The dialog opens on the NS chart preview.
  PageControl2->setCurrentWidget(Image_NS);
}

void TForm_Options::CreateOtherPage() {
  QFrame* panel = AddPagePanel(PageControl1, "Other");
  // The buddy makes Alt+T focus the spin box created in the same statement; Alt+M does the same
  // for the right margin below.
  AddLabel(panel, "&Tab stops", {16, 27, 120, 15})
      ->setBuddy(SpinEdit_TabStops = AddSpinEdit(panel, 0, 255, {128, 24, 97, 21}));
  AddLabel(panel, "Right &margin", {16, 52, 120, 15})
      ->setBuddy(SpinEdit_RightMargin = AddSpinEdit(panel, 0, 65535, {128, 48, 97, 21}));
}

void TForm_Options::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Centred on the available area of the dialog's current screen; with no screen the position is
  // left as it is.
  if (QScreen* desktop = screen()) move(desktop->availableGeometry().center() - rect().center());
  // This runs on every show, so reopening after Cancel reloads GlobalConfig and drops any edits
  // that were not saved.
  FormShow();
}

void TForm_Options::FormShow() {
  const TKxConfig& c = GlobalConfig;
  // The previews are drawn once below, from the whole record, not once per control loaded.
  loading_ = true;
  SpinEdit_TabStops->setValue(c.TabStops);
  SpinEdit_RightMargin->setValue(c.RightMargin);
  SpinEdit_BaseWidth->setValue(c.BaseWidth);
  SpinEdit_BaseHeight->setValue(c.BaseHeight);
  SpinEdit_SpaceHorz->setValue(c.SpaceHorz);
  SpinEdit_SpaceVert->setValue(c.SpaceVert);
  ColorComboBox_Line->SetColor(c.Color_Line);
  ColorComboBox_IF->SetColor(c.Color_IF);
  ColorComboBox_Select->SetColor(c.Color_Selected);
  ColorComboBox_Font->SetColor(c.FontColor);
  SpinEdit_FontSize->setValue(c.FontSize);
  FontComboBox->setEditText(QString::fromStdString(c.FontName));
  CheckBox_ShowDetailCode->setChecked(c.ShowDetailCode);
  // Any kind but 1 opens documents as flowcharts, so a hand-edited other value shows as one.
  ComboBox_ChartType->setCurrentIndex(c.DefaultChartType == 1 ? 1 : 0);
  loading_ = false;
  // The whole record is copied, including fields without controls here, such as Scale, which the
  // previews also use.
  PreviewConfig = GlobalConfig;
  // The first drawing has no selection frame; only later edits add it.
  DrawPreviews(false);
}

void TForm_Options::DrawPreviews(bool withFrame) {
  // Runs inside event handlers, which no exception may leave: a drawing that fails is reported.
  platform::RunGuarded([&] {
    // One image is reused: the NS chart is shown first, then the flowchart overwrites the image.
    // The NS label keeps its own pixmap made from the earlier contents.
    QImage picture;
    const double ratio = devicePixelRatio();
    DrawPreviewNSChart(SampleTop, picture, PreviewConfig, ratio);
    Image_NS->setPixmap(QPixmap::fromImage(picture));
    DrawPreviewFlowChart(SampleTop, picture, PreviewConfig, ratio);
    // The frame is drawn in the edited Color_Selected, around the last node in the subtree of
    // VST's root, so changing that colour shows at once.
    if (withFrame)
      XorFrame(picture, PreviewSelectionFrame(TPreviewTree::LastInSubtree(VST.Root())->Data, PreviewConfig),
               PreviewConfig.Color_Selected);
    Image->setPixmap(QPixmap::fromImage(picture));
  });
}

void TForm_Options::ReadChartControls(TKxConfig& c) const {
  c.BaseWidth = SpinEdit_BaseWidth->value();
  c.BaseHeight = SpinEdit_BaseHeight->value();
  c.SpaceHorz = SpinEdit_SpaceHorz->value();
  c.SpaceVert = SpinEdit_SpaceVert->value();
  c.Color_Line = ColorComboBox_Line->Color();
  c.Color_IF = ColorComboBox_IF->Color();
  c.Color_Selected = ColorComboBox_Select->Color();
  c.FontColor = ColorComboBox_Font->Color();
  // The spin range 4 to 72 keeps the value inside uint8_t.
  c.FontSize = uint8_t(SpinEdit_FontSize->value());
  c.FontName = FontComboBox->currentText().toStdString();
  c.ShowDetailCode = CheckBox_ShowDetailCode->isChecked();
}

void TForm_Options::UpdateConfig() {
  // Blocks the signals fired while FormShow loads the controls.
  if (loading_) return;
  ReadChartControls(PreviewConfig);
  DrawPreviews(true);
}

void TForm_Options::Button_OKClick() {
  TKxConfig& c = GlobalConfig;
  // The spin ranges, 0 to 255 and 0 to 65535, match the uint8_t and uint16_t casts.
  c.TabStops = uint8_t(SpinEdit_TabStops->value());
  c.RightMargin = uint16_t(SpinEdit_RightMargin->value());
  ReadChartControls(c);
  // Index 0 (Flow Chart) or 1 (NS Chart) is stored as the kind.
  c.DefaultChartType = uint8_t(ComboBox_ChartType->currentIndex());
  // GlobalConfig is already changed before the write, so on a failure the program keeps the new
  // values in memory while the dialog stays open.
  try {
    StoreMainIni(MainIniPath());
  } catch (const platform::IniFileError&) {
    platform::ShowMessage(kInputValueInvalid);
    return;
  }
  close();
}

void TForm_Options::Button_CancelClick() { close(); }
