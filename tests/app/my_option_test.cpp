/*
 * Drives the Options dialog against a scratch Main.ini. Showing the dialog loads the stored
 * settings into its controls and previews, OK takes them into GlobalConfig and writes the file,
 * and Cancel takes nothing. Before each test the fixture points AppDir at a scratch folder, writes
 * the hand-made file and loads it, and afterwards it restores the globals it changed. The last
 * tests read pixels from both preview images to check the selection frame and the line colour.
 */
#include "MyOption.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "../TestFiles.h"
#include "ColorComboBox.h"
#include "MessageSeam.h"
#include "Settings.h"
#include "SysVars.h"

namespace {

// A hand-written Main.ini with a comment, a key the dialog does not write and CR LF line ends.
constexpr const char* kIni =
    "; kept as it is\r\n"
    "[Main]\r\n"
    "MaxWidth=5000\r\n"
    "BaseWidth=400\r\n"
    "DefaultChartType=1\r\n"
    "FontName=DejaVu Sans\r\n";

class OptionsDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    AppDir = dir_.Path().string() + "/";
    WriteBytes(MainIniPath(), kIni);
    LoadMainIni(MainIniPath());
  }
  void TearDown() override {
    GlobalConfig = savedConfig_;
    AppDir = savedAppDir_;
    MaxWidth = savedMaxWidth_;
    MaxHeight = savedMaxHeight_;
  }

  // Shows the dialog as the Options command does, without waiting for it to close.
  void Show() {
    dialog_.show();
    ASSERT_TRUE(dialog_.isVisible());
  }

  // Reads the flowchart preview as the pixmap its label currently shows.
  QImage FlowPreview() const { return dialog_.Image->pixmap().toImage(); }

  ScratchDir dir_;
  platform::MessageRecorder messages_;
  TForm_Options dialog_;

 private:
  // These are captured when the fixture is constructed, before SetUp changes the globals, so
  // TearDown can put the earlier values back.
  TKxConfig savedConfig_ = GlobalConfig;
  std::string savedAppDir_ = AppDir;
  int32_t savedMaxWidth_ = MaxWidth, savedMaxHeight_ = MaxHeight;
};

TEST_F(OptionsDialog, OpensWithTheStoredValuesAndOkWritesThemBack) {
  Show();
  EXPECT_EQ(dialog_.ComboBox_ChartType->currentText(), "NS Chart");
  // 400 is beyond the spin edit, which shows 300; the previews still draw the stored 400.
  EXPECT_EQ(dialog_.SpinEdit_BaseWidth->value(), 300);
  EXPECT_EQ(dialog_.PreviewConfig.BaseWidth, 400);
  EXPECT_EQ(FlowPreview().width(), 840);  // E 10 + W 810 + 2 SH
  EXPECT_EQ(dialog_.PageControl2->currentIndex(), 1);

  // OK writes the spin edit's 300, not the stored 400.
  dialog_.Button_OK->click();
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(GlobalConfig.BaseWidth, 300);
  EXPECT_EQ(GlobalConfig.DefaultChartType, 1);
  // Keys already in the file are rewritten where they stand, with the comment and MaxWidth kept.
  // The remaining keys follow in the dialog's order, then an [Editor] section, all with CR LF line
  // ends.
  EXPECT_EQ(ReadBytes(MainIniPath()),
            "; kept as it is\r\n"
            "[Main]\r\n"
            "MaxWidth=5000\r\n"
            "BaseWidth=300\r\n"
            "DefaultChartType=1\r\n"
            "FontName=DejaVu Sans\r\n"
            "BaseHeight=20\r\n"
            "SpaceVert=20\r\n"
            "SpaceHorz=10\r\n"
            "Color_Line=128\r\n"
            "Color_IF=65280\r\n"
            "Color_Selected=16776960\r\n"
            "FontSize=9\r\n"
            "FontColor=0\r\n"
            "ShowDetailCode=1\r\n"
            "\r\n"
            "[Editor]\r\n"
            "TabStops=5\r\n"
            "RightMargin=80\r\n");
}

TEST_F(OptionsDialog, CancelTakesNothingOverAndTheNextShowingReloads) {
  Show();
  const TKxConfig before = GlobalConfig;
  dialog_.SpinEdit_BaseHeight->setValue(33);
  dialog_.ColorComboBox_Line->SetColor(0x0000FF);
  dialog_.SpinEdit_TabStops->setValue(8);
  dialog_.ComboBox_ChartType->setCurrentIndex(0);
  dialog_.Button_Cancel->click();
  EXPECT_FALSE(dialog_.isVisible());
  EXPECT_EQ(GlobalConfig.BaseHeight, before.BaseHeight);
  EXPECT_EQ(GlobalConfig.Color_Line, before.Color_Line);
  EXPECT_EQ(GlobalConfig.TabStops, before.TabStops);
  EXPECT_EQ(GlobalConfig.DefaultChartType, before.DefaultChartType);
  EXPECT_EQ(ReadBytes(MainIniPath()), kIni);

  // Showing again reloads the controls from GlobalConfig and drops the cancelled edits: height 20,
  // line colour 128 and chart type 1.
  Show();
  EXPECT_EQ(dialog_.SpinEdit_BaseHeight->value(), 20);
  EXPECT_EQ(dialog_.ColorComboBox_Line->Color(), 128);
  EXPECT_EQ(dialog_.ComboBox_ChartType->currentIndex(), 1);
}

TEST_F(OptionsDialog, EachOkWritesTheFileAgain) {
  for (int tabs : {3, 7}) {
    Show();
    dialog_.SpinEdit_TabStops->setValue(tabs);
    dialog_.Button_OK->click();
    EXPECT_FALSE(dialog_.isVisible());
    // Each round's OK rewrites the file with that round's tab width.
    EXPECT_NE(ReadBytes(MainIniPath()).find("TabStops=" + std::to_string(tabs) + "\r\n"), std::string::npos);
  }
}

TEST_F(OptionsDialog, EditorValuesStayWithinWhatTheSettingsHold) {
  Show();
  // Typed values beyond the record's fields are held at their largest, not cut to their low bits.
  dialog_.SpinEdit_TabStops->setValue(300);
  dialog_.SpinEdit_RightMargin->setValue(70000);
  dialog_.Button_OK->click();
  // 300 is held at 255 and 70000 at 65535, the largest values the fields take, and the file gets
  // the held values.
  EXPECT_EQ(GlobalConfig.TabStops, 255);
  EXPECT_EQ(GlobalConfig.RightMargin, 65535);
  const std::string ini = ReadBytes(MainIniPath());
  EXPECT_NE(ini.find("TabStops=255\r\n"), std::string::npos);
  EXPECT_NE(ini.find("RightMargin=65535\r\n"), std::string::npos);
}

TEST_F(OptionsDialog, ASettingsFileThatCannotBeWrittenKeepsTheDialogOpen) {
  ::chmod(MainIniPath().c_str(), 0444);
  Show();
  dialog_.SpinEdit_SpaceVert->setValue(30);
  dialog_.Button_OK->click();
  // The failure shows kInputValueInvalid, and the dialog stays open with the file untouched.
  EXPECT_EQ(messages_.Texts(), std::vector<std::string>{kInputValueInvalid});
  EXPECT_TRUE(dialog_.isVisible());
  EXPECT_EQ(GlobalConfig.SpaceVert, 30);  // taken over before the file was opened
  EXPECT_EQ(ReadBytes(MainIniPath()), kIni);
  dialog_.Button_Cancel->click();
}

// The XOR frame turns the white paper round "Circle" into the selected colour (aqua), at any zoom.
TEST_F(OptionsDialog, AChangeRedrawsThePreviewsWithTheFrameAroundCircle) {
  // The inside point lies two pixels right of the frame's left edge and the outside point two
  // pixels left of it. The frame corners scale with the zoom, 15 becoming 19 and 90 becoming 112
  // at 1.25.
  const struct {
    float Scale;
    QPoint InsideFrame, OutsideFrame;
  } cases[] = {
      {1.0f, {17, 92}, {13, 92}},     // frame (15, 90) - (145, 130)
      {1.25f, {21, 114}, {17, 114}},  // frame (19, 112) - (181, 162)
  };
  const QColor aqua(0, 255, 255), white(255, 255, 255);
  for (const auto& row : cases) {
    SCOPED_TRACE(row.Scale);
    GlobalConfig.Scale = row.Scale;
    Show();
    EXPECT_EQ(FlowPreview().pixelColor(row.InsideFrame), white);  // no frame after showing
    // A change to any control redraws the previews, and the redraw adds the frame.
    dialog_.SpinEdit_RightMargin->setValue(GlobalConfig.RightMargin + 1);
    EXPECT_EQ(FlowPreview().pixelColor(row.InsideFrame), aqua);
    EXPECT_EQ(FlowPreview().pixelColor(row.OutsideFrame), white);
    dialog_.Button_Cancel->click();
  }
}

TEST_F(OptionsDialog, TheLineColourReachesEveryLineOfBothPreviews) {
  Show();
  dialog_.ColorComboBox_Line->SetColor(0xFF0000);  // blue
  EXPECT_EQ(dialog_.PreviewConfig.Color_Line, 0xFF0000);
  // Inside the selection frame on the flowchart every colour is inverted (black text turns red).
  const TPreviewNode& circle = TPreviewTree::LastInSubtree(dialog_.VST.Root())->Data;
  const TKxConfig& c = dialog_.PreviewConfig;
  const QRectF frame(circle.X - circle.E - c.BaseWidth - c.SpaceHorz / 2.0, circle.Y - c.SpaceVert / 2.0,
                     circle.W + circle.E + c.SpaceHorz, circle.H);
  for (const QLabel* preview : {dialog_.Image, dialog_.Image_NS}) {
    const QImage image = preview->pixmap().toImage();
    int blue = 0, darkRed = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        // Pixels in the flowchart's frame, grown by one pixel, are skipped because the XOR there
        // inverts them.
        if (preview == dialog_.Image && frame.adjusted(-1, -1, 1, 1).contains(x, y)) continue;
        const QColor p = image.pixelColor(x, y);
        // A pixel counts as blue when its blue exceeds both red and green by more than 60.
        blue += p.blue() - p.red() > 60 && p.blue() - p.green() > 60;
        darkRed += p.red() > 80 && p.green() < 40 && p.blue() < 40;
      }
    EXPECT_GT(blue, 100);
    EXPECT_EQ(darkRed, 0);
  }
  dialog_.Button_Cancel->click();
}

}  // namespace
