// Viewing and handling files from VH_Pagewright's file picker: the viewer by
// the file's type, the plain viewer, renaming, deleting, the name buffers,
// the PDF viewer's choice and the browser row, each from the picker's own
// menu items, keys and command-bar rows.

#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <QTreeView>

#include "common/core/launcher.h"
#include "common/core/name_dialogs.h"
#include "common/file_dialogs/templates_window.h"
#include <QPushButton>
#include "common/core/rename_window.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/file_calls_window.h"
#include "common/file_dialogs/name_entry_windows.h"
#include <QGroupBox>
#include "common/file_dialogs/stamp_format_chooser.h"
#include <QListWidget>
#include <QPlainTextEdit>
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/plain_text_window.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/text_windows/cumulative_clipboard_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "html_editor/document/test_pagewright.h"
#include "html_editor/frame/file_names_window.h"
#include "html_editor/frame/pagewright_picker.h"

namespace vh::pagewright::test {
namespace {

const QString kPickerUnavailable = QStringLiteral("This minor option in not available in the Varnholt suite.");

class PagewrightPickerFilesTest : public PagewrightTest {
 protected:
  void SetUp() override {
    PagewrightTest::SetUp();
    writeSettings();
    start();
    setProgramStarter([this](const ProgramStart &s) {
      started << (QStringList{s.program} + s.arguments);
      return true;
    });
    frm_RTF_ASC::setRunner([this](frm_RTF_ASC &w) {
      viewed << w.windowTitle();
      if (viewer) viewer(w);
    });
    frm_RTF_HTM::setRunner([this](frm_RTF_HTM &) {
      viewed << QStringLiteral("formatted:") + Host::current().value(QStringLiteral("TextWindowFile")).toString();
    });
    prompts().clear();
  }
  void TearDown() override {
    setProgramStarter({});
    frm_RTF_ASC::setRunner({});
    frm_RTF_HTM::setRunner({});
    frmRenFile::setRunner({});
    frmNewDir::setRunner({});
    frmDirectoryInfo::setRunner({});
    frmSetType::setRunner({});
    frmCustomTemplate::setRunner({});
    frmCopyMove::setRunner({});
    frmFileCalls::setRunner({});
    frmFilenames::setRunner({});
    frmEnterFileName::setRunner({});
    setTextWindowPicker({});
    PagewrightTest::TearDown();
  }
  static QAction *command(frmMyGetFile &d, const char *name) {
    for (QAction *a : d.findChildren<QAction *>())
      if (a->objectName() == QLatin1String(name)) return a;
    return nullptr;
  }
  static void keyIn(QWidget *w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    w->setFocus();
    QTest::keyClick(w, k, mods);
  }
  // The picker of "&Open..." on every file of the test's folder, with one
  // file current and selected, running `act`.
  void inPicker(const QString &name, const std::function<void(frmMyGetFile &)> &act) {
    frmMyGetFile::setRunner([this, name, act](frmMyGetFile &d) {
      listWithSelected(d, name);
      act(d);
      d.Cancel();
    });
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  }
  // Every file of the test's folder listed, `name` current and selected.
  void listWithSelected(frmMyGetFile &d, const QString &name) {
    d.show();
    d.txtSearchSpec->setCurrentText(QStringLiteral("*.*"));
    d.GoToFolder(folder());
    d.clearLastListedPath();
    d.ListFiles();
    while (d.isListing()) QApplication::processEvents();
    const int row = int(d.listedNames().indexOf(name));
    if (row >= 0) {
      d.ListView1->setCurrentIndex(d.listModel->index(row, 0));
      d.selectNames({name});
    }
  }
  QString lastMessage() { return prompts().messages.isEmpty() ? QString() : prompts().messages.last().text; }

  QStringList viewed;
  QList<QStringList> started;
  std::function<void(frm_RTF_ASC &)> viewer;
};

TEST_F(PagewrightPickerFilesTest, ViewFileGoesByTheFilesType) {
  for (const char *name : {"notes.txt", "page.psp", "page.php", "letter.rtf", "letter.docx", "pic.png", "base.dbf"})
    writeFile(QLatin1String(name), "x");
  struct Case {
    const char *file;
    std::vector<int> answers;
    QString viewed;  // the viewer's caption, or the formatted viewer's file
    QString said;    // the last message
  };
  const QString plain = QStringLiteral("File :  ");
  const Case cases[] = {
      {"notes.txt", {}, plain + path(QStringLiteral("notes.txt")), QString()},
      // A ".psp" page asks about the browser; "No" views it as text.
      {"page.psp", {mb::No}, plain + path(QStringLiteral("page.psp")), QStringLiteral("Load this file with internet browser ?")},
      {"page.php", {}, plain + path(QStringLiteral("page.php")), QString()},
      {"letter.rtf", {}, QStringLiteral("formatted:") + path(QStringLiteral("letter.rtf")), QString()},
      // Word is asked about with No as the default; No is the internal viewer.
      {"letter.docx", {mb::No}, QStringLiteral("formatted:") + path(QStringLiteral("letter.docx")),
       QStringLiteral("File has the extension .DOC(X).")},
      // Not a picture: the reader says why.
      {"pic.png", {}, QString(), QStringLiteral("Error loading picture ")},
      {"base.dbf", {}, QString(), kPickerUnavailable},
  };
  for (const Case &c : cases) {
    viewed.clear();
    prompts().clear();
    for (int a : c.answers) prompts().queueAnswer(a);
    inPicker(QLatin1String(c.file), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_Space); });
    EXPECT_EQ(viewed.value(0), c.viewed) << c.file;
    if (!c.said.isEmpty()) {
      ASSERT_FALSE(prompts().messages.isEmpty()) << c.file;
      EXPECT_TRUE(prompts().messages.first().text.startsWith(c.said)) << c.file;
    } else {
      EXPECT_TRUE(prompts().messages.isEmpty()) << c.file;
    }
  }
  // "Yes" hands the page to the browser, folder and name as one argument.
  const QString browser = writeFile(QStringLiteral("my browser"), "#!/bin/sh\n");
  G().settings.setValue(line::UserBrowserPath, browser);
  writeFile(QStringLiteral("a page.htm"), "<p>");
  prompts().queueAnswer(mb::Yes);
  inPicker(QStringLiteral("a page.htm"), [](frmMyGetFile &d) { command(d, "mnuViewFile")->trigger(); });
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0], QStringList({browser, QDir::toNativeSeparators(path(QStringLiteral("a page.htm")))}));
}

TEST_F(PagewrightPickerFilesTest, APdfGoesToTheViewerOfTheSettingsWhichTheViewerCommandChooses) {
  writeFile(QStringLiteral("doc.pdf"), "%PDF");
  const QString viewerProgram = writeFile(QStringLiteral("pdfviewer"), "#!/bin/sh\n");
  G().settings.setValue(line::PdfViewerPath, path(QStringLiteral("gone")));
  inPicker(QStringLiteral("doc.pdf"), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_Space); });
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(lastMessage().contains(path(QStringLiteral("gone")))) << qPrintable(lastMessage());
  // "&Which PDF viewer": a cancelled dialog changes nothing, a choice is kept and said.
  std::optional<QString> pick;
  QString title;
  setTextWindowPicker([&](const TextWindowPick &p) {
    title = p.title;
    return pick;
  });
  inPicker(QString(), [](frmMyGetFile &d) { command(d, "mnuPdfViewer")->trigger(); });
  EXPECT_EQ(title, QStringLiteral("Get viewer for PDF files"));
  EXPECT_EQ(G().settings.text(line::PdfViewerPath), path(QStringLiteral("gone")));
  pick = viewerProgram;
  prompts().clear();
  inPicker(QString(), [](frmMyGetFile &d) { command(d, "mnuPdfViewer")->trigger(); });
  EXPECT_EQ(G().settings.text(line::PdfViewerPath), QDir::toNativeSeparators(viewerProgram));
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("PDF viewer set to this program: ")));
  inPicker(QStringLiteral("doc.pdf"), [](frmMyGetFile &d) { command(d, "mnuViewFile")->trigger(); });
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0], QStringList({QDir::toNativeSeparators(viewerProgram),
                                     QDir::toNativeSeparators(path(QStringLiteral("doc.pdf")))}));
}

TEST_F(PagewrightPickerFilesTest, ThePlainViewerShowsTheFileAndBlanksAloneLeaveItUnaltered) {
  writeFile(QStringLiteral("notes.txt"), "line one\r\nline two\r\n");
  bool altered = true;
  QString font, text;
  viewer = [&](frm_RTF_ASC &w) {
    font = w.ThisTextCtrl->font().family();
    text = w.ThisTextCtrl->toPlainText();
    w.show();
    keyIn(w.ThisTextCtrl, Qt::Key_Space);
    altered = w.altered();
    QStringList menus;
    for (QAction *a : w.menuBar->actions()) menus << a->text();
    EXPECT_EQ(menus, QStringList({QStringLiteral("E&xit"), QStringLiteral("&Back colour"), QStringLiteral("&Find"),
                                  QStringLiteral("&Save"), QStringLiteral("&Clip")}));
    // Typed text is saved under the name with Ctrl+S, whole, in the file's line ends.
    QTest::keyClick(w.ThisTextCtrl, Qt::Key_A);
    EXPECT_TRUE(w.altered());
    w.mnuSave->trigger();
    EXPECT_FALSE(w.altered());
  };
  inPicker(QStringLiteral("notes.txt"), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_Space); });
  EXPECT_EQ(font, QStringLiteral("Courier New"));
  EXPECT_EQ(text, QStringLiteral("line one\nline two\n"));
  EXPECT_FALSE(altered);
  QFile f(path(QStringLiteral("notes.txt")));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray(" aline one\r\nline two\r\n"));
}

TEST_F(PagewrightPickerFilesTest, NewFileOpensTheViewerOnAnUntitledTextAndAFailedSaveKeepsItAltered) {
  QString caption;
  viewer = [&](frm_RTF_ASC &w) {
    caption = w.windowTitle();
    w.ThisTextCtrl->setPlainText(QStringLiteral("new words"));
    w.ThisTextCtrl->document()->setModified(true);
    // A name under a regular file cannot be written: said, still altered.
    setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> {
      return writeFile(QStringLiteral("plain"), "x") + QStringLiteral("/sub.htm");
    });
    w.mnuSaveAs->trigger();
    EXPECT_TRUE(w.altered());
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("The file could not be saved:")));
    setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> { return path(QStringLiteral("new.htm")); });
    w.mnuSaveAs->trigger();
    EXPECT_FALSE(w.altered());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("File :  ") + path(QStringLiteral("new.htm")));
  };
  QStringList listed;
  inPicker(QString(), [&](frmMyGetFile &d) {
    command(d, "mnuNewFile")->trigger();
    listed = d.listedNames();
  });
  EXPECT_EQ(caption, QStringLiteral("File :  Untitled.Txt"));
  EXPECT_TRUE(listed.contains(QStringLiteral("new.htm")));
}

TEST_F(PagewrightPickerFilesTest, RenameAndDeleteWorkFromTheirKeys) {
  writeFile(QStringLiteral("old.htm"), "<p>");
  writeFile(QStringLiteral("bin.htm"), "<p>");
  frmRenFile::setRunner([](frmRenFile &w) {
    EXPECT_EQ(w.Text1->text(), QStringLiteral("old.htm"));
    w.Text2->setText(QStringLiteral("renamed.htm"));
    w.cmdAccept->click();
  });
  inPicker(QStringLiteral("old.htm"), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_F2); });
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("old.htm"))));
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("renamed.htm"))));
}

TEST_F(PagewrightPickerFilesTest, AfterARenameTheListShowsTheNewNameSelectedFromKeyAndMenu) {
  // A list left on the old name would hand back a file that is gone.
  writeFile(QStringLiteral("notes.htm"), "<p>");
  writeFile(QStringLiteral("zzz.htm"), "<p>");
  struct Case {
    const char *from, *to;
    bool byMenu;
  };
  for (const Case c : {Case{"notes.htm", "\u00d6lfeld_\u041c\u0438\u0440.htm", false},
                       Case{"\u00d6lfeld_\u041c\u0438\u0440.htm", "a first.htm", true}}) {
    const QString from = QString::fromUtf8(c.from), to = QString::fromUtf8(c.to);
    frmRenFile::setRunner([to](frmRenFile &w) {
      w.Text2->setText(to);
      w.cmdAccept->click();
    });
    QStringList listed;
    QString current, nameBox;
    inPicker(from, [&](frmMyGetFile &d) {
      if (c.byMenu) {
        QAction *rename = command(d, "mnuRenameFile");
        ASSERT_NE(rename, nullptr);
        rename->trigger();
      } else {
        keyIn(d.ListView1, Qt::Key_F2);
      }
      listed = d.listedNames();
      const QModelIndex row = d.ListView1->currentIndex();
      if (row.isValid()) current = d.listModel->row(row.row()).name;
      nameBox = d.txtFileName->text();
    });
    SCOPED_TRACE(to.toStdString());
    EXPECT_TRUE(QFile::exists(path(to)));
    EXPECT_FALSE(listed.contains(from));
    EXPECT_TRUE(listed.contains(to));
    EXPECT_EQ(current, to);
    EXPECT_EQ(nameBox, to);
  }
}

TEST_F(PagewrightPickerFilesTest, DeleteAsksAndSendsTheFileToTheTrash) {
  writeFile(QStringLiteral("bin.htm"), "<p>");
  prompts().queueAnswer(mb::No);
  inPicker(QStringLiteral("bin.htm"), [](frmMyGetFile &d) {
    // The key is the picker's while it is the active window, as it is
    // when the user types in it.
    QApplication::setActiveWindow(&d);
    keyIn(d.ListView1, Qt::Key_Delete);
  });
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Delete the following file ?")));
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("bin.htm"))));
  prompts().queueAnswer(mb::Yes);
  inPicker(QStringLiteral("bin.htm"), [](frmMyGetFile &d) { command(d, "mnuDeleteFiles")->trigger(); });
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("bin.htm"))));
}

TEST_F(PagewrightPickerFilesTest, TheDeleteButtonAsksAboutThisFileAlsoWithTheTextPaneShown) {
  writeFile(QStringLiteral("bin.htm"), "<p>");
  prompts().queueAnswer(mb::Yes);
  bool paneShown = false;
  inPicker(QStringLiteral("bin.htm"), [&](frmMyGetFile &d) {
    command(d, "mnuQuickView")->trigger();
    paneShown = d.QuickViewFrame->isVisible();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    auto *button = d.findChild<QPushButton *>(QStringLiteral("btnFileDel"));
    ASSERT_TRUE(button);
    button->click();
    command(d, "mnuQuickView")->trigger();
  });
  EXPECT_TRUE(paneShown);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Delete this file ?\r\n\r\nbin.htm")));
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("bin.htm"))));
}

TEST_F(PagewrightPickerFilesTest, TheNameBuffersPutTheSelectedNamesInTheClipboard) {
  writeFile(QStringLiteral("a.htm"), "12345");
  writeFile(QStringLiteral("b.htm"), "1");
  // Nothing selected: a beep and the warning.
  inPicker(QString(), [this](frmMyGetFile &d) {
    d.ListView1->clearSelection();
    prompts().queueAnswer(mb::No);
    command(d, "mnuBufferNames")->trigger();
  });
  EXPECT_EQ(lastMessage(), QStringLiteral("No files selected !\r\n"));
  inPicker(QStringLiteral("a.htm"), [this](frmMyGetFile &d) {
    d.selectNames({QStringLiteral("a.htm"), QStringLiteral("b.htm")});
    prompts().queueAnswer(mb::No);
    command(d, "mnuBufferNames")->trigger();
  });
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("a.htm\r\nb.htm\r\n"));
  inPicker(QStringLiteral("a.htm"), [this](frmMyGetFile &d) {
    prompts().queueAnswer(mb::Yes);
    command(d, "mnuBufferNames")->trigger();
  });
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith(QStringLiteral("a.htm\t"))) << qPrintable(QApplication::clipboard()->text());
  EXPECT_EQ(QApplication::clipboard()->text().count(QLatin1Char('\t')), 4);
  inPicker(QStringLiteral("b.htm"), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier); });
  EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("b.htm\r\n"));
  EXPECT_EQ(lastMessage(), QStringLiteral("Names of 1 files put in clipboard\t"));
}

TEST_F(PagewrightPickerFilesTest, TheBrowserRowAsksAndStartsTheBrowserWithTheNameOrAlone) {
  const QString browser = writeFile(QStringLiteral("browser"), "#!/bin/sh\n");
  G().settings.setValue(line::UserBrowserPath, browser);
  writeFile(QStringLiteral("page.htm"), "<p>");
  const auto row = [](frmMyGetFile &d) {
    for (int i = 0; i < d.iGridListBar->count(); ++i)
      if (d.iGridListBar->item(i)->text() == QStringLiteral("Your Browser")) d.RunListBarCommand(i);
  };
  prompts().queueAnswer(mb::Cancel);
  inPicker(QStringLiteral("page.htm"), [&](frmMyGetFile &d) {
    d.txtFileName->setText(QStringLiteral("page.htm"));
    row(d);
  });
  EXPECT_TRUE(started.isEmpty());
  prompts().queueAnswer(mb::Yes);
  inPicker(QStringLiteral("page.htm"), [&](frmMyGetFile &d) {
    d.txtFileName->setText(QStringLiteral("page.htm"));
    row(d);
  });
  prompts().queueAnswer(mb::No);
  inPicker(QStringLiteral("page.htm"), row);
  ASSERT_EQ(started.size(), 2);
  EXPECT_EQ(started[0], QStringList({browser, QDir::toNativeSeparators(path(QStringLiteral("page.htm")))}));
  EXPECT_EQ(started[1], QStringList({browser}));
}

TEST_F(PagewrightPickerFilesTest, TheFolderCommandsTheFolderFactsAndTheStampFormatWork) {
  frmNewDir::setRunner([](frmNewDir &w) {
    w.Text2->setText(QStringLiteral("made"));
    w.cmdAccept->click();
  });
  QString facts;
  frmDirectoryInfo::setRunner([&](frmDirectoryInfo &w) { facts = w.Text1->toPlainText(); });
  int formatShown = 0;
  frmSetType::setRunner([&](frmSetType &w) {
    ++formatShown;
    w.lstDateType->setCurrentRow(1);
    w.lstTimeType->setCurrentRow(1);
    w.cmdOk->click();
  });
  inPicker(QString(), [](frmMyGetFile &d) {
    command(d, "mnuNewFolder")->trigger();
    command(d, "mnuDirInfo")->trigger();
    command(d, "mnuTimeDate")->trigger();
  });
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("made"))).isDir());
  EXPECT_TRUE(facts.contains(QStringLiteral("Current dir.:"))) << qPrintable(facts);
  EXPECT_EQ(formatShown, 1);
  EXPECT_EQ(G().settings.number(line::FileDateFormat), 1);
  EXPECT_EQ(G().settings.number(line::FileTimeFormat), 1);
}

TEST_F(PagewrightPickerFilesTest, AVeryLargeFileIsViewedOnlyWhenTheUserSaysSo) {
  const QByteArray big(1000001, 'x');
  writeFile(QStringLiteral("big.txt"), big);
  writeFile(QStringLiteral("big.rtf"), "{\\rtf1 " + big + "}");
  writeFile(QStringLiteral("small.txt"), QByteArray(1000000, 'x'));
  for (const char *name : {"big.txt", "big.rtf"}) {
    viewed.clear();
    prompts().clear();
    prompts().queueAnswer(mb::No);
    inPicker(QLatin1String(name), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_Space); });
    EXPECT_TRUE(viewed.isEmpty()) << name;
    EXPECT_TRUE(lastMessage().endsWith(QStringLiteral("View this large file ?"))) << name;
  }
  viewed.clear();
  prompts().queueAnswer(mb::Yes);
  inPicker(QStringLiteral("big.txt"), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_Space); });
  EXPECT_EQ(viewed, QStringList(QStringLiteral("File :  ") + path(QStringLiteral("big.txt"))));
  // Up to a million bytes nothing is asked.
  viewed.clear();
  prompts().clear();
  inPicker(QStringLiteral("small.txt"), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_Space); });
  EXPECT_EQ(viewed.size(), 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(PagewrightPickerFilesTest, TheNameWindowOfF1SpeaksThisProgramsWords) {
  QString frameCaption, saveCaption;
  frmEnterFileName::setRunner([&](frmEnterFileName &w) {
    frameCaption = w.Frame1->title();
    saveCaption = w.mnuAcceptSave->text();
  });
  bool saving = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    saving = d.cmdRetrieve->text() == QStringLiteral("&Save");
    keyIn(d.ListView1, Qt::Key_F1);
    d.Cancel();
  });
  // Saving the untitled first page asks for its name in the picker.
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_TRUE(saving);
  EXPECT_EQ(frameCaption, QStringLiteral(" Enter name of file to save    (F5 = increase font; Ctrl-F5 = descrease font) "));
  EXPECT_EQ(saveCaption, QStringLiteral("Accept and &Save"));
}

TEST(FileNameList, TheChosenNameTakesItsUnderscoreAndDateAsTicked) {
  const QDate day(2025, 3, 5);
  struct Case {
    bool underscore, date;
    const char *expected;
  } cases[] = {{true, true, "_Notes_2025-03-05.htm"},
               {false, false, "Notes.htm"},
               {true, false, "_Notes.htm"},
               {false, true, "Notes_2025-03-05.htm"}};
  for (const Case &c : cases)
    EXPECT_EQ(suggestedFileName(QStringLiteral("    Notes"), c.underscore, c.date, day), QLatin1String(c.expected));
  EXPECT_EQ(fileNameListEntries().size(), 13);
  EXPECT_EQ(fileNameListEntries().first(), QStringLiteral("Basket"));
  EXPECT_EQ(fileNameListEntries().last(), QStringLiteral("Web_Sites"));
}

TEST_F(PagewrightPickerFilesTest, CtrlFInTheNameBoxOffersTheNameListAndTakesTheChosenName) {
  writeFile(QStringLiteral("a.htm"), "a");
  QString firstShown;
  bool ticks = false;
  int round = 0;
  frmFilenames::setRunner([&](frmFilenames &w) {
    w.show();
    if (round++ == 0) {
      firstShown = w.lstNames->currentItem()->text();
      ticks = w.chkLeadingUnderscore->isChecked() && w.chkAddDate->isChecked();
      // Untick both: each holds at once; Enter chooses "Notes".
      w.chkLeadingUnderscore->click();
      w.chkAddDate->click();
      w.lstNames->setCurrentRow(4);
      QTest::keyClick(w.lstNames, Qt::Key_Return);
    } else {
      QTest::keyClick(w.lstNames, Qt::Key_Escape);
    }
  });
  QString afterChoice, afterEscape;
  inPicker(QStringLiteral("a.htm"), [&](frmMyGetFile &d) {
    keyIn(d.txtFileName, Qt::Key_F, Qt::ControlModifier);
    afterChoice = d.txtFileName->text();
    keyIn(d.txtFileName, Qt::Key_F, Qt::ControlModifier);
    afterEscape = d.txtFileName->text();
  });
  EXPECT_EQ(round, 2);
  EXPECT_EQ(firstShown, QStringLiteral("    Basket"));
  EXPECT_TRUE(ticks);
  EXPECT_EQ(afterChoice, QStringLiteral("Notes.htm"));
  // Escape hands back no name: the box keeps its own.
  EXPECT_EQ(afterEscape, QStringLiteral("Notes.htm"));
  EXPECT_TRUE(G().SuggestedFileName.isEmpty());
  EXPECT_EQ(G().LeadingUnderscore, 0);
  EXPECT_EQ(G().AddDateToName, 0);
  EXPECT_NE(lastMessage(), kPickerUnavailable);
}

TEST_F(PagewrightPickerFilesTest, TheMenusKeysReachTheirCommandsFromTheList) {
  writeFile(QStringLiteral("a.htm"), "x");
  int factsShown = 0;
  frmDirectoryInfo::setRunner([&](frmDirectoryInfo &) { ++factsShown; });
  QStringList asked;
  inPicker(QStringLiteral("a.htm"), [&](frmMyGetFile &d) {
    // The keys are the picker's while it is the active window, as when
    // the user types in it.
    QApplication::setActiveWindow(&d);
    prompts().queueAnswer(mb::Cancel);
    keyIn(d.ListView1, Qt::Key_F6);
    prompts().queueAnswer(mb::Cancel);
    keyIn(d.ListView1, Qt::Key_B, Qt::ControlModifier);
    keyIn(d.ListView1, Qt::Key_F9, Qt::ShiftModifier);
    for (const auto &m : prompts().messages) asked << m.text;
  });
  ASSERT_EQ(asked.size(), 2);
  EXPECT_TRUE(asked[0].startsWith(QStringLiteral("Load this file with internet browser ?")));
  EXPECT_TRUE(asked[1].startsWith(QStringLiteral("Copy full information for each file ?")));
  EXPECT_EQ(factsShown, 1);
}

TEST_F(PagewrightPickerFilesTest, F10AndShiftF10CopyAndMoveTheSelectedFiles) {
  writeFile(QStringLiteral("a.htm"), "a");
  QStringList captions;
  QStringList deleteCaptions;
  frmCopyMove::setRunner([&](frmCopyMove &w) {
    captions << w.windowTitle();
    deleteCaptions << w.findChild<QPushButton *>(QStringLiteral("cmdDelDir"))->text();
  });
  inPicker(QStringLiteral("a.htm"), [](frmMyGetFile &d) {
    keyIn(d.ListView1, Qt::Key_F10);
    keyIn(d.ListView1, Qt::Key_F10, Qt::ShiftModifier);
  });
  EXPECT_EQ(captions, QStringList({QStringLiteral(" [ Copy ]  Target for: a.htm"),
                                   QStringLiteral(" [ Move ]  Target for: a.htm")}));
  // The button that deletes the target folder says so.
  EXPECT_EQ(deleteCaptions, QStringList({QStringLiteral("&Delete folder"), QStringLiteral("&Delete folder")}));
  EXPECT_NE(lastMessage(), kPickerUnavailable);
}

// Two items of one window on one key are ambiguous: the key runs neither.
TEST_F(PagewrightPickerFilesTest, NoTwoItemsOfThePickerShareAKeyAndShiftF9ShowsTheFolderFacts) {
  writeFile(QStringLiteral("a.txt"), "x");
  int factsShown = 0;
  frmDirectoryInfo::setRunner([&](frmDirectoryInfo &) { ++factsShown; });
  QStringList shared;
  inPicker(QStringLiteral("a.txt"), [&](frmMyGetFile &d) {
    QMap<QString, QStringList> byKey;
    QAction *shiftF9 = nullptr;
    for (QAction *a : d.findChildren<QAction *>()) {
      if (!a->isVisible() || !a->isEnabled()) continue;
      for (const QKeySequence &k : a->shortcuts()) byKey[k.toString()] << a->objectName();
      if (a->shortcuts().contains(QKeySequence(Qt::SHIFT | Qt::Key_F9))) shiftF9 = a;
    }
    for (auto it = byKey.cbegin(); it != byKey.cend(); ++it)
      if (it.value().size() > 1) shared << it.key() + QStringLiteral(": ") + it.value().join(QLatin1Char(' '));
    ASSERT_TRUE(shiftF9);
    shiftF9->trigger();
  });
  EXPECT_TRUE(shared.isEmpty()) << qPrintable(shared.join(QLatin1Char('\n')));
  EXPECT_EQ(factsShown, 1);
}

TEST_F(PagewrightPickerFilesTest, TheFormattedViewerHasItsMenusAndFindsOnWithoutWrapping) {
  writeFile(QStringLiteral("letter.rtf"), "{\\rtf1\\ansi one word, another word\\par}");
  QStringList menus;
  QList<int> finds;
  QStringList said;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    for (QAction *a : w.menuBar->actions()) menus << a->text();
    QAction *find = nullptr;
    for (QAction *a : w.menuBar->actions())
      if (a->objectName() == QStringLiteral("mnuFind")) find = a;
    ASSERT_TRUE(find);
    for (int i = 0; i < 3; ++i) {
      prompts().clear();
      prompts().queueInput(QStringLiteral("WORD"));
      find->trigger();
      finds << w.ThisTextCtrl->selStart();
      said << lastMessage();
    }
  });
  inPicker(QStringLiteral("letter.rtf"), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_Space); });
  EXPECT_EQ(menus, QStringList({QStringLiteral("E&xit"), QStringLiteral("&Back colour"), QStringLiteral("&Find"),
                                QStringLiteral("&Save"), QStringLiteral("&Cumulative clipboard")}));
  ASSERT_EQ(finds.size(), 3);
  EXPECT_EQ(finds[0], 4);
  EXPECT_EQ(finds[1], 18);
  EXPECT_TRUE(said[2].startsWith(QStringLiteral("No (further) find for "))) << qPrintable(said[2]);
}

// The viewer's commands are its menus: it shows no tool button that would
// run nothing, also after a save, which brings the window's buttons back.
TEST_F(PagewrightPickerFilesTest, TheFormattedViewerShowsNoToolButtonsThatRunNothing) {
  writeFile(QStringLiteral("letter.rtf"), "{\\rtf1\\ansi one word\\par}");
  QStringList shown;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    w.TextAltered = true;
    w.Save();
    for (QPushButton *b : w.picToolbar->findChildren<QPushButton *>())
      if (b->isVisibleTo(&w)) shown << b->text();
  });
  inPicker(QStringLiteral("letter.rtf"), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_Space); });
  EXPECT_TRUE(shown.isEmpty()) << qPrintable(shown.join(QStringLiteral(", ")));
}

TEST_F(PagewrightPickerFilesTest, TheFormattedViewersPageHasAnInchAllRoundUnlessTheFileSaysOtherwise) {
  struct Case {
    const char *name;
    QByteArray rtf;
    int left, top, right, bottom;
  } cases[] = {
      {"none.rtf", "{\\rtf1\\ansi no page values\\par}", 1440, 1440, 1440, 1440},
      {"own.rtf", "{\\rtf1\\ansi\\margl720\\margt360\\margr2880\\margb1080 its own page\\par}", 720, 360, 2880, 1080},
  };
  for (const Case &c : cases) {
    writeFile(QLatin1String(c.name), c.rtf);
    QList<int> margins;
    QByteArray saved;
    frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
      TextControl *t = w.ThisTextCtrl;
      margins = {t->pageMarginL(), t->pageMarginT(), t->pageMarginR(), t->pageMarginB()};
      w.TextAltered = true;
      w.Save();
      saved = fileBytes(path(QLatin1String(c.name)));
    });
    inPicker(QLatin1String(c.name), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_Space); });
    EXPECT_EQ(margins, QList<int>({c.left, c.top, c.right, c.bottom})) << c.name;
    // Saved under its name, the file keeps that page.
    const std::pair<const char *, int> kept[] = {{"\\margl", c.left}, {"\\margt", c.top}, {"\\margr", c.right},
                                                 {"\\margb", c.bottom}};
    for (const auto &[word, twips] : kept) {
      const QByteArray m = QByteArray(word) + QByteArray::number(twips);
      EXPECT_TRUE(saved.contains(m)) << c.name << " " << m.constData() << "\n" << saved.constData();
    }
  }
}

TEST_F(PagewrightPickerFilesTest, TheFormattedViewersCaptionBlanksAndSaveDialogAreItsOwn) {
  writeFile(QStringLiteral("letter.rtf"), "{\\rtf1\\ansi one word\\par}");
  writeFile(QStringLiteral("plain"), "a file, not a folder");
  QString caption, afterSave;
  bool alteredByBlank = true, alteredByLetter = false, alteredAfterFailedSave = false, alteredAfterSave = true;
  QList<TextWindowPick> asked;
  QStringList answers = {path(QStringLiteral("plain/under.rtf")), path(QStringLiteral("copy.rtf"))};
  setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
    asked << pick;
    return answers.takeFirst();
  });
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    w.show();
    caption = w.windowTitle();
    QWidget *editor = w.ThisTextCtrl->editor();
    editor->setFocus();
    QTest::keyClick(editor, Qt::Key_Space);
    QTest::keyClick(editor, Qt::Key_Space);
    alteredByBlank = w.isAltered();
    QTest::keyClick(editor, Qt::Key_A);
    alteredByLetter = w.isAltered();
    QAction *save = nullptr;
    for (QAction *a : w.menuBar->actions())
      if (a->objectName() == QStringLiteral("mnuSave")) save = a;
    ASSERT_TRUE(save);
    // A name below a file cannot be written: the text stays altered.
    save->trigger();
    alteredAfterFailedSave = w.isAltered();
    save->trigger();
    alteredAfterSave = w.isAltered();
    afterSave = w.windowTitle();
  });
  inPicker(QStringLiteral("letter.rtf"), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_Space); });
  EXPECT_EQ(caption, QStringLiteral("File :  ") + path(QStringLiteral("letter.rtf")));
  EXPECT_FALSE(alteredByBlank);
  EXPECT_TRUE(alteredByLetter);
  ASSERT_EQ(asked.size(), 2);
  EXPECT_EQ(asked[0].title, QStringLiteral("Save view file to disk"));
  EXPECT_EQ(asked[0].pattern, QStringLiteral("All files (*.*)|*.*"));
  EXPECT_TRUE(asked[0].save);
  EXPECT_TRUE(alteredAfterFailedSave);
  EXPECT_FALSE(alteredAfterSave);
  EXPECT_EQ(afterSave, QStringLiteral("File :  ") + path(QStringLiteral("copy.rtf")));
  EXPECT_TRUE(fileBytes(path(QStringLiteral("copy.rtf"))).contains("word"));
  // The file viewed is left as it was.
  EXPECT_EQ(fileBytes(path(QStringLiteral("letter.rtf"))), QByteArray("{\\rtf1\\ansi one word\\par}"));
}

TEST_F(PagewrightPickerFilesTest, TheFormattedViewersClipItemDepositsTheSelection) {
  writeFile(QStringLiteral("letter.rtf"), "{\\rtf1\\ansi clipped words\\par}");
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->selectAll();
    for (QAction *a : w.menuBar->actions())
      if (a->objectName() == QStringLiteral("mnuCumulativeClipboard")) a->trigger();
  });
  inPicker(QStringLiteral("letter.rtf"), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_Space); });
  EXPECT_EQ(lastMessage(), QStringLiteral("Selected text deposited in cumulative clipboard ! "));
  EXPECT_TRUE(G().CumulativeClipRtf.contains("clipped words"));
}

TEST_F(PagewrightPickerFilesTest, ThePlainViewerTakesBackFromTheCumulativeClipboardExactlyTheTextClipped) {
  writeFile(QStringLiteral("page.txt"),
            "<p>Gr\xc3\xbc\xc3\x9f" "e \xd0\x96</p>\r\nzwei\t{a}\\b \xf0\x9f\x98\x80\r\n");
  const QString clipped = QStringLiteral("<p>Gr\u00fc\u00dfe \u0416</p>\nzwei\t{a}\\b ") +
                          QString::fromUcs4(U"\U0001F600", 1);
  viewer = [&](frm_RTF_ASC &w) {
    w.ThisTextCtrl->selectAll();
    QTextCursor all = w.ThisTextCtrl->textCursor();
    all.setPosition(0);
    all.setPosition(int(clipped.size()), QTextCursor::KeepAnchor);
    w.ThisTextCtrl->setTextCursor(all);
    w.mnuClipboard->trigger();
  };
  inPicker(QStringLiteral("page.txt"), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_Space); });
  ASSERT_EQ(lastMessage(), QStringLiteral("Selected text deposited in cumulative clipboard ! "));
  frmClipTmpDivider::setRunner([&](frmClipTmpDivider &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdInsert->click();
  });
  QString after;
  viewer = [&](frm_RTF_ASC &w) {
    w.ThisTextCtrl->moveCursor(QTextCursor::End);
    w.mnuClipboard->trigger();
    after = w.ThisTextCtrl->toPlainText();
    w.ThisTextCtrl->document()->setModified(false);
  };
  inPicker(QStringLiteral("page.txt"), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_Space); });
  // The entry starts with the line break of its adding, and ends where the
  // selection did.
  EXPECT_EQ(after, clipped + QStringLiteral("\n\n") + clipped) << after.toStdString();
}

TEST_F(PagewrightPickerFilesTest, TheViewersClipCommandsShareTheDocumentsCumulativeClipboard) {
  writeFile(QStringLiteral("notes.txt"), "plain words\r\n");
  writeFile(QStringLiteral("letter.rtf"), "{\\rtf1\\ansi rich words\\par}");
  // With a selection, the plain viewer's "&Clip" adds it to the program's
  // store, which the documents' Ctrl+Y window then shows.
  viewer = [&](frm_RTF_ASC &w) {
    w.ThisTextCtrl->selectAll();
    w.mnuClipboard->trigger();
  };
  inPicker(QStringLiteral("notes.txt"), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_Space); });
  EXPECT_EQ(lastMessage(), QStringLiteral("Selected text deposited in cumulative clipboard ! "));
  QString shown;
  frmClipTmpDivider::setRunner([&](frmClipTmpDivider &w) {
    shown = w.rtfClipboard->text();
    w.cmdCancel->click();
  });
  if (frame->mdiArea->subWindowList().isEmpty()) {
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));
  }
  frame->mdiArea->setActiveSubWindow(frame->mdiArea->subWindowList().first());
  ASSERT_NE(active(), nullptr);
  active()->rtfText->setSelLength(0);
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuEdit_ViewClipboard")));
  EXPECT_TRUE(shown.contains(QStringLiteral("plain words"))) << shown.toStdString();
  // Without one, each viewer's clip command shows that window on the same
  // text, and its insertion goes into the viewer.
  QString plainAfter, richAfter;
  frmClipTmpDivider::setRunner([&](frmClipTmpDivider &w) {
    shown = w.rtfClipboard->text();
    prompts().queueAnswer(mb::Yes);
    w.cmdInsert->click();
  });
  viewer = [&](frm_RTF_ASC &w) {
    w.ThisTextCtrl->moveCursor(QTextCursor::End);
    w.mnuClipboard->trigger();
    plainAfter = w.ThisTextCtrl->toPlainText();
  };
  shown.clear();
  inPicker(QStringLiteral("notes.txt"), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_Space); });
  EXPECT_TRUE(shown.contains(QStringLiteral("plain words"))) << shown.toStdString();
  EXPECT_EQ(plainAfter.count(QStringLiteral("plain words")), 2) << plainAfter.toStdString();
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
    w.ThisTextCtrl->setSelLength(0);
    for (QAction *a : w.menuBar->actions())
      if (a->objectName() == QStringLiteral("mnuCumulativeClipboard")) a->trigger();
    richAfter = w.ThisTextCtrl->text();
  });
  shown.clear();
  inPicker(QStringLiteral("letter.rtf"), [](frmMyGetFile &d) { keyIn(d.ListView1, Qt::Key_Space); });
  EXPECT_TRUE(shown.contains(QStringLiteral("plain words"))) << shown.toStdString();
  EXPECT_TRUE(richAfter.contains(QStringLiteral("plain words"))) << richAfter.toStdString();
  frmClipTmpDivider::setRunner({});
}

TEST_F(PagewrightPickerFilesTest, TheTextPaneShowsTheSelectedFileAndStopsMovesAndDeletes) {
  writeFile(QStringLiteral("notes.txt"), "pane words");
  G().settings.setValue(line::QuickViewWidthFactor, 48);
  bool shown = false;
  QString paneText, refusal;
  qint64 widerAtTop = 0, narrower = 0;
  inPicker(QStringLiteral("notes.txt"), [&](frmMyGetFile &d) {
    command(d, "mnuQuickView")->trigger();
    shown = d.QuickViewFrame->isVisible();
    paneText = d.TXTextControl1->text();
    // At 48 the pane is as wide as it goes; "2" narrows it by one 24th.
    keyIn(d.ListView1, Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
    widerAtTop = G().settings.number(line::QuickViewWidthFactor);
    keyIn(d.ListView1, Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    narrower = G().settings.number(line::QuickViewWidthFactor);
    prompts().clear();
    command(d, "mnuDeleteFiles")->trigger();
    refusal = lastMessage();
    for (int i = 0; i < d.iGridListBar->count(); ++i)
      if (d.iGridListBar->item(i)->text() == QStringLiteral("Text pane")) d.RunListBarCommand(i);
  });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(paneText.startsWith(QStringLiteral("pane words"))) << qPrintable(paneText);
  EXPECT_EQ(widerAtTop, 48);
  EXPECT_EQ(narrower, 47);
  EXPECT_FALSE(refusal.isEmpty());
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("notes.txt"))));
  EXPECT_EQ(G().settings.number(line::ShowQuickView), 0);
}

// A listed file that has become a pipe or a link to a device since the
// folder was read is refused by the text pane, which says why, instead of
// waiting for a writer or reading without end.
TEST_F(PagewrightPickerFilesTest, TheTextPaneRefusesAListedFileThatHasBecomeAPipeOrADevice) {
  struct Case {
    const char *name;
    std::function<void(const QString &)> turn;
  };
  const QList<Case> cases = {
      {"pipe.txt", [](const QString &p) { ::mkfifo(QFile::encodeName(p).constData(), 0600); }},
      {"zero.txt", [](const QString &p) { QFile::link(QStringLiteral("/dev/zero"), p); }},
  };
  for (const Case &c : cases) {
    const QString name = QString::fromLatin1(c.name);
    const QString file = writeFile(name, "plain words");
    QString paneText;
    inPicker(name, [&](frmMyGetFile &d) {
      QFile::remove(file);
      c.turn(file);
      command(d, "mnuQuickView")->trigger();
      paneText = d.TXTextControl1->text();
      command(d, "mnuQuickView")->trigger();
    });
    EXPECT_TRUE(paneText.contains(QStringLiteral("Cannot load this file:"))) << c.name << qPrintable(paneText);
    EXPECT_TRUE(paneText.contains(name)) << c.name;
    QFile::remove(file);
  }
}

// Ctrl+F3 typed in the text pane shows and hides the pane's control
// characters; the window's "F&ile calls in texts" on the same key stays
// the list's.
TEST_F(PagewrightPickerFilesTest, CtrlF3InTheTextPaneTogglesControlCharactersNotTheFileCalls) {
  writeFile(QStringLiteral("notes.txt"), "pane words");
  int callsShown = 0;
  frmFileCalls::setRunner([&](frmFileCalls &) { ++callsShown; });
  bool before = true, afterOne = false, afterTwo = true;
  int callsFromPane = -1;
  inPicker(QStringLiteral("notes.txt"), [&](frmMyGetFile &d) {
    QApplication::setActiveWindow(&d);
    command(d, "mnuQuickView")->trigger();
    ASSERT_TRUE(d.QuickViewFrame->isVisible());
    before = d.TXTextControl1->controlChars();
    keyIn(d.TXTextControl1->editor(), Qt::Key_F3, Qt::ControlModifier);
    afterOne = d.TXTextControl1->controlChars();
    keyIn(d.TXTextControl1->editor(), Qt::Key_F3, Qt::ControlModifier);
    afterTwo = d.TXTextControl1->controlChars();
    callsFromPane = callsShown;
    keyIn(d.ListView1, Qt::Key_F3, Qt::ControlModifier);
    command(d, "mnuQuickView")->trigger();
  });
  EXPECT_FALSE(before);
  EXPECT_TRUE(afterOne);
  EXPECT_FALSE(afterTwo);
  EXPECT_EQ(callsFromPane, 0);
  EXPECT_EQ(callsShown, 1);
}

// Down in the list shows the next file in the text pane and leaves the
// focus in the list throughout: a key typed while the pane fills goes to
// the list, never into the text just shown.
TEST_F(PagewrightPickerFilesTest, TheTextPaneFillsWithoutTakingTheListsKeys) {
  writeFile(QStringLiteral("a.txt"), "first words");
  writeFile(QStringLiteral("b.txt"), "gamma words");
  bool paneFocused = false;
  QString paneText;
  QWidget *focusAfter = nullptr;
  QWidget *list = nullptr;
  bool altered = true;
  inPicker(QStringLiteral("a.txt"), [&](frmMyGetFile &d) {
    command(d, "mnuQuickView")->trigger();
    QApplication::setActiveWindow(&d);
    d.ListView1->setFocus();
    list = d.ListView1;
    const QMetaObject::Connection watch =
        QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget *, QWidget *now) {
          for (QWidget *w = now; w; w = w->parentWidget())
            if (w == d.TXTextControl1) paneFocused = true;
        });
    QTest::keyClick(d.ListView1, Qt::Key_Down);
    QObject::disconnect(watch);
    paneText = d.TXTextControl1->text();
    focusAfter = QApplication::focusWidget();
    altered = d.TXTextControl1->dataChanged();
    command(d, "mnuQuickView")->trigger();
  });
  EXPECT_TRUE(paneText.startsWith(QStringLiteral("gamma words"))) << qPrintable(paneText);
  EXPECT_FALSE(paneFocused);
  EXPECT_EQ(focusAfter, list);
  EXPECT_FALSE(altered);
}

TEST_F(PagewrightPickerFilesTest, ThePanesF1ShowsTheHelpF11IsNotAvailableAndAltBStartsTheBrowser) {
  writeFile(QStringLiteral("notes.txt"), "pane words");
  writeFile(QStringLiteral("browser"), "#!/bin/sh\n");
  const QString browser = path(QStringLiteral("browser"));
  G().settings.setValue(line::UserBrowserPath, browser);
  writeFile(QStringLiteral("VH_PagewrightHelp.rtf"), "\xa7" "1One\r\n");
  int helpShown = 0;
  frmTreeHelp::setRunner([&](frmTreeHelp &) { ++helpShown; });
  QString f11;
  inPicker(QStringLiteral("notes.txt"), [&](frmMyGetFile &d) {
    command(d, "mnuQuickView")->trigger();
    QApplication::setActiveWindow(&d);
    keyIn(d.TXTextControl1->editor(), Qt::Key_F1);
    prompts().clear();
    keyIn(d.TXTextControl1->editor(), Qt::Key_F11);
    f11 = lastMessage();
    // Alt+B: the user's browser, without a file.
    keyIn(d.TXTextControl1->editor(), Qt::Key_B, Qt::AltModifier);
    command(d, "mnuQuickView")->trigger();
  });
  frmTreeHelp::setRunner({});
  EXPECT_EQ(helpShown, 1);
  EXPECT_EQ(f11, kPickerUnavailable);
  EXPECT_EQ(started, QList<QStringList>{QStringList{browser}});
}

TEST_F(PagewrightPickerFilesTest, TheTemplateButtonListsByThePatternChosenFromTheProgramsList) {
  writeFile(QStringLiteral("VH_PW-CustomTemplates.lst"), "*.txt\r\n*.htm;*.html\r\n");
  writeFile(QStringLiteral("a.txt"), "x");
  writeFile(QStringLiteral("b.htm"), "x");
  QStringList offered;
  frmCustomTemplate::setRunner([&](frmCustomTemplate &w) {
    for (int i = 0; i < w.lstTemplates->count(); ++i) offered << w.lstTemplates->item(i)->text().trimmed();
    w.txtCustomTemplate->setText(QStringLiteral("*.txt"));
    w.cmdPorceed->click();
  });
  QStringList listed;
  inPicker(QString(), [&](frmMyGetFile &d) {
    d.findChild<QPushButton *>(QStringLiteral("cmdTemplate"))->click();
    while (d.isListing()) QApplication::processEvents();
    listed = d.listedNames();
  });
  EXPECT_TRUE(offered.contains(QStringLiteral("*.htm;*.html"))) << qPrintable(offered.join(QLatin1Char('|')));
  EXPECT_EQ(listed, QStringList{QStringLiteral("a.txt")});
}

// A program started from the picker, or the message that names it where it
// is not installed.
bool startedOrNamed(const QList<QStringList> &started, const QStringList &said, const QString &program,
                    const QString &argument) {
  for (const QStringList &s : started)
    if (QFileInfo(s.value(0)).fileName().startsWith(program) && (argument.isEmpty() || s.contains(argument))) return true;
  for (const QString &text : said)
    if (text.contains(program)) return true;
  return false;
}

TEST_F(PagewrightPickerFilesTest, TheFindersFileCallsShortTermFolderAndShellRunFromThePicker) {
  writeFile(QStringLiteral("page.htm"), "<A HREF=\"notes.txt\">n</A><IMG SRC=\"pic.png\">");
  QDir(folder()).mkdir(QStringLiteral("sub"));
  const QString sub = path(QStringLiteral("sub"));
  QStringList calls;
  frmFileCalls::setRunner([&](frmFileCalls &w) {
    for (int i = 0; i < w.lvFileCalls->topLevelItemCount(); ++i) calls << w.lvFileCalls->topLevelItem(i)->text(0);
  });
  QString listedAfterGoto, listedAfterRow, shownFolder;
  QStringList said;
  inPicker(QStringLiteral("page.htm"), [&](frmMyGetFile &d) {
    QApplication::setActiveWindow(&d);
    shownFolder = d.txtFullPath->text();
    keyIn(d.ListView1, Qt::Key_F, Qt::ControlModifier);
    keyIn(d.ListView1, Qt::Key_F4);
    keyIn(d.ListView1, Qt::Key_F3, Qt::ControlModifier);
    keyIn(d.ListView1, Qt::Key_F1, Qt::ControlModifier);
    // The short-term folder is the folder shown when it is set.
    command(d, "mnuSetShortTerm")->trigger();
    d.GoToFolder(sub);
    while (d.isListing()) QApplication::processEvents();
    keyIn(d.ListView1, Qt::Key_F11, Qt::ControlModifier | Qt::ShiftModifier);
    while (d.isListing()) QApplication::processEvents();
    listedAfterGoto = d.listedFolder();
    // The command bar's row goes there too.
    d.GoToFolder(sub);
    while (d.isListing()) QApplication::processEvents();
    d.RunListBarCommand(4);
    while (d.isListing()) QApplication::processEvents();
    listedAfterRow = d.listedFolder();
    for (const auto &m : prompts().messages) said << m.text;
  });
  EXPECT_FALSE(said.contains(kPickerUnavailable)) << qPrintable(said.join(QLatin1Char('|')));
  EXPECT_TRUE(startedOrNamed(started, said, QStringLiteral("VH_Seeker"), shownFolder)) << qPrintable(said.join('|'));
  EXPECT_TRUE(startedOrNamed(started, said, QStringLiteral("VH_Hunter"), shownFolder)) << qPrintable(said.join('|'));
  EXPECT_TRUE(calls.contains(QStringLiteral("notes.txt"))) << qPrintable(calls.join(QLatin1Char('|')));
  EXPECT_TRUE(calls.contains(QStringLiteral("pic.png"))) << qPrintable(calls.join(QLatin1Char('|')));
  EXPECT_EQ(QDir::cleanPath(listedAfterGoto), QDir::cleanPath(folder()));
  EXPECT_EQ(QDir::cleanPath(listedAfterRow), QDir::cleanPath(folder()));
  // The shell is the user's terminal, or the message names the one looked for.
  const bool shell = std::any_of(started.cbegin(), started.cend(), [](const QStringList &s) {
    return !QFileInfo(s.value(0)).fileName().startsWith(QStringLiteral("VH_"));
  });
  EXPECT_TRUE(shell || said.join(QLatin1Char('|')).contains(QStringLiteral("x-terminal-emulator")));
  // Kept in its settings line for the next start.
  EXPECT_EQ(QDir::cleanPath(QDir::fromNativeSeparators(G().settings.text(line::ShortTermFolder))),
            QDir::cleanPath(folder()));
}

// Shift+F12 in the list takes the selected files as Enter does; no menu
// item of the window takes the key first.
TEST_F(PagewrightPickerFilesTest, ShiftF12InTheListOpensTheSelectedFile) {
  writeFile(QStringLiteral("b.htm"), "<P>b</P>");
  QStringList said;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    listWithSelected(d, QStringLiteral("b.htm"));
    QApplication::setActiveWindow(&d);
    keyIn(d.ListView1, Qt::Key_F12, Qt::ShiftModifier);
    for (const auto &m : prompts().messages) said << m.text;
    if (d.isVisible()) d.Cancel();
  });
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_Open")));
  EXPECT_TRUE(said.isEmpty()) << qPrintable(said.join(QLatin1Char('|')));
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(QFileInfo(active()->Caption()).fileName(), QStringLiteral("b.htm"));
}

TEST_F(PagewrightPickerFilesTest, FileCallsOfTheSelectedFilesStopOnEscWithTheCallsFoundSoFar) {
  const QStringList names{QStringLiteral("a.htm"), QStringLiteral("b.htm"), QStringLiteral("c.htm")};
  for (const QString &name : names) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<img src=\"" + name.left(1).toLatin1() + "_pic.jpg\">\r\n");
  }
  QStringList listed;
  QString frameTitle;
  frmFileCalls::setRunner([&](frmFileCalls &w) {
    for (int i = 0; i < w.lvFileCalls->topLevelItemCount(); ++i) listed << w.lvFileCalls->topLevelItem(i)->text(0);
    frameTitle = w.Frame1->title();
  });
  inPicker(names.first(), [&](frmMyGetFile &d) {
    d.selectNames(names);
    // Esc waiting as the scan begins: the scan ends after its first file.
    QCoreApplication::postEvent(d.ListView1, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    QAction *calls = command(d, "mnuFileCalls");
    ASSERT_TRUE(calls);
    calls->trigger();
  });
  EXPECT_EQ(listed, QStringList{QStringLiteral("a_pic.jpg")});
  EXPECT_EQ(frameTitle, QStringLiteral("  1 file calls in 1 files  "));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.first().text, QStringLiteral("Scan stopped: 1 of 3 files read."));
}

}  // namespace
}  // namespace vh::pagewright::test
