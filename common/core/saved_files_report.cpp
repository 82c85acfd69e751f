#include "common/core/saved_files_report.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/item_grid_lines.h"

namespace vh {

namespace {

QTreeWidget *reportList(QWidget *parent, const char *name, const QString &heading, const QStringList &names,
                        const QStringList &folders, const QStringList *reasons = nullptr) {
  auto *list = objectNamed(new QTreeWidget(parent), name);
  QStringList headings{heading, QStringLiteral("Location")};
  if (reasons) headings << QStringLiteral("Reason");
  list->setHeaderLabels(headings);
  list->setRootIsDecorated(false);
  list->setAllColumnsShowFocus(true);  // whole-row selection
  list->setSelectionBehavior(QAbstractItemView::SelectRows);
  showItemGridLines(list, item_lines::Below);
  for (qsizetype i = 0; i < names.size(); ++i) {
    QStringList cells{names[i], QDir::toNativeSeparators(folders.value(i))};
    if (reasons) cells << reasons->value(i).simplified();
    auto *item = new QTreeWidgetItem(list, cells);
    item->setData(0, Qt::UserRole, QStringLiteral("K_%1").arg(i + 1));
  }
  list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  if (reasons) list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  list->header()->setStretchLastSection(true);
  return list;
}

QString reportLines(const QStringList &names, const QStringList &folders) {
  QString out;
  for (qsizetype i = 0; i < names.size(); ++i)
    out += QDir::toNativeSeparators(folders.value(i) + QLatin1Char('/') + names[i]) + QStringLiteral("\r\n");
  return out;
}

}  // namespace

QString savedFilesClipText(const SavedFilesReport &r) {
  QString text = QStringLiteral("\r\nAltered files (saved to disk):\r\n\r\n") + reportLines(r.savedNames, r.savedFolders) +
                 QStringLiteral("\r\nUnaltered files (not saved to disk):\r\n\r\n") +
                 reportLines(r.unalteredNames, r.unalteredFolders);
  if (!r.failedNames.isEmpty()) {
    text += QStringLiteral("\r\nAltered files that could not be saved:\r\n\r\n");
    for (qsizetype i = 0; i < r.failedNames.size(); ++i) {
      const QString reason = r.failedReasons.value(i).simplified();
      text += QDir::toNativeSeparators(r.failedFolders.value(i) + QLatin1Char('/') + r.failedNames[i]) +
              (reason.isEmpty() ? QString() : QStringLiteral("   (") + reason + QLatin1Char(')')) + QStringLiteral("\r\n");
    }
  }
  return text;
}

frmSavedAlteredFiles::frmSavedAlteredFiles(const SavedFilesReport &report, QWidget *parent, SavedFilesExtras extras)
    : QDialog(parent), report_(report), extras_(std::move(extras)) {
  setObjectName(QStringLiteral("frmSavedAlteredFiles"));
  setWindowTitle(QStringLiteral("Saved files"));
  menu = objectNamed(new QMenuBar(this), "menu");
  mnuExit = menu->addAction(QStringLiteral("&Close"));
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  mnuClip = menu->addAction(QStringLiteral("Clip &names"));
  mnuClip->setObjectName(QStringLiteral("mnuClip"));
  mnuExplorer = menu->addAction(QStringLiteral("E&xplorer"));
  mnuExplorer->setObjectName(QStringLiteral("mnuExplorer"));
  ListView1 = reportList(this, "ListView1", QStringLiteral("File (saved)"), report.savedNames, report.savedFolders);
  ListView2 = reportList(this, "ListView2", QStringLiteral("File (unaltered)"), report.unalteredNames,
                         report.unalteredFolders);
  lstNotSaved = reportList(this, "lstNotSaved", QStringLiteral("File (not saved)"), report.failedNames,
                           report.failedFolders, &report.failedReasons);
  for (const SavedFilesExtras::Command &c : extras_.menus) {
    QAction *a = menu->addAction(c.caption);
    if (c.name) a->setObjectName(QLatin1String(c.name));
    const auto run = c.run;
    connect(a, &QAction::triggered, this, [this, run] { run(*this); });
  }
  auto *outer = new QHBoxLayout(this);
  outer->setMenuBar(menu);
  auto *layout = new QVBoxLayout;
  outer->addLayout(layout, 1);
  layout->addWidget(ListView1, 1);
  layout->addWidget(lstNotSaved, 1);
  layout->addWidget(ListView2, 1);
  lstNotSaved->setVisible(!report.failedNames.isEmpty());
  if (!extras_.checkCaption.isEmpty()) {
    chkAutoLoadQuickCopy = objectNamed(new QCheckBox(extras_.checkCaption, this), "chkAutoLoadQuickCopy");
    chkAutoLoadQuickCopy->setChecked(extras_.checked);
    connect(chkAutoLoadQuickCopy, &QCheckBox::clicked, this, [this](bool on) {
      if (extras_.storeChecked) extras_.storeChecked(on);
    });
    layout->addWidget(chkAutoLoadQuickCopy);
  }
  if (!extras_.bar.isEmpty()) {
    iGridListBar = objectNamed(new QListWidget(this), "iGridListBar");
    iGridListBar->setFixedWidth(twipsToPixels(1800));
    for (const SavedFilesExtras::Command &c : extras_.bar) {
      auto *item = new QListWidgetItem(c.caption, iGridListBar);
      item->setSizeHint(QSize(0, twipsToPixels(600)));
    }
    // The rows of the bar light up under the pointer, as the suite's
    // command grids do.
    iGridListBar->setMouseTracking(true);
    iGridListBar->setStyleSheet(QStringLiteral(
        "QListWidget::item { background: #93949D; color: white; }"
        "QListWidget::item:hover { background: #FFFFF7; color: black; }"));
    iGridListBar->setCurrentRow(0);
    connect(iGridListBar, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { runBarRow(iGridListBar->row(item)); });
    iGridListBar->installEventFilter(this);
    outer->addWidget(iGridListBar);
  }
  connect(ListView1, &QTreeWidget::itemSelectionChanged, this, [this] { lastList_ = 1; });
  connect(ListView2, &QTreeWidget::itemSelectionChanged, this, [this] { lastList_ = 2; });
  connect(lstNotSaved, &QTreeWidget::itemSelectionChanged, this, [this] { lastList_ = 3; });
  connect(mnuExit, &QAction::triggered, this, &QDialog::close);
  connect(mnuClip, &QAction::triggered, this, &frmSavedAlteredFiles::mnuClip_Click);
  connect(mnuExplorer, &QAction::triggered, this, &frmSavedAlteredFiles::mnuExplorer_Click);
  for (QTreeWidget *list : {ListView1, ListView2, lstNotSaved}) list->installEventFilter(this);
  ApplyUserFontToControls(this, 0);
  if (extras_.windowStyle) ApplyWindowStyle(this);
  resize(twipsToPixels(extras_.width > 0 ? extras_.width : 9000),
         twipsToPixels(extras_.height > 0 ? extras_.height : 5400));
}

void frmSavedAlteredFiles::showModal(const SavedFilesReport &report, QWidget *parent, SavedFilesExtras extras) {
  const auto after = extras.afterClosing;
  bool checked = false;
  {
    frmSavedAlteredFiles window(report, parent ? parent : Host::current().mainWindow(), std::move(extras));
    if (Host::current().mainWindow()) CentreFormOnMain(&window, 0);
    runModal(window);
    checked = window.chkAutoLoadQuickCopy && window.chkAutoLoadQuickCopy->isChecked();
    if (window.extras_.storeSize)
      window.extras_.storeSize(pixelsToTwips(window.width()), pixelsToTwips(window.height()));
  }
  if (after) after(checked);
}

QString frmSavedAlteredFiles::selectedFolder(int list) const {
  const QTreeWidget *view = list == 2 ? ListView2 : ListView1;
  const QTreeWidgetItem *item = view->currentItem();
  if (!item && view->topLevelItemCount() > 0) item = view->topLevelItem(0);
  return item ? QDir::fromNativeSeparators(item->text(1)) : QString();
}

QString frmSavedAlteredFiles::selectedPath() const {
  const QTreeWidget *view = lastList_ == 3 ? lstNotSaved : lastList_ == 2 ? ListView2 : ListView1;
  const QTreeWidgetItem *item = view->currentItem();
  if (!item) return QString();
  return QDir::fromNativeSeparators(item->text(1)) + QLatin1Char('/') + item->text(0);
}

void frmSavedAlteredFiles::runBarRow(int row) {
  if (!iGridListBar || row < 0 || row >= extras_.bar.size()) return;
  const auto run = extras_.bar[row].run;
  if (run) run(*this);
  if (!isVisible()) return;
  iGridListBar->setFocus();
  iGridListBar->setCurrentRow(row);
}

void frmSavedAlteredFiles::cycleFocus() {
  QWidget *order[] = {ListView1, ListView2, iGridListBar};
  const int count = iGridListBar && iGridListBar->isVisible() ? 3 : 2;
  int at = 0;
  for (int i = 0; i < count; ++i)
    if (order[i]->hasFocus()) at = i;
  QWidget *next = order[(at + 1) % count];
  next->setFocus();
  if (next == ListView1) lastList_ = 1;
  if (next == ListView2) lastList_ = 2;
}

void frmSavedAlteredFiles::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The first row of the first list that has one; the failed saves come
  // before the unaltered texts.
  QTreeWidget *first = ListView1->topLevelItemCount() > 0  ? ListView1
                       : lstNotSaved->topLevelItemCount() > 0 ? lstNotSaved
                                                             : ListView2;
  if (first->topLevelItemCount() > 0) {
    first->setCurrentItem(first->topLevelItem(0));
    first->setFocus();
  }
}

void frmSavedAlteredFiles::mnuClip_Click() {
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(savedFilesClipText(report_));
  TellPasteFromClipboard();
}

void frmSavedAlteredFiles::mnuExplorer_Click() {
  if (extras_.exploreCurrentFolder) {
    ExploreFolder(QDir::currentPath(), this);
    return;
  }
  const QTreeWidgetItem *item = ListView1->currentItem();
  if (!item && ListView1->topLevelItemCount() > 0) item = ListView1->topLevelItem(0);
  if (!item) return;
  openWithDesktop(QUrl::fromLocalFile(QDir::fromNativeSeparators(item->text(1))));
}

bool frmSavedAlteredFiles::eventFilter(QObject *watched, QEvent *event) {
  if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) && iGridListBar) {
    auto *k = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    if ((k->key() == Qt::Key_S && mods == (Qt::ControlModifier | Qt::AltModifier)) ||
        (k->key() == Qt::Key_X && mods == Qt::AltModifier)) {
      // Before the menu's mnemonic: in the lists and the bar the key moves on.
      if (event->type() == QEvent::ShortcutOverride) {
        k->accept();
        return true;
      }
      cycleFocus();
      return true;
    }
    if (event->type() == QEvent::ShortcutOverride) return QDialog::eventFilter(watched, event);
    if (watched == iGridListBar && mods == Qt::NoModifier) {
      if (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        runBarRow(iGridListBar->currentRow());
        return true;
      }
      if (k->key() == Qt::Key_Escape) {
        close();
        return true;
      }
    }
  }
  if (event->type() == QEvent::FocusIn && watched == ListView1) lastList_ = 1;
  if (event->type() == QEvent::FocusIn && watched == ListView2) lastList_ = 2;
  if (event->type() == QEvent::FocusIn && watched == lstNotSaved) lastList_ = 3;
  if ((watched == ListView1 || watched == ListView2 || watched == lstNotSaved) && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
    close();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
