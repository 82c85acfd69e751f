// VH_Workbench's auto-replace run beside its peer, 5 rounds, interleaved:
// the window's run of 1,000 pairs, in turn, over 20 MB of text in a
// rich-text control, beside python3's re.sub with the 1,000 strings to find
// in one alternation over the same file.  The control gets the text anew,
// untimed, before each round.
// Usage: workbench_auto_replace_bench [megabytes]; needs python3.

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>

#include "common/testing/bench_rounds.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/auto_replace_list.h"
#include "common/text_windows/auto_replace_window.h"

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const qsizetype megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 20;
  const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
  if (python.isEmpty()) {
    std::fprintf(stderr, "python3 is not installed\n");
    return 1;
  }
  // Words of four to nine letters; the text is 20,000 of them at random.
  QRandomGenerator random(17);
  QStringList words;
  for (int i = 0; i < 20000; ++i) {
    QString w;
    const int length = 4 + int(random.bounded(6));
    for (int c = 0; c < length; ++c) w += QChar(u'a' + char16_t(random.bounded(26)));
    words << w;
  }
  QString text;
  text.reserve(megabytes * 1024 * 1024 + 16);
  while (text.size() < megabytes * 1024 * 1024) {
    text += words[random.bounded(words.size())];
    text += random.bounded(12) == 0 ? QStringLiteral(".\r\n") : QStringLiteral(" ");
  }
  QList<vh::ReplacementPair> pairs;
  for (int i = 0; i < 1000; ++i) {
    const QString &w = words[i * 17];
    pairs.append({w, w.toUpper()});
  }
  QTemporaryDir dir;
  const QString source = dir.filePath(QStringLiteral("text.txt")), list = dir.filePath(QStringLiteral("pairs.txt")),
                script = dir.filePath(QStringLiteral("replace.py"));
  const auto write = [](const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  };
  QByteArray listBytes;
  for (const vh::ReplacementPair &p : pairs) listBytes += p.find.toLatin1() + '\t' + p.insert.toLatin1() + '\n';
  if (!write(source, text.toLatin1()) || !write(list, listBytes) ||
      !write(script,
             "import re, sys\n"
             "pairs = dict(l.rstrip('\\n').split('\\t') for l in open(sys.argv[2], encoding='latin-1'))\n"
             "text = open(sys.argv[1], encoding='latin-1', newline='').read()\n"
             "rx = re.compile('|'.join(re.escape(k) for k in pairs))\n"
             "out = rx.sub(lambda m: pairs[m.group(0)], text)\n"
             "open(sys.argv[3], 'w', encoding='latin-1', newline='').write(out)\n")) {
    std::fprintf(stderr, "cannot write the files in %s\n", qPrintable(dir.path()));
    return 1;
  }
  vh::bench::Rounds r;
  const QString ours = QStringLiteral("the window's run, 1,000 pairs over %1 MB").arg(megabytes),
                peer = QStringLiteral("python3 re.sub, one alternation");
  qsizetype replaced = 0;
  vh::TextControl box;
  r.add(
      ours, [&] { replaced = vh::ReplaceInDocument(box, pairs, Qt::CaseSensitive); },
      [&] {
        box.setText(text);
        box.setSelStart(0);
      });
  r.add(peer, [&] {
    vh::bench::runQuietly(python, {script, source, list, dir.filePath(QStringLiteral("out.txt"))});
  });
  r.run(5);
  std::printf("text: %lld characters, %lld strings replaced a round\n", static_cast<long long>(text.size()),
              static_cast<long long>(replaced));
  r.printTimes();
  r.printRatio(ours, peer);
  std::printf("ratio auto_replace_1000_pairs_%lldmb_vs_python_re_sub %.2f\n", static_cast<long long>(megabytes),
              r.ratio(ours, peer));
  return 0;
}
