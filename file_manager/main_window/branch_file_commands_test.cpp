// The commands of "Files in tree branch" (Ctrl+T) on the files it lists,
// driven through the window's own menus, keys and popup menu.

#include <cstdio>

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QtTest/QTest>

#include "common/core/host.h"
#include "common/core/rename_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/platform/system/message_box.h"
#include "file_manager/main_window/test_shelver_fixture.h"
#include "common/core/tree_file_picker.h"
#include "file_manager/two_drive/branch_files_window.h"

namespace vh::shelver {
namespace {

class BranchFileCommandsTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    const QDateTime when(QDate(2024, 2, 3), QTime(4, 5));
    for (const char *name : {"a.txt", "b.rtf", "Sub/c.txt", "Sub/d.txt"})
      ASSERT_TRUE(makeDatedFile(root + "/" + name, 1234, when));
  }
  void TearDown() override {
    frmBranchFiles::setRunner({});
    frmCopyMove::setRunner({});
    frmRenFile::setRunner({});
    ShelverFixture::TearDown();
  }
  // The window from the main window's Ctrl+T, scanned and shown.
  void withWindow(const std::function<void(frmBranchFiles &)> &test) {
    int shown = 0;
    frmBranchFiles::setRunner([&](frmBranchFiles &w) {
      ++shown;
      w.ScanBranch();
      w.show();
      QApplication::processEvents();
      prompts().clear();
      test(w);
      w.cmdExit->click();
    });
    QTest::keyClick(window.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(shown, 1);
  }
  static int rowOf(const frmBranchFiles &w, const QString &path) {
    for (int i = 0; i < w.model->rowCount(); ++i)
      if (w.model->rows()[i].path() == path) return i;
    return -1;
  }
  static void check(frmBranchFiles &w, const QString &path) { w.model->setChecked(rowOf(w, path), true); }
  static void current(frmBranchFiles &w, const QString &path) {
    w.igFiles->setCurrentIndex(w.model->index(rowOf(w, path), 0));
  }
  static QStringList rowTexts(const frmBranchFiles &w, int row) {
    QStringList t;
    for (int c = 0; c < 6; ++c) t << w.model->data(w.model->index(row, c), Qt::DisplayRole).toString();
    return t;
  }
  static void key(frmBranchFiles &w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(w.igFiles, k, m);
    QApplication::processEvents();
  }
};

TEST_F(BranchFileCommandsTest, ShiftDelAsksAndMarksOnlyTheFilesThatWent) {
  start({root});
  withWindow([&](frmBranchFiles &w) {
    // One row: the question names it; the default answer is No.
    current(w, root + "/a.txt");
    w.igFiles->clearSelection();
    w.igFiles->selectRow(rowOf(w, root + "/a.txt"));
    key(w, Qt::Key_Delete, Qt::ShiftModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Delete this file:\r\n\r\n" + root + "/a.txt");
    EXPECT_TRUE(QFileInfo::exists(root + "/a.txt"));
    EXPECT_EQ(rowTexts(w, rowOf(w, root + "/a.txt"))[1], "a.txt");

    // Three rows, one of whose files is gone meanwhile: two go and are
    // marked, the third is named and keeps its row.
    ASSERT_TRUE(QFile::remove(root + "/Sub/c.txt"));
    const int a = rowOf(w, root + "/a.txt"), b = rowOf(w, root + "/b.rtf"), c = rowOf(w, root + "/Sub/c.txt");
    w.igFiles->clearSelection();
    for (int r : {a, b, c})
      w.igFiles->selectionModel()->select(w.model->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w.action("Delete curren&t file")->trigger();
    ASSERT_GE(prompts().messages.size(), 2);
    EXPECT_EQ(prompts().messages[0].text, "Delete 3 file(s) ?\r\n");
    EXPECT_FALSE(QFileInfo::exists(root + "/a.txt"));
    EXPECT_FALSE(QFileInfo::exists(root + "/b.rtf"));
    EXPECT_EQ(rowTexts(w, a), (QStringList{"-", "- - -", "- -", "- - -", "- - -", "- - -"}));
    EXPECT_EQ(rowTexts(w, b)[2], "- -");
    EXPECT_EQ(rowTexts(w, c)[1], "c.txt");
    EXPECT_TRUE(prompts().messages[1].text.startsWith("These files were not deleted:")) << prompts().messages[1].text.toStdString();
    EXPECT_TRUE(prompts().messages[1].text.contains(root + "/Sub/c.txt"));

    // Nothing selected.
    w.igFiles->clearSelection();
    prompts().clear();
    key(w, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(messages(), QStringList{"No items selected!"});
  });
}

// A row whose file Shift+Del deleted names no file: Ctrl+S neither counts
// it among the checked files nor writes it.
TEST_F(BranchFileCommandsTest, CtrlSLeavesOutTheRowsOfDeletedFiles) {
  start({root});
  withWindow([&](frmBranchFiles &w) {
    check(w, root + "/a.txt");
    check(w, root + "/b.rtf");
    w.igFiles->clearSelection();
    w.igFiles->selectRow(rowOf(w, root + "/a.txt"));
    prompts().queueAnswer(mb::Yes);
    key(w, Qt::Key_Delete, Qt::ShiftModifier);
    ASSERT_FALSE(QFileInfo::exists(root + "/a.txt"));
    prompts().clear();
    for (int answer : {mb::Yes, mb::No}) {
      const QString name = answer == mb::Yes ? QStringLiteral("checked.lst") : QStringLiteral("all.lst");
      frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
        p.SetTreePath(path(""));
        p.txtFileName->setText(name);
        p.Accept();
      });
      prompts().queueAnswer(answer);
      prompts().queueAnswer(mb::No);
      w.action("Sa&ve list")->trigger();
      QStringList expected{root + "/b.rtf"};
      if (answer == mb::No) expected = QStringList{root + "/b.rtf", root + "/Sub/c.txt", root + "/Sub/d.txt"};
      QStringList written = QString::fromUtf8(readFile(path(name))).split("\r\n", Qt::SkipEmptyParts);
      written.sort();
      expected.sort();
      EXPECT_EQ(written, expected);
    }
    frmGetFileFromTree::setRunner({});
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_EQ(prompts().messages[0].text, "Only save names of [ 1 ] checked files?");
  });
}

TEST_F(BranchFileCommandsTest, CtrlXMovesTheCheckedFilesAndMarksThoseThatLeft) {
  const QString target = path("target");
  QDir().mkpath(target);
  start({root});
  withWindow([&](frmBranchFiles &w) {
    // Ctrl+C with nothing checked hands the current row alone; a cancelled
    // dialog marks nothing.
    current(w, root + "/Sub/d.txt");
    QStringList handed;
    frmCopyMove::setRunner([&](frmCopyMove &d) {
      handed = Host::current().value("MarkedFilePaths").toStringList();
      d.reject();
    });
    key(w, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(handed, QStringList{root + "/Sub/d.txt"});
    EXPECT_EQ(Host::current().value("CopyMoveMode").toInt(), 1);

    // Three checked files moved; one was gone before the run and keeps
    // its row unmarked.
    for (const char *name : {"a.txt", "Sub/c.txt", "Sub/d.txt"}) check(w, root + "/" + name);
    ASSERT_TRUE(QFile::remove(root + "/Sub/c.txt"));
    frmCopyMove::setRunner([&](frmCopyMove &d) {
      handed = Host::current().value("MarkedFilePaths").toStringList();
      d.txtFullPath->setText(target);
      d.cmdOk->click();
    });
    prompts().queueAnswer(mb::No);  // the summary's "explore the target?"
    key(w, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(handed.size(), 3);
    EXPECT_EQ(Host::current().value("CopyMoveMode").toInt(), 2);
    EXPECT_TRUE(QFileInfo::exists(target + "/a.txt"));
    EXPECT_TRUE(QFileInfo::exists(target + "/d.txt"));
    EXPECT_EQ(rowTexts(w, rowOf(w, root + "/a.txt")), (QStringList{"-", "- - -", "- - -", "- -", "- - -", "- - -"}));
    EXPECT_EQ(rowTexts(w, rowOf(w, root + "/Sub/d.txt"))[3], "- -");
    EXPECT_EQ(rowTexts(w, rowOf(w, root + "/Sub/c.txt"))[1], "c.txt");
    EXPECT_EQ(rowTexts(w, rowOf(w, root + "/b.rtf"))[1], "b.rtf");
  });
}

TEST_F(BranchFileCommandsTest, TheClipboardCommandsTakeTheCheckedRowsAndRefuseNone) {
  writeFile("VH_Shelver/VH_Eraser/VH_Eraser", "");
  start({root});
  withWindow([&](frmBranchFiles &w) {
    QApplication::clipboard()->setText("kept");
    // Nothing checked: the clipboard stays and no deleter starts.
    started.clear();
    key(w, Qt::Key_D, Qt::ControlModifier);
    w.action("Copy file names &to clipboard")->trigger();
    w.action("Info on s&elected items to clipboard")->trigger();
    EXPECT_EQ(messages(), (QStringList{"No items selected!", "No items selected!", "No items selected!"}));
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
    EXPECT_TRUE(started.isEmpty());

    check(w, root + "/a.txt");
    check(w, root + "/Sub/c.txt");
    const QStringList inOrder = rowOf(w, root + "/a.txt") < rowOf(w, root + "/Sub/c.txt")
                                    ? QStringList{"a.txt", "c.txt"}
                                    : QStringList{"c.txt", "a.txt"};
    prompts().clear();
    prompts().queueAnswer(mb::No);
    key(w, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(prompts().messages.value(0).text, "Copy path with files?");
    EXPECT_EQ(QApplication::clipboard()->text(), inOrder.join("\r\n") + "\r\n");
    prompts().queueAnswer(mb::Yes);
    w.action("Copy file names &to clipboard")->trigger();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("a.txt | " + root + "/\r\n"));
    prompts().queueAnswer(mb::Cancel);
    QApplication::clipboard()->setText("kept");
    w.action("Copy file names &to clipboard")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");

    key(w, Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().contains("File: a.txt\r\nPath: " + root + "/\r\nSize: 1,234\r\nDate: 2024/02/03 04:05\r\n\r\n"))
        << QApplication::clipboard()->text().toStdString();

    // The file deleter gets the full paths through the clipboard.
    key(w, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(root + "/a.txt\r\n"));
    ASSERT_EQ(started.size(), 1);
    EXPECT_TRUE(started[0].startsWith("VH_Eraser")) << started[0].toStdString();
  });
}

TEST_F(BranchFileCommandsTest, FindChecksRenameAndViewWorkOnTheCurrentRow) {
  start({root});
  withWindow([&](frmBranchFiles &w) {
    // An empty search string; then a find from the last row has none further.
    w.txtSearchString->clear();
    key(w, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(messages(), QStringList{"Enter search string!"});
    w.txtSearchString->setText("TXT");
    w.igFiles->setCurrentIndex(w.model->index(w.model->rowCount() - 1, 0));
    prompts().clear();
    w.action("&Find item in list")->trigger();
    EXPECT_EQ(messages(), QStringList{"No (further) find for: \"TXT\""});

    // Space and Ctrl+K toggle, Ctrl+A and Ctrl+Shift+A check and uncheck all.
    current(w, root + "/b.rtf");
    key(w, Qt::Key_Space);
    EXPECT_TRUE(w.model->rows()[rowOf(w, root + "/b.rtf")].checked);
    key(w, Qt::Key_K, Qt::ControlModifier);
    EXPECT_FALSE(w.model->rows()[rowOf(w, root + "/b.rtf")].checked);
    key(w, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(w.model->checkedCount(), 4);
    key(w, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.model->checkedCount(), 0);

    // F2 renames the file and the row, in the file manager's rename window:
    // the file's folder shown, the unchanged name refused.
    QString shownFolder;
    frmRenFile::setRunner([&](frmRenFile &r) {
      if (r.Text3) shownFolder = r.Text3->text();
      prompts().clear();
      r.Text2->setText("b.rtf");
      r.cmdAccept->click();
      EXPECT_EQ(messages(), QStringList{"A file with this name exists in the current directory!\t\r\n\r\nb.rtf\r\n"});
      r.Text2->setText("renamed.rtf");
      r.cmdAccept->click();
    });
    current(w, root + "/b.rtf");
    key(w, Qt::Key_F2);
    EXPECT_EQ(shownFolder, root);
    EXPECT_TRUE(QFileInfo::exists(root + "/renamed.rtf"));
    EXPECT_EQ(rowTexts(w, rowOf(w, root + "/renamed.rtf"))[1], "renamed.rtf");

    // Enter on a file gone meanwhile says so.
    ASSERT_TRUE(QFile::remove(root + "/a.txt"));
    current(w, root + "/a.txt");
    prompts().clear();
    key(w, Qt::Key_Return);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate")) << prompts().messages[0].text.toStdString();

    // The popup menu runs the same commands.
    ASSERT_NE(w.mnuPopupMenu, nullptr);
    EXPECT_EQ(w.mnuPopupMenu->actions().size(), 24);
    QAction *hold = nullptr;
    for (QAction *a : w.mnuPopupMenu->actions())
      if (a->text() == "Hold column widths") hold = a;
    ASSERT_NE(hold, nullptr);
    prompts().clear();
    hold->trigger();
    EXPECT_EQ(messages(), QStringList{"Column widths saved. These will be used in future."});
  });
}

// A new name of blanks only is refused before the rename: the file keeps
// its name and the window stays for another name.
TEST_F(BranchFileCommandsTest, F2RefusesANameOfBlanksOnly) {
  start({root});
  withWindow([&](frmBranchFiles &w) {
    bool stayed = false;
    frmRenFile::setRunner([&](frmRenFile &r) {
      r.Text2->setText("   ");
      QTest::keyClick(r.Text2, Qt::Key_Return);
      stayed = r.result() != QDialog::Accepted && Host::current().DialogResult == 0;
      r.cmdCancel->click();
    });
    current(w, root + "/b.rtf");
    key(w, Qt::Key_F2);
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(QFileInfo::exists(root + "/b.rtf"));
    EXPECT_FALSE(QFileInfo::exists(root + "/   "));
    EXPECT_EQ(rowTexts(w, rowOf(w, root + "/b.rtf"))[1], "b.rtf");
  });
}

// Another file that takes a listed file's name after the scan (saved under
// a new name and renamed over it, as editors save) is never the one the
// commands delete, move, rename or hand to the file deleter: each says so
// and leaves it.  A row renamed in the window still names its own file.
TEST_F(BranchFileCommandsTest, CommandsLeaveAFileThatTookAListedName) {
  writeFile("VH_Shelver/VH_Eraser/VH_Eraser", "");
  const QString target = path("target");
  QDir().mkpath(target);
  const auto replace = [](const QString &file) {
    const QString fresh = file + ".new";
    QFile f(fresh);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("another file");
    f.close();
    ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(file).constData()), 0);
  };
  const auto content = [](const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  start({root});
  withWindow([&](frmBranchFiles &w) {
    replace(root + "/a.txt");
    const int a = rowOf(w, root + "/a.txt");

    // Shift+Del, answered Yes: the new file stays, named; its row unmarked.
    w.igFiles->clearSelection();
    w.igFiles->selectRow(a);
    prompts().queueAnswer(mb::Yes);
    key(w, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(content(root + "/a.txt"), "another file");
    EXPECT_EQ(rowTexts(w, a)[1], "a.txt");
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_TRUE(prompts().messages[1].text.contains(root + "/a.txt: another file has taken its name"))
        << prompts().messages[1].text.toStdString();

    // Ctrl+X of it and d.txt: only d.txt goes to the dialog, and moves.
    check(w, root + "/a.txt");
    check(w, root + "/Sub/d.txt");
    QStringList handed;
    frmCopyMove::setRunner([&](frmCopyMove &d) {
      handed = Host::current().value("MarkedFilePaths").toStringList();
      d.txtFullPath->setText(target);
      d.cmdOk->click();
    });
    prompts().clear();
    prompts().queueAnswer(mb::Ok);  // the files left
    prompts().queueAnswer(mb::No);  // the summary's "explore the target?"
    key(w, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(handed, QStringList{root + "/Sub/d.txt"});
    EXPECT_TRUE(prompts().messages.value(0).text.startsWith("The move leaves these files: another file has taken its name"))
        << prompts().messages.value(0).text.toStdString();
    EXPECT_EQ(content(root + "/a.txt"), "another file");
    EXPECT_FALSE(QFileInfo::exists(target + "/a.txt"));
    EXPECT_TRUE(QFileInfo::exists(target + "/d.txt"));

    // The file deleter is not handed it; nothing starts.
    started.clear();
    prompts().clear();
    key(w, Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(prompts().messages.value(0).text.startsWith("The file deleter's list leaves these files"));
    EXPECT_TRUE(started.isEmpty());

    // F2 on it says so; no rename window opens.
    int renameShown = 0;
    frmRenFile::setRunner([&](frmRenFile &r) {
      ++renameShown;
      r.cmdCancel->click();
    });
    current(w, root + "/a.txt");
    prompts().clear();
    key(w, Qt::Key_F2);
    EXPECT_EQ(renameShown, 0);
    EXPECT_TRUE(prompts().messages.value(0).text.contains("This file is left: another file has taken its name"));

    // A file renamed in the window is still the file listed.
    frmRenFile::setRunner([&](frmRenFile &r) {
      r.Text2->setText("renamed.rtf");
      r.cmdAccept->click();
    });
    current(w, root + "/b.rtf");
    key(w, Qt::Key_F2);
    ASSERT_TRUE(QFileInfo::exists(root + "/renamed.rtf"));
    const int renamed = rowOf(w, root + "/renamed.rtf");
    w.igFiles->clearSelection();
    w.igFiles->selectRow(renamed);
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    key(w, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_FALSE(QFileInfo::exists(root + "/renamed.rtf"));
    EXPECT_EQ(rowTexts(w, renamed)[2], "- -");

    // Rows read from a list file name the files the lines led to then.
    const QString list = path("branch.lst");
    {
      QFile f(list);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QFile::encodeName(root + "/Sub/c.txt\r\n"));
    }
    prompts().clear();
    prompts().queueAnswer(mb::Yes);  // first clear the list
    w.LoadListFile(list);
    ASSERT_EQ(w.model->rowCount(), 1);
    replace(root + "/Sub/c.txt");
    w.igFiles->clearSelection();
    w.igFiles->selectRow(0);
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    key(w, Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(content(root + "/Sub/c.txt"), "another file");
  });
}

// F2 with the name of another listed file: the rename's own error box,
// and both files stay as they were.
TEST_F(BranchFileCommandsTest, F2OntoAnotherFilesNameGivesTheRenameErrorBox) {
  start({root});
  withWindow([&](frmBranchFiles &w) {
    QStringList said;
    frmRenFile::setRunner([&](frmRenFile &r) {
      prompts().clear();
      r.Text2->setText("a.txt");
      r.cmdAccept->click();
      said = messages();
      r.cmdCancel->click();
    });
    current(w, root + "/b.rtf");
    key(w, Qt::Key_F2);
    EXPECT_EQ(said, QStringList{"File:   b.rtf\n\r\nError:   File already exists\n\r\nIs this file open elsewhere or access-protected ?"});
    EXPECT_TRUE(QFileInfo::exists(root + "/b.rtf"));
    EXPECT_EQ(QFileInfo(root + "/a.txt").size(), 1234);
  });
}

// A listed file that another takes the name of while the move window
// stands open is left by the run and named in its summary; the other
// checked file moves.
TEST_F(BranchFileCommandsTest, AFileReplacedWhileTheMoveWindowStandsOpenIsLeft) {
  const QString target = path("target");
  QDir().mkpath(target);
  start({root});
  withWindow([&](frmBranchFiles &w) {
    check(w, root + "/a.txt");
    check(w, root + "/Sub/d.txt");
    QString summary;
    frmCopyMove::setRunner([&](frmCopyMove &d) {
      {
        QFile f(root + "/a.txt.new");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("another file");
      }
      ASSERT_EQ(::rename(QFile::encodeName(root + "/a.txt.new").constData(), QFile::encodeName(root + "/a.txt").constData()), 0);
      d.txtFullPath->setText(target);
      prompts().clear();
      prompts().queueAnswer(mb::No);  // the summary's "explore the target?"
      d.cmdOk->click();
      summary = prompts().messages.value(0).text;
    });
    key(w, Qt::Key_X, Qt::ControlModifier);
    EXPECT_TRUE(summary.contains("a.txt: another file has taken its name since it was listed")) << summary.toStdString();
    EXPECT_TRUE(summary.startsWith("1 file(s) copied")) << summary.toStdString();
    EXPECT_EQ(QFileInfo(root + "/a.txt").size(), 12);
    EXPECT_FALSE(QFileInfo::exists(target + "/a.txt"));
    EXPECT_TRUE(QFileInfo::exists(target + "/d.txt"));
    EXPECT_EQ(rowTexts(w, rowOf(w, root + "/a.txt"))[1], "a.txt");
  });
}

// A listed file that another takes the name of while the rename window
// stands open is not renamed: the rename's error box says so.
TEST_F(BranchFileCommandsTest, AFileReplacedWhileTheRenameWindowStandsOpenIsNotRenamed) {
  start({root});
  withWindow([&](frmBranchFiles &w) {
    QStringList said;
    frmRenFile::setRunner([&](frmRenFile &r) {
      {
        QFile f(root + "/b.rtf.new");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("another file");
      }
      ASSERT_EQ(::rename(QFile::encodeName(root + "/b.rtf.new").constData(), QFile::encodeName(root + "/b.rtf").constData()), 0);
      r.Text2->setText("renamed.rtf");
      prompts().clear();
      r.cmdAccept->click();
      said = messages();
      r.cmdCancel->click();
    });
    current(w, root + "/b.rtf");
    key(w, Qt::Key_F2);
    EXPECT_EQ(said, QStringList{"File:   b.rtf\n\r\nError:   Another file has taken this name since it was listed\n\r\nIs this file open elsewhere or access-protected ?"});
    EXPECT_EQ(QFileInfo(root + "/b.rtf").size(), 12);
    EXPECT_FALSE(QFileInfo::exists(root + "/renamed.rtf"));
    EXPECT_EQ(rowTexts(w, rowOf(w, root + "/b.rtf"))[1], "b.rtf");
  });
}

}  // namespace
}  // namespace vh::shelver
