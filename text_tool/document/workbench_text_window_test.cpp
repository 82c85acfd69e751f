// The secondary text window as the open command reaches it: a file named
// ".doc" that the user keeps out of the word processor ("No") shows there.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStandardPaths>
#include <QTextCursor>

#include "common/core/overwrite_prompt.h"
#include "common/core/status_panel.h"
#include "common/file_dialogs/drafts_window.h"
#include "common/text_windows/closing_box.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/file_pick.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/format_dialogs/text_editor_window.h"
#include "common/text_windows/held_word_list.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/block_buffers_window.h"
#include "text_tool/document/test_workbench.h"

namespace vh::workbench::test {
namespace {

using text_editor::frm_RTF_ASC;

QStringList menuCaptions(const QMenuBar *bar) {
  QStringList out;
  for (QAction *menu : bar->actions()) {
    out << menu->text();
    if (menu->menu())
      for (QAction *item : menu->menu()->actions()) out << QStringLiteral("  ") + item->text();
  }
  return out;
}

class TextWindowTest : public WorkbenchTest {
 protected:
  // Opens `file` through File > "Open a text / texts..." with the Word
  // question answered "No"; `drive` acts on the window while it is shown.
  void openInTextWindow(const QString &file, std::function<void(frm_RTF_ASC &)> drive) {
    start();
    answers.push_back(DialogAnswer{{file}});
    prompts().queueAnswer(mb::No);
    int shown = 0;
    frm_RTF_ASC::setRunner([&](frm_RTF_ASC &w) {
      ++shown;
      // Shown, so that its menu keys work as they do for the user.
      w.show();
      w.activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
      drive(w);
    });
    // The window's save dialog answers with the names the test gives.
    setTextWindowPicker([this](const TextWindowPick &pick) -> std::optional<QString> {
      picks << pick.title;
      if (savePicks.empty()) return std::nullopt;
      const QString next = savePicks.front();
      savePicks.pop_front();
      return next;
    });
    trigger("MenuFile_OpenFile");
    setTextWindowPicker({});
    frm_RTF_ASC::setRunner({});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(openTexts(), 0);
  }
  std::deque<QString> savePicks;
  QStringList picks;
  static void key(frm_RTF_ASC &w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(w.ThisTextCtrl->editor(), k, mods);
  }
};

TEST_F(TextWindowTest, OpensFromTheOpenCommandWithItsOwnMenusAndSavesRichTextByItsContent) {
  // Rich text under a Word name: the content decides.
  const QString file = writeFile("notes.doc", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Dear \\b all\\b0\\par}");
  frame->GLOBAL.settings.set(line::ReturnString1, QStringLiteral("Regards"));
  // The status pictures of the program folder.
  writeFile("is_alter.ico", "icon");
  writeFile("no_alter.ico", "icon");
  openInTextWindow(file, [&](frm_RTF_ASC &w) {
    EXPECT_EQ(w.form(), text_editor::EditorForm::TextTool);
    EXPECT_EQ(w.windowTitle(), file);
    EXPECT_TRUE(w.ThisTextCtrl->text().startsWith(QStringLiteral("Dear all")));
    const QStringList menus = menuCaptions(w.menuBar);
    for (const char *caption : {"&File", "  &Edit file", "  Sa&ve as...", "  File &info", "&Edit", "  To buff&ers",
                                "  From buffe&rs", "  C&haracters", "  I&ndenting", "&View", "  Insert &date",
                                "  Background &colour", "  Centre on scree&n"})
      EXPECT_TRUE(menus.contains(QLatin1String(caption))) << caption;
    for (const char *name : {"cmdEditFile", "cmdSave", "cmdSaveAs", "cmdFileInfo", "cmdFind", "cmdClip", "cmdViewAndPaste",
                             "cmdWordList", "cmdFont", "cmdColour", "cmdZoomIn", "cmdZoomOUt", "cmdTimer",
                             "cmdTimeAndDate", "cmdCentreOnScreen", "cmdExitProg"})
      EXPECT_NE(w.findChild<QPushButton *>(QLatin1String(name)), nullptr) << name;
    EXPECT_TRUE(w.panelAlteredText->text().isEmpty());
    w.ThisTextCtrl->setSelStart(w.ThisTextCtrl->textLength());
    key(w, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(w.ThisTextCtrl->text().contains(QStringLiteral("Regards")));
    EXPECT_EQ(w.panelAlteredText->text(), QStringLiteral("Text altered"));
    EXPECT_EQ(w.panelAlteredText->picture(), path("is_alter.ico"));
    EXPECT_TRUE(w.panelLineText->picture().isEmpty());  // no LINE.ico: no picture
    // Ctrl+F12 writes it back as rich text, and the mark goes.
    key(w, Qt::Key_F12, Qt::ControlModifier);
    EXPECT_TRUE(w.panelAlteredText->text().isEmpty());
    EXPECT_EQ(w.panelAlteredText->picture(), path("no_alter.ico"));
    EXPECT_TRUE(readFile(file).startsWith("{\\rtf"));
    EXPECT_TRUE(readFile(file).contains("Regards"));
    w.close();
  });
  EXPECT_EQ(closingQuestions, 0);
  EXPECT_EQ(Host::current().value(QStringLiteral("CurrentTextWindow")).toInt(), 0);
}

TEST_F(TextWindowTest, AFailedSaveKeepsTheTextAlteredAndSaysSo) {
  const QString file = writeFile("plain.doc", "{\\rtf1 x\\par}");
  writeFile("block.txt", "a file, not a folder");
  openInTextWindow(file, [&](frm_RTF_ASC &w) {
    w.ThisTextCtrl->setSelText(QStringLiteral("more "));
    key(w, Qt::Key_A);
    EXPECT_TRUE(w.hasChanges());
    const int said = int(prompts().messages.size());
    savePicks.push_back(path("block.txt/new.txt"));
    key(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_GT(prompts().messages.size(), said);
    EXPECT_TRUE(w.hasChanges());
    EXPECT_EQ(w.windowTitle(), file);
    EXPECT_EQ(w.panelAlteredText->text(), QStringLiteral("Text altered"));
    // Closing asks, and "Cancel" keeps the window open.
    closingAnswer = -1;
    EXPECT_FALSE(w.close());
    EXPECT_EQ(closingQuestions, 1);
    closingAnswer = 0;
    EXPECT_TRUE(w.close());
  });
  EXPECT_EQ(readFile(file), QByteArray("{\\rtf1 x\\par}"));
}

// "Save d&raft" in the text window's closing question keeps that window's
// text, not the document's behind it: the close goes on once the draft is
// saved, and the draft must hold what closes.
TEST_F(TextWindowTest, ADraftAskedForAtTheTextWindowsCloseKeepsThatWindowsText) {
  QDir(folder()).mkdir(QStringLiteral("backup"));
  frame->GLOBAL.settings.set(line::BackupFolder, path(QStringLiteral("backup")));
  start();
  openEach({writeFile("document.txt", "the document behind")});
  ASSERT_EQ(openTexts(), 1);
  const QString file = writeFile("letter.doc", "{\\rtf1\\ansi A letter\\par}");
  answers.push_back(DialogAnswer{{file}});
  prompts().queueAnswer(mb::No);
  bool closed = false;
  frmMyMsgBox::setRunner([](frmMyMsgBox &box) { box.cmdDrafts->click(); });
  frmDrafts::setRunner([](frmDrafts &w) {
    w.FirstActivation();
    w.SaveDraft();
    w.CloseWindow();
  });
  frm_RTF_ASC::setRunner([&](frm_RTF_ASC &w) {
    w.show();
    w.ThisTextCtrl->setSelStart(w.ThisTextCtrl->textLength());
    w.ThisTextCtrl->setSelText(QStringLiteral(" written in the window"));
    key(w, Qt::Key_A);
    closed = w.close();
  });
  trigger("MenuFile_OpenFile");
  frm_RTF_ASC::setRunner({});
  frmDrafts::setRunner({});
  const QStringList drafts = QDir(path(QStringLiteral("backup"))).entryList({QStringLiteral("Draft*")}, QDir::Files);
  ASSERT_EQ(drafts.size(), 1) << messageTexts().join(QStringLiteral(" | ")).toStdString();
  const QByteArray draft = readFile(QStringLiteral("backup/") + drafts.first());
  EXPECT_TRUE(draft.contains("written in the window")) << draft.toStdString();
  EXPECT_FALSE(draft.contains("the document behind"));
  EXPECT_TRUE(closed);
  EXPECT_FALSE(Host::current().value(QStringLiteral("DraftSourceText")).isValid());
}

TEST_F(TextWindowTest, SaveAsWritesANewNameAndEditFileHandsTheFileOn) {
  const QString file = writeFile("start.doc", "{\\rtf1 text\\par}");
  const QString fresh = path("fresh.txt");
  frame->GLOBAL.settings.set(line::TabWidth, 567);
  openInTextWindow(file, [&](frm_RTF_ASC &w) {
    // Tab over a selection indents by the tab width; Shift+Tab hangs it.
    w.ThisTextCtrl->selectAll();
    key(w, Qt::Key_Tab);
    EXPECT_EQ(w.ThisTextCtrl->indentL(), 567);
    key(w, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(w.ThisTextCtrl->indentFL(), -567);
    EXPECT_TRUE(w.ThisTextCtrl->text().startsWith(QStringLiteral("text")));
    w.ThisTextCtrl->setSelStart(0);
    key(w, Qt::Key_B);
    savePicks.push_back(fresh);
    w.findChild<QPushButton *>(QStringLiteral("cmdSaveAs"))->click();
    EXPECT_EQ(w.windowTitle(), fresh);
    EXPECT_FALSE(w.hasChanges());
    EXPECT_EQ(picks, QStringList{QStringLiteral("Save view file to disk")});
    w.cmdEditFile->click();
    EXPECT_FALSE(w.isVisible());
  });
  // A rich text stays rich under any name.
  EXPECT_TRUE(readFile(fresh).startsWith("{\\rtf"));
  EXPECT_EQ(Host::current().value(QStringLiteral("TextWindowFile")).toString(), fresh);
  // "&Edit file" opens the file under its new name in a document window,
  // once the open that showed the window has ended.
  EXPECT_EQ(frame->GLOBAL.pendingOpens(), QStringList{fresh});
  ASSERT_TRUE(QTest::qWaitFor([this] { return openTexts() == 1; }, 5000));
  EXPECT_EQ(active()->Caption(), fresh);
  EXPECT_EQ(Host::current().value(QStringLiteral("EditFileRequest")).toInt(), 0);
}

TEST_F(TextWindowTest, ToBuffersFillsTheProgramsBuffersInTurnAndFromBuffersTakesOneBack) {
  blockBuffers() = {};
  const QString file = writeFile("buffers.doc", "{\\rtf1 one two three four five\\par}");
  openInTextWindow(file, [&](frm_RTF_ASC &w) {
    const QStringList words = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"),
                               QStringLiteral("four"), QStringLiteral("five")};
    // Each store shows the "Text buffers" window, modally, in store mode,
    // the buffer just filled among the four.
    QStringList shown;
    frmBlockBuffs::setRunner([&](frmBlockBuffs &buffers) {
      EXPECT_EQ(buffers.windowTitle(), QStringLiteral("Text buffers"));
      EXPECT_EQ(buffers.mode, BlockBuffersMode::Store);
      QString texts;
      for (TextControl *box : buffers.cmdTextBox) texts += box->text() + QStringLiteral("|");
      shown << texts;
    });
    for (const QString &word : words) {
      const int at = int(w.ThisTextCtrl->text().indexOf(word));
      w.ThisTextCtrl->setSelStart(at);
      w.ThisTextCtrl->setSelLength(int(word.size()));
      key(w, Qt::Key_F4);
    }
    // Through the menu item too: the sixth store goes into buffer 2.
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(3);
    for (QAction *menu : w.menuBar->actions())
      if (menu->menu())
        for (QAction *a : menu->menu()->actions())
          if (a->text() == QLatin1String("To buff&ers")) a->trigger();
    ASSERT_EQ(shown.size(), 6);
    EXPECT_EQ(shown[0], QStringLiteral("one||||"));
    EXPECT_EQ(shown[3], QStringLiteral("one|two|three|four|"));
    EXPECT_EQ(shown[4], QStringLiteral("five|two|three|four|"));
    EXPECT_EQ(shown[5], QStringLiteral("five|one|three|four|"));
    // "From buffe&rs" (Alt+F12) picks one with "Block &n".
    frmBlockBuffs::setRunner([](frmBlockBuffs &chooser) {
      EXPECT_EQ(chooser.mode, BlockBuffersMode::Choose);
      for (QAction *a : chooser.menuBar->actions())
        if (a->text() == QLatin1String("Block &2")) a->trigger();
    });
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(0);
    key(w, Qt::Key_F12, Qt::AltModifier);
    EXPECT_TRUE(w.ThisTextCtrl->text().startsWith(QStringLiteral("oneone")));
    // Closed without a pick: nothing comes in.
    frmBlockBuffs::setRunner([](frmBlockBuffs &chooser) { chooser.close(); });
    const QString before = w.ThisTextCtrl->text();
    key(w, Qt::Key_F12, Qt::AltModifier);
    EXPECT_EQ(w.ThisTextCtrl->text(), before);
    frmBlockBuffs::setRunner({});
    closingAnswer = 0;
    w.close();
  });
  // Five stores: buffers 1 to 4, then 1 again, and the same turn goes on
  // for F4 in a text.
  EXPECT_TRUE(blockBuffers().text[0].contains("five"));
  EXPECT_TRUE(blockBuffers().text[1].contains("one"));
  EXPECT_TRUE(blockBuffers().text[3].contains("four"));
  EXPECT_EQ(blockBuffers().next, 2);
}

// "&Clear" in the window a store of the text window shows empties the
// four buffers and starts the turn again at the first: the store that
// showed it moves nothing on afterwards.
TEST_F(TextWindowTest, ClearInTheWindowAStoreShowsRestartsTheTurnAtTheFirstBuffer) {
  blockBuffers() = {};
  const QString file = writeFile("clear.doc", "{\\rtf1 one two three\\par}");
  openInTextWindow(file, [&](frm_RTF_ASC &w) {
    frmBlockBuffs::setRunner([&](frmBlockBuffs &buffers) {
      prompts().queueAnswer(mb::Yes);
      for (QAction *a : buffers.menuBar->actions())
        if (a->text() == QLatin1String("&Clear")) a->trigger();
    });
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(3);
    key(w, Qt::Key_F4);
    EXPECT_EQ(blockBuffers().next, 0);
    QString firstBox;
    frmBlockBuffs::setRunner([&](frmBlockBuffs &buffers) { firstBox = buffers.cmdTextBox[0]->text(); });
    w.ThisTextCtrl->setSelStart(4);
    w.ThisTextCtrl->setSelLength(3);
    key(w, Qt::Key_F4);
    EXPECT_EQ(firstBox, QStringLiteral("two"));
    frmBlockBuffs::setRunner({});
    closingAnswer = 0;
    w.close();
  });
  EXPECT_TRUE(blockBuffers().text[0].contains("two"));
  EXPECT_TRUE(blockBuffers().text[1].isEmpty());
  EXPECT_EQ(blockBuffers().next, 1);
}

// The text window's Save as over a file on disk: the overwrite question's
// "Append" adds the text window's own text (never the active document's,
// nor nothing where no document is open).
TEST_F(TextWindowTest, AppendingOnSaveAsAddsTheTextWindowsOwnText) {
  const QString disk = writeFile("disk.txt", "Kept on disk");
  const QString file = writeFile("own.doc", "{\\rtf1 window words\\par}");
  int asked = 0;
  frmAskOverwrite::setRunner([&](frmAskOverwrite &o) {
    ++asked;
    prompts().queueAnswer(mb::No);  // behind the disk version's end
    o.cmdAppend->click();
  });
  openInTextWindow(file, [&](frm_RTF_ASC &w) {
    // The suite's dialog asks about the existing file before it answers.
    setTextWindowPicker([&](const TextWindowPick &) -> std::optional<QString> {
      AskOverwrite(QFileInfo(disk).absoluteFilePath());
      return std::nullopt;
    });
    key(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    closingAnswer = 0;
    w.close();
  });
  frmAskOverwrite::setRunner(nullptr);
  EXPECT_EQ(asked, 1);
  const QString after = QString::fromLatin1(readFile(disk));
  EXPECT_TRUE(after.startsWith(QStringLiteral("Kept on disk"))) << after.toStdString();
  EXPECT_TRUE(after.contains(QStringLiteral("window words"))) << after.toStdString();
}

// The window beside the main window gives its boxes back before a store
// of the text window: nothing typed there is lost, and nothing older is
// written over the new buffer when a window closes.
TEST_F(TextWindowTest, ToBuffersWithTheBuffersWindowOpenKeepsBothTheTypedAndTheStoredText) {
  blockBuffers() = {};
  const QString file = writeFile("open.doc", "{\\rtf1 alpha beta\\par}");
  QString seen;
  openInTextWindow(file, [&](frm_RTF_ASC &w) {
    frmBlockBuffs *beside = frmBlockBuffs::showModeless(frame.get());
    ASSERT_NE(beside, nullptr);
    beside->cmdTextBox[2]->setText(QStringLiteral("typed"));
    frmBlockBuffs::setRunner([&](frmBlockBuffs &buffers) {
      seen = buffers.cmdTextBox[0]->text() + QLatin1Char('|') + buffers.cmdTextBox[2]->text();
    });
    w.ThisTextCtrl->setSelStart(0);
    w.ThisTextCtrl->setSelLength(5);
    key(w, Qt::Key_F4);
    frmBlockBuffs::setRunner({});
    closingAnswer = 0;
    w.close();
  });
  EXPECT_EQ(seen, QStringLiteral("alpha|typed"));
  // The window stands beside the main window again, with both.
  frmBlockBuffs *again = frmBlockBuffs::loaded();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->cmdTextBox[0]->text(), QStringLiteral("alpha"));
  EXPECT_EQ(again->cmdTextBox[2]->text(), QStringLiteral("typed"));
  again->close();
  QApplication::processEvents();
  EXPECT_TRUE(blockBuffers().text[0].contains("alpha"));
  EXPECT_TRUE(blockBuffers().text[2].contains("typed"));
}

// A Word file's text, read through its converter, is saved under a new
// name in the form that name says: plain text for ".txt", rich text for
// ".rtf"; the Word file itself stays.
TEST_F(TextWindowTest, AWordFilesTextSavedAsTextIsPlainText) {
  ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty())
      << "LibreOffice (soffice) is not installed";
  const QByteArray word("Hello words\r\n");
  const QString file = writeFile("letter.doc", word);
  const QString asText = path("letter.txt"), asRich = path("letter.rtf");
  openInTextWindow(file, [&](frm_RTF_ASC &w) {
    ASSERT_TRUE(w.ThisTextCtrl->text().startsWith(QStringLiteral("Hello words")));
    w.ThisTextCtrl->setSelStart(0);
    key(w, Qt::Key_A);
    EXPECT_TRUE(w.panelDriveText->text().startsWith(QStringLiteral("Not saved over its file")));
    savePicks = {asText, asRich};
    key(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.windowTitle(), asText);
    // The panel no longer says the file shown is not saved over.
    EXPECT_EQ(w.panelDriveText->text(), QDir::toNativeSeparators(QDir::currentPath()));
    key(w, Qt::Key_B);
    key(w, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.windowTitle(), asRich);
    w.close();
  });
  EXPECT_TRUE(readFile(asText).startsWith("aHello words")) << readFile(asText).left(40).toStdString();
  EXPECT_TRUE(readFile(asRich).startsWith("{\\rtf"));
  EXPECT_EQ(readFile(file), word);
}

// Ctrl+Shift+B, U and I switch an attribute on only where it is off in
// the whole selection; a selection partly on goes off.
TEST_F(TextWindowTest, AttributeKeysSwitchAPartlyFormattedSelectionOff) {
  const QString file = writeFile("mixed.doc", "{\\rtf1 {\\b\\i\\ul Big} ab\\par}");
  openInTextWindow(file, [&](frm_RTF_ASC &w) {
    TextControl &t = *w.ThisTextCtrl;
    const struct {
      Qt::Key key;
      int (TextControl::*get)() const;
    } keys[] = {{Qt::Key_B, &TextControl::fontBold}, {Qt::Key_I, &TextControl::fontItalic},
                {Qt::Key_U, &TextControl::fontUnderline}};
    for (const auto &k : keys) {
      t.setSelStart(0);
      t.setSelLength(6);
      ASSERT_EQ((t.*k.get)(), 2);  // partly on
      key(w, k.key, Qt::ControlModifier | Qt::ShiftModifier);
      EXPECT_EQ((t.*k.get)(), 0) << k.key;
      key(w, k.key, Qt::ControlModifier | Qt::ShiftModifier);
      EXPECT_EQ((t.*k.get)(), 1) << k.key;
    }
    EXPECT_EQ(w.panelAlteredText->text(), QStringLiteral("Text altered"));
    closingAnswer = 0;
    w.close();
  });
}

TEST_F(TextWindowTest, CtrlOneMakesTheSelectionSmallCapitalsOrPlainByTheQuickFontWindowsEntry) {
  const QString file = writeFile("caps.doc", "{\\rtf1 {\\b Big ab}\\par}");
  openInTextWindow(file, [&](frm_RTF_ASC &w) {
    TextControl &t = *w.ThisTextCtrl;
    for (const int entry : {5, 1}) {  // "Small CAPS", then "Normal"
      frmQuickNameSize::setRunner([entry](frmQuickNameSize &q) {
        q.lstAttr->setCurrentRow(entry);
        q.cmdApply->click();
      });
      t.setSelStart(0);
      t.setSelLength(6);
      key(w, Qt::Key_1, Qt::ControlModifier);
      frmQuickNameSize::setRunner({});
      if (entry == 5) {
        EXPECT_TRUE(t.text().startsWith(QStringLiteral("BIG AB"))) << t.text().toStdString();
        t.setSelStart(0);
        t.setSelLength(1);
        const double capital = t.fontSize();
        t.setSelStart(1);
        t.setSelLength(1);
        EXPECT_DOUBLE_EQ(t.fontSize(), capital - 3);  // "i" was a small letter
        t.setSelStart(0);
        t.setSelLength(6);
        EXPECT_EQ(t.fontBold(), 0);
      }
    }
    t.setSelStart(0);
    t.setSelLength(6);
    EXPECT_EQ(t.fontBold(), 0);
    EXPECT_EQ(w.panelAlteredText->text(), QStringLiteral("Text altered"));
    closingAnswer = 0;
    w.close();
  });
}

TEST_F(TextWindowTest, CtrlOneTicksTheSelectionsStylesAndKeepsThemWhenOnlyTheSizeChanges) {
  const QString file = writeFile("bold.doc", "{\\rtf1{\\fonttbl{\\f0 DejaVu Sans;}}\\f0 {\\b Big ab}\\par}");
  openInTextWindow(file, [&](frm_RTF_ASC &w) {
    TextControl &t = *w.ThisTextCtrl;
    bool boldTicked = false;
    QString nameShown;
    frmQuickNameSize::setRunner([&](frmQuickNameSize &q) {
      boldTicked = q.chkStyle[0]->isChecked();
      nameShown = q.lstName->currentItem() ? q.lstName->currentItem()->text() : QString();
      q.lstSize->setCurrentRow(q.lstSize->row(q.lstSize->findItems(QStringLiteral("14"), Qt::MatchExactly).first()));
      q.cmdApply->click();
    });
    t.setSelStart(0);
    t.setSelLength(6);
    key(w, Qt::Key_1, Qt::ControlModifier);
    frmQuickNameSize::setRunner({});
    EXPECT_TRUE(boldTicked);
    EXPECT_EQ(nameShown, QStringLiteral("DejaVu Sans"));
    t.setSelStart(0);
    t.setSelLength(6);
    EXPECT_EQ(t.fontBold(), 1);
    EXPECT_DOUBLE_EQ(t.fontSize(), 14);
    // "Set to &zero" takes this text's raise off at once.
    t.setSelStart(0);
    t.setSelLength(3);
    t.setBaseLine(60);
    frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
      q.cmdZeroBaseline->click();
      q.cmdCancel->click();
    });
    key(w, Qt::Key_1, Qt::ControlModifier);
    t.setSelStart(1);
    t.setSelLength(1);
    EXPECT_EQ(t.baseLine(), 0);
    // "All s&ymbols" (Ctrl+Y) gives the text's own symbol dialog instead.
    int symbolDialogs = 0;
    SymbolDialog::setRunner([&](SymbolDialog &d) {
      ++symbolDialogs;
      d.reject();
    });
    frmQuickNameSize::setRunner([](frmQuickNameSize &q) {
      QAction *allSymbols = q.findChild<QAction *>(QStringLiteral("mnuAllSymbols"));
      ASSERT_NE(allSymbols, nullptr);
      allSymbols->trigger();
    });
    key(w, Qt::Key_1, Qt::ControlModifier);
    frmQuickNameSize::setRunner({});
    SymbolDialog::setRunner({});
    EXPECT_EQ(symbolDialogs, 1);
    EXPECT_EQ(Host::current().DialogResult, 0);
    closingAnswer = 0;
    w.close();
  });
}

TEST(TextWindowMarkers, JumpsAndSectionsFollowTheMarker) {
  const QString text = QStringLiteral("a§b§c");
  const QString m = QStringLiteral("§");
  // Alt+K from the start: behind the first marker; again: behind the second.
  EXPECT_EQ(text_editor::nextMarkerCaret(text, m, 0), 2);
  EXPECT_EQ(text_editor::nextMarkerCaret(text, m, 2), 4);
  EXPECT_EQ(text_editor::nextMarkerCaret(text, m, 4), -1);
  struct Case {
    int caret, start, length;
  } cases[] = {{0, 0, 1}, {2, 1, 2}, {3, 1, 2}, {4, 3, 2}, {5, 3, 2}};
  for (const Case &c : cases) {
    const auto [start, length] = text_editor::markedSection(text, m, c.caret);
    EXPECT_EQ(start, c.start) << c.caret;
    EXPECT_EQ(length, c.length) << c.caret;
  }
}

// A new text (the file chooser's "Start &new text") saved with Ctrl+F12 or
// Ctrl+S is given a name first: nothing is written under "Untitled.Txt"
// into the current folder, and a cancelled name keeps the text altered.
TEST_F(TextWindowTest, ANewTextIsSavedOnlyUnderAChosenName) {
  start();
  QDir::setCurrent(folder());
  writeFile("Untitled.Txt", "kept");
  const QString chosen = path("mine.txt");
  savePicks = {QString(), chosen};
  setTextWindowPicker([this](const TextWindowPick &pick) -> std::optional<QString> {
    picks << pick.title;
    const QString next = savePicks.front();
    savePicks.pop_front();
    if (next.isEmpty()) return std::nullopt;
    return next;
  });
  bool altered = false;
  QString title;
  frm_RTF_ASC::setRunner([&](frm_RTF_ASC &w) {
    w.show();
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Untitled.Txt"));
    QTest::keyClicks(w.ThisTextCtrl->editor(), QStringLiteral("new words"));
    key(w, Qt::Key_F12, Qt::ControlModifier);  // cancelled: nothing written
    altered = w.hasChanges();
    key(w, Qt::Key_S, Qt::ControlModifier);
    title = w.windowTitle();
    w.TextChanged = false;
    w.ThisTextCtrl->setDataChanged(false);
  });
  Host &h = *host;
  h.setValue(QStringLiteral("TextWindowMode"), 1);
  h.showTextWindow();
  h.setValue(QStringLiteral("TextWindowMode"), 0);
  setTextWindowPicker({});
  frm_RTF_ASC::setRunner({});
  EXPECT_EQ(picks, (QStringList{QStringLiteral("Save view file to disk"), QStringLiteral("Save view file to disk")}));
  EXPECT_TRUE(altered);
  EXPECT_EQ(title, chosen);
  QFile untitled(path("Untitled.Txt"));
  ASSERT_TRUE(untitled.open(QIODevice::ReadOnly));
  EXPECT_EQ(untitled.readAll(), QByteArray("kept"));
  QFile mine(chosen);
  ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
  EXPECT_TRUE(mine.readAll().startsWith("new words"));
}

// "&Word list" (Ctrl+K) with nothing selected: the word picked in the
// list comes in the user's plain-text font and size, not bold.
TEST_F(TextWindowTest, AWordFromTheWordListComesInThePlainTextFont) {
  frame->GLOBAL.settings.set(line::DefaultFontName, QStringLiteral("DejaVu Serif"));
  frame->GLOBAL.settings.set(line::DefaultFontSize, 14);
  const QString file = writeFile("notes.doc", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20\\b Dear \\par}");
  frmHoldWordList::setRunner([](frmHoldWordList &w) {
    w.lstWordList->addItem(QStringLiteral("Harbour"));
    w.lstWordList->setCurrentRow(w.lstWordList->count() - 1);
    w.mnuInsert_Click();
  });
  QString family;
  double size = 0;
  bool bold = true, altered = false;
  QString text;
  openInTextWindow(file, [&](frm_RTF_ASC &w) {
    TextControl &t = *w.ThisTextCtrl;
    t.setSelStart(5);
    key(w, Qt::Key_K, Qt::ControlModifier);
    text = t.text();
    QTextCursor c(t.document());
    c.setPosition(7);
    family = c.charFormat().fontFamilies().toStringList().value(0);
    size = c.charFormat().fontPointSize();
    bold = c.charFormat().fontWeight() > QFont::Normal;
    altered = w.hasChanges();
    w.TextChanged = false;
    t.setDataChanged(false);
  });
  frmHoldWordList::setRunner({});
  EXPECT_TRUE(text.startsWith(QStringLiteral("Dear Harbour"))) << text.toStdString();
  EXPECT_EQ(family, QStringLiteral("DejaVu Serif"));
  EXPECT_EQ(size, 14);
  EXPECT_FALSE(bold);
  EXPECT_TRUE(altered);
}


// The status bar holds the window's five panels, one clock among them.
TEST_F(TextWindowTest, TheStatusBarShowsItsFivePanelsWithOneClock) {
  const QString file = writeFile("notes.doc", "plain words");
  openInTextWindow(file, [&](frm_RTF_ASC &w) {
    QStringList shown;
    for (QWidget *child : w.staStatusBar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
      if (child->isVisibleTo(&w) && !child->objectName().isEmpty() && child->objectName() != QLatin1String("qt_sizegrip"))
        shown << child->objectName();
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"altered", "date", "drive", "line", "time"}));
    EXPECT_EQ(w.staStatusBar->findChild<QWidget *>(QStringLiteral("time")), w.panelClockTime);
    EXPECT_EQ(w.staStatusBar->findChild<QWidget *>(QStringLiteral("date")), w.panelClockDate);
    w.close();
  });
}


// A plain text shows in the user's plain-text font, in its regular face:
// a thin face would show the text faint.
TEST_F(TextWindowTest, APlainTextShowsInTheRegularFaceOfThePlainTextFont) {
  start();
  frame->GLOBAL.settings.set(line::DefaultFontName, QStringLiteral("DejaVu Sans"));
  frame->GLOBAL.settings.set(line::DefaultFontSize, 12);
  QFont shown;
  QString text;
  frm_RTF_ASC::setRunner([&](frm_RTF_ASC &w) {
    text = w.ThisTextCtrl->text();
    shown = w.ThisTextCtrl->editor()->document()->defaultFont();
  });
  Host &h = *host;
  h.setValue(QStringLiteral("TextWindowFile"), writeFile("notes.txt", "plain words"));
  h.showTextWindow();
  frm_RTF_ASC::setRunner({});
  EXPECT_EQ(text, QStringLiteral("plain words"));
  EXPECT_EQ(shown.family(), QStringLiteral("DejaVu Sans"));
  EXPECT_EQ(shown.pointSize(), 12);
  EXPECT_EQ(shown.weight(), QFont::Normal);
}


// "File &info" (Ctrl+I) tells about the file and the window's own text:
// its words and lines, as the information on a text does.
TEST_F(TextWindowTest, FileInfoCountsTheWordsAndLinesOfTheWindowsText) {
  start();
  QString name, words, lines;
  frmTxtInfo::setRunner([&](frmTxtInfo &w) {
    name = w.Text1->text();
    words = w.lblWordTotal ? w.lblWordTotal->text() : QString();
    lines = w.lblLineCount ? w.lblLineCount->text() : QString();
    w.close();
  });
  frm_RTF_ASC::setRunner([&](frm_RTF_ASC &w) {
    w.ThisTextCtrl->setSelStart(w.ThisTextCtrl->textLength());
    w.ThisTextCtrl->setSelText(QStringLiteral(" five"));
    key(w, Qt::Key_I, Qt::ControlModifier);
    w.TextChanged = false;
    w.ThisTextCtrl->setDataChanged(false);
  });
  Host &h = *host;
  h.setValue(QStringLiteral("TextWindowFile"), writeFile("notes.txt", "one two three\r\nfour"));
  h.showTextWindow();
  frm_RTF_ASC::setRunner({});
  frmTxtInfo::setRunner({});
  EXPECT_EQ(name, QStringLiteral("notes.txt"));
  EXPECT_TRUE(words.contains(QLatin1Char('5'))) << words.toStdString();
  EXPECT_TRUE(lines.contains(QLatin1Char('2'))) << lines.toStdString();
}

}  // namespace
}  // namespace vh::workbench::test
