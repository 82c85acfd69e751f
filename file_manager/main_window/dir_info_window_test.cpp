#include "file_manager/main_window/dir_info_window.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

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
    const QStringList lines = reportLines(w.RTFFileList->toPlainText().replace("\n", "\r\n"));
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

TEST_F(DirInfoTest, TheBoxShowsTheReportInItsOwnFontAndABuildAgainReplacesIt) {
  start({root});
  window->selectNames({"Jan1.txt"});
  frmDirectoryInfo w(*window);
  const QFont font = w.RTFFileList->font();
  for (int build = 0; build < 2; ++build) {
    w.BuildReport();
    const QStringList lines = reportLines(w.RTFFileList->toPlainText().replace("\n", "\r\n"));
    EXPECT_EQ(lines.value(3), " No. of files:   6");
    EXPECT_EQ(lines.value(4), " Files selected: 1");
    EXPECT_EQ(lines.count(" Files in folder:"), 1);
    EXPECT_EQ(w.RTFFileList->document()->defaultFont().family(), font.family());
    EXPECT_FALSE(w.RTFFileList->document()->isModified());
    EXPECT_FALSE(w.RTFFileList->document()->isUndoAvailable());
    EXPECT_EQ(w.RTFFileList->textCursor().position(), 0);
    EXPECT_TRUE(w.RTFFileList->isReadOnly());
  }
  EXPECT_EQ(w.RTFFileList->findChildren<QTextDocument *>(Qt::FindDirectChildrenOnly).size(), 1);
}

}  // namespace
}  // namespace vh::shelver
