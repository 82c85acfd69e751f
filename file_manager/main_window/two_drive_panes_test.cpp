// The two-drive display's panes as the user works them from F6: the lists
// and their check marks, copy and move with the overwrite question, the
// deletes, renames, duplicates and new folders, and the comparison of the
// panes.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMenuBar>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <QTextEdit>
#include <QTreeView>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cerrno>

#include "common/core/directory_lister.h"
#include "common/core/find_string_in_list.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/core/folder_tree.h"
#include "common/core/name_dialogs.h"
#include "common/core/recycle_bin.h"
#include "common/core/tree_file_picker.h"
#include "file_manager/core/ext_prog_window.h"
#include "common/testing/layout_check.h"
#include "common/file_dialogs/current_files.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/folder_op_notice.h"
#include "common/core/rename_window.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/text_windows/interrupt_notice.h"
#include "common/text_windows/show_text_window.h"
#include "common/core/window_placement.h"
#include "common/viewer_dialogs/open_with.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "file_manager/main_window/two_drive_commands.h"
#include "file_manager/two_drive/double_dialogs.h"
#include "file_manager/two_drive/double_window.h"
#include "common/platform/system/units.h"

namespace vh::shelver {
namespace {

QByteArray contents(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

class PanesTest : public ShelverFixture {
 protected:
  void SetUp() override {
    ShelverFixture::SetUp();
    other = path("other");
    QDir().mkpath(other);
    env.set("XDG_DATA_HOME", path("data").toUtf8());
    setTrashFolders({path("data/Trash")});
  }
  void TearDown() override {
    frmDouble::setRunner({});
    frmDblCopy::setRunner({});
    frmAskCopyMove::setRunner({});
    frmInterrupt::setRunner({});
    frmRenFile::setRunner({});
    frmDupFile::setRunner({});
    frmDblNewDir::setRunner({});
    frmCompareFiles::setRunner({});
    frmDDInfo::setRunner({});
    frmYourPrograms::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmShowText::setRunner({});
    frmRenDir::setRunner({});
    frmFolderOpNotify::setRunner({});
    frmFindString::setRunner({});
    setTrashFolders({});
    TopSort() = {};
    BottomSort() = {};
    ShelverFixture::TearDown();
  }
  // F6 on the main window's list opens the display on root (top) and
  // other (bottom); the body works it and the window closes after.
  void withPanes(const std::function<void(frmDouble &)> &body) {
    start({root});
    installTwoDriveCommands(*window);
    window->settings.set(133, root);
    window->settings.set(126, other);
    bool ran = false;
    frmDouble::setRunner([&](frmDouble &w) {
      w.show();
      w.activateWindow();
      QApplication::processEvents();
      prompts().messages.clear();
      body(w);
      ran = true;
      w.close();
    });
    QTest::keyClick(window->dirListView, Qt::Key_F6);
    EXPECT_TRUE(ran);
  }
  static void key(frmDouble &w, QWidget *at, int k, Qt::KeyboardModifiers mods = {}) {
    w.activateWindow();
    at->setFocus();
    QTest::keyClick(at, Qt::Key(k), mods);
    QApplication::processEvents();
  }
  static void checkNames(frmDouble &w, int pane, const QStringList &names) {
    auto &p = w.pane(pane);
    for (int i = 0; i < p.model->rowCount(); ++i)
      if (names.contains(p.model->row(i).name)) p.model->setChecked(i, true);
  }
  static void highlight(frmDouble &w, int pane, const QString &name) {
    auto &p = w.pane(pane);
    for (int i = 0; i < p.model->rowCount(); ++i)
      if (p.model->row(i).name == name) p.ListView->setCurrentIndex(p.model->index(i, 0));
  }
  // F2 on the top pane's `name`; the top list's names afterwards.
  QStringList renameByF2(const QString &name) {
    QStringList listed;
    withPanes([&](frmDouble &w) {
      highlight(w, 1, name);
      key(w, w.pane1.ListView, Qt::Key_F2);
      listed = w.listedNames(1);
    });
    return listed;
  }
  QString other;
  vh::test::EnvironmentOverride env;
};

// The text window of "&List same files in windows" keeps its place in
// lines 853 to 856 (top, left, width, height) and opens there again.
TEST_F(PanesTest, TheListOfSameFilesKeepsTheTextWindowsPlaceInTheSettings) {
  TwipsRect left;
  QSize reopened;
  int shown = 0;
  frmShowText::setRunner([&](frmShowText &t) {
    if (++shown == 1) {
      t.resize(720, 480);
      t.move(30, 40);
      left = placementOf(&t);
    } else {
      reopened = t.size();
    }
    t.accept();
  });
  withPanes([&](frmDouble &w) {
    for (int i = 0; i < 2; ++i)
      for (QAction *a : w.findChildren<QAction *>())
        if (a->text() == "&List same files in windows") a->trigger();
  });
  ASSERT_EQ(shown, 2);
  EXPECT_EQ(window->settings.number(853), left.top);
  EXPECT_EQ(window->settings.number(854), left.left);
  EXPECT_EQ(window->settings.number(855), left.width);
  EXPECT_EQ(window->settings.number(856), left.height);
  EXPECT_EQ(reopened, QSize(720, 480));
}

TEST_F(PanesTest, CtrlACtrlCCopiesTheCheckedFilesAndYesToAllAnswersEveryExistingTarget) {
  writeFile("other/Jan1.txt", "older bottom");
  writeFile("other/Jan3.rtf", "older rtf");
  int asked = 0;
  QString marked;
  frmDblCopy::setRunner([&](frmDblCopy &d) {
    marked = d.lblMarked->text();
    EXPECT_EQ(d.cmdAccept->text(), "&Copy");
    d.Accept();
  });
  frmAskCopyMove::setRunner([&](frmAskCopyMove &q) {
    ++asked;
    q.cmdYesToAll->click();
  });
  QStringList copied;
  QString running;
  int checkedAfter = -1;
  withPanes([&](frmDouble &w) {
    QTest::mouseClick(w.pane1.ListView->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    key(w, w.pane1.ListView, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.checkedNames(1).size(), 6);
    key(w, w.pane1.ListView, Qt::Key_C, Qt::ControlModifier);
    for (int i = 0; i < w.FC_SourceFiles->count(); ++i) copied << QFileInfo(w.FC_SourceFiles->item(i)->text()).fileName();
    running = w.FC_RunningCount->text();
    checkedAfter = int(w.checkedNames(1).size() + w.checkedNames(2).size());
    EXPECT_EQ(w.listedNames(2).size(), 6) << "the bottom pane is read again";
  });
  EXPECT_EQ(marked, "6 files selected in TOP/LEFT window");
  EXPECT_EQ(asked, 1) << "Yes to All answers the second existing target";
  EXPECT_EQ(contents(other + "/Jan1.txt"), contents(root + "/Jan1.txt"));
  EXPECT_EQ(contents(other + "/Jan3.rtf"), contents(root + "/Jan3.rtf"));
  EXPECT_EQ(copied.size(), 6);
  EXPECT_EQ(running, "6");
  EXPECT_EQ(checkedAfter, 0);
}

TEST_F(PanesTest, CancelInTheOverwriteQuestionEndsTheMoveAndKeepsEverySource) {
  writeFile("other/Jan1.txt", "kept");
  frmDblCopy::setRunner([](frmDblCopy &d) { d.Accept(); });
  frmAskCopyMove::setRunner([](frmAskCopyMove &q) { q.cmdCancel->click(); });
  int notices = 0;
  frmInterrupt::setRunner([&](frmInterrupt &) { ++notices; });
  withPanes([&](frmDouble &w) {
    w.CheckAll(1, 1);
    w.findChild<QAction *>("mnuMove")->trigger();
    QApplication::processEvents();
  });
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(contents(other + "/Jan1.txt"), "kept");
  for (const char *name : {"old.txt", "Jan1.txt", "jan2.txt", "Jan2.txt", "Jan3.rtf", "Jan4.txt"})
    EXPECT_TRUE(QFileInfo::exists(root + "/" + name)) << name;
  EXPECT_EQ(QDir(other).entryList(QDir::Files), QStringList{"Jan1.txt"});
}

TEST_F(PanesTest, NoToAllSkipsEveryLaterExistingTargetWithoutAsking) {
  writeFile("other/Jan1.txt", "one");
  writeFile("other/Jan4.txt", "four");
  frmDblCopy::setRunner([](frmDblCopy &d) { d.Accept(); });
  int asked = 0;
  frmAskCopyMove::setRunner([&](frmAskCopyMove &q) {
    ++asked;
    q.cmdNoToAll->click();
  });
  withPanes([&](frmDouble &w) {
    w.CheckAll(1, 1);
    w.cmdCopy->click();
  });
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(contents(other + "/Jan1.txt"), "one");
  EXPECT_EQ(contents(other + "/Jan4.txt"), "four");
  EXPECT_TRUE(QFileInfo::exists(other + "/old.txt"));
}

TEST_F(PanesTest, AMoveWhoseCopyFailsKeepsItsSourceAndNamesIt) {
  // A folder where the file would go: root cannot write a file there.
  QDir().mkpath(other + "/Jan4.txt");
  frmDblCopy::setRunner([](frmDblCopy &d) { d.Accept(); });
  QString running;
  withPanes([&](frmDouble &w) {
    checkNames(w, 1, {"Jan4.txt", "old.txt"});
    key(w, w.pane1.ListView, Qt::Key_X, Qt::ControlModifier);
    running = w.FC_RunningCount->text();
  });
  EXPECT_TRUE(QFileInfo(root + "/Jan4.txt").isFile()) << "no source lost";
  EXPECT_FALSE(QFileInfo::exists(root + "/old.txt")) << "the whole copy was moved";
  EXPECT_TRUE(QFileInfo(other + "/old.txt").isFile());
  EXPECT_EQ(running, "1") << "only whole copies are counted";
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_TRUE(messages().last().contains("Not copied:")) << qPrintable(messages().last());
  EXPECT_TRUE(messages().last().contains("Jan4.txt"));
}

TEST_F(PanesTest, TheSourceFolderTypedAsTargetIsRefusedAlsoThroughALink) {
  ASSERT_TRUE(QFile::link(root, path("link")));
  QStringList refusals;
  bool acceptedOther = false;
  frmDblCopy::setRunner([&](frmDblCopy &d) {
    for (const QString &typed : QStringList{root, path("link"), root + "/./"}) {
      d.Text1->setText(typed);
      EXPECT_FALSE(d.Accept()) << qPrintable(typed);
    }
    for (const auto &m : prompts().messages) refusals << m.text;
    d.Text1->setText(path("missing"));
    EXPECT_FALSE(d.Accept());
    d.Text1->setText(other);
    acceptedOther = d.Accept();
  });
  withPanes([&](frmDouble &w) {
    checkNames(w, 1, {"Jan1.txt"});
    w.CopyOrMoveMarkedFiles(1);
  });
  ASSERT_EQ(refusals.size(), 3);
  for (const QString &r : refusals) EXPECT_EQ(r, "Target directory must be different!\r\n");
  EXPECT_TRUE(acceptedOther);
  EXPECT_EQ(contents(root + "/Jan1.txt"), contents(other + "/Jan1.txt"));
}

TEST_F(PanesTest, NewerOnlyCopiesMissingAndNewerFilesWithoutAQuestion) {
  const QDateTime first(QDate(2023, 12, 31), QTime(12, 0));
  ASSERT_TRUE(makeDatedFile(other + "/Jan1.txt", 7, first.addDays(30)));  // newer than the source
  ASSERT_TRUE(makeDatedFile(other + "/Jan2.txt", 7, first.addDays(-30)));  // older
  frmDblCopy::setRunner([](frmDblCopy &d) {
    d.chkUpdateOnly->setChecked(true);
    d.Accept();
  });
  int asked = 0;
  frmAskCopyMove::setRunner([&](frmAskCopyMove &) { ++asked; });
  withPanes([&](frmDouble &w) {
    checkNames(w, 1, {"Jan1.txt", "Jan2.txt", "old.txt"});
    w.CopyOrMoveMarkedFiles(1);
  });
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(QFileInfo(other + "/Jan1.txt").size(), 7) << "the newer target stays";
  EXPECT_EQ(QFileInfo(other + "/Jan2.txt").size(), QFileInfo(root + "/Jan2.txt").size());
  EXPECT_TRUE(QFileInfo::exists(other + "/old.txt"));
  EXPECT_EQ(window->settings.number(314), 1) << "the option is kept";
}

TEST_F(PanesTest, ShiftDelTrashesTheCheckedFilesAndTellsHowManyWent) {
  prompts().queueAnswer(mb::Yes);
  QStringList texts;
  QStringList left;
  int checked = -1;
  withPanes([&](frmDouble &w) {
    prompts().queueAnswer(mb::Yes);
    checkNames(w, 1, {"Jan1.txt", "Jan4.txt"});
    highlight(w, 1, "Jan2.txt");
    key(w, w.pane1.ListView, Qt::Key_Delete, Qt::ShiftModifier);
    texts = messages();
    left = w.listedNames(1);
    checked = int(w.checkedNames(1).size());
  });
  ASSERT_EQ(texts.size(), 2);
  EXPECT_EQ(texts[0], "Delete these files ?\r\n\r\n 2  file(s)\r\n");
  EXPECT_EQ(texts[1], "The deleted files ( 2 ) can be retrieved from the Recycle Bin.\r\n");
  EXPECT_FALSE(left.contains("Jan1.txt"));
  EXPECT_FALSE(left.contains("Jan4.txt"));
  EXPECT_EQ(left.size(), 4);
  EXPECT_EQ(checked, 0);
  EXPECT_EQ(listTrash().size(), 2);
}

// A checked file that went before the delete is passed over but counted:
// the message tells the names that were checked, only a file that stayed
// is left out of it.
TEST_F(PanesTest, ShiftDelCountsACheckedFileThatIsGoneAlready) {
  QString told;
  withPanes([&](frmDouble &w) {
    checkNames(w, 1, {"Jan1.txt", "Jan4.txt"});
    ASSERT_TRUE(QFile::remove(root + "/Jan4.txt"));
    prompts().queueAnswer(mb::Yes);
    key(w, w.pane1.ListView, Qt::Key_Delete, Qt::ShiftModifier);
    told = messages().isEmpty() ? QString() : messages().last();
  });
  EXPECT_EQ(told, "The deleted files ( 2 ) can be retrieved from the Recycle Bin.\r\n");
  EXPECT_EQ(listTrash().size(), 1);
}

// Alt+S in either list asks for a text and goes to the next name holding
// it, letter case aside: the marks above the find go, those below stay.
TEST_F(PanesTest, AltSInEitherListFindsTheNextNameHoldingTheTextAndKeepsTheMarksBelowIt) {
  writeFile("other/notes.txt", "n");
  writeFile("other/Report.txt", "r");
  writeFile("other/zeta.txt", "z");
  QString typed;
  int asked = 0;
  frmFindString::setRunner([&](frmFindString &f) {
    ++asked;
    f.cboFindString->setEditText(typed);
    f.cmdFind->click();
  });
  struct Outcome {
    QString current;
    QStringList marked;
  };
  const auto find = [&](frmDouble &w, int number, const QString &text, const QString &from) {
    auto &p = w.pane(number);
    p.ListView->selectAll();
    highlight(w, number, from);
    p.ListView->selectAll();
    typed = text;
    key(w, p.ListView, Qt::Key_S, Qt::AltModifier);
    Outcome o;
    const QModelIndex at = p.ListView->currentIndex();
    if (at.isValid()) o.current = p.model->row(at.row()).name;
    for (int i = 0; i < p.model->rowCount(); ++i)
      if (p.ListView->selectionModel()->isRowSelected(i, QModelIndex())) o.marked << p.model->row(i).name;
    return o;
  };
  Outcome top, bottom;
  QStringList topNames, bottomNames;
  withPanes([&](frmDouble &w) {
    topNames = w.listedNames(1);
    bottomNames = w.listedNames(2);
    top = find(w, 1, QStringLiteral("JAN3"), topNames.first());
    bottom = find(w, 2, QStringLiteral("report"), bottomNames.first());
  });
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(top.current, "Jan3.rtf");
  const qsizetype jan3 = topNames.indexOf("Jan3.rtf");
  ASSERT_GT(jan3, 0);
  EXPECT_EQ(top.marked, topNames.mid(jan3));
  EXPECT_EQ(bottom.current, "Report.txt");
  const qsizetype report = bottomNames.indexOf("Report.txt");
  ASSERT_GT(report, 0);
  EXPECT_EQ(bottom.marked, bottomNames.mid(report));
}

TEST_F(PanesTest, ShiftDelWithNothingCheckedSaysNoItemsSelected) {
  withPanes([&](frmDouble &w) {
    key(w, w.pane1.ListView, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(messages(), QStringList{"No items selected!"});
  });
}

TEST_F(PanesTest, F2RenamesTheHighlightedFileButNeverOverAnotherOne) {
  frmRenFile::setRunner([](frmRenFile &r) {
    r.Text2->setText("Jan2.txt");
    EXPECT_FALSE(r.AcceptNewName()) << "an existing name is refused first";
    r.Text2->setText("renamed.txt");
    EXPECT_TRUE(r.AcceptNewName());
  });
  const QStringList listed = renameByF2("Jan1.txt");
  EXPECT_TRUE(listed.contains("renamed.txt"));
  EXPECT_FALSE(listed.contains("Jan1.txt"));
  EXPECT_EQ(QFileInfo(root + "/Jan2.txt").size(), 300) << "the other file is untouched";
}

// Every button of the rename window shows its whole caption at the
// window's least width.
TEST_F(PanesTest, TheRenameWindowsButtonsShowTheirWholeCaptions) {
  QStringList clipped;
  int buttons = 0;
  frmRenFile::setRunner([&](frmRenFile &r) {
    r.resize(r.minimumWidth(), r.height());
    r.show();
    QApplication::processEvents();
    for (QPushButton *b : r.findChildren<QPushButton *>()) {
      ++buttons;
      if (b->width() < b->sizeHint().width()) clipped << b->text();
    }
    r.reject();
  });
  withPanes([&](frmDouble &w) {
    highlight(w, 1, "Jan1.txt");
    w.findChild<QAction *>("mnuRename")->trigger();
  });
  EXPECT_GE(buttons, 7);
  EXPECT_TRUE(clipped.isEmpty()) << clipped.join(", ").toStdString();
}

TEST_F(PanesTest, TheRenameWindowShowsTheFolderAndTheLengthsWithTheFileManagersSizes) {
  QString folder, lengths, pathLength, forbidden;
  int height = 0;
  frmRenFile::setRunner([&](frmRenFile &r) {
    ASSERT_NE(r.Text3, nullptr);
    folder = r.Text3->text();
    r.Text2->setText("abc.txt");
    lengths = r.ldlDir->text();
    pathLength = r.lblFullPathLength->text();
    height = r.maximumHeight();
    EXPECT_LE(r.layout()->minimumSize().height(), height) << "the fixed height holds every row";
    forbidden = r.findChild<QLabel *>("lblForbidden")->text() + " " +
                r.findChild<QLabel *>("lblForbiddenCharacters")->text();
    r.cmdRenameUtility->click();
    r.reject();
  });
  withPanes([&](frmDouble &w) {
    highlight(w, 1, "Jan1.txt");
    w.findChild<QAction *>("mnuRename")->trigger();
  });
  EXPECT_EQ(folder, root);
  EXPECT_EQ(lengths, "Length of Path (without File): " + QString::number(root.size()) + " characters");
  EXPECT_EQ(pathLength, "Length of Path+File: " + QString::number(root.size() + 8) + " characters");
  EXPECT_EQ(height, twipsToPixels(kFileManagerRenameHeightTwips));
  EXPECT_EQ(forbidden, "Forbidden in file names \\ / ? : * > < | \"");
  EXPECT_EQ(QApplication::clipboard()->text(), "Jan1.txt\r\nabc.txt\r\n" + root + "\r\n");
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_TRUE(messages().last().contains("not available"));
}

TEST_F(PanesTest, CtrlShiftF8RenamesThePanesFolderAndShiftF8TrashesItAfterTheQuestion) {
  QDir().mkpath(other + "/inner");
  writeFile("other/inner/keep.txt", "k");
  frmRenDir::setRunner([](frmRenDir &d) {
    d.Text2->setText("Inner Renamed");
    d.AcceptName();
  });
  QString notice;
  frmFolderOpNotify::setRunner([&](frmFolderOpNotify &n) { notice = n.Frame1->title(); });
  QString renamed, after;
  withPanes([&](frmDouble &w) {
    w.SetTreePath2(other + "/inner");
    key(w, w.pane2.ListView, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
    renamed = w.pane2.folder;
    prompts().queueAnswer(mb::Yes);
    key(w, w.pane2.ListView, Qt::Key_F8, Qt::ShiftModifier);
    after = w.pane2.folder;
    // The trashed folder is no node of either tree any more.
    for (FolderTree *tree : {w.pane1.dirTree, w.pane2.dirTree})
      for (QTreeWidgetItemIterator it(tree); *it; ++it)
        EXPECT_NE(FolderTree::keyOf(*it), other + "/Inner Renamed") << "a node of a folder that is gone";
  });
  EXPECT_EQ(renamed, other + "/Inner Renamed");
  EXPECT_EQ(after, other);
  EXPECT_FALSE(QFileInfo::exists(other + "/Inner Renamed"));
  EXPECT_EQ(listTrash().size(), 1) << "in the trash, not gone for good";
  EXPECT_TRUE(notice.contains("DELETE")) << qPrintable(notice);
}

TEST_F(PanesTest, ShiftF8AnsweredNoKeepsTheFolder) {
  QDir().mkpath(other + "/inner");
  withPanes([&](frmDouble &w) {
    w.SetTreePath2(other + "/inner");
    prompts().queueAnswer(mb::No);
    key(w, w.pane2.ListView, Qt::Key_F8, Qt::ShiftModifier);
    EXPECT_EQ(w.pane2.folder, other + "/inner");
  });
  EXPECT_TRUE(QFileInfo(other + "/inner").isDir());
}

TEST_F(PanesTest, CtrlInsDuplicatesTheHighlightedFileInItsFolder) {
  QString stamped;
  frmDupFile::setRunner([&](frmDupFile &d) {
    EXPECT_EQ(d.cmdAddDate->text(), "Add &date");
    EXPECT_EQ(d.findChild<QLabel *>("lblForbidden")->text(), "Forbidden characters in file names");
    EXPECT_LE(d.layout()->minimumSize().height(), d.maximumHeight()) << "the fixed height holds every row";
    d.show();
    d.activateWindow();
    QApplication::processEvents();
    d.Text2->setText("copy.txt");
    d.Text2->setCursorPosition(0);
    QTest::keyClick(d.Text2, Qt::Key_D, Qt::ControlModifier);
    stamped = d.Text2->text();
    // The current file's box names the file copied; typing there changes
    // nothing.
    EXPECT_TRUE(d.Text1->isReadOnly());
    QTest::keyClicks(d.Text1, "x");
    d.Text2->setText("copy of Jan4.txt");
    EXPECT_TRUE(d.AcceptName());
  });
  withPanes([&](frmDouble &w) {
    highlight(w, 1, "Jan4.txt");
    key(w, w.pane1.ListView, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_TRUE(w.listedNames(1).contains("copy of Jan4.txt"));
  });
  EXPECT_EQ(contents(root + "/copy of Jan4.txt"), contents(root + "/Jan4.txt"));
  EXPECT_TRUE(stamped.startsWith("copy_(")) << qPrintable(stamped);
  EXPECT_TRUE(stamped.endsWith(").txt")) << qPrintable(stamped);
}

TEST_F(PanesTest, F8MakesAFolderAndOpensItAnExistingNameChangesNothing) {
  QString caption;
  QString folder;
  frmDblNewDir::setRunner([&](frmDblNewDir &d) {
    caption = d.windowTitle();
    d.Text1->setText("made");
    d.Accept();
  });
  withPanes([&](frmDouble &w) {
    QTest::mouseClick(w.pane2.ListView->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    key(w, w.pane2.ListView, Qt::Key_F8);
    folder = w.pane2.folder;
    // The same name again: warned, nothing made.
    w.SetTreePath2(other);
    w.MakeFolder();
    EXPECT_EQ(w.pane2.folder, other);
  });
  EXPECT_EQ(caption, "Enter new directory | Lower half of screen");
  EXPECT_EQ(folder, other + "/made");
  EXPECT_TRUE(messages().last().startsWith("This directory already exists!"));
}

TEST_F(PanesTest, CompareChecksTheFilesTheOtherPaneLacksIgnoringCaseAndListSameKeepsCase) {
  writeFile("other/JAN1.TXT", "x");
  writeFile("other/Jan4.txt", "x");
  writeFile("other/extra.txt", "x");
  frmCompareFiles::setRunner([](frmCompareFiles &c) { c.cmdCompare1->click(); });
  QString shown;
  frmShowText::setRunner([&](frmShowText &t) { shown = t.rtfText->toPlainText(); });
  QStringList checked;
  withPanes([&](frmDouble &w) {
    checkNames(w, 1, {"Jan4.txt"});
    key(w, w.pane1.ListView, Qt::Key_F12, Qt::ShiftModifier);
    checked = w.checkedNames(1);
    key(w, w.pane1.ListView, Qt::Key_F12, Qt::ControlModifier);
  });
  EXPECT_EQ(checked, (QStringList{"Jan2.txt", "jan2.txt", "Jan3.rtf", "old.txt"}));
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_EQ(messages().first(),
            "4 files found in TOP/LEFT window which are not in BOTTOM/RIGHT one.\t\r\n\r\n"
            "Total files in TOP/LEFT window: 6\r\nTotal files in BOTTOM/RIGHT window: 3");
  EXPECT_TRUE(shown.contains("Jan4.txt"));
  EXPECT_FALSE(shown.contains("Jan1.txt")) << "README.TXT and readme.txt are not the same here";
}

// Names that are no text of the system's encoding show the same stand-in
// characters for other bytes: the comparison meets them byte for byte.
TEST_F(PanesTest, CompareAndListSameTellApartNamesWhoseBytesShowAlike) {
  const auto make = [](const QString &folder, const char *name) {
    const QByteArray raw = QFile::encodeName(folder) + '/' + name;
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0) << raw.constData();
    ::close(fd);
  };
  make(root, "b\xff.txt");
  make(other, "b\xfe.txt");
  make(root, "c\xff.txt");
  make(other, "C\xff.TXT");
  make(root, "d\xe4.txt");
  make(other, "d\xc4.txt");
  QString shown;
  frmShowText::setRunner([&](frmShowText &t) { shown = t.rtfText->toPlainText(); });
  QStringList checkedTop, checkedBottom;
  withPanes([&](frmDouble &w) {
    frmCompareFiles::setRunner([](frmCompareFiles &c) { c.cmdCompare1->click(); });
    key(w, w.pane1.ListView, Qt::Key_F12, Qt::ShiftModifier);
    checkedTop = w.checkedNames(1);
    frmCompareFiles::setRunner([](frmCompareFiles &c) { c.cmdCompare2->click(); });
    key(w, w.pane2.ListView, Qt::Key_F12, Qt::ShiftModifier);
    checkedBottom = w.checkedNames(2);
    key(w, w.pane1.ListView, Qt::Key_F12, Qt::ControlModifier);
  });
  const QString stand = QFile::decodeName("b\xff.txt");
  EXPECT_EQ(checkedTop.count(stand), 1) << checkedTop.join('|').toStdString();
  EXPECT_TRUE(checkedTop.contains(QFile::decodeName("d\xe4.txt")));
  EXPECT_FALSE(checkedTop.contains(QFile::decodeName("c\xff.txt"))) << "the same bytes, case aside";
  EXPECT_EQ(checkedBottom.count(QFile::decodeName("b\xfe.txt")), 1);
  EXPECT_FALSE(checkedBottom.contains(QFile::decodeName("C\xff.TXT")));
  EXPECT_FALSE(shown.contains(stand)) << shown.toStdString();
  EXPECT_FALSE(shown.contains(QFile::decodeName("d\xe4.txt"))) << shown.toStdString();
}

TEST_F(PanesTest, SizeHeaderKeepsTheTicksAndCtrlAltZClearsThem) {
  writeFile("texts/nine.txt", "123456789");
  writeFile("texts/ten.txt", "1234567890");
  QStringList bySize, ticks, afterKey;
  QString emptySize;
  withPanes([&](frmDouble &w) {
    checkNames(w, 1, {"ten.txt"});
    const int x = w.pane1.ListView->header()->sectionViewportPosition(ColSize) + 5;
    // Each click turns the order round: descending first, then ascending.
    QTest::mouseClick(w.pane1.ListView->header()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    const QStringList descending = w.listedNames(1);
    EXPECT_GT(descending.indexOf("nine.txt"), descending.indexOf("ten.txt"));
    QTest::mouseClick(w.pane1.ListView->header()->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    bySize = w.listedNames(1);
    ticks = w.checkedNames(1);
    for (int i = 0; i < w.pane1.model->rowCount(); ++i)
      if (w.pane1.model->row(i).name == "old.txt")
        emptySize = w.pane1.model->index(i, ColSize).data().toString();
    key(w, w.pane1.ListView, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
    afterKey = w.checkedNames(1);
  });
  EXPECT_LT(bySize.indexOf("nine.txt"), bySize.indexOf("ten.txt"));
  EXPECT_EQ(ticks, QStringList{"ten.txt"});
  EXPECT_TRUE(emptySize.isEmpty());
  EXPECT_TRUE(afterKey.isEmpty());
}

TEST_F(PanesTest, KeypadPlusAndMinusTickAndUntickTheHighlightedFile) {
  withPanes([&](frmDouble &w) {
    highlight(w, 2, "x");
    highlight(w, 1, "Jan3.rtf");
    key(w, w.pane1.ListView, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(w.checkedNames(1), QStringList{"Jan3.rtf"});
    key(w, w.pane1.ListView, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_TRUE(w.checkedNames(1).isEmpty());
    key(w, w.pane1.ListView, Qt::Key_A, Qt::ControlModifier);
    key(w, w.pane1.ListView, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(w.checkedNames(1).isEmpty());
  });
}

TEST_F(PanesTest, ADeepFolderOpensAtAnyDepthAndTheArrowsOnlyShowThePath) {
  QString deep = root;
  for (int i = 0; i < 25; ++i) deep += "/level" + QString::number(i);
  QDir().mkpath(deep);
  writeFile("texts/level0/a.txt", "a");
  withPanes([&](frmDouble &w) {
    w.SetTreePath1(deep);
    EXPECT_EQ(w.pane1.folder, deep);
    EXPECT_EQ(w.pane1.dirTree->currentKey(), deep);
    w.SetTreePath1(root);
    // Down to the first subfolder: the path box follows, the list does not.
    key(w, w.pane1.dirTree, Qt::Key_Down);
    EXPECT_EQ(w.pane1.txtFullPath->text(), root + "/level0");
    EXPECT_EQ(w.pane1.folder, root);
    key(w, w.pane1.dirTree, Qt::Key_Space);
    EXPECT_EQ(w.pane1.folder, root + "/level0");
    EXPECT_EQ(w.listedNames(1), QStringList{"a.txt"});
  });
}

TEST_F(PanesTest, TheShortTermFolderKeyGoesThereAndAMissingOneIsSaid) {
  QDir().mkpath(path("short"));
  withPanes([&](frmDouble &w) {
    window->settings.set(line::ShortTermFolder, path("short"));
    QTest::mouseClick(w.pane2.ListView->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    key(w, w.pane2.ListView, Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.pane2.folder, path("short"));
    EXPECT_EQ(w.pane1.folder, root);
    window->settings.set(line::ShortTermFolder, path("gone"));
    key(w, w.pane2.ListView, Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.pane2.folder, path("short"));
  });
  EXPECT_EQ(messages(), QStringList{"Cannot change to: \r\n\r\n" + path("gone")});
}

TEST_F(PanesTest, CtrlShiftFPutsTheCheckedNamesInTheClipboard) {
  withPanes([&](frmDouble &w) {
    checkNames(w, 1, {"Jan3.rtf", "old.txt"});
    key(w, w.pane1.ListView, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  });
  EXPECT_EQ(QApplication::clipboard()->text(), "Jan3.rtf\r\nold.txt\r\n");
  EXPECT_EQ(messages(), QStringList{"Names of 2 files put in clipboard\t"});
}

// The window is left by its exit commands: Esc in a list, a tree or over
// the copy frame after a run leaves it open.
TEST_F(PanesTest, EscDoesNotCloseTheDisplay) {
  frmDblCopy::setRunner([](frmDblCopy &d) { d.Accept(); });
  QStringList stillOpen;
  withPanes([&](frmDouble &w) {
    key(w, w.pane1.ListView, Qt::Key_Escape);
    if (w.isVisible()) stillOpen << "list";
    key(w, w.pane2.dirTree, Qt::Key_Escape);
    if (w.isVisible()) stillOpen << "tree";
    w.CopyOrMoveMarkedFiles(1);
    key(w, w.cmdOk, Qt::Key_Escape);
    if (w.isVisible()) stillOpen << "frame";
  });
  EXPECT_EQ(stillOpen, (QStringList{"list", "tree", "frame"}));
}

TEST_F(PanesTest, EscDuringTheRunStopsItAfterTheFileAtHand) {
  writeFile("other/Jan1.txt", "kept");
  frmDblCopy::setRunner([](frmDblCopy &d) { d.Accept(); });
  frmDouble *shown = nullptr;
  bool stopEnabled = false;
  frmAskCopyMove::setRunner([&](frmAskCopyMove &q) {
    stopEnabled = shown->cmdStop->isEnabled();
    // The user presses Esc over the window while the question is up.
    QTest::keyClick(shown, Qt::Key_Escape);
    q.cmdNo->click();
  });
  int notices = 0;
  frmInterrupt::setRunner([&](frmInterrupt &) { ++notices; });
  bool open = false;
  withPanes([&](frmDouble &w) {
    shown = &w;
    w.CheckAll(1, 1);
    w.CopyOrMoveMarkedFiles(1);
    open = w.isVisible();
    EXPECT_FALSE(w.cmdStop->isEnabled());
  });
  EXPECT_TRUE(stopEnabled);
  EXPECT_TRUE(open) << "Esc stops the run, not the window";
  EXPECT_EQ(notices, 1);
  EXPECT_EQ(contents(other + "/Jan1.txt"), "kept");
  EXPECT_FALSE(QFileInfo::exists(other + "/old.txt")) << "nothing after the stop";
}

TEST_F(PanesTest, AFolderThatCannotBeReadIsSaidAndListedEmpty) {
  QDir().mkpath(path("shut"));
  writeFile("shut/a.txt", "a");
  const QString shut = path("shut");
  setFolderOpenAnswer([shut](const QString &folder) { return folder == shut ? EACCES : 0; });
  withPanes([&](frmDouble &w) {
    w.SetTreePath2(shut);
    EXPECT_TRUE(w.listedNames(2).isEmpty());
  });
  setFolderOpenAnswer({});
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_EQ(messages().last(), "This directory cannot be read:\r\n\r\n" + shut);
}

TEST_F(PanesTest, AFileWhoseNameIsNotValidTextIsNamedAndNeverTakenByTheCopy) {
  const QByteArray bad = QFile::encodeName(root) + "/bad\xff.txt";
  const int fd = ::open(bad.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "x", 1), 1);
  ::close(fd);
  frmDblCopy::setRunner([](frmDblCopy &d) { d.Accept(); });
  withPanes([&](frmDouble &w) {
    w.CheckAll(1, 1);
    key(w, w.pane1.ListView, Qt::Key_C, Qt::ControlModifier);
  });
  EXPECT_EQ(::access(bad.constData(), F_OK), 0) << "the file is still there";
  EXPECT_EQ(QDir(other).entryList(QDir::Files).size(), 6) << "the other six were copied";
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_TRUE(messages().last().contains("Not copied:"));
}

TEST_F(PanesTest, ExpandingAFolderInTheTreeListsIt) {
  QDir().mkpath(root + "/sub/deeper");
  writeFile("texts/sub/in sub.txt", "s");
  withPanes([&](frmDouble &w) {
    QTreeWidgetItem *node = w.pane1.dirTree->itemForKey(root);
    ASSERT_NE(node, nullptr);
    node->setExpanded(true);
    QApplication::processEvents();
    EXPECT_EQ(w.pane1.folder, root);
    QTreeWidgetItem *sub = nullptr;
    for (int i = 0; i < node->childCount(); ++i)
      if (FolderTree::keyOf(node->child(i)) == root + "/sub") sub = node->child(i);
    ASSERT_NE(sub, nullptr);
    sub->setExpanded(true);
    QApplication::processEvents();
    EXPECT_EQ(w.pane1.folder, root + "/sub");
    EXPECT_EQ(w.listedNames(1), QStringList{"in sub.txt"});
  });
}

TEST_F(PanesTest, TheBarsFolderRowsGoThereInTheActivePane) {
  QDir().mkpath(path("Downloads"));
  QDir().mkpath(path("Desktop"));
  QStringList reached;
  withPanes([&](frmDouble &w) {
    Host::current().setValue("DownloadsFolder", QString(path("Downloads") + "/"));
    Host::current().setValue("DesktopFolder", QString(path("Desktop") + "/"));
    w.ActivateBottomPane();
    EXPECT_EQ(w.iGridListBar->count(), 12);
    EXPECT_EQ(w.iGridListBar->item(11)->text(), "Exit this level");
    for (const char *row : {"Downloads folder", "Desktop folder"}) {
      const QList<QListWidgetItem *> found = w.iGridListBar->findItems(row, Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1) << row;
      const QRect cell = w.iGridListBar->visualItemRect(found[0]);
      QTest::mouseClick(w.iGridListBar->viewport(), Qt::LeftButton, {}, cell.center());
      QTest::mouseDClick(w.iGridListBar->viewport(), Qt::LeftButton, {}, cell.center());
      reached << w.pane2.folder;
    }
    EXPECT_EQ(w.pane1.folder, root);
  });
  EXPECT_EQ(reached, (QStringList{path("Downloads"), path("Desktop")}));
}

TEST_F(PanesTest, RenameTargetCopiesUnderTheNewNameAndLeavesTheOldTarget) {
  writeFile("other/Jan1.txt", "old target");
  frmDblCopy::setRunner([](frmDblCopy &d) { d.Accept(); });
  frmAskCopyMove::setRunner([](frmAskCopyMove &q) {
    q.RenameTarget();
    q.txtTarget->setText("Jan1 copy.txt");
    EXPECT_TRUE(q.AcceptRename());
  });
  QStringList listed;
  withPanes([&](frmDouble &w) {
    checkNames(w, 1, {"Jan1.txt"});
    w.CopyOrMoveMarkedFiles(1);
    for (int i = 0; i < w.FC_SourceFiles->count(); ++i) listed << w.FC_SourceFiles->item(i)->text();
  });
  EXPECT_EQ(contents(other + "/Jan1.txt"), "old target");
  EXPECT_EQ(contents(other + "/Jan1 copy.txt"), contents(root + "/Jan1.txt"));
  EXPECT_EQ(listed, QStringList{root + "/Jan1.txt"});
}

TEST_F(PanesTest, NothingCheckedShowsAnEmptyCountAndTheFrameWithNothingCopied) {
  QString label;
  frmDblCopy::setRunner([&](frmDblCopy &d) {
    label = d.lblMarked->text();
    d.Accept();
  });
  QString marked, running;
  bool frame = false;
  withPanes([&](frmDouble &w) {
    w.cmdCopy->click();
    frame = w.frameCopy->isVisible();
    marked = w.FC_MarkedTotal->text();
    running = w.FC_RunningCount->text();
    w.cmdOk->click();
    EXPECT_FALSE(w.frameCopy->isVisible());
  });
  EXPECT_EQ(label, " files selected in TOP/LEFT window");
  EXPECT_TRUE(frame);
  EXPECT_EQ(marked, "0");
  EXPECT_EQ(running, "0");
  EXPECT_TRUE(QDir(other).entryList(QDir::Files).isEmpty());
}

TEST(PaneCompare, NamesAreComparedWithoutCaseAndSameNamesWithIt) {
  EXPECT_EQ(namesNotIn({"README.TXT", "a.txt", "b.txt"}, {"readme.txt", "B.TXT"}), QList<int>{1});
  EXPECT_EQ(namesNotIn({"a"}, {"a"}), QList<int>{});
  EXPECT_EQ(sameNames({"README.TXT", "a.txt"}, {"readme.txt", "a.txt"}), QStringList{"a.txt"});
  EXPECT_TRUE(compareResultText(2, 0, 1, 2).startsWith("0 files found in BOTTOM/RIGHT window which are not in TOP/LEFT one."));
}

TEST_F(PanesTest, F2AllowsAChangeOfLetterCaseOnlyAndWarnsOfTheUnchangedName) {
  QStringList said;
  frmRenFile::setRunner([&](frmRenFile &r) {
    r.Text2->setText("Jan1.txt");
    EXPECT_FALSE(r.AcceptNewName());
    said = QStringList{} << (prompts().messages.isEmpty() ? QString() : prompts().messages.last().text);
    r.Text2->setText("jan2.txt");
    EXPECT_FALSE(r.AcceptNewName()) << "another file of that name";
    r.Text2->setText("JAN1.txt");
    EXPECT_TRUE(r.AcceptNewName());
  });
  const QStringList listed = renameByF2("Jan1.txt");
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said.first().startsWith("A file with this name exists in the current directory!")) << qPrintable(said.first());
  EXPECT_TRUE(listed.contains("JAN1.txt"));
  EXPECT_FALSE(listed.contains("Jan1.txt"));
  EXPECT_EQ(QFileInfo(root + "/jan2.txt").size(), 200) << "the other file is untouched";
}

TEST_F(PanesTest, TheRenameButtonsFollowTheCtrlURuleAndGiveTheBoxItsFocus) {
  QString spaces, caps;
  bool focused = false;
  frmRenFile::setRunner([&](frmRenFile &r) {
    r.show();
    r.activateWindow();
    QApplication::processEvents();
    r.Text2->setText("  notes of the year.txt ");
    r.cmdSpacesToUnderscores->click();
    spaces = r.Text2->text();
    r.Text2->setText("notes of the year.txt");
    r.cmdUnderscoreAndCaps->click();
    caps = r.Text2->text();
    QApplication::processEvents();
    focused = r.Text2->hasFocus();
    r.reject();
  });
  renameByF2("Jan1.txt");
  EXPECT_EQ(spaces, "notes_of_the_year.txt");
  EXPECT_EQ(caps, "Notes_of_the_Year.txt");
  EXPECT_TRUE(focused);
}

TEST_F(PanesTest, CtrlShiftF8RenamesAFolderByLetterCaseAndRefusesItsUnchangedName) {
  QDir().mkpath(other + "/Photos");
  QString caption;
  int shown = 0;
  frmRenDir::setRunner([&](frmRenDir &d) {
    ++shown;
    caption = d.cmdUnderscoreAndCaps->text();
    EXPECT_EQ(d.findChild<QLabel *>("lblForbiddenCharacters")->text(), "\\ / ? : * > < | \"");
    EXPECT_LE(d.layout()->minimumSize().height(), d.maximumHeight()) << "the fixed height holds every row";
    if (shown == 1) {
      EXPECT_FALSE(d.AcceptName());
      d.reject();
      return;
    }
    d.Text2->setText("photos");
    EXPECT_TRUE(d.AcceptName());
  });
  QString warned, renamed;
  withPanes([&](frmDouble &w) {
    w.SetTreePath2(other + "/Photos");
    key(w, w.pane2.ListView, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
    warned = messages().isEmpty() ? QString() : messages().last();
    key(w, w.pane2.ListView, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
    renamed = w.pane2.folder;
  });
  EXPECT_EQ(caption, "Underscore / Ca&ps");
  EXPECT_EQ(warned, "A directory with this name already exists on the current drive!\r\r" + other + "/Photos\r");
  EXPECT_EQ(renamed, other + "/photos");
  EXPECT_TRUE(QFileInfo(other + "/photos").isDir());
}

TEST_F(PanesTest, DelInATreeTrashesThePanesFolderAfterTheQuestion) {
  QDir().mkpath(other + "/gone");
  writeFile("other/gone/a.txt", "a");
  frmFolderOpNotify::setRunner([](frmFolderOpNotify &) {});
  QString after;
  withPanes([&](frmDouble &w) {
    w.SetTreePath2(other + "/gone");
    prompts().queueAnswer(mb::Yes);
    key(w, w.pane2.dirTree, Qt::Key_Delete);
    after = w.pane2.folder;
  });
  EXPECT_EQ(after, other);
  EXPECT_FALSE(QFileInfo::exists(other + "/gone"));
  EXPECT_EQ(listTrash().size(), 1);
}

// Enter, a double click and Shift+F3 open the highlighted file of either
// pane by its type: the user's program for its whole extension first, a
// program file by its full path, then the suite's programs.
TEST_F(PanesTest, OpeningByTypeTakesTheWholeExtensionAndStartsProgramsByTheirFullPath) {
  writeFile("VH_Workbench/VH_Workbench", "");
  writeFile("VH_Shelver/PixelGlance/PixelGlance", "");
  writeFile("progs/htm-viewer", "#!/bin/sh\n");
  writeFile("progs/lst-editor", "#!/bin/sh\n");
  writeFile("EXT_PROG.LST", QString("HTM\n" + path("progs/htm-viewer") + "\nLST\n" + path("progs/gone") + "\nLST\n" +
                                    path("progs/lst-editor") + "\n").toUtf8());
  writeFile("other/page.xhtm", "<p>x</p>");
  writeFile("other/index.htm", "<p>y</p>");
  writeFile("other/my list.lst", "a\r\n");
  writeFile("other/run.bat", "echo\n");
  writeFile("other/pic.png", "");
  QList<ProgramStart> starts;
  setProgramStarter([&](const ProgramStart &s) {
    starts << s;
    return true;
  });
  struct Case {
    int pane;
    const char *name;
    int key;  // 0: a double click
    QString program;
    QStringList arguments;
  } cases[] = {
      {2, "index.htm", Qt::Key_Return, path("progs/htm-viewer"), {other + "/index.htm"}},
      // "HTM" is not the whole extension of page.xhtm: the browser
      // question of the dispatcher's text view does not start htm-viewer.
      {2, "my list.lst", 0, path("progs/lst-editor"), {other + "/my list.lst"}},
      {2, "run.bat", Qt::Key_Return, other + "/run.bat", {}},
      {2, "pic.png", Qt::Key_F3, path("VH_Shelver/PixelGlance/PixelGlance"), {other + "/pic.png"}},
      {1, "Jan1.txt", Qt::Key_Return, path("VH_Workbench/VH_Workbench"), {root + "/Jan1.txt"}},
  };
  QStringList warnings;
  withPanes([&](frmDouble &w) {
    window->settings.set(line::ExtProgList, path("EXT_PROG.LST"));
    for (const Case &c : cases) {
      starts.clear();
      prompts().messages.clear();
      highlight(w, c.pane, c.name);
      QTreeView *list = w.pane(c.pane).ListView;
      if (c.key == 0) {
        const QRect at = list->visualRect(list->currentIndex());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at.center());
        QApplication::processEvents();
      } else {
        key(w, list, c.key, c.key == Qt::Key_F3 ? Qt::ShiftModifier : Qt::NoModifier);
      }
      ASSERT_EQ(starts.size(), 1) << c.name;
      EXPECT_EQ(starts[0].program, c.program) << c.name;
      EXPECT_EQ(starts[0].arguments, c.arguments) << c.name;
      warnings << messages();
    }
    // The program that is not on the disk was told before the next entry ran.
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.value(0).startsWith("The following program is not on your disk !")) << qPrintable(warnings.value(0));
    EXPECT_TRUE(warnings.value(0).contains(path("progs/gone")));

    starts.clear();
    prompts().messages.clear();
    prompts().queueAnswer(mb::No);  // not with the browser: as plain text
    highlight(w, 2, "page.xhtm");
    key(w, w.pane2.ListView, Qt::Key_Return);
    for (const ProgramStart &s : starts) EXPECT_NE(s.program, path("progs/htm-viewer"));
  });
  EXPECT_TRUE(window->recentFiles.RecentPaths.contains(other + "/index.htm"));
}

// Space views by the dispatcher, Ctrl+Backspace asks for the program first,
// F5 says the shortcuts are not there, and the keys of the table reach the
// lists, trees and type boxes.
TEST_F(PanesTest, TheKeysOfThePanesReachTheirCommands) {
  writeFile("VH_Shelver/PixelGlance/PixelGlance", "");
  writeFile("VH_Hunter/VH_Hunter", "");
  QList<ProgramStart> starts;
  setProgramStarter([&](const ProgramStart &s) {
    starts << s;
    return true;
  });
  bool closedByAltQ = false;
  withPanes([&](frmDouble &w) {
    highlight(w, 1, "Jan1.txt");
    key(w, w.pane1.ListView, Qt::Key_F5);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains("not available")) << qPrintable(messages()[0]);
    prompts().messages.clear();
    key(w, w.pane1.ListView, Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(messages().size(), 1) << "Alt+Q in a list: not available";
    EXPECT_TRUE(w.isVisible());
    prompts().messages.clear();

    // S and X search nothing in a list.
    const QModelIndex before = w.pane1.ListView->currentIndex();
    key(w, w.pane1.ListView, Qt::Key_S);
    key(w, w.pane1.ListView, Qt::Key_X);
    EXPECT_EQ(w.pane1.ListView->currentIndex(), before);

    key(w, w.pane1.ListView, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(w.pane1.txtSearchSpec->hasFocus() || w.pane1.txtSearchSpec->isAncestorOf(QApplication::focusWidget()));
    key(w, w.pane1.txtSearchSpec, Qt::Key_X, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_TRUE(w.pane1.ListView->hasFocus());

    // Numeric-pad - in the bottom list unticks and goes to the top tree.
    highlight(w, 2, w.listedNames(2).value(0));
    if (w.pane2.model->rowCount() == 0) {
      writeFile("other/b.txt", "b");
      w.RereadList(2);
    }
    w.pane2.model->setChecked(0, true);
    w.pane2.ListView->setCurrentIndex(w.pane2.model->index(0, 0));
    key(w, w.pane2.ListView, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_FALSE(w.pane2.model->isChecked(0));
    EXPECT_TRUE(w.pane1.dirTree->hasFocus());

    starts.clear();
    key(w, w.pane1.ListView, Qt::Key_I, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].program, path("VH_Shelver/PixelGlance/PixelGlance"));

    // The list bar's "Find Files" on the top pane's folder.
    starts.clear();
    const QList<QListWidgetItem *> found = w.iGridListBar->findItems("Find Files", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    w.iGridListBar->setCurrentItem(found[0]);
    key(w, w.iGridListBar, Qt::Key_Return);
    ASSERT_EQ(starts.size(), 1);
    EXPECT_EQ(starts[0].program, path("VH_Hunter/VH_Hunter"));
    EXPECT_TRUE(starts[0].arguments.contains(root)) << qPrintable(starts[0].arguments.join('|'));

    highlight(w, 1, "Jan1.txt");
    key(w, w.pane1.ListView, Qt::Key_Space);
    EXPECT_EQ(viewed.value(0), root + "/Jan1.txt");
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));

    // The row under the mouse lights up; leaving the bar puts it back.
    const QRect cell = w.iGridListBar->visualItemRect(found[0]);
    QTest::mouseMove(w.iGridListBar->viewport(), cell.center());
    w.HoverListBarRow(w.iGridListBar->row(found[0]));
    EXPECT_EQ(found[0]->background().color(), QColor(255, 255, 247));
    EXPECT_EQ(found[0]->foreground().color(), QColor(Qt::black));
    w.HoverListBarRow(-1);
    EXPECT_EQ(found[0]->foreground().color(), QColor(Qt::white));

    key(w, w.pane1.txtSearchSpec, Qt::Key_Q, Qt::AltModifier);
    closedByAltQ = !w.isVisible();
  });
  EXPECT_TRUE(closedByAltQ) << "Alt+Q in a type box closes the window";
}

// A key in a list works on that list's pane even when the other pane was
// the active one: the key makes its pane active before its command runs.
TEST_F(PanesTest, AMenuKeyInTheBottomListWorksOnTheBottomPane) {
  writeFile("other/bottom.txt", "b");
  QString renamed;
  frmRenFile::setRunner([&](frmRenFile &r) { renamed = r.Text2->text(); });
  withPanes([&](frmDouble &w) {
    w.RereadList(2);
    highlight(w, 2, "bottom.txt");
    highlight(w, 1, "Jan1.txt");
    w.ActivateTopPane();
    w.pane2.ListView->setFocus();
    ASSERT_EQ(ActivePane(), 1);
    QTest::keyClick(w.pane2.ListView, Qt::Key_F2);
    QApplication::processEvents();
    EXPECT_EQ(ActivePane(), 2);
  });
  EXPECT_EQ(renamed, "bottom.txt");
}

// The menu keys work in the type and path boxes too: Ctrl+C there copies
// the checked files rather than the box's text.
TEST_F(PanesTest, CtrlCInATypeBoxCopiesTheCheckedFiles) {
  int asked = 0;
  frmDblCopy::setRunner([&](frmDblCopy &) { ++asked; });
  withPanes([&](frmDouble &w) {
    checkNames(w, 1, {"Jan1.txt"});
    key(w, w.pane1.txtSearchSpec->lineEdit(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(asked, 1);
    key(w, w.pane2.txtFullPath, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(asked, 2);
  });
}

// The two-drive display is modal: the text window Space opens from it
// must be usable over it, not blocked behind it until it closes.
TEST_F(PanesTest, SpaceOnATextFileOpensItsWindowOverTheModalDisplay) {
  QString shown;
  bool onTop = false;
  text_editor::frm_RTF_ASC::setOpenedHook([&](text_editor::frm_RTF_ASC &e) {
    shown = e.FilePath;
    onTop = QApplication::activeModalWidget() == &e;
    e.close();
  });
  bool displayStillOpen = false;
  withPanes([&](frmDouble &w) {
    w.hide();
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &w);
    highlight(w, 1, "Jan1.txt");
    key(w, w.pane1.ListView, Qt::Key_Space);
    QApplication::processEvents();
    displayStillOpen = w.isVisible();
  });
  EXPECT_EQ(shown, root + "/Jan1.txt");
  EXPECT_TRUE(onTop) << "the text window is the one the user can reach";
  EXPECT_TRUE(displayStillOpen);
}

// Alt+Backspace in a list: the program chosen in the open-with window
// starts on the highlighted file of that pane, the path one argument of its
// own however many blanks it holds, and the file is recorded.
TEST_F(PanesTest, AltBackspaceOpensTheFileWithTheChosenProgram) {
  writeFile("bin/viewer", "#!/bin/sh\n");
  QFile::setPermissions(path("bin/viewer"), QFile::ReadOwner | QFile::ExeOwner);
  writeFile("OpenFilePrograms.lst", "viewer\r\n" + path("bin").toUtf8() + "/\r\n;\r\n");
  writeFile("other/my old notes.txt", "n");
  QList<ProgramStart> starts;
  setProgramStarter([&](const ProgramStart &s) {
    starts << s;
    return true;
  });
  frmOpenFileWith::setRunner([](frmOpenFileWith &o) {
    o.ListView1->setCurrentItem(o.ListView1->topLevelItem(0));
    o.mnuLoadFile->trigger();
  });
  withPanes([&](frmDouble &w) {
    highlight(w, 2, "my old notes.txt");
    key(w, w.pane2.ListView, Qt::Key_Backspace, Qt::AltModifier);
  });
  frmOpenFileWith::setRunner({});
  ASSERT_EQ(starts.size(), 1);
  EXPECT_EQ(QFileInfo(starts[0].program).fileName(), "viewer");
  EXPECT_EQ(starts[0].arguments, QStringList{other + "/my old notes.txt"});
  EXPECT_TRUE(window->recentFiles.RecentPaths.contains(other + "/my old notes.txt"));
}

// A file removed since the pane listed it is said by Enter, Space and
// Alt+Backspace alike, and no program is handed its path.
TEST_F(PanesTest, OpeningAFileRemovedSinceItWasListedSaysSoAndStartsNothing) {
  writeFile("VH_Workbench/VH_Workbench", "");
  writeFile("bin/viewer", "#!/bin/sh\n");
  QFile::setPermissions(path("bin/viewer"), QFile::ReadOwner | QFile::ExeOwner);
  writeFile("OpenFilePrograms.lst", "viewer\r\n" + path("bin").toUtf8() + "/\r\n;\r\n");
  writeFile("other/gone notes.txt", "n");
  QList<ProgramStart> starts;
  setProgramStarter([&](const ProgramStart &s) {
    starts << s;
    return true;
  });
  frmOpenFileWith::setRunner([](frmOpenFileWith &o) {
    o.ListView1->setCurrentItem(o.ListView1->topLevelItem(0));
    o.mnuLoadFile->trigger();
  });
  int texts = 0;
  frmShowText::setRunner([&](frmShowText &) { ++texts; });
  QStringList told;
  withPanes([&](frmDouble &w) {
    highlight(w, 2, "gone notes.txt");
    ASSERT_TRUE(QFile::remove(other + "/gone notes.txt"));
    for (const auto &[k, mods] : {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Space, Qt::NoModifier},
                                  std::pair{Qt::Key_Backspace, Qt::AltModifier}}) {
      prompts().messages.clear();
      key(w, w.pane2.ListView, k, mods);
      told << messages().join(QStringLiteral(" | "));
    }
  });
  frmOpenFileWith::setRunner({});
  EXPECT_TRUE(starts.isEmpty());
  EXPECT_EQ(texts, 0);
  ASSERT_EQ(told.size(), 3);
  for (const QString &t : told) {
    EXPECT_TRUE(t.startsWith(QStringLiteral("Cannot locate the following program/file:"))) << t.toStdString();
    EXPECT_TRUE(t.contains(other + "/gone notes.txt")) << t.toStdString();
  }
}

// Alt+N opens the editor on a new text beside the display; the pane is
// read again when the editor closes, so a file saved there is listed.
TEST_F(PanesTest, AltNReadsThePaneAgainWhenTheNewTextsEditorCloses) {
  QStringList listedWhileOpen, listedAfter;
  withPanes([&](frmDouble &w) {
    highlight(w, 2, "");
    key(w, w.pane2.ListView, Qt::Key_N, Qt::AltModifier);
    QWidget *editor = nullptr;
    for (QWidget *t : QApplication::topLevelWidgets())
      if (t->isVisible() && dynamic_cast<frm_RTF_HTM *>(t)) editor = t;
    ASSERT_NE(editor, nullptr);
    writeFile("other/saved there.txt", "new text");
    listedWhileOpen = w.listedNames(2);
    editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    listedAfter = w.listedNames(2);
  });
  EXPECT_FALSE(listedWhileOpen.contains("saved there.txt"));
  EXPECT_TRUE(listedAfter.contains("saved there.txt"));
}

TEST_F(PanesTest, TheMenusCarryTheirShortcuts) {
  withPanes([&](frmDouble &w) {
    const struct {
      const char *name;
      QKeySequence key;
    } items[] = {{"mnuTopicalList", QKeySequence(Qt::Key_F12)},
                 {"mnuAddToList", QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
                 {"mnuFileInfo", QKeySequence(Qt::CTRL | Qt::Key_I)},
                 {"mnuLoadPrograms", QKeySequence(Qt::Key_F9)},
                 {"mnuSelectProgram", QKeySequence(Qt::CTRL | Qt::Key_Y)},
                 {"mnuSmallExplorer", QKeySequence(Qt::CTRL | Qt::Key_F1)},
                 {"mnuExplorer", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9)},
                 {"mnuRecycle", QKeySequence(Qt::CTRL | Qt::Key_B)},
                 {"mnuDirLister", QKeySequence(Qt::CTRL | Qt::Key_F5)},
                 {"mnuFindFiles", QKeySequence(Qt::Key_F4)},
                 {"mnuShortcuts", QKeySequence(Qt::Key_F5)},
                 {"mnuEditFile", QKeySequence(Qt::SHIFT | Qt::Key_F3)},
                 {"mnuTextEditor", QKeySequence(Qt::Key_F3)},
                 {"mnuFindText", QKeySequence(Qt::CTRL | Qt::Key_F)},
                 {"mnuWallpaper", QKeySequence(Qt::Key_F7)},
                 {"mnuCustomPrograms", QKeySequence(Qt::CTRL | Qt::Key_F11)}};
    for (const auto &item : items) {
      const QAction *a = w.findChild<QAction *>(item.name);
      ASSERT_NE(a, nullptr) << item.name;
      EXPECT_EQ(a->shortcut(), item.key) << item.name;
    }
    EXPECT_EQ(w.mnuPopup->actions().size(), 24);
    EXPECT_EQ(w.mnuPopup->actions()[0]->text(), "Open file with ...");
    EXPECT_EQ(w.mnuPopup->actions()[23]->text(), "Exit this level");
    EXPECT_EQ(w.Picture0->findChildren<QPushButton *>().size(), 25);
  });
}

TEST_F(PanesTest, CopyListPutsTheWrittenFilesInTheClipboardAndSaysSo) {
  frmDblCopy::setRunner([](frmDblCopy &d) { d.Accept(); });
  QString said;
  bool okDefault = true, frameShown = true;
  withPanes([&](frmDouble &w) {
    checkNames(w, 1, {"Jan1.txt", "Jan3.rtf"});
    key(w, w.pane1.ListView, Qt::Key_C, Qt::ControlModifier);
    prompts().messages.clear();
    w.cmdCopyList->click();
    said = messages().isEmpty() ? QString() : messages().last();
    w.cmdOk->click();
    okDefault = w.cmdOk->isDefault();
    frameShown = w.frameCopy->isVisible();
  });
  EXPECT_EQ(QApplication::clipboard()->text(), root + "/Jan1.txt\r\n" + root + "/Jan3.rtf\r\n");
  EXPECT_EQ(said, "You can retrieve these contents by pressing Ctrl-V or using the \"Paste\" option.");
  EXPECT_FALSE(okDefault);
  EXPECT_FALSE(frameShown);
}

TEST_F(PanesTest, DuringARunTheOtherCommandsAreRefusedAndClosingStopsIt) {
  writeFile("other/Jan1.txt", "kept");
  frmDblCopy::setRunner([](frmDblCopy &d) { d.Accept(); });
  frmDouble *shown = nullptr;
  frmAskCopyMove::setRunner([&](frmAskCopyMove &q) {
    // Between two files the user presses Shift+Del and Shift+F8 and
    // closes the window.
    shown->pane1.ListView->setFocus();
    QTest::keyClick(shown->pane1.ListView, Qt::Key_Delete, Qt::ShiftModifier);
    QTest::keyClick(shown->pane1.ListView, Qt::Key_F8, Qt::ShiftModifier);
    shown->close();
    QApplication::processEvents();
    q.cmdNo->click();
  });
  int notices = 0;
  frmInterrupt::setRunner([&](frmInterrupt &) { ++notices; });
  bool open = false, commandsBack = false;
  withPanes([&](frmDouble &w) {
    shown = &w;
    w.CheckAll(1, 1);
    key(w, w.pane1.ListView, Qt::Key_C, Qt::ControlModifier);
    open = w.isVisible();
    commandsBack = w.findChild<QAction *>("mnuDelete")->isEnabled() && w.pane1.Picture->isEnabled();
  });
  EXPECT_TRUE(open) << "the close stopped the run, the window stayed";
  EXPECT_TRUE(commandsBack);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(listTrash().isEmpty()) << "nothing trashed under the run";
  for (const char *name : {"old.txt", "Jan1.txt", "jan2.txt", "Jan2.txt", "Jan3.rtf", "Jan4.txt"})
    EXPECT_TRUE(QFileInfo::exists(root + "/" + name)) << name;
  EXPECT_TRUE(QFileInfo(root).isDir());
  EXPECT_EQ(contents(other + "/Jan1.txt"), "kept");
}

TEST_F(PanesTest, ShiftF9ShowsTheActivePanesFolderInFiveLinesAndOkClosesIt) {
  QStringList lines;
  QString caption, ok;
  frmDDInfo::setRunner([&](frmDDInfo &d) {
    for (QLabel *l : d.Label) lines << l->text();
    caption = d.windowTitle();
    ok = d.cmdOk->text();
    d.cmdOk->click();
  });
  withPanes([&](frmDouble &w) {
    QTest::mouseClick(w.pane2.ListView->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    writeFile("other/a.txt", "12345");
    writeFile("other/b.txt", QByteArray(1500, 'x'));
    key(w, w.pane2.ListView, Qt::Key_Insert);
    key(w, w.pane2.ListView, Qt::Key_F9, Qt::ShiftModifier);
  });
  ASSERT_EQ(lines.size(), 5);
  EXPECT_EQ(lines[0], "No. of files      2");
  EXPECT_EQ(lines[1], "Total size         1,505");
  EXPECT_EQ(lines[2], "File template     *.*");
  EXPECT_TRUE(lines[3].startsWith("Time       "));
  EXPECT_TRUE(lines[4].startsWith("Date       "));
  EXPECT_EQ(caption, other);
  EXPECT_EQ(ok, "&Ok");
}

TEST_F(PanesTest, APatternChosenInTheTypeBoxListsByItAndIsTheCurrentPattern) {
  writeFile("other/a.rtf", "r");
  writeFile("other/b.txt", "t");
  QStringList listed;
  withPanes([&](frmDouble &w) {
    key(w, w.pane2.txtSearchSpec, Qt::Key_Down);
    listed = w.listedNames(2);
    EXPECT_EQ(ActivePane(), 2);
  });
  EXPECT_EQ(listed, QStringList{"a.rtf"});
  EXPECT_EQ(Host::current().value("CurrentPattern").toString(), "*.rtf");
}

TEST_F(PanesTest, ATypedRelativeTargetIsTakenFromTheSourceFolderForTheWholeRun) {
  QDir().mkpath(other + "/sub");
  writeFile("other/Jan1.txt", "older");
  frmDblCopy::setRunner([](frmDblCopy &d) {
    d.Text1->setText("../other");
    EXPECT_TRUE(d.Accept());
  });
  frmDouble *shown = nullptr;
  frmAskCopyMove::setRunner([&](frmAskCopyMove &q) {
    // A click on the bottom pane's label between two files.
    QTest::mouseClick(shown->pane2.lblWindow, Qt::LeftButton);
    q.cmdYesToAll->click();
  });
  withPanes([&](frmDouble &w) {
    shown = &w;
    w.SetTreePath2(other + "/sub");
    QTest::mouseClick(w.pane1.ListView->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    checkNames(w, 1, {"Jan1.txt", "Jan4.txt", "old.txt"});
    key(w, w.pane1.ListView, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(ActivePane(), 1) << "the run's source pane stays active";
  });
  EXPECT_EQ(contents(other + "/Jan1.txt"), contents(root + "/Jan1.txt"));
  EXPECT_EQ(contents(other + "/Jan4.txt"), contents(root + "/Jan4.txt"));
  EXPECT_EQ(contents(other + "/old.txt"), contents(root + "/old.txt"));
  EXPECT_TRUE(QDir(other + "/sub").isEmpty());
}

TEST_F(PanesTest, ShiftDelKeepsAFileWhoseNameIsNotValidTextAndNamesIt) {
  const QByteArray bad = QFile::encodeName(root) + "/bad\xff.txt";
  const int fd = ::open(bad.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "x", 1), 1);
  ::close(fd);
  QString told;
  withPanes([&](frmDouble &w) {
    w.CheckAll(1, 1);
    prompts().queueAnswer(mb::Yes);
    key(w, w.pane1.ListView, Qt::Key_Delete, Qt::ShiftModifier);
    told = messages().isEmpty() ? QString() : messages().last();
    EXPECT_EQ(w.listedNames(1).size(), 1) << "the file that stayed is still listed";
  });
  EXPECT_EQ(::access(bad.constData(), F_OK), 0) << "the file is still there";
  EXPECT_TRUE(told.startsWith("The deleted files ( 6 ) can be retrieved from the Recycle Bin.")) << qPrintable(told);
  EXPECT_TRUE(told.contains("Not deleted:")) << qPrintable(told);
  EXPECT_EQ(listTrash().size(), 6);
}

TEST_F(PanesTest, CtrlYShowsTheProgramsCurrentFilesAndItsGotoDirectoryOpensTheActivePane) {
  QDir().mkpath(other + "/kept");
  writeFile("other/kept/note.txt", "n");
  writeFile("Varnholt.cfl", (other + "/kept/note.txt\r\n").toUtf8());
  int places = 0;
  frmYourPrograms::setRunner([&](frmYourPrograms &y) {
    places = y.placeCount();
    y.setCurrentPlace(0);
    y.GotoDirectory();
  });
  QString bottom, top;
  withPanes([&](frmDouble &w) {
    Host::current().setSetting("CurrentFiles.Path", path("Varnholt.cfl"));
    w.ActivateBottomPane();
    key(w, w.pane2.ListView, Qt::Key_Y, Qt::ControlModifier);
    bottom = w.pane2.folder;
    top = w.pane1.folder;
  });
  EXPECT_EQ(places, 48) << "the file manager's own form of the window";
  EXPECT_EQ(bottom, other + "/kept");
  EXPECT_EQ(top, root);
}

TEST_F(PanesTest, TheRunningCountTellsTheFilesTakenNotTheRowsReached) {
  writeFile("other/Jan1.txt", "one");
  writeFile("other/Jan4.txt", "four");
  frmDblCopy::setRunner([](frmDblCopy &d) { d.Accept(); });
  frmDouble *display = nullptr;
  QStringList countsAsked;
  frmAskCopyMove::setRunner([&](frmAskCopyMove &q) {
    countsAsked << display->FC_RunningCount->text();
    q.cmdNo->click();
  });
  withPanes([&](frmDouble &w) {
    display = &w;
    checkNames(w, 1, {"Jan1.txt", "jan2.txt", "Jan2.txt", "Jan3.rtf", "Jan4.txt"});
    key(w, w.pane1.ListView, Qt::Key_C, Qt::ControlModifier);
  });
  // Jan1.txt is declined, jan2.txt, Jan2.txt and Jan3.rtf are taken before
  // Jan4.txt is asked about.
  EXPECT_EQ(countsAsked, (QStringList{"0", "3"}));
  EXPECT_EQ(contents(other + "/Jan4.txt"), "four");
}

TEST_F(PanesTest, TheBottomListsPopupShowsOpenFileWithAsItsDefaultEntry) {
  QList<bool> defaults;
  withPanes([&](frmDouble &w) {
    for (int number : {2, 1}) {
      QWidget *viewport = w.pane(number).ListView->viewport();
      QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), viewport->mapToGlobal(QPoint(5, 5)));
      QApplication::sendEvent(viewport, &event);
      QApplication::processEvents();
      QAction *first = w.mnuPopup->actions().value(0);
      ASSERT_NE(first, nullptr);
      EXPECT_EQ(first->text(), "Open file with ...");
      defaults << (w.mnuPopup->defaultAction() == first);
      EXPECT_EQ(ActivePane(), number);
      w.mnuPopup->hide();
    }
  });
  EXPECT_EQ(defaults, (QList<bool>{true, false}));
}

TEST_F(PanesTest, TheSmallDialogsOfThePanesTakeTheProgramsWindowStyle) {
  QStringList white;
  const auto note = [&](QDialog &d) {
    if (d.palette().color(QPalette::Window) == QColor(Qt::white)) white << d.objectName();
    d.reject();
  };
  frmDblNewDir::setRunner([&](frmDblNewDir &d) { note(d); });
  frmCompareFiles::setRunner([&](frmCompareFiles &d) { note(d); });
  frmDblCopy::setRunner([&](frmDblCopy &d) { note(d); });
  withPanes([&](frmDouble &w) {
    window->settings.set(line::Windows10Style, 1);
    key(w, w.pane1.ListView, Qt::Key_F8);
    key(w, w.pane1.ListView, Qt::Key_F12, Qt::ShiftModifier);
    key(w, w.pane1.ListView, Qt::Key_C, Qt::ControlModifier);
  });
  EXPECT_EQ(white, (QStringList{"frmDblNewDir", "frmCompareFiles", "frmDblCopy"}));
}

TEST_F(PanesTest, TheTypeBoxOffersItsWholePatternWhenItTakesTheFocus) {
  QString selected;
  int active = 0;
  withPanes([&](frmDouble &w) {
    w.ActivateTopPane();
    QLineEdit *box = w.pane2.txtSearchSpec->lineEdit();
    box->setText("*.txt");
    w.pane1.ListView->setFocus();
    QApplication::processEvents();
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(3, box->height() / 2));
    QApplication::processEvents();
    selected = box->selectedText();
    active = ActivePane();
  });
  EXPECT_EQ(selected, "*.txt");
  EXPECT_EQ(active, 2);
}

TEST_F(PanesTest, CtrlF5GivesTheDisplayAListerOfItsOwnWhileTheMainWindowsOneIsOpen) {
  start({root});
  installTwoDriveCommands(*window);
  window->settings.set(133, root);
  window->settings.set(126, other);
  // The main window's lister, beside it.
  QTest::keyClick(window->dirListView, Qt::Key_F5, Qt::ControlModifier);
  ASSERT_NE(window->browser_.data(), nullptr);
  ASSERT_TRUE(window->browser_->isVisible());
  QStringList listerFolders;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    listerFolders << QDir::currentPath();
    p.reject();
  });
  bool ran = false;
  frmDouble::setRunner([&](frmDouble &w) {
    // Shown as the program shows it: modal, over the main window's lister.
    w.setWindowModality(Qt::ApplicationModal);
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    w.ActivateBottomPane();
    key(w, w.pane2.ListView, Qt::Key_F5, Qt::ControlModifier);
    ran = true;
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F6);
  EXPECT_TRUE(ran);
  EXPECT_EQ(listerFolders, QStringList{other}) << "a lister on the active pane's folder, not the blocked one";
  window->browser_->close();
}

// The two-drive display's "&Programs for files" chooses a program through
// the program's tree file picker, as the settings window's does.
TEST_F(PanesTest, TheProgramsForFilesOfTheTwoDriveDisplayChooseThroughTheTreePicker) {
  start({root});
  installTwoDriveCommands(*window);
  writeFile("EXT_PROG.LST", "TXT\r\n/usr/bin/true\r\n");
  window->settings.set(line::ExtProgList, path("EXT_PROG.LST"));
  int shown = 0, picked = 0;
  QString title;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ++picked;
    title = p.windowTitle();
    p.reject();
  });
  frmExt_And_Prog::setRunner([&](frmExt_And_Prog &t) {
    ++shown;
    ASSERT_EQ(t.ListView1->topLevelItemCount(), 1);
    t.cmdProgram->click();
    t.cmdExit->click();
  });
  frmDouble::setRunner([&](frmDouble &w) {
    vh::test::runCommand(&w, QStringLiteral("mnuProgramsForFiles"));
    w.close();
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_F6);
  frmDouble::setRunner({});
  frmExt_And_Prog::setRunner({});
  frmGetFileFromTree::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(title, "Set program for files with given extension  [ TXT ]");
}

// Both panes on one folder, the bottom one through a link to it: a change
// the top pane makes shows in the bottom list at once, so that no row of
// the bottom list names a file that has gone or a name that now leads to
// another file.
TEST_F(PanesTest, AChangeInOnePaneShowsInTheOtherPaneOfTheSameFolderEvenThroughALink) {
  ASSERT_TRUE(QFile::link(root, path("Verknüpfung Ä")));
  struct Case {
    const char *what;
    std::function<void(frmDouble &)> act;
    QStringList gone, come;
  };
  const std::vector<Case> cases = {
      {"Shift+Del",
       [this](frmDouble &w) {
         checkNames(w, 1, {"Jan1.txt"});
         prompts().queueAnswer(mb::Yes);
         key(w, w.pane1.ListView, Qt::Key_Delete, Qt::ShiftModifier);
       },
       {"Jan1.txt"},
       {}},
      {"F2",
       [this](frmDouble &w) {
         frmRenFile::setRunner([](frmRenFile &r) {
           r.Text2->setText("Ёлка 1.txt");
           EXPECT_TRUE(r.AcceptNewName());
         });
         highlight(w, 1, "Jan3.rtf");
         key(w, w.pane1.ListView, Qt::Key_F2);
       },
       {"Jan3.rtf"},
       {"Ёлка 1.txt"}},
      {"Ctrl+Ins",
       [](frmDouble &w) {
         frmDupFile::setRunner([](frmDupFile &d) {
           d.Text2->setText("copy of Jan4.txt");
           EXPECT_TRUE(d.AcceptName());
         });
         highlight(w, 1, "Jan4.txt");
         key(w, w.pane1.ListView, Qt::Key_Insert, Qt::ControlModifier);
       },
       {},
       {"copy of Jan4.txt"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    QStringList bottom;
    QString highlighted;
    int active = 0;
    withPanes([&](frmDouble &w) {
      w.SetTreePath2(path("Verknüpfung Ä"));
      highlight(w, 2, "old.txt");
      c.act(w);
      bottom = w.listedNames(2);
      const QModelIndex at = w.pane2.ListView->currentIndex();
      highlighted = at.isValid() ? w.pane2.model->row(at.row()).name : QString();
      active = ActivePane();
    });
    for (const QString &name : c.gone) EXPECT_FALSE(bottom.contains(name)) << qPrintable(name);
    for (const QString &name : c.come) EXPECT_TRUE(bottom.contains(name)) << qPrintable(name);
    EXPECT_EQ(highlighted, "old.txt") << "the bottom pane keeps its highlighted file";
    EXPECT_EQ(active, 1) << "the pane that acted stays the active one";
  }
}

// A folder trashed or renamed in one pane while the other pane shows it or
// a folder inside it: the other pane goes where that folder went, or up to
// the nearest folder left; F8 there then makes its folder in what the pane
// shows.
TEST_F(PanesTest, AFolderTrashedOrRenamedInOnePaneTakesTheOtherPaneAlong) {
  QDir().mkpath(other + "/Ордер/tief");
  writeFile("other/Ордер/tief/keep.txt", "k");
  frmRenDir::setRunner([](frmRenDir &d) {
    d.Text2->setText("Ордер neu");
    d.AcceptName();
  });
  frmFolderOpNotify::setRunner([](frmFolderOpNotify &) {});
  frmDblNewDir::setRunner([](frmDblNewDir &d) {
    d.Text1->setText("made");
    d.Accept();
  });
  QString followed, up;
  QStringList listed;
  withPanes([&](frmDouble &w) {
    w.SetTreePath1(other + "/Ордер");
    w.SetTreePath2(other + "/Ордер/tief");
    key(w, w.pane1.ListView, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier);
    followed = w.pane2.folder;
    listed = w.listedNames(2);
    for (QTreeWidgetItemIterator it(w.pane2.dirTree); *it; ++it)
      EXPECT_NE(FolderTree::keyOf(*it), other + "/Ордер") << "a node of the old name";
    prompts().queueAnswer(mb::Yes);
    key(w, w.pane1.ListView, Qt::Key_F8, Qt::ShiftModifier);
    up = w.pane2.folder;
    key(w, w.pane2.ListView, Qt::Key_F8);
  });
  EXPECT_EQ(followed, other + "/Ордер neu/tief");
  EXPECT_EQ(listed, QStringList{"keep.txt"});
  EXPECT_EQ(up, other);
  EXPECT_TRUE(QFileInfo(other + "/made").isDir());
}

// The pane's folder went away behind the window: F8 says so and makes no
// folder anywhere, not in the folder the other pane made current.
TEST_F(PanesTest, F8InAPaneWhoseFolderIsGoneMakesNoFolderElsewhere) {
  QDir().mkpath(other + "/gone");
  bool asked = false;
  frmDblNewDir::setRunner([&](frmDblNewDir &d) {
    asked = true;
    d.Text1->setText("made");
    d.Accept();
  });
  withPanes([&](frmDouble &w) {
    w.SetTreePath2(other + "/gone");
    ASSERT_TRUE(QDir(other).rmdir("gone"));
    QTest::mouseClick(w.pane1.ListView->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(w.pane2.ListView->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    key(w, w.pane2.ListView, Qt::Key_F8);
  });
  EXPECT_FALSE(asked);
  EXPECT_FALSE(QFileInfo::exists(root + "/made"));
  EXPECT_FALSE(QFileInfo::exists(other + "/made"));
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_EQ(messages().last(), "Cannot change to: \r\n\r\n" + other + "/gone");
}

// A name whose bytes are no valid text shows as the name of another file
// beside it (one holding the replacement character itself): the commands
// on the highlighted file name it and never reach that other file.
TEST_F(PanesTest, TheFileCommandsOnANameThatIsNotValidTextNeverReachTheFileItReadsAs) {
  const QByteArray bad = QFile::encodeName(root) + "/bad\xff.txt";
  const int fd = ::open(bad.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "x", 1), 1);
  ::close(fd);
  writeFile("texts/bad\xEF\xBF\xBD.txt", "the other file");
  const QString other = root + "/bad\xEF\xBF\xBD.txt";
  QStringList infoShown;
  frmTxtInfo::setRunner([&](frmTxtInfo &) { infoShown << "shown"; });
  struct Case {
    const char *what;
    int key;
    Qt::KeyboardModifiers mods;
  };
  const Case cases[] = {{"Ctrl+I", Qt::Key_I, Qt::ControlModifier},
                        {"Enter", Qt::Key_Return, {}},
                        {"Space", Qt::Key_Space, {}},
                        {"Shift+F3", Qt::Key_F3, Qt::ShiftModifier},
                        {"Shift+Ins", Qt::Key_Insert, Qt::ShiftModifier},
                        {"Ctrl+Shift+D", Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    started.clear();
    infoShown.clear();
    QApplication::clipboard()->setText("before");
    QStringList told;
    withPanes([&](frmDouble &w) {
      auto &p = w.pane1;
      for (int i = 0; i < p.model->rowCount(); ++i)
        if (!p.model->row(i).nameReachable()) p.ListView->setCurrentIndex(p.model->index(i, 0));
      ASSERT_FALSE(w.pane1.model->row(w.pane1.ListView->currentIndex().row()).nameReachable());
      key(w, w.pane1.ListView, c.key, c.mods);
      told = messages();
    });
    EXPECT_TRUE(started.isEmpty()) << qPrintable(started.join('|'));
    EXPECT_TRUE(infoShown.isEmpty());
    EXPECT_FALSE(QApplication::clipboard()->text().contains(other)) << "no path of the other file for the deleter";
    ASSERT_FALSE(told.isEmpty());
    EXPECT_TRUE(told.last().startsWith("This file name is not valid in the system's encoding")) << qPrintable(told.last());
  }
  EXPECT_EQ(contents(other), "the other file");
}

// Ctrl+D goes to the documents folder in the active pane; without one it
// does nothing and says nothing, the pane staying where it was.
TEST_F(PanesTest, CtrlDGoesToTheDocumentsFolderInTheActivePaneAndWithoutOneDoesNothing) {
  QDir().mkpath(path("Мои документы"));
  for (const bool there : {true, false}) {
    SCOPED_TRACE(there ? "there" : "missing");
    QString bottom, top;
    QStringList told;
    withPanes([&](frmDouble &w) {
      Host::current().setValue("DocumentsFolder", there ? path("Мои документы") : path("gone"));
      QTest::mouseClick(w.pane2.ListView->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
      key(w, w.pane2.ListView, Qt::Key_D, Qt::ControlModifier);
      bottom = w.pane2.folder;
      top = w.pane1.folder;
      told = messages();
    });
    EXPECT_EQ(bottom, there ? path("Мои документы") : other);
    EXPECT_EQ(top, root);
    EXPECT_TRUE(told.isEmpty()) << qPrintable(told.join('|'));
  }
}

// F8 in one pane while the other pane's tree shows the same folder opened:
// that tree shows the new folder too, and the other pane keeps its list
// and its ticks.
TEST_F(PanesTest, F8ShowsTheNewFolderInTheOtherPanesTreeToo) {
  frmDblNewDir::setRunner([](frmDblNewDir &d) {
    d.Text1->setText("Neuer Ordner ü");
    d.Accept();
  });
  bool inOtherTree = false;
  QStringList ticked;
  QString bottom;
  withPanes([&](frmDouble &w) {
    w.SetTreePath2(root);
    w.pane2.dirTree->itemForKey(root)->setExpanded(true);
    checkNames(w, 2, {"Jan2.txt"});
    QTest::mouseClick(w.pane1.ListView->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    key(w, w.pane1.ListView, Qt::Key_F8);
    QTreeWidgetItem *node = w.pane2.dirTree->itemForKey(root);
    if (node) {
      w.pane2.dirTree->expandItem(node);
      inOtherTree = w.pane2.dirTree->itemForKey(root + "/Neuer Ordner ü") != nullptr;
    }
    ticked = w.checkedNames(2);
    bottom = w.pane2.folder;
  });
  EXPECT_TRUE(QFileInfo(root + "/Neuer Ordner ü").isDir());
  EXPECT_TRUE(inOtherTree);
  EXPECT_EQ(ticked, QStringList{"Jan2.txt"});
  EXPECT_EQ(bottom, root);
}

// The display's menus and the lists' popup take the program's menu font,
// as its other windows' menus do.
TEST_F(PanesTest, TheMenusAndThePopupTakeTheProgramsMenuFont) {
  start({root});
  installTwoDriveCommands(*window);
  window->settings.set(line::MenuFontSize, 17);
  window->settings.set(line::MenuFontBold, 1);
  QList<QFont> fonts;
  frmDouble::setRunner([&](frmDouble &w) {
    auto *bar = w.findChild<QMenuBar *>("OfficeMenu1");
    ASSERT_TRUE(bar);
    fonts << bar->font();
    for (QAction *a : bar->actions())
      if (a->menu()) fonts << a->menu()->font();
    fonts << w.mnuPopup->font();
    w.close();
  });
  QTest::keyClick(window->dirListView, Qt::Key_F6);
  ASSERT_GE(fonts.size(), 7);
  for (const QFont &f : fonts) {
    EXPECT_EQ(f.pointSize(), 17);
    EXPECT_TRUE(f.bold());
  }
}

// Without saved widths the three columns share the list's width, the
// dates in view; saved widths are kept.
TEST_F(PanesTest, WithoutSavedWidthsTheColumnsShareTheListsWidth) {
  for (const bool saved : {false, true}) {
    SCOPED_TRACE(saved ? "saved" : "none");
    start({root});
    installTwoDriveCommands(*window);
    for (int n = 71; n <= 76; ++n) window->settings.set(n, saved ? 1500 : 0);
    int name = 0, size = 0, modified = 0, width = 0, bottomName = 0, least = 0, sizeText = 0;
    frmDouble::setRunner([&](frmDouble &w) {
      w.show();
      QApplication::processEvents();
      QTreeView *list = w.pane1.ListView;
      least = list->header()->minimumSectionSize();
      sizeText = list->fontMetrics().horizontalAdvance("999,999,999");
      width = list->viewport()->width();
      name = list->columnWidth(ColName);
      size = list->columnWidth(ColSize);
      modified = list->columnWidth(ColModified);
      bottomName = w.pane2.ListView->columnWidth(ColName);
      w.close();
    });
    QTest::keyClick(window->dirListView, Qt::Key_F6);
    ASSERT_GT(width, 100);
    if (saved) {
      EXPECT_EQ(name, twipsToPixels(1500));
      EXPECT_EQ(size, twipsToPixels(1500));
      EXPECT_EQ(modified, twipsToPixels(1500));
      EXPECT_EQ(bottomName, twipsToPixels(1500));
    } else {
      // The size column holds a size in the millions whole; the name column
      // gives way for it.
      EXPECT_GE(size, std::max(int(width / 10.0), least));
      EXPECT_GE(size, sizeText);
      EXPECT_NEAR(modified, int(width / 4.5), 6) << "the list may have settled a few pixels since";
      EXPECT_LE(name + size + modified, width + 6) << "every column in view";
      EXPECT_GT(name, 0);
      EXPECT_GT(bottomName, 0);
    }
  }
}

// Insert in a pane whose folder went away behind the window says so and
// takes the pane up to the nearest folder left, its files listed; no empty
// list stands for the folder that is gone.
TEST_F(PanesTest, InsertInAPaneWhoseFolderIsGoneSaysSoAndGoesUp) {
  QDir().mkpath(other + "/Ушёл/tiefer");
  QString folder;
  QStringList listed, told;
  bool node = true;
  withPanes([&](frmDouble &w) {
    w.SetTreePath2(other + "/Ушёл/tiefer");
    ASSERT_TRUE(QDir(other + "/Ушёл").removeRecursively());
    QTest::mouseClick(w.pane2.ListView->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    key(w, w.pane2.ListView, Qt::Key_Insert);
    folder = w.pane2.folder;
    listed = w.listedNames(2);
    told = messages();
    node = w.pane2.dirTree->itemForKey(other + "/Ушёл/tiefer") != nullptr;
  });
  EXPECT_EQ(folder, other);
  EXPECT_EQ(listed, QDir(other).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
  ASSERT_EQ(told.size(), 1);
  EXPECT_EQ(told[0], "Cannot change to: \r\n\r\n" + other + "/Ушёл/tiefer");
  EXPECT_FALSE(node) << "no node of the folder that is gone";
}

}  // namespace
}  // namespace vh::shelver
