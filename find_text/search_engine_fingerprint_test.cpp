// Everything VH_Seeker's search gives over a folder tree the test makes --
// the finds and their places, the collected names, what was left out and
// why, the counts and every question asked -- for a table of requests,
// reduced to a fingerprint, on one thread and on several.  The figures were
// taken from the search as it stood when it was split into its steps; any
// change to what a search gives shows here, named by its case.

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "common/platform/documents/text_document_io.h"
#include "common/testing/program_folder_fixture.h"
#include "find_text/search/search_engine.h"

namespace vh::seeker {
namespace {

// splitmix64: the same bytes for the same seed on every machine.
class TreeDice {
 public:
  explicit TreeDice(uint64_t seed) : state_(seed) {}
  int below(int n) {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return int((z ^ (z >> 31)) % uint64_t(n));
  }

 private:
  uint64_t state_;
};

QByteArray treeText(TreeDice &dice, int words) {
  static const char *const vocabulary[] = {"the", "of", "needle", "Needle", "NEEDLE", "needles", "hay", "stack",
                                           "the needle", "neeDLE", "thread", "\xe9t\xe9", "caf\xe9", "x",
                                           "haystack", "eye", "pin", "sewing"};
  static const char *const gaps[] = {" ", " ", " ", "\r\n", "\n", ", ", ". ", "\t", "  "};
  QByteArray text;
  for (int i = 0; i < words; ++i) {
    // The word itself mostly; the three forms of the string are rarer.
    int w = dice.below(int(std::size(vocabulary)));
    if (w >= 2 && w <= 4 && dice.below(4) != 0)
      w = 6;
    text += vocabulary[w];
    text += gaps[dice.below(int(std::size(gaps)))];
  }
  return text;
}

// Records what the search asks, answering as the case says.
class AnsweringInteraction : public SearchInteraction {
 public:
  bool showFind(const QString &path, qint64 position) override {
    log << QStringLiteral("show ") + relative(path) + u'@' + QString::number(position);
    return ++shows != stopAtShow;
  }
  bool askToContinue() override {
    log << QStringLiteral("continue?");
    return ++asks != stopAtAsk;
  }
  void missingListedFile(const QString &path, const QString &folder) override {
    log << QStringLiteral("missing ") + relative(path) + u' ' + relative(folder);
  }
  void openInWordProcessor(const QString &path) override { log << QStringLiteral("word ") + relative(path); }
  int confirmSection(const QString &path, const QString &text, qint64 position, qint64 length) override {
    log << QStringLiteral("section ") + relative(path) + u'@' + QString::number(position) + u'+' +
               QString::number(length) + u' ' + QString::number(text.size());
    const int answer = sectionAnswers.isEmpty() ? 0 : sectionAnswers.at(sections % sectionAnswers.size());
    ++sections;
    return answer;
  }
  QString relative(QString path) const { return path.replace(root, QStringLiteral("<root>")); }

  QString root;
  QStringList log;
  int shows = 0, asks = 0, sections = 0;
  int stopAtShow = -1, stopAtAsk = -1;
  QList<int> sectionAnswers;
};

class SearchEngineFingerprint : public test::ProgramFolderTest {
 protected:
  // The same tree, from the same seed, in a folder of its own: sections
  // change the files, so each search gets a fresh one.
  void makeTree(const QString &name) {
    tree = name;
    root = path(name);
    stamp = 0;
    TreeDice dice(20241130);
    const QStringList folders = {"", "alpha", "alpha/one", "alpha/one/deep", "alpha/two", "beta", "beta/empty_files",
                                 "Gamma", "gamma"};
    const QStringList extensions = {"txt", "txt", "txt", "log", "TXT", "md", "zip", "exe"};
    int n = 0;
    for (const QString &folder : folders) {
      const int files = 3 + dice.below(6);
      for (int i = 0; i < files; ++i, ++n) {
        const QString file = (folder.isEmpty() ? QString() : folder + u'/') +
                             QStringLiteral("f%1.%2").arg(n, 3, 10, QChar(u'0')).arg(extensions.at(dice.below(8)));
        put(file, folder.startsWith(QLatin1String("beta/empty")) ? QByteArray() : treeText(dice, 20 + dice.below(400)));
      }
    }
    // A string across the reads of a large file, and at its very end.
    QByteArray large = treeText(dice, 60000);
    large.replace("needle", "nail");
    large.insert(65536 - 3, "needle");
    put(QStringLiteral("alpha/large.txt"), large + "NEEDLE");
    put(QStringLiteral("rich.rtf"), "{\\rtf1\\ansi {\\b nee}dle and {\\i more}\\par}");
    put(QStringLiteral("page.htm"), "<html><body><p title=\"needle\">hay <i>stack</i> needle</p></body></html>");
    put(QStringLiteral("alpha/what?.txt"), "a needle");
    put(QStringLiteral("beta/\u0416.txt"), "needle");
    put(QStringLiteral("beta/doc.docx"), "document text with a needle");
    put(QStringLiteral("beta/none.docx"), "document text with no pin");
    put(QStringLiteral("Gamma/at_start.txt"), "needle first");
    put(QStringLiteral("gamma/crlf.txt"), "line\r\nneedle\r\n");
  }

  // Written with a fixed time seven hours after the last, so that the
  // date filter has days to tell apart.
  void put(const QString &name, const QByteArray &bytes) {
    QFile f(writeFile(tree + u'/' + name, bytes));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2023, 6, 1), QTime(8, 0)).addSecs(7 * 3600 * stamp++),
                              QFileDevice::FileModificationTime));
  }

  SearchRequest request() const {
    SearchRequest r;
    r.startFolder = root;
    r.templates = QStringLiteral("*.*");
    r.findString = QStringLiteral("needle");
    return r;
  }

  QString fingerprintOf(const SearchOutcome &o, const AnsweringInteraction &interaction) const {
    QByteArray bytes;
    const auto add = [&](const QString &s) { bytes += interaction.relative(s).toUtf8() + '\x1f'; };
    for (const FindRecord &f : o.finds) {
      add(f.path);
      add(QString::number(f.position));
      add(f.modified == QFileInfo(f.path).lastModified() ? QStringLiteral("=") : QStringLiteral("!"));
    }
    for (const QStringList *list : {&o.collected, &o.unicodeNames, &o.unreadable, &o.notSearched, &interaction.log}) {
      for (const QString &s : *list)
        add(s);
      add(QStringLiteral("\x1e"));
    }
    for (const qint64 n : {o.filesWithFinds, o.foldersSearched, o.foldersWithFiles, o.replacementCount, qint64(o.stopped)})
      add(QString::number(n));
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(16));
  }

  QString tree;
  QString root;
  int stamp = 0;
};

struct SeekerCase {
  const char *name;
  std::function<void(SearchRequest &, AnsweringInteraction &)> setup;
  qsizetype finds;
  const char *fingerprint;
};

TEST_F(SearchEngineFingerprint, EveryFindAndQuestionStaysAsItWas) {
  // The converter: a stand-in that copies each document as its text.
  const QString fake = writeFile(QStringLiteral("soffice"),
                                 "#!/bin/sh\nout=\nwhile [ $# -gt 0 ]; do\n"
                                 "  case \"$1\" in --outdir) out=\"$2\"; shift;; -*|txt:*) ;;\n"
                                 "  *) mkdir -p \"$out\"; b=$(basename \"$1\"); cp \"$1\" \"$out/${b%.*}.txt\";;\n"
                                 "  esac; shift; done\n");
  QFile::setPermissions(fake, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  setOfficeProgramLookup([&] { return fake; });
  int trees = 0;
  const auto treeRoot = [&] { return path(QStringLiteral("tree%1").arg(trees)); };
  const SeekerCase cases[] = {
      {"every file", [](SearchRequest &, AnsweringInteraction &) {}, 40, "676250d00f607fc3"},
      {"heeding case",
       [](SearchRequest &r, AnsweringInteraction &) {
         r.caseSensitive = true;
         r.findString = QStringLiteral("Needle");
       },
       30, "ddf0e0449963b39a"},
      {"a string with a blank", [](SearchRequest &r, AnsweringInteraction &) { r.findString = QStringLiteral("the needle"); }, 34, "f2d6271d2ddf05e3"},
      {"accented string", [](SearchRequest &r, AnsweringInteraction &) { r.findString = QString::fromLatin1("caf\xe9"); }, 33, "fb7538e5fab8fe97"},
      {"templates", [](SearchRequest &r, AnsweringInteraction &) { r.templates = QStringLiteral("*.txt;*.log;f0*.md"); }, 37, "6a5d25817c491cfa"},
      {"exclusions",
       [](SearchRequest &r, AnsweringInteraction &) {
         r.exclusionsOn = true;
         r.exclusions = {QString(), QStringLiteral("  "), QStringLiteral(".LOG"), QStringLiteral("large.txt")};
       },
       31, "ea5881f9f4933bd8"},
      {"the start folder alone", [](SearchRequest &r, AnsweringInteraction &) { r.onlyStartFolder = true; }, 9, "7d514bc2bb451294"},
      {"at or after a date", [](SearchRequest &r, AnsweringInteraction &) { r.date = {true, 2023, 6, 10, true}; }, 17, "91492c278155ca07"},
      {"before a date", [](SearchRequest &r, AnsweringInteraction &) { r.date = {true, 2023, 6, 10, false}; }, 23, "21a028daa7bf0662"},
      {"collected names", [](SearchRequest &r, AnsweringInteraction &) { r.justCollect = true; }, 40, "8489f4fe5ed9a6b5"},
      {"collected names without the string",
       [](SearchRequest &r, AnsweringInteraction &) {
         r.justCollect = true;
         r.onlyNegative = true;
         r.exclusionsOn = true;
         r.exclusions = {QStringLiteral(".zip")};
       },
       15, "520370313d0805ab"},
      {"only files without the string, not collected", [](SearchRequest &r, AnsweringInteraction &) { r.onlyNegative = true; }, 0, "a9f44f7d5dcc1610"},
      {"an empty string", [](SearchRequest &r, AnsweringInteraction &) {
         r.findString.clear();
         r.justCollect = true;
       },
       41, "d0f659eadc14de92"},
      {"HTML by its text", [](SearchRequest &r, AnsweringInteraction &) { r.htmlAsHtml = true; }, 40, "1e223c2aa205fac1"},
      {"Word documents to the word processor", [](SearchRequest &r, AnsweringInteraction &) { r.docWithWord = true; }, 39, "d7c9a3226f2c6853"},
      {"list of files",
       [&](SearchRequest &r, AnsweringInteraction &) {
         r.useListOfFiles = true;
         r.listOfFiles = {QStringLiteral("rich.rtf"), QStringLiteral("crlf.txt  |  ") + treeRoot() + QStringLiteral("/gamma/"),
                          QStringLiteral("   "), treeRoot() + QStringLiteral("/alpha/large.txt"), QStringLiteral("page.htm")};
       },
       4, "eadae664846219dc"},
      {"list of files with a missing name",
       [](SearchRequest &r, AnsweringInteraction &) {
         r.useListOfFiles = true;
         r.listOfFiles = {QStringLiteral("rich.rtf"), QStringLiteral("gone.txt"), QStringLiteral("page.htm")};
       },
       1, "a630c79b08efa649"},
      {"halting at finds, asked each time",
       [](SearchRequest &r, AnsweringInteraction &) {
         r.haltAtFinds = true;
         r.askToContinue = true;
       },
       40, "6c7ebd0031ee2072"},
      {"halting at finds, no at the fifth question",
       [](SearchRequest &r, AnsweringInteraction &i) {
         r.haltAtFinds = true;
         r.askToContinue = true;
         i.stopAtAsk = 5;
       },
       4, "15118b9267e6ce5b"},
      {"halting at finds, the third closed",
       [](SearchRequest &r, AnsweringInteraction &i) {
         r.haltAtFinds = true;
         i.stopAtShow = 3;
       },
       2, "fa25125ee3b2c5aa"},
      {"sections replaced",
       [](SearchRequest &r, AnsweringInteraction &) {
         r.templates = QStringLiteral("*.txt");
         r.sectionsMode = true;
         r.sectionToFind = QStringLiteral("needle");
         r.sectionToReplace = QStringLiteral("pin");
       },
       23, "4e3248b0055e0b7b"},
      {"sections confirmed one by one",
       [](SearchRequest &r, AnsweringInteraction &i) {
         r.templates = QStringLiteral("f0*.txt");
         r.sectionsMode = true;
         r.confirmSections = true;
         r.sectionToFind = QStringLiteral("hay");
         r.sectionToReplace = QStringLiteral("straw");
         i.sectionAnswers = {0, 2, 0, 1, 0, 0, 2};
       },
       19, "e9b0252a21270a2c"},
  };
  for (const SeekerCase &c : cases) {
    for (const int threads : {1, 4}) {
      SCOPED_TRACE(testing::Message() << c.name << ", threads " << threads);
      makeTree(QStringLiteral("tree%1").arg(++trees));
      AnsweringInteraction interaction;
      interaction.root = root;
      SearchRequest r = request();
      r.threads = threads;
      c.setup(r, interaction);
      SearchEngine engine(r, interaction);
      const SearchOutcome o = engine.run();
      EXPECT_EQ(o.finds.size(), c.finds);
      EXPECT_EQ(fingerprintOf(o, interaction).toStdString(), c.fingerprint);
    }
  }
  setOfficeProgramLookup(nullptr);
}

}  // namespace
}  // namespace vh::seeker
