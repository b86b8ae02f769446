/*
 * A drop-down of the sixteen named colours whose item data holds each TColor, so that findData
 * maps a value back to its row. SetColor selects a value's row, or fills one extra row at index
 * kUsualCount, just after the named colours, with a value outside them; a later such value
 * replaces that row rather than adding another. The last row, "Custom...", carries no data, and
 * choosing it asks the process-wide chooser (or Qt's colour dialog) for a colour and passes the
 * answer to SetColor.
 */
#include "ColorComboBox.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

#include <iterator>
#include <utility>

#include "ColorToArgb.h"

namespace {

struct NamedColor {
  const char* Name;
  int32_t Value;  // TColor: red in the low byte
};

const NamedColor kUsualColors[] = {
    {"Black", 0x000000},  {"Maroon", 0x000080},  {"Green", 0x008000}, {"Olive", 0x008080},
    {"Navy", 0x800000},   {"Purple", 0x800080},  {"Teal", 0x808000},  {"Gray", 0x808080},
    {"Silver", 0xC0C0C0}, {"Red", 0x0000FF},     {"Lime", 0x00FF00},  {"Yellow", 0x00FFFF},
    {"Blue", 0xFF0000},   {"Fuchsia", 0xFF00FF}, {"Aqua", 0xFFFF00},  {"White", 0xFFFFFF},
};

constexpr int kUsualCount = int(std::size(kUsualColors));

// A function-local static, so one chooser serves every box; an empty function means Qt's dialog.
ColorComboBox::CustomColorChooser& Chooser() {
  static ColorComboBox::CustomColorChooser chooser;
  return chooser;
}

// The outline rect is shrunk by one pixel so the pen's right and bottom edges fall inside the
// 16×12 pixmap.
QIcon Swatch(int32_t value) {
  QPixmap pixmap(16, 12);
  pixmap.fill(ToQColor(value));
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  return QIcon(pixmap);
}

// Packs red into the low byte and drops alpha: QColor(255, 128, 0) gives 0xFF | 0x80 << 8 =
// 0x0080FF.
int32_t ToTColor(const QColor& color) { return color.red() | color.green() << 8 | color.blue() << 16; }

}  // namespace

ColorComboBox::ColorComboBox(QWidget* parent) : QComboBox(parent) {
  for (const NamedColor& usual : kUsualColors) addItem(Swatch(usual.Value), usual.Name, usual.Value);
  addItem("Custom...");
  connect(this, &QComboBox::activated, this, &ColorComboBox::ItemActivated);
}

ColorComboBox::CustomColorChooser ColorComboBox::SetCustomColorChooser(CustomColorChooser chooser) {
  return std::exchange(Chooser(), std::move(chooser));
}

void ColorComboBox::SetColor(int32_t value) {
  int index = findData(value);
  if (index < 0) {
    // One item after the usual colours holds a value that is none of them.
    if (count() > kUsualCount + 1) removeItem(kUsualCount);
    // The caption is the value's hex name in upper case, such as "#FF8000".
    insertItem(kUsualCount, Swatch(value), ToQColor(value).name(QColor::HexRgb).toUpper(), value);
    index = kUsualCount;
  }
  setCurrentIndex(index);
  // The row is selected even when the value is unchanged, but the signal only fires on a change;
  // color_ starts at -1, so a first value other than -1 always emits.
  if (value == color_) return;
  color_ = value;
  emit ColorChanged(value);
}

void ColorComboBox::ItemActivated(int index) {
  if (index != CustomItem()) {
    SetColor(itemData(index).toInt());
    return;
  }
  const QColor current = ToQColor(color_);
  std::optional<QColor> chosen;
  if (Chooser()) {
    chosen = Chooser()(current);
  } else if (QColor picked = QColorDialog::getColor(current, this); picked.isValid()) {
    chosen = picked;
  }
  // On cancel the selection goes back to color_'s row; when no row holds color_, findData gives -1
  // and nothing stays selected.
  if (chosen)
    SetColor(ToTColor(*chosen));
  else
    setCurrentIndex(findData(color_));
}
