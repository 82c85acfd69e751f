#include "file_manager/main_window/append_data_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/custom_clipboard.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/text_control.h"
#include "file_manager/core/shelver_settings.h"
#include "file_manager/main_window/shelver_picker.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {

namespace {

// The formats the program reads and writes itself.  The office formats go
// through a conversion, and a page read into the document comes back as
// the document's own markup (its scripts, style sheets and attributes
// gone): neither gives the file back as it was.
bool writtenBackWhole(int format) {
  return format == textformat::Plain || format == textformat::Rtf || format == textformat::Xml ||
         format == textformat::Css;
}

bool plainKind(int format) {
  return format == textformat::Plain || format == textformat::Xml || format == textformat::Css;
}

// The bytes the pane's plain text is written as.
QByteArray plainBytes(const TextControl &pane, const QString &lineEnd, TextEncoding &encoding) {
  return documentPlainBytes(*pane.document(), lineEnd, encoding);
}

}  // namespace

frmAppendData::frmAppendData(frmFileManager &main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmAppendData"));
  setWindowTitle(QStringLiteral("Append Windows clipboard contents to file"));
  auto *layout = new QVBoxLayout(this);
  Frame1 = new QGroupBox(this);
  auto *rows = new QVBoxLayout(Frame1);
  txtCurrentFile = new QLineEdit(Frame1);
  txtCurrentFile->setObjectName(QStringLiteral("txtCurrentFile"));
  txtCurrentFile->setReadOnly(true);
  rows->addWidget(txtCurrentFile);
  auto *bar = new QHBoxLayout;
  rows->addLayout(bar);
  Option1 = new QRadioButton(QStringLiteral("Append to top of file"), Frame1);
  Option2 = new QRadioButton(QStringLiteral("Append to end of file"), Frame1);
  bar->addWidget(Option1);
  bar->addWidget(Option2);
  bar->addStretch(1);
  cmdProceed = new QPushButton(QStringLiteral("&Proceed"), Frame1);
  cmdSave = new QPushButton(QStringLiteral("&Save"), Frame1);
  cmdExitAutosave = new QPushButton(QStringLiteral("Exit and &Autosave"), Frame1);
  cmdExit = new QPushButton(QStringLiteral("E&xit"), Frame1);
  for (QPushButton *b : {cmdProceed, cmdSave, cmdExitAutosave, cmdExit}) {
    b->setAutoDefault(false);
    bar->addWidget(b);
  }
  layout->addWidget(Frame1);
  TXTextControl1 = new TextControl(this);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  TXTextControl2 = new TextControl(this);
  TXTextControl2->setObjectName(QStringLiteral("TXTextControl2"));
  layout->addWidget(TXTextControl1, 1);
  layout->addWidget(TXTextControl2, 1);
  connect(cmdProceed, &QPushButton::clicked, this, &frmAppendData::cmdProceed_Click);
  connect(cmdSave, &QPushButton::clicked, this, &frmAppendData::cmdSave_Click);
  connect(cmdExitAutosave, &QPushButton::clicked, this, &frmAppendData::cmdExitAutosave_Click);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  ShelverSettings &s = main_.settings;
  // A place saved beyond the screen opens at 360 twips.
  const QRect screen = (main_.screen() ? main_.screen() : QGuiApplication::primaryScreen())->geometry();
  const int screenW = pixelsToTwips(screen.width()), screenH = pixelsToTwips(screen.height());
  const int top = screenH - 240 > s.number(line::AppendTop) ? int(s.number(line::AppendTop)) : 360;
  const int left = screenW - 240 > s.number(line::AppendLeft) ? int(s.number(line::AppendLeft)) : 360;
  if (s.number(line::AppendWidth) < 6400) s.set(line::AppendWidth, 6400);
  if (s.number(line::AppendHeight) < 6400) s.set(line::AppendHeight, 6400);
  applyPlacement(this, TwipsRect{left, top, std::max(9600, int(s.number(line::AppendWidth))),
                                 std::max(4000, int(s.number(line::AppendHeight)))});
  KeepFrameInsideWorkAreaOnceShown(this);
  AppendPlace = s.number(line::AppendPlace) == 1 ? 1 : 2;
  (AppendPlace == 1 ? Option1 : Option2)->setChecked(true);
  showClipboard();
  txtCurrentFile->setText(QLatin1Char(' ') + main_.ops.FileOpName);
  LoadTargetFile();
  // The clipboard's text is what the user edits first.
  TXTextControl1->setFocus();
}

void frmAppendData::showModal(frmFileManager &main) {
  frmAppendData w(main);
  runModal(w);
}

void frmAppendData::showClipboard() {
  TXTextControl1->setText(QString());
  const QMimeData *data = QApplication::clipboard()->mimeData();
  const bool rich = data && !rtfOf(*data).isEmpty();
  const bool text = data && (data->hasHtml() || !data->text().isEmpty());
  if (rich || text) {
    // Rich text as such (the control reads "text/rtf" first), else the
    // page or the plain text.
    TXTextControl1->setFocus();
    TXTextControl1->paste();
  } else {
    TXTextControl1->setText(QStringLiteral("(no text in Windows clipboard)"));
  }
  TXTextControl1->setSelStart(0);
}

QString frmAppendData::targetPath() const {
  const QString name = main_.ops.FileOpName;
  if (name.isEmpty()) return QString();
  return QFileInfo(name).isAbsolute() ? name : QDir(main_.dirList).filePath(name);
}

void frmAppendData::LoadTargetFile() {
  loadedPath_.clear();
  lossless_ = false;
  damaged_ = false;
  lineEnd_ = QStringLiteral("\r\n");
  TXTextControl2->hide();
  TXTextControl2->setPageMarginL(240);
  TXTextControl2->setPageMarginT(240);
  TXTextControl2->setPageMarginR(240);
  TXTextControl2->setPageMarginB(240);
  const QString path = targetPath();
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(main_.ops.FileOpName);
    TXTextControl2->show();
    return;
  }
  const int format = TextFormatFromExtension(path);
  const TextFileKind kind = fileTextKind(path);
  if (kind == TextFileKind::Binary && writtenBackWhole(format)) {
    msgBox(QStringLiteral("This file cannot be read as text and will not be written to:\r\n\r\n") + path,
           mb::OkOnly | mb::Exclamation);
    TXTextControl2->show();
    return;
  }
  const auto noted = connect(TXTextControl2, &TextControl::Error, this, [this](int number, const QString &text) {
    if (number == textioerror::BadContent) damaged_ = true;
    msgBox(text, mb::OkOnly | mb::Exclamation);
  });
  // A rich text under another name is read, and so written back, as what
  // it is.
  const int loadAs = kind == TextFileKind::Rtf ? textformat::Rtf : format;
  const bool loaded = TXTextControl2->load(path, loadAs);
  disconnect(noted);
  if (loaded) {
    loadedPath_ = path;
    loadedFormat_ = loadAs;
    // A rich text whose pictures, objects or characters the document could
    // not take would be written back without them.
    lossless_ = writtenBackWhole(loadAs) && !damaged_ && !TXTextControl2->loadDroppedContent();
    if (plainKind(loadAs)) {
      // Written back only when the pane gives the very bytes it was read
      // from (mixed line ends, a line separator or a form the document
      // changes are not).
      QFile f(path);
      const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
      lineEnd_ = plainTextLineEnd(decodePlainText(bytes).text);
      TextEncoding encoding = TXTextControl2->plainTextEncoding();
      if (plainBytes(*TXTextControl2, lineEnd_, encoding) != bytes) lossless_ = false;
    }
  }
  TXTextControl2->setSelStart(0);
  TXTextControl2->setDataChanged(false);
  TXTextControl2->show();
}

void frmAppendData::cmdProceed_Click() {
  if (Option1->isChecked()) AppendPlace = 1;
  if (Option2->isChecked()) AppendPlace = 2;
  QApplication::processEvents();
  TXTextControl1->setFocus();
  TXTextControl1->selectAll();
  TXTextControl1->copy();
  const int end = TXTextControl2->textLength();
  TXTextControl2->setSelStart(AppendPlace == 1 ? 0 : end);
  TXTextControl2->setFocus();
  TXTextControl2->paste();
  TXTextControl1->setSelStart(0);
  TXTextControl2->setSelStart(AppendPlace == 1 ? 0 : end);
}

void frmAppendData::cmdSave_Click() {
  const QString here = QDir::currentPath();
  const QString current = targetPath();
  // The picker proposes the file's own name in its folder; without a file,
  // the listed folder and no name.
  const QString proposed =
      current.isEmpty() ? QDir(main_.dirList).absolutePath() + QLatin1Char('/') : QFileInfo(current).absoluteFilePath();
  const QString chosen = pickShelverFile(main_, QString(), QStringLiteral("*.*"), proposed, true);
  if (!chosen.isEmpty()) {
    // The picker asked before an existing name: the user chose to write
    // over that file.
    const QString before = main_.ops.FileOpName;
    main_.ops.FileOpName = chosen;
    txtCurrentFile->setText(QLatin1Char(' ') + chosen);
    const QString kept = loadedPath_;
    const bool keptLossless = lossless_;
    const int keptFormat = loadedFormat_;
    // The loaded file under another path (a link, a hard link, a second
    // mount) is still that file, and keeps what was found on loading it.
    if (!pathsReachOneFile(chosen, kept) && QFileInfo::exists(chosen)) {
      loadedPath_ = chosen;
      loadedFormat_ = TextFormatFromExtension(chosen);
      lossless_ = true;
    }
    if (!SaveTargetFile()) {
      main_.ops.FileOpName = before;
      txtCurrentFile->setText(QLatin1Char(' ') + before);
      loadedPath_ = kept;
      lossless_ = keptLossless;
      loadedFormat_ = keptFormat;
    }
  }
  QDir::setCurrent(here);
}

void frmAppendData::cmdExitAutosave_Click() {
  // A save that did not write keeps the window and its text.
  if (SaveTargetFile()) accept();
}

bool frmAppendData::SaveTargetFile() {
  const QString path = targetPath();
  if (path.isEmpty()) {
    ShowCannotLocate(QString());
    return false;
  }
  const bool same = pathsReachOneFile(path, loadedPath_);
  // The file keeps the kind it was read in; a new name takes its ending's.
  const int format = same ? loadedFormat_ : TextFormatFromExtension(path);
  if (QFileInfo::exists(path) && !(same && lossless_)) {
    msgBox(QStringLiteral("This file was not loaded whole and is not written over:\r\n\r\n") + path +
               QStringLiteral("\r\n\r\nSave the text under another name."),
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  bool saved = false;
  if (plainKind(format)) {
    // The text's own line ends: a file of line feeds is not turned into
    // one of CR LF by having text appended.
    TextEncoding encoding = TXTextControl2->plainTextEncoding();
    QString error;
    saved = writeWholeFile(path, plainBytes(*TXTextControl2, lineEnd_, encoding), &error);
    if (saved)
      TXTextControl2->setPlainTextEncoding(encoding);
    else
      msgBox(QStringLiteral("The file \"%1\" could not be written: %2").arg(path, error), mb::OkOnly | mb::Exclamation);
  } else {
    saved = TXTextControl2->save(path, format);
  }
  QApplication::restoreOverrideCursor();
  if (saved) {
    TXTextControl2->setDataChanged(false);
    loadedPath_ = path;
    loadedFormat_ = format;
    // What is on disk now is the pane's own text.
    lossless_ = true;
  }
  return saved;
}

void frmAppendData::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  if (width() < twipsToPixels(9600) || height() < twipsToPixels(4000))
    QTimer::singleShot(0, this, [this] {
      resize(std::max(width(), twipsToPixels(9600)), std::max(height(), twipsToPixels(4000)));
    });
}

void frmAppendData::done(int result) {
  ShelverSettings &s = main_.settings;
  const TwipsRect place = placementOf(this);
  s.set(line::AppendTop, place.top);
  s.set(line::AppendLeft, place.left);
  s.set(line::AppendWidth, place.width);
  s.set(line::AppendHeight, place.height);
  s.set(line::AppendPlace, Option1->isChecked() ? 1 : 2);
  QDialog::done(result);
}

}  // namespace vh::shelver
