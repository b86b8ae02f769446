// The options dialog: edits the chart and editor settings of GlobalConfig on two pages, with a
// flowchart and an NS chart of a fixed sample tree redrawn from the edited values.
#pragma once

#include <QDialog>

#include "PreviewTree.h"
#include "SysRecords.h"

class ColorComboBox;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;

// The message shown when OK cannot write the settings file.
inline constexpr const char* kInputValueInvalid = "\r\r   ---   Input value is invalid!   ---    \r\r";

class TForm_Options : public QDialog {
  Q_OBJECT
 public:
  // FormCreate: the controls and the sample tree.
  explicit TForm_Options(QWidget* parent = nullptr);
  ~TForm_Options() override;

  QTabWidget* PageControl1;
  QSpinBox* SpinEdit_BaseWidth;
  QSpinBox* SpinEdit_BaseHeight;
  QSpinBox* SpinEdit_SpaceHorz;
  QSpinBox* SpinEdit_SpaceVert;
  ColorComboBox* ColorComboBox_Line;
  ColorComboBox* ColorComboBox_IF;
  ColorComboBox* ColorComboBox_Select;
  QFontComboBox* FontComboBox;
  ColorComboBox* ColorComboBox_Font;
  QSpinBox* SpinEdit_FontSize;
  QComboBox* ComboBox_ChartType;
  QCheckBox* CheckBox_ShowDetailCode;
  QTabWidget* PageControl2;
  QLabel* Image;     // the flowchart preview
  QLabel* Image_NS;  // the NS chart preview
  QSpinBox* SpinEdit_TabStops;
  QSpinBox* SpinEdit_RightMargin;
  QPushButton* Button_OK;
  QPushButton* Button_Cancel;

  // The sample tree both previews draw, and the settings copy they draw with.
  TPreviewTree VST;
  TPreviewTree::Node* SampleTop;
  TKxConfig PreviewConfig;

  // GlobalConfig into the controls and the copy; both previews drawn.
  void FormShow();
  // The chart controls into the copy; both previews redrawn and the selection frame drawn around
  // the sample's last node on the flowchart preview.
  void UpdateConfig();
  // The controls into GlobalConfig, then into Main.ini, then close. When the file cannot be
  // written, says so and stays open.
  void Button_OKClick();
  void Button_CancelClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void CreateChartPage();
  void CreateOtherPage();
  // The chart settings and the detail setting, from their controls into c.
  void ReadChartControls(TKxConfig& c) const;
  void DrawPreviews(bool withFrame);
  bool loading_ = false;
};

// The one options dialog, made with the main window.
extern TForm_Options* Form_Options;
