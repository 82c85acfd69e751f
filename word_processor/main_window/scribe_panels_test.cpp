// The side bar's command panels, the key-shortcuts window, the graphical
// button and the help window, driven from the program's own side bar,
// menus and keys.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include "common/core/brief_help.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/keys.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/block_buffers_window.h"
#include "common/text_windows/parameters_window.h"
#include "common/testing/prompt_recorder.h"
#include "word_processor/core/graphical_button.h"
#include "word_processor/core/help_topics.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/main_window/choosers.h"
#include "word_processor/main_window/command_panels.h"
#include "word_processor/main_window/help_window.h"
#include "word_processor/main_window/held_positions_window.h"
#include "word_processor/main_window/main_commands.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribePanelsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmCommandPanel::setRunner({});
    frmShortcuts::setRunner({});
    frmTreeHelp::setRunner({});
    frmMoreCommands::setRunner({});
    frmHoldPosition::setRunner({});
    frmBriefHelp::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmBlockBuffs::setRunner({});
    GraphicalButton::setUrlOpener({});
    if (frmHoldPosition *w = frmHoldPosition::current()) delete w;
    ScribeTest::TearDown();
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
  // A document holding "document text" and the text buffers (Alt+F12)
  // beside the main window, box 1 holding "buffer one" and the focus.
  // On show, as the program is: its menu keys reach every window of it.
  void openBuffersBesideMain(TextControl *&doc, frmBlockBuffs *&w, TextControl *&box) {
    blockBuffers() = BlockBufferState{};
    start(writeFile(QStringLiteral("a.txt"), "document text"));
    ASSERT_TRUE(active());
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    doc = active()->TXTextControl1;
    doc->setSelStart(0);
    QTest::keyClick(doc->editor(), Qt::Key_F12, Qt::AltModifier);
    w = frmBlockBuffs::loaded();
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    box = w->cmdTextBox[0];
    box->setText(QStringLiteral("buffer one"));
    box->editor()->setFocus();
  }
  // The help window's "&Save file", the tree picker answering `name`.
  void saveHelpFileAs(frmTreeHelp &w, const QString &name) {
    frmGetFileFromTree::setRunner([this, name](frmGetFileFromTree &p) {
      p.SetTreePath(folder());
      p.txtFileName->setText(name);
      p.Accept();
    });
    QAction *save = w.findChild<QAction *>(QStringLiteral("mnuSaveFile"));
    ASSERT_TRUE(save);
    save->trigger();
  }
};

TEST_F(ScribePanelsTest, TheBuffersPanelRunsItsButtonsByLetterAndOpensTheirWindowsModal) {
  start(writeFile(QStringLiteral("a.txt"), "text to hold"));
  ASSERT_TRUE(active());
  int panels = 0;
  bool modalWhileOpen = false;
  frmHoldPosition::setRunner([&](frmHoldPosition &w) {
    modalWhileOpen = true;
    EXPECT_EQ(w.igBookmarks->rowCount(), 1);
  });
  frmCommandPanel::setRunner([&](frmCommandPanel &w) {
    ++panels;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Buffers"));
    EXPECT_EQ(G().ModalPanelOpen, 1);
    GraphicalButton *hold = w.button(QStringLiteral("gbHold"));
    ASSERT_TRUE(hold);
    // Shift+H on any button runs the button of H: the hold command, modal now.
    QTest::keyClick(w.button(QStringLiteral("gbBlock")), Qt::Key_H, Qt::ShiftModifier);
    EXPECT_TRUE(modalWhileOpen);
    w.close();
  });
  main->RunDockstripCommand(12);
  EXPECT_EQ(panels, 1);
  EXPECT_EQ(G().ModalPanelOpen, 0);
  // The Editors panel leaves the flag alone; X closes any panel.
  frmCommandPanel::setRunner([&](frmCommandPanel &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Editors"));
    EXPECT_EQ(G().ModalPanelOpen, 0);
    EXPECT_TRUE(w.RunLetter(u'x'));
    EXPECT_FALSE(w.RunLetter(u'Q'));
  });
  main->RunDockstripCommand(14);
  frmCommandPanel::setRunner([&](frmCommandPanel &w) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("File management"));
    EXPECT_TRUE(w.button(QStringLiteral("gbSeeker")));
  });
  main->RunDockstripCommand(16);
}

// In a buffer box Ctrl+F is the find dialog and Ctrl+R the replace dialog;
// "Block &1" puts the box into the document and typing goes on there.
TEST_F(ScribePanelsTest, BufferBoxFindIsTheFindDialogAndBlockOneLeavesTheDocumentToTypeIn) {
  TextControl *doc = nullptr, *box = nullptr;
  frmBlockBuffs *w = nullptr;
  ASSERT_NO_FATAL_FAILURE(openBuffersBesideMain(doc, w, box));
  QList<bool> replacing;
  FindReplaceDialog::setRunner([&](FindReplaceDialog &d) { replacing << !d.txtReplace->isHidden(); });
  QTest::keyClick(box->editor(), Qt::Key_F, Qt::ControlModifier);
  QTest::keyClick(box->editor(), Qt::Key_R, Qt::ControlModifier);
  FindReplaceDialog::setRunner({});
  EXPECT_EQ(replacing, (QList<bool>{false, true}));
  // The buffers the window the user works in, as a click there makes them.
  QApplication::setActiveWindow(w);
  box->editor()->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), box->editor());
  box->setSelStart(0);
  for (QAction *a : w->menuBar->actions())
    if (a->text() == QStringLiteral("Block &1")) a->trigger();
  EXPECT_EQ(doc->text(), QStringLiteral("buffer onedocument text"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == main.get(); }));
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("X"));
  EXPECT_EQ(box->text(), QStringLiteral("buffer one"));
  EXPECT_EQ(doc->text(), QStringLiteral("buffer oneXdocument text"));
  w->close();
  QApplication::processEvents();
  blockBuffers() = BlockBufferState{};
}

// "St&ore in buffer" (Ctrl+Shift+C) while the buffers are open adds the
// selection to the box: what is selected in the box stays.
TEST_F(ScribePanelsTest, AStoreIntoAnOpenBoxKeepsWhatIsSelectedThere) {
  TextControl *doc = nullptr, *box = nullptr;
  frmBlockBuffs *w = nullptr;
  ASSERT_NO_FATAL_FAILURE(openBuffersBesideMain(doc, w, box));
  box->selectAll();
  doc->setSelStart(0);
  doc->setSelLength(8);
  QTest::keyClick(doc->editor(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(blockBuffers().next, 1);
  EXPECT_EQ(box->text(), QStringLiteral("documentbuffer one"));
  w->close();
  QApplication::processEvents();
  EXPECT_TRUE(blockBuffers().text[0].contains("buffer one"));
  blockBuffers() = BlockBufferState{};
}

// The text buffers beside the main window ("&Block buffers", Alt+F12 in
// the text) keep their boxes' keys from the program's menu keys: F1 gives
// the key help, Ctrl+A selects the box's text, Ctrl+S saves the box, and
// the document is left alone.
TEST_F(ScribePanelsTest, TheBufferBoxesKeysBesideTheMainWindowAreTheBoxesNotTheMenus) {
  TextControl *doc = nullptr, *box = nullptr;
  frmBlockBuffs *w = nullptr;
  ASSERT_NO_FATAL_FAILURE(openBuffersBesideMain(doc, w, box));
  box->setSelStart(2);
  int programHelps = 0, saveAsks = 0;
  frmTreeHelp::setRunner([&](frmTreeHelp &help) {
    ++programHelps;
    help.close();
  });
  frmMyGetFile::setRunner([&](frmMyGetFile &picker) {
    ++saveAsks;
    picker.close();
  });
  prompts().clear();
  QTest::keyClick(box->editor(), Qt::Key_F1);
  EXPECT_EQ(programHelps, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, blockBufferKeysText());
  QTest::keyClick(box->editor(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(box->selLength(), box->textLength());
  EXPECT_EQ(doc->selLength(), 0);
  QTest::keyClick(box->editor(), Qt::Key_S, Qt::ControlModifier);
  frmMyGetFile::setRunner({});
  EXPECT_EQ(saveAsks, 1);
  EXPECT_EQ(doc->text(), QStringLiteral("document text"));
  w->close();
  QApplication::processEvents();
  blockBuffers() = BlockBufferState{};
}

TEST_F(ScribePanelsTest, AStoreWhileTheBuffersPanelIsOpenShowsTheBuffersAboveIt) {
  blockBuffers() = BlockBufferState{};
  start(writeFile(QStringLiteral("a.txt"), "keep this"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  int buffersShown = 0;
  QString first;
  frmBlockBuffs::setRunner([&](frmBlockBuffs &w) {
    ++buffersShown;
    // Shown modal (the runner stands for its own event loop), above the
    // panel, with the stored text in its first box.
    first = w.cmdTextBox[0]->text();
    w.close();
  });
  frmCommandPanel::setRunner([&](frmCommandPanel &w) {
    t->setSelStart(0);
    t->setSelLength(4);
    QTest::keyClick(t->editor(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(buffersShown, 1);
    // The panel's "Block buffers" letter opens the same window modal.
    EXPECT_TRUE(w.RunLetter(u'b'));
    EXPECT_EQ(buffersShown, 2);
    w.close();
  });
  main->RunDockstripCommand(12);
  EXPECT_EQ(first, QStringLiteral("keep"));
  EXPECT_EQ(blockBuffers().next, 1);
  EXPECT_FALSE(frmBlockBuffs::loaded());
  blockBuffers() = BlockBufferState{};
}

TEST_F(ScribePanelsTest, TheSearchesPanelsLettersAndItsButtonsWithoutOne) {
  start(writeFile(QStringLiteral("a.txt"), "abc"));
  G().settings.set(1063, 1);
  int finds = 0;
  frmFindOpSelect::setRunner([&](frmFindOpSelect &w) {
    ++finds;
    w.Choose(11);
  });
  frmCommandPanel::setRunner([&](frmCommandPanel &w) {
    EXPECT_EQ(G().ModalPanelOpen, 1);
    QTest::keyClick(w.button(QStringLiteral("gbLocate")), Qt::Key_F, Qt::ShiftModifier);
    EXPECT_EQ(finds, 1);
    EXPECT_TRUE(w.button(QStringLiteral("gbEmbedded")));
    EXPECT_TRUE(w.button(QStringLiteral("gbHTML")));
    // A click runs the button's command.
    QTest::mouseClick(w.button(QStringLiteral("gbFind")), Qt::LeftButton);
    EXPECT_EQ(finds, 2);
  });
  main->RunDockstripCommand(11);
}

TEST_F(ScribePanelsTest, KeyShortcutsAreSetForTheChosenKeyAndTheSwitchIsKept) {
  start();
  G().settings.set(866, 3);
  frmShortcuts::setRunner([](frmShortcuts &w) {
    EXPECT_EQ(w.lstKeyShortcut->count(), 12);
    EXPECT_EQ(w.lstFunction->count(), 16);
    EXPECT_EQ(w.lstKeyShortcut->item(11)->text(), QStringLiteral("  Alt-Back"));
    EXPECT_EQ(w.lstFunction->item(15)->text(), QStringLiteral("  Force Font"));
    w.lstKeyShortcut->setCurrentRow(9);  // Alt-M
    EXPECT_EQ(w.lstFunction->currentRow(), 3);
    w.lstFunction->setCurrentRow(0);
    QTest::keyClick(w.lstFunction, Qt::Key_Return);
    w.lstKeyShortcut->setCurrentRow(11);
    w.lstFunction->setCurrentRow(12);
    prompts().queueAnswer(mb::Yes);  // Alt-Back from the mini texts
    QTest::keyClick(w.lstFunction, Qt::Key_Minus);
    w.chkUseShortcuts->setChecked(true);
  });
  ASSERT_TRUE(Host::current().showSharedWindow(QStringLiteral("KeyShortcuts")));
  EXPECT_EQ(G().settings.number(866), 0);
  EXPECT_EQ(G().settings.number(1013), 12);
  EXPECT_EQ(G().settings.number(856), 1);
}

// A shortcut takes a key from its own command in the text only when the user
// says Yes; every key the window lists then runs its shortcut in the text.
TEST_F(ScribePanelsTest, KeyShortcutsAskBeforeTakingAKeyFromItsOwnCommandAndEachKeyListedRunsItsShortcut) {
  start(writeFile(QStringLiteral("a.txt"), "abcdef"));
  ASSERT_TRUE(active());
  // Whether the text takes the Alt key ahead of the menu bar.
  const auto textClaims = [this](int key) { return active()->handlesKey(key, 4); };
  // Without a shortcut Alt+Backspace stays the menu's (the mini texts).
  EXPECT_FALSE(textClaims(vk::Backspace));
  int shown = 0;
  frmShortcuts::setRunner([&](frmShortcuts &w) {
    ++shown;
    // Alt-M (More commands) to "Switch Letters": No keeps the key's own command.
    w.lstKeyShortcut->setCurrentRow(9);
    w.lstFunction->setCurrentRow(12);
    prompts().clear();
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.lstFunction, Qt::Key_Return);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text,
              QStringLiteral("Alt-M runs \"More commands\" in the text.\r\n\r\nGive the key to \"Switch Letters\" instead?"));
    EXPECT_EQ(G().settings.number(866), 0);
    EXPECT_EQ(w.lstFunction->currentRow(), 0);
    // Alt-C (comment marker) and Alt-X (switch focus) given away with Yes.
    for (int row : {6, 5}) {
      w.lstKeyShortcut->setCurrentRow(row);
      w.lstFunction->setCurrentRow(12);
      prompts().clear();
      prompts().queueAnswer(mb::Yes);
      QTest::keyClick(w.lstFunction, Qt::Key_Return);
      EXPECT_EQ(prompts().messages.size(), 1);
    }
    // Alt-Back opens the mini texts from the Insert menu: given away with
    // Yes too.
    w.lstKeyShortcut->setCurrentRow(11);
    w.lstFunction->setCurrentRow(12);
    prompts().clear();
    prompts().queueAnswer(mb::Yes);
    w.cmdOk->click();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text,
              QStringLiteral("Alt-Back runs \"Mini text files\" in the text.\r\n\r\nGive the key to \"Switch Letters\" instead?"));
    // Setting a key to the shortcut it has asks nothing either.
    w.lstKeyShortcut->setCurrentRow(6);
    prompts().clear();
    w.cmdOk->click();
    EXPECT_TRUE(prompts().messages.isEmpty());
    w.cmdClose->click();
  });
  frmParameters::setRunner([](frmParameters &w) {
    QAction *item = w.findChild<QAction *>(QStringLiteral("mnuShortcuts"));
    ASSERT_TRUE(item);
    item->trigger();
    w.cmdExit->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  frmParameters::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(G().settings.number(863), 12);
  EXPECT_EQ(G().settings.number(862), 12);
  EXPECT_EQ(G().settings.number(1013), 12);
  // Each of the three keys now switches the letters round the caret.
  TextControl *t = active()->TXTextControl1;
  // The text claims each key ahead of the menu bar, where Alt+Backspace
  // opens the mini texts.
  for (int key : {int('C'), int('X'), vk::Backspace}) EXPECT_TRUE(textClaims(key)) << key;
  const struct {
    Qt::Key key;
    const char *text;
  } presses[] = {{Qt::Key_C, "bacdef"}, {Qt::Key_X, "bcadef"}, {Qt::Key_Backspace, "bcdaef"}};
  int caret = 1;
  for (const auto &p : presses) {
    SCOPED_TRACE(p.text);
    t->setSelStart(caret++);
    QTest::keyClick(t->editor(), p.key, Qt::AltModifier);
    EXPECT_EQ(t->text(), QLatin1String(p.text));
  }
}

TEST_F(ScribePanelsTest, TheGraphicalButtonHoversClicksOnSpaceOnceAndOpensItsAddress) {
  GraphicalButton b(QStringLiteral("Caption"));
  b.resize(120, 40);
  b.show();
  QPixmap normal(8, 8), hover(8, 8);
  normal.fill(Qt::red);
  hover.fill(Qt::blue);
  b.setPicture(normal);
  b.setPictureHover(hover);
  int clicks = 0;
  QObject::connect(&b, &QAbstractButton::clicked, [&clicks] { ++clicks; });
  QList<std::pair<QString, bool>> opened;
  GraphicalButton::setUrlOpener([&opened](const QString &url, bool mail) { opened.append({url, mail}); });
  QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
  QApplication::sendEvent(&b, &enter);
  EXPECT_TRUE(b.mouseOver());
  EXPECT_EQ(b.shownPicture().toImage().pixelColor(0, 0), QColor(Qt::blue));
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&b, &leave);
  EXPECT_FALSE(b.mouseOver());
  EXPECT_EQ(b.shownPicture().toImage().pixelColor(0, 0), QColor(Qt::red));
  // Space clicks at once, its auto-repeat does not, its release unpresses.
  QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(&b, &space);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(b.pressedDown());
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
  QApplication::sendEvent(&b, &repeat);
  EXPECT_EQ(clicks, 1);
  QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
  QApplication::sendEvent(&b, &up);
  EXPECT_FALSE(b.pressedDown());
  // The right button neither presses nor clicks; a release outside clicks not.
  QTest::mouseClick(&b, Qt::RightButton);
  EXPECT_EQ(clicks, 1);
  QTest::mousePress(&b, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(&b, Qt::LeftButton, {}, QPoint(500, 5));
  EXPECT_EQ(clicks, 1);
  b.setUrl(QStringLiteral("mailto:a@b.c"));
  QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(clicks, 2);
  b.setUrl(QStringLiteral("MAILTO:a@b.c"));
  QTest::mouseClick(&b, Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_EQ(opened.size(), 2);
  EXPECT_TRUE(opened[0].second);
  EXPECT_FALSE(opened[1].second);  // capitals go to the browser
  // The picture's own size, and a face below 10 pixels grows.
  QPixmap big(48, 48);
  b.setPictureSize(2);
  b.setPicture(big);
  EXPECT_EQ(b.pictureSize(), QSize(48, 48));
  b.resize(4, 4);
  EXPECT_GE(b.width(), 10);
  EXPECT_GE(b.height(), 10);
}

TEST_F(ScribePanelsTest, TheFaceLayoutPutsThePictureBesideOrAboveTheCaption) {
  const ButtonFaceLayout left = layoutButtonFace(100, 48, QSize(32, 32), QSize(40, 14), 1);
  EXPECT_EQ(left.picture, QRect(4 + (92 - 76) / 2, 4 + (40 - 32) / 2, 32, 32));
  EXPECT_EQ(left.caption.left(), left.picture.right() + 1 + 4);
  const ButtonFaceLayout above = layoutButtonFace(100, 100, QSize(32, 32), QSize(40, 14), 0);
  EXPECT_EQ(above.caption.top(), above.picture.bottom() + 1 + 4);
  const ButtonFaceLayout none = layoutButtonFace(100, 48, QSize(), QSize(40, 14), 1);
  EXPECT_TRUE(none.picture.isNull());
  EXPECT_EQ(none.caption, QRect(4 + 26, 4 + 13, 40, 14));
}

// The help window (Misc "Show help text") takes the program's window
// style as it opens: white in the flat style, its own look with the
// button colours on.
TEST_F(ScribePanelsTest, TheHelpWindowTakesTheWindowStyle) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::HelpTextFile, writeFile(QStringLiteral("VH_Scribe_Help.rtf"), "{\\rtf1\\ansi \\u167?1.1 New\\par Text\\par}"));
  const QColor own = QApplication::palette().color(QPalette::Window);
  struct Case {
    int colours, flat;
    QColor window;
  };
  const Case cases[] = {{0, 1, Qt::white}, {1, 1, own}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.colours);
    G().settings.set(line::ButtonColours, c.colours);
    G().settings.set(line::Windows10Style, c.flat);
    QColor window;
    frmTreeHelp::setRunner([&](frmTreeHelp &w) { window = w.palette().color(QPalette::Window); });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Text")));
    EXPECT_EQ(window, c.window);
  }
}

TEST_F(ScribePanelsTest, HelpOpensAtTheWholeCodeAndAFailedSaveIsSaidAndChangesNothing) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  const QString help = writeFile(QStringLiteral("VH_Scribe_Help.rtf"),
                                 "{\\rtf1\\ansi \\u167?1.10 Save all\\par Text ten\\par \\u167?1.1 New\\par Text one\\par}");
  G().settings.set(line::HelpTextFile, help);
  HelpTopic() = QStringLiteral("1.1");
  QString selected;
  frmTreeHelp::setRunner([&](frmTreeHelp &w) {
    selected = w.rtfHelp->textCursor().block().text();
    EXPECT_GE(w.tvTopics->topLevelItemCount(), 2);
    ASSERT_TRUE(w.findChild<QMenuBar *>(QStringLiteral("mnuScribeHelp")));
    // Saving into a folder's name fails: said, the path kept.
    QDir().mkdir(path(QStringLiteral("adir")));
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      p.SetTreePath(folder());
      p.txtFileName->setText(QStringLiteral("adir"));
      p.Accept();
    });
    prompts().clear();
    SaveHelpAs(w);
    EXPECT_FALSE(prompts().messages.isEmpty());
    EXPECT_EQ(G().settings.text(line::HelpTextFile), help);
    // A good save writes the text and takes the new path.
    frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
      p.SetTreePath(folder());
      p.txtFileName->setText(QStringLiteral("copy.rtf"));
      p.Accept();
    });
    SaveHelpAs(w);
    EXPECT_EQ(G().settings.text(line::HelpTextFile), path(QStringLiteral("copy.rtf")));
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Text")));
  EXPECT_EQ(selected, QStringLiteral("\u00a71.1 New"));
  EXPECT_TRUE(HelpTopic().isEmpty());
  EXPECT_TRUE(readFile(QStringLiteral("copy.rtf")).startsWith("{\\rtf"));
  // A topic the text lacks is said; a missing help file is named.
  HelpTopic() = QStringLiteral("9.9");
  frmTreeHelp::setRunner([](frmTreeHelp &) {});
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Text")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No (further) find for :  \r\n\r\n\"9.9\""));
  G().settings.set(line::HelpTextFile, path(QStringLiteral("missing.rtf")));
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Text")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("missing.rtf")));
}

// "&Save file" writes the format the name asks for: under a .docx name a
// Word file, and where no converter is installed nothing, said so, rather
// than rich text under a Word file's name.
TEST_F(ScribePanelsTest, SavingTheHelpTextUnderAWordNameWithoutTheConverterIsSaidAndWritesNothing) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  const QString help = writeFile(QStringLiteral("VH_Scribe_Help.rtf"), "{\\rtf1\\ansi \\u167?1.1 New\\par Text one\\par}");
  G().settings.set(line::HelpTextFile, help);
  setOfficeProgramLookup([] { return QString(); });
  bool ran = false;
  frmTreeHelp::setRunner([&](frmTreeHelp &w) {
    ran = true;
    prompts().clear();
    saveHelpFileAs(w, QStringLiteral("help.docx"));
    EXPECT_FALSE(prompts().messages.isEmpty());
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Text")));
  setOfficeProgramLookup({});
  frmGetFileFromTree::setRunner({});
  EXPECT_TRUE(ran);
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("help.docx"))));
  EXPECT_EQ(G().settings.text(line::HelpTextFile), help);
}

// "&Save file" onto the help file shown leaves the file as it is: the text
// cannot be edited there, and written back it would lose what the window
// does not keep (here a group of the file's own).
TEST_F(ScribePanelsTest, SavingTheHelpTextOntoItsOwnFileLeavesTheFileWhole) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  const QByteArray bytes = "{\\rtf1\\ansi {\\*\\vhnote kept words}\\u167?1.1 New\\par Text one\\par}";
  const QString help = writeFile(QStringLiteral("VH_Scribe_Help.rtf"), bytes);
  G().settings.set(line::HelpTextFile, help);
  bool ran = false;
  frmTreeHelp::setRunner([&](frmTreeHelp &w) {
    ran = true;
    prompts().queueAnswer(mb::Yes);  // the picker asks before it names a file that exists
    saveHelpFileAs(w, QStringLiteral("VH_Scribe_Help.rtf"));
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Text")));
  frmGetFileFromTree::setRunner({});
  EXPECT_TRUE(ran);
  EXPECT_EQ(readFile(QStringLiteral("VH_Scribe_Help.rtf")), bytes);
  EXPECT_EQ(G().settings.text(line::HelpTextFile), help);
}

TEST_F(ScribePanelsTest, AHelpTextTooLargeToShowIsNamedAndNoWindowOpens) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  const QString help = path(QStringLiteral("VH_Scribe_Help.rtf"));
  {
    // A sparse file: large on paper, nothing written.
    QFile f(help);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(kLargestHelpText + 1));
  }
  G().settings.set(line::HelpTextFile, help);
  int opened = 0;
  frmTreeHelp::setRunner([&](frmTreeHelp &) { ++opened; });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Text")));
  EXPECT_EQ(opened, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The help text is too large to be shown:")));
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("VH_Scribe_Help.rtf")));
  EXPECT_EQ(QFileInfo(help).size(), kLargestHelpText + 1);
  // The same file cut to an ordinary size opens.
  {
    QFile f(help);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.resize(0));
    f.write("{\\rtf1\\ansi \\u167?1 New\\par Text\\par}");
  }
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Text")));
  EXPECT_EQ(opened, 1);
}

TEST_F(ScribePanelsTest, TheBriefHelpOffersMoreCommandsWithoutRunningTheirChoice) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  TextControl *t = active()->TXTextControl1;
  int more = 0;
  frmMoreCommands::setRunner([&](frmMoreCommands &w) {
    ++more;
    w.igCommands->setCurrentCell(4, 0);
    w.Proceed();
  });
  frmBriefHelp::setRunner([](frmBriefHelp &w) {
    QAction *item = nullptr;
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QStringLiteral("&More commands")) item = a;
    ASSERT_TRUE(item);
    item->trigger();
    w.Exit();
  });
  QTest::keyClick(t->editor(), Qt::Key_H, Qt::AltModifier);
  EXPECT_EQ(more, 1);
  EXPECT_EQ(t->text(), QStringLiteral("x"));  // row 5's brackets did not run
}

TEST_F(ScribePanelsTest, MoreCommandsFromTheMainCommandsWindowRunsNothingAndBothClose) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  TextControl *t = active()->TXTextControl1;
  int more = 0;
  frmMoreCommands::setRunner([&](frmMoreCommands &w) {
    ++more;
    w.igCommands->setCurrentCell(4, 0);
    w.Proceed();
  });
  frmMainCommands::setRunner([](frmMainCommands &w) {
    QAction *item = w.findChild<QAction *>(QStringLiteral("mnuMoreCommands"));
    ASSERT_TRUE(item);
    item->trigger();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MainCommands")));
  frmMainCommands::setRunner({});
  EXPECT_EQ(more, 1);
  EXPECT_EQ(t->text(), QStringLiteral("x"));
}

TEST_F(ScribePanelsTest, TheShippedHelpTextHasASectionForEveryCommandCode) {
  QFile shipped(QStringLiteral(VH_PROJECT_DIR "/word_processor/VH_Scribe_Help.rtf"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  QTextDocument doc;
  rtf::read(shipped.readAll(), &doc);
  const QString text = doc.toPlainText();
  for (const DispatchRow &r : dispatchTable()) {
    if (r.kind == DispatchRow::Help) continue;
    EXPECT_GE(findHelpTopic(text, QStringLiteral("\u00a7") + QLatin1String(r.code)), 0) << r.code;
  }
  EXPECT_GE(findHelpTopic(text, QStringLiteral("10 Keystrokes")), 0);
  // The topics the program's windows ask for, each a section of its own.
  for (const char *topic : {"7.1", "6.16", "6.17", "4.10", "3.11", "3.17", "6.18", "6.1.1"})
    EXPECT_GE(findHelpTopic(text, QStringLiteral("\u00a7") + QLatin1String(topic)), 0) << topic;
}

}  // namespace
}  // namespace vh::scribe
