#include "common/datasets/dataset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"

namespace vh {

namespace {

bool endsWithPlaceholder(const QString &name) {
  return name.right(9).compare(QLatin1String(kPlaceholderName), Qt::CaseInsensitive) == 0;
}

// Old editors put the end-of-file mark Ctrl+Z after a text's last line, and
// Windows' reading of text files stops there: the bytes before such marks.
QByteArrayView beforeEndOfFileMarks(QByteArrayView bytes) {
  qsizetype n = bytes.size();
  while (n > 0 && bytes[n - 1] == '\x1a') --n;
  return bytes.first(n);
}

}  // namespace

int levelOfLabel(const QString &labelLine) {
  int blanks = 0;
  while (blanks < labelLine.size() && labelLine[blanks] == QLatin1Char(' ')) ++blanks;
  return qMin(kMaxLevel, blanks / 4 + 1);
}

DatasetContent parseDataset(const QByteArray &bytes, const QString &commentIndicator,
                            const QString &placeholderPath) {
  DatasetContent out;
  const qsizetype textSize = beforeEndOfFileMarks(bytes).size();
  // Mostly there is no mark, and the text is the bytes themselves, not a copy.
  const QStringList lines = splitListLines(textSize == bytes.size() ? bytes : bytes.left(textSize));
  const auto isComment = [&](const QString &l) {
    return !commentIndicator.isEmpty() && l.startsWith(commentIndicator);
  };
  qsizetype i = 0;
  for (; i < lines.size() && out.header.size() < kHeaderLines; ++i)
    if (!isComment(lines[i])) out.header << lines[i];

  QStringList fields;
  for (; i < lines.size(); ++i) {
    if (lines[i].isEmpty() || isComment(lines[i])) continue;
    fields << lines[i];
    if (fields.size() < 3) continue;
    NodeRecord r;
    const QString &label = fields[0];
    r.Level = levelOfLabel(label);
    r.TreeText = label.mid(4 * (r.Level - 1));
    qsizetype lead = 0;
    while (lead < label.size() && label[lead] == QLatin1Char(' ')) ++lead;
    r.Label = label.mid(lead);
    r.LabelLine = label + QStringLiteral("\r\n");
    // The icon test is case-sensitive, the placeholder test is not.
    r.Heading = out.nodes.isEmpty() || fields[1].contains(QLatin1String(kPlaceholderName)) ||
                fields[1].contains(QLatin1String(kNoEntry));
    r.FileName = !placeholderPath.isEmpty() && endsWithPlaceholder(fields[1]) ? placeholderPath : fields[1];
    r.Extra = fields[2];
    out.nodes << r;
    fields.clear();
  }
  return out;
}

namespace {
// One rule for the bytes read and the lines to be written, so that no line
// is written that the readers would refuse.
bool isTextCode(char16_t u) {
  return u >= 0x20 || u == u'\t' || u == u'\n' || u == u'\v' || u == u'\f' || u == u'\r';
}
bool isTextByte(char c) { return isTextCode(uchar(c)); }
}  // namespace

bool isDatasetText(QByteArrayView bytes) {
  const QByteArrayView text = beforeEndOfFileMarks(bytes);
  return std::all_of(text.cbegin(), text.cend(), isTextByte);
}

bool isDatasetContent(const QByteArray &bytes, const DatasetContent &parsed) {
  return !parsed.nodes.isEmpty() && isDatasetText(bytes);
}

DatasetRead readDatasetBytes(const QString &path, QByteArray *bytes) {
  bytes->clear();
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return DatasetRead::Failed;
  // In parts: a large binary file chosen by mistake shows what it is in its
  // first part and is never held whole (a disk image of gigabytes was read
  // whole and then copied while being parsed, which ended the program).
  constexpr qint64 kPart = qint64(1) << 20;
  for (;;) {
    const QByteArray part = f.read(kPart);
    if (f.error() != QFileDevice::NoError) return DatasetRead::Failed;
    if (part.isEmpty()) break;
    // An end-of-file mark may only end the text, which the whole is checked for.
    if (!std::all_of(part.cbegin(), part.cend(), [](char c) { return c == '\x1a' || isTextByte(c); }))
      return DatasetRead::NoText;
    bytes->append(part);
  }
  return DatasetRead::Ok;
}

int headerNumber(const QString &line) {
  const double v = roundHalfEven(leadingNumber(line));
  return int(qBound(-32768.0, v, 32767.0));
}

HeaderValues interpretHeader(const QStringList &header) {
  HeaderValues h;
  for (qsizetype i = 0; i < header.size() && i < kHeaderLines; ++i) h.has[i] = true;
  const auto at = [&](int i) { return i < header.size() ? header[i] : QString(); };
  h.homeLine = at(0);
  h.splash = at(1);
  h.manual = at(2);
  h.faq = at(3);
  h.factSheet = at(4);
  h.fontName = at(5);
  h.fontSize = headerNumber(at(6));
  h.zoom = leadingNumber(at(7));
  h.textExtension = at(8) == QLatin1String(kAltNoEntry) ? QString::fromLatin1(kNoEntry) : at(8);
  h.levelsVisible = headerNumber(at(9));
  h.nodeIcons = headerNumber(at(10));
  return h;
}

QString homeFolderOfLine(const QString &line, const QString &programFolder, bool honourHomeDirectory) {
  if (line.startsWith(QLatin1Char('$')) || !honourHomeDirectory) return QString();
  const qsizetype at = line.indexOf(QLatin1String("App.path+"));
  if (at >= 0) {
    QString rest = line.mid(9);
    rest.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (rest.startsWith(QLatin1Char('/'))) rest.remove(0, 1);
    return resolvePathCase(QDir(programFolder).filePath(rest));
  }
  return nativeListPath(line);
}

QString resolveListedPath(const QString &baseFolder, const QString &name) {
  if (name.isEmpty()) return QString();
  // A leading "\" means the home folder here, not the drive's root.
  if (!name.startsWith(QLatin1Char('\\')) && isAbsoluteListPath(name)) return nativeListPath(name);
  QString rel = name;
  rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
  while (rel.startsWith(QLatin1Char('/'))) rel.remove(0, 1);
  if (baseFolder.isEmpty()) return resolvePathCase(rel);
  return resolvePathCase(QDir::cleanPath(baseFolder + QLatin1Char('/') + rel));
}

QByteArray serializeDataset(const DatasetDocument &doc) {
  QStringList lines = doc.opening + doc.header + doc.afterHeader;
  for (const DatasetWriteNode &n : doc.nodes) lines << n.commentsBefore << n.labelLine << n.fileName << n.extra;
  lines << doc.trailer;
  return joinListLines(lines);
}

QStringList defaultHeader(const QString &fontName, const QString &fontSize) {
  const QString e = QString::fromLatin1(kEmptyFile);
  return {QStringLiteral("$"), e, e, e, e, fontName, fontSize, QStringLiteral("90"),
          QString::fromLatin1(kNoEntry), QStringLiteral("3"), QStringLiteral("1")};
}

QStringList headerParameterComments(const QString &c) { return {c, c + QStringLiteral(" Header parameters"), c}; }

QStringList endOfFileTrailer(const QString &c) { return {c, c, c + QStringLiteral(" End of File"), c}; }

QString datasetBaseName(const QString &path) {
  QString name = path;
  name.replace(QLatin1Char('\\'), QLatin1Char('/'));
  name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
  const qsizetype dot = name.indexOf(QLatin1Char('.'));
  return dot < 0 ? name : name.left(dot);
}

DatasetDocument listDataset(const QString &datasetName, const QStringList &fileNames, const QString &c) {
  DatasetDocument d;
  d.opening = headerParameterComments(c);
  d.header = defaultHeader();
  d.afterHeader = {c, c};
  d.nodes << DatasetWriteNode{{}, datasetName, QString::fromLatin1(kPlaceholderName), QString::fromLatin1(kNoEntry)};
  for (const QString &f : fileNames)
    d.nodes << DatasetWriteNode{{c}, QStringLiteral("    ") + f, f, QString::fromLatin1(kNoEntry)};
  d.trailer = endOfFileTrailer(c);
  return d;
}

namespace {
QStringList pathSections(const QString &path) {
  return QDir::fromNativeSeparators(path).split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

// The path of `path` below `folder` with a leading "\" and backslashes,
// or nothing when it does not lie below it.
QString belowFolder(const QString &path, const QString &folder) {
  const QString base = QDir::cleanPath(QDir::fromNativeSeparators(folder));
  const QString p = QDir::cleanPath(QDir::fromNativeSeparators(path));
  const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
  if (!p.startsWith(prefix)) return QString();
  return QLatin1Char('\\') + p.mid(prefix.size()).replace(QLatin1Char('/'), QLatin1Char('\\'));
}
}  // namespace

void sortBranchFolders(QStringList &folders) {
  // One order for both kinds of branch: that of the dataset maker's folders.
  QList<BranchFolder> listed;
  listed.reserve(folders.size());
  for (const QString &f : folders) listed.append(BranchFolder{f, {}});
  sortBranchFolders(listed);
  for (qsizetype i = 0; i < listed.size(); ++i) folders[i] = listed[i].path;
}

DatasetDocument quickBranchDataset(const QString &top, const QList<BranchFolder> &folders, const QString &c,
                                   const QString &datasetFolder) {
  DatasetDocument d;
  d.opening = headerParameterComments(c);
  d.header = defaultHeader(QStringLiteral("Calibri"), QStringLiteral("11"));
  d.afterHeader = {c};
  const qsizetype topDepth = pathSections(top).size();
  const QString none = QString::fromLatin1(kNoEntry);
  for (const BranchFolder &f : folders) {
    const QStringList sections = pathSections(f.path);
    const qsizetype level = std::max<qsizetype>(0, sections.size() - topDepth);
    // A drive root has no last section; its own name keeps the label visible.
    const QString label = sections.isEmpty() ? QDir::cleanPath(QDir::fromNativeSeparators(f.path)) : sections.last();
    d.nodes << DatasetWriteNode{{c}, QString(4 * level, QLatin1Char(' ')) + label,
                                QString::fromLatin1(kPlaceholderName), none};
    for (const QString &name : f.files) {
      const QString full = QDir::cleanPath(QDir(f.path).filePath(name));
      QString written = full;
      if (level > 0) {
        const QString rel = belowFolder(full, datasetFolder);
        if (!rel.isEmpty()) written = rel;
      }
      d.nodes << DatasetWriteNode{{c}, QString(4 * level + 4, QLatin1Char(' ')) + name, written, none};
    }
  }
  return d;
}

DatasetDocument makerDataset(const QStringList &comment, const QStringList &header,
                             const QList<DatasetWriteNode> &nodes, const QString &ownPath) {
  DatasetDocument d;
  for (const QString &l : comment) d.opening << QStringLiteral("; ") + l;
  d.header = header;
  int number = 0;
  for (DatasetWriteNode n : nodes) {
    n.commentsBefore = {QStringLiteral("; "), QStringLiteral("; File No.: ") + QString::number(++number),
                        QStringLiteral("; ")};
    d.nodes << n;
  }
  // A file name may hold a line break here: it would end the comment that
  // names the file and put the rest of the name among the nodes.
  QString named = ownPath;
  named.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
  // A control character in it would make the readers take the file for binary.
  for (QChar &c : named)
    if (holdsControlCharacter(QStringView(&c, 1))) c = QLatin1Char(' ');
  d.trailer = {QStringLiteral(";"), QStringLiteral(";"), QStringLiteral("; ") + named, QStringLiteral(";")};
  return d;
}

EditableDataset parseEditableDataset(const QByteArray &bytes) {
  // The lines read as parseDataset reads them with ";" for comments, in one
  // pass: opening the dataset maker's item list of a large branch is
  // mostly this, and splitting the text twice and copying each node from
  // the reader's record cost more than the reading.
  EditableDataset out;
  bool opening = true;  // still in the comments before anything else
  qsizetype nodeLines = 0;
  QString fields[2];
  forEachListLine(beforeEndOfFileMarks(bytes), [&](QByteArrayView raw) {
    QString line = decodeFileLine(raw.toByteArray());
    const bool comment = line.startsWith(QLatin1Char(';'));
    if (opening && comment) {
      qsizetype blanks = 1;
      while (blanks < line.size() && line[blanks] == QLatin1Char(' ')) ++blanks;
      out.comment << line.mid(blanks);
      return true;
    }
    opening = false;
    if (comment) return true;
    if (out.header.size() < kHeaderLines) {
      out.header << std::move(line);
      return true;
    }
    if (line.isEmpty()) return true;
    const qsizetype field = nodeLines++ % 3;
    if (field < 2) {
      fields[field] = std::move(line);
      return true;
    }
    out.nodes << DatasetWriteNode{{}, std::move(fields[0]), std::move(fields[1]), std::move(line)};
    return true;
  });
  out.danglingLines = int(nodeLines % 3);
  return out;
}

QString nodeLineFault(const QString &line, const QString &commentIndicator) {
  if (line.trimmed().isEmpty()) return QStringLiteral("is empty");
  if (!commentIndicator.isEmpty() && line.startsWith(commentIndicator))
    return QStringLiteral("begins with \"%1\", which marks a comment").arg(commentIndicator);
  if (line.contains(QLatin1Char('\r')) || line.contains(QLatin1Char('\n'))) return QStringLiteral("holds a line break");
  if (holdsControlCharacter(line)) return QStringLiteral("holds a control character");
  return QString();
}

bool holdsControlCharacter(QStringView line) {
  // The readers take a file with such a byte for binary (isDatasetContent),
  // so one written would make the whole dataset unreadable.
  return !std::all_of(line.cbegin(), line.cend(), [](QChar c) { return isTextCode(c.unicode()); });
}

bool fileLineNamesAFile(const QString &fileLine) {
  // The tests parseDataset makes of a node's file line.
  return !endsWithPlaceholder(fileLine) && !fileLine.contains(QLatin1String(kPlaceholderName)) &&
         !fileLine.contains(QLatin1String(kNoEntry));
}

QString datasetHeadingMarkProblem(const QString &shownAs) {
  return QStringLiteral("The file \"") + shownAs +
         QStringLiteral("\" cannot be an item of a dataset: a dataset reads a file whose name holds \"DUMMY.RTF\" or "
                        "\"***\" as a heading, not as the file.");
}

QString datasetFileProblem(const QString &fullPath, const QString &fileLine, const QString &shownAs) {
  const QFileInfo file(fullPath);
  // A link is there though what it leads to may not be: the reader opens
  // it as any file.
  if (!file.exists() && !file.isSymLink()) {
    // The name read from the disk came back as another: its bytes are not
    // a text of the system's encoding.
    const bool undecodable = fullPath.contains(QChar(QChar::ReplacementCharacter)) ||
                             QFile::decodeName(QFile::encodeName(fullPath)) != fullPath;
    return QStringLiteral("The file \"") + shownAs + QStringLiteral("\" cannot be found again by the name the list shows: ") +
           (undecodable ? QStringLiteral("its name holds bytes that are not valid UTF-8. Rename it in a file manager first.")
                        : QStringLiteral("it is no longer there."));
  }
  if (!fileLineNamesAFile(fileLine)) return datasetHeadingMarkProblem(shownAs);
  return QString();
}

QString datasetItemNameProblem(const QString &name, const QString &shownAs, const QString &commentIndicator) {
  const QString fault = nodeLineFault(name, commentIndicator);
  if (fault.isEmpty()) return QString();
  return QStringLiteral("The file \"") + shownAs + QStringLiteral("\" cannot be an item of a dataset: its name ") + fault +
         QLatin1Char('.');
}

QString datasetItemNamesProblem(const QStringList &fileNames, const QString &commentIndicator) {
  for (const QString &n : fileNames)
    if (QString problem = datasetItemNameProblem(n, n, commentIndicator); !problem.isEmpty()) return problem;
  return QString();
}

QString datasetNameProblem(const QString &name, const QString &commentIndicator) {
  if (nodeLineFault(name, commentIndicator).isEmpty()) return QString();
  return QStringLiteral("The dataset's name \"") + name + QStringLiteral("\" cannot be its top item's label.");
}

DatasetDocument flatDataset(const QString &datasetName, const QStringList &fileNames, bool indented,
                            const QString &c) {
  DatasetDocument d = listDataset(datasetName, fileNames, c);
  if (!indented)
    for (qsizetype i = 1; i < d.nodes.size(); ++i) d.nodes[i].labelLine = fileNames[i - 1];
  return d;
}

namespace {


// One line made of its parts and its CR LF, as serializeDataset writes
// the whole line.  A line of ASCII (nearly every line of a branch) is
// copied part by part into the text, with no line put together first.
void appendDatasetLine(QByteArray &out, std::initializer_list<QStringView> parts) {
  for (const QStringView part : parts)
    if (std::any_of(part.cbegin(), part.cend(), [](QChar c) { return c.unicode() >= 0x80; })) {
      QString line;
      for (const QStringView whole : parts) line += whole;
      out.append(encodeFileLine(line));
      out.append("\r\n", 2);
      return;
    }
  qsizetype length = 2;
  for (const QStringView part : parts) length += part.size();
  const qsizetype at = out.size();
  out.resize(at + length);
  char *p = out.data() + at;
  for (const QStringView part : parts) {
    const char16_t *from = part.utf16();
    for (qsizetype i = 0, n = part.size(); i < n; ++i) p[i] = char(from[i]);
    p += part.size();
  }
  *p++ = '\r';
  *p = '\n';
}

void appendDatasetLine(QByteArray &out, const QString &line) { appendDatasetLine(out, {QStringView(line)}); }

}  // namespace

int branchDepth(const QString &start, const QString &path) {
  return int(pathSections(path).size() - pathSections(start).size());
}

void sortBranchFolders(QList<BranchFolder> &folders) {
  QList<std::pair<QStringList, qsizetype>> keys;
  keys.reserve(folders.size());
  for (qsizetype i = 0; i < folders.size(); ++i) keys.append({pathSections(folders[i].path), i});
  // Folder names are mostly plain ASCII, which folds as A to Z do: such
  // pairs are compared without Unicode's case tables, in the same order.
  const auto ignoringCase = [](const QString &x, const QString &y) {
    const qsizetype n = std::min(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i) {
      char16_t p = x[i].unicode(), q = y[i].unicode();
      if (p >= 0x80 || q >= 0x80) return QString::compare(x, y, Qt::CaseInsensitive);
      if (p >= u'A' && p <= u'Z') p += 32;
      if (q >= u'A' && q <= u'Z') q += 32;
      if (p != q) return p < q ? -1 : 1;
    }
    for (qsizetype i = n; i < x.size(); ++i)
      if (x[i].unicode() >= 0x80) return QString::compare(x, y, Qt::CaseInsensitive);
    for (qsizetype i = n; i < y.size(); ++i)
      if (y[i].unicode() >= 0x80) return QString::compare(x, y, Qt::CaseInsensitive);
    return x.size() == y.size() ? 0 : x.size() < y.size() ? -1 : 1;
  };
  const auto less = [&ignoringCase](const auto &a, const auto &b) {
    const QStringList &ca = a.first, &cb = b.first;
    for (qsizetype i = 0; i < ca.size() && i < cb.size(); ++i) {
      const int c = ignoringCase(ca[i], cb[i]);
      if (c != 0) return c < 0;
      const int exact = QString::compare(ca[i], cb[i]);
      if (exact != 0) return exact < 0;
    }
    return ca.size() < cb.size();
  };
  // The folder walk hands the folders over in this order already, each
  // before its subfolders and those in folder-list order: one look over
  // them instead of a sort.
  if (std::is_sorted(keys.cbegin(), keys.cend(), less)) return;
  std::sort(keys.begin(), keys.end(), less);
  QList<BranchFolder> sorted;
  sorted.reserve(folders.size());
  for (const auto &k : keys) sorted.append(std::move(folders[k.second]));
  folders = std::move(sorted);
}

QByteArray branchDataset(const QString &startFolder, QList<BranchFolder> folders, const QString &datasetFolder,
                         const QString &c) {
  const QString start = QDir::cleanPath(startFolder);
  const bool ownFolder = QDir::cleanPath(datasetFolder) == start;
  QStringList header = defaultHeader(QStringLiteral("Calibri"), QStringLiteral("11"));
  if (!ownFolder) header[0] = start;
  QByteArray out;
  qsizetype files = 0;
  for (const BranchFolder &f : folders) files += f.files.size();
  out.reserve((files + folders.size()) * 80 + 512);
  for (const QString &l : headerParameterComments(c) + header) appendDatasetLine(out, l);
  appendDatasetLine(out, c);
  sortBranchFolders(folders);
  const QString ph = QString::fromLatin1(kPlaceholderName), none = QString::fromLatin1(kNoEntry);
  const int startDepth = int(pathSections(start).size());
  const qsizetype belowFrom = start.size() + (start.endsWith(QLatin1Char('/')) ? 0 : 1);
  for (const BranchFolder &f : folders) {
    const QString path = QDir::cleanPath(f.path);
    const int depth = qMax(0, int(pathSections(path).size()) - startDepth);
    QString name = QFileInfo(path).fileName();
    if (name.isEmpty()) name = path;  // the root of the file system
    const QString indent(4 * depth, QLatin1Char(' '));
    appendDatasetLine(out, c);
    appendDatasetLine(out, indent + name);
    appendDatasetLine(out, ph);
    appendDatasetLine(out, none);
    const QString fileIndent = indent + QStringLiteral("    ");
    const QString prefix = depth == 0 ? (path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/'))
                                      : path.mid(belowFrom) + QLatin1Char('/');
    for (const QString &file : f.files) {
      appendDatasetLine(out, c);
      appendDatasetLine(out, {fileIndent, file});
      appendDatasetLine(out, {prefix, file});
      appendDatasetLine(out, none);
    }
  }
  for (const QString &l : endOfFileTrailer(c)) appendDatasetLine(out, l);
  return out;
}

QString datasetReadBackProblem(const DatasetDocument &doc, const QByteArray &bytes, const QString &c) {
  const DatasetContent read = parseDataset(bytes, c, QString());
  bool same = read.header == doc.header && read.nodes.size() == doc.nodes.size();
  for (qsizetype i = 0; same && i < doc.nodes.size(); ++i) {
    const NodeRecord &r = read.nodes[i];
    const DatasetWriteNode &n = doc.nodes[i];
    same = r.LabelLine.chopped(2) == n.labelLine && r.FileName == n.fileName && r.Extra == n.extra;
  }
  if (same) return QString();
  // With no indicator nothing reads as a comment: it is the comments that
  // would read as header lines and nodes.
  if (c.isEmpty())
    return QStringLiteral("The dataset is not saved: with no comment indicator its comment lines would read as "
                          "header lines and nodes, and it would not read back as it is written.");
  return QStringLiteral("The dataset is not saved: with the comment indicator \"") + c +
         QStringLiteral("\" lines of it that are no comments would read as comments, and it would not read back as "
                        "it is written.");
}

bool writeDatasetFile(const QString &path, const QByteArray &bytes, QString *error) {
  // The suite's whole-file writer: a dataset the disk takes only part of
  // (a full disk, a write limit) never replaces the old file, also when the
  // part it refused was still in a buffer at the commit.
  if (path.isEmpty()) {
    if (error) *error = QStringLiteral("No file name was given.");
    return false;
  }
  return writeWholeFile(path, bytes, error);
}

}  // namespace vh
