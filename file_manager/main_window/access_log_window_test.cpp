// The log of opened files ("View lo&g file", Ctrl+Shift+F8) as the user
// works it from the main window: the list sorted by its headers, entries
// viewed, opened with a program, copied, taken out, the list saved under a
// name of the user's, another log loaded, and the log the program writes
// at its end.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>

#include "common/core/tree_file_picker.h"
#include "common/platform/system/test_write_limit.h"
#include "common/text_windows/clock_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "file_manager/main_window/access_log_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class AccessLogViewerTest : public ShelverFixture {
 protected:
  void TearDown() override {
    frmViewLogFile::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmOpenFileWith::setRunner({});
    frmShowTimer::setRunner({});
    ShelverFixture::TearDown();
  }
  // The log of the settings with four entries: one without a time, one
  // whose file is gone, and a blank line.
  void startWithLog(int storeEach = 0) {
    writeFile("access.log", (root + "/Jan3.rtf | 2024.01.05 08.00\r\n" + root + "/gone.txt | 2024.01.02 09.30\r\n" +
                             root + "/Jan1.txt\r\n\r\n" + root + "/old.txt | 2024.01.03 12.00\r\n")
                                .toUtf8());
    ShelverSettings s;
    s.set(line::LogOnlyUpdate, 1);
    s.set(line::AccessLogFile, path("access.log"));
    s.set(line::LogLoadedFiles, storeEach);
    s.set(line::ShowErrorMessages, 1);
    start({root}, s.serialize());
  }
  void pickerAnswers(const QString &answer) {
    frmGetFileFromTree::setRunner([answer](frmGetFileFromTree &p) {
      if (answer.isEmpty()) return p.reject();
      const QFileInfo info(answer);
      p.SetTreePath(info.absolutePath());
      p.txtFileName->setText(info.fileName());
      p.Accept();
    });
  }
  static QStringList column(const frmViewLogFile &w, int c) {
    QStringList texts;
    for (int i = 0; i < w.AllFiles->topLevelItemCount(); ++i) texts << w.AllFiles->topLevelItem(i)->text(c);
    return texts;
  }
  static QTreeWidgetItem *row(const frmViewLogFile &w, const QString &name) {
    for (int i = 0; i < w.AllFiles->topLevelItemCount(); ++i)
      if (w.AllFiles->topLevelItem(i)->text(frmViewLogFile::Name) == name) return w.AllFiles->topLevelItem(i);
    return nullptr;
  }
  static void clickHeader(frmViewLogFile &w, int section) {
    QHeaderView *h = w.AllFiles->header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(section) + 4, h->height() / 2));
  }
  // Runs the window from its key in the main window with the driver given.
  void showLog(const std::function<void(frmViewLogFile &)> &drive) {
    int shown = 0;
    frmViewLogFile::setRunner([&](frmViewLogFile &w) {
      ++shown;
      w.show();
      QApplication::setActiveWindow(&w);
      drive(w);
    });
    QTest::keyClick(window.get(), Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    frmViewLogFile::setRunner({});
    EXPECT_EQ(shown, 1) << messages().join("|").toStdString();
  }
};

TEST_F(AccessLogViewerTest, TheLogIsSortedEditedAndSavedThroughItsOwnWindowAndWrittenAgainAtTheEnd) {
  startWithLog();
  const QString folder = root + "/";
  showLog([&](frmViewLogFile &w) {
    EXPECT_EQ(w.windowTitle(), "Log file:  " + path("access.log"));
    // Sorted by name at first; the line without a time is a file all the same.
    EXPECT_EQ(column(w, frmViewLogFile::Name), (QStringList{"gone.txt", "Jan1.txt", "Jan3.rtf", "old.txt"}));
    EXPECT_EQ(column(w, frmViewLogFile::Path), QStringList(4, folder));
    EXPECT_EQ(column(w, frmViewLogFile::LastAccessed),
              (QStringList{"2024.01.02 09.30", "", "2024.01.05 08.00", "2024.01.03 12.00"}));
    EXPECT_EQ(column(w, frmViewLogFile::Present), (QStringList{"no", "yes", "yes", "yes"}));
    EXPECT_EQ(w.AllFiles->currentItem(), w.AllFiles->topLevelItem(0));
    EXPECT_EQ(QApplication::focusWidget(), w.AllFiles);

    // A header click sorts by its column, a second one the other way round.
    clickHeader(w, frmViewLogFile::LastAccessed);
    EXPECT_EQ(column(w, frmViewLogFile::Name), (QStringList{"Jan1.txt", "gone.txt", "old.txt", "Jan3.rtf"}));
    clickHeader(w, frmViewLogFile::LastAccessed);
    EXPECT_EQ(column(w, frmViewLogFile::Name), (QStringList{"Jan3.rtf", "old.txt", "gone.txt", "Jan1.txt"}));
    EXPECT_EQ(w.AllFiles->header()->sortIndicatorOrder(), Qt::DescendingOrder);

    // Del takes the current item out; the one now in its place is current.
    w.AllFiles->setCurrentItem(row(w, "gone.txt"));
    QTest::keyClick(w.AllFiles, Qt::Key_Delete);
    EXPECT_EQ(column(w, frmViewLogFile::Name), (QStringList{"Jan3.rtf", "old.txt", "Jan1.txt"}));
    EXPECT_EQ(w.AllFiles->currentItem()->text(frmViewLogFile::Name), "Jan1.txt");

    // Ctrl+S: saved under the name chosen, in list order; the entry
    // without a time keeps its path.
    pickerAnswers(path("saved.log"));
    QTest::keyClick(w.AllFiles, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile("saved.log"), (folder + "Jan3.rtf | 2024.01.05 08.00\r\n" + folder +
                                             "old.txt | 2024.01.03 12.00\r\n" + folder + "Jan1.txt\r\n")
                                                .toUtf8());
    EXPECT_EQ(w.windowTitle(), "Log file:  " + path("saved.log"));
    EXPECT_EQ(w.txtLogFileName->text(), path("saved.log"));
    QTest::keyClick(w.AllFiles, Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(window->settings.text(line::AccessLogFile), path("saved.log"));
  EXPECT_EQ(window->accessLog.entries.size(), 3);
  const QByteArray saved = readFile("saved.log");
  const QByteArray original = readFile("access.log");
  window->close();
  // The program's end writes the log as the window left it, under its
  // new name; the old file stays as it was.
  EXPECT_EQ(readFile("saved.log"), saved);
  EXPECT_EQ(readFile("access.log"), original);
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

TEST_F(AccessLogViewerTest, EntriesAreViewedOpenedWithAProgramAndCopied) {
  writeFile("texts/my letter.txt", "Dear friend,");
  writeFile("OpenFilePrograms.lst", "editor\r\n/usr/bin\r\n");
  startWithLog();
  window->accessLog.entries << root + "/my letter.txt | 2024.01.04 07.15";
  QList<ProgramStart> starts;
  setProgramStarter([&](const ProgramStart &s) {
    starts << s;
    return true;
  });
  const QRegularExpression now(QStringLiteral("^\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d\\.\\d\\d$"));
  int clocks = 0;
  frmShowTimer::setRunner([&](frmShowTimer &) { ++clocks; });
  showLog([&](frmViewLogFile &w) {
    // A file that is gone is said, nothing opened.
    w.AllFiles->setCurrentItem(row(w, "gone.txt"));
    QTest::keyClick(w.AllFiles, Qt::Key_Return);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0], "This file is not present on your computer: \r\n\r\n" + root + "/gone.txt\r\n");
    prompts().messages.clear();
    EXPECT_TRUE(viewed.isEmpty());

    // Space views a file that is there and gives it the time of now.
    w.AllFiles->setCurrentItem(row(w, "Jan1.txt"));
    QTest::keyClick(w.AllFiles, Qt::Key_Space);
    EXPECT_EQ(viewed, QStringList{root + "/Jan1.txt"});
    EXPECT_TRUE(now.match(row(w, "Jan1.txt")->text(frmViewLogFile::LastAccessed)).hasMatch());

    // Ctrl+Space: the program chosen gets the file as one argument,
    // blanks and all; the file becomes a recent one.
    frmOpenFileWith::setRunner([](frmOpenFileWith &) {
      Host::current().setValue(QStringLiteral("OpenWithCommand"), QStringLiteral("/usr/bin/editor"));
      Host::current().DialogResult = 1;
    });
    w.AllFiles->setCurrentItem(row(w, "my letter.txt"));
    QTest::keyClick(w.AllFiles, Qt::Key_Space, Qt::ControlModifier);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].program, "/usr/bin/editor");
    EXPECT_EQ(starts[0].arguments, QStringList{root + "/my letter.txt"});
    EXPECT_TRUE(window->recentFiles.RecentPaths.contains(root + "/my letter.txt"));
    EXPECT_TRUE(now.match(row(w, "my letter.txt")->text(frmViewLogFile::LastAccessed)).hasMatch());
    // Given up in the open-with window: nothing starts (Alt+Backspace).
    frmOpenFileWith::setRunner([](frmOpenFileWith &) { Host::current().DialogResult = 0; });
    QTest::keyClick(w.AllFiles, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(starts.size(), 1);
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();

    // Ctrl+C copies the selected items, with their times on Yes.
    QApplication::clipboard()->setText("kept");
    w.AllFiles->clearSelection();
    row(w, "old.txt")->setSelected(true);
    row(w, "Jan3.rtf")->setSelected(true);
    prompts().queueAnswer(mb::Cancel);
    QTest::keyClick(w.AllFiles, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.AllFiles, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(),
              root + "/Jan3.rtf | 2024.01.05 08.00\r\n" + root + "/old.txt | 2024.01.03 12.00\r\n");
    prompts().queueAnswer(mb::No);
    w.cmdClipItems->click();
    EXPECT_EQ(QApplication::clipboard()->text(), root + "/Jan3.rtf\r\n" + root + "/old.txt\r\n");
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_EQ(prompts().messages[0].text, "Copy date/size information for files as well ?\r\n");
    EXPECT_EQ(prompts().messages[0].buttons, mb::YesNoCancel);
    prompts().messages.clear();

    w.cmdHelpText->click();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0], accessLogHelpText());
    EXPECT_TRUE(messages()[0].startsWith("This list consists of all previously loaded files"));
    prompts().messages.clear();
    w.cmdTimeAndDate->click();
    EXPECT_EQ(clocks, 1);
    w.cmdClose->click();
  });
  // Closing took the times of now into the log.
  const QStringList entries = window->accessLog.entries;
  EXPECT_EQ(entries.filter(root + "/Jan1.txt | ").size(), 1) << entries.join("|").toStdString();
}

TEST_F(AccessLogViewerTest, AnotherLogIsLoadedAndATypedNameIsWhereTheLogGoesAtTheEnd) {
  startWithLog();
  writeFile("other.log", (root + "/Jan4.txt | 2024.02.01 10.00\r\n").toUtf8());
  {
    QFile huge(path("huge.log"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(kAccessLogMaxBytes + 1));
  }
  showLog([&](frmViewLogFile &w) {
    // A file too large to be a log is said and changes nothing.
    pickerAnswers(path("huge.log"));
    w.cmdLoadLogFile->click();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith("Cannot read this file :"));
    prompts().messages.clear();
    EXPECT_EQ(w.AllFiles->topLevelItemCount(), 4);
    EXPECT_EQ(window->settings.text(line::AccessLogFile), path("access.log"));

    pickerAnswers(path("other.log"));
    w.cmdLoadLogFile->click();
    EXPECT_EQ(column(w, frmViewLogFile::Name), QStringList{"Jan4.txt"});
    EXPECT_EQ(w.windowTitle(), "Log file:  " + path("other.log"));
    EXPECT_EQ(w.txtLogFileName->text(), path("other.log"));

    // The check box is kept as it is clicked.
    w.chkOnlyUpdateFileInLogList->click();
    EXPECT_EQ(window->settings.number(line::LogOnlyUpdate), 0);
    w.chkOnlyUpdateFileInLogList->click();
    EXPECT_EQ(window->settings.number(line::LogOnlyUpdate), 1);

    w.txtLogFileName->setText(path("new.log"));
    w.cmdClose->click();
  });
  EXPECT_EQ(window->settings.text(line::AccessLogFile), path("new.log"));
  window->close();
  EXPECT_EQ(readFile("new.log"), (root + "/Jan4.txt | 2024.02.01 10.00\r\n").toUtf8());
  EXPECT_EQ(readFile("other.log"), (root + "/Jan4.txt | 2024.02.01 10.00\r\n").toUtf8());
}

TEST_F(AccessLogViewerTest, AFailedSaveIsToldAndTheLogStaysWhereItWas) {
  startWithLog();
  const QByteArray original = readFile("access.log");
  showLog([&](frmViewLogFile &w) {
    pickerAnswers(path("full.log"));
    {
      // The disk fills up past a few bytes.
      test::WriteLimit limit(16);
      ASSERT_TRUE(limit.active());
      EXPECT_FALSE(w.SaveToDisk());
    }
    ASSERT_EQ(messages().size(), 1) << messages().join("|").toStdString();
    EXPECT_TRUE(messages()[0].startsWith("Cannot save this file :"));
    prompts().messages.clear();
    EXPECT_FALSE(QFileInfo::exists(path("full.log")));
    EXPECT_EQ(w.windowTitle(), "Log file:  " + path("access.log"));
    EXPECT_EQ(w.txtLogFileName->text(), path("access.log"));
    // Given up in the picker: nothing written either.
    pickerAnswers(QString());
    EXPECT_FALSE(w.SaveToDisk());
    w.cmdClose->click();
  });
  EXPECT_EQ(window->settings.text(line::AccessLogFile), path("access.log"));
  EXPECT_EQ(readFile("access.log"), original);
}

TEST_F(AccessLogViewerTest, ALogThatCouldNotBeReadIsNotReplacedByTheEmptyListOfTheWindow) {
  // A folder where the log should be: the program read nothing.
  QDir().mkpath(path("access.log"));
  ShelverSettings s;
  s.set(line::LogOnlyUpdate, 1);
  s.set(line::AccessLogFile, path("access.log"));
  start({root}, s.serialize());
  showLog([](frmViewLogFile &w) {
    EXPECT_EQ(w.AllFiles->topLevelItemCount(), 0);
    w.cmdClose->click();
  });
  EXPECT_EQ(window->accessLog.count, -1);
  window->close();
  EXPECT_TRUE(QFileInfo(path("access.log")).isDir());
}

TEST_F(AccessLogViewerTest, ANewLogIsBegunWhereNoFileLiesAndAnEmptiedBoxKeepsTheLogPath) {
  // A first start: the log of the settings is not there yet.
  ShelverSettings s;
  s.set(line::LogOnlyUpdate, 1);
  s.set(line::AccessLogFile, path("first.log"));
  start({root}, s.serialize());
  EXPECT_EQ(window->accessLog.count, -1);
  showLog([&](frmViewLogFile &w) {
    // The help's advice: a new log by a new name in the box.
    w.txtLogFileName->selectAll();
    QTest::keyClicks(w.txtLogFileName, path("begun.log"));
    w.cmdClose->click();
  });
  EXPECT_EQ(window->settings.text(line::AccessLogFile), path("begun.log"));
  EXPECT_EQ(window->accessLog.count, 0);
  // An emptied box names no file: the log keeps its path.
  QApplication::setActiveWindow(window.get());
  showLog([&](frmViewLogFile &w) {
    w.txtLogFileName->selectAll();
    QTest::keyClick(w.txtLogFileName, Qt::Key_Delete);
    QTest::keyClicks(w.txtLogFileName, "  ");
    EXPECT_EQ(window->settings.text(line::AccessLogFile), path("begun.log"));
    QTest::keyClick(w.AllFiles, Qt::Key_Escape);
  });
  EXPECT_EQ(window->settings.text(line::AccessLogFile), path("begun.log"));
  window->close();
  EXPECT_TRUE(QFileInfo(path("begun.log")).isFile());
  EXPECT_FALSE(QFileInfo::exists(path("first.log")));
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
}

}  // namespace
}  // namespace vh::shelver
