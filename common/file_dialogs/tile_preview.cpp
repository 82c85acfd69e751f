#include "common/file_dialogs/tile_preview.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <QClipboard>
#include <QMimeData>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/name_endings.h"
#include "common/file_dialogs/tile_programs_dialog.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/image_file.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh {
namespace {

const QString kTooLarge = QStringLiteral(" [ Large File ]");

}  // namespace

TileContent tileContentFor(const QString &path, bool textTool) {
  if (textTool && endsWithAnyOf(path, {".XLSX"})) return {TileKind::Label, 0, QStringLiteral(" [ Excel File ]")};
  if (endsWithAnyOf(path, {".JPG", ".JPEG", ".BMP", ".ICO", ".JPE", ".PNG", ".GIF", ".TIF"}))
    return {TileKind::Picture, 0, {}};
  if (endsWithAnyOf(path, {".RTF"})) return {TileKind::Text, textformat::Rtf, {}};
  if (endsWithAnyOf(path, {".DOC"})) return {TileKind::Text, textformat::Doc, {}};
  if (endsWithAnyOf(path, {".DOCX"})) return {TileKind::Text, textformat::Docx, {}};
  if (endsWithAnyOf(path, {".XLSX"})) return {TileKind::Text, textformat::Xlsx, {}};
  if (endsWithAnyOf(path, {".HTM", ".HTML", ".XHTML"})) return {TileKind::Text, textformat::Html, {}};
  const struct {
    std::initializer_list<const char *> endings;
    const char *label;
  } labels[] = {
      {{".WAV", ".MP3"}, " [ Sound File ]"},
      {{".PDF"}, " [ PDF File ]"},
      {{".EXE", ".DLL", ".OCX"}, " [ Program File ]"},
      {{".PUB"}, " [ Publisher File ]"},
      {{".XLS"}, " [ Excel File ]"},
      {{".PPT", ".PPTX"}, " [ PowerPoint File ]"},
      {{".DBF", ".ACCDB", ".MDB"}, " [ Database File ]"},
  };
  for (const auto &l : labels)
    if (endsWithAnyOf(path, l.endings)) return {TileKind::Label, 0, QLatin1String(l.label)};
  return {TileKind::Text, textformat::Plain, {}};
}

bool isPreviewableTile(const QString &path, bool textTool) {
  if (textTool)
    return endsWithAnyOf(path, {".JPG", ".BMP", ".JPEG", ".PNG", ".ICO", ".GIF", ".TIF", ".TXT", ".ASC", ".LST", ".RTF",
                                ".DOC", ".DOCX", ".HTM", ".HTML", ".XHTML", ".ASP", ".PHP", ".CGI"});
  return endsWithAnyOf(path, {".JPG", ".BMP", ".JPEG", ".PNG", ".JPE", ".ICO", ".GIF", ".TIF", ".TXT", ".ASC", ".LST",
                            ".RTF", ".DOC", ".DOCX", ".HTM", ".HTML", ".XHTML", ".ASP", ".PHP", ".CGI"});
}

QString tileCaption(const QString &folder, int shownUpTo, int previewable) {
  return QStringLiteral("Folder  ") + QDir::toNativeSeparators(folder) + QStringLiteral("   ( ") +
         QString::number(std::min(shownUpTo, previewable)) + QStringLiteral(" of ") + QString::number(previewable) +
         QStringLiteral(" )");
}

QImage fittedPicture(const QString &path, const QSize &box) {
  // A pipe or a device is no picture: opening a pipe would wait for a
  // writer that never comes.
  if (!QFileInfo(path).isFile()) return QImage();
  QImageReader reader(path);
  reader.setAutoTransform(true);
  const QSize size = reader.size();
  // The reader scales the picture as stored and turns it afterwards: a
  // picture the camera stood on its side is fitted to the box turned.
  const bool sideways = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
  // Shrunk or grown alike: an oversized picture never spills out.
  if (size.isValid() && box.isValid() && !box.isEmpty())
    return readImageAtSize(reader, size.scaled(sideways ? box.transposed() : box, Qt::KeepAspectRatio));
  return reader.read();
}

frmTilePreview::frmTilePreview(QWidget *parent) : frmTilePreview(TilePreviewForm{}, parent) {}

frmTilePreview::frmTilePreview(const TilePreviewForm &form, QWidget *parent) : QDialog(parent), form_(form) {
  Host &host = Host::current();
  auto *bar = new QMenuBar(this);
  ApplyMenuFont(bar);
  mnuExit = bar->addAction(QStringLiteral("E&xit"));
  mnuCentre = bar->addAction(QStringLiteral("Centre scree&n"));
  mnuTop = bar->addAction(QStringLiteral("&Top"));
  mnuUp = bar->addAction(QStringLiteral("&Up"));
  mnuDown = bar->addAction(QStringLiteral("&Down"));
  mnuEdit = bar->addAction(QStringLiteral("&Edit selected file(s)"));
  connect(mnuExit, &QAction::triggered, this, &QDialog::reject);
  connect(mnuCentre, &QAction::triggered, this, &frmTilePreview::CentreScreen);
  connect(mnuTop, &QAction::triggered, this, &frmTilePreview::Top);
  connect(mnuUp, &QAction::triggered, this, &frmTilePreview::Up);
  connect(mnuDown, &QAction::triggered, this, &frmTilePreview::Down);
  connect(mnuEdit, &QAction::triggered, this, &frmTilePreview::EditSelectedFiles);

  auto *grid = new QGridLayout;
  for (int t = 0; t < kTilesPerPage; ++t) {
    auto *cell = new QVBoxLayout;
    // A tile's place on the page stays, also while it shows nothing: the
    // picture and the text share it, one of them at a time.
    auto *place = new QWidget(this);
    auto *stack = new QGridLayout(place);
    stack->setContentsMargins(0, 0, 0, 0);
    auto *image = new QLabel(place);
    image->setAlignment(Qt::AlignCenter);
    image->setMinimumSize(twipsToPixels(1600), twipsToPixels(1200));
    image->setStyleSheet(QStringLiteral("background: white;"));
    image->installEventFilter(this);
    auto *text = new TextControl(place);
    text->setMinimumSize(twipsToPixels(1600), twipsToPixels(1200));
    text->installEventFilter(this);
    for (QObject *child : text->findChildren<QWidget *>()) child->installEventFilter(this);
    auto *check = new QCheckBox(this);
    connect(check, &QCheckBox::toggled, this, [this, t](bool on) {
      if (filling_) return;
      const int entry = pages_.pageStart() + t;
      if (on) ticked_.insert(entry);
      else ticked_.remove(entry);
    });
    QSizePolicy kept = check->sizePolicy();
    kept.setRetainSizeWhenHidden(true);
    check->setSizePolicy(kept);
    stack->addWidget(image, 0, 0);
    stack->addWidget(text, 0, 0);
    cell->addWidget(place, 1);
    cell->addWidget(check);
    grid->addLayout(cell, t / 4, t % 4);
    grid->setRowStretch(t / 4, 1);
    grid->setColumnStretch(t % 4, 1);
    Image.append(image);
    TXTextControl.append(text);
    Check.append(check);
  }
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addLayout(grid);
  restoreWindowPlacement(this, QStringLiteral("TilePreview"), host.mainWindow());
  ApplyWindowStyle(this);

  entries_ = host.value(QStringLiteral("TileSourceFiles")).toStringList();
  host.setValue(QStringLiteral("TileChosenFiles"), QStringList());
  for (const QString &e : entries_) previewable_ += isPreviewableTile(e, form_.textTool) ? 1 : 0;
  pages_ = TilePages(int(entries_.size()));
  FillTiles();
}

void frmTilePreview::showModal(QWidget *parent) {
  frmTilePreview w(parent);
  runModal(w);
}

void frmTilePreview::showModal(const TilePreviewForm &form, QWidget *parent) {
  frmTilePreview w(form, parent);
  runModal(w);
}

void frmTilePreview::CentreScreen() {
  QWidget *chooser = parentWidget();
  if (!form_.textTool || !chooser) {
    CentreFormOnMain(this, 1);
    return;
  }
  if (isMaximized()) showNormal();
  const QRect c = chooser->frameGeometry();
  const int width = c.width() * 95 / 100, height = c.height() * 95 / 100;
  resize(std::max(width, minimumWidth()), std::max(height, minimumHeight()));
  move(c.left() + (c.width() - frameGeometry().width()) / 2, c.top() + (c.height() - frameGeometry().height()) / 2);
}

void frmTilePreview::fillTile(int t, const QString &path) {
  QLabel *image = Image[t];
  TextControl *text = TXTextControl[t];
  TileContent content = tileContentFor(path, form_.textTool);
  const QFileInfo info(path);
  QImage picture;
  if (content.kind == TileKind::Picture) {
    // A broken picture, or one too large to decode, is said so on its tile.
    picture = fittedPicture(path, image->size().expandedTo(image->minimumSize()));
    if (picture.isNull()) content = {TileKind::Label, 0, kUnreadablePictureLabel};
  }
  if (content.kind == TileKind::Picture) {
    image->setPixmap(QPixmap::fromImage(picture));
    image->show();
  } else {
    QString label = content.label;
    if (content.kind == TileKind::Text && info.size() > kTileReadLimit) label = kTooLarge;
    if (!label.isEmpty()) {
      text->setText(QStringLiteral("\r\n") + label + QStringLiteral("\r\n"));
      text->setZoomFactor(100);
    } else if (!info.isFile() || !text->load(path, content.format)) {
      // An unreadable file keeps its name under an empty tile.
      text->setText(QString());
    }
    text->show();
  }
  Check[t]->setText(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
  Check[t]->setChecked(ticked_.contains(pages_.pageStart() + t));
  Check[t]->show();
}

void frmTilePreview::FillTiles() {
  filling_ = true;
  for (int t = 0; t < kTilesPerPage; ++t) {
    Image[t]->hide();
    TXTextControl[t]->hide();
    Check[t]->hide();
    Check[t]->setText(QString());
    Check[t]->setChecked(false);
  }
  const int first = pages_.pageStart();
  const int shown = pages_.pageTileCount();
  for (int t = 0; t < shown; ++t) fillTile(t, entries_[first + t]);
  filling_ = false;
  const QString folder = entries_.isEmpty() ? QDir::currentPath() : QFileInfo(entries_[first < entries_.size() ? first : 0]).path();
  setWindowTitle(tileCaption(folder, first + shown, previewable_));
}

void frmTilePreview::Top() {
  pages_.top();
  FillTiles();
}

void frmTilePreview::Up() {
  if (pages_.pageStart() <= 0) return;
  pages_.up();
  FillTiles();
}

void frmTilePreview::Down() {
  if (pages_.atListEnd()) return;
  pages_.down();
  FillTiles();
}

void frmTilePreview::EditSelectedFiles() {
  if (ticked_.isEmpty()) {
    msgBox(QStringLiteral("No file(s) selected yet !"), mb::OkOnly | mb::Exclamation);
    return;
  }
  QList<int> order(ticked_.begin(), ticked_.end());
  std::sort(order.begin(), order.end());
  QStringList chosen;
  for (int i : order) chosen.append(entries_[i]);
  Host::current().setValue(QStringLiteral("TileChosenFiles"), chosen);
  accept();
}

void frmTilePreview::OpenTileLargeView(int tile) {
  if (tile < 0 || tile >= pages_.pageTileCount()) return;
  Host &h = Host::current();
  if (form_.textTool) {
    const QString path = entries_[pages_.pageStart() + tile];
    h.setValue(QStringLiteral("TileShowFile"), path);
    h.setValue(QStringLiteral("TileFileEdited"), 0);
    if (form_.showLarge) {
      form_.showLarge(this);
    } else {
      TileShowForm show;
      show.textTool = true;
      frmTileShow::showModal(show, this);
    }
    // The picture may have been changed by the program it was handed to.
    if (h.value(QStringLiteral("TileFileEdited")).toInt() == -1 && tileContentFor(path, true).kind == TileKind::Picture) {
      filling_ = true;
      fillTile(tile, path);
      filling_ = false;
    }
    return;
  }
  h.setValue(QStringLiteral("TileShowPath"), entries_[pages_.pageStart() + tile]);
  h.DialogResult = 0;
  frmTileShow::showModal(this);
  if (h.DialogResult == 99) Check[tile]->setChecked(true);
  h.DialogResult = 0;
}

bool frmTilePreview::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
    for (int t = 0; t < kTilesPerPage; ++t) {
      auto *w = qobject_cast<QWidget *>(watched);
      if (w && (w == Image[t] || w == TXTextControl[t] || TXTextControl[t]->isAncestorOf(w))) {
        OpenTileLargeView(t);
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

frmTileShow::frmTileShow(QWidget *parent) : QDialog(parent) {
  Host &h = Host::current();
  const QString path = h.value(QStringLiteral("TileShowPath")).toString();
  setWindowTitle(QDir::toNativeSeparators(path));
  auto *bar = new QMenuBar(this);
  ApplyMenuFont(bar);
  mnuExit = bar->addAction(QStringLiteral("E&xit"));
  mnuEdit = bar->addAction(QStringLiteral("&Select file"));
  QAction *centre = bar->addAction(QStringLiteral("Centre scree&n"));
  connect(mnuExit, &QAction::triggered, this, &QDialog::reject);
  connect(mnuEdit, &QAction::triggered, this, &frmTileShow::SelectFile);
  connect(centre, &QAction::triggered, this, [this] { CentreFormOnMain(this, 1); });
  Image1 = new QLabel(this);
  Image1->setAlignment(Qt::AlignCenter);
  Image1->installEventFilter(this);
  TXTextControl1 = new TextControl(this);
  TXTextControl1->installEventFilter(this);
  for (QObject *child : TXTextControl1->findChildren<QWidget *>()) child->installEventFilter(this);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addWidget(Image1, 1);
  layout->addWidget(TXTextControl1, 1);
  if (parent) {
    // Over the window of the tiles (it stands where the open dialog
    // does): three quarters of its size, an eighth in from its corner,
    // and inside the work area.
    const TwipsRect over = placementOf(parent->window());
    applyPlacement(this, {over.left + over.width / 8, over.top + over.height / 8, over.width * 3 / 4,
                          over.height * 3 / 4});
    FitFormIntoWorkArea(h.mainWindow() ? h.mainWindow() : parent->window(), this);
  } else {
    // Three quarters of the work area, and never off the screen.
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    resize(work.width() * 3 / 4, work.height() * 3 / 4);
    move(work.center() - rect().center());
  }
  ApplyWindowStyle(this);
  const TileContent content = tileContentFor(path);
  if (content.kind == TileKind::Picture) {
    TXTextControl1->hide();
    const QImage picture = fittedPicture(path, size() - QSize(40, 80));
    Image1->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
  } else {
    Image1->hide();
    const int format = content.kind == TileKind::Label ? textformat::Plain : content.format;
    if (QFileInfo(path).size() > 50 * kTileReadLimit || !TXTextControl1->load(path, format))
      TXTextControl1->setText(QString());
  }
}

void frmTileShow::showModal(QWidget *parent) {
  frmTileShow w(parent);
  runModal(w);
}

void frmTileShow::SelectFile() {
  Host::current().DialogResult = 99;
  accept();
}

namespace {
constexpr long kGreyPage = 14277081;  // 0xD9D9D9
}  // namespace

int tileProgramRowFor(const QString &path) {
  if (endsWithAnyOf(path, {".JPG", ".JPEG", ".BMP", ".JPE", ".PNG", ".GIF", ".TIF"})) return 3;
  if (endsWithAnyOf(path, {".RTF"})) return 1;
  if (endsWithAnyOf(path, {".DOC", ".DOCX"})) return 4;
  if (endsWithAnyOf(path, {".HTM", ".HTML", ".XHTML", ".ASP", ".PHP", ".CGI"})) return 2;
  if (endsWithAnyOf(path, {".WAV", ".MP3"})) return 0;
  if (endsWithAnyOf(path, {".DBF"})) return -1;
  return 5;
}

frmTileShow::frmTileShow(const TileShowForm &form, QWidget *parent) : QDialog(parent), form_(form), fileManager_(true) {
  setObjectName(QStringLiteral("frmTileShow"));
  auto *bar = new QMenuBar(this);
  bar->setObjectName(QStringLiteral("OfficeMenu1"));
  ApplyMenuFont(bar);
  mnuExit = bar->addAction(QStringLiteral("E&xit"));
  connect(mnuExit, &QAction::triggered, this, &QDialog::reject);
  if (form_.textTool) {
    mnuEnlarge = bar->addAction(QStringLiteral("E&nlarge"));
    mnuReduce = bar->addAction(QStringLiteral("&Reduce"));
    mnuEdit = bar->addAction(QStringLiteral("&External edit"));
    mnuPrograms = bar->addAction(QStringLiteral("&Programs"));
    connect(mnuEnlarge, &QAction::triggered, this, &frmTileShow::Enlarge);
    connect(mnuReduce, &QAction::triggered, this, &frmTileShow::Reduce);
    connect(mnuEdit, &QAction::triggered, this, &frmTileShow::ExternalEdit);
  } else {
    mnuClipboard = bar->addAction(QStringLiteral("&To clipboard"));
    mnuPrograms = bar->addAction(QStringLiteral("&Programs"));
    mnuChooseProgram = bar->addAction(QStringLiteral("&Choose program"));
    mnuEdit = bar->addAction(QStringLiteral("&Edit"));
    connect(mnuClipboard, &QAction::triggered, this, &frmTileShow::ToClipboard);
    connect(mnuChooseProgram, &QAction::triggered, this, &frmTileShow::ChooseProgram);
    connect(mnuEdit, &QAction::triggered, this, &frmTileShow::EditFile);
    mnuClipboard->setEnabled(false);
  }
  connect(mnuPrograms, &QAction::triggered, this, [this] { ShowTilePrograms(this, form_.textTool); });
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("ImageKit1"));
  Image1->setAlignment(Qt::AlignCenter);
  Image1->setFocusPolicy(Qt::StrongFocus);
  Image1->installEventFilter(this);
  lblTextLeftMargin = new QWidget(this);
  lblTextLeftMargin->setObjectName(QStringLiteral("lblTextLeftMargin"));
  lblTextLeftMargin->setFixedWidth(32);
  lblTextLeftMargin->setAutoFillBackground(true);
  TXTextControl1 = new TextControl(this);
  TXTextControl1->installEventFilter(this);
  for (QObject *child : TXTextControl1->findChildren<QWidget *>()) child->installEventFilter(this);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addWidget(Image1, 1);
  auto *textRow = new QHBoxLayout;
  textRow->setContentsMargins(0, 0, 0, 0);
  textRow->addWidget(lblTextLeftMargin);
  textRow->addWidget(TXTextControl1, 1);
  layout->addLayout(textRow, 1);
  if (!form_.textTool) {
    const QRect work = (parent ? parent->screen() : QGuiApplication::primaryScreen())->availableGeometry();
    resize(work.width() * 3 / 4, work.height() * 3 / 4);
    move(work.center() - rect().center());
  }
  ApplyWindowStyle(this);
  ShowFile();
}

void frmTileShow::placeTextToolWindow(bool picture) {
  const QRect work = (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())->availableGeometry();
  if (enlarged_) {
    setGeometry(work);
    return;
  }
  // A picture gets three quarters of the work area, any other file ten
  // twelfths, centred.
  const int part = picture ? 9 : 10, whole = 12;
  resize(work.width() * part / whole, work.height() * part / whole);
  move(work.left() + (work.width() - width()) / 2, work.top() + (work.height() - height()) / 2);
}

void frmTileShow::Enlarge() {
  if (enlarged_) return;
  enlarged_ = true;
  ShowFile();
}

void frmTileShow::Reduce() {
  if (!enlarged_) return;
  enlarged_ = false;
  ShowFile();
}

int textToolTileProgramRowFor(const QString &path) {
  if (endsWithAnyOf(path, {".JPG", ".BMP", ".GIF", ".TIF"})) return 3;
  if (endsWithAnyOf(path, {".TXT", ".ASC", ".RTF"})) return 1;
  if (endsWithAnyOf(path, {".DOC"})) return 4;
  if (endsWithAnyOf(path, {".HTM", ".HTML", ".XHTML", ".ASP", ".PHP", ".CGI"})) return 2;
  return 5;
}

void frmTileShow::ExternalEdit() {
  QApplication::processEvents();
  const QString program = tileProgram(textToolTileProgramRowFor(ShownPath));
  // A bare name is the program on PATH, never a file of the folder shown;
  // the path is one argument of its own, which no shell reads.
  startUserProgramWith(program, ShownPath);
  // Whatever came of it, the caller reads the file again.
  Host::current().setValue(QStringLiteral("TileFileEdited"), -1);
  ShowFile();
}

bool frmTileShow::textToolKey(QObject *watched, QKeyEvent *k) {
  if (watched == Image1 || (k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
  const int key = k->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) return ExternalEdit(), true;
  if (key == Qt::Key_Escape) return reject(), true;
  return false;
}

void frmTileShow::showModal(const TileShowForm &form, QWidget *parent) {
  frmTileShow w(form, parent);
  runModal(w);
}

void frmTileShow::ShowFile() {
  QApplication::processEvents();
  const QString file = Host::current().value(QStringLiteral("TileShowFile")).toString();
  ShownPath = file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\')) ? file : QDir::current().filePath(file);
  Image1->hide();
  TXTextControl1->hide();
  lblTextLeftMargin->hide();
  if (pageView) {
    pageView->deleteLater();
    pageView = nullptr;
  }
  if (mnuClipboard) mnuClipboard->setEnabled(false);
  // The text row is a layout of its own: emptied by hidden widgets it keeps
  // its share of the height unless its stretch is taken back.
  const auto textRowStretch = [this](int stretch) {
    auto *box = static_cast<QBoxLayout *>(layout());
    for (int i = 0; i < box->count(); ++i)
      if (QLayout *row = box->itemAt(i)->layout()) box->setStretchFactor(row, stretch);
  };
  textRowStretch(1);
  const bool isPicture = endsWithAnyOf(ShownPath, {".JPG", ".JPEG", ".BMP", ".JPE", ".GIF", ".ICO", ".PNG", ".TIF"});
  if (form_.textTool) placeTextToolWindow(isPicture);
  const auto showText = [this](int format) {
    TXTextControl1->show();
    lblTextLeftMargin->show();
    // A file that cannot be loaded leaves the viewer empty.
    if (QFileInfo(ShownPath).size() > 50 * kTileReadLimit || !TXTextControl1->load(ShownPath, format))
      TXTextControl1->setText(QString());
    if (mnuClipboard) mnuClipboard->setEnabled(true);
  };
  const bool page = endsWithAnyOf(ShownPath, {".PDF", ".HTM", ".HTML", ".XHTML", ".ASP", ".PHP", ".CGI"});
  if (isPicture) {
    QSize box = size() - QSize(40, 80);
    // The text tool's reduced view wraps the picture in a window of its
    // own, centred in the work area: the picture at its own size when it
    // fits three quarters of the work area, else shrunk in proportion to
    // fit.  Enlarged, it fills the work area in proportion.
    const bool wrap = form_.textTool && !enlarged_;
    const QSize margin(twipsToPixels(1160), twipsToPixels(1360));
    if (wrap) {
      // Only a file is asked for its size: a pipe would hold the reader.
      const QSize own = QFileInfo(ShownPath).isFile() ? QImageReader(ShownPath).size() : QSize();
      const QSize room = (size() - margin).expandedTo(QSize(1, 1));
      if (own.isValid())
        box = own.width() <= room.width() && own.height() <= room.height() ? own : own.scaled(room, Qt::KeepAspectRatio);
    }
    const QImage picture = fittedPicture(ShownPath, box);
    Image1->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
    if (wrap && !picture.isNull()) {
      const QRect work =
          (parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())->availableGeometry();
      resize(picture.size() + margin);
      move(work.left() + (work.width() - width()) / 2, work.top() + (work.height() - height()) / 2);
    }
    // A picture that cannot be shown says so.
    Image1->setText(picture.isNull() ? kUnreadablePictureLabel.trimmed() : QString());
    Image1->show();
    Image1->setFocus();
    if (mnuClipboard) mnuClipboard->setEnabled(!picture.isNull());
  } else if (page && form_.pageViewer) {
    pageView = form_.pageViewer(this, ShownPath);
    if (pageView) {
      static_cast<QBoxLayout *>(layout())->insertWidget(1, pageView, 1);
      textRowStretch(0);
      pageView->show();
      pageView->setFocus();
    }
  } else if (endsWithAnyOf(ShownPath, {".DOCX"})) {
    showText(textformat::Docx);
  } else if (endsWithAnyOf(ShownPath, {".DOC"})) {
    showText(textformat::Doc);
  } else if (endsWithAnyOf(ShownPath, {".RTF"})) {
    showText(textformat::Rtf);
  } else if (endsWithAnyOf(ShownPath, {".XLSX"})) {
    showText(textformat::Xlsx);
  } else {
    showText(textformat::Plain);
  }
  if (!TXTextControl1->isHidden()) TXTextControl1->setFocus();
  SetCaption();
}

void frmTileShow::SetCaption() { setWindowTitle(ShownPath); }

void frmTileShow::ToClipboard() {
  if (!Image1->isHidden()) {
    // The picture as it is seen (a camera's turn applied), at its own size.
    const QImage picture = fittedPicture(ShownPath, QSize());
    if (picture.isNull()) return;
    QApplication::clipboard()->setImage(picture);
    if (form_.tellImageInClipboard) form_.tellImageInClipboard(this);
    return;
  }
  if (!TXTextControl1->isHidden()) {
    // The whole text, as rich text and as plain text, whatever part of it
    // the user has selected; the caret goes back where it was.
    const int caret = TXTextControl1->selStart();
    TXTextControl1->selectAll();
    auto *data = new QMimeData;
    data->setData(QStringLiteral("text/rtf"), TXTextControl1->rtfSelText());
    data->setText(TXTextControl1->text());
    TXTextControl1->setSelStart(caret);
    TXTextControl1->setSelLength(0);
    QApplication::clipboard()->setMimeData(data);
    TellPasteFromClipboard();
  }
}

void frmTileShow::EditFile() {
  QApplication::processEvents();
  Host &h = Host::current();
  const int row = tileProgramRowFor(ShownPath);
  if (row == 0) {
    if (form_.playSound) form_.playSound(ShownPath);
    if (form_.recordOpened) form_.recordOpened(ShownPath);
  } else if (row == -1) {
    RunSuiteProgram(QStringLiteral("C:\\Drive_G\\Varnholt\\VH_Vault\\VH_Vault.exe"), ShownPath);
  } else {
    // A program missing or refused leaves the setting as it was and the
    // caller's view unreloaded: nothing was handed on.
    if (!startUserProgramWith(tileProgram(row), ShownPath)) return;
    if (form_.recordOpened) form_.recordOpened(ShownPath);
  }
  h.setValue(QStringLiteral("TileFileEdited"), -1);
  ShowFile();
}

void frmTileShow::ChooseProgram() {
  const QString kept = QDir::currentPath();
  if (OpenFileWithChosenProgram(ShownPath) && form_.recordOpened) form_.recordOpened(ShownPath);
  QDir::setCurrent(kept);
}

bool frmTileShow::fileManagerKey(QObject *watched, QKeyEvent *k) {
  const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
  const int key = k->key();
  if (mods == Qt::NoModifier) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) return EditFile(), true;
    if (key == Qt::Key_Escape || key == Qt::Key_Backspace) return reject(), true;
  }
  if (watched == Image1 || key != Qt::Key_F3) return false;
  if (mods == Qt::ControlModifier) {
    TXTextControl1->setControlChars(!TXTextControl1->controlChars());
    return true;
  }
  if (mods == Qt::AltModifier) {
    const int mode = TXTextControl1->viewMode();
    QPalette p = palette();
    if (mode == 0) {
      p.setColor(QPalette::Window, colourFromValue(kGreyPage));
      setPalette(p);
      lblTextLeftMargin->hide();
      TXTextControl1->setViewMode(2);
    } else if (mode == 2) {
      p.setColor(QPalette::Window, Qt::white);
      setPalette(p);
      lblTextLeftMargin->show();
      TXTextControl1->setViewMode(0);
    }
    return true;
  }
  return false;
}

bool frmTileShow::eventFilter(QObject *watched, QEvent *event) {
  if (fileManager_) {
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) return reject(), true;
    if (event->type() == QEvent::KeyPress && form_.textTool) {
      // Pictures and web pages take no keys.
      if (textToolKey(watched, static_cast<QKeyEvent *>(event))) return true;
      return QDialog::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress && fileManagerKey(watched, static_cast<QKeyEvent *>(event))) return true;
    return QDialog::eventFilter(watched, event);
  }
  if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) return reject(), true;
  if (event->type() == QEvent::KeyPress && watched != Image1) {
    const auto *k = static_cast<QKeyEvent *>(event);
    if (k->modifiers() == Qt::NoModifier) {
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space)
        return SelectFile(), true;
      if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_Backspace) return reject(), true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
