/*
 * Sends every message box through one replaceable sink held in a function-local static that
 * SetMessageSink swaps. Without a sink, ShowMessageBox prints the display text to standard error
 * and answers with the first button of the request's set. MessageRecorder installs a lambda that
 * records each request and answers from its queue. An exported C function lets callers post a
 * plain message through the same path.
 */
#include "MessageSeam.h"

#include <cstdio>
#include <type_traits>
#include <utility>

#include "HostMessage.h"

namespace platform {
namespace {

MessageSink& CurrentSink() {
  static MessageSink sink;
  return sink;
}

MessageAnswer FirstButton(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel: return MessageAnswer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel: return MessageAnswer::Yes;
  }
  // This return is reached only for a value outside the four enumerators.
  return MessageAnswer::Ok;
}

}  // namespace

MessageSink SetMessageSink(MessageSink sink) { return std::exchange(CurrentSink(), std::move(sink)); }

MessageAnswer ShowMessageBox(const MessageRequest& request) {
  if (CurrentSink()) return CurrentSink()(request);
  std::fprintf(stderr, "%s\n", DisplayText(request.Text).c_str());
  return FirstButton(request.Buttons);
}

void ShowMessage(const std::string& text) { ShowMessageBox(MessageRequest{text, {}, MessageButtons::Ok, {}}); }

std::string DisplayText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      // A \r\n pair gives one break, not two: "a\r\nb" becomes "a\nb", and "a\rb" also becomes
      // "a\nb".
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

MessageRecorder::MessageRecorder()
    : override_([this](const MessageRequest& request) {
        requests_.push_back(request);
        if (answers_.empty()) return FirstButton(request.Buttons);
        MessageAnswer answer = answers_.front();
        answers_.pop_front();
        return answer;
      }) {}

std::vector<std::string> MessageRecorder::Texts() const {
  std::vector<std::string> texts;
  for (const MessageRequest& request : requests_) texts.push_back(request.Text);
  return texts;
}

}  // namespace platform

// The hook through which modules without a window reach the seam.
extern "C" __attribute__((visibility("default"))) void OrvaneHostMessage(const char* text) {
  // A null pointer becomes an empty message rather than constructing a std::string from null.
  platform::ShowMessage(text ? text : "");
}

// Compilation fails if this signature stops matching HostMessageHook.
static_assert(std::is_same_v<decltype(&OrvaneHostMessage), HostMessageHook>);
