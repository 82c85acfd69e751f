// VH_Workbench's exit windows: "Exit and auto reload" (its list of loaded
// texts, the list file and start script, loading now, reading a list back)
// and "Save altered files and exi&t".

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMenuBar>
#include <QDir>
#include <QLabel>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/altered_files_window.h"
#include "common/core/auto_reload_start.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/backup_folders_window.h"
#include "common/file_dialogs/file_information_window.h"
#include <QTreeWidget>
#include "common/platform/widgets/text_control.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/files/auto_reload_window.h"
#include "text_tool/files/file_text_window.h"

namespace vh::workbench::test {
namespace {

class WorkbenchAutoReloadTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmAutoReload::setRunner({});
    frmAlteredFiles::setRunner({});
    frmGetFileFromTree::setRunner(nullptr);
    frmTxtInfo::setRunner(nullptr);
    frmFileText::setRunner({});
    WorkbenchTest::TearDown();
  }
  QByteArray read(const QString &file) const {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(WorkbenchAutoReloadTest, TheMenuCommandSavesTheSelectedTextsAndAQuotedStartScript) {
  start();
  // A blank and "$(" in the folder: the script must hand them over as a name.
  const QString a = writeFile("my texts $(x)/a.txt", "aaaaaaaaaa");
  const QString b = writeFile("my texts $(x)/b.txt", "bbbbbbbbbb");
  openEach({a, b});
  inSlot(1)->rtfRichTextBox1->setSelStart(4);
  QStringList listed;
  frmAutoReload::setRunner([&](frmAutoReload &w) {
    listed = w.entries();
    w.txtListFile->setText(path("my texts $(x)/reload"));
    w.txtBatchFile->setText(path("my texts $(x)/reload"));
    w.chkAutoSaveBatchFile->click();
    w.lstLoadedFiles->topLevelItem(0)->setSelected(true);
    w.mnuSaveToList->trigger();
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_AutoReload")));
  EXPECT_EQ(listed, (QStringList{a + " | 4", b + " | 0"}));
  const QString list = path("my texts $(x)/reload.lst");
  EXPECT_EQ(read(list), (a + " | 4\r\n").toUtf8());
  EXPECT_EQ(frame->GLOBAL.settings.text(line::AutoReloadListFile), list);
  const QString script = path("my texts $(x)/reload.sh");
  EXPECT_EQ(QString::fromUtf8(read(script)), autoReloadStartScript(QCoreApplication::applicationFilePath(), list));
  EXPECT_TRUE(QFileInfo(script).isExecutable());
  EXPECT_TRUE(QString::fromUtf8(read(script)).contains(shellQuoted("/A-" + list)));
  EXPECT_EQ(frame->GLOBAL.settings.number(line::AutoReloadBatchOption), 1);
}

TEST_F(WorkbenchAutoReloadTest, LoadNowOpensTheChosenEntriesAtTheirCarets) {
  start();
  const QString a = writeFile("a.txt", "0123456789abcdefghij");
  const QString gone = path("gone.txt");
  writeFile("texts.lst", ("; comment\r\n\r\n" + a + " | 12\r\n" + gone + " | 3\r\n").toUtf8());
  frmAutoReload::setRunner([&](frmAutoReload &w) {
    w.txtListFile->setText(path("texts.lst"));
    prompts().queueAnswer(mb::No);  // keep the list (it is empty anyway)
    w.mnuLoadFromFile->trigger();
    ASSERT_EQ(w.entries(), (QStringList{a + " | 12", gone + " | 3"}));
    w.mnuSelectAll->trigger();
    prompts().queueAnswer(mb::Yes);
    w.mnuLoadNow->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_AutoReload")));
  ASSERT_EQ(openTexts(), 1);
  EXPECT_EQ(active()->Caption(), a);
  EXPECT_EQ(active()->rtfRichTextBox1->selStart(), 12);
  const QString shown = messageTexts().join("\n");
  EXPECT_TRUE(shown.contains("Load 2 selected files now?"));
  EXPECT_TRUE(shown.contains("The following files have been loaded : \r\n\r\n" + a));
  EXPECT_TRUE(shown.contains("(unless already loaded)"));
}

// A text named twice in a list (by its path, by a link) opens in one
// window, at start-up too; loading now passes by a text loaded already,
// whose edits and caret stay as they are, without a box on the way.
TEST_F(WorkbenchAutoReloadTest, ATextLoadedAlreadyIsPassedByAndKeepsItsEdits) {
  const QString a = writeFile("t/a.txt", "0123456789\r\n");
  const QString b = writeFile("t/b.txt", "bbbbbbbbbb\r\n");
  const QString link = path("t/link to a.txt");
  ASSERT_TRUE(QFile::link(a, link));
  const QString list = writeFile("twice.lst", (a + " | 2\r\n" + link + " | 5\r\n" + a + "\r\n" + b + "\r\n").toUtf8());
  start({QStringLiteral("/A-") + list});
  ASSERT_EQ(openTexts(), 2);
  ASSERT_EQ(prompts().messages.size(), 1) << messageTexts().join(" | ").toStdString();
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("The following files have been loaded : \r\n\r\n") + a + "\r\n" + b + "\r\n");
  prompts().clear();
  DocumentWindow *first = inSlot(1);
  ASSERT_NE(first, nullptr);
  first->rtfRichTextBox1->setSelStart(0);
  first->rtfRichTextBox1->setSelText(QStringLiteral("edited "));
  first->rtfRichTextBox1->setSelStart(3);
  frmAutoReload::setRunner([&](frmAutoReload &w) {
    w.mnuSelectAll->trigger();
    prompts().queueAnswer(mb::Yes);
    w.mnuLoadNow->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_AutoReload")));
  EXPECT_EQ(openTexts(), 2);
  EXPECT_TRUE(first->rtfRichTextBox1->text().startsWith(QStringLiteral("edited 0123")));
  EXPECT_TRUE(first->rtfRichTextBox1->dataChanged());
  EXPECT_EQ(first->rtfRichTextBox1->selStart(), 3);
  // Only the question; nothing was loaded, so nothing is reported.
  EXPECT_EQ(messageTexts(), (QStringList{QStringLiteral("Load 2 selected files now?")}));
}

// The list file and the start script are never written over a file an
// open text holds (the list being edited as a text, a link to a script
// being edited): the window says so, the file keeps its bytes, the window
// stays, and the text keeps its edits.
TEST_F(WorkbenchAutoReloadTest, TheListAndItsScriptAreNotWrittenOverAnOpenText) {
  start();
  const QString list = writeFile("reload.lst", "; the user's own list\r\n");
  const QString script = writeFile("scripts/start.sh", "#!/bin/sh\necho mine\n");
  const QString scriptLink = path("start.sh");
  ASSERT_TRUE(QFile::link(script, scriptLink));
  openEach({list, script});
  ASSERT_EQ(openTexts(), 2);
  inSlot(1)->rtfRichTextBox1->setSelText(QStringLiteral("edited "));
  struct Case {
    const char *what;
    QString listBox, scriptBox;
    bool startScript;
    QString refused;
  };
  const QList<Case> cases = {
      {"the list is an open text", list, QString(), false, list},
      {"the start script reaches an open text through a link", path("other.lst"), scriptLink, true, script},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    prompts().clear();
    bool saved = true;
    frmAutoReload::setRunner([&](frmAutoReload &w) {
      w.txtListFile->setText(c.listBox);
      w.txtBatchFile->setText(c.scriptBox);
      if (c.startScript != w.chkAutoSaveBatchFile->isChecked()) w.chkAutoSaveBatchFile->click();
      w.mnuSelectAll->trigger();
      saved = w.SaveList();
      w.mnuExit->trigger();
    });
    ASSERT_TRUE(trigger(QStringLiteral("mnuFile_AutoReload")));
    EXPECT_FALSE(saved);
    EXPECT_TRUE(messageTexts().join(" | ").contains(QStringLiteral("This file is open in another window:\r\n\r\n") + c.refused))
        << messageTexts().join(" | ").toStdString();
  }
  EXPECT_EQ(read(list), QByteArray("; the user's own list\r\n"));
  EXPECT_EQ(read(script), QByteArray("#!/bin/sh\necho mine\n"));
  EXPECT_TRUE(QFileInfo(scriptLink).isSymLink());
  EXPECT_TRUE(inSlot(1)->rtfRichTextBox1->text().startsWith(QStringLiteral("edited ")));
}

// A list path that names a pipe, a device or a folder is there but is no
// list: the window says it cannot open it (not that it cannot find it),
// asks nothing, and the list stays as it is.
TEST_F(WorkbenchAutoReloadTest, FillingTheListFromAPipeADeviceOrAFolderKeepsTheList) {
  start();
  openEach({writeFile("a.txt", "alpha")});
  const QString fifo = path("list.fifo");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QDir().mkdir(path("folder.lst"));
  for (const QString &target : {fifo, QStringLiteral("/dev/zero"), path("folder.lst")}) {
    SCOPED_TRACE(target.toStdString());
    prompts().clear();
    QStringList entries;
    frmAutoReload::setRunner([&](frmAutoReload &w) {
      w.txtListFile->setText(target);
      prompts().queueAnswer(mb::Yes);  // were it asked, the list would go
      w.mnuLoadFromFile->trigger();
      entries = w.entries();
      w.mnuExit->trigger();
    });
    ASSERT_TRUE(trigger(QStringLiteral("mnuFile_AutoReload")));
    EXPECT_EQ(entries.size(), 1);
    EXPECT_EQ(messageTexts(), (QStringList{QStringLiteral("Can't open file: ") + target}));
  }
}

TEST_F(WorkbenchAutoReloadTest, TheQuestionsAndTheirRefusals) {
  start();
  openEach({writeFile("a.txt", "alpha")});
  bool stayed = false;
  int countAfterNo = -1, countAfterYes = -1;
  frmAutoReload::setRunner([&](frmAutoReload &w) {
    // A list file that is not there is named; the list stays as it was.
    w.txtListFile->setText(path("none.lst"));
    w.mnuLoadFromFile->trigger();
    // With the option on and nothing selected: a warning, and the window stays.
    w.chkAutoReloadTexts->click();
    w.mnuAutoReload->trigger();
    stayed = w.isVisible() || w.result() == 0;
    w.mnuSelectAll->trigger();
    prompts().queueAnswer(mb::No);
    w.mnuDelete->trigger();
    countAfterNo = int(w.entries().size());
    prompts().queueAnswer(mb::Yes);
    w.mnuDelete->trigger();
    countAfterYes = int(w.entries().size());
    prompts().queueAnswer(mb::Yes);
    w.mnuStartAgain->trigger();
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_AutoReload")));
  const QString shown = messageTexts().join("\n");
  EXPECT_TRUE(shown.contains("Cannot locate the following program/file:"));
  EXPECT_TRUE(shown.contains("No items selected for auto reloading!"));
  EXPECT_TRUE(shown.contains("Remove 1 selected items from list?"));
  EXPECT_TRUE(stayed);
  EXPECT_EQ(countAfterNo, 1);
  EXPECT_EQ(countAfterYes, 0);
  EXPECT_EQ(frame->GLOBAL.settings.number(line::AutoReloadMode), 1);
}

TEST_F(WorkbenchAutoReloadTest, SaveAsNamesTheStartScriptAfterTheListAndAFailedWriteKeepsTheWindow) {
  start();
  openEach({writeFile("a.txt", "alpha")});
  writeFile("plain", "a regular file");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host::current().setValue(QStringLiteral("PickerPath"), path("work.lst"));
    Host::current().DialogResult = 1;
  });
  QString batch;
  bool failedKept = false;
  frmAutoReload::setRunner([&](frmAutoReload &w) {
    w.chkAutoSaveBatchFile->click();
    w.mnuSelectAll->trigger();
    w.mnuSaveAs->trigger();
    batch = w.txtBatchFile->text();
    // A list under a regular file cannot be written: the window stays.
    w.chkAutoReloadTexts->click();
    w.txtListFile->setText(path("plain/list"));
    prompts().queueAnswer(mb::Yes);
    w.mnuAutoReload->trigger();
    failedKept = w.result() == 0 && Host::current().DialogResult == 0;
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_AutoReload")));
  EXPECT_EQ(batch, path("work.sh"));
  EXPECT_TRUE(QFileInfo(path("work.lst")).isFile());
  EXPECT_TRUE(QFileInfo(path("work.sh")).isFile());
  EXPECT_TRUE(failedKept);
  EXPECT_TRUE(messageTexts().join("\n").contains("Cannot save this file :"));
}

TEST_F(WorkbenchAutoReloadTest, CtrlAltF9InATextOpensTheWindowAndLoadsNothing) {
  start();
  const QString a = writeFile("a.txt", "alpha");
  openEach({a});
  int shown = 0;
  frmAutoReload::setRunner([&](frmAutoReload &w) {
    ++shown;
    w.mnuSelectAll->trigger();
    prompts().queueAnswer(mb::Yes);
    w.mnuLoadNow->trigger();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F9, Qt::ControlModifier | Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(openTexts(), 1);
}

TEST_F(WorkbenchAutoReloadTest, SaveAlteredFilesAndExitStopsAtAFailedSaveAndEndsWhenAllAreWritten) {
  start();
  const QString a = writeFile("a.txt", "alpha");
  const QString b = writeFile("b.txt", "beta");
  openEach({a, b});
  inSlot(1)->rtfRichTextBox1->setSelStart(5);
  QTest::keyClicks(inSlot(1)->rtfRichTextBox1->editor(), " more");
  inSlot(2)->rtfRichTextBox1->setSelStart(4);
  QTest::keyClicks(inSlot(2)->rtfRichTextBox1->editor(), " more");
  ASSERT_TRUE(QFile::remove(b));
  ASSERT_TRUE(QDir().mkdir(b));  // a folder where b.txt should be written
  QStringList entries;
  bool stayed = false;
  frmAlteredFiles::setRunner([&](frmAlteredFiles &w) {
    for (int i = 0; i < w.lstFiles->count(); ++i) entries << w.lstFiles->item(i)->text();
    stayed = !w.SaveCheckedAndExit();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_SaveAlteredAndExit")));
  ASSERT_EQ(entries.size(), 2);
  EXPECT_TRUE(entries[0].endsWith("      * * *"));
  EXPECT_TRUE(stayed);
  EXPECT_EQ(read(a), QByteArray("alpha more"));
  EXPECT_FALSE(inSlot(1)->rtfRichTextBox1->dataChanged());
  EXPECT_TRUE(inSlot(2)->rtfRichTextBox1->dataChanged());
  EXPECT_TRUE(frame->isVisible());
  // With the folder gone the second try writes b and the program ends.
  ASSERT_TRUE(QDir().rmdir(b));
  QString report;
  frmAlteredFiles::setRunner([&](frmAlteredFiles &w) {
    w.cmdSaveAndExit->click();
    report = w.txtReport->toPlainText();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_SaveAlteredAndExit")));
  EXPECT_EQ(read(b), QByteArray("beta more"));
  EXPECT_FALSE(frame->isVisible());
  // The report in the text tool's form: the text this opening saved.
  EXPECT_EQ(report, QStringLiteral("\n 1 altered file(s) saved to disk :\n\n      ") + b + QString(12, QLatin1Char(' ')) +
                        QStringLiteral("\n"));
}

TEST_F(WorkbenchAutoReloadTest, ShiftF9ListsTheLoadedTextsAndSwitchesToTheOneChosen) {
  start();
  const QString a = writeFile("a.txt", "one two three");
  const QString b = writeFile("b.txt", "four");
  openEach({a, b});
  frame->showDocument(inSlot(1));
  type(QStringLiteral(" more"));
  QStringList rows;
  QString name;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    name = w.Text1->text();
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
      rows << w.ListView1->topLevelItem(i)->text(0) + "|" + w.ListView1->topLevelItem(i)->text(1);
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    w.ReturnSelectedDocument();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F9, Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_EQ(name, "a.txt");
  EXPECT_EQ(rows, (QStringList{"***|a.txt", " ---|b.txt"}));
  EXPECT_EQ(active()->Caption(), b);
}

// Shift+F9 shows the text tool's form of the information: its own
// commands and captions only, "&Backups" opening the backup folders and
// "&Small Explorer" saying that it is not available here; "Clip &info"
// has the text tool's lines.
TEST_F(WorkbenchAutoReloadTest, ShiftF9ShowsTheTextToolsCommandsAndFacts) {
  start();
  openEach({writeFile("a.txt", "one two three")});
  QStringList menus, buttons, captions;
  bool backupFolders = false;
  QString clip;
  frmBackupDirs::setRunner([&](frmBackupDirs &) { backupFolders = true; });
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    for (QAction *menu : w.findChild<QMenuBar *>()->actions())
      for (QAction *item : menu->menu()->actions())
        if (!item->isSeparator()) menus << item->text();
    for (QPushButton *b : w.findChildren<QPushButton *>())
      if (!b->isHidden()) buttons << b->objectName();
    for (QLabel *l : w.findChildren<QLabel *>())
      if (!l->isHidden() && !l->text().isEmpty()) captions << l->text();
    for (QAction *menu : w.findChild<QMenuBar *>()->actions())
      for (QAction *item : menu->menu()->actions())
        if (item->text() == QStringLiteral("&Backups") || item->text() == QStringLiteral("&Small Explorer")) item->trigger();
    // "Clip &info" puts this on the clipboard (and opens the clipboard view).
    clip = textToolFileInfoClipText();
    w.reject();
  });
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F9, Qt::ShiftModifier);
  QApplication::processEvents();
  frmBackupDirs::setRunner({});
  EXPECT_EQ(menus, (QStringList{"&Quick save file(s)", "&Backups", "&More info", "Copy &name", "Clip &info", "&Close",
                                "&View file", "S&witch to list item", "E&xplorer", "&Small Explorer"}));
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"cmdBackupDirs", "cmdCentre", "cmdClip", "cmdCopyName", "cmdExit", "cmdExplorer",
                                  "cmdInfo", "cmdSaveFile", "cmdScanner", "cmdSwitch", "cmdViewFile"}));
  for (const char *caption : {"Name", "Folder", "Saved", "Size", "Words", "Lines", "Time", "Date"})
    EXPECT_TRUE(captions.contains(QLatin1String(caption))) << caption;
  for (const char *caption : {"Pages", "Paragraphs", "Sections", "Now saved", "Min paragraph size (chars)"})
    EXPECT_FALSE(captions.contains(QLatin1String(caption))) << caption;
  EXPECT_TRUE(backupFolders);
  EXPECT_TRUE(messageTexts().contains(QStringLiteral("This minor option in not available in the Varnholt suite.")));
  EXPECT_TRUE(clip.startsWith(QStringLiteral("\r\nCurrent File: a.txt\r\nPath: "))) << clip.toStdString();
  for (const char *line : {"\r\nSaved: ", "\r\nLines: 1\r\n", "\r\nWords: 3\r\n", "\r\nTime: ", "\r\nDate: "})
    EXPECT_TRUE(clip.contains(QLatin1String(line))) << line;
  EXPECT_FALSE(clip.contains(QStringLiteral("Paragraphs: ")));
  // The loaded texts are listed as in the other form.
  EXPECT_TRUE(clip.contains(QStringLiteral("\r\n- - - - - - - -\r\nLoaded File  "))) << clip.toStdString();
}

TEST_F(WorkbenchAutoReloadTest, ShiftF9MakesTheActiveTextTheCurrentRowAndComparesSizesOnDisk) {
  start();
  // Two texts of one name in two folders: the current row is the active one.
  const QString first = writeFile("one/x.txt", "first");
  const QString second = writeFile("two/x.txt", "second text");
  openEach({first, second});
  ASSERT_EQ(active()->Caption(), second);
  frame->GLOBAL.PreviousFileSize = 5;
  QString currentFolder, sizeLine;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    ASSERT_NE(w.ListView1->currentItem(), nullptr);
    currentFolder = w.ListView1->currentItem()->text(2);
    sizeLine = w.Label22->text();
    w.reject();
  });
  // Typing grows the text in memory, not the file.
  type(QStringLiteral("xxxxxxxxxxxxxxxxxxxx"));
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F9, Qt::ShiftModifier);
  QApplication::processEvents();
  EXPECT_TRUE(currentFolder.endsWith("two")) << currentFolder.toStdString();
  EXPECT_EQ(sizeLine, "Previous size:  5   |  New size:  11   |  Difference:  6");
  EXPECT_EQ(frame->GLOBAL.PreviousFileSize, 0);
}

TEST_F(WorkbenchAutoReloadTest, TheFileMenuShowsTheFileOnDiskBesideTheTextInMemory) {
  frame->GLOBAL.settings.set(line::PageLength, 2);
  start();
  const QString a = writeFile("a.txt", "one\r\ntwo\r\nthree");
  openEach({a});
  type(QStringLiteral("x"));
  QStringList lines;
  QString caption;
  frmFileText::setRunner([&](frmFileText &w) {
    caption = w.windowTitle();
    for (QLabel *l : w.lblFacts) lines << l->text();
    QTest::keyClick(&w, Qt::Key_Escape);
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_FileText")));
  EXPECT_EQ(caption, "Information about file (on disk) and text (in memory)");
  ASSERT_GE(lines.size(), 6);
  EXPECT_EQ(lines[0], "Disk file         " + QDir::toNativeSeparators(a));
  EXPECT_EQ(lines[1], "Disk size       15");
  EXPECT_EQ(lines[4], "Lines               3");
  EXPECT_EQ(lines[5], "Pages    2     ( Page length  2 )");
  EXPECT_TRUE(lines.join("|").contains("Free space   "));
  // An untitled text has no file to name.
  lines.clear();
  ASSERT_TRUE(trigger(QStringLiteral("MenuFile_NewFile")));
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_FileText")));
  ASSERT_FALSE(lines.isEmpty());
  EXPECT_TRUE(lines[0].endsWith("\"  does not exist on disk")) << lines[0].toStdString();
}

TEST(FileTextFacts, PagesFollowTheLastLineOverThePageLength) {
  struct Case {
    int lastLine, pageLength, pages;
  } cases[] = {{0, 66, 1}, {65, 66, 2}, {32, 66, 1}, {132, 66, 3}, {10, 0, 11}};
  for (const Case &c : cases) EXPECT_EQ(fileTextPages(c.lastLine, c.pageLength), c.pages) << c.lastLine << "/" << c.pageLength;
}

}  // namespace
}  // namespace vh::workbench::test
