#include "task_launcher/launcher_windows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QLocale>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

#include "common/core/custom_programs_panel.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/file_dialogs/custom_list_editor.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/program_details_dialog.h"
#include "common/file_dialogs/program_locations_window.h"
#include "common/file_dialogs/web_list_window.h"
#include "common/file_dialogs/your_program_dialog.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/grid.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/clock_window.h"
#include "common/text_windows/wallpaper_window.h"
#include "task_launcher/chore_board_window.h"
#include "task_launcher/launcher_routines.h"
#include "task_launcher/launcher_settings.h"

namespace vh::chore {
namespace {

class LauncherWindowsTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    settings() = LauncherSettings();
    setProgramStarter([this](const ProgramStart &s) {
      started.append(s);
      return true;
    });
    setOfficeSuiteLookup([] { return QString(); });
    setDriveTableOverride(fakeDrives("C"));
    setFileDialogHook([this](const FileDialogRequest &r) -> std::optional<QString> {
      dialogs << r.title;
      if (answers.empty()) return std::nullopt;
      const std::optional<QString> a = answers.front();
      answers.pop_front();
      return a;
    });
    LauncherSettings s;
    writeFile("Chore_Board.ini", s.serialize());
  }
  void TearDown() override {
    window.reset();
    setProgramStarter({});
    setOfficeSuiteLookup({});
    setRunningCopyQuery({});
    setRunningCopyActivator({});
    setFileDialogHook({});
    frmCustomPrograms::setRunner(nullptr);
    frmCustomList::setRunner(nullptr);
    frmGetFullInfo::setRunner(nullptr);
    frmWebList::setRunner(nullptr);
    frmWallpaper::setRunner(nullptr);
    frmProgramLocations::setRunner(nullptr);
    frmSetYourProg::setRunner(nullptr);
    frmTxtInfo::setRunner(nullptr);
    frmShowTimer::setRunner(nullptr);
    qunsetenv("CHORE_PROBE_OUT");
    settings() = LauncherSettings();
    ProgramFolderTest::TearDown();
  }
  frmMain &start() {
    window = std::make_unique<frmMain>();
    window->startUp();
    window->show();
    prompts().clear();
    return *window;
  }
  void choose(const QString &caption) {
    QAction *a = window->menus().action(caption);
    ASSERT_NE(a, nullptr) << caption.toStdString();
    a->trigger();
  }
  static QAction *barItem(QWidget &w, const QString &caption) {
    for (QMenuBar *bar : w.findChildren<QMenuBar *>())
      for (QAction *a : bar->actions())
        if (a->text() == caption) return a;
    ADD_FAILURE() << caption.toStdString();
    return nullptr;
  }
  // A copy of the probe program that writes its folder and arguments.
  QString probeProgram(const QString &name) {
    const QString program = path(name);
    QDir().mkpath(QFileInfo(program).path());
    EXPECT_TRUE(QFile::copy(QStringLiteral(VH_BIN_DIR "/chore_start_probe"), program));
    qputenv("CHORE_PROBE_OUT", path("probe.out").toUtf8());
    setProgramStarter({});
    return program;
  }
  QStringList probeOutput() {
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(path("probe.out")) && waited.elapsed() < 15000) QTest::qWait(50);
    return QString::fromUtf8(readFile("probe.out")).split('\n');
  }
  // The launcher with a custom program list whose first row is "Probe".
  void startWithOneProgramListed(const QString &program) {
    QString list = "Probe\r\n" + QString("\r\n").repeated(63) + program + "\r\n" + QString("\r\n").repeated(63) +
                   QString("\r\n").repeated(64);
    writeFile("custom.lst", list.toUtf8());
    start();
    settings().set(line::CustomListFile, path("custom.lst"));
  }
  std::unique_ptr<frmMain> window;
  QList<ProgramStart> started;
  QStringList dialogs;
  std::deque<std::optional<QString>> answers;
};

TEST_F(LauncherWindowsTest, TheCustomProgramsPanelEditsItsListAndEnterStartsARealProgramInItsFolder) {
  const QString program = probeProgram("programs/tool");
  const QString work = path("work folder");
  QDir().mkpath(work);
  start();
  settings().set(line::CustomListFile, path("custom.lst"));
  bool panelShown = false;
  frmCustomPrograms::setRunner([&](frmCustomPrograms &panel) {
    panelShown = true;
    panel.show();
    EXPECT_EQ(panel.iGrid1->RowCount(), 0);
    // "&Edit list": a program typed into row 0; its folder through the
    // program dialog would do the same, here it is set directly.
    frmCustomList::setRunner([&](frmCustomList &editor) {
      QTest::keyClicks(editor.txtFileName[0], "Probe");
      QTest::keyClicks(editor.txtProgramName[0], program);
      editor.list.rows[0].folder = work;
      editor.show();
      editor.close();
    });
    barItem(panel, "&Edit list")->trigger();
    ASSERT_EQ(panel.iGrid1->RowCount(), 1);
    EXPECT_EQ(panel.iGrid1->CellText(1, 2), "Probe");
    EXPECT_EQ(panel.CurrentGrid, 1);
    panel.iGrid1->setCurRow(1);
    QTest::keyClick(panel.iGrid1->view(), Qt::Key_Return);
    QTest::keyClick(panel.iGrid1->view(), Qt::Key_Escape);
  });
  choose("C&ustom programs");
  EXPECT_TRUE(panelShown);
  // The list file did not exist yet when the panel and the editor opened.
  ASSERT_EQ(prompts().messages.size(), 2);
  for (const auto &m : prompts().messages) EXPECT_TRUE(m.text.contains(path("custom.lst")));
  EXPECT_EQ(probeOutput(), QStringList({work}));
  EXPECT_EQ(readFile("custom.lst").count("\r\n"), 192);
  EXPECT_GT(settings().number(line::ProgramsWidth), 0);
  EXPECT_EQ(settings().number(line::ProgramsGrid1Row), 1);
}

TEST_F(LauncherWindowsTest, AStartUpFolderChosenAloneInTheProgramDialogReachesTheListAndTheStart) {
  const QString program = probeProgram("programs/tool");
  const QString work = path("work folder");
  QDir().mkpath(work);
  startWithOneProgramListed(program);
  frmCustomPrograms::setRunner([&](frmCustomPrograms &panel) {
    panel.show();
    frmCustomList::setRunner([&](frmCustomList &editor) {
      editor.show();
      editor.focusRow(0);
      frmGetFullInfo::setRunner([&](frmGetFullInfo &d) {
        EXPECT_EQ(d.lblFile->text(), program);
        answers.push_back(work);
        d.cmdChangeFolder->click();
        EXPECT_EQ(d.lblFolder->text(), work);
        d.cmdOk->click();
      });
      editor.cmdGetProgram->click();
      EXPECT_EQ(editor.list.rows[0].path, program);
      EXPECT_EQ(editor.list.rows[0].folder, work);
      EXPECT_EQ(editor.ListChanged, 1);
      editor.close();
    });
    barItem(panel, "&Edit list")->trigger();
    ASSERT_EQ(panel.iGrid1->RowCount(), 1);
    panel.iGrid1->setCurRow(1);
    QTest::keyClick(panel.iGrid1->view(), Qt::Key_Return);
    QTest::keyClick(panel.iGrid1->view(), Qt::Key_Escape);
  });
  choose("C&ustom programs");
  ASSERT_FALSE(dialogs.isEmpty());
  EXPECT_EQ(dialogs.last(), "Select startup folder for: tool");
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(readFile("custom.lst").split('\n').value(128).trimmed(), work.toUtf8());
  EXPECT_EQ(probeOutput(), QStringList({work}));
}

// The panel reopens with each grid on the row it was left on, that row
// highlighted as a click would leave it, so Enter starts what is shown.
TEST_F(LauncherWindowsTest, ThePanelReopensWithEachGridsRowHighlighted) {
  QStringList names;
  for (int i = 0; i < 10; ++i) names << QStringLiteral("Prog %1").arg(i);
  QString list;
  for (int i = 0; i < kCustomProgramRows; ++i) list += names.value(i) + "\r\n";
  list += QString("\r\n").repeated(128);
  writeFile("custom.lst", list.toUtf8());
  start();
  settings().set(line::CustomListFile, path("custom.lst"));
  settings().set(line::ProgramsGrid1Row, 4);
  settings().set(line::ProgramsGrid2Row, 2);
  frmCustomPrograms::setRunner([&](frmCustomPrograms &panel) {
    panel.show();
    ASSERT_EQ(panel.iGrid1->RowCount(), 5);
    for (const auto &[grid, row] : {std::pair{panel.iGrid1, 4}, std::pair{panel.iGrid2, 2}}) {
      EXPECT_EQ(grid->CurRow(), row);
      for (int r = 1; r <= grid->RowCount(); ++r) EXPECT_EQ(grid->CellSelected(r, 2), r == row) << r;
    }
    QTest::keyClick(panel.iGrid1->view(), Qt::Key_Escape);
  });
  choose("C&ustom programs");
  EXPECT_EQ(settings().number(line::ProgramsGrid1Row), 4);
  EXPECT_EQ(settings().number(line::ProgramsGrid2Row), 2);
}

// The grids take as many list entries as there are named ones, from the
// first on: a blank name among them is an empty row, and the named entry
// past them stays out.
TEST_F(LauncherWindowsTest, ThePanelShowsAsManyEntriesAsTheListNames) {
  QString list = "Alpha\r\n\r\nGamma\r\n" + QString("\r\n").repeated(61) + "/bin/a\r\n\r\n/bin/c\r\n" +
                 QString("\r\n").repeated(61) + QString("\r\n").repeated(64);
  writeFile("custom.lst", list.toUtf8());
  start();
  settings().set(line::CustomListFile, path("custom.lst"));
  frmCustomPrograms::setRunner([&](frmCustomPrograms &panel) {
    panel.show();
    ASSERT_EQ(panel.iGrid1->RowCount(), 1);
    ASSERT_EQ(panel.iGrid2->RowCount(), 1);
    EXPECT_EQ(panel.iGrid1->CellText(1, 2), "Alpha");
    EXPECT_EQ(panel.iGrid2->CellText(1, 2), "");
    // The blank row starts nothing and says nothing.
    panel.iGrid2->setCurRow(1);
    panel.iGrid2->setFocus();
    QTest::keyClick(panel.iGrid2->view(), Qt::Key_Return);
    QTest::keyClick(panel.iGrid2->view(), Qt::Key_Escape);
  });
  choose("C&ustom programs");
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The list editor writes a changed list at closing without asking; a list
// file that another program changed meanwhile is asked about first, and
// No keeps that program's list.
TEST_F(LauncherWindowsTest, TheListEditorAsksBeforeWritingOverAListChangedOnDisk) {
  const QString list = "Alt\r\n" + QString("\r\n").repeated(63) + "/bin/true\r\n" + QString("\r\n").repeated(127);
  const QByteArray theirs = ("Theirs\r\n" + QString("\r\n").repeated(63) + "/bin/false\r\n" +
                             QString("\r\n").repeated(127)).toUtf8();
  for (const int answer : {mb::No, mb::Yes}) {
    SCOPED_TRACE(answer == mb::Yes ? "Yes" : "No");
    writeFile("custom.lst", list.toUtf8());
    start();
    settings().set(line::CustomListFile, path("custom.lst"));
    frmCustomPrograms::setRunner([&](frmCustomPrograms &panel) {
      panel.show();
      frmCustomList::setRunner([&](frmCustomList &editor) {
        editor.show();
        ASSERT_EQ(editor.txtFileName[0]->text(), "Alt");
        editor.txtFileName[0]->setText(QStringLiteral("Mine"));
        writeFile("custom.lst", theirs);
        prompts().queueAnswer(answer);
        // After No: close all the same, the changes given up.
        if (answer == mb::No) prompts().queueAnswer(mb::Yes);
        barItem(editor, "E&xit")->trigger();
      });
      barItem(panel, "&Edit list")->trigger();
      panel.findChild<QPushButton *>("cmdExit")->click();
    });
    choose("C&ustom programs");
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages[0].text.startsWith("The list file was changed on disk after the editor read it:"))
        << prompts().messages[0].text.toStdString();
    EXPECT_TRUE(readFile("custom.lst").startsWith(answer == mb::Yes ? "Mine\r\n" : "Theirs\r\n"));
    window.reset();
    prompts().clear();
  }
}

// A list file far larger than any list of programs: the panel and the
// editor say it cannot be read, and a row typed in the editor is never
// written over it.
TEST_F(LauncherWindowsTest, TheListEditorNeverWritesOverAListFileTooLargeToRead) {
  writeFile("custom.lst", "Alt\r\n" + QByteArray(kCustomListMaxBytes - 4, 'x'));
  start();
  settings().set(line::CustomListFile, path("custom.lst"));
  prompts().clear();
  frmCustomPrograms::setRunner([&](frmCustomPrograms &panel) {
    frmCustomList::setRunner([&](frmCustomList &editor) {
      editor.txtFileName[0]->setText(QStringLiteral("Mine"));
      prompts().queueAnswer(mb::Yes);  // close all the same
      barItem(editor, "E&xit")->trigger();
    });
    barItem(panel, "&Edit list")->trigger();
    panel.findChild<QPushButton *>("cmdExit")->click();
  });
  choose("C&ustom programs");
  QStringList texts;
  for (const auto &m : prompts().messages) texts << m.text;
  ASSERT_GE(texts.size(), 3) << texts.join("\n|").toStdString();
  EXPECT_TRUE(texts[0].startsWith("The list of programs could not be read:")) << texts[0].toStdString();
  EXPECT_TRUE(texts.filter("Cannot save this file :").size() == 1) << texts.join("\n|").toStdString();
  EXPECT_EQ(QFileInfo(path("custom.lst")).size(), kCustomListMaxBytes + 1);
  EXPECT_TRUE(readFile("custom.lst").startsWith("Alt\r\n"));
}

// A list file kept in the Windows form of an older settings file: "&Save
// list" proposes that very file, so that pressing Save writes the list the
// editor shows, not a new one beside the launcher.
TEST_F(LauncherWindowsTest, SaveListProposesTheListFileKeptInWindowsForm) {
  QDir().mkpath(path("c/Lists"));
  const QString list = "Alt\r\n" + QString("\r\n").repeated(63) + "/bin/true\r\n" + QString("\r\n").repeated(127);
  writeFile("c/Lists/Programme.lst", list.toUtf8());
  start();
  settings().set(line::CustomListFile, QStringLiteral("C:\\Lists\\Programme.lst"));
  FileDialogRequest asked;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    asked = r;
    // The user presses Save on what the dialog proposes.
    return QDir(r.initialFolder).filePath(r.fileName);
  });
  frmCustomPrograms::setRunner([&](frmCustomPrograms &panel) {
    panel.show();
    frmCustomList::setRunner([&](frmCustomList &editor) {
      editor.show();
      ASSERT_EQ(editor.txtFileName[0]->text(), "Alt");
      editor.txtFileName[0]->setText(QStringLiteral("Neu"));
      barItem(editor, "&Save list")->trigger();
      EXPECT_EQ(editor.ListChanged, 0);
      editor.close();
    });
    barItem(panel, "&Edit list")->trigger();
    panel.findChild<QPushButton *>("cmdExit")->click();
  });
  choose("C&ustom programs");
  EXPECT_EQ(asked.title, "Browse files");
  EXPECT_EQ(QFileInfo(asked.initialFolder).canonicalFilePath(), QFileInfo(path("c/Lists")).canonicalFilePath());
  EXPECT_EQ(asked.fileName, "Programme.lst");
  EXPECT_TRUE(readFile("c/Lists/Programme.lst").startsWith("Neu\r\n"));
  EXPECT_FALSE(QFile::exists(path("Programme.lst")));
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The list kept in Windows form holds lines past the list's 192: "&Save
// list" on the file proposed, which is that very file, asks before they go,
// as a save over the list's own file always does.
TEST_F(LauncherWindowsTest, SaveListOverTheListKeptInWindowsFormAsksBeforeItsLinesPastTheListGo) {
  QDir().mkpath(path("c/Lists"));
  const QByteArray list = ("Alt\r\n" + QString("\r\n").repeated(63) + "/bin/true\r\n" +
                           QString("\r\n").repeated(127) + "kept line 193\r\n").toUtf8();
  writeFile("c/Lists/Programme.lst", list);
  start();
  settings().set(line::CustomListFile, QStringLiteral("C:\\Lists\\Programme.lst"));
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    return QDir(r.initialFolder).filePath(r.fileName);
  });
  frmCustomPrograms::setRunner([&](frmCustomPrograms &panel) {
    frmCustomList::setRunner([&](frmCustomList &editor) {
      editor.txtFileName[0]->setText(QStringLiteral("Neu"));
      prompts().queueAnswer(mb::No);
      barItem(editor, "&Save list")->trigger();
      EXPECT_EQ(editor.ListChanged, 1);
      editor.ListChanged = 0;  // leave without writing
      editor.close();
    });
    barItem(panel, "&Edit list")->trigger();
    panel.findChild<QPushButton *>("cmdExit")->click();
  });
  choose("C&ustom programs");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The list file holds more than the 192 lines"))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(readFile("c/Lists/Programme.lst"), list);
}

// "&Open list" on a file holding binary data says why it is not read, as the
// window's first reading does, and the list shown stays with its file.
TEST_F(LauncherWindowsTest, TheWebListsOpenListSaysWhyABinaryFileIsNotRead) {
  writeFile("sites.lst", "One\r\nhttps://one.example\r\n1\r\n***\r\n");
  writeFile("picture.lst", QByteArray("GIF89a\0\0\r\n\x01\x02", 12));
  start();
  settings().set(line::WebListFile, path("sites.lst"));
  int entries = -1;
  frmWebList::setRunner([&](frmWebList &w) {
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    answers.push_back(path("picture.lst"));
    QTest::keyClick(w.ListView1, Qt::Key_O, Qt::ControlModifier);  // "&Open list"
    entries = w.entryCount();
    w.close();
  });
  choose("Open &web list");
  ASSERT_EQ(dialogs.value(0), "Load list of websites");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Can't open file: " + path("picture.lst") +
                                            "\r\n\r\nThe file is not a list of websites: it is left as it is.");
  EXPECT_EQ(entries, 1);
  EXPECT_EQ(settings().text(line::WebListFile), path("sites.lst"));
  EXPECT_EQ(readFile("picture.lst"), QByteArray("GIF89a\0\0\r\n\x01\x02", 12));
}

// The website list kept in Windows form is proposed where it lies, so Save
// on that proposal writes the list back over its own file.
TEST_F(LauncherWindowsTest, TheWebListsSaveProposesTheListFileKeptInWindowsForm) {
  QDir().mkpath(path("c/Lists"));
  writeFile("c/Lists/sites.lst", "One\r\nhttps://one.example\r\n1\r\n***\r\n");
  start();
  settings().set(line::WebListFile, QStringLiteral("C:\\Lists\\sites.lst"));
  FileDialogRequest asked;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    asked = r;
    // The user presses Save on what the dialog proposes.
    return QFileInfo(r.fileName).absoluteFilePath();
  });
  int changedAfterSave = -1;
  frmWebList::setRunner([&](frmWebList &w) {
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(w.entryCount(), 1);
    QTest::keyClick(w.ListView1, Qt::Key_Insert, Qt::ControlModifier);  // "Du&plicate"
    QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier);       // "Sa&ve list"
    changedAfterSave = w.ListChanged;
    w.ListChanged = 0;
    w.close();
  });
  choose("Open &web list");
  EXPECT_EQ(asked.title, "Save web list to disk");
  EXPECT_EQ(QFileInfo(asked.fileName).canonicalFilePath(), QFileInfo(path("c/Lists/sites.lst")).canonicalFilePath());
  EXPECT_EQ(readFile("c/Lists/sites.lst"),
            "One\r\nhttps://one.example\r\n1\r\nOne\r\nhttps://one.example\r\n0\r\n***\r\n\r\n");
  EXPECT_EQ(changedAfterSave, 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(LauncherWindowsTest, TheWebListOpensTwoCheckedSitesInARealBrowserAsTwoArguments) {
  const QString browser = probeProgram("browsers/fake");
  writeFile("sites.lst", "One\r\nhttps://one.example\r\n1\r\nTwo\r\nhttps://two.example/a b\r\n1\r\n"
                         "Three\r\nhttps://three.example\r\n0\r\n***\r\n");
  start();
  settings().set(line::WebListFile, path("sites.lst"));
  settings().set(line::Browser3Path, browser);
  settings().set(line::BrowserChoice, 3);
  frmWebList::setRunner([&](frmWebList &w) {
    EXPECT_EQ(w.entryCount(), 3);
    EXPECT_TRUE(w.LoadChecked());
    w.close();
  });
  choose("Open &web list");
  EXPECT_EQ(probeOutput(), QStringList({QDir::currentPath(), "https://one.example", "https://two.example/a b"}));
}

// A website list file with comment lines is not written over without the
// question, also when the launcher's "Open &web list" shows it.
TEST_F(LauncherWindowsTest, TheWebListAsksBeforeSavingOverItsFilesCommentLines) {
  const QByteArray commented = "; kept by hand\r\nOne\r\nhttps://one.example\r\n1\r\n***\r\n";
  writeFile("sites.lst", commented);
  start();
  settings().set(line::WebListFile, path("sites.lst"));
  frmWebList::setRunner([&](frmWebList &w) {
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(w.ListView1, Qt::Key_Insert, Qt::ControlModifier);  // "Du&plicate"
    EXPECT_EQ(w.entryCount(), 2);
    answers.push_back(path("sites.lst"));
    prompts().queueAnswer(mb::No);
    QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier);  // "Sa&ve list"
    w.ListChanged = 0;  // leave without the closing question
    w.close();
  });
  choose("Open &web list");
  ASSERT_EQ(dialogs.value(0), "Save web list to disk");
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The list file holds 1 line(s)"));
  EXPECT_EQ(readFile("sites.lst"), commented);
}

// A list file the window could not read (here one written as UTF-16 and
// cut inside its last character) is left as it is: saving the list built
// afterwards over it is refused and said, and the list stays marked changed.
TEST_F(LauncherWindowsTest, TheWebListNeverWritesOverAListFileItCouldNotRead) {
  const QByteArray utf16("\xFF\xFEO\0n\0e\0\r\0\n\0h\0t\0t\0p\0:\0/\0/\0o\0\r\0\n", 27);
  writeFile("sites.lst", utf16);
  start();
  settings().set(line::WebListFile, path("sites.lst"));
  int changedAfterSave = -1;
  frmWebList::setRunner([&](frmWebList &w) {
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    w.cmdAddItem->click();
    w.txtName->setText("New");
    w.txtSite->setText("https://new.example");
    w.cmdAccept->click();
    answers.push_back(path("sites.lst"));
    QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier);  // "Sa&ve list"
    changedAfterSave = w.ListChanged;
    w.ListChanged = 0;  // leave without the closing question
    w.close();
  });
  choose("Open &web list");
  ASSERT_EQ(dialogs.value(0), "Save web list to disk");
  EXPECT_EQ(readFile("sites.lst"), utf16);
  EXPECT_EQ(changedAfterSave, 1);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Can't open file: "));
  // A list all the same, in a form not read here: said so, not called no list.
  EXPECT_TRUE(prompts().messages[0].text.contains("saved as UTF-16 or UTF-32")) << prompts().messages[0].text.toStdString();
  EXPECT_FALSE(prompts().messages[0].text.contains("not a list of websites"));
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Cannot save this file :"));
  EXPECT_TRUE(prompts().messages[1].text.contains("could not be read when it was opened"));
}

// A list an editor saved as UTF-16 shows its websites, umlauts and all.
TEST_F(LauncherWindowsTest, TheWebListReadsAListSavedAsUtf16ByItsCharacters) {
  const QString text = QStringLiteral("Größe\r\nhttps://example.org/Жизнь\r\n1\r\n");
  QByteArray utf16("\xFF\xFE", 2);
  for (const QChar c : text) utf16 += char(c.unicode() & 0xff), utf16 += char(c.unicode() >> 8);
  writeFile("sites.lst", utf16);
  start();
  settings().set(line::WebListFile, path("sites.lst"));
  QStringList shown;
  frmWebList::setRunner([&](frmWebList &w) {
    for (int i = 0; i < w.ListView1->topLevelItemCount(); ++i)
      for (int c = 0; c < w.ListView1->columnCount(); ++c) shown << w.ListView1->topLevelItem(i)->text(c);
    w.close();
  });
  choose("Open &web list");
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_TRUE(shown.contains(QStringLiteral("Größe"))) << shown.join('|').toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("https://example.org/Жизнь"))) << shown.join('|').toStdString();
  EXPECT_EQ(readFile("sites.lst"), utf16);
}

// A list whose reading fails part way (a failing disk; here /proc/self/mem,
// whose every read fails) is no empty list: said at once, and the entries
// added then are never saved over it.
TEST_F(LauncherWindowsTest, TheWebListTakesNoListFromAFileWhoseReadFails) {
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), path("sites.lst")));
  start();
  settings().set(line::WebListFile, path("sites.lst"));
  int changedAfterSave = -1;
  frmWebList::setRunner([&](frmWebList &w) {
    w.cmdAddItem->click();
    w.txtName->setText("New");
    w.txtSite->setText("https://new.example");
    w.cmdAccept->click();
    answers.push_back(path("sites.lst"));
    w.cmdSaveList->click();
    changedAfterSave = w.ListChanged;
    w.ListChanged = 0;  // leave without the closing question
    w.close();
  });
  choose("Open &web list");
  EXPECT_EQ(QFileInfo(path("sites.lst")).symLinkTarget(), QStringLiteral("/proc/self/mem"));
  EXPECT_EQ(changedAfterSave, 1);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_EQ(prompts().messages[0].text, "Can't open file: " + path("sites.lst"));
  EXPECT_TRUE(prompts().messages[1].text.startsWith("Cannot save this file :"));
  EXPECT_TRUE(prompts().messages[1].text.contains("could not be read when it was opened"));
}

// "&More info" in the launcher's file information opens nothing and says
// nothing for a file that is not there (the website list's information
// names "sites.lst    ( 1 items )"); a file that is there is told of.
TEST_F(LauncherWindowsTest, MoreInfoOnAFileThatIsNotThereSaysNothing) {
  writeFile("sites.lst", "One\r\nhttps://one.example\r\n1\r\n***\r\n");
  start();
  settings().set(line::WebListFile, path("sites.lst"));
  int told = -1;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    prompts().clear();
    info.cmdMoreInfo->click();
    told = int(prompts().messages.size());
  });
  frmWebList::setRunner([&](frmWebList &w) {
    w.show();
    w.cmdInfo->click();  // "Info on list"
    w.close();
  });
  choose("Open &web list");
  EXPECT_EQ(told, 0);

  told = -1;
  writeFile("custom.lst", QString("\r\n").repeated(192).toUtf8());
  settings().set(line::CustomListFile, path("custom.lst"));
  ShowCustomListInfo(window.get());
  EXPECT_EQ(told, 1);
}

// The launcher's website list names the month before the day in its list
// information, as its other file information does.
TEST_F(LauncherWindowsTest, TheWebListInformationNamesTheMonthBeforeTheDay) {
  writeFile("sites.lst", "One\r\nhttps://one.example\r\n1\r\n***\r\n");
  start();
  settings().set(line::WebListFile, path("sites.lst"));
  QStringList labels;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    for (const QLabel *label : info.findChildren<QLabel *>()) labels << label->text();
  });
  frmWebList::setRunner([&](frmWebList &w) {
    w.show();
    for (QAction *a : w.SmartMenuXP1->findChildren<QAction *>())
      if (a->text() == "&Info about list") a->trigger();
    w.close();
  });
  choose("Open &web list");
  const QDate today = QDate::currentDate();
  EXPECT_TRUE(labels.contains(QLocale::c().toString(today, "dddd, MMM d yyyy"))) << labels.join('|').toStdString();
  EXPECT_FALSE(labels.contains(QLocale::c().toString(today, "dddd, d MMMM yyyy")));
}

// Ctrl+B in the edit boxes starts browser slot 1's program, found through
// the fall-back folders; a copy that runs already comes to the front.
TEST_F(LauncherWindowsTest, CtrlBInTheWebListsEditBoxesStartsBrowserOneOrBringsItsRunningCopyForward) {
  writeFile("sites.lst", "One\r\nhttps://one.example\r\n0\r\n***\r\n");
  start();
  settings().set(line::WebListFile, path("sites.lst"));
  QStringList running, broughtForward;
  setRunningCopyQuery([&](const QString &name) { return running.contains(name); });
  setRunningCopyActivator([&](const QString &name) {
    broughtForward << name;
    return true;
  });
  const auto pressCtrlB = [&](const QString &browser1) {
    settings().set(line::Browser1Path, browser1);
    prompts().clear();
    started.clear();
    frmWebList::setRunner([&](frmWebList &w) {
      w.show();
      for (QAction *a : w.SmartMenuXP1->findChildren<QAction *>())
        if (a->text() == "&Edit item") a->trigger();
      QTest::keyClick(w.txtName, Qt::Key_B, Qt::ControlModifier);
      EXPECT_EQ(w.txtName->text(), "One");  // the key types nothing
      w.RejectEdit();
      w.close();
    });
    choose("Open &web list");
  };

  // No program for the slot: nothing starts, nothing is said.
  pressCtrlB(QString());
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());

  // Found nowhere: the last place looked, the launcher's own folder, is named.
  pressCtrlB("/no/such/folder/fakebrowser");
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QDir(folder()).filePath("fakebrowser")))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(settings().text(line::Browser1Path), "/no/such/folder/fakebrowser");

  // In the launcher's folder it is found; not running, it starts.
  writeFile("fakebrowser", "#!/bin/sh\n");
  pressCtrlB("/no/such/folder/fakebrowser");
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, path("fakebrowser"));
  EXPECT_TRUE(started[0].arguments.isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());

  // Running already: said, and that copy comes forward instead of a second.
  running << "fakebrowser";
  pressCtrlB(path("fakebrowser"));
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Program running already");
  EXPECT_EQ(broughtForward, QStringList({"fakebrowser"}));
}

// The address asked for opens in the custom browser started in the
// browser's own folder, as every start of a program by its path does.
TEST_F(LauncherWindowsTest, TheWebmailAddressAskedForOpensInTheBrowserStartedInItsOwnFolder) {
  const QString browser = probeProgram("browsers/fake");
  start();
  settings().set(line::CustomBrowserPath, browser);
  prompts().queueInput(QStringLiteral("https://mail.example/inbox"));
  choose("Web interface U&RL");
  EXPECT_EQ(settings().text(line::WebmailAddress), "https://mail.example/inbox");
  EXPECT_EQ(probeOutput(), QStringList({path("browsers"), "https://mail.example/inbox"}));
}

TEST_F(LauncherWindowsTest, TheWallpaperScreenLetsTheUserOutOnlyWithTheRightPassword) {
  start();
  struct Case {
    const char *password;
    std::optional<QString> typed;
    bool leaves;
  } const cases[] = {
      {"", std::nullopt, true},                           // no password: Cancel leaves too
      {"", QStringLiteral("anything"), true},
      {"harbour", QStringLiteral("  harbour  "), true},   // padded right answer
      {"harbour", QStringLiteral("Harbour"), false},
      {"harbour", QStringLiteral(""), false},
      {"harbour", QStringLiteral("   "), false},
      {"harbour", std::nullopt, false},
  };
  for (const Case &c : cases) {
    settings().SetReturnPassword(QString::fromLatin1(c.password));
    prompts().clear();
    prompts().queueInput(c.typed);
    bool closed = false;
    frmWallpaper::setRunner([&](frmWallpaper &w) {
      w.show();
      QTest::keyClick(&w, Qt::Key_Escape);
      closed = w.result() == QDialog::Accepted;
    });
    choose("&Wallpaper");
    EXPECT_EQ(closed, c.leaves) << c.password;
    ASSERT_EQ(prompts().inputs.size(), 1);
    EXPECT_EQ(prompts().inputs[0].prompt, "Enter password to return to program.");
    EXPECT_TRUE(prompts().inputs[0].masked);
    // The empty wallpaper setting is named first.
    EXPECT_TRUE(prompts().messages[0].text.contains("( Filename empty! )"));
    if (!c.leaves) {
      EXPECT_EQ(prompts().messages.last().text, "Wrong password!");
    }
  }
}

// The menu opened and closed from the keyboard leaves the focus in the menu
// bar; Escape must still reach the password check there.
TEST_F(LauncherWindowsTest, EscapeLeavesTheWallpaperScreenAfterItsMenuWasUsedFromTheKeyboard) {
  start();
  int promptsBeforeEscape = -1;
  frmWallpaper::setRunner([&](frmWallpaper &w) {
    w.show();
    QApplication::setActiveWindow(&w);
    QTest::keyClick(&w, Qt::Key_F, Qt::AltModifier);
    QMenu *file = w.menuBar->actions().value(0) ? w.menuBar->actions()[0]->menu() : nullptr;
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(file->isVisible());
    QTest::keyClick(file, Qt::Key_Escape);
    ASSERT_FALSE(file->isVisible());
    // Out of the bar's own highlight first, as the keys are delivered.
    const auto pressEscape = [] {
      QWidget *target = QApplication::focusWidget();
      ASSERT_NE(target, nullptr);
      QTest::keyClick(target, Qt::Key_Escape);
    };
    if (w.menuBar->activeAction()) pressEscape();
    promptsBeforeEscape = int(prompts().inputs.size());
    prompts().queueInput(QStringLiteral("x"));
    pressEscape();
  });
  choose("&Wallpaper");
  EXPECT_EQ(promptsBeforeEscape, 0);
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(prompts().inputs[0].prompt, "Enter password to return to program.");
}

// The menu takes the width of its items only: a click on the strip beside
// them is a click on the screen.
TEST_F(LauncherWindowsTest, AClickBesideTheWallpaperScreensMenuAsksForThePassword) {
  start();
  int promptsAfterMenuClick = -1;
  frmWallpaper::setRunner([&](frmWallpaper &w) {
    w.show();
    QMenu *file = w.menuBar->actions()[0]->menu();
    const QRect title = w.menuBar->actionGeometry(w.menuBar->actions()[0]);
    QTest::mouseClick(w.menuBar, Qt::LeftButton, {}, title.center());
    EXPECT_TRUE(file->isVisible());
    file->hide();
    promptsAfterMenuClick = int(prompts().inputs.size());
    prompts().queueInput(QStringLiteral("x"));
    QTest::mouseClick(w.menuBar, Qt::LeftButton, {}, QPoint(w.menuBar->width() - 4, w.menuBar->height() / 2));
  });
  choose("Wa&llpaper");
  EXPECT_EQ(promptsAfterMenuClick, 0);
  ASSERT_EQ(prompts().inputs.size(), 1);
  EXPECT_EQ(prompts().inputs[0].prompt, "Enter password to return to program.");
}

TEST_F(LauncherWindowsTest, StretchFlipsTheSettingAndKeysOtherThanEscapeStay) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::blue);
  ASSERT_TRUE(image.save(path("wall.png")));
  start();
  settings().set(line::WallpaperFile, path("wall.png"));
  settings().set(line::WallpaperStretch, 5);
  frmWallpaper::setRunner([&](frmWallpaper &w) {
    w.show();
    EXPECT_EQ(w.windowTitle(), path("wall.png"));
    EXPECT_FALSE(w.stretched());
    QAction *stretch = nullptr;
    for (QAction *a : w.findChildren<QAction *>()) {
      if (a->text() == "&Time/date" || a->text() == "E&xit") {
        EXPECT_FALSE(a->icon().isNull());
      }
      if (a->text() == "&Stretch") stretch = a;
    }
    ASSERT_NE(stretch, nullptr);
    EXPECT_FALSE(stretch->icon().isNull());
    stretch->trigger();
    EXPECT_EQ(settings().number(line::WallpaperStretch), 1);
    EXPECT_TRUE(w.stretched());
    stretch->trigger();
    EXPECT_EQ(settings().number(line::WallpaperStretch), 0);
    QTest::keyClick(&w, Qt::Key_A);
    EXPECT_TRUE(prompts().inputs.isEmpty());
    prompts().queueInput(QString());
    w.close();
  });
  choose("Wa&llpaper");
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().inputs.size(), 1);
}

// A wallpaper kept in Windows form lies where the drive table puts it; the
// caption keeps the form the settings hold.
TEST_F(LauncherWindowsTest, AWallpaperKeptInWindowsFormIsShown) {
  QImage image(40, 20, QImage::Format_RGB32);
  image.fill(Qt::green);
  QDir().mkpath(path("c/Pictures"));
  ASSERT_TRUE(image.save(path("c/Pictures/Grüße bild.png"), "PNG"));
  start();
  settings().set(line::WallpaperFile, QStringLiteral("C:\\Pictures\\Grüße bild.png"));
  QRect shown;
  QString caption;
  frmWallpaper::setRunner([&](frmWallpaper &w) {
    w.show();
    shown = w.pictureRect();
    caption = w.windowTitle();
    prompts().queueInput(QString());
    w.close();
  });
  choose("&Wallpaper");
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  EXPECT_FALSE(shown.isEmpty());
  EXPECT_EQ(caption, QStringLiteral("C:\\Pictures\\Grüße bild.png"));
}

TEST_F(LauncherWindowsTest, TheOptionsDialogKeepsEachChangeAtOnce) {
  const QString soffice = writeFile("office/soffice", "x");
  start();
  settings().set(line::WallpaperFile, "/pictures/kept.png");
  settings().SetReturnPassword("harbour");
  frmProgramLocations::setRunner([&](frmProgramLocations &d) {
    EXPECT_EQ(d.windowTitle(), "Locationsof MS Office programs");
    d.cmdSameForAll->click();
    EXPECT_EQ(prompts().messages.last().text, "Location for MS Word invalid or empty.");
    answers.push_back(soffice);
    d.locate[0]->click();
    EXPECT_EQ(dialogs.last(), "Locate MS Word");
    d.cmdSameForAll->click();
    EXPECT_EQ(d.prgText[2]->text(), soffice);
    auto *wallpaper = d.findChild<QLineEdit *>("txtWallpaper");
    auto *password = d.findChild<QLineEdit *>("txtReturnPassword");
    ASSERT_TRUE(wallpaper && password);
    EXPECT_EQ(password->text(), "");
    EXPECT_TRUE(settings().HasReturnPassword());  // opening shows and changes nothing
    // A cancelled browse keeps the wallpaper; typing a path counts for nothing.
    d.findChild<QPushButton *>("cmdGetWallpaperFile")->click();
    EXPECT_EQ(dialogs.last(), "Get wallpaper file");
    wallpaper->setText("/typed.png");
    EXPECT_EQ(settings().text(line::WallpaperFile), "/pictures/kept.png");
    QTest::keyClicks(password, "tide");
    EXPECT_TRUE(settings().CheckReturnPassword("tide"));
    password->selectAll();
    QTest::keyClick(password, Qt::Key_Backspace);
    EXPECT_FALSE(settings().HasReturnPassword());
    d.findChild<QCheckBox *>("chkWallPaperStretch")->setChecked(true);
    answers.push_back(path("web.lst"));
    d.findChild<QPushButton *>("cmdGetWeblist")->click();
    d.cmdClose->click();
  });
  choose("&Location of programs");
  EXPECT_EQ(settings().text(line::WordPath), soffice);
  EXPECT_EQ(settings().text(line::ExcelPath), soffice);
  EXPECT_EQ(settings().text(line::AccessPath), soffice);
  EXPECT_EQ(settings().number(line::WallpaperStretch), 1);
  EXPECT_EQ(settings().text(line::WebListFile), path("web.lst"));
  // One office program for every kind: Excel starts it with its switch.
  EXPECT_TRUE(LoadOfficeProgram("EXCEL.EXE"));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, soffice);
  EXPECT_EQ(started[0].arguments, QStringList({"--calc"}));
}

TEST_F(LauncherWindowsTest, SetYourProgramKeepsAnExistingPathAndStartsIt) {
  const QString mine = writeFile("bin/mine", "x");
  start();
  frmSetYourProg::setRunner([&](frmSetYourProg &d) {
    EXPECT_NE(d.lblCurDir, nullptr);
    d.cmdOk->click();
    EXPECT_EQ(prompts().messages.last().text, "Cannot find this program:\r\n\r\n");
    d.prgText1->setText(path("bin/none"));
    EXPECT_EQ(settings().text(line::YourProgramPath), "");
    d.cmdBrowse1->click();  // cancelled
    EXPECT_EQ(dialogs.last(), "Locate your program");
    d.prgText1->setText(mine);
    EXPECT_EQ(settings().text(line::YourProgramPath), mine);
    d.cmdOk->click();
  });
  choose("Load your program");
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, mine);

  // A start the system refuses is said, with its reason.
  setProgramStarter([](const ProgramStart &) { return false; });
  prompts().clear();
  frmSetYourProg::setRunner([&](frmSetYourProg &d) { d.cmdOk->click(); });
  choose("Load your program");
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The program could not be started:"));
}

TEST_F(LauncherWindowsTest, PanelCommandsReachTheirWindowsAndGridOneIsCurrentAfterwards) {
  start();
  settings().set(line::CustomListFile, path("never saved.lst"));
  QStringList shown;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    shown << info.windowTitle();
    ASSERT_NE(info.cmdScan, nullptr);
    ASSERT_NE(info.cmdClip, nullptr);
    EXPECT_EQ(info.Label2->text(), "(not yet saved / not present on disk)");
    info.cmdClip->click();
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("File: never saved.lst\r\nPath: " + folder()));
  });
  frmWebList::setRunner([&](frmWebList &w) {
    shown << "web list";
    w.close();
  });
  frmShowTimer::setRunner([&](frmShowTimer &) { shown << "clock"; });
  frmCustomPrograms::setRunner([&](frmCustomPrograms &panel) {
    panel.show();
    barItem(panel, "&Info")->trigger();
    panel.CurrentGrid = 2;
    panel.findChild<QPushButton *>("cmdWebList")->click();
    EXPECT_EQ(panel.CurrentGrid, 1);
    panel.findChild<QPushButton *>("cmdTimer")->click();
    panel.findChild<QPushButton *>("cmdGridTwo")->click();
    panel.findChild<QPushButton *>("cmdDeadlines")->click();
    panel.findChild<QPushButton *>("cmdWord")->click();
    panel.findChild<QPushButton *>("cmdExit")->click();
  });
  choose("C&ustom programs");
  EXPECT_EQ(shown, QStringList({"File exists: NO", "web list", "clock"}));
  // The deadlines file is not set, and there is no office program here.
  QStringList texts;
  for (const auto &m : prompts().messages) texts << m.text;
  EXPECT_TRUE(texts.filter("( Filename empty! )").size() == 1) << texts.join("|").toStdString();
  EXPECT_TRUE(texts.filter("soffice").size() == 1);
  EXPECT_TRUE(started.isEmpty());
}

// The list file kept in Windows form: "&More info" tells of the file the
// drive table names and "E&xplorer" opens its folder, not the current one.
TEST_F(LauncherWindowsTest, InfoOnAListKeptInWindowsFormActsOnThatFile) {
  QDir().mkpath(path("c/Lists"));
  writeFile("c/Lists/progs.lst", QString("\r\n").repeated(192).toUtf8());
  start();
  settings().set(line::CustomListFile, QStringLiteral("C:\\Lists\\progs.lst"));
  QList<QUrl> opened;
  setUrlOpener([&](const QUrl &url) {
    opened << url;
    return true;
  });
  QString title, facts;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) {
    title = info.windowTitle();
    prompts().clear();
    info.cmdMoreInfo->click();
    if (!prompts().messages.isEmpty()) facts = prompts().messages[0].text;
    info.cmdExplorer->click();
  });
  frmCustomPrograms::setRunner([&](frmCustomPrograms &panel) {
    panel.show();
    barItem(panel, "&Info")->trigger();
    panel.findChild<QPushButton *>("cmdExit")->click();
  });
  choose("C&ustom programs");
  setUrlOpener({});
  EXPECT_EQ(title, "File exists: YES");
  EXPECT_TRUE(facts.startsWith("File: " + path("c/Lists/progs.lst"))) << facts.toStdString();
  EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(path("c/Lists"))});
}

TEST_F(LauncherWindowsTest, InfoOnAnUnsetListFileSaysNoFileExists) {
  start();
  settings().set(line::CustomListFile, QString());
  QStringList shown;
  frmTxtInfo::setRunner([&](frmTxtInfo &info) { shown << info.windowTitle(); });
  frmCustomPrograms::setRunner([&](frmCustomPrograms &panel) {
    panel.show();
    barItem(panel, "&Info")->trigger();
    panel.findChild<QPushButton *>("cmdExit")->click();
  });
  choose("C&ustom programs");
  EXPECT_EQ(shown, QStringList({"File exists: NO"}));
}

TEST_F(LauncherWindowsTest, TheProgramDetailsDialogOpensCentredOnTheScreenAndInsideTheWorkArea) {
  // A path far longer than the screen is wide must not widen the dialog.
  const QString program = path(QString("very long folder name ").repeated(20) + "/tool");
  startWithOneProgramListed(program);
  QRect placed, area, screen;
  frmCustomPrograms::setRunner([&](frmCustomPrograms &panel) {
    panel.show();
    frmCustomList::setRunner([&](frmCustomList &editor) {
      editor.show();
      editor.focusRow(0);
      frmGetFullInfo::setRunner([&](frmGetFullInfo &d) {
        d.show();
        placed = d.frameGeometry();
        area = d.screen()->availableGeometry();
        screen = d.screen()->geometry();
        d.cmdCancel->click();
      });
      editor.cmdGetProgram->click();
      editor.close();
    });
    barItem(panel, "&Edit list")->trigger();
    panel.findChild<QPushButton *>("cmdExit")->click();
  });
  choose("C&ustom programs");
  ASSERT_TRUE(placed.isValid());
  EXPECT_TRUE(area.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
  EXPECT_LE(std::abs(placed.center().x() - screen.center().x()), 2);
  EXPECT_LE(std::abs(placed.center().y() - screen.center().y()), 2);
}

// "&Load this program" starts the very file the row names: a name that
// ends in a blank keeps it, a bare name is a program on PATH, and nothing is
// taken from the current folder.
TEST_F(LauncherWindowsTest, LoadThisProgramStartsTheFileTheRowNamesAndNothingFromTheCurrentFolder) {
  const auto place = [this](const QString &name) {
    const QString p = path(name);
    QDir().mkpath(QFileInfo(p).path());
    writeFile(name, "#!/bin/sh\n");
    QFile::setPermissions(p, QFile::permissions(p) | QFileDevice::ExeOwner);
    return p;
  };
  const QString trailing = place("tools/my prog ");
  const QString onPath = place("bin/c12-on-path");
  place("cwd/c12-only-here");
  place("cwd/sub/tool");
  const QByteArray oldPath = qgetenv("PATH");
  qputenv("PATH", path("bin").toUtf8());
  const QString oldCurrent = QDir::currentPath();
  QDir::setCurrent(path("cwd"));
  struct Case {
    QString row;
    QString started;  // "" when nothing may start
  } const cases[] = {
      {trailing, trailing},
      {"c12-on-path", onPath},
      {"c12-only-here", ""},
      {"sub/tool", ""},
  };
  for (const Case &c : cases) {
    started.clear();
    prompts().clear();
    startWithOneProgramListed(c.row);
    frmCustomPrograms::setRunner([&](frmCustomPrograms &panel) {
      panel.show();
      frmCustomList::setRunner([&](frmCustomList &editor) {
        editor.show();
        editor.focusRow(0);
        frmGetFullInfo::setRunner([&](frmGetFullInfo &d) {
          d.cmdLoad->click();
          d.cmdCancel->click();
        });
        editor.cmdGetProgram->click();
        editor.close();
      });
      barItem(panel, "&Edit list")->trigger();
      panel.findChild<QPushButton *>("cmdExit")->click();
    });
    choose("C&ustom programs");
    if (c.started.isEmpty()) {
      EXPECT_TRUE(started.isEmpty()) << c.row.toStdString() << " -> " << started.value(0).program.toStdString();
      ASSERT_FALSE(prompts().messages.isEmpty()) << c.row.toStdString();
      EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"));
    } else {
      ASSERT_EQ(started.size(), 1) << c.row.toStdString();
      EXPECT_EQ(started[0].program, c.started);
    }
  }
  QDir::setCurrent(oldCurrent);
  qputenv("PATH", oldPath);
}

TEST_F(LauncherWindowsTest, TheScratchpadTakesAFileWithBlanksAsOneArgument) {
  QDir().mkpath(path("c/Pellbrook"));
  writeFile("c/Pellbrook/PB_Scratchpad", "x");
  EXPECT_TRUE(RunPanelOperation("Load_Scratchpad", "/notes/my list.txt"));
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].arguments, QStringList({"/notes/my list.txt"}));
  EXPECT_FALSE(RunPanelOperation("Load_Nothing"));
}

}  // namespace
}  // namespace vh::chore
