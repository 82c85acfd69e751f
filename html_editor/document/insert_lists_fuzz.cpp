// Random bytes through the readers of the lists VH_Pagewright inserts
// from, and random selections through the entries the document window
// makes of them.  None may crash; a Unicode list's descriptions are never
// empty or comments; a text array written as the window writes it reads
// back the same, and so does a template list; an anchor entry and a word-list piece are one line each
// and no word-list piece is empty.

#include <QGuiApplication>
#include <QString>

#include <cstdint>
#include <cstdlib>

#include "common/file_dialogs/templates.h"
#include "common/format_dialogs/text_array_window.h"
#include "common/platform/system/list_file.h"
#include "html_editor/document/html_tools.h"
#include "html_editor/document/insert_lists.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh;
  using namespace vh::pagewright;
  static QGuiApplication *app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "insert_lists_fuzz";
    static char *argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  // "Unicode.lst": pairs of lines, no comment or empty line among them.
  if (const std::optional<QList<UnicodeEntry>> entries = readUnicodeList(bytes)) {
    for (const UnicodeEntry &e : *entries) {
      if (e.description.isEmpty() || e.description.startsWith(u';')) std::abort();
      if (e.description.contains(u'\r') || e.description.contains(u'\n') || e.code.contains(u'\n')) std::abort();
    }
  } else if (!bytes.contains('\0')) {
    std::abort();
  }

  // The text array: what the window would write reads back as it was.
  const QStringList array = readTextArrayLines(bytes);
  for (const QString &line : array)
    if (line.startsWith(u';') || line.trimmed().isEmpty()) std::abort();
  if (const std::optional<QByteArray> written = textArrayBytes(array))
    if (readTextArrayLines(*written) != array) std::abort();

  // The template list: pairs of description and path, none of whose
  // descriptions is empty or a comment; what it reads is written and read
  // back as the same list (pairs the writer refuses aside); a file of any
  // name added to it gets a description the list can hold, and a path of
  // the list is found beside the list or where it says.
  const QStringList lines = splitListLines(bytes);
  const QList<TemplateEntry> templates = templateEntriesFromLines(lines);
  for (const TemplateEntry &e : templates)
    if (e.description.isEmpty() || e.description.startsWith(u';')) std::abort();
  bool writable = true;
  for (qsizetype i = 0; i < templates.size(); ++i)
    if (templates[i].path.isEmpty() && i + 1 < templates.size()) writable = false;
  if (writable) {
    const QList<TemplateEntry> again =
        templateEntriesFromLines(splitListLines(joinListLines(templateListLines(templates, QStringLiteral("x.lst")))));
    if (again.size() != templates.size()) std::abort();
    for (qsizetype i = 0; i < templates.size(); ++i)
      if (again[i].description != templates[i].description || again[i].path != templates[i].path) std::abort();
  }
  if (!templateDescriptionProblem(templateDescriptionOf(QString::fromUtf8(bytes))).isEmpty()) std::abort();
  for (const TemplateEntry &e : templates) {
    const QString found = templateFilePath(e.path, QStringLiteral("/lists/x.lst"));
    if (!e.path.isEmpty() && !found.endsWith(e.path)) std::abort();
  }

  // A selection of any text as the word list and the anchor list take it.
  const QString selection = QString::fromUtf8(bytes);
  for (const QString &piece : wordListPieces(selection)) {
    if (piece.isEmpty() || piece != piece.trimmed()) std::abort();
    if (piece.contains(u'\r') || piece.contains(u'\n')) std::abort();
    if (piece.back().isHighSurrogate()) std::abort();
  }
  const QString entry = anchorListEntry(QStringLiteral("page.htm"), selection);
  if (entry.contains(u'\r') || entry.contains(u'\n')) std::abort();
  if (anchorListEntries(entry + QLatin1Char('\r')).size() != 1) std::abort();

  // The indent window's list, whatever is typed for its count.
  const int count = indentItemCount(selection);
  if (count < 1 || count > 256) std::abort();
  return 0;
}
