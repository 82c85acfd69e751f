#include "common/core/directory_lister.h"
#include "common/platform/system/vb_format.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QMimeData>
#include <QTemporaryDir>

namespace vh {
namespace {

void writeFile(const QString &path, qint64 size, const QDateTime &when = QDateTime()) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(QByteArray(size, 'x'));
  if (when.isValid()) f.setFileTime(when, QFileDevice::FileModificationTime);
}

TEST(TypeFilters, PatternFollowsTheTickedGroups) {
  struct Case {
    const char *pattern;
    int ticked;
    const char *expected;
  };
  const Case cases[] = {
      {"*.*", FilterPdf, "*.pdf"},
      {"*.pdf", FilterPdf | FilterText, "*.pdf;*.rtf;*.txt;*.lst;*.asc"},
      {"*.pdf;*.rtf;*.txt;*.lst;*.asc", 0, "*.*"},
      {"*.abc", FilterImage, "*.abc;*.jpg;*.jpeg;*.png;*.gif;*.bmp"},
      {"*.htm", FilterHtml, "*.htm"},  // the pattern names one of the group already
      {"*.*", FilterHtml | FilterOffice, "*.htm;*.html;*.xhtml;*.doc;*.docx;*.ppt;*.pptx;*.xls;*.xlsx"},
      {"*.abc;*.htm;*.html;*.xhtml", 0, "*.abc"},
      {"", 0, "*.*"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(applyTypeFilters(QString::fromUtf8(c.pattern), c.ticked), QString::fromUtf8(c.expected));
  }
}

TEST(ListTexts, SizesReadAsThePictureFormatWritesThem) {
  const qint64 sizes[] = {1,         9,           10,          999,         1000,           1001,
                          99999,     100000,      999999,      1000000,     1234567890,     999999999999999,
                          1000000000000000, 1000000000000001, 123456789012345678, 9223372036854775807};
  for (const qint64 size : sizes) {
    SCOPED_TRACE(size);
    EXPECT_EQ(listSizeText(size), formatNumber(double(size), QStringLiteral("###,###,###")));
  }
  EXPECT_EQ(listSizeText(999999999999999), "999,999,999,999,999");
  EXPECT_EQ(listSizeText(1000), "1,000");
  EXPECT_EQ(listSizeText(999), "999");
}

TEST(ListTexts, SizesAndDateFormats) {
  EXPECT_EQ(listSizeText(0), "");
  EXPECT_EQ(listSizeText(-1), "");
  EXPECT_EQ(listSizeText(1234567), "1,234,567");
  EXPECT_EQ(listDateFormat(true, true), "dd.mm.yy  hh:mm");
  EXPECT_EQ(listDateFormat(true, false), "dd.mm.yy  hh:mm AM/PM");
  EXPECT_EQ(listDateFormat(false, true), "mm/dd/yy  hh:mm");
  EXPECT_EQ(listDateFormat(false, false), "mm/dd/yy  hh:mm AM/PM");
}

TEST(DirectoryLister, ListsFilesUnderThePatternWithSizesTypesAndTotal) {
  QTemporaryDir dir;
  writeFile(dir.filePath("b.TXT"), 10);
  writeFile(dir.filePath("a.lst"), 0);
  writeFile(dir.filePath("c.asc"), 5);
  writeFile(dir.filePath("d.rtf"), 7);
  writeFile(dir.filePath(".hidden.txt"), 7);
  QDir(dir.path()).mkdir("sub.txt");
  const ListingResult r = listFolder({dir.path(), "*.lst;*.cfl;*.txt;*.asc", true});
  ASSERT_EQ(r.rows.size(), 3);
  EXPECT_EQ(r.rows[0].name, "a.lst");
  EXPECT_EQ(r.rows[1].name, "b.TXT");
  EXPECT_EQ(r.rows[2].name, "c.asc");
  EXPECT_EQ(r.entryCount, 3);
  EXPECT_DOUBLE_EQ(r.totalBytes, 15);
  EXPECT_EQ(r.rows[0].typeName, "list file");
  EXPECT_EQ(r.rows[2].typeName, "ascii text file");
  EXPECT_FALSE(r.stopped);
}

// A file with no execute bit for anyone is marked as one nobody can run,
// which is what the system says of it; the date column shows the local
// time the system gives, in another zone too.
TEST(DirectoryLister, ExecuteBitsAndLocalDates) {
  QTemporaryDir dir;
  const struct {
    const char *name;
    QFile::Permissions permissions;
    bool mayExecute;
  } cases[] = {
      {"a.txt", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther, false},
      {"b.sh", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner, true},
      {"c.sh", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeGroup, true},
      {"d.sh", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOther, true},
  };
  for (const auto &c : cases) {
    writeFile(dir.filePath(c.name), 3);
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(c.name), c.permissions));
  }
  QFile dated(dir.filePath("a.txt"));
  ASSERT_TRUE(dated.open(QIODevice::ReadWrite));
  ASSERT_TRUE(dated.setFileTime(QDateTime::fromSecsSinceEpoch(1616893200, Qt::UTC), QFileDevice::FileModificationTime));
  dated.close();
  const ListingResult r = listFolder({dir.path(), "*.*", true});
  ASSERT_EQ(r.rows.size(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(r.rows[i].mayExecute, cases[i].mayExecute) << cases[i].name;
    if (!r.rows[i].mayExecute) {
      EXPECT_FALSE(QFileInfo(dir.filePath(cases[i].name)).isExecutable());
    }
  }
  const QByteArray before = qgetenv("TZ");
  const bool hadZone = qEnvironmentVariableIsSet("TZ");
  FileListModel model;
  model.setDateFormat(QStringLiteral("dd.mm.yyyy  hh:mm:ss"));
  model.setRows(r.rows);
  const QModelIndex date = model.index(0, ColModified);
  for (const char *zone : {"UTC", "Europe/Berlin", "Pacific/Chatham"}) {
    qputenv("TZ", zone);
    EXPECT_EQ(model.data(date, Qt::DisplayRole).toString(),
              formatDateTime(r.rows[0].modified.toLocalTime(), QStringLiteral("dd.mm.yyyy  hh:mm:ss")))
        << zone;
  }
  qputenv("TZ", "UTC");
  EXPECT_EQ(model.data(date, Qt::DisplayRole).toString(), "28.03.2021  01:00:00");
  if (hadZone) qputenv("TZ", before);
  else qunsetenv("TZ");
}

TEST(DirectoryLister, NamesTheCodePageCannotHoldAreMarkedAndShownWithTheirRealLetters) {
  QTemporaryDir dir;
  const QString name = QString::fromUtf8("Korpus \u03a9mega.VHX");
  writeFile(dir.filePath(name), 1);
  writeFile(dir.filePath("café.txt"), 1);
  const ListingResult r = listFolder({dir.path(), "*.*", false});
  ASSERT_EQ(r.rows.size(), 2);
  EXPECT_TRUE(r.suspicious);
  const FileRow &u = r.rows[1].unicodeName ? r.rows[1] : r.rows[0];
  EXPECT_EQ(u.name, name);
  EXPECT_FALSE((r.rows[1].unicodeName ? r.rows[0] : r.rows[1]).unicodeName);
  FileListModel model;
  model.setRows(r.rows);
  QStringList shown;
  for (int i = 0; i < model.rowCount(); ++i) shown << model.data(model.index(i, ColName), Qt::DisplayRole).toString();
  EXPECT_TRUE(shown.contains(name)) << shown.join(" | ").toStdString();
}

TEST(FileListModel, WithoutIndividualIconsEachKindHasItsOwnPicture) {
  FileListModel model;
  QList<FileRow> rows;
  for (const char *name : {"a.rtf", "b.pdf", "c.jpg", "d.txt", "e.xyz", "f.RTF"}) {
    FileRow r;
    r.name = QString::fromLatin1(name);
    fileTypeName(r.name, false, &r.kindCode);
    rows.append(r);
  }
  model.setRows(rows);
  auto picture = [&](int row) {
    const QIcon icon = model.data(model.index(row, ColName), Qt::DecorationRole).value<QIcon>();
    EXPECT_FALSE(icon.isNull());
    return icon.pixmap(16, 16).toImage();
  };
  // Rows sort by name: a.rtf, b.pdf, c.jpg, d.txt, e.xyz, f.RTF.
  QList<QImage> pictures;
  for (int i = 0; i < 5; ++i) pictures << picture(i);
  for (int i = 0; i < 5; ++i)
    for (int j = i + 1; j < 5; ++j) EXPECT_NE(pictures[i], pictures[j]) << i << " " << j;
  EXPECT_EQ(picture(5), pictures[0]);  // the same kind, the same picture
}

TEST(DirectoryLister, YieldsAndStopsOnlyFromTheThreshold) {
  for (int count : {kYieldingListSize - 1, kYieldingListSize}) {
    SCOPED_TRACE(count);
    QTemporaryDir dir;
    for (int i = 0; i < count; ++i) writeFile(dir.filePath(QString("f%1.txt").arg(i, 4, 10, QChar('0'))), 0);
    int ticks = 0;
    const ListingResult all = listFolder({dir.path(), "*.txt", false}, [&](int, int) { return ++ticks > 0; });
    EXPECT_EQ(ticks, count >= kYieldingListSize ? count : 0);
    EXPECT_EQ(all.rows.size(), count);
    if (count < kYieldingListSize) continue;
    const ListingResult stopped = listFolder({dir.path(), "*.txt", false}, [](int i, int) { return i < 10; });
    EXPECT_TRUE(stopped.stopped);
    EXPECT_EQ(stopped.rows.size(), 10);
    EXPECT_EQ(stopped.entryCount, count);
  }
}

TEST(Sorting, FirstClickAscendsAndSizesCompareAsNumbers) {
  SortState s;
  s = nextSort(s, ColSize);
  EXPECT_EQ(s.column, ColSize);
  EXPECT_FALSE(s.descending);
  s = nextSort(s, ColSize);
  EXPECT_TRUE(s.descending);
  s = nextSort(s, ColModified);
  EXPECT_FALSE(s.descending);

  QList<FileRow> rows;
  for (auto [name, size] : {std::pair{"a", 100}, {"b", 9}, {"c", 1000}, {"d", 0}, {"e", 10}}) {
    FileRow r;
    r.name = name;
    r.size = size;
    rows.append(r);
  }
  sortRows(rows, {ColSize, false});
  QStringList order;
  for (const FileRow &r : rows) order.append(r.name);
  EXPECT_EQ(order, (QStringList{"d", "b", "e", "a", "c"}));
  sortRows(rows, {ColSize, true});
  EXPECT_EQ(rows.first().name, "c");
}

TEST(FileListModel, SortKeepsTicksWithTheirFilesAndDragsFileUrls) {
  FileListModel model;
  QList<FileRow> rows;
  for (auto [name, size] : {std::pair{"a.txt", 30}, {"b.txt", 0}, {"c.txt", 20}}) {
    FileRow r;
    r.name = name;
    r.size = size;
    rows.append(r);
  }
  model.setCheckable(true);
  model.setRows(rows);
  model.setChecked(0, true);  // a.txt
  model.sortBy({ColSize, false});
  EXPECT_EQ(model.data(model.index(0, ColName), Qt::DisplayRole).toString(), "b.txt");
  EXPECT_EQ(model.data(model.index(0, ColSize), Qt::DisplayRole).toString(), "");
  EXPECT_TRUE(model.isChecked(2));
  EXPECT_FALSE(model.isChecked(0));

  model.setFolder("/");
  std::unique_ptr<QMimeData> data(model.mimeData({model.index(0, 0), model.index(0, 1), model.index(2, 0)}));
  ASSERT_EQ(data->urls().size(), 2);
  EXPECT_EQ(data->urls()[0].toLocalFile(), "/b.txt");
  EXPECT_EQ(data->urls()[1].toLocalFile(), "/a.txt");
}

}  // namespace
}  // namespace vh
