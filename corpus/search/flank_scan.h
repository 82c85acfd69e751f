#pragma once
// Where the flanks of the advanced search's finds begin and end, found on
// the byte buffer.  Within one cycle the finds of a text come at rising
// positions, so each scanner keeps what its last scan learnt and never
// walks the same bytes twice while the positions rise: a text without
// delimiters costs one pass per cycle, not one pass per find.
//
// The classes are those the flanks have always been cut by: a byte is a
// delimiter when its Windows-1252 character stands in the delimiter string.
// That can differ from the matcher's byte tables, which mark a "?" for a
// delimiter the code page cannot hold.

#include <QByteArrayView>
#include <QString>
#include <array>
#include <vector>

namespace vh::corpus {

struct DelimiterSettings;

class FlankClasses {
 public:
  FlankClasses() = default;
  explicit FlankClasses(const DelimiterSettings &settings);
  bool isWordDelimiter(unsigned char b) const { return word_[b]; }
  bool isSentenceDelimiter(unsigned char b) const { return sentence_[b]; }
  const std::array<bool, 256> &words() const { return word_; }
  const std::array<bool, 256> &sentences() const { return sentence_; }

 private:
  std::array<bool, 256> word_{};
  std::array<bool, 256> sentence_{};
};

// The start of a left flank: just after the count-th delimiter byte before
// the anchor, each byte counted singly, or 0 when the text start comes first.
class BackwardFlankScanner {
 public:
  BackwardFlankScanner(const std::array<bool, 256> &delimiters, qsizetype count);
  void setText(QByteArrayView text);
  qsizetype start(qsizetype anchor);
  qint64 bytesExamined() const { return examined_; }

 private:
  const std::array<bool, 256> &delimiters_;
  qsizetype count_;
  QByteArrayView text_;
  qsizetype known_ = 0;            // [0, known_) has been summarised
  std::vector<qsizetype> nearest_;  // its last delimiters, nearest first, at most count_
  std::vector<qsizetype> fresh_;
  qint64 examined_ = 0;
};

// The end of a right flank counted in runs of delimiters: the index of the
// first byte after the count-th run that starts at or after `from` (a run
// holding `from` counts), or the text's size when the text ends first.
class RunFlankScanner {
 public:
  RunFlankScanner(const std::array<bool, 256> &delimiters, qsizetype count);
  void setText(QByteArrayView text);
  qsizetype end(qsizetype from);
  qint64 bytesExamined() const { return examined_; }

 private:
  struct Run {
    qsizetype start;
    qsizetype end;
  };
  const std::array<bool, 256> &delimiters_;
  qsizetype count_;
  QByteArrayView text_;
  qsizetype lastFrom_ = 0;
  qsizetype frontier_ = 0;  // scanned up to here; no run crosses it
  std::vector<Run> runs_;   // the runs before the frontier, from head_ on
  size_t head_ = 0;
  qint64 examined_ = 0;
};

// The first delimiter byte at or after `from`, or -1.
class NextDelimiterScanner {
 public:
  explicit NextDelimiterScanner(const std::array<bool, 256> &delimiters) : delimiters_(delimiters) {}
  void setText(QByteArrayView text);
  qsizetype next(qsizetype from);
  qint64 bytesExamined() const { return examined_; }

 private:
  const std::array<bool, 256> &delimiters_;
  QByteArrayView text_;
  qsizetype from_ = -1;   // no delimiter stands in [from_, found_)
  qsizetype found_ = -1;  // the text's size when there is none
  qint64 examined_ = 0;
};

}  // namespace vh::corpus
