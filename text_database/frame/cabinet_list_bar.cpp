// The side list bar of VH_Cabinet's main window: sixteen rows of a one-column
// command grid, each a picture over its caption, left of the tabs.

#include "text_database/frame/cabinet_list_bar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QPainter>
#include <QStyle>
#include <QVBoxLayout>

#include "common/core/command_grid.h"
#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/platform/system/units.h"
#include "text_database/edit_window/edit_window.h"
#include "text_database/frame/cabinet_frame.h"
#include "text_database/frame/cabinet_settings_window.h"
#include "text_database/lister/cabinet_lister.h"

namespace vh::cabinet {

namespace {

constexpr long kBarColour = 0x9D9493;  // blue-green-red, as the settings keep colours
constexpr int kColumnPixels = 146, kRowPixels = 64;
constexpr int kLabelTwips = 210, kGridTopTwips = 120, kPanelExtraTwips = 80;

struct ListBarRow {
  const char *caption;
  QStyle::StandardPixmap picture;
};

// In the bar's order; a row's number is its place here plus one.
constexpr ListBarRow kRows[kListBarRows] = {
    {"Recent files", QStyle::SP_FileDialogListView},
    {"Load db.", QStyle::SP_DialogOpenButton},
    {"File info", QStyle::SP_FileDialogInfoView},
    {"Save db.", QStyle::SP_DialogSaveButton},
    {"Save as...", QStyle::SP_DriveFDIcon},
    {"Save all dbs.", QStyle::SP_DriveHDIcon},
    {"Close tab", QStyle::SP_DialogCloseButton},
    {"Design db.", QStyle::SP_FileDialogDetailedView},
    {"Text window", QStyle::SP_FileIcon},
    {"Dir. lister", QStyle::SP_DirIcon},
    {"Find text", QStyle::SP_FileDialogContentsView},
    {"Find files", QStyle::SP_FileDialogStart},
    {"Explorer", QStyle::SP_DirOpenIcon},
    {"Browser", QStyle::SP_DriveNetIcon},
    {"Settings", QStyle::SP_ComputerIcon},
    {"Desktop", QStyle::SP_DesktopIcon},
};

// Space and Enter run the current row whatever modifier is held; the grid
// itself takes only the plain keys.
class RunKeysWithAnyModifier : public QObject {
 public:
  explicit RunKeysWithAnyModifier(CommandGrid *grid) : QObject(grid), grid_(grid) {}

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == grid_ && event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        grid_->runRow(grid_->currentRow() + 1);
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  CommandGrid *grid_;
};

// A row's picture is 32 pixels square; the theme has some only smaller, and
// an icon is never drawn larger than its biggest picture.
QIcon rowPicture(const QStyle &style, QStyle::StandardPixmap which) {
  const QSize side(32, 32);
  const QIcon icon = style.standardIcon(which);
  QSize biggest;
  for (const QSize &s : icon.availableSizes())
    if (s.width() * s.height() > biggest.width() * biggest.height()) biggest = s;
  const QPixmap picture = icon.pixmap(biggest.isValid() ? biggest.expandedTo(side) : side);
  if (picture.isNull() || picture.deviceIndependentSize().toSize() == side) return icon;
  QPixmap square(side);
  square.fill(Qt::transparent);
  const QPixmap scaled = picture.scaled(side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  QPainter paint(&square);
  paint.drawPixmap((side.width() - scaled.width()) / 2, (side.height() - scaled.height()) / 2, scaled);
  paint.end();
  return QIcon(square);
}

}  // namespace

QString listBarCaption(int row) {
  return row >= 1 && row <= kListBarRows ? QLatin1String(kRows[row - 1].caption) : QString();
}

int nextListBarWidthState(int state) {
  if (state < 0 || state > 7) return state;
  return state == 7 ? 0 : state + 1;
}

int listBarGridTwips(int state, int columnTwips) {
  if (state == 0) return columnTwips;
  if (state >= 1 && state <= 7) return 2000 + 150 * (state - 1);
  return -1;
}

// The panel left of the tabs; its rows are filled by SetupListBar.
void CabinetFrame::buildListBar() {
  auto *centre = new QWidget(this);
  auto *row = new QHBoxLayout(centre);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  Picture2 = new QWidget(centre);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  Picture2->setAutoFillBackground(true);
  QPalette panel = Picture2->palette();
  panel.setColor(QPalette::Window, colourFromValue(kBarColour));
  Picture2->setPalette(panel);
  // The grid stands a little below the panel's top, over the label's lower
  // part, and is as high as the panel less the label.
  auto *column = new QVBoxLayout(Picture2);
  column->setContentsMargins(0, twipsToPixels(kGridTopTwips), 0, twipsToPixels(kLabelTwips - kGridTopTwips));
  column->setSpacing(0);
  lblListBar = new QLabel(Picture2);
  lblListBar->setObjectName(QStringLiteral("lblListBar"));
  lblListBar->setGeometry(0, 0, twipsToPixels(pixelsToTwips(kColumnPixels)), twipsToPixels(kLabelTwips));
  lblListBar->setAutoFillBackground(true);
  QPalette label = lblListBar->palette();
  label.setColor(QPalette::Window, colourFromValue(kBarColour));
  label.setColor(QPalette::WindowText, Qt::white);
  lblListBar->setPalette(label);
  iGridListBar = new CommandGrid(Picture2);
  iGridListBar->setObjectName(QStringLiteral("iGridListBar"));
  iGridListBar->setFrameShape(QFrame::NoFrame);
  QPalette grid = iGridListBar->palette();
  grid.setColor(QPalette::Base, colourFromValue(kBarColour));
  grid.setColor(QPalette::Text, Qt::white);
  iGridListBar->setPalette(grid);
  iGridListBar->setIconAboveText(true);
  // A row the pointer leaves is white on the bar's colour again.
  iGridListBar->restoreBack = QBrush(colourFromValue(kBarColour));
  iGridListBar->restoreFore = QBrush(Qt::white);
  iGridListBar->setIconSize(QSize(32, 32));
  iGridListBar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  iGridListBar->setFixedWidth(kColumnPixels);
  iGridListBar->installEventFilter(new RunKeysWithAnyModifier(iGridListBar));
  iGridListBar->onRun = [this](int n) {
    switch (n) {
      case 1: OpenRecentFiles(); break;
      case 2: mnuFile_Open_Click(); break;
      case 3: RunMenuItem(QStringLiteral("mnuFile_FileInfo")); break;
      case 4: RunMenuItem(QStringLiteral("mnuFile_Save")); break;
      case 5: RunMenuItem(QStringLiteral("mnuFile_SaveAs")); break;
      case 6: mnuFile_SaveAll_Click(); break;
      case 7: mnuFile_Close_Click(); break;
      case 8: RunMenuItem(QStringLiteral("mnuEdit_DesignDb")); break;
      case 9: ShowTextEditWindow(this); break;
      case 10: ShowDirectoryLister(this); break;
      case 11: LoadFindText(); break;
      case 12: LoadFindFiles(); break;
      case 13: {
        // The caption up to its last separator; a caption without one
        // leaves the explorer on the current folder.
        const QString caption = windowTitle();
        const qsizetype cut = caption.lastIndexOf(QLatin1Char('/'));
        ExploreFolder(cut < 0 ? QString() : caption.left(cut + 1), this);
        break;
      }
      case 14: RunBrowserOfWebsiteList(); break;
      case 15: frmSettings::showModal(*this); break;
      case 16: ToggleDesktop(); break;
      default: break;
    }
  };
  iGridListBar->onFocusSwitch = [this] { mnuSwitchFocus_Click(); };
  column->addWidget(iGridListBar, 1);
  lblListBar->lower();
  row->addWidget(Picture2);
  row->addWidget(mdiArea, 1);
  setCentralWidget(centre);
}

void CabinetFrame::SetupListBar() {
  CommandGrid &g = *iGridListBar;
  g.setUpdatesEnabled(false);
  g.clear();
  g.setRowCount(kListBarRows);
  g.setColumnCount(1);
  g.setColumnWidth(0, kColumnPixels);
  for (int n = 1; n <= kListBarRows; ++n) {
    auto *item = new QTableWidgetItem(rowPicture(*style(), kRows[n - 1].picture), QString());
    item->setTextAlignment(Qt::AlignCenter);
    item->setBackground(g.restoreBack);
    item->setForeground(g.restoreFore);
    g.setItem(n - 1, 0, item);
    g.setRowHeight(n - 1, kRowPixels);
    SetListBarCaption(n);
  }
  ApplyListBarFont();
  g.setUpdatesEnabled(true);
  g.setCurrentCell(0, 0);
}

void CabinetFrame::SetListBarCaption(int row) {
  if (row < 1 || row > kListBarRows || !iGridListBar) return;
  if (QTableWidgetItem *item = iGridListBar->item(row - 1, 0)) item->setText(listBarCaption(row));
}

void CabinetFrame::RunListBarCommand(int row) { iGridListBar->runRow(row); }

void CabinetFrame::ApplyListBarFont() {
  QFont font(QStringLiteral("Calibri"), 12);
  if (const QString name = settings.text(line::DockstripFontName); !name.isEmpty()) font.setFamily(name);
  if (const int size = int(settings.number(line::DockstripFontSize)); size > 0) font.setPointSize(size);
  font.setBold(settings.number(line::DockstripFontBold) != 0);
  iGridListBar->setFont(font);
}

void CabinetFrame::SetDockstripWidth(int step) {
  int state = int(settings.number(line::ListBarWidthState));
  if (step == 1) {
    state = nextListBarWidthState(state);
    settings.set(line::ListBarWidthState, state);
  }
  // The column's own width is its design width: a wider bar stretches it.
  const int grid = listBarGridTwips(state, pixelsToTwips(kColumnPixels));
  if (grid > 0) iGridListBar->setFixedWidth(twipsToPixels(grid));
  lblListBar->resize(iGridListBar->width(), lblListBar->height());
  Picture2->setFixedWidth(iGridListBar->width() + twipsToPixels(kPanelExtraTwips));
  if (step == 1) MDIForm_Resize();
}

void CabinetFrame::MDIForm_Resize() {
  if (!Picture2) return;
  const bool shown = settings.number(line::SideBarShown) == 1;
  Picture2->setVisible(shown);
  if (shown) SetDockstripWidth(0);
}

void CabinetFrame::mnuDockstrip_Click() {
  settings.set(line::SideBarShown, settings.number(line::SideBarShown) == 1 ? 0 : 1);
  MDIForm_Resize();
}

}  // namespace vh::cabinet
