#include "common/core/common_dialog_module.h"

#include <QFileInfo>
#include <QFont>
#include <QUrl>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"

namespace vh {

namespace {

PrintDialog &printDialog() {
  static PrintDialog dialog;
  return dialog;
}

constexpr qint64 kCancelNumber = 2001;
constexpr qint64 kColourCancelNumber = 0x8004037E;

}  // namespace

void setCommonPrintDialog(PrintDialog dialog) { printDialog() = std::move(dialog); }

QString BytesToText(const QByteArray &bytes) {
  const qsizetype nul = bytes.indexOf('\0');
  return QString::fromLatin1(nul < 0 ? bytes : bytes.left(nul));
}

QString FilterToNullList(const QString &filter) {
  QString out = filter;
  out.replace(QLatin1Char('|'), QChar(u'\0'));
  // The dialog reads the list up to two NULs: the last part is ended like
  // the others, and the list once more.
  if (!out.endsWith(QChar(u'\0'))) out += QChar(u'\0');
  return out + QChar(u'\0');
}

QString fileNameBuffer(const QString &text, qint32 maxFileSize) {
  const int n = maxFileSize <= 0 ? 255 : int(maxFileSize);
  return text.leftJustified(n - 1, QLatin1Char(' '), true) + QChar(u'\0');
}

qint32 pointsFromTenths(qint32 tenths) { return qint32(std::nearbyint(double(tenths) / 10.0)); }

std::optional<CommonDialogError> CommonDialogModule::cancelled(bool colour) {
  if (!settings.CancelError) return std::nullopt;
  if (colour) return CommonDialogError{kColourCancelNumber, QStringLiteral("Cancel Pressed")};
  return CommonDialogError{kCancelNumber, QString()};
}

std::optional<CommonDialogError> CommonDialogModule::ShowOpenDialog() { return RunFileDialog(1); }
std::optional<CommonDialogError> CommonDialogModule::ShowSaveDialog() { return RunFileDialog(2); }

std::optional<CommonDialogError> CommonDialogModule::RunFileDialog(int kind) {
  lastResult_ = 0;
  extendedError_ = 0;
  if (kind != 1 && kind != 2) return std::nullopt;
  FileDialogRequest request;
  request.kind = kind == 1 ? FileDialogRequest::Open : FileDialogRequest::Save;
  request.title = settings.DialogTitle;
  // The buffer's name as the dialog would read it: cut to the buffer, its
  // padding not part of the name.
  request.fileName = CutAtNull(fileNameBuffer(settings.FileName, settings.MaxFileSize)).trimmed();
  request.initialFolder = settings.InitDir;
  request.filters = dialogFilters(settings.Filter);
  // The filter of FilterIndex (counted from 1) is offered first.
  const int index = settings.FilterIndex - 1;
  if (index > 0 && index < request.filters.size()) request.filters.move(index, 0);
  request.defaultSuffix = settings.DefaultExt;
  const std::optional<QString> chosen = vh::RunFileDialog(request);
  if (!chosen || chosen->isEmpty()) return cancelled(false);
  lastResult_ = 1;
  settings.FileName = CutAtNull(*chosen);
  settings.FileTitle = QFileInfo(settings.FileName).fileName();
  return std::nullopt;
}

std::optional<CommonDialogError> CommonDialogModule::ShowColorDialog() {
  lastDialog_ = 3;
  lastResult_ = 0;
  extendedError_ = 0;
  const long picked = PickColour(settings.Owner, true, long(settings.Color));
  if (picked < 0) return cancelled(true);
  lastResult_ = 1;
  settings.Color = qint32(picked);
  return std::nullopt;
}

std::optional<CommonDialogError> CommonDialogModule::ShowFontDialog() {
  lastDialog_ = 4;
  lastResult_ = 0;
  extendedError_ = 0;
  QFont initial;
  if (!settings.FontName.isEmpty()) initial.setFamily(settings.FontName);
  if (settings.FontSize > 0) initial.setPointSize(settings.FontSize);
  initial.setWeight(settings.FontBold ? QFont::Bold : QFont::Normal);
  initial.setItalic(settings.FontItalic);
  initial.setUnderline(settings.FontUnderline);
  initial.setStrikeOut(settings.FontStrikethru);
  const std::optional<QFont> chosen = ChooseFont(settings.Owner, initial);
  if (!chosen) return cancelled(false);
  lastResult_ = 1;
  settings.FontBold = chosen->weight() >= QFont::Bold;
  settings.FontItalic = chosen->italic();
  settings.FontUnderline = chosen->underline();
  settings.FontStrikethru = chosen->strikeOut();
  settings.FontName = chosen->family();
  settings.FontSize = pointsFromTenths(qint32(std::lround(chosen->pointSizeF() * 10)));
  return std::nullopt;
}

std::optional<CommonDialogError> CommonDialogModule::ShowPrintDialog() {
  lastDialog_ = 5;
  lastResult_ = 0;
  extendedError_ = 0;
  const PrintPages in{int(qint16(settings.FromPage)), int(qint16(settings.ToPage)), int(qint16(settings.MinPage)),
                      int(qint16(settings.MaxPage)), int(qint16(settings.Copies))};
  const std::optional<PrintPages> out = printDialog() ? printDialog()(settings.Owner, in) : std::nullopt;
  if (!out) return cancelled(false);
  lastResult_ = 1;
  settings.FromPage = out->fromPage;
  settings.ToPage = out->toPage;
  settings.MinPage = out->minPage;
  settings.MaxPage = out->maxPage;
  settings.Copies = out->copies;
  return std::nullopt;
}

void CommonDialogModule::ShowHelpFile() {
  lastDialog_ = 6;
  lastResult_ = 0;
  extendedError_ = 0;
  if (settings.HelpFile.isEmpty() || !QFileInfo(settings.HelpFile).isFile()) return;
  lastResult_ = openWithDesktop(QUrl::fromLocalFile(settings.HelpFile)) ? 1 : 0;
}

}  // namespace vh
