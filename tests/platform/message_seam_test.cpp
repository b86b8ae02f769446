/*
 * Checks that MessageRecorder keeps message text exactly as given, answers message boxes from its
 * script, receives what ShowHostMessage sends, and gives the previous sink back when destroyed.
 * DisplayText turns each carriage return, alone or before a line feed, into one line feed.
 */
#include "MessageSeam.h"

#include <gtest/gtest.h>

#include "HostMessage.h"

using namespace platform;

TEST(MessageSeam, RecorderCapturesExactTextAndAnswersFromScript) {
  MessageRecorder recorder;
  ShowMessage("\rfirst\r");
  recorder.Answer(MessageAnswer::No);
  EXPECT_EQ(ShowMessageBox({"save?", "Orvane", MessageButtons::YesNoCancel, MessageIcon::Question}), MessageAnswer::No);
  // No scripted answer is left, so the recorder answers Yes.
  EXPECT_EQ(ShowMessageBox({"again?", "", MessageButtons::YesNo, MessageIcon::Question}), MessageAnswer::Yes);
  EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{"\rfirst\r", "save?", "again?"}));
}

TEST(MessageSeam, ModulesReachTheSeamThroughTheHostHook) {
  MessageRecorder recorder;
  ShowHostMessage("from a module");
  EXPECT_EQ(recorder.Texts(), (std::vector<std::string>{"from a module"}));
}

TEST(MessageSeam, RecorderRestoresThePreviousSink) {
  MessageRecorder outer;
  {
    MessageRecorder inner;
    ShowMessage("inner");
  }
  ShowMessage("outer");
  EXPECT_EQ(outer.Texts(), (std::vector<std::string>{"outer"}));
}

TEST(MessageSeam, DisplayTextTurnsCarriageReturnsIntoLineBreaks) { EXPECT_EQ(DisplayText("\ra\rb\r\nc"), "\na\nb\nc"); }
