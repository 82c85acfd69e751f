// The main window's side bar (the "Dockstrip"): sixteen large entries left
// of the drive tree, each running a menu command or starting a program.

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QStyle>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/units.h"
#include "file_manager/core/file_dispatch.h"
#include "file_manager/main_window/settings_window.h"
#include "file_manager/main_window/shelver_window.h"

namespace vh::shelver {
namespace {

// Lines 318 (shown), 482 and 704 (width state), 739-741 (font), 198 and
// 832 (colour).
constexpr int kDockstripShown = 318, kDockstripWidth = 482, kDockstripWidthAgain = 704;
constexpr int kColumnPixels = 146, kRowPixels = 64;

}  // namespace

QStringList dockstripCaptions() {
  return {QStringLiteral("Topical list"),       QStringLiteral("Quick file view"), QStringLiteral("Backup many drives"),
          QStringLiteral("Backup one drive"),   QStringLiteral("Disk Probe"),      QStringLiteral("Word Processor"),
          QStringLiteral("Text Tool"),          QStringLiteral("Email program"),   QStringLiteral("Load my browser"),
          QStringLiteral("Windows Explorer"),   QStringLiteral("Favourite locations"), QStringLiteral("Find Files"),
          QStringLiteral("Find Text"),          QStringLiteral("Settings"),        QStringLiteral("Show desktop"),
          QStringLiteral("Exit program")};
}

int dockstripWidthTwips(int state) {
  static const int widths[] = {2000, 2150, 2300, 2450, 2600, 2750, 2900};
  if (state >= 1 && state <= 7) return widths[state - 1];
  return pixelsToTwips(kColumnPixels);
}

QWidget *frmFileManager::buildDockstrip(QWidget *parent) {
  auto *column = new QWidget(parent);
  column->setObjectName(QStringLiteral("Dockstrip"));
  auto *box = new QVBoxLayout(column);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  lblListBar = new QLabel(column);
  lblListBar->setObjectName(QStringLiteral("lblListBar"));
  igDockstrip = new QListWidget(column);
  igDockstrip->setObjectName(QStringLiteral("igDockstrip"));
  igDockstrip->setViewMode(QListView::IconMode);
  igDockstrip->setFlow(QListView::TopToBottom);
  igDockstrip->setWrapping(false);
  igDockstrip->setMovement(QListView::Static);
  igDockstrip->setWordWrap(true);
  igDockstrip->setIconSize(QSize(24, 24));
  igDockstrip->setSelectionMode(QAbstractItemView::SingleSelection);
  const QStyle::StandardPixmap pictures[] = {
      QStyle::SP_FileDialogListView, QStyle::SP_FileDialogContentsView, QStyle::SP_DriveNetIcon,
      QStyle::SP_DriveHDIcon,        QStyle::SP_ComputerIcon,           QStyle::SP_FileIcon,
      QStyle::SP_FileDialogDetailedView, QStyle::SP_MessageBoxInformation, QStyle::SP_DriveNetIcon,
      QStyle::SP_DirOpenIcon,        QStyle::SP_DirLinkIcon,            QStyle::SP_FileDialogInfoView,
      QStyle::SP_FileDialogContentsView, QStyle::SP_FileDialogDetailedView, QStyle::SP_DesktopIcon,
      QStyle::SP_DialogCloseButton};
  const QStringList captions = dockstripCaptions();
  for (int i = 0; i < captions.size(); ++i) {
    auto *item = new QListWidgetItem(style()->standardIcon(pictures[i]), captions[i], igDockstrip);
    item->setTextAlignment(Qt::AlignCenter);
    item->setSizeHint(QSize(kColumnPixels, kRowPixels));
  }
  applyDockstripFont();
  const qint64 own = settings.number(498);
  const QColor bar = settings.number(832) == 1 && own > 0 ? colourFromValue(long(own)) : QColor(147, 148, 157);
  paintDockstrip(bar);
  igDockstrip->viewport()->setCursor(SideBarHandCursor());
  box->addWidget(lblListBar);
  box->addWidget(igDockstrip, 1);
  igDockstrip->setCurrentRow(0);
  igDockstrip->installEventFilter(this);
  dockstripArea_ = igDockstrip->viewport();
  dockstripArea_->installEventFilter(this);
  connect(igDockstrip, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    const int row = igDockstrip->row(item) + 1;
    // The row current before the double click is the one kept, not the
    // one its first press made current.
    if (dockstripRowBeforePress_ >= 0 && dockstripRowBeforePress_ < igDockstrip->count())
      igDockstrip->setCurrentRow(dockstripRowBeforePress_);
    RunDockstripCommand(row);
  });
  return column;
}

void frmFileManager::applyDockstripFont() {
  if (!igDockstrip) return;
  QFont f = igDockstrip->font();
  if (!settings.text(line::DockstripFontName).trimmed().isEmpty()) f.setFamily(settings.text(line::DockstripFontName).trimmed());
  if (settings.number(line::DockstripFontSize) > 0) f.setPointSize(int(settings.number(line::DockstripFontSize)));
  f.setBold(settings.number(line::DockstripFontBold) != 0);
  igDockstrip->setFont(f);
}

void frmFileManager::paintDockstrip(const QColor &ground) {
  igDockstrip->setStyleSheet(QStringLiteral("QListWidget { background: %1; color: white; }"
                                            "QListWidget::item:hover { background: rgb(255, 255, 247); color: black; }")
                                 .arg(ground.name()));
  lblListBar->setAutoFillBackground(true);
  QPalette p = lblListBar->palette();
  p.setColor(QPalette::Window, ground);
  lblListBar->setPalette(p);
}

void frmFileManager::RunDockstripCommand(int row) {
  const int current = igDockstrip->currentRow();
  QPointer<frmFileManager> alive(this);
  const QString folder = txtFullPath->text();
  switch (row) {
    case 1: commands.run(QStringLiteral("&Topical list of files")); break;
    case 2: commands.run(QStringLiteral("Show QuickView box")); break;
    case 3: commands.run(QStringLiteral("Batch back&up")); break;
    case 4: commands.run(QString::fromLatin1(kBackupOneDrive)); break;
    case 5: RunDriveUtility(QString()); break;
    case 6: RunWordProcessor(QString()); break;
    case 7: vh::RunTextEditor(QString()); break;
    case 8: RunEmailProgram(QString()); break;
    case 9: RunBrowser(QString()); break;
    case 10: ExploreFolder(folder, this); break;
    case 11: commands.run(QStringLiteral("Favou&rite locations")); break;
    case 12: RunFileFinder(folder); break;
    case 13: RunTextFinder(folder); break;
    // The settings window alone: the bars and the listing stay as they
    // are until the menu's "Settings" or the next start applies them.
    case 14: frmSettings::showModal(*this); break;
    case 15: ToggleDesktop(); break;
    case 16: close(); return;
    default: break;
  }
  if (alive && igDockstrip) igDockstrip->setCurrentRow(current);
}

bool frmFileManager::dockstripKey(QKeyEvent *event) {
  const KeyCode k = keyCodeOf(*event);
  const int shiftAlt = shift::Shift | shift::Alt, ctrlAlt = shift::Ctrl | shift::Alt;
  if ((k.key == 'S' || k.key == 'X') && k.shift == shiftAlt) return SwapFocusPatternList(), true;
  if ((k.key == 'S' && k.shift == ctrlAlt) || (k.key == 'X' && k.shift == shift::Alt)) return CycleFocus(), true;
  if (k.key == 'S' && k.shift == (ctrlAlt | shift::Shift)) return true;
  if (k.key == 'T' && k.shift == shift::Alt) return ToggleToolBars(), true;
  if (k.key == vk::Space || k.key == vk::Enter) return RunDockstripCommand(igDockstrip->currentRow() + 1), true;
  return false;
}

void frmFileManager::ToggleDockstrip() {
  const bool show = !dockstrip_->isVisible();
  dockstrip_->setVisible(show);
  settings.set(kDockstripShown, show ? 1 : 0);
  // A side bar hidden with the focus on it would leave the keys nowhere.
  if (dirListView->isVisible()) dirListView->setFocus();
}

void frmFileManager::ToggleDockstripWidth(int change) {
  int state = int(settings.number(kDockstripWidth));
  if (state < 0 || state > 7) state = 0;
  if (change == 1) state = (state + 1) % 8;
  settings.set(kDockstripWidth, state);
  settings.set(kDockstripWidthAgain, state);
  // The column's own width leaves room for the bar's frame and its scroll
  // bar, so that no caption is cut.
  const int pixels = state == 0 ? kColumnPixels + igDockstrip->frameWidth() * 2 +
                                      igDockstrip->style()->pixelMetric(QStyle::PM_ScrollBarExtent)
                                : twipsToPixels(dockstripWidthTwips(state));
  igDockstrip->setFixedWidth(pixels);
  lblListBar->setFixedWidth(pixels);
  dirListView->setFocus();
}

}  // namespace vh::shelver
