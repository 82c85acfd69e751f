#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTreeView>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/test_write_limit.h"
#include "common/platform/system/units.h"
#include "common/testing/event_wait.h"
#include "common/testing/program_folder_fixture.h"
#include "common/testing/shipped_settings_layer.h"
#include "common/testing/user_close.h"
#include "unicode_explorer/folder_listing.h"
#include "unicode_explorer/glyphatlas_settings.h"
#include "unicode_explorer/glyphatlas_window.h"
#include "unicode_explorer/item_commands.h"
#include "unicode_explorer/view_modes.h"

namespace vh::glyphatlas {
namespace {

const QString kGreek = QStringLiteral("Αλφάβητο.txt");
const QString kCyrillic = QStringLiteral("Жизнь");
const QString kCjk = QStringLiteral("漢字フォルダ");
const QString kArabic = QStringLiteral("مرحبا.md");
const QString kEmoji = QStringLiteral("🌍 world.png");

class GlyphAtlasTest : public vh::test::ProgramFolderTest {
 protected:
  QList<QUrl> opened;
  void SetUp() override {
    ProgramFolderTest::SetUp();
    setUrlOpener([this](const QUrl &u) {
      opened << u;
      return true;
    });
  }
  void TearDown() override {
    setUrlOpener({});
    setFontDialog(nullptr);
    ProgramFolderTest::TearDown();
  }
  // A folder of mixed-script names: two folders and three files.
  QString mixedFolder() {
    const QString root = path(QStringLiteral("mixed"));
    QDir().mkpath(root + QLatin1Char('/') + kCyrillic + QStringLiteral("/inner"));
    QDir().mkpath(root + QLatin1Char('/') + kCjk);
    for (const QString &f : {kGreek, kArabic, kEmoji}) writeFile(QStringLiteral("mixed/") + f, "x");
    return root;
  }
  static bool waitForListing(frmMain &w) {
    if (!w.listModel()->busy()) return true;
    QSignalSpy spy(w.listModel(), &FolderListModel::listingFinished);
    return spy.wait(10000);
  }
  // Every URL the program hands the desktop is kept in `opened`; the
  // desktop's answer is given.
  void desktopAnswers(std::function<bool(const QUrl &)> answer) {
    setUrlOpener([this, answer = std::move(answer)](const QUrl &u) {
      opened << u;
      return answer(u);
    });
  }
  // The window started on a folder, with that folder saved as the last
  // one; true once the folder is listed.
  bool startOn(frmMain &w, const QString &folderPath) {
    writeSettingsFor(folderPath);
    w.startUp(folderPath);
    w.show();
    return waitForListing(w);
  }
  static QStringList shownNames(const FolderListModel &m) {
    QStringList names;
    for (int r = 0; r < m.rowCount(); ++r) names << m.data(m.index(r, ColName), Qt::DisplayRole).toString();
    return names;
  }
  static QAction *action(QMenu *menu, const QString &caption) {
    for (QAction *a : menu->actions())
      if (a->text() == caption) return a;
    return nullptr;
  }
  void writeSettingsFor(const QString &folderPath, int startView = 0, int splitter = 200) {
    QByteArray bytes = "first line\r\n0\r\n0\r\n0\r\n0\r\n" + folderPath.toUtf8() + "\r\n" + QByteArray::number(splitter) +
                       "\r\n\r\n0\r\n0\r\n\r\n0\r\n0\r\n" + QByteArray::number(startView) + "\r\n0\r\n";
    writeFile(QStringLiteral("GlyphAtlas.ini"), bytes);
  }
};

// --- Settings ---

TEST_F(GlyphAtlasTest, CommentAndSectionLinesTakeNoPosition) {
  writeFile(QStringLiteral("GlyphAtlas.ini"),
            ";comment\r\n[Section]\r\n\r\n1200\r\n;between\r\n300\r\n9000\r\n12000\r\n/data\r\n250\r\nDejaVu Sans\r\n"
            "11\r\n-1\r\nDejaVu Serif\r\n99999\r\n0\r\n2\r\n180\r\n");
  PositionalSettings s(line::Count);
  declareGlyphAtlasSettings(s);
  ReadParameterFile(s);
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(s.text(line::FirstLine), QString()) << "an empty first line counts as line 1";
  EXPECT_EQ(s.number(line::Top), 1200);
  EXPECT_EQ(s.number(line::Left), 300);
  EXPECT_EQ(s.text(line::LastFolder), QStringLiteral("/data"));
  EXPECT_EQ(s.number(line::TreeFontBold), -1);
  EXPECT_EQ(s.number(line::ListFontSize), 0) << "a number too large for its line leaves the default";
  EXPECT_EQ(s.number(line::StartView), 2);
  EXPECT_EQ(s.number(line::FirstColumnWidth), 180);
  ASSERT_TRUE(SaveParameterFile(s));
  const QByteArray written = readFile(QStringLiteral("GlyphAtlas.ini"));
  EXPECT_TRUE(written.startsWith("\r\n1200\r\n300\r\n")) << written.constData();
  EXPECT_FALSE(written.contains(';'));
  EXPECT_EQ(written.count("\r\n"), 15);
}

TEST_F(GlyphAtlasTest, AFolderOutsideTheCodePageSurvivesTheSettingsFile) {
  const QString unicodeFolder = path(kCjk + QStringLiteral(" ") + kEmoji);
  PositionalSettings s(line::Count);
  declareGlyphAtlasSettings(s);
  s.setValue(line::LastFolder, unicodeFolder);
  ASSERT_TRUE(SaveParameterFile(s));
  PositionalSettings back(line::Count);
  declareGlyphAtlasSettings(back);
  ReadParameterFile(back);
  EXPECT_EQ(back.text(line::LastFolder), unicodeFolder);
}

TEST_F(GlyphAtlasTest, FontsAreWholePointsAndBoldIsMinusOne) {
  PositionalSettings s(line::Count);
  declareGlyphAtlasSettings(s);
  QFont f(QStringLiteral("DejaVu Sans"));
  f.setPointSizeF(10.5);
  f.setBold(true);
  storeFont(s, line::TreeFontName, f);
  EXPECT_EQ(s.number(line::TreeFontSize), 10) << "halves go to the even neighbour";
  EXPECT_EQ(s.number(line::TreeFontBold), -1);
  const QFont designed(QStringLiteral("Designed"), 9);
  EXPECT_EQ(savedFont(PositionalSettings(line::Count), line::ListFontName, designed), designed)
      << "no saved font keeps the designed one";
  const QFont back = savedFont(s, line::TreeFontName, designed);
  EXPECT_EQ(back.pointSize(), 10);
  EXPECT_TRUE(back.bold());
}

TEST_F(GlyphAtlasTest, MissingAndUnwritableSettingsFiles) {
  PositionalSettings s(line::Count);
  declareGlyphAtlasSettings(s);
  ReadParameterFile(s);
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(settingsPath()));
  prompts().clear();
  QDir(folder()).mkdir(QStringLiteral("GlyphAtlas.ini"));
  EXPECT_FALSE(SaveParameterFile(s));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot save this file :")));
}

TEST_F(GlyphAtlasTest, SettingsThatCouldNotBeReadAreLeftAsTheyAreAtTheClose) {
  ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), settingsPath()));
  frmMain w;
  w.startUp(QString());
  w.show();
  prompts().clear();
  w.close();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("could not be read when the program started")))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(QFileInfo(settingsPath()).symLinkTarget(), QStringLiteral("/proc/self/mem"));
}

TEST_F(GlyphAtlasTest, TheShippedSettingsStartWithoutAWordAndAMissingFileIsNamedUnderTheProgramsName) {
  ASSERT_TRUE(test::layShippedSettings(QStringLiteral("GlyphAtlas"), folder()));
  EXPECT_FALSE(readFile("GlyphAtlas.ini").contains(QFile::encodeName(folder())));
  {
    frmMain w;
    w.startUp(QString());
    EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  }
  ASSERT_TRUE(QFile::remove(path("GlyphAtlas.ini")));
  const test::ProgramTitleScope title(QStringLiteral("GlyphAtlas"));
  frmMain w;
  w.startUp(QString());
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(settingsPath()));
  EXPECT_EQ(prompts().messages[0].title, "GlyphAtlas");
}

// --- The folder reading ---

TEST_F(GlyphAtlasTest, MixedScriptsAreReadWholeAndSortedFoldersFirst) {
  const FolderReading r = readFolder(mixedFolder());
  ASSERT_TRUE(r.readable);
  QStringList names;
  for (const FolderEntry &e : r.entries) names << e.name;
  ASSERT_EQ(names.size(), 5);
  EXPECT_EQ(QSet<QString>(names.begin(), names.begin() + 2), (QSet<QString>{kCyrillic, kCjk}));
  EXPECT_TRUE(r.entries[0].isFolder && r.entries[1].isFolder && !r.entries[2].isFolder);
  EXPECT_TRUE(names.contains(kEmoji));
  EXPECT_FALSE(readFolder(path(QStringLiteral("no such folder"))).readable);
}

TEST_F(GlyphAtlasTest, NamesThatAreNotUtf8AreMarkedAndNeverHandled) {
  const QString root = path(QStringLiteral("bad"));
  QDir().mkpath(root);
  const QByteArray raw = QFile::encodeName(root) + "/caf\xe9.txt";
  const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  // A file whose name is the lossy decoding must never be touched instead.
  const QString lookalike = root + QStringLiteral("/caf\uFFFD.txt");
  writeFile(QStringLiteral("bad/caf\uFFFD.txt"), "keep");

  const FolderReading r = readFolder(root);
  ASSERT_EQ(r.entries.size(), 2);
  const FolderEntry &bad = r.entries[0].validName ? r.entries[1] : r.entries[0];
  EXPECT_FALSE(bad.validName);
  EXPECT_TRUE(markedName(bad).endsWith(QStringLiteral("[name not in UTF-8]")));
  EXPECT_EQ(entryPathBytes(root, bad), raw);

  frmMain w;
  w.startUp(root);
  w.show();
  ASSERT_TRUE(waitForListing(w));
  const int row = w.listModel()->rowOfName(bad.name);
  ASSERT_GT(row, 0);
  EXPECT_EQ(w.listModel()->pathOf(row), QString());
  prompts().clear();
  w.SelectRows({row});
  w.listContextMenu();
  QMenu *menu = w.listContextMenu();
  action(menu, QStringLiteral("Move to tras&h"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This name is not valid UTF-8")));
  EXPECT_TRUE(QFile::exists(lookalike));
  EXPECT_EQ(::access(raw.constData(), F_OK), 0);
  w.close();
  ::unlink(raw.constData());
}

// --- The window ---

// Such a name is given a name that is UTF-8 through Rename, by its bytes;
// the lookalike the lossy text names stays as it is.
TEST_F(GlyphAtlasTest, ANameThatIsNotUtf8IsRenamedByItsBytes) {
  writeFile(QStringLiteral("ren/caf\uFFFD.txt"), "keep");
  const QByteArray raw = QFile::encodeName(path(QStringLiteral("ren"))) + "/caf\xe9.txt";
  const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, "mine", 4), 4);
  ::close(fd);
  frmMain w;
  ASSERT_TRUE(startOn(w, path(QStringLiteral("ren"))));
  const auto invalidRow = [&w] {
    for (int r = 0; r < w.listModel()->rowCount(); ++r)
      if (const FolderEntry *e = w.listModel()->entry(r); e && !e->validName) return r;
    return -1;
  };
  const int row = invalidRow();
  ASSERT_GT(row, 0);
  // The lossy text as offered leaves the name; a name taken is refused; a
  // name of its own renames it.
  w.SelectRows({row});
  prompts().queueInput(QStringLiteral("caf\uFFFD.txt"));
  action(w.listContextMenu(), QStringLiteral("Rena&me"))->trigger();
  EXPECT_EQ(::access(raw.constData(), F_OK), 0);
  EXPECT_TRUE(prompts().messages.isEmpty());
  writeFile(QStringLiteral("ren/caf\uFFFD.txt "), "taken");
  w.SelectRows({row});
  prompts().clear();
  prompts().queueInput(QStringLiteral("caf\uFFFD.txt "));
  action(w.listContextMenu(), QStringLiteral("Rena&me"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("The folder already holds an item named")));
  EXPECT_EQ(readFile(QStringLiteral("ren/caf\uFFFD.txt ")), "taken");
  // The new file shows in the list before the next rename.
  ASSERT_TRUE(vh::test::waitUntil([&] { return w.listModel()->rowCount() == 4 && !w.listModel()->busy(); }));
  ASSERT_GT(invalidRow(), 0);
  w.SelectRows({invalidRow()});
  prompts().queueInput(QStringLiteral("café.txt"));
  action(w.listContextMenu(), QStringLiteral("Rena&me"))->trigger();
  EXPECT_NE(::access(raw.constData(), F_OK), 0);
  EXPECT_EQ(readFile(QStringLiteral("ren/café.txt")), "mine");
  EXPECT_EQ(readFile(QStringLiteral("ren/caf\uFFFD.txt")), "keep");
  w.close();
}


// Another file manager names such a file by its bytes: its decoded text
// names the lookalike, which a cut and paste would move in its place.
TEST_F(GlyphAtlasTest, AClipboardFileWhoseNameIsNotUtf8IsNotPastedInPlaceOfItsLookalike) {
  QDir().mkpath(path(QStringLiteral("clip/dst")));
  writeFile(QStringLiteral("clip/src/caf\uFFFD.txt"), "keep");
  const QByteArray raw = QFile::encodeName(path(QStringLiteral("clip/src"))) + "/caf\xe9.txt";
  const int fd = ::open(raw.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  auto *data = new QMimeData;
  const QUrl url = fileUrlOfBytes(raw);
  data->setUrls({url});
  data->setData(QStringLiteral("x-special/gnome-copied-files"), "cut\n" + url.toEncoded());
  QApplication::clipboard()->setMimeData(data);

  frmMain w;
  ASSERT_TRUE(startOn(w, path(QStringLiteral("clip/dst"))));
  QAction *paste = action(w.listContextMenu(), QStringLiteral("&Paste"));
  ASSERT_TRUE(paste->isEnabled());
  paste->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("[name not in UTF-8]: its name is not valid UTF-8")))
      << prompts().messages[0].text.toStdString();
  EXPECT_EQ(readFile(QStringLiteral("clip/src/caf\uFFFD.txt")), "keep");
  EXPECT_EQ(::access(raw.constData(), F_OK), 0);
  EXPECT_TRUE(QDir(path(QStringLiteral("clip/dst"))).isEmpty());
  w.close();
  QApplication::clipboard()->clear();
  ::unlink(raw.constData());
}


// The command line's text is lossy for such a name; its bytes name it.
TEST_F(GlyphAtlasTest, ACommandLineFolderWhoseNameIsNotUtf8OpensByItsBytes) {
  const QString root = path(QStringLiteral("argv"));
  QDir().mkpath(root);
  const QByteArray bad = QFile::encodeName(root) + "/\xe9t\xe9";
  ASSERT_EQ(::mkdir(bad.constData(), 0755), 0);
  writeFile(QStringLiteral("argv/\uFFFDt\uFFFD/decoy.txt"), "keep");
  writeSettingsFor(path(QStringLiteral("argv")));
  frmMain w;
  w.startUp(QFile::decodeName(bad), bad);
  w.show();
  ASSERT_TRUE(waitForListing(w));
  EXPECT_EQ(w.listModel()->folderBytes(), bad);
  EXPECT_EQ(shownNames(*w.listModel()), QStringList{".."});
  EXPECT_TRUE(prompts().messages.isEmpty()) << prompts().messages.value(0).text.toStdString();
  w.close();
  ::rmdir(bad.constData());

  // Gone, it is named, and the folder its lossy text names is not opened
  // in its place.
  prompts().clear();
  frmMain again;
  again.startUp(QFile::decodeName(bad), bad);
  again.show();
  ASSERT_TRUE(waitForListing(again));
  EXPECT_EQ(again.currentFolder(), path(QStringLiteral("argv")));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(QStringLiteral("[name not in UTF-8]")));
  again.close();
}


// A folder whose name is not UTF-8 opens by its bytes in either form of the
// list, its files go to the desktop as the files they are, and nothing is
// done to the folder that its lossy name would name.
TEST_F(GlyphAtlasTest, AFolderWhoseNameIsNotUtf8OpensByItsBytesInEveryView) {
  const QString root = path(QStringLiteral("bytes"));
  QDir().mkpath(root);
  const QByteArray bad = QFile::encodeName(root) + "/b\xff" "d";
  ASSERT_EQ(::mkdir(bad.constData(), 0755), 0);
  const QByteArray inner = bad + QByteArray("/inner.txt");
  const int fd = ::open(inner.constData(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ::close(fd);
  // The folder the lossy name names, which must never be listed or filled.
  writeFile(QStringLiteral("bytes/b\uFFFDd/decoy.txt"), "keep");
  writeFile(QStringLiteral("pasted.txt"), "x");

  frmMain w;
  ASSERT_TRUE(startOn(w, root));
  const auto rowOfBytes = [&w](const QByteArray &raw) {
    for (int r = 0; r < w.listModel()->rowCount(); ++r)
      if (const FolderEntry *e = w.listModel()->entry(r); e && e->rawName == raw) return r;
    return -1;
  };
  const int badRow = rowOfBytes("b\xff" "d");
  ASSERT_GT(badRow, 0);
  w.SelectRows({badRow});
  action(w.listContextMenu(), QStringLiteral("&Open"))->trigger();
  ASSERT_TRUE(waitForListing(w));
  EXPECT_EQ(w.listModel()->folderBytes(), bad);
  EXPECT_EQ(shownNames(*w.listModel()), (QStringList{"..", "inner.txt"}));
  EXPECT_TRUE(w.txtFullPath->text().endsWith(QStringLiteral("[name not in UTF-8]")));
  EXPECT_TRUE(prompts().messages.isEmpty());

  w.ActivateRow(1);
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0].toEncoded(), "file://" + inner.toPercentEncoding("/"));

  // A command that names its items by their paths is refused, and the
  // paste goes nowhere.
  w.SelectRows({1});
  action(w.listContextMenu(), QStringLiteral("Move to tras&h"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("This name is not valid UTF-8")));
  EXPECT_EQ(::access(inner.constData(), F_OK), 0);
  QApplication::clipboard()->setMimeData(fileClipboardData({path(QStringLiteral("pasted.txt"))}, false));
  action(w.listContextMenu(), QStringLiteral("&Paste"))->trigger();
  EXPECT_EQ(prompts().messages.size(), 2);
  EXPECT_FALSE(QFile::exists(root + QStringLiteral("/b\uFFFDd/pasted.txt")));
  EXPECT_NE(::access(QByteArray(bad + QByteArray("/pasted.txt")).constData(), F_OK), 0);
  QApplication::clipboard()->clear();

  // The thumbnails view: Enter on ".." goes up, Enter on the folder opens it.
  w.cmdThumbnails->click();
  w.SelectRows({0});
  QTest::keyClick(w.ExLvwIcons, Qt::Key_Return);
  ASSERT_TRUE(waitForListing(w));
  EXPECT_EQ(w.currentFolder(), root);
  EXPECT_TRUE(w.listModel()->folderNameValid());
  w.SelectRows({rowOfBytes("b\xff" "d")});
  QTest::keyClick(w.ExLvwIcons, Qt::Key_Return);
  ASSERT_TRUE(waitForListing(w));
  EXPECT_EQ(w.listModel()->folderBytes(), bad);
  EXPECT_EQ(shownNames(*w.listModel()), (QStringList{"..", "inner.txt"}));

  // Closed there, the folder above it, which has a name, opens next time.
  w.close();
  PositionalSettings saved(line::Count);
  declareGlyphAtlasSettings(saved);
  saved.readFile(path(QStringLiteral("GlyphAtlas.ini")));
  EXPECT_EQ(saved.text(line::LastFolder), root);
  ::unlink(inner.constData());
  ::rmdir(bad.constData());
}


TEST_F(GlyphAtlasTest, ListsAMixedScriptFolderAndGoesUpAndIntoFolders) {
  const QString root = mixedFolder();
  frmMain w;
  w.startUp(root);
  w.show();
  ASSERT_TRUE(waitForListing(w));
  EXPECT_EQ(w.txtFullPath->text(), QDir::toNativeSeparators(root));
  const QStringList names = shownNames(*w.listModel());
  ASSERT_EQ(names.size(), 6);
  EXPECT_EQ(names[0], QStringLiteral(".."));
  EXPECT_EQ(w.listModel()->data(w.listModel()->index(0, 0), Qt::ToolTipRole).toString(),
            QStringLiteral("Go to parent folder"));
  for (const QString &n : {kGreek, kCyrillic, kCjk, kArabic, kEmoji}) EXPECT_TRUE(names.contains(n)) << n.toStdString();

  // "Open" from the context menu on one folder lists it here.
  w.SelectRows({w.listModel()->rowOfName(kCyrillic)});
  QMenu *menu = w.listContextMenu();
  action(menu, QStringLiteral("&Open"))->trigger();
  ASSERT_TRUE(waitForListing(w));
  EXPECT_EQ(w.currentFolder(), root + QLatin1Char('/') + kCyrillic);
  EXPECT_EQ(shownNames(*w.listModel()), (QStringList{"..", "inner"}));
  EXPECT_TRUE(opened.isEmpty());

  // ".." goes up.
  w.ActivateRow(0);
  ASSERT_TRUE(waitForListing(w));
  EXPECT_EQ(w.currentFolder(), root);

  // A file opens in the desktop's program; "Explore" on a file does nothing.
  w.SelectRows({w.listModel()->rowOfName(kGreek)});
  action(w.listContextMenu(), QStringLiteral("&Explore"))->trigger();
  EXPECT_TRUE(opened.isEmpty());
  w.ActivateRow(w.listModel()->rowOfName(kGreek));
  ASSERT_EQ(opened.size(), 1);
  EXPECT_EQ(opened[0], QUrl::fromLocalFile(root + QLatin1Char('/') + kGreek));
  w.close();
}

TEST_F(GlyphAtlasTest, AHiddenFolderOfTheListOpensOnceTheTreeKnowsItsFolder) {
  const QString root = mixedFolder();
  QDir().mkpath(root + QStringLiteral("/.Скрытая/inner"));
  frmMain w;
  w.startUp(root);
  w.show();
  ASSERT_TRUE(waitForListing(w));
  // The tree reads the folder's children as the user opens its branch.
  QSignalSpy loaded(w.treeModel(), &QFileSystemModel::directoryLoaded);
  w.ExTvw->expand(w.treeModel()->index(root));
  ASSERT_TRUE(loaded.wait(10000));
  const int row = w.listModel()->rowOfName(QStringLiteral(".Скрытая"));
  ASSERT_GT(row, 0);
  w.ActivateRow(row);
  ASSERT_TRUE(waitForListing(w));
  EXPECT_EQ(w.currentFolder(), root + QStringLiteral("/.Скрытая"));
  EXPECT_EQ(shownNames(*w.listModel()), (QStringList{"..", "inner"}));
  EXPECT_EQ(w.txtFullPath->text(), QDir::toNativeSeparators(root + QStringLiteral("/.Скрытая")));
  w.close();
}

TEST_F(GlyphAtlasTest, TheOutsetFolderStaysInViewWhileTheTreeReadsFoldersAboveIt) {
  const QString root = path(QStringLiteral("many"));
  const QString outset = root + QStringLiteral("/Я последняя/внутри");
  QDir().mkpath(outset);
  frmMain w;
  w.startUp(outset);
  w.show();
  ASSERT_TRUE(waitForListing(w));
  const QModelIndex branch = w.treeModel()->index(root);
  const auto rowsRead = [&](int rows) {
    QElapsedTimer waited;
    waited.start();
    while (w.treeModel()->rowCount(branch) < rows && waited.elapsed() < 10000) QTest::qWait(20);
    return w.treeModel()->rowCount(branch) >= rows;
  };
  ASSERT_TRUE(rowsRead(1));
  // Folders that come to the tree only now, above the outset folder, as a
  // large branch's folders come in batches after it was made current.
  for (int i = 0; i < 150; ++i) QDir().mkpath(root + QStringLiteral("/Ордер %1").arg(i, 3, 10, QLatin1Char('0')));
  ASSERT_TRUE(rowsRead(151));
  QTest::qWait(100);
  ASSERT_EQ(w.treeModel()->filePath(w.ExTvw->currentIndex()), outset);
  const QRect shown = w.ExTvw->visualRect(w.ExTvw->currentIndex());
  EXPECT_TRUE(w.ExTvw->viewport()->rect().contains(shown.center())) << shown.y();
  w.close();
}

TEST_F(GlyphAtlasTest, AFolderThatCannotBeListedLeavesTreeAndListWhereTheyWere) {
  const QString root = mixedFolder();
  frmMain w;
  w.startUp(root);
  w.show();
  ASSERT_TRUE(waitForListing(w));
  QSignalSpy loaded(w.treeModel(), &QFileSystemModel::directoryLoaded);
  w.ExTvw->expand(w.treeModel()->index(root));
  ASSERT_TRUE(loaded.wait(10000));
  const QModelIndex gone = w.treeModel()->index(root + QLatin1Char('/') + kCjk);
  ASSERT_TRUE(gone.isValid());
  // The folder goes after the tree read it: no one, root included, can list it.
  ASSERT_TRUE(QDir(root + QLatin1Char('/') + kCjk).removeRecursively());
  w.ExTvw->setCurrentIndex(gone);
  EXPECT_EQ(w.treeModel()->filePath(w.ExTvw->currentIndex()), root);
  EXPECT_EQ(w.currentFolder(), root);
  EXPECT_EQ(w.txtFullPath->text(), QDir::toNativeSeparators(root));
  EXPECT_EQ(w.listModel()->rowCount(), 6);
  w.close();
}

TEST_F(GlyphAtlasTest, ItemsMadeOrRemovedOutsideTheProgramShowInTheList) {
  const QString root = mixedFolder();
  frmMain w;
  w.startUp(root);
  w.show();
  ASSERT_TRUE(waitForListing(w));
  w.SelectRows({w.listModel()->rowOfName(kArabic)});
  QSignalSpy listed(w.listModel(), &FolderListModel::listingFinished);
  writeFile(QStringLiteral("mixed/Ново.txt"), "new");
  ASSERT_TRUE(QFile::remove(root + QLatin1Char('/') + kGreek));
  ASSERT_TRUE(listed.wait(10000));
  EXPECT_GT(w.listModel()->rowOfName(QStringLiteral("Ново.txt")), 0);
  EXPECT_EQ(w.listModel()->rowOfName(kGreek), -1);
  EXPECT_EQ(w.selectedRows(), QList<int>{w.listModel()->rowOfName(kArabic)}) << "the selection stays";
  w.close();
}

TEST_F(GlyphAtlasTest, AListedFolderRemovedOutsideTheProgramGivesWayToTheFolderAboveIt) {
  const QString root = mixedFolder();
  const QString inner = root + QLatin1Char('/') + kCyrillic + QStringLiteral("/inner");
  writeFile(QStringLiteral("mixed/") + kCyrillic + QStringLiteral("/inner/текст.txt"), "x");
  frmMain w;
  ASSERT_TRUE(startOn(w, inner));
  ASSERT_EQ(shownNames(*w.listModel()), (QStringList{"..", QStringLiteral("текст.txt")}));
  QSignalSpy listed(w.listModel(), &FolderListModel::listingFinished);
  ASSERT_TRUE(QDir(root + QLatin1Char('/') + kCyrillic).removeRecursively());
  ASSERT_TRUE(listed.wait(10000));
  EXPECT_EQ(w.currentFolder(), root);
  EXPECT_EQ(w.txtFullPath->text(), QDir::toNativeSeparators(root));
  EXPECT_EQ(w.listModel()->rowOfName(kCyrillic), -1);
  EXPECT_GT(w.listModel()->rowOfName(kGreek), 0);
  w.close();
  EXPECT_EQ(QString::fromUtf8(readFile(QStringLiteral("GlyphAtlas.ini")).split('\r').value(5).trimmed()), root)
      << "the folder shown at exit is one that is there";
}

// Answers the trash question only after the folder changed and the list
// read it again, as happens while the user reads the question.
class ChangeWhileAsked : public PromptInterceptor {
 public:
  ChangeWhileAsked(frmMain &window, std::function<void()> change) : window_(window), change_(std::move(change)) {}
  int message(const MessageRequest &) override {
    QSignalSpy listed(window_.listModel(), &FolderListModel::listingFinished);
    change_();
    relisted = listed.wait(10000);
    return mb::Yes;
  }
  std::optional<QString> input(const InputRequest &) override { return std::nullopt; }
  bool relisted = false;

 private:
  frmMain &window_;
  std::function<void()> change_;
};

TEST_F(GlyphAtlasTest, TheItemsAskedAboutAreTheOnesTrashedWhenTheFolderChangesMeanwhile) {
  const QString root = mixedFolder();
  qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toUtf8());
  frmMain w;
  w.startUp(root);
  w.show();
  ASSERT_TRUE(waitForListing(w));
  w.SelectRows({w.listModel()->rowOfName(kGreek)});
  ChangeWhileAsked asked(w, [&] { writeFile(QStringLiteral("mixed/0 первый.txt"), "keep"); });
  setPromptInterceptor(&asked);
  action(w.listContextMenu(), QStringLiteral("Move to tras&h"))->trigger();
  setPromptInterceptor(&prompts());
  EXPECT_TRUE(asked.relisted);
  EXPECT_FALSE(QFile::exists(root + QLatin1Char('/') + kGreek));
  EXPECT_TRUE(QFile::exists(root + QStringLiteral("/0 первый.txt"))) << "the item that took its row is kept";
  w.close();
  qunsetenv("XDG_DATA_HOME");
}

TEST_F(GlyphAtlasTest, AWholeLargeFolderSelectedStaysSelectedWhenTheFolderChanges) {
  const QString root = path(QStringLiteral("large"));
  QDir().mkpath(root);
  constexpr int kItems = 40000;
  for (int i = 0; i < kItems; ++i) {
    QFile f(root + QStringLiteral("/файл %1.txt").arg(i));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  frmMain w;
  w.startUp(root);
  w.show();
  ASSERT_TRUE(waitForListing(w));
  QList<int> all;
  for (int r = 1; r <= kItems; ++r) all << r;
  w.SelectRows(all);
  QSignalSpy listed(w.listModel(), &FolderListModel::listingFinished);
  writeFile(QStringLiteral("large/новый.txt"), "new");
  ASSERT_TRUE(listed.wait(60000));
  QCoreApplication::processEvents();
  EXPECT_EQ(w.selectedRows().size(), kItems);
  w.close();
}

TEST_F(GlyphAtlasTest, TheTreeStaysWhereTheUserScrolledIt) {
  const QString root = path(QStringLiteral("many"));
  const QString outset = root + QStringLiteral("/Я последняя/внутри");
  QDir().mkpath(outset);
  frmMain w;
  w.startUp(outset);
  w.show();
  ASSERT_TRUE(waitForListing(w));
  const QModelIndex branch = w.treeModel()->index(root);
  const auto rowsRead = [&](int rows) {
    QElapsedTimer waited;
    waited.start();
    while (w.treeModel()->rowCount(branch) < rows && waited.elapsed() < 10000) QTest::qWait(20);
    return w.treeModel()->rowCount(branch) >= rows;
  };
  ASSERT_TRUE(rowsRead(1));
  // The user pages the tree up with its scroll bar's arrows and track.
  w.ExTvw->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
  for (int i = 0; i < 150; ++i) QDir().mkpath(root + QStringLiteral("/Ордер %1").arg(i, 3, 10, QLatin1Char('0')));
  ASSERT_TRUE(rowsRead(151));
  QTest::qWait(100);
  EXPECT_EQ(w.ExTvw->verticalScrollBar()->value(), 0);
  w.close();
}

TEST_F(GlyphAtlasTest, TheFolderShownAtExitOpensAtTheNextStart) {
  const QString root = mixedFolder();
  const QString unicodeFolder = root + QLatin1Char('/') + kCjk;
  {
    frmMain w;
    w.startUp(unicodeFolder);
    w.show();
    ASSERT_TRUE(waitForListing(w));
    w.close();
  }
  prompts().clear();
  frmMain again;
  again.startUp(QString());
  EXPECT_TRUE(prompts().messages.isEmpty());
  again.show();
  ASSERT_TRUE(waitForListing(again));
  EXPECT_EQ(again.currentFolder(), unicodeFolder);
  again.close();
}

TEST_F(GlyphAtlasTest, AFolderNamedOnTheCommandLineThatIsNotThereIsNamed) {
  const QString root = mixedFolder();
  writeSettingsFor(root);
  const QString gone = path(QStringLiteral("no such folder"));
  frmMain w;
  w.startUp(gone);
  w.show();
  ASSERT_TRUE(waitForListing(w));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(gone)) << prompts().messages[0].text.toStdString();
  EXPECT_EQ(w.currentFolder(), root);
  w.close();
  // An existing folder, and the trash, are shown without a word.
  prompts().clear();
  frmMain again;
  again.startUp(root);
  again.show();
  EXPECT_TRUE(prompts().messages.isEmpty());
  again.close();
}

TEST_F(GlyphAtlasTest, TheTrashOpensAlsoBeforeAnythingWasEverTrashed) {
  const QString data = path(QStringLiteral("never trashed"));
  QDir().mkpath(data);
  qputenv("XDG_DATA_HOME", data.toUtf8());
  writeSettingsFor(mixedFolder());
  frmMain w;
  w.startUp(QStringLiteral("/RB"));
  w.show();
  ASSERT_TRUE(waitForListing(w));
  EXPECT_EQ(w.currentFolder(), data + QStringLiteral("/Trash/files"));
  EXPECT_EQ(w.txtFullPath->text(), QDir::toNativeSeparators(data + QStringLiteral("/Trash/files")));
  EXPECT_TRUE(prompts().messages.isEmpty());
  w.close();
  qunsetenv("XDG_DATA_HOME");
}

TEST_F(GlyphAtlasTest, TheTreesRootStandsOpen) {
  writeSettingsFor(QString());
  QDir::setCurrent(QStringLiteral("/"));
  frmMain w;
  w.startUp(QString());
  w.show();
  ASSERT_TRUE(waitForListing(w));
  EXPECT_EQ(w.currentFolder(), QStringLiteral("/"));
  EXPECT_TRUE(w.ExTvw->isExpanded(w.treeModel()->index(QStringLiteral("/"))));
  w.close();
}

TEST_F(GlyphAtlasTest, AnActivationWhileTheOutsetFolderIsLocatedDoesNotLocateItAgain) {
  const QString root = mixedFolder();
  writeSettingsFor(root);
  const QString gone = path(QStringLiteral("no such folder"));
  frmMain w;
  w.startUp(gone);
  // The window manager activates the window while it is being shown.
  QCoreApplication::postEvent(&w, new QEvent(QEvent::WindowActivate));
  w.show();
  ASSERT_TRUE(waitForListing(w));
  QCoreApplication::processEvents();
  EXPECT_EQ(prompts().messages.size(), 1) << "the missing folder is named once";
  EXPECT_EQ(w.currentFolder(), root);
  w.close();
}

TEST_F(GlyphAtlasTest, AFirstStartOpensTheTreeWideEnoughForItsNames) {
  const QString root = mixedFolder();
  writeSettingsFor(root, 0, 0);
  frmMain w;
  w.startUp(QString());
  w.show();
  ASSERT_TRUE(waitForListing(w));
  EXPECT_GE(w.ExTvw->width(), twipsToPixels(5175) - 1);
  EXPECT_GE(w.ExLvw->width(), w.centralWidget()->width() / 2 - 20);
  EXPECT_GE(w.imgSplitter->x(), kSplitterMargin);
  EXPECT_LE(w.imgSplitter->x(), w.centralWidget()->width() - kSplitterMargin);
  w.close();
}

TEST_F(GlyphAtlasTest, OutsetFolderRules) {
  const QString root = mixedFolder();
  const QString file = root + QLatin1Char('/') + kGreek;
  EXPECT_EQ(outsetFolder(QStringLiteral("/RB"), root), trashFilesFolder());
  EXPECT_EQ(outsetFolder(root, QString()), root);
  EXPECT_EQ(outsetFolder(file, QString()), root) << "a file stands for its folder";
  EXPECT_EQ(outsetFolder(path(QStringLiteral("gone")), root), root);
  EXPECT_EQ(outsetFolder(QString(), path(QStringLiteral("gone"))), QDir::currentPath());
}

TEST_F(GlyphAtlasTest, ViewCommandsAndTheStartView) {
  writeSettingsFor(mixedFolder());
  {
    frmMain w;
    w.startUp(QString());
    w.show();
    EXPECT_EQ(w.viewMode(), Details);
    w.cmdThumbnails->click();
    EXPECT_EQ(w.viewMode(), ExtendedTiles);
    EXPECT_TRUE(w.listModel()->thumbnails());
    EXPECT_FALSE(w.mnuViewMode[0]->isChecked());
    EXPECT_FALSE(w.mnuViewMode[1]->isChecked());
    w.mnuViewMode[1]->trigger();
    EXPECT_EQ(w.viewMode(), Details);
    EXPECT_FALSE(w.listModel()->thumbnails());
    EXPECT_FALSE(w.mnuViewMode[1]->isChecked()) << "mode 7 has no item of its index";
    w.close();
  }
  EXPECT_TRUE(readFile(QStringLiteral("GlyphAtlas.ini")).contains("\r\n2\r\n")) << "the menu does not change the start view";
  frmMain again;
  again.startUp(QString());
  again.show();
  EXPECT_EQ(again.viewMode(), ExtendedTiles);
  again.cmdDetails->click();
  again.close();
  EXPECT_EQ(again.settings().number(line::StartView), kStartDetails);
}

TEST_F(GlyphAtlasTest, AOneBitPictureKeepsItsColoursAsAThumbnail) {
  const QString root = path(QStringLiteral("pictures"));
  QDir().mkpath(root);
  // Two colours in a one-bit picture, as a scanned or drawn picture is kept.
  QImage picture(200, 120, QImage::Format_Mono);
  picture.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
  picture.fill(0);
  ASSERT_TRUE(picture.save(root + QStringLiteral("/rot.png")));
  frmMain w;
  w.startUp(root);
  w.show();
  ASSERT_TRUE(waitForListing(w));
  w.cmdThumbnails->click();
  FolderListModel &m = *w.listModel();
  const int row = m.rowOfName(QStringLiteral("rot.png"));
  ASSERT_GT(row, 0);
  QSignalSpy made(&m, &QAbstractItemModel::dataChanged);
  m.data(m.index(row, ColName), Qt::DecorationRole);
  ASSERT_TRUE(made.wait(10000));
  const QIcon icon = m.data(m.index(row, ColName), Qt::DecorationRole).value<QIcon>();
  const QImage shown = icon.pixmap(icon.availableSizes().value(0)).toImage();
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(QColor(shown.pixel(shown.width() / 2, shown.height() / 2)), QColor(255, 0, 0));
  w.close();
}

// A pipe named like a picture would hold a thumbnail reader until someone
// writes to it, and the program would never end after its window closed;
// a device never ends.  Only files are read for thumbnails.
TEST_F(GlyphAtlasTest, APipeOrADeviceNamedLikeAPictureGetsNoThumbnailReader) {
  const QString root = path(QStringLiteral("pictures"));
  QDir().mkpath(root);
  const QByteArray pipe = QFile::encodeName(root + QStringLiteral("/pipe.png"));
  ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), root + QStringLiteral("/zero.png")));
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(qRgb(0, 128, 255));
  ASSERT_TRUE(picture.save(root + QStringLiteral("/real.png")));
  frmMain w;
  w.startUp(root);
  w.show();
  ASSERT_TRUE(waitForListing(w));
  w.cmdThumbnails->click();
  FolderListModel &m = *w.listModel();
  QSignalSpy made(&m, &QAbstractItemModel::dataChanged);
  for (const char *name : {"pipe.png", "zero.png", "real.png"}) {
    const int row = m.rowOfName(QString::fromLatin1(name));
    ASSERT_GT(row, 0) << name;
    m.data(m.index(row, ColName), Qt::DecorationRole);
  }
  const int real = m.rowOfName(QStringLiteral("real.png"));
  const auto realShown = [&] {
    const QIcon icon = m.data(m.index(real, ColName), Qt::DecorationRole).value<QIcon>();
    const QImage shown = icon.pixmap(icon.availableSizes().value(0)).toImage();
    return !shown.isNull() && QColor(shown.pixel(shown.width() / 2, shown.height() / 2)) == QColor(0, 128, 255);
  };
  QElapsedTimer waited;
  waited.start();
  while (!realShown() && waited.elapsed() < 10000) made.wait(200);
  EXPECT_TRUE(realShown());
  // A writer opening without waiting finds a reader only where one is held
  // in the pipe's open; it then lets it go, so the program can end.
  const int writer = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
  EXPECT_LT(writer, 0) << "a thumbnail reader waits on the pipe";
  if (writer >= 0) ::close(writer);
  w.close();
}

TEST_F(GlyphAtlasTest, AThumbnailMadeWhileTheFolderWasReadAgainStillShows) {
  const QString root = path(QStringLiteral("pictures"));
  QDir().mkpath(root);
  QImage picture(300, 200, QImage::Format_RGB32);
  picture.fill(qRgb(0, 128, 255));
  ASSERT_TRUE(picture.save(root + QStringLiteral("/синий.png")));
  FolderListModel m;
  ASSERT_TRUE(m.listFolder(root, true));
  QSignalSpy listed(&m, &FolderListModel::listingFinished);
  ASSERT_TRUE(listed.wait(10000));
  m.setThumbnails(true, 96);
  const int row = m.rowOfName(QStringLiteral("синий.png"));
  m.data(m.index(row, ColName), Qt::DecorationRole);
  // The folder is read again before the thumbnail comes back.  The
  // thumbnail may come before or after the new listing ends: either way
  // the list is told, and the row of the new listing shows it.
  QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
  ASSERT_TRUE(m.listFolder(root, true));
  ASSERT_TRUE(listed.wait(10000));
  const auto shownColour = [&] {
    const QIcon icon =
        m.data(m.index(m.rowOfName(QStringLiteral("синий.png")), ColName), Qt::DecorationRole).value<QIcon>();
    const QImage shown = icon.pixmap(icon.availableSizes().value(0)).toImage();
    return shown.isNull() ? QColor() : QColor(shown.pixel(shown.width() / 2, shown.height() / 2));
  };
  QElapsedTimer waited;
  waited.start();
  while (shownColour() != QColor(0, 128, 255) && waited.elapsed() < 10000) changed.wait(200);
  EXPECT_GT(changed.count(), 0) << "the list is told the thumbnail is there";
  EXPECT_EQ(shownColour(), QColor(0, 128, 255));
}

TEST_F(GlyphAtlasTest, APictureChangedOnDiskShowsItsNewThumbnail) {
  const QString root = path(QStringLiteral("pictures"));
  QDir().mkpath(root);
  const QString file = root + QStringLiteral("/картинка.png");
  QImage picture(300, 200, QImage::Format_RGB32);
  picture.fill(qRgb(255, 0, 0));
  ASSERT_TRUE(picture.save(file));
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-60), QFileDevice::FileModificationTime));
  }
  FolderListModel m;
  QSignalSpy listed(&m, &FolderListModel::listingFinished);
  QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
  const auto centre = [&] {
    const QModelIndex item = m.index(m.rowOfName(QStringLiteral("картинка.png")), ColName);
    const QIcon icon = m.data(item, Qt::DecorationRole).value<QIcon>();
    const QImage shown = icon.pixmap(icon.availableSizes().value(0)).toImage();
    return QColor(shown.pixel(shown.width() / 2, shown.height() / 2));
  };
  ASSERT_TRUE(m.listFolder(root, false));
  ASSERT_TRUE(listed.wait(10000));
  m.setThumbnails(true, 96);
  centre();
  ASSERT_TRUE(changed.wait(10000));
  ASSERT_EQ(centre(), QColor(255, 0, 0));
  // Another program draws the picture anew.
  picture.fill(qRgb(0, 160, 0));
  ASSERT_TRUE(picture.save(file));
  ASSERT_TRUE(m.listFolder(root, false));
  ASSERT_TRUE(listed.wait(10000));
  changed.clear();
  centre();
  ASSERT_TRUE(changed.wait(10000));
  EXPECT_EQ(centre(), QColor(0, 160, 0));
}

TEST_F(GlyphAtlasTest, ViewModeTables) {
  const int listOfMode[] = {0, 0, 4, 5, 0, 1, 2, 3};
  for (int m = 0; m < 8; ++m) EXPECT_EQ(ListViewOfViewMode(m), listOfMode[m]) << m;
  const int modeOfList[] = {4, 5, 6, 7, 2, 3};
  for (int v = 0; v < 6; ++v) EXPECT_EQ(ViewModeOfListView(v), modeOfList[v]) << v;
  EXPECT_EQ(ViewModeOfListView(9), 0);
  EXPECT_EQ(viewModeName(3), QStringLiteral("Extended Tiles"));
}

TEST_F(GlyphAtlasTest, FontsAskFirstAndACancelledTreeFontChangesNothing) {
  writeSettingsFor(mixedFolder());
  frmMain w;
  w.startUp(QString());
  const QFont treeBefore = w.ExTvw->font(), listBefore = w.ExLvwDetails->font();
  int asked = 0;
  setFontDialog([&](QWidget *, const QFont &) -> std::optional<QFont> {
    ++asked;
    return std::nullopt;
  });
  prompts().queueAnswer(mb::Yes);
  w.mnuFonts->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("You can now set fonts for:")));
  EXPECT_EQ(asked, 1) << "the list's font is not offered after a cancel";
  EXPECT_EQ(w.ExTvw->font(), treeBefore);
  setFontDialog([](QWidget *, const QFont &f) -> std::optional<QFont> {
    QFont g = f;
    g.setPointSize(17);
    g.setBold(true);
    return g;
  });
  prompts().queueAnswer(mb::Yes);
  w.cmdFonts->click();
  EXPECT_EQ(w.ExTvw->font().pointSize(), 17);
  EXPECT_EQ(w.ExLvwDetails->font().pointSize(), 17);
  EXPECT_NE(w.ExLvwDetails->font(), listBefore);
  w.close();
  EXPECT_EQ(w.settings().number(line::ListFontSize), 17);
  EXPECT_EQ(w.settings().number(line::ListFontBold), -1);
}

// The fonts shown are the fonts the settings file brings back: the dialog's
// name, size and bold, not its italic, underline or strike-out.
TEST_F(GlyphAtlasTest, TheFontsCommandTakesOnlyTheNameSizeAndBoldThatAreRemembered) {
  writeSettingsFor(mixedFolder());
  frmMain w;
  w.startUp(QString());
  setFontDialog([](QWidget *, const QFont &f) -> std::optional<QFont> {
    QFont g = f;
    g.setPointSize(13);
    g.setBold(true);
    g.setItalic(true);
    g.setUnderline(true);
    g.setStrikeOut(true);
    return g;
  });
  prompts().queueAnswer(mb::Yes);
  w.mnuFonts->trigger();
  for (const QFont &f : {w.ExTvw->font(), w.ExLvwDetails->font(), w.ExLvwIcons->font()}) {
    EXPECT_EQ(f.pointSize(), 13);
    EXPECT_TRUE(f.bold());
    EXPECT_FALSE(f.italic());
    EXPECT_FALSE(f.underline());
    EXPECT_FALSE(f.strikeOut());
  }
  w.close();
  frmMain again;
  again.startUp(QString());
  EXPECT_EQ(again.ExTvw->font(), w.ExTvw->font()) << "the next start shows the tree as it was";
  EXPECT_EQ(again.ExLvwDetails->font(), w.ExLvwDetails->font());
}

TEST_F(GlyphAtlasTest, SplitterAndMinimumSize) {
  writeSettingsFor(mixedFolder(), 0, 99999);
  frmMain w;
  w.startUp(QString());
  w.show();
  EXPECT_GE(w.width(), kMinWidthPixels);
  EXPECT_GE(w.height(), kMinHeightPixels);
  EXPECT_EQ(w.imgSplitter->x(), w.centralWidget()->width() - kSplitterMargin);
  EXPECT_GT(w.ExLvw->x(), w.imgSplitter->x() + w.imgSplitter->width()) << "the list right of the splitter";
  EXPECT_LT(w.ExTvw->x() + w.ExTvw->width(), w.imgSplitter->x()) << "the tree left of it";
  w.close();
}

TEST_F(GlyphAtlasTest, CopyPasteRenameAndTrash) {
  const QString root = mixedFolder();
  const QString target = path(QStringLiteral("target"));
  QDir().mkpath(target);
  qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toUtf8());
  frmMain w;
  w.startUp(root);
  w.show();
  ASSERT_TRUE(waitForListing(w));
  w.SelectRows({w.listModel()->rowOfName(kArabic), w.listModel()->rowOfName(kCjk)});
  action(w.listContextMenu(), QStringLiteral("&Copy"))->trigger();
  ASSERT_TRUE(w.ShowFolder(target));
  ASSERT_TRUE(waitForListing(w));
  action(w.listContextMenu(), QStringLiteral("&Paste"))->trigger();
  ASSERT_TRUE(waitForListing(w));
  EXPECT_TRUE(QFile::exists(target + QLatin1Char('/') + kArabic));
  EXPECT_TRUE(QFileInfo(target + QLatin1Char('/') + kCjk).isDir());
  EXPECT_TRUE(QFile::exists(root + QLatin1Char('/') + kArabic)) << "a copy leaves the original";

  action(w.listContextMenu(), QStringLiteral("&Paste"))->trigger();
  ASSERT_FALSE(prompts().messages.isEmpty()) << "names already taken are said, not overwritten";
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("These items could not be pasted:")));
  ASSERT_TRUE(waitForListing(w));

  w.SelectRows({w.listModel()->rowOfName(kArabic)});
  prompts().queueInput(QStringLiteral("نص جديد.md"));
  action(w.listContextMenu(), QStringLiteral("Rena&me"))->trigger();
  ASSERT_TRUE(waitForListing(w));
  EXPECT_TRUE(QFile::exists(target + QStringLiteral("/نص جديد.md")));
  w.SelectRows({w.listModel()->rowOfName(QStringLiteral("نص جديد.md"))});
  prompts().queueInput(QStringLiteral("a/b"));
  action(w.listContextMenu(), QStringLiteral("Rena&me"))->trigger();
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("A name may not be empty")));

  w.SelectRows({w.listModel()->rowOfName(QStringLiteral("نص جديد.md"))});
  prompts().queueAnswer(mb::Yes);
  action(w.listContextMenu(), QStringLiteral("Move to tras&h"))->trigger();
  ASSERT_TRUE(waitForListing(w));
  EXPECT_FALSE(QFile::exists(target + QStringLiteral("/نص جديد.md")));
  EXPECT_EQ(w.listModel()->rowOfName(QStringLiteral("نص جديد.md")), -1);
  w.close();
  qunsetenv("XDG_DATA_HOME");
}

TEST_F(GlyphAtlasTest, RenameKeepsTheBlanksAtTheEndsOfANameAsTheyStand) {
  const QString root = path(QStringLiteral("blanks"));
  QDir().mkpath(root);
  writeFile(QStringLiteral("blanks/note "), "with blank");
  writeFile(QStringLiteral("blanks/note"), "without");
  frmMain w;
  w.startUp(root);
  w.show();
  ASSERT_TRUE(waitForListing(w));
  struct Case {
    QString from, answer, expected;
  };
  // The answer as the prompt hands it back; the name the item has after it.
  const Case cases[] = {
      {QStringLiteral("note "), QStringLiteral("note "), QStringLiteral("note ")},
      {QStringLiteral("note "), QStringLiteral(" Жизнь "), QStringLiteral(" Жизнь ")},
  };
  for (const Case &c : cases) {
    const int row = w.listModel()->rowOfName(c.from);
    ASSERT_GE(row, 0) << c.from.toStdString();
    w.SelectRows({row});
    const qsizetype said = prompts().messages.size();
    prompts().queueInput(c.answer);
    action(w.listContextMenu(), QStringLiteral("Rena&me"))->trigger();
    ASSERT_TRUE(waitForListing(w));
    EXPECT_EQ(prompts().messages.size(), said) << "no box for " << c.answer.toStdString();
    EXPECT_TRUE(QFileInfo::exists(root + QLatin1Char('/') + c.expected)) << c.expected.toStdString();
  }
  QFile plain(root + QStringLiteral("/note"));
  ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
  EXPECT_EQ(plain.readAll(), "without") << "the file without the blank is untouched";
  EXPECT_EQ(QDir(root).entryList(QDir::Files).size(), 2);
  w.SelectRows({w.listModel()->rowOfName(QStringLiteral(" Жизнь "))});
  prompts().queueInput(QStringLiteral("   "));
  action(w.listContextMenu(), QStringLiteral("Rena&me"))->trigger();
  EXPECT_TRUE(prompts().messages.last().text.startsWith(QStringLiteral("A name may not be empty")));
  w.close();
}

TEST_F(GlyphAtlasTest, EscStopsAPasteAndTheItemsNotBegunStayWhereTheyAre) {
  const QString root = mixedFolder();
  const QString target = path(QStringLiteral("target"));
  QDir().mkpath(target);
  frmMain w;
  ASSERT_TRUE(startOn(w, root));
  const QStringList names{kGreek, kArabic, kCyrillic};
  w.SelectRows({w.listModel()->rowOfName(kGreek), w.listModel()->rowOfName(kArabic), w.listModel()->rowOfName(kCyrillic)});
  action(w.listContextMenu(), QStringLiteral("Cu&t"))->trigger();
  ASSERT_TRUE(w.ShowFolder(target));
  ASSERT_TRUE(waitForListing(w));
  // The user presses Esc as the paste begins.
  QCoreApplication::postEvent(w.ExLvwDetails, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
  action(w.listContextMenu(), QStringLiteral("&Paste"))->trigger();
  for (const QString &name : names) {
    EXPECT_FALSE(QFileInfo::exists(target + QLatin1Char('/') + name)) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(root + QLatin1Char('/') + name)) << name.toStdString();
  }
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("These items could not be pasted:")));
  EXPECT_EQ(prompts().messages[0].text.count(QStringLiteral("not pasted, the paste was stopped")), 3);
  EXPECT_FALSE(w.Frame1->isVisible());
  EXPECT_EQ(w.lblLocating->text(), QStringLiteral("Locating outset folder in tree..."));
  // Not stopped, the same paste moves them all.
  prompts().clear();
  action(w.listContextMenu(), QStringLiteral("&Paste"))->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  for (const QString &name : names) {
    EXPECT_TRUE(QFileInfo::exists(target + QLatin1Char('/') + name)) << name.toStdString();
    EXPECT_FALSE(QFileInfo::exists(root + QLatin1Char('/') + name)) << name.toStdString();
  }
  w.close();
}

TEST_F(GlyphAtlasTest, ThePastesWindowClosedByTheUserClosesWithoutABox) {
  const QString root = mixedFolder();
  const QString target = path(QStringLiteral("target"));
  QDir().mkpath(target);
  frmMain w;
  ASSERT_TRUE(startOn(w, root));
  const QStringList names{kGreek, kArabic};
  w.SelectRows({w.listModel()->rowOfName(kGreek), w.listModel()->rowOfName(kArabic)});
  action(w.listContextMenu(), QStringLiteral("Cu&t"))->trigger();
  ASSERT_TRUE(w.ShowFolder(target));
  ASSERT_TRUE(waitForListing(w));
  // The user closes the window as the paste begins.
  QMetaObject::invokeMethod(&w, [&w] { test::closeAsTheUserWould(w); }, Qt::QueuedConnection);
  action(w.listContextMenu(), QStringLiteral("&Paste"))->trigger();
  EXPECT_TRUE(prompts().messages.isEmpty());
  for (const QString &name : names) {
    EXPECT_FALSE(QFileInfo::exists(target + QLatin1Char('/') + name)) << name.toStdString();
    EXPECT_TRUE(QFileInfo::exists(root + QLatin1Char('/') + name)) << name.toStdString();
  }
  EXPECT_TRUE(w.isVisible()) << "the close waits for the paste to return";
  QCoreApplication::processEvents();
  EXPECT_FALSE(w.isVisible()) << "the close asked for during the paste was lost";
  EXPECT_TRUE(prompts().messages.isEmpty());
}

TEST_F(GlyphAtlasTest, RenameAndTrashAreReachedByTheirLettersInTheItemsMenu) {
  const QString root = mixedFolder();
  frmMain w;
  ASSERT_TRUE(startOn(w, root));
  w.SelectRows({w.listModel()->rowOfName(kGreek)});
  // The underlined letter, typed in the open menu, carries the command out:
  // no other command of the menu shares it.
  QMenu *menu = w.listContextMenu();
  menu->popup(w.mapToGlobal(QPoint(200, 200)));
  prompts().queueAnswer(mb::No);
  QTest::keyClick(menu, Qt::Key_H);
  ASSERT_EQ(prompts().messages.size(), 1) << "Move to tras&h asks first";
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("Move \"") + kGreek + QStringLiteral("\" to the trash?"));
  menu->deleteLater();
  menu = w.listContextMenu();
  menu->popup(w.mapToGlobal(QPoint(200, 200)));
  prompts().queueInput(std::nullopt);
  QTest::keyClick(menu, Qt::Key_M);
  EXPECT_EQ(prompts().inputs.size(), 1) << "Rena&me asks for the new name";
  menu->deleteLater();
  // Nor do any two commands of the menu share a letter.
  QSet<QChar> letters;
  for (QAction *a : w.listContextMenu()->actions()) {
    const qsizetype amp = a->text().indexOf(QLatin1Char('&'));
    if (amp < 0) continue;
    const QChar letter = a->text().at(amp + 1).toLower();
    EXPECT_FALSE(letters.contains(letter)) << a->text().toStdString();
    letters.insert(letter);
  }
  w.close();
}

TEST_F(GlyphAtlasTest, TheTreesOpenAndExploreSayWhenNoFileManagerCanShowTheFolder) {
  const QString root = mixedFolder();
  frmMain w;
  ASSERT_TRUE(startOn(w, root));
  for (const QString &caption : {QStringLiteral("&Open"), QStringLiteral("&Explore")}) {
    opened.clear();
    setUrlOpener([this](const QUrl &u) {
      opened << u;
      return true;
    });
    QMenu *menu = w.treeContextMenu();
    menu->setProperty("folder", root);
    action(menu, caption)->trigger();
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(root)}) << caption.toStdString();
    EXPECT_TRUE(prompts().messages.isEmpty());
    // The desktop cannot start a file manager: said, not passed over.
    setUrlOpener([](const QUrl &) { return false; });
    action(menu, caption)->trigger();
    ASSERT_EQ(prompts().messages.size(), 1) << caption.toStdString();
    EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("No file manager could be started for this folder:")));
    EXPECT_TRUE(prompts().messages[0].text.contains(root));
    prompts().clear();
    menu->deleteLater();
  }
  w.close();
}

TEST_F(GlyphAtlasTest, OpenOnSeveralFoldersSaysOnceWhenNoFileManagerCanShowThem) {
  const QString root = mixedFolder();
  frmMain w;
  ASSERT_TRUE(startOn(w, root));
  desktopAnswers([](const QUrl &u) { return !QFileInfo(u.toLocalFile()).isDir(); });
  w.SelectRows({w.listModel()->rowOfName(kCyrillic), w.listModel()->rowOfName(kCjk), w.listModel()->rowOfName(kGreek)});
  action(w.listContextMenu(), QStringLiteral("&Open"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("No file manager could be started for this folder:")));
  EXPECT_TRUE(opened.contains(QUrl::fromLocalFile(root + QLatin1Char('/') + kGreek))) << "the file opens all the same";
  EXPECT_EQ(w.currentFolder(), root) << "several folders are left to the desktop";
  w.close();
}

TEST_F(GlyphAtlasTest, ExploreOnSeveralItemsShowsTheirFoldersAndOpensNoFile) {
  const QString root = mixedFolder();
  frmMain w;
  ASSERT_TRUE(startOn(w, root));
  // Exploring a file opens nothing when it is chosen alone; chosen with
  // others it stays unopened too.
  w.SelectRows({w.listModel()->rowOfName(kCyrillic), w.listModel()->rowOfName(kGreek), w.listModel()->rowOfName(kEmoji)});
  action(w.listContextMenu(), QStringLiteral("&Explore"))->trigger();
  EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(root + QLatin1Char('/') + kCyrillic)});
  opened.clear();
  w.SelectRows({w.listModel()->rowOfName(kGreek), w.listModel()->rowOfName(kArabic)});
  action(w.listContextMenu(), QStringLiteral("&Explore"))->trigger();
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_TRUE(prompts().messages.isEmpty());
  EXPECT_EQ(w.currentFolder(), root);
  w.close();
}

TEST_F(GlyphAtlasTest, AFileTheDesktopCannotOpenIsNamed) {
  const QString root = mixedFolder();
  frmMain w;
  ASSERT_TRUE(startOn(w, root));
  desktopAnswers([](const QUrl &) { return false; });
  // A double click on the file, and Open on it.
  w.ActivateRow(w.listModel()->rowOfName(kGreek));
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.startsWith(QStringLiteral("Cannot locate the following program/file:")));
  EXPECT_TRUE(prompts().messages[0].text.contains(root + QLatin1Char('/') + kGreek));
  EXPECT_FALSE(prompts().messages[0].text.contains(QStringLiteral("Check the path"))) << "the file is there";
  prompts().clear();
  w.SelectRows({w.listModel()->rowOfName(kArabic)});
  action(w.listContextMenu(), QStringLiteral("&Open"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(prompts().messages[0].text.contains(root + QLatin1Char('/') + kArabic));
  prompts().clear();
  // Several files: each is tried, and the failure is said once.
  w.SelectRows({w.listModel()->rowOfName(kGreek), w.listModel()->rowOfName(kArabic), w.listModel()->rowOfName(kEmoji)});
  opened.clear();
  action(w.listContextMenu(), QStringLiteral("&Open"))->trigger();
  EXPECT_EQ(opened.size(), 3);
  EXPECT_EQ(prompts().messages.size(), 1);
  w.close();
}

TEST_F(GlyphAtlasTest, ClipboardFilesRoundTripWithTheCutMarker) {
  std::unique_ptr<QMimeData> data(fileClipboardData({QStringLiteral("/a/b c"), QStringLiteral("/d")}, true));
  const ClipboardFiles back = clipboardFiles(data.get());
  EXPECT_TRUE(back.cut);
  EXPECT_EQ(back.paths, (QStringList{"/a/b c", "/d"}));
  EXPECT_TRUE(data->data(QStringLiteral("x-special/gnome-copied-files")).startsWith("cut\nfile:///a/b%20c"));
  const QString a = writeFile(QStringLiteral("src/a.txt"), "1");
  QDir().mkpath(path(QStringLiteral("src/sub")));
  EXPECT_EQ(pasteFiles({{path(QStringLiteral("src"))}, false}, path(QStringLiteral("src/sub"))).size(), 1)
      << "a folder cannot go into itself";
  EXPECT_TRUE(pasteFiles({{a}, true}, path(QStringLiteral("src/sub"))).isEmpty());
  EXPECT_FALSE(QFile::exists(a));
  EXPECT_TRUE(QFile::exists(path(QStringLiteral("src/sub/a.txt"))));
}

TEST_F(GlyphAtlasTest, AFolderPastedIntoItselfThroughALinkIsLeftAlone) {
  const QString root = path(QStringLiteral("links"));
  writeFile(QStringLiteral("links/Ordner/Unterordner/Grüße.txt"), "x");
  ASSERT_TRUE(QFile::link(root + QStringLiteral("/Ordner/Unterordner"), root + QStringLiteral("/Verknüpfung")));
  frmMain w;
  ASSERT_TRUE(startOn(w, root));
  w.SelectRows({w.listModel()->rowOfName(QStringLiteral("Ordner"))});
  action(w.listContextMenu(), QStringLiteral("&Copy"))->trigger();
  // The tree shows the link by its own path, as a folder of its folder.
  ASSERT_TRUE(w.ShowFolder(root + QStringLiteral("/Verknüpfung")));
  ASSERT_TRUE(waitForListing(w));
  action(w.listContextMenu(), QStringLiteral("&Paste"))->trigger();
  EXPECT_FALSE(QFileInfo::exists(root + QStringLiteral("/Ordner/Unterordner/Ordner")))
      << "the copy went into itself, folder inside folder";
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text, QStringLiteral("These items could not be pasted:\r\n\r\n") + root +
                                            QStringLiteral("/Ordner: a folder cannot go into itself"));
  // Cut, too, leaves it where it is.
  prompts().clear();
  ASSERT_TRUE(w.ShowFolder(root));
  ASSERT_TRUE(waitForListing(w));
  w.SelectRows({w.listModel()->rowOfName(QStringLiteral("Ordner"))});
  action(w.listContextMenu(), QStringLiteral("Cu&t"))->trigger();
  ASSERT_TRUE(w.ShowFolder(root + QStringLiteral("/Verknüpfung")));
  ASSERT_TRUE(waitForListing(w));
  action(w.listContextMenu(), QStringLiteral("&Paste"))->trigger();
  EXPECT_EQ(prompts().messages.size(), 1);
  EXPECT_TRUE(QFile::exists(root + QStringLiteral("/Ordner/Unterordner/Grüße.txt")));
  w.close();
}

TEST_F(GlyphAtlasTest, PipesAreNotCopiedAndThePasteGoesOn) {
  const QString root = path(QStringLiteral("pipes"));
  writeFile(QStringLiteral("pipes/Röhren/a.txt"), "a");
  ASSERT_EQ(::mkfifo(QFile::encodeName(root + QStringLiteral("/Röhren/zu")).constData(), 0600), 0);
  ASSERT_EQ(::mkfifo(QFile::encodeName(root + QStringLiteral("/Leitung")).constData(), 0600), 0);
  writeFile(QStringLiteral("pipes/später.txt"), "b");
  const QString target = path(QStringLiteral("target"));
  QDir().mkpath(target);
  frmMain w;
  ASSERT_TRUE(startOn(w, root));
  w.SelectRows({w.listModel()->rowOfName(QStringLiteral("Röhren")), w.listModel()->rowOfName(QStringLiteral("Leitung")),
                w.listModel()->rowOfName(QStringLiteral("später.txt"))});
  action(w.listContextMenu(), QStringLiteral("&Copy"))->trigger();
  ASSERT_TRUE(w.ShowFolder(target));
  ASSERT_TRUE(waitForListing(w));
  // A pipe read as a file would hold the paste until something wrote into it.
  action(w.listContextMenu(), QStringLiteral("&Paste"))->trigger();
  ASSERT_EQ(prompts().messages.size(), 1);
  EXPECT_EQ(prompts().messages[0].text,
            QStringLiteral("These items could not be pasted:\r\n\r\n") + root + QStringLiteral("/Röhren: ") + root +
                QStringLiteral("/Röhren/zu: It is a device or a pipe, not a file; what was copied so far is kept\r\n") +
                root +
                QStringLiteral("/Leitung: It is a device or a pipe, not a file."));
  EXPECT_TRUE(QFile::exists(target + QStringLiteral("/Röhren/a.txt")));
  EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/Röhren/zu")));
  EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/Leitung")));
  EXPECT_TRUE(QFile::exists(target + QStringLiteral("/später.txt")));
  w.close();
}

TEST_F(GlyphAtlasTest, AFolderCopiedPartWayNamesTheFileThatFailedAndWhatIsKept) {
  const QString root = path(QStringLiteral("part"));
  writeFile(QStringLiteral("part/Mappe/a.txt"), "a");
  writeFile(QStringLiteral("part/Mappe/zu groß.bin"), QByteArray(4000, 'z'));
  const QString target = path(QStringLiteral("target"));
  QDir().mkpath(target);
  frmMain w;
  ASSERT_TRUE(startOn(w, root));
  w.SelectRows({w.listModel()->rowOfName(QStringLiteral("Mappe"))});
  action(w.listContextMenu(), QStringLiteral("&Copy"))->trigger();
  ASSERT_TRUE(w.ShowFolder(target));
  ASSERT_TRUE(waitForListing(w));
  {
    test::WriteLimit limit(1000);
    ASSERT_TRUE(limit.active());
    action(w.listContextMenu(), QStringLiteral("&Paste"))->trigger();
  }
  ASSERT_EQ(prompts().messages.size(), 1);
  const QString text = prompts().messages[0].text;
  EXPECT_TRUE(text.startsWith(QStringLiteral("These items could not be pasted:\r\n\r\n") + root + QStringLiteral("/Mappe: ") +
                              root + QStringLiteral("/Mappe/zu groß.bin: ")))
      << text.toStdString();
  EXPECT_TRUE(text.endsWith(QStringLiteral("; what was copied so far is kept"))) << text.toStdString();
  EXPECT_TRUE(QFile::exists(target + QStringLiteral("/Mappe/a.txt")));
  EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral("/Mappe/zu groß.bin"))) << "a file is copied whole or not at all";
  w.close();
}

TEST_F(GlyphAtlasTest, APasteStoppedInsideAFolderKeepsWhatItCopiedAndNamesTheRest) {
  for (const char *name : {"tree/1.txt", "tree/2.txt", "tree/3.txt"}) writeFile(QString::fromLatin1(name), "x");
  const QString after = writeFile(QStringLiteral("after.txt"), "y");
  const QString into = path(QStringLiteral("into"));
  QDir().mkpath(into);
  // Asked for the folder, then for its first file: the stop comes as the
  // second file is reached.
  QStringList asked;
  const QStringList failures = pasteFiles({{path(QStringLiteral("tree")), after}, false}, into, [&](const QString &item) {
    asked << item;
    return asked.size() < 3;
  });
  EXPECT_EQ(asked, (QStringList{path(QStringLiteral("tree")), path(QStringLiteral("tree/1.txt")), path(QStringLiteral("tree/2.txt"))}));
  EXPECT_EQ(failures, (QStringList{path(QStringLiteral("tree")) + QStringLiteral(": stopped part way; what was copied so far is kept"),
                                   after + QStringLiteral(": not pasted, the paste was stopped")}));
  EXPECT_TRUE(QFile::exists(into + QStringLiteral("/tree/1.txt")));
  EXPECT_FALSE(QFile::exists(into + QStringLiteral("/tree/2.txt")));
  EXPECT_FALSE(QFile::exists(into + QStringLiteral("/after.txt")));
}

TEST_F(GlyphAtlasTest, ALargeFolderListsWithoutHoldingTheWindow) {
  const QString root = path(QStringLiteral("large"));
  QDir().mkpath(root);
  for (int i = 0; i < 3000; ++i) {
    QFile f(root + QStringLiteral("/файл %1.txt").arg(i));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  FolderListModel m;
  ASSERT_TRUE(m.listFolder(root, true));
  EXPECT_TRUE(m.busy());
  EXPECT_EQ(m.rowCount(), 1) << "only \"..\" until the reading comes back";
  QSignalSpy spy(&m, &FolderListModel::listingFinished);
  ASSERT_TRUE(spy.wait(10000));
  EXPECT_EQ(m.rowCount(), 3001);
  EXPECT_EQ(m.entry(1)->name, QStringLiteral("файл 0.txt"));
  EXPECT_FALSE(m.listFolder(path(QStringLiteral("missing")), true)) << "nothing changes for a folder that cannot be read";
  EXPECT_EQ(m.rowCount(), 3001);
}

}  // namespace
}  // namespace vh::glyphatlas
