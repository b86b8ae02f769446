// A drop-down of colours that reads and writes a TColor: the usual colours by name, the current
// value when it is none of them, and a last item that asks for a custom colour.
#pragma once

#include <QColor>
#include <QComboBox>

#include <cstdint>
#include <functional>
#include <optional>

class ColorComboBox : public QComboBox {
  Q_OBJECT
 public:
  explicit ColorComboBox(QWidget* parent = nullptr);

  int32_t Color() const { return color_; }
  // Selects value, listing it as a custom colour when it is none of the usual ones; emits
  // ColorChanged when the value changes.
  void SetColor(int32_t value);

  // Asks the user for a colour, starting at current; nothing when cancelled. The program shows
  // Qt's colour dialog; tests install their own.
  using CustomColorChooser = std::function<std::optional<QColor>(const QColor& current)>;
  // Installs chooser and returns the one it replaces (an empty chooser means Qt's dialog).
  static CustomColorChooser SetCustomColorChooser(CustomColorChooser chooser);

 signals:
  void ColorChanged(int32_t value);

 private:
  void ItemActivated(int index);
  int CustomItem() const { return count() - 1; }
  int32_t color_ = -1;
};
