#include "drive_utility/ini_file.h"

#include <QFile>
#include <QFileInfo>
#include <ini.h>

#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"

namespace vh::drive_utility {
namespace {

// The dialect of the profile functions: ";" begins a comment line, a value
// runs to the end of its line (no inline comments, no continuation
// lines), a line without "=" is handed over, and no line is cut short
// (an escaped line is at most twice as long as the file's text).
void useProfileDialect() {
  static const bool done = [] {
    static char commentPrefixes[] = ";";
    ini_start_comment_prefixes = commentPrefixes;
    ini_allow_inline_comments = false;
    ini_allow_multiline = false;
    ini_allow_no_value = true;
    ini_stop_on_first_error = false;
    ini_use_stack = false;
    ini_allow_realloc = true;
    ini_max_line = 2 * int(kMaxIniBytes) + 3;
    return true;
  }();
  Q_UNUSED(done);
}

// libinih takes a text that ends at its first zero byte; bytes past it are
// not a profile file's text anyway.  libinih also splits a line at ":",
// which the profile functions keep as part of the key ("C:\x=1" is the key
// "C:\x"): each ":" goes to libinih as \x01\x03 and each \x01 as \x01\x02,
// and decode() turns them back.
constexpr char kEscape = '\x01';

QByteArray parseable(const QByteArray &text) {
  const int zero = text.indexOf('\0');
  const QByteArray plain = zero < 0 ? text : text.left(zero);
  QByteArray out;
  out.reserve(plain.size());
  // libinih ends a line at LF alone; a file saved with lone CRs has its
  // lines too.
  forEachListLine(plain, [&out](QByteArrayView line) {
    for (const char c : line) {
      if (c == kEscape) out.append(kEscape).append('\x02');
      else if (c == ':') out.append(kEscape).append('\x03');
      else out.append(c);
    }
    out.append('\n');
    return true;
  });
  return out;
}

QByteArray unescaped(const char *text) {
  QByteArray out;
  for (const char *p = text; *p; ++p) {
    if (*p == kEscape && (p[1] == '\x02' || p[1] == '\x03')) {
      out.append(p[1] == '\x02' ? kEscape : ':');
      ++p;
    } else {
      out.append(*p);
    }
  }
  return out;
}

QString decode(const char *text) { return text ? decodeFileLine(unescaped(text)).trimmed() : QString(); }

struct SectionReader {
  QString wanted;
  QStringList *keys;
  QStringList *values;
  bool ended = false;
};

int takeSectionLine(void *user, const char *section, const char *name, const char *value) {
  auto *r = static_cast<SectionReader *>(user);
  if (r->ended || decode(section).compare(r->wanted, Qt::CaseInsensitive) != 0) return 1;
  r->keys->append(decode(name));
  if (!value) {
    r->ended = true;
    return 1;
  }
  // The value ends at a second "=", as the profile lines are split.
  r->values->append(decode(value).section(QLatin1Char('='), 0, 0).trimmed());
  return 1;
}

int takeSectionName(void *user, const char *section, const char *, const char *) {
  auto *names = static_cast<QStringList *>(user);
  const QString name = decode(section);
  if (!name.isEmpty() && !names->contains(name, Qt::CaseInsensitive)) names->append(name);
  return 1;
}

QString atIndex(const QStringList &list, const QString &index) {
  bool ok = false;
  const int i = index.toInt(&ok);
  if (!ok || i < 0 || i >= list.size()) return QString();
  return list[i];
}

}  // namespace

void IniLists::ClearIniLists() {
  keys_.clear();
  values_.clear();
}

void IniLists::ReadIniSection(const QString &file, const QString &section) {
  readIniSectionText(readIniFile(file), section);
}

void IniLists::readIniSectionText(const QByteArray &text, const QString &section) {
  if (text.isEmpty()) return;
  useProfileDialect();
  SectionReader reader{section, &keys_, &values_};
  ini_parse_string(parseable(text).constData(), takeSectionLine, &reader);
}

QString IniLists::IniKeyAt(const QString &index) const { return atIndex(keys_, index); }
QString IniLists::IniValueAt(const QString &index) const { return atIndex(values_, index); }

IniLists &iniLists() {
  static IniLists lists;
  return lists;
}

QStringList iniSectionNames(const QByteArray &text) {
  useProfileDialect();
  QStringList names;
  ini_parse_string(parseable(text).constData(), takeSectionName, &names);
  names.append(QString());
  return names;
}

QStringList ReadIniSectionNames(const QString &file) {
  bool tooLarge = false;
  const QByteArray text = readIniFile(file, &tooLarge);
  if (text.isEmpty() && (tooLarge || !QFile::exists(file))) return {};
  return iniSectionNames(text);
}

QByteArray readIniFile(const QString &file, bool *tooLarge, bool *unread) {
  if (tooLarge) *tooLarge = false;
  if (unread) *unread = false;
  // A pipe or a device at the path is refused before it is opened: a pipe
  // holds its reader until something writes into it, and the window would
  // never come up.
  QByteArray bytes;
  QString error;
  bool over = false;
  const ListFileStatus status =
      readListFileBytes(file, &bytes, &error, [&over](QByteArrayView part, qint64 offset) {
        over = offset + part.size() > kMaxIniBytes;
        return over ? QStringLiteral("larger than any profile file") : QString();
      });
  if (status == ListFileStatus::Missing) return {};
  // What came before a failing read is no file's contents.
  if (status != ListFileStatus::Ok) {
    if (tooLarge) *tooLarge = over;
    if (unread) *unread = true;
    return {};
  }
  // The profile functions read a file saved in an editor's "Unicode" form
  // by its characters.
  QByteArray text;
  if (!listBytesAsRead(bytes, &text)) {
    if (unread) *unread = true;
    return {};
  }
  // The text ends at a zero byte: what lies past it was never read, so the
  // file is not written over.
  if (unread && text.contains('\0')) *unread = true;
  return text;
}

namespace {

// An empty value is written as one blank.
QByteArray iniEntryLine(const IniEntry &e) {
  return encodeFileLine(e.key + QLatin1Char('=') + (e.value.isEmpty() ? QStringLiteral(" ") : e.value)) + "\r\n";
}

}  // namespace

QByteArray iniSectionText(const QString &section, const QList<IniEntry> &entries) {
  QByteArray out = encodeFileLine(QLatin1Char('[') + section + QLatin1Char(']')) + "\r\n";
  for (const IniEntry &e : entries) out += iniEntryLine(e);
  return out;
}

QByteArray iniTextWithSection(const QByteArray &existing, const QString &section, const QList<IniEntry> &entries) {
  if (existing.isEmpty()) return iniSectionText(section, entries);
  // Lines as the reader takes them; each is written back with CR LF.
  QList<QByteArray> lines;
  forEachListLine(existing, [&lines](QByteArrayView line) {
    lines.append(line.toByteArray());
    return true;
  });
  const auto plain = [](const QByteArray &line) { return decodeFileLine(line).trimmed(); };
  // A "[" line without its "]" begins no section for the reader either.
  const auto isSection = [](const QString &line) {
    return line.startsWith(QLatin1Char('[')) && line.contains(QLatin1Char(']'));
  };
  const auto sectionName = [](const QString &line) {
    return line.mid(1, line.indexOf(QLatin1Char(']')) - 1).trimmed();
  };
  // The profile functions change the first section of that name in place:
  // a key found there is replaced on its own line, a new one follows the
  // section's last key, and a missing section is added at the end.
  qsizetype begin = -1, end = lines.size();
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString line = plain(lines[i]);
    if (!isSection(line)) continue;
    if (begin >= 0) {
      end = i;
      break;
    }
    if (sectionName(line).compare(section, Qt::CaseInsensitive) == 0) begin = i;
  }
  QByteArray out;
  const auto appendLine = [&out](const QByteArray &line) { out += line + "\r\n"; };
  if (begin < 0) {
    for (const QByteArray &line : lines) appendLine(line);
    return out + iniSectionText(section, entries);
  }
  QList<bool> written(entries.size(), false);
  qsizetype lastKey = begin;
  for (qsizetype i = begin + 1; i < end; ++i) {
    const QString line = plain(lines[i]);
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    // The reader ends the section at a line without "=" (a stray note, a
    // file cut short in a key): the keys go before it, or they would never
    // be read back.  What follows it is kept as it stands.
    if (!line.contains(QLatin1Char('='))) break;
    lastKey = i;
    const QString key = line.section(QLatin1Char('='), 0, 0).trimmed();
    for (qsizetype k = 0; k < entries.size(); ++k) {
      if (written[k] || entries[k].key.compare(key, Qt::CaseInsensitive) != 0) continue;
      lines[i] = iniEntryLine(entries[k]).chopped(2);
      written[k] = true;
      break;
    }
  }
  for (qsizetype i = 0; i < lines.size(); ++i) {
    appendLine(lines[i]);
    if (i != lastKey) continue;
    for (qsizetype k = 0; k < entries.size(); ++k)
      if (!written[k]) out += iniEntryLine(entries[k]);
  }
  return out;
}

bool writeIniSection(const QString &file, const QString &section, const QList<IniEntry> &entries,
                     QString *error) {
  bool unread = false;
  const QByteArray existing = readIniFile(file, nullptr, &unread);
  if (unread) {
    if (error) *error = unreadFileReason();
    return false;
  }
  return writeWholeFile(file, iniTextWithSection(existing, section, entries), error);
}

}  // namespace vh::drive_utility
