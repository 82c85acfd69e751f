// Feeds arbitrary text and strings to the find and replace dialog's
// searches: find, replace and replace-all always end, never find text a
// replacement put in, and every find lies inside the text.  Where nothing
// in the three strings is changed by the document (line ends and the
// like), replace-all matches a plain left-to-right replacement.

#include <QGuiApplication>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

#include "common/text_windows/find_replace_window.h"

namespace {

// Characters the document keeps as they are in its plain text.
bool plainSafe(const QString &s) {
  for (QChar c : s) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7f || u == 0xa0 || u == 0x2028 || u == 0x2029 || u == 0xfdd0 || u == 0xfdd1 ||
        u == 0xfffc || c.isSurrogate())
      return false;
  }
  return true;
}

void checkInRange(const QTextCursor &c, const QTextDocument &d, const QString &s) {
  if (c.isNull()) return;
  const int last = d.characterCount() - 1;
  if (c.selectionStart() < 0 || c.selectionEnd() > last || c.selectionStart() >= c.selectionEnd()) abort();
  if (s.isEmpty()) abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QGuiApplication *app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "find_replace_fuzz";
    static char *argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;
  if (size < 3) return 0;
  // Byte 0: options; the rest split at the first two 0x01 bytes into the
  // text, the find string and the replacement.
  const bool caseSensitive = data[0] & 1, wholeWord = data[0] & 2;
  const QString all = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
  const QStringList parts = all.split(QChar(1));
  const QString text = parts.value(0), s = parts.value(1).left(64), with = parts.value(2).left(64);
  if (text.size() > 4096) return 0;

  // Find: from every start, in range, never before its start.
  {
    QTextDocument d;
    d.setPlainText(text);
    for (int start = -1; start <= d.characterCount() + 1; start += 1 + start / 8) {
      const QTextCursor c = vh::findInDocument(d, s, start, caseSensitive, wholeWord);
      checkInRange(c, d, s);
      if (!c.isNull() && c.selectionStart() < std::max(0, start)) abort();
    }
  }
  // Replace, one find after the other: each next find lies behind the
  // replacement, and the run ends within one find per character.
  {
    QTextDocument d;
    d.setPlainText(text);
    const int original = d.characterCount();
    QTextCursor found = vh::findInDocument(d, s, 0, caseSensitive, wholeWord);
    int steps = 0;
    while (!found.isNull()) {
      checkInRange(found, d, s);
      if (++steps > original) abort();
      QTextCursor here = found;
      found = vh::replaceAndFindNext(here, with, s, caseSensitive, wholeWord);
      if (plainSafe(with) && here.selectedText() != with) abort();
      if (!found.isNull() && found.selectionStart() < here.selectionEnd()) abort();
    }
  }
  // Replace all: ends, counts at most one replacement per character of
  // the text, and is the plain replacement where the document keeps the
  // strings as they are.
  {
    QTextDocument d;
    d.setPlainText(text);
    const QString before = d.toPlainText();
    QTextCursor last;
    const int count = vh::replaceAllInDocument(d, s, with, caseSensitive, wholeWord, &last);
    if (count < 0 || count > before.size()) abort();
    if (count > 0 && (last.isNull() || last.selectionEnd() > d.characterCount() - 1)) abort();
    if (caseSensitive && !wholeWord && !s.isEmpty() && plainSafe(before) && plainSafe(s) && plainSafe(with)) {
      QString expected = before;
      expected.replace(s, with);
      if (d.toPlainText() != expected) abort();
      int occurrences = 0;
      for (qsizetype at = before.indexOf(s); at >= 0; at = before.indexOf(s, at + s.size())) ++occurrences;
      if (count != occurrences) abort();
    }
  }
  return 0;
}
