// "More saving options" from the File menu (Ctrl+F12) and after a failed
// save: saving as RTF, DOCX or under a name of its own, Direct save with
// its RTF copy in the backup folder, and the two command grids.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTreeWidget>

#include "common/core/file_helpers.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/parameters_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_load.h"
#include "word_processor/lists_and_settings/backup_parameters.h"
#include "word_processor/lists_and_settings/document_properties_window.h"
#include "word_processor/lists_and_settings/saving_options_window.h"
#include "word_processor/main_window/save_direct_window.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/main_window/thumbnails_window.h"

namespace vh::scribe {
namespace {

TEST(SavingOptions, DirectSaveTakesTheFormatFromTheExtensionNotFromTheWholePath) {
  struct Case {
    const char *path;
    int format;
  } cases[] = {
      {"/texts/a.rtf", textformat::Rtf},        {"/old.rtf.files/a.txt", textformat::Plain},
      {"/texts/B.DOCX", textformat::Docx},      {"/texts/b.doc", textformat::Doc},
      {"/texts/Chapter 1.htm", textformat::Html}, {"/texts/c.xhtml", textformat::Html},
      {"/texts/notes", textformat::Plain},      {"/a.docx.d/notes.lst", textformat::Plain},
  };
  for (const Case &c : cases) EXPECT_EQ(directSaveFormat(QLatin1String(c.path)), c.format) << c.path;
  EXPECT_EQ(directSaveCopyPath(QStringLiteral("/backup"), QStringLiteral("/texts/Chapter 1.htm")),
            QStringLiteral("/backup/Chapter 1.rtf"));
  EXPECT_EQ(directSaveCopyPath(QStringLiteral("/backup/"), QStringLiteral("/texts/notes")), QStringLiteral("/backup/notes.rtf"));
  EXPECT_EQ(savingOptionsFilter(textformat::Plain, QStringLiteral("/d/a.lst")),
            QStringLiteral("Custom save; file extension: *.lst|*.lst|All files (*.*)|*.*"));
  EXPECT_EQ(savingOptionsFilter(textformat::Rtf, QString()), QStringLiteral("RTF files (*.rtf)|*.rtf|All files (*.*)|*.*"));
  EXPECT_TRUE(savingOptionsFilter(textformat::Html, QString()).isEmpty());
}

class ScribeSavingOptionsTest : public test::ScribeTest {
 protected:
  void SetUp() override {
    ScribeTest::SetUp();
    // A save dialog no test drives is cancelled.
    setFileDialogHook([](const FileDialogRequest &) -> std::optional<QString> { return std::nullopt; });
    // The file information that follows a save here closes again.
    frmTxtInfo::setRunner([this](frmTxtInfo &) { ++infoShown; });
  }
  void TearDown() override {
    setFileDialogHook({});
    frmTxtInfo::setRunner({});
    ScribeTest::TearDown();
  }
  int infoShown = 0;
  void openOptions(std::function<void(frmSavingOptions &)> run) {
    frmSavingOptions::setRunner([this, run](frmSavingOptions &w) {
      ++savingOptionsShown;
      run(w);
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuSavingOptions")));
  }
  int altered() const { return G().DocumentSlots[active()->Tag - 1].Altered; }
};

TEST_F(ScribeSavingOptionsTest, SaveAsRtfAsksInTheTextsFolderAndTheFinalNameDecidesTheFormat) {
  QDir().mkpath(path(QStringLiteral("Docs")));
  const QString file = writeFile(QStringLiteral("Docs/Report.docx"), QByteArray());
  writeFile(QStringLiteral("Docs/Report.txt"), "old");
  start(writeFile(QStringLiteral("Docs/Report.txt"), "old"));
  active()->TXTextControl1->setText(QStringLiteral("new words"));
  active()->setCaption(file);
  FileDialogRequest asked;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    asked = r;
    return path(QStringLiteral("Docs/Report.txt"));
  });
  openOptions([&](frmSavingOptions &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("More saving options"));
    EXPECT_EQ(w.iGrid1->CellText(2, 2), QStringLiteral("     Save as RTF"));
    EXPECT_EQ(w.iGrid2->CellText(11, 2), QStringLiteral("     Goto desktop"));
    EXPECT_EQ(w.txtFile->text(), QStringLiteral("Report.docx"));
    w.iGrid1->setCurCell(2, 2);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w.iGrid1->view(), &enter);
    EXPECT_FALSE(w.ImageFileOK->isHidden());
    EXPECT_TRUE(w.ImageError->isHidden());
    EXPECT_EQ(w.txtFile->text(), QStringLiteral("Report.txt"));
  });
  EXPECT_EQ(asked.title, QStringLiteral("Save current text to disk"));
  EXPECT_EQ(asked.fileName, QStringLiteral("Report"));
  EXPECT_EQ(asked.defaultSuffix, QStringLiteral("rtf"));
  EXPECT_EQ(QDir(asked.initialFolder), QDir(path(QStringLiteral("Docs"))));
  EXPECT_EQ(asked.filters.first(), QStringLiteral("RTF files (*.rtf)"));
  // Report.txt was typed: plain text, and the text is saved under it.
  EXPECT_EQ(readFile(QStringLiteral("Docs/Report.txt")), QByteArray("new words"));
  EXPECT_EQ(active()->caption(), path(QStringLiteral("Docs/Report.txt")));
  EXPECT_EQ(altered(), 0);
  EXPECT_EQ(infoShown, 1);
}

// The system's save dialog asks about a file of the chosen name, but a link
// whose target is gone is none to it: Save as RTF here and Save as with the
// standard dialog ask before the save makes a file where the link points,
// and No writes nothing.
TEST_F(ScribeSavingOptionsTest, SavesThroughALinkWhoseTargetIsGoneAskFirst) {
  QDir().mkpath(path(QStringLiteral("elsewhere")));
  const QString target = path(QStringLiteral("elsewhere/made.rtf"));
  const QString link = path(QStringLiteral("dangling.rtf"));
  ASSERT_TRUE(QFile::link(target, link));
  start(writeFile(QStringLiteral("letter.txt"), "old"));
  active()->TXTextControl1->setText(QStringLiteral("new words"));
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return link; });
  const struct {
    const char *how;
    int answer;
  } answers[] = {{"No", mb::No}, {"Yes", mb::Yes}};
  for (const auto &a : answers) {
    SCOPED_TRACE(a.how);
    prompts().clear();
    prompts().queueAnswer(a.answer);
    openOptions([](frmSavingOptions &w) { w.SaveAsRtf(); });
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("Overwrite it?"))) << prompts().messages[0].text.toStdString();
    EXPECT_EQ(QFileInfo::exists(target), a.answer == mb::Yes);
    EXPECT_EQ(active()->caption(), a.answer == mb::Yes ? link : path(QStringLiteral("letter.txt")));
    if (a.answer == mb::Yes) EXPECT_EQ(altered(), 0);
  }
  // Save as through the standard dialog (settings line 39).
  QFile::remove(target);
  G().settings.set(line::StandardFileDialog, 1);
  active()->TXTextControl1->setSelText(QStringLiteral("more "));
  prompts().clear();
  prompts().queueAnswer(mb::No);
  main->runCommand(QStringLiteral("mnuFile_SaveAs"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("Overwrite it?"))) << prompts().messages[0].text.toStdString();
  EXPECT_FALSE(QFileInfo::exists(target));
  EXPECT_EQ(altered(), -1);
}

TEST_F(ScribeSavingOptionsTest, CustomSaveToPlainTextLeavesTheRunningHeaderAndFooterOut) {
  start(writeFile(QStringLiteral("letter.rtf"),
                  "{\\rtf1\\ansi{\\header Running head\\par}{\\footer Running foot\\par}Body text\\par}"));
  ASSERT_NE(active()->TXTextControl1->headerFooter(), 0);
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path(QStringLiteral("letter.txt")); });
  openOptions([&](frmSavingOptions &w) {
    EXPECT_EQ(w.iGrid1->CellText(3, 2), QStringLiteral("     Custom save"));
    w.iGrid1->setCurCell(3, 2);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w.iGrid1->view(), &enter);
    EXPECT_FALSE(w.ImageFileOK->isHidden());
  });
  const QByteArray saved = readFile(QStringLiteral("letter.txt"));
  EXPECT_TRUE(saved.startsWith("Body text")) << saved.constData();
  EXPECT_FALSE(saved.contains("Running")) << saved.constData();
  EXPECT_EQ(active()->caption(), path(QStringLiteral("letter.txt")));
  // The text itself keeps them.
  EXPECT_TRUE(active()->TXTextControl1->text().contains(QStringLiteral("Running head")));
}

TEST_F(ScribeSavingOptionsTest, DirectSaveWritesAnRtfCopyThatChangesNeitherTheCaptionNorTheAlteredMark) {
  QDir().mkpath(path(QStringLiteral("old.rtf.files")));
  QDir().mkpath(path(QStringLiteral("backup")));
  const QString file = writeFile(QStringLiteral("old.rtf.files/a.txt"), "old");
  start(file);
  G().settings.set(line::BackupFolder, path(QStringLiteral("backup")));
  active()->TXTextControl1->setSelText(QStringLiteral("new "));
  ASSERT_NE(altered(), 0);
  // The text's file has become a folder: the second save fails.
  QFile::remove(file);
  QDir().mkpath(file);
  prompts().clear();
  openOptions([&](frmSavingOptions &w) {
    w.chkSaveErrorAsRTF->click();
    EXPECT_EQ(G().settings.number(1102), 1);
    prompts().queueAnswer(mb::No);
    w.DirectSave();
    EXPECT_FALSE(w.ImageError->isHidden());
  });
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save current text:")));
  EXPECT_TRUE(readFile(QStringLiteral("backup/a.rtf")).startsWith("{\\rtf"));
  EXPECT_EQ(active()->caption(), file);
  EXPECT_NE(altered(), 0);
  // The folder is a file again: Direct save writes plain text, not RTF,
  // although ".rtf" stands in the folder's name.
  QDir().rmdir(file);
  openOptions([](frmSavingOptions &w) { w.DirectSave(); });
  EXPECT_EQ(readFile(QStringLiteral("old.rtf.files/a.txt")), QByteArray("new old"));
  EXPECT_EQ(altered(), 0);
}

// A cut-off rich text file loads as far as it can be read: Direct save
// and a save under the same name here ask before the part that was read
// replaces the whole file, and No leaves the file whole and the text to be
// saved.
TEST_F(ScribeSavingOptionsTest, SavingATextReadOnlyInPartOverItsFileHereAsksFirst) {
  const QByteArray cut = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard First part\\par\\pard Second par";
  const QString file = writeFile(QStringLiteral("cut.rtf"), cut);
  start();
  LoadTextFiles(file);
  ASSERT_NE(active(), nullptr);
  active()->TXTextControl1->setSelStart(0);
  active()->TXTextControl1->setSelText(QStringLiteral("Typed. "));
  ASSERT_NE(altered(), 0);
  setFileDialogHook([file](const FileDialogRequest &) -> std::optional<QString> { return file; });
  for (const char *command : {"mnuDirectSave", "mnuSaveAsRtf"}) {
    SCOPED_TRACE(command);
    prompts().clear();
    // No to writing over the file, then No to trying another name.
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::No);
    openOptions([command](frmSavingOptions &w) {
      QAction *item = w.findChild<QAction *>(QLatin1String(command));
      ASSERT_NE(item, nullptr);
      item->trigger();
      EXPECT_FALSE(w.ImageError->isHidden());
    });
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("could be read only in part")))
        << prompts().messages[0].text.toStdString();
    EXPECT_EQ(readFile(QStringLiteral("cut.rtf")), cut);
    EXPECT_NE(altered(), 0);
  }
  // Yes is the user's choice; a later save asks no more.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  openOptions([](frmSavingOptions &w) { w.findChild<QAction *>(QStringLiteral("mnuDirectSave"))->trigger(); });
  EXPECT_NE(readFile(QStringLiteral("cut.rtf")), cut);
  EXPECT_EQ(altered(), 0);
  active()->TXTextControl1->setSelText(QStringLiteral("More. "));
  prompts().clear();
  openOptions([](frmSavingOptions &w) { w.findChild<QAction *>(QStringLiteral("mnuDirectSave"))->trigger(); });
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("could be read only in part")));
  EXPECT_EQ(altered(), 0);
}

TEST_F(ScribeSavingOptionsTest, AFailedRtfCopyIsSaidAndTheTextIsStillSavedUnderItsName) {
  const QString file = writeFile(QStringLiteral("a.htm"), "<p>old</p>");
  writeFile(QStringLiteral("plain"), "a regular file");
  start(file);
  G().settings.set(line::BackupFolder, path(QStringLiteral("plain/below")));
  G().settings.set(1102, 1);
  active()->TXTextControl1->setText(QStringLiteral("new"));
  prompts().clear();
  openOptions([](frmSavingOptions &w) {
    EXPECT_TRUE(w.chkSaveErrorAsRTF->isChecked());
    w.DirectSave();
  });
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The RTF copy could not be written:")));
  EXPECT_TRUE(readFile(QStringLiteral("a.htm")).contains("new"));
  EXPECT_EQ(active()->caption(), file);
  EXPECT_EQ(altered(), 0);
}

// The RTF copy of "Direct save" goes into the backup folder: with no
// folder set that is the program folder (not the root), and a copy that
// would take the name of another text of the user's is not written.
TEST_F(ScribeSavingOptionsTest, DirectSavesRtfCopyNeitherGoesToTheRootNorReplacesAnotherText) {
  QDir().mkpath(path(QStringLiteral("Docs")));
  QDir().mkpath(path(QStringLiteral("backup")));
  const QString kept = writeFile(QStringLiteral("backup/chapter.rtf"), "{\\rtf1\\ansi My own chapter\\par}");
  const QString text = writeFile(QStringLiteral("Docs/chapter.txt"), "draft");
  const QString probe = writeFile(QStringLiteral("Docs/vh_direct_save_probe.txt"), "probe");
  const QString atRoot = QStringLiteral("/vh_direct_save_probe.rtf");
  ASSERT_FALSE(QFileInfo::exists(atRoot));
  start(kept);
  LoadTextFiles(probe);
  ASSERT_EQ(active()->caption(), probe);
  G().settings.set(1102, 1);
  G().settings.set(line::BackupFolder, QString());
  active()->TXTextControl1->setSelText(QStringLiteral("new "));
  openOptions([](frmSavingOptions &w) { w.DirectSave(); });
  const bool wroteAtRoot = QFileInfo::exists(atRoot);
  QFile::remove(atRoot);
  EXPECT_FALSE(wroteAtRoot);
  EXPECT_TRUE(readFile(QStringLiteral("vh_direct_save_probe.rtf")).startsWith("{\\rtf"));
  // chapter.rtf is open as a text: chapter.txt's copy is not written over it.
  G().settings.set(line::BackupFolder, path(QStringLiteral("backup")));
  LoadTextFiles(text);
  ASSERT_EQ(active()->caption(), text);
  active()->TXTextControl1->setSelText(QStringLiteral("new "));
  prompts().clear();
  openOptions([](frmSavingOptions &w) { w.DirectSave(); });
  EXPECT_EQ(readFile(kept), QByteArray("{\\rtf1\\ansi My own chapter\\par}"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The RTF copy could not be written:")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("A text of yours has this name")));
  EXPECT_EQ(readFile(text), QByteArray("new draft"));
  EXPECT_EQ(altered(), 0);
}

// An untitled text has no file of its own: Direct save asks for a name
// rather than write over what another run's untitled text was saved as
// under the same name in the backup folder.
TEST_F(ScribeSavingOptionsTest, DirectSaveOfAnUntitledTextAsksForANameFirst) {
  QDir().mkpath(path(QStringLiteral("backup")));
  start();
  G().settings.set(line::BackupFolder, path(QStringLiteral("backup")));
  G().settings.set(1102, 1);
  DocumentWindowBase *w = NewUntitledDocument();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->caption().contains(kUntitledBase));
  const QString earlier = w->caption();
  const QByteArray kept = "{\\rtf1\\ansi Written by an earlier run\\par}";
  ASSERT_EQ(QFileInfo(earlier).absolutePath(), QFileInfo(path(QStringLiteral("backup/x"))).absolutePath());
  writeFile(QStringLiteral("backup/") + QFileInfo(earlier).fileName(), kept);
  w->TXTextControl1->setSelText(QStringLiteral("new words"));
  int asked = 0;
  QString answer;
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> {
    ++asked;
    return answer.isEmpty() ? std::nullopt : std::optional<QString>(answer);
  });
  openOptions([](frmSavingOptions &o) { o.DirectSave(); });
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(readFile(QStringLiteral("backup/") + QFileInfo(earlier).fileName()), kept);
  EXPECT_EQ(w->caption(), earlier);
  answer = path(QStringLiteral("named.rtf"));
  openOptions([](frmSavingOptions &o) { o.DirectSave(); });
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(readFile(QStringLiteral("backup/") + QFileInfo(earlier).fileName()), kept);
  EXPECT_EQ(w->caption(), answer);
  EXPECT_TRUE(readFile(QStringLiteral("named.rtf")).contains("new words"));
}

// Direct save's RTF copy replaces the last copy of its name unasked, so
// never through a link of that name: the file it leads to stays as it was,
// the copy is said not written, and the text itself is saved.
TEST_F(ScribeSavingOptionsTest, DirectSavesRtfCopyIsNeverWrittenThroughALink) {
  QDir().mkpath(path(QStringLiteral("backup")));
  const QString other = writeFile(QStringLiteral("mine.rtf"), "{\\rtf1\\ansi Mine\\par}");
  ASSERT_TRUE(QFile::link(other, path(QStringLiteral("backup/chapter.rtf"))));
  const QString text = writeFile(QStringLiteral("chapter.txt"), "draft");
  start(text);
  G().settings.set(1102, 1);
  G().settings.set(line::BackupFolder, path(QStringLiteral("backup")));
  active()->TXTextControl1->setSelText(QStringLiteral("new "));
  prompts().clear();
  openOptions([](frmSavingOptions &w) { w.DirectSave(); });
  EXPECT_EQ(readFile(QStringLiteral("mine.rtf")), QByteArray("{\\rtf1\\ansi Mine\\par}"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The RTF copy could not be written:")))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(readFile(QStringLiteral("chapter.txt")), QByteArray("new draft"));
  EXPECT_EQ(altered(), 0);
}

// A PDF or a workbook cannot be opened again as the text: saving to such a
// name writes the file, but the text keeps its own name and stays to be
// saved, so that closing it still asks.
TEST_F(ScribeSavingOptionsTest, ACustomSaveToAPdfNameWritesACopyAndTheTextStaysToBeSaved) {
  const QString file = writeFile(QStringLiteral("letter.txt"), "old");
  start(file);
  active()->TXTextControl1->setSelText(QStringLiteral("new "));
  ASSERT_NE(altered(), 0);
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> { return path(QStringLiteral("letter.pdf")); });
  G().MinuteCounter = 4;
  openOptions([&](frmSavingOptions &w) {
    w.iGrid1->setCurCell(3, 2);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(w.iGrid1->view(), &enter);
    EXPECT_FALSE(w.ImageFileOK->isHidden());
  });
  EXPECT_TRUE(readFile(QStringLiteral("letter.pdf")).startsWith("%PDF"));
  EXPECT_EQ(active()->caption(), file);
  EXPECT_NE(altered(), 0);
  EXPECT_TRUE(active()->TXTextControl1->dataChanged());
  EXPECT_EQ(readFile(QStringLiteral("letter.txt")), QByteArray("old"));
  EXPECT_EQ(G().MinuteCounter, 4);
}

// A save made here starts the timed backup's minutes anew, as every save
// of the text does.
TEST_F(ScribeSavingOptionsTest, ASaveHereStartsTheBackupMinutesAnew) {
  start(writeFile(QStringLiteral("a.txt"), "old"));
  active()->TXTextControl1->setSelText(QStringLiteral("new "));
  G().MinuteCounter = 4;
  openOptions([](frmSavingOptions &w) { w.DirectSave(); });
  EXPECT_EQ(readFile(QStringLiteral("a.txt")), QByteArray("new old"));
  EXPECT_EQ(G().MinuteCounter, 1);
}

// The window saves the text it was opened on: "Show back&ups" there lists
// the copies but opens none as a text, which would take that text's place.
TEST_F(ScribeSavingOptionsTest, EditingABackupFromShowBackupsOpensNothing) {
  QDir().mkpath(path(QStringLiteral("bk")));
  writeFile(QStringLiteral("bk/_VH_Scribe_BackUp_1.TXT"), "the copy");
  const QString file = writeFile(QStringLiteral("a.txt"), "text");
  start(file);
  G().settings.set(line::BackupFolder, path(QStringLiteral("bk")));
  int shown = 0;
  frmBackup::setRunner([&](frmBackup &b) {
    ++shown;
    ASSERT_EQ(b.ListView1->topLevelItemCount(), 1);
    ASSERT_EQ(b.ListView1->topLevelItem(0)->text(0), QStringLiteral("_VH_Scribe_BackUp_1.TXT"));
    b.ListView1->setCurrentItem(b.ListView1->topLevelItem(0));
    b.EditCurrentFile();
  });
  openOptions([&](frmSavingOptions &w) {
    QAction *backups = w.findChild<QAction *>(QStringLiteral("mnuBackups"));
    ASSERT_TRUE(backups);
    EXPECT_EQ(backups->text(), QStringLiteral("Show back&ups"));
    backups->trigger();
    w.iGrid2->setCurCell(5, 2);
    w.RunViewGridCommand();
  });
  frmBackup::setRunner({});
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(active()->caption(), file);
  int open = 0;
  for (int slot = 1; slot <= G().DocumentSlots.size(); ++slot) open += DocumentInSlot(slot) ? 1 : 0;
  EXPECT_EQ(open, 1);
}

// The File menu names the window's command as the program does.
TEST_F(ScribeSavingOptionsTest, TheFileMenuCallsItMoreOptions) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  QAction *item = main->action(QStringLiteral("mnuSavingOptions"));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->text(), QStringLiteral("More opt&ions"));
  EXPECT_EQ(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+F12")));
}

TEST_F(ScribeSavingOptionsTest, AFailedSaveOpensTheWindowAndTheGridKeysMoveBetweenGrids) {
  const QString file = writeFile(QStringLiteral("a.txt"), "old text");
  start(file);
  active()->TXTextControl1->setSelText(QStringLiteral("new "));
  savingOptionsShown = 0;
  {
    vh::test::WriteLimit full(4);
    ASSERT_TRUE(full.active());
    main->runCommand(QStringLiteral("mnuFile_Save"));
  }
  EXPECT_EQ(savingOptionsShown, 1);
  EXPECT_EQ(readFile(QStringLiteral("a.txt")), QByteArray("old text"));
  openOptions([&](frmSavingOptions &w) {
    auto key = [](Grid *g, int k) {
      QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, k == Qt::Key_2 ? QStringLiteral("2") : QString());
      QCoreApplication::sendEvent(g->view(), &e);
    };
    w.show();
    w.activateWindow();
    QApplication::setActiveWindow(&w);
    w.iGrid1->view()->setFocus();
    QCoreApplication::processEvents();
    key(w.iGrid1, Qt::Key_2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.iGrid2->isAncestorOf(QApplication::focusWidget())) << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
    // "Loaded files", row 8 of the save grid.
    const int before = loadListShown;
    w.iGrid1->setCurCell(8, 2);
    key(w.iGrid1, Qt::Key_Return);
    EXPECT_EQ(loadListShown, before + 1);
    // "Show thumbnails" opens the thumbnails over this window.
    prompts().clear();
    w.iGrid2->setCurCell(2, 2);
    key(w.iGrid2, Qt::Key_Return);
    EXPECT_TRUE(prompts().messages.isEmpty());
    frmThumbnails *thumbs = nullptr;
    for (QWidget *top : QApplication::topLevelWidgets())
      if (auto *t = qobject_cast<frmThumbnails *>(top); t && t->isVisible()) thumbs = t;
    ASSERT_NE(thumbs, nullptr);
    EXPECT_EQ(thumbs->TextPage.size(), active()->TXTextControl1->currentPages());
    thumbs->close();
    w.close();
  });
  EXPECT_EQ(savingOptionsShown, 2);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// The document properties from More saving options' "File properties"
// (Ctrl+L) and before a save when line 766 asks for them.
TEST_F(ScribeSavingOptionsTest, FilePropertiesShowTheKeywordsWithCommasAndSaveIntoTheTextsSlot) {
  const QString file = writeFile(QStringLiteral("Letter.txt"), "text");
  start(file);
  DocumentSlot &slot = G().DocumentSlots[active()->Tag - 1];
  slot.Title = QStringLiteral("Old title");
  slot.Keywords = QStringLiteral("boats\tquay");
  G().settings.set(767, 1);
  G().settings.set(769, QStringLiteral("Ann"));
  int shown = 0;
  frmTextProperties::setRunner([&](frmTextProperties &p) {
    ++shown;
    EXPECT_EQ(p.Text_Title->text(), QStringLiteral("Letter.txt"));  // "Auto use file name" is on
    EXPECT_EQ(p.Text_Keywords->text(), QStringLiteral("boats,quay"));
    p.chkAutoUseYourName->click();
    EXPECT_EQ(p.Text_Author->text(), QStringLiteral("Ann"));
    p.Text_Keywords->setText(QStringLiteral("boats, nets"));
    p.cmdSave->click();
  });
  openOptions([](frmSavingOptions &w) {
    w.iGrid2->setCurCell(3, 2);
    w.RunViewGridCommand();
  });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(slot.Title, QStringLiteral("Letter.txt"));
  EXPECT_EQ(slot.Author, QStringLiteral("Ann"));
  EXPECT_EQ(slot.Keywords, QStringLiteral("boats, nets"));
  EXPECT_EQ(G().settings.number(768), 1);
  // Cancel stores nothing; a save as RTF asks first when line 766 says so.
  frmTextProperties::setRunner([&](frmTextProperties &p) {
    ++shown;
    p.Text_Subject->setText(QStringLiteral("never"));
    p.cmdCancel->click();
  });
  G().settings.set(766, 1);
  G().settings.set(line::StandardFileDialog, 1);
  setFileDialogHook([this](const FileDialogRequest &) -> std::optional<QString> { return path(QStringLiteral("Letter.rtf")); });
  main->runCommand(QStringLiteral("mnuFile_SaveAs"));
  frmTextProperties::setRunner({});
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(slot.Subject.isEmpty());
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// The side bar's "Direct save" row: Save, Save as, Save all and Close, also
// by the keys S, A, L and X on its buttons.
TEST_F(ScribeSavingOptionsTest, TheSideBarsDirectSaveSavesTheTextByItsKeys) {
  const QString file = writeFile(QStringLiteral("a.txt"), "old");
  start(file);
  active()->TXTextControl1->setText(QStringLiteral("new"));
  int shown = 0;
  frmSaveDirect::setRunner([&](frmSaveDirect &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Save file(s) directly"));
    QKeyEvent s(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, QStringLiteral("s"));
    QCoreApplication::sendEvent(w.gbsaveAll, &s);
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QCoreApplication::sendEvent(w.gbSave, &x);
  });
  main->RunDockstripCommand(4);
  frmSaveDirect::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(readFile(QStringLiteral("a.txt")), QByteArray("new"));
  EXPECT_EQ(altered(), 0);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// Properties changed in the window are kept in the file only by its next
// save: an RTF text whose properties changed counts as altered, and the
// save writes them; saving them unchanged, or for a plain text, whose file
// keeps none, alters nothing.
TEST_F(ScribeSavingOptionsTest, ChangedPropertiesMarkTheTextAlteredSoThatTheyAreNotLostAtClose) {
  const QString file = writeFile(QStringLiteral("Sea.rtf"), "{\\rtf1\\ansi Tides\\par}");
  start(file);
  ASSERT_EQ(altered(), 0);
  const auto properties = [this](std::function<void(frmTextProperties &)> edit) {
    frmTextProperties::setRunner([edit](frmTextProperties &p) {
      edit(p);
      p.cmdSave->click();
    });
    openOptions([](frmSavingOptions &w) {
      w.iGrid2->setCurCell(3, 2);
      w.RunViewGridCommand();
    });
    frmTextProperties::setRunner({});
  };
  properties([](frmTextProperties &) {});
  EXPECT_EQ(altered(), 0);
  properties([](frmTextProperties &p) { p.Text_Subject->setText(QStringLiteral("Sea notes")); });
  EXPECT_EQ(altered(), -1);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_EQ(altered(), 0);
  EXPECT_TRUE(readFile(QStringLiteral("Sea.rtf")).contains("Sea notes"));

  LoadTextFiles(writeFile(QStringLiteral("Plain.txt"), "words"));
  ASSERT_TRUE(active()->caption().endsWith(QLatin1String("Plain.txt")));
  properties([](frmTextProperties &p) { p.Text_Subject->setText(QStringLiteral("Not kept")); });
  EXPECT_EQ(altered(), 0);
}

// From the settings window's "File &properties" with no text open: the
// fields stay empty and "&Save" keeps none of the choices.
TEST_F(ScribeSavingOptionsTest, DocumentPropertiesWithoutATextStoreNothing) {
  start();
  ASSERT_EQ(active(), nullptr);
  G().settings.set(769, QStringLiteral("Ann"));
  int shown = 0;
  frmTextProperties::setRunner([&](frmTextProperties &p) {
    ++shown;
    EXPECT_TRUE(p.Text_Title->text().isEmpty());
    EXPECT_TRUE(p.Text_Keywords->text().isEmpty());
    p.chkAutoUseFileName->click();
    p.txtYourUserName->setText(QStringLiteral("Bob"));
    p.chkAutoUseYourName->click();
    p.cmdSave->click();
    EXPECT_EQ(p.result(), int(QDialog::Accepted));
  });
  frmParameters::setRunner([](frmParameters &w) {
    QAction *a = w.findChild<QAction *>(QStringLiteral("mnuFileProperties"));
    ASSERT_TRUE(a);
    a->trigger();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  frmParameters::setRunner({});
  frmTextProperties::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(G().settings.text(769), QStringLiteral("Ann"));
  EXPECT_EQ(G().settings.number(767), 0);
  EXPECT_EQ(G().settings.number(768), 0);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// "Centre" puts the window over the texts: with the side bar shown, the
// middle of what the main window has beside the bar; without it, the
// middle of the main window.
TEST_F(ScribeSavingOptionsTest, CentreStandsOverTheTextsBesideTheSideBar) {
  start(writeFile(QStringLiteral("letter.txt"), "words"));
  main->show();
  for (const int shown : {1, 0}) {
    SCOPED_TRACE(shown);
    G().settings.set(570, shown);
    main->DisplaySideButtonBar();
    QWidget *bar = main->findChild<QWidget *>(QStringLiteral("dockSideBar"));
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->isVisible(), shown == 1);
    const int side = shown == 1 ? bar->width() : 0;
    openOptions([&](frmSavingOptions &w) {
      w.cmdCentre->click();
      const QRect m = main->frameGeometry();
      EXPECT_EQ(w.x(), m.left() + (m.width() - side - w.width()) / 2 + side);
      EXPECT_EQ(w.y(), m.top() + (m.height() - w.height()) / 2);
    });
  }
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// "View disk version" shows the text's own file in the text window; saving
// there would write over the file behind the document window's back, whose
// next save would undo it.  The text window refuses.
TEST_F(ScribeSavingOptionsTest, TheDiskVersionShownHereIsNotSavedOverTheTextsFile) {
  const QString file = writeFile(QStringLiteral("letter.txt"), "on disk\r\n");
  start(file);
  bool shown = false;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &t) {
    shown = true;
    EXPECT_TRUE(t.ThisTextCtrl->text().contains(QStringLiteral("on disk")));
    t.ThisTextCtrl->setSelStart(0);
    t.ThisTextCtrl->setSelText(QStringLiteral("edited there "));
    prompts().clear();
    t.mnuSave->trigger();
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("This file is open in another window")))
        << prompts().messages[0].text.toStdString();
  });
  // The edit made there is given up when the window closes.
  answerSaveQuestion(closedecision::NoSave);
  openOptions([](frmSavingOptions &w) { w.ViewDiskVersion(); });
  frm_RTF_HTM::setRunner({});
  EXPECT_TRUE(shown);
  frmMyMsgBox::setRunner({});
  EXPECT_EQ(readFile(QStringLiteral("letter.txt")), QByteArray("on disk\r\n"));
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// The properties given in this window's "File properties" are written by
// its own saves too: Save as RTF puts title, author and keywords into the
// file, as Ctrl+S does, where they stood only in the text's slot and were
// lost once the save had cleared the altered mark.
TEST_F(ScribeSavingOptionsTest, ItsSavesWriteThePropertiesGivenInFileProperties) {
  start(writeFile(QStringLiteral("Report.txt"), "words"));
  frmTextProperties::setRunner([](frmTextProperties &p) {
    p.Text_Title->setText(QStringLiteral("Harbour report"));
    p.Text_Author->setText(QStringLiteral("Jörg Ändersson"));
    p.Text_Keywords->setText(QStringLiteral("boats, nets"));
    p.cmdSave->click();
  });
  setFileDialogHook([this](const FileDialogRequest &) -> std::optional<QString> { return path(QStringLiteral("Report.rtf")); });
  openOptions([](frmSavingOptions &w) {
    w.iGrid2->setCurCell(3, 2);
    w.RunViewGridCommand();
    w.SaveAsRtf();
  });
  frmTextProperties::setRunner({});
  EXPECT_EQ(active()->caption(), path(QStringLiteral("Report.rtf")));
  EXPECT_EQ(altered(), 0);
  TextControl back;
  ASSERT_TRUE(back.load(path(QStringLiteral("Report.rtf")), textformat::Rtf));
  EXPECT_EQ(back.documentInfo(6), QStringLiteral("Harbour report"));
  EXPECT_EQ(back.documentInfo(41), QStringLiteral("Jörg Ändersson"));
  EXPECT_TRUE(back.documentInfo(43).contains(QStringLiteral("nets"))) << back.documentInfo(43).toStdString();
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

// Every activation gives the focus to the grid that last had it, also
// when the window comes back from one it opened.
TEST_F(ScribeSavingOptionsTest, EveryActivationGivesTheFocusToTheGridThatHadItLast) {
  start(writeFile(QStringLiteral("letter.txt"), "words"));
  main->show();
  frmBackup::setRunner([](frmBackup &b) { b.show(); b.activateWindow(); QApplication::processEvents(); });
  QWidget *focused = nullptr;
  openOptions([&](frmSavingOptions &w) {
    w.show();
    w.activateWindow();
    QApplication::processEvents();
    w.cmdGridOne->click();
    QApplication::processEvents();
    w.cmdExit->setFocus();
    QApplication::processEvents();
    w.ShowBackups();
    w.activateWindow();
    QApplication::processEvents();
    focused = QApplication::focusWidget();
    EXPECT_TRUE(focused == w.iGrid1 || (focused && w.iGrid1->isAncestorOf(focused)))
        << (focused ? focused->metaObject()->className() : "none") << " "
        << (focused ? focused->objectName().toStdString() : std::string());
    w.close();
  });
  frmBackup::setRunner({});
}

}  // namespace
}  // namespace vh::scribe
