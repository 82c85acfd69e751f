#pragma once
// Records of a dBASE table as rich text, field by field through a report
// form or in two plain layouts: the record export of both database
// programs.  Each record becomes an empty paragraph and a paragraph of its
// fields, in one document on the clipboard.
//
// The document declares Windows-1252: a value's characters above 127 are
// written as \'xx, a flank's characters the code page lacks as \uN.  A
// value's backslashes and braces are escaped, its tabs and line breaks
// written as \tab and \line, so every value arrives as it stands; flanks
// are written as the form's author wrote them (rich-text markup included).
// The line ends a form asks for are \tab, \line and \page, which rich-text
// readers take (a bare CR LF or tab in rich text is no line end).

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

#include "common/report_forms/report_form.h"

namespace vh {

namespace dbase {
class Table;
}

// How the records are written; the two programs differ in font and size,
// the hanging indent and the number placeholder.
struct RecordExportOptions {
  int layout = 0;  // 0 through the report form, 1 one paragraph per field, 2 all fields on one line
  // Fields whose column is hidden (by position) are left out.
  bool onlyVisibleFields = false;
  QList<bool> hiddenFields;
  bool hangingIndent = false;  // 720 twips, first line at 0
  bool smartQuotes = false;
  QString fontName = QStringLiteral("Times New Roman");
  int fontSize = 12;               // points
  bool numberPlaceholder = false;  // "|0000|" and a tab before each record
};

// The value an export writes: as the grid shows it, without its trailing
// blanks, in Windows-1252.  ok false for a memo whose text cannot be read
// (a damaged memo file); the value is then empty.
QByteArray exportValue(const dbase::Table &table, quint32 record, int field, bool *ok = nullptr);

// A value's bytes as rich text (see above); appended to `out`.
void appendEscapedValue(QByteArray &out, const QByteArray &value);
// A flank as the form's author wrote it, its characters above 127 encoded.
QByteArray encodeFlank(const QString &flank);
// The control words a line-end code stands for ("" for a code outside 0-7).
QByteArray endOfLineRtf(int code);
// The opening of a format code ("{\b " ...), "" for 0 and codes outside 1-6.
QByteArray formatOpening(int code);

// The fields of one record between its paragraph's start and end.
QByteArray recordRtf(const dbase::Table &table, quint32 record, const QList<ReportField> &form,
                     const RecordExportOptions &options);

// The whole document for the records (record numbers of the table, in
// the order given).  progress, when given, is called every 1,000 records
// with the count done; returning false stops the export (an empty result).
// unreadMemos, when given, counts the memo texts the export would write
// but cannot read: they went out empty, which the caller has to say.
QByteArray exportRecordsRtf(const dbase::Table &table, const QList<qint64> &records, const QList<ReportField> &form,
                            const RecordExportOptions &options,
                            const std::function<bool(int done)> &progress = {}, int *unreadMemos = nullptr);

// Straight quotes become typographic ones (\'93 \'94 \'91 \'92): opening
// after a blank, "(", "[", a single quote or "\tab " / "\par ", and at the
// very start; closing elsewhere.  A quote after an escaping backslash (the
// ' of \'xx) stays.
QByteArray ApplySmartQuotes(const QByteArray &rtf);

// The text a rich-text document shows, paragraphs and lines ending in
// CR LF; for the clipboard's plain-text form of an export.
QString rtfPlainText(const QByteArray &rtf);

// Empties the clipboard and puts the rich text on it as "text/rtf", with
// its plain text beside it.
void PutRichTextOnClipboard(const QByteArray &rtf, const QString &plainText);

}  // namespace vh
