#include "common/text_windows/text_format_helpers.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/core/host.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/core/test_host_settings.h"
#include "common/core/window_placement.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/system/drives.h"
#include "common/testing/program_folder_fixture.h"

namespace vh {
namespace {

class HelpersTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    test::ProgramFolderTest::SetUp();
    Host::install(&host_);
    setDriveTableOverride(fakeDrives("CEF", "drive"));
  }
  void TearDown() override {
    clearDriveTableOverride();
    setProgramStarter({});
    Host::install(nullptr);
    test::ProgramFolderTest::TearDown();
  }
  Host host_;
};

TEST_F(HelpersTest, MirrorFolderMapping) {
  QDir().mkpath(path("driveE/work"));
  QDir().mkpath(path("driveC/Drive_E/mirror"));
  struct Case {
    QString in, out;
  };
  const QList<Case> cases = {
      {path("driveE/work"), path("driveE/work")},                     // exists: unchanged
      {"E:\\work", path("driveE/work")},                               // Windows form read through the table
      {path("driveC/Drive_E/mirror"), path("driveC/Drive_E/mirror")},  // the mirror exists
      {path("driveF/Drive_E/work"), path("driveE/work")},              // mirror form to drive form
      {path("driveF/Drive_E/nothing"), path("driveE/nothing")},        // without testing it
      {path("driveF/x"), path("driveC/Drive_F/x")},                    // drive form to mirror on C
      {"G:\\x", path("driveC/Drive_G/x")},                              // no drive G: its mirror on C
      {"", path("driveC/Drive_")},                                     // nothing: the mirror prefix
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.in.toStdString());
    EXPECT_EQ(MapDriveFolderForm(c.in), c.out);
  }
  // The file form keeps an existing file and converts a folder.
  const QString file = writeFile("driveE/work/a.txt", "x");
  EXPECT_EQ(MapDriveFolderForm(file, true), file);
  EXPECT_EQ(MapDriveFolderForm(path("driveE/work"), true), path("driveC/Drive_E/work"));
  EXPECT_EQ(MapDriveFolderForm("", true), "");  // the file form keeps an empty path
}

TEST_F(HelpersTest, MeasuresInPageUnits) {
  struct Case {
    int units;
    QString text;
    int twips;
  };
  const QList<Case> toTwips = {
      {2, "2,5", 1418},  // 1417.5 to the even neighbour
      {2, "1,5", 850},   // 850.5 to the even neighbour
      {1, "1", 1440},     {1, " 0.5in", 720}, {1, "abc", 0}, {1, "1,5,7", 2160}, {1, "-1", -1440},
  };
  for (const Case &c : toTwips) {
    SCOPED_TRACE(c.text.toStdString());
    host_.setValue("PageUnits", c.units);
    EXPECT_EQ(DlgString2Twips(c.text), c.twips);
  }
  host_.setValue("PageUnits", 1);
  EXPECT_EQ(Twips2DlgString(1440), "1.00");
  EXPECT_EQ(Twips2DlgString(0), "0.00");
  host_.setValue("PageUnits", 2);
  EXPECT_EQ(Twips2DlgString(1417.5), "2.50");
  EXPECT_TRUE(prompts().messages.isEmpty());

  host_.setValue("PageUnits", 3);
  EXPECT_EQ(DlgString2Twips("2"), 0);
  EXPECT_EQ(Twips2DlgString(1440), "");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Internal Error in DlgString2Twips()");
  EXPECT_EQ(prompts().messages[1].text, "Internal Error in Twips2DlgString()");
}

TEST_F(HelpersTest, FolderAndStringTests) {
  EXPECT_TRUE(FolderExists(folder()));
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_FALSE(FolderExists(path("gone")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "The folder '" + path("gone") + "' doesn't exist!");
  EXPECT_EQ(prompts().messages[0].icon, mb::Critical);
  EXPECT_FALSE(IsDirectory(writeFile("f.txt", "x")));
  EXPECT_FALSE(IsDirectory(""));

  EXPECT_EQ(StripNulls(QString("abc")), "abc");
  EXPECT_EQ(StripNulls(QString("ab") + QChar(0) + "cd"), "ab");

  QLineEdit field;
  field.setWindowTitle("Tabs");
  field.setText(" 12.5 ");
  EXPECT_FALSE(IsInvalidDecimal(&field));
  field.setText("12a");
  EXPECT_TRUE(IsInvalidDecimal(&field));
  EXPECT_EQ(prompts().messages.last().text,
            "Please, specify a value that can be converted to the Decimal data type.");
  EXPECT_EQ(prompts().messages.last().title, "Tabs");
}

TEST_F(HelpersTest, CommandPromptOpensTerminalInFolder) {
  const QString bin = path("bin");
  QDir().mkpath(bin);
  const QString terminal = bin + "/x-terminal-emulator";
  QFile f(terminal);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("#!/bin/sh\n");
  f.close();
  f.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
  const QByteArray savedPath = qgetenv("PATH"), savedTerminal = qgetenv("TERMINAL");
  QString started, startedIn;
  bool starts = true;
  setProgramStarter([&](const ProgramStart &s) {
    started = s.program;
    startedIn = s.workingFolder.isEmpty() ? QDir::currentPath() : s.workingFolder;
    return starts;
  });
  const QString before = QDir::currentPath();
  const QString work = path("work");
  QDir().mkpath(work);

  qputenv("PATH", bin.toLocal8Bit());
  EXPECT_TRUE(OpenCommandPrompt(work));
  EXPECT_EQ(started, terminal);
  EXPECT_EQ(QDir(startedIn).canonicalPath(), QDir(work).canonicalPath());
  EXPECT_EQ(QDir::currentPath(), before);
  // A terminal that will not start is named with the reason.
  starts = false;
  EXPECT_FALSE(OpenCommandPrompt(work));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The program could not be started:"));
  EXPECT_TRUE(prompts().messages[0].text.contains(terminal));
  prompts().clear();
  starts = true;

  qputenv("PATH", path("empty").toLocal8Bit());
  qunsetenv("TERMINAL");
  started.clear();
  EXPECT_FALSE(OpenCommandPrompt(work));
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("x-terminal-emulator"));

  qputenv("PATH", savedPath);
  if (!savedTerminal.isNull()) qputenv("TERMINAL", savedTerminal);
}

TEST(ScreenSizeChoice, PlacementsAndPercentagesOfTheWorkArea) {
  // A work area that does not start at 0, 0: a task bar at the left.
  const TwipsRect work{1500, 0, 18000, 12000};
  const TwipsRect frame{3000, 2000, 9001, 6001};
  struct Case {
    const char *what;
    ScreenSizeChoice choice;
    std::optional<TwipsRect> place;
  };
  const Case cases[] = {
      {"same size as screen", {1, 0}, work},
      {"vertical half, left", {1, 1}, TwipsRect{1500, 0, 9000, 12000}},
      {"horizontal half, top", {1, 2}, TwipsRect{1500, 0, 18000, 6000}},
      {"vertical half, right", {1, 3}, TwipsRect{10500, 0, 9000, 12000}},
      {"horizontal half, below", {1, 4}, TwipsRect{1500, 6000, 18000, 6000}},
      {"centre keeps the size", {1, 5}, TwipsRect{5999, 2999, 9001, 6001}},
      {"centre with max height", {1, 6}, TwipsRect{5999, 0, 9001, 12000}},
      {"85%", {2, 0, 85}, TwipsRect{2850, 900, 15300, 10200}},
      {"85% always max height", {2, 0, 85, true}, TwipsRect{2850, 0, 15300, 12000}},
      {"30%", {2, 0, 30}, TwipsRect{7800, 4200, 5400, 3600}},
      {"no choice", {0}, std::nullopt},
  };
  for (const Case &c : cases) EXPECT_EQ(screenSizeChoicePlace(c.choice, frame, work), c.place) << c.what;
  EXPECT_EQ(screenSizePlacements().size(), 7);
  EXPECT_EQ(screenSizePercentages().at(6), "  85%");
}

// A window bigger than the work area is centred in it at the work area's
// size, not beyond its edges.
TEST(ScreenSizeChoice, ABiggerWindowIsCentredInsideTheWorkArea) {
  const TwipsRect work{1500, 300, 18000, 12000};
  const TwipsRect frame{0, 0, 30000, 20000};
  EXPECT_EQ(screenSizeChoicePlace({1, 5}, frame, work), work);
  EXPECT_EQ(screenSizeChoicePlace({1, 6}, frame, work), work);
  const TwipsRect wide{0, 0, 30000, 6000};
  EXPECT_EQ(screenSizeChoicePlace({1, 5}, wide, work), (TwipsRect{1500, 3300, 18000, 6000}));
}

TEST(ScreenSizeChoice, TheCommandShowsTheChooserAndPlacesTheFrame) {
  test::RecordingHost host;
  Host::install(&host);
  QWidget frame;
  frame.setGeometry(50, 60, 300, 200);
  frame.show();
  host.answers["window size chooser"] = [&] {
    host.setValue("ScreenSizeKind", 1);
    host.setValue("ScreenSizePlacement", 5);  // centre on screen
  };
  ApplyScreenSizeChoice(&frame);
  EXPECT_EQ(host.calls, QStringList{"window size chooser"});
  const std::optional<TwipsRect> work = workAreaOf(&frame);
  ASSERT_TRUE(work);
  EXPECT_EQ(frame.size(), QSize(300, 200));
  EXPECT_NEAR(frame.geometry().center().x(), twipsToPixels(work->left + work->width / 2), 2);
  // Nothing chosen: the frame stays.
  host.answers["window size chooser"] = [] {};
  const QRect before = frame.geometry();
  ApplyScreenSizeChoice(&frame);
  EXPECT_EQ(frame.geometry(), before);
  Host::install(nullptr);
}

TEST(ScrollTextToPosition, TheLineStandsAQuarterOfTheHeightBelowTheTop) {
  TextControl control;
  control.resize(400, 300);
  control.show();
  QStringList lines;
  for (int i = 0; i < 200; ++i) lines << QString("line %1").arg(i);
  control.setText(lines.join("\r\n"));
  const int position = int(control.text().indexOf("line 120"));
  ScrollTextToPosition(control, position);
  EXPECT_NEAR(control.linePosY(position) - control.scrollPosY(), control.viewHeight() / 4, 20);
  EXPECT_FALSE(control.hideSelection());
  const int scrolled = control.scrollPosY();
  ScrollTextToPosition(control, control.textLength() + 10);  // outside the text: nothing moves
  EXPECT_EQ(control.scrollPosY(), scrolled);
  ScrollTextToPosition(control, 0);
  EXPECT_EQ(control.scrollPosY(), 0);
}

TEST_F(HelpersTest, ImagesAreAskedForFromTheKeptFolderAndInserted) {
  QImage image(8, 6, QImage::Format_RGB32);
  image.fill(Qt::blue);
  QDir().mkpath(path("pictures"));
  const QString png = path("pictures/p.png");
  ASSERT_TRUE(image.save(png));
  host_.setValue("ImageFolder", path("pictures"));
  const QString before = QDir::currentPath();
  QList<TextWindowPick> asked;
  std::optional<QString> answer = png;
  setTextWindowPicker([&](const TextWindowPick &p) {
    asked << p;
    return answer;
  });
  TextControl control;
  control.setText("ab");
  control.setSelStart(1);
  EXPECT_TRUE(InsertImageFromFile(true, control, 0, 0));
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].title, "Select image to insert");
  EXPECT_EQ(asked[0].pattern, "*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico");
  EXPECT_EQ(asked[0].startFolder, path("pictures"));
  EXPECT_EQ(QDir::currentPath(), before);
  EXPECT_EQ(control.textLength(), 3);  // the image is one character, at the caret
  EXPECT_EQ(control.text().at(0), QChar('a'));
  EXPECT_EQ(control.text().at(2), QChar('b'));

  // As an object: at the text position under the given point.
  control.setText("first\r\nsecond");
  EXPECT_TRUE(InsertImageFromFile(false, control, 0, 0));
  EXPECT_EQ(control.textLength(), 14);
  EXPECT_TRUE(control.text().endsWith("second"));

  answer = std::nullopt;  // nothing chosen: nothing inserted, folder kept
  EXPECT_FALSE(InsertImageFromFile(true, control, 0, 0));
  EXPECT_EQ(QDir::currentPath(), before);
  setTextWindowPicker({});

  // The image folder follows the last image inserted; without a file the
  // component asks with the system's dialog.
  QDir().mkpath(path("more"));
  const QString other = path("more/q.png");
  ASSERT_TRUE(image.save(other));
  setFileDialogHook([&](const FileDialogRequest &) { return std::optional<QString>(other); });
  EXPECT_TRUE(InsertImageObject(true, control, 0, 0));
  EXPECT_EQ(host_.value("ImageFolder").toString(), path("more"));
  setFileDialogHook({});
}

// The quick font window's choice on "two" of "one two three" (or on no
// selection), in the ways the text windows take it.
TEST(ApplyQuickFontAnswer, PutsTheChoiceOnTheSelection) {
  static constexpr long kRed = 0x0000FF, kGreen = 0x00FF00;
  struct Case {
    const char *what;
    QuickFontAnswer answer;
    QuickFontTaking taking;
    int selStart = 4, selLength = 3;
    QString text = "one two three";
    // Of "two" after the step.
    QString font{};
    double size = 0;
    int bold = 0, baseLine = 0, smallCaps = 0;
    bool red = false, colourTaken = false, plain = false;
    // The case change kept the red "w" red and "t" and "o" not.
    bool formatsKept = true;
  };
  QuickFontAnswer fontOnly;
  fontOnly.name = "DejaVu Serif";
  fontOnly.size = 15;
  auto with = [](QuickFontAnswer a, auto change) {
    change(a);
    return a;
  };
  QuickFontTaking byCharacter, whole, colourTaking;
  whole.caseByCharacter = false;
  colourTaking.takesColour = true;
  byCharacter.offset = whole.offset = colourTaking.offset = 40;
  const auto bold = [](QuickFontAnswer &a) { a.styles[0] = 1; };
  const auto red = [](QuickFontAnswer &a) { a.colour = kRed; };
  const QList<Case> cases = {
      {.what = "font and size", .answer = fontOnly, .taking = byCharacter, .font = "DejaVu Serif", .size = 15},
      {.what = "no name, no size: both kept", .answer = {}, .taking = byCharacter},
      {.what = "bold", .answer = with(fontOnly, bold), .taking = byCharacter, .font = "DejaVu Serif", .size = 15,
       .bold = 1},
      {.what = "raised", .answer = with(fontOnly, [](QuickFontAnswer &a) { a.styles[4] = 1; }), .taking = byCharacter,
       .font = "DejaVu Serif", .size = 15, .baseLine = 40},
      {.what = "lowered", .answer = with(fontOnly, [](QuickFontAnswer &a) { a.styles[5] = 1; }), .taking = byCharacter,
       .font = "DejaVu Serif", .size = 15, .baseLine = -40},
      {.what = "the colour taken", .answer = with(fontOnly, red), .taking = colourTaking, .font = "DejaVu Serif",
       .size = 15, .red = true, .colourTaken = true},
      {.what = "a colour not taken", .answer = with(fontOnly, red), .taking = byCharacter, .font = "DejaVu Serif",
       .size = 15},
      {.what = "styles kept: no bold, no colour",
       .answer = with(with(fontOnly, red), [](QuickFontAnswer &a) { a.styles[0] = 1, a.keepsStyles = true; }),
       .taking = colourTaking, .font = "DejaVu Serif", .size = 15},
      {.what = "plain characters: the window's own, no colour",
       .answer = with(with(with(fontOnly, red), bold), [](QuickFontAnswer &a) { a.conversion = 1; }),
       .taking = colourTaking, .font = "DejaVu Serif", .size = 15, .plain = true},
      {.what = "upper case by character", .answer = with(fontOnly, [](QuickFontAnswer &a) { a.conversion = 2; }),
       .taking = byCharacter, .text = "one TWO three", .font = "DejaVu Serif", .size = 15},
      {.what = "upper case whole", .answer = with(fontOnly, [](QuickFontAnswer &a) { a.conversion = 2; }),
       .taking = whole, .text = "one TWO three", .font = "DejaVu Serif", .size = 15, .formatsKept = false},
      {.what = "title case after a blank", .answer = with(fontOnly, [](QuickFontAnswer &a) { a.conversion = 4; }),
       .taking = byCharacter, .text = "one Two three", .font = "DejaVu Serif", .size = 15},
      {.what = "title case inside a word", .answer = with(QuickFontAnswer{}, [](QuickFontAnswer &a) { a.conversion = 4; }),
       .taking = byCharacter, .selStart = 5, .selLength = 2, .text = "one two three"},
      {.what = "empty selection: no character changes",
       .answer = with(with(fontOnly, bold), [](QuickFontAnswer &a) { a.conversion = 2, a.styles[4] = 1; }),
       .taking = byCharacter, .selStart = 4, .selLength = 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    TextControl t;
    t.setText("one two three");
    t.setSelStart(0);
    t.setSelLength(-1);
    t.setFontName("DejaVu Sans");
    t.setFontSize(12);
    t.setForeColor(kGreen);
    t.setSelStart(5);
    t.setSelLength(1);
    t.setForeColor(kRed);
    t.setSelStart(c.selStart);
    t.setSelLength(c.selLength);
    bool plain = false;
    QuickFontTaking taking = c.taking;
    taking.plain = [&plain] { plain = true; };
    const bool taken = ApplyQuickFontAnswer(t, c.answer, taking);
    EXPECT_EQ(taken, c.colourTaken);
    EXPECT_EQ(plain, c.plain);
    EXPECT_EQ(t.text(), c.text);
    auto select = [&t](int from, int length) {
      t.setSelStart(from);
      t.setSelLength(length);
    };
    select(4, 3);
    EXPECT_EQ(t.fontName(), c.font.isEmpty() ? QString("DejaVu Sans") : c.font);
    EXPECT_EQ(t.fontSize(), c.size > 0 ? c.size : 12.0);
    EXPECT_EQ(t.fontBold(), c.bold);
    EXPECT_EQ(t.baseLine(), c.baseLine);
    EXPECT_EQ(t.smallCaps(), c.smallCaps);
    if (c.red) {
      EXPECT_EQ(t.foreColor(), kRed);
      continue;
    }
    select(4, 1);
    const long first = t.foreColor();
    select(5, 1);
    const long middle = t.foreColor();
    if (c.formatsKept) {
      EXPECT_EQ(first, kGreen);
      EXPECT_EQ(middle, kRed);
    } else {
      EXPECT_EQ(first, middle);
    }
  }
}

// Whatever the window asked for goes back with one undo, also where the
// window taking it makes no step of its own (the storage area, the notes).
TEST(ApplyQuickFontAnswer, IsOneStepToUndo) {
  TextControl t;
  t.setText("one two three \U0001F600");
  t.setSelStart(0);
  t.setSelLength(-1);
  t.setFontName("DejaVu Sans");
  t.setFontSize(12);
  t.setForeColor(0x00FF00);
  // To the very end, past the emoji.
  t.setSelStart(4);
  t.setSelLength(int(t.text().size()) - 4);
  QuickFontAnswer a;
  a.name = "DejaVu Serif";
  a.size = 15;
  a.styles = {1, 1, 1, 1, 1, 0};
  a.colour = 0x0000FF;
  a.conversion = 2;
  QuickFontTaking taking;
  taking.takesColour = true;
  taking.offset = 40;
  ApplyQuickFontAnswer(t, a, taking);
  ASSERT_EQ(t.text(), QString("one TWO THREE \U0001F600"));
  t.undo();
  EXPECT_EQ(t.text(), QString("one two three \U0001F600"));
  t.setSelStart(4);
  t.setSelLength(int(t.text().size()) - 4);
  EXPECT_EQ(t.fontName(), QString("DejaVu Sans"));
  EXPECT_EQ(t.fontSize(), 12.0);
  EXPECT_EQ(t.fontBold(), 0);
  EXPECT_EQ(t.fontStrikethru(), 0);
  EXPECT_EQ(t.baseLine(), 0);
  EXPECT_EQ(t.foreColor(), 0x00FF00);
  // And "one " never took any of it.
  t.setSelStart(0);
  t.setSelLength(4);
  EXPECT_EQ(t.fontName(), QString("DejaVu Sans"));
  EXPECT_EQ(t.fontBold(), 0);
}

// A style the selection has in part opens unticked: left so, the words
// that have it keep it; ticked, it goes on the whole selection.
TEST(ApplyQuickFontAnswer, AStyleTheSelectionHasInPartStaysWhereItIsUnlessTicked) {
  for (const int ticked : {0, 1}) {
    SCOPED_TRACE(ticked);
    TextControl t;
    t.setText("\U0001F600 eins zwei");
    t.setSelStart(2);
    t.setSelLength(4);
    t.setFontBold(1);
    t.setSelStart(7);
    t.setSelLength(4);
    t.setFontItalic(1);
    t.selectAll();
    QuickFontAnswer a;
    a.size = 20;
    a.styles = {ticked, 0, 0, 0, 0, 0};
    ApplyQuickFontAnswer(t, a, QuickFontTaking{});
    const auto at = [&t](int from) {
      t.setSelStart(from);
      t.setSelLength(4);
      return std::pair{t.fontBold(), t.fontItalic()};
    };
    EXPECT_EQ(at(2), (std::pair{1, 0}));
    EXPECT_EQ(at(7), (std::pair{ticked, 1}));
    EXPECT_EQ(t.fontSize(), 20.0);
  }
}

// Initial capitals look at the character before the selection, also where
// an emoji before it takes one position but two string units.
TEST(ApplyQuickFontAnswer, InitialCapitalsAfterAnEmojiSeeTheBlankBeforeTheSelection) {
  TextControl t;
  t.setText("\U0001F600 ab cd");
  t.setSelStart(2);
  t.setSelLength(5);
  QuickFontAnswer a;
  a.conversion = 4;
  ApplyQuickFontAnswer(t, a, QuickFontTaking{});
  EXPECT_EQ(t.text(), QString("\U0001F600 Ab Cd"));
}

// Small capitals lower the letters first, or leave them as they are.
TEST(ApplyQuickFontAnswer, SmallCapitalsLowerTheLettersWhereTheWindowSaysSo) {
  for (const bool lowers : {true, false}) {
    SCOPED_TRACE(lowers);
    TextControl t;
    t.setText("one TWO three");
    t.setSelStart(4);
    t.setSelLength(3);
    QuickFontAnswer a;
    a.conversion = 5;
    QuickFontTaking taking;
    taking.smallCapsLowerTheLetters = lowers;
    ApplyQuickFontAnswer(t, a, taking);
    EXPECT_EQ(t.text(), lowers ? "one two three" : "one TWO three");
    EXPECT_EQ(t.selStart(), 4);
    EXPECT_EQ(t.selLength(), 3);
    EXPECT_EQ(t.smallCaps(), 1);
  }
}

// The answer as the quick font window leaves it in the host.
TEST(ReadQuickFontAnswer, TakesTheWindowsHostValues) {
  Host host;
  Host::install(&host);
  host.setValue("QuickFontName", "Liberation Serif");
  host.setValue("QuickFontSize", 14);
  host.setValue("QuickFontAttrIndex", 3);
  host.setValue("NoStyleChange", 1);
  host.setValue("FontStyleFlags", QVariantList{1, 0, 1, 0, 0, 1});
  host.setValue("TextForeColour", 0x123456);
  QuickFontAnswer a = ReadQuickFontAnswer();
  EXPECT_EQ(a.name, "Liberation Serif");
  EXPECT_EQ(a.size, 14);
  EXPECT_EQ(a.conversion, 3);
  EXPECT_TRUE(a.keepsStyles);
  EXPECT_EQ(a.styles, (std::array<int, 6>{1, 0, 1, 0, 0, 1}));
  EXPECT_FALSE(a.colour.has_value());  // "Use this colour" not ticked
  host.setValue("UseThisColour", 1);
  a = ReadQuickFontAnswer();
  ASSERT_TRUE(a.colour.has_value());
  EXPECT_EQ(*a.colour, 0x123456);
  Host::install(nullptr);
}

// What decides for every window whether a page can be saved over from its
// text: a comment or a script counts, in any case of letters; a page of
// text and its look alone does not.
TEST(PageHoldsWhatTheTextDrops, MarkupTheTextCannotHoldCounts) {
  EXPECT_TRUE(PageHoldsWhatTheTextDrops("<html><body><!-- note --><p>Hi</p></body></html>"));
  EXPECT_TRUE(PageHoldsWhatTheTextDrops("<HTML><HEAD><SCRIPT>go();</SCRIPT></HEAD></HTML>"));
  EXPECT_TRUE(PageHoldsWhatTheTextDrops("<p>Hi</p><template><b>x</b></template>"));
  EXPECT_TRUE(PageHoldsWhatTheTextDrops("<p>Hi</p><Audio src=\"a.ogg\">"));
  EXPECT_FALSE(PageHoldsWhatTheTextDrops("<html><body><p><b>Hi</b> there</p></body></html>"));
  EXPECT_FALSE(PageHoldsWhatTheTextDrops(""));
}

// Whether a plain text's lines end in more than one way, which a save over
// it would end alike: one way alone, in any code unit size, and a CR LF
// across a megabyte's edge, are not.
TEST(LoadedFileLoss, LinesEndedInMoreThanOneWay) {
  TextControl loaded;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QByteArray big((1 << 20) - 1, 'a');
  const struct {
    QByteArray bytes;
    bool lost;
  } cases[] = {
      {"a\r\nb\r\n", false},
      {"a\nb\n", false},
      {"a\rb\r", false},
      {"no end", false},
      {"a\r\nb\n", true},
      {"a\nb\r", true},
      {"a\r\nb\r", true},
      {big + "\r\nb\r\n", false},
      {QByteArray("\xFF\xFE" "a\0\r\0\n\0b\0\n\0", 12), true},
      {QByteArray("\xFF\xFE" "a\0\r\0\n\0b\0", 10), false},
  };
  for (const auto &c : cases) {
    const QString path = dir.filePath(QStringLiteral("t.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(c.bytes);
    f.close();
    EXPECT_EQ(LoadedFileLoss(loaded, path, textformat::Plain, false, true).contains(QLatin1String("more than one way")),
              c.lost)
        << c.bytes.left(12).toStdString();
  }
}

// A rich text's characters that a text cannot hold (a paragraph separator,
// an object character, a control code written as \u) are dropped when it
// is read: the file is not written back without them.
TEST(LoadedFileLoss, RichTextCharactersTheReaderDrops) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const struct {
    const char *body;
    bool lost;
  } cases[] = {
      {"Gr\\u246?\\u223?e", false}, {"one\\line two", false}, {"a\\tab b", false},
      {"a\\u8233?b", true},         {"a\\u-4?b", true},        {"a\\u11?b", true},
      {"a\\u0?b", true},            {"a\\u-3?b", true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.body);
    const QString path = dir.filePath(QStringLiteral("t.rtf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray("{\\rtf1\\ansi ") + c.body + "\\par}");
    f.close();
    TextControl loaded;
    ASSERT_TRUE(loaded.load(path, textformat::Rtf));
    EXPECT_EQ(!LoadedFileLoss(loaded, path, textformat::Rtf, false, false).isEmpty(), c.lost);
  }
}

}  // namespace
}  // namespace vh
