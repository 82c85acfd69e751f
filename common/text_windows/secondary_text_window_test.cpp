#include "common/text_windows/secondary_text_window.h"

#include <cmath>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <functional>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/test_host_settings.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QTextCursor>
#include <QTextList>
#include <QTextTable>
#include <QToolButton>
#include "common/platform/system/keys.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/documents/test_office_stand_in.h"
#include "common/platform/documents/text_document_io.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/test_hosted_fixture.h"

namespace vh {
namespace {

// --- Rules -------------------------------------------------------------------

TEST(TextWindowRules, ZoomSteps) {
  struct Case {
    int from, in, out;
  };
  const Case cases[] = {{100, 105, 95}, {500, 100, 400}, {30, 50, 100}, {62, 75, 50}, {64, 100, 100}, {0, 100, 100}};
  for (const Case &c : cases) {
    EXPECT_EQ(zoomStepIn(c.from), c.in) << c.from;
    EXPECT_EQ(zoomStepOut(c.from), c.out) << c.from;
  }
}

TEST(TextWindowRules, SmartQuotesFollowTheCharacterBefore) {
  struct Case {
    int typed;
    std::optional<QChar> before;
    int expected;
  };
  const Case cases[] = {
      {'"', QChar(' '), 147},  {'"', QChar('a'), 148},    {'"', std::nullopt, 147}, {'"', QChar('\n'), 147},
      {'"', QChar(u'\u2018'), 147}, {'\'', QChar(u'\u201C'), 145}, {'\'', QChar('a'), 146}, {'\'', QChar('('), 145},
      {'\'', QChar('"'), 145}, {'x', QChar(' '), 'x'},
  };
  for (const Case &c : cases) EXPECT_EQ(ApplySmartQuote(c.typed, c.before), c.expected) << c.typed;
}

TEST(TextWindowRules, AutoCorrectionTakesOnlyTheWordBeforeTheCaret) {
  const QStringList words = {"teh", "a b", "adn", "colour"};
  const QStringList repl = {"the", "x", "and", ""};
  struct Case {
    const char *text;
    int caret;
    std::optional<int> start;
  };
  const Case cases[] = {
      {"so teh rest", 6, 3},     // middle of a text: only that word
      {"teh", 3, std::nullopt},  // at the text's start: left alone
      {"so tehx", 7, std::nullopt},
      {"so a b", 6, std::nullopt},  // an entry holding a space never matches
      {"x,adn", 5, 2},              // punctuation ends a word
      {"so colour", 9, std::nullopt},  // listed without a correction: the word stays
  };
  for (const Case &c : cases) {
    const auto fix = findAutoCorrection(QString::fromLatin1(c.text), c.caret, words, repl, QStringLiteral(",;"));
    ASSERT_EQ(fix.has_value(), c.start.has_value()) << c.text;
    if (fix) {
      EXPECT_EQ(fix->start, *c.start) << c.text;
      EXPECT_EQ(fix->length, 3);
    }
  }
}

TEST(TextWindowRules, NameWithoutFolderIsTakenInTheCurrentFolder) {
  EXPECT_EQ(resolveTextWindowPath("a.rtf", "/data"), "/data/a.rtf");
  EXPECT_EQ(resolveTextWindowPath("a.rtf", "/"), "/a.rtf");  // no doubled separator at a root
  EXPECT_EQ(resolveTextWindowPath("/x/a.rtf", "/data"), "/x/a.rtf");
}

// --- The window ------------------------------------------------------------------

class RecordingHost : public test::RecordingHost {
 public:
  int fileInfoShown = 0;
  int alignIndentShown = 0;
  void showFileInformation() override { ++fileInfoShown; }
  // The program's window indents the text it is given.
  void showAlignIndentDialog() override {
    ++alignIndentShown;
    if (auto *t = qobject_cast<TextControl *>(value(QStringLiteral("AlignIndentTarget")).value<QObject *>())) {
      t->setIndentL(720);
      t->setDataChanged(true);
    }
  }
};

const QByteArray kRtfWithPage =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\paperw11906\\paperh16838\\margl1134\\margr1701\\margt1417\\margb850"
    "\\pard Hello {\\b bold} world\\par}";

class TextWindowTest : public test::HostedTest<RecordingHost> {
 protected:
  void SetUp() override {
    HostedTest::SetUp();
    QDir::setCurrent(folder());
    setSaveNoticePause(0);
    setTextWindowPicker([this](const TextWindowPick &pick) -> std::optional<QString> {
      picks.append(pick);
      return pickAnswer;
    });
    setClosingBoxRunner([this](QWidget *) {
      ++boxesShown;
      frmMyMsgBox box;
      box.show();
      QTest::mouseClick(boxButton(box), Qt::LeftButton);
    });
  }
  void TearDown() override {
    setTextWindowPicker({});
    setClosingBoxRunner({});
    setSaveNoticePause(500);
    setOfficeProgramLookup(nullptr);
    HostedTest::TearDown();
  }

  std::unique_ptr<frm_RTF_HTM> open(const QString &file, int mode = 0) {
    host_.setValue("TextWindowFile", file);
    host_.setValue("TextWindowMode", mode);
    auto w = std::make_unique<frm_RTF_HTM>();
    w->show();
    return w;
  }
  void type(frm_RTF_HTM &w, const QString &text) { QTest::keyClicks(w.ThisTextCtrl->editor(), text); }

  QList<TextWindowPick> picks;
  std::optional<QString> pickAnswer;
  int boxesShown = 0;
  std::function<QPushButton *(frmMyMsgBox &)> boxButton = [](frmMyMsgBox &b) { return b.cmdCancel; };
};

TEST_F(TextWindowTest, ClosingAnAlteredTextAsksOnceWhateverTheAnswer) {
  writeFile("notes.txt", "one two");
  struct Case {
    const char *name;
    std::function<QPushButton *(frmMyMsgBox &)> button;
    bool staysOpen;
  } cases[] = {{"No", [](frmMyMsgBox &b) { return b.cmdNo; }, false},
               {"Cancel", [](frmMyMsgBox &b) { return b.cmdCancel; }, true}};
  for (const Case &c : cases) {
    auto w = open("notes.txt");
    w->show();
    w->ThisTextCtrl->setSelStart(0);
    w->ThisTextCtrl->setSelText("new ");
    boxButton = c.button;
    boxesShown = 0;
    w->close();  // as the window's frame closes it
    EXPECT_EQ(boxesShown, 1) << c.name;
    EXPECT_EQ(w->isVisible(), c.staysOpen) << c.name;
    EXPECT_EQ(readFile("notes.txt"), "one two") << c.name;
  }
}

TEST_F(TextWindowTest, OpensAFileByItsNameAndANewText) {
  writeFile("notes.rtf", kRtfWithPage);
  auto w = open("notes.rtf");  // no folder: the current one
  EXPECT_EQ(w->windowTitle(), path("notes.rtf"));  // a loaded file: its path alone
  EXPECT_EQ(w->ThisTextCtrl->text(), "Hello bold world");
  EXPECT_FALSE(w->isAltered());
  EXPECT_EQ(host_.value("CallerCode").toInt(), 1);
  EXPECT_EQ(host_.value("EditFileRequest").toInt(), 0);

  auto fresh = open(QString(), 1);
  EXPECT_EQ(fresh->windowTitle(), "File :  Untitled.rtf");
  EXPECT_TRUE(fresh->ThisTextCtrl->text().isEmpty());

  // Opened from the window itself, a file again shows its path alone; a
  // new text is called by its name, and "Save as" puts "File :" before.
  pickAnswer = path("notes.rtf");
  fresh->OpenTextFile();
  EXPECT_EQ(fresh->windowTitle(), path("notes.rtf"));
  fresh->NewText();
  EXPECT_EQ(fresh->windowTitle(), "Untitled.rtf");
  pickAnswer.reset();
  EXPECT_FALSE(fresh->SaveAs());
  EXPECT_EQ(fresh->windowTitle(), "Untitled.rtf");  // nothing chosen: as it was
}

TEST_F(TextWindowTest, EveryActivationPutsTheFocusIntoTheText) {
  auto w = open(QString(), 1);
  w->cmdOpen->setFocusPolicy(Qt::StrongFocus);
  w->cmdOpen->setFocus();
  ASSERT_NE(w->focusWidget(), w->ThisTextCtrl->editor());
  QEvent activated(QEvent::WindowActivate);
  QCoreApplication::sendEvent(w.get(), &activated);
  EXPECT_EQ(w->focusWidget(), w->ThisTextCtrl->editor());
}

TEST_F(TextWindowTest, MissingFileIsNamedAndSaveCreatesIt) {
  auto w = open(path("new.txt"));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("new.txt")));
  type(*w, "abc");
  EXPECT_TRUE(w->isAltered());
  ASSERT_TRUE(w->Save());
  EXPECT_EQ(readFile("new.txt"), "abc");
  EXPECT_FALSE(w->isAltered());
}

TEST_F(TextWindowTest, SavesInTheFormatOfTheName) {
  struct Case {
    const char *name;
    std::function<bool(const QByteArray &)> looksRight;
  };
  const Case cases[] = {
      {"out.rtf", [](const QByteArray &b) { return b.startsWith("{\\rtf"); }},
      {"out.htm", [](const QByteArray &b) { return b.toLower().contains("<html"); }},
      {"out.txt", [](const QByteArray &b) { return b == "Typed text"; }},
      {"out", [](const QByteArray &b) { return b == "Typed text"; }},
  };
  for (const Case &c : cases) {
    auto w = open(QString(), 1);
    type(*w, "Typed text");
    pickAnswer = path(c.name);
    ASSERT_TRUE(w->SaveAs()) << c.name;
    EXPECT_TRUE(c.looksRight(readFile(c.name))) << c.name << readFile(c.name).constData();
    EXPECT_EQ(w->windowTitle(), "File :  " + path(c.name));
    EXPECT_FALSE(w->isAltered());
    w->close();
  }
  EXPECT_EQ(picks.first().title, "Save text to disk");
  EXPECT_TRUE(picks.first().save);
}

TEST_F(TextWindowTest, PageSizeAndMarginsSurviveASave) {
  const QString file = writeFile("page.rtf", kRtfWithPage);
  auto w = open(file);
  type(*w, "x");
  ASSERT_TRUE(w->Save());
  QTextDocument doc;
  const IoResult again = loadTextDocument(file, textformat::Rtf, &doc);
  ASSERT_TRUE(again.ok);
  EXPECT_EQ(again.page.width, 11906);
  EXPECT_EQ(again.page.height, 16838);
  EXPECT_EQ(again.page.marginLeft, 1134);
  EXPECT_EQ(again.page.marginTop, 1417);
  EXPECT_EQ(again.page.marginRight, 1701);
  EXPECT_EQ(again.page.marginBottom, 850);
}

TEST_F(TextWindowTest, FileThatCouldNotBeLoadedIsNeverSavedOver) {
  setOfficeProgramLookup([] { return QString(); });  // no converter
  const QByteArray original = "PK not really a document";
  const QString file = writeFile("report.docx", original);
  auto w = open(file);
  ASSERT_FALSE(prompts().messages.isEmpty());
  type(*w, "typed");
  pickAnswer.reset();
  EXPECT_FALSE(w->Save());
  ASSERT_EQ(picks.size(), 1);  // Save asked for a name instead
  EXPECT_EQ(readFile("report.docx"), original);
  EXPECT_TRUE(w->isAltered());

  pickAnswer = path("copy.rtf");
  EXPECT_TRUE(w->Save());
  EXPECT_EQ(readFile("report.docx"), original);
  EXPECT_TRUE(readFile("copy.rtf").contains("typed"));
}

TEST_F(TextWindowTest, AFileThatWouldNotComeBackWholeIsNeverSavedOver) {
  // A converter that turns any file into the same small rich text, as the
  // office does with bytes it cannot make sense of.
  const QString office = test::writeOfficeStandIn(
      folder(), "printf '{\\\\rtf1\\\\ansi converted rubbish\\\\par}' > \"$out/${b%.*}.$ext\"");
  ASSERT_FALSE(office.isEmpty());
  setOfficeProgramLookup([office] { return office; });
  QByteArray junk;
  for (int i = 0; i < 2000; ++i) junk.append(char((i * 7919 + 13) % 256));
  struct Case {
    const char *name;
    QByteArray bytes;
  };
  const Case cases[] = {
      {"junk.docx", junk},                         // read through the converter
      {"junk.doc", junk},
      {"plain.rtf", "plain words, no rich text"},  // rich text by name only
      {"bell.htm", "<html><body>a\x07" "b</body></html>"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile(c.name, c.bytes);
    auto w = open(QString(), 1);
    pickAnswer = file;
    w->OpenTextFile();  // from the window itself, as the notes are opened
    ASSERT_EQ(w->FilePath, file);
    prompts().clear();
    picks.clear();
    pickAnswer.reset();
    EXPECT_FALSE(w->Save());  // unaltered or not, nothing goes over the file
    ASSERT_EQ(picks.size(), 1);
    EXPECT_TRUE(picks[0].save);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_TRUE(prompts().messages[0].text.contains(file));
    EXPECT_EQ(readFile(c.name), c.bytes);

    type(*w, "more");
    pickAnswer = path(QStringLiteral("saved_%1.rtf").arg(c.name));
    EXPECT_TRUE(w->Save());  // under a name of the user's choice
    EXPECT_EQ(readFile(c.name), c.bytes);
    EXPECT_TRUE(readFile(QStringLiteral("saved_%1.rtf").arg(c.name)).contains("more"));
    w->close();
  }
}

TEST_F(TextWindowTest, AFileNotReadWholeIsNotSavedOverUnderTheNameProposed) {
  // The name the save dialog proposes is the file's own: taking it must
  // not write the text over the file it could not give back.
  const QString office = test::writeOfficeStandIn(
      folder(), "printf '{\\\\rtf1\\\\ansi converted rubbish\\\\par}' > \"$out/${b%.*}.$ext\"");
  ASSERT_FALSE(office.isEmpty());
  setOfficeProgramLookup([office] { return office; });
  const QByteArray junk = "PK\x03\x04 a document the converter cannot make sense of";
  struct Case {
    const char *name;
    QByteArray bytes;
    QAction *frm_RTF_HTM::*command;
  };
  const Case cases[] = {
      {"junk.docx", junk, &frm_RTF_HTM::mnuSave},
      {"junk.doc", junk, &frm_RTF_HTM::mnuSaveAs},
      {"plain.rtf", "plain words, no rich text", &frm_RTF_HTM::mnuSave},
      {"bell.htm", "<html><body>a\x07" "b</body></html>", &frm_RTF_HTM::mnuSaveAs},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = writeFile(c.name, c.bytes);
    auto w = open(file);
    type(*w, "typed");
    prompts().clear();
    picks.clear();
    pickAnswer = file;
    (w.get()->*c.command)->trigger();
    ASSERT_EQ(picks.size(), 1);
    EXPECT_EQ(picks[0].proposed, file);
    EXPECT_EQ(readFile(c.name), c.bytes);
    EXPECT_TRUE(w->isAltered());
    EXPECT_EQ(w->FilePath, file);
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.back().text.startsWith("This text is not saved over its file"));

    pickAnswer = path(QStringLiteral("kept_%1.rtf").arg(c.name));
    w->mnuSaveAs->trigger();
    EXPECT_EQ(readFile(c.name), c.bytes);
    EXPECT_TRUE(readFile(QStringLiteral("kept_%1.rtf").arg(c.name)).contains("typed"));
    EXPECT_FALSE(w->isAltered());
    w->close();
  }
}

TEST_F(TextWindowTest, AFailedOpenKeepsTheTextAndItsName) {
  setOfficeProgramLookup([] { return QString(); });  // no converter
  const QByteArray original = "PK not really a document";
  const QString report = writeFile("report.docx", original);
  const QString notes = writeFile("notes.rtf", kRtfWithPage);
  auto w = open(notes);
  const QString caption = w->windowTitle();
  prompts().clear();
  pickAnswer = report;
  w->OpenTextFile();
  EXPECT_FALSE(prompts().messages.isEmpty());  // the reason is shown
  EXPECT_EQ(w->FilePath, notes);
  EXPECT_EQ(w->windowTitle(), caption);
  EXPECT_EQ(w->ThisTextCtrl->text(), "Hello bold world");

  type(*w, "x");
  picks.clear();
  ASSERT_TRUE(w->Save());
  EXPECT_TRUE(picks.isEmpty());  // the text's own file, without asking
  EXPECT_EQ(readFile("report.docx"), original);
  EXPECT_TRUE(readFile("notes.rtf").contains("Hello"));
  EXPECT_TRUE(readFile("notes.rtf").contains("x"));

  // A file that is not there: the cannot-locate box, and nothing changes.
  prompts().clear();
  pickAnswer = path("gone.rtf");
  w->OpenTextFile();
  EXPECT_EQ(w->FilePath, notes);
  EXPECT_FALSE(prompts().messages.isEmpty());
}

TEST_F(TextWindowTest, SaveOfANewTextAsksForAName) {
  writeFile("Untitled.rtf", "someone else's");
  struct Back {
    QString folder = QDir::currentPath();
    ~Back() { QDir::setCurrent(folder); }
  } back;
  QDir::setCurrent(folder());
  auto w = open(QString(), 1);
  type(*w, "new words");
  pickAnswer = std::nullopt;
  EXPECT_FALSE(w->Save());
  EXPECT_TRUE(w->isAltered());
  EXPECT_EQ(readFile("Untitled.rtf"), "someone else's");
  pickAnswer = path("mine.rtf");
  EXPECT_TRUE(w->Save());
  EXPECT_FALSE(w->isAltered());
  EXPECT_TRUE(readFile("mine.rtf").contains("new words"));
  EXPECT_EQ(readFile("Untitled.rtf"), "someone else's");
}

TEST_F(TextWindowTest, FailedSaveKeepsTheAlteredMarkAndSaysWhy) {
  auto w = open(QString(), 1);
  type(*w, "kept");
  pickAnswer = path("no such folder/x.rtf");
  prompts().clear();
  EXPECT_FALSE(w->SaveAs());
  EXPECT_TRUE(w->isAltered());
  EXPECT_EQ(w->FilePath, "Untitled.rtf");
  ASSERT_EQ(prompts().messages.size(), 1);
  const QString text = prompts().messages[0].text;
  EXPECT_TRUE(text.startsWith("Error saving file directly.\r\n\r\nPlease use \"Save as\" function.")) << text.toStdString();
  EXPECT_GT(text.size(), 60);  // the reason follows
  EXPECT_EQ(prompts().messages[0].icon, mb::Exclamation);
}

TEST_F(TextWindowTest, ClosingDecisionsAsTheWindowActsOnThem) {
  struct Case {
    const char *name;
    bool untitled;
    std::function<QPushButton *(frmMyMsgBox &)> button;
    std::optional<QString> saveAsAnswer;
    bool staysOpen;
    bool written;
    int picks;
  };
  const Case cases[] = {
      {"cancel", false, [](frmMyMsgBox &b) { return b.cmdCancel; }, std::nullopt, true, false, 0},
      {"no save", false, [](frmMyMsgBox &b) { return b.cmdNo; }, std::nullopt, false, false, 0},
      {"direct save", false, [](frmMyMsgBox &b) { return b.cmdAutosave; }, std::nullopt, false, true, 0},
      {"save, name given", false, [](frmMyMsgBox &b) { return b.cmdYes; }, QString("chosen.rtf"), false, true, 1},
      {"save, save-as cancelled", false, [](frmMyMsgBox &b) { return b.cmdYes; }, std::nullopt, true, false, 1},
      {"direct save untitled, cancelled", true, [](frmMyMsgBox &b) { return b.cmdAutosave; }, std::nullopt, true,
       false, 1},
      {"direct save untitled, named", true, [](frmMyMsgBox &b) { return b.cmdAutosave; }, QString("chosen.rtf"), false,
       true, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path("doc.rtf"));
    QFile::remove(path("chosen.rtf"));
    if (!c.untitled) writeFile("doc.rtf", "{\\rtf1 old\\par}");
    picks.clear();
    boxButton = c.button;
    pickAnswer = c.saveAsAnswer ? std::optional<QString>(path(*c.saveAsAnswer)) : std::nullopt;
    auto w = c.untitled ? open(QString(), 1) : open(path("doc.rtf"));
    type(*w, "new");
    host_.setValue("CallerCode", 1);
    QTest::mouseClick(w->cmdEditFile, Qt::LeftButton);
    EXPECT_EQ(w->isVisible(), c.staysOpen);
    EXPECT_EQ(picks.size(), c.picks);
    const QString target = c.saveAsAnswer ? path(*c.saveAsAnswer) : path("doc.rtf");
    QFile f(target);
    const bool written = f.open(QIODevice::ReadOnly) && f.readAll().contains("new");
    EXPECT_EQ(written, c.written);
    // A window that stayed open hands nothing back.
    EXPECT_EQ(host_.value("EditFileRequest").toInt(), c.staysOpen ? 0 : 1);
    EXPECT_EQ(host_.value("CallerCode").toInt(), c.staysOpen ? 1 : 0);
    if (!c.staysOpen && c.saveAsAnswer) {
      EXPECT_EQ(host_.value("TextWindowFile").toString(), target);
    }
    if (c.staysOpen) {
      boxButton = [](frmMyMsgBox &b) { return b.cmdNo; };
      w->close();
    }
  }
}

TEST_F(TextWindowTest, EditFileHandsBackTheFileShownNow) {
  writeFile("a.txt", "a");
  writeFile("b.txt", "b");
  auto w = open(path("a.txt"));
  pickAnswer = path("b.txt");
  w->mnuOpen->trigger();
  EXPECT_EQ(w->ThisTextCtrl->text(), "b");
  EXPECT_EQ(picks.last().title, "Load text file");
  host_.setValue("FromUnicodeList", 1);
  w->mnuEditFile->trigger();
  EXPECT_FALSE(w->isVisible());
  EXPECT_EQ(host_.value("EditFileRequest").toInt(), 2);
  EXPECT_EQ(host_.value("TextWindowFile").toString(), path("b.txt"));
}

TEST_F(TextWindowTest, PlaceIsKeptAndSmallSizesOpenAsTheLeast) {
  host_.setValue("TextWindow.Left", 1500);
  host_.setValue("TextWindow.Top", 1500);
  host_.setValue("TextWindow.Width", 900);
  host_.setValue("TextWindow.Height", 9000);
  auto w = open(QString(), 1);
  // The whole window, its frame included.
  EXPECT_EQ(w->frameGeometry().width(), 2000 / 15);
  EXPECT_EQ(w->frameGeometry().height(), 9000 / 15);
  w->resize(600, 400);
  const QSize whole = w->frameGeometry().size();
  w->close();
  EXPECT_EQ(host_.value("TextWindow.Width").toInt(), whole.width() * 15);
  EXPECT_EQ(host_.value("TextWindow.Height").toInt(), whole.height() * 15);
}

TEST_F(TextWindowTest, InfoOnANewText) {
  auto w = open(QString(), 1);
  w->mnuInfo->trigger();
  EXPECT_EQ(host_.fileInfoShown, 1);
  const QStringList info = host_.value("FileInfoTexts").toStringList();
  ASSERT_EQ(info.size(), 6);
  EXPECT_EQ(info[0], "Untitled.rtf");
  EXPECT_EQ(info[1], "(not yet saved!)");
  EXPECT_EQ(info[2], "0");
}

TEST_F(TextWindowTest, ZoomStepsOnATableAreKept) {
  const QString file = writeFile("t.rtf",
                                 "{\\rtf1\\ansi\\trowd\\cellx2000\\cellx4000\\intbl a\\cell b\\cell\\row\\pard after\\par}");
  host_.setValue("LastZoom", 62);
  auto w = open(file);
  EXPECT_EQ(w->ThisTextCtrl->zoomFactor(), 62);
  w->ThisTextCtrl->setSelStart(int(w->ThisTextCtrl->text().indexOf('a')) + 1);
  ASSERT_EQ(w->ThisTextCtrl->tableAtInputPos(), 1);
  QTest::keyClick(w->ThisTextCtrl->editor(), Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(w->ThisTextCtrl->zoomFactor(), 50);
  QTest::keyClick(w->ThisTextCtrl->editor(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  QTest::keyClick(w->ThisTextCtrl->editor(), Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(w->ThisTextCtrl->zoomFactor(), 75);
  EXPECT_EQ(host_.value("LastZoom").toInt(), 75);
  EXPECT_FALSE(w->isAltered());  // zooming changes no text
  // Ctrl+8 inside the table: the component's table-format dialog.
  prompts().clear();
  TableFormatDialog::setRunner([](TableFormatDialog &d) {
    d.spnBorder->setValue(3);
    d.accept();
  });
  QTest::keyClick(w->ThisTextCtrl->editor(), Qt::Key_8, Qt::ControlModifier);
  TableFormatDialog::setRunner({});
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w->ThisTextCtrl->editor()->textCursor().currentTable()->format().border(), 3);
  EXPECT_TRUE(w->isAltered());
  w->ThisTextCtrl->setSelStart(w->ThisTextCtrl->textLength());
  QTest::keyClick(w->ThisTextCtrl->editor(), Qt::Key_8, Qt::ControlModifier);
  EXPECT_EQ(prompts().messages.last().text, "Cursor not within a table or more than one cell is selected.");
}

TEST_F(TextWindowTest, TypingAidsAndFormattingKeys) {
  host_.setValue("SmartQuotesWhenTyping", 1);
  host_.setValue("AutoCorrectWhenTyping", 1);
  host_.setValue("AutoCorrectWords", QStringList{"teh"});
  host_.setValue("AutoCorrectReplacements", QStringList{"the"});
  auto w = open(QString(), 1);
  TextControl &t = *w->ThisTextCtrl;
  type(*w, "\"a\" so teh end");
  EXPECT_EQ(t.text(), QString::fromUtf8("\u201Ca\u201D so the end"));
  EXPECT_TRUE(w->isAltered());
  // The word alone changes behind a character beyond the basic plane, and
  // the delimiter typed takes the place of a selection behind it.
  {
    const QString kept = t.text();
    t.setSelStart(t.textLength());
    t.setSelText(QStringLiteral(" \U0001F600 tehXY"));
    t.setSelStart(t.textLength() - 2);
    t.setSelLength(2);
    QTest::keyClick(t.editor(), Qt::Key_Space);
    EXPECT_EQ(t.text(), kept + QStringLiteral(" \U0001F600 the ")) << t.text().toStdString();
    t.setSelStart(0);
    t.setSelLength(t.textLength());
    t.setSelText(kept);
  }

  t.setSelStart(0);
  t.setSelLength(2);
  QTest::keyClick(t.editor(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t.fontBold(), 1);
  t.setSelLength(6);  // mixed boldness becomes bold
  QTest::keyClick(t.editor(), Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t.fontBold(), 1);

  QTest::keyClick(t.editor(), Qt::Key_Tab);  // several characters: indent, text unchanged
  EXPECT_GT(t.indentL(), 0);
  EXPECT_EQ(t.text(), QString::fromUtf8("\u201Ca\u201D so the end"));
  t.setSelLength(1);
  QTest::keyClick(t.editor(), Qt::Key_Tab);  // one character: a tab over it
  EXPECT_TRUE(t.text().startsWith("\t"));
  // With Shift too: a tab, and the focus stays in the text.
  t.setSelStart(1);
  QTest::keyClick(t.editor(), Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_TRUE(t.text().startsWith("\t\t"));
  EXPECT_EQ(w->focusWidget(), t.editor());
  t.setSelStart(1);
  t.setSelLength(1);
  QTest::keyClick(t.editor(), Qt::Key_Delete);

  t.setSelStart(2);
  QTest::keyClick(t.editor(), Qt::Key_S, Qt::AltModifier);  // transpose around the caret
  EXPECT_EQ(t.text(), QString::fromUtf8("\t\u201Da so the end"));
}

TEST_F(TextWindowTest, ReturnTextKeepsTheFormattingOfTheLineBreak) {
  host_.setValue("ReturnText1", "-- end");
  auto w = open(QString(), 1);
  TextControl &t = *w->ThisTextCtrl;
  type(*w, "x");
  QTest::keyClick(t.editor(), Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t.text(), "x-- end\r\n");
}

// --- The component's dialogs, bars and further keys --------------------------

QAction *menuItem(frm_RTF_HTM &w, const QString &caption) {
  for (QAction *a : w.findChildren<QAction *>())
    if (a->text() == caption) return a;
  return nullptr;
}

// "&Align and indent" from its menu item (Ctrl+F2) and from Ctrl+Shift+2 is
// one command: each opens the window on this text and leaves it altered.
TEST_F(TextWindowTest, AlignAndIndentFromTheMenuAndFromCtrlShift2MarksTheTextAltered) {
  const QString file = writeFile("a.txt", "one\r\ntwo\r\n");
  const std::function<void(frm_RTF_HTM &)> entries[] = {
      [](frm_RTF_HTM &w) { menuItem(w, "&Align and indent")->trigger(); },
      [](frm_RTF_HTM &w) { QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier); },
  };
  int shown = 0;
  for (const auto &entry : entries) {
    auto w = open(file);
    ASSERT_FALSE(w->TextAltered);
    entry(*w);
    EXPECT_EQ(host_.alignIndentShown, ++shown);
    EXPECT_EQ(w->ThisTextCtrl->indentL(), 720);
    EXPECT_TRUE(w->TextAltered);
    w->TextAltered = false;
    w->ThisTextCtrl->setDataChanged(false);
  }
}

TEST_F(TextWindowTest, TheComponentsDialogsFromTheirMenuItemsAndKeys) {
  auto w = open(QString(), 1);
  TextControl &t = *w->ThisTextCtrl;
  t.setText("one two one\r\nsecond line");
  t.setSelStart(0);
  w->clearAltered();

  // Find and replace, from its menu item (Ctrl+R) and its toolbar button.
  ASSERT_TRUE(menuItem(*w, "Find and &replace"));
  EXPECT_EQ(menuItem(*w, "Find and &replace")->shortcut(), QKeySequence("Ctrl+R"));
  FindReplaceDialog::setRunner([](FindReplaceDialog &d) {
    d.txtFind->setText("one");
    d.txtReplace->setText("three");
    d.replaceAll();
  });
  w->cmdReplace->click();
  FindReplaceDialog::setRunner({});
  EXPECT_EQ(t.text(), "three two three\r\nsecond line");
  EXPECT_EQ(prompts().messages.last().text, "2 replacements made.");
  EXPECT_TRUE(w->isAltered());

  struct Case {
    const char *what;
    std::function<void()> open;  // through the window's own entry
    std::function<void()> check;
  };
  ParagraphDialog::setRunner([](ParagraphDialog &d) {
    d.spnLeft->setValue(1.0);
    d.accept();
  });
  BulletsNumberingDialog::setRunner([](BulletsNumberingDialog &d) {
    d.lstStyle->setCurrentRow(BulletsNumberingDialog::Numbers);
    d.accept();
  });
  PageSetupDialog::setRunner([](PageSetupDialog &d) {
    d.cboPaper->setCurrentIndex(1);  // Letter
    d.accept();
  });
  TabsDialog::setRunner([](TabsDialog &d) {
    d.spnPosition->setValue(2.0);
    d.addTab();
    d.accept();
  });
  FontDialog::setRunner([](FontDialog &d) {
    d.chkBold->setCheckState(Qt::Checked);
    d.accept();
  });
  SymbolDialog::setRunner([](SymbolDialog &d) {
    d.choose(U'\u03a9');
    d.insertChosen();
    d.accept();
  });
  QTextEdit *editor = t.editor();
  const Case cases[] = {
      {"F5 paragraph", [&] { menuItem(*w, "Paragraph formatting")->trigger(); }, [&] { EXPECT_EQ(t.indentL(), 567); }},
      {"Ctrl+2 paragraph", [&] { t.setIndentL(0); QTest::keyClick(editor, Qt::Key_2, Qt::ControlModifier); },
       [&] { EXPECT_EQ(t.indentL(), 567); }},
      {"Ctrl+4 paragraph", [&] { t.setIndentL(0); QTest::keyClick(editor, Qt::Key_4, Qt::ControlModifier); },
       [&] { EXPECT_EQ(t.indentL(), 567); }},
      {"Ctrl+F5 numbering", [&] { w->cmdBulletsNumbering->click(); },
       [&] {
         ASSERT_TRUE(editor->textCursor().currentList());
         EXPECT_EQ(editor->textCursor().currentList()->format().style(), QTextListFormat::ListDecimal);
       }},
      {"F6 page setup", [&] { menuItem(*w, "Page set&up")->trigger(); }, [&] { EXPECT_EQ(t.pageWidth(), 12240); }},
      {"Ctrl+7 page setup", [&] { t.setPageWidth(1000); QTest::keyClick(editor, Qt::Key_7, Qt::ControlModifier); },
       [&] { EXPECT_EQ(t.pageWidth(), 12240); }},
      {"Ctrl+T tabs", [&] { QTest::keyClick(editor, Qt::Key_T, Qt::ControlModifier); },
       [&] { EXPECT_EQ(t.tabPos(), QList<int>{1134}); }},
      {"Ctrl+0 font", [&] { QTest::keyClick(editor, Qt::Key_0, Qt::ControlModifier); },
       [&] { EXPECT_EQ(t.fontBold(), 1); }},
      {"Ctrl+Alt+Y symbol", [&] { QTest::keyClick(editor, Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier); },
       [&] { EXPECT_TRUE(t.text().contains(QChar(0x3a9))); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    t.setSelStart(0);
    t.setSelLength(3);
    w->clearAltered();
    c.open();
    c.check();
    EXPECT_TRUE(w->isAltered());
  }
  ParagraphDialog::setRunner({});
  BulletsNumberingDialog::setRunner({});
  PageSetupDialog::setRunner({});
  TabsDialog::setRunner({});
  FontDialog::setRunner({});
  SymbolDialog::setRunner({});

  // Cancelled: nothing changes, nothing is altered.
  ParagraphDialog::setRunner([](ParagraphDialog &d) {
    d.spnLeft->setValue(5.0);
    d.reject();
  });
  w->clearAltered();
  menuItem(*w, "Paragraph formatting")->trigger();
  ParagraphDialog::setRunner({});
  EXPECT_EQ(t.indentL(), 567);
  EXPECT_FALSE(w->isAltered());
}

TEST_F(TextWindowTest, TheRulerTakesTheUnitChosenInTheTabWidthWindow) {
  Host::current().keepValue(QStringLiteral("MeasureUnits"), 2);
  auto w = open(QString(), 1);
  EXPECT_FALSE(w->TXRuler1->isMetric());
  EXPECT_EQ(w->TXRuler1->snapStep(), 180);
  Host::current().keepValue(QStringLiteral("MeasureUnits"), 1);
  w->SetRulerUnits();
  EXPECT_TRUE(w->TXRuler1->isMetric());
  EXPECT_EQ(w->TXRuler1->snapStep(), 142);
  Host::current().keepValue(QStringLiteral("MeasureUnits"), QVariant());
}

TEST_F(TextWindowTest, RulerButtonBarAndStatusBarFollowTheText) {
  auto w = open(QString(), 1);
  w->resize(900, 600);
  TextControl &t = *w->ThisTextCtrl;
  t.setText("first line\r\nsecond line\r\nthird");
  t.setSelStart(int(t.text().indexOf("third")) + 2);
  EXPECT_EQ(w->TXStatusBar1->lblLine->text(), "Line: 3");
  EXPECT_EQ(w->TXStatusBar1->lblColumn->text(), "Column: 3");
  w->DoThisZoomIn();
  EXPECT_EQ(w->TXStatusBar1->lblZoom->text(), "Zoom: 105%");

  // The button bar shows and sets the selection's format.
  t.setSelStart(0);
  t.setSelLength(5);
  w->clearAltered();
  w->TXButtonBar1->cmdBold->click();
  EXPECT_EQ(t.fontBold(), 1);
  EXPECT_TRUE(w->TXButtonBar1->cmdBold->isChecked());
  EXPECT_TRUE(w->isAltered());
  w->TXButtonBar1->cmdAlignCentre->click();
  EXPECT_EQ(t.alignment(), TextControl::AlignCentre);

  // A click on the ruler sets a tab stop; dragging it shows the hairline.
  w->clearAltered();
  const int step = w->TXRuler1->snapStep();
  const int x = int(std::lround(w->TXRuler1->geometryNow().at(1134)));
  QTest::mouseClick(w->TXRuler1, Qt::LeftButton, Qt::NoModifier, QPoint(x, 12));
  ASSERT_EQ(t.tabPos().size(), 1);
  EXPECT_EQ(t.tabPos().first(), int(std::lround(1134.0 / step)) * step);
  EXPECT_TRUE(w->isAltered());
  const int at = int(std::lround(w->TXRuler1->geometryNow().at(t.tabPos().first())));
  QTest::mousePress(w->TXRuler1, Qt::LeftButton, Qt::NoModifier, QPoint(at, 12));
  QMouseEvent move(QEvent::MouseMove, QPointF(at + 40, 12), QPointF(at + 40, 12), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(w->TXRuler1, &move);
  EXPECT_TRUE(w->tabHairline->isVisible());
  QTest::mouseRelease(w->TXRuler1, Qt::LeftButton, Qt::NoModifier, QPoint(at + 40, 12));
  EXPECT_FALSE(w->tabHairline->isVisible());
  EXPECT_GT(t.tabPos().first(), 1134 + 300);

  // An indent moved on the ruler alters the text too.
  w->clearAltered();
  const TextRuler::Geometry g = w->TXRuler1->geometryNow();
  const int left = int(std::lround(g.atIndent(g.indentL)));
  QTest::mousePress(w->TXRuler1, Qt::LeftButton, Qt::NoModifier, QPoint(left, 20));
  QMouseEvent indentMove(QEvent::MouseMove, QPointF(left + 30, 20), QPointF(left + 30, 20), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(w->TXRuler1, &indentMove);
  QTest::mouseRelease(w->TXRuler1, Qt::LeftButton, Qt::NoModifier, QPoint(left + 30, 20));
  EXPECT_GT(t.indentL(), 0);
  EXPECT_TRUE(w->isAltered());
}

TEST_F(TextWindowTest, KeysForTheSuitesServices) {
  auto w = open(QString(), 1);
  TextControl &t = *w->ThisTextCtrl;
  t.setText("see gallery: pic.png\r\nvisit https://example.org/page now");
  QTextEdit *editor = t.editor();

  t.setSelStart(5);
  QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(host_.calls.last(), "graphics file see gallery: pic.png");

  t.setSelStart(int(t.text().indexOf("visit")));
  t.setSelLength(30);
  QTest::keyClick(editor, Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(host_.calls.last(), "field contents https://example.org/page");
  t.setSelLength(0);
  prompts().clear();
  QTest::keyClick(editor, Qt::Key_U, Qt::AltModifier);
  EXPECT_EQ(prompts().messages.last().text, "No text selected!");

  prompts().queueInput(std::nullopt);
  QTest::keyClick(editor, Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_FALSE(prompts().inputs.isEmpty());
  EXPECT_EQ(prompts().inputs.last().prompt, "Enter URL for webmail interface.");

  // F2: the directory lister on the text's folder.
  QDir().mkpath(path("texts"));
  w->FilePath = path("texts/a.rtf");
  QString title, listed;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    title = d.windowTitle();
    listed = d.listedFolder();
  });
  QTest::keyClick(editor, Qt::Key_F2);
  frmMyGetFile::setRunner({});
  EXPECT_TRUE(title.startsWith("Directory lister"));
  EXPECT_EQ(listed, path("texts"));
  EXPECT_EQ(QDir::currentPath(), folder());

  // The field, stop-marker and HTML keys say they are not here.
  host_.calls.clear();
  QTest::keyClick(editor, Qt::Key_F1, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(host_.calls, QStringList{"unavailable"});
}

TEST_F(TextWindowTest, PageViewBackgroundSelectionColoursMenuFontAndStyle) {
  host_.setValue("DarkPageViewBackground", 1);
  host_.setValue("DarkSelectionHighlight", 1);
  auto w = open(QString(), 1);
  TextControl &t = *w->ThisTextCtrl;
  EXPECT_TRUE(t.darkSelection());
  EXPECT_EQ(t.editor()->palette().color(QPalette::Active, QPalette::Highlight), QColor(Qt::black));
  w->ToggleViewMode();
  EXPECT_EQ(t.viewMode(), TextControl::PageView);
  EXPECT_TRUE(t.darkPageBackground());
  w->ToggleViewMode();
  host_.setValue("DarkPageViewBackground", 0);
  w->ToggleViewMode();
  EXPECT_FALSE(t.darkPageBackground());
}

TEST_F(TextWindowTest, CentringGoesOverTheFilePicker) {
  auto w = open(QString(), 1);
  QWidget *picker = nullptr;
  frmMyGetFile dialog;
  dialog.setGeometry(100, 80, 600, 400);
  dialog.show();
  picker = &dialog;
  w->cmdCentreOnScreen->click();
  EXPECT_NEAR(w->width(), 570, 2);
  EXPECT_NEAR(w->height(), 380, 2);
  EXPECT_NEAR(w->geometry().center().x(), picker->geometry().center().x(), 2);
  EXPECT_NEAR(w->geometry().center().y(), picker->geometry().center().y(), 2);
}

}  // namespace
}  // namespace vh
