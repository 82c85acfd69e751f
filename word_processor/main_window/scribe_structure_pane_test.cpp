// The structure window's text pane with its bars, its keys for the text
// control's dialogs and tools, and the window's display and placement
// commands, all reached from "&Generate structure tree" and the window's
// own menu and keys.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/clipboard_viewer.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/structure_window.h"

namespace vh::scribe {
namespace {

class ScribeStructurePaneKeysTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmDocStruct::setRunner({});
    FindReplaceDialog::setRunner({});
    ParagraphDialog::setRunner({});
    InsertTableDialog::setRunner({});
    BulletsNumberingDialog::setRunner({});
    FontDialog::setRunner({});
    TableFormatDialog::setRunner({});
    SymbolDialog::setRunner({});
    PageSetupDialog::setRunner({});
    ClipboardViewerWindow::setRunner({});
    setUrlOpener({});
    setColourDialog(nullptr);
    structureState() = StructureState();
    ScribeTest::TearDown();
  }
  TextControl *text() const { return active()->TXTextControl1; }
  // The structure window over "\u00A71 One ... \u00A71 Two", run by `run`.
  void openStructure(const std::function<void(frmDocStruct &)> &run) {
    G().settings.set(line::TocMarker, QStringLiteral("\u00A7"));
    text()->setText(QStringLiteral("\u00A71 One\r\nbody\r\n\u00A71 Two\r\nmore"));
    text()->setSelStart(0);
    bool shown = false;
    frmDocStruct::setRunner([&](frmDocStruct &w) {
      shown = true;
      w.show();
      run(w);
      w.close();
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_GenStruct")));
    EXPECT_TRUE(shown);
  }
  static void trigger(frmDocStruct &w, const char *name) {
    QAction *a = w.findChild<QAction *>(QLatin1String(name));
    ASSERT_TRUE(a) << name;
    a->trigger();
  }
  static void press(QWidget *target, int key, Qt::KeyboardModifiers mods) {
    QKeyEvent e(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(target, &e);
  }
};

TEST_F(ScribeStructurePaneKeysTest, ThePaneShowsWithItsBarsAndMarginStripInThePaneColour) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(58, qint64(colourValue(QColor(0x40, 0x80, 0xC0))));
  text()->setZoomFactor(150);
  text()->setPageWidth(10000);
  text()->setPageMarginR(900);
  openStructure([&](frmDocStruct &w) {
    EXPECT_FALSE(w.TXRuler1->isVisibleTo(&w));
    trigger(w, "mnuViewTextInBox");  // F4
    ASSERT_TRUE(w.textPaneShown());
    // The pane lays the text out on the text's own page.
    EXPECT_EQ(w.txtSection->zoomFactor(), 150);
    EXPECT_EQ(w.txtSection->pageWidth(), 10000);
    EXPECT_EQ(w.txtSection->pageMarginR(), 900);
    for (QWidget *bar : {static_cast<QWidget *>(w.TXButtonBar1), static_cast<QWidget *>(w.TXRuler1),
                         static_cast<QWidget *>(w.TXStatusBar1), static_cast<QWidget *>(w.lblLeftMargin)})
      EXPECT_TRUE(bar->isVisibleTo(&w)) << bar->objectName().toStdString();
    EXPECT_EQ(w.TXRuler1->textControl(), w.txtSection);
    EXPECT_EQ(w.TXStatusBar1->textControl(), w.txtSection);
    EXPECT_TRUE(w.TXStatusBar1->lblLine->text().startsWith(QStringLiteral("Line: ")));
    EXPECT_TRUE(w.TXStatusBar1->lblColumn->text().startsWith(QStringLiteral("Col: ")));
    EXPECT_EQ(w.lblLeftMargin->palette().color(QPalette::Window), QColor(0x40, 0x80, 0xC0));
    // A colour chosen for the text paints the strip too.
    setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0x11, 0x22, 0x33)); });
    trigger(w, "mnuTextColour");
    EXPECT_EQ(w.lblLeftMargin->palette().color(QPalette::Window), QColor(0x11, 0x22, 0x33));
    // Alt+F3: page view without the strip, and back.
    press(w.txtSection->editor(), Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(w.txtSection->viewMode(), 2);
    EXPECT_FALSE(w.lblLeftMargin->isVisibleTo(&w));
    press(w.txtSection->editor(), Qt::Key_F3, Qt::AltModifier);
    EXPECT_EQ(w.txtSection->viewMode(), 0);
    EXPECT_TRUE(w.lblLeftMargin->isVisibleTo(&w));
    // The window keeps its smallest size.
    EXPECT_EQ(w.minimumSize(), QSize(twipsToPixels(6400), twipsToPixels(3000)));
  });
}

TEST_F(ScribeStructurePaneKeysTest, AfterDeletedSectionsAndARefreshThePaneHoldsTheTextAsItIsNow) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(531, 1);
  openStructure([&](frmDocStruct &w) {
    trigger(w, "mnuViewTextInBox");
    ASSERT_TRUE(w.textPaneShown());
    w.node(1)->setCheckState(0, Qt::Checked);
    prompts().queueAnswer(mb::Yes);
    trigger(w, "mnuDeleteSections");
    EXPECT_EQ(text()->text(), QStringLiteral("\u00A71 Two\r\nmore"));
    EXPECT_EQ(w.txtSection->text(), text()->text());
    // Typed in the document while the window is open: Refresh shows it.
    text()->setSelStart(text()->textLength());
    text()->setSelText(QStringLiteral(" \U0001F600 \u00E4\u0436"));
    trigger(w, "mnuRefresh");
    EXPECT_EQ(w.txtSection->text(), text()->text());
    // The pane's caret stands just after the heading's level character.
    EXPECT_EQ(w.txtSection->selStart(), 2);
  });
}

TEST_F(ScribeStructurePaneKeysTest, TheSplittersPlaceIsTheOneKeptAtTheLastClosing) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(992, 1);
  G().settings.set(936, 150);
  for (int opening = 0; opening < 2; ++opening) {
    int place = 0;
    openStructure([&](frmDocStruct &w) {
      QCoreApplication::processEvents();
      ASSERT_TRUE(w.textPaneShown());
      place = w.imgSplitH->sizes().value(0);
    });
    EXPECT_EQ(place, 150) << opening;
    EXPECT_EQ(G().settings.number(936), 150) << opening;
  }
}

TEST_F(ScribeStructurePaneKeysTest, ThePaneKeysOpenTheTextControlsDialogsOnThePane) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  QStringList opened;
  QList<TextControl *> on;
  auto record = [&](const char *name) {
    return [&opened, name](auto &) { opened << QLatin1String(name); };
  };
  FindReplaceDialog::setRunner(record("find"));
  ParagraphDialog::setRunner(record("paragraph"));
  InsertTableDialog::setRunner(record("insert table"));
  BulletsNumberingDialog::setRunner(record("bullets"));
  FontDialog::setRunner(record("font"));
  TableFormatDialog::setRunner(record("table"));
  SymbolDialog::setRunner(record("symbol"));
  PageSetupDialog::setRunner(record("page"));
  int viewerCode = -1;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &) { viewerCode = Host::current().DialogResult; });
  QList<QUrl> explored;
  setUrlOpener([&](const QUrl &u) {
    explored << u;
    return true;
  });
  openStructure([&](frmDocStruct &w) {
    trigger(w, "mnuViewTextInBox");
    QWidget *pane = w.txtSection->editor();
    const struct {
      int key;
      Qt::KeyboardModifiers mods;
    } keys[] = {
        {Qt::Key_F, Qt::ControlModifier},  {Qt::Key_R, Qt::ControlModifier},   {Qt::Key_2, Qt::ControlModifier},
        {Qt::Key_4, Qt::ControlModifier},  {Qt::Key_NumberSign, Qt::ControlModifier | Qt::ShiftModifier},
        {Qt::Key_F5, Qt::ControlModifier}, {Qt::Key_0, Qt::ControlModifier},   {Qt::Key_1, Qt::ControlModifier},
        {Qt::Key_Y, Qt::ControlModifier | Qt::AltModifier},                    {Qt::Key_7, Qt::ControlModifier},
    };
    for (const auto &k : keys) press(pane, k.key, k.mods);
    EXPECT_EQ(opened, QStringList({"find", "find", "paragraph", "paragraph", "insert table", "bullets", "font", "font",
                                   "symbol", "page"}));
    // Outside a table the table dialog is refused with the program's warning.
    vh::test::PromptRecorder::current().clear();
    press(pane, Qt::Key_8, Qt::ControlModifier);
    press(pane, Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(vh::test::PromptRecorder::current().messages.size(), 2);
    EXPECT_EQ(vh::test::PromptRecorder::current().messages[0].text,
              QStringLiteral("Cursor not within a table or more than one cell is selected."));
    // Inside one it opens.
    opened.clear();
    w.txtSection->setSelStart(0);
    ASSERT_NE(w.txtSection->tableInsert(2, 2, 0), 0);
    int inTable = 0;
    while (inTable < w.txtSection->textLength() && (w.txtSection->setSelStart(inTable), w.txtSection->tableAtInputPos() == 0))
      ++inTable;
    ASSERT_NE(w.txtSection->tableAtInputPos(), 0);
    press(pane, Qt::Key_8, Qt::ControlModifier);
    EXPECT_EQ(opened, QStringList({"table"}));
    // The clipboard viewer with the pane's code, reset afterwards.
    press(pane, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(viewerCode, 42);
    EXPECT_EQ(Host::current().DialogResult, 0);
    // Ctrl+Alt+X: the active text's folder.
    press(pane, Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_EQ(explored.size(), 1);
    EXPECT_EQ(QFileInfo(explored[0].toLocalFile()).canonicalFilePath(),
              QFileInfo(QFileInfo(active()->caption()).absolutePath()).canonicalFilePath());
    EXPECT_TRUE(w.txtSection->hasFocus() || !w.isActiveWindow());
  });
  // None of it changed the text the window shows.
  EXPECT_EQ(text()->text(), QStringLiteral("\u00A71 One\r\nbody\r\n\u00A71 Two\r\nmore"));
}

TEST_F(ScribeStructurePaneKeysTest, FullRowButtonColourClipboardCentreAndResizeFromTheWindow) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(line::ButtonColours, 1);
  G().settings.set(line::Windows10Style, 0);
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0x20, 0x60, 0x20)); });
  int viewerCode = -1, viewers = 0;
  ClipboardViewerWindow::setRunner([&](ClipboardViewerWindow &) {
    viewerCode = Host::current().DialogResult;
    ++viewers;
  });
  G().settings.set(line::TopicalButtonColour, 0);  // a new settings file: no colour
  openStructure([&](frmDocStruct &w) {
    EXPECT_NE(w.cmdRefresh->palette().color(QPalette::Button), QColor(0, 0, 0));
    const auto fullRow = [&w] {
      return w.treeEntries->style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, w.treeEntries) != 0;
    };
    EXPECT_FALSE(fullRow());
    QAction *highlight = w.findChild<QAction *>(QStringLiteral("mnuHighlightFullRow"));
    ASSERT_TRUE(highlight);
    EXPECT_EQ(highlight->shortcut(), QKeySequence(QStringLiteral("Ctrl+F8")));
    highlight->trigger();
    EXPECT_TRUE(fullRow());
    EXPECT_EQ(G().settings.number(532), 1);
    // "Button colo&ur": the window and its buttons, the exit button apart.
    trigger(w, "mnuButtonColour");
    // The button colour the structure window shares with the topical list;
    // line 34 is reserved and keeps what was read.
    EXPECT_EQ(G().settings.number(line::TopicalButtonColour), colourValue(QColor(0x20, 0x60, 0x20)));
    EXPECT_EQ(G().settings.number(34), 0);
    EXPECT_EQ(w.cmdRefresh->palette().color(QPalette::Button), QColor(0x20, 0x60, 0x20));
    EXPECT_EQ(w.Picture1->palette().color(QPalette::Window), QColor(0x20, 0x60, 0x20));
    EXPECT_EQ(w.cmdCloseWindow->palette().color(QPalette::Button), colourFromValue(0xF7FFFF));
    // "View &Windows clipboard" from the menu and Ctrl+Alt+V on the tree.
    trigger(w, "mnuViewClipboard");
    EXPECT_EQ(viewerCode, 99);
    QTest::keyRelease(w.treeEntries, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(viewers, 2);
    EXPECT_EQ(Host::current().DialogResult, 0);
    // The centring button: nearly the main window's size, over it.
    main->setGeometry(100, 100, 1000, 700);
    w.cmdCentreOnScreen->click();
    EXPECT_EQ(w.width(), main->frameGeometry().width() * 95 / 100);
    EXPECT_EQ(w.height(), main->frameGeometry().height() * 95 / 100);
    EXPECT_EQ(w.frameGeometry().center(), main->frameGeometry().center());
    // The resize entries fill the room beside the main window.
    main->setGeometry(0, 0, 300, 400);
    trigger(w, "mnuResizeRight");
    EXPECT_GE(w.geometry().left(), main->geometry().right()) << w.geometry().left();
    main->setGeometry(500, 0, 290, 400);
    trigger(w, "mnuResizeLeft");
    EXPECT_LE(w.geometry().right(), main->geometry().left()) << w.geometry().right();
  });
  // Shown at the next opening from its settings.
  openStructure([&](frmDocStruct &w) {
    EXPECT_NE(w.treeEntries->style()->styleHint(QStyle::SH_ItemView_ShowDecorationSelected, nullptr, w.treeEntries), 0);
    EXPECT_EQ(w.cmdOutset->palette().color(QPalette::Button), QColor(0x20, 0x60, 0x20));
  });
}

TEST_F(ScribeStructurePaneKeysTest, TheSingleClickAnswerGivenWhileThePaneShowsTakesEffectWhenItHides) {
  start(writeFile(QStringLiteral("a.txt"), "x"));
  G().settings.set(189, 0);
  openStructure([&](frmDocStruct &w) {
    trigger(w, "mnuViewTextInBox");
    vh::test::PromptRecorder::current().queueAnswer(mb::Yes);
    trigger(w, "mnuTreeNodeAction");
    ASSERT_FALSE(vh::test::PromptRecorder::current().messages.isEmpty());
    EXPECT_TRUE(vh::test::PromptRecorder::current().messages.last().text.contains(
        QStringLiteral("N.B.: Auto relocate is not possible when text box is open.")));
    EXPECT_FALSE(structureState().SingleClick) << "off while the pane shows";
    EXPECT_EQ(G().settings.number(189), 1);
    trigger(w, "mnuViewTextInBox");
    EXPECT_TRUE(structureState().SingleClick) << "the answer, not the value kept before";
  });
}

}  // namespace
}  // namespace vh::scribe
