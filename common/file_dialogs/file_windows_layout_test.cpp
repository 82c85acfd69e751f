// The file dialog's smaller windows show their controls whole on a large
// and on a small screen.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "common/core/test_host_settings.h"
#include "common/file_dialogs/file_date_window.h"
#include "common/file_dialogs/lister_program_window.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/testing/layout_check.h"

namespace vh {
namespace {

void expectWhole(QWidget &w) {
  w.show();
  EXPECT_EQ(test::layoutProblemsAt(&w, test::kLargeScreenWindow), QStringList()) << w.objectName().toStdString();
  EXPECT_EQ(test::layoutProblemsAt(&w, test::kSmallScreenWindow), QStringList()) << w.objectName().toStdString();
}

TEST(FileWindowsLayout, EachWindowShowsItsControlsWhole) {
  test::ScopedRecordingHost host({"FileNameEntry.Width", "FileNameEntry.FontSize"});
  QTemporaryDir dir;
  QFile greek(dir.filePath("\u03b1\u03b2.txt"));
  ASSERT_TRUE(greek.open(QIODevice::WriteOnly));
  greek.close();
  {
    frmUnicodeFiles w(dir.path());
    expectWhole(w);
    EXPECT_EQ(w.txFileName->text(), "\u03b1\u03b2.txt");  // the current row of the grid on show
  }
  {
    frmFileDate w;
    expectWhole(w);
  }
  {
    QLineEdit name("Report.txt");
    QComboBox pattern;
    frmEnterFileName w(&name, &pattern);
    // One height always: whole at each screen's width at that height, and
    // never stretched to the screen's.
    w.show();
    const int height = w.height();
    for (QSize screen : {test::kLargeScreenWindow, test::kSmallScreenWindow}) {
      EXPECT_EQ(test::layoutProblemsAt(&w, QSize(screen.width(), height)), QStringList()) << w.objectName().toStdString();
      w.resize(screen);
      QCoreApplication::processEvents();
      EXPECT_EQ(w.height(), height);
    }
    w.Reject();
  }
  {
    frmCreateNewFile w(dir.path());
    expectWhole(w);
  }
  {
    frmDefaultFolder w(dir.path(), QString());
    expectWhole(w);
  }
  {
    frmListerProgram w;
    expectWhole(w);
  }
}

}  // namespace
}  // namespace vh
