#pragma once
// What VH_Workbench's benchmarks share: no box may wait for an answer
// during a measurement, and their generated files are written whole.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <random>

#include "common/platform/system/message_box.h"

namespace vh::workbench::bench {

class FailOnPrompt : public vh::PromptInterceptor {
 public:
  int message(const vh::MessageRequest &r) override {
    std::fprintf(stderr, "unexpected message: %s\n", qPrintable(r.text));
    std::exit(2);
  }
  std::optional<QString> input(const vh::InputRequest &) override { std::exit(2); }
};

inline bool writeFile(const QString &path, const QByteArray &bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The words of the generated texts: Windows-1252 letters among them.
inline const QList<QByteArray> &words() {
  static const QList<QByteArray> list = QByteArray(
      "der die das Korpus caf\xE9 na\xEFve zw\xF6lf Stra\xDF" "e \x80uro r\xE9sum\xE9 the of and to in is was that "
      "for it with as his on be at by had are but from or have an they which one you were her all she there "
      "would their we him been has when who will more no if out so said what up its about into than them")
                                            .split(' ');
  return list;
}

// Lines of about 72 characters of the vocabulary's words, a blank line now
// and then, CR LF line ends.
inline QByteArray plainText(qsizetype bytes, unsigned seed = 7, const QList<QByteArray> &vocabulary = words()) {
  std::mt19937 rng(seed);
  QByteArray text;
  text.reserve(bytes + 100);
  int column = 0;
  while (text.size() < bytes) {
    const QByteArray &w = vocabulary[int(rng() % vocabulary.size())];
    text += w;
    column += int(w.size()) + 1;
    if (column > 72) {
      text += (rng() % 8 == 0) ? "\r\n\r\n" : "\r\n";
      column = 0;
    } else {
      text += ' ';
    }
  }
  return text;
}

// Paragraphs of 40 words, some bold, italic, coloured or in a second font.
inline QByteArray richText(qsizetype bytes) {
  std::mt19937 rng(11);
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}{\\f1\\fswiss Arial;}}"
                   "{\\colortbl;\\red192\\green0\\blue0;\\red0\\green0\\blue160;}\\f0\\fs24\n";
  while (rtf.size() < bytes) {
    rtf += "\\pard\\sa120 ";
    for (int i = 0; i < 40; ++i) {
      QByteArray w = words()[int(rng() % words().size())];
      QByteArray escaped;
      for (char c : w) {
        const unsigned char u = static_cast<unsigned char>(c);
        escaped += u >= 0x80 ? QByteArray("\\'") + QByteArray::number(u, 16) : QByteArray(1, c);
      }
      switch (rng() % 10) {
        case 0: rtf += "{\\b " + escaped + "} "; break;
        case 1: rtf += "{\\i " + escaped + "} "; break;
        case 2: rtf += "{\\cf1 " + escaped + "} "; break;
        case 3: rtf += "{\\f1\\fs20 " + escaped + "} "; break;
        default: rtf += escaped + ' ';
      }
    }
    rtf += "\\par\n";
  }
  return rtf + "}";
}

}  // namespace vh::workbench::bench
