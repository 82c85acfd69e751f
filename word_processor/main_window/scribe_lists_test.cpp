// The recent files list and the topical list, driven from the main
// window's own menu commands.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QMenuBar>
#include <QDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <QRegularExpression>

#include "common/core/folder_tree.h"
#include "common/core/launcher.h"
#include "common/core/shell_info.h"
#include "common/core/tree_file_picker.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/current_files.h"
#include "common/file_dialogs/edit_node_window.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/tile_preview.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/file_dialogs/edit_node_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/storage_area.h"
#include "common/text_windows/wallpaper_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "word_processor/core/document_table.h"
#include "common/file_dialogs/backup_folders_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/core/recycle_bin.h"
#include "common/testing/environment_override.h"
#include "word_processor/core/file_load.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe::test {
namespace {

class ScribeListsTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmFileList::setRunner({});
    frmTopicalList::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmMyGetFile::setRunner({});
    frmTilePreview::setRunner({});
    frmYourPrograms::setRunner({});
    frmTxtInfo::setRunner({});
    frmSymbolTables::setRunner({});
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeListsTest, TheTopicalListPreviewsCtrlUOpensTheSymbolTablesForThePreview) {
  start();
  int shown = 0;
  frmSymbolTables::setRunner([&](frmSymbolTables &d) {
    ++shown;
    d.txtBoxPhonetic->setText(QStringLiteral("x"));
    d.cmdPhonetic->click();
  });
  QString preview;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.TXTextControl1->setText(QStringLiteral("ab"));
    w.TXTextControl1->setSelStart(1);
    QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_U, Qt::ControlModifier);
    // The key's Ctrl is let go, so that no later click counts as one with Ctrl.
    QTest::keyRelease(w.TXTextControl1->editor(), Qt::Key_Control);
    preview = w.TXTextControl1->text();
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(preview, QStringLiteral("axb"));
  EXPECT_EQ(Host::current().value(QStringLiteral("SymbolTableTarget")), QVariant());
}

// The preview's selection goes to the storage area, whose insertion comes
// back into the list's note, not into the document.
TEST_F(ScribeListsTest, TheTopicalListsStorageButtonInsertsBackIntoItsNote) {
  start(writeFile(QStringLiteral("d.txt"), "document"));
  QString deposit, note;
  frmClipTmp::setRunner([&deposit](frmClipTmp &area) {
    deposit = Host::current().value(QStringLiteral("ClipDepositText")).toString();
    area.TXTempClip->setText(QStringLiteral("kept"));
    area.TXTempClip->selectAll();
    area.InsertSelection();
  });
  frmTopicalList::setRunner([&note](frmTopicalList &w) {
    w.TXTextControl1->setText(QStringLiteral("preview"));
    w.TXTextControl1->selectAll();
    w.rtfTextNote->setText(QStringLiteral("note"));
    w.rtfTextNote->setSelStart(4);
    w.cmdTXCumClip->click();
    note = w.rtfTextNote->text();
    w.rtfTextNote->setDataChanged(false);
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  EXPECT_TRUE(deposit.startsWith(QStringLiteral("{\\rtf"))) << deposit.toStdString();
  EXPECT_EQ(note, QStringLiteral("notekept"));
  EXPECT_EQ(active()->TXTextControl1->text(), QStringLiteral("document"));
}

// A note holds rich text of any program; the pane shows what it can of it.
TEST_F(ScribeListsTest, TheTopicalListLeavesItsNoteAsItIsUnlessTheNoteWasEdited) {
  start();
  writeFile("texts/a.txt", "alpha");
  writeFile("work.lst", ("a.txt\r\n" + path("texts") + "/\r\n").toUtf8());
  // A style sheet, a private destination and list numbering: none of them
  // survives the pane.
  const QByteArray note =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\stylesheet{\\s1\\b Heading;}}{\\*\\myprivate keep me}"
      "\\pard\\s1 Title\\par\\pard\\fi-360\\li720{\\*\\pn\\pnlvlblt{\\pntxtb x}}Bullet\\par}";
  writeFile("work_(notes).rtf", note);
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  QString shown;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    shown = w.rtfTextNote->text();
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  EXPECT_TRUE(shown.contains(QStringLiteral("Bullet"))) << shown.toStdString();
  EXPECT_EQ(readFile("work_(notes).rtf"), note);

  // Typed in: the note is written.
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.rtfTextNote->setSelStart(0);
    w.rtfTextNote->setSelText(QStringLiteral("New line "));
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  const QByteArray written = readFile("work_(notes).rtf");
  EXPECT_NE(written, note);
  EXPECT_TRUE(written.contains("New line")) << written.toStdString();
}

TEST_F(ScribeListsTest, RecentEntryOpensAtItsCaret) {
  start();
  const QString a = writeFile("texts/a.txt", "0123456789 abcdefghij");
  G().recent.entries = {RecentList::entryText(a, 12, QDateTime::currentDateTime())};
  int shown = 0;
  frmFileList::setRunner([&](frmFileList &w) {
    ++shown;
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.mnuLoad->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_Recent"));
  EXPECT_EQ(shown, 1);
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->caption(), a);
  EXPECT_EQ(active()->TXTextControl1->selStart(), 12);
}

TEST_F(ScribeListsTest, DeletingARecentEntryBlanksOnlyThatFile) {
  start();
  const QString a = writeFile("a.rtf", "{\\rtf1 a}");
  const QString data = writeFile("data.rtf", "{\\rtf1 d}");
  const QDateTime t = QDateTime::currentDateTime();
  G().recent.entries = {RecentList::entryText(a, 0, t), RecentList::entryText(data, 0, t.addSecs(-120))};
  frmFileList::setRunner([&](frmFileList &w) {
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
      if (w.ListView1->topLevelItem(i)->text(0) == "a.rtf") w.ListView1->setCurrentItem(w.ListView1->topLevelItem(i));
    w.mnuDelete->trigger();
    w.reject();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_Recent"));
  // "a.rtf" is part of "data.rtf": that entry stays.
  ASSERT_EQ(G().recent.entries.size(), 2);
  EXPECT_TRUE(G().recent.entries[0].isEmpty());
  EXPECT_TRUE(G().recent.entries[1].startsWith(data));
}

TEST_F(ScribeListsTest, AFullListKeepsSixteenAndBrowseGoesNowhere) {
  start();
  const QString a = writeFile("a.rtf", "{\\rtf1 a}");
  G().recent.emptyWhenFull = true;
  for (int i = 0; i < kRecentLimit; ++i)
    G().recent.entries.append(RecentList::entryText(a + QString::number(i), 0, QDateTime::currentDateTime()));
  int rows = 0;
  frmFileList::setRunner([&](frmFileList &w) {
    rows = w.ListView1->topLevelItemCount();
    ASSERT_NE(w.mnuBrowse, nullptr);
    w.mnuBrowse->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_Recent"));
  EXPECT_EQ(rows, 16);
  EXPECT_EQ(G().recent.count(), 16);
  EXPECT_EQ(openWindows(), 0);
}

TEST_F(ScribeListsTest, TopicalListWrittenFromTheMenuAndItsEntryLoaded) {
  start();
  const QString a = writeFile("texts/a.rtf", "{\\rtf1 alpha}");
  const QString list = path("work.lst");
  // The list is saved through the word processor's tree picker.
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    EXPECT_TRUE(p.saveMode());
    Host::current().setValue("PickerFilePath", list);
    Host::current().DialogResult = 1;
  });
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.rtfTextNote->setText("why these files");
    w.mnuSaveList->trigger();
    w.mnuExit->trigger();
  });
  // The document's own command adds it to the list.
  LoadTextFiles(a);
  ASSERT_NE(active(), nullptr);
  ASSERT_TRUE(main->runCommand("mnuFile_AddToTopicalList"));
  ASSERT_TRUE(QFile::exists(list));
  EXPECT_EQ(readFile("work.lst"), "a.rtf\r\n" + path("texts").toUtf8() + "/\r\n");
  EXPECT_TRUE(QFile::exists(path("work_(notes).rtf")));

  // Read back from the main window's F12 command, and the entry loaded.
  active()->unloadQuietly();
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(w.rtfTextNote->text().trimmed(), "why these files");
    w.selectRow(0);
    w.mnuInternalEdit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->caption(), a);
}

TEST_F(ScribeListsTest, AddedToATopicalListWithoutAFileTheEntryIsKeptAtExit) {
  start();
  const QString a = writeFile("texts/a.rtf", "{\\rtf1 alpha}");
  ASSERT_TRUE(Host::current().keptValue("TopicalList.Path").toString().isEmpty());
  frmTopicalList::setRunner([&](frmTopicalList &w) { w.mnuExit->trigger(); });
  LoadTextFiles(a);
  ASSERT_NE(active(), nullptr);
  ASSERT_TRUE(main->runCommand("mnuFile_AddToTopicalList"));
  EXPECT_EQ(readFile("TopicalList.lst"), "a.rtf\r\n" + path("texts").toUtf8() + "/\r\n");
  // F12 shows it again.
  int rows = -1;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    rows = w.ListView1->topLevelItemCount();
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  EXPECT_EQ(rows, 1);
}

}  // namespace
}  // namespace vh::scribe::test

namespace vh::scribe::test {
namespace {

TEST_F(ScribeListsTest, CurrentFileOpenedFromTheMenuAndRecorded) {
  start();
  const QString a = writeFile("texts/a.txt", "alpha");
  writeFile("Varnholt.lst", (a + "\r\n").toUtf8());
  frmYourPrograms::setRunner([](frmYourPrograms &w) {
    w.setCurrentPlace(0);
    w.mnuLoadCurrentFile->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_YourCurrentFiles"));
  frmYourPrograms::setRunner({});
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->caption(), a);
  ASSERT_FALSE(G().recent.entries.isEmpty());
  EXPECT_TRUE(G().recent.entries[0].startsWith(a + " | "));
}

}  // namespace
}  // namespace vh::scribe::test

namespace vh::scribe::test {
namespace {

// A click on a tile shows its file large over the tiles; Enter there ticks
// the tile.
TEST_F(ScribeListsTest, ATileClickedShowsItsFileLargeOverTheTilesAndEnterTicksIt) {
  start();
  const QString file = writeFile("texts/one.txt", "the one text");
  G().recent.entries.append(RecentList::entryText(file, 0, QDateTime::currentDateTime()));
  TwipsRect tiles, large;
  QString shownText;
  frmTileShow::setRunner([&](frmTileShow &s) {
    large = placementOf(&s);
    shownText = s.TXTextControl1->text();
    QTest::keyClick(s.TXTextControl1->editor(), Qt::Key_Return);
  });
  bool ticked = false;
  frmTilePreview::setRunner([&](frmTilePreview &w) {
    tiles = placementOf(&w);
    QWidget *text = w.TXTextControl[0]->editor()->viewport();
    QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(5, 5));
    ticked = w.Check[0]->isChecked();
    w.mnuExit->trigger();
  });
  frmFileList::setRunner([](frmFileList &w) { w.mnuTileView->trigger(); });
  ASSERT_TRUE(main->runCommand("mnuFile_Recent"));
  frmTilePreview::setRunner({});
  frmTileShow::setRunner({});
  EXPECT_EQ(shownText.trimmed(), "the one text");
  EXPECT_TRUE(ticked);
  const int pixel = 15;
  EXPECT_NEAR(large.left, tiles.left + tiles.width / 8, pixel);
  EXPECT_NEAR(large.top, tiles.top + tiles.height / 8, pixel);
  EXPECT_NEAR(large.width, tiles.width * 3 / 4, pixel);
  EXPECT_NEAR(large.height, tiles.height * 3 / 4, pixel);
}

TEST_F(ScribeListsTest, TilesOfTheRecentListPagedTickedAndOpenedAtTheirCarets) {
  start();
  const QDateTime t = QDateTime::currentDateTime();
  QStringList paths;
  for (int i = 0; i < 14; ++i) {
    paths.append(writeFile(QString("texts/f%1.txt").arg(i, 2, 10, QChar('0')), "0123456789 abcdefghij"));
    G().recent.entries.append(RecentList::entryText(paths.last(), 5 + i, t.addSecs(-60 * i)));
  }
  frmTilePreview::setRunner([&](frmTilePreview &w) {
    EXPECT_EQ(w.entries().size(), 14);
    w.mnuDown->trigger();
    w.Check[1]->setChecked(true);  // the 14th, newest-first order
    w.mnuEdit->trigger();
  });
  frmFileList::setRunner([](frmFileList &w) {
    ASSERT_NE(w.mnuTileView, nullptr);
    w.mnuTileView->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_Recent"));
  frmTilePreview::setRunner({});
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->caption(), paths[13]);
  EXPECT_EQ(active()->TXTextControl1->selStart(), 18);
}

}  // namespace
}  // namespace vh::scribe::test

namespace vh::scribe::test {
namespace {

TEST_F(ScribeListsTest, StartsWithTheRecentFilesWindowWhenTheSettingsSaySo) {
  QByteArray settings;
  for (int i = 1; i <= 1245; ++i) settings += (i == 605 ? "1" : "") + QByteArray("\r\n");
  writeFile(kSettingsFileName, settings);
  int shown = 0;
  frmFileList::setRunner([&](frmFileList &) { ++shown; });
  start();
  QCoreApplication::processEvents();
  EXPECT_EQ(shown, 1);
}

// The open dialog of Ctrl+O, on the folder of the texts, with the
// program's commands found by name.
QAction *dialogCommand(frmMyGetFile &d, const char *name) { return d.findChild<QAction *>(QLatin1String(name)); }
QAction *actionNamed(QWidget &w, const char *caption) {
  for (QAction *a : w.findChildren<QAction *>())
    if (a->text() == QLatin1String(caption)) return a;
  ADD_FAILURE() << caption;
  static QAction none;
  return &none;
}

TEST_F(ScribeListsTest, OpenDialogTileViewLoadsTheTickedFile) {
  start();
  writeFile("texts/a.txt", "alpha");
  const QString b = writeFile("texts/b.txt", "beta");
  int tiles = -1;
  frmTilePreview::setRunner([&](frmTilePreview &t) {
    tiles = int(t.entries().size());
    t.Check[1]->click();
    t.mnuEdit->trigger();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(path("texts"));
    QAction *tile = dialogCommand(d, "MenuView_Tile");
    ASSERT_NE(tile, nullptr);
    tile->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_Open"));
  EXPECT_EQ(tiles, 2);
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->caption(), b);
  EXPECT_EQ(openWindows(), 1);
}

TEST_F(ScribeListsTest, TheOpenDialogsFolderTreeMarksALinkedFolder) {
  start();
  QDir().mkpath(path("texts/real"));
  ASSERT_TRUE(QFile::link(path("texts/real"), path("texts/linked")));
  QImage linked, real;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    ASSERT_TRUE(d.SetTreePath(path("texts")));
    QTreeWidgetItem *texts = d.dirTree->itemForKey(path("texts"));
    ASSERT_TRUE(texts);
    texts->setExpanded(true);
    QTreeWidgetItem *l = d.dirTree->itemForKey(path("texts/linked"));
    QTreeWidgetItem *r = d.dirTree->itemForKey(path("texts/real"));
    ASSERT_TRUE(l && r);
    linked = l->icon(0).pixmap(16).toImage();
    real = r->icon(0).pixmap(16).toImage();
    d.Cancel();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_Open"));
  const QIcon folder = systemImageList().at(GetSystemIconIndex(path("texts/real")));
  EXPECT_EQ(real, folder.pixmap(16).toImage());
  EXPECT_EQ(linked, IconWithOverlay(folder, kLinkOverlay).pixmap(16).toImage());
}

TEST_F(ScribeListsTest, DirectoryListerOpensTheTickedTileItself) {
  start();
  const QString a = writeFile("texts/a.txt", "alpha");
  const QString b = writeFile("texts/b.txt", "beta");
  LoadTextFiles(a);
  ASSERT_NE(active(), nullptr);
  frmTilePreview::setRunner([&](frmTilePreview &t) {
    t.Check[1]->click();
    t.mnuEdit->trigger();
  });
  bool stayedOpen = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(path("texts"));
    dialogCommand(d, "MenuView_Tile")->trigger();
    // The lister hands nothing back: it stays, the file is open.
    stayedOpen = d.isVisible();
    d.Cancel();
  });
  ASSERT_TRUE(main->runCommand("mnuMisc_DirList"));
  EXPECT_TRUE(stayedOpen);
  EXPECT_NE(SlotHoldingFile(b), 0);
  EXPECT_EQ(openWindows(), 2);
}

TEST_F(ScribeListsTest, CommandsOnATextAreGreyedWithoutOneAndTheListerWorksWithout) {
  start();
  ASSERT_EQ(openWindows(), 0);
  const QStringList onText = {"mnuFile_Save", "mnuView_PDF_Preview", "mnuFile_Info", "mnuEdit_Search",
                              "mnuEdit_Replace", "mnuInsert_Break", "mnuEdit_Date", "mnuInsert_Table",
                              "mnuFormat_TablePosition", "mnuMerge_GenStruct", "mnuWindow_Cascade",
                              "mnuWindow_TileHorizontal", "cmdBrowseComments"};
  const auto enabled = [&](bool on) {
    for (QMenu *m : main->menuBar()->findChildren<QMenu *>()) QMetaObject::invokeMethod(m, "aboutToShow");
    for (const QString &name : onText) {
      ASSERT_TRUE(main->action(name)) << name.toStdString();
      EXPECT_EQ(main->action(name)->isEnabled(), on) << name.toStdString();
    }
  };
  enabled(false);
  // The lister needs no text: it lists the current folder, and a file
  // chosen there to edit opens.
  const QString b = writeFile("texts/b.txt", "beta");
  QDir::setCurrent(path("texts"));
  QString listed;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    listed = d.windowTitle();
    Host::current().setValue(QStringLiteral("EditFileRequest"), b);
    d.Cancel();
  });
  ASSERT_TRUE(main->action("mnuMisc_DirList")->isEnabled());
  ASSERT_TRUE(main->runCommand("mnuMisc_DirList"));
  EXPECT_FALSE(listed.isEmpty()) << "the lister was shown";
  ASSERT_EQ(openWindows(), 1);
  enabled(true);
}

TEST_F(ScribeListsTest, OpenDialogRecentFilesAndTopicalListHandBackTheirFile) {
  start();
  const QString a = writeFile("texts/a.txt", "alpha");
  const QString c = writeFile("other/c.txt", "gamma");
  G().recent.entries = {RecentList::entryText(a, 3, QDateTime::currentDateTime())};
  writeFile("work.lst", ("c.txt\r\n" + path("other") + "/\r\n").toUtf8());
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  frmFileList::setRunner([&](frmFileList &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.mnuLoad->trigger();
  });
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    w.selectRow(0);
    w.mnuInternalEdit->trigger();
  });
  for (const char *name : {"MenuFile_RecentFiles", "mnuFile_TopicalList"}) {
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      d.show();
      QAction *command = dialogCommand(d, name);
      ASSERT_NE(command, nullptr) << name;
      EXPECT_EQ(command->shortcut(), QKeySequence(name == std::string("MenuFile_RecentFiles") ? "F5" : "F12"));
      command->trigger();
    });
    ASSERT_TRUE(main->runCommand("mnuFile_Open"));
  }
  ASSERT_EQ(openWindows(), 2);
  EXPECT_NE(SlotHoldingFile(a), 0);
  EXPECT_NE(SlotHoldingFile(c), 0);
}

TEST_F(ScribeListsTest, OpenDialogAddsTheSelectedFilesToTheTopicalList) {
  start();
  writeFile("texts/a.txt", "alpha");
  writeFile("texts/b.txt", "beta");
  writeFile("work.lst", "Drafts\r\n\r\n");
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  QStringList names;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i) names << w.ListView1->topLevelItem(i)->text(0);
    w.mnuExit->trigger();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(path("texts"));
    d.selectNames({"a.txt", "b.txt"});
    QAction *add = dialogCommand(d, "mnuFile_AddToTopicalList");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->shortcut(), QKeySequence("Shift+Ins"));
    add->trigger();
    d.Cancel();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_Open"));
  // The file added last stands below the remembered entry, the other at
  // the end.
  EXPECT_EQ(names, (QStringList{"Drafts", "b.txt", "a.txt"}));
  const QByteArray texts = path("texts").toUtf8() + "/\r\n";
  EXPECT_EQ(readFile("work.lst"), "Drafts\r\n\r\nb.txt\r\n" + texts + "a.txt\r\n" + texts);
  EXPECT_EQ(openWindows(), 0);
}

TEST_F(ScribeListsTest, CurrentFilesReadAUnicodeListByItsCharactersAndLeaveAFileThatIsNoListAsItIs) {
  start();
  const QString a = path(QString::fromUtf8("texts/Über Жук.txt"));
  const QString b = path(QString::fromUtf8("texts/b 😀.txt"));
  // An editor's "Unicode" form: UTF-16 with its byte-order mark, LF lines.
  const QString text = a + "\n" + b + "\n";
  QByteArray wide("\xFF\xFE", 2);
  wide.append(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
  writeFile("Varnholt.lst", wide);
  QStringList shown;
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    shown = w.places();
    w.setCurrentPlace(1);
    w.MoveEntryUp(1);
    prompts().queueAnswer(mb::Yes);  // saved on closing
    w.mnuQuit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_YourCurrentFiles"));
  ASSERT_GE(shown.size(), 2);
  EXPECT_EQ(shown[0], a);
  EXPECT_EQ(shown[1], b);
  const QByteArray written = readFile("Varnholt.lst");
  EXPECT_TRUE(written.startsWith((b + "\r\n" + a + "\r\n").toUtf8())) << written.left(200).toStdString();

  // A file with zero bytes (a picture) is no list: not shown, not written over.
  prompts().clear();
  const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  writeFile("Varnholt.lst", picture);
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    shown = w.places();
    w.setCurrentPlace(1);
    w.MoveEntryUp(1);
    prompts().queueAnswer(mb::Yes);
    w.mnuQuit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_YourCurrentFiles"));
  frmYourPrograms::setRunner({});
  EXPECT_EQ(readFile("Varnholt.lst"), picture);
  ASSERT_GE(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This list of files cannot be read:"))
      << prompts().messages[0].text.toStdString();
}

TEST_F(ScribeListsTest, CurrentFilesMarkTheBoxWithTheFocusAndTheCurrentFileInTheirLightColour) {
  start();
  const QColor light(253, 220, 151), dark(64, 64, 64);
  QList<QColor> seen;
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    w.txtFileName[1]->setFocus();
    QCoreApplication::processEvents();
    seen << w.txtCurrentFile->palette().color(QPalette::Base) << w.txtFileName[1]->palette().color(QPalette::Base)
         << w.txtFileName[1]->palette().color(QPalette::Text) << w.txtFileName[0]->palette().color(QPalette::Base);
    w.txtFileName[2]->setFocus();
    QCoreApplication::processEvents();
    seen << w.txtFileName[1]->palette().color(QPalette::Base) << w.txtFileName[2]->palette().color(QPalette::Base);
    w.mnuQuit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_YourCurrentFiles"));
  EXPECT_EQ(seen, (QList<QColor>{light, light, dark, QColor(Qt::white), QColor(Qt::white), light}));
}

TEST_F(ScribeListsTest, CurrentFilesTakeTheButtonColourExceptOnLoadProgramAndExit) {
  start();
  G().settings.set(609, 0x0000FF);  // red, as Windows colour values go
  G().settings.set(line::ButtonColours, 1);
  G().settings.set(line::Windows10Style, 0);
  QStringList coloured;
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    for (QPushButton *b : w.findChildren<QPushButton *>())
      if (!b->objectName().isEmpty() && b->palette().color(QPalette::Button) == QColor(Qt::red)) coloured << b->objectName();
    coloured.sort();
    w.mnuQuit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_YourCurrentFiles"));
  EXPECT_TRUE(coloured.contains("cmdLoad")) << coloured.join(" ").toStdString();
  EXPECT_TRUE(coloured.contains("cmdYourBrowser"));
  for (const char *own : {"cmdLoadCurrenFile", "cmdChooseProgram", "cmdExit"}) EXPECT_FALSE(coloured.contains(own)) << own;
}

TEST_F(ScribeListsTest, CurrentFilesSavedUnderANameMadeWithF3InThePicker) {
  start();
  QString pattern;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    EXPECT_TRUE(p.saveMode());
    p.txtFileName->setText("mine");
    QTest::keyClick(p.txtFileName, Qt::Key_F3);
    pattern = p.txtSearchSpec->currentText();
    p.Accept();
  });
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    w.mnuSaveList->trigger();
    w.mnuQuit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_YourCurrentFiles"));
  EXPECT_EQ(pattern, "*.txt");
  // Eighteen empty places.
  EXPECT_EQ(readFile(QFileInfo(Host::current().setting("CurrentFiles.Path").toString()).fileName()),
            QByteArray("\r\n").repeated(18));
  EXPECT_TRUE(Host::current().setting("CurrentFiles.Path").toString().endsWith("/mine.txt"));
}

// The picker the program asks for a file in copies and deletes the files
// marked in its list.
TEST_F(ScribeListsTest, ThePickerOfTheCurrentFilesListCopiesAndDeletesTheMarkedFiles) {
  start();
  vh::test::EnvironmentOverride env;
  env.set("XDG_DATA_HOME", path("data").toUtf8());
  setTrashFolders({path("data/Trash")});
  writeFile("texts/a.txt", "alpha");
  writeFile("texts/b.txt", "beta");
  writeFile("texts/c.txt", "gamma");
  QDir(folder()).mkpath("archive");
  QStringList left;
  frmCopyMove::setRunner([this](frmCopyMove &w) {
    w.txtFullPath->setText(path("archive"));
    prompts().queueAnswer(mb::No);  // no Explorer afterwards
    w.cmdOk->click();
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(path("texts"));
    QItemSelectionModel *marks = p.ListView1->selectionModel();
    marks->clearSelection();
    for (int row : {0, 2}) marks->select(p.ListView1->model()->index(row, 0), QItemSelectionModel::Select);
    QTest::keyClick(p.ListView1, Qt::Key_C, Qt::ControlModifier);
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(p.ListView1, Qt::Key_Delete);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Delete [ 2 ] file(s) ?");
    left = p.listedNames();
    p.Cancel();
  });
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    w.mnuSaveList->trigger();
    w.mnuQuit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_YourCurrentFiles"));
  frmCopyMove::setRunner({});
  setTrashFolders({});
  EXPECT_EQ(readFile("data/Trash/files/a.txt"), "alpha");
  EXPECT_EQ(readFile("archive/a.txt"), "alpha");
  EXPECT_EQ(readFile("archive/c.txt"), "gamma");
  EXPECT_FALSE(QFileInfo::exists(path("archive/b.txt")));
  EXPECT_EQ(left, QStringList{"b.txt"});
}

TEST_F(ScribeListsTest, TopicalEntryEditedAndItsFileDescribed) {
  start();
  writeFile("texts/a.txt", "alpha");
  writeFile("work.lst", "Old heading\r\n\r\n");
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  frmEditNode::setRunner([this](frmEditNode &e) {
    e.txtEditFile->setText("a.txt");
    e.txtEditFolder->setText(QDir::toNativeSeparators(path("texts")));
    e.cmdAccept->click();
  });
  // The file's own facts in the file-information window, no text counted.
  QString name, size, words = "(not shown)";
  int backupDirs = 0;
  frmBackupDirs::setRunner([&](frmBackupDirs &) { ++backupDirs; });
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    name = info.Text1->text();
    size = info.Label3->text();
    words = info.lblWordTotal->text();
    // The word processor's backup folders window is behind its button.
    info.cmdBackupDirs->click();
  });
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.selectRow(0);
    actionNamed(w, "Edit &grid entry")->trigger();
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 1);
    EXPECT_EQ(w.ListView1->topLevelItem(0)->text(0), "a.txt");
    actionNamed(w, "&Info on current file")->trigger();
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  frmEditNode::setRunner({});
  frmTxtInfo::setRunner({});
  frmBackupDirs::setRunner({});
  EXPECT_EQ(backupDirs, 1);
  EXPECT_EQ(name, "a.txt");
  EXPECT_EQ(size, "5");
  EXPECT_TRUE(words.isEmpty());
  EXPECT_EQ(readFile("work.lst"), "a.txt\r\n" + path("texts").toUtf8() + "/\r\n");
}

TEST_F(ScribeListsTest, TopicalEntryWhoseFileHasGoneIsDescribedAsNotYetSaved) {
  start();
  QDir().mkpath(path("texts"));
  writeFile("work.lst", "gone.txt\r\n" + path("texts").toUtf8() + "/\r\n");
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  QString name, date, size;
  int shown = 0;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    ++shown;
    name = info.Text1->text();
    date = info.Label2->text();
    size = info.Label3->text();
  });
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.selectRow(0);
    actionNamed(w, "&Info on current file")->trigger();
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  frmTxtInfo::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(name, "gone.txt");
  EXPECT_EQ(date, "(not yet saved!)");
  EXPECT_EQ(size, "0");
  EXPECT_TRUE(vh::test::PromptRecorder::current().messages.isEmpty());
}

TEST_F(ScribeListsTest, TopicalNoteSwapsTwoCharactersButNeverAcrossALineEnd) {
  start();
  writeFile("work.lst", "Heading\r\n\r\n");
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  QStringList texts;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.show();
    QWidget *note = w.rtfTextNote->editor();
    QTest::keyClicks(note, "ab");
    QTest::keyClick(note, Qt::Key_Return);
    QTest::keyClicks(note, "cd");
    // Caret at the start of the second line, then at the end of the first,
    // then between "c" and "d".
    for (int caret : {4, 2, 5}) {
      w.rtfTextNote->setSelStart(caret);
      w.rtfTextNote->setSelLength(0);
      QTest::keyClick(note, Qt::Key_S, Qt::AltModifier);
      texts << w.rtfTextNote->text();
    }
    w.mnuExitWithoutSaving->trigger();
  });
  prompts().queueAnswer(mb::Yes);  // leave without saving
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  EXPECT_EQ(texts, (QStringList{"ab\r\ncd", "ab\r\ncd", "ab\r\ndc"}));
}

TEST_F(ScribeListsTest, TopicalEntriesMoveWithTheSizeTheyShowedAndTheListIsNotReadAgain) {
  start();
  writeFile("texts/a.txt", "alpha");
  writeFile("texts/b.txt", "beta");
  const QByteArray folder = path("texts").toUtf8() + "/";
  writeFile("work.lst", "a.txt\r\n" + folder + "\r\nb.txt\r\n" + folder + "\r\nNotes\r\n\r\n");
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  QStringList rows;
  const auto shown = [&rows](frmTopicalList &w) {
    QStringList texts;
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
      texts << w.ListView1->topLevelItem(i)->text(0) + " " + w.ListView1->topLevelItem(i)->text(2);
    rows << texts.join(" | ");
  };
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    // The files change on disk while the list is open.
    writeFile("texts/b.txt", "beta beta");
    writeFile("texts/a.txt", "alpha alpha");
    w.selectRow(1);
    w.cmdUpArrow->click();
    shown(w);
    w.cmdDownArrow->click();
    shown(w);
    actionNamed(w, "Separat&or")->trigger();
    shown(w);
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  EXPECT_EQ(rows, (QStringList{"b.txt 4 | a.txt 5 | Notes ", "a.txt 5 | b.txt 4 | Notes ",
                               "a.txt 5 | b.txt 4 | Notes  | " + topicalSeparatorText() + " "}));
}

TEST_F(ScribeListsTest, ANewTopicalListCountsItsFilesBesideItems) {
  start();
  Host::current().setSetting("TopicalList.Path", path("lists/new.lst"));
  QString count = "(not shown)";
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    count = w.Label2->text();
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  EXPECT_EQ(count, " 0");
}

TEST_F(ScribeListsTest, TopicalListReachesTheClockWallpaperAndYourProgram) {
  start();
  writeFile("texts/a.txt", "alpha");
  writeFile("work.lst", "a.txt\r\n" + path("texts").toUtf8() + "\r\n");
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  Host::current().setSetting("YourProgram.Path", writeFile("bin/editor", "#!/bin/sh\n"));
  QStringList shown;
  frmShowTimer::setRunner([&](frmShowTimer &) { shown << "clock"; });
  frmWallpaper::setRunner([&](frmWallpaper &) { shown << "wallpaper"; });
  frmSetYourProg::setRunner([&](frmSetYourProg &d) {
    shown << "your program " + d.lblCurrentFile->text();
    EXPECT_EQ(d.prgText1->text(), path("bin/editor"));
  });
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.selectRow(0);
    w.mnuTimeAndDate->trigger();
    w.mnuWallpaper->trigger();
    w.mnuYourProgram->trigger();
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  frmShowTimer::setRunner({});
  frmWallpaper::setRunner({});
  frmSetYourProg::setRunner({});
  EXPECT_EQ(shown, (QStringList{"clock", "wallpaper", "your program a.txt"}));
  EXPECT_TRUE(vh::test::PromptRecorder::current().messages.isEmpty());
}

}  // namespace
}  // namespace vh::scribe::test

#include <QApplication>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>

#include "word_processor/core/scribe_globals.h"

namespace vh::scribe::test {
namespace {

// The topical list from the main window's F12 command: its buttons, its
// pop-up menu, the keys of the list and the command bar, and its dividers
// kept in the settings file.
TEST_F(ScribeListsTest, TheTopicalListsButtonsPopUpKeysAndDividersWorkInTheProgram) {
  start();
  for (const char *name : {"a.txt", "b.txt", "c.txt"}) writeFile(QStringLiteral("texts/") + QLatin1String(name), "text");
  const QByteArray folder = path("texts").toUtf8() + "/";
  writeFile("work.lst", "a.txt\r\n" + folder + "\r\nb.txt\r\n" + folder + "\r\nc.txt\r\n" + folder + "\r\n");
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  Host::current().setSetting("TopicalList.Preview", 1);
  auto &said = vh::test::PromptRecorder::current().messages;
  int clocks = 0;
  frmShowTimer::setRunner([&](frmShowTimer &) { ++clocks; });
  QList<int> dividers;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.resize(1200, 800);
    w.show();
    QApplication::setActiveWindow(&w);
    // Every command button is there and shown in this program's form.
    const QList<QToolButton *> buttons = {
        w.cmdLoad,       w.cmdSave,      w.cmdExit,      w.cmdUpArrow,     w.cmdDownArrow,      w.cmdInternalEdit,
        w.cmdExternalEdit, w.cmdViewFile, w.cmdFileFolder, w.cmdExplorer,  w.cmdCalendar,       w.cmdYourProgram,
        w.cmdFindFile,   w.cmdClock,     w.cmdInfo,      w.cmdWebsites,    w.cmdCentreOnScreen, w.cmdResetSplitter};
    for (QToolButton *b : buttons) {
      ASSERT_NE(b, nullptr);
      EXPECT_TRUE(b->isVisibleTo(&w)) << b->objectName().toStdString();
    }
    // The arrows move the selected entry down and back up.
    w.selectRow(0);
    w.cmdDownArrow->click();
    ASSERT_EQ(w.entries().size(), 3);
    EXPECT_EQ(w.entries()[1].name, QStringLiteral("a.txt"));
    EXPECT_EQ(w.selectedRow(), 1);
    w.cmdUpArrow->click();
    EXPECT_EQ(w.entries()[0].name, QStringLiteral("a.txt"));
    // The clock button.
    w.cmdClock->click();
    EXPECT_EQ(clocks, 1);
    // The right button released over the list opens its menu.
    const QPoint at = w.ListView1->visualItemRect(w.ListView1->topLevelItem(0)).center();
    QTest::mouseRelease(w.ListView1->viewport(), Qt::RightButton, Qt::NoModifier, at);
    EXPECT_TRUE(w.mnuPopupMenu->isVisible());
    QStringList entries;
    for (QAction *a : w.mnuPopupMenu->actions())
      if (!a->isSeparator()) entries << a->text();
    EXPECT_EQ(entries, (QStringList{"Internal edit", "External edit", "View file", "Get list", "Save list", "Remove item",
                                    "Remove all", "Word", "Excel", "Powerpoint", "Exit this level"}));
    w.mnuPopupMenu->hide();
    // The focus cycle: list, preview, command bar, list.
    const auto focusIn = [](QWidget *pane) {
      QWidget *f = QApplication::focusWidget();
      return f && (f == pane || pane->isAncestorOf(f));
    };
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(focusIn(w.TXTextControl1));
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(focusIn(w.iGridListBar));
    // The bar's own keys move the window beside the main window (or say
    // that the screen has no room for it there).
    said.clear();
    QTest::keyClick(w.iGridListBar, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    const int leftX = w.x();
    QTest::keyClick(w.iGridListBar, Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(w.x() != leftX || !said.isEmpty());
    EXPECT_TRUE(focusIn(w.iGridListBar));
    QTest::keyClick(w.iGridListBar, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(focusIn(w.ListView1));
    // Keys of the list that start programs: each is started or named as
    // missing, none says it is not available.
    said.clear();
    QTest::keyClick(w.ListView1, Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said.last().text.contains(QStringLiteral("SmallExplorer"))) << said.last().text.toStdString();
    QTest::keyClick(w.ListView1, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(said.size(), 2);
    QTest::keyClick(w.ListView1, Qt::Key_F1, Qt::ControlModifier);  // "&Small Explorer"
    EXPECT_EQ(said.size(), 3);
    QTest::keyClick(w.ListView1, Qt::Key_B, Qt::AltModifier);  // the browser
    QTest::keyClick(w.ListView1, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(w.ListView1, Qt::Key_J, Qt::ControlModifier);  // the text editor
    EXPECT_EQ(said.size(), 6);
    for (const MessageRequest &m : said) EXPECT_FALSE(m.text.contains(QStringLiteral("not available")));
    QTest::keyClick(w.ListView1, Qt::Key_F11, Qt::ControlModifier);
    QTest::keyClick(w.ListView1, Qt::Key_F11, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(clocks, 3);
    // The dividers where the user left them.
    const int height = w.imgSplitH->height(), width = w.imgSplitV->width();
    w.imgSplitH->setSizes({120, height - 120});
    w.imgSplitV->setSizes({300, width - 300});
    dividers = {w.imgSplitH->sizes()[0], w.imgSplitV->sizes()[0]};
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  ASSERT_EQ(dividers.size(), 2);
  EXPECT_EQ(G().settings.number(1244), dividers[0]);
  EXPECT_EQ(G().settings.number(588), dividers[1]);
  // Opened again, the window puts them back there.
  QList<int> again;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.resize(1200, 800);
    w.show();
    again = {w.imgSplitH->sizes()[0], w.imgSplitV->sizes()[0]};
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  frmShowTimer::setRunner({});
  EXPECT_EQ(again, dividers);
  // The moved entries were written back in their order.
  EXPECT_TRUE(readFile("work.lst").startsWith("a.txt\r\n"));
}

// The website list's "Your &program" opens the program's own window, as
// its file dialog's F9 does.
// Ctrl+Alt+X in its edit boxes shows the active text's folder, as in its
// list.
TEST_F(ScribeListsTest, TheWebsiteListsYourProgramOpensTheProgramsWindow) {
  const QString text = writeFile("texts/a.txt", "alpha");
  start(text);
  int shown = 0;
  frmSetYourProg::setRunner([&](frmSetYourProg &) { ++shown; });
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &url) {
    opened << url;
    return true;
  });
  // From the menu the list stands beside the texts.
  ASSERT_TRUE(main->runCommand("mnuMisc_WebList"));
  frmWebList *list = frmWebList::openBeside();
  ASSERT_TRUE(list);
  [&](frmWebList &w) {
    ASSERT_TRUE(w.mnuMisc);
    for (QAction *a : w.mnuMisc->actions())
      if (a->text() == QStringLiteral("Your &program")) a->trigger();
    w.show();
    w.AddItem();
    // Not the folder the current one happens to be.
    QDir::setCurrent(folder());
    QTest::keyClick(w.txtName, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    w.RejectEdit();
    w.ListChanged = 0;
    w.close();
  }(*list);
  frmSetYourProg::setRunner({});
  setUrlOpener({});
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toLocalFile(), path("texts"));
  EXPECT_TRUE(vh::test::PromptRecorder::current().messages.isEmpty());
}

// A double click on a file of the favourite locations' second list hands
// it to the program for its type.
TEST_F(ScribeListsTest, AFileOfTheFavouriteLocationsGoesWhereItsEndingSays) {
  start();
  writeFile("texts/clip.mp4", "x");
  writeFile("FavouriteLocations.lst", "; mine\r\n" + path("texts").toUtf8() + "\r\n");
  // A command of the text: a text is open.
  ASSERT_TRUE(main->runCommand("mnuFile_New"));
  auto &prompts = vh::test::PromptRecorder::current();
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    w.show();
    w.selectIndex(0);
    const QList<QListWidgetItem *> files = w.List2->findItems("clip.mp4", Qt::MatchExactly);
    ASSERT_EQ(files.size(), 1);
    w.List2->setCurrentItem(files[0]);
    prompts.clear();
    Q_EMIT w.List2->itemDoubleClicked(files[0]);
    w.close();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_FavouriteLocations"));
  frmFavouriteLocations::setRunner({});
  ASSERT_EQ(prompts.messages.size(), 1);
  EXPECT_EQ(prompts.messages[0].text, "View mode not possible (file not a text). ");
}

// "&Favourite locations" (Ctrl+Shift+F12): the folder chosen there is
// where the open dialog starts, this once.
TEST_F(ScribeListsTest, FavouriteLocationsOpenTheOpenDialogInTheChosenFolder) {
  start();
  writeFile("texts/a.txt", "alpha");
  writeFile("FavouriteLocations.lst", "; mine\r\n" + path("texts").toUtf8() + "\r\n");
  const QString before = G().settings.text(line::DefaultFolder);
  ASSERT_TRUE(main->runCommand("mnuFile_New"));
  int favourites = 0;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    ++favourites;
    w.show();
    w.selectIndex(0);
    w.GotoFolder();
  });
  QString listed;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    listed = d.listedFolder();
    d.Cancel();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_FavouriteLocations"));
  frmFavouriteLocations::setRunner({});
  EXPECT_EQ(favourites, 1);
  EXPECT_EQ(listed, path("texts"));
  EXPECT_EQ(G().settings.text(line::DefaultFolder), before);
  EXPECT_TRUE(vh::test::PromptRecorder::current().messages.isEmpty());
}

// A notes file beside the new name of "&Save list as ..." may belong to
// another list: it is left alone, and the note goes on to its own file.
// The note's own file is no place for the list.
TEST_F(ScribeListsTest, SaveListAsLeavesTheNotesFileOfTheNewNameAlone) {
  start();
  writeFile("texts/a.txt", "alpha");
  writeFile("work.lst", "a.txt\r\n" + path("texts").toUtf8() + "\r\n");
  const QByteArray others = "{\\rtf1 the other list's note\\par}";
  writeFile("other_(notes).rtf", others);
  Host::current().setSetting(QStringLiteral("TopicalList.Path"), path("work.lst"));
  QStringList names{path("work_(notes).rtf"), path("other.lst")};
  frmGetFileFromTree::setRunner([&names](frmGetFileFromTree &p) {
    EXPECT_TRUE(p.saveMode());
    Host::current().setValue("PickerFilePath", names.takeFirst());
    Host::current().DialogResult = 1;
  });
  QString caption;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.rtfTextNote->setText(QStringLiteral("travels"));
    prompts().queueAnswer(mb::Ok);
    w.mnuSaveList->trigger();
    w.mnuSaveList->trigger();
    caption = w.windowTitle();
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This is the notes file of the list")));
  EXPECT_TRUE(caption.endsWith(QStringLiteral("other.lst"))) << caption.toStdString();
  EXPECT_TRUE(readFile("other.lst").startsWith("a.txt\r\n"));
  EXPECT_EQ(readFile("other_(notes).rtf"), others);
  EXPECT_TRUE(readFile("work_(notes).rtf").contains("travels"));
}

TEST_F(ScribeListsTest, YourProgramsOkStartsTheProgramTheBoxNamesAndNeverTheOneStoredBefore) {
  start();
  writeFile("texts/ a b.txt ", "alpha");
  writeFile("work.lst", " a b.txt \r\n" + path("texts").toUtf8() + "\r\n");
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  const QString stored = writeFile("bin/editor", "#!/bin/sh\n");
  const QString other = writeFile("bin/other", "#!/bin/sh\n");
  Host::current().setSetting("YourProgram.Path", stored);
  Host::current().setSetting("YourProgram.LoadFile", 1);
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  Host::current().setSetting("NameBox.FontName", "Liberation Serif");
  Host::current().setSetting("NameBox.FontSize", 13);
  QStringList form;
  frmSetYourProg::setRunner([&](frmSetYourProg &d) {
    form << d.chkLoadCurrentFile->text() << (d.cmdBrowse2 ? "Get file" : "no Get file") << d.prgText1->font().family()
         << QString::number(d.prgText1->font().pointSize()) << d.lblCurrentFile->text() << d.lblCurDir->text();
    // Typed over the stored program, naming no file.
    d.prgText1->setText(path("bin/missing"));
    d.cmdOk->click();
    d.prgText1->setText(other);
    d.cmdOk->click();
  });
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.selectRow(0);
    w.mnuYourProgram->trigger();
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  setProgramStarter({});
  frmSetYourProg::setRunner({});
  const auto &messages = vh::test::PromptRecorder::current().messages;
  ASSERT_EQ(messages.size(), 1);
  EXPECT_EQ(messages[0].text, "Cannot locate this program:\r\n\r\n" + path("bin/missing"));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, other);
  EXPECT_EQ(started[0].arguments, QStringList{path("texts/ a b.txt ")});
  EXPECT_EQ(Host::current().setting("YourProgram.Path").toString(), other);
  EXPECT_EQ(form, (QStringList{"&Load current file with program ?", "no Get file", "Liberation Serif", "13",
                               " a b.txt ", path("texts") + "/"}));
}

TEST_F(ScribeListsTest, ThePreviewIsNeverSavedOverAFileItCouldNotReadWhole) {
  start();
  const QByteArray picture = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Hello {\\pict\\pngblip 89504e47}\\par}";
  const QString rtf = writeFile(QString::fromUtf8("texts/Bild Ü.rtf"), picture);
  writeFile("work.lst", QString::fromUtf8("Bild Ü.rtf\r\n").toUtf8() + path("texts").toUtf8() + "\r\n");
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  Host::current().setSetting("TopicalList.Preview", 1);
  QString target;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.txtFileName->setText(target);
    prompts().queueAnswer(mb::Yes);  // any overwrite question
    p.Accept();
  });
  QStringList said;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.selectRow(0);
    w.ListView1_Click();
    ASSERT_EQ(w.previewFile(), rtf);
    w.TXTextControl1->setSelStart(0);
    w.TXTextControl1->setSelText("Z");
    target = rtf;
    prompts().clear();
    w.cmdTXSaveAs->click();
    for (const auto &m : prompts().messages) said << m.text;
    EXPECT_TRUE(w.TXTextControl1->dataChanged());
    // Under another name it is saved.
    target = path("texts/copy.rtf");
    w.cmdTXSaveAs->click();
    EXPECT_FALSE(w.TXTextControl1->dataChanged());
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  EXPECT_EQ(readFile(QString::fromUtf8("texts/Bild Ü.rtf")), picture);
  ASSERT_FALSE(said.isEmpty());
  EXPECT_TRUE(said.last().startsWith("This text is not saved over its file, which was not read whole :"))
      << said.join(" | ").toStdString();
  EXPECT_TRUE(QFileInfo(path("texts/copy.rtf")).isFile());
}

TEST_F(ScribeListsTest, ANoteWhosePicturesThePaneCannotHoldIsNotWrittenOverUnasked) {
  start();
  writeFile("texts/a.txt", "alpha");
  writeFile("work.lst", "a.txt\r\n" + path("texts").toUtf8() + "\r\n");
  const QByteArray note = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Gr\\'fc\\'dfe {\\pict\\pngblip 89504e47}\\par}";
  writeFile("work_(notes).rtf", note);
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  QStringList said;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    for (const auto &m : prompts().messages) said << m.text;
    w.rtfTextNote->setSelStart(0);
    w.rtfTextNote->setSelText(QString::fromUtf8("😀 "));
    prompts().clear();
    prompts().queueAnswer(mb::No);   // not written over the note file
    prompts().queueAnswer(mb::Yes);  // closed without saving the note
    w.mnuExit->trigger();
    for (const auto &m : prompts().messages) said << m.text;
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  EXPECT_EQ(readFile("work_(notes).rtf"), note);
  ASSERT_EQ(said.size(), 3) << said.join(" | ").toStdString();
  EXPECT_TRUE(said[0].startsWith("The notes file cannot be read and is left as it is:")) << said[0].toStdString();
  EXPECT_TRUE(said[1].endsWith("Write the note shown here over it?")) << said[1].toStdString();
  EXPECT_EQ(said[2], "Close the window without saving the note ?");
}

TEST_F(ScribeListsTest, ViewFileHandsAVideoWhoseNameBeginsWithADashToTheVideoProgramAndSaysWhenItWillNotStart) {
  start();
  const QString video = writeFile(QString::fromUtf8("texts/-Film \"1\" #2 %3 .mpeg"), "data");
  writeFile("work.lst", QString::fromUtf8("-Film \"1\" #2 %3 .mpeg\r\n").toUtf8() + path("texts").toUtf8() + "\r\n");
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  const QString player = writeFile("bin/player", "#!/bin/sh\n");
  Host::current().setSetting("VideoProgram", player);
  QList<ProgramStart> started;
  bool starts = true;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return starts;
  });
  QStringList said;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.selectRow(0);
    prompts().clear();
    w.mnuViewFile->trigger();
    starts = false;
    w.mnuViewFile->trigger();
    for (const auto &m : prompts().messages) said << m.text;
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  setProgramStarter({});
  ASSERT_EQ(started.size(), 2);
  EXPECT_EQ(started[0].program, player);
  EXPECT_EQ(started[0].arguments, QStringList{video});
  ASSERT_EQ(said.size(), 1) << said.join(" | ").toStdString();
  EXPECT_TRUE(said[0].startsWith("The program could not be started:")) << said[0].toStdString();
}

TEST_F(ScribeListsTest, ThePreviewNamesAPipeAndADeviceAsNoDisplayableFileAndAMissingOneAsNotFound) {
  start();
  QDir(folder()).mkpath("texts");
  ASSERT_EQ(::mkfifo(path("texts/pipe.txt").toLocal8Bit().constData(), 0600), 0);
  ASSERT_TRUE(QFile::link("/dev/zero", path("texts/zero.txt")));
  QByteArray list;
  for (const char *name : {"pipe.txt", "zero.txt", "gone.txt"}) list += QByteArray(name) + "\r\n" + path("texts").toUtf8() + "\r\n";
  writeFile("work.lst", list);
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  Host::current().setSetting("TopicalList.Preview", 1);
  QStringList shown;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    for (int row = 0; row < 3; ++row) {
      w.selectRow(row);
      w.ListView1_Click();
      shown << w.TXTextControl1->text().split(QRegularExpression("[\r\n]+"), Qt::SkipEmptyParts).value(0);
    }
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  EXPECT_EQ(shown, (QStringList{"Not a displayable text file:", "Not a displayable text file:", "File not found:"}));
}

TEST_F(ScribeListsTest, ThePreviewIsNeverSavedOverATextADocumentWindowHolds) {
  start();
  writeFile("texts/a.txt", "alpha");
  const QString open = writeFile("texts/open.rtf", "{\\rtf1\\ansi beta\\par}");
  const QByteArray before = readFile("texts/open.rtf");
  ASSERT_TRUE(QFile::link(open, path("texts/link.rtf")));
  LoadTextFiles(open);
  writeFile("work.lst", "a.txt\r\n" + path("texts").toUtf8() + "\r\n");
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  Host::current().setSetting("TopicalList.Preview", 1);
  QString target;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.txtFileName->setText(target);
    prompts().queueAnswer(mb::Yes);  // any overwrite question
    p.Accept();
  });
  QStringList said;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.selectRow(0);
    w.ListView1_Click();
    for (const QString &name : {open, path("texts/link.rtf")}) {
      target = name;
      prompts().clear();
      w.cmdTXSaveAs->click();
      said << (prompts().messages.isEmpty() ? QString() : prompts().messages.last().text.section("\r\n", 0, 0));
    }
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  EXPECT_EQ(readFile("texts/open.rtf"), before);
  EXPECT_EQ(said, (QStringList{"This file is open in another window:", "This file is open in another window:"}));
}

// A browser typed by its bare name is the one on the search path, never a
// namesake in the current folder: the window says which it found, keeps
// the name as typed, and the start takes the same program.
TEST_F(ScribeListsTest, TheBrowserAcceptedByItsNameIsTheOneOnTheSearchPathNeverOneInTheCurrentFolder) {
  start();
  const QString browser = writeFile("bin/browser", "#!/bin/sh\n");
  ASSERT_TRUE(QFile::setPermissions(browser, QFile::permissions(browser) | QFileDevice::ExeOwner));
  writeFile("here/namesake", "#!/bin/sh\n");
  const QByteArray savedPath = qgetenv("PATH");
  qputenv("PATH", QFile::encodeName(path("bin")) + ":" + savedPath);
  G().settings.set(line::BrowserProgram, QString());
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  const QString before = QDir::currentPath();
  bool namesakeFound = true;
  frmLocationsOfProgs::setRunner([&](frmLocationsOfProgs &w) {
    QDir::setCurrent(path("here"));
    w.prgText1->setText("namesake");
    namesakeFound = w.exists();
    w.prgText1->setText("browser");
    EXPECT_TRUE(w.exists());
    w.cmdAccept->click();
    QDir::setCurrent(before);
  });
  ASSERT_TRUE(main->runCommand("mnuMisc_Browser"));
  frmLocationsOfProgs::setRunner({});
  setProgramStarter({});
  qputenv("PATH", savedPath);
  EXPECT_FALSE(namesakeFound) << "a program standing only in the current folder is not found";
  EXPECT_EQ(G().settings.text(line::BrowserProgram), "browser");
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, browser);
}

TEST_F(ScribeListsTest, InternalEditLoadsAFileWhoseNameHasBlanksAtBothEndsAndQuotes) {
  start();
  const QString name = QString::fromUtf8(" Grüße \"x\" #1 %20 ");
  const QString file = writeFile("texts/" + name, "alpha");
  writeFile("work.lst", name.toUtf8() + "\r\n" + path("texts").toUtf8() + "\r\n");
  Host::current().setSetting("TopicalList.Path", path("work.lst"));
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.selectRow(0);
    w.mnuInternalEdit->trigger();
  });
  ASSERT_TRUE(main->runCommand("mnuFile_TopicalList"));
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->caption(), file);
  EXPECT_EQ(active()->TXTextControl1->text(), "alpha");
}

}  // namespace
}  // namespace vh::scribe::test
