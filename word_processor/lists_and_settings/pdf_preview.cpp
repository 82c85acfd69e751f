#include "word_processor/lists_and_settings/pdf_preview.h"

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfSearchModel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {
constexpr int kPdfTopLine = 984, kPdfLeftLine = 985, kPdfWidthLine = 986, kPdfHeightLine = 987;
constexpr int kPdfFindTextLine = 1087, kPdfFindCaseLine = 1088, kPdfFindWholeLine = 1089, kPdfFindTopLine = 1090,
              kPdfFindLeftLine = 1091;
constexpr int kPdfScrollStep = 30;

// A find counts a hit only where the case and the word bounds match, as
// the search model itself ignores both.
bool hitMatches(const QString &context, const QString &text, bool matchCase, bool wholeWord) {
  const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
  for (qsizetype at = context.indexOf(text, 0, cs); at >= 0; at = context.indexOf(text, at + 1, cs)) {
    if (!wholeWord) return true;
    const bool before = at == 0 || !context.at(at - 1).isLetterOrNumber();
    const qsizetype end = at + text.size();
    const bool after = end >= context.size() || !context.at(end).isLetterOrNumber();
    if (before && after) return true;
  }
  return false;
}
}  // namespace

int zoomedIn(int zoom) { return zoom <= kZoomLargest - 1 ? zoom + 1 : zoom; }
int zoomedOut(int zoom) { return zoom > 1 ? zoom - 1 : zoom; }
int rotatedClockwise(int rotation) { return rotation == 3 ? 0 : rotation + 1; }
int rotatedAntiClockwise(int rotation) { return rotation == 0 ? 3 : rotation - 1; }

QString pdfSaveName(const QString &chosen) {
  return chosen.toLower().endsWith(QLatin1String(".pdf")) ? chosen : chosen + QStringLiteral(".pdf");
}

frm_Folio_Lens::frm_Folio_Lens(const QString &path, int startPage, QWidget *parent)
    : QDialog(parent), PdfPath(path), PdfStartPage(startPage), document_(new QPdfDocument(this)) {
  setObjectName(QStringLiteral("frm_Folio_Lens"));
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  addMenuCommand(file, "mnuExit", QStringLiteral("E&xit"), QString(), [this] { close(); });
  addMenuCommand(file, "mnuSaveAs", QStringLiteral("&Save as..."), QStringLiteral("Ctrl+S"), [this] { SaveAs(); });
  addMenuCommand(file, "mnuInfo", QStringLiteral("&Info on file"), QStringLiteral("Ctrl+F1"), [this] { InfoOnFile(); });
  addMenuCommand(file, "mnuTopicalNotes", QStringLiteral("&Topical notes"), QStringLiteral("F1"), [] { ShowOptionUnavailable(); });
  addMenuCommand(file, "mnuHelp", QStringLiteral("Show &help"), QStringLiteral("Shift+F1"), [] { ShowOptionUnavailable(); });
  addMenuCommand(file, "mnuProperties", QStringLiteral("&Properties"), QStringLiteral("Ctrl+Shift+F1"), [this] {
    msgBox(QStringLiteral("Title: ") + document_->metaData(QPdfDocument::MetaDataField::Title).toString() +
               QStringLiteral("\r\nAuthor: ") + document_->metaData(QPdfDocument::MetaDataField::Author).toString() +
               QStringLiteral("\r\nPages: ") + QString::number(pageCount()),
           mb::OkOnly | mb::Information);
  });
  addMenuCommand(file, "mnuCumulativeClipboard", QStringLiteral("&Cumulative clipboard"), QStringLiteral("Ctrl+Y"),
                 [] { ShowOptionUnavailable(); });
  QMenu *view = bar->addMenu(QStringLiteral("&View"));
  addMenuCommand(view, "mnuZoomIn", QStringLiteral("Zoom &in"), QStringLiteral("Ctrl+I"), [this] { View_ZoomIn(); });
  addMenuCommand(view, "mnuZoomOut", QStringLiteral("Zoom &out"), QStringLiteral("Ctrl+O"), [this] { View_ZoomOut(); });
  addMenuCommand(view, "mnuSidePanel", QStringLiteral("Side pane&l"), QStringLiteral("Ctrl+L"), [] { ShowOptionUnavailable(); });
  addMenuCommand(view, "mnuRotate", QStringLiteral("&Rotate PDF"), QStringLiteral("Ctrl+R"), [this] { Rotate_Clockwise(); });
  QWidget *main = Host::current().mainWindow();
  addMenuCommand(view, "mnuResizeRight", QStringLiteral("Resi&ze to right"), QString(), [this, main] { DockFormRightOfMain(main, this, 1); });
  addMenuCommand(view, "mnuResizeLeft", QStringLiteral("Re&size to left"), QString(), [this, main] { DockFormLeftOfMain(main, this, 1); });
  QMenu *misc = bar->addMenu(QStringLiteral("&Misc"));
  addMenuCommand(misc, "mnuTextEditor", QStringLiteral("Text &editor"), QStringLiteral("Ctrl+E"), [] { RunTextEditor(); });
  addMenuCommand(misc, "mnuYourProgram", QStringLiteral("&Your program"), QStringLiteral("F9"), [] { ShowOptionUnavailable(); });
  addMenuCommand(misc, "mnuSmallExplorer", QStringLiteral("&Small Explorer"), QStringLiteral("Ctrl+M"),
                 [] { Host::current().runSmallExplorer(FolderOfActiveText()); });
  addMenuCommand(misc, "mnuExplorer", QStringLiteral("E&xplorer"), QStringLiteral("Ctrl+Shift+F9"), [] { ExploreFolder(FolderOfActiveText()); });
  addMenuCommand(misc, "mnuDesktop", QStringLiteral("&Desktop"), QStringLiteral("Ctrl+D"), [] { ToggleDesktop(); });
  addMenuCommand(misc, "mnuBrowser", QStringLiteral("&Browser"), QStringLiteral("Ctrl+B"), [] { RunSuiteProgram(G().settings.text(638)); });
  addMenuCommand(misc, "mnuWallpaper", QStringLiteral("&Wallpaper"), QStringLiteral("F7"), [] { ShowOptionUnavailable(); });
  addMenuCommand(bar->addMenu(QStringLiteral("F&ind")), "mnuFindString", QStringLiteral("&Find string"), QString(), [this] { FindString(); });
  QMenu *note = bar->addMenu(QStringLiteral("&Note"));
  addMenuCommand(note, "mnuTextNote", QStringLiteral("Text &note"), QString(), [this] { ToggleTextNote(); });
  mnuCopyToNote =
      addMenuCommand(note, "mnuCopyToNote", QStringLiteral("&Copy to note"), QString(), [this] { CopySelectionToNote(); });
  addMenuCommand(bar->addMenu(QStringLiteral("&Goto")), "mnuGotoPage", QStringLiteral("&Goto page in text"), QString(), [this] { GotoPageInText(); });
  QMenu *move = bar->addMenu(QStringLiteral("&Move"));
  addMenuCommand(move, "mnuTop", QStringLiteral("&Top"), QString(), [this] { Navigate_FirstPage(); });
  addMenuCommand(move, "mnuPgUp", QStringLiteral("Pg&Up"), QString(), [this] { Navigate_PreviousPage(); });
  addMenuCommand(move, "mnuUp", QStringLiteral("U&p"), QString(), [this] { Navigate_MoveUp(); });
  addMenuCommand(move, "mnuDown", QStringLiteral("Do&wn"), QString(), [this] { Navigate_MoveDown(); });
  addMenuCommand(move, "mnuPgDown", QStringLiteral("Pg&Down"), QString(), [this] { Navigate_NextPage(); });
  addMenuCommand(move, "mnuEnd", QStringLiteral("&End"), QString(), [this] { Navigate_LastPage(); });

  auto *buttons = new QHBoxLayout;
  auto button = [&](const char *name, const QString &caption, std::function<void()> handler) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    buttons->addWidget(b);
  };
  button("btnExit", QStringLiteral("Exit"), [this] { close(); });
  button("btnFind", QStringLiteral("Find"), [this] { FindString(); });
  button("btnGoto", QStringLiteral("Goto page in text"), [this] { GotoPageInText(); });
  button("btnIn", QStringLiteral("&In"), [this] { View_ZoomIn(); });
  button("btnOut", QStringLiteral("&Out"), [this] { View_ZoomOut(); });
  button("btnResizeLeft", QStringLiteral("<"), [this, main] { DockFormLeftOfMain(main, this, 1); });
  button("btnResizeRight", QStringLiteral(">"), [this, main] { DockFormRightOfMain(main, this, 1); });
  lblPage = objectNamed(new QLabel(this), "lblPage");
  buttons->addWidget(lblPage);
  buttons->addStretch();
  layout->addLayout(buttons);
  PDFViewer1 = objectNamed(new QScrollArea(this), "PDFViewer1");
  PDFViewer1->setAlignment(Qt::AlignCenter);
  PDFViewer1->setBackgroundRole(QPalette::Dark);
  pagePicture = new QLabel;
  PDFViewer1->setWidget(pagePicture);
  PDFViewer1->setWidgetResizable(false);
  PDFViewer1->setFocusPolicy(Qt::StrongFocus);
  pagePicture->installEventFilter(this);
  buildNotePane(PDFViewer1, layout);
  mnuCopyToNote->setEnabled(noteShown());
  setWindowTitle(PdfPath);
  // Every key reaches the window first: the page keys act on the PDF.
  qApp->installEventFilter(this);

  const ScribeSettings &s = G().settings;
  const QRect screen = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect(0, 0, 1024, 768);
  const int w = int(s.number(kPdfWidthLine)), h = int(s.number(kPdfHeightLine));
  if (w > 0 && h > 0) {
    setGeometry(twipsToPixels(QRect(int(s.number(kPdfLeftLine)), int(s.number(kPdfTopLine)), w, h)));
    FitFormIntoWorkArea(main, this);
  } else {
    resize(screen.width() * 3 / 4, screen.height() * 3 / 4);
  }
  ApplyWindowStyle(this);
}

frm_Folio_Lens::~frm_Folio_Lens() { qApp->removeEventFilter(this); }

void frm_Folio_Lens::showModal(frm_Folio_Lens &window) { runModal(window); }

int frm_Folio_Lens::pageCount() const { return opened ? document_->pageCount() : 0; }

void frm_Folio_Lens::openDocument() {
  setWindowTitle(PdfPath);
  PDFViewer1->hide();
  opened = document_->load(PdfPath) == QPdfDocument::Error::None && document_->pageCount() > 0;
  if (opened) {
    zoom = kZoomFitPage;
    goToPage(PdfStartPage - 1);
  } else {
    msgBox(QStringLiteral("Couldn't open this file: \r\n\r\n") + QDir::toNativeSeparators(PdfPath),
           mb::OkOnly | mb::Critical);
  }
  PDFViewer1->show();
  PDFViewer1->setFocus();
}

void frm_Folio_Lens::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (firstActivation_) {
    firstActivation_ = false;
    openDocument();
  }
}

void frm_Folio_Lens::render() {
  lblPage->setText(opened ? QStringLiteral("Page %1 of %2").arg(page_ + 1).arg(pageCount()) : QString());
  if (!opened) {
    pagePicture->clear();
    return;
  }
  QSizeF points = document_->pagePointSize(page_);
  if (rotation % 2 == 1) points.transpose();
  const QSize room = PDFViewer1->viewport()->size() - QSize(4, 4);
  double scale;  // pixels a point
  if (zoom == kZoomFitPage)
    scale = std::min(room.width() / points.width(), room.height() / points.height());
  else if (zoom == kZoomFitWidth)
    scale = room.width() / points.width();
  else
    scale = zoom / 100.0 * 96.0 / 72.0;
  const QSize size(std::max(1, int(points.width() * scale)), std::max(1, int(points.height() * scale)));
  QPdfDocumentRenderOptions options;
  options.setRotation(static_cast<QPdfDocumentRenderOptions::Rotation>(rotation));
  QSize renderSize = size;
  if (rotation % 2 == 1) renderSize.transpose();
  QImage picture = document_->render(page_, renderSize, options);
  if (rotation != 0 && picture.size() != size) picture = picture.transformed(QTransform().rotate(90 * rotation));
  scale_ = scale;
  pagePicture->setPixmap(QPixmap::fromImage(picture));
  pagePicture->resize(pagePicture->pixmap().size());
}

void frm_Folio_Lens::goToPage(int index) {
  if (!opened) return;
  page_ = std::clamp(index, 0, pageCount() - 1);
  render();
  PDFViewer1->verticalScrollBar()->setValue(0);
}

void frm_Folio_Lens::Navigate_FirstPage() { goToPage(0); }
void frm_Folio_Lens::Navigate_LastPage() { goToPage(pageCount() - 1); }
void frm_Folio_Lens::Navigate_NextPage() { goToPage(page_ + 1); }
void frm_Folio_Lens::Navigate_PreviousPage() { goToPage(page_ - 1); }
void frm_Folio_Lens::Navigate_MoveUp() { PDFViewer1->verticalScrollBar()->setValue(PDFViewer1->verticalScrollBar()->value() - kPdfScrollStep); }
void frm_Folio_Lens::Navigate_MoveDown() { PDFViewer1->verticalScrollBar()->setValue(PDFViewer1->verticalScrollBar()->value() + kPdfScrollStep); }
void frm_Folio_Lens::Navigate_MoveLeft() { PDFViewer1->horizontalScrollBar()->setValue(PDFViewer1->horizontalScrollBar()->value() - kPdfScrollStep); }
void frm_Folio_Lens::Navigate_MoveRight() { PDFViewer1->horizontalScrollBar()->setValue(PDFViewer1->horizontalScrollBar()->value() + kPdfScrollStep); }
void frm_Folio_Lens::View_FitPage() { zoom = kZoomFitPage, render(); }
void frm_Folio_Lens::View_FitWidth() { zoom = kZoomFitWidth, render(); }
void frm_Folio_Lens::View_ZoomIn() { zoom = zoomedIn(zoom), render(); }
void frm_Folio_Lens::View_ZoomOut() { zoom = zoomedOut(zoom), render(); }
void frm_Folio_Lens::Rotate_Clockwise() { rotation = rotatedClockwise(rotation), render(); }
void frm_Folio_Lens::Rotate_AntiClockwise() { rotation = rotatedAntiClockwise(rotation), render(); }

void frm_Folio_Lens::SaveAs() {
  const QString chosen = PickFileFromTree(this, QStringLiteral("Save PDF as"), QStringLiteral("*.*"), PdfPath, true);
  if (chosen.isEmpty()) return;
  const QString target = pdfSaveName(chosen);
  QFile source(PdfPath);
  QString error;
  if (!source.open(QIODevice::ReadOnly) || !writeWholeFile(target, source.readAll(), &error)) {
    ReportFileError(target, false, error.isEmpty() ? source.errorString() : error, true);
    return;
  }
  PdfPath = target;
  setWindowTitle(PdfPath);
}

void frm_Folio_Lens::InfoOnFile() {
  ShowFileOnlyInfo(PdfPath, QStringLiteral("dddd, mmm d yyyy"));
  PDFViewer1->setFocus();
}

void frm_Folio_Lens::GotoPageInText() {
  if (!opened) return;
  PdfStartPage = page_ + 1;
  DocumentWindowBase *w = ActiveDocument();
  if (!w) return;
  QTextEdit *editor = w->TXTextControl1->editor();
  QTextCursor c = editor->textCursor();
  c.setPosition(positionOfPdfPage(w->TXTextControl1, PdfStartPage, pageCount()));
  editor->setTextCursor(c);
  w->TXTextControl1->setFocus();
  // The caret's line stands a quarter of the window's height from its top.
  QScrollBar *bar = editor->verticalScrollBar();
  bar->setValue(bar->value() + editor->cursorRect().top() - editor->viewport()->height() / 4);
}

bool frm_Folio_Lens::find(const QString &text, bool matchCase, bool wholeWord, bool fresh) {
  if (!opened) return false;
  QPdfSearchModel model;
  model.setDocument(document_);
  model.setSearchString(text);
  // The model searches page by page as it is asked.
  const int from = fresh ? 0 : findPage_ + 1;
  for (int p = from; p < pageCount(); ++p) {
    for (const QPdfLink &hit : model.resultsOnPage(p)) {
      if (hitMatches(hit.contextBefore() + text + hit.contextAfter(), text, matchCase, wholeWord) ||
          hitMatches(document_->getAllText(p).text(), text, matchCase, wholeWord)) {
        findPage_ = p;
        goToPage(p);
        return true;
      }
    }
  }
  return false;
}

void frm_Folio_Lens::FindString() {
  frmPDFFindString box(this);
  box.setObjectName(QStringLiteral("frmPDFFindString"));
  box.setWindowTitle(QStringLiteral("Find string in file"));
  auto *layout = new QVBoxLayout(&box);
  auto *txtSeeker = objectNamed(new QLineEdit(G().settings.text(kPdfFindTextLine), &box), "txtSeeker");
  auto *chkMatchCase = objectNamed(new QCheckBox(QStringLiteral("Case sensitive"), &box), "chkMatchCase");
  auto *chkMatchWholeWord = objectNamed(new QCheckBox(QStringLiteral("Only whole worlds"), &box), "chkMatchWholeWord");
  chkMatchCase->setChecked(G().settings.number(kPdfFindCaseLine) == 1);
  chkMatchWholeWord->setChecked(G().settings.number(kPdfFindWholeLine) == 1);
  auto *count = new QHBoxLayout;
  count->addWidget(new QLabel(QStringLiteral("No. of finds"), &box));
  auto *lblFinds = objectNamed(new QLabel(QStringLiteral("0"), &box), "lblFinds");
  count->addWidget(lblFinds);
  auto *cmdFind = objectNamed(new QPushButton(QStringLiteral("Find"), &box), "cmdFind");
  auto *cmdTop = objectNamed(new QPushButton(QStringLiteral("&Top"), &box), "cmdTop");
  auto *cmdExit = objectNamed(new QPushButton(QStringLiteral("Close"), &box), "cmdExit");
  layout->addWidget(txtSeeker);
  layout->addWidget(chkMatchCase);
  layout->addWidget(chkMatchWholeWord);
  layout->addLayout(count);
  layout->addWidget(cmdFind);
  layout->addWidget(cmdTop);
  layout->addWidget(cmdExit);
  int finds = 0;
  bool fresh = !txtSeeker->text().isEmpty();
  connect(txtSeeker, &QLineEdit::textEdited, &box, [&] {
    fresh = true, finds = 0;
    lblFinds->setText(QStringLiteral("0"));
  });
  connect(chkMatchCase, &QCheckBox::clicked, &box, [&](bool on) { fresh = true, G().settings.set(kPdfFindCaseLine, on ? 1 : 0); });
  connect(chkMatchWholeWord, &QCheckBox::clicked, &box, [&](bool on) { fresh = true, G().settings.set(kPdfFindWholeLine, on ? 1 : 0); });
  connect(cmdFind, &QPushButton::clicked, &box, [&] {
    const QString text = txtSeeker->text();
    if (text.trimmed().isEmpty()) {
      msgBox(QStringLiteral("Search string empty."), mb::OkOnly | mb::Exclamation);
      return;
    }
    if (find(text, chkMatchCase->isChecked(), chkMatchWholeWord->isChecked(), fresh)) {
      ++finds;
      fresh = false;
    } else {
      msgBox(QStringLiteral("No (further) find for:\r\n\r\n") + text, mb::OkOnly | mb::Exclamation);
      fresh = true;
    }
    lblFinds->setText(QString::number(finds));
  });
  connect(cmdTop, &QPushButton::clicked, &box, [&] {
    goToPage(0);
    finds = 0, fresh = true;
    lblFinds->setText(QStringLiteral("0"));
    cmdFind->setFocus();
  });
  connect(cmdExit, &QPushButton::clicked, &box, &QDialog::accept);
  ScribeSettings &s = G().settings;
  // A place never stored (both 0) leaves the window where it opens.
  if (s.number(kPdfFindTopLine) != 0 || s.number(kPdfFindLeftLine) != 0) {
    box.adjustSize();
    box.move(twipsToPixels(int(s.number(kPdfFindLeftLine))), twipsToPixels(int(s.number(kPdfFindTopLine))));
    FitFormIntoWorkArea(Host::current().mainWindow(), &box);
  }
  txtSeeker->setFocus();
  box.run();
  s.set(kPdfFindTextLine, txtSeeker->text());
  s.set(kPdfFindTopLine, pixelsToTwips(box.y()));
  s.set(kPdfFindLeftLine, pixelsToTwips(box.x()));
}

void frm_Folio_Lens::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  if (opened && zoom <= kZoomFitWidth) render();
}

bool frm_Folio_Lens::eventFilter(QObject *watched, QEvent *event) {
  // A drag over the page picks the PDF text under it (unrotated pages).
  if (watched == pagePicture && opened && rotation == 0 && scale_ > 0) {
    if (event->type() == QEvent::MouseButtonPress) {
      dragFrom_ = static_cast<QMouseEvent *>(event)->position() / scale_;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const QPointF to = static_cast<QMouseEvent *>(event)->position() / scale_;
      selectedPdfText = document_->getSelection(page_, dragFrom_, to).text();
      // A drag that starts or ends off the characters takes those whose
      // middle lies in the dragged rectangle, first to last.
      if (selectedPdfText.isEmpty()) {
        const QRectF area = QRectF(dragFrom_, to).normalized();
        const int count = int(document_->getAllText(page_).text().size());
        int first = -1, last = -1;
        for (int i = 0; i < count; ++i) {
          const QPdfSelection one = document_->getSelectionAtIndex(page_, i, 1);
          if (!one.bounds().isEmpty() && area.contains(one.boundingRectangle().center())) {
            if (first < 0) first = i;
            last = i;
          }
        }
        if (first >= 0) selectedPdfText = document_->getSelectionAtIndex(page_, first, last - first + 1).text();
      }
    }
  }
  if (event->type() == QEvent::KeyPress && isActiveWindow() && watched->isWidgetType() &&
      static_cast<QWidget *>(watched)->window() == this) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (TextNote && watched == TextNote->editor() &&
        (NoteKey(k.key, k.shift) || NoteQuote(static_cast<QKeyEvent *>(event)->text())))
      return true;
    // The page keys always act on the PDF; the key still reaches the
    // control that has the focus.
    switch (k.key) {
      case vk::Home: Navigate_FirstPage(); break;
      case vk::End: Navigate_LastPage(); break;
      case vk::PageUp: Navigate_PreviousPage(); break;
      case vk::PageDown: Navigate_NextPage(); break;
      case vk::Add: View_ZoomIn(); break;
      case vk::Subtract: View_ZoomOut(); break;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frm_Folio_Lens::finishClosing() {
  if (closed_) return;
  closed_ = true;
  ScribeSettings &s = G().settings;
  const QRect r = geometry();
  s.set(kPdfLeftLine, pixelsToTwips(r.left()));
  s.set(kPdfTopLine, pixelsToTwips(r.top()));
  s.set(kPdfWidthLine, pixelsToTwips(r.width()));
  s.set(kPdfHeightLine, pixelsToTwips(r.height()));
  document_->close();
  opened = false;
}

void frm_Folio_Lens::closeEvent(QCloseEvent *event) {
  if (!closed_ && !offerNoteSave()) {
    event->ignore();
    return;
  }
  finishClosing();
  QDialog::closeEvent(event);
}

void frm_Folio_Lens::done(int result) {
  if (!closed_ && !offerNoteSave()) return;
  finishClosing();
  QDialog::done(result);
}

void ShowPdfPreview(const QString &path, int startPage, QWidget *parent, bool modal) {
  if (modal) {
    frm_Folio_Lens window(path, startPage, parent);
    frm_Folio_Lens::showModal(window);
    return;
  }
  auto *window = new frm_Folio_Lens(path, startPage, parent);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
}

int pdfPageOfPosition(TextControl *control, int position, int pages) {
  if (!control || pages <= 1) return 1;
  QTextDocument *doc = control->editor()->document();
  const double height = doc->documentLayout()->documentSize().height();
  const QTextBlock block = doc->findBlock(position);
  if (height <= 0 || !block.isValid()) return 1;
  const double y = doc->documentLayout()->blockBoundingRect(block).top();
  return std::clamp(int(std::floor(y / height * pages)) + 1, 1, pages);
}

int positionOfPdfPage(TextControl *control, int page, int pages) {
  if (!control || pages <= 1 || page <= 1) return 0;
  QTextDocument *doc = control->editor()->document();
  const double height = doc->documentLayout()->documentSize().height();
  const double y = height * (page - 1) / pages;
  for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
    if (doc->documentLayout()->blockBoundingRect(b).top() >= y) return b.position();
  return doc->characterCount() - 1;
}

void PreviewActiveDocumentAsPdf() {
  DocumentWindowBase *w = ActiveDocument();
  if (!w) return;
  const QString path = QDir(GeneralBackupFolder()).filePath(kBackupInfix + QString::number(w->Tag) + QStringLiteral(".pdf"));
  // The preview shows the pages as the page view lays them out.
  if (w->TXTextControl1->viewMode() != TextControl::PageView) w->TXTextControl1->setViewMode(TextControl::PageView);
  const bool altered = w->TXTextControl1->dataChanged();
  if (!w->TXTextControl1->save(path, 12)) return;  // the control has said why
  w->TXTextControl1->setDataChanged(altered);
  QPdfDocument probe;
  const int pages = probe.load(path) == QPdfDocument::Error::None ? probe.pageCount() : 1;
  probe.close();
  const int page = pdfPageOfPosition(w->TXTextControl1, w->TXTextControl1->editor()->textCursor().position(), pages);
  ShowPdfPreview(path, page, Host::current().mainWindow(), false);
}

}  // namespace vh::scribe
