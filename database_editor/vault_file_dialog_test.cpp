// VH_Vault's own file dialog, opened from the program's own commands: the
// caption of each purpose, taking tables with Enter, the button and the
// double click, cancelling, a folder that is gone or cannot be listed,
// names with odd characters, and where the current folder is left.

#include <fcntl.h>
#include <unistd.h>

#include <QScreen>

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QDesktopServices>
#include <QToolButton>
#include "common/testing/event_wait.h"
#include <QTreeView>
#include <QTreeWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>

#include <gtest/gtest.h>

#include "common/core/folder_tree.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/file_dialog_runner.h"
#include "database_editor/test_vault.h"
#include "database_editor/vault_file_dialog.h"
#include "database_editor/contents_search.h"
#include "common/database_windows/table_messages.h"
#include "database_editor/directory_info_window.h"
#include "common/platform/system/vb_format.h"
#include <QGroupBox>
#include <QListWidget>
#include <QStorageInfo>
#include "common/testing/layout_check.h"
#include "database_editor/contents_search_window.h"
#include "database_editor/quick_view.h"
#include "database_editor/scratchpad_window.h"
#include "common/core/name_dialogs.h"
#include "common/database_windows/table_viewer.h"
#include "common/database_windows/cell_size_dialog.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/suite_paths.h"
#include <QTableView>
#include "common/platform/widgets/grid.h"
#include "common/platform/documents/dbase_table.h"
#include "common/database_windows/database_info.h"
#include "common/platform/widgets/text_control.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/format_dialogs/quick_font_window.h"
#include "database_editor/font_choice.h"
#include <QResizeEvent>
#include "common/platform/system/units.h"
#include "common/core/rename_window.h"
#include "common/browser_window/browser_window.h"
#include "common/platform/system/program_start.h"

namespace vh::vault::test {
namespace {

class VaultFileDialogTest : public VaultTest {
 protected:
  void SetUp() override {
    VaultTest::SetUp();
    // The program's own dialog, driven in place of its modal loop.
    setOwnFileDialogRunner(nullptr);
    frmMyGetFile::setRunner([this](frmMyGetFile &d) {
      ++openings;
      d.show();
      QApplication::processEvents();
      if (drive) drive(d);
      if (d.isVisible()) d.reject();
    });
  }
  void TearDown() override {
    frmMyGetFile::setRunner(nullptr);
    VaultTest::TearDown();
  }
  // Makes the row of this name the current and only selected one.
  static bool choose(frmMyGetFile &d, const QString &name) {
    for (int i = 0; i < d.listModel->rowCount(); ++i) {
      if (d.listModel->row(i).name != name) continue;
      d.ListView1->setCurrentIndex(d.listModel->index(i, 0));
      d.selectNames({name});
      return true;
    }
    return false;
  }
  // Takes the row of this name with Enter, noting the folder shown.
  std::function<void(frmMyGetFile &)> enterOn(const QString &name, QString *shown = nullptr) {
    return [name, shown](frmMyGetFile &d) {
      if (shown) *shown = d.listedFolder();
      ASSERT_TRUE(choose(d, name)) << name.toStdString();
      QTest::keyClick(d.ListView1, Qt::Key_Return);
    };
  }
  // Enter on whatever the list shows after `first`, noting the caption and
  // whether the dialog closed.
  static std::function<void(frmMyGetFile &)> enterNoting(QString *caption, bool *closed,
                                                         std::function<void(frmMyGetFile &)> first = {}) {
    return [=](frmMyGetFile &d) {
      if (first) first(d);
      *caption = d.windowTitle();
      QTest::keyClick(d.ListView1, Qt::Key_Return);
      *closed = !d.isVisible();
    };
  }
  void startIn(const QString &folder) {
    startWith({{line::FileDialogFolder, folder.toUtf8()}});
  }

  int openings = 0;
  std::function<void(frmMyGetFile &)> drive;
};

TEST(VaultFileDialogCaption, EachPurposeHasItsOwnWordsAndEndingWhateverThePattern) {
  const struct {
    int mode;
    const char *caption;
  } cases[] = {
      {filemode::Retrieve, "Retrieve a file  |  3 files matching *.*  |  Total size: 1,234,567"},
      {filemode::Databases, "Open a database  |  3 files matching *.DBF  |  Total size: 1,234,567"},
      {filemode::DelimitedText, "Get a delimited database file |  3 files matching *.DTX  |  Total size: 1,234,567"},
      {filemode::IndexCards, "Get an index card file |  3 files matching *.IXC  |  Total size: 1,234,567"},
      {filemode::ImportSource, "Source database for import |  3 files matching *.DBF  |  Total size: 1,234,567"},
      {filemode::Lister, "Directory lister |  3 files matching *.*  |  Total size: 1,234,567"},
  };
  for (const auto &c : cases) EXPECT_EQ(fileDialogCaption(c.mode, 3, 1234567), c.caption) << c.mode;
  EXPECT_EQ(fileDialogCaption(filemode::Databases, 2000, 0), "Open a database  |  2000 files matching *.DBF  |  Total size: ");
}

TEST_F(VaultFileDialogTest, OpenDatabaseListsTheTablesUnderItsCaptionAndEnterOpensTheChosenOne) {
  const QString second = copyOfSample("Second");
  startIn(path("Sample"));
  const qint64 total = QFileInfo(sample()).size() + QFileInfo(second).size();
  QString caption, pattern, nameBox;
  QStringList patterns, listed;
  drive = [&](frmMyGetFile &d) {
    caption = d.windowTitle();
    pattern = d.txtSearchSpec->currentText();
    for (int i = 0; i < d.txtSearchSpec->count(); ++i) patterns << d.txtSearchSpec->itemText(i);
    listed = d.listedNames();
    nameBox = d.txtFileName->text();
    ASSERT_TRUE(choose(d, "Second.dbf"));
    QTest::keyClick(d.ListView1, Qt::Key_Return);
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_EQ(openings, 1);
  EXPECT_EQ(caption, "Open a database  |  2 files matching *.DBF  |  Total size: " +
                         QLocale(QLocale::English).toString(total));
  EXPECT_EQ(pattern, "*.dbf;*.mdb;*.accdb");
  EXPECT_EQ(patterns, fileDialogPatterns());
  EXPECT_EQ(patterns.size(), 14);
  EXPECT_EQ(listed, QStringList({"Birds.dbf", "Second.dbf"}));
  EXPECT_EQ(nameBox, "Birds.dbf");  // the first row's, after the listing
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->tablePath(), second);
  // Opening tables leaves the program in their folder.
  EXPECT_EQ(QDir::currentPath(), path("Sample"));
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
}

TEST_F(VaultFileDialogTest, TheRetrieveButtonTakesEverySelectedTableAndTheNextOpeningSelectsTheLastOne) {
  copyOfSample("Second");
  startIn(path("Sample"));
  prompts().queueAnswer(mb::Yes);  // "Load  >   2   <  databases ?"
  drive = [&](frmMyGetFile &d) {
    EXPECT_EQ(d.cmdRetrieve->text(), "&Retrieve");
    EXPECT_EQ(d.cmdNoLoad->text(), "&Cancel");
    d.selectNames({"Birds.dbf", "Second.dbf"});
    d.cmdRetrieve->click();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_EQ(openWindows(), 2);
  EXPECT_EQ(Host::current().ChosenFiles, QStringList({sample(), path("Sample/Second.dbf")}));

  QString current;
  drive = [&](frmMyGetFile &d) {
    const QModelIndex at = d.ListView1->currentIndex();
    if (at.isValid()) current = d.listModel->row(at.row()).name;
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_EQ(current, "Second.dbf");
  EXPECT_EQ(openWindows(), 2);
}

TEST_F(VaultFileDialogTest, CancellingInEveryWayOpensNothing) {
  startIn(path("Sample"));
  const QList<std::function<void(frmMyGetFile &)>> ways = {
      [](frmMyGetFile &d) { QTest::keyClick(d.ListView1, Qt::Key_Escape); },
      [](frmMyGetFile &d) { QTest::keyClick(d.ListView1, Qt::Key_Escape, Qt::ShiftModifier | Qt::ControlModifier); },
      [](frmMyGetFile &d) { QTest::keyClick(d.txtFileName, Qt::Key_Escape); },
      [](frmMyGetFile &d) { d.cmdNoLoad->click(); },
      [](frmMyGetFile &d) { d.findChild<QAction *>("mnuFile_Cancel")->trigger(); },
      [](frmMyGetFile &d) { d.findChild<QPushButton *>("cmdExitNoLoad")->click(); },
  };
  for (int i = 0; i < ways.size(); ++i) {
    bool closed = false;
    drive = [&](frmMyGetFile &d) {
      ASSERT_TRUE(choose(d, "Birds.dbf"));
      ways[i](d);
      closed = !d.isVisible();
    };
    ASSERT_TRUE(trigger("mnuFile_Open"));
    EXPECT_TRUE(closed) << i;
    EXPECT_EQ(openWindows(), 0) << i;
    EXPECT_EQ(Host::current().DialogResult, 0) << i;
  }
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
}

TEST_F(VaultFileDialogTest, AnEmptyFolderShowsNoCountAndEnterClosesWithNothingChosen) {
  QDir().mkpath(path("Empty"));
  startIn(path("Empty"));
  QString caption;
  bool closed = false;
  drive = enterNoting(&caption, &closed);
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_EQ(caption, "Open a database  |  0 files matching *.DBF  |  Total size: ");
  EXPECT_TRUE(closed);
  EXPECT_EQ(openWindows(), 0);
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
}

TEST_F(VaultFileDialogTest, AStartFolderThatIsGoneOpensInTheCurrentFolder) {
  QDir().mkpath(path("Gone"));
  startIn(path("Gone"));
  QDir(path("Gone")).removeRecursively();
  QDir::setCurrent(path("Sample"));
  QString shown;
  drive = enterOn("Birds.dbf", &shown);
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_EQ(shown, path("Sample"));
  EXPECT_EQ(openWindows(), 1);
  // The folder shown last is where the next opening starts.
  EXPECT_EQ(frame->settings.text(line::FileDialogFolder), path("Sample"));
}

TEST_F(VaultFileDialogTest, AFolderUnderAFileListsNothingTakesNothingAndIsNotWhereTheNextOpeningStarts) {
  writeFile("plain", "x");  // a file where a folder is asked for
  startIn(path("Sample"));
  QDir::setCurrent(path("Sample"));
  QString caption;
  bool closed = false;
  drive = enterNoting(&caption, &closed, [this](frmMyGetFile &d) { d.GoToFolder(path("plain/below")); });
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_EQ(caption, "Open a database  |  0 files matching *.DBF  |  Total size: ");
  EXPECT_TRUE(closed);
  EXPECT_EQ(openWindows(), 0);
  EXPECT_TRUE(QFileInfo(path("plain")).isFile());

  QString shown;
  drive = enterOn("Birds.dbf", &shown);
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_EQ(shown, path("Sample"));
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->tablePath(), sample());
}

TEST_F(VaultFileDialogTest, TablesWithOddCharactersInTheirNamesOpenUnderTheirOwnNames) {
  const QStringList names = {"Vögel & Co (1).dbf", "semi;colon.dbf", "#hash 50%.dbf", "  blanks  .dbf"};
  for (const QString &name : names) {
    QFile::copy(sample(), path("Sample/" + name));
    QFile::copy(sample("Birds.dbt"), path("Sample/" + name.chopped(1) + "t"));
  }
  startIn(path("Sample"));
  for (const QString &name : names) {
    drive = enterOn(name);
    ASSERT_TRUE(trigger("mnuFile_Open"));
    ASSERT_TRUE(active()) << name.toStdString() << messageTexts().join("|").toStdString();
    EXPECT_EQ(active()->tablePath(), path("Sample/" + name));
  }
  EXPECT_EQ(openWindows(), names.size());
}

TEST_F(VaultFileDialogTest, ANameTheSystemCannotShowIsNamedAndNeverTaken) {
  startIn(path("Sample"));
  const QByteArray raw = QFile::encodeName(path("Sample")) + "/bad\xff\xfe.dbf";
  const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  prompts().queueAnswer(mb::No);  // no Explorer
  bool stayed = false;
  drive = [&](frmMyGetFile &d) {
    for (int i = 0; i < d.listModel->rowCount(); ++i)
      if (!d.listModel->row(i).nameReachable()) {
        d.ListView1->setCurrentIndex(d.listModel->index(i, 0));
        d.selectNames({d.listModel->row(i).name});
      }
    QTest::keyClick(d.ListView1, Qt::Key_Return);
    stayed = d.isVisible();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_EQ(openWindows(), 0);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Errors reading file(s) - possibly due to Unicode symbols.\r\n\r\n"))
      << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[0].text.endsWith("( Press Insert key afterwards to reread directory. )"));
  EXPECT_TRUE(stayed);
}

TEST_F(VaultFileDialogTest, TheListerTakesNothingOnADoubleClickAndReturnsToTheProgramsFolder) {
  QDir().mkpath(path("Other"));
  writeFile("Other/notes.txt", "n");
  startIn(path("Other"));
  QDir::setCurrent(path("Sample"));
  QString caption;
  bool afterDoubleClick = false, afterEnter = true;
  drive = [&](frmMyGetFile &d) {
    caption = d.windowTitle();
    ASSERT_TRUE(choose(d, "notes.txt"));
    const QRect cell = d.ListView1->visualRect(d.listModel->index(0, 0));
    QTest::mouseDClick(d.ListView1->viewport(), Qt::LeftButton, {}, cell.center());
    afterDoubleClick = d.isVisible();
    QTest::keyClick(d.ListView1, Qt::Key_Return, Qt::ControlModifier);
    afterEnter = d.isVisible();
  };
  ASSERT_TRUE(trigger("MnuFile_DirList"));
  EXPECT_TRUE(caption.startsWith("Directory lister |  1 files matching *.*  |  Total size: ")) << caption.toStdString();
  EXPECT_TRUE(afterDoubleClick);
  EXPECT_FALSE(afterEnter);
  EXPECT_EQ(Host::current().ChosenFiles, QStringList({path("Other/notes.txt")}));
  EXPECT_EQ(QDir::currentPath(), path("Sample"));
  EXPECT_EQ(openWindows(), 0);
}

TEST_F(VaultFileDialogTest, TheSortWindowChoosesItsTablesUnderTheLastPurpose) {
  startIn(path("Sample"));
  QDir::setCurrent(path("Sample"));
  QString caption, pattern;
  drive = [&](frmMyGetFile &d) {
    caption = d.windowTitle();
    pattern = d.txtSearchSpec->currentText();
  };
  frmSortDel::setRunner([](frmSortDel &w) { w.cmdDoSort->click(); });
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  EXPECT_EQ(openings, 1);
  EXPECT_TRUE(caption.startsWith("Retrieve a file  |  ")) << caption.toStdString();
  EXPECT_EQ(pattern, "*.*");

  // After a table was opened (and closed again) the purpose stays the
  // opening's.
  drive = enterOn("Birds.dbf");
  ASSERT_TRUE(trigger("mnuFile_Open"));
  ASSERT_EQ(openWindows(), 1);
  frame->mdiArea->closeAllSubWindows();
  QApplication::processEvents();
  ASSERT_EQ(openWindows(), 0);
  drive = [&](frmMyGetFile &d) { caption = d.windowTitle(); };
  ASSERT_TRUE(trigger("mnuEdit_SortDelete"));
  EXPECT_EQ(openings, 3);
  EXPECT_TRUE(caption.startsWith("Open a database  |  ")) << caption.toStdString();
  frmSortDel::setRunner(nullptr);
}

// "&Your program" of the dialog's menu is the program's own command: the
// set-your-program window, then the kept program starts; the dialog stays.
TEST_F(VaultFileDialogTest, YourProgramStartsTheKeptProgramFromTheDialogsMenu) {
  const QString program = writeFile("bin/editor", "#!/bin/sh\n");
  startWith({{line::FileDialogFolder, path("Sample").toUtf8()}, {line::YourProgram, program.toUtf8()}});
  QStringList started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s.program;
    return true;
  });
  frmSetYourProg::setRunner([](frmSetYourProg &w) { w.cmdOk->click(); });
  bool open = false;
  drive = [&](frmMyGetFile &d) {
    d.findChild<QAction *>("mnuView_YourProgram")->trigger();
    open = d.isVisible();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmSetYourProg::setRunner({});
  setProgramStarter({});
  EXPECT_TRUE(open);
  EXPECT_EQ(started, QStringList{program});
  EXPECT_TRUE(messageTexts().isEmpty());
}

// The favourite locations opened from the dialog reach the same command
// through their "&Your program" (F9), not the suite's not-available text.
TEST_F(VaultFileDialogTest, TheFavouritesYourProgramStartsTheKeptProgram) {
  const QString program = writeFile("bin/editor", "#!/bin/sh\n");
  startWith({{line::FileDialogFolder, path("Sample").toUtf8()}, {line::YourProgram, program.toUtf8()}});
  QStringList started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s.program;
    return true;
  });
  QString shown;
  frmSetYourProg::setRunner([&shown](frmSetYourProg &w) {
    shown = w.prgText1->text();
    w.cmdOk->click();
  });
  int favourites = 0;
  frmFavouriteLocations::setRunner([&favourites](frmFavouriteLocations &f) {
    ++favourites;
    QAction *yours = f.findChild<QAction *>("mnuYourProgram");
    ASSERT_TRUE(yours);
    yours->trigger();
  });
  drive = [](frmMyGetFile &d) { d.ShowFavouriteLocations(); };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmFavouriteLocations::setRunner({});
  frmSetYourProg::setRunner({});
  setProgramStarter({});
  EXPECT_EQ(favourites, 1);
  EXPECT_EQ(shown, program);
  EXPECT_EQ(started, QStringList{program});
  EXPECT_TRUE(messageTexts().isEmpty()) << qPrintable(messageTexts().join('|'));
}

// A table the program has open, and its memo file, are left alone by the
// dialog's delete, copy, move and rename; each refusal names the file.
TEST_F(VaultFileDialogTest, FileCommandsLeaveAnOpenTableAndItsMemoAlone) {
  startIn(path("Sample"));
  ASSERT_TRUE(frame->OpenTable(sample()));
  const QByteArray table = QFileInfo(sample()).size() > 0 ? [&] {
    QFile f(sample());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }() : QByteArray();
  drive = [&](frmMyGetFile &d) {
    d.txtSearchSpec->setEditText("*.*");
    d.RefreshFileList();
    for (const char *name : {"Birds.dbf", "Birds.dbt"}) {
      for (const char *item : {"mnuEdit_Delete", "mnuEdit_Copy", "mnuEdit_Move", "mnuEdit_Rename"}) {
        ASSERT_TRUE(choose(d, QLatin1String(name))) << name;
        d.findChild<QAction *>(item)->trigger();
      }
    }
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  const QStringList shown = messageTexts();
  ASSERT_EQ(shown.size(), 8) << shown.join("|").toStdString();
  for (int i = 0; i < 8; ++i) {
    EXPECT_TRUE(shown[i].startsWith("These files are open in the program and are left alone:")) << i;
    EXPECT_TRUE(shown[i].contains(i < 4 ? "Birds.dbf" : "Birds.dbt")) << i;
  }
  EXPECT_TRUE(QFileInfo(sample("Birds.dbt")).isFile());
  QFile f(sample());
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), table);
}

// The menu's delete asks about "the following file", the tool bar's about
// "this file"; No, the default, keeps the file.
TEST_F(VaultFileDialogTest, TheMenuAndTheToolBarAskInTheirOwnWordsBeforeDeleting) {
  writeFile("Sample/old.txt", "x");
  startIn(path("Sample"));
  drive = [&](frmMyGetFile &d) {
    d.txtSearchSpec->setEditText("*.*");
    d.RefreshFileList();
    ASSERT_TRUE(choose(d, QStringLiteral("old.txt")));
    d.findChild<QAction *>("mnuEdit_Delete")->trigger();
    ASSERT_TRUE(choose(d, QStringLiteral("old.txt")));
    d.findChild<QPushButton *>("cmdDeleteFile")->click();
  };
  prompts().clear();
  ASSERT_TRUE(trigger("mnuFile_Open"));
  ASSERT_EQ(messageTexts().size(), 2) << messageTexts().join("|").toStdString();
  EXPECT_TRUE(messageTexts()[0].startsWith("Delete the following file ?\r\n\r\nold.txt"));
  EXPECT_TRUE(messageTexts()[1].startsWith("Delete this file ?\r\n\r\nold.txt"));
  for (const MessageRequest &m : prompts().messages) EXPECT_EQ(m.defaultButton, 2);
  EXPECT_TRUE(QFileInfo(path("Sample/old.txt")).isFile());
}

// Space on a table the program has open points to its window rather than
// to another program.
TEST_F(VaultFileDialogTest, ViewingAnOpenTableNamesItsWindow) {
  startIn(path("Sample"));
  ASSERT_TRUE(frame->OpenTable(sample()));
  int viewers = 0;
  frmQuickViewDb::setRunner([&viewers](frmQuickViewDb &) { ++viewers; });
  drive = [&](frmMyGetFile &d) {
    ASSERT_TRUE(choose(d, QStringLiteral("Birds.dbf")));
    QTest::keyClick(d.ListView1, Qt::Key_Space);
  };
  prompts().clear();
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmQuickViewDb::setRunner({});
  EXPECT_EQ(viewers, 0);
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_TRUE(messageTexts()[0].startsWith("This database is open in VH_Vault; view it in its window:"));
}

// A file of another folder copied or moved onto a table open here is not
// written, even after "Yes" to the question about replacing it.
TEST_F(VaultFileDialogTest, ACopyOrMoveNeverWritesOverAnOpenTable) {
  QDir(path("Sample")).mkpath("Other");
  writeFile("Sample/Other/Birds.dbf", "not the table");
  startIn(path("Sample/Other"));
  ASSERT_TRUE(frame->OpenTable(sample()));
  const QByteArray table = readFile("Sample/Birds.dbf");
  int asked = 0;
  frmAskCopyMove::setRunner([&](frmAskCopyMove &p) {
    ++asked;
    p.cmdYes->click();
  });
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    w.txtFullPath->setText(path("Sample"));
    w.CopyOrMoveMarkedFiles();
  });
  drive = [&](frmMyGetFile &d) {
    d.txtSearchSpec->setEditText("*.*");
    d.RefreshFileList();
    for (const char *item : {"mnuEdit_Copy", "mnuEdit_Move"}) {
      ASSERT_TRUE(choose(d, QStringLiteral("Birds.dbf")));
      d.findChild<QAction *>(item)->trigger();
    }
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmCopyMove::setRunner(nullptr);
  frmAskCopyMove::setRunner(nullptr);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(readFile("Sample/Birds.dbf"), table);
  EXPECT_EQ(readFile("Sample/Other/Birds.dbf"), "not the table");
  EXPECT_TRUE(messageTexts().join("|").contains("is open in the program; nothing was written over it"))
      << messageTexts().join("|").toStdString();
  EXPECT_EQ(active()->source()->rowCount(), 9);
}

// "&New text file" and the tool bar's "New view file" show the scratchpad
// modally; a note saved there into the listed folder is listed afterwards.
TEST_F(VaultFileDialogTest, NewTextFileShowsTheScratchpadAndListsWhatItSaved) {
  startIn(path("Sample"));
  int shown = 0;
  frmScratchpad::setRunner([&](frmScratchpad &pad) {
    ++shown;
    pad.TXTextControl1->setText("a \"note\"");
    answers = {path("Sample/note.txt")};
    pad.action("mnuFile_SaveAs")->trigger();
  });
  bool listed = false;
  drive = [&](frmMyGetFile &d) {
    d.txtSearchSpec->setEditText("*.*");
    d.RefreshFileList();
    d.findChild<QAction *>("mnuView_NewTextFile")->trigger();
    listed = choose(d, "note.txt");
    d.findChild<QPushButton *>("cmdNewViewFile")->click();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmScratchpad::setRunner(nullptr);
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(listed);
  EXPECT_TRUE(QFileInfo(path("Sample/note.txt")).isFile());
  EXPECT_TRUE(messageTexts().isEmpty());
}

// A new folder typed with blanks around its name is made under the trimmed
// name, the one the dialog then lists.
TEST_F(VaultFileDialogTest, ANewFolderIsMadeUnderItsTrimmedName) {
  startIn(path("Sample"));
  QString forbidden;
  frmNewDir::setRunner([&forbidden](frmNewDir &w) {
    // The forbidden characters stand under the name.
    const QLabel *label = w.findChild<QLabel *>("lblForbidden");
    const QLabel *characters = w.findChild<QLabel *>("lblForbiddenCharacters");
    if (label && characters) forbidden = label->text() + " " + characters->text();
    w.Text2->setText("  Field notes  ");
    w.cmdAccept->click();
  });
  QString shown;
  drive = [&](frmMyGetFile &d) {
    d.findChild<QAction *>("mnuFolder_New")->trigger();
    shown = d.listedFolder();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmNewDir::setRunner({});
  EXPECT_TRUE(QFileInfo(path("Sample/Field notes")).isDir());
  EXPECT_FALSE(QFileInfo::exists(path("Sample/  Field notes  ")));
  EXPECT_EQ(shown, path("Sample/Field notes"));
  EXPECT_TRUE(messageTexts().isEmpty());
  EXPECT_EQ(forbidden, "Forbidden characters in file names \\ / ? : * > < | \"");
}

// "Font name and si&ze" of the Miscellaneous menu takes the list font from
// the program's quick font chooser into lines 63 and 64; the entries that
// keep the name or size, and a cancel, leave the list as it was.
TEST_F(VaultFileDialogTest, TheListFontComesFromTheProgramsQuickFontChooser) {
  startIn(path("Sample"));
  FontChoicePositions() = QuickFontMemory{};
  QString caption;
  int listSize = 0, keptSize = 0, cancelledSize = 0;
  int step = 0;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    caption = w.windowTitle();
    w.lstName->setCurrentRow(step == 0 ? 4 : 0);  // Courier New, then "-----"
    w.lstSize->setCurrentRow(step == 0 ? 7 : 0);  // 18, then "0"
    if (step == 2)
      w.cmdCancel->click();
    else
      w.cmdApply->click();
  });
  drive = [&](frmMyGetFile &d) {
    for (step = 0; step < 3; ++step) {
      d.findChild<QAction *>("mnuMisc_Font")->trigger();
      (step == 0 ? listSize : step == 1 ? keptSize : cancelledSize) = d.ListView1->font().pointSize();
    }
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(caption, "Set font name and size");
  EXPECT_EQ(frame->settings.text(line::FileDialogFontName), "Courier New");
  EXPECT_EQ(frame->settings.number(line::FileDialogFontSize), 18);
  EXPECT_EQ(listSize, 18);
  EXPECT_EQ(keptSize, 18);
  EXPECT_EQ(cancelledSize, 18);
  EXPECT_TRUE(messageTexts().isEmpty());
}

// "&View file" (and Space) shows a file with the program for its type: a
// picture in PixelGlance, a table in the table viewer, a Word file in
// Writer after the question, any other file in VH_Workbench.
TEST_F(VaultFileDialogTest, ViewFileOpensEachTypeWithItsProgram) {
  startIn(path("Sample"));
  for (const char *name : {"PHOTO.Jpeg", "notes.txt", "report.docx"}) writeFile(QStringLiteral("Sample/") + name, "x");
  const QString pictures = suiteProgramPath(QStringLiteral("PixelGlance"));
  const QString workbench = suiteProgramPath(QStringLiteral("VH_Workbench"));
  for (const QString &program : {pictures, workbench}) {
    ASSERT_TRUE(program.startsWith(folder())) << program.toStdString();
    writeFile(QDir(folder()).relativeFilePath(program), "");
  }
  const QString office = writeFile("bin/soffice", "#!/bin/sh\n");
  setOfficeProgramLookup([office] { return office; });
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s;
    return true;
  });
  QStringList viewed;
  frmQuickViewDb::setRunner([&viewed](frmQuickViewDb &w) { viewed << w.windowTitle(); });
  prompts().queueAnswer(mb::No);
  prompts().queueAnswer(mb::Yes);
  drive = [&](frmMyGetFile &d) {
    d.txtSearchSpec->setEditText("*.*");
    d.RefreshFileList();
    for (const char *name : {"PHOTO.Jpeg", "Birds.dbf", "notes.txt", "report.docx", "report.docx"}) {
      ASSERT_TRUE(choose(d, QLatin1String(name))) << name;
      d.findChild<QAction *>("mnuView_ViewFile")->trigger();
    }
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmQuickViewDb::setRunner({});
  setProgramStarter({});
  setOfficeProgramLookup(nullptr);
  ASSERT_EQ(started.size(), 3);
  EXPECT_EQ(started[0].program, pictures);
  EXPECT_EQ(started[0].arguments, QStringList{path("Sample/PHOTO.Jpeg")});
  EXPECT_EQ(started[1].program, workbench);
  EXPECT_EQ(started[1].arguments, QStringList{path("Sample/notes.txt")});
  EXPECT_EQ(started[2].program, office);
  EXPECT_EQ(started[2].arguments, (QStringList{"--writer", path("Sample/report.docx")}));
  EXPECT_EQ(viewed.size(), 1);
  ASSERT_EQ(messageTexts().size(), 2);
  EXPECT_TRUE(messageTexts()[0].startsWith("This file has the extension .DOC and is probably a Word file."));
}

// A file gone since the list was read is named, and no program starts on
// it; one with a backslash and a blank at the end of its name is handed on
// as it is.
TEST_F(VaultFileDialogTest, ViewFileNamesAFileGoneSinceTheListingAndHandsAnOddNameWhole) {
  startIn(path("Sample"));
  writeFile("Sample/gone.png", "x");
  writeFile("Sample/odd\\name.txt ", "x");
  writeFile("Sample/odd/name.txt", "another file");
  const QString pictures = suiteProgramPath(QStringLiteral("PixelGlance"));
  const QString workbench = suiteProgramPath(QStringLiteral("VH_Workbench"));
  for (const QString &program : {pictures, workbench}) writeFile(QDir(folder()).relativeFilePath(program), "");
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s;
    return true;
  });
  drive = [&](frmMyGetFile &d) {
    d.txtSearchSpec->setEditText("*.*");
    d.RefreshFileList();
    ASSERT_TRUE(choose(d, "gone.png"));
    QFile::remove(path("Sample/gone.png"));
    d.findChild<QAction *>("mnuView_ViewFile")->trigger();
    ASSERT_TRUE(choose(d, "odd\\name.txt "));
    d.findChild<QAction *>("mnuView_ViewFile")->trigger();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  setProgramStarter({});
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, workbench);
  EXPECT_EQ(started[0].arguments, QStringList{path("Sample/odd\\name.txt ")});
  ASSERT_EQ(messageTexts().size(), 1);
  EXPECT_TRUE(messageTexts()[0].startsWith("Cannot locate the following program/file:")) << messageTexts()[0].toStdString();
  EXPECT_TRUE(messageTexts()[0].contains("gone.png"));
}

// The table viewer of "&View file" edits the table under the cursor in the
// program's grid settings, with its buttons above the grid, the program's
// information on the table, and keeps its place in lines 1 to 3.
TEST_F(VaultFileDialogTest, TheViewedTableIsEditedWithTheProgramsGridSettingsAndButtons) {
  startWith({{line::FileDialogFolder, path("Sample").toUtf8()}, {line::CellHeightStep, "3"},
             {line::StorageBackColour, "255"}});
  QString info;
  bool shown = false;
  frmQuickViewDb::setRunner([&](frmQuickViewDb &v) {
    shown = true;
    EXPECT_EQ(v.windowTitle(), QDir::toNativeSeparators(sample()));
    ASSERT_NE(v.cmdInfo, nullptr);
    EXPECT_EQ(v.cmdClose->text(), "E&xit");
    EXPECT_EQ(v.cmdInfo->text(), "&Info");
    EXPECT_EQ(v.cmdCell->text(), "&Cell");
    EXPECT_EQ(v.cmdFont->text(), "F&ont");
    EXPECT_EQ(v.cmdCard->text(), "C&ard");
    EXPECT_FALSE(v.cmdWinSize->isVisibleTo(&v));
    v.layout()->activate();
    EXPECT_LT(v.cmdInfo->geometry().bottom(), v.grdDataGrid->geometry().top());
    EXPECT_EQ(v.grdDataGrid->RowHeightAll(), twipsToPixels(500));
    EXPECT_EQ(v.grdDataGrid->view()->palette().color(QPalette::Base), QColor(255, 0, 0));
    frmDBInfo::setRunner([&](frmDBInfo &w) {
      info = w.lblInfo->text();
      w.Command1->click();
    });
    v.cmdInfo->click();
    frmDBInfo::setRunner({});
    v.grdDataGrid->setCol(0);
    v.grdDataGrid->EditCurrentCellSelected();
    auto *editor = v.grdDataGrid->view()->viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    editor->setText("Viewed Duck");
    v.cmdClose->click();
  });
  drive = [&](frmMyGetFile &d) {
    ASSERT_TRUE(choose(d, QStringLiteral("Birds.dbf")));
    d.findChild<QAction *>("mnuView_ViewFile")->trigger();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmQuickViewDb::setRunner({});
  ASSERT_TRUE(shown);
  EXPECT_TRUE(info.startsWith("Database  " + QDir::toNativeSeparators(sample()) + "\nLong name  Birds.dbf\nRecords   9\n"))
      << info.toStdString();
  EXPECT_GT(frame->settings.number(line::ViewerWidth), 0);
  auto table = dbase::Table::open(sample(), dbase::Table::Mode::ReadOnly);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->value(0, 0).trimmed(), "Viewed Duck");
}

// A new cell size leaves the viewer where the user moved it: only its
// opening places it inside the file dialog.
TEST_F(VaultFileDialogTest, TheViewersCellSizeLeavesTheWindowWhereItWasMoved) {
  startWith({{line::FileDialogFolder, path("Sample").toUtf8()}});
  bool resized = false;
  QRect moved, after;
  frmQuickViewDb::setRunner([&](frmQuickViewDb &v) {
    ASSERT_NE(v.cmdCell, nullptr);
    moved = v.geometry().translated(37, 23);
    v.setGeometry(moved);
    frmResize::setRunner([&](frmResize &r) {
      resized = true;
      r.cmdOk->click();
    });
    v.cmdCell->click();
    frmResize::setRunner({});
    after = v.geometry();
    v.cmdClose->click();
  });
  drive = [&](frmMyGetFile &d) {
    ASSERT_TRUE(choose(d, QStringLiteral("Birds.dbf")));
    d.findChild<QAction *>("mnuView_ViewFile")->trigger();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmQuickViewDb::setRunner({});
  ASSERT_TRUE(resized);
  EXPECT_EQ(after, moved);
}

// A search that found nothing leaves the table after its last record; a
// record arrow goes back into it, so the next search runs.
TEST_F(VaultFileDialogTest, TheViewersRecordArrowsTakeItBackIntoTheTableAfterAFailedSearch) {
  startWith({{line::FileDialogFolder, path("Sample").toUtf8()}});
  int warnings = -1;
  frmQuickViewDb::setRunner([&](frmQuickViewDb &v) {
    ASSERT_NE(v.cmdMoveFirst, nullptr);
    prompts().queueInput(QStringLiteral("nothing like it"));
    v.cmdFind->click();
    v.cmdMoveFirst->click();
    const int before = int(prompts().messages.size());
    prompts().queueInput(QStringLiteral("nothing like it"));
    v.cmdFind->click();
    warnings = int(prompts().messages.size()) - before;
    v.cmdClose->click();
  });
  drive = [&](frmMyGetFile &d) {
    ASSERT_TRUE(choose(d, QStringLiteral("Birds.dbf")));
    d.findChild<QAction *>("mnuView_ViewFile")->trigger();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmQuickViewDb::setRunner({});
  EXPECT_EQ(warnings, 1);
}

// The small name windows share the width of settings line 113: the rename
// window opens at it, and a window made wider leaves its width there.  The
// rename window counts the name before its first "." against eight.
TEST_F(VaultFileDialogTest, TheNameWindowsShareTheWidthOfLineThirteenAndHundred) {
  startWith({{line::FileDialogFolder, path("Sample").toUtf8()}, {line::NameWindowWidth, "9000"}});
  int opened = 0, widened = 0;
  QStringList lengths;
  frmRenFile::setRunner([&](frmRenFile &w) {
    opened = w.width();
    ASSERT_NE(w.lblLengthMax, nullptr);
    for (const char *name : {"Birds.dbf", "customers.dbf", "notes of 2024", "abcdefgh.ijklmnop"}) {
      w.Text2->setText(QLatin1String(name));
      lengths << w.lblLength->text() + " | " + w.lblLengthMax->text();
    }
    w.resize(twipsToPixels(10500), w.height());
    QResizeEvent resize(w.size(), QSize(opened, w.height()));
    QApplication::sendEvent(&w, &resize);
    widened = w.width();
    w.cmdCancel->click();
  });
  drive = [&](frmMyGetFile &d) {
    ASSERT_TRUE(choose(d, "Birds.dbf"));
    d.findChild<QAction *>("mnuEdit_Rename")->trigger();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmRenFile::setRunner({});
  EXPECT_EQ(opened, twipsToPixels(9000));
  EXPECT_EQ(lengths, (QStringList{"5 characters | ", "9 characters | File name exceeds 8 chars.",
                                  "13 characters | File name exceeds 8 chars.", "8 characters | "}));
  EXPECT_EQ(frame->settings.number(line::NameWindowWidth), pixelsToTwips(widened));
  EXPECT_TRUE(QFileInfo(sample()).isFile());
}

// "&View file" on an empty list starts the text tool with no file.
TEST_F(VaultFileDialogTest, ViewFileOnAnEmptyListStartsTheTextToolWithoutAFile) {
  QDir().mkpath(path("Empty"));
  startIn(path("Empty"));
  const QString workbench = suiteProgramPath(QStringLiteral("VH_Workbench"));
  ASSERT_TRUE(workbench.startsWith(folder())) << workbench.toStdString();
  writeFile(QDir(folder()).relativeFilePath(workbench), "");
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s;
    return true;
  });
  int rows = -1;
  drive = [&](frmMyGetFile &d) {
    d.txtSearchSpec->setEditText("*.*");
    d.RefreshFileList();
    rows = d.listModel->rowCount();
    d.findChild<QAction *>("mnuView_ViewFile")->trigger();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  setProgramStarter({});
  EXPECT_EQ(rows, 0);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, workbench);
  EXPECT_TRUE(started[0].arguments.isEmpty());
  EXPECT_TRUE(messageTexts().isEmpty());
}

// "&View file" on an HTML file shows it in the program's browser window;
// the browser's "&Open" asks for another HTML file and shows it, and the
// dialog's folder stays the one it listed.
TEST_F(VaultFileDialogTest, ViewFileShowsAnHtmlFileInTheInternalBrowser) {
  prepareForWebPages();
  startIn(path("Sample"));
  writeFile("Sample/Index.HTML", "<html><body><p>birds</p></body></html>");
  writeFile("other.htm", "<html><body><p>other</p></body></html>");
  QString caption, address, loaded, folderAfter, home;
  int browsers = 0;
  frmBrowser::setRunner([&](frmBrowser &b) {
    ++browsers;
    caption = b.windowTitle();
    address = b.txtAddress->currentText();
    answers = {path("other.htm")};
    b.findChild<QAction *>("mnuOpen")->trigger();
    loaded = b.txtAddress->currentText();
    // The file loaded is the outset address that the home button goes back to.
    b.txtAddress->setEditText(QStringLiteral("https://example.org/"));
    b.btnHome->click();
    home = b.txtAddress->currentText();
  });
  drive = [&](frmMyGetFile &d) {
    d.txtSearchSpec->setEditText("*.*");
    d.RefreshFileList();
    ASSERT_TRUE(choose(d, "Index.HTML"));
    d.findChild<QAction *>("mnuView_ViewFile")->trigger();
    folderAfter = d.listedFolder();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmBrowser::setRunner({});
  EXPECT_EQ(browsers, 1);
  EXPECT_EQ(caption, "Internet browser");
  EXPECT_EQ(QFileInfo(address).canonicalFilePath(), QFileInfo(path("Sample/Index.HTML")).canonicalFilePath());
  ASSERT_FALSE(dialogs.isEmpty());
  EXPECT_EQ(dialogs.last().title, "Internet file to load");
  EXPECT_EQ(loaded, path("other.htm"));
  EXPECT_EQ(home, path("other.htm"));
  EXPECT_EQ(folderAfter, path("Sample"));
  EXPECT_TRUE(messageTexts().isEmpty());
}

// A link of the page shown to another program's scheme is not handed to
// the desktop, which would start whatever program claims that scheme.
TEST_F(VaultFileDialogTest, ALinkInTheInternalBrowserToAnotherProgramsSchemeStartsNoProgram) {
  prepareForWebPages();
  startIn(path("Sample"));
  writeFile("Sample/Links.htm",
            "<html><head><title>Links</title></head><body style='margin:0'>"
            "<a href='vhtest://hello' style='display:block;width:300px;height:80px;font-size:40px'>other</a>"
            "</body></html>");
  QTextBrowser handed;  // takes the address the desktop would have opened
  QDesktopServices::setUrlHandler(QStringLiteral("vhtest"), &handed, "setSource");
  bool clicked = false;
  frmBrowser::setRunner([&](frmBrowser &b) {
    b.resize(800, 600);
    b.show();
    QWidget *view = b.WebBrowser1;
    if (!vh::test::waitUntil([&] { return view->property("title").toString() == QStringLiteral("Links"); }, 20000))
      return;
    // Laid out and painted before the click lands on the link.
    QTest::qWait(1000);
    if (!view->focusProxy()) return;
    QTest::mouseClick(view->focusProxy(), Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    clicked = true;
    vh::test::waitUntil([&] { return !handed.source().isEmpty(); }, 3000);
  });
  drive = [&](frmMyGetFile &d) {
    d.txtSearchSpec->setEditText("*.*");
    d.RefreshFileList();
    ASSERT_TRUE(choose(d, "Links.htm"));
    d.findChild<QAction *>("mnuView_ViewFile")->trigger();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmBrowser::setRunner({});
  QDesktopServices::unsetUrlHandler(QStringLiteral("vhtest"));
  EXPECT_TRUE(clicked);
  EXPECT_TRUE(handed.source().isEmpty()) << handed.source().toString().toStdString();
}

TEST_F(VaultFileDialogTest, TheInternalBrowsersButtonsCarryThisProgramsToolTips) {
  prepareForWebPages();
  startIn(path("Sample"));
  writeFile("Sample/Index.htm", "<html><body><p>birds</p></body></html>");
  QStringList tips;
  QSize smallest;
  frmBrowser::setRunner([&](frmBrowser &b) {
    for (const char *name : {"btnExitBrowser", "btnLoadFile", "btnHome", "btnBack", "btnForward", "btnRefresh",
                             "btnStop", "btnGo"}) {
      auto *button = b.findChild<QToolButton *>(QLatin1String(name));
      tips << (button ? button->toolTip() : QStringLiteral("(none)"));
    }
    // Dragged smaller than 8600 x 4000 twips, it keeps that size.
    b.resize(twipsToPixels(5000), twipsToPixels(2000));
    smallest = b.size();
  });
  drive = [&](frmMyGetFile &d) {
    d.txtSearchSpec->setEditText("*.*");
    d.RefreshFileList();
    ASSERT_TRUE(choose(d, "Index.htm"));
    d.findChild<QAction *>("mnuView_ViewFile")->trigger();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmBrowser::setRunner({});
  EXPECT_EQ(tips, QStringList({"Exit this level", "Load file from disk", "Back to outset address", "Move back a page",
                               "Move forward a page", "Refresh current page", "Stop loading current page",
                               "Proceed with operation"}));
  EXPECT_EQ(smallest, QSize(twipsToPixels(8600), twipsToPixels(4000)));
}

// The file-name window ("F1" and F1 in the name box) serves a save; the
// program's dialog only loads, so it says so and stays open.
TEST_F(VaultFileDialogTest, TheFileNameWindowSaysItServesOnlyASave) {
  startIn(path("Sample"));
  bool open = false;
  int entries = 0;
  frmEnterFileName::setRunner([&entries](frmEnterFileName &) { ++entries; });
  drive = [&](frmMyGetFile &d) {
    d.cmdFileNames->click();
    QTest::keyClick(d.txtFileName, Qt::Key_F1);
    open = d.isVisible();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmEnterFileName::setRunner({});
  EXPECT_TRUE(open);
  EXPECT_EQ(entries, 0);
  EXPECT_EQ(messageTexts(), QStringList(2, QStringLiteral("Only active when saving files")));
  EXPECT_EQ(openWindows(), 0);
}

TEST_F(VaultFileDialogTest, TheToolBarAndTheMenusCarryTheProgramsCommands) {
  startIn(path("Sample"));
  QStringList tips, menus;
  drive = [&](frmMyGetFile &d) {
    for (QPushButton *b : d.toolButtons) tips << b->toolTip();
    for (QAction *top : d.menuBar->actions())
      if (top->isVisible()) menus << top->text();
    ASSERT_TRUE(choose(d, "Birds.dbf"));
    d.findChild<QPushButton *>("cmdLoadFile")->click();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_EQ(tips, QStringList({"Exit, no load", "Load file", "Directory info", "Reread drive tree", "Find file(s)",
                               "Find database contents", "Copy file(s)", "Move file(s)", "Delete file(s)",
                               "Duplicate file", "Rename file", "View file", "New view file",
                               "Centre window on screen", "Show time & date", "Shell down to DOS", "Online help"}));
  EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&View", "F&olders", "&Miscellaneous"}));
  EXPECT_EQ(openWindows(), 1);
}

TEST_F(VaultFileDialogTest, TheNameBoxStampsTodaysDateAndTheListSortsByDateAndName) {
  copyOfSample("Second");
  startIn(path("Sample"));
  QString stamped;
  QStringList byDate;
  drive = [&](frmMyGetFile &d) {
    d.txtFileName->setText("Report.dbf");
    d.txtFileName->setFocus();
    d.txtFileName->setCursorPosition(0);
    QTest::keyClick(d.txtFileName, Qt::Key_T, Qt::ControlModifier);
    stamped = d.txtFileName->text();
    QFile touch(path("Sample/Birds.dbf"));
    touch.open(QIODevice::ReadWrite);
    touch.setFileTime(QDateTime::currentDateTime().addDays(-3), QFileDevice::FileModificationTime);
    touch.close();
    QTest::keyClick(d.ListView1, Qt::Key_Insert);
    QTest::keyClick(d.ListView1, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
    byDate = d.listedNames();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_EQ(stamped, "Report_(" + QLocale(QLocale::English).toString(QDate::currentDate(), "dd-MMM-yyyy") + ").dbf");
  // The first press of a sort key flips the order: newest first.
  EXPECT_EQ(byDate, QStringList({"Second.dbf", "Birds.dbf"}));
}

// "To&ggle full / split screen" divides the columns anew over the list's
// new width: Name 27/48, Size 1/10, Modified 1/5, in both views.
TEST_F(VaultFileDialogTest, TheFullViewDividesTheColumnsOverTheWiderList) {
  startIn(path("Sample"));
  QList<double> shares;
  drive = [&](frmMyGetFile &d) {
    d.resize(900, 600);
    QApplication::processEvents();
    QAction *toggle = d.findChild<QAction *>("mnuView_FullSplit");
    ASSERT_TRUE(toggle);
    for (int i = 0; i < 2; ++i) {
      toggle->trigger();
      QApplication::processEvents();
      const double w = d.ListView1->viewport()->width();
      shares << d.ListView1->columnWidth(ColName) / w << d.ListView1->columnWidth(ColSize) / w
             << d.ListView1->columnWidth(ColModified) / w;
    }
  };
  // Twice: the second opening starts from the widths the first one kept.
  ASSERT_TRUE(trigger("mnuFile_Open"));
  shares.clear();
  ASSERT_TRUE(trigger("mnuFile_Open"));
  ASSERT_EQ(shares.size(), 6);
  const double expected[] = {27.0 / 48, 1.0 / 10, 1.0 / 5};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(shares[i], expected[i % 3], 0.02) << i;
}

// "&Buffer file names": each selected file's name, with "Yes" also its size
// and date as the list shows them, each closed by a TAB; then the paste
// note.  Nothing selected: nothing is copied.
TEST_F(VaultFileDialogTest, BufferFileNamesCopiesEachNameWithTheSizeAndDateTheListShows) {
  writeFile("Sample/a.txt", "12345");
  writeFile("Sample/b.txt", "");
  startIn(path("Sample"));
  QStringList copies, dates;
  drive = [&](frmMyGetFile &d) {
    d.txtSearchSpec->setEditText("*.txt");
    d.RefreshFileList();
    ASSERT_EQ(d.listedNames(), QStringList({"a.txt", "b.txt"}));
    for (int r = 0; r < 2; ++r) dates << d.listModel->index(r, ColModified).data().toString();
    QAction *buffer = d.findChild<QAction *>("mnuMisc_BufferNames");
    ASSERT_TRUE(buffer);
    for (int answer : {mb::Yes, mb::No}) {
      d.selectNames({"a.txt", "b.txt"});
      QApplication::clipboard()->clear();
      prompts().queueAnswer(answer);
      buffer->trigger();
      copies << QApplication::clipboard()->text();
    }
    d.ListView1->clearSelection();
    QApplication::clipboard()->setText("kept");
    prompts().queueAnswer(mb::Yes);
    buffer->trigger();
    copies << QApplication::clipboard()->text();
  };
  prompts().clear();
  ASSERT_TRUE(trigger("MnuFile_DirList"));
  ASSERT_EQ(dates.size(), 2);
  EXPECT_FALSE(dates[0].isEmpty());
  EXPECT_EQ(copies, QStringList({"a.txt\t5\t" + dates[0] + "\t\r\nb.txt\t\t" + dates[1] + "\t\r\n",
                                 "a.txt\r\nb.txt\r\n", "kept"}));
  const QString note = QStringLiteral("You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.");
  const QString ask = QStringLiteral("Copy full information for each file ?\r\n");
  EXPECT_EQ(messageTexts(), QStringList({ask, note, ask, note, ask, "No files selected !\r\n"}));
}

TEST_F(VaultFileDialogTest, TheTreeAndTheNameBoxKeepOnlyTheProgramsKeysAndAnyKeyLetGoNamesTheCurrentRow) {
  copyOfSample("Second");
  startIn(path("Sample"));
  bool open = false;
  QString named;
  drive = [&](frmMyGetFile &d) {
    QTest::keyClick(d.dirTree, Qt::Key_Return);                     // swallowed
    QTest::keyClick(d.dirTree, Qt::Key_W, Qt::ControlModifier);     // the suite's website list
    QTest::keyClick(d.dirTree, Qt::Key_F1, Qt::AltModifier);        // the suite's topical notes
    QTest::keyClick(d.txtFileName, Qt::Key_V, Qt::AltModifier);     // the suite's preview
    QTest::keyClick(d.txtFileName, Qt::Key_Return);                 // takes nothing while loading
    open = d.isVisible();
    // Moved without a key of its own: the next key let go names the row.
    d.ListView1->setFocus();
    d.ListView1->selectionModel()->setCurrentIndex(d.listModel->index(1, 0), QItemSelectionModel::NoUpdate);
    QTest::keyClick(d.ListView1, Qt::Key_Shift);
    named = d.txtFileName->text();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_TRUE(open);
  EXPECT_EQ(named, "Second.dbf");
  EXPECT_EQ(openWindows(), 0);
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join("|").toStdString();
}

TEST_F(VaultFileDialogTest, ASplitterPlacedTooNearTheEdgeIsShownFortyPixelsIn) {
  startWith({{line::FileDialogFolder, path("Sample").toUtf8()}, {line::FileDialogSplitter, "10"}});
  int left = 0;
  drive = [&](frmMyGetFile &d) { left = d.imgSplitV->x(); };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_EQ(left, 40);
}


TEST_F(VaultFileDialogTest, DirectoryInfoSumsUpTheListedFolderAndItsOwnDrive) {
  QDir(path("Sample")).mkpath("Empty");
  startIn(path("Sample"));
  QList<QStringList> shown;
  QStringList captions;
  frmFileInfo::setRunner([&](frmFileInfo &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Information on current directory"));
    QStringList texts;
    for (QLabel *l : w.lines) texts << l->text();
    shown << texts;
    captions << w.frameFolder->title();
    w.cmdOk->click();
  });
  drive = [&](frmMyGetFile &d) {
    d.findChild<QAction *>("mnuFile_DirInfo")->trigger();
    d.GoToFolder(path("Sample/Empty"));
    d.findChild<QPushButton *>("cmdDirInfo")->click();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  frmFileInfo::setRunner(nullptr);
  ASSERT_EQ(shown.size(), 2);
  const qint64 sizes = QFileInfo(sample("Birds.dbf")).size();
  EXPECT_EQ(captions[0], " " + QDir::toNativeSeparators(path("Sample")) + " ");
  EXPECT_EQ(shown[0][0], QStringLiteral("No. of files       %1").arg(QDir(path("Sample")).entryList({"*.dbf", "*.DBF"}, QDir::Files).size()));
  EXPECT_TRUE(shown[0][1].startsWith("Total size         ")) << sizes;
  EXPECT_NE(shown[0][1], QStringLiteral("Total size         0"));
  EXPECT_TRUE(shown[0][2].startsWith("File template     "));
  // An empty folder: 0 files of 0 bytes, both shown as 0.
  EXPECT_EQ(shown[1][0], QStringLiteral("No. of files       0"));
  EXPECT_EQ(shown[1][1], QStringLiteral("Total size         0"));
  EXPECT_TRUE(shown[1][5].startsWith("Total space     ") && shown[1][5].size() > 16);
}

TEST_F(VaultFileDialogTest, DriveSpaceIsReadForTheFolderItselfOrLeftOut) {
  writeFile("plain", "x");
  DirectoryFacts facts;
  facts.folder = path("plain/under");
  const QStringList lines = directoryInfoLines(facts, QDateTime(QDate(2026, 12, 19), QTime(9, 5, 7)));
  ASSERT_EQ(lines.size(), 7);
  EXPECT_EQ(lines[3], QStringLiteral("Time       09:05:07"));
  EXPECT_EQ(lines[4], QStringLiteral("Date       Saturday, Dec 19 2026"));
  // The folder's own file system (not the first three characters of its path).
  facts.folder = QDir::tempPath();
  const QStorageInfo own(QDir::tempPath());
  const QStringList here = directoryInfoLines(facts, QDateTime::currentDateTime());
  EXPECT_EQ(here[5], QStringLiteral("Total space     ") + (own.bytesTotal() == 0 ? QStringLiteral("0")
                                                           : formatNumber(double(own.bytesTotal()), "###,###,###")));
}

// The contents search from F3 of the file dialog: a tree of tables with a
// memo, a broken table, an empty one, a one-letter field and a folder link
// back to the top.
class ContentsSearchTest : public VaultFileDialogTest {
 protected:
  void TearDown() override {
    frmFindDbContents::setRunner(nullptr);
    frmQuickViewDb::setRunner(nullptr);
    VaultFileDialogTest::TearDown();
  }
  void makeTree() {
    QDir(path("Sample")).mkpath("Tree/A");
    QDir(path("Sample")).mkpath("Tree/B");
    QDir(path("Sample")).mkpath("Tree/C");
    QFile::copy(sample("Birds.dbf"), path("Sample/Tree/A/Birds.dbf"));
    QFile::copy(sample("Birds.dbt"), path("Sample/Tree/A/Birds.dbt"));
    ASSERT_TRUE(dbase::writeCharacterTable(path("Sample/Tree/B/Letters.dbf"), {"X", "NAME"}, {10, 10},
                                           {{"pole", "none"}, {"", "xPoLex"}}));
    ASSERT_TRUE(dbase::writeCharacterTable(path("Sample/Tree/C/Empty.dbf"), {"NAME"}, {10}, {}));
    writeFile("Sample/Tree/C/Broken.dbf", "not a table at all");
    ASSERT_TRUE(QFile::link(path("Sample/Tree"), path("Sample/Tree/C/loop")));
  }
  // Ctrl+O's chooser opens the contents search, which finds `contents` in
  // one table of `folder` and views that find with Space.
  bool viewTheOneFind(const char *folder, const QString &contents) {
    frmFindDbContents::setRunner([this, folder, contents](frmFindDbContents &w) {
      w.setFolder(path(folder));
      w.txtContents->setText(contents);
      w.cmdSearch->click();
      ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
      w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
      QTest::keyClick(w.ListView1, Qt::Key_Space);
      w.cmdFinish->click();
    });
    drive = [](frmMyGetFile &d) {
      d.findChild<QAction *>("mnuFile_FindString")->trigger();
      d.Cancel();
    };
    return trigger("mnuFile_Open");
  }
  static QStringList column(QTreeWidget *list, int c) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) out << list->topLevelItem(i)->text(c);
    return out;
  }
};

TEST_F(ContentsSearchTest, F3FindsEachTableOnceViewsAFindInPlaceAndLoadsTheChosenTables) {
  makeTree();
  startIn(path("Sample/Tree"));
  // Where the word stands in the sample's memos.
  auto birds = dbase::Table::open(path("Sample/Tree/A/Birds.dbf"), dbase::Table::Mode::ReadOnly);
  ASSERT_TRUE(birds);
  int poleRow = 0;
  for (quint32 r = 0; r < birds->recordCount() && !poleRow; ++r)
    if (birds->value(r, 5).contains("pole", Qt::CaseInsensitive)) poleRow = int(r) + 1;
  ASSERT_GT(poleRow, 0);
  birds.reset();  // a reader keeps the table from being opened for writing

  QStringList names, rows, columns;
  int viewed = 0;
  frmQuickViewDb::setRunner([&](frmQuickViewDb &v) {
    ++viewed;
    EXPECT_EQ(v.windowTitle(), QDir::toNativeSeparators(path("Sample/Tree/A/Birds.dbf")));
    EXPECT_EQ(v.grdDataGrid->Bookmark(), poleRow - 1);
    EXPECT_EQ(v.grdDataGrid->Col(), 5);
    EXPECT_FALSE(v.grdDataGrid->AllowUpdate());
    v.cmdCard->click();
    EXPECT_TRUE(v.QuickRecordText.contains("pole"));
    v.cmdClose->click();
  });
  frmFindDbContents::setRunner([&](frmFindDbContents &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Find database contents on disk"));
    w.txtContents->setText(QStringLiteral("POLE"));
    w.cmdSearch->click();
    names = column(w.ListView1, 0);
    rows = column(w.ListView1, 3);
    columns = column(w.ListView1, 4);
    EXPECT_EQ(w.lblCount->text(), QStringLiteral("2"));
    EXPECT_EQ(w.cmdSearch->text(), QStringLiteral("&Reset"));
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(names.indexOf(
        QDir::toNativeSeparators(path("Sample/Tree/A/Birds.dbf")))));
    // The chosen find shows its name readably.
    w.show();
    EXPECT_TRUE(vh::test::currentRowReadable(w.ListView1));
    QTest::keyClick(w.ListView1, Qt::Key_Space);
    QTest::keyClick(w.ListView1, Qt::Key_A, Qt::ControlModifier);
    w.cmdLoad->click();
  });
  drive = [](frmMyGetFile &d) { d.findChild<QAction *>("mnuFile_FindString")->trigger(); };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  // Subfolders last to first: B before A; the one-letter field gives no
  // find, the field after it does.
  EXPECT_EQ(names, (QStringList{QDir::toNativeSeparators(path("Sample/Tree/B/Letters.dbf")),
                                QDir::toNativeSeparators(path("Sample/Tree/A/Birds.dbf"))}));
  EXPECT_EQ(rows, (QStringList{"2", QString::number(poleRow)}));
  EXPECT_EQ(columns, (QStringList{"2", "6"}));
  EXPECT_EQ(viewed, 1);
  const QStringList texts = messageTexts();
  // The unreadable tables, then the program's question and note on loading two.
  ASSERT_EQ(texts.size(), 3) << texts.join("|").toStdString();
  EXPECT_TRUE(texts[0].startsWith("These were left out, as they could not be read:")) << texts[0].toStdString();
  EXPECT_TRUE(texts[0].contains("Broken.dbf"));
  EXPECT_FALSE(texts[0].contains("Empty.dbf"));
  // Both tables found are open, and their files are as they were.
  EXPECT_EQ(openWindows(), 2);
  EXPECT_EQ(frame->settings.text(line::ContentsSearchText), QStringLiteral("POLE"));
}

TEST_F(ContentsSearchTest, TheFirstSearchAfterHighlightingAFolderOpensItAndTheNextSearchesOnlyThere) {
  makeTree();
  startIn(path("Sample/Tree"));
  QStringList first, second, tables;
  QString captionAfterFirst, folderAfterFirst;
  frmFindDbContents::setRunner([&](frmFindDbContents &w) {
    w.txtContents->setText(QStringLiteral("pole"));
    // The keys move the highlight without opening the folder.
    auto *model = static_cast<QFileSystemModel *>(w.dirList->model());
    w.dirList->selectionModel()->setCurrentIndex(model->index(path("Sample/Tree/A")),
                                                 QItemSelectionModel::ClearAndSelect);
    // The model reading a folder meanwhile leaves the highlight alone.
    Q_EMIT model->directoryLoaded(path("Sample/Tree/A"));
    EXPECT_EQ(model->filePath(w.dirList->currentIndex()), path("Sample/Tree/A"));
    w.cmdSearch->click();
    first = column(w.ListView1, 0);
    captionAfterFirst = w.cmdSearch->text();
    folderAfterFirst = w.folder();
    for (int i = 0; i < w.filList->count(); ++i) tables << w.filList->item(i)->text();
    w.cmdSearch->click();
    second = column(w.ListView1, 0);
    w.cmdFinish->click();
  });
  drive = [](frmMyGetFile &d) { d.findChild<QAction *>("mnuFile_FindString")->trigger(); };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_TRUE(first.isEmpty());
  EXPECT_EQ(captionAfterFirst, QStringLiteral("&Search"));
  EXPECT_EQ(folderAfterFirst, path("Sample/Tree/A"));
  EXPECT_EQ(tables, (QStringList{"Birds.dbf"}));
  // Letters.dbf under B holds the word too, but B is not below A.
  EXPECT_EQ(second, (QStringList{QDir::toNativeSeparators(path("Sample/Tree/A/Birds.dbf"))}));
}

TEST_F(ContentsSearchTest, AViewedSearchThatFindsNothingLeavesTheTableAfterItsLastRecord) {
  makeTree();
  startIn(path("Sample/Tree"));
  QString afterPrevious, afterNext;
  int warnings = -1;
  frmQuickViewDb::setRunner([&](frmQuickViewDb &v) {
    // Opened on the find in the first record's second field.
    prompts().queueInput(QStringLiteral("nothing like it"));
    v.cmdFind->click();
    v.cmdCard->click();
    v.cmdPrevious->click();
    afterPrevious = v.QuickRecordText;
    v.cmdFirst->click();
    v.cmdNext->click();
    v.cmdNext->click();  // past the last: the card keeps its text
    afterNext = v.QuickRecordText;
    // After the end no further search starts.
    const int before = int(prompts().messages.size());
    prompts().queueInput(QStringLiteral("nothing like it"));
    v.cmdFind->click();
    warnings = int(prompts().messages.size()) - before;
    v.cmdClose->click();
  });
  ASSERT_TRUE(viewTheOneFind("Sample/Tree/B", QStringLiteral("NONE")));
  // One step back from after the end is the last record.
  EXPECT_TRUE(afterPrevious.contains(QStringLiteral("xPoLex"))) << afterPrevious.toStdString();
  EXPECT_TRUE(afterNext.contains(QStringLiteral("xPoLex"))) << afterNext.toStdString();
  EXPECT_EQ(warnings, 0);
}

// The view of a find has the data control's record arrows below its grid;
// they go through the table and leave its files as they were.
TEST_F(ContentsSearchTest, TheViewOfAFindMovesThroughTheTableWithTheDataControlsArrows) {
  makeTree();
  startIn(path("Sample/Tree"));
  const QByteArray before = readFile("Sample/Tree/B/Letters.dbf");
  QList<qint64> visited;
  QString lastCard;
  QRect place, screen;
  QString marked;
  frmQuickViewDb::setRunner([&](frmQuickViewDb &v) {
    place = v.geometry();
    screen = v.screen()->geometry();
    for (QPushButton *arrow : {v.cmdMoveFirst, v.cmdMovePrevious, v.cmdMoveNext, v.cmdMoveLast}) {
      ASSERT_NE(arrow, nullptr);
      v.layout()->activate();
      EXPECT_TRUE(arrow->isVisibleTo(&v));
      EXPECT_GT(arrow->geometry().top(), v.grdDataGrid->geometry().bottom());
    }
    visited << v.grdDataGrid->Bookmark();
    v.cmdMoveLast->click();
    visited << v.grdDataGrid->Bookmark();
    // The record moved to is marked in the record selectors.
    marked = v.grdDataGrid->view()->model()->headerData(1, Qt::Vertical).toString();
    v.cmdMovePrevious->click();
    visited << v.grdDataGrid->Bookmark();
    v.cmdMoveNext->click();
    visited << v.grdDataGrid->Bookmark();
    v.cmdCard->click();
    lastCard = v.QuickRecordText;
    v.cmdExit->click();
    v.cmdMoveFirst->click();
    visited << v.grdDataGrid->Bookmark();
    v.cmdClose->click();
  });
  ASSERT_TRUE(viewTheOneFind("Sample/Tree/B", QStringLiteral("NONE")));
  EXPECT_EQ(visited, (QList<qint64>{0, 1, 0, 1, 0}));
  EXPECT_EQ(marked, QStringLiteral("\u25B6"));
  // The place the program gives the view: nearly the whole screen.
  EXPECT_EQ(place, quickViewPlace(screen));
  EXPECT_EQ(quickViewPlace(QRect(0, 0, 1200, 960)), QRect(16, 80, 1168, 800));
  EXPECT_TRUE(lastCard.contains(QStringLiteral("xPoLex"))) << lastCard.toStdString();
  EXPECT_EQ(readFile("Sample/Tree/B/Letters.dbf"), before);
}

// Viewing a find makes its table's folder the current one: a reset search
// starts from there.
TEST_F(ContentsSearchTest, ViewingAFindMakesItsTablesFolderTheCurrentOne) {
  makeTree();
  startIn(path("Sample/Tree"));
  QString during, afterReset;
  frmQuickViewDb::setRunner([&](frmQuickViewDb &v) {
    during = QDir::currentPath();
    v.cmdClose->click();
  });
  frmFindDbContents::setRunner([&](frmFindDbContents &w) {
    w.setFolder(path("Sample/Tree"));
    w.txtContents->setText(QStringLiteral("NONE"));
    w.cmdSearch->click();
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    QTest::keyClick(w.ListView1, Qt::Key_Space);
    ASSERT_EQ(w.cmdSearch->text(), QStringLiteral("&Reset"));
    w.cmdSearch->click();
    afterReset = w.folder();
    w.cmdFinish->click();
  });
  drive = [](frmMyGetFile &d) {
    d.findChild<QAction *>("mnuFile_FindString")->trigger();
    d.Cancel();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_EQ(QFileInfo(during).canonicalFilePath(), QFileInfo(path("Sample/Tree/B")).canonicalFilePath());
  EXPECT_EQ(QFileInfo(afterReset).canonicalFilePath(), QFileInfo(path("Sample/Tree/B")).canonicalFilePath());
}

// Another program copies a shorter file over the table while its find is
// viewed: the view goes on showing the table as it was read.
TEST_F(ContentsSearchTest, TheViewOfAFindOutlivesAShorterFileWrittenOverTheTable) {
  makeTree();
  startIn(path("Sample/Tree"));
  QString card;
  bool viewed = false;
  frmQuickViewDb::setRunner([&](frmQuickViewDb &v) {
    viewed = true;
    // As cp does: the same file cut to nothing, then a few bytes written.
    ASSERT_EQ(::truncate(QFile::encodeName(path("Sample/Tree/A/Birds.dbf")).constData(), 0), 0);
    ASSERT_EQ(::truncate(QFile::encodeName(path("Sample/Tree/A/Birds.dbt")).constData(), 0), 0);
    v.cmdMoveLast->click();
    v.cmdCard->click();
    card = v.QuickRecordText;
    v.cmdClose->click();
  });
  ASSERT_TRUE(viewTheOneFind("Sample/Tree/A", QStringLiteral("pole")));
  ASSERT_TRUE(viewed);
  EXPECT_TRUE(card.contains(QStringLiteral("Café Sparrow"))) << card.toStdString();
}

TEST_F(ContentsSearchTest, ATableOpenInTheProgramIsSearchedAsItHoldsIt) {
  makeTree();
  startIn(path("Sample/Tree"));
  TableWindow *open = frame->OpenTable(path("Sample/Tree/B/Letters.dbf"));
  ASSERT_TRUE(open);
  // A value typed into the open table is found.
  ASSERT_TRUE(open->source()->appendRecord({QString(), QStringLiteral("sequoia")}, nullptr));
  QStringList names, rows;
  frmFindDbContents::setRunner([&](frmFindDbContents &w) {
    w.setFolder(path("Sample/Tree"));
    w.txtContents->setText(QStringLiteral("SEQUOIA"));
    w.cmdSearch->click();
    names = column(w.ListView1, 0);
    rows = column(w.ListView1, 3);
    // Its find is viewed as the program holds the table, at the find.
    if (w.ListView1->topLevelItemCount() == 1) {
      w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
      QTest::keyClick(w.ListView1, Qt::Key_Space);
    }
    w.cmdFinish->click();
  });
  int viewed = 0;
  frmQuickViewDb::setRunner([&](frmQuickViewDb &v) {
    ++viewed;
    ASSERT_TRUE(v.grdDataGrid->view()->model());
    EXPECT_EQ(v.grdDataGrid->view()->model()->rowCount(), 3);
    EXPECT_EQ(v.grdDataGrid->Bookmark(), 2);
    v.cmdClose->click();
  });
  drive = [](frmMyGetFile &d) {
    d.findChild<QAction *>("mnuFile_FindString")->trigger();
    d.Cancel();
  };
  prompts().clear();
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_EQ(names, QStringList{QDir::toNativeSeparators(path("Sample/Tree/B/Letters.dbf"))});
  EXPECT_EQ(rows, QStringList{"3"});
  EXPECT_EQ(viewed, 1);
  for (const QString &text : messageTexts()) EXPECT_FALSE(text.contains("Letters.dbf")) << text.toStdString();
}

// "&Load dbs." from an import's file dialog loads nothing into the table.
TEST_F(ContentsSearchTest, TablesHandedOverByTheSearchAreNotImported) {
  makeTree();
  startIn(path("Sample/Tree"));
  TableWindow *t = frame->OpenTable(copyOfSample("Target"));
  ASSERT_TRUE(t);
  const QByteArray before = readFile("Sample/Target.dbf");
  int searches = 0;
  frmFindDbContents::setRunner([&](frmFindDbContents &w) {
    ++searches;
    w.setFolder(path("Sample/Tree"));
    w.txtContents->setText(QStringLiteral("POLE"));
    w.cmdSearch->click();
    w.ListView1->selectAll();
    w.cmdLoad->click();
  });
  drive = [](frmMyGetFile &d) { d.findChild<QAction *>("mnuFile_FindString")->trigger(); };
  ASSERT_TRUE(trigger("MnuCopy_FromDatabase"));
  EXPECT_EQ(searches, 1);
  EXPECT_EQ(t->source()->rowCount(), 9);
  EXPECT_EQ(readFile("Sample/Target.dbf"), before);
  EXPECT_EQ(openWindows(), 1);
}

TEST_F(ContentsSearchTest, ChangeToFolderSendsTheDialogToTheFindAndLoadingNothingIsRefused) {
  makeTree();
  startIn(path("Sample"));
  QString shown, current;
  frmFindDbContents::setRunner([&](frmFindDbContents &w) {
    w.setFolder(path("Sample/Tree"));
    w.txtContents->setText(QStringLiteral("none"));
    w.Check1->setChecked(true);  // "none" stands in the second field only
    w.cmdSearch->click();
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 0);
    w.cmdSearch->click();  // "&Reset"
    EXPECT_EQ(w.cmdSearch->text(), QStringLiteral("&Search"));
    w.Check1->setChecked(false);
    w.setFolder(path("Sample/Tree"));
    w.cmdSearch->click();
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    w.cmdLoad->click();  // nothing selected
    EXPECT_TRUE(w.isVisible() || w.outcome.dialogResult == 0);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.ListView1->topLevelItem(0)->setSelected(true);
    w.cmdChangeFolder->click();
  });
  drive = [&](frmMyGetFile &d) {
    d.findChild<QAction *>("mnuFile_FindString")->trigger();
    shown = d.listedFolder();
    const QModelIndex at = d.ListView1->currentIndex();
    current = at.isValid() ? d.listModel->row(at.row()).name : QString();
  };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_TRUE(messageTexts().contains(QStringLiteral("No database(s) selected !")));
  EXPECT_EQ(QDir(shown).absolutePath(), QDir(path("Sample/Tree/B")).absolutePath());
  EXPECT_EQ(current, QStringLiteral("Letters.dbf"));
  EXPECT_EQ(openWindows(), 0);
}

TEST_F(ContentsSearchTest, TheTableSearchIgnoresCaseKeepsTheFirstPlaceAndReadsDatesAsShown) {
  makeTree();
  const struct {
    const char *text;
    bool firstOnly;
    int row, column;
  } cases[] = {
      {"xpolex", false, 2, 2}, {"POLE", true, 0, 0}, {"none", false, 1, 2}, {"", false, 1, 2}, {"zzz", false, 0, 0},
  };
  for (const auto &c : cases) {
    TableFind find;
    QString reason;
    ASSERT_TRUE(searchTable(path("Sample/Tree/B/Letters.dbf"), QString::fromLatin1(c.text), c.firstOnly, &find, &reason));
    EXPECT_EQ(find.row, c.row) << c.text;
    EXPECT_EQ(find.column, c.column) << c.text;
  }
  // A date is searched as it shows, with its dashes.
  const auto birds = dbase::Table::open(path("Sample/Tree/A/Birds.dbf"), dbase::Table::Mode::ReadOnly);
  ASSERT_TRUE(birds);
  QString date;
  for (quint32 r = 0; r < birds->recordCount() && date.isEmpty(); ++r) date = birds->value(r, 3);
  ASSERT_EQ(date.size(), 10);
  TableFind find;
  QString reason;
  ASSERT_TRUE(searchTable(path("Sample/Tree/A/Birds.dbf"), date, false, &find, &reason));
  EXPECT_EQ(find.column, 4);
  // A table that cannot be read says why.
  EXPECT_FALSE(searchTable(path("Sample/Tree/C/Broken.dbf"), QStringLiteral("x"), false, &find, &reason));
  EXPECT_TRUE(reason.contains("Broken.dbf"));
}

TEST_F(ContentsSearchTest, AWordInLongMemosIsFoundWhereverItLiesInTheMemoFile) {
  // Memos of 128 blocks each put the word across the 256 KB mark of the
  // memo file, at its very end, or nowhere.
  const QString word = QStringLiteral("Quetzalcoatlus");
  struct Case {
    const char *name;
    int record;      // whose memo holds the word, -1 none
    qsizetype at;    // where in that memo, -1 at its end
    int row;
  };
  const Case cases[] = {{"Across", 3, 65024 - 5, 4}, {"AtTheEnd", 4, -1, 5}, {"Nowhere", -1, 0, 0}};
  for (const Case &c : cases) {
    const QString table = path(QStringLiteral("Sample/%1.dbf").arg(QLatin1String(c.name)));
    ASSERT_TRUE(dbase::Table::create(table, {{"NAME", 'C', 10, 0, 0}, {"NOTES", 'M', 10, 0, 0}}));
    {
      auto t = dbase::Table::open(table, dbase::Table::Mode::Exclusive);
      ASSERT_TRUE(t);
      for (int r = 0; r < 5; ++r) {
        QString memo(65534, QLatin1Char('q'));
        if (r == c.record) memo.replace(c.at < 0 ? memo.size() - word.size() : c.at, word.size(), word);
        ASSERT_TRUE(t->appendRecord({QStringLiteral("r%1").arg(r), memo}));
      }
    }
    if (c.record == 3) {
      QFile memoFile(path(QStringLiteral("Sample/%1.dbt").arg(QLatin1String(c.name))));
      ASSERT_TRUE(memoFile.open(QIODevice::ReadOnly));
      const qsizetype at = memoFile.readAll().indexOf(word.toLatin1());
      ASSERT_LT(at, 256 * 1024);
      ASSERT_GT(at + word.size(), 256 * 1024);
    }
    TableFind find;
    QString reason;
    ASSERT_TRUE(searchTable(table, QStringLiteral("QUETZALCOATLUS"), false, &find, &reason)) << c.name;
    EXPECT_EQ(find.row, c.row) << c.name;
    EXPECT_EQ(find.column, c.row ? 2 : 0) << c.name;
    // A find names its table's size and time, as the list shows them.
    EXPECT_EQ(find.size, c.row ? QFileInfo(table).size() : 0) << c.name;
    EXPECT_EQ(find.modified.isValid(), c.row != 0) << c.name;
  }
}

// The search reads each table into memory rather than mapping it; a table
// it cannot take must still be left out for the reason opening it gives.
TEST_F(ContentsSearchTest, ATableHeldByAWriterOrWithoutItsMemoFileIsLeftOutForTheReasonOpeningGives) {
  QDir(path("Sample")).mkpath("Held");
  const QString held = path("Sample/Held/Held.dbf"), memoless = path("Sample/Held/Memoless.dbf");
  for (const QString &table : {held, memoless}) {
    ASSERT_TRUE(dbase::Table::create(table, {{"NAME", 'C', 10, 0, 0}, {"NOTES", 'M', 10, 0, 0}}));
    auto t = dbase::Table::open(table, dbase::Table::Mode::Exclusive);
    ASSERT_TRUE(t);
    ASSERT_TRUE(t->appendRecord({QStringLiteral("pole"), QStringLiteral("a pole in the memo")}));
  }
  ASSERT_TRUE(QFile::remove(path("Sample/Held/Memoless.dbt")));
  auto reasonOf = [](const QString &table) {
    dbase::Problem problem;
    EXPECT_FALSE(dbase::Table::open(table, dbase::Table::Mode::ReadOnly, &problem));
    return openFailureText(table, problem);
  };
  const auto writer = dbase::Table::open(held, dbase::Table::Mode::Exclusive);
  ASSERT_TRUE(writer);
  ContentsSearchOptions options;
  options.text = QStringLiteral("POLE");
  const ContentsSearchResult result = searchFolderTree(path("Sample/Held"), options);
  EXPECT_TRUE(result.finds.isEmpty());
  EXPECT_EQ(result.unreadableTables, (QStringList{reasonOf(held), reasonOf(memoless)}));
  EXPECT_TRUE(result.unreadableTables.join("|").contains("Memoless.dbt")) << result.unreadableTables.join("|").toStdString();
}

// "&Load dbs." pressed while the walk runs closes the window and ends the
// walk there: no further folder is searched for a window no one sees.
TEST_F(ContentsSearchTest, LoadingTheFirstFindWhileTheWalkRunsEndsTheWalk) {
  makeTree();
  startIn(path("Sample/Tree"));
  int finds = -1;
  frmFindDbContents::setRunner([&](frmFindDbContents &w) {
    w.txtContents->setText(QStringLiteral("pole"));
    // Once the first find is listed whole (its column last).
    QObject::connect(w.ListView1->model(), &QAbstractItemModel::dataChanged, &w, [&w] {
      QTreeWidgetItem *first = w.ListView1->topLevelItem(0);
      if (w.ListView1->topLevelItemCount() != 1 || first->text(4).isEmpty() || first->isSelected()) return;
      first->setSelected(true);
      w.cmdLoad->click();
    });
    w.cmdSearch->click();
    finds = w.ListView1->topLevelItemCount();
  });
  drive = [](frmMyGetFile &d) { d.findChild<QAction *>("mnuFile_FindString")->trigger(); };
  ASSERT_TRUE(trigger("mnuFile_Open"));
  // B's table was found first; A's was never searched.
  EXPECT_EQ(finds, 1);
  ASSERT_EQ(openWindows(), 1);
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join("|").toStdString();
}

TEST_F(ContentsSearchTest, CancelStopsTheWalkBeforeItsNextTable) {
  makeTree();
  std::atomic<bool> stop{false};
  ContentsSearchOptions options;
  options.text = QStringLiteral("pole");
  options.stop = &stop;
  int tables = 0;
  options.keepGoing = [&] {
    ++tables;
    stop = true;
    return true;
  };
  const ContentsSearchResult result = searchFolderTree(path("Sample/Tree"), options);
  EXPECT_TRUE(result.stopped);
  EXPECT_TRUE(result.finds.isEmpty());
  EXPECT_LE(tables, 2);
}

}  // namespace
}  // namespace vh::vault::test
