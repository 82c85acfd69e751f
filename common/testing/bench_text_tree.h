#pragma once
// The tree of text files the folder benchmarks copy: `files` files below
// <base>/Corpus/partNN/setN, a hundred a folder, about `megabytes` MB in
// all with sizes spread from 1 byte to about twice the average, none
// empty; and the test drive table of bench folders they copy between.
// Header-only, like the other bench helpers.

#include <QChar>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <utility>

#include "common/platform/system/drives.h"

namespace vh::bench {

// "--rounds N" (at least 5), "--files N" (at least 100), "--megabytes N".
struct TreeBenchArgs {
  int rounds = 5, files = 20000, megabytes = 500;
};
inline TreeBenchArgs treeBenchArgs(const QStringList &args) {
  TreeBenchArgs a;
  for (int i = 1; i + 1 < args.size(); ++i) {
    if (args.at(i) == QLatin1String("--rounds")) a.rounds = std::max(5, args.at(i + 1).toInt());
    if (args.at(i) == QLatin1String("--files")) a.files = std::max(100, args.at(i + 1).toInt());
    if (args.at(i) == QLatin1String("--megabytes")) a.megabytes = std::max(1, args.at(i + 1).toInt());
  }
  return a;
}

inline qint64 writeTextTree(const QString &base, int files, int megabytes) {
  const qint64 average = qint64(megabytes) * 1024 * 1024 / files;
  QByteArray block(int(average * 2 + 1), 'x');
  for (int i = 0; i < block.size(); ++i) block[i] = char('a' + (i * 7) % 26);
  qint64 total = 0;
  for (int i = 0; i < files; ++i) {
    const QString folder =
        QStringLiteral("%1/Corpus/part%2/set%3").arg(base).arg(i / 1000, 2, 10, QChar('0')).arg(i / 100 % 10);
    if (i % 100 == 0) QDir().mkpath(folder);
    QFile f(QStringLiteral("%1/text%2.txt").arg(folder).arg(i, 5, 10, QChar('0')));
    const qint64 size = 1 + (qint64(i) * 7919 % (average * 2));
    if (f.open(QIODevice::WriteOnly)) f.write(block.constData(), size);
    total += size;
  }
  return total;
}

// Each folder made and put in the drive table under its letter, named
// "Bench" and the letter.
inline void setBenchDrives(const QList<std::pair<QChar, QString>> &folders) {
  QList<Drive> drives;
  for (const auto &[letter, folder] : folders) {
    QDir().mkpath(folder);
    Drive drive;
    drive.letter = letter;
    drive.root = folder;
    drive.name = QStringLiteral("Bench") + letter;
    drive.label = drive.name;
    drives << drive;
  }
  setDriveTableOverride(drives);
}

}  // namespace vh::bench
