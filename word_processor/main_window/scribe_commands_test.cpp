// The document window's keys, the main window's menus and side bar, a
// clean-up, a Main commands choice and a printout, each reached the way a
// user reaches it.

#include <functional>

#include <QAction>

#include "common/core/quick_undelete.h"
#include "word_processor/core/document_table.h"
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QPdfDocument>
#include <QUrl>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QPrinter>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextTable>
#include <QTextBlock>
#include <QTreeWidget>
#include <QListWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <gtest/gtest.h>

#include "common/text_windows/paragraph_dialogs.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "common/core/brief_help.h"
#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/window_placement.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/text_windows/key_press_strings_window.h"
#include "common/file_dialogs/web_list_window.h"
#include "word_processor/lists_and_settings/pdf_preview.h"
#include "common/core/launcher.h"
#include "common/core/file_helpers.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/testing/layout_check.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/show_text_window.h"
#include "common/text_windows/sorted_list_window.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/core/command_list.h"
#include "word_processor/core/printing.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/editing_aids/sort_windows.h"
#include "word_processor/main_window/main_commands.h"
#include "word_processor/main_window/point_of_exit.h"
#include "word_processor/main_window/menu_table.h"
#include "common/text_windows/parameters_window.h"
#include "common/file_dialogs/program_locations_window.h"
#include "word_processor/text_stores/topical_notes.h"
#include "word_processor/lists_and_settings/output_options.h"
#include "word_processor/main_window/test_scribe.h"
#include "word_processor/structure/words_so_far_window.h"
#include "word_processor/structure/clean_text_window.h"
#include "word_processor/tables/table_convert_params.h"

namespace vh::scribe {
namespace {

using test::ScribeTest;
using vh::test::PromptRecorder;

const QString kNotAvailable = QStringLiteral("This option is not available in the Varnholt suite.");

class ScribeCommandsTest : public ScribeTest {
 protected:
  void SetUp() override {
    ScribeTest::SetUp();
    // The print command's output options choose to print.
    frmPrintExport::setRunner([](frmPrintExport &w) { w.cmdPrint->click(); });
  }
  void TearDown() override {
    frmPrintExport::setRunner({});
    frmCleanText::setRunner({});
    frmMainCommands::setRunner({});
    frmTableConvertParams::setRunner({});
    frmShowText::setRunner({});
    text_viewer::frmShowText::setRunner({});
    frmQuickUndelete::setRunner({});
    setPrintDialogRunner({});
    setFileDialogHook(nullptr);
    ScribeTest::TearDown();
  }
  TextControl *startWith(const QByteArray &text, const QString &name = QStringLiteral("t.txt")) {
    start(writeFile(name, text));
    EXPECT_TRUE(active());
    return active() ? active()->TXTextControl1 : nullptr;
  }
  static void key(TextControl *t, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { QTest::keyClick(t->editor(), k, m); }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
  // "Remove markers / Collect comments" from its menu entry, proceeding
  // with what `choose` sets.
  void cleanWith(const std::function<void(frmCleanText &)> &choose) {
    frmCleanText::setRunner([&choose](frmCleanText &w) {
      choose(w);
      w.cmdProceed_Click();
    });
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  }
};

TEST_F(ScribeCommandsTest, KeysOfTheTableRunTheirCommands) {
  TextControl *t = startWith("pear\r\napple\r\nfig");
  ASSERT_TRUE(t);
  // Ctrl+A selects the whole text, Shift+Alt+S sorts its lines in the
  // order the settings ask for (0 ascending) and "&Copy back" puts them
  // over the selection.
  G().settings.set(488, 0);
  key(t, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(t->selLength(), t->textLength());
  prompts().clear();
  int chooser = 0;
  frmWhichSort::setRunner([&](frmWhichSort &w) {
    ++chooser;
    w.optLines->setChecked(true);
    w.cmdOK->click();
  });
  frmSortInput::setRunner([](frmSortInput &w) {
    w.cmdMarkAll->click();
    w.cmdCopyBack->click();
  });
  key(t, Qt::Key_S, Qt::ShiftModifier | Qt::AltModifier);
  frmWhichSort::setRunner({});
  frmSortInput::setRunner({});
  EXPECT_EQ(chooser, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("apple\r\nfig\r\npear"))) << t->text().toStdString();
  // Ctrl+Shift+8 puts a bracket pair round the caret.
  t->setSelStart(0);
  key(t, Qt::Key_8, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("[]apple")));
  EXPECT_EQ(t->selStart(), 1);
  // Ctrl+Shift+B makes the next letters bold.
  key(t, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->fontBold(), 1);
  // Ctrl+Shift+W opens the word counts, and types nothing.
  prompts().clear();
  const QString before = t->text();
  int counts = 0;
  frmWordsSoFar::setRunner([&](frmWordsSoFar &) { ++counts; });
  key(t, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
  frmWordsSoFar::setRunner({});
  EXPECT_EQ(counts, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(t->text(), before);
}

// The child window's own menu has a close key of its own; the menu bar's
// key is the one a user sees and means.
TEST_F(ScribeCommandsTest, CtrlWInATextOpensTheWebsiteListAndKeepsTheText) {
  TextControl *t = startWith("some text");
  ASSERT_TRUE(t);
  key(t, Qt::Key_W, Qt::ControlModifier);
  // The menu's list, beside the texts.
  ASSERT_TRUE(frmWebList::openBeside());
  EXPECT_TRUE(frmWebList::openBeside()->isVisible());
  frmWebList::openBeside()->close();
  ASSERT_TRUE(active());
  EXPECT_EQ(active()->TXTextControl1->text(), QStringLiteral("some text"));
}

TEST_F(ScribeCommandsTest, KeysOpenTheComponentDialogsAndStepTheZoom) {
  TextControl *t = startWith("some text");
  ASSERT_TRUE(t);
  bool shown = false;
  ParagraphDialog::setRunner([&](ParagraphDialog &d) {
    shown = true;
    d.reject();
  });
  key(t, Qt::Key_4, Qt::ControlModifier);
  ParagraphDialog::setRunner({});
  EXPECT_TRUE(shown);
  EXPECT_FALSE(t->dataChanged());
  // Ctrl+Alt+4 opens the paragraph frames, and changes nothing when left.
  int frames = 0;
  frmFramesDlg::setRunner([&](frmFramesDlg &d) {
    ++frames;
    d.reject();
  });
  const QString paragraph = t->text();
  key(t, Qt::Key_4, Qt::ControlModifier | Qt::AltModifier);
  frmFramesDlg::setRunner({});
  EXPECT_EQ(frames, 1);
  EXPECT_FALSE(t->dataChanged());
  EXPECT_EQ(t->text(), paragraph);
  // Ctrl with the keypad's minus goes one zoom step up, plus one down.
  t->setZoomFactor(100);
  key(t, Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(t->zoomFactor(), 105);
  key(t, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  key(t, Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier);
  EXPECT_EQ(t->zoomFactor(), 95);
  // Alt+Z goes back to the zoom the commands remembered.
  t->setZoomFactor(200);
  key(t, Qt::Key_Z, Qt::AltModifier);
  EXPECT_EQ(t->zoomFactor(), 95);
  // Ctrl+Alt+T hides and shows the tool bar.
  const bool toolbar = main->Picture1->isVisibleTo(main.get());
  key(t, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_NE(main->Picture1->isVisibleTo(main.get()), toolbar);
  // Ctrl+8 outside a table says so.
  prompts().clear();
  key(t, Qt::Key_8, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cursor not within a table")));
}

TEST_F(ScribeCommandsTest, TheRightButtonOpensTheContextMenusWhoseCodesRun) {
  TextControl *t = startWith("some text");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  t->setSelLength(4);
  QTest::mouseClick(t->editor()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  QMenu *selection = active()->findChild<QMenu *>(QStringLiteral("mnuSelOptions"));
  ASSERT_TRUE(selection);
  EXPECT_TRUE(selection->isVisible());
  QAction *bold = active()->findChild<QAction *>(QStringLiteral("popup_1_2"));
  ASSERT_TRUE(bold);
  selection->hide();
  bold->trigger();
  EXPECT_EQ(t->fontBold(), 1);
  EXPECT_TRUE(t->dataChanged());
  // Without a selection the general menu; "Delete ToC" in a text without
  // a table of contents leaves it as it is and says nothing.
  t->setSelLength(0);
  QTest::mouseClick(t->editor()->viewport(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
  QMenu *general = active()->findChild<QMenu *>(QStringLiteral("mnuFile"));
  ASSERT_TRUE(general);
  EXPECT_TRUE(general->isVisible());
  general->hide();
  prompts().clear();
  QAction *toc = active()->findChild<QAction *>(QStringLiteral("popup_2_56"));
  ASSERT_TRUE(toc);
  const QString before = t->text();
  toc->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(t->text(), before);
  // A click closes the open quick-undelete run.
  t->setSelStart(4);
  key(t, Qt::Key_Backspace);
  EXPECT_TRUE(quickUndeleteStore().runOpen);
  QTest::mouseClick(t->editor()->viewport(), Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
  EXPECT_FALSE(quickUndeleteStore().runOpen);
  EXPECT_TRUE(quickUndeleteStore().text.endsWith(QStringLiteral("e\r\n")));
}

TEST_F(ScribeCommandsTest, CtrlShiftEnterTypesItsStringInItsFontAndGoesOnInTheFormer) {
  TextControl *t = startWith("");
  ASSERT_TRUE(t);
  G().settings.set(267, QStringLiteral("Regards"));
  G().settings.set(887, QStringLiteral("Courier New"));
  G().settings.set(888, 20);
  t->setFontSize(11);
  const QString font = t->fontName();
  key(t, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
  QTest::keyClicks(t->editor(), QStringLiteral("x"));
  EXPECT_EQ(t->text(), QStringLiteral("Regards\r\nx"));
  EXPECT_EQ(t->fontName(), font);
  EXPECT_EQ(t->fontSize(), 11);
  t->setSelStart(2);
  EXPECT_EQ(t->fontSize(), 20);
  // An empty string gives the line break alone.
  t->setSelStart(t->textLength());
  key(t, Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("Regards\r\nx\r\n"));
}

// Extended search leaves the altered mark as it was only when the text
// did not change meanwhile.
TEST_F(ScribeCommandsTest, ExtendedSearchKeepsTheAlteredMarkOfAChangedText) {
  TextControl *t = startWith("find me");
  ASSERT_TRUE(t);
  ASSERT_FALSE(t->dataChanged());
  frmFindForm::setRunner([t](frmFindForm &f) {
    t->setDataChanged(true);
    f.close();
  });
  key(t, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(t->dataChanged());
  frmFindForm::setRunner([t](frmFindForm &f) {
    t->setSelStart(0);
    t->setSelLength(4);
    t->setSelText(QStringLiteral("found"));
    f.close();
  });
  key(t, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(t->text(), QStringLiteral("found me"));
  EXPECT_TRUE(t->dataChanged());
  frmFindForm::setRunner({});
}

// Dropped files open as texts; a dropped folder is passed over.
TEST_F(ScribeCommandsTest, DroppedFilesOpenAndADroppedFolderIsPassedOver) {
  start();
  const QString a = writeFile(QStringLiteral("a.txt"), "first");
  const QString b = writeFile(QStringLiteral("b.txt"), "second");
  QDir(folder()).mkpath(QStringLiteral("folder.txt"));
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(a), QUrl::fromLocalFile(path(QStringLiteral("folder.txt"))), QUrl::fromLocalFile(b)});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(main.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(main.get(), &drop);
  EXPECT_EQ(openWindows(), 2);
  ASSERT_TRUE(active());
  EXPECT_EQ(active()->TXTextControl1->text(), QStringLiteral("second"));
}

TEST_F(ScribeCommandsTest, WithoutATextTheTextCommandsDoNothingAndTheOthersWork) {
  start();
  ASSERT_FALSE(active());
  prompts().clear();
  for (const char *name : {"mnuFile_Save", "mnuEdit_Search", "mnuFormat_SortSelection", "mnuMerge_CleanText"})
    EXPECT_TRUE(main->runCommand(QLatin1String(name))) << name;
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(openWindows(), 0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));
  EXPECT_EQ(openWindows(), 1);
}

// With no text open the commands of a text show greyed in their menus,
// rather than do nothing when chosen; with a text they are there again.
TEST_F(ScribeCommandsTest, TextCommandsAreGreyedWhileNoTextIsOpen) {
  start();
  ASSERT_FALSE(active());
  const struct {
    const char *menu, *item;
  } items[] = {{"mnuFile", "mnuFile_Print"},         {"mnuFile", "mnuFile_PageSetup"},
               {"mnuEdit", "mnuEdit_ViewClipboard"}, {"mnuEdit", "mnuEdit_ExtendedSearch"},
               {"mnuInsert", "mnuInsert_TextFrame"}, {"mnuInsert", "mnuInsert_FromSymbolTables"}};
  for (const auto &i : items) {
    SCOPED_TRACE(i.item);
    QMenu *menu = main->menuBar()->findChild<QMenu *>(QLatin1String(i.menu));
    ASSERT_TRUE(menu);
    QAction *a = main->action(QLatin1String(i.item));
    ASSERT_TRUE(a);
    Q_EMIT menu->aboutToShow();
    EXPECT_FALSE(a->isEnabled());
    Q_EMIT menu->aboutToHide();
    EXPECT_TRUE(a->isEnabled());  // its key is live again for the next text
  }
  // The frame's own commands stay.
  QMenu *file = main->menuBar()->findChild<QMenu *>(QStringLiteral("mnuFile"));
  Q_EMIT file->aboutToShow();
  EXPECT_TRUE(main->action(QStringLiteral("mnuFile_New"))->isEnabled());
  Q_EMIT file->aboutToHide();

  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_New")));
  ASSERT_TRUE(active());
  Q_EMIT file->aboutToShow();
  EXPECT_TRUE(main->action(QStringLiteral("mnuFile_Print"))->isEnabled());
  Q_EMIT file->aboutToHide();
}

TEST_F(ScribeCommandsTest, TheViewMenuChecksTheZoomAndTheControlCharacters) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  QMenu *view = main->menuBar()->findChild<QMenu *>(QStringLiteral("mnuView"));
  ASSERT_TRUE(view);
  auto checkedZooms = [this] {
    QStringList on;
    for (int k = 1; k <= 16; ++k)
      if (QAction *a = main->action(QStringLiteral("mnuView_ZoomItem_%1").arg(k)); a && a->isChecked()) on.append(a->text());
    return on;
  };
  t->setZoomFactor(100);
  t->setControlChars(true);
  Q_EMIT view->aboutToShow();
  EXPECT_EQ(checkedZooms(), QStringList{QStringLiteral("100%")});
  EXPECT_TRUE(main->action(QStringLiteral("mnuView_ControlChars"))->isChecked());
  t->setZoomFactor(140);
  t->setControlChars(false);
  Q_EMIT view->aboutToShow();
  EXPECT_TRUE(checkedZooms().isEmpty());
  EXPECT_FALSE(main->action(QStringLiteral("mnuView_ControlChars"))->isChecked());
}

TEST_F(ScribeCommandsTest, CtrlROpensTheTextsOwnReplaceDialog) {
  TextControl *t = startWith("one two one");
  ASSERT_TRUE(t);
  FindReplaceDialog::setRunner([](FindReplaceDialog &d) {
    d.txtFind->setText(QStringLiteral("one"));
    d.txtReplace->setText(QStringLiteral("1"));
    d.replaceAll();
    d.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_Replace")));
  EXPECT_EQ(t->text(), QStringLiteral("1 two 1"));
  EXPECT_TRUE(t->dataChanged());
  FindReplaceDialog::setRunner({});
}

// The auto-correction list of the settings is read at start-up; a word
// ended by a delimiter is corrected (not the first word of the text, not
// another letter case) and the delimiter follows.
TEST_F(ScribeCommandsTest, TypedWordsAreCorrectedByTheListReadAtStartUp) {
  const QString list = writeFile(QStringLiteral("auto.lst"), "; my list\r\nteh\r\nthe\r\n\r\nadn\r\nand\r\n");
  QByteArray settings;
  for (int i = 1; i <= 1245; ++i) settings += (i == 51 ? QByteArray("1") : i == 52 ? list.toUtf8() : QByteArray()) + "\r\n";
  writeFile(kSettingsFileName, settings);
  TextControl *t = startWith("");
  ASSERT_TRUE(t);
  QTest::keyClicks(t->editor(), QStringLiteral("teh cat adn Teh dog teh."));
  EXPECT_EQ(t->text(), QStringLiteral("teh cat and Teh dog the."));
  EXPECT_EQ(t->selStart(), t->textLength());
  // Typographic quotes when the setting asks for them.
  G().settings.set(49, 1);
  QTest::keyClicks(t->editor(), QStringLiteral(" \"x\""));
  EXPECT_TRUE(t->text().endsWith(QStringLiteral(" \u201cx\u201d")));
}

TEST_F(ScribeCommandsTest, InsertSwitchesToOverwritingOnceAPress) {
  TextControl *t = startWith("abc");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  key(t, Qt::Key_Insert);
  QTest::keyClicks(t->editor(), QStringLiteral("X"));
  EXPECT_EQ(t->text(), QStringLiteral("Xbc"));
  key(t, Qt::Key_Insert);
  QTest::keyClicks(t->editor(), QStringLiteral("Y"));
  EXPECT_EQ(t->text(), QStringLiteral("XYbc"));
}

TEST_F(ScribeCommandsTest, BackspacedLettersGoToTheUndeleteTextInReadingOrder) {
  TextControl *t = startWith("");
  ASSERT_TRUE(t);
  QTest::keyClicks(t->editor(), QStringLiteral("xabc"));
  for (int i = 0; i < 3; ++i) key(t, Qt::Key_Backspace);
  EXPECT_EQ(t->text(), QStringLiteral("x"));
  QTest::keyClicks(t->editor(), QStringLiteral("y"));
  EXPECT_EQ(quickUndeleteStore().text, QStringLiteral("abc\r\n"));
  EXPECT_FALSE(quickUndeleteStore().runOpen);
}

TEST_F(ScribeCommandsTest, CtrlAltZShowsTheDeletedLettersAndF12PutsThemBack) {
  TextControl *t = startWith("");
  ASSERT_TRUE(t);
  QTest::keyClicks(t->editor(), QStringLiteral("one two"));
  for (int i = 0; i < 3; ++i) key(t, Qt::Key_Backspace);
  EXPECT_EQ(t->text(), QStringLiteral("one "));
  QString shown;
  frmQuickUndelete::setRunner([&](frmQuickUndelete &w) {
    shown = w.RichTextBox1->text();
    w.RichTextBox1->selectAll();
    w.show();
    QTest::keyClick(w.RichTextBox1->editor(), Qt::Key_F12);
  });
  // The window closes the open run, so its last letters are there.
  key(t, Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(shown, QStringLiteral("two\r\n"));
  EXPECT_EQ(t->text(), QStringLiteral("one two"));
  EXPECT_EQ(SlotOf(active())->Altered, -1);

  // The Edit menu's "Quick Undelete" opens the same window.
  bool opened = false;
  frmQuickUndelete::setRunner([&](frmQuickUndelete &) { opened = true; });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuQuickUndelete")));
  EXPECT_TRUE(opened);
}

// Ctrl+Shift+V puts the clipboard's text in place of the selection without
// its formatting; with no text on the clipboard the selection stays.
TEST_F(ScribeCommandsTest, CtrlShiftVPastesPlainTextAndWithoutTextKeepsTheSelection) {
  TextControl *t = startWith("one two three");
  ASSERT_TRUE(t);
  auto *rich = new QMimeData;
  rich->setHtml(QStringLiteral("<b>bold</b>"));
  rich->setText(QStringLiteral("bold"));
  QApplication::clipboard()->setMimeData(rich);
  t->setSelStart(4);
  t->setSelLength(3);
  key(t, Qt::Key_V, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(t->text(), QStringLiteral("one bold three"));
  t->setSelStart(5);
  EXPECT_FALSE(t->fontBold());
  QApplication::clipboard()->clear();
  G().DocumentSlots[active()->Tag - 1].Altered = 0;
  t->setSelStart(0);
  t->setSelLength(3);
  key(t, Qt::Key_V, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(t->text(), QStringLiteral("one bold three"));
  EXPECT_EQ(t->selLength(), 3);
  EXPECT_EQ(G().DocumentSlots[active()->Tag - 1].Altered, 0);
}

// A plain text on the clipboard, its lines ended as other programs end
// them, goes in as paragraphs both by Ctrl+Shift+V and by the plain paste
// of Ctrl+V (settings line 1067), as Qt's own paste puts them in: never as
// line breaks inside one paragraph.
TEST_F(ScribeCommandsTest, PlainPastesMakeEveryLineEndOfTheClipboardAParagraphEnd) {
  constexpr int pastePlainLine = 1067;
  const QString clips[] = {QStringLiteral("Ünï\tкот\nzwei\n"), QStringLiteral("Ünï\tкот\r\nzwei\r\n"),
                           QStringLiteral("Ünï\tкот\rzwei\r")};
  for (const bool ctrlV : {false, true}) {
    for (const QString &clip : clips) {
      SCOPED_TRACE(QString(clip).replace(QLatin1Char('\r'), QLatin1String("CR")).replace(QLatin1Char('\n'), QLatin1String("LF")).toStdString());
      TextControl *t = active() ? active()->TXTextControl1 : startWith("ab");
      ASSERT_TRUE(t);
      G().settings.set(pastePlainLine, ctrlV ? 1 : 0);
      t->setText(QStringLiteral("ab"));
      QApplication::clipboard()->setText(clip);
      t->setSelStart(1);
      if (ctrlV) key(t, Qt::Key_V, Qt::ControlModifier);
      else key(t, Qt::Key_V, Qt::ShiftModifier | Qt::ControlModifier);
      EXPECT_EQ(t->text(), QStringLiteral("aÜnï\tкот\r\nzwei\r\nb"));
      EXPECT_EQ(t->document()->blockCount(), 3);
    }
  }
}

TEST_F(ScribeCommandsTest, EveryMenuItemIsThereAndAnItemNotBuiltSaysSo) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  for (const MenuDef &m : mainMenus()) {
    QMenu *menu = main->menuBar()->findChild<QMenu *>(QLatin1String(m.name));
    ASSERT_TRUE(menu) << m.name;
    for (const MenuItemDef &i : m.items) {
      if (QByteArrayView(i.name) == "-" || QByteArrayView(i.name) == "mnuView_Zoom") continue;
      QAction *a = main->action(QLatin1String(i.name));
      ASSERT_TRUE(a) << i.name;
      EXPECT_TRUE(menu->actions().contains(a)) << i.name;
      EXPECT_EQ(a->text(), QLatin1String(i.caption)) << i.name;
    }
  }
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_InternalStylesheet")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, kNotAvailable);
  // A built item reaches the text's command: control characters on.
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ControlChars")));
  EXPECT_TRUE(t->controlChars());
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_ZoomItem_2")));
  EXPECT_EQ(t->zoomFactor(), 50);
}

// Alt+F then X leaves the program: no other item of the File menu claims
// the X, or the key would only move between them.
TEST_F(ScribeCommandsTest, TheFileMenusXIsTheExitsAlone) {
  ASSERT_TRUE(startWith("text"));
  QMenu *file = main->menuBar()->findChild<QMenu *>(QStringLiteral("mnuFile"));
  ASSERT_TRUE(file);
  QStringList claiming;
  for (QAction *a : file->actions()) {
    const QString mnemonic = QKeySequence::mnemonic(a->text()).toString().toLower();
    if (mnemonic == QStringLiteral("alt+x")) claiming << a->objectName();
  }
  EXPECT_EQ(claiming, QStringList{QStringLiteral("mnuFile_Exit")});
}

TEST_F(ScribeCommandsTest, CommentedLinesGoFromTheStructureMenuInOneUndoStep) {
  TextControl *t = startWith("keep\r\n;one\r\n;two\r\nlast");
  ASSERT_TRUE(t);
  frmCleanText::setRunner([](frmCleanText &w) {
    w.txtCommentMarker->setText(QStringLiteral(";"));
    w.chkCommentedLines->setChecked(true);
    w.cmdProceed_Click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  EXPECT_EQ(t->text(), QStringLiteral("keep\r\nlast"));
  EXPECT_TRUE(t->dataChanged());
  t->undo();
  EXPECT_EQ(t->text(), QStringLiteral("keep\r\n;one\r\n;two\r\nlast"));
  // Cancel leaves the text as it is.
  frmCleanText::setRunner([](frmCleanText &w) { w.reject(); });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  EXPECT_EQ(t->text(), QStringLiteral("keep\r\n;one\r\n;two\r\nlast"));
}

// A comment after text on a line goes with the rest of that line, and the
// line that follows stays a line of its own.
TEST_F(ScribeCommandsTest, ACommentInsideALineLeavesTheNextLineApart) {
  TextControl *t = startWith("keep; note\r\nnext\r\n;whole\r\nlast");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  cleanWith([](frmCleanText &w) {
    w.txtCommentMarker->setText(QStringLiteral(";"));
    w.chkCommentedLines->setChecked(true);
  });
  EXPECT_EQ(t->text(), QStringLiteral("keep\r\nnext\r\nlast"));
}

// Over a selection that ends inside a long comment, the comment goes and
// the ToC marker selected before it goes too.
TEST_F(ScribeCommandsTest, AMarkerBeforeACommentRunningPastTheSelectionGoesToo) {
  TextControl *t = startWith("\xc2\xa7" "1 ;a long comment here\r\nnext");
  ASSERT_TRUE(t);
  ASSERT_TRUE(t->text().startsWith(QStringLiteral("\u00A71 ;a"))) << t->text().toStdString();
  t->setSelStart(0);
  t->setSelLength(5);
  cleanWith([](frmCleanText &w) {
    w.txtCommentMarker->setText(QStringLiteral(";"));
    w.txtTOC_Marker->setText(QStringLiteral("\u00A7"));
    w.chkCommentedLines->setChecked(true);
    w.chkToCMarkers->setChecked(true);
  });
  EXPECT_EQ(t->text(), QStringLiteral(" \r\nnext"));
}

// The comment keys of "Remove markers / Collect comments" hold in its
// marker boxes too, where the focus is when it opens: Ctrl+A ticks every
// comment and Ctrl+D unticks them, leaving the marker typed as it is.
TEST_F(ScribeCommandsTest, CommentKeysHoldInTheMarkerBoxes) {
  TextControl *t = startWith("keep\r\n;one\r\n;two\r\nlast");
  ASSERT_TRUE(t);
  t->setSelStart(0);
  QList<Qt::CheckState> afterSelect, afterDeselect;
  QString marker;
  frmCleanText::setRunner([&](frmCleanText &w) {
    w.txtCommentMarker->setFocus();
    w.txtCommentMarker->setText(QStringLiteral(";"));
    QTest::keyClick(w.txtCommentMarker, Qt::Key_F12);
    QTest::keyClick(w.txtCommentMarker, Qt::Key_A, Qt::ControlModifier);
    for (int i = 0; i < w.lstComments->count(); ++i) afterSelect << w.lstComments->item(i)->checkState();
    w.txtCommentMarker->setCursorPosition(0);
    QTest::keyClick(w.txtCommentMarker, Qt::Key_D, Qt::ControlModifier);
    for (int i = 0; i < w.lstComments->count(); ++i) afterDeselect << w.lstComments->item(i)->checkState();
    marker = w.txtCommentMarker->text();
    w.reject();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  EXPECT_EQ(afterSelect, (QList<Qt::CheckState>{Qt::Checked, Qt::Checked}));
  EXPECT_EQ(afterDeselect, (QList<Qt::CheckState>{Qt::Unchecked, Qt::Unchecked}));
  EXPECT_EQ(marker, QStringLiteral(";"));
  EXPECT_EQ(t->text(), QStringLiteral("keep\r\n;one\r\n;two\r\nlast"));
}

// A clean-up over a table never breaks it: a marker inside a cell goes no
// further than its cell, and new lines made spaces leave the cells apart.
TEST_F(ScribeCommandsTest, CleanUpsOverATableLeaveItWhole) {
  start(writeFile(QStringLiteral("t.rtf"),
                  "{\\rtf1\\ansi ;gone\\par\\trowd\\cellx1000\\cellx2000 \\intbl ;cell\\cell two\\cell\\row\\pard after\\par}"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(0);
  frmCleanText::setRunner([](frmCleanText &w) {
    w.txtCommentMarker->setText(QStringLiteral(";"));
    w.chkCommentedLines->setChecked(true);
    w.chkNL2Space->setChecked(true);
    w.cmdProceed_Click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  EXPECT_FALSE(t->text().contains(QStringLiteral("gone"))) << t->text().toStdString();
  EXPECT_TRUE(t->text().contains(QStringLiteral("two")));
  EXPECT_TRUE(t->text().contains(QStringLiteral("after")));
  QTextCursor c(t->document());
  c.setPosition(t->document()->toPlainText().indexOf(QStringLiteral("two")));
  ASSERT_TRUE(c.currentTable());
  EXPECT_EQ(c.currentTable()->rows(), 1);
  EXPECT_EQ(c.currentTable()->columns(), 2);
}

// Special spaces made normal keep each character's format, several in one
// paragraph and run as well as across runs, in one undo step.
TEST_F(ScribeCommandsTest, NonBreakingSpacesMadeNormalKeepTheirRunsFormats) {
  start(writeFile(QStringLiteral("s.rtf"), "{\\rtf1\\ansi a\\~b\\~c {\\b d\\~e\\~f}\\~g\\~h\\par {\\i i\\~j}\\par}"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  const QString before = t->text();
  ASSERT_EQ(before.count(QChar(0x00A0)), 7) << before.toStdString();
  t->setSelStart(0);
  frmCleanText::setRunner([](frmCleanText &w) {
    w.chkNonBreaking->setChecked(true);
    w.cmdProceed_Click();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("[ 7 ] non-breaking spaces"))) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("a b c d e f g h\r\ni j"))) << t->text().toStdString();
  const QString raw = t->document()->toRawText();
  for (qsizetype i = 0; i + 1 < raw.size(); ++i) {
    if (raw[i] == QChar(0x2029)) continue;  // a paragraph's format, not a character's
    QTextCursor c(t->document());
    c.setPosition(int(i) + 1);
    const bool bold = i >= raw.indexOf(u'd') && i <= raw.indexOf(u'f');
    const bool italic = i >= raw.indexOf(u'i') && i <= raw.indexOf(u'j');
    EXPECT_EQ(c.charFormat().fontWeight() == QFont::Bold, bold) << "at " << i;
    EXPECT_EQ(c.charFormat().fontItalic(), italic) << "at " << i;
  }
  t->undo();
  EXPECT_EQ(t->text(), before);
}

// Several clean-ups in one command: each reads the text as the one before
// left it, the formats stay, and one undo gives the text back.
TEST_F(ScribeCommandsTest, CleanUpsOneAfterAnotherEachFindTheTextTheLastLeft) {
  start(writeFile(QStringLiteral("c.rtf"),
                  "{\\rtf1\\ansi a\\~b {\\b c\\~d}\\par ;x\\~y\\par {\\i e\\~;f}\\par ;\\~z\\par last\\par}"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  const QString before = t->text();
  t->setSelStart(0);
  frmCleanText::setRunner([](frmCleanText &w) {
    w.chkNonBreaking->setChecked(true);
    w.txtCommentMarker->setText(QStringLiteral(";"));
    w.chkCommentedLines->setChecked(true);
    w.cmdProceed_Click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  // The comment inside "e ;f" takes the rest of that line, not its end.
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("a b c d\r\ne \r\nlast"))) << t->text().toStdString();
  const QString raw = t->document()->toRawText();
  QTextCursor c(t->document());
  c.setPosition(int(raw.indexOf(u'd')) + 1);
  EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
  c.setPosition(int(raw.indexOf(u'e')) + 2);
  EXPECT_TRUE(c.charFormat().fontItalic());
  t->undo();
  EXPECT_EQ(t->text(), before);
}

// A selection that reaches into a table is not sorted: the table stays
// whole and the text as it was.
TEST_F(ScribeCommandsTest, ASortOverATableIsRefusedAndLeavesItWhole) {
  start(writeFile(QStringLiteral("t.rtf"),
                  "{\\rtf1\\ansi zeta\\par alpha\\par\\trowd\\cellx1000\\cellx2000 \\intbl b\\cell a\\cell\\row\\pard after\\par}"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  const QString before = t->text();
  t->setSelStart(0);
  t->setSelLength(t->textLength());
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_SortSelection")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The selection reaches into a table")));
  EXPECT_EQ(t->text(), before);
  QTextCursor c(t->document());
  c.setPosition(t->document()->toPlainText().indexOf(QStringLiteral("after")) - 2);
  ASSERT_TRUE(c.currentTable());
  EXPECT_EQ(c.currentTable()->columns(), 2);
}

// Ctrl+Alt+J without a selection asks, then joins the lines of the
// paragraph from its start to the end of the text; No changes nothing.
TEST_F(ScribeCommandsTest, CtrlAltJRemovesTheLineEndsOfTheParagraphAfterAsking) {
  TextControl *t = startWith("one\r\ntwo\r\nthree and a long enough last line");
  ASSERT_TRUE(t);
  t->setSelStart(5);
  prompts().clear();
  prompts().queueAnswer(mb::No);
  key(t, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Remove line ends from text from here to the end?"));
  EXPECT_EQ(t->text(), QStringLiteral("one\r\ntwo\r\nthree and a long enough last line"));
  prompts().queueAnswer(mb::Yes);
  key(t, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("onetwothree and a long enough last line"));
  EXPECT_TRUE(t->dataChanged());
}

// The formatting macro set to remove line ends (Alt+D) works on a
// selection only: without one it says so and leaves the text, with no
// question about the rest of the text.
TEST_F(ScribeCommandsTest, TheFormattingMacroRemovesLineEndsOnlyFromASelection) {
  const QString text = QStringLiteral("one\r\ntwo\r\nthree and a long enough last line");
  TextControl *t = startWith(text.toLatin1());
  ASSERT_TRUE(t);
  // Settings lines of the formatting macro's choice and of "Remove all
  // line ends when text selected".
  constexpr int macroLine = 344, removeAllWhenSelectedLine = 1083;
  G().settings.set(macroLine, 4);
  t->setSelStart(5);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  key(t, Qt::Key_D, Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Select text and repeat command."));
  EXPECT_EQ(t->text(), text);
  EXPECT_FALSE(t->dataChanged());
  prompts().clear();
  G().settings.set(removeAllWhenSelectedLine, 1);
  t->setSelStart(0);
  t->setSelLength(10);
  key(t, Qt::Key_D, Qt::AltModifier);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_NE(t->text(), text);
  EXPECT_FALSE(G().MacroRunning);
}

TEST_F(ScribeCommandsTest, NewLinesBecomeSpacesOnlyWhenChosen) {
  TextControl *t = startWith("a\r\nb\r\nc");
  ASSERT_TRUE(t);
  prompts().clear();
  frmCleanText::setRunner([](frmCleanText &w) {
    w.chkNonBreaking->setChecked(true);
    w.cmdProceed_Click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  EXPECT_EQ(t->text(), QStringLiteral("a\r\nb\r\nc"));
  frmCleanText::setRunner([](frmCleanText &w) {
    w.chkNL2Space->setChecked(true);
    w.cmdProceed_Click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  EXPECT_EQ(t->text(), QStringLiteral("a b c"));
}

TEST_F(ScribeCommandsTest, AMainCommandsChoiceRunsItsCommand) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  ASSERT_TRUE(writeWholeFile(path(kCommandListFileName), commandListBytes(shippedCommandList())));
  QString code;
  for (const DispatchRow &r : dispatchTable())
    if (QByteArrayView(r.target) == "mnuView_ControlChars_Clack") code = QLatin1String(r.code);
  ASSERT_FALSE(code.isEmpty());
  bool shown = false;
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    shown = true;
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
      if (w.ListView1->topLevelItem(i)->text(2) == code) w.ListView1->setCurrentItem(w.ListView1->topLevelItem(i));
    w.Proceed();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MainCommands")));
  EXPECT_TRUE(shown);
  EXPECT_TRUE(t->controlChars());
}

// A code whose command the main window runs itself (the recent files,
// code 1.4) opens its window as the menu item does.
TEST_F(ScribeCommandsTest, AMainCommandsCodeOfTheMainWindowRunsAsItsMenuItem) {
  ASSERT_TRUE(startWith("text"));
  int shown = 0;
  frmFileList::setRunner([&](frmFileList &w) {
    ++shown;
    w.reject();
  });
  prompts().clear();
  EXPECT_TRUE(RunCommandCode(QStringLiteral("1.4")));
  frmFileList::setRunner({});
  EXPECT_EQ(shown, 1);
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("not available")));
}

// The list the program ships names every code the dispatcher runs, each
// under a caption, and reads back as it was written.
TEST_F(ScribeCommandsTest, TheShippedCommandListNamesEveryDispatchedCode) {
  const QList<CommandRecord> records = parseCommandList(commandListBytes(shippedCommandList(), QStringLiteral("header")));
  QStringList codes;
  for (const CommandRecord &r : records) {
    if (r.code.isEmpty()) {
      EXPECT_TRUE(r.heading()) << r.caption.toStdString();
      continue;
    }
    EXPECT_FALSE(r.caption.isEmpty()) << r.code.toStdString();
    EXPECT_EQ(r.icon, QStringLiteral("flash"));
    codes.append(r.code);
  }
  QStringList dispatched;
  for (const DispatchRow &r : dispatchTable()) dispatched.append(QLatin1String(r.code));
  EXPECT_EQ(codes, dispatched);
  // The laid-out program folder holds it.
  EXPECT_TRUE(QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/../suite/VH_Scribe/") + kCommandListFileName));
}

TEST_F(ScribeCommandsTest, ABrokenOrMissingCommandListIsNoCrash) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  QByteArray broken = "Group\r\n\r\n\r\n;comment\r\nNo code\r\nCtrl-X\r\n9.99\r\ncut short\r\n";
  broken += QByteArray(200000, 'x');
  ASSERT_TRUE(writeWholeFile(path(kCommandListFileName), broken));
  int rows = -1;
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    rows = w.ListView1->topLevelItemCount();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(1));
    w.Proceed();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MainCommands")));
  EXPECT_EQ(rows, 3);
  EXPECT_EQ(t->text(), QStringLiteral("text"));
}

TEST_F(ScribeCommandsTest, PrintingFillsTheCodesPerPageAndKeepsTheText) {
  start(writeFile(QStringLiteral("letter.rtf"), "{\\rtf1\\ansi{\\header Page # of @F\\par}Body\\page Second\\par}"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  const QString pdf = path(QStringLiteral("printed.pdf"));
  int offered = 0;
  setPrintDialogRunner([&](QPrinter &printer, int pages, PrintChoice &choice) {
    offered = pages;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    choice.from = 1;
    choice.to = pages;
    return true;
  });
  const QString before = t->text();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  EXPECT_GE(offered, 2);
  EXPECT_EQ(t->text(), before);
  QPdfDocument printed;
  ASSERT_EQ(printed.load(pdf), QPdfDocument::Error::None);
  ASSERT_GE(printed.pageCount(), 2);
  // Each page its own number; the text keeps its codes.
  EXPECT_TRUE(printed.getAllText(0).text().contains(QStringLiteral("Page 1 of letter.rtf"))) << printed.getAllText(0).text().toStdString();
  EXPECT_TRUE(printed.getAllText(1).text().contains(QStringLiteral("Page 2 of letter.rtf"))) << printed.getAllText(1).text().toStdString();
  EXPECT_EQ(fillHeaderCodes(QStringLiteral("Page # of @F, @x"), QStringLiteral("letter.rtf"), QString(), QString(), 2),
            QStringLiteral("Page 2 of letter.rtf, @x"));
}

TEST_F(ScribeCommandsTest, AFailedPrintJobIsSaid) {
  start(writeFile(QStringLiteral("letter.txt"), "Body"));
  ASSERT_TRUE(active());
  const QString blocked = path(QStringLiteral("no/such/folder/out.pdf"));
  writeFile(QStringLiteral("no"), "a file where a folder should be");
  setPrintDialogRunner([&](QPrinter &printer, int pages, PrintChoice &choice) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(blocked);
    choice.to = pages;
    return true;
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("There was a problem printing to your printer!")));
  // Cancel in the print dialog prints nothing and says nothing.
  setPrintDialogRunner([](QPrinter &, int, PrintChoice &) { return false; });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(ScribeCommandsTest, APdfThatCannotBeWrittenIsSaidAndNothingIsLeft) {
  start(writeFile(QStringLiteral("letter.txt"), "Body"));
  ASSERT_TRUE(active());
  QDir(folder()).mkpath(QStringLiteral("taken.pdf"));
  QString error;
  EXPECT_FALSE(WritePdf(active(), path(QStringLiteral("taken.pdf")), &error));
  EXPECT_FALSE(error.isEmpty());
  EXPECT_TRUE(WritePdf(active(), path(QStringLiteral("good.pdf")), &error));
  EXPECT_TRUE(readFile(QStringLiteral("good.pdf")).startsWith("%PDF-"));
}

TEST_F(ScribeCommandsTest, ATableBecomesTextWithItsCellsWhole) {
  start(writeFile(QStringLiteral("table.rtf"),
                  "{\\rtf1\\ansi\\trowd\\cellx1000\\cellx2000 \\intbl one\\cell two\\cell\\row\\trowd\\cellx1000\\cellx2000 "
                  "\\intbl three\\cell four\\cell\\row\\pard after\\par}"));
  ASSERT_TRUE(active());
  QString shown;
  frmTableConvertParams::setRunner([](frmTableConvertParams &w) {
    w.chkTabOrNewLine->setChecked(true);
    w.cmdAllTables->click();
  });
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &w) {
    w.show();
    QApplication::processEvents();
    shown = w.TXTextControl1->editor()->toPlainText();
    w.close();
  });
  const QString before = active()->TXTextControl1->text();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_TableToText")));
  EXPECT_TRUE(shown.startsWith(QStringLiteral("one\ttwo\nthree\tfour\n"))) << shown.toStdString();
  EXPECT_EQ(active()->TXTextControl1->text(), before);
}

TEST_F(ScribeCommandsTest, TableToTextDatabaseWantsATableAndNoOpenDatabase) {
  TextControl *t = startWith("no table here");
  ASSERT_TRUE(t);
  prompts().clear();
  key(t, Qt::Key_F8, Qt::ShiftModifier | Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cursor not within a table")));
}

// The side bar shown as the settings say at start-up, in the button colour
// when buttons are in colour.
TEST_F(ScribeCommandsTest, TheSideBarStartsAsTheSettingsSay) {
  QByteArray settings;
  for (int i = 1; i <= 1245; ++i)
    settings += (i == 570 ? QByteArray("1") : i == 599 ? QByteArray("255") : i == 1014 ? QByteArray("1") : i == 136 ? QByteArray("1") : QByteArray()) + "\r\n";
  writeFile(kSettingsFileName, settings);
  start();
  ASSERT_TRUE(main->picDockstrip);
  EXPECT_TRUE(main->picDockstrip->parentWidget()->isVisibleTo(main.get()));
  EXPECT_TRUE(main->iGrid1->styleSheet().contains(QStringLiteral("#ff0000"))) << main->iGrid1->styleSheet().toStdString();
}

// The tool bar's buttons reach their commands: Track changes switches
// tracking on, the zoom buttons step the zoom, Delete comment asks first.
TEST_F(ScribeCommandsTest, TheToolBarButtonsReachTheirCommands) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  auto press = [this](const char *name) {
    QAction *a = main->Picture1->findChild<QAction *>(QLatin1String(name));
    EXPECT_TRUE(a) << name;
    if (a) a->trigger();
  };
  for (const char *name : {"cmdExit", "cmdSaveAll", "cmdListFields", "cmdTextSections", "cmdShowWords", "cmdYourProgram",
                           "cmdWebSites", "cmdTopicalList", "cmdCurrentFiles", "cmdFavouriteLocations", "cmdFind", "cmdLocate",
                           "cmdZoomIn", "cmdZoomOut", "cmdDeleteComment", "cmdInsertComment", "cmdComments", "cmdFootnotes",
                           "cmdTrackChanges", "btnToggleDockstrip", "btnPDFPreview", "cmdBlitz"})
    EXPECT_TRUE(main->Picture1->findChild<QAction *>(QLatin1String(name))) << name;
  prompts().clear();
  press("cmdTrackChanges");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("\"Track changes\" turned: \r\n\r\n\tON"));
  EXPECT_TRUE(t->isTrackChangesEnabled());
  press("cmdTrackChanges");
  EXPECT_FALSE(t->isTrackChangesEnabled());
  t->setZoomFactor(100);
  press("cmdZoomOut");
  EXPECT_EQ(t->zoomFactor(), 105);
  press("cmdZoomIn");
  press("cmdZoomIn");
  EXPECT_EQ(t->zoomFactor(), 95);
  prompts().clear();
  prompts().queueAnswer(mb::No);
  press("cmdDeleteComment");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Delete current comment?"));
  EXPECT_FALSE(t->dataChanged());
}

TEST_F(ScribeCommandsTest, AClickOnTheStatusBarShowsTheTextsPath) {
  TextControl *t = startWith("text", QStringLiteral("named.txt"));
  ASSERT_TRUE(t);
  QTest::mouseClick(main->TXStatusBar1, Qt::LeftButton);
  EXPECT_EQ(main->TXStatusBar1->currentMessage(), active()->caption());
  EXPECT_TRUE(main->TXStatusBar1->currentMessage().endsWith(QStringLiteral("named.txt")));
}

TEST_F(ScribeCommandsTest, TheSideBarRunsItsRowAndTheBlitzBoxFinds) {
  TextControl *t = startWith("alpha beta alpha");
  ASSERT_TRUE(t);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_Dockstrip")));
  ASSERT_TRUE(main->iGrid1);
  EXPECT_TRUE(main->picDockstrip->isVisibleTo(main.get()));
  t->setSelStart(0);
  main->txtBlitzFind->setText(QStringLiteral("beta"));
  main->cmdBlitz_Click();
  EXPECT_EQ(t->selText(), QStringLiteral("beta"));
}

// The program list's "Disk Probe" starts the suite's disk program, or
// names it where it is not installed; it is no option the suite lacks.
TEST_F(ScribeCommandsTest, TheProgramListStartsDiskProbe) {
  ASSERT_TRUE(startWith("text"));
  QStringList started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s.program;
    return true;
  });
  const int row = main->cboProgramList->findText(QStringLiteral("Disk"), Qt::MatchContains);
  ASSERT_GE(row, 0);
  main->cboProgramList->setCurrentIndex(row);
  prompts().clear();
  main->RunProgramListChoice();
  setProgramStarter({});
  const QString said = prompts().messages.isEmpty() ? QString() : prompts().messages[0].text;
  EXPECT_TRUE(started.join(' ').contains(QStringLiteral("Disk_Probe")) || said.contains(QStringLiteral("Disk_Probe")))
      << said.toStdString();
  EXPECT_FALSE(said.contains(QStringLiteral("not available")));
}

// "List of websites" from the menu stands beside the texts, not modal; one
// such list, which an exit closes with its own question.
TEST_F(ScribeCommandsTest, TheListOfWebsitesFromTheMenuStandsBesideTheTexts) {
  ASSERT_TRUE(startWith("text"));
  bool modal = false;
  frmWebList::setRunner([&](frmWebList &w) {
    modal = true;
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_WebList")));
  EXPECT_FALSE(modal);
  frmWebList *list = frmWebList::openBeside();
  ASSERT_TRUE(list);
  EXPECT_TRUE(list->isVisible());
  EXPECT_FALSE(list->isModal());
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_WebList")));
  EXPECT_EQ(frmWebList::openBeside(), list);
  // A window that opens the list modally closes the one beside the texts
  // first: two windows never edit one list.
  Host::current().showWebsiteList();
  EXPECT_TRUE(modal);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmWebList::openBeside(), nullptr);
  frmWebList::setRunner({});
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_WebList")));
  list = frmWebList::openBeside();
  ASSERT_TRUE(list);
  list->ListChanged = 1;
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  EXPECT_FALSE(main->close());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Save list before exiting this level ? "));
  EXPECT_EQ(frmWebList::openBeside(), list);
  prompts().queueAnswer(mb::No);
  EXPECT_TRUE(main->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(frmWebList::openBeside(), nullptr);
}

// The drive utility takes a drive, not a text's folder: the program list
// starts it with nothing, so that a copy already running comes to the front.
TEST_F(ScribeCommandsTest, TheProgramListStartsDiskProbeWithoutTheTextsFolder) {
  ASSERT_TRUE(startWith("text", QStringLiteral("named.txt")));
  const QString probe = writeFile(QStringLiteral("suite/VH_Shelver/Disk_Probe/Disk_Probe"), "#!/bin/sh\n");
  QFile::setPermissions(probe, QFile::permissions(probe) | QFileDevice::ExeOwner);
  setSuiteRootOverride(path(QStringLiteral("suite")));
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  main->cboProgramList->setCurrentIndex(main->cboProgramList->findText(QStringLiteral("Disk Probe")));
  prompts().clear();
  main->RunProgramListChoice();
  setProgramStarter({});
  setSuiteRootOverride(QString());
  ASSERT_EQ(started.size(), 1) << (prompts().messages.isEmpty() ? std::string() : prompts().messages[0].text.toStdString());
  EXPECT_TRUE(started[0].program.endsWith(QStringLiteral("Disk_Probe"))) << started[0].program.toStdString();
  EXPECT_EQ(started[0].arguments, QStringList());
}

// The new windows open from their commands at a size that fits the small
// screen and show their controls whole; the main window with its side bar
// fits both screens.
TEST_F(ScribeCommandsTest, ItsWindowsShowTheirControlsWholeOnBothScreens) {
  start(writeFile(QStringLiteral("table.rtf"), "{\\rtf1\\ansi\\trowd\\cellx1000 \\intbl one\\cell\\row\\pard after\\par}"));
  ASSERT_TRUE(active());
  ASSERT_TRUE(writeWholeFile(path(kCommandListFileName), commandListBytes(shippedCommandList())));
  QStringList faults;
  auto check = [&faults](QWidget &w) {
    w.show();
    QApplication::processEvents();
    EXPECT_LE(w.width(), vh::test::kSmallScreenWindow.width()) << w.objectName().toStdString();
    EXPECT_LE(w.height(), vh::test::kSmallScreenWindow.height()) << w.objectName().toStdString();
    faults << vh::test::controlProblems(&w);
  };
  frmMainCommands::setRunner([&](frmMainCommands &w) { check(w); });
  frmCleanText::setRunner([&](frmCleanText &w) { check(w); });
  frmTableConvertParams::setRunner([&](frmTableConvertParams &w) { check(w); });
  frmCtrlRet::setRunner([&](frmCtrlRet &w) { check(w); });
  ASSERT_TRUE(RunCommandCode(QStringLiteral("4.5")));
  frmCtrlRet::setRunner({});
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MainCommands")));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_TableToText")));
  main->runCommand(QStringLiteral("mnuView_Dockstrip"));
  main->ShowToolBarRows(true);
  for (const QSize size : {vh::test::kLargeScreenWindow, vh::test::kSmallScreenWindow}) {
    faults << vh::test::layoutProblemsAt(main.get(), size);
    faults << vh::test::toolBarOverflows(main.get());
  }
  EXPECT_EQ(faults, QStringList()) << faults.join(QLatin1Char('\n')).toStdString();
}

// Ctrl+F1's "Find": a character beyond U+FFFF before the marker (an emoji,
// a rare CJK ideograph) moves the caret to the marker's start all the same.
TEST_F(ScribeCommandsTest, ThePointOfExitIsFoundAtItsStartAfterCharactersBeyondTheBasicPlane) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  t->setText(QString::fromUtf8("\xF0\x9F\x98\x80 a \xF0\xA0\x80\x80\r\n[ Editing stopped here --- Monday ]"));
  const int marker = 7;  // the emoji, " a ", the ideograph and the CR LF (two)
  frmPointOfExit::setRunner([](frmPointOfExit &w) { w.cmdFind->click(); });
  QAction *item = main->findChild<QAction *>(QStringLiteral("mnuInsert_PointOfExit"));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
  for (const int from : {0, 3, marker}) {
    t->setSelStart(from);
    prompts().clear();
    item->trigger();
    EXPECT_TRUE(prompts().messages.isEmpty());
    EXPECT_EQ(t->selStart(), marker) << from;
    t->setSelLength(4);
    EXPECT_EQ(t->selText(), QStringLiteral("[ Ed"));
  }
  frmPointOfExit::setRunner({});
}

// Code 8.4 starts the text tool through the main window's own command,
// 4.9 finds the point-of-exit marker from the caret.
TEST_F(ScribeCommandsTest, MainCommandsCodesOfTheScratchpadAndThePointOfExitRun) {
  TextControl *t = startWith("one [ Editing stopped here --- Monday ]\r\ntwo [ Editing stopped here --- Tuesday ]");
  ASSERT_TRUE(t);
  QStringList started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s.program;
    return true;
  });
  prompts().clear();
  EXPECT_TRUE(RunCommandCode(QStringLiteral("8.4")));
  setProgramStarter({});
  const QString said = prompts().messages.isEmpty() ? QString() : prompts().messages[0].text;
  EXPECT_FALSE(said.contains(QStringLiteral("not available"))) << said.toStdString();
  EXPECT_TRUE(started.join(' ').contains(QStringLiteral("VH_Workbench")) || said.contains(QStringLiteral("VH_Workbench")))
      << said.toStdString();
  t->setSelStart(5);
  prompts().clear();
  EXPECT_TRUE(RunCommandCode(QStringLiteral("4.9")));
  EXPECT_EQ(t->selStart(), int(t->text().indexOf(QStringLiteral("[ Editing stopped here --- Tuesday"))));
  EXPECT_TRUE(prompts().messages.isEmpty());
  // Past the last marker it says there is none and leaves the caret.
  const int end = t->textLength();
  t->setSelStart(end);
  EXPECT_TRUE(RunCommandCode(QStringLiteral("4.9")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("No find for \"Editing stopped here\" marker"));
  EXPECT_EQ(t->selStart(), end);
}

// The Main commands window's font and colours are chosen, kept and shown
// again, and it opens where it was left.
TEST_F(ScribeCommandsTest, TheMainCommandsFocusKeysGoToTheTableFirstAndTheSideGridTakesTheChoosersFont) {
  ASSERT_TRUE(startWith("text"));
  ASSERT_TRUE(writeWholeFile(path(kCommandListFileName), commandListBytes(shippedCommandList())));
  G().settings.set(line::SideBarFontName, QStringLiteral("Courier New"));
  G().settings.set(line::SideBarFontSize, 15);
  G().settings.set(line::SideBarFontBold, 1);
  QStringList focus;
  QFont grid;
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    w.show();
    QApplication::processEvents();
    grid = w.iGridListBar->font();
    const auto where = [&w] {
      return w.ListView1->hasFocus() ? QStringLiteral("table")
             : w.iGridListBar->hasFocus() ? QStringLiteral("grid")
                                          : QStringLiteral("other");
    };
    w.txtFindString->setFocus();
    QTest::keyClick(w.txtFindString, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    focus << where();
    QTest::keyClick(w.ListView1, Qt::Key_X, Qt::AltModifier);
    focus << where();
    QTest::keyClick(w.iGridListBar, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
    focus << where();
    w.List1->setFocus();
    QTest::keyClick(w.List1, Qt::Key_X, Qt::AltModifier);
    focus << where();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MainCommands")));
  frmMainCommands::setRunner({});
  EXPECT_EQ(focus, (QStringList{"table", "grid", "table", "grid"}));
  EXPECT_EQ(grid.family(), QStringLiteral("Courier New"));
  EXPECT_EQ(grid.pointSize(), 15);
  EXPECT_TRUE(grid.bold());
}

TEST_F(ScribeCommandsTest, TheMainCommandsWindowKeepsItsFontColoursAndPlace) {
  ASSERT_TRUE(startWith("text"));
  ASSERT_TRUE(writeWholeFile(path(kCommandListFileName), commandListBytes(shippedCommandList())));
  setFontDialog([](QWidget *, const QFont &) { return std::optional<QFont>(QFont(QStringLiteral("Courier New"), 13)); });
  setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(QColor(0x10, 0x20, 0x30)); });
  QPoint left;
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    w.show();
    QApplication::processEvents();
    for (const char *name : {"mnuFont", "mnuGridColour", "mnuListColour"}) {
      QAction *a = w.menu->findChild<QAction *>(QLatin1String(name));
      ASSERT_TRUE(a) << name;
      a->trigger();
    }
    EXPECT_EQ(w.ListView1->font().pointSize(), 13);
    EXPECT_EQ(w.ListView1->palette().color(QPalette::Base), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(w.List1->palette().color(QPalette::Base), QColor(0x10, 0x20, 0x30));
    // Near the top of the work area, off the centred place it opened at.
    const std::optional<TwipsRect> area = workAreaOf(&w);
    ASSERT_TRUE(area);
    const int centred = w.y();
    w.move(twipsToPixels(area->left + kWindowMargin), twipsToPixels(area->top + kWindowMargin) + 10);
    left = w.pos();
    EXPECT_GT(std::abs(centred - left.y()), 5);
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MainCommands")));
  setFontDialog({});
  setColourDialog({});
  EXPECT_EQ(G().settings.text(928), QStringLiteral("Courier New"));
  EXPECT_EQ(G().settings.number(929), 13);
  EXPECT_EQ(G().settings.number(927), 0x302010);
  EXPECT_EQ(G().settings.number(1144), 0x302010);
  EXPECT_GT(G().settings.number(925), 0);
  // It opens where it was left.
  TwipsRect reopened;
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    reopened = placementOf(&w);
    EXPECT_EQ(w.ListView1->font().pointSize(), 13);
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MainCommands")));
  EXPECT_LE(std::abs(reopened.left - pixelsToTwips(left.x())), 30);
  EXPECT_LE(std::abs(reopened.top - pixelsToTwips(left.y())), 30);
}

// "Web&sites" and "&Brief help" open their windows; the brief help only
// shows its entries from here.
TEST_F(ScribeCommandsTest, TheMainCommandsWindowOpensTheWebsitesAndTheBriefHelp) {
  ASSERT_TRUE(startWith("text"));
  ASSERT_TRUE(writeWholeFile(path(kCommandListFileName), commandListBytes(shippedCommandList())));
  int websites = 0, brief = 0, calendar = 0;
  frmWebList::setRunner([&](frmWebList &w) {
    ++websites;
    w.close();
  });
  frmBriefHelp::setRunner([&](frmBriefHelp &w) {
    ++brief;
    EXPECT_EQ(w.List1->count(), 9);
    EXPECT_EQ(w.List1->item(4)->text(), QStringLiteral("  Ctrl-E   Text editor"));
    w.List1->setCurrentRow(2);
    w.Proceed();
  });
  frmDateType::setRunner([&](frmDateType &w) {
    ++calendar;
    w.close();
  });
  prompts().clear();
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    w.menu->findChild<QAction *>(QStringLiteral("mnuWebsites"))->trigger();
    w.cmdWebsites->click();
    w.menu->findChild<QAction *>(QStringLiteral("mnuBriefHelp"))->trigger();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MainCommands")));
  frmMainCommands::setRunner({});
  EXPECT_EQ(websites, 2);
  EXPECT_EQ(brief, 1);
  EXPECT_EQ(calendar, 0);
  // Alt+H in the text runs the chosen entry: the calendar.
  key(active()->TXTextControl1, Qt::Key_H, Qt::AltModifier);
  EXPECT_EQ(brief, 2);
  EXPECT_EQ(calendar, 1);
  EXPECT_EQ(G().settings.number(1096), 2);
  frmWebList::setRunner({});
  frmBriefHelp::setRunner({});
  frmDateType::setRunner({});
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("not available")));
}

// The brief help's "Notes utility" entry, chosen from Alt+H in a text.
TEST_F(ScribeCommandsTest, TheBriefHelpsNotesUtilityOpensTheTopicalNotes) {
  ASSERT_TRUE(startWith("text"));
  int notes = 0;
  frmQuickClip::setRunner([&](frmQuickClip &w) {
    ++notes;
    w.close();
  });
  frmBriefHelp::setRunner([](frmBriefHelp &w) {
    ASSERT_EQ(w.List1->item(3)->text(), QStringLiteral("  Alt-F1   Notes utility"));
    w.List1->setCurrentRow(3);
    w.Proceed();
  });
  prompts().clear();
  key(active()->TXTextControl1, Qt::Key_H, Qt::AltModifier);
  frmBriefHelp::setRunner({});
  frmQuickClip::setRunner({});
  EXPECT_EQ(notes, 1);
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("not available")));
}

// The settings window's "&Load notes file" and "&Office files location".
TEST_F(ScribeCommandsTest, TheSettingsWindowOpensTheNotesAndTheOfficeProgramLocations) {
  ASSERT_TRUE(startWith("text"));
  int notes = 0, locations = 0;
  frmQuickClip::setRunner([&](frmQuickClip &w) {
    ++notes;
    w.close();
  });
  frmProgramLocations::setRunner([&](frmProgramLocations &w) {
    ++locations;
    w.close();
  });
  frmParameters::setRunner([](frmParameters &w) {
    for (const char *name : {"mnuNotesFile", "mnuOfficeFiles"}) {
      QAction *a = w.findChild<QAction *>(QLatin1String(name));
      ASSERT_TRUE(a) << name;
      a->trigger();
    }
    w.close();
  });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMisc_Parameters")));
  frmParameters::setRunner({});
  frmProgramLocations::setRunner({});
  frmQuickClip::setRunner({});
  EXPECT_EQ(notes, 1);
  EXPECT_EQ(locations, 1);
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("not available")));
}

// Ctrl+Alt+1 to 6 are taken when let go; without a heading-font file they
// say so and leave the text; Tab indents by the stored tab width where the
// paragraph has no tab stop.
TEST_F(ScribeCommandsTest, HeadingKeysAreTakenOnKeyUpAndTabIndentsByTheTabWidth) {
  QByteArray settings;
  for (int i = 1; i <= 1245; ++i) settings += (i == 60 ? QByteArray("851") : QByteArray()) + "\r\n";
  writeFile(kSettingsFileName, settings);
  TextControl *t = startWith("alpha\r\nbeta");
  ASSERT_TRUE(t);
  const QString before = t->text();
  prompts().clear();
  QTest::keyRelease(t->editor(), Qt::Key_3, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Can't open heading font file: "));
  EXPECT_EQ(t->text(), before);
  t->setSelStart(0);
  t->setSelLength(3);
  key(t, Qt::Key_Tab);
  EXPECT_EQ(t->indentL(), 851);
  EXPECT_EQ(t->text(), before);
}

// Alt+C puts the comment marker before the selection; Shift+Alt+F7 steps
// the side bar's width and keeps the step.
TEST_F(ScribeCommandsTest, AltCMarksACommentAndShiftAltF7WidensTheSideBar) {
  TextControl *t = startWith("keep this");
  ASSERT_TRUE(t);
  G().settings.set(77, QStringLiteral("%%"));
  t->setSelStart(5);
  t->setSelLength(4);
  key(t, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(t->text(), QStringLiteral("keep %%this"));
  EXPECT_EQ(t->selStart(), 7);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_Dockstrip")));
  const int standard = main->picDockstrip->width();
  prompts().clear();
  key(t, Qt::Key_F7, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(G().settings.number(1011), 1);
  EXPECT_GT(main->picDockstrip->maximumWidth(), standard);
  EXPECT_TRUE(prompts().messages.isEmpty());
  for (int k = 0; k < 7; ++k) key(t, Qt::Key_F7, Qt::ShiftModifier | Qt::AltModifier);
  EXPECT_EQ(G().settings.number(1011), 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.endsWith(QStringLiteral(" is the standard width of the Dockstrip.")));
}

// The tool bar has its one exit button, and the PDF preview shows the
// pages of the page view.
TEST_F(ScribeCommandsTest, TheToolBarHasOneExitAndThePdfPreviewTurnsToPageView) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  int exits = 0;
  for (QAction *a : main->Picture1->actions()) exits += a->objectName() == QStringLiteral("cmdExit");
  EXPECT_EQ(exits, 1);
  if (t->viewMode() == TextControl::PageView) active()->ToggleViewMode();
  ASSERT_EQ(t->viewMode(), TextControl::NormalView);
  frm_Folio_Lens::setRunner([](frm_Folio_Lens &w) { w.close(); });
  PreviewActiveDocumentAsPdf();
  frm_Folio_Lens::setRunner({});
  EXPECT_EQ(t->viewMode(), TextControl::PageView);
}

// Header codes are filled only in the parts the loaded texts flagged.
TEST_F(ScribeCommandsTest, HeaderCodesAreFilledOnlyInFlaggedParts) {
  start(writeFile(QStringLiteral("letter.rtf"), "{\\rtf1\\ansi{\\header Page # of @F\\par}Body\\par}"));
  ASSERT_TRUE(active());
  for (int &flag : G().HeaderFooterFlags) flag = 0;
  const QString pdf = path(QStringLiteral("printed.pdf"));
  setPrintDialogRunner([&](QPrinter &printer, int pages, PrintChoice &choice) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    choice.to = pages;
    return true;
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFile_Print")));
  QPdfDocument printed;
  ASSERT_EQ(printed.load(pdf), QPdfDocument::Error::None);
  EXPECT_TRUE(printed.getAllText(0).text().contains(QStringLiteral("Page # of @F"))) << printed.getAllText(0).text().toStdString();
}

// The zoom box takes only the values of the zoom list; the program list
// answers Enter and the focus keys.
TEST_F(ScribeCommandsTest, TheZoomBoxChecksItsValueAndTheProgramListTakesItsKeys) {
  TextControl *t = startWith("text");
  ASSERT_TRUE(t);
  active()->Form_Activate();
  if (t->viewMode() == TextControl::PageView) active()->ToggleViewMode();
  t->setZoomFactor(100);
  auto choose = [this](const QString &value) {
    const int row = main->cboZoom->findText(value);
    ASSERT_GE(row, 0) << value.toStdString();
    main->cboZoom->setCurrentIndex(row);
    Q_EMIT main->cboZoom->activated(row);
  };
  choose(QStringLiteral("250%"));
  EXPECT_EQ(t->zoomFactor(), 100);
  choose(QStringLiteral("150%"));
  EXPECT_EQ(t->zoomFactor(), 150);
  EXPECT_EQ(active()->lblDraftModeZoom->text(), QStringLiteral("150"));
  main->cboProgramList->setCurrentIndex(main->cboProgramList->findText(QStringLiteral("Websites")));
  QTest::keyClick(main->cboProgramList, Qt::Key_Return);
  ASSERT_TRUE(frmWebList::openBeside());
  EXPECT_TRUE(frmWebList::openBeside()->isVisible());
  frmWebList::openBeside()->close();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_Dockstrip")));
  main->show();
  QApplication::processEvents();
  main->cboProgramList->setFocus();
  QTest::keyClick(main->cboProgramList, Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(main->iGrid1->hasFocus());
}

// Keyword markers go without a question even when the removals are to be
// confirmed.
TEST_F(ScribeCommandsTest, KeywordMarkersAreRemovedWithoutAQuestion) {
  TextControl *t = startWith("a <<word>> b");
  ASSERT_TRUE(t);
  G().settings.set(101, QStringLiteral("<<"));
  G().settings.set(102, QStringLiteral(">>"));
  frmCleanText::setRunner([](frmCleanText &w) {
    w.chkKeywordMarkers->setChecked(true);
    w.chkConfirm->setChecked(true);
    w.cmdProceed_Click();
  });
  prompts().clear();
  t->setSelStart(0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  EXPECT_EQ(t->text(), QStringLiteral("a word b"));
  for (const auto &m : prompts().messages) EXPECT_FALSE(m.text.contains(QStringLiteral("keyword"))) << m.text.toStdString();
}

// "Clean text" set to remove commented lines (";"), keyword markers
// ("<<", ">>", never asked about) and table-of-contents markers ("#"),
// asking about each removal.
void cleanWithQuestions() {
  G().settings.set(101, QStringLiteral("<<"));
  G().settings.set(102, QStringLiteral(">>"));
  frmCleanText::setRunner([](frmCleanText &w) {
    w.txtCommentMarker->setText(QStringLiteral(";"));
    w.chkCommentedLines->setChecked(true);
    w.chkKeywordMarkers->setChecked(true);
    w.txtTOC_Marker->setText(QStringLiteral("#"));
    w.chkToCMarkers->setChecked(true);
    w.chkConfirm->setChecked(true);
    w.cmdProceed_Click();
  });
}

// Removals made without a question wait to go together, but never past a
// question: asked about a marker, the document already lacks what went
// before it, so the answer removes the marker asked about.
TEST_F(ScribeCommandsTest, RemovalsAskedAboutFollowThoseMadeWithoutAQuestion) {
  const QString start = QStringLiteral("keep\r\n;one <<k>> \r\nx #1 y <<w>>\r\nlast #2");
  TextControl *t = startWith(start.toUtf8());
  ASSERT_TRUE(t);
  cleanWithQuestions();
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // the commented line
  prompts().queueAnswer(mb::Yes);  // "#1"
  prompts().queueAnswer(mb::No);   // "#2"
  t->setSelStart(0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  EXPECT_EQ(t->text(), QStringLiteral("keep\r\nx  y w\r\nlast #2")) << t->text().toStdString();
  t->undo();
  EXPECT_EQ(t->text(), start);
}

// Cancel on a question after removals made without one: those stay
// made (they went before the question), the rest is left as it was, and
// the whole is still one undo step.
TEST_F(ScribeCommandsTest, CancelAfterRemovalsMadeWithoutAQuestionKeepsThemInOneUndoStep) {
  const QString start = QStringLiteral("keep\r\n;one <<k>> \r\nx #1 y <<w>>\r\nlast #2");
  TextControl *t = startWith(start.toUtf8());
  ASSERT_TRUE(t);
  cleanWithQuestions();
  prompts().clear();
  prompts().queueAnswer(mb::Yes);     // the commented line
  prompts().queueAnswer(mb::Cancel);  // "#1"
  t->setSelStart(0);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  EXPECT_EQ(t->text(), QStringLiteral("keep\r\nx #1 y w\r\nlast #2")) << t->text().toStdString();
  EXPECT_EQ(prompts().messages.size(), 2);
  t->undo();
  EXPECT_EQ(t->text(), start);
  EXPECT_FALSE(t->document()->isUndoAvailable());
}

// After "Clean text" without questions the selection covers what is left
// of what it covered: each end moved back by the characters removed
// before it, also where a removal begins at the selection's start or
// ends at its end, and where the removals of several passes stand in one
// paragraph.
TEST_F(ScribeCommandsTest, TheSelectionAfterCleaningTextCoversWhatIsLeftOfIt) {
  // x¶;note¶<<a>> b <<c>> d¶y: the selection from ";" to the last "¶".
  TextControl *t = startWith("x\r\n;note\r\n<<a>> b <<c>> d\r\ny");
  ASSERT_TRUE(t);
  G().settings.set(101, QStringLiteral("<<"));
  G().settings.set(102, QStringLiteral(">>"));
  frmCleanText::setRunner([](frmCleanText &w) {
    w.txtCommentMarker->setText(QStringLiteral(";"));
    w.chkCommentedLines->setChecked(true);
    w.chkKeywordMarkers->setChecked(true);
    w.chkConfirm->setChecked(false);
    w.cmdProceed_Click();
  });
  for (const bool backwards : {false, true}) {
    SCOPED_TRACE(backwards ? "caret at the start" : "caret at the end");
    t->setText(QStringLiteral("x\r\n;note\r\n<<a>> b <<c>> d\r\ny"));
    QTextCursor c(t->document());
    c.setPosition(backwards ? 23 : 2);
    c.setPosition(backwards ? 2 : 23, QTextCursor::KeepAnchor);
    t->editor()->setTextCursor(c);
    prompts().clear();
    ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
    EXPECT_EQ(t->text(), QStringLiteral("x\r\na b c d\r\ny")) << t->text().toStdString();
    const QTextCursor after = t->editor()->textCursor();
    EXPECT_EQ(after.selectionStart(), 2);
    EXPECT_EQ(after.selectionEnd(), 9);
    EXPECT_EQ(after.position(), backwards ? 2 : 9);
    EXPECT_TRUE(prompts().messages.isEmpty());
  }
}

// "Delete empty lines" on a selection thins each run of empty lines twice,
// within the selection only (its end moving back with what the first
// round took), leaves the caret at the selection's start, and is one
// undo step.
TEST_F(ScribeCommandsTest, DeletingEmptyLinesInASelectionThinsRunsTwiceInOneUndoStep) {
  // Runs of 1 to 5 empty lines; the selection from the first paragraph
  // end to the third of the last run's six.
  const QString start = QStringLiteral("a\r\n\r\nb\r\n\r\n\r\nc\r\n\r\n\r\n\r\nd\r\n\r\n\r\n\r\n\r\ne\r\n\r\n\r\n\r\n\r\n\r\nf");
  TextControl *t = startWith(start.toUtf8());
  ASSERT_TRUE(t);
  QTextCursor c(t->document());
  c.setPosition(1);
  c.setPosition(22, QTextCursor::KeepAnchor);
  t->editor()->setTextCursor(c);
  frmCleanText::setRunner([](frmCleanText &w) { w.mnuDeleteEmptyLines->trigger(); });
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuMerge_CleanText")));
  frmCleanText::setRunner({});
  EXPECT_EQ(t->text(), QStringLiteral("a\r\nb\r\nc\r\nd\r\n\r\ne\r\n\r\n\r\n\r\nf")) << t->text().toStdString();
  const QTextCursor after = t->editor()->textCursor();
  EXPECT_FALSE(after.hasSelection());
  EXPECT_EQ(after.position(), 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  t->undo();
  EXPECT_EQ(t->text(), start);
  EXPECT_FALSE(t->document()->isUndoAvailable());
}

// Ctrl+Alt+J with "Alter line/paragraph spacing" gives the paragraph the
// spacing of the settings.
TEST_F(ScribeCommandsTest, RemovingLineEndsAltersTheSpacingWhenAsked) {
  TextControl *t = startWith("one\r\ntwo\r\nthree and a long enough last line");
  ASSERT_TRUE(t);
  G().settings.set(316, 1);
  G().settings.set(698, QStringLiteral(" Double"));
  G().settings.set(877, 6);
  G().settings.set(878, 4);
  t->setSelStart(5);
  prompts().queueAnswer(mb::Yes);
  key(t, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(t->lineSpacing(), 200);
  EXPECT_EQ(t->indentT(), 300);
  EXPECT_EQ(t->indentB(), 200);
  // A number of its own goes to the exact spacing.
  G().settings.set(698, QStringLiteral("240"));
  t->setSelStart(0);
  prompts().queueAnswer(mb::Yes);
  key(t, Qt::Key_J, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(t->lineSpacingT(), 240);
}

// A merged cell is written once, not once for each column it covers.
TEST_F(ScribeCommandsTest, TableToTextWritesAMergedCellOnce) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  QTextCursor c(t->document());
  c.movePosition(QTextCursor::End);
  QTextTable *table = c.insertTable(2, 2);
  table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("wide"));
  table->cellAt(1, 0).firstCursorPosition().insertText(QStringLiteral("a"));
  table->cellAt(1, 1).firstCursorPosition().insertText(QStringLiteral("b"));
  table->mergeCells(0, 0, 1, 2);
  QString shown;
  frmTableConvertParams::setRunner([](frmTableConvertParams &w) {
    w.chkTabOrNewLine->setChecked(true);
    w.cmdAllTables->click();
  });
  text_viewer::frmShowText::setRunner([&](text_viewer::frmShowText &w) {
    w.show();
    QApplication::processEvents();
    shown = w.TXTextControl1->editor()->toPlainText();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_TableToText")));
  EXPECT_TRUE(shown.startsWith(QStringLiteral("wide\na\tb\n"))) << shown.toStdString();
}

// "Table to text conversion" takes the program's window style and the
// user's control font as it opens.
TEST_F(ScribeCommandsTest, TableToTextTakesTheWindowStyleAndTheControlFont) {
  TextControl *t = startWith("x");
  ASSERT_TRUE(t);
  G().settings.set(line::ButtonColours, 0);
  G().settings.set(line::Windows10Style, 1);
  Host::current().setSetting(QStringLiteral("ControlFont.Use"), 1);
  Host::current().setSetting(QStringLiteral("ControlFont.Name"), QStringLiteral("Liberation Serif"));
  Host::current().setSetting(QStringLiteral("ControlFont.Size"), 13);
  QColor window, cancel;
  QFont font;
  frmTableConvertParams::setRunner([&](frmTableConvertParams &w) {
    window = w.palette().color(QPalette::Window);
    cancel = w.cmdCancel->palette().color(QPalette::Button);
    font = w.cmdAllTables->font();
    w.cmdCancel->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_TableToText")));
  EXPECT_EQ(window, QColor(Qt::white));
  EXPECT_EQ(cancel, QColor(Qt::white));
  EXPECT_EQ(font.family(), QStringLiteral("Liberation Serif"));
  EXPECT_EQ(font.pointSize(), 13);
}

// The main window's "delete table rows" asks and then deletes the caret's
// row; outside a table it says so.
TEST_F(ScribeCommandsTest, TableRowsAreDeletedAfterTheQuestion) {
  start(writeFile(QStringLiteral("table.rtf"),
                  "{\\rtf1\\ansi\\trowd\\cellx1000 \\intbl one\\cell\\row\\trowd\\cellx1000 \\intbl two\\cell\\row\\pard after\\par}"));
  ASSERT_TRUE(active());
  TextControl *t = active()->TXTextControl1;
  t->setSelStart(int(t->text().indexOf(QStringLiteral("two"))));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_DeleteTableLines")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Delete selected rows from the current table ?"));
  EXPECT_FALSE(t->text().contains(QStringLiteral("two")));
  EXPECT_TRUE(t->text().contains(QStringLiteral("one")));
  EXPECT_TRUE(t->dataChanged());
  t->setSelStart(t->textLength());
  prompts().clear();
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuFormat_DeleteTableLines")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Cursor not in table."));
}

// Ctrl+Alt+B puts a one-cell box at the caret, an empty line between it
// and the text before, and the caret back at the end of that text.
TEST_F(ScribeCommandsTest, TheBoxTableStandsApartFromTheTextBefore) {
  TextControl *t = startWith("before\r\nafter");
  ASSERT_TRUE(t);
  t->setSelStart(6);
  key(t, Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
  const QTextBlock first = t->document()->begin();
  EXPECT_EQ(first.text(), QStringLiteral("before"));
  const QTextBlock gap = first.next();
  EXPECT_TRUE(gap.text().isEmpty());
  EXPECT_FALSE(QTextCursor(gap).currentTable());
  QTextTable *table = QTextCursor(gap.next()).currentTable();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->rows(), 1);
  EXPECT_EQ(table->columns(), 1);
  EXPECT_EQ(t->selStart(), 6);
  EXPECT_TRUE(t->dataChanged());
}

// Code 4.5 opens the key-press strings window; its string and font are
// what Ctrl+Shift+Enter then types; black is a colour, a cancel changes
// nothing, a string the settings file cannot hold is refused.
TEST_F(ScribeCommandsTest, TheKeyPressStringsWindowSetsWhatCtrlShiftEnterTypes) {
  TextControl *t = startWith("");
  ASSERT_TRUE(t);
  setFontDialog([](QWidget *, const QFont &) { return std::optional<QFont>(QFont(QStringLiteral("Courier New"), 15)); });
  QColor offered(Qt::black);
  setColourDialog([&](QWidget *, const QColor &, bool) { return std::optional<QColor>(offered); });
  int shown = 0;
  frmCtrlRet::setRunner([&](frmCtrlRet &w) {
    ++shown;
    w.txtText[0]->setText(QStringLiteral("Yours"));
    w.cmdFontSize[0]->click();
    w.cmdFore[0]->click();  // black: taken
    offered = QColor(0, 0, 255);
    w.cmdFore[1]->click();
    setColourDialog([](QWidget *, const QColor &, bool) { return std::optional<QColor>(); });
    w.cmdFore[2]->click();  // cancelled: kept
    w.txtText[1]->setText(QString::fromUtf8("\u4E2D"));
    w.cmdOK->click();
    EXPECT_EQ(prompts().messages.size(), 1);
    prompts().clear();
    w.txtText[1]->clear();
    w.cmdOK->click();
  });
  G().settings.set(881, 0x00FF00);
  G().settings.set(885, 0x123456);
  prompts().clear();
  EXPECT_TRUE(RunCommandCode(QStringLiteral("4.5")));
  setFontDialog({});
  setColourDialog({});
  frmCtrlRet::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(G().settings.text(267), QStringLiteral("Yours"));
  EXPECT_EQ(G().settings.text(887), QStringLiteral("Courier New"));
  EXPECT_EQ(G().settings.number(888), 15);
  EXPECT_EQ(G().settings.number(881), 0);
  EXPECT_EQ(G().settings.number(883), 0xFF0000);
  EXPECT_EQ(G().settings.number(885), 0x123456);
  key(t, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(t->text().startsWith(QStringLiteral("Yours"))) << t->text().toStdString();
}

// A click on an anchor selects its target, one on the target its anchor;
// the field at the caret shows its number and data as the tooltip.
TEST_F(ScribeCommandsTest, AClickOnAnAnchorSelectsItsTargetAndBack) {
  TextControl *t = startWith("");
  ASSERT_TRUE(t);
  main->show();
  t->setSelText(QStringLiteral("see "));
  t->setSelStart(t->textLength());
  const int anchor = t->fieldInsert(QStringLiteral("ANCHOR"));
  ASSERT_GT(anchor, 0);
  t->setFieldCurrent(anchor);
  t->setFieldData(QStringLiteral("AX-S1-3"));
  t->setSelStart(t->textLength());
  t->setSelText(QStringLiteral(" and then "));
  t->setSelStart(t->textLength());
  const int target = t->fieldInsert(QStringLiteral("TARGET"));
  ASSERT_GT(target, 0);
  t->setFieldCurrent(target);
  t->setFieldData(QStringLiteral("TX-S1-3"));
  t->setSelText(QStringLiteral(" end"));
  QApplication::processEvents();
  auto clickAt = [t](int position) {
    QTextCursor c(t->document());
    c.setPosition(position);
    const QRect r = t->editor()->cursorRect(c);
    QTest::mouseClick(t->editor()->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.right() + 3, r.center().y()));
  };
  const QString text = t->text();
  clickAt(int(text.indexOf(QStringLiteral("ANCHOR"))) + 1);
  EXPECT_EQ(t->selText(), QStringLiteral("TARGET"));
  clickAt(int(text.indexOf(QStringLiteral("TARGET"))) + 1);
  EXPECT_EQ(t->selText(), QStringLiteral("ANCHOR"));
  active()->FieldTooltip(anchor);
  EXPECT_EQ(t->editor()->toolTip(), QStringLiteral("Field No. %1: AX-S1-3").arg(anchor));
}

// A click on a side-bar row only chooses it; a double click runs it.
// Each row shows its picture above its caption.
TEST_F(ScribeCommandsTest, TheSideBarRunsARowOnADoubleClickNotOnAClick) {
  ASSERT_TRUE(startWith("text"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_Dockstrip")));
  main->show();
  QApplication::processEvents();
  G().settings.set(line::BrowserProgram, QStringLiteral("/nowhere/some_browser"));
  QStringList started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s.program;
    return true;
  });
  prompts().clear();
  const int browserRow = 17;
  QTableWidgetItem *item = main->iGrid1->item(browserRow, 0);
  ASSERT_TRUE(item);
  ASSERT_EQ(item->text(), QStringLiteral("Browser"));
  // Each row shows its picture above its caption, 64 pixels high.
  for (int row = 0; row < main->iGrid1->rowCount(); ++row) {
    EXPECT_FALSE(main->iGrid1->item(row, 0)->icon().isNull()) << row;
    EXPECT_EQ(main->iGrid1->rowHeight(row), 64) << row;
  }
  const QPoint at = main->iGrid1->visualItemRect(item).center();
  QTest::mouseClick(main->iGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QApplication::processEvents();
  EXPECT_TRUE(started.isEmpty()) << started.join(' ').toStdString();
  EXPECT_TRUE(prompts().messages.isEmpty());
  QTest::mouseDClick(main->iGrid1->viewport(), Qt::LeftButton, Qt::NoModifier, at);
  QApplication::processEvents();
  setProgramStarter({});
  const QString said = prompts().messages.isEmpty() ? QString() : prompts().messages[0].text;
  EXPECT_TRUE(started.join(' ').contains(QStringLiteral("some_browser")) || said.contains(QStringLiteral("some_browser")))
      << said.toStdString();
}

// The side bar's row under the pointer turns black on the light colour
// with the hand pointer, and back when the pointer leaves.
TEST_F(ScribeCommandsTest, TheSideBarRowUnderThePointerIsHighlighted) {
  ASSERT_TRUE(startWith("text"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_Dockstrip")));
  main->show();
  QApplication::processEvents();
  QTableWidgetItem *item = main->iGrid1->item(2, 0);
  ASSERT_TRUE(item);
  QTest::mouseMove(main->iGrid1->viewport(), main->iGrid1->visualItemRect(item).center());
  QApplication::processEvents();
  EXPECT_EQ(item->background().color(), QColor(0xFF, 0xFF, 0xF7));
  EXPECT_EQ(item->foreground().color(), QColor(Qt::black));
  EXPECT_TRUE(main->iGrid1->testAttribute(Qt::WA_SetCursor));
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(main->iGrid1->viewport(), &leave);
  EXPECT_EQ(item->background().style(), Qt::NoBrush);
  EXPECT_FALSE(main->iGrid1->testAttribute(Qt::WA_SetCursor));
}

// The Main commands window's quick tools light up under the pointer and
// turn white on grey again when it leaves.
TEST_F(ScribeCommandsTest, TheQuickToolUnderThePointerIsHighlighted) {
  ASSERT_TRUE(startWith("text"));
  bool shown = false;
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    shown = true;
    w.show();
    QApplication::processEvents();
    QTableWidgetItem *item = w.iGridListBar->item(1, 0);
    ASSERT_TRUE(item);
    QTest::mouseMove(w.iGridListBar->viewport(), w.iGridListBar->visualItemRect(item).center());
    QApplication::processEvents();
    EXPECT_EQ(item->background().color(), QColor(0xFF, 0xFF, 0xF7));
    EXPECT_EQ(item->foreground().color(), QColor(Qt::black));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(w.iGridListBar->viewport(), &leave);
    EXPECT_EQ(item->background().color(), QColor(147, 148, 157));
    EXPECT_EQ(item->foreground().color(), QColor(Qt::white));
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MainCommands")));
  EXPECT_TRUE(shown);
}

// Alt+S in the table searches on for the text searched last, whatever
// the find box holds now; with none searched yet it asks for one.
TEST_F(ScribeCommandsTest, AltSInTheCommandTableSearchesOnForTheLastText) {
  ASSERT_TRUE(startWith("text"));
  ASSERT_TRUE(writeWholeFile(path(kCommandListFileName), commandListBytes(shippedCommandList())));
  SetListSearchText(QString());
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    w.show();
    prompts().clear();
    QTest::keyClick(w.ListView1, Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Enter string for search."));
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.txtFindString->setText(QStringLiteral("Save"));
    w.FindInCommandList();
    QTreeWidgetItem *first = w.ListView1->currentItem();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->text(0).contains(QStringLiteral("Save"), Qt::CaseInsensitive));
    w.txtFindString->setText(QStringLiteral("zzz"));
    QTest::keyClick(w.ListView1, Qt::Key_S, Qt::AltModifier);
    QTreeWidgetItem *next = w.ListView1->currentItem();
    ASSERT_TRUE(next);
    EXPECT_NE(next, first);
    EXPECT_TRUE(next->text(0).contains(QStringLiteral("Save"), Qt::CaseInsensitive)) << next->text(0).toStdString();
    EXPECT_EQ(w.txtFindString->text(), QStringLiteral("zzz"));
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MainCommands")));
}

// The splitter between the quick tools and the table opens where it was
// left and keeps 40 pixels from either side.
TEST_F(ScribeCommandsTest, TheMainCommandsSplitterKeepsItsPlace) {
  ASSERT_TRUE(startWith("text"));
  ASSERT_TRUE(writeWholeFile(path(kCommandListFileName), commandListBytes(shippedCommandList())));
  G().settings.set(869, 210);
  int opened = 0;
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    w.resize(1000, w.height());  // room for the grid beside the table
    w.show();
    QApplication::processEvents();
    opened = w.imgSplitV->sizes().value(0);
    w.imgSplitV->setSizes({170, w.imgSplitV->width() - 170});
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MainCommands")));
  EXPECT_NEAR(opened, 210, 2);
  EXPECT_NEAR(double(G().settings.number(869)), 170.0, 2.0);
  // A place past the window's width comes back inside it.
  G().settings.set(869, 100000);
  int right = 0, width = 0;
  frmMainCommands::setRunner([&](frmMainCommands &w) {
    w.show();
    QApplication::processEvents();
    right = w.imgSplitV->sizes().value(0);
    width = w.imgSplitV->width();
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("MenuMisc_MainCommands")));
  EXPECT_LE(right, width - 40);
}

}  // namespace
}  // namespace vh::scribe
