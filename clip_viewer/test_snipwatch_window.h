#pragma once
// The clipboard viewer's window tests share one fixture: a program folder
// of their own, the program's host installed as main() installs it, the
// real clipboard emptied before and after, and the dialogs answered by the
// test.

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <memory>

#include "clip_viewer/settings_window.h"
#include "clip_viewer/snipwatch_host.h"
#include "clip_viewer/snipwatch_window.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/platform/system/suite_paths.h"
#include "common/testing/program_folder_fixture.h"

namespace vh::snipwatch {

class SnipwatchWindowTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    setProgramIdentity(QStringLiteral("VH_Snipwatch"), QStringLiteral("VH_Snipwatch"));
    QGuiApplication::clipboard()->clear();
  }
  void TearDown() override {
    window.reset();
    Host::install(nullptr);
    host.reset();
    QGuiApplication::clipboard()->clear();
    setColourDialog(nullptr);
    setFontDialog(nullptr);
    setFileDialogHook({});
    frmSettings::setRunner({});
    ProgramFolderTest::TearDown();
  }

  // The window as main() starts it: the host installed, the load handler
  // run, shown and activated.
  frmSnipwatch &start() {
    window = std::make_unique<frmSnipwatch>();
    host = std::make_unique<SnipwatchHost>(*window);
    Host::install(host.get());
    window->startUp();
    window->show();
    QApplication::setActiveWindow(window.get());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return *window;
  }

  // Puts MIME data on the real clipboard, as another program would.
  static void copy(const QList<std::pair<QString, QByteArray>> &formats) {
    auto *data = new QMimeData;
    for (const auto &[type, bytes] : formats) data->setData(type, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
  }
  static void copyText(const QString &text) { QGuiApplication::clipboard()->setText(text); }

  // The boxes painted as the newest.
  QList<int> yellowBoxes() const {
    QList<int> out;
    for (int n = 1; n <= kBoxCount; ++n)
      if (window->boxColour(n) == kNewestBoxColour) out << n;
    return out;
  }

  std::unique_ptr<frmSnipwatch> window;
  std::unique_ptr<SnipwatchHost> host;
};

}  // namespace vh::snipwatch
