#include "common/report_forms/report_form.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

#include "common/platform/system/positional_settings.h"

namespace vh {

namespace {

int codeOf(const QString &line) {
  const double v = roundHalfEven(leadingNumber(line));
  if (!std::isfinite(v) || v > 32767 || v < -32768) return 0;
  return int(v);
}

// Walks the lines of a form's text as the readers take them (a line ends
// at CR LF, a lone CR or a lone LF; a last line without its end counts)
// and stops after the last group a form may hold.  Returns the number of
// groups met: closed ones, and a last one cut short.  `textPassedOver`,
// where given, tells whether anything but line ends follows the last group
// a form may hold.
template <class OnLine>
int walkReportFormLines(const QByteArray &bytes, OnLine onLine, bool *textPassedOver = nullptr) {
  const qsizetype size = bytes.size();
  qsizetype start = 0;
  int entry = 0;
  int n = 1;
  while (start < size) {
    qsizetype end = start;
    while (end < size && bytes[end] != '\r' && bytes[end] != '\n') ++end;
    const QByteArray raw = bytes.mid(start, end - start);
    if (end < size && bytes[end] == '\r' && end + 1 < size && bytes[end + 1] == '\n') ++end;
    start = end + 1;
    if (raw == "~~~") {
      if (entry + 1 > kLastReportFileEntry) {
        if (textPassedOver)
          *textPassedOver = std::any_of(bytes.cbegin() + start, bytes.cend(), [](char c) { return c != '\r' && c != '\n'; });
        return kMaxReportFileGroups;
      }
      ++entry;
      n = 1;
      continue;
    }
    onLine(entry, n, raw);
    ++n;
  }
  return n > 1 ? entry + 1 : entry;
}

QString flankLine(const QString &flank) {
  QString line = flank;
  line.replace(QLatin1String("\r\n"), QLatin1String(" "));
  line.replace(QLatin1Char('\r'), QLatin1Char(' '));
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return line;
}

}  // namespace

QList<ReportField> emptyReportForm() { return QList<ReportField>(kReportFieldCount); }

ReportField resetReportField() { return ReportField{1, 0, QString(), QString(), 0}; }

QList<ReportField> resetReportForm() {
  QList<ReportField> form(kReportFieldCount, resetReportField());
  // The last entry has no row in the editor and no group in a file: it
  // stays zero, so a table's field at that position is never written.
  form[kReportFieldCount - 1] = ReportField{};
  return form;
}

QStringList rtfCodeNames() {
  return {QStringLiteral("None"),      QStringLiteral("Bold Type"),   QStringLiteral("Italics"),
          QStringLiteral("Small Caps"), QStringLiteral("Underline"),  QStringLiteral("Superscript"),
          QStringLiteral("Subscript")};
}

QStringList endOfLineNames() {
  return {QStringLiteral("Nothing"),  QStringLiteral("Tab Stop"),    QStringLiteral("New Line"),
          QString::fromUtf8("Two NL\u00B4s"), QStringLiteral("NL + Tab"), QStringLiteral("NL + 2 Tabs"),
          QStringLiteral("Page Break"), QStringLiteral("PB + NL")};
}

QString rtfCodeName(int code) { return rtfCodeNames().value(code); }
QString endOfLineName(int code) { return endOfLineNames().value(code); }

void parseReportForm(const QByteArray &bytes, QList<ReportField> &fields) {
  if (fields.size() < kReportFieldCount) fields.resize(kReportFieldCount);
  walkReportFormLines(bytes, [&fields](int entry, int n, const QByteArray &raw) {
    if (n > 5) return;  // surplus lines of a group
    ReportField &f = fields[entry];
    const QString line = decodeFileLine(raw);
    switch (n) {
      case 1: f.Include = line == QLatin1String("yes") ? 1 : 0; break;
      case 2: f.RtfCode = codeOf(line); break;
      case 3: f.LeftFlank = line; break;
      case 4: f.RightFlank = line; break;
      case 5: f.EndOfLine = codeOf(line); break;
      default: break;
    }
  });
}

int reportFormGroupCount(const QByteArray &bytes) {
  return walkReportFormLines(bytes, [](int, int, const QByteArray &) {});
}

bool reportFormHeldWhole(const QByteArray &bytes) {
  bool whole = true;
  bool passedOver = false;
  walkReportFormLines(
      bytes,
      [&whole](int, int n, const QByteArray &raw) {
        switch (n) {
          case 1: whole = whole && (raw == "yes" || raw == "no"); break;
          case 2:
          case 5: whole = whole && raw == QByteArray::number(codeOf(decodeFileLine(raw))); break;
          case 3:
          case 4: whole = whole && encodeFileLine(decodeFileLine(raw)) == raw; break;
          default: whole = false; break;  // surplus lines of a group
        }
      },
      &passedOver);
  return whole && !passedOver;
}

namespace {

// `wide` tells a form saved as UTF-16 or UTF-32, which `bytes` then hold as
// UTF-8: written back, it would be in another form.
ReportFormRead readFormBytes(const QString &path, QByteArray &bytes, QString *error, bool *wide) {
  const QFileInfo info(path);
  if (path.isEmpty() || !info.isFile()) return ReportFormRead::Missing;
  if (info.size() > kMaxReportFileBytes) {
    if (error)
      *error = QStringLiteral("The file is too large to be a report form (%1 bytes).").arg(info.size());
    return ReportFormRead::Unreadable;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return ReportFormRead::Unreadable;
  }
  QByteArray read = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString();
    return ReportFormRead::Unreadable;
  }
  // A form an editor saved in its "Unicode" form: byte by byte every line
  // would hold zero bytes, and no field be written by the export.
  QByteArray text;
  switch (wideFileAsUtf8(read, &text)) {
    case WideFileForm::Converted:
      read = text;
      if (wide) *wide = true;
      break;
    case WideFileForm::Undecodable:
      if (error) *error = QStringLiteral("Its characters cannot be read in the form its first bytes announce.");
      return ReportFormRead::Unreadable;
    case WideFileForm::None:
      if (read.contains('\0')) {
        if (error) *error = QStringLiteral("The file holds bytes no report form holds (a zero byte).");
        return ReportFormRead::Unreadable;
      }
      break;
  }
  bytes = read;
  return ReportFormRead::Ok;
}

}  // namespace

ReportFormRead readReportFormFile(const QString &path, QByteArray &bytes, QString *error) {
  return readFormBytes(path, bytes, error, nullptr);
}

ReportFormRead ReadReportForm(const QString &path, QList<ReportField> &fields, QString *error) {
  QByteArray bytes;
  const ReportFormRead read = readReportFormFile(path, bytes, error);
  if (read != ReportFormRead::Ok) return read;
  fields = emptyReportForm();
  parseReportForm(bytes, fields);
  return ReportFormRead::Ok;
}

ReportFormRead LoadReportFormFile(const QString &path, QList<ReportField> &fields, int *groups, QString *error,
                                  bool *heldWhole) {
  QByteArray bytes;
  bool wide = false;
  const ReportFormRead read = readFormBytes(path, bytes, error, &wide);
  if (read != ReportFormRead::Ok) return read;
  fields = resetReportForm();
  parseReportForm(bytes, fields);
  if (groups) *groups = reportFormGroupCount(bytes);
  if (heldWhole) *heldWhole = !wide && reportFormHeldWhole(bytes);
  return ReportFormRead::Ok;
}

QByteArray serializeReportForm(const QList<ReportField> &fields, int count) {
  QByteArray out;
  const int groups = std::min({count, kMaxReportFileGroups, int(fields.size())});
  for (int i = 0; i < groups; ++i) {
    const ReportField &f = fields[i];
    out += f.Include == 1 ? "yes" : "no";
    out += "\r\n";
    out += QByteArray::number(f.RtfCode) + "\r\n";
    out += encodeFileLine(flankLine(f.LeftFlank)) + "\r\n";
    out += encodeFileLine(flankLine(f.RightFlank)) + "\r\n";
    out += QByteArray::number(f.EndOfLine) + "\r\n";
    out += "~~~\r\n";
  }
  return out;
}

bool WriteReportForm(const QString &path, const QList<ReportField> &fields, int count, QString *error) {
  return writeWholeFile(path, serializeReportForm(fields, count), error);
}

QString proposedReportFormName(const QString &path) {
  const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
  return dot < 0 ? QStringLiteral("dbr") : path.left(dot + 1) + QStringLiteral("dbr");
}

}  // namespace vh
