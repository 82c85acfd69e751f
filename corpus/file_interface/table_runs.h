#pragma once
// The work on the dataset's dBASE tables that needs no screen: the record
// filter, the extraction of matching records into one table, the search
// for a string across the tables, the rich-text output of every table
// through a report form, and the copy of checked files.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/report_forms/report_form.h"

namespace vh::dbase {
class Table;
struct Problem;
}

namespace vh::corpus {

// --- The record filter ----------------------------------------------------

inline const QStringList kFilterRelations{QStringLiteral("="), QStringLiteral("#"), QStringLiteral("<"),
                                          QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">=")};
inline const QStringList kFilterConnectors{QStringLiteral("and"), QStringLiteral("or"), QStringLiteral("and not")};

struct FilterCondition {
  QString field;  // the field's name as the structure lists it
  QString relation = QStringLiteral("=");
  QString contents;
};

// ((condition 1 connector 1 condition 2) connector 2 condition 3), left to
// right.  A condition whose contents are empty is left out; condition 3
// counts only when condition 2 is filled in.
struct RecordFilter {
  FilterCondition conditions[3];
  QString connectors[2] = {QStringLiteral("and"), QStringLiteral("and")};
};

// Whether a record meets the filter.  Each condition takes its field by
// name wherever it stands; numeric fields (N, F) compare as numbers,
// character fields (C) by a case-sensitive "contains" for "=" and "#" and
// never for the other relations.  An empty value meets no condition.  A
// condition on another type, an unknown field or relation counts as not
// met as condition 1 and leaves the result alone as condition 2 or 3.
bool filterMatches(const RecordFilter &filter, const QStringList &names, const QByteArray &types,
                   const QStringList &values);
// The same for one record of a table.
bool recordMatchesFilter(const RecordFilter &filter, const dbase::Table &table, quint32 record);

// --- Tables of the dataset ------------------------------------------------

// A node's file is a table when its name ends in ".DBF" (any case).
bool isTableNodeName(const QString &fileName);
// The table a node names: a full path as it stands, else in the base folder.
QString tablePathOfNode(const QString &baseFolder, const QString &fileName);

// The folders of the tables the nodes name, from node `fromNode` (1-based)
// on, that are not there: each once, in node order.
QStringList missingTableFolders(const QString &baseFolder, const QStringList &nodeFiles, int fromNode = 1);
// Says each of those folders before a run passes over its tables.
void sayMissingTableFolders(const QString &baseFolder, const QStringList &nodeFiles, int fromNode = 1);

// Progress of a run: the table in work and the count so far.  Returning
// false stops the run (after the current record).
using TableRunProgress = std::function<bool(const QString &folder, const QString &table, qint64 count)>;

struct ExtractionResult {
  qint64 matches = 0;
  bool cancelled = false;
  bool targetOpened = false;
};

// Appends to the extraction table every record that meets the filter, from
// the tables the nodes name, node `startNode` (1-based) to the last.  The
// extraction table itself is never searched.  Values go to the target's
// fields by position; an empty value is not copied and one the target
// field cannot hold is left out.  progress is asked once per table and
// every 256 records.
ExtractionResult extractRecords(const QString &baseFolder, const QStringList &nodeFiles, int startNode,
                                const QString &extractionTable, const RecordFilter &filter,
                                const TableRunProgress &progress = {});

// The name typed for an extraction table: everything from the last "."
// on replaced by ".DBF"; empty when the name holds a folder or drive part.
QString extractionTableName(const QString &typed);

// The file in folder that a table name stands for: a table whose name
// differs only in letter case is that same table (and its memo file would
// be the new table's memo file too), so its own name is given; else name.
QString existingTableName(const QString &folder, const QString &name);

struct LocateFind {
  int node = 0;        // 1-based
  QString path;        // the table
  quint32 record = 0;  // 1-based among the records the grid shows
  int field = 0;       // 1-based position among all fields
};

struct LocateOptions {
  QString text;
  bool caseInsensitive = true;
  bool allFields = true;
  QString searchField;  // when not allFields
};

// The first find from node `fromNode` (1-based) on, one per table: the
// first record and field whose value (trailing blanks removed) holds the
// text (trailing blanks removed).  progress is asked once per table.
std::optional<LocateFind> locateInTables(const QString &baseFolder, const QStringList &nodeFiles, int fromNode,
                                         const LocateOptions &options, const TableRunProgress &progress = {});

// The field names of a table, empty when it cannot be opened.
QStringList tableFieldNames(const QString &path);

// Appends a record of `table` to `target`, values by position: an empty
// value and one the target field cannot hold are left out.
bool appendRecordByPosition(dbase::Table &target, const dbase::Table &table, quint32 record,
                            dbase::Problem *problem = nullptr);

// The values are Windows-1252, so the documents say so.
inline constexpr char kRecordsRtfOpening[] = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Cambria;}}\\f0 ";

// The report-form text of one record: entry k of the form for field k, a
// filled DELIMIT_1 field writing the TITLE field plain, an OTHERS field
// joined by "and " or ", ".  Values are escaped; fields hidden (by
// position) are left out.
void appendReportRecord(QByteArray &rtf, const dbase::Table &table, quint32 record, const QList<ReportField> &form,
                        const QList<bool> &hidden = {});

// The records' export: layout 0 rich text through the form, 1 each filled
// field on a line of its own, 2 a record's filled fields on one line with a
// blank after each; every record ends with CR LF, the text with CR LF, a
// form feed and CR LF (layout 0 with "}"), then CR LF.  Windows-1252.
QByteArray exportRecordsText(const dbase::Table &table, const QList<quint32> &records, int layout,
                             const QList<ReportField> &form, const QList<bool> &hidden = {});

struct OutputResult {
  QByteArray rtf;
  int tables = 0;
  qint64 records = 0;
  bool cancelled = false;
};

// Every table the nodes name as one rich-text document shaped by the report
// form (entry k for field k): a heading per table, then record by record.
// Tables are found under each node's whole file name.  Values are escaped.
OutputResult outputTablesAsRtf(const QString &baseFolder, const QStringList &nodeFiles,
                               const QList<ReportField> &form, bool numbering,
                               const TableRunProgress &progress = {});

struct FolderCopyResult {
  int copied = 0;
  QStringList failed;    // sources that could not be copied, each with its reason
  QStringList sameName;  // sources left out: an earlier source has their bare name
};

// Copies each source into the folder under its bare name.  An existing file
// is replaced only by a complete copy; a later source with the bare name of
// an earlier one is left out rather than replacing it.  A table takes its
// memo file along (a failed memo copy is named among the failures), under
// the same rule.
FolderCopyResult copyFilesToFolder(const QStringList &sources, const QString &folder);

}  // namespace vh::corpus
