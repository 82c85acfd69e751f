#include "corpus/search/r_workspace_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QApplication>
#include <QTest>
#include <QTextEdit>

#include "common/core/file_helpers.h"
#include "common/platform/widgets/text_control.h"
#include "common/testing/program_folder_fixture.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/ask_load_dialog.h"
#include "corpus/frame/help_tips_window.h"
#include "corpus/search/search_wiring.h"

namespace vh::corpus {
namespace {

class RWorkspaceTest : public vh::test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    copyFolder(QStringLiteral(VH_PROJECT_DIR "/corpus/sample"), QStringLiteral("Sample"));
    AskLoadDialog::setRunner([](AskLoadDialog &) {});
    frmQuickHelp::setRunner([](frmQuickHelp &) {});
    window = std::make_unique<CorpusMainWindow>();
    window->startUp({path("Sample/ZRN.VHX")});
    installSearchWiring(*window);
    prompts().messages.clear();
  }
  void TearDown() override {
    frmRworkspace::setRunner({});
    setFileDialogRunner({});
    window.reset();
    frmQuickHelp::setRunner({});
    AskLoadDialog::setRunner({});
    ProgramFolderTest::TearDown();
  }
  QString read(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString("<missing>");
  }
  std::unique_ptr<CorpusMainWindow> window;
};

TEST_F(RWorkspaceTest, TheMainMenuOpensTheScriptOfTheProgramFolderAndClosingSavesIt) {
  int opened = 0;
  frmRworkspace::setRunner([&](frmRworkspace &w) {
    ++opened;
    w.show();
    EXPECT_EQ(QFileInfo(w.scriptFile()).absolutePath(), QFileInfo(path("x")).absolutePath());
    EXPECT_EQ(QFileInfo(w.scriptFile()).fileName(), "R_Workspace.R");
    EXPECT_TRUE(w.windowTitle().startsWith("R workspace; file: "));
    w.RScriptText->setText(QStringLiteral("x <- c(1, 2)\r\nmean(x)"));
    w.close();
    EXPECT_FALSE(w.isVisible()) << (prompts().messages.isEmpty() ? "" : prompts().messages.last().text.toStdString());
  });
  window->menuAction(QStringLiteral("R &workspace"))->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(read(path("R_Workspace.R")), "x <- c(1, 2)\r\nmean(x)");
}

TEST_F(RWorkspaceTest, TheScriptTakesTheKeysAsSoonAsTheWindowOpens) {
  int opened = 0;
  frmRworkspace::setRunner([&](frmRworkspace &w) {
    ++opened;
    w.show();
    ASSERT_EQ(w.focusWidget(), w.RScriptText->editor());
    QTest::keyClicks(w.focusWidget(), QStringLiteral("y <- 3"));
    EXPECT_EQ(w.RScriptText->text(), QStringLiteral("y <- 3"));
    w.close();
  });
  window->menuAction(QStringLiteral("R &workspace"))->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(read(path("R_Workspace.R")), "y <- 3");
}

TEST_F(RWorkspaceTest, AHandOverIsAppendedAfterTheFilesText) {
  QFile f(path("R_Workspace.R"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("old <- 1\r\n");
  f.close();
  {
    frmRworkspace w(window->settings, QStringLiteral("new <- 2\r\n"));
    EXPECT_EQ(w.RScriptText->text(), QStringLiteral("old <- 1\r\nnew <- 2\r\n"));
    w.close();
  }
  EXPECT_EQ(read(path("R_Workspace.R")), "old <- 1\r\nnew <- 2\r\n");
}

TEST_F(RWorkspaceTest, SaveAddsTheExtensionOnceAndAFailedSaveKeepsTheWindowOpen) {
  frmRworkspace w(window->settings, QString());
  w.show();
  QApplication::setActiveWindow(&w);
  w.RScriptText->setText(QStringLiteral("y <- 3"));
  setFileDialogRunner([&](const FileDialogAsk &ask) {
    EXPECT_EQ(ask.title, "Save text to file");
    EXPECT_TRUE(ask.saving);
    return QStringList{path("test")};
  });
  QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(read(path("test.R")), "y <- 3");
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{path("other.r")}; });
  w.menuAction("mnuSave")->trigger();
  EXPECT_EQ(w.scriptFile(), path("other.r"));
  EXPECT_TRUE(QFile::exists(path("other.r")));

  // A file in a folder that does not exist: the message, and the text stays.
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{path("no/such/folder/x.R")}; });
  w.menuAction("mnuSave")->trigger();
  prompts().messages.clear();
  w.close();
  EXPECT_TRUE(w.isVisible());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.last().text.startsWith("The R workspace could not be saved:"));
  EXPECT_EQ(w.RScriptText->text(), QStringLiteral("y <- 3"));
}

TEST_F(RWorkspaceTest, OpenReplacesTheTextAndCtrlYViewsTheStorageArea) {
  QFile f(path("script.R"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("z <- 9");
  f.close();
  frmRworkspace w(window->settings, QStringLiteral("unsaved"));
  w.show();
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{path("script.R")}; });
  w.button("cmdOpenFile")->click();
  EXPECT_EQ(w.RScriptText->text(), QStringLiteral("z <- 9"));
  EXPECT_EQ(w.windowTitle(), "R workspace; file: " + path("script.R"));

  int storage = 0;
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), [&] { ++storage; });
  w.activateWindow();
  QApplication::setActiveWindow(&w);
  w.RScriptText->editor()->setFocus();
  QTest::keyClick(w.RScriptText->editor(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(storage, 1);
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), {});
  w.close();
}

// The text of the window is not lost when another script is opened: it
// goes to its own file first, as it would on closing; a text that cannot be
// saved stays, and the other file is not opened over it.
TEST_F(RWorkspaceTest, OpeningAnotherScriptSavesTheTextInTheWindowFirst) {
  QFile f(path("script.R"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("z <- 9");
  f.close();
  int opened = 0;
  frmRworkspace::setRunner([&](frmRworkspace &w) {
    ++opened;
    w.show();
    w.RScriptText->setText(QStringLiteral("typed <- 1"));
    setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{path("script.R")}; });
    w.button("cmdOpenFile")->click();
    EXPECT_EQ(read(path("R_Workspace.R")), "typed <- 1");
    EXPECT_EQ(w.RScriptText->text(), QStringLiteral("z <- 9"));

    // Its file cannot be written: the text and the file name stay.
    ASSERT_TRUE(QDir().mkpath(path("folder.R")));
    setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{path("folder.R")}; });
    w.menuAction("mnuSave")->trigger();
    w.RScriptText->setText(QStringLiteral("kept <- 2"));
    prompts().messages.clear();
    setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{path("R_Workspace.R")}; });
    w.menuAction("mnuOpenFile")->trigger();
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.startsWith("The R workspace could not be saved:"));
    EXPECT_EQ(w.RScriptText->text(), QStringLiteral("kept <- 2"));
    EXPECT_EQ(w.scriptFile(), path("folder.R"));
    setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{path("script.R")}; });
    w.menuAction("mnuSave")->trigger();
    w.close();
  });
  window->menuAction(QStringLiteral("R &workspace"))->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(read(path("script.R")), "kept <- 2");
}

// The save dialog itself puts the extension on a name typed without one,
// so that it is the dialog that asks before an existing script is replaced.
TEST_F(RWorkspaceTest, TheSaveDialogAddsTheExtensionBeforeItLooksForAFileToReplace) {
  std::optional<FileDialogRequest> asked;
  setFileDialogHook([&](const FileDialogRequest &r) -> std::optional<QString> {
    asked = r;
    return path("kept.R");
  });
  frmRworkspace w(window->settings, QString());
  w.show();
  w.RScriptText->setText(QStringLiteral("k <- 1"));
  w.menuAction("mnuSave")->trigger();
  setFileDialogHook({});
  ASSERT_TRUE(asked.has_value());
  EXPECT_EQ(asked->kind, FileDialogRequest::Save);
  EXPECT_EQ(asked->defaultSuffix, QStringLiteral("R"));
  EXPECT_EQ(read(path("kept.R")), "k <- 1");
  w.close();
}

// The window keys Alt+X, Alt+L, Alt+D and Alt+W reach their commands from
// the script text and type nothing into the script.
TEST_F(RWorkspaceTest, AltKeysInTheScriptAreTheWindowsKeys) {
  QStringList ran;
  const char *const commands[] = {"ExploreCurrentFolder", "DirectoryLister", "ToggleDesktop", "WebsiteList"};
  for (const char *c : commands)
    CorpusCommands::shared().provide(QString::fromLatin1(c), [&ran, c] { ran << QString::fromLatin1(c); });
  frmRworkspace w(window->settings, QStringLiteral("x <- 1"));
  w.show();
  QApplication::setActiveWindow(&w);
  w.RScriptText->editor()->setFocus();
  for (const Qt::Key k : {Qt::Key_X, Qt::Key_L, Qt::Key_D, Qt::Key_W})
    QTest::keyClick(w.RScriptText->editor(), k, Qt::AltModifier);
  EXPECT_EQ(ran, QStringList({"ExploreCurrentFolder", "DirectoryLister", "ToggleDesktop", "WebsiteList"}));
  EXPECT_EQ(w.RScriptText->text(), QStringLiteral("x <- 1"));
  for (const char *c : commands) CorpusCommands::shared().provide(QString::fromLatin1(c), {});
  w.close();
}

// Ctrl+1 in the script opens the program's font dialog; the choice becomes the script's font and is kept in the settings.
TEST_F(RWorkspaceTest, CtrlOneChoosesTheScriptsFont) {
  QStringList asked;
  setFontDialogRunner([&](const QFont &initial, QWidget *) -> std::optional<QFont> {
    asked << initial.family();
    QFont f(QStringLiteral("DejaVu Sans Mono"));
    f.setPointSize(14);
    return f;
  });
  frmRworkspace w(window->settings, QStringLiteral("x <- 1"));
  w.show();
  QApplication::setActiveWindow(&w);
  w.RScriptText->editor()->setFocus();
  QTest::keyClick(w.RScriptText->editor(), Qt::Key_1, Qt::ControlModifier);
  setFontDialogRunner({});
  EXPECT_EQ(asked.size(), 1);
  EXPECT_EQ(window->settings.text(r_line::FontName), QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(window->settings.number(r_line::FontSize), 14);
  EXPECT_EQ(w.RScriptText->fontName(), QStringLiteral("DejaVu Sans Mono"));
  EXPECT_EQ(w.RScriptText->text(), QStringLiteral("x <- 1"));
  w.close();
}

// A script whose lines end in LF alone opens with a paragraph a line (a
// line break inside one paragraph would lay a long script out for ever), and
// its save writes CR LF line ends, as it always has.
TEST_F(RWorkspaceTest, OpenPutsTheLinesOfAnLfOnlyScriptInAsParagraphs) {
  QFile f(path("lf.R"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("x <- 1\ny <- 2\n\nplot(x, y)");
  f.close();
  frmRworkspace w(window->settings, QString());
  w.show();
  setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{path("lf.R")}; });
  w.button("cmdOpenFile")->click();
  EXPECT_EQ(w.RScriptText->document()->blockCount(), 4);
  EXPECT_EQ(w.RScriptText->text(), QStringLiteral("x <- 1\r\ny <- 2\r\n\r\nplot(x, y)"));
  w.menuAction("mnuSave")->trigger();
  EXPECT_EQ(read(path("lf.R")), QStringLiteral("x <- 1\r\ny <- 2\r\n\r\nplot(x, y)"));
  w.close();
}

// A script keeps the encoding it came in, and what is typed into it is
// saved whole: a character Windows-1252 cannot hold turns the file into
// UTF-8 rather than into a "?".
TEST_F(RWorkspaceTest, TheScriptKeepsItsEncodingAndEveryTypedCharacter) {
  struct Case {
    const char *name;
    QByteArray file;      // the script before ("" for none)
    QString shown;        // its text in the window
    QString typed;        // typed at its end
    QByteArray saved;     // the file after closing
  };
  const QList<Case> cases = {
      {"Windows-1252 stays", QByteArray("caf\xe9 <- 1\r\n"), QString::fromUtf8("café <- 1\r\n"), QString(),
       QByteArray("caf\xe9 <- 1\r\n")},
      {"UTF-8 stays", QByteArray("x <- \"Zo\xc3\xab \xc5\x91\"\r\n"), QString::fromUtf8("x <- \"Zoë ő\"\r\n"),
       QString::fromUtf8("# Ω"), QByteArray("x <- \"Zo\xc3\xab \xc5\x91\"\r\n# \xce\xa9")},
      {"typed beyond Windows-1252", QByteArray(), QString(), QString::fromUtf8("# Zoë → ő"),
       QByteArray("# Zo\xc3\xab \xe2\x86\x92 \xc5\x91")},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(path("R_Workspace.R"));
    if (!c.file.isEmpty()) {
      QFile f(path("R_Workspace.R"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(c.file);
    }
    int opened = 0;
    frmRworkspace::setRunner([&](frmRworkspace &w) {
      ++opened;
      w.show();
      QApplication::setActiveWindow(&w);
      EXPECT_EQ(w.RScriptText->text(), c.shown);
      w.RScriptText->editor()->moveCursor(QTextCursor::End);
      // Typed as a keyboard layout gives them, a character a key.
      for (const QChar ch : c.typed) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w.RScriptText->editor(), &press);
      }
      w.close();
      EXPECT_FALSE(w.isVisible());
    });
    window->menuAction(QStringLiteral("R &workspace"))->trigger();
    EXPECT_EQ(opened, 1);
    QFile f(path("R_Workspace.R"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), c.saved);
  }
}

// A file that holds no plain text is never taken for the script: the
// window could not show it, and closing would write its text over it.
TEST_F(RWorkspaceTest, AFileWithoutPlainTextIsNotTakenForTheScript) {
  const QByteArray binary("PK\x03\x04\x00\x00\x08\x00\x01\x02 not text\x00\xff", 19);
  const auto writeBinary = [&](const QString &file) {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(binary);
  };
  const auto contents = [](const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  };

  // Opened from the script's own line of the settings: no file until one is
  // chosen with Ctrl+S.
  writeBinary(path("R_Workspace.R"));
  int opened = 0;
  frmRworkspace::setRunner([&](frmRworkspace &w) {
    ++opened;
    w.show();
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.first().text.startsWith("This file holds no plain text and cannot be edited here:"));
    EXPECT_TRUE(prompts().messages.first().text.contains(path("R_Workspace.R")));
    EXPECT_EQ(w.RScriptText->text(), QString());
    EXPECT_EQ(w.windowTitle(), "R workspace; file: ");
    w.RScriptText->setText(QStringLiteral("y <- 2"));
    prompts().messages.clear();
    w.close();
    EXPECT_TRUE(w.isVisible());
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.startsWith("The default file name is empty."));
    setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{path("chosen.R")}; });
    w.menuAction("mnuSave")->trigger();
    w.close();
    EXPECT_FALSE(w.isVisible());
  });
  window->menuAction(QStringLiteral("R &workspace"))->trigger();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(contents(path("R_Workspace.R")), binary);
  EXPECT_EQ(contents(path("chosen.R")), QByteArray("y <- 2"));

  // Chosen with "&Open file": refused, and the window keeps its text and file.
  writeBinary(path("other.R"));
  prompts().messages.clear();
  frmRworkspace::setRunner([&](frmRworkspace &w) {
    w.show();
    EXPECT_EQ(w.RScriptText->text(), QStringLiteral("y <- 2"));
    setFileDialogRunner([&](const FileDialogAsk &) { return QStringList{path("other.R")}; });
    QApplication::setActiveWindow(&w);
    QTest::keyClick(w.RScriptText->editor(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_FALSE(prompts().messages.isEmpty());
    EXPECT_TRUE(prompts().messages.last().text.startsWith("This file holds no plain text and cannot be edited here:"));
    EXPECT_EQ(w.scriptFile(), path("chosen.R"));
    EXPECT_EQ(w.RScriptText->text(), QStringLiteral("y <- 2"));
    w.close();
  });
  window->menuAction(QStringLiteral("R &workspace"))->trigger();
  setFileDialogRunner({});
  EXPECT_EQ(contents(path("other.R")), binary);
}

}  // namespace
}  // namespace vh::corpus
