#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "common/text_windows/special_codes_dialog.h"
#include "corpus/file_interface/custom_function.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

TEST(CustomFunctionRules, ExtractTakesEachPieceBetweenTheDelimiters) {
  struct Case {
    const char *text, *left, *right, *expected;
  };
  const Case cases[] = {
      {"a[b]c[d]e", "[", "]", "b d "},
      // The piece starts after the whole left delimiter.
      {"<<ab>>", "<<", ">>", "ab "},
      // A left delimiter with no right one after it ends the walk.
      {"x[a]y[b", "[", "]", "a "},
      // Letter case does not count.
      {"oneSTARTmidEndtwo", "start", "end", "mid "},
      {"no delimiters", "[", "]", ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(extractBetweenDelimiters(c.text, c.left, c.right), QByteArray(c.expected)) << c.text;
}

TEST(CustomFunctionRules, DeleteDropsTheStretchesWithTheirDelimiters) {
  struct Case {
    const char *text, *left, *right, *expected;
  };
  const Case cases[] = {
      {"x<tag>y<b>z", "<", ">", "xyz"},
      {"a[[x]]b", "[[", "]]", "ab"},
      // A lone first character of a longer delimiter is text, not a delimiter.
      {"a[x]b", "[[", "]]", "a[x]b"},
      // An unmatched right delimiter is dropped and ends nothing else.
      {"a>b<c", "<", ">", "ab"},
      {"<open to the end", "<", ">", ""},
  };
  for (const Case &c : cases)
    EXPECT_EQ(deleteBetweenDelimiters(c.text, c.left, c.right), QByteArray(c.expected)) << c.text;
}

TEST(CustomFunctionRules, ReplaceCountsAcrossCallsAndHeedsCaseOnRequest) {
  qint64 count = 0;
  EXPECT_EQ(replaceAll("a,b", ",", ";", false, count), "a;b");
  EXPECT_EQ(replaceAll("x,y,z,", ",", "", false, count), "xyz");
  EXPECT_EQ(count, 4);
  count = 0;
  EXPECT_EQ(replaceAll("Cat cat CAT", "cat", "dog", false, count), "dog dog dog");
  EXPECT_EQ(count, 3);
  count = 0;
  EXPECT_EQ(replaceAll("Cat cat CAT", "cat", "dog", true, count), "Cat dog CAT");
  EXPECT_EQ(count, 1);
}

TEST(CustomFunctionRules, SpecialCodesExpandWithoutRegardToCase) {
  EXPECT_EQ(expandSpecialCodes("a^p b", Qt::CaseInsensitive), "a\r\n b");
  // The longer code wins: "^pb" is the page break.
  EXPECT_EQ(expandSpecialCodes("a^pb", Qt::CaseInsensitive), "a\f");
  EXPECT_EQ(expandSpecialCodes("^P^L^C^T^VT^PB", Qt::CaseInsensitive), "\r\n\n\r\t\v\f");
  EXPECT_EQ(expandSpecialCodes("50^ of", Qt::CaseInsensitive), "50^ of");
}

TEST(CustomFunctionRules, QuestionAndReportTexts) {
  EXPECT_EQ(customFunctionQuestion(SpecialAction::Extract, 2, 5), "Now extract text in 2 of 5 files?");
  EXPECT_EQ(customFunctionReport(SpecialAction::Extract, 0, 2, 5), "Text extracted from 2 of 5 files.");
  EXPECT_EQ(customFunctionReport(SpecialAction::Delete, 0, 0, 5), "Text deleted from 0 of 5 files.");
  EXPECT_EQ(customFunctionReport(SpecialAction::Replace, 1234, 2, 5), "1,234 replacements in 2 of 5 files.");
  EXPECT_EQ(customFunctionReport(SpecialAction::Replace, 0, 0, 5), "0 replacements in 0 of 5 files.");
  // The file counts stand as plain numbers; only the replacements are grouped.
  EXPECT_EQ(customFunctionQuestion(SpecialAction::Replace, 1200, 2500), "Now replace text in 1200 of 2500 files?");
  EXPECT_EQ(customFunctionReport(SpecialAction::Delete, 0, 1200, 2500), "Text deleted from 1200 of 2500 files.");
  EXPECT_EQ(customFunctionReport(SpecialAction::Replace, 12345, 1200, 2500),
            "12,345 replacements in 1200 of 2500 files.");
}

class CustomFunctionWindowTest : public CorpusMainWindowTest {
 protected:
  void TearDown() override {
    frmSpecialFunction::setRunner({});
    frmSpecial::setRunner({});
    CorpusCommands::shared().provide(QStringLiteral("CustomFunction"), {});
    CorpusMainWindowTest::TearDown();
  }
  QByteArray read(const QString &name) {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  QString messageText(int i) const { return prompts().messages.value(i).text; }
  // Replaces in every file the template lists, answering the run's question
  // with Yes; the report after the run.
  QString replaceInAll(frmSpecialFunction &f, const QString &fileTemplate, const QString &from, const QString &to) {
    f.txtSearchSpec->setCurrentText(fileTemplate);
    f.optReplace->click();
    f.txtLeftComment->setText(from);
    f.txtRightComment->setText(to);
    f.SelectAllFiles();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    f.cmdProceed->click();
    return messageText(1);
  }
};

TEST_F(CustomFunctionWindowTest, ReplaceFromTheOptionsMenuOverTwoFilesBesideThem) {
  writeFile("work/one.txt", "a,b,c,d");
  writeFile("work/two.txt", "x,y\r\nz");
  writeFile("work/skip.rtf", "{,}");
  CorpusMainWindow w;
  startOnSample(w);
  installCustomFunctionWiring(w);
  QDir::setCurrent(path("work"));
  int opened = 0;
  frmSpecialFunction::setRunner([&](frmSpecialFunction &f) {
    ++opened;
    f.show();
    EXPECT_EQ(f.windowTitle(), "Custom function");
    EXPECT_EQ(f.listedFolder(), QDir::cleanPath(path("work")));
    f.txtSearchSpec->setCurrentText("*.txt");
    ASSERT_EQ(f.File1->count(), 2);
    f.optReplace->click();
    f.txtLeftComment->setText(",");
    f.txtRightComment->setText("^p");
    f.chkSaveToNewFile->click();
    f.SelectAllFiles();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    f.cmdProceed->click();
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_EQ(messageText(0), "Now replace text in 2 of 2 files?");
    EXPECT_EQ(messageText(1), "4 replacements in 2 of 2 files.");
    // The frame of the text boxes names the last file in work.
    EXPECT_EQ(f.fraText->title(), "] Input file no.:  2  [");
    // Closing asks; No stays.
    prompts().queueAnswer(mb::No);
    f.cmdExit->click();
    EXPECT_TRUE(f.isVisible());
    prompts().queueAnswer(mb::Yes);
    f.cmdExit->click();
    EXPECT_FALSE(f.isVisible());
  });
  QDir::setCurrent(path("work"));
  w.menuAction("&Custom function")->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(read("work/_one.txt"), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(read("work/_two.txt"), "x\r\ny\r\nz");
  EXPECT_EQ(read("work/one.txt"), "a,b,c,d");
  EXPECT_EQ(read("work/skip.rtf"), "{,}");
  // Stored as typed, the action and the switches with them.
  EXPECT_EQ(w.settings.text(special_line::RightComment), "^p");
  EXPECT_EQ(w.settings.number(special_line::State), 2);
  EXPECT_EQ(w.settings.number(special_line::SaveToNewFile), 1);
  EXPECT_EQ(w.settings.text(special_line::FileSpec), "*.txt");
  EXPECT_GT(w.settings.number(special_line::Width), 0);
}

TEST_F(CustomFunctionWindowTest, ExtractOverTheFileAskingBeforeEachFurtherFile) {
  writeFile("work/a.txt", "k[one]k");
  writeFile("work/b.txt", "k[two]k");
  writeFile("work/c.txt", "k[three]k");
  CorpusMainWindow w;
  startOnSample(w);
  installCustomFunctionWiring(w);
  w.settings.set(special_line::FileSpec, "*.txt");
  w.settings.set(special_line::State, 0);
  w.settings.set(special_line::LeftComment, "[");
  w.settings.set(special_line::RightComment, "]");
  w.settings.set(special_line::ConfirmEachFile, 1);
  frmSpecialFunction::setRunner([&](frmSpecialFunction &f) {
    f.show();
    EXPECT_TRUE(f.optExtract->isChecked());
    EXPECT_TRUE(f.chkConfirmEachFile->isChecked());
    EXPECT_EQ(f.txtLeftComment->text(), "[");
    f.SelectAllFiles();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);  // the run
    prompts().queueAnswer(mb::No);   // not on to file 2
    f.cmdProceed->click();
    ASSERT_EQ(prompts().messages.size(), 3);
    EXPECT_EQ(messageText(1), "Continue to next file?\r\n\r\nNo. 2 of 3 selected files.");
    // All marked files are named even though the run ended early.
    EXPECT_EQ(messageText(2), "Text extracted from 3 of 3 files.");
    prompts().queueAnswer(mb::Yes);
    f.reject();
  });
  QDir::setCurrent(path("work"));
  w.menuAction("&Custom function")->trigger();
  EXPECT_EQ(read("work/a.txt"), "one ");
  EXPECT_EQ(read("work/b.txt"), "k[two]k");
  EXPECT_EQ(read("work/c.txt"), "k[three]k");
}

TEST_F(CustomFunctionWindowTest, SpecialCodesGoToTheChosenBoxAndEmptyDelimitersAreRefused) {
  writeFile("work/a.txt", "text");
  CorpusMainWindow w;
  startOnSample(w);
  installCustomFunctionWiring(w);
  struct Pick {
    int row;
    bool right;
  };
  Pick next{3, true};
  frmSpecial::setRunner([&](frmSpecial &s) {
    ASSERT_EQ(s.lstChars->count(), 5);
    s.lstChars->setCurrentRow(next.row);
    (next.right ? s.cmdRight : s.cmdLeft)->click();
  });
  frmSpecialFunction::setRunner([&](frmSpecialFunction &f) {
    f.show();
    f.txtLeftComment->clear();
    f.txtRightComment->clear();
    f.cmdSpecial->click();
    EXPECT_EQ(f.txtRightComment->text(), "^pb");
    // The template box offers its whole text for typing over.
    QApplication::setActiveWindow(&f);
    f.txtSearchSpec->setFocus(Qt::MouseFocusReason);
    QTest::qWait(20);
    EXPECT_TRUE(f.txtSearchSpec->lineEdit()->hasFocus());
    EXPECT_EQ(f.txtSearchSpec->lineEdit()->selectedText(), f.txtSearchSpec->currentText());
    next = {0, false};
    f.cmdSpecial->click();
    EXPECT_EQ(f.txtLeftComment->text(), "^p");
    // Delete needs both delimiters; nothing is asked or changed without one.
    f.optDelete->click();
    f.txtRightComment->clear();
    f.SelectAllFiles();
    prompts().clear();
    f.cmdProceed->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(messageText(0), "Enter a left and a right delimiter first.");
    prompts().queueAnswer(mb::Yes);
    f.reject();
  });
  QDir::setCurrent(path("work"));
  w.menuAction("&Custom function")->trigger();
  EXPECT_EQ(read("work/a.txt"), "text");
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

TEST_F(CustomFunctionWindowTest, FilesThatHoldNoTextAreLeftAsTheyAreAndNamed) {
  const QByteArray table("\x03\x7d\x01\x01,\0\0\0,", 12);
  writeFile("work/a.txt", "p,q");
  writeFile("work/t.dbf", table);
  writeFile("work/p.jpg", QByteArray("\xff\xd8\xff\xe0\0\x10JFIF,", 12));
  CorpusMainWindow w;
  startOnSample(w);
  installCustomFunctionWiring(w);
  QDir::setCurrent(path("work"));
  frmSpecialFunction::setRunner([&](frmSpecialFunction &f) {
    f.show();
    f.txtSearchSpec->setCurrentText("*.*");
    ASSERT_EQ(f.File1->count(), 3);
    f.optReplace->click();
    f.txtLeftComment->setText(",");
    f.txtRightComment->setText(";");
    f.SelectAllFiles();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    f.cmdProceed->click();
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_EQ(messageText(1),
              "1 replacements in 3 of 3 files.\r\n\r\nThese files were left as they are:\r\n"
              "p.jpg  (no plain text)\r\nt.dbf  (no plain text)");
    prompts().queueAnswer(mb::Yes);
    f.cmdExit->click();
  });
  w.menuAction("&Custom function")->trigger();
  EXPECT_EQ(read("work/a.txt"), "p;q");
  EXPECT_EQ(read("work/t.dbf"), table);
  EXPECT_EQ(read("work/p.jpg"), QByteArray("\xff\xd8\xff\xe0\0\x10JFIF,", 12));
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// Esc closes the window as its close box does: one question, and No keeps it.
TEST_F(CustomFunctionWindowTest, EscAsksOnceAndNoKeepsTheWindowOpen) {
  writeFile("work/a.txt", "text");
  CorpusMainWindow w;
  startOnSample(w);
  installCustomFunctionWiring(w);
  QDir::setCurrent(path("work"));
  bool keptOpen = false;
  frmSpecialFunction::setRunner([&](frmSpecialFunction &f) {
    f.show();
    QApplication::setActiveWindow(&f);
    prompts().clear();
    prompts().queueAnswer(mb::No);
    QTest::keyClick(f.File1, Qt::Key_Escape);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(messageText(0), "Exit the Custom Function level?");
    keptOpen = f.isVisible();
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(f.txtSearchSpec->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(prompts().messages.size(), 2);
    EXPECT_FALSE(f.isVisible());
  });
  w.menuAction("&Custom function")->trigger();
  EXPECT_TRUE(keptOpen);
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// "&Info" writes the listed files in groups of three digits, the marked
// ones as a plain number.
TEST_F(CustomFunctionWindowTest, InfoFromTheMenuCountsListedAndMarkedFiles) {
  for (int i = 0; i < 1000; ++i) writeFile(QStringLiteral("work/f%1.txt").arg(i, 4, 10, QLatin1Char('0')), "x");
  CorpusMainWindow w;
  startOnSample(w);
  installCustomFunctionWiring(w);
  QDir::setCurrent(path("work"));
  frmSpecialFunction::setRunner([&](frmSpecialFunction &f) {
    f.show();
    f.txtSearchSpec->setCurrentText("*.*");
    ASSERT_EQ(f.File1->count(), 1000);
    QAction *selectAll = nullptr, *info = nullptr;
    for (QAction *a : f.menuBar->actions()) {
      if (a->text() == "Select &all") selectAll = a;
      if (a->text() == "&Info") info = a;
    }
    ASSERT_TRUE(selectAll && info);
    selectAll->trigger();
    prompts().clear();
    info->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(messageText(0), "\r\nPath: " + QDir::toNativeSeparators(QDir::cleanPath(path("work"))) +
                                  "\r\n\r\nFiles: 1,000\r\nSelected: 1000\r\n");
    prompts().queueAnswer(mb::Yes);
    f.cmdExit->click();
  });
  w.menuAction("&Custom function")->trigger();
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// A UTF-8 text is searched and written back in UTF-8, a Windows-1252 one in
// Windows-1252: a delimiter typed with umlauts finds them in either, and
// neither file ends up holding the other's bytes.  A delimiter the code page
// cannot hold is neither turned into "?" that matches the text's own
// question marks nor written as one.
TEST_F(CustomFunctionWindowTest, ReplaceKeepsEachFileInItsOwnEncoding) {
  writeFile("work/utf8.txt", QByteArray("Gr\xc3\xbc\xc3\x9f" "e, Stra\xc3\x9f" "e"));
  writeFile("work/bom.txt", QByteArray("\xef\xbb\xbf" "Fu\xc3\x9f"));
  writeFile("work/ansi.txt", QByteArray("Gr\xfc\xdf" "e, Stra\xdf" "e"));
  writeFile("work/q1.txt", QByteArray("Gr\xfc\xdf" "e?"));
  writeFile("work/q2.txt", QByteArray("Why? Gr\xfc"));
  CorpusMainWindow w;
  startOnSample(w);
  installCustomFunctionWiring(w);
  QDir::setCurrent(path("work"));
  frmSpecialFunction::setRunner([&](frmSpecialFunction &f) {
    f.show();
    EXPECT_EQ(replaceInAll(f, "utf8.txt;bom.txt;ansi.txt", QString::fromUtf8("\xc3\x9f"),
                           QString::fromUtf8("s\xc3\xa4")),
              "5 replacements in 3 of 3 files.");
    // The last file in work (utf8.txt) is shown as its characters.
    EXPECT_EQ(f.rtfBoxSource->toPlainText(), QString::fromUtf8("Gr\xc3\xbc\xc3\x9f" "e, Stra\xc3\x9f" "e"));
    EXPECT_EQ(replaceInAll(f, "q1.txt", QString::fromUtf8("\xc3\x9f"), QString::fromUtf8("\xc5\x82")),
              "1 replacements in 1 of 1 files.");
    EXPECT_EQ(replaceInAll(f, "q2.txt", QString::fromUtf8("\xc5\x82"), "l"), "0 replacements in 1 of 1 files.");
    prompts().queueAnswer(mb::Yes);
    f.cmdExit->click();
  });
  w.menuAction("&Custom function")->trigger();
  EXPECT_EQ(read("work/utf8.txt"), QByteArray("Gr\xc3\xbcs\xc3\xa4" "e, Stras\xc3\xa4" "e"));
  EXPECT_EQ(read("work/bom.txt"), QByteArray("\xef\xbb\xbf" "Fus\xc3\xa4"));
  EXPECT_EQ(read("work/ansi.txt"), QByteArray("Gr\xfcs\xe4" "e, Stras\xe4" "e"));
  // The new character needs UTF-8; the file without it stays as it was.
  EXPECT_EQ(read("work/q1.txt"), QByteArray("Gr\xc3\xbc\xc5\x82" "e?"));
  EXPECT_EQ(read("work/q2.txt"), QByteArray("Why? Gr\xfc"));
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// In UTF-8 the umlaut capitals fold to their small letters, and a
// two-byte letter never matches inside a longer character.
TEST(CustomFunctionRules, Utf8CaseFoldStaysOnCharacters) {
  qint64 count = 0;
  EXPECT_EQ(replaceAll(QByteArray("\xc3\x84rger \xc3\xa4rger"), QByteArray("\xc3\xa4"), "ae", false, count, true),
            "aerger aerger");
  EXPECT_EQ(count, 2);
  const QByteArray cjk("\xe3\x9f\x80");  // U+37C0
  EXPECT_EQ(replaceAll(cjk, QByteArray("\xc3\x9f"), "ss", false, count, true), cjk);
  EXPECT_EQ(count, 2);
}

}  // namespace
}  // namespace vh::corpus
