#pragma once
// The common dialog module: the system's open, save, colour, font and
// print dialogs and the opening of a help file, run from settings the
// caller fills beforehand and reads back afterwards, without a dialog
// control on a window.  Each program keeps one copy of the settings.
//
// A dialog the user cancels (or that fails) leaves LastResult 0; with
// CancelError on, the operation then hands back an error: number 2001
// without description for the open, save, font and print dialogs, number
// 0x8004037E ("Cancel Pressed") for the colour dialog.

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

#include "common/core/dispatcher.h"

class QWidget;

namespace vh {

struct CommonDialogError {
  qint64 number = 0;
  QString description;
};

// The print dialog's page values, in and out.
struct PrintPages {
  int fromPage = 0, toPage = 0, minPage = 0, maxPage = 0, copies = 0;
};
// The print dialog: the values chosen, nullopt for Cancel.  Where no
// program library installs one (the print dialog needs the printing
// support), the operation answers as a cancelled dialog.
using PrintDialog = std::function<std::optional<PrintPages>(QWidget *owner, const PrintPages &pages)>;
void setCommonPrintDialog(PrintDialog dialog);

struct CommonDialogSettings {
  QWidget *Owner = nullptr;
  qint32 Flags = 0;
  bool CancelError = false;
  QString FileName, FileTitle, Filter, DefaultExt, DialogTitle, InitDir;
  int FilterIndex = 0;
  qint32 MaxFileSize = 0;
  qint32 Color = 0;  // RGB: red in the low byte
  QString FontName;
  qint32 FontSize = 0;
  bool FontBold = false, FontItalic = false, FontUnderline = false, FontStrikethru = false;
  qint32 FromPage = 0, ToPage = 0, MinPage = 0, MaxPage = 0, Copies = 0;
  QString HelpFile;
  qint32 HelpCommand = 0;
  QString ExtraText1, ExtraText2;
  qint16 ExtraFlag = 0;
};

class CommonDialogModule {
 public:
  CommonDialogSettings settings;
  // 3 colour, 4 font, 5 print, 6 help; the file dialogs leave it as it was.
  int LastDialog() const { return lastDialog_; }
  // What the last dialog or help call gave: 0 cancelled or failed.
  qint32 LastResult() const { return lastResult_; }
  qint32 ExtendedError() const { return extendedError_; }

  std::optional<CommonDialogError> ShowOpenDialog();
  std::optional<CommonDialogError> ShowSaveDialog();
  std::optional<CommonDialogError> ShowColorDialog();
  std::optional<CommonDialogError> ShowFontDialog();
  std::optional<CommonDialogError> ShowPrintDialog();
  void ShowHelpFile();
  // kind 1 open, 2 save; any other kind returns at once.
  std::optional<CommonDialogError> RunFileDialog(int kind);

 private:
  std::optional<CommonDialogError> cancelled(bool colour);
  int lastDialog_ = 0;
  qint32 lastResult_ = 0, extendedError_ = 0;
};

// (CutAtNull, the text up to its first NUL, is the dispatcher's.)
// The bytes' characters up to the first 0 byte or the end.
QString BytesToText(const QByteArray &bytes);
// Every "|" a NUL, each part ended by a NUL, and one NUL more at the end.
QString FilterToNullList(const QString &filter);
// The file-name buffer a dialog gets: the text padded with blanks and cut
// to n - 1 characters, then a NUL (n = maxFileSize, or 255 for 0 or less).
QString fileNameBuffer(const QString &text, qint32 maxFileSize);
// A point size in tenths as whole points, halves to the even one.
qint32 pointsFromTenths(qint32 tenths);

}  // namespace vh
