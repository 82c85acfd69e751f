// The reference check's "Do all checks in one go" beside the same checks
// as a perl script (kChecks below), in interleaved rounds with a ratio line.
// Both sides find the dividing string, scan the body for citations and the
// reference section for its entries (the same finds, cut out and
// normalised the same way), make the citations unique and compare the two
// lists; both must agree on the counts (at 5 MB 2,027 citations and 2,029
// entries of 2,000 authors: the generated names holding "fc", such as
// "Kafc", are read as "fc" citations and entries too, as the checks read
// "fc" anywhere in any case).  Ours does what the command does
// after its questions besides: each find of the body is marked in a text
// control holding the text (as the checker's pane is) and the superfluous
// entries are marked after the comparison.  (grep finding the years, the
// yardstick before, did none of the checks.)
//
// The text: 5 MB of body with 20,000 author-and-year citations of 2,000
// authors, the dividing heading "References" and a reference section of
// 2,000 entries.
// Words per section: the words of each section of 20 MB of dict-gcide's
// dictionary under 1,000 nested headings, beside wc -w on the same file.
// Arguments: the number of rounds (at least 5, default 5) and the size of
// the text in MB (default 5).  REFERENCE_CHECK_BENCH_PARTS=1 prints the
// times of our side's parts and runs no rounds.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>

#include "common/platform/widgets/text_control.h"
#include "common/testing/bench_gcide.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "word_processor/structure/citation_scan.h"
#include "word_processor/structure/reference_check_window.h"
#include "word_processor/structure/words_per_section_bench_round.h"

namespace {

const char kChecks[] = R"PERL(# The reference check's checks as a script: the dividing string found, the
# citations of the body (author and year, "forthc", "fc") and the entries
# of the reference section (one per key and line, found by their years)
# cut out and normalised, the citations made unique, and the lists
# compared word by word (a word found anywhere in the other item, "and",
# "&" and "et al." counting as found, a closing "'s" left out).  It prints
# the number of citations, entries, missing and superfluous references.
#
#   perl reference_check_bench.pl TEXT
use strict;
use warnings;

my ($file) = @ARGV;
open(my $in, '<:raw', $file) or die "cannot read $file\n";
my $t = do { local $/; <$in> };
close $in;
my $n = length $t;

$t =~ /(?:\r\n|\r|\n)References/ or die "no dividing string\n";
my $dividing = $-[0];

# 1-based places, as the checks count them.
sub at { my ($p) = @_; return $p >= 1 && $p <= $n ? substr($t, $p - 1, 1) : ''; }
sub piece {
  my ($p, $count) = @_;
  return '' if $p < 1 || $p > $n || $count <= 0;
  return substr($t, $p - 1, $count);
}
sub before {
  my ($p, $what) = @_;
  my $from = $p - length $what;
  return 0 if $from < 1 || $p - 1 > $n;
  return substr($t, $from - 1, length $what) eq $what;
}
sub all_digits { return $_[0] =~ /^[0-9]*$/; }
sub four_digit_run_end { return $_[0] =~ /[0-9]{4}/ ? $+[0] : 0; }
sub is_dash { return $_[0] =~ /^[-\/\x{2013}\x{2014}]$/; }

sub citation_start {
  my ($p, $key) = @_;
  return 1 if $key == 0;
  return 1 if $p - 4 >= 1 && length(piece($p - 4, 4)) == 4 && all_digits(piece($p - 4, 4));
  return !is_dash(at($p - 1)) if $p - 5 >= 1 && length(piece($p - 5, 4)) == 4 && all_digits(piece($p - 5, 4));
  return 0 if before($p, 'et al. ');
  return at($p - 7) =~ /^[0-9]$/ if before($p, ', and ');
  return at($p - 6) =~ /^[0-9]$/ if before($p, 'and ') || before($p, 'und ');
  for my $w ('& ', 'Mc', 'Mac', 'Mac ', 'Van ', 'van ', 'von ', 'De ', 'de ') { return 0 if before($p, $w); }
  my $c = at($p - 1);
  return 0 if $c eq ',' || $c eq '-';
  return 0 if $c eq '.' && at($p - 2) =~ /^[A-Z]$/;
  return 1;
}

sub normalise {
  my ($text) = @_;
  (my $s = $text) =~ tr/\r\n\f\t/    /;
  $s =~ s/[():;.,]//g;
  my $e = length $s;
  --$e if $e > 0 && substr($s, $e - 1, 1) =~ /[a-z]/;
  --$e while $e >= 1 && substr($s, $e - 1, 1) =~ /[0-9]/;
  (my $year = substr($s, $e)) =~ s/^\s+|\s+$//g;
  my $joined = index($s, 'and') >= 0 || index($s, '&') >= 0;
  my $keep = $joined ? $e : $e - 1;
  (my $names = substr($s, 0, $keep < 0 ? 0 : $keep)) =~ s/^\s+|\s+$//g;
  if (my $p = four_digit_run_end($names)) {
    $names = substr($names, 0, $p);
    my $blank = rindex($names, ' ');
    $names = substr($names, 0, $blank) if $blank >= 0;
  }
  return "$names $year";
}

my @keys = ([-1, 'forthc'], [0, 'fc'], [1, '20'], [2, '19'], [3, '18'], [4, '17'], [5, '16'], [6, '15']);

sub collect {
  my ($body, $sel_start, $sel_length) = @_;
  my ($scan_first, $scan_last) = ($sel_start + 1, $sel_start + $sel_length);
  my @items;
  my $folded = lc substr($t, $sel_start, $sel_length + 6);
  for my $key (@keys) {
    my ($k, $word) = @$key;
    my $base = $k <= 0 ? $sel_start : 0;
    my $searched = $k <= 0 ? \$folded : \$t;
    my $pos = $scan_first;
    while (1) {
      my $found = index($$searched, $word, $pos - 1 - $base);
      $found += $base if $found >= 0;
      my $hit = $found + 1;
      last if $found < 0 || !($hit > $scan_first && $hit < $scan_last);
      my $m = $hit;
      my $next = $hit + 2;
      FIND: {
        last FIND if $k >= 1 && (!all_digits(piece($m + 2, 2)) || at($m - 1) eq '[');
        my $line_break = 0;
        if (!$body) {
          my $back = rindex($t, "\n", $m - 2);
          my $cr = rindex($t, "\r", $m - 2);
          $line_break = ($back > $cr ? $back : $cr) + 1;
          pos($t) = $m - 1;
          $next = $t =~ /\G[^\r\n]*(\r\n|\r|\n)/gc ? $+[0] + 1 : $n + 1;
          my $from = $line_break > 1 ? $line_break : 1;
          last FIND if $k >= 1 && four_digit_run_end(piece($from, $m - $from));
        } else {
          my $after = at($m + 4);
          last FIND if at($m - 1) eq ' ' && ($after eq ' ' || $after eq '.') && !before($m, 'and ');
        }
        my $suffix = $k >= 1 && at($m + 4) =~ /^[a-z]$/ ? 1 : 0;
        my $range = 0;
        if ($body && $k >= 1 && is_dash(at($m + 4)) && length(piece($m + 5, 4)) == 4 && all_digits(piece($m + 5, 4))) {
          $m += 5;
          $range = 1;
          $suffix = 0;
          $next = $m + 2;
        }
        my $s;
        if ($body) {
          my $v = at($m - 1) eq '(' ? $m - 2 : $m - 1;
          --$v while $v > 0 && substr($t, $v - 1, 1) =~ /[ \t\r\n]/;
          while ($v > 0) {
            my $c = substr($t, $v - 1, 1);
            last if $c =~ /[A-Z]/ && citation_start($v, $k);
            last if before($v, ') and');
            last if ($c eq ',' || $c eq ';') && at($v - 1) eq ')';
            --$v;
          }
          $s = $v - 1 > 0 ? $v - 1 : 0;
        } else {
          $s = $line_break;
        }
        my $end = $k == -1 ? $m + 5 : $k == 0 ? $m + 1 : $m + 3 + $suffix;
        my $start = $s < 0 ? 0 : $s > $n ? $n : $s;
        my $stop = $end < $start ? $start : $end > $n ? $n : $end;
        my $length = $stop - $start;
        last FIND if $length <= 0;
        if ($body && substr($t, $start, 1) eq ' ') { ++$start; --$length; }
        (my $item = substr($t, $start, $length)) =~ s/^\s+|\s+$//g;
        $item = normalise($item) if $k >= 1 && !$range;
        push @items, $item;
      }
      $pos = $next;
      last if $pos >= $n - 1;
    }
  }
  if ($body) {
    my %seen;
    @items = grep { !$seen{$_}++ } @items;
  }
  return @items;
}

sub words {
  my @split = split / /, $_[0], -1;
  my @words;
  for (my $i = 0; $i < @split; ++$i) {
    my $w = $split[$i];
    next if $w eq 'and' || $w eq '&' || $w eq 'et al.';
    if ($w eq 'et' && $i + 1 < @split && ($split[$i + 1] eq 'al.' || $split[$i + 1] eq 'al')) { ++$i; next; }
    $w =~ s/(?:'s|\x{b4}s|\x{2019}s)$//;
    push @words, $w;
  }
  return [@words];
}

# The first item of a list, in order, that holds every word and that
# `usable` lets through: one search of the joined list for a word.
sub first_covering {
  my ($joined, $starts, $texts, $words, $usable) = @_;
  my ($first) = grep { $_ ne '' } @$words;
  if (!defined $first) {
    for my $i (0 .. $#$texts) { return $i if $usable->($i); }
    return -1;
  }
  my $from = 0;
  while ((my $at = index($$joined, $first, $from)) >= 0) {
    my ($lo, $hi) = (0, $#$texts);
    while ($lo < $hi) {
      my $mid = ($lo + $hi + 1) >> 1;
      if ($starts->[$mid] <= $at) { $lo = $mid; } else { $hi = $mid - 1; }
    }
    if ($at + length($first) > $starts->[$lo] + length($texts->[$lo])) { $from = $at + 1; next; }
    if ($usable->($lo)) {
      my $text = $texts->[$lo];
      return $lo unless grep { $_ ne '' && index($text, $_) < 0 } @$words;
    }
    $from = $starts->[$lo] + length($texts->[$lo]) + 1;
  }
  return -1;
}

sub joined {
  my @texts = @_;
  my (@starts, $joined);
  $joined = '';
  for (@texts) { push @starts, length $joined; $joined .= "$_\n"; }
  return (\$joined, \@starts, \@texts);
}

my @cited = collect(1, 0, $dividing);
my @entries = collect(0, $dividing, $n - $dividing);
my @cited_words = map { words($_) } @cited;
my @entry_words = map { words($_) } @entries;
my @in_entries = joined(@entries);
my @in_cited = joined(@cited);
my $any = sub { 1 };
my $missing = grep { first_covering(@in_entries, $cited_words[$_], $any) < 0 } 0 .. $#cited;
my @listed = map { first_covering(@in_cited, $entry_words[$_], $any) < 0 ? 1 : 0 } 0 .. $#entries;
my $superfluous = grep { $_ } @listed;
my $still = sub { $listed[$_[0]] };
for my $i (0 .. $#cited) {
  my $row = first_covering(@in_entries, $cited_words[$i], $still);
  next if $row < 0;
  $listed[$row] = 0;
  --$superfluous;
}
print scalar(@cited), " ", scalar(@entries), " $missing $superfluous\n";
)PERL";

QString authorName(int i) {
  QString name = QStringLiteral("K");
  for (int n = i + 26 * 26; n > 0; n /= 26) name += QChar(u'a' + n % 26);
  return name;
}

QString makeText(int citations, int references, qint64 bodyBytes) {
  QString body;
  body.reserve(bodyBytes + 4096);
  const QString filler = QStringLiteral("The recordings of the season were transcribed in full and added to the corpus ");
  int made = 0;
  while (body.size() < bodyBytes) {
    body += filler;
    const qint64 due = qint64(body.size()) * citations / bodyBytes;
    while (made < due && made < citations) {
      const int a = made % references;
      body += QStringLiteral("(") + authorName(a) + QLatin1Char(' ') + QString::number(1950 + a % 60) + QStringLiteral(") ");
      ++made;
    }
    if (body.size() % 7 == 0) body += QStringLiteral("\r\n");
  }
  body += QStringLiteral("\r\nReferences\r\n");
  for (int a = 0; a < references; ++a)
    body += authorName(a) + QStringLiteral(", J. ") + QString::number(1950 + a % 60) + QStringLiteral(". Rivers.\r\n");
  return body;
}

}  // namespace

int main(int argc, char *argv[]) {
  qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
  QApplication app(argc, argv);
  const int rounds = std::max(5, argc > 1 ? std::atoi(argv[1]) : 5);
  vh::bench::requirePeer("perl", "perl");
  // A smaller text (in MB) for a quick look; the measure is 5.
  const double megabytes = argc > 2 ? std::atof(argv[2]) : 5;
  vh::bench::WorkFolder dir;
  vh::bench::Rounds bench;
  using namespace vh::scribe;

  // --- Do all checks in one go ---
  const QString text = makeText(int(20000 * megabytes / 5), 2000, qint64(megabytes * 1000 * 1000));
  const QString file = dir.filePath(QStringLiteral("essay.txt"));
  {
    QFile f(file);
    const QByteArray bytes = text.toLatin1();
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size()) return 1;
    std::printf("text: %.1f MB\n", bytes.size() / 1e6);
  }
  vh::TextControl pane;
  pane.setTextAtStart(text);
  const QString ours = QStringLiteral("VH_Scribe all checks in one go");
  const QString peer = QStringLiteral("perl, the same checks");
  const QString script = dir.filePath(QStringLiteral("checks.pl"));
  {
    QFile f(script);
    if (!f.open(QIODevice::WriteOnly) || f.write(kChecks) != qint64(sizeof kChecks - 1)) return 1;
  }
  // Citations, entries, missing, superfluous: as the script prints them.
  const auto checks = [&] {
    const qsizetype dividing = FindDividingString(text, QStringLiteral("\\nReferences"));
    if (dividing < 0) std::exit(2);
    CitationScanHooks hooks;
    QList<std::pair<int, int>> finds;
    hooks.found = [&](qint64 start, qint64 length) {
      QCoreApplication::processEvents();
      finds.append({int(start), int(length)});
    };
    const CitationScanResult body = CollectItems(text, {ScanMode::Body, 6, 0, dividing}, hooks);
    pane.colourRanges(finds, -1, 0x00FFFF);
    const CitationScanResult refs =
        CollectItems(text, {ScanMode::References, 6, dividing, text.size() - dividing}, {});
    const ComparisonResult c = CompareReferenceLists(body.items, refs.items);
    QList<std::pair<int, int>> superfluous;
    for (int row : c.colouredEntries) superfluous.append({int(refs.items[row].start), int(refs.items[row].length)});
    pane.colourRanges(superfluous, 0xFFFFFF, 0x0000FF);
    return QStringLiteral("%1 %2 %3 %4")
        .arg(body.items.size())
        .arg(refs.items.size())
        .arg(c.missing.size())
        .arg(c.superfluous.size());
  };
  const auto perl = [&] {
    QProcess p;
    p.start(QStringLiteral("perl"), {script, file});
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
      std::fprintf(stderr, "perl failed: %s\n", p.readAllStandardError().constData());
      std::exit(2);
    }
    return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
  };
  {
    const QString mine = checks(), theirs = perl();
    std::printf("citations, entries, missing, superfluous: ours %s, perl %s\n", qPrintable(mine), qPrintable(theirs));
    if (mine != theirs || mine.section(QLatin1Char(' '), 0, 0).toInt() < 2000 ||
        mine.section(QLatin1Char(' '), 1, 1).toInt() < 2000) {
      std::fprintf(stderr, "the sides disagree\n");
      return 3;
    }
  }
  // What the pane lays out in idle time after the marks (and after the
  // text was put in): done before each round and not timed, as it is done
  // while the user reads the result before the next command.
  const auto laidOut = [&pane] {
    QTextDocument *d = pane.document();
    d->documentLayout()->blockBoundingRect(d->lastBlock());
  };
  bench.add(ours, [&] { checks(); }, laidOut);
  if (qEnvironmentVariableIsSet("REFERENCE_CHECK_BENCH_PARTS")) {
    for (int i = 0; i < 3; ++i) {
      laidOut();
      QElapsedTimer t;
      t.start();
      const qsizetype dividing = FindDividingString(text, QStringLiteral("\\nReferences"));
      const qint64 a = t.nsecsElapsed();
      CitationScanHooks hooks;
      QList<std::pair<int, int>> finds;
      hooks.found = [&](qint64 start, qint64 length) {
        QCoreApplication::processEvents();
        finds.append({int(start), int(length)});
      };
      const CitationScanResult body = CollectItems(text, {ScanMode::Body, 6, 0, dividing}, hooks);
      const qint64 b = t.nsecsElapsed();
      pane.colourRanges(finds, -1, 0x00FFFF);
      const qint64 c = t.nsecsElapsed();
      const CitationScanResult refs = CollectItems(text, {ScanMode::References, 6, dividing, text.size() - dividing}, {});
      const qint64 d = t.nsecsElapsed();
      const ComparisonResult cmp = CompareReferenceLists(body.items, refs.items);
      const qint64 e = t.nsecsElapsed();
      QList<std::pair<int, int>> superfluous;
      for (int row : cmp.colouredEntries) superfluous.append({int(refs.items[row].start), int(refs.items[row].length)});
      pane.colourRanges(superfluous, 0xFFFFFF, 0x0000FF);
      const qint64 f = t.nsecsElapsed();
      laidOut();
      const qint64 g = t.nsecsElapsed();
      perl();
      const qint64 h = t.nsecsElapsed();
      std::printf("dividing %.1f  body scan %.1f  marks %.1f  reference scan %.1f  comparison %.1f  marks %.1f ms;"
                  " laid out in idle time %.1f ms; perl %.1f ms\n",
                  a / 1e6, (b - a) / 1e6, (c - b) / 1e6, (d - c) / 1e6, (e - d) / 1e6, (f - e) / 1e6, (g - f) / 1e6,
                  (h - g) / 1e6);
    }
    return 0;
  }
  bench.add(peer, [&] { perl(); });

  // --- Words per section ---
  const QString dictionary = dir.filePath(QStringLiteral("gcide.txt"));
  if (!vh::bench::writeGcideText(dictionary, 20 * 1024 * 1024)) return 7;
  QString sectionsText;
  if (!vh::scribe::bench::WordsPerSectionRound::prepareText(dictionary, dir.path(), &sectionsText)) return 7;
  vh::scribe::bench::WordsPerSectionRound sections;
  sections.add(bench, sectionsText);

  bench.run(rounds);
  bench.printTimes();
  bench.printRatio(ours, peer);
  std::printf("ratio reference_check_all_vs_perl %.3f\n", bench.ratio(ours, peer));
  sections.print(bench);
  return 0;
}
