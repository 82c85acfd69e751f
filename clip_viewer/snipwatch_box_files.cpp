// The boxes on disk: all twelve saved as rich-text files into the storage
// folder and loaded back, the choice of that folder, the refill of the
// boxes from their slots, and a file loaded into the cumulative clipboard
// text box.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include "clip_viewer/snipwatch_window.h"
#include "common/core/file_helpers.h"
#include "common/core/overwrite_prompt.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh::snipwatch {

QString boxFileName(const QString &folder, int n) {
  // Joined with one separator, as the folder is kept.
  return folder + QLatin1Char('/') + QStringLiteral("VH_Snipwatch_Text_%1.rtf").arg(n, 2, 10, QLatin1Char('0'));
}

void frmSnipwatch::BuildBoxFileNames() {
  const QString folder = settings.text(line::StorageFolder);
  for (int n = 1; n <= kBoxCount; ++n) BoxFileNames[n] = boxFileName(folder, n);
}

bool frmSnipwatch::SaveBoxToFile(int box, const QString &path) {
  return saveEditorText(rtfBox(box), path);
}

bool frmSnipwatch::mnuSaveTextBoxes_Click() {
  if (largeEditorShown() || cumulativeBoxShown()) {
    TellLeaveFullScreen();
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  BuildBoxFileNames();
  QStringList failed;
  QStringList leftAsTheyWere;
  for (int n = 1; n <= kBoxCount; ++n) {
    const BoxWrite write = boxWriteOverFile(n);
    if (write == BoxWrite::LeaveAsRead) continue;
    if (write == BoxWrite::Refused) {
      leftAsTheyWere << BoxFileNames[n];
      continue;
    }
    // Each file that could not be written is named; the others are saved.
    if (!SaveBoxToFile(n, BoxFileNames[n])) {
      failed << BoxFileNames[n];
      continue;
    }
    unreadBoxFiles_[n] = {};
  }
  QApplication::restoreOverrideCursor();
  if (!failed.isEmpty() || !leftAsTheyWere.isEmpty()) {
    // Boxes that are not on disk stay altered, so that the exit still asks.
    QString text = QStringLiteral("Not all text boxes were saved.");
    if (!failed.isEmpty())
      text += QStringLiteral(" These files could not be written:\r\n\r\n") + failed.join(QStringLiteral("\r\n"));
    if (!leftAsTheyWere.isEmpty())
      text += (failed.isEmpty() ? QStringLiteral(" ") : QStringLiteral("\r\n\r\n")) +
              QStringLiteral("These files were left as they are:\r\n\r\n") + leftAsTheyWere.join(QStringLiteral("\r\n"));
    msgBox(text, mb::OkOnly + mb::Exclamation, QString(), this);
    return false;
  }
  BoxesAltered = 0;
  msgBox(QStringLiteral("Text boxes saved to disk in this folder:\r\n\r\n") + settings.text(line::StorageFolder),
         mb::OkOnly + mb::Information, QString(), this);
  return true;
}

void frmSnipwatch::mnuLoadBoxes_Click() {
  if (largeEditorShown() || cumulativeBoxShown()) return TellLeaveFullScreen();
  if (BoxesAltered == 1) {
    const int answer = msgBox(QStringLiteral("Text boxes have been altered. Load contents from disk nonetheless?\r\n"),
                              mb::YesNo + mb::Question, QString(), this);
    if (answer != mb::Yes) return;
  }
  LoadAllBoxFiles();
}

void frmSnipwatch::LoadAllBoxFiles() {
  BuildBoxFileNames();
  int found = 0;
  for (int n = 1; n <= kBoxCount; ++n)
    if (QFileInfo(BoxFileNames[n]).isFile()) {
      ++found;
      LoadBoxFromFile(n, BoxFileNames[n]);
    }
  // Before the boxes were ever saved there is nothing to load; the boxes
  // staying as they are would look as if the command had not been given.
  if (found == 0)
    msgBox(QStringLiteral("No text boxes have been saved in this folder yet:\r\n\r\n") +
               settings.text(line::StorageFolder),
           mb::OkOnly + mb::Information, QString(), this);
}

frmSnipwatch::BoxWrite frmSnipwatch::boxWriteOverFile(int n) {
  const UnreadBoxFile &unread = unreadBoxFiles_[n];
  if (unread.revision < 0 || !WritesOverLoadedFile(BoxFileNames[n], unread.path)) return BoxWrite::Write;
  if (!unread.readFailed && rtfBox(n)->document()->revision() == unread.revision) return BoxWrite::LeaveAsRead;
  const QString question =
      unread.readFailed
          ? QStringLiteral("Text box %1 could not be loaded from its file:\r\n\r\n").arg(n) + BoxFileNames[n] +
                QStringLiteral("\r\n\r\nThe box holds none of it. Saving puts what the box shows in place of the "
                               "file, which is lost. Save this box nonetheless?")
          : QStringLiteral("Text box %1 was loaded from a file this program could not read whole:\r\n\r\n").arg(n) +
                BoxFileNames[n] +
                QStringLiteral("\r\n\r\nSaving writes only what the box shows, and the rest of the file is "
                               "lost. Save this box nonetheless?");
  const int answer = msgBox(question, mb::YesNo + mb::Exclamation + mb::DefaultButton2, QString(), this);
  return answer == mb::Yes ? BoxWrite::Write : BoxWrite::Refused;
}

bool frmSnipwatch::LoadBoxFromFile(int n, const QString &path) {
  TextControl *box = rtfBox(n);
  box->setPageMarginL(240);
  box->setPageMarginT(240);
  box->setPageMarginR(240);
  box->setPageMarginB(240);
  // Loading is no edit of the user's: the altered mark stays as it was.
  ++fillingBoxes_;
  const bool loaded = loadTextWithPage(*box, path, textformat::Rtf);
  // A file of another program's may hold what a box does not keep; written
  // back unasked, that part would be gone.
  unreadBoxFiles_[n] = {};
  if (!loaded)
    unreadBoxFiles_[n] = {path, box->document()->revision(), true};
  else if (!writesBackAsRead(*box, path, textformat::Rtf))
    unreadBoxFiles_[n] = {path, box->document()->revision(), false};
  --fillingBoxes_;
  return loaded;
}

void frmSnipwatch::mnuFolder_Click() {
  if (cumulativeBoxShown()) return TellLeaveFullScreen();
  const QString folder = BrowseForFolderPath(QStringLiteral("Set folder for saving text boxes"));
  // A cancelled choice keeps the folder the boxes are saved in.
  if (folder.isEmpty()) return;
  settings.set(line::StorageFolder, QDir::cleanPath(folder));
  setWindowTitle(settings.text(line::StorageFolder));
}

void frmSnipwatch::RefillBoxesFromSlots() {
  for (int n = 1; n <= kBoxCount; ++n) {
    if (ClipHistory[n].isEmpty()) continue;
    ++fillingBoxes_;
    rtfBox(n)->setText(QString());
    rtfBox(n)->setRtfSelText(ClipHistory[n]);
    --fillingBoxes_;
    BoxesAltered = 1;
  }
}

std::optional<QString> frmSnipwatch::chooseExistingRtfFile(const QString &title) {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Open;
  request.title = title;
  request.fileName = settings.text(line::CumulativeTextFile);
  request.filters = dialogFilters(QStringLiteral("RTF files (*.rtf)|*.rtf|All files (*.*)|*.*"));
  request.defaultSuffix = QStringLiteral("rtf");
  const std::optional<QString> chosen = RunFileDialog(request);
  if (!chosen || !QFileInfo(*chosen).isFile()) return std::nullopt;
  return chosen;
}

void frmSnipwatch::LoadCumulativeTextFile(int mode) {
  if (mode == 1) {
    // A cancel ends the command: the preset file is not loaded behind it.
    const std::optional<QString> chosen = chooseExistingRtfFile(QStringLiteral("Load file into text"));
    if (!chosen) return;
    settings.set(line::CumulativeTextFile, *chosen);
  }
  const QString path = resolveTextWindowPath(settings.text(line::CumulativeTextFile), programFolder());
  if (!QFileInfo(path).isFile()) return;
  const QString upper = path.toUpper();
  int format = textformat::Plain;
  if (upper.endsWith(QLatin1String(".RTF")))
    format = textformat::Rtf;
  else if (upper.endsWith(QLatin1String(".DOC")))
    format = textformat::Doc;
  else if (upper.endsWith(QLatin1String(".DOCX")))
    format = textformat::Docx;
  else if (upper.endsWith(QLatin1String(".HTML")) || upper.endsWith(QLatin1String(".HTM")))
    format = textformat::Html;
  // A file that cannot be read leaves the text as it was (the control has
  // said why).
  bool faulted = false;
  const QMetaObject::Connection told =
      connect(TXTextControl2, &TextControl::Error, this, [&faulted](int, const QString &) { faulted = true; });
  ++fillingCumulative_;
  const bool loaded = loadTextWithPage(*TXTextControl2, path, format);
  --fillingCumulative_;
  disconnect(told);
  // The text still stands for the file it was loaded from before, whose
  // record must stay.
  if (!loaded) return;
  // The text now stands for the file: saved under its name, whatever the
  // load could not keep would be gone from it.
  QString loss = LoadedFileLoss(*TXTextControl2, path, format, faulted);
  int savedAs = TextFormatFromExtension(path, 0);
  if (savedAs == textformat::Xml || savedAs == textformat::Css) savedAs = textformat::Plain;
  if (loss.isEmpty() && savedAs != format)
    loss = QStringLiteral("The file was read as plain text; under its name the text would be saved in another format.");
  cumulativeFileNotReadWhole_ = {path, loss};
  TXTextControl2->setSelStart(TXTextControl2->textLength());
  TXTextControl2->setFocus();
  CumulativeTextAltered = false;
  cumulativeTextEdited_ = false;
}

}  // namespace vh::snipwatch
