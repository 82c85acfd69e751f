// The directory lister's starts of other programs and its name window, as
// VH_Cabinet's users reach them: "Find te&xt" and "&Find file(s)" from its
// menu, the browser, webmail, launcher, small explorer and clock keys in
// its tree and list, and F1 in save mode; and the program's one form of
// the file-information window, from the lister, the closing box and the
// website list.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/browser_window/browser_window.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/name_entry_windows.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/platform/system/program_start.h"
#include "common/platform/system/suite_paths.h"
#include "common/text_windows/clock_window.h"
#include "text_database/frame/cabinet_file_info.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

class ListerProgramsTest : public CabinetTest {
 protected:
  void SetUp() override {
    CabinetTest::SetUp();
    setProgramStarter([this](const ProgramStart &s) {
      started << s;
      return true;
    });
  }
  void TearDown() override {
    setProgramStarter({});
    frmShowTimer::setRunner(nullptr);
    frmEnterFileName::setRunner(nullptr);
    frmTxtInfo::setRunner(nullptr);
    frmWebList::setRunner(nullptr);
    CabinetTest::TearDown();
  }
  void trigger(const char *item) {
    QAction *action = frame->findChild<QAction *>(item);
    ASSERT_TRUE(action) << item;
    action->trigger();
  }
  QStringList startedPrograms() const {
    QStringList l;
    for (const ProgramStart &s : started) l << s.program + (s.arguments.isEmpty() ? QString() : " " + s.arguments.join(' '));
    return l;
  }
  QList<ProgramStart> started;
};

// "Find te&xt" and "&Find file(s)" start the find programs and leave the
// lister open; a program that is nowhere says so.
TEST_F(ListerProgramsTest, FindTextAndFindFilesStartTheirPrograms) {
  writeFile("VH_Seeker", "");
  writeFile("VH_Hunter", "");
  start();
  bool stillOpen = false;
  listerOn(folder(), [&](frmGetFileFromTree &w) {
    w.findChild<QAction *>("mnuFindText")->trigger();
    w.findChild<QAction *>("mnuFindFiles")->trigger();
    stillOpen = w.result() == 0;
  });
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(startedPrograms(), (QStringList{programFolder() + "/VH_Seeker", programFolder() + "/VH_Hunter"}));
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join('\n').toStdString();

  QFile::remove(path("VH_Hunter"));
  started.clear();
  listerOn(folder(), [](frmGetFileFromTree &w) { w.findChild<QAction *>("mnuFindFiles")->trigger(); });
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
}

// The keys of the tree and the list: Alt+B the user's browser,
// Ctrl+Alt+F5 webmail in it, F11 the second family's launcher (not
// installed here: said), F11 with Shift, Ctrl or Alt the clock, and
// Ctrl+Shift+F1 the small explorer (not installed: said).
TEST_F(ListerProgramsTest, TheProgramKeysOfTreeAndList) {
  writeFile("browser/surf", "");
  startWith({{line::BrowserProgram, path("browser/surf").toUtf8()}});
  int clocks = 0;
  frmShowTimer::setRunner([&clocks](frmShowTimer &) { ++clocks; });
  listerOn(folder(), [&](frmGetFileFromTree &w) {
    QTest::keyClick(w.ListView1, Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(w.TreeView1, Qt::Key_B, Qt::AltModifier);
    prompts().queueInput(QStringLiteral("https://mail.example.org"));
    QTest::keyClick(w.ListView1, Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
    prompts().queueInput(std::nullopt);  // cancelled: nothing starts
    QTest::keyClick(w.TreeView1, Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
    for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier})
      QTest::keyClick(w.ListView1, Qt::Key_F11, m);
    QTest::keyClick(w.TreeView1, Qt::Key_F11, Qt::ControlModifier);
    EXPECT_TRUE(prompts().messages.isEmpty());
    QTest::keyClick(w.ListView1, Qt::Key_F11);
    QTest::keyClick(w.TreeView1, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
  });
  EXPECT_EQ(startedPrograms(), (QStringList{path("browser/surf"), path("browser/surf"),
                                            path("browser/surf") + " https://mail.example.org"}));
  EXPECT_EQ(clocks, 4);
  ASSERT_EQ(prompts().inputs.size(), 2);
  EXPECT_EQ(prompts().inputs[0].prompt, "Enter URL for webmail interface");
  ASSERT_EQ(prompts().messages.size(), 2) << messageTexts().join('\n').toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains(programFolder() + "/Pellbrook\r")) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Cannot locate")) << prompts().messages[1].text.toStdString();
}

// Alt+B in the lister and in the text edit window starts the browser of the
// settings without a check of its own: with none set nothing starts and
// nothing is said.
TEST_F(ListerProgramsTest, AltBWithNoBrowserSetStartsNothingAndSaysNothing) {
  start();
  ASSERT_TRUE(frame->settings.text(line::BrowserProgram).isEmpty());
  listerOn(folder(), [](frmGetFileFromTree &w) {
    QTest::keyClick(w.ListView1, Qt::Key_B, Qt::AltModifier);
    QTest::keyClick(w.TreeView1, Qt::Key_B, Qt::AltModifier);
  });
  frm_RTF_HTM::setRunner([](frm_RTF_HTM &w) {
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_B, Qt::AltModifier);
    w.clearAltered();
  });
  trigger("mnuView_TextEdit");
  frm_RTF_HTM::setRunner(nullptr);
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty()) << messageTexts().join('|').toStdString();
}

// F1 (and the "F1" button) in save mode: the name window edits the name
// line; "Accept and &Save" saves at once, "&Reject" brings the name back.
// In open mode F1 says it is for saving only.
TEST_F(ListerProgramsTest, F1EditsTheNameToSaveUnderInTheNameWindow) {
  writeFile("SmallExplorer", "");
  start({sample()});
  QString saveCaption;
  frmEnterFileName::setRunner([&saveCaption](frmEnterFileName &e) {
    saveCaption = e.mnuAcceptSave->text();
    EXPECT_EQ(e.txtFileName->text(), "Glossary.tbx");
    // The small explorer on the folder the lister shows.
    QTest::keyClick(e.txtFileName, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
    e.txtFileName->setText("my table.old.tbx");
    QTest::keyClick(e.txtFileName, Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(e.txtFileName->text(), "my_table_old.tbx");
    e.AcceptSave();
  });
  chooser = [this](frmGetFileFromTree &w) {
    w.SetTreePath(folder());
    QTest::keyClick(w.ListView1, Qt::Key_F1);
  };
  trigger("mnuFile_SaveAs");
  EXPECT_EQ(saveCaption, "Accept and &Save");
  EXPECT_EQ(startedPrograms(), QStringList{programFolder() + "/SmallExplorer " + folder()});
  EXPECT_EQ(active()->TxtDbFile, path("my_table_old.tbx"));
  EXPECT_TRUE(QFileInfo(path("my_table_old.tbx")).size() > 0);

  // Rejected: the lister's name line has its name back and stays open.
  frmEnterFileName::setRunner([](frmEnterFileName &e) {
    e.txtFileName->setText("other.tbx");
    e.Reject();
  });
  QString nameAfter;
  chooser = [&](frmGetFileFromTree &w) {
    w.SetTreePath(folder());
    w.cmdEnterFileName->click();
    nameAfter = w.txtFileName->text();
    w.Cancel();
  };
  trigger("mnuFile_SaveAs");
  EXPECT_EQ(nameAfter, "my_table_old.tbx");
  EXPECT_FALSE(QFile::exists(path("other.tbx")));

  prompts().clear();
  listerOn(folder(), [](frmGetFileFromTree &w) { QTest::keyClick(w.ListView1, Qt::Key_F1); });
  EXPECT_EQ(messageTexts(), QStringList{"Only available when saving files."});
}

// The program's file-information window: four fields, "&Put in clipboard"
// and "&Close", from the lister's "&File info".
TEST_F(ListerProgramsTest, FileInfoShowsFourFieldsAndPutsThemInTheClipboard) {
  writeFile("info/big.txt", QByteArray(1234567, 'x'));
  start();
  QStringList captions, fields;
  QString clip, closeCaption;
  bool stayedOpen = false;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    for (QLabel *l : std::as_const(w.captionLabels)) captions << l->text();
    fields << w.Text1->text() << w.Text2->text() << w.Label3->text();
    EXPECT_FALSE(w.Label5->isVisibleTo(&w));  // no time
    EXPECT_FALSE(w.Label6->isVisibleTo(&w));  // no date
    EXPECT_FALSE(w.cmdExplorer->isVisibleTo(&w));
    EXPECT_FALSE(w.cmdMoreInfo->isVisibleTo(&w));
    closeCaption = w.cmdOk->text();
    ASSERT_TRUE(w.cmdClip);
    EXPECT_EQ(w.cmdClip->text(), "&Put in clipboard");
    w.cmdClip->click();
    clip = QApplication::clipboard()->text();
    stayedOpen = w.result() == 0;
  });
  listerOn(path("info"), [](frmGetFileFromTree &w) {
    w.ListItems->setCurrentItem(w.ListItems->topLevelItem(0));
    w.findChild<QAction *>("mnuInfo")->trigger();
  });
  EXPECT_EQ(captions, (QStringList{"File name", "File path", "File size", "Archived"}));
  EXPECT_EQ(fields, (QStringList{"big.txt", path("info"), "1,234,567"}));
  EXPECT_EQ(closeCaption, "&Close");
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(clip.startsWith("\r\nFile: big.txt\r\nPath: " + path("info") + "\r\nSize: 1,234,567 bytes\r\nArchived: "))
      << clip.toStdString();
  EXPECT_TRUE(clip.endsWith("\r\n\r\n"));
  // No paste hint: the window stays as it was.
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// With settings line 165 set, viewing a word-processor document in the
// lister first asks whether the office word processor should open it
// (Cancel: nothing opens); without it the document is simply viewed.
TEST_F(ListerProgramsTest, TheWordQuestionFollowsSettingsLine165) {
  writeFile("docs/letter.docx", "PK");
  startWith({{line::AskWordForDoc, "1"}});
  int viewed = 0;
  frm_RTF_HTM::setRunner([&viewed](frm_RTF_HTM &) { ++viewed; });
  prompts().queueAnswer(mb::Cancel);
  listerOn(path("docs"), [](frmGetFileFromTree &w) {
    ASSERT_TRUE(w.selectName("letter.docx"));
    w.ViewFile();
  });
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("File has the extension .DOC(X).\r\n\r\nLoad it with Microsoft Word ?"))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(viewed, 0);
  EXPECT_TRUE(started.isEmpty());
  frame->settings.set(line::AskWordForDoc, 0);
  prompts().clear();
  listerOn(path("docs"), [](frmGetFileFromTree &w) {
    ASSERT_TRUE(w.selectName("letter.docx"));
    w.ViewFile();
  });
  frm_RTF_HTM::setRunner(nullptr);
  EXPECT_EQ(viewed, 1);
  for (const MessageRequest &m : prompts().messages) EXPECT_FALSE(m.text.contains("Microsoft Word")) << m.text.toStdString();
}

// Space on a Word document in the lister asks about Word with No as the
// default: Enter at once shows the file in the text window and starts no
// outside program.
TEST_F(ListerProgramsTest, EnterAtTheWordQuestionKeepsToTheViewer) {
  writeFile("docs/letter.docx", "PK");
  startWith({{line::AskWordForDoc, "1"}});
  int viewed = 0;
  frm_RTF_HTM::setRunner([&viewed](frm_RTF_HTM &) { ++viewed; });
  listerOn(path("docs"), [](frmGetFileFromTree &w) {
    ASSERT_TRUE(w.selectName("letter.docx"));
    QTest::keyClick(w.ListView1, Qt::Key_Space);
  });
  frm_RTF_HTM::setRunner(nullptr);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].defaultCode(), mb::No);
  EXPECT_EQ(viewed, 1);
  EXPECT_TRUE(started.isEmpty()) << startedPrograms().join("|").toStdString();
}

// Space on an office document in the lister asks in this program's words:
// Yes and No (Yes preset) before the presentation, publisher, spreadsheet
// and database programs, the Word question without a third line; No
// starts nothing and shows nothing.
TEST_F(ListerProgramsTest, TheOfficeQuestionsInTheProgramsWords) {
  const struct {
    const char *file, *text;
    int buttons, defaultCode;
  } cases[] = {
      {"deck.pptx", "File has the extension .PPT(X).\r\n\r\nLoad it with Microsoft Powerpoint ?\r\n\r\n", mb::YesNo,
       mb::Yes},
      {"book.pub", "File has the extension .PUB.\r\n\r\nLoad it with Microsoft Publisher ?\r\n\r\n", mb::YesNo, mb::Yes},
      {"sheet.xlsx", "File has the extension .XLS(X).\r\n\r\nLoad it with Microsoft Excel ?\r\n\r\n", mb::YesNo, mb::Yes},
      {"base.accdb", "File has the extension .MDB / .ACCDB.\r\n\r\nLoad it with Microsoft Access ?\r\n\r\n", mb::YesNo,
       mb::Yes},
      {"letter.doc", "File has the extension .DOC(X).\r\n\r\nLoad it with Microsoft Word ?\r\n", mb::YesNoCancel, mb::No},
  };
  for (const auto &c : cases) writeFile(QStringLiteral("docs/") + c.file, "x");
  startWith({{line::AskWordForDoc, "1"}});
  frm_RTF_HTM::setRunner([](frm_RTF_HTM &) {});
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    prompts().clear();
    started.clear();
    prompts().queueAnswer(mb::No);
    listerOn(path("docs"), [&c](frmGetFileFromTree &w) {
      ASSERT_TRUE(w.selectName(c.file));
      QTest::keyClick(w.ListView1, Qt::Key_Space);
    });
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QString::fromLatin1(c.text));
    EXPECT_EQ(prompts().messages[0].buttons, c.buttons);
    EXPECT_EQ(prompts().messages[0].icon, mb::Question);
    EXPECT_EQ(prompts().messages[0].defaultCode(), c.defaultCode);
    EXPECT_TRUE(started.isEmpty()) << startedPrograms().join("|").toStdString();
  }
  frm_RTF_HTM::setRunner(nullptr);
}

// The lister opens in the folder it showed when it last closed, as the
// settings file keeps it, also in a program started anew.
TEST_F(ListerProgramsTest, TheListerStartsInTheFolderOfSettingsLine82) {
  writeFile("last/l.txt", "lambda");
  startWith({{line::PickerFolder, path("last").toUtf8()}});
  QString shown;
  chooser = [&shown](frmGetFileFromTree &w) {
    shown = w.currentFolder();
    w.Cancel();
  };
  trigger("mnuFile_DirLister");
  EXPECT_EQ(shown, path("last"));
}

// Space on a file of more than a million bytes asks before the text window
// reads it: No leaves it unread, Yes shows it; a file of exactly a million
// bytes is shown without the question.  A web shortcut goes to the
// desktop's opener and the text window is not opened for it.
TEST_F(ListerProgramsTest, SpaceAsksBeforeALargeFileAndHandsShortcutsToTheDesktop) {
  writeFile("view/big.txt", QByteArray(1000001, 'b'));
  writeFile("view/even.txt", QByteArray(1000000, 'e'));
  writeFile("view/site.url", "[InternetShortcut]\r\nURL=https://example.org/\r\n");
  start();
  QStringList viewed;
  frm_RTF_HTM::setRunner([&viewed](frm_RTF_HTM &w) { viewed << QFileInfo(w.FilePath).fileName(); });
  QList<QUrl> opened;
  setUrlOpener([&opened](const QUrl &u) {
    opened << u;
    return true;
  });
  const struct {
    const char *name;
    int answer;  // queued for a question; 0 none
    bool asked;
    bool shown;
  } cases[] = {
      {"big.txt", mb::No, true, false},
      {"big.txt", mb::Yes, true, true},
      {"even.txt", 0, false, true},
      {"site.url", 0, false, false},
  };
  for (const auto &c : cases) {
    prompts().clear();
    viewed.clear();
    if (c.answer) prompts().queueAnswer(c.answer);
    listerOn(path("view"), [&c](frmGetFileFromTree &w) {
      ASSERT_TRUE(w.selectName(QString::fromLatin1(c.name)));
      QTest::keyClick(w.ListView1, Qt::Key_Space);
    });
    const QStringList texts = messageTexts();
    const bool asked = !texts.isEmpty() && texts[0].contains("View this large file ?");
    EXPECT_EQ(asked, c.asked) << c.name << ": " << texts.join(" | ").toStdString();
    if (asked) {
      EXPECT_TRUE(texts[0].startsWith("File name: big.txt\t")) << texts[0].toStdString();
    }
    EXPECT_EQ(viewed.contains(QString::fromLatin1(c.name)), c.shown) << c.name;
  }
  // A file removed after the listing is named in the cannot-locate box.
  prompts().clear();
  viewed.clear();
  listerOn(path("view"), [this](frmGetFileFromTree &w) {
    ASSERT_TRUE(w.selectName("even.txt"));
    QFile::remove(path("view/even.txt"));
    QTest::keyClick(w.ListView1, Qt::Key_Space);
  });
  EXPECT_TRUE(viewed.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:\r\n\r\neven.txt"))
      << prompts().messages[0].text.toStdString();
  setUrlOpener({});
  frm_RTF_HTM::setRunner(nullptr);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toLocalFile(), path("view/site.url"));
}

// An HTML file viewed in the lister opens in the program's "Internet
// browser", whose "&Open" ("Load file from disk") loads another HTML file
// into it; the lister's folder stays the one it lists.
TEST_F(ListerProgramsTest, AnHtmlFileViewedInTheListerOpensInTheInternetBrowser) {
  prepareForWebPages();
  writeFile("web/page.htm", "<html><body><p>page</p></body></html>");
  writeFile("other.html", "<html><body><p>other</p></body></html>");
  start();
  QString caption, address, loaded;
  QStringList filters;
  int browsers = 0;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    filters = r.filters;
    return path("other.html");
  });
  frmBrowser::setRunner([&](frmBrowser &b) {
    ++browsers;
    caption = b.windowTitle();
    address = b.txtAddress->currentText();
    QAction *open = b.findChild<QAction *>("mnuOpen");
    ASSERT_TRUE(open);
    open->trigger();
    loaded = b.txtAddress->currentText();
  });
  QString folderAfter;
  listerOn(path("web"), [&](frmGetFileFromTree &w) {
    ASSERT_TRUE(w.selectName("page.htm"));
    w.ViewFile();
    folderAfter = QDir::currentPath();
  });
  frmBrowser::setRunner({});
  setFileDialogHook({});
  EXPECT_EQ(browsers, 1);
  EXPECT_EQ(caption, "Internet browser");
  EXPECT_TRUE(address.contains("web/page.htm")) << address.toStdString();
  EXPECT_TRUE(loaded.contains("other.html")) << loaded.toStdString();
  ASSERT_FALSE(filters.isEmpty());
  EXPECT_TRUE(filters[0].contains("*.htm")) << filters.join('|').toStdString();
  EXPECT_TRUE(messageTexts().isEmpty()) << messageTexts().join('|').toStdString();
}

// Fields a caller left empty go on the clipboard empty after their labels.
TEST(CabinetFileInfo, EmptyFieldsStayEmptyInTheClipboardText) {
  EXPECT_EQ(cabinetFileInfoClipText({"list.lst    ( 3 items )", "(not yet saved / not present on disk)", "", ""}),
            "\r\nFile: list.lst    ( 3 items )\r\nPath: \r\nSize:  bytes\r\nArchived: (not yet saved / not present on "
            "disk)\r\n\r\n");
  EXPECT_EQ(cabinetFileInfoClipText({"a", "d", "0", "f"}), "\r\nFile: a\r\nPath: f\r\nSize:  bytes\r\nArchived: d\r\n\r\n");
  EXPECT_EQ(cabinetFileInfoClipText({"a", "d", "12,345", "f"}),
            "\r\nFile: a\r\nPath: f\r\nSize: 12,345 bytes\r\nArchived: d\r\n\r\n");
}

// "&Info about list" of the website list: the program's form, the name
// with its count of items, no path.
TEST_F(ListerProgramsTest, TheWebsiteListsInfoInTheProgramsForm) {
  writeFile("sites.lst", "Example\r\nhttps://example.org\r\n0\r\n***\r\n\r\n");
  startWith({{line::WebListFile, path("sites.lst").toUtf8()}});
  QStringList captions, fields;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    for (QLabel *l : std::as_const(w.captionLabels)) captions << l->text();
    fields << w.Text1->text() << w.Text2->text();
  });
  frmWebList::setRunner([](frmWebList &w) { w.cmdInfo->click(); });
  trigger("mnuMisc_Websites");
  EXPECT_EQ(captions, (QStringList{"File name", "File path", "File size", "Archived"}));
  EXPECT_EQ(fields, (QStringList{"sites.lst    ( 1 items )", ""}));
}

// The website list's "Your &program" (F9) opens the program's own "Set your
// program", the window its Misc menu opens.
TEST_F(ListerProgramsTest, TheWebsiteListsYourProgramOpensTheProgramsWindow) {
  writeFile("sites.lst", "Example\r\nhttps://example.org\r\n0\r\n***\r\n\r\n");
  startWith({{line::WebListFile, path("sites.lst").toUtf8()}});
  int shown = 0;
  frmSetYourProg::setRunner([&](frmSetYourProg &) { ++shown; });
  frmWebList::setRunner([](frmWebList &w) {
    ASSERT_TRUE(w.mnuMisc);
    for (QAction *a : w.mnuMisc->actions())
      if (a->text() == QStringLiteral("Your &program")) a->trigger();
    w.close();
  });
  prompts().clear();
  trigger("mnuMisc_Websites");
  frmSetYourProg::setRunner(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

}  // namespace
}  // namespace vh::cabinet::test
