// VH_Workbench's topical list: opened by F12, an active text added to it,
// an entry loaded, and the clock and screen lock it reaches.

#include <QAction>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <QListWidget>

#include "common/file_dialogs/list_file_chooser.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/storage_area.h"
#include "text_tool/frame/workbench_clipboard.h"
#include "common/text_windows/storage_notice.h"
#include "common/text_windows/text_colours_dialog.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/wallpaper_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

class WorkbenchTopicalTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    frmTopicalList::setRunner({});
    frmClipTmp::setRunner({});
    frmNotifyTmpClip::setRunner({});
    frmShowTimer::setRunner({});
    frmWallpaper::setRunner({});
    WorkbenchTest::TearDown();
  }
};

TEST_F(WorkbenchTopicalTest, F12ShowsTheListAndItsChosenEntryOpens) {
  start();
  const QString a = writeFile("texts/a.txt", "alpha");
  writeFile("work.lst", "Texts\r\n\r\na.txt\r\n" + path("texts").toUtf8() + "\r\n");
  Host::current().setSetting(QStringLiteral("TopicalList.Path"), path("work.lst"));
  QStringList shown;
  frmShowTimer::setRunner([&](frmShowTimer &) { shown << "clock"; });
  frmWallpaper::setRunner([&](frmWallpaper &) { shown << "wallpaper"; });
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 2);
    w.mnuTimeAndDate->trigger();
    w.mnuWallpaper->trigger();
    w.selectRow(1);
    w.mnuInternalEdit->trigger();
  });
  QTest::keyClick(frame.get(), Qt::Key_F12);
  QApplication::processEvents();
  EXPECT_EQ(shown, (QStringList{"clock", "wallpaper"}));
  ASSERT_NE(active(), nullptr);
  EXPECT_EQ(active()->Caption(), a);
  EXPECT_EQ(Host::current().value(QStringLiteral("ChooserCurrentFile")).toString(), a);
}

// The note colours of the topical list (Ctrl+Shift+1 in its note) list the
// text tool's colour choices: the last but one, black on grey, is " Grey".
TEST_F(WorkbenchTopicalTest, TheNoteColoursListTheTextToolsChoices) {
  start();
  writeFile("work.lst", "Texts\r\n\r\na.txt\r\n" + path("texts").toUtf8() + "\r\n");
  Host::current().setSetting(QStringLiteral("TopicalList.Path"), path("work.lst"));
  QStringList entries;
  frmSetForegroundColour::setRunner([&](frmSetForegroundColour &c) {
    for (int i = 0; i < c.lstColourOptions->count(); ++i) entries << c.lstColourOptions->item(i)->text();
    c.reject();
  });
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    QTest::keyClick(w.rtfTextNote->editor(), Qt::Key_1, Qt::ControlModifier | Qt::ShiftModifier);
  });
  QTest::keyClick(frame.get(), Qt::Key_F12);
  QApplication::processEvents();
  frmSetForegroundColour::setRunner({});
  EXPECT_EQ(entries, (QStringList{" Blue", " Red", " Green", " Brown", " Grey", " Faded", " Black", " Yellow",
                                  " Burgundy", " Blue", " Green", " Grey", " Orange"}));
}

// "&Centre window" gives the list 9.5 tenths of the main window's size and
// centres it there.
TEST_F(WorkbenchTopicalTest, CentreWindowTakesNineAndAHalfTenthsOfTheMainWindow) {
  start();
  frame->setGeometry(100, 100, 1000, 600);
  QStringList captions;
  QRect placed;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.setGeometry(0, 0, 300, 200);
    QAction *centre = nullptr;
    for (QAction *a : w.findChildren<QAction *>()) {
      captions << a->text();
      if (a->text() == QStringLiteral("&Centre window")) centre = a;
    }
    ASSERT_NE(centre, nullptr);
    centre->trigger();
    placed = w.geometry();
  });
  QTest::keyClick(frame.get(), Qt::Key_F12);
  QApplication::processEvents();
  EXPECT_FALSE(captions.contains(QStringLiteral("Centre scree&n")));
  const QRect main = frame->frameGeometry();
  EXPECT_NEAR(placed.width(), main.width() * 0.95, 8);
  EXPECT_NEAR(placed.height(), main.height() * 0.95, 30);
  EXPECT_NEAR(placed.center().x(), main.center().x(), 8);
}

// "Dockstrip uses button colour" in the settings window gives the topical
// list's command bar the button colour too.
TEST_F(WorkbenchTopicalTest, TheBarTakesTheButtonColourWhenTheSettingSaysSo) {
  WorkbenchSettings &s = frame->GLOBAL.settings;
  s.set(line::ButtonColour, 0x00C000);
  s.set(line::DisplayButtonsInColour, 1);
  s.set(line::WindowsTenStyle, 0);
  s.set(line::DockstripButtonColour, 1);
  start();
  QColor bar;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    bar = w.iGridListBar->palette().color(QPalette::Base);
    w.close();
  });
  QTest::keyClick(frame.get(), Qt::Key_F12);
  QApplication::processEvents();
  EXPECT_EQ(bar, QColor(0x00, 0xC0, 0x00));
}

TEST_F(WorkbenchTopicalTest, TheTextToolsBarRowsAndPaneKeys) {
  start();
  writeFile("texts/a.txt", "alpha beta");
  writeFile("work.lst", "a.txt\r\n" + path("texts").toUtf8() + "\r\n");
  Host::current().setSetting(QStringLiteral("TopicalList.Path"), path("work.lst"));
  Host::current().setSetting(QStringLiteral("TopicalList.Preview"), 1);
  QStringList rows;
  QString stored;
  int clips = 0;
  bool strike = false, smallCaps = false;
  QString noteAfter;
  frmNotifyTmpClip::setRunner([](frmNotifyTmpClip &n) { n.Accept(); });
  frmClipTmpWorkbench::setRunner([&](frmClipTmpWorkbench &c) {
    ++clips;
    c.show();
    stored = c.rtfClipboard->text();
    c.close();
  });
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.show();
    QApplication::processEvents();
    for (int i = 0; i < w.iGridListBar->count(); ++i) rows << w.iGridListBar->item(i)->text();
    // Ctrl+Y in the preview: its selection goes to the storage area; with
    // nothing selected nothing goes.
    TextControl &preview = *w.TXTextControl1;
    preview.setText(QStringLiteral("alpha beta"));
    preview.setSelStart(0);
    preview.setSelLength(0);
    QTest::keyClick(preview.editor(), Qt::Key_Y, Qt::ControlModifier);
    preview.setSelStart(6);
    preview.setSelLength(4);
    QTest::keyClick(preview.editor(), Qt::Key_Y, Qt::ControlModifier);
    // The note's strike-through and small capitals (these in lower case).
    TextControl &note = *w.rtfTextNote;
    note.setText(QStringLiteral("Some Note"));
    note.setSelStart(0);
    note.setSelLength(4);
    QTest::keyClick(note.editor(), Qt::Key_X, Qt::ControlModifier | Qt::ShiftModifier);
    strike = note.fontStrikethru() == 1;
    QTest::keyClick(note.editor(), Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    smallCaps = note.smallCaps() == 1;
    noteAfter = note.text();
    w.mnuExitWithoutSaving->setEnabled(true);
    w.reject();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_TopicalList")));
  ASSERT_EQ(rows.size(), 12);
  EXPECT_EQ(rows[4], QStringLiteral("Word Processor"));
  EXPECT_EQ(rows[6], QStringLiteral("Net Browser"));
  EXPECT_EQ(clips, 1);
  EXPECT_TRUE(stored.contains(QStringLiteral("beta"))) << stored.toStdString();
  EXPECT_FALSE(stored.contains(QStringLiteral("alpha"))) << stored.toStdString();
  EXPECT_TRUE(strike);
  EXPECT_TRUE(smallCaps);
  EXPECT_EQ(noteAfter, QStringLiteral("some Note"));
}

TEST_F(WorkbenchTopicalTest, TheActiveTextIsAddedBelowTheRememberedEntry) {
  start();
  const QString b = writeFile("texts/b.txt", "beta");
  writeFile("work.lst", "Texts\r\n\r\nOther\r\n\r\n");
  Host::current().setSetting(QStringLiteral("TopicalList.Path"), path("work.lst"));
  openEach({b});
  ASSERT_NE(active(), nullptr);
  QStringList names;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    for (const TopicalEntry &e : w.entries()) names << e.name;
    w.mnuExit->trigger();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuFile_AddToTopicalList")));
  EXPECT_EQ(names, (QStringList{"Texts", "b.txt", "Other"}));
  EXPECT_EQ(readFile("work.lst"), "Texts\r\n\r\nb.txt\r\n" + path("texts").toUtf8() + "/\r\nOther\r\n\r\n");
}

// The list's place, columns and the note's zoom are kept on the text
// tool's own lines; its splitters and bar font are bound to them too.
TEST_F(WorkbenchTopicalTest, ThePlaceColumnsAndZoomAreKeptOnTheProgramsLines) {
  start();
  writeFile("work.lst", "Texts\r\n\r\n");
  Host::current().setSetting(QStringLiteral("TopicalList.Path"), path("work.lst"));
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.resize(900, 640);
    w.DoThisZoomIn();
    w.mnuExit->trigger();
  });
  QTest::keyClick(frame.get(), Qt::Key_F12);
  QApplication::processEvents();
  const WorkbenchSettings &s = frame->GLOBAL.settings;
  EXPECT_GT(s.number(line::TopicalWidth), 0);
  EXPECT_GT(s.number(line::TopicalHeight), 0);
  EXPECT_GT(s.number(line::TopicalColumn1), 0);
  EXPECT_NE(s.number(line::TopicalNoteZoom), 0);
  EXPECT_TRUE(Host::current().hasSetting(QStringLiteral("TopicalList.BarFontName")));
  EXPECT_TRUE(Host::current().hasSetting(QStringLiteral("TopicalList.SplitH")));
  EXPECT_TRUE(Host::current().hasSetting(QStringLiteral("TopicalList.SplitV")));
}

// A notes file beside the new name of "&Save list as ..." may belong to
// another list: it is left alone, and the note goes on to its own file.
TEST_F(WorkbenchTopicalTest, SaveListAsLeavesTheNotesFileOfTheNewNameAlone) {
  start();
  writeFile("texts/a.txt", "alpha");
  writeFile("work.lst", "a.txt\r\n" + path("texts").toUtf8() + "\r\n");
  const QByteArray others = "{\\rtf1 the other list's note\\par}";
  writeFile("other_(notes).rtf", others);
  Host::current().setSetting(QStringLiteral("TopicalList.Path"), path("work.lst"));
  setListFileChooser([this](QWidget *, const QString &, const QString &, const QString &, bool) { return path("other.lst"); });
  QString caption;
  frmTopicalList::setRunner([&](frmTopicalList &w) {
    w.rtfTextNote->setText(QStringLiteral("travels"));
    w.mnuSaveList->trigger();
    caption = w.windowTitle();
    w.mnuExit->trigger();
  });
  QTest::keyClick(frame.get(), Qt::Key_F12);
  QApplication::processEvents();
  setListFileChooser({});
  EXPECT_TRUE(caption.endsWith(QStringLiteral("other.lst"))) << caption.toStdString();
  EXPECT_TRUE(readFile("other.lst").startsWith("a.txt\r\n"));
  EXPECT_EQ(readFile("other_(notes).rtf"), others);
  EXPECT_TRUE(readFile("work_(notes).rtf").contains("travels"));
}

}  // namespace
}  // namespace vh::workbench::test
