// The check for over-long names: the entries and their order, the walk over
// links and names that are no text, and the window from VH_Shelver's own
// backup menu with view, find, rename, trash and the clipboard.

#include <QListView>
#include <QTableView>
#include <QScopeGuard>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "common/core/rename_window.h"
#include "common/format_dialogs/text_editor_window.h"
#include "file_manager/backup/name_length_window.h"
#include "file_manager/backup/test_backup_window.h"

namespace vh::shelver {
namespace {

TEST(NameLengthEntries, BracketsRightAlignTheLengthAndFourDigitsWidenThem) {
  const struct {
    int length;
    const char *text;
  } cases[] = {{9, "[  9] p"}, {99, "[ 99] p"}, {123, "[123] p"}, {1000, "[1000] p"}};
  for (const auto &c : cases) EXPECT_EQ(nameLengthText(c.length, QStringLiteral("p")), c.text) << c.length;
  NameLengthEntry gone = nameLengthEntry(QStringLiteral("/a/b"));
  gone.deleted = true;
  EXPECT_EQ(nameLengthText(gone), "[   ] - - - - - -");
}

TEST(NameLengthEntries, TheListRunsByLengthSoAThousandCharactersComeLast) {
  QList<NameLengthEntry> sorted;
  const QString thousand = QStringLiteral("/") + QString(999, QLatin1Char('z'));
  mergeNameLengths(sorted, {nameLengthEntry(thousand), nameLengthEntry(QString(123, QLatin1Char('a')))});
  mergeNameLengths(sorted, {nameLengthEntry(QString(99, QLatin1Char('b'))), nameLengthEntry(QStringLiteral("/c/d/e/f"))});
  mergeNameLengths(sorted, {nameLengthEntry(QStringLiteral("/c/d/e/a")), nameLengthEntry(QString(9, QLatin1Char('q')))});
  QList<int> lengths;
  for (const NameLengthEntry &e : sorted) lengths << e.length;
  EXPECT_EQ(lengths, (QList<int>{8, 8, 9, 99, 123, 1000}));
  EXPECT_EQ(sorted[0].path, "/c/d/e/a") << "equal lengths by path";
  // A letter outside the basic plane is one character, not two.
  EXPECT_EQ(pathCharacters(QStringLiteral("/a/\U0001F600.txt")), 8);
}

TEST(NameLengthEntries, BatchesOfOneBranchMergeInTheOrderOfLengthThenWholePath) {
  // Paths alike in their beginning, some only in a later folder, some of
  // equal length with a letter outside the basic plane.
  const QString top = QStringLiteral("/data/Corpus/");
  const QList<QStringList> batches = {
      {top + "b/x.txt", top + "a/y.txt", top + "a/x.txt"},
      {top + "ab/x.tx", top + "a/\U0001F600.txt", top + "a/z.txt", top + "a/xx.txt"},
      {QStringLiteral("/data/Corpu/a/x.txt"), top + "a/a.txt", top + "b/a.txt"},
  };
  QList<NameLengthEntry> merged, all;
  for (const QStringList &paths : batches) {
    QList<NameLengthEntry> batch;
    for (const QString &p : paths) batch << nameLengthEntry(p);
    all << batch;
    mergeNameLengths(merged, batch);
    QList<NameLengthEntry> expected = all;
    std::stable_sort(expected.begin(), expected.end(), nameLengthLess);
    ASSERT_EQ(merged.size(), expected.size());
    for (qsizetype i = 0; i < merged.size(); ++i) EXPECT_EQ(merged[i].path, expected[i].path) << i;
  }
}

class NameLengthScanTest : public vh::test::ProgramFolderTest {};

TEST_F(NameLengthScanTest, ALinkLoopEndsNamesThatAreNoTextAreNamedAndStopEndsAtOnce) {
  writeFile(QStringLiteral("top/a.txt"), "a");
  writeFile(QStringLiteral("top/sub/longer name.txt"), "bb");
  writeFile(QStringLiteral("top/sub/skip.doc"), "c");
  writeFile(QStringLiteral("top/.hidden.txt"), "hidden");
  const QString top = path(QStringLiteral("top"));
  ASSERT_EQ(::symlink(top.toUtf8().constData(), (top + "/sub/loop").toUtf8().constData()), 0);
  const QByteArray odd = (top + "/sub/").toUtf8() + QByteArray("bad\xff.txt");
  const int fd = ::open(odd.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  QStringList listed;
  int batches = 0;
  const NameLengthScan scan = scanNameLengths(top, QStringLiteral("*.txt"), nullptr,
                                              [&](QList<NameLengthEntry> &&b, const NameLengthProgress &) {
                                                ++batches;
                                                for (const NameLengthEntry &e : b) listed << e.path;
                                              }, 1);
  listed.sort();
  EXPECT_EQ(listed, (QStringList{top + "/a.txt", top + "/sub/longer name.txt"}));
  EXPECT_GE(batches, 2) << "handed over as the walk goes";
  EXPECT_EQ(scan.files, 2);
  EXPECT_EQ(scan.bytes, 3);
  EXPECT_EQ(scan.folders, 2) << "the link back to the top is not walked again";
  ASSERT_EQ(scan.unreadableNames.size(), 1);
  const QString box = nameLengthProblemsText(scan);
  EXPECT_TRUE(box.startsWith("These names are not readable text and are not listed:")) << qPrintable(box);

  // A top folder below a regular file cannot be read: named once.
  const NameLengthScan none = scanNameLengths(top + "/a.txt/below", QStringLiteral("*.*"), nullptr,
                                              [](QList<NameLengthEntry> &&, const NameLengthProgress &) {});
  EXPECT_EQ(none.files, 0);
  EXPECT_EQ(none.unreadableFolders, QStringList{top + "/a.txt/below"});
  EXPECT_EQ(nameLengthProblemsText(none).count(QStringLiteral("below")), 1);

  const std::atomic<bool> stop{true};
  const NameLengthScan stopped = scanNameLengths(top, QStringLiteral("*.*"), &stop,
                                                 [](QList<NameLengthEntry> &&, const NameLengthProgress &) {});
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(stopped.files, 0);
  // The fixture's folder is removed by name, which this one has none of.
  ::unlink(odd.constData());
}

TEST_F(NameLengthScanTest, TheBranchSizeSumsEveryListedFileALinkByWhatItPointsTo) {
  // Many folders, so the sizes are still being summed while the walk goes on.
  qint64 expected = 0;
  for (int i = 0; i < 60; ++i) {
    writeFile(QStringLiteral("top/f%1/a.txt").arg(i), QByteArray(i + 1, 'a'));
    writeFile(QStringLiteral("top/f%1/empty.txt").arg(i), QByteArray());
    expected += i + 1;
  }
  writeFile(QStringLiteral("top/left out.doc"), QByteArray(1000, 'x'));
  const QString top = path(QStringLiteral("top"));
  ASSERT_EQ(::symlink((top + "/f9/a.txt").toUtf8().constData(), (top + "/link.txt").toUtf8().constData()), 0);
  expected += 10;
  qint64 listed = 0;
  const NameLengthScan scan = scanNameLengths(top, QStringLiteral("*.txt"), nullptr,
                                              [&](QList<NameLengthEntry> &&b, const NameLengthProgress &) { listed += b.size(); }, 1);
  EXPECT_EQ(scan.files, 121);
  EXPECT_EQ(listed, 121);
  EXPECT_EQ(scan.bytes, expected);
  EXPECT_EQ(scan.folders, 61);
}

TEST_F(NameLengthScanTest, ALinkIsListedByItsOwnPathAsTheBackupCopiesItAndNeverFollowed) {
  writeFile(QStringLiteral("top/a.txt"), "a");
  writeFile(QStringLiteral("top/real/inside.txt"), "in");
  writeFile(QStringLiteral("elsewhere/far.txt"), "far");
  const QString top = path(QStringLiteral("top"));
  // A link to a folder outside the branch, one to a folder inside it, one
  // to a file and one to nothing: each is one entry of its own path.
  const struct {
    const char *target, *name;
  } links[] = {{"../elsewhere", "out"}, {"real", "again"}, {"a.txt", "to a"}, {"gone/nothing.txt", "dangling"}};
  for (const auto &l : links)
    ASSERT_EQ(::symlink(l.target, (top + "/" + QString::fromLatin1(l.name)).toUtf8().constData()), 0) << l.name;
  QStringList listed;
  const NameLengthScan scan = scanNameLengths(top, QStringLiteral("*.*"), nullptr,
                                              [&](QList<NameLengthEntry> &&b, const NameLengthProgress &) {
                                                for (const NameLengthEntry &e : b) listed << e.path;
                                              });
  listed.sort();
  EXPECT_EQ(listed, (QStringList{top + "/a.txt", top + "/again", top + "/dangling", top + "/out", top + "/real/inside.txt",
                                 top + "/to a"}));
  EXPECT_EQ(scan.files, 6);
  EXPECT_EQ(scan.folders, 2);
}

// The drive is mounted in a mount namespace of the test's own.
TEST_F(NameLengthScanTest, ADriveMountedInsideTheBranchIsLeftOutAsTheBackupLeavesItOut) {
  if (!test::inOwnMountNamespace()) return;
  writeFile(QStringLiteral("top/a.txt"), "a");
  const QString top = path(QStringLiteral("top"));
  ASSERT_TRUE(QDir().mkpath(top + "/usb"));
  ASSERT_EQ(::mount("tmpfs", QFile::encodeName(top + "/usb").constData(), "tmpfs", 0, "size=1m"), 0) << std::strerror(errno);
  auto unmount = qScopeGuard([&] { ::umount2(QFile::encodeName(top + "/usb").constData(), MNT_DETACH); });
  writeFile(QStringLiteral("top/usb/on the drive.txt"), "on the drive");
  QStringList listed;
  const NameLengthScan scan = scanNameLengths(top, QStringLiteral("*.*"), nullptr,
                                              [&](QList<NameLengthEntry> &&b, const NameLengthProgress &) {
                                                for (const NameLengthEntry &e : b) listed << e.path;
                                              });
  EXPECT_EQ(listed, QStringList{top + "/a.txt"});
  EXPECT_EQ(scan.folders, 1);
  EXPECT_EQ(scan.bytes, 1);
}

class NameLengthWindowTest : public BackupWindowTest {
 protected:
  void SetUp() override {
    BackupWindowTest::SetUp();
    installNameLengthCommand(*window);
  }
  void TearDown() override {
    frmCheckNameLength::setRunner({});
    frmRenFile::setRunner({});
    BackupWindowTest::TearDown();
  }
  static QStringList texts(frmCheckNameLength &w) {
    QStringList out;
    for (const NameLengthEntry &e : w.model().entries()) out << nameLengthText(e);
    return out;
  }
};

TEST_F(NameLengthWindowTest, TheMenuCommandListsTheBranchRenamesAndTrashesTheLongOnes) {
  const QString longName = QString(60, QLatin1Char('L')) + QStringLiteral(".txt");
  ASSERT_TRUE(test::makeBackupFile(c + "/Data/Sub/" + longName, "long", jan2));
  window->txtSearchSpec->setCurrentText(QStringLiteral("*.txt"));
  QAction *check = menuCommand(QStringLiteral("Chec&k for overlong names    ( Alt-L )"));
  ASSERT_NE(check, nullptr);
  bool ran = false;
  QStringList before, afterRename;
  QString caption, clip;
  frmCheckNameLength::setRunner([&](frmCheckNameLength &w) {
    ran = true;
    EXPECT_EQ(w.windowTitle(), "Top folder: " + c + "/Data");
    w.show();
    QApplication::processEvents();
    ASSERT_TRUE(w.scanned());
    before = texts(w);
    caption = w.windowTitle();
    const int last = w.model().rowCount() - 1;
    ASSERT_GE(last, 0);
    EXPECT_TRUE(w.model().entry(last).checked) << "the longest path is checked";
    EXPECT_EQ(w.currentRow(), last);

    // Find starts after the current entry and does not wrap.
    w.setCurrentRow(0);
    prompts().queueInput(QStringLiteral("report"));
    w.FindInList();
    EXPECT_EQ(prompts().inputs.last().prompt, "Enter string to find in list.");
    const int found = w.currentRow();
    EXPECT_TRUE(w.model().entry(found).path.endsWith("report.txt"));
    EXPECT_TRUE(w.model().entry(found).checked);

    // Rename the longest to a short name: the entry follows it in place.
    w.setCurrentRow(last);
    frmRenFile::setRunner([](frmRenFile &r) {
      r.Text2->setText(QStringLiteral("short.txt"));
      r.AcceptNewName();
    });
    QTest::keyClick(w.AllFiles, Qt::Key_F2);
    afterRename = texts(w);

    // The renamed file to the trash: gone, so the entry becomes a gap.
    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);
    QTest::keyClick(w.AllFiles, Qt::Key_Delete);
    ASSERT_EQ(prompts().messages.size(), 1);
    EXPECT_EQ(prompts().messages[0].text, "Delete this file ?\r\n\r\n" + c + "/Data/Sub/short.txt");
    EXPECT_EQ(prompts().messages[0].defaultButton, 2);
    EXPECT_EQ(nameLengthText(w.model().entry(last)), "[   ] - - - - - -");
    EXPECT_TRUE(QFile::exists(path("home/Trash/files/short.txt")));

    // A file gone behind the window's back: the trash cannot take it, the
    // box says so and the entry stays as it was.
    w.setCurrentRow(0);
    const QString first = w.model().entry(0).path;
    ASSERT_TRUE(QFile::remove(first));
    prompts().messages.clear();
    prompts().queueAnswer(mb::Yes);
    w.DeleteFile();
    ASSERT_EQ(prompts().messages.size(), 2);
    EXPECT_TRUE(prompts().messages[1].text.contains(QStringLiteral("does not exist"))) << qPrintable(prompts().messages[1].text);
    EXPECT_FALSE(w.model().entry(0).deleted);

    // The checked entries, with their brackets, to the clipboard.
    w.DeselectAll();
    w.model().setChecked(1, true);
    prompts().messages.clear();
    w.ClipNames();
    clip = QApplication::clipboard()->text();
    EXPECT_EQ(prompts().messages.size(), 1);
    w.close();
  });
  check->trigger();
  ASSERT_TRUE(ran);
  const auto entry = [this](const QString &rest) { return nameLengthText(int(c.size() + rest.size()), c + rest); };
  const QStringList expected{entry("/Data/old.txt"), entry("/Data/empty.txt"), entry("/Data/report.txt"),
                             entry("/Data/Sub/report.txt"), entry("/Data/Sub/" + longName)};
  EXPECT_EQ(before, expected);
  EXPECT_EQ(caption, "Branch: " + c + "/Data   [ 5 files in 3 folders; file template: *.txt; branch size: " +
                         QString::number(11 + 14 + 0 + 23 + 4) + " bytes ]");
  ASSERT_EQ(afterRename.size(), 5);
  EXPECT_EQ(afterRename[4], entry("/Data/Sub/short.txt")) << "renamed in place, not sorted again";
  EXPECT_EQ(clip, expected[1] + "\r\n");
  EXPECT_TRUE(QFile::exists(c + "/Data/Sub/report.txt"));
}

TEST_F(NameLengthWindowTest, ClosingTheWindowDuringTheWalkStopsItAndClosesItOnceTheWalkHasEnded) {
  bool closedDuringWalk = false, scanned = false, visibleAfter = true;
  frmCheckNameLength::setRunner([&](frmCheckNameLength &w) {
    // The first batch reaches the list while the walk still runs.
    QObject::connect(&w.model(), &QAbstractItemModel::modelReset, &w, [&w, &closedDuringWalk] {
      if (closedDuringWalk || !w.scanning()) return;
      closedDuringWalk = true;
      w.close();
    });
    w.show();
    QApplication::processEvents();
    scanned = w.scanned();
    visibleAfter = w.isVisible();
  });
  QAction *check = menuCommand(QStringLiteral("Chec&k for overlong names    ( Alt-L )"));
  ASSERT_NE(check, nullptr);
  check->trigger();
  EXPECT_TRUE(closedDuringWalk);
  EXPECT_TRUE(scanned);
  EXPECT_FALSE(visibleAfter) << "the close asked for during the walk is not forgotten";
}

TEST_F(NameLengthWindowTest, AltLInTheFileListOpensTheCheckAndAnEmptyBranchGivesAnEmptyList) {
  window->txtSearchSpec->setCurrentText(QStringLiteral("*.none"));
  int rows = -1;
  QString caption;
  frmCheckNameLength::setRunner([&](frmCheckNameLength &w) {
    w.StartScan();
    rows = w.model().rowCount();
    caption = w.windowTitle();
  });
  window->dirListView->setFocus();
  QTest::keyClick(window->dirListView, Qt::Key_L, Qt::AltModifier);
  EXPECT_EQ(rows, 0);
  EXPECT_EQ(caption, "Branch: " + c + "/Data   [ 0 files in 3 folders; file template: *.none; branch size: 0 bytes ]");
  EXPECT_TRUE(prompts().messages.isEmpty());
}


TEST_F(NameLengthWindowTest, LinksAreEntriesThatViewCannotOpenThatAddNothingToTheBranchSizeAndGoToTheTrashAsThemselves) {
  ASSERT_TRUE(test::makeBackupFile(path("Elsewhere/far.txt"), QByteArray(5000, 'f'), jan2));
  ASSERT_EQ(::symlink(path("Elsewhere").toUtf8().constData(), (c + "/Data/far").toUtf8().constData()), 0);
  ASSERT_EQ(::symlink("gone.txt", (c + "/Data/dangling").toUtf8().constData()), 0);
  int opened = 0;
  bool danglingGone = false;
  text_editor::frm_RTF_ASC::setRunner([&](text_editor::frm_RTF_ASC &t) {
    ++opened;
    t.close();
  });
  QStringList entries;
  QString caption;
  frmCheckNameLength::setRunner([&](frmCheckNameLength &w) {
    w.show();
    QApplication::processEvents();
    entries = texts(w);
    caption = w.windowTitle();
    for (int row = 0; row < w.model().rowCount(); ++row)
      if (w.model().entry(row).path == c + "/Data/far") w.setCurrentRow(row);
    prompts().messages.clear();
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QStringLiteral("&View current file")) a->trigger();
    // A link that leads nowhere goes to the trash as itself.
    for (int row = 0; row < w.model().rowCount(); ++row)
      if (w.model().entry(row).path == c + "/Data/dangling") w.setCurrentRow(row);
    prompts().queueAnswer(mb::Yes);
    for (QAction *a : w.findChildren<QAction *>())
      if (a->text() == QStringLiteral("&Delete selected file(s)")) a->trigger();
    danglingGone = w.model().entry(w.currentRow()).deleted && !QFileInfo(c + "/Data/dangling").isSymLink();
    w.close();
  });
  menuCommand(QStringLiteral("Chec&k for overlong names    ( Alt-L )"))->trigger();
  text_editor::frm_RTF_ASC::setRunner({});
  EXPECT_TRUE(entries.contains(nameLengthText(int(c.size() + 9), c + "/Data/far"))) << qPrintable(entries.join('\n'));
  EXPECT_FALSE(caption.contains(QStringLiteral("far.txt")));
  // report, old, empty, Sub/report, Sub/deep, notabak, x.bak, mytemp.doc,
  // Templates/letter.doc and the two links; the links add no bytes.
  EXPECT_TRUE(caption.contains(QStringLiteral("[ 11 files in 3 folders; file template: *.*; branch size: ") +
                               QString::number(11 + 14 + 0 + 23 + 12 + 11 + 8 + 9 + 16) + QStringLiteral(" bytes ]")))
      << qPrintable(caption);
  ASSERT_EQ(prompts().messages.size(), 2);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")))
      << qPrintable(prompts().messages[0].text);
  EXPECT_EQ(opened, 0) << "no window opened on a folder";
  EXPECT_EQ(prompts().messages[1].text, "Delete this file ?\r\n\r\n" + c + "/Data/dangling");
  EXPECT_TRUE(danglingGone);
  EXPECT_TRUE(QFileInfo(path("home/Trash/files/dangling")).isSymLink());
}

}  // namespace
}  // namespace vh::shelver
