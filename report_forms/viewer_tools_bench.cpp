// VH_Tabulist's table viewer tools and the survey evaluation against a
// python3 script doing the same with dbfread (reading) and dbf (writing):
//   find        a rare text across a 100,000-record table, every field,
//               case ignored, found in its last record;
//   copy        50,000 selected records into a new second table;
//   evaluation  330 respondent tables x 57 structures into 57 files.
// Each side runs 5 times, interleaved; `ratio <name> <median ours/theirs>`.
// Without python3-dbf and python3-dbfread it ends with status 2 before
// timing anything.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "common/database_windows/export_dialogs.h"
#include "common/database_windows/table_source.h"
#include "common/database_windows/table_viewer.h"
#include "common/platform/documents/dbase_table.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/grid.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "report_forms/examine_databases.h"

namespace {

constexpr int kRuns = 5;
constexpr int kRecords = 100000;

// Every question gets its default answer, every message its OK, so no
// window waits for a user.
class Answers : public vh::PromptInterceptor {
 public:
  int message(const vh::MessageRequest &r) override {
    if (r.buttons == vh::mb::YesNo || r.buttons == vh::mb::YesNoCancel) return vh::mb::No;
    return vh::mb::Ok;
  }
  std::optional<QString> input(const vh::InputRequest &) override { return std::nullopt; }
};

constexpr char kFind[] = R"(
import sys
from dbfread import DBF
needle = sys.argv[2].lower()
for n, record in enumerate(DBF(sys.argv[1], encoding='cp1252')):
    if any(needle in str(v).lower() for v in record.values()):
        print(n)
        break
)";

constexpr char kCopy[] = R"(
import sys, dbf
from dbfread import DBF
source = DBF(sys.argv[1], encoding='cp1252')
target = dbf.Table(sys.argv[2], 'NAME C(30); PLACE C(20); NOTE C(40)', codepage='cp1252')
target.open(dbf.READ_WRITE)
for n, record in enumerate(source):
    if n % 2 == 0:
        target.append(tuple(record.values()))
target.close()
)";

constexpr char kEvaluate[] = R"(
import sys, os, glob
from dbfread import DBF
counties = sys.argv[2].split(',')
folder = sys.argv[1]
counts = [[[0, 0, 0, 0] for c in counties] for s in range(57)]
for c, county in enumerate(counties):
    for path in sorted(glob.glob(os.path.join(folder, county + '*.dbf'))):
        records = list(DBF(path, encoding='cp1252'))
        for s in range(57):
            counts[s][c][3] += 1
            if s < len(records):
                values = list(records[s].values())
                for j in range(3):
                    if values[j + 1] == 'yes':
                        counts[s][c][j] += 1
for s in range(57):
    with open(os.path.join(folder, 'py_%02d.csv' % (s + 1)), 'w') as out:
        for c, county in enumerate(counties):
            k = counts[s][c]
            out.write('%s %d %d %d %d\r\n' % (county, k[0], k[1], k[2], k[3]))
)";

void run(const QString &python, const QStringList &args) { vh::bench::runToFile(python, args, QProcess::nullDevice()); }

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Answers answers;
  vh::setPromptInterceptor(&answers);
  const QString python = QStringLiteral("/usr/bin/python3");
  vh::bench::requirePythonModules(python, "dbf, dbfread", "python3-dbf, python3-dbfread");

  vh::bench::WorkFolder dir;
  QList<QStringList> rows;
  rows.reserve(kRecords);
  for (int r = 0; r < kRecords; ++r)
    rows.push_back({QStringLiteral("Name %1").arg(r), QStringLiteral("Place %1").arg(r % 977),
                    r == kRecords - 1 ? QStringLiteral("a Rare Whimbrel seen") : QStringLiteral("ordinary note %1").arg(r)});
  const QString table = dir.filePath(QStringLiteral("Big.dbf"));
  if (!vh::dbase::writeCharacterTable(table, {"NAME", "PLACE", "NOTE"}, {30, 20, 40}, rows)) return 1;

  // The survey: 330 respondents spread over the 33 counties.
  const QString survey = dir.filePath(QStringLiteral("survey"));
  QDir().mkpath(survey);
  const QStringList &counties = vh::tabulist::examineCounties();
  for (int i = 0; i < 330; ++i) {
    QList<QStringList> judged;
    for (int s = 0; s < 57; ++s)
      judged.push_back({QString::number(s), (i + s) % 3 == 0 ? "yes" : "no", (i + s) % 3 == 1 ? "yes" : "no",
                        (i + s) % 3 == 2 ? "yes" : "no"});
    vh::dbase::writeCharacterTable(QDir(survey).filePath(QStringLiteral("%1_%2.dbf").arg(counties[i % 33]).arg(i)),
                                   {"ID", "NOPROB", "STRANGE", "UNACC"}, {4, 3, 3, 3}, judged);
  }

  vh::frmDatabase::setSearchFrameRunner([](vh::frmDatabase &v) {
    v.txtSearchString->setText(QStringLiteral("rare whimbrel"));
    v.chkSearchAllFields->setChecked(true);
    v.chkCaseSensitive->setChecked(false);
    v.cmdStartSearch->click();
  });
  vh::frmChooseDbOutput::setRunner([](vh::frmChooseDbOutput &d) { d.cmdContinue->click(); });

  vh::bench::Rounds r;
  r.add(QStringLiteral("find"), [&] {
    vh::frmDatabase v(dir.path(), QStringLiteral("Big.dbf"));
    v.DoFindString(1);
  });
  r.add(QStringLiteral("copy"), [&] {
    vh::frmDatabase v(dir.path(), QStringLiteral("Big.dbf"));
    QList<qint64> half;
    for (int row = 0; row < v.source()->rowCount(); row += 2) half.push_back(v.source()->bookmark(row));
    v.grdDataGrid->SelBookmarksAdd(half);
    QFile::remove(dir.filePath(QStringLiteral("Output.dbf")));
    vh::exportChoices().OutputDbName.clear();
    v.DoCopySelectedRecords();
    v.HideSecondDatabase();
  });
  r.add(QStringLiteral("evaluation"), [&] {
    vh::tabulist::frmExamineAllDbs w(survey);
    w.ExamineAllDatabases();
  });
  r.add(QStringLiteral("find (dbfread)"),
        [&] { run(python, {QStringLiteral("-c"), QString::fromLatin1(kFind), table, QStringLiteral("rare whimbrel")}); });
  r.add(QStringLiteral("copy (dbfread, dbf)"), [&] {
    QFile::remove(dir.filePath(QStringLiteral("py.dbf")));
    run(python, {QStringLiteral("-c"), QString::fromLatin1(kCopy), table, dir.filePath(QStringLiteral("py.dbf"))});
  });
  r.add(QStringLiteral("evaluation (dbfread)"),
        [&] { run(python, {QStringLiteral("-c"), QString::fromLatin1(kEvaluate), survey, counties.join(',')}); });
  r.run(kRuns);
  // What the last round of ours did, so a timing of nothing shows.
  {
    vh::frmDatabase v(dir.path(), QStringLiteral("Big.dbf"));
    v.DoFindString(1);
    std::printf("find stood on record %lld of %d\n", v.grdDataGrid->Bookmark() + 1, kRecords);
  }
  if (auto copy = vh::dbase::Table::open(dir.filePath(QStringLiteral("Output.dbf")), vh::dbase::Table::Mode::ReadOnly))
    std::printf("copy holds %u records\n", copy->recordCount());
  std::printf("evaluation wrote %s\n", QFileInfo::exists(QDir(survey).filePath(QStringLiteral("Structure_57.csv")))
                                            ? "Structure_01.csv to Structure_57.csv"
                                            : "no Structure_57.csv");
  r.printTimes();
  for (const char *name : {"find", "copy", "evaluation"}) {
    const QString ours = QLatin1String(name);
    const QString theirs = ours + (ours == QLatin1String("copy") ? QStringLiteral(" (dbfread, dbf)") : QStringLiteral(" (dbfread)"));
    r.printRatio(ours, theirs);
    std::printf("ratio %s %.3f\n", name, r.ratio(ours, theirs));
  }
  vh::setPromptInterceptor(nullptr);
  return 0;
}
