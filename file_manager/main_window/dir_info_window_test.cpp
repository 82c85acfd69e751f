#include "file_manager/main_window/dir_info_window.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QTest>
#include <QTextDocument>

#include "common/platform/widgets/line_text_view.h"

#include "common/text_windows/find_string_dialog.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class DirInfoTest : public ShelverFixture {};

QStringList reportLines(const QString &text) { return text.split(QStringLiteral("\r\n")); }

TEST(DirInfoReport, NamesLineUpAndTheSelectedSizesAddUp) {
  const QList<DirInfoRow> rows = {{"a.txt", "1,024", "Text file", "01/02/2024 10:00", true},
                                  {"longer name.rtf", "12,288", "Rich text", "02/02/2024 11:00", true},
                                  {"c", "5", "Unidentified", "03/02/2024 12:00", false}};
  DirInfoFacts facts{"/texts", "*.*", 13317, 2000000, 1000, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))};
  const QStringList lines = reportLines(directoryInfoReport(rows, facts));
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], " Current folder: /texts");
  EXPECT_EQ(lines[3], " No. of files:   3");
  EXPECT_EQ(lines[4], " Files selected: 2");
  EXPECT_EQ(lines[5], " Selected size:  13,312");
  EXPECT_EQ(lines[6], " Total size:     13,317");
  EXPECT_EQ(lines[7], " File template:  *.*");
  EXPECT_EQ(lines[9], " Time:   07:08:09");
  EXPECT_EQ(lines[10], " Date:   Monday, May 6 2024");
  EXPECT_EQ(lines[12], " Total space:   2,000,000");
  EXPECT_EQ(lines[13], " Free space:    1,000");
  EXPECT_EQ(lines[15], " Files selected:");
  EXPECT_EQ(lines[17], " a.txt            1,024   Text file     01/02/2024 10:00");
  EXPECT_EQ(lines[18], " longer name.rtf  12,288  Rich text     02/02/2024 11:00");
  EXPECT_EQ(lines[20], " Files in folder:");
  EXPECT_EQ(lines[24], " c                5       Unidentified  03/02/2024 12:00");
}

TEST(DirInfoReport, AnEmptyFolderShowsNoughtsAndNoFileLines) {
  DirInfoFacts facts{"/empty", "*.txt", 0, 0, 0, QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9))};
  const QStringList lines = reportLines(directoryInfoReport({}, facts));
  EXPECT_EQ(lines[3], " No. of files:   0");
  EXPECT_EQ(lines[5], " Selected size:  0");
  EXPECT_EQ(lines.mid(15), (QStringList{" Files selected:", "", "", " Files in folder:", "", ""}));
}

TEST_F(DirInfoTest, CtrlShiftIInTheListReportsTheListedFolderAndCtrlFFindsInIt) {
  start({root});
  window->selectNames({"Jan1.txt", "Jan2.txt"});
  int shown = 0, finds = 0;
  frmFindString::setRunner([&](frmFindString &) { ++finds; });
  frmDirectoryInfo::setRunner([&](frmDirectoryInfo &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), "Information on current directory");
    const QStringList lines = reportLines(w.RTFFileList->text());
    EXPECT_EQ(lines.value(1), " Current folder: " + window->txtFullPath->text());
    EXPECT_EQ(lines.value(3), " No. of files:   6");
    EXPECT_EQ(lines.value(4), " Files selected: 2");
    EXPECT_EQ(lines.value(5), " Selected size:  400");
    EXPECT_TRUE(lines.value(17).startsWith(" Jan1.txt  ")) << lines.value(17).toStdString();
    w.show();
    QApplication::processEvents();
    QTest::keyClick(w.RTFFileList, Qt::Key_F, Qt::ControlModifier);
    w.accept();
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  frmDirectoryInfo::setRunner({});
  frmFindString::setRunner({});
  EXPECT_EQ(shown, 1) << messages().join("|").toStdString();
  EXPECT_EQ(finds, 1);
  EXPECT_GT(window->settings.number(line::DirInfoWidth), 0);
  window->ScreenMode = 2;
  prompts().messages.clear();
  run("Directory information    ( Ctrl-Shift-I )");
  EXPECT_EQ(messages(), QStringList{"Option only available when a list of files is visible."});
}

// A folder walked to in the tree is not listed yet: the report names the
// folder whose files it counts.
TEST_F(DirInfoTest, TheReportNamesTheListedFolderAfterAWalkInTheTree) {
  QDir().mkpath(root + "/sub");
  start({root});
  walkTreeToFirstSubfolder();
  QString folderLine, countLine;
  frmDirectoryInfo::setRunner([&](frmDirectoryInfo &w) {
    const QStringList lines = reportLines(w.RTFFileList->text());
    folderLine = lines.value(1);
    countLine = lines.value(3);
    w.accept();
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  frmDirectoryInfo::setRunner({});
  EXPECT_EQ(folderLine, " Current folder: " + root);
  EXPECT_EQ(countLine, " No. of files:   6");
}

TEST_F(DirInfoTest, TheBoxShowsTheReportInItsOwnFontAndABuildAgainReplacesIt) {
  start({root});
  window->selectNames({"Jan1.txt"});
  frmDirectoryInfo w(*window);
  const QFont font = w.RTFFileList->font();
  EXPECT_EQ(font.styleHint(), QFont::TypeWriter);
  for (int build = 0; build < 2; ++build) {
    w.BuildReport();
    const QStringList lines = reportLines(w.RTFFileList->text());
    EXPECT_EQ(lines.value(3), " No. of files:   6");
    EXPECT_EQ(lines.value(4), " Files selected: 1");
    EXPECT_EQ(lines.count(" Files in folder:"), 1);
    EXPECT_EQ(w.RTFFileList->lineCount(), lines.size());
    EXPECT_EQ(w.RTFFileList->font().family(), font.family());
    EXPECT_EQ(w.RTFFileList->selStart(), 0);
    EXPECT_EQ(w.RTFFileList->selLength(), 0);
    // Typing changes nothing: the report is read only.
    const QString before = w.RTFFileList->text();
    QTest::keyClick(w.RTFFileList, Qt::Key_X);
    QTest::keyClick(w.RTFFileList, Qt::Key_Delete);
    EXPECT_EQ(w.RTFFileList->text(), before);
  }
  // No document a line is built for the report.
  EXPECT_TRUE(w.findChildren<QTextDocument *>().isEmpty());
}

TEST_F(DirInfoTest, FindStringSelectsInTheReportAndTheBoxCopiesTheSelection) {
  start({root});
  window->selectNames({"Jan3.rtf"});
  int finds = 0;
  frmFindString::setRunner([&](frmFindString &f) {
    ++finds;
    f.cboFindString->setEditText("jan3.RTF");
    f.optDown->setChecked(true);
    f.chkCase->setChecked(false);
    f.cmdFind_Click();
    f.accept();
  });
  frmDirectoryInfo::setRunner([&](frmDirectoryInfo &w) {
    w.show();
    QApplication::processEvents();
    const QString text = w.RTFFileList->text();
    // From the menu, ignoring case: the first "Jan3.rtf", in the selected
    // files' block.
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == "&Find string") a->trigger();
    const int first = int(text.indexOf(" Jan3.rtf")) + 1;
    EXPECT_EQ(w.RTFFileList->selStart(), first);
    EXPECT_EQ(w.RTFFileList->selLength(), 8);
    EXPECT_EQ(w.RTFFileList->selText(), "Jan3.rtf");
    // Ctrl+F in the box: on from there, the same file among all files.
    QTest::keyClick(w.RTFFileList, Qt::Key_F, Qt::ControlModifier);
    const int second = int(text.indexOf(" Jan3.rtf", first)) + 1;
    EXPECT_GT(second, first);
    EXPECT_EQ(w.RTFFileList->selStart(), second);
    QApplication::clipboard()->clear();
    QTest::keyClick(w.RTFFileList, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "Jan3.rtf");
    // Shift+End and Shift+Right twice take the rest of the line, its end
    // and the next line's first character; the menu's Copy gives the line
    // end as CR LF.
    QTest::keyClick(w.RTFFileList, Qt::Key_End, Qt::ShiftModifier);
    QTest::keyClick(w.RTFFileList, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(w.RTFFileList, Qt::Key_Right, Qt::ShiftModifier);
    const int lineEnd = int(text.indexOf("\r\n", second));
    for (QAction *a : w.RTFFileList->actions())
      if (a->text() == "&Copy") a->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), text.mid(second, lineEnd + 3 - second));
    for (QAction *a : w.RTFFileList->actions())
      if (a->text() == "Select &All") a->trigger();
    EXPECT_EQ(w.RTFFileList->selText(), text);
    w.accept();
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
  QApplication::processEvents();
  frmDirectoryInfo::setRunner({});
  frmFindString::setRunner({});
  EXPECT_EQ(finds, 2);
}

}  // namespace
}  // namespace vh::shelver
