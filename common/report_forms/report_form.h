#pragma once
// A report form (.dbr) says, for each field position of a table, whether
// an export writes the field, the character format of its value, the texts
// around it and what follows it.  The file holds one group of six lines
// per position ("yes"/"no", the format code, the left and right flank, the
// line-end code, "~~~"), positions from 0, at most 81 groups.

#include <QByteArray>
#include <QList>
#include <QString>

namespace vh {

struct ReportField {
  int Include = 0;    // 1: the field is written
  int RtfCode = 0;    // 0 none, 1 bold, 2 italics, 3 small caps, 4 underline, 5 super-, 6 subscript
  QString LeftFlank;  // written before the value
  QString RightFlank; // written after it
  int EndOfLine = 0;  // 0 nothing, 1 tab, 2 new line, ... 7 page break and new line
  friend bool operator==(const ReportField &, const ReportField &) = default;
};

// Entries 0 to 81; files fill at most 0 to 80.
inline constexpr int kReportFieldCount = 82;
inline constexpr int kLastReportFileEntry = 80;

// 82 entries, all zero.
QList<ReportField> emptyReportForm();

// Reads the groups of a report form's text into `fields` (grown to 82
// entries when shorter); entries the text does not reach are left alone.
// Damaged lines are read by the rules (numbers that do not parse give 0).
void parseReportForm(const QByteArray &bytes, QList<ReportField> &fields);

enum class ReportFormRead { Ok, Missing, Unreadable };

// The export's reader: every entry zero, then the file.  On Missing or
// Unreadable the fields are left as they were, so the caller can tell the
// user and stop instead of exporting through an older form.
ReportFormRead ReadReportForm(const QString &path, QList<ReportField> &fields, QString *error = nullptr);

}  // namespace vh
