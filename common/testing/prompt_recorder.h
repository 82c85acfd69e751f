#pragma once
// Records every message box and prompt a test causes and answers it, so a
// test never blocks on a modal window.  Installed before each test by the
// shared test main; tests queue answers and assert what was shown.

#include <QList>
#include <deque>
#include <optional>

#include "common/platform/system/message_box.h"

namespace vh::test {

class PromptRecorder : public PromptInterceptor {
 public:
  int message(const MessageRequest &request) override;
  std::optional<QString> input(const InputRequest &request) override;

  // Answers given in order; with none queued a message gets its default
  // button's code and an input prompt its default text.
  void queueAnswer(int code) { answers_.push_back(code); }
  void queueInput(std::optional<QString> text) { inputs_.push_back(std::move(text)); }
  void clear();

  QList<MessageRequest> messages;
  QList<InputRequest> inputs;

  // The recorder the shared main installed for the running test.
  static PromptRecorder &current();

 private:
  std::deque<int> answers_;
  std::deque<std::optional<QString>> inputs_;
};

}  // namespace vh::test
