#include "common/report_forms/report_export.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstring>

#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/ansi.h"

namespace vh {

namespace {

const char kHex[] = "0123456789abcdef";

void appendHexEscape(QByteArray &out, unsigned char b) {
  const char e[4] = {'\\', '\'', kHex[b >> 4], kHex[b & 15]};
  out.append(e, 4);
}

// The first few fields of a record are looked at by name; a name is
// compared in capitals.
bool nameIs(const QString &name, const char *upper) { return name.compare(QLatin1String(upper), Qt::CaseInsensitive) == 0; }

// The last character of the record's text as a reader sees it: an escape
// (\'xx, \uN and its stand-in, \\ \{ \}) goes whole.
void removeLastCharacter(QByteArray &t) {
  const qsizetype n = t.size();
  if (n == 0) return;
  if (n >= 4 && t[n - 4] == '\\' && t[n - 3] == '\'') {
    t.chop(4);
    return;
  }
  if (n >= 2 && t[n - 2] == '\\' && (t[n - 1] == '\\' || t[n - 1] == '{' || t[n - 1] == '}')) {
    t.chop(2);
    return;
  }
  // \uN? : a stand-in after a Unicode escape.
  qsizetype i = n - 2;
  while (i >= 0 && ((t[i] >= '0' && t[i] <= '9') || t[i] == '-')) --i;
  if (i >= 1 && i < n - 2 && t[i] == 'u' && t[i - 1] == '\\') {
    t.truncate(i - 1);
    return;
  }
  t.chop(1);
}

QByteArray trimmedRight(QByteArray v) {
  qsizetype n = v.size();
  while (n > 0 && (v[n - 1] == ' ' || v[n - 1] == '\0')) --n;
  v.truncate(n);
  return v;
}

// The entries of the form as the record loop needs them, flanks encoded
// once for the whole export.
struct PreparedEntry {
  bool include = false;
  QByteArray left, right, opening, lineEnd;
};

QList<PreparedEntry> prepare(const QList<ReportField> &form) {
  QList<PreparedEntry> out;
  out.reserve(form.size());
  for (const ReportField &f : form)
    out.push_back({f.Include == 1, encodeFlank(f.LeftFlank), encodeFlank(f.RightFlank), formatOpening(f.RtfCode),
                   endOfLineRtf(f.EndOfLine)});
  return out;
}

void appendRecordFields(QByteArray &t, const dbase::Table &table, quint32 record, const QList<PreparedEntry> &form,
                        const QStringList &names, const RecordExportOptions &o, int *unread) {
  bool delimiterSeen = false;
  const int fields = table.fieldCount();
  for (int p = 0; p < fields; ++p) {
    if (o.onlyVisibleFields && o.hiddenFields.value(p, false)) continue;
    bool read = true;
    const QByteArray v = exportValue(table, record, p, &read);
    if (o.layout == 1 || o.layout == 2) {
      if (!read && unread) ++*unread;
      if (v.isEmpty()) continue;
      appendEscapedValue(t, v);
      t += o.layout == 1 ? QByteArrayLiteral("\\par \\ql ") : QByteArrayLiteral(" ");
      continue;
    }
    const QString &name = names[p];
    if (!v.isEmpty() && nameIs(name, "DELIMIT_1")) delimiterSeen = true;
    // Positions beyond the form's entries have none to write them.
    if (p >= form.size() || !form[p].include) continue;
    if (!read && unread) ++*unread;
    if (v.isEmpty()) continue;
    const PreparedEntry &e = form[p];
    bool groupOpen = false;
    if (nameIs(name, "OTHERS")) {
      if (v.contains(" and ") || v.contains(',')) {
        removeLastCharacter(t);
        t += ", ";
      } else if (!v.contains("et al")) {
        t += "and ";
      }
    } else if (!(delimiterSeen && nameIs(name, "TITLE"))) {
      t += e.left;
      if (!e.opening.isEmpty()) {
        t += e.opening;
        groupOpen = true;
      }
    }
    appendEscapedValue(t, v);
    if (groupOpen) t += '}';
    t += e.right;
    t += e.lineEnd;
  }
}

QByteArray recordStart(const RecordExportOptions &o) {
  QByteArray s = "\\pard\\plain\\f0\\fs" + QByteArray::number(2 * (o.fontSize > 0 ? o.fontSize : 12));
  if (o.hangingIndent) s += "\\fi-720\\li720";
  s += " \\par \\ql ";
  if (o.numberPlaceholder) s += "|0000|\\tab ";
  return s;
}

QByteArray documentStart(const RecordExportOptions &o) {
  return "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 " + encodeFlank(o.fontName) + ";}}\r\n";
}

QStringList fieldNames(const dbase::Table &table) {
  QStringList names;
  for (const dbase::Field &f : table.fields()) names << f.name;
  return names;
}

}  // namespace

QByteArray exportValue(const dbase::Table &table, quint32 record, int field, bool *ok) {
  if (ok) *ok = true;
  if (field < 0 || field >= table.fieldCount()) return QByteArray();
  switch (table.fields()[field].type) {
    case 'C': return trimmedRight(table.rawValue(record, field));
    case 'M': return trimmedRight(table.memoBytes(record, field, ok));
    default: return trimmedRight(toAnsi(table.value(record, field)));
  }
}

void appendEscapedValue(QByteArray &out, const QByteArray &value) {
  const char *p = value.constData();
  const char *end = p + value.size();
  while (p < end) {
    // Plain text goes over in runs.
    const char *run = p;
    while (p < end) {
      const unsigned char b = static_cast<unsigned char>(*p);
      if (b < 0x20 || b >= 0x80 || b == '\\' || b == '{' || b == '}') break;
      ++p;
    }
    if (p > run) out.append(run, p - run);
    if (p >= end) break;
    const unsigned char b = static_cast<unsigned char>(*p++);
    switch (b) {
      case '\\': out += "\\\\"; break;
      case '{': out += "\\{"; break;
      case '}': out += "\\}"; break;
      case '\t': out += "\\tab "; break;
      case '\r':
        if (p < end && *p == '\n') ++p;
        out += "\\line ";
        break;
      case '\n': out += "\\line "; break;
      case 0: break;
      default: appendHexEscape(out, b); break;
    }
  }
}

QByteArray encodeFlank(const QString &flank) {
  QByteArray out;
  out.reserve(flank.size());
  for (qsizetype i = 0; i < flank.size(); ++i) {
    const char16_t c = flank[i].unicode();
    if (c < 0x80) {
      out += char(c);
      continue;
    }
    const int ansi = unicodeToAnsi(c);
    if (ansi >= 0) {
      appendHexEscape(out, static_cast<unsigned char>(ansi));
    } else {
      // RTF numbers are signed 16-bit; the "?" is the stand-in older
      // readers show.
      out += "\\u" + QByteArray::number(qint16(c)) + '?';
    }
  }
  return out;
}

QByteArray endOfLineRtf(int code) {
  switch (code) {
    case 1: return "\\tab ";
    case 2: return "\\line ";
    case 3: return "\\line \\line ";
    case 4: return "\\line \\tab ";
    case 5: return "\\line \\tab \\tab ";
    case 6: return "\\page ";
    case 7: return "\\page \\line ";
    default: return QByteArray();
  }
}

QByteArray formatOpening(int code) {
  switch (code) {
    case 1: return "{\\b ";
    case 2: return "{\\i ";
    case 3: return "{\\caps ";
    case 4: return "{\\ul ";
    case 5: return "{\\super ";
    case 6: return "{\\sub ";
    default: return QByteArray();
  }
}

QByteArray recordRtf(const dbase::Table &table, quint32 record, const QList<ReportField> &form,
                     const RecordExportOptions &options) {
  QByteArray t;
  appendRecordFields(t, table, record, prepare(form), fieldNames(table), options, nullptr);
  return t;
}

QByteArray exportRecordsRtf(const dbase::Table &table, const QList<qint64> &records, const QList<ReportField> &form,
                            const RecordExportOptions &options, const std::function<bool(int)> &progress,
                            int *unreadMemos) {
  if (unreadMemos) *unreadMemos = 0;
  const QList<PreparedEntry> prepared = prepare(form);
  const QStringList names = fieldNames(table);
  const QByteArray start = recordStart(options);
  QByteArray out = documentStart(options);
  int done = 0;
  for (qint64 r : records) {
    if (r < 0 || r >= qint64(table.recordCount())) continue;
    out += start;
    appendRecordFields(out, table, quint32(r), prepared, names, options, unreadMemos);
    out += "\\par\r\n";
    if (progress && ++done % 1000 == 0 && !progress(done)) return QByteArray();
  }
  out += '}';
  return options.smartQuotes ? ApplySmartQuotes(out) : out;
}

QByteArray ApplySmartQuotes(const QByteArray &s) {
  const char *data = s.constData();
  const qsizetype n = s.size();
  qsizetype quotes = 0;
  for (qsizetype i = 0; i < n; ++i) quotes += data[i] == '"' || data[i] == '\'';
  if (quotes == 0) return s;
  QByteArray r;
  r.reserve(n + 3 * quotes);
  qsizetype copied = 0;
  for (qsizetype i = 0; i < n; ++i) {
    const char c = data[i];
    if (c != '"' && c != '\'') continue;
    // A quote after an odd run of backslashes is escaped (\'xx); after an
    // even one the backslashes are escaped themselves.
    qsizetype slashes = 0;
    while (i - 1 - slashes >= 0 && data[i - 1 - slashes] == '\\') ++slashes;
    if (slashes % 2 == 1) continue;
    bool opening = i == 0;
    if (!opening) {
      const char before = data[i - 1];
      opening = before == ' ' || before == '(' || before == '[' || before == '\'' ||
                (i >= 5 && (std::memcmp(data + i - 5, "\\tab ", 5) == 0 || std::memcmp(data + i - 5, "\\par ", 5) == 0));
    }
    r.append(data + copied, i - copied);
    if (c == '"')
      r += opening ? "\\'93" : "\\'94";
    else
      r += opening ? "\\'91" : "\\'92";
    copied = i + 1;
  }
  r.append(data + copied, n - copied);
  return r;
}

namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Destinations whose text is no part of what the document shows.
bool skippedDestination(const char *word, qsizetype n) {
  static const char *const kSkipped[] = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer",
                                         "headerl", "headerr", "headerf", "footerl", "footerr", "footerf",
                                         "listtable", "listoverridetable", "rsidtbl", "generator", "xmlnstbl",
                                         "themedata", "colorschememapping", "latentstyles", "datastore",
                                         "filetbl", "revtbl", "object", "fldinst"};
  for (const char *s : kSkipped)
    if (qsizetype(std::strlen(s)) == n && std::memcmp(s, word, size_t(n)) == 0) return true;
  return false;
}

}  // namespace

QString rtfPlainText(const QByteArray &rtf) {
  QString out;
  out.resize(rtf.size() + 16);
  QChar *o = out.data();
  qsizetype k = 0;
  const char *p = rtf.constData();
  const char *end = p + rtf.size();
  struct Group {
    bool skip;
    int uc;
  };
  QList<Group> stack;
  Group g{false, 1};
  int pendingSkip = 0;  // stand-ins still to pass over after \uN
  auto put = [&](char16_t c) {
    if (g.skip) return;
    if (k + 2 >= out.size()) {
      out.resize(out.size() * 2 + 16);
      o = out.data();
    }
    o[k++] = QChar(c);
  };
  auto lineEnd = [&] {
    put(u'\r');
    put(u'\n');
  };
  bool starAhead = false;
  while (p < end) {
    const char c = *p;
    if (c == '{') {
      stack.push_back(g);
      ++p;
      pendingSkip = 0;
      continue;
    }
    if (c == '}') {
      if (!stack.isEmpty()) {
        g = stack.back();
        stack.pop_back();
      }
      ++p;
      pendingSkip = 0;
      continue;
    }
    if (c == '\r' || c == '\n') {
      ++p;
      continue;
    }
    if (c != '\\') {
      if (pendingSkip > 0) {
        --pendingSkip;
      } else if (!g.skip) {
        put(ansiToUnicode(static_cast<unsigned char>(c)));
      }
      ++p;
      continue;
    }
    // A control word or symbol.
    ++p;
    if (p >= end) break;
    const char s = *p;
    if (!isAsciiLetter(s)) {
      ++p;
      switch (s) {
        case '\'': {
          if (end - p >= 2 && hexValue(p[0]) >= 0 && hexValue(p[1]) >= 0) {
            const unsigned char b = static_cast<unsigned char>(hexValue(p[0]) * 16 + hexValue(p[1]));
            p += 2;
            if (pendingSkip > 0)
              --pendingSkip;
            else
              put(ansiToUnicode(b));
          }
          break;
        }
        case '\\': case '{': case '}':
          if (pendingSkip > 0)
            --pendingSkip;
          else
            put(char16_t(s));
          break;
        case '~': put(0x00A0); break;
        case '_': put(0x2011); break;
        case '*': starAhead = true; break;
        case '\r': case '\n': lineEnd(); break;
        default: break;
      }
      if (s == '*') g.skip = true;
      continue;
    }
    const char *word = p;
    while (p < end && isAsciiLetter(*p)) ++p;
    const qsizetype n = p - word;
    bool hasNumber = false;
    int number = 0;
    bool negative = false;
    if (p < end && *p == '-') {
      negative = true;
      ++p;
    }
    while (p < end && *p >= '0' && *p <= '9') {
      hasNumber = true;
      number = number * 10 + (*p - '0');
      if (number > 1000000) number = 1000000;
      ++p;
    }
    if (negative) number = -number;
    if (p < end && *p == ' ') ++p;
    auto is = [&](const char *w) { return qsizetype(std::strlen(w)) == n && std::memcmp(w, word, size_t(n)) == 0; };
    if (skippedDestination(word, n)) {
      g.skip = true;
    } else if (starAhead) {
      // an unknown \* destination is passed over whole
    } else if (is("par") || is("line") || is("sect") || is("row")) {
      lineEnd();
    } else if (is("page")) {
      put(u'\f');
    } else if (is("tab") || is("cell")) {
      put(u'\t');
    } else if (is("uc") && hasNumber) {
      g.uc = std::max(0, number);
    } else if (is("u") && hasNumber) {
      put(char16_t(number < 0 ? number + 65536 : number));
      pendingSkip = g.uc;
      continue;
    } else if (is("lquote")) {
      put(0x2018);
    } else if (is("rquote")) {
      put(0x2019);
    } else if (is("ldblquote")) {
      put(0x201C);
    } else if (is("rdblquote")) {
      put(0x201D);
    } else if (is("bullet")) {
      put(0x2022);
    } else if (is("emdash")) {
      put(0x2014);
    } else if (is("endash")) {
      put(0x2013);
    }
    starAhead = false;
    pendingSkip = 0;
  }
  out.truncate(k);
  return out;
}

void PutRichTextOnClipboard(const QByteArray &rtf, const QString &plainText) {
  auto *data = new QMimeData;
  data->setData(QStringLiteral("text/rtf"), rtf);
  data->setText(plainText);
  QClipboard *clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setMimeData(data);
}

}  // namespace vh
