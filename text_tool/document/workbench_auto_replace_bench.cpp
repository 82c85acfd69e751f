// VH_Workbench's auto-replace run beside its peer, 5 rounds, interleaved:
// the window's run of 1,000 pairs, in turn, over 20 MB of text.  Ours reads
// the file, puts its text into a rich-text control as the open does (its
// lines end in CR LF: a paragraph a line), runs the pairs as the window
// does without questions and writes the control's text to a file.  The
// peer is perl, the fastest tool a user would run for it (sed -f with
// 1,000 commands takes about 20 s of processor a megabyte, python3's
// re.sub about 90 s for the 20 MB), reading the same file whole, running
// the 1,000 strings in turn, each a s///g of the text the ones before it
// left, and writing it whole.  The window's run is the pairs in turn: a
// pair meets what the pairs before it left, so where a string holds an
// earlier pair's string ("brskgyo" and its "kgyo"), the earlier pair takes
// its place first.  One s///g over an alternation of all the strings (the
// peer of the last figures) finds at each place the leftmost string and
// gives another text there; it is timed beside, for comparison, with no
// ratio line.  The pairs find lower-case strings and insert them in
// capitals; ours and perl's in turn are compared.
// Usage: workbench_auto_replace_bench [megabytes]; needs perl.

#include <QApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cstdio>

#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/auto_replace_list.h"
#include "common/text_windows/auto_replace_window.h"

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const qsizetype megabytes = argc > 1 ? QByteArray(argv[1]).toLongLong() : 20;
  const QString perl = vh::bench::requirePeer("perl", "perl");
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
  vh::bench::WorkFolder dir;
  const QString source = dir.filePath(QStringLiteral("text.txt")), list = dir.filePath(QStringLiteral("pairs.txt")),
                script = dir.filePath(QStringLiteral("replace.pl")), alternation = dir.filePath(QStringLiteral("once.pl")),
                ourOut = dir.filePath(QStringLiteral("ours.txt")), peerOut = dir.filePath(QStringLiteral("perl.txt")),
                onceOut = dir.filePath(QStringLiteral("once.txt"));
  const auto write = [](const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  };
  QByteArray listBytes;
  for (const vh::ReplacementPair &p : pairs) listBytes += p.find.toLatin1() + '\t' + p.insert.toLatin1() + '\n';
  if (!write(source, text.toLatin1()) || !write(list, listBytes) ||
      !write(script,
             "my @pairs;\n"
             "open(my $l, '<:raw', $ARGV[1]) or die; while (<$l>) { chomp; push @pairs, [split /\\t/]; }\n"
             "local $/; open(my $in, '<:raw', $ARGV[0]) or die; my $text = <$in>;\n"
             "for my $p (@pairs) { my ($f, $i) = @$p; $text =~ s/\\Q$f\\E/$i/g; }\n"
             "open(my $out, '>:raw', $ARGV[2]) or die; print $out $text; close $out or die;\n") ||
      !write(alternation,
             // perl makes a trie of an alternation of plain strings.
             "my %pairs;\n"
             "open(my $l, '<:raw', $ARGV[1]) or die; while (<$l>) { chomp; my ($f, $i) = split /\\t/; $pairs{$f} = $i; }\n"
             "my $rx = join('|', map { quotemeta } keys %pairs); $rx = qr/$rx/;\n"
             "local $/; open(my $in, '<:raw', $ARGV[0]) or die; my $text = <$in>;\n"
             "$text =~ s/($rx)/$pairs{$1}/g;\n"
             "open(my $out, '>:raw', $ARGV[2]) or die; print $out $text; close $out or die;\n")) {
    std::fprintf(stderr, "cannot write the files in %s\n", qPrintable(dir.path()));
    return 1;
  }
  vh::bench::Rounds r;
  const QString ours = QStringLiteral("read, the window's run of 1,000 pairs over %1 MB, write").arg(megabytes),
                peer = QStringLiteral("perl, the pairs in turn, read + write"),
                once = QStringLiteral("perl, one alternation (not the run's reading), read + write");
  qsizetype replaced = 0;
  r.add(ours, [&] {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) std::exit(4);
    vh::TextControl box;
    box.setText(QString::fromLatin1(in.readAll()));
    box.setSelStart(0);
    replaced = vh::ReplaceInDocument(box, pairs, Qt::CaseSensitive);
    QFile out(ourOut);
    if (!out.open(QIODevice::WriteOnly) || out.write(box.text().toLatin1()) < 0) std::exit(5);
  });
  r.add(peer, [&] { vh::bench::runQuietly(perl, {script, source, list, peerOut}); });
  r.add(once, [&] { vh::bench::runQuietly(perl, {alternation, source, list, onceOut}); });
  r.run(5);
  std::printf("text: %lld characters, %lld strings replaced a round\n", static_cast<long long>(text.size()),
              static_cast<long long>(replaced));
  const auto bytesOf = [](const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  };
  {
    const QByteArray a = bytesOf(ourOut), b = bytesOf(peerOut);
    qsizetype at = 0;
    while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
    if (a != b)
      std::printf("warning: the two outputs differ (%lld and %lld bytes) from byte %lld: ours \"%s\", perl \"%s\"\n",
                  static_cast<long long>(a.size()), static_cast<long long>(b.size()), static_cast<long long>(at),
                  a.mid(std::max<qsizetype>(at - 20, 0), 40).toPercentEncoding(" .").constData(),
                  b.mid(std::max<qsizetype>(at - 20, 0), 40).toPercentEncoding(" .").constData());
  }
  if (bytesOf(onceOut) != bytesOf(ourOut)) std::printf("the one alternation gives another text (its reading, above)\n");
  r.printTimes();
  r.printRatio(ours, peer);
  std::printf("ratio auto_replace_1000_pairs_%lldmb_vs_perl %.2f\n", static_cast<long long>(megabytes),
              r.ratio(ours, peer));
  return 0;
}
