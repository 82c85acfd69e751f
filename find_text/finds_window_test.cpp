#include "find_text/finds_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidget>
#include <sys/stat.h>

#include "common/core/file_helpers.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "find_text/search/search_engine.h"
#include "find_text/seeker_settings.h"

namespace vh::seeker {
namespace {

// The windows of other parts that the finds window opens.
class FindsTestHost : public Host {
 public:
  void showOpenWithDialog() override {
    asked = value("OpenWithFile").toString();
    DialogResult = chosenProgram.isEmpty() ? 0 : 1;
    setValue("OpenWithCommand", chosenProgram);
  }
  void showClock() override { ++clocks; }
  QString chosenProgram, asked;
  int clocks = 0;
};

class FindsWindowTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    frmShowFinds::resetSort();
    Host::install(&host);
    QDir().mkpath(path("data"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(path("data")));
    setProgramStarter([this](const ProgramStart &s) {
      started << QStringList{s.program} + s.arguments;
      return true;
    });
    setTextWindowRunner([this](const QString &p, qint64 position, qint64) {
      viewed << p + QLatin1Char('@') + QString::number(position);
    });
    setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
      dialogs << r.title;
      return dialogAnswer;
    });
    a = writeFile("texts/a.txt", "alpha needle");
    b = writeFile("texts/b.txt", "beta\r\nneedle");
    c = writeFile("texts/c.txt", "gamma");
  }
  void TearDown() override {
    setProgramStarter({});
    setTextWindowRunner({});
    setFileDialogHook({});
    Host::install(nullptr);
    qunsetenv("XDG_DATA_HOME");
    ProgramFolderTest::TearDown();
  }
  FindsWindowInput input(const QStringList &files) {
    FindsWindowInput in;
    for (const QString &f : files) in.rows << rowOfFind({f, QDateTime::currentDateTime(), 7});
    in.caption = "Searched for :  \"needle\"";
    in.findString = "needle";
    return in;
  }
  FindsTestHost host;
  SeekerSettings settings;
  QString a, b, c;
  QList<QStringList> started;
  QStringList viewed, dialogs;
  std::optional<QString> dialogAnswer;
};

TEST_F(FindsWindowTest, RowsKeepUniqueKeysAsTheyComeAndGo) {
  frmShowFinds w(input({a, b, c}), settings);
  EXPECT_EQ(w.windowTitle(), "Searched for :  \"needle\"");
  ASSERT_EQ(w.rowCount(), 3);
  EXPECT_EQ(w.row(0).folder, path("texts"));
  EXPECT_EQ(w.row(0).location, "7");
  EXPECT_EQ(w.rowKey(2), "K_3");
  w.setTicked(1, true);
  prompts().queueAnswer(mb::Yes);
  w.mnuRemove_Click();
  EXPECT_EQ(prompts().messages.last().text, "Remove  [ 1 ]  checked files from list?\t\r\n");
  EXPECT_EQ(prompts().messages.last().defaultButton, 2);
  ASSERT_EQ(w.rowCount(), 2);
  EXPECT_TRUE(QFile::exists(b)) << "files on disk are not touched";

  // Rows loaded back are appended under keys never used before.
  const QString list = writeFile("saved.lst", "x.txt\t/x\t\t\r\ny.txt\t/y\t\t\r\n");
  dialogAnswer = list;
  prompts().queueAnswer(mb::No);  // keep the rows
  w.mnuReloadList_Click();
  QStringList keys;
  for (int i = 0; i < w.rowCount(); ++i) keys << w.rowKey(i);
  EXPECT_EQ(keys, QStringList({"K_1", "K_3", "K_4", "K_5"}));
}

// The lightest and darkest grey level in a part of the list as drawn.
int contrastOf(const QImage &image, const QRect &area) {
  int lo = 255, hi = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const int g = qGray(image.pixel(x, y));
      lo = std::min(lo, g);
      hi = std::max(hi, g);
    }
  return hi - lo;
}

TEST_F(FindsWindowTest, TheSelectedRowIsDrawnReadablyWithAndWithoutTheFocus) {
  frmShowFinds w(input({a, b, c}), settings);
  w.resize(900, 500);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_Down);
  ASSERT_TRUE(w.ListView1->topLevelItem(1)->isSelected());
  const QRect name = w.ListView1->visualItemRect(w.ListView1->topLevelItem(1));
  const QRect text(name.left() + 24, name.top() + 2, 60, name.height() - 4);
  for (bool focused : {true, false}) {
    if (!focused) w.chkPeekText->setFocus();
    QApplication::processEvents();
    const QImage drawn = w.ListView1->viewport()->grab().toImage();
    EXPECT_GT(contrastOf(drawn, text), 120) << (focused ? "with the focus" : "without it");
  }
}

TEST_F(FindsWindowTest, F5HandsTheRowsFileToTheTextToolWhenNoEditorIsSet) {
  writeFile("VH_Workbench/VH_Workbench", "");
  settings.set(line::TextEditor, QString());
  frmShowFinds w(input({a, b}), settings);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_Down);
  QTest::keyClick(w.ListView1, Qt::Key_F5);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].mid(1), QStringList{b});
  EXPECT_TRUE(started[0][0].endsWith("VH_Workbench/VH_Workbench"));
}

TEST_F(FindsWindowTest, ItShowsItsControlsWholeOnBothScreens) {
  settings.set(line::PeekText, 1);
  frmShowFinds w(input({a, b, c}), settings);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  for (const QSize size : {vh::test::kLargeScreenWindow, vh::test::kSmallScreenWindow})
    EXPECT_EQ(vh::test::layoutProblemsAt(&w, size), QStringList()) << size.width();
}

TEST_F(FindsWindowTest, AnEmptyListHasNothingToWorkOn) {
  frmShowFinds w(input({}), settings);
  w.mnuViewFile_Click();
  w.mnuEditFile_Click();
  EXPECT_TRUE(viewed.isEmpty());
  EXPECT_TRUE(started.isEmpty());
  for (auto command : {&frmShowFinds::mnuCopyFiles_Click, &frmShowFinds::mnuRemove_Click, &frmShowFinds::mnuDelete_Click}) {
    prompts().clear();
    (w.*command)();
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "No ticks in any check boxes.");
  }
  prompts().clear();
  w.mnuDeselectAll_Click();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Remove checks for [ 0 ] + files?");
}

TEST_F(FindsWindowTest, RecycleBinTakesTheFilesThatGoAndKeepsTheRowsOfTheRest) {
  FindsWindowInput in = input({a, b});
  in.rows << FindsRow{"gone.txt", path("texts"), "", ""} << FindsRow{"nofolder.txt", "", "", ""};
  frmShowFinds w(in, settings);
  for (int i = 0; i < w.rowCount(); ++i) w.setTicked(i, true);
  w.setTicked(1, false);
  prompts().queueAnswer(mb::Yes);
  w.mnuDelete_Click();
  EXPECT_EQ(prompts().messages[0].text, "Send  [ 3 ]  checked files to the RecycleBin?\t\r\n");
  EXPECT_FALSE(QFile::exists(a));
  EXPECT_TRUE(QFile::exists(b));
  ASSERT_EQ(w.rowCount(), 3);
  EXPECT_EQ(w.row(0).name, "b.txt");
  EXPECT_EQ(w.row(1).name, "gone.txt");
  EXPECT_EQ(w.row(2).name, "nofolder.txt");
  // The note counts the files that went.
  EXPECT_TRUE(prompts().messages[1].text.startsWith("The deleted files  [ 1 ]"));
  EXPECT_TRUE(prompts().messages[2].text.contains("gone.txt"));
}

TEST_F(FindsWindowTest, SortingByTheFirstTwoColumnsOnly) {
  frmShowFinds w(input({b, a, c}), settings);
  Q_EMIT w.ListView1->header()->sectionClicked(3);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Only the first two fields can be used for sorting");
  EXPECT_EQ(w.row(0).name, "b.txt");
  // The order starts ascending, so the first click turns it descending.
  Q_EMIT w.ListView1->header()->sectionClicked(0);
  EXPECT_EQ(w.row(0).name, "c.txt");
  Q_EMIT w.ListView1->header()->sectionClicked(0);
  EXPECT_EQ(w.row(0).name, "a.txt");
  // The next list comes in that order.
  frmShowFinds next(input({c, b, a}), settings);
  EXPECT_EQ(next.row(0).name, "a.txt");
  EXPECT_EQ(next.sortColumn(), 0);
}

TEST_F(FindsWindowTest, SavingAndReloadingTheList) {
  FindsWindowInput in = input({a, b});
  in.rows << FindsRow{"tab\tname.txt", path("texts"), "", ""};
  frmShowFinds w(in, settings);
  w.setTicked(1, true);
  const QString list = path("finds.lst");
  dialogAnswer = list;
  prompts().queueAnswer(mb::Yes);  // all rows
  prompts().clear();
  QAction *save = w.findChild<QAction *>("mnuSaveToDisk");
  ASSERT_NE(save, nullptr);
  save->trigger();
  EXPECT_EQ(dialogs.last(), "Save checked items in list to disk");
  EXPECT_EQ(settings.text(line::FindsListFile), list);
  EXPECT_EQ(w.windowTitle(), list);
  QByteArray saved = readFile(list);
  // Every row, the tab in a name written so that its line keeps three tabs.
  EXPECT_EQ(saved.count("\r\n"), 3);
  EXPECT_EQ(saved.count('\t'), 9);
  const QByteArray firstRow = QByteArray("a.txt\t") + path("texts").toUtf8() + "\t";
  EXPECT_TRUE(saved.startsWith(firstRow));
  EXPECT_EQ(prompts().messages.size(), 1) << "only the question, nothing left out";
  {
    // Read back, the name is whole again.
    frmShowFinds back(FindsWindowInput{}, settings);
    dialogAnswer = list;
    back.mnuReloadList_Click();
    ASSERT_EQ(back.rowCount(), 3);
    EXPECT_EQ(back.row(2).name, "tab\tname.txt");
    EXPECT_EQ(back.row(2).folder, path("texts"));
  }

  prompts().queueAnswer(mb::No);  // only the ticked row
  w.mnuSaveToDisk_Click();
  saved = readFile(list);
  EXPECT_EQ(saved.count("\r\n"), 1);
  EXPECT_TRUE(saved.startsWith("b.txt\t"));
  // Cancel at the question leaves the file as it was.
  prompts().queueAnswer(mb::Cancel);
  w.mnuSaveToDisk_Click();
  EXPECT_EQ(readFile(list), saved);

  // Reloading: a line with fewer than three tabs has no folder, so no
  // command builds a path for it.
  const QByteArray lines = QByteArray("short\tline\r\n\r\nb.txt\t") + path("texts").toUtf8() + "\tdate\t3\r\n";
  writeFile("finds.lst", lines);
  prompts().queueAnswer(mb::Yes);  // clear the list first
  w.mnuReloadList_Click();
  ASSERT_EQ(w.rowCount(), 2);
  EXPECT_EQ(w.row(0).name, "short");
  EXPECT_TRUE(w.row(0).folder.isEmpty());
  EXPECT_EQ(w.row(1).location, "3");
  EXPECT_EQ(w.selectedRow(), 0);
  w.mnuViewFile_Click();
  w.mnuEditFile_Click();
  EXPECT_TRUE(viewed.isEmpty());
  EXPECT_TRUE(started.isEmpty());
}

TEST_F(FindsWindowTest, ReloadingReadsAnEditorsUnicodeListAndSaysWhyAFileIsNoList) {
  frmShowFinds w(FindsWindowInput{}, settings);
  QAction *reload = w.findChild<QAction *>("mnuReloadList");
  ASSERT_NE(reload, nullptr);
  // Saved by an editor as "Unicode": its rows as they were written.
  const QString line = QStringLiteral("a.txt\t") + path("texts") + QStringLiteral("\tdate\t7\r\n");
  QByteArray wide("\xFF\xFE");
  for (const QChar c : line) wide.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
  dialogAnswer = writeFile("wide.lst", wide);
  reload->trigger();
  ASSERT_EQ(w.rowCount(), 1);
  EXPECT_EQ(w.row(0).name, "a.txt");
  EXPECT_EQ(w.row(0).folder, path("texts"));
  EXPECT_EQ(w.row(0).location, "7");
  // No list: a pipe (never waited on), a file with zero bytes, a folder.
  ASSERT_EQ(::mkfifo(QFile::encodeName(path("pipe.lst")).constData(), 0600), 0);
  QDir().mkpath(path("folder.lst"));
  const QString cases[] = {path("pipe.lst"), writeFile("zeros.lst", QByteArray("a.txt\0\0\0", 8)), path("folder.lst")};
  for (const QString &list : cases) {
    prompts().clear();
    prompts().queueAnswer(mb::No);  // keep the rows
    dialogAnswer = list;
    reload->trigger();
    EXPECT_EQ(w.rowCount(), 1) << list.toStdString();
    ASSERT_EQ(prompts().messages.size(), 2) << list.toStdString();
    EXPECT_TRUE(prompts().messages[1].text.contains(list)) << prompts().messages[1].text.toStdString();
  }
}

TEST_F(FindsWindowTest, AReloadedListFromWindowsReachesItsFilesThroughTheDriveTable) {
  setDriveTableOverride(fakeDrives("D", "drive"));
  const QString file = writeFile("driveD/Texts/a.txt", "alpha needle");
  frmShowFinds w(input({}), settings);
  dialogAnswer = writeFile("win.lst", "A.TXT\tD:\\TEXTS\t1 Jan 2020, 10:00\t3\r\n"
                                      "b.txt\tD:\\\t1 Jan 2020, 10:00\t\r\n");
  w.mnuReloadList_Click();
  ASSERT_EQ(w.rowCount(), 2);
  EXPECT_EQ(w.row(0).folder, path("driveD/Texts")) << "names that differ only in case are the files there";
  EXPECT_EQ(w.row(0).name, "a.txt");
  EXPECT_EQ(w.row(1).folder, path("driveD")) << "a drive root joins like any folder";
  w.clickRow(0);
  w.mnuViewFile_Click();
  EXPECT_EQ(viewed, QStringList({file + "@3"}));
}

TEST_F(FindsWindowTest, PeekPaneNeverSavesOneFilesTextIntoAnother) {
  settings.set(line::PeekText, 1);
  const QString pdf = writeFile("texts/d.pdf", "%PDF-1.4 not really");
  const QByteArray pdfBytes = readFile(pdf);
  frmShowFinds w(input({a, pdf, b}), settings);
  w.clickRow(0);
  EXPECT_EQ(w.currentPeekFile(), a);
  EXPECT_EQ(w.txtPeekText->text(), "alpha needle");
  EXPECT_FALSE(w.peekReadOnly());
  // A file the pane cannot load: nothing of a.txt stays under its row.
  w.clickRow(1);
  EXPECT_TRUE(w.currentPeekFile().isEmpty());
  EXPECT_TRUE(w.peekReadOnly());
  EXPECT_FALSE(w.txtPeekText->text().contains("alpha"));
  w.SavePeekText();
  EXPECT_EQ(readFile(pdf), pdfBytes);
  EXPECT_EQ(readFile(a), "alpha needle");

  // Altered text: the question before moving on; Yes keeps the file.
  w.clickRow(0);
  w.txtPeekText->setSelStart(0);
  w.txtPeekText->setSelText("ALTERED ");
  EXPECT_TRUE(w.peekAltered());
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  w.clickRow(2);
  EXPECT_EQ(prompts().messages[0].text, "Stop to save altered text before moving to next one?");
  EXPECT_EQ(w.currentPeekFile(), a);
  EXPECT_EQ(w.selectedRow(), 0);
  // Ctrl+S saves it.
  int key = 'S', shift = 2;
  Q_EMIT w.txtPeekText->KeyDown(key, shift);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(readFile(a), "ALTERED alpha needle");
  // With autosave on, moving on saves without a question.
  settings.set(line::FindsAutoSave, 1);
  w.txtPeekText->setSelText("AGAIN ");
  prompts().clear();
  w.clickRow(2);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(readFile(a).startsWith("ALTERED AGAIN "));
  EXPECT_EQ(w.currentPeekFile(), b);
}

TEST_F(FindsWindowTest, PeekTextOfAFileItsSaveWouldChangeBeyondTheEditsStaysReadOnly) {
  settings.set(line::PeekText, 1);
  const QString picture = writeFile(
      "texts/p.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard needle {\\pict\\pngblip\\picw10\\pich10 89504e47}\\par}");
  const QString mixed = writeFile("texts/m.txt", "one needle\r\ntwo\nthree\r\n");
  const QString feeds = writeFile("texts/f.txt", "one needle\ntwo\n");
  const QString rich = writeFile("texts/r.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard needle\\par}");
  const QString named = writeFile("texts/n.rtf", "plain needle\r\n");
  frmShowFinds w(input({picture, mixed, feeds, rich, named}), settings);
  struct Case {
    int row;
    QString file;
    bool editable;
  };
  for (const Case &c : {Case{0, picture, false}, Case{1, mixed, false}, Case{2, feeds, true}, Case{3, rich, true},
                        Case{4, named, false}}) {
    SCOPED_TRACE(qPrintable(c.file));
    const QByteArray before = readFile(c.file);
    w.clickRow(c.row);
    ASSERT_EQ(w.currentPeekFile(), c.file);
    EXPECT_EQ(w.peekReadOnly(), !c.editable);
    if (!c.editable) {
      // What a user types into the pane.
      QTest::keyClicks(w.txtPeekText->editor(), "X");
      int key = 'S', shift = 2;
      Q_EMIT w.txtPeekText->KeyDown(key, shift);
      EXPECT_EQ(readFile(c.file), before);
      EXPECT_FALSE(w.peekAltered());
    }
  }
  // A text of line feeds alone is saved as it came, with the edit.
  w.clickRow(2);
  w.txtPeekText->setSelStart(0);
  w.txtPeekText->setSelText("X");
  int key = 'S', shift = 2;
  Q_EMIT w.txtPeekText->KeyDown(key, shift);
  EXPECT_EQ(readFile(feeds), "Xone needle\ntwo\n");
}

TEST_F(FindsWindowTest, OpenWithHandsTheFileAsOneArgument) {
  const QString odd = writeFile("texts/odd \"name\"; rm -rf.txt", "x");
  frmShowFinds w(input({odd, path("texts/missing.txt")}), settings);
  host.chosenProgram = "/usr/bin/someviewer";
  w.clickRow(0);
  w.mnuOpenWith_Click();
  EXPECT_EQ(host.asked, odd);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0], QStringList({"/usr/bin/someviewer", odd}));
  // A file that is gone: the cannot-locate box, no window.
  host.asked.clear();
  w.clickRow(1);
  w.mnuOpenWith_Click();
  EXPECT_TRUE(host.asked.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("Cannot locate the following program/file:"));
}

TEST_F(FindsWindowTest, KeysAndMenusReachTheirCommands) {
  settings.set(line::PeekText, 1);
  frmShowFinds w(input({a, b}), settings);
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.clickRow(1);
  QTest::keyClick(w.ListView1, Qt::Key_Space);
  EXPECT_EQ(viewed, QStringList({b + "@7"}));
  QTest::keyClick(w.ListView1, Qt::Key_Plus, Qt::KeypadModifier);
  EXPECT_TRUE(w.isTicked(1));
  QTest::keyClick(w.ListView1, Qt::Key_Minus, Qt::KeypadModifier);
  EXPECT_FALSE(w.isTicked(1));
  QTest::keyClick(w.ListView1, Qt::Key_F12);
  EXPECT_EQ(host.clocks, 1);
  // The menu's keys: Ctrl+T ticks all, Ctrl+M asks to remove them.
  QTest::keyClick(w.ListView1, Qt::Key_T, Qt::ControlModifier);
  EXPECT_TRUE(w.isTicked(0));
  EXPECT_TRUE(w.isTicked(1));
  prompts().clear();
  QTest::keyClick(w.ListView1, Qt::Key_M, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Remove  [ 2 ]  checked files from list?\t\r\n");
  // Ctrl+Up and Ctrl+Down in the text move between the files.
  w.clickRow(0);
  int key = 40, shift = 2;  // Ctrl+Down
  Q_EMIT w.txtPeekText->KeyDown(key, shift);
  EXPECT_EQ(w.currentPeekFile(), b);
  key = 40;
  Q_EMIT w.txtPeekText->KeyDown(key, shift);
  EXPECT_EQ(w.currentPeekFile(), b) << "nothing moves at the last row";
  // F8 switches the peek pane.
  QTest::keyClick(w.ListView1, Qt::Key_F8);
  EXPECT_FALSE(w.chkPeekText->isChecked());
  EXPECT_EQ(settings.number(line::PeekText), 0);
  w.close();
  EXPECT_EQ(settings.number(line::FindsWidth), pixelsToTwips(w.width()));
}

TEST_F(FindsWindowTest, ClosingWithAlteredTextAsksFirst) {
  settings.set(line::PeekText, 1);
  frmShowFinds w(input({a}), settings);
  w.show();
  w.clickRow(0);
  w.txtPeekText->setSelText("changed ");
  prompts().queueAnswer(mb::Yes);  // stop to save: the window stays
  w.close();
  EXPECT_TRUE(w.isVisible());
  prompts().queueAnswer(mb::No);
  w.close();
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(readFile(a), "alpha needle");
}

TEST_F(FindsWindowTest, ASaveThatFailsIsSaidAndTheTextStays) {
  settings.set(line::PeekText, 1);
  const QString lone = writeFile("lone/x.txt", "lone text");
  frmShowFinds w(input({lone, a}), settings);
  w.clickRow(0);
  ASSERT_EQ(w.currentPeekFile(), lone);
  w.txtPeekText->setSelStart(0);
  w.txtPeekText->setSelText("edited ");
  // The folder goes away under the pane: the file cannot be written.
  ASSERT_TRUE(QDir(path("lone")).removeRecursively());
  prompts().clear();
  EXPECT_FALSE(w.SavePeekText());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :\r\n\r\n" + lone));
  EXPECT_TRUE(w.peekAltered());
  // Autosave that fails does not drop the text by moving on.
  settings.set(line::FindsAutoSave, 1);
  prompts().clear();
  w.clickRow(1);
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(w.currentPeekFile(), lone);
  EXPECT_EQ(w.selectedRow(), 0);
  EXPECT_TRUE(w.txtPeekText->text().startsWith("edited lone text"));
}

TEST_F(FindsWindowTest, PeekTextSwitchedOnShowsTheSelectedRowsFile) {
  frmShowFinds w(input({a, b}), settings);
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.clickRow(1);
  ASSERT_FALSE(w.chkPeekText->isChecked());
  QTest::keyClick(w.ListView1, Qt::Key_F8);
  ASSERT_TRUE(w.chkPeekText->isChecked());
  EXPECT_EQ(w.currentPeekFile(), b);
  EXPECT_TRUE(w.txtPeekText->text().startsWith("beta")) << qPrintable(w.txtPeekText->text());
  EXPECT_EQ(w.selectedRow(), 1);
  // Off and on again on another row: that row's file.
  QTest::keyClick(w.ListView1, Qt::Key_F8);
  w.clickRow(0);
  w.chkPeekText->click();
  EXPECT_EQ(w.currentPeekFile(), a);
  EXPECT_EQ(w.txtPeekText->text(), "alpha needle");
}

TEST_F(FindsWindowTest, BackFromTheTextWindowThePaneShowsTheFileAsItNowIs) {
  settings.set(line::PeekText, 1);
  frmShowFinds w(input({a, b}), settings);
  w.clickRow(0);
  ASSERT_EQ(w.txtPeekText->text(), "alpha needle");
  // The text window changes and saves the file.
  setTextWindowRunner([this](const QString &, qint64, qint64) { writeFile("texts/a.txt", "alpha changed"); });
  w.mnuViewFile_Click();
  EXPECT_EQ(w.txtPeekText->text(), "alpha changed");
  EXPECT_EQ(w.selectedRow(), 0);
  EXPECT_FALSE(w.peekAltered());
}

TEST_F(FindsWindowTest, ReloadedRowsJoinASortedList) {
  frmShowFinds w(input({a, c}), settings);
  Q_EMIT w.ListView1->header()->sectionClicked(0);  // descending: c, a
  ASSERT_EQ(w.row(0).name, "c.txt");
  const QString list = path("more.lst");
  writeFile("more.lst", QByteArray("b.txt\t") + path("texts").toUtf8() + "\t\t\r\n");
  dialogAnswer = list;
  prompts().queueAnswer(mb::No);  // keep the rows
  w.mnuReloadList_Click();
  ASSERT_EQ(w.rowCount(), 3);
  EXPECT_EQ(w.row(0).name, "c.txt");
  EXPECT_EQ(w.row(1).name, "b.txt");
  EXPECT_EQ(w.row(2).name, "a.txt");
}

TEST_F(FindsWindowTest, ReloadingAClearedListAsksBeforeItDropsAlteredPeekText) {
  settings.set(line::PeekText, 1);
  frmShowFinds w(input({a, c}), settings);
  w.clickRow(0);
  w.txtPeekText->setSelStart(0);
  w.txtPeekText->setSelText("EDITED ");
  ASSERT_TRUE(w.peekAltered());
  dialogAnswer = writeFile("more.lst", QByteArray("b.txt\t") + path("texts").toUtf8() + "\t\t\r\n");
  prompts().clear();
  prompts().queueAnswer(mb::Yes);  // clear the list first
  prompts().queueAnswer(mb::Yes);  // stop to save the altered text
  w.mnuReloadList_Click();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[1].text, "Stop to save altered text before moving to next one?");
  ASSERT_EQ(w.rowCount(), 1);
  EXPECT_EQ(w.currentPeekFile(), a);
  EXPECT_TRUE(w.SavePeekText());
  EXPECT_EQ(readFile(a), "EDITED alpha needle");
}

TEST_F(FindsWindowTest, CtrlDownInThePeekTextLeavesOneRowSelected) {
  settings.set(line::PeekText, 1);
  frmShowFinds w(input({a, b, c}), settings);
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.clickRow(0);
  w.txtPeekText->editor()->setFocus();
  QTest::keyClick(w.txtPeekText->editor(), Qt::Key_Down, Qt::ControlModifier);
  QTest::keyClick(w.txtPeekText->editor(), Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(w.currentPeekFile(), c);
  EXPECT_EQ(w.selectedRow(), 2);
  EXPECT_EQ(w.ListView1->selectedItems().size(), 1) << "the row whose file the pane shows, alone";
}

TEST_F(FindsWindowTest, FileInfoShowsThePeekedFileInTheProgramsInformationWindow) {
  settings.set(line::PeekText, 1);
  frmShowFinds w(input({a, b}), settings);
  w.clickRow(1);
  QStringList shown;
  QString survey;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    ASSERT_NE(info.cmdScan, nullptr);
    ASSERT_NE(info.cmdView, nullptr);
    ASSERT_NE(info.cmdClip, nullptr);
    survey = info.cmdScan->text();
    shown = Host::current().value("FileInfoTexts").toStringList();
    info.cmdView->click();
  });
  prompts().clear();
  w.cmdTxtInfo->click();
  frmTxtInfo::setRunner({});
  EXPECT_TRUE(prompts().messages.isEmpty()) << qPrintable(prompts().messages.value(0).text);
  EXPECT_EQ(survey, "&Survey");
  ASSERT_EQ(shown.size(), 6);
  EXPECT_EQ(shown[0], "b.txt");
  EXPECT_EQ(shown[2], QString::number(QFileInfo(b).size()));
  EXPECT_EQ(shown[3], path("texts") + "/");
  EXPECT_EQ(viewed, QStringList({b + "@0"})) << "\"&View\" views the file the window describes";
}

TEST_F(FindsWindowTest, CtrlCInThePeekTextCopiesTheText) {
  settings.set(line::PeekText, 1);
  frmShowFinds w(input({a}), settings);
  w.show();
  QApplication::setActiveWindow(&w);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.clickRow(0);
  w.txtPeekText->editor()->setFocus();
  w.txtPeekText->setSelStart(0);
  w.txtPeekText->setSelLength(5);
  QApplication::clipboard()->clear();
  prompts().clear();
  QTest::keyClick(w.txtPeekText->editor(), Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "alpha");
  EXPECT_TRUE(prompts().messages.isEmpty()) << "not the list's \"Copy files\"";
  // In the list Ctrl+C is "Copy files".
  QTest::keyClick(w.ListView1, Qt::Key_C, Qt::ControlModifier);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "No ticks in any check boxes.");
}

}  // namespace
}  // namespace vh::seeker
