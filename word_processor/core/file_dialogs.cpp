#include "word_processor/core/file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/shared_file_windows.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

void ReportMissingFile(const QString &path, int flag) {
  Q_UNUSED(flag);
  ShowCannotLocate(path);
}

void ReportFileError(const QString &path, bool deleting, const QString &reason, bool always) {
  if (always && G().settings.number(line::ShowErrorMessages) != 1) {
    msgBox(fileErrorText(path, deleting, reason), mb::OkOnly | mb::Critical);
    return;
  }
  vh::ReportFileError(path, deleting, reason);
  FocusActiveText();
}

bool SaveControlOrReport(TextControl &text, const QString &path, int format) {
  QString reason;
  const QMetaObject::Connection heard =
      QObject::connect(&text, &TextControl::Error, &text, [&reason](int, const QString &why) { reason = why; });
  const bool saved = text.save(path, format);
  QObject::disconnect(heard);
  if (!saved) ReportFileError(path, false, reason, true);
  return saved;
}

bool DeleteFileIfPresent(const QString &path, int flag) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) return true;
  QFile f(path);
  if (f.remove()) return true;
  if (flag != 99) ReportFileError(path, true, f.errorString());
  return false;
}

QString commonDialogFilter(int kind) {
  const QString all = QStringLiteral("All files (*.*)|*.*");
  switch (kind) {
    case 0: return all + QStringLiteral("|Rich Text Format files (*.rtf)|*.rtf|Hypertext (Internet) files (*.htm)|*.htm");
    case 1: return QStringLiteral("List file (*.lst)|*.lst|") + all;
    case 2: return QStringLiteral("Text array file (*.tar;*.lst)|*.tar;*.lst|") + all;
    case 3: return QStringLiteral("Text database (*.tbx)|*.tbx|") + all;
    case 4: return QStringLiteral("File for auto load list (*.*)|*.*");
    case 5: return QStringLiteral("Programs (*.exe)|*.exe|") + all;
    case 6: return QStringLiteral("Get input file list (*.*)|*.*");
    case 7: return QStringLiteral("Get stop word list (*.*)|*.*");
    default: return all;
  }
}

QStringList joinMultipleSelection(const QString &answer) {
  const QStringList parts = answer.split(QChar(0));
  if (parts.size() < 2) return {answer};
  QString folder = parts.first();
  QStringList out;
  for (int i = 1; i < parts.size(); ++i) {
    if (parts[i].isEmpty()) continue;
    out.append(folder.endsWith(QLatin1Char('/')) ? QString(folder + parts[i]) : QString(folder + QLatin1Char('/') + parts[i]));
  }
  return out;
}

void ShowCommonFileDialog() {
  Host &h = Host::current();
  h.ChosenFile.clear();
  const int kind = h.FileDialogMode;
  FileDialogRequest r;
  r.filters = dialogFilters(commonDialogFilter(kind));
  r.initialFolder = h.TargetFolder;
  if (h.FileDialogSaveMode == 1) {
    r.kind = FileDialogRequest::Save;
    r.title = QStringLiteral("Specify a name for the file to be saved");
    r.fileName = h.value(QStringLiteral("FileDialogSaveName")).toString();
  } else if (h.FileDialogSaveMode == 2) {
    // Appending names one file that is read and written again: an open
    // dialog, which never asks to replace it, under the open dialog's title.
    r.title = QStringLiteral("Select file(s) to load");
  } else if (kind == 11) {
    r.kind = FileDialogRequest::Folder;
    r.title = QStringLiteral("Set folder for backup files");
  } else if (kind == 99) {
    r.title = QStringLiteral("Directory lister");
  } else {
    r.title = QStringLiteral("Select file(s) to load");
    if (kind == 0) r.kind = FileDialogRequest::OpenMany;
  }
  std::optional<QString> answer = RunFileDialog(r);
  // The system's dialog asks about a file of the chosen name only; a link
  // whose target is gone would have the save make a file wherever it points.
  if (answer && r.kind == FileDialogRequest::Save && !mayWriteThroughDanglingLink(*answer)) answer.reset();
  if (!answer || answer->isEmpty()) {
    h.DialogResult = 0;
    h.ChosenFiles = {QString()};
    h.MarkedFileCount = 0;
  } else if (kind == 11 && h.FileDialogSaveMode != 1) {
    h.setValue(QStringLiteral("BackupFolderChoice"), *answer);
    h.ChosenFolder = *answer;
    h.DialogResult = 1;
  } else {
    h.ChosenFiles = joinMultipleSelection(*answer);
    h.ChosenFile = h.ChosenFiles.first();
    h.MarkedFileCount = int(h.ChosenFiles.size());
    h.setValue(QStringLiteral("FileDialogSaveName"), h.ChosenFile);
    h.DialogResult = 1;
  }
  h.FileDialogSaveMode = 0;
  FocusActiveText();
}

void RunChosenFileDialog() {
  Host &h = Host::current();
  h.DialogResult = 0;
  if (G().settings.number(line::StandardFileDialog) == 1) {
    ShowCommonFileDialog();
    return;
  }
  h.ChosenFiles.clear();
  h.MarkedFileCount = 0;
  h.ChosenFile.clear();
  frmMyGetFile dialog(G().frame ? G().frame->frameWidget() : nullptr);
  frmMyGetFile::showModal(dialog);
  if (h.DialogResult == 1 && h.ChosenFiles.isEmpty() && !h.ChosenFile.isEmpty()) h.ChosenFiles = {h.ChosenFile};
  if (h.DialogResult == 1 && h.ChosenFile.isEmpty() && !h.ChosenFiles.isEmpty()) h.ChosenFile = h.ChosenFiles.first();
  h.MarkedFileCount = int(h.ChosenFiles.size());
}

QString ChooseFileInDialog(int kind, bool save, const QString &proposed, const QString &pattern) {
  Host &h = Host::current();
  h.FileDialogMode = kind;
  h.FileDialogSaveMode = save ? 1 : 0;
  h.FileDialogPattern = pattern;
  h.ChosenFile.clear();
  h.TargetFolder = QFileInfo(proposed).isAbsolute() ? QFileInfo(proposed).absolutePath() : QDir::currentPath();
  h.setValue(QStringLiteral("FileDialogSaveName"), proposed);
  h.DialogResult = 0;
  RunChosenFileDialog();
  h.FileDialogSaveMode = 0;
  h.FileDialogMode = 0;
  QString chosen;
  if (h.DialogResult != 0)
    chosen = h.ChosenFile.isEmpty() && save ? h.value(QStringLiteral("FileDialogSaveName")).toString() : h.ChosenFile;
  h.TargetFolder.clear();
  return chosen;
}

void AskFileInterface() {
  ScribeSettings &s = G().settings;
  const QString present = s.number(line::StandardFileDialog) == 1 ? QStringLiteral("NO") : QStringLiteral("YES");
  const int answer = msgBox(QStringLiteral("Use the extended file interface (many more options) ?\r\n\r\nPresent setting   ") +
                                present + QStringLiteral("\r\n\r\n\"No\" = Use the standard Windows interface.\r\n"),
                            mb::YesNo | mb::Question);
  s.set(line::StandardFileDialog, answer == mb::Yes ? 0 : 1);
}

void ShowDirectoryLister(int modality, const QString &folder) {
  Q_UNUSED(modality);  // the lister is always modal here: it hands a file back
  Host &h = Host::current();
  if (G().settings.number(line::StandardFileDialog) == 1) {
    h.FileDialogMode = 99;
    ShowCommonFileDialog();
    h.FileDialogMode = 0;
    return;
  }
  h.FileDialogMode = 0;
  h.FileDialogSaveMode = 3;
  h.FileDialogPattern = QStringLiteral("*.*");
  if (!folder.isEmpty()) h.setValue(QStringLiteral("FileDialogStartFolder"), folder);
  frmMyGetFile dialog(G().frame ? G().frame->frameWidget() : nullptr);
  frmMyGetFile::showModal(dialog);
  h.FileDialogSaveMode = 0;
  h.FileDialogMode = 0;
}

QString timeSinceText(const QDateTime &previous, const QDateTime &now) {
  qint64 days = previous.date().daysTo(now.date());
  QString out;
  if (days > 365) {
    out += QString::number(days / 365) + QStringLiteral(" years ");
    days %= 365;
  }
  if (days > 31) {
    out += QString::number(days / 31) + QStringLiteral(" months ");
    days %= 31;
  }
  if (days > 0) out += QString::number(days) + QStringLiteral(" days ");
  if (!out.isEmpty()) return out;
  // Within one day the time between the two is told in whole minutes; a
  // previous version dated later than this one (its clock, a copy put back)
  // has no time since.
  const qint64 minutes = previous.secsTo(now) / 60;
  if (minutes <= 0) return out;
  if (minutes >= 60) out += QString::number(minutes / 60) + QStringLiteral(" hours ");
  if (minutes % 60 > 0) out += QString::number(minutes % 60) + QStringLiteral(" mins. ");
  return out;
}

int countParagraphs(const QByteArray &ansi, int minimum) {
  int count = 0, run = 0;
  for (char c : ansi) {
    if (c == '\n') {
      if (run >= minimum) ++count;
      run = 0;
    } else {
      ++run;
    }
  }
  return count;
}

void ShowFileInfo(const QString &path, TextControl *control) {
  Host &h = Host::current();
  ScribeSettings &s = G().settings;
  const QFileInfo fi(path);
  const bool onDisk = setFileFactsValues(path);
  const QDateTime previous = G().PreviousDate;
  h.setValue(QStringLiteral("FileInfoTimeDifference"),
             previous.isValid() && onDisk ? timeSinceText(previous, fi.lastModified()) : QString());
  h.setValue(QStringLiteral("FileInfoPreviousSave"),
             previous.isValid() ? formatDateTime(previous, QStringLiteral("dd/mm/yyyy hh:nn:ss")) : QString());
  // Lines, sections and words are this text's whether paragraphs are
  // counted or not; left out, the window would show the last text's.
  const bool counting = control && s.number(line::CountParagraphs) == 1;
  h.setValue(QStringLiteral("FileInfoPages"), QString());
  h.setValue(QStringLiteral("FileInfoParagraphs"), QString());
  h.setValue(QStringLiteral("FileInfoLines"), QString());
  h.setValue(QStringLiteral("FileInfoSections"), QString());
  h.setValue(QStringLiteral("FileInfoWords"), QString());
  if (control) {
    if (counting) QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto pointerBack = qScopeGuard([counting] {
      if (counting) QApplication::restoreOverrideCursor();
    });
    const QString text = control->text();
    h.setValue(QStringLiteral("FileInfoLines"), formatNumber(double(control->lineFromChar(text.size()) + 1), QStringLiteral("###,###")));
    h.setValue(QStringLiteral("FileInfoSections"), QString::number(control->sectionCount()));
    const QByteArray ansi = toAnsi(QString(text).remove(QLatin1Char('\r')));
    h.setValue(QStringLiteral("FileInfoWords"), CountWordsInBuffer(ansi));
    if (counting) {
      int minimum = int(s.number(line::MinParagraphSize));
      if (minimum > 32000 || minimum <= 0) {
        minimum = 1;
        s.set(line::MinParagraphSize, 1);
      }
      // Counted here: the window's own page count is -1 until something
      // has counted the pages.
      h.setValue(QStringLiteral("FileInfoPages"), QString::number(control->currentPages()));
      h.setValue(QStringLiteral("FileInfoParagraphs"), formatNumber(double(countParagraphs(ansi, minimum)), QStringLiteral("###,###")));
    }
  }
  const QDateTime now = QDateTime::currentDateTime();
  h.setValue(QStringLiteral("FileInfoTime"), formatTime(now.time(), QStringLiteral("hh:nn:ss")));
  h.setValue(QStringLiteral("FileInfoToday"), formatDate(now.date(), QStringLiteral("dddd, d mmmm yyyy")));
  h.setValue(QStringLiteral("PreviousTextSize"), G().PreviousTextSize);
  frmTxtInfo::showModal(G().frame ? G().frame->frameWidget() : nullptr);
}

void ShowFileOnlyInfo(const QString &path, const QString &todayFormat) {
  ShowFileFactsWindow(path, todayFormat, G().frame ? G().frame->frameWidget() : nullptr);
}

}  // namespace vh::scribe
