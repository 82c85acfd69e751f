#pragma once
// Comment and markup passages of a text held as Windows-1252 bytes, one
// byte per UTF-16 unit (ansiBytes): the passages between the pairs of
// comment codes and the comment lines that the corpus searches leave out
// of what they match, and that the word count leaves out of what it counts.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace vh {

// One pair of comment (markup) codes.  Option "no" keeps the enclosed text
// and drops only the codes; anything else drops the whole passage.
struct CommentCodePair {
  QString startCode;
  QString endCode;
  QString option = QStringLiteral("yes");
  bool keepsEnclosedText() const { return option == QLatin1String("no"); }
};

struct CommentSettings {
  QList<CommentCodePair> pairs;
  bool checkCommentCodes = false;
  bool checkCommentLines = false;
  QString commentIndicator = QStringLiteral(";");
};

// index when a line begins there (0, or right after CR LF), else -1.
qsizetype lineStartAt(QByteArrayView bytes, qsizetype index);

// The bytes without what the settings mark: with the comment codes on,
// every passage from a start code to its end code (codes compared with
// ASCII letters in either case; pairs in list order; a passage without its
// end code stays, but a kept pair's codes go all the same); with the comment
// lines on, every line that begins with the indicator and ends in CR LF.
// With either on, five or more line breaks at the start shrink to two.
// `companion`, when given, is the text the bytes stand for, unit by unit
// (the same length; one of another length is left alone), and is cut in
// step, so that it keeps matching them.
QByteArray withoutCommentedText(QByteArray bytes, const CommentSettings &settings, QString *companion = nullptr);

}  // namespace vh
