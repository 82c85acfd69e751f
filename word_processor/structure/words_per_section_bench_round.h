#pragma once
// The words-per-section round of the reference check benchmark: the words
// of every section of 20 MB of dict-gcide's dictionary under 1,000 nested
// headings (levels 1 to 6 in turn, so each section holds the deeper ones
// after it), read from the file and counted as the "Word count for
// sections" window counts them, beside wc -w counting the words of the
// same file.  The benchmark calls WordsPerSectionRound::add with its
// vh::bench::Rounds before its rounds run and print after them.
// Header-only, for the benchmark alone.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <algorithm>
#include <cstdio>

#include "word_processor/structure/section_words.h"

namespace vh::scribe::bench {

struct WordsPerSectionRound {
  QString ours = QStringLiteral("words per section, 1,000 headings");
  QString peer = QStringLiteral("wc -w");
  qint64 words = 0, sections = 0, outermostWords = 0;
  QByteArray peerWords;

  // Writes the text of `raw` (the benchmark's 20 MB of the dictionary)
  // into `folder` with a heading before every n-th line.
  static bool prepareText(const QString &raw, const QString &folder, QString *textFile, int headings = 1000) {
    QFile in(raw);
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = in.readAll();
    QByteArray text;
    text.reserve(bytes.size() + headings * 40);
    const qsizetype step = bytes.size() / headings;
    qsizetype from = 0;
    for (int h = 0; h < headings; ++h) {
      qsizetype at = bytes.indexOf('\n', std::min(bytes.size() - 1, from + step));
      if (at < 0) at = bytes.size() - 1;
      text += "\xc2\xa7" + QByteArray::number(h % 6 + 1) + "Heading " + QByteArray::number(h + 1) + "\n";
      text += bytes.mid(from, at + 1 - from);
      from = at + 1;
    }
    text += bytes.mid(from);
    *textFile = QDir(folder).filePath(QStringLiteral("gcide_sections.txt"));
    QFile out(*textFile);
    return out.open(QIODevice::WriteOnly) && out.write(text) == text.size();
  }

  template <class Rounds>
  void add(Rounds &r, const QString &textFile) {
    r.add(ours, [this, textFile] {
      QFile f(textFile);
      if (!f.open(QIODevice::ReadOnly)) return;
      const QString text = QString::fromUtf8(f.readAll());
      const SectionWords counted =
          countSectionWords(text, QStringLiteral("\u00a7"), QStringLiteral("#"), 1);
      words = counted.totalWords;
      sections = counted.rows.size();
      outermostWords = counted.rows.isEmpty() ? 0 : counted.rows.first().words;
    });
    r.add(peer, [this, textFile] {
      QProcess wc;
      wc.start(QStringLiteral("wc"), {QStringLiteral("-w"), textFile});
      wc.waitForFinished(-1);
      peerWords = wc.readAllStandardOutput().trimmed();
    });
  }

  template <class Rounds>
  void print(Rounds &r) const {
    std::printf("words per section: %lld sections, %lld words (wc -w: %s), the first section %lld words\n",
                static_cast<long long>(sections), static_cast<long long>(words), peerWords.constData(),
                static_cast<long long>(outermostWords));
    r.printRatio(ours, peer);
    std::printf("ratio words_per_section_vs_wc %.2f\n", r.ratio(ours, peer));
  }
};

}  // namespace vh::scribe::bench
