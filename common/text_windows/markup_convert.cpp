#include "common/text_windows/markup_convert.h"

#include <algorithm>

#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <vector>

namespace vh {

namespace {
constexpr const char *kTags[kMarkupKinds] = {"I", "B", "U", "S", "SUP", "SUB", "H1", "H2", "H3", "H4"};

struct Codes {
  QString open[kMarkupKinds], close[kMarkupKinds];
  Codes() {
    for (int k = 0; k < kMarkupKinds; ++k) {
      open[k] = markupOpeningCode(k);
      close[k] = markupClosingCode(k);
    }
  }
};
const Codes &codes() {
  static const Codes c;
  return c;
}
}  // namespace

QString markupOpeningCode(int kind) {
  if (kind < 0 || kind >= kMarkupKinds) return QString();
  return QLatin1Char('<') + QLatin1String(kTags[kind]) + QLatin1Char('>');
}

QString markupClosingCode(int kind) {
  if (kind < 0 || kind >= kMarkupKinds) return QString();
  return QStringLiteral("</") + QLatin1String(kTags[kind]) + QLatin1Char('>');
}

void scanMarkupOnePass(const QString &source, const MarkupSink &sink) {
  const Codes &c = codes();
  // The source is read once and never changed: a position handed to the
  // sink is the source index less what was removed before it, so a text
  // of 100,000 codes costs one pass and no copying.
  int f = -1;  // where the last opening code's content starts, in the text as it stands
  int removed = 0;
  // An opening code after the last closing code is never closed: it stays.
  qsizetype lastClose = -1;
  for (int k = 0; k < kMarkupKinds; ++k) lastClose = std::max(lastClose, source.lastIndexOf(c.close[k]));
  qsizetype i = 0;
  while (i < source.size()) {
    if (source.at(i) != u'<') {
      ++i;
      continue;
    }
    const bool closing = i + 1 < source.size() && source.at(i + 1) == u'/';
    bool matched = false;
    for (int k = 0; k < kMarkupKinds && !matched; ++k) {
      const QString &code = closing ? c.close[k] : c.open[k];
      if (!QStringView(source).mid(i).startsWith(code)) continue;
      // A closing code with no opening code before it stays as text, and
      // so does an opening code that nothing closes.
      if (closing && f < 0) break;
      if (!closing && i > lastClose) break;
      matched = true;
      const int len = int(code.size());
      const int at = int(i) - removed;
      sink({closing ? MarkupStep::RemoveClosing : MarkupStep::RemoveOpening, at, len, k});
      removed += len;
      i += len;
      if (closing) {
        if (at > f) sink({MarkupStep::Format, f, at - f, k});
      } else {
        f = at;
      }
    }
    // After a removed code the next character is the one behind it.
    if (!matched) ++i;
  }
}

int scanMarkupPairByPair(const QString &source, int firstKind, int lastKind, const std::function<int(int, int)> &ask,
                         const MarkupSink &sink, bool *stopped) {
  const Codes &c = codes();
  // Each kind reads the text as the kinds before it left it.  Within a
  // kind the search only moves on: everything behind it is done with and
  // the rest is that text unchanged, so a place in the text as it stands is
  // the place in that text less what was removed before it, and the codes
  // come out in one copy after the kind, not one shift of the whole rest of
  // the text for each code.
  QString text = source;
  int count = 0;
  if (stopped) *stopped = false;
  for (int k = std::max(0, firstKind); k <= std::min(lastKind, kMarkupKinds - 1); ++k) {
    const QString &open = c.open[k], &close = c.close[k];
    std::vector<std::pair<qsizetype, qsizetype>> gone;  // removed codes: where in `text`, how long
    qsizetype from = 0;  // in `text`
    qsizetype removed = 0;
    for (;;) {
      const qsizetype d = text.indexOf(open, from);
      if (d < 0) break;
      const qsizetype q = text.indexOf(close, d + open.size());
      if (q < 0) break;
      const int at = int(d - removed), closeAt = int(q - removed);
      const int answer = ask ? ask(at, closeAt - at) : 1;
      // Cancel leaves this kind as it stands; the run goes on with the next.
      if (answer < 0) {
        if (stopped) *stopped = true;
        break;
      }
      from = q + close.size();
      if (answer == 0) continue;
      sink({MarkupStep::Format, at, closeAt - at, k});
      sink({MarkupStep::RemoveClosing, closeAt, int(close.size()), k});
      sink({MarkupStep::RemoveOpening, at, int(open.size()), k});
      gone.push_back({d, open.size()});
      gone.push_back({q, close.size()});
      removed += open.size() + close.size();
      ++count;
    }
    if (gone.empty()) continue;
    QString next;
    next.reserve(text.size() - removed);
    qsizetype kept = 0;
    for (const auto &[where, length] : gone) {
      next += QStringView(text).mid(kept, where - kept);
      kept = where + length;
    }
    next += QStringView(text).mid(kept);
    text = std::move(next);
  }
  return count;
}

namespace {

// [from, to) of the cursor's document on the normal baseline, every other
// attribute kept.
void clearBaseLine(QTextCursor &c, int from, int to) {
  struct Span {
    int from, to;
    QTextCharFormat format;
  };
  std::vector<Span> spans;
  QTextDocument *doc = c.document();
  for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const int s = std::max(fragment.position(), from);
      const int e = std::min(fragment.position() + fragment.length(), to);
      if (s < e) spans.push_back({s, e, fragment.charFormat()});
    }
  }
  for (Span &p : spans) {
    TextControl::setBaseLineOf(p.format, 0);
    c.setPosition(p.from);
    c.setPosition(p.to, QTextCursor::KeepAnchor);
    c.setCharFormat(p.format);
  }
}

}  // namespace

void applyMarkupAttribute(TextControl &t, int kind, int offset) {
  switch (kind) {
    case 0: t.setFontItalic(1); break;
    case 1: t.setFontBold(1); break;
    case 2: t.setFontUnderline(1); break;
    case 3: t.setFontStrikethru(1); break;
    case 4: t.setBaseLine(offset); break;
    case 5: t.setBaseLine(-offset); break;
    default: break;
  }
}

bool ConvertMarkupOnePass(TextControl &t, const MarkupOptions &options) {
  const TrackChangesPause untracked(t);
  QTextDocument *doc = t.document();
  const int caret = t.selStart();
  // The document's raw text counts as its cursor does; the codes hold no
  // paragraph marks, so the scan's positions are cursor positions.
  const QString raw = doc->toRawText();
  QTextCursor c(doc);
  double sizeAtCode = 0;
  bool changed = false;
  const auto remove = [&c](const MarkupStep &s) {
    c.setPosition(s.position);
    c.setPosition(s.position + s.length, QTextCursor::KeepAnchor);
    c.removeSelectedText();
  };
  c.beginEditBlock();
  scanMarkupOnePass(raw, [&](const MarkupStep &s) {
    changed = true;
    switch (s.what) {
      case MarkupStep::RemoveOpening:
        // The size the code itself stands in.
        c.setPosition(s.position + s.length);
        sizeAtCode = c.charFormat().font().resolve(doc->defaultFont()).pointSizeF();
        remove(s);
        break;
      case MarkupStep::RemoveClosing: remove(s); break;
      case MarkupStep::Format: {
        QTextCharFormat f;
        switch (s.kind) {
          case 0: f.setFontItalic(true); break;
          case 1: f.setFontWeight(QFont::Bold); break;
          case 2: f.setFontUnderline(true); break;
          case 3: f.setFontStrikeOut(true); break;
          case 4:
          case 5:
            // An offset of 0 is the normal baseline, which a merge cannot
            // set: each format of the range loses its offset.
            if (options.superscriptOffset == 0) {
              clearBaseLine(c, s.position, s.position + s.length);
              return;
            }
            TextControl::setBaseLineOf(f, s.kind == 4 ? options.superscriptOffset : -options.superscriptOffset);
            break;
          default:
            f.setFontWeight(QFont::Bold);
            if (sizeAtCode > 0) f.setFontPointSize(sizeAtCode + 2 * (s.kind - 5));
            break;
        }
        c.setPosition(s.position);
        c.setPosition(s.position + s.length, QTextCursor::KeepAnchor);
        c.mergeCharFormat(f);
        break;
      }
    }
  });
  c.endEditBlock();
  t.setSelStart(std::min(caret, t.textLength()));
  t.setSelLength(0);
  return changed;
}

bool ConvertMarkupOnePassCommand(TextControl &t, const MarkupOptions &options, QWidget *parent,
                                 const std::function<void()> &noSelection) {
  if (t.selLength() < 1) {
    if (noSelection) noSelection();
    t.setFocus();
    return false;
  }
  if (msgBox(QStringLiteral("Convert HTML codes to formatting attributes?"), mb::YesNo | mb::Question, QString(),
             parent) != mb::Yes) {
    t.setSelStart(0);
    t.setSelLength(0);
    t.setFocus();
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool changed = ConvertMarkupOnePass(t, options);
  QApplication::restoreOverrideCursor();
  t.setFocus();
  return changed;
}

int ConvertMarkupPairByPair(TextControl &t, int firstKind, int lastKind, bool askEach, const MarkupOptions &options,
                            QWidget *parent, bool *stoppedOut) {
  const TrackChangesPause untracked(t);
  // The scan reads the document's own characters, so a place it gives is a
  // place of the document's cursor; the control counts a character beyond
  // the basic plane once and a paragraph end twice, and takes each place
  // in its own count.
  QTextDocument *doc = t.document();
  const auto place = [&t, doc](int qtPosition) {
    QTextCursor at(doc);
    at.setPosition(std::clamp(qtPosition, 0, doc->characterCount() - 1));
    return t.placeOf(at);
  };
  const auto select = [&place, &t](int qtPosition, int length) {
    const int from = place(qtPosition);
    t.setSelStart(from);
    t.setSelLength(place(qtPosition + length) - from);
  };
  const auto removeRange = [&select, &t](int qtPosition, int length) {
    select(qtPosition, length);
    t.setSelText(QString());
  };
  const auto applyPairStep = [&](const MarkupStep &s) {
    switch (s.what) {
      case MarkupStep::Format: {
        select(s.position, s.length);
        const double size = t.fontSize();
        if (s.kind < 4) {
          applyMarkupAttribute(t, s.kind, 0);
        } else if (s.kind < 6) {
          if (size > 2) t.setFontSize(size - 2);
          applyMarkupAttribute(t, s.kind, options.superscriptOffset);
        } else {
          if (size > 0) t.setFontSize(size + 2 * (s.kind - 5));
          t.setFontBold(options.headerBold != 0 ? 1 : 0);
          if (!options.headerFont.isEmpty()) t.setFontName(options.headerFont);
        }
        break;
      }
      case MarkupStep::RemoveClosing:
      case MarkupStep::RemoveOpening: removeRange(s.position, s.length); break;
    }
  };
  auto ask = [&](int start, int length) {
    if (!askEach) return 1;
    select(start, length);
    const int answer = msgBox(QStringLiteral("Convert this instance?\r\n\r\n(otherwise just selected markup item)"),
                              mb::YesNoCancel | mb::Question, QString(), parent);
    return answer == mb::Yes ? 1 : answer == mb::No ? 0 : -1;
  };
  bool stopped = false;
  // The whole conversion is one step to undo: undone code by code, a text
  // of many codes would come back one removed code at a time.
  UndoStepRun step(t);
  const int count = scanMarkupPairByPair(doc->toRawText(), firstKind, lastKind, ask, [&](const MarkupStep &s) {
    step.edit([&] { applyPairStep(s); });
  }, &stopped);
  t.setSelStart(0);
  t.setSelLength(0);
  if (stoppedOut) *stoppedOut = stopped;
  return count;
}

int ConvertMarkupToFormatting(TextControl &t, bool askEach, int chosenKind, const MarkupOptions &options,
                              QWidget *parent) {
  const int answer = msgBox(QStringLiteral("Do conversion for all instances of markup?\r\n\r\n(otherwise just selected markup item)"),
                            mb::YesNoCancel | mb::Question, QString(), parent);
  if (answer != mb::Yes && answer != mb::No) return -1;
  if (answer == mb::No && (chosenKind < 0 || chosenKind >= kMarkupKinds)) return -1;
  const int first = answer == mb::Yes ? 0 : chosenKind, last = answer == mb::Yes ? kMarkupKinds - 1 : chosenKind;
  const int count = ConvertMarkupPairByPair(t, first, last, askEach, options, parent);
  msgBox(QStringLiteral("Number of conversions: ") + QString::number(count), mb::OkOnly | mb::Information, QString(),
         parent);
  return count;
}

}  // namespace vh
