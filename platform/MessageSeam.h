// The one way the program shows a message box. The program installs a Qt sink; tests install a
// recorder; without a sink messages go to standard error.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "SeamOverride.h"

namespace platform {

enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };
enum class MessageIcon { None, Information, Warning, Error, Question };

struct MessageRequest {
  std::string Text;  // line breaks as \r, as the messages are specified
  std::string Caption;
  MessageButtons Buttons = MessageButtons::Ok;
  MessageIcon Icon = MessageIcon::None;
};

using MessageSink = std::function<MessageAnswer(const MessageRequest&)>;

// Installs sink and returns the one it replaces (an empty sink means standard error).
MessageSink SetMessageSink(MessageSink sink);

MessageAnswer ShowMessageBox(const MessageRequest& request);
// A modal box with an OK button.
void ShowMessage(const std::string& text);

// The text as a person reads it: each \r (or \r\n) becomes a line break.
std::string DisplayText(const std::string& text);

// Captures every message while alive, answering from a queue of scripted answers (Ok, or the
// first button, when the queue is empty), and restores the previous sink afterwards.
class MessageRecorder {
 public:
  MessageRecorder();

  void Answer(MessageAnswer answer) { answers_.push_back(answer); }
  const std::vector<MessageRequest>& Requests() const { return requests_; }
  std::vector<std::string> Texts() const;

 private:
  std::vector<MessageRequest> requests_;
  std::deque<MessageAnswer> answers_;
  // Last: the replaced handler is back before the records go.
  SeamOverride<MessageSink, SetMessageSink> override_;
};

}  // namespace platform
