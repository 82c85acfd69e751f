// The branch windows as the main window opens them: "Files in tree branch"
// (Ctrl+T) scans, loads and saves its list; "Si&ze of directory / branch"
// (Shift+F9) reports the folder or its branch and goes on to the files.

#include <QComboBox>
#include <QStyle>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QLabel>
#include <QTimer>
#include <QtTest/QTest>
#include <fcntl.h>
#include <unistd.h>

#include "common/core/tree_file_picker.h"
#include "common/platform/system/message_box.h"
#include "common/testing/layout_check.h"
#include "common/text_windows/interrupt_notice.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/main_window/folder_op_windows.h"
#include "file_manager/two_drive/branch_files_window.h"
#include "file_manager/two_drive/branch_info_window.h"

namespace vh::shelver {
namespace {

class BranchWindowsTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    const QDateTime when(QDate(2024, 2, 3), QTime(4, 5));
    ASSERT_TRUE(makeDatedFile(root + "/a.txt", 10, when));
    ASSERT_TRUE(makeDatedFile(root + "/b.rtf", 1000, when));
    ASSERT_TRUE(makeDatedFile(root + "/Sub/c.txt", 5, when));
    ASSERT_TRUE(makeDatedFile(root + "/Sub/Deeper/README", 0, when));
    // A link back up: listed once, never walked into.
    ASSERT_EQ(::symlink(QFile::encodeName(root).constData(), QFile::encodeName(root + "/Sub/loop").constData()), 0);
  }
  void TearDown() override {
    frmBranchFiles::setRunner({});
    frmBranchInfo::setRunner({});
    frmGetFileFromTree::setRunner({});
    ShelverFixture::TearDown();
  }
  static QStringList paths(const frmBranchFiles &w) {
    QStringList p;
    for (const BranchRow &r : w.model->rows()) p << r.path();
    p.sort();
    return p;
  }
};

TEST_F(BranchWindowsTest, CtrlTScansTheBranchAndTheTemplateNarrowsIt) {
  start({root});
  QAction *a = window->action("Files in tree branch");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
  int shown = 0;
  frmBranchFiles::setRunner([&](frmBranchFiles &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), "Top folder: " + root);
    EXPECT_EQ(w.txtTopFolder->text(), root);
    EXPECT_EQ(w.txtSearchSpec->count(), 11);
    w.cmdRereadBranch->click();  // F8's button
    EXPECT_EQ(paths(w), (QStringList{root + "/Sub/Deeper/README", root + "/Sub/c.txt", root + "/a.txt", root + "/b.rtf"}));
    EXPECT_EQ(w.txtScanInfo->text(), " Files: 4 in 3 folders");
    EXPECT_TRUE(w.cmdStop->isHidden());
    const BranchRow readme = w.model->rows().value(paths(w).indexOf(root + "/Sub/Deeper/README"));
    const QModelIndex first = w.model->index(0, 0);
    EXPECT_EQ(w.model->data(first, Qt::DisplayRole).toString(), "1");
    EXPECT_EQ(w.model->data(first, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    w.txtSearchSpec->setEditText("*.txt;*.RTF");
    w.show();  // its keys are the shown window's
    QApplication::processEvents();
    QTest::keyClick(&w, Qt::Key_F8);
    EXPECT_EQ(paths(w), (QStringList{root + "/Sub/c.txt", root + "/a.txt", root + "/b.rtf"}));
    for (const BranchRow &r : w.model->rows()) {
      if (r.name != "b.rtf") continue;
      EXPECT_EQ(r.type(), "RTF");
      EXPECT_EQ(r.size(), 1000);
      EXPECT_EQ(branchDateText(r.modified()), "2024/02/03 04:05");
      EXPECT_EQ(r.folder, root + "/");
    }
    // Enter in the search box finds the next row whose name holds it.
    prompts().messages.clear();
    w.txtSearchString->setText(w.model->rows().value(1).name.toUpper());
    w.igFiles->setCurrentIndex(w.model->index(0, 0));
    QTest::keyClick(w.txtSearchString, Qt::Key_Return);
    EXPECT_EQ(w.igFiles->currentIndex().row(), 1);
    EXPECT_EQ(w.igFiles->currentIndex().column(), 1);
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_TRUE(w.isVisible());
    w.cmdExit->click();
  });
  a->trigger();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(window->settings.text(533), "*.txt;*.RTF");  // the template is kept
}

TEST_F(BranchWindowsTest, ANameTheSystemCannotReadIsToldNotDroppedSilently) {
  // "caf\xe9.txt" in Latin-1: no valid name as text.
  const QByteArray raw = QFile::encodeName(root + "/Sub/") + QByteArray("caf\xe9.txt");
  const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  start({root});
  int shown = 0;
  frmBranchFiles::setRunner([&](frmBranchFiles &w) {
    ++shown;
    w.cmdRereadBranch->click();
    EXPECT_EQ(w.model->rowCount(), 4);
    EXPECT_EQ(w.txtScanInfo->text(),
              " Files: 4 in 3 folders  (1 name(s) not listed: the system cannot read them as text)");
    w.cmdExit->click();
  });
  QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(shown, 1);
  // The temporary folder's own clean-up cannot name it either.
  EXPECT_EQ(::unlink(raw.constData()), 0);
}

TEST_F(BranchWindowsTest, TheListIsSavedWholeAndLoadedBackNumberedOn) {
  start({root});
  const QString list = path("branch.lst");
  frmBranchFiles::setRunner([&](frmBranchFiles &w) {
    w.ScanBranch();
    ASSERT_EQ(w.model->rowCount(), 4);
    w.model->setData(w.model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    // Only the checked row; the editor is not asked for.
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::No);
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      EXPECT_TRUE(p.windowTitle().contains("Save \"Branch files\" to list")) << p.windowTitle().toStdString();
      p.SetTreePath(path(""));
      p.txtFileName->setText("branch.lst");
      p.Accept();
    });
    w.SaveListFile();
    EXPECT_EQ(readFile(list), (w.model->rows()[1].path() + "\r\n").toUtf8());
    EXPECT_TRUE(messages().last().startsWith("[ 1 ] file names saved to this file:")) << messages().last().toStdString();

    // Loaded into the 4 rows, answering No: appended from row 5 on; a
    // comment, an empty line and a path that is gone.
    writeFile("branch.lst", (";comment\r\n\r\n" + root + "/a.txt\r\n" + root + "/gone.txt\r\nplain\r\n").toUtf8());
    prompts().queueAnswer(mb::No);
    w.LoadListFile(list);
    ASSERT_EQ(w.model->rowCount(), 7);
    EXPECT_EQ(w.model->data(w.model->index(4, 0), Qt::DisplayRole).toString(), "5");
    EXPECT_EQ(w.model->rows()[4].path(), root + "/a.txt");
    EXPECT_EQ(w.model->rows()[5].size(), -1);
    EXPECT_EQ(w.model->data(w.model->index(5, 4), Qt::DisplayRole), QVariant());
    EXPECT_EQ(w.model->rows()[6].name, "plain");
    EXPECT_EQ(w.model->rows()[6].folder, "");
    EXPECT_EQ(w.model->rows()[6].type(), "PLAIN");
    EXPECT_EQ(w.txtScanInfo->text(), " Files: 7");
    EXPECT_EQ(w.windowTitle(), list);
    w.cmdExit->click();
  });
  window->action("Files in tree branch")->trigger();
}

// A list written the Windows way (C:\...\name, the letters' case as
// Windows ignores it) names the files on their drive here.
TEST_F(BranchWindowsTest, CtrlOLoadsAListOfWindowsPathsAsTheFilesTheyName) {
  start({root});
  QString windowsRoot = QStringLiteral("C:") + root;
  windowsRoot.replace(QLatin1Char('/'), QLatin1Char('\\'));
  writeFile("windows.lst", (windowsRoot + "\\a.txt\r\n" + windowsRoot + "\\SUB\\c.txt\r\n").toUtf8());
  frmBranchFiles::setRunner([&](frmBranchFiles &w) {
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      p.SetTreePath(path(""));
      p.txtFileName->setText("windows.lst");
      p.Accept();
    });
    ASSERT_NE(w.action("&Open list"), nullptr);
    EXPECT_EQ(w.action("&Open list")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    w.action("&Open list")->trigger();
    ASSERT_EQ(w.model->rowCount(), 2);
    EXPECT_EQ(w.model->rows()[0].path(), root + "/a.txt");
    EXPECT_EQ(w.model->rows()[0].size(), 10);
    EXPECT_EQ(w.model->rows()[1].name, "c.txt");
    EXPECT_EQ(w.model->rows()[1].folder, root + "/Sub/");
    EXPECT_EQ(w.model->data(w.model->index(1, 4), Qt::DisplayRole).toString(), "5");
    w.cmdExit->click();
  });
  window->action("Files in tree branch")->trigger();
}

// A list an editor saved in its "Unicode" form names the files by its
// characters; a file that is no list leaves the rows shown, whatever the
// answer to the clearing question would have been.
TEST_F(BranchWindowsTest, CtrlOReadsAUnicodeListByItsCharactersAndARefusedFileKeepsTheRows) {
  start({root});
  writeFile("texts/Sub/Müller файл.txt", "1234567");
  const QString named = root + "/Sub/Müller файл.txt";
  const QStringList lines{root + "/a.txt", named};
  QByteArray utf16("\xFF\xFE", 2);
  const QString text = lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
  for (const QChar c : text)
    utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
  writeFile("unicode.lst", utf16);
  writeFile("binary.lst", QByteArray("a\0b", 3));
  frmBranchFiles::setRunner([&](frmBranchFiles &w) {
    const auto pickOnOpen = [&](const char *name) {
      frmGetFileFromTree::setRunner([&, name](frmGetFileFromTree &p) {
        p.SetTreePath(path(""));
        p.txtFileName->setText(QString::fromUtf8(name));
        p.Accept();
      });
      w.action("&Open list")->trigger();
    };
    pickOnOpen("unicode.lst");
    ASSERT_EQ(w.model->rowCount(), 2);
    EXPECT_EQ(w.model->rows()[0].path(), root + "/a.txt");
    EXPECT_EQ(w.model->rows()[1].path(), named);
    EXPECT_EQ(w.model->rows()[1].size(), 7);
    const qsizetype before = messages().size();
    pickOnOpen("binary.lst");
    EXPECT_EQ(w.model->rowCount(), 2);
    ASSERT_EQ(messages().size(), before + 1);
    EXPECT_TRUE(messages().last().startsWith("This file cannot be read as a list")) << messages().last().toStdString();
    w.cmdExit->click();
  });
  window->action("Files in tree branch")->trigger();
}

// Without saved widths the columns share the grid, but the first shows its
// check box beside a number of five digits and the last the whole date.
TEST_F(BranchWindowsTest, WithoutSavedWidthsTheNumberAndTheDateShowWhole) {
  start({root});
  frmBranchFiles::setRunner([&](frmBranchFiles &w) {
    w.show();
    QApplication::processEvents();
    const QFontMetrics metrics(w.igFiles->font());
    const int box = w.style()->pixelMetric(QStyle::PM_IndicatorWidth);
    EXPECT_GE(w.igFiles->columnWidth(0), box + metrics.horizontalAdvance(QStringLiteral("12345")));
    EXPECT_GE(w.igFiles->columnWidth(5), metrics.horizontalAdvance(QStringLiteral("2024/02/03 04:05")));
    w.cmdExit->click();
  });
  window->action("Files in tree branch")->trigger();
}

TEST_F(BranchWindowsTest, AFailedSaveLeavesTheOldListAndSaysSo) {
  start({root});
  writeFile("keep.lst", "kept\r\n");
  frmBranchFiles::setRunner([&](frmBranchFiles &w) {
    w.ScanBranch();
    // Under a regular file nothing can be written, not even by root.
    prompts().queueAnswer(mb::No);
    EXPECT_FALSE(w.WriteListFile(path("keep.lst/inner.lst")));
    EXPECT_EQ(readFile(path("keep.lst")), "kept\r\n");
    EXPECT_TRUE(messages().last().contains("Cannot save this file")) << messages().last().toStdString();
    // A file that is no list (a zero byte) is refused, the grid kept.
    writeFile("binary.lst", QByteArray("a\0b", 3));
    prompts().queueAnswer(mb::No);
    w.LoadListFile(path("binary.lst"));
    EXPECT_EQ(w.model->rowCount(), 4);
    EXPECT_TRUE(messages().last().startsWith("This file cannot be read as a list")) << messages().last().toStdString();
    w.cmdExit->click();
  });
  window->action("Files in tree branch")->trigger();
}

TEST_F(BranchWindowsTest, ShiftF9ReportsTheBranchOrTheFolderAlone) {
  start({root});
  QAction *a = window->action("Si&ze of directory / branch");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F9));
  QString report;
  frmBranchInfo::setRunner([&](frmBranchInfo &w) {
    report = w.Text1->toPlainText();
    EXPECT_TRUE(w.windowTitle().startsWith("Time: ")) << w.windowTitle().toStdString();
    EXPECT_FALSE(w.cmdBranchFiles->isHidden());
  });
  prompts().queueAnswer(mb::Yes);
  a->trigger();
  EXPECT_TRUE(messages().first().startsWith("Show information on branch of tree?"));
  const QString name = QFileInfo(root).fileName();
  EXPECT_TRUE(report.contains(" No. of folders   3\n")) << report.toStdString();
  EXPECT_TRUE(report.contains(" No. of files       4\n")) << report.toStdString();
  EXPECT_TRUE(report.contains(" Total size         1,015\n")) << report.toStdString();
  EXPECT_TRUE(report.contains(" Tree branch: \n\n " + name + "\n         Sub\n                 Deeper\n"))
      << report.toStdString();

  prompts().clear();
  prompts().queueAnswer(mb::No);
  a->trigger();
  EXPECT_TRUE(report.contains(" No. of folders   1\n")) << report.toStdString();
  EXPECT_TRUE(report.contains(" No. of files       2\n")) << report.toStdString();
  EXPECT_FALSE(report.contains("Tree branch"));
}

// While Shift+F9 walks, the notice names the drive and the branch; Esc in
// it shows the cancel notice, the walk stops at its next check and the
// report says the counts are those reached so far.
TEST_F(BranchWindowsTest, EscInTheNoticeOfShiftF9StopsTheWalkAndTheReportSaysSo) {
  start({root});
  QAction *a = window->action("Si&ze of directory / branch");
  ASSERT_NE(a, nullptr);
  QString caption, task, report;
  int interrupts = 0;
  frmInterrupt::setRunner([&](frmInterrupt &n) {
    ++interrupts;
    EXPECT_EQ(n.lblMessage->text(), QStringLiteral("Key pressed / mouse clicked -- process cancelled."));
  });
  frmBranchInfo::setRunner([&](frmBranchInfo &w) { report = w.Text1->toPlainText(); });
  // Runs at the walk's first look at the event queue.
  QTimer::singleShot(0, [&] {
    for (QWidget *w : QApplication::topLevelWidgets()) {
      if (w->objectName() != QStringLiteral("frmNotify") || !w->isVisible()) continue;
      caption = w->windowTitle();
      if (auto *label = w->findChild<QLabel *>(QStringLiteral("ThisTxt"))) task = label->text();
      QTest::keyClick(w, Qt::Key_Escape);
    }
  });
  prompts().queueAnswer(mb::Yes);
  a->trigger();
  frmInterrupt::setRunner({});
  EXPECT_TRUE(caption.startsWith(QStringLiteral("Label: "))) << caption.toStdString();
  EXPECT_TRUE(caption.contains(QStringLiteral("  |  Type: "))) << caption.toStdString();
  EXPECT_EQ(task, QStringLiteral("Scanning this branch ") + root);
  EXPECT_EQ(interrupts, 1);
  EXPECT_TRUE(report.contains(QStringLiteral("The walk was stopped"))) << report.toStdString();
  EXPECT_FALSE(report.contains(QStringLiteral(" No. of files       4\n"))) << report.toStdString();
  for (QWidget *w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->objectName() == QStringLiteral("frmNotify") && w->isVisible());

  // The next report starts afresh: no stop is left over.
  report.clear();
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  a->trigger();
  EXPECT_FALSE(report.contains(QStringLiteral("The walk was stopped"))) << report.toStdString();
  EXPECT_TRUE(report.contains(QStringLiteral(" No. of files       4\n"))) << report.toStdString();
}

// "Folder operations" (F8): its "&Size of branch" reports the current
// folder while the chooser stays open, and the chooser then runs nothing.
TEST_F(BranchWindowsTest, TheFolderOperationsSizeOfBranchButtonReportsTheCurrentFolder) {
  start({root});
  QList<int> modes;
  QStringList folders;
  frmBranchInfo::setRunner([&](frmBranchInfo &w) {
    modes << w.mode();
    folders << w.folder();
  });
  int choiceAfterReport = 0;
  frmDirOps::setRunner([&](frmDirOps &w) {
    prompts().queueAnswer(mb::No);
    w.cmdSizeOfBranch->click();
    choiceAfterReport = w.FolderOpChoice;
    w.cmdExitFrame->click();
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_F8);
  frmDirOps::setRunner({});
  EXPECT_EQ(modes.size(), 1);
  EXPECT_EQ(folders, QStringList{root});
  EXPECT_EQ(choiceAfterReport, -1) << "the report chooses no operation";
  EXPECT_EQ(window->txtFullPath->text(), root);
}

TEST_F(BranchWindowsTest, FilesInBranchGoesOnToTheBranchFilesWindow) {
  start({root});
  frmBranchInfo::setRunner([](frmBranchInfo &w) { w.cmdBranchFiles->click(); });
  int files = 0;
  frmBranchFiles::setRunner([&](frmBranchFiles &w) {
    ++files;
    EXPECT_EQ(w.topFolder(), root);
  });
  prompts().queueAnswer(mb::Yes);
  window->action("Si&ze of directory / branch")->trigger();
  EXPECT_EQ(files, 1);
  // Ctrl+B of the branch files window reports on its top folder.
  int infos = 0;
  frmBranchInfo::setRunner([&](frmBranchInfo &) { ++infos; });
  frmBranchFiles::setRunner([&](frmBranchFiles &w) {
    prompts().queueAnswer(mb::No);
    w.show();
    QApplication::processEvents();
    QTest::keyClick(&w, Qt::Key_B, Qt::ControlModifier);
    w.cmdExit->click();
  });
  window->action("Files in tree branch")->trigger();
  EXPECT_EQ(infos, 1);
}

TEST_F(BranchWindowsTest, BothWindowsShowTheirControlsWholeOnASmallScreen) {
  start({root});
  QStringList problems;
  frmBranchFiles::setRunner([&](frmBranchFiles &w) {
    w.ScanBranch();
    problems += test::layoutProblemsAt(&w, test::kSmallScreenWindow);
  });
  window->action("Files in tree branch")->trigger();
  frmBranchInfo::setRunner([&](frmBranchInfo &w) { problems += test::layoutProblemsAt(&w, test::kSmallScreenWindow); });
  prompts().queueAnswer(mb::Yes);
  window->action("Si&ze of directory / branch")->trigger();
  EXPECT_EQ(problems, QStringList());
}

}  // namespace
}  // namespace vh::shelver
