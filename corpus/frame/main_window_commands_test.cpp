#include "corpus/frame/main_window_commands.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QSet>
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/testing/prompt_recorder.h"
#include "common/text_windows/input_box.h"
#include "common/text_windows/interrupt_notice.h"
#include "corpus/frame/view_helpers.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {
namespace {

using vh::test::PromptRecorder;

TEST(CorpusCommands, ProvidedBeatsTheWindowsOwnAndNothingSaysNotAvailable) {
  CorpusCommands table;
  QStringList ran;
  int owner = 0;
  table.setFallback("X", [&] { ran << "own"; }, &owner);
  EXPECT_TRUE(table.run("X"));
  table.provide("X", [&] { ran << "provided"; });
  EXPECT_TRUE(table.run("X"));
  table.provide("X", {});
  table.clearFallbacks(&owner);
  EXPECT_FALSE(table.run("X"));
  EXPECT_EQ(ran, QStringList({"own", "provided"}));
  ASSERT_EQ(PromptRecorder::current().messages.size(), 1);
  EXPECT_EQ(PromptRecorder::current().messages[0].text, "This option is not available in the Varnholt suite.");
}

TEST(CorpusCommands, TablesHaveTheirCounts) {
  EXPECT_EQ(mainMenus().size(), 10);
  EXPECT_EQ(toolbarButtons().size(), 27);
  EXPECT_EQ(sideBarItems().size(), 16);
  EXPECT_EQ(popupMenus().size(), 9);
  // No key serves two menu items.
  QStringList shortcuts;
  for (const MenuSpec &m : mainMenus())
    for (const MenuItemSpec &i : m.items)
      if (!i.shortcut.isEmpty()) shortcuts << i.shortcut;
  EXPECT_EQ(QSet<QString>(shortcuts.begin(), shortcuts.end()).size(), shortcuts.size());
}

TEST(CorpusCommands, PopupCodesMapToTheirCommands) {
  EXPECT_EQ(treePopupCommand(6), "ToggleFullScreen");
  EXPECT_EQ(treePopupCommand(13), "HelpTips");
  EXPECT_EQ(treePopupCommand(0), "");
  EXPECT_EQ(textPopupCommand(20), "QuickSearch");
  EXPECT_EQ(textPopupCommand(28), "HelpTips");
  // The same caption, two commands: the text's entry makes the word list.
  EXPECT_EQ(treePopupCommand(9), "WordCount");
  EXPECT_EQ(textPopupCommand(22), "WordList");
  EXPECT_EQ(textPopupCommand(29), "");
}

TEST(ClickOptions, TheChosenItemGivesItsCodeAndItemsWithoutCodeLeaveZero) {
  struct Case {
    QString menu, item;
    int code;
  };
  const Case cases[] = {{"MnuRetrieve", "Directory lister", 0},
                        {"MnuRetrieve", "Do search", 40},
                        {"MnuTree", "Expand tree to &right", 8},
                        {"MnuCluster", "Exit   ( Alt-F4 )", 11},
                        {"MnuTree", "", 0}};  // dismissed
  for (const Case &c : cases) {
    ClickOptions::setRunner([&](QMenu &menu) -> QAction * {
      for (QAction *a : menu.actions())
        if (a->text() == c.item) return a;
      return nullptr;
    });
    ClickOptions::PopupChoice = 99;
    EXPECT_EQ(ClickOptions::popup(c.menu, nullptr), c.code) << c.item.toStdString();
    EXPECT_EQ(ClickOptions::PopupChoice, c.code);
  }
  ClickOptions::setRunner({});
}

TEST(EditMenu, UndoAndRedoCaptionsFollowTheKind) {
  const std::pair<int, const char *> undo[] = {{1, "Undo Input"}, {2, "Undo Deletion"}, {3, "Undo Formatting"},
                                               {0, "Undo"}, {-1, "Undo"}};
  for (const auto &[kind, caption] : undo) EXPECT_EQ(undoCaption(kind), caption);
  const std::pair<int, const char *> redo[] = {{10, "Redo Input"}, {11, "Redo Deletion"}, {12, "Redo Formatting"},
                                               {1, "Redo"}};
  for (const auto &[kind, caption] : redo) EXPECT_EQ(redoCaption(kind), caption);
}

// A window that asks before it closes: Esc in one of its boxes, which the
// box leaves to its parents, asks once, and a No keeps the window open.
TEST(SharedWindowKeys, EscapeInABoxAsksTheClosingQuestionOnce) {
  class Asking : public QWidget {
   public:
    int asked = 0;

   protected:
    void closeEvent(QCloseEvent *event) override {
      ++asked;
      event->ignore();  // the user's No
    }
  };
  Asking window;
  auto *layout = new QVBoxLayout(&window);
  auto *box = new QLineEdit(&window);
  layout->addWidget(box);
  SharedWindowKeys::install(&window);
  window.show();
  QApplication::setActiveWindow(&window);
  box->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), box);
  QTest::keyClick(box, Qt::Key_Escape);
  EXPECT_EQ(window.asked, 1);
  EXPECT_TRUE(window.isVisible());
}

TEST(SharedWindowKeys, ShiftStateMustMatchExactly) {
  struct Case {
    int key, shift;
    bool withEditor;
    SharedWindowKey expected;
  };
  const Case cases[] = {
      {vk::Escape, 0, true, SharedWindowKey::Close},
      {'G', shift::Ctrl, true, SharedWindowKey::StorageArea},
      {'G', shift::Ctrl + shift::Shift, true, SharedWindowKey::None},
      {'E', shift::Ctrl, true, SharedWindowKey::InternalEditor},
      {'E', shift::Ctrl, false, SharedWindowKey::None},  // the date chooser
      {'J', shift::Ctrl, true, SharedWindowKey::TextTool},
      {'K', shift::Ctrl, true, SharedWindowKey::WordProcessor},
      {'M', shift::Ctrl, true, SharedWindowKey::FileManager},
      {'X', shift::Alt, true, SharedWindowKey::ExploreFolder},
      {'L', shift::Alt, true, SharedWindowKey::DirectoryLister},
      {'D', shift::Alt, true, SharedWindowKey::Desktop},
      {'W', shift::Alt, true, SharedWindowKey::WebsiteList},
      {'W', shift::Alt + shift::Ctrl, true, SharedWindowKey::None},
      {'A', shift::Ctrl, true, SharedWindowKey::None},
  };
  for (const Case &c : cases)
    EXPECT_EQ(sharedWindowKeyOf({c.key, c.shift}, c.withEditor), c.expected) << c.key << " " << c.shift;
}

TEST(InterruptNotice, TextByKindAndTheKindIsResetAfterwards) {
  struct Shown {
    QString message, finds;
    bool findsHidden;
  };
  QList<Shown> shown;
  frmInterrupt::setRunner([&](frmInterrupt &n) {
    shown.append({n.lblMessage->text(), n.lblFinds->text(), n.lblFinds->isHidden()});
    EXPECT_EQ(n.windowTitle(), "Notification");
  });
  clearStopRequest();
  InterruptKind() = 1;
  InterruptFindsText() = " Finds thus far:  12";
  showInterruptNotice();
  EXPECT_TRUE(stopRequested());
  EXPECT_EQ(InterruptKind(), 0);
  showInterruptNotice();
  frmInterrupt::setRunner({});
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0].message, "Word list cancelled by user !");
  EXPECT_TRUE(shown[0].findsHidden);
  EXPECT_EQ(shown[1].message, "Search cancelled by user !");
  EXPECT_FALSE(shown[1].findsHidden);
  EXPECT_EQ(shown[1].finds, " Finds thus far:  12");
  EXPECT_EQ(interruptText(2), "Lexical clustering cancelled !");
  EXPECT_EQ(interruptText(3), "Concordance cancelled !");
  clearStopRequest();
}

TEST(CountText, ZeroIsShownAsZero) {
  EXPECT_EQ(countText(0), "0");
  EXPECT_EQ(countText(7), "7");
  EXPECT_EQ(countText(1234567), "1,234,567");
}

}  // namespace
}  // namespace vh::corpus

namespace vh::corpus {
namespace {

// The program's input box answers the keys every window of the program
// answers (Ctrl+G the storage area here); Esc still cancels it.
TEST(ProgramInputBox, AnswersTheSharedWindowKeys) {
  installProgramInputBox();
  QStringList ran;
  CorpusCommands::shared().provide(QStringLiteral("StorageArea"), [&ran] { ran << "StorageArea"; });
  bool boxSeen = false;
  QTimer::singleShot(0, [&boxSeen] {
    QWidget *box = QApplication::activeModalWidget();
    if (!box) return;
    boxSeen = true;
    QWidget *target = box->focusWidget() ? box->focusWidget() : box;
    QTest::keyClick(target, Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Escape);
  });
  // Never left waiting, whatever happens above.
  QTimer::singleShot(5000, [] {
    if (QWidget *box = QApplication::activeModalWidget()) box->close();
  });
  const std::optional<QString> answer = presentInputBox({QStringLiteral("Name?"), QStringLiteral("Title"), "x"});
  setInputBoxPreparer({});
  setInputPresenter({});
  CorpusCommands::shared().clearProvided();
  EXPECT_TRUE(boxSeen);
  EXPECT_FALSE(answer.has_value());
  EXPECT_EQ(ran, QStringList{"StorageArea"});
}

}  // namespace
}  // namespace vh::corpus
