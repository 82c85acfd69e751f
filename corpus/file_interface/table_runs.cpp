#include "corpus/file_interface/table_runs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <array>
#include <vector>

#include "common/core/whole_copy.h"
#include "common/datasets/dataset.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/byte_matcher.h"
#include "common/platform/system/positional_settings.h"
#include "common/report_forms/report_export.h"
#include "corpus/frame/corpus_messages.h"

namespace vh::corpus {

namespace {

enum class Outcome { NotMet, Met, Unknown };

Outcome evaluateCondition(const FilterCondition &c, const QStringList &names, const QByteArray &types,
                          const QStringList &values) {
  const qsizetype field = names.indexOf(c.field);
  if (field < 0 || field >= types.size()) return Outcome::Unknown;
  const int relation = int(kFilterRelations.indexOf(c.relation));
  if (relation < 0) return Outcome::Unknown;
  const char type = types[field];
  const QString value = values.value(field);
  const bool numeric = type == 'N' || type == 'F';
  if (!numeric && type != 'C') return Outcome::Unknown;
  if (value.trimmed().isEmpty()) return Outcome::NotMet;
  bool met = false;
  if (numeric) {
    const double v = vh::leadingNumber(value), w = vh::leadingNumber(c.contents);
    switch (relation) {
      case 0: met = v == w; break;
      case 1: met = v != w; break;
      case 2: met = v < w; break;
      case 3: met = v <= w; break;
      case 4: met = v > w; break;
      default: met = v >= w; break;
    }
  } else {
    const bool holds = value.contains(c.contents, Qt::CaseSensitive);
    met = relation == 0 ? holds : relation == 1 ? !holds : false;
  }
  return met ? Outcome::Met : Outcome::NotMet;
}

// Joins a further condition to the result; false when the connector is
// none of the three (nothing further is evaluated then).
bool joinCondition(bool &result, const QString &connector, Outcome outcome) {
  const int how = int(kFilterConnectors.indexOf(connector));
  if (how < 0) return false;
  if (outcome == Outcome::Unknown) return true;
  const bool met = outcome == Outcome::Met;
  switch (how) {
    case 0: result = result && met; break;
    case 1: result = result || met; break;
    default: result = result && !met; break;
  }
  return true;
}

bool sameFile(const QString &a, const QString &b) {
  const QString ca = QFileInfo(a).canonicalFilePath(), cb = QFileInfo(b).canonicalFilePath();
  return !ca.isEmpty() && ca == cb;
}

QString trimmedRight(QString s) {
  while (s.endsWith(QLatin1Char(' '))) s.chop(1);
  return s;
}

}  // namespace

bool filterMatches(const RecordFilter &filter, const QStringList &names, const QByteArray &types,
                   const QStringList &values) {
  bool result = evaluateCondition(filter.conditions[0], names, types, values) == Outcome::Met;
  if (filter.conditions[1].contents.isEmpty()) return result;
  if (!joinCondition(result, filter.connectors[0], evaluateCondition(filter.conditions[1], names, types, values)))
    return result;
  if (filter.conditions[2].contents.isEmpty()) return result;
  joinCondition(result, filter.connectors[1], evaluateCondition(filter.conditions[2], names, types, values));
  return result;
}

bool recordMatchesFilter(const RecordFilter &filter, const dbase::Table &table, quint32 record) {
  QStringList names, values;
  QByteArray types;
  for (int f = 0; f < table.fieldCount(); ++f) {
    names << table.fields()[f].name;
    types += table.fields()[f].type;
    values << table.value(record, f);
  }
  return filterMatches(filter, names, types, values);
}

QString tablePathOfNode(const QString &baseFolder, const QString &fileName) {
  return QFileInfo(resolveListedPath(baseFolder, fileName)).absoluteFilePath();
}

bool isTableNodeName(const QString &fileName) { return fileName.right(4).toUpper() == QLatin1String(".DBF"); }

QString extractionTableName(const QString &typed) {
  const QString name = typed.trimmed();
  if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
      name.contains(QLatin1Char(':')) || name == QLatin1String(".") || name == QLatin1String(".."))
    return {};
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  const QString stem = dot < 0 ? name : name.left(dot);
  if (stem.isEmpty()) return {};
  return stem + QStringLiteral(".DBF");
}

QString existingTableName(const QString &folder, const QString &name) {
  const QDir dir(folder);
  if (name.isEmpty() || QFileInfo::exists(dir.filePath(name))) return name;
  for (const QString &entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
    if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
  return name;
}

QStringList missingTableFolders(const QString &baseFolder, const QStringList &nodeFiles, int fromNode) {
  QStringList missing;
  for (int node = std::max(1, fromNode); node <= nodeFiles.size(); ++node) {
    if (!isTableNodeName(nodeFiles[node - 1])) continue;
    const QString folder = QFileInfo(tablePathOfNode(baseFolder, nodeFiles[node - 1])).absolutePath();
    if (!QFileInfo(folder).isDir() && !missing.contains(folder)) missing << folder;
  }
  return missing;
}

void sayMissingTableFolders(const QString &baseFolder, const QStringList &nodeFiles, int fromNode) {
  for (const QString &folder : missingTableFolders(baseFolder, nodeFiles, fromNode))
    showCannotChangeFolder(QDir::toNativeSeparators(folder), QStringLiteral("(Trying to load database)"));
}

ExtractionResult extractRecords(const QString &baseFolder, const QStringList &nodeFiles, int startNode,
                                const QString &extractionTable, const RecordFilter &filter,
                                const TableRunProgress &progress) {
  ExtractionResult result;
  if (filter.conditions[0].contents.isEmpty()) return result;
  auto target = dbase::Table::open(extractionTable, dbase::Table::Mode::Exclusive);
  if (!target) return result;
  result.targetOpened = true;
  for (int node = std::max(1, startNode); node <= nodeFiles.size(); ++node) {
    const QString name = nodeFiles[node - 1];
    if (!isTableNodeName(name)) continue;
    const QString path = tablePathOfNode(baseFolder, name);
    if (!QFileInfo(path).isFile() || sameFile(path, extractionTable)) continue;
    const QFileInfo info(path);
    if (progress && !progress(info.absolutePath(), info.fileName(), result.matches)) {
      result.cancelled = true;
      break;
    }
    auto table = dbase::Table::open(path, dbase::Table::Mode::ReadOnly);
    if (!table) continue;
    for (quint32 r = 0; r < table->recordCount(); ++r) {
      if ((r & 255) == 255 && progress && !progress(info.absolutePath(), info.fileName(), result.matches)) {
        result.cancelled = true;
        break;
      }
      if (table->isDeleted(r) || !recordMatchesFilter(filter, *table, r)) continue;
      if (appendRecordByPosition(*target, *table, r)) ++result.matches;
    }
    if (result.cancelled) break;
  }
  return result;
}

QStringList tableFieldNames(const QString &path) {
  QStringList names;
  auto table = dbase::Table::open(path, dbase::Table::Mode::ReadOnly);
  if (table)
    for (const dbase::Field &f : table->fields()) names << f.name;
  return names;
}

namespace {

// Which stored bytes can stand for each character of the text a locate
// seeks.  A value of a C, N or F field is its bytes read as Windows-1252,
// one character a byte, and only trimmed, so a value holds the text only
// where its field's bytes hold a run of such bytes; records without one
// are passed over before a value is decoded.  Each byte is judged by the
// same comparison as the values, one character at a time, so letter case,
// the bytes 0x80-0x9F and characters beyond Windows-1252 (which no byte
// shows) come out as they would decoded; a record that passes is still
// decoded and compared as a whole.
class StoredBytesCheck {
 public:
  StoredBytesCheck(const QString &needle, Qt::CaseSensitivity cs) : shows_(needle.size()) {
    for (qsizetype k = 0; k < needle.size(); ++k) {
      const QStringView wanted = QStringView(needle).mid(k, 1);
      bool any = false;
      unsigned char first = 0, mask = 0;
      for (int b = 0; b < 256; ++b) {
        const QChar shown(ansiToUnicode(static_cast<unsigned char>(b)));
        if (!QStringView(&shown, 1).contains(wanted, cs)) continue;
        shows_[k][b] = true;
        if (!any) first = static_cast<unsigned char>(b);
        any = true;
        mask |= static_cast<unsigned char>(b ^ first);
      }
      if (!any) impossible_ = true;
      // Passes every byte of the set (and perhaps a few more, which the
      // full check refuses).
      const bytematch::ByteProbe probe{mask, static_cast<unsigned char>(first | mask)};
      if (k == 0) head_ = probe;
      if (k == needle.size() - 1) tail_ = probe;
    }
  }

  // Some character of the text is shown by no byte at all.
  bool impossible() const { return impossible_; }
  qsizetype length() const { return qsizetype(shows_.size()); }

  // The first place at or after `from` where the text may start and end
  // within `size` bytes, or -1.
  qsizetype next(const unsigned char *data, qsizetype from, qsizetype size) const {
    const qsizetype n = length();
    for (qsizetype i = from; (i = bytematch::nextCandidate(data, i, size - n, head_, n - 1, tail_)) >= 0; ++i)
      if (holdsAt(data + i)) return i;
    return -1;
  }

  // Whether `size` bytes of one field may hold the text.
  bool mayHold(const unsigned char *data, qsizetype size) const { return !impossible_ && next(data, 0, size) >= 0; }

 private:
  bool holdsAt(const unsigned char *data) const {
    for (qsizetype k = 0; k < length(); ++k)
      if (!shows_[size_t(k)][data[k]]) return false;
    return true;
  }

  std::vector<std::array<bool, 256>> shows_;
  bytematch::ByteProbe head_, tail_;
  bool impossible_ = false;
};

bool isStoredText(const dbase::Field &field) { return field.type == 'C' || field.type == 'N' || field.type == 'F'; }

}  // namespace

std::optional<LocateFind> locateInTables(const QString &baseFolder, const QStringList &nodeFiles, int fromNode,
                                         const LocateOptions &options, const TableRunProgress &progress) {
  const QString needle = trimmedRight(options.text);
  if (needle.isEmpty()) return std::nullopt;
  const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
  const QString wanted = trimmedRight(options.searchField);
  const StoredBytesCheck check(needle, cs);
  for (int node = std::max(1, fromNode); node <= nodeFiles.size(); ++node) {
    if (!isTableNodeName(nodeFiles[node - 1])) continue;
    const QString path = tablePathOfNode(baseFolder, nodeFiles[node - 1]);
    const QFileInfo info(path);
    if (progress && !progress(info.absolutePath(), info.fileName(), node)) return std::nullopt;
    auto table = dbase::Table::open(path, dbase::Table::Mode::ReadOnly);
    if (!table) continue;
    QList<int> fields;
    bool allStored = true;
    for (int f = 0; f < table->fieldCount(); ++f)
      if (options.allFields || trimmedRight(table->fields()[f].name) == wanted) {
        fields << f;
        allStored = allStored && isStoredText(table->fields()[f]);
      }
    if (fields.isEmpty()) continue;
    const auto *bytes = reinterpret_cast<const unsigned char *>(table->recordBytes().data());
    const int length = table->recordLength();
    // The record's first field in order whose value holds the text, or 0.
    auto fieldHolding = [&](quint32 r, bool checkBytes) {
      for (int f : fields) {
        const dbase::Field &field = table->fields()[f];
        if (checkBytes && isStoredText(field) &&
            !check.mayHold(bytes + qint64(r) * length + field.offset, field.length))
          continue;
        const QString value = trimmedRight(table->value(r, f));
        if (!value.isEmpty() && value.contains(needle, cs)) return f + 1;
      }
      return 0;
    };
    auto shownUpTo = [&](quint32 record) {
      quint32 shown = 0;
      for (quint32 r = 0; r <= record; ++r)
        if (!table->isDeleted(r)) ++shown;
      return shown;
    };
    if (!allStored) {
      // A date, logical or memo value is not its stored bytes: every record
      // is read, its stored-text fields checked by their bytes first.
      for (quint32 r = 0; r < table->recordCount(); ++r) {
        if (table->isDeleted(r)) continue;
        if (const int field = fieldHolding(r, true)) return LocateFind{node, path, shownUpTo(r), field};
      }
      continue;
    }
    if (check.impossible()) continue;
    // One scan of all the records' bytes; a place counts only where the
    // text lies wholly inside one field that is searched.
    std::vector<int> fieldEnd(size_t(length), 0);
    for (int f : fields) {
      const dbase::Field &field = table->fields()[f];
      for (int o = field.offset; o < field.offset + field.length; ++o) fieldEnd[size_t(o)] = field.offset + field.length;
    }
    const qsizetype size = table->recordBytes().size();
    for (qsizetype at = 0; (at = check.next(bytes, at, size)) >= 0;) {
      const quint32 r = quint32(at / length);
      if (fieldEnd[size_t(at % length)] < at % length + check.length()) {
        ++at;
        continue;
      }
      if (!table->isDeleted(r))
        if (const int field = fieldHolding(r, false)) return LocateFind{node, path, shownUpTo(r), field};
      at = qsizetype(r + 1) * length;
    }
  }
  return std::nullopt;
}

bool appendRecordByPosition(dbase::Table &target, const dbase::Table &table, quint32 record,
                            dbase::Problem *problem) {
  QStringList values;
  for (int f = 0; f < target.fieldCount(); ++f) {
    const QString v = f < table.fieldCount() ? table.value(record, f) : QString();
    values << (!v.isEmpty() && target.check(f, v).fits() ? v : QString());
  }
  return target.appendRecord(values, nullptr, problem);
}

void appendReportRecord(QByteArray &rtf, const dbase::Table &table, quint32 r, const QList<ReportField> &form,
                        const QList<bool> &hidden) {
  bool delimiterSeen = false;
  for (int k = 0; k < table.fieldCount() && k < form.size(); ++k) {
    const QString name = table.fields()[k].name.toUpper();
    const QByteArray value = exportValue(table, r, k);
    if (name == QLatin1String("DELIMIT_1") && !value.isEmpty()) delimiterSeen = true;
    if (hidden.value(k)) continue;
    const ReportField &entry = form[k];
    if (entry.Include != 1 || value.isEmpty()) continue;
    bool groupOpen = false;
    const bool plainTitle = name == QLatin1String("TITLE") && delimiterSeen;
    if (name == QLatin1String("OTHERS")) {
      if (!value.contains(',')) {
        rtf += "and ";
      } else {
        if (rtf.endsWith(' ')) rtf.chop(1);
        rtf += ", ";
      }
    } else if (!plainTitle) {
      rtf += encodeFlank(entry.LeftFlank);
      const QByteArray opening = formatOpening(entry.RtfCode);
      rtf += opening;
      groupOpen = !opening.isEmpty();
    }
    appendEscapedValue(rtf, value);
    if (groupOpen) rtf += "}";
    rtf += encodeFlank(entry.RightFlank);
    rtf += endOfLineRtf(entry.EndOfLine);
  }
}

QByteArray exportRecordsText(const dbase::Table &table, const QList<quint32> &records, int layout,
                             const QList<ReportField> &form, const QList<bool> &hidden) {
  QByteArray out;
  const QByteArray par = "\\par \\ql ";
  if (layout == 0) out = kRecordsRtfOpening;
  for (quint32 r : records) {
    if (r >= table.recordCount()) continue;
    if (layout == 0) {
      out += par + par;
      appendReportRecord(out, table, r, form, hidden);
      continue;
    }
    for (int k = 0; k < table.fieldCount(); ++k) {
      if (hidden.value(k)) continue;
      const QByteArray value = exportValue(table, r, k);
      if (value.isEmpty()) continue;
      out += value;
      out += layout == 1 ? QByteArray("\r\n") : QByteArray(" ");
    }
    out += "\r\n";
  }
  out += layout == 0 ? QByteArray("}") : QByteArray("\r\n\f\r\n");
  return out + "\r\n";
}

OutputResult outputTablesAsRtf(const QString &baseFolder, const QStringList &nodeFiles,
                               const QList<ReportField> &form, bool numbering, const TableRunProgress &progress) {
  OutputResult out;
  QByteArray &rtf = out.rtf;
  // The values are Windows-1252, so the document says so.
  rtf = kRecordsRtfOpening;
  const QByteArray par = "\\par \\ql ";
  for (int node = 1; node <= nodeFiles.size() && !out.cancelled; ++node) {
    if (!isTableNodeName(nodeFiles[node - 1])) continue;
    const QString path = tablePathOfNode(baseFolder, nodeFiles[node - 1]);
    const QFileInfo info(path);
    if (!info.isFile()) continue;
    ++out.tables;
    rtf += par + par;
    rtf += par + "Database " + QByteArray::number(out.tables) + "  \\tab ";
    appendEscapedValue(rtf, toAnsi(info.fileName()));
    rtf += " " + par + "Directory  \\tab ";
    appendEscapedValue(rtf, toAnsi(QDir::toNativeSeparators(info.absolutePath())));
    rtf += " ";
    auto table = dbase::Table::open(path, dbase::Table::Mode::ReadOnly);
    for (quint32 r = 0; table && r < table->recordCount(); ++r) {
      if (progress && !progress(info.absolutePath(), info.fileName(), out.records)) {
        out.cancelled = true;
        break;
      }
      if (table->isDeleted(r)) continue;
      rtf += par;
      ++out.records;
      rtf += numbering ? par + QByteArray::number(out.records) + "\\tab " : par;
      appendReportRecord(rtf, *table, r, form);
    }
    // Each table's part is a line of the file.
    rtf += "\r\n";
  }
  rtf += "}\r\n";
  return out;
}

FolderCopyResult copyFilesToFolder(const QStringList &sources, const QString &folder) {
  FolderCopyResult out;
  // Each bare name given in the folder, with the file that went under it.
  QHash<QString, QString> given;
  QSet<QString> memoNames;
  for (const QString &source : sources) {
    const QString name = QFileInfo(source).fileName();
    if (const auto earlier = given.constFind(name); earlier != given.cend()) {
      // A memo file chosen besides its table already went along with it.
      if (!(memoNames.contains(name) && sameFile(*earlier, source))) out.sameName << source;
      continue;
    }
    given.insert(name, source);
    const QString target = QDir(folder).filePath(name);
    if (sameFile(source, target)) {
      ++out.copied;
      continue;
    }
    if (!QFileInfo(source).isFile()) {
      out.failed << source;
      continue;
    }
    const auto copyOne = [&out](const QString &from, const QString &to) {
      const WholeCopyResult copy = copyWholeFile(from, to);
      if (!copy.ok)
        out.failed << (copy.error.isEmpty() ? from : from + QStringLiteral("  (") + copy.error + QLatin1Char(')'));
      return copy.ok;
    };
    if (!copyOne(source, target)) continue;
    ++out.copied;
    // A table's memos lie in a file of their own, without which its copy
    // cannot be opened.
    const QString memo = isTableNodeName(source) ? dbase::existingMemoPathOf(source) : QString();
    if (memo.isEmpty()) continue;
    // The memo file keeps to the sources' rule: it never replaces a file
    // copied before it, nor is it replaced by a later one.
    const QString memoName = QFileInfo(memo).fileName();
    if (const auto earlier = given.constFind(memoName); earlier != given.cend()) {
      if (!sameFile(*earlier, memo)) out.sameName << memo;
      continue;
    }
    given.insert(memoName, memo);
    memoNames.insert(memoName);
    copyOne(memo, QDir(folder).filePath(memoName));
  }
  return out;
}

}  // namespace vh::corpus
