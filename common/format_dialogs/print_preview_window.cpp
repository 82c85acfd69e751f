#include "common/format_dialogs/print_preview_window.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/text_window_print.h"

namespace vh {

namespace {
constexpr char kPlace[] = "PrintPreview";
constexpr int kMinWidthTwips = 5760, kMinHeightTwips = 5000;
}  // namespace

void installTextWindowPrintPreview() {
  setTextWindowTool(QStringLiteral("PrintPreview"),
                    [](frm_RTF_HTM &window) {
                      PrintPreviewForm form;
                      form.refusedOutput = [&window](const QString &file) {
                        return refusedTextWindowPrintTarget(window.FilePath, file);
                      };
                      frmPrintPreview::ShowPreview(*window.ThisTextCtrl, &window, {}, form);
                    });
}

namespace {
std::function<bool()> &printerPresence() {
  static std::function<bool()> presence;
  return presence;
}
}  // namespace

void setPrinterPresence(std::function<bool()> presence) { printerPresence() = std::move(presence); }

bool anyPrinterInstalled() {
  if (printerPresence()) return printerPresence()();
  return !QPrinterInfo::availablePrinters().isEmpty();
}

QString noPrinterText() {
  return QStringLiteral("No printer is installed on this system.\r\n\r\nThe text can still be printed to a PDF file.");
}

bool previewablePageSize(int widthTwips, int heightTwips) {
  const auto fits = [](int twips) { return twips >= 720 && twips <= 200 * 1440; };
  return fits(widthTwips) && fits(heightTwips);
}

PreviewPageBox::PreviewPageBox(frmPrintPreview &preview, QWidget *parent)
    : QWidget(parent), preview_(preview), printer_(std::make_unique<QPrinter>(QPrinter::ScreenResolution)) {
  setObjectName(QStringLiteral("picPage1"));
  setAutoFillBackground(false);
  printer_->setFullPage(true);
  view = new QPrintPreviewWidget(printer_.get(), this);
  view->setObjectName(QStringLiteral("previewWidget"));
  view->setViewMode(QPrintPreviewWidget::SinglePageView);
  view->setZoomMode(QPrintPreviewWidget::FitInView);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(view);
  // The widget asks for the page whenever it lays its preview out; the
  // text's printing painter draws just the current page.
  connect(view, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter *printer) {
    drawn_ = false;
    TextControl *control = preview_.control();
    if (!control) return;
    const int page = preview_.page();
    drawn_ = control->printPages(*printer, page, page, preview_.pageFill);
  });
}

PreviewPageBox::~PreviewPageBox() {
  // The widget draws on the printer until it goes.
  delete view;
  view = nullptr;
}

void PreviewPageBox::updatePage() {
  if (view && preview_.control()) view->updatePreview();
}

void PreviewPageBox::paintEvent(QPaintEvent *) {
  // Painting only shows what was drawn: the text's caret goes to a page
  // where the page changes, not at every repaint; a box too small for a
  // readable page shows none.
  const bool fits = preview_.control() && preview_.FitPreviewZoom() > 0;
  if (view) view->setVisible(fits);
  drewPage = fits && drawn_;
  if (!fits) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
  }
}

frmPrintPreview::frmPrintPreview(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPrintPreview"));
  setWindowTitle(QStringLiteral("Print Preview"));
  auto *bar = new QMenuBar(this);
  auto item = [this, bar](QAction *&slot, const char *name, const char *caption, auto run) {
    slot = bar->addAction(QString::fromLatin1(caption));
    slot->setObjectName(QLatin1String(name));
    connect(slot, &QAction::triggered, this, run);
  };
  item(mnuExit, "mnuExit", "E&xit", [this] { close(); });
  item(mnuPrevious, "mnuPrevious", "P&revious", [this] { Previous(); });
  item(mnuNext, "mnuNext", "&Next", [this] { Next(); });
  item(mnuPrint, "mnuPrint", "&Print", [this] { Print(); });
  item(mnuCentre, "mnuCentre", "Centre scree&n", [this] { CentreFormOnMain(this, 0); });

  picMain = new QWidget(this);
  picMain->setObjectName(QStringLiteral("picMain"));
  picMain->setAutoFillBackground(true);
  QPalette grey = picMain->palette();
  grey.setColor(QPalette::Window, QColor(128, 128, 128));
  picMain->setPalette(grey);
  picPage1 = new PreviewPageBox(*this, picMain);

  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto button = [this](QPushButton *&slot, const char *name, const char *caption) {
    slot = new QPushButton(QString::fromLatin1(caption), Frame1);
    slot->setObjectName(QLatin1String(name));
    slot->setAutoDefault(false);
  };
  button(btnPrevious, "btnPrevious", "Previous");
  button(btnNext, "btnNext", "Next");
  button(btnPrint, "btnPrint", "Print");
  button(btnClose, "btnClose", "Close");
  button(cmdCentreOnScreen, "cmdCentreOnScreen", "Centre");
  cboPagesInText = new QComboBox(Frame1);
  cboPagesInText->setObjectName(QStringLiteral("cboPagesInText"));
  lblPage = new QLabel(Frame1);
  lblPage->setObjectName(QStringLiteral("lblPage"));
  auto *row = new QHBoxLayout(Frame1);
  row->addWidget(btnPrevious);
  row->addWidget(btnNext);
  row->addWidget(cboPagesInText);
  row->addWidget(lblPage, 1);
  row->addWidget(cmdCentreOnScreen);
  row->addWidget(btnPrint);
  row->addWidget(btnClose);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picMain, 1);
  layout->addWidget(Frame1);

  connect(btnPrevious, &QPushButton::clicked, this, &frmPrintPreview::Previous);
  connect(btnNext, &QPushButton::clicked, this, &frmPrintPreview::Next);
  connect(btnPrint, &QPushButton::clicked, this, &frmPrintPreview::Print);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, &frmPrintPreview::CentreOnScreen);
  connect(cboPagesInText, &QComboBox::activated, this, [this](int index) {
    if (index < 0) return;
    page_ = index + 1;
    picPage1->updatePage();
    picPage1->update();
    UpdatePageButtons();
  });
  btnPrevious->installEventFilter(this);
  btnNext->installEventFilter(this);

  // Never so narrow that the row of buttons squeezes their captions.
  setMinimumSize(QSize(twipsToPixels(kMinWidthTwips), twipsToPixels(kMinHeightTwips)).expandedTo(layout->minimumSize()));
  const TwipsRect kept = keptWindowPlacement(QString::fromLatin1(kPlace));
  if (kept.width > 0 && kept.height > 0) {
    restoreWindowPlacement(this, kept, Host::current().mainWindow());
  } else if (const QScreen *screen = QGuiApplication::primaryScreen()) {
    // The first time a quarter of the work area's width and a third of its
    // height, but never below the smallest size the window keeps.
    const QRect work = screen->availableGeometry();
    resize(QSize(work.width() / 4, work.height() / 3).expandedTo(minimumSize()));
  }
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
}

void frmPrintPreview::LoadTextControl(TextControl &control) {
  control_ = &control;
  pageWidth_ = control.pageWidth();
  pageHeight_ = control.pageHeight();
  pages_ = std::max(1, control.currentPages());
  page_ = 1;
  cboPagesInText->clear();
  for (int i = 1; i <= pages_; ++i) cboPagesInText->addItem(QString::number(i));
  cboPagesInText->setCurrentIndex(0);
  // The page line is read whole, however narrow the window first opens:
  // a text of many pages asks for a wider window.
  const QString longest = QStringLiteral("Page %1 of %1").arg(QString(QString::number(pages_).size(), u'8'));
  lblPage->setMinimumWidth(lblPage->fontMetrics().horizontalAdvance(longest) + 2 * lblPage->margin() + 4);
  setMinimumSize(minimumSize().expandedTo(layout()->minimumSize()));
  resize(size().expandedTo(minimumSize()));
}

void frmPrintPreview::ShowPreview(TextControl &control, QWidget *parent) { ShowPreview(control, parent, {}); }

void frmPrintPreview::ShowPreview(TextControl &control, QWidget *parent, const TextControl::PageTextFill &fill) {
  ShowPreview(control, parent, fill, PrintPreviewForm());
}

void frmPrintPreview::ShowPreview(TextControl &control, QWidget *parent, const TextControl::PageTextFill &fill,
                                  const PrintPreviewForm &form) {
  if (!previewablePageSize(control.pageWidth(), control.pageHeight())) {
    msgBox(QStringLiteral("The page of this text (%1 x %2 twips) cannot be previewed or printed.")
               .arg(control.pageWidth())
               .arg(control.pageHeight()),
           mb::OkOnly | mb::Exclamation, QString(), parent);
    return;
  }
  frmPrintPreview window(parent);
  window.pageFill = fill;
  window.form = form;
  // A caller without a font of its own gets the user's menu font, as every
  // other menu of the program.
  if (auto *bar = window.findChild<QMenuBar *>()) {
    if (form.menuFont)
      bar->setFont(*form.menuFont);
    else
      ApplyMenuFont(bar);
  }
  window.LoadTextControl(control);
  window.GoToPreviewPage();
  window.RedrawPage();
  window.UpdatePageButtons();
  runModal(window);
}

void frmPrintPreview::GoToPreviewPage() {
  if (!control_) return;
  control_->setSelStart(control_->pageStartPosition(page_));
  control_->setSelLength(0);
  // The page is the text's own: a printer that reports no size has no say.
  pageWidth_ = control_->pageWidth();
  pageHeight_ = control_->pageHeight();
}

int frmPrintPreview::FitPreviewZoom() const {
  if (pageWidth_ <= 0 || pageHeight_ <= 0) return 0;
  const int boxHeight = pixelsToTwips(picPage1->height()), boxWidth = pixelsToTwips(picPage1->width());
  const int h = int(std::lround(boxHeight * 100.0 / pageHeight_));
  const int w = int(std::lround(boxWidth * 100.0 / pageWidth_));
  if (h < w) return h;
  return w < 10 ? 0 : w;
}

void frmPrintPreview::RedrawPage() {
  LayoutPreview();
  picPage1->updatePage();
  picPage1->update();
}

void frmPrintPreview::UpdatePageButtons() {
  btnNext->setEnabled(page_ < pages_);
  btnPrevious->setEnabled(page_ > 1);
  mnuNext->setEnabled(page_ < pages_);
  mnuPrevious->setEnabled(page_ > 1);
  lblPage->setText(QStringLiteral("Page %1 of %2").arg(page_).arg(pages_));
  if (cboPagesInText->currentIndex() != page_ - 1) cboPagesInText->setCurrentIndex(page_ - 1);
}

void frmPrintPreview::LayoutPreview() {
  if (pageWidth_ <= 0 || pageHeight_ <= 0) return;
  const int areaWidth = pixelsToTwips(picMain->width()), areaHeight = pixelsToTwips(picMain->height());
  int b = areaHeight - 300;
  int c = int(qint64(b) * pageWidth_ / pageHeight_);
  int left = 0, top = 0;
  if (c > areaWidth - 300) {
    c = areaWidth - 300;
    b = int(qint64(c) * pageHeight_ / pageWidth_);
    left = 100;
    top = (areaHeight - b) / 2;
  } else {
    top = 100;
    left = (areaWidth - c) / 2;
  }
  if (b < 1 || c < 1) return;  // the page box keeps its size
  picPage1->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(c), twipsToPixels(b));
}

void frmPrintPreview::setPage(int page) {
  page_ = std::clamp(page, 1, pages_);
  GoToPreviewPage();
  UpdatePageButtons();
  RedrawPage();
}

void frmPrintPreview::Previous() {
  if (page_ > 1) setPage(page_ - 1);
}

void frmPrintPreview::Next() {
  if (page_ < pages_) setPage(page_ + 1);
}

bool frmPrintPreview::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && (watched == btnPrevious || watched == btnNext)) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_PageDown) {
      if (page_ < pages_) setPage(page_ + 1);
      if (watched == btnPrevious && btnNext->isEnabled()) btnNext->setFocus();
      return true;
    }
    if (key == Qt::Key_PageUp) {
      if (page_ > 1) setPage(page_ - 1);
      if (watched == btnNext && btnPrevious->isEnabled()) btnPrevious->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmPrintPreview::Print() {
  if (!control_) return;
  if (form.sayWhenNoPrinter && !anyPrinterInstalled())
    msgBox(noPrinterText(), mb::OkOnly | mb::Information, QString(), this);
  QPrinter printer(QPrinter::HighResolution);
  PrintRange range{1, pages_, 1};
  if (!RunPrintDialog(printer, pages_, range, this)) return;
  printer.setDocName(form.documentName);
  printer.setCopyCount(std::max(1, range.copies));
  const int from = std::clamp(range.from, 1, pages_), to = std::clamp(range.to, from, pages_);
  // A file is written whole or left as it was, never cut short by a full
  // disk; the printer would write it as it draws.
  if (!printer.outputFileName().isEmpty()) {
    if (const QString refused = form.refusedOutput ? form.refusedOutput(printer.outputFileName()) : QString();
        !refused.isEmpty()) {
      msgBox(refused, mb::OkOnly | mb::Exclamation, QString(), this);
      return;
    }
    QString error;
    if (!printPagesToFile(*control_, printer, from, to, pageFill, &error))
      msgBox(error, mb::OkOnly | mb::Exclamation, QString(), this);
    RedrawPage();
    return;
  }
  // The pages as the preview shows them, with their headers' and footers' text.
  if (!control_->printPages(printer, from, to, pageFill) || printer.printerState() == QPrinter::Error)
    msgBox(QStringLiteral("The text could not be printed."), mb::OkOnly | mb::Exclamation, QString(), this);
  RedrawPage();
}

void frmPrintPreview::CentreOnScreen() {
  if (isMaximized()) showNormal();
  QWidget *main = Host::current().mainWindow();
  if (!main) return CentreFormOnMain(this, 0);
  const QRect m = main->frameGeometry();
  const QSize size(m.width() * 95 / 100, m.height() * 95 / 100);
  resize(size.expandedTo(minimumSize()));
  move(m.center() - QPoint(width() / 2, height() / 2));
}

void frmPrintPreview::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  LayoutPreview();
  picPage1->update();
}

void frmPrintPreview::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  LayoutPreview();
  RedrawPage();
}

void frmPrintPreview::done(int result) {
  keepWindowPlacement(this, QString::fromLatin1(kPlace));
  QDialog::done(result);
}

}  // namespace vh
