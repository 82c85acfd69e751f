// A session in the word processor's open dialog, reached through the
// program's own "&Open..." and "Save &as...": today's folders, a favourite,
// copying over a file with the overwrite question, moving, renaming,
// trashing, date-stamping, editing in the text pane, the Unicode check and
// the windows of the program's own lists and programs.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "common/core/find_string_in_list.h"
#include <unistd.h>

#include "common/text_windows/parameters_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/core/rename_window.h"
#include "common/core/tree_file_picker.h"
#include "common/core/folder_tree.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/file_date_window.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/templates_window.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/system/drives.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/testing/prompt_recorder.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/recent_list.h"
#include "word_processor/lists_and_settings/viewer_programs.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/text_stores/topical_notes.h"

namespace vh::scribe::test {
namespace {

class ScribeFileDialogTest : public ScribeTest {
 protected:
  void SetUp() override {
    ScribeTest::SetUp();
    savedData_ = qgetenv("XDG_DATA_HOME");
    QDir().mkpath(path("home-data"));
    qputenv("XDG_DATA_HOME", path("home-data").toUtf8());
    drives_ = fakeDrives("C");
    setDriveTableOverride(drives_);
  }
  void TearDown() override {
    frmMyGetFile::setRunner({});
    frmFoldersToday::setRunner({});
    frmFavouriteLocations::setRunner({});
    frmCopyMove::setRunner({});
    frmAskCopyMove::setRunner({});
    frmRenFile::setRunner({});
    frmFileDate::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmUnicodeFiles::setRunner({});
    frmSetCustomViewer::setRunner({});
    frmCustomLoad::setRunner({});
    frmCreateNewFile::setRunner({});
    frmDefaultFolder::setRunner({});
    frmEnterFileName::setRunner({});
    frmFileList::setRunner({});
    frmSetYourProg::setRunner({});
    frmQuickNameSize::setRunner({});
    setProgramStarter({});
    setUrlOpener({});
    // A key with Ctrl that closed its window leaves Ctrl held for the
    // application; a Ctrl pressed and let go in a window on show ends it.
    QWidget keys;
    keys.show();
    QTest::keyClick(&keys, Qt::Key_Control);
    qputenv("XDG_DATA_HOME", savedData_);
    ScribeTest::TearDown();
  }
  static void trigger(frmMyGetFile &d, const char *name) {
    QAction *a = d.findChild<QAction *>(QLatin1String(name));
    ASSERT_NE(a, nullptr) << name;
    a->trigger();
  }
  static void key(frmMyGetFile &d, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    // The dialog's shortcuts act only while it is the active window; a
    // window shown and closed by an earlier command may hand the activation
    // on late (a busy machine), as a user would click the dialog again.
    QCoreApplication::processEvents();
    if (QApplication::activeWindow() != &d) {
      d.activateWindow();
      QApplication::setActiveWindow(&d);
    }
    d.ListView1->setFocus();
    QTest::keyClick(d.ListView1, k, mods);
  }
  // Today's folders shown as the active window, their list taking the keys.
  static void showWithKeys(frmFoldersToday &w) {
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    w.lstFoldersToday->setFocus();
  }
  static void selectOnly(frmMyGetFile &d, const QString &name) {
    d.selectNames({name});
    for (int i = 0; i < d.listModel->rowCount(); ++i)
      if (d.listModel->row(i).name == name)
        d.ListView1->selectionModel()->setCurrentIndex(d.listModel->index(i, 0), QItemSelectionModel::NoUpdate);
  }
  // The program's open dialog, shown by "&Open...", on the texts.
  void inOpenDialog(const std::function<void(frmMyGetFile &)> &session) {
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      // Modal as the program shows it: the main window's shortcuts wait.
      d.setWindowModality(Qt::ApplicationModal);
      d.show();
      d.activateWindow();
      QApplication::setActiveWindow(&d);
      d.GoToChosenFolder(path("c/texts"));
      session(d);
      if (d.isVisible()) d.Cancel();
    });
    ASSERT_TRUE(main->runCommand("mnuFile_Open"));
  }
  // "Save &as..." on a new text, its "F1" name window shown (driven by
  // the test's runner of that window), the dialog cancelled afterwards.
  void saveAsThroughTheNameWindow() {
    QDir().mkpath(path("c/texts"));
    main->runCommand("mnuFile_New");
    ASSERT_NE(active(), nullptr);
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      d.show();
      d.GoToChosenFolder(path("c/texts"));
      d.cmdFileNames->click();
      if (d.isVisible()) d.Cancel();
    });
    main->runCommand("mnuFile_SaveAs");
  }
  QList<Drive> drives_;
  QByteArray savedData_;
};

TEST_F(ScribeFileDialogTest, ADialogSessionThroughTheProgramsOwnWindows) {
  start();
  writeFile("c/texts/a.txt", "alpha");
  writeFile("c/texts/b.txt", "beta");
  writeFile("c/texts/\u03b1\u03b2.txt", "greek");
  writeFile("c/archive/a.txt", "older alpha");
  QDir().mkpath(path("c/moved"));
  writeFile("FavouriteLocations.lst", ("; where the work is\r\n" + path("c/archive") + "\r\n").toUtf8());
  setUrlOpener([](const QUrl &) { return true; });

  inOpenDialog([&](frmMyGetFile &d) {
    // Today's folders: the listed folder added, then chosen again.
    key(d, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    d.GoToChosenFolder(path("c/moved"));
    frmFoldersToday::setRunner([&](frmFoldersToday &w) {
      w.show();
      ASSERT_EQ(w.entries(), QStringList{path("c/texts")});
      w.GotoFolder();
    });
    key(d, Qt::Key_Y, Qt::AltModifier);
    EXPECT_EQ(d.listedFolder(), path("c/texts"));

    // A favourite chosen there.
    frmFavouriteLocations::setRunner([](frmFavouriteLocations &w) {
      w.show();
      w.selectIndex(0);
      QTest::keyClick(w.List1, Qt::Key_Return);
    });
    trigger(d, "mnuFolders_FavLocs");
    EXPECT_EQ(d.listedFolder(), path("c/archive"));
    d.GoToChosenFolder(path("c/texts"));

    // Copy a.txt over the archive's a.txt: the question, then Yes.
    selectOnly(d, "a.txt");
    int asked = 0;
    frmAskCopyMove::setRunner([&](frmAskCopyMove &p) {
      ++asked;
      p.cmdYes->click();
    });
    frmCopyMove::setRunner([&](frmCopyMove &w) {
      w.show();
      w.txtFullPath->setText(path("c/archive"));
      prompts().queueAnswer(mb::No);  // no explorer afterwards
      w.cmdOk->click();
    });
    key(d, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(readFile("c/archive/a.txt"), "alpha");

    // Move b.txt away: the list follows.
    selectOnly(d, "b.txt");
    frmCopyMove::setRunner([&](frmCopyMove &w) {
      w.show();
      w.txtFullPath->setText(path("c/moved"));
      prompts().queueAnswer(mb::No);
      w.cmdOk->click();
    });
    key(d, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(readFile("c/moved/b.txt"), "beta");
    EXPECT_FALSE(d.listedNames().contains("b.txt"));

    // Rename a.txt.
    selectOnly(d, "a.txt");
    frmRenFile::setRunner([](frmRenFile &w) {
      w.Text2->setText("first.txt");
      w.AcceptNewName();
    });
    key(d, Qt::Key_F2);
    EXPECT_TRUE(d.listedNames().contains("first.txt"));

    // Date stamp.
    selectOnly(d, "first.txt");
    frmFileDate::setRunner([](frmFileDate &w) {
      w.lstMonths->setCurrentIndex(0);
      w.lstDays->setCurrentIndex(1);
      w.lstYears->setCurrentText("2019");
      w.Proceed();
    });
    key(d, Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(QFileInfo(path("c/texts/first.txt")).lastModified().date(), QDate(2019, 1, 2));

    // Edit it in the text pane and save it under a new name.
    selectOnly(d, "first.txt");
    key(d, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(d.QuickViewFrame->isVisible());
    EXPECT_TRUE(d.TXTextControl1->text().startsWith("alpha"));
    d.TXTextControl1->setSelStart(0);
    d.TXTextControl1->setSelText("edited ");
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      EXPECT_TRUE(p.saveMode());
      Host::current().setValue("PickerPath", path("c/texts/edited.txt"));
      Host::current().DialogResult = 1;
    });
    d.TXTextControl1->setFocus();
    QTest::keyClick(d.TXTextControl1->editor(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(d.paneAltered());
    EXPECT_TRUE(readFile("c/texts/edited.txt").startsWith("edited alpha"));
    // The picker took the activation; back in the dialog, as the window
    // system gives it back when a modal window closes.
    QApplication::setActiveWindow(&d);
    QTest::keyClick(&d, Qt::Key_Control);
    key(d, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(d.QuickViewFrame->isVisible());

    // Trash the edited copy.
    selectOnly(d, "edited.txt");
    prompts().queueAnswer(mb::Yes);
    key(d, Qt::Key_Delete);
    EXPECT_FALSE(QFileInfo::exists(path("c/texts/edited.txt")));

    // The Unicode check of the folder.
    QString count;
    frmUnicodeFiles::setRunner([&](frmUnicodeFiles &w) {
      w.show();
      count = w.lblCount->text();
    });
    key(d, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(count, "2 / 1");
  });
  // Nothing was chosen: the session opened no text.
  EXPECT_EQ(openWindows(), 0);
  // The favourites list was not rewritten: nothing in it changed.
  EXPECT_EQ(readFile("FavouriteLocations.lst"), ("; where the work is\r\n" + path("c/archive") + "\r\n").toUtf8());
}

// The Unicode-files window (Ctrl+U in the dialog) never shrinks below its
// least size of 9,765 by 8,220 twips.
TEST_F(ScribeFileDialogTest, CtrlUInTheNameBoxesOfTheCopyWindowAndItsQuestionPutsInUnderscores) {
  start();
  writeFile("c/texts/a.txt", "alpha");
  writeFile("c/texts/b.txt", "beta");
  writeFile("c/archive/b.txt", "older beta");
  writeFile("c/archive/my_copy.txt", "kept");
  inOpenDialog([&](frmMyGetFile &d) {
    // One file: the new name typed with blanks, Ctrl+U, Enter.
    selectOnly(d, "a.txt");
    frmCopyMove::setRunner([&](frmCopyMove &w) {
      w.show();
      // In front, as the program shows it: the dialog's own keys wait.
      w.activateWindow();
      QApplication::setActiveWindow(&w);
      w.txtFullPath->setText(path("c/archive"));
      w.txtTargetName->setFocus();
      w.txtTargetName->setText("first draft.txt");
      // On the press: under X11 the box's own Ctrl+U empties it there.
      QTest::keyPress(w.txtTargetName, Qt::Key_U, Qt::ControlModifier);
      EXPECT_EQ(w.txtTargetName->text(), "first_draft.txt");
      QTest::keyRelease(w.txtTargetName, Qt::Key_U, Qt::ControlModifier);
      EXPECT_EQ(w.txtTargetName->text(), "first_draft.txt");
      prompts().queueAnswer(mb::No);
      QTest::keyClick(w.txtTargetName, Qt::Key_Return);
    });
    key(d, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(readFile("c/archive/first_draft.txt"), "alpha");

    // An existing target renamed in the question: Ctrl+Shift+U, then a
    // name already taken, then a free one.
    selectOnly(d, "b.txt");
    frmAskCopyMove::setRunner([&](frmAskCopyMove &p) {
      p.show();
      p.activateWindow();
      QApplication::setActiveWindow(&p);
      p.cmdRenameTarget->click();
      p.txtTarget->setText("my copy.txt");
      QTest::keyPress(p.txtTarget, Qt::Key_U, Qt::ControlModifier);
      EXPECT_EQ(p.txtTarget->text(), "my_copy.txt");
      QTest::keyRelease(p.txtTarget, Qt::Key_U, Qt::ControlModifier);
      prompts().queueAnswer(mb::Ok);
      EXPECT_FALSE(p.AcceptRename());
      p.txtTarget->setText("a tale of two");
      QTest::keyPress(p.txtTarget, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
      EXPECT_EQ(p.txtTarget->text(), "A_Tale_of_Two");
      QTest::keyRelease(p.txtTarget, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
      EXPECT_TRUE(p.AcceptRename());
    });
    frmCopyMove::setRunner([&](frmCopyMove &w) {
      w.show();
      w.txtFullPath->setText(path("c/archive"));
      prompts().queueAnswer(mb::No);
      w.cmdOk->click();
    });
    key(d, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(readFile("c/archive/A_Tale_of_Two"), "beta");
    EXPECT_EQ(readFile("c/archive/b.txt"), "older beta");
    EXPECT_EQ(readFile("c/archive/my_copy.txt"), "kept");
  });
}

// A target that is the marked file itself under another path (here a
// second name of it in the target folder; a second mount of the folder
// is the same case) is neither asked about nor written, and a move keeps
// it: the copy would be the file written onto itself, then deleted.
TEST_F(ScribeFileDialogTest, AMoveOntoTheMarkedFileItselfByAnotherPathKeepsIt) {
  start();
  writeFile("c/texts/a.txt", "alpha");
  writeFile("c/texts/b.txt", "beta");
  QDir().mkpath(path("c/archive"));
  ASSERT_EQ(::link(QFile::encodeName(path("c/texts/a.txt")).constData(),
                   QFile::encodeName(path("c/archive/a.txt")).constData()),
            0);
  int asked = 0;
  inOpenDialog([&](frmMyGetFile &d) {
    d.selectNames({"a.txt", "b.txt"});
    frmAskCopyMove::setRunner([&](frmAskCopyMove &p) {
      ++asked;
      p.cmdYesToAll->click();
    });
    frmCopyMove::setRunner([&](frmCopyMove &w) {
      w.show();
      w.txtFullPath->setText(path("c/archive"));
      prompts().queueAnswer(mb::No);
      w.cmdOk->click();
    });
    key(d, Qt::Key_X, Qt::ControlModifier);
  });
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(readFile("c/texts/a.txt"), "alpha");
  EXPECT_EQ(readFile("c/archive/a.txt"), "alpha");
  EXPECT_EQ(readFile("c/archive/b.txt"), "beta");
  EXPECT_FALSE(QFileInfo::exists(path("c/texts/b.txt")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  const QString summary = prompts().messages.last().text;
  EXPECT_TRUE(summary.startsWith("1 file(s) copied to this folder:")) << summary.toStdString();
  EXPECT_TRUE(summary.contains("a.txt: source and target are the same file")) << summary.toStdString();
}

TEST_F(ScribeFileDialogTest, FavouritesAddedToAListThatCouldNotBeReadAreNotDroppedUnasked) {
  start();
  writeFile("c/texts/a.txt", "alpha");
  // A folder where the list file should be: it cannot be read.
  QDir().mkpath(path("FavouriteLocations.lst"));
  inOpenDialog([&](frmMyGetFile &d) {
    bool stayed = false, closed = false;
    frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
      w.show();
      EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot read this list file:"));
      QTest::keyClick(w.List1, Qt::Key_Insert);
      ASSERT_EQ(w.List1->count(), 1);
      // Switching to another list first asks for the entries to be saved.
      const int told = int(prompts().messages.size());
      EXPECT_FALSE(w.WriteFavouritesFile());
      ASSERT_EQ(int(prompts().messages.size()), told + 1);
      EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot save this file :"));
      // Esc: the question, No keeps the window and the entry.
      prompts().queueAnswer(mb::No);
      QTest::keyClick(w.List1, Qt::Key_Escape);
      EXPECT_TRUE(prompts().messages.last().text.contains("Close the window without saving the list ?"));
      stayed = w.isVisible() && w.List1->count() == 1;
      prompts().queueAnswer(mb::Yes);
      QTest::keyClick(w.List1, Qt::Key_Escape);
      closed = !w.isVisible();
    });
    trigger(d, "mnuFolders_FavLocs");
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(closed);
  });
  EXPECT_TRUE(QFileInfo(path("FavouriteLocations.lst")).isDir());
}

TEST_F(ScribeFileDialogTest, TheUnicodeFilesWindowKeepsItsLeastSize) {
  start();
  writeFile("c/texts/a.txt", "alpha");
  QSize shrunk, least;
  bool shown = false;
  inOpenDialog([&](frmMyGetFile &d) {
    frmUnicodeFiles::setRunner([&](frmUnicodeFiles &w) {
      w.show();
      shown = true;
      w.resize(200, 150);
      QApplication::processEvents();
      shrunk = w.size();
      least = w.minimumSize();
    });
    key(d, Qt::Key_U, Qt::ControlModifier);
  });
  ASSERT_TRUE(shown);
  EXPECT_GE(least.width(), 9765 / 15);
  EXPECT_GE(least.height(), 8220 / 15);
  EXPECT_GE(shrunk.width(), 9765 / 15);
  EXPECT_GE(shrunk.height(), 8220 / 15);
}

// "&Help" of the Unicode-files window opens the suite's help text in the
// text tool: the suite keeps it in its root, not in this program's folder.
TEST_F(ScribeFileDialogTest, TheUnicodeFilesHelpOpensTheSuitesHelpText) {
  start();
  writeFile("c/texts/a.txt", "alpha");
  const QString help = writeFile("suite/UnicodeFileNames.txt", "Unicode file names\r\n");
  const QString workbench = writeFile("suite/VH_Workbench/VH_Workbench", "#!/bin/sh\n");
  QFile::setPermissions(workbench, QFile::permissions(workbench) | QFileDevice::ExeOwner);
  setSuiteRootOverride(path("suite"));
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  inOpenDialog([&](frmMyGetFile &d) {
    frmUnicodeFiles::setRunner([&](frmUnicodeFiles &w) {
      w.show();
      prompts().clear();
      w.btnHelp->click();
      w.cmdCancel->click();
    });
    key(d, Qt::Key_U, Qt::ControlModifier);
  });
  setSuiteRootOverride(QString());
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, workbench);
  EXPECT_EQ(started[0].arguments, QStringList{help});
}

// The Unicode-files window reached from the tree picker (Ctrl+Alt+U in its
// list; here the picker of the dialog's "&Which PDF viewer"): "&Edit file"
// in the text window that views a file from there opens that file as a
// text, as it does from the dialog's own check.
TEST_F(ScribeFileDialogTest, EditFileFromTheUnicodeFilesOfThePickerOpensTheFile) {
  start();
  const QString greek = writeFile("c/texts/\u03b1\u03b2.txt", "greek");
  bool viewed = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    viewed = true;
    w.mnuEditFile->trigger();
  });
  frmUnicodeFiles::setRunner([&](frmUnicodeFiles &w) {
    w.show();
    ASSERT_EQ(w.currentName(), QStringLiteral("\u03b1\u03b2.txt"));
    QTest::keyClick(w.igFiles2, Qt::Key_Return);
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.show();
    p.SetTreePath(path("c/texts"));
    p.ListView1->setFocus();
    QTest::keyClick(p.ListView1, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
    p.Cancel();
  });
  inOpenDialog([&](frmMyGetFile &d) { trigger(d, "MnuFile_Folio_Lens"); });
  frm_RTF_HTM::setRunner({});
  EXPECT_TRUE(viewed);
  EXPECT_EQ(openWindows(), 1);
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->caption(), greek);
}

TEST_F(ScribeFileDialogTest, ACustomViewerTypedByItsNameInTheCurrentFolderIsKeptByItsWholePath) {
  start();
  const QString viewer = writeFile("c/bin/viewer", "#!/bin/sh\n");
  const QString before = QDir::currentPath();
  QStringList stored;
  inOpenDialog([&](frmMyGetFile &d) {
    frmSetCustomViewer::setRunner([&](frmSetCustomViewer &w) {
      QDir::setCurrent(path("c/bin"));
      w.prgText1->setText("viewer");
      stored << G().settings.text(469);
      // A name of no file there leaves the kept path as it is.
      w.prgText1->setText("viewer-not-there");
      stored << G().settings.text(469);
      QDir::setCurrent(before);
      w.cmdClose->click();
    });
    trigger(d, "mnuFile_CustomViewer");
  });
  EXPECT_EQ(stored, (QStringList{viewer, viewer}));
}

TEST_F(ScribeFileDialogTest, TheProgramsListAndProgramWindowsOfTheDialog) {
  start();
  writeFile("c/texts/a.txt", "alpha");
  const QString viewer = writeFile("c/bin/viewer", "#!/bin/sh\n");
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  inOpenDialog([&](frmMyGetFile &d) {
    frmSetCustomViewer::setRunner([&](frmSetCustomViewer &w) {
      EXPECT_EQ(w.windowTitle(), QStringLiteral("Set custom viewer"));
      EXPECT_EQ(w.lblInternalViewer->text(), QStringLiteral("( Otherwise internal viewer is used)"));
      EXPECT_TRUE(w.lblInternalViewer->isVisibleTo(&w));
      w.prgText1->setText(viewer);
      w.chkUseCustomViewer->click();
      w.cmdClose->click();
    });
    trigger(d, "mnuFile_CustomViewer");
    EXPECT_EQ(G().settings.text(469), viewer);
    selectOnly(d, "a.txt");
    key(d, Qt::Key_Space);
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].program, viewer);
    EXPECT_EQ(started[0].arguments, QStringList{path("c/texts/a.txt")});

    Host::current().setSetting(QStringLiteral("CustomLoad.Program2"), viewer);
    frmCustomLoad::setRunner([&](frmCustomLoad &w) {
      EXPECT_EQ(w.prgText[1]->text(), viewer);
      // The folder shown is the one that holds the file.
      EXPECT_EQ(QDir::fromNativeSeparators(w.lblFolder->text()), path("c/texts"));
      // A path typed into the box and never picked is not the one used.
      w.prgText[1]->setText(path("typed but never picked"));
      w.Option[1]->setChecked(true);
      w.cmdLoad->click();
    });
    trigger(d, "mnuView_CustomLoad");
    ASSERT_EQ(started.size(), 2);
    EXPECT_EQ(started[1].program, viewer);
    EXPECT_EQ(started[1].arguments, QStringList{path("c/texts/a.txt")});
    EXPECT_EQ(G().settings.number(467), 2);
    EXPECT_EQ(G().settings.text(464), viewer);
    // A stored choice of 0 ticks none, and Load names the empty program.
    G().settings.set(467, 0);
    prompts().clear();
    frmCustomLoad::setRunner([&](frmCustomLoad &w) {
      for (QRadioButton *o : w.Option) EXPECT_FALSE(o->isChecked());
      w.cmdLoad->click();
    });
    trigger(d, "mnuView_CustomLoad");
    EXPECT_EQ(started.size(), 2);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Cannot locate this program : \r\n\t");

    frmCreateNewFile::setRunner([](frmCreateNewFile &w) {
      w.txtNewFile->setText("new notes");
      w.optRTFText->setChecked(true);
      w.Proceed();
    });
    key(d, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(d.selectedNames(), QStringList{"new notes.rtf"});

    // "&Your program" (F9) with the selected file handed to it.
    frmSetYourProg::setRunner([&](frmSetYourProg &w) {
      EXPECT_EQ(w.lblCurrentFile->text(), "a.txt");
      w.prgText1->setText(viewer);
      w.chkLoadCurrentFile->setChecked(true);
      w.cmdOk->click();
    });
    selectOnly(d, "a.txt");
    key(d, Qt::Key_F9);
    ASSERT_EQ(started.size(), 3);
    EXPECT_EQ(started[2].program, viewer);
    EXPECT_EQ(started[2].arguments, QStringList{path("c/texts/a.txt")});
    EXPECT_EQ(G().settings.text(13), viewer);

    frmDefaultFolder::setRunner([](frmDefaultFolder &w) { w.cmdYes->click(); });
    trigger(d, "mnuFile_SetDefaultDir");
    EXPECT_EQ(G().settings.text(1), path("c/texts"));

    // "&User settings" opens the program's settings window.
    prompts().clear();
    bool settingsShown = false;
    frmParameters::setRunner([&](frmParameters &w) {
      settingsShown = true;
      w.cmdExit->click();
    });
    trigger(d, "mnuSettings");
    frmParameters::setRunner({});
    EXPECT_TRUE(settingsShown);
    EXPECT_TRUE(prompts().messages.isEmpty());
  });
}

// A name that differs from a file's only in the case of its letters names
// that file to the suite: Ctrl+Shift+N makes no second file beside it.
TEST_F(ScribeFileDialogTest, ANewFileIsNotMadeBesideAFileWhoseNameDiffersOnlyInCase) {
  start();
  writeFile(QStringLiteral("c/texts/Ärger über.txt"), "kept");
  inOpenDialog([&](frmMyGetFile &d) {
    prompts().clear();
    bool refused = false;
    frmCreateNewFile::setRunner([&](frmCreateNewFile &w) {
      w.txtNewFile->setText(QStringLiteral("ärger ÜBER.txt"));
      refused = !w.Proceed();
      w.cmdCancel->click();
    });
    key(d, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(refused);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("File already exists!")) << prompts().messages[0].text.toStdString();
  });
  EXPECT_EQ(QDir(path("c/texts")).entryList(QDir::Files), QStringList{QStringLiteral("Ärger über.txt")});
  EXPECT_EQ(readFile(QStringLiteral("c/texts/Ärger über.txt")), "kept");
}

TEST_F(ScribeFileDialogTest, ANewFileOfNoKnownEndingIsRichTextAndTheDefaultFolderQuestionSaysEachAnswer) {
  start();
  writeFile("c/texts/a.txt", "alpha");
  inOpenDialog([&](frmMyGetFile &d) {
    // Each ending ticks its type; one the table does not know, and none,
    // tick "Rich Text Format file".
    const struct {
      const char *name;
      const char *ticked;
    } cases[] = {{"notes.txt", "optPlainText"}, {"notes.odt", "optRTFText"}, {"notes.html", "optHTMLFile"},
                 {"notes", "optRTFText"},       {"notes.docx", "optWordXFile"}};
    frmCreateNewFile::setRunner([&](frmCreateNewFile &w) {
      for (const auto &c : cases) {
        w.txtNewFile->setText(QString::fromLatin1(c.name));
        for (QRadioButton *o : {w.optPlainText, w.optRTFText, w.optWordFile, w.optWordXFile, w.optHTMLFile})
          EXPECT_EQ(o->isChecked(), o->objectName() == QLatin1String(c.ticked)) << c.name << " " << c.ticked;
      }
      w.txtNewFile->setText("draft");
      w.Proceed();
    });
    key(d, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(d.selectedNames(), QStringList{"draft.rtf"});
    EXPECT_TRUE(readFile("c/texts/draft.rtf").startsWith("{\\rtf"));

    QStringList texts;
    QString shownDefault;
    frmDefaultFolder::setRunner([&](frmDefaultFolder &w) {
      for (QLabel *l : w.findChildren<QLabel *>()) texts << l->text();
      shownDefault = w.lblCurrDefault->text();
      w.cmdCancel->click();
    });
    G().settings.set(1, QString());
    trigger(d, "mnuFile_SetDefaultDir");
    for (const char *label : {"Use this folder as default in future?     ( Chose \"Yes\" to confirm this )",
                              "No = Folder of last loaded file will be used in future  ( no automatic default folder )",
                              "Cancel = The present setting remains unchanged",
                              "Default folder used hitherto   ( empty string means none used )"})
      EXPECT_TRUE(texts.contains(QString::fromLatin1(label))) << label;
    // None used so far: the empty string.
    EXPECT_EQ(shownDefault, "");
    EXPECT_EQ(G().settings.text(1), "");
  });
}

TEST_F(ScribeFileDialogTest, RecentFilesOfTheProgramAreTakenFromTheDialog) {
  start();
  const QString a = writeFile("c/texts/a.txt", "alpha");
  G().recent.entries = {RecentList::entryText(a, 0, QDateTime::currentDateTime())};
  frmFileList::setRunner([](frmFileList &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.mnuLoad->trigger();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.setWindowModality(Qt::ApplicationModal);
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    QTest::keyClick(d.ListView1, Qt::Key_F5);
  });
  ASSERT_TRUE(main->runCommand("mnuFile_Open"));
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->caption(), a);
}

TEST_F(ScribeFileDialogTest, SavingAsUsesTheNameEntryWindow) {
  start();
  QDir().mkpath(path("c/texts"));
  main->runCommand("mnuFile_New");
  ASSERT_NE(active(), nullptr);
  active()->TXTextControl1->setText("some text");
  frmEnterFileName::setRunner([](frmEnterFileName &w) {
    w.txtFileName->setText("entered.txt");
    QTest::keyClick(w.txtFileName, Qt::Key_S, Qt::ControlModifier);
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToChosenFolder(path("c/texts"));
    d.cmdFileNames->click();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_SaveAs"));
  EXPECT_TRUE(QFileInfo::exists(path("c/texts/entered.txt")));
}

// The topical notes opened from the tree (Alt+F1) stay open beside "Save
// as": Ctrl+T in the name box still stamps the date into the name instead
// of running the notes' "&Table".
TEST_F(ScribeFileDialogTest, CtrlTInTheNameBoxStampsTheNameWithTheNotesOpen) {
  start();
  main->runCommand("mnuFile_New");
  ASSERT_NE(active(), nullptr);
  QString stamped;
  bool notesShown = false;
  bool tableAsked = false;
  InsertTableDialog::setRunner([&](InsertTableDialog &) { tableAsked = true; });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    // Modal as the program shows it, so the notes open as its child.
    d.setWindowModality(Qt::ApplicationModal);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.dirTree->setFocus();
    QTest::keyClick(d.dirTree, Qt::Key_F1, Qt::AltModifier);
    frmQuickClip *notes = frmQuickClip::loaded();
    notesShown = notes && notes->isVisible() && notes->parentWidget() == &d;
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    d.txtFileName->setText(QStringLiteral("report.rtf"));
    d.txtFileName->setFocus();
    QTest::keyClick(d.txtFileName, Qt::Key_T, Qt::ControlModifier);
    stamped = d.txtFileName->text();
    if (notes) notes->close();
    d.cmdNoLoad->click();
  });
  main->runCommand("mnuFile_SaveAs");
  InsertTableDialog::setRunner({});
  EXPECT_TRUE(notesShown);
  EXPECT_FALSE(tableAsked);
  EXPECT_EQ(stamped, QStringLiteral("report_(") + QLocale(QLocale::English).toString(QDate::currentDate(), "dd-MMM-yyyy") +
                         QStringLiteral(").rtf"));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Ctrl+T in the name window of "Save as": a name with a "." gets the date
// before its ending; in a name without one the date takes the place of the
// selection.
TEST_F(ScribeFileDialogTest, CtrlTInTheNameWindowStampsBeforeTheEndingOrOverTheSelection) {
  start();
  const QString today = QLocale(QLocale::English).toString(QDate::currentDate(), "dd-MMM-yyyy");
  QStringList stamped;
  frmEnterFileName::setRunner([&](frmEnterFileName &w) {
    w.show();
    const struct {
      const char *name;
      int selectFrom, selectLength;
    } cases[] = {{"Report.rtf", 0, 2}, {"Report", 2, 4}, {"Report", 6, 0}};
    for (const auto &c : cases) {
      w.txtFileName->setText(QString::fromLatin1(c.name));
      w.txtFileName->setSelection(c.selectFrom, c.selectLength);
      if (c.selectLength == 0) w.txtFileName->setCursorPosition(c.selectFrom);
      QTest::keyClick(w.txtFileName, Qt::Key_T, Qt::ControlModifier);
      stamped << w.txtFileName->text();
    }
    QTest::keyClick(w.txtFileName, Qt::Key_Escape);
  });
  saveAsThroughTheNameWindow();
  EXPECT_EQ(stamped, (QStringList{"Report_(" + today + ").rtf", "Re_(" + today + ")", "Report_(" + today + ")"}));
}

// The name window of "Save as" keeps its one height and its least width
// whatever size it is given.
TEST_F(ScribeFileDialogTest, TheNameEntryWindowKeepsItsHeightAndLeastWidth) {
  start();
  int before = 0;
  QSize taller, narrower;
  frmEnterFileName::setRunner([&](frmEnterFileName &w) {
    w.show();
    QApplication::processEvents();
    before = w.height();
    w.resize(w.width(), before + 300);
    QApplication::processEvents();
    taller = w.size();
    w.resize(100, before);
    QApplication::processEvents();
    narrower = w.size();
    QTest::keyClick(w.txtFileName, Qt::Key_Escape);
  });
  saveAsThroughTheNameWindow();
  ASSERT_GT(before, 0);
  EXPECT_GE(before, 2900 / 15);
  EXPECT_EQ(taller.height(), before);
  EXPECT_GE(narrower.width(), 9300 / 15);
}

TEST_F(ScribeFileDialogTest, FoldersVisitedInEarlierOpeningsAreTodaysFoldersLater) {
  start();
  const QString a = writeFile("c/texts/a.txt", "alpha");
  writeFile("c/archive/old.txt", "older");
  // The first opening takes a file from c/texts.
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToChosenFolder(path("c/texts"));
    selectOnly(d, "a.txt");
    key(d, Qt::Key_Return);
  });
  ASSERT_TRUE(main->runCommand("mnuFile_Open"));
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->caption(), a);
  // The next opening, elsewhere, offers that folder among today's and
  // goes there; so does the copy window's "Fo&lders".
  QStringList offered, offeredToCopy;
  inOpenDialog([&](frmMyGetFile &d) {
    d.GoToChosenFolder(path("c/archive"));
    frmFoldersToday::setRunner([&](frmFoldersToday &w) {
      w.show();
      offered = w.entries();
      if (!offered.isEmpty()) w.GotoFolder();
    });
    key(d, Qt::Key_Y, Qt::AltModifier);
    EXPECT_EQ(d.listedFolder(), path("c/texts"));
    d.GoToChosenFolder(path("c/archive"));
    selectOnly(d, "old.txt");
    frmFoldersToday::setRunner([&](frmFoldersToday &w) {
      w.show();
      offeredToCopy = w.entries();
    });
    frmCopyMove::setRunner([&](frmCopyMove &w) {
      w.show();
      w.cmdTodaysFolders->click();
    });
    key(d, Qt::Key_C, Qt::ControlModifier);
  });
  EXPECT_EQ(offered, QStringList{path("c/texts")});
  EXPECT_EQ(offeredToCopy, QStringList{path("c/texts")});
}

// Each button of today's folders shows the Alt letter of the menu item of
// its task; one press of Alt and the letter runs that item, as the menu
// bar owns the key.
TEST_F(ScribeFileDialogTest, TodaysFoldersAltLettersRunTheirMenuItemsAtTheFirstPress) {
  start();
  QDir().mkpath(path("c/texts"));
  QDir().mkpath(path("c/moved"));
  QStringList afterAdd, afterDelete;
  bool closedByGoto = false;
  inOpenDialog([&](frmMyGetFile &d) {
    key(d, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    d.GoToChosenFolder(path("c/moved"));
    frmFoldersToday::setRunner([&](frmFoldersToday &w) {
      showWithKeys(w);
      w.lstFoldersToday->setCurrentRow(0);
      QTest::keyClick(w.lstFoldersToday, Qt::Key_A, Qt::AltModifier);  // "&Add current folder"
      afterAdd = w.entries();
      w.lstFoldersToday->setCurrentRow(1);
      QTest::keyClick(w.lstFoldersToday, Qt::Key_D, Qt::AltModifier);  // "&Delete"
      afterDelete = w.entries();
      w.lstFoldersToday->setCurrentRow(0);
      QTest::keyClick(w.lstFoldersToday, Qt::Key_G, Qt::AltModifier);  // "&Goto folder"
      closedByGoto = !w.isVisible();
      if (w.isVisible()) w.close();
    });
    key(d, Qt::Key_Y, Qt::AltModifier);
    EXPECT_EQ(d.listedFolder(), path("c/moved"));
  });
  EXPECT_EQ(afterAdd, (QStringList{path("c/moved"), path("c/texts")}));
  EXPECT_EQ(afterDelete, QStringList{path("c/moved")});
  EXPECT_TRUE(closedByGoto);
}

// "&Load list" offers all files; a picture chosen there by mistake is no
// list of folders: it is said so and never written over, though the list
// changes before the window closes.
TEST_F(ScribeFileDialogTest, TodaysFoldersLeaveAFileOfBinaryDataChosenAsTheirListAsItWas) {
  start();
  QDir().mkpath(path("c/texts"));
  QDir().mkpath(path("c/moved"));
  const QByteArray picture = "\x89PNG\r\n\x1a\n" + QByteArray(6, '\0') + "\r\n" + path("c/texts").toUtf8() + "\r\n\x01\x02";
  const QString file = writeFile("c/picture.png", picture);
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, "Get list of work session folders");
    return file;
  });
  inOpenDialog([&](frmMyGetFile &d) {
    d.GoToChosenFolder(path("c/moved"));
    frmFoldersToday::setRunner([&](frmFoldersToday &w) {
      showWithKeys(w);
      QTest::keyClick(w.lstFoldersToday, Qt::Key_L, Qt::ControlModifier);
      w.AddCurrentFolder();
      w.CloseWindow();
    });
    key(d, Qt::Key_Y, Qt::AltModifier);
  });
  setFileDialogHook({});
  EXPECT_EQ(readFile("c/picture.png"), picture);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text,
            "Cannot read this list file:\r\n\r\n" + file +
                "\r\n\r\nThe file holds binary data (NUL bytes): it is not a list of folders.\r\n\r\n"
                "The file is left as it is.");
}

// "&Save list" (Ctrl+S) to a place that cannot take the file says so in the
// words of the program's file-error box, the possible reason in quotes.
TEST_F(ScribeFileDialogTest, TodaysFoldersSayAListThatCannotBeSavedWithItsPossibleReason) {
  start();
  QDir().mkpath(path("c/texts"));
  writeFile("c/plain", "x");
  const QString target = path("c/plain/today.lst");
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return target; });
  inOpenDialog([&](frmMyGetFile &d) {
    key(d, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    frmFoldersToday::setRunner([&](frmFoldersToday &w) {
      showWithKeys(w);
      QTest::keyClick(w.lstFoldersToday, Qt::Key_S, Qt::ControlModifier);
      prompts().queueAnswer(mb::Yes);  // the close, which cannot write it either
      w.CloseWindow();
    });
    key(d, Qt::Key_Y, Qt::AltModifier);
  });
  setFileDialogHook({});
  ASSERT_GE(prompts().messages.size(), 2);
  const QString said = "Cannot save this file :\r\n\r\n" + target + "\r\n\r\nPossible reason :  \"";
  for (int i : {0, 1}) EXPECT_TRUE(prompts().messages[i].text.startsWith(said)) << prompts().messages[i].text.toStdString();
  EXPECT_TRUE(prompts().messages[1].text.endsWith("Close the window without saving the list ?"));
}

TEST_F(ScribeFileDialogTest, TheDialogsChoicesStandOnTheProgramsSettingsLines) {
  start();
  writeFile("c/texts/a.txt", "alpha");
  writeFile("c/texts/b.rtf", "{\\rtf1 beta}");
  // "Use individual file icons" of the user settings (line 949).
  G().settings.set(949, 1);
  int listWidth = 0;
  inOpenDialog([&](frmMyGetFile &d) {
    QString rtfType;
    for (int i = 0; i < d.listModel->rowCount(); ++i)
      if (d.listModel->row(i).name == "b.rtf") rtfType = d.listModel->row(i).typeName;
    EXPECT_EQ(rtfType, "rich text format");
    for (QCheckBox *box : {d.chkShowPDFs, d.chkShowTextFiles, d.chkShowOfficeFiles, d.chkShowImageFiles}) box->click();
    trigger(d, "mnuView_ToggleScreen");
    d.ListView1->setColumnWidth(0, 222);
    listWidth = pixelsToTwips(222);
    trigger(d, "mnuView_ColumnWidths");
    // "*.pdf" chosen from the pattern list.
    d.txtSearchSpec->setCurrentIndex(5);
    Q_EMIT d.txtSearchSpec->activated(5);
  });
  // What the settings file keeps for the next start.
  ScribeSettings &s = G().settings;
  EXPECT_EQ(s.number(592), 1) << "Office files";
  EXPECT_EQ(s.number(593), 1) << "Text files";
  EXPECT_EQ(s.number(594), 1) << "PDF files";
  EXPECT_EQ(s.number(595), 1) << "Image files";
  EXPECT_EQ(s.number(552), 1) << "full list view";
  EXPECT_EQ(s.number(424), listWidth) << "held column widths";
  EXPECT_GT(s.number(427), 0);
  EXPECT_EQ(s.text(678), "*.pdf");
  EXPECT_EQ(s.number(679), 5);

  // The next opening starts from them.
  inOpenDialog([&](frmMyGetFile &d) {
    EXPECT_TRUE(d.chkShowPDFs->isChecked());
    EXPECT_TRUE(d.chkShowImageFiles->isChecked());
    EXPECT_FALSE(d.dirTree->isVisible()) << "full list view";
    EXPECT_EQ(pixelsToTwips(d.ListView1->columnWidth(0)), listWidth);
  });
}

TEST_F(ScribeFileDialogTest, FontNameAndSizeIsTheQuickFontWindow) {
  start();
  writeFile("c/texts/a.txt", "alpha");
  int shown = 0;
  QString chosen;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    ++shown;
    EXPECT_FALSE(w.chkStyle[0]->isChecked());
    ASSERT_GT(w.lstName->count(), 1);
    w.lstName->setCurrentRow(1);
    chosen = w.lstName->currentItem()->text();
    w.chkStyle[0]->setChecked(true);
    w.cmdApply_Click();
  });
  // Another font window would wait for an answer no one gives.
  QTimer guard;
  QObject::connect(&guard, &QTimer::timeout, [] {
    if (auto *other = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        other && !qobject_cast<frmMyGetFile *>(other))
      other->reject();
  });
  guard.start(200);
  inOpenDialog([&](frmMyGetFile &d) {
    trigger(d, "MenuMisc_FontSize");
    EXPECT_EQ(d.ListView1->font().family(), chosen);
    EXPECT_TRUE(d.ListView1->font().bold());
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(G().settings.text(line::FileDialogFontName), chosen);
  EXPECT_EQ(G().settings.number(549), 1) << "the list font's bold";
}

// A pattern list that is missing is said once: given up or not, the window
// makes the list at its close, and the next opening finds it.
TEST_F(ScribeFileDialogTest, AMissingPatternListIsMadeWhenItsWindowCloses) {
  start();
  writeFile("c/texts/a.txt", "alpha");
  ASSERT_FALSE(QFileInfo::exists(path("VH_SB-CustomTemplates.lst")));
  frmCustomTemplate::setRunner([](frmCustomTemplate &w) { w.Cancel(); });
  QStringList said;
  for (int opening = 0; opening < 2; ++opening) {
    prompts().clear();
    inOpenDialog([](frmMyGetFile &d) { d.cmdTemplate->click(); });
    for (const MessageRequest &m : prompts().messages) said << QString::number(opening) + ": " + m.text.section('\r', 0, 0);
  }
  frmCustomTemplate::setRunner({});
  EXPECT_EQ(said, QStringList{"0: Cannot locate the following program/file:"});
  EXPECT_TRUE(QFileInfo(path("VH_SB-CustomTemplates.lst")).isFile());
  EXPECT_EQ(readFile("VH_SB-CustomTemplates.lst"), QByteArray());
}

// "&Template" offers the program's list of name patterns: Enter in the list
// takes the selected line into the box and leaves the window open, Delete
// removes a line after the question, and "&Proceed" lists the folder under
// the box's pattern.
TEST_F(ScribeFileDialogTest, ThePatternListTakesALineByEnterAndRemovesOneByDelete) {
  start();
  writeFile("c/texts/a.txt", "alpha");
  writeFile("c/texts/b.rtf", "{\\rtf1 b}");
  writeFile("VH_SB-CustomTemplates.lst", "*.rtf\r\n*.doc\r\n");
  QString taken, question;
  QStringList captions;
  bool stayed = false;
  int lines = -1;
  frmCustomTemplate::setRunner([&](frmCustomTemplate &w) {
    w.show();
    captions << w.windowTitle();
    w.txtCustomTemplate->setText("*.htm");
    w.cmdStoreTemplate->click();
    captions << w.windowTitle();
    delete w.lstTemplates->takeItem(2);
    w.lstTemplates->setFocus();
    w.lstTemplates->setCurrentRow(0);
    QTest::keyClick(w.lstTemplates, Qt::Key_Return);
    taken = w.txtCustomTemplate->text();
    stayed = w.isVisible();
    w.lstTemplates->setCurrentRow(1);
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.lstTemplates, Qt::Key_Delete);
    if (!prompts().messages.isEmpty()) question = prompts().messages.first().text;
    lines = w.lstTemplates->count();
    captions << w.windowTitle();
    if (w.isVisible()) w.Proceed();
  });
  QStringList listed;
  inOpenDialog([&](frmMyGetFile &d) {
    d.cmdTemplate->click();
    listed = d.listedNames();
  });
  frmCustomTemplate::setRunner({});
  EXPECT_EQ(taken, "*.rtf");
  EXPECT_TRUE(stayed);
  EXPECT_EQ(question, "Remove this item?\r\n\r\n*.doc");
  EXPECT_EQ(lines, 1);
  // The caption counts the lines as they stand, after a store and a removal.
  EXPECT_EQ(captions, QStringList({"VH_SB-CustomTemplates.lst   [ 2 items ]", "VH_SB-CustomTemplates.lst   [ 3 items ]",
                                   "VH_SB-CustomTemplates.lst   [ 1 items ]"}));
  EXPECT_EQ(listed, QStringList{"b.rtf"});
  EXPECT_EQ(readFile("VH_SB-CustomTemplates.lst"), "*.rtf\r\n");
}

}  // namespace
}  // namespace vh::scribe::test

namespace vh::scribe::test {
namespace {
// In the program's open dialog the text pane keeps a page it could not
// read whole from being saved over with what it shows.
TEST_F(ScribeFileDialogTest, TheTextPaneLeavesAPageItCouldNotReadWholeAsItWas) {
  start();
  const QByteArray page = "<html><head><script>start();</script></head><body><p>hello</p></body></html>";
  writeFile("c/texts/page.htm", page);
  inOpenDialog([&](frmMyGetFile &d) {
    selectOnly(d, "page.htm");
    key(d, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(d.QuickViewFrame->isVisible());
    d.TXTextControl1->setSelStart(0);
    d.TXTextControl1->setSelText("edited ");
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
      Host::current().setValue("PickerPath", path("c/texts/page.htm"));
      Host::current().DialogResult = 1;
    });
    prompts().clear();
    d.TXTextControl1->setFocus();
    QTest::keyClick(d.TXTextControl1->editor(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This text is not saved over its file, which was not read whole"));
    EXPECT_TRUE(d.paneAltered());
    // The text goes under a name of its own instead.
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
      Host::current().setValue("PickerPath", path("c/texts/page copy.htm"));
      Host::current().DialogResult = 1;
    });
    QTest::keyClick(d.TXTextControl1->editor(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(d.paneAltered());
    QApplication::setActiveWindow(&d);
    QTest::keyClick(&d, Qt::Key_Control);
    key(d, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  });
  EXPECT_EQ(readFile("c/texts/page.htm"), page);
  EXPECT_TRUE(readFile("c/texts/page copy.htm").contains("edited"));
}
// Alt+S in the open dialog's list: closing the search window without a
// text says that one is wanted; Retry asks again, Cancel ends the search.
TEST_F(ScribeFileDialogTest, AListSearchClosedWithoutATextAsksForOne) {
  start();
  writeFile("c/texts/a.txt", "alpha");
  int asked = 0;
  frmFindStingInList::setRunner([&](frmFindStingInList &f) {
    ++asked;
    f.txtStrToFind->clear();
    f.cmdClose->click();
  });
  inOpenDialog([&](frmMyGetFile &d) {
    prompts().clear();
    prompts().queueAnswer(mb::Retry);
    prompts().queueAnswer(mb::Cancel);
    key(d, Qt::Key_S, Qt::AltModifier);
  });
  frmFindStingInList::setRunner({});
  EXPECT_EQ(asked, 2);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Enter string for search.");
  EXPECT_EQ(prompts().messages[1].text, "Enter string for search.");
}

}  // namespace
}  // namespace vh::scribe::test
