#pragma once
// What GridModel::findText scans: the cells' texts copied into blocks of
// bytes, a block for so many rows, cells in reading order and each ended by
// a byte that UTF-8 never holds, so one matcher runs over thousands of
// cells at memory speed instead of one cell's variant at a time.  A block
// is made when a search first reaches it and made again after one of its
// cells changed; any change of rows or columns drops them all.
//
// A find in a block is only a candidate: the cell it falls in is tested
// again as a cell by cell search tests it, so the copy can never make a
// cell found that was not, and is laid out so that it never misses one
// (see searchBytes).

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

namespace vh {

// One block of the copy.
struct GridSearchBlock {
  bool made = false;
  QByteArray bytes;
  // Where each cell's bytes end (after its closing byte), in reading order.
  std::vector<quint32> ends;
};

struct GridSearchCopy {
  int blockRows = 1;
  // [0] the texts as they are, [1] folded for a search regardless of case.
  std::vector<GridSearchBlock> blocks[2];
};

namespace gridsearch {

// Closes every cell's bytes; never part of a UTF-8 text.
constexpr char kCellEnd = char(0xFF);

// The most bytes appendCell puts for a text of `units` UTF-16 units.
constexpr qsizetype cellRoom(qsizetype units) { return units * 3 + 1; }

// A cell's text as UTF-8 at `to` (with cellRoom(text.size()) bytes of
// room), folded character by character as a search regardless of case
// compares (a pair of surrogates is one character; a lone one becomes
// U+FFFD), closed by kCellEnd; returns where it ends.
char *putCell(char *to, QStringView text, bool folded);

// The bytes a text is found by in cells appended as above; false when the
// text holds a surrogate, whose halves a cell's bytes do not keep apart, so
// the cells are searched one by one.
bool searchBytes(QStringView text, bool folded, QByteArray &out);

// The first place in [from, end) where `needle` (at least one byte) begins.
const char *findBytes(const char *from, const char *end, const QByteArray &needle);

}  // namespace gridsearch
}  // namespace vh
