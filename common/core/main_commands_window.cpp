#include "common/core/main_commands_window.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/command_grid.h"
#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {
inline constexpr int kMinSplitter = 40;
const QColor kSideBarBack(147, 148, 157);
}  // namespace

MainCommandsChoice mainCommandsChoiceOf(const QString &key, const QString &code) {
  if (!code.isEmpty()) return {1, code};
  return {100, key};
}

MainCommandsWindow::MainCommandsWindow(const MainCommandsLayout &layout, QWidget *parent)
    : QDialog(parent), buttonsPerRow_(std::max(1, layout.buttonsPerRow)), focusCycleByFlag_(layout.focusCycleByFlag) {
  setObjectName(QStringLiteral("frmMainCommands"));
  setWindowTitle(layout.title);
  auto *column = new QVBoxLayout(this);
  menu = objectNamed(new QMenuBar(this), "menuBar");
  column->setMenuBar(menu);
  if (layout.findLine) {
    auto *find = new QHBoxLayout;
    txtFindString = objectNamed(new QLineEdit(this), "txtFindString");
    cmdFindString = objectNamed(new QPushButton(QStringLiteral("&Find"), this), "cmdFindString");
    find->addWidget(txtFindString, 1);
    find->addWidget(cmdFindString);
    column->addLayout(find);
    txtFindString->installEventFilter(this);
  }
  if (layout.headingBox) {
    cboHeadings = objectNamed(new QComboBox(this), "cboHeadings");
    column->addWidget(cboHeadings);
    connect(cboHeadings, &QComboBox::textActivated, this, [this](const QString &h) { SelectHeading(h); });
  }

  auto *panes = new QHBoxLayout;
  imgSplitV = objectNamed(new QSplitter(Qt::Horizontal, this), "imgSplitV");
  imgSplitV->setChildrenCollapsible(false);
  auto *sidePane = objectNamed(new QWidget(imgSplitV), "picListBar");
  auto *side = new QVBoxLayout(sidePane);
  side->setContentsMargins(0, 0, 0, 0);
  lblListBar = objectNamed(new QLabel(layout.sideBarLabel, sidePane), "lblListBar");
  iGridListBar = objectNamed(new CommandGrid(sidePane), "iGridListBar");
  iGridListBar->setRowCount(int(layout.sideBarCaptions.size()));
  iGridListBar->restoreBack = kSideBarBack;
  iGridListBar->restoreFore = QColor(Qt::white);
  iGridListBar->setMinimumWidth(kMinSplitter);
  for (int r = 0; r < layout.sideBarCaptions.size(); ++r) {
    auto *cell = new QTableWidgetItem(layout.sideBarCaptions.at(r));
    cell->setBackground(kSideBarBack);
    cell->setForeground(QColor(Qt::white));
    iGridListBar->setItem(r, 0, cell);
    iGridListBar->setRowHeight(r, layout.sideBarRowHeight);
  }
  iGridListBar->setCurrentCell(0, 0);
  iGridListBar->onRun = [this](int row) { sideBarCommand(row); };
  iGridListBar->onFocusSwitch = [this] { switchFocus(iGridListBar); };
  if (layout.sideBarRunsOnClick) {
    disconnect(iGridListBar, &QTableWidget::cellDoubleClicked, iGridListBar, nullptr);
    connect(iGridListBar, &QTableWidget::cellClicked, this, [this](int row, int) { RunSideBarRow(row + 1); });
  }
  side->addWidget(lblListBar);
  side->addWidget(iGridListBar, 1);
  sidePane->setMinimumWidth(kMinSplitter);
  imgSplitV->addWidget(sidePane);

  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setColumnCount(3);
  ListView1->setHeaderLabels({QStringLiteral("Command"), QStringLiteral("Key shortcut"), QStringLiteral("Help file")});
  ListView1->setRootIsDecorated(false);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->header()->setStretchLastSection(false);
  ListView1->installEventFilter(this);
  ListView1->viewport()->installEventFilter(this);
  imgSplitV->addWidget(ListView1);
  imgSplitV->setStretchFactor(1, 1);
  panes->addWidget(imgSplitV, 1);
  if (!layout.headingBox) {
    List1 = objectNamed(new QListWidget(this), "List1");
    List1->setMaximumWidth(170);
    List1->installEventFilter(this);
    panes->addWidget(List1);
    connect(List1, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { SelectHeading(item->text(), QAbstractItemView::PositionAtTop); });
  }
  column->addLayout(panes, 1);
  buttons_ = new QGridLayout;
  column->addLayout(buttons_);
  FitColumns();
}

void MainCommandsWindow::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  // Never smaller than 6,000 by 5,000 twips, nor than the controls need.
  const QSize least(std::max(twipsToPixels(6000), minimumSizeHint().width()),
                    std::max(twipsToPixels(5000), minimumSizeHint().height()));
  if (minimumSize() != least) setMinimumSize(least);
}

void MainCommandsWindow::FitColumns() {
  // The shares of the width, each never narrower than its caption.
  const int w = ListView1->viewport()->width();
  const int shares[][2] = {{16, 29}, {3, 16}, {1, 10}};
  for (int c = 0; c < 3; ++c)
    ListView1->setColumnWidth(c, std::max(w * shares[c][0] / shares[c][1], ListView1->header()->sectionSizeHint(c)));
}

MainCommandsWindow::~MainCommandsWindow() = default;

QWidget *MainCommandsWindow::mainWindow() const { return parentWidget() ? parentWidget()->window() : nullptr; }

bool MainCommandsWindow::listKey(QObject *, const KeyCode &) { return false; }

QPushButton *MainCommandsWindow::addButton(const char *name, const QString &caption) {
  auto *b = objectNamed(new QPushButton(caption, this), name);
  b->setAutoDefault(false);
  buttons_->addWidget(b, placed_ / buttonsPerRow_, placed_ % buttonsPerRow_);
  ++placed_;
  return b;
}

void MainCommandsWindow::ShowEntries(const QList<MainCommandsEntry> &entries) {
  ListView1->clear();
  if (cboHeadings) cboHeadings->clear();
  if (List1) List1->clear();
  for (const MainCommandsEntry &e : entries) {
    auto *item = new QTreeWidgetItem(ListView1, {e.name, e.key, e.code});
    item->setData(0, Qt::UserRole, e.name);
    if (e.heading) {
      item->setIcon(0, style()->standardIcon(QStyle::SP_ArrowRight));
      QFont bold = item->font(0);
      bold.setBold(true);
      item->setFont(0, bold);
      if (cboHeadings) cboHeadings->addItem(e.name);
      if (List1) List1->addItem(e.name);
    } else if (e.flash) {
      item->setIcon(0, style()->standardIcon(QStyle::SP_MediaPlay));
    }
  }
  if (ListView1->topLevelItemCount() > 0) selectEntry(0);
  if (cboHeadings && cboHeadings->count() > 0) cboHeadings->setCurrentIndex(0);
  if (List1 && List1->count() > 0) List1->setCurrentRow(0);
}

int MainCommandsWindow::currentEntry() const {
  return ListView1->currentItem() ? ListView1->indexOfTopLevelItem(ListView1->currentItem()) : -1;
}

void MainCommandsWindow::selectEntry(int index, QAbstractItemView::ScrollHint hint) {
  QTreeWidgetItem *item = ListView1->topLevelItem(index);
  if (!item) return;
  ListView1->setCurrentItem(item);
  ListView1->scrollToItem(item, hint);
}

void MainCommandsWindow::SelectHeading(const QString &heading, QAbstractItemView::ScrollHint hint) {
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    if (ListView1->topLevelItem(i)->data(0, Qt::UserRole).toString().compare(heading, Qt::CaseInsensitive) != 0)
      continue;
    selectEntry(i, hint);
    break;
  }
  ListView1->setFocus();
}

bool MainCommandsWindow::SelectNextHolding(const QString &text, int from) {
  for (int i = std::max(0, from); i < ListView1->topLevelItemCount(); ++i) {
    if (!ListView1->topLevelItem(i)->data(0, Qt::UserRole).toString().contains(text, Qt::CaseInsensitive)) continue;
    selectEntry(i);
    ListView1->setFocus();
    return true;
  }
  return false;
}

void MainCommandsWindow::CentreOnMain() {
  QWidget *main = mainWindow();
  if (isMaximized()) showNormal();
  if (!main) return;
  const TwipsRect m = placementOf(main);
  const int h = int(m.height / 10.0 * 9.5), w = int(m.width / 10.0 * 9.5);
  applyPlacement(this, {m.left + (m.width - w) / 2, m.top + (m.height - h) / 2, w, h});
}

void MainCommandsWindow::ArrangePanes(int kept) {
  const int total = std::max(imgSplitV->width(), width() - (List1 ? List1->width() : 0));
  const int left = kept >= kMinSplitter ? std::min(kept, std::max(kMinSplitter, total - kMinSplitter)) : 132;
  imgSplitV->setSizes({left, std::max(kMinSplitter, total - left)});
}

int MainCommandsWindow::splitterPlace() const {
  const QList<int> sizes = imgSplitV->sizes();
  return sizes.isEmpty() ? 0 : sizes.first();
}

void MainCommandsWindow::RunSideBarRow(int row) { iGridListBar->runRow(row); }

void MainCommandsWindow::switchFocus(QObject *from) {
  if (focusCycleByFlag_) {
    if (focusFlag_ == 0) {
      ListView1->setFocus();
      focusFlag_ = 1;
      return;
    }
    if (iGridListBar->isVisible()) {
      iGridListBar->setCurrentCell(std::max(0, iGridListBar->currentRow()), 0);
      iGridListBar->setFocus();
    }
    focusFlag_ = 0;
    return;
  }
  if (from == iGridListBar) {
    ListView1->setFocus();
  } else if (iGridListBar->isVisible()) {
    iGridListBar->setFocus();
    iGridListBar->setCurrentCell(std::max(0, iGridListBar->currentRow()), 0);
  }
}

bool MainCommandsWindow::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1->viewport()) {
    if (event->type() == QEvent::Resize) FitColumns();
    return QDialog::eventFilter(watched, event);
  }
  const bool focusKeys = [&] {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    return (k.key == 'S' && k.shift == (shift::Ctrl | shift::Alt)) || (k.key == 'X' && k.shift == shift::Alt);
  }();
  if (event->type() == QEvent::ShortcutOverride) {
    // The focus keys and the list's Alt+S come before a button's or a
    // menu's mnemonic of the same letter ("E&xit", "Web&sites").
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    const bool altS = k.key == 'S' && k.shift == shift::Alt && (watched == ListView1 || watched == List1);
    if (focusKeys || altS) {
      event->accept();
      return true;
    }
    return QDialog::eventFilter(watched, event);
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  if (focusKeys) {
    switchFocus(watched);
    return true;
  }
  if (listKey(watched, k)) return true;
  if (watched != ListView1 && watched != List1) return QDialog::eventFilter(watched, event);
  if (k.key == vk::Escape && k.shift == 0) {
    reject();
    return true;
  }
  if (watched != ListView1) return QDialog::eventFilter(watched, event);
  QWidget *main = mainWindow();
  const int ctrl = shift::Ctrl, ctrlAlt = shift::Ctrl | shift::Alt, ctrlShift = shift::Ctrl | shift::Shift;
  if (main && (k.key == 'L' || k.key == 'R') && (k.shift == ctrl || k.shift == ctrlAlt || k.shift == ctrlShift)) {
    const int mode = k.shift == ctrlShift ? 0 : 1;
    if (k.key == 'L')
      DockFormLeftOfMain(main, this, mode);
    else
      DockFormRightOfMain(main, this, mode);
    return true;
  }
  if (k.key == vk::F1 && k.shift == ctrlShift) return runSmallExplorer(), true;
  if (k.key == vk::F5 && k.shift == ctrlAlt) return OpenWebmail(), true;
  if (k.key == 'D' && k.shift == ctrlAlt) return ToggleDesktop(), true;
  if (k.key == 'X' && k.shift == ctrlAlt) return ExploreFolder(commandFolder(), this), true;
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
