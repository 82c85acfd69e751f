// Feeds arbitrary bytes to what VH_Shelver's tree file picker reads and
// takes from the user: the favourite-locations list it goes to, its
// patterns, the names typed into its name box (odd wildcards, bytes that
// are not UTF-8, line breaks), the ending cycle of F3 and the appearance
// schemes of its appearance window.  A list or scheme written reads back
// the same; nothing crashes; a name the save check lets pass
// names a file in the folder shown.

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/favourites.h"
#include "common/platform/system/wildcard.h"
#include "common/core/appearance_scheme.h"
#include "file_manager/core/picker_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  // The favourites list the picker's "&Favourite locations" reads.
  const vh::FavouritesList list = vh::FavouritesList::parse(bytes);
  const vh::FavouritesList again = vh::FavouritesList::parse(list.bytes());
  if (again.entries() != list.entries()) abort();
  if (again.trailingComments() != list.trailingComments()) abort();
  if (again.bytes() != list.bytes()) abort();

  // The same bytes as a name line and as a pattern.
  const QString text = QString::fromUtf8(bytes);
  const QString problem = vh::saveNameProblem(text);
  if (problem.isEmpty()) {
    // A name that may be saved never leaves the folder shown.
    if (text.contains(QLatin1Char('/')) || text.trimmed().isEmpty()) abort();
    if (vh::namedPath(QStringLiteral("/folder"), text) != QStringLiteral("/folder/") + text) abort();
  }
  const QStringList patterns = vh::splitPatterns(text);
  (void)vh::matchesPatterns(text, patterns);
  (void)vh::cyclePattern(text);
  for (const QString &pattern : vh::shelver::shelverPickerPatterns())
    (void)vh::matchesPatterns(text, vh::splitPatterns(pattern));

  // The same text as an appearance scheme of the file manager (nine
  // lines) and of the other programs (six): refused with a reason, or a
  // scheme that, written out, reads back the same.
  for (const bool treeFont : {true, false}) {
    QString why;
    const std::optional<vh::AppearanceScheme> scheme = vh::readAppearanceScheme(text, treeFont, &why);
    if (!scheme) {
      if (why.isEmpty()) abort();
      continue;
    }
    const QString written = vh::appearanceSchemeText(*scheme);
    const QString lineEnd = QStringLiteral("\r\n");
    if (written.count(lineEnd) != (treeFont ? 9 : 6) || !written.endsWith(lineEnd)) abort();
    const std::optional<vh::AppearanceScheme> again = vh::readAppearanceScheme(written, treeFont);
    if (!again || !(*again == *scheme)) abort();
  }

  // F3 by the saving editor: a changed name carries the ending its pattern
  // shows; an unknown editor changes nothing.
  for (int kind = 0; kind <= 3; ++kind) {
    const vh::shelver::PickerNameCycle next = vh::shelver::cycleNameForEditor(text, kind);
    if (next.pattern.isEmpty()) {
      if (next.name != text) abort();
      continue;
    }
    if (kind != 1 && kind != 2) abort();
    if (!next.name.endsWith(next.pattern.mid(1))) abort();
  }
  return 0;
}
