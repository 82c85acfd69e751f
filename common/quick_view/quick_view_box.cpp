#include "common/quick_view/quick_view_box.h"

#include "common/file_dialogs/get_password_window.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>
#include <QResizeEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextDocument>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/tree_file_picker.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/flow_layout.h"
#include "common/platform/widgets/image_view.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/quick_view/local_page_loader.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/core/name_endings.h"

namespace vh {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString nameOf(const QString &path) { return QFileInfo(path).fileName(); }

}  // namespace

QuickViewKind quickViewKindOf(const QString &path, QuickViewKinds kinds) {
  QuickViewKind kind;
  const bool fileList = kinds == QuickViewKinds::FileList;
  const int format =
      TextFormatFromExtension(path, 1, fileList ? TextFormatVariant::Standard : TextFormatVariant::AlsoFormFiles);
  if (QFileInfo(path).isDir()) {
    kind.notice = QStringLiteral("Unknown file type or folder");
    return kind;
  }
  if (format != -1 && format != 12 && format != 15 && format != 4) {
    kind.view = QuickViewKind::Text;
    kind.format = format;
    return kind;
  }
  const QString upper = path.toUpper();
  if (endsWithAnyOf(upper, {".JPG", ".JPEG", ".BMP", ".GIF", ".TIF", ".WMF", ".PNG", ".ICO"}, Qt::CaseSensitive)) {
    kind.view = QuickViewKind::Image;
  } else if (endsWithAnyOf(upper, {".HTM", ".HTML", ".PHP", ".MHT", ".ASP", ".CGI"}, Qt::CaseSensitive) ||
             (!fileList && upper.endsWith(QLatin1String(".XHTML")))) {
    kind.view = QuickViewKind::Page;
  } else if (endsWithAnyOf(upper, {".PDF"}, Qt::CaseSensitive)) {
    kind.view = QuickViewKind::Pdf;
  } else if (endsWithAnyOf(upper, {".XLS", ".XLSX"}, Qt::CaseSensitive)) {
    kind.notice = QStringLiteral("Microsoft Excel file");
  } else if (endsWithAnyOf(upper, {".PPT", ".PPTX"}, Qt::CaseSensitive)) {
    kind.notice = QStringLiteral("Microsoft Powerpoint file");
  } else if (endsWithAnyOf(upper, {".PUB"}, Qt::CaseSensitive)) {
    kind.notice = QStringLiteral("Microsoft Publisher file");
  } else if (endsWithAnyOf(upper, {".MDB", ".ACCDB"}, Qt::CaseSensitive)) {
    kind.notice = QStringLiteral("Microsoft Access file");
  } else if (endsWithAnyOf(upper, {".EXE", ".COM"}, Qt::CaseSensitive)) {
    kind.notice = QStringLiteral("Program file");
  } else if (endsWithAnyOf(upper, {".DBF"}, Qt::CaseSensitive)) {
    kind.notice = QStringLiteral("Database file");
  } else if (endsWithAnyOf(upper, {".MPG", ".MP4", ".MPEG", ".AVI", ".FLV", ".WMV"}, Qt::CaseSensitive)) {
    kind.notice = QStringLiteral("Video file");
  } else if (endsWithAnyOf(upper, {".MP3", ".WAV"}, Qt::CaseSensitive)) {
    kind.notice = QStringLiteral("Audio file");
  } else {
    kind.notice = QStringLiteral("Unknown file type or folder");
  }
  return kind;
}

bool quickViewAllowsUrl(const QUrl &url) {
  const QString scheme = url.scheme().toLower();
  return scheme == QLatin1String("file") || scheme == QLatin1String("data") || scheme == QLatin1String("about") ||
         scheme == QLatin1String("blob");
}

QString pdfNotOpenedText(const QString &path, bool password) {
  return QStringLiteral("Couldn't open this file: ") + kCrLf + kCrLf + path + kCrLf + kCrLf +
         (password ? QStringLiteral("Maybe password was wrong.") : QStringLiteral("It is damaged or not a PDF file."));
}

int nextQuickViewStep(int step, int digit) {
  if (digit == 1 && step < 48) return step + 1;
  if (digit == 2 && step > 1) return step - 1;
  return step;
}

int quickViewWidthDigit(const QKeyEvent &k) {
  const Qt::KeyboardModifiers m = k.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (m == Qt::NoModifier || m == Qt::ShiftModifier || m == Qt::ControlModifier) return 0;
  if (k.key() == Qt::Key_1 || k.key() == Qt::Key_Exclam) return 1;
  if (k.key() == Qt::Key_2 || k.key() == Qt::Key_At) return 2;
  return 0;
}

int quickViewWidth(int inner, int step, int reserved) {
  const int wanted = int(qint64(inner) * std::clamp(step, 1, 48) / 24);
  return std::max(0, std::min(wanted, inner - reserved));
}

QString textBoxChangeQuestion(const QString &path) {
  return QStringLiteral("Text in box was changed.") + kCrLf + kCrLf + QLatin1Char('"') + nameOf(path) +
         QLatin1Char('"') + kCrLf + kCrLf + QStringLiteral("To save to disk choose \"YES\".");
}

QString largeTextQuestion(const QString &path, qint64 size) {
  return QStringLiteral("This text file is over 2MB in size.  [  ") + formatNumber(double(size), QStringLiteral("###,###,###")) +
         QStringLiteral(" bytes  ]") + kCrLf + kCrLf + QLatin1Char('"') + nameOf(path) + QLatin1Char('"') + kCrLf + kCrLf +
         QStringLiteral("Should it be loaded for viewing?");
}

QString notATextNotice() { return QStringLiteral("File type not a text. No edit possible."); }

QString largeTextNotice(qint64 size) {
  return QStringLiteral("Very large text file  [  ") + formatNumber(double(size), QStringLiteral("###,###,###")) +
         QStringLiteral(" bytes  ]");
}

// The page view goes before the document it shows.
QuickViewBox::~QuickViewBox() { delete PDFViewer1; }

QuickViewBox::QuickViewBox(QWidget *parent, QuickViewForm form) : QFrame(parent), form_(form) {
  setObjectName(QStringLiteral("QuickViewFrame"));
  setFrameShape(QFrame::StyledPanel);
  const bool finder = form == QuickViewForm::FindFiles;
  const QString caption = finder ? QStringLiteral(" Ctrl+Shift-1/2 = Enlarge/Reduce box; Ctrl+Shift-F7=Toggle display ")
                                 : QStringLiteral(" Ctrl+Alt-1/2 = Enlarge/Reduce box; Ctrl+Shift-F7=Toggle display ");
  setToolTip(caption);
  auto *column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  lblCaption = new QLabel(caption, this);
  lblCaption->setObjectName(QStringLiteral("lblCaption"));
  lblCaption->setTextFormat(Qt::PlainText);
  column->addWidget(lblCaption);
  auto *strip = new QWidget(this);
  strip->setObjectName(QStringLiteral("Picture1"));
  // A narrow box puts its buttons on further rows rather than cut them.
  auto *row = new FlowLayout(strip);
  row->setContentsMargins(0, 0, 0, 0);
  auto button = [&](const char *name, const QString &caption, const QString &tip) {
    auto *b = new QPushButton(caption, strip);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    row->addWidget(b);
    return b;
  };
  if (finder) {
    cmdTXSaveAs = button("cmdTXSaveAs", QStringLiteral("Save"), QStringLiteral("Save file to disk"));
    cmdTXSelectAll = button("cmdTXSelectAll", QStringLiteral("All"), QStringLiteral("Select all text"));
    cmdTXCopy = button("cmdTXCopy", QStringLiteral("Copy"), QStringLiteral("Copy text"));
    cmdTXCut = button("cmdTXCut", QStringLiteral("Cut"), QStringLiteral("Cut text"));
    cmdTXDelete = button("cmdTXDelete", QStringLiteral("Delete"), QStringLiteral("Delete text"));
    cmdTXPaste = button("cmdTXPaste", QStringLiteral("Paste"), QStringLiteral("Paste text"));
    cmdTXFont = button("cmdTXFont", QStringLiteral("Font"), QStringLiteral("Set font"));
    cmdTXFind = button("cmdTXFind", QStringLiteral("Find"), QStringLiteral("Find string"));
  } else {
    cmdTXFind = button("cmdTXFind", QStringLiteral("Find"), QStringLiteral("Find text in box    ( Alt-F )"));
  }
  cmdTXCumClip = button("cmdTXCumClip", QStringLiteral("Store"), QStringLiteral("Selection to storage area    ( Ctrl-Y )"));
  cmdTXViewAndPaste =
      button("cmdTXViewAndPaste", QStringLiteral("Clipboard"), QStringLiteral("View and paste clipboard    ( Ctrl-Alt-V )"));
  if (!finder) cmdTXSaveAs = button("cmdTXSaveAs", QStringLiteral("Save as"), QStringLiteral("Save text to disk    ( Ctrl-S )"));
  // The find-files pane has no storage area or clipboard viewer.
  cmdTXCumClip->setVisible(!finder);
  cmdTXViewAndPaste->setVisible(!finder);
  column->addWidget(strip);
  // The find text on a row of its own, as wide as the box.
  cmdTXFindString = new QLineEdit(this);
  cmdTXFindString->setObjectName(QStringLiteral("cmdTXFindString"));
  column->addWidget(cmdTXFindString);

  views = new QStackedWidget(this);
  textPage = new QWidget(views);
  auto *textColumn = new QVBoxLayout(textPage);
  textColumn->setContentsMargins(0, 0, 0, 0);
  textColumn->setSpacing(0);
  TXTextControl1 = new TextControl(textPage);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  TXButtonBar1 = new TextButtonBar(textPage);
  TXButtonBar1->setObjectName(QStringLiteral("TXButtonBar1"));
  TXRuler1 = new TextRuler(textPage);
  TXRuler1->setObjectName(QStringLiteral("TXRuler1"));
  TXStatusBar1 = new TextStatusBar(textPage);
  TXStatusBar1->setObjectName(QStringLiteral("TXStatusBar1"));
  TXButtonBar1->setTextControl(TXTextControl1);
  TXRuler1->setTextControl(TXTextControl1);
  TXStatusBar1->setTextControl(TXTextControl1);
  textColumn->addWidget(TXButtonBar1);
  textColumn->addWidget(TXRuler1);
  lblleftMargin = new QWidget(textPage);
  lblleftMargin->setObjectName(QStringLiteral("lblleftMargin"));
  lblleftMargin->setFixedWidth(8);
  lblleftMargin->setAutoFillBackground(true);
  auto *textRow = new QHBoxLayout;
  textRow->setSpacing(0);
  textRow->addWidget(lblleftMargin);
  textRow->addWidget(TXTextControl1, 1);
  textColumn->addLayout(textRow, 1);
  textColumn->addWidget(TXStatusBar1);
  ImageKit1 = new ImageView(views);
  ImageKit1->setObjectName(QStringLiteral("ImageKit1"));
  ImageKit1->setMode(ImageView::FitWidth);
  views->addWidget(textPage);
  views->addWidget(ImageKit1);
  column->addWidget(views, 1);
  setMinimumWidth(60);

  connect(cmdTXFind, &QPushButton::clicked, this, &QuickViewBox::findText);
  connect(cmdTXFindString, &QLineEdit::returnPressed, this, &QuickViewBox::findText);
  connect(cmdTXCumClip, &QPushButton::clicked, this, &QuickViewBox::toStorageArea);
  connect(cmdTXViewAndPaste, &QPushButton::clicked, this, &QuickViewBox::viewAndPaste);
  connect(cmdTXSaveAs, &QPushButton::clicked, this, [this] { saveAs(); });
  if (finder) {
    TextControl *t = TXTextControl1;
    connect(cmdTXSelectAll, &QPushButton::clicked, this, [t] {
      t->setFocus();
      t->selectAll();
    });
    connect(cmdTXCopy, &QPushButton::clicked, this, [t] {
      t->setFocus();
      t->copy();
    });
    connect(cmdTXCut, &QPushButton::clicked, this, [t] {
      t->setFocus();
      t->cut();
    });
    connect(cmdTXDelete, &QPushButton::clicked, this, [t] {
      t->setFocus();
      t->setSelText(QString());
    });
    connect(cmdTXPaste, &QPushButton::clicked, this, [t] {
      t->setFocus();
      t->paste();
    });
    connect(cmdTXFont, &QPushButton::clicked, this, [this, t] { FontDialog::run(*t, window()); });
  }
  TXTextControl1->installEventFilter(this);
  for (QWidget *w : TXTextControl1->findChildren<QWidget *>()) w->installEventFilter(this);
}

bool QuickViewBox::changed() const { return TXTextControl1->dataChanged(); }
void QuickViewBox::setChanged(bool on) { TXTextControl1->setDataChanged(on); }
bool QuickViewBox::showsText() const { return views->currentWidget() == textPage; }

void QuickViewBox::clear() {
  ImageKit1->clear();
  if (pdfDocument) pdfDocument->close();
  if (WebBrowser1) loadLocalPage(WebBrowser1, QUrl(QStringLiteral("about:blank")));
  notFileText_ = true;
  TXTextControl1->setText(QString());
  views->setCurrentWidget(textPage);
  setChanged(false);
}

// A file the box has no view for: the box goes on with its other views,
// though not with the last file's text under this file's name, which Save
// as would offer for it.
void QuickViewBox::showNoText() {
  notFileText_ = true;
  TXTextControl1->setText(QString());
  views->setCurrentWidget(textPage);
}

void QuickViewBox::showNotice(const QString &kind, const QString &path) {
  notFileText_ = true;
  views->setCurrentWidget(textPage);
  // The find-files pane says the kind as a heading of the name below it.
  const QString heading = form_ == QuickViewForm::FindFiles ? kind + QLatin1Char(':') : kind;
  TXTextControl1->setText(kCrLf + kCrLf + heading + kCrLf + kCrLf + nameOf(path));
  TXTextControl1->selectAll();
  TXTextControl1->setFontName(QStringLiteral("Cambria"));
  TXTextControl1->setFontSize(12);
  TXTextControl1->setSelStart(0);
  setChanged(false);
}

void QuickViewBox::showFile(const QString &path) {
  boxFile = path;
  notFileText_ = false;
  ImageKit1->clear();
  const QuickViewKind kind = quickViewKindOf(path, kinds);
  switch (kind.view) {
    case QuickViewKind::Image:
      if (ImageKit1->load(path)) {
        views->setCurrentWidget(ImageKit1);
      } else {
        showNotice(ImageKit1->lastError().isEmpty() ? QStringLiteral("Unreadable picture") : ImageKit1->lastError(), path);
      }
      break;
    case QuickViewKind::Text: showText(path, kind.format); break;
    case QuickViewKind::Page: showPage(path); break;
    case QuickViewKind::Pdf: showPdf(path); break;
    case QuickViewKind::Notice: showNotice(kind.notice, path); break;
  }
  setChanged(false);
}

void QuickViewBox::showText(const QString &path, int format) {
  views->setCurrentWidget(textPage);
  const qint64 size = QFileInfo(path).size();
  if (size > kLargeQuickViewFile &&
      msgBox(largeTextQuestion(path, size), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) {
    showNotice(largeTextNotice(size), path);
    return;
  }
  // A file of a plain-text kind that holds no text (a program, a picture
  // under a text name) is said to be so, rather than shown as the few
  // characters before its first zero byte.
  if ((format == 1 || format == 10 || format == 11) && fileTextKind(path) == TextFileKind::Binary) {
    showNotice(notATextNotice(), path);
    return;
  }
  // The box resets its character format before it shows a file: a text
  // without formats of its own reads in Cambria of 12 points.
  {
    QFont plain(QStringLiteral("Cambria"));
    plain.setPointSize(12);
    TXTextControl1->document()->setDefaultFont(plain);
  }
  // A file the control cannot read leaves the box empty rather than the
  // last file's text under this file's name.
  // (The control says why.)
  notFileText_ = false;
  loadedFormat_ = format;
  if (!TXTextControl1->load(path, format)) {
    TXTextControl1->setText(QString());
    notFileText_ = true;
  }
  applyViewMode();
  setChanged(false);
}

void QuickViewBox::resizeEvent(QResizeEvent *event) {
  QFrame::resizeEvent(event);
  fitBars();
}

void QuickViewBox::fitBars() {
  // The box's narrow steps leave the bars out rather than cut them or
  // widen the box.
  const int room = contentsRect().width() - layout()->contentsMargins().left() - layout()->contentsMargins().right();
  for (QWidget *bar : std::initializer_list<QWidget *>{TXButtonBar1, TXRuler1, TXStatusBar1})
    bar->setVisible(bar->minimumSizeHint().width() <= room);
  lblCaption->setVisible(lblCaption->sizeHint().width() <= room);
}

void QuickViewBox::applyViewMode() {
  TXTextControl1->setViewMode(viewMode == 0 ? TextControl::NormalView : TextControl::PageView);
  QPalette p = lblleftMargin->palette();
  p.setColor(QPalette::Window, viewMode == 0 ? QColor(Qt::white) : QColor(0x80, 0x80, 0x80));
  lblleftMargin->setPalette(p);
}

// A QWebEngineView is a QWidget at the same address; its header is the
// page module's alone.
QWidget *QuickViewBox::pageWidget() const { return reinterpret_cast<QWidget *>(WebBrowser1); }

void QuickViewBox::showPage(const QString &path) {
  if (!WebBrowser1) {
    // A profile of the box's own: no script runs, nothing is fetched from a
    // network, nothing is kept on disk.  The engine is loaded only now.
    QString why;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    WebBrowser1 = makeLocalPageView(views, this, &quickViewAllowsUrl, &why);
    QApplication::restoreOverrideCursor();
    if (!WebBrowser1) {
      showNoText();
      msgBox(QStringLiteral("This page cannot be shown here:") + kCrLf + kCrLf + path + kCrLf + kCrLf + why,
             mb::OkOnly | mb::Critical);
      return;
    }
    pageWidget()->setObjectName(QStringLiteral("WebBrowser1"));
    views->addWidget(pageWidget());
  }
  views->setCurrentWidget(pageWidget());
  loadLocalPage(WebBrowser1, QUrl::fromLocalFile(path));
}

void QuickViewBox::showPdf(const QString &path) {
  if (!PDFViewer1) {
    QString why;
    std::unique_ptr<PdfDocument> document = newPdfDocument(&why);
    QWidget *view = document ? newPdfView(document.get(), false, views, &why) : nullptr;
    if (!view) {
      showNoText();
      msgBox(QStringLiteral("This PDF cannot be shown here:") + kCrLf + kCrLf + path + kCrLf + kCrLf +
                 pdfViewerMissingText(why),
             mb::OkOnly | mb::Critical);
      return;
    }
    pdfDocument = std::move(document);
    PDFViewer1 = view;
    PDFViewer1->setObjectName(QStringLiteral("PDFViewer1"));
    views->addWidget(PDFViewer1);
  }
  views->setCurrentWidget(PDFViewer1);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  PdfOpened opened = pdfDocument->load(path, QString());
  QApplication::restoreOverrideCursor();
  const bool locked = opened == PdfOpened::NeedsPassword;
  if (locked) {
    QString password = frmGetPassword::ask(path, window());
    if (!password.isEmpty()) {
      opened = pdfDocument->load(path, password);
      // The document keeps its own copy as long as it is open.
      password.fill(QLatin1Char(' '));
    }
  }
  if (opened != PdfOpened::Ok) {
    msgBox(pdfNotOpenedText(path, locked), mb::OkOnly | mb::Critical);
    return;
  }
  PDFViewer1->setFocus();
}

bool QuickViewBox::saveAs() {
  // With a picture, a page or a PDF shown the control still holds the text
  // shown before, which is no longer the file on the screen.
  if (!showsText()) {
    msgBox(QStringLiteral("Option only with text files."), mb::OkOnly | mb::Information);
    return false;
  }
  QString chosen;
  if (form_ == QuickViewForm::FindFiles) {
    // The find-files pane asks in the system's save dialog, which asks
    // before it replaces a file, with the file shown as the name.
    FileDialogRequest r;
    r.kind = FileDialogRequest::Save;
    r.title = QStringLiteral("Save text to disk");
    r.fileName = boxFile;
    r.filters = dialogFilters(QStringLiteral("All files (*.*)|*.*"));
    const QString kept = QDir::currentPath();
    chosen = RunFileDialog(r).value_or(QString());
    QDir::setCurrent(kept);
  } else {
    chosen = pickOneFile(window(), savePicker, QStringLiteral("Save text to disk"), QStringLiteral("*.*"),
                         proposesLastName ? saveAsName : QString(), true);
  }
  if (chosen.isEmpty()) return false;
  // A Word document is converted into the text, and pictures or objects
  // of a rich text that the text does not keep are left out of it: such a
  // text written over its own file would take them from the file.
  const bool readInPart = TXTextControl1->loadDroppedContent() || loadedFormat_ == textformat::Doc ||
                          loadedFormat_ == textformat::Docx;
  if (!notFileText_ && readInPart && pathsReachOneFile(chosen, boxFile)) {
    msgBox(QStringLiteral("The box holds this file only in part (what the text does not keep is left out), so it "
                          "is not written over:") +
               kCrLf + kCrLf + QDir::toNativeSeparators(boxFile) + kCrLf + kCrLf +
               QStringLiteral("Save the text under another name."),
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  // Nor is a text whose file the box could not read back as it is (mixed
  // line ends, bytes that fit no character of its encoding, control
  // characters): the file would change where nobody edited it.
  if (!notFileText_ && pathsReachOneFile(chosen, boxFile)) {
    if (const QString loss = LoadedFileLoss(*TXTextControl1, boxFile, loadedFormat_, false, true); !loss.isEmpty()) {
      SayNotSavedOverLoadedFile(boxFile, loss, window());
      return false;
    }
  }
  saveAsName = chosen;
  int format = TextFormatFromExtension(chosen, 1, TextFormatVariant::AlsoFormFiles);
  if (format < 0) format = 1;
  PrepareTextControlSave(*TXTextControl1, format);
  if (!TXTextControl1->save(chosen, format)) return false;  // the control said why; the change stays marked
  setChanged(false);
  return true;
}

bool QuickViewBox::settleChange() {
  if (!changed()) return true;
  if (msgBox(textBoxChangeQuestion(boxFile), mb::YesNo | mb::Exclamation) == mb::Yes) return saveAs();
  setChanged(false);
  return true;
}

bool QuickViewBox::savedAsBeforeMovingOn() {
  if (!changed()) return false;
  if (msgBox(textBoxChangeQuestion(boxFile), mb::YesNo | mb::Exclamation) == mb::Yes) {
    saveAs();
    return true;
  }
  setChanged(false);
  return false;
}

void QuickViewBox::findText() {
  const QString text = cmdTXFindString->text();
  if (text.isEmpty()) return;
  Q_EMIT searched(text);
  if (TXTextControl1->find(text) < 0) msgBox(QStringLiteral("No find for:  \"") + text + QLatin1Char('"'), mb::OkOnly | mb::Information);
  TXTextControl1->setFocus();
}

void QuickViewBox::toStorageArea() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ClipDepositText"),
             TXTextControl1->selLength() > 0 ? QString::fromUtf8(TXTextControl1->rtfSelText()) : QString());
  h.setValue(QStringLiteral("ClipDepositKind"), 1);
  h.showStorageArea();
  TXTextControl1->setFocus();
}

void QuickViewBox::viewAndPaste() {
  frmViewAndPaste::showFor(*TXTextControl1, ViewAndPasteForm{}, window());
}

void QuickViewBox::toggleViewMode() {
  viewMode = TXTextControl1->viewMode() == TextControl::PageView ? 0 : 2;
  applyViewMode();
}

bool QuickViewBox::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QFrame::eventFilter(watched, event);
  auto *k = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int key = k->key();
  // The keys the text itself has no use for are taken here: handed on, an
  // unused key goes up to the text control's frame, which is watched too,
  // and would run its command a second time (two width steps, the view
  // switched back, two dialogs).
  if (const int digit = quickViewWidthDigit(*k)) {
    Q_EMIT widthKey(digit);
    return true;
  }
  if (m == Qt::ControlModifier && key == Qt::Key_S && form_ == QuickViewForm::FileManager) {
    saveAs();
    return true;
  }
  if (m == Qt::AltModifier && key == Qt::Key_F && form_ == QuickViewForm::FileManager) {
    findText();
    return true;
  }
  if (m == Qt::ControlModifier && key == Qt::Key_Y && form_ == QuickViewForm::FileManager) {
    toStorageArea();
    return true;
  }
  if (m == (Qt::ControlModifier | Qt::AltModifier) && key == Qt::Key_V && form_ == QuickViewForm::FileManager) {
    viewAndPaste();
    return true;
  }
  if (m == Qt::AltModifier && key == Qt::Key_F3) {
    toggleViewMode();
    return true;
  }
  if (textKey(*k)) return true;
  return QFrame::eventFilter(watched, event);
}

bool QuickViewBox::textKey(const QKeyEvent &k) {
  const Qt::KeyboardModifiers m = k.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  TextControl &t = *TXTextControl1;
  const int key = k.key();
  if (m == Qt::ControlModifier) {
    switch (key) {
      case Qt::Key_A: t.selectAll(); return true;
      case Qt::Key_F: FindReplaceDialog::runFind(t, window()); return true;
      case Qt::Key_R: FindReplaceDialog::run(t, window()); return true;
      case Qt::Key_0:
      case Qt::Key_1: FontDialog::run(t, window()); return true;
      case Qt::Key_4: ParagraphDialog::run(t, window()); return true;
      case Qt::Key_7: PageSetupDialog::run(t, window()); return true;
      case Qt::Key_8:
        if (t.tableAtInputPos() != 0)
          TableFormatDialog::run(t, window());
        else
          WarnNotInTableCell();
        return true;
      default: break;
    }
  }
  if (m == (Qt::ControlModifier | Qt::AltModifier) && key == Qt::Key_Y) {
    SymbolDialog::run(t, window());
    return true;
  }
  if (m == (Qt::ControlModifier | Qt::ShiftModifier)) {
    switch (key) {
      case Qt::Key_B: t.setFontBold(t.fontBold() == 1 ? 0 : 1); return true;
      case Qt::Key_U: t.setFontUnderline(t.fontUnderline() == 1 ? 0 : 1); return true;
      case Qt::Key_I: t.setFontItalic(t.fontItalic() == 1 ? 0 : 1); return true;
      case Qt::Key_X: t.setFontStrikethru(t.fontStrikethru() == 1 ? 0 : 1); return true;
      default: break;
    }
  }
  if (key == Qt::Key_Delete && m != Qt::NoModifier) {
    t.setSelText(QString());
    return true;
  }
  // The find-files pane's further keys: bullets and numbering, and the
  // control characters shown or not.
  if (form_ == QuickViewForm::FindFiles && m == Qt::ControlModifier) {
    if (key == Qt::Key_F5) {
      BulletsNumberingDialog::run(t, window());
      return true;
    }
    if (key == Qt::Key_F3) {
      t.setControlChars(!t.controlChars());
      return true;
    }
  }
  return false;
}

}  // namespace vh

#include "moc_quick_view_box.cpp"
