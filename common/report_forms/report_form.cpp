#include "common/report_forms/report_form.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"

namespace vh {

namespace {

int codeOf(const QString &line) {
  const double v = roundHalfEven(leadingNumber(line));
  if (!std::isfinite(v) || v > 32767 || v < -32768) return 0;
  return int(v);
}

}  // namespace

QList<ReportField> emptyReportForm() { return QList<ReportField>(kReportFieldCount); }

void parseReportForm(const QByteArray &bytes, QList<ReportField> &fields) {
  if (fields.size() < kReportFieldCount) fields.resize(kReportFieldCount);
  // A final line end ends the last line, it does not start an empty one.
  QStringList lines = splitListLines(bytes);
  int entry = 0;
  int n = 1;
  for (const QString &line : lines) {
    if (line == QLatin1String("~~~")) {
      if (entry + 1 > kLastReportFileEntry) return;
      ++entry;
      n = 1;
      continue;
    }
    ReportField &f = fields[entry];
    switch (n) {
      case 1: f.Include = line == QLatin1String("yes") ? 1 : 0; break;
      case 2: f.RtfCode = codeOf(line); break;
      case 3: f.LeftFlank = line; break;
      case 4: f.RightFlank = line; break;
      case 5: f.EndOfLine = codeOf(line); break;
      default: break;
    }
    ++n;
  }
}

ReportFormRead ReadReportForm(const QString &path, QList<ReportField> &fields, QString *error) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) return ReportFormRead::Missing;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = file.errorString();
    return ReportFormRead::Unreadable;
  }
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    if (error) *error = file.errorString();
    return ReportFormRead::Unreadable;
  }
  fields = emptyReportForm();
  parseReportForm(bytes, fields);
  return ReportFormRead::Ok;
}

}  // namespace vh
