#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <unistd.h>

#include "common/testing/program_folder_fixture.h"
#include "file_manager/two_drive/branch_files.h"
#include "file_manager/two_drive/branch_info.h"

namespace vh::shelver {
namespace {

TEST(BranchRows, TypeAndLinesOfTheList) {
  const struct {
    const char *line, *name, *folder, *type;
  } cases[] = {
      {"/d/x/report.final.TXT", "report.final.TXT", "/d/x/", "TXT"},
      {"/d/README", "README", "/d/", "README"},
      {"plain", "plain", "", "PLAIN"},
      {"/d/.profile", ".profile", "/d/", "PROFILE"},
      {"/d/x/", "", "/d/x/", ""},
  };
  for (const auto &c : cases) {
    const BranchRow r = branchRowOfLine(QString::fromUtf8(c.line));
    EXPECT_EQ(r.name, QString::fromUtf8(c.name)) << c.line;
    EXPECT_EQ(r.folder, QString::fromUtf8(c.folder)) << c.line;
    EXPECT_EQ(r.type(), QString::fromUtf8(c.type)) << c.line;
    EXPECT_EQ(r.path(), QString::fromUtf8(c.line));
  }
}

TEST(BranchRows, TheListSkipsCommentsAndEmptyLinesAndRefusesLineBreaks) {
  EXPECT_EQ(parseBranchList(";c\r\n\r\n/a/b.txt\n/a/c d.txt\r\n;x\r/e\xe9.txt").paths,
            (QStringList{"/a/b.txt", "/a/c d.txt", QString::fromUtf8("/e\xc3\xa9.txt")}));
  EXPECT_TRUE(branchListProblem({"/a/b", "/c"}).isEmpty());
  EXPECT_FALSE(branchListProblem({"/a/b", "/c\nd"}).isEmpty());
  EXPECT_FALSE(branchListProblem({"/c\rd"}).isEmpty());
  EXPECT_EQ(branchSummaryText(1234, 5), " Files: 1,234 in 5 folders");
  EXPECT_EQ(branchSummaryText(0, 1), " Files: 0 in 1 folders");
  EXPECT_EQ(branchSummaryText(7), " Files: 7");
  EXPECT_EQ(branchTemplates().size(), 11);
  EXPECT_EQ(branchTemplates().value(6), "*.wav;*mp3");
}

class BranchScanTest : public test::ProgramFolderTest {};

TEST_F(BranchScanTest, AStopEndsTheWalkAtOnceAndNewFilesNeverOverrunIt) {
  for (int i = 0; i < 30; ++i) writeFile(QStringLiteral("top/f%1.txt").arg(i, 2, 10, QLatin1Char('0')), "x");
  writeFile("top/sub/g.txt", "y");
  int asked = 0;
  QList<BranchRow> rows;
  const BranchScanResult stopped =
      scanBranch(path("top"), "*.*", [&] { return ++asked <= 10; }, [&](QList<BranchRow> &&r) { rows << r; });
  EXPECT_TRUE(stopped.stopped);
  EXPECT_LE(rows.size(), 10);
  EXPECT_EQ(stopped.files, rows.size());

  // A file that turns up while the walk runs is listed or not, never
  // written past the rows.
  rows.clear();
  bool made = false;
  const BranchScanResult all = scanBranch(path("top"), "*.txt", {}, [&](QList<BranchRow> &&r) {
    if (!made) {
      writeFile("top/sub/late.txt", "z");
      made = true;
    }
    rows << r;
  });
  EXPECT_FALSE(all.stopped);
  EXPECT_EQ(all.folders, 2);
  EXPECT_EQ(all.files, rows.size());
  EXPECT_GE(rows.size(), 31);
}

// The kernel's own folders below the top (here each process's folder below
// /proc, as /proc and /sys lie below a drive's root) are not entered.
TEST_F(BranchScanTest, TheKernelsFoldersBelowTheTopAreNotEntered) {
  QList<BranchRow> rows;
  scanBranch(QStringLiteral("/proc"), QStringLiteral("status"), {}, [&](QList<BranchRow> &&r) { rows << r; });
  for (const BranchRow &r : rows) EXPECT_EQ(r.folder, QStringLiteral("/proc/")) << r.path().toStdString();
}

TEST_F(BranchScanTest, AnUnreadableTopIsNamedAndListsNothing) {
  writeFile("plain.txt", "x");
  QList<BranchRow> rows;
  const BranchScanResult r = scanBranch(path("plain.txt/below"), "*.*", {}, [&](QList<BranchRow> &&r) { rows << r; });
  EXPECT_TRUE(rows.isEmpty());
  EXPECT_EQ(r.unreadableFolders.size(), 1);
}

// Rows named "<prefix><i>" for i in [from, to), of one folder.
QList<BranchRow> madeRows(const QString &prefix, int from, int to) {
  QList<BranchRow> rows;
  for (int i = from; i < to; ++i) {
    BranchRow &r = rows.emplace_back();
    r.name = prefix + QString::number(i);
    r.folder = QStringLiteral("/d/");
  }
  return rows;
}

QStringList namesOf(const QList<BranchRow> &rows) {
  QStringList names;
  for (const BranchRow &r : rows) names << r.name;
  return names;
}

TEST_F(BranchScanTest, TheScanBesideTheCallerHandsOverEveryRowOnceInWalkOrderOnTheCallersThread) {
  // Folders of a few rows and folders of thousands, so that the rows are
  // taken both while the walk runs and when it is back.
  const int sizes[] = {3, 5000, 1, 7, 4096, 2, 9000, 0, 11};
  QStringList walked;
  const BranchWalk walk = [&](const std::function<bool()> &keepGoing,
                              const std::function<void(QList<BranchRow> &&)> &add) {
    BranchScanResult r;
    for (int f = 0; f < int(std::size(sizes)); ++f) {
      if (!keepGoing()) break;
      QList<BranchRow> rows = madeRows(QStringLiteral("f%1-").arg(f), 0, sizes[f]);
      walked << namesOf(rows);
      r.files += rows.size();
      ++r.folders;
      if (!rows.isEmpty()) add(std::move(rows));
    }
    r.unreadableFolders << QStringLiteral("/d/locked");
    return r;
  };
  const std::thread::id caller = std::this_thread::get_id();
  QStringList shown;
  int turns = 0;
  bool otherThread = false;
  const BranchScanResult r = runBranchScan(
      walk, 1,
      [&](QList<BranchRow> &&rows) {
        otherThread |= std::this_thread::get_id() != caller;
        EXPECT_FALSE(rows.isEmpty());
        shown << namesOf(rows);
      },
      [&] {
        otherThread |= std::this_thread::get_id() != caller;
        ++turns;
        return true;
      });
  EXPECT_FALSE(otherThread);
  EXPECT_EQ(shown, walked);
  EXPECT_EQ(r.files, shown.size());
  EXPECT_EQ(r.folders, 9);
  EXPECT_FALSE(r.stopped);
  EXPECT_EQ(r.unreadableFolders, QStringList{"/d/locked"});

  // A real branch: the same rows as the walk on its own gives, in its order.
  for (int i = 0; i < 40; ++i) writeFile(QStringLiteral("tree/f%1.txt").arg(i), "x");
  for (int i = 0; i < 5; ++i) writeFile(QStringLiteral("tree/sub%1/deep/g%1.txt").arg(i), "y");
  QStringList alone, beside;
  scanBranch(path("tree"), "*.*", {}, [&](QList<BranchRow> &&rows) {
    for (const BranchRow &row : rows) alone << row.path();
  });
  const BranchScanResult real = runBranchScan(
      [&](const std::function<bool()> &keepGoing, const std::function<void(QList<BranchRow> &&)> &add) {
        return scanBranch(path("tree"), "*.*", keepGoing, add);
      },
      50,
      [&](QList<BranchRow> &&rows) {
        for (const BranchRow &row : rows) beside << row.path();
      },
      [] { return true; });
  EXPECT_EQ(alone.size(), 45);
  EXPECT_EQ(beside, alone);
  EXPECT_EQ(real.files, 45);
  EXPECT_EQ(real.folders, 11);
}

TEST_F(BranchScanTest, AFalseTurnStopsTheWalkIsNotAskedAgainAndTheRowsFoundStillShow) {
  std::atomic<bool> stopSeen{false};
  // The walk goes on until it is stopped (or gives up after ten seconds),
  // and finds a few more rows after it, as a folder being read does.
  const BranchWalk walk = [&](const std::function<bool()> &keepGoing,
                              const std::function<void(QList<BranchRow> &&)> &add) {
    BranchScanResult r;
    add(madeRows(QStringLiteral("a"), 0, 3));
    for (int i = 0; i < 10000 && keepGoing(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    stopSeen = !keepGoing();
    add(madeRows(QStringLiteral("a"), 3, 5));
    // Long enough for several turns, were they still asked.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    r.files = 5;
    r.stopped = stopSeen;
    return r;
  };
  QStringList shown;
  int turns = 0;
  const BranchScanResult r = runBranchScan(
      walk, 1, [&](QList<BranchRow> &&rows) { shown << namesOf(rows); },
      [&] {
        ++turns;
        return false;
      });
  EXPECT_TRUE(stopSeen);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(turns, 1);
  EXPECT_EQ(shown, (QStringList{"a0", "a1", "a2", "a3", "a4"}));
}

TEST_F(BranchScanTest, WhatTheCallerThrowsStopsTheWalkAndWaitsForIt) {
  std::atomic<bool> walking{false};
  const BranchWalk walk = [&](const std::function<bool()> &keepGoing,
                              const std::function<void(QList<BranchRow> &&)> &add) {
    walking = true;
    add(madeRows(QStringLiteral("b"), 0, 2));
    for (int i = 0; i < 10000 && keepGoing(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    walking = false;
    return BranchScanResult{};
  };
  EXPECT_THROW(runBranchScan(
                   walk, 1, [](QList<BranchRow> &&) { throw std::runtime_error("no room for the rows"); },
                   [] { return true; }),
               std::runtime_error);
  EXPECT_FALSE(walking);
}

TEST(BranchFilesModelRows, ListsAppendedAreNumberedOnInTheirOrder) {
  BranchFilesModel model;
  QList<std::pair<int, int>> inserted;
  QObject::connect(&model, &QAbstractItemModel::rowsInserted, [&](const QModelIndex &, int first, int last) {
    inserted.push_back({first, last});
  });
  model.append(madeRows(QStringLiteral("r"), 0, 2));
  model.append({});
  model.append(madeRows(QStringLiteral("r"), 2, 5));
  EXPECT_EQ(namesOf(model.rows()), (QStringList{"r0", "r1", "r2", "r3", "r4"}));
  EXPECT_EQ(inserted, (QList<std::pair<int, int>>{{0, 1}, {2, 4}}));
  EXPECT_EQ(model.data(model.index(3, 0), Qt::DisplayRole).toString(), "4");
  EXPECT_EQ(model.data(model.index(3, 1), Qt::DisplayRole).toString(), "r3");
  model.clear();
  model.append(madeRows(QStringLiteral("s"), 0, 1));
  EXPECT_EQ(namesOf(model.rows()), QStringList{"s0"});
}

TEST(BranchInfoText, CorruptNamesByRule) {
  const struct {
    const char *text;
    NameRule rule;
    const char *allowed;
    bool corrupt;
  } cases[] = {
      {"/data/report-1.txt", NameRule::Name, "", true},
      {"/data/report-1.txt", NameRule::Name, "-", false},
      {"/data/report 1.txt", NameRule::Name, "", false},
      {"/home/data", NameRule::Path, "", false},
      {"C:/data", NameRule::Path, "", false},
      {"/home/my_data", NameRule::Path, "", true},
      {"/home/d\xc3\xa9j\xc3\xa0", NameRule::Path, "", true},
      {"/bad:name/ok.txt", NameRule::Name, "", false},
  };
  for (const auto &c : cases)
    EXPECT_EQ(IsCorruptName(QString::fromUtf8(c.text), c.rule, QString::fromUtf8(c.allowed)), c.corrupt) << c.text;
  EXPECT_EQ(pathOfCorruptEntry(zeroSizeEntry("/a/b c")), "/a/b c");
  EXPECT_EQ(zeroSizeEntry("/a"), "/a       ( zero size ! )");
}

TEST(BranchInfoText, SizesAndDriveForms) {
  EXPECT_EQ(branchSizeText(999999), "999,999");
  EXPECT_EQ(branchSizeText(1000000), "1,000,000   ( 1.0 MB )");
  EXPECT_EQ(branchSizeText(123456789), "123,456,789   ( 123.4 MB )");
  EXPECT_EQ(branchSizeText(1000000000), "1,000,000,000   ( 1.0 GB )");
  EXPECT_EQ(branchSizeText(0), "0");
  EXPECT_EQ(driveShortForm("999,999"), "999,999  bytes");
  EXPECT_EQ(driveShortForm("5,000,000"), "5  MB");
  EXPECT_EQ(driveShortForm("500,107,000,000"), "500  GB");
  BranchInfoCounts counts;
  counts.folders = 1;
  counts.files = 2;
  counts.totalBytes = 30;
  BranchReportFacts facts;
  facts.folder = "/x";
  facts.templates = "*.*";
  facts.driveTotal = 500107862016LL;
  facts.driveFree = 7654321LL;
  const QString report = branchInfoReport(counts, facts);
  EXPECT_TRUE(report.startsWith("\r\n No. of folders   1\r\n No. of files       2\r\n Total size         30\r\n"
                                " File template    *.*\r\n\r\n"));
  EXPECT_TRUE(report.contains(" Drive size        500  GB  ( 500,107,000,000 bytes )\r\n")) << report.toStdString();
  EXPECT_TRUE(report.contains(" Used by data    500  GB  ( 500,100,000,000 bytes )\r\n")) << report.toStdString();
  EXPECT_TRUE(report.contains(" Free space       7  MB  ( 7,000,000 bytes )\r\n")) << report.toStdString();
  EXPECT_TRUE(report.contains("  Folder /x\r\n\r\n"));
  EXPECT_FALSE(report.contains("Tree branch"));
}

class BranchInfoWalkTest : public test::ProgramFolderTest {};

TEST_F(BranchInfoWalkTest, TheTreeCountsAndCorruptListsOfABranch) {
  writeFile("Data/A/X/one.txt", "12345");
  writeFile("Data/A/bad-name.txt", "12");
  writeFile("Data/B/empty.txt", "");
  writeFile("Data/B/bad-empty.txt", "");
  writeFile("Data/top.txt", "1");
  // A link to a folder is neither a file nor walked (no loop, no double
  // count).
  ASSERT_EQ(::symlink(QFile::encodeName(path("Data")).constData(), QFile::encodeName(path("Data/B/up")).constData()), 0);
  BranchInfoWalkOptions o;
  BranchInfoCounts c = walkBranchInfo(path("Data"), o);
  EXPECT_EQ(c.folders, 4);
  EXPECT_EQ(c.files, 5);
  EXPECT_EQ(c.totalBytes, 8);
  QStringList tree;
  for (const BranchTreeFolder &f : c.tree) tree << QString(8 * f.depth, ' ') + f.name;
  EXPECT_EQ(tree, (QStringList{"Data", "        A", "                X", "        B"}));

  o.checkNames = o.scanFileNames = o.reportZeroSize = true;
  c = walkBranchInfo(path("Data"), o);
  QStringList corrupt = c.corruptFiles;
  corrupt.sort();
  EXPECT_EQ(corrupt, (QStringList{path("Data/A/bad-name.txt"), path("Data/B/bad-empty.txt"),
                                  zeroSizeEntry(path("Data/B/bad-empty.txt")), zeroSizeEntry(path("Data/B/empty.txt"))}));
  EXPECT_EQ(c.corruptFileCount, 4);
  o.branch = false;
  c = walkBranchInfo(path("Data"), o);
  EXPECT_EQ(c.folders, 1);
  EXPECT_EQ(c.files, 1);
  // Stopped before the first folder: nothing counted, the stop told.
  o.branch = true;
  o.keepGoing = [](const QString &) { return false; };
  c = walkBranchInfo(path("Data"), o);
  EXPECT_TRUE(c.abandoned);
  EXPECT_EQ(c.folders, 0);
}

}  // namespace
}  // namespace vh::shelver
