// The file conversion beside its peers: 2,000 generated RTF files (about
// 60 MB) to text beside LibreOffice's `soffice --headless --convert-to txt`
// (one run for all files, in a profile of its own), and 200 PDFs of 20
// pages to text beside `pdftotext` (one run a file, as a user converts a
// folder of PDFs with it; ours is the program's one run over all files).
// Both PDF sides read the text with poppler's text output in its default
// order (a line end after each line, a blank line between blocks, a hyphen
// that ends a line taken out and the word joined), so their texts are the
// same but for these: ours writes CR LF line ends, a line end before the
// first page and between pages where pdftotext writes a form feed after each
// page, the Latin ligatures (U+FB00 to U+FB06) as their letters, and each
// file through the atomic writer.  The first round compares the two sides'
// texts with those differences taken out and says how many differ.  The
// sides take turns within each round (each round starting with the other
// one), the outputs are removed between rounds outside the timing, and each
// ratio is the median of the ratios within the rounds.
// Usage: conversion_bench [--rounds N] [--rtf-files N] [--pdf-files N]

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <cstdio>
#include <functional>
#include <vector>

#include "common/platform/documents/text_document_io.h"
#include "common/testing/bench_process.h"
#include "common/testing/bench_rounds.h"
#include "common/testing/bench_work_folder.h"
#include "file_manager/editors/file_conversion.h"

namespace {

double timed(const std::function<void()> &work) {
  QElapsedTimer t;
  t.start();
  work();
  return double(t.nsecsElapsed()) / 1e6;
}

int argument(const QStringList &args, const char *name, int fallback) {
  const qsizetype i = args.indexOf(QLatin1String(name));
  return i >= 0 && i + 1 < args.size() ? args.at(i + 1).toInt() : fallback;
}

const char *const kWords[] = {"harbour", "letter", "the", "boats", "came", "in", "late", "and", "quay", "smelled",
                              "of", "tar", "rain", "notes", "kept", "list", "books", "folder", "beside", "evening"};

QString sentence(QRandomGenerator &g, int words) {
  QString s;
  for (int i = 0; i < words; ++i) {
    if (i) s += QLatin1Char(' ');
    s += QLatin1String(kWords[g.bounded(int(std::size(kWords)))]);
  }
  return s;
}

// About 30 KB of rich text: paragraphs with bold and italic runs.
QByteArray rtfFile(QRandomGenerator &g) {
  QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}\\f0\\fs24 ";
  while (rtf.size() < 30000) {
    rtf += "\\pard ";
    rtf += sentence(g, 12).toLatin1();
    rtf += " {\\b ";
    rtf += sentence(g, 3).toLatin1();
    rtf += "} {\\i\\f1 ";
    rtf += sentence(g, 4).toLatin1();
    rtf += "} ";
    rtf += sentence(g, 20).toLatin1();
    rtf += "\\par\n";
  }
  return rtf + "}";
}

void writePdf(const QString &path, QRandomGenerator &g, int pages) {
  QPdfWriter writer(path);
  writer.setPageSize(QPageSize(QPageSize::A4));
  QPainter painter(&writer);
  painter.setFont(QFont(QStringLiteral("Liberation Serif"), 11));
  for (int p = 0; p < pages; ++p) {
    if (p) writer.newPage();
    for (int line = 0; line < 40; ++line) painter.drawText(400, 400 + line * 300, sentence(g, 12));
  }
}

void removeOutputs(const QString &folder, const QString &pattern) {
  QDir dir(folder);
  for (const QString &name : dir.entryList({pattern}, QDir::Files)) dir.remove(name);
}

QString fileText(const QString &path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? vh::decodePlainText(f.readAll()).text : QStringLiteral("<missing>");
}

// Our text without its first line end and with LF line ends, pdftotext's
// with each page's line ends and form feed made the one line end ours puts
// after a page.
bool samePdfText(const QString &ours, const QString &theirs) {
  QString a = fileText(ours);
  if (a.startsWith(QLatin1String("\r\n"))) a.remove(0, 2);
  a.replace(QLatin1String("\r\n"), QLatin1String("\n"));
  QString text = fileText(theirs);
  static const char *const ligatures[] = {"ff", "fi", "fl", "ffi", "ffl", "st", "st"};
  for (char16_t c = 0xFB00; c <= 0xFB06; ++c) text.replace(QChar(c), QLatin1String(ligatures[c - 0xFB00]));
  QStringList pages = text.split(QLatin1Char('\f'));
  if (!pages.isEmpty() && pages.last().isEmpty()) pages.removeLast();
  QString b;
  for (QString &page : pages) {
    while (page.endsWith(QLatin1Char('\n'))) page.chop(1);
    b += page + QLatin1Char('\n');
  }
  return a == b;
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  const int rounds = std::max(5, argument(args, "--rounds", 5));
  const int rtfCount = argument(args, "--rtf-files", 2000), pdfCount = argument(args, "--pdf-files", 200);

  const QString soffice = vh::bench::requirePeer("soffice", "libreoffice-writer-nogui");
  const QString pdftotext = vh::bench::requirePeer("pdftotext", "poppler-utils");

  vh::bench::WorkFolder root;
  const QString rtfDir = root.path() + "/rtf", officeOut = root.path() + "/office", pdfDir = root.path() + "/pdf",
                popplerOut = root.path() + "/poppler", profile = root.path() + "/profile";
  for (const QString &d : {rtfDir, officeOut, pdfDir, popplerOut}) QDir().mkpath(d);
  QRandomGenerator g(17);
  QStringList rtfFiles, pdfFiles;
  qint64 rtfBytes = 0;
  for (int i = 0; i < rtfCount; ++i) {
    const QString p = rtfDir + QStringLiteral("/text%1.rtf").arg(i, 5, 10, QLatin1Char('0'));
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly)) return 1;
    rtfBytes += f.write(rtfFile(g));
    rtfFiles << p;
  }
  for (int i = 0; i < pdfCount; ++i) {
    const QString p = pdfDir + QStringLiteral("/paper%1.pdf").arg(i, 4, 10, QLatin1Char('0'));
    writePdf(p, g, 20);
    pdfFiles << p;
  }
  std::printf("%d RTF files, %.1f MB; %d PDFs of 20 pages\n", rtfCount, double(rtfBytes) / 1048576.0, pdfCount);

  QStringList officeArgs{QStringLiteral("-env:UserInstallation=file://") + profile, QStringLiteral("--headless"),
                         QStringLiteral("--convert-to"), QStringLiteral("txt"), QStringLiteral("--outdir"), officeOut};
  officeArgs += rtfFiles;
  // LibreOffice's first start lays out its profile: not part of any round.
  vh::bench::runQuietly(soffice, {QStringLiteral("-env:UserInstallation=file://") + profile, QStringLiteral("--headless"),
                                  QStringLiteral("--terminate_after_init")});

  using vh::shelver::ConversionOptions;
  std::vector<double> oursRtf, officeRtf, oursPdf, popplerPdf;
  int written = 0;
  for (int r = 0; r < rounds; ++r) {
    auto ours = [&] {
      oursRtf.push_back(timed([&] { written = vh::shelver::runConversion(rtfFiles, ConversionOptions{}).written; }));
    };
    auto office = [&] { officeRtf.push_back(timed([&] { vh::bench::runQuietly(soffice, officeArgs); })); };
    auto oursP = [&] {
      oursPdf.push_back(timed([&] {
        vh::shelver::runConversion(pdfFiles, ConversionOptions{vh::shelver::conversion::PdfToText});
      }));
    };
    auto poppler = [&] {
      popplerPdf.push_back(timed([&] {
        for (const QString &p : pdfFiles)
          vh::bench::runQuietly(pdftotext, {p, popplerOut + QLatin1Char('/') + QFileInfo(p).completeBaseName() + ".txt"});
      }));
    };
    if (r % 2 == 0) {
      ours(), office(), oursP(), poppler();
    } else {
      office(), ours(), poppler(), oursP();
    }
    if (r == 0) {
      int differ = 0;
      for (const QString &p : pdfFiles) {
        const QString base = QFileInfo(p).completeBaseName() + QStringLiteral(".txt");
        if (samePdfText(pdfDir + QLatin1Char('/') + base, popplerOut + QLatin1Char('/') + base)) continue;
        if (++differ == 1) std::printf("the texts of %s differ\n", qPrintable(base));
      }
      std::printf("pdf texts: %d of %d differ from pdftotext's\n", differ, int(pdfFiles.size()));
    }
    if (written != rtfCount) std::printf("round %d: %d of %d RTF files written\n", r + 1, written, rtfCount);
    removeOutputs(rtfDir, QStringLiteral("*.txt"));
    removeOutputs(officeOut, QStringLiteral("*.txt"));
    removeOutputs(pdfDir, QStringLiteral("*.txt"));
    removeOutputs(popplerOut, QStringLiteral("*.txt"));
  }
  auto ratios = [](const std::vector<double> &a, const std::vector<double> &b) {
    std::vector<double> out;
    for (size_t i = 0; i < a.size(); ++i) out.push_back(a[i] / b[i]);
    return out;
  };
  std::printf("%d rounds, interleaved; medians in ms: rtf ours %.0f, soffice %.0f; pdf ours %.0f, pdftotext %.0f\n",
              rounds, vh::bench::median(oursRtf), vh::bench::median(officeRtf), vh::bench::median(oursPdf),
              vh::bench::median(popplerPdf));
  std::printf("ratio rtf-to-text/soffice %.2f\n", vh::bench::median(ratios(oursRtf, officeRtf)));
  std::printf("ratio pdf-to-text/pdftotext %.2f\n", vh::bench::median(ratios(oursPdf, popplerPdf)));
  return 0;
}
