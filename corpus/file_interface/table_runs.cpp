#include "corpus/file_interface/table_runs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include "common/core/whole_copy.h"
#include "common/datasets/dataset.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/ansi.h"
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

std::optional<LocateFind> locateInTables(const QString &baseFolder, const QStringList &nodeFiles, int fromNode,
                                         const LocateOptions &options, const TableRunProgress &progress) {
  const QString needle = trimmedRight(options.text);
  if (needle.isEmpty()) return std::nullopt;
  const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
  const QString wanted = trimmedRight(options.searchField);
  for (int node = std::max(1, fromNode); node <= nodeFiles.size(); ++node) {
    if (!isTableNodeName(nodeFiles[node - 1])) continue;
    const QString path = tablePathOfNode(baseFolder, nodeFiles[node - 1]);
    const QFileInfo info(path);
    if (progress && !progress(info.absolutePath(), info.fileName(), node)) return std::nullopt;
    auto table = dbase::Table::open(path, dbase::Table::Mode::ReadOnly);
    if (!table) continue;
    QList<int> fields;
    for (int f = 0; f < table->fieldCount(); ++f)
      if (options.allFields || trimmedRight(table->fields()[f].name) == wanted) fields << f;
    if (fields.isEmpty()) continue;
    quint32 shown = 0;
    for (quint32 r = 0; r < table->recordCount(); ++r) {
      if (table->isDeleted(r)) continue;
      ++shown;
      for (int f : fields) {
        const QString value = trimmedRight(table->value(r, f));
        if (!value.isEmpty() && value.contains(needle, cs)) return LocateFind{node, path, shown, f + 1};
      }
    }
  }
  return std::nullopt;
}

bool appendRecordByPosition(dbase::Table &target, const dbase::Table &table, quint32 record) {
  QStringList values;
  for (int f = 0; f < target.fieldCount(); ++f) {
    const QString v = f < table.fieldCount() ? table.value(record, f) : QString();
    values << (!v.isEmpty() && target.check(f, v).fits() ? v : QString());
  }
  return target.appendRecord(values);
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
  QSet<QString> names;
  for (const QString &source : sources) {
    const QString name = QFileInfo(source).fileName();
    if (names.contains(name)) {
      out.sameName << source;
      continue;
    }
    names.insert(name);
    const QString target = QDir(folder).filePath(name);
    if (sameFile(source, target)) {
      ++out.copied;
      continue;
    }
    if (!QFileInfo(source).isFile()) {
      out.failed << source;
      continue;
    }
    const WholeCopyResult copy = copyWholeFile(source, target);
    if (copy.ok)
      ++out.copied;
    else
      out.failed << (copy.error.isEmpty() ? source : source + QStringLiteral("  (") + copy.error + QLatin1Char(')'));
  }
  return out;
}

}  // namespace vh::corpus
