#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextEdit>

#include "common/core/launcher.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/link_window.h"
#include "corpus/frame/test_corpus_main_window.h"

namespace vh::corpus {
namespace {

TEST(LinkWindow, TheLinkToGoToTheOnesForABrowserAndTheHexForm) {
  EXPECT_EQ(linkToGo("  https://example.org/a \n\n"), "https://example.org/a");
  EXPECT_EQ(linkToGo("x\n"), "x");
  struct Case {
    const char *link;
    bool browser;
  } cases[] = {{"https://example.org/", true}, {"/data/page.HTML", true}, {"/data/notes.txt", false},
               {"C:/a/list.Lst", false},       {"b.asc", false},          {"c.RTF", false},
               {"d.doc", false},               {"e.DocX", false},         {"f.docs", true}};
  for (const Case &c : cases) {
    EXPECT_EQ(linkIsForBrowser(QString::fromUtf8(c.link)), c.browser) << c.link;
  }
  EXPECT_EQ(linkToHex(QStringLiteral("a b}~")), "a b}%7E");
  EXPECT_EQ(linkToHex(QString::fromUtf8("Stra\u00dfe/\u20ac")), "Stra%C3%9Fe/%E2%82%AC");
}

class LinkWindowTest : public CorpusMainWindowTest {
 protected:
  void TearDown() override {
    frmShowFieldContents::setRunner({});
    setProgramStarter({});
    CorpusMainWindowTest::TearDown();
  }
  QList<ProgramStart> started;
  // "One beta": "beta" a link field to `link`, the caret inside it.
  static void putLinkFieldInto(TextControl &pane, const QString &link) {
    pane.setText(QStringLiteral("One "));
    pane.setSelStart(pane.textLength());
    const int id = pane.fieldInsert(QStringLiteral("beta"));
    pane.setFieldCurrent(id);
    pane.setFieldType(1);
    pane.setFieldData(link);
    pane.setSelStart(6);
  }
  void recordStarts() {
    setProgramStarter([this](const ProgramStart &s) {
      started << s;
      return true;
    });
  }
};

// A click on a link in the main text pane opens the link window; "&Goto
// link" hands the address to the chosen browser as an argument of its own
// and never one a program would take for an option.
TEST_F(LinkWindowTest, AClickedLinkOpensItsWindowWhichGoesThereWithTheChosenBrowser) {
  CorpusMainWindow w;
  startOnSample(w);
  installLinkWindowWiring(w);
  showAndActivate(w);
  TextControl &pane = *w.textPane();
  pane.setText(QString());
  QTextCursor c(pane.document());
  QTextCharFormat href;
  href.setAnchor(true);
  href.setAnchorHref(QStringLiteral("https://www.example.org/a b"));
  c.insertText(QStringLiteral("the example"), href);
  c.insertText(QStringLiteral(" after"), QTextCharFormat());
  const QString browser = writeFile("bin/browser", "#!/bin/sh\n");
  w.settings.set(421, browser);
  w.settings.set(450, 0);
  recordStarts();
  int shown = 0;
  frmShowFieldContents::setRunner([&](frmShowFieldContents &f) {
    ++shown;
    f.show();
    EXPECT_EQ(f.txtHyperLabel->text(), "the example");
    EXPECT_EQ(f.txtHyperLink->text(), "https://www.example.org/a b");
    EXPECT_EQ(f.lblWhichBrowser->text(), browser);
    // Not ticked: nothing starts.
    f.mnuGotoLink->trigger();
    EXPECT_TRUE(started.isEmpty());
    f.chkWhichBrowser->setChecked(true);
    EXPECT_EQ(w.settings.number(450), 1);
    QTest::keyClick(f.txtHyperLink, Qt::Key_Return);
    // A Word file is not for a browser.
    f.txtHyperLink->setText(QStringLiteral("/data/letter.DOCX"));
    f.cmdGotoLink->click();
    f.txtHyperLink->setText(QStringLiteral("--remote-debugging-port=1"));
    f.cmdGotoLink->click();
    f.txtHyperLink->setText(QString::fromUtf8("\u00e9"));
    f.cmdAscToHex->click();
    EXPECT_EQ(f.txtHyperLink->text(), "%C3%A9");
    f.mnuExit->trigger();
    EXPECT_FALSE(f.isVisible());
  });
  QWidget *viewport = pane.editor()->viewport();
  QTest::mouseClick(viewport, Qt::LeftButton, {}, pane.editor()->cursorRect(QTextCursor(pane.document())).center() + QPoint(4, 0));
  EXPECT_EQ(shown, 1);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, browser);
  EXPECT_EQ(started[0].arguments, QStringList{"https://www.example.org/a b"});
  bool refused = false;
  for (const auto &m : prompts().messages) refused |= m.text.contains("--remote-debugging-port=1");
  EXPECT_TRUE(refused);
  // A click on plain text opens nothing.
  QTextCursor end(pane.document());
  end.movePosition(QTextCursor::End);
  QTest::mouseClick(viewport, Qt::LeftButton, {}, pane.editor()->cursorRect(end).center() - QPoint(4, 0));
  EXPECT_EQ(shown, 1);
}

// A link field (not an address run) opens the window with its text and data,
// and the window fits on both screens.
TEST_F(LinkWindowTest, ALinkFieldUnderTheCaretShowsItsTextAndAddress) {
  CorpusMainWindow w;
  startOnSample(w);
  TextControl &pane = *w.textPane();
  putLinkFieldInto(pane, QStringLiteral("/data/page.html"));
  QString label, link;
  QSize size;
  frmShowFieldContents::setRunner([&](frmShowFieldContents &f) {
    label = f.txtHyperLabel->text();
    link = f.txtHyperLink->text();
    size = f.size();
  });
  EXPECT_TRUE(showLinkAt(pane, QPoint(-50, -50), w.settings, &w));
  EXPECT_EQ(label, "beta");
  EXPECT_EQ(link, "/data/page.html");
  EXPECT_LE(size.width(), 1280);
  EXPECT_LE(size.height(), 720);
  pane.setSelStart(2);
  EXPECT_FALSE(showLinkAt(pane, QPoint(-50, -50), w.settings, &w));
}

// With no browser chosen (the shipped setting) the window says so once: the
// message box gives the activation back to the window, and a second question
// on that activation would keep the user from ever reaching the window.
TEST_F(LinkWindowTest, AMissingBrowserIsSaidOnceAndNotOnEveryActivation) {
  CorpusMainWindow w;
  startOnSample(w);
  TextControl &pane = *w.textPane();
  putLinkFieldInto(pane, QStringLiteral("https://example.org/"));
  w.settings.set(421, QString());
  qsizetype before = 0, after = 0;
  frmShowFieldContents::setRunner([&](frmShowFieldContents &f) {
    before = prompts().messages.size();
    for (int i = 0; i < 3; ++i) {
      QEvent activate(QEvent::WindowActivate);
      QApplication::sendEvent(&f, &activate);
    }
    after = prompts().messages.size();
  });
  EXPECT_TRUE(showLinkAt(pane, QPoint(-50, -50), w.settings, &w));
  EXPECT_EQ(after - before, 1);
}

}  // namespace
}  // namespace vh::corpus
