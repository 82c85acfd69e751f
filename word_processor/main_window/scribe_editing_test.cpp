#include <QGroupBox>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QDate>
#include <QKeyEvent>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "common/core/date_stamp_window.h"
#include "common/core/tree_file_picker.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/show_text_window.h"
#include "common/text_windows/text_viewer_window.h"
#include "common/text_windows/special_codes_dialog.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "word_processor/core/file_load.h"
#include "word_processor/editing_aids/find_replace_strings.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/editing_aids/insert_break.h"
#include "word_processor/editing_aids/unicode_convert.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;

class ScribeEditingTest : public ScribeTest {
 protected:
  void TearDown() override {
    frmInsertBreak::setRunner({});
    frmSectionOption::setRunner({});
    frmDateType::setRunner({});
    ScribeTest::TearDown();
  }
  // Ticks the options in turn, then OK.
  void insertBreak(std::initializer_list<int> clicks) {
    frmInsertBreak::setRunner([clicks](frmInsertBreak &d) {
      for (int i : clicks) d.OptionBreaks[i]->click();
      d.OKButton_Click();
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_Break")));
  }
};

// The status bar counts the section breaks above the caret, the break's
// own paragraph opening the section it starts.
TEST_F(ScribeEditingTest, TheStatusBarNamesTheSectionOfTheCaret) {
  const QString file = writeFile(QStringLiteral("parts.rtf"), "{\\rtf1\\ansi \\pard First\\par}");
  start(file);
  TextControl *t = active()->TXTextControl1;
  QLabel *section = main->TXStatusBar1->lblSection;
  const auto shownAt = [&](int position) {
    t->setSelStart(position);
    main->TXStatusBar1->sync();
    return section->text();
  };
  EXPECT_EQ(shownAt(0), QStringLiteral("Section: 1"));
  t->setSelStart(int(t->text().size()));
  insertBreak({2});
  t->setSelText(QStringLiteral("Second"));
  const int second = int(t->text().indexOf(QStringLiteral("Second")));
  insertBreak({2});
  t->setSelText(QStringLiteral("Third"));
  ASSERT_EQ(t->sectionCount(), 3);
  EXPECT_EQ(shownAt(2), QStringLiteral("Section: 1"));
  EXPECT_EQ(shownAt(second), QStringLiteral("Section: 2"));
  EXPECT_EQ(shownAt(second + 3), QStringLiteral("Section: 2"));
  EXPECT_EQ(shownAt(int(t->text().size())), QStringLiteral("Section: 3"));
  EXPECT_EQ(t->sectionAtInputPos(), 3);
}

TEST_F(ScribeEditingTest, BreaksAndSectionsFromTheInsertMenuAreSavedAndReadBack) {
  const QString file = writeFile(QStringLiteral("sections.rtf"), "{\\rtf1\\ansi \\pard First\\par}");
  start(file);
  TextControl *t = active()->TXTextControl1;
  ASSERT_EQ(t->sectionCount(), 1);
  t->setSelStart(int(t->text().size()));
  insertBreak({0, 2});  // two frames, one group: only the section option stays
  EXPECT_EQ(t->sectionCount(), 2);
  EXPECT_EQ(t->sectionAtInputPos(), 2);
  t->setSelText(QStringLiteral("Second"));
  insertBreak({3});
  t->setSelText(QStringLiteral("Third"));
  insertBreak({0});
  t->setSelText(QStringLiteral("Fourth"));
  insertBreak({1});
  t->setSelText(QStringLiteral("line"));
  EXPECT_EQ(t->sectionCount(), 3);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Save")));
  const QByteArray saved = readFile(QStringLiteral("sections.rtf"));
  EXPECT_TRUE(saved.contains("\\sect\\sectd\\sbkpage")) << saved.constData();
  EXPECT_TRUE(saved.contains("\\sect\\sectd\\sbknone")) << saved.constData();
  EXPECT_TRUE(saved.contains("\\pagebb")) << saved.constData();
  EXPECT_TRUE(saved.contains("\\line")) << saved.constData();
  active()->subWindow()->close();
  LoadTextFiles(file);
  TextControl *back = active()->TXTextControl1;
  EXPECT_EQ(back->sectionCount(), 3);
  EXPECT_TRUE(back->text().contains(QStringLiteral("Fourth")));
  back->setSelStart(int(back->text().indexOf(QStringLiteral("Third"))));
  EXPECT_EQ(back->sectionAtInputPos(), 3);
}

TEST_F(ScribeEditingTest, OkWithNoOptionTickedInsertsNothingAndCancelInsertsNothing) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  TextControl *t = active()->TXTextControl1;
  const QString before = t->text();
  insertBreak({});
  frmInsertBreak::setRunner([](frmInsertBreak &d) {
    d.OptionBreaks[0]->click();
    d.CancelButton_Click();
  });
  main->runCommand(QStringLiteral("mnuInsert_Break"));
  EXPECT_EQ(t->text(), before);
  EXPECT_EQ(t->sectionCount(), 1);
}

TEST_F(ScribeEditingTest, TheSectionQuestionProceedsOnlyOnProceedAndKeepsTheModeOtherwise) {
  struct Case {
    std::function<void(frmSectionOption &)> act;
    int answer, mode;
  } cases[] = {
      {[](frmSectionOption &d) { d.close(); }, kSectionCancel, 2},  // the close box
      {[](frmSectionOption &d) { d.cmdCancel_Click(); }, kSectionCancel, 2},
      {[](frmSectionOption &d) { d.cmdSkip_Click(); }, kSectionSkip, 2},
      {[](frmSectionOption &d) {
         d.Option1[3]->setChecked(true);
         d.cmdProceed_Click();
       },
       kSectionProceed, 3},
  };
  for (const Case &c : cases) {
    frmSectionOption::setRunner([&](frmSectionOption &d) {
      EXPECT_TRUE(d.Option1[2]->isChecked());
      EXPECT_EQ(d.lblType->text(), QStringLiteral("All instances"));
      EXPECT_EQ(d.lblReplaceStr->text(), QStringLiteral("new"));
      c.act(d);
    });
    int mode = 2;
    EXPECT_EQ(frmSectionOption::ask(QStringLiteral("new"), true, mode), c.answer);
    EXPECT_EQ(mode, c.mode);
  }
  // No option ticked (a mode out of range): Proceed keeps the mode.
  frmSectionOption::setRunner([](frmSectionOption &d) { d.cmdProceed_Click(); });
  int mode = 9;
  EXPECT_EQ(frmSectionOption::ask(QString(), false, mode), kSectionProceed);
  EXPECT_EQ(mode, 9);
}

TEST_F(ScribeEditingTest, DateAndTimeFromTheInsertMenuTypesTheDateWithTheTime) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  frmDateType::setRunner([](frmDateType &d) {
    d.cmdDateAndTime->click();
    EXPECT_EQ(d.ResultKind, 1);
    d.cmdAccept->click();
  });
  active()->TXTextControl1->setSelStart(0);
  main->runCommand(QStringLiteral("mnuEdit_Date"));
  const QString text = active()->TXTextControl1->text();
  EXPECT_TRUE(text.contains(QString::number(QDate::currentDate().year()))) << text.toStdString();
  EXPECT_TRUE(text.contains(QLatin1Char(':'))) << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("text")));
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

class ScribeStringListTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmFindReplaceStrings::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmFindForm::setRunner({});
    ScribeTest::TearDown();
  }
  // The string lists as the user reaches them: F5 in the find window.
  void openStringLists() {
    // The find window is a text's.
    if (!active()) {
      ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));
    }
    frmFindForm::setRunner([](frmFindForm &f) {
      f.OpenStrings();
      f.close();
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ExtendedSearch")));
    frmFindForm::setRunner({});
  }
};

TEST(FindReplaceListFile, PairsSkipCommentsWhereverTheyStandAndEmptyLinesAreEntries) {
  const FindReplaceLists l = parseFindReplaceLists("; list\r\ncolour\r\n;\r\ncolor\r\n\r\nremoved\r\n;\r\n; File: x\r\n");
  EXPECT_EQ(l.find, QStringList({"colour", ""}));
  EXPECT_EQ(l.replace, QStringList({"color", "removed"}));
  const QByteArray written = findReplaceListBytes({{"a", "b", "c"}, {"1", "2"}}, QStringLiteral("/lists/s.lst"));
  EXPECT_EQ(written, QByteArray(";\r\na\r\n1\r\n;\r\nb\r\n2\r\n;\r\nc\r\n\r\n;\r\n; File: /lists/s.lst\r\n;\r\n"));
  const FindReplaceLists back = parseFindReplaceLists(written);
  EXPECT_EQ(back.find, QStringList({"a", "b", "c"}));
  EXPECT_EQ(back.replace, QStringList({"1", "2", ""}));
  EXPECT_FALSE(findReplaceEntryProblem(QStringLiteral(";x")).isEmpty());
  EXPECT_TRUE(findReplaceEntryProblem(QStringLiteral("x;")).isEmpty());
}

TEST_F(ScribeStringListTest, FromTheFindWindowTheListsAreEditedSavedWholeAndRefuseAComment) {
  start();
  G().settings.set(1027, writeFile(QStringLiteral("s.lst"), ";\r\nold\r\nnew\r\n"));
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(folder());
    p.txtFileName->setText(QStringLiteral("s.lst"));
    p.Accept();
  });
  frmFindReplaceStrings::setRunner([&](frmFindReplaceStrings &w) {
    EXPECT_TRUE(w.cmdCopyToFind->isEnabled());  // opened by the find window
    EXPECT_EQ(w.lstFindStrings->count(), 1);
    EXPECT_EQ(w.txtFileName->text(), QStringLiteral("s.lst  |  ") + QDir::toNativeSeparators(folder()) + QDir::separator());
    w.txtFindString->setText(QStringLiteral(";comment"));
    prompts().clear();
    w.AddToFindList();
    EXPECT_EQ(w.lstFindStrings->count(), 1);
    EXPECT_EQ(prompts().messages.size(), 1);
    w.txtFindString->setText(QStringLiteral("three"));
    w.AddToFindList();
    w.txtFindString->setText(QStringLiteral("four"));
    w.AddToFindList();
    // Closing with unsaved lists asks; Yes keeps the window open.
    prompts().queueAnswer(mb::Yes);
    w.close();
    EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Altered lists have not been saved.\r\nStop exit now to save them?"));
    prompts().queueAnswer(mb::Yes);  // to writing over s.lst
    w.Save();
    EXPECT_EQ(w.lstReplaceStrings->count(), 3);  // padded, as written
    EXPECT_FALSE(w.altered);
    w.close();
  });
  openStringLists();
  const FindReplaceLists saved = parseFindReplaceLists(readFile(QStringLiteral("s.lst")));
  EXPECT_EQ(saved.find, QStringList({"old", "three", "four"}));
  EXPECT_EQ(saved.replace, QStringList({"new", "", ""}));
}

// A long list is read whole, so that saving it (here by auto-save)
// writes back every line it held.
TEST_F(ScribeStringListTest, AListFileIsReadWholeHoweverLongAndSavedBackWhole) {
  start();
  const QByteArray longLine(17 << 20, 'x');
  G().settings.set(1027, writeFile(QStringLiteral("long.lst"), ";\r\nfind\r\n" + longLine + "\r\n;\r\nlast\r\nend\r\n"));
  G().settings.set(1030, 1);
  frmFindReplaceStrings::setRunner([&](frmFindReplaceStrings &w) {
    ASSERT_EQ(w.lstFindStrings->count(), 2);
    EXPECT_EQ(w.lstReplaceStrings->item(0)->text().size(), longLine.size());
    EXPECT_EQ(w.lstFindStrings->item(1)->text(), QStringLiteral("last"));
    w.txtFindString->setText(QStringLiteral("more"));
    w.AddToFindList();
    w.close();
  });
  QLineEdit find, replace;
  frmFindReplaceStrings::showModal(&find, &replace, main.get());
  const FindReplaceLists saved = parseFindReplaceLists(readFile(QStringLiteral("long.lst")));
  EXPECT_EQ(saved.find, QStringList({"find", "last", "more"}));
  ASSERT_EQ(saved.replace.size(), 3);
  EXPECT_EQ(saved.replace[0].size(), longLine.size());
  EXPECT_EQ(saved.replace[1], QStringLiteral("end"));
}

TEST_F(ScribeStringListTest, WithAutoSaveOnClosingWritesTheListsAndAsksNothing) {
  start();
  G().settings.set(1027, path(QStringLiteral("auto.lst")));
  G().settings.set(1030, 1);
  prompts().clear();
  frmFindReplaceStrings::setRunner([&](frmFindReplaceStrings &w) {
    EXPECT_EQ(prompts().messages.size(), 1);  // the named file is not there yet
    prompts().clear();
    w.txtReplaceString->setText(QStringLiteral("x"));
    w.AddToReplaceList();
    w.close();
  });
  QLineEdit find, replace;
  frmFindReplaceStrings::showModal(&find, &replace, main.get());
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(parseFindReplaceLists(readFile(QStringLiteral("auto.lst"))).replace, QStringList({"x"}));
}

TEST_F(ScribeStringListTest, APlaceKeptOutsideTheScreenOpensInsideTheWorkArea) {
  start();
  G().settings.set(1028, 400000);
  G().settings.set(1029, 400000);
  QRect shownAt;
  frmFindReplaceStrings::setRunner([&](frmFindReplaceStrings &w) {
    shownAt = w.frameGeometry();
    w.close();
  });
  openStringLists();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(area.contains(shownAt.topLeft())) << shownAt.x() << "," << shownAt.y();
}

TEST_F(ScribeStringListTest, EscInAnEditLineStillAsksAboutAlteredListsAndAutoSaves) {
  start();
  G().settings.set(1028, 0);
  int shown = 0;
  frmFindReplaceStrings::setRunner([&](frmFindReplaceStrings &w) {
    ++shown;
    w.show();
    w.txtFindString->setText(QStringLiteral("kept"));
    w.AddToFindList();
    w.txtFindString->setFocus();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);  // stop the exit
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w.txtFindString, &esc);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Altered lists have not been saved.\r\nStop exit now to save them?"));
    EXPECT_TRUE(w.isVisible());
    // With auto-save on, the next Esc writes the lists and asks nothing.
    G().settings.set(1027, path(QStringLiteral("esc.lst")));
    G().settings.set(1030, 1);
    prompts().clear();
    QCoreApplication::sendEvent(w.txtFindString, &esc);
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_FALSE(w.isVisible());
  });
  openStringLists();
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(parseFindReplaceLists(readFile(QStringLiteral("esc.lst"))).find, QStringList({"kept"}));
}

// The list file as the user may hand it over: a list an editor saved as
// UTF-16 is read by its characters; a named pipe, a file with zero bytes
// and a folder are refused without holding the window, and what was not
// read is never written over, not by auto-save, not by "&Save".
TEST_F(ScribeStringListTest, AListSavedAsUtf16IsReadAndOneNotReadIsNeverWrittenOver) {
  start();
  QByteArray wide("\xff\xfe");
  for (const QChar c : QStringLiteral(";\r\nGrüße\r\nпривет\r\n"))
    wide += char(c.unicode() & 0xff), wide += char(c.unicode() >> 8);
  G().settings.set(1027, writeFile(QStringLiteral("wide.lst"), wide));
  frmFindReplaceStrings::setRunner([&](frmFindReplaceStrings &w) {
    ASSERT_EQ(w.lstFindStrings->count(), 1);
    EXPECT_EQ(w.lstFindStrings->item(0)->text(), QStringLiteral("Grüße"));
    EXPECT_EQ(w.lstReplaceStrings->item(0)->text(), QStringLiteral("привет"));
    w.close();
  });
  openStringLists();

  const QString pipe = path(QStringLiteral("pipe.lst"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QByteArray binary("a\r\nb\0c\r\n", 8);
  struct Case {
    QString file;
    QByteArray before;  // what the file holds, and must hold afterwards
  } cases[] = {{pipe, {}}, {writeFile(QStringLiteral("zero.lst"), binary), binary}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    G().settings.set(1027, c.file);
    G().settings.set(1030, 1);
    prompts().clear();
    frmFindReplaceStrings::setRunner([&](frmFindReplaceStrings &w) {
      ASSERT_EQ(prompts().messages.size(), 1);
      EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Can't open file: ") + c.file);
      EXPECT_EQ(w.lstFindStrings->count(), 0);
      w.txtFindString->setText(QStringLiteral("new"));
      w.AddToFindList();
      prompts().clear();
      prompts().queueAnswer(mb::No);  // after the refused auto-save: close anyway
      w.close();
      ASSERT_GE(prompts().messages.size(), 2);
      EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
      EXPECT_EQ(prompts().messages.last().text, QStringLiteral("Altered lists have not been saved.\r\nStop exit now to save them?"));
    });
    openStringLists();
    if (c.before.isEmpty()) EXPECT_FALSE(QFileInfo(c.file).isFile());  // still the pipe
    else EXPECT_EQ(readFile(QFileInfo(c.file).fileName()), c.before);
  }
}

// "&Open" on a list that cannot be read leaves the lists shown with their
// own file: saving them afterwards writes that file, not the refused one.
TEST_F(ScribeStringListTest, AChosenListThatCannotBeReadLeavesTheListsWithTheirFile) {
  start();
  G().settings.set(1027, writeFile(QStringLiteral("mine.lst"), ";\r\nfind\r\nreplace\r\n"));
  const QByteArray binary("x\0y\r\n", 5);
  writeFile(QStringLiteral("other.lst"), binary);
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(folder());
    p.txtFileName->setText(QStringLiteral("other.lst"));
    p.Accept();
  });
  frmFindReplaceStrings::setRunner([&](frmFindReplaceStrings &w) {
    prompts().clear();
    w.Open();
    EXPECT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(w.lstFindStrings->count(), 1);
    EXPECT_TRUE(w.txtFileName->text().startsWith(QStringLiteral("mine.lst  |  ")));
    w.txtFindString->setText(QStringLiteral("more"));
    w.AddToFindList();
    EXPECT_TRUE(w.WriteStringLists());
    w.close();
  });
  openStringLists();
  EXPECT_EQ(G().settings.text(1027), path(QStringLiteral("mine.lst")));
  EXPECT_EQ(parseFindReplaceLists(readFile(QStringLiteral("mine.lst"))).find, QStringList({"find", "more"}));
  EXPECT_EQ(readFile(QStringLiteral("other.lst")), binary);
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

class ScribeFindWindowTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmFindForm::setRunner({});
    frmFindReplaceStrings::setRunner({});
    findState() = FindState();
    ScribeTest::TearDown();
  }
  static void key(QWidget *target, int qtKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers);
    QCoreApplication::sendEvent(target, &press);
  }
};

TEST(FindSpecialCodes, CodesBecomeTheirCharactersLowerCaseOnlyAndLongestFirst) {
  struct Case {
    const char *in, *out;
  } cases[] = {
      {"a^pbb", "a\fb"},   {"end^p", "end\r\n"}, {"^P stays", "^P stays"}, {"x^cy^lz", "x\ry\nz"},
      {"^t^vt", "\t\v"},  {"^", "^"},            {"^^p", "^\r\n"},
  };
  for (const Case &c : cases) EXPECT_EQ(ExpandSpecialCodes(QLatin1String(c.in)), QLatin1String(c.out)) << c.in;
}

TEST(FindHistory, SixtyFourEntriesTakeNoMoreAndNoneTwice) {
  QStringList h;
  for (int i = 0; i < 64; ++i) h = keepInHistory(h, QString::number(i));
  EXPECT_EQ(keepInHistory(h, QStringLiteral("new")).size(), 64);
  EXPECT_EQ(keepInHistory({"a"}, QStringLiteral("a")), QStringList({"a"}));
  EXPECT_EQ(keepInHistory({"a"}, QString()), QStringList({"a"}));
  EXPECT_EQ(findsInAllTextsReport(QStringLiteral("cat"), 3, 2),
            QStringLiteral("No (further) find for string:\t\r\n\r\n\"cat\"\r\n\r\nString found 3 times\r\n\r\nTexts searched 2\r\n"));
  EXPECT_EQ(fontAttributeName(8), QStringLiteral("Subscript"));
  EXPECT_EQ(fontAttributeName(0), QString());
  const QRect main(0, 0, 1000, 800);
  EXPECT_EQ(findWindowPlace(main, QSize(200, 100), 0), QPoint(400, 350));
  EXPECT_EQ(findWindowPlace(main, QSize(200, 100), 2), QPoint(800, 700));
  EXPECT_EQ(findWindowPlace(main, QSize(200, 100), 4), QPoint(0, 0));
}

TEST_F(ScribeFindWindowTest, TheEditMenuOpensItWithTheSelectionAndClosingKeepsTheHistory) {
  start(writeFile(QStringLiteral("a.txt"), "find the needle here"));
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(9);
  t->setSelLength(6);
  frmFindForm::setRunner([](frmFindForm &f) {
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Find"));
    EXPECT_EQ(f.txtFind->text(), QStringLiteral("needle"));
    EXPECT_FALSE(f.txtReplace->isEnabled());
    EXPECT_FALSE(f.cmdReplace->isEnabled());
    f.txtFind->setText(QString());
    EXPECT_FALSE(f.cmdFindNext->isEnabled());
    f.txtFind->setText(QStringLiteral("needle"));
    f.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_ExtendedSearch")));
  EXPECT_EQ(G().settings.text(246), QStringLiteral("needle"));
  EXPECT_EQ(findState().SearchHistoryText, QStringLiteral("needle\r"));
  t->setSelLength(0);
  frmFindForm::setRunner([](frmFindForm &f) {
    f.show();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Find and Replace"));
    EXPECT_EQ(f.txtFind->text(), QStringLiteral("needle"));  // the last find string
    EXPECT_EQ(f.history(), QStringList({"needle"}));
    f.txtReplace->setText(QStringLiteral("pin"));
    f.Flip();
    EXPECT_EQ(f.txtFind->text(), QStringLiteral("pin"));
    f.txtFind->setText(QString());  // an empty box keeps the last find string
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
  EXPECT_EQ(G().settings.text(246), QStringLiteral("needle"));
  EXPECT_EQ(G().settings.text(247), QStringLiteral("needle"));
}

TEST_F(ScribeFindWindowTest, KeysToggleTheOptionsAndTheDirectionRestsWhileReplacing) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  G().settings.set(106, 1);
  G().settings.set(111, 0);
  frmFindForm::setRunner([&](frmFindForm &f) {
    f.show();
    EXPECT_FALSE(f.chkCase->isChecked());
    key(f.txtFind, Qt::Key_F3);
    EXPECT_TRUE(f.chkCase->isChecked());
    EXPECT_EQ(G().settings.number(106), 0);
    key(f.txtReplace, Qt::Key_F6);
    EXPECT_TRUE(f.chkAllTexts->isChecked());
    EXPECT_EQ(G().settings.number(374), 1);
    // Five steps of "Win&dow" bring the window back to its place.
    for (int i = 0; i < 5; ++i) f.StepWindowPlace();
    EXPECT_EQ(G().settings.number(111), 0);
    // The direction switch rests in find-and-replace mode.
    f.Image1->click();
    EXPECT_EQ(findState().FindUpward, 0);
    key(f.txtFind, Qt::Key_Escape);
    EXPECT_EQ(findState().FindCancelled, 1);
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
}

TEST_F(ScribeFindWindowTest, F5OpensTheStringListsWhoseCopyBackFillsTheFindBox) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  G().settings.set(1027, writeFile(QStringLiteral("s.lst"), "alpha\r\nbeta\r\n"));
  frmFindReplaceStrings::setRunner([](frmFindReplaceStrings &w) {
    EXPECT_TRUE(w.cmdCopyToFind->isEnabled());
    w.lstFindStrings->setCurrentRow(0);
    Q_EMIT w.lstFindStrings->itemClicked(w.lstFindStrings->item(0));
    w.CopyBackToFind();
    w.close();
  });
  frmFindForm::setRunner([](frmFindForm &f) {
    f.txtFind->clear();
    key(f.txtFind, Qt::Key_F5);
    EXPECT_EQ(f.txtFind->text(), QStringLiteral("alpha"));
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedSearch"));
  EXPECT_EQ(G().settings.text(246), QStringLiteral("alpha"));
}

TEST_F(ScribeFindWindowTest, EscOnAButtonCancelsAndStillKeepsTheHistoryAndThePlace) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  G().settings.set(999, 0);
  frmFindForm::setRunner([](frmFindForm &f) {
    f.show();
    f.txtFind->setText(QStringLiteral("needle"));
    f.txtReplace->setText(QStringLiteral("pin"));
    f.cmdClearHist->setFocus();
    key(f.cmdClearHist, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
  EXPECT_EQ(findState().FindCancelled, 1);
  EXPECT_EQ(G().settings.text(246), QStringLiteral("needle"));
  EXPECT_EQ(G().settings.text(247), QStringLiteral("pin"));
  EXPECT_EQ(findState().SearchHistoryText, QStringLiteral("needle\rpin\r"));
  EXPECT_GT(G().settings.number(999), 0);  // the width was kept
}

TEST_F(ScribeFindWindowTest, SpecialPutsTheChosenCodeOrMarkerInPlaceOfTheSelectionOfTheNamedBox) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  G().settings.set(77, QStringLiteral("//"));
  G().settings.set(17, QStringLiteral("\u00a7"));
  G().settings.set(132, QStringLiteral("#"));
  int shown = 0;
  frmSpecial::setRunner([&](frmSpecial &d) {
    ++shown;
    if (shown == 1) {
      // Find only: the replace and end-marker boxes take nothing.
      EXPECT_TRUE(d.cmdFind->isEnabled());
      EXPECT_FALSE(d.cmdReplace->isEnabled());
      EXPECT_FALSE(d.cmdEndMarker->isEnabled());
      ASSERT_EQ(d.lstSpecial->count(), 9);
      EXPECT_EQ(d.lstSpecial->item(3)->text(), QStringLiteral(" Page break (FF)"));
      // The markers named by what they mark, in their frame.
      EXPECT_EQ(d.lstSpecial->item(6)->text(), QStringLiteral(" //  (Comment marker)"));
      EXPECT_EQ(d.lstSpecial->item(7)->text(), QStringLiteral(" \u00a7  (ToC marker)"));
      EXPECT_EQ(d.lstSpecial->item(8)->text(), QStringLiteral(" #  (2nd ToC marker)"));
      const auto *frame = d.findChild<QGroupBox *>(QStringLiteral("frameSpecial"));
      ASSERT_TRUE(frame);
      EXPECT_EQ(frame->title(), QStringLiteral("Add special character to find/replace string"));
      d.lstSpecial->setCurrentRow(3);
      d.cmdFind->click();
    } else if (shown == 2) {
      d.lstSpecial->setCurrentRow(8);  // the second table-of-contents marker
      d.cmdEndMarker->click();
    } else {
      d.cmdCancel->click();
    }
  });
  frmFindForm::setRunner([](frmFindForm &f) {
    f.show();
    EXPECT_FALSE(f.findChild<QAction *>(QStringLiteral("mnuReplace"))->isEnabled());
    f.txtFind->setText(QStringLiteral("end.XX"));
    f.txtFind->setSelection(4, 2);
    f.cmdSpecial->click();
    EXPECT_EQ(f.txtFind->text(), QStringLiteral("end.^pb"));
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedSearch"));
  frmFindForm::setRunner([](frmFindForm &f) {
    f.show();
    EXPECT_TRUE(f.findChild<QAction *>(QStringLiteral("mnuReplace"))->isEnabled());
    f.txtFindSectionEnd->clear();
    f.cmdSpecial->click();
    EXPECT_EQ(f.txtFindSectionEnd->text(), QStringLiteral("#"));
    const QString before = f.txtFind->text();
    f.cmdSpecial->click();  // cancelled: nothing changes
    EXPECT_EQ(f.txtFind->text(), before);
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
  EXPECT_EQ(shown, 3);
  frmSpecial::setRunner({});
}

// The find window's special characters stand in the user's control font.
TEST_F(ScribeFindWindowTest, SpecialCharactersShowInTheUsersControlFont) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  Host &h = Host::current();
  h.setSetting(QStringLiteral("ControlFont.Use"), 1);
  h.setSetting(QStringLiteral("ControlFont.Name"), QStringLiteral("DejaVu Serif"));
  h.setSetting(QStringLiteral("ControlFont.Size"), 13);
  QFont listFont, buttonFont;
  frmSpecial::setRunner([&](frmSpecial &d) {
    listFont = d.lstSpecial->font();
    buttonFont = d.cmdFind->font();
    d.cmdCancel->click();
  });
  frmFindForm::setRunner([](frmFindForm &f) {
    f.show();
    f.cmdSpecial->click();
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedSearch"));
  frmSpecial::setRunner({});
  frmFindForm::setRunner({});
  EXPECT_EQ(listFont.family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(listFont.pointSize(), 13);
  EXPECT_EQ(buttonFont.family(), QStringLiteral("DejaVu Serif"));
}

TEST_F(ScribeFindWindowTest, F1AndHelpShowTheFindAndReplaceHelpFile) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  QString shownTitle, shownBody;
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &w) {
    w.show();
    QApplication::processEvents();
    shownTitle = w.windowTitle();
    shownBody = w.TXTextControl1->editor()->toPlainText();
    w.close();
  });
  frmFindForm::setRunner([&](frmFindForm &f) {
    prompts().clear();
    f.findChild<QAction *>(QStringLiteral("mnuHelp"))->trigger();
    ASSERT_EQ(prompts().messages.size(), 1);  // no help file yet
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
    EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("VH_FindReplaceHelp.rtf")));
    writeFile(QStringLiteral("VH_FindReplaceHelp.rtf"), "{\\rtf1 Use ^p for a paragraph end.}");
    key(f.txtFind, Qt::Key_F1);
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedSearch"));
  EXPECT_TRUE(shownTitle.contains(QStringLiteral("VH_FindReplaceHelp.rtf")));
  EXPECT_TRUE(shownBody.contains(QStringLiteral("Use ^p for a paragraph end.")));
  frmShowText::setRunner({});
  text_viewer::frmShowText::setRunner({});
}

// The help file that lies beside the program, as the suite is installed:
// F1 in the find window shows it, with every special code of the boxes.
TEST_F(ScribeFindWindowTest, F1ShowsTheShippedHelpWithEverySpecialCode) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  QFile shipped(QStringLiteral(VH_PROJECT_DIR "/word_processor/VH_FindReplaceHelp.rtf"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  writeFile(QStringLiteral("VH_FindReplaceHelp.rtf"), shipped.readAll());
  QString shownBody;
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &w) {
    w.show();
    QApplication::processEvents();
    shownBody = w.TXTextControl1->editor()->toPlainText();
    w.close();
  });
  frmFindForm::setRunner([&](frmFindForm &f) {
    prompts().clear();
    key(f.txtFind, Qt::Key_F1);
    for (const auto &m : prompts().messages) ADD_FAILURE() << m.text.toStdString();
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
  text_viewer::frmShowText::setRunner({});
  for (const char *code : {"^p\t", "^c\t", "^l\t", "^t\t", "^pb\t", "^vt\t"})
    EXPECT_TRUE(shownBody.contains(QLatin1String(code))) << code;
}

TEST_F(ScribeFindWindowTest, TheWordListFillsTheBoxOfCtrlKAndWordListAsksWhichBox) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  findState().WordList.entries = {QStringLiteral("alpha"), QStringLiteral("beta")};
  findState().WordList.fileRead = true;
  int row = 1;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    w.lstWordList->setCurrentRow(row);
    w.mnuInsert_Click();
  });
  frmFindForm::setRunner([&](frmFindForm &f) {
    f.show();
    f.txtReplace->setText(QStringLiteral("old"));
    f.txtReplace->selectAll();
    key(f.txtReplace, Qt::Key_K, Qt::ControlModifier);
    // A key without Ctrl, so that no later test's click counts as one with
    // Ctrl held (the application keeps the modifiers of the last key).
    key(f.txtReplace, Qt::Key_Shift);
    EXPECT_EQ(f.txtReplace->text(), QStringLiteral("beta"));
    row = 0;
    f.txtFind->clear();
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    f.cmdWordList->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text,
              QStringLiteral("Deposit item in the search input line?\r\n\r\n( \"No\" puts it in the replace input line )\t"));
    EXPECT_EQ(f.txtFind->text(), QStringLiteral("alpha"));
    prompts().queueAnswer(mb::No);
    f.txtReplace->clear();
    f.cmdWordList->click();
    EXPECT_EQ(f.txtReplace->text(), QStringLiteral("alpha"));
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
  frmHoldWordList::setRunner({});
}

}  // namespace
}  // namespace vh::scribe

namespace vh::scribe {
namespace {

TEST(ConversionTableName, TheFontIsTheNameBeforeItsFirstBracketWithoutBlanks) {
  EXPECT_EQ(FontFromFileName(QStringLiteral("/tables/ Old Greek _(conversion_table).rtf")), QStringLiteral("Old Greek"));
  EXPECT_EQ(FontFromFileName(QStringLiteral("C:\\tables\\Symbol_(conversion_table).rtf")), QStringLiteral("Symbol"));
  EXPECT_EQ(FontFromFileName(QStringLiteral("/tables/plain.rtf")), QStringLiteral("plain.rtf"));
}

class ScribeConvertTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmUnicodeConvert::setRunner({});
    frmFindForm::setRunner({});
    conversionRange() = 0;
    ScribeTest::TearDown();
  }
};

TEST_F(ScribeConvertTest, ConvertFromTheFindWindowStaysOnAMissingTableAndCancelKeepsTheBox) {
  start(writeFile(QStringLiteral("a.txt"), "text"));
  const QString missing = path(QStringLiteral("Old Greek_(conversion_table).rtf"));
  int shown = 0;
  frmUnicodeConvert::setRunner([&](frmUnicodeConvert &d) {
    ++shown;
    d.txtUnicodeControlFile->setText(missing);
    d.ShowControlFileState();
    EXPECT_EQ(d.lblYesNo->text(), QStringLiteral("NO"));
    EXPECT_EQ(d.txtUnicodeFontForConversion->text(), QStringLiteral("Old Greek"));
    prompts().clear();
    d.cmdOk_Click();
    EXPECT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(d.DialogResult, -1);  // still open, nothing proceeds
    d.Option1[2]->setChecked(true);
    d.cmdCancel_Click();
  });
  frmFindForm::setRunner([](frmFindForm &f) {
    QAction *convert = f.findChild<QAction *>(QStringLiteral("mnuConvert"));
    ASSERT_NE(convert, nullptr);
    EXPECT_TRUE(convert->isEnabled());
    convert->trigger();
    f.close();
  });
  main->runCommand(QStringLiteral("mnuEdit_ExtendedReplace"));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(G().settings.text(696), missing);
  EXPECT_EQ(conversionRange(), 2);
  // A table that is there proceeds.
  writeFile(QStringLiteral("Old Greek_(conversion_table).rtf"), "{\\rtf1 a\\tab b\\par}");
  frmUnicodeConvert::setRunner([](frmUnicodeConvert &d) {
    EXPECT_EQ(d.lblYesNo->text(), QStringLiteral("YES"));
    EXPECT_TRUE(d.Option1[2]->isChecked());
    d.cmdOk_Click();
  });
  EXPECT_EQ(frmUnicodeConvert::showModal(main.get()), 1);
}

}  // namespace
}  // namespace vh::scribe
