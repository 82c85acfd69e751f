#include "common/platform/widgets/window_helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QListWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace vh {
namespace {

TEST(WordArithmetic, TheLowHalvesMakeTheLongAndTheHighHalvesDoNotCount) {
  struct Case {
    quint32 low, high, expected;
  };
  const Case cases[] = {
      {0x0001, 0x0002, 0x00020001},
      {0xABCD1234, 0x5678FFFF, 0xFFFF1234},
      {0, 0, 0},
      {0xFFFFFFFF, 0, 0x0000FFFF},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(MakeLong(c.low, c.high), c.expected) << std::hex << c.low << " " << c.high;
    EXPECT_EQ(MakeLParam(c.low, c.high), c.expected);
  }
  EXPECT_EQ(LoWord(0x12345678u), 0x5678);
  EXPECT_EQ(MaxLong(3, -4), 3);
  EXPECT_EQ(MinLong(3, -4), -4);
  EXPECT_EQ(MaxLong(-7, -7), -7);
}

TEST(WaitCursor, OffAfterOnLeavesTheArrowAndTheMouseReleased) {
  QWidget w;
  w.show();
  EXPECT_EQ(CaptureWithWaitCursor(&w, true), kWaitCursorId);
  ASSERT_TRUE(QApplication::overrideCursor());
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  EXPECT_EQ(CaptureWithWaitCursor(&w, false), kArrowCursorId);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  EXPECT_NE(QWidget::mouseGrabber(), &w);
}

TEST(DevelopmentHost, OnlyTheBuiltProgramsFileCountsAsTheProgram) {
  EXPECT_FALSE(InDevelopmentHost(QStringLiteral("VH_Pagewright"), QStringLiteral("/opt/vh/vh_pagewright")));
  EXPECT_TRUE(InDevelopmentHost(QStringLiteral("VH_Pagewright"), QStringLiteral("/usr/bin/gdb")));
  EXPECT_TRUE(InDevelopmentHost(QStringLiteral("VH_Pagewright")));  // the test binary
}

TEST(ListTopIndex, TheTopRowShownAfterScrolling) {
  QListWidget list;
  EXPECT_EQ(GetTopIndex(&list), 0);
  for (int i = 0; i < 200; ++i) list.addItem(QString::number(i));
  list.resize(120, 100);
  list.show();
  EXPECT_EQ(GetTopIndex(&list), 0);
  list.scrollToItem(list.item(150), QAbstractItemView::PositionAtTop);
  EXPECT_EQ(GetTopIndex(&list), 150);
}

TEST(TreeItems, ARecordChangesOnlyAnItemOfThatTree) {
  QTreeWidget tree, other;
  auto *item = new QTreeWidgetItem(&tree, {QStringLiteral("a")});
  new QTreeWidgetItem(item, {QStringLiteral("child")});
  TreeItemRecord r{item, 0, QStringLiteral("renamed"), std::nullopt, true, std::nullopt};
  EXPECT_TRUE(SetItem(&tree, r));
  EXPECT_EQ(item->text(0), QStringLiteral("renamed"));
  EXPECT_TRUE(item->isExpanded());
  r.text = QStringLiteral("never");
  EXPECT_FALSE(SetItem(&other, r));
  r.column = 3;
  EXPECT_FALSE(SetItem(&tree, r));
  EXPECT_EQ(item->text(0), QStringLiteral("renamed"));
}

TEST(TreeWindowProcedure, ANewImageListIsSwallowedAndDestroyUndoesTheSubclassing) {
  QTreeWidget tree;
  QList<unsigned> reached;
  const WindowProc previous = [&](QWidget *, unsigned message, quintptr, qintptr) -> qintptr {
    reached << message;
    return 7;
  };
  Subclass(&tree, &TreeWindowProc, previous);
  EXPECT_TRUE(IsSubclassed(&tree));
  EXPECT_EQ(SendWindowMessage(&tree, kTvmSetImageList), 0);
  EXPECT_EQ(SendWindowMessage(&tree, 0x000F), 7);  // any other message
  EXPECT_EQ(SendWindowMessage(&tree, kWmDestroy), 0);
  EXPECT_EQ(reached, (QList<unsigned>{0x000F, kWmDestroy}));
  EXPECT_FALSE(IsSubclassed(&tree));
  // The procedure before has the window again.
  EXPECT_EQ(SendWindowMessage(&tree, kTvmSetImageList), 7);
}

TEST(SelectAllOnFocus, TheWholeTextIsSelectedHoweverTheBoxTakesTheFocus) {
  enum class Way { SetFocusOnBox, TabFromBefore, ClickOnLine };
  for (const Way way : {Way::SetFocusOnBox, Way::TabFromBefore, Way::ClickOnLine}) {
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *before = new QLineEdit(&window);
    auto *box = new QComboBox(&window);
    box->setEditable(true);
    box->setEditText(QStringLiteral("*.txt;*.rtf"));
    layout->addWidget(before);
    layout->addWidget(box);
    selectAllOnFocus(box);
    window.show();
    QApplication::setActiveWindow(&window);
    before->setFocus();
    QApplication::processEvents();
    box->lineEdit()->deselect();
    switch (way) {
      case Way::SetFocusOnBox: box->setFocus(Qt::OtherFocusReason); break;
      case Way::TabFromBefore: QTest::keyClick(before, Qt::Key_Tab); break;
      case Way::ClickOnLine: QTest::mouseClick(box->lineEdit(), Qt::LeftButton, {}, QPoint(4, 4)); break;
    }
    QApplication::processEvents();
    EXPECT_TRUE(box->hasFocus()) << int(way);
    EXPECT_EQ(box->lineEdit()->selectedText(), QStringLiteral("*.txt;*.rtf")) << int(way);
  }
}

}  // namespace
}  // namespace vh
