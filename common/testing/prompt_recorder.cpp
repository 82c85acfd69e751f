#include "common/testing/prompt_recorder.h"

namespace vh::test {

int PromptRecorder::message(const MessageRequest &request) {
  messages.append(request);
  if (answers_.empty()) return request.defaultCode();
  const int code = answers_.front();
  answers_.pop_front();
  return code;
}

std::optional<QString> PromptRecorder::input(const InputRequest &request) {
  inputs.append(request);
  if (inputs_.empty()) return request.defaultText;
  std::optional<QString> answer;
  answer.swap(inputs_.front());
  inputs_.pop_front();
  return answer;
}

void PromptRecorder::clear() {
  messages.clear();
  inputs.clear();
  answers_.clear();
  inputs_.clear();
}

PromptRecorder &PromptRecorder::current() {
  static PromptRecorder recorder;
  return recorder;
}

}  // namespace vh::test
