#include "corpus/frame/snap_editor.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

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
  QFile f(file_);
  if (!f.open(QIODevice::ReadOnly)) return;
  QString text;
  // Every line followed by CR LF, so the text always ends with a line end.
  for (const QString &line : splitListLines(f.readAll())) text += line + kCrLf;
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
    file_ = dialog_.ChosenFile;
    if (QFileInfo(file_).size() <= kSnapEditLimit)
      read();
    else
      msgBox(QStringLiteral("File too large for snap edit (over 32KB)."), mb::Exclamation);
  }
  QDir::setCurrent(before);
}

void frmSnapEdit::saveText() {
  FileDialogAsk ask;
  ask.title = QStringLiteral("Save text to file");
  ask.filter = listFileFilter();
  ask.proposedName = file_;
  ask.saving = true;
  const QStringList chosen = askStandardFileDialog(ask);
  if (chosen.isEmpty()) return;
  file_ = chosen.first();
  write();
}

void frmSnapEdit::write() {
  if (file_.isEmpty()) return;
  // The text as it stands, in the code page, nothing added; the old file
  // stays until the new one is complete.
  QString error;
  if (!writeWholeFile(file_, toAnsi(txtSnapEdit->toPlainText().replace(QLatin1Char('\n'), kCrLf)), &error)) {
    reportSaveDeleteFailure(file_, false, error);
    return;
  }
  setWindowTitle(file_);
  saved_ = true;
  altered_ = false;
}

void frmSnapEdit::fillFromClipboard() {
  if (const auto text = frmShowClipboard::ask(this)) txtSnapEdit->insertPlainText(*text);
}

void frmSnapEdit::exitWindow() {
  if (altered_) {
    const int answer = msgBox(QStringLiteral("The following text has been altered") + kCrLf + kCrLf + file_ + kCrLf +
                                  kCrLf + QStringLiteral("Do you wish to save it to disk ?") + kCrLf,
                              mb::YesNoCancel + mb::Question);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes) saveText();
  }
  accept();
}

}  // namespace vh::corpus
