// The keys of the undo buffers, the quick undelete, the code check, the
// case and cleanup windows, the section replacement and the reference
// collector, pressed as the user presses them: each window opened from the
// program's own key or menu and run modally (as the program runs it),
// with the main window and a text behind it.

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/core/quick_undelete.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/case_alteration_window.h"
#include "common/text_windows/replace_sections_window.h"
#include "common/text_windows/undo_buffers_window.h"
#include "text_tool/analysis/cleanup_window.h"
#include "text_tool/analysis/code_check_window.h"
#include "text_tool/analysis/reference_collect_window.h"
#include "text_tool/document/test_workbench.h"
#include "text_tool/frame/workbench_settings.h"

namespace vh::workbench::test {
namespace {

// Left and right in turn: filling the room (Ctrl, Ctrl+Alt), keeping the
// width (Ctrl+Shift).
struct DockKey {
  Qt::Key key;
  Qt::KeyboardModifiers mods;
};
const DockKey kDockKeys[] = {{Qt::Key_L, Qt::ControlModifier},
                             {Qt::Key_R, Qt::ControlModifier},
                             {Qt::Key_L, Qt::ControlModifier | Qt::AltModifier},
                             {Qt::Key_R, Qt::ControlModifier | Qt::AltModifier},
                             {Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier},
                             {Qt::Key_R, Qt::ControlModifier | Qt::ShiftModifier}};

class WorkbenchToolKeysTest : public WorkbenchTest {
 protected:
  void TearDown() override {
    sectionBoxes() = SectionBoxes{};
    WorkbenchTest::TearDown();
  }
  TextControl *text() const { return active()->rtfRichTextBox1; }
  void openText(const QByteArray &bytes) {
    start();
    frame->resize(900, 600);
    frame->move(200, 100);
    openEach({writeFile("texts/k.txt", bytes)});
    ASSERT_NE(active(), nullptr);
    prompts().clear();
  }
  // Runs `act` on the modal window that the next step opens, inside its own
  // modal loop; whatever is still open after it is closed.
  void whileModal(const std::function<void(QWidget &)> &act) {
    auto *poll = new QTimer(frame.get());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
      QWidget *modal = QApplication::activeModalWidget();
      if (!modal || !modal->isVisible()) return;
      poll->stop();
      poll->deleteLater();
      // Its keys reach it once it is the active window, as it is when it
      // opens on a desktop.
      modal->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(modal));
      act(*modal);
      QApplication::processEvents();
      if (QWidget *still = QApplication::activeModalWidget()) still->close();
    });
    poll->start(0);
  }
  // Each docking key in turn on `box` of `window`: every one either moves
  // the window beside the main window or says there is no room for it.
  int dockings(QWidget &window, QWidget *box) {
    int acted = 0;
    for (const DockKey &d : kDockKeys) {
      const QPoint before = window.pos();
      const qsizetype said = prompts().messages.size();
      press(box, d.key, d.mods);
      if (window.pos() != before || prompts().messages.size() == said + 1) ++acted;
      else if (d.key == Qt::Key_L) window.move(window.pos() + QPoint(7, 0));
    }
    return acted;
  }
  // Ctrl+Shift+F2 on `box` centres `window` on the main window.
  bool centres(QWidget &window, QWidget *box) {
    window.move(0, 0);
    press(box, Qt::Key_F2, Qt::ControlModifier | Qt::ShiftModifier);
    const QPoint middle = window.frameGeometry().center(), main = frame->frameGeometry().center();
    return std::abs(middle.x() - main.x()) <= 2 && std::abs(middle.y() - main.y()) <= 2;
  }
  static void press(QWidget *to, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QTest::keyClick(to, k, mods);
    QApplication::processEvents();
  }
};

TEST_F(WorkbenchToolKeysTest, UndoBuffersDockWithTheirKeysAndEscCloses) {
  openText("one two three\r\n");
  text()->setSelStart(0);
  text()->setSelLength(4);
  press(text()->editor(), Qt::Key_Delete);
  bool open = false;
  int acted = 0;
  whileModal([&](QWidget &w) {
    auto *u = dynamic_cast<frmUndoBuffs *>(&w);
    ASSERT_NE(u, nullptr);
    QWidget *box = u->cmdTextBox[0]->editor();
    box->setFocus();
    acted = dockings(*u, box);
    EXPECT_TRUE(centres(*u, box));
    EXPECT_EQ(u->cmdTextBox[0]->text(), QStringLiteral("one "));
    press(box, Qt::Key_Escape);
    open = u->isVisible();
  });
  press(text()->editor(), Qt::Key_F11, Qt::AltModifier);
  EXPECT_FALSE(open);
  EXPECT_EQ(acted, 6);
  EXPECT_EQ(text()->text(), QStringLiteral("two three\r\n"));
}

TEST_F(WorkbenchToolKeysTest, QuickUndeleteDocksWithTheSameKeysF12InsertsEscCloses) {
  quickUndeleteStore() = QuickUndeleteStore{};
  openText("abc def\r\n");
  text()->setSelStart(3);
  for (int i = 0; i < 3; ++i) press(text()->editor(), Qt::Key_Backspace);
  int acted = 0;
  whileModal([&](QWidget &w) {
    auto *q = dynamic_cast<frmQuickUndelete *>(&w);
    ASSERT_NE(q, nullptr);
    QWidget *box = q->RichTextBox1->editor();
    box->setFocus();
    acted = dockings(*q, box);
    EXPECT_TRUE(centres(*q, box));
    // The box is unchanged by the keys: no text moved, nothing typed.
    EXPECT_EQ(q->RichTextBox1->text(), QStringLiteral("abc\r\n"));
    q->RichTextBox1->setSelStart(0);
    q->RichTextBox1->setSelLength(5);
    press(box, Qt::Key_F12);
  });
  press(text()->editor(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(acted, 6);
  EXPECT_EQ(text()->text(), QStringLiteral("abc def\r\n"));
  // Esc closes it.
  bool open = true;
  whileModal([&](QWidget &w) {
    press(static_cast<frmQuickUndelete &>(w).RichTextBox1->editor(), Qt::Key_Escape);
    open = w.isVisible();
  });
  press(text()->editor(), Qt::Key_Z, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_FALSE(open);
}


TEST_F(WorkbenchToolKeysTest, TheCodeCheckRunsAndEscClosesIt) {
  const QString codes = writeFile("codes.lst", "<b>\t</b>\r\n");
  const QString chars = writeFile("chars.lst", "\xE9\r\n");
  frame->GLOBAL.settings.set(line::CodesFile, codes);
  frame->GLOBAL.settings.set(line::OtherCharsFile, chars);
  openText("a <b>bold</b> text\r\n");
  QStringList said;
  bool open = true;
  whileModal([&](QWidget &w) {
    auto *c = dynamic_cast<frmCodeCheck *>(&w);
    ASSERT_NE(c, nullptr);
    c->lstCodes->setFocus();
    prompts().queueAnswer(mb::Yes);
    c->cmdStart->click();
    said = QStringList();
    for (const MessageRequest &m : prompts().messages) said << m.text;
    press(c->lstCodes, Qt::Key_Escape);
    open = c->isVisible();
  });
  ASSERT_TRUE(trigger("mnuMacro_CodeCheck"));
  EXPECT_FALSE(open);
  ASSERT_EQ(said.size(), 2);
  EXPECT_TRUE(said[1].startsWith(QStringLiteral("No errors in this text !"))) << said[1].toStdString();
}

TEST_F(WorkbenchToolKeysTest, CaseAndCleanupFromTheFormatMenu) {
  openText("one two\r\n\r\n\r\n\r\nthree\r\n");
  text()->setSelStart(0);
  text()->setSelLength(7);
  whileModal([&](QWidget &w) {
    auto *c = dynamic_cast<frmCaseAlteration *>(&w);
    ASSERT_NE(c, nullptr);
    c->RichTextBox1->setFocus();
    prompts().queueAnswer(mb::No);
    c->cmdProceed->click();
    EXPECT_EQ(c->RichTextBox1->text(), QStringLiteral("One Two"));
    c->cmdCopyBack->click();
  });
  ASSERT_TRUE(trigger("mnuFormat_Capitalise"));
  EXPECT_EQ(text()->text(), QStringLiteral("One Two\r\n\r\n\r\n\r\nthree\r\n"));
  text()->setSelStart(0);
  whileModal([&](QWidget &w) {
    auto *c = dynamic_cast<frmCleanup *>(&w);
    ASSERT_NE(c, nullptr);
    c->chkCleanUp_RemoveEmptyLines->setFocus();
    press(c->chkCleanUp_RemoveEmptyLines, Qt::Key_Space);
    prompts().queueAnswer(mb::Yes);
    c->cmdProceed->click();
    // Esc on "E&xit" closes the window when no run is going.
    c->cmdExit->setFocus();
    press(c->cmdExit, Qt::Key_Escape);
    EXPECT_FALSE(c->isVisible());
  });
  ASSERT_TRUE(trigger("mnuFormat_Cleanup"));
  EXPECT_EQ(text()->text(), QStringLiteral("One Two\r\nthree\r\n"));
}

TEST_F(WorkbenchToolKeysTest, TheSectionWindowsKeysReplaceAndWriteBack) {
  openText("a cat, a CAT.\r\n");
  QString copy;
  whileModal([&](QWidget &w) {
    auto *s = dynamic_cast<frmReplaceSections *>(&w);
    ASSERT_NE(s, nullptr);
    s->txtSectionToFind->setText(QStringLiteral("cat"));
    s->txtSectionToReplace->setText(QStringLiteral("dog"));
    s->txtSectionToFind->setFocus();
    press(s->txtSectionToFind->editor(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(s->txtSectionToFind->selLength(), 3);
    prompts().queueAnswer(mb::Yes);
    press(s->txtSectionToFind->editor(), Qt::Key_F5);
    copy = s->SearchFileCtrl->text();
    press(s->txtSectionToFind->editor(), Qt::Key_F4);
    s->cmdClose->click();
  });
  press(text()->editor(), Qt::Key_R, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(copy, QStringLiteral("a dog, a dog.\r\n"));
  EXPECT_EQ(text()->text(), copy);
}

TEST_F(WorkbenchToolKeysTest, AltF1InATextOpensTheNotesNotTheCodeCheckWhoseItemNamesNoKey) {
  openText("moved words\r\n");
  QAction *item = frame->findChild<QAction *>(QStringLiteral("mnuMacro_CodeCheck"));
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->text(), QStringLiteral("Chec&k text for codes"));
  QString opened;
  whileModal([&](QWidget &w) { opened = w.objectName(); });
  press(text()->editor(), Qt::Key_F1, Qt::AltModifier);
  EXPECT_EQ(opened, QStringLiteral("frmStoreSelectedText"));
}

}  // namespace
}  // namespace vh::workbench::test
