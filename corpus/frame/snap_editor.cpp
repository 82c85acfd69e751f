#include "corpus/frame/snap_editor.h"

#include <QCloseEvent>
#include <QDir>
#include <QRegularExpression>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "corpus/frame/clipboard_windows.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

frmSnapEdit::frmSnapEdit(const QString &file, FileDialogState &dialog, CorpusSettings &settings, QWidget *parent)
    : QDialog(parent), file_(file), dialog_(dialog), settings_(settings) {
  setObjectName(QStringLiteral("frmSnapEdit"));
  txtSnapEdit = objectNamed(new QPlainTextEdit(this), "txtSnapEdit");
  cmdLoad = objectNamed(new QPushButton(QStringLiteral("&Load text"), this), "cmdLoad");
  cmdSaveText = objectNamed(new QPushButton(QStringLiteral("&Save text"), this), "cmdSaveText");
  cmdFillFromClipboard = objectNamed(new QPushButton(QStringLiteral("&Clipboard"), this), "cmdFillFromClipboard");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdExit");
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdLoad, cmdSaveText, cmdFillFromClipboard, cmdExit}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(txtSnapEdit, 1);
  layout->addLayout(buttons);
  resize(twipsToPixels(7200), twipsToPixels(6000));
  connect(txtSnapEdit, &QPlainTextEdit::textChanged, this, [this] {
    if (!reading_) altered_ = true;
  });
  connect(cmdLoad, &QPushButton::clicked, this, &frmSnapEdit::loadText);
  connect(cmdSaveText, &QPushButton::clicked, this, &frmSnapEdit::saveText);
  connect(cmdFillFromClipboard, &QPushButton::clicked, this, &frmSnapEdit::fillFromClipboard);
  connect(cmdExit, &QPushButton::clicked, this, &frmSnapEdit::exitWindow);
  SharedWindowKeys::install(this);
  if (!file_.isEmpty()) read();
  altered_ = false;
}

std::optional<QString> frmSnapEdit::edit(const QString &file, FileDialogState &dialog, CorpusSettings &settings,
                                         QWidget *parent) {
  frmSnapEdit window(file, dialog, settings, parent);
  runModal(window);
  if (!window.saved()) return std::nullopt;
  return window.file();
}

void frmSnapEdit::read() {
  if (file_.isEmpty() || !QFileInfo(file_).isFile()) {
    showCannotLocate(file_);
    return;
  }
  if (const auto d = driveOfPath(QFileInfo(file_).absoluteFilePath()); d && d->type == DriveType::CdRom) {
    warnFileOnCdRom(file_);
    return;
  }
  // A file the box cannot hold whole, or one that is no text, is not shown,
  // so it can never be saved over with a part of it.
  const QString path = file_;
  if (QFileInfo(path).size() > kSnapEditLimit) {
    file_.clear();
    msgBox(QStringLiteral("File too large for snap edit (over 32KB).") + kCrLf + kCrLf + path, mb::Exclamation);
    return;
  }
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    file_.clear();
    showCannotLocate(path);
    return;
  }
  const QByteArray bytes = f.readAll();
  if (textFileKind(bytes) == TextFileKind::Binary) {
    file_.clear();
    msgBox(QStringLiteral("This file holds no plain text and cannot be edited here:") + kCrLf + kCrLf + path,
           mb::Exclamation);
    return;
  }
  const DecodedText decoded = decodePlainText(bytes);
  encoding_ = decoded.encoding;
  QStringList lines = decoded.text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  QString text;
  // Every line followed by CR LF, so the text always ends with a line end.
  for (const QString &line : lines) text += line + kCrLf;
  reading_ = true;
  txtSnapEdit->setPlainText(text);
  reading_ = false;
  setWindowTitle(file_);
  altered_ = false;
}

void frmSnapEdit::loadText() {
  const QString before = QDir::currentPath();
  dialog_.FileDialogMode = 11;
  dialog_.FileDialogSaving = 0;
  runFileDialogRequest(dialog_, settings_, this);
  if (!dialog_.ChosenFile.isEmpty()) {
    // The text shown keeps its own file until another one has been read.
    const QString before = file_;
    file_ = dialog_.ChosenFile;
    read();
    if (file_.isEmpty()) file_ = before;
  }
  QDir::setCurrent(before);
}

bool frmSnapEdit::saveText() {
  FileDialogAsk ask;
  ask.title = QStringLiteral("Save text to file");
  ask.filter = listFileFilter();
  ask.proposedName = file_;
  ask.saving = true;
  const QStringList chosen = askStandardFileDialog(ask);
  if (chosen.isEmpty()) return false;
  // A name that could not be written is not the list's file: the opener
  // would take it for the list after an earlier save.
  const QString before = file_;
  file_ = chosen.first();
  if (write()) return true;
  file_ = before;
  return false;
}

bool frmSnapEdit::write() {
  if (file_.isEmpty()) return false;
  // The text as it stands, in the encoding it came in (a character the code
  // page lacks makes it UTF-8 rather than a question mark), nothing added;
  // the old file stays until the new one is complete.
  QString error;
  TextEncoding encoding = encoding_;
  const QByteArray bytes = encodePlainText(txtSnapEdit->toPlainText().replace(QLatin1Char('\n'), kCrLf), encoding);
  if (!writeWholeFile(file_, bytes, &error)) {
    reportSaveDeleteFailure(file_, false, error);
    return false;
  }
  encoding_ = encoding;
  setWindowTitle(file_);
  saved_ = true;
  altered_ = false;
  return true;
}

void frmSnapEdit::fillFromClipboard() {
  if (const auto text = frmShowClipboard::ask(this)) txtSnapEdit->insertPlainText(*text);
}

bool frmSnapEdit::mayLeave() {
  if (!altered_) return true;
  const int answer = msgBox(QStringLiteral("The following text has been altered") + kCrLf + kCrLf + file_ + kCrLf +
                                kCrLf + QStringLiteral("Do you wish to save it to disk ?") + kCrLf,
                            mb::YesNoCancel + mb::Question);
  if (answer == mb::Cancel) return false;
  // A save that was cancelled or failed keeps the window and its text.
  return answer != mb::Yes || saveText();
}

void frmSnapEdit::exitWindow() { accept(); }

void frmSnapEdit::done(int result) {
  closing_.done([&] { QDialog::done(result); });
}

void frmSnapEdit::closeEvent(QCloseEvent *event) {
  closing_.closeEvent(event, [&] { QDialog::closeEvent(event); });
}

}  // namespace vh::corpus
