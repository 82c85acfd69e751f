#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTreeView>
#include <memory>

#include "common/core/directory_lister.h"
#include "common/core/file_helpers.h"
#include "common/core/folder_tree.h"
#include "common/core/launcher.h"
#include "common/testing/program_folder_fixture.h"
#include "corpus/file_interface/database_window.h"
#include "corpus/file_interface/file_interface.h"
#include "corpus/file_interface/load_settings_window.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/file_interface/test_file_window.h"

namespace vh::corpus {
namespace {

const QString kNotAvailable = QStringLiteral("This option is not available in the Varnholt suite.");

class FileWindowMenusTest : public FileWindowFixture {
 protected:
  void SetUp() override {
    FileWindowFixture::SetUp();
    for (const char *name : {"data/alpha.txt", "data/beta.txt"}) writeFile(name, "x");
    QDir(path("data")).mkpath("empty");
    openWindow(QDir::cleanPath(path("data")));
  }
};

TEST_F(FileWindowMenusTest, EveryMenuItemReachesItsProgramCommandWithItsKey) {
  QStringList menus;
  for (QAction *m : w->menuBar->actions()) menus << m->text();
  EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&View", "Sta&tistics", "F&olders", "&Miscellaneous"}));

  struct Case {
    const char *menu, *caption, *key, *command;
  };
  const Case cases[] = {
      {"&File", "Ma&ke dataset with VH Grower", "Ctrl+F9", "RunDatasetMaker"},
      {"&View", "&New file", "Ctrl+F5", "InternalEditor"},
      {"&View", "&Goto storage area", "Ctrl+G", "StorageArea"},
      {"Sta&tistics", "&Word list for file", "Ctrl+W", "WordListForChosenFiles"},
      {"&Miscellaneous", "Open internal text &editor", "Ctrl+E", "InternalEditor"},
      {"&Miscellaneous", "Load external &text tool", "Ctrl+J", "RunTextEditor"},
      {"&Miscellaneous", "Load &word processor", "Ctrl+K", "RunWordProcessor"},
      {"&Miscellaneous", "Clipboard &viewer", "Ctrl+F2", "RunClipboardViewer"},
      {"&Miscellaneous", "Load file &manager", "Ctrl+M", "RunFileManager"},
      {"&Miscellaneous", "&Your program", "F9", "SetMyProgram"},
      {"&Miscellaneous", "Ca&lculation options", "", "CalculationOptions"},
      {"&Miscellaneous", "R&un calculator", "Ctrl+F8", "RunCalculator"},
      {"&Miscellaneous", "&Find text", "F3", "RunTextFinder"},
      {"&Miscellaneous", "Fi&nd file(s)", "F4", "RunFileFinder"},
      {"&Miscellaneous", "Show wallpaper", "F7", "ShowWallpaper"},
  };
  QStringList ran;
  for (const Case &c : cases)
    CorpusCommands::shared().provide(QString::fromLatin1(c.command), [&ran, id = c.command] { ran << id; });
  w->selectNames({"alpha.txt"});
  for (const Case &c : cases) {
    ran.clear();
    QAction *a = item(c.menu, c.caption);
    EXPECT_EQ(a->shortcut().toString(), QString::fromLatin1(c.key)) << c.caption;
    a->trigger();
    EXPECT_EQ(ran, QStringList{c.command}) << c.caption;
  }
  // The word list takes the selected files with their folder.
  EXPECT_EQ(state.ChosenFiles, QStringList{QDir::cleanPath(path("data")) + "/alpha.txt"});
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// Stamping dates and splitting a composite file need the full list, and
// say so first.
TEST_F(FileWindowMenusTest, DateStampAndSplittingNeedTheFullList) {
  w->ToggleQuickDisplay();
  ASSERT_TRUE(w->quickListShown());
  for (const auto &[menu, caption] : {std::pair{"&Miscellaneous", "Date st&amp for files"},
                                      std::pair{"&Edit", "Deco&nstruct composite file"}}) {
    prompts().clear();
    item(menu, caption)->trigger();
    ASSERT_EQ(prompts().messages.size(), 1) << caption;
    EXPECT_EQ(prompts().messages[0].text,
              "This option is only available when full file information is displayed.\r\n");
  }
}

TEST_F(FileWindowMenusTest, ListFontIsChosenKeptAndApplied) {
  std::optional<QFont> answer;
  setFontDialogRunner([&answer](const QFont &, QWidget *) { return answer; });
  QAction *font = item("&View", "&Font for name && size");
  settings->set(fiu::FontName, "Before");
  font->trigger();  // cancelled
  EXPECT_EQ(settings->text(fiu::FontName), "Before");
  QFont chosen(w->ListView1->font());
  chosen.setPointSize(17);
  answer = chosen;
  font->trigger();
  setFontDialogRunner({});
  EXPECT_EQ(settings->text(fiu::FontName), chosen.family());
  EXPECT_EQ(settings->number(fiu::FontSize), 17);
  EXPECT_EQ(w->ListView1->font().pointSize(), 17);
  EXPECT_EQ(w->txtInputLine->font().pointSize(), 17);
}

TEST_F(FileWindowMenusTest, ViewingAFileTakesTheProgramOfItsType) {
  writeFile("data/paper.pdf", "%PDF");
  writeFile("data/list.lst", "x");
  writeFile("data/table.dbf", "not a table");
  QStringList tables;
  frmDataBase::setRunner([&tables](frmDataBase &d) { tables << d.CurrentDbPath; });
  w->RefreshFileList();
  const auto current = [this](const QString &name) {
    w->ListView1->setCurrentIndex(w->listModel->index(int(w->listedNames().indexOf(name)), 0));
  };
  QAction *view = item("&View", "&View file");
  EXPECT_EQ(view->shortcut().toString(), "F5");
  // A viewer program that is not there is named.
  settings->set(fiu::PdfViewerProgram, path("no/viewer"));
  current("paper.pdf");
  view->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("no/viewer"))) << prompts().messages[0].text.toStdString();
  settings->set(fiu::ListerExtension, "lst");
  settings->set(fiu::ListerProgram, path("no/lister"));
  current("list.lst");
  prompts().clear();
  QTest::keyClick(w->ListView1, Qt::Key_Space);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(path("no/lister")));
  // A table opens in the table window, from the Vie&w button too.
  current("table.dbf");
  w->cmdView->click();
  frmDataBase::setRunner({});
  EXPECT_EQ(tables, QStringList{QDir(QDir::cleanPath(path("data"))).filePath("table.dbf")});
  EXPECT_EQ(w->listModel->row(w->ListView1->currentIndex().row()).name, "table.dbf");
}

// A viewer that is there but that the system will not start is said so,
// with its path, rather than nothing happening.
TEST_F(FileWindowMenusTest, AViewerThatWillNotStartIsSaid) {
  writeFile("data/paper.pdf", "%PDF");
  const QString viewer = writeFile("tools/viewer", "not a program");
  w->RefreshFileList();
  w->ListView1->setCurrentIndex(w->listModel->index(int(w->listedNames().indexOf("paper.pdf")), 0));
  QStringList started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s.program;
    return false;
  });
  settings->set(fiu::PdfViewerProgram, viewer);
  item("&View", "&View file")->trigger();
  setProgramStarter({});
  EXPECT_EQ(started, QStringList{viewer});
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("could not be started")) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains(QDir::toNativeSeparators(viewer)));
}

// The folder listed may be the current one: a viewer named by its bare
// name is the program on PATH, never a file of that name among the files.
TEST_F(FileWindowMenusTest, AViewerNamedBareIsNeverAFileOfTheCurrentFolder) {
  writeFile("data/paper.pdf", "%PDF");
  const QString planted = writeFile("data/only-here-viewer", "#!/bin/sh\n");
  QFile::setPermissions(planted, QFile::permissions(planted) | QFileDevice::ExeOwner);
  w->RefreshFileList();
  w->ListView1->setCurrentIndex(w->listModel->index(int(w->listedNames().indexOf("paper.pdf")), 0));
  QStringList started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s.program;
    return true;
  });
  const QString kept = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(path("data")));
  settings->set(fiu::PdfViewerProgram, "only-here-viewer");
  item("&View", "&View file")->trigger();
  QDir::setCurrent(kept);
  setProgramStarter({});
  EXPECT_TRUE(started.isEmpty()) << started.join("|").toStdString();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains("only-here-viewer"));
}

TEST_F(FileWindowMenusTest, WhichPdfViewerKeepsTheChosenProgramAndSaysSo) {
  const QString program = writeFile("bin/viewer", "#!/bin/sh\n");
  settings->set(fiu::PdfViewerProgram, path("old/viewer"));
  QList<FileDialogRequest> requests;
  std::optional<QString> answer;  // cancelled first
  setFileDialogHook([&](const FileDialogRequest &r) {
    requests << r;
    return answer;
  });
  const QString before = QDir::currentPath();
  prompts().clear();
  QAction *which = item("&View", "&Which PDF viewer");
  which->trigger();
  ASSERT_EQ(requests.size(), 1);
  EXPECT_EQ(requests[0].title, "Get viewer for PDF files");
  EXPECT_EQ(requests[0].fileName, path("old/viewer"));
  EXPECT_TRUE(requests[0].executablesOnly);
  EXPECT_EQ(settings->text(fiu::PdfViewerProgram), path("old/viewer"));
  EXPECT_TRUE(prompts().messages.isEmpty());

  answer = program;
  which->trigger();
  setFileDialogHook({});
  EXPECT_EQ(settings->text(fiu::PdfViewerProgram), program);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "PDF viewer set to this program: \r\n\r\n" + program + "\t\r\n");
  EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(FileWindowMenusTest, PopupSettingsOpensTheLoadSettings) {
  int shown = 0;
  frmLoadSettings::setRunner([&shown](frmLoadSettings &) { ++shown; });
  ClickOptions::setRunner([](QMenu &menu) -> QAction * {
    for (QAction *a : menu.actions())
      if (a->text() == "Settings") return a;
    return nullptr;
  });
  Q_EMIT w->ListView1->customContextMenuRequested({1, 1});
  ClickOptions::setRunner({});
  frmLoadSettings::setRunner({});
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(prompts().messages.isEmpty());
}

// The pop-up's "Reread drives" is the menu's: the tree is read again and
// still shows the listed folder.
TEST_F(FileWindowMenusTest, PopupRereadDrivesKeepsTheListedFolderInTheTree) {
  QAction *reread = item("&File", "&Reread drives");
  reread->trigger();
  const QString shown = w->dirTree->currentKey();
  ASSERT_TRUE(QDir::fromNativeSeparators(shown).endsWith("/data")) << shown.toStdString();
  w->dirTree->setCurrentItem(nullptr);
  ClickOptions::setRunner([](QMenu &menu) -> QAction * {
    for (QAction *a : menu.actions())
      if (a->text() == "Reread drives") return a;
    return nullptr;
  });
  Q_EMIT w->ListView1->customContextMenuRequested({1, 1});
  ClickOptions::setRunner({});
  EXPECT_EQ(w->dirTree->currentKey(), shown);
  EXPECT_EQ(w->listedFolder(), QDir::cleanPath(path("data")));
}

TEST_F(FileWindowMenusTest, RemoveFolderTakesOnlyAnEmptyFolderAfterTheQuestion) {
  QAction *remove = item("F&olders", "&Remove folder");
  EXPECT_EQ(remove->shortcut().toString(), "Shift+F8");
  // A folder with files stays, without a question.
  remove->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "You can only delete an empty folder.");
  EXPECT_TRUE(QFileInfo(path("data")).isDir());

  const QString empty = QDir::cleanPath(path("data/empty"));
  w->goToFolder(empty);
  prompts().clear();
  prompts().queueAnswer(mb::No);
  remove->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            "Do you wish to delete this folder ?\r\n\r\n" + QDir::toNativeSeparators(empty) + "\r\n");
  EXPECT_EQ(prompts().messages[0].title, "Please confirm");
  EXPECT_TRUE(QFileInfo(empty).isDir());

  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  remove->trigger();
  EXPECT_FALSE(QFileInfo::exists(empty));
  EXPECT_EQ(w->listedFolder(), QDir::cleanPath(path("data")));
  EXPECT_EQ(w->listedNames(), (QStringList{"alpha.txt", "beta.txt"}));
  EXPECT_EQ(state.FileDialogFolder, QDir::cleanPath(path("data")));

  // A folder that holds a folder is no end of the tree: the failure is
  // said and nothing goes.
  QDir(path("data")).mkpath("nearly/inner");
  w->goToFolder(QDir::cleanPath(path("data/nearly")));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  remove->trigger();
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[1].text.startsWith("There was an error attempting to remove the following folder."));
  EXPECT_TRUE(QFileInfo(path("data/nearly/inner")).isDir());

  w->goToFolder("/");
  prompts().clear();
  remove->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "You cannot delete the root folder.");
}

TEST_F(FileWindowMenusTest, OutputFolderIconsAndBufferedNames) {
  item("&File", "Output &file directory")->trigger();
  EXPECT_EQ(settings->text(fiu::OutputFolder), QDir::toNativeSeparators(QDir::cleanPath(path("data"))));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, "Directory for output files set to:\r\n\r\n" +
                                            QDir::toNativeSeparators(QDir::cleanPath(path("data"))) + "\t");

  settings->set(fiu::IndividualFileIcons, 0);
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  item("&Miscellaneous", "&Which file icons")->trigger();
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Use individual file icons in listings?\r\n\r\nNO\r\n"));
  EXPECT_EQ(settings->number(fiu::IndividualFileIcons), 1);
  prompts().clear();
  prompts().queueAnswer(mb::No);
  item("&Miscellaneous", "&Which file icons")->trigger();
  EXPECT_TRUE(prompts().messages[0].text.contains("\r\n\r\nYES\r\n"));
  EXPECT_EQ(settings->number(fiu::IndividualFileIcons), 0);

  QAction *buffer = item("&Miscellaneous", "&Buffer file names");
  QApplication::clipboard()->setText("before");
  w->ListView1->clearSelection();
  prompts().clear();
  prompts().queueAnswer(mb::No);
  buffer->trigger();
  EXPECT_EQ(prompts().messages.last().text, "No files selected.\r\n");
  EXPECT_EQ(QApplication::clipboard()->text(), "before");

  w->selectNames({"alpha.txt", "beta.txt"});
  prompts().clear();
  prompts().queueAnswer(mb::Cancel);
  buffer->trigger();
  EXPECT_EQ(prompts().messages[0].text, "Copy full information for each file ?\r\n");
  EXPECT_EQ(QApplication::clipboard()->text(), "before");

  prompts().queueAnswer(mb::No);
  buffer->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "alpha.txt\r\nbeta.txt\r\n");

  prompts().queueAnswer(mb::Yes);
  buffer->trigger();
  const QString size = w->listModel->index(0, 1).data().toString();
  const QString type = w->listModel->index(0, 2).data().toString();
  EXPECT_FALSE(type.isEmpty());
  EXPECT_EQ(QApplication::clipboard()->text(),
            "alpha.txt\t" + size + "\t" + type + "\t\r\nbeta.txt\t" + size + "\t" + type + "\t\r\n");
}

TEST_F(FileWindowMenusTest, KeysOfTheControls) {
  w->txtInputLine->setText("a name with blanks");
  QTest::keyClick(w->txtInputLine, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(w->txtInputLine->text(), "a_name_with_blanks");

  // Alt+X walks list, input line, tree and back.
  w->FocusStep = 0;
  QTest::keyClick(w->txtInputLine, Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(w->FocusStep, 1);
  QTest::keyClick(w->ListView1, Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(w->FocusStep, 2);
  QTest::keyClick(w->ListView1, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(w->FocusStep, 3);
  QTest::keyClick(w->ListView1, Qt::Key_X, Qt::AltModifier);
  EXPECT_EQ(w->FocusStep, 0);

  // Alt+Shift+X goes to the pattern box and back to the list.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  QTest::keyClick(w->ListView1, Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_TRUE(w->txtSearchSpec->hasFocus());
  QTest::keyClick(w->txtSearchSpec, Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), w->ListView1);

  // Viewing a file without the main window goes to a window this test does
  // not have; no key changes a file.
  prompts().clear();
  QTest::keyClick(w->ListView1, Qt::Key_Space);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, kNotAvailable);
  EXPECT_EQ(w->listedNames(), (QStringList{"alpha.txt", "beta.txt"}));
}

// Alt+U starts the Unicode file explorer on the path box's folder, or says
// it cannot be found.
TEST_F(FileWindowMenusTest, AltUStartsTheUnicodeFileExplorerOnThePathBoxFolder) {
  QList<ProgramStart> started;
  setProgramStarter([&](const ProgramStart &s) {
    started << s;
    return true;
  });
  prompts().clear();
  QTest::keyClick(w->ListView1, Qt::Key_U, Qt::AltModifier);
  EXPECT_TRUE(started.isEmpty());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot locate the following program/file:"))
      << prompts().messages[0].text.toStdString();

  writeFile("GlyphAtlas", "#!/bin/sh\n");
  prompts().clear();
  QTest::keyClick(w->txtInputLine, Qt::Key_U, Qt::AltModifier);
  setProgramStarter({});
  EXPECT_TRUE(prompts().messages.isEmpty());
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(QFileInfo(started[0].program).fileName(), "GlyphAtlas");
  EXPECT_EQ(started[0].arguments, QStringList{QDir::toNativeSeparators(w->txtFullPath->text())});
  EXPECT_FALSE(w->txtFullPath->text().isEmpty());
}

}  // namespace
}  // namespace vh::corpus
