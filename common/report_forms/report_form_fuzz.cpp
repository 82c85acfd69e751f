// Feeds arbitrary bytes to the report-form reader: whatever a .dbr holds,
// the form keeps its 82 entries.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/report_forms/report_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  QList<vh::ReportField> fields = vh::emptyReportForm();
  vh::parseReportForm(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), fields);
  if (fields.size() != vh::kReportFieldCount) abort();
  if (fields[81] != vh::ReportField{}) abort();  // never filled from a file
  return 0;
}
