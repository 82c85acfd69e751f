#include "common/core/custom_programs_panel.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPixmap>
#include <QTableView>
#include <QVBoxLayout>

#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"

namespace vh {

namespace {

constexpr long kGridBack = 10327187;  // red 147, green 148, blue 157
constexpr long kGridText = 16777215;
constexpr long kHoverBack = 0xF7FFFF;  // red 255, green 255, blue 247
constexpr int kIconColumn = 80, kRowHeight = 48;

void styleGrid(Grid *grid) {
  grid->setBackColor(kGridBack);
  QFont font(QStringLiteral("Calibri"));
  font.setPointSize(12);
  grid->setFont(font);
  grid->setEditable(false);
  grid->setRowMode(true);
  grid->Header().setVisible(false);
  grid->setGridLines(grid::LinesBoth);
  QPalette p = grid->view()->palette();
  p.setColor(QPalette::Highlight, QColor(202, 176, 128));
  p.setColor(QPalette::HighlightedText, Qt::white);
  grid->view()->setPalette(p);
}

// The user's grid font where the settings name one; the size and the
// weight follow it only where they are set too.
void applyGridFontSettings(Grid *grid) {
  const Host &host = Host::current();
  const QString name = host.setting(customlistrole::GridFontName).toString().trimmed();
  if (name.isEmpty()) return;
  QFont font = grid->font();
  font.setFamily(name);
  if (const int size = host.setting(customlistrole::GridFontSize, 0).toInt(); size > 0) font.setPointSize(size);
  font.setBold(host.setting(customlistrole::GridFontBold, 0).toInt() != 0);
  grid->setFont(font);
}

}  // namespace

frmCustomPrograms::frmCustomPrograms(Options options, QWidget *parent) : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmCustomPrograms"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setMinimumSize(twipsToPixels(5000), twipsToPixels(5000));
  auto *layout = new QVBoxLayout(this);
  auto *commands = new QVBoxLayout;
  layout->addLayout(commands);
  Frame3 = objectNamed(new QWidget(this), "Frame3");
  auto *frames = new QHBoxLayout(Frame3);
  frames->setContentsMargins(0, 0, 0, 0);
  Frame1 = objectNamed(new QWidget(Frame3), "Frame1");
  Frame2 = objectNamed(new QWidget(Frame3), "Frame2");
  iGrid1 = objectNamed(new Grid(Frame1), "iGrid1");
  iGrid2 = objectNamed(new Grid(Frame2), "iGrid2");
  for (QWidget *frame : {Frame1, Frame2}) {
    frame->setAutoFillBackground(true);
    QPalette p = frame->palette();
    p.setColor(QPalette::Window, QColor(147, 148, 157));
    frame->setPalette(p);
    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(twipsToPixels(120), twipsToPixels(120), twipsToPixels(120), twipsToPixels(120));
    inner->addWidget(frame == Frame1 ? iGrid1 : iGrid2);
    frames->addWidget(frame, 1);
  }
  layout->addWidget(Frame3, 1);
  for (Grid *grid : {iGrid1, iGrid2}) {
    styleGrid(grid);
    const int which = grid == iGrid1 ? 1 : 2;
    connect(grid, &Grid::Click, this, [this, which](int, int) { CurrentGrid = which; });
    connect(grid, &Grid::DblClick, this, [this, which](int row, int) {
      if (row <= 0) return;
      CurrentGrid = which;
      StartSelectedProgram();
    });
    connect(
        grid, &Grid::KeyDown, this, [this, which](int &key, int &shift) { keyDown(which, key, shift); },
        Qt::DirectConnection);
    connect(grid, &Grid::MouseEnter, this, [this, which](int row, int) { hover(which, row); });
    connect(grid, &Grid::MouseLeave, this, [this](int, int) { unhover(); });
  }
  if (options_.buildCommands) options_.buildCommands(*this, commands);

  QWidget *main = Host::current().mainWindow();
  const Host &host = Host::current();
  const auto saved = [&](const char *which) {
    return host.setting(customlistrole::PanelPlace + QLatin1String(which), 0).toInt();
  };
  TwipsRect place{saved(".Left"), saved(".Top"), saved(".Width"), saved(".Height")};
  if (place.width <= 0 || place.height <= 0) {
    // Never kept: three quarters of the work area, centred.
    if (const std::optional<TwipsRect> area = workAreaOf(main ? main : this)) {
      place = {area->left + area->width / 8, area->top + area->height / 8, area->width * 3 / 4,
               area->height * 3 / 4};
    } else {
      place = {0, 0, 12480, 9300};
    }
  }
  restoreWindowPlacement(this, place, main);
}

void frmCustomPrograms::showModal(Options options, QWidget *parent) {
  frmCustomPrograms window(std::move(options), parent);
  runModal(window);
}

frmCustomPrograms *frmCustomPrograms::showModeless(Options options, QWidget *parent) {
  auto *panel = new frmCustomPrograms(std::move(options), parent);
  panel->setAttribute(Qt::WA_DeleteOnClose);
  panel->setModal(false);
  panel->show();
  return panel;
}

void frmCustomPrograms::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!GridsFilled) {
    ReadAndFill();
    GridsFilled = true;
  }
  Activate();
}

// The names take the width the icons leave.
void frmCustomPrograms::sizeNameColumns() {
  for (Grid *grid : {iGrid1, iGrid2})
    if (grid->ColCount() >= 2) grid->setColWidth(2, std::max(80, grid->width() - kIconColumn - 20));
}

void frmCustomPrograms::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  if (GridsFilled) sizeNameColumns();
}

void frmCustomPrograms::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && GridsFilled) Activate();
}

void frmCustomPrograms::Activate() {
  QCoreApplication::processEvents();
  iGrid1->setFocus();
  CurrentGrid = 1;
}

void frmCustomPrograms::ReadAndFill() {
  ReadCustomProgramList(list, options_.cannotLocate);
  FillProgramGrids();
}

int frmCustomPrograms::entryOf(int grid, int row) const {
  if (row < 1) return -1;
  const int entry = grid == 1 ? row - 1 : Grid1RowCount + row - 1;
  return entry < kCustomProgramRows ? entry : -1;
}

void frmCustomPrograms::FillProgramGrids() {
  int shown = list.shownRowCount();
  if (options_.namedEntriesOnly) {
    shown = 0;
    for (const CustomProgramEntry &entry : list.rows) shown += entry.named() ? 1 : 0;
  }
  const CustomGridSplit split = splitCustomRows(shown);
  QFileIconProvider icons;
  for (Grid *grid : {iGrid1, iGrid2}) {
    const bool first = grid == iGrid1;
    grid->BeginUpdate();
    grid->Clear(true);
    grid->setColCount(2);
    grid->setRowCount(first ? split.grid1Rows : split.grid2Rows);
    if (first) Grid1RowCount = grid->RowCount();
    QList<QIcon> images;
    for (int r = 1; r <= grid->RowCount(); ++r) {
      const int k = first ? r - 1 : split.grid1Rows + r - 1;
      const CustomProgramEntry &entry = list.rows[size_t(k)];
      grid->setRowHeight(r, kRowHeight);
      grid->setCellValue(r, 2, entry.name);
      grid->setCellForeColor(r, 2, kGridText);
      grid->setCellAlignV(r, 2, grid::AlignVCenter);
      grid->setCellAlignH(r, 2, grid::AlignLeft);
      grid->setCellIndent(r, 2, 8);
      if (!entry.named()) continue;
      const QFileInfo info(nativeListPath(entry.path.trimmed()));
      images << (info.exists() ? icons.icon(info) : icons.icon(QFileIconProvider::File));
      grid->setCellIcon(r, 1, int(images.size()));
      grid->setCellAlignH(r, 1, grid::AlignHCenter);
      grid->setCellAlignV(r, 1, grid::AlignVCenter);
    }
    grid->SetImageList(images);
    grid->setColWidth(1, kIconColumn);
    applyGridFontSettings(grid);
    grid->EndUpdate();
  }
  sizeNameColumns();
  Host &host = Host::current();
  const int row1 = std::max(0, host.setting(customlistrole::Grid1Row, 0).toInt());
  const int row2 = std::max(0, host.setting(customlistrole::Grid2Row, 0).toInt());
  host.setSetting(customlistrole::Grid1Row, row1);
  host.setSetting(customlistrole::Grid2Row, row2);
  // Each grid reopens on its row, highlighted and in view, as it was left.
  for (const auto &[grid, row] : {std::pair{iGrid1, row1}, std::pair{iGrid2, row2}}) {
    if (row >= 1 && row <= grid->RowCount()) {
      grid->setCurCell(row, 2);
      grid->EnsureVisibleRow(row);
    } else {
      grid->setCurRow(row);
      grid->setCurCol(2);
    }
  }
  ShowListInCaption();
}

void frmCustomPrograms::ShowListInCaption() { setWindowTitle(Host::current().setting(customlistrole::File).toString()); }

Grid *frmCustomPrograms::currentGrid() const { return CurrentGrid == 2 ? iGrid2 : iGrid1; }

bool frmCustomPrograms::StartSelectedProgram() {
  Grid *grid = currentGrid();
  const int row = grid->CurRow();
  if (row < 1 || grid->CellText(row, 2).trimmed().isEmpty()) return false;
  const int k = entryOf(CurrentGrid, row);
  if (k < 0) return false;
  const CustomProgramEntry &entry = list.rows[size_t(k)];
  return StartCustomProgram(entry.path, entry.folder, options_.cannotLocate);
}

void frmCustomPrograms::keyDown(int grid, int &key, int &shift) {
  Q_UNUSED(shift);
  if (key == vk::Enter) {
    key = 0;
    CurrentGrid = grid;
    StartSelectedProgram();
  } else if (key == vk::Right && grid == 1) {
    key = 0;
    CurrentGrid = 2;
    iGrid2->setCurCol(2);
    iGrid2->setFocus();
  } else if (key == vk::Left && grid == 2) {
    key = 0;
    CurrentGrid = 1;
    iGrid1->setCurCol(2);
    iGrid1->setFocus();
  } else if (key == vk::Escape) {
    key = 0;
    close();
  }
}

void frmCustomPrograms::hover(int grid, int row) {
  unhover();
  if (row < 1) return;
  Grid *g = grid == 2 ? iGrid2 : iGrid1;
  g->setCellBackColor(row, 2, kHoverBack);
  g->setCellForeColor(row, 2, 0);
  const QPixmap hand(options_.handCursorFile);
  QGuiApplication::setOverrideCursor(hand.isNull() ? QCursor(Qt::PointingHandCursor) : QCursor(hand, 0, 0));
}

void frmCustomPrograms::unhover() {
  for (Grid *g : {iGrid1, iGrid2})
    for (int r = 1; r <= g->RowCount(); ++r) {
      g->setCellBackColor(r, 2, kGridBack);
      g->setCellForeColor(r, 2, kGridText);
    }
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
}

void frmCustomPrograms::keepPlace() {
  if (placeKept_) return;
  placeKept_ = true;
  unhover();
  saveWindowPlacement(this, customlistrole::PanelPlace);
  Host &host = Host::current();
  host.setSetting(customlistrole::Grid1Row, iGrid1->CurRow());
  host.setSetting(customlistrole::Grid2Row, iGrid2->CurRow());
}

void frmCustomPrograms::done(int r) {
  keepPlace();
  QDialog::done(r);
}

}  // namespace vh
