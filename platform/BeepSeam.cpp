/*
 * Routes every beep through a replaceable handler kept in a function-local static: Beep calls it
 * when one is installed and QApplication::beep otherwise, SetBeeper swaps it in and returns the
 * old one, and BeepRecorder installs a handler that only counts.
 */
#include "BeepSeam.h"

#include <QApplication>

#include <utility>

namespace platform {
namespace {

Beeper& CurrentBeeper() {
  static Beeper beeper;
  return beeper;
}

}  // namespace

void Beep() {
  if (CurrentBeeper())
    CurrentBeeper()();
  else
    QApplication::beep();
}

Beeper SetBeeper(Beeper beeper) { return std::exchange(CurrentBeeper(), std::move(beeper)); }

BeepRecorder::BeepRecorder() : override_([this] { ++count_; }) {}

}  // namespace platform
