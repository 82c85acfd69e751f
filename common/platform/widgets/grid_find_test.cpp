#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "common/platform/widgets/grid_model.h"

namespace vh {
namespace {

using Find = std::optional<GridModel::TextFind>;

// What a find must give, read cell by cell in reading order from the cell
// after (row, col): the first cell whose text holds `text` under the case
// rule, and where in it.
Find cellByCell(const GridModel &m, int row, int col, const QString &text, Qt::CaseSensitivity cs) {
  if (text.isEmpty()) return std::nullopt;
  for (int r = std::max(row, 0); r < m.rows(); ++r)
    for (int c = r == row ? std::max(col + 1, 0) : 0; c < m.cols(); ++c)
      if (const qsizetype at = m.text(r, c).indexOf(text, 0, cs); at >= 0) return GridModel::TextFind{r, c, at};
  return std::nullopt;
}

::testing::AssertionResult sameFind(const Find &got, const Find &want) {
  if (got.has_value() != want.has_value())
    return ::testing::AssertionFailure() << (got ? "found a cell where none holds the text" : "found nothing");
  if (!got) return ::testing::AssertionSuccess();
  if (got->row != want->row || got->col != want->col || got->position != want->position)
    return ::testing::AssertionFailure() << "found " << got->row << "," << got->col << " at " << got->position
                                         << " instead of " << want->row << "," << want->col << " at " << want->position;
  return ::testing::AssertionSuccess();
}

void addColumns(GridModel &m, int n) {
  for (int c = 0; c < n; ++c) m.addColumn(QString(), QString(), 60);
}

// Texts of every kind a table holds: plain words, accents, other scripts,
// line breaks, characters beyond the first plane, numbers, empty cells.
const QStringList kCells = {
    QStringLiteral("harbour lantern"),
    QStringLiteral("Harbour"),
    QStringLiteral("cat"),
    QStringLiteral("concatenate"),
    QStringLiteral("café au lait"),
    QStringLiteral("CAFÉ"),
    QStringLiteral("cafe"),
    QStringLiteral("ΣΟΦΊΑ"),
    QStringLiteral("σοφία και λόγος"),
    QString::fromUtf8("\xe2\x84\xaa" "elvin"),  // KELVIN SIGN, which folds to k
    QStringLiteral("Straße"),
    QStringLiteral("first line\r\nsecond line"),
    QString::fromUtf8("\xf0\x9f\x98\x80 smile"),
    QString::fromUtf8("\xf0\x9d\x90\x80\xf0\x9d\x90\x81"),  // two letters beyond the first plane
    QString(),
    QStringLiteral("Ümlaut ümlaut"),
    QStringLiteral("tab\there"),
    QStringLiteral("x"),
    QString::fromUtf8("banana bandana \xc5\xbf" "ea\xc5\xbf" "ide"),  // LONG S, which folds to s
};

const QStringList kNeedles = {
    QStringLiteral("harbour"),  QStringLiteral("HARBOUR"), QStringLiteral("cat"),    QStringLiteral("Cat"),
    QStringLiteral("café"),     QStringLiteral("CAFÉ"),    QStringLiteral("cafe"),   QStringLiteral("é"),
    QStringLiteral("σοφία"),    QStringLiteral("ΣΟΦΊΑ"),   QStringLiteral("kelvin"), QStringLiteral("KELVIN"),
    QStringLiteral("straße"),   QStringLiteral("STRASSE"), QStringLiteral("\r\nsec"), QStringLiteral("line\r\n"),
    QString::fromUtf8("\xf0\x9f\x98\x80"), QString::fromUtf8("\xf0\x9d\x90\x81"), QStringLiteral("ümlaut"),
    QStringLiteral("\there"),   QStringLiteral("x"),       QStringLiteral("42"),     QStringLiteral("not there"),
    QStringLiteral("harbour lantern"), QStringLiteral("harbour lantern and more"), QStringLiteral("t"),
    QString(QChar(0xD83D)),  // half of the smile
    QString(QChar(0xDE00)),
    // A frequent first letter, overlapping finds, a fold inside the text.
    QStringLiteral("anan"), QStringLiteral("ANA B"), QStringLiteral("ndana"), QStringLiteral("SEASIDE"),
    QStringLiteral("a"), QStringLiteral("na ba"), QStringLiteral("ELVIN"),
};

// A grid of `rows` x `cols` whose cells run through the texts above; a few
// cells hold numbers.  Set cell by cell, or loaded as a table is opened
// (the numbers then as their texts; every third row one text short).
enum class Fill { CellByCell, Loaded };
void fillMixed(GridModel &m, int rows, int cols, Fill fill = Fill::CellByCell) {
  addColumns(m, cols);
  const auto cell = [](int r, int c) -> QVariant {
    const int k = (r * 7 + c * 3) % (int(kCells.size()) + 2);
    if (k < kCells.size()) return kCells[k];
    return k == int(kCells.size()) ? QVariant(4242) : QVariant(0.5);
  };
  if (fill == Fill::Loaded) {
    std::vector<QStringList> texts(static_cast<size_t>(rows));
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols - (r % 3 == 2 ? 1 : 0); ++c) texts[size_t(r)].push_back(cell(r, c).toString());
    m.loadRows(rows, [&texts](int r) -> const QStringList & { return texts[size_t(r)]; });
    return;
  }
  m.setRowCount(rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) m.setValue(r, c, cell(r, c));
}

void expectEveryFindAsCellByCell(const GridModel &m, int rowStep, int colStep) {
  for (const QString &needle : kNeedles)
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
      for (int r = -1; r < m.rows(); r += rowStep)
        for (int c = -1; c < m.cols(); c += colStep)
          ASSERT_TRUE(sameFind(m.findText(r, c, needle, cs), cellByCell(m, r, c, needle, cs)))
              << "find \"" << needle.toStdString() << "\" " << (cs == Qt::CaseSensitive ? "exact" : "any case")
              << " after " << r << "," << c;
}

TEST(GridFind, EveryTextFindsTheCellReadingCellByCellFinds) {
  GridModel m;
  fillMixed(m, 23, 4);
  expectEveryFindAsCellByCell(m, 1, 1);
}

TEST(GridFind, ALoadedTableFindsWhatReadingCellByCellFinds) {
  GridModel m;
  fillMixed(m, 23, 4, Fill::Loaded);
  expectEveryFindAsCellByCell(m, 1, 1);
}

// A loaded table gives out its texts as they were loaded: a row short of
// texts leaves its last cells empty, texts past the last column are left
// out, and a cell's own value, once given, takes the place of its text.
TEST(GridFind, ALoadedTableReadsBackAsLoaded) {
  GridModel m;
  addColumns(m, 3);
  const std::vector<QStringList> rows = {
      {QStringLiteral("harbour"), QString(), QStringLiteral("ferry")},
      {QStringLiteral("tide")},
      {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("past the end")},
      {},
  };
  m.loadRows(int(rows.size()), [&rows](int r) -> const QStringList & { return rows[size_t(r)]; });
  ASSERT_EQ(m.rows(), 4);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) {
      const QString want = c < rows[size_t(r)].size() ? rows[size_t(r)][c] : QString();
      EXPECT_EQ(m.text(r, c), want) << r << "," << c;
      EXPECT_EQ(m.value(r, c).isValid(), !want.isEmpty()) << r << "," << c;
      if (!want.isEmpty()) {
        EXPECT_EQ(m.value(r, c).typeId(), QMetaType::QString) << r << "," << c;
      }
    }
  EXPECT_FALSE(m.findText(-1, -1, QStringLiteral("past"), Qt::CaseSensitive).has_value());
  EXPECT_FALSE(m.findText(-1, -1, QStringLiteral("bc"), Qt::CaseSensitive).has_value());  // never across cells
  EXPECT_FALSE(m.findText(-1, -1, QStringLiteral("ferrytide"), Qt::CaseSensitive).has_value());
  m.setValue(0, 0, QVariant());
  EXPECT_EQ(m.text(0, 0), QString());
  EXPECT_FALSE(m.value(0, 0).isValid());
  EXPECT_FALSE(m.findText(-1, -1, QStringLiteral("harbour"), Qt::CaseSensitive).has_value());
  m.setValue(1, 2, 42);
  EXPECT_EQ(m.value(1, 2), QVariant(42));
  m.setEditable(true);
  m.setData(m.index(2, 1), QStringLiteral("harbour typed"), Qt::EditRole);
  EXPECT_EQ(m.text(2, 1), QStringLiteral("harbour typed"));
  const auto f = m.findText(-1, -1, QStringLiteral("harbour"), Qt::CaseSensitive);
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->row, 2);
  EXPECT_EQ(f->col, 1);
  // A copy of the table puts each cell's text after what it has so far.
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 3; ++c) {
      QString out = QStringLiteral("so far|");
      m.appendText(r, c, out);
      EXPECT_EQ(out, QStringLiteral("so far|") + m.text(r, c)) << r << "," << c;
    }
}

TEST(GridFind, TheCaseRulesAccentsAndWholeCells) {
  GridModel m;
  addColumns(m, 3);
  m.setRowCount(3);
  m.setValue(0, 0, QStringLiteral("concatenate"));
  m.setValue(0, 1, QStringLiteral("Café"));
  m.setValue(1, 0, QStringLiteral("cat"));
  m.setValue(1, 2, QStringLiteral("CAFÉ"));
  m.setValue(2, 1, QStringLiteral("cafe"));
  struct Case {
    const char *text;
    Qt::CaseSensitivity cs;
    int row, col;  // -1: not found
    qsizetype at;
  };
  const Case cases[] = {
      {"cat", Qt::CaseSensitive, 0, 0, 3},       // inside a word too
      {"concatenate", Qt::CaseSensitive, 0, 0, 0},  // the whole cell
      {"café", Qt::CaseSensitive, -1, -1, -1},   // case counts
      {"café", Qt::CaseInsensitive, 0, 1, 0},
      {"CAFÉ", Qt::CaseSensitive, 1, 2, 0},
      {"cafe", Qt::CaseInsensitive, 2, 1, 0},    // an accent is not its letter
      {"é", Qt::CaseInsensitive, 0, 1, 3},
      {"concatenated", Qt::CaseSensitive, -1, -1, -1},  // more than the cell
  };
  for (const Case &k : cases) {
    const Find f = m.findText(-1, -1, QString::fromUtf8(k.text), k.cs);
    if (k.row < 0) {
      EXPECT_FALSE(f.has_value()) << k.text;
      continue;
    }
    ASSERT_TRUE(f.has_value()) << k.text;
    EXPECT_EQ(f->row, k.row) << k.text;
    EXPECT_EQ(f->col, k.col) << k.text;
    EXPECT_EQ(f->position, k.at) << k.text;
  }
  // From the current cell on, never round to the top: the rest of the row,
  // then the rows below.
  EXPECT_FALSE(m.findText(2, 1, QStringLiteral("cat"), Qt::CaseSensitive).has_value());
  const Find next = m.findText(0, 0, QStringLiteral("cat"), Qt::CaseSensitive);
  ASSERT_TRUE(next.has_value());
  EXPECT_EQ(next->row, 1);
  EXPECT_EQ(next->col, 0);
  const Find sameRow = m.findText(1, 0, QStringLiteral("caf"), Qt::CaseInsensitive);
  ASSERT_TRUE(sameRow.has_value());
  EXPECT_EQ(sameRow->row, 1);
  EXPECT_EQ(sameRow->col, 2);
}

// A large grid is searched in parts side by side; the finds are those of a
// small one.
TEST(GridFind, ALargeGridFindsWhatReadingCellByCellFinds) {
  for (Fill fill : {Fill::CellByCell, Fill::Loaded}) {
    GridModel m;
    fillMixed(m, 30011, 7, fill);
    expectEveryFindAsCellByCell(m, 9997, 4);
  }
}

// Whatever changed the cells since the last find, the next find sees the
// cells as they are.
void expectEveryChangeSeen(Fill fill) {
  GridModel m;
  fillMixed(m, 3000, 5, fill);
  const QString needle = QStringLiteral("zq-needle");
  const auto check = [&](const char *after) {
    for (Qt::CaseSensitivity cs : {Qt::CaseSensitive, Qt::CaseInsensitive})
      for (int r : {-1, 0, 1, 1500, 2998})
        for (const QString &t : {needle, QStringLiteral("harbour"), QStringLiteral("ümlaut")})
          ASSERT_TRUE(sameFind(m.findText(r, 2, t, cs), cellByCell(m, r, 2, t, cs))) << after << " " << r;
  };
  check("filled");
  m.setValue(2500, 1, QStringLiteral("a zq-needle here"));
  check("a cell set");
  m.setValue(10, 4, QStringLiteral("ZQ-NEEDLE"));
  check("a cell set above");
  m.setValue(10, 4, QVariant());
  check("a cell emptied");
  for (int r = 0; r < 40; ++r)
    if (m.text(r, 0).contains(QStringLiteral("arbour"))) m.setValue(r, 0, QVariant());
  check("cells with a find emptied");
  m.setValue(20, 0, 4242);
  check("a number set");
  m.setEditable(true);
  m.setData(m.index(1200, 3), QStringLiteral("zq-needle typed"), Qt::EditRole);
  check("a cell typed");
  m.sortByColumn(0, false);
  check("sorted");
  m.swapRows(0, 2999);
  check("two rows swapped");
  m.beginUpdate();
  for (int r : {2990, 1500, 3})
    m.removeRow(r);
  check("rows removed while updating");
  m.endUpdate();
  check("rows removed");
  m.removeRow(0);
  check("first row removed");
  m.setRowCount(m.rows() + 5);
  m.setValue(m.rows() - 1, 0, QStringLiteral("zq-needle at the end"));
  check("rows added");
  m.addColumn(QString(), QString(), 60);
  m.setValue(7, 5, QStringLiteral("zq-needle new column"));
  check("column added");
  m.removeColumn(1);
  check("column removed");
  const QStringList row = {QStringLiteral("harbour"), QStringLiteral("zq-needle loaded")};
  m.loadRows(2000, [&row](int) -> const QStringList & { return row; });
  check("rows loaded");
  m.clear(false);
  check("cleared");
  m.setRowCount(4);
  m.setValue(3, 3, QStringLiteral("zq-needle"));
  check("refilled");
}

TEST(GridFind, AFindSeesEveryChangeSinceTheLastOne) { expectEveryChangeSeen(Fill::CellByCell); }
TEST(GridFind, AFindInALoadedTableSeesEveryChangeSinceTheLastOne) { expectEveryChangeSeen(Fill::Loaded); }

}  // namespace
}  // namespace vh
