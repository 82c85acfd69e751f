#pragma once
// The texts VH_Seeker's benchmarks search: 24,000 plain texts of about
// 22 KB (about 530 MB) in 120 folders, English-like words from a fixed
// vocabulary with CR LF line ends, "corpus", "corporations" and "corps" in
// one text of ten and the rare word "quixotical" in ten texts, in three
// cases.  Made once under the given folder (a file "complete" says so),
// so that each benchmark can be run on its own.  Header-only: only
// benchmarks include it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>

#include <random>

namespace vh::seeker::bench {

inline constexpr int kFolders = 120;
inline constexpr int kFilesPerFolder = 200;
inline constexpr int kFileBytes = 22 * 1024;

inline bool buildTree(const QString &root) {
  QDir dir(root);
  // `root` is made ready (missing, empty or a tree of its own that stopped
  // partway, now emptied) by the benchmark's openBenchCache first.
  if (dir.exists(QStringLiteral("complete"))) return true;
  // English-like text from a fixed vocabulary, CR LF line ends; the rare
  // word in a few files, in several cases.
  const QList<QByteArray> words = QByteArray(
      "the of and to in is was that for it with as his on be at by had are but from or have an they which "
      "one you were her all she there would their we him been has when who will more no if out so said what up "
      "its about into than them can only other new some could time these two may then do first any my now such "
      "like our over man me even most made after also did many before must through back years where much your way "
      "well down should because each just those people how too little state good very make world still own see "
      "men work long get here between both life being under never day same another know while last might us great "
      "old year off come since against go came right used take three quixote quick quiet quilt quixotic")
                                      .split(' ');
  std::mt19937 rng(2024);
  int rareFiles = 0;
  for (int f = 0; f < kFolders; ++f) {
    const QString folder = QStringLiteral("%1/part%2/sub%3").arg(root).arg(f / 12, 2, 10, QLatin1Char('0')).arg(f % 12, 2, 10, QLatin1Char('0'));
    dir.mkpath(folder);
    for (int i = 0; i < kFilesPerFolder; ++i) {
      QByteArray text;
      text.reserve(kFileBytes + 200);
      int column = 0;
      while (text.size() < kFileBytes) {
        const QByteArray &w = words[rng() % words.size()];
        text += w;
        column += int(w.size()) + 1;
        if (column > 70) {
          text += "\r\n";
          column = 0;
        } else {
          text += ' ';
        }
      }
      // Words the tools' benchmark locates with "corp*s", in one text of ten.
      if ((f * kFilesPerFolder + i) % 10 == 3) {
        text.insert(qsizetype(rng() % (text.size() - 10)), QByteArray(" corpus of corporations "));
        text.insert(qsizetype(rng() % (text.size() - 10)), QByteArray(" corps "));
      }
      if ((f * kFilesPerFolder + i) % 2400 == 7) {
        const char *forms[] = {"quixotical", "Quixotical", "QUIXOTICAL"};
        text.insert(qsizetype(rng() % (text.size() - 10)), QByteArray(" ") + forms[rareFiles % 3] + " ");
        ++rareFiles;
      }
      QFile out(QStringLiteral("%1/text%2.txt").arg(folder).arg(i, 4, 10, QLatin1Char('0')));
      if (!out.open(QIODevice::WriteOnly) || out.write(text) != text.size()) return false;
    }
  }
  QFile done(dir.filePath(QStringLiteral("complete")));
  return done.open(QIODevice::WriteOnly);
}

}  // namespace vh::seeker::bench
