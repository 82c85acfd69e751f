// The main of every test binary: one QApplication for the whole run (GUI
// tests run offscreen), and the prompt recorder in place before each test.

#include <QApplication>
#include <gtest/gtest.h>

#include "common/testing/prompt_recorder.h"

namespace {

class PromptRecorderInstaller : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo &) override {
    vh::test::PromptRecorder::current().clear();
    vh::setPromptInterceptor(&vh::test::PromptRecorder::current());
  }
};

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new PromptRecorderInstaller);
  vh::setPromptInterceptor(&vh::test::PromptRecorder::current());
  return RUN_ALL_TESTS();
}
