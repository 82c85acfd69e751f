#include "common/text_windows/marker_numbering.h"

#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>

#include "common/platform/system/message_box.h"
#include "common/platform/system/text_find.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {

QChar firstOf(const QString &s) { return s.isEmpty() ? QChar() : s.front(); }

int findChar(const QString &text, QChar c, int from) {
  if (c.isNull() || from < 0 || from >= text.size()) return -1;
  return int(text.indexOf(c, from, Qt::CaseInsensitive));
}

bool same(QChar a, QChar b) { return !b.isNull() && a.toCaseFolded() == b.toCaseFolded(); }

int leadingDigitsValue(const QString &s) {
  int value = 0;
  for (QChar c : s) {
    if (c < u'0' || c > u'9') break;
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

// The number in the five characters that end with an anchor: the first
// digit 1 to 9 starts it and the digits after it follow.
int anchorNumber(const QString &five) {
  int value = 0;
  bool started = false;
  for (QChar c : five) {
    if (!started) {
      if (c >= u'1' && c <= u'9') started = true;
      else continue;
    } else if (c < u'0' || c > u'9') {
      break;
    }
    value = value * 10 + (c.unicode() - u'0');
  }
  return value;
}

void applyClipFont(TextControl &text, const ClipFont &font) {
  if (!font.name.isEmpty()) text.setFontName(font.name);
  if (font.size > 0) text.setFontSize(font.size);
  switch (font.attribute) {
    case 2: text.setFontBold(1), text.setFontItalic(0), text.setFontUnderline(0); break;
    case 3: text.setFontItalic(1), text.setFontUnderline(0), text.setFontBold(0); break;
    case 4: text.setFontUnderline(1), text.setFontItalic(0), text.setFontBold(0); break;
    default: break;
  }
}

bool fontChanges(const ClipFont &font) { return !font.name.isEmpty() || font.size > 0 || (font.attribute >= 2 && font.attribute <= 4); }

// Replaces [at, at + length) by the clip, which alone takes the clip font:
// a marker passed over keeps its own format.
void putClip(TextControl &text, QString &mirror, int at, int length, const QString &clip, const ClipFont &font) {
  text.setSelStart(at);
  text.setSelLength(length);
  text.setSelText(clip);
  mirror.replace(at, length, clip);
  if (fontChanges(font) && !clip.isEmpty()) {
    text.setSelStart(at);
    text.setSelLength(int(clip.size()));
    applyClipFont(text, font);
    text.setSelStart(at + int(clip.size()));
  }
}

int askAbout(TextControl &text, int at, int length, const MarkerQuestion &ask) {
  text.setSelStart(at);
  text.setSelLength(length);
  return ask ? ask() : mb::Yes;
}

// Linked markers: each anchor's number goes to the marker in front of the
// pointers that carry the anchor's label.
int linkMarkers(TextControl &text, QString &t, const MarkerNumberingOptions &o, int from, const MarkerKeepGoing &keepGoing,
                bool *stopped) {
  const QChar anchor = firstOf(o.anchor), pointer = firstOf(o.pointer), marker = firstOf(o.marker);
  const QChar left = firstOf(o.left), right = firstOf(o.right);
  int linked = 0;
  for (int a = findChar(t, anchor, from); a >= 0;) {
    if (keepGoing && !keepGoing()) {
      *stopped = true;
      break;
    }
    if (a >= 4) {
      const QString number = QString::number(anchorNumber(t.mid(a - 4, 5)));
      const int label = leadingDigitsValue(t.mid(a + 1, 3));
      for (int p = findChar(t, pointer, from); p >= 0;) {
        int next = p + 5;
        if (p >= 4 && leadingDigitsValue(t.mid(p + 1, 3)) == label) {
          int start = -1, end = -1;  // [start, end) to replace, inside the five characters
          if (!o.delimited) {
            for (int i = p - 1; i >= p - 4; --i)
              if (same(t[i], marker)) {
                start = i, end = i + 1;
                break;
              }
          } else {
            for (int r = p - 1; r >= p - 4 && start < 0; --r) {
              if (!same(t[r], right)) continue;
              for (int l = r - 1; l >= p - 4; --l)
                if (same(t[l], left)) {
                  start = l, end = r + 1;
                  break;
                }
            }
          }
          if (start >= 0) {
            putClip(text, t, start, end - start, number, {});
            const int delta = int(number.size()) - (end - start);
            next += delta;
            if (start < a) a += delta;
            ++linked;
          }
        }
        p = findChar(t, pointer, next);
      }
    }
    a = findChar(t, anchor, a + 5);
  }
  return linked;
}

}  // namespace

QString clipAttributeText(int code) {
  switch (code) {
    case 2: return QStringLiteral("Bold");
    case 3: return QStringLiteral("Italic");
    case 4: return QStringLiteral("Underline");
    case 5: return QStringLiteral("Uppercase");
    case 6: return QStringLiteral("Lowercase");
    case 7: return QStringLiteral("Superscript");
    case 8: return QStringLiteral("Subscript");
    case 9: return QStringLiteral("Strikthru");
    default: return QString();
  }
}

QString expandTextClip(const QString &clip, qint64 number) {
  QString out = clip;
  return out.replace(u'#', QString::number(number));
}

bool markerNumberingSettingsValid(const MarkerNumberingOptions &o) {
  if (o.clip.isEmpty() || o.startValue <= 0) return false;
  if (o.delimited) return !o.left.isEmpty() && !o.right.isEmpty();
  return !o.marker.isEmpty();
}

MarkerRunResult numberMarkers(TextControl &text, const MarkerNumberingOptions &o, const MarkerQuestion &ask,
                              const MarkerKeepGoing &keepGoing) {
  MarkerRunResult r;
  if (!markerNumberingSettingsValid(o)) return r;
  QString t = text.text();
  const int caret = text.selStart();
  const QChar marker = firstOf(o.marker), left = firstOf(o.left), right = firstOf(o.right);
  const QChar pointer = o.linked ? firstOf(o.pointer) : QChar();
  int number = o.startValue;
  for (int pos = caret;;) {
    if (keepGoing && !keepGoing()) {
      r.stopped = true;
      break;
    }
    int start = 0, length = 0, after = 0;  // the stretch replaced; where the search goes on when declined
    if (!o.delimited) {
      const int m = findChar(t, marker, pos);
      if (m < 0) break;
      if (m + 1 < t.size() && same(t[m + 1], pointer)) {
        pos = m + 1;
        continue;
      }
      start = m, length = 1, after = m + 1;
    } else {
      const int l = findChar(t, left, pos);
      if (l < 0) break;
      const int rd = findChar(t, right, l + 1);
      if (rd < 0) break;
      if (rd + 1 < t.size() && same(t[rd + 1], pointer)) {
        pos = rd + 1;
        continue;
      }
      start = o.withoutDelimiters ? l : l + 1;
      length = o.withoutDelimiters ? rd + 1 - l : rd - l - 1;
      after = rd + 1;
    }
    const int answer = askAbout(text, start, length, ask);
    if (answer == mb::Cancel) {
      r.cancelled = true;
      break;
    }
    if (answer != mb::Yes) {
      pos = after;
      continue;
    }
    const QString clip = expandTextClip(o.clip, number);
    putClip(text, t, start, length, clip, o.font);
    ++r.count;
    ++number;
    pos = start + int(clip.size()) + (o.delimited && !o.withoutDelimiters ? 1 : 0);
  }
  if (o.linked && !r.cancelled && !r.stopped) r.linked = linkMarkers(text, t, o, caret, keepGoing, &r.stopped);
  return r;
}

MarkerRunResult replaceDelimitedByMarker(TextControl &text, const MarkerNumberingOptions &o, const MarkerQuestion &ask,
                                         const MarkerKeepGoing &keepGoing) {
  MarkerRunResult r;
  const QChar left = firstOf(o.left), right = firstOf(o.right);
  if (left.isNull() || right.isNull()) return r;
  QString t = text.text();
  for (int pos = text.selStart();;) {
    if (keepGoing && !keepGoing()) {
      r.stopped = true;
      break;
    }
    const int l = findChar(t, left, pos);
    if (l < 0) break;
    const int rd = findChar(t, right, l + 1);
    if (rd < 0) break;
    const int answer = askAbout(text, l, rd + 1 - l, ask);
    if (answer == mb::Cancel) {
      r.cancelled = true;
      break;
    }
    if (answer != mb::Yes) {
      pos = rd + 1;
      continue;
    }
    const QString stretch = QString(t[l]) + o.marker.left(1) + QString(t[rd]);
    putClip(text, t, l, rd + 1 - l, stretch, {});
    ++r.count;
    pos = l + int(stretch.size());
  }
  return r;
}

namespace {

// Asks about one find; true to go on.  A Yes records it.
bool offer(ClipRun &run, ClipEdit edit, qsizetype &shift, const ClipQuestion &ask, bool *taken) {
  const int answer = ask ? ask(edit, edit.at + shift) : mb::Yes;
  *taken = false;
  if (answer == mb::Cancel) {
    run.cancelled = true;
    return false;
  }
  if (answer != mb::Yes) return true;
  shift += edit.insert.size() - edit.length;
  run.edits.append(std::move(edit));
  *taken = true;
  return true;
}

bool stopNow(ClipRun &run, const std::function<bool()> &keepGoing) {
  if (keepGoing && !keepGoing()) run.stopped = true;
  return run.stopped;
}

}  // namespace

namespace {

// A numbered run: `find` gives the next stretch at or after a position (its
// place and length; none: a negative place) and `build` its replacement
// for a counter; the counter rises with each Yes and the search goes on
// right behind the stretch either way.
ClipRun numberedRun(qsizetype from, qint64 start, const ClipQuestion &ask, const std::function<bool()> &keepGoing,
                    const std::function<std::pair<qsizetype, qsizetype>(qsizetype)> &find,
                    const std::function<QString(qint64)> &build) {
  ClipRun run;
  qint64 counter = start;
  qsizetype shift = 0;
  for (qsizetype p = std::max<qsizetype>(0, from); !stopNow(run, keepGoing);) {
    const auto [at, length] = find(p);
    if (at < 0) break;
    bool taken = false;
    if (!offer(run, {at, length, build(counter)}, shift, ask, &taken)) break;
    if (taken) ++counter;
    p = at + length;
  }
  return run;
}

}  // namespace

ClipRun markersToClips(const QString &text, qsizetype from, const QString &marker, const QString &clip, qint64 start,
                       const ClipQuestion &ask, const std::function<bool()> &keepGoing) {
  if (marker.isEmpty() || clip.isEmpty()) return {};
  const CaseIgnoringFinder markerFind(marker);
  return numberedRun(
      from, start, ask, keepGoing,
      [&](qsizetype p) { return std::pair(markerFind.indexIn(text, p), marker.size()); },
      [&](qint64 counter) { return expandTextClip(clip, counter); });
}

ClipRun delimitedToClips(const QString &text, qsizetype from, const QString &left, const QString &right,
                         const QString &clip, qint64 start, bool retain, const ClipQuestion &ask,
                         const std::function<bool()> &keepGoing,
                         const std::function<bool(qsizetype, qsizetype)> &cutsThrough) {
  if (left.isEmpty() || right.isEmpty()) return {};
  const CaseIgnoringFinder leftFind(left), rightFind(right);
  const auto crossesEdge = [&](qsizetype at, qsizetype end) {
    const QStringView stretch = QStringView(text).mid(at, end - at);
    return stretch.contains(QChar(0xFDD0)) || stretch.contains(QChar(0xFDD1)) || (cutsThrough && cutsThrough(at, end));
  };
  return numberedRun(
      from, start, ask, keepGoing,
      [&](qsizetype p) {
        for (qsizetype at = leftFind.indexIn(text, p); at >= 0; at = leftFind.indexIn(text, at + left.size())) {
          const qsizetype q = rightFind.indexIn(text, at + left.size());
          if (q < 0) break;
          if (!crossesEdge(at, q + right.size())) return std::pair(at, q + right.size() - at);
        }
        return std::pair<qsizetype, qsizetype>(-1, 0);
      },
      [&](qint64 counter) {
        const QString built = expandTextClip(clip, counter);
        return retain ? left + built + right : built;
      });
}

namespace {

// The clip with digits, any number of them, in place of each "#"; one at
// least where the clip begins with "#", so that no find is empty.
QRegularExpression clipPattern(const QString &clip) {
  const QStringList parts = clip.split(u'#');
  QString pattern;
  for (qsizetype i = 0; i < parts.size(); ++i) {
    if (i > 0) pattern += i == 1 && parts[0].isEmpty() ? QStringLiteral("[0-9]+") : QStringLiteral("[0-9]*");
    pattern += QRegularExpression::escape(parts[i]);
  }
  return QRegularExpression(pattern, QRegularExpression::CaseInsensitiveOption);
}

}  // namespace

ClipRun clipsToMarkers(const QString &text, qsizetype from, const QString &clip, const QString &marker,
                       const ClipQuestion &ask, const std::function<bool()> &keepGoing,
                       const std::function<bool(qsizetype, qsizetype)> &cutsThrough) {
  ClipRun run;
  if (!textClipRevertProblem(marker, clip).isEmpty()) return run;
  const QRegularExpression pattern = clipPattern(clip);
  // The find cut back to the longest stretch from its start that is still
  // the clip and cuts through nothing; 0 when there is none.
  const auto fitting = [&](qsizetype at, qsizetype end) -> qsizetype {
    if (!cutsThrough || !cutsThrough(at, end)) return end;
    for (qsizetype e = end - 1; e > at; --e) {
      if (cutsThrough(at, e)) continue;
      const QString head = text.left(e);
      const QRegularExpressionMatch m =
          pattern.match(head, at, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
      return m.hasMatch() && m.capturedEnd() == e ? e : 0;
    }
    return 0;
  };
  qsizetype shift = 0;
  for (qsizetype p = std::max<qsizetype>(0, from); p <= text.size() && !stopNow(run, keepGoing);) {
    const QRegularExpressionMatch m = pattern.match(text, p);
    if (!m.hasMatch() || m.capturedLength() == 0) break;
    p = m.capturedEnd();
    const qsizetype end = fitting(m.capturedStart(), m.capturedEnd());
    if (end <= m.capturedStart()) continue;
    bool taken = false;
    if (!offer(run, {m.capturedStart(), end - m.capturedStart(), marker}, shift, ask, &taken)) break;
  }
  return run;
}

QString textClipMarkersProblem(const QString &marker, const QString &clip) {
  if (marker.isEmpty() || clip.isEmpty())
    return QStringLiteral(
        "Please check the settings before starting.\r\n\r\nIs the Marker correct and have you entered a Text Clip ?");
  return {};
}

QString textClipDelimitersProblem(const QString &left, const QString &right) {
  if (left.isEmpty() || right.isEmpty())
    return QStringLiteral("Please enter a left and a right delimiter before starting.");
  return {};
}

QString textClipRevertProblem(const QString &marker, const QString &clip) {
  if (QString problem = textClipMarkersProblem(marker, clip); !problem.isEmpty()) return problem;
  if (!clip.contains(u'#')) return QStringLiteral("The text clip holds no counter placeholder (#).");
  if (clip.count(u'#') == clip.size()) return QStringLiteral("The text clip holds nothing but counter placeholders (#).");
  return {};
}

QString withClipEdits(const QString &text, const QList<ClipEdit> &edits) {
  QString out;
  qsizetype grow = 0;
  for (const ClipEdit &e : edits) grow += e.insert.size() - e.length;
  out.reserve(text.size() + std::max<qsizetype>(0, grow));
  qsizetype p = 0;
  for (const ClipEdit &e : edits) {
    out.append(QStringView(text).mid(p, e.at - p));
    out.append(e.insert);
    p = e.at + e.length;
  }
  out.append(QStringView(text).mid(p));
  return out;
}

void applyClipEdits(QTextDocument &doc, const QList<ClipEdit> &edits) {
  if (edits.isEmpty()) return;
  QTextCursor c(&doc);
  c.beginEditBlock();
  // From the end, so that the places before each edit stay true.
  for (auto e = edits.crbegin(); e != edits.crend(); ++e) {
    c.setPosition(int(e->at));
    c.setPosition(int(e->at + e->length), QTextCursor::KeepAnchor);
    c.insertText(e->insert);
  }
  c.endEditBlock();
}

}  // namespace vh
