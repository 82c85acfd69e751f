#pragma once
// Finding a string without regard to case, as QString::indexOf with
// Qt::CaseInsensitive finds it (each character by its simple case fold),
// many times over one long text: the find is looked at once, and the text
// is scanned for the few characters that fold as one of the find's does
// (an ASCII mark or digit folds from nothing else, a letter from its other
// case and now and then a sign such as the Kelvin sign), each candidate
// then compared whole.  A find holding a character beyond the first plane
// goes through Qt's matcher.

#include <QString>
#include <QStringMatcher>
#include <QStringView>
#include <array>

namespace vh {

class CaselessFind {
 public:
  explicit CaselessFind(const QString &what);
  // The first find at or after `from`; -1 when there is none.  An empty
  // find is found at `from`, as by QString::indexOf.
  qsizetype indexIn(QStringView text, qsizetype from) const;

 private:
  // The characters of the first plane whose fold is that of `c`.
  using CharSet = std::array<quint64, 1024>;
  static void foldClass(QChar c, CharSet &into);
  static bool holds(const CharSet &set, char16_t c) { return (set[c >> 6] >> (c & 63)) & 1; }

  QString what_;
  QStringMatcher matcher_;
  // -1: through the matcher.
  qsizetype anchor_ = -1;
  // The anchor is a character only itself folds to.
  bool anchorAlone_ = false;
  CharSet anchorSet_{}, nextSet_{};
  bool hasNext_ = false;
};

}  // namespace vh
