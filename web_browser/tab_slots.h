#pragma once
// The browser's numbered tab slots and how typed addresses become pages.
// No widgets here: the frame keeps one table and asks it.

#include <QList>
#include <QString>
#include <QUrl>

namespace vh::roamer {

struct TabEntry {
  QString Title;
  bool Closed = true;
};

// Slots count from 1 and are never removed; a closed slot is the first
// candidate for the next tab.
class TabTable {
 public:
  // The lowest closed slot, else a new one at the end.  The slot is marked
  // in use at once, so two opens in a row never get the same slot.
  int FindFreeTabSlot();
  void take(int slot, const QString &title);
  void release(int slot);
  bool isOpen(int slot) const;
  bool anyOpen() const;
  int highestSlot() const { return int(entries_.size()); }
  const TabEntry &entry(int slot) const { return entries_.at(slot - 1); }
  // The open slot after (before) `slot`, going round; 0 when none is open.
  int nextOpen(int slot) const;
  int previousOpen(int slot) const;

 private:
  QList<TabEntry> entries_;
};

// The address box's text as Go takes it: a text without a scheme gets
// "http://" in front, unless it is a whole path (a Linux path has no ":")
// or names an existing file, which are kept as they stand.
QString goAddress(const QString &typed);
// The page an address names: a drive path through the drive table and an
// existing file as a file URL, else the address as a web address (no
// scheme read as http).
QUrl urlOfAddress(const QString &address);

// The bare server name of an address, safe as a file name: no folder part,
// no leading dots; "download" when nothing is left.
QString downloadFileName(const QUrl &url);

// Line end of log lines and messages.
inline const QString kCrLf = QStringLiteral("\r\n");

// The search engine's start page a new tab shows when no address is given
// and no default page is set.
inline constexpr const char *kBuiltInStartPage = "https://duckduckgo.com/";

// Text zoom steps 0 to 4 as page zoom factors.
double zoomFactorOfStep(int step);

}  // namespace vh::roamer
