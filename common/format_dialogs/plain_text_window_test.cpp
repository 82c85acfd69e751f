#include "common/format_dialogs/plain_text_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <sys/stat.h>

#include "common/platform/system/test_write_limit.h"
#include "common/testing/pipe_feeder.h"
#include "common/testing/program_folder_fixture.h"
#include "common/core/host.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/positional_settings.h"
#include "common/text_windows/closing_box.h"
#include "common/text_windows/find_string_dialog.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/search_halt_bar.h"

namespace vh {
namespace {

class PlainTextWindowTest : public test::ProgramFolderTest {};

TEST_F(PlainTextWindowTest, SavesInTheFilesOwnEncodingAndLineEnds) {
  struct Case {
    const char *what;
    QByteArray before, after;
  };
  const Case cases[] = {
      {"CR LF, Windows-1252", "caf\xE9\r\nbar\r\n", "caf\xE9\r\nBbar\r\n"},
      {"LF, UTF-8 with its mark", "\xEF\xBB\xBF\xC3\xA9\nbar\n", "\xEF\xBB\xBF\xC3\xA9\nBbar\n"},
      {"CR alone", "x\rbar", "x\rBbar"},
  };
  int n = 0;
  for (const Case &c : cases) {
    const QString file = writeFile(QStringLiteral("p%1.htm").arg(n++), c.before);
    frm_RTF_ASC w(file);
    QTextCursor cursor = w.ThisTextCtrl->textCursor();
    cursor.movePosition(QTextCursor::NextBlock);
    w.ThisTextCtrl->setTextCursor(cursor);
    w.ThisTextCtrl->insertPlainText("B");
    EXPECT_TRUE(w.altered()) << c.what;
    EXPECT_TRUE(w.SaveText()) << c.what;
    EXPECT_EQ(readFile(QStringLiteral("p%1.htm").arg(n - 1)), c.after) << c.what;
    EXPECT_FALSE(w.altered()) << c.what;
  }
}

TEST_F(PlainTextWindowTest, AFileReadInexactlyOrASaveThatFailsIsSaidAndNothingIsLost) {
  const QByteArray mixed("one\r\ntwo\nthree");
  const QString file = writeFile("mixed.txt", mixed);
  frm_RTF_ASC w(file);
  w.ThisTextCtrl->insertPlainText("x");
  EXPECT_FALSE(w.SaveText());
  EXPECT_EQ(readFile("mixed.txt"), mixed);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("This file could not be read exactly"));

  const QByteArray big = QByteArray(4096, 'a') + "\r\n";
  const QString bigFile = writeFile("big.txt", big);
  frm_RTF_ASC b(bigFile);
  b.ThisTextCtrl->insertPlainText("x");
  prompts().clear();
  {
    test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    EXPECT_FALSE(b.SaveText());
  }
  EXPECT_EQ(readFile("big.txt"), big);
  EXPECT_TRUE(b.altered()) << "closing asks again";
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The file could not be saved:"));
}

TEST_F(PlainTextWindowTest, TheSearchBarQuitsOnlyOnYes) {
  const QString file = writeFile("a.htm", "<p>harbour</p>");
  frm_RTF_ASC w(file);
  w.ShowSearchBar("harbour");
  w.selectFind(3, 7);
  EXPECT_EQ(w.ThisTextCtrl->textCursor().selectedText(), "harbour");
  prompts().queueAnswer(mb::No);
  w.searchBar->cmdQuitSearch->click();
  EXPECT_FALSE(w.searchCancelled());
  prompts().queueAnswer(mb::Yes);
  w.searchBar->cmdQuitSearch->click();
  EXPECT_TRUE(w.searchCancelled());
}

TEST_F(PlainTextWindowTest, AltFOpensTheFindDialogAndAltNFindsNextDespiteTheFileMenusLetter) {
  const QString file = writeFile("c.htm", "one harbour two harbour");
  frm_RTF_ASC w(file);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.ThisTextCtrl->setFocus();
  int dialogs = 0;
  frmFindString::setRunner([&](frmFindString &) { ++dialogs; });
  QTest::keyClick(w.ThisTextCtrl, Qt::Key_F, Qt::AltModifier);
  frmFindString::setRunner({});
  EXPECT_EQ(dialogs, 1);
  findDialogState() = FindDialogState{};
  findDialogState().lastFindString = "harbour";
  QTextCursor start = w.ThisTextCtrl->textCursor();
  start.setPosition(0);
  w.ThisTextCtrl->setTextCursor(start);
  QTest::keyClick(w.ThisTextCtrl, Qt::Key_N, Qt::AltModifier);
  EXPECT_EQ(w.ThisTextCtrl->textCursor().selectionStart(), 4);
  EXPECT_EQ(w.ThisTextCtrl->textCursor().selectedText(), "harbour");
  findDialogState() = FindDialogState{};
}

TEST_F(PlainTextWindowTest, GotoNextFileAndQuitSearchCloseTheWindowOrAskWithASearch) {
  const QString file = writeFile("b.htm", "<p>harbour</p>");
  frm_RTF_ASC plain(file);
  plain.show();
  EXPECT_EQ(plain.mnuNextFile->shortcut(), QKeySequence("Ctrl+G"));
  plain.mnuQuitSearch->trigger();
  EXPECT_FALSE(plain.isVisible()) << "no search: the window closes";
  EXPECT_TRUE(prompts().messages.isEmpty());

  frm_RTF_ASC halted(file);
  halted.ShowSearchBar("harbour");
  halted.show();
  EXPECT_TRUE(halted.mnuQuitSearch->shortcut().isEmpty()) << "the bar holds the key";
  prompts().queueAnswer(mb::Yes);
  halted.mnuQuitSearch->trigger();
  EXPECT_TRUE(halted.searchCancelled());
  EXPECT_FALSE(halted.isVisible());
}

TEST_F(PlainTextWindowTest, AnAlteredTextIsAskedForOnceHoweverTheWindowCloses) {
  const QString file = writeFile("c.htm", "<p>harbour</p>");
  struct Case {
    const char *how;
    int decision;
    bool escape;  // Escape rather than the window's frame
    bool staysOpen;
  } cases[] = {{"frame, No", closedecision::NoSave, false, false},
               {"frame, Cancel", closedecision::Cancel, false, true},
               {"Escape, No", closedecision::NoSave, true, false},
               {"Escape, Cancel", closedecision::Cancel, true, true}};
  for (const Case &c : cases) {
    frm_RTF_ASC w(file);
    w.show();
    w.ThisTextCtrl->insertPlainText("x");
    int asked = 0;
    setClosingBoxRunner([&](QWidget *) {
      ++asked;
      Host::current().setValue(QStringLiteral("CloseFileDecision"), c.decision);
    });
    if (c.escape)
      QTest::keyClick(&w, Qt::Key_Escape);
    else
      w.close();
    setClosingBoxRunner({});
    EXPECT_EQ(asked, 1) << c.how;
    EXPECT_EQ(w.isVisible(), c.staysOpen) << c.how;
    EXPECT_EQ(readFile("c.htm"), "<p>harbour</p>") << c.how;
  }
}

TEST_F(PlainTextWindowTest, ABlankTypedAloneLeavesTheTextUnalteredALetterAltersIt) {
  const QString file = writeFile("typed.htm", "<p>harbour</p>");
  struct Case {
    const char *what;
    QList<Qt::Key> keys;
    bool altered;
  } cases[] = {{"a blank", {Qt::Key_Space}, false},
               {"two blanks", {Qt::Key_Space, Qt::Key_Space}, false},
               {"a letter", {Qt::Key_A}, true},
               {"a letter, then a blank", {Qt::Key_A, Qt::Key_Space}, true}};
  for (const Case &c : cases) {
    frm_RTF_ASC w(file);
    w.show();
    w.ThisTextCtrl->setFocus();
    for (Qt::Key k : c.keys) QTest::keyClick(w.ThisTextCtrl, k);
    EXPECT_EQ(w.altered(), c.altered) << c.what;
    EXPECT_TRUE(w.ThisTextCtrl->toPlainText().size() > 14) << c.what << ": the keys are typed all the same";
    int asked = 0;
    setClosingBoxRunner([&](QWidget *) {
      ++asked;
      Host::current().setValue(QStringLiteral("CloseFileDecision"), closedecision::NoSave);
    });
    w.mnuNextFile->trigger();
    setClosingBoxRunner({});
    EXPECT_EQ(asked, c.altered ? 1 : 0) << c.what;
  }
  EXPECT_EQ(readFile("typed.htm"), "<p>harbour</p>");
}

TEST_F(PlainTextWindowTest, APipeIsNeverReadAsTheFileNorWrittenOver) {
  const QString fifo = path("pipe.htm");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
  std::unique_ptr<frm_RTF_ASC> w;
  {
    test::PipeFeeder feeder(fifo);
    w = std::make_unique<frm_RTF_ASC>(fifo);
  }
  EXPECT_TRUE(w->ThisTextCtrl->toPlainText().isEmpty()) << "nothing read from the pipe";
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith("The file could not be read:")) << prompts().messages[0].text.toStdString();
  EXPECT_TRUE(prompts().messages[0].text.contains(notAFileReason()));
  w->ThisTextCtrl->insertPlainText("typed");
  EXPECT_FALSE(w->SaveText());
  EXPECT_TRUE(w->altered());
  EXPECT_TRUE(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile()) << "the pipe stays a pipe";
}

TEST_F(PlainTextWindowTest, AFileReadInexactlyIsNotSavedOverUnderAnotherNameForIt) {
  const QByteArray mixed("one\r\ntwo\nthree");
  writeFile("mixed.txt", mixed);
  ASSERT_TRUE(QFile::link(path("mixed.txt"), path("link.txt")));
  const QString aliases[] = {folder() + "/./mixed.txt", folder() + "/sub/../mixed.txt", path("link.txt")};
  QDir(folder()).mkdir("sub");
  for (const QString &alias : aliases) {
    frm_RTF_ASC w(path("mixed.txt"));
    w.ThisTextCtrl->insertPlainText("x");
    setTextWindowPicker([&](const TextWindowPick &) -> std::optional<QString> { return alias; });
    EXPECT_FALSE(w.SaveAs()) << alias.toStdString();
    setTextWindowPicker({});
    EXPECT_EQ(readFile("mixed.txt"), mixed) << alias.toStdString();
    EXPECT_EQ(w.FilePath, path("mixed.txt")) << alias.toStdString();
    EXPECT_TRUE(w.altered()) << alias.toStdString();
  }
}

TEST_F(PlainTextWindowTest, AMissingFileIsMadeBySaveAndAPathUnderAFileFailsAsSaid) {
  struct Case {
    const char *name;
    bool saves;
  } cases[] = {{"new.htm", true}, {"plain/new.htm", false}};
  writeFile("plain", "a regular file, no folder");
  for (const Case &c : cases) {
    prompts().clear();
    frm_RTF_ASC w(path(c.name));
    w.ThisTextCtrl->insertPlainText("typed");
    EXPECT_EQ(w.SaveText(), c.saves) << c.name;
    EXPECT_EQ(w.altered(), !c.saves) << c.name;
    ASSERT_FALSE(prompts().messages.isEmpty()) << c.name;
    if (c.saves) {
      EXPECT_EQ(readFile(c.name), "typed");
    } else {
      EXPECT_TRUE(prompts().messages.last().text.startsWith("The file could not be saved:"))
          << prompts().messages.last().text.toStdString();
    }
    EXPECT_EQ(readFile("plain"), "a regular file, no folder");
  }
}

}  // namespace
}  // namespace vh
