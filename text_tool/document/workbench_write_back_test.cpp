// What the document windows and the secondary text window write over: a
// file open in another window, or reached through a link to one, is never
// written over by the other window; a plain text whose lines end in more
// than one way is never saved over itself.

#include <QDir>
#include <QTimer>
#include <csignal>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <gtest/gtest.h>

#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/text_editor_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

using text_editor::frm_RTF_ASC;

const QString kOtherWindow = QStringLiteral("This file is open in another window:\r\n\r\n");

TEST_F(WorkbenchTest, LinesEndingInMoreThanOneWayAreNotSavedOverTheirFile) {
  const struct {
    const char *name;
    QByteArray bytes;
  } cases[] = {
      {"crlf_lf.txt", "a\r\nb\nc\r\n"},
      {"cr_lf.txt", "a\rb\n"},
      {"all_three.txt", "a\r\nb\nc\rd"},
  };
  start();
  for (const auto &c : cases) {
    const QString file = writeFile(c.name, c.bytes);
    openEach({file});
    ASSERT_EQ(active()->Caption(), file) << c.name;
    type(QStringLiteral("x"));
    const qsizetype said = prompts().messages.size();
    answers.push_back(std::nullopt);  // no other name chosen
    ASSERT_TRUE(trigger("MenuFile_Save"));
    EXPECT_EQ(readFile(file), c.bytes) << c.name;
    EXPECT_TRUE(active()->rtfRichTextBox1->dataChanged()) << c.name;
    ASSERT_GT(prompts().messages.size(), said) << c.name;
    EXPECT_TRUE(prompts().messages[said].text.contains(QStringLiteral("end in more than one way"))) << c.name;
    // Under another name the text is written, its file stays.
    const QString copy = path(QStringLiteral("copy_") + c.name);
    answers.push_back(DialogAnswer{{copy}});
    ASSERT_TRUE(trigger("MenuFile_SaveAs"));
    EXPECT_TRUE(QFile::exists(copy)) << c.name;
    EXPECT_FALSE(active()->rtfRichTextBox1->dataChanged()) << c.name;
    EXPECT_EQ(readFile(file), c.bytes) << c.name;
  }
}

// Characters the text control takes for line ends would come back as line
// breaks: such a file is not saved over, in a document window nor in the
// text window.
TEST_F(WorkbenchTest, LineEndCharactersInATextAreNotSavedOverAsLineBreaks) {
  const char *const characters[] = {"\xE2\x80\xA8", "\xE2\x80\xA9", "\xEF\xB7\x90", "\xEF\xB7\x91"};
  start();
  int n = 0;
  for (const char *c : characters) {
    const QByteArray bytes = QByteArray("gr\xC3\xBC\xC3\x9F") + c + "e\r\nzwei\r\n";
    const QString file = writeFile(QStringLiteral("s%1.txt").arg(++n), bytes);
    openEach({file});
    ASSERT_EQ(active()->Caption(), file);
    type(QStringLiteral("x"));
    const qsizetype said = prompts().messages.size();
    answers.push_back(std::nullopt);
    ASSERT_TRUE(trigger("MenuFile_Save"));
    EXPECT_EQ(readFile(file), bytes) << n;
    EXPECT_TRUE(active()->rtfRichTextBox1->dataChanged()) << n;
    ASSERT_GT(prompts().messages.size(), said) << n;
    EXPECT_TRUE(prompts().messages[said].text.contains(QStringLiteral("takes for line ends"))) << n;
  }
  // The text window reads the file as it is and likewise keeps it.
  const QByteArray bytes = QByteArray("a\xE2\x80\xA8" "b\r\n");
  const QString file = writeFile("window.txt", bytes);
  frm_RTF_ASC::setRunner([&](frm_RTF_ASC &w) {
    EXPECT_FALSE(w.mayWriteOver());
    closingAnswer = 0;
    w.close();
  });
  Host::current().setValue(QStringLiteral("TextWindowFile"), file);
  Host::current().setValue(QStringLiteral("TextWindowMode"), 0);
  Host::current().showTextWindow();
  frm_RTF_ASC::setRunner({});
  EXPECT_EQ(readFile(file), bytes);
}

TEST_F(WorkbenchTest, AFileReachedThroughALinkIsTheOpenFile) {
  const QString file = writeFile("texts/real.txt", "real\r\n");
  ASSERT_TRUE(QFile::link(file, path("link.txt")));
  ASSERT_TRUE(QFile::link(path("texts"), path("folder_link")));
  start({file});
  for (const QString &other : {path("link.txt"), path("folder_link/real.txt")}) {
    prompts().clear();
    answers.push_back(DialogAnswer{{other}});
    ASSERT_TRUE(trigger("MenuFile_OpenFile"));
    EXPECT_EQ(openTexts(), 1) << other.toStdString();
    ASSERT_FALSE(prompts().messages.isEmpty()) << other.toStdString();
    EXPECT_EQ(prompts().messages[0].text, QStringLiteral("This file already loaded: \r\n\r\n") + other + "\r\n");
  }
}

TEST_F(WorkbenchTest, SaveAsNeverWritesOverTheFileOfAnotherWindow) {
  const QString a = writeFile("a.txt", "first\r\n");
  const QString b = writeFile("b.txt", "second\r\n");
  ASSERT_TRUE(QFile::link(a, path("link_to_a.txt")));
  start({a});
  openEach({b});
  ASSERT_EQ(active()->Caption(), b);
  type(QStringLiteral("x"));
  for (const QString &target : {a, path("link_to_a.txt")}) {
    prompts().clear();
    answers.push_back(DialogAnswer{{target}});
    ASSERT_TRUE(trigger("MenuFile_SaveAs"));
    EXPECT_EQ(readFile(a), QByteArray("first\r\n")) << target.toStdString();
    EXPECT_EQ(active()->Caption(), b);
    EXPECT_TRUE(active()->rtfRichTextBox1->dataChanged());
    ASSERT_EQ(prompts().messages.size(), 1) << target.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.startsWith(kOtherWindow + a)) << target.toStdString();
  }
  // Its own file and a new one it still writes.
  ASSERT_TRUE(trigger("MenuFile_Save"));
  EXPECT_EQ(readFile(b), QByteArray("xsecond\r\n"));
  answers.push_back(DialogAnswer{{path("c.txt")}});
  ASSERT_TRUE(trigger("MenuFile_SaveAs"));
  EXPECT_EQ(readFile(path("c.txt")), QByteArray("xsecond\r\n"));
}

// Ctrl+F12's backup copy beside the file is not written over a copy of
// that name that a window holds.
TEST_F(WorkbenchTest, CtrlF12LeavesABackupCopyThatIsOpenInAWindow) {
  const QString file = writeFile("a.txt", "text\r\n");
  const QString copy = writeFile("a_(backup).txt", "older copy, edited\r\n");
  start({file});
  openEach({copy});
  ASSERT_EQ(openTexts(), 2);
  frame->showDocument(inSlot(1));
  ASSERT_EQ(active()->Caption(), file);
  type(QStringLiteral("x"));
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_F12, Qt::ControlModifier);
  QApplication::processEvents();
  EXPECT_EQ(readFile(file), QByteArray("xtext\r\n"));
  EXPECT_EQ(readFile(copy), QByteArray("older copy, edited\r\n"));
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_EQ(prompts().messages.back().text,
            QStringLiteral("The backup copy is not written, since this file is open in a window:\r\n\r\n") + copy);
}

// An interval backup of a text that for the moment holds a character its
// code page has not is written in UTF-8; the text's own file keeps its
// code page once the character has gone again.
TEST_F(WorkbenchTest, AnIntervalBackupLeavesTheEncodingOfTheTextsFile) {
  const QString file = writeFile("a.txt", QByteArray("caf\xE9\r\n"));
  QDir().mkpath(path("bk"));
  frame->GLOBAL.settings.set(line::BackupFolder, path("bk"));
  frame->GLOBAL.settings.set(line::BackupInterval, 1);
  start({file});
  {
    // Typed as a key that gives the character.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(QChar(0x03A9)));
    QApplication::sendEvent(active()->rtfRichTextBox1->editor(), &press);
    QApplication::processEvents();
  }
  ASSERT_TRUE(active()->rtfRichTextBox1->dataChanged());
  Workbench &g = frame->GLOBAL;
  g.BackupCounter = 1;
  inSlot(1)->Timer1_Timer(60000);
  EXPECT_EQ(readFile("bk/VH_Workbench_BackUp_1.ASC"), QByteArray("\xCE\xA9" "caf\xC3\xA9\r\n"));
  QTest::keyClick(active()->rtfRichTextBox1->editor(), Qt::Key_Backspace);
  ASSERT_TRUE(trigger("MenuFile_Save"));
  EXPECT_EQ(readFile(file), QByteArray("caf\xE9\r\n"));
}

// "Show info after saving file": the information follows a save that
// wrote the file, never one that failed.
TEST_F(WorkbenchTest, TheInformationAfterSavingFollowsOnlyASaveThatWroteTheFile) {
  const QString file = writeFile("a.txt", "a\r\n");
  frame->GLOBAL.settings.set(line::ShowInfoAfterSaving, 1);
  int infos = 0;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    ++infos;
    w.close();
  });
  start({file});
  type(QStringLiteral("x"));
  // Where the file was, a folder now stands: nothing can be written there.
  ASSERT_TRUE(QFile::remove(file));
  ASSERT_TRUE(QDir().mkpath(file));
  ASSERT_TRUE(trigger("MenuFile_Save"));
  EXPECT_EQ(infos, 0);
  EXPECT_TRUE(active()->rtfRichTextBox1->dataChanged());
  ASSERT_FALSE(prompts().messages.isEmpty());
  EXPECT_TRUE(prompts().messages.back().text.startsWith(QStringLiteral("File: ") + file));
  ASSERT_TRUE(QDir().rmdir(file));
  ASSERT_TRUE(trigger("MenuFile_Save"));
  EXPECT_EQ(infos, 1);
  EXPECT_EQ(readFile(file), QByteArray("xa\r\n"));
  frmTxtInfo::setRunner(nullptr);
}

// The secondary text window on a file that a document window holds, as the
// recent files, templates or file information show it.
class TextWindowWriteTest : public WorkbenchTest {
 protected:
  void showTextWindow(const QString &file, std::function<void(frm_RTF_ASC &)> drive) {
    int shown = 0;
    frm_RTF_ASC::setRunner([&](frm_RTF_ASC &w) {
      ++shown;
      w.show();
      w.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
      drive(w);
    });
    setTextWindowPicker([this](const TextWindowPick &) -> std::optional<QString> {
      if (savePicks.empty()) return std::nullopt;
      const QString next = savePicks.front();
      savePicks.pop_front();
      return next;
    });
    Host::current().setValue(QStringLiteral("TextWindowFile"), file);
    Host::current().setValue(QStringLiteral("TextWindowMode"), 0);
    Host::current().showTextWindow();
    setTextWindowPicker({});
    frm_RTF_ASC::setRunner({});
    EXPECT_EQ(shown, 1);
  }
  std::deque<QString> savePicks;
};

// The session's end with an altered text in the text window asks about
// that text once; kept open, the window and the program stay, and the
// text can still be saved.
TEST_F(TextWindowWriteTest, TheSessionsEndAsksAboutTheTextWindowsAlteredText) {
  const QString file = writeFile("a.txt", "text\r\n");
  start();
  frame->WatchForTermination();
  bool openAfterQuestion = false;
  int questionsThen = 0;
  frm_RTF_ASC::setRunner([&](frm_RTF_ASC &w) {
    // Shown modally, as the program shows it.
    QTimer::singleShot(0, &w, [&] {
      w.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
      QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_Z);
      EXPECT_TRUE(w.hasChanges());
      closingAnswer = -1;  // "&Cancel"
      ::raise(SIGTERM);
    });
    QTimer::singleShot(1000, &w, [&] {
      openAfterQuestion = w.isVisible();
      questionsThen = closingQuestions;
      // Saved now, it closes without a question.
      w.SaveCurrentFile();
      w.close();
    });
    w.exec();
  });
  Host::current().setValue(QStringLiteral("TextWindowFile"), file);
  Host::current().setValue(QStringLiteral("TextWindowMode"), 0);
  Host::current().showTextWindow();
  frm_RTF_ASC::setRunner({});
  EXPECT_EQ(questionsThen, 1);
  EXPECT_TRUE(openAfterQuestion);
  EXPECT_EQ(closingQuestions, 1);
  EXPECT_EQ(readFile(file), QByteArray("ztext\r\n"));
  QApplication::processEvents();
  EXPECT_TRUE(frame->isVisible());
}

TEST_F(TextWindowWriteTest, TheTextWindowNeverWritesOverAFileADocumentWindowHolds) {
  const QString a = writeFile("a.txt", "held\r\n");
  const QString free = writeFile("free.txt", "free\r\n");
  ASSERT_TRUE(QFile::link(a, path("link_to_a.txt")));
  start({a});
  for (const QString &shown : {a, path("link_to_a.txt")}) {
    prompts().clear();
    showTextWindow(shown, [&](frm_RTF_ASC &w) {
      QTest::keyClick(w.ThisTextCtrl->editor(), Qt::Key_Z);
      // "&Save" from its menu asks for another name; the held file is
      // refused there too, and "Sa&ve as..." then writes "free.txt".
      const auto run = [&w](const QString &caption) {
        for (QAction *menu : w.menuBar->actions())
          for (QAction *item : menu->menu() ? menu->menu()->actions() : QList<QAction *>())
            if (item->text() == caption) item->trigger();
      };
      savePicks = {a};
      run(QStringLiteral("&Save"));
      EXPECT_EQ(readFile(a), QByteArray("held\r\n"));
      EXPECT_TRUE(w.hasChanges());
      EXPECT_EQ(w.windowTitle(), shown);
      savePicks = {free};
      run(QStringLiteral("Sa&ve as..."));
      EXPECT_EQ(w.windowTitle(), free);
      EXPECT_FALSE(w.hasChanges());
      w.close();
    });
    EXPECT_EQ(readFile(free), QByteArray("zheld\r\n"));
    const QStringList texts = messageTexts();
    ASSERT_EQ(texts.size(), 2) << texts.join(" / ").toStdString();
    EXPECT_TRUE(texts[0].startsWith(kOtherWindow + a));
    EXPECT_TRUE(texts[1].startsWith(kOtherWindow + a));
    writeFile("free.txt", "free\r\n");
  }
  // The document window's text is still its file's.
  EXPECT_EQ(active()->rtfRichTextBox1->text(), QStringLiteral("held\r\n"));
}

// The text window's Save as shows the file dialog under its own title,
// not under the title the document window's save gave it last.
TEST_F(WorkbenchTest, TheTextWindowsSaveAsDialogHasItsOwnTitle) {
  const QString a = writeFile("a.txt", "a\r\n");
  const QString b = writeFile("b.txt", "b\r\n");
  start({a});
  answers.push_back(std::nullopt);
  ASSERT_TRUE(trigger("MenuFile_SaveAs"));  // the document window's dialog, cancelled
  QStringList titles;
  frmMyGetFile::setRunner([&](frmMyGetFile &d) {
    titles << d.windowTitle();
    d.cmdNoLoad->click();
  });
  frm_RTF_ASC::setRunner([&](frm_RTF_ASC &w) {
    w.show();
    w.findChild<QPushButton *>(QStringLiteral("cmdSaveAs"))->click();
    w.close();
  });
  Host::current().setValue(QStringLiteral("TextWindowFile"), b);
  Host::current().setValue(QStringLiteral("TextWindowMode"), 0);
  Host::current().showTextWindow();
  frm_RTF_ASC::setRunner({});
  frmMyGetFile::setRunner(nullptr);
  ASSERT_EQ(titles.size(), 1);
  EXPECT_TRUE(titles[0].startsWith(QStringLiteral("Save view file to disk"))) << titles[0].toStdString();
}

}  // namespace
}  // namespace vh::workbench::test
