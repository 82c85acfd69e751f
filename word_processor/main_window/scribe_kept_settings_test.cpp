// Settings of the shared windows that VH_Scribe keeps in its settings file
// from one run to the next: read at the start, used by the window opened
// from the program's own command, and written back at exit.

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTableWidget>
#include <QCheckBox>
#include <QTest>

#include "common/core/tree_file_picker.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/prompt_recorder.h"
#include "common/text_windows/held_word_list.h"
#include "common/text_windows/locate_window.h"
#include "common/text_windows/text_colours_dialog.h"
#include "word_processor/editing_aids/find_window.h"
#include "word_processor/main_window/held_positions_window.h"
#include "word_processor/main_window/test_scribe.h"

namespace vh::scribe {
namespace {

using vh::test::PromptRecorder;

class ScribeKeptSettingsTest : public test::ScribeTest {
 protected:
  void TearDown() override {
    frmHoldWordList::setRunner({});
    frmGetFileFromTree::setRunner({});
    frmSetForegroundColour::setRunner({});
    frmQuickNameSize::setRunner({});
    if (frmHoldPosition *w = frmHoldPosition::current()) delete w;
    findState() = FindState();
    ScribeTest::TearDown();
  }
  static PromptRecorder &prompts() { return PromptRecorder::current(); }
  // A settings file of empty lines but for the lines given.
  void writeSettings(const QMap<int, QString> &lines) {
    QByteArray ini;
    for (int i = 1; i <= kSettingsLines; ++i) ini += lines.value(i).toUtf8() + "\r\n";
    writeFile(kSettingsFileName, ini);
  }
  QString settingsLine(int n) {
    const QList<QByteArray> lines = readFile(kSettingsFileName).split('\n');
    return n <= lines.size() ? decodeFileLine(lines[n - 1]).remove(QLatin1Char('\r')) : QString();
  }
  TextControl *text() const { return active() ? active()->TXTextControl1 : nullptr; }
};

// The held word list comes back with the file, font, place and autosave of
// the last run, and the exit keeps what the window changed.
TEST_F(ScribeKeptSettingsTest, TheHeldWordListKeepsItsFileFontPlaceAndAutosave) {
  const QString list = writeFile(QStringLiteral("Wörter.lst"), QByteArray("Grüße\r\nzwei\r\n"));
  writeSettings({{line::HeldWordListFile, list},
                 {line::HeldWordListFontName, QStringLiteral("DejaVu Serif")},
                 {line::HeldWordListFontSize, QStringLiteral("14")},
                 {line::HeldWordListLeft, QStringLiteral("1200")},
                 {line::HeldWordListTop, QStringLiteral("900")},
                 {line::HeldWordListWidth, QStringLiteral("6000")},
                 {line::HeldWordListHeight, QStringLiteral("5000")}});
  findState() = FindState();  // the list of a fresh run, not yet read
  start(writeFile(QStringLiteral("a.txt"), "one"));
  QStringList entries;
  QString family;
  int points = 0;
  frmHoldWordList::setRunner([&](frmHoldWordList &w) {
    for (int i = 0; i < w.lstWordList->count(); ++i) entries << w.lstWordList->item(i)->text();
    family = w.lstWordList->font().family();
    points = w.lstWordList->font().pointSize();
    prompts().queueAnswer(mb::Yes);
    w.cmdAutoSave->click();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuInsert_WordList")));
  EXPECT_EQ(entries, (QStringList{QStringLiteral("Grüße"), QStringLiteral("zwei")}));
  EXPECT_EQ(family, QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(points, 14);
  ASSERT_TRUE(main->close());
  EXPECT_EQ(settingsLine(line::HeldWordListFile), list);
  EXPECT_EQ(settingsLine(line::HeldWordListFontName), QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(settingsLine(line::HeldWordListFontSize), QStringLiteral("14"));
  EXPECT_EQ(settingsLine(line::HeldWordListAutoSave), QStringLiteral("1"));
  EXPECT_GT(settingsLine(line::HeldWordListWidth).toInt(), 0);
  EXPECT_GT(settingsLine(line::HeldWordListHeight).toInt(), 0);
}

// The held positions' "&Load" and "&Save" start at the list file used
// last, in this run or the one before.
TEST_F(ScribeKeptSettingsTest, TheHeldPositionsListFileIsKeptFromRunToRun) {
  ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Listen")));
  const QString old =
      writeFile(QStringLiteral("Listen/Stellen_ä.lst"), QByteArray("Line 1:  one\r\n0\r\none\r\n"));
  writeSettings({{line::HeldPositionsListFile, old}});
  start(writeFile(QStringLiteral("a.txt"), "one two"));
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuView_GotoPosition")));
  frmHoldPosition *w = frmHoldPosition::current();
  ASSERT_TRUE(w);
  QStringList proposed;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    proposed << p.currentFolder();
    p.txtFileName->setText(QStringLiteral("Stellen_ä.lst"));
    p.Accept();
  });
  w->LoadList();
  EXPECT_EQ(proposed, QStringList{path(QStringLiteral("Listen"))});
  ASSERT_EQ(w->igBookmarks->rowCount(), 1);
  EXPECT_EQ(w->igBookmarks->item(0, 2)->text(), QStringLiteral("one"));
  QTest::keyClick(w->igBookmarks, Qt::Key_A, Qt::ControlModifier);
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &p) {
    p.SetTreePath(folder());
    p.txtFileName->setText(QStringLiteral("neu.lst"));
    p.Accept();
  });
  w->SaveList();
  ASSERT_TRUE(QFile::exists(path(QStringLiteral("neu.lst"))));
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(main->close());
  EXPECT_EQ(settingsLine(line::HeldPositionsListFile), path(QStringLiteral("neu.lst")));
}

// The locate window (Alt+L) marks finds in the colours of the last run,
// and a colour chosen there is the next run's.
TEST_F(ScribeKeptSettingsTest, TheLocateWindowsHighlightColoursAreKept) {
  struct Case {
    const char *back, *fore;
    long shownBack, shownFore;
  };
  // Lines of 0, from a file that never kept them, give the readable
  // colours rather than black on black.
  for (const Case &c : {Case{"65280", "16711680", 0x00FF00, 0xFF0000}, Case{"0", "0", 0x00FFFF, 0x0000FF}}) {
    writeSettings({{line::LocateHighlightBack, QLatin1String(c.back)},
                   {line::LocateHighlightFore, QLatin1String(c.fore)}});
    start(writeFile(QStringLiteral("a.txt"), "one two"));
    ASSERT_TRUE(text());
    QTest::keyClick(text()->editor(), Qt::Key_L, Qt::AltModifier);
    auto *w = main->findChild<LocateWindow *>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->search().options.LocateHighlightBack, c.shownBack) << c.back;
    EXPECT_EQ(w->search().options.LocateHighlightFore, c.shownFore) << c.fore;
    // "Hi&ghlight colour" with "Only foreground": the new text colour.
    qint64 chosenFore = -1;
    frmSetForegroundColour::setRunner([&](frmSetForegroundColour &d) {
      d.Option1[1]->setChecked(true);
      d.lstColourOptions->setCurrentRow(1);
      d.cmdApply->click();
      chosenFore = Host::current().value(QStringLiteral("TextForeColour")).toLongLong();
    });
    QAction *colour = nullptr;
    for (QAction *a : w->findChildren<QAction *>())
      if (a->text() == QStringLiteral("Hi&ghlight colour")) colour = a;
    ASSERT_TRUE(colour);
    colour->trigger();
    ASSERT_GE(chosenFore, 0);
    EXPECT_EQ(w->search().options.LocateHighlightFore, chosenFore);
    w->hide();
    ASSERT_TRUE(main->close());
    EXPECT_EQ(settingsLine(line::LocateHighlightBack), QString::number(c.shownBack));
    EXPECT_EQ(settingsLine(line::LocateHighlightFore), QString::number(chosenFore));
    main = std::make_unique<ScribeMainWindow>();
    host = std::make_unique<ScribeHost>(main.get());
    Host::install(host.get());
  }
}

// "&No change" of the quick font window (the Edit menu's name and size)
// comes back as the last run left it.
TEST_F(ScribeKeptSettingsTest, TheQuickFontWindowsNoChangeBoxIsKept) {
  writeSettings({{874, QStringLiteral("1")}});
  start(writeFile(QStringLiteral("a.txt"), "one two"));
  bool ticked = false;
  frmQuickNameSize::setRunner([&](frmQuickNameSize &w) {
    ticked = w.chkNoChange->isChecked();
    w.chkNoChange->setChecked(false);
    w.close();
  });
  ASSERT_TRUE(main->runCommand(QStringLiteral("mnuEdit_NameSize")));
  EXPECT_TRUE(ticked);
  ASSERT_TRUE(main->close());
  EXPECT_EQ(settingsLine(874), QStringLiteral("0"));
}

}  // namespace
}  // namespace vh::scribe
