// The topical notes' own commands that open the program's other windows,
// and the windows besides the text that open the notes, as the user
// reaches them: keys and menus of the notes, the brief help, the settings
// window and the text editor window.

#include <QDir>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QMenuBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "common/core/brief_help.h"
#include "common/core/launcher.h"
#include "common/core/custom_programs_panel.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/format_dialogs/alt_macro_window.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/macros_window.h"
#include "common/text_windows/topical_notes_window.h"
#include "common/text_windows/wallpaper_window.h"
#include "text_tool/document/parameters_window.h"
#include "common/text_windows/storage_notice.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/frame/workbench_clipboard.h"

namespace vh::workbench::test {
namespace {

const QString kUnavailable = QStringLiteral("This minor option in not available in the Varnholt suite.");

class NotesCommandsTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmStoreSelectedText::setRunner(nullptr);
    frmWebList::setRunner(nullptr);
    frmWallpaper::setRunner(nullptr);
    frmShowTimer::setRunner(nullptr);
    frmCustomPrograms::setRunner(nullptr);
    ClipboardViewerWindow::setRunner(nullptr);
    frmASCIIBox::setRunner(nullptr);
    frmHoldWordList::setRunner(nullptr);
    frmBriefHelp::setRunner(nullptr);
    frmGetFileFromTree::setRunner(nullptr);
    text_editor::frm_RTF_ASC::setRunner(nullptr);
    frmMacros::setRunner(nullptr);
    altMacros() = AltMacroStore{};
    topicalNotesMemory().clear();
    WorkbenchTest::TearDown();
  }
  void openText(const QByteArray &bytes) {
    frame->GLOBAL.settings.set(line::TopicalNotesFile, path("notes/none.rtf"));
    start();
    openEach({writeFile("texts/n.txt", bytes)});
    ASSERT_NE(active(), nullptr);
    prompts().clear();
  }
  TextControl *box() const { return active()->rtfRichTextBox1; }
  bool altered() const { return frame->GLOBAL.DocSlots[active()->Tag].Altered != 0; }
  // Opens the notes with Ctrl+Insert in the text and runs `inside` on them.
  void inNotes(const std::function<void(frmStoreSelectedText &)> &inside) {
    frmStoreSelectedText::setRunner([inside](frmStoreSelectedText &w) {
      // Shown and active as the user has it, so that its shortcuts act.
      w.show();
      w.activateWindow();
      EXPECT_TRUE(QTest::qWaitFor([&w] { return QApplication::activeWindow() == &w; }));
      inside(w);
      w.close();
    });
    ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_QuickClip")));
  }
  static void key(frmStoreSelectedText &w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(w.RichTextBox1->editor(), k, mods);
    QApplication::processEvents();
  }
  static QAction *menuAction(QWidget &w, const char *name) { return w.findChild<QAction *>(QLatin1String(name)); }
};

TEST_F(NotesCommandsTest, TheNotesKeysOpenTheProgramsWindows) {
  openText("abc");
  QStringList shown;
  frmWebList::setRunner([&](frmWebList &) { shown << QStringLiteral("websites"); });
  frmWallpaper::setRunner([&](frmWallpaper &) { shown << QStringLiteral("wallpaper"); });
  frmShowTimer::setRunner([&](frmShowTimer &) { shown << QStringLiteral("clock"); });
  frmCustomPrograms::setRunner([&](frmCustomPrograms &) { shown << QStringLiteral("programs"); });
  inNotes([&](frmStoreSelectedText &w) {
    key(w, Qt::Key_W, Qt::ControlModifier);
    key(w, Qt::Key_F7);
    key(w, Qt::Key_F11);
    key(w, Qt::Key_F10, Qt::AltModifier);
  });
  EXPECT_EQ(shown, (QStringList{QStringLiteral("websites"), QStringLiteral("wallpaper"), QStringLiteral("clock"),
                                QStringLiteral("programs")}));
  EXPECT_FALSE(messageTexts().contains(kUnavailable));
}

TEST_F(NotesCommandsTest, CtrlShiftF9AndCtrlAltXExploreTheActiveTextsFolder) {
  openText("abc");
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &u) {
    opened << u;
    return true;
  });
  inNotes([&](frmStoreSelectedText &w) {
    key(w, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
    key(w, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
  });
  setUrlOpener({});
  const QUrl folder = QUrl::fromLocalFile(QFileInfo(path("texts/n.txt")).absolutePath());
  EXPECT_EQ(opened, (QList<QUrl>{folder, folder}));
  EXPECT_FALSE(messageTexts().contains(kUnavailable));
}

TEST_F(NotesCommandsTest, TheReturnStringsAndTheBracketKeysTypeIntoTheNotes) {
  openText("abc");
  frame->GLOBAL.settings.set(line::ReturnString1 + 1, QStringLiteral("<cs>"));
  frame->GLOBAL.settings.set(line::ReturnString1 + 2, QStringLiteral("<a>"));
  QString notes;
  inNotes([&](frmStoreSelectedText &w) {
    key(w, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    key(w, Qt::Key_Return, Qt::AltModifier);
    // Shift+9 as a US keyboard gives it: "(" for the digit key 9.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_ParenLeft, Qt::ControlModifier | Qt::ShiftModifier, 18, 0, 0);
    QApplication::sendEvent(w.RichTextBox1->editor(), &press);
    notes = w.RichTextBox1->text();
  });
  EXPECT_EQ(notes, QStringLiteral("<cs>\r\n<a>\r\n{}"));
}

TEST_F(NotesCommandsTest, ViewAndPasteRetrievesTheClipboardIntoTheNotes) {
  openText("abc");
  QApplication::clipboard()->setText(QStringLiteral("[clip]"));
  int viewers = 0;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &v) {
    ++viewers;
    v.FirstActivation();
    v.Retrieve();
  });
  QString notes;
  inNotes([&](frmStoreSelectedText &w) {
    w.RichTextBox1->setText(QStringLiteral("ab"));
    w.RichTextBox1->setSelStart(1);
    key(w, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    w.RichTextBox1->setSelStart(0);
    QAction *menu = menuAction(w, "mnuViewAndPaste");
    ASSERT_NE(menu, nullptr);
    menu->trigger();
    notes = w.RichTextBox1->text();
  });
  EXPECT_EQ(viewers, 2);
  EXPECT_EQ(notes, QStringLiteral("[clip]a[clip]b"));
  // The text the notes came from is not touched.
  EXPECT_EQ(box()->text(), QStringLiteral("abc"));
  EXPECT_FALSE(altered());
}

TEST_F(NotesCommandsTest, TheAsciiSymbolGoesInAtTheNotesCaret) {
  openText("abc");
  frmASCIIBox::setRunner([](frmASCIIBox &w) {
    w.Grid1->setCurrentCell(3, 3);  // code 65
    w.cmdInsert->click();
    w.cmdClose->click();
  });
  QString notes;
  inNotes([&](frmStoreSelectedText &w) {
    key(w, Qt::Key_F6, Qt::ShiftModifier);
    w.cmdSymbol->click();
    notes = w.RichTextBox1->text();
  });
  EXPECT_EQ(notes, QStringLiteral("AA"));
  EXPECT_EQ(box()->text(), QStringLiteral("abc"));
}

TEST_F(NotesCommandsTest, TheWordListTakesTheSelectionsLinesOrGivesAnEntry) {
  openText("abc");
  QStringList listed;
  frmHoldWordList::setRunner([&](frmHoldWordList &list) {
    listed.clear();
    for (int i = 0; i < list.lstWordList->count(); ++i) listed << list.lstWordList->item(i)->text();
    list.lstWordList->setCurrentRow(0);
    list.mnuInsert_Click();
  });
  QString notes;
  inNotes([&](frmStoreSelectedText &w) {
    // Cut at each line end, blanks taken off, at most 1024 characters.
    w.RichTextBox1->setText(QStringLiteral("  gamma \r\n") + QString(2000, QLatin1Char('x')));
    w.RichTextBox1->selectAll();
    key(w, Qt::Key_K, Qt::ControlModifier);
    w.RichTextBox1->setText(QStringLiteral("<>"));
    w.RichTextBox1->setSelStart(1);
    w.cmdWordList->click();
    notes = w.RichTextBox1->text();
  });
  ASSERT_EQ(listed.size(), 2);
  EXPECT_TRUE(listed.contains(QStringLiteral("gamma")));
  EXPECT_TRUE(listed.contains(QString(1024 - 10, QLatin1Char('x'))));
  EXPECT_TRUE(notes.startsWith(u'<') && notes.endsWith(u'>') && notes.size() > 2) << notes.toStdString();
  EXPECT_FALSE(messageTexts().contains(kUnavailable));
}

TEST_F(NotesCommandsTest, TheBriefHelpsNotesEntryOpensTheNotesOnTheActiveText) {
  openText("one two");
  box()->setSelStart(4);
  box()->setSelLength(3);
  frmBriefHelp::setRunner([](frmBriefHelp &w) {
    w.List1->setCurrentRow(3);  // "Alt-F1   Notes utility"
    QTest::keyClick(w.List1, Qt::Key_Return);
  });
  QString notes;
  frmStoreSelectedText::setRunner([&](frmStoreSelectedText &w) {
    notes = w.RichTextBox1->text();
    w.close();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuBriefHelp")));
  EXPECT_EQ(notes, QStringLiteral("two\r\n\r\n"));
  EXPECT_EQ(box()->text(), QStringLiteral("one two"));
  EXPECT_FALSE(messageTexts().contains(kUnavailable));
}

TEST_F(NotesCommandsTest, TheSettingsWindowsLoadNotesFileOpensTheNotes) {
  openText("abc");
  int notesShown = 0;
  frmStoreSelectedText::setRunner([&](frmStoreSelectedText &w) {
    ++notesShown;
    w.close();
  });
  frmParameters::setRunner([](frmParameters &w) {
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QStringLiteral("&Load notes file")) a->trigger();
    w.close();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuMisc_UserSettings")));
  frmParameters::setRunner(nullptr);
  EXPECT_EQ(notesShown, 1);
  EXPECT_FALSE(messageTexts().contains(kUnavailable));
}

TEST_F(NotesCommandsTest, TheTextEditorWindowsNotesTakeAndCutItsSelection) {
  start();
  QString notes, after;
  bool changed = false;
  frmStoreSelectedText::setRunner([&](frmStoreSelectedText &w) {
    notes = w.RichTextBox1->text();
    w.close();
  });
  text_editor::frm_RTF_ASC::setRunner([&](text_editor::frm_RTF_ASC &w) {
    w.ThisTextCtrl->setText(QStringLiteral("keep move"));
    w.ThisTextCtrl->setSelStart(5);
    w.ThisTextCtrl->setSelLength(4);
    w.TextChanged = false;
    // Alt+F1: the selection goes into the notes and out of the text.
    QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_F1, Qt::AltModifier);
    QApplication::processEvents();
    after = w.ThisTextCtrl->text();
    changed = w.TextChanged;
    w.TextChanged = false;
    w.ThisTextCtrl->setDataChanged(false);
  });
  // A Word file that is not opened in Word goes to the text editor window.
  prompts().queueAnswer(mb::No);
  openEach({writeFile("letter.doc", "{\\rtf1\\ansi letter\\par}")});
  EXPECT_EQ(notes, QStringLiteral("move\r\n\r\n"));
  EXPECT_EQ(after, QStringLiteral("keep "));
  EXPECT_TRUE(changed);
  EXPECT_FALSE(messageTexts().contains(kUnavailable));
}

TEST_F(NotesCommandsTest, SaveAsksWithTheTreePickerAndTheCallerCodeIsTheNotesWhileOpen) {
  openText("abc");
  const QString saved = path("kept notes.rtf");
  QString title;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    title = Host::current().value(QStringLiteral("PickerTitle")).toString();
    Host::current().setValue(QStringLiteral("PickerPath"), saved);
    Host::current().DialogResult = 1;
  });
  QVariant codeInside;
  inNotes([&](frmStoreSelectedText &w) {
    codeInside = Host::current().value(QStringLiteral("CallerCode"));
    w.RichTextBox1->setText(QStringLiteral("kept"));
    key(w, Qt::Key_S, Qt::ControlModifier);
  });
  EXPECT_EQ(title, QStringLiteral("Save text contents to disk"));
  EXPECT_EQ(codeInside.toInt(), kTopicalNotesCallerCode);
  EXPECT_NE(Host::current().value(QStringLiteral("CallerCode")).toInt(), kTopicalNotesCallerCode);
  EXPECT_TRUE(QFileInfo(saved).isFile());
  EXPECT_EQ(frame->GLOBAL.settings.text(line::TopicalNotesFile), saved);
}

TEST_F(NotesCommandsTest, AltF1InTheCumulativeClipboardBesideTheTextCutsNothingFromTheText) {
  openText("alpha beta");
  frmNotifyTmpClip::setRunner([](frmNotifyTmpClip &n) { n.Accept(); });
  box()->setSelStart(0);
  box()->setSelLength(5);
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_ViewClipboard")));  // Ctrl+Y: the window stays beside the text
  frmNotifyTmpClip::setRunner(nullptr);
  frmClipTmpWorkbench *clip = frmClipTmpWorkbench::openWindow();
  ASSERT_NE(clip, nullptr);
  clip->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([clip] { return QApplication::activeWindow() == clip; }));
  int notesShown = 0;
  QString notes;
  frmStoreSelectedText::setRunner([&](frmStoreSelectedText &w) {
    ++notesShown;
    notes = w.RichTextBox1->text();
    w.close();
  });
  box()->setSelStart(6);
  box()->setSelLength(4);
  QTest::keyClick(clip->rtfClipboard->editor(), Qt::Key_F1, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(notesShown, 1);
  EXPECT_TRUE(notes.isEmpty()) << notes.toStdString();
  EXPECT_EQ(box()->text(), QStringLiteral("alpha beta"));
  EXPECT_EQ(frame->GLOBAL.MoveSwitch, 0);
  clip->close();
}

TEST_F(NotesCommandsTest, AnRtfNotesFileKeepsItsTableBoldAndPictureAcrossAnAutosave) {
  const QByteArray rtf =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Before \\b bold\\b0\\par"
      "\\trowd\\cellx2000\\cellx4000 one\\cell two\\cell\\row\\pard after\\par"
      "{\\pict\\pngblip\\picw2\\pich2 "
      "89504e470d0a1a0a0000000d4948445200000002000000020802000000fdd49a730000001149444154789c63f8cfc0004460e23f03001df003fda03309890000000049454e44ae426082"
      "}\\par}";
  const QString file = writeFile("notes/notes.rtf", rtf);
  frame->GLOBAL.settings.set(line::NotesAutoSave, 1);
  start();
  frame->GLOBAL.settings.set(line::TopicalNotesFile, file);
  openEach({writeFile("texts/n.txt", "abc")});
  frmStoreSelectedText::setRunner([](frmStoreSelectedText &w) { w.close(); });
  ASSERT_TRUE(trigger(QStringLiteral("mnuEdit_QuickClip")));
  const QByteArray written = readFile("notes/notes.rtf");
  EXPECT_TRUE(written.contains("\\trowd")) << written.toStdString();
  EXPECT_TRUE(written.contains("\\b")) << written.toStdString();
  EXPECT_TRUE(written.contains("\\pict")) << written.toStdString();
  EXPECT_TRUE(written.contains("one") && written.contains("two") && written.contains("after"));
}

TEST_F(NotesCommandsTest, ANotesFileReadOnlyInPartIsNeverAutosavedOver) {
  // Each file the box cannot take whole: a picture cut short, a text cut
  // off before its end.
  const QByteArray files[] = {
      "{\\rtf1\\ansi First note.\\par Second{\\pict\\pngblip\\bin999999 xyz} tail text.\\par}",
      "{\\rtf1\\ansi First note.\\par {\\b Second note",
  };
  for (const QByteArray &bytes : files) {
    const QString file = writeFile("notes/part.rtf", bytes);
    frame->GLOBAL.settings.set(line::NotesAutoSave, 1);
    frame->GLOBAL.settings.set(line::TopicalNotesFile, file);
    if (!active()) {
      start();
      openEach({writeFile("texts/n.txt", "abc")});
    }
    prompts().clear();
    topicalNotesMemory().clear();
    inNotes([](frmStoreSelectedText &w) {
      w.RichTextBox1->setSelStart(0);
      w.RichTextBox1->setSelText(QStringLiteral("typed "));
    });
    EXPECT_EQ(readFile("notes/part.rtf"), bytes);
    ASSERT_GE(prompts().messages.size(), 2) << bytes.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The notes file cannot be read and is left as it is:")))
        << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(prompts().messages.back().text.startsWith(QStringLiteral("The notes were not saved over a file")))
        << prompts().messages.back().text.toStdString();
  }
}

TEST_F(NotesCommandsTest, ANotesFileThatCouldNotBeReadIsNotAutosavedOverAtTheNextOpeningEither) {
  // Read in part, or not read at all; the second opening takes the notes
  // from memory, not from the file, and must still leave the file alone.
  const QByteArray files[] = {
      "{\\rtf1\\ansi First note.\\par {\\b Second note",
      QByteArray("bin\0ary\x01\x02 notes", 16),
  };
  const char *names[] = {"notes/part.rtf", "notes/part.txt"};
  for (int i = 0; i < 2; ++i) {
    const QString file = writeFile(QString::fromLatin1(names[i]), files[i]);
    frame->GLOBAL.settings.set(line::NotesAutoSave, 1);
    frame->GLOBAL.settings.set(line::TopicalNotesFile, file);
    if (!active()) {
      start();
      openEach({writeFile("texts/n.txt", "abc")});
    }
    topicalNotesMemory().clear();
    for (int opening = 0; opening < 2; ++opening) {
      prompts().clear();
      inNotes([](frmStoreSelectedText &w) {
        w.RichTextBox1->setSelStart(0);
        w.RichTextBox1->setSelText(QStringLiteral("typed "));
      });
      EXPECT_EQ(readFile(QString::fromLatin1(names[i])), files[i]) << names[i] << " opening " << opening;
      ASSERT_FALSE(prompts().messages.isEmpty()) << names[i] << " opening " << opening;
      EXPECT_TRUE(prompts().messages.back().text.startsWith(QStringLiteral("The notes were not saved over a file")))
          << prompts().messages.back().text.toStdString();
    }
  }
}

TEST_F(NotesCommandsTest, APlainNotesFileKeepsItsEncodingAndLineEndsThroughEveryAutosaveOfTheRun) {
  const QString notes = QStringLiteral("Gr\u00FC\u00DFe \u00E4\u00F6\u00FC\nzweite Zeile \U0001F600\n");
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  QByteArray utf16("\xFF\xFE", 2);
  const QString crlf = QString(notes).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
  utf16 += QByteArray(reinterpret_cast<const char *>(crlf.utf16()), crlf.size() * 2);
  const Case cases[] = {
      {"notes/utf16.txt", utf16},
      {"notes/utf8cr.txt", QString(notes).replace(QStringLiteral("\n"), QStringLiteral("\r")).toUtf8()},
      {"notes/ansi.txt", QByteArray("Gr\xFC\xDF" "e \xE4\xF6\xFC\nzweite Zeile\n")},
  };
  for (const Case &c : cases) {
    const QString file = writeFile(QString::fromLatin1(c.name), c.bytes);
    frame->GLOBAL.settings.set(line::NotesAutoSave, 1);
    frame->GLOBAL.settings.set(line::TopicalNotesFile, file);
    if (!active()) {
      start();
      openEach({writeFile("texts/n.txt", "abc")});
    }
    topicalNotesMemory().clear();
    // Opened and closed twice unchanged: the file is given back as it was.
    for (int opening = 0; opening < 2; ++opening) {
      inNotes([](frmStoreSelectedText &) {});
      EXPECT_EQ(readFile(QString::fromLatin1(c.name)), c.bytes) << c.name << " opening " << opening;
    }
  }
}

// Characters beyond the Basic Multilingual Plane count once in the text
// and twice in a string: the selection taken in keeps its empty line right
// behind it, and Alt+S swaps whole characters.
TEST_F(NotesCommandsTest, WideCharactersTakenInAndSwappedStayWhole) {
  openText("x");
  box()->setText(QStringLiteral("Emoji \U0001F600\U0001F601 here"));
  QString takenIn, swapped;
  inNotes([&](frmStoreSelectedText &w) { w.RichTextBox1->setText(QStringLiteral("old notes")); });
  box()->setSelStart(6);
  box()->setSelLength(2);
  ASSERT_EQ(box()->selText(), QStringLiteral("\U0001F600\U0001F601"));
  inNotes([&](frmStoreSelectedText &w) {
    takenIn = w.RichTextBox1->text();
    w.RichTextBox1->setText(QStringLiteral("a\U0001F600b"));
    w.RichTextBox1->setSelStart(1);
    key(w, Qt::Key_S, Qt::AltModifier);
    swapped = w.RichTextBox1->text();
  });
  EXPECT_TRUE(takenIn.startsWith(QStringLiteral("\U0001F600\U0001F601\r\n"))) << takenIn.toStdString();
  EXPECT_TRUE(takenIn.endsWith(QStringLiteral("old notes"))) << takenIn.toStdString();
  EXPECT_EQ(swapped, QStringLiteral("\U0001F600ab"));
}

TEST_F(NotesCommandsTest, SmartQuotesLookAtTheCharacterBeforeTheCaretBehindWideCharacters) {
  openText("x");
  frame->GLOBAL.settings.set(line::SmartQuotesWhenTyping, 1);
  QString typed;
  inNotes([&](frmStoreSelectedText &w) {
    w.RichTextBox1->setText(QStringLiteral("\U0001F600 a\U0001F600"));
    w.RichTextBox1->setSelStart(2);
    QTest::keyClicks(w.RichTextBox1->editor(), QStringLiteral("\""));
    w.RichTextBox1->setSelStart(w.RichTextBox1->textLength());
    QTest::keyClicks(w.RichTextBox1->editor(), QStringLiteral("'"));
    typed = w.RichTextBox1->text();
  });
  EXPECT_EQ(typed, QStringLiteral("\U0001F600 \u201Ca\U0001F600\u2019"));
}

// A notes file far larger than notes ever are is not read into the pad,
// and so never written over by it.
TEST_F(NotesCommandsTest, ANotesFileOverTheLimitIsNeitherReadNorAutosavedOver) {
  const QByteArray line = QByteArray(62, 'a') + "\r\n";
  const QString file = writeFile("notes/huge.txt", line.repeated((64 << 20) / line.size() + 2));
  const qint64 size = QFileInfo(file).size();
  frame->GLOBAL.settings.set(line::NotesAutoSave, 1);
  start();
  frame->GLOBAL.settings.set(line::TopicalNotesFile, file);
  openEach({writeFile("texts/n.txt", "abc")});
  prompts().clear();
  QString shown;
  inNotes([&](frmStoreSelectedText &w) { shown = w.RichTextBox1->text(); });
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_EQ(QFileInfo(file).size(), size);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("larger than 64 MB"))) << prompts().messages[0].text.toStdString();
}

TEST_F(NotesCommandsTest, AnAltMacroListOfMoreThanTenLinesIsNamedOnceAndItsFirstLineTyped) {
  QByteArray twelve;
  for (int i = 0; i < 12; ++i) twelve += "alt" + QByteArray::number(i) + "\r\n";
  openText("");
  // The list of this run (every start names the program folder's).
  frame->GLOBAL.settings.set(line::AltMacroFile, writeFile("lists/ALTMACRO.LST", twelve));
  QTest::keyClick(box()->editor(), Qt::Key_0, Qt::AltModifier);
  QTest::keyClick(box()->editor(), Qt::Key_9, Qt::AltModifier);
  QApplication::processEvents();
  EXPECT_EQ(box()->text(), QStringLiteral("alt0alt9"));
  const QStringList said = messageTexts();
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].startsWith(QStringLiteral("This Alt macro list holds 12 lines; Alt+0 to Alt+9 take the first 10")));
  EXPECT_EQ(readFile("lists/ALTMACRO.LST"), twelve);
}

TEST_F(NotesCommandsTest, TheTextMacroListAsksWithTheTreePickerAndNamesLinesPastThe36th) {
  QByteArray forty;
  for (int i = 0; i < 40; ++i) forty += "m" + QByteArray::number(i) + "\r\n";
  const QString longList = writeFile("lists/forty.lst", forty);
  // Read at start-up: the first 36 lines, the others named.
  frame->GLOBAL.settings.set(line::TextMacroFile, longList);
  openText("xy");
  ASSERT_FALSE(frame->GLOBAL.TextMacros.isEmpty());
  EXPECT_EQ(frame->GLOBAL.TextMacros[35], QStringLiteral("m35"));
  QStringList patterns, titles;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host &h = Host::current();
    patterns << h.value(QStringLiteral("PickerPattern")).toString();
    titles << h.value(QStringLiteral("PickerTitle")).toString();
    h.setValue(QStringLiteral("PickerPath"), longList);
    h.DialogResult = 1;
  });
  QString row35;
  frmMacros::setRunner([&](frmMacros &w) {
    w.cmdNewFile->click();
    row35 = w.lvMacros->topLevelItem(35)->text(1);
    w.cmdCancel->click();
  });
  prompts().clear();
  ASSERT_TRUE(trigger(QStringLiteral("mnuMacro_Macros")));
  EXPECT_EQ(titles, QStringList{QStringLiteral("Get macro list from disk")});
  EXPECT_EQ(patterns, QStringList{QStringLiteral("*.lst;*.txt;*.asc;*.tar")});
  EXPECT_EQ(row35, QStringLiteral("m35"));
  const QStringList said = messageTexts();
  ASSERT_EQ(said.size(), 1);
  EXPECT_TRUE(said[0].startsWith(QStringLiteral("This macro list holds 40 lines; only the first 36 are taken")));
  // The file itself is left whole.
  EXPECT_EQ(readFile("lists/forty.lst"), forty);
}

TEST_F(NotesCommandsTest, SavingTheTextMacroListCaptionsTheWindowWithThePathAlone) {
  start();
  openEach({writeFile("a.txt", "x")});
  const QString target = path("saved.lst");
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    Host::current().setValue(QStringLiteral("PickerPath"), target);
    Host::current().DialogResult = 1;
  });
  QString before, after;
  frmMacros::setRunner([&](frmMacros &w) {
    before = w.windowTitle();
    w.cmdSaveFile->click();
    after = w.windowTitle();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuMacro_Macros")));
  EXPECT_TRUE(before.startsWith(QStringLiteral("File: ")));
  EXPECT_EQ(after, QDir::toNativeSeparators(target));
  EXPECT_EQ(readFile("saved.lst").count("\r\n"), 36);
  EXPECT_EQ(frame->GLOBAL.settings.text(line::TextMacroFile), target);
}

}  // namespace
}  // namespace vh::workbench::test
