// Feeds arbitrary bytes to the report-form reader: whatever a .dbr holds,
// the form keeps its 82 entries; and a form read from it, written again,
// reads back the same entries (flanks with line breaks excepted, which the
// writer must turn into blanks to keep six lines a group).

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/report_forms/report_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  QList<vh::ReportField> fields = vh::emptyReportForm();
  vh::parseReportForm(bytes, fields);
  if (fields.size() != vh::kReportFieldCount) abort();
  if (fields[81] != vh::ReportField{}) abort();  // never filled from a file

  // Write what was read and read it back.
  const int groups = vh::reportFormGroupCount(bytes);
  if (groups < 0 || groups > vh::kMaxReportFileGroups) abort();
  const QByteArray written = vh::serializeReportForm(fields, groups);
  QList<vh::ReportField> again = vh::emptyReportForm();
  vh::parseReportForm(written, again);
  if (vh::reportFormGroupCount(written) != groups) abort();
  for (int i = 0; i < groups; ++i) {
    vh::ReportField expected = fields[i];
    expected.Include = expected.Include == 1 ? 1 : 0;
    for (QString *flank : {&expected.LeftFlank, &expected.RightFlank}) {
      flank->replace(QLatin1String("\r\n"), QLatin1String(" "));
      flank->replace(QLatin1Char('\r'), QLatin1Char(' '));
      flank->replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    if (again[i] != expected) abort();
  }
  // Writing the read-back form again gives the same bytes.
  if (vh::serializeReportForm(again, groups) != written) abort();
  return 0;
}
