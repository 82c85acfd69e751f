#pragma once
// The generated rich text the word processor's benchmarks work on: pages
// of a running header and footer, ten paragraphs with a footnote, a table
// of three rows, and a page break.

#include <QByteArray>

namespace vh::scribe::test {

inline QByteArray generateBenchDocument(int pages) {
  QByteArray rtf =
      "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Liberation Serif;}{\\f1\\fswiss Liberation Sans;}}"
      "{\\colortbl;\\red180\\green20\\blue20;\\red20\\green90\\blue180;}"
      "{\\info{\\title Field notes}{\\author Bench}}\\paperw11907\\paperh16840\\margl1440\\margr1440\r\n"
      "{\\header \\pard\\qr\\f1\\fs18 Field notes on the harbour dialects\\par}\r\n"
      "{\\footer \\pard\\qc\\f1\\fs16 Varnholt corpus\\par}\r\n";
  const QByteArray words =
      "The recordings of the season were transcribed in full and the texts added to the corpus; "
      "each carries a header naming the speaker, the place and the year, and \\'e9t\\'e9 stands beside plain words. ";
  for (int p = 0; p < pages; ++p) {
    rtf += "\\pard\\sb240\\sa120\\f1\\fs28\\b Section " + QByteArray::number(p + 1) + "\\b0\\par\r\n";
    for (int para = 0; para < 10; ++para) {
      rtf += "\\pard\\sa120\\fi360\\f0\\fs24 ";
      for (int k = 0; k < 2; ++k) rtf += words;
      if (para == 3)
        rtf += "{\\super\\chftn}{\\footnote \\pard\\f0\\fs20{\\super\\chftn} Interview " + QByteArray::number(p) +
               ", speaker " + QByteArray::number(para) + ".}";
      rtf += "{\\cf1\\i quoted} {\\cf2\\b marked} words.\\par\r\n";
    }
    rtf += "\\trowd\\cellx3000\\cellx6000\\cellx9000\r\n";
    for (int row = 0; row < 3; ++row) {
      rtf += "\\pard\\intbl Speaker " + QByteArray::number(row) + "\\cell\\pard\\intbl " +
             QByteArray::number(p * 3 + row) + " words\\cell\\pard\\intbl northern quarter\\cell\\row\r\n";
      if (row < 2) rtf += "\\trowd\\cellx3000\\cellx6000\\cellx9000\r\n";
    }
    rtf += "\\pard\\page\r\n";
  }
  rtf += "}\r\n";
  return rtf;
}

}  // namespace vh::scribe::test
