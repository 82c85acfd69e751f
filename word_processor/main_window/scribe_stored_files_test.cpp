// The heading-font file, the favourite-font list and the style sheet are
// written back without a question; a file that holds more than the window
// would write (another text picked by the pattern, a binary file, a sheet
// of more lines) is read, said, and never written over.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/headings.h"
#include "word_processor/editing_aids/force_font_window.h"
#include "word_processor/editing_aids/heading_fonts_window.h"
#include "word_processor/editing_aids/style_sheets_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

QByteArray prose(int lines) {
  QByteArray out;
  for (int i = 1; i <= lines; ++i) out += "Chapter " + QByteArray::number(i) + " begins here.\r\n";
  return out;
}

TEST(StoredFiles, AHeadingFontFileIsWholeOnlyWhenWritingItAnewLosesNothing) {
  HeadingFontSet set;
  set.fonts[0] = {QStringLiteral("Serif"), 20, -1, 0, 255};
  set.plain = {QStringLiteral("Mono"), 12, 0, -1, 0};
  set.plainBefore = 2.5;
  set.plainMarker = QStringLiteral("#");
  const QByteArray own = headingFontFileBytes(set);
  struct Case {
    const char *name;
    QByteArray bytes;
    bool whole;
  } cases[] = {
      {"as the window writes it", own, true},
      {"blank lines after it", own + "\r\n\r\n", true},
      {"an older file of 24 lines", "Serif\r\n20\r\n1\r\n0\r\n255\r\n" + QByteArray("\r\n").repeated(19), true},
      {"text after line 35", own + "a note\r\n", false},
      {"a letter where the size goes", "Serif\r\nbig\r\n", false},
      {"prose", prose(40), false},
      {"a zero byte", QByteArray("Serif\0", 6), false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(headingFontFileIsWhole(c.bytes), c.whole);
  }
}

TEST(StoredFiles, AStyleSheetIsWholeOnlyWhenWritingItAnewLosesNothing) {
  QStringList sheet(31);
  for (int i = 1; i <= 24; ++i) sheet[i] = (i - 1) % 4 == 0 ? QStringLiteral("Serif") : QStringLiteral("12");
  sheet[25] = QStringLiteral("2.4");
  sheet[26] = QStringLiteral("1");
  sheet[27] = QStringLiteral("Double line spacing");
  sheet[28] = QStringLiteral("Center text");
  sheet[29] = QStringLiteral("1 cm");
  const QByteArray own = styleSheetBytes(sheet);
  struct Case {
    const char *name;
    QByteArray bytes;
    bool whole;
  } cases[] = {
      {"as the window writes it", own, true},
      {"short", "Serif\r\n20\r\n", true},
      {"31 lines", own + "extra\r\nmore\r\n", false},
      {"letters where numbers go", "Serif\r\nbig\r\nyes\r\nno\r\n", false},
      {"letters in the spacing", QByteArray(own).replace("2.4", "wide"), false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(styleSheetIsWhole(c.bytes), c.whole);
  }
}

TEST(StoredFiles, TheStyleSheetCheckNamesWhatItFoundAndWhere) {
  QStringList sheet(31);
  for (int i = 1; i <= 24; ++i) sheet[i] = (i - 1) % 4 == 0 ? QStringLiteral("Serif") : QStringLiteral("12");
  sheet[25] = QStringLiteral("2.4");
  const QByteArray own = styleSheetBytes(sheet);
  struct Case {
    const char *name;
    QByteArray bytes;
    ValueFileFault fault;
    int line;
  } cases[] = {
      {"as the window writes it", own, ValueFileFault::None, 0},
      {"a line past its values", own + "a note\r\n", ValueFileFault::MoreThanValues, 30},
      {"letters for a size", "Serif\r\nbig\r\n", ValueFileFault::NotANumber, 2},
      {"letters in the spacing", QByteArray(own).replace("2.4", "wide"), ValueFileFault::NotANumber, 25},
      {"a zero byte", QByteArray("Serif\0\r\n", 8), ValueFileFault::NotText, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const ValueFileCheck check = checkStyleSheet(c.bytes);
    EXPECT_EQ(check.fault, c.fault);
    EXPECT_EQ(check.line, c.line);
  }
}

class ScribeStoredFilesTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmForceFont::setRunner({});
    frmForceFont::forgetCachedList();
    frmStyleSheets::setRunner({});
    setFontDialog(nullptr);
    setTextWindowPicker({});
    ScribeTest::TearDown();
  }
  TextControl *startWith(const char *content) {
    start(writeFile(QStringLiteral("a.txt"), content));
    return active() ? active()->TXTextControl1 : nullptr;
  }
};

TEST_F(ScribeStoredFilesTest, TheHeadingFontsWindowDoesNotWriteOverATextItDidNotWrite) {
  ASSERT_TRUE(startWith("Intro"));
  const QByteArray text = prose(40);
  G().settings.set(898, writeFile(QStringLiteral("notes.txt"), text));
  prompts().clear();
  main->findChild<QAction *>(QStringLiteral("mnuMerge_HeadingFont"))->trigger();
  auto *w = main->findChild<frmFontsForAltDigit *>();
  ASSERT_TRUE(w);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Not a heading font file as this window writes it")));
  w->cmdClose->click();
  EXPECT_EQ(readFile(QStringLiteral("notes.txt")), text);

  // Loaded by "&Load settings" from a file of its own: the same.
  const QString own = writeFile(QStringLiteral("headings.lst"), "Serif\r\n20\r\n-1\r\n0\r\n255\r\n");
  G().settings.set(898, own);
  setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
    EXPECT_EQ(pick.title, QStringLiteral("Load Font Heading Settings file"));
    return path(QStringLiteral("notes.txt"));
  });
  prompts().clear();
  main->findChild<QAction *>(QStringLiteral("mnuMerge_HeadingFont"))->trigger();
  w = main->findChild<frmFontsForAltDigit *>();
  ASSERT_TRUE(w);
  EXPECT_TRUE(prompts().messages.isEmpty());
  w->cmdLoad->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  w->cmdClose->click();
  EXPECT_EQ(readFile(QStringLiteral("notes.txt")), text);
  EXPECT_EQ(readFile(QStringLiteral("headings.lst")), "Serif\r\n20\r\n-1\r\n0\r\n255\r\n");
}

TEST_F(ScribeStoredFilesTest, AHeadingFontFileThatCannotBeSavedIsSaid) {
  ASSERT_TRUE(startWith("Intro"));
  const QByteArray own("Serif\r\n20\r\n-1\r\n0\r\n255\r\n");
  G().settings.set(898, writeFile(QStringLiteral("headings.lst"), own));
  // A name under a regular file cannot be created, not even by root.
  const QString blocked = path(QStringLiteral("headings.lst/new.lst"));
  setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
    EXPECT_TRUE(pick.save);
    EXPECT_EQ(pick.title, QStringLiteral("Save Font Heading Settings file"));
    return blocked;
  });
  prompts().clear();
  main->findChild<QAction *>(QStringLiteral("mnuMerge_HeadingFont"))->trigger();
  auto *w = main->findChild<frmFontsForAltDigit *>();
  ASSERT_TRUE(w);
  // The window keeps its height and its designed width at the least.
  EXPECT_EQ(w->minimumHeight(), w->maximumHeight());
  EXPECT_GE(w->height(), twipsToPixels(6345));
  EXPECT_GE(w->width(), twipsToPixels(10320));
  w->cmdSave->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
  // Closing tries no second time and says nothing more.
  w->cmdClose->click();
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(readFile(QStringLiteral("headings.lst")), own);
}

TEST_F(ScribeStoredFilesTest, AFavouriteFontListThatIsNoTextIsNotWrittenOverOnClosing) {
  TextControl *t = startWith("one two");
  ASSERT_TRUE(t);
  const QByteArray binary("Serif\0\x01\x02\r\nMono\r\n", 15);
  G().settings.set(938, writeFile(QStringLiteral("fonts.lst"), binary));
  setFontDialog([](QWidget *, const QFont &) -> std::optional<QFont> { return QFont(QStringLiteral("Courier")); });
  int shown = 0;
  frmForceFont::setRunner([&](frmForceFont &w) {
    ++shown;
    EXPECT_EQ(w.lstName->count(), 1);  // "--------"
    w.cmdAddFont->click();
    w.cmdCancel->click();
  });
  prompts().clear();
  QTest::keyClick(t->editor(), Qt::Key_Backspace, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Not a list of fonts")));
  EXPECT_EQ(readFile(QStringLiteral("fonts.lst")), binary);
}

TEST_F(ScribeStoredFilesTest, AcceptOnASheetOfMoreLinesAsksANameAndLeavesTheFile) {
  TextControl *t = startWith("words");
  ASSERT_TRUE(t);
  const QByteArray longer =
      "H1\r\n22\r\n-1\r\n0\r\nH2\r\n18\r\n-1\r\n0\r\nH3\r\n14\r\n-1\r\n0\r\nH4\r\n12\r\n0\r\n-1\r\n"
      "Mono\r\n13\r\n0\r\n-1\r\nSymbolic\r\n11\r\n0\r\n0\r\n2\r\n1\r\nDouble line spacing\r\nCenter text\r\n2 cm\r\n"
      "a note of the user's\r\n";
  G().settings.set(line::StyleSheetFile, writeFile(QStringLiteral("book.sty"), longer));
  QStringList picks = {QString(), path(QStringLiteral("copy.sty"))};
  QList<TextWindowPick> asked;
  setTextWindowPicker([&](const TextWindowPick &pick) -> std::optional<QString> {
    asked << pick;
    return picks.takeFirst();
  });
  int shown = 0;
  frmStyleSheets::setRunner([&](frmStyleSheets &w) {
    ++shown;
    EXPECT_EQ(w.currentStyleSheetPath(), path(QStringLiteral("book.sty")));
    // The name prompt cancelled: the window stays, nothing written.
    w.cmdAccept->click();
    EXPECT_EQ(w.currentStyleSheetPath(), path(QStringLiteral("book.sty")));
    w.cmdAccept->click();
  });
  prompts().clear();
  QTest::keyClick(t->editor(), Qt::Key_F9, Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(asked.size(), 2);
  EXPECT_TRUE(asked[1].save);
  EXPECT_EQ(asked[1].title, QStringLiteral("Save style sheet"));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This style sheet holds more than its 29 values")));
  EXPECT_EQ(readFile(QStringLiteral("book.sty")), longer);
  EXPECT_EQ(readFile(QStringLiteral("copy.sty")), longer.left(longer.indexOf("a note")));
}

TEST_F(ScribeStoredFilesTest, AcceptOnASheetWithLettersForASizeNamesTheLineAndLeavesTheFile) {
  TextControl *t = startWith("words");
  ASSERT_TRUE(t);
  const QByteArray lettered = "H1\r\nbig\r\n-1\r\n0\r\n";
  G().settings.set(line::StyleSheetFile, writeFile(QStringLiteral("book.sty"), lettered));
  int picked = 0;
  setTextWindowPicker([&](const TextWindowPick &) -> std::optional<QString> {
    ++picked;
    return QString();
  });
  int shown = 0;
  frmStyleSheets::setRunner([&](frmStyleSheets &w) {
    ++shown;
    w.cmdAccept->click();
  });
  prompts().clear();
  QTest::keyClick(t->editor(), Qt::Key_F9, Qt::AltModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(picked, 1);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This style sheet holds no number on its line 2")))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(readFile(QStringLiteral("book.sty")), lettered);
}

}  // namespace
}  // namespace vh::scribe
