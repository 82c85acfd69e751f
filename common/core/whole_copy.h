#pragma once
// Copying one file so that the target is either the complete copy or what
// it was before: the bytes go to a temporary name beside the target, take
// the source's modification time and only then replace the target.  A link
// is copied as a link.

#include <QString>

namespace vh {

struct WholeCopyResult {
  bool ok = false;
  // The copy came out shorter than the source (the target is left as it was).
  bool tooSmall = false;
  // The source was not there (any more).
  bool vanished = false;
  qint64 sourceSize = 0;
  qint64 copiedSize = 0;
  QString error;  // the reason, for the user
};

WholeCopyResult copyWholeFile(const QString &source, const QString &target);

// The error box of a copy shorter than its source, with both sizes.
QString copyTooSmallText(const QString &source, qint64 sourceSize, const QString &target, qint64 targetSize);
void ReportCopyTooSmall(const QString &source, qint64 sourceSize, const QString &target, qint64 targetSize);

}  // namespace vh
