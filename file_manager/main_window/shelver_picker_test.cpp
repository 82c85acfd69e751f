#include "file_manager/main_window/shelver_picker.h"

#include <cstdio>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QClipboard>
#include <QGroupBox>
#include <QTest>
#include <QTreeWidget>

#include "common/core/brief_help.h"
#include "common/core/file_helpers.h"
#include "common/format_dialogs/help_editor_window.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/name_dialogs.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/folder_op_notice.h"
#include "common/file_dialogs/file_calls_window.h"
#include <QListWidget>
#include <QTextEdit>
#include "common/file_dialogs/name_entry_windows.h"
#include "common/platform/system/units.h"
#include "common/file_dialogs/todays_folders_window.h"
#include "common/file_dialogs/unicode_names_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "common/platform/system/vb_format.h"
#include "file_manager/core/program_choice_window.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/dir_info_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class ShelverPickerTest : public ShelverFixture {
 protected:
  void TearDown() override {
    frmGetFileFromTree::setRunner({});
    frmFavouriteLocations::setRunner({});
    frmFoldersToday::setRunner({});
    frmSpaceBarAction::setRunner({});
    frmFileCalls::setRunner({});
    ShelverFixture::TearDown();
  }
  frmGetFileFromTree *browser() const { return dynamic_cast<frmGetFileFromTree *>(window->browser_.data()); }
  static QAction *menuEntry(frmGetFileFromTree &p, const char *name) {
    return p.menuBar->findChild<QAction *>(QString::fromLatin1(name));
  }
  QString value(const char *name) const { return Host::current().value(QString::fromLatin1(name)).toString(); }
};

TEST_F(ShelverPickerTest, DirectoryInfoShowsTheFileManagersShortFormAndPutsItInTheClipboard) {
  start({root});
  window->ListedTotalBytes = 12288;
  run("Bro&wse files and folders");
  frmGetFileFromTree *p = browser();
  ASSERT_NE(p, nullptr);
  QStringList labels;
  QString clip;
  int shown = 0;
  frmDirInfo2::setRunner([&](frmDirInfo2 &w) {
    ++shown;
    labels = QStringList{w.frameFolder->title(), w.Label1->text(), w.Label2->text(), w.Label3->text()};
    EXPECT_TRUE(w.lblTotalSize->text().startsWith("Total space: "));
    EXPECT_TRUE(w.lblFreeSpace->text().startsWith("Free space: "));
    w.cmdPutInClipboard->click();
    clip = QApplication::clipboard()->text();
    w.cmdOk->click();
  });
  // The menu entry and the picker's own button.
  menuEntry(*p, "mnuDirInfo")->trigger();
  ASSERT_NE(p->cmdDirInfo, nullptr);
  p->cmdDirInfo->click();
  frmDirInfo2::setRunner({});
  p->close();
  EXPECT_EQ(shown, 2);
  ASSERT_EQ(labels.size(), 4);
  EXPECT_EQ(labels[0], " " + p->currentFolder() + " ");
  EXPECT_EQ(labels[1], "No. of files: " + QString::number(p->listedNames().size()));
  EXPECT_EQ(labels[2], "Total size: 12,288");
  EXPECT_TRUE(labels[3].startsWith("File template: "));
  EXPECT_TRUE(clip.startsWith("Folder: " + p->currentFolder() + "\r\n\r\nNo. of files: ")) << clip.toStdString();
  EXPECT_TRUE(clip.contains("\r\n\r\nDrive: \r\n\r\nTotal space: "));
  // Each press tells how to paste it.
  EXPECT_EQ(messages().size(), 2) << messages().join("|").toStdString();
}

TEST_F(ShelverPickerTest, DirectoryInfoShowsAListingOfNoBytesAsZero) {
  start({root});
  window->ListedTotalBytes = 0;
  run("Bro&wse files and folders");
  frmGetFileFromTree *p = browser();
  ASSERT_NE(p, nullptr);
  QString total;
  frmDirInfo2::setRunner([&](frmDirInfo2 &w) {
    total = w.Label2->text();
    w.cmdOk->click();
  });
  p->cmdDirInfo->click();
  frmDirInfo2::setRunner({});
  p->close();
  EXPECT_EQ(total, "Total size: 0");
}

TEST(ShelverPickerNames, F3CyclesTheEndingByTheEditorThatSaves) {
  struct Case {
    const char *name;
    int kind;
    const char *becomes, *pattern;
  };
  const Case cases[] = {
      {"a.rtf", 1, "a.txt", "*.txt"},   {"a.TXT", 1, "a.rtf", "*.rtf"},    {"a.docx", 2, "a.txt", "*.txt"},
      {"a.txt", 2, "a.rtf", "*.rtf"},   {"a.RTF", 2, "a.docx", "*.docx"},  {"notes", 1, "notes.txt", "*.txt"},
      {"notes", 2, "notes.txt", "*.txt"}, {"a.pdf", 2, "a.pdf", ""},       {"a.rtf", 0, "a.rtf", ""},
      {"a.docx", 1, "a.docx", ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const PickerNameCycle next = cycleNameForEditor(c.name, c.kind);
    EXPECT_EQ(next.name, c.becomes);
    EXPECT_EQ(next.pattern, c.pattern);
  }
}

TEST_F(ShelverPickerTest, BrowseOpensBesideTheWindowWithItsSideBarAndMenusAndOnlyBrowses) {
  start({root});
  run("Bro&wse files and folders");
  frmGetFileFromTree *p = browser();
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isVisible());
  EXPECT_FALSE(p->isModal()) << "the main window goes on while it is open";
  EXPECT_EQ(p->windowTitle(), "Save data to disk");
  EXPECT_EQ(p->currentFolder(), root);
  EXPECT_TRUE(p->listedNames().contains("Jan1.txt"));
  // Browsing only: the bar's Proceed and the menu's are off.
  EXPECT_FALSE(p->cmdOk->isEnabled());
  EXPECT_FALSE(menuEntry(*p, "mnuAccept")->isEnabled());
  QStringList menus;
  for (QAction *a : p->menuBar->actions()) menus << a->text();
  EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&Folders", "&Misc", "&Help"}));
  ASSERT_NE(p->iGridListBar, nullptr);
  QStringList rows;
  for (int i = 0; i < p->iGridListBar->count(); ++i) rows << p->iGridListBar->item(i)->text();
  EXPECT_EQ(rows, pickerSideBarCaptions());
  EXPECT_EQ(rows.size(), 14);
  EXPECT_EQ(p->txtSearchSpec->count(), 19);
  EXPECT_EQ(p->txtSearchSpec->itemText(18), "*.ini");
  // The "&Proceed" button, Enter and a double click still choose.
  ASSERT_TRUE(p->selectName("Jan2.txt"));
  p->ListView1->setFocus();
  QTest::keyClick(p->ListView1, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(Host::current().DialogResult, 1);
  EXPECT_EQ(value("PickerPath"), root + "/Jan2.txt");
  EXPECT_EQ(value("PickerStartFolder"), root) << "the next opening starts where this one ended";
  // Ctrl+F5 in the file list opens it the same way.
  window->activateWindow();
  QApplication::setActiveWindow(window.get());
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_F5, Qt::ControlModifier);
  QApplication::processEvents();
  ASSERT_NE(browser(), nullptr);
  EXPECT_TRUE(browser()->isVisible());
  browser()->close();
}

TEST_F(ShelverPickerTest, EveryOtherWayOutLeavesNothingChosenAndResultZero) {
  start({root});
  struct Case {
    const char *what;
    std::function<void(frmGetFileFromTree &)> leave;
  };
  const QList<Case> cases = {
      {"the side bar's Exit this level, by Enter",
       [](frmGetFileFromTree &p) {
         p.iGridListBar->setCurrentRow(13);
         p.iGridListBar->setFocus();
         QTest::keyClick(p.iGridListBar, Qt::Key_Return);
       }},
      {"the menu's Exit", [](frmGetFileFromTree &p) { menuEntry(p, "mnuExit")->trigger(); }},
      {"the title bar", [](frmGetFileFromTree &p) { p.close(); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // A rename or another window left its own result behind.
    Host::current().DialogResult = 1;
    run("Bro&wse files and folders");
    frmGetFileFromTree *p = browser();
    ASSERT_NE(p, nullptr);
    p->selectName("Jan1.txt");
    c.leave(*p);
    QApplication::processEvents();
    EXPECT_EQ(Host::current().DialogResult, 0);
    EXPECT_EQ(value("PickerPath"), "");
    EXPECT_EQ(value("PickerPattern"), "0");
  }
}

TEST_F(ShelverPickerTest, ModesOpenSaveAndFolderThroughTheProgramsPickRoutines) {
  start({root});
  // Open: the suggested path's folder starts the picker and its name fills
  // the name box.
  QDir().mkpath(root + "/Sub");
  writeFile("texts/Sub/Report.rtf", "{\\rtf1 x}");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    EXPECT_EQ(p.currentFolder(), root + "/Sub");
    EXPECT_EQ(p.txtFileName->text(), "Report.rtf");
    EXPECT_NE(p.iGridListBar, nullptr) << "VH_Shelver's own form";
    EXPECT_TRUE(p.cmdOk->isEnabled());
    p.cmdProceed->click();
  });
  EXPECT_EQ(pickShelverFile(*window, "Load", "*.rtf", root + "/Sub/Report.rtf", false), root + "/Sub/Report.rtf");

  // Save: an existing file asks, in the window that shows its disk
  // version; No keeps the window with nothing chosen.
  int asked = 0, questions = 0;
  frmAskOverwrite::setRunner([&](frmAskOverwrite &q) {
    ++questions;
    (questions == 1 ? q.cmdNo : q.cmdYes)->click();
  });
  bool closed = false;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    QObject::connect(&p, &QDialog::finished, [&] { closed = true; });
    EXPECT_EQ(p.cmdProceed->text(), "&Save");
    EXPECT_EQ(p.txtFileName->palette().color(QPalette::Base), QColor(248, 241, 241));
    EXPECT_EQ(p.cmdOk->toolTip(), "Save data under file name entered");
    p.txtFileName->setText("Jan1.txt");
    p.cmdProceed->click();
    asked = questions;
    EXPECT_FALSE(closed) << "No keeps the picker for another name";
    EXPECT_EQ(Host::current().DialogResult, 0);
    EXPECT_EQ(value("PickerPath"), "");
    p.cmdProceed->click();
  });
  EXPECT_EQ(pickShelverFile(*window, "Save", "*.*", root + "/x.txt", true), root + "/Jan1.txt");
  frmAskOverwrite::setRunner({});
  EXPECT_EQ(asked, 1);

  // Folder: the folder shown, whatever file is selected.
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(root + "/Sub");
    p.selectName("Report.rtf");
    p.Accept();
  });
  EXPECT_EQ(pickShelverFolder(*window, "Folder", root), root + "/Sub");
  EXPECT_EQ(value("PickerFolderMode"), "0");
}

// The question before a save over a file opens where the user left it in
// the last run: its place is kept in the settings file.
TEST_F(ShelverPickerTest, TheOverwriteQuestionKeepsItsPlaceInTheSettings) {
  start({root});
  TwipsRect left, again;
  frmAskOverwrite::setRunner([&](frmAskOverwrite &q) {
    q.show();
    QApplication::processEvents();
    if (left.width == 0) {
      q.move(q.x() - 20, q.y() + 10);
      QApplication::processEvents();
      left = placementOf(&q);
    } else {
      again = placementOf(&q);
    }
    q.cmdYes->click();
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.txtFileName->setText("Jan1.txt");
    p.cmdProceed->click();
  });
  EXPECT_EQ(pickShelverFile(*window, "Save", "*.*", root + "/x.txt", true), root + "/Jan1.txt");
  ShelverSettings &s = window->settings;
  EXPECT_EQ(s.number(693), left.top);
  EXPECT_EQ(s.number(694), left.left);
  EXPECT_EQ(s.number(695), left.width);
  EXPECT_EQ(s.number(696), left.height);
  EXPECT_EQ(pickShelverFile(*window, "Save", "*.*", root + "/x.txt", true), root + "/Jan1.txt");
  frmAskOverwrite::setRunner({});
  // Pixels and twips round apart by less than a pixel.
  EXPECT_NEAR(again.top, left.top, 15);
  EXPECT_NEAR(again.left, left.left, 15);
  EXPECT_NEAR(again.width, left.width, 15);
  EXPECT_NEAR(again.height, left.height, 15);
}

// Without a proposed name the name box starts with the first listed file,
// so Proceed at once takes it; an emptied box warns in the program's words
// and the picker stays.
TEST_F(ShelverPickerTest, TheNameBoxStartsWithTheFirstFileAndAnEmptyOneWarns) {
  start({root});
  QString first, folder;
  QStringList warned;
  bool closed = false;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    QObject::connect(&p, &QDialog::finished, [&] { closed = true; });
    ASSERT_GE(p.currentRow(), 0);
    first = p.currentName();
    folder = p.currentFolder();
    EXPECT_EQ(p.txtFileName->text(), first);
    p.txtFileName->setText("  ");
    p.cmdProceed->click();
    warned = messages();
    EXPECT_FALSE(closed);
    p.txtFileName->setText(first);
    p.cmdProceed->click();
  });
  const QString chosen = pickShelverFile(*window, "Load", "*.*", QString(), false);
  EXPECT_FALSE(first.isEmpty());
  EXPECT_EQ(chosen, folder + "/" + first);
  EXPECT_EQ(warned, QStringList{"No file selected yet.\r\nDouble click on item to select file."});
}

// With "Always check for Unicode files " on, a folder the picker lists with
// a name the code page cannot hold opens the Unicode-files window on it;
// with the option off it does not.
TEST_F(ShelverPickerTest, ANameOutsideTheCodePageOpensTheUnicodeFilesWindowWhenTheOptionIsOn) {
  writeFile(QString("texts/uni/\u03a9mega.txt"), "x");
  writeFile("texts/plain/a.txt", "x");
  start({root});
  QStringList shownFor;
  frmUnicodeFiles::setRunner([&](frmUnicodeFiles &) { shownFor << value("UnicodeNamesFolder"); });
  for (const int on : {0, 1}) {
    SCOPED_TRACE(on);
    window->settings.set(line::UnicodeCheck, on);
    run("Bro&wse files and folders");
    frmGetFileFromTree *p = browser();
    ASSERT_NE(p, nullptr);
    p->SetTreePath(root + "/plain");
    QApplication::processEvents();
    p->SetTreePath(root + "/uni");
    QApplication::processEvents();
    p->Cancel();
    QApplication::processEvents();
  }
  frmUnicodeFiles::setRunner({});
  EXPECT_EQ(shownFor, QStringList{root + "/uni"});
}

TEST_F(ShelverPickerTest, AShortcutNameGoesToTheDesktopOpenerAndThePickerStays) {
  writeFile("texts/site.url", "[InternetShortcut]\r\nURL=https://example.org/\r\n");
  start({root});
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    bool closed = false;
    QObject::connect(&p, &QDialog::finished, [&] { closed = true; });
    ASSERT_TRUE(p.selectName("site.url"));
    p.cmdProceed->click();
    EXPECT_FALSE(closed) << "the picker stays open";
    EXPECT_EQ(Host::current().DialogResult, 0);
    p.Cancel();
  });
  EXPECT_EQ(pickShelverFile(*window, "Load", "*.*", QString(), false), "");
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toLocalFile(), root + "/site.url");
}

TEST_F(ShelverPickerTest, TheSideBarsFolderRowsAndTheRowStaysCurrent) {
  start({root});
  QDir().mkpath(root + "/Sub");
  run("Bro&wse files and folders");
  frmGetFileFromTree *p = browser();
  ASSERT_NE(p, nullptr);
  p->SetTreePath(root + "/Sub");
  // Row 3 keeps the folder shown as the short-term folder.
  p->iGridListBar->setCurrentRow(2);
  p->iGridListBar->setFocus();
  QTest::keyClick(p->iGridListBar, Qt::Key_Space);
  EXPECT_EQ(window->settings.text(line::ShortTermFolder), root + "/Sub");
  EXPECT_EQ(messages(), QStringList{"Short term folder set to:\r\n\r\n" + root + "/Sub"});
  EXPECT_EQ(p->iGridListBar->currentRow(), 2);
  // Rows 3 and 4 show the new folder when the mouse is over them.
  EXPECT_EQ(p->iGridListBar->item(2)->toolTip(), root + "/Sub");
  EXPECT_EQ(p->iGridListBar->item(3)->toolTip(), root + "/Sub");
  // Row 4 goes back to it from elsewhere, by a double click.
  p->SetTreePath(root);
  Q_EMIT p->iGridListBar->itemDoubleClicked(p->iGridListBar->item(3));
  EXPECT_EQ(p->currentFolder(), root + "/Sub");
  EXPECT_EQ(p->iGridListBar->currentRow(), 2) << "the row current before stays current";
  // A short-term folder that is gone is told, and the picker stays.
  prompts().messages.clear();
  window->settings.set(line::ShortTermFolder, QString(root + "/gone"));
  p->RunListBarCommand(3);
  EXPECT_EQ(messages(), QStringList{"Cannot change to: \r\n\r\n" + root + "/gone"});
  EXPECT_EQ(p->currentFolder(), root + "/Sub");
  p->Cancel();
}

TEST_F(ShelverPickerTest, FavouritesAndTodaysFoldersMoveThePickerNotTheMainWindow) {
  start({root});
  QDir().mkpath(root + "/Far");
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &) { Host::current().TargetFolder = root + "/Far"; });
  run("Bro&wse files and folders");
  frmGetFileFromTree *p = browser();
  ASSERT_NE(p, nullptr);
  menuEntry(*p, "mnuFavourites")->trigger();
  EXPECT_EQ(p->currentFolder(), root + "/Far");
  EXPECT_EQ(window->txtFullPath->text(), root) << "the main window stays where it was";
  // Today's folders asking for the favourites: the picker's favourites.
  p->SetTreePath(root);
  frmFoldersToday::setRunner([](frmFoldersToday &) { Host::current().DialogResult = 99; });
  p->TreeView1->setFocus();
  QTest::keyClick(p->TreeView1, Qt::Key_Y, Qt::AltModifier);
  EXPECT_EQ(p->currentFolder(), root + "/Far");
  EXPECT_EQ(window->txtFullPath->text(), root);
  // A folder chosen there that is gone is told; the picker stays where it is.
  frmFoldersToday::setRunner([this](frmFoldersToday &) {
    Host::current().setValue("ChosenTodaysFolder", QString(root + "/gone"));
    Host::current().DialogResult = 1;
  });
  prompts().messages.clear();
  menuEntry(*p, "mnuTodaysFolders")->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate this directory:"));
  EXPECT_EQ(p->currentFolder(), root + "/Far");
  p->Cancel();
}

TEST_F(ShelverPickerTest, SelectFilesInTextBoxSelectsTheClipboardsNamesInTheList) {
  writeFile("texts/alpha.txt", "a");
  writeFile("texts/beta.txt", "b");
  start({root});
  run("Bro&wse files and folders");
  frmGetFileFromTree *p = browser();
  ASSERT_NE(p, nullptr);
  QAction *entry = menuEntry(*p, "mnuFileCalls");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), "&Select files in text box");
  QString frame;
  int lines = 0;
  frmFileCalls::setRunner([&](frmFileCalls &w) {
    // Letter case counts, and the text after the last line feed is no line.
    QApplication::clipboard()->setText("alpha.txt\r\nBETA.txt\r\nbeta.txt");
    w.cmdCopy->click();
    frame = w.Frame1->title();
    lines = w.lstFileCals->count();
    w.cmdCheckForFiles->click();
    w.cmdCancel->click();
  });
  entry->trigger();
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(frame, "  2 file names from Windows clipboard  ");
  QStringList selected;
  for (QTreeWidgetItem *item : p->ListItems->selectedItems()) selected << item->text(0);
  EXPECT_EQ(selected, QStringList{"alpha.txt"});
  EXPECT_EQ(messages().value(messages().size() - 1), "1 files selected in directory listing.");
  // An empty box is said.
  frmFileCalls::setRunner([](frmFileCalls &w) { w.cmdCheckForFiles->click(); });
  entry->trigger();
  EXPECT_EQ(messages().value(messages().size() - 1), "Text box empty.");
  p->Cancel();
}

TEST_F(ShelverPickerTest, KeysAndMenuEntriesOfThePicker) {
  writeFile("texts/empty.txt", "");
  start({root});
  run("Bro&wse files and folders");
  frmGetFileFromTree *p = browser();
  ASSERT_NE(p, nullptr);
  // An empty file shows its size.
  ASSERT_TRUE(p->selectName("empty.txt"));
  EXPECT_EQ(p->ListItems->currentItem()->text(1), "0");
  // "S&hortcuts" (F5) and Ctrl+Shift+Q answer the not-available text.
  menuEntry(*p, "mnuShortcuts")->trigger();
  p->ListView1->setFocus();
  QTest::keyClick(p->ListView1, Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(messages(), QStringList(2, "This option is not available in the Varnholt suite."));
  // The name box: F3 by the saving editor, Ctrl+T a date stamp.
  Host::current().setValue("EditorSaveKind", 2);
  p->txtFileName->setText("Report.rtf");
  QTest::keyClick(p->txtFileName, Qt::Key_F3);
  EXPECT_EQ(p->txtFileName->text(), "Report.docx");
  EXPECT_EQ(p->txtSearchSpec->currentText(), "*.docx");
  p->txtFileName->setText("Report.rtf");
  QTest::keyClick(p->txtFileName, Qt::Key_T, Qt::ControlModifier);
  EXPECT_EQ(p->txtFileName->text(), "Report_(" + formatDate(QDate::currentDate(), "dd-mmm-yyyy") + ").rtf");
  // Ctrl+Alt+K: a new document in the internal editor, and only one editor.
  const auto editors = [] {
    int n = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->isVisible() && dynamic_cast<frm_RTF_HTM *>(w)) ++n;
    return n;
  };
  p->ListView1->setFocus();
  QTest::keyClick(p->ListView1, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
  QTest::keyClick(p->ListView1, Qt::Key_K, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(editors(), 1);
  for (QWidget *w : QApplication::topLevelWidgets())
    if (dynamic_cast<frm_RTF_HTM *>(w)) w->close();
  QApplication::processEvents();
  // Enter in the tree does nothing.
  Host::current().DialogResult = 0;
  p->TreeView1->setFocus();
  QTest::keyClick(p->TreeView1, Qt::Key_Return);
  EXPECT_TRUE(p->isVisible());
  Host::current().setValue("EditorSaveKind", 0);
  p->Cancel();
}

// Keys that the suite's lister gives other programs' meanings do nothing in
// the file manager's picker: no today's folders, launcher, clock, webmail or
// browser from the tree, no pattern cycle, and only Alt+Y for today's
// folders in the list.
TEST_F(ShelverPickerTest, KeysOfOtherProgramsListersDoNothingInTheTreeAndList) {
  start({root});
  run("Bro&wse files and folders");
  frmGetFileFromTree *p = browser();
  ASSERT_NE(p, nullptr);
  int todays = 0, clocks = 0;
  frmFoldersToday::setRunner([&todays](frmFoldersToday &) { ++todays; });
  frmShowTimer::setRunner([&clocks](frmShowTimer &) { ++clocks; });
  const QString pattern = p->txtSearchSpec->currentText();
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } treeKeys[] = {{Qt::Key_X, Qt::ControlModifier | Qt::AltModifier},
                  {Qt::Key_D, Qt::ControlModifier | Qt::AltModifier},
                  {Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier},
                  {Qt::Key_B, Qt::AltModifier},
                  {Qt::Key_F3, Qt::NoModifier},
                  {Qt::Key_F11, Qt::NoModifier},
                  {Qt::Key_F11, Qt::ShiftModifier},
                  {Qt::Key_F11, Qt::AltModifier}},
    listKeys[] = {{Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier},
                  {Qt::Key_F3, Qt::NoModifier},
                  {Qt::Key_F11, Qt::NoModifier},
                  {Qt::Key_F11, Qt::AltModifier}};
  for (const auto &k : treeKeys) {
    p->TreeView1->setFocus();
    QTest::keyClick(p->TreeView1, k.key, k.modifiers);
  }
  for (const auto &k : listKeys) {
    p->ListView1->setFocus();
    QTest::keyClick(p->ListView1, k.key, k.modifiers);
  }
  frmShowTimer::setRunner({});
  EXPECT_EQ(todays, 0);
  EXPECT_EQ(clocks, 0);
  EXPECT_EQ(messages(), QStringList());
  EXPECT_EQ(p->txtSearchSpec->currentText(), pattern);
  EXPECT_TRUE(p->isVisible());
  p->Cancel();
}

// Alt+S in the list finds from the entry after the current one; the marks
// above the find go, those below it stay.
TEST_F(ShelverPickerTest, AltSFindsTheNextNameAndKeepsTheMarksBelowTheFind) {
  for (const char *name : {"finds/1.txt", "finds/2_report.txt", "finds/3.txt", "finds/4_report.txt"})
    writeFile(name, "x");
  start({root});
  run("Bro&wse files and folders");
  frmGetFileFromTree *p = browser();
  ASSERT_NE(p, nullptr);
  p->SetTreePath(path("finds"));
  QApplication::processEvents();
  ASSERT_EQ(p->listedNames(), (QStringList{"1.txt", "2_report.txt", "3.txt", "4_report.txt"}));
  p->selectRow(0);
  for (int row : {0, 2, 3}) p->ListItems->topLevelItem(row)->setSelected(true);
  frmFindString::setRunner([](frmFindString &f) {
    f.cboFindString->setEditText("REPORT");
    f.cmdFind->click();
  });
  p->ListView1->setFocus();
  QTest::keyClick(p->ListView1, Qt::Key_S, Qt::AltModifier);
  frmFindString::setRunner({});
  QStringList marked;
  for (QTreeWidgetItem *item : p->ListItems->selectedItems()) marked << item->text(0);
  marked.sort();
  EXPECT_EQ(marked, (QStringList{"2_report.txt", "3.txt", "4_report.txt"}));
  EXPECT_EQ(p->currentRow(), 1);
  EXPECT_EQ(p->txtFileName->text(), "2_report.txt");
  p->Cancel();
}

// In the Unicode-files window of the picker's Ctrl+Alt+U, Enter on a row
// views its file; the release of the Enter that closed a message box
// (pressed in that box) views nothing, so the box does not come back.
TEST_F(ShelverPickerTest, TheUnicodeFilesWindowViewsOnAnEnterPressedInItsGridOnly) {
  writeFile("texts/pics/a.jpg", "x");
  start({root});
  run("Bro&wse files and folders");
  frmGetFileFromTree *p = browser();
  ASSERT_NE(p, nullptr);
  p->SetTreePath(root + "/pics");
  QApplication::processEvents();
  QStringList seen;
  frmUnicodeFiles::setRunner([&seen, this](frmUnicodeFiles &w) {
    w.show();
    QApplication::processEvents();
    // All the files, not only the Unicode ones.
    w.btnHideNonUnicode->click();
    QTreeView *grid = w.igFiles;
    grid->setCurrentIndex(grid->model()->index(0, 0));
    grid->setFocus();
    QTest::keyRelease(grid, Qt::Key_Return);
    seen << QString::number(messages().size());
    QTest::keyClick(grid, Qt::Key_Return);
    seen << messages();
    w.close();
  });
  p->ListView1->setFocus();
  QTest::keyClick(p->ListView1, Qt::Key_U, Qt::ControlModifier | Qt::AltModifier);
  frmUnicodeFiles::setRunner({});
  EXPECT_EQ(seen, (QStringList{"0", "File type not a text. No edit possible."}));
  p->Cancel();
}

TEST_F(ShelverPickerTest, TheProgramChoiceWindowPicksItsProgramsInThisPicker) {
  writeFile("texts/Book.pdf", "%PDF-1.4");
  writeFile("texts/reader", "");
  start({root});
  window->selectNames({"Book.pdf"});
  bool ownForm = false;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ownForm = p.iGridListBar != nullptr;
    EXPECT_EQ(p.windowTitle(), "Get program for PDF files");
    p.SetTreePath(root);
    p.txtSearchSpec->setCurrentText("*.*");
    p.ReadFolderAnew();
    ASSERT_TRUE(p.selectName("reader"));
    p.cmdProceed->click();
  });
  frmSpaceBarAction::setRunner([](frmSpaceBarAction &w) {
    w.cmdGetPDFProgram->click();
    w.reject();
  });
  run("&Select custom program    ( Ctrl-Backspace )");
  EXPECT_TRUE(ownForm);
  EXPECT_EQ(window->settings.text(line::PdfProgram), root + "/reader");
}

// While the lister is open beside the main window, asking for it again
// brings it forward, and a window that wants a file asks in the system's
// dialog, never in a second picker.
TEST_F(ShelverPickerTest, WhileTheListerIsOpenOneMoreFileComesFromTheSystemDialog) {
  writeFile("texts/Book.pdf", "%PDF-1.4");
  writeFile("texts/reader", "");
  start({root});
  run("Bro&wse files and folders");
  QPointer<frmGetFileFromTree> lister = browser();
  ASSERT_NE(lister, nullptr);
  run("Bro&wse files and folders");
  EXPECT_EQ(browser(), lister.data());
  int pickers = 0;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (dynamic_cast<frmGetFileFromTree *>(w) && w->isVisible()) ++pickers;
  EXPECT_EQ(pickers, 1);
  int secondPickers = 0;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ++secondPickers;
    p.Cancel();
  });
  QStringList asked;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    asked << r.title;
    return root + "/reader";
  });
  window->selectNames({"Book.pdf"});
  frmSpaceBarAction::setRunner([](frmSpaceBarAction &w) {
    w.cmdGetPDFProgram->click();
    w.reject();
  });
  run("&Select custom program    ( Ctrl-Backspace )");
  setFileDialogHook({});
  EXPECT_EQ(secondPickers, 0);
  EXPECT_EQ(asked, QStringList{"Get program for PDF files"});
  EXPECT_EQ(window->settings.text(line::PdfProgram), root + "/reader");
  // Once the lister is closed, the program's picker serves again.
  lister->close();
  QApplication::processEvents();
  frmSpaceBarAction::setRunner([](frmSpaceBarAction &w) {
    w.cmdGetPDFProgram->click();
    w.reject();
  });
  run("&Select custom program    ( Ctrl-Backspace )");
  EXPECT_EQ(secondPickers, 1);
}

// A bare drive of two characters is no start folder: the last one stays.
TEST_F(ShelverPickerTest, ABareDriveLeavesTheStartFolderAsItWas) {
  start({root});
  Host::current().setValue(QStringLiteral("PickerStartFolder"), root);
  ASSERT_TRUE(QDir::setCurrent(path("")));
  BrowseFilesFromTree(*window, 0, QStringLiteral("C:"));
  ASSERT_NE(browser(), nullptr);
  EXPECT_EQ(browser()->currentFolder(), root);
  browser()->close();
}

// "View &with user program" in the picker records the file it started a
// program on in the recent files.
TEST_F(ShelverPickerTest, ViewWithUserProgramRecordsTheFile) {
  writeFile("bin/viewer", "#!/bin/sh\n");
  QFile::setPermissions(path("bin/viewer"), QFile::ReadOwner | QFile::ExeOwner);
  writeFile("OpenFilePrograms.lst", "viewer\r\n" + path("bin").toUtf8() + "/\r\n;\r\n");
  start({root});
  run("Bro&wse files and folders");
  ASSERT_NE(browser(), nullptr);
  ASSERT_TRUE(browser()->selectName("Jan1.txt"));
  frmOpenFileWith::setRunner([](frmOpenFileWith &o) {
    o.ListView1->setCurrentItem(o.ListView1->topLevelItem(0));
    o.mnuLoadFile->trigger();
  });
  menuEntry(*browser(), "mnuViewWith")->trigger();
  frmOpenFileWith::setRunner({});
  EXPECT_EQ(started, QStringList{"viewer " + root + "/Jan1.txt"});
  EXPECT_TRUE(window->recentFiles.RecentPaths.contains(root + "/Jan1.txt"));
  browser()->close();
}

// The picker's background colour (line 535) shows only with "Display
// buttons in colour" on and "Windows 10/11 style" off.
TEST_F(ShelverPickerTest, ThePickersColourFollowsTheButtonColourSettings) {
  start({root});
  const QColor chosen(0x10, 0x20, 0x30);
  window->settings.set(535, 0x302010);
  struct Case {
    int buttonsInColour, windowsStyle;
    bool shown;
  };
  for (const Case c : {Case{1, 0, true}, Case{0, 0, false}, Case{1, 1, false}}) {
    SCOPED_TRACE(c.buttonsInColour * 10 + c.windowsStyle);
    window->settings.set(705, c.buttonsInColour);
    window->settings.set(706, c.windowsStyle);
    run("Bro&wse files and folders");
    ASSERT_NE(browser(), nullptr);
    EXPECT_EQ(browser()->palette().color(QPalette::Window) == chosen, c.shown);
    browser()->close();
    QApplication::processEvents();
  }
}

// The save picker's name window (its "F1" button) in the file manager's
// form: F3 by the saving editor, the font reset outside 6 to 24, its fixed
// height; Esc brings the opening name back, Enter keeps the new one.
TEST_F(ShelverPickerTest, TheNameWindowCyclesByTheSavingEditorAndResetsOddFontSizes) {
  start({root});
  Host::current().setValue("EditorSaveKind", 1);
  struct Step {
    const char *name, *after;
  };
  int entered = 0;
  frmEnterFileName::setRunner([&](frmEnterFileName &w) {
    ++entered;
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.minimumHeight(), w.maximumHeight()) << "the height stays";
    EXPECT_GE(w.height(), twipsToPixels(2930));
    EXPECT_EQ(w.txtFileName->text(), "Report.RTF");
    for (const Step &s : {Step{"Report.RTF", "Report.txt"}, Step{"Report.txt", "Report.rtf"},
                          Step{"Report.doc", "Report.doc"}, Step{"Report", "Report.txt"}}) {
      w.txtFileName->setText(QLatin1String(s.name));
      QTest::keyClick(w.txtFileName, Qt::Key_F3);
      EXPECT_EQ(w.txtFileName->text(), QLatin1String(s.after)) << s.name;
    }
    QFont f = w.txtFileName->font();
    f.setPointSize(24);
    w.txtFileName->setFont(f);
    QList<int> sizes;
    for (const Qt::KeyboardModifiers m : {Qt::NoModifier, Qt::NoModifier, Qt::ControlModifier}) {
      QTest::keyClick(w.txtFileName, Qt::Key_F5, m);
      sizes << w.fontSize();
    }
    EXPECT_EQ(sizes, (QList<int>{25, 13, 12}));
    f.setPointSize(5);
    w.txtFileName->setFont(f);
    QTest::keyClick(w.txtFileName, Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(w.fontSize(), 11);
    if (entered == 1) {
      QTest::keyClick(w.txtFileName, Qt::Key_Escape);
      return;
    }
    w.txtFileName->setText("Report.RTF");
    QTest::keyClick(w.txtFileName, Qt::Key_F3);
    QTest::keyClick(w.txtFileName, Qt::Key_Return);
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_NE(p.cmdEnterFileName, nullptr);
    p.txtFileName->setText("Report.RTF");
    p.cmdEnterFileName->click();
    EXPECT_EQ(p.txtFileName->text(), "Report.RTF") << "Esc: the opening name";
    p.cmdEnterFileName->click();
    EXPECT_EQ(p.txtFileName->text(), "Report.txt");
    EXPECT_EQ(p.txtSearchSpec->currentText(), "*.txt");
    p.Cancel();
  });
  pickShelverFile(*window, "Save", "*.*", root + "/x.txt", true);
  frmGetFileFromTree::setRunner({});
  frmEnterFileName::setRunner({});
  Host::current().setValue("EditorSaveKind", 0);
  EXPECT_EQ(entered, 2);
}

// The name window keeps its width and the font size of its name box in
// the program's settings, so the next run opens it as it was left.
TEST_F(ShelverPickerTest, TheNameWindowKeepsItsWidthAndFontSizeAcrossARestart) {
  start({root});
  QList<int> fonts, widths;
  frmEnterFileName::setRunner([&](frmEnterFileName &w) {
    w.show();
    QApplication::processEvents();
    fonts << w.fontSize();
    widths << w.width();
    if (fonts.size() == 1) {
      w.resize(w.width() + 60, w.height());
      QApplication::processEvents();
      QTest::keyClick(w.txtFileName, Qt::Key_F5);
      QTest::keyClick(w.txtFileName, Qt::Key_F5);
    }
    QTest::keyClick(w.txtFileName, Qt::Key_Escape);
  });
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_NE(p.cmdEnterFileName, nullptr);
    p.cmdEnterFileName->click();
    p.Cancel();
  });
  pickShelverFile(*window, "Save", "*.*", root + "/x.txt", true);
  ASSERT_EQ(fonts.size(), 1);
  EXPECT_EQ(window->settings.number(586), fonts[0] + 2);
  EXPECT_EQ(window->settings.number(585), pixelsToTwips(widths[0] + 60));
  window->close();
  window.reset();
  start({root});
  pickShelverFile(*window, "Save", "*.*", root + "/x.txt", true);
  frmEnterFileName::setRunner({});
  ASSERT_EQ(fonts.size(), 2);
  EXPECT_EQ(fonts[1], fonts[0] + 2);
  EXPECT_EQ(widths[1], widths[0] + 60);
}

// The question before a save over a file shows the disk version; its
// small explorer opens the main window's folder; Cancel closes the picker
// with nothing chosen.
TEST_F(ShelverPickerTest, SavingOverAFileShowsItsDiskVersionAndCancelClosesThePicker) {
  writeFile("texts/notes.txt", "kept words\r\n");
  vh::test::EnvironmentOverride env;
  installSmallExplorer(env);
  start({root});
  QString shown;
  QStringList explorers;
  frmAskOverwrite::setRunner([&](frmAskOverwrite &q) {
    shown = q.TXTextControl1->text();
    started.clear();
    QAction *scanner = q.findChild<QAction *>("mnuScanner");
    ASSERT_NE(scanner, nullptr);
    scanner->trigger();
    explorers = started;
    q.cmdCancel->click();
  });
  bool closed = false;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    QObject::connect(&p, &QDialog::finished, [&] { closed = true; });
    p.txtFileName->setText("notes.txt");
    p.cmdProceed->click();
    EXPECT_TRUE(closed) << "Cancel closes the picker";
    if (!closed) p.Cancel();
  });
  EXPECT_EQ(pickShelverFile(*window, "Save", "*.*", root + "/notes.txt", true), "");
  frmGetFileFromTree::setRunner({});
  frmAskOverwrite::setRunner({});
  EXPECT_EQ(shown.trimmed(), "kept words");
  EXPECT_EQ(Host::current().DialogResult, 0);
  started = explorers;
  expectSmallExplorerOnFullPath();
  EXPECT_EQ(readFile("texts/notes.txt"), "kept words\r\n") << "nothing written";
}

// "&Help" of the picker's menu bar and Ctrl+H in its list open the brief
// help; F1 with a modifier other than Alt opens the help window in the
// list, the tree and the name box, as F1 alone does with "F1=Topical
// notes, not Help" off.
TEST_F(ShelverPickerTest, HelpOpensTheBriefHelpAndF1WithAModifierTheHelpWindow) {
  writeFile("VH_Shelver_Help.rtf", "{\\rtf1 help}");
  start({root});
  window->settings.set(line::HelpFile, path("VH_Shelver_Help.rtf"));
  window->settings.set(line::F1TopicalNotes, 0);
  run("Bro&wse files and folders");
  frmGetFileFromTree *p = browser();
  ASSERT_NE(p, nullptr);
  QStringList opened;
  frmBriefHelp::setRunner([&](frmBriefHelp &b) {
    opened << "brief help";
    b.Exit();
  });
  help_editor::frmTreeHelp::setRunner([&](help_editor::frmTreeHelp &) { opened << "help"; });
  menuEntry(*p, "mnuHelp")->trigger();
  p->ListView1->setFocus();
  QTest::keyClick(p->ListView1, Qt::Key_H, Qt::ControlModifier);
  QTest::keyClick(p->ListView1, Qt::Key_F1, Qt::ShiftModifier);
  p->TreeView1->setFocus();
  QTest::keyClick(p->TreeView1, Qt::Key_F1, Qt::ControlModifier);
  p->txtFileName->setFocus();
  QTest::keyClick(p->txtFileName, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClick(p->txtFileName, Qt::Key_F1);
  QApplication::processEvents();
  frmBriefHelp::setRunner({});
  help_editor::frmTreeHelp::setRunner({});
  EXPECT_EQ(opened, (QStringList{"brief help", "brief help", "help", "help", "help", "help"}));
  EXPECT_FALSE(messages().join("|").contains("not available")) << messages().join("|").toStdString();
  EXPECT_TRUE(p->isVisible());
  p->Cancel();
}

// A name typed with folders in it is in the folder shown: handed back
// relative, the caller (back in its own folder) would open another file.
TEST_F(ShelverPickerTest, ANameTypedWithAFolderInItIsInTheFolderShown) {
  writeFile("texts/Sub/inner.txt", "inner");
  start({root});
  const struct {
    const char *typed;
    QString expected;
  } cases[] = {{"Sub/inner.txt", root + "/Sub/inner.txt"},
               {"./Sub/inner.txt", root + "/Sub/inner.txt"},
               {"Sub/../Jan1.txt", root + "/Jan1.txt"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.typed);
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      p.SetTreePath(root);
      p.txtFileName->setText(QString::fromUtf8(c.typed));
      p.cmdProceed->click();
    });
    EXPECT_EQ(pickShelverFile(*window, "Load", "*.*", root + "/Jan1.txt", false), c.expected);
  }
  // A full path stands as it is.
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.txtFileName->setText(root + "/Sub/inner.txt");
    p.cmdProceed->click();
  });
  EXPECT_EQ(pickShelverFile(*window, "Load", "*.*", root + "/Jan1.txt", false), root + "/Sub/inner.txt");
}

// A file whose name holds bytes the system's encoding cannot give back is
// shown with stand-in characters, which spell the name of another file
// here: choosing, viewing, copying or deleting it must never reach that one.
class ShelverPickerRawNameTest : public ShelverPickerTest {
 protected:
  void makeRawNames() {
    const QByteArray folder = QFile::encodeName(root);
    for (const QByteArray &name : {QByteArray("bad\xff.txt"), QByteArray("bad\xef\xbf\xbd.txt")}) {
      // QFile would encode the decoded name again: write through the bytes.
      const QByteArray file = folder + "/" + name;
      FILE *out = std::fopen(file.constData(), "wb");
      ASSERT_NE(out, nullptr);
      std::fputs(name.contains('\xff') ? "RAW" : "REAL", out);
      std::fclose(out);
    }
  }
  QString real() const { return root + QString::fromUtf8("/bad\xef\xbf\xbd.txt"); }
  static bool showsRawRow(frmGetFileFromTree &p) {
    // Both rows show the same text; the first is taken.
    return p.selectName(QString::fromUtf8("bad\xef\xbf\xbd.txt"));
  }
};

TEST_F(ShelverPickerRawNameTest, ProceedRefusesANameThatSpellsAnotherFile) {
  makeRawNames();
  if (HasFatalFailure()) return;
  start({root});
  bool closed = false;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    QObject::connect(&p, &QDialog::finished, [&] { closed = true; });
    ASSERT_TRUE(showsRawRow(p));
    p.File1_Click();
    p.cmdProceed->click();
    EXPECT_FALSE(closed) << "the picker stays for another choice";
    p.Cancel();
  });
  EXPECT_EQ(pickShelverFile(*window, "Load", "*.*", root + "/Jan1.txt", false), "");
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("This file name is not valid in the system's encoding")) << messages()[0].toStdString();

  // Saving under it would write over the other file.
  prompts().messages.clear();
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_TRUE(showsRawRow(p));
    p.File1_Click();
    p.cmdProceed->click();
    p.Cancel();
  });
  EXPECT_EQ(pickShelverFile(*window, "Save", "*.*", root + "/x.txt", true), "");
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("This file name is not valid in the system's encoding")) << messages()[0].toStdString();
}

// Reached as the user does: "Bro&wse files and folders", the row marked,
// Delete in the list.
TEST_F(ShelverPickerRawNameTest, DeleteFromTheBrowserLeavesTheOtherFileWhereItIs) {
  makeRawNames();
  if (HasFatalFailure()) return;
  start({root});
  run("Bro&wse files and folders");
  frmGetFileFromTree *p = browser();
  ASSERT_NE(p, nullptr);
  p->SetTreePath(root);
  QApplication::processEvents();
  ASSERT_TRUE(showsRawRow(*p));
  p->ListView1->clearSelection();
  p->ListItems->currentItem()->setSelected(true);
  prompts().queueAnswer(mb::Yes);
  p->ListView1->setFocus();
  QTest::keyClick(p->ListView1, Qt::Key_Delete);
  QApplication::processEvents();
  EXPECT_TRUE(QFileInfo::exists(real())) << "the other file was sent to the trash";
  ASSERT_FALSE(messages().isEmpty());
  EXPECT_TRUE(messages()[0].startsWith("This file name is not valid in the system's encoding")) << messages()[0].toStdString();

  // Viewing it would show the other file's text.
  prompts().messages.clear();
  viewed.clear();
  ASSERT_TRUE(showsRawRow(*p));
  QTest::keyClick(p->ListView1, Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_TRUE(viewed.isEmpty()) << viewed.join(", ").toStdString();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("This file name is not valid in the system's encoding"));
  p->Cancel();
}

// The folder commands and a folder's Proceed act on the folder the path
// box names: a file typed there, or a folder gone meanwhile, is no folder
// to rename, send to the trash or hand back.
TEST_F(ShelverPickerTest, FolderCommandsAndAFoldersProceedRefuseAPathBoxThatNamesNoFolder) {
  start({root});
  run("Bro&wse files and folders");
  frmGetFileFromTree *p = browser();
  ASSERT_NE(p, nullptr);
  const QString file = root + "/Jan1.txt";
  int renameShown = 0, noticeShown = 0;
  frmFolderOpNotify::setRunner([&](frmFolderOpNotify &w) {
    ++noticeShown;
    w.reject();
  });
  frmRenDir::setRunner([&](frmRenDir &w) {
    ++renameShown;
    w.Text2->setText("renamed");
    w.cmdAccept->click();
  });
  p->txtFullPath->setText(file);
  prompts().queueAnswer(mb::Yes);
  menuEntry(*p, "mnuDeleteDir")->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(QFileInfo(file).isFile()) << "\"&Delete folder\" sent a file to the trash";
  p->txtFullPath->setText(file);
  menuEntry(*p, "mnuRenameDir")->trigger();
  QApplication::processEvents();
  frmRenDir::setRunner({});
  frmFolderOpNotify::setRunner({});
  EXPECT_TRUE(QFileInfo(file).isFile()) << "\"&Rename folder\" renamed a file";
  EXPECT_EQ(renameShown, 0);
  EXPECT_EQ(noticeShown, 0);
  const QString said = "Cannot locate this directory:\r\n\r\n" + file;
  EXPECT_EQ(messages(), (QStringList{said, said}));
  p->Cancel();
  QApplication::processEvents();

  // Asked for a folder: one removed meanwhile is said, and the picker stays.
  QDir().mkpath(root + "/Gone");
  prompts().messages.clear();
  bool closed = false;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &w) {
    QObject::connect(&w, &QDialog::finished, [&] { closed = true; });
    w.SetTreePath(root + "/Gone");
    ASSERT_TRUE(QDir(root + "/Gone").removeRecursively());
    w.cmdProceed->click();
    EXPECT_FALSE(closed);
    w.Cancel();
  });
  EXPECT_EQ(pickShelverFolder(*window, "Folder", root), "");
  EXPECT_EQ(messages(), QStringList{"Cannot locate this directory:\r\n\r\n" + root + "/Gone"});
}

// Saving, the name of a folder is refused at once: asked "Overwrite disk
// version of this file ?", a Yes handed the caller a folder to write.
TEST_F(ShelverPickerTest, SavingUnderAFoldersNameIsRefusedAndThePickerStays) {
  QDir().mkpath(root + "/Sub");
  start({root});
  bool closed = false;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    QObject::connect(&p, &QDialog::finished, [&] { closed = true; });
    p.txtFileName->setText("Sub");
    prompts().queueAnswer(mb::Yes);
    p.cmdProceed->click();
    EXPECT_FALSE(closed);
    p.Cancel();
  });
  EXPECT_EQ(pickShelverFile(*window, "Save", "*.*", root + "/x.txt", true), "");
  EXPECT_EQ(messages(), QStringList{"A folder of this name exists:\r\n\r\n" + root + "/Sub\r\n\r\nEnter another name for the file."});
}

// A link whose file is gone is an entry of the folder as the main list
// shows it: listed without size, it is chosen as the link it is, and
// saving under it asks first.
TEST_F(ShelverPickerTest, ADanglingLinkIsListedAndChosenAsItself) {
  writeFile("texts/target.txt", "x");
  ASSERT_TRUE(QFile::link(root + "/target.txt", root + "/dangling.txt"));
  ASSERT_TRUE(QFile::remove(root + "/target.txt"));
  start({root});
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_TRUE(p.selectName("dangling.txt"));
    EXPECT_EQ(p.ListItems->currentItem()->text(1), "");
    p.File1_Click();
    p.cmdProceed->click();
  });
  EXPECT_EQ(pickShelverFile(*window, "Load", "*.*", QString(), false), root + "/dangling.txt");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    ASSERT_TRUE(p.selectName("dangling.txt"));
    p.File1_Click();
    p.cmdProceed->click();
  });
  EXPECT_EQ(pickShelverFile(*window, "Save", "*.*", root + "/x.txt", true), "") << "No is the default answer";
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("Overwrite disk version of this file ?")) << messages()[0].toStdString();
}

// The other commands on such a row: the copy window and the file
// information would take the other file.
TEST_F(ShelverPickerRawNameTest, CopyAndFileInfoRefuseANameThatSpellsAnotherFile) {
  makeRawNames();
  if (HasFatalFailure()) return;
  start({root});
  int copyShown = 0, infoShown = 0;
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    ++copyShown;
    w.reject();
  });
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    ++infoShown;
    w.reject();
  });
  run("Bro&wse files and folders");
  frmGetFileFromTree *p = browser();
  ASSERT_NE(p, nullptr);
  p->SetTreePath(root);
  QApplication::processEvents();
  ASSERT_TRUE(showsRawRow(*p));
  p->ListView1->clearSelection();
  p->ListItems->currentItem()->setSelected(true);
  menuEntry(*p, "mnuCopy")->trigger();
  menuEntry(*p, "mnuInfo")->trigger();
  QApplication::processEvents();
  frmCopyMove::setRunner({});
  frmTxtInfo::setRunner({});
  EXPECT_EQ(copyShown, 0);
  EXPECT_EQ(infoShown, 0);
  ASSERT_EQ(messages().size(), 2);
  for (const QString &m : messages()) EXPECT_TRUE(m.startsWith("This file name is not valid in the system's encoding"));
  p->Cancel();
}

}  // namespace
}  // namespace vh::shelver
