#include "web_browser/tab_slots.h"

#include <QFileInfo>
#include <algorithm>

#include "common/platform/system/drives.h"

namespace vh::roamer {

int TabTable::FindFreeTabSlot() {
  for (int i = 0; i < entries_.size(); ++i)
    if (entries_[i].Closed) {
      entries_[i].Closed = false;
      return i + 1;
    }
  if (entries_.size() >= 32767) return 0;  // slot numbers are 16-bit
  entries_.append(TabEntry{QString(), false});
  return int(entries_.size());
}

void TabTable::take(int slot, const QString &title) {
  if (slot < 1 || slot > entries_.size()) return;
  entries_[slot - 1].Title = title;
  entries_[slot - 1].Closed = false;
}

void TabTable::release(int slot) {
  if (slot >= 1 && slot <= entries_.size()) entries_[slot - 1].Closed = true;
}

bool TabTable::isOpen(int slot) const { return slot >= 1 && slot <= entries_.size() && !entries_[slot - 1].Closed; }

bool TabTable::anyOpen() const {
  return std::any_of(entries_.begin(), entries_.end(), [](const TabEntry &e) { return !e.Closed; });
}

int TabTable::nextOpen(int slot) const {
  if (!anyOpen()) return 0;
  const int n = highestSlot();
  int candidate = slot;
  do candidate = candidate >= n ? 1 : candidate + 1;
  while (!isOpen(candidate));
  return candidate;
}

int TabTable::previousOpen(int slot) const {
  if (!anyOpen()) return 0;
  const int n = highestSlot();
  int candidate = slot;
  do candidate = candidate < 2 ? n : candidate - 1;
  while (!isOpen(candidate));
  return candidate;
}

QString goAddress(const QString &typed) {
  if (typed.isEmpty()) return typed;
  if (typed.startsWith(QLatin1String("http://")) || typed.contains(QLatin1Char(':'))) return typed;
  // A whole path is what a drive path is on Windows: kept as typed, also
  // for a file that is not there, so that it never names a server.
  if (typed.startsWith(QLatin1Char('/'))) return typed;
  if (QFileInfo(typed).isFile()) return QFileInfo(typed).absoluteFilePath();
  return QStringLiteral("http://") + typed;
}

QUrl urlOfAddress(const QString &address) {
  // A drive path ("C:\Texte\a.htm"), as the lists of earlier years keep
  // them, names the file the drive table gives it; read as a web address its
  // letter would be taken for a scheme.
  if (hasWindowsDriveForm(address)) return QUrl::fromLocalFile(nativeFormPath(address));
  const QFileInfo file(address);
  if (!address.isEmpty() && file.isFile()) return QUrl::fromLocalFile(file.absoluteFilePath());
  return QUrl::fromUserInput(address);
}

QString downloadFileName(const QUrl &url) {
  QString name = url.host();
  name.replace(QLatin1Char('/'), QLatin1Char('_')).replace(QLatin1Char('\\'), QLatin1Char('_'));
  while (name.startsWith(QLatin1Char('.'))) name.remove(0, 1);
  return name.isEmpty() ? QStringLiteral("download") : name;
}

double zoomFactorOfStep(int step) {
  static constexpr double kFactors[5] = {0.8, 1.0, 1.25, 1.5, 2.0};
  return kFactors[std::clamp(step, 0, 4)];
}

}  // namespace vh::roamer
