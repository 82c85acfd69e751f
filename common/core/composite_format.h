#pragma once
// Composite files: several files of one folder joined into one document,
// each after a header line that names it ("§1 File: name §"), so that the
// whole can be read or searched as one text and later split again.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QTextDocument;
class QWidget;

namespace vh {

inline const QString kCompositeStartMarker = QStringLiteral("\u00A71 File: ");
inline const QString kCompositeEndMarker = QStringLiteral(" \u00A7");

// The header line of a joined file, with its CR LF.
QString compositeHeaderLine(const QString &name);
// The message when fewer than two files are marked.
QString compositeNeedsTwoFilesMessage();
// The file the composite `output` (a name in `folder`) would replace under
// another name: a link or second name of one of `files` being joined (the
// output's own name is left out of the joining) or of a file in `kept`
// (an open dataset, say).  Empty when it replaces none of them.
QString compositeOutputReplaces(const QString &folder, const QStringList &files, const QString &output,
                                const QStringList &kept = {});
// Says that the composite is not written over `replaced`.
void sayCompositeOutputReplaces(const QString &replaced, QWidget *parent = nullptr);
// Whether a file stands at the output's path; a link that leads nowhere
// counts, as the composite would be written where it points.
bool compositeOutputTaken(const QString &outputPath);

// One part of a composite: the name its header gives (blanks trimmed) and
// where its content lies in the composite's text, [start, end).  The line
// break the joining puts after a header and before the next one (one
// break, whether or not the text ends in one of its own) is not part of
// the content.  [headerStart, nextHeader) runs from the part's
// header line to the character before the next one (or the text's end).
struct CompositePart {
  QString name;
  qsizetype start = 0, end = 0;
  qsizetype headerStart = 0, nextHeader = 0;
};
QList<CompositePart> compositeParts(const QString &text);
// A part is written only under a plain file name: no folder, no drive, not
// "." or "..", so a composite can never write outside the listed folder.
bool isPlainPartName(const QString &name);

struct CompositeJoinOptions {
  // A header line before each file (without it the result cannot be split).
  bool headers = true;
  // A form feed before every file but the first, and a line break after
  // each file's text; without, each header starts a line of its own.
  bool formFeedBetween = false;
  // The format a source is read in and the composite written in, by name
  // (empty: by its ending, an unknown one as plain text).
  std::function<int(const QString &name)> sourceFormat, outputFormat;
};
struct CompositeJoinResult {
  bool saved = false;
  QString error;             // why the composite was not written
  QStringList joined;        // the files that went in, in order
  QStringList unread;        // "name: reason" of files that could not be read
  QStringList holdingHeaders;  // files with a header line of their own
  QStringList incomplete;      // joined without the pictures or objects they hold
};
// Joins the files of `folder` (in the order given; the output's own name is
// left out) into `output` in that folder, written whole or not at all in
// the format its name calls for.  A file that cannot be read whole, or
// (with headers) holds a header line of its own, is left out and named.
// `progress` hears each file's name and its running number.
CompositeJoinResult joinCompositeFiles(const QString &folder, const QStringList &files, const QString &output,
                                       const CompositeJoinOptions &options,
                                       const std::function<void(const QString &name, int number)> &progress = {});

// How a composite is split into the files its header lines name.
struct CompositeSplitOptions {
  // Each part from its header line to the next header (else its text alone).
  bool withHeaders = false;
  // A part without a name is listed among the refused as "(no name)" (else
  // passed over without a word).
  bool namelessRefused = false;
  // What follows the name in the overwrite question.
  QString overwriteTail;
  QWidget *parent = nullptr;
  // The composite's own file: a part that would land on it is not written,
  // or the parts not yet split would be lost with it.
  QString source;
};
struct CompositeSplit {
  int written = 0;  // only the parts written whole
  QStringList refused, repeated, failed, overSource;
};
// Writes each part of `composite` (read in `format`) into `folder` under
// its name, in that format.  Only plain names are used, a name repeated is
// written once, and an existing file is overwritten only after the
// question.
CompositeSplit splitCompositeFile(const QTextDocument &composite, int format, const QString &folder,
                                  const CompositeSplitOptions &options);
// The lines after the count that name the parts not written and why
// (empty when every part went out).
QString compositeSplitNotes(const CompositeSplit &split);

}  // namespace vh
