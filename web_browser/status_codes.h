#pragma once
// One-sentence texts for the status and error codes that the log lines and
// messages of the tabs report.

#include <QString>

namespace vh::roamer {

// "Unknown status code" for a code the table lacks.
QString StatusCodeText(qint32 code);
int statusCodeCount();

}  // namespace vh::roamer
