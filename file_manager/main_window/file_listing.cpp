#include "file_manager/main_window/file_listing.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>

#include "common/platform/system/vb_format.h"

namespace vh::shelver {

QStringList startPatterns() {
  return {QStringLiteral("*.*"), QStringLiteral("*.rtf"), QStringLiteral("*.doc;*.docx"),
          QStringLiteral("*.rtf;*.doc;*.docx"), QStringLiteral("*.pdf"), QStringLiteral("*.txt;*.asc;*.lst"),
          QStringLiteral("*.htm;*.html;*.xhtml"), QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.ico"),
          QStringLiteral("*.wav;*mp3"), QStringLiteral("*.flv;*.mpg;*.mpeg;*.mp4;*.wmv"), QStringLiteral("*.dbf"),
          QStringLiteral("*.xls;*.xlsx"), QStringLiteral("*.ppt;*.pps;*.pptx"), QStringLiteral("*.mdb;*.accdb"),
          QStringLiteral("*.pub"), QStringLiteral("*.pdr"), QStringLiteral("*.vav;*.gtb;*.gtl")};
}

QString modifiedFormat(bool dayFirst, bool twentyFourHour) {
  QString f = dayFirst ? QStringLiteral("dd.mm.yyyy  hh:mm") : QStringLiteral("mm/dd/yyyy  hh:mm");
  if (!twentyFourHour) f += QStringLiteral(" AM/PM");
  return f;
}

int dateNumber(const QDateTime &when) {
  const QDate d = when.toLocalTime().date();
  return d.year() * 10000 + d.month() * 100 + d.day();
}

QList<FileRow> applyDateFilter(QList<FileRow> rows, int filterDate, bool before) {
  if (filterDate <= 0) return rows;
  QList<FileRow> kept;
  int last = 0;
  for (FileRow &row : rows) {
    if (row.modified.isValid()) last = dateNumber(row.modified);
    const bool passes = before ? last < filterDate : last >= filterDate;
    if (passes) kept.append(std::move(row));
  }
  return kept;
}

QString danglingLinkText(const QString &link, const QString &target) {
  return QStringLiteral("This link leads to no file:\r\n\r\n") + QDir::toNativeSeparators(link) +
         QStringLiteral("\r\n\r\nIt points to \"") + QDir::toNativeSeparators(target) +
         QStringLiteral("\", which is not there.");
}

QString onlyReadText(int items, int names) {
  return QStringLiteral("Only ") + formatNumber(items, QStringLiteral("###,###")) + QStringLiteral(" of the ") +
         formatNumber(names, QStringLiteral("###,###")) + QStringLiteral(" files in this directory were read.");
}

std::array<int, 4> startColumnWidths(int w) {
  return {int(std::lround(w * 23.0 / 48)), int(std::lround(w / 16.0)), int(std::lround(w * 5.0 / 48)),
          int(std::lround(w * 6.0 / 48))};
}

std::array<int, 4> resetColumnWidths(int w) {
  return {int(std::lround(w * 21.0 / 48)), int(std::lround(w / 10.0)), int(std::lround(w * 3.0 / 40)),
          int(std::lround(w / 5.0))};
}

std::array<int, 4> fittedColumnWidths(int w) {
  return {int(std::lround(w / 2.0)), int(std::lround(w / 14.0)), int(std::lround(w / 10.0)),
          int(std::lround(w / 7.5))};
}

QList<int> rowsContaining(const QList<FileRow> &rows, const QString &text) {
  QList<int> found;
  for (int i = 0; i < rows.size(); ++i)
    if (rows.at(i).name.contains(text, Qt::CaseInsensitive)) found.append(i);
  return found;
}

SortState clickedSort(SortState current, int column) { return {column, !current.descending}; }

QString individualTypeText(const QString &name, const QString &desktopType) {
  const QString lower = name.toLower();
  if (lower.endsWith(QLatin1String(".rtf"))) return QStringLiteral("RTF file");
  if (lower.endsWith(QLatin1String(".lst"))) return QStringLiteral("List file");
  if (lower.endsWith(QLatin1String(".asc")) || lower.endsWith(QLatin1String(".txt"))) return QStringLiteral("Text file");
  return desktopType;
}

void applyIndividualTypeTexts(QList<FileRow> &rows) {
  for (FileRow &r : rows) r.typeName = individualTypeText(r.name, r.typeName);
}

QVariant ShelverListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section == ColType) return QStringLiteral("File type");
  return FileListModel::headerData(section, orientation, role);
}

SelectedNamesReport selectedNamesReport(const QString &folder, const QStringList &names, const QString &dateFormat) {
  QString folderPath = QDir::toNativeSeparators(folder);
  if (!folderPath.endsWith(QDir::separator())) folderPath += QDir::separator();
  SelectedNamesReport r;
  QString paths, details;
  for (const QString &name : names) {
    const QFileInfo info(QDir(folder).filePath(name));
    const qint64 size = info.size();
    const QString sizeText = formatCount(double(size), QStringLiteral("###,###,###"));
    r.names += name + QStringLiteral("\r\n");
    paths += folderPath + name + QStringLiteral("\r\n");
    details += folderPath + name + QStringLiteral("  | ") + sizeText + QStringLiteral(" | ") +
               formatDateTime(info.lastModified(), dateFormat) + QStringLiteral("\r\n");
  }
  r.text = QStringLiteral("\r\nNames of [ %1 ] files:\r\n\r\n").arg(names.size()) + r.names + QStringLiteral("\r\n") +
           paths + QStringLiteral("\r\n") + details;
  return r;
}

}  // namespace vh::shelver
