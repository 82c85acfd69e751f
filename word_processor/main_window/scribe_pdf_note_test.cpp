// The PDF preview's text note, from the program's own F6 command: the note
// file named after the text, "Text &note" showing the pane, a passage of
// the PDF dragged over and copied with its page, the note saved under a
// chosen name, and the closing question; a failed save is said and keeps
// the window open with the note altered.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QPushButton>
#include <QTest>

#include "common/core/host.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/text_windows/storage_area.h"
#include "common/text_windows/wallpaper_window.h"
#include "word_processor/core/scribe_settings.h"
#include "word_processor/text_stores/topical_notes.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/text_colours_dialog.h"
#include <QClipboard>
#include <QFile>
#include "common/testing/prompt_recorder.h"
#include "word_processor/lists_and_settings/pdf_preview.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribePdfNoteTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmGetFileFromTree::setRunner({});
    frmMyGetFile::setRunner({});
    // The previews go with the main window, their parent.
    ScribeTest::TearDown();
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
  frm_Folio_Lens *preview() {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->objectName() == QStringLiteral("frm_Folio_Lens") && w->isVisible()) return static_cast<frm_Folio_Lens *>(w);
    return nullptr;
  }
  // The open dialog in its append mode answers with `chosen`.
  void answerAppendDialog(const QString &chosen) {
    frmMyGetFile::setRunner([chosen](frmMyGetFile &) {
      EXPECT_EQ(Host::current().FileDialogSaveMode, fdsave::Append);
      Host::current().ChosenFile = chosen;
      Host::current().DialogResult = 1;
    });
  }
  void answerPicker(const QString &chosen) {
    frmGetFileFromTree::setRunner([chosen](frmGetFileFromTree &) {
      Host::current().setValue("PickerFilePath", chosen);
      Host::current().DialogResult = 1;
    });
  }
};

TEST_F(ScribePdfNoteTest, F6ShowsTheNoteBesideThePdfAndAPassageGoesInWithItsPage) {
  const QString text = writeFile(QStringLiteral("Essay.txt"), "The harbour at dawn.\r\n");
  start(text);
  ASSERT_TRUE(active());
  G().settings.set(1211, QString());
  G().settings.set(1210, QStringLiteral("False"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_PDF_Preview")));
  frm_Folio_Lens *w = preview();
  ASSERT_TRUE(w);
  QApplication::processEvents();
  ASSERT_TRUE(w->opened);
  EXPECT_EQ(QDir::fromNativeSeparators(G().settings.text(1211)), QDir::fromNativeSeparators(path(QStringLiteral("Essay_(PDF_Notes).rtf"))));
  EXPECT_FALSE(w->noteShown());
  // "&Copy to note" does nothing while the pane is hidden.
  auto *copy = w->findChild<QAction *>(QStringLiteral("mnuCopyToNote"));
  auto *toggle = w->findChild<QAction *>(QStringLiteral("mnuTextNote"));
  ASSERT_TRUE(copy && toggle);
  toggle->trigger();
  EXPECT_TRUE(w->noteShown());
  EXPECT_EQ(G().settings.text(1210), QStringLiteral("True"));
  // Nothing dragged over: nothing goes in.
  copy->trigger();
  EXPECT_TRUE(w->TextNote->document()->isEmpty());
  QApplication::processEvents();
  QLabel *page = w->findChild<QLabel *>();
  for (QLabel *l : w->findChildren<QLabel *>())
    if (!l->pixmap().isNull()) page = l;
  ASSERT_TRUE(page && !page->pixmap().isNull());
  QTest::mousePress(page, Qt::LeftButton, {}, QPoint(1, 1));
  QTest::mouseRelease(page, Qt::LeftButton, {}, QPoint(page->width() - 2, page->height() - 2));
  copy->trigger();
  const QString note = w->TextNote->document()->toPlainText();
  EXPECT_TRUE(note.startsWith(QStringLiteral("Page 1; PDF text: "))) << note.toStdString();
  EXPECT_TRUE(note.contains(QStringLiteral("harbour"))) << note.toStdString();
  // Closing asks; Yes saves under a chosen name.
  const QString saved = path(QStringLiteral("notes.rtf"));
  answerPicker(saved);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w->close();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Save altered notes text to disk?"));
  EXPECT_TRUE(QFile::exists(saved));
  EXPECT_EQ(G().settings.text(1211), saved);
  // The next preview brings the same note back.
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_PDF_Preview")));
  frm_Folio_Lens *again = preview();
  ASSERT_TRUE(again);
  EXPECT_TRUE(again->noteShown());
  EXPECT_TRUE(again->TextNote->document()->toPlainText().contains(QStringLiteral("harbour")));
  again->close();
}

TEST_F(ScribePdfNoteTest, AFailedNoteSaveIsSaidAndTheWindowStaysWithTheNoteAltered) {
  start(writeFile(QStringLiteral("Essay.txt"), "Text.\r\n"));
  ASSERT_TRUE(active());
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_PDF_Preview")));
  frm_Folio_Lens *w = preview();
  ASSERT_TRUE(w);
  w->TextNote->setText(QStringLiteral("my note"));
  w->TextNote->document()->setModified(true);
  // A file under a regular file cannot be written.
  const QString blocker = writeFile(QStringLiteral("plain.txt"), "x");
  answerPicker(blocker + QStringLiteral("/note.rtf"));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w->close();
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.contains(QStringLiteral("could not be written"))) << prompts().messages[1].text.toStdString();
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(w->TextNote->document()->isModified());
  // "New" offers the save first; No drops the note.
  prompts().queueAnswer(mb::No);
  w->cmdNew->click();
  EXPECT_TRUE(w->TextNote->document()->isEmpty());
  EXPECT_EQ(G().settings.text(1211), QStringLiteral("PDF_Notes.rtf"));
  w->close();
  EXPECT_FALSE(w->isVisible());
}

// "New" names the note PDF_Notes.rtf in the current folder, where an
// earlier note of that name may lie: neither auto-save nor "Save" writes
// the new note over it unasked; the file question comes instead.
TEST_F(ScribePdfNoteTest, ANewNoteIsNotSavedUnaskedOverAnEarlierNoteOfItsName) {
  const QString before = QDir::currentPath();
  QDir::setCurrent(folder());
  const QByteArray earlier("{\\rtf1\\ansi The earlier note\\par}");
  writeFile(QStringLiteral("PDF_Notes.rtf"), earlier);
  start(writeFile(QStringLiteral("Essay.txt"), "Text.\r\n"));
  G().settings.set(1213, 1);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_PDF_Preview")));
  frm_Folio_Lens *w = preview();
  ASSERT_TRUE(w);
  prompts().clear();
  w->cmdNew->click();
  ASSERT_EQ(G().settings.text(1211), QStringLiteral("PDF_Notes.rtf"));
  w->TextNote->setText(QStringLiteral("a new note"));
  w->TextNote->document()->setModified(true);
  // "Save" asks for the name; cancelled, nothing is written.
  answerPicker(QString());
  w->cmdSave->click();
  EXPECT_EQ(readFile(QStringLiteral("PDF_Notes.rtf")), earlier);
  // Closing with auto-save on asks too; Yes takes the name chosen.
  answerPicker(path(QStringLiteral("second.rtf")));
  prompts().queueAnswer(mb::Yes);
  w->close();
  EXPECT_FALSE(w->isVisible());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Save altered notes text to disk?"));
  EXPECT_EQ(readFile(QStringLiteral("PDF_Notes.rtf")), earlier);
  EXPECT_TRUE(readFile(QStringLiteral("second.rtf")).contains("a new note"));
  // The note's own file is saved without a question from then on.
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_PDF_Preview")));
  w = preview();
  ASSERT_TRUE(w);
  EXPECT_EQ(G().settings.text(1211), path(QStringLiteral("second.rtf")));
  w->TextNote->setText(QStringLiteral("changed note"));
  w->TextNote->document()->setModified(true);
  prompts().clear();
  w->close();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(readFile(QStringLiteral("second.rtf")).contains("changed note"));
  G().settings.set(1213, 0);
  QDir::setCurrent(before);
}

// "Append" adds the note to the end (No) of a file it could read; a
// folder chosen as target is never written; the settings window keeps
// auto-save and warns about it on closing.
TEST_F(ScribePdfNoteTest, AppendGoesOnlyToAFileThatWasReadAndTheSettingsKeepAutoSave) {
  start(writeFile(QStringLiteral("Essay.txt"), "Text.\r\n"));
  ASSERT_TRUE(active());
  G().settings.set(267, QStringLiteral("+-+-+"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_PDF_Preview")));
  frm_Folio_Lens *w = preview();
  ASSERT_TRUE(w);
  w->TextNote->setText(QStringLiteral("my note"));
  const QString target = writeFile(QStringLiteral("target.txt"), "Body");
  answerAppendDialog(target);
  prompts().clear();
  prompts().queueAnswer(mb::No);  // to the end
  w->cmdAppend->click();
  EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Text appended to this file:\r\n\r\n\"") + target + QStringLiteral("\""));
  const QString appended = QString::fromUtf8(readFile("target.txt")).remove(QLatin1Char('\r'));
  EXPECT_TRUE(appended.startsWith(QStringLiteral("Body\n\n+-+-+\n\nmy note"))) << appended.toStdString();
  QDir(folder()).mkpath(QStringLiteral("folder.txt"));
  answerAppendDialog(path(QStringLiteral("folder.txt")));
  w->cmdAppend->click();
  EXPECT_TRUE(prompts().messages.last().text.contains(QStringLiteral("Nothing was appended.")));
  // The file button asks with the open dialog for one file.
  const QString picked = writeFile(QStringLiteral("picked.rtf"), "{\\rtf1 x}");
  QString pickedTitleMode;
  frmMyGetFile::setRunner([&](frmMyGetFile &) {
    pickedTitleMode = fileDialogTitle(Host::current().FileDialogMode, Host::current().FileDialogSaveMode);
    Host::current().ChosenFiles = {picked};
    Host::current().DialogResult = 1;
  });
  QString fromButton;
  frmPDFTextNoteSettings::setRunner([&](frmPDFTextNoteSettings &s) {
    s.imgPDFTextNoteFile->click();
    fromButton = s.txtPDFTextNoteFile->text();
    s.chkPDFTextNotesAutoSave->setChecked(true);
    s.txtPDFTextNoteFile->setText(QStringLiteral("chosen.rtf"));
    s.cmdClose->click();
  });
  w->cmdSettings->click();
  frmPDFTextNoteSettings::setRunner({});
  EXPECT_EQ(pickedTitleMode, QStringLiteral("Select a list file"));
  EXPECT_EQ(fromButton, picked);
  EXPECT_EQ(G().settings.number(1213), 1);
  EXPECT_EQ(G().settings.text(1211), QStringLiteral("chosen.rtf"));
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("N.B.: With AutoSave = ON")));
  G().settings.set(1213, 0);
  w->TextNote->document()->setModified(false);
  w->close();
}

// The note's zoom keys step through the zoom table and wrap round; a zoom
// off the table stays; Alt+A types a pair of quotes round the caret.
TEST_F(ScribePdfNoteTest, TheNotesZoomKeysWrapRoundAndAltATypesAPairOfQuotes) {
  start(writeFile(QStringLiteral("Essay.txt"), "Text.\r\n"));
  ASSERT_TRUE(active());
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_PDF_Preview")));
  frm_Folio_Lens *w = preview();
  ASSERT_TRUE(w);
  QApplication::setActiveWindow(w);
  QWidget *editor = w->TextNote->editor();
  struct Case {
    int from;
    Qt::Key key;
    int to;
  };
  for (const Case &c : {Case{250, Qt::Key_Plus, 30}, Case{30, Qt::Key_Minus, 250}, Case{100, Qt::Key_Plus, 105},
                        Case{40, Qt::Key_Plus, 40}}) {
    w->TextNote->setZoomFactor(c.from);
    QTest::keyClick(editor, c.key, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(w->TextNote->zoomFactor(), c.to) << c.from;
    EXPECT_EQ(G().settings.number(1212), c.to);
  }
  QTest::keyClick(editor, Qt::Key_A, Qt::AltModifier);
  EXPECT_EQ(w->TextNote->document()->toPlainText(), QStringLiteral("\u2018\u2019"));
  EXPECT_EQ(w->TextNote->editor()->textCursor().position(), 1);
  // With smart quotes on, a quote at the start opens and after a word closes.
  G().settings.set(49, 1);
  w->TextNote->setText(QString());
  QTest::keyClicks(editor, QStringLiteral("\"a\""));
  EXPECT_EQ(w->TextNote->document()->toPlainText(), QStringLiteral("\u201Ca\u201D"));
  // Alt+Q gives the selection the default font and, with line 775, plain black.
  G().settings.set(line::DefaultFontName, QStringLiteral("Liberation Serif"));
  G().settings.set(line::DefaultFontSize, 14);
  G().settings.set(775, 1);
  w->TextNote->editor()->selectAll();
  w->TextNote->setFontBold(1);
  QTest::keyClick(editor, Qt::Key_Q, Qt::AltModifier);
  EXPECT_EQ(w->TextNote->fontSize(), 14);
  EXPECT_EQ(w->TextNote->fontBold(), 0);
  // Ctrl+1 opens the note control's font dialog, the "Find" button its find dialog.
  int fonts = 0, finds = 0;
  FontDialog::setRunner([&](FontDialog &) { ++fonts; });
  FindReplaceDialog::setRunner([&](FindReplaceDialog &) { ++finds; });
  QTest::keyClick(editor, Qt::Key_1, Qt::ControlModifier);
  w->cmdFind->click();
  FontDialog::setRunner({});
  FindReplaceDialog::setRunner({});
  EXPECT_EQ(fonts, 1);
  EXPECT_EQ(finds, 1);
  w->TextNote->document()->setModified(false);
  w->close();
}

// A file the note cannot read whole is never written back: a binary file is
// neither loaded nor appended to, and a note file read only in part is not
// saved over, not even by the auto-save at closing.
TEST_F(ScribePdfNoteTest, AFileTheNoteCouldNotReadWholeIsNeverWrittenBack) {
  start(writeFile(QStringLiteral("Essay.txt"), "Text.\r\n"));
  ASSERT_TRUE(active());
  const QByteArray binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01", 21);
  const QString picture = writeFile(QStringLiteral("picture.txt"), binary);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_PDF_Preview")));
  frm_Folio_Lens *w = preview();
  ASSERT_TRUE(w);
  const QString noteFile = G().settings.text(1211);
  w->TextNote->setText(QStringLiteral("my note"));
  w->TextNote->document()->setModified(false);
  struct Case {
    const char *name;
    QPushButton *button;
  };
  for (const Case &c : {Case{"append", w->cmdAppend}, Case{"load", w->cmdLoadFile}}) {
    answerPicker(picture);
    answerAppendDialog(picture);
    prompts().clear();
    prompts().queueAnswer(mb::No);
    c.button->click();
    ASSERT_FALSE(prompts().messages.isEmpty()) << c.name;
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This file is not what its name says"))) << c.name;
    EXPECT_EQ(readFile("picture.txt"), binary) << c.name;
    EXPECT_EQ(w->TextNote->text(), QStringLiteral("my note")) << c.name;
    EXPECT_EQ(G().settings.text(1211), noteFile) << c.name;
  }
  w->close();

  // A rich-text note file cut off in the middle is shown as far as it
  // goes and kept on disk as it is.
  const QByteArray cut("{\\rtf1\\ansi {\\b Kept part} and then the file ends", 47);
  const QString damaged = writeFile(QStringLiteral("damaged.rtf"), cut);
  G().settings.set(1211, damaged);
  G().settings.set(1213, 1);
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_PDF_Preview")));
  w = preview();
  ASSERT_TRUE(w);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(w->TextNote->text().contains(QStringLiteral("Kept part")));
  w->TextNote->setText(QStringLiteral("new words"));
  w->TextNote->document()->setModified(true);
  answerPicker(damaged);
  prompts().clear();
  w->cmdSave->click();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("This file was not read whole")));
  EXPECT_EQ(readFile("damaged.rtf"), cut);
  EXPECT_TRUE(w->TextNote->document()->isModified());
  // Auto-save is on, yet closing asks; No keeps the file as it is.
  prompts().clear();
  prompts().queueAnswer(mb::No);
  w->close();
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Save altered notes text to disk?"));
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(readFile("damaged.rtf"), cut);
  G().settings.set(1213, 0);
}

// The note's keys for the shared windows: the folder lister, help, colours,
// the symbol tables, the character table, a link, the clipboard viewer and
// the find dialog in find mode; "&Copy to note" only with the pane shown.
TEST_F(ScribePdfNoteTest, TheNotesKeysOpenTheirWindowsOnTheNote) {
  start(writeFile(QStringLiteral("Essay.txt"), "Text.\r\n"));
  ASSERT_TRUE(active());
  G().settings.set(1210, QStringLiteral("False"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_PDF_Preview")));
  frm_Folio_Lens *w = preview();
  ASSERT_TRUE(w);
  auto *copy = w->findChild<QAction *>(QStringLiteral("mnuCopyToNote"));
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->isEnabled());
  w->findChild<QAction *>(QStringLiteral("mnuTextNote"))->trigger();
  EXPECT_TRUE(copy->isEnabled());
  QApplication::setActiveWindow(w);
  QWidget *editor = w->TextNote->editor();
  w->TextNote->setText(QStringLiteral("red words"));
  w->TextNote->document()->setModified(false);

  int listers = 0, symbols = 0, characters = 0, viewers = 0;
  bool replaceShown = true;
  QString lister;
  frmMyGetFile::setRunner([&](frmMyGetFile &) {
    ++listers;
    lister = Host::current().value(QStringLiteral("FileDialogStartFolder")).toString();
  });
  frmSymbolTables::setRunner([&](frmSymbolTables &) { ++symbols; });
  frmASCIIBox::setRunner([&](frmASCIIBox &) { ++characters; });
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    ++viewers;
    v.FirstActivation();
    v.Retrieve();
  });
  FindReplaceDialog::setRunner([&](FindReplaceDialog &d) { replaceShown = !d.txtReplace->isHidden(); });
  frmSetForegroundColour::setRunner([](frmSetForegroundColour &c) {
    c.lstColourOptions->setCurrentRow(1);
    c.cmdApply->click();
  });
  QTest::keyClick(editor, Qt::Key_F2);
  EXPECT_EQ(listers, 1);
  EXPECT_EQ(QDir(lister), QFileInfo(G().settings.text(1211)).absoluteDir());
  QTest::keyClick(editor, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(symbols, 1);
  QTest::keyClick(editor, Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_EQ(characters, 1);
  QTest::keyClick(editor, Qt::Key_F, Qt::ControlModifier);
  EXPECT_FALSE(replaceShown);
  replaceShown = true;
  w->cmdFind->click();
  EXPECT_FALSE(replaceShown);
  // Alt+U without a selection and Alt+F1 each say something.
  prompts().clear();
  QTest::keyClick(editor, Qt::Key_U, Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No text selected!"));
  QTest::keyClick(editor, Qt::Key_F1, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(prompts().messages.size(), 2);
  // Ctrl+Shift+1 colours the selection.
  w->TextNote->editor()->selectAll();
  QTest::keyClick(editor, Qt::Key_Exclam, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w->TextNote->foreColor(), colourListPair(1, false).fore);
  EXPECT_TRUE(w->TextNote->document()->isModified());
  // Ctrl+Alt+V pastes from the clipboard viewer into the note.
  QApplication::clipboard()->setText(QStringLiteral("Pasted"));
  w->TextNote->setSelStart(0);
  w->TextNote->setSelLength(0);
  QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(viewers, 1);
  EXPECT_TRUE(w->TextNote->text().startsWith(QStringLiteral("Pasted"))) << w->TextNote->text().toStdString();
  frmMyGetFile::setRunner({});
  frmSymbolTables::setRunner({});
  frmASCIIBox::setRunner({});
  ClipboardViewerWindow::setRunner({});
  FindReplaceDialog::setRunner({});
  frmSetForegroundColour::setRunner({});
  w->TextNote->document()->setModified(false);
  w->close();
}

// The PDF window's commands that open the program's own windows open them:
// the topical notes (F1), the help (Shift+F1), the cumulative clipboard
// (Ctrl+Y), the user's program (F9) and the wallpaper (F7); "Side pane&l"
// (Ctrl+L) shows the list of pages and keeps the choice for the next
// preview.
TEST_F(ScribePdfNoteTest, ThePdfWindowsCommandsOpenTheProgramsWindowsAndTheSidePane) {
  start(writeFile(QStringLiteral("Essay.txt"), "Text.\r\n"));
  ASSERT_TRUE(active());
  G().settings.set(line::HelpTextFile, writeFile(QStringLiteral("help.rtf"), "{\\rtf1 \\u167? 3.17 The PDF preview\\par}"));
  G().settings.set(1031, 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_PDF_Preview")));
  frm_Folio_Lens *w = preview();
  ASSERT_TRUE(w);
  QApplication::processEvents();
  QStringList opened;
  frmQuickClip::setRunner([&](frmQuickClip &n) {
    opened << "topical notes";
    n.close();
  });
  frmTreeHelp::setRunner([&](frmTreeHelp &h) {
    opened << "help";
    h.close();
  });
  frmClipTmp::setRunner([&](frmClipTmp &c) {
    opened << "cumulative clipboard";
    c.close();
  });
  frmSetYourProg::setRunner([&](frmSetYourProg &y) {
    opened << "your program";
    y.close();
  });
  frmWallpaper::setRunner([&](frmWallpaper &p) {
    opened << "wallpaper";
    p.close();
  });
  const struct {
    const char *name, *key, *opens;
  } commands[] = {{"mnuTopicalNotes", "F1", "topical notes"},       {"mnuHelp", "Shift+F1", "help"},
                  {"mnuCumulativeClipboard", "Ctrl+Y", "cumulative clipboard"},
                  {"mnuYourProgram", "F9", "your program"},         {"mnuWallpaper", "F7", "wallpaper"}};
  for (const auto &c : commands) {
    opened.clear();
    prompts().clear();
    QAction *a = w->findChild<QAction *>(QLatin1String(c.name));
    ASSERT_TRUE(a) << c.name;
    EXPECT_EQ(a->shortcut(), QKeySequence(QLatin1String(c.key))) << c.name;
    a->trigger();
    EXPECT_EQ(opened, QStringList{QLatin1String(c.opens)}) << c.name;
    for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains("not available")) << c.name;
  }
  frmQuickClip::setRunner({});
  frmTreeHelp::setRunner({});
  frmClipTmp::setRunner({});
  frmSetYourProg::setRunner({});
  frmWallpaper::setRunner({});
  QAction *side = w->findChild<QAction *>(QStringLiteral("mnuSidePanel"));
  ASSERT_TRUE(side);
  EXPECT_EQ(side->shortcut(), QKeySequence(QStringLiteral("Ctrl+L")));
  auto *pages = w->findChild<QListWidget *>(QStringLiteral("lstSidePanel"));
  ASSERT_TRUE(pages);
  EXPECT_TRUE(pages->isHidden());
  side->trigger();
  EXPECT_FALSE(pages->isHidden());
  EXPECT_GE(pages->count(), 1);
  EXPECT_EQ(G().settings.number(1031), 1);
  w->close();
  // The next preview opens with the pages listed.
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_PDF_Preview")));
  frm_Folio_Lens *again = preview();
  ASSERT_TRUE(again);
  QApplication::processEvents();
  auto *pagesAgain = again->findChild<QListWidget *>(QStringLiteral("lstSidePanel"));
  ASSERT_TRUE(pagesAgain);
  EXPECT_FALSE(pagesAgain->isHidden());
  again->findChild<QAction *>(QStringLiteral("mnuSidePanel"))->trigger();
  EXPECT_TRUE(pagesAgain->isHidden());
  EXPECT_EQ(G().settings.number(1031), 0);
  again->close();
}

// "&Save as..." with a name without ".pdf" writes the name with ".pdf"
// added; a file of that name is not written over unasked.
TEST_F(ScribePdfNoteTest, SaveAsAsksBeforeWritingOverTheFileWithPdfAdded) {
  start(writeFile(QStringLiteral("Essay.txt"), "Text.\r\n"));
  ASSERT_TRUE(active());
  const QString kept = writeFile(QStringLiteral("copy.pdf"), "kept");
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_PDF_Preview")));
  frm_Folio_Lens *w = preview();
  ASSERT_TRUE(w);
  QApplication::processEvents();
  QAction *save = w->findChild<QAction *>(QStringLiteral("mnuSaveAs"));
  ASSERT_TRUE(save);
  answerPicker(path(QStringLiteral("copy")));
  prompts().clear();
  prompts().queueAnswer(mb::No);
  save->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Overwrite disk version of this file ?")));
  QFile file(kept);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), QByteArray("kept"));
  file.close();
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  save->trigger();
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().startsWith("%PDF"));
  file.close();
  // A new name is written without a question.
  prompts().clear();
  answerPicker(path(QStringLiteral("fresh")));
  save->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("fresh.pdf"))));
  w->close();
}

// The PDF window's own keys run its commands, also where the main window
// behind it has commands on the same keys (Ctrl+L locate, Ctrl+R replace).
TEST_F(ScribePdfNoteTest, ThePdfWindowsKeysRunItsOwnCommands) {
  start(writeFile(QStringLiteral("Essay.txt"), "Text.\r\n"));
  ASSERT_TRUE(active());
  G().settings.set(1031, 0);
  main->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_PDF_Preview")));
  frm_Folio_Lens *w = preview();
  ASSERT_TRUE(w);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->PDFViewer1->setFocus();
  auto *pages = w->findChild<QListWidget *>(QStringLiteral("lstSidePanel"));
  ASSERT_TRUE(pages);
  const int rotation = w->rotation;
  prompts().clear();
  QTest::keyClick(w->PDFViewer1, Qt::Key_L, Qt::ControlModifier);
  QTest::keyClick(w->PDFViewer1, Qt::Key_R, Qt::ControlModifier);
  EXPECT_FALSE(pages->isHidden());
  EXPECT_EQ(w->rotation, rotatedClockwise(rotation));
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  w->close();
}

TEST_F(ScribePdfNoteTest, TheFindWindowSaysAnEmptyStringAndAMissingFindInTheWordProcessorsWords) {
  start(writeFile(QStringLiteral("Essay.txt"), "The harbour at dawn.\r\n"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_PDF_Preview")));
  frm_Folio_Lens *w = preview();
  ASSERT_TRUE(w);
  QApplication::processEvents();
  ASSERT_TRUE(w->opened);
  prompts().clear();
  frmPDFFindString::setRunner([](frmPDFFindString &f) {
    f.txtSeeker->setText(QStringLiteral("   "));
    f.cmdFind->click();
    f.txtSeeker->setText(QStringLiteral("lighthouse"));
    f.cmdFind->click();
  });
  w->findChild<QPushButton *>(QStringLiteral("btnFind"))->click();
  frmPDFFindString::setRunner({});
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Search string empty."));
  EXPECT_EQ(prompts().messages[1].text, QStringLiteral("No (further) find for:\r\n\r\nlighthouse"));
  w->close();
}

}  // namespace
}  // namespace vh::scribe
