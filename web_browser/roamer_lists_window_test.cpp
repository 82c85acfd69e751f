#include <QComboBox>
#include <QStringEncoder>
#include <QKeyEvent>
#include <QStatusBar>
#include <QApplication>
#include <cstdio>
#include <sys/stat.h>
#include <QImage>
#include <QCheckBox>
#include <QClipboard>
#include <QHeaderView>
#include <QListWidget>
#include <QLabel>
#include <QListWidgetItem>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include "common/browser_window/browser_window.h"
#include "web_browser/new_page.h"
#include "web_browser/address_list.h"
#include "common/platform/system/units.h"
#include "common/platform/system/positional_settings.h"
#include "common/core/window_placement.h"
#include "common/core/file_helpers.h"
#include "common/core/dispatcher.h"
#include <QUrl>
#include "common/core/rename_window.h"
#include "common/core/name_dialogs.h"
#include <QPlainTextEdit>
#include <QTest>
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/copy_overwrite_prompt.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/core/launcher.h"
#include "common/platform/system/vb_format.h"
#include "common/viewer_dialogs/bookmark_list.h"
#include "common/viewer_dialogs/bookmarks_window.h"
#include "common/viewer_dialogs/image_view_window.h"
#include "common/text_windows/exit_confirmation.h"
#include "web_browser/drop_down_editor.h"
#include "web_browser/roamer_chooser.h"
#include "common/viewer_dialogs/page_history_window.h"
#include "web_browser/test_roamer_window.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh::roamer::test {
namespace {

class RoamerListsTest : public RoamerWindowTest {
 protected:
  void TearDown() override {
    frmHistory::setRunner({});
    frmBookmarks::setRunner({});
    frmWebList::setRunner({});
    frmMyGetFile::setRunner({});
    frmSetYourProg::setRunner({});
    setFileDialogHook({});
    RoamerWindowTest::TearDown();
    setFileDialogForm(std::nullopt);
    setFileDialogProgramCommands({});
  }
  // Leaves the program as the user does, so that the lists are written.
  void quit() {
    frame->close();
    frame.reset();
  }
  // A key of the main window, pressed as the user presses it.
  void press(const char *keys) {
    frame->activateWindow();
    QApplication::setActiveWindow(frame.get());
    QTest::keySequence(frame.get(), QKeySequence(QString::fromLatin1(keys)));
  }
  // The chooser shown in front and listing `folder`, as the user sees it.
  static void showChooserOn(frmMyGetFile &d, const QString &folder) {
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    d.GoToFolder(folder);
  }
  QStringList tabAddresses() const {
    QStringList shown;
    for (int i = 0; i < frame->MDITabs1->count(); ++i)
      if (auto *tab = qobject_cast<frmMDIChild *>(frame->MDITabs1->widget(i))) shown << tab->AddressOfWindow;
    return shown;
  }
};

// A password written into an address opens the page but reaches none of
// the list files: history, bookmarks and the address box's list keep the
// address without it.
TEST_F(RoamerListsTest, APasswordInAnAddressIsKeptInNoListFile) {
  writeSettings();
  start();
  QUrl signedIn(server.url("/a"));
  signedIn.setUserName(QStringLiteral("reader"));
  signedIn.setPassword(QStringLiteral("s3cret"));
  const QString typed = signedIn.toString();
  enterAddress(typed);
  ASSERT_EQ(frame->MDITabs1->count(), 1);
  auto *tab = qobject_cast<frmMDIChild *>(frame->MDITabs1->widget(0));
  ASSERT_TRUE(tab && vh::test::waitUntil([&] { return tab->vbWB1->title() == "Page a"; }, 20000));
  press("Ctrl+K");
  ASSERT_EQ(frame->HistoryList.size(), 1);
  EXPECT_EQ(frame->HistoryList[0].Url, signedIn.toString(QUrl::RemovePassword));
  quit();
  for (const char *name : {"VH_Roamer_History.lst", "VH_Roamer_Bookmarks.lst", "VH_Roamer_DropDownList-1.lst"}) {
    const QByteArray kept = readFile(QString::fromLatin1(name));
    EXPECT_TRUE(kept.contains("reader@127.0.0.1")) << name << ": " << kept.toStdString();
    EXPECT_FALSE(kept.contains("s3cret")) << name;
  }
}

TEST_F(RoamerListsTest, HistoryRecordsNewTabsAndItsWindowReopensTheChosenOnes) {
  writeSettings();
  start();
  const QString a = server.url("/a"), b = server.url("/b");
  frame->OpenAddressInNewTab(a);
  frame->OpenAddressInNewTab(b);
  frame->OpenAddressInNewTab(a);
  ASSERT_EQ(frame->HistoryList.size(), 2);
  EXPECT_EQ(frame->HistoryList[1].Url, b);
  bool shown = false;
  frmHistory::setRunner([&](frmHistory &w) {
    shown = true;
    EXPECT_EQ(w.windowTitle(), "History   (" + QDir::toNativeSeparators(path("VH_Roamer_History.lst")) + ")");
    ASSERT_EQ(w.lstVisitedSites->topLevelItemCount(), 2);
    w.lstVisitedSites->topLevelItem(0)->setSelected(false);
    w.lstVisitedSites->topLevelItem(1)->setSelected(true);
    w.cmdLoad->click();
  });
  press("Ctrl+H");
  ASSERT_TRUE(shown);
  EXPECT_EQ(tabAddresses(), (QStringList{a, b, a, b}));
  quit();
  EXPECT_EQ(readFile("VH_Roamer_History.lst"),
            (a + "\r\n" + a + "\r\n" + historyDate(QDate::currentDate()) + "\r\n" + b + "\r\n" + b + "\r\n" +
             historyDate(QDate::currentDate()) + "\r\n")
                .toUtf8());
}

TEST_F(RoamerListsTest, HistoryRemovalAfterASortBecomesTheListsOrder) {
  writeFile("VH_Roamer_History.lst", "A\r\nua\r\n2024/01/01\r\nB\r\nub\r\n2024/01/03\r\nC\r\nuc\r\n2024/01/02\r\n");
  writeSettings([](PositionalSettings &s) { s.setValue(line::ConfirmDeletions, 1); });
  start();
  frmHistory::setRunner([&](frmHistory &w) {
    w.lstVisitedSites->header()->sectionClicked(2);  // descending by date
    w.lstVisitedSites->clearSelection();
    w.lstVisitedSites->topLevelItem(1)->setSelected(true);  // C, 2024/01/02
    prompts().queueAnswer(mb::Yes);
    w.lstVisitedSites->setFocus();
    QTest::keyClick(w.lstVisitedSites, Qt::Key_Delete);
    w.cmdExit->click();
  });
  frame->toolButton("cmdHistory")->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Remove 1 item froms the list?\r\n");
  ASSERT_EQ(frame->HistoryList.size(), 2);
  EXPECT_EQ(frame->HistoryList[0].Name, "B");
  EXPECT_EQ(frame->HistoryList[1].Name, "A");
  EXPECT_EQ(host->DialogResult, 0);
  EXPECT_EQ(frame->MDITabs1->count(), 0);
}

TEST_F(RoamerListsTest, TheListsGoToTheClipboardWithTheBrowsersPasteHint) {
  writeFile("VH_Roamer_History.lst", "A\r\nua\r\n2024/01/01\r\nB\r\nub\r\n2024/01/03\r\n");
  writeFile("VH_Roamer_Bookmarks.lst", "K\r\nuk\r\n");
  writeSettings();
  start();
  frmHistory::setRunner([&](frmHistory &w) {
    w.cmdCopy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "A\r\nua\r\nB\r\nub\r\n");
    w.cmdExit->click();
  });
  press("Ctrl+H");
  frmBookmarks::setRunner([&](frmBookmarks &w) {
    w.cmdCopy->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "K\r\nuk\r\n");
    w.cmdExit->click();
  });
  press("Ctrl+L");
  const QString hint = QStringLiteral("You can retrieve this record by pressing Ctrl-V or using the \"Paste\" option.");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, hint);
  EXPECT_EQ(prompts().messages[0].icon, mb::Information);
  EXPECT_EQ(prompts().messages[1].text, hint);
}

TEST_F(RoamerListsTest, AFailedHistorySaveIsSaidAndKeepsThePathTheExitWritesTo) {
  writeSettings();
  start();
  frame->OpenAddressInNewTab(server.url("/a"));
  QDir().mkpath(path("taken.lst"));  // a folder where the file should go
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, "Save history list to disk");
    return path("taken.lst");
  });
  frmHistory::setRunner([&](frmHistory &w) {
    EXPECT_FALSE(w.SaveList());
    EXPECT_EQ(w.windowTitle(), "History   (" + QDir::toNativeSeparators(path("VH_Roamer_History.lst")) + ")");
    w.close();
  });
  press("Ctrl+H");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(path("taken.lst"))));
  EXPECT_EQ(frame->HistoryFilePath, path("VH_Roamer_History.lst"));
  quit();
  EXPECT_TRUE(QFileInfo(path("VH_Roamer_History.lst")).isFile());
}

// The browser gives the reason of a failed save as a sentence, in its
// shared list windows as in its own.
TEST_F(RoamerListsTest, FailedListSavesGiveTheReasonAsTheBrowsersSentence) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.lst")).constData(), 0600), 0);
  writeFile("VH_Roamer_Bookmarks.lst", "K\r\nhttp://127.0.0.1:1/k\r\n");
  writeSettings();
  start();
  frame->OpenAddressInNewTab(server.url("/a"));
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path("pipe.lst"); });
  frmHistory::setRunner([&](frmHistory &w) {
    EXPECT_FALSE(w.SaveList());
    w.close();
  });
  press("Ctrl+H");
  frmBookmarks::setRunner([&](frmBookmarks &w) {
    EXPECT_FALSE(w.SaveList());
    w.cmdExit->click();
  });
  press("Ctrl+L");
  const QString expected = "Cannot save this file :\r\n\r\n" + path("pipe.lst") +
                           "\r\n\r\nThe error was probably triggered for the following reason : \r\n\r\n\"" +
                           notAFileReason() + "\"\r\n";
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, expected);
  EXPECT_EQ(prompts().messages[1].text, expected);
  // At exit too, where a list cannot be written.
  prompts().messages.clear();
  frame->HistoryFilePath = path("VH_Roamer_Bookmarks.lst") + "/inner.lst";
  quit();
  bool sentence = false;
  for (const MessageRequest &m : prompts().messages)
    sentence = sentence || (m.text.contains("inner.lst") && m.text.contains("The error was probably triggered"));
  EXPECT_TRUE(sentence);
}

TEST_F(RoamerListsTest, AHistoryFileThatCannotBeWrittenAtExitIsSaidAndTheOldOneStays) {
  writeFile("VH_Roamer_History.lst", "old\r\nold\r\n2020/01/01\r\n");
  writeSettings();
  start();
  ASSERT_EQ(frame->HistoryList.size(), 1);
  frame->OpenAddressInNewTab(server.url("/a"));
  // A path through a regular file cannot be written, root or not.
  frame->HistoryFilePath = path("VH_Roamer_History.lst") + "/inner.lst";
  quit();
  bool said = false;
  for (const MessageRequest &m : prompts().messages) said = said || m.text.contains("inner.lst");
  EXPECT_TRUE(said);
  EXPECT_EQ(readFile("VH_Roamer_History.lst"), "old\r\nold\r\n2020/01/01\r\n");
}

TEST_F(RoamerListsTest, BookmarkThisPageKeepsTheShownPageUnderItsTitleOnce) {
  writeSettings();
  start();
  press("Ctrl+K");  // no tab: nothing
  EXPECT_TRUE(frame->BookmarkList.isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());
  const QString a = server.url("/a"), c = server.url("/c");
  frmMDIChild *tab = frame->OpenAddressInNewTab(a);
  ASSERT_TRUE(waitLoaded(tab, a, "Page a"));
  tab->navigate(c);
  ASSERT_TRUE(waitLoaded(tab, c, "Page c"));
  ASSERT_TRUE(vh::test::waitUntil([&] { return frame->tabCaption(tab) == "Page c"; }, 5000));
  frame->txtAddress->setEditText("typed but not opened");
  press("Ctrl+K");
  frame->toolButton("cmdSetBookmark")->click();
  EXPECT_EQ(frame->BookmarkList, (QList<BookmarkEntry>{{"Page c", c}}));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].text, "This website has been added to the bookmark list:\r\n\r\n" + c + "\r\n");
  quit();
  EXPECT_EQ(readFile("VH_Roamer_Bookmarks.lst"), ("Page c\r\n" + c + "\r\n").toUtf8());
}

// More entries than the lists' 16-bit counts hold: the first ones are
// shown, and the file keeps every one.
QByteArray overfullPageList(int entries, bool history) {
  QByteArray bytes;
  for (int i = 0; i < entries; ++i) {
    bytes += "N" + QByteArray::number(i) + "\r\nhttp://127.0.0.1:1/" + QByteArray::number(i) + "\r\n";
    if (history) bytes += "2024/01/01\r\n";
  }
  return bytes;
}

TEST_F(RoamerListsTest, BookmarkThisPageOnAFullListSaysThePageWasNotAdded) {
  writeFile("VH_Roamer_Bookmarks.lst", overfullPageList(kMaxBookmarkEntries, false));
  writeSettings();
  start();
  ASSERT_EQ(frame->BookmarkList.size(), kMaxBookmarkEntries);
  const QString a = server.url("/a");
  frmMDIChild *tab = frame->OpenAddressInNewTab(a);
  ASSERT_TRUE(waitLoaded(tab, a, "Page a"));
  press("Ctrl+K");
  EXPECT_EQ(frame->BookmarkList.size(), kMaxBookmarkEntries);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "The bookmark list is full (32,767 entries). This website has not been added:\r\n\r\n" + a + "\r\n");
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
}

TEST_F(RoamerListsTest, BookmarkEditsAfterASortChangeTheirOwnEntryAndTheLoadedOneOpens) {
  writeFile("VH_Roamer_Bookmarks.lst", "Zed\r\nhttp://127.0.0.1:1/z\r\nAlpha\r\nhttp://127.0.0.1:1/a\r\n");
  writeSettings();
  start();
  const QString b = server.url("/b");
  frmBookmarks::setRunner([&](frmBookmarks &w) {
    EXPECT_EQ(w.windowTitle(), "Bookmarks   (" + QDir::toNativeSeparators(path("VH_Roamer_Bookmarks.lst")) + ")");
    w.lstBookmarks->header()->sectionClicked(0);  // descending: Zed, Alpha
    w.lstBookmarks->header()->sectionClicked(0);  // ascending: Alpha, Zed
    w.cmdAddItem->click();
    w.lstBookmarks->sortItems(0, Qt::AscendingOrder);  // "(add Name)" first
    w.lstBookmarks->setCurrentItem(w.lstBookmarks->topLevelItem(2));  // Zed
    QTest::keyClicks(w.txtName, "2");
    w.lstBookmarks->setCurrentItem(w.lstBookmarks->topLevelItem(0));  // the new one
    w.txtName->clear();
    QTest::keyClicks(w.txtURL, "X");
    w.txtURL->clear();
    QTest::keyClicks(w.txtURL, b);
    w.txtName->clear();  // a blank name: stored under its address
    QTest::keyClick(w.txtName, Qt::Key_Space);
    w.lstBookmarks->setFocus();
    QTest::keyClick(w.lstBookmarks, Qt::Key_Return);
  });
  press("Ctrl+L");
  EXPECT_EQ(frame->BookmarkList,
            (QList<BookmarkEntry>{{"Zed2", "http://127.0.0.1:1/z"}, {"Alpha", "http://127.0.0.1:1/a"}, {" ", b}}));
  EXPECT_EQ(tabAddresses(), QStringList{b});
  // Closing wrote the altered list: the blank name as its address.
  EXPECT_EQ(readFile("VH_Roamer_Bookmarks.lst"), (b + "\r\n" + b + "\r\n").toUtf8() +
                                                     QByteArray("Alpha\r\nhttp://127.0.0.1:1/a\r\n"
                                                                "Zed2\r\nhttp://127.0.0.1:1/z\r\n"));
}

TEST_F(RoamerListsTest, AnEditedBookmarkListAsksBeforeAnotherIsOpened) {
  writeFile("VH_Roamer_Bookmarks.lst", "Old\r\nhttp://127.0.0.1:1/o\r\n");
  writeFile("other.lst", "Other\r\nhttp://127.0.0.1:1/x\r\n");
  writeSettings();
  start();
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.title, "Get bookmark list from disk");
    return path("other.lst");
  });
  frmBookmarks::setRunner([&](frmBookmarks &w) {
    QTest::keyClicks(w.txtName, "er");
    prompts().queueAnswer(mb::No);  // the changes go
    w.cmdGetList->click();
    EXPECT_EQ(w.windowTitle(), "Bookmarks   (" + QDir::toNativeSeparators(path("other.lst")) + ")");
    w.cmdExit->click();
  });
  press("Ctrl+L");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Save altered list before loading new one?\r\n\r\n" + QDir::toNativeSeparators(path("VH_Roamer_Bookmarks.lst")));
  EXPECT_EQ(frame->BookmarkList, (QList<BookmarkEntry>{{"Other", "http://127.0.0.1:1/x"}}));
  EXPECT_EQ(frame->BookmarkFilePath, path("other.lst"));
  EXPECT_EQ(readFile("VH_Roamer_Bookmarks.lst"), "Old\r\nhttp://127.0.0.1:1/o\r\n");
}

TEST_F(RoamerListsTest, OverfullHistoryAndBookmarkFilesAreSaidAndKeepEveryEntryAtExit) {
  const QByteArray history = overfullPageList(kMaxHistoryEntries + 2, true);
  const QByteArray bookmarks = overfullPageList(kMaxBookmarkEntries + 2, false);
  writeFile("VH_Roamer_History.lst", history);
  writeFile("VH_Roamer_Bookmarks.lst", bookmarks);
  writeSettings();
  start();
  EXPECT_EQ(frame->HistoryList.size(), kMaxHistoryEntries);
  EXPECT_EQ(frame->BookmarkList.size(), kMaxBookmarkEntries);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.contains("VH_Roamer_History.lst"));
  EXPECT_TRUE(prompts().messages[0].text.contains("more than 32,767 entries"));
  EXPECT_TRUE(prompts().messages[1].text.contains("more than 32,767 bookmarks"));
  frame->OpenAddressInNewTab(server.url("/a"));
  quit();
  EXPECT_EQ(readFile("VH_Roamer_History.lst"), history);
  EXPECT_EQ(readFile("VH_Roamer_Bookmarks.lst"), bookmarks);
}

TEST_F(RoamerListsTest, AnOverfullBookmarkListOpenedInTheWindowIsNeverWrittenBackInPart) {
  const QByteArray bookmarks = overfullPageList(kMaxBookmarkEntries + 1, false);
  writeFile("big.lst", bookmarks);
  writeSettings();
  start();
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path("big.lst"); });
  frmBookmarks::setRunner([&](frmBookmarks &w) {
    w.cmdGetList->click();
    EXPECT_EQ(w.lstBookmarks->topLevelItemCount(), kMaxBookmarkEntries);
    w.cmdExit->click();
  });
  press("Ctrl+L");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("more than 32,767 bookmarks"));
  EXPECT_EQ(frame->BookmarkFilePath, path("big.lst"));
  quit();
  EXPECT_EQ(readFile("big.lst"), bookmarks);
}

// As an editor saves a list in its "Unicode" form: a byte-order mark, then
// two bytes a character.
QByteArray utf16File(const QString &text, bool bigEndian) {
  QByteArray bytes = bigEndian ? QByteArray("\xfe\xff") : QByteArray("\xff\xfe");
  for (const QChar c : text) {
    const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xff);
    bytes.append(bigEndian ? hi : lo);
    bytes.append(bigEndian ? lo : hi);
  }
  return bytes;
}

TEST_F(RoamerListsTest, HistoryAndBookmarkFilesSavedAsUtf16AreReadAsTheirEntries) {
  writeFile("VH_Roamer_History.lst",
            utf16File(QStringLiteral("Киев\r\nhttp://127.0.0.1:1/k\r\n2024/01/01\r\n"), true));
  writeFile("VH_Roamer_Bookmarks.lst",
            utf16File(QStringLiteral("Москва Grüße\r\nhttp://127.0.0.1:1/m\r\nB\r\nhttp://127.0.0.1:1/b\r\n"), false));
  writeSettings();
  start();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(frame->HistoryList, (QList<HistoryEntry>{{"Киев", "http://127.0.0.1:1/k", "2024/01/01"}}));
  frmBookmarks::setRunner([&](frmBookmarks &w) {
    ASSERT_EQ(w.lstBookmarks->topLevelItemCount(), 2);
    EXPECT_EQ(w.lstBookmarks->topLevelItem(0)->text(0), "Москва Grüße");
    w.cmdExit->click();
  });
  press("Ctrl+L");
  quit();
  // Written back in the lists' own form, every character kept.
  EXPECT_EQ(QString::fromUtf8(readFile("VH_Roamer_Bookmarks.lst")).left(12), "Москва Grüße");
  EXPECT_EQ(readFile("VH_Roamer_History.lst"), QStringLiteral("Киев\r\nhttp://127.0.0.1:1/k\r\n2024/01/01\r\n").toUtf8());
}

TEST_F(RoamerListsTest, AUtf16BookmarkFileCutInHalfACharacterIsSaidAndLeftAsItIs) {
  const QByteArray cut = utf16File(QStringLiteral("A\r\nhttp://127.0.0.1:1/a\r\n"), false).chopped(1);
  writeFile("VH_Roamer_Bookmarks.lst", cut);
  writeSettings();
  start();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("It is not a list file."));
  EXPECT_TRUE(frame->BookmarkList.isEmpty());
  quit();
  EXPECT_EQ(readFile("VH_Roamer_Bookmarks.lst"), cut);
}

TEST_F(RoamerListsTest, OpeningAnUnreadableBookmarkListKeepsTheListAndItsPath) {
  writeFile("VH_Roamer_Bookmarks.lst", "Kept\r\nhttp://127.0.0.1:1/k\r\n");
  writeFile("broken.lst", QByteArray("x\0y", 3));
  writeSettings();
  start();
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path("broken.lst"); });
  frmBookmarks::setRunner([&](frmBookmarks &w) {
    w.cmdGetList->click();
    EXPECT_EQ(w.lstBookmarks->topLevelItemCount(), 1);
    w.cmdExit->click();
  });
  frame->toolButton("cmdBookmarks")->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("broken.lst"));
  EXPECT_EQ(frame->BookmarkFilePath, path("VH_Roamer_Bookmarks.lst"));
  quit();
  EXPECT_EQ(readFile("broken.lst"), QByteArray("x\0y", 3));
  EXPECT_EQ(readFile("VH_Roamer_Bookmarks.lst"), "Kept\r\nhttp://127.0.0.1:1/k\r\n");
}

TEST_F(RoamerListsTest, AnUnreadableListAtStartIsSaidAndNotWrittenOver) {
  QDir().mkpath(path("lists"));
  writeFile("lists/history.lst", QByteArray("a\0", 2));
  writeSettings([&](PositionalSettings &s) { s.setValue(line::HistoryFilePath, path("lists/history.lst")); });
  start();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("history.lst"));
  frame->OpenAddressInNewTab(server.url("/a"));
  quit();
  EXPECT_EQ(readFile("lists/history.lst"), QByteArray("a\0", 2));
}

TEST_F(RoamerListsTest, TheBookmarkWindowDoesNotWriteOverABookmarkFileThatCouldNotBeRead) {
  writeFile("VH_Roamer_Bookmarks.lst", QByteArray("a\0b", 3));
  writeSettings();
  start();
  ASSERT_EQ(prompts().messages.size(), 1);
  frmBookmarks::setRunner([&](frmBookmarks &w) {
    w.cmdAddItem->click();
    prompts().queueAnswer(mb::Yes);  // close nonetheless
    w.cmdExit->click();
  });
  press("Ctrl+L");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Error saving "));
  quit();
  EXPECT_EQ(readFile("VH_Roamer_Bookmarks.lst"), QByteArray("a\0b", 3));
}

// An address list that cannot be read is said at start, and the exit leaves
// it as it is.
class RoamerUnreadableAddressListTest : public RoamerListsTest,
                                        public ::testing::WithParamInterface<std::pair<QByteArray, qint64>> {};

TEST_P(RoamerUnreadableAddressListTest, IsSaidAtStartAndNotWrittenOver) {
  const auto [bytes, size] = GetParam();
  writeFile("VH_Roamer_DropDownList-1.lst", bytes);
  {
    QFile f(path("VH_Roamer_DropDownList-1.lst"));
    ASSERT_TRUE(f.resize(size));
  }
  writeSettings();
  start();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("VH_Roamer_DropDownList-1.lst"));
  EXPECT_TRUE(frame->addressList().isEmpty());
  frame->AddAddressToList(server.url("/a"));
  quit();
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(QFileInfo(path("VH_Roamer_DropDownList-1.lst")).size(), size);
}

INSTANTIATE_TEST_SUITE_P(TooLargeOrNotAList, RoamerUnreadableAddressListTest,
                         ::testing::Values(std::pair<QByteArray, qint64>("http://127.0.0.1:1/x\r\n", kPageListFileLimit),
                                           std::pair<QByteArray, qint64>(QByteArray("http://\0x\r\n", 11), 11),
                                           // UTF-16 cut in half a character
                                           std::pair<QByteArray, qint64>(QByteArray("\xff\xfeh\0t\0\r\0\n", 9), 9)));

// A list an editor saved as UTF-16 or UTF-32 gives its addresses, comments
// and empty lines left out, and the exit writes them back as characters.
class RoamerWideAddressListTest : public RoamerListsTest,
                                  public ::testing::WithParamInterface<std::pair<QByteArray, QStringConverter::Encoding>> {};

TEST_P(RoamerWideAddressListTest, GivesItsAddresses) {
  const auto [mark, encoding] = GetParam();
  const QString text = QStringLiteral("; mine\r\n\r\nhttp://127.0.0.1:1/caf\u00e9\r\nhttp://127.0.0.1:1/\u0416\r\n");
  writeFile("VH_Roamer_DropDownList-1.lst", mark + QByteArray(QStringEncoder(encoding).encode(text)));
  writeSettings();
  start();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(frame->addressList(),
            (QStringList{QStringLiteral("http://127.0.0.1:1/caf\u00e9"), QStringLiteral("http://127.0.0.1:1/\u0416")}));
  quit();
  EXPECT_EQ(readFile("VH_Roamer_DropDownList-1.lst"),
            "; mine\r\nhttp://127.0.0.1:1/caf\xe9\r\nhttp://127.0.0.1:1/\xd0\x96\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Utf16AndUtf32, RoamerWideAddressListTest,
    ::testing::Values(std::pair<QByteArray, QStringConverter::Encoding>("\xff\xfe", QStringConverter::Utf16LE),
                      std::pair<QByteArray, QStringConverter::Encoding>("\xfe\xff", QStringConverter::Utf16BE),
                      std::pair<QByteArray, QStringConverter::Encoding>(QByteArray("\xff\xfe\0\0", 4),
                                                                        QStringConverter::Utf32LE)));

TEST_F(RoamerListsTest, AnAddressListThatCannotBeWrittenAtExitIsSaid) {
  writeSettings();
  start();
  frame->OpenAddressInNewTab(server.url("/a"));
  QDir().mkpath(path("VH_Roamer_DropDownList-1.lst"));  // a folder where the list should go
  quit();
  bool said = false;
  for (const MessageRequest &m : prompts().messages) said = said || m.text.contains("VH_Roamer_DropDownList-1.lst");
  EXPECT_TRUE(said);
}

TEST_F(RoamerListsTest, AnAddressTheListFileCouldNotGiveBackStaysOutOfIt) {
  writeFile("VH_Roamer_DropDownList-1.lst", "; a comment\r\n\r\nhttp://127.0.0.1:1/x\r\n");
  writeSettings();
  start();
  EXPECT_EQ(frame->addressList(), QStringList{"http://127.0.0.1:1/x"});
  frame->AddAddressToList(";not a comment");
  frame->AddAddressToList("two\nlines");
  frame->AddAddressToList("http://127.0.0.1:1/y");
  EXPECT_EQ(frame->addressList(), (QStringList{"http://127.0.0.1:1/x", "http://127.0.0.1:1/y"}));
  quit();
  EXPECT_EQ(readFile("VH_Roamer_DropDownList-1.lst"), "; a comment\r\nhttp://127.0.0.1:1/x\r\nhttp://127.0.0.1:1/y\r\n");
}

// The box shows no comment, but the file is written anew from the box: the
// user's comments go back ahead of the addresses.
TEST_F(RoamerListsTest, TheAddressListsCommentLinesSurviveTheExit) {
  writeFile("VH_Roamer_DropDownList-1.lst", "http://127.0.0.1:1/x\r\n;work\r\n\r\nhttp://127.0.0.1:1/y\r\n; \xe9t\xe9\r\n");
  writeSettings();
  start();
  EXPECT_EQ(frame->addressList(), (QStringList{"http://127.0.0.1:1/x", "http://127.0.0.1:1/y"}));
  frame->AddAddressToList("http://127.0.0.1:1/z");
  quit();
  EXPECT_EQ(readFile("VH_Roamer_DropDownList-1.lst"),
            ";work\r\n; \xe9t\xe9\r\nhttp://127.0.0.1:1/x\r\nhttp://127.0.0.1:1/y\r\nhttp://127.0.0.1:1/z\r\n");
}

// The box holds 32,767 addresses: a longer list would lose its tail when
// written back, so it is said and left as it is; its first addresses are
// still offered.
TEST_F(RoamerListsTest, AnAddressListLongerThanTheBoxHoldsIsSaidAndNotWrittenOver) {
  QByteArray bytes;
  for (int i = 0; i <= kMaxAddressListEntries; ++i) bytes += "http://127.0.0.1:1/" + QByteArray::number(i) + "\r\n";
  writeFile("VH_Roamer_DropDownList-1.lst", bytes);
  writeSettings();
  start();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("VH_Roamer_DropDownList-1.lst"));
  EXPECT_TRUE(prompts().messages[0].text.contains("32,767"));
  EXPECT_EQ(frame->addressList().size(), kMaxAddressListEntries);
  quit();
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(readFile("VH_Roamer_DropDownList-1.lst"), bytes);
}

// Exactly as many as the box holds is an ordinary list.
TEST_F(RoamerListsTest, AnAddressListAsLongAsTheBoxHoldsIsWrittenBack) {
  QByteArray bytes;
  for (int i = 0; i < kMaxAddressListEntries; ++i) bytes += "http://127.0.0.1:1/" + QByteArray::number(i) + "\r\n";
  writeFile("VH_Roamer_DropDownList-1.lst", "; mine\r\n" + bytes);
  writeSettings();
  start();
  EXPECT_TRUE(prompts().messages.isEmpty());
  frame->AddAddressToList("http://127.0.0.1:1/more");  // no room left
  quit();
  EXPECT_EQ(readFile("VH_Roamer_DropDownList-1.lst"), "; mine\r\n" + bytes);
}

// A text field of the page claims Ctrl+E and Ctrl+K as editing keys of its
// own; the frame's menu keys still run their commands there.
TEST_F(RoamerListsTest, MenuKeysRunWhileAFieldOfThePageHasTheFocus) {
  server.pages.insert("/field", "<html><head><title>Field</title></head><body><input id='i'></body></html>");
  writeSettings();
  start();
  const QString address = server.url("/field");
  frmMDIChild *tab = frame->OpenAddressInNewTab(address);
  ASSERT_TRUE(waitLoaded(tab, address, "Field"));
  frame->activateWindow();
  QApplication::setActiveWindow(frame.get());
  QWidget *inner = tab->vbWB1->focusProxy();
  ASSERT_TRUE(inner);
  inner->setFocus();
  QVariant focused;
  tab->vbWB1->page()->runJavaScript("document.getElementById('i').focus(); document.activeElement.id",
                                    [&focused](const QVariant &v) { focused = v; });
  ASSERT_TRUE(vh::test::waitUntil([&] { return focused.isValid(); }, 10000));
  ASSERT_EQ(focused.toString(), "i");
  // The engine claims those keys of a focused field from its desktop's key
  // bindings (on X11: end of line, delete to its end), which the test's
  // platform has not; the field is made to claim them as it does there.
  QWidget *field = QApplication::focusWidget();
  ASSERT_TRUE(field);
  struct ClaimsEditingKeys : QObject {
    bool eventFilter(QObject *, QEvent *event) override {
      if (event->type() != QEvent::ShortcutOverride) return false;
      auto *key = static_cast<QKeyEvent *>(event);
      if (key->modifiers() != Qt::ControlModifier || (key->key() != Qt::Key_E && key->key() != Qt::Key_K)) return false;
      event->accept();
      return true;
    }
  } claims;
  // The engine's own item inside the view takes the keys.
  QObject *claimer = QGuiApplication::focusObject();
  ASSERT_TRUE(claimer);
  claimer->installEventFilter(&claims);
  int asked = 0;
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    ++asked;
    w.reject();
  });
  QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(asked, 1);
  prompts().clear();
  QTest::keyClick(field, Qt::Key_K, Qt::ControlModifier);
  ASSERT_EQ(frame->BookmarkList.size(), 1);
  EXPECT_EQ(frame->BookmarkList[0].Url, address);
  EXPECT_EQ(prompts().messages.size(), 1);
  claimer->removeEventFilter(&claims);
}

TEST_F(RoamerListsTest, EmailProgramKeepsAMissingSettingAndSaysSo) {
  writeSettings([&](PositionalSettings &s) { s.setValue(line::EmailProgram, path("gone/mailer")); });
  start();
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &p) {
    started << p;
    return true;
  });
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    EXPECT_EQ(w.prgText1->text(), path("gone/mailer"));
    w.cmdOk->click();
  });
  press("Ctrl+E");
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot find this program:"));
  EXPECT_EQ(frame->settings.text(line::EmailProgram), path("gone/mailer"));
  // One that exists starts, alone.
  writeFile("mailer", "#!/bin/sh\n");
  frame->settings.setValue(line::EmailProgram, path("mailer"));
  frmSetYourProg::setRunner([&](frmSetYourProg &w) { w.cmdOk->click(); });
  press("Ctrl+E");
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, path("mailer"));
  EXPECT_TRUE(started[0].arguments.isEmpty());
  setProgramStarter({});
}

// With "User control font?" ticked the e-mail window's label and buttons
// take the user's font; its path box keeps its own.
TEST_F(RoamerListsTest, TheEmailWindowTakesTheUserControlFontButNotInItsPathBox) {
  writeSettings([](PositionalSettings &s) {
    s.setValue(91, QStringLiteral("DejaVu Serif"));
    s.setValue(92, 17);
    s.setValue(93, 1);
    s.setValue(94, 1);
  });
  start();
  QFont labelFont, okFont, pathFont;
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    labelFont = w.Label1->font();
    okFont = w.cmdOk->font();
    pathFont = w.prgText1->font();
    w.cmdCancel->click();
  });
  press("Ctrl+E");
  EXPECT_EQ(labelFont.family(), "DejaVu Serif");
  EXPECT_EQ(labelFont.pointSize(), 17);
  EXPECT_TRUE(okFont.bold());
  EXPECT_EQ(okFont.family(), "DejaVu Serif");
  EXPECT_NE(pathFont.family(), "DejaVu Serif");
  EXPECT_FALSE(pathFont.bold());
}

TEST_F(RoamerListsTest, TheEmailWindowKeepsOnlyAnExistingFileTypedIntoIt) {
  writeFile("mailer", "#!/bin/sh\n");
  writeSettings([&](PositionalSettings &s) { s.setValue(line::EmailProgram, path("mailer")); });
  start();
  QString caption;
  frmSetYourProg::setRunner([&](frmSetYourProg &w) {
    caption = w.windowTitle();
    w.prgText1->clear();
    QTest::keyClicks(w.prgText1, "/nonexist/mail");
    w.cmdCancel->click();
  });
  press("Ctrl+E");
  EXPECT_EQ(caption, "Your email program");
  EXPECT_EQ(frame->settings.text(line::EmailProgram), path("mailer"));
}

TEST_F(RoamerListsTest, BlankPageAsksForTheAddressWhenTheSettingsSaySo) {
  const QString c = server.url("/c");
  writeSettings([&](PositionalSettings &s) {
    s.setValue(line::AskAboutNewPage, 1);
    s.setValue(line::AutoStartPage, c);
  });
  start();
  // Cancel, blanks alone (Enter), the proposed address.
  QStringList captions, proposed, buttons, labels;
  int round = 0;
  frmNewPage::setRunner([&](frmNewPage &w) {
    w.show();
    captions << w.windowTitle();
    proposed << w.txtAutoStartPage->text();
    buttons = {w.cmdProceed->text(), w.cmdCancel->text()};
    for (QLabel *l : w.findChildren<QLabel *>()) labels << l->text();
    EXPECT_TRUE(w.cmdProceed->isDefault());
    switch (round++) {
      case 0: w.cmdCancel->click(); break;
      case 1:
        w.txtAutoStartPage->setText("   ");
        QTest::keyClick(w.txtAutoStartPage, Qt::Key_Return);
        break;
      default: w.cmdProceed->click(); break;
    }
  });
  for (int i = 0; i < 3; ++i) press("Ctrl+B");
  frmNewPage::setRunner({});
  EXPECT_TRUE(prompts().inputs.isEmpty());
  EXPECT_EQ(captions, (QStringList{"Starting a new page", "Starting a new page", "Starting a new page"}));
  EXPECT_EQ(proposed, (QStringList{c, c, c}));
  EXPECT_EQ(buttons, (QStringList{"&Proceed", "&Cancel"}));
  EXPECT_TRUE(labels.contains("Navigate to this website"));
  EXPECT_EQ(tabAddresses(), (QStringList{"about:blank", c}));
}

TEST_F(RoamerListsTest, TheDropDownEditorKeepsTheTickedEntriesTrimmed) {
  writeFile("VH_Roamer_DropDownList-1.lst", "  http://127.0.0.1:1/a  \r\nhttp://127.0.0.1:1/b\r\nhttp://127.0.0.1:1/c\r\n");
  writeSettings();
  start();
  frame->txtAddress->setEditText("shown text");
  frmDropDown::setRunner([](frmDropDown &w) {
    EXPECT_EQ(w.windowTitle(), "3 items in drop down list");
    // A dialog the user cannot resize.
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_GE(w.width(), twipsToPixels(10260));
    EXPECT_EQ(w.List1->item(0)->text(), "      http://127.0.0.1:1/a  ");
    w.List1->item(1)->setCheckState(Qt::Unchecked);
    w.cmdProceed->click();
  });
  press("Ctrl+D");
  EXPECT_EQ(frame->addressList(), (QStringList{"http://127.0.0.1:1/a", "http://127.0.0.1:1/c"}));
  EXPECT_EQ(frame->txtAddress->currentText(), "shown text");
  frmDropDown::setRunner([](frmDropDown &w) {
    w.cmdDeselectAll->click();
    w.cmdCancel->click();
  });
  press("Ctrl+D");
  EXPECT_EQ(frame->addressList().size(), 2);
  frmDropDown::setRunner([](frmDropDown &w) {
    w.cmdDeselectAll->click();
    w.cmdProceed->click();
  });
  press("Ctrl+D");
  EXPECT_TRUE(frame->addressList().isEmpty());
  EXPECT_EQ(frame->txtAddress->currentText(), "shown text");
  frmDropDown::setRunner({});
}

TEST_F(RoamerListsTest, TheUsersControlFontReachesTheButtonsButNotTheTextBoxes) {
  writeSettings([](PositionalSettings &s) {
    s.setValue(91, "Liberation Serif");
    s.setValue(92, 15);
    s.setValue(93, 0);
    s.setValue(94, 1);
  });
  start();
  bool seen = false;
  frmWebList::setRunner([&](frmWebList &w) {
    seen = true;
    EXPECT_EQ(w.cmdLoad->font().pointSizeF(), 15);
    EXPECT_NE(w.txtName->font().pointSizeF(), 15);
    w.close();
  });
  frmHistory::setRunner([&](frmHistory &w) {
    EXPECT_EQ(w.cmdExit->font().family(), "Liberation Serif");
    w.close();
  });
  press("Ctrl+W");
  press("Ctrl+H");
  EXPECT_TRUE(seen);
}

TEST_F(RoamerListsTest, TheExitWindowAsksToExitRoamerAndNoKeepsTheProgram) {
  writeSettings([](PositionalSettings &s) { s.setValue(line::ConfirmExit, 1); });
  start();
  QString question;
  frmDoExit::setRunner([&](frmDoExit &w) {
    question = w.lblQuestion->text();
    Host::current().DialogResult = 0;  // "&No"
  });
  EXPECT_FALSE(frame->close());
  EXPECT_EQ(question, "Exit Roamer ?");
  frmDoExit::setRunner({});
}

TEST_F(RoamerListsTest, WebsiteListHandsTheTickedSitesToTheBrowsersOwnTabs) {
  const QString a = server.url("/a"), c = server.url("/c");
  writeFile("sites.lst", ("A\r\n" + a + "\r\n1\r\nB\r\nhttp://127.0.0.1:1/b\r\n0\r\nC\r\n" + c + "\r\n1\r\n***\r\n\r\n").toUtf8());
  writeSettings([&](PositionalSettings &s) { s.setValue(21, path("sites.lst")); });
  start();
  frmWebList::setRunner([&](frmWebList &w) {
    ASSERT_TRUE(w.chkUseInternalBrowser);
    EXPECT_FALSE(w.chkUseInternalBrowser->isChecked());
    w.chkUseInternalBrowser->setChecked(true);
    w.cmdLoad->click();
  });
  press("Ctrl+W");
  EXPECT_EQ(tabAddresses(), (QStringList{a, c}));
  EXPECT_EQ(frame->settings.number(34), 1);
  // Its place goes to lines 35 to 38.
  EXPECT_GT(frame->settings.number(37), 0);
  EXPECT_GT(frame->settings.number(38), 0);
  ASSERT_EQ(frame->HistoryList.size(), 2);
}

TEST_F(RoamerListsTest, TheWebsiteListsInformationNamesTheFileItsEntriesAndTodayMonthFirst) {
  writeFile("sites.lst", QByteArray("A\r\nhttp://127.0.0.1:1/a\r\n1\r\nB\r\nhttp://127.0.0.1:1/b\r\n0\r\n***\r\n\r\n"));
  writeSettings([&](PositionalSettings &s) { s.setValue(21, path("sites.lst")); });
  start();
  QStringList texts;
  QString caption;
  frmWebList::setRunner([&](frmWebList &w) {
    caption = w.windowTitle();
    texts = w.listInfoTexts();
  });
  press("Ctrl+W");
  EXPECT_EQ(caption, QStringLiteral("Website list :  ") + path("sites.lst") + QStringLiteral("  ( 2 entries )"));
  ASSERT_EQ(texts.size(), 6);
  EXPECT_EQ(texts[0], QStringLiteral("sites.lst    ( 2 items )"));
  EXPECT_EQ(texts[5], formatDate(QDate::currentDate(), QStringLiteral("dddd, mmm d yyyy")));
}

TEST_F(RoamerListsTest, ThePicturesOfTheChooserShowInThePictureWindow) {
  QDir().mkpath(path("pics"));
  QImage square(40, 40, QImage::Format_RGB32);
  square.fill(Qt::red);
  ASSERT_TRUE(square.save(path("pics/square.png")));
  writeFile("pics/broken.jpg", "no picture");
  writeSettings();
  start();
  QStringList captions;
  QList<bool> grown;
  frmViewImage::setRunner([&](frmViewImage &w) {
    captions << w.windowTitle();
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_F12);
    grown << w.stretched();
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_EQ(w.result(), QDialog::Accepted);
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(path("pics"));
    for (const char *name : {"square.png", "broken.jpg"}) {
      d.selectNames({name});
      for (int row = 0; row < d.listModel->rowCount(); ++row)
        if (d.listModel->row(row).name == QLatin1String(name)) d.ListView1->setCurrentIndex(d.listModel->index(row, 0));
      QAction *view = d.findChild<QAction *>("mnuFile_View");
      ASSERT_TRUE(view);
      view->trigger();
    }
    d.Cancel();
  });
  press("Ctrl+O");
  EXPECT_EQ(captions, (QStringList{"File: square.png  ( F12 = Stretch Image )", "File: broken.jpg  ( F12 = Stretch Image )"}));
  EXPECT_EQ(grown, (QList<bool>{true, true}));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("broken.jpg"));
  EXPECT_EQ(frame->MDITabs1->count(), 0);
  frmViewImage::setRunner({});
}

// At its own size a picture wider than the window shows its left part cut
// at the window's right edge; F12 fits it into the width.
TEST_F(RoamerListsTest, APictureWiderThanThePictureWindowIsCutNotSqueezed) {
  QDir().mkpath(path("pics"));
  QImage wide(600, 100, QImage::Format_RGB32);
  wide.fill(Qt::red);
  for (int y = 0; y < 100; ++y)
    for (int x = 400; x < 600; ++x) wide.setPixel(x, y, qRgb(0, 0, 255));
  ASSERT_TRUE(wide.save(path("pics/wide.png")));
  writeSettings();
  start();
  QList<QRgb> rightEdge;
  frmViewImage::setRunner([&](frmViewImage &w) {
    w.show();
    w.resize(400, 300);
    QApplication::processEvents();
    const auto edge = [&] {
      const QImage shown = w.Image1->grab().toImage();
      return shown.pixel(shown.width() - 5, shown.height() / 2);
    };
    rightEdge << edge();
    QTest::keyClick(&w, Qt::Key_F12);
    rightEdge << edge();
    w.accept();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    d.GoToFolder(path("pics"));
    d.selectNames({"wide.png"});
    d.ListView1->setCurrentIndex(d.listModel->index(0, 0));
    d.ListView1->setFocus();
    QTest::keyClick(d.ListView1, Qt::Key_F6);
    d.Cancel();
  });
  press("Ctrl+O");
  frmViewImage::setRunner({});
  ASSERT_EQ(rightEdge.size(), 2);
  EXPECT_EQ(rightEdge[0], qRgb(255, 0, 0));
  EXPECT_EQ(rightEdge[1], qRgb(0, 0, 255));
}

// "&View file" gives a file of the extension of line 13 to the viewer
// program of line 12, and names that program when it is missing.
TEST_F(RoamerListsTest, TheViewerProgramViewsTheFilesOfItsExtension) {
  QDir().mkpath(path("files"));
  writeFile("files/notes.txt", "text");
  writeFile("files/other.lst", "one\r\n");
  writeFile("viewer", "#!/bin/sh\n");
  struct Case {
    QString program;
    QStringList wantStarted;  // the program's argument, when started
    QStringList wantEdited;   // what the rich-text editor opened
    bool named;               // the cannot-locate message said
  };
  const QString viewer = path("viewer");
  const QString missing = path("gone/viewer");
  const Case cases[] = {
      {viewer, {path("files/notes.txt")}, {path("files/other.lst")}, false},
      {missing, {}, {path("files/other.lst")}, true},
  };
  writeSettings([&](PositionalSettings &s) { s.setValue(13, QStringLiteral("TXT")); });
  start();
  for (const Case &c : cases) {
    frame->settings.setValue(12, c.program);
    QStringList started, edited;
    setProgramStarter([&](const ProgramStart &p) {
      EXPECT_EQ(p.program, c.program);
      started << p.arguments;
      return true;
    });
    frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) { edited << w.FilePath; });
    prompts().clear();
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      d.show();
      d.activateWindow();
      QApplication::setActiveWindow(&d);
      d.GoToFolder(path("files"));
      for (const char *name : {"notes.txt", "other.lst"}) {
        d.selectNames({name});
        for (int row = 0; row < d.listModel->rowCount(); ++row)
          if (d.listModel->row(row).name == QLatin1String(name)) d.ListView1->setCurrentIndex(d.listModel->index(row, 0));
        d.ListView1->setFocus();
        QTest::keyClick(d.ListView1, Qt::Key_F6);
      }
      d.Cancel();
    });
    press("Ctrl+O");
    frm_RTF_HTM::setRunner({});
    setProgramStarter({});
    EXPECT_EQ(started, c.wantStarted) << c.program.toStdString();
    EXPECT_EQ(edited, c.wantEdited) << c.program.toStdString();
    bool named = false;
    for (const MessageRequest &m : prompts().messages)
      named = named || (m.text.startsWith("Cannot locate the following program/file:") && m.text.contains(missing));
    EXPECT_EQ(named, c.named) << c.program.toStdString();
  }
}

TEST_F(RoamerListsTest, TheChoosersCommandBarGoesToTheDownloadsAndNamesAMissingProgram) {
  QDir().mkpath(path("downloads"));
  writeFile("downloads/got.html", "<html></html>");
  writeSettings();
  start();
  host->setValue("DownloadsFolder", QString(path("downloads") + "/"));
  QString listed;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    ASSERT_EQ(d.iGridListBar->count(), 10);
    EXPECT_EQ(d.iGridListBar->item(4)->text(), "Downloads folder");
    d.RunListBarCommand(4);
    listed = d.listedFolder();
    d.RunListBarCommand(1);  // the file scanner, which this machine lacks
    d.RunListBarCommand(9);  // "Exit this level"
  });
  press("Ctrl+O");
  EXPECT_EQ(QDir(listed), QDir(path("downloads")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("VH_FileScanner"));
  EXPECT_EQ(frame->MDITabs1->count(), 0);
}

TEST_F(RoamerListsTest, AChosenFileThatVanishedIsNamedAndNotOpened) {
  QDir().mkpath(path("pages"));
  writeFile("pages/stays.html", "<html></html>");
  writeFile("pages/goes.html", "<html></html>");
  writeSettings();
  start();
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(path("pages"));
    d.selectNames({"stays.html", "goes.html"});
    QFile::remove(path("pages/goes.html"));
    d.cmdRetrieve->click();
  });
  press("Ctrl+O");
  EXPECT_EQ(tabAddresses(), QStringList{path("pages/stays.html")});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("goes.html"));
}

TEST_F(RoamerListsTest, AFileNameThatIsNotUtf8IsNotOpenedAsAnotherFile) {
  QDir().mkpath(path("odd"));
  const QByteArray raw = QFile::encodeName(path("odd")) + "/bad\xff\xfe.html";
  if (FILE *f = std::fopen(raw.constData(), "w")) {
    std::fputs("<html></html>", f);
    std::fclose(f);
  }
  writeSettings();
  start();
  int listed = -1;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(path("odd"));
    listed = d.listModel->rowCount();
    if (listed > 0) d.selectNames({d.listModel->row(0).name});
    d.cmdRetrieve->click();
  });
  press("Ctrl+O");
  ASSERT_EQ(listed, 1);
  EXPECT_EQ(frame->MDITabs1->count(), 0);
  bool said = false;
  for (const MessageRequest &m : prompts().messages) said = said || m.text.contains("bad");
  EXPECT_TRUE(said);
}

TEST_F(RoamerListsTest, FilesChosenInTheChooserOpenEachInItsOwnTab) {
  QDir().mkpath(path("pages"));
  writeFile("pages/one.html", "<html><head><title>One</title></head><body>1</body></html>");
  writeFile("pages/two.htm", "<html><head><title>Two</title></head><body>2</body></html>");
  writeFile("pages/note.txt", "text");
  writeSettings();
  start();
  bool shown = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    shown = true;
    d.show();
    d.GoToFolder(path("pages"));
    EXPECT_TRUE(d.windowTitle().startsWith("Retrieve a file  ( ")) << d.windowTitle().toStdString();
    d.selectNames({"one.html", "two.htm"});
    d.cmdRetrieve->click();
  });
  press("Ctrl+O");
  ASSERT_TRUE(shown);
  EXPECT_EQ(tabAddresses(), (QStringList{path("pages/one.html"), path("pages/two.htm")}));
  auto *second = qobject_cast<frmMDIChild *>(frame->MDITabs1->widget(1));
  ASSERT_TRUE(second);
  // A file is recorded under the title of its page once it has loaded.
  ASSERT_TRUE(vh::test::waitUntil([&] { return frame->HistoryList.size() == 2; }, 15000));
  for (const HistoryEntry &entry : std::as_const(frame->HistoryList))
    EXPECT_EQ(entry.Name, entry.Url.endsWith("two.htm") ? "Two" : "One");
}

// The chooser's list keys and buttons reach the same handlers as its menu.
TEST_F(RoamerListsTest, TheChoosersListKeysAndButtonsViewSortRenameCopyAndDelete) {
  QDir().mkpath(path("files"));
  writeFile("files/a.txt", "aaaaaaaaaa");
  writeFile("files/b.txt", "b");
  QImage square(20, 20, QImage::Format_RGB32);
  square.fill(Qt::blue);
  ASSERT_TRUE(square.save(path("files/pic.png")));
  writeSettings();
  start();
  int pictures = 0, copies = 0;
  frmViewImage::setRunner([&](frmViewImage &w) {
    ++pictures;
    w.accept();
  });
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    ++copies;
    w.cmdCancel->click();
  });
  frmRenFile::setRunner([&](frmRenFile &w) {
    w.Text2->setText("renamed.txt");
    w.cmdAccept->click();
  });
  QStringList afterSort, afterRename, afterButtonRename;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    d.GoToFolder(path("files"));
    auto choose = [&](const QString &name) {
      d.selectNames({name});
      for (int row = 0; row < d.listModel->rowCount(); ++row)
        if (d.listModel->row(row).name == name) d.ListView1->setCurrentIndex(d.listModel->index(row, 0));
      d.ListView1->setFocus();
    };
    auto key = [&](Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) { QTest::keyClick(d.ListView1, k, mods); };
    choose("pic.png");
    key(Qt::Key_Space);
    d.findChild<QPushButton *>("cmdView")->click();
    key(Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);  // by size
    afterSort = d.listedNames();
    choose("a.txt");
    key(Qt::Key_F2);
    afterRename = d.listedNames();
    choose("renamed.txt");
    frmRenFile::setRunner([&](frmRenFile &w) {
      w.Text2->setText("again.txt");
      w.cmdAccept->click();
    });
    d.findChild<QPushButton *>("cmdRenameFile")->click();
    afterButtonRename = d.listedNames();
    choose("b.txt");
    key(Qt::Key_C, Qt::ControlModifier);
    prompts().queueAnswer(mb::No);
    d.findChild<QPushButton *>("cmdDeleteFile")->click();
    d.Cancel();
  });
  press("Ctrl+O");
  EXPECT_EQ(pictures, 2);
  EXPECT_EQ(afterSort.size(), 3);
  EXPECT_EQ(afterSort.indexOf("b.txt") < afterSort.indexOf("a.txt"), afterSort.indexOf("a.txt") < afterSort.indexOf("pic.png"));
  EXPECT_TRUE(afterRename.contains("renamed.txt"));
  EXPECT_FALSE(afterRename.contains("a.txt"));
  EXPECT_TRUE(afterButtonRename.contains("again.txt"));
  EXPECT_EQ(copies, 1);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.contains("b.txt"));
  EXPECT_TRUE(QFileInfo::exists(path("files/b.txt")));
  frmViewImage::setRunner({});
  frmCopyMove::setRunner({});
  frmRenFile::setRunner({});
}

// The browser's overwrite question decides file by file or for all to
// come, but has no answer that declines every later file.
TEST_F(RoamerListsTest, TheChoosersCopyAsksBeforeAnExistingTargetWithoutADeclineAllButton) {
  QDir().mkpath(path("src"));
  QDir().mkpath(path("dst"));
  writeFile("src/Report one.txt", "new");
  writeFile("dst/Report one.txt", "old target");
  writeSettings();
  start();
  int asked = 0;
  frmAskCopyMove::setRunner([&](frmAskCopyMove &p) {
    ++asked;
    EXPECT_TRUE(p.cmdNoToAll->isHidden());
    for (QPushButton *b : {p.cmdYes, p.cmdYesToAll, p.cmdNo, p.cmdCancel, p.cmdRenameTarget, p.cmdAcceptRename, p.cmdReject})
      EXPECT_FALSE(b->isHidden()) << b->text().toStdString();
    p.cmdNo->click();
  });
  int copyWindows = 0;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    d.GoToFolder(path("src"));
    ASSERT_TRUE(vh::test::waitUntil([&] { return !d.isListing(); }, 5000));
    d.ListView1->setFocus();
    d.ListView1->selectAll();  // the folder's one file
    QAction *copy = d.findChild<QAction *>("mnuEdit_Copy");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(d.selectedNames(), QStringList{"Report one.txt"});
    copy->trigger();
    d.Cancel();
  });
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    ++copyWindows;
    w.txtFullPath->setText(path("dst"));
    prompts().queueAnswer(mb::No);  // no look at the target folder
    w.cmdOk->click();
    if (w.isVisible()) w.cmdCancel->click();
  });
  press("Ctrl+O");
  frmAskCopyMove::setRunner({});
  frmCopyMove::setRunner({});
  EXPECT_EQ(copyWindows, 1);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(readFile("dst/Report one.txt"), "old target");
}

TEST_F(RoamerListsTest, ViewFileInTheChooserGoesByTheFilesKind) {
  QDir().mkpath(path("files"));
  writeFile("files/page.html", "<html></html>");
  writeFile("files/rep.doc", "doc");
  writeFile("files/link.url", "[InternetShortcut]");
  writeFile("files/notes.lst", "one\r\ntwo\r\n");
  writeSettings();
  start();
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &p) {
    started << p;
    return true;
  });
  setOfficeSuiteLookup([] { return QStringLiteral("/opt/office/soffice"); });
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &u) {
    opened << u;
    return true;
  });
  // Any other file, and a Word file the user keeps here, opens in the
  // rich-text editor.
  QStringList edited;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) { edited << w.FilePath; });
  // A web page opens in "Internet browser" over the chooser, 360 twips
  // inside each of its edges, its status bar hidden.
  QStringList browsed;
  TwipsRect chooserPlace, browserPlace;
  bool statusBarShown = true;
  frmBrowser::setRunner([&](frmBrowser &w) {
    w.show();
    browsed << w.windowTitle() << w.txtAddress->currentText();
    browserPlace = placementOf(&w);
    statusBarShown = w.StatusBar1->isVisible();
    w.close();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    d.GoToFolder(path("files"));
    chooserPlace = placementOf(&d);
    auto view = [&](const QString &name, bool byKey) {
      d.selectNames({name});
      for (int row = 0; row < d.listModel->rowCount(); ++row)
        if (d.listModel->row(row).name == name) d.ListView1->setCurrentIndex(d.listModel->index(row, 0));
      d.ListView1->setFocus();
      if (byKey) QTest::keyClick(d.ListView1, Qt::Key_F6);
      else d.findChild<QPushButton *>("cmdView")->click();
    };
    view("page.html", true);
    prompts().queueAnswer(mb::No);
    view("rep.doc", false);
    prompts().queueAnswer(mb::Yes);
    view("rep.doc", true);
    view("link.url", true);
    view("notes.lst", true);
    d.Cancel();
  });
  press("Ctrl+O");
  frm_RTF_HTM::setRunner({});
  frmBrowser::setRunner({});
  EXPECT_EQ(edited, (QStringList{path("files/rep.doc"), path("files/notes.lst")}));
  EXPECT_EQ(browsed, (QStringList{"Internet browser", path("files/page.html")}));
  EXPECT_FALSE(statusBarShown);
  EXPECT_NEAR(browserPlace.left, chooserPlace.left + 360, 30);
  EXPECT_NEAR(browserPlace.top, chooserPlace.top + 360, 30);
  setOfficeSuiteLookup({});
  setUrlOpener({});
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This file has the extension .DOC and is probably a Word file."));
  EXPECT_EQ(prompts().messages[0].defaultButton, 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith("This file has the extension .DOC"));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, "/opt/office/soffice");
  EXPECT_EQ(started[0].arguments, (QStringList{"--writer", path("files/rep.doc")}));
  EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(path("files/link.url"))});
}

// The name line shows the first file a listing gives; with nothing listed
// "&View file" (F6) opens the text window on the file viewed last.
TEST_F(RoamerListsTest, TheChoosersNameLineTakesTheFirstFileAndAnEmptyListViewsTheLastFileViewed) {
  QDir().mkpath(path("files"));
  QDir().mkpath(path("empty"));
  writeFile("files/b notes.lst", "one\r\ntwo\r\n");
  writeFile("files/a page.html", "<html></html>");
  writeSettings();
  start();
  QStringList edited;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) { edited << w.FilePath; });
  QString nameLine, loadCaption;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    showChooserOn(d, path("files"));
    nameLine = d.txtFileName->text();
    if (QAction *load = d.findChild<QAction *>(QStringLiteral("mnuLoad"))) loadCaption = load->text();
    d.selectNames({"b notes.lst"});
    for (int row = 0; row < d.listModel->rowCount(); ++row)
      if (d.listModel->row(row).name == QLatin1String("b notes.lst"))
        d.ListView1->setCurrentIndex(d.listModel->index(row, 0));
    d.ListView1->setFocus();
    QTest::keyClick(d.ListView1, Qt::Key_F6);
    d.GoToFolder(path("empty"));
    d.ListView1->setFocus();
    QTest::keyClick(d.ListView1, Qt::Key_F6);
    d.Cancel();
  });
  press("Ctrl+O");
  frm_RTF_HTM::setRunner({});
  EXPECT_EQ(nameLine, QStringLiteral("a page.html"));
  EXPECT_EQ(loadCaption, QStringLiteral("&Load"));
  EXPECT_EQ(edited, (QStringList{path("files/b notes.lst"), path("files/b notes.lst")}));
}

// "&Info on file" (Ctrl+I) tells of the selected file in the browser's
// window, "&Ok" and "&More info" without an Explorer button; a file gone
// since the listing is said to be absent, with no size.
TEST_F(RoamerListsTest, InfoOnFileSaysAFileGoneSinceTheListingIsNotPresent) {
  QDir().mkpath(path("files"));
  writeFile("files/kept.txt", "12345");
  writeFile("files/gone.txt", "1");
  writeSettings();
  start();
  QList<QStringList> shown;
  QList<bool> explorerShown;
  ModalDriver<frmTxtInfo>::setRunner([&](frmTxtInfo &w) {
    w.show();
    QStringList texts;
    for (QLabel *l : w.findChildren<QLabel *>())
      if (l->isVisible()) texts << l->text();
    for (QLineEdit *e : w.findChildren<QLineEdit *>())
      if (e->isVisible()) texts << e->text();
    shown << texts;
    bool explorer = false;
    for (QPushButton *b : w.findChildren<QPushButton *>())
      if (b->isVisible() && b->text().remove(QLatin1Char('&')) == QLatin1String("Explorer")) explorer = true;
    explorerShown << explorer;
    w.close();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    showChooserOn(d, path("files"));
    for (const char *name : {"kept.txt", "gone.txt"}) {
      d.selectNames({QString::fromLatin1(name)});
      if (QLatin1String(name) == QLatin1String("gone.txt")) QFile::remove(path("files/gone.txt"));
      d.ListView1->setFocus();
      QTest::keyClick(d.ListView1, Qt::Key_I, Qt::ControlModifier);
    }
    d.Cancel();
  });
  press("Ctrl+O");
  ModalDriver<frmTxtInfo>::setRunner({});
  ASSERT_EQ(shown.size(), 2);
  EXPECT_TRUE(shown[0].contains(QStringLiteral("kept.txt")));
  EXPECT_TRUE(shown[0].contains(QStringLiteral("5")));
  EXPECT_TRUE(shown[1].contains(QStringLiteral("(not yet saved / not present on disk)"))) << shown[1].join('|').toStdString();
  EXPECT_FALSE(shown[1].contains(QStringLiteral("0")));
  EXPECT_EQ(explorerShown, (QList<bool>{false, false}));
}

// F12 in the chooser loads the chosen files, as "&Load file(s)" does.
TEST_F(RoamerListsTest, F12InTheChooserLoadsTheChosenFile) {
  QDir().mkpath(path("pages"));
  writeFile("pages/one.html", "<html><body>1</body></html>");
  writeSettings();
  start();
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    d.GoToFolder(path("pages"));
    d.selectNames({"one.html"});
    d.ListView1->setFocus();
    QTest::keyClick(d.ListView1, Qt::Key_F12);
    if (d.isVisible()) d.Cancel();
  });
  press("Ctrl+O");
  EXPECT_EQ(tabAddresses(), QStringList{path("pages/one.html")});
}

// The chooser holds the browser's commands, not the suite's extras, and
// Shift+F12 in the list loads as Enter does.
TEST_F(RoamerListsTest, TheChooserShowsOnlyTheBrowsersCommandsAndShiftF12Loads) {
  QDir().mkpath(path("pages"));
  writeFile("pages/one.html", "<html><body>1</body></html>");
  writeSettings();
  start();
  QStringList menus, items;
  QStringList buttons;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    for (QAction *top : d.menuBar->actions()) {
      if (!top->isVisible() || !top->menu()) continue;
      menus << top->text();
      for (QAction *a : top->menu()->actions())
        if (a->isVisible() && !a->isSeparator()) items << a->text();
    }
    for (QPushButton *b : d.toolButtons) buttons << b->objectName();
    d.GoToFolder(path("pages"));
    d.selectNames({"one.html"});
    d.ListView1->setFocus();
    QTest::keyClick(d.ListView1, Qt::Key_F12, Qt::ShiftModifier);
    if (d.isVisible()) d.Cancel();
  });
  press("Ctrl+O");
  EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&View", "F&older", "&Miscellaneous"}));
  EXPECT_TRUE(items.contains("&Mark all    ( Ctrl-A )"));
  EXPECT_TRUE(items.contains("&Centre on screen"));
  for (const char *extra : {"&Preview files  ( Alt-V )", "&Tile view files", "Reread &drive", "Move window to &Left",
                            "&Cancel", "&Button colour"})
    EXPECT_FALSE(items.contains(extra)) << extra;
  EXPECT_TRUE(items.contains("To&ggle full / split screen"));
  // The browser's own button bar, left to right.
  EXPECT_EQ(buttons, (QStringList{"cmdExit", "cmdCentreOnScreen", "cmdWindowsExplorer", "cmdDeleteFile", "cmdRenameFile",
                                  "cmdDuplicateFile", "cmdNewFolder", "cmdDeleteFolder", "cmdRenameFolder", "cmdClock",
                                  "cmdFileInfo", "cmdToggleScreen", "cmdFavLocs", "cmdViewThisFile", "cmdProceed"}));
  EXPECT_EQ(tabAddresses(), QStringList{path("pages/one.html")});
}

// The bottom row from the right: "&Cancel", "Vie&w", "&Info" and "&Load",
// the name line from the left up to them; "&Info" tells the listed
// folder's facts with "&Close".  The chooser stands over the main window,
// a quarter inch inside it.
TEST_F(RoamerListsTest, TheChoosersBottomRowHasInfoAndViewAndItStandsInsideTheMainWindow) {
  QDir().mkpath(path("pages"));
  writeFile("pages/one.txt", "one");
  writeFile("pages/two.txt", "two");
  writeSettings();
  start();
  frame->setGeometry(40, 30, 700, 500);
  // As the program's start makes it.
  Host::current().setMainWindow(frame.get());
  QStringList infoTexts;
  frmDirectoryInfo::setRunner([&](frmDirectoryInfo &w) {
    infoTexts << w.windowTitle() << w.Text1->toPlainText();
    if (auto *ok = w.findChild<QPushButton *>(QStringLiteral("cmdOk"))) infoTexts << ok->text();
  });
  QStringList viewed;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) { viewed << QFileInfo(w.FilePath).fileName(); });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    QApplication::processEvents();
    const TwipsRect main = placementOf(frame.get());
    const TwipsRect chooser = placementOf(&d);
    EXPECT_NEAR(chooser.left, main.left + 360, 30);
    EXPECT_NEAR(chooser.width, main.width - 720, 30);
    auto *info = d.findChild<QPushButton *>(QStringLiteral("cmdInfo"));
    auto *view = d.findChild<QPushButton *>(QStringLiteral("cmdView"));
    ASSERT_TRUE(info && view);
    EXPECT_EQ(info->text(), "&Info");
    EXPECT_EQ(view->text(), "Vie&w");
    EXPECT_LT(d.txtFileName->geometry().right(), d.cmdRetrieve->x());
    EXPECT_LT(d.cmdRetrieve->geometry().right(), info->x());
    EXPECT_LT(info->geometry().right(), view->x());
    EXPECT_LT(view->geometry().right(), d.cmdNoLoad->x());
    EXPECT_LE(d.cmdNoLoad->geometry().right(), d.width());
    EXPECT_FALSE(d.cmdFileNames->isVisible());
    EXPECT_FALSE(d.lblNoOfChars->isVisible());
    // The command bar's rows: a picture above the text, 64 pixels high.
    ASSERT_EQ(d.iGridListBar->count(), 10);
    EXPECT_EQ(d.iGridListBar->item(0)->sizeHint().height(), 64);
    EXPECT_FALSE(d.iGridListBar->item(0)->icon().isNull());
    d.GoToFolder(path("pages"));
    info->click();
    for (int r = 0; r < d.listModel->rowCount(); ++r)
      if (d.listModel->row(r).name == QLatin1String("two.txt")) d.ListView1->setCurrentIndex(d.listModel->index(r, 0));
    view->click();
    d.Cancel();
  });
  press("Ctrl+O");
  Host::current().setMainWindow(nullptr);
  frmDirectoryInfo::setRunner({});
  frm_RTF_HTM::setRunner({});
  ASSERT_EQ(infoTexts.size(), 3);
  EXPECT_EQ(infoTexts[0], "Information on current directory");
  EXPECT_TRUE(infoTexts[1].contains("No. of files      2")) << infoTexts[1].toStdString();
  EXPECT_TRUE(infoTexts[1].contains("File template     *.*")) << infoTexts[1].toStdString();
  EXPECT_EQ(infoTexts[2], "&Close");
  EXPECT_EQ(viewed, QStringList{"two.txt"});
}

// Saving a screen capture over a file asks in the browser's words; No
// keeps the chooser open, Yes takes the file.
TEST_F(RoamerListsTest, TheChooserAsksBeforeASaveOverAFileInTheBrowsersWords) {
  QDir().mkpath(path("shots"));
  writeFile("shots/old.jpg", "old");
  writeSettings();
  start();
  bool openAfterNo = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(path("shots"));
    EXPECT_EQ(d.txtFileName->text(), "screen.jpg");
    d.txtFileName->setText(QStringLiteral("old.jpg"));
    prompts().queueAnswer(mb::No);
    d.cmdRetrieve->click();
    openAfterNo = d.isVisible();
    prompts().queueAnswer(mb::Yes);
    d.cmdRetrieve->click();
    if (d.isVisible()) d.Cancel();
  });
  const std::optional<QString> chosen = chooseCaptureFile(path("elsewhere/screen.jpg"));
  EXPECT_TRUE(openAfterNo);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text,
            "The following file already exists on disk.\r\n\r\n" + path("shots/old.jpg") + "\r\n\r\nOverwrite it ?");
  EXPECT_EQ(chosen.value_or(QString()), path("shots/old.jpg"));
}

// The directory lister only shows: "&Load" stands greyed in its menu and
// on its button, the button bar's "Proceed with operation" and a double
// click take nothing, and Enter in the list ends the lister.
TEST_F(RoamerListsTest, TheDirectoryListerGreysLoadAndEndsByEnter) {
  QDir().mkpath(path("pages"));
  writeFile("pages/one.html", "<html><body>1</body></html>");
  writeSettings();
  start();
  bool closedByEnter = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    d.GoToFolder(path("pages"));
    d.selectNames({"one.html"});
    EXPECT_TRUE(d.mnuLoad->isVisible());
    EXPECT_FALSE(d.mnuLoad->isEnabled());
    EXPECT_EQ(d.mnuLoad->text(), "&Load");
    EXPECT_EQ(d.cmdRetrieve->text(), "&Load");
    EXPECT_FALSE(d.cmdRetrieve->isEnabled());
    d.findChild<QPushButton *>(QStringLiteral("cmdProceed"))->click();
    EXPECT_TRUE(d.isVisible());
    const QModelIndex row = d.listModel->index(0, 0);
    QTest::mouseDClick(d.ListView1->viewport(), Qt::LeftButton, {}, d.ListView1->visualRect(row).center());
    EXPECT_TRUE(d.isVisible());
    d.ListView1->setFocus();
    QTest::keyClick(d.ListView1, Qt::Key_Return);
    closedByEnter = !d.isVisible();
    if (d.isVisible()) d.Cancel();
  });
  menuAction(QStringLiteral("&Directory lister"))->trigger();
  EXPECT_TRUE(closedByEnter);
  EXPECT_TRUE(tabAddresses().isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(RoamerListsTest, TheChoosersDatesFollowTheBrowsersDateAndClockSettings) {
  QDir().mkpath(path("pages"));
  writeFile("pages/one.html", "<html></html>");
  {
    QFile f(path("pages/one.html"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7)), QFileDevice::FileModificationTime));
  }
  writeSettings([](PositionalSettings &s) {
    s.setValue(line::DateDayFirst, 1);
    s.setValue(line::Clock24Hours, 0);
  });
  start();
  QString shown;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(path("pages"));
    shown = d.listModel->data(d.listModel->index(0, ColModified), Qt::DisplayRole).toString();
    d.Cancel();
  });
  press("Ctrl+O");
  EXPECT_EQ(shown, "05.03.2024  02:07 PM");
}

}  // namespace
}  // namespace vh::roamer::test
