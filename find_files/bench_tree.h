#pragma once
// The tree the find-files benchmarks search and copy from: 200,000 files
// of up to 3,000 bytes in 4,420 folders, one in fifty a PDF of notes
// ("Notes on <word> <n>.pdf"), one in fifty notes of another kind, laid
// out once (a file "complete" marks a finished tree).

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <random>

namespace vh::hunter::bench {

constexpr int kTop = 20, kMiddle = 20, kBottom = 10;  // 20 + 400 + 4,000 folders
constexpr int kFiles = 200000;

// The folders of the tree in the order buildTree fills them.
inline QStringList treeFolders(const QString &root) {
  QStringList folders;
  for (int a = 0; a < kTop; ++a) {
    const QString top = QStringLiteral("%1/corpus%2").arg(root).arg(a, 2, 10, QLatin1Char('0'));
    folders << top;
    for (int b = 0; b < kMiddle; ++b) {
      const QString middle = QStringLiteral("%1/part %2").arg(top).arg(b, 2, 10, QLatin1Char('0'));
      folders << middle;
      for (int c = 0; c < kBottom; ++c) folders << QStringLiteral("%1/set%2").arg(middle).arg(c);
    }
  }
  return folders;
}

inline bool buildTree(const QString &root) {
  QDir dir(root);
  // `root` is made ready (missing, empty or a tree of its own that stopped
  // partway, now emptied) by the benchmark's openBenchCache first.
  if (dir.exists(QStringLiteral("complete"))) return true;
  const QStringList folders = treeFolders(root);
  for (const QString &f : folders)
    if (!dir.mkpath(f)) return false;
  static const char *const words[] = {"letter", "report", "draft",  "minutes", "essay", "review", "chapter",
                                      "index",  "list",   "corpus", "sample",  "text",  "summary", "appendix"};
  static const char *const endings[] = {".txt", ".txt", ".txt", ".rtf", ".doc", ".docx", ".htm", ".lst", ".jpg",
                                        ".xml", ".csv", ".pdf", ".pdf", ".odt", ".png", ".rtf", ".txt", ".html",
                                        ".asc", ".txt"};
  std::mt19937 rng(31);
  for (int i = 0; i < kFiles; ++i) {
    const QString &folder = folders[size_t(i) % size_t(folders.size())];
    QString name = QString::fromLatin1(words[rng() % 14]) + QLatin1Char(' ') + QString::number(i);
    // One file in fifty is a PDF of notes, one in fifty notes of another kind.
    if (i % 50 == 7) name = QStringLiteral("Notes on ") + name + QStringLiteral(".pdf");
    else if (i % 50 == 19) name = QStringLiteral("notes ") + name + QStringLiteral(".txt");
    else name += QString::fromLatin1(endings[rng() % 20]);
    QFile out(folder + QLatin1Char('/') + name);
    if (!out.open(QIODevice::WriteOnly)) return false;
    out.write(QByteArray(int(rng() % 3000), 'x'));
  }
  QFile done(dir.filePath(QStringLiteral("complete")));
  return done.open(QIODevice::WriteOnly);
}

inline constexpr int kTreeFolders = kTop + kTop * kMiddle + kTop * kMiddle * kBottom;

}  // namespace vh::hunter::bench
