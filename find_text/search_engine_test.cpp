#include "find_text/search/search_engine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <thread>

#include <sys/stat.h>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/test_write_limit.h"
#include "common/testing/program_folder_fixture.h"
#include "find_text/search/section_replacement.h"
#include "find_text/search/word_text.h"

namespace vh::seeker {
namespace {

// Records what the search asks and answers as the test says.
class RecordingInteraction : public SearchInteraction {
 public:
  bool showFind(const QString &path, qint64 position) override {
    shown << QFileInfo(path).fileName() + QLatin1Char('@') + QString::number(position);
    return keepShowing;
  }
  bool askToContinue() override {
    ++continueAsked;
    return continueAnswer;
  }
  void missingListedFile(const QString &path, const QString &folder) override { missing << path; }
  void openInWordProcessor(const QString &path) override { word << QFileInfo(path).fileName(); }
  int confirmSection(const QString &, const QString &, qint64, qint64) override { return 0; }
  int confirmReplacement(const QString &path, const QString &text, qint64 position, qint64 length,
                         qint64 soFar) override {
    asked << QFileInfo(path).fileName() + QLatin1Char(':') + text.mid(position, length) + QLatin1Char('#') +
                 QString::number(soFar);
    return replaceAnswers.isEmpty() ? replaceanswer::Yes : replaceAnswers.takeFirst();
  }
  bool saveCancelledFile(const QString &) override { return saveCancelled; }

  QStringList shown, missing, word, asked;
  QList<int> replaceAnswers;
  bool saveCancelled = false;
  bool keepShowing = true;
  bool continueAnswer = true;
  int continueAsked = 0;
};

class SearchEngineTest : public test::ProgramFolderTest {
 protected:
  void SetUp() override {
    ProgramFolderTest::SetUp();
    root = path("root");
    writeFile("root/top.txt", "a needle at the top");
    writeFile("root/plain.txt", "nothing");
    writeFile("root/A/a1.txt", "\r\nneedle");
    writeFile("root/A/deep/d.txt", "needle in the deep");
    writeFile("root/b/b1.txt", "NEEDLE");
    writeFile("root/b/b2.log", "needle");
    writeFile("root/b/pack.zip", "needle");
  }
  SearchRequest request() const {
    SearchRequest r;
    r.startFolder = root;
    r.templates = "*.*";
    r.findString = "needle";
    return r;
  }
  SearchOutcome run(const SearchRequest &r) {
    SearchEngine engine(r, interaction);
    return engine.run();
  }
  static QStringList names(const SearchOutcome &o) {
    QStringList out;
    for (const FindRecord &f : o.finds) out << QFileInfo(f.path).fileName() + QLatin1Char('@') + QString::number(f.position);
    return out;
  }
  QString root;
  RecordingInteraction interaction;
};

TEST_F(SearchEngineTest, WalksSubfoldersLastToFirstBeforeTheFoldersOwnFiles) {
  for (const int threads : {1, 4}) {
    SearchRequest r = request();
    r.threads = threads;
    const SearchOutcome o = run(r);
    // b before A, A's subfolder before A's files, the start folder last;
    // a ZIP file is never a find; case is ignored.
    EXPECT_EQ(names(o), QStringList({"b1.txt@1", "b2.log@1", "d.txt@1", "a1.txt@3", "top.txt@3"})) << threads;
    EXPECT_EQ(o.filesWithFinds, 5);
    EXPECT_EQ(o.foldersSearched, 4);
    EXPECT_EQ(o.foldersWithFiles, 4);
    EXPECT_FALSE(o.stopped);
    for (const FindRecord &f : o.finds) EXPECT_EQ(f.modified, QFileInfo(f.path).lastModified());
  }
}

TEST_F(SearchEngineTest, CaseTemplatesExclusionsAndTheStartFolderAlone) {
  SearchRequest r = request();
  r.caseSensitive = true;
  EXPECT_EQ(names(run(r)), QStringList({"b2.log@1", "d.txt@1", "a1.txt@3", "top.txt@3"}));

  r = request();
  r.templates = "*.txt";
  r.exclusionsOn = true;
  r.exclusions = {"", "  ", "DEEP/D.TXT", "b1.txt"};
  EXPECT_EQ(names(run(r)), QStringList({"a1.txt@3", "top.txt@3"}));

  r = request();
  r.onlyStartFolder = true;
  const SearchOutcome o = run(r);
  EXPECT_EQ(names(o), QStringList({"top.txt@3"}));
  EXPECT_EQ(o.foldersSearched, 4) << "every folder is still walked";
}

TEST_F(SearchEngineTest, DateFilterTakesFilesAtOrAfterOrBeforeTheDate) {
  auto stamp = [&](const char *file, const QDateTime &when) {
    QFile f(path(QString::fromLatin1(file)));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
  };
  for (const char *f : {"root/top.txt", "root/A/a1.txt", "root/A/deep/d.txt", "root/b/b1.txt", "root/b/b2.log"})
    stamp(f, QDateTime(QDate(2020, 1, 1), QTime(12, 0)));
  stamp("root/A/a1.txt", QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
  stamp("root/top.txt", QDateTime(QDate(2024, 3, 4), QTime(23, 59)));
  SearchRequest r = request();
  r.date = {true, 2024, 3, 5, true};
  EXPECT_EQ(names(run(r)), QStringList({"a1.txt@3"}));
  r.date.after = false;
  EXPECT_EQ(names(run(r)), QStringList({"b1.txt@1", "b2.log@1", "d.txt@1", "top.txt@3"}));
}

TEST_F(SearchEngineTest, CollectingNamesWithOrWithoutTheString) {
  SearchRequest r = request();
  r.justCollect = true;
  r.templates = "*.txt;*.zip";
  SearchOutcome o = run(r);
  EXPECT_EQ(o.collected, QStringList({"b1.txt  |  " + root + "/b/", "d.txt  |  " + root + "/A/deep/",
                                      "a1.txt  |  " + root + "/A/", "top.txt  |  " + root + "/"}));
  EXPECT_EQ(names(o), QStringList({"b1.txt@1", "d.txt@1", "a1.txt@3", "top.txt@3"}));

  // Only negative finds: the files without it, in the finds without a
  // place; a ZIP file counts as one without.  Exclusions do not apply.
  r.onlyNegative = true;
  r.exclusionsOn = true;
  r.exclusions = {"plain.txt"};
  o = run(r);
  EXPECT_EQ(o.collected, QStringList({"pack.zip  |  " + root + "/b/", "plain.txt  |  " + root + "/"}));
  EXPECT_EQ(names(o), QStringList({"pack.zip@0", "plain.txt@0"}));
  EXPECT_EQ(o.filesWithFinds, 4);

  // Without collecting, only negative finds lists nothing.
  r.justCollect = false;
  EXPECT_TRUE(run(r).finds.isEmpty());

  // An empty string finds every file that has any text.
  writeFile("root/empty.txt", "");
  r = request();
  r.justCollect = true;
  r.findString.clear();
  r.templates = "*.txt";
  o = run(r);
  EXPECT_EQ(o.collected.size(), 5);
  EXPECT_FALSE(o.collected.join('\n').contains("empty.txt"));
}

TEST_F(SearchEngineTest, ListOfFilesNamesFilesOfTheStartFolderOrTheirOwnFolder) {
  SearchRequest r = request();
  r.useListOfFiles = true;
  // A plain name, a collected entry and a blank line.
  r.listOfFiles = {"top.txt", "d.txt  |  " + root + "/A/deep/", "   ", "plain.txt"};
  SearchOutcome o = run(r);
  EXPECT_EQ(names(o), QStringList({"top.txt@3", "d.txt@1"}));
  EXPECT_EQ(o.foldersSearched, 0);
  EXPECT_EQ(o.foldersWithFiles, 1);

  // A name that is not there: said once, the rest of the list left.
  r.listOfFiles = {"top.txt", "gone.txt", "b/b1.txt"};
  o = run(r);
  EXPECT_EQ(names(o), QStringList({"top.txt@3"}));
  EXPECT_EQ(interaction.missing, QStringList({root + "/gone.txt"}));
}

// A listed pipe, device or folder is there, but is no file to search: it is
// named with its reason and the files after it are searched, never waited
// on nor taken for a missing file.
TEST_F(SearchEngineTest, ListedPipesDevicesAndFoldersAreNamedAndTheListGoesOn) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(root + "/pipe.txt").constData(), 0600), 0);
  SearchRequest r = request();
  r.useListOfFiles = true;
  r.listOfFiles = {"pipe.txt", "/dev/zero", "A", "top.txt"};
  const SearchOutcome o = run(r);
  EXPECT_TRUE(interaction.missing.isEmpty()) << qPrintable(interaction.missing.join(", "));
  EXPECT_EQ(names(o), QStringList({"top.txt@3"}));
  ASSERT_EQ(o.notSearched.size(), 3);
  EXPECT_EQ(o.notSearched[0], root + "/pipe.txt   (" + notAFileReason() + ")");
  EXPECT_EQ(o.notSearched[1], "/dev/zero   (" + notAFileReason() + ")");
  EXPECT_EQ(o.notSearched[2], root + "/A   (a folder, not a file)");
}

TEST_F(SearchEngineTest, UnusualNamesAndUnreadableFilesAreNamedNotHidden) {
  writeFile(QStringLiteral("root/\u0416.txt"), "needle");
  writeFile("root/what?.txt", "needle");
  SearchRequest r = request();
  r.templates = "*.txt";
  SearchOutcome o = run(r);
  // A real "?" is searched; a name Windows-1252 cannot hold is left out.
  EXPECT_TRUE(names(o).contains("what?.txt@1"));
  EXPECT_EQ(o.unicodeNames, QStringList({root + QStringLiteral("/\u0416.txt")}));

  // A file that cannot be read is named; the files after it are searched.
  r.useListOfFiles = true;
  r.listOfFiles = {"/proc/self/mem", "top.txt"};
  o = run(r);
  ASSERT_EQ(o.unreadable.size(), 1);
  EXPECT_TRUE(o.unreadable[0].startsWith("/proc/self/mem"));
  EXPECT_EQ(names(o), QStringList({"top.txt@3"}));
}

TEST_F(SearchEngineTest, HaltingAtFindsAndAskingToGoOn) {
  SearchRequest r = request();
  r.haltAtFinds = true;
  r.askToContinue = true;
  r.threads = 8;  // a search that halts shows its files one by one all the same
  interaction.continueAnswer = true;
  SearchOutcome o = run(r);
  EXPECT_EQ(interaction.shown, QStringList({"b1.txt@1", "b2.log@1", "d.txt@1", "a1.txt@3", "top.txt@3"}));
  EXPECT_EQ(o.finds.size(), 5);

  // No at the second question: that file is not listed and the search ends.
  interaction.shown.clear();
  interaction.continueAsked = 0;
  int asked = 0;
  struct StopSecond : RecordingInteraction {
    int *asked;
    bool askToContinue() override { return ++*asked < 2; }
  } second;
  second.asked = &asked;
  SearchEngine engine(r, second);
  o = engine.run();
  EXPECT_EQ(second.shown, QStringList({"b1.txt@1", "b2.log@1"}));
  EXPECT_EQ(names(o), QStringList({"b1.txt@1"}));
  EXPECT_TRUE(o.stopped);
}

TEST_F(SearchEngineTest, StopFromAnotherThreadEndsTheSearch) {
  for (int i = 0; i < 300; ++i) writeFile(QStringLiteral("root/many/f%1.txt").arg(i), QByteArray(20000, 'x') + "needle");
  SearchRequest r = request();
  r.threads = 4;
  SearchEngine engine(r, interaction);
  SearchOutcome o;
  std::thread runner([&] { o = engine.run(); });
  engine.stop();
  runner.join();
  EXPECT_TRUE(o.stopped);
  EXPECT_LT(o.finds.size(), 305);
}

TEST_F(SearchEngineTest, RichTextHtmlAndWordDocuments) {
  writeFile("root/r.rtf", "{\\rtf1 {\\b needle}}");
  writeFile("root/h.htm", "<p>x <i>needle</i></p>");
  writeFile("root/w.docx", "word text needle");
  SearchRequest r = request();
  r.templates = "*.rtf;*.htm;*.docx";
  r.htmlAsHtml = true;
  // The converter: a stand-in that copies each document as its text.
  const QString fake = writeFile("soffice", "#!/bin/sh\nout=\nwhile [ $# -gt 0 ]; do\n"
                                            "  case \"$1\" in --outdir) out=\"$2\"; shift;; -*|txt:*) ;;\n"
                                            "  *) mkdir -p \"$out\"; b=$(basename \"$1\"); cp \"$1\" \"$out/${b%.*}.txt\";;\n"
                                            "  esac; shift; done\n");
  QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  setOfficeProgramLookup([&] { return fake; });
  SearchOutcome o = run(r);
  EXPECT_EQ(names(o), QStringList({"h.htm@3", "r.rtf@1", "w.docx@11"}));

  // The source of HTML when it is taken as plain text.
  r.htmlAsHtml = false;
  r.findString = "<i>";
  EXPECT_EQ(names(run(r)), QStringList({"h.htm@6"}));

  // Without LibreOffice the documents are named as not searched.
  setOfficeProgramLookup([] { return QString(); });
  r.findString = "needle";
  o = run(r);
  EXPECT_FALSE(names(o).contains("w.docx@11"));
  ASSERT_EQ(o.notSearched.size(), 1);
  EXPECT_TRUE(o.notSearched[0].contains("w.docx"));
  EXPECT_TRUE(o.notSearched[0].contains("LibreOffice"));

  // "Load DOC files with MS Word": handed over, never a find.
  r.docWithWord = true;
  o = run(r);
  EXPECT_EQ(interaction.word, QStringList({"w.docx"}));
  EXPECT_FALSE(names(o).contains("w.docx@11"));
  setOfficeProgramLookup(nullptr);
}

TEST_F(SearchEngineTest, ADocumentTheConverterWasCutShortInIsNotSearched) {
  // The converter names each document as it starts on it, as LibreOffice
  // does; on the second it writes part of the text, then hangs or dies.
  writeFile("root/a.docx", "needle in the first");
  writeFile("root/b.docx", "stuck here, and the needle comes after the cut");
  writeFile("root/c.docx", "needle in the third");
  struct Case {
    const char *what;
    const char *end;
    const char *why;
  };
  const Case cases[] = {
      {"out of time", "sleep 60", "no answer in 5 seconds"},
      {"killed", "kill -9 $$", "LibreOffice"},
  };
  test::setWordBatchLimitMs(5000);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const QString fake = writeFile(
        "soffice", QByteArray("#!/bin/sh\nout=\nwhile [ $# -gt 0 ]; do\n"
                              "  case \"$1\" in --outdir) out=\"$2\"; shift;; -*|txt:*) ;;\n"
                              "  *) mkdir -p \"$out\"; b=$(basename \"$1\"); t=\"$out/${b%.*}.txt\"\n"
                              "     echo \"convert $1 -> $t using filter : Text\"\n"
                              "     if grep -q stuck \"$1\"; then head -c 10 \"$1\" > \"$t\"; ") +
                       c.end + "; fi\n     cp \"$1\" \"$t\";;\n  esac; shift; done\n");
    QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setOfficeProgramLookup([&] { return fake; });
    SearchRequest r = request();
    r.templates = "*.docx";
    const SearchOutcome o = run(r);
    // The text it went on from is whole and searched; the cut one and the
    // one never reached are listed, with why, and are never "no find".
    EXPECT_EQ(names(o), QStringList({"a.docx@1"}));
    ASSERT_EQ(o.notSearched.size(), 2) << o.notSearched.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(o.notSearched.filter(QStringLiteral("b.docx")).size(), 1);
    EXPECT_EQ(o.notSearched.filter(QStringLiteral("c.docx")).size(), 1);
    for (const QString &line : o.notSearched) EXPECT_TRUE(line.contains(QLatin1String(c.why))) << line.toStdString();
  }
  test::setWordBatchLimitMs(0);
  setOfficeProgramLookup(nullptr);
}

TEST_F(SearchEngineTest, SectionModeReplacesAndListsFilesWithoutAPlace) {
  writeFile("root/s1.txt", "abcabc");
  writeFile("root/s2.txt", "xyz");
  SearchRequest r = request();
  r.templates = "s*.txt";
  r.sectionsMode = true;
  r.sectionToFind = "abc";
  r.sectionToReplace = "";
  const SearchOutcome o = run(r);
  EXPECT_EQ(o.replacementCount, 2);
  EXPECT_EQ(names(o), QStringList({"s1.txt@0"}));
  EXPECT_EQ(readFile("root/s1.txt"), "");
  EXPECT_EQ(readFile("root/s2.txt"), "xyz");
}

TEST_F(SearchEngineTest, ReplacingFollowsTheSearchsCaseAndGoesOnBehindTheInsertedText) {
  struct Case {
    const char *what;
    QByteArray before;
    QString find, replace;
    bool caseSensitive;
    QByteArray after;
  };
  const Case cases[] = {
      {"case ignored as the search ignores it", "Ab ab AB", "ab", "x", false, "x x x"},
      {"case kept as the search keeps it", "Ab ab AB", "ab", "x", true, "Ab x AB"},
      {"the inserted text is not searched again", "abb", "ab", "xa", true, "xab"},
      {"codes made characters", "a-b", "-", "^p^t^l^c^vt", true, "a\r\n\t\n\r\fb"},
      {"a LF file keeps its other line ends", "x\ny\n", "y", "z", true, "x\nz\n"},
      {"a code in the find string finds its character", "one\r\ntwo", "one^ptwo", "one two", true, "one two"},
      {"a line-end code finds the line end of a LF file", "one\ntwo\n", "e^pt", "E T", true, "onE Two\n"},
      {"a tab code", "a\tb a b", "a^tb", "x", true, "x a b"},
  };
  int n = 0;
  for (const Case &c : cases) {
    const QString folder = QStringLiteral("rep%1").arg(n++);
    writeFile(folder + "/f.txt", c.before);
    SearchRequest r = request();
    r.startFolder = path(folder);
    r.findString = c.find;
    r.replaceString = c.replace;
    r.caseSensitive = c.caseSensitive;
    r.doReplace = true;
    const SearchOutcome o = run(r);
    EXPECT_EQ(readFile(folder + "/f.txt"), c.after) << c.what;
    EXPECT_TRUE(o.notWritten.isEmpty()) << c.what;
  }
}

// The codes the special-characters window inserts stand for their
// characters in the search string too: a find is where they stand.
TEST_F(SearchEngineTest, CodesInTheSearchStringFindTheCharactersTheyStandFor) {
  struct Case {
    const char *what;
    QByteArray text;
    QString find;
    qint64 position;  // 0: no find
  };
  const Case cases[] = {
      {"hard line end, CR LF file", "Käse.\r\nZeile", "Käse.^pZeile", 1},
      {"hard line end, LF file", "x Käse.\nZeile", "Käse.^pZeile", 3},
      {"soft line end", "a\nb", "a^lb", 1},
      {"paragraph end, CR file", "x a\rb", "A^cB", 3},
      {"tab", "a b\ta\tb", "a^tb", 5},
      {"page break", "p\fq", "p^vtq", 1},
      {"two line ends are not one", "a\nb", "a^p^pb", 0},
  };
  int n = 0;
  for (const Case &c : cases) {
    const QString folder = QStringLiteral("codes%1").arg(n++);
    writeFile(folder + "/f.txt", c.text);
    SearchRequest r = request();
    r.startFolder = path(folder);
    r.findString = c.find;
    const SearchOutcome o = run(r);
    EXPECT_EQ(names(o), c.position ? QStringList({"f.txt@" + QString::number(c.position)}) : QStringList()) << c.what;
  }
}

TEST_F(SearchEngineTest, ReplacingAsksForEachFindAndCancelWritesOnlyWhenTold) {
  writeFile("ask/one.txt", "cat cat cat");
  SearchRequest r = request();
  r.startFolder = path("ask");
  r.findString = "cat";
  r.replaceString = "dog";
  r.doReplace = true;
  r.confirmReplacements = true;
  interaction.replaceAnswers = {replaceanswer::No, replaceanswer::Yes, replaceanswer::Cancel};
  SearchOutcome o = run(r);
  EXPECT_EQ(interaction.asked, QStringList({"one.txt:cat#0", "one.txt:cat#0", "one.txt:cat#1"}));
  EXPECT_EQ(readFile("ask/one.txt"), "cat cat cat") << "Cancel without saving leaves the file";
  EXPECT_EQ(o.replacementCount, 0);
  EXPECT_EQ(names(o), QStringList({"one.txt@1"})) << "the search goes on and lists the file";
  interaction.asked.clear();
  interaction.replaceAnswers = {replaceanswer::No, replaceanswer::Yes, replaceanswer::Cancel};
  interaction.saveCancelled = true;
  o = run(r);
  EXPECT_EQ(readFile("ask/one.txt"), "cat dog cat");
  EXPECT_EQ(o.replacementCount, 1);
}

TEST_F(SearchEngineTest, ReplacingNeverWritesWhatItCouldNotReadExactlyAndNamesIt) {
  // A lone surrogate in UTF-16 is read as a replacement character: written
  // back it would be lost.
  const QByteArray lossy("\xFF\xFE" "c\0a\0t\0\x00\xD8" " \0", 12);
  writeFile("lossy/u16.txt", lossy);
  writeFile("lossy/empty.txt", "");
  SearchRequest r = request();
  r.startFolder = path("lossy");
  r.findString = "cat";
  r.replaceString = "dog";
  r.doReplace = true;
  SearchOutcome o = run(r);
  EXPECT_EQ(readFile("lossy/u16.txt"), lossy);
  EXPECT_EQ(readFile("lossy/empty.txt"), "");
  ASSERT_EQ(o.notWritten.size(), 1);
  EXPECT_TRUE(o.notWritten[0].contains("u16.txt"));
  // A file that cannot be written is named and stays as it was.
  writeFile("full/big.txt", QByteArray(4096, 'x') + " cat");
  r.startFolder = path("full");
  {
    test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    o = run(r);
  }
  EXPECT_EQ(readFile("full/big.txt"), QByteArray(4096, 'x') + " cat");
  ASSERT_EQ(o.notWritten.size(), 1);
  EXPECT_EQ(o.replacementCount, 0);
}

TEST_F(SearchEngineTest, AReplacingSearchLeavesDocumentsAndLossyRichTextAsTheyWere) {
  const QByteArray pdf("%PDF-1.4\n1 0 obj << /Length 24 >> stream\nBT (cat) Tj ET\nendstream\n");
  const QByteArray cut("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 cat one {\\b bold cat} more");
  const QByteArray dest("{\\rtf1\\ansi cat and a {\\*\\unknowndest secret} cat}");
  writeFile("kinds/doc.pdf", pdf);
  writeFile("kinds/cut.rtf", cut);
  writeFile("kinds/dest.rtf", dest);
  writeFile("kinds/fake.rtf", "just a plain cat\n");
  SearchRequest r = request();
  r.startFolder = path("kinds");
  r.templates = "*.*";
  r.findString = "cat";
  r.replaceString = "dog";
  r.doReplace = true;
  const SearchOutcome o = run(r);
  EXPECT_EQ(readFile("kinds/doc.pdf"), pdf);
  EXPECT_EQ(readFile("kinds/cut.rtf"), cut);
  EXPECT_EQ(readFile("kinds/dest.rtf"), dest);
  EXPECT_EQ(readFile("kinds/fake.rtf"), "just a plain dog\n") << "a plain text named .rtf stays plain";
  const QString named = o.notWritten.join(QLatin1Char('\n'));
  EXPECT_TRUE(named.contains("cut.rtf")) << named.toStdString();
  EXPECT_TRUE(named.contains("dest.rtf")) << named.toStdString();
}

TEST_F(SearchEngineTest, SectionsThatCouldNotBeWrittenAreNamedAsNotWrittenAndNotCounted) {
  writeFile("sections/big.txt", QByteArray(4096, 'x') + " cat");
  SearchRequest r = request();
  r.startFolder = path("sections");
  r.sectionsMode = true;
  r.sectionToFind = "cat";
  r.sectionToReplace = "dog";
  SearchOutcome o;
  {
    test::WriteLimit limit(64);
    ASSERT_TRUE(limit.active());
    o = run(r);
  }
  EXPECT_EQ(readFile("sections/big.txt"), QByteArray(4096, 'x') + " cat");
  EXPECT_TRUE(o.notSearched.isEmpty());
  ASSERT_EQ(o.notWritten.size(), 1);
  EXPECT_TRUE(o.notWritten[0].contains("big.txt"));
  EXPECT_EQ(o.replacementCount, 0);
}

TEST_F(SearchEngineTest, AFileReachedTwiceIsReplacedInOnce) {
  // A link beside its file, and a list naming one file by two paths: a
  // second pass would replace in the replacement ("a" by "aa" gives "aaaa").
  struct Case {
    const char *what;
    bool sections, fromList;
  };
  const Case cases[] = {
      {"sections, link in the walk", true, false},
      {"sections, list naming it twice", true, true},
      {"replace, link in the walk", false, false},
      {"replace, list naming it twice", false, true},
  };
  int n = 0;
  for (const Case &c : cases) {
    const QString folder = QStringLiteral("twice%1").arg(n++);
    writeFile(folder + "/real.txt", "a");
    ASSERT_TRUE(QFile::link(path(folder + "/real.txt"), path(folder + "/link.txt"))) << c.what;
    SearchRequest r = request();
    r.startFolder = path(folder);
    r.findString = "a";
    r.replaceString = "aa";
    r.sectionToFind = "a";
    r.sectionToReplace = "aa";
    r.sectionsMode = c.sections;
    r.doReplace = !c.sections;
    if (c.fromList) {
      r.useListOfFiles = true;
      r.listOfFiles = {"real.txt", path(folder + "/real.txt"), "link.txt"};
    }
    const SearchOutcome o = run(r);
    EXPECT_EQ(readFile(folder + "/real.txt"), "aa") << c.what;
    EXPECT_EQ(o.replacementCount, 1) << c.what;
    EXPECT_FALSE(o.notWritten.isEmpty()) << c.what << ": the second path is named";
  }
}

TEST_F(SearchEngineTest, AFileTooLargeForTheMemoryLeftIsNamedAndLeftAsItWas) {
  // Held several times over (bytes, characters, the replaced text), a
  // large file can take more memory than is left: the search goes on.
  const QByteArray big = QByteArray(48 * 1024 * 1024, 'x') + " cat";
  writeFile("memory/big.txt", big);
  writeFile("memory/small.txt", "a cat");
  for (const bool sections : {true, false}) {
    SearchRequest r = request();
    r.startFolder = path("memory");
    r.findString = "cat";
    r.replaceString = "dog";
    r.sectionToFind = "cat";
    r.sectionToReplace = "dog";
    r.sectionsMode = sections;
    r.doReplace = !sections;
    r.threads = 1;
    SearchOutcome o;
    {
      test::AddressSpaceLimit limit(80 * 1024 * 1024);
      ASSERT_TRUE(limit.active());
      o = run(r);
    }
    EXPECT_EQ(readFile("memory/big.txt"), big) << sections;
    const QString named = (o.notWritten + o.notSearched + o.unreadable).join(QLatin1Char('\n'));
    EXPECT_TRUE(named.contains("big.txt")) << sections << named.toStdString();
    EXPECT_EQ(readFile("memory/small.txt"), "a dog") << sections << ": the search goes on";
    writeFile("memory/small.txt", "a cat");
  }
}

TEST_F(SearchEngineTest, TheReplacementCountGrowsWithEachConfirmedSectionAndDropsThoseAnAbortLeaves) {
  // What the main window's "No. of finds" shows while a confirmation is open.
  struct CountingInteraction : SearchInteraction {
    int confirmSection(const QString &, const QString &, qint64, qint64) override {
      counts << engine->progress().replacementCount;
      return answers.isEmpty() ? sectionanswer::Replace : answers.takeFirst();
    }
    SearchEngine *engine = nullptr;
    QList<qint64> counts;
    QList<int> answers;
  } counting;
  writeFile("count/b/one.txt", "cat cat");
  writeFile("count/a/two.txt", "cat cat cat");
  SearchRequest r = request();
  r.startFolder = path("count");
  r.sectionsMode = true;
  r.confirmSections = true;
  r.sectionToFind = "cat";
  r.sectionToReplace = "dog";
  counting.answers = {sectionanswer::Replace, sectionanswer::Skip, sectionanswer::Replace, sectionanswer::Replace,
                      sectionanswer::Abort};
  SearchEngine engine(r, counting);
  counting.engine = &engine;
  const SearchOutcome o = engine.run();
  EXPECT_EQ(counting.counts, QList<qint64>({0, 1, 1, 2, 3}));
  EXPECT_EQ(o.replacementCount, 1);
  EXPECT_EQ(engine.progress().replacementCount, 1) << "the aborted file's replacements are not counted";
  EXPECT_EQ(readFile("count/a/two.txt"), "cat cat cat");
}

TEST(DateFilterTest, ValueAndComparison) {
  const DateFilter f{true, 2024, 3, 5, true};
  EXPECT_EQ(f.value(), 202403050000LL);
  EXPECT_TRUE(f.passes(QDateTime(QDate(2024, 3, 5), QTime(0, 0))));
  EXPECT_FALSE(f.passes(QDateTime(QDate(2024, 3, 4), QTime(23, 59))));
  EXPECT_TRUE(DateFilter{}.passes(QDateTime()));
}

}  // namespace
}  // namespace vh::seeker
