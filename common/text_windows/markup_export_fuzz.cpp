// Feeds arbitrary text to the word-processor export's markup conversion,
// in the file manager's form and in the word processor's (with its level
// markers, outline levels and footnotes in the document): it must end,
// and every character that is no part of the markup (tags, guillemets)
// must come out, in order, as it went in: a note keeps its text, so
// nothing of a balanced pair's content goes either.

#include <QGuiApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdint>
#include <cstdlib>

#include "common/platform/documents/rtf_formats.h"
#include "common/text_windows/markup_export.h"

namespace {

// The characters markup is made of; all others must survive.
bool isMarkupCharacter(QChar c) {
  static const QString kMarkup = QStringLiteral("<>/IBUSPH1234«»");
  return kMarkup.contains(c);
}

QString withoutMarkupCharacters(const QString &text) {
  QString out;
  for (QChar c : text)
    if (!isMarkupCharacter(c)) out += c;
  return out;
}

// The text without the footnotes' reference marks, letters only: the
// marks, the markers' level digits and the note's lines are the
// conversion's own.
QString lettersOutsideMarks(const QTextDocument &doc) {
  QString out;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (!it.fragment().charFormat().boolProperty(vh::rtf::kAutoNumberProperty))
        for (QChar c : it.fragment().text())
          if (c.isLetter() && !isMarkupCharacter(c)) out += c;
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  static QGuiApplication *app = [] {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char name[] = "markup_export_fuzz";
    static char *argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
  }();
  (void)app;

  const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
  QTextDocument doc;
  doc.setPlainText(text);
  const QString before = withoutMarkupCharacters(doc.toPlainText());
  vh::convertMarkup(doc, {}, [&doc](int from, int to) {
    // The note keeps its text in place; only the guillemets go.
    QTextCursor c(&doc);
    c.setPosition(to - 1);
    c.setPosition(to, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    c.setPosition(from);
    c.setPosition(from + 1, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    return to - 2;
  });
  if (withoutMarkupCharacters(doc.toPlainText()) != before) abort();

  for (int outline = 0; outline < 2; ++outline) {
    QTextDocument scribe;
    scribe.setPlainText(text);
    QString letters;
    for (QChar c : scribe.toPlainText())
      if (c.isLetter() && !isMarkupCharacter(c)) letters += c;
    vh::WordMarkupOptions o;
    o.removeTocMarkers = true;
    o.markersBeforeLevelsOnly = true;
    o.toOutlineLevels = outline == 1;
    o.strikeThrough = true;
    o.headingRunsKeepProportions = true;
    const vh::MarkupCounts counts = vh::convertMarkup(scribe, o, vh::documentFootnotes(scribe));
    if (counts.footnotesRefused != 0) abort();
    if (lettersOutsideMarks(scribe) != letters) abort();
  }
  return 0;
}
