#pragma once
// The list of comment and markup code pairs the searches strip from texts,
// its list file, and the editing rules of the window that keeps it.

#include <QList>
#include <QString>

#include "corpus/search/strings.h"

namespace vh::corpus {

inline constexpr int kCommentCodeRecordLimit = 17;
inline constexpr int kCommentCodeRows = 16;

// Records of three lines (opening code, closing code, "yes" or "no");
// comment lines (any letter case) and empty lines are skipped; reading stops
// after the 17th record.  An unfinished last record is left out.  False
// when the file is missing or unreadable; the list is left alone then.
bool loadCommentCodeList(const QString &path, const QString &commentIndicator, QList<CommentCodePair> &pairs);

// The list the settings name, read before a search: a list on a CD-ROM
// drive is not read, after the warning that says so; a missing one is
// passed over.  The pairs change only when the list was read.
void loadCommentCodeListOfSettings(const QString &path, const QString &commentIndicator,
                                   QList<CommentCodePair> &pairs);

// The three lines of every pair whose opening code is not empty, each with
// CR LF; whole or not at all.
bool saveCommentCodeList(const QString &path, const QList<CommentCodePair> &pairs, QString *error = nullptr);

// Whether a text needs the comment removal before it is matched.
bool hasCommentCode(const QString &text, const CommentSettings &settings);

// The rows of the markup-code window: always 16, the loaded pairs first.
class MarkupCodeTable {
 public:
  void load(const QList<CommentCodePair> &pairs);
  const QList<CommentCodePair> &rows() const { return rows_; }
  void setOpeningCode(int row, const QString &code);
  void setClosingCode(int row, const QString &code);
  void toggleOption(int row);
  void deleteRow(int row);
  void markSaved();
  bool altered() const { return altered_; }
  bool savedToDisk() const { return saved_; }

 private:
  bool valid(int row) const { return row >= 0 && row < rows_.size(); }
  void edited();

  QList<CommentCodePair> rows_ = QList<CommentCodePair>(kCommentCodeRows, CommentCodePair{{}, {}, {}});
  bool altered_ = false;
  bool saved_ = true;
};

// The warning before searches; the result is the new warning switch.
// Nothing is shown and the switch stays when neither check is on.
int confirmMarkupChecks(bool checkCommentCodes, bool checkCommentLines, int markupWarning);

// The error shown when markup checking is cleared while comment lines are on.
QString commentLinesNeedMarkupText();

}  // namespace vh::corpus
