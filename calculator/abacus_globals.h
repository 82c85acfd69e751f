#pragma once
// What every window of the calculator shares while it runs: the settings,
// the answer of the last modal dialog, the operation history and the
// values the dialogs hand back.

#include <QString>
#include <QStringList>

#include "calculator/abacus_logic.h"
#include "calculator/abacus_settings.h"

namespace vh {
struct FileDialogRequest;
}

namespace vh::abacus {

struct Globals {
  Globals();
  PositionalSettings settings{line::Count};
  int DialogAnswer = 0;
  QStringList OperationHistory{QString()};  // always ends with one empty entry
  int OperationCount = 0;
  int NewestRecord = 0;  // 0-based position of the newest record's first entry
  int SpreadsheetSource = 0;  // 0 the result grid, 1 the running total list
  bool Exiting = false;
  QString CommentText;       // the comment editor's hand-over
  QString NoteAmount, NoteDescription;  // the running total's edit dialog

  QString text(int l) const { return settings.text(l); }
  qint64 number(int l) const { return settings.number(l); }
  void set(int l, const QVariant &v) { settings.setValue(l, v); }
  Separators separators() const { return Separators::forComma(number(line::CommaDecimal) == 1); }
  int decimals() const;
  // Reads the file; the cannot-locate box when it is missing.
  void ReadSettings();
  // Whole or not at all; a failure shows the save-failure box.
  bool WriteSettings();
};

Globals &G();
void resetGlobals();  // tests: start values in the current program folder

// A file dialog opened on a kept path: its folder, its name proposed.
FileDialogRequest requestOnPath(bool save, const QString &title, const QString &filter, const QString &current);

// Reads a grid, text or list file whole for the window `into` names ("grid",
// "textbox"): "" with its bytes, else why it was not read.  A pipe or a
// device is never opened (a pipe holds its reader until someone writes, and
// /dev/zero never ends), a larger file than the window takes is not read,
// and a read that fails part way gives no bytes, so what was left unread is
// neither shown as the whole file nor lost at the next save.
QString readDataFile(const QString &path, const QString &into, QByteArray *bytes);

// The save-failure box: "Cannot save this file :", the path and the reason.
void ReportSaveFailure(const QString &path, const QString &reason);
// The paste hint shown after something went into the clipboard.
void ShowPasteHint();
QString pasteHintText();
// Puts text into the clipboard and shows the hint.
void clipWithHint(const QString &text);

}  // namespace vh::abacus
