// The main of every test binary: one QApplication for the whole run (GUI
// tests run offscreen), the prompt recorder in place before each test, and
// a temporary folder of the run's own.

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "common/platform/system/program_start.h"
#include "common/testing/prompt_recorder.h"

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

// Everything a run puts in the temporary folder (a fixture's folder that a
// crash or a failed assertion left, what LibreOffice, the page engine and
// the programs' own exports leave there) goes into one folder of the run's
// own, TMPDIR for the run and for every process it starts, and the folder
// goes when the run ends, however the tests ended.  A machine that runs
// the tests often keeps no trace of them.  Removed by byte path: a test
// may leave a name that is no valid text, which Qt's paths cannot name.
class RunTemporaryFolder {
 public:
  // A short name: the paths below it stand in windows the window tables
  // check and in the programs' hand-over sockets, whose length is bounded.
  RunTemporaryFolder() {
    const std::filesystem::path base = qEnvironmentVariableIsEmpty("TMPDIR")
                                           ? std::filesystem::path("/tmp")
                                           : std::filesystem::path(qgetenv("TMPDIR").toStdString());
    std::string name = (base / "vh-XXXXXX").string();
    if (!mkdtemp(name.data())) return;  // the system's folder, as before
    path_ = name;
    qputenv("TMPDIR", QByteArray::fromStdString(path_));
    std::atexit(&RunTemporaryFolder::removeAtExit);
    current() = this;
  }
  ~RunTemporaryFolder() {
    remove();
    current() = nullptr;
  }
  RunTemporaryFolder(const RunTemporaryFolder &) = delete;
  RunTemporaryFolder &operator=(const RunTemporaryFolder &) = delete;

 private:
  void remove() {
    if (path_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
    path_.clear();
  }
  // A test that ends the process with exit() skips main's own end.
  static void removeAtExit() {
    if (current()) current()->remove();
  }
  static RunTemporaryFolder *&current() {
    static RunTemporaryFolder *folder = nullptr;
    return folder;
  }
  std::string path_;
};

}  // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Before anything asks for the temporary folder: Qt reads TMPDIR each
  // time, the processes a test starts inherit it.
  RunTemporaryFolder temporary;
  int result = 0;
  {
    // As a program that shows pages prepares the page engine: a window that
    // loads it only with its first page finds it ready.
    vh::prepareForWebPages();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new PromptRecorderInstaller);
    vh::setPromptInterceptor(&vh::test::PromptRecorder::current());
    result = RUN_ALL_TESTS();
  }
  return result;
}
