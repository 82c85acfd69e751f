// The favourite-site window from "Goto your &favourite website" (Ctrl+F):
// its pages and page list, its address list, the page commands, the list
// windows and the find window over its page.

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QStackedWidget>
#include <QTreeWidget>

#include "common/text_windows/secondary_text_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/viewer_dialogs/capture_window.h"
#include "web_browser/find_dialog.h"
#include "web_browser/text_editor.h"
#include "common/viewer_dialogs/page_history_window.h"
#include "web_browser/magnifier_window.h"
#include "web_browser/sandbox_window.h"
#include "web_browser/test_roamer_window.h"

namespace vh::roamer::test {
namespace {

class RoamerSandboxTest : public RoamerWindowTest {
 protected:
  void SetUp() override {
    RoamerWindowTest::SetUp();
    server.pages.insert(QStringLiteral("/words"),
                        "<html><head><title>Words</title></head>"
                        "<body><p>apple Apple pineapple apple.</p></body></html>");
    server.pages.insert(QStringLiteral("/names"),
                        "<html><head><meta charset=\"utf-8\"><title>Names</title></head>"
                        "<body><p>M\xc3\xbcller muller <b>M\xc3\x9c</b>LLER Mull.</p>"
                        "<p>Der Wald endet</p><p>hier Wald</p></body></html>");
  }
  void TearDown() override {
    frmSeeker::setRunner({});
    frmHistory::setRunner({});
    frm_RTF_HTM::setRunner({});
    frmCaptureScreen::setRunner({});
    frmMagnifier::setRunner({});
    RoamerWindowTest::TearDown();
  }
  void startWith(const QString &favourite, const std::function<void(PositionalSettings &)> &adjust = {}) {
    writeSettings([&](PositionalSettings &s) {
      s.setValue(line::YourFavourite, favourite);
      if (adjust) adjust(s);
    });
    start();
  }
  frmSandBox *openSandbox() {
    QAction *command = menuAction(QStringLiteral("Goto your &favourite website"));
    EXPECT_EQ(command->shortcut(), QKeySequence(QStringLiteral("Ctrl+F")));
    command->trigger();
    return frame->sandbox();
  }
  static bool waitShown(frmSandBox *w, const QString &address, const QString &title) {
    return w && vh::test::waitUntil(
                    [&] {
                      // The caption follows the page's own title signal, which
                      // a loaded engine may deliver after the title reads new.
                      return w->currentPage() && w->currentPage()->url().toString() == address &&
                             w->currentPage()->title() == title && w->windowTitle() == title;
                    },
                    20000);
  }
  static QStringList entryCaptions(frmSandBox *w) {
    QStringList captions;
    for (QAction *a : w->pageEntries()) captions << a->text();
    return captions;
  }
  static void typeAndPress(frmSandBox *w, const QString &address, const char *button) {
    w->txtAddress->setEditText(address);
    w->toolButton(QString::fromLatin1(button))->click();
  }
  QByteArray fileBytes(const QString &name) const { return readFile(name); }
};

TEST_F(RoamerSandboxTest, CtrlFOpensTheFavouriteSiteInItsFirstPageAndASecondCallOnlyRaisesIt) {
  const QString a = server.url(QStringLiteral("/a"));
  startWith(a);
  frmSandBox *w = openSandbox();
  ASSERT_TRUE(waitShown(w, a, QStringLiteral("Page a")));
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->Frame1->title(), QStringLiteral("  Pages loaded: 1  "));
  EXPECT_EQ(entryCaptions(w), QStringList{a});
  EXPECT_EQ(w->txtAddress->findText(a), 0);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Page a"));
  // Its pages are not visits of the tabs.
  EXPECT_TRUE(frame->HistoryList.isEmpty());
  EXPECT_EQ(frame->MDITabs1->count(), 0);
  frame->toolButton(QStringLiteral("cmdFavourite"))->click();
  EXPECT_EQ(frame->sandbox(), w);
  EXPECT_EQ(w->pageEntries().size(), 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(RoamerSandboxTest, TheStartSettingOpensTheWindowAtTheFirstActivation) {
  const QString a = server.url(QStringLiteral("/a"));
  startWith(a, [](PositionalSettings &s) { s.setValue(line::LoadFavouriteSiteOnStart, 1); });
  ASSERT_TRUE(vh::test::waitUntil([&] { return frame->sandbox() != nullptr; }, 5000));
  ASSERT_TRUE(waitShown(frame->sandbox(), a, QStringLiteral("Page a")));
  EXPECT_EQ(frame->MDITabs1->count(), 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(RoamerSandboxTest, WithNoFavouriteSiteNoWindowOpens) {
  startWith(QString());
  openSandbox();
  EXPECT_EQ(frame->sandbox(), nullptr);
}

TEST_F(RoamerSandboxTest, TwoPagesEachSwitchedFromTheListAndClosingTheSecondMakesTheFirstCurrent) {
  const QString a = server.url(QStringLiteral("/a")), b = server.url(QStringLiteral("/b")),
                c = server.url(QStringLiteral("/c"));
  startWith(a);
  frmSandBox *w = openSandbox();
  ASSERT_TRUE(waitShown(w, a, QStringLiteral("Page a")));
  const int first = w->hCurWB;
  typeAndPress(w, b, "cmdLoadAsNew");
  ASSERT_TRUE(waitShown(w, b, QStringLiteral("Page b")));
  const int second = w->hCurWB;
  EXPECT_NE(first, second);
  EXPECT_EQ(w->Frame1->title(), QStringLiteral("  Pages loaded: 2  "));
  EXPECT_EQ(entryCaptions(w), (QStringList{a, b}));
  // The page list's first entry brings the first page back.
  w->pageEntries().at(0)->trigger();
  EXPECT_EQ(w->hCurWB, first);
  EXPECT_EQ(w->vbWB1->currentWidget(), w->page(first));
  EXPECT_EQ(w->txtAddress->currentText(), a);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Page a"));
  // "Load page at this address" loads into the page shown and renames its entry.
  typeAndPress(w, c, "cmdLoad");
  ASSERT_TRUE(waitShown(w, c, QStringLiteral("Page c")));
  EXPECT_EQ(w->hCurWB, first);
  EXPECT_EQ(entryCaptions(w), (QStringList{c, b}));
  w->pageEntries().at(1)->trigger();
  EXPECT_EQ(w->hCurWB, second);
  w->toolButton(QStringLiteral("cmdClose"))->click();
  EXPECT_EQ(w->hCurWB, first);
  EXPECT_EQ(w->page(second), nullptr);
  EXPECT_EQ(entryCaptions(w), QStringList{c});
  EXPECT_EQ(w->Frame1->title(), QStringLiteral("  Pages loaded: 1  "));
  // Back acts on the page now current.
  w->toolButton(QStringLiteral("cmdBack"))->click();
  ASSERT_TRUE(waitShown(w, a, QStringLiteral("Page a")));
  EXPECT_TRUE(prompts().messages.isEmpty());
  // The only page stays.
  w->toolButton(QStringLiteral("cmdClose"))->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("You cannot close the only open window"));
  EXPECT_EQ(w->pageEntries().size(), 1);
}

TEST_F(RoamerSandboxTest, ClosingAPageAsksWhenTheSettingSaysSoAndNoKeepsIt) {
  const QString a = server.url(QStringLiteral("/a")), b = server.url(QStringLiteral("/b"));
  startWith(a, [](PositionalSettings &s) { s.setValue(line::ConfirmWindowClose, 1); });
  frmSandBox *w = openSandbox();
  ASSERT_TRUE(waitShown(w, a, QStringLiteral("Page a")));
  typeAndPress(w, b, "cmdLoadAsNew");
  ASSERT_TRUE(waitShown(w, b, QStringLiteral("Page b")));
  prompts().queueAnswer(mb::No);
  w->toolButton(QStringLiteral("cmdClose"))->click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Close the current window ?\r\n\r\n" + b);
  EXPECT_EQ(w->pageEntries().size(), 2);
  prompts().queueAnswer(mb::Yes);
  w->toolButton(QStringLiteral("cmdClose"))->click();
  EXPECT_EQ(w->pageEntries().size(), 1);
}

TEST_F(RoamerSandboxTest, EnterLoadsTheAddressAndAnExistingFileOpensAsItself) {
  startWith(server.url(QStringLiteral("/a")));
  frmSandBox *w = openSandbox();
  ASSERT_TRUE(waitShown(w, server.url(QStringLiteral("/a")), QStringLiteral("Page a")));
  const QString file = path(QStringLiteral("local page.htm"));
  writeFile(QStringLiteral("local page.htm"), "<html><head><title>Local</title></head><body>x</body></html>");
  w->txtAddress->setEditText(file);
  QTest::keyClick(w->txtAddress->lineEdit(), Qt::Key_Return);
  ASSERT_TRUE(waitShown(w, QUrl::fromLocalFile(file).toString(), QStringLiteral("Local")));
  EXPECT_EQ(w->txtAddress->currentText(), file);
  EXPECT_EQ(w->pageEntries().size(), 1);
  EXPECT_EQ(entryCaptions(w), QStringList{file});
}

TEST_F(RoamerSandboxTest, ALocalPageGivenToTheWindowCannotReadTheFilesBesideIt) {
  startWith(server.url(QStringLiteral("/a")));
  frmSandBox *w = openSandbox();
  ASSERT_TRUE(waitShown(w, server.url(QStringLiteral("/a")), QStringLiteral("Page a")));
  writeFile(QStringLiteral("secret.txt"), "the words nobody gave the page");
  // The page names what it got in its title: the file's text, or that it was
  // kept out.
  writeFile(QStringLiteral("reader.htm"),
            "<html><head><title>start</title><script>"
            "var x = new XMLHttpRequest();"
            "x.onload = function() { document.title = 'read:' + x.responseText; };"
            "x.onerror = function() { document.title = 'kept out'; };"
            "try { x.open('GET', 'secret.txt'); x.send(); } catch (e) { document.title = 'kept out'; }"
            "</script></head><body>reader</body></html>");
  const QString file = path(QStringLiteral("reader.htm"));
  w->txtAddress->setEditText(file);
  QTest::keyClick(w->txtAddress->lineEdit(), Qt::Key_Return);
  const auto answered = [&] {
    const QString title = w->currentPage() ? w->currentPage()->title() : QString();
    return title == QStringLiteral("kept out") || title.startsWith(QStringLiteral("read:"));
  };
  ASSERT_TRUE(vh::test::waitUntil(answered, 20000)) << w->currentPage()->title().toStdString();
  EXPECT_EQ(w->currentPage()->title(), QStringLiteral("kept out"));
}

TEST_F(RoamerSandboxTest, EnterReachesTheAddressBoxThroughTheBoxThatHoldsTheFocus) {
  startWith(server.url(QStringLiteral("/a")));
  frmSandBox *w = openSandbox();
  ASSERT_TRUE(waitShown(w, server.url(QStringLiteral("/a")), QStringLiteral("Page a")));
  const QString b = server.url(QStringLiteral("/b"));
  w->txtAddress->setEditText(b);
  // The drop-down box keeps the keyboard focus for its edit line, so a
  // typed key comes to the box first.
  QTest::keyClick(w->txtAddress, Qt::Key_Return);
  ASSERT_TRUE(waitShown(w, b, QStringLiteral("Page b")));
  EXPECT_EQ(entryCaptions(w), QStringList{b});
  // With Ctrl held Enter loads nothing.
  w->txtAddress->setEditText(server.url(QStringLiteral("/a")));
  QTest::keyClick(w->txtAddress, Qt::Key_Return, Qt::ControlModifier);
  QTest::qWait(300);
  EXPECT_EQ(entryCaptions(w), QStringList{b});
}

TEST_F(RoamerSandboxTest, APopupIsAskedAboutAndNoOpensNothing) {
  const QString popup = server.url(QStringLiteral("/popup"));
  startWith(server.url(QStringLiteral("/a")), [](PositionalSettings &s) { s.setValue(line::PopupPolicy, 2); });
  frmSandBox *w = openSandbox();
  ASSERT_TRUE(waitShown(w, server.url(QStringLiteral("/a")), QStringLiteral("Page a")));
  prompts().queueAnswer(mb::No);
  typeAndPress(w, popup, "cmdLoad");
  ASSERT_TRUE(vh::test::waitUntil([&] { return !prompts().messages.isEmpty(); }, 20000));
  EXPECT_EQ(prompts().messages[0].text, "Load this item into a new window?\r\n\r\n" + server.url(QStringLiteral("/b")));
  QTest::qWait(300);
  EXPECT_EQ(w->pageEntries().size(), 1);
  // Asked anew, Yes opens the page in a new page of the window.
  prompts().queueAnswer(mb::Yes);
  w->toolButton(QStringLiteral("cmdLoad"))->click();
  ASSERT_TRUE(waitShown(w, server.url(QStringLiteral("/b")), QStringLiteral("Page b")));
  EXPECT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(w->pageEntries().size(), 2);
  EXPECT_EQ(w->Frame1->title(), QStringLiteral("  Pages loaded: 2  "));
}

// Each step lands on a match the count holds, in the page's order and round
// again: an umlaut is no plain vowel, a word may be split by a tag, the last
// word of the page is found, and a search never runs across two paragraphs.
TEST_F(RoamerSandboxTest, FindStepsThroughExactlyTheMatchesItCounts) {
  const QString names = server.url(QStringLiteral("/names"));
  startWith(names);
  frmSandBox *w = openSandbox();
  ASSERT_TRUE(waitShown(w, names, QStringLiteral("Names")));
  struct Case {
    QString text;
    bool matchCase, wholeWord, upwards;
    QString said;
    QStringList steps;  // what each Find selects, with the text before it
  };
  // Where each match stands in the page's text: "Müller muller MÜLLER Mull."
  // from 0, "Der Wald endet" from 26, "hier Wald" from 40.
  const QString u = QStringLiteral("\u00fc"), U = QStringLiteral("\u00dc");
  const QString mueller = QStringLiteral("0:M") + u + QStringLiteral("ller"),
                MUELLER = QStringLiteral("14:M") + U + QStringLiteral("LLER");
  const QList<Case> cases = {
      {QStringLiteral("muller"), false, false, false, QStringLiteral("1 matches for search string."),
       {QStringLiteral("7:muller"), QStringLiteral("7:muller")}},
      {QStringLiteral("m") + u + QStringLiteral("ller"), false, false, false, QStringLiteral("2 matches for search string."),
       {mueller, MUELLER, mueller}},
      {QStringLiteral("M") + U + QStringLiteral("LLER"), true, false, false, QStringLiteral("1 matches for search string."),
       {MUELLER}},
      {QStringLiteral("Wald"), true, true, true, QStringLiteral("2 matches for search string."),
       {QStringLiteral("45:Wald"), QStringLiteral("30:Wald"), QStringLiteral("45:Wald")}},
      {QStringLiteral("Wald"), true, true, false, QStringLiteral("2 matches for search string."),
       {QStringLiteral("30:Wald"), QStringLiteral("45:Wald")}},
      {QStringLiteral("endet hier"), false, false, false, QStringLiteral("0 matches for search string."), {QString()}},
      {QStringLiteral("Mull"), true, true, false, QStringLiteral("1 matches for search string."),
       {QStringLiteral("21:Mull")}},
  };
  const QString selection = QStringLiteral(
      "(function(){var s=window.getSelection();if(!s.rangeCount||s.isCollapsed)return '';"
      "var r=s.getRangeAt(0),before=document.createRange();before.setStart(document.body,0);"
      "before.setEnd(r.startContainer,r.startOffset);return before.toString().length+':'+s.toString();})()");
  for (const Case &c : cases) {
    // Every search starts with nothing selected in the page.
    ASSERT_TRUE(runPageScript(w->currentPage()->page(), QStringLiteral("window.getSelection().removeAllRanges(),1"), 10000));
    prompts().clear();
    QStringList selected;
    frmSeeker::setRunner([&](frmSeeker &f) {
      f.txtFind->setText(c.text);
      f.chkMatchCase->setChecked(c.matchCase);
      f.chkWholeWord->setChecked(c.wholeWord);
      f.chkHighlightAll->setChecked(false);
      (c.upwards ? f.optUpwards : f.optDownwards)->setChecked(true);
      for (qsizetype i = 0; i < c.steps.size(); ++i) {
        f.cmdFind->click();
        const std::optional<QVariant> got = runPageScript(w->currentPage()->page(), selection, 10000);
        selected << (got ? got->toString() : QStringLiteral("(no answer)"));
      }
      f.cmdClose->click();
    });
    w->toolButton(QStringLiteral("cmdFind"))->click();
    ASSERT_FALSE(prompts().messages.isEmpty()) << c.text.toStdString();
    EXPECT_EQ(prompts().messages[0].text, c.said) << c.text.toStdString();
    EXPECT_EQ(selected, c.steps) << c.text.toStdString() << " got " << selected.join(QStringLiteral(" / ")).toStdString();
  }
}

TEST_F(RoamerSandboxTest, FindCountsTheMatchesWithCaseAndWholeWord) {
  const QString words = server.url(QStringLiteral("/words"));
  startWith(words);
  frmSandBox *w = openSandbox();
  ASSERT_TRUE(waitShown(w, words, QStringLiteral("Words")));
  struct Case {
    bool matchCase, wholeWord, highlightAll;
    const char *said;
    int marked;  // matches marked in tan afterwards
  };
  const Case cases[] = {
      {false, false, false, "4 matches for search string.", 0},
      {true, false, true, "3 matches for search string.", 3},
      {false, true, false, "3 matches for search string.", 3},  // the marks stay till the next highlighting
      {false, true, true, "3 matches for search string.", 3},
      {true, true, true, "2 matches for search string.", 2},
      {true, true, false, "2 matches for search string.", 2},
  };
  for (const Case &c : cases) {
    prompts().clear();
    frmSeeker::setRunner([&](frmSeeker &f) {
      EXPECT_EQ(f.windowTitle(), QStringLiteral("Find"));
      f.txtFind->setText(QStringLiteral("apple"));
      f.chkMatchCase->setChecked(c.matchCase);
      f.chkWholeWord->setChecked(c.wholeWord);
      f.chkHighlightAll->setChecked(c.highlightAll);
      f.cmdFind->click();
      f.cmdClose->click();
    });
    w->toolButton(QStringLiteral("cmdFind"))->click();
    ASSERT_EQ(prompts().messages.size(), 1) << c.said;
    EXPECT_EQ(prompts().messages[0].text, QString::fromLatin1(c.said));
    const std::optional<QVariant> marks = runPageScript(
        w->currentPage()->page(),
        QStringLiteral("Array.from(document.querySelectorAll('span[data-vh-find]')).filter(function(s){"
                       "return getComputedStyle(s).backgroundColor==='rgb(210, 180, 140)';}).map(function(s){"
                       "return s.textContent.toLowerCase();}).join(',')"),
        10000);
    ASSERT_TRUE(marks) << c.said;
    const QString marked = marks->toString();
    EXPECT_EQ(marked.isEmpty() ? 0 : int(marked.split(QLatin1Char(',')).size()), c.marked) << c.said;
    if (!marked.isEmpty()) {
      for (const QString &m : marked.split(QLatin1Char(','))) EXPECT_EQ(m, QStringLiteral("apple")) << c.said;
    }
  }
  // The page's text is as it was: the marks hold its words, nothing more.
  const std::optional<QVariant> text =
      runPageScript(w->currentPage()->page(), QStringLiteral("document.body.innerText"), 10000);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->toString().trimmed(), QStringLiteral("apple Apple pineapple apple."));
  // An empty text finds nothing and says nothing.
  prompts().clear();
  frmSeeker::setRunner([](frmSeeker &f) {
    f.txtFind->clear();
    QTest::keyClick(f.txtFind, Qt::Key_Return);
    f.txtFind->setText(QStringLiteral("Apple"));
    f.optUpwards->setChecked(true);
    f.cmdClose->click();
  });
  w->toolButton(QStringLiteral("cmdFind"))->click();
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Reopened: the last text, fully selected.
  bool selected = false, overThePage = false;
  frmSeeker::setRunner([&](frmSeeker &f) {
    f.show();
    selected = f.txtFind->text() == QStringLiteral("Apple") && f.txtFind->selectedText() == QStringLiteral("Apple");
    // Over the favourite-site window, not the main window that would cover its page.
    overThePage = f.parentWidget() == w && f.isWindow();
    f.cmdClose->click();
  });
  w->toolButton(QStringLiteral("cmdFind"))->click();
  EXPECT_TRUE(selected);
  EXPECT_TRUE(overThePage);
  // Back with the main window, which keeps it after the favourite-site window goes.
  ASSERT_NE(frame->findChild<frmSeeker *>(QStringLiteral("frmSeeker"), Qt::FindDirectChildrenOnly), nullptr);
  // The text and options stay for the next run.
  frame->IsRedundantCopy = false;
  frame->close();
  PositionalSettings stored = roamerSettingsLayout();
  ASSERT_TRUE(stored.readFile(path(QStringLiteral("VH_Roamer.ini"))).opened);
  EXPECT_EQ(stored.text(line::FindText), QStringLiteral("Apple"));
  EXPECT_EQ(stored.number(line::FindMatchCase), 1);
  EXPECT_EQ(stored.number(line::FindWholeWord), 1);
  EXPECT_EQ(stored.number(line::FindHighlightAll), 0);
  EXPECT_EQ(stored.number(line::FindDownwards), 0);
}

TEST_F(RoamerSandboxTest, TheSourceAndTheTextAreOfItsOwnPageNotOfTheActiveTab) {
  server.pages.insert(QStringLiteral("/u"),
                      QByteArray("<html><head><meta charset=\"utf-8\"><title>U</title></head><body><p>Gr\xc3\xbc\xc3\x9f "
                                 "\xe2\x82\xac</p></body></html>"));
  startWith(server.url(QStringLiteral("/u")));
  frmMDIChild *tab = frame->OpenAddressInNewTab(server.url(QStringLiteral("/a")));
  ASSERT_TRUE(waitLoaded(tab, server.url(QStringLiteral("/a")), QStringLiteral("Page a")));
  frmSandBox *w = openSandbox();
  ASSERT_TRUE(waitShown(w, server.url(QStringLiteral("/u")), QStringLiteral("U")));
  QStringList shown;
  frm_RTF_HTM::setRunner([&](frm_RTF_HTM &e) {
    shown << e.ThisTextCtrl->text();
    e.close();
  });
  w->toolButton(QStringLiteral("cmdViewSource"))->click();
  w->toolButton(QStringLiteral("cmdCopyToRTF"))->click();
  w->toolButton(QStringLiteral("cmdEdit"))->click();
  ASSERT_EQ(shown.size(), 3);
  EXPECT_EQ(shown[0], QString::fromUtf8("<p>Gr\xc3\xbc\xc3\x9f \xe2\x82\xac</p>"));
  EXPECT_TRUE(shown[1].contains(QString::fromUtf8("Gr\xc3\xbc\xc3\x9f \xe2\x82\xac"))) << shown[1].toStdString();
  EXPECT_FALSE(shown[1].contains(QStringLiteral("<p>")));
  EXPECT_TRUE(shown[2].isEmpty());
}

TEST_F(RoamerSandboxTest, TheHistoryFromTheWindowOffersOneRowAndLoadsItIntoANewPage) {
  const QString a = server.url(QStringLiteral("/a")), b = server.url(QStringLiteral("/b"));
  startWith(a);
  frame->OpenAddressInNewTab(b);
  ASSERT_EQ(frame->HistoryList.size(), 1);
  frmSandBox *w = openSandbox();
  ASSERT_TRUE(waitShown(w, a, QStringLiteral("Page a")));
  bool single = false;
  frmHistory::setRunner([&](frmHistory &h) {
    single = h.lstVisitedSites->selectionMode() == QAbstractItemView::SingleSelection;
    h.lstVisitedSites->topLevelItem(0)->setSelected(true);
    h.cmdLoad->click();
  });
  w->toolButton(QStringLiteral("cmdHistory"))->click();
  EXPECT_TRUE(single);
  ASSERT_TRUE(waitShown(w, b, QStringLiteral("Page b")));
  EXPECT_EQ(w->pageEntries().size(), 2);
  EXPECT_EQ(frame->MDITabs1->count(), 1);
  EXPECT_EQ(frame->HistoryList.size(), 1);
  // The main window's own history, while the window is open, also gives one row.
  single = false;
  frmHistory::setRunner([&](frmHistory &h) {
    single = h.lstVisitedSites->selectionMode() == QAbstractItemView::SingleSelection;
    h.cmdExit->click();
  });
  menuAction(QStringLiteral("Consult &history list"))->trigger();
  EXPECT_TRUE(single);
}

TEST_F(RoamerSandboxTest, ClosingWritesItsAddressListWholeAndItsPlace) {
  const QString a = server.url(QStringLiteral("/a")), b = server.url(QStringLiteral("/b"));
  writeFile(QStringLiteral("VH_Roamer_DropDownList-2.lst"), "; kept out\r\n\r\nhttp://127.0.0.1:1/old\r\n");
  startWith(a);
  frmSandBox *w = openSandbox();
  ASSERT_TRUE(waitShown(w, a, QStringLiteral("Page a")));
  EXPECT_EQ(w->txtAddress->itemText(0), QStringLiteral("http://127.0.0.1:1/old"));
  typeAndPress(w, b, "cmdLoadAsNew");
  ASSERT_TRUE(waitShown(w, b, QStringLiteral("Page b")));
  w->toolButton(QStringLiteral("cmdExit"))->click();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frame->sandbox(), nullptr);
  EXPECT_EQ(fileBytes(QStringLiteral("VH_Roamer_DropDownList-2.lst")),
            ("; kept out\r\nhttp://127.0.0.1:1/old\r\n" + a + "\r\n" + b + "\r\n").toUtf8());
  EXPECT_GT(frame->settings.number(line::SandboxWidth), 0);
  EXPECT_GT(frame->settings.number(line::SandboxHeight), 0);
  // The main window's list is its own.
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("VH_Roamer_DropDownList-1.lst"))) &&
               fileBytes(QStringLiteral("VH_Roamer_DropDownList-1.lst")).contains(b.toUtf8()));
}

TEST_F(RoamerSandboxTest, AListThatCannotBeWrittenIsSaidAndTheOldOneStays) {
  const QString a = server.url(QStringLiteral("/a"));
  startWith(a);
  frmSandBox *w = openSandbox();
  ASSERT_TRUE(waitShown(w, a, QStringLiteral("Page a")));
  // A folder where the list file goes: nothing can replace it.
  ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("VH_Roamer_DropDownList-2.lst"))));
  prompts().clear();
  w->close();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("VH_Roamer_DropDownList-2.lst")))
      << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(QFileInfo(path(QStringLiteral("VH_Roamer_DropDownList-2.lst"))).isDir());
}

TEST_F(RoamerSandboxTest, AListThatCannotBeReadIsSaidAndNotWrittenOver) {
  const QString a = server.url(QStringLiteral("/a"));
  writeFile(QStringLiteral("VH_Roamer_DropDownList-2.lst"), QByteArray("bin\0ary", 7));
  startWith(a);
  frmSandBox *w = openSandbox();
  ASSERT_TRUE(waitShown(w, a, QStringLiteral("Page a")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This list cannot be read:")));
  w->close();
  EXPECT_EQ(readFile(QStringLiteral("VH_Roamer_DropDownList-2.lst")), QByteArray("bin\0ary", 7));
  EXPECT_EQ(prompts().messages.size(), 1);
}

TEST_F(RoamerSandboxTest, CaptureTakesThisWindow) {
  const QString a = server.url(QStringLiteral("/a"));
  startWith(a);
  frmSandBox *w = openSandbox();
  ASSERT_TRUE(waitShown(w, a, QStringLiteral("Page a")));
  QSize taken;
  frmCaptureScreen::setRunner([&](frmCaptureScreen &c) {
    taken = c.image().size();
    c.close();
  });
  w->toolButton(QStringLiteral("cmdCapture"))->click();
  EXPECT_EQ(taken, w->size());
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST(MagnifierSource, TheDrawingDividedByTheZoomCentredOnThePointer) {
  EXPECT_EQ(magnifierSource({500, 400}, {480, 330}, 3), QRect(420, 345, 160, 110));
  EXPECT_EQ(magnifierSource({0, 0}, {480, 330}, 2), QRect(-120, -83, 240, 165));
  EXPECT_EQ(magnifierSource({10, 10}, {100, 100}, 10), QRect(5, 5, 10, 10));
}

TEST_F(RoamerSandboxTest, TheMagnifierRefreshesHidesAtItsCloseBoxAndComesBackToTheTop) {
  startWith(server.url(QStringLiteral("/a")));
  frmSandBox *w = openSandbox();
  ASSERT_NE(w, nullptr);
  int shown = 0;
  bool refreshing = false, hiddenByClose = false;
  QRect source;
  frmMagnifier::setRunner([&](frmMagnifier &m) {
    ++shown;
    m.show();
    m.StartTimer();
    refreshing = m.refreshRunning();
    EXPECT_EQ(m.windowTitle(), QStringLiteral("Magnifier"));
    EXPECT_EQ(m.comZoom->count(), 9);
    EXPECT_EQ(m.comZoom->currentText(), QStringLiteral("2x"));
    m.Picture2->setFixedSize(480, 330);
    m.comZoom->setCurrentIndex(1);
    m.comZoom->activated(1);
    EXPECT_EQ(m.zoom, 3);
    m.MagnifyAtCursor({500, 400});
    source = m.source();
    m.close();
    hiddenByClose = !m.isVisible() && !m.refreshRunning();
  });
  w->toolButton(QStringLiteral("cmdMagnifier"))->click();
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(refreshing);
  EXPECT_TRUE(hiddenByClose);
  EXPECT_EQ(source, QRect(420, 345, 160, 110));
  // Kept, not unloaded: the same window comes again.
  frmMagnifier *kept = w->magnifier();
  ASSERT_NE(kept, nullptr);
  frmMagnifier::setRunner([&](frmMagnifier &m) {
    ++shown;
    EXPECT_EQ(&m, kept);
    m.cmdExit->click();
  });
  w->toolButton(QStringLiteral("cmdMagnifier"))->click();
  EXPECT_EQ(shown, 2);
  frmMagnifier::setRunner({});
  EXPECT_GT(frame->settings.number(68), 0);
  EXPECT_GT(frame->settings.number(69), 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(RoamerSandboxTest, OnlyInCloneWindowPlaysVideosHereAndNotInTheTabs) {
  server.pages.insert(QStringLiteral("/video"),
                      "<html><head><title>Video</title></head><body>"
                      "<video src=\"/clip.webm\" preload=\"auto\" autoplay muted></video></body></html>");
  server.pages.insert(QStringLiteral("/clip.webm"), QByteArray(64, 'x'));
  const QString video = server.url(QStringLiteral("/video"));
  startWith(video, [](PositionalSettings &s) { s.setValue(line::VideoPermission, 2); });
  frmMDIChild *tab = frame->OpenAddressInNewTab(video);
  ASSERT_TRUE(waitLoaded(tab, video, QStringLiteral("Video")));
  frmSandBox *w = openSandbox();
  ASSERT_TRUE(waitShown(w, video, QStringLiteral("Video")));
  // The window's page asks for the clip after its own page came.
  ASSERT_TRUE(vh::test::waitUntil(
      [&] {
        const qsizetype second = server.paths.lastIndexOf(QStringLiteral("/video"));
        return second > 0 && server.paths.indexOf(QStringLiteral("/clip.webm"), second) > second;
      },
      20000));
  // The tab was kept from it: the one request is the window's.
  EXPECT_EQ(server.paths.count(QStringLiteral("/clip.webm")), 1) << server.paths.join(' ').toStdString();
}

TEST_F(RoamerSandboxTest, TheToolTipsAreTheWindowsOnlyTexts) {
  startWith(server.url(QStringLiteral("/a")));
  frmSandBox *w = openSandbox();
  ASSERT_NE(w, nullptr);
  QStringList tips;
  for (QPushButton *b : w->toolButtons) {
    tips << b->toolTip();
    EXPECT_TRUE(b->text().isEmpty());
    EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
  }
  EXPECT_EQ(tips.size(), 23);
  EXPECT_TRUE(tips.contains(QStringLiteral("Select a browser window")));
  EXPECT_TRUE(tips.contains(QStringLiteral("Close current window")));
}

}  // namespace
}  // namespace vh::roamer::test
