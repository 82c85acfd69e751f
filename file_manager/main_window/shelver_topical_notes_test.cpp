// VH_Shelver's topical notes and cumulative clipboard, reached the way the
// user reaches them: the text editor window's keys over a selection, the
// main window's Notes button and F1 in the file list.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QTest>
#include <QTextEdit>

#include "common/core/brief_help.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/tree_file_picker.h"
#include "common/format_dialogs/help_editor_window.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/find_replace_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/platform/widgets/grid.h"
#include "common/text_windows/small_strings.h"
#include "common/text_windows/storage_area.h"
#include "common/text_windows/storage_notice.h"
#include "common/text_windows/topical_notes_window.h"
#include "file_manager/main_window/test_shelver_fixture.h"

namespace vh::shelver {
namespace {

class ShelverTopicalNotesTest : public ShelverFixture {
 protected:
  void makeFiles() override {
    writeFile("texts/notes.txt", "one word here\r\n");
    writeFile("TopicalNotesFile.rtf", "{\\rtf1\\ansi old note\\par}");
    writeFile("plain", "a file, no folder");
  }
  void SetUp() override {
    ShelverFixture::SetUp();
    setSaveNoticePause(0);
  }
  void TearDown() override {
    frmStoreSelectedText::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmClipTmp::setRunner({});
    frmNotifyTmpClip::setRunner({});
    setTextWindowPicker(nullptr);
    setSaveNoticePause(500);
    ShelverFixture::TearDown();
  }
  // notes.txt in the text editor window with "word" selected.
  text_editor::frm_RTF_ASC *editorWithWordSelected() {
    start({root});
    text_editor::frm_RTF_ASC::setOpenedHook({});
    window->dirListView->setFocus();
    window->selectNames({QStringLiteral("notes.txt")});
    QTest::keyClick(window->dirListView, Qt::Key_Return);
    QApplication::processEvents();
    text_editor::frm_RTF_ASC *editor = text_editor::frm_RTF_ASC::loaded();
    if (!editor) return nullptr;
    editor->ThisTextCtrl->setSelStart(4);
    editor->ThisTextCtrl->setSelLength(4);
    editor->ThisTextCtrl->editor()->setFocus();
    return editor;
  }
  // Key-press string 1: "SIG" green on white in 20 points.
  static void setKeyStringOne() {
    Host &h = Host::current();
    h.setSetting(QStringLiteral("ReturnText1"), QStringLiteral("SIG"));
    h.setSetting(QStringLiteral("ReturnColour1"), 0x008000);
    h.setSetting(QStringLiteral("ReturnBackColour1"), 0xFFFFFF);
    h.setSetting(QStringLiteral("ReturnFontSize1"), 20);
  }
  // Ctrl+Shift+Return after red on yellow "ab", then "c" typed.
  static void expectKeyStringOneLook(TextControl &t) {
    t.setText(QString());
    t.setForeColor(0x0000FF);
    t.setTextBkColor(0x00FFFF);
    t.setSelText(QStringLiteral("ab"));
    QTest::keyClick(t.editor(), Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    t.setSelText(QStringLiteral("c"));
    // The string, then a new paragraph for the text typed after it.
    EXPECT_TRUE(t.text().startsWith(QStringLiteral("abSIG")) && t.text().endsWith(QLatin1Char('c')) &&
                t.text().size() > 6)
        << t.text().toStdString();
    t.setSelStart(2);
    t.setSelLength(3);
    EXPECT_EQ(t.foreColor(), 0x008000);
    EXPECT_EQ(t.textBkColor(), 0xFFFFFF);
    EXPECT_EQ(t.fontSize(), 20);
    t.setSelStart(t.textLength() - 1);
    t.setSelLength(1);
    EXPECT_EQ(t.foreColor(), 0x0000FF);
    EXPECT_EQ(t.textBkColor(), 0x00FFFF);
  }
  // The cumulative clipboard from the main window's Ctrl+Y: `act` on it,
  // then the clip is left empty and closed.
  void clipFromTheMainWindow(const std::function<void(frmClipTmp &)> &act) {
    frmClipTmp::setRunner([&act](frmClipTmp &w) {
      w.FirstActivation();
      act(w);
      w.TXTempClip->setText(QString());
      w.close();
    });
    window->activateWindow();
    window->dirListView->setFocus();
    QTest::keyClick(window->dirListView, Qt::Key_Y, Qt::ControlModifier);
    QApplication::processEvents();
  }
  // The notes beside the main window, from its Notes button.
  frmStoreSelectedText *notesFromTheNotesButton() {
    auto *button = window->findChild<QAbstractButton *>(QStringLiteral("cmdNotes"));
    if (!button) return nullptr;
    button->click();
    QApplication::processEvents();
    return window->findChild<frmStoreSelectedText *>();
  }
  // The tree picker answers with `name` in the program folder.
  void pickerAnswers(const QString &name) {
    frmGetFileFromTree::setRunner([this, name](frmGetFileFromTree &p) {
      p.SetTreePath(folder());
      p.txtFileName->setText(name);
      p.Accept();
    });
  }
  static void trigger(QWidget &w, const char *action) {
    QAction *a = w.findChild<QAction *>(QLatin1String(action));
    ASSERT_NE(a, nullptr) << action;
    a->trigger();
  }
  static QString plainTextOf(const QString &file, int format) {
    QTextDocument back;
    if (!loadTextDocument(file, format, &back).ok) return QString();
    return back.toPlainText();
  }
  void closeEditor(text_editor::frm_RTF_ASC &editor) {
    setClosingBoxRunner(
        [](QWidget *) { Host::current().setValue(QStringLiteral("CloseFileDecision"), closedecision::NoSave); });
    editor.cmdExitProg->click();
    QApplication::processEvents();
    setClosingBoxRunner({});
  }
};

TEST_F(ShelverTopicalNotesTest, CtrlBackspaceStoresTheSelectionOnTopAndTheNotesAreSavedAndAppended) {
  text_editor::frm_RTF_ASC *editor = editorWithWordSelected();
  ASSERT_NE(editor, nullptr);
  const QString notesFile = path("TopicalNotesFile.rtf");
  QString taken, caption;
  bool transferOn = false;
  frmStoreSelectedText::setRunner([&](frmStoreSelectedText &w) {
    taken = w.RichTextBox1->text();
    caption = w.windowTitle();
    transferOn = w.findChild<QAction *>(QStringLiteral("mnuTransfer"))->isEnabled();
    // "&Save text" writes the notes file whole.
    trigger(w, "mnuSave");
    EXPECT_EQ(w.TextAltered, 0);

    // A save that cannot be written (a folder under a regular file) is
    // said and keeps the altered mark.
    w.RichTextBox1->setSelStart(0);
    w.RichTextBox1->setSelText(QStringLiteral("typed "));
    Host::current().setSetting(QStringLiteral("TopicalNotes.File"), path("plain/notes.rtf"));
    trigger(w, "mnuSave");
    EXPECT_EQ(w.TextAltered, 1);
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot save this file :")) << qPrintable(messages().join("|"));
    Host::current().setSetting(QStringLiteral("TopicalNotes.File"), notesFile);

    // "Sa&ve as ..." with a selection and Yes writes only the selection
    // and leaves the window on its file.
    w.RichTextBox1->setSelStart(0);
    w.RichTextBox1->setSelLength(5);
    pickerAnswers(QStringLiteral("typed.rtf"));
    prompts().queueAnswer(mb::Yes);
    trigger(w, "mnuSaveAs");
    EXPECT_EQ(w.notesPath(), notesFile);
    EXPECT_EQ(w.WholeTextPath, notesFile);
    EXPECT_EQ(w.TextAltered, 1);

    // "Append text to file": the notes at the head of another text.
    writeFile("diary.rtf", "{\\rtf1\\ansi diary entry\\par}");
    pickerAnswers(QStringLiteral("diary.rtf"));
    w.RichTextBox1->setSelStart(0);
    w.RichTextBox1->setSelLength(0);
    trigger(w, "mnuAppend");
    EXPECT_TRUE(prompts().messages.last().text.startsWith("Current (selected) text appended to this file:"));
    // ... but never to the notes file itself.
    pickerAnswers(QStringLiteral("TopicalNotesFile.rtf"));
    trigger(w, "mnuAppend");
    EXPECT_EQ(prompts().messages.last().text, "File for append must be different from that for entire text.");

    // Closing altered notes without autosave asks; Cancel keeps the window.
    prompts().clear();
    prompts().queueAnswer(mb::Cancel);
    EXPECT_FALSE(w.close());
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages.front().text, "Text has been altered. Save it before proceeding?");
    prompts().queueAnswer(mb::No);
    EXPECT_TRUE(w.close());
  });
  QTest::keyClick(editor->ThisTextCtrl->editor(), Qt::Key_Backspace, Qt::ControlModifier);
  QApplication::processEvents();

  EXPECT_TRUE(taken.startsWith("word")) << qPrintable(taken);
  EXPECT_TRUE(taken.contains(QChar(12))) << "a page break below the stored selection";
  EXPECT_TRUE(taken.contains("old note"));
  EXPECT_EQ(caption, notesFile);
  EXPECT_TRUE(transferOn);
  const QString saved = plainTextOf(notesFile, textformat::Rtf);
  EXPECT_LT(saved.indexOf("word"), saved.indexOf("old note")) << qPrintable(saved);
  {
    // The page break under the stored selection is in the file too.
    QFile file(notesFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray rtf = file.readAll();
    EXPECT_TRUE(rtf.contains("\\page")) << rtf.constData();
  }
  EXPECT_FALSE(saved.contains("typed")) << "answered No";
  EXPECT_EQ(plainTextOf(path("typed.rtf"), textformat::Rtf).trimmed(), "typed");
  const QString diary = plainTextOf(path("diary.rtf"), textformat::Rtf);
  EXPECT_LT(diary.indexOf("word"), diary.indexOf("diary entry")) << qPrintable(diary);
  // Stored, not moved: the editor keeps its text.
  EXPECT_EQ(editor->ThisTextCtrl->text(), "one word here\r\n");
  closeEditor(*editor);
}

TEST_F(ShelverTopicalNotesTest, AltF1MovesTheSelectionIntoTheNotes) {
  text_editor::frm_RTF_ASC *editor = editorWithWordSelected();
  ASSERT_NE(editor, nullptr);
  QString taken;
  frmStoreSelectedText::setRunner([&](frmStoreSelectedText &w) {
    taken = w.RichTextBox1->text();
    prompts().queueAnswer(mb::No);
    w.close();
  });
  QTest::keyClick(editor->ThisTextCtrl->editor(), Qt::Key_F1, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_TRUE(taken.startsWith("word"));
  EXPECT_EQ(editor->ThisTextCtrl->text(), "one  here\r\n");
  EXPECT_TRUE(editor->hasChanges());
  closeEditor(*editor);
}

TEST_F(ShelverTopicalNotesTest, TheNotesButtonAndF1OpenTheNotesBesideTheMainWindow) {
  start({root});
  frmStoreSelectedText *notes = notesFromTheNotesButton();
  ASSERT_NE(notes, nullptr);
  EXPECT_FALSE(notes->isModal());
  EXPECT_TRUE(notes->isVisible());
  EXPECT_TRUE(notes->RichTextBox1->text().startsWith("old note"));
  EXPECT_FALSE(notes->findChild<QAction *>(QStringLiteral("mnuTransfer"))->isEnabled()) << "no text to send back to";
  EXPECT_TRUE(messages().isEmpty()) << qPrintable(messages().join("|"));
  notes->close();
  QApplication::processEvents();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(window->findChild<frmStoreSelectedText *>(), nullptr);

  // F1 in the list where "F1=Topical notes, not Help" is ticked.
  Host::current().setSetting(QStringLiteral("F1TopicalNotes"), 1);
  window->activateWindow();
  window->dirListView->setFocus();
  QApplication::processEvents();
  QTest::keyClick(window->dirListView, Qt::Key_F1);
  QApplication::processEvents();
  notes = window->findChild<frmStoreSelectedText *>();
  ASSERT_NE(notes, nullptr) << qPrintable(messages().join("|"));
  notes->close();
  QApplication::processEvents();
}

// The find box holds one line: a selection over a paragraph end proposes
// its first line, which is found, not a string that no search can match.
TEST_F(ShelverTopicalNotesTest, CtrlFOverSeveralLinesOfTheNotesProposesTheFirstLine) {
  start({root});
  frmStoreSelectedText *notes = notesFromTheNotesButton();
  ASSERT_NE(notes, nullptr);
  notes->RichTextBox1->selectAll();
  notes->RichTextBox1->setSelText(QStringLiteral("first line\r\nsecond line"));
  notes->RichTextBox1->setSelStart(0);
  notes->RichTextBox1->setSelLength(15);
  ASSERT_TRUE(notes->RichTextBox1->selText().contains(u'\n'));
  QString proposed;
  int found = -2;
  frmFindReplace::setRunner([&](frmFindReplace &d) {
    proposed = d.Text1->text();
    d.cmdTextTop->click();
    d.cmdFindNextButton->click();
    found = d.position();
  });
  QTest::keyClick(notes->RichTextBox1->editor(), Qt::Key_F, Qt::ControlModifier);
  frmFindReplace::setRunner({});
  EXPECT_EQ(proposed, QStringLiteral("first line"));
  EXPECT_EQ(found, 0);
  EXPECT_TRUE(messages().isEmpty()) << qPrintable(messages().join("|"));
  notes->close();
  QApplication::processEvents();
}

// "F1=Topical notes, not Help" gives F1 alone to the notes: F1 with Shift,
// Ctrl or both still opens the help window.
TEST_F(ShelverTopicalNotesTest, F1WithShiftOrCtrlOpensTheHelpAlsoWhereF1AloneGivesTheNotes) {
  writeFile("VH_Shelver_Help.rtf", "{\\rtf1 help}");
  start({root});
  window->settings.set(line::HelpFile, path("VH_Shelver_Help.rtf"));
  window->settings.set(line::F1TopicalNotes, 1);
  int helps = 0;
  help_editor::frmTreeHelp::setRunner([&](help_editor::frmTreeHelp &) { ++helps; });
  window->activateWindow();
  window->dirListView->setFocus();
  QApplication::processEvents();
  for (const Qt::KeyboardModifiers m : {Qt::KeyboardModifiers(Qt::ShiftModifier), Qt::KeyboardModifiers(Qt::ControlModifier),
                                        Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)})
    QTest::keyClick(window->dirListView, Qt::Key_F1, m);
  QApplication::processEvents();
  EXPECT_EQ(helps, 3);
  EXPECT_EQ(window->findChild<frmStoreSelectedText *>(), nullptr);
  QTest::keyClick(window->dirListView, Qt::Key_F1);
  QApplication::processEvents();
  help_editor::frmTreeHelp::setRunner({});
  EXPECT_EQ(helps, 3);
  frmStoreSelectedText *notes = window->findChild<frmStoreSelectedText *>();
  ASSERT_NE(notes, nullptr) << qPrintable(messages().join("|"));
  notes->close();
  QApplication::processEvents();
}

TEST_F(ShelverTopicalNotesTest, CtrlNineInTheNotesPutsTheChosenSmallStringIntoTheNotes) {
  writeFile("VH_SmallStrings.rtf", "{\\rtf1\\ansi first string\\par second string\\par}");
  start({root});
  // Left behind by the text editor's own small strings.
  Host::current().DialogResult = 28;
  frmStoreSelectedText *notes = notesFromTheNotesButton();
  ASSERT_NE(notes, nullptr);
  notes->RichTextBox1->setSelStart(0);
  notes->RichTextBox1->setSelLength(0);
  int shown = 0;
  bool notesGaveWay = false;
  frmSmallStrings::setRunner([&](frmSmallStrings &s) {
    ++shown;
    // Shown over the notes, the list takes the activation from them.
    s.setWindowModality(Qt::ApplicationModal);
    s.show();
    s.activateWindow();
    QApplication::processEvents();
    notesGaveWay = !notes->isActiveWindow();
    s.iGrid1->setCurRow(2);
    s.cmdOk->click();
  });
  notes->activateWindow();
  QApplication::processEvents();
  QTest::keyClick(notes->RichTextBox1->editor(), Qt::Key_9, Qt::ControlModifier);
  frmSmallStrings::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(notesGaveWay);
  EXPECT_TRUE(notes->RichTextBox1->text().startsWith("second stringold note")) << notes->RichTextBox1->text().toStdString();
  EXPECT_TRUE(messages().isEmpty()) << qPrintable(messages().join("|"));
  prompts().queueAnswer(mb::No);
  notes->close();
  QApplication::processEvents();
}

// A strings file read only in part (cut short) or not at all (it holds
// zero bytes) is never written over by the list shown: its Save to that
// name says so and leaves the file as it is.
TEST_F(ShelverTopicalNotesTest, TheSmallStringsNeverSaveOverAStringsFileTheyDidNotReadWhole) {
  const QByteArray cutShort = "{\\rtf1\\ansi first string\\par second string\\par thi";
  const QByteArray binary("one\0two\r\n", 9);
  writeFile("VH_SmallStrings.rtf", cutShort);
  writeFile("strings.txt", binary);
  start({root});
  frmStoreSelectedText *notes = notesFromTheNotesButton();
  ASSERT_NE(notes, nullptr);
  struct Case {
    const char *file;
    QByteArray bytes;
  };
  for (const Case &c : {Case{"VH_SmallStrings.rtf", cutShort}, Case{"strings.txt", binary}}) {
    Host::current().keepValue(QStringLiteral("SmallStrings.File"), path(QLatin1String(c.file)));
    bool saved = true;
    frmSmallStrings::setRunner([&](frmSmallStrings &s) {
      s.Altered = 1;
      // The save chooser answers with the file the list was read from.
      setTextWindowPicker([&](const TextWindowPick &) -> std::optional<QString> { return path(QLatin1String(c.file)); });
      saved = s.Save();
      setTextWindowPicker(nullptr);
      s.Altered = 0;
      s.close();
    });
    QTest::keyClick(notes->RichTextBox1->editor(), Qt::Key_9, Qt::ControlModifier);
    frmSmallStrings::setRunner({});
    EXPECT_FALSE(saved) << c.file;
    EXPECT_EQ(readFile(QLatin1String(c.file)), c.bytes) << c.file;
    EXPECT_TRUE(messages().join("|").contains("not read whole")) << qPrintable(messages().join("|"));
    prompts().clear();
  }
  notes->close();
  QApplication::processEvents();
}

TEST_F(ShelverTopicalNotesTest, CtrlNineInTheCumulativeClipboardPutsTheChosenSmallStringIntoTheClip) {
  writeFile("VH_SmallStrings.rtf", "{\\rtf1\\ansi first string\\par second string\\par}");
  start({root});
  Host::current().DialogResult = 28;
  QString clip;
  frmSmallStrings::setRunner([](frmSmallStrings &s) {
    s.iGrid1->setCurRow(1);
    s.cmdOk->click();
  });
  clipFromTheMainWindow([&](frmClipTmp &w) {
    w.TXTempClip->setText(QString());
    QTest::keyClick(w.TXTempClip->editor(), Qt::Key_9, Qt::ControlModifier);
    clip = w.TXTempClip->text();
  });
  frmSmallStrings::setRunner({});
  EXPECT_EQ(clip, "first string");
  EXPECT_TRUE(messages().isEmpty()) << qPrintable(messages().join("|"));
}

TEST_F(ShelverTopicalNotesTest, AKeyPressStringTakesItsOwnLookAndTheTextAfterItKeepsTheTextsLook) {
  start({root});
  setKeyStringOne();
  frmStoreSelectedText *notes = notesFromTheNotesButton();
  ASSERT_NE(notes, nullptr);
  expectKeyStringOneLook(*notes->RichTextBox1);
  prompts().queueAnswer(mb::No);
  notes->close();
  QApplication::processEvents();
}

TEST_F(ShelverTopicalNotesTest, TheCumulativeClipboardTypesTheKeyPressStringsInTheirLook) {
  start({root});
  setKeyStringOne();
  bool typed = false;
  clipFromTheMainWindow([&](frmClipTmp &w) {
    expectKeyStringOneLook(*w.TXTempClip);
    typed = true;
  });
  EXPECT_TRUE(typed);
}

TEST_F(ShelverTopicalNotesTest, SavingANewTextAsksBeforeWritingOverAnUntitledFileThatIsThere) {
  start({root});
  QDir::setCurrent(folder());
  frmStoreSelectedText *notes = notesFromTheNotesButton();
  ASSERT_NE(notes, nullptr);
  trigger(*notes, "mnuNew");
  notes->RichTextBox1->setSelText(QStringLiteral("fresh"));
  // None there: written without a question, and the next save asks none.
  trigger(*notes, "mnuSave");
  EXPECT_TRUE(messages().isEmpty()) << qPrintable(messages().join("|"));
  EXPECT_EQ(plainTextOf(path("Untitled.rtf"), textformat::Rtf), "fresh");
  notes->RichTextBox1->setSelText(QStringLiteral("er "));
  trigger(*notes, "mnuSave");
  EXPECT_TRUE(messages().isEmpty()) << qPrintable(messages().join("|"));

  // Another new text while an Untitled.rtf is there: the question first.
  trigger(*notes, "mnuNew");
  notes->RichTextBox1->setSelText(QStringLiteral("other"));
  const QByteArray kept = readFile("Untitled.rtf");
  // The question shows the disk version; the notes give no text to append.
  int asked = 0;
  QString shown;
  bool appendOffered = true;
  frmAskOverwrite::setRunner([&](frmAskOverwrite &p) {
    ++asked;
    shown = p.lblPath->text() + p.lblFile->text();
    appendOffered = p.cmdAppend->isEnabled();
    p.cmdCancel->click();
  });
  trigger(*notes, "mnuSave");
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(QFileInfo(shown).absoluteFilePath(), QFileInfo(path("Untitled.rtf")).absoluteFilePath()) << qPrintable(shown);
  EXPECT_FALSE(appendOffered);
  EXPECT_TRUE(messages().isEmpty()) << qPrintable(messages().join("|"));
  EXPECT_EQ(readFile("Untitled.rtf"), kept);
  EXPECT_EQ(notes->TextAltered, 1);
  frmAskOverwrite::setRunner([&](frmAskOverwrite &p) {
    ++asked;
    p.cmdYes->click();
  });
  trigger(*notes, "mnuSave");
  frmAskOverwrite::setRunner({});
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(plainTextOf(path("Untitled.rtf"), textformat::Rtf), "other");
  notes->close();
  QApplication::processEvents();
}

TEST_F(ShelverTopicalNotesTest, TheTextEditorsSaveAsOverAFileAppendsItsWholeTextToTheDiskVersion) {
  text_editor::frm_RTF_ASC *editor = editorWithWordSelected();
  ASSERT_NE(editor, nullptr);
  {
    TextControl old;
    old.setText(QStringLiteral("Old words"));
    ASSERT_TRUE(old.save(path("texts/old.rtf"), textformat::Rtf));
  }
  int dialogs = 0;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    ++dialogs;
    d.show();
    d.txtFileName->setText(QStringLiteral("old.rtf"));
    d.cmdRetrieve->click();
    if (d.isVisible()) d.Cancel();
  });
  int asked = 0;
  bool appendOffered = false;
  frmAskOverwrite::setRunner([&](frmAskOverwrite &p) {
    ++asked;
    appendOffered = p.cmdAppend->isEnabled();
    prompts().queueAnswer(mb::No);  // to the end
    if (QAction *append = p.findChild<QAction *>(QStringLiteral("mnuAppend")); append && append->isEnabled())
      append->trigger();
    else
      p.cmdCancel->click();
  });
  QTest::keyClick(editor, Qt::Key_F10);
  frmAskOverwrite::setRunner({});
  frmMyGetFile::setRunner({});
  EXPECT_EQ(asked, 1) << dialogs << qPrintable(messages().join("|"));
  EXPECT_TRUE(appendOffered);
  EXPECT_EQ(editor->ThisTextCtrl->selStart(), 4);
  EXPECT_EQ(editor->ThisTextCtrl->selLength(), 4);
  const QString joined = plainTextOf(path("texts/old.rtf"), textformat::Rtf);
  EXPECT_TRUE(joined.startsWith("Old wordsone word here")) << qPrintable(joined);
  editor->ThisTextCtrl->setDataChanged(false);
  editor->close();
  QApplication::processEvents();
}

TEST_F(ShelverTopicalNotesTest, AMalformedOrForeignNotesFileIsSaidAndNeverWrittenOver) {
  const QByteArray cutOff = "{\\rtf1\\ansi kept {\\b half";
  writeFile("TopicalNotesFile.rtf", cutOff);
  start({root});
  frmStoreSelectedText::setRunner([&](frmStoreSelectedText &w) {
    EXPECT_TRUE(prompts().messages.last().text.startsWith("The notes file cannot be read whole")) << qPrintable(messages().join("|"));
    w.RichTextBox1->setSelText(QStringLiteral("new"));
    trigger(w, "mnuSave");
    EXPECT_EQ(w.TextAltered, 1);
    prompts().queueAnswer(mb::No);
    w.close();
  });
  Host::current().setValue(QStringLiteral("TopicalNotesModal"), 1);
  Host::current().showTopicalNotes();
  EXPECT_EQ(readFile("TopicalNotesFile.rtf"), cutOff);
}

TEST_F(ShelverTopicalNotesTest, CtrlYStoresTheSelectionInTheCumulativeClipboardWhichAppendsToATextOnly) {
  text_editor::frm_RTF_ASC *editor = editorWithWordSelected();
  ASSERT_NE(editor, nullptr);
  writeFile("list.txt", "older line\r\n");
  const QByteArray picture = "\x89PNG\r\n\x1a\nbinary";
  writeFile("photo.png", picture);
  std::deque<QString> answers;
  setTextWindowPicker([&](const TextWindowPick &) -> std::optional<QString> {
    if (answers.empty()) return std::nullopt;
    const QString a = answers.front();
    answers.pop_front();
    return a;
  });
  frmNotifyTmpClip::setRunner([](frmNotifyTmpClip &n) { n.Accept(); });
  QString collected;
  bool insertOffered = false;
  frmClipTmp::setRunner([&](frmClipTmp &w) {
    w.FirstActivation();
    collected = w.TXTempClip->text();
    insertOffered = w.cmdInsertAll->isEnabled();
    w.TXTempClip->setSelStart(0);
    w.TXTempClip->setSelLength(0);
    answers = {path("list.txt")};
    w.action(QStringLiteral("Append text to file"))->trigger();
    answers = {path("photo.png")};
    w.action(QStringLiteral("Append text to file"))->trigger();
    w.close();
  });
  QTest::keyClick(editor->ThisTextCtrl->editor(), Qt::Key_Y, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_TRUE(collected.contains("word")) << qPrintable(collected);
  EXPECT_TRUE(insertOffered);
  const QByteArray list = readFile("list.txt");
  EXPECT_TRUE(list.startsWith("\r\n")) << list.toStdString();
  EXPECT_LT(list.indexOf("word"), list.indexOf("older line")) << list.toStdString();
  EXPECT_EQ(readFile("photo.png"), picture);
  EXPECT_TRUE(messages().join("|").contains("only to text, RTF, DOC, DOCX and HTML")) << qPrintable(messages().join("|"));

  // From the main window's menu the clip has nowhere to insert.
  bool fromMenuOffered = true;
  frmClipTmp::setRunner([&](frmClipTmp &w) {
    fromMenuOffered = w.cmdInsertAll->isEnabled() || w.cmdInsertSelection->isEnabled();
    w.close();
  });
  run("C&umulative clipboard");
  EXPECT_FALSE(fromMenuOffered);
  closeEditor(*editor);
}

TEST_F(ShelverTopicalNotesTest, AnAutosaveThatFailsOnClosingKeepsTheMovedSelectionAndAsks) {
  text_editor::frm_RTF_ASC *editor = editorWithWordSelected();
  ASSERT_NE(editor, nullptr);
  Host::current().setSetting(QStringLiteral("TopicalNotes.AutoSave"), 1);
  bool closedFirst = true, closedLast = false;
  QStringList said;
  frmStoreSelectedText::setRunner([&](frmStoreSelectedText &w) {
    // The file cannot be written: a folder under a regular file.
    Host::current().setSetting(QStringLiteral("TopicalNotes.File"), path("plain/notes.rtf"));
    w.WholeTextPath = path("plain/notes.rtf");
    prompts().clear();
    prompts().queueAnswer(mb::Ok);
    prompts().queueAnswer(mb::Cancel);
    closedFirst = w.close();
    said = messages();
    prompts().queueAnswer(mb::Ok);
    prompts().queueAnswer(mb::No);
    closedLast = w.close();
  });
  QTest::keyClick(editor->ThisTextCtrl->editor(), Qt::Key_F1, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_FALSE(closedFirst) << "the moved word is in the notes only";
  ASSERT_EQ(said.size(), 2) << qPrintable(said.join("|"));
  EXPECT_TRUE(said[0].startsWith("Cannot save this file :"));
  EXPECT_EQ(said[1], "Text has been altered. Save it before proceeding?");
  EXPECT_TRUE(closedLast);
  closeEditor(*editor);
}

TEST_F(ShelverTopicalNotesTest, AutosaveOnClosingWithTheSelectionAnswerAsksInsteadOfLosingTheNotes) {
  text_editor::frm_RTF_ASC *editor = editorWithWordSelected();
  ASSERT_NE(editor, nullptr);
  Host::current().setSetting(QStringLiteral("TopicalNotes.AutoSave"), 1);
  const QByteArray before = readFile("TopicalNotesFile.rtf");
  QStringList said;
  bool closed = true;
  frmStoreSelectedText::setRunner([&](frmStoreSelectedText &w) {
    w.RichTextBox1->setSelStart(0);
    w.RichTextBox1->setSelLength(4);
    prompts().clear();
    // "Only save selected text?" Yes: refused under the notes' own name.
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::Ok);
    prompts().queueAnswer(mb::Cancel);
    closed = w.close();
    said = messages();
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::Ok);
    prompts().queueAnswer(mb::No);
    w.close();
  });
  QTest::keyClick(editor->ThisTextCtrl->editor(), Qt::Key_Backspace, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_FALSE(closed);
  ASSERT_EQ(said.size(), 3) << qPrintable(said.join("|"));
  EXPECT_EQ(said[1], "Name for selection save must be different from that for entire text.");
  EXPECT_EQ(said[2], "Text has been altered. Save it before proceeding?");
  EXPECT_EQ(readFile("TopicalNotesFile.rtf"), before);
  closeEditor(*editor);
}

TEST_F(ShelverTopicalNotesTest, TheNotesKeysReachTheirCommands) {
  start({root});
  Host::current().setSetting(QStringLiteral("TopicalNotes.Left"), 300);
  Host::current().setSetting(QStringLiteral("TopicalNotes.Top"), 450);
  Host::current().setSetting(QStringLiteral("TopicalNotes.Width"), 9000);
  Host::current().setSetting(QStringLiteral("TopicalNotes.Height"), 6000);
  int briefHelpShown = 0;
  frmBriefHelp::setRunner([&](frmBriefHelp &b) {
    ++briefHelpShown;
    b.Exit();
  });
  long fore = -1;
  int smallCaps = -1;
  QRect placed, restored;
  QString upper;
  frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
    q.lstAttr->setCurrentRow(2);
    q.cmdApply_Click();
  });
  int smallStringsShown = 0;
  frmSmallStrings::setRunner([&](frmSmallStrings &s) {
    ++smallStringsShown;
    s.close();
  });
  frmStoreSelectedText::setRunner([&](frmStoreSelectedText &w) {
    QWidget *text = w.RichTextBox1->editor();
    QTest::keyClick(text, Qt::Key_H, Qt::ControlModifier);
    w.findChild<QAction *>(QStringLiteral("mnuHelp"))->trigger();
    // Ctrl+9: the small strings, for the notes' text.
    QTest::keyClick(text, Qt::Key_9, Qt::ControlModifier);
    // Ctrl+Shift+Home: plain black on white, no small capitals.
    w.RichTextBox1->selectAll();
    w.RichTextBox1->setForeColor(0x0000FF);
    w.RichTextBox1->setSmallCaps(1);
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier | Qt::ShiftModifier);
    fore = w.RichTextBox1->foreColor();
    smallCaps = w.RichTextBox1->smallCaps();
    // Ctrl+1: the quick font window; its upper-case conversion acts.
    w.RichTextBox1->setText(QStringLiteral("quiet"));
    w.RichTextBox1->selectAll();
    QTest::keyClick(text, Qt::Key_1, Qt::ControlModifier);
    upper = w.RichTextBox1->text();
    // Alt+Shift+G: back to the kept place.
    w.move(w.x() + 40, w.y() + 40);
    placed = twipsToPixels(QRect(300, 450, 9000, 6000));
    QTest::keyClick(text, Qt::Key_G, Qt::AltModifier | Qt::ShiftModifier);
    restored = w.geometry();
    prompts().queueAnswer(mb::No);
    w.close();
  });
  Host::current().setValue(QStringLiteral("TopicalNotesModal"), 1);
  Host::current().showTopicalNotes();
  Host::current().setValue(QStringLiteral("TopicalNotesModal"), 0);
  frmBriefHelp::setRunner({});
  frmQuickNameSize::setRunner({});
  frmSmallStrings::setRunner({});
  EXPECT_EQ(upper, "QUIET");
  EXPECT_EQ(briefHelpShown, 2) << "Ctrl+H and Help";
  EXPECT_EQ(smallStringsShown, 1) << "Ctrl+9";
  EXPECT_EQ(fore, 0x000000);
  EXPECT_EQ(smallCaps, 0);
  EXPECT_EQ(restored.height(), placed.height());
}

// The clipboard view opened from the notes' "&View/paste" hands the
// clipboard's text, exactly as it stands, into the notes at the caret.
TEST_F(ShelverTopicalNotesTest, ViewPasteRetrievesTheClipboardsTextIntoTheNotes) {
  start({root});
  frmStoreSelectedText *notes = notesFromTheNotesButton();
  ASSERT_NE(notes, nullptr);
  const QString clip = QStringLiteral("Tab\there \u00e4\u00f6 \U0001F600 nbsp\u00a0x");
  QApplication::clipboard()->setText(clip);
  notes->RichTextBox1->setSelStart(0);
  notes->RichTextBox1->setSelLength(0);
  // Retrieve from the full view and from the plain view.
  for (int view : {0, 2}) {
    QString before = notes->RichTextBox1->text();
    ClipboardViewerWindow::setRunner([view](ClipboardViewerWindow &w) {
      // Shown modal over the notes, as exec() shows it: the notes lose the
      // activation to it.
      w.setWindowModality(Qt::ApplicationModal);
      w.show();
      QApplication::setActiveWindow(&w);
      QApplication::processEvents();
      w.FirstActivation();
      while (w.ViewState != view) w.mnuToggle->trigger();
      w.cmdRetrieve->click();
    });
    trigger(*notes, "mnuViewAndPaste");
    ClipboardViewerWindow::setRunner({});
    EXPECT_EQ(notes->RichTextBox1->text(), clip + before) << view << qPrintable(messages().join("|"));
    EXPECT_EQ(notes->TextAltered, 1);
    notes->RichTextBox1->setSelStart(0);
    notes->RichTextBox1->setSelLength(0);
  }
  notes->TextAltered = 0;
  notes->close();
  QApplication::processEvents();
}

}  // namespace
}  // namespace vh::shelver
