#pragma once
// A text found case for case inside a longer one, faster than
// QString::indexOf where the needle's first character is frequent: the
// searches of VH_Workbench's locate and of the grid's cells.

#include <QString>
#include <QStringMatcher>
#include <QStringView>
#include <array>

namespace vh {

// The first place at or after `from` (0 when negative) where `needle`
// stands case for case, as QString::indexOf finds it, or -1; an empty
// needle stands at `from` while that lies within the text.
qsizetype findCaseForCase(QStringView text, qsizetype from, QStringView needle);

// A text found with case ignored, as QString::indexOf with
// Qt::CaseInsensitive finds it (each character by its simple case fold),
// made once for many searches over long texts: the macros' finds and
// replace-all, the section replacement, the marker numbering.  A needle of
// the first plane is looked for eight places at a time by its first and
// last units, a place taken as a candidate only where each of those is one
// of the few units that fold as the needle's does (a letter's two cases,
// now and then a sign such as the Kelvin sign for k), and only a candidate
// compared whole.  A needle beyond the first plane goes through Qt's
// matcher; one holding half a pair alone through QString::indexOf, whose
// results for it the matcher does not keep.
class CaseIgnoringFinder {
 public:
  explicit CaseIgnoringFinder(const QString &needle);
  // The first place at or after `from` (0 when negative), or -1; an empty
  // needle stands at `from` while that lies within the text.
  qsizetype indexIn(QStringView text, qsizetype from) const;

 private:
  enum class Way { Units, Matcher, IndexOf };
  // The units of the first plane that fold as one unit of the needle does,
  // its fold first, repeated where fewer than four do (no more than four
  // ever do).
  using FoldClass = std::array<char16_t, 4>;

  QString needle_;
  // The needle by its units' folds.
  QString folded_;
  Way way_ = Way::Units;
  FoldClass firstClass_{}, lastClass_{};
  // How many units the wider of the two classes holds.
  size_t classWidth_ = 1;
  QStringMatcher matcher_;
};
}  // namespace vh
