// The topical notes opened from a text: the selection taken to the top of
// the notes, saved whole, appended to another file, and the caller code
// given back on closing.

#include <gtest/gtest.h>

#include <QPushButton>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QComboBox>
#include <QFrame>
#include <QTest>

#include "common/core/host.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/layout_check.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/core/document_table.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/text_stores/small_strings.h"
#include "word_processor/text_stores/topical_notes.h"

namespace vh::scribe {
namespace {

class ScribeTopicalNotesTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmMyGetFile::setRunner({});
    clearDriveTableOverride();
    if (frmQuickClip *w = frmQuickClip::loaded()) {
      w->TXTextControl1->setDataChanged(false);
      w->close();
    }
    ScribeTest::TearDown();
  }
  static vh::test::PromptRecorder &prompts() { return vh::test::PromptRecorder::current(); }
  // The file dialog answers with `chosen` (an empty one cancels).
  void answerFileDialog(const QString &chosen) {
    frmMyGetFile::setRunner([chosen](frmMyGetFile &) {
      Host::current().ChosenFile = chosen;
      Host::current().DialogResult = chosen.isEmpty() ? 0 : 1;
    });
  }
  QString plainOf(const QString &file) {
    TextControl probe;
    probe.load(file, TextFormatFromExtension(file, 0));
    return probe.text();
  }
  // Ctrl+Backspace in the active text with nothing selected: the notes
  // open on `notes` with the auxiliary list aux.lst.
  frmQuickClip *openNotesOn(const QString &notes) {
    G().settings.set(753, notes);
    G().settings.set(1010, path(QStringLiteral("aux.lst")));
    TextControl *doc = active()->TXTextControl1;
    doc->setSelLength(0);
    G().InsertCallerCode = 0;
    QTest::keyClick(doc->editor(), Qt::Key_Backspace, Qt::ControlModifier);
    return frmQuickClip::loaded();
  }
  static void trigger(frmQuickClip *w, const char *name) {
    QAction *a = w->action(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    a->trigger();
  }
};

// The notes take the program's window style as they open (the buttons of
// their list panel white in the flat style), and keep the ground their own
// setting gives the text.
TEST_F(ScribeTopicalNotesTest, TheNotesTakeTheWindowStyleAndKeepTheirTextsGround) {
  writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Old notes\\par}");
  start(writeFile(QStringLiteral("a.txt"), "The harbour at dawn."));
  ASSERT_TRUE(active());
  G().settings.set(line::ButtonColours, 0);
  G().settings.set(line::Windows10Style, 1);
  G().settings.set(755, 0xC0FFFF);
  frmQuickClip *w = openNotesOn(path(QStringLiteral("notes.rtf")));
  ASSERT_TRUE(w);
  auto *close = w->findChild<QPushButton *>(QStringLiteral("cmdCloseAuxFiles"));
  ASSERT_TRUE(close);
  EXPECT_EQ(close->palette().color(QPalette::Button), QColor(Qt::white));
  EXPECT_EQ(w->TXTextControl1->editor()->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
}

TEST_F(ScribeTopicalNotesTest, CtrlBackspaceMovesTheSelectionToTheNotesWhichSaveAndAppendWhole) {
  const QString notes = path(QStringLiteral("notes.rtf"));
  writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Old notes\\par}");
  writeFile(QStringLiteral("other.rtf"), "{\\rtf1\\ansi Earlier text\\par}");
  start(writeFile(QStringLiteral("a.txt"), "The harbour at dawn."));
  ASSERT_TRUE(active());
  G().settings.set(753, notes);
  G().settings.set(267, QStringLiteral("=== filed ==="));
  G().settings.set(1010, path(QStringLiteral("aux.lst")));
  writeFile(QStringLiteral("aux.lst"), ("; my notes\r\n\r\n" + notes + "\r\n").toUtf8());
  TextControl *doc = active()->TXTextControl1;
  doc->setSelStart(4);
  doc->setSelLength(7);
  G().InsertCallerCode = 0;
  QTest::keyClick(doc->editor(), Qt::Key_Backspace, Qt::ControlModifier);
  frmQuickClip *w = frmQuickClip::loaded();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(G().InsertCallerCode, 43);
  TextControl *t = w->TXTextControl1;
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("harbour\n\f\n")));
  EXPECT_TRUE(t->text().contains(QStringLiteral("Old notes")));
  EXPECT_EQ(doc->text(), QStringLiteral("The  at dawn."));
  // The list shows only its path lines.
  ASSERT_EQ(w->cboAuxFilesToLoad->count(), 1);
  EXPECT_EQ(auxFilePath(w->cboAuxFilesToLoad->itemText(0)), notes);

  // Saved whole; the altered mark goes only with a good save.
  EXPECT_TRUE(t->dataChanged());
  trigger(w, "cmdDirectSave");
  EXPECT_FALSE(t->dataChanged());
  EXPECT_TRUE(plainOf(notes).startsWith(QStringLiteral("harbour")));

  // Appending: the whole notes go to the start of the other file, then the
  // marker line, then its former text.
  answerFileDialog(path(QStringLiteral("other.rtf")));
  t->setSelLength(0);
  trigger(w, "cmdAppend");
  const QString other = plainOf(path(QStringLiteral("other.rtf")));
  EXPECT_TRUE(other.contains(QStringLiteral("harbour")));
  const qsizetype marker = other.indexOf(QStringLiteral("=== filed ==="));
  ASSERT_GT(marker, other.indexOf(QStringLiteral("Old notes")));
  EXPECT_GT(other.indexOf(QStringLiteral("Earlier text")), marker);
  // The notes file itself is refused.
  answerFileDialog(notes);
  prompts().clear();
  trigger(w, "cmdAppend");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("File for append must be different from that for entire text."));
  // A file that cannot be read (a folder by that name) is not written.
  answerFileDialog(path(QStringLiteral("folder.rtf")));
  QDir(path(QString())).mkdir(QStringLiteral("folder.rtf"));
  EXPECT_FALSE(w->AppendToFile());
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("folder.rtf"))).isDir());

  // New: "Untitled.rtf", and its save asks a name.
  trigger(w, "cmdNew");
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Untitled.rtf"));
  t->setText(QStringLiteral("fresh"));
  t->setDataChanged(true);
  answerFileDialog(QString());
  trigger(w, "cmdDirectSave");
  EXPECT_TRUE(t->dataChanged());
  EXPECT_FALSE(QFile::exists(QStringLiteral("Untitled.rtf")));
  answerFileDialog(path(QStringLiteral("fresh.rtf")));
  trigger(w, "cmdDirectSave");
  EXPECT_FALSE(t->dataChanged());
  EXPECT_EQ(plainOf(path(QStringLiteral("fresh.rtf"))).trimmed(), QStringLiteral("fresh"));

  // Closing gives the caller code back; the list, left as it was read,
  // stays on disk as it is, its blank line too.
  w->close();
  EXPECT_FALSE(frmQuickClip::loaded());
  EXPECT_EQ(G().InsertCallerCode, 0);
  EXPECT_EQ(readFile(QStringLiteral("aux.lst")), ("; my notes\r\n\r\n" + notes + "\r\n").toUtf8());
}

// Append keeps the target's own page; a file that holds no text is left as
// it was and the notes say why.
TEST_F(ScribeTopicalNotesTest, AppendKeepsTheTargetsPageAndLeavesFilesThatAreNoTextAlone) {
  writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Notes\\par}");
  const QString wide =
      writeFile(QStringLiteral("wide.rtf"), "{\\rtf1\\ansi\\paperw16838\\paperh11906\\margl2268\\margr851 Wide page\\par}");
  const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  const QString png = writeFile(QStringLiteral("photo.png"), picture);
  const QByteArray program = QByteArray("\x7f" "ELF\x02\x01\x01", 7) + QByteArray(200, '\0');
  const QString binary = writeFile(QStringLiteral("program.txt"), program);
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  G().settings.set(753, path(QStringLiteral("notes.rtf")));
  G().settings.set(1010, path(QStringLiteral("aux.lst")));
  G().settings.set(267, QStringLiteral("=== filed ==="));
  vh::test::runCommand(main.get(), QStringLiteral("mnuInsert_QuickCopy"));
  frmQuickClip *w = frmQuickClip::loaded();
  ASSERT_TRUE(w);

  answerFileDialog(wide);
  prompts().clear();
  trigger(w, "cmdAppend");
  EXPECT_TRUE(prompts().messages.isEmpty());
  TextControl probe;
  ASSERT_TRUE(probe.load(wide, textformat::Rtf));
  EXPECT_TRUE(probe.text().contains(QStringLiteral("Notes")));
  EXPECT_GT(probe.text().indexOf(QStringLiteral("Wide page")), probe.text().indexOf(QStringLiteral("=== filed ===")));
  EXPECT_EQ(probe.loadSaveAttribute(TextControl::PageWidthAttr), 16838);
  EXPECT_EQ(probe.loadSaveAttribute(TextControl::PageHeightAttr), 11906);
  EXPECT_EQ(probe.loadSaveAttribute(TextControl::PageMarginLAttr), 2268);
  EXPECT_EQ(probe.loadSaveAttribute(TextControl::PageMarginRAttr), 851);

  struct Case {
    const char *name;
    QString file;
    QByteArray before;
    const char *said;
  };
  const Case cases[] = {{"a picture", png, picture, "only to text, RTF, DOC, DOCX and HTML"},
                        {"a program named .txt", binary, program, "was not changed"}};
  for (const Case &c : cases) {
    answerFileDialog(c.file);
    prompts().clear();
    EXPECT_FALSE(w->AppendToFile()) << c.name;
    ASSERT_EQ(prompts().messages.size(), 1) << c.name;
    EXPECT_TRUE(prompts().messages[0].text.contains(QLatin1String(c.said))) << c.name;
    EXPECT_EQ(readFile(QFileInfo(c.file).fileName()), c.before) << c.name;
  }
}

TEST_F(ScribeTopicalNotesTest, AFailedSaveKeepsTheMarkAndTheFileAndClosingAsks) {
  writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Kept\\par}");
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  G().settings.set(753, path(QStringLiteral("notes.rtf")));
  G().settings.set(1010, path(QStringLiteral("aux.lst")));
  vh::test::runCommand(main.get(), QStringLiteral("mnuInsert_QuickCopy"));
  frmQuickClip *w = frmQuickClip::loaded();
  ASSERT_TRUE(w);
  w->TXTextControl1->setText(QStringLiteral("edited"));
  w->TXTextControl1->setDataChanged(true);
  // Save as into a path under a regular file cannot be written.
  answerFileDialog(path(QStringLiteral("notes.rtf/inner.rtf")));
  EXPECT_FALSE(w->cmdFileSave_Click());
  EXPECT_TRUE(w->TXTextControl1->dataChanged());
  EXPECT_EQ(plainOf(path(QStringLiteral("notes.rtf"))).trimmed(), QStringLiteral("Kept"));
  // Closing asks; Yes with a cancelled name keeps the window.
  answerFileDialog(QString());
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w->close();
  EXPECT_EQ(frmQuickClip::loaded(), w);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Save altered text before unloading ?"));
}

// A notes file whose embedded object the text cannot keep is shown, but
// neither Save, the automatic save on closing nor Save as under its own
// name writes the text without the object over it.
TEST_F(ScribeTopicalNotesTest, ANotesFileReadWithoutItsObjectIsNeverSavedOverItself) {
  const QByteArray notes = "{\\rtf1\\ansi Kept {\\object\\objemb{\\*\\objdata 01020304}{\\result Shown}}\\par}";
  const QString file = writeFile(QStringLiteral("notes.rtf"), notes);
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  G().settings.set(753, file);
  G().settings.set(754, 0);
  G().settings.set(1010, path(QStringLiteral("aux.lst")));
  vh::test::runCommand(main.get(), QStringLiteral("mnuInsert_QuickCopy"));
  frmQuickClip *w = frmQuickClip::loaded();
  ASSERT_TRUE(w);
  EXPECT_TRUE(w->TXTextControl1->text().contains(QStringLiteral("Kept")));
  w->TXTextControl1->setSelStart(0);
  w->TXTextControl1->setSelText(QStringLiteral("typed "));
  w->TXTextControl1->setDataChanged(true);
  auto onDisk = [&] {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  // Save says why and asks for another name; the same name is refused too.
  prompts().clear();
  answerFileDialog(file);
  trigger(w, "cmdDirectSave");
  EXPECT_EQ(onDisk(), notes);
  EXPECT_TRUE(w->TXTextControl1->dataChanged());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("embedded objects")));
  // The automatic save on closing asks for a name as well and keeps the
  // window when the name is the file itself.
  G().settings.set(754, 1);
  w->close();
  EXPECT_EQ(frmQuickClip::loaded(), w);
  EXPECT_EQ(onDisk(), notes);
  // Another name takes the notes whole, and from then on Save writes there.
  const QString other = path(QStringLiteral("other notes.rtf"));
  answerFileDialog(other);
  trigger(w, "cmdFileSave");
  EXPECT_FALSE(w->TXTextControl1->dataChanged());
  EXPECT_TRUE(plainOf(other).contains(QStringLiteral("typed Kept")));
  EXPECT_EQ(onDisk(), notes);
  G().settings.set(754, 0);
}

// A list saved as UTF-16 is read by its characters; a file holding zero
// bytes taken for the list (a picture chosen by mistake) is named and never
// written over on closing, even with an item added.
TEST_F(ScribeTopicalNotesTest, TheListIsReadInUtf16AndAFileThatIsNoListIsLeftAlone) {
  const QString notes = writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Notes\\par}");
  const QString listed = path(QStringLiteral("Gr\u00fc\u00dfe \u0416.rtf"));
  QByteArray utf16("\xff\xfe", 2);
  const QString line = listed + QStringLiteral("\r\n");
  for (const QChar c : line) {
    utf16 += char(c.unicode() & 0xff);
    utf16 += char(c.unicode() >> 8);
  }
  writeFile(QStringLiteral("aux.lst"), utf16);
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  frmQuickClip *w = openNotesOn(notes);
  ASSERT_TRUE(w);
  ASSERT_EQ(w->cboAuxFilesToLoad->count(), 1);
  EXPECT_EQ(auxFilePath(w->cboAuxFilesToLoad->itemText(0)), listed);
  w->close();
  ASSERT_FALSE(frmQuickClip::loaded());

  const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01", 21);
  writeFile(QStringLiteral("aux.lst"), picture);
  prompts().clear();
  w = openNotesOn(notes);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->cboAuxFilesToLoad->count(), 0);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("binary data")));
  answerFileDialog(notes);
  trigger(w, "cmdAuxFilesListAdd");
  ASSERT_EQ(w->cboAuxFilesToLoad->count(), 1);
  // Nor is it saved over the file through a link (Ctrl+F8).
  ASSERT_TRUE(QFile::link(path(QStringLiteral("aux.lst")), path(QStringLiteral("link.lst"))));
  prompts().clear();
  answerFileDialog(path(QStringLiteral("link.lst")));
  trigger(w, "cmdAuxFilesListSave");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("This file could not be read")));
  EXPECT_EQ(readFile(QStringLiteral("aux.lst")), picture);
  // Closing says the list is not saved over the file and asks before the
  // added item goes: No keeps the window, Yes closes it.
  prompts().clear();
  prompts().queueAnswer(mb::Ok);
  prompts().queueAnswer(mb::No);
  w->close();
  EXPECT_EQ(frmQuickClip::loaded(), w);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This file could not be read")));
  EXPECT_TRUE(prompts().messages[1].text.startsWith(QStringLiteral("The list of auxiliary files was not saved")));
  prompts().queueAnswer(mb::Ok);
  prompts().queueAnswer(mb::Yes);
  w->close();
  ASSERT_FALSE(frmQuickClip::loaded());
  EXPECT_EQ(readFile(QStringLiteral("aux.lst")), picture);
}

// A list that cannot be written (its folder is a regular file) keeps the
// window on closing until the user lets the added item go; a list never
// written and never changed is not created.
TEST_F(ScribeTopicalNotesTest, AListThatCannotBeWrittenIsNotLetGoUnasked) {
  const QString notes = writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Notes\\par}");
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  frmQuickClip *w = openNotesOn(notes);
  ASSERT_TRUE(w);
  w->close();
  ASSERT_FALSE(frmQuickClip::loaded());
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("aux.lst"))));
  w = openNotesOn(notes);
  ASSERT_TRUE(w);
  G().settings.set(1010, path(QStringLiteral("notes.rtf/aux.lst")));
  answerFileDialog(notes);
  trigger(w, "cmdAuxFilesListAdd");
  prompts().clear();
  prompts().queueAnswer(mb::Ok);
  prompts().queueAnswer(mb::No);
  w->close();
  EXPECT_EQ(frmQuickClip::loaded(), w);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("The list of auxiliary files was not saved")));
  // Saved elsewhere, the list closes with the window.
  answerFileDialog(path(QStringLiteral("kept.lst")));
  trigger(w, "cmdAuxFilesListSave");
  w->close();
  ASSERT_FALSE(frmQuickClip::loaded());
  EXPECT_EQ(readFile(QStringLiteral("kept.lst")), notes.toUtf8() + "\r\n");
}

// A listed file that is gone is named, and the notes of the file shown
// before go from the window, so that Save cannot put them under its name.
// Getting another list (F8) first writes the changed list shown to its file
// with its comments, as closing would; a file that is no list is named and
// leaves the list shown with its own file.
TEST_F(ScribeTopicalNotesTest, GettingAnotherListKeepsTheChangesOfTheListShown) {
  const QString notes = writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Notes\\par}");
  const QString x = writeFile(QStringLiteral("x.rtf"), "{\\rtf1\\ansi X\\par}");
  const QString y = writeFile(QStringLiteral("y.rtf"), "{\\rtf1\\ansi Y\\par}");
  writeFile(QStringLiteral("aux.lst"), "; mine\r\n" + x.toUtf8() + "\r\n");
  const QByteArray picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 17);
  writeFile(QStringLiteral("picture.lst"), picture);
  const QString other = writeFile(QStringLiteral("other.lst"), notes.toUtf8() + "\r\n");
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  frmQuickClip *w = openNotesOn(notes);
  ASSERT_TRUE(w);
  answerFileDialog(y);
  trigger(w, "cmdAuxFilesListAdd");
  ASSERT_EQ(w->cboAuxFilesToLoad->count(), 2);
  prompts().clear();
  answerFileDialog(path(QStringLiteral("picture.lst")));
  trigger(w, "cmdAuxFilesListGet");
  EXPECT_EQ(readFile(QStringLiteral("aux.lst")), "; mine\r\n" + x.toUtf8() + "\r\n" + y.toUtf8() + "\r\n");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("binary data")));
  EXPECT_EQ(w->cboAuxFilesToLoad->count(), 2);
  EXPECT_EQ(G().settings.text(1010), path(QStringLiteral("aux.lst")));
  answerFileDialog(other);
  trigger(w, "cmdAuxFilesListGet");
  ASSERT_EQ(w->cboAuxFilesToLoad->count(), 1);
  EXPECT_EQ(auxFilePath(w->cboAuxFilesToLoad->itemText(0)), notes);
  prompts().clear();
  w->close();
  ASSERT_FALSE(frmQuickClip::loaded());
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(readFile(QStringLiteral("picture.lst")), picture);
  EXPECT_EQ(readFile(QStringLiteral("aux.lst")), "; mine\r\n" + x.toUtf8() + "\r\n" + y.toUtf8() + "\r\n");
}

// The list named in its Windows form is found through the drive table, not
// replaced by the program's own list.
TEST_F(ScribeTopicalNotesTest, AListNamedInItsWindowsFormIsFoundOnItsDrive) {
  const QString notes = writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Notes\\par}");
  QDir().mkpath(path(QStringLiteral("stick/lists")));
  const QString list = writeFile(QStringLiteral("stick/lists/aux.lst"), notes.toUtf8() + "\r\n");
  Drive e;
  e.letter = QLatin1Char('E');
  e.root = path(QStringLiteral("stick"));
  e.type = DriveType::Removable;
  setDriveTableOverride({e});
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  G().settings.set(753, notes);
  G().settings.set(1010, QStringLiteral("E:\\lists\\aux.lst"));
  G().InsertCallerCode = 0;
  active()->TXTextControl1->setSelLength(0);
  QTest::keyClick(active()->TXTextControl1->editor(), Qt::Key_Backspace, Qt::ControlModifier);
  frmQuickClip *w = frmQuickClip::loaded();
  ASSERT_TRUE(w);
  EXPECT_EQ(QFileInfo(G().settings.text(1010)).absoluteFilePath(), QFileInfo(list).absoluteFilePath());
  ASSERT_EQ(w->cboAuxFilesToLoad->count(), 1);
  EXPECT_EQ(auxFilePath(w->cboAuxFilesToLoad->itemText(0)), notes);
  w->close();
}

TEST_F(ScribeTopicalNotesTest, ChoosingAListedFileThatIsGoneLeavesTheTextEmpty) {
  const QString notes = writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Notes of A\\par}");
  const QString gone = path(QStringLiteral("gone.rtf"));
  writeFile(QStringLiteral("aux.lst"), notes.toUtf8() + "\r\n" + gone.toUtf8() + "\r\n");
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  frmQuickClip *w = openNotesOn(notes);
  ASSERT_TRUE(w);
  ASSERT_EQ(w->cboAuxFilesToLoad->count(), 2);
  prompts().clear();
  Q_EMIT w->cboAuxFilesToLoad->activated(1);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot find this file: ")));
  EXPECT_EQ(w->windowTitle(), gone);
  EXPECT_FALSE(w->TXTextControl1->text().contains(QStringLiteral("Notes of A")));
  EXPECT_FALSE(w->TXTextControl1->dataChanged());
  w->close();
  EXPECT_FALSE(QFileInfo::exists(gone));
}

TEST(TopicalNotesList, ItemsShowNameAndFolderAndGiveThePathBack) {
  const QString item = auxFileItem(QStringLiteral("/texts/notes/a b.rtf"));
  EXPECT_EQ(item, QStringLiteral("a b.rtf   |   /texts/notes/"));
  EXPECT_EQ(auxFilePath(item), QStringLiteral("/texts/notes/a b.rtf"));
  EXPECT_EQ(readAuxFileList("; comment\r\n\r\n/x/1.rtf\r\n  \r\n/x/2.rtf"), (QStringList{"/x/1.rtf", "/x/2.rtf"}));
}

// A list in Windows-1252 (as the suite's list files are) comes back from
// closing the window with its paths and comments as they were, and a list
// left as it was read is not rewritten (its blank lines and indents stay); a path that
// only UTF-8 can hold is written in UTF-8 and read back the same.  A file
// chosen in the list leaves the keys with the notes.
TEST_F(ScribeTopicalNotesTest, ClosingWritesTheListBackWithItsAnsiPathsAndComments) {
  const QString notes = path(QStringLiteral("notes.rtf"));
  writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Notes\\par}");
  const QByteArray ansi = "; caf\xe9 notes\r\n" + path(QStringLiteral("caf\u00e9.rtf")).toLatin1() + "\r\n" +
                          notes.toUtf8() + "\r\n";
  const QByteArray spaced = "; caf\xe9 notes\r\n\r\n  " + ansi.mid(ansi.indexOf('\n') + 1);
  writeFile(QStringLiteral("aux.lst"), spaced);
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  frmQuickClip *w = openNotesOn(notes);
  ASSERT_TRUE(w);
  ASSERT_EQ(w->cboAuxFilesToLoad->count(), 2);
  w->close();
  EXPECT_EQ(readFile(QStringLiteral("aux.lst")), spaced);
  writeFile(QStringLiteral("aux.lst"), ansi);
  w = openNotesOn(notes);
  ASSERT_TRUE(w);
  ASSERT_EQ(w->cboAuxFilesToLoad->count(), 2);
  EXPECT_EQ(auxFilePath(w->cboAuxFilesToLoad->itemText(0)), path(QStringLiteral("caf\u00e9.rtf")));
  // Chosen in the drop-down list, the file is loaded and the keys go to its
  // text, not to the list.
  w->cboAuxFilesToLoad->setFocus();
  Q_EMIT w->cboAuxFilesToLoad->activated(1);
  EXPECT_EQ(w->windowTitle(), notes);
  EXPECT_EQ(w->focusWidget(), w->TXTextControl1->editor());
  // An item added: closing writes the list whole, the comment and the
  // Windows-1252 path as they were.
  const QString added = writeFile(QStringLiteral("added.rtf"), "{\\rtf1\\ansi Added\\par}");
  answerFileDialog(added);
  trigger(w, "cmdAuxFilesListAdd");
  ASSERT_EQ(w->cboAuxFilesToLoad->count(), 3);
  w->close();
  ASSERT_FALSE(frmQuickClip::loaded());
  EXPECT_EQ(readFile(QStringLiteral("aux.lst")), ansi + added.toUtf8() + "\r\n");

  const QStringList paths{QStringLiteral("/x/\u0416.rtf"), QStringLiteral("/x/\u00e9.rtf")};
  const QByteArray bytes = auxFileListBytes({QStringLiteral("; list")}, paths);
  EXPECT_EQ(readAuxFileList(bytes), paths);
  EXPECT_EQ(readAuxFileComments(bytes), QStringList{QStringLiteral("; list")});
}

// The list's options panel (Shift+F8): its items, Delete asking before an
// item goes from both lists, Esc hiding the panel and never the notes; the
// view mode (Alt+F3) kept for the next opening.
TEST_F(ScribeTopicalNotesTest, TheListPanelRemovesAnItemAndTheViewModeIsKept) {
  const QString notes = path(QStringLiteral("notes.rtf"));
  const QString second = path(QStringLiteral("second.rtf"));
  writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Notes\\par}");
  writeFile(QStringLiteral("second.rtf"), "{\\rtf1\\ansi Second\\par}");
  writeFile(QStringLiteral("aux.lst"), (notes + "\r\n" + second + "\r\n").toUtf8());
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  G().settings.set(753, notes);
  G().settings.set(1010, path(QStringLiteral("aux.lst")));
  G().settings.set(1114, 0);
  main->show();
  TextControl *doc = active()->TXTextControl1;
  doc->setSelLength(0);
  G().InsertCallerCode = 0;
  QTest::keyClick(doc->editor(), Qt::Key_Backspace, Qt::ControlModifier);
  frmQuickClip *w = frmQuickClip::loaded();
  ASSERT_TRUE(w);
  trigger(w, "cmdOptions");
  ASSERT_TRUE(w->Frame1->isVisible());
  ASSERT_EQ(w->lstAuxFiles->count(), 2);
  EXPECT_EQ(w->lstAuxFiles->currentRow(), 0);
  // No keeps the item; Yes removes it from the panel and the drop-down list.
  w->lstAuxFiles->setCurrentRow(1);
  prompts().clear();
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w->lstAuxFiles, Qt::Key_Delete);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Remove this item from the list ?")));
  EXPECT_EQ(w->lstAuxFiles->count(), 2);
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w->lstAuxFiles, Qt::Key_Delete);
  EXPECT_EQ(w->lstAuxFiles->count(), 1);
  ASSERT_EQ(w->cboAuxFilesToLoad->count(), 1);
  EXPECT_EQ(auxFilePath(w->cboAuxFilesToLoad->itemText(0)), notes);
  QTest::keyClick(w->lstAuxFiles, Qt::Key_Escape);
  EXPECT_FALSE(w->Frame1->isVisible());
  EXPECT_TRUE(w->isVisible());
  // Esc in the text is no close either.
  QTest::keyClick(w->TXTextControl1->editor(), Qt::Key_Escape);
  EXPECT_TRUE(w->isVisible());

  // Page view: no margin strip; back to normal view: the strip again.
  trigger(w, "mnuViewMode");
  EXPECT_EQ(w->TXTextControl1->viewMode(), TextControl::PageView);
  EXPECT_FALSE(w->lblLeftMargin->isVisible());
  w->TXTextControl1->setDataChanged(false);
  w->close();
  EXPECT_FALSE(frmQuickClip::loaded());
  EXPECT_EQ(G().settings.number(1114), TextControl::PageView);
  // The closing wrote the list whole: only the kept path.
  EXPECT_EQ(readAuxFileList(readFile(QStringLiteral("aux.lst"))), QStringList{notes});
  QTest::keyClick(doc->editor(), Qt::Key_Backspace, Qt::ControlModifier);
  w = frmQuickClip::loaded();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->TXTextControl1->viewMode(), TextControl::PageView);
  trigger(w, "mnuViewMode");
  EXPECT_EQ(w->TXTextControl1->viewMode(), TextControl::NormalView);
  EXPECT_FALSE(w->lblLeftMargin->isHidden());
}

// The shared insertion windows write into the notes under the notes'
// caller code, which goes back to 0 afterwards; none is "not available".
TEST_F(ScribeTopicalNotesTest, SmallStringsAndTheOtherInsertionWindowsOpenWithTheNotesCode) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  main->show();
  G().settings.set(753, writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Notes\\par}"));
  G().InsertCallerCode = 0;
  TextControl *doc = active()->TXTextControl1;
  doc->setSelLength(0);
  QTest::keyClick(doc->editor(), Qt::Key_Backspace, Qt::ControlModifier);
  frmQuickClip *w = frmQuickClip::loaded();
  ASSERT_TRUE(w);
  int codeWhileShown = -1;
  frmSmallStrings::setRunner([&codeWhileShown](frmSmallStrings &) { codeWhileShown = G().InsertCallerCode; });
  prompts().clear();
  trigger(w, "mnuSmallStrings");
  frmSmallStrings::setRunner({});
  EXPECT_EQ(codeWhileShown, 43);
  EXPECT_EQ(G().InsertCallerCode, 0);
  for (const char *name : {"cmdSymbol", "cmdUnicode", "cmdDate", "mnuViewPaste", "mnuHTML", "mnuConvertHTML",
                           "cmdOptions", "mnuViewMode", "mnuBackColour", "cmdAdjustWindows", "mnuWallpaper", "mnuHelp"})
    ASSERT_TRUE(w->action(QLatin1String(name))) << name;
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("not available"))) << m.text.toStdString();
}

// Adjust windows pressed six times gives both windows back their places.
TEST_F(ScribeTopicalNotesTest, AdjustWindowsSixTimesReturnsBothWindows) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  ASSERT_TRUE(active());
  main->show();
  G().settings.set(753, writeFile(QStringLiteral("notes.rtf"), "{\\rtf1\\ansi Notes\\par}"));
  TextControl *doc = active()->TXTextControl1;
  doc->setSelLength(0);
  G().InsertCallerCode = 0;
  QTest::keyClick(doc->editor(), Qt::Key_Backspace, Qt::ControlModifier);
  frmQuickClip *w = frmQuickClip::loaded();
  ASSERT_TRUE(w);
  const int mainHeight = main->height();
  const QRect place = w->geometry();
  trigger(w, "cmdAdjustWindows");
  EXPECT_EQ(w->adjustState(), 1);
  // The notes stand under the main window, as wide as it.
  EXPECT_GT(w->y(), main->y() + main->height() - 1);
  EXPECT_EQ(w->width(), main->width());
  for (int n = 2; n <= 6; ++n) trigger(w, "cmdAdjustWindows");
  EXPECT_EQ(w->adjustState(), 0);
  EXPECT_EQ(main->height(), mainHeight);
  EXPECT_EQ(w->geometry(), place);
}

}  // namespace
}  // namespace vh::scribe
