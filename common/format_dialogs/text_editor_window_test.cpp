#include "common/format_dialogs/text_editor_window.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QKeyEvent>
#include <QTextEdit>
#include <QTimer>
#include <optional>

#include "common/core/host.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/secondary_text_window.h"

namespace vh::text_editor {
namespace {

class TextEditorWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    setSaveNoticePause(0);
    setClosingBoxRunner([this](QWidget *) {
      ++questions;
      Host::current().setValue(QStringLiteral("CloseFileDecision"), decision);
    });
    setTextWindowPicker([this](const TextWindowPick &p) -> std::optional<QString> {
      picks << p.title;
      if (pickAnswer.isEmpty()) return std::nullopt;
      return pickAnswer;
    });
  }
  void TearDown() override {
    setClosingBoxRunner({});
    setTextWindowPicker({});
    setSaveNoticePause(500);
    Host::current().setValue(QStringLiteral("CurrentFilePath"), QVariant());
    ProgramFolderTest::TearDown();
  }
  std::unique_ptr<frm_RTF_ASC> openOn(const QString &file) {
    Host::current().setValue(QStringLiteral("CurrentFilePath"), file);
    auto w = std::make_unique<frm_RTF_ASC>();
    w->show();
    QApplication::processEvents();
    return w;
  }
  void type(frm_RTF_ASC &w, const QString &text) {
    w.ThisTextCtrl->editor()->setFocus();
    QTest::keyClicks(w.ThisTextCtrl->editor(), text);
  }
  void key(frm_RTF_ASC &w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(w.ThisTextCtrl->editor(), k, m);
    QApplication::processEvents();
  }
  // A text long enough to go in step by step, as the file the window opens on.
  QByteArray longTextAsCurrentFile() {
    QByteArray line(78, 'a');
    line += "\r\n";
    QByteArray big;
    while (big.size() <= (8 << 20)) big += line;
    Host::current().setValue(QStringLiteral("CurrentFilePath"), writeFile("big.txt", big));
    return big;
  }
  int questions = 0;
  int decision = closedecision::NoSave;
  QString pickAnswer;
  QStringList picks;
};

// The quick font's case choices change the letters one by one, so each
// keeps its own format, and Smart Case reads the character before the
// selection where the control has it, behind an emoji too.
TEST_F(TextEditorWindowTest, TheQuickFontsCaseChoicesKeepEachLettersFormat) {
  Host &h = Host::current();
  TextControl t;
  t.setText(u"\U0001F600 ab cd"_qs);
  t.setSelStart(2);
  t.setSelLength(2);
  t.setFontBold(1);
  t.selectAll();
  h.setValue(QStringLiteral("NoStyleChange"), 1);
  h.setValue(QStringLiteral("QuickFontAttrIndex"), 2);
  ApplyQuickFontChoice(t);
  EXPECT_EQ(t.text(), u"\U0001F600 AB CD"_qs);
  const auto boldAt = [&t](int at) {
    t.setSelStart(at);
    t.setSelLength(1);
    return t.fontBold();
  };
  EXPECT_EQ(boldAt(2), 1);
  EXPECT_EQ(boldAt(3), 1);
  EXPECT_EQ(boldAt(5), 0);
  t.setText(u"\U0001F600 \U0001F600 xy"_qs);
  t.setSelStart(4);
  t.setSelLength(2);
  h.setValue(QStringLiteral("QuickFontAttrIndex"), 4);
  ApplyQuickFontChoice(t);
  EXPECT_EQ(t.text(), u"\U0001F600 \U0001F600 Xy"_qs) << "the blank before the selection starts a word";
  h.setValue(QStringLiteral("NoStyleChange"), QVariant());
  h.setValue(QStringLiteral("QuickFontAttrIndex"), QVariant());
}

TEST_F(TextEditorWindowTest, HelpersCutNameLinesMarkersAndWordListLines) {
  EXPECT_TRUE(savesAsRichText("notes.rtf"));
  EXPECT_TRUE(savesAsRichText("NOTES.RTF"));
  EXPECT_FALSE(savesAsRichText("notes.txt"));
  EXPECT_FALSE(savesAsRichText("notes.RTF.bak"));
  EXPECT_EQ(fileNameLine("/a/b/c.txt"), "File: c.txt  |  Path: /a/b/");
  EXPECT_EQ(exitMarkerLine("[ Editing stopped here", QDateTime(QDate(2025, 3, 4), QTime(14, 5))),
            "[ Editing stopped here --- Tuesday, 4 March 2025; 14:05 ]");
  EXPECT_EQ(wordListLines(" one \r\ntwo\n\nthree"), "one\rtwo\r\rthree\r");
  // However long the selection, all of it: no line falls out past 128.
  const QString longLine(300, QLatin1Char('a'));
  EXPECT_EQ(wordListLines(longLine + "\r\nb"), longLine + "\rb\r");
  // Small capitals: never below one point.
  EXPECT_EQ(smallCapsSizes("Ab c", 12), (QList<double>{12, 9, 9, 9}));
  EXPECT_EQ(smallCapsSizes("ab", 2), (QList<double>{1, 1}));
  EXPECT_EQ(plusLine(), QString(48, '+') + "\n");
}

TEST_F(TextEditorWindowTest, APlainTextIsSavedInItsOwnEncodingAndATextFileNamedRtfAsRichText) {
  struct Case {
    const char *what;
    const char *name;
    QByteArray before;
    QByteArray mustStart;
  };
  const Case cases[] = {
      {"Windows-1252", "a.txt", "caf\xE9\r\n", "Xcaf\xE9"},
      {"UTF-8 with its mark", "b.txt", "\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\r\n", "\xEF\xBB\xBFX\xC3\xA9t\xC3\xA9"},
      {"a name ending RTF.bak is plain", "c.RTF.bak", "plain\r\n", "Xplain"},
      {"rich text", "d.rtf", "{\\rtf1\\ansi plain\\par}", "{\\rtf1"},
      {"UTF-16 with its mark", "e.txt", QByteArray("\xFF\xFEh\0i\0\r\0\n\0", 10), QByteArray("\xFF\xFEX\0h\0i\0", 8)},
      {"not UTF-8: read as Windows-1252", "f.txt", "ab\xC3(\r\n", "Xab\xC3("},
  };
  for (const Case &c : cases) {
    const QString file = writeFile(c.name, c.before);
    auto w = openOn(file);
    EXPECT_TRUE(w->mayWriteOver()) << c.what;
    w->ThisTextCtrl->setSelStart(0);
    type(*w, "X");
    EXPECT_TRUE(w->hasChanges()) << c.what;
    key(*w, Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(w->hasChanges()) << c.what;
    EXPECT_TRUE(readFile(c.name).startsWith(c.mustStart)) << c.what << ": " << readFile(c.name).toStdString();
    w->close();
  }
  EXPECT_EQ(questions, 0);
}

TEST_F(TextEditorWindowTest, TheRefusedSaveSaysWhatASaveOverTheFileWouldLose) {
  const QByteArray binary("ab\0cd\r\n", 7);
  const QString file = writeFile("data.txt", binary);
  auto w = openOn(file);
  type(*w, "X");
  prompts().clear();
  key(*w, Qt::Key_S, Qt::ControlModifier);
  ASSERT_FALSE(prompts().messages.isEmpty());
  const QString text = prompts().messages.front().text;
  EXPECT_TRUE(text.startsWith("This text is not saved over its file")) << text.toStdString();
  EXPECT_TRUE(text.contains("The file holds binary data, which a text does not keep.")) << text.toStdString();
  EXPECT_EQ(readFile("data.txt"), binary);
  EXPECT_TRUE(w->hasChanges());
  decision = closedecision::NoSave;
  w->close();
}

// A save gives every line the same end: a text whose lines end in more than
// one way would come back with the lines nobody touched changed.
TEST_F(TextEditorWindowTest, ATextWhoseLinesEndInMoreThanOneWayIsNotSavedOverItsFile) {
  const QByteArray mixed("one\r\ntwo\nthree\r\n");
  const QString file = writeFile("mixed.txt", mixed);
  auto w = openOn(file);
  EXPECT_FALSE(w->mayWriteOver());
  type(*w, "X");
  prompts().clear();
  key(*w, Qt::Key_S, Qt::ControlModifier);
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.front().text.contains("more than one way")) << prompts().messages.front().text.toStdString();
  EXPECT_EQ(readFile("mixed.txt"), mixed);
  EXPECT_TRUE(w->hasChanges());
  decision = closedecision::NoSave;
  w->close();
}

TEST_F(TextEditorWindowTest, AFileWithNulBytesIsNeverSavedOverAndAMissingOneIsNamed) {
  const QByteArray binary("ab\0cd\r\n", 7);
  const QString file = writeFile("data.txt", binary);
  auto w = openOn(file);
  EXPECT_FALSE(w->mayWriteOver());
  type(*w, "X");
  // Save asks for another name; cancelled, the file stays and the text is still altered.
  EXPECT_FALSE(w->SaveCurrentFile());
  EXPECT_EQ(readFile("data.txt"), binary);
  EXPECT_TRUE(w->hasChanges());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("This text is not saved over its file"));
  // Its own name, as the picker proposes it, is refused as well.
  pickAnswer = file;
  prompts().clear();
  EXPECT_FALSE(w->SaveCurrentFile());
  EXPECT_EQ(readFile("data.txt"), binary);
  EXPECT_TRUE(w->hasChanges());
  ASSERT_EQ(prompts().messages.size(), 2) << "told before the picker and after the refused name";
  EXPECT_TRUE(prompts().messages.last().text.startsWith("This text is not saved over its file"));
  // Another name is written whole.
  pickAnswer = path("copy.txt");
  EXPECT_TRUE(w->SaveCurrentFile());
  EXPECT_EQ(w->FilePath, path("copy.txt"));
  EXPECT_EQ(readFile("data.txt"), binary);
  decision = closedecision::NoSave;
  w->close();

  prompts().clear();
  auto missing = openOn(path("nothere.txt"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
  EXPECT_TRUE(missing->ThisTextCtrl->text().isEmpty());
  EXPECT_EQ(missing->windowTitle(), path("nothere.txt"));
  missing->close();

  // Opened with no name at all, Ctrl+S asks for one instead of doing nothing.
  prompts().clear();
  auto unnamed = openOn(QString());
  type(*unnamed, "words");
  picks.clear();
  pickAnswer = path("named.txt");
  key(*unnamed, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(picks.size(), 1);
  EXPECT_TRUE(readFile("named.txt").startsWith("words"));
  EXPECT_FALSE(unnamed->hasChanges());
  unnamed->close();
}

TEST_F(TextEditorWindowTest, AFailedSaveIsSaidAndKeepsTheTextAlteredAndItsName) {
  const QString file = writeFile("note.txt", "words\r\n");
  auto w = openOn(file);
  type(*w, "X");
  // The file has become a folder: Ctrl+S cannot write it.
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QDir().mkdir(file));
  prompts().clear();
  key(*w, Qt::Key_S, Qt::ControlModifier);
  ASSERT_FALSE(prompts().messages.isEmpty()) << "the failure is said";
  EXPECT_TRUE(w->hasChanges());
  // Save as under a regular file fails as well and keeps the old name.
  writeFile("blocker", "x");
  pickAnswer = path("blocker/out.txt");
  prompts().clear();
  EXPECT_FALSE(w->SaveAs());
  EXPECT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(w->FilePath, file);
  EXPECT_TRUE(w->hasChanges());
  decision = closedecision::NoSave;
  w->close();
}

// The "Saving:" notice stands a moment after the file is written; what is
// typed meanwhile is not in the file, so the window must still call the
// text altered and the closing must ask.
TEST_F(TextEditorWindowTest, WordsTypedWhileTheSavingNoticeStandsAreStillAskedAbout) {
  const QString file = writeFile("note.txt", "words\r\n");
  auto w = openOn(file);
  type(*w, "X");
  setSaveNoticePause(200);
  QTimer::singleShot(0, w.get(), [&] { type(*w, "late"); });
  key(*w, Qt::Key_S, Qt::ControlModifier);
  setSaveNoticePause(0);
  EXPECT_EQ(readFile("note.txt"), "Xwords\r\n");
  EXPECT_TRUE(w->ThisTextCtrl->text().contains(QStringLiteral("late")));
  EXPECT_TRUE(w->hasChanges());
  decision = closedecision::NoSave;
  questions = 0;
  w->close();
  EXPECT_EQ(questions, 1);
}

TEST_F(TextEditorWindowTest, ALongTextShowsItsProgressAndEscStopsItWithNothingSavedOver) {
  const QByteArray big = longTextAsCurrentFile();
  // Esc, wherever it is pressed, while the text goes in.
  QWidget keyTarget;
  QTimer::singleShot(0, [&keyTarget] {
    QApplication::postEvent(&keyTarget, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  });
  frm_RTF_ASC w;
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Loading stopped with Esc")) << prompts().messages.last().text.toStdString();
  EXPECT_FALSE(w.mayWriteOver());
  EXPECT_TRUE(w.ThisTextCtrl->text().isEmpty());
  EXPECT_EQ(readFile("big.txt").size(), big.size());
}

TEST_F(TextEditorWindowTest, ALongFileTheWindowOpensOnShowsItsProgressBeforeTheWindowIsThere) {
  const QByteArray big = longTextAsCurrentFile();
  // What stands on screen once the first part of the text is in; then Esc.
  QStringList shown;
  QWidget keyTarget;
  QTimer::singleShot(0, [&] {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w->isVisible()) shown << w->windowTitle();
    QApplication::postEvent(&keyTarget, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  });
  frm_RTF_ASC w;
  EXPECT_TRUE(shown.contains("Loading file")) << shown.join(" | ").toStdString();
  for (QWidget *top : QApplication::topLevelWidgets())
    EXPECT_FALSE(top->isVisible() && top->windowTitle() == "Loading file");  // gone with the load
  EXPECT_TRUE(w.ThisTextCtrl->text().isEmpty());
  EXPECT_EQ(readFile("big.txt").size(), big.size());

  // Loaded whole: the notice goes, the text is there.
  frm_RTF_ASC whole;
  EXPECT_TRUE(whole.mayWriteOver());
  EXPECT_GE(whole.ThisTextCtrl->textLength(), big.size() - 2);
  for (QWidget *top : QApplication::topLevelWidgets())
    EXPECT_FALSE(top->isVisible() && top->windowTitle() == "Loading file");
}

// A new text is no longer the file shown before it: it is saved as a new
// text is, in Windows-1252 with CR LF line ends, whatever encoding and line
// end the file opened before it had.
TEST_F(TextEditorWindowTest, ANewTextAfterAFileIsSavedAsANewTextNotInThatFilesEncodingAndLineEnds) {
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {{"utf16.txt", QByteArray("\xFF\xFE" "a\0b\0\n\0c\0", 10)},
               {"cr.txt", "eins\rzwei\r"},
               {"lf.txt", "eins\nzwei\n"},
               {"utf8.txt", "Gr\xC3\xBC\xC3\x9F" "e\r\n"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile(QString::fromLatin1(c.name), c.bytes);
    const QString fresh = path(QStringLiteral("new_") + QString::fromLatin1(c.name));
    auto w = openOn(file);
    ASSERT_EQ(w->FilePath, file);
    w->NewText();
    type(*w, "ne");
    QKeyEvent umlaut(QEvent::KeyPress, Qt::Key_Udiaeresis, Qt::NoModifier, QString(QChar(0xFC)));
    QApplication::sendEvent(w->ThisTextCtrl->editor(), &umlaut);
    key(*w, Qt::Key_Return);
    type(*w, "zwei");
    pickAnswer = fresh;
    EXPECT_TRUE(w->SaveAs());
    EXPECT_FALSE(w->hasChanges());
    EXPECT_EQ(readFile(QStringLiteral("new_") + QString::fromLatin1(c.name)), QByteArray("ne\xFC\r\nzwei"));
    // The file opened first is as it was.
    EXPECT_EQ(readFile(QString::fromLatin1(c.name)), c.bytes);
    w->close();
  }
}

TEST_F(TextEditorWindowTest, OpenChangesThePathOnlyAfterAGoodLoad) {
  const QString first = writeFile("first.txt", "first\r\n");
  auto w = openOn(first);
  // A folder where a file is expected: nothing is loaded, the text and its
  // file stay.
  QDir().mkpath(path("folder.txt"));
  pickAnswer = path("folder.txt");
  w->OpenFileOnDisk();
  EXPECT_EQ(w->FilePath, first);
  EXPECT_EQ(w->ThisTextCtrl->text(), "first\r\n");
  EXPECT_EQ(picks.last(), "Get file to edit");
  const QString second = writeFile("second.txt", "second\r\n");
  pickAnswer = second;
  w->OpenFileOnDisk();
  EXPECT_EQ(w->FilePath, second);
  EXPECT_EQ(w->windowTitle(), second);
  EXPECT_TRUE(w->ThisTextCtrl->text().startsWith("second"));
  EXPECT_EQ(w->lblFileAndPath->text(), fileNameLine(second));
  w->close();
}

TEST_F(TextEditorWindowTest, TheSaveQuestionDecidesWhetherTheWindowCloses) {
  const QString file = writeFile("q.txt", "text\r\n");
  auto w = openOn(file);
  type(*w, "Y");
  decision = closedecision::Cancel;
  EXPECT_FALSE(w->close());
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(questions, 1);
  // A save as cancelled keeps the window open: the text still has changes.
  decision = closedecision::Save;
  pickAnswer.clear();
  EXPECT_FALSE(w->close());
  EXPECT_EQ(readFile("q.txt"), "text\r\n");
  decision = closedecision::DirectSave;
  EXPECT_TRUE(w->close());
  EXPECT_EQ(readFile("q.txt"), "Ytext\r\n");

  // New text: a direct save of "Untitled" goes through Save as.
  auto n = openOn(file);
  n->NewText();
  EXPECT_EQ(n->FilePath, "Untitled.rtf");
  EXPECT_EQ(Host::current().value("NewFileStarted").toInt(), 1);
  type(*n, "new");
  picks.clear();
  pickAnswer = path("new.rtf");
  decision = closedecision::DirectSave;
  EXPECT_TRUE(n->close());
  EXPECT_EQ(picks.size(), 1);
  EXPECT_TRUE(readFile("new.rtf").startsWith("{\\rtf1"));
  EXPECT_FALSE(QFileInfo::exists(path("Untitled.rtf")));
}

TEST_F(TextEditorWindowTest, TheTextMenuRunsTheChosenEntryAndNothingWithoutAChoice) {
  const QString file = writeFile("m.txt", "abc\r\n");
  auto w = openOn(file);
  QStringList captions;
  std::function<void(QMenu *)> walk = [&](QMenu *m) {
    for (QAction *a : m->actions()) {
      if (a->menu())
        walk(a->menu());
      else if (!a->isSeparator())
        captions << a->text();
    }
  };
  walk(w->mnuEditorPopup);
  EXPECT_EQ(captions.size(), 15);
  EXPECT_EQ(captions.first(), "Open file   ( Ctrl-O )");
  EXPECT_EQ(captions.last(), "Exit text editor   ( Alt-F4 )");
  type(*w, "Z");
  w->RunContextChoice(0);
  EXPECT_TRUE(w->hasChanges());
  w->RunContextChoice(3);
  EXPECT_FALSE(w->hasChanges());
  EXPECT_EQ(readFile("m.txt"), "Zabc\r\n");
  // The menu shown by a right press, closed without a choice: nothing.
  QTimer::singleShot(50, [&] { w->mnuEditorPopup->close(); });
  type(*w, "Q");
  QTest::mousePress(w->ThisTextCtrl->editor()->viewport(), Qt::RightButton);
  EXPECT_EQ(w->ClickChoice, 0);
  EXPECT_TRUE(w->hasChanges());
  decision = closedecision::NoSave;
  w->close();
}

TEST_F(TextEditorWindowTest, EditingKeysSwapQuoteZoomAndMarkThePointOfExit) {
  const QString file = writeFile("k.txt", "abcd\r\n");
  auto w = openOn(file);
  TextControl &t = *w->ThisTextCtrl;
  t.setSelStart(2);
  key(*w, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(t.text(), "acbd\r\n");
  // At the very start nothing changes.
  t.setSelStart(0);
  key(*w, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(t.text(), "acbd\r\n");
  // Ctrl+Enter with a selection inserts nothing.
  t.setSelStart(0);
  t.setSelLength(2);
  key(*w, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(t.text(), "acbd\r\n");
  t.setSelStart(0);
  key(*w, Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(t.text().startsWith(QString(48, '+')));
  // Zoom changes the view only.
  const QString before = t.text();
  const double size = t.fontSize();
  const int zoom = t.zoomFactor();
  w->ZoomIn();
  EXPECT_GT(t.zoomFactor(), zoom);
  EXPECT_EQ(t.fontSize(), size);
  EXPECT_EQ(t.text(), before);
  // Exit marker and its finding.
  t.setSelStart(t.textLength());
  key(*w, Qt::Key_F1, Qt::ControlModifier);
  EXPECT_TRUE(t.text().contains("[ Editing stopped here --- "));
  t.setSelStart(0);
  key(*w, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t.selStart(), t.text().indexOf("[ Editing stopped here"));
  // Alt+A puts the caret between typographic quotes.
  t.setSelStart(0);
  key(*w, Qt::Key_A, Qt::AltModifier);
  EXPECT_TRUE(t.text().startsWith(QString(QChar(0x2018)) + QChar(0x2019)));
  EXPECT_EQ(t.selStart(), 1);
  decision = closedecision::NoSave;
  w->close();
}

TEST_F(TextEditorWindowTest, StyleKeysSwitchAPartlyStyledSelectionOffAndItsButtonsOn) {
  const QString file = writeFile("mixed.txt", "abcdef\r\n");
  auto w = openOn(file);
  TextControl &t = *w->ThisTextCtrl;
  struct Case {
    Qt::Key key;
    QPushButton *button;
    int (TextControl::*get)() const;
    void (TextControl::*set)(int);
  };
  const Case cases[] = {{Qt::Key_B, w->btnBold, &TextControl::fontBold, &TextControl::setFontBold},
                        {Qt::Key_U, w->btnUnderline, &TextControl::fontUnderline, &TextControl::setFontUnderline},
                        {Qt::Key_I, w->btnItalic, &TextControl::fontItalic, &TextControl::setFontItalic}};
  for (const Case &c : cases) {
    auto partlyStyled = [&] {
      t.setSelStart(0);
      t.setSelLength(6);
      (t.*c.set)(0);
      t.setSelLength(3);
      (t.*c.set)(1);
      t.setSelStart(0);
      t.setSelLength(6);
      ASSERT_NE((t.*c.get)(), 0);
      ASSERT_NE((t.*c.get)(), 1);
    };
    partlyStyled();
    w->TextChanged = false;
    key(*w, c.key, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ((t.*c.get)(), 0) << c.key;
    EXPECT_TRUE(w->TextChanged);
    key(*w, c.key, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ((t.*c.get)(), 1) << c.key;
    partlyStyled();
    c.button->click();
    EXPECT_EQ((t.*c.get)(), 1) << c.key;
  }
  EXPECT_EQ(t.text(), "abcdef\r\n");
  decision = closedecision::NoSave;
  w->close();
}

TEST_F(TextEditorWindowTest, CtrlShiftXStrikesTheWholeTextAndKeepsTheSelection) {
  const QString file = writeFile("strike.txt", "abc\r\ndef\r\n");
  auto w = openOn(file);
  TextControl &t = *w->ThisTextCtrl;
  auto wholeText = [&] {
    const int start = t.selStart(), length = t.selLength();
    t.selectAll();
    const int struck = t.fontStrikethru();
    t.setSelStart(start);
    t.setSelLength(length);
    return struck;
  };
  t.setSelStart(1);
  t.setSelLength(1);
  key(*w, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t.selStart(), 1);
  EXPECT_EQ(t.selLength(), 1);
  EXPECT_EQ(wholeText(), 1);
  EXPECT_TRUE(w->hasChanges());
  // A text struck in part is struck whole, then the key takes it off.
  t.setSelStart(5);
  t.setSelLength(1);
  t.setFontStrikethru(0);
  key(*w, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(wholeText(), 1);
  key(*w, Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(wholeText(), 0);
  EXPECT_EQ(t.text(), "abc\r\ndef\r\n");
  decision = closedecision::NoSave;
  w->close();
}

}  // namespace
}  // namespace vh::text_editor
