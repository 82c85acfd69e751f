#include "file_manager/previews/tile_view.h"
#include "file_manager/previews/image_processor.h"
#include "file_manager/previews/image_windows.h"
#include "common/platform/system/wildcard.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QShowEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {
namespace {

const QString kTilePlace = QStringLiteral("TileView");
constexpr int kTileMarginTwips = 120;
constexpr int kTileMinWidthTwips = 2000, kTileMinHeightTwips = 1600;

// Rounding half to even, as the layout's numbers are meant.
int roundHalfEven(double v) { return int(std::nearbyint(v)); }

QPointer<frmTilePreview> &openTileView() {
  static QPointer<frmTilePreview> window;
  return window;
}

}  // namespace

TileLayout layOutTiles(int SW, int SH) {
  TileLayout out;
  const int a = roundHalfEven(SH - 1100);
  const int h = roundHalfEven((SH - 1100) / 3.0 / 64 * 62);
  const int w = roundHalfEven(SW / 4.0 / 58 * 55);
  const int tops[3] = {160, roundHalfEven(a / 3.0 + 500), roundHalfEven(a / 3.0 * 2 + 820)};
  const int lefts[4] = {220, roundHalfEven(SW / 4.0 + 160), roundHalfEven(SW / 4.0 * 2 + 100), roundHalfEven(SW / 4.0 * 3 + 40)};
  for (int k = 0; k < kTilesPerPage; ++k) {
    const QRect picture(lefts[k % 4], tops[k / 4], w, h);
    out.pictures << picture;
    out.checks << QRect(picture.left(), picture.top() + picture.height() + 40, picture.width(), 285);
  }
  return out;
}

QString tileExitQuestion(int marked) {
  return QStringLiteral("There are ") + QString::number(marked) +
         QStringLiteral(" selected files.\r\n\r\nDo you still wish to exit this level? \r\n");
}

frmTilePreview::frmTilePreview(const QString &folder, const QStringList &names, QWidget *mainWindow)
    : QDialog(mainWindow), folder_(folder), names_(names), main_(mainWindow) {
  setObjectName(QStringLiteral("frmTilePreview"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto *bar = new QMenuBar(this);
  bar->setObjectName(QStringLiteral("OfficeMenu1"));
  ApplyMenuFont(bar);
  mnuExit = bar->addAction(QStringLiteral("E&xit"));
  mnuHelp = bar->addAction(QStringLiteral("&Help"));
  mnuTop = bar->addAction(QStringLiteral("&Top"));
  mnuUp = bar->addAction(QStringLiteral("&Up"));
  mnuDown = bar->addAction(QStringLiteral("&Down"));
  mnuCentreWindow = bar->addAction(QStringLiteral("Centre &window"));
  QMenu *files = bar->addMenu(QStringLiteral("&Files"));
  mnuDelete = files->addAction(QStringLiteral("De&lete selected files"));
  mnuCopy = files->addAction(QStringLiteral("&Copy selected files"));
  mnuRemoveMarking = files->addAction(QStringLiteral("De&select files"));
  RotateSelectedFiles = files->addAction(QStringLiteral("&Rotate images"));
  mnuBackground = files->addAction(QStringLiteral("Set as &wallpaper"));
  mnuWhichViewer = files->addAction(QStringLiteral("Which &viewer"));
  connect(mnuExit, &QAction::triggered, this, &QWidget::close);
  connect(mnuHelp, &QAction::triggered, this, [this] {
    msgBox(QStringLiteral("Ctrl + Mouse click deposits file path + name in Windows clipboard."), mb::OkOnly | mb::Information,
           QString(), this);
  });
  connect(mnuTop, &QAction::triggered, this, [this] { FillTiles(36); });
  connect(mnuUp, &QAction::triggered, this, [this] {
    if (pages_.pageStart() > 0) FillTiles(33);
  });
  connect(mnuDown, &QAction::triggered, this, [this] {
    if (!pages_.atListEnd()) FillTiles(34);
  });
  connect(mnuCentreWindow, &QAction::triggered, this, &frmTilePreview::CentreWindow);
  // The other commands on marked files and a click on a tile are not built yet.
  for (QAction *a : {mnuDelete, mnuCopy, mnuRemoveMarking, mnuBackground, mnuWhichViewer})
    connect(a, &QAction::triggered, this, [] { ShowOptionNotAvailable(); });
  connect(RotateSelectedFiles, &QAction::triggered, this, [this] { RotateMarkedImages(); });

  area_ = new QWidget(this);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setMenuBar(bar);
  layout->addWidget(area_, 1);
  lstMarkedFiles = new QListWidget(this);
  lstMarkedFiles->setObjectName(QStringLiteral("lstMarkedFiles"));
  lstMarkedFiles->setSelectionMode(QAbstractItemView::MultiSelection);
  lstMarkedFiles->hide();
  for (int k = 0; k < kTilesPerPage; ++k) {
    const QString n = QString::number(k + 1);
    auto *image = new QLabel(area_);
    image->setObjectName(QStringLiteral("Image") + n);
    image->setAlignment(Qt::AlignCenter);
    image->setScaledContents(false);
    image->installEventFilter(this);
    auto *margin = new QLabel(area_);
    margin->setObjectName(QStringLiteral("leftMargin") + n);
    margin->setAutoFillBackground(true);
    auto *text = new TextControl(area_);
    text->setObjectName(QStringLiteral("TXTextControl") + n);
    text->installEventFilter(this);
    for (QObject *child : text->findChildren<QWidget *>()) child->installEventFilter(this);
    auto *check = new QCheckBox(area_);
    check->setObjectName(QStringLiteral("Check") + n);
    connect(check, &QCheckBox::toggled, this, [this, check](bool on) {
      if (!filling_) markName(check->text(), on);
    });
    Image << image;
    leftMargin << margin;
    TXTextControl << text;
    Check << check;
  }
  pictures_ = QList<QImage>(kTilesPerPage);
  setMinimumSize(twipsToPixels(kTileMinWidthTwips), twipsToPixels(kTileMinHeightTwips));
  resize(twipsToPixels(12000), twipsToPixels(9000));
  restoreWindowPlacement(this, kTilePlace, mainWindow);
  ApplyWindowStyle(this);

  for (const QString &name : names_) {
    lstMarkedFiles->addItem(name);
    if (isPreviewableTile(name)) ++PreviewableCount;
  }
  pages_ = TilePages(int(names_.size()));
}

frmTilePreview *frmTilePreview::current() { return openTileView(); }

frmTilePreview *frmTilePreview::showModeless(frmFileManager &main) {
  if (frmTilePreview *open = openTileView()) {
    open->raise();
    open->activateWindow();
    return open;
  }
  QStringList names;
  for (int i = 0; i < main.listModel->rowCount(); ++i) names << main.listModel->row(i).name;
  auto *window = new frmTilePreview(main.txtFullPath->text(), names, &main);
  openTileView() = window;
  window->show();
  window->activateWindow();
  return window;
}

void frmTilePreview::RotateMarkedImages() {
  QStringList files;
  const QStringList pictures = splitPatterns(imageListPattern());
  for (int i = 0; i < lstMarkedFiles->count(); ++i) {
    const QListWidgetItem *item = lstMarkedFiles->item(i);
    if (item->isSelected() && matchesPatterns(item->text(), pictures)) files << QDir(folder_).filePath(item->text());
  }
  if (files.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  const int code = frmRotateInfo::ask(int(files.size()), this);
  if (code <= 0) return;
  rotateFiles(files, code, 90, this);
  FillTiles(999);
}

void frmTilePreview::markName(const QString &name, bool on) {
  for (int i = 0; i < lstMarkedFiles->count(); ++i)
    if (lstMarkedFiles->item(i)->text() == name) lstMarkedFiles->item(i)->setSelected(on);
}

int frmTilePreview::markedCount() const {
  int n = 0;
  for (int i = 0; i < lstMarkedFiles->count(); ++i) {
    const QListWidgetItem *item = lstMarkedFiles->item(i);
    QString text = item->text();
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    if (item->isSelected() && !text.isEmpty()) ++n;
  }
  return n;
}

void frmTilePreview::fillTile(int k, const QString &name) {
  // Read by its full path: the main window may list another folder now.
  const QString path = QDir(folder_).filePath(name);
  const TileContent content = tileContentFor(name);
  if (content.kind == TileKind::Picture) {
    pictures_[k] = fittedPicture(path, Image[k]->size());
    Image[k]->setPixmap(pictures_[k].isNull() ? QPixmap() : QPixmap::fromImage(pictures_[k]));
    Image[k]->show();
  } else {
    TextControl *text = TXTextControl[k];
    const QFileInfo info(path);
    QString label = content.label;
    if (content.kind == TileKind::Text && info.size() > kTileReadLimit) label = QStringLiteral(" [ Large File ]");
    if (!label.isEmpty()) {
      text->setText(QStringLiteral("\r\n") + label + QStringLiteral("\r\n"));
      text->setZoomFactor(100);
    } else if (!info.isFile() || !text->load(path, content.format)) {
      text->setText(QString());
    }
    leftMargin[k]->show();
    text->show();
  }
  Check[k]->setText(name);
  Check[k]->show();
}

void frmTilePreview::FillTiles(int step) {
  switch (step) {
    case 36: pages_.top(); break;
    case 33: pages_.up(); break;
    case 34: pages_.down(); break;
    case 999: break;
    default: return;
  }
  filling_ = true;
  for (int k = 0; k < kTilesPerPage; ++k) {
    Image[k]->hide();
    Image[k]->clear();
    pictures_[k] = QImage();
    TXTextControl[k]->hide();
    leftMargin[k]->hide();
    Check[k]->hide();
    Check[k]->setText(QString());
    Check[k]->setChecked(false);
  }
  const int first = pages_.pageStart();
  const int shown = std::max(0, pages_.pageTileCount());
  for (int k = 0; k < shown; ++k) fillTile(k, names_.at(first + k));
  setWindowTitle(tileCaption(folder_, first + shown, PreviewableCount));
  // The marks outlive the paging.
  for (int k = 0; k < shown; ++k)
    for (int i = 0; i < lstMarkedFiles->count(); ++i)
      if (lstMarkedFiles->item(i)->isSelected() && lstMarkedFiles->item(i)->text() == Check[k]->text())
        Check[k]->setChecked(true);
  filling_ = false;
}

void frmTilePreview::LayOutTiles() {
  const TileLayout l = layOutTiles(pixelsToTwips(area_->width()), pixelsToTwips(area_->height()));
  for (int k = 0; k < kTilesPerPage; ++k) {
    const QRect picture = twipsToPixels(l.pictures.at(k));
    Image[k]->setGeometry(picture);
    const int margin = twipsToPixels(kTileMarginTwips);
    leftMargin[k]->setGeometry(picture.left(), picture.top(), margin, picture.height());
    TXTextControl[k]->setGeometry(picture.left() + margin, picture.top(), std::max(0, picture.width() - margin), picture.height());
    Check[k]->setGeometry(twipsToPixels(l.checks.at(k)));
    // A picture follows its tile without being read again.
    if (!pictures_[k].isNull())
      Image[k]->setPixmap(QPixmap::fromImage(pictures_[k].scaled(picture.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  }
}

void frmTilePreview::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The first page is read once the tiles have their shown size.
  if (!shownOnce_) {
    shownOnce_ = true;
    LayOutTiles();
    FillTiles(999);
  }
}

void frmTilePreview::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  LayOutTiles();
}

void frmTilePreview::CentreWindow() {
  if (!main_) return;
  const QRect m = main_->frameGeometry();
  const int h = m.height() * 95 / 100, w = m.width() * 95 / 100;
  resize(w, h);
  move(m.left() + (m.width() - w) / 2, m.top() + (m.height() - h) / 2);
}

void frmTilePreview::closeEvent(QCloseEvent *event) {
  const int marked = markedCount();
  const bool stay =
      marked > 0 && msgBox(tileExitQuestion(marked), mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes;
  // The place is kept also when the window stays.
  saveWindowPlacement(this, kTilePlace);
  if (stay) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

bool frmTilePreview::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
    auto *w = qobject_cast<QWidget *>(watched);
    for (int k = 0; k < kTilesPerPage; ++k)
      if (w && (w == Image[k] || w == TXTextControl[k] || TXTextControl[k]->isAncestorOf(w))) {
        // Opening a tile is not built yet.
        ShowOptionNotAvailable();
        return true;
      }
  }
  return QDialog::eventFilter(watched, event);
}

void installTileViewCommands(frmFileManager &main) {
  main.commands.provide(QStringLiteral("Tile vie&w files   ( Alt-T )"), [&main] {
    if (main.warnTreeOnly()) return;
    frmTilePreview::showModeless(main);
  });
}

}  // namespace vh::shelver
