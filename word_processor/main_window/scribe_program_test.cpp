#include <QAction>
#include <QBuffer>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QScreen>
#include <QGuiApplication>
#include <QTextEdit>
#include <QTest>
#include <QSet>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "common/core/file_helpers.h"
#include "common/core/load_list_window.h"
#include "common/core/loaded_files_panel.h"
#include "common/core/loaded_files_size_window.h"
#include "common/core/overwrite_prompt.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/core/saved_files_report.h"
#include "common/file_dialogs/file_information_window.h"
#include <QTreeWidget>
#include "common/platform/system/test_write_limit.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/elided_label.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/file_save.h"
#include "word_processor/core/recent_list.h"
#include "word_processor/core/scribe_messages.h"
#include "common/file_dialogs/quick_copy_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

const QByteArray kRichText =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\info{\\title Letter}{\\author Mara}"
    "{\\creatim\\yr2020\\mo5\\dy4\\hr9\\min30}}\\paperw11907\\paperh16840\n"
    "{\\header \\pard Running head\\par}\n"
    "\\pard First paragraph with a note{\\super\\chftn{\\footnote \\pard{\\super\\chftn} The note.}} here.\\par\n"
    "\\pard Second {\\*\\atrfstart 7}paragraph{\\*\\atrfend 7}{\\*\\atnid MB}{\\*\\atnauthor Mara Berg}\\chatn "
    "{\\*\\annotation{\\*\\atnref 7}\\pard\\plain \\chatn Check this.\\par}.\\par}";

QString messagesText(const QList<MessageRequest> &messages) {
  QString all;
  for (const MessageRequest &m : messages) all += m.text + QStringLiteral("\n---\n");
  return all;
}

TEST_F(ScribeTest, AFirstStartSaysTheSettingsAreMissingAndTheExitWritesThem) {
  ResetGlobal(folder());
  G().frame = main.get();
  main->startUp(QString());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.first().text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_EQ(openWindows(), 0);  // the empty-text setting is off
  EXPECT_TRUE(main->close());
  EXPECT_EQ(readFile(kSettingsFileName).count("\r\n"), 1245);
  EXPECT_TRUE(QFileInfo::exists(path(kRecentFileName)));
}

TEST_F(ScribeTest, AltFThenAInTheFileMenuIsSaveAsAlone) {
  start();
  QMenu *file = main->findChild<QMenu *>(QStringLiteral("mnuFile"));
  ASSERT_NE(file, nullptr);
  QStringList withA;
  for (QAction *a : file->actions()) {
    const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
    if (amp >= 0 && amp + 1 < a->text().size() && a->text().at(amp + 1).toUpper() == QLatin1Char('A'))
      withA << a->text();
  }
  EXPECT_EQ(withA, QStringList{"Save &as...   ( F10 )"});
}

TEST_F(ScribeTest, OpenTypeSaveCloseAndReopenKeepsTextHeaderNoteAndComment) {
  const QString file = writeFile(QStringLiteral("letter.rtf"), kRichText);
  start(file);
  DocumentWindow *w = active();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->caption(), file);
  const QString before = w->TXTextControl1->text();
  EXPECT_TRUE(before.contains(QStringLiteral("Running head")));
  w->TXTextControl1->setSelStart(0);
  w->TXTextControl1->setSelText(QStringLiteral("Typed. "));
  EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, -1);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Save")));
  EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, 0);
  const QByteArray saved = readFile(QStringLiteral("letter.rtf"));
  EXPECT_TRUE(saved.contains("\\footnote"));
  EXPECT_TRUE(saved.contains("\\header"));
  EXPECT_TRUE(saved.contains("{\\title Letter}{\\author Mara}{\\creatim\\yr2020\\mo5\\dy4\\hr9\\min30}"));
  EXPECT_TRUE(saved.contains("{\\revtim"));  // the save's date
  EXPECT_TRUE(saved.contains("{\\*\\atnid MB}{\\*\\atnauthor Mara Berg}\\chatn {\\*\\annotation{\\*\\atnref 7}\\pard\\plain \\chatn Check this.\\par}"));
  w->subWindow()->close();
  EXPECT_EQ(openWindows(), 0);
  LoadTextFiles(file);
  ASSERT_NE(active(), nullptr);
  // What is typed at the start of the text goes to the body, after the
  // running header, not into the header.
  const qsizetype body = before.indexOf(QStringLiteral("Running head")) + 12;
  EXPECT_EQ(active()->TXTextControl1->text(), before.left(body) + QStringLiteral("Typed. ") + before.mid(body));
  EXPECT_TRUE(saved.contains("{\\header\\pard\\plain{\\f1 Running head}}")) << saved.constData();
  const DocumentSlot &slot = G().DocumentSlots[active()->Tag - 1];
  EXPECT_EQ(slot.Title, QStringLiteral("Letter"));
  EXPECT_EQ(slot.Author, QStringLiteral("Mara"));
  EXPECT_EQ(slot.Created, QDateTime(QDate(2020, 5, 4), QTime(9, 30)));
}

TEST_F(ScribeTest, AFileThatCannotBeReadOpensNoWindowAndIsNeverEmptied) {
  start();
  const QByteArray garbage("\x01\x02\x03 not rich text at all", 26);
  const QString file = writeFile(QStringLiteral("broken.docx"), garbage);
  const QString folderName = path(QStringLiteral("folder.rtf"));
  QDir().mkpath(folderName);
  prompts().clear();
  LoadTextFiles(folderName);
  EXPECT_EQ(openWindows(), 0);
  EXPECT_TRUE(messagesText(prompts().messages).contains(QStringLiteral("This file could not be loaded:")));
  EXPECT_EQ(readFile(QStringLiteral("broken.docx")), garbage);
  Q_UNUSED(file);
}

TEST_F(ScribeTest, AFailedSaveKeepsTheTextAlteredAndTheWindowOpen) {
  const QString file = writeFile(QStringLiteral("a.txt"), "old text");
  start(file);
  DocumentWindow *w = active();
  ASSERT_NE(w, nullptr);
  w->TXTextControl1->setSelText(QStringLiteral("new "));
  prompts().clear();
  {
    // Every write stops after a few bytes, as on a full disk.
    vh::test::WriteLimit full(4);
    ASSERT_TRUE(full.active());
    main->runCommand(QStringLiteral("mnuFile_Save"));
    EXPECT_TRUE(messagesText(prompts().messages).contains(QStringLiteral("Error saving file:")));
    EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, -1);
    answerSaveQuestion(closedecision::DirectSave);
    w->subWindow()->close();
  }
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(readFile(QStringLiteral("a.txt")), QByteArray("old text"));
}

TEST_F(ScribeTest, AFailedSaveLeavesThePreviousVersionOfTheFileInformationAsItWas) {
  const QString file = writeFile(QStringLiteral("dated.txt"), "old text");
  {
    QFile dated(file);
    ASSERT_TRUE(dated.open(QIODevice::ReadWrite));
    ASSERT_TRUE(dated.setFileTime(QDateTime(QDate(2020, 5, 1), QTime(12, 0)), QFileDevice::FileModificationTime));
  }
  start(file);
  DocumentWindow *w = active();
  ASSERT_NE(w, nullptr);
  QString previous;
  frmTxtInfo::setRunner([&](frmTxtInfo &) {
    previous = Host::current().value(QStringLiteral("FileInfoPreviousSave")).toString();
  });
  w->TXTextControl1->setSelText(QStringLiteral("first "));
  main->runCommand(QStringLiteral("mnuFile_Save"));
  ASSERT_EQ(G().DocumentSlots[w->Tag - 1].Altered, 0);
  main->runCommand(QStringLiteral("mnuFile_Info"));
  EXPECT_EQ(previous, QStringLiteral("01/05/2020 12:00:00"));
  w->TXTextControl1->setSelText(QStringLiteral("second "));
  {
    vh::test::WriteLimit full(4);
    ASSERT_TRUE(full.active());
    main->runCommand(QStringLiteral("mnuFile_Save"));
  }
  ASSERT_EQ(G().DocumentSlots[w->Tag - 1].Altered, -1);
  // The version on disk is still the first save; the one before it stays
  // the previous version.
  previous.clear();
  main->runCommand(QStringLiteral("mnuFile_Info"));
  frmTxtInfo::setRunner({});
  EXPECT_EQ(previous, QStringLiteral("01/05/2020 12:00:00"));
  answerSaveQuestion(closedecision::NoSave);
}

TEST_F(ScribeTest, SaveAsOntoAFolderFailsAndTheTextStaysAlteredUnderItsName) {
  const QString file = writeFile(QStringLiteral("kept.txt"), "old text");
  start(file);
  DocumentWindow *w = active();
  ASSERT_NE(w, nullptr);
  w->TXTextControl1->setSelText(QStringLiteral("new "));
  const QString folderName = path(QStringLiteral("a folder.txt"));
  QDir().mkpath(folderName);
  G().settings.set(line::StandardFileDialog, 1);
  setFileDialogHook([folderName](const FileDialogRequest &) -> std::optional<QString> { return folderName; });
  prompts().clear();
  main->runCommand(QStringLiteral("mnuFile_SaveAs"));
  setFileDialogHook({});
  EXPECT_TRUE(messagesText(prompts().messages).contains(QStringLiteral("Error saving file:")));
  EXPECT_EQ(w->caption(), file);
  EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, -1);
  EXPECT_TRUE(QFileInfo(folderName).isDir());
  EXPECT_EQ(readFile(QStringLiteral("kept.txt")), QByteArray("old text"));
  // Closing asks again; a cancel keeps the window and its text.
  answerSaveQuestion(closedecision::Cancel);
  w->subWindow()->close();
  EXPECT_EQ(openWindows(), 1);
  EXPECT_TRUE(w->TXTextControl1->text().startsWith(QStringLiteral("new ")));
  // During an exit, a save chosen in the question that fails keeps the
  // window and the program open.
  answerSaveQuestion(closedecision::Save);
  setFileDialogHook([folderName](const FileDialogRequest &) -> std::optional<QString> { return folderName; });
  EXPECT_FALSE(main->close());
  setFileDialogHook({});
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(G().ExitInProgress, 0);
  EXPECT_FALSE(QFileInfo::exists(path(kRecentFileName)));
}

// Save as onto an existing file shows its disk version; the text can be
// appended to it only where the file would be written back as it was read.
TEST_F(ScribeTest, SaveAsOntoAFileAppendsOnlyWhereItComesBackWholeAndNeverToAPdf) {
  start();
  const QByteArray foreign =
      "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red255\\green0\\blue0;}"
      "{\\stylesheet{\\s0 Normal;}{\\s1\\b\\fs32 heading 1;}}"
      "{\\s1\\b\\fs32 A heading\\par}\\pard\\plain {\\cf1 Red text}"
      "{\\*\\shppict{\\pict\\emfblip\\picw10\\pich10 0100000058000000}}\\par}";
  writeFile(QStringLiteral("styled.rtf"), foreign);
  {
    QPdfWriter pdf(path(QStringLiteral("page.pdf")));
    QPainter painter(&pdf);
    painter.drawText(QPointF(100, 100), QStringLiteral("A page"));
  }
  const QByteArray pdfBytes = readFile(QStringLiteral("page.pdf"));
  ASSERT_TRUE(pdfBytes.startsWith("%PDF"));
  // A rich text this program saved, with its document properties.
  LoadTextFiles(writeFile(QStringLiteral("kept.txt"), "Kept words\r\n"));
  ASSERT_NE(active(), nullptr);
  ASSERT_TRUE(SaveDocument(path(QStringLiteral("own.rtf")), active()->Tag));
  active()->subWindow()->close();
  LoadTextFiles(writeFile(QStringLiteral("draft.txt"), "Added words\r\n"));
  ASSERT_NE(active(), nullptr);
  const struct {
    const char *name;
    bool appendOffered;
  } cases[] = {{"styled.rtf", false}, {"page.pdf", false}, {"own.rtf", true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString name = QString::fromLatin1(c.name);
    int prompts_shown = 0;
    bool offered = false, readOnly = false;
    frmAskOverwrite::setRunner([&](frmAskOverwrite &p) {
      ++prompts_shown;
      QAction *append = p.findChild<QAction *>(QStringLiteral("mnuAppend"));
      ASSERT_TRUE(append);
      offered = p.cmdAppend->isEnabled() && !p.cmdAppend->isHidden() && append->isEnabled() && append->isVisible();
      readOnly = p.TXTextControl1->editor()->isReadOnly();
      prompts().queueAnswer(mb::Yes);  // to the beginning
      if (append->isEnabled()) append->trigger();
      p.cmdNo->click();
    });
    frmMyGetFile::setRunner([&](frmMyGetFile &d) {
      d.show();
      d.txtFileName->setText(name);
      d.cmdRetrieve->click();
      // "NO" and Append both leave the dialog open for another name.
      if (d.isVisible()) d.Cancel();
    });
    prompts().clear();
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_SaveAs")));
    frmMyGetFile::setRunner({});
    frmAskOverwrite::setRunner({});
    EXPECT_EQ(prompts_shown, 1);
    EXPECT_EQ(offered, c.appendOffered);
    EXPECT_EQ(readOnly, !c.appendOffered);
    EXPECT_EQ(active()->caption(), path(QStringLiteral("draft.txt")));
  }
  EXPECT_EQ(readFile(QStringLiteral("styled.rtf")), foreign);
  EXPECT_EQ(readFile(QStringLiteral("page.pdf")), pdfBytes);
  TextControl back;
  ASSERT_TRUE(back.load(path(QStringLiteral("own.rtf")), textformat::Rtf));
  EXPECT_TRUE(back.text().startsWith(QStringLiteral("Added words"))) << back.text().toStdString();
  EXPECT_TRUE(back.text().contains(QStringLiteral("Kept words")));
}

TEST_F(ScribeTest, SaveAsOntoAFileAnotherWindowHoldsIsRefused) {
  start();
  const QString a = writeFile(QStringLiteral("a.txt"), "first"), b = writeFile(QStringLiteral("b.txt"), "second");
  LoadTextFiles(a);
  LoadTextFiles(b);
  ASSERT_EQ(active()->caption(), b);
  active()->TXTextControl1->setSelText(QStringLiteral("changed "));
  G().settings.set(line::StandardFileDialog, 1);
  const QString other = QDir(folder()).filePath(QStringLiteral("sub/../a.txt"));
  QDir().mkpath(path(QStringLiteral("sub")));
  setFileDialogHook([other](const FileDialogRequest &) -> std::optional<QString> { return other; });
  prompts().clear();
  main->runCommand(QStringLiteral("mnuFile_SaveAs"));
  setFileDialogHook({});
  EXPECT_TRUE(messagesText(prompts().messages).contains(QStringLiteral("has already been loaded")));
  EXPECT_EQ(readFile(QStringLiteral("a.txt")), QByteArray("first"));
  EXPECT_EQ(active()->caption(), b);
}

// In the suite's own dialog, a save name another text window holds is
// refused before its disk version is offered: neither "Overwrite: YES" nor
// "Append" may change that window's file behind its back.
TEST_F(ScribeTest, TheSaveDialogNeitherReplacesNorAppendsToAFileAnotherWindowHolds) {
  start();
  const QString a = writeFile(QStringLiteral("a.txt"), "First\r\n");
  LoadTextFiles(a);
  LoadTextFiles(writeFile(QStringLiteral("b.txt"), "second"));
  ASSERT_EQ(active()->caption(), path(QStringLiteral("b.txt")));
  int promptsShown = 0;
  frmAskOverwrite::setRunner([&](frmAskOverwrite &p) {
    ++promptsShown;
    prompts().queueAnswer(mb::Yes);  // to the beginning
    p.cmdAppend->click();
    p.cmdYes->click();
  });
  bool stayedOpen = false;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    d.show();
    d.txtFileName->setText(QStringLiteral("a.txt"));
    d.cmdRetrieve->click();
    stayedOpen = d.isVisible();
    if (d.isVisible()) d.Cancel();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_SaveAs")));
  frmMyGetFile::setRunner({});
  frmAskOverwrite::setRunner({});
  EXPECT_EQ(promptsShown, 0);
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(messagesText(prompts().messages).contains(QStringLiteral("has already been loaded")))
      << messagesText(prompts().messages).toStdString();
  EXPECT_EQ(readFile(QStringLiteral("a.txt")), QByteArray("First\r\n"));
  EXPECT_EQ(active()->caption(), path(QStringLiteral("b.txt")));
}

// A PDF cannot be opened again as the text: Save as to a PDF name writes
// the file, but the text keeps its own name and stays to be saved, so that
// closing it still asks and nothing is lost with the window.
TEST_F(ScribeTest, SaveAsToAPdfNameWritesACopyAndTheTextKeepsItsNameAndIsStillToBeSaved) {
  const QString file = writeFile(QStringLiteral("letter.txt"), "old");
  start(file);
  DocumentWindow *w = active();
  ASSERT_NE(w, nullptr);
  w->TXTextControl1->setSelText(QStringLiteral("new "));
  G().settings.set(line::StandardFileDialog, 1);
  const QString pdf = path(QStringLiteral("letter.pdf"));
  setFileDialogHook([pdf](const FileDialogRequest &) -> std::optional<QString> { return pdf; });
  prompts().clear();
  main->runCommand(QStringLiteral("mnuFile_SaveAs"));
  setFileDialogHook({});
  EXPECT_TRUE(readFile(QStringLiteral("letter.pdf")).startsWith("%PDF"));
  EXPECT_TRUE(messagesText(prompts().messages).contains(QStringLiteral("This file was written as a copy of the text")));
  EXPECT_EQ(w->caption(), file);
  EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, -1);
  EXPECT_EQ(readFile(QStringLiteral("letter.txt")), QByteArray("old"));
  // Closing with "Save" to a PDF name again keeps the window and its text.
  answerSaveQuestion(closedecision::Save);
  setFileDialogHook([pdf](const FileDialogRequest &) -> std::optional<QString> { return pdf; });
  w->subWindow()->close();
  setFileDialogHook({});
  EXPECT_EQ(openWindows(), 1);
  EXPECT_TRUE(w->TXTextControl1->text().startsWith(QStringLiteral("new ")));
  // Ctrl+S then saves the text under its own name.
  main->runCommand(QStringLiteral("mnuFile_Save"));
  EXPECT_EQ(readFile(QStringLiteral("letter.txt")), QByteArray("new old"));
  EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, 0);
}

// A cut-off rich text file loads as far as it can be read; saving the text
// over that file asks first, and No leaves the file whole and the text to
// be saved.  Saved under another name, the text is whole there.
TEST_F(ScribeTest, SavingATextReadOnlyInPartOverItsFileAsksFirst) {
  const QByteArray cut = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard First part\\par\\pard Second par";
  const QString file = writeFile(QStringLiteral("cut.rtf"), cut);
  start();
  prompts().clear();
  LoadTextFiles(file);
  DocumentWindow *w = active();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(messagesText(prompts().messages).contains(QStringLiteral("was loaded as far as it could be read")))
      << messagesText(prompts().messages).toStdString();
  w->TXTextControl1->setSelStart(0);
  w->TXTextControl1->setSelText(QStringLiteral("Typed. "));
  const struct {
    const char *command;
    int answer;
  } refusals[] = {{"mnuFile_Save", mb::No}, {"mnuFile_SaveAll", mb::No}};
  QStringList failed;
  frmSavedAlteredFiles::setRunner([&](frmSavedAlteredFiles &) { failed = G().FailedNames; });
  for (const auto &r : refusals) {
    SCOPED_TRACE(r.command);
    prompts().clear();
    prompts().queueAnswer(r.answer);
    main->runCommand(QString::fromLatin1(r.command));
    EXPECT_TRUE(messagesText(prompts().messages).contains(QStringLiteral("could be read only in part")))
        << messagesText(prompts().messages).toStdString();
    EXPECT_EQ(readFile(QStringLiteral("cut.rtf")), cut);
    EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, -1);
  }
  frmSavedAlteredFiles::setRunner({});
  // Save all names it among the texts not saved.
  EXPECT_EQ(failed, QStringList{QStringLiteral("cut.rtf")});
  // Closing with a direct save that is refused keeps the window.
  answerSaveQuestion(closedecision::DirectSave);
  prompts().queueAnswer(mb::No);
  w->subWindow()->close();
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(readFile(QStringLiteral("cut.rtf")), cut);
  // Yes is the user's choice: the file then holds the text as it stands,
  // and a later save asks no more.
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  main->runCommand(QStringLiteral("mnuFile_Save"));
  EXPECT_NE(readFile(QStringLiteral("cut.rtf")), cut);
  EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, 0);
  w->TXTextControl1->setSelText(QStringLiteral("More. "));
  prompts().clear();
  main->runCommand(QStringLiteral("mnuFile_Save"));
  EXPECT_FALSE(messagesText(prompts().messages).contains(QStringLiteral("could be read only in part")));
}

// A workbook opens as the text of its cells.  Saving that text over the
// workbook would lose its formulas and sheets, so Save, Save all and the
// close question's direct save ask first, and No leaves the workbook as it was.
TEST_F(ScribeTest, SavingAWorkbooksTextOverTheWorkbookAsksFirst) {
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
      << "LibreOffice (soffice) is not installed";
  const QString book = path(QStringLiteral("book.xlsx"));
  {
    TextControl cells;
    cells.setText(QStringLiteral("Name\tValue\r\nA\t5"));
    ASSERT_TRUE(cells.save(book, textformat::Xlsx));
  }
  const QByteArray before = readFile(QStringLiteral("book.xlsx"));
  start();
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // "Apparently not a text file:" ... "Load anyway?"
  LoadTextFiles(book);
  DocumentWindow *w = active();
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->caption(), book);
  ASSERT_TRUE(w->TXTextControl1->text().contains(QStringLiteral("Value")));
  w->TXTextControl1->setSelStart(0);
  w->TXTextControl1->setSelText(QStringLiteral("Typed "));
  for (const char *command : {"mnuFile_Save", "mnuFile_SaveAll"}) {
    SCOPED_TRACE(command);
    prompts().clear();
    prompts().queueAnswer(mb::No);
    frmSavedAlteredFiles::setRunner([](frmSavedAlteredFiles &) {});
    main->runCommand(QString::fromLatin1(command));
    frmSavedAlteredFiles::setRunner({});
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("This file is a workbook")))
        << prompts().messages[0].text.toStdString();
    // Shown whole, not cut off into details.
    EXPECT_TRUE(splitLongMessage(prompts().messages[0].text).details.isEmpty());
    EXPECT_EQ(readFile(QStringLiteral("book.xlsx")), before);
    EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, -1);
  }
  // Closing with a direct save that is refused keeps the window.
  answerSaveQuestion(closedecision::DirectSave);
  prompts().clear();
  prompts().queueAnswer(mb::No);
  w->subWindow()->close();
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(readFile(QStringLiteral("book.xlsx")), before);
}

// A plain text whose bytes would not come back as they are (a broken
// UTF-16 pair, lines that end in more than one way) is not saved over its
// file without a Yes; one whose bytes do (Windows-1252 with its unused
// codes) is saved as usual.
TEST_F(ScribeTest, SavingAPlainTextOverBytesOrLineEndsItCouldNotReadAsTheyAreAsksFirst) {
  const struct {
    const char *name;
    QByteArray bytes;
    const char *asks;  // what the question says, or nullptr
  } cases[] = {
      {"broken.txt", QByteArray("\xFF\xFE" "a\x00\x00\xD8" "b\x00", 8), "fit no character of its encoding"},
      {"codes.txt", QByteArray("ab\x81\x8D\x8F\x90\x9D cd\r\n"), nullptr},
      {"mixed.txt", QByteArray("one\r\ntwo\nthree\r"), "lines of this file end in more than one way"},
      {"cut.txt", QByteArray("Gr\xC3\xBC\xC3\x9F" "e aus M\xC3\xBCnchen\r\nzweite \xC3"), "holds UTF-8 characters"},
      {"stray.txt", QByteArray("M\xC3\xBCnchen \xFC ist"), "holds UTF-8 characters"},
      {"ansi.txt", QByteArray("Gr\xFC\xDF" "e aus M\xFCnchen \xC4\xE4"), nullptr},
  };
  start();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    DocumentWindow *w = openWritten(c.name, c.bytes);
    ASSERT_NE(w, nullptr);
    w->TXTextControl1->setSelStart(w->TXTextControl1->textLength());
    w->TXTextControl1->setSelText(QStringLiteral("x"));
    prompts().clear();
    prompts().queueAnswer(mb::No);
    main->runCommand(QStringLiteral("mnuFile_Save"));
    const bool asked = c.asks && messagesText(prompts().messages).contains(QLatin1String(c.asks));
    EXPECT_EQ(asked, c.asks != nullptr) << messagesText(prompts().messages).toStdString();
    if (c.asks) {
      EXPECT_EQ(readFile(QLatin1String(c.name)), c.bytes);
      EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, -1);
    } else {
      EXPECT_EQ(readFile(QLatin1String(c.name)), c.bytes + "x");
      EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, 0);
    }
  }
}

// A rich text whose pictures or objects the reader drops, a plain text
// named as rich text, and a Word document that came in through a
// conversion are not saved over their file without a Yes: Save, the saving
// options' direct save and the close question's direct save all ask, and
// No leaves the file as it was.  A rich text whose picture is kept saves
// without a question.
TEST_F(ScribeTest, SavingOverARichTextOrDocumentItCouldNotReadWholeAsksFirst) {
  QByteArray png;
  {
    QImage dot(4, 4, QImage::Format_RGB32);
    dot.fill(Qt::red);
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    dot.save(&buffer, "PNG");
  }
  const QByteArray keptPicture = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Before {\\pict\\pngblip\\picw4\\pich4 " +
                                 png.toHex() + "}After\\par}";
  struct Case {
    const char *name;
    QByteArray bytes;
    const char *asks;  // what the question says, or nullptr
  };
  std::vector<Case> cases = {
      {"picture.rtf",
       "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Before {\\pict\\wmetafile8\\picw100\\pich100 "
       "0100090000035000000000002700000000000400000003010800050000000b0200000000050000000c02640064000400000004010d00}"
       "After\\par}",
       "pictures, embedded objects or characters"},
      {"object.rtf",
       "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Table {\\object\\objemb{\\*\\objclass Excel.Sheet.8}"
       "{\\*\\objdata 0105000002000000}{\\result Shown result}} end\\par}",
       "pictures, embedded objects or characters"},
      {"plain.rtf", "Only plain words here.\r\n", "named as rich text but holds plain text"},
      {"kept.rtf", keptPicture, nullptr},
  };
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
      << "LibreOffice (soffice) is not installed";
  {
    TextControl made;
    made.setText(QStringLiteral("A letter in Word's form."));
    ASSERT_TRUE(made.save(path(QStringLiteral("letter.docx")), textformat::Docx));
    cases.push_back({"letter.docx", readFile(QStringLiteral("letter.docx")), "converted into the text when it was loaded"});
  }
  start();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    DocumentWindow *w = openWritten(c.name, c.bytes);
    ASSERT_NE(w, nullptr);
    w->TXTextControl1->setSelStart(0);
    w->TXTextControl1->setSelText(QStringLiteral("Typed "));
    prompts().clear();
    prompts().queueAnswer(mb::No);
    main->runCommand(QStringLiteral("mnuFile_Save"));
    const bool asked = c.asks && messagesText(prompts().messages).contains(QLatin1String(c.asks));
    EXPECT_EQ(asked, c.asks != nullptr) << messagesText(prompts().messages).toStdString();
    if (!c.asks) {
      EXPECT_NE(readFile(QLatin1String(c.name)), c.bytes);
      EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, 0);
      continue;
    }
    EXPECT_EQ(readFile(QLatin1String(c.name)), c.bytes);
    EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, -1);
    // The saving options' direct save, from the text's own command.
    frmSavingOptions::setRunner([](frmSavingOptions &options) { options.DirectSave(); });
    prompts().clear();
    prompts().queueAnswer(mb::No);  // save over the file?
    prompts().queueAnswer(mb::No);  // try again with another name?
    main->runCommand(QStringLiteral("mnuSavingOptions"));
    frmSavingOptions::setRunner([this](frmSavingOptions &) { ++savingOptionsShown; });
    EXPECT_TRUE(messagesText(prompts().messages).contains(QLatin1String(c.asks)))
        << messagesText(prompts().messages).toStdString();
    EXPECT_EQ(readFile(QLatin1String(c.name)), c.bytes);
    EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, -1);
    // Closing with a direct save that is refused keeps the window.
    const int before = openWindows();
    answerSaveQuestion(closedecision::DirectSave);
    prompts().clear();
    prompts().queueAnswer(mb::No);
    w->subWindow()->close();
    frmMyMsgBox::setRunner({});
    EXPECT_EQ(openWindows(), before);
    EXPECT_EQ(readFile(QLatin1String(c.name)), c.bytes);
  }
}

// A plain text is written back in the line ends it was read with: saved
// unedited it stays byte for byte as it was, and an edit changes only
// itself.
TEST_F(ScribeTest, SavingAPlainTextKeepsTheLineEndsItWasReadWith) {
  const struct {
    const char *name;
    QByteArray bytes;
    QByteArray edited;
  } cases[] = {
      {"lf.txt", "Gr\xC3\xBC\xC3\x9F""e\nzweite Zeile\n", "Neu Gr\xC3\xBC\xC3\x9F""e\nzweite Zeile\n"},
      {"ansi_lf.lst", "M\xFCnchen\n\x80 zwei\n\ndrei", "Neu M\xFCnchen\n\x80 zwei\n\ndrei"},
      {"cr.txt", "eins\rzwei\r", "Neu eins\rzwei\r"},
      {"crlf.txt", "eins\r\nzwei\r\n", "Neu eins\r\nzwei\r\n"},
  };
  start();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    DocumentWindow *w = openWritten(c.name, c.bytes);
    ASSERT_NE(w, nullptr);
    main->runCommand(QStringLiteral("mnuFile_Save"));
    EXPECT_EQ(readFile(QLatin1String(c.name)), c.bytes);
    w->TXTextControl1->setSelStart(0);
    w->TXTextControl1->setSelText(QStringLiteral("Neu "));
    main->runCommand(QStringLiteral("mnuFile_Save"));
    EXPECT_EQ(readFile(QLatin1String(c.name)), c.edited);
    EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, 0);
  }
}

// A web page written elsewhere keeps its scripts, style sheets and
// comments only in its source; its text is not saved over it without a Yes.
// A page without them, or one this program wrote, is saved as usual.
TEST_F(ScribeTest, SavingTheTextOfAPageWithScriptsOverThePageAsksFirst) {
  start();
  const auto edit = [&](const QString &file) {
    LoadTextFiles(file);
    DocumentWindow *w = active();
    EXPECT_EQ(w->caption(), file);
    w->TXTextControl1->setSelStart(0);
    w->TXTextControl1->setSelText(QStringLiteral("x"));
    prompts().clear();
    return w;
  };
  const auto asked = [&] { return messagesText(prompts().messages).contains(QStringLiteral("scripts, style sheets")); };
  const QByteArray scripted("<html><head><script>var kept = 1;</script></head><body><!-- note --><p>Hello</p></body></html>");
  const QString page = writeFile(QStringLiteral("scripted.htm"), scripted);
  DocumentWindow *w = edit(page);
  prompts().queueAnswer(mb::No);
  main->runCommand(QStringLiteral("mnuFile_Save"));
  EXPECT_TRUE(asked()) << messagesText(prompts().messages).toStdString();
  EXPECT_EQ(readFile(QStringLiteral("scripted.htm")), scripted);
  EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, -1);
  frmMyMsgBox::setRunner(
      [](frmMyMsgBox &) { Host::current().setValue(QStringLiteral("CloseFileDecision"), closedecision::NoSave); });
  w->subWindow()->close();
  frmMyMsgBox::setRunner({});
  EXPECT_EQ(readFile(QStringLiteral("scripted.htm")), scripted);

  const QString plain = writeFile(QStringLiteral("plain.htm"), "<html><body><p>Hello</p></body></html>");
  for (int round : {1, 2}) {  // then the page as this program wrote it
    SCOPED_TRACE(round);
    w = edit(plain);
    main->runCommand(QStringLiteral("mnuFile_Save"));
    EXPECT_FALSE(asked()) << messagesText(prompts().messages).toStdString();
    EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, 0);
    w->subWindow()->close();
  }
  EXPECT_TRUE(readFile(QStringLiteral("plain.htm")).contains("xxHello"));
}

TEST_F(ScribeTest, ABackupCopyThatCannotBeWrittenIsSaidAndTheFileIsSaved) {
  start();
  G().settings.set(line::AlwaysSaveBackup, QStringLiteral("1"));
  G().BackupFolders = {folder() + QStringLiteral("|") + path(QStringLiteral("no such folder"))};
  const QString file = writeFile(QStringLiteral("c.txt"), "old");
  LoadTextFiles(file);
  active()->TXTextControl1->setSelText(QStringLiteral("new "));
  prompts().clear();
  main->runCommand(QStringLiteral("mnuFile_Save"));
  EXPECT_TRUE(messagesText(prompts().messages).contains(QStringLiteral("The backup copy could not be written:")));
  EXPECT_EQ(readFile(QStringLiteral("c.txt")), QByteArray("new old"));
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, 0);
  // Save all lists the copy among the files not saved, never as saved.
  active()->TXTextControl1->setSelStart(0);
  active()->TXTextControl1->setSelText(QStringLiteral("all "));
  QStringList saved, failed;
  frmSavedAlteredFiles::setRunner([&](frmSavedAlteredFiles &report) {
    for (int i = 0; i < report.ListView1->topLevelItemCount(); ++i) saved << report.ListView1->topLevelItem(i)->text(0);
    for (int i = 0; i < report.lstNotSaved->topLevelItemCount(); ++i)
      failed << report.lstNotSaved->topLevelItem(i)->text(0);
  });
  main->runCommand(QStringLiteral("mnuFile_SaveAll"));
  EXPECT_EQ(readFile(QStringLiteral("c.txt")), QByteArray("all new old"));
  EXPECT_EQ(saved, QStringList{QStringLiteral("c.txt")});
  EXPECT_EQ(failed, QStringList{QStringLiteral("c_(backup).txt")});
  // With the folder there the copy is written and listed as saved.
  QDir(folder()).mkdir(QStringLiteral("no such folder"));
  active()->TXTextControl1->setSelText(QStringLiteral("more "));
  saved.clear();
  failed.clear();
  main->runCommand(QStringLiteral("mnuFile_SaveAll"));
  frmSavedAlteredFiles::setRunner({});
  EXPECT_EQ(saved, (QStringList{QStringLiteral("c.txt"), QStringLiteral("c_(backup).txt")}));
  EXPECT_TRUE(failed.isEmpty());
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("no such folder/c_(backup).txt"))));
}

// The Save all report takes the program's window style as it opens:
// white in the flat style, its own look with the button colours on.
TEST_F(ScribeTest, TheSavedFilesReportTakesTheWindowStyle) {
  start(writeFile(QStringLiteral("e.txt"), "old"));
  struct Case {
    int colours, flat;
    QColor window;
  };
  const QColor own = QApplication::palette().color(QPalette::Window);
  const Case cases[] = {{0, 1, Qt::white}, {1, 1, own}, {0, 0, own}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.colours * 10 + c.flat);
    G().settings.set(line::ButtonColours, c.colours);
    G().settings.set(line::Windows10Style, c.flat);
    active()->TXTextControl1->setSelText(QStringLiteral("new "));
    QColor window;
    frmSavedAlteredFiles::setRunner([&](frmSavedAlteredFiles &report) { window = report.palette().color(QPalette::Window); });
    main->runCommand(QStringLiteral("mnuFile_SaveAll"));
    frmSavedAlteredFiles::setRunner({});
    EXPECT_EQ(window, c.window);
  }
}

// The backup copy of a save is named after the text; a file of that name
// opened as a text of its own is that window's, and a copy written over it
// would go again at the window's next save.
TEST_F(ScribeTest, ABackupCopyIsNeverWrittenOverATextOpenInAnotherWindow) {
  const QString copy = writeFile(QStringLiteral("d_(backup).txt"), "my own words");
  start(copy);
  G().settings.set(line::AlwaysSaveBackup, QStringLiteral("1"));
  G().settings.set(line::BackupAsRtf, 0);
  G().BackupFolders = {folder() + QStringLiteral("|") + folder()};
  const QString file = writeFile(QStringLiteral("d.txt"), "old");
  LoadTextFiles(file);
  ASSERT_EQ(active()->caption(), file);
  active()->TXTextControl1->setSelText(QStringLiteral("new "));
  prompts().clear();
  main->runCommand(QStringLiteral("mnuFile_Save"));
  EXPECT_EQ(readFile(QStringLiteral("d.txt")), QByteArray("new old"));
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, 0) << "the text itself is saved";
  EXPECT_EQ(readFile(QStringLiteral("d_(backup).txt")), QByteArray("my own words"));
  EXPECT_TRUE(messagesText(prompts().messages).contains(QStringLiteral("The backup copy could not be written:")))
      << messagesText(prompts().messages).toStdString();
  // Save all names the copy among the files not saved.
  active()->TXTextControl1->setSelText(QStringLiteral("all "));
  QStringList failed;
  frmSavedAlteredFiles::setRunner([&](frmSavedAlteredFiles &report) {
    for (int i = 0; i < report.lstNotSaved->topLevelItemCount(); ++i)
      failed << report.lstNotSaved->topLevelItem(i)->text(0);
  });
  main->runCommand(QStringLiteral("mnuFile_SaveAll"));
  frmSavedAlteredFiles::setRunner({});
  EXPECT_EQ(failed, QStringList{QStringLiteral("d_(backup).txt")});
  EXPECT_EQ(readFile(QStringLiteral("d_(backup).txt")), QByteArray("my own words"));
}

// The backup copy is written unasked, so never through a link of its name:
// to another file of the user's, or to a place where its target is gone.
TEST_F(ScribeTest, ABackupCopyIsNeverWrittenThroughALink) {
  start();
  G().settings.set(line::AlwaysSaveBackup, QStringLiteral("1"));
  G().settings.set(line::BackupAsRtf, 0);
  const QString other = writeFile(QStringLiteral("other.txt"), "other words");
  QDir().mkpath(path(QStringLiteral("gone")));
  const struct {
    const char *name;
    QString target;
  } links[] = {{"a", other}, {"b", path(QStringLiteral("gone/made.txt"))}};
  for (const auto &l : links) {
    SCOPED_TRACE(l.name);
    ASSERT_TRUE(QFile::link(l.target, path(QLatin1String(l.name) + QStringLiteral("_(backup).txt"))));
    const QByteArray name = QByteArray(l.name).append(".txt");
    DocumentWindow *w = openWritten(name.constData(), "old");
    ASSERT_NE(w, nullptr);
    w->TXTextControl1->setSelText(QStringLiteral("new "));
    prompts().clear();
    main->runCommand(QStringLiteral("mnuFile_Save"));
    EXPECT_EQ(readFile(QLatin1String(l.name) + QStringLiteral(".txt")), QByteArray("new old"));
    EXPECT_EQ(G().DocumentSlots[w->Tag - 1].Altered, 0) << "the text itself is saved";
    EXPECT_TRUE(messagesText(prompts().messages).contains(QStringLiteral("The backup copy could not be written:")))
        << messagesText(prompts().messages).toStdString();
  }
  EXPECT_EQ(readFile(QStringLiteral("other.txt")), QByteArray("other words"));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("gone/made.txt"))));
}

TEST_F(ScribeTest, SettingsThatCannotBeWrittenAtExitAreSaidEvenWithErrorMessagesOff) {
  start();
  G().settings.set(line::ShowErrorMessages, 0);
  G().settingsPath = path(QStringLiteral("no such folder/VH_Scribe.ini"));
  prompts().clear();
  EXPECT_TRUE(main->close());
  EXPECT_TRUE(messagesText(prompts().messages).contains(QStringLiteral("VH_Scribe.ini")));
}

TEST_F(ScribeTest, SaveOfAnUntitledTextAsksForANameAndOneFileIsNeverOpenedTwice) {
  G().settings.set(line::StartWithEmptyText, 1);
  writeFile(kSettingsFileName, QByteArray());
  start();
  G().settings.set(line::StartWithEmptyText, 1);
  ASSERT_EQ(openWindows(), 0);
  main->runCommand(QStringLiteral("mnuFile_New"));
  DocumentWindow *w = active();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->caption(), QDir(folder()).filePath(QStringLiteral("Untitled_1.rtf")));
  w->TXTextControl1->setSelText(QStringLiteral("Fresh"));
  G().settings.set(line::StandardFileDialog, 1);
  const QString target = path(QStringLiteral("fresh.rtf"));
  setFileDialogHook([target](const FileDialogRequest &r) -> std::optional<QString> {
    EXPECT_EQ(r.kind, FileDialogRequest::Save);
    return target;
  });
  main->runCommand(QStringLiteral("mnuFile_Save"));
  setFileDialogHook({});
  // The bucket file was offered first; "Save text to custom file" asked the name.
  EXPECT_EQ(saveUntitledShown, 1);
  EXPECT_EQ(w->caption(), target);
  EXPECT_TRUE(QFileInfo(target).isFile());
  // The same file under another name of it is refused.
  prompts().clear();
  LoadTextFiles(QDir(folder()).filePath(QStringLiteral("./fresh.rtf")));
  EXPECT_EQ(openWindows(), 1);
  EXPECT_TRUE(messagesText(prompts().messages).contains(QStringLiteral("This file has already been loaded:")));
  EXPECT_EQ(loadListShown, 1);
}

TEST_F(ScribeTest, TheListOfOpenTextsPreviewsTheBeginningAndSwitches) {
  start();
  const QString a = writeFile(QStringLiteral("a.txt"), "alpha text");
  const QString b = writeFile(QStringLiteral("b.txt"), QByteArray(9000, 'b'));
  LoadTextFiles(a);
  LoadTextFiles(b);
  const int slotA = G().DocumentWindows[0]->Tag;
  QString previewed;
  frmLoadList::setRunner([&](frmLoadList &list) {
    previewed = list.RichTextBox1->toPlainText();
    Host::current().setValue(QStringLiteral("ChosenDocumentSlot"), slotA);
  });
  main->runCommand(QStringLiteral("mnuFile_AreLoaded"));
  EXPECT_EQ(previewed, QString(8194, QLatin1Char('b')));
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->caption(), a);
}

// In the list of open texts Alt+S is "&Small Explorer" alone; the switch
// to the selected text is "Switch to &text".
TEST_F(ScribeTest, TheListOfOpenTextsSwitchesOnItsOwnMenuLetter) {
  start();
  const QString a = writeFile(QStringLiteral("a.txt"), "alpha text");
  LoadTextFiles(a);
  DocumentWindow *b = openWritten("b.txt", "beta text");
  ASSERT_NE(b, nullptr);
  test::AltKeys keys;
  QString switchCaption;
  frmLoadList::setRunner([&](frmLoadList &list) {
    keys = test::altKeysOf(list);
    QAction *choose = list.findChild<QAction *>(QStringLiteral("mnuSwitch"));
    ASSERT_NE(choose, nullptr);
    switchCaption = choose->text();
    list.FileTree->setCurrentItem(list.FileTree->topLevelItem(0)->child(0));
    choose->trigger();
  });
  main->runCommand(QStringLiteral("mnuFile_AreLoaded"));  // F8
  EXPECT_EQ(switchCaption, QStringLiteral("Switch to &text"));
  EXPECT_TRUE(keys.shared.isEmpty()) << keys.shared.join(QStringLiteral("; ")).toStdString();
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->caption(), a);
}

TEST_F(ScribeTest, FileInformationNamesTheTextAndCountsItsParagraphs) {
  start();
  G().settings.set(line::CountParagraphs, 1);
  G().settings.set(line::MinParagraphSize, 3);
  const QString file = writeFile(QStringLiteral("info.txt"), "first line\r\nsecond line\r\nx\r\nlast");
  LoadTextFiles(file);
  QString name, paragraphs;
  frmTxtInfo::setRunner([&](frmTxtInfo &) {
    name = Host::current().value(QStringLiteral("FileInfoName")).toString();
    paragraphs = Host::current().value(QStringLiteral("FileInfoParagraphs")).toString();
  });
  main->runCommand(QStringLiteral("mnuFile_Info"));
  frmTxtInfo::setRunner({});
  EXPECT_EQ(name, QStringLiteral("info.txt"));
  EXPECT_EQ(paragraphs, QStringLiteral("2"));  // "x" is too short, "last" has no line end
}

TEST_F(ScribeTest, FileInformationOpensInTheListOfLoadedTextsWhereEnterSwitches) {
  start();
  LoadTextFiles(writeFile(QStringLiteral("a.txt"), "alpha"));
  LoadTextFiles(writeFile(QStringLiteral("b.txt"), "beta"));
  const int slotA = G().DocumentWindows[0]->Tag;
  bool listHadFocus = false;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    listHadFocus = info.focusWidget() == info.ListView1;
    if (!listHadFocus) return;
    info.ListView1->setCurrentItem(info.ListView1->findItems(QStringLiteral("a.txt"), Qt::MatchExactly, 1).value(0));
    QTest::keyClick(info.ListView1, Qt::Key_Return);
  });
  main->runCommand(QStringLiteral("mnuFile_Info"));
  frmTxtInfo::setRunner({});
  EXPECT_TRUE(listHadFocus);
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->Tag, slotA);
}

TEST_F(ScribeTest, FileInformationGivesTheTextsPagesAndSectionsRightAfterItWasOpened) {
  start();
  G().settings.set(line::CountParagraphs, 1);
  const QString file = writeFile(QStringLiteral("two.rtf"), "{\\rtf1\\ansi first part\\par\\sect second part\\par}");
  LoadTextFiles(file);
  ASSERT_TRUE(active());
  ASSERT_EQ(active()->TXTextControl1->sectionCount(), 2);
  QString pages, sections;
  frmTxtInfo::setRunner([&](frmTxtInfo &) {
    pages = Host::current().value(QStringLiteral("FileInfoPages")).toString();
    sections = Host::current().value(QStringLiteral("FileInfoSections")).toString();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Info")));
  frmTxtInfo::setRunner({});
  // Nothing has counted the pages yet; the information counts them itself.
  EXPECT_EQ(pages, QString::number(active()->TXTextControl1->currentPages()));
  EXPECT_NE(pages, QStringLiteral("-1"));
  EXPECT_EQ(sections, QStringLiteral("2"));
}

// Lines, sections and words are told whether paragraphs are counted or
// not; only the pages and paragraphs wait for the count.  No figure of a
// text shown before may stand for the text shown now.
TEST_F(ScribeTest, FileInformationTellsLinesSectionsAndWordsOfThisTextWithOrWithoutCounting) {
  start();
  struct Seen {
    QString lines, sections, words, pages, paragraphs;
  } seen;
  frmTxtInfo::setRunner([&](frmTxtInfo &) {
    const Host &h = Host::current();
    seen = {h.value(QStringLiteral("FileInfoLines")).toString(), h.value(QStringLiteral("FileInfoSections")).toString(),
            h.value(QStringLiteral("FileInfoWords")).toString(), h.value(QStringLiteral("FileInfoPages")).toString(),
            h.value(QStringLiteral("FileInfoParagraphs")).toString()};
  });
  G().settings.set(line::CountParagraphs, 1);
  LoadTextFiles(writeFile(QStringLiteral("long.txt"), "a b c d e\r\nf g h\r\ni j\r\nk\r\nl m n o\r\n"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Info")));
  EXPECT_EQ(seen.words, QStringLiteral("15"));
  EXPECT_FALSE(seen.paragraphs.isEmpty());
  EXPECT_FALSE(seen.pages.isEmpty());
  G().settings.set(line::CountParagraphs, 0);
  LoadTextFiles(writeFile(QStringLiteral("short.rtf"), "{\\rtf1\\ansi one two\\par\\sect three\\par}"));
  ASSERT_EQ(active()->TXTextControl1->sectionCount(), 2);
  seen = {};
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Info")));
  frmTxtInfo::setRunner({});
  TextControl *t = active()->TXTextControl1;
  EXPECT_EQ(seen.lines, QString::number(t->lineFromChar(int(t->text().size())) + 1));
  EXPECT_EQ(seen.sections, QStringLiteral("2"));
  EXPECT_EQ(seen.words, QStringLiteral("3"));
  EXPECT_EQ(seen.pages, QString());
  EXPECT_EQ(seen.paragraphs, QString());
}

TEST_F(ScribeTest, TheLoadedFilesPaneListsTheTextsAndMarksAnAlteredOne) {
  G().settings.set(line::ShowLoadedFiles, 1);
  start();
  G().settings.set(line::ShowLoadedFiles, 1);
  main->picLoadedFiles->ArrangeLoadedFilesPanel();
  const QString a = writeFile(QStringLiteral("a.txt"), "a"), b = writeFile(QStringLiteral("b.txt"), "b");
  LoadTextFiles(a);
  LoadTextFiles(b);
  active()->TXTextControl1->setSelText(QStringLiteral("changed "));
  main->ListLoadedDocuments();
  QTreeWidget *list = main->picLoadedFiles->lvLoadedFiles;
  ASSERT_EQ(list->topLevelItemCount(), 2);
  EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("[1]"));
  EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("[2] *"));
  EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("b.txt"));
  // Switching to the first row brings its text forward.
  list->setCurrentItem(list->topLevelItem(0));
  main->picLoadedFiles->SwitchToSelected();
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->caption(), a);
}

// Two texts of one name in two folders (umlauts, Cyrillic) are two rows,
// each reaching its own text; a minimised text comes back in the look of
// the text in front, normal or maximised; a row whose text has closed
// reaches nothing once the list is refilled.
TEST_F(ScribeTest, TheLoadedFilesListReachesTheChosenTextMinimisedOrOfASharedName) {
  start();
  main->show();
  QDir(folder()).mkpath(QStringLiteral("Ordner Ä"));
  QDir(folder()).mkpath(QStringLiteral("Папка"));
  const QString a = writeFile(QStringLiteral("Ordner Ä/Grüße.txt"), "alpha");
  const QString b = writeFile(QStringLiteral("Папка/Grüße.txt"), "beta");
  const QString c = writeFile(QStringLiteral("c.txt"), "gamma");
  LoadTextFiles(a);
  DocumentWindow *first = active();
  LoadTextFiles(b);
  DocumentWindow *second = active();
  LoadTextFiles(c);
  DocumentWindow *third = active();
  ASSERT_TRUE(first && second && third);
  ASSERT_EQ(QSet<DocumentWindow *>({first, second, third}).size(), 3);
  third->subWindow()->showNormal();
  first->subWindow()->showMinimized();
  second->showDocument();
  second->subWindow()->showNormal();
  QApplication::processEvents();
  main->findChild<QAction *>(QStringLiteral("mnuWindow_ShowLoadedFiles"))->trigger();
  QTreeWidget *list = main->picLoadedFiles->lvLoadedFiles;
  ASSERT_EQ(list->topLevelItemCount(), 3);
  EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("Grüße.txt"));
  EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("Grüße.txt"));
  EXPECT_EQ(list->topLevelItem(1)->text(2), QFileInfo(b).absolutePath());
  // Enter on the second row: the text of the Cyrillic folder.
  list->setCurrentItem(list->topLevelItem(1));
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(active(), second);
  // Enter on the first row: the minimised text, normal as the one in front.
  list->setCurrentItem(list->topLevelItem(0));
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(active(), first);
  EXPECT_FALSE(first->subWindow()->isMinimized());
  EXPECT_FALSE(first->subWindow()->isMaximized());
  // Minimised again, and reached from a maximised text: maximised.
  first->subWindow()->showMinimized();
  second->showDocument();
  second->subWindow()->showMaximized();
  QApplication::processEvents();
  main->ListLoadedDocuments();
  list->setCurrentItem(list->topLevelItem(0));
  main->picLoadedFiles->cmdLFSwitchToText->click();
  EXPECT_EQ(active(), first);
  EXPECT_TRUE(first->subWindow()->isMaximized());
  // The last text closed: its row is gone and the others still reach theirs.
  answerSaveQuestion(2);
  third->subWindow()->close();
  QApplication::processEvents();
  main->ListLoadedDocuments();
  ASSERT_EQ(list->topLevelItemCount(), 2);
  list->setCurrentItem(list->topLevelItem(1));
  QTest::keyClick(list, Qt::Key_Return);
  EXPECT_EQ(active(), second);
}

// The right button chooses the row as it goes down and opens the list's
// menu when it is let go; its "Switch to text" reaches that row's text.
TEST_F(ScribeTest, TheLoadedFilesMenuOpensWhenTheRightButtonIsLetGo) {
  start();
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  LoadTextFiles(writeFile(QStringLiteral("a.txt"), "alpha"));
  DocumentWindow *first = active();
  LoadTextFiles(writeFile(QStringLiteral("b.txt"), "beta"));
  ASSERT_NE(active(), first);
  main->findChild<QAction *>(QStringLiteral("mnuWindow_ShowLoadedFiles"))->trigger();
  LoadedFilesPanel *panel = main->picLoadedFiles;
  QTreeWidget *list = panel->lvLoadedFiles;
  QMenu *popup = panel->findChild<QMenu *>(QStringLiteral("mnuPopup"));
  ASSERT_TRUE(popup);
  QApplication::processEvents();
  const QPoint at = list->visualItemRect(list->topLevelItem(0)).center();
  QTest::mousePress(list->viewport(), Qt::RightButton, {}, at);
  EXPECT_FALSE(popup->isVisible()) << "opened as the button went down";
  EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
  QTest::mouseRelease(list->viewport(), Qt::RightButton, {}, at);
  EXPECT_TRUE(popup->isVisible());
  popup->actions()[0]->trigger();
  popup->hide();
  EXPECT_EQ(active(), first);
}

// Ctrl+Alt+S and Alt+X in the loaded-files list switch the focus as they
// do in the side bar: out of the list to the command grid, and from there
// to the text.
TEST_F(ScribeTest, TheSwitchFocusKeysOfTheLoadedFilesListLeaveTheList) {
  start();
  const QString a = writeFile(QStringLiteral("a.txt"), "a");
  LoadTextFiles(a);
  main->findChild<QAction *>(QStringLiteral("mnuWindow_ShowLoadedFiles"))->trigger();
  QTreeWidget *list = main->picLoadedFiles->lvLoadedFiles;
  ASSERT_FALSE(main->picLoadedFiles->isHidden());
  const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {{Qt::Key_X, Qt::AltModifier},
                                                            {Qt::Key_S, Qt::ControlModifier | Qt::AltModifier}};
  for (const auto &[key, mods] : keys) {
    list->setFocus();
    ASSERT_EQ(main->focusWidget(), list);
    QTest::keyClick(list, key, mods);
    QWidget *now = main->focusWidget();
    EXPECT_NE(now, list) << QKeySequence(key | mods).toString().toStdString();
    EXPECT_TRUE(now == main->iGrid1 || now == active()->TXTextControl1->editor())
        << QKeySequence(key | mods).toString().toStdString();
  }
}

// Moving or resizing the pane by its own buttons, the focus on them, leaves
// the text that was being worked on the active one.
TEST_F(ScribeTest, TheLoadedFilesPanesButtonsKeepTheActiveText) {
  start();
  G().settings.set(line::ShowLoadedFiles, 0);
  const QString a = writeFile(QStringLiteral("a.txt"), "a"), b = writeFile(QStringLiteral("b.txt"), "b");
  LoadTextFiles(a);
  LoadTextFiles(b);
  main->show();
  main->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  main->findChild<QAction *>(QStringLiteral("mnuWindow_ShowLoadedFiles"))->trigger();
  LoadedFilesPanel *panel = main->picLoadedFiles;
  ASSERT_FALSE(panel->isHidden());
  DocumentWindow *second = active();
  ASSERT_NE(second, nullptr);
  ASSERT_EQ(second->windowTitle(), b);
  for (int i = 0; i < 4; ++i) {
    panel->cmdLFPosition->setFocus();
    ASSERT_TRUE(panel->cmdLFPosition->hasFocus());
    QTest::keyClick(panel->cmdLFPosition, Qt::Key_Space);
    EXPECT_EQ(active(), second) << "after step " << i + 1;
  }
  panel->lvLoadedFiles->setFocus();
  frmLoadedFilesWinPosition::setRunner([](frmLoadedFilesWinPosition &w) {
    w.lstValues->setCurrentRow(6);
    w.cmdPresetSize->click();
  });
  panel->cmdLFSize->click();
  frmLoadedFilesWinPosition::setRunner({});
  EXPECT_EQ(active(), second);
  // Esc hides the pane and the keys go back to the text.
  QTest::keyClick(panel->lvLoadedFiles, Qt::Key_Escape);
  EXPECT_TRUE(panel->isHidden());
  EXPECT_EQ(active(), second);
  EXPECT_TRUE(second->isAncestorOf(QApplication::focusWidget()));
}

// "Loaded &files pane" (Ctrl+F9) shows the panel; its buttons carry their
// tool tips, its pop-up menu runs them, the position steps round to where
// it began, Esc hides it, and the frame's forwarded commands carry their
// captions.
TEST_F(ScribeTest, TheLoadedFilesPaneFromItsMenuCommandWithItsButtonsMenuAndKeys) {
  start();
  G().settings.set(line::ShowLoadedFiles, 0);
  const QString a = writeFile(QStringLiteral("a.txt"), "a"), b = writeFile(QStringLiteral("b.txt"), "b");
  LoadTextFiles(a);
  LoadTextFiles(b);
  QAction *show = main->findChild<QAction *>(QStringLiteral("mnuWindow_ShowLoadedFiles"));
  ASSERT_NE(show, nullptr);
  EXPECT_EQ(show->shortcut(), QKeySequence(QStringLiteral("Ctrl+F9")));
  show->trigger();
  LoadedFilesPanel *panel = main->picLoadedFiles;
  ASSERT_FALSE(panel->isHidden());
  EXPECT_EQ(panel->lvLoadedFiles->topLevelItemCount(), 2);

  const std::pair<QPushButton *, const char *> tips[] = {
      {panel->cmdLFUpdate, "Refresh file list"},
      {panel->cmdLFExit, "Hide file list window"},
      {panel->cmdLFMakeList, "Put list of files in Windows clipboard"},
      {panel->cmdLFSwitchToText, "Switch to currently selected text"},
      {panel->cmdLFPosition, "Reposition window"},
      {panel->cmdLFSize, "Set size of window"},
      {panel->cmdLF_HoldCols, "Hold widths of columns"},
      {panel->cmdLFInfo, "Show info on selected file"}};
  for (const auto &[button, tip] : tips) EXPECT_EQ(button->toolTip(), QLatin1String(tip));

  QMenu *popup = panel->findChild<QMenu *>(QStringLiteral("mnuPopup"));
  ASSERT_NE(popup, nullptr);
  QStringList items;
  for (QAction *item : popup->actions()) items << (item->isSeparator() ? QStringLiteral("-") : item->text());
  EXPECT_EQ(items, (QStringList{"Switch to text", "Update file list", "-", "List position", "Window size", "-",
                                "File information", "List to clipboard", "Column widths", "-", "Close window"}));

  // Four steps of "Reposition window" (the menu's "List position") come back.
  const int first = Host::current().setting(QStringLiteral("LoadedFiles.Position")).toInt();
  QList<Qt::DockWidgetArea> areas;
  for (int i = 0; i < 4; ++i) {
    popup->actions()[3]->trigger();
    areas << main->dockWidgetArea(panel);
  }
  EXPECT_EQ(Host::current().setting(QStringLiteral("LoadedFiles.Position")).toInt(), first);
  EXPECT_EQ(QSet<Qt::DockWidgetArea>(areas.begin(), areas.end()).size(), 4);

  prompts().clear();
  panel->cmdLF_HoldCols->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Colums widths stored for future use."));

  QTest::keyClick(panel->lvLoadedFiles, Qt::Key_Escape);
  EXPECT_TRUE(panel->isHidden());
  EXPECT_EQ(G().settings.number(line::ShowLoadedFiles), 0);

  const std::pair<const char *, const char *> forwarded[] = {
      {"mnuQuickUndelete", "&Quick Undelete    ( Ctrl-Alt-Z )"},
      {"mnuUndoBuff", "U&ndo buffers   ( Alt-F11 )"},
      {"mnuBlkBuff", "&Block buffers   ( Alt-F12 )"},
      {"mnuView_HoldPosition", "&Hold locations in text"},
      {"mnuEdit_ViewClipboard", "Cumulative cl&ipboard"},
      {"mnuWindow_Cascade", "&Cascade"},
      {"mnuWindow_TileHorizontal", "Tile &horizontal"},
      {"mnuWindow_TileVertical", "Tile &vertical"},
      {"mnuWindow_NextWindow", "&Next window"},
      {"mnuWindow_PrevWindow", "&Previous window"}};
  for (const auto &[name, caption] : forwarded) {
    QAction *item = main->findChild<QAction *>(QLatin1String(name));
    ASSERT_NE(item, nullptr) << name;
    EXPECT_EQ(item->text(), QLatin1String(caption)) << name;
  }
}

// A recent-files list an editor saved as UTF-16 is read by its characters
// at start, and the exit writes it back with its entries whole and the
// file opened in between at the top.
TEST_F(ScribeTest, ARecentListSavedAsUtf16KeepsItsEntriesThroughStartAndExit) {
  const QString old = QStringLiteral("/texte/Grüße.rtf | 7*2024.03.07   14:05");
  const QString other = QStringLiteral("/тексты/Привет.txt | 0*2024.03.08   09:30");
  QByteArray wide("\xFF\xFE");
  const QString lines = old + QStringLiteral("\r\n") + other + QStringLiteral("\r\n");
  for (const QChar c : lines)
    wide.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
  writeFile(kRecentFileName, wide);
  const QString file = writeFile(QStringLiteral("Brief an Jörg.txt"), "Hallo\r\n");
  start();
  LoadTextFiles(file);
  ASSERT_EQ(active()->caption(), file);
  EXPECT_TRUE(main->close());
  RecentList back;
  back.read(path(kRecentFileName));
  ASSERT_EQ(back.entries.size(), 3) << messagesText(prompts().messages).toStdString();
  EXPECT_EQ(RecentList::pathOf(back.entries[0]), file);
  EXPECT_EQ(back.entries[1], old);
  EXPECT_EQ(back.entries[2], other);
  EXPECT_FALSE(readFile(kRecentFileName).contains('\0'));
}

TEST_F(ScribeTest, TheWindowPlaceIsKeptFromExitToStart) {
  QByteArray ini;
  for (int i = 1; i <= 1245; ++i)
    ini += (i == 151 ? "600" : i == 152 ? "450" : i == 153 ? "7500" : i == 154 ? "5250" : "") + QByteArray("\r\n");
  writeFile(kSettingsFileName, ini);
  start();
  EXPECT_TRUE(main->close());
  const QList<QByteArray> lines = readFile(kSettingsFileName).split('\n');
  ASSERT_GE(lines.size(), 154);
  EXPECT_EQ(lines[150], QByteArray("600\r"));
  EXPECT_EQ(lines[151], QByteArray("450\r"));
  EXPECT_EQ(lines[152], QByteArray("7500\r"));
  EXPECT_EQ(lines[153], QByteArray("5250\r"));
}

// A settings file that never held the main window's place (lines 151-154
// of 0) opens it over the whole work area.
TEST_F(ScribeTest, ANewSettingsFileOpensTheMainWindowOverTheWorkArea) {
  start();
  const std::optional<TwipsRect> area = workAreaOf(main.get());
  ASSERT_TRUE(area);
  const TwipsRect place = placementOf(main.get());
  EXPECT_EQ(place.left, area->left);
  EXPECT_EQ(place.top, area->top);
  EXPECT_EQ(place.width, area->width);
  EXPECT_EQ(place.height, area->height);
}

TEST_F(ScribeTest, TheZoomBoxFollowsTheActiveTextAndTheFileLineNamesItsFolder) {
  start();
  LoadTextFiles(writeFile(QStringLiteral("z.txt"), "zoom"));
  ASSERT_NE(active(), nullptr);
  for (const auto &[zoom, row] : {std::pair{175, QStringLiteral("175%")}, std::pair{200, QStringLiteral("200%")}}) {
    active()->TXTextControl1->setZoomFactor(zoom);
    main->SyncZoomCombo();
    EXPECT_EQ(main->cboZoom->currentText(), row);
  }
  active()->TXTextControl1->setZoomFactor(66);
  main->SyncZoomCombo();
  EXPECT_EQ(main->cboZoom->currentText(), QStringLiteral("200%"));  // no row for 66: unchanged
  EXPECT_EQ(currentFileLine(QStringLiteral("/texts/a.rtf")), QStringLiteral("a.rtf    [ /texts/ ]"));
  EXPECT_EQ(currentFileLine(QStringLiteral("bare.rtf")),
            QStringLiteral("bare.rtf    [ ") + QDir::toNativeSeparators(QDir::currentPath() + QLatin1Char('/')) +
                QStringLiteral(" ]"));
}

TEST_F(ScribeTest, ExitConfirmationNoKeepsTheSecondAndThirdWindows) {
  start();
  G().settings.set(line::ConfirmExit, QStringLiteral("1"));
  QStringList files;
  for (const char *name : {"one.txt", "two.txt", "three.txt"}) {
    files << writeFile(QLatin1String(name), "text");
    LoadTextFiles(files.last());
  }
  ASSERT_EQ(openWindows(), 3);
  int asked = 0;
  bool iconless = true;
  frmDoExit::setRunner([&asked, &iconless](frmDoExit &box) {
    // The question carries no icon, where the program's windows have one.
    const QImage icon = box.windowIcon().pixmap(16, 16).toImage();
    for (int y = 0; y < icon.height(); ++y)
      for (int x = 0; x < icon.width(); ++x)
        if (qAlpha(icon.pixel(x, y)) != 0) iconless = false;
    Host::current().DialogResult = ++asked == 2 ? 0 : 1;
  });
  EXPECT_FALSE(main->close());
  EXPECT_TRUE(iconless);
  EXPECT_FALSE(main->windowIcon().isNull());
  EXPECT_EQ(openWindows(), 2);
  EXPECT_EQ(G().ExitInProgress, 0);
  EXPECT_FALSE(QFileInfo::exists(path(kSettingsFileName + QStringLiteral(".none"))));
}

// The exit question about a text deep in folders stays on the screen and
// names both ends of its file and folder.
TEST_F(ScribeTest, TheExitQuestionAboutADeepTextStaysOnTheScreen) {
  start();
  G().settings.set(line::ConfirmExit, QStringLiteral("1"));
  const QString deep = QString(60, QLatin1Char('d'));
  QString folder = path(QStringLiteral("corpus"));
  for (int i = 0; i < 5; ++i) folder += QLatin1Char('/') + deep;
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString name = QString(120, QLatin1Char('n')) + QStringLiteral(".txt");
  QFile f(folder + QLatin1Char('/') + name);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("text");
  f.close();
  LoadTextFiles(folder + QLatin1Char('/') + name);
  ASSERT_EQ(openWindows(), 1);
  int asked = 0;
  frmDoExit::setRunner([&](frmDoExit &box) {
    ++asked;
    box.show();
    EXPECT_LE(box.width(), QGuiApplication::primaryScreen()->availableGeometry().width());
    EXPECT_EQ(box.lblFile->text(), name);
    const QString shown = elidedLabelText(*box.lblPath);
    EXPECT_LE(box.lblPath->fontMetrics().horizontalAdvance(shown), box.lblPath->contentsRect().width());
    EXPECT_TRUE(shown.endsWith(deep.right(3) + QLatin1Char('/'))) << shown.toStdString();
    Host::current().DialogResult = 0;
  });
  EXPECT_FALSE(main->close());
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(openWindows(), 1);
}

TEST_F(ScribeTest, CancelInTheSaveQuestionStopsTheExitBeforeAnyWindowCloses) {
  start();
  const QString a = writeFile(QStringLiteral("a.txt"), "a"), b = writeFile(QStringLiteral("b.txt"), "b");
  LoadTextFiles(a);
  LoadTextFiles(b);
  active()->TXTextControl1->setSelText(QStringLiteral("changed "));
  answerSaveQuestion(closedecision::Cancel);
  EXPECT_FALSE(main->close());
  EXPECT_EQ(openWindows(), 2);
  EXPECT_EQ(readFile(QStringLiteral("b.txt")), QByteArray("b"));
}

TEST_F(ScribeTest, AHandedOverFileOpensAndTheRecentListHasIt) {
  start();
  const QString file = writeFile(QStringLiteral("handed.txt"), "from the second copy");
  EXPECT_TRUE(Host::current().openFile(QStringLiteral("  ") + file + QStringLiteral(" ")));
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->caption(), file);
  EXPECT_TRUE(G().recent.entries.first().startsWith(file + QStringLiteral(" | 0*")));
  EXPECT_FALSE(Host::current().openFile(path(QStringLiteral("missing.txt"))));
}

TEST_F(ScribeTest, AnAutoReloadListOpensTheMarkedFilesAtTheirCarets) {
  const QString a = writeFile(QStringLiteral("a.txt"), "0123456789");
  const QString b = writeFile(QStringLiteral("b.txt"), "skipped");
  const QString list = writeFile(QStringLiteral("list.lst"), (a + " | 4 | Y\r\n" + b + " | 2 | N\r\n" + path("gone.txt") +
                                                               " | 1 | Y\r\n")
                                                                  .toUtf8());
  start(QStringLiteral("/a-") + list);
  EXPECT_EQ(loadListShown, 1);
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->caption(), a);
  EXPECT_EQ(active()->TXTextControl1->selStart(), 4);
  EXPECT_EQ(G().settings.text(line::CommandLineAutoReloadList), QString());
}

// Each text altered, in its own window, in the order of the names.
class ScribeAlteredTextsTest : public test::ScribeTest {
 protected:
  QList<DocumentWindow *> alteredTexts(const QStringList &names) {
    QList<DocumentWindow *> windows;
    for (const QString &name : names) {
      LoadTextFiles(writeFile(name, "text"));
      windows << active();
      windows.last()->TXTextControl1->setSelText(QStringLiteral("typed "));
    }
    return windows;
  }
};

// The closing box an altered text brings up stays on the screen however
// wide it was kept (a width kept on a larger screen).
TEST_F(ScribeAlteredTextsTest, TheClosingBoxOfATextIsNoWiderThanTheScreen) {
  start();
  const QList<DocumentWindow *> w = alteredTexts({"wide.txt"});
  const int area = QGuiApplication::primaryScreen()->availableGeometry().width();
  Host::current().keepValue(QStringLiteral("CloseBoxWidth"), pixelsToTwips(area) * 4);
  int shown = 0, width = 0;
  frmMyMsgBox::setRunner([&](frmMyMsgBox &box) {
    ++shown;
    box.show();
    width = box.width();
    box.cmdCancel->click();
  });
  w[0]->subWindow()->close();
  frmMyMsgBox::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(openWindows(), 1);
  EXPECT_LE(width, std::max(area, twipsToPixels(kClosingBoxMinWidthTwips)));
}

TEST_F(ScribeAlteredTextsTest, AnExitCancelledAtALaterTextLeavesTheTextsNotSavedEarlierAltered) {
  start();
  const QList<DocumentWindow *> w = alteredTexts({"one.txt", "two.txt", "three.txt"});
  ASSERT_EQ(openWindows(), 3);
  // "Direct save" for the first text, "No save" for the second, then
  // "Cancel" for the third.
  int asked = 0;
  frmMyMsgBox::setRunner([&asked](frmMyMsgBox &) {
    static const int answers[] = {closedecision::DirectSave, closedecision::NoSave, closedecision::Cancel};
    Host::current().setValue(QStringLiteral("CloseFileDecision"), answers[std::min(asked++, 2)]);
  });
  EXPECT_FALSE(main->close());
  ASSERT_EQ(openWindows(), 3);
  EXPECT_EQ(readFile(QStringLiteral("one.txt")), QByteArray("typed text"));
  EXPECT_EQ(G().DocumentSlots[w[0]->Tag - 1].Altered, 0);
  EXPECT_EQ(G().DocumentSlots[w[1]->Tag - 1].Altered, -1);
  // Closing that text later asks again; its changes are not dropped unasked.
  asked = 2;
  w[1]->subWindow()->close();
  EXPECT_EQ(asked, 3);
  EXPECT_EQ(openWindows(), 3);
  EXPECT_EQ(readFile(QStringLiteral("two.txt")), QByteArray("text"));
  EXPECT_EQ(G().DocumentSlots[w[1]->Tag - 1].Altered, -1);
}

TEST_F(ScribeAlteredTextsTest, AnExitConfirmationNoLeavesTheTextsStillOpenAltered) {
  start();
  G().settings.set(line::ConfirmExit, QStringLiteral("1"));
  const QList<DocumentWindow *> w = alteredTexts({"one.txt", "two.txt", "three.txt"});
  answerSaveQuestion(closedecision::NoSave);
  int asked = 0;
  frmDoExit::setRunner([&asked](frmDoExit &) { Host::current().DialogResult = ++asked == 2 ? 0 : 1; });
  EXPECT_FALSE(main->close());
  ASSERT_EQ(openWindows(), 2);
  for (DocumentWindow *open : {w[1], w[2]}) EXPECT_EQ(G().DocumentSlots[open->Tag - 1].Altered, -1) << open->caption().toStdString();
}

// Settings that reload the list "own.lst" at every start.
class ScribeAutoReloadSettingTest : public test::ScribeTest {
 protected:
  void SetUp() override {
    ScribeTest::SetUp();
    QByteArray lines;
    for (int i = 1; i <= 1245; ++i) lines += (i == 548 ? "1" : i == 671 ? ownList().toUtf8() : QByteArray()) + "\r\n";
    writeFile(kSettingsFileName, lines);
    writeFile(QStringLiteral("own.lst"), "");
    file = writeFile(QStringLiteral("a.txt"), "text");
  }
  QString ownList() const { return path(QStringLiteral("own.lst")); }
  // Starts with the command line and ends the program again.
  void startAndExit(const QString &commandLine) {
    start(commandLine);
    ASSERT_EQ(openWindows(), 1);
    ASSERT_TRUE(main->close());
    const QList<QByteArray> written = readFile(kSettingsFileName).split('\n');
    EXPECT_EQ(written.value(547), QByteArray("1\r"));
    EXPECT_EQ(written.value(670), ownList().toUtf8() + "\r");
  }
  QString file;
};

TEST_F(ScribeAutoReloadSettingTest, AStartWithAFileLeavesTheReloadAtStartOnForTheNextStart) { startAndExit(file); }

TEST_F(ScribeAutoReloadSettingTest, AStartWithAListLeavesTheListOfTheSettingsForTheNextStart) {
  startAndExit(QStringLiteral("/A-") + writeFile(QStringLiteral("other.lst"), (file + " | 0 | Y\r\n").toUtf8()));
}

TEST(ScribeCommandLine, SwitchQuotesAndListLines) {
  EXPECT_TRUE(parseCommandLine(QStringLiteral("/a-List.lst")).autoReload);
  EXPECT_EQ(parseCommandLine(QStringLiteral("/A-List.lst")).listFile, QStringLiteral("List.lst"));
  EXPECT_EQ(parseCommandLine(QStringLiteral("\"/t/a b.rtf\"")).startFile, QStringLiteral("/t/a b.rtf"));
  EXPECT_EQ(parseCommandLine(QStringLiteral("\"/t/a.rtf")).startFile, QStringLiteral("\"/t/a.rtf"));
  struct Case {
    const char *line;
    bool opened;
    const char *path;
    qint64 caret;
  } cases[] = {{"/t/a.rtf | 12 | Y", true, "/t/a.rtf", 12}, {"/t/a.rtf | 12 | N", false, "", 0},
               {" /t/b.rtf  | x | Y", true, "/t/b.rtf", 0},  {"/t/c.rtf | Y", true, "/t/c.rtf", 0},
               {" | 3 | Y", false, "", 0},                     {"no bar at all", false, "", 0}};
  for (const Case &c : cases) {
    const auto r = parseAutoReloadLine(QLatin1String(c.line));
    EXPECT_EQ(r.has_value(), c.opened) << c.line;
    if (r) {
      EXPECT_EQ(r->path, QLatin1String(c.path));
      EXPECT_EQ(r->caret, c.caret);
    }
  }
}

TEST_F(ScribeTest, BackupCopiesGoBesideOrIntoTheirFolder) {
  start();
  G().settings.set(line::AlwaysSaveBackup, QStringLiteral("1"));
  struct Case {
    const char *file;
    int asRtf;
    const char *backup;
  } cases[] = {{"/t/letter.doc", 1, "/t/letter_(backup).rtf"}, {"/t/letter.doc", 0, "/t/letter_(backup).doc"},
               {"/t.d/notes", 0, "/t.d/notes_(backup)"},      {"/t.d/notes", 1, "/t.d/notes_(backup).rtf"}};
  for (const Case &c : cases) {
    G().settings.set(line::BackupAsRtf, c.asRtf);
    EXPECT_EQ(backupCopyName(QLatin1String(c.file)), QLatin1String(c.backup)) << c.file;
  }
  G().BackupFolders = {QStringLiteral("/t|/backups")};
  G().settings.set(line::BackupAsRtf, 1);
  EXPECT_EQ(backupCopyName(QStringLiteral("/t/letter.doc")), QStringLiteral("/backups/letter_(backup).rtf"));
  const QString doc = writeFile(QStringLiteral("b.txt"), "text");
  G().BackupFolders.clear();
  LoadTextFiles(doc);
  active()->TXTextControl1->setSelText(QStringLiteral("more "));
  main->runCommand(QStringLiteral("mnuFile_Save"));
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("b_(backup).rtf"))));
}

TEST(ScribeSaveNames, SuggestionsHoldNothingAFileNameCannot) {
  EXPECT_EQ(suggestedSaveName(QStringLiteral("It's done, ok?"), QString()), QStringLiteral("It-s_done_ok.rtf"));
  EXPECT_EQ(suggestedSaveName(QStringLiteral("a\r\nb<c>|d"), QString()), QStringLiteral("abcd.rtf"));
  EXPECT_EQ(suggestedSaveName(QString(64, QLatin1Char('x')), QStringLiteral("/t/name.rtf")), QStringLiteral("name.rtf"));
}

TEST(ScribeListSearch, FindsTheNextItemAndWrapsOnYes) {
  QListWidget list;
  list.addItems({QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma"), QStringLiteral("zeta")});
  list.setCurrentRow(2);
  SetListSearchText(QStringLiteral("ETA"));
  FindInFileList(96, &list);
  EXPECT_EQ(list.currentRow(), 3);
  vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
  FindInFileList(96, &list);  // nothing after zeta: from the top again
  EXPECT_EQ(list.currentRow(), 1);
}

TEST_F(ScribeTest, TheTimedBackupCopiesAlteredTextsAndLeavesThemAltered) {
  start();
  const QString a = writeFile(QStringLiteral("a.rtf"), "{\\rtf1\\ansi Alpha\\par}");
  const QString b = writeFile(QStringLiteral("b.txt"), "beta");
  LoadTextFiles(a);
  LoadTextFiles(b);
  DocumentWindow *first = static_cast<DocumentWindow *>(G().DocumentWindows[0].data());
  first->TXTextControl1->setSelText(QStringLiteral("New "));
  ASSERT_TRUE(G().ChangedSinceBackup);
  G().MinuteCounter = 7;
  BackupAlteredTexts();
  EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("_VH_Scribe_BackUp_1.RTF"))));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("_VH_Scribe_BackUp_2.TXT"))));  // unaltered
  const QByteArray copy = readFile(QStringLiteral("_VH_Scribe_BackUp_1.RTF"));
  EXPECT_TRUE(copy.contains("New ") && copy.contains("Alpha")) << copy.constData();
  EXPECT_EQ(G().DocumentSlots[0].Altered, -1);  // a copy is no save
  EXPECT_EQ(readFile(QStringLiteral("a.rtf")), QByteArray("{\\rtf1\\ansi Alpha\\par}"));
  EXPECT_EQ(G().MinuteCounter, 1);
  EXPECT_FALSE(G().ChangedSinceBackup);
  // The exit removes the copies.
  G().settings.set(line::DeleteBackupsAtExit, 1);
  answerSaveQuestion(closedecision::NoSave);
  EXPECT_TRUE(main->close());
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("_VH_Scribe_BackUp_1.RTF"))));
}

TEST_F(ScribeTest, TheBackupMinuteGoesOnOnceAMinuteWhateverTheWindows) {
  start();
  G().settings.set(line::BackupInterval, 5);
  G().MinuteCounter = 1;
  AdvanceBackupMinute();
  AdvanceBackupMinute();
  AdvanceBackupMinute();
  EXPECT_EQ(G().MinuteCounter, 2);
}


TEST_F(ScribeTest, SaveAllSavesTheAlteredTextsAndReportsWhatItSavedAndWhatItLeft) {
  const QString first = writeFile(QStringLiteral("first.txt"), "one\r\n");
  const QString second = writeFile(QStringLiteral("second.txt"), "two\r\n");
  start(first);
  LoadTextFiles(second);
  ASSERT_EQ(openWindows(), 2);
  DocumentWindow *w = active();
  ASSERT_EQ(w->caption(), second);
  w->TXTextControl1->setSelStart(0);
  w->TXTextControl1->setSelText(QStringLiteral("Altered "));
  SavedFilesReport shown;
  int reports = 0;
  frmSavedAlteredFiles::setRunner([&](frmSavedAlteredFiles &report) {
    ++reports;
    for (int i = 0; i < report.ListView1->topLevelItemCount(); ++i) {
      shown.savedNames << report.ListView1->topLevelItem(i)->text(0);
      shown.savedFolders << report.ListView1->topLevelItem(i)->text(1);
    }
    for (int i = 0; i < report.ListView2->topLevelItemCount(); ++i)
      shown.unalteredNames << report.ListView2->topLevelItem(i)->text(0);
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_SaveAll")));
  frmSavedAlteredFiles::setRunner({});
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(shown.savedNames, QStringList{QStringLiteral("second.txt")});
  EXPECT_EQ(shown.savedFolders, QStringList{QDir::toNativeSeparators(folder())});
  EXPECT_EQ(shown.unalteredNames, QStringList{QStringLiteral("first.txt")});
  EXPECT_TRUE(readFile(QStringLiteral("second.txt")).startsWith("Altered two"));
  EXPECT_EQ(readFile(QStringLiteral("first.txt")), QByteArray("one\r\n"));
  EXPECT_FALSE(messagesText(prompts().messages).contains(QStringLiteral("not available")));
}


TEST_F(ScribeTest, TheSaveAllReportsBarRunsItsRowsByKeyAndItsCheckBoxLoadsQuickCopyAfterwards) {
  const QString first = writeFile(QStringLiteral("first.txt"), "one\r\n");
  const QString second = writeFile(QStringLiteral("second.txt"), "two\r\n");
  start(first);
  LoadTextFiles(second);
  active()->TXTextControl1->setSelStart(0);
  active()->TXTextControl1->setSelText(QStringLiteral("Altered "));
  int quickCopies = 0;
  frmCopyOntheFly::setRunner([&](frmCopyOntheFly &) { ++quickCopies; });
  QStringList bar;
  frmSavedAlteredFiles::setRunner([&](frmSavedAlteredFiles &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_NE(w.iGridListBar, nullptr);
    for (int i = 0; i < w.iGridListBar->count(); ++i) bar << w.iGridListBar->item(i)->text();
    EXPECT_NE(w.findChild<QAction *>(QStringLiteral("mnuBackups")), nullptr);
    EXPECT_NE(w.findChild<QAction *>(QStringLiteral("mnuSmallExplorer")), nullptr);
    EXPECT_NE(w.findChild<QAction *>(QStringLiteral("mnuViewFile")), nullptr);
    // Alt+X moves the focus: saved list, unaltered list, bar.
    w.ListView1->setFocus();
    QTest::keyClick(w.ListView1, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(w.ListView2->hasFocus());
    QTest::keyClick(w.ListView2, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(w.iGridListBar->hasFocus());
    // Row 1 "Copy" by Enter, row 5 "Clip names" by Space.
    QTest::keyClick(w.iGridListBar, Qt::Key_Return);
    EXPECT_EQ(quickCopies, 1);
    w.iGridListBar->setCurrentRow(4);
    QTest::keyClick(w.iGridListBar, Qt::Key_Space);
    EXPECT_TRUE(QApplication::clipboard()->text().contains(QStringLiteral("second.txt")));
    EXPECT_EQ(w.iGridListBar->currentRow(), 4);
    // The check box is kept at once; "Exit" closes.
    w.chkAutoLoadQuickCopy->click();
    EXPECT_EQ(G().settings.number(642), 1);
    w.iGridListBar->setCurrentRow(10);
    QTest::keyClick(w.iGridListBar, Qt::Key_Return);
    EXPECT_FALSE(w.isVisible());
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_SaveAll")));
  frmSavedAlteredFiles::setRunner({});
  frmCopyOntheFly::setRunner({});
  EXPECT_EQ(bar, (QStringList{"Copy", "View", "File info", "Backups", "Clip names", "Scratchpad", "Dir lister",
                              "Small Explorer", "Explorer", "Desktop", "Exit"}));
  // The box ticked: quick copy follows the report.
  EXPECT_EQ(quickCopies, 2);
  // Its size is kept.
  EXPECT_GT(G().settings.number(1179), 0);
  EXPECT_GT(G().settings.number(1180), 0);
}

TEST_F(ScribeTest, TheStatusBarNamesTheStartFileAndShowsLineColumnAndSection) {
  const QString file = writeFile(QStringLiteral("notes.txt"), "first line\r\nsecond\r\n");
  start(file);
  DocumentWindow *w = active();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(main->TXStatusBar1->currentMessage(), QStringLiteral("notes.txt"));
  w->TXTextControl1->setSelStart(14);  // "sec|ond"
  main->TXStatusBar1->sync();
  EXPECT_EQ(main->TXStatusBar1->lblLine->text(), QStringLiteral("Line: 2"));
  EXPECT_EQ(main->TXStatusBar1->lblColumn->text(), QStringLiteral("Col: 3"));
  EXPECT_EQ(main->TXStatusBar1->lblSection->text(), QStringLiteral("Section: 1"));
  EXPECT_FALSE(main->TXStatusBar1->lblSection->isHidden());
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {
using test::ScribeTest;

// Open three texts, close the second, open a fourth: it takes the second
// slot, and the table stays three slots long.
TEST_F(ScribeTest, AClosedTextsSlotIsTakenByTheNextOneAndTheTableDoesNotGrow) {
  start();
  DocumentWindow *a = openWritten("a.txt", "alpha");
  DocumentWindow *b = openWritten("b.txt", "beta");
  DocumentWindow *c = openWritten("c.txt", "gamma");
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(QList<int>({a->Tag, b->Tag, c->Tag}), QList<int>({1, 2, 3}));
  b->subWindow()->close();
  QApplication::processEvents();
  EXPECT_EQ(G().DocumentSlots[1].Free, -1);
  DocumentWindow *d = openWritten("d.txt", "delta");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Tag, 2);
  EXPECT_EQ(G().DocumentSlots.size(), 3);
  EXPECT_EQ(G().DocumentWindows[1].data(), d);
}

// The blank first text gives way to the first file opened, unless it was
// typed into or another text is open beside it.
TEST_F(ScribeTest, OnlyAnUntouchedLoneUntitledTextGivesWayToAnOpenedFile) {
  start();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));  // Ctrl+N
  ASSERT_NE(active(), nullptr);
  EXPECT_TRUE(active()->caption().contains(kUntitledBase));
  DocumentWindow *a = openWritten("a.txt", "alpha");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(openWindows(), 1);
  EXPECT_EQ(a->Tag, 1);
  // Two texts: the new blank one stays when a file is opened.
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));
  ASSERT_NE(openWritten("b.txt", "beta"), nullptr);
  EXPECT_EQ(openWindows(), 3);
}

// Closing a text leaves the current-file line naming the text in front;
// closing the last leaves it, and the status bar, empty.
TEST_F(ScribeTest, TheCurrentFileLineNamesNoTextOnceTheLastHasClosed) {
  start();
  DocumentWindow *a = openWritten("a.txt", "alpha");
  DocumentWindow *b = openWritten("b.txt", "beta");
  ASSERT_TRUE(a && b);
  main->TXStatusBar1->showMessage(b->caption());  // as a click on the bar shows it
  b->subWindow()->close();
  QApplication::processEvents();
  ASSERT_EQ(active(), a);
  EXPECT_TRUE(main->lblCurrentFile->text().startsWith(QStringLiteral("a.txt    [ ")));
  a->subWindow()->close();
  QApplication::processEvents();
  ASSERT_EQ(openWindows(), 0);
  EXPECT_EQ(main->lblCurrentFile->text(), QString());
  EXPECT_EQ(main->TXStatusBar1->currentMessage(), QString());
}

TEST_F(ScribeTest, AnUntitledTextTypedIntoStaysWhenAFileIsOpened) {
  start();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));
  DocumentWindow *u = active();
  ASSERT_NE(u, nullptr);
  QTest::keyClicks(u->TXTextControl1->editor(), QStringLiteral("typed"));
  ASSERT_EQ(G().DocumentSlots[u->Tag - 1].Altered, -1);
  ASSERT_NE(openWritten("a.txt", "alpha"), nullptr);
  EXPECT_EQ(openWindows(), 2);
  EXPECT_EQ(u->TXTextControl1->text(), QStringLiteral("typed"));
}

}  // namespace
}  // namespace vh::scribe
