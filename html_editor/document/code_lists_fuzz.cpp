// Random bytes through the readers of the lists beside VH_Pagewright's
// pages: the macro file, the replacement list, the code database and the
// file-call scan.  None may crash; a macro table read back from its own
// file is the same table and never holds a line break; a replacement list
// written as the windows write it reads back the same; every code entry
// lies inside the text, its title on one line; every file call is text of
// the page, no longer than a call can be, listed once; the help text's
// headings each get a node, hung on a heading above them.

#include <QGuiApplication>
#include <QString>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

#include "common/file_dialogs/file_calls_window.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/text_windows/auto_replace_list.h"
#include "common/text_windows/macros_window.h"
#include "html_editor/document/aid_windows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  using namespace vh;
  using namespace vh::pagewright;
  static QGuiApplication *app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "code_lists_fuzz";
    static char *argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

  // The macro file: 256 macros, none with a line break, the same after a round trip.
  const QStringList macros = macrosFromBytes(bytes, QStringList());
  if (macros.size() != kTextMacroCount) std::abort();
  for (const QString &m : macros)
    if (m.contains(u'\r') || m.contains(u'\n')) std::abort();
  if (macrosFromBytes(macroFileBytes(macros), QStringList()) != macros) std::abort();

  // The replacement list: what is written back reads back the same.
  const QList<ReplacementPair> pairs = readReplacementList(bytes);
  if (const std::optional<QByteArray> written = replacementListBytes(pairs, QStringLiteral("fuzz.lst")))
    if (readReplacementList(*written) != pairs) std::abort();

  // The code database as the window reads it: rich text or plain text.
  QTextDocument doc;
  QString reason;
  if (!readCodeDatabaseBytes(bytes, &doc, &reason)) {
    if (reason.isEmpty()) std::abort();
    doc.clear();
  }
  const QString plain = doc.toPlainText();
  const CodeDatabaseIndex index = indexCodeDatabase(plain);
  if (index.markers != plain.count(QChar(0x00A7))) std::abort();
  if (index.listed.size() > index.markers) std::abort();
  int last = -1;
  for (const CodeEntry &e : index.listed) {
    if (e.marker <= last || e.marker >= e.end || e.end > plain.size()) std::abort();
    if (plain.at(e.marker) != QChar(0x00A7)) std::abort();
    if (e.title.size() > kLongestCodeTitle || e.title.contains(u'\n') || e.title.contains(u'\r')) std::abort();
    last = e.marker;
  }

  // The file calls of the bytes as a page.
  const QString page = QString::fromUtf8(bytes);
  QList<FileCall> calls;
  const bool added = CollectFileCalls(page, QStringLiteral("page"), calls);
  if (added != !calls.isEmpty()) std::abort();
  QStringList seen;
  for (const FileCall &c : calls) {
    if (!page.contains(c.call) || seen.contains(c.call)) std::abort();
    if (c.call.contains(u'\n') || c.call.contains(u'\r') || c.call.contains(u'"')) std::abort();
    if (c.call.size() > kLongestFileCall) std::abort();
    seen << c.call;
  }
  // A second scan of the same page adds nothing.
  if (CollectFileCalls(page, QStringLiteral("again"), calls)) std::abort();

  // The help text's headings as the help window reads them: every mark a
  // node in text order, each hung on an earlier heading of a higher level
  // (or a root), none beyond the 64 characters a mark reaches.
  const QList<HelpHeading> headings = helpHeadings(page, QString(), false, true);
  const QList<HelpHeading> strict = helpHeadings(page, QString(), false, false);
  if (headings.size() < strict.size()) std::abort();
  int previous = -1;
  for (int i = 0; i < headings.size(); ++i) {
    const HelpHeading &h = headings[i];
    if (h.position <= previous || page.at(h.position) != QChar(0xA7)) std::abort();
    if (h.level < 1 || h.level > 4 || h.title.size() > 63) std::abort();
    if (h.parent >= i || h.parent < -1) std::abort();
    if (h.parent >= 0 && i > 0 && headings[h.parent].level >= h.level && h.parent != 0) std::abort();
    previous = h.position;
  }
  return 0;
}
