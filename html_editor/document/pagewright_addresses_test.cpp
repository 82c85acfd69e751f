// VH_Pagewright's website and e-mail address lists and its recent-files
// window, each reached through the program's own menu items, tool buttons
// and keys.

#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "common/core/launcher.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/favourites_window.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/history_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "common/platform/system/not_a_file.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/format_dialogs/plain_text_window.h"
#include "common/platform/system/test_write_limit.h"
#include "html_editor/document/test_pagewright.h"
#include "html_editor/document/tool_windows.h"
#include "html_editor/frame/email_list.h"
#include "html_editor/frame/email_list_window.h"

namespace vh::pagewright::test {
namespace {

const QByteArray kWebList =
    "; websites\r\nDebian\r\nhttps://www.debian.org/\r\n1\r\n.   .   .   .   .   .   .   .   .\r\n\r\n0\r\n"
    "Qt\r\nhttps://doc.qt.io/\r\n0\r\n***\r\nhttps://www.debian.org/ https://doc.qt.io/\r\n\r\n";
const QByteArray kEmailList = "; addresses\r\nZora\r\nzora@example.org\r\n\r\n\r\nAda\r\nada@example.org\r\n\r\n";

class PagewrightAddressesTest : public PagewrightTest {
 protected:
  void SetUp() override {
    PagewrightTest::SetUp();
    writeSettings();
    start();
    G().settings.setValue(line::WebList, writeFile(QStringLiteral("MY_WEB.LST"), kWebList));
    G().settings.setValue(line::EmailList, writeFile(QStringLiteral("MY_EMAIL.LST"), kEmailList));
  }
  void TearDown() override {
    frmWebList::setRunner({});
    frmEmailList::setRunner({});
    frmWriteEmail::setRunner({});
    frmFileList::setRunner({});
    frmFavouriteLocations::setRunner({});
    frmCopyMove::setRunner({});
    setUrlOpener({});
    PagewrightTest::TearDown();
  }
  TextControl *box() { return active()->rtfText; }
  QString src() {
    QString text = box()->text();
    while (text.endsWith(QStringLiteral("\r\n"))) text.chop(2);
    return text;
  }
  void menu(const char *name) {
    QAction *a = frame->findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    if (QMenu *m = qobject_cast<QMenu *>(a->parent())) Q_EMIT m->aboutToShow();
    a->trigger();
  }
  static QTreeWidgetItem *row(QTreeWidget *list, const QString &name) {
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->text(0) == name) return list->topLevelItem(i);
    return nullptr;
  }
  static void pick(QTreeWidget *list, const QString &name) {
    QTreeWidgetItem *item = row(list, name);
    ASSERT_TRUE(item) << name.toStdString();
    list->clearSelection();
    list->setCurrentItem(item);
    item->setSelected(true);
  }
  static void press(QWidget *w, Qt::Key k) {
    QKeyEvent down(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &down);
  }
  // The recent list's row of `name` made the current, selected one.
  static bool pickRow(frmFileList &w, const QString &name) {
    QTreeWidgetItem *item = row(w.ListView1, name);
    if (!item) return false;
    w.ListView1->setCurrentItem(item);
    item->setSelected(true);
    return true;
  }
  bool asked(const QString &start) const {
    for (const MessageRequest &m : prompts().messages)
      if (m.text.startsWith(start)) return true;
    return false;
  }
};

// --- The website list as a picker ------------------------------------------------------------

TEST_F(PagewrightAddressesTest, EnterOnAWebsiteFromTheMenuPutsItsAddressIntoTheSource) {
  QStringList groups;
  frmWebList::setRunner([&](frmWebList &w) {
    w.show();
    for (int i = 0; w.lstGroup && i < w.lstGroup->count(); ++i) groups << w.lstGroup->item(i)->text();
    pick(w.ListView1, QStringLiteral("Qt"));
    press(w.ListView1, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
  });
  box()->setText(QStringLiteral("<A HREF=\"\"></A>"));
  box()->setSelStart(9);
  box()->setSelLength(0);
  menu("mnuMacro_WebPages");
  EXPECT_EQ(src(), QStringLiteral("<A HREF=\"https://doc.qt.io/\"></A>"));
  EXPECT_TRUE(box()->dataChanged());
  // The file's closing empty line is no group.
  EXPECT_EQ(groups, QStringList{QStringLiteral("https://www.debian.org/ https://doc.qt.io/")});
}

TEST_F(PagewrightAddressesTest, TheToolButtonsListAndADoubleClickPickTooButASeparatorPicksNothing) {
  frmWebList::setRunner([&](frmWebList &w) {
    w.show();
    pick(w.ListView1, QStringLiteral(".   .   .   .   .   .   .   .   ."));
    EXPECT_FALSE(w.PickSelectedEntry());
    pick(w.ListView1, QStringLiteral("Debian"));
    Q_EMIT w.ListView1->itemDoubleClicked(w.ListView1->currentItem(), 0);
  });
  box()->setText(QString());
  frame->runFrameCommand(QStringLiteral("ToolWebPages"));
  EXPECT_EQ(src(), QStringLiteral("https://www.debian.org/"));
}

TEST_F(PagewrightAddressesTest, TheLinkWindowsListButtonFillsItsAddress) {
  QString address;
  frmWebList::setRunner([&](frmWebList &w) {
    w.show();
    pick(w.ListView1, QStringLiteral("Qt"));
    press(w.ListView1, Qt::Key_Return);
  });
  frmLink::setRunner([&](frmLink &w) {
    w.Picture1->click();
    address = w.address->text();
    w.cmdCancel->click();
  });
  menu("mnuInsert_WebLink");
  frmLink::setRunner({});
  EXPECT_EQ(address, QStringLiteral("https://doc.qt.io/"));
}

// --- The e-mail address list -------------------------------------------------------------------

TEST_F(PagewrightAddressesTest, CopyToTextInsertsTheQuotedFormSortedByName) {
  QString first, caption;
  frmEmailList::setRunner([&](frmEmailList &w) {
    w.show();
    first = w.ListView1->topLevelItem(0)->text(0);
    caption = w.windowTitle();
    pick(w.ListView1, QStringLiteral("Zora"));
    w.cmdCopy->click();
    EXPECT_FALSE(w.isVisible());
  });
  box()->setText(QString());
  menu("mnuMacro_Email");
  EXPECT_EQ(first, QStringLiteral("Ada"));
  EXPECT_EQ(caption, QStringLiteral("Email address list :  ") + path(QStringLiteral("MY_EMAIL.LST")) +
                         QStringLiteral("  ( 2 entries )"));
  EXPECT_EQ(src(), QStringLiteral("\"Zora\" <zora@example.org>"));
}

TEST_F(PagewrightAddressesTest, SendEmailAsksAndHandsTheBareAddressToTheMailProgram) {
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &u) {
    opened << u;
    return true;
  });
  frmEmailList::setRunner([&](frmEmailList &w) {
    w.show();
    pick(w.ListView1, QStringLiteral("Ada"));
    w.cmdSendMail->click();
  });
  box()->setText(QStringLiteral("kept"));
  prompts().queueAnswer(mb::Ok);
  menu("mnuMacro_Email");
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toString(), QStringLiteral("mailto:ada@example.org"));
  EXPECT_TRUE(asked(QStringLiteral("Enter the subject for this email")));
  EXPECT_EQ(src(), QStringLiteral("kept"));
}

// The mail goes to exactly the address shown, whatever it holds, and a
// desktop that starts nothing for it says so.
TEST_F(PagewrightAddressesTest, SendEmailGoesToTheAddressShownAndSaysWhenNothingTakesIt) {
  const QString address = QStringLiteral("a%41&b;c?cc=x@example.org#top");
  writeFile(QStringLiteral("MY_EMAIL.LST"), ("Odd\r\n" + address + "\r\n\r\n").toUtf8());
  QList<QUrl> opened;
  bool opens = true;
  setUrlOpener([&](const QUrl &u) {
    opened << u;
    return opens;
  });
  frmEmailList::setRunner([&](frmEmailList &w) {
    w.show();
    pick(w.ListView1, QStringLiteral("Odd"));
    w.cmdSendMail->click();
  });
  for (const bool started : {true, false}) {
    SCOPED_TRACE(started);
    opens = started;
    opened.clear();
    prompts().clear();
    prompts().queueAnswer(mb::Ok);
    menu("mnuMacro_Email");
    ASSERT_EQ(opened.size(), 1);
    const QUrl read = QUrl::fromEncoded(opened[0].toEncoded());
    EXPECT_EQ(read.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(read.path(QUrl::FullyDecoded), address);
    EXPECT_FALSE(read.hasQuery());
    EXPECT_FALSE(read.hasFragment());
    EXPECT_EQ(asked(QStringLiteral("No e-mail program could be started for this address:")), !started);
  }
}

TEST_F(PagewrightAddressesTest, AnAddedEntryMarksTheListAndCancelAsksBeforeItIsLost) {
  frmEmailList::setRunner([&](frmEmailList &w) {
    w.show();
    w.cmdAdd->click();
    EXPECT_TRUE(w.altered());
    EXPECT_EQ(w.ListView1->currentItem()->text(0), QString());
    w.cmdCancel->click();
  });
  prompts().queueAnswer(mb::No);
  menu("mnuMacro_Email");
  EXPECT_TRUE(asked(QStringLiteral("Save list before exiting this level ? ")));
  EXPECT_EQ(readFile(QStringLiteral("MY_EMAIL.LST")), kEmailList);
}

TEST_F(PagewrightAddressesTest, SaveToDiskCancelledInTheDialogStaysOpenWithTheChanges) {
  bool stayed = false;
  frmEmailList::setRunner([&](frmEmailList &w) {
    w.show();
    pick(w.ListView1, QStringLiteral("Ada"));
    w.cmdDuplicate->click();
    w.cmdSave->click();  // the dialog is cancelled (the fixture's hook)
    stayed = w.isVisible() && w.altered();
    // Accepted under a new name, the list is written whole.
    setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
      EXPECT_EQ(r.title, QStringLiteral("Save email list to disk"));
      return path(QStringLiteral("new.lst"));
    });
    w.cmdSave->click();
    EXPECT_FALSE(w.isVisible());
  });
  menu("mnuMacro_Email");
  EXPECT_TRUE(stayed);
  EXPECT_EQ(readFile(QStringLiteral("new.lst")),
            QByteArray("Ada\r\nada@example.org\r\n\r\nAda\r\nada@example.org\r\n\r\nZora\r\nzora@example.org\r\n\r\n"));
  EXPECT_EQ(G().settings.text(line::EmailList), path(QStringLiteral("new.lst")));
  EXPECT_EQ(readFile(QStringLiteral("MY_EMAIL.LST")), kEmailList);
}

TEST_F(PagewrightAddressesTest, AnEntryWithoutAddressOrBeginningWithASemicolonIsRefusedNamingIt) {
  setFileDialogHook([this](const FileDialogRequest &) -> std::optional<QString> {
    return path(QStringLiteral("MY_EMAIL.LST"));
  });
  frmEmailList::setRunner([&](frmEmailList &w) {
    w.show();
    pick(w.ListView1, QStringLiteral("Ada"));
    w.cmdEdit1->click();
    ASSERT_TRUE(w.Frame1->isVisible());
    EXPECT_EQ(w.Frame1->title(), QStringLiteral("Text for name"));
    w.txtEdit->setText(QStringLiteral(";Ada"));
    w.cmdAccept->click();
    EXPECT_TRUE(w.Frame1->isVisible());
    w.cmdReject->click();
    w.cmdAdd->click();
    w.cmdEdit1->click();
    w.txtEdit->setText(QStringLiteral("Nobody"));
    w.cmdAccept->click();
    w.cmdSave->click();  // "Nobody" has no address yet
    EXPECT_TRUE(w.isVisible());
    w.cmdCancel->click();
  });
  prompts().queueAnswer(mb::No);
  menu("mnuMacro_Email");
  EXPECT_TRUE(asked(QStringLiteral("A name or address cannot begin with \";\"")));
  bool named = false;
  for (const MessageRequest &m : prompts().messages)
    named = named || (m.text.startsWith(QStringLiteral("This entry needs both a name and an address")) &&
                      m.text.contains(QStringLiteral("Nobody")));
  EXPECT_TRUE(named);
  EXPECT_EQ(readFile(QStringLiteral("MY_EMAIL.LST")), kEmailList);
}

TEST_F(PagewrightAddressesTest, DeletingAsksAndTheCloseBoxWritesWithoutTheDeletedEntries) {
  setFileDialogHook([this](const FileDialogRequest &) -> std::optional<QString> {
    return path(QStringLiteral("MY_EMAIL.LST"));
  });
  frmEmailList::setRunner([&](frmEmailList &w) {
    w.show();
    pick(w.ListView1, QStringLiteral("Zora"));
    w.cmdDelete->click();
    EXPECT_TRUE(w.altered());
    w.close();
    EXPECT_FALSE(w.isVisible());
  });
  prompts().queueAnswer(mb::Yes);
  menu("mnuMacro_Email");
  EXPECT_TRUE(asked(QStringLiteral("Delete 1 items from list ? ")));
  EXPECT_EQ(readFile(QStringLiteral("MY_EMAIL.LST")), QByteArray("Ada\r\nada@example.org\r\n\r\n"));
}

TEST_F(PagewrightAddressesTest, SenderAndTheWritingWindowGiveTheDraftForTheClipboard) {
  QString draft;
  frmWriteEmail::setRunner([&](frmWriteEmail &w) {
    w.show();
    draft = w.Text1->toPlainText();
    w.cmdCopy->click();
  });
  frmEmailList::setRunner([&](frmEmailList &w) {
    w.show();
    pick(w.ListView1, QStringLiteral("Ada"));
    w.cmdSetSender->click();
    pick(w.ListView1, QStringLiteral("Zora"));
    w.cmdWriteEmail->click();
    w.cmdCancel->click();
  });
  menu("mnuMacro_Email");
  EXPECT_TRUE(asked(QStringLiteral("The default sender of emails has been set to :\r\n\r\n\"Ada\" <ada@example.org>")));
  EXPECT_EQ(G().settings.text(line::EmailSender), QStringLiteral("\"Ada\" <ada@example.org>"));
  EXPECT_TRUE(draft.contains(QStringLiteral("\nTo    \"Zora\" <zora@example.org>\nFrom  \"Ada\" <ada@example.org>\n")))
      << draft.toStdString();
  EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("\r\nTo    \"Zora\" <zora@example.org>\r\n")));
}

// A list that cannot be written whole (a file-size limit, as on a full
// disk) leaves the old file as it was, is said, and the window keeps the
// changes.
TEST_F(PagewrightAddressesTest, AnEmailListThatCannotBeWrittenWholeLeavesTheOldFile) {
  QByteArray many;
  for (int i = 0; i < 200; ++i) many += "Name " + QByteArray::number(i) + "\r\nname" + QByteArray::number(i) + "@example.org\r\n\r\n";
  const QString file = writeFile(QStringLiteral("MY_EMAIL.LST"), many);
  G().settings.setValue(line::EmailList, file);
  setFileDialogHook([file](const FileDialogRequest &) -> std::optional<QString> { return file; });
  bool stayed = false;
  frmEmailList::setRunner([&](frmEmailList &w) {
    w.show();
    pick(w.ListView1, QStringLiteral("Name 7"));
    w.cmdDuplicate->click();
    {
      vh::test::WriteLimit limit(1024);
      ASSERT_TRUE(limit.active());
      w.cmdSave->click();
    }
    stayed = w.isVisible() && w.altered() && w.entryCount() == 201;
    prompts().queueAnswer(mb::No);
    w.cmdCancel->click();
  });
  menu("mnuMacro_Email");
  EXPECT_TRUE(stayed);
  EXPECT_EQ(readFile(QStringLiteral("MY_EMAIL.LST")), many);
  EXPECT_TRUE(asked(QStringLiteral("Cannot save")));
}

// Only what the user deletes goes: an entry of the file that is named
// "---" (a separator the user keeps) is written back, and can be chosen.
TEST_F(PagewrightAddressesTest, AnEntryOfTheFileNamedLikeADeletedOneIsKept) {
  const QString file = writeFile(QStringLiteral("MY_EMAIL.LST"), "---\r\nteam@example.org\r\n\r\nAda\r\nada@example.org\r\n\r\n");
  G().settings.setValue(line::EmailList, file);
  setFileDialogHook([file](const FileDialogRequest &) -> std::optional<QString> { return file; });
  frmEmailList::setRunner([&](frmEmailList &w) {
    w.show();
    pick(w.ListView1, QStringLiteral("Ada"));
    prompts().queueAnswer(mb::Yes);
    w.cmdDelete->click();
    pick(w.ListView1, QStringLiteral("---"));
    w.close();  // the close box writes an altered list unasked
  });
  menu("mnuMacro_Email");
  EXPECT_EQ(readFile(QStringLiteral("MY_EMAIL.LST")), QByteArray("---\r\nteam@example.org\r\n\r\n"));
  // Chosen, it hands back its address.
  frmEmailList::setRunner([&](frmEmailList &w) {
    w.show();
    pick(w.ListView1, QStringLiteral("---"));
    w.cmdCopy->click();
  });
  box()->setText(QString());
  menu("mnuMacro_Email");
  EXPECT_EQ(src(), QStringLiteral("\"---\" <team@example.org>"));
}

TEST_F(PagewrightAddressesTest, AnUnreadableListIsNamedAndTheWindowStaysUsable) {
  writeFile(QStringLiteral("MY_EMAIL.LST"), QByteArray("Ada\r\nada@\0example.org\r\n", 24));
  int rows = -1;
  frmEmailList::setRunner([&](frmEmailList &w) {
    w.show();
    rows = w.entryCount();
    w.cmdCancel->click();
  });
  menu("mnuMacro_Email");
  EXPECT_EQ(rows, 0);
  EXPECT_TRUE(asked(QStringLiteral("Can't open file: ") + path(QStringLiteral("MY_EMAIL.LST"))));
}

// A list the window could not take is never replaced by the few entries
// typed since, whatever name the save dialog is given back.
TEST_F(PagewrightAddressesTest, AListNotTakenWholeIsNotWrittenOverByTheEntriesTypedSince) {
  const QByteArray utf16 = QByteArray::fromHex("fffe41006400610000000d000a00");
  QString fifo = path(QStringLiteral("pipe.lst"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  struct Case {
    const char *what;
    QString file;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"zero bytes", QStringLiteral("MY_EMAIL.LST"), QByteArray("Ada\r\nada@\0example.org\r\n", 24)},
      {"UTF-16", QStringLiteral("utf16.lst"), utf16},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const QString file = writeFile(c.file, c.bytes);
    G().settings.setValue(line::EmailList, file);
    setFileDialogHook([file](const FileDialogRequest &) -> std::optional<QString> { return file; });
    prompts().messages.clear();
    bool stayed = false;
    frmEmailList::setRunner([&](frmEmailList &w) {
      w.show();
      EXPECT_EQ(w.entryCount(), 0);
      w.cmdAdd->click();
      w.cmdEdit1->click();
      w.txtEdit->setText(QStringLiteral("Bea"));
      w.cmdAccept->click();
      w.cmdEdit2->click();
      w.txtEdit->setText(QStringLiteral("bea@example.org"));
      w.cmdAccept->click();
      w.close();  // the close box writes an altered list unasked
      stayed = w.isVisible();
      prompts().queueAnswer(mb::No);
      w.cmdCancel->click();
    });
    menu("mnuMacro_Email");
    EXPECT_TRUE(stayed);
    EXPECT_EQ(readFile(c.file), c.bytes);
    EXPECT_TRUE(asked(QStringLiteral("Cannot save")));
  }
  // A pipe named as the list is neither read (which would hang) nor replaced.
  G().settings.setValue(line::EmailList, fifo);
  frmEmailList::setRunner([&](frmEmailList &w) {
    w.show();
    w.cmdCancel->click();
  });
  prompts().messages.clear();
  menu("mnuMacro_Email");
  EXPECT_TRUE(asked(QStringLiteral("Can't open file: ") + fifo));
  struct stat st {};
  ASSERT_EQ(::stat(QFile::encodeName(fifo).constData(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

// A list an editor saved in its "Unicode" form is read by its characters,
// in whatever line ends it has; one whose characters are cut short is
// named and left as it is.
TEST_F(PagewrightAddressesTest, AnEmailListInUtf16IsReadByItsCharactersAndOneCutShortIsLeftAlone) {
  const auto utf16le = [](const QString &text) {
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    return bytes;
  };
  const QString list = QStringLiteral("; mine\r\nJ\u00f6rg\nj\u00f6rg@example.org\rZo\u00eb\r\nzoe@example.org\r\n");
  struct Case {
    const char *what;
    QByteArray bytes;
    QList<EmailEntry> read;
  };
  const QList<EmailEntry> both{{QStringLiteral("J\u00f6rg"), QStringLiteral("j\u00f6rg@example.org")},
                               {QStringLiteral("Zo\u00eb"), QStringLiteral("zoe@example.org")}};
  const Case cases[] = {
      {"UTF-16", utf16le(list), both},
      {"UTF-16 cut short inside a character", utf16le(list).chopped(1), {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const QString file = writeFile(QStringLiteral("wide.lst"), c.bytes);
    G().settings.setValue(line::EmailList, file);
    setFileDialogHook([file](const FileDialogRequest &) -> std::optional<QString> { return file; });
    prompts().messages.clear();
    QList<EmailEntry> read;
    frmEmailList::setRunner([&](frmEmailList &w) {
      w.show();
      read = w.entries();
      // A change, written on leaving: the list read whole goes back in the
      // suite's own form; the one not read is never replaced.
      w.cmdAdd->click();
      w.cmdEdit1->click();
      w.txtEdit->setText(QStringLiteral("Bea"));
      w.cmdAccept->click();
      w.cmdEdit2->click();
      w.txtEdit->setText(QStringLiteral("bea@example.org"));
      w.cmdAccept->click();
      w.close();
      if (w.isVisible()) {
        prompts().queueAnswer(mb::No);
        w.cmdCancel->click();
      }
    });
    menu("mnuMacro_Email");
    std::sort(read.begin(), read.end(), [](const EmailEntry &a, const EmailEntry &b) { return a.name < b.name; });
    EXPECT_EQ(read, c.read);
    if (c.read.isEmpty()) {
      EXPECT_TRUE(asked(QStringLiteral("Can't open file: ") + file));
      EXPECT_EQ(readFile(QStringLiteral("wide.lst")), c.bytes);
    } else {
      EXPECT_EQ(readFile(QStringLiteral("wide.lst")),
                QByteArray("Bea\r\nbea@example.org\r\n\r\nJ\xF6rg\r\nj\xF6rg@example.org\r\n\r\nZo\xEB\r\nzoe@example.org\r\n\r\n"));
    }
  }
}

TEST(EmailListFile, ReadsPairsSkippingCommentsAndBlankLinesAndWritesThemBack) {
  const struct {
    QByteArray bytes;
    QList<EmailEntry> entries;
  } cases[] = {
      {"A\r\na@x\r\n\r\nB\r\nb@x\r\n\r\n", {{"A", "a@x"}, {"B", "b@x"}}},
      {"; c\r\nA\r\n\r\n; c\r\na@x\r\nB\r\n", {{"A", "a@x"}, {"B", ""}}},
      {"\r\n\r\n", {}},
  };
  for (const auto &c : cases) {
    const QList<EmailEntry> read = parseEmailList(c.bytes);
    EXPECT_EQ(read, c.entries) << c.bytes.toStdString();
    QList<EmailEntry> writable;
    for (const EmailEntry &e : read)
      if (emailEntryRefusal(e).isEmpty()) writable << e;
    EXPECT_EQ(parseEmailList(serializeEmailList(writable)), writable);
  }
  EXPECT_EQ(serializeEmailList({{"---", "---"}, {"A", "a@x"}}), QByteArray("A\r\na@x\r\n\r\n"));
  EXPECT_TRUE(emailEntryRefusal({"---", "---"}).isEmpty());
  EXPECT_FALSE(emailEntryRefusal({"A", ""}).isEmpty());
  EXPECT_FALSE(emailEntryRefusal({"A", ";a@x"}).isEmpty());
  EXPECT_EQ(emailDraftText("Monday, Jan 5 2026", "\"A\" <a@x>", "me"),
            QStringLiteral("\r\nDate  Monday, Jan 5 2026\r\n\r\nTo    \"A\" <a@x>\r\nFrom  me\r\n\r\n\r\n"));
}

// --- The recent-files window --------------------------------------------------------------------

TEST_F(PagewrightAddressesTest, TheRecentListFromTheMenuReopensAFileAtItsCaret) {
  const QString one = writeFile(QStringLiteral("one.htm"), "<P>first page</P>");
  const QString two = writeFile(QStringLiteral("two.htm"), "<P>second page here</P>");
  G().RecordRecentFile(QDir::toNativeSeparators(one), 3);
  G().RecordRecentFile(QDir::toNativeSeparators(two), 7);
  QStringList menus;
  bool box = false;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    for (QAction *a : w.findChildren<QMenuBar *>().value(0)->actions()) menus << a->text();
    box = w.chkAutoReleaseList && !w.chkAutoReleaseList->isChecked();
    QTreeWidgetItem *item = row(w.ListView1, QStringLiteral("two.htm"));
    ASSERT_TRUE(item);
    w.ListView1->clearSelection();
    w.ListView1->setCurrentItem(item);
    item->setSelected(true);
    w.mnuLoad->trigger();
  });
  menu("mnuFile_Recent");
  EXPECT_EQ(menus, QStringList({"E&xit", "&Delete", "&Empty", "&Load", "&Info", "&Cols to view", "&View file"}));
  EXPECT_TRUE(box);
  ASSERT_TRUE(active());
  EXPECT_TRUE(active()->Caption().endsWith(QStringLiteral("two.htm")));
  EXPECT_EQ(active()->rtfText->selStart(), 7);
}

TEST_F(PagewrightAddressesTest, TheRecentListMarksAMissingFileAndReleasesAFullListToSixteenWhenTicked) {
  const QString here = QDir::toNativeSeparators(writeFile(QStringLiteral("here.htm"), "h"));
  const QString gone = QDir::toNativeSeparators(path(QStringLiteral("gone.htm")));
  const auto fill = [&](int count) {
    for (int i = 1; i < G().RecentFiles.size(); ++i) G().RecentFiles[i].clear();
    for (int i = 1; i <= count; ++i)
      G().RecentFiles[i] = (i == 1 ? gone : here + QString::number(i)) + QStringLiteral(" | 5*2026.12.01   10:00");
    G().RecentFiles[2] = here + QStringLiteral(" | 9*2026.12.02   11:00");
  };
  G().settings.setValue(line::AutoReleaseRecentList, 1);
  struct Case {
    int filled, listed;
  };
  for (const Case c : {Case{72, 16}, Case{70, 70}}) {
    fill(c.filled);
    int rows = 0;
    QString offset, hereOffset;
    frmFileList::setRunner([&](frmFileList &w) {
      w.show();
      rows = w.ListView1->topLevelItemCount();
      QTreeWidgetItem *missing = row(w.ListView1, QStringLiteral("gone.htm"));
      ASSERT_TRUE(missing);
      offset = missing->text(2);
      if (QTreeWidgetItem *present = row(w.ListView1, QStringLiteral("here.htm"))) hereOffset = present->text(2);
      w.ListView1->clearSelection();
      w.ListView1->setCurrentItem(missing);
      missing->setSelected(true);
      prompts().messages.clear();
      w.mnuInfo->trigger();
      EXPECT_TRUE(asked(QStringLiteral("Cannot locate"))) << c.filled;
      w.mnuExit->trigger();
    });
    menu("mnuFile_Recent");
    EXPECT_EQ(rows, c.listed) << c.filled;
    EXPECT_EQ(offset, QStringLiteral("file not found!"));
    // The text after the first "|", its blank included.
    EXPECT_EQ(hereOffset, QStringLiteral(" 9*2026.12.02   11:00"));
    int kept = 0;
    for (int i = 1; i < G().RecentFiles.size(); ++i) kept += G().RecentFiles[i].isEmpty() ? 0 : 1;
    EXPECT_EQ(kept, c.listed) << c.filled;
  }
}

TEST_F(PagewrightAddressesTest, ExitKeepsTheEmptyWhenFullBoxEscDoesNotAndLoadWithoutRowStaysOpen) {
  G().RecordRecentFile(QDir::toNativeSeparators(writeFile(QStringLiteral("a.htm"), "a")), 0);
  G().settings.setValue(line::AutoReleaseRecentList, 0);
  const auto run = [&](bool escape) {
    frmFileList::setRunner([&, escape](frmFileList &w) {
      w.show();
      w.chkAutoReleaseList->setChecked(true);
      w.ListView1->clearSelection();
      w.mnuLoad->trigger();
      EXPECT_TRUE(w.isVisible());
      if (escape) press(w.ListView1, Qt::Key_Escape);
      else w.mnuExit->trigger();
      EXPECT_FALSE(w.isVisible());
    });
    frame->runFrameCommand(QStringLiteral("ToolRecent"));
  };
  run(true);
  EXPECT_EQ(G().settings.number(line::AutoReleaseRecentList), 0);
  run(false);
  EXPECT_EQ(G().settings.number(line::AutoReleaseRecentList), 1);
}

TEST_F(PagewrightAddressesTest, DeletingAnEntryInTheWindowLeavesItOutOfTheWrittenList) {
  const QString a = QDir::toNativeSeparators(writeFile(QStringLiteral("a.htm"), "a"));
  const QString b = QDir::toNativeSeparators(writeFile(QStringLiteral("b.htm"), "b"));
  G().RecordRecentFile(a, 1);
  G().RecordRecentFile(b, 2);
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    ASSERT_TRUE(pickRow(w, QStringLiteral("a.htm")));
    w.mnuDelete->trigger();  // "&Delete"
    EXPECT_EQ(w.ListView1->topLevelItemCount(), 1);
    EXPECT_FALSE(recentFileTable().join(QLatin1Char('|')).contains(QStringLiteral("a.htm")));
    press(w.ListView1, Qt::Key_Escape);
  });
  menu("mnuFile_Recent");
  ASSERT_TRUE(G().WriteRecentFileList());
  const QByteArray written = readFile(QStringLiteral("VH_Pagewright.rec"));
  EXPECT_TRUE(written.startsWith(QByteArray(b.toUtf8() + " | 2*"))) << written.toStdString();
  EXPECT_FALSE(written.contains("a.htm"));
  EXPECT_EQ(written.count("\r\n"), 1);
}

TEST_F(PagewrightAddressesTest, TheDeleteKeyInTheRecentListRemovesTheSelectedEntry) {
  const QString a = QDir::toNativeSeparators(writeFile(QStringLiteral("a.htm"), "a"));
  const QString b = QDir::toNativeSeparators(writeFile(QStringLiteral("b.htm"), "b"));
  G().RecordRecentFile(a, 1);
  G().RecordRecentFile(b, 2);
  int left = -1;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    ASSERT_TRUE(pickRow(w, QStringLiteral("b.htm")));
    // The window the user works in is the active one (a key not typed by
    // the user goes to the active window's shortcuts first).
    w.activateWindow();
    QApplication::processEvents();
    w.ListView1->setFocus();
    press(w.ListView1, Qt::Key_Delete);
    left = w.ListView1->topLevelItemCount();
    press(w.ListView1, Qt::Key_Escape);
  });
  menu("mnuFile_Recent");
  EXPECT_EQ(left, 1);
  EXPECT_TRUE(G().RecentFiles.join(QLatin1Char('|')).contains(QStringLiteral("a.htm")));
  EXPECT_FALSE(G().RecentFiles.join(QLatin1Char('|')).contains(QStringLiteral("b.htm")));
}

// "&View file", its tool button and Space in the list show the chosen file
// in the program's viewers, where they said the option was not available:
// a page as its source in the plain viewer, rich text formatted.
TEST_F(PagewrightAddressesTest, TheRecentListViewsTheChosenFileInTheProgramsViewers) {
  const QString page = QDir::toNativeSeparators(writeFile(QStringLiteral("page.htm"), "<P>a page</P>"));
  const QString note = QDir::toNativeSeparators(writeFile(QStringLiteral("note.rtf"), "{\\rtf1 a note\\par}"));
  G().RecordRecentFile(page, 0);
  G().RecordRecentFile(note, 0);
  prompts().clear();
  QStringList viewed;
  frm_RTF_ASC::setRunner([&](frm_RTF_ASC &w) {
    viewed << QStringLiteral("plain|") + QFileInfo(w.FilePath).fileName() + QLatin1Char('|') +
                  w.ThisTextCtrl->toPlainText();
  });
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    QStringList menus;
    if (w.menuBar)
      for (QAction *a : w.menuBar->actions()) menus << a->text();
    viewed << QStringLiteral("formatted|") +
                  QFileInfo(Host::current().value(QStringLiteral("TextWindowFile")).toString()).fileName() +
                  QLatin1Char('|') + w.ThisTextCtrl->text() + QLatin1Char('|') + menus.join(QLatin1Char(','));
  });
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    ASSERT_TRUE(pickRow(w, QStringLiteral("page.htm")));
    w.mnuViewFile->trigger();
    ASSERT_TRUE(pickRow(w, QStringLiteral("note.rtf")));
    w.activateWindow();
    QApplication::processEvents();
    w.ListView1->setFocus();
    press(w.ListView1, Qt::Key_Space);
    press(w.ListView1, Qt::Key_Escape);
  });
  menu("mnuFile_Recent");
  frm_RTF_ASC::setRunner({});
  frm_RTF_HTM::setRunner({});
  EXPECT_FALSE(asked(QStringLiteral("This minor option")));
  EXPECT_EQ(viewed, QStringList({QStringLiteral("plain|page.htm|<P>a page</P>"),
                                 QStringLiteral("formatted|note.rtf|a note|E&xit,&Back colour,&Find,&Save,&Cumulative clipboard")}));
}

TEST_F(PagewrightAddressesTest, TheRightButtonInTheRecentListViewsTheFileOfTheRowClicked) {
  const QString a = QDir::toNativeSeparators(writeFile(QStringLiteral("a.htm"), "<P>first</P>"));
  const QString b = QDir::toNativeSeparators(writeFile(QStringLiteral("b.htm"), "<P>second</P>"));
  G().RecordRecentFile(a, 0);
  G().RecordRecentFile(b, 0);
  QStringList viewed;
  frm_RTF_ASC::setRunner([&](frm_RTF_ASC &w) { viewed << QFileInfo(w.FilePath).fileName(); });
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    ASSERT_TRUE(pickRow(w, QStringLiteral("a.htm")));
    QTreeWidgetItem *other = row(w.ListView1, QStringLiteral("b.htm"));
    ASSERT_TRUE(other);
    const QPoint at = w.ListView1->visualItemRect(other).center();
    QTest::mouseClick(w.ListView1->viewport(), Qt::RightButton, Qt::NoModifier, at);
    press(w.ListView1, Qt::Key_Escape);
  });
  menu("mnuFile_Recent");  // F5
  frm_RTF_ASC::setRunner({});
  EXPECT_EQ(viewed, QStringList({QStringLiteral("b.htm")}));
}

// --- The picker's favourite folders, copy and move, recent files -------------------------------

QAction *pickerItem(frmMyGetFile &d, const char *name) {
  for (QAction *a : d.findChildren<QAction *>())
    if (a->objectName() == QLatin1String(name)) return a;
  return nullptr;
}

TEST_F(PagewrightAddressesTest, ThePickersFavouriteLocationsGoToTheChosenFolder) {
  QDir(folder()).mkpath(QStringLiteral("site/pages"));
  const QString target = path(QStringLiteral("site/pages"));
  writeFile(QStringLiteral("favourites.lst"), QString(target + QStringLiteral("\r\n\r\n-----\r\n")).toUtf8());
  G().settings.setValue(line::FavouritesList, path(QStringLiteral("favourites.lst")));
  QString caption, listed;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    w.show();
    caption = w.windowTitle();
    w.List1->setCurrentRow(0);
    w.cmdGotoFolder->click();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    QAction *fav = pickerItem(d, "mnuFavLocs");
    ASSERT_TRUE(fav);
    fav->trigger();
    listed = d.listedFolder();
    d.Cancel();
  });
  frame->runCommand(QStringLiteral("mnuFile_Open"));
  EXPECT_EQ(caption, QStringLiteral("Favourite locations; items in list: 1"));
  EXPECT_EQ(QDir::cleanPath(listed), QDir::cleanPath(target));
}

TEST_F(PagewrightAddressesTest, TheFavouritesInfoTellsOfTheListInUseAlsoWhenTheSettingsNameNone) {
  QDir(folder()).mkpath(QStringLiteral("site"));
  const QByteArray list = QString(path(QStringLiteral("site")) + QStringLiteral("\r\n")).toUtf8();
  writeFile(QStringLiteral("FavouriteLocations.lst"), list);
  G().settings.setValue(line::FavouritesList, QString());
  QStringList texts;
  frmTxtInfo::setRunner([&](frmTxtInfo &) { texts = Host::current().value(QStringLiteral("FileInfoTexts")).toStringList(); });
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    w.show();
    w.cmdInfo->click();  // "&Info"
    w.cmdExit->click();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    pickerItem(d, "mnuFavLocs")->trigger();  // Ctrl+Shift+F12
    d.Cancel();
  });
  frame->runCommand(QStringLiteral("mnuFile_Open"));
  frmTxtInfo::setRunner({});
  ASSERT_EQ(texts.size(), 6);
  EXPECT_EQ(texts[0], QStringLiteral("FavouriteLocations.lst"));
  EXPECT_EQ(texts[2], QString::number(list.size()));
  EXPECT_EQ(QDir::cleanPath(texts[3]), QDir::cleanPath(folder()));
  EXPECT_NE(texts[1], QStringLiteral("(not yet saved / not present on disk)"));
}

TEST_F(PagewrightAddressesTest, ThePickersCopyAndMoveShowTheCopyWindowForTheMarkedFiles) {
  writeFile(QStringLiteral("a.htm"), "a");
  writeFile(QStringLiteral("b.htm"), "b");
  writeFile(QStringLiteral("c.htm"), "c");
  QStringList captions;
  frmCopyMove::setRunner([&](frmCopyMove &w) { captions << w.windowTitle(); });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    d.selectNames({QStringLiteral("a.htm")});
    pickerItem(d, "mnuCopyFiles")->trigger();
    d.selectNames({QStringLiteral("a.htm"), QStringLiteral("b.htm"), QStringLiteral("c.htm")});
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::ControlModifier);
    QApplication::sendEvent(d.ListView1, &x);
    d.Cancel();
  });
  frame->runCommand(QStringLiteral("mnuFile_Open"));
  ASSERT_EQ(captions.size(), 2);
  EXPECT_EQ(captions[0], QStringLiteral(" [ Copy ]  Target for: a.htm"));
  EXPECT_EQ(captions[1], QStringLiteral(" [ Move ]  Target for:  3 file(s)"));
}

TEST_F(PagewrightAddressesTest, ThePickersRecentFilesTakeTheFileChosenThere) {
  const QString page = writeFile(QStringLiteral("page.htm"), "<P>page</P>");
  G().RecordRecentFile(QDir::toNativeSeparators(page), 4);
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    ASSERT_TRUE(pickRow(w, QStringLiteral("page.htm")));
    w.mnuLoad->trigger();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    pickerItem(d, "MenuFile_RecentFiles")->trigger();
  });
  frame->runCommand(QStringLiteral("mnuFile_Open"));
  ASSERT_TRUE(active());
  EXPECT_EQ(active()->Caption(), QDir::toNativeSeparators(page));
}

// --- Open with ----------------------------------------------------------------------------------

TEST_F(PagewrightAddressesTest, TheFileInformationOpensWithTheChosenProgramAndARundllEntryIsNoShell) {
  const QString page = writeFile(QStringLiteral("page.htm"), "<P>x</P>");
  writeFile(QStringLiteral("progs.lst"), "rundll32.exe\r\nshell32.dll,OpenAs_RunDLL\r\n;\r\n");
  G().settings.setValue(line::OpenWithListFile, path(QStringLiteral("progs.lst")));
  G().FileToOpen = page;
  G().OpenDocuments(0);
  ASSERT_TRUE(active());
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return false;  // no such program here
  });
  frmOpenFileWith::setRunner([](frmOpenFileWith &w) {
    w.show();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.mnuLoadFile->trigger();
  });
  frmTxtInfo::setRunner([](frmTxtInfo &w) {
    w.show();
    QPushButton *viewWith = w.findChild<QPushButton *>(QStringLiteral("cmdViewWith"));
    ASSERT_TRUE(viewWith);
    EXPECT_EQ(viewWith->text(), QStringLiteral("&View file with selected program"));
    viewWith->click();
  });
  frame->runFrameCommand(QStringLiteral("ToolFileInfo"));
  frmTxtInfo::setRunner({});
  frmOpenFileWith::setRunner({});
  setProgramStarter({});
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, QStringLiteral("rundll32.exe"));
  EXPECT_EQ(started[0].arguments, QStringList({QStringLiteral("shell32.dll,OpenAs_RunDLL"), page}));
  EXPECT_TRUE(asked(QStringLiteral("Cannot locate the following program/file:")));
}

// A settings file that names no list of programs: the open-with window
// keeps the programs added there in the list beside the program.
TEST_F(PagewrightAddressesTest, ProgramsAddedInTheOpenWithWindowAreKeptWhenNoListWasNamed) {
  const QString page = writeFile(QStringLiteral("page.htm"), "<P>x</P>");
  const QString viewer = writeFile(QStringLiteral("viewer"), "#!/bin/sh\n");
  EXPECT_EQ(G().settings.text(line::OpenWithListFile), path(QStringLiteral("OpenFilePrograms.lst")));
  G().FileToOpen = page;
  G().OpenDocuments(0);
  ASSERT_TRUE(active());
  setFileDialogHook([&viewer](const FileDialogRequest &) -> std::optional<QString> { return viewer; });
  frmOpenFileWith::setRunner([](frmOpenFileWith &w) {
    w.show();
    w.mnuAddProgram->trigger();
    w.mnuExit->trigger();
  });
  frmTxtInfo::setRunner([](frmTxtInfo &w) {
    w.show();
    w.findChild<QPushButton *>(QStringLiteral("cmdViewWith"))->click();
  });
  prompts().clear();
  frame->runFrameCommand(QStringLiteral("ToolFileInfo"));
  frmTxtInfo::setRunner({});
  frmOpenFileWith::setRunner({});
  setFileDialogHook(nullptr);
  EXPECT_FALSE(asked(QStringLiteral("Cannot save this file"))) << prompts().messages.size();
  const QByteArray written = readFile(QStringLiteral("OpenFilePrograms.lst"));
  EXPECT_EQ(written, QByteArray("viewer\r\n") + QDir::toNativeSeparators(folder()).toUtf8() + "/\r\n;\r\n");
}

// This program's table compares the program names exactly: a Word file
// finds no "winword.exe" and keeps the first row.
TEST_F(PagewrightAddressesTest, TheOpenWithWindowComparesTheProgramNamesExactly) {
  const QString letter = writeFile(QStringLiteral("Letter.DOCX"), "x");
  writeFile(QStringLiteral("progs.lst"), "other.exe\r\n/opt/tools/\r\n;\r\nwinword.exe\r\n/opt/office/\r\n;\r\n");
  G().settings.setValue(line::OpenWithListFile, path(QStringLiteral("progs.lst")));
  G().FileToOpen = letter;
  G().OpenDocuments(0);
  ASSERT_TRUE(active());
  int openedOn = -1;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &w) {
    openedOn = w.ListView1->indexOfTopLevelItem(w.ListView1->currentItem());
    w.mnuExit->trigger();
  });
  frmTxtInfo::setRunner([](frmTxtInfo &w) {
    w.show();
    w.findChild<QPushButton *>(QStringLiteral("cmdViewWith"))->click();
  });
  frame->runFrameCommand(QStringLiteral("ToolFileInfo"));
  frmTxtInfo::setRunner({});
  frmOpenFileWith::setRunner({});
  EXPECT_EQ(openedOn, 0);
}

TEST_F(PagewrightAddressesTest, TheOpenWithWindowHasItsFiveCommandsAndReopensOnTheRowLeftLast) {
  const QString notes = writeFile(QStringLiteral("notes.xyz"), "x");
  QDir(folder()).mkpath(QStringLiteral("work"));
  // A file of no known type asks for the text tool, the first row.
  writeFile(QStringLiteral("progs.lst"),
            "VH_Workbench.exe\r\n/opt/tools/\r\n;\r\nother.exe\r\n/opt/tools/\r\n;\r\n");
  G().settings.setValue(line::OpenWithListFile, path(QStringLiteral("progs.lst")));
  G().FileToOpen = notes;
  G().OpenDocuments(0);
  ASSERT_TRUE(active());
  QList<QStringList> menus;
  QList<int> openedOn;
  QStringList labels;
  QDir::setCurrent(path(QStringLiteral("work")));
  frmOpenFileWith::setRunner([&](frmOpenFileWith &w) {
    w.show();
    labels = {w.lblFiletoLoad->text(), w.lblDirectory->text()};
    QStringList captions;
    for (QAction *a : w.findChild<QMenuBar *>()->actions()) captions << a->text();
    menus << captions;
    openedOn << w.ListView1->indexOfTopLevelItem(w.ListView1->currentItem());
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    w.mnuExit->trigger();
  });
  frmTxtInfo::setRunner([](frmTxtInfo &w) {
    w.show();
    w.findChild<QPushButton *>(QStringLiteral("cmdViewWith"))->click();
  });
  frame->runFrameCommand(QStringLiteral("ToolFileInfo"));
  frame->runFrameCommand(QStringLiteral("ToolFileInfo"));
  frmTxtInfo::setRunner({});
  frmOpenFileWith::setRunner({});
  ASSERT_EQ(menus.size(), 2);
  EXPECT_EQ(menus[0], QStringList({QStringLiteral("&Close"), QStringLiteral("&Get list"), QStringLiteral("&Delete item"),
                                   QStringLiteral("&Add program"), QStringLiteral("&Load with program")}));
  EXPECT_EQ(openedOn, QList<int>({0, 1}));
  EXPECT_EQ(labels, QStringList({notes, QDir::currentPath()}));
}

TEST_F(PagewrightAddressesTest, AProgramListThatIsAPipeOrAFolderIsNamedSoAndNotReportedMissing) {
  const QString notes = writeFile(QStringLiteral("notes.xyz"), "x");
  const QString pipe = path(QStringLiteral("progs.lst"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QDir(folder()).mkpath(QStringLiteral("lists.lst"));
  G().FileToOpen = notes;
  G().OpenDocuments(0);
  ASSERT_TRUE(active());
  for (const QString &list : {pipe, path(QStringLiteral("lists.lst"))}) {
    SCOPED_TRACE(list.toStdString());
    G().settings.setValue(line::OpenWithListFile, list);
    prompts().messages.clear();
    int rows = -1;
    frmOpenFileWith::setRunner([&](frmOpenFileWith &w) {
      w.show();
      rows = w.ListView1->topLevelItemCount();
      w.mnuExit->trigger();
    });
    frmTxtInfo::setRunner([](frmTxtInfo &w) {
      w.show();
      w.findChild<QPushButton *>(QStringLiteral("cmdViewWith"))->click();
    });
    frame->runFrameCommand(QStringLiteral("ToolFileInfo"));
    frmTxtInfo::setRunner({});
    frmOpenFileWith::setRunner({});
    EXPECT_EQ(rows, 0);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Can't open file: ") + list + QStringLiteral("\r\n\r\n") +
                                              notAFileReason(QFileInfo(list)));
  }
  EXPECT_FALSE(QFileInfo(pipe).isFile());
}

TEST_F(PagewrightAddressesTest, TheFavouriteLocationsStayOpenOnALineThatGivesNoFolder) {
  QDir(folder()).mkpath(QStringLiteral("site"));
  const QString target = path(QStringLiteral("site"));
  writeFile(QStringLiteral("favourites.lst"),
            QString(target + QStringLiteral("\r\n\r\n-----\r\n") + path(QStringLiteral("gone")) +
                    QStringLiteral("\r\n"))
                .toUtf8());
  G().settings.setValue(line::FavouritesList, path(QStringLiteral("favourites.lst")));
  QList<bool> openAfter;
  QString listed;
  frmFavouriteLocations::setRunner([&](frmFavouriteLocations &w) {
    w.show();
    for (int row : {1, 2, 3}) {
      w.List1->setCurrentRow(row);
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QApplication::sendEvent(w.List1, &enter);
      openAfter << w.isVisible();
    }
    w.List1->setCurrentRow(0);
    w.cmdGotoFolder->click();
    openAfter << w.isVisible();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.GoToFolder(folder());
    pickerItem(d, "mnuFavLocs")->trigger();
    listed = d.listedFolder();
    d.Cancel();
  });
  frame->runCommand(QStringLiteral("mnuFile_Open"));
  EXPECT_EQ(openAfter, QList<bool>({true, true, true, false}));
  EXPECT_TRUE(asked(QStringLiteral("Cannot locate this directory:")));
  EXPECT_EQ(QDir::cleanPath(listed), QDir::cleanPath(target));
}

// --- The website list's own dialogs ---------------------------------------------------------------

QAction *listAction(QWidget &w, const QString &caption) {
  for (QAction *a : w.findChildren<QAction *>())
    if (a->text() == caption) return a;
  return nullptr;
}

TEST_F(PagewrightAddressesTest, ListOfWebsitesOpensSavesAndChoosesBrowsersThroughItsOwnDialogs) {
  QStringList titles;
  QStringList filters;
  QString proposed;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    titles << r.title;
    filters << r.filters.join(QLatin1Char('|'));
    if (r.title == QStringLiteral("Get website list from disk")) proposed = r.fileName;
    if (r.title == QStringLiteral("Save website list to disk")) return path(QStringLiteral("saved.lst"));
    return std::nullopt;
  });
  QStringList info;
  bool misc = true;
  QKeySequence groupKey, duplicateKey;
  frmWebList::setRunner([&](frmWebList &w) {
    w.show();
    misc = listAction(w, QStringLiteral("&Misc")) != nullptr || w.mnuMisc != nullptr;
    if (QAction *a = listAction(w, QStringLiteral("&Open group window"))) groupKey = a->shortcut();
    if (QAction *a = listAction(w, QStringLiteral("Du&plicate"))) duplicateKey = a->shortcut();
    listAction(w, QStringLiteral("&Open list"))->trigger();
    w.imgSet_2->click();
    info = w.listInfoTexts();
    listAction(w, QStringLiteral("Sa&ve list"))->trigger();
    w.close();
  });
  QDir::setCurrent(QDir::tempPath());
  menu("mnuWindow_WebSites");
  EXPECT_FALSE(misc);
  EXPECT_EQ(groupKey, QKeySequence(Qt::Key_F9));
  EXPECT_EQ(duplicateKey, QKeySequence(Qt::CTRL | Qt::Key_F5));
  EXPECT_EQ(titles, QStringList({"Get website list from disk", "Specify browser to use", "Save website list to disk"}));
  EXPECT_TRUE(filters.value(0).startsWith(QStringLiteral("List of websites (*.lst)"))) << filters.value(0).toStdString();
  EXPECT_EQ(proposed, path(QStringLiteral("MY_WEB.LST")));
  // "&Info about list" names the list's folder, not the current one.
  ASSERT_EQ(info.size(), 6);
  EXPECT_EQ(QDir::cleanPath(info[3]), QDir::cleanPath(QFileInfo(path(QStringLiteral("MY_WEB.LST"))).absolutePath()));
  // Its date reads "Friday, Jan 1 2027".
  EXPECT_EQ(info[5], QLocale().toString(QDate::currentDate(), QStringLiteral("dddd, MMM d yyyy")));
  // The list written whole, ticks kept, the group line without the closing blank one.
  EXPECT_EQ(readFile(QStringLiteral("saved.lst")),
            QByteArray("Debian\r\nhttps://www.debian.org/\r\n1\r\n.   .   .   .   .   .   .   .   .\r\n\r\n0\r\n"
                       "Qt\r\nhttps://doc.qt.io/\r\n0\r\n***\r\nhttps://www.debian.org/ https://doc.qt.io/\r\n\r\n"));
  EXPECT_EQ(readFile(QStringLiteral("MY_WEB.LST")), kWebList);
}

TEST_F(PagewrightAddressesTest, TheWebsiteListsCaptionCountsTheSitesButNotTheSeparatorLines) {
  QStringList captions;
  QString infoName, infoItems;
  frmWebList::setRunner([&](frmWebList &w) {
    w.show();
    captions << w.windowTitle();
    listAction(w, QStringLiteral("&Insert separator"))->trigger();
    captions << w.windowTitle();
    infoName = w.listInfoTexts().value(0);
    frmTxtInfo::setRunner([&](frmTxtInfo &) { infoItems = Host::current().value(QStringLiteral("FileInfoItemCount")).toString(); });
    listAction(w, QStringLiteral("&Info about list"))->trigger();
    frmTxtInfo::setRunner({});
    prompts().queueAnswer(mb::No);
    w.close();
  });
  menu("mnuWindow_WebSites");
  const QString head = QStringLiteral("Website list :  ") + path(QStringLiteral("MY_WEB.LST"));
  EXPECT_EQ(captions, QStringList({head + QStringLiteral("  ( 2 entries )"), head + QStringLiteral("  ( 2 entries )")}));
  // The list's information names the file and counts every line of the
  // list in its own row.
  EXPECT_EQ(infoName, QStringLiteral("MY_WEB.LST"));
  EXPECT_EQ(infoItems, QStringLiteral("4"));
}

// --- The web address history -----------------------------------------------------------------------

const QByteArray kHistory =
    "https://www.debian.org/\r\n2026.12.01\r\nthe distribution\r\nhttps://doc.qt.io/\r\n2026.12.02\r\n\r\n"
    "https://a.example/\r\n2026.12.03\r\nthird\r\n";

TEST_F(PagewrightAddressesTest, TheHistoryRetrievesAnAddressAndStaysLoadedWithItsList) {
  G().WebAddressListPath = writeFile(QStringLiteral("VH_Browse.lst"), kHistory);
  G().settings.setValue(line::NameBoxFontName, QStringLiteral("Courier New"));
  G().settings.setValue(line::NameBoxFontSize, 12);
  frmHistory *first = nullptr;
  QString caption;
  QStringList headers;
  QFont font;
  frmHistory::setRunner([&](frmHistory &w) {
    first = &w;
    w.show();
    caption = w.windowTitle();
    for (int i = 0; i < w.ListView1->columnCount(); ++i) headers << w.ListView1->headerItem()->text(i);
    font = w.ListView1->font();
    pick(w.ListView1, QStringLiteral("https://a.example/"));
    prompts().queueAnswer(mb::Yes);
    w.cmdDelete->click();
    pick(w.ListView1, QStringLiteral("https://doc.qt.io/"));
    Q_EMIT w.ListView1->itemDoubleClicked(w.ListView1->currentItem(), 0);
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(G().ShowWebAddressHistory(), QStringLiteral("https://doc.qt.io/"));
  EXPECT_EQ(G().RetrievedWebAddress, QStringLiteral("https://doc.qt.io/"));
  EXPECT_EQ(caption, QStringLiteral("Web page addresses; File: ") + path(QStringLiteral("VH_Browse.lst")));
  EXPECT_EQ(headers, QStringList({"Address", "Last accessed", "Comment"}));
  EXPECT_EQ(font.family(), QStringLiteral("Courier New"));
  EXPECT_FALSE(font.bold());
  // The deleted entry is gone from the file, which was written whole.
  EXPECT_EQ(readFile(QStringLiteral("VH_Browse.lst")),
            QByteArray("https://www.debian.org/\r\n2026.12.01\r\nthe distribution\r\nhttps://doc.qt.io/\r\n2026.12.02\r\n\r\n"));

  // Shown again: the same window with its list, whatever the file holds now;
  // "&Cancel" hands back nothing.
  writeFile(QStringLiteral("VH_Browse.lst"), "https://other.example/\r\n\r\n\r\n");
  frmHistory *second = nullptr;
  int rows = 0;
  frmHistory::setRunner([&](frmHistory &w) {
    second = &w;
    w.show();
    rows = w.ListView1->topLevelItemCount();
    w.cmdCancel->click();
    EXPECT_FALSE(w.isVisible());
  });
  EXPECT_EQ(G().ShowWebAddressHistory(), QString());
  EXPECT_EQ(second, first);
  EXPECT_EQ(rows, 3);
  frmHistory::setRunner({});

  // The module's writer puts the window's list back into the file: two
  // addresses, the deleted row left out, six lines.
  G().SaveWebAddressList();
  EXPECT_EQ(readFile(QStringLiteral("VH_Browse.lst")),
            QByteArray("https://www.debian.org/\r\n2026.12.01\r\nthe distribution\r\nhttps://doc.qt.io/\r\n2026.12.02\r\n\r\n"));
}

TEST_F(PagewrightAddressesTest, TheHistoryWriterLeavesTheFileAloneUntilShownAndReportsAFileItCannotWrite) {
  G().WebAddressListPath = writeFile(QStringLiteral("VH_Browse.lst"), kHistory);
  // Never shown: nothing to write, the file stays.
  G().SaveWebAddressList();
  EXPECT_EQ(readFile(QStringLiteral("VH_Browse.lst")), kHistory);
  frmHistory::setRunner([&](frmHistory &w) { w.cmdCancel->click(); });
  G().ShowWebAddressHistory();
  frmHistory::setRunner({});
  // The file's place has become a folder: the writer says so and nothing is lost.
  QFile::remove(path(QStringLiteral("VH_Browse.lst")));
  QDir().mkpath(path(QStringLiteral("VH_Browse.lst")));
  prompts().messages.clear();
  G().SaveWebAddressList();
  EXPECT_TRUE(asked(QStringLiteral("Cannot save this file"))) << (prompts().messages.isEmpty() ? std::string("none") : prompts().messages.first().text.toStdString());
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("VH_Browse.lst"))).isDir());
}

// A history an editor saved as UTF-16 shows its addresses.
TEST_F(PagewrightAddressesTest, AHistoryFileInUtf16IsReadByItsCharacters) {
  const QByteArray utf16 = QByteArray::fromHex("fffe68007400740070000d000a0074000d000a006e000d000a00");
  G().WebAddressListPath = writeFile(QStringLiteral("VH_Browse.lst"), utf16);
  int rows = -1;
  QString first;
  frmHistory::setRunner([&](frmHistory &w) {
    rows = w.ListView1->topLevelItemCount();
    if (rows > 0) first = w.ListView1->topLevelItem(0)->text(0);
    w.cmdCancel->click();
  });
  G().ShowWebAddressHistory();
  frmHistory::setRunner({});
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(first, QStringLiteral("http"));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// One cut inside a character is named and never written over by a
// retrieval.
TEST_F(PagewrightAddressesTest, AHistoryFileInUtf16CutShortIsNamedAndNotWrittenOverByARetrieval) {
  const QByteArray utf16 = QByteArray::fromHex("fffe68007400740070000d000a0074000d000a006e000d000a");
  const QString file = writeFile(QStringLiteral("VH_Browse.lst"), utf16);
  G().WebAddressListPath = file;
  int rows = -1;
  frmHistory::setRunner([&](frmHistory &w) {
    rows = w.ListView1->topLevelItemCount();
    if (rows > 0) w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.cmdRetrieve->click();
  });
  G().ShowWebAddressHistory();
  frmHistory::setRunner({});
  G().SaveWebAddressList();
  EXPECT_EQ(rows, 0);
  EXPECT_TRUE(asked(QStringLiteral("Can't open file: ") + QDir::toNativeSeparators(file)));
  EXPECT_EQ(readFile(QStringLiteral("VH_Browse.lst")), utf16);
}

TEST_F(PagewrightAddressesTest, AHistoryFileTooLargeIsNamedAndLeftAsItIs) {
  const QString file = writeFile(QStringLiteral("VH_Browse.lst"), kHistory);
  {
    QFile f(file);
    ASSERT_TRUE(f.resize(9LL * 1024 * 1024));
  }
  G().WebAddressListPath = file;
  int rows = -1;
  frmHistory::setRunner([&](frmHistory &w) {
    rows = w.ListView1->topLevelItemCount();
    w.cmdCancel->click();
  });
  EXPECT_EQ(G().ShowWebAddressHistory(), QString());
  frmHistory::setRunner({});
  G().SaveWebAddressList();
  EXPECT_EQ(rows, 0);
  EXPECT_TRUE(asked(QStringLiteral("Can't open file: ") + QDir::toNativeSeparators(file)));
  EXPECT_EQ(QFileInfo(file).size(), 9LL * 1024 * 1024);
  EXPECT_TRUE(readFile(QStringLiteral("VH_Browse.lst")).startsWith(kHistory));
}

TEST_F(PagewrightAddressesTest, TheWebsiteListsKeysRunItsOwnCommandsThoughTheMainMenuHasThemToo) {
  int before = -1, afterAdd = -1;
  bool groupShown = false;
  frmWebList::setRunner([&](frmWebList &w) {
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    w.ListView1->setFocus();
    before = w.entryCount();
    QTest::keyClick(w.ListView1, Qt::Key_F5);  // "&Add item"; the main menu's "Re&cent files"
    afterAdd = w.entryCount();
    w.RejectEdit();
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_F9);  // "&Open group window"; the main menu's "&Your program"
    groupShown = w.groupFrameShown();
    w.ListChanged = 0;
    w.close();
  });
  frmFileList::setRunner([](frmFileList &w) { ADD_FAILURE() << "the main menu's F5 ran"; w.reject(); });
  menu("mnuWindow_WebSites");
  EXPECT_EQ(afterAdd, before + 1);
  EXPECT_TRUE(groupShown);
}

// Enter on a site with no browser chosen says so instead of doing nothing.
TEST_F(PagewrightAddressesTest, OpeningASiteWithoutABrowserSaysTheBrowserIsMissing) {
  G().settings.setValue(line::WebListChoice, 0);
  G().settings.setValue(line::WebListBrowser1, QString());
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  frmWebList::setRunner([](frmWebList &w) {
    pick(w.ListView1, QStringLiteral("Qt"));
    QTest::keyClick(w.ListView1, Qt::Key_Return);
    w.close();
  });
  prompts().clear();
  menu("mnuWindow_WebSites");  // Ctrl+W
  setProgramStarter({});
  EXPECT_TRUE(started.isEmpty());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.first().text.contains(QStringLiteral("Cannot locate")))
      << prompts().messages.first().text.toStdString();
}

}  // namespace
}  // namespace vh::pagewright::test
