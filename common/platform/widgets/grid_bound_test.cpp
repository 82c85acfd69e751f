#include <QApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "common/platform/system/keys.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/grid_record_source.h"

namespace vh {
namespace {

// Records by number; the odd ones "deleted" and not shown.
class FakeSource : public GridRecordSource {
 public:
  explicit FakeSource(int records) {
    for (int r = 0; r < records; ++r) {
      values.push_back({QStringLiteral("name %1").arg(r), QString::number(r), QStringLiteral("memo\r\nof %1").arg(r)});
      if (r % 2 == 0) shown.push_back(r);
    }
  }
  int fieldCount() const override { return 3; }
  QString fieldName(int f) const override { return QStringList{"NAME", "NUM", "NOTES"}[f]; }
  int rowCount() const override { return int(shown.size()); }
  qint64 bookmark(int row) const override { return shown[row]; }
  int rowOfBookmark(qint64 b) const override { return int(shown.indexOf(int(b))); }
  QString text(int row, int f) const override {
    ++reads;
    return values[shown[row]][f];
  }
  bool multiLine(int f) const override { return f == 2; }
  bool acceptValue(int, int f, const QString &t) override {
    if (f == 1 && !t.isEmpty() && !t.front().isDigit()) {
      ++refusals;
      return false;
    }
    return true;
  }
  bool writeRow(int row, const QHash<int, QString> &v) override {
    writes.push_back(v);
    for (auto it = v.begin(); it != v.end(); ++it) values[shown[row]][it.key()] = it.value();
    return true;
  }
  bool appendRow(const QHash<int, QString> &v) override {
    appended.push_back(v);
    values.push_back({v.value(0), v.value(1), v.value(2)});
    shown.push_back(int(values.size()) - 1);
    return true;
  }
  QList<QStringList> values;
  QList<int> shown;
  QList<QHash<int, QString>> appended;
  mutable int reads = 0;
  int refusals = 0;
  QList<QHash<int, QString>> writes;
};

void edit(Grid &g, int row, int col, const QString &text) {
  QAbstractItemModel *m = g.view()->model();
  m->setData(m->index(row, col), text, Qt::EditRole);
}

void moveTo(Grid &g, int row, int col) {
  g.view()->selectionModel()->setCurrentIndex(g.view()->model()->index(row, col), QItemSelectionModel::ClearAndSelect);
}

TEST(GridBound, ShowsRecordsReadOnDemandAndNamesRowsByBookmark) {
  FakeSource source(200000);
  Grid g;
  g.resize(600, 300);
  g.SetRecordSource(&source);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  EXPECT_EQ(g.view()->model()->rowCount(), 100000);
  EXPECT_LT(source.reads, 3 * 200);  // only the rows in view were read
  EXPECT_EQ(g.view()->model()->headerData(1, Qt::Horizontal).toString(), "NUM");
  EXPECT_EQ(g.Bookmark(), 0);
  EXPECT_EQ(g.Col(), 0);
  g.setBookmark(1000);
  EXPECT_EQ(g.Bookmark(), 1000);
  EXPECT_EQ(g.ColumnValue(0), "name 1000");
  EXPECT_EQ(g.ColumnCellValue(1, 42), "42");
  EXPECT_EQ(g.ColumnCellValue(1, 43), "");  // not shown
  // A memo shows on one line and edits with its line breaks.
  EXPECT_EQ(g.view()->model()->index(0, 2).data().toString(), "memo of 0");
  EXPECT_EQ(g.view()->model()->index(0, 2).data(Qt::EditRole).toString(), "memo\r\nof 0");

  g.setColumnWidth(1, 77);
  EXPECT_EQ(g.ColumnWidth(1), 77);
  g.setColumnVisible(2, false);
  EXPECT_FALSE(g.ColumnVisible(2));
  g.setRowHeightAll(33);
  EXPECT_EQ(g.RowHeightAll(), 33);
}

TEST(GridBound, ARowIsWrittenWhenLeftWithAllItsChanges) {
  FakeSource source(10);
  Grid g;
  g.SetRecordSource(&source);
  int updates = 0;
  QObject::connect(&g, &Grid::AfterColUpdate, [&](int col) { updates += col + 1; });
  moveTo(g, 1, 0);
  edit(g, 1, 0, "renamed");
  edit(g, 1, 1, "77");
  EXPECT_TRUE(g.EditPending());
  EXPECT_TRUE(source.writes.isEmpty());
  EXPECT_EQ(g.ColumnValue(0), "renamed");  // the row buffer
  EXPECT_EQ(updates, 1 + 2);
  moveTo(g, 1, 1);  // same row: nothing written yet
  EXPECT_TRUE(source.writes.isEmpty());
  moveTo(g, 3, 1);
  ASSERT_EQ(source.writes.size(), 1);
  EXPECT_EQ(source.writes[0], (QHash<int, QString>{{0, "renamed"}, {1, "77"}}));
  EXPECT_EQ(source.values[2][0], "renamed");
  EXPECT_FALSE(g.EditPending());
}

TEST(GridBound, ARefusedValueKeepsTheRowInEditAndNothingIsWritten) {
  FakeSource source(10);
  Grid g;
  g.SetRecordSource(&source);
  moveTo(g, 2, 1);
  edit(g, 2, 0, "kept");
  edit(g, 2, 1, "abc");
  EXPECT_EQ(source.refusals, 1);
  EXPECT_EQ(g.view()->model()->index(2, 1).data().toString(), "abc");  // the typed text stays
  moveTo(g, 4, 0);
  EXPECT_EQ(source.refusals, 2);  // told again
  EXPECT_TRUE(source.writes.isEmpty());
  EXPECT_EQ(g.view()->currentIndex().row(), 2);
  EXPECT_EQ(g.Col(), 1);
  EXPECT_FALSE(g.CommitRow());
  // Mended, the row goes out whole.
  edit(g, 2, 1, "12");
  EXPECT_TRUE(g.CommitRow());
  ASSERT_EQ(source.writes.size(), 1);
  EXPECT_EQ(source.writes[0], (QHash<int, QString>{{0, "kept"}, {1, "12"}}));
}

TEST(GridBound, EscapeDropsTheRowsEdits) {
  FakeSource source(10);
  Grid g;
  g.SetRecordSource(&source);
  moveTo(g, 0, 0);
  edit(g, 0, 0, "typed");
  QTest::keyClick(g.view(), Qt::Key_Escape);
  EXPECT_FALSE(g.EditPending());
  EXPECT_EQ(g.view()->model()->index(0, 0).data().toString(), "name 0");
  moveTo(g, 1, 0);
  EXPECT_TRUE(source.writes.isEmpty());
}

TEST(GridBound, SelectedRowsAreKeptInTheOrderChosen) {
  FakeSource source(20);
  Grid g;
  g.SetRecordSource(&source);
  g.SelBookmarksAdd(8);
  g.SelBookmarksAdd(2);
  g.SelBookmarksAdd(3);  // not shown: nothing
  EXPECT_EQ(g.SelBookmarks(), (QList<qint64>{8, 2}));
  g.SelBookmarksRemove(0);
  EXPECT_EQ(g.SelBookmarks(), (QList<qint64>{2}));
}

TEST(GridBound, AMemoIsEditedInABoxOfSeveralLines) {
  FakeSource source(4);
  Grid g;
  g.resize(500, 300);
  g.SetRecordSource(&source);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  const QModelIndex memo = g.view()->model()->index(0, 2);
  g.view()->setCurrentIndex(memo);
  g.view()->edit(memo);
  auto *box = g.view()->viewport()->findChild<QPlainTextEdit *>();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->toPlainText(), "memo\nof 0");
  box->setPlainText("line one\nline two");
  EXPECT_TRUE(g.CommitRow());
  ASSERT_EQ(source.writes.size(), 1);
  EXPECT_EQ(source.writes[0].value(2), "line one\nline two");
}

TEST(GridBound, KeysTypedIntoACellsEditorReachKeyDownOnce) {
  FakeSource source(6);
  Grid g;
  g.resize(500, 300);
  g.SetRecordSource(&source);
  g.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
  QList<QPair<int, int>> seen;
  QObject::connect(&g, &Grid::KeyDown, &g, [&](int &key, int &shift) {
    seen.push_back({key, shift});
    if (key == vk::Home && shift == shift::Ctrl) key = 0;  // taken by the receiver
  }, Qt::DirectConnection);
  for (int col : {0, 2}) {  // a line and a memo box
    seen.clear();
    const QModelIndex cell = g.view()->model()->index(1, col);
    g.view()->setCurrentIndex(cell);
    g.view()->edit(cell);
    QWidget *editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && editor != g.view()) << "column " << col;
    // Passed on by the editor as it does not use it: told once.
    QTest::keyClick(editor, Qt::Key_F6);
    // Taken by the receiver: the editor never sees it, so the caret
    // stays where it was.
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Z);
    // The modifier keys are told as they go down too.
    seen.removeIf([](const QPair<int, int> &k) { return k.first == vk::Shift || k.first == vk::Ctrl; });
    ASSERT_EQ(seen.size(), 4) << "column " << col;
    EXPECT_EQ(seen[0], qMakePair(int(vk::F6), 0));
    EXPECT_EQ(seen[2], qMakePair(int(vk::Home), int(shift::Ctrl)));
    g.CommitRow();
    const QString stored = source.values[2][col];
    EXPECT_TRUE(stored.contains(u'z') && !stored.startsWith(u'z')) << stored.toStdString();
  }
}

// The new row after the records: it names no record, takes typed values
// only once they are all accepted, and becomes a record when it is left,
// with a new row after it again.
TEST(GridBound, TheNewRowBecomesARecordWhenItIsLeft) {
  FakeSource source(4);  // records 0 and 2 shown
  Grid g;
  g.SetRecordSource(&source);
  g.setAllowAddNew(true);
  QAbstractItemModel *m = g.view()->model();
  ASSERT_EQ(m->rowCount(), 3);
  EXPECT_EQ(m->headerData(2, Qt::Vertical).toString(), "*");
  moveTo(g, 2, 0);
  EXPECT_EQ(g.Bookmark(), -1);
  EXPECT_TRUE(g.SelBookmarks().isEmpty());
  edit(g, 2, 0, "added");
  edit(g, 2, 1, "x");
  moveTo(g, 0, 0);
  EXPECT_TRUE(source.appended.isEmpty());
  EXPECT_TRUE(g.EditPending());
  edit(g, 2, 1, "7");
  moveTo(g, 0, 0);
  ASSERT_EQ(source.appended.size(), 1);
  EXPECT_EQ(source.appended[0].value(0), "added");
  EXPECT_EQ(source.appended[0].value(1), "7");
  EXPECT_TRUE(source.writes.isEmpty());
  EXPECT_EQ(m->rowCount(), 4);
  EXPECT_EQ(m->index(2, 0).data().toString(), "added");
  EXPECT_EQ(m->headerData(3, Qt::Vertical).toString(), "*");
  g.setAllowAddNew(false);
  EXPECT_EQ(m->rowCount(), 3);
}

}  // namespace
}  // namespace vh
