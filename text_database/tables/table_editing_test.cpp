// VH_Cabinet driven through its menus, tool bar, pop-up menu and the
// grid's keys: the editing, row and column commands and what the frame
// starts.

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "common/core/launcher.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/table_files/table_file.h"
#include "common/table_files/table_grid_dialogs.h"
#include "common/text_windows/cell_viewer.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/html_codes.h"
#include "common/core/host.h"
#include "common/text_windows/clock_window.h"
#include "text_database/frame/cabinet_commands.h"
#include "text_database/tables/grid_keys.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet {
namespace {

using test::CabinetTest;

const QString kNotAvailable = QStringLiteral("This option is not available in the Varnholt suite.");

TEST(GridKeysTest, KeyTable) {
  using A = GridKeyAction;
  struct Case {
    int code, mask;
    A action;
    int colour;
    bool consumed;
  };
  const Case cases[] = {
      {121, 0, A::SaveAs, 0, true},          {121, 7, A::SaveAs, 0, true},  // F10 with anything held
      {'X', 4, A::SwitchFocus, 0, true},     {'X', 5, A::None, 0, false},
      {115, 0, A::EditCell, 0, true},        {115, 1, A::None, 0, false},   // Shift+F4 is the grid's
      {'1', 2, A::DatabaseFont, 0, true},    {'D', 6, A::ToggleDesktop, 0, true},
      {'V', 6, A::ClipboardWindow, 0, true}, {'X', 6, A::ExploreFolder, 0, true},
      {'1', 6, A::KeyColour, 1, false},      {'F', 6, A::KeyColour, 1, false},
      {'Y', 6, A::KeyColour, 3, false},      {'9', 6, A::KeyColour, 9, false},
      {'O', 6, A::KeyColour, 9, false},      {116, 6, A::Webmail, 0, true},
      {'E', 6, A::None, 0, false},           {'Y', 7, A::None, 0, false},
      {118, 5, A::DockstripWidth, 0, true},  {118, 4, A::None, 0, false},
      {'B', 4, A::Browser, 0, true},         {'I', 3, A::Italic, 0, true},
      {'B', 3, A::Bold, 0, true},            {'X', 3, A::Strikethru, 0, true},
      {'I', 2, A::None, 0, false},           {'A', 0, A::None, 0, false},
  };
  for (const Case &c : cases) {
    const GridKeyCommand k = gridKeyCommand(c.code, c.mask);
    EXPECT_EQ(k.action, c.action) << c.code << "/" << c.mask;
    EXPECT_EQ(k.keyColour, c.colour) << c.code << "/" << c.mask;
    EXPECT_EQ(k.consumed, c.consumed) << c.code << "/" << c.mask;
  }
}

class EditingTest : public CabinetTest {
 protected:
  void TearDown() override {
    frmViewCell::setRunner(nullptr);
    frmTxtDbAddRows::setRunner(nullptr);
    frmTxtDbColName::setRunner(nullptr);
    frmShowTimer::setRunner(nullptr);
    setProgramStarter(nullptr);
    setUrlOpener(nullptr);
    setRunningCopyActivator({});
    clearDriveTableOverride();
    CabinetTest::TearDown();
  }
  QAction *item(const char *name) const {
    QAction *a = frame->findChild<QAction *>(QLatin1String(name));
    EXPECT_TRUE(a) << name;
    return a;
  }
  void run(const char *name) {
    if (QAction *a = item(name)) a->trigger();
  }
  // A key as the user presses it in the grid.
  void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(active()->iGrid1->view(), k, mods);
  }
  QStringList headers() const {
    QStringList h;
    for (int c = 1; c <= active()->iGrid1->ColCount(); ++c) h << active()->iGrid1->ColHeaderText(c);
    return h;
  }
};

TEST_F(EditingTest, EveryMenuItemToolButtonAndPopupEntryIsThere) {
  start();
  for (const MenuRow &m : cabinetMenus()) {
    for (const MenuItemRow &i : m.items) {
      if (QLatin1String(i.name) == QLatin1String("-")) continue;
      QAction *a = item(i.name);
      ASSERT_TRUE(a);
      EXPECT_EQ(a->text(), QLatin1String(i.caption));
      EXPECT_EQ(a->shortcut(), QKeySequence(QLatin1String(i.shortcut))) << i.name;
    }
  }
  QStringList bar;
  for (QAction *a : frame->menuBar()->actions()) bar << a->text();
  EXPECT_EQ(bar, (QStringList{"&File", "&Edit", "&Import", "Exp&ort", "&Calculation", "&View", "&Window",
                              "St&yles", "M&iscellaneous", "&Dockstrip"}));
  EXPECT_EQ(item("mnuMisc_About")->text(), "Abo&ut Cabinet");
  EXPECT_EQ(item("mnuEdit_AddRows")->shortcut(), QKeySequence("Ctrl+Y"));
  EXPECT_EQ(frame->findChild<QToolButton *>("cmdWindowsExplorer")->toolTip(), "Load Widnows Explorer");
  int buttons = 0;
  for (QToolButton *b : frame->picToolbar->findChildren<QToolButton *>())
    if (b->objectName().startsWith("cmd") || b->objectName().startsWith("img")) ++buttons;
  EXPECT_EQ(buttons, 23);
  QStringList popup;
  for (QAction *a : frame->mnuPopupMenu->actions())
    if (!a->isSeparator()) popup << a->text();
  EXPECT_EQ(popup.size(), 14);
  EXPECT_EQ(popup.front(), "Edit cell");
  EXPECT_EQ(popup.back(), "Exit program");
}

TEST_F(EditingTest, WithNoTableForwardedCommandsDoNothing) {
  start();
  ASSERT_EQ(openWindows(), 0);
  for (const char *name : {"mnuEdit_EditCell", "mnuFile_Save", "mnuFile_FileInfo", "mnuEdit_AddRows",
                           "mnuEdit_InsertColumn", "mnuCopyTableToClipboard", "mnuEdit_Find"})
    run(name);
  for (const char *button : {"cmdEditCell", "cmdFileInfo", "imgUp", "imgDown", "cmdFonts"})
    frame->findChild<QToolButton *>(button)->click();
  frame->mnuPopup_Click(0);
  frame->mnuPopup_Click(10);
  frame->mnuPopup_Click(99);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(openWindows(), 0);
}

TEST_F(EditingTest, TheBarWidthItemStepsTheSideBarAndThePopUpEntryRunsItsMenuCommand) {
  start({sample()});
  // "Set Dock&strip width" goes to the table window, which steps the side
  // list bar one width on.
  prompts().clear();
  run("mnuDockstripWidth");
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(frame->settings.number(line::ListBarWidthState), 1);
  // The pop-up entry runs the same command as its menu item.
  int designs = 0;
  frmDesignTable::setRunner([&designs](frmDesignTable &w) {
    ++designs;
    w.cmdCancel->click();
  });
  prompts().clear();
  frame->mnuPopup_Click(3);
  run("mnuEdit_DesignDb");
  frmDesignTable::setRunner(nullptr);
  EXPECT_EQ(designs, 2);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The cell window's "Clip&board" (Ctrl+Alt+V in its box) opens the
// clipboard viewer as the cell's caller; its Retrieve leaves the
// clipboard's text to the box, typed over the selection once.
TEST_F(EditingTest, TheCellWindowsClipboardCommandTypesTheRetrievedTextOverTheSelection) {
  start({sample()});
  TableWindow *t = active();
  t->iGrid1->setCurRow(1);
  t->iGrid1->setCurCol(1);
  QGuiApplication::clipboard()->setText(QStringLiteral("from the clipboard"));
  int viewers = 0;
  ClipboardViewerWindow::setRunner([&viewers](ClipboardViewerWindow &v) {
    ++viewers;
    v.FirstActivation();
    v.Retrieve();
  });
  QString box;
  frmViewCell::setRunner([&box](frmViewCell &w) {
    w.txtCurrentCell->setPlainText(QStringLiteral("old text"));
    w.txtCurrentCell->selectAll();
    w.cmdClipboard->click();
    w.txtCurrentCell->moveCursor(QTextCursor::End);
    QTest::keyClick(w.txtCurrentCell, Qt::Key_V, Qt::ControlModifier | Qt::AltModifier);
    box = w.txtCurrentCell->toPlainText();
    w.cmdOk->click();
  });
  key(Qt::Key_F4);
  ClipboardViewerWindow::setRunner({});
  EXPECT_EQ(viewers, 2);
  EXPECT_EQ(box, QStringLiteral("from the clipboardfrom the clipboard"));
  EXPECT_EQ(Host::current().value(QStringLiteral("CallerCode")).toInt(), 0);
}

// F4's cell window written back with a word typed in keeps the rest of the
// cell as it stood: its no-break spaces, umlauts and LF breaks.
TEST_F(EditingTest, TheCellWindowWritesBackTheCellsOwnCharacters) {
  start({sample()});
  TableWindow *t = active();
  const QString cell = QStringLiteral("Stra\u00dfe\u00a0Nr.\u00a012\nK\u00f6ln");
  t->iGrid1->setCellValue(1, 1, cell);
  t->iGrid1->setCurRow(1);
  t->iGrid1->setCurCol(1);
  t->TableAltered = 0;
  frmViewCell::setRunner([](frmViewCell &w) {
    w.txtCurrentCell->moveCursor(QTextCursor::End);
    QTest::keyClicks(w.txtCurrentCell, " 5");
    w.findChild<QAction *>("mnu_WriteBack")->trigger();
  });
  key(Qt::Key_F4);
  EXPECT_EQ(t->iGrid1->CellText(1, 1), cell + QStringLiteral(" 5"));
  EXPECT_EQ(t->TableAltered, 1);
}

// The font "Set fon&t" gives the cell window's box is the box's font at its
// next showing.
TEST_F(EditingTest, TheCellWindowsFontLastsToItsNextShowing) {
  start({sample()});
  TableWindow *t = active();
  t->iGrid1->setCurRow(1);
  t->iGrid1->setCurCol(1);
  frmQuickNameSize::setRunner([](frmQuickNameSize &) {
    Host &h = Host::current();
    h.setValue("QuickFontApplied", 1);
    h.setValue("QuickFontName", "DejaVu Serif");
    h.setValue("QuickFontSize", 15);
  });
  frmViewCell::setRunner([](frmViewCell &w) {
    w.cmdFonts->click();
    w.cmdOk->click();
  });
  key(Qt::Key_F4);
  frmQuickNameSize::setRunner({});
  QFont second;
  frmViewCell::setRunner([&second](frmViewCell &w) {
    second = w.txtCurrentCell->font();
    w.cmdOk->click();
  });
  key(Qt::Key_F4);
  EXPECT_EQ(second.family(), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(second.pointSize(), 15);
  EXPECT_EQ(frame->settings.text(line::ViewCellFontName), QStringLiteral("DejaVu Serif"));
}

// The cell window opens with its text box taking the keys: what the user
// types at once goes into the cell's text, which "Write back changes"
// then puts into the cell.
TEST_F(EditingTest, TheCellWindowOpensWithItsTextBoxTakingTheKeys) {
  start({sample()});
  TableWindow *t = active();
  t->iGrid1->setCurRow(2);
  t->iGrid1->setCurCol(1);
  const QString before = t->iGrid1->CellText(2, 1);
  QWidget *focused = nullptr, *box = nullptr;
  QString caption;
  frmViewCell::setRunner([&](frmViewCell &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    focused = QApplication::focusWidget();
    box = w.txtCurrentCell;
    if (focused) QTest::keyClicks(focused, QStringLiteral(" typed"));
    caption = w.windowTitle();
    if (w.isVisible()) w.cmdWriteBack->click();
  });
  run("mnuEdit_EditCell");
  ASSERT_TRUE(box);
  EXPECT_EQ(focused, box);
  EXPECT_TRUE(caption.endsWith(QStringLiteral("   ( cell text has been altered )"))) << caption.toStdString();
  EXPECT_EQ(t->iGrid1->CellText(2, 1), QStringLiteral(" typed") + before);
  EXPECT_EQ(t->TableAltered, 1);
}

// Enter in the table information window is its default button "&Close":
// the window closes and the clipboard keeps what it held.
TEST_F(EditingTest, EnterInTheTableInformationClosesItAndLeavesTheClipboard) {
  start({sample()});
  QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
  bool openAfterEnter = true;
  info = [&openAfterEnter](frmTxtDbInfo &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QApplication::processEvents();
    if (QWidget *focused = QApplication::focusWidget()) QTest::keyClick(focused, Qt::Key_Return);
    openAfterEnter = w.isVisible();
    if (openAfterEnter) w.cmdClose->click();
  };
  run("mnuFile_FileInfo");
  ASSERT_EQ(infoWindows, 1);
  EXPECT_FALSE(openAfterEnter);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
}

// The cell window's three menus hold its commands as the window names
// them; "Get& HTML code" wraps the box's selection in the pair chosen in
// the tag chooser, and a cancelled chooser leaves the text alone.
TEST_F(EditingTest, TheCellWindowsMenusAndItsHtmlCodeWrapTheSelection) {
  start({sample()});
  TableWindow *t = active();
  t->iGrid1->setCurRow(1);
  t->iGrid1->setCurCol(1);
  QStringList menus;
  QString wrapped, afterCancel;
  int choosers = 0;
  frmViewCell::setRunner([&](frmViewCell &w) {
    for (QAction *top : w.findChild<QMenuBar *>()->actions()) {
      QStringList items;
      for (QAction *a : top->menu()->actions())
        items << a->text() + QLatin1Char('|') + a->shortcut().toString(QKeySequence::PortableText);
      menus << top->text() + QLatin1String(": ") + items.join(QLatin1String(", "));
    }
    w.txtCurrentCell->setPlainText(QStringLiteral("a word here"));
    QTextCursor c = w.txtCurrentCell->textCursor();
    c.setPosition(2);
    c.setPosition(6, QTextCursor::KeepAnchor);
    w.txtCurrentCell->setTextCursor(c);
    frmHTMLCodes::setRunner([&choosers](frmHTMLCodes &codes) {
      ++choosers;
      codes.lstClient->setCurrentRow(1);
      codes.cmdInsert->click();
    });
    w.findChild<QAction *>("mnu_HTML")->trigger();
    wrapped = w.txtCurrentCell->toPlainText();
    w.txtCurrentCell->selectAll();
    frmHTMLCodes::setRunner([&choosers](frmHTMLCodes &codes) {
      ++choosers;
      codes.cmdCancel->click();
    });
    w.cmdHTML->click();
    afterCancel = w.txtCurrentCell->toPlainText();
    frmHTMLCodes::setRunner({});
    w.cmdOk->click();
  });
  prompts().clear();
  key(Qt::Key_F4);
  EXPECT_EQ(menus, (QStringList{
                       "&File: E&xit|Ctrl+Q",
                       "&Edit: &Write back changes|F12, &Just continue|F9, Clip&board|Ctrl+B",
                       "&More: &Wordlist|Ctrl+K, &Insert date/time|Ctrl+I, &Ascii table|Shift+F6, "
                       "St&yle elements|Ctrl+Y, Set fon&t|Ctrl+T, Get& HTML code|Ctrl+H",
                   }));
  EXPECT_EQ(choosers, 2);
  EXPECT_EQ(wrapped, QStringLiteral("a <B>word</B> here"));
  EXPECT_EQ(afterCancel, wrapped);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// With nothing selected, "Get& HTML code" (Ctrl+Alt+L in the box) puts the
// chosen pair in at the caret and leaves the caret between its tags, so
// what the user types next is the tagged text.
TEST_F(EditingTest, TheCellWindowsHtmlCodeWithoutASelectionPutsTheCaretBetweenThePair) {
  start({sample()});
  TableWindow *t = active();
  t->iGrid1->setCurRow(1);
  t->iGrid1->setCurCol(1);
  QString typed, cancelled;
  frmViewCell::setRunner([&](frmViewCell &w) {
    w.txtCurrentCell->setPlainText(QStringLiteral("a word"));
    w.txtCurrentCell->moveCursor(QTextCursor::End);
    frmHTMLCodes::setRunner([](frmHTMLCodes &codes) {
      codes.lstClient->setCurrentRow(0);
      codes.cmdInsert->click();
    });
    QTest::keyClick(w.txtCurrentCell, Qt::Key_L, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClicks(w.txtCurrentCell, QStringLiteral("x"));
    typed = w.txtCurrentCell->toPlainText();
    frmHTMLCodes::setRunner([](frmHTMLCodes &codes) { codes.cmdCancel->click(); });
    w.cmdHTML->click();
    cancelled = w.txtCurrentCell->toPlainText();
    frmHTMLCodes::setRunner({});
    w.cmdOk->click();
  });
  key(Qt::Key_F4);
  EXPECT_EQ(typed, QStringLiteral("a word<I>x</I>"));
  EXPECT_EQ(cancelled, typed);
}

TEST_F(EditingTest, OpenEditAddRenameInsertRemoveSpreadSortSaveReopen) {
  start();
  const QString file = copyOfSample("work table.tbx");
  chooseAnswer(file);
  run("mnuFile_Open");
  ASSERT_EQ(openWindows(), 1);
  TableWindow *t = active();
  EXPECT_EQ(t->TxtDbFile, file);

  // In place.
  QAbstractItemModel *m = t->iGrid1->view()->model();
  m->setData(m->index(1, 2), QStringLiteral("Lexis"), Qt::EditRole);
  EXPECT_EQ(t->TableAltered, 1);
  t->TableAltered = 0;

  // The cell window by F4: Esc leaves at once while nothing changed.
  t->iGrid1->setCurRow(3);
  t->iGrid1->setCurCol(2);
  int viewers = 0;
  frmViewCell::setRunner([&](frmViewCell &w) {
    ++viewers;
    // The box shows the cell's line ends as its own.
    EXPECT_EQ(w.txtCurrentCell->toPlainText(), t->iGrid1->CellText(3, 2).replace("\r\n", "\n"));
    QTest::keyClick(w.txtCurrentCell, Qt::Key_Escape);
    EXPECT_EQ(w.result(), QDialog::Rejected);
  });
  key(Qt::Key_F4);
  EXPECT_EQ(viewers, 1);
  EXPECT_EQ(t->TableAltered, 0);
  // Shift+F4 is left to the grid.
  key(Qt::Key_F4, Qt::ShiftModifier);
  EXPECT_EQ(viewers, 1);

  // After a change Esc does nothing; F12 writes back, a Tab included.
  frmViewCell::setRunner([&](frmViewCell &w) {
    bool closed = false;
    QObject::connect(&w, &QDialog::finished, [&closed] { closed = true; });
    w.txtCurrentCell->selectAll();
    QTest::keyClicks(w.txtCurrentCell, "first line");
    EXPECT_TRUE(w.windowTitle().endsWith(QLatin1String(kCellAlteredCaption)));
    QTest::keyClick(w.txtCurrentCell, Qt::Key_Escape);
    EXPECT_FALSE(closed);
    // Nor with the focus on a button of the window.
    QTest::keyClick(w.cmdWriteBack, Qt::Key_Escape);
    EXPECT_FALSE(closed);
    w.txtCurrentCell->setPlainText(QStringLiteral("first line\nsecond"));
    w.txtCurrentCell->moveCursor(QTextCursor::End);
    QTest::keyClick(w.txtCurrentCell, Qt::Key_Tab);
    w.txtCurrentCell->insertPlainText(QStringLiteral("line ünïcode"));
    w.findChild<QAction *>("mnu_WriteBack")->trigger();
    EXPECT_TRUE(closed);
  });
  run("mnuEdit_EditCell");
  EXPECT_EQ(t->iGrid1->CellText(3, 2), QStringLiteral("first line\r\nsecond\tline ünïcode"));
  EXPECT_EQ(t->TableAltered, 1);
  EXPECT_EQ(Host::current().DialogResult, 0);
  // "Just continue" leaves the cell as it was.
  frmViewCell::setRunner([](frmViewCell &w) {
    w.txtCurrentCell->setPlainText(QStringLiteral("thrown away"));
    w.cmdOk->click();
  });
  frame->findChild<QToolButton *>("cmdEditCell")->click();
  EXPECT_EQ(t->iGrid1->CellText(3, 2), QStringLiteral("first line\r\nsecond\tline ünïcode"));

  // Rows: one, then four through the add-rows window, at the new-row height.
  t->SetRowHeight = 30;
  run("mnuEdit_AddOneRow");
  EXPECT_EQ(t->iGrid1->RowCount(), 11);
  frmTxtDbAddRows::setRunner([](frmTxtDbAddRows &w) {
    EXPECT_EQ(w.List1->currentItem()->text(), "  2");
    EXPECT_EQ(w.List1->item(11)->text(), " 12");
    w.List1->setCurrentRow(3);
    w.cmdProceed->click();
  });
  frame->mnuPopup_Click(11);
  EXPECT_EQ(t->iGrid1->RowCount(), 15);
  EXPECT_EQ(t->iGrid1->RowHeight(15), kNewRowHeight);
  EXPECT_TRUE(t->iGrid1->CellCheckVisible(15, 1));
  EXPECT_EQ(t->iGrid1->CurRow(), 15);
  EXPECT_EQ(t->iGrid1->CurCol(), 1);
  frmTxtDbAddRows::setRunner([](frmTxtDbAddRows &w) { w.cmdCancel->click(); });
  run("mnuEdit_AddRows");
  EXPECT_EQ(t->iGrid1->RowCount(), 15);
  t->iGrid1->setCellValue(15, 1, QStringLiteral("zz last"));

  // Rename column 2 (Enter accepts), insert before column 2, remove column 4.
  t->iGrid1->setCurCol(2);
  frmTxtDbColName::setRunner([](frmTxtDbColName &w) {
    EXPECT_EQ(w.lblOldName->text(), "Meaning");
    w.txtNewColumnName->setText(QStringLiteral("Sense"));
    QTest::keyClick(w.txtNewColumnName, Qt::Key_Return);
  });
  run("mnuEdit_ColumnName");
  frmTxtDbColName::setRunner([](frmTxtDbColName &w) {
    w.txtNewColumnName->setText(QStringLiteral("ignored"));
    QTest::keyClick(w.txtNewColumnName, Qt::Key_Escape);
  });
  run("mnuEdit_ColumnName");
  EXPECT_EQ(headers(), (QStringList{"Term", "Sense", "Topic"}));
  run("mnuEdit_InsertColumn");
  EXPECT_EQ(headers(), (QStringList{"Term", "NEW", "Sense", "Topic"}));
  EXPECT_EQ(t->ColumnNames.mid(0, 4), (QStringList{"Term", "NEW", "Sense", "Topic"}));
  EXPECT_EQ(t->iGrid1->CellText(3, 2), QString());
  EXPECT_EQ(t->iGrid1->CellText(3, 3), QStringLiteral("first line\r\nsecond\tline ünïcode"));
  t->iGrid1->setCurCol(4);
  prompts().queueAnswer(mb::No);
  run("mnuEdit_DeleteColumn");
  EXPECT_EQ(t->iGrid1->ColCount(), 4);
  prompts().queueAnswer(mb::Yes);
  run("mnuEdit_DeleteColumn");
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].text, "Remove this column: \r\n\"Topic\"\t");
  EXPECT_EQ(prompts().messages[1].defaultButton, 2);
  EXPECT_EQ(headers(), (QStringList{"Term", "NEW", "Sense"}));
  EXPECT_EQ(t->ColumnNames.mid(0, 4), (QStringList{"Term", "NEW", "Sense", ""}));

  // Even widths.
  t->iGrid1->resize(310, 200);
  run("MnuEdit_RefreshColumnWidths");
  for (int c = 1; c <= 3; ++c)
    EXPECT_EQ(t->iGrid1->ColWidth(c), qRound(pixelsToTwips(310) / 3.0 / 15.5)) << c;

  // Sort by a header click: whole rows move, tick and texts together.
  t->iGrid1->setAllowSorting(true);
  t->TableAltered = 0;
  Q_EMIT t->iGrid1->view()->horizontalHeader()->sectionClicked(0);
  EXPECT_EQ(t->TableAltered, 1);
  int collocate = 0, concordance = 0;
  for (int r = 1; r <= t->iGrid1->RowCount(); ++r) {
    if (t->iGrid1->CellText(r, 1) == "collocate") collocate = r;
    if (t->iGrid1->CellText(r, 1) == "concordance") concordance = r;
  }
  ASSERT_GT(collocate, 0);
  ASSERT_GT(concordance, 0);
  EXPECT_LT(collocate, concordance);
  EXPECT_EQ(t->iGrid1->CellCheckState(concordance, 1), 1);
  EXPECT_TRUE(t->iGrid1->CellText(collocate, 3).startsWith("A word that occurs near"));

  // Save by Ctrl+S's item, reopen and compare.
  QList<QList<QString>> shown;
  for (int r = 1; r <= t->iGrid1->RowCount(); ++r) {
    QList<QString> row;
    for (int c = 1; c <= t->iGrid1->ColCount(); ++c) row << t->iGrid1->CellText(r, c);
    shown << row;
  }
  run("mnuFile_Save");
  EXPECT_EQ(t->TableAltered, 0);
  run("mnuFile_Close");
  ASSERT_EQ(openWindows(), 0);
  frame->openTextDatabases(file, 1);
  TableWindow *again = active();
  ASSERT_TRUE(again);
  EXPECT_EQ(headers(), (QStringList{"Term", "NEW", "Sense"}));
  ASSERT_EQ(again->iGrid1->RowCount(), shown.size());
  for (int r = 1; r <= shown.size(); ++r)
    for (int c = 1; c <= 3; ++c) EXPECT_EQ(again->iGrid1->CellText(r, c), shown[r - 1][c - 1]) << r << "," << c;
}

// The child window's own menu has a close key of its own; the menu bar's
// key is the one a user sees and means.
TEST_F(EditingTest, CtrlWInTheGridAddsOneRowAndKeepsTheTable) {
  start();
  chooseAnswer(copyOfSample("work table.tbx"));
  run("mnuFile_Open");
  ASSERT_EQ(openWindows(), 1);
  const int rows = active()->iGrid1->RowCount();
  key(Qt::Key_W, Qt::ControlModifier);
  ASSERT_EQ(openWindows(), 1);
  EXPECT_EQ(active()->iGrid1->RowCount(), rows + 1);
}

TEST_F(EditingTest, ColumnCommandsAtTheirLimits) {
  start({sample()});
  TableWindow *t = active();
  // An empty name is a name.
  t->iGrid1->setCurCol(3);
  frmTxtDbColName::setRunner([](frmTxtDbColName &w) {
    w.txtNewColumnName->clear();
    w.cmdColAccept->click();
  });
  run("mnuEdit_ColumnName");
  EXPECT_EQ(headers(), (QStringList{"Term", "Meaning", ""}));
  EXPECT_EQ(t->ColumnNames[2], "");
  EXPECT_EQ(t->TableAltered, 1);
  // A full table: no column, no shifted cell.
  while (t->iGrid1->ColCount() < kMaxInsertedColumns) run("mnuEdit_InsertColumn");
  t->iGrid1->setCurCol(1);
  const QString lastCell = t->iGrid1->CellText(1, kMaxInsertedColumns);
  const QString firstCell = t->iGrid1->CellText(1, 1);
  t->TableAltered = 0;
  prompts().clear();
  run("mnuEdit_InsertColumn");
  EXPECT_EQ(t->iGrid1->ColCount(), kMaxInsertedColumns);
  EXPECT_EQ(t->iGrid1->CellText(1, kMaxInsertedColumns), lastCell);
  EXPECT_EQ(t->iGrid1->CellText(1, 1), firstCell);
  EXPECT_EQ(t->TableAltered, 0);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("[ 23 ]"));

  // Without columns: no division by zero, no change.
  while (t->iGrid1->ColCount() > 0) {
    t->iGrid1->setCurCol(1);
    prompts().queueAnswer(mb::Yes);
    run("mnuEdit_DeleteColumn");
  }
  t->TableAltered = 0;
  run("MnuEdit_RefreshColumnWidths");
  // Without a current cell the cell window does not open and nothing changes.
  int viewers = 0;
  frmViewCell::setRunner([&viewers](frmViewCell &) { ++viewers; });
  run("mnuEdit_EditCell");
  EXPECT_EQ(viewers, 0);
  EXPECT_EQ(t->TableAltered, 0);
}

TEST_F(EditingTest, TheTableInformationGoesToTheClipboard) {
  start({sample()});
  QString text;
  info = [&text](frmTxtDbInfo &w) {
    w.cmdClip->click();
    text = QGuiApplication::clipboard()->text();
  };
  frame->findChild<QToolButton *>("cmdFileInfo")->click();
  ASSERT_EQ(infoWindows, 1);
  EXPECT_TRUE(text.startsWith("\r\nFile: Glossary.tbx\r\nPath: ")) << text.toStdString();
  EXPECT_TRUE(text.contains("\r\nRows: 10\r\nCols.: 3\r\nSize: " + tableFileFacts(sample(), 10, 3).sizeText + "\r\nArchived: "))
      << text.toStdString();
  EXPECT_TRUE(text.endsWith("\r\n\r\n"));
}

TEST_F(EditingTest, ProgramStartsAndTheirFailures) {
  start({sample()});
  QList<ProgramStart> started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s;
    return true;
  });
  QList<QUrl> opened;
  setUrlOpener([&opened](const QUrl &u) {
    opened << u;
    return true;
  });
  // The calculator is not installed here: the cannot-locate box, no start.
  run("mnuMisc_Calc");
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));

  // A copy in the second family's install folder comes before the one in
  // the program's folder, and it is started even while a copy runs.
  setDriveTableOverride(fakeDrives("C"));
  int runningAsked = 0;
  setRunningCopyActivator([&runningAsked](const QString &) {
    ++runningAsked;
    return true;
  });
  writeFile("c/Pellbrook/VH_Abacus", "");
  QFile(programFolder() + "/VH_Abacus").open(QIODevice::WriteOnly);
  prompts().clear();
  frame->findChild<QAction *>("mnuMisc_Calc")->trigger();
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, path("c/Pellbrook/VH_Abacus"));
  EXPECT_EQ(runningAsked, 0);
  QFile::remove(path("c/Pellbrook/VH_Abacus"));
  run("mnuMisc_Calc");
  ASSERT_EQ(started.size(), 2);
  EXPECT_EQ(started[1].program, programFolder() + "/VH_Abacus");
  EXPECT_TRUE(prompts().messages.isEmpty());
  started.clear();
  setRunningCopyActivator({});
  clearDriveTableOverride();

  // The website list's browser left empty names no program: nothing starts
  // and nothing is said.  The user's own browser (Alt+B) left empty is said.
  prompts().clear();
  run("mnuMisc_Browser");
  EXPECT_TRUE(messageTexts().isEmpty());
  EXPECT_TRUE(started.isEmpty());
  prompts().clear();
  key(Qt::Key_B, Qt::AltModifier);
  EXPECT_EQ(messageTexts(), QStringList{cannotLocateText(QString())});

  // Webmail: an address beginning with "-" is refused; one accepted is kept.
  const QString browser = writeFile("browser", "#!/bin/sh\n");
  QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  frame->settings.set(line::BrowserProgram, browser);
  prompts().clear();
  prompts().queueInput(QStringLiteral("--new-instance"));
  key(Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(prompts().inputs[0].prompt, "Enter URL for webmail interface");
  prompts().clear();
  prompts().queueInput(QStringLiteral("https://mail.example.org"));
  key(Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, browser);
  EXPECT_EQ(started[0].arguments, QStringList{"https://mail.example.org"});
  EXPECT_EQ(frame->settings.text(line::WebmailAddress), "https://mail.example.org");
  // Cancelled: nothing started, the kept address stays.
  prompts().queueInput(std::nullopt);
  key(Qt::Key_F5, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(started.size(), 1);
  EXPECT_EQ(frame->settings.text(line::WebmailAddress), "https://mail.example.org");

  // The explorer: the table's folder by Ctrl+Alt+X, the home folder from
  // the menu.
  key(Qt::Key_X, Qt::ControlModifier | Qt::AltModifier);
  run("mnuMisc_Explorer");
  EXPECT_EQ(opened, (QList<QUrl>{QUrl::fromLocalFile(path("Sample/")), QUrl::fromLocalFile(QDir::homePath())}));

  // The clock.
  int clocks = 0;
  frmShowTimer::setRunner([&clocks](frmShowTimer &) { ++clocks; });
  frame->findChild<QToolButton *>("cmdClock")->click();
  EXPECT_EQ(clocks, 1);
}

// The help command starts a real program, which gets the help file's path
// with its blanks as one argument.
TEST_F(EditingTest, HelpReachesARealProgramAsOneArgument) {
  start();
  const QString probe = QStringLiteral(VH_BIN_DIR "/launch_target_probe");
  ASSERT_TRUE(QFileInfo(probe).isExecutable());
  QDir(suiteRoot()).mkpath("VH_Workbench");
  const QString tool = suiteRoot() + "/VH_Workbench/VH_Workbench";
  ASSERT_TRUE(QFile::copy(probe, tool));
  QFile::setPermissions(tool, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  frame->state.HelpFilePath = writeFile("help texts/VH_Cabinet Help.rtf", "{\\rtf1 }");
  const QString out = path("arguments.txt");
  qputenv("LAUNCH_PROBE_OUT", out.toUtf8());
  run("mnuHelpText");
  QDeadlineTimer deadline(20000);
  while (!QFile::exists(out) && !deadline.hasExpired()) QThread::msleep(20);
  qunsetenv("LAUNCH_PROBE_OUT");
  QFile f(out);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(f.readAll()), frame->state.HelpFilePath);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

}  // namespace
}  // namespace vh::cabinet
