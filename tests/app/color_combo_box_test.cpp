/*
 * These tests check ColorComboBox, which shows an int32 colour value as a named usual entry, as a
 * single custom entry that is replaced by each new value, or through a final "Custom..." item that
 * asks a chooser; 0x000080 is listed as Maroon. ColorChanged fires once for each new value,
 * whether it was set in code or picked from the list. ScriptedChooser installs a chooser that
 * gives a fixed answer and puts the previous one back when it is destroyed.
 */
#include "ColorComboBox.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Installs a chooser for the custom item for one test.
class ScriptedChooser {
 public:
  // The previous chooser returned by SetCustomColorChooser is kept and restored in the destructor,
  // so a scoped object limits the answer to one block.
  explicit ScriptedChooser(std::optional<QColor> answer)
      : previous_(ColorComboBox::SetCustomColorChooser([answer](const QColor&) { return answer; })) {}
  ~ScriptedChooser() { ColorComboBox::SetCustomColorChooser(previous_); }

 private:
  ColorComboBox::CustomColorChooser previous_;
};

TEST(ColorComboBox, UsualColoursAreListedByName) {
  ColorComboBox combo;
  combo.SetColor(0x000080);
  EXPECT_EQ(combo.currentText(), "Maroon");
  combo.SetColor(0xFFFF00);
  EXPECT_EQ(combo.currentText(), "Aqua");
  EXPECT_EQ(combo.Color(), 0xFFFF00);
  EXPECT_EQ(combo.itemText(combo.count() - 1), "Custom...");
}

TEST(ColorComboBox, AnyOtherValueIsKeptExactlyAsOneCustomEntry) {
  ColorComboBox combo;
  const int usual = combo.count();
  for (int32_t value : {0xF0CAA6, int32_t(0xFF000018u)}) {
    combo.SetColor(value);
    EXPECT_EQ(combo.Color(), value);
    // Each value that is not a usual colour gives exactly one entry beyond the usual ones, never
    // two.
    EXPECT_EQ(combo.count(), usual + 1);  // the one custom entry is replaced
  }
  EXPECT_EQ(combo.currentText(), "#FFFFE1");  // system colour 24, the tooltip background
}

TEST(ColorComboBox, ChangesAreSignalledOncePerNewValue) {
  ColorComboBox combo;
  std::vector<int32_t> changed;
  QObject::connect(&combo, &ColorComboBox::ColorChanged, [&](int32_t value) { changed.push_back(value); });
  combo.SetColor(0x0000FF);
  combo.SetColor(0x0000FF);
  emit combo.activated(combo.findText("Navy"));
  // Setting the same value again signals nothing, and activating Navy signals 0x800000.
  EXPECT_EQ(changed, (std::vector<int32_t>{0x0000FF, 0x800000}));
}

TEST(ColorComboBox, TheCustomItemAsksForAColour) {
  ColorComboBox combo;
  combo.SetColor(0x000000);
  {
    ScriptedChooser chooser(QColor(0x12, 0x34, 0x56));
    emit combo.activated(combo.count() - 1);
  }
  EXPECT_EQ(combo.Color(), 0x563412);  // red in the low byte
  {
    ScriptedChooser cancelled(std::nullopt);
    emit combo.activated(combo.count() - 1);
  }
  // A chooser that returns nullopt leaves the colour and its entry unchanged.
  EXPECT_EQ(combo.Color(), 0x563412);
  EXPECT_EQ(combo.currentText(), "#123456");
}

}  // namespace
