// The shared windows as VH_Workbench's host shows them, with their values
// on the program's settings lines: the open-with window of the text tool's
// edition, and the website list, the custom programs panel and the office
// program locations from the "&Misc" menu.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <deque>
#include <functional>

#include "common/core/brief_help.h"
#include "common/core/custom_programs_panel.h"
#include "common/core/date_stamp_window.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/custom_list_editor.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/file_dialogs/program_details_dialog.h"
#include "common/core/file_helpers.h"
#include "common/core/loaded_files_panel.h"
#include "common/file_dialogs/program_locations_window.h"
#include "common/file_dialogs/topical_list_window.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/viewer_dialogs/open_with.h"
#include "text_tool/document/parameters_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

TEST_F(WorkbenchTest, TheProgramListEditorFromThePanelAsksBeforeWritingOverALongerFile) {
  start();
  QStringList lines(192);
  lines[0] = "One";
  lines[64] = "/bin/one";
  lines << "a line of text after the list";
  const QByteArray longer = lines.join("\r\n").toUtf8() + "\r\n";
  writeFile("progs.lst", longer);
  frame->GLOBAL.settings.set(line::CustomListFile, path("progs.lst"));
  int editors = 0;
  frmCustomList::setRunner([this, &editors](frmCustomList &w) {
    ++editors;
    EXPECT_EQ(w.txtFileName[0]->text(), "One");
    QTest::keyClicks(w.txtFileName[1], "Two");
    prompts().queueAnswer(mb::No);
    prompts().queueAnswer(mb::Yes);  // close all the same
    w.show();
    w.close();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuCustomPrograms")));
  frmCustomPrograms *panel = frame->findChild<frmCustomPrograms *>();
  ASSERT_TRUE(panel);
  QAction *edit = panel->findChild<QAction *>(QStringLiteral("mnuEditList"));
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->shortcut(), QKeySequence(Qt::Key_F5));
  edit->trigger();
  panel->close();
  frmCustomList::setRunner(nullptr);
  EXPECT_EQ(editors, 1);
  EXPECT_EQ(readFile("progs.lst"), longer);
  EXPECT_TRUE(messageTexts().join(QLatin1Char('\n')).contains(QStringLiteral("The lines after line 192 would be lost.")));
}

class WorkbenchPanelTest : public WorkbenchTest {
 protected:
  // The program's custom program list: rows of a name and a program path
  // from the first row on.
  void useList(const QList<std::pair<QString, QString>> &rows) {
    QStringList lines(192);
    for (int i = 0; i < rows.size(); ++i) {
      lines[i] = rows[i].first;
      lines[64 + i] = rows[i].second;
    }
    writeFile("progs.lst", lines.join("\r\n").toUtf8() + "\r\n");
    frame->GLOBAL.settings.set(line::CustomListFile, path("progs.lst"));
  }
  // "&Edit list" of the panel that "&Set of custom programs" opens; the
  // panel closes after the editor.
  void editListFromPanel() {
    ASSERT_TRUE(trigger(QStringLiteral("mnuCustomPrograms")));
    frmCustomPrograms *panel = frame->findChild<frmCustomPrograms *>();
    ASSERT_TRUE(panel);
    panel->findChild<QAction *>(QStringLiteral("mnuEditList"))->trigger();
    panel->close();
  }
  // The program details of each of `rows` in turn, each closed by "&Ok".
  void editRowDetails(QList<int> rows, const std::function<void(frmGetFullInfo &)> &inDialog) {
    frmCustomList::setRunner([rows](frmCustomList &w) {
      w.show();
      for (const int row : rows) {
        w.focusRow(row);
        w.cmdGetProgram->click();
      }
      w.close();
    });
    frmGetFullInfo::setRunner([&inDialog](frmGetFullInfo &d) {
      inDialog(d);
      d.cmdOk->click();
    });
    editListFromPanel();
    frmCustomList::setRunner(nullptr);
    frmGetFullInfo::setRunner(nullptr);
  }
};

TEST_F(WorkbenchPanelTest, EnterAndADoubleClickInTheProgramListEditorStartTheRowsProgram) {
  start();
  writeFile("tool.sh", "#!/bin/sh\n");
  QFile::setPermissions(path("tool.sh"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  useList({{"Tool", path("tool.sh")}, {"Gone", path("gone.sh")}});
  QStringList started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s.program;
    return true;
  });
  frmCustomList::setRunner([this](frmCustomList &w) {
    w.show();
    QTest::keyClick(w.txtFileName[0], Qt::Key_Return);
    QTest::mouseDClick(w.txtFileName[0], Qt::LeftButton);
    // A program that is not there: the cannot-locate box, nothing started.
    prompts().clear();
    QTest::keyClick(w.txtFileName[1], Qt::Key_Return);
    w.close();
  });
  editListFromPanel();
  frmCustomList::setRunner(nullptr);
  setProgramStarter({});
  EXPECT_EQ(started, QStringList({path("tool.sh"), path("tool.sh")}));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
}

TEST_F(WorkbenchPanelTest, ChangeProgramInTheProgramDetailsTakesOnlyAFileThatIsThere) {
  start();
  writeFile("tool.sh", "#!/bin/sh\n");
  useList({{"Tool", path("old.sh")}});
  QStringList proposed;
  std::deque<QString> answers{path("typed-but-missing.sh"), path("tool.sh")};
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    proposed << r.fileName;
    const QString answer = answers.front();
    answers.pop_front();
    return answer;
  });
  QStringList shown;
  editRowDetails({0}, [&shown](frmGetFullInfo &d) {
    d.cmdChangeFile->click();
    shown << d.lblFile->text();
    d.cmdChangeFile->click();
    shown << d.lblFile->text();
  });
  setFileDialogHook({});
  EXPECT_EQ(shown, QStringList({path("old.sh"), path("tool.sh")}));
  // The program shown is the one proposed.
  EXPECT_EQ(proposed, QStringList({path("old.sh"), path("old.sh")}));
  const QList<QByteArray> written = readFile("progs.lst").split('\n');
  ASSERT_GT(written.size(), 64);
  EXPECT_EQ(written[64].trimmed(), path("tool.sh").toUtf8());
}

TEST_F(WorkbenchPanelTest, TheX86ToggleOfTheProgramDetailsMovesOnlyAProgramFilesPath) {
  start();
  useList({{"Own", path("Tools/own.sh")}, {"Bought", "/opt/Program Files/Tool/tool"}});
  QStringList shown;
  editRowDetails({0, 1}, [&shown](frmGetFullInfo &d) {
    d.cmdTogglex86->click();
    shown << d.lblFile->text();
  });
  EXPECT_EQ(shown, QStringList({path("Tools/own.sh"), QStringLiteral("/opt/Program Files (x86)/Tool/tool")}));
  const QList<QByteArray> written = readFile("progs.lst").split('\n');
  ASSERT_GT(written.size(), 65);
  EXPECT_EQ(written[64].trimmed(), path("Tools/own.sh").toUtf8());
  EXPECT_EQ(written[65].trimmed(), QByteArray("/opt/Program Files (x86)/Tool/tool"));
}

TEST_F(WorkbenchPanelTest, ARowNamedAgainWritesTheProgramItsPathBoxShows) {
  start();
  useList({{"Tool", path("tool.sh")}, {"Gone", path("gone.sh")}});
  QStringList shown;
  frmCustomList::setRunner([&shown](frmCustomList &w) {
    w.show();
    for (const int row : {0, 1}) {
      w.focusRow(row);
      QApplication::processEvents();
      w.txtFileName[size_t(row)]->selectAll();
      QTest::keyClick(w.txtFileName[size_t(row)], Qt::Key_Delete);
    }
    // Row 0 is named again after its name box was left empty; row 1 stays
    // without a name.
    QTest::keyClick(w.txtFileName[1], Qt::Key_Up);
    QTest::keyClicks(w.txtFileName[0], "Renamed");
    shown << w.txtFileName[0]->text() + " " + w.txtProgramName[0]->text();
    w.close();
  });
  editListFromPanel();
  frmCustomList::setRunner(nullptr);
  EXPECT_EQ(shown, QStringList{"Renamed " + path("tool.sh")});
  const QList<QByteArray> written = readFile("progs.lst").split('\n');
  ASSERT_GT(written.size(), 65);
  EXPECT_EQ(written[0].trimmed(), QByteArray("Renamed"));
  EXPECT_EQ(written[64].trimmed(), path("tool.sh").toUtf8());
  EXPECT_EQ(written[1].trimmed(), QByteArray());
  EXPECT_EQ(written[65].trimmed(), QByteArray());
}

TEST_F(WorkbenchTest, TheOpenWithWindowKeepsItsListAndHeightOnTheProgramsLines) {
  start();
  Workbench &g = frame->GLOBAL;
  // A program below the other program-files folder is not looked for in
  // this edition: the folder stays as the list has it.
  writeFile("progs.lst", "tool\r\n/opt/Program Files/Tools/\r\n;\r\n");
  g.settings.set(line::OpenWithListFile, path("progs.lst"));
  g.settings.set(line::OpenWithHeight, 9000);
  host->setValue(QStringLiteral("OpenWithFile"), path("a.txt"));
  QString list, folder;
  int height = 0;
  frmOpenFileWith::setRunner([&](frmOpenFileWith &w) {
    list = w.listPath();
    folder = w.ListView1->topLevelItemCount() > 0 ? w.ListView1->topLevelItem(0)->text(1) : QString();
    height = pixelsToTwips(w.height());
    w.resize(w.width(), twipsToPixels(8000));
    // "&Edit list" hands the list to the word processor.
    if (w.mnuEditList) {
      prompts().queueAnswer(mb::No);  // no reload
      w.mnuEditList->trigger();
    }
    w.mnuExit->trigger();
  });
  QStringList started;
  setProgramStarter([&started](const ProgramStart &s) {
    started << s.program + QLatin1Char(' ') + s.arguments.join(QLatin1Char(' '));
    return true;
  });
  host->showOpenWithDialog();
  setProgramStarter({});
  const QString said = started.join(QLatin1Char('\n')) + messageTexts().join(QLatin1Char('\n'));
  EXPECT_TRUE(said.contains(QStringLiteral("VH_Scribe"))) << said.toStdString();
  EXPECT_FALSE(said.contains(QStringLiteral("VH_Workbench"))) << said.toStdString();
  EXPECT_EQ(list, path("progs.lst"));
  EXPECT_EQ(folder, QStringLiteral("/opt/Program Files/Tools/"));
  EXPECT_NEAR(height, 9000, 20);
  EXPECT_NEAR(g.settings.number(line::OpenWithHeight), 8000, 20);
  // An emptied list path names no file: the cannot-locate box.
  g.settings.set(line::OpenWithListFile, QString());
  prompts().clear();
  host->showOpenWithDialog();
  frmOpenFileWith::setRunner({});
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
}

TEST_F(WorkbenchTest, TheMiscMenuShowsTheWebsiteListTheCustomProgramsAndTheOfficeLocations) {
  start();
  Workbench &g = frame->GLOBAL;
  writeFile("sites.lst", "News\r\nhttps://news.example\r\n1\r\n***\r\n");
  g.settings.set(line::WebListFile, path("sites.lst"));
  QString caption;
  frmWebList::setRunner([&caption](frmWebList &w) {
    caption = w.windowTitle();
    w.close();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuMisc_WebSites")));
  frmWebList::setRunner(nullptr);
  EXPECT_EQ(caption, "Website list :  " + path("sites.lst") + "  ( 1 entries )");

  // The custom programs: as many rows as named entries, the text tool's menus.
  QStringList lines(192);
  lines[0] = "One";
  lines[1] = "Two";
  lines[4] = "Five";
  writeFile("progs.lst", lines.join("\r\n").toUtf8() + "\r\n");
  g.settings.set(line::CustomListFile, path("progs.lst"));
  // Its grids show the side bar's font.
  g.settings.set(line::SideBarFontName, QStringLiteral("DejaVu Serif"));
  g.settings.set(line::SideBarFontSize, 15);
  g.settings.set(line::SideBarFontBold, -1);
  int rows1 = -1, rows2 = -1;
  QStringList menus, varia;
  // From the main menu it stands beside the main window, which stays usable.
  ASSERT_TRUE(trigger(QStringLiteral("mnuCustomPrograms")));
  frmCustomPrograms *panel = frame->findChild<frmCustomPrograms *>();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_FALSE(panel->isModal());
  rows1 = panel->iGrid1->RowCount();
  rows2 = panel->iGrid2->RowCount();
  for (Grid *grid : {panel->iGrid1, panel->iGrid2}) {
    EXPECT_EQ(grid->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(grid->font().pointSize(), 15);
    EXPECT_TRUE(grid->font().bold());
  }
  QMenuBar *bar = panel->findChild<QMenuBar *>(QStringLiteral("OfficeMenu1"));
  for (QAction *a : bar->actions()) menus << a->text();
  for (QAction *a : bar->actions())
    if (a->text() == "&Varia")
      for (QAction *v : a->menu()->actions())
        if (!v->isSeparator()) varia << v->text();
  panel->close();
  EXPECT_EQ(rows1, 2);
  EXPECT_EQ(rows2, 1);
  EXPECT_EQ(menus, QStringList({"&File", "&Office", "&Tasks", "&Varia", "&Left grid", "&right grid"}));
  EXPECT_EQ(varia, QStringList({"Text &editor", "&Topical notes", "&Scribe", "Windows E&xplorer", "Load &Find Files",
                                "Load F&ind Text", "Disk P&robe", "Clip&board Viewer", "List of &websites",
                                "Ti&me and date"}));

  // The office locations: Word's existence, its program-files twin, the
  // others after Word's folder.
  const QString word = writeFile("Program Files/Office/word", "x");
  g.settings.set(line::OfficeWord, word);
  QString title, exists, moved, excel;
  frmProgramLocations::setRunner([&](frmProgramLocations &d) {
    title = d.windowTitle();
    exists = d.lblFileExsts->text();
    d.cmdSameForAll->click();
    excel = d.prgText[1]->text();
    d.cmdPlus86->click();
    moved = d.lblFileExsts->text();
    d.cmdPlus86->click();
  });
  ASSERT_TRUE(trigger(QStringLiteral("mnuLocations")));
  frmProgramLocations::setRunner(nullptr);
  EXPECT_EQ(title, "Locations of MS Office programs");
  EXPECT_EQ(exists, "YES");
  EXPECT_EQ(moved, "NO");  // no Office below "Program Files (x86)"
  EXPECT_EQ(g.settings.text(line::OfficeWord), word);
  EXPECT_EQ(g.settings.text(line::OfficeExcel), excel);
  EXPECT_TRUE(excel.startsWith(path("Program Files/Office/")));
}

// Locating an office program in the tree picker, which lists its folder
// as the current one: the program's own folder is current again
// afterwards, whether a file was chosen or the picker was cancelled.
TEST_F(WorkbenchTest, LocatingAnOfficeProgramKeepsTheCurrentFolder) {
  start();
  Workbench &g = frame->GLOBAL;
  const QString word = writeFile("Office Grüße/word", "x");
  const QString other = writeFile("elsewhere/sheets", "x");
  g.settings.set(line::OfficeWord, QString());
  const QString home = QDir::currentPath();
  struct Pick {
    int button;
    QString chosen;
  };
  QStringList titles, proposed, currentAfter;
  for (const Pick &pick : {Pick{0, word}, Pick{0, QString()}, Pick{1, other}}) {
    setListFileChooser([&](QWidget *, const QString &title, const QString &, const QString &start, bool) {
      titles << title;
      proposed << start;
      QDir::setCurrent(path("elsewhere"));
      return pick.chosen;
    });
    frmProgramLocations::setRunner([&](frmProgramLocations &d) {
      d.locate[size_t(pick.button)]->click();
      currentAfter << QDir::currentPath();
    });
    ASSERT_TRUE(trigger(QStringLiteral("mnuLocations")));
  }
  frmProgramLocations::setRunner(nullptr);
  setListFileChooser({});
  EXPECT_EQ(titles, QStringList({"Locate MS Word", "Locate MS Word", "Locate MS Excel"}));
  EXPECT_EQ(proposed, QStringList({"", word, ""}));
  EXPECT_EQ(currentAfter, QStringList({home, home, home}));
  EXPECT_EQ(g.settings.text(line::OfficeWord), word);  // the cancelled pick kept it
  EXPECT_EQ(g.settings.text(line::OfficeExcel), other);
}

TEST_F(WorkbenchTest, BriefHelpFromTheMiscMenuAndAltHRunsTheChosenEntryAndKeepsIt) {
  start();
  Workbench &g = frame->GLOBAL;
  g.settings.set(line::BriefHelpChoice, 5);
  int shown = -1;
  frmBriefHelp::setRunner([&shown](frmBriefHelp &w) {
    shown = w.List1->currentRow();
    w.List1->setCurrentRow(2);  // "Ctrl-D   Show calendar"
    QTest::keyClick(w.List1, Qt::Key_Return);
  });
  int calendars = 0;
  frmDateType::setRunner([&calendars](frmDateType &) { ++calendars; });
  ASSERT_TRUE(trigger(QStringLiteral("mnuBriefHelp")));
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(calendars, 1);
  EXPECT_EQ(g.settings.number(line::BriefHelpChoice), 2);
  // Alt+H, with no text open; Esc runs nothing.
  frmBriefHelp::setRunner([&shown](frmBriefHelp &w) {
    shown = w.List1->currentRow();
    QTest::keyClick(w.List1, Qt::Key_Escape);
  });
  frame->show();
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  shown = -1;
  QTest::keyClick(frame.get(), Qt::Key_H, Qt::AltModifier);
  frmBriefHelp::setRunner({});
  frmDateType::setRunner({});
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(calendars, 1);
  EXPECT_EQ(host->DialogResult, 0);
}

TEST_F(WorkbenchTest, BriefHelpsTopicalListHelpAndSettingsOpenTheProgramsWindows) {
  start();
  writeFile("help.txt", "\xa7" "1Start\r\nHelp\r\n");
  host->setValue(QStringLiteral("HelpTreeFile"), path("help.txt"));
  int topical = 0, help = 0, settings = 0;
  frmTopicalList::setRunner([&topical](frmTopicalList &) { ++topical; });
  frmTreeHelp::setRunner([&help](frmTreeHelp &) { ++help; });
  frmParameters::setRunner([&settings](frmParameters &) { ++settings; });
  // Each by its button and by its menu item and key, as the window offers them.
  frmBriefHelp::setRunner([](frmBriefHelp &w) {
    w.cmdTopicalList->click();
    w.menuItem(QStringLiteral("List of &topical files"))->trigger();
    w.cmdHelp->click();
    w.menuItem(QStringLiteral("&Full help"))->trigger();
    w.cmdSettings->click();
    w.menuItem(QStringLiteral("&Settings window"))->trigger();
    w.cmdCancel->click();
  });
  prompts().clear();
  ASSERT_TRUE(trigger(QStringLiteral("mnuBriefHelp")));
  frmBriefHelp::setRunner({});
  frmTopicalList::setRunner({});
  frmTreeHelp::setRunner({});
  frmParameters::setRunner({});
  EXPECT_EQ(topical, 2);
  EXPECT_EQ(help, 2);
  EXPECT_EQ(settings, 2);
  for (const MessageRequest &m : prompts().messages) ADD_FAILURE() << m.text.toStdString();
}

TEST_F(WorkbenchTest, ShowLoadedTextsTogglesTheSharedPanelWithItsButtonsAndKeys) {
  const QString one = writeFile("one.txt", "one\r\n"), two = writeFile("two.txt", "two\r\n");
  start({one});
  openEach({two});
  ASSERT_TRUE(trigger(QStringLiteral("mnuWindow_ShowLoadedFiles")));  // Ctrl+F9
  LoadedFilesPanel *panel = frame->picLoadedFiles;
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(frame->GLOBAL.settings.number(line::LoadedFilesPanelShown), 1);
  ASSERT_EQ(panel->lvLoadedFiles->topLevelItemCount(), 2);
  EXPECT_EQ(panel->lvLoadedFiles->topLevelItem(1)->text(1), QStringLiteral("two.txt"));
  EXPECT_EQ(panel->lvLoadedFiles->currentItem(), panel->lvLoadedFiles->topLevelItem(1));  // the active text
  // "Reposition window" steps the position; "List to clipboard" names both.
  panel->cmdLFPosition->click();
  EXPECT_EQ(frame->GLOBAL.settings.number(line::LoadedFilesPosition), 1);
  panel->cmdLFMakeList->click();
  EXPECT_EQ(QApplication::clipboard()->text(), one + "\r\n" + two + "\r\n");
  // Enter switches to the selected text, Esc hides the panel.
  panel->lvLoadedFiles->setCurrentItem(panel->lvLoadedFiles->topLevelItem(0));
  QTest::keyClick(panel->lvLoadedFiles, Qt::Key_Return);
  EXPECT_EQ(frame->GLOBAL.activeDocument(), inSlot(1));
  QTest::keyClick(panel->lvLoadedFiles, Qt::Key_Escape);
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(frame->GLOBAL.settings.number(line::LoadedFilesPanelShown), 0);
}

// The website list's "Your &program" (F9) opens the program's "Set your
// program", as the chooser's does.
TEST_F(WorkbenchTest, TheWebsiteListsYourProgramOpensTheProgramsWindow) {
  start();
  int shown = 0;
  frmSetYourProg::setRunner([&](frmSetYourProg &) { ++shown; });
  frmWebList::setRunner([](frmWebList &w) {
    ASSERT_TRUE(w.mnuMisc);
    for (QAction *a : w.mnuMisc->actions())
      if (a->text() == QStringLiteral("Your &program")) a->trigger();
    w.close();
  });
  prompts().clear();
  ASSERT_TRUE(trigger(QStringLiteral("mnuMisc_WebSites")));
  frmWebList::setRunner(nullptr);
  frmSetYourProg::setRunner(nullptr);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

}  // namespace
}  // namespace vh::workbench::test
