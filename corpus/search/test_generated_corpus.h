#pragma once
// A corpus that the tests make themselves: some fifty texts of pseudo-random
// words from a fixed seed, with the things that make searching and counting
// hard -- capitals, Windows-1252 accents, UTF-8 files with characters the
// code page lacks, a byte order mark, every kind of line end, tabs, form
// feeds, punctuation of every class, words longer than a token, markup
// codes, comment lines and COCOA headers -- together with a heading, nested
// levels, an RTF and an HTML text, an empty text and a text that is missing.
// The same seed gives the same bytes on every machine, so a fingerprint of
// what a search or a word list makes of it stays fixed until their
// behaviour changes.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>

#include "common/datasets/dataset.h"
#include "corpus/search/advanced_search.h"

namespace vh::corpus::generated {

// splitmix64: fixed output for a fixed seed everywhere, unlike the
// standard library's distributions.
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int below(int n) { return int(next() % uint64_t(n)); }

 private:
  uint64_t state_;
};

// Words in Windows-1252; the ASCII ones alone make the ASCII texts.
inline const QList<QByteArray> &generatedWords() {
  static const QList<QByteArray> words = {
      "the", "the", "the", "The", "THE", "which", "Which", "whichever", "of", "and", "a", "an", "A",
      "cat", "cats", "Cat", "dog", "dogs", "in", "to", "into", "go", "singing", "sing", "ing", "away",
      "walk", "walked", "WALK", "Sleepwalker", "end", "start", "aardvark", "don't", "co-operate",
      "#hash", "(paren)", "[bracket]", "\"quoted\"", "x", "y", "z", "it's", "end.Start", "self;colon",
      "one", "two", "three", "words", "sentence", "here", "there", "where", "what",
      QByteArray(70, 'q'), "abcdefghijklmnopqrstuvwxyz0123456789", "\xe9t\xe9", "\xc9t\xe9",
      "caf\xe9", "\xc4rger", "\xe4rger", "na\xefve", "\x8aome", "\x9aome", "\x80uro",
      // stop words as a stop-word list shifts them
      "?30", "90", "0"};
  return words;
}

inline bool isAsciiWord(const QByteArray &w) {
  for (const char c : w)
    if (uchar(c) >= 0x80)
      return false;
  return true;
}

// What stands between two words.
inline const QList<QByteArray> &generatedGaps() {
  static const QList<QByteArray> gaps = {" ", " ", " ", " ", " ", " ", "  ", ", ", ". ", "; ", ": ", "! ",
                                         "? ", "... ", "\r\n", "\r\n", "\n", "\r", "\t", "\f", " - ",
                                         ".\r\n", "\r\n\r\n", "\v", " \" "};
  return gaps;
}

inline QByteArray generatedText(Dice &dice, int words, bool asciiOnly) {
  const QList<QByteArray> &vocabulary = generatedWords();
  const QList<QByteArray> &gaps = generatedGaps();
  QByteArray text;
  for (int i = 0; i < words; ++i) {
    QByteArray w = vocabulary.at(dice.below(int(vocabulary.size())));
    while (asciiOnly && !isAsciiWord(w))
      w = vocabulary.at(dice.below(int(vocabulary.size())));
    text += w;
    text += gaps.at(dice.below(int(gaps.size())));
  }
  return text;
}

struct GeneratedText {
  QString label;  // its leading blanks give the level
  QString file;   // "DUMMY.RTF" for a heading
  QByteArray bytes;
  bool written = true;  // false: named in the dataset, missing on disk
};

inline QList<GeneratedText> generatedTexts() {
  Dice dice(20240917);
  QList<GeneratedText> texts;
  texts.append({QStringLiteral("Heading"), QString::fromLatin1(kPlaceholderName), {}, false});
  for (int i = 1; i <= 44; ++i) {
    const int words = (i * 131) % 1700 + (i % 7 == 0 ? 3000 : 0);
    const QString indent = QString(4 * (i % 3), u' ');
    GeneratedText t{indent + QStringLiteral("Text %1").arg(i), QStringLiteral("t%1.txt").arg(i, 2, 10, QChar(u'0')), {}};
    t.bytes = generatedText(dice, words, i % 4 == 1);
    if (i % 5 == 0)  // a COCOA header
      t.bytes = QByteArray("<B = ") + (i % 10 == 0 ? "one" : "two") + ">\r\n<A = writer>\r\n" + t.bytes;
    if (i % 6 == 0)  // markup codes and comment lines
      t.bytes = "<tag> the cat <x>\r\n; a comment line with which\r\n{kept the} dog\r\n" + t.bytes +
                "\r\n;last comment without break";
    if (i % 9 == 0)  // UTF-8, with characters the code page lacks
      t.bytes = QString::fromLatin1(t.bytes).append(QStringLiteral(" \u0416 \u2028 the \u2029end")).toUtf8();
    if (i == 11)
      t.bytes.prepend("\xef\xbb\xbf");
    if (i == 13)
      t.bytes.clear();
    if (i == 17)
      t.bytes = "\r\n\r\n\r\n\r\n" + t.bytes;
    texts.append(t);
  }
  texts.append({QStringLiteral("Missing"), QStringLiteral("missing.txt"), {}, false});
  texts.append({QStringLiteral("Data"), QStringLiteral("notes.dat"), generatedText(dice, 300, true), true});
  texts.append({QStringLiteral("    Rich"), QStringLiteral("rich.rtf"),
                "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 The cat which sat.\\par The dog \\'e9t\\'e9 ran!\\par}", true});
  texts.append({QStringLiteral("    Page"), QStringLiteral("page.htm"),
                "<html><body><p>The cat which sat.</p><p>A dog, the end.</p></body></html>", true});
  texts.append({QStringLiteral("Last"), QStringLiteral("z_last.txt"), generatedText(dice, 400, false), true});
  return texts;
}

// The texts on disk and a dataset over them, written and read by our own
// code.  Every third entry of the file list is ticked.
class GeneratedCorpus {
 public:
  explicit GeneratedCorpus(const QList<GeneratedText> &texts = generatedTexts()) {
    DatasetDocument doc;
    doc.header = defaultHeader();
    for (const GeneratedText &t : texts) {
      doc.nodes.append({{}, t.label, t.file, QString::fromLatin1(kNoEntry)});
      if (t.written) {
        QFile f(dir.filePath(t.file));
        if (f.open(QIODevice::WriteOnly))
          f.write(t.bytes);
      }
    }
    const QByteArray bytes = serializeDataset(doc);
    const DatasetContent content = parseDataset(bytes, QStringLiteral(";"), dir.filePath(QStringLiteral("DUMMY.RTF")));
    for (const NodeRecord &r : content.nodes)
      corpus.nodes.append(r);
    corpus.datasetFolder = dir.path();
    corpus.textExtension = QString::fromLatin1(kNoEntry);
    for (int i = 0; i < corpus.nodes.count(); ++i)
      corpus.checked.append(i % 3 == 0);
  }
  // Paths without the temporary folder, which differs from run to run.
  QString portable(QString text) const { return text.replace(dir.path(), QStringLiteral("<corpus>")); }

  QTemporaryDir dir;
  SearchCorpus corpus;
};

// Collects values into one text and gives its SHA-256.
class Fingerprint {
 public:
  Fingerprint &operator<<(const QString &s) {
    bytes_ += s.toUtf8();
    bytes_ += '\x1f';
    return *this;
  }
  Fingerprint &operator<<(qint64 n) { return *this << QString::number(n); }
  Fingerprint &operator<<(int n) { return *this << QString::number(n); }
  Fingerprint &operator<<(bool b) { return *this << QString(b ? u'1' : u'0'); }
  Fingerprint &operator<<(const QStringList &list) {
    for (const QString &s : list)
      *this << s;
    return *this << QStringLiteral("\x1e");
  }
  QString hex() const {
    return QString::fromLatin1(QCryptographicHash::hash(bytes_, QCryptographicHash::Sha256).toHex().left(16));
  }
  qsizetype size() const { return bytes_.size(); }

 private:
  QByteArray bytes_;
};

}  // namespace vh::corpus::generated
