#include "find_text/locate_files.h"

#include <cstring>

#include <QFile>
#include <QFileInfo>
#include <QTextDocument>
#include <algorithm>

#include "common/core/folder_walk.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/text_windows/byte_search.h"
#include "find_text/search/search_text.h"

namespace vh::seeker {

namespace {

constexpr int kMaxFlank = 10000;
// The delimiters of a whole word, fixed for the locate.
const QString kLocateDelimiters = QStringLiteral("'\",.;:#/()[]{}");

// Plain ASCII whose line ends are CR LF (or none) is its own text: its
// bytes are searched as they are, without decoding.
bool isPlainAsciiText(const QByteArray &bytes) {
  const qsizetype n = bytes.size();
  const char *b = bytes.constData();
  const char *end = b + n;
  // No byte above 127 and no zero byte, eight at a time.
  constexpr quint64 kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
  qsizetype i = 0;
  for (; i + 8 <= n; i += 8) {
    quint64 w;
    std::memcpy(&w, b + i, 8);
    if ((w & kHighs) || ((w - kOnes) & ~w & kHighs)) return false;
  }
  for (; i < n; ++i)
    if (static_cast<unsigned char>(b[i]) >= 0x80 || b[i] == 0) return false;
  // Every line feed after a carriage return, every carriage return before one.
  for (const char *p = b; (p = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)))); ++p)
    if (p == b || p[-1] != '\r') return false;
  for (const char *p = b; (p = static_cast<const char *>(std::memchr(p, '\r', size_t(end - p)))); ++p)
    if (p + 1 == end || p[1] != '\n') return false;
  return !bytes.startsWith("{\\rtf");
}

bool readText(const QString &path, QString *text, QString *problem, QByteArray *asciiBytes) {
  const QString lower = QFileInfo(path).fileName().toLower();
  int format = 0;
  if (lower.contains(QLatin1String(".rtf")))
    format = textformat::Rtf;
  else if (lower.contains(QLatin1String(".docx")))
    format = textformat::Docx;
  else if (lower.contains(QLatin1String(".doc")))
    format = textformat::Doc;
  if (format == 0) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      *problem = file.errorString();
      return false;
    }
    if (file.size() > kMaxDecodedPlainBytes) {
      *problem = QStringLiteral("too large");
      return false;
    }
    const QByteArray bytes = file.readAll();
    if (asciiBytes && isPlainAsciiText(bytes)) {
      *asciiBytes = bytes;
      return true;
    }
    const TextFileKind kind = textFileKind(bytes);
    if (kind == TextFileKind::Binary) {
      *problem = QStringLiteral("not a text file");
      return false;
    }
    if (kind != TextFileKind::Rtf) {
      *text = controlTextOfPlain(decodePlainText(bytes).text);
      return true;
    }
    format = textformat::Rtf;
  }
  if (QFileInfo(path).size() > kMaxDocumentBytes) {
    *problem = QStringLiteral("too large");
    return false;
  }
  QTextDocument document;
  const IoResult loaded = loadTextDocument(path, format, &document);
  if (!loaded.ok) {
    *problem = loaded.error;
    return false;
  }
  *text = documentPlainText(document);
  return true;
}

}  // namespace

bool isValidLocateString(const QString &pattern) {
  return !pattern.isEmpty() && pattern[0] != QLatin1Char('*') && pattern[0] != QLatin1Char('?');
}

int clampLeftSize(qint64 size) { return int(std::clamp<qint64>(size, 1, kMaxFlank)); }
int clampRightSize(qint64 size) { return int(std::clamp<qint64>(size, 0, kMaxFlank)); }

QString locateRow(const QString &text, qint64 position, qint64 length, const LocateRequest &request,
                  const QString &fileName) {
  const qint64 fl = clampLeftSize(request.leftSize);
  const qint64 fr = clampRightSize(request.rightSize);
  const qint64 dl = request.leftDelimiter.size(), dr = request.rightDelimiter.size();
  auto blanked = [](QString s) {
    for (QChar &c : s)
      if (c == QLatin1Char('\r') || c == QLatin1Char('\n') || c == QLatin1Char('\f')) c = QLatin1Char(' ');
    return s;
  };
  const qint64 start = position + 1 - fl > 0 ? position + 1 - fl : 0;
  const QString left = blanked(text.mid(start, start > 0 ? fl - 1 : position));
  const qint64 width = std::max<qint64>(1, length + fl + fr - dl - dr + 1);
  const QString window = blanked(text.mid(start, width));
  const qint64 behind = left.size() + length;
  const QString rest = behind < window.size() ? window.mid(behind) : QString();
  return left + request.leftDelimiter + blanked(text.mid(position, length)) + request.rightDelimiter + rest +
         QStringLiteral("  ( ") + QString::number(position + 1) + QStringLiteral(" )  |  ") + fileName;
}

QList<std::pair<qint64, qint64>> locateInBytes(const QByteArray &bytes, const LocateRequest &request) {
  QList<std::pair<qint64, qint64>> finds;
  if (!isValidLocateString(request.pattern)) return finds;
  Strings strings;
  strings.TextBytes = bytes;
  strings.BuildWordDelimiterTable(kLocateDelimiters, QString());
  const QByteArray pattern = ansiBytes(request.pattern);
  const bool wildcard = request.pattern.contains(QLatin1Char('*')) || request.pattern.contains(QLatin1Char('?'));
  const int ignoreCase = request.caseSensitive ? 0 : 1;
  int start = 0;
  while (start < strings.TextBytes.size()) {
    const int at = wildcard ? strings.FindWildcardMatch(start, pattern, ignoreCase)
                            : strings.FindInByteBuffer(start, pattern, ignoreCase);
    if (at < 0) break;
    const int length = wildcard ? std::max(1, strings.FindTextLength) : int(pattern.size());
    const bool whole = !request.wholeWord ||
                       strings.IsWholeWordMatch(at - 1, QByteArrayView(strings.TextBytes).sliced(at, length), 1);
    if (whole) finds << std::pair<qint64, qint64>(at, length);
    start = at + length;
  }
  return finds;
}

QList<std::pair<qint64, qint64>> locateInText(const QString &text, const LocateRequest &request) {
  return locateInBytes(ansiBytes(text), request);
}

LocateOutcome runLocate(const LocateRequest &request, const std::atomic<bool> *stop,
                        const std::function<void(const QString &file, qint64 finds)> &progress) {
  LocateOutcome out;
  QList<WalkedFolder> folders;
  FolderWalkOptions walk;
  walk.templates = request.templates.trimmed().isEmpty() ? QStringLiteral("*.*") : request.templates;
  if (request.exclusionsOn) walk.excludedEndings = request.exclusions;
  walk.stop = stop;
  const FolderWalkResult walked = walkFolderTree(request.startFolder, walk, [&](const WalkedFolder &folder) {
    folders << folder;
    if (progress) progress(folder.path, 0);
    return !(stop && stop->load());
  });
  out.folders = walked.foldersVisited;
  if (walked.stopped || (stop && stop->load())) {
    out.stopped = true;
    return out;
  }
  std::sort(folders.begin(), folders.end(),
            [](const WalkedFolder &a, const WalkedFolder &b) { return folderListLess(a.path, b.path); });
  for (const WalkedFolder &folder : folders) {
    const QString prefix = folder.path.endsWith(QLatin1Char('/')) ? folder.path : folder.path + QLatin1Char('/');
    for (const WalkedFile &file : folder.files) {
      if (stop && stop->load()) {
        out.stopped = true;
        return out;
      }
      const QString path = prefix + file.name;
      ++out.filesSearched;
      if (progress) progress(file.name, out.finds.size());
      QString text, problem;
      QByteArray ascii;
      if (!readText(path, &text, &problem, &ascii)) {
        out.unreadable << path + QStringLiteral("   (") + problem + QLatin1Char(')');
        continue;
      }
      const auto finds = ascii.isNull() ? locateInText(text, request) : locateInBytes(ascii, request);
      if (!ascii.isNull() && !finds.isEmpty()) text = QString::fromLatin1(ascii);
      for (const auto &[at, length] : finds)
        out.finds << LocateFind{locateRow(text, at, length, request, file.name), at, text.mid(at, length), path};
    }
  }
  return out;
}

}  // namespace vh::seeker
