// The shared main-commands window: the list and its headings, the choice
// it hands back, the find, the side bar and the keys every program's form
// shares.

#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "common/core/main_commands_window.h"

namespace vh {
namespace {

class Window : public MainCommandsWindow {
 public:
  explicit Window(const MainCommandsLayout &layout) : MainCommandsWindow(layout, nullptr) {}
  QList<int> ran;
  int smallExplorers = 0, ownKeys = 0;

 protected:
  void sideBarCommand(int row) override {
    ran << row;
    iGridListBar->setCurrentCell(0, 0);  // a command that moves the current row
  }
  QString commandFolder() const override { return QString(); }
  void runSmallExplorer() override { ++smallExplorers; }
  bool listKey(QObject *watched, const KeyCode &k) override {
    if (watched != ListView1 || k.key != 'K' || k.shift != shift::Ctrl) return false;
    ++ownKeys;
    return true;
  }
};

MainCommandsLayout layout(bool headingBox) {
  MainCommandsLayout l;
  l.title = QStringLiteral("Main commands");
  l.sideBarCaptions = {QStringLiteral("One"), QStringLiteral("Two"), QStringLiteral("Three")};
  l.headingBox = headingBox;
  l.findLine = !headingBox;
  return l;
}

const QList<MainCommandsEntry> kEntries = {
    {QStringLiteral("File menu"), {}, {}, true, false},
    {QStringLiteral("Open file"), QStringLiteral("Ctrl-O"), QStringLiteral("1.2"), false, true},
    {QStringLiteral("Save file"), QStringLiteral("Ctrl-S"), QStringLiteral("1.9"), false, true},
    {QStringLiteral("Edit menu"), {}, {}, true, false},
    {QStringLiteral("Save all"), {}, QStringLiteral("1.11"), false, false},
};

TEST(MainCommandsWindow, AChoiceIsTheCodeWhenThereIsOneElseTheKey) {
  struct Case {
    const char *key, *code;
    int result;
    const char *text;
  };
  for (const Case &c : {Case{"Ctrl-O", "1.2", 1, "1.2"}, Case{"Ctrl-J", "", 100, "Ctrl-J"}, Case{"", "6.18", 1, "6.18"},
                        Case{"", "", 100, ""}}) {
    const MainCommandsChoice choice = mainCommandsChoiceOf(QLatin1String(c.key), QLatin1String(c.code));
    EXPECT_EQ(choice.result, c.result) << c.key << "|" << c.code;
    EXPECT_EQ(choice.text, QLatin1String(c.text));
  }
}

TEST(MainCommandsWindow, HeadingsGoToTheBoxOrTheListAndSelectTheirEntry) {
  for (const bool box : {true, false}) {
    Window w(layout(box));
    w.ShowEntries(kEntries);
    ASSERT_EQ(w.ListView1->topLevelItemCount(), 5);
    EXPECT_EQ(w.currentEntry(), 0);
    EXPECT_EQ(w.cboHeadings != nullptr, box);
    EXPECT_EQ(w.List1 != nullptr, !box);
    EXPECT_EQ(w.txtFindString != nullptr, !box);
    const QStringList headings =
        box ? QStringList{w.cboHeadings->itemText(0), w.cboHeadings->itemText(1)}
            : QStringList{w.List1->item(0)->text(), w.List1->item(1)->text()};
    EXPECT_EQ(headings, (QStringList{"File menu", "Edit menu"}));
    EXPECT_TRUE(w.ListView1->topLevelItem(0)->font(0).bold());
    EXPECT_FALSE(w.ListView1->topLevelItem(0)->icon(0).isNull());
    EXPECT_FALSE(w.ListView1->topLevelItem(1)->icon(0).isNull());
    EXPECT_TRUE(w.ListView1->topLevelItem(4)->icon(0).isNull()) << "no key: no image";
    w.SelectHeading(QStringLiteral("EDIT MENU"));
    EXPECT_EQ(w.currentEntry(), 3);
    w.SelectHeading(QStringLiteral("No such heading"));
    EXPECT_EQ(w.currentEntry(), 3) << "a heading that names no entry changes nothing";
    // Showing nothing empties the headings too.
    w.ShowEntries({});
    EXPECT_EQ(w.currentEntry(), -1);
    EXPECT_EQ(box ? w.cboHeadings->count() : w.List1->count(), 0);
  }
}

TEST(MainCommandsWindow, TheFindGoesOnFromTheGivenEntryAndSaysWhenThereIsNoMore) {
  Window w(layout(true));
  w.ShowEntries(kEntries);
  ASSERT_TRUE(w.SelectNextHolding(QStringLiteral("save"), w.currentEntry() + 1));
  EXPECT_EQ(w.currentEntry(), 2);
  ASSERT_TRUE(w.SelectNextHolding(QStringLiteral("save"), w.currentEntry() + 1));
  EXPECT_EQ(w.currentEntry(), 4);
  EXPECT_FALSE(w.SelectNextHolding(QStringLiteral("save"), w.currentEntry() + 1));
  EXPECT_EQ(w.currentEntry(), 4) << "no further find leaves the selection";
  EXPECT_FALSE(w.SelectNextHolding(QStringLiteral("1.9"), 0)) << "only names are searched";
}

TEST(MainCommandsWindow, TheSideBarRunsItsRowsAndTheKeysSwitchTheFocus) {
  Window w(layout(true));
  w.ShowEntries(kEntries);
  w.show();
  QApplication::processEvents();
  ASSERT_EQ(w.iGridListBar->rowCount(), 3);
  EXPECT_EQ(w.iGridListBar->item(2, 0)->text(), "Three");
  w.iGridListBar->setCurrentCell(2, 0);
  w.iGridListBar->setFocus();
  QTest::keyClick(w.iGridListBar, Qt::Key_Return);
  EXPECT_EQ(w.ran, QList<int>{3});
  EXPECT_EQ(w.iGridListBar->currentRow(), 2) << "the row current before the command stays current";
  // Alt+X from the side bar to the list and Ctrl+Alt+S back.
  QTest::keyClick(w.iGridListBar, Qt::Key_X, Qt::AltModifier);
  EXPECT_TRUE(w.ListView1->hasFocus());
  QTest::keyClick(w.ListView1, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_TRUE(w.iGridListBar->hasFocus());
  w.ListView1->setFocus();
  QTest::keyClick(w.ListView1, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(w.smallExplorers, 1);
  QTest::keyClick(w.ListView1, Qt::Key_K, Qt::ControlModifier);
  EXPECT_EQ(w.ownKeys, 1) << "the program's own keys come first";
  QTest::keyClick(w.ListView1, Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(w.result(), QDialog::Rejected);
}

}  // namespace
}  // namespace vh
