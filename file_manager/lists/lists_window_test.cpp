// The file-list window and the sets of files as the user reaches them from
// the main window: a list made from the clipboard, edited, saved, and read
// again when the window opens next; a set of files saved and read back;
// lists and sets that cannot be read or written.

#include <QApplication>
#include <QStackedWidget>
#include <QRegularExpression>
#include <QImage>
#include <QElapsedTimer>
#include <QClipboard>
#include <QFileInfo>
#include <QTest>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <optional>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/edit_node_window.h"
#include "common/testing/layout_check.h"
#include "common/testing/program_folder_fixture.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/test_write_limit.h"
#include "common/core/overwrite_prompt.h"
#include "file_manager/core/program_choice_window.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/lists/file_list_window.h"
#include "file_manager/lists/list_commands.h"
#include "file_manager/lists/sets_of_files_window.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/image_view.h"
#include "common/quick_view/quick_view_box.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/test_shelver_main.h"

namespace vh::shelver {
namespace {

class ListsWindowTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    writeFile(QStringLiteral("texts/A letter from the harbour.txt"), "Dear friend,");
    writeFile(QStringLiteral("texts/Notes on the tides.txt"), "High water at six.");
    writeFile(QStringLiteral("texts/Evening at the quay.rtf"), "{\\rtf1 Evening}");
  }
  void TearDown() override {
    shelver_.reset();
    setProgramStarter({});
    setFontDialog({});
    frmGetFileFromTree::setRunner({});
    frmMaintainFilesClip::setRunner({});
    frmEditNode::setRunner({});
    ProgramFolderTest::TearDown();
  }
  void pickerAnswers(const QString &answer) {
    frmGetFileFromTree::setRunner([answer](frmGetFileFromTree &p) {
      if (answer.isEmpty()) return p.reject();
      const QFileInfo info(answer);
      p.SetTreePath(info.absolutePath());
      p.txtFileName->setText(info.fileName());
      p.Accept();
    });
  }
  QString texts(const QString &name) const { return path(QStringLiteral("texts/") + name); }
  // The programs the windows start, recorded instead of started.
  QList<ProgramStart> started;
  void recordProgramStarts() {
    setProgramStarter([this](const ProgramStart &s) {
      started.append(s);
      return true;
    });
  }
  frmSetsOfFiles *openSetsOfFiles(frmFileManager &main) {
    main.action(QString::fromLatin1(kSetsOfFilesCommand))->trigger();
    return main.findChild<frmSetsOfFiles *>(QStringLiteral("frmSetsOfFiles"));
  }
  // "&Open grid" on a file of the program folder, loading it over the grid.
  void openGrid(frmSetsOfFiles &w, const QString &name) {
    pickerAnswers(path(name));
    prompts().queueAnswer(mb::Yes);
    vh::test::runCaptionedCommand(&w, QStringLiteral("&Open grid"));
  }
  // The program on the texts folder, with the list windows' commands, ended
  // with the test.
  frmFileManager &startShelver() {
    shelver_.emplace(QStringList{path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
    return shelver_->main;
  }
  std::optional<test::StartedShelver> shelver_;
  // The program started, its file list or sets of files opened, and a file
  // of these bytes written and opened there (nullptr when a window is not).
  frmMaintainFiles *fileListOn(const QString &name, const QByteArray &bytes) {
    writeFile(name, bytes);
    frmMaintainFiles *w = openFileList(startShelver());
    if (w) openList(*w, name);
    return w;
  }
  frmSetsOfFiles *setsOn(const QString &name, const QByteArray &bytes) {
    writeFile(name, bytes);
    frmSetsOfFiles *w = openSetsOfFiles(startShelver());
    if (w) openGrid(*w, name);
    return w;
  }
  // "&Open list" on a file of the program folder.
  void openList(frmMaintainFiles &w, const QString &name) {
    pickerAnswers(path(name));
    vh::test::runCaptionedCommand(&w, QStringLiteral("&Open list"));
  }
  frmMaintainFiles *openFileList(frmFileManager &main) {
    main.selectNames({QStringLiteral("Notes on the tides.txt")});
    main.action(QString::fromLatin1(kQuickCopyNamesCommand))->trigger();
    QApplication::processEvents();
    QApplication::processEvents();
    return main.findChild<frmMaintainFiles *>(QStringLiteral("frmMaintainFiles"));
  }
  void retrieveFromClipboard(frmMaintainFiles &w, const QString &text) {
    QApplication::clipboard()->setText(text);
    frmMaintainFilesClip::setRunner([](frmMaintainFilesClip &c) { c.cmdRetrieve->click(); });
    vh::test::runCaptionedCommand(&w, QStringLiteral("&Add items from clipboard"));
  }
  QStringList names(const frmMaintainFiles &w) const {
    QStringList n;
    for (const FileListRow &r : w.rows()) n << r.name;
    return n;
  }
};

TEST_F(ListsWindowTest, AFileListMadeFromTheClipboardIsSavedAndReadAgainWhenTheWindowOpensNext) {
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  frmMaintainFiles *w = openFileList(shelver.main);
  ASSERT_TRUE(w);
  // Quick copy put the selected name on the clipboard first.
  EXPECT_EQ(QApplication::clipboard()->text(), "Notes on the tides.txt\r\n");
  retrieveFromClipboard(*w, texts(QStringLiteral("A letter from the harbour.txt")) + QStringLiteral("\r\n") +
                                texts(QStringLiteral("Evening at the quay.rtf")) + QStringLiteral("\n") +
                                texts(QStringLiteral("Notes on the tides.txt")));
  ASSERT_EQ(w->rows().size(), 3);
  EXPECT_EQ(w->rows()[0].folder, path(QStringLiteral("texts/")));
  EXPECT_EQ(w->rows()[0].size, "12");
  EXPECT_EQ(w->Modified, 1);

  // A heading above the letters: a blank row, its heading, moved up twice
  // with its tick.
  vh::test::runCaptionedCommand(w, QStringLiteral("Enter &blank row"));
  frmEditNode::setRunner([](frmEditNode &e) {
    e.txtEditNode->setText(QStringLiteral("Harbour letters"));
    e.cmdAccept->click();
  });
  w->setCurrentRow(3);
  w->setTicked(3, true);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Edit row heading"));
  w->setCurrentRow(3);
  QTest::keyClick(w->ListView1, Qt::Key_U, Qt::ControlModifier);
  QTest::keyClick(w->ListView1, Qt::Key_U, Qt::ControlModifier);
  EXPECT_EQ(names(*w), (QStringList{"A letter from the harbour.txt", "Harbour letters", "Evening at the quay.rtf",
                                    "Notes on the tides.txt"}));
  EXPECT_TRUE(w->rows()[1].ticked);
  EXPECT_FALSE(w->rows()[3].ticked);
  w->setTicked(1, false);

  // The tides notes go: ticked, deleted, shown as "---" until saved.
  w->setTicked(3, true);
  prompts().queueAnswer(mb::Yes);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Delete row(s) in list"));
  EXPECT_EQ(prompts().messages.last().text, "Delete 1 items from list ? ");
  EXPECT_EQ(w->rows()[3].name, "---");

  pickerAnswers(path(QStringLiteral("harbour.lst")));
  prompts().queueAnswer(mb::Yes);  // full information
  vh::test::runCaptionedCommand(w, QStringLiteral("&Save list"));
  EXPECT_TRUE(prompts().messages.last().text.startsWith("List saved to this:"));
  EXPECT_EQ(w->Modified, 0);
  EXPECT_EQ(w->windowTitle(), path(QStringLiteral("harbour.lst")));
  const QList<FileListRow> saved = w->rows();
  w->close();
  QApplication::processEvents();
  ASSERT_FALSE(shelver.main.findChild<frmMaintainFiles *>(QStringLiteral("frmMaintainFiles")));

  // Opened again, the window reads its list.
  w = openFileList(shelver.main);
  ASSERT_TRUE(w);
  EXPECT_EQ(w->FileListPath, path(QStringLiteral("harbour.lst")));
  ASSERT_EQ(w->rows().size(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(w->rows()[i].name, saved[i].name);
    EXPECT_EQ(w->rows()[i].folder, saved[i].folder);
    EXPECT_EQ(w->rows()[i].size, saved[i].size);
    EXPECT_EQ(w->rows()[i].date, saved[i].date);
  }
  EXPECT_EQ(w->rows()[0].icon, FileListRow::Icon::Present);
  EXPECT_EQ(w->rows()[1].icon, FileListRow::Icon::None);
  w->close();
}

TEST_F(ListsWindowTest, OpenListAsksBeforeChangedRowsAreReplaced) {
  writeFile(QStringLiteral("other.lst"), "one.txt\t/x/\t\t\t\r\n");
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  frmMaintainFiles *w = openFileList(shelver.main);
  ASSERT_TRUE(w);
  vh::test::runCaptionedCommand(w, QStringLiteral("Enter &blank row"));
  pickerAnswers(path(QStringLiteral("other.lst")));
  prompts().queueAnswer(mb::No);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Open list"));
  EXPECT_EQ(prompts().messages.last().text, "List has been altered. Continue without saving?.");
  EXPECT_EQ(w->rows().size(), 1);
  prompts().queueAnswer(mb::Yes);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Open list"));
  ASSERT_EQ(names(*w), QStringList{"one.txt"});
  EXPECT_EQ(w->Modified, 0);
  w->close();
}

TEST_F(ListsWindowTest, AListOfAnotherKindIsNamedAndNeitherShownNorWrittenOver) {
  const QByteArray binary("\x89PNG\r\n\0\0\0\rIHDR", 15);
  writeFile(QStringLiteral("picture.lst"), binary);
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  frmMaintainFiles *w = openFileList(shelver.main);
  ASSERT_TRUE(w);
  vh::test::runCaptionedCommand(w, QStringLiteral("Enter &blank row"));
  w->Modified = 0;
  pickerAnswers(path(QStringLiteral("picture.lst")));
  vh::test::runCaptionedCommand(w, QStringLiteral("&Open list"));
  EXPECT_TRUE(prompts().messages.last().text.startsWith("This file is not a list of files"));
  EXPECT_EQ(w->rows().size(), 1);
  EXPECT_NE(w->FileListPath, path(QStringLiteral("picture.lst")));
  w->close();
  EXPECT_EQ(readFile(QStringLiteral("picture.lst")), binary);
}

TEST_F(ListsWindowTest, AListThatCannotBeWrittenIsToldAndTheWindowStaysOpenWithItsRows) {
  writeFile(QStringLiteral("blocker"), "a regular file");
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  frmMaintainFiles *w = openFileList(shelver.main);
  ASSERT_TRUE(w);
  retrieveFromClipboard(*w, texts(QStringLiteral("A letter from the harbour.txt")));
  // A folder below a regular file cannot be made, whoever runs the test.
  w->FileListPath = path(QStringLiteral("blocker/list.lst"));
  const qsizetype before = prompts().messages.size();
  EXPECT_FALSE(w->WriteMaintainFilesList(1));
  EXPECT_GT(prompts().messages.size(), before);
  EXPECT_EQ(w->Modified, 1);
  // Closing writes the changed rows; when that fails the user is asked.
  prompts().queueAnswer(mb::No);
  w->close();
  EXPECT_EQ(prompts().messages.last().text, "The list was not saved. Close the window all the same?");
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->rows().size(), 1);
  w->Modified = 0;
  w->close();
}

TEST_F(ListsWindowTest, ASetOfFilesIsSavedAndReadBackThroughTheMainWindowsCommand) {
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.action(QString::fromLatin1(kSetsOfFilesCommand))->trigger();
  QApplication::processEvents();
  auto *w = shelver.main.findChild<frmSetsOfFiles *>(QStringLiteral("frmSetsOfFiles"));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), "Sets of files  |  " + path(QStringLiteral("Untitled.sof")));
  ASSERT_EQ(w->rows().size(), 1);
  EXPECT_EQ(w->rows()[0].title, "New Row");

  prompts().queueInput(QStringLiteral("Harbour"));
  vh::test::runCaptionedCommand(w, QStringLiteral("Enter &title for set"));
  pickerAnswers(texts(QStringLiteral("A letter from the harbour.txt")));
  vh::test::runCaptionedCommand(w, QStringLiteral("Add &file name to row"));
  pickerAnswers(texts(QStringLiteral("Notes on the tides.txt")));
  vh::test::runCaptionedCommand(w, QStringLiteral("Add &file name to row"));
  // A choice of program given up keeps the cell.
  w->chooseProgram = [] { return std::optional<QString>(); };
  vh::test::runCaptionedCommand(w, QStringLiteral("C&hoose from list"));
  EXPECT_EQ(w->rows()[0].program, "");
  w->chooseProgram = [] { return std::optional<QString>(QStringLiteral("VH_Scribe.exe")); };
  vh::test::runCaptionedCommand(w, QStringLiteral("C&hoose from list"));
  w->chooseProgram = [] { return std::optional<QString>(); };
  vh::test::runCaptionedCommand(w, QStringLiteral("C&hoose from list"));
  EXPECT_EQ(w->rows()[0].program, "VH_Scribe.exe");
  QTest::keyClick(w->gridSetsOfFiles, Qt::Key_R, Qt::ControlModifier);
  ASSERT_EQ(w->rows().size(), 2);

  pickerAnswers(path(QStringLiteral("harbour.sof")));
  vh::test::runCaptionedCommand(w, QStringLiteral("Sa&ve grid as..."));
  EXPECT_EQ(w->windowTitle(), "Sets of files  |  " + path(QStringLiteral("harbour.sof")));
  pickerAnswers(path(QStringLiteral("plain.lst")));
  vh::test::runCaptionedCommand(w, QStringLiteral("Save as plain &list"));
  EXPECT_EQ(readFile(QStringLiteral("plain.lst")),
            (texts(QStringLiteral("A letter from the harbour.txt")) + "\r\n" + texts(QStringLiteral("Notes on the tides.txt")) +
             "\r\n").toUtf8());
  const QList<FileSet> saved = w->rows();
  w->close();
  QApplication::processEvents();

  // Opened again by Alt+F5 in the list, the window reads the set back.
  QApplication::setActiveWindow(&shelver.main);
  shelver.main.dirListView->setFocus();
  QTest::keyClick(shelver.main.dirListView, Qt::Key_F5, Qt::AltModifier);
  QApplication::processEvents();
  w = shelver.main.findChild<frmSetsOfFiles *>(QStringLiteral("frmSetsOfFiles"));
  ASSERT_TRUE(w);
  EXPECT_EQ(w->SetsOfFilesPath, path(QStringLiteral("harbour.sof")));
  EXPECT_EQ(w->rows(), saved);
  EXPECT_EQ(w->rows()[0].title, "Harbour");
  w->close();
}

TEST_F(ListsWindowTest, ASetsFileWithoutRowsIsNamedAndLeftAsItIs) {
  const QByteArray notASet("just some notes\r\n]Col: 1\r\n");
  writeFile(QStringLiteral("notes.sof"), notASet);
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.action(QString::fromLatin1(kSetsOfFilesCommand))->trigger();
  auto *w = shelver.main.findChild<frmSetsOfFiles *>(QStringLiteral("frmSetsOfFiles"));
  ASSERT_TRUE(w);
  openGrid(*w, QStringLiteral("notes.sof"));
  EXPECT_TRUE(prompts().messages.last().text.contains("closes a cell that no set holds"));
  ASSERT_EQ(w->rows().size(), 1);
  EXPECT_EQ(w->SetsOfFilesPath, path(QStringLiteral("Untitled.sof")));
  w->close();
  EXPECT_EQ(readFile(QStringLiteral("notes.sof")), notASet);
}


TEST_F(ListsWindowTest, CopyFromClipboardFillsTheRowWithThePathsRetrievedInTheClipboardView) {
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.action(QString::fromLatin1(kSetsOfFilesCommand))->trigger();
  auto *w = shelver.main.findChild<frmSetsOfFiles *>(QStringLiteral("frmSetsOfFiles"));
  ASSERT_TRUE(w);
  QApplication::setActiveWindow(w);
  int shown = 0;
  const auto viewerDoes = [&shown](bool retrieve) {
    ClipboardViewerWindow::setRunner([&shown, retrieve](ClipboardViewerWindow &v) {
      ++shown;
      if (retrieve) return v.cmdRetrieve->click();
      v.reject();
    });
  };
  // A single path without a final line break counts.
  QApplication::clipboard()->setText(QStringLiteral("/data/tides/high water.txt"));
  viewerDoes(true);
  prompts().queueAnswer(mb::No);
  QTest::keyClick(w->gridSetsOfFiles, Qt::Key_F8, Qt::ControlModifier);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(prompts().messages.last().text, "Empty current grid before copying clipboard contents?");
  ASSERT_EQ(w->rows().size(), 1);
  EXPECT_EQ(w->rows()[0].files, "high water.txt");
  EXPECT_EQ(w->rows()[0].paths, "/data/tides/");

  // No keeps what the row holds; the paths are added beneath it.
  QApplication::clipboard()->setText(QStringLiteral("/data/quay/a.txt\r\n\r\n/data/b.txt\r\n"));
  viewerDoes(true);
  prompts().queueAnswer(mb::No);
  vh::test::runCaptionedCommand(w, QStringLiteral("Copy from clip&board"));
  EXPECT_EQ(w->rows()[0].files, "high water.txt\r\na.txt\r\nb.txt");
  EXPECT_EQ(w->rows()[0].paths, "/data/tides/\r\n/data/quay/\r\n/data/");

  // Yes empties the row's files and folders first; Cancel changes nothing.
  viewerDoes(true);
  prompts().queueAnswer(mb::Cancel);
  vh::test::runCaptionedCommand(w, QStringLiteral("Copy from clip&board"));
  EXPECT_EQ(w->rows()[0].files, "high water.txt\r\na.txt\r\nb.txt");
  viewerDoes(true);
  prompts().queueAnswer(mb::Yes);
  vh::test::runCaptionedCommand(w, QStringLiteral("Copy from clip&board"));
  EXPECT_EQ(w->rows()[0].files, "a.txt\r\nb.txt");
  EXPECT_EQ(w->rows()[0].paths, "/data/quay/\r\n/data/");

  // The view closed without retrieving adds nothing and asks nothing, also
  // after the earlier retrievals.
  const qsizetype asked = prompts().messages.size();
  viewerDoes(false);
  vh::test::runCaptionedCommand(w, QStringLiteral("Copy from clip&board"));
  EXPECT_EQ(shown, 5);
  EXPECT_EQ(prompts().messages.size(), asked);
  EXPECT_EQ(w->rows()[0].files, "a.txt\r\nb.txt");
  ClipboardViewerWindow::setRunner({});
  w->close();
}

TEST_F(ListsWindowTest, AfterTheBoxOfAMissingListTheKeysGoToTheFileList) {
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  // The box about the missing list stands over the main window, which has
  // the activation back when the box is gone.
  struct BoxOverMain : PromptInterceptor {
    QWidget *main = nullptr;
    QStringList shown;
    int message(const MessageRequest &request) override {
      shown << request.text;
      // The file list was active when the box came.
      QApplication::processEvents();
      QApplication::setActiveWindow(main);
      return request.defaultCode();
    }
    std::optional<QString> input(const InputRequest &) override { return std::nullopt; }
  } box;
  box.main = &shelver.main;
  PromptInterceptor *recorder = promptInterceptor();
  setPromptInterceptor(&box);
  frmMaintainFiles *w = openFileList(shelver.main);
  setPromptInterceptor(recorder);
  ASSERT_TRUE(w);
  ASSERT_EQ(box.shown.size(), 1);
  EXPECT_TRUE(box.shown[0].startsWith("Cannot locate")) << qPrintable(box.shown[0]);
  EXPECT_EQ(QApplication::activeWindow(), w);
  EXPECT_EQ(QApplication::focusWidget(), w->ListView1);
  // Ctrl+B typed now is the list's blank row.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(w->rows().size(), 1);
  w->Modified = 0;
  w->close();
}

TEST_F(ListsWindowTest, TheMenuKeysRunTheListsCommandsAlsoInThePreviewText) {
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  frmMaintainFiles *w = openFileList(shelver.main);
  ASSERT_TRUE(w);
  retrieveFromClipboard(*w, texts(QStringLiteral("A letter from the harbour.txt")) + QStringLiteral("\n") +
                                texts(QStringLiteral("Notes on the tides.txt")));
  w->setCurrentRow(0);
  vh::test::runCaptionedCommand(w, QStringLiteral("Show &QuickView box"));
  QuickViewBox &box = *w->QuickViewFrame;
  ASSERT_EQ(box.TXTextControl1->text(), "Dear friend,");
  QApplication::setActiveWindow(w);
  QWidget *text = box.TXTextControl1->editor();
  text->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), text);

  // Ctrl+A ticks every row instead of selecting the text.
  QTest::keyClick(text, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(tickedCount(w->rows()), 2);
  EXPECT_EQ(box.TXTextControl1->selLength(), 0);
  // Ctrl+R asks to untick them.
  prompts().queueAnswer(mb::Yes);
  text->setFocus();
  QTest::keyClick(text, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(prompts().messages.last().text, "Deselect [ 2 ] files?");
  EXPECT_EQ(tickedCount(w->rows()), 0);
  // Ctrl+E edits the current row's heading.
  int edited = 0;
  frmEditNode::setRunner([&edited](frmEditNode &e) {
    ++edited;
    e.reject();
  });
  text->setFocus();
  QTest::keyClick(text, Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(edited, 1);
  // Ctrl+F finds in the list, from the row after the current one.
  w->txtFindString->setText(QStringLiteral("tides"));
  text->setFocus();
  QTest::keyClick(text, Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(w->currentRow(), 1);
  EXPECT_FALSE(box.changed());
  w->Modified = 0;
  w->close();
}

TEST_F(ListsWindowTest, BringingTheSetsOfFilesToTheFrontAgainOffersNoOtherFile) {
  const QByteArray set(";\r\n]Row: 1\r\nHarbour\r\n]Col: 1\r\n\r\n]Col: 2\r\n\r\n]Col: 3\r\n\r\n]Col: 4\r\n");
  writeFile(QStringLiteral("harbour.sof"), set);
  writeFile(QStringLiteral("quay.sof"), QByteArray(set).replace("Harbour", "Quay"));
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.settings.set(sets_line::Path, path(QStringLiteral("harbour.sof")));
  QAction *command = shelver.main.action(QString::fromLatin1(kSetsOfFilesCommand));
  command->trigger();
  auto *w = shelver.main.findChild<frmSetsOfFiles *>(QStringLiteral("frmSetsOfFiles"));
  ASSERT_TRUE(w);
  ASSERT_EQ(w->rows()[0].title, "Harbour");
  pickerAnswers(path(QStringLiteral("quay.sof")));
  prompts().queueAnswer(mb::Yes);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Open grid"));
  ASSERT_EQ(w->rows()[0].title, "Quay");
  QApplication::setActiveWindow(w);
  QTest::keyClick(w->gridSetsOfFiles, Qt::Key_R, Qt::ControlModifier);
  ASSERT_EQ(w->rows().size(), 2);

  // Alt+F5 again: the window comes to the front with its grid, unasked.
  const qsizetype asked = prompts().messages.size();
  command->trigger();
  EXPECT_EQ(prompts().messages.size(), asked);
  EXPECT_EQ(w->SetsOfFilesPath, path(QStringLiteral("quay.sof")));
  EXPECT_EQ(w->rows().size(), 2);
  // A ".sof" file opened from the list still asks to take the grid's place.
  shelver.main.settings.set(sets_line::Path, path(QStringLiteral("harbour.sof")));
  prompts().queueAnswer(mb::No);
  command->trigger();
  EXPECT_EQ(prompts().messages.last().text, "Loading a new file will empty any current contents. Continue?");
  EXPECT_EQ(w->rows().size(), 2);
  const qsizetype declined = prompts().messages.size();
  command->trigger();
  EXPECT_EQ(prompts().messages.size(), declined);
  w->close();
}

// A list written on Windows names its files "C:\\texts\\..." and, for a tree
// kept below another drive, "G:\\Drive_C\\...": its rows are the files the
// drive table puts there, and saved as bare paths they keep their lines.
TEST_F(ListsWindowTest, AListOfWindowsPathsShowsTheFilesThereAndSavesItsPathsBack) {
  setDriveTableOverride(fakeDrives(QStringLiteral("CG")));
  writeFile(QStringLiteral("c/texts/Tides.txt"), "High water at six.");
  writeFile(QStringLiteral("g/Drive_C/old/letter.txt"), "Dear friend,");
  frmMaintainFiles *w = fileListOn(QStringLiteral("windows.lst"),
                                   "C:\\texts\\tides.txt\r\nletter.txt\tG:\\Drive_C\\old\\\t\t\t\r\n");
  ASSERT_TRUE(w);
  ASSERT_EQ(w->rows().size(), 2);
  EXPECT_EQ(w->rows()[0].folder, "C:\\texts\\");
  EXPECT_EQ(w->rows()[0].size, "18");
  EXPECT_EQ(w->rows()[0].icon, FileListRow::Icon::Present);
  EXPECT_EQ(w->rows()[1].icon, FileListRow::Icon::Present);
  w->setCurrentRow(0);
  QTest::keyClick(w->ListView1, Qt::Key_Down);
  EXPECT_EQ(w->CurrentFilePath, path(QStringLiteral("g/Drive_C/old/letter.txt")));
  EXPECT_TRUE(w->txtFileInfo->toPlainText().contains("[ 12 bytes; ")) << w->txtFileInfo->toPlainText().toStdString();

  pickerAnswers(path(QStringLiteral("paths.lst")));
  prompts().queueAnswer(mb::No);  // only path and name
  QTest::keyClick(w->ListView1, Qt::Key_S, Qt::ControlModifier);
  EXPECT_TRUE(prompts().messages.last().text.startsWith("List saved to this:"));
  EXPECT_EQ(readFile(QStringLiteral("paths.lst")), "C:\\texts\\tides.txt\r\nG:\\Drive_C\\old\\letter.txt\r\n");
  w->close();
}

// A list whose lines hold more fields than the five cells, as another
// program may write it: the fields stay with their rows when the altered
// list is written on closing.
TEST_F(ListsWindowTest, FieldsBehindTheFiveCellsStayWithTheirRowsWhenTheListIsWritten) {
  frmMaintainFiles *w = fileListOn(QStringLiteral("wide.lst"),
                                   "tides.txt\t/texts/\t18\tText\t2024/01/05 08:00\tharbour\tsecond copy\r\n"
                                   "Letters\t\t\t\t\t\tkept\r\n");
  ASSERT_TRUE(w);
  ASSERT_EQ(names(*w), (QStringList{"tides.txt", "Letters"}));
  EXPECT_EQ(w->rows()[0].date, "2024/01/05 08:00");
  w->setCurrentRow(0);
  QTest::keyClick(w->ListView1, Qt::Key_D, Qt::ControlModifier);
  vh::test::runCaptionedCommand(w, QStringLiteral("E&xit this level"));
  EXPECT_EQ(readFile(QStringLiteral("wide.lst")), "Letters\t\t\t\t\t\tkept\r\n"
                                                 "tides.txt\t/texts/\t18\tText\t2024/01/05 08:00\tharbour\tsecond copy\r\n");
}

// The comment lines of a list stay above the rows they stood above, also
// when a row moves or goes, and after the last row, whichever form the
// altered list is written in.
TEST_F(ListsWindowTest, AListsCommentsStayAboveTheirRowsWhenTheListIsWritten) {
  const QString texts = path(QStringLiteral("texts/"));
  frmMaintainFiles *w = fileListOn(QStringLiteral("notes.lst"),
                                   ("; harbour letters\r\n" + texts + "A letter from the harbour.txt\r\n;; tides\r\n" +
                                    texts + "Notes on the tides.txt\r\n" + texts + "gone.txt\r\n; end of list\r\n")
                                       .toUtf8());
  ASSERT_TRUE(w);
  ASSERT_EQ(w->rows().size(), 3);
  w->setCurrentRow(0);
  QTest::keyClick(w->ListView1, Qt::Key_D, Qt::ControlModifier);
  pickerAnswers(path(QStringLiteral("kept.lst")));
  prompts().queueAnswer(mb::No);  // only path and name
  QTest::keyClick(w->ListView1, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(QString::fromUtf8(readFile(QStringLiteral("kept.lst"))),
            ";; tides\r\n" + texts + "Notes on the tides.txt\r\n; harbour letters\r\n" + texts +
                "A letter from the harbour.txt\r\n" + texts + "gone.txt\r\n; end of list\r\n");
  w->close();
}

// New list names the default list, which holds an earlier list: closing
// with the new rows asks before replacing it, and No keeps it.
TEST_F(ListsWindowTest, ANewListDoesNotReplaceAListKeptUnderTheDefaultNameUnasked) {
  const QByteArray earlier("kept.txt\t/texts/\t\t\t\r\n");
  writeFile(QStringLiteral("NewFileList.lst"), earlier);
  frmMaintainFiles *w = fileListOn(QStringLiteral("other.lst"), "other.txt\t/texts/\t\t\t\r\n");
  ASSERT_TRUE(w);
  ASSERT_EQ(names(*w), QStringList{"other.txt"});
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w->ListView1, Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(prompts().messages.last().text, "Start new list?");
  EXPECT_EQ(w->FileListPath, path(QStringLiteral("NewFileList.lst")));
  retrieveFromClipboard(*w, texts(QStringLiteral("Notes on the tides.txt")));
  prompts().queueAnswer(mb::No);   // not over the earlier list
  prompts().queueAnswer(mb::Yes);  // close all the same
  vh::test::runCaptionedCommand(w, QStringLiteral("E&xit this level"));
  EXPECT_TRUE(prompts().messages[prompts().messages.size() - 2].text.startsWith("This file is already there:"));
  EXPECT_EQ(readFile(QStringLiteral("NewFileList.lst")), earlier);
}

// Rows that cannot be written are refused before anything is asked: a Yes
// to replacing the list under the default name would save nothing.
TEST_F(ListsWindowTest, ANewListThatCannotBeWrittenIsNotOfferedToReplaceTheDefaultList) {
  const QByteArray earlier("kept.txt\t/texts/\t\t\t\r\n");
  writeFile(QStringLiteral("NewFileList.lst"), earlier);
  writeFile(QStringLiteral("texts/;odd.txt"), "odd");
  frmMaintainFiles *w = fileListOn(QStringLiteral("other.lst"), "other.txt\t/texts/\t\t\t\r\n");
  ASSERT_TRUE(w);
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w->ListView1, Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(w->FileListPath, path(QStringLiteral("NewFileList.lst")));
  retrieveFromClipboard(*w, texts(QStringLiteral(";odd.txt")));
  ASSERT_EQ(names(*w), QStringList{";odd.txt"});
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);  // close all the same
  vh::test::runCaptionedCommand(w, QStringLiteral("E&xit this level"));
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This entry would be read back as a comment:"));
  EXPECT_EQ(prompts().messages[1].text, "The list was not saved. Close the window all the same?");
  EXPECT_EQ(readFile(QStringLiteral("NewFileList.lst")), earlier);
}

// Settings brought from Windows name the list and the set the Windows way:
// the windows open the files the drive table puts there.
TEST_F(ListsWindowTest, TheListAndTheSetNamedTheWindowsWayInTheSettingsAreOpened) {
  setDriveTableOverride(fakeDrives(QStringLiteral("C")));
  writeFile(QStringLiteral("c/lists/harbour.lst"), "tides.txt\t/texts/\t\t\t\r\n");
  writeFile(QStringLiteral("c/lists/harbour.sof"), ";\r\n]Row: 1\r\nHarbour\r\n]Col: 1\r\n");
  frmFileManager &main = startShelver();
  main.settings.set(file_list_line::Path, QStringLiteral("C:\\Lists\\harbour.lst"));
  main.settings.set(sets_line::Path, QStringLiteral("C:\\lists\\harbour.sof"));
  frmMaintainFiles *list = openFileList(main);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->FileListPath, path(QStringLiteral("c/lists/harbour.lst")));
  EXPECT_EQ(names(*list), QStringList{"tides.txt"});
  list->close();
  frmSetsOfFiles *sets = openSetsOfFiles(main);
  ASSERT_TRUE(sets);
  EXPECT_EQ(sets->SetsOfFilesPath, path(QStringLiteral("c/lists/harbour.sof")));
  ASSERT_EQ(sets->rows().size(), 1);
  EXPECT_EQ(sets->rows()[0].title, "Harbour");
  sets->close();
}

// With auto save, closing the sets of files writes the grid; a grid left
// as it was read leaves its file as it is, its own comments and line ends
// included, and an altered one is written.
TEST_F(ListsWindowTest, AutoSaveLeavesTheFileOfAGridLeftAsItWasReadAsItIs) {
  const QByteArray handWritten("; sets of the harbour\n;\n]Row: 7\nHarbour\n]Col: 1\nletter.txt\n]Col: 2\n/texts/\n]Col: 3\n");
  frmSetsOfFiles *w = setsOn(QStringLiteral("harbour.sof"), handWritten);
  ASSERT_TRUE(w);
  QApplication::setActiveWindow(w);
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w->gridSetsOfFiles, Qt::Key_F3);
  ASSERT_EQ(w->SetsOfFilesAutoSave, 1);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Close"));
  QApplication::processEvents();
  EXPECT_EQ(readFile(QStringLiteral("harbour.sof")), handWritten);
  w = openSetsOfFiles(shelver_->main);
  ASSERT_TRUE(w);
  ASSERT_EQ(w->rows().size(), 1);
  QApplication::setActiveWindow(w);
  QTest::keyClick(w->gridSetsOfFiles, Qt::Key_R, Qt::ControlModifier);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Close"));
  EXPECT_TRUE(readFile(QStringLiteral("harbour.sof")).contains("]Row: 2\r\nNew Row\r\n"));
}

TEST_F(ListsWindowTest, SavingAListWithoutRowsSaysSoAndKeepsTheListFile) {
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  frmMaintainFiles *w = openFileList(shelver.main);
  ASSERT_TRUE(w);
  ASSERT_TRUE(w->rows().isEmpty());
  const QString listPath = w->FileListPath;
  pickerAnswers(path(QStringLiteral("empty.lst")));
  QTest::keyClick(w->ListView1, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(prompts().messages.last().text, "The list is empty: there is nothing to save.");
  EXPECT_EQ(w->FileListPath, listPath);
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("empty.lst"))));
  w->close();
}

// A set-of-files file cut short inside a cell: the grid keeps what the
// cell holds so far, and saving it writes those lines back whole.
TEST_F(ListsWindowTest, ASetsFileCutShortInACellKeepsThatTextWhenTheGridIsSaved) {
  frmSetsOfFiles *w = setsOn(QStringLiteral("cut.sof"),
                             ";\r\n]Row: 1\r\nHarbour\r\n]Col: 1\r\nletter.txt\r\ntides.txt\r\n]Col: 2\r\n/texts/\r\n/notes/");
  ASSERT_TRUE(w);
  ASSERT_EQ(w->rows().size(), 1);
  EXPECT_EQ(w->rows()[0].paths, "/texts/\r\n/notes/");
  QApplication::setActiveWindow(w);
  QTest::keyClick(w->gridSetsOfFiles, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(readFile(QStringLiteral("cut.sof")), ";\r\n]Row: 1\r\nHarbour\r\n]Col: 1\r\nletter.txt\r\ntides.txt\r\n]Col: 2\r\n"
                                                "/texts/\r\n/notes/\r\n]Col: 3\r\n\r\n]Col: 4\r\n");
  w->close();
}

TEST_F(ListsWindowTest, AFileOfASetKeptBelowAnotherDrivesFolderIsOpenedWhereItIsFound) {
  QList<Drive> drives = fakeDrives(QStringLiteral("CG"));
  setDriveTableOverride(drives);
  writeFile(QStringLiteral("g/notes/b.txt"), "tide tables");
  const QString program = writeFile(QStringLiteral("bin/reader"), "#!/bin/sh\n");
  writeFile(QStringLiteral("notes.sof"), (QStringLiteral(";\r\n]Row: 1\r\nNotes\r\n]Col: 1\r\nb.txt\r\n]Col: 2\r\n"
                                                         "C:\\Drive_G\\notes\\\r\n]Col: 3\r\n") +
                                          program + QStringLiteral("\r\n]Col: 4\r\n"))
                                             .toUtf8());
  recordProgramStarts();
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  frmSetsOfFiles *w = openSetsOfFiles(shelver.main);
  ASSERT_TRUE(w);
  openGrid(*w, QStringLiteral("notes.sof"));
  ASSERT_EQ(w->rows().size(), 1);
  QApplication::setActiveWindow(w);
  QTest::keyClick(w->gridSetsOfFiles, Qt::Key_F12);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, program);
  EXPECT_EQ(started[0].arguments, QStringList{path(QStringLiteral("g/notes/b.txt"))});
  w->close();
}

TEST_F(ListsWindowTest, ASetWhoseProgramWasChosenFromTheListOpensItsFilesInThatSuiteProgram) {
  // The program-choice list names the suite's programs by their Windows
  // file names; here each lies in its own folder, without ".exe".
  const QString scribe = writeFile(QStringLiteral("VH_Scribe/VH_Scribe"), "#!/bin/sh\n");
  ASSERT_EQ(scribe, suiteProgramPath(QStringLiteral("VH_Scribe")));
  recordProgramStarts();
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  frmSetsOfFiles *w = openSetsOfFiles(shelver.main);
  ASSERT_TRUE(w);
  pickerAnswers(texts(QStringLiteral("Notes on the tides.txt")));
  vh::test::runCaptionedCommand(w, QStringLiteral("Add &file name to row"));
  // "C&hoose from list" (Ctrl+F5): "  VH_Scribe", below the separator.
  frmProgramChoice::setRunner([](frmProgramChoice &c) {
    c.List1->setCurrentRow(5);
    c.cmdAccept->click();
  });
  vh::test::runCaptionedCommand(w, QStringLiteral("C&hoose from list"));
  frmProgramChoice::setRunner({});
  ASSERT_EQ(w->rows().size(), 1);
  EXPECT_EQ(w->rows()[0].program, "VH_Scribe.exe");
  prompts().messages.clear();
  QApplication::setActiveWindow(w);
  QTest::keyClick(w->gridSetsOfFiles, Qt::Key_F12);
  for (const auto &m : prompts().messages) ADD_FAILURE() << m.text.toStdString();
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0].program, scribe);
  EXPECT_EQ(started[0].arguments, QStringList{texts(QStringLiteral("Notes on the tides.txt"))});
  w->close();
}

TEST_F(ListsWindowTest, ANewGridDoesNotReplaceASetSavedUnderTheDefaultNameUnasked) {
  const QByteArray earlier(";\r\n]Row: 1\r\nEarlier\r\n]Col: 1\r\n\r\n]Col: 2\r\n\r\n]Col: 3\r\n\r\n]Col: 4\r\n");
  writeFile(QStringLiteral("Untitled.sof"), earlier);
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.action(QString::fromLatin1(kSetsOfFilesCommand))->trigger();
  auto *w = shelver.main.findChild<frmSetsOfFiles *>(QStringLiteral("frmSetsOfFiles"));
  ASSERT_TRUE(w);
  ASSERT_EQ(w->SetsOfFilesPath, path(QStringLiteral("Untitled.sof")));
  ASSERT_EQ(w->rows()[0].title, "New Row");
  prompts().queueAnswer(mb::No);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Save grid"));
  EXPECT_TRUE(prompts().messages.last().text.startsWith("This file is already there:"));
  EXPECT_EQ(readFile(QStringLiteral("Untitled.sof")), earlier);
  prompts().queueAnswer(mb::Yes);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Save grid"));
  EXPECT_TRUE(readFile(QStringLiteral("Untitled.sof")).contains("New Row"));
  // Written once, the file is the grid's: no question any more.
  const qsizetype asked = prompts().messages.size();
  vh::test::runCaptionedCommand(w, QStringLiteral("&Save grid"));
  EXPECT_EQ(prompts().messages.size(), asked);
  w->close();
}

TEST_F(ListsWindowTest, AStrayEscapeClosesNeitherWindow) {
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.action(QString::fromLatin1(kSetsOfFilesCommand))->trigger();
  auto *sets = shelver.main.findChild<frmSetsOfFiles *>(QStringLiteral("frmSetsOfFiles"));
  ASSERT_TRUE(sets);
  QApplication::setActiveWindow(sets);
  QTest::keyClick(sets->gridSetsOfFiles, Qt::Key_R, Qt::ControlModifier);
  QTest::keyClick(sets->gridSetsOfFiles, Qt::Key_Escape);
  EXPECT_TRUE(sets->isVisible());
  EXPECT_EQ(sets->rows().size(), 2);
  sets->close();

  frmMaintainFiles *list = openFileList(shelver.main);
  ASSERT_TRUE(list);
  QApplication::setActiveWindow(list);
  QTest::keyClick(list->ListView1, Qt::Key_B, Qt::ControlModifier);
  QTest::keyClick(list->ListView1, Qt::Key_Escape);
  EXPECT_TRUE(list->isVisible());
  EXPECT_EQ(list->rows().size(), 1);
  list->Modified = 0;
  list->close();
}

TEST_F(ListsWindowTest, TheGridFontChosenIsShownAndKept) {
  setFontDialog([](QWidget *, const QFont &) {
    QFont f(QStringLiteral("DejaVu Serif"), 13);
    f.setBold(true);
    return std::optional<QFont>(f);
  });
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.action(QString::fromLatin1(kSetsOfFilesCommand))->trigger();
  auto *w = shelver.main.findChild<frmSetsOfFiles *>(QStringLiteral("frmSetsOfFiles"));
  ASSERT_TRUE(w);
  QApplication::setActiveWindow(w);
  QTest::keyClick(w->gridSetsOfFiles, Qt::Key_F2, Qt::ControlModifier);
  EXPECT_EQ(w->gridSetsOfFiles->font().pointSize(), 13);
  EXPECT_TRUE(w->gridSetsOfFiles->font().bold());
  EXPECT_EQ(shelver.main.settings.text(244), "DejaVu Serif");
  EXPECT_EQ(shelver.main.settings.number(170), 13);
  EXPECT_EQ(shelver.main.settings.number(171), 1);
  setFontDialog([](QWidget *, const QFont &) { return std::optional<QFont>(); });
  QTest::keyClick(w->gridSetsOfFiles, Qt::Key_F2, Qt::ControlModifier);
  EXPECT_EQ(shelver.main.settings.number(170), 13);
  w->close();
}

TEST_F(ListsWindowTest, TheQuickViewBoxFollowsTheRowAndAFailedSaveIsSaidWithTheTextStillChanged) {
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  frmMaintainFiles *w = openFileList(shelver.main);
  ASSERT_TRUE(w);
  retrieveFromClipboard(*w, texts(QStringLiteral("A letter from the harbour.txt")) + QStringLiteral("\r\n") +
                                texts(QStringLiteral("Notes on the tides.txt")));
  ASSERT_EQ(w->rows().size(), 2);
  QuickViewBox &box = *w->QuickViewFrame;
  w->setCurrentRow(0);
  w->RowClick();
  EXPECT_FALSE(box.isVisible());
  EXPECT_TRUE(box.boxFile.isEmpty()) << "a hidden box loads nothing";

  vh::test::runCaptionedCommand(w, QStringLiteral("Show &QuickView box"));
  ASSERT_TRUE(box.isVisible());
  EXPECT_EQ(shelver.main.settings.number(file_list_line::QuickViewShown), 1);
  EXPECT_EQ(box.TXTextControl1->text(), "Dear friend,");
  EXPECT_FALSE(box.changed());
  box.TXTextControl1->setSelStart(0);
  box.TXTextControl1->setSelText(QStringLiteral("typed "));
  ASSERT_TRUE(box.changed());

  // Moving on asks first; Yes saves instead, and a save that cannot be
  // written (its folder is a file) is said, the text kept and still changed.
  writeFile(QStringLiteral("blocker"), "a file");
  frmGetFileFromTree::setRunner([this](frmGetFileFromTree &) {
    Host::current().setValue(shelverPickerForm().pathValue, path(QStringLiteral("blocker/saved.txt")));
    Host::current().DialogResult = 1;
  });
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  w->setCurrentRow(1);
  w->RowClick();
  ASSERT_GE(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Text in box was changed.")) << qPrintable(prompts().messages[0].text);
  EXPECT_TRUE(box.changed());
  EXPECT_EQ(box.boxFile, texts(QStringLiteral("A letter from the harbour.txt")));
  EXPECT_TRUE(box.TXTextControl1->text().startsWith("typed Dear friend,"));
  EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("blocker/saved.txt"))));

  // No drops the change and shows the new row's file.
  prompts().queueAnswer(mb::No);
  w->RowClick();
  EXPECT_EQ(box.TXTextControl1->text(), "High water at six.");
  EXPECT_FALSE(box.changed());

  // Its key hides it again, and the list window keeps that.
  w->ListView1->setFocus();
  QTest::keyClick(w->ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(box.isVisible());
  EXPECT_EQ(shelver.main.settings.number(file_list_line::QuickViewShown), 0);
  w->close();
}

// The box knows the file list's kinds: a page of ".XHTML" and a form file
// are named as of an unknown type, neither shown as a page nor as text; a
// picture is shown whole, as it is where it fits and smaller where not.
TEST_F(ListsWindowTest, TheQuickViewBoxNamesXhtmlAndFormFilesAndShowsAPictureWhole) {
  writeFile(QStringLiteral("kinds/page.xhtml"), "<html><body>a page</body></html>");
  writeFile(QStringLiteral("kinds/form.frm"), "Begin VB.Form Form1");
  QImage small(20, 10, QImage::Format_RGB32);
  small.fill(Qt::red);
  ASSERT_TRUE(small.save(path(QStringLiteral("kinds/small.png"))));
  QImage tall(10, 4000, QImage::Format_RGB32);
  tall.fill(Qt::blue);
  ASSERT_TRUE(tall.save(path(QStringLiteral("kinds/tall.png"))));
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  frmMaintainFiles *w = openFileList(shelver.main);
  ASSERT_TRUE(w);
  QStringList files;
  for (const char *name : {"page.xhtml", "form.frm", "small.png", "tall.png"})
    files << path(QStringLiteral("kinds/") + QLatin1String(name));
  retrieveFromClipboard(*w, files.join(QStringLiteral("\r\n")));
  vh::test::runCaptionedCommand(w, QStringLiteral("Show &QuickView box"));
  QuickViewBox &box = *w->QuickViewFrame;
  ASSERT_TRUE(box.isVisible());
  const auto show = [&](const QString &name) {
    const QStringList n = names(*w);
    w->setCurrentRow(int(n.indexOf(name)));
    w->RowClick();
    QApplication::processEvents();
  };
  for (const QString &name : {QStringLiteral("page.xhtml"), QStringLiteral("form.frm")}) {
    show(name);
    EXPECT_TRUE(box.showsText()) << qPrintable(name);
    EXPECT_EQ(box.TXTextControl1->text().trimmed().split(QRegularExpression(QStringLiteral("\\s*\\n\\s*"))),
              (QStringList{QStringLiteral("Unknown file type or folder"), name}))
        << qPrintable(name);
  }
  show(QStringLiteral("small.png"));
  ASSERT_EQ(box.views->currentWidget(), box.ImageKit1);
  EXPECT_EQ(box.ImageKit1->drawnSize(), QSize(20, 10)) << "not stretched";
  show(QStringLiteral("tall.png"));
  const QSize drawn = box.ImageKit1->drawnSize();
  EXPECT_GT(drawn.height(), 0);
  EXPECT_LE(drawn.height(), box.ImageKit1->viewport()->height()) << "the whole picture in the box";
  w->close();
}

// The box shows a file as it is and Save as never writes it over changed
// where nobody edited it: a text it could not read back byte for byte is
// not saved over its own file, and stays marked as changed.
TEST_F(ListsWindowTest, TheQuickViewBoxNeverSavesOverAFileItCouldNotReadBackAsItIs) {
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"mixed.txt", "one\r\ntwo\nthree\r\n"},
      {"cut.txt", QByteArray("\xff\xfe" "A\x00" "B", 5)},
      {"bell.txt", "ring \x07 the bell\r\n"},
  };
  QStringList files;
  for (const auto &c : cases) files << writeFile(QStringLiteral("odd/") + QLatin1String(c.name), c.bytes);
  const QString plain = writeFile(QStringLiteral("odd/plain.txt"), "Gr\xfc\xdf" "e\r\n");
  files << plain;
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  frmMaintainFiles *w = openFileList(shelver.main);
  ASSERT_TRUE(w);
  retrieveFromClipboard(*w, files.join(QStringLiteral("\r\n")));
  vh::test::runCaptionedCommand(w, QStringLiteral("Show &QuickView box"));
  QuickViewBox &box = *w->QuickViewFrame;
  QString target;
  frmGetFileFromTree::setRunner([&target](frmGetFileFromTree &) {
    Host::current().setValue(shelverPickerForm().pathValue, target);
    Host::current().DialogResult = 1;
  });
  const auto show = [&](const QString &file) {
    w->setCurrentRow(int(names(*w).indexOf(QFileInfo(file).fileName())));
    w->RowClick();
  };
  for (qsizetype i = 0; i < std::size(cases); ++i) {
    show(files[i]);
    ASSERT_EQ(box.boxFile, files[i]);
    box.TXTextControl1->setSelStart(0);
    box.TXTextControl1->setSelText(QStringLiteral("x"));
    box.TXTextControl1->setSelStart(0);
    box.TXTextControl1->setSelLength(1);
    box.TXTextControl1->setSelText(QString());
    target = files[i];
    prompts().messages.clear();
    EXPECT_FALSE(box.saveAs()) << cases[i].name;
    EXPECT_TRUE(box.changed()) << cases[i].name;
    ASSERT_FALSE(prompts().messages.isEmpty()) << cases[i].name;
    EXPECT_TRUE(prompts().messages.last().text.contains(QDir::toNativeSeparators(files[i]))) << cases[i].name;
    QFile f(files[i]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), cases[i].bytes) << cases[i].name;
    // Under another name the text is saved.
    target = path(QStringLiteral("odd/copy of ") + QLatin1String(cases[i].name));
    EXPECT_TRUE(box.saveAs()) << cases[i].name;
    EXPECT_FALSE(box.changed());
  }
  // The picker proposes no name, not even the one chosen last (it starts
  // in a folder without files, where it would name none of its own).
  QDir().mkpath(path(QStringLiteral("odd/empty")));
  Host::current().keepValue(QStringLiteral("PickerFolder"), path(QStringLiteral("odd/empty")));
  const QString here = QDir::currentPath();
  QDir::setCurrent(path(QStringLiteral("odd/empty")));
  QString proposed = QStringLiteral("(not asked)");
  frmGetFileFromTree::setRunner([&proposed](frmGetFileFromTree &p) {
    proposed = p.txtFileName->text();
    Host::current().DialogResult = 0;
  });
  EXPECT_FALSE(box.saveAs());
  QDir::setCurrent(here);
  EXPECT_EQ(proposed, QString());
  frmGetFileFromTree::setRunner([&target](frmGetFileFromTree &) {
    Host::current().setValue(shelverPickerForm().pathValue, target);
    Host::current().DialogResult = 1;
  });
  // A text read as it is may be saved over its file, which stays as it was.
  show(plain);
  box.TXTextControl1->setSelStart(0);
  box.TXTextControl1->setSelText(QStringLiteral("x"));
  box.TXTextControl1->setSelStart(0);
  box.TXTextControl1->setSelLength(1);
  box.TXTextControl1->setSelText(QString());
  target = plain;
  EXPECT_TRUE(box.saveAs());
  QFile f(plain);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("Gr\xfc\xdf" "e\r\n"));
  frmGetFileFromTree::setRunner({});
  w->close();
}

// A plain text, which brings no font of its own, reads in Cambria of 12
// points, not in the font the box's control happens to start with.
TEST_F(ListsWindowTest, APlainTextShowsInCambriaOfTwelvePointsInTheQuickViewBox) {
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  frmMaintainFiles *w = openFileList(shelver.main);
  ASSERT_TRUE(w);
  retrieveFromClipboard(*w, texts(QStringLiteral("A letter from the harbour.txt")));
  vh::test::runCaptionedCommand(w, QStringLiteral("Show &QuickView box"));
  w->setCurrentRow(0);
  w->RowClick();
  TextControl *text = w->QuickViewFrame->TXTextControl1;
  ASSERT_EQ(text->text(), "Dear friend,");
  text->setSelStart(1);
  EXPECT_EQ(text->fontName(), "Cambria");
  EXPECT_EQ(text->fontSize(), 12);
  EXPECT_NE(text->fontBold(), 1);
  EXPECT_FALSE(w->QuickViewFrame->changed());
  w->close();
}

TEST_F(ListsWindowTest, ThePreviewTextTakesThisWindowsKeysAndTheBoxNamesOnlyItsToggle) {
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  frmMaintainFiles *w = openFileList(shelver.main);
  ASSERT_TRUE(w);
  retrieveFromClipboard(*w, texts(QStringLiteral("A letter from the harbour.txt")));
  w->setCurrentRow(0);
  w->ListView1->setFocus();
  QTest::keyClick(w->ListView1, Qt::Key_F7, Qt::ControlModifier | Qt::ShiftModifier);
  QuickViewBox &box = *w->QuickViewFrame;
  ASSERT_TRUE(box.isVisible());
  ASSERT_EQ(box.TXTextControl1->text(), "Dear friend,");
  EXPECT_EQ(box.lblCaption->text(), " Ctrl+Shift-F7=Toggle display ");
  EXPECT_EQ(box.cmdTXSaveAs->toolTip(), "Save file to disk");
  EXPECT_EQ(box.cmdTXFind->toolTip(), "Find string, shortcut: <Alt-F>");

  QWidget *text = box.TXTextControl1->editor();
  shelver.main.settings.set(line::ReturnString, QStringLiteral("Yours, Ann"));
  box.TXTextControl1->setSelStart(int(box.TXTextControl1->text().size()));
  QTest::keyClick(text, Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(box.TXTextControl1->text().remove(QLatin1Char('\r')), "Dear friend,\nYours, Ann\n");
  EXPECT_TRUE(box.changed());

  const bool shown = box.TXTextControl1->controlChars();
  QTest::keyClick(text, Qt::Key_F3, Qt::ControlModifier);
  EXPECT_NE(box.TXTextControl1->controlChars(), shown);

  // Alt+L lets the user pick any file in the tree file picker.
  prompts().messages.clear();
  int picked = 0;
  QString pattern;
  frmGetFileFromTree::setRunner([&](frmGetFileFromTree &) {
    ++picked;
    pattern = Host::current().value(QStringLiteral("PickerPattern")).toString();
  });
  QTest::keyClick(text, Qt::Key_L, Qt::AltModifier);
  frmGetFileFromTree::setRunner({});
  EXPECT_EQ(picked, 1);
  EXPECT_EQ(pattern, "*.*");
  EXPECT_TRUE(prompts().messages.isEmpty());

  // The find text is kept when the find is made, not only when the window
  // closes with the box shown.
  box.cmdTXFindString->setText(QStringLiteral("friend"));
  box.cmdTXFind->click();
  EXPECT_EQ(shelver.main.settings.text(line::QuickViewFind), "friend");
  // The main window's box, which the program's end writes back, takes it too.
  EXPECT_EQ(shelver.main.QuickViewFrame->cmdTXFindString->text(), "friend");
  box.setChanged(false);
  w->close();
}

TEST_F(ListsWindowTest, EndingTheProgramAsksAboutTheEditedPreviewTextAndASaveGivenUpKeepsItRunning) {
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  frmMaintainFiles *w = openFileList(shelver.main);
  ASSERT_TRUE(w);
  retrieveFromClipboard(*w, texts(QStringLiteral("A letter from the harbour.txt")));
  w->setCurrentRow(0);
  vh::test::runCaptionedCommand(w, QStringLiteral("Show &QuickView box"));
  QuickViewBox &box = *w->QuickViewFrame;
  ASSERT_EQ(box.TXTextControl1->text(), "Dear friend,");
  box.TXTextControl1->setSelStart(0);
  box.TXTextControl1->setSelText(QStringLiteral("typed "));
  ASSERT_TRUE(box.changed());

  // Yes, then no name chosen: nothing saved, so the program stays.
  pickerAnswers(QString());
  prompts().messages.clear();
  prompts().queueAnswer(mb::Yes);
  EXPECT_FALSE(shelver.main.close());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Text in box was changed.")) << qPrintable(prompts().messages[0].text);
  ASSERT_EQ(shelver.main.findChild<frmMaintainFiles *>(QStringLiteral("frmMaintainFiles")), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_TRUE(box.changed());
  EXPECT_TRUE(box.TXTextControl1->text().startsWith("typed Dear friend,"));
  box.setChanged(false);
  w->close();
}

TEST_F(ListsWindowTest, EndingTheProgramWhenTheGridCannotBeAutoSavedAsksAndNoKeepsItRunning) {
  writeFile(QStringLiteral("tides.txt"), "not a folder");
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  shelver.main.action(QString::fromLatin1(kSetsOfFilesCommand))->trigger();
  auto *w = shelver.main.findChild<frmSetsOfFiles *>(QStringLiteral("frmSetsOfFiles"));
  ASSERT_TRUE(w);
  QApplication::setActiveWindow(w);
  prompts().queueAnswer(mb::Yes);
  QTest::keyClick(w->gridSetsOfFiles, Qt::Key_F3);
  ASSERT_EQ(w->SetsOfFilesAutoSave, 1);
  QTest::keyClick(w->gridSetsOfFiles, Qt::Key_R, Qt::ControlModifier);
  ASSERT_EQ(w->rows().size(), 2);
  // A folder that is a file: the grid cannot be written there.
  w->SetsOfFilesPath = path(QStringLiteral("tides.txt/harbour.sof"));

  prompts().messages.clear();
  prompts().queueAnswer(mb::Ok);
  prompts().queueAnswer(mb::No);
  EXPECT_FALSE(shelver.main.close());
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("Cannot save this file :"));
  EXPECT_EQ(prompts().messages.last().text, "The grid was not saved. Close the window all the same?");
  ASSERT_EQ(shelver.main.findChild<frmSetsOfFiles *>(QStringLiteral("frmSetsOfFiles")), w);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->rows().size(), 2);
  w->SetsOfFilesAutoSave = 0;
  w->close();
}


// A text of one long paragraph, shown as the box opens (while it is still
// narrow), once hung the program for minutes in the text's layout.
TEST_F(ListsWindowTest, AFileOfOneLongParagraphIsShownInTheQuickViewBoxAsItOpens) {
  QByteArray words = QByteArray("word ").repeated(399998);
  writeFile(QStringLiteral("texts/one paragraph.txt"), words);
  test::StartedShelver shelver({path(QStringLiteral("texts"))}, [](frmFileManager &m) { installFileListCommands(m); });
  frmMaintainFiles *w = openFileList(shelver.main);
  ASSERT_TRUE(w);
  retrieveFromClipboard(*w, texts(QStringLiteral("one paragraph.txt")));
  ASSERT_EQ(w->rows().size(), 1);
  w->setCurrentRow(0);
  vh::test::runCaptionedCommand(w, QStringLiteral("Show &QuickView box"));
  QuickViewBox &box = *w->QuickViewFrame;
  ASSERT_TRUE(box.isVisible());
  EXPECT_EQ(box.boxFile, texts(QStringLiteral("one paragraph.txt")));
  QTextDocument &text = *box.TXTextControl1->document();
  EXPECT_EQ(text.characterCount(), words.size() + 1);
  EXPECT_LT(text.documentLayout()->blockBoundingRect(text.firstBlock()).height(), double(1 << 22));
  w->close();
}

// An editor's "Unicode" form: UTF-16 (either byte order) after its mark.
QByteArray utf16(const QString &text, bool bigEndian) {
  QByteArray out = bigEndian ? QByteArray("\xfe\xff", 2) : QByteArray("\xff\xfe", 2);
  for (const QChar c : text) {
    const char low = char(c.unicode() & 0xff), high = char(c.unicode() >> 8);
    out.append(bigEndian ? high : low);
    out.append(bigEndian ? low : high);
  }
  return out;
}

TEST_F(ListsWindowTest, AListOrSetSavedInUnicodeFormIsReadByItsCharacters) {
  writeFile(QStringLiteral("texts/Кириллица/Grüße am Kai.txt"), "Привет");
  const QString cyrillic = texts(QStringLiteral("Кириллица/Grüße am Kai.txt"));
  const QString letter = texts(QStringLiteral("A letter from the harbour.txt"));
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    frmMaintainFiles *w = fileListOn(QStringLiteral("unicode.lst"),
                                     utf16(cyrillic + QStringLiteral("\r\n;harbour\r\n") + letter + QStringLiteral("\r\n"), bigEndian));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->FileListPath, path(QStringLiteral("unicode.lst")));
    ASSERT_EQ(names(*w), (QStringList{QStringLiteral("Grüße am Kai.txt"), QStringLiteral("A letter from the harbour.txt")}));
    EXPECT_EQ(w->rows()[0].folder, texts(QStringLiteral("Кириллица/")));
    EXPECT_EQ(w->rows()[0].icon, FileListRow::Icon::Present);
    EXPECT_EQ(w->rows()[0].size, "12");
    // Changed and closed, the list is written with the same characters and
    // its comment, and reads back as it was.
    vh::test::runCaptionedCommand(w, QStringLiteral("Enter &blank row"));
    w->close();
    QApplication::processEvents();
    const QStringList lines = splitListLines(readFile(QStringLiteral("unicode.lst")));
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Grüße am Kai.txt\t") + texts(QStringLiteral("Кириллица/\t"))));
    EXPECT_EQ(lines[1], ";harbour");
    shelver_.reset();
  }

  frmSetsOfFiles *sets = setsOn(
      QStringLiteral("unicode.sof"),
      utf16(QStringLiteral(";\r\n]Row: 1\r\nПисьма\r\n]Col: 1\r\nGrüße am Kai.txt\r\n]Col: 2\r\n") +
                texts(QStringLiteral("Кириллица/")) + QStringLiteral("\r\n]Col: 3\r\n\r\n]Col: 4\r\n"),
            false));
  ASSERT_TRUE(sets);
  EXPECT_EQ(sets->SetsOfFilesPath, path(QStringLiteral("unicode.sof")));
  ASSERT_EQ(sets->rows().size(), 1);
  EXPECT_EQ(sets->rows()[0].title, "Письма");
  EXPECT_EQ(sets->rows()[0].files, "Grüße am Kai.txt");
  EXPECT_EQ(pairedPaths(sets->rows()[0], true), QStringList{cyrillic});
  sets->close();
  shelver_.reset();

  // Cut short inside a character: no list, shown as such and left as it is.
  const QByteArray cut = utf16(letter, false).chopped(1);
  frmMaintainFiles *w = fileListOn(QStringLiteral("cut.lst"), cut);
  ASSERT_TRUE(w);
  EXPECT_TRUE(prompts().messages.last().text.startsWith("This file is not a list of files"));
  EXPECT_NE(w->FileListPath, path(QStringLiteral("cut.lst")));
  w->close();
  EXPECT_EQ(readFile(QStringLiteral("cut.lst")), cut);
}


TEST_F(ListsWindowTest, RowsCopiedFromAListAreTakenBackFromTheClipboardAsTheRowsTheyWere) {
  frmMaintainFiles *w = openFileList(startShelver());
  ASSERT_TRUE(w);
  retrieveFromClipboard(*w, texts(QStringLiteral("A letter from the harbour.txt")) + QStringLiteral("\r\n") +
                                texts(QStringLiteral("Evening at the quay.rtf")));
  vh::test::runCaptionedCommand(w, QStringLiteral("Enter &blank row"));
  frmEditNode::setRunner([](frmEditNode &e) {
    e.txtEditNode->setText(QStringLiteral("Harbour letters"));
    e.cmdAccept->click();
  });
  w->setCurrentRow(2);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Edit row heading"));
  for (int row = 0; row < 3; ++row) w->setTicked(row, true);
  vh::test::runCaptionedCommand(w, QStringLiteral("Copy rows to clipboard"));
  QList<FileListRow> copied = w->rows();

  // Into a new list, beside a path typed in the clipboard window.
  prompts().queueAnswer(mb::Yes);
  vh::test::runCaptionedCommand(w, QStringLiteral("&New list"));
  retrieveFromClipboard(*w, QApplication::clipboard()->text() + texts(QStringLiteral("Notes on the tides.txt")));
  ASSERT_EQ(w->rows().size(), 4);
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(w->rows()[row].name, copied[row].name);
    EXPECT_EQ(w->rows()[row].folder, copied[row].folder);
    EXPECT_EQ(w->rows()[row].size, copied[row].size);
    EXPECT_EQ(w->rows()[row].type, copied[row].type);
    EXPECT_EQ(w->rows()[row].date, copied[row].date);
  }
  EXPECT_EQ(w->rows()[3].name, "Notes on the tides.txt");
  EXPECT_EQ(w->rows()[3].folder, texts(QString()));

  // And the list they make is saved.
  pickerAnswers(path(QStringLiteral("again.lst")));
  prompts().queueAnswer(mb::Yes);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Save list"));
  EXPECT_TRUE(prompts().messages.last().text.startsWith("List saved to this:"));
  const QStringList lines = splitListLines(readFile(QStringLiteral("again.lst")));
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(lines[2], "Harbour letters\t\t\t\t");
  w->close();
}




TEST_F(ListsWindowTest, AFileTooLargeForAListOrASetIsNamedAndNeitherReadNorWrittenOver) {
  // A corpus text chosen as a list: past 64 MB, some 1.7 million lines.
  QByteArray huge;
  huge.reserve(kMaxListFileBytes + 1024 * 1024);
  while (huge.size() <= kMaxListFileBytes) huge += "/srv/corpus/letters/letter " + QByteArray::number(huge.size()) + ".txt\r\n";
  frmMaintainFiles *w = openFileList(startShelver());
  ASSERT_TRUE(w);
  retrieveFromClipboard(*w, texts(QStringLiteral("A letter from the harbour.txt")));
  const QString listPath = w->FileListPath;
  writeFile(QStringLiteral("corpus.txt"), huge);
  prompts().queueAnswer(mb::Yes);  // the altered rows may go
  openList(*w, QStringLiteral("corpus.txt"));
  EXPECT_TRUE(prompts().messages.last().text.startsWith("This file is too large to be a list of files"))
      << prompts().messages.last().text.toStdString();
  EXPECT_EQ(w->FileListPath, listPath);
  EXPECT_EQ(names(*w), QStringList{"A letter from the harbour.txt"});
  EXPECT_EQ(w->Modified, 1);
  w->Modified = 0;
  w->close();

  frmSetsOfFiles *sets = openSetsOfFiles(shelver_->main);
  ASSERT_TRUE(sets);
  openGrid(*sets, QStringLiteral("corpus.txt"));
  EXPECT_TRUE(prompts().messages.last().text.startsWith("This file is too large to be a set-of-files file"));
  EXPECT_EQ(sets->SetsOfFilesPath, path(QStringLiteral("Untitled.sof")));
  ASSERT_EQ(sets->rows().size(), 1);
  sets->close();
  EXPECT_EQ(QFileInfo(path(QStringLiteral("corpus.txt"))).size(), huge.size());
}

TEST_F(ListsWindowTest, AHeadingTypedOverADeletedRowStaysInTheListWhenItIsSaved) {
  frmMaintainFiles *w = openFileList(startShelver());
  ASSERT_TRUE(w);
  retrieveFromClipboard(*w, texts(QStringLiteral("A letter from the harbour.txt")) + QStringLiteral("\r\n") +
                                texts(QStringLiteral("Notes on the tides.txt")));
  w->setTicked(0, true);
  prompts().queueAnswer(mb::Yes);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Delete row(s) in list"));
  ASSERT_EQ(w->rows()[0].name, "---");
  frmEditNode::setRunner([](frmEditNode &e) {
    e.txtEditNode->setText(QStringLiteral("Harbour letters"));
    e.cmdAccept->click();
  });
  w->setCurrentRow(0);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Edit row heading"));
  EXPECT_EQ(w->rows()[0].name, "Harbour letters");
  EXPECT_EQ(w->rows()[0].folder, "");
  pickerAnswers(path(QStringLiteral("headed.lst")));
  prompts().queueAnswer(mb::Yes);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Save list"));
  EXPECT_EQ(splitListLines(readFile(QStringLiteral("headed.lst"))).value(0), "Harbour letters\t\t\t\t");
  w->close();
}

TEST_F(ListsWindowTest, ASaveOverAListUnderAFileSizeLimitIsToldOnceAndKeepsTheList) {
  QByteArray kept;
  for (int i = 0; i < 40; ++i) kept += "/srv/corpus/letters/letter " + QByteArray::number(i) + ".txt\r\n";
  frmMaintainFiles *w = fileListOn(QStringLiteral("kept.lst"), kept);
  ASSERT_TRUE(w);
  ASSERT_EQ(w->rows().size(), 40);
  vh::test::runCaptionedCommand(w, QStringLiteral("Enter &blank row"));
  // Saved over itself: the picker asks with the disk version shown, Yes
  // overwrites, Yes writes the full rows.
  frmAskOverwrite::setRunner([](frmAskOverwrite &a) { a.cmdYes->click(); });
  pickerAnswers(path(QStringLiteral("kept.lst")));
  prompts().clear();
  prompts().queueAnswer(mb::Yes);
  {
    vh::test::WriteLimit limit(512);
    ASSERT_TRUE(limit.active());
    vh::test::runCaptionedCommand(w, QStringLiteral("&Save list"));
  }
  frmAskOverwrite::setRunner({});
  QStringList told;
  for (const auto &m : prompts().messages) told << m.text;
  // The question, then the one box about the list that was not saved.
  ASSERT_EQ(told.size(), 2) << told.join(" | ").toStdString();
  EXPECT_TRUE(told[1].contains(path(QStringLiteral("kept.lst")))) << told[1].toStdString();
  EXPECT_FALSE(told.join(QString()).contains(QStringLiteral("round_trip")));
  EXPECT_EQ(w->Modified, 1);
  EXPECT_EQ(readFile(QStringLiteral("kept.lst")), kept);
  w->Modified = 0;
  w->close();
}

TEST_F(ListsWindowTest, TheListCommandsAnswerAtTheEndsOfTheListAndWithNothingTicked) {
  frmMaintainFiles *w = openFileList(startShelver());
  ASSERT_TRUE(w);
  retrieveFromClipboard(*w, texts(QStringLiteral("A letter from the harbour.txt")) + QStringLiteral("\r\n") +
                                texts(QStringLiteral("Notes on the tides.txt")));
  vh::test::runCaptionedCommand(w, QStringLiteral("Enter &blank row"));
  w->Modified = 0;
  const auto last = [this] { return prompts().messages.isEmpty() ? QString() : prompts().messages.last().text; };

  w->txtFindString->clear();
  vh::test::runCaptionedCommand(w, QStringLiteral("&Find string in list"));
  EXPECT_EQ(last(), "No search string entered.");
  w->txtFindString->setText(QStringLiteral("LETTER"));
  w->setCurrentRow(2);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Find string in list"));
  EXPECT_EQ(last(), "No (further) find for:\r\n\r\n\"LETTER\"");
  EXPECT_EQ(w->currentRow(), 2);
  w->setCurrentRow(-1);
  w->ListView1->setCurrentItem(nullptr);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Find string in list"));
  EXPECT_EQ(w->currentRow(), 0);

  prompts().queueAnswer(mb::No);
  vh::test::runCaptionedCommand(w, QStringLiteral("Deselect all &rows"));
  EXPECT_EQ(last(), "Deselect [ 0 ] files?");
  vh::test::runCaptionedCommand(w, QStringLiteral("&Delete row(s) in list"));
  EXPECT_EQ(last(), "No items selected!");
  QApplication::clipboard()->setText(QStringLiteral("something"));
  vh::test::runCaptionedCommand(w, QStringLiteral("Copy rows to clipboard"));
  EXPECT_EQ(last(), "[ 0 ] files copied to Windows clipboard.");
  EXPECT_EQ(QApplication::clipboard()->text(), "");

  w->setCurrentRow(0);
  QTest::keyClick(w->ListView1, Qt::Key_U, Qt::ControlModifier);
  w->setCurrentRow(2);
  QTest::keyClick(w->ListView1, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(w->Modified, 0);
  EXPECT_EQ(names(*w), (QStringList{"A letter from the harbour.txt", "Notes on the tides.txt", ""}));

  // The blank row: no icon, nothing to view.
  EXPECT_EQ(w->rows()[2].icon, FileListRow::Icon::None);
  recordProgramStarts();
  QTest::keyClick(w->ListView1, Qt::Key_Return);
  EXPECT_TRUE(started.isEmpty());

  // Each entry of the context menu runs the command of its caption.
  for (QAction *a : w->contextMenu->actions()) {
    if (a->text() == QLatin1String("Clip selected rows")) {
      w->setTicked(1, true);
      a->trigger();
      EXPECT_EQ(last(), "[ 1 ] files copied to Windows clipboard.");
      EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Notes on the tides.txt\t"));
    }
    if (a->text() == QLatin1String("&Edit row heading")) {
      frmEditNode::setRunner([](frmEditNode &e) {
        e.txtEditNode->setText(QStringLiteral("Tides"));
        e.cmdAccept->click();
      });
      w->setCurrentRow(2);
      a->trigger();
      EXPECT_EQ(w->rows()[2].name, "Tides");
    }
  }

  for (int step = 0; step < 8; ++step) w->ToggleDockstripWidth(1);
  EXPECT_EQ(w->barStep, 0);
  prompts().queueAnswer(mb::No);
  w->Modified = 0;
  vh::test::runCaptionedCommand(w, QStringLiteral("&New list"));
  EXPECT_EQ(last(), "Start new list?");
  EXPECT_EQ(w->rows().size(), 3);
  w->close();
}

TEST_F(ListsWindowTest, TheSetsRowCommandsAskAndAnswerAsTheyShould) {
  writeFile(QStringLiteral("bin/viewer"), "#!/bin/sh\n");
  frmSetsOfFiles *w = openSetsOfFiles(startShelver());
  ASSERT_TRUE(w);
  QApplication::setActiveWindow(w);
  const auto last = [this] { return prompts().messages.isEmpty() ? QString() : prompts().messages.last().text; };
  recordProgramStarts();

  vh::test::runCaptionedCommand(w, QStringLiteral("&Load set of files"));
  EXPECT_EQ(last(), "No file name in cell.");
  EXPECT_TRUE(started.isEmpty());

  // Two folders, three names: two files open, with the row's program.
  w->AddPathsToCurrentRow(texts(QStringLiteral("A letter from the harbour.txt")) + QStringLiteral("\r\n") +
                          texts(QStringLiteral("Notes on the tides.txt")));
  pickerAnswers(path(QStringLiteral("bin/viewer")));
  vh::test::runCaptionedCommand(w, QStringLiteral("&Get program for row"));
  FileSet row = w->rows()[0];
  ASSERT_EQ(row.program, path(QStringLiteral("bin/viewer")));
  QTest::keyClick(w->gridSetsOfFiles, Qt::Key_Return);
  ASSERT_EQ(started.size(), 2);
  EXPECT_EQ(started[0].arguments, QStringList{texts(QStringLiteral("A letter from the harbour.txt"))});
  EXPECT_EQ(started[1].arguments, QStringList{texts(QStringLiteral("Notes on the tides.txt"))});

  prompts().queueAnswer(mb::No);
  vh::test::runCaptionedCommand(w, QStringLiteral("Empt&y row"));
  EXPECT_EQ(last(), "Delete contents of current row?");
  EXPECT_EQ(w->rows()[0], row);
  prompts().queueAnswer(mb::Yes);
  vh::test::runCaptionedCommand(w, QStringLiteral("Empt&y row"));
  EXPECT_EQ(w->rows()[0], (FileSet{QString(), QString(), QString(), QString()}));

  // Clear grid, then a file added fills the new row.
  vh::test::runCaptionedCommand(w, QStringLiteral("Add &row"));
  ASSERT_EQ(w->rows().size(), 2);
  prompts().queueAnswer(mb::Yes);
  vh::test::runCaptionedCommand(w, QStringLiteral("&Clear grid"));
  EXPECT_EQ(last(), "Clear temp grid of all data ?\r\n\r\nWarning! This step cannot be undone.");
  ASSERT_EQ(w->rows().size(), 1);
  EXPECT_EQ(w->rows()[0].title, "New Row");
  pickerAnswers(texts(QStringLiteral("Evening at the quay.rtf")));
  vh::test::runCaptionedCommand(w, QStringLiteral("Add &file name to row"));
  EXPECT_EQ(w->rows()[0].files, "Evening at the quay.rtf");
  EXPECT_EQ(w->rows()[0].paths, texts(QString()));

  // Deleting the only row leaves an empty grid; a file added makes a row.
  vh::test::runCaptionedCommand(w, QStringLiteral("&Delete row"));
  EXPECT_TRUE(w->rows().isEmpty());
  pickerAnswers(texts(QStringLiteral("Notes on the tides.txt")));
  vh::test::runCaptionedCommand(w, QStringLiteral("Add &file name to row"));
  ASSERT_EQ(w->rows().size(), 1);
  EXPECT_EQ(w->rows()[0].files, "Notes on the tides.txt");

  // Auto save on: closing writes the grid without a question.
  prompts().queueAnswer(mb::Yes);
  vh::test::runCaptionedCommand(w, QStringLiteral("Set &auto save"));
  EXPECT_EQ(last(), "Auto save grid on closing window ?\t\r\n\r\nCurrent value: NO\r\n");
  EXPECT_EQ(w->SetsOfFilesAutoSave, 1);
  const qsizetype before = prompts().messages.size();
  w->close();
  EXPECT_EQ(prompts().messages.size(), before);
  EXPECT_TRUE(readFile(QStringLiteral("Untitled.sof")).contains("]Col: 1\r\nNotes on the tides.txt\r\n]Col: 2\r\n"));
}

}  // namespace
}  // namespace vh::shelver
