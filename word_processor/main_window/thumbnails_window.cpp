#include "word_processor/main_window/thumbnails_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/printing.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/main_window/help_window.h"
#include "word_processor/main_window/main_commands.h"

namespace vh::scribe {

namespace {

inline constexpr int kLeftLine = 1139, kTopLine = 1140, kWidthLine = 1141, kHeightLine = 1142, kZoomLine = 1143;
inline constexpr int kGridTop = 120, kGap = 80;

const struct {
  int zoom;
  ThumbnailSize size;
} kSizes[] = {
    {10, {1800, 1200, 10}},   {15, {2600, 1800, 10}},   {20, {3400, 2400, 10}},   {25, {4200, 3000, 11}},
    {30, {5000, 3600, 11}},   {35, {5800, 4200, 11}},   {40, {6600, 4800, 12}},   {45, {7400, 5400, 12}},
    {50, {8200, 6050, 12}},   {55, {9000, 6550, 13}},   {60, {9850, 7100, 13}},   {65, {10700, 7800, 13}},
    {70, {11500, 8200, 14}},  {75, {12200, 8700, 14}},  {80, {12950, 9200, 14}},  {85, {13800, 9700, 15}},
    {90, {14550, 10150, 15}}, {95, {15250, 10650, 15}}, {100, {16100, 11250, 15}},
};

QString folderOfCaption(const QString &caption) {
  const qsizetype at = std::max(caption.lastIndexOf(QLatin1Char('\\')), caption.lastIndexOf(QLatin1Char('/')));
  return at < 0 ? QString() : caption.left(at + 1);
}

}  // namespace

ThumbnailSize thumbnailSize(int zoom, ThumbnailSize current) {
  if (zoom <= 10) return kSizes[0].size;
  if (zoom >= 100) return kSizes[std::size(kSizes) - 1].size;
  for (const auto &s : kSizes)
    if (s.zoom == zoom) return s.size;
  return current;
}

namespace {
// The keys a thumbnail acts on itself.
bool thumbnailTakesKey(QKeyCombination key) {
  const Qt::KeyboardModifiers mods = key.keyboardModifiers();
  switch (key.key()) {
    case Qt::Key_L:
    case Qt::Key_R: return (mods & Qt::AltModifier) || mods == (Qt::ShiftModifier | Qt::ControlModifier);
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return mods == Qt::NoModifier || mods == Qt::ControlModifier;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
    case Qt::Key_Right:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Up:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Escape:
    case Qt::Key_F5:
    case Qt::Key_F8:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F12: return true;
    default: return false;
  }
}
}  // namespace

int thumbnailZoomIn(int zoom) { return zoom >= 100 ? 100 : std::max(10, zoom + 5); }
int thumbnailZoomOut(int zoom) { return zoom <= 10 ? 10 : std::min(100, zoom - 5); }

int thumbnailColumns(int gridWidth, int thumbWidth) {
  const double columns = double(gridWidth) / double(thumbWidth + 200);
  return std::max(1, int(std::nearbyint(columns)));
}

frmThumbnails::frmThumbnails(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmThumbnails"));
  setWindowTitle(QStringLiteral("Thumbnails (double click to relocate to page)"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  auto item = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &key, auto run) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(key);
    connect(a, &QAction::triggered, this, run);
    return a;
  };
  auto explore = [this] {
    const DocumentWindowBase *w = ActiveDocument();
    ExploreFolder(folderOfCaption(w ? w->caption() : QString()), this);
  };
  auto dock = [this](bool right) {
    if (right) DockFormRightOfMain(G().frame ? G().frame->frameWidget() : nullptr, this, 1);
    else DockFormLeftOfMain(G().frame ? G().frame->frameWidget() : nullptr, this, 1);
  };
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  item(file, "mnuExplorer", QStringLiteral("Windows E&xplorer"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), explore);
  item(file, "mnuDesktop", QStringLiteral("Windows &Desktop"), QKeySequence(Qt::CTRL | Qt::Key_D), [] { ToggleDesktop(); });
  item(file, "mnuHelp", QStringLiteral("Show &help"), QKeySequence(Qt::Key_F1), [] {
    HelpTopic() = QStringLiteral("7.1");
    ShowScribeHelp(1);
  });
  item(file, "mnuExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  item(edit, "mnuRefresh", QStringLiteral("&Refresh"), QKeySequence(Qt::Key_F5), [this] { Build(); });
  item(edit, "mnuGoto", QStringLiteral("&Goto page"), QKeySequence(Qt::Key_F8), [this] { GotoPage(current_); });
  QMenu *display = bar->addMenu(QStringLiteral("&Display"));
  item(display, "mnuZoomOut", QStringLiteral("Zoom &out  ( Num-Minus )"), {}, [this] { SetZoom(thumbnailZoomOut(zoom_)); });
  item(display, "mnuZoomIn", QStringLiteral("Zoom &in  ( Num-Plus )"), {}, [this] { SetZoom(thumbnailZoomIn(zoom_)); });
  item(display, "mnuRight", QStringLiteral("Resize to &right    ( Ctrl-Alt-R )"), {}, [dock] { dock(true); });
  item(display, "mnuLeft", QStringLiteral("Resize to &left    ( Ctrl-Alt-L )"), {}, [dock] { dock(false); });
  mnuZoomValue = bar->addMenu(QStringLiteral("&Zoom value ( F12 )"));
  mnuZoomValue->setObjectName(QStringLiteral("mnuZoomValue"));
  for (int z = 10; z <= 100; z += 5) {
    QAction *a = mnuZoomValue->addAction(QString::number(z) + QLatin1Char('%'));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, z] { SetZoom(z); });
  }
  connect(mnuZoomValue, &QMenu::aboutToShow, this, [this] {
    for (QAction *a : mnuZoomValue->actions()) a->setChecked(a->text() == QString::number(zoom_) + QLatin1Char('%'));
  });

  auto *buttons = new QHBoxLayout;
  auto button = [&](const char *name, const QString &caption, auto run) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, run);
    buttons->addWidget(b);
  };
  button("cmdMoveToLeft", QStringLiteral("<<"), [dock] { dock(false); });
  button("cmdMoveToRight", QStringLiteral(">>"), [dock] { dock(true); });
  button("cmdExplore", QStringLiteral("Explorer"), explore);
  button("cmdDesktop", QStringLiteral("Desktop"), [] { ToggleDesktop(); });
  button("btnZoomIn", QStringLiteral("Zoom +"), [this] { SetZoom(thumbnailZoomIn(zoom_)); });
  button("btnZoomOut", QStringLiteral("Zoom -"), [this] { SetZoom(thumbnailZoomOut(zoom_)); });
  button("btnGoto", QStringLiteral("&Goto"), [this] { GotoPage(current_); });
  button("btnRefresh", QStringLiteral("&Refresh"), [this] { Build(); });
  cboPagesInText = objectNamed(new QComboBox(this), "cboPagesInText");
  connect(cboPagesInText, &QComboBox::activated, this, [this](int index) { GotoPage(index); });
  buttons->addWidget(cboPagesInText);
  lblZoomValue = objectNamed(new QLabel(this), "lblZoomValue");
  lblCurrPage = objectNamed(new QLabel(this), "lblCurrPage");
  buttons->addWidget(lblZoomValue);
  buttons->addWidget(lblCurrPage);
  buttons->addStretch(1);
  button("btnClose", QStringLiteral("E&xit"), [this] { close(); });
  layout->addLayout(buttons);
  picThumbs = objectNamed(new QScrollArea(this), "picThumbs");
  picThumbs->setWidgetResizable(true);
  picThumbs->setWidget(objectNamed(new QWidget(picThumbs), "picMain"));
  new QGridLayout(picThumbs->widget());
  layout->addWidget(picThumbs, 1);

  // The window stays open beside the main window, whose menu keys are the
  // whole program's: its own menu keys and the keys of a thumbnail come
  // first here.
  keepWindowKeysFirst(this);
  keepWidgetKeysFirst(this, [this](QObject *watched, QKeyCombination key) {
    return TextPage.contains(qobject_cast<QLabel *>(watched)) && thumbnailTakesKey(key);
  });
  zoom_ = int(G().settings.number(kZoomLine));
  if (G().settings.text(kZoomLine).isEmpty()) zoom_ = 30;
  if (zoom_ < 10 || zoom_ > 100) zoom_ = 50;
  setMinimumHeight(twipsToPixels(6000));
  restoreWindowPlacement(this,
                         TwipsRect{int(G().settings.number(kLeftLine)), int(G().settings.number(kTopLine)),
                                   int(G().settings.number(kWidthLine)), int(G().settings.number(kHeightLine))},
                         G().frame ? G().frame->frameWidget() : nullptr);
  ApplyWindowStyle(this);
}

frmThumbnails *frmThumbnails::open(QWidget *parent, bool modal) {
  static QPointer<frmThumbnails> shown;
  auto *w = dynamic_cast<DocumentWindow *>(ActiveDocument());
  if (!w) return nullptr;
  if (w->TXTextControl1->viewMode() != TextControl::PageView) w->ToggleViewMode();
  if (shown) shown->close();
  shown = new frmThumbnails(parent);
  if (modal) {
    shown->setWindowModality(Qt::ApplicationModal);
  }
  shown->show();
  return shown;
}

TextControl *frmThumbnails::text() const {
  DocumentWindowBase *w = ActiveDocument();
  return w ? w->TXTextControl1 : nullptr;
}

void frmThumbnails::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (built_) return;
  built_ = true;
  Build();
}

void frmThumbnails::Build() {
  TextControl *t = text();
  auto *grid = static_cast<QGridLayout *>(picThumbs->widget()->layout());
  qDeleteAll(TextPage);
  TextPage.clear();
  cboPagesInText->clear();
  if (!t) return;
  const int pages = std::max(1, t->currentPages());
  for (int p = 1; p <= pages; ++p) cboPagesInText->addItem(QLatin1Char(' ') + QString::number(p));
  lblZoomValue->setText(QString::number(zoom_) + QLatin1Char('%'));
  size_ = thumbnailSize(zoom_, size_);
  columns_ = thumbnailColumns(pixelsToTwips(picThumbs->viewport()->width()), size_.width);
  grid->setSpacing(twipsToPixels(kGap));
  grid->setContentsMargins(twipsToPixels(kGridTop), twipsToPixels(kGridTop), 0, 0);
  const int w = twipsToPixels(size_.width), h = twipsToPixels(size_.height);
  // The pages as a printout draws them, page numbers in their headers.
  const TextControl::PageTextFill fill = PageTextFillFor(ActiveDocument());
  for (int j = 0; j < pages; ++j) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
      QPainter painter(&image);
      t->paintPage(painter, j + 1, w, fill);
    }
    auto *label = new QLabel(picThumbs->widget());
    label->setObjectName(QStringLiteral("TextPage"));
    label->setFixedSize(w, h);
    label->setPixmap(QPixmap::fromImage(image));
    label->setFocusPolicy(Qt::StrongFocus);
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    label->setFrameShape(QFrame::Box);
    label->installEventFilter(this);
    connect(label, &QWidget::customContextMenuRequested, this, [this, label](const QPoint &at) {
      QMenu popup(this);
      popup.addAction(QStringLiteral("&Goto page"), this, [this] { GotoPage(current_); });
      popup.addAction(QStringLiteral("&Zoom in"), this, [this] { SetZoom(thumbnailZoomIn(zoom_)); });
      popup.addAction(QStringLiteral("&Zoom out"), this, [this] { SetZoom(thumbnailZoomOut(zoom_)); });
      popup.addAction(QStringLiteral("Refresh"), this, [this] { Build(); });
      popup.addAction(QStringLiteral("&Exit"), this, [this] { close(); });
      popup.exec(label->mapToGlobal(at));
    });
    grid->addWidget(label, j / columns_, j % columns_, Qt::AlignLeft | Qt::AlignTop);
    // Shown at once, not later by the layout, so that it can take the focus.
    label->show();
    TextPage.append(label);
  }
  grid->setRowStretch(pages / columns_ + 1, 1);
  grid->setColumnStretch(columns_, 1);
  picThumbs->verticalScrollBar()->setValue(0);
  current_ = 0;
  FocusThumb(0);
}

void frmThumbnails::FocusThumb(int index) {
  if (index < 0 || index >= TextPage.size()) return;
  current_ = index;
  for (int i = 0; i < TextPage.size(); ++i)
    TextPage[i]->setStyleSheet(i == index ? QStringLiteral("QLabel { border: 3px solid palette(highlight); }")
                                          : QString());
  TextPage[index]->setFocus();
  picThumbs->ensureWidgetVisible(TextPage[index]);
  lblCurrPage->setText(QStringLiteral("page ") + QString::number(index + 1) + QStringLiteral(" / ") +
                       QString::number(TextPage.size()));
}

void frmThumbnails::SetZoom(int zoom) {
  zoom = std::clamp(zoom, 10, 100);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  G().settings.set(kZoomLine, zoom_);
  Build();
}

void frmThumbnails::GotoPage(int index) {
  TextControl *t = text();
  if (!t || index < 0) return;
  t->setSelStart(t->pageStartPosition(index + 1));
  t->setFocus();
  t->editor()->ensureCursorVisible();
}

bool frmThumbnails::eventFilter(QObject *watched, QEvent *event) {
  const int index = int(TextPage.indexOf(static_cast<QLabel *>(watched)));
  if (index < 0) return QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::MouseButtonPress) {
    FocusThumb(index);
    return false;
  }
  if (event->type() == QEvent::MouseButtonDblClick) {
    FocusThumb(index);
    GotoPage(index);
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *k = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
  const bool keypad = k->modifiers() & Qt::KeypadModifier;
  QScrollBar *scroll = picThumbs->verticalScrollBar();
  switch (k->key()) {
    case Qt::Key_Plus:
      if (keypad) SetZoom(thumbnailZoomIn(zoom_));
      return keypad;
    case Qt::Key_Minus:
      if (keypad) SetZoom(thumbnailZoomOut(zoom_));
      return keypad;
    case Qt::Key_L:
    case Qt::Key_R:
      if (mods & Qt::AltModifier || mods == (Qt::ShiftModifier | Qt::ControlModifier)) {
        QWidget *main = G().frame ? G().frame->frameWidget() : nullptr;
        if (k->key() == Qt::Key_L) DockFormLeftOfMain(main, this, 0);
        else DockFormRightOfMain(main, this, 0);
        return true;
      }
      return false;
    case Qt::Key_Right: FocusThumb(index + 1); return true;
    case Qt::Key_Left: FocusThumb(index - 1); return true;
    case Qt::Key_Down: scroll->setValue(scroll->value() + scroll->singleStep()); return true;
    case Qt::Key_Up: scroll->setValue(scroll->value() - scroll->singleStep()); return true;
    case Qt::Key_PageDown:
    case Qt::Key_PageUp:
      if (mods == Qt::ControlModifier) {
        FocusThumb(k->key() == Qt::Key_PageUp ? 0 : int(TextPage.size()) - 1);
        return true;
      }
      if (mods != Qt::NoModifier) return false;
      scroll->setValue(scroll->value() + (k->key() == Qt::Key_PageDown ? 1 : -1) * scroll->pageStep());
      return true;
    case Qt::Key_Home: FocusThumb(0); scroll->setValue(0); return true;
    case Qt::Key_End:
      FocusThumb(int(TextPage.size()) - 1);
      scroll->setValue(scroll->maximum());
      return true;
    case Qt::Key_Escape: close(); return true;
    case Qt::Key_F5: Build(); return true;
    case Qt::Key_F8:
    case Qt::Key_Return:
    case Qt::Key_Enter: GotoPage(index); return true;
    case Qt::Key_F12: mnuZoomValue->popup(mapToGlobal(QPoint(0, 0))); return true;
    default: return QDialog::eventFilter(watched, event);
  }
}

void frmThumbnails::closeEvent(QCloseEvent *event) {
  keepPlaceAndZoom();
  QDialog::closeEvent(event);
}

void frmThumbnails::done(int result) {
  keepPlaceAndZoom();
  QDialog::done(result);
}

void frmThumbnails::keepPlaceAndZoom() {
  const TwipsRect place = placementOf(this);
  G().settings.set(kLeftLine, place.left);
  G().settings.set(kTopLine, place.top);
  G().settings.set(kWidthLine, place.width);
  G().settings.set(kHeightLine, place.height);
  G().settings.set(kZoomLine, zoom_);
}

namespace {
// The keys the page list acts on itself.
bool pagesListTakesKey(QKeyCombination key) {
  const Qt::KeyboardModifiers mods = key.keyboardModifiers();
  if (isDockFormKey(key.key(), mods)) return true;
  return ((key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && mods == Qt::NoModifier) ||
         key.key() == Qt::Key_Escape;
}
}  // namespace

frmShowPagesOfText::frmShowPagesOfText(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShowPagesOfText"));
  setWindowTitle(QStringLiteral("Pages"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto *layout = new QVBoxLayout(this);
  lblPages = objectNamed(new QLabel(this), "lblPages");
  List1 = objectNamed(new QListWidget(this), "List1");
  layout->addWidget(lblPages);
  layout->addWidget(List1, 1);
  auto button = [&](QPushButton *&b, const char *name, const QString &caption, auto run) {
    b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, run);
    layout->addWidget(b);
  };
  button(cmdGoto, "cmdGoto", QStringLiteral("&Goto"), [this] { Goto(); });
  button(cmdRefresh, "cmdRefresh", QStringLiteral("&Refresh"), [this] { Fill(); });
  button(cmdExit, "cmdExit", QStringLiteral("E&xit"), [this] { close(); });
  connect(List1, &QListWidget::itemDoubleClicked, this, [this] { Goto(); });
  List1->installEventFilter(this);
  // The list's keys before the main window's menu keys (Ctrl+L, Ctrl+R).
  keepWidgetKeysFirst(this, [this](QObject *watched, QKeyCombination key) {
    return watched == List1 && pagesListTakesKey(key);
  });
  ApplyUserFontToControls(this, 0);
  // Beside the main window, on its right where the screen has room.
  if (QWidget *main = G().frame ? G().frame->frameWidget() : nullptr) {
    const QRect m = main->frameGeometry();
    resize(twipsToPixels(1800), std::max(200, m.height() - twipsToPixels(160)));
    const QRect screen = main->screen() ? main->screen()->availableGeometry() : m;
    const int left = screen.right() > m.right() + width() ? m.right() + twipsToPixels(100) : m.right() - width();
    move(left, m.top() + twipsToPixels(80));
    FitFormIntoWorkArea(main, this);
  }
  ApplyWindowStyle(this);
}

frmShowPagesOfText *frmShowPagesOfText::open(QWidget *parent) {
  static QPointer<frmShowPagesOfText> shown;
  if (shown) shown->close();
  auto *w = dynamic_cast<DocumentWindow *>(ActiveDocument());
  if (!w) return nullptr;
  const int page = w->TXTextControl1->pageAtPosition(w->TXTextControl1->selStart());
  shown = new frmShowPagesOfText(parent);
  shown->Fill();
  shown->List1->setCurrentRow(std::max(0, page - 1));
  shown->show();
  FocusActiveText();
  return shown;
}

void frmShowPagesOfText::Fill() {
  auto *w = dynamic_cast<DocumentWindow *>(ActiveDocument());
  List1->clear();
  if (!w) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  TextControl *t = w->TXTextControl1;
  // A text in draft view is counted in page view and put back as it was.
  const bool draft = t->viewMode() != TextControl::PageView;
  const int caret = t->selStart();
  if (draft) w->ToggleViewMode();
  const int pages = std::max(1, t->currentPages());
  for (int p = 1; p <= pages; ++p) List1->addItem(QLatin1Char(' ') + QString::number(p));
  lblPages->setText(QString::number(pages) + QStringLiteral(" pages"));
  if (draft) {
    w->ToggleViewMode();
    t->setSelStart(caret);
  }
  QApplication::restoreOverrideCursor();
}

void frmShowPagesOfText::Goto() {
  auto *w = dynamic_cast<DocumentWindow *>(ActiveDocument());
  if (!w || List1->currentRow() < 0) return;
  TextControl *t = w->TXTextControl1;
  if (t->viewMode() != TextControl::PageView) w->ToggleViewMode();
  t->setSelStart(t->pageStartPosition(List1->currentRow() + 1));
  t->editor()->ensureCursorVisible();
}

bool frmShowPagesOfText::eventFilter(QObject *watched, QEvent *event) {
  if (watched == List1 && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && k->modifiers() == Qt::NoModifier)
      return Goto(), true;
    if (k->key() == Qt::Key_Escape) return close(), true;
    QWidget *main = G().frame ? G().frame->frameWidget() : nullptr;
    if (DockFormByKey(main, this, k->key(), k->modifiers())) return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::scribe
