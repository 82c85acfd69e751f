// One search's finds taken through the program's own windows, each from
// its menu command or key: the QuickView pane, rename, trash, date stamp,
// copy and move, the list saved as CSV and read back, and the duplicates
// window on a search made anew.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

#include "common/core/ask_to_leave.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/rename_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/file_date_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/quick_view/quick_view_box.h"
#include "common/testing/program_folder_fixture.h"
#include "find_files/found_files_model.h"
#include "find_files/hunter_host.h"
#include "find_files/hunter_main_window.h"
#include "find_files/list_windows.h"
#include "find_files/test_hunter.h"

namespace vh::hunter {
namespace {

class HunterWorkflowTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    savedData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
    root = path("tree");
    when = QDateTime(QDate(2024, 3, 5), QTime(14, 7));
    ASSERT_TRUE(test::makeFile(root + "/A/alpha notes.txt", 11, when));
    ASSERT_TRUE(test::makeFile(root + "/B/beta notes.txt", 12, when));
    ASSERT_TRUE(test::makeFile(root + "/B/notes.txt", 13, when));
    ASSERT_TRUE(test::makeFile(root + "/C/gamma notes.txt", 14, when));
    QFile text(root + "/A/notes.txt");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("the first line of the notes\n");
    text.close();
    ASSERT_TRUE(QDir().mkpath(path("target")));
    frmAskToLeave::setRunner([](frmAskToLeave &w) { w.cmdYes->click(); });
    setRunningCopyActivator([](const QString &) { return false; });
    setProgramStarter([](const ProgramStart &) { return true; });
  }
  void TearDown() override {
    frmAskToLeave::setRunner({});
    frmRenFile::setRunner({});
    frmFileDate::setRunner({});
    frmCopyMove::setRunner({});
    frmCSVParams::setRunner({});
    setFileDialogHook({});
    setRunningCopyActivator({});
    setProgramStarter({});
    Host::install(nullptr);
    host.reset();
    qputenv("XDG_DATA_HOME", savedData);
    ProgramFolderTest::TearDown();
  }
  void start(frmHunter &w) {
    ASSERT_TRUE(test::startActive(w, host, root));
    w.ListView1->setFocus();
    w.settings().set(line::Template, "*.txt");
  }
  int rowOf(frmHunter &w, const QString &relative) {
    const FoundFilesModel &m = w.foundFiles();
    for (int r = 0; r < m.rowCount(); ++r)
      if (m.fullPath(r) == root + "/" + relative) return r;
    return -1;
  }
  void select(frmHunter &w, const QString &relative) {
    const int r = rowOf(w, relative);
    ASSERT_GE(r, 0) << relative.toStdString();
    w.ListView1->clearSelection();
    w.ListView1->selectionModel()->select(w.foundFiles().index(r, 0),
                                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
    w.ListView1->selectionModel()->setCurrentIndex(w.foundFiles().index(r, 0), QItemSelectionModel::NoUpdate);
  }
  QStringList rows(const FoundFilesModel &m) {
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
      out << m.text(r, 0) + '|' + m.text(r, 1) + '|' + m.text(r, 2) + '|' + m.text(r, 3);
    return out;
  }

  QByteArray savedData;
  QString root;
  QDateTime when;
  std::unique_ptr<HunterHost> host;
};

TEST_F(HunterWorkflowTest, ASearchsFindsGoThroughEveryWindowOfTheProgram) {
  frmHunter w;
  start(w);
  w.searchFragmentList({"notes"});
  ASSERT_EQ(w.foundFiles().rowCount(), 5);
  prompts().clear();

  // QuickView (Ctrl+Shift+F7) shows the current find; off again before the
  // file commands, which it refuses while shown.
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_TRUE(w.QuickViewFrame->isVisible());
  select(w, "A/notes.txt");
  w.ShowCurrentTextFile();
  EXPECT_TRUE(w.QuickViewFrame->TXTextControl1->text().contains("the first line of the notes"));
  QTest::keyClick(w.ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(w.QuickViewFrame->isVisible());

  // Rename (F2).
  select(w, "A/alpha notes.txt");
  frmRenFile::setRunner([](frmRenFile &r) {
    r.Text2->setText("alpha.txt");
    r.AcceptNewName();
  });
  w.action("mnuRenameFile")->trigger();
  EXPECT_TRUE(QFileInfo::exists(root + "/A/alpha.txt"));
  EXPECT_GE(rowOf(w, "A/alpha.txt"), 0);

  // Trash (Shift+Del): the file leaves, its row is marked.
  select(w, "C/gamma notes.txt");
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w.ListView1, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_FALSE(QFileInfo::exists(root + "/C/gamma notes.txt"));
  EXPECT_TRUE(QFileInfo::exists(path("data/Trash/files/gamma notes.txt")));
  EXPECT_EQ(rowOf(w, "C/gamma notes.txt"), -1);

  // Date stamp (Ctrl+D): the chosen day.
  select(w, "B/beta notes.txt");
  frmFileDate::setRunner([](frmFileDate &d) {
    d.lstMonths->setCurrentIndex(2);
    d.lstDays->setCurrentIndex(2);
    d.lstYears->setCurrentText("2021");
    d.Proceed();
  });
  prompts().clear();
  QTest::keyClick(w.ListView1, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(QFileInfo(root + "/B/beta notes.txt").lastModified().date(), QDate(2021, 3, 3));

  // Copy (Ctrl+C) and move (Ctrl+X) to a target outside the tree.
  const auto toTarget = [this](frmCopyMove &c) {
    c.txtFullPath->setText(path("target"));
    c.CopyOrMoveMarkedFiles();
  };
  frmCopyMove::setRunner(toTarget);
  select(w, "A/notes.txt");
  prompts().clear();
  prompts().queueAnswer(mb::No);  // no explorer on the target
  QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QFileInfo(path("target/notes.txt")).size(), QFileInfo(root + "/A/notes.txt").size());
  select(w, "B/beta notes.txt");
  prompts().clear();
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w.ListView1, Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(QFileInfo::exists(root + "/B/beta notes.txt"));
  EXPECT_EQ(QFileInfo(path("target/beta notes.txt")).lastModified().date(), QDate(2021, 3, 3));
  int removed = 0;
  for (int r = 0; r < w.foundFiles().rowCount(); ++r) removed += w.foundFiles().text(r, 0) == "- - -";
  EXPECT_EQ(removed, 2);

  // The list as CSV (Ctrl+S) and back (Ctrl+O), removed rows too.
  const QStringList before = rows(w.foundFiles());
  const QString csv = path("found.csv");
  frmCSVParams::setRunner([](frmCSVParams &p) {
    p.txtDelimiter->setText("\"");
    p.txtSeparator->setText(",");
    p.cmdContinue->click();
  });
  setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(csv); });
  prompts().clear();
  QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier);
  ASSERT_TRUE(QFileInfo::exists(csv));
  EXPECT_EQ(w.windowTitle(), csv);
  w.searchFragmentList({"nothing of the kind"});
  QTest::keyClick(w.ListView1, Qt::Key_O, Qt::ControlModifier);
  setFileDialogHook({});
  EXPECT_EQ(rows(w.foundFiles()), before);

  // A search anew, then the duplicates window (Shift+F12): the first of
  // the pair goes to the trash, in both lists marked.
  w.searchFragmentList({"notes"});
  ASSERT_EQ(rows(w.foundFiles()).size(), 2);
  QTest::keyClick(w.ListView1, Qt::Key_F12, Qt::ShiftModifier);
  auto *d = w.findChild<frmFilterDuplicates *>("frmFilterDuplicates");
  ASSERT_TRUE(d);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  d->cmdCheckFiles->click();
  ASSERT_EQ(d->lstSourceFiles->count(), 2);
  const QString first = d->lstSourceFiles->item(0)->text();
  const QString firstPath = first.section(" | ", 1) + first.section(" | ", 0, 0);
  prompts().queueAnswer(mb::Yes);
  d->cmdDeleteFiles->click();
  EXPECT_FALSE(QFileInfo::exists(firstPath));
  EXPECT_EQ(d->lstSourceFiles->item(0)->text(), "- - - -");
  EXPECT_EQ(w.foundFiles().text(0, 0), "- - -");
  EXPECT_EQ(w.foundFiles().text(1, 0), "notes.txt");
  d->close();
}

}  // namespace
}  // namespace vh::hunter
