// Random bytes through the tools' readers: the pair list (file bytes), the
// text pad's body cut and markers, and the table builder's selection
// reader.  None may crash; a pair list read back from its own lines is the
// same list; the markers never lose text outside a marker; every cell the
// table asks for is there.

#include <QString>

#include <cstdint>
#include <cstdlib>

#include "html_editor/document/html_tools.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh::pagewright;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  // The pair list: what its lines write reads back the same when it can be written.
  const QList<ListPair> entries = readPairList(bytes);
  if (pairListProblem(entries).isEmpty()) {
    QByteArray written;
    for (const QString &line : pairListLines(entries)) written += line.toUtf8() + "\r\n";
    if (readPairList(written) != entries) std::abort();
  }

  const QString text = QString::fromUtf8(bytes);
  // The body cut and the markers.
  const QString body = cutHtmlBody(text);
  if (!body.endsWith(QStringLiteral("\r\n"))) std::abort();
  for (const bool hard : {false, true}) {
    const QString out = expandPadMarkers(body, hard);
    // Text without any marker character stays as it was.
    if (!body.contains(u'#') && !body.contains(u'&') && out != body) std::abort();
  }
  (void)padHtmlForClipboard(text, true);

  // The selection as a table.
  const SelectionTable t = readSelectionTable(text);
  if (t.columns < 1 || t.rows != t.cells.size()) std::abort();
  for (const QStringList &row : t.cells)
    if (row.size() > t.columns) std::abort();
  TableLayout layout;
  layout.rows = std::min(t.rows + 1, 20);
  layout.columns = std::min(t.columns + 1, 20);
  const QString html = htmlTable(layout, &t);
  if (html.count(QStringLiteral("\t<TD>\r\n")) != layout.rows * layout.columns) std::abort();
  return 0;
}
