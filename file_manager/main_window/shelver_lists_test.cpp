// VH_Shelver's topical list (F12) and its current files (Shift+F12), each
// from the main window's own menu or key: finding an entry, the list and
// note information, removing all, the list's keys, a folder added from the
// tree beside the main window, and the 48-place list of files and folders.

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/file_dialogs/current_files.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/format_dialogs/field_list_window.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/storage_area.h"
#include "file_manager/main_window/drive_tree.h"
#include "file_manager/main_window/program_groups_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class ShelverListsTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    ShelverFixture::makeFiles();
    ASSERT_TRUE(makeDatedFile(root + "/Sub/inner.txt", 10, QDateTime(QDate(2024, 1, 5), QTime(8, 0))));
  }
  void TearDown() override {
    frmTxtInfo::setRunner({});
    frmYourPrograms::setRunner({});
    frmTopicalList::setRunner({});
    setFileDialogHook({});
    setListFileChooser({});
    if (frmTopicalList *w = frmTopicalList::loaded()) {
      w->ExitWithoutSaving();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    ShelverFixture::TearDown();
  }
  // The topical list of F12 on a list of three entries and a heading.
  frmTopicalList *openTopicalList() {
    writeFile("Topics.lst", ("Jan1.txt\r\n" + root + "/\r\nHarbour notes\r\n\r\nJan3.rtf\r\n" + root +
                             "/\r\nold.txt\r\n" + root + "/\r\n")
                                .toUtf8());
    writeFile("Topics_(notes).rtf", "{\\rtf1 note}");
    Host::current().setSetting("TopicalList.Path", path("Topics.lst"));
    keyOnList(Qt::Key_F12);
    QApplication::processEvents();
    return frmTopicalList::loaded();
  }
  void keyOnList(int key, Qt::KeyboardModifiers mods = {}) { QTest::keyClick(window->dirListView, Qt::Key(key), mods); }
  // The time an entry was opened from the list, as its "Modified" cell shows it.
  static bool isOpeningStamp(const QString &cell) {
    return QRegularExpression("^\\d{4}\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d$").match(cell).hasMatch();
  }
};

TEST_F(ShelverListsTest, TheTopicalListFindsEntriesBelowTheSelectionUntilTheQuestionIsCancelled) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->mnuFindInList, nullptr);
  EXPECT_EQ(w->mnuFindInList->text(), "&Find item in list");
  EXPECT_EQ(w->mnuFindInList->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F));
  w->selectRow(0);
  // "TXT" first finds old.txt (below Jan1.txt, the selected one); asked
  // again with the same text, nothing below matches and the selection
  // stays; "harbour" is not below old.txt either; cancelling ends it.
  prompts().queueInput(QStringLiteral("TXT"));
  prompts().queueInput(QStringLiteral("TXT"));
  prompts().queueInput(std::nullopt);
  w->mnuFindInList->trigger();
  ASSERT_EQ(prompts().inputs.size(), 3);
  EXPECT_EQ(prompts().inputs[0].prompt, "Enter string to find in list.");
  EXPECT_EQ(prompts().inputs[1].defaultText, "TXT") << "the last find text is offered again";
  EXPECT_EQ(w->selectedRow(), 3);
  EXPECT_TRUE(prompts().messages.isEmpty()) << "no match gives no message";
  w->selectRow(0);
  prompts().queueInput(QStringLiteral("harbour"));
  prompts().queueInput(std::nullopt);
  w->mnuFindInList->trigger();
  EXPECT_EQ(w->selectedRow(), 1) << "case-blind, in the name";
}

TEST_F(ShelverListsTest, TheTopicalListShowsTheListsAndThenTheNotesInformationAndRemovesAllWithItsCount) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->mnuInfoOnList, nullptr);
  QStringList shown;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) { shown << info.Text1->text(); });
  w->mnuInfoOnList->trigger();
  EXPECT_EQ(shown, (QStringList{"Topics.lst", "Topics_(notes).rtf"}));
  EXPECT_EQ(messages(), QStringList{"Click \"OK\" to view information on notes file."});
  prompts().messages.clear();

  // No keeps every entry; Yes empties the list and counts again.
  prompts().queueAnswer(mb::No);
  w->mnuRemoveAll->trigger();
  EXPECT_EQ(messages(), QStringList{"Delete 4 items from list ? \r\n"});
  EXPECT_EQ(w->entries().size(), 4);
  prompts().queueAnswer(mb::Yes);
  w->mnuRemoveAll->trigger();
  EXPECT_TRUE(w->entries().isEmpty());
  EXPECT_EQ(w->Label2->text().trimmed(), "0");
}

TEST_F(ShelverListsTest, TheTopicalListsOwnKeysMoveRemoveAndClose) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  w->selectRow(0);
  QTest::keyClick(w->ListView1, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(w->entries()[1].name, "Jan1.txt");
  EXPECT_EQ(w->selectedRow(), 1);
  QTest::keyClick(w->ListView1, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(w->entries()[0].name, "Jan1.txt");
  EXPECT_EQ(w->selectedRow(), 0);
  // Delete asks in the file manager's words; No keeps the entry.
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w->ListView1, Qt::Key_Delete);
  EXPECT_EQ(messages(), QStringList{"Remove current item from list ? \r\n\r\nJan1.txt\r\n"});
  EXPECT_EQ(w->entries().size(), 4);
  // Escape closes the list, which keeps its rows in its file.
  QTest::keyClick(w->ListView1, Qt::Key_Escape);
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmTopicalList::loaded(), nullptr);
  QFile f(path("Topics.lst"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("Jan1.txt\r\n"));
}

// F5 opens the selected file with the program its type calls for and
// leaves the list open, the entry stamped with the time it was opened; a
// missing file gets the cannot-locate box.  Files show their own time as
// "yyyy.mm.dd hh.mm", the file manager's separator a heading's picture.
TEST_F(ShelverListsTest, ViewCurrentFileOpensTheFileByItsTypeAndKeepsTheListOpen) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ListView1->topLevelItem(0)->text(3), "2024.01.01 12.00");
  w->selectRow(0);
  viewed.clear();
  started.clear();
  QTest::keyClick(w->ListView1, Qt::Key_F5);
  QApplication::processEvents();
  ASSERT_EQ(frmTopicalList::loaded(), w) << "the list stays open";
  const QString opened = (viewed + started).join('|');
  EXPECT_TRUE(opened.contains("Jan1.txt")) << opened.toStdString();
  const QString stamp = w->ListView1->topLevelItem(0)->text(3);
  EXPECT_TRUE(isOpeningStamp(stamp)) << stamp.toStdString();
  // A file that is gone: the cannot-locate box, and nothing opened.
  ASSERT_TRUE(QFile::remove(root + "/old.txt"));
  w->selectRow(3);
  viewed.clear();
  started.clear();
  w->mnuInternalEdit->trigger();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("Cannot locate the following program/file:")) << messages()[0].toStdString();
  EXPECT_TRUE(viewed.isEmpty() && started.isEmpty());
  EXPECT_EQ(frmTopicalList::loaded(), w);
  w->mnuSeparator->trigger();
  EXPECT_EQ(w->rowPicture(int(w->entries().size()) - 1), 2);
}

// The side command bar takes its width from its own step (settings line
// 482: 0 the bar's column, 1 to 7 2000 to 2900 twips), and Shift+Alt+F7 in
// the list moves it one step on, after 6 back to 0.
TEST_F(ShelverListsTest, TheSideCommandBarsWidthFollowsItsOwnStep) {
  start({root});
  Host::current().setSetting("TopicalList.BarStep", 3);
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->iGridListBar->width(), twipsToPixels(2300));
  QTest::keyClick(w->ListView1, Qt::Key_F7, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(window->settings.number(482), 4);
  EXPECT_EQ(w->iGridListBar->width(), twipsToPixels(2450));
  Host::current().setSetting("TopicalList.BarStep", 6);
  QTest::keyClick(w->ListView1, Qt::Key_F7, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(window->settings.number(482), 0);
  EXPECT_EQ(w->iGridListBar->width(), std::max(twipsToPixels(pixelsToTwips(146)), 150));
}

// The topical list beside the main window is closed before the program
// ends: a list or note it cannot write keeps the program running.
TEST_F(ShelverListsTest, AListThatCannotBeSavedKeepsTheProgramRunning) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  w->rtfTextNote->setText("unsaved thoughts");
  // A folder takes the note file's place: it cannot be written.
  ASSERT_TRUE(QFile::remove(path("Topics_(notes).rtf")));
  ASSERT_TRUE(QDir().mkpath(path("Topics_(notes).rtf")));
  prompts().queueAnswer(mb::Ok);  // the note cannot be saved
  prompts().queueAnswer(mb::No);  // so the list stays
  window->close();
  QApplication::processEvents();
  EXPECT_TRUE(window->isVisible());
  ASSERT_EQ(frmTopicalList::loaded(), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->rtfTextNote->text().trimmed(), "unsaved thoughts");
}

// Shift+Ins with the tree in use adds the current folder beside the main
// window as a folder entry, right below the remembered one; opening that
// entry goes into the folder and closes the list.
TEST_F(ShelverListsTest, AFolderAddedFromTheTreeStandsBesideTheMainWindowAndOpensIntoTheFolder) {
  start({root});
  QString sub = root + "/Sub";
  window->GoToFolder(sub);
  writeFile("Topics.lst", ("Jan1.txt\r\n" + root + "/\r\nold.txt\r\n" + root + "/\r\n").toUtf8());
  Host::current().setSetting("TopicalList.Path", path("Topics.lst"));
  Host::current().keepValue("TopicalSelected", 0);
  int modal = 0;
  frmTopicalList::setRunner([&](frmTopicalList &) { ++modal; });
  window->treeAllDrives->setFocus();
  window->FocusInTree = 1;
  window->action("Add file/folder to topical &list")->trigger();
  QApplication::processEvents();
  EXPECT_EQ(modal, 0) << "beside the main window, not modal";
  frmTopicalList *w = frmTopicalList::loaded();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->entries().size(), 3);
  EXPECT_EQ(w->entries()[1].name, "Sub");
  EXPECT_EQ(QDir::cleanPath(w->entries()[1].folder), QDir::cleanPath(sub));
  EXPECT_EQ(w->selectedRow(), 1);
  EXPECT_EQ(w->ListView1->topLevelItem(1)->text(2), "") << "a folder has no size";
  // A second addition while it is open is refused.
  window->action("Add file/folder to topical &list")->trigger();
  EXPECT_EQ(messages(), QStringList{"Please close the Topical List / Recent Files window before adding new information "
                                    "to it."});
  QString back = root;
  window->GoToFolder(back);
  w->mnuInternalEdit->trigger();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmTopicalList::loaded(), nullptr);
  EXPECT_EQ(QDir::cleanPath(window->CurrentFolder), QDir::cleanPath(sub));
}

// Shift+F12: the 48 places of files and folders of a ".cfl" list.
TEST_F(ShelverListsTest, TheCurrentFilesOfShiftF12HoldFortyEightFilesAndFoldersAndWriteFortyEightLines) {
  const QByteArray list = (root + "/Jan1.txt\r\n" + root + "/Sub/\r\n" + root + "/gone.txt\r\n").toUtf8();
  writeFile("Varnholt.cfl", list);
  start({root});
  Host::current().setSetting("CurrentFiles.Path", path("Varnholt.cfl"));
  bool ran = false;
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    ran = true;
    EXPECT_EQ(w.placeCount(), 48);
    EXPECT_TRUE(w.windowTitle().startsWith("List of files  --  "));
    // A file there by its name, a folder by its path in italics, a missing
    // file by its path in bold.
    EXPECT_EQ(w.txtFileName[0]->text(), "Jan1.txt");
    EXPECT_TRUE(w.txtFileName[1]->font().italic());
    EXPECT_EQ(QDir::fromNativeSeparators(w.txtFileName[1]->text()), root + "/Sub/");
    EXPECT_TRUE(w.txtFileName[2]->font().bold());
    EXPECT_TRUE(w.places()[3].isEmpty());
    ASSERT_NE(w.chkAskBeforeLoad, nullptr);
    EXPECT_EQ(w.chkLoadDOCXwithWord->text(), "Use internal viewer for DOC(X) files");

    // A file added at the second place pushes the others down; the same
    // path again is refused.
    w.setCurrentPlace(1);
    setListFileChooser([&](QWidget *, const QString &title, const QString &, const QString &, bool) {
      EXPECT_EQ(title, "Add file to current list");
      return root + "/old.txt";
    });
    w.mnuAddItem->trigger();
    EXPECT_EQ(w.places()[1], root + "/old.txt");
    EXPECT_EQ(w.places()[2], root + "/Sub/");
    w.mnuAddItem->trigger();
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.startsWith("This item is already in the list: "));
    // A folder comes from the folder browser.
    setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
      EXPECT_EQ(r.title, "Add folder to current list");
      return root + "/Empty";
    });
    w.setCurrentPlace(4);
    w.mnuAddFolder->trigger();
    EXPECT_EQ(w.places()[4], root + "/Empty/");
    // Deleting asks, then the rest moves up.
    prompts().queueAnswer(mb::Yes);
    w.setCurrentPlace(1);
    w.mnuDeleteEntry->trigger();
    EXPECT_TRUE(prompts().messages.last().text.startsWith("Delete this entry from list?"));
    EXPECT_EQ(w.places()[1], root + "/Sub/");
    EXPECT_TRUE(w.places()[47].isEmpty());
    // Ctrl+Down in the first place moves it; Ctrl+Up at the top does not.
    QTest::keyClick(w.txtFileName[0], Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(w.places()[1], root + "/Jan1.txt");
    w.setCurrentPlace(0);
    QTest::keyClick(w.txtFileName[0], Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(w.places()[0], root + "/Sub/");
    EXPECT_TRUE(w.SaveFileList());
    // "&Goto directory" on the folder hands it to the main window.
    w.setCurrentPlace(0);
    w.mnuGotoDir->trigger();
  });
  window->action("&Your current files")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(ran);
  EXPECT_EQ(window->action("&Your current files")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_F12));
  QFile f(path("Varnholt.cfl"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = f.readAll().split('\n');
  EXPECT_EQ(lines.size(), 49) << "48 lines, each ended";
  EXPECT_EQ(lines[0].trimmed(), (root + "/Sub/").toUtf8());
  EXPECT_EQ(QDir::cleanPath(window->CurrentFolder), QDir::cleanPath(root + "/Sub"));
}

TEST_F(ShelverListsTest, APathTypedIntoAnEmptyEntryOfTheCurrentFilesIsTheEntryAndIsWritten) {
  writeFile("Varnholt.cfl", (root + "/Jan1.txt\r\n").toUtf8());
  start({root});
  Host::current().setSetting("CurrentFiles.Path", path("Varnholt.cfl"));
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    // Typed key by key: the path passes through "/" and through folders on
    // its way to the file, a missing file and a folder.
    const struct {
      int place;
      QString typed;
    } cases[] = {{1, root + "/Sub/inner.txt"}, {2, root + "/Sub/not yet there.txt"}, {3, root + "/Sub/"}};
    for (const auto &c : cases) {
      w.setCurrentPlace(c.place);
      QTest::keyClicks(w.txtFileName[c.place], c.typed);
      EXPECT_EQ(w.places()[c.place], c.typed);
      EXPECT_EQ(QDir::fromNativeSeparators(w.txtCurrentFile->text()), c.typed);
    }
    EXPECT_TRUE(w.txtFileName[2]->font().bold());
    EXPECT_TRUE(w.txtFileName[3]->font().italic());
    // Typing in the box of a file that is there leaves its path alone.
    w.setCurrentPlace(0);
    QTest::keyClicks(w.txtFileName[0], "x");
    EXPECT_EQ(w.places()[0], root + "/Jan1.txt");
    EXPECT_TRUE(w.SaveFileList());
    w.reject();
  });
  window->action("&Your current files")->trigger();
  QApplication::processEvents();
  QFile f(path("Varnholt.cfl"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = f.readAll().split('\n');
  ASSERT_GE(lines.size(), 4);
  EXPECT_EQ(lines[1].trimmed(), (root + "/Sub/inner.txt").toUtf8());
  EXPECT_EQ(lines[2].trimmed(), (root + "/Sub/not yet there.txt").toUtf8());
  EXPECT_EQ(lines[3].trimmed(), (root + "/Sub/").toUtf8());
}

TEST_F(ShelverListsTest, TheCurrentFilesTakeTheChosenBackgroundColourAndSwitchTheirEntryColours) {
  writeFile("Varnholt.cfl", (root + "/Jan1.txt\r\n").toUtf8());
  start({root});
  Host &h = Host::current();
  h.setSetting("CurrentFiles.Path", path("Varnholt.cfl"));
  h.setSetting("UseButtonColours", 1);
  h.setSetting("Windows10Style", 0);
  h.setSetting("CurrentFiles.LightColours", 1);
  int asked = 0;
  setColourDialog([&](QWidget *, const QColor &, bool) -> std::optional<QColor> {
    ++asked;
    return QColor(30, 90, 150);
  });
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    // The light scheme: white entries with black text.
    EXPECT_EQ(w.txtFileName[5]->palette().color(QPalette::Base), QColor(Qt::white));
    w.findChild<QAction *>(QStringLiteral("mnuBackColour"))->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(30, 90, 150));
    EXPECT_EQ(w.chkAskBeforeLoad->palette().color(QPalette::Window), QColor(30, 90, 150));
    EXPECT_NE(w.findChild<QPushButton *>(QStringLiteral("cmdExit"))->palette().color(QPalette::Button),
              QColor(30, 90, 150));
    // The entries keep their scheme over the window's colour, as they do
    // when the window opens.
    EXPECT_EQ(w.lblLeftMargin[5]->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(w.GetFile_Button[5]->palette().color(QPalette::Button),
              QApplication::palette().color(QPalette::Button));
    // The colours button runs "To&ggle grid colour": the grey scheme.
    w.findChild<QPushButton *>(QStringLiteral("cmdToggleGrid"))->click();
    EXPECT_EQ(w.txtFileName[5]->palette().color(QPalette::Base), QColor(160, 160, 160));
    EXPECT_EQ(w.txtFileName[5]->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(w.lblLeftMargin[5]->palette().color(QPalette::Window), QColor(160, 160, 160));
    EXPECT_EQ(w.txtCurrentFile->palette().color(QPalette::Base), QColor(255, 255, 247));
    w.reject();
  });
  window->action("&Your current files")->trigger();
  QApplication::processEvents();
  setColourDialog({});
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  // Both are kept for the next opening (lines 535 and 710).
  EXPECT_EQ(window->settings.number(535), 30 + 90 * 256 + 150 * 65536);
  EXPECT_EQ(window->settings.number(710), 0);
}

TEST_F(ShelverListsTest, AMissingListOrFileOfTheCurrentFilesIsToldInTheProgramsCannotLocateBox) {
  start({root});
  const QString gone = path("Gone.cfl");
  Host::current().setSetting("CurrentFiles.Path", gone);
  prompts().messages.clear();
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    EXPECT_EQ(messages(), QStringList{cannotLocateText(gone)});
    prompts().messages.clear();
    // "&Choose program" on a file that has gone.
    w.setCurrentPlace(0);
    QTest::keyClicks(w.txtFileName[0], root + "/gone.txt");
    w.mnuChooseProgram->trigger();
    EXPECT_EQ(messages(), QStringList{cannotLocateText(root + "/gone.txt")});
    prompts().queueAnswer(mb::No);
    w.reject();
  });
  window->action("&Your current files")->trigger();
  QApplication::processEvents();
}

TEST_F(ShelverListsTest, ClosingAnAlteredListOfCurrentFilesAsksWithTheListInQuotes) {
  writeFile("Varnholt.cfl", (root + "/Jan1.txt\r\n").toUtf8());
  start({root});
  Host::current().setSetting("CurrentFiles.Path", path("Varnholt.cfl"));
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    w.setCurrentPlace(0);
    QTest::keyClick(w.txtFileName[0], Qt::Key_Down, Qt::ControlModifier);
    prompts().queueAnswer(mb::No);
    w.reject();
  });
  window->action("&Your current files")->trigger();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.last().text,
            "Save list before exiting?\r\n\r\n\"" + QDir::toNativeSeparators(path("Varnholt.cfl")) + "\"");
  EXPECT_EQ(readFile("Varnholt.cfl"), (root + "/Jan1.txt\r\n").toUtf8()) << "No leaves the list as it was";
}

TEST_F(ShelverListsTest, ACancelledCloseOfTheCurrentFilesForgetsTheFolderAndFileItWasClosingFor) {
  writeFile("Varnholt.cfl", (root + "/Sub/inner.txt\r\n" + root + "/Jan1.txt\r\n").toUtf8());
  start({root});
  Host::current().setSetting("CurrentFiles.Path", path("Varnholt.cfl"));
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    w.setCurrentPlace(1);
    QTest::keyClick(w.txtFileName[1], Qt::Key_Up, Qt::ControlModifier);
    // "&Goto directory" on the file of Sub, the save question given up:
    // the window stays, and a plain closing afterwards goes nowhere.
    prompts().queueAnswer(mb::Cancel);
    const qsizetype asked = prompts().messages.size();
    w.mnuGotoDir->trigger();
    ASSERT_EQ(prompts().messages.size(), asked + 1);
    EXPECT_TRUE(prompts().messages.last().text.startsWith("Save list before exiting?"));
    EXPECT_TRUE(w.altered());
    prompts().queueAnswer(mb::No);
    w.reject();
  });
  const CurrentFilesAnswer afterGoto = askShelverCurrentFiles(window.get());
  EXPECT_TRUE(afterGoto.gotoFolder.isEmpty()) << afterGoto.gotoFolder.toStdString();
  EXPECT_TRUE(afterGoto.file.isEmpty());

  // The same for the file of "&Load current file" (F12).
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    w.setCurrentPlace(0);
    QTest::keyClick(w.txtFileName[0], Qt::Key_Down, Qt::ControlModifier);
    prompts().queueAnswer(mb::Cancel);
    const qsizetype asked = prompts().messages.size();
    w.mnuLoadCurrentFile->trigger();
    ASSERT_EQ(prompts().messages.size(), asked + 1) << "it asks before it closes";
    prompts().queueAnswer(mb::No);
    w.reject();
  });
  const CurrentFilesAnswer answer = askShelverCurrentFiles(window.get());
  EXPECT_TRUE(answer.file.isEmpty()) << answer.file.toStdString();
  EXPECT_TRUE(answer.gotoFolder.isEmpty());
}

TEST_F(ShelverListsTest, AFullListOfCurrentFilesRefusesAnotherEntry) {
  QStringList places;
  for (int i = 0; i < 48; ++i) places << QStringLiteral("/x/%1.txt").arg(i);
  places[10].clear();
  EXPECT_EQ(insertCurrentEntry(places, 0, "/x/new.txt"),
            "List is full, max. = 48 items.\r\n\r\n(or last line is not empty.)")
      << "the last place counts, not the empty ones";
  places[47].clear();
  EXPECT_EQ(insertCurrentEntry(places, 0, "/X/0.TXT"), "") << "the comparison keeps case";
  EXPECT_EQ(places[0], "/X/0.TXT");
  EXPECT_EQ(places[1], "/x/0.txt");
  deleteCurrentEntry(places, 11);
  EXPECT_EQ(places.size(), 48);
  EXPECT_EQ(places[11], "/x/11.txt");
  EXPECT_TRUE(places[47].isEmpty());
}

}  // namespace
}  // namespace vh::shelver

namespace vh::shelver {
namespace {

// Leaving the topical list without saving its rows keeps the rows' file as
// it was and still keeps the note typed there.
TEST_F(ShelverListsTest, LeavingTheTopicalListWithoutSavingTheRowsStillKeepsItsNote) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  const QByteArray before = readFile("Topics.lst");
  w->selectRow(0);
  prompts().queueAnswer(mb::Yes);
  w->mnuRemove->trigger();
  w->rtfTextNote->setText(QStringLiteral("harbour dates"));
  prompts().queueAnswer(mb::Yes);
  w->mnuExitWithoutSaving->trigger();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmTopicalList::loaded(), nullptr);
  EXPECT_EQ(readFile("Topics.lst"), before) << "the rows are left as they were";
  TextControl note;
  ASSERT_TRUE(note.load(path("Topics_(notes).rtf"), textformat::Rtf));
  EXPECT_EQ(note.text().trimmed(), "harbour dates");
}

TEST_F(ShelverListsTest, ANoteTypedBesideAListFileThatHeldNoListIsKeptWhileTheFileIsLeftAsItWas) {
  start({root});
  const QByteArray binary("PK\x03\x04\x00\x00 an archive, not a list", 32);
  writeFile("Topics.lst", binary);
  Host::current().setSetting("TopicalList.Path", path("Topics.lst"));
  const struct {
    const char *how;
    bool withoutSaving;
  } closes[] = {{"Exit", false}, {"Exit without saving", true}};
  for (const auto &c : closes) {
    SCOPED_TRACE(c.how);
    QFile::remove(path("Topics_(notes).rtf"));
    prompts().messages.clear();
    run("&Topical list of files");
    QApplication::processEvents();
    frmTopicalList *w = frmTopicalList::loaded();
    ASSERT_NE(w, nullptr);
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages[0].text.startsWith("This file is not a list of files"));
    w->rtfTextNote->setText(QStringLiteral("typed only here"));
    w->rtfTextNote->setDataChanged(true);
    if (c.withoutSaving) {
      prompts().queueAnswer(mb::Yes);
      w->mnuExitWithoutSaving->trigger();
    } else {
      w->mnuExit->trigger();
    }
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmTopicalList::loaded(), nullptr);
    EXPECT_EQ(readFile("Topics.lst"), binary);
    TextControl note;
    ASSERT_TRUE(note.load(path("Topics_(notes).rtf"), textformat::Rtf));
    EXPECT_EQ(note.text().trimmed(), "typed only here");
  }
  // Left untouched, the note makes no file beside what is no list.
  QFile::remove(path("Topics_(notes).rtf"));
  run("&Topical list of files");
  QApplication::processEvents();
  ASSERT_NE(frmTopicalList::loaded(), nullptr);
  frmTopicalList::loaded()->mnuExit->trigger();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(QFileInfo::exists(path("Topics_(notes).rtf")));
  EXPECT_EQ(readFile("Topics.lst"), binary);
}

TEST_F(ShelverListsTest, OpenListKeepsTheListShownWhenTheNameChosenIsNoFile) {
  start({root});
  const QString pipe = path("pipe.lst");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QDir().mkpath(path("folder.lst"));
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  const QByteArray before = readFile("Topics.lst");
  const int rows = w->ListView1->topLevelItemCount();
  const struct {
    QString chosen, says;
  } cases[] = {{pipe, "It is a device or a pipe, not a file."},
               {"/dev/zero", "It is a device or a pipe, not a file."},
               {path("folder.lst"), "It is a folder."},
               {path("never made.lst"), "Cannot locate the following program/file:"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.chosen.toStdString());
    prompts().messages.clear();
    setListFileChooser([&](QWidget *, const QString &, const QString &, const QString &, bool) { return c.chosen; });
    w->mnuGetList->trigger();
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(c.says)) << messages()[0].toStdString();
    EXPECT_EQ(w->windowTitle(), "Topical list:  " + path("Topics.lst"));
    EXPECT_EQ(w->ListView1->topLevelItemCount(), rows);
  }
  w->mnuExit->trigger();
  QApplication::processEvents();
  EXPECT_EQ(Host::current().setting("TopicalList.Path").toString(), path("Topics.lst"));
  EXPECT_EQ(readFile("Topics.lst"), before);
  EXPECT_FALSE(QFileInfo::exists(path("pipe_(notes).rtf")));
}

TEST_F(ShelverListsTest, AListNamedByAPipeSaysSoWhenF12OpensItAndIsNotWrittenAtTheClose) {
  start({root});
  const QString pipe = path("pipe.lst");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  Host::current().setSetting("TopicalList.Path", pipe);
  run("&Topical list of files");
  QApplication::processEvents();
  frmTopicalList *w = frmTopicalList::loaded();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("This file cannot be read and is left as it is:")) << messages()[0].toStdString();
  EXPECT_TRUE(messages()[0].contains("It is a device or a pipe, not a file."));
  w->mnuExit->trigger();
  QApplication::processEvents();
  EXPECT_EQ(frmTopicalList::loaded(), nullptr) << "nothing to write, nothing to ask";
  EXPECT_EQ(messages().size(), 1);
  EXPECT_FALSE(QFileInfo::exists(path("pipe_(notes).rtf")));
}

TEST_F(ShelverListsTest, AListSavedInAnEditorsUnicodeFormIsReadByItsCharacters) {
  start({root});
  const QString rows = "Überschrift\r\n\r\nJan1.txt\r\n" + root + "/\r\n";
  const struct {
    const char *form;
    QByteArray bytes;
  } forms[] = {{"UTF-16LE", QByteArray("\xff\xfe") + QByteArray(reinterpret_cast<const char *>(rows.utf16()), rows.size() * 2)},
               {"UTF-16BE", [&] {
                  QByteArray b("\xfe\xff");
                  for (QChar c : rows) b += char(c.unicode() >> 8), b += char(c.unicode() & 0xff);
                  return b;
                }()}};
  for (const auto &f : forms) {
    SCOPED_TRACE(f.form);
    prompts().messages.clear();
    writeFile("Wide.lst", f.bytes);
    Host::current().setSetting("TopicalList.Path", path("Wide.lst"));
    run("&Topical list of files");
    QApplication::processEvents();
    frmTopicalList *w = frmTopicalList::loaded();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(messages().isEmpty()) << messages().join('|').toStdString();
    ASSERT_EQ(w->ListView1->topLevelItemCount(), 2);
    EXPECT_EQ(w->ListView1->topLevelItem(0)->text(0), QStringLiteral("Überschrift"));
    EXPECT_EQ(w->ListView1->topLevelItem(1)->text(0), "Jan1.txt");
    EXPECT_FALSE(w->ListView1->topLevelItem(1)->text(2).isEmpty()) << "the file is found";
    w->mnuExit->trigger();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Unchanged, it keeps its own form.
    EXPECT_EQ(readFile("Wide.lst"), f.bytes);
  }
}

TEST_F(ShelverListsTest, SaveListAsKeepsWritingTheNoteItWasReadFromAndLeavesTheNoteOfTheNewName) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  writeFile("Other_(notes).rtf", "{\\rtf1 the other list's note}");
  const QByteArray othersNote = readFile("Other_(notes).rtf");
  w->rtfTextNote->setText(QStringLiteral("typed before the save"));
  w->rtfTextNote->setDataChanged(true);
  setListFileChooser([&](QWidget *, const QString &, const QString &, const QString &, bool) { return path("Other.lst"); });
  w->mnuSaveList->trigger();
  EXPECT_EQ(w->windowTitle(), "Topical list:  " + path("Other.lst"));
  EXPECT_EQ(parseTopicalList(readFile("Other.lst")).size(), 4);
  EXPECT_EQ(readFile("Other_(notes).rtf"), othersNote);
  w->mnuExit->trigger();
  QApplication::processEvents();
  EXPECT_EQ(readFile("Other_(notes).rtf"), othersNote);
  TextControl note;
  ASSERT_TRUE(note.load(path("Topics_(notes).rtf"), textformat::Rtf));
  EXPECT_EQ(note.text().trimmed(), "typed before the save");
}

TEST_F(ShelverListsTest, ANotesFileThatIsAPipeIsSaidAtTheOpeningAndNotWrittenAtTheClose) {
  start({root});
  writeFile("Topics.lst", ("Jan1.txt\r\n" + root + "/\r\n").toUtf8());
  const QString pipe = path("Topics_(notes).rtf");
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  Host::current().setSetting("TopicalList.Path", path("Topics.lst"));
  keyOnList(Qt::Key_F12);
  QApplication::processEvents();
  frmTopicalList *w = frmTopicalList::loaded();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("The notes file cannot be read and is left as it is:")) << messages()[0].toStdString();
  EXPECT_TRUE(messages()[0].contains("It is a device or a pipe, not a file."));
  w->mnuExit->trigger();
  QApplication::processEvents();
  EXPECT_EQ(frmTopicalList::loaded(), nullptr) << "an untouched note is no reason to ask";
  EXPECT_EQ(messages().size(), 1);
  EXPECT_FALSE(QFileInfo(pipe).isFile());
  EXPECT_TRUE(QFileInfo::exists(pipe));
}

TEST_F(ShelverListsTest, OpenListAndSaveListAsOfferEveryFile) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  QStringList asked;
  setListFileChooser([&](QWidget *, const QString &title, const QString &pattern, const QString &, bool) {
    asked << title + " " + pattern;
    return QString();
  });
  w->mnuGetList->trigger();
  w->mnuSaveList->trigger();
  EXPECT_EQ(asked, (QStringList{"Load \"Topical List\" file *.*", "Save \"Topical List\" file *.*"}));
}

TEST_F(ShelverListsTest, AFileTooLargeForAListIsSaidAndLeftAsItIsWithoutBeingReadWhole) {
  start({root});
  // Sparse: as large as a film, without taking the disk's room.
  const QString film = path("Film.lst");
  {
    QFile f(film);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(kLargestListFileBytes + 1));
  }
  Host::current().setSetting("TopicalList.Path", film);
  keyOnList(Qt::Key_F12);
  QApplication::processEvents();
  frmTopicalList *w = frmTopicalList::loaded();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("This file is too large to be a list of files and was not read:"))
      << messages()[0].toStdString();
  EXPECT_TRUE(w->entries().isEmpty());
  // Changed, it is written over only when the user says so.
  w->mnuSeparator->trigger();
  prompts().queueAnswer(mb::No);
  w->mnuExit->trigger();
  QApplication::processEvents();
  EXPECT_EQ(frmTopicalList::loaded(), nullptr);
  EXPECT_TRUE(messages().last().endsWith("Write the list shown here over it?"));
  EXPECT_EQ(QFileInfo(film).size(), kLargestListFileBytes + 1);
}

TEST_F(ShelverListsTest, SaveListAsRefusesTheNotesFileTheNoteIsStillSavedTo) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  w->selectRow(0);
  prompts().queueAnswer(mb::Yes);
  w->mnuRemove->trigger();
  w->rtfTextNote->setText(QStringLiteral("the note"));
  w->rtfTextNote->setDataChanged(true);
  prompts().messages.clear();
  setListFileChooser([&](QWidget *, const QString &, const QString &, const QString &, bool) {
    return path("Topics_(notes).rtf");
  });
  w->mnuSaveList->trigger();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("This is the notes file of the list")) << messages()[0].toStdString();
  EXPECT_EQ(w->windowTitle(), "Topical list:  " + path("Topics.lst"));
  w->mnuExit->trigger();
  QApplication::processEvents();
  EXPECT_EQ(parseTopicalList(readFile("Topics.lst")).size(), 3) << "the rows, less the one removed, kept";
  TextControl note;
  ASSERT_TRUE(note.load(path("Topics_(notes).rtf"), textformat::Rtf));
  EXPECT_EQ(note.text().trimmed(), "the note");
}

TEST_F(ShelverListsTest, AFileThatHoldsTheRowsUnchangedIsLeftAsItIsAtTheClose) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  const struct {
    const char *what;
    QByteArray bytes;
  } files[] = {{"a text opened as a list by mistake", "Meeting at ten\nRoom 4\nBring the slides\n"},
               {"a list in UTF-8 with LF and a folder line without its slash",
                ("\xc3\x9c" "berschrift\n\nJan1.txt\n" + root + "\n").toUtf8()}};
  for (const auto &f : files) {
    SCOPED_TRACE(f.what);
    writeFile("Other.lst", f.bytes);
    setListFileChooser([&](QWidget *, const QString &, const QString &, const QString &, bool) { return path("Other.lst"); });
    prompts().queueAnswer(mb::No);  // the changes of the list shown before, if asked
    w->mnuGetList->trigger();
    ASSERT_EQ(w->windowTitle(), "Topical list:  " + path("Other.lst"));
    w->mnuExit->trigger();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(readFile("Other.lst"), f.bytes);
    run("&Topical list of files");
    QApplication::processEvents();
    w = frmTopicalList::loaded();
    ASSERT_NE(w, nullptr);
  }
  // Changed, the rows are written in the list's own form.
  w->mnuSeparator->trigger();
  w->mnuExit->trigger();
  QApplication::processEvents();
  const QList<TopicalEntry> back = parseTopicalList(readFile("Other.lst"));
  ASSERT_EQ(back.size(), 3);
  EXPECT_EQ(back[1].path(), root + "/Jan1.txt");
  EXPECT_TRUE(readFile("Other.lst").contains("\r\n"));
}

// The file manager's topical list has its custom programs and its help on
// its menus, names its list in the caption, and its pop-up menu has the
// file manager's entries.
TEST_F(ShelverListsTest, TheTopicalListsOwnMenusCaptionAndPopupAreTheFileManagers) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Topical list:  " + QDir::toNativeSeparators(path("Topics.lst")));
  ASSERT_NE(w->mnuSetsOfFiles, nullptr);
  EXPECT_EQ(w->mnuSetsOfFiles->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
  ASSERT_NE(w->mnuCustomPrograms, nullptr);
  EXPECT_EQ(w->mnuCustomPrograms->text(), "Custom &programs");
  EXPECT_EQ(w->mnuCustomPrograms->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F11));
  ASSERT_NE(w->mnuHelp, nullptr);
  EXPECT_EQ(w->mnuHelp->text(), "&Help");
  // The bar's remove runs the menu's, with its question.
  w->selectRow(0);
  prompts().queueAnswer(mb::No);
  ASSERT_NE(w->cmdRemoveItem, nullptr);
  w->cmdRemoveItem->click();
  EXPECT_EQ(messages(), QStringList{"Remove current item from list ? \r\n\r\nJan1.txt\r\n"});
  QStringList popup;
  for (QAction *a : w->mnuPopupMenu->actions()) popup << (a->isSeparator() ? QString("-") : a->text());
  EXPECT_EQ(popup, (QStringList{"View file", "Edit file", "Grid entry", "-", "Get list", "Save list", "-",
                                "Remove item", "Remove all", "-", "Your program", "Small Explorer", "Windows Explorer",
                                "-", "Word", "Excel", "Powerpoint", "-", "Goto path of file", "-", "Exit this level"}));
}

// The note's own keys of the file manager's form: strike-out, small
// capitals, and the selection handed to the storage area.
TEST_F(ShelverListsTest, TheTopicalNotesKeysStrikeOutSetSmallCapitalsAndHandTheSelectionToTheStorageArea) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  TextControl &note = *w->rtfTextNote;
  note.setText(QStringLiteral("Quay Wall"));
  note.setSelStart(0);
  note.setSelLength(4);
  QTest::keyClick(note.editor(), Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NE(note.fontStrikethru(), 0);
  QTest::keyClick(note.editor(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_NE(note.smallCaps(), 0);
  QString handed;
  frmClipTmp::setRunner([&](frmClipTmp &) { handed = Host::current().value("ClipDepositText").toString(); });
  note.setSelStart(5);
  note.setSelLength(4);
  QTest::keyClick(note.editor(), Qt::Key_Y, Qt::ControlModifier);
  frmClipTmp::setRunner({});
  EXPECT_TRUE(handed.contains("Wall")) << handed.toStdString();
}

TEST_F(ShelverListsTest, ThePreviewsSelectionGoesToTheStorageAreaAsRichTextAfterAPlainDeposit) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  // An earlier plain deposit, cancelled, leaves its kind behind; rich text
  // taken for plain would go in as its codes.
  Host::current().setValue("ClipDepositKind", 0);
  TextControl &preview = *w->TXTextControl1;
  preview.setText(QString::fromUtf8("Kai Straße"));
  preview.setSelStart(4);
  preview.setSelLength(6);
  QString handed;
  int kind = -1;
  frmClipTmp::setRunner([&](frmClipTmp &) {
    handed = Host::current().value("ClipDepositText").toString();
    kind = Host::current().value("ClipDepositKind", 0).toInt();
  });
  QTest::keyClick(preview.editor(), Qt::Key_Y, Qt::ControlModifier);
  frmClipTmp::setRunner({});
  EXPECT_TRUE(handed.startsWith("{\\rtf")) << handed.toStdString();
  EXPECT_NE(kind, 0);
}

TEST_F(ShelverListsTest, CtrlInsertInTheNoteListsTheNotesFieldsForLookingOnlyAndLeavesTheEntries) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  TextControl &note = *w->rtfTextNote;
  note.setText(QStringLiteral("See the quay "));
  note.setSelStart(note.textLength());
  const int id = note.fieldInsert(QStringLiteral("Quay"));
  note.setFieldCurrent(id);
  note.setFieldData(QStringLiteral("the old quay"));
  note.setSelStart(2);
  const int entries = w->ListView1->topLevelItemCount();
  int rows = -1, listedFromNote = 0;
  QString listed;
  frmListFields::setRunner([&](frmListFields &list) {
    list.setWindowModality(Qt::ApplicationModal);
    list.show();
    QApplication::processEvents();
    rows = list.igFields->rowCount();
    if (rows > 0) listed = list.igFields->item(0, 1)->text();
    listedFromNote = Host::current().value("FieldListFromNotePane").toInt();
    // Go to field moves no caret from the note.
    list.cmdGoto_Click();
  });
  note.setFocus();
  QTest::keyClick(note.editor(), Qt::Key_Insert, Qt::ControlModifier);
  frmListFields::setRunner({});
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(listed, "Quay");
  EXPECT_EQ(listedFromNote, 1);
  EXPECT_EQ(note.selStart(), 2);
  EXPECT_EQ(w->ListView1->topLevelItemCount(), entries) << "no entry duplicated";
  EXPECT_EQ(Host::current().value("FieldListFromNotePane").toInt(), 0);
}

// Shift+F12's bar of ten commands and its buttons, each the command of its
// name, and the keys of an entry the window has for later windows.
TEST_F(ShelverListsTest, TheCurrentFilesBarAndButtonsRunTheirCommands) {
  writeFile("Varnholt.cfl", (root + "/Jan1.txt\r\n" + root + "/Jan3.rtf\r\n").toUtf8());
  start({root});
  Host::current().setSetting("CurrentFiles.Path", path("Varnholt.cfl"));
  bool closedByBar = false;
  frmYourPrograms::setRunner([&](frmYourPrograms &w) {
    ASSERT_NE(w.iGridListBar, nullptr);
    QStringList rows;
    for (int i = 0; i < w.iGridListBar->count(); ++i) rows << w.iGridListBar->item(i)->text();
    EXPECT_EQ(rows, (QStringList{"Lists of Files", "Preview Files", "Small Explorer", "Browse Files", "Your Browser",
                                 "Load Seeker", "Load Hunter", "Windows Explorer", "Show Desktop", "Exit this level"}));
    // "Lists of Files" runs "&Lists of current files": the sets of lists of
    // the lists library, which this test's program does not carry, so the
    // command says it is not available (the lists library's own test opens
    // them from the same bar row).
    w.iGridListBar->setCurrentRow(0);
    QTest::keyClick(w.iGridListBar, Qt::Key_Return);
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().value(0).contains("not available")) << messages().value(0).toStdString();
    prompts().messages.clear();
    // The web interface asks for its page, from the menu as from its key.
    prompts().queueInput(std::nullopt);
    w.findChild<QAction *>(QStringLiteral("mnuWebmail"))->trigger();
    ASSERT_EQ(prompts().inputs.size(), 1);
    EXPECT_EQ(prompts().inputs[0].prompt, "Enter URL for webmail interface.");
    // Ctrl+Alt+L and Shift+F4 open the program's user and system folders.
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    int folders = 0;
    frmUserFolders::setRunner([&](frmUserFolders &) { ++folders; });
    QTest::keyClick(w.txtFileName[0], Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(w.txtFileName[0], Qt::Key_F4, Qt::ShiftModifier);
    frmUserFolders::setRunner({});
    EXPECT_EQ(folders, 2);
    EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
    prompts().messages.clear();
    // The delete button asks about the current entry; No keeps it.
    w.setCurrentPlace(1);
    auto *del = w.findChild<QPushButton *>(QStringLiteral("cmdDelete"));
    ASSERT_NE(del, nullptr);
    prompts().queueAnswer(mb::No);
    del->click();
    EXPECT_EQ(messages(), QStringList{"Delete this entry from list?\r\n\r\n\"Jan3.rtf\""});
    EXPECT_EQ(w.places()[1], root + "/Jan3.rtf");
    w.iGridListBar->setCurrentRow(9);
    QTest::keyClick(w.iGridListBar, Qt::Key_Space);
    closedByBar = !w.isVisible() || w.result() == QDialog::Rejected;
  });
  window->action("&Your current files")->trigger();
  EXPECT_TRUE(closedByBar);
}

// "Find file on &disk" (F4, and its bar button) starts the file finder on
// the entry's folder and "&Small Explorer" (Ctrl+Shift+F1, and the pop-up's
// entry) the small explorer there; neither runs a side command bar row.
TEST_F(ShelverListsTest, FindFileOnDiskAndTheSmallExplorerStartTheirProgramsOnTheEntrysFolder) {
  writeFile("VH_Hunter/VH_Hunter", "");
  test::EnvironmentOverride env;
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  installSmallExplorer(env);
  w->selectRow(0);
  QTest::keyClick(w->ListView1, Qt::Key_F4);
  ASSERT_NE(w->cmdFindFile, nullptr);
  w->cmdFindFile->click();
  QTest::keyClick(w->ListView1, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
  for (QAction *a : w->mnuPopupMenu->actions())
    if (a->text() == "Small Explorer") a->trigger();
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  ASSERT_EQ(started.size(), 4) << started.join("|").toStdString();
  EXPECT_EQ(started[0], "VH_Hunter " + root);
  EXPECT_EQ(started[1], "VH_Hunter " + root);
  EXPECT_TRUE(started[2].startsWith("SmallExplorer") && started[2].contains(root)) << started[2].toStdString();
  EXPECT_TRUE(started[3].startsWith("SmallExplorer") && started[3].contains(root)) << started[3].toStdString();
  EXPECT_EQ(Host::current().setting("TopicalList.Preview", 0).toInt(), 0) << "the preview was not asked about";
}

// "&Load your program" (F9) opens the program-groups window.
TEST_F(ShelverListsTest, LoadYourProgramOpensTheProgramGroupsWindow) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  int shown = 0, yourProgram = 0;
  frmProgramGroups::setRunner([&](frmProgramGroups &) { ++shown; });
  frmSetYourProg::setRunner([&](frmSetYourProg &) { ++yourProgram; });
  QTest::keyClick(w->ListView1, Qt::Key_F9);
  frmProgramGroups::setRunner({});
  frmSetYourProg::setRunner({});
  EXPECT_EQ(shown, 1) << "modally, over the list";
  EXPECT_EQ(yourProgram, 0);
  EXPECT_EQ(frmProgramGroups::openBeside(), nullptr);
}

// "Item(s) to clip&board" (Ctrl+B) puts the entry on the clipboard and
// says how to paste it; a separator leaves the clipboard as it was.
TEST_F(ShelverListsTest, ItemToClipboardPutsTheEntryThereAndSaysHowToPasteIt) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  int viewerShown = 0;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &) { ++viewerShown; });
  w->selectRow(0);
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w->ListView1, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), root + "/Jan1.txt\r\n");
  ASSERT_EQ(messages().size(), 2) << messages().join("|").toStdString();
  EXPECT_EQ(messages()[1], "You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.");
  prompts().messages.clear();
  prompts().queueAnswer(mb::No);
  w->mnuClipOne->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Jan1.txt\r\n" + root + "/\r\n");
  QTest::keyClick(w->ListView1, Qt::Key_T, Qt::ControlModifier);
  w->selectRow(int(w->entries().size()) - 1);
  prompts().messages.clear();
  w->mnuClipOne->trigger();
  EXPECT_TRUE(messages().isEmpty());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Jan1.txt\r\n" + root + "/\r\n");
  ClipboardViewerWindow::setRunner({});
  EXPECT_EQ(viewerShown, 0) << "no clipboard view";
}

// F5 in the recent files opens a file by its type and keeps the window
// open, the row stamped with the time of opening; a folder is gone to.
TEST_F(ShelverListsTest, ViewCurrentFileInTheRecentFilesOpensTheFileAndKeepsTheWindowOpen) {
  start({root});
  window->recentFiles.add(root + "/Jan1.txt", QDateTime(QDate(2024, 3, 1), QTime(8, 5)));
  window->recentFiles.add(root + "/Sub", QDateTime(QDate(2024, 3, 2), QTime(9, 0)));
  int result = -1;
  QString stamp;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
      if (w.ListView1->topLevelItem(i)->text(0) == "Jan1.txt") w.selectRow(i);
    viewed.clear();
    started.clear();
    // "&View current file" (F5).
    EXPECT_EQ(w.mnuInternalEdit->shortcut(), QKeySequence(Qt::Key_F5));
    w.mnuInternalEdit->trigger();
    result = w.result();
    stamp = w.ListView1->currentItem()->text(3);
    w.reject();
  });
  window->action("&Recent files / folders")->trigger();
  frmTopicalList::setRunner({});
  EXPECT_EQ(result, 0) << "the window stays open";
  const QString opened = (viewed + started).join('|');
  EXPECT_TRUE(opened.contains("Jan1.txt")) << opened.toStdString();
  EXPECT_TRUE(isOpeningStamp(stamp)) << stamp.toStdString();
  EXPECT_EQ(window->txtFullPath->text(), root) << "a file's folder is not gone to";
}

// "&Browse files" (Ctrl+F5) and the side command bar's "Browse Files" open
// the tree file picker on the entry's folder, and the current folder is
// the one kept before.
TEST_F(ShelverListsTest, BrowseFilesOpensTheTreeFilePickerOnTheEntrysFolder) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  w->selectRow(0);
  QStringList folders;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    folders << QDir::cleanPath(p.currentFolder());
    QDir::setCurrent(QDir::tempPath());
  });
  const QString before = QDir::currentPath();
  QTest::keyClick(w->ListView1, Qt::Key_F5, Qt::ControlModifier);
  EXPECT_EQ(QDir::currentPath(), before);
  w->iGridListBar->setCurrentRow(3);
  QTest::keyClick(w->iGridListBar, Qt::Key_Return);
  frmGetFileFromTree::setRunner({});
  EXPECT_TRUE(messages().isEmpty()) << messages().join("|").toStdString();
  EXPECT_EQ(folders, QStringList({QDir::cleanPath(root), QDir::cleanPath(root)}));
  EXPECT_EQ(QDir::currentPath(), before);
}

// On an entry without a folder of its own (a heading), "&Browse files" and
// the bar's "Browse Files" both open the tree file picker in the folder of
// the main window's path box, where the explorers start.
TEST_F(ShelverListsTest, BrowseFilesOnAHeadingOpensTheTreeFilePickerInTheMainWindowsFolder) {
  start({root});
  walkTreeToFirstSubfolder();
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  w->selectRow(1);
  QStringList folders;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) { folders << QDir::cleanPath(p.currentFolder()); });
  QTest::keyClick(w->ListView1, Qt::Key_F5, Qt::ControlModifier);
  w->iGridListBar->setCurrentRow(3);
  QTest::keyClick(w->iGridListBar, Qt::Key_Return);
  frmGetFileFromTree::setRunner({});
  const QString main = QDir::cleanPath(window->txtFullPath->text());
  EXPECT_EQ(folders, QStringList({main, main}));
}

// Space, and the pop-up's "View file", view an entry through the program's
// own dispatcher, stamping it with the time it was opened; a heading has
// no folder to go to and says so.
TEST_F(ShelverListsTest, ViewingAnEntryGoesThroughTheProgramsDispatcherAndAHeadingSaysSo) {
  start({root});
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  w->selectRow(0);
  viewed.clear();
  started.clear();
  QTest::keyClick(w->ListView1, Qt::Key_Space);
  QApplication::processEvents();
  const QString opened = (viewed + started).join('|');
  EXPECT_TRUE(opened.contains("Jan1.txt")) << opened.toStdString();
  const QString stamp = w->ListView1->topLevelItem(0)->text(3);
  EXPECT_TRUE(isOpeningStamp(stamp)) << stamp.toStdString();
  w->selectRow(1);
  prompts().messages.clear();
  for (QAction *a : w->mnuPopupMenu->actions())
    if (a->text() == "View file") a->trigger();
  ASSERT_EQ(messages().size(), 1) << messages().join("|").toStdString();
  EXPECT_EQ(messages()[0], "Cannot locate this directory:\r\n\r\n\"\"\r\n\r\nIs it just a heading?");
  EXPECT_EQ(frmTopicalList::loaded(), w);
}

// An entry without a folder of its own (a heading) starts the explorers in
// the folder of the main window's path box; "&Choose program" on a file
// that is gone says it cannot be found.
TEST_F(ShelverListsTest, AHeadingStartsTheExplorersInTheMainWindowsFolderAndAGoneFileCannotBeLocated) {
  test::EnvironmentOverride env;
  start({root});
  walkTreeToFirstSubfolder();
  frmTopicalList *w = openTopicalList();
  ASSERT_NE(w, nullptr);
  installSmallExplorer(env);
  w->selectRow(1);
  QTest::keyClick(w->ListView1, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
  expectSmallExplorerOnFullPath();
  ASSERT_TRUE(QFile::remove(root + "/old.txt"));
  w->selectRow(3);
  prompts().messages.clear();
  w->mnuExternalEdit->trigger();
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages()[0].startsWith("Cannot locate the following program/file:")) << messages()[0].toStdString();
}

}  // namespace
}  // namespace vh::shelver
