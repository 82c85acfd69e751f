#include "html_editor/frame/html_colour.h"

#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <array>

#include "common/platform/documents/rtf_codec.h"
#include "common/platform/widgets/layout_pause.h"
#include "common/platform/documents/text_document_io.h"

namespace vh::pagewright {

long colourValue(int number, bool grey) {
  // 0x00BBGGRR, as the colour tables give them.
  static const long normal[] = {-1, 0x0000FF, 0xFF0000, 0x00A000};
  static const long pale[] = {-1, 0xF5F5F5, 0xF5F5F5, 0x9E9E9E};
  if (number < 0 || number > 3) return -1;
  return grey ? pale[number] : normal[number];
}

int HtmlColourState::before(ushort c, ushort next) {
  if (c == '<') {
    if (documentPass_) {
      // A comment or declaration is coloured but opens no tag.
      if (next != '!') inTag_ = true;
    } else {
      inTag_ = true;
    }
    return hc::Tag;
  }
  if (c == '&') {
    inEntity_ = true;
    return hc::Entity;
  }
  if (c == '"' && !inQuote_) return hc::Value;
  return -1;
}

int HtmlColourState::after(ushort c) {
  if (c == '>') {
    inQuote_ = inValue_ = inTag_ = inEntity_ = false;
    return hc::Plain;
  }
  if (c == ';') {
    if (inValue_ && !inEntity_) return -1;
    inEntity_ = false;
    return hc::Plain;
  }
  if (c == '"') {
    if (inQuote_) {
      inQuote_ = false;
      // A piece keeps its value flag up to the end of the tag.
      if (documentPass_) inValue_ = false;
      return inTag_ ? hc::Tag : hc::Plain;
    }
    inQuote_ = true;
    inValue_ = true;
    return -1;
  }
  return -1;
}

namespace {

bool isAsciiLetter(ushort c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "script" in either case at `at`.
bool scriptWordAt(const QString &text, qsizetype at) {
  static const char word[] = "script";
  if (at + 6 > text.size()) return false;
  for (int k = 0; k < 6; ++k) {
    ushort c = text.at(at + k).unicode();
    if (c >= 'A' && c <= 'Z') c = ushort(c + 32);
    if (c != ushort(word[k])) return false;
  }
  return true;
}

// Gathers the runs as the colour switches come.
struct RunBuilder {
  QList<ColourRun> &runs;
  int colour = hc::Plain;
  qsizetype start = 0;
  void switchTo(int next, qsizetype at) {
    if (next == colour) return;
    if (at > start) {
      runs.append({int(start), int(at - start), colour});
    } else if (!runs.isEmpty() && runs.last().colour == next) {
      // A switch back before any character ("</td><td>", "&euro;&nbsp;"):
      // the run before goes on, so that neighbours always differ.
      start = runs.last().start;
      runs.removeLast();
      colour = next;
      return;
    }
    start = at;
    colour = next;
  }
  void finish(qsizetype end) {
    if (end > start) runs.append({int(start), int(end - start), colour});
  }
};

// Where a tag's letters stand: its names, after "=", an unquoted value, a
// value in single quotes.
enum class TagPart { Name, AfterEquals, Unquoted, Single };

}  // namespace

QString richTextCharacters(const QString &text) {
  QString kept;
  kept.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    const ushort u = c.unicode();
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      kept.append(text.mid(i, 2));
      ++i;
      continue;
    }
    if (c.isSurrogate()) continue;
    if (u < 0x20 && u != '\t' && u != '\r' && u != '\n') continue;
    // The object mark stands for a picture, which this text has none of.
    if (u == 0xFFFC || u == 0xFFFE || u == 0xFFFF || (u >= 0xFDD0 && u <= 0xFDEF)) continue;
    kept += c;
  }
  return kept;
}

bool capitalisesTags(const QString &fileName) {
  return fileName.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
         fileName.endsWith(QLatin1String(".html"), Qt::CaseInsensitive);
}

ColouredText colourHtmlSource(const QString &input, bool capitals) {
  ColouredText out;
  out.text = input;
  const qsizetype n = input.size();
  const ushort *src = reinterpret_cast<const ushort *>(input.constData());
  ushort *dst = capitals ? reinterpret_cast<ushort *>(out.text.data()) : nullptr;
  out.runs.reserve(int(n / 6) + 1);
  HtmlColourState state(true);
  bool inScript = false;
  bool namesTag = false;
  TagPart part = TagPart::Name;
  RunBuilder runs{out.runs};
  for (qsizetype i = 0; i < n; ++i) {
    const ushort c = src[i];
    const ushort next = i + 1 < n ? src[i + 1] : 0;
    if (c == '<') {
      if (scriptWordAt(input, i + 1))
        inScript = true;
      else if (next == '/' && scriptWordAt(input, i + 2))
        inScript = false;
      namesTag = isAsciiLetter(next) || (next == '/' && i + 2 < n && isAsciiLetter(src[i + 2]));
      part = TagPart::Name;
    }
    const int pre = state.before(c, next);
    if (pre >= 0) runs.switchTo(pre, i);
    if (dst && namesTag && state.inTag() && !state.inValue() && !inScript) {
      if (part == TagPart::Single) {
        if (c == '\'') part = TagPart::Name;
      } else if (c == '=') {
        part = TagPart::AfterEquals;
      } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == QChar::ParagraphSeparator) {
        if (part == TagPart::Unquoted) part = TagPart::Name;
      } else if (part == TagPart::AfterEquals) {
        // A double-quoted value is the state's own; the names go on after it.
        part = c == '\'' ? TagPart::Single : c == '"' ? TagPart::Name : TagPart::Unquoted;
      } else if (part == TagPart::Name && c >= 'a' && c <= 'z') {
        dst[i] = ushort(c - 32);
      }
    }
    const int post = state.after(c);
    if (post >= 0) runs.switchTo(post, i + 1);
  }
  runs.finish(n);
  return out;
}

ColouredText colourHtmlPiece(const QString &input) {
  ColouredText out;
  out.text = input;
  HtmlColourState state(false);
  const qsizetype n = input.size();
  RunBuilder runs{out.runs};
  for (qsizetype i = 0; i < n; ++i) {
    const ushort c = input.at(i).unicode();
    const int pre = state.before(c, i + 1 < n ? input.at(i + 1).unicode() : 0);
    if (pre >= 0) runs.switchTo(pre, i);
    const int post = state.after(c);
    if (post >= 0) runs.switchTo(post, i + 1);
  }
  runs.finish(n);
  return out;
}

namespace {
QTextCharFormat formatOfColour(int colour, bool grey) {
  QTextCharFormat f;
  const long value = colourValue(colour, grey);
  if (value >= 0) f.setForeground(QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF)));
  return f;
}

// The four colours' formats, by a run's colour.
std::array<QTextCharFormat, 4> formatsOfColours(bool grey) {
  return {formatOfColour(0, grey), formatOfColour(1, grey), formatOfColour(2, grey), formatOfColour(3, grey)};
}
}  // namespace

void insertColouredRuns(QTextCursor &cursor, const ColouredText &coloured, bool grey) {
  const std::array<QTextCharFormat, 4> formats = formatsOfColours(grey);
  // The runs are views into the text: no copy of each.  A run ends or
  // begins at a tag's, entity's or quote's mark, never inside a CR LF, so
  // the paragraphs are those of the text put in whole.
  for (const ColourRun &run : coloured.runs)
    cursor.insertText(QString::fromRawData(coloured.text.constData() + run.start, run.length), formats[run.colour & 3]);
}

QString rawText(const QTextDocument &document) { return document.toRawText(); }

void applyColouredText(QTextDocument &document, const ColouredText &coloured, bool grey) {
  // Colouring is no edit the user could undo.
  const bool undo = document.isUndoRedoEnabled();
  document.setUndoRedoEnabled(false);
  QTextCursor cursor(&document);
  cursor.beginEditBlock();
  // Emptied whole, the document is new text to a shown view, which lays it
  // out bit by bit as it shows it; text replaced within it it lays out whole
  // at once, at the edit's end.
  const QString title = document.metaInformation(QTextDocument::DocumentTitle);
  const QString url = document.metaInformation(QTextDocument::DocumentUrl);
  document.clear();
  document.setMetaInformation(QTextDocument::DocumentTitle, title);
  document.setMetaInformation(QTextDocument::DocumentUrl, url);
  cursor.setBlockCharFormat(QTextCharFormat());
  cursor.setCharFormat(QTextCharFormat());
  // Each run goes in with its format, in one edit: a large page has
  // hundreds of thousands of runs, and putting the text in whole and then
  // formatting the coloured stretches splits the text's pieces twice a run.
  insertColouredRuns(cursor, coloured, grey);
  cursor.endEditBlock();
  document.setUndoRedoEnabled(undo);
}

namespace {

// The text in whole in the plain colour, and the other runs formatted in
// it.  Where each insertion is an undo step's item, this builds the page
// faster than a run at a time: the plain runs, about half of them, cost
// nothing more, and one insertion makes the paragraphs.
void insertPlainThenColourRuns(QTextCursor &cursor, const ColouredText &coloured, bool grey) {
  const std::array<QTextCharFormat, 4> formats = formatsOfColours(grey);
  const int from = cursor.position();
  cursor.insertText(coloured.text, formats[hc::Plain]);
  for (const ColourRun &run : coloured.runs) {
    if ((run.colour & 3) == hc::Plain) continue;
    cursor.setPosition(from + run.start);
    cursor.setPosition(from + run.start + run.length, QTextCursor::KeepAnchor);
    cursor.setCharFormat(formats[run.colour & 3]);
  }
  cursor.clearSelection();
}

// The whole text replaced by the runs in one edit, joined to the one before
// or not.  Laid out at the edit's end, the whole page would be laid out at
// once; without a page size nothing is, and afterwards it is laid out in
// steps, as after a load.
void replaceAllWithRuns(QTextDocument &document, const ColouredText &coloured, bool grey, bool join) {
  const LayoutPause pause(&document);
  QTextCursor cursor(&document);
  if (join)
    cursor.joinPreviousEditBlock();
  else
    cursor.beginEditBlock();
  cursor.select(QTextCursor::Document);
  cursor.removeSelectedText();
  cursor.setBlockCharFormat(QTextCharFormat());
  cursor.setCharFormat(QTextCharFormat());
  insertPlainThenColourRuns(cursor, coloured, grey);
  cursor.endEditBlock();
}

}  // namespace

void applyColouredTextJoined(QTextDocument &document, const ColouredText &coloured, bool grey) {
  // Switching undo off to colour would empty the undo stack, and with it
  // the edit just made.
  if (!document.isUndoRedoEnabled() || !document.isUndoAvailable()) {
    applyColouredText(document, coloured, grey);
    return;
  }
  replaceAllWithRuns(document, coloured, grey, true);
}

void replaceWithColouredText(QTextDocument &document, const ColouredText &coloured, bool grey) {
  replaceAllWithRuns(document, coloured, grey, false);
}

QByteArray colourHtmlAsRtf(const QString &text, const QString &fontName, int fontSize, bool colouring) {
  // The plain rich text of the piece in the document font.
  QTextDocument doc;
  QFont font(fontName);
  if (fontSize > 0) font.setPointSize(fontSize);
  doc.setDefaultFont(font);
  setDocumentPlainText(&doc, text);
  QByteArray rtf = rtf::write(doc);
  // A plain text has no colours: its empty colour table goes, so that the
  // one put in below is the only one.
  rtf.replace("{\\colortbl;}\r\n", "");
  // The rich text ends at its closing brace: no empty paragraph, no line end.
  const QByteArray emptyEnd = "\r\n\\par }\r\n";
  if (rtf.endsWith(emptyEnd)) {
    rtf.chop(emptyEnd.size());
    rtf += '}';
  } else if (rtf.endsWith("}\r\n")) {
    rtf.chop(2);
  }
  if (!colouring) return rtf;

  const qsizetype fontTableEnd = rtf.indexOf("}}");
  if (fontTableEnd >= 0) rtf.insert(std::min(rtf.size(), fontTableEnd + 3), kNormalColourTable);

  static const char *const switches[] = {"\\cf0 ", "\\cf1 ", "\\cf2 ", "\\cf3 "};
  QByteArray out;
  out.reserve(rtf.size() * 3);
  HtmlColourState state(false);
  const qsizetype n = rtf.size();
  for (qsizetype i = 0; i < n; ++i) {
    const ushort c = uchar(rtf.at(i));
    const ushort next = i + 1 < n ? uchar(rtf.at(i + 1)) : 0;
    const int pre = state.before(c, next);
    if (pre >= 0) out += switches[pre];
    out += char(c);
    const int post = state.after(c);
    if (post >= 0) out += switches[post];
  }
  if (out.endsWith("\r\n\\par }")) out.remove(out.size() - 8, 2);
  while (!out.isEmpty() && (out.back() == ' ')) out.chop(1);
  return out;
}

}  // namespace vh::pagewright
