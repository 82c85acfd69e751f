#pragma once
// A text found case for case inside a longer one, faster than
// QString::indexOf where the needle's first character is frequent: the
// searches of VH_Workbench's locate and of the grid's cells.

#include <QString>
#include <QStringMatcher>
#include <QStringView>

namespace vh {

// The first place at or after `from` (0 when negative) where `needle`
// stands case for case, as QString::indexOf finds it, or -1; an empty
// needle stands at `from` while that lies within the text.
qsizetype findCaseForCase(QStringView text, qsizetype from, QStringView needle);

// A text found with case ignored, where QStringMatcher with
// Qt::CaseInsensitive finds it (the macros' finds and replace-all), made
// once for many searches.  A needle of ASCII alone, the usual one, is
// looked for eight places at a time by its first and last characters;
// any other goes through Qt's own matcher.
class CaseIgnoringFinder {
 public:
  explicit CaseIgnoringFinder(const QString &needle);
  // The first place at or after `from` (0 when negative), or -1; an empty
  // needle stands at `from` while that lies within the text.
  qsizetype indexIn(QStringView text, qsizetype from) const;

 private:
  QString folded_;
  bool ascii_ = true;
  QStringMatcher matcher_;
};

}  // namespace vh
