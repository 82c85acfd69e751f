// The side bar down the main window's left edge: thirteen tall rows, each
// an icon above a caption, that run the window's most used commands; it is
// shown or hidden and steps through eight widths.

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

#include "clip_viewer/snipwatch_window.h"
#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"

namespace vh::snipwatch {

namespace {

struct ListBarRow {
  const char *caption;
  QStyle::StandardPixmap icon;
};

const ListBarRow kRows[kListBarRows] = {
    {"Load text boxes", QStyle::SP_BrowserReload},
    {"Boxes/full screen", QStyle::SP_TitleBarMaxButton},
    {"Cumulative clipb.", QStyle::SP_FileDialogContentsView},
    {"Save all boxes", QStyle::SP_DialogSaveButton},
    {"Save text box", QStyle::SP_DriveFDIcon},
    {"Clipboard", QStyle::SP_FileDialogDetailedView},
    {"Small Explorer", QStyle::SP_DirIcon},
    {"Windows Explorer", QStyle::SP_DirOpenIcon},
    {"Your browser", QStyle::SP_DriveNetIcon},
    {"Topical notes", QStyle::SP_FileIcon},
    {"Settings", QStyle::SP_FileDialogInfoView},
    {"Goto desktop", QStyle::SP_DesktopIcon},
    {"Exit program", QStyle::SP_DialogCloseButton},
};

// Each row shows its icon above its caption, the caption wrapped.
class IconAboveCaption : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->decorationPosition = QStyleOptionViewItem::Top;
    option->decorationAlignment = Qt::AlignHCenter;
    option->displayAlignment = Qt::AlignHCenter | Qt::AlignTop;
    option->features |= QStyleOptionViewItem::WrapText;
  }
};

// The side bar's colours: white on grey, and dark on light yellow under
// the mouse.
const long kListBarBack = 10327187, kListBarHoverBack = 0xF7FFFF;

}  // namespace

QString frmSnipwatch::SetListBarCaption(int row) {
  return row >= 1 && row <= kListBarRows ? QString::fromLatin1(kRows[row - 1].caption) : QString();
}

int frmSnipwatch::standardListBarWidth() const { return PixelsToTwips(kListBarColumnPixels, 1); }

std::optional<int> frmSnipwatch::listBarWidthOfState(int state) const {
  if (state == 0) return standardListBarWidth();
  if (state >= 1 && state <= 7) return 2000 + 150 * (state - 1);
  return std::nullopt;
}

void frmSnipwatch::BuildListBar() {
  iGridListBar->clear();
  iGridListBar->setUpdatesEnabled(false);
  iGridListBar->horizontalHeader()->hide();
  iGridListBar->verticalHeader()->hide();
  iGridListBar->setShowGrid(false);
  iGridListBar->setRowCount(kListBarRows);
  iGridListBar->setColumnCount(1);
  iGridListBar->setColumnWidth(0, kListBarColumnPixels);
  iGridListBar->setWordWrap(true);
  for (int row = 1; row <= kListBarRows; ++row) {
    // The style draws some of its icons small: each is drawn at one size.
    const QPixmap drawn = style()->standardIcon(kRows[row - 1].icon).pixmap(QSize(kListBarIconPixels, kListBarIconPixels));
    const QIcon icon(drawn.scaled(kListBarIconPixels, kListBarIconPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    auto *cell = new QTableWidgetItem(icon, SetListBarCaption(row));
    cell->setTextAlignment(Qt::AlignCenter);
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    iGridListBar->setItem(row - 1, 0, cell);
  }
  applyListBarFont();
  iGridListBar->setUpdatesEnabled(true);
  iGridListBar->setCurrentCell(0, 0);
  arrange();
}

void frmSnipwatch::fitListBarRows() {
  const int rows = iGridListBar->rowCount();
  if (rows == 0) return;
  // All rows in sight where the bar has room for them; the icon shrinks
  // before the caption below it is cut.
  const int line = QFontMetrics(iGridListBar->font()).height();
  const int room = iGridListBar->viewport()->height() / rows;
  const int height = std::clamp(room, line + 20, kListBarIconPixels + 2 * line + 8);
  const int icon = std::clamp(height - line - 8, 16, kListBarIconPixels);
  iGridListBar->setIconSize(QSize(icon, icon));
  for (int r = 0; r < rows; ++r) iGridListBar->setRowHeight(r, height);
}

void frmSnipwatch::applyListBarFont() {
  const QString name = settings.text(line::ListBarFontName);
  QFont font(name.isEmpty() ? QStringLiteral("Calibri") : name);
  const int size = int(settings.number(line::ListBarFontSize));
  font.setPointSizeF(size > 0 ? size : 10.5);
  font.setBold(settings.number(line::ListBarFontBold) != 0);
  iGridListBar->setFont(font);
  fitListBarRows();
}

void frmSnipwatch::RunListBarCommand(int row) {
  const int remembered = iGridListBar->currentRow();
  switch (row) {
    case 1: mnuLoadBoxes_Click(); break;
    case 2: mnuViewBoxLarge_Click(); break;
    case 3: mnuCumulative_Click(); break;
    case 4: mnuSaveTextBoxes_Click(); break;
    case 5: mnuSaveAs_Click(); break;
    case 6: mnuClipStyles_Click(); break;
    case 7: RunSmallExplorer(QDir::currentPath()); break;
    case 8: ExploreFolder(QString(), this); break;
    case 9: RunBrowser(); break;
    case 10: mnuTopicalNotes_Click(); break;
    case 11: mnuSettings_Click(); break;
    case 12: ToggleDesktop(); break;
    case 13:
      // Once the window has closed, nothing of it is touched any more.
      if (close()) return;
      break;
    default: return;
  }
  if (remembered >= 0) iGridListBar->setCurrentCell(remembered, 0);
}

void frmSnipwatch::RunBrowser() {
  const QString browser = settings.text(line::YourBrowser);
  if (browser.isEmpty()) {
    // Nothing to start: the user learns where the browser is chosen.
    msgBox(QStringLiteral("No browser is set yet.\r\n\r\nChoose \"Your browser\" in the settings (F3)."),
           mb::OkOnly + mb::Information, QString(), this);
    return;
  }
  RunSuiteProgram(browser);
}

void frmSnipwatch::ToggleDockstripWidth(int change) {
  int state = int(settings.number(line::ListBarWidthState));
  if (change == 1 && state >= 0 && state <= 7) {
    state = (state + 1) % 8;
    settings.set(line::ListBarWidthState, state);
  }
  const std::optional<int> width = listBarWidthOfState(state);
  if (width) iGridListBar->setFixedWidth(twipsToPixels(*width));
  lblListBar->setFixedWidth(iGridListBar->width());
  if (change != 1) return;
  if (width && *width == standardListBarWidth())
    msgBox(QString::number(*width) + QStringLiteral(" is the standard width of the Dockstrip.\r\n\r\n"
                                                    "However, you may need to widen it if a vertical scroll bar is visible."),
           mb::OkOnly + mb::Information, QString(), this);
  arrange();
}

void frmSnipwatch::StepDockstripWidth() {
  ToggleDockstripWidth(1);
  arrange();
}

void frmSnipwatch::mnuView_Dockstrip_Click() {
  settings.set(line::ShowListBar, settings.number(line::ShowListBar) == 1 ? 0 : 1);
  arrange();
}

void frmSnipwatch::mnuViewDockstripWidth_Click() { ToggleDockstripWidth(1); }

void frmSnipwatch::buildListBarControls() {
  iGridListBar = new QTableWidget(client_);
  iGridListBar->setObjectName(QStringLiteral("iGridListBar"));
  iGridListBar->setEditTriggers(QAbstractItemView::NoEditTriggers);
  iGridListBar->setSelectionMode(QAbstractItemView::SingleSelection);
  iGridListBar->setFrameShape(QFrame::NoFrame);
  iGridListBar->setMouseTracking(true);
  iGridListBar->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  iGridListBar->setItemDelegate(new IconAboveCaption(iGridListBar));
  QPalette p = iGridListBar->palette();
  p.setColor(QPalette::Base, colourFromValue(kListBarBack));
  p.setColor(QPalette::Text, Qt::white);
  iGridListBar->setPalette(p);
  lblListBar = new QLabel(client_);
  lblListBar->setObjectName(QStringLiteral("lblListBar"));
  lblListBar->setAutoFillBackground(true);
  QPalette lp = lblListBar->palette();
  lp.setColor(QPalette::Window, colourFromValue(kListBarBack));
  lp.setColor(QPalette::WindowText, Qt::white);
  lblListBar->setPalette(lp);
  iGridListBar->hide();
  lblListBar->hide();

  connect(iGridListBar, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { RunListBarCommand(row + 1); });
  connect(iGridListBar, &QTableWidget::cellEntered, this, [this](int row, int) {
    if (hoveredRow_ == row) return;
    listBarHover(hoveredRow_, false);
    hoveredRow_ = row;
    listBarHover(row, true);
  });
  iGridListBar->viewport()->installEventFilter(this);
  iGridListBar->installEventFilter(this);
}

void frmSnipwatch::listBarHover(int row, bool on) {
  QTableWidgetItem *cell = row >= 0 ? iGridListBar->item(row, 0) : nullptr;
  if (!cell) return;
  cell->setBackground(on ? colourFromValue(kListBarHoverBack) : colourFromValue(kListBarBack));
  cell->setForeground(on ? QColor(Qt::black) : QColor(Qt::white));
  if (on) {
    // The open hand, from the program's own picture where it lies beside it
    // and can be read: a cursor from an empty picture would hide the pointer.
    const QString hand = QDir(programFolder()).filePath(QStringLiteral("HandOpen.ico"));
    const QPixmap picture = QFileInfo(hand).isFile() ? QPixmap(hand) : QPixmap();
    iGridListBar->viewport()->setCursor(picture.isNull() ? QCursor(Qt::OpenHandCursor) : QCursor(picture));
  } else {
    iGridListBar->viewport()->unsetCursor();
  }
}

bool frmSnipwatch::listBarEvent(QObject *watched, QEvent *e) {
  if (watched == iGridListBar->viewport() && e->type() == QEvent::Leave) {
    listBarHover(hoveredRow_, false);
    hoveredRow_ = -1;
    return false;
  }
  if (watched != iGridListBar || e->type() != QEvent::KeyPress) return false;
  const auto *key = static_cast<QKeyEvent *>(e);
  const Qt::KeyboardModifiers m = key->modifiers() & ~Qt::KeypadModifier;
  if ((key->key() == Qt::Key_S && m == (Qt::ControlModifier | Qt::AltModifier)) ||
      (key->key() == Qt::Key_X && m == Qt::AltModifier)) {
    ToggleListBarFocus();
    return true;
  }
  if (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
    RunListBarCommand(iGridListBar->currentRow() + 1);
    return true;
  }
  return false;
}

}  // namespace vh::snipwatch
