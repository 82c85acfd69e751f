// The main of every test binary: one QApplication for the whole run (GUI
// tests run offscreen), the prompt recorder in place before each test, and
// a temporary folder of the run's own.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

#include "common/platform/system/program_start.h"
#include "common/testing/prompt_recorder.h"
#include "common/testing/run_temporary_folder.h"

namespace {

class PromptRecorderInstaller : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo &) override {
    vh::test::PromptRecorder::current().clear();
    vh::setPromptInterceptor(&vh::test::PromptRecorder::current());
    releaseHeldModifiers();
  }

  // A key pressed with a modifier whose window closed before the release
  // leaves the modifier held for the application: the next test would
  // click with Shift or Ctrl down.
  static void releaseHeldModifiers() {
    const Qt::KeyboardModifiers held = QApplication::keyboardModifiers();
    if (held == Qt::NoModifier) return;
    // The release goes through a window, as the held press came, so that
    // the application's own modifier state follows it.
    QWidget target;
    target.setAttribute(Qt::WA_DontShowOnScreen);
    target.show();
    const struct {
      Qt::KeyboardModifier modifier;
      Qt::Key key;
    } keys[] = {{Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt},
                {Qt::MetaModifier, Qt::Key_Meta}};
    for (const auto &k : keys)
      if (held & k.modifier) QTest::keyRelease(&target, k.key, Qt::NoModifier);
  }
};

// What a test sends to the trash, or keeps as the user's data, goes under
// the run's temporary folder, never into the home of whoever runs the
// tests; a test that set the variable for itself and took it away gets the
// run's back.
class DataHomeKeeper : public ::testing::EmptyTestEventListener {
 public:
  explicit DataHomeKeeper(QByteArray folder) : folder_(std::move(folder)) { restore(); }
  void OnTestStart(const ::testing::TestInfo &) override { restore(); }

 private:
  // Only when changed: other threads may be reading the environment.
  void restore() const {
    if (qgetenv("XDG_DATA_HOME") != folder_) qputenv("XDG_DATA_HOME", folder_);
  }
  QByteArray folder_;
};

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Before anything asks for the temporary folder: Qt reads TMPDIR each
  // time, the processes a test starts inherit it.
  vh::test::RunTemporaryFolder temporary(std::getenv("TMPDIR"));
  temporary.removeAtExit();
  int result = 0;
  {
    // As a program that shows pages prepares the page engine: a window that
    // loads it only with its first page finds it ready.
    vh::prepareForWebPages();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PromptRecorderInstaller);
    if (!temporary.path().empty()) {
      const std::string dataHome = temporary.path() + "/data";
      ::mkdir(dataHome.c_str(), 0700);
      ::testing::UnitTest::GetInstance()->listeners().Append(new DataHomeKeeper(QByteArray::fromStdString(dataHome)));
    }
    vh::setPromptInterceptor(&vh::test::PromptRecorder::current());
    result = RUN_ALL_TESTS();
  }
  return result;
}
