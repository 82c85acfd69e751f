// VH_Pagewright's find aids and stores, each window opened from the
// program's own menu command or key: find through three pages, the
// replace run and Replace All, the find bar, go-to-line, held positions,
// automatic replacements, the block and undo buffers and the cumulative
// clipboard; and the engine under them on text alone.

#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>

#include "common/platform/system/units.h"
#include "common/text_windows/auto_replace_list.h"
#include "common/text_windows/block_buffers_finder.h"
#include "common/text_windows/cumulative_clipboard_window.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/held_positions_window.h"
#include "common/text_windows/special_codes_dialog.h"
#include "html_editor/document/auto_replace_window.h"
#include "html_editor/document/find_engine.h"
#include "html_editor/document/find_windows.h"
#include "html_editor/document/source_edits.h"
#include "html_editor/document/test_pagewright.h"

namespace vh::pagewright::test {
namespace {

TEST(FindEngine, FindsDownwardUpwardAndByCase) {
  const struct {
    const char *text, *find;
    int start;
    bool upward;
    Qt::CaseSensitivity cs;
    int expected;
  } cases[] = {
      {"abcabc", "abc", 1, false, Qt::CaseSensitive, 1},
      {"abcabc", "abc", 2, false, Qt::CaseSensitive, 4},
      {"abcabc", "abc", 5, false, Qt::CaseSensitive, 0},
      {"xx ABC", "abc", 1, false, Qt::CaseInsensitive, 4},
      {"xx ABC", "abc", 1, false, Qt::CaseSensitive, 0},
      // Upward: the last instance that ends at or before the start.
      {"abcabc", "abc", 6, true, Qt::CaseSensitive, 4},
      {"abcabc", "abc", 5, true, Qt::CaseSensitive, 1},
      {"abcabc", "abc", 2, true, Qt::CaseSensitive, 0},
      // From the very start upward nothing ends before it: a run kept an
      // instance at the first character and must not meet it again.
      {"abc", "a", 0, true, Qt::CaseSensitive, 0},
      // An empty find string finds nothing: a run over it would never end.
      {"abc", "", 1, false, Qt::CaseSensitive, 0},
      {"", "a", 1, false, Qt::CaseSensitive, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(findInstance(QString::fromLatin1(c.text), QString::fromLatin1(c.find), c.start, c.upward, c.cs), c.expected)
        << c.text << " / " << c.find << " from " << c.start;
}

TEST(FindEngine, LineStartsAndLineNumbers) {
  const QString text = QStringLiteral("one\r\ntwo\rthree\r\n");
  EXPECT_EQ(lineStartOffset(text, 1), 0);
  EXPECT_EQ(lineStartOffset(text, 2), 5);  // after CR LF, never between them
  EXPECT_EQ(lineStartOffset(text, 3), 9);
  EXPECT_EQ(lineStartOffset(text, 4), 16);
  EXPECT_EQ(lineStartOffset(text, 5), -1);
  EXPECT_EQ(lineStartOffset(text, 0), -1);
  const struct {
    const char *box;
    int n;
  } numbers[] = {{"12", 12}, {"12a", 12}, {" 7", 7}, {"-3", -3}, {"abc", 0}, {"", 0}, {"1234567", 123456}};
  for (const auto &c : numbers) EXPECT_EQ(lineNumberOf(QString::fromLatin1(c.box)), c.n) << c.box;
}

TEST(FindEngine, ListLinesWithoutEmptyOnes) {
  EXPECT_EQ(withoutEmptyLines("a\r\n\r\nb\n\nc\rd"), QByteArray("a\r\nb\r\nc\r\nd\r\n"));
  EXPECT_EQ(withoutEmptyLines(""), QByteArray());
}

class PagewrightFindTest : public PagewrightTest {
 protected:
  void SetUp() override {
    PagewrightTest::SetUp();
    writeSettings();
    start();
    prompts().clear();
    findState() = FindState{};
  }
  void TearDown() override {
    frmFindForm::setRunner({});
    frmGotoLine::setRunner({});
    frmFindString::setRunner({});
    frmAutoReplace::setRunner({});
    frmBlockBuffsFinder::setRunner({});
    frmClipTmpDivider::setRunner({});
    if (frmHoldPosition *w = frmHoldPosition::current()) delete w;
    PagewrightTest::TearDown();
  }
  TextControl *box() { return active()->rtfText; }
  void setSource(const QString &text, int start = 0, int length = 0) {
    box()->setText(text);
    box()->setSelStart(start);
    box()->setSelLength(length);
  }
  void menu(const char *name) {
    QAction *a = frame->findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    if (QMenu *m = qobject_cast<QMenu *>(a->parent())) Q_EMIT m->aboutToShow();
    a->trigger();
  }
  QStringList messages() const {
    QStringList out;
    for (const auto &m : prompts().messages) out << m.text;
    return out;
  }
  QString lastMessage() { return prompts().messages.isEmpty() ? QString() : prompts().messages.last().text; }
  // Edit "&Replace...", "Replace &All" confirmed, the outset declined.
  void replaceAllFromTheMenu(const QString &find, const QString &replace) {
    frmFindForm::setRunner([&](frmFindForm &w) {
      w.txtFind->setText(find);
      w.txtReplace->setText(replace);
      prompts().queueAnswer(mb::Yes);
      prompts().queueAnswer(mb::Ok);
      w.cmdReplaceAll->click();
      prompts().queueAnswer(mb::No);  // "Return to outset position ?"
    });
    menu("mnuEdit_Replace");
  }
  void writeFile(const QString &name, const QByteArray &bytes) {
    QFile f(path(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
};

TEST_F(PagewrightFindTest, FindRunsThroughThreePagesFromTheMenu) {
  setSource(QStringLiteral("alpha beta"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));
  setSource(QStringLiteral("beta"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));
  setSource(QStringLiteral("gamma beta beta"));
  ASSERT_EQ(openWindows(), 3);
  const int startSlot = active()->Tag;
  QList<int> visited;
  frmFindForm::setRunner([&](frmFindForm &w) {
    visited << active()->Tag;
    if (visited.size() == 1) {
      w.chkAllTexts->setChecked(true);
      w.txtFind->setText(QStringLiteral("beta"));
    }
    EXPECT_FALSE(w.cmdReplace->isEnabled());
    EXPECT_FALSE(w.txtReplace->isEnabled());
    // Find Next until this page has no more.
    for (int i = 0; i < 10 && findState().LastFindResult != 0; ++i) w.cmdFindNext->click();
    if (visited.size() == 1 && findState().LastFindResult == -1) {
      while (findState().LastFindResult == -1) w.cmdFindNext->click();
    }
  });
  findState().LastFindResult = -1;
  menu("mnuEdit_Search");
  // Slot 3, then 1 and 2, and not 3 again.
  ASSERT_GE(visited.size(), 1);
  EXPECT_EQ(visited.first(), startSlot);
  EXPECT_EQ(findState().FindCount, 4);
  EXPECT_EQ(lastMessage(), QStringLiteral("No (further) find for string:\r\n\r\n\"beta\"\r\n\r\n(string found 4 times)\r\n"));
  EXPECT_EQ(G().settings.text(13), QStringLiteral("beta"));
}

TEST_F(PagewrightFindTest, AFindThroughThePagesGoesBackToTheLastFind) {
  setSource(QStringLiteral("beta"));
  const int withFind = active()->Tag;
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));
  setSource(QStringLiteral("none"));
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));
  setSource(QStringLiteral("none here"));
  const int startSlot = active()->Tag;
  QList<int> shown;
  frmFindForm::setRunner([&](frmFindForm &w) {
    shown << active()->Tag;
    if (shown.size() == 1) {
      w.chkAllTexts->setChecked(true);
      w.txtFind->setText(QStringLiteral("beta"));
    }
    w.cmdFindNext->click();
  });
  menu("mnuEdit_Search");
  // The start page, then the page with the find; the third page found
  // nothing at once and showed no window.
  EXPECT_EQ(shown, (QList<int>{startSlot, withFind}));
  EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("No (further) find for string:")));
  EXPECT_EQ(active()->Tag, withFind);
  EXPECT_EQ(findState().FoundInSlot, withFind);
}

// Searching upward through the pages, each further page is searched from
// its end: from its top upward nothing would ever be found there.
TEST_F(PagewrightFindTest, AnUpwardFindThroughThePagesSearchesEachFromItsEnd) {
  setSource(QStringLiteral("beta one, beta two"));
  const int other = active()->Tag;
  ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));
  setSource(QStringLiteral("none here"), 9);
  QList<QPair<int, int>> finds;  // slot, place of each find
  frmFindForm::setRunner([&](frmFindForm &w) {
    if (active()->Tag != other) {
      // The start page, searched upward from its end: nothing there.
      w.chkAllTexts->setChecked(true);
      w.Image1->click();
      w.txtFind->setText(QStringLiteral("beta"));
      w.cmdFindNext->click();
      return;
    }
    while (findState().LastFindResult == -1) {
      finds << qMakePair(active()->Tag, box()->selStart());
      w.cmdFindNext->click();
    }
  });
  menu("mnuEdit_Search");
  EXPECT_EQ(findState().SearchUpward, 1);
  EXPECT_EQ(finds, (QList<QPair<int, int>>{{other, 10}, {other, 0}}));
  EXPECT_EQ(lastMessage(), QStringLiteral("No (further) find for string:\r\n\r\n\"beta\"\r\n\r\n(string found 2 times)\r\n"));
}

TEST_F(PagewrightFindTest, EscapeStopsAFindThroughThePages) {
  for (int i = 0; i < 2; ++i) {
    setSource(QStringLiteral("beta beta"));
    ASSERT_TRUE(frame->runCommand(QStringLiteral("mnuFile_New")));
  }
  setSource(QStringLiteral("beta"));
  QList<int> shown;
  frmFindForm::setRunner([&](frmFindForm &w) {
    shown << active()->Tag;
    w.chkAllTexts->setChecked(true);
    w.txtFind->setText(QStringLiteral("beta"));
    w.cmdFindNext->click();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w.txtFind, &escape);
  });
  prompts().clear();
  key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(shown.size(), 1);
  EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
  EXPECT_EQ(findState().StopKey, -1);

  // Escape pressed in a source box before the next run does not stop it.
  G().StopRequest = 27;
  shown.clear();
  frmFindForm::setRunner([&](frmFindForm &w) {
    shown << active()->Tag;
    w.chkAllTexts->setChecked(false);
    w.cmdCancel->click();
  });
  key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(shown.size(), 1);
}

TEST_F(PagewrightFindTest, FindNextReportsWhenNothingIsThereAndRefusesAnEmptyLine) {
  setSource(QStringLiteral("Some ABC text"));
  frmFindForm::setRunner([&](frmFindForm &w) {
    w.txtFind->setText(QString());
    EXPECT_FALSE(w.cmdFindNext->isEnabled());
    // Enter with an empty line reaches no search.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w.txtFind, &enter);
    EXPECT_EQ(lastMessage(), QStringLiteral("Enter the string to find first."));
    w.txtFind->setText(QStringLiteral("abc"));
    w.cmdFindNext->click();  // not case-sensitive: finds ABC
    EXPECT_EQ(box()->selText(), QStringLiteral("ABC"));
    w.chkCase->setChecked(true);
    box()->setSelStart(0);
    w.cmdFindNext->click();
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("No (further) find for string:")));
    w.cmdCancel->click();
  });
  key(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(G().FindCompareMode, 0);
  EXPECT_EQ(findState().FindCancelled, 1);
}

TEST_F(PagewrightFindTest, ReplaceRunResumesRightAfterEachInstance) {
  const struct {
    const char *text, *find, *replace;
    QList<int> answers;  // 6 Yes, 7 No
    const char *expected;
    const char *report;
  } cases[] = {
      // A shorter replacement: the next instance is met too.
      {"abab", "ab", "x", {6, 6}, "xx", "2 replacements in this text."},
      // A longer one holding the find string is never searched again.
      {"a a", "a", "aa", {6, 6}, "aa aa", "2 replacements in this text."},
      // A kept instance: the next one right after it.
      {"aaaa", "aa", "b", {7, 6}, "aab", "1 replacements in this text."},
      {"xyz", "q", "r", {}, "xyz", "No find in this text!"},
      // Over line ends, with a character outside the basic plane before them.
      {"\xF0\x9F\x98\x80" "a\r\nab\r\nab", "ab", "x", {6, 6}, "\xF0\x9F\x98\x80" "a\r\nx\r\nx", "2 replacements in this text."},
  };
  for (const auto &c : cases) {
    setSource(QString::fromUtf8(c.text));
    QList<int> answers = c.answers;
    frmFindForm::setRunner([&](frmFindForm &w) {
      EXPECT_FALSE(w.chkAllTexts->isEnabled());
      w.txtFind->setText(QString::fromLatin1(c.find));
      w.txtReplace->setText(QString::fromLatin1(c.replace));
      w.cmdReplace->click();
      while (w.running() && !answers.isEmpty()) w.Answer(answers.takeFirst());
      EXPECT_FALSE(w.running());
    });
    prompts().clear();
    prompts().queueAnswer(mb::Ok);
    prompts().queueAnswer(mb::No);  // "Return to outset position ?"
    menu("mnuEdit_Replace");
    EXPECT_EQ(box()->text(), QString::fromUtf8(c.expected)) << c.text;
    const QStringList said = messages();
    ASSERT_EQ(said.size(), 2) << c.text;
    EXPECT_TRUE(said.first().startsWith(QString::fromLatin1(c.report))) << said.first().toStdString();
    EXPECT_EQ(said.last(), QStringLiteral("Return to outset position ?"));
  }
}

// "Red&uce" gives the bar of the find line, "&Find Next" and "&Restore";
// the next Ctrl+F opens as that bar, and "&Restore" gives the whole window
// at the first press.
TEST_F(PagewrightFindTest, TheReducedFindBarStaysChosenForTheNextFind) {
  setSource(QStringLiteral("alpha beta"));
  struct Seen {
    bool historyShown = true, replaceShown = true, findShown = false;
    QString button;
  };
  const auto seen = [](frmFindForm &w) {
    return Seen{!w.UserHistory->isHidden(), !w.txtReplace->isHidden(), !w.txtFind->isHidden(), w.cmdMinimize->text()};
  };
  Seen reduced, reopened, restored;
  frmFindForm::setRunner([&](frmFindForm &w) {
    w.cmdMinimize->click();
    reduced = seen(w);
    w.reject();
  });
  key(Qt::Key_F, Qt::ControlModifier);
  frmFindForm::setRunner([&](frmFindForm &w) {
    reopened = seen(w);
    w.cmdMinimize->click();
    restored = seen(w);
    w.reject();
  });
  key(Qt::Key_F, Qt::ControlModifier);
  for (const Seen *s : {&reduced, &reopened}) {
    EXPECT_FALSE(s->historyShown);
    EXPECT_FALSE(s->replaceShown);
    EXPECT_TRUE(s->findShown);
    EXPECT_EQ(s->button, QStringLiteral("&Restore"));
  }
  EXPECT_TRUE(restored.historyShown);
  EXPECT_EQ(restored.button, QStringLiteral("Red&uce"));
  EXPECT_EQ(findState().FindWindowReduced, 0);
}

// Ctrl+R that exchanges nothing leaves an unaltered page unaltered: no
// altered mark, no save question at the close; one that exchanges marks it.
TEST_F(PagewrightFindTest, AReplaceThatExchangesNothingLeavesThePageUnaltered) {
  G().settings.setValue(82, 1);  // colouring on: the run recolours the page
  const struct {
    const char *name;
    const char *find;
    int way;  // 0 Replace All answered No, 1 Replace All over no instance, 2 every instance declined, 3 Cancel,
              // 4 one instance exchanged
    bool altered;
  } cases[] = {
      {"Replace All declined", "ab", 0, false},
      {"Replace All, no instance", "zz", 1, false},
      {"each instance declined", "ab", 2, false},
      {"cancelled", "ab", 3, false},
      {"one exchanged", "ab", 4, true},
  };
  for (const auto &c : cases) {
    setSource(QStringLiteral("<P>ab</P> ab"));
    box()->setDataChanged(false);
    G().ShowDocumentUnaltered();
    frmFindForm::setRunner([&](frmFindForm &w) {
      w.txtFind->setText(QString::fromLatin1(c.find));
      w.txtReplace->setText(QStringLiteral("x"));
      switch (c.way) {
        case 0:
          prompts().queueAnswer(mb::No);
          w.cmdReplaceAll->click();
          break;
        case 1:
          prompts().queueAnswer(mb::Yes);
          prompts().queueAnswer(mb::Ok);
          w.cmdReplaceAll->click();
          break;
        case 2:
        case 4:
          prompts().queueAnswer(mb::Ok);
          w.cmdReplace->click();
          w.Answer(c.way == 4 ? 6 : 7);
          while (w.running()) w.Answer(7);
          break;
        default: w.cmdCancel->click(); break;
      }
      prompts().queueAnswer(mb::No);  // "Return to outset position ?"
    });
    prompts().clear();
    key(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(box()->text() != QStringLiteral("<P>ab</P> ab"), c.altered) << c.name;
    EXPECT_EQ(box()->dataChanged(), c.altered) << c.name;
    EXPECT_EQ(G().AlteredMarkShown == -1, c.altered) << c.name;
  }
}

// While the replace window asks about an instance the focus is in the
// window, yet the text shows the instance selected; closed, the text goes
// back to its own way.
TEST_F(PagewrightFindTest, TheInstanceAskedAboutIsShownSelected) {
  setSource(QStringLiteral("a <body> b"));
  ASSERT_FALSE(box()->selectionShownWhileInactive());
  bool shownWhileAsked = false;
  frmFindForm::setRunner([&](frmFindForm &w) {
    w.txtFind->setText(QStringLiteral("body"));
    w.txtReplace->setText(QStringLiteral("BODY"));
    w.cmdReplace->click();
    ASSERT_TRUE(w.cmdYes->isVisibleTo(&w));
    EXPECT_EQ(box()->selText(), QStringLiteral("body"));
    shownWhileAsked = box()->selectionShownWhileInactive();
    w.cmdCancel->click();
    prompts().queueAnswer(mb::No);  // "Return to outset position ?"
  });
  menu("mnuEdit_Replace");
  EXPECT_TRUE(shownWhileAsked);
  EXPECT_FALSE(box()->selectionShownWhileInactive());
}

// A find far below the caret is shown with the four lines under it in
// view, as when the user scrolls to it, not on the box's last line.
TEST_F(PagewrightFindTest, AFindIsShownWithFourLinesBelowIt) {
  QStringList lines;
  for (int i = 1; i <= 300; ++i) lines << QStringLiteral("line %1").arg(i);
  lines[199] += QStringLiteral(" needle");
  setSource(lines.join(QStringLiteral("\r\n")));
  QTextEdit *editor = box()->editor();
  const auto inView = [editor](int line) {
    QTextCursor at(editor->document()->findBlockByNumber(line - 1));
    const QRect r = editor->cursorRect(at);
    return r.top() >= 0 && r.bottom() <= editor->viewport()->height();
  };
  ASSERT_FALSE(inView(200));
  frmFindForm::setRunner([&](frmFindForm &w) {
    w.txtFind->setText(QStringLiteral("needle"));
    w.cmdFindNext->click();
    EXPECT_EQ(box()->selText(), QStringLiteral("needle"));
    EXPECT_TRUE(inView(200));
    EXPECT_TRUE(inView(204));
    w.cmdCancel->click();
  });
  menu("mnuEdit_Search");
}

TEST_F(PagewrightFindTest, ReplaceAllAsksCountsAndIsOneUndoStep) {
  setSource(QStringLiteral("abab ab"));
  replaceAllFromTheMenu(QStringLiteral("ab"), QStringLiteral("x"));
  EXPECT_EQ(box()->text(), QStringLiteral("xx x")) << messages().join(u'|').toStdString();
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages.at(0).text.startsWith(QStringLiteral("This operation will replace all occurrences of")));
  EXPECT_TRUE(prompts().messages.at(1).text.startsWith(QStringLiteral("No of replacements:  3\r\n\r\nFind\t\"ab\"")));
  EXPECT_EQ(G().AlteredMarkShown, -1);  // the altered mark is shown
  box()->document()->undo();
  EXPECT_EQ(box()->text(), QStringLiteral("abab ab"));

  // Nothing to replace: the count 0; an empty find line is refused.
  setSource(QStringLiteral("abc"));
  frmFindForm::setRunner([&](frmFindForm &w) {
    w.txtFind->setText(QString());
    w.ReplaceAll();
    EXPECT_EQ(lastMessage(), QStringLiteral("Enter the string to find first."));
    w.txtFind->setText(QStringLiteral("q"));
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::Ok);
    w.cmdReplaceAll->click();
  });
  prompts().clear();
  menu("mnuEdit_Replace");
  EXPECT_TRUE(messages().join(u'|').contains(QStringLiteral("No of replacements:  0")));
  EXPECT_EQ(box()->text(), QStringLiteral("abc"));
}

// In the text pad's view the find window and the find bar work on the pad
// the user sees; the hidden source is neither searched nor changed.
TEST_F(PagewrightFindTest, InTheTextPadFindAndReplaceWorkOnThePad) {
  setSource(QStringLiteral("ab in the source"));
  box()->setDataChanged(false);
  TextControl *pad = active()->TxtPad;
  active()->TabV_E->setCurrentIndex(view::TextPad);
  pad->setText(QStringLiteral("one ab two ab"));
  pad->setSelStart(0);
  frmFindForm::setRunner([&](frmFindForm &w) {
    w.txtFind->setText(QStringLiteral("ab"));
    w.cmdFindNext->click();
    EXPECT_EQ(pad->selStart(), 4);
    EXPECT_EQ(pad->selText(), QStringLiteral("ab"));
    w.reject();
  });
  menu("mnuEdit_Search");
  EXPECT_EQ(box()->selLength(), 0);

  replaceAllFromTheMenu(QStringLiteral("ab"), QStringLiteral("xy"));
  EXPECT_EQ(pad->text(), QStringLiteral("one xy two xy"));
  EXPECT_TRUE(pad->dataChanged());
  EXPECT_EQ(box()->text(), QStringLiteral("ab in the source"));
  EXPECT_FALSE(box()->dataChanged());

  // The find bar (Ctrl+Shift+F) as well.
  pad->setSelStart(0);
  frmFindString::setRunner([&](frmFindString &w) {
    w.cboFindString->setEditText(QStringLiteral("two"));
    w.cmdFind->click();
    w.reject();
  });
  menu("mnuEdit_FastFind");
  EXPECT_EQ(pad->selText(), QStringLiteral("two"));
  EXPECT_EQ(box()->selLength(), 0);
}

// However many instances there are, Replace All in the text pad exchanges
// them alone: the pad's formatting around them stays as it was.
TEST_F(PagewrightFindTest, ReplaceAllInTheTextPadKeepsItsFormattingAtAnyCount) {
  TextControl *pad = active()->TxtPad;
  active()->TabV_E->setCurrentIndex(view::TextPad);
  for (const int count : {3, 300}) {
    SCOPED_TRACE(count);
    pad->setText(QStringLiteral("Title\r\n") + QStringLiteral("ab ").repeated(count));
    pad->setSelStart(0);
    pad->setSelLength(5);
    pad->setFontBold(1);
    pad->setSelStart(0);
    replaceAllFromTheMenu(QStringLiteral("ab"), QStringLiteral("xyz"));
    EXPECT_EQ(pad->text(), QStringLiteral("Title\r\n") + QStringLiteral("xyz ").repeated(count));
    pad->setSelStart(0);
    pad->setSelLength(5);
    EXPECT_EQ(pad->fontBold(), 1);
    pad->setSelStart(8);
    pad->setSelLength(3);
    EXPECT_EQ(pad->fontBold(), 0);
    EXPECT_TRUE(messages().join(u'|').contains(QStringLiteral("No of replacements:  ") + QString::number(count)));
    prompts().clear();
    pad->document()->undo();
    EXPECT_EQ(pad->text(), QStringLiteral("Title\r\n") + QStringLiteral("ab ").repeated(count));
  }
}

TEST_F(PagewrightFindTest, ReplaceAllWithColouringOnStaysOneUndoStep) {
  G().settings.setValue(82, 1);
  G().settings.setValue(238, 1);
  const QString page = QStringLiteral("<P>ab</P> ab\r\n<B>ab</B>");
  setSource(page);
  G().RecolourActiveDocument();
  frmFindForm::setRunner([&](frmFindForm &w) {
    w.txtFind->setText(QStringLiteral("ab"));
    w.txtReplace->setText(QStringLiteral("<I>x</I>"));
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::Ok);
    w.cmdReplaceAll->click();
    prompts().queueAnswer(mb::No);  // "Return to outset position ?"
  });
  key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("<P><I>x</I></P> <I>x</I>\r\n<B><I>x</I></B>"));
  // Coloured: the inserted tag's colour differs from the text's.
  QTextCursor tag(box()->document()), text(box()->document());
  tag.setPosition(4);
  text.setPosition(7);
  EXPECT_NE(tag.charFormat().foreground().color(), text.charFormat().foreground().color());
  ASSERT_TRUE(box()->document()->isUndoAvailable());
  box()->document()->undo();
  EXPECT_EQ(box()->text(), page);
  // And the page comes back in its colours.
  QTextCursor oldTag(box()->document()), oldText(box()->document());
  oldTag.setPosition(1);
  oldText.setPosition(4);
  EXPECT_NE(oldTag.charFormat().foreground().color(), oldText.charFormat().foreground().color());
}

TEST_F(PagewrightFindTest, SpecialPutsALineEndOrATabIntoTheChosenLine) {
  setSource(QStringLiteral("one\r\ntwo\r\nthree"));
  QList<int> rows{0, 4};
  QList<bool> intoReplace{false, true};
  frmSpecial::setRunner([&](frmSpecial &w) {
    ASSERT_EQ(w.lstSpecial->count(), 5);
    EXPECT_TRUE(w.cmdReplace->isEnabled());
    w.lstSpecial->setCurrentRow(rows.takeFirst());
    (intoReplace.takeFirst() ? w.cmdReplace : w.cmdFind)->click();
  });
  frmFindForm::setRunner([&](frmFindForm &w) {
    w.txtFind->setText(QString());
    w.txtReplace->setText(QString());
    w.cmdSpecial->click();  // the line end into the find line
    w.cmdSpecial->click();  // the tab into the replacement line
    EXPECT_EQ(w.txtFind->text(), QStringLiteral("\r\n"));
    EXPECT_EQ(w.txtReplace->text(), QStringLiteral("\t"));
    prompts().queueAnswer(mb::Yes);
    prompts().queueAnswer(mb::Ok);
    w.cmdReplaceAll->click();
    prompts().queueAnswer(mb::No);  // "Return to outset position ?"
  });
  key(Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("one\ttwo\tthree"));

  // In find mode only the find line takes one.
  frmSpecial::setRunner([&](frmSpecial &w) {
    EXPECT_FALSE(w.cmdReplace->isEnabled());
    w.lstSpecial->setCurrentRow(4);
    w.cmdFind->click();
  });
  frmFindForm::setRunner([&](frmFindForm &w) {
    w.txtFind->setText(QStringLiteral("one"));
    w.cmdSpecial->click();
    EXPECT_EQ(w.txtFind->text(), QStringLiteral("one\t"));
    w.cmdCancel->click();
  });
  key(Qt::Key_F, Qt::ControlModifier);
  frmSpecial::setRunner({});
}

TEST_F(PagewrightFindTest, GoToLinePutsTheCaretAtTheLineStart) {
  setSource(QStringLiteral("one\r\ntwo\r\nthree"), 2);
  frmGotoLine::setRunner([](frmGotoLine &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Relocate cursor in current text"));
    w.LineNumber->setText(QStringLiteral("-3"));
    w.cmdGoto->click();
    EXPECT_EQ(w.result, 0);
    w.LineNumber->setText(QStringLiteral("2a"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w.LineNumber, &enter);
  });
  menu("mnuFormat_GotoPosition");
  EXPECT_EQ(box()->selStart(), 5);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages.at(0).text, QStringLiteral("Enter a line number from 1 to 3."));
  EXPECT_TRUE(prompts().messages.at(1).text.startsWith(QStringLiteral("Line\t2")));  // the position information

  // Escape closes and moves nothing; line 1 is reachable.
  frmGotoLine::setRunner([](frmGotoLine &w) {
    w.LineNumber->setText(QStringLiteral("3"));
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w.LineNumber, &escape);
  });
  key(Qt::Key_L, Qt::ControlModifier);
  EXPECT_EQ(box()->selStart(), 5);
  frmGotoLine::setRunner([](frmGotoLine &w) {
    w.LineNumber->setText(QStringLiteral("1"));
    w.Goto();
  });
  menu("mnuFormat_GotoPosition");
  EXPECT_EQ(box()->selStart(), 0);
}

TEST_F(PagewrightFindTest, FindBarFindsAndLeavesTheAlteredState) {
  setSource(QStringLiteral("one two one"), 0);
  box()->setDataChanged(false);
  frmFindString::setRunner([](frmFindString &w) {
    w.cboFindString->setCurrentText(QStringLiteral("one"));
    w.cmdFind->click();
    w.cmdFind->click();
    w.close();
  });
  menu("mnuEdit_FastFind");
  EXPECT_EQ(box()->selStart(), 8);
  EXPECT_EQ(box()->selLength(), 3);
  EXPECT_FALSE(box()->dataChanged());
  EXPECT_EQ(G().settings.text(101), QStringLiteral("one"));
}

// Ctrl+H counts characters as the box does: a character of two halves is
// one, so the line start 60 of them back is found, the entry holds the 96
// that follow (never half of one) and the selection is those 96.
TEST_F(PagewrightFindTest, HoldPositionCountsACharacterOfTwoHalvesAsOne) {
  heldPositions() = HeldPositionsState{};
  QString line;
  for (int i = 0; i < 120; ++i) line += QString::fromUcs4(U"\U0001F600");
  setSource(QStringLiteral("top\r\n") + line, 5 + 60);
  key(Qt::Key_H, Qt::ControlModifier);
  frmHoldPosition *w = frmHoldPosition::current();
  ASSERT_TRUE(w);
  QApplication::processEvents();
  w->TakePending();
  ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
  EXPECT_EQ(w->ListView1->topLevelItem(0)->text(0), QStringLiteral("Line 1:  ") + line.left(2 * 96) + QStringLiteral("..."));
  EXPECT_EQ(box()->selStart(), 5);
  EXPECT_EQ(box()->selLength(), 96);
  EXPECT_EQ(G().HeldPositionLines.value(0), QStringLiteral(" 5      | Line 1:  ") + line.left(2 * 96) + QStringLiteral("..."));
  delete w;
}

TEST_F(PagewrightFindTest, HoldPositionListsTheCaretsLine) {
  heldPositions() = HeldPositionsState{};
  setSource(QStringLiteral("first line\r\nsecond line"), 15);
  key(Qt::Key_H, Qt::ControlModifier);
  frmHoldPosition *w = frmHoldPosition::current();
  ASSERT_TRUE(w);
  QApplication::processEvents();
  w->TakePending();
  ASSERT_EQ(w->ListView1->topLevelItemCount(), 1);
  EXPECT_TRUE(w->ListView1->topLevelItem(0)->text(0).startsWith(QStringLiteral("Line 1:  second line")));
  box()->setSelStart(0);
  w->ListView1->setCurrentItem(w->ListView1->topLevelItem(0));
  EXPECT_EQ(w->cmdJumpTo->text(), QStringLiteral("&GoTo"));
  EXPECT_EQ(w->cmdCancel->text(), QStringLiteral("&Cancel"));
  EXPECT_TRUE(w->cmdFind->isHidden());
  EXPECT_EQ(w->ListView1->columnCount(), 2);
  // "-" in the list jumps and closes.
  QPointer<frmHoldPosition> window(w);
  QKeyEvent minus(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, QStringLiteral("-"));
  QApplication::sendEvent(w->ListView1, &minus);
  EXPECT_EQ(box()->selStart(), 12);
  EXPECT_EQ(box()->selLength(), 11);  // 16, or to the end of the text
  QApplication::processEvents();
  EXPECT_TRUE(!window || window->isHidden());
  // Its place and size went into settings lines 207 to 210, and the
  // window opens there again.
  EXPECT_GT(G().settings.number(209), 0);
  EXPECT_GT(G().settings.number(210), 0);
  delete window.data();
  G().settings.setValue(207, 1200);
  G().settings.setValue(208, 900);
  G().settings.setValue(209, 7000);
  G().settings.setValue(210, 4400);
  menu("mnuView_HoldPosition");
  w = frmHoldPosition::current();
  ASSERT_TRUE(w);
  EXPECT_NEAR(w->frameGeometry().width(), twipsToPixels(7000), 2);
  EXPECT_NEAR(w->frameGeometry().height(), twipsToPixels(4400), 2);
}

TEST_F(PagewrightFindTest, AutomaticReplacementsRunTheSelectedPairs) {
  writeFile(QStringLiteral("pairs.lst"), "; my pairs\r\n\r\na\r\nb\r\nxy\r\nz\r\nAe\r\nE\r\n");
  G().settings.setValue(141, path(QStringLiteral("pairs.lst")));
  G().settings.setValue(82, 1);
  G().settings.setValue(238, 1);
  setSource(QStringLiteral("aaxy <I>ae</I> a"));
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    ASSERT_EQ(w.LV_Normalise->topLevelItemCount(), 3);
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral("pairs.lst  ( 3 entries )")));
    // Nothing selected: only the message.
    w.LV_Normalise->clearSelection();
    w.cmdOk->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("No forms selected yet !"));
    w.LV_Normalise->topLevelItem(0)->setSelected(true);
    w.LV_Normalise->topLevelItem(1)->setSelected(true);
    prompts().queueAnswer(mb::Yes);
    w.cmdOk->click();
    w.cmdExit->click();
  });
  prompts().queueAnswer(mb::No);
  key(Qt::Key_U, Qt::ControlModifier);
  // The first character counts; two a side by side are both met; ae is
  // left alone (the Ae pair was not selected, and case counts).
  EXPECT_EQ(box()->text(), QStringLiteral("bbz <I>be</I> b"));
  EXPECT_TRUE(messages().contains(QStringLiteral("5 strings were replaced.\r\n"))) << messages().join(u'|').toStdString();
  EXPECT_TRUE(box()->dataChanged());
  // Coloured again after the run: a tag's colour differs from the text's.
  QTextCursor text(box()->document()), tag(box()->document());
  text.setPosition(1);
  tag.setPosition(6);
  EXPECT_NE(text.charFormat().foreground().color(), tag.charFormat().foreground().color());
  // The run and its colours are one undo step.
  box()->document()->undo();
  EXPECT_EQ(box()->text(), QStringLiteral("aaxy <I>ae</I> a"));

  // Over line ends and a tag across lines the run's colours are those the
  // colouring pass gives the page.
  setSource(QStringLiteral("<P\r\nclass=\"a\">a &amp;\r\n\r\nxy<!-- a -->\r\n"));
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    w.LV_Normalise->clearSelection();
    w.LV_Normalise->topLevelItem(0)->setSelected(true);
    w.LV_Normalise->topLevelItem(1)->setSelected(true);
    prompts().queueAnswer(mb::Yes);
    w.cmdOk->click();
    w.cmdExit->click();
    prompts().queueAnswer(mb::No);  // "Return to outset position ?"
  });
  key(Qt::Key_U, Qt::ControlModifier);
  // (The colouring pass writes a page's attribute names in capitals.)
  EXPECT_EQ(box()->text(), QStringLiteral("<P\r\nCLBSS=\"b\">b &bmp;\r\n\r\nz<!-- b -->\r\n"));
  const auto colours = [&] {
    QList<QColor> out;
    for (int i = 0; i < box()->document()->characterCount(); ++i) {
      QTextCursor c(box()->document());
      c.setPosition(i);
      out << c.charFormat().foreground().color();
    }
    return out;
  };
  const QList<QColor> afterRun = colours();
  G().RecolourActiveDocument();
  EXPECT_EQ(afterRun, colours());

  // Confirmed: Yes, No, then Cancel ends the run without its report.
  setSource(QStringLiteral("a a a"));
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    w.chkConfirm->setChecked(true);
    w.LV_Normalise->clearSelection();
    w.LV_Normalise->topLevelItem(0)->setSelected(true);
    for (int answer : {mb::Yes, mb::Yes, mb::No, mb::Cancel}) prompts().queueAnswer(answer);  // the run's question first
    w.cmdOk->click();
    prompts().queueAnswer(mb::No);
  });
  prompts().clear();
  menu("mnuEdit_AutoReplace");
  EXPECT_EQ(box()->text(), QStringLiteral("b a a")) << messages().join(u'|').toStdString();
  EXPECT_FALSE(messages().join(u'|').contains(QStringLiteral("strings were replaced")));
  EXPECT_EQ(G().settings.number(140), 1);
}

// Lists from an ANSI editor and from a UTF-8 one put the same letters in.
TEST_F(PagewrightFindTest, AutomaticReplacementsReadAnsiAndUtf8ListsAlike) {
  const struct {
    const char *what;
    QByteArray bytes;
  } cases[] = {
      {"ANSI", "Ae\r\n\xc4\r\nss\r\n\xdf\r\n"},
      {"UTF-8", "Ae\r\n\xc3\x84\r\nss\r\n\xc3\x9f\r\n"},
      {"UTF-8 with its mark", "\xef\xbb\xbf" "Ae\r\n\xc3\x84\r\nss\r\n\xc3\x9f\r\n"},
  };
  for (const auto &c : cases) {
    writeFile(QStringLiteral("umlauts.lst"), c.bytes);
    G().settings.setValue(141, path(QStringLiteral("umlauts.lst")));
    setSource(QStringLiteral("<p>Aepfel, Strasse</p>"));
    frmAutoReplace::setRunner([&](frmAutoReplace &w) {
      ASSERT_EQ(w.LV_Normalise->topLevelItemCount(), 2) << c.what;
      EXPECT_EQ(w.LV_Normalise->topLevelItem(0)->text(1), QStringLiteral("\u00c4")) << c.what;
      w.cmdSelectAll->click();
      prompts().queueAnswer(mb::Yes);  // "Auto replace 2 forms in this text ?"
      w.cmdOk->click();
      w.cmdExit->click();
      prompts().queueAnswer(mb::No);  // "Return to outset position ?"
    });
    prompts().clear();
    key(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(box()->text(), QStringLiteral("<p>\u00c4pfel, Stra\u00dfe</p>")) << c.what;
  }
}

// A pipe, a device or a folder named as the list is refused with its
// reason; the window opens empty and the text stays as it was.
// A run that replaces nothing, or no run at all, leaves the page unaltered;
// from the text pad the command would change the source unseen and only
// warns.
TEST_F(PagewrightFindTest, AutomaticReplacementsThatReplaceNothingLeaveThePageUnaltered) {
  writeFile(QStringLiteral("pairs.lst"), "x\r\ny\r\n");
  G().settings.setValue(141, path(QStringLiteral("pairs.lst")));
  for (const bool run : {false, true}) {
    setSource(QStringLiteral("<p>abc</p>"));
    box()->setDataChanged(false);
    G().ShowDocumentUnaltered();
    frmAutoReplace::setRunner([&](frmAutoReplace &w) {
      if (run) {
        w.LV_Normalise->topLevelItem(0)->setSelected(true);
        prompts().queueAnswer(mb::Yes);
        w.cmdOk->click();
      }
      w.cmdExit->click();
      prompts().queueAnswer(mb::No);  // "Return to outset position ?"
    });
    key(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(box()->text(), QStringLiteral("<p>abc</p>"));
    EXPECT_FALSE(box()->dataChanged()) << run;
  }
  active()->TabV_E->setCurrentIndex(view::TextPad);
  bool shown = false;
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    shown = true;
    w.cmdExit->click();
  });
  prompts().clear();
  menu("mnuEdit_AutoReplace");
  EXPECT_FALSE(shown);
  EXPECT_EQ(messages(), QStringList{QStringLiteral("This option is not available in the TxtPad or Preview mode !")});
  EXPECT_FALSE(box()->dataChanged());
}

TEST_F(PagewrightFindTest, AutomaticReplacementsRefuseAListThatIsNoFile) {
  const QString pipe = path(QStringLiteral("pairs.lst"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  QDir(folder()).mkdir(QStringLiteral("folder.lst"));
  const struct {
    QString list;
    const char *reason;
  } cases[] = {
      {pipe, "device or a pipe"},
      {QStringLiteral("/dev/zero"), "device or a pipe"},
      {path(QStringLiteral("folder.lst")), ""},
  };
  for (const auto &c : cases) {
    G().settings.setValue(141, c.list);
    setSource(QStringLiteral("<p>Strasse</p>"));
    int listed = -1;
    frmAutoReplace::setRunner([&](frmAutoReplace &w) {
      listed = w.LV_Normalise->topLevelItemCount();
      w.cmdExit->click();
      prompts().queueAnswer(mb::No);  // "Return to outset position ?"
    });
    prompts().clear();
    key(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(listed, 0) << c.list.toStdString();
    ASSERT_FALSE(prompts().messages.isEmpty());
    const QString said = prompts().messages.first().text;
    EXPECT_TRUE(said.startsWith(QStringLiteral("Can't open file: ") + c.list)) << said.toStdString();
    EXPECT_TRUE(said.contains(QLatin1String(c.reason))) << said.toStdString();
    EXPECT_EQ(box()->text(), QStringLiteral("<p>Strasse</p>"));
  }
}

TEST(PagewrightAutoReplaceRun, PutsTheResultInAsOneUndoStepWithTheCaretAtTheStart) {
  TextControl box;
  box.setText(QStringLiteral("a b\r\nab\r\n"));
  box.setSelStart(4);
  QList<vh::ReplacementPair> pairs;
  pairs.append({QStringLiteral("a"), QStringLiteral("x\r\ny")});
  pairs.append({QStringLiteral("yb"), QStringLiteral("c")});
  EXPECT_EQ(ReplacePairsInOneStep(box, pairs), 3);
  EXPECT_EQ(box.text(), QStringLiteral("x\r\ny b\r\nx\r\nc\r\n"));
  EXPECT_EQ(box.selStart(), 0);
  EXPECT_EQ(box.selLength(), 0);
  box.document()->undo();
  EXPECT_EQ(box.text(), QStringLiteral("a b\r\nab\r\n"));
  EXPECT_FALSE(box.document()->isUndoAvailable());
  // Nothing found: nothing changes, no undo step.
  pairs = {{QStringLiteral("q"), QStringLiteral("r")}};
  EXPECT_EQ(ReplacePairsInOneStep(box, pairs), 0);
  EXPECT_FALSE(box.document()->isUndoAvailable());
}

// Each character's format and the text, paragraph by paragraph.
QStringList formatsOf(const QTextDocument &doc) {
  QStringList out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    QString line = b.text() + QLatin1Char('|');
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      for (int i = 0; i < f.length(); ++i)
        line += f.charFormat().hasProperty(QTextFormat::ForegroundBrush)
                    ? f.charFormat().foreground().color().name() + QLatin1Char(' ')
                    : QStringLiteral("auto ");
    }
    out << line;
  }
  return out;
}

TEST(PagewrightAutoReplaceRun, PutInColouredItIsThePageTheColouringGivesInOneUndoStep) {
  // Tags across paragraphs, a lone LF (a line break), an entity, a quoted
  // value, a comment and a character outside the Basic Multilingual Plane.
  const QString page = QStringLiteral("<p\r\nclass=\"a\">a &amp;\nb \U0001F600 a<!-- a -->\r\n\r\n<td>a</td>\r\n");
  QList<vh::ReplacementPair> pairs;
  pairs.append({QStringLiteral("a"), QStringLiteral("<b>x</b>")});
  pairs.append({QStringLiteral("p\r\n"), QStringLiteral("p ")});
  for (const bool grey : {false, true})
    for (const bool capitals : {false, true}) {
      SCOPED_TRACE(testing::Message() << "grey " << grey << ", capitals " << capitals);
      // The run coloured afterwards, as before, is the yardstick.
      TextControl plain;
      plain.setText(page);
      ASSERT_EQ(ReplacePairsInOneStep(plain, pairs), 8);
      applyColouredTextJoined(*plain.document(), colourHtmlSource(rawText(*plain.document()), capitals), grey);

      TextControl box;
      box.setText(page);
      box.setSelStart(5);
      EXPECT_EQ(ReplacePairsInOneStep(box, pairs, SourceColours{capitals, grey}), 8);
      EXPECT_EQ(box.text(), plain.text());
      EXPECT_EQ(formatsOf(*box.document()), formatsOf(*plain.document()));
      EXPECT_EQ(box.selStart(), 0);
      EXPECT_EQ(box.selLength(), 0);
      box.document()->undo();
      EXPECT_EQ(box.text(), page);
      EXPECT_FALSE(box.document()->isUndoAvailable());
    }
}

// The colour number of each character of a coloured text.
QList<int> colourOfEach(const ColouredText &coloured) {
  QList<int> out;
  for (const ColourRun &run : coloured.runs) out.append(QList<int>(run.length, run.colour));
  return out;
}

TEST(PagewrightAutoReplaceRun, MarksPutInOrTakenOutRecolourTheTextAfterThemAsAFreshColouringWould) {
  // A page coloured as an open colours it, then replacements that open or
  // close a tag, a quoted value, an entity or a comment before text that
  // stays: that text must change colour too, as far as the colouring of
  // the new page says, and no further.
  const QString page = QStringLiteral(
      "<p class=\"a\">one Q two</p>\r\n"
      "<TD width=K5K>cell</TD> three\r\n"
      "<!-- note --> four <i>five</i>\r\n"
      "six E nbsp; seven \"q\" eight\r\n"
      "<b Z id=7>J nine</b> ten\r\n");
  struct Case {
    const char *what;
    QString find, insert;
  };
  const QList<Case> cases = {
      {"a tag opened in plain text", QStringLiteral("Q"), QStringLiteral("<")},
      {"a tag closed early", QStringLiteral(" Z"), QStringLiteral(">")},
      {"a tag's opening mark taken out", QStringLiteral("<TD"), QStringLiteral("TD")},
      {"a tag's closing mark taken out", QStringLiteral("\">"), QStringLiteral("\"")},
      {"a quote opened inside a tag", QStringLiteral("K5"), QStringLiteral("\"5")},
      {"a quote taken out", QStringLiteral("\"a\""), QStringLiteral("a\"")},
      {"an entity begun", QStringLiteral("E "), QStringLiteral("&")},
      {"a comment's opening taken out", QStringLiteral("<!--"), QStringLiteral("--")},
      {"a comment opened", QStringLiteral("J"), QStringLiteral("<!-- ")},
      {"a comment's end taken out", QStringLiteral("-->"), QStringLiteral("--")},
  };
  for (const bool capitals : {false, true})
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << c.what << ", capitals " << capitals);
      TextControl box;
      box.setText(page);
      applyColouredText(*box.document(), colourHtmlSource(rawText(*box.document()), capitals), false);
      const QStringList before = formatsOf(*box.document());
      const QString oldText = box.text();
      const qsizetype at = oldText.indexOf(c.find);
      ASSERT_EQ(ReplacePairsInOneStep(box, {{c.find, c.insert}}, SourceColours{capitals, false}), 1);
      // The case is one where the text after the replacement changes colour.
      const QList<int> oldColours = colourOfEach(colourHtmlSource(oldText, capitals));
      const QList<int> newColours = colourOfEach(colourHtmlSource(box.text(), capitals));
      ASSERT_NE(oldColours.mid(at + c.find.size()), newColours.mid(at + c.insert.size()));

      // The yardstick: the new page put into a box of its own and coloured
      // whole.
      TextControl fresh;
      fresh.setText(box.text());
      applyColouredText(*fresh.document(), colourHtmlSource(rawText(*fresh.document()), capitals), false);
      EXPECT_EQ(box.text(), fresh.text());
      EXPECT_EQ(formatsOf(*box.document()), formatsOf(*fresh.document()));

      // One undo gives back the page and its colours.
      box.document()->undo();
      EXPECT_EQ(formatsOf(*box.document()), before);
      EXPECT_FALSE(box.document()->isUndoAvailable());
    }
}

TEST_F(PagewrightFindTest, AStopThatNoInstanceSawIsReportedAtTheEnd) {
  writeFile(QStringLiteral("pairs.lst"), "q\r\nr\r\n");
  G().settings.setValue(141, path(QStringLiteral("pairs.lst")));
  setSource(QStringLiteral("abc"));
  bool closed = false;
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    w.chkConfirm->setChecked(true);
    prompts().queueAnswer(mb::Yes);  // "Auto replace 1 forms in this text ?"
    // "&Stop" pressed as the run begins, before any instance.
    QMetaObject::invokeMethod(w.cmdExit, &QPushButton::click, Qt::QueuedConnection);
    w.cmdOk->click();
    closed = w.result() == QDialog::Accepted;
    prompts().queueAnswer(mb::No);  // "Return to outset position ?"
  });
  key(Qt::Key_U, Qt::ControlModifier);
  EXPECT_TRUE(messages().contains(QStringLiteral("User aborted process !"))) << messages().join(u'|').toStdString();
  EXPECT_FALSE(messages().join(u'|').contains(QStringLiteral("strings were replaced")));
  EXPECT_TRUE(closed);
  EXPECT_EQ(box()->text(), QStringLiteral("abc"));
}

TEST_F(PagewrightFindTest, AReplacementListThatIsNoTextIsRefused) {
  writeFile(QStringLiteral("bad.lst"), QByteArray("a\0b\r\nc\r\n", 8));
  G().settings.setValue(141, path(QStringLiteral("bad.lst")));
  int rows = -1;
  frmAutoReplace::setRunner([&](frmAutoReplace &w) {
    rows = w.LV_Normalise->topLevelItemCount();
    w.ExitWindow();
  });
  prompts().queueAnswer(mb::Ok);
  prompts().queueAnswer(mb::No);
  menu("mnuEdit_AutoReplace");
  EXPECT_EQ(rows, 0);
  EXPECT_TRUE(prompts().messages.at(0).text.startsWith(QStringLiteral("Can't open file: ")));
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("bad.lst"))));
}

TEST_F(PagewrightFindTest, BlockBuffersStoreRoundRobinAndGiveBack) {
  blockBuffers() = BlockBufferState{};
  int shown = 0;
  frmBlockBuffsFinder::setRunner([&](frmBlockBuffsFinder &w) {
    ++shown;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Block buffers"));
    w.cmdBlock[0]->click();  // shown after a store: picks nothing
    EXPECT_EQ(w.chosen, 0);
  });
  for (int i = 0; i < 5; ++i) {
    setSource(QStringLiteral("piece%1 rest").arg(i), 0, 6);
    key(Qt::Key_F4);
  }
  EXPECT_EQ(shown, 5);
  frmBlockBuffsFinder::setRunner([&](frmBlockBuffsFinder &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Block buffers, click on button to retrieve"));
    EXPECT_EQ(w.cmdTextBox[0]->text(), QStringLiteral("piece4"));  // the fifth store overwrote buffer 1
    // Off the main window's corner and smaller than it (fitted into the
    // work area).
    const QRect main = frame->frameGeometry(), own = w.frameGeometry();
    EXPECT_LE(own.left(), main.left() + twipsToPixels(800));
    EXPECT_LE(own.top(), main.top() + twipsToPixels(800));
    EXPECT_LT(own.width(), main.width());
    // Esc in a block box does not close the window and types nothing.
    bool closed = false;
    QObject::connect(&w, &QDialog::finished, &w, [&closed] { closed = true; });
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w.cmdTextBox[2]->editor(), &escape);
    EXPECT_FALSE(closed);
    EXPECT_EQ(w.cmdTextBox[2]->text(), QStringLiteral("piece2"));
    w.cmdBlock[1]->click();
  });
  setSource(QStringLiteral("X"), 1);
  key(Qt::Key_F12, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("Xpiece1"));

  // "&Clear", then a pick: nothing.
  frmBlockBuffsFinder::setRunner([&](frmBlockBuffsFinder &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdClear->click();
    w.cmdBlock[1]->click();
    EXPECT_EQ(w.chosen, 0);
    w.cmdExit->click();
  });
  menu("mnuEdit_BlkBuff");
  EXPECT_EQ(box()->text(), QStringLiteral("Xpiece1"));
  EXPECT_TRUE(blockBuffers().text[1].isEmpty());
  EXPECT_EQ(blockBuffers().next, 0);
}

TEST_F(PagewrightFindTest, DeletedSelectionsGoIntoTheUndoBuffers) {
  undoBuffers() = BlockBufferState{};
  setSource(QStringLiteral("keep gone"), 5, 4);
  key(Qt::Key_Delete);
  EXPECT_EQ(box()->text(), QStringLiteral("keep "));
  frmBlockBuffsFinder::setRunner([&](frmBlockBuffsFinder &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Undo buffers, click on button to retrieve"));
    w.cmdBlock[0]->click();
  });
  key(Qt::Key_F11, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("keep gone"));
  // Escape in an undo box closes with nothing chosen.
  frmBlockBuffsFinder::setRunner([&](frmBlockBuffsFinder &w) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w.cmdTextBox[0]->editor(), &escape);
    EXPECT_EQ(w.chosen, 0);
  });
  menu("mnuEdit_UndoBuff");
  EXPECT_EQ(box()->text(), QStringLiteral("keep gone"));
}

// Whatever a store takes, a pick gives back exactly: characters beyond
// Windows-1252, tabs, the characters rich text marks up, blanks at either
// end and line ends.
TEST_F(PagewrightFindTest, TheBuffersGiveBackExactlyWhatWasStored) {
  const QString pieces[] = {
      QStringLiteral("Gr\u00fc\u00dfe \u20ac \u041f\u0440\u0438\u0432\u0435\u0442 \u4e2d\u6587 \U0001F600"),
      QStringLiteral("\ttab\tand {braces} \\back\\slash\\"),
      QStringLiteral("  blanks at both ends  "),
      QStringLiteral("one\r\ntwo\r\n"),
      QStringLiteral("\r\n"),
      QStringLiteral("nbsp\u00a0soft\u00adhyphen e\u0301 zwj\u200dx \ufffd"),
  };
  for (const bool undo : {false, true}) {
    for (const QString &piece : pieces) {
      undoBuffers() = BlockBufferState{};
      blockBuffers() = BlockBufferState{};
      const QString before = QStringLiteral("<p>"), after = QStringLiteral("</p>");
      const QString all = before + piece + after;
      const int from = positionOfIndex(all, int(before.size()));
      setSource(all, from, positionOfIndex(all, int(before.size() + piece.size())) - from);
      ASSERT_EQ(box()->selText(), piece);
      frmBlockBuffsFinder::setRunner([&](frmBlockBuffsFinder &) {});
      if (undo)
        key(Qt::Key_Delete);
      else
        key(Qt::Key_F4);
      frmBlockBuffsFinder::setRunner([&](frmBlockBuffsFinder &w) { w.cmdBlock[0]->click(); });
      setSource(QStringLiteral("[]"), 1);
      key(undo ? Qt::Key_F11 : Qt::Key_F12, Qt::AltModifier);
      EXPECT_EQ(box()->text(), QLatin1Char('[') + piece + QLatin1Char(']'))
          << (undo ? "undo: " : "block: ") << piece.toStdString();
    }
  }
}

// The font a character is shown in: its own, else the document's.
QFont shownFontAt(const TextControl &box, int position) {
  QTextCursor c(box.document());
  c.setPosition(position);
  QFont f = c.charFormat().font();
  return f.resolve(box.document()->defaultFont());
}

TEST_F(PagewrightFindTest, ADeletedLineComesBackInTheSourceFont) {
  undoBuffers() = BlockBufferState{};
  blockBuffers() = BlockBufferState{};
  const QFont source = box()->document()->defaultFont();
  ASSERT_NE(source.family(), QApplication::font().family());
  setSource(QStringLiteral("<p>one</p>\r\n<p>two</p>"), 0, 10);
  key(Qt::Key_Delete);
  frmBlockBuffsFinder::setRunner([&](frmBlockBuffsFinder &w) { w.cmdBlock[0]->click(); });
  key(Qt::Key_F11, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("<p>one</p>\r\n<p>two</p>"));
  for (int at : {1, 5, 9}) {
    EXPECT_EQ(shownFontAt(*box(), at).family(), source.family()) << at;
    EXPECT_EQ(shownFontAt(*box(), at).pointSizeF(), source.pointSizeF()) << at;
  }
  // A piece stored with F4 and put back with Alt+F12 keeps it too.
  frmBlockBuffsFinder::setRunner([&](frmBlockBuffsFinder &) {});
  setSource(QStringLiteral("<b>x</b> rest"), 0, 8);
  key(Qt::Key_F4);
  frmBlockBuffsFinder::setRunner([&](frmBlockBuffsFinder &w) { w.cmdBlock[0]->click(); });
  setSource(QStringLiteral("rest"), 4);
  key(Qt::Key_F12, Qt::AltModifier);
  EXPECT_EQ(box()->text(), QStringLiteral("rest<b>x</b>"));
  EXPECT_EQ(shownFontAt(*box(), 6).family(), source.family());
}

// In the text pad the cumulative clipboard takes the pad's selection and
// puts its text into the pad; the hidden source is left as it is.
TEST_F(PagewrightFindTest, TheCumulativeClipboardWorksOnTheTextPadWhenItIsShown) {
  G().CumulativeClipRtf.clear();
  G().settings.setValue(68, 0);
  setSource(QStringLiteral("<P>source</P>"), 3, 6);
  active()->selectTab(view::TextPad);
  ASSERT_EQ(G().ViewMode, view::TextPad);
  TextControl *pad = active()->TxtPad;
  pad->setText(QStringLiteral("pad word"));
  pad->setSelStart(4);
  pad->setSelLength(4);
  menu("mnuEdit_ViewClipboard");
  EXPECT_EQ(lastMessage(), QStringLiteral("Selected text deposited in cumulative clipboard ! "));
  pad->setSelStart(0);
  pad->setSelLength(0);
  QString held;
  frmClipTmpDivider::setRunner([&](frmClipTmpDivider &w) {
    held = w.rtfClipboard->text();
    prompts().queueAnswer(mb::Yes);
    w.cmdInsert->click();
  });
  menu("mnuEdit_ViewClipboard");
  EXPECT_TRUE(held.startsWith(QStringLiteral("\r\nword"))) << held.toStdString();
  EXPECT_TRUE(pad->text().startsWith(QStringLiteral("\r\nword"))) << pad->text().toStdString();
  EXPECT_TRUE(pad->text().contains(QStringLiteral("pad word")));
  EXPECT_EQ(box()->text().left(13), QStringLiteral("<P>source</P>"));
  EXPECT_FALSE(box()->text().contains(QStringLiteral("word")));
}

TEST_F(PagewrightFindTest, TheCumulativeClipboardPutsBackIntoThePageExactlyTheSourceTaken) {
  G().CumulativeClipRtf.clear();
  G().settings.setValue(68, 0);
  const QString taken = QStringLiteral("<p class=\"a\">Gr\u00fc\u00dfe \u0416\t{x}\\ ") +
                        QString::fromUcs4(U"\U0001F600", 1) + QStringLiteral("</p>\r\n<br>");
  setSource(taken + QStringLiteral("\r\nrest"), 0);
  QTextCursor selection = box()->editor()->textCursor();
  selection.setPosition(0);
  selection.setPosition(int(QString(taken).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).size()),
                        QTextCursor::KeepAnchor);
  box()->editor()->setTextCursor(selection);
  key(Qt::Key_Y, Qt::ControlModifier);
  ASSERT_EQ(lastMessage(), QStringLiteral("Selected text deposited in cumulative clipboard ! "));
  setSource(QStringLiteral("start:"), 6);
  frmClipTmpDivider::setRunner([&](frmClipTmpDivider &w) {
    prompts().queueAnswer(mb::Yes);
    w.cmdInsert->click();
  });
  key(Qt::Key_Y, Qt::ControlModifier);
  QString page = box()->text();
  while (page.endsWith(QStringLiteral("\r\n"))) page.chop(2);
  EXPECT_EQ(page, QStringLiteral("start:\r\n") + taken) << page.toStdString();
}

TEST_F(PagewrightFindTest, CumulativeClipboardCollectsNewestOnTopAndInserts) {
  G().CumulativeClipRtf.clear();
  G().settings.setValue(68, 0);
  setSource(QStringLiteral("A B"), 0, 1);
  key(Qt::Key_Y, Qt::ControlModifier);
  setSource(QStringLiteral("A B"), 2, 1);
  menu("mnuEdit_ViewClipboard");
  EXPECT_EQ(lastMessage(), QStringLiteral("Selected text deposited in cumulative clipboard ! "));
  setSource(QStringLiteral("start:"), 6);
  frmClipTmpDivider::setRunner([&](frmClipTmpDivider &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Contents of cumulative clipboard"));
    EXPECT_TRUE(w.rtfClipboard->text().startsWith(QStringLiteral("\r\nB\r\nA"))) << w.rtfClipboard->text().toStdString();
    prompts().queueAnswer(mb::No);
    w.cmdInsert->click();  // No: the window stays, the page unchanged
    EXPECT_EQ(box()->text(), QStringLiteral("start:"));
    prompts().queueAnswer(mb::Yes);
    w.cmdDivider->click();
    prompts().queueAnswer(mb::Yes);
    w.cmdInsert->click();
  });
  key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(box()->text().startsWith(QStringLiteral("start:\r\nB\r\nA"))) << box()->text().toStdString();
  EXPECT_EQ(G().settings.number(68), 1);

  // An edit in the box outlives "&Cancel"; "E&mpty" answered Yes empties.
  frmClipTmpDivider::setRunner([&](frmClipTmpDivider &w) {
    w.rtfClipboard->setText(QStringLiteral("edited"));
    w.cmdCancel->click();
  });
  setSource(QStringLiteral("x"), 1);
  menu("mnuEdit_ViewClipboard");
  frmClipTmpDivider::setRunner([&](frmClipTmpDivider &w) {
    EXPECT_EQ(w.rtfClipboard->text(), QStringLiteral("edited"));
    prompts().queueAnswer(mb::Yes);
    w.cmdEmtpy->click();
    w.cmdCancel->click();
  });
  menu("mnuEdit_ViewClipboard");
  EXPECT_TRUE(G().CumulativeClipRtf.isEmpty());
}

}  // namespace
}  // namespace vh::pagewright::test
