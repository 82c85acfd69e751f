// Random bytes through the readers of VH_Pagewright's address lists: the
// e-mail address list, the web address history (VH_Browse.lst) and the
// website list as this program writes it.  None may crash; an e-mail list
// whose entries the window would write reads back the same; the history
// keeps its entries; the website list read, written and read again keeps
// its entries, their ticks and its group lines, and the file's closing
// empty line never becomes a group of its own.

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

#include "common/file_dialogs/web_history.h"
#include "common/file_dialogs/web_list.h"
#include "html_editor/frame/email_list.h"

namespace {

bool plainLine(const QString &line) {
  return !line.startsWith(QLatin1Char(';')) && !line.startsWith(QLatin1String("***")) &&
         !line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n'));
}

// The group lines as this program's list shows them: no blank ones.
QStringList shownGroups(const QStringList &groups) {
  QStringList out;
  for (const QString &g : groups)
    if (!g.trimmed().isEmpty() && g != vh::kWebListDeleted) out << g.trimmed();
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh;
  using namespace vh::pagewright;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  // E-mail addresses: the entries the window would write come back as they were.
  const QList<EmailEntry> emails = parseEmailList(bytes);
  QList<EmailEntry> writable;
  for (const EmailEntry &e : emails) {
    if (e.name.isEmpty() || e.name.startsWith(QLatin1Char(';'))) abort();
    if (emailEntryRefusal(e).isEmpty() && !isDeletedEmailEntry(e.name, e.address)) writable << e;
  }
  if (parseEmailList(serializeEmailList(writable)) != writable) abort();
  (void)emailQuotedForm(emails.value(0));

  // The web address history.
  const QList<WebHistoryEntry> history = parseWebHistory(bytes);
  qsizetype kept = 0;
  for (const WebHistoryEntry &e : history) kept += e.address != kDeletedHistoryEntry ? 1 : 0;
  if (parseWebHistory(serializeWebHistory(history)).size() != kept) abort();

  // The website list through this program's writer.
  const WebList list = parseWebList(bytes);
  bool keepable = true;
  for (const WebListEntry &e : list.entries)
    if (!plainLine(e.name) || !plainLine(e.address) || e.name == kWebListDeleted) keepable = false;
  for (const QString &g : list.groups)
    if (g.startsWith(QLatin1Char(';'))) keepable = false;
  WebList shown = list;
  shown.groups = shownGroups(list.groups);
  const WebList again = parseWebList(serializeWebList(shown));
  if (keepable) {
    if (again.entries.size() != list.entries.size()) abort();
    for (qsizetype i = 0; i < list.entries.size(); ++i) {
      const WebListEntry &a = list.entries[i], &b = again.entries[i];
      if (a.name != b.name || a.address != b.address || a.ticked != b.ticked) abort();
    }
    if (shownGroups(again.groups) != shown.groups) abort();
  }
  return 0;
}
