// The word processor's text viewer and its colours window, reached from the
// program's own commands: a help file shown, saved, kept open against a
// typed x and pasted with its text into the endnotes; the eight-colour
// chooser of the colours window.

#include <gtest/gtest.h>

#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/layout_check.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/colour_chooser.h"
#include "common/text_windows/show_text_window.h"
#include "common/text_windows/text_colours_dialog.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribeViewerColoursTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    text_viewer::frmShowText::setRunner({});
    frmShowText::setRunner({});
    frmFindForm::setRunner({});
    frmSetForegroundColour::setRunner({});
    frmChooseColour::setRunner({});
    ScribeTest::TearDown();
  }
  TextControl *startWith(const char *content) {
    start(writeFile(QStringLiteral("a.txt"), content));
    return active() ? active()->TXTextControl1 : nullptr;
  }
  // The find window's F1, as the user opens the find-and-replace help.
  void showFindHelp() {
    frmFindForm::setRunner([](frmFindForm &f) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
      QCoreApplication::sendEvent(f.txtFind, &press);
      f.close();
    });
    main->runCommand(QStringLiteral("mnuEdit_ExtendedSearch"));
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
  // The colours window from the menu, wherever the form keeps its action.
  void openColoursWindow() {
    for (QObject *o : {static_cast<QObject *>(active()), static_cast<QObject *>(main.get())})
      if (QAction *a = o->findChild<QAction *>(QStringLiteral("mnuFormat_ForeBackColours"))) {
        a->trigger();
        break;
      }
  }
};

TEST_F(ScribeViewerColoursTest, TheHelpFileOpensInTheTextViewerWithItsOwnCommands) {
  TextControl *doc = startWith("Body\r\nNotes\r\nend\r\n");
  ASSERT_TRUE(doc);
  writeFile(QStringLiteral("VH_FindReplaceHelp.rtf"), "{\\rtf1 Use ^p for a paragraph end.}");
  int smallViewers = 0;
  frmShowText::setRunner([&](frmShowText &) { ++smallViewers; });
  QString title, body, afterX, failedSave;
  bool openAfterX = false;
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &w) {
    w.show();
    QApplication::processEvents();
    title = w.windowTitle();
    body = w.TXTextControl1->text();
    // A lower-case x typed into the text is text, the window stays.
    QTextEdit *box = w.TXTextControl1->editor();
    box->setFocus();
    w.TXTextControl1->setSelStart(0);
    QTest::keyClick(box, Qt::Key_X);
    afterX = w.TXTextControl1->text();
    openAfterX = w.isVisible();
    // A save that cannot be written is said, with the name.
    Host::current().keepValue(QStringLiteral("ShowTextSavePath"), QString(path(QStringLiteral("a.txt")) + "/under/help.txt"));
    prompts().clear();
    w.WriteShowTextFile();
    if (!prompts().messages.isEmpty()) failedSave = prompts().messages.back().text;
    // F12: the clipboard at the document's caret, the viewer closes.
    QApplication::clipboard()->setText(QStringLiteral("[clip]"));
    w.menuBar->setFocus();
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QStringLiteral("Copy clipboard text + endnotes")) a->trigger();
  });
  doc->setSelStart(0);
  showFindHelp();
  EXPECT_EQ(smallViewers, 0) << "the word processor's own viewer, not the small one";
  EXPECT_EQ(title, QStringLiteral("VH_FindReplaceHelp.rtf"));
  EXPECT_TRUE(body.contains(QStringLiteral("Use ^p for a paragraph end."))) << body.toStdString();
  EXPECT_TRUE(afterX.startsWith(QStringLiteral("xUse"))) << afterX.toStdString();
  EXPECT_TRUE(openAfterX);
  EXPECT_TRUE(failedSave.contains(QStringLiteral("help.txt"))) << failedSave.toStdString();
  EXPECT_TRUE(doc->text().startsWith(QStringLiteral("[clip]Body"))) << doc->text().toStdString();
}

// Alt+B in the viewer's text starts the user's browser as the launcher
// finds it: a kept path that names no file is looked for in the program's
// folder.
TEST_F(ScribeViewerColoursTest, AltBInTheViewerStartsTheBrowserTheLauncherFinds) {
  ASSERT_TRUE(startWith("Body\r\n"));
  writeFile(QStringLiteral("VH_FindReplaceHelp.rtf"), "{\\rtf1 Help.}");
  writeFile(QStringLiteral("browser"), "#!/bin/sh\n");
  G().settings.set(line::BrowserProgram, QStringLiteral("/nowhere/browser"));
  QStringList started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s.program;
    return true;
  });
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &w) {
    w.show();
    QApplication::processEvents();
    w.TXTextControl1->editor()->setFocus();
    QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_B, Qt::AltModifier);
  });
  prompts().clear();
  showFindHelp();
  setProgramStarter({});
  EXPECT_EQ(started, QStringList{path(QStringLiteral("browser"))});
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// "Copy clipboard text + endnotes" (F12) from the help viewer: the
// clipboard goes in at the caret and the viewer's text into the notes
// section the settings name (line 902, its number's delimiters 982 and
// 983): after the heading's line for a caret before any note number, after
// the empty line that ends the note the caret's number names otherwise; a
// heading that must be bold and is not takes nothing.
TEST_F(ScribeViewerColoursTest, CopyClipboardTextAndEndnotesPutsTheViewersTextIntoTheNotesSection) {
  struct Case {
    const char *document;
    int caret;
    int boldOnly;
    const char *expected;
  };
  const Case cases[] = {
      {"Body\r\nNotes\r\nend", 0, 0, "[clip]Body\r\nNotes\r\nUse the help.\r\nend"},
      {"See (2) here\r\nNotes\r\n(1) one\r\n\r\n(2) two\r\n\r\nend", 8, 0,
       "See (2) [clip]here\r\nNotes\r\n(1) one\r\n\r\n(2) two\r\n\r\nUse the help.\r\nend"},
      {"Body\r\nNotes\r\nend", 0, 1, "[clip]Body\r\nNotes\r\nend"},
  };
  TextControl *doc = startWith("x");
  ASSERT_TRUE(doc);
  writeFile(QStringLiteral("VH_FindReplaceHelp.txt"), "Use the help.");
  for (const Case &c : cases) {
    G().settings.set(902, QStringLiteral("Notes"));
    G().settings.set(882, c.boldOnly);
    G().settings.set(982, QStringLiteral("("));
    G().settings.set(983, QStringLiteral(")"));
    doc->setText(QString::fromLatin1(c.document));
    doc->setSelStart(c.caret);
    text_viewer::frmShowText::setRunner([](text_viewer::frmShowText &w) {
      w.show();
      QApplication::processEvents();
      QApplication::clipboard()->setText(QStringLiteral("[clip]"));
      w.cmdCopyBack->click();
    });
    ShowHelpFile(QStringLiteral("VH_FindReplaceHelp.txt"), main.get());
    EXPECT_EQ(doc->text(), QString::fromLatin1(c.expected)) << c.document;
    EXPECT_EQ(doc->selStart(), c.caret) << c.document;
  }
}

// The viewer keeps its zoom and place however it is closed: by Esc as by
// "E&xit".
TEST_F(ScribeViewerColoursTest, TheTextViewerKeepsItsZoomAndPlaceAlsoWhenEscClosesIt) {
  ASSERT_TRUE(startWith("x"));
  writeFile(QStringLiteral("VH_FindReplaceHelp.txt"), "Use the help.");
  for (const int zoom : {150, 80}) {
    int width = 0;
    text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &w) {
      w.show();
      QApplication::processEvents();
      w.TXTextControl1->setZoomFactor(zoom);
      w.resize(w.width() + zoom, w.height());
      width = placementOf(&w).width;
      if (zoom == 150) QTest::keyClick(w.TXTextControl1->editor(), Qt::Key_Escape);
      else w.cmdExit->click();
    });
    ShowHelpFile(QStringLiteral("VH_FindReplaceHelp.txt"), main.get());
    EXPECT_EQ(Host::current().keptValue(QStringLiteral("ShowTextZoom")).toInt(), zoom);
    EXPECT_EQ(Host::current().keptValue(QStringLiteral("ShowTextPlace.Width")).toInt(), width);
  }
}

TEST_F(ScribeViewerColoursTest, TheEightColourChooserGivesTheColoursWindowItsColours) {
  TextControl *t = startWith("some coloured words");
  ASSERT_TRUE(t);
  struct Case {
    int row;          // the chooser's entry, -1: "&Reject"
    long foreAfter;   // the selection's text colour after "&Apply"
  };
  const QList<Case> cases = {{2, 0x0000FF}, {0, 0x000000}, {-1, 0x00C000}};
  for (const Case &c : cases) {
    t->setSelStart(0);
    t->setSelLength(4);
    t->setForeColor(0x123456);
    int chooserShown = 0;
    frmChooseColour::setRunner([&](frmChooseColour &w) {
      ++chooserShown;
      EXPECT_EQ(w.lstColour->count(), 8);
      EXPECT_EQ(w.lstColour->item(4)->text(), QStringLiteral("  vbYellow"));
      if (c.row < 0) {
        w.cmdReject->click();
        return;
      }
      w.lstColour->setCurrentRow(c.row);
      w.cmdAccept->click();
    });
    bool buttonsShown = false;
    frmSetForegroundColour::setRunner([&](frmSetForegroundColour &w) {
      buttonsShown = !w.btnColourFore3->isHidden() && !w.btnColourBack4->isHidden();
      // " Green" on white as the list's choice, unless the chooser gave a colour.
      w.lstColourOptions->setCurrentRow(2);
      w.btnColourFore3->click();
      w.cmdApply->click();
    });
    QAction *item = nullptr;
    for (QObject *o : {static_cast<QObject *>(active()), static_cast<QObject *>(main.get())})
      if (!item) item = o->findChild<QAction *>(QStringLiteral("mnuFormat_ForeBackColours"));
    ASSERT_TRUE(item);
    item->trigger();
    EXPECT_EQ(chooserShown, 1);
    EXPECT_TRUE(buttonsShown);
    t->setSelStart(1);
    t->setSelLength(0);
    EXPECT_EQ(t->foreColor(), c.foreAfter) << "entry " << c.row;
  }
}

TEST_F(ScribeViewerColoursTest, TheColoursWindowFitsASmallScreenWithItsCloseButton) {
  ASSERT_TRUE(startWith("text"));
  QSize least, wanted;
  bool closeInside = false;
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &w) {
    w.show();
    QApplication::processEvents();
    least = w.minimumSizeHint();
    wanted = w.sizeHint();
    const QRect close(w.cmdCloseWindow->mapTo(&w, QPoint(0, 0)), w.cmdCloseWindow->size());
    closeInside = w.rect().contains(close);
    w.cmdCloseWindow->click();
  });
  openColoursWindow();
  EXPECT_TRUE(closeInside);
  // The work area of a 1280 x 720 screen, less a window's frame.
  const QSize small = vh::test::kSmallScreenWindow;
  EXPECT_LE(wanted.height(), small.height()) << wanted.width() << " x " << wanted.height();
  EXPECT_LE(wanted.width(), small.width()) << wanted.width() << " x " << wanted.height();
  EXPECT_LE(least.height(), small.height());
}

TEST_F(ScribeViewerColoursTest, EverySwatchWritesItsWordInAColourThatStandsOutFromIt) {
  ASSERT_TRUE(startWith("text"));
  // Black text, the usual first choice, on a swatch of black.
  Host::current().setValue(QStringLiteral("TextForeColour"), qlonglong(0x000000));
  Host::current().setValue(QStringLiteral("TextBackColour"), qlonglong(0xFFFFFF));
  QStringList faint;
  int seen = 0;
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &w) {
    w.show();
    QApplication::processEvents();
    for (QLabel *l : {w.lblOtherFore, w.lblOtherBack, w.lblForeground, w.lblBackground}) {
      if (!l) continue;
      ++seen;
      const QPalette p = l->palette();
      if (std::abs(p.color(QPalette::WindowText).lightness() - p.color(QPalette::Window).lightness()) < 100)
        faint << l->objectName() + ": " + p.color(QPalette::WindowText).name() + " on " + p.color(QPalette::Window).name();
    }
    w.cmdCloseWindow->click();
  });
  openColoursWindow();
  EXPECT_EQ(seen, 4);
  EXPECT_EQ(faint, QStringList());
}

TEST_F(ScribeViewerColoursTest, TheChooserFillsTheHotkeyColoursAndTheirNumbers) {
  ASSERT_TRUE(startWith("text"));
  frmChooseColour::setRunner([](frmChooseColour &w) {
    w.lstColour->setCurrentRow(6);  // vbMagenta
    w.cmdAccept->click();
  });
  long altY = -1;
  QString shownNumber;
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &w) {
    w.btnColourFore->click();
    altY = w.AltYForeColour;
    shownNumber = w.txtColourFore->text();
    w.cmdCloseWindow->click();
  });
  openColoursWindow();
  EXPECT_EQ(altY, 0xFF00FF);
  EXPECT_EQ(shownNumber, QString::number(0xFF00FF));
  EXPECT_EQ(Host::current().keptValue(QStringLiteral("AltYForeColour")).toLongLong(), 0xFF00FF);
}

// Keys in the chooser's list: Enter at once gives the first entry, black;
// "-" accepts the current entry; Esc keeps -1, which the colours window
// takes as no choice.
TEST_F(ScribeViewerColoursTest, EnterAndMinusInTheChooserAcceptEscRejects) {
  ASSERT_TRUE(startWith("text"));
  struct Case {
    int row;
    Qt::Key key;
    long chosen;  // host value after the chooser, -1: none
  };
  const QList<Case> cases = {{0, Qt::Key_Return, 0x000000}, {3, Qt::Key_Minus, 0x00FF00}, {5, Qt::Key_Escape, -1}};
  for (const Case &c : cases) {
    long chosen = -2;
    frmChooseColour::setRunner([&](frmChooseColour &w) {
      if (c.row > 0) w.lstColour->setCurrentRow(c.row);
      QTest::keyClick(w.lstColour, c.key);
      if (w.isVisible() || !w.result()) w.reject();
    });
    frmSetForegroundColour::setRunner([&](frmSetForegroundColour &w) {
      w.btnColourFore->click();
      chosen = long(Host::current().value(QStringLiteral("ChosenColour"), qlonglong(-3)).toLongLong());
      w.cmdCloseWindow->click();
    });
    QAction *item = nullptr;
    for (QObject *o : {static_cast<QObject *>(active()), static_cast<QObject *>(main.get())})
      if (!item) item = o->findChild<QAction *>(QStringLiteral("mnuFormat_ForeBackColours"));
    ASSERT_TRUE(item);
    item->trigger();
    EXPECT_EQ(chosen, c.chosen) << "key " << c.key;
  }
}

// "Get colours in c&urrent text" takes the colours of the active
// document's text at its caret into the default samples.
TEST_F(ScribeViewerColoursTest, GetColoursInCurrentTextTakesTheActiveTextsColours) {
  start(writeFile(QStringLiteral("c.rtf"),
                  "{\\rtf1\\ansi{\\colortbl;\\red255\\green0\\blue0;\\red0\\green255\\blue255;}"
                  "plain {\\cf1\\highlight2 red on cyan} end\\par}"));
  TextControl *t = active() ? active()->TXTextControl1 : nullptr;
  ASSERT_TRUE(t);
  t->setSelStart(9);
  t->setSelLength(0);
  QColor foreSample, backSample;
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &w) {
    w.cmdGetCurrentColours->click();
    foreSample = w.lblForeground->palette().color(QPalette::Window);
    backSample = w.lblBackground->palette().color(QPalette::Window);
    w.cmdCloseWindow->click();
  });
  openColoursWindow();
  EXPECT_EQ(foreSample, QColor(255, 0, 0));
  EXPECT_EQ(backSample, QColor(0, 255, 255));
  EXPECT_EQ(Host::current().keptValue(QStringLiteral("DefaultForeColour")).toLongLong(), 0x0000FF);
  EXPECT_EQ(Host::current().keptValue(QStringLiteral("DefaultBackColour")).toLongLong(), 0xFFFF00);
}

}  // namespace
}  // namespace vh::scribe
