#include "file_manager/previews/tile_view.h"
#include "file_manager/previews/image_processor.h"
#include "file_manager/previews/image_windows.h"
#include "common/platform/system/wildcard.h"
#include "file_manager/previews/copy_target_window.h"
#include "file_manager/previews/preview_programs.h"
#include "file_manager/previews/wallpaper_database.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QShowEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/host.h"
#include "common/core/recycle_bin.h"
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
// Settings lines: pictures to the user's image editor, and "Which &viewer".
constexpr int kLineImagesWithEditor = 146, kLineInternalViewer = 241;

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

frmTilePreview::frmTilePreview(const QString &folder, const QStringList &names, QWidget *mainWindow,
                               const QList<bool> &reachable)
    : QDialog(mainWindow), folder_(folder), names_(names), reachable_(reachable), main_(mainWindow),
      manager_(dynamic_cast<frmFileManager *>(mainWindow)) {
  std::fill(std::begin(tileEntry_), std::end(tileEntry_), -1);
  if (reachable_.size() != names_.size()) {
    reachable_.clear();
    for (const QString &name : names_) reachable_ << nameReachesItsEntry(folder_, name);
  }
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
  connect(mnuDelete, &QAction::triggered, this, [this] { DeleteSelectedFiles(); });
  connect(mnuCopy, &QAction::triggered, this, [this] { CopySelectedFiles(); });
  connect(mnuRemoveMarking, &QAction::triggered, this, [this] { RemoveMarking(); });
  connect(RotateSelectedFiles, &QAction::triggered, this, [this] { RotateMarkedImages(); });
  connect(mnuBackground, &QAction::triggered, this, [this] { SetAsWallpaper(); });
  connect(mnuWhichViewer, &QAction::triggered, this, [this] { WhichViewer(); });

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
    // A page's pictures come from its own folder, whatever folder the main
    // window has gone on to.
    text->setViewImagePath(folder_);
    text->installEventFilter(this);
    for (QObject *child : text->findChildren<QWidget *>()) child->installEventFilter(this);
    auto *check = new QCheckBox(area_);
    check->setObjectName(QStringLiteral("Check") + n);
    connect(check, &QCheckBox::toggled, this, [this, k](bool on) {
      if (!filling_) markName(tileName(k), on);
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
  for (int i = 0; i < lstMarkedFiles->count(); ++i)
    if (!reachable_.at(i)) lstMarkedFiles->item(i)->setFlags(Qt::NoItemFlags);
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
  QList<bool> reachable;
  for (int i = 0; i < main.listModel->rowCount(); ++i) {
    names << main.listModel->row(i).name;
    reachable << main.listModel->row(i).nameReachable();
  }
  auto *window = new frmTilePreview(main.dirList, names, &main, reachable);
  openTileView() = window;
  window->show();
  window->activateWindow();
  return window;
}

QStringList frmTilePreview::selectedNames() const {
  QStringList names;
  for (int i = 0; i < lstMarkedFiles->count(); ++i) {
    const QListWidgetItem *item = lstMarkedFiles->item(i);
    if (item->isSelected() && entryReachable(i) && !item->text().trimmed().isEmpty()) names << item->text();
  }
  return names;
}

void frmTilePreview::RotateMarkedImages() {
  // The command belongs to a page of pictures: with a text or an empty
  // first tile it does nothing, whatever is marked elsewhere.
  if (Image[0]->isHidden()) return;
  QStringList files;
  const QStringList pictures = splitPatterns(imageListPattern());
  const QStringList selected = selectedNames();
  for (const QString &name : selected)
    if (matchesPatterns(name, pictures)) files << QDir(folder_).filePath(name);
  if (selected.isEmpty()) {
    msgBox(QStringLiteral("No files selected!"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  // Marked files that are no pictures give the turn nothing to do.
  if (files.isEmpty()) {
    msgBox(QStringLiteral("No image among the selected files!"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const int code = frmRotateInfo::ask(int(files.size()), this);
  if (code <= 0) return;
  rotateFiles(files, code, 90, this);
  FillTiles(999);
}

// A name whose bytes the system's encoding cannot give back stands for
// another file, or none: its entry is never marked.
void frmTilePreview::markName(const QString &name, bool on) {
  for (int i = 0; i < lstMarkedFiles->count(); ++i)
    if (entryReachable(i) && lstMarkedFiles->item(i)->text() == name) lstMarkedFiles->item(i)->setSelected(on);
}

QString frmTilePreview::tileName(int k) const {
  const int entry = k >= 0 && k < kTilesPerPage ? tileEntry_[k] : -1;
  return entry >= 0 && entry < names_.size() ? names_.at(entry) : QString();
}

bool frmTilePreview::entryReachable(int entry) const {
  return entry >= 0 && entry < reachable_.size() && reachable_.at(entry);
}

int frmTilePreview::markedCount() const {
  int n = 0;
  for (int i = 0; i < lstMarkedFiles->count(); ++i) {
    const QListWidgetItem *item = lstMarkedFiles->item(i);
    QString text = item->text();
    while (text.endsWith(QLatin1Char(' '))) text.chop(1);
    if (item->isSelected() && entryReachable(i) && !text.isEmpty()) ++n;
  }
  return n;
}

void frmTilePreview::fillTile(int k, int entry) {
  const QString &name = names_.at(entry);
  tileEntry_[k] = entry;
  // Read by its full path: the main window may list another folder now.
  const QString path = QDir(folder_).filePath(name);
  const TileContent content = tileContentFor(name);
  if (!entryReachable(entry)) {
    // Its stand-in characters would read another file: nothing is read,
    // and the box cannot be ticked.
    TXTextControl[k]->setText(QStringLiteral("\r\n [ Name not valid in the system's encoding ]\r\n"));
    TXTextControl[k]->setZoomFactor(100);
    leftMargin[k]->show();
    TXTextControl[k]->show();
  } else if (content.kind == TileKind::Picture) {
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
  // An "&" in a name is shown as it stands, not taken for a key.
  Check[k]->setText(QString(name).replace(QLatin1Char('&'), QStringLiteral("&&")));
  Check[k]->setEnabled(entryReachable(entry));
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
    tileEntry_[k] = -1;
    Check[k]->setChecked(false);
  }
  const int first = pages_.pageStart();
  const int shown = std::max(0, pages_.pageTileCount());
  for (int k = 0; k < shown; ++k) fillTile(k, first + k);
  setWindowTitle(tileCaption(folder_, first + shown, PreviewableCount));
  // The marks outlive the paging.
  for (int k = 0; k < shown; ++k)
    for (int i = 0; i < lstMarkedFiles->count(); ++i)
      if (entryReachable(first + k) && lstMarkedFiles->item(i)->isSelected() &&
          lstMarkedFiles->item(i)->text() == tileName(k))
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

QRect centredTileFrame(const QRect &mainFrame) {
  const int h = int(std::lround(mainFrame.height() / 10.0 * 9.5)), w = int(std::lround(mainFrame.width() / 10.0 * 9.5));
  return QRect(mainFrame.left() + (mainFrame.width() - w) / 2, mainFrame.top() + (mainFrame.height() - h) / 2, w, h);
}

void frmTilePreview::CentreWindow() {
  if (!main_) return;
  // Both sizes are the windows' outer ones, frames and title bars included.
  const QRect frame = centredTileFrame(main_->frameGeometry());
  const QSize decorations = frameGeometry().size() - size();
  resize(frame.size() - decorations);
  move(frame.topLeft());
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
  // The dialog's own closing rejects it; that reject is the closing itself.
  closing_ = true;
  QDialog::closeEvent(event);
  closing_ = false;
}

void frmTilePreview::reject() {
  if (closing_) {
    QDialog::reject();
    return;
  }
  close();
}

bool frmTilePreview::eventFilter(QObject *watched, QEvent *event) {
  const auto onlyCtrl = [](Qt::KeyboardModifiers m) {
    return (m & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::ControlModifier;
  };
  const auto tileOf = [this, watched](bool textOnly) {
    auto *w = qobject_cast<QWidget *>(watched);
    for (int k = 0; w && k < kTilesPerPage; ++k)
      if ((!textOnly && w == Image[k]) || w == TXTextControl[k] || TXTextControl[k]->isAncestorOf(w)) return k;
    return -1;
  };
  // A text tile's menu comes with the right button's press: with Ctrl the
  // button takes the path instead.
  if (event->type() == QEvent::ContextMenu && onlyCtrl(static_cast<QContextMenuEvent *>(event)->modifiers())) {
    if (const int k = tileOf(true); k >= 0) {
      TileClicked(k, Qt::ControlModifier);
      return true;
    }
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    const auto *mouse = static_cast<QMouseEvent *>(event);
    // Ctrl with any button takes the path; only the left button opens.
    if (mouse->button() == Qt::LeftButton || onlyCtrl(mouse->modifiers())) {
      if (const int k = tileOf(false); k >= 0) {
        TileClicked(k, mouse->modifiers());
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmTilePreview::DeleteSelectedFiles() {
  const QStringList selected = selectedNames();
  if (selected.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  if (msgBox(QStringLiteral("Delete ") + QString::number(selected.size()) + QStringLiteral(" selected files ?\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  QStringList failures;
  QStringList trashed;
  // Many files take a while: the run shows how far it has got, and the
  // files Esc leaves unreached keep their tiles and marks.
  runTrashSteps(int(selected.size()), kTrashProgressFrom, this, [&](int i) {
    const QString &name = selected[i];
    QString reason;
    if (moveToRecycleBin(QDir(folder_).filePath(name), &reason)) trashed << name;
    else failures << name + QStringLiteral(": ") + reason;
  });
  // Only what went to the trash leaves the tiles and the list; a file the
  // trash would not take keeps its tile and its mark.
  for (const QString &name : trashed) {
    for (int i = int(names_.size()) - 1; i >= 0; --i)
      if (entryReachable(i) && names_.at(i) == name) {
        names_.removeAt(i);
        reachable_.removeAt(i);
        delete lstMarkedFiles->takeItem(i);
      }
    if (isPreviewableTile(name)) --PreviewableCount;
  }
  const int start = pages_.pageStart();
  pages_ = TilePages(int(names_.size()));
  while (pages_.pageStart() + kTilesPerPage <= start && !pages_.atListEnd()) pages_.down();
  FillTiles(999);
  if (!failures.isEmpty())
    msgBox(QStringLiteral("These files could not be moved to the trash:\r\n\r\n") + failures.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmTilePreview::CopySelectedFiles() {
  const QStringList selected = selectedNames();
  if (selected.isEmpty()) {
    msgBox(QStringLiteral("No files selected !"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (!manager_) return;
  const QString kept = QDir::currentPath();
  frmCopy::showModal(*manager_, folder_, selected, this);
  QDir::setCurrent(kept);
}

void frmTilePreview::RemoveMarking() {
  const int n = int(selectedNames().size());
  if (msgBox(QStringLiteral("Remove marking for ") + QString::number(n) + QStringLiteral(" file(s) ?"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  filling_ = true;
  lstMarkedFiles->clearSelection();
  for (QCheckBox *c : Check) c->setChecked(false);
  filling_ = false;
}

void frmTilePreview::SetAsWallpaper() {
  if (msgBox(QStringLiteral("Set the first selected file as desktop background?"), mb::YesNo | mb::Question, QString(),
             this) != mb::Yes)
    return;
  const QStringList selected = selectedNames();
  if (selected.isEmpty()) {
    msgBox(QStringLiteral("No files selected !"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (!manager_) return;
  if (!isWallpaperImage(selected.first())) {
    msgBox(QStringLiteral("Option only with images."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  SetDesktopBackground(*manager_, QDir(folder_).filePath(selected.first()), this);
}

void frmTilePreview::WhichViewer() {
  if (!manager_) return;
  ShelverSettings &s = manager_->settings;
  const QString now = s.number(kLineInternalViewer) == 1 ? QStringLiteral("YES") : QStringLiteral("NO");
  const int answer = msgBox(QStringLiteral("Use internal image viewer?\r\n\r\nCurrent value: ") + now,
                            mb::YesNo | mb::Question, QString(), this);
  s.set(kLineInternalViewer, answer == mb::Yes ? 1 : 0);
}

void frmTilePreview::TileClicked(int k, Qt::KeyboardModifiers modifiers) {
  const QString name = tileName(k);
  if (name.isEmpty()) return;
  const int entry = tileEntry_[k];
  if (!entryReachable(entry)) {
    // Neither its path nor its file can be given: they would be another's.
    msgBox(unreachableNameText(name), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const QString path = QDir(folder_).filePath(name);
  const Qt::KeyboardModifiers m = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  if (m == Qt::ControlModifier) {
    // The file's own path: the tiles keep their folder while the main
    // window may list another one.
    QApplication::clipboard()->clear();
    QApplication::processEvents();
    QApplication::clipboard()->setText(path);
    return;
  }
  if (m != Qt::NoModifier || !ready_ || !manager_) return;
  ready_ = false;
  Host &h = Host::current();
  if (tileContentFor(name).kind == TileKind::Picture) {
    h.setValue(QStringLiteral("CurrentFile"), path);
    h.setValue(QStringLiteral("TileFileEdited"), 0);
    if (manager_->settings.number(kLineImagesWithEditor) != 0) {
      LoadWithImageEditor(*manager_, path);
    } else if (QPointer<frmImageProcessor> shown = frmImageProcessor::showModeless(*manager_, path, false)) {
      // The tile view waits for the picture window as for its other
      // windows: nothing here is reached, no tile taken and no marked file
      // deleted or turned, until the picture window has closed.
      if (shown->windowModality() != Qt::ApplicationModal) {
        shown->hide();
        shown->setWindowModality(Qt::ApplicationModal);
        shown->show();
      }
      connect(shown.data(), &QObject::destroyed, this, [this] { ready_ = true; });
      return;
    }
  } else if (OpenWithOfficeProgram(path) == 0) {
    h.setValue(QStringLiteral("TileShowFile"), path);
    h.setValue(QStringLiteral("TileFileEdited"), 0);
    frmTileShow::showModal(shelverTileShowForm(), this);
    // Edited there: this tile shows the file as it is now.
    if (h.value(QStringLiteral("TileFileEdited")).toInt() == -1 && tileName(k) == name) {
      filling_ = true;
      fillTile(k, entry);
      filling_ = false;
    }
  }
  ready_ = true;
}

void installTileViewCommands(frmFileManager &main) {
  installTileProgramPicker(main);
  main.commands.provide(QStringLiteral("Tile vie&w files   ( Alt-T )"), [&main] {
    if (main.warnTreeOnly()) return;
    frmTilePreview::showModeless(main);
  });
}

}  // namespace vh::shelver
