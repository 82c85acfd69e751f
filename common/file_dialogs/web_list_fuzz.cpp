// Feeds arbitrary bytes to the website list reader: whatever it reads must
// be written and read back as the same list (entries whose lines the
// reader would take for comments or the group mark aside), and the
// addresses chosen for loading must come from the list.

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

#include "common/file_dialogs/web_list.h"

namespace {

bool readsBackAsIs(const QString &line) {
  return !line.startsWith(QLatin1Char(';')) && !line.startsWith(QLatin1String("***")) && !line.contains(QLatin1Char('\r')) &&
         !line.contains(QLatin1Char('\n'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const vh::WebList list = vh::parseWebList(bytes);
  bool keepable = true;
  for (const vh::WebListEntry &e : list.entries)
    if (!readsBackAsIs(e.name) || !readsBackAsIs(e.address) || e.name == vh::kWebListDeleted) keepable = false;
  if (keepable) {
    const vh::WebList again = vh::parseWebList(vh::serializeWebList(list));
    if (again.entries.size() != list.entries.size()) abort();
    for (qsizetype i = 0; i < list.entries.size(); ++i) {
      const vh::WebListEntry &a = list.entries[i], &b = again.entries[i];
      if (a.name != b.name || a.address != b.address || a.ticked != b.ticked) abort();
    }
    QStringList kept;
    for (const QString &g : list.groups)
      if (g != vh::kWebListDeleted && !g.trimmed().isEmpty() && !g.startsWith(QLatin1Char(';'))) kept << g.trimmed();
    kept << QString();
    if (again.groups != kept) abort();
  }
  int ticked = 0;
  for (int selected : {-1, 0, int(list.entries.size()) - 1, int(list.entries.size())}) {
    for (bool only : {false, true}) {
      const QStringList addresses = vh::webListAddresses(list.entries, selected, only, &ticked);
      if (ticked < 0 || ticked > list.entries.size()) abort();
      if (addresses.size() > list.entries.size()) abort();
    }
  }
  for (const QString &g : list.groups) (void)vh::groupLineAddresses(g);
  return 0;
}
