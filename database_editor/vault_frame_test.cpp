#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QToolBar>
#include <QTest>
#include <QTreeWidget>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include "common/platform/system/suite_paths.h"

#include "common/core/control_helpers.h"
#include "common/core/loaded_files_panel.h"
#include "common/core/loaded_files_size_window.h"
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include "common/core/date_stamp_window.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/core/folder_tree.h"
#include "common/format_dialogs/window_size_dialog.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/units.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/wallpaper_window.h"
#include "common/database_windows/record_dialogs.h"
#include "common/database_windows/word_list.h"
#include "common/database_windows/export_dialogs.h"
#include "common/core/launcher.h"
#include <QFile>
#include <QFileInfo>
#include "common/format_dialogs/quick_font_window.h"
#include "database_editor/scratchpad_window.h"
#include "common/platform/widgets/text_control.h"
#include "database_editor/test_vault.h"
#include "database_editor/vault_dialogs.h"
#include "database_editor/vault_files.h"

namespace vh::vault::test {
namespace {

TEST_F(VaultTest, TwoTablesOpenFromTheMenuAndEditsReachTheFile) {
  startWith({{line::StandardFileDialog, "1"}});
  const QString second = copyOfSample("Second");
  answers.push_back(path("Sample") + QChar(0) + "Birds.dbf" + QChar(0) + "Second.dbf");
  prompts().queueAnswer(mb::Yes);  // load 2 databases?
  ASSERT_TRUE(trigger("mnuFile_Open"));
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_EQ(dialogs[0].title, "Select file(s) to load");
  EXPECT_EQ(dialogs[0].kind, FileDialogRequest::OpenMany);
  EXPECT_EQ(openWindows(), 2);
  EXPECT_EQ(messageTexts(), (QStringList{"Load  >   2   <  databases ?", ">   2   <  databases loaded"}));
  EXPECT_EQ(active()->windowTitle(), second);
  EXPECT_EQ(frame->TableSlots.size(), 2);

  // A name and a memo of the second record, in the grid, then the row is left.
  TableWindow *t = active();
  moveTo(t, 1, 0);
  edit(t, 1, 0, "Sooty Tern");
  edit(t, 1, 5, "Line one\nline two");
  moveTo(t, 2, 0);
  EXPECT_TRUE(prompts().messages.size() == 2);  // nothing refused

  exitAnswer = true;
  frame->close();
  EXPECT_EQ(exitQuestions, 1);
  auto table = dbase::Table::open(second, dbase::Table::Mode::ReadOnly);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->value(1, 0), "Sooty Tern");
  EXPECT_EQ(table->value(1, 5), "Line one\r\nline two");
  EXPECT_EQ(table->value(0, 0), "Common Eider");
  auto untouched = dbase::Table::open(sample(), dbase::Table::Mode::ReadOnly);
  EXPECT_EQ(untouched->value(1, 0), "Arctic Tern");
}

TEST_F(VaultTest, RefusedValuesKeepTheRowInEditAndTheFileUnchanged) {
  start({sample()});
  TableWindow *t = active();
  ASSERT_TRUE(t);
  const QByteArray before = readFile(sample());
  moveTo(t, 0, 0);
  edit(t, 0, 2, "wide");  // WINGSPAN N(6,1)
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "This field takes a number only !\r\n\r\nField  WINGSPAN");
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  moveTo(t, 3, 0);
  EXPECT_EQ(t->grdDataGrid->view()->currentIndex().row(), 0);  // back in the row
  EXPECT_EQ(readFile(sample()), before);

  edit(t, 0, 2, "12");
  edit(t, 0, 0, QString(31, 'x'));  // NAME C(30)
  EXPECT_EQ(prompts().messages.back().text,
            "Too much data for this field !\r\n\r\nData items    31\r\n\r\nField size      30");
  edit(t, 0, 3, "31.02.2024");
  EXPECT_TRUE(prompts().messages.back().text.startsWith("This is no valid date !"));
  edit(t, 0, 4, "maybe");
  EXPECT_EQ(prompts().messages.back().text, "This field takes T, F, Y, N or ? only !\r\n\r\nField  RESIDENT");
  EXPECT_FALSE(t->CommitEdits());
  EXPECT_EQ(readFile(sample()), before);
  // Mended, the whole row goes out.
  edit(t, 0, 0, "Eider");
  edit(t, 0, 3, "2024-02-29");
  edit(t, 0, 4, "n");
  EXPECT_TRUE(t->CommitEdits());
  const auto table = dbase::Table::fromBytes(readFile(sample()), readFile(sample("Birds.dbt")));
  EXPECT_EQ(table->value(0, 0), "Eider");
  EXPECT_EQ(table->value(0, 2), "12.0");
  EXPECT_EQ(table->value(0, 3), "2024-02-29");
  EXPECT_EQ(table->value(0, 4), "N");
}

TEST_F(VaultTest, AWindowThatCannotOpenItsTableSaysWhyAndCloses) {
  writeFile("Sample/notes.dbf", "Just some text, not a table at all.\r\n");
  writeFile("Sample/old.mdb", QByteArray(300, 'x'));
  copyOfSample("NoMemo");
  QFile::remove(path("Sample/NoMemo.dbt"));
  const QString held = copyOfSample("Held");
  const QString cut = copyOfSample("Cut");
  QFile f(cut);
  ASSERT_TRUE(f.resize(f.size() - 100));  // records missing at its end
  auto holder = dbase::Table::open(held, dbase::Table::Mode::Exclusive);
  start();
  struct Case {
    QString file;
    QString firstLine;
  } const cases[] = {
      {"notes.dbf", "Error opening database: this file is not a dBASE table."},
      {"old.mdb", "This file is an Access database, not a dBASE table:"},
      {"NoMemo.dbf", "Error opening database: its memo file is missing."},
      {"Held.dbf", "Error opening database: the table is in use by another program."},
      {"Cut.dbf", "Error reading structure of: Cut.dbf"},
  };
  for (const Case &c : cases) {
    prompts().clear();
    EXPECT_EQ(frame->OpenTable(path("Sample/" + c.file)), nullptr);
    ASSERT_EQ(prompts().messages.size(), 1) << c.file.toStdString();
    EXPECT_EQ(prompts().messages[0].text.split("\r\n").front(), c.firstLine);
    EXPECT_EQ(openWindows(), 0);
  }
  EXPECT_FALSE(frame->AnyTableOpen());
  // The freed slot is taken by the next table.
  ASSERT_TRUE(frame->OpenTable(sample()));
  EXPECT_EQ(frame->TableSlots.size(), 1);
  EXPECT_EQ(active()->Slot(), 1);
}

TEST_F(VaultTest, TheSameTableTwiceShowsTheLoadedList) {
  start({sample()});
  EXPECT_EQ(frame->OpenTable(sample()), nullptr);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, sample() + "\r\n\r\nThis database is already open !");
  EXPECT_EQ(loadLists, 1);
  EXPECT_EQ(openWindows(), 1);
}

TEST_F(VaultTest, ClosingAWindowFreesItsSlotForTheNext) {
  start();
  const QString a = copyOfSample("A"), b = copyOfSample("B"), c = copyOfSample("C");
  ASSERT_TRUE(frame->OpenTable(a));
  ASSERT_TRUE(frame->OpenTable(b));
  ASSERT_TRUE(frame->OpenTable(c));
  frame->mdiArea->subWindowList().front()->close();
  QApplication::processEvents();
  EXPECT_EQ(frame->lvLoadedFiles->topLevelItemCount(), 2);
  ASSERT_TRUE(frame->OpenTable(sample()));
  EXPECT_EQ(active()->Slot(), 1);
  EXPECT_EQ(frame->TableSlots.size(), 3);
}

TEST_F(VaultTest, ColumnWidthsAreStoredAndAppliedToTablesThatOpen) {
  start({sample()});
  TableWindow *t = active();
  t->grdDataGrid->setColumnWidth(0, 150);
  t->grdDataGrid->setColumnWidth(2, 40);
  answers.push_back(path("Birds.clw"));
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger("mnuDisplay_StoreWidths"));
  EXPECT_EQ(dialogs.back().title, "Save columns widths to file");
  // The dialog puts the ending on before it asks about replacing a file,
  // so the file it asks about is the one written.
  EXPECT_EQ(dialogs.back().defaultSuffix, QStringLiteral("clw"));
  const QList<QByteArray> lines = readFile("Birds.clw").split('\n');
  ASSERT_EQ(lines.size(), 7);  // six fields, then the end
  EXPECT_EQ(lines[0], "2250\r");
  EXPECT_EQ(lines[2], "600\r");
  EXPECT_TRUE(prompts().messages.back().text.startsWith("Column widths for this database stored to disk."));
  EXPECT_EQ(frame->settings.number(line::UseColumnWidthsFile), 1);
  EXPECT_EQ(frame->settings.text(line::ColumnWidthsFile), path("Birds.clw"));

  const QString other = copyOfSample("Other");
  ASSERT_TRUE(frame->OpenTable(other));
  // The frame applies the file as the table opens from the menu; here
  // through the menu's own path.
  frame->ColumnWidthsState = 0;
  frame->ApplyColumnWidthsFile();
  EXPECT_EQ(active()->grdDataGrid->ColumnWidth(0), 150);
  EXPECT_EQ(active()->grdDataGrid->ColumnWidth(2), 40);

  // "Get column widths" asks for the file; a file with text and zero lines
  // leaves those columns alone.
  writeFile("odd.clw", "3000\r\nwide\r\n0\r\n");
  active()->grdDataGrid->setColumnWidth(1, 33);
  answers.push_back(path("odd.clw"));
  ASSERT_TRUE(trigger("mnuDisplay_GetWidths"));
  EXPECT_EQ(dialogs.back().title, "Load column width file");
  EXPECT_EQ(active()->grdDataGrid->ColumnWidth(0), 200);
  EXPECT_EQ(active()->grdDataGrid->ColumnWidth(1), 33);
  EXPECT_EQ(active()->grdDataGrid->ColumnWidth(2), 40);
}

TEST_F(VaultTest, ColumnWidthsAreNeverWrittenOverAnOpenTable) {
  start({sample()});
  const QByteArray table = readFile("Sample/Birds.dbf");
  ASSERT_FALSE(table.isEmpty());
  // The save dialog's "All files" lets the table itself be chosen.
  answers.push_back(sample());
  prompts().clear();
  ASSERT_TRUE(trigger("mnuDisplay_StoreWidths"));
  EXPECT_EQ(readFile("Sample/Birds.dbf"), table);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("cannot take the column widths")))
      << prompts().messages[0].text.toStdString();
  EXPECT_NE(frame->settings.text(line::ColumnWidthsFile), sample());

  // Nor over its memo file.
  const QByteArray memos = readFile("Sample/Birds.dbt");
  answers.push_back(sample("Birds.dbt"));
  ASSERT_TRUE(trigger("mnuDisplay_StoreWidths"));
  EXPECT_EQ(readFile("Sample/Birds.dbt"), memos);
  ASSERT_EQ(prompts().messages.size(), 2);
}

// The user asked for the file: one that cannot be written is named even
// with the messages of file operations off (line 77 0), and nothing asks
// whether to use widths that were never stored.
TEST_F(VaultTest, AWidthsFileThatCannotBeWrittenIsReportedWhetherOrNotFileErrorsAreShown) {
  startWith({{line::UseColumnWidthsFile, "1"}}, {sample()});
  writeFile("blocked", "x");
  for (const int shownSetting : {0, 1}) {
    SCOPED_TRACE(shownSetting);
    frame->settings.set(line::ShowFileErrors, shownSetting);
    answers.push_back(path("blocked/Birds.clw"));
    prompts().clear();
    ASSERT_TRUE(trigger("mnuDisplay_StoreWidths"));
    ASSERT_EQ(prompts().messages.size(), 1);
    const QStringList shown = prompts().messages[0].text.split("\r\n");
    ASSERT_EQ(shown.size(), 5);
    EXPECT_EQ(shown[0], "Cannot save this file :");
    EXPECT_EQ(shown[2], path("blocked/Birds.clw"));
    EXPECT_TRUE(shown[4].startsWith("Possible reason :  ")) << shown[4].toStdString();
    EXPECT_EQ(frame->settings.number(line::UseColumnWidthsFile), 1);
    EXPECT_EQ(readFile("blocked"), "x");
  }
}

TEST_F(VaultTest, TheOwnFileDialogServesWhenTheStandardOneIsNotChosen) {
  start();
  const QString second = copyOfSample("Own");
  setOwnFileDialogRunner([&] {
    Host &h = Host::current();
    EXPECT_EQ(h.FileDialogPattern, "*.dbf;*.mdb;*.accdb");
    h.ChosenFiles = {second};
    h.DialogResult = 1;
  });
  frame->RunDockstripCommand(1);  // "Load db."
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->windowTitle(), second);
  EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(VaultTest, TheOwnFileDialogsFullListIsKeptInLine86) {
  start();
  bool full = false;
  setOwnFileDialogRunner([&] {
    frmMyGetFile dialog(frame.get());
    dialog.show();
    full = !dialog.dirTree->isVisible();
    dialog.ToggleScreen();
    dialog.Cancel();
  });
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_FALSE(full);
  EXPECT_EQ(frame->settings.number(line::FileDialogFullView), 1);
  ASSERT_TRUE(trigger("mnuFile_Open"));
  EXPECT_TRUE(full);  // opened as it was left
  EXPECT_EQ(frame->settings.number(line::FileDialogFullView), 0);
}

TEST_F(VaultTest, KeysOfTheGridAndTheFocusSwitch) {
  startWith({{line::SideBarShown, "1"}}, {sample()});
  frame->show();
  TableWindow *t = active();
  QTableView *view = t->grdDataGrid->view();
  QTest::keyClick(view, Qt::Key_End, Qt::ControlModifier);
  EXPECT_EQ(t->grdDataGrid->Bookmark(), 8);
  QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
  EXPECT_EQ(t->grdDataGrid->Bookmark(), 0);
  trigger("mnuNavigate_LastCol");
  EXPECT_EQ(t->grdDataGrid->Col(), 5);
  int before = frame->FocusOnGrid;
  QTest::keyClick(view, Qt::Key_X, Qt::AltModifier);
  EXPECT_NE(frame->FocusOnGrid, before);
  // Alt+C shows the row buffer.
  int buffers = 0;
  frmRowBuffer::setRunner([&](frmRowBuffer &w) {
    ++buffers;
    w.cmdCancel->click();
  });
  QTest::keyClick(view, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(buffers, 1);
  // Ctrl+1 shows the quick font chooser for the cells.
  int fontChoosers = 0;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    ++fontChoosers;
    w.cmdCancel->click();
  });
  QTest::keyClick(view, Qt::Key_1, Qt::ControlModifier);
  frmQuickNameSize::setRunner({});
  EXPECT_EQ(fontChoosers, 1);
}

// With the side bar hidden the focus switch leaves the focus where it is
// and still turns round, so that the next one goes back to the table: the
// key never goes dead.
TEST_F(VaultTest, TheFocusSwitchWithTheSideBarHiddenStillTurnsRound) {
  startWith({{line::SideBarShown, "1"}}, {sample()});
  frame->show();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  TableWindow *t = active();
  ASSERT_NE(t, nullptr);
  QTableView *view = t->grdDataGrid->view();
  ASSERT_TRUE(trigger("mnuDockstrip"));
  ASSERT_FALSE(frame->Picture2->isVisible());
  // The focus elsewhere; the first switch would go to the hidden bar, the
  // second brings it to the table.
  frame->picLoadedFiles->lvLoadedFiles->setFocus();
  ASSERT_FALSE(view->hasFocus());
  const int start = frame->FocusOnGrid;
  QTest::keyClick(view, Qt::Key_X, Qt::AltModifier);
  EXPECT_NE(frame->FocusOnGrid, start);
  EXPECT_FALSE(view->hasFocus()) << "the step to the hidden bar moves nothing";
  QTest::keyClick(view, Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(frame->FocusOnGrid, start);
  EXPECT_TRUE(view->hasFocus() || t->grdDataGrid->isAncestorOf(QApplication::focusWidget()));
}

TEST_F(VaultTest, AltCAndAltSReachTheGridNotTheMenusMnemonics) {
  startWith({{line::SideBarShown, "1"}}, {sample()});
  frame->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
  frame->activateWindow();
  TableWindow *t = active();
  QTableView *view = t->grdDataGrid->view();
  view->setFocus();
  moveTo(t, 2, 0);
  int buffers = 0;
  frmRowBuffer::setRunner([&](frmRowBuffer &w) {
    ++buffers;
    w.cmdCancel->click();
  });
  // Through the window, as the keyboard sends them, so the menu bar's
  // shortcuts are matched first.
  QTest::keyClick(frame->windowHandle(), Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(buffers, 1);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  QTest::keyClick(frame->windowHandle(), Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(t->grdDataGrid->SelBookmarks(), QList<qint64>{2});
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  frmRowBuffer::setRunner(nullptr);
}

TEST_F(VaultTest, TheGridsKeysWorkWhileACellIsBeingEdited) {
  startWith({{line::SideBarShown, "1"}}, {sample()});
  frame->show();
  TableWindow *t = active();
  QTableView *view = t->grdDataGrid->view();
  auto editorOf = [&](int row, int col) -> QWidget * {
    moveTo(t, row, col);
    view->edit(view->model()->index(row, col));
    QWidget *editor = view->indexWidget(view->model()->index(row, col));
    if (!editor) editor = QApplication::focusWidget();
    return editor;
  };
  // A name being typed, and a memo in its box of several lines.
  for (int col : {0, 5}) {
    QWidget *editor = editorOf(2, col);
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor, view);
    QTest::keyClick(editor, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(t->grdDataGrid->Bookmark(), 8) << "column " << col;
    editor = editorOf(2, col);
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(t->grdDataGrid->Bookmark(), 0) << "column " << col;
    editor = editorOf(3, col);
    const int before = frame->FocusOnGrid;
    QTest::keyClick(editor, Qt::Key_X, Qt::AltModifier);
    EXPECT_NE(frame->FocusOnGrid, before) << "column " << col;
    frame->switchFocus();
    prompts().clear();
    editor = editorOf(3, col);
    QTest::keyClick(editor, Qt::Key_Backspace, Qt::ControlModifier);  // the word list, not a word deleted
    auto *list = frame->findChild<frmClipList *>();
    ASSERT_NE(list, nullptr) << "column " << col;
    EXPECT_TRUE(list->isVisible()) << "column " << col;
    list->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    t->grdDataGrid->CancelRow();
  }
}

TEST_F(VaultTest, InformationStructureAboutAndWallpaperFromTheirCommands) {
  start({sample()});
  QStringList info;
  QString infoCaption;
  frmDBInfo::setRunner([&](frmDBInfo &w) {
    info = w.lblInfo->text().split('\n');
    infoCaption = w.windowTitle();
  });
  ASSERT_TRUE(trigger("MnuFile_Info"));
  frmDBInfo::setRunner(nullptr);
  EXPECT_EQ(infoCaption, "Info on database and text");
  ASSERT_EQ(info.size(), 9) << info.join('|').toStdString();
  EXPECT_EQ(info[0], "Database  " + QDir::toNativeSeparators(QFileInfo(sample()).absoluteFilePath()));
  EXPECT_EQ(info[1], "Long name  Birds.dbf");
  EXPECT_EQ(info[2], "Records   9");
  EXPECT_EQ(info[3], "Fields   6");
  EXPECT_TRUE(info[4].startsWith("Archived   "));
  EXPECT_TRUE(info[5].startsWith("File size   "));
  EXPECT_EQ(info[6], "Folder   " + QDir::toNativeSeparators(QFileInfo(sample()).absolutePath()));

  ASSERT_TRUE(trigger("mnuFile_ShowStructure"));
  EXPECT_FALSE(active()->FrameStructure->isHidden());
  ASSERT_EQ(active()->ListView1->topLevelItemCount(), 6);
  EXPECT_EQ(active()->ListView1->topLevelItem(2)->text(0), "WINGSPAN");
  EXPECT_EQ(active()->ListView1->topLevelItem(2)->text(1), "N");
  EXPECT_EQ(active()->ListView1->topLevelItem(2)->text(2), "6");
  EXPECT_EQ(active()->ListView1->topLevelItem(2)->text(3), "1");
  // The names are readable: the list's columns take the frame's width.
  EXPECT_GE(active()->ListView1->columnWidth(0),
            active()->ListView1->fontMetrics().horizontalAdvance(QStringLiteral("WINGSPAN")));

  QString caption;
  frmAboutDlg::setRunner([&](frmAboutDlg &w) { caption = w.windowTitle(); });
  ASSERT_TRUE(trigger("mnuMisc_About"));
  frmAboutDlg::setRunner(nullptr);
  EXPECT_TRUE(caption.startsWith("Running under "));

  int clocks = 0;
  frmShowTimer::setRunner([&](frmShowTimer &) { ++clocks; });
  ASSERT_TRUE(trigger("mnuMisc_Clock"));
  frmShowTimer::setRunner(nullptr);
  EXPECT_EQ(clocks, 1);

  int calendars = 0;
  frmDateType::setRunner([&](frmDateType &w) {
    ++calendars;
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger("mnuMisc_Calendar"));
  frmDateType::setRunner(nullptr);
  EXPECT_EQ(calendars, 1);

  int wallpapers = 0;
  bool leftOnALetter = false;
  frmWallpaper::setRunner([&](frmWallpaper &w) {
    ++wallpapers;
    QTest::keyClick(&w, Qt::Key_A);
    leftOnALetter = w.result() == QDialog::Accepted;
  });
  ASSERT_TRUE(trigger("mnuDisplay_Wallpaper"));
  EXPECT_TRUE(leftOnALetter) << "any key leaves this program's screen lock";
  frmWallpaper::setRunner(nullptr);
  EXPECT_EQ(wallpapers, 1);
}

TEST_F(VaultTest, LoadedFilesPanelAndLoadedList) {
  start({sample()});
  ASSERT_TRUE(frame->OpenTable(copyOfSample("Two")));
  ASSERT_TRUE(trigger("mnuWindow_ShowLoaded"));
  EXPECT_EQ(frame->settings.number(line::PanelShown), 1);
  ASSERT_EQ(frame->lvLoadedFiles->topLevelItemCount(), 2);
  EXPECT_EQ(frame->lvLoadedFiles->topLevelItem(0)->text(0), "[1]");
  EXPECT_EQ(frame->lvLoadedFiles->topLevelItem(1)->text(1), "Two.dbf");

  // "Set size of window": the size chooser, then the panel is arranged again.
  frmLoadedFilesWinPosition::setRunner([](frmLoadedFilesWinPosition &w) {
    w.lstValues->setCurrentRow(5);
    w.PresetSize();
  });
  frame->findChild<QPushButton *>("cmdLFSize")->click();
  frmLoadedFilesWinPosition::setRunner(nullptr);
  EXPECT_EQ(frame->settings.number(line::PanelSizeStep), 5);

  // F11: the list of loaded tables; the first chosen and closed (999).
  loadListAction = [](frmLoadList &w) {
    w.FileTree->setCurrentItem(w.FileTree->topLevelItem(0)->child(0));
    ASSERT_TRUE(w.cmdCloseText);
    w.cmdCloseText->click();
  };
  ASSERT_TRUE(trigger("mnuFile_AreLoaded"));
  QApplication::processEvents();
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->windowTitle(), path("Sample/Two.dbf"));
}

TEST_F(VaultTest, TheLoadedListsDirectoryListerShowsTheTablesFolder) {
  QDir().mkpath(path("Other"));
  QFile::copy(sample("Birds.dbf"), path("Other/Far.dbf"));
  QFile::copy(sample("Birds.dbt"), path("Other/Far.dbt"));
  start({path("Other/Far.dbf")});
  ASSERT_TRUE(frame->OpenTable(sample()));
  QString shownFolder;
  int listers = 0;
  setOwnFileDialogRunner([&] {
    ++listers;
    EXPECT_EQ(Host::current().FileDialogPattern, "*.*");
    shownFolder = frame->settings.text(line::FileDialogFolder);
  });
  loadListAction = [](frmLoadList &w) {
    w.FileTree->setCurrentItem(w.FileTree->topLevelItem(0)->child(0));  // Far.dbf
    w.cmdDirLister->click();
  };
  ASSERT_TRUE(trigger("mnuFile_AreLoaded"));
  EXPECT_EQ(listers, 1);
  EXPECT_EQ(QDir(shownFolder).absolutePath(), path("Other"));
  EXPECT_TRUE(prompts().messages.isEmpty());

  // With the standard file interface its dialog opens there.
  frame->settings.set(line::StandardFileDialog, 1);
  ASSERT_TRUE(trigger("mnuFile_AreLoaded"));
  ASSERT_FALSE(dialogs.isEmpty());
  EXPECT_EQ(QDir(dialogs.back().initialFolder).absolutePath(), path("Other"));
  EXPECT_EQ(listers, 1);
}

TEST_F(VaultTest, TheButtonColourReachesTheBarsAndTheGroundButNotTheMenus) {
  const QColor menus = QApplication::palette().color(QPalette::Window);
  startWith({{line::ButtonColour, "255"}}, {sample()});  // red
  const QColor red(255, 0, 0);
  EXPECT_EQ(frame->Picture1->palette().color(QPalette::Window), red);
  EXPECT_EQ(frame->picLoadedFiles->widget()->palette().color(QPalette::Window), red);
  EXPECT_EQ(frame->mdiArea->background().color(), red);
  EXPECT_EQ(frame->menuBar()->palette().color(QPalette::Window), menus);
  EXPECT_EQ(active()->FrameStructure->palette().color(QPalette::Window), menus);
  EXPECT_EQ(frame->lblListBar->palette().color(QPalette::Window), menus);
}

TEST_F(VaultTest, ExitAsksAndAMinimisedFrameSavesItsMaximisedPlace) {
  start();
  exitAnswer = false;
  EXPECT_FALSE(frame->close());
  EXPECT_EQ(exitQuestions, 1);
  EXPECT_EQ(readFile("VH_Vault.ini"), settingsFile({}));  // nothing written yet
  exitAnswer = true;
  frame->show();
  frame->showMinimized();
  EXPECT_TRUE(frame->close());
  const QList<QByteArray> lines = readFile("VH_Vault.ini").split('\n');
  EXPECT_EQ(lines.size(), 125);
  EXPECT_NE(lines[54], "0\r");  // width
}

TEST_F(VaultTest, SettingsThatCouldNotBeReadAreLeftAsTheyAreAtExit) {
  QFile::remove(path("VH_Vault.ini"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path("VH_Vault.ini")));
  start();
  // File errors shown, as the settings window sets it.
  frame->settings.set(line::ShowFileErrors, 1);
  prompts().clear();
  exitAnswer = true;
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(exitQuestions, 1);
  QStringList told;
  for (const auto &m : prompts().messages)
    if (m.text.contains("could not be read when the program started")) told << m.text;
  EXPECT_EQ(told.size(), 1);
  EXPECT_EQ(QFileInfo(path("VH_Vault.ini")).symLinkTarget(), "/proc/self/mem");
}

// An editor's "Unicode" form of the settings file starts the program with
// its settings; cut inside a character it is not read, and left as it is.
TEST_F(VaultTest, SettingsSavedAsUnicodeAreReadAndACutOneIsLeftAsItIs) {
  QStringEncoder encoder(QStringConverter::Utf16LE);
  QHash<int, QByteArray> set{{33, "1"}, {106, "5"}};
  const QByteArray units = encoder(QString::fromLatin1(settingsFile(set)));
  const QByteArray wide = QByteArray("\xff\xfe", 2) + units;
  writeFile("VH_Vault.ini", wide);
  start();
  EXPECT_EQ(frame->settings.number(line::UseColumnWidthsFile), 1);
  EXPECT_EQ(frame->settings.number(line::WindowSizeStep), 5);
  exitAnswer = true;
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(readFile("VH_Vault.ini").count("\r\n"), 124);
  EXPECT_EQ(readFile("VH_Vault.ini").split('\n').value(105), "5\r");

  const QByteArray cut = wide.chopped(1);
  writeFile("VH_Vault.ini", cut);
  Host::install(nullptr);
  host.reset();
  frame.reset();
  frame = std::make_unique<VaultFrame>();
  host = std::make_unique<VaultHost>(*frame);
  Host::install(host.get());
  start();
  EXPECT_EQ(frame->settings.number(line::WindowSizeStep), 0);
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(readFile("VH_Vault.ini"), cut);
}

TEST_F(VaultTest, ACopyThatHandedOverAsksNothingAndWritesNothing) {
  start();
  Host::current().HandOverFlag = 1;
  EXPECT_TRUE(frame->close());
  EXPECT_EQ(exitQuestions, 0);
  EXPECT_EQ(readFile("VH_Vault.ini"), settingsFile({}));
  Host::current().HandOverFlag = 0;
}

TEST_F(VaultTest, StartUpArgumentsAndAHandedOverTable) {
  // Quotes around the path are not part of it.
  start({"\"" + sample() + "\""});
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->windowTitle(), sample());
  EXPECT_TRUE(frame->ClosingWithoutQuestion);
  // The hand-over receiver opens what a second copy sends.
  const QString other = copyOfSample("Handed");
  EXPECT_TRUE(host->openFile(other));
  EXPECT_EQ(openWindows(), 2);
  EXPECT_FALSE(host->openFile(path("Sample/none.dbf")));
}

TEST_F(VaultTest, TableCommandsNeedATableAndTheCurrentRecordGoesIntoTheTextWindow) {
  start();
  // Without a table a forwarded command is greyed and does nothing.
  EXPECT_FALSE(frame->action("mnuSearch_Locate")->isEnabled());
  ASSERT_TRUE(trigger("mnuSearch_Locate"));
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_TRUE(frame->OpenTable(sample()));
  exportChoices().ExportLayout = 1;
  moveTo(active(), 2, 0);
  // Shift+F3, "Current record to &clipboard": after the text window's text.
  QTest::keyClick(active()->grdDataGrid->view(), Qt::Key_F3, Qt::ShiftModifier);
  ASSERT_TRUE(frame->scratchpad());
  const QString text = frame->scratchpad()->TXTextControl1->text();
  EXPECT_TRUE(text.contains(active()->source()->text(2, 0))) << text.toStdString();
  EXPECT_FALSE(text.contains(active()->source()->text(1, 0)));
  EXPECT_EQ(frame->scratchpad()->ScratchpadAltered, 1);
  EXPECT_TRUE(active()->grdDataGrid->SelBookmarks().contains(active()->source()->bookmark(2)));
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Through the report form, which must be there.
  exportChoices().ExportLayout = 0;
  frame->settings.set(line::ReportFormPath, path("none.dbr"));
  ASSERT_TRUE(trigger("mnuEdit_ExportOneRecord"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("nothing is exported")) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(frame->scratchpad()->TXTextControl1->text(), text);
  frame->scratchpad()->TXTextControl1->setDataChanged(false);
  frame->scratchpad()->ScratchpadAltered = 0;
  frame->scratchpad()->close();
}

// "&VH Tabulist" and "&VH Foundry" start the suite's report-form generator
// and new-table program, which are built, and name them where missing.
TEST_F(VaultTest, TheUtilitiesStartTheSiblingPrograms) {
  const struct {
    const char *command, *name;
    std::function<QString()> program;
  } cases[] = {{"mnuTabulist", "VH_Tabulist", [] { return frmChooseReport::reportFormProgram(); }},
               {"mnuFoundry", "VH_Foundry", [] { return suiteProgramPath(QStringLiteral("VH_Foundry")); }}};
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s;
    return true;
  });
  start();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.command);
    started.clear();
    prompts().clear();
    const QString program = c.program();
    ASSERT_TRUE(program.startsWith(folder())) << program.toStdString();  // the test's own suite, never the build's
    QFile::remove(program);
    ASSERT_TRUE(trigger(c.command));
    EXPECT_TRUE(started.isEmpty());
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
    EXPECT_TRUE(prompts().messages[0].text.contains(c.name));

    prompts().clear();
    QDir().mkpath(QFileInfo(program).path());
    QFile f(program);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(trigger(c.command));
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].program, program);
    EXPECT_TRUE(prompts().messages.isEmpty());

    // Not where the suite lays it out but in the program's own folder: it
    // starts from there.
    started.clear();
    ASSERT_TRUE(QDir(QFileInfo(program).path()).removeRecursively());
    const QString beside = QDir(programFolder()).filePath(QLatin1String(c.name));
    QFile own(beside);
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    ASSERT_TRUE(trigger(c.command));
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].program, beside);
    EXPECT_TRUE(prompts().messages.isEmpty());
    QFile::remove(beside);
  }
  setProgramStarter({});
}

TEST_F(VaultTest, ArrangeIconsLinesUpTheMinimisedWindowsOnly) {
  start({sample()});
  frame->resize(1000, 700);
  frame->show();
  ASSERT_TRUE(frame->OpenTable(copyOfSample("Two")));
  ASSERT_TRUE(frame->OpenTable(copyOfSample("Three")));
  const QList<QMdiSubWindow *> windows = frame->mdiArea->subWindowList();
  ASSERT_EQ(windows.size(), 3);
  for (QMdiSubWindow *w : windows) w->showNormal();
  frame->mdiArea->setActiveSubWindow(windows[0]);
  windows[0]->setGeometry(40, 30, 300, 200);
  windows[1]->showMinimized();
  windows[2]->showMinimized();
  windows[1]->move(200, 10);
  windows[2]->move(5, 90);
  ASSERT_TRUE(trigger("mnuWindow_ArrangeIcons"));
  EXPECT_EQ(windows[0]->geometry(), QRect(40, 30, 300, 200));
  const int bottom = frame->mdiArea->viewport()->height();
  EXPECT_EQ(windows[1]->geometry().topLeft(), QPoint(0, bottom - windows[1]->height()));
  EXPECT_EQ(windows[2]->geometry().topLeft(), QPoint(windows[1]->width(), bottom - windows[2]->height()));
}

TEST_F(VaultTest, QuestionsOfTheFileInterfaceAndTheColumnWidthsFile) {
  start();
  prompts().queueAnswer(mb::No);
  ASSERT_TRUE(trigger("mnuMisc_FileInterface"));
  EXPECT_EQ(prompts().messages[0].text,
            "Use the extended file interface (with many file options and a tree displaying folders) ?\r\n"
            "Present setting   YES\r\n\r\n\"No\" = Use the standard Windows interface.");
  EXPECT_EQ(frame->settings.number(line::StandardFileDialog), 1);
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(trigger("mnuDisplay_UseWidths"));
  EXPECT_EQ(prompts().messages[1].text, "Use column widths file with databases?\r\nCurrent value: NO");
  EXPECT_EQ(frame->settings.number(line::UseColumnWidthsFile), 1);
}

TEST_F(VaultTest, CellSizeFontAndColourFromTheSettingsAndTheColourDialog) {
  startWith({{line::CellHeightStep, "3"}, {line::CellWidthStep, "2"}, {line::GridFontStyle, "2"}}, {sample()});
  Grid *g = active()->grdDataGrid;
  EXPECT_EQ(g->RowHeightAll(), twipsToPixels(500));
  EXPECT_EQ(g->ColumnWidth(0), twipsToPixels(2000));
  EXPECT_EQ(g->ColumnWidth(5), twipsToPixels(2000));
  EXPECT_TRUE(g->font().bold());

  frame->settings.set(line::CellWidthStep, 9);
  frame->settings.set(line::GridFontStyle, 7);
  const QString other = copyOfSample("Other");
  ASSERT_TRUE(frame->OpenTable(other));
  EXPECT_NE(active()->grdDataGrid->ColumnWidth(0), twipsToPixels(2000));  // the grid's own
  EXPECT_EQ(active()->grdDataGrid->font().bold(), QFont().bold());

  // Black stands for "never chosen" and is not taken from the dialog.
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(255, 0, 0); });
  ASSERT_TRUE(trigger("mnuDisplay_BackColor"));
  EXPECT_EQ(frame->settings.number(line::GridBackColour), 255);
  EXPECT_EQ(active()->grdDataGrid->BackColor(), 255);
  setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(0, 0, 0); });
  ASSERT_TRUE(trigger("mnuDisplay_BackColor"));
  EXPECT_EQ(frame->settings.number(line::GridBackColour), 255);
  setColourDialog(nullptr);
}

TEST(ProgramWindowPlace, PresetsAndSizeSteps) {
  const TwipsRect area{0, 300, 19200, 11700};
  const TwipsRect now{1000, 1000, 6000, 4000};
  EXPECT_EQ(programWindowPlace(2, 0, area, now), (TwipsRect{6720, 4395, 5760, 3510}));  // 30 %
  EXPECT_EQ(programWindowPlace(2, 7, area, now), (TwipsRect{480, 592, 18240, 11115}));  // 95 %
  EXPECT_EQ(programWindowPlace(1, 0, area, now), area);
  EXPECT_EQ(programWindowPlace(1, 1, area, now), (TwipsRect{0, 300, 9600, 11700}));
  // The top and bottom halves meet in the middle of a work area that
  // begins below a panel, without overlapping.
  EXPECT_EQ(programWindowPlace(1, 2, area, now), (TwipsRect{0, 300, 19200, 5850}));
  EXPECT_EQ(programWindowPlace(1, 3, area, now), (TwipsRect{9600, 300, 9600, 11700}));
  EXPECT_EQ(programWindowPlace(1, 4, area, now), (TwipsRect{0, 6150, 19200, 5850}));
  EXPECT_EQ(programWindowPlace(1, 5, area, now), (TwipsRect{6600, 4150, 6000, 4000}));
  EXPECT_EQ(programWindowPlace(1, 6, area, now), (TwipsRect{6600, 300, 6000, 11700}));
}

// The chooser speaks the suite's words: its caption, label, placements and
// percentages with their buttons; Enter in a list takes its entry.
TEST_F(VaultTest, ProgramWindowSizeOffersTheSuitesPlacementsAndPercentages) {
  start();
  frame->show();
  frame->settings.set(line::WindowSizeStep, 2);
  QStringList shown;
  int preselected = -1;
  frmWindowSize::setRunner([&](frmWindowSize &w) {
    shown << w.windowTitle() << (w.lblChoose ? w.lblChoose->text() : QString()) << w.cmdPosition->text()
          << w.cmdSize->text() << w.cmdCancel->text();
    for (int i = 0; i < w.lstPosition->count(); ++i) shown << w.lstPosition->item(i)->text();
    for (int i = 0; i < w.lstSize->count(); ++i) shown << w.lstSize->item(i)->text();
    preselected = w.lstSize->currentRow();
    w.lstSize->setCurrentRow(7);
    QTest::keyClick(w.lstSize, Qt::Key_Return);
  });
  ASSERT_TRUE(trigger("mnuWindow_ProgramSize"));
  frmWindowSize::setRunner(nullptr);
  EXPECT_EQ(shown, (QStringList{"Program window size", "Choose size or percent of screen", "&Size", "&Percent",
                                "&Cancel", " Same size as screen", " Vertical half, left", " Horizontal half, top",
                                " Vertical half, right", " Horizontal half, below", " Centre on screen",
                                " Centre with max height", "  30%", "  40%", "  50%", "  60%", "  70%", "  80%",
                                "  90%", "  95%"}));
  EXPECT_EQ(preselected, 2);
  EXPECT_EQ(frame->settings.number(line::WindowSizeStep), 7);
  const auto area = workAreaOf(frame.get());
  ASSERT_TRUE(area);
  EXPECT_NEAR(placementOf(frame.get()).width, area->width * 95 / 100, 30);
}

TEST_F(VaultTest, ProgramWindowSizeFromItsMenu) {
  start();
  frame->show();
  frmWindowSize::setRunner([](frmWindowSize &w) {
    w.lstSize->setCurrentRow(4);
    w.cmdSize->click();
  });
  ASSERT_TRUE(trigger("mnuWindow_ProgramSize"));
  frmWindowSize::setRunner(nullptr);
  EXPECT_EQ(frame->settings.number(line::WindowSizeStep), 4);
  const auto area = workAreaOf(frame.get());
  ASSERT_TRUE(area);
  EXPECT_NEAR(placementOf(frame.get()).width, area->width * 70 / 100, 30);
}

}  // namespace
}  // namespace vh::vault::test
