#include "word_processor/core/file_insert.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/overwrite_prompt.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/save_untitled_window.h"
#include "common/text_windows/text_format_helpers.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {

// The pointer of the insert and the append for as long as they work.
class FileInsertPointer {
 public:
  explicit FileInsertPointer(Qt::CursorShape shape) { QApplication::setOverrideCursor(shape); }
  ~FileInsertPointer() { QApplication::restoreOverrideCursor(); }
  FileInsertPointer(const FileInsertPointer &) = delete;
  FileInsertPointer &operator=(const FileInsertPointer &) = delete;
};

bool fileInsertIsRich(int format) {
  return format == textformat::Rtf || format == textformat::Doc || format == textformat::Docx ||
         format == textformat::Xlsx || format == textformat::Html;
}

// The error a load or save reports, caught so that the control shows no
// box of its own.
class FileInsertErrors {
 public:
  explicit FileInsertErrors(TextControl &control) {
    c_ = QObject::connect(&control, &TextControl::Error, &control, [this](int number, const QString &d) {
      (number == textioerror::BadContent ? warning : error) = d;
    });
  }
  ~FileInsertErrors() { QObject::disconnect(c_); }
  QString error, warning;

 private:
  QMetaObject::Connection c_;
};

QString fileNamePart(const QString &path) {
  QString p = path;
  p.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return p.mid(p.lastIndexOf(QLatin1Char('/')) + 1);
}

// The append dialog lists the files that take the kind of the text
// appended: a Word text goes to either Word format, a plain text to list
// files and the other plain kinds as well.
QString appendPattern(const QString &caption) {
  const QString u = caption.toUpper();
  if (u.endsWith(QLatin1String(".RTF"))) return QStringLiteral("*.rtf");
  if (u.endsWith(QLatin1String(".DOCX"))) return QStringLiteral("*.doc;*.docx");
  if (u.endsWith(QLatin1String(".TXT"))) return QStringLiteral("*.lst;*.cfl;*.txt;*.asc");
  return QStringLiteral("*.*");
}

void refuseUnreadTarget(const QString &lead, const QString &path, const QString &reason) {
  msgBox(lead + QStringLiteral("\r\n\r\n") + path + QStringLiteral("\r\n\r\n") + reason, mb::OkOnly | mb::Exclamation);
}

}  // namespace

bool InsertFileAtCaret(TextControl *target, const QString &path) {
  if (!target) return false;
  const int format = TextFormatFromExtension(path);
  // The insert goes where the caret stands; the caret the recent files
  // hand to the next opened file is not touched.
  FileInsertPointer pointer(Qt::SizeVerCursor);
  TextControl scratch;
  bool read = QFileInfo(path).isFile();
  // A file that holds no text would come in as garbage.
  if (read && !fileInsertIsRich(format) && fileTextKind(path) == TextFileKind::Binary) read = false;
  if (read) {
    FileInsertErrors errors(scratch);
    SetLoadSaveAttributes(&scratch, fileInsertIsRich(format) ? format : textformat::Plain);
    read = scratch.load(path, fileInsertIsRich(format) ? format : textformat::Plain) && errors.error.isEmpty();
  }
  if (!read) {
    msgBox(QStringLiteral("Can't import file: ") + path, mb::OkOnly);
    return false;
  }
  if (fileInsertIsRich(format)) {
    scratch.selectAll();
    target->setRtfSelText(scratch.rtfSelText());
  } else {
    target->setSelText(scratch.text());
  }
  return true;
}

void InsertFile() {
  DocumentWindowBase *w = ActiveDocument();
  if (!w || !w->TXTextControl1) return;
  const QString path = ChooseFileInDialog(fdmode::Ordinary, false, QString());
  if (path.isEmpty()) return;
  InsertFileAtCaret(w->TXTextControl1, path);
  w->TXTextControl1->setFocus();
}

QString appendToSelfWarning(const QString &current, const QString &chosen) {
  return QStringLiteral("You cannot append data to the file you are editing:\r\n\r\n Current file:  \"") + current +
         QStringLiteral("\"\r\n\r\n Append to:   \"") + chosen +
         QStringLiteral("\"\r\n\r\nStart again and choose a different file.");
}

void WarnAppendToSelf(const QString &current, const QString &chosen) {
  msgBox(appendToSelfWarning(current, chosen), mb::OkOnly | mb::Exclamation);
}

QString readWholeForAppend(TextControl &scratch, const QString &path) {
  scratch.setText(QString());
  const QFileInfo info(path);
  if (info.isDir()) return QStringLiteral("It is a folder, not a file.");
  // A pipe or a device reads as empty (and a pipe holds the window until
  // someone writes to it); asked where the text goes, the user would only
  // learn afterwards that it went nowhere.
  if (info.exists() && !info.isFile()) return notAFileReason();
  // A file made for the purpose is empty, and a new name makes a new file.
  if (!info.exists() || info.size() == 0) return QString();
  const int format = TextFormatFromExtension(path);
  // A workbook comes in as the text of its cells: written back from that
  // it would lose its formulas, its other sheets and its layout.
  if (format == textformat::Xlsx)
    return QStringLiteral("It is a workbook: its cells and sheets would not be written back as they are.");
  const QString binary = QStringLiteral("It holds binary data, not text.");
  if (format == textformat::Rtf || format == textformat::Html) {
    if (fileTextKind(path) == TextFileKind::Binary) return binary;
  } else if (!fileInsertIsRich(format)) {
    // The whole target is written back after the appended text, so a plain
    // text whose bytes do not survive a decode and encode (stray bytes, a
    // broken UTF-16 pair) would come back changed around the new text.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QStringLiteral("It cannot be read.");
    const QByteArray bytes = file.readAll();
    if (textFileKind(bytes.left(64 * 1024)) == TextFileKind::Binary) return binary;
    const DecodedText decoded = decodePlainText(bytes);
    if (!plainTextReadsBackExactly(bytes, decoded))
      return QStringLiteral("Its characters would not be written back exactly as they are.");
    if (mixesLineEnds(decoded.text))
      return QStringLiteral("Its lines end in more than one way, and would not be written back as they are.");
  }
  FileInsertErrors errors(scratch);
  SetLoadSaveAttributes(&scratch, format);
  const bool loaded = scratch.load(path, format);
  // Rewriting what was read only in part would lose the rest of the file.
  if (!loaded || !errors.error.isEmpty()) return errors.error.isEmpty() ? QStringLiteral("It cannot be read.") : errors.error;
  if (!errors.warning.isEmpty()) return errors.warning;
  // A picture in a form the text cannot show, or an embedded object, is
  // not read into it: written back, the file would be without it.
  if (scratch.loadDroppedContent())
    return QStringLiteral("It holds pictures, embedded objects or characters that would not be written back.");
  if (format == textformat::Rtf) {
    if (const QString loss = WriteBackLoss(scratch, path, format); !loss.isEmpty()) return loss;
  }
  // A web page keeps what a text cannot hold (its head, scripts, styles,
  // forms): written back from the text it would lose them.
  if (format == textformat::Html && !writesBackAsRead(scratch, path, format))
    return QStringLiteral("It is a web page whose markup would not be written back as it is.");
  return QString();
}

void placeAppendedText(TextControl &scratch, const QByteArray &rtf, AppendPlace place) {
  const QString separator = bucketSeparator();
  const QString twoEnds = QStringLiteral("\r\n\r\n");
  switch (place) {
    case AppendPlace::End:
      scratch.setSelStart(scratch.textLength());
      scratch.setSelText(twoEnds + separator + twoEnds);
      scratch.setRtfSelText(rtf);
      scratch.setSelText(twoEnds);
      break;
    case AppendPlace::Start:
      scratch.setSelStart(0);
      scratch.setSelText(QStringLiteral("\r\n") + separator + twoEnds);
      scratch.setRtfSelText(rtf);
      scratch.setSelText(twoEnds + separator + twoEnds);
      break;
    case AppendPlace::BucketTop:
      scratch.setSelStart(0);
      scratch.setSelText(QStringLiteral("\r\n") + separator + twoEnds);
      scratch.setSelStart(0);
      scratch.setRtfSelText(rtf);
      break;
  }
}

bool writeAppendTarget(TextControl &scratch, const QString &path, QString *error) {
  const int format = TextFormatFromExtension(path);
  FileInsertErrors errors(scratch);
  SetLoadSaveAttributes(&scratch, format);
  const bool written = scratch.save(path, format) && errors.error.isEmpty();
  if (!written && error) *error = errors.error;
  return written;
}

void AppendToFile(DocumentWindowBase *window, const std::function<void()> &closeWindow) {
  if (!window || !window->TXTextControl1) return;
  TextControl *text = window->TXTextControl1;
  const QString kept = QDir::currentPath();
  const QString caption = window->caption();
  Host &h = Host::current();
  h.FileDialogMode = fdmode::Ordinary;
  h.FileDialogSaveMode = fdsave::Append;
  h.FileDialogPattern = appendPattern(caption);
  h.ChosenFile.clear();
  h.TargetFolder = QFileInfo(caption).isAbsolute() ? QFileInfo(caption).absolutePath() : QDir::currentPath();
  h.setValue(QStringLiteral("FileDialogSaveName"), QString());
  h.DialogResult = 1;
  RunChosenFileDialog();
  h.FileDialogSaveMode = 0;
  h.FileDialogMode = 0;
  h.TargetFolder.clear();
  const auto back = [&] {
    QDir::setCurrent(kept);
    text->setFocus();
  };
  if (h.DialogResult == 0) return back();
  QString target =
      h.ChosenFile.isEmpty() ? h.value(QStringLiteral("FileDialogSaveName")).toString() : h.ChosenFile;
  const QString nameValue = fileNamePart(target);
  if (nameValue.isEmpty()) return back();
  if (!QFileInfo(target).isAbsolute()) target = QDir(kept).absoluteFilePath(target);
  // A link or a hard link to the text's own file is that file: the window,
  // which never saw the appended text, would save over it.
  if (nameValue == fileNamePart(caption) || pathsReachOneFile(target, caption)) {
    WarnAppendToSelf(fileNamePart(caption), nameValue);
    return back();
  }
  // A file open in another window would be written behind that window's
  // back, which then saves its own version over the appended one.
  if (SlotHoldingFile(target, window->Tag) != 0) {
    refuseUnreadTarget(QStringLiteral("The following file is open in another window; close it first, nothing was "
                                      "appended to it:"),
                       target, QStringLiteral("Or append the text in that window."));
    return back();
  }
  TextControl scratch;
  if (const QString reason = readWholeForAppend(scratch, target); !reason.isEmpty()) {
    refuseUnreadTarget(QStringLiteral("Cannot read the following file whole, so nothing was appended to it:"), target,
                       reason);
    return back();
  }
  const QString word = text->selLength() > 0 ? QStringLiteral("selection") : QStringLiteral("text");
  const int answer = msgBox(QStringLiteral("Append ") + word +
                                QStringLiteral(" to start of this file (otherwise to end) ?\r\n\r\n") + target,
                            mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return back();
  const bool whole = text->selLength() == 0;
  bool written = false;
  QString error;
  int start = 0, length = 0;
  {
    FileInsertPointer pointer(Qt::WaitCursor);
    if (whole) text->selectAll();
    start = text->selStart();
    length = text->selLength();
    placeAppendedText(scratch, text->rtfSelText(), answer == mb::Yes ? AppendPlace::Start : AppendPlace::End);
    written = writeAppendTarget(scratch, target, &error);
    if (written) PauseSeconds(0.5);
    if (whole) text->setSelStart(0);
  }
  QDir::setCurrent(kept);
  if (!written) {
    ReportFileError(target, false, error, true);
    if (!whole) {
      text->setSelStart(start);
      text->setSelLength(length);
    }
    return back();
  }
  if (msgBox(QStringLiteral("Appended ") + word + QStringLiteral(" to following file. Unload text now ?\r\n\r\n") +
                 target,
             mb::YesNo | mb::Question) == mb::Yes) {
    if (closeWindow) closeWindow();
    return;
  }
  if (!whole) {
    text->setSelStart(start);
    text->setSelLength(length);
  }
  back();
}

bool AppendToBucketFile(DocumentWindowBase *window, const BucketFileHooks &hooks) {
  if (!window || !window->TXTextControl1) return false;
  TextControl *text = window->TXTextControl1;
  ScribeSettings &settings = G().settings;
  QString bucket = settings.text(line::BucketFile);
  SaveUntitledHooks windowHooks;
  windowHooks.viewFile = hooks.viewFile;
  windowHooks.chooseFile = hooks.chooseBucketFile;
  windowHooks.exploreFolder = hooks.exploreFolder;
  const int choice = frmSaveUntitled::ask(bucket, windowHooks, G().frame ? G().frame->frameWidget() : nullptr);
  // What was typed into the box is kept whatever the choice.
  settings.set(line::BucketFile, bucket);
  if (choice == untitledsave::Custom) {
    if (hooks.saveAs) hooks.saveAs();
    return false;
  }
  if (choice != untitledsave::Bucket) return false;
  if (bucket.isEmpty() || !QFileInfo::exists(bucket)) {
    bucket = createBucketFile(bucket, QStringLiteral("This Bucket File does not exist:"),
                              G().frame ? G().frame->frameWidget() : nullptr);
    if (bucket.isEmpty()) return false;
    settings.set(line::BucketFile, bucket);
  }
  if (SlotHoldingFile(bucket, window->Tag) != 0) {
    refuseUnreadTarget(QStringLiteral("The bucket file is open in another window, so the text was not saved to it "
                                      "and stays open:"),
                       bucket, QStringLiteral("Close the bucket file first."));
    return false;
  }
  TextControl scratch;
  if (const QString reason = readWholeForAppend(scratch, bucket); !reason.isEmpty()) {
    refuseUnreadTarget(
        QStringLiteral("Cannot read the bucket file whole, so the text was not saved to it and stays open:"), bucket,
        reason);
    return false;
  }
  if (text->selLength() == 0) text->selectAll();
  placeAppendedText(scratch, text->rtfSelText(), AppendPlace::BucketTop);
  QString error;
  if (!writeAppendTarget(scratch, bucket, &error)) {
    ReportFileError(bucket, false, error, true);
    return false;
  }
  return true;
}

}  // namespace vh::scribe
