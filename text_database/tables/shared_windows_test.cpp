// The shared windows VH_Cabinet's users reach from the recent files list
// and the text edit window: the list itself, the field editor of a double
// click on a text field, the field contents window of a click with Ctrl
// on a link field and the open-with window of "E&xternal edit".

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QMenuBar>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <gtest/gtest.h>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/units.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/layout_check.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/viewer_dialogs/field_contents_window.h"
#include "common/viewer_dialogs/field_editor_window.h"
#include "common/viewer_dialogs/open_with.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "text_database/tables/test_cabinet.h"

namespace vh::cabinet::test {
namespace {

class SharedWindowsTest : public CabinetTest {
 protected:
  void SetUp() override {
    CabinetTest::SetUp();
    setProgramStarter([this](const ProgramStart &s) {
      started << s;
      return true;
    });
    setUrlOpener([this](const QUrl &u) {
      opened << u;
      return true;
    });
  }
  void TearDown() override {
    frm_RTF_HTM::setRunner(nullptr);
    frmViewEditField::setRunner(nullptr);
    frmShowFieldContents::setRunner(nullptr);
    frmQuickNameSize::setRunner(nullptr);
    frmFileList::setRunner(nullptr);
    frmOpenFileWith::setRunner(nullptr);
    setColourDialog({});
    setFileDialogHook({});
    setProgramStarter({});
    setUrlOpener({});
    CabinetTest::TearDown();
  }
  // "Text &edit window" on `text`, shown, `act` run in it.
  void inEditWindow(const QString &text, const std::function<void(frm_RTF_HTM &)> &act) {
    frm_RTF_HTM::setRunner([&](frm_RTF_HTM &w) {
      w.ThisTextCtrl->setText(text);
      w.show();
      act(w);
      w.clearAltered();
      w.ThisTextCtrl->setDataChanged(false);
      w.hide();
    });
    QAction *command = frame->findChild<QAction *>("mnuView_TextEdit");
    ASSERT_TRUE(command);
    command->trigger();
    frm_RTF_HTM::setRunner(nullptr);
  }
  // A field at the end of the text: a text field with its data, or a link.
  static int addField(TextControl &t, const QString &label, int kind, const QString &contents) {
    t.setSelStart(t.textLength());
    const int id = t.fieldInsert(label);
    t.setFieldCurrent(id);
    t.setFieldType(kind);
    if (kind == 0) t.setFieldData(contents);
    else t.setFieldTypeData(contents);
    return id;
  }
  static QPoint inField(TextControl &t, int id) {
    t.setFieldCurrent(id);
    QTextCursor at(t.editor()->document());
    at.setPosition(t.fieldStart());
    return t.editor()->cursorRect(at).center();
  }
  // The user's double click on a text field.
  static void doubleClick(TextControl &t, int id) {
    QTest::mouseDClick(t.editor()->viewport(), Qt::LeftButton, {}, inField(t, id));
  }
  // The user's click with Ctrl on a link field.
  static void ctrlClick(TextControl &t, int id) {
    QTest::mouseClick(t.editor()->viewport(), Qt::LeftButton, Qt::ControlModifier, inField(t, id));
  }
  // With the open-with list `programs` and each file of `rows` in the
  // recent files list: the row its open-with window opens on.
  void expectOpenWithRows(const QByteArray &programs, const QList<std::pair<QString, int>> &rows) {
    writeFile("progs.lst", programs);
    QByteArray recentFiles;
    for (const auto &[file, row] : rows) recentFiles += (writeFile(file, "x") + " | 0*2024.05.01   14:03\r\n").toUtf8();
    writeFile("VH_Cabinet.rec", recentFiles);
    startWith({{line::OpenWithListFile, path("progs.lst").toUtf8()}});
    for (const auto &[file, row] : rows) EXPECT_EQ(openWithRowFor(file), row) << file.toStdString();
  }
  // The row the open-with window of "E&xternal edit" on the listed `file`
  // opens on, row 2 chosen last.
  int openWithRowFor(const QString &file) {
    frame->settings.set(line::OpenWithLastIndex, 2);
    int row = -1;
    frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
      row = o.ListView1->indexOfTopLevelItem(o.ListView1->currentItem());
      o.mnuExit->trigger();
    });
    frmFileList::setRunner([&](frmFileList &w) {
      for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
        for (int col = 0; col < w.ListView1->columnCount(); ++col)
          if (w.ListView1->topLevelItem(i)->text(col) == file) w.ListView1->setCurrentItem(w.ListView1->topLevelItem(i));
      w.mnuExternalEdit->trigger();
    });
    QAction *recent = frame->findChild<QAction *>("mnuFile_Recent");
    EXPECT_TRUE(recent);
    if (recent) recent->trigger();
    return row;
  }
  QList<ProgramStart> started;
  QList<QUrl> opened;
};

// A settings line never written holds 0 (the shipped file has it so): the
// list stays white rather than black under its black rows, and a colour
// dialog that gives back 0 changes nothing.
TEST_F(SharedWindowsTest, TheRecentFilesListIsWhiteWhereItsColourWasNeverChosen) {
  writeFile("VH_Cabinet.rec", (sample() + " | 0*2024.05.01   14:03\r\n").toUtf8());
  startWith({{line::RecentGridColour, "0"}});
  QColor opening, afterBlack, afterRed;
  frmFileList::setRunner([&](frmFileList &w) {
    opening = w.ListView1->palette().color(QPalette::Base);
    setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(Qt::black); });
    w.mnuColour->trigger();
    afterBlack = w.ListView1->palette().color(QPalette::Base);
    setColourDialog([](QWidget *, const QColor &, bool) -> std::optional<QColor> { return QColor(Qt::red); });
    w.mnuColour->trigger();
    afterRed = w.ListView1->palette().color(QPalette::Base);
  });
  QAction *recent = frame->findChild<QAction *>("mnuFile_Recent");
  ASSERT_TRUE(recent);
  recent->trigger();
  EXPECT_EQ(opening, QColor(Qt::white));
  EXPECT_EQ(afterBlack, QColor(Qt::white));
  EXPECT_EQ(afterRed, QColor(Qt::red));
  EXPECT_EQ(frame->settings.lines().number(line::RecentGridColour), 0x0000FF);
}

// A size kept in lines 69 and 70 that the screen cannot hold (a settings
// file from a larger screen, or one edited by hand) opens the list inside
// the work area, and that usable size is what the lines keep afterwards.
TEST_F(SharedWindowsTest, TheRecentFilesListOpensInsideTheScreenWhateverSizeItKept) {
  writeFile("VH_Cabinet.rec", (sample() + " | 0*2024.05.01   14:03\r\n").toUtf8());
  startWith({{line::RecentHeight, "6900007"}, {line::RecentWidth, "7000007"}});
  QRect shown, room;
  frmFileList::setRunner([&](frmFileList &w) {
    w.show();
    shown = w.frameGeometry();
    room = w.screen()->availableGeometry();
    w.mnuExit->trigger();
  });
  QAction *recent = frame->findChild<QAction *>("mnuFile_Recent");
  ASSERT_TRUE(recent);
  recent->trigger();
  ASSERT_FALSE(room.isEmpty());
  EXPECT_TRUE(room.contains(shown)) << shown.width() << "x" << shown.height() << " in " << room.width() << "x"
                                    << room.height();
  for (int kept : {line::RecentHeight, line::RecentWidth, line::RecentHeight2, line::RecentWidth2}) {
    EXPECT_GT(frame->settings.number(kept), 0) << kept;
    EXPECT_LE(frame->settings.number(kept), pixelsToTwips(std::max(room.width(), room.height()))) << kept;
  }
}

// "&Font for link" hands the quick font dialog the link font with its
// raised or lowered place and takes the place chosen there, which the next
// write-back gives the field.
TEST_F(SharedWindowsTest, FontForLinkTakesTheRaisedOrLoweredPlaceChosenInTheQuickFontDialog) {
  start();
  const QString family = quickFontNames().value(0);
  ASSERT_FALSE(family.isEmpty());
  Host &h = Host::current();
  h.keepValue("LinkFontName", family);
  h.keepValue("LinkFontSize", 14);
  h.keepValue("LinkBaseline", 1);
  h.setValue("SubSuperOffset", 40);
  bool startedRaised = false, startedLowered = true;
  QString startName, startSize;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
    startedRaised = q.chkStyle[4]->isChecked();
    startedLowered = q.chkStyle[5]->isChecked();
    startName = q.lstName->currentItem() ? q.lstName->currentItem()->text() : QString();
    startSize = q.lstSize->currentItem() ? q.lstSize->currentItem()->text() : QString();
    q.chkStyle[5]->setChecked(true);  // lowered instead
    q.cmdApply_Click();
  });
  int keptBaseline = -1, writtenBaseline = 0;
  frmViewEditField::setRunner([&](frmViewEditField &e) {
    e.mnuFont_Click();
    keptBaseline = h.keptValue("LinkBaseline").toInt();
    e.mnuWriteBack_Click();
  });
  inEditWindow("see ", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    doubleClick(t, addField(t, "note", 0, "the note"));
    const int id = t.fieldNext(0);
    ASSERT_NE(id, 0);
    t.setFieldCurrent(id);
    t.setSelStart(t.fieldStart());
    t.setSelLength(0);
    writtenBaseline = t.baseLine();
  });
  EXPECT_TRUE(startedRaised);
  EXPECT_FALSE(startedLowered);
  EXPECT_EQ(startName, family);
  EXPECT_EQ(startSize, "14");
  EXPECT_EQ(keptBaseline, 2);
  EXPECT_EQ(writtenBaseline, -40);
}

// Of the two coloured tool buttons, the one the window's mode cannot use
// (Create in edit mode, Write back for a new field) is drawn greyed.
TEST_F(SharedWindowsTest, TheFieldEditorsUnusableColouredButtonIsDrawnGreyed) {
  start();
  const auto fill = [](QWidget *w) { return w->grab().toImage().pixelColor(3, w->height() / 2); };
  QColor create, writeBack;
  bool createEnabled = true;
  frmViewEditField::setRunner([&](frmViewEditField &e) {
    e.show();
    QCoreApplication::processEvents();
    QToolBar *bar = e.findChild<QToolBar *>(QStringLiteral("tbToolbar"));
    ASSERT_TRUE(bar);
    createEnabled = bar->widgetForAction(e.tbNewField)->isEnabled();
    create = fill(bar->widgetForAction(e.tbNewField));
    writeBack = fill(bar->widgetForAction(e.tbWriteBack));
    e.hide();
  });
  inEditWindow("see ", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    doubleClick(t, addField(t, "note", 0, "the note"));
  });
  EXPECT_FALSE(createEnabled);
  EXPECT_EQ(writeBack, QColor(0x2E, 0x6D, 0xB4));
  EXPECT_NE(create, writeBack);
}

// Fields whose contents the word processor wrote as rich text show those
// contents in "&All fields", not their codes.
TEST_F(SharedWindowsTest, AllFieldsShowsRichFieldContentsAsText) {
  start();
  QString pane;
  frmViewEditField::setRunner([&](frmViewEditField &e) {
    e.mnuAllFields_Click();
    pane = e.txtAllFields->text();
  });
  inEditWindow("see ", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    const int plain = addField(t, "plain", 0, "boats and ships");
    addField(t, "rich", 0, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 harbour {\\b walls}\\par}");
    doubleClick(t, plain);
  });
  EXPECT_TRUE(pane.contains("boats and ships")) << pane.toStdString();
  EXPECT_TRUE(pane.contains("harbour walls")) << pane.toStdString();
  EXPECT_FALSE(pane.contains("\\rtf")) << pane.toStdString();
}

// "&Goto link" goes by the link the box holds when it is pressed: a file
// typed over a web address opens with the program for its type, a web
// address typed over a file's name goes to the chosen browser.
TEST_F(SharedWindowsTest, GotoLinkGoesByTheLinkTheBoxHoldsNow) {
  const QString notes = writeFile("notes.txt", "x");
  const QString letter = writeFile("letter.rtf", "{\\rtf1 x}");
  const QString browser = writeFile("browser", "");
  start();
  Host &h = Host::current();
  h.keepValue("BrowserProgram", browser);
  h.keepValue("UseBrowserProgram", 1);
  const struct {
    QString field, typed;
    bool toBrowser;
  } cases[] = {
      {"https://example.org/", notes, false},
      {letter, "https://example.org/b", true},
  };
  for (const auto &c : cases) {
    started.clear();
    opened.clear();
    frmShowFieldContents::setRunner([&](frmShowFieldContents &f) {
      f.txtHyperLink->setText(c.typed);
      f.mnuGotoLink_Click();
    });
    inEditWindow("see ", [&](frm_RTF_HTM &w) {
      TextControl &t = *w.ThisTextCtrl;
      ctrlClick(t, addField(t, "link", 1, c.field));
    });
    const bool browserStarted = !started.isEmpty() && started[0].program == browser;
    EXPECT_EQ(browserStarted, c.toBrowser) << c.typed.toStdString();
    if (c.toBrowser) {
      ASSERT_FALSE(started.isEmpty());
      EXPECT_EQ(started[0].arguments, QStringList{c.typed});
    } else {
      EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(c.typed)});
    }
  }
}

// At its first opening the field contents window shows every item of its
// menu bar ("&Goto link" last) and every button of its tool bar.
TEST_F(SharedWindowsTest, TheFieldContentsWindowShowsItsWholeMenuAndToolBar) {
  start();
  frame->show();
  QStringList overflows, menuItems;
  bool menuCut = true;
  frmShowFieldContents::setRunner([&](frmShowFieldContents &f) {
    f.show();
    QCoreApplication::processEvents();
    overflows = vh::test::toolBarOverflows(&f);
    for (QAction *a : f.menuBar->actions()) menuItems << a->text();
    const QRect last = f.menuBar->actionGeometry(f.menuBar->actions().last());
    menuCut = last.isEmpty() || last.right() > f.menuBar->width();
    f.hide();
  });
  inEditWindow("see ", [&](frm_RTF_HTM &w) {
    TextControl &t = *w.ThisTextCtrl;
    ctrlClick(t, addField(t, "site", 1, "https://example.org/"));
  });
  EXPECT_EQ(menuItems.value(menuItems.size() - 1), "&Goto link");
  EXPECT_FALSE(menuCut);
  EXPECT_TRUE(overflows.isEmpty()) << overflows.join('\n').toStdString();
}

// "&Add program" of the open-with window asks the program's own lister,
// from "E&xternal edit" of the recent files list.
TEST_F(SharedWindowsTest, AddProgramOfTheOpenWithWindowAsksTheProgramsLister) {
  writeFile("VH_Cabinet.rec", (sample() + " | 0*2024.05.01   14:03\r\n").toUtf8());
  writeFile("progs.lst", "A\r\n/a/\r\n;\r\n");
  const QString program = writeFile("tools/editor", "");
  startWith({{line::OpenWithListFile, path("progs.lst").toUtf8()}});
  int systemDialogs = 0;
  setFileDialogHook([&](const FileDialogRequest &) -> std::optional<QString> {
    ++systemDialogs;
    return std::nullopt;
  });
  chooseAnswer(program);
  QStringList names;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    o.mnuAddProgram->trigger();
    for (int i = 0; i < o.ListView1->topLevelItemCount(); ++i) names << o.ListView1->topLevelItem(i)->text(0);
    o.mnuExit->trigger();
  });
  frmFileList::setRunner([](frmFileList &w) {
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    w.mnuExternalEdit->trigger();
  });
  QAction *recent = frame->findChild<QAction *>("mnuFile_Recent");
  ASSERT_TRUE(recent);
  recent->trigger();
  EXPECT_EQ(systemDialogs, 0);
  EXPECT_TRUE(chooserTitles.contains("Add program to list")) << chooserTitles.join('|').toStdString();
  EXPECT_EQ(names, (QStringList{"A", "editor"}));
  EXPECT_EQ(readFile("progs.lst"), QByteArray("A\r\n/a/\r\n;\r\neditor\r\n" + path("tools/").toUtf8() + "\r\n;\r\n"));
}

// An archive, an icon or a mail box has a program of its own: the open-with
// window of "E&xternal edit" keeps the row chosen last for it, where it
// offered the text tool as for a text.
TEST_F(SharedWindowsTest, OpenWithKeepsTheLastRowForTypesWithAProgramOutsideTheSuite) {
  expectOpenWithRows("VH_Workbench.exe\r\n/a/\r\n;\r\nB\r\n/b/\r\n;\r\nC\r\n/c/\r\n;\r\n",
                     {{"pack.zip", 2}, {"logo.ico", 2}, {"mail.ibx", 2}, {"notes.txt", 0}});
}

// This program's table compares the program names exactly and has no row
// for "xhtml": a Word file finds no "winword.exe" and keeps the row chosen
// last, and an XHTML page is offered to the text tool.
TEST_F(SharedWindowsTest, OpenWithComparesTheProgramNamesExactlyAndLeavesXhtmlToTheTextTool) {
  expectOpenWithRows("VH_Workbench.exe\r\n/a/\r\n;\r\nwinword.exe\r\n/b/\r\n;\r\nB\r\n/c/\r\n;\r\n"
                     "VH_Pagewright.exe\r\n/d/\r\n;\r\n",
                     {{"Letter.DOCX", 2}, {"page.xhtml", 0}, {"page.html", 3}});
}

// Ctrl is still down while Ctrl+F5 opens the window: the program chosen for
// the file is then the one selected row, where the first row stayed
// selected beside it and "&Delete item" took both.
TEST_F(SharedWindowsTest, OpenWithOpenedByItsKeySelectsTheProgramForTheFileAlone) {
  writeFile("progs.lst", "A\r\n/a/\r\n;\r\nWINWORD.EXE\r\n/b/\r\n;\r\nC\r\n/c/\r\n;\r\n");
  writeFile("VH_Cabinet.rec", (writeFile("Letter.docx", "x") + " | 0*2024.05.01   14:03\r\n").toUtf8());
  startWith({{line::OpenWithListFile, path("progs.lst").toUtf8()}});
  QStringList selected;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &o) {
    for (QTreeWidgetItem *item : o.ListView1->selectedItems()) selected << item->text(0);
    o.mnuExit->trigger();
  });
  frmFileList::setRunner([](frmFileList &w) {
    w.show();
    w.ListView1->setCurrentItem(w.ListView1->topLevelItem(0));
    QTest::keyClick(w.ListView1, Qt::Key_F5, Qt::ControlModifier);
  });
  QAction *recent = frame->findChild<QAction *>("mnuFile_Recent");
  ASSERT_TRUE(recent);
  recent->trigger();
  EXPECT_EQ(selected, QStringList{"WINWORD.EXE"});
}

}  // namespace
}  // namespace vh::cabinet::test
