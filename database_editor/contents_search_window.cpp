#include "database_editor/contents_search_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStorageInfo>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/item_grid_lines.h"
#include "database_editor/quick_view.h"
#include "database_editor/vault_settings.h"

namespace vh::vault {

frmFindDbContents::frmFindDbContents(VaultSettings &settings, int *valuesOnly, QWidget *parent)
    : QDialog(parent), settings_(settings), valuesOnly_(valuesOnly) {
  setObjectName(QStringLiteral("frmFindDbContents"));
  setWindowTitle(QStringLiteral("Find database contents on disk"));
  txtContents = objectNamed(new QLineEdit(this), "txtContents");
  Check1 = objectNamed(new QCheckBox(QStringLiteral("Only search first field of db."), this), "Check1");
  drvList = objectNamed(new QComboBox(this), "drvList");
  for (const QStorageInfo &volume : QStorageInfo::mountedVolumes())
    if (volume.isValid() && volume.isReady()) drvList->addItem(QDir::toNativeSeparators(volume.rootPath()));
  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Hidden);
  folders_->setRootPath(QString());
  dirList = objectNamed(new QTreeView(this), "dirList");
  dirList->setModel(folders_);
  for (int c = 1; c < folders_->columnCount(); ++c) dirList->hideColumn(c);
  dirList->setHeaderHidden(true);
  filList = objectNamed(new QListWidget(this), "filList");
  lblCount = objectNamed(new QLabel(QStringLiteral("0"), this), "lblCount");
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setColumnCount(5);
  ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Modified"),
                              QStringLiteral("Row"), QStringLiteral("Column")});
  ListView1->setRootIsDecorated(false);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  showItemGridLines(ListView1, item_lines::Below);
  auto button = [this](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdSearch = button("cmdSearch", QStringLiteral("&Search"));
  cmdView = button("cmdView", QStringLiteral("&View"));
  cmdLoad = button("cmdLoad", QStringLiteral("&Load dbs."));
  cmdCopyNames = button("cmdCopyNames", QStringLiteral("Copy filena&mes"));
  cmdChangeFolder = button("cmdChangeFolder", QStringLiteral("&Change to folder"));
  cmdFinish = button("cmdFinish", QStringLiteral("&Finish"));
  cmdSearch->setDefault(true);

  auto *left = new QVBoxLayout;
  auto *enter = new QLabel(QStringLiteral("Enter contents to find:"), this);
  enter->setBuddy(txtContents);
  left->addWidget(enter);
  left->addWidget(txtContents);
  left->addWidget(Check1);
  left->addWidget(drvList);
  left->addWidget(dirList, 2);
  left->addWidget(filList, 1);
  auto *right = new QVBoxLayout;
  auto *head = new QHBoxLayout;
  head->addWidget(new QLabel(QStringLiteral("Databases found with search text:"), this));
  head->addWidget(lblCount);
  head->addStretch();
  right->addLayout(head);
  right->addWidget(ListView1, 1);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdSearch, cmdView, cmdLoad, cmdCopyNames, cmdChangeFolder, cmdFinish}) buttons->addWidget(b);
  right->addLayout(buttons);
  auto *layout = new QHBoxLayout(this);
  layout->addLayout(left, 1);
  layout->addLayout(right, 2);
  resize(1100, 620);
  const int w = 700;
  ListView1->setColumnWidth(0, w / 2);
  ListView1->setColumnWidth(1, w / 12);
  ListView1->setColumnWidth(2, w * 3 / 16);
  ListView1->setColumnWidth(3, w / 16);
  ListView1->setColumnWidth(4, w / 16);

  Check1->setChecked(settings_.number(line::LocateInFieldOnly) == 1);
  txtContents->setText(settings_.text(line::ContentsSearchText));
  setFolder(QDir::currentPath());

  connect(cmdSearch, &QPushButton::clicked, this, &frmFindDbContents::Search);
  connect(cmdView, &QPushButton::clicked, this, &frmFindDbContents::ViewFind);
  connect(cmdLoad, &QPushButton::clicked, this, &frmFindDbContents::LoadTables);
  connect(cmdCopyNames, &QPushButton::clicked, this, &frmFindDbContents::CopyFileNames);
  connect(cmdChangeFolder, &QPushButton::clicked, this, &frmFindDbContents::ChangeToFolder);
  connect(cmdFinish, &QPushButton::clicked, this, &frmFindDbContents::Finish);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, &frmFindDbContents::ViewFind);
  connect(dirList, &QTreeView::clicked, this, [this](const QModelIndex &index) { setFolder(folders_->filePath(index)); });
  connect(drvList, &QComboBox::activated, this, [this](int i) {
    const QString root = drvList->itemText(i);
    if (QDir(root).isReadable()) setFolder(root);
    else drvList->setCurrentText(QDir::toNativeSeparators(QStorageInfo(folder_).rootPath()));
  });
  // The model reads folders as they are asked for: the folder shown is
  // scrolled to once its parents are in.  A highlight the user moved with
  // the keys stays where it is: each folder read would take it back.
  connect(folders_, &QFileSystemModel::directoryLoaded, this, [this] {
    const QModelIndex index = folders_->index(folder_);
    if (!index.isValid()) return;
    if (const QModelIndex current = dirList->currentIndex(); current.isValid() && current != index) return;
    dirList->setCurrentIndex(index);
    dirList->scrollTo(index, QAbstractItemView::PositionAtCenter);
  });
  ListView1->installEventFilter(this);
  txtContents->setFocus();
}

void frmFindDbContents::setFolder(const QString &folder) {
  folder_ = QDir(folder).absolutePath();
  const QModelIndex index = folders_->index(folder_);
  dirList->setCurrentIndex(index);
  dirList->scrollTo(index);
  drvList->setCurrentText(QDir::toNativeSeparators(QStorageInfo(folder_).rootPath()));
  listTables();
}

void frmFindDbContents::listTables() {
  filList->clear();
  filList->addItems(QDir(folder_).entryList({QStringLiteral("*.dbf")}, QDir::Files, QDir::Name | QDir::IgnoreCase));
}

void frmFindDbContents::addFind(const TableFind &find) {
  ++finds_;
  auto *item = new QTreeWidgetItem(ListView1);
  item->setText(0, find.path);
  item->setData(0, Qt::UserRole, QStringLiteral("K_%1").arg(finds_));
  item->setText(1, formatNumber(double(find.size), QStringLiteral("###,###,###")));
  item->setText(2, find.modified.toString(QStringLiteral("MM/dd/yyyy  hh:mm")));
  item->setText(3, QString::number(find.row));
  item->setText(4, QString::number(find.column));
  lblCount->setText(QString::number(finds_));
}

void frmFindDbContents::Search() {
  if (searching_) return;  // one walk at a time
  if (cmdSearch->text() == QLatin1String("&Reset")) {
    ResetSearch();
    txtContents->setFocus();
    return;
  }
  // A folder reached with the keys is only highlighted: the first press
  // opens it, so the search never runs in a folder other than the one the
  // list shows.
  if (const QModelIndex highlighted = dirList->currentIndex(); highlighted.isValid()) {
    const QString there = QDir(folders_->filePath(highlighted)).absolutePath();
    if (there != folder_) {
      setFolder(there);
      return;
    }
  }
  settings_.set(line::ContentsSearchText, txtContents->text());
  settings_.set(line::LocateInFieldOnly, Check1->isChecked() ? 1 : 0);
  cmdFinish->setText(QStringLiteral("&Cancel"));
  searching_ = true;
  stop_ = false;
  ContentsSearchOptions options;
  options.text = txtContents->text();
  options.firstFieldOnly = Check1->isChecked();
  options.stop = &stop_;
  options.keepGoing = [this] {
    QApplication::processEvents();
    return !stop_.load();
  };
  options.found = [this](const TableFind &find) { addFind(find); };
  options.heldTable = heldTables();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const ContentsSearchResult result = searchFolderTree(folder_, options);
  QApplication::restoreOverrideCursor();
  searching_ = false;
  lblCount->setText(QString::number(finds_));
  listTables();
  cmdSearch->setText(QStringLiteral("&Reset"));
  cmdFinish->setText(QStringLiteral("&Finish"));
  cmdSearch->setFocus();
  // Closed by "&Load dbs." or "&Change to folder" meanwhile: nothing more to tell.
  if (closed_) return;
  QStringList unread;
  for (const QString &f : result.unreadableFolders) unread << QDir::toNativeSeparators(f);
  unread << result.unreadableTables;
  if (!unread.isEmpty())
    msgBox(QStringLiteral("These were left out, as they could not be read:\r\n\r\n") + unread.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Information, QString(), this);
}

void frmFindDbContents::ResetSearch() {
  ListView1->clear();
  lblCount->setText(QStringLiteral("0"));
  finds_ = 0;
  stop_ = false;
  cmdSearch->setText(QStringLiteral("&Search"));
  cmdFinish->setText(QStringLiteral("&Finish"));
  setFolder(QDir::currentPath());
}

void frmFindDbContents::ViewFind() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  const QString path = QDir::fromNativeSeparators(item->text(0));
  const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
  QuickViewRequest view;
  view.folder = path.left(std::max<qsizetype>(cut, 1));
  view.table = path.mid(cut + 1);
  if (view.folder.isEmpty() || view.table.isEmpty()) return;
  view.row = item->text(3).toInt() - 1;
  view.column = item->text(4).toInt() - 1;
  view.valuesOnly = valuesOnly_;
  frmQuickViewDb::showModal(view, this);
}

void frmFindDbContents::SelectAllFinds() { ListView1->selectAll(); }

void frmFindDbContents::CopyFileNames() {
  QString text;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = ListView1->topLevelItem(i);
    if (!item->isSelected()) continue;
    text += item->text(0) + QLatin1Char('\t') + item->text(1) + QLatin1Char('\t') + item->text(2) +
            QStringLiteral("\r\n");
  }
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
  ListView1->setFocus();
}

void frmFindDbContents::LoadTables() {
  if (ListView1->topLevelItemCount() == 0) return;
  QStringList chosen;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->isSelected()) chosen << QDir::fromNativeSeparators(ListView1->topLevelItem(i)->text(0));
  if (chosen.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("No database(s) selected !"), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  outcome.chosenFiles = chosen;
  outcome.dialogResult = 999;
  accept();
}

void frmFindDbContents::ChangeToFolder() {
  if (QTreeWidgetItem *item = ListView1->currentItem(); item && item->isSelected()) {
    const QString path = QDir::fromNativeSeparators(item->text(0));
    const qsizetype cut = path.lastIndexOf(QLatin1Char('/'));
    outcome.foundFileName = path.mid(cut + 1);
    outcome.foundFolder = path.left(std::max<qsizetype>(cut, 1));
  }
  accept();
}

void frmFindDbContents::Finish() {
  if (searching_) {
    stop_ = true;  // the walk ends before its next table
    return;
  }
  accept();
}

void frmFindDbContents::reject() {
  // Esc or the close box while a search runs stops it first.
  if (searching_) {
    stop_ = true;
    return;
  }
  QDialog::reject();
}

void frmFindDbContents::done(int result) {
  // A window closed while its walk runs ends the walk: its finds would go
  // to no one.
  if (searching_) stop_ = true;
  closed_ = true;
  QDialog::done(result);
}

bool frmFindDbContents::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
      ViewFind();
      return true;
    }
    if (key->key() == Qt::Key_A && key->modifiers() == Qt::ControlModifier) {
      SelectAllFinds();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

ContentsSearchOutcome frmFindDbContents::showModal(VaultSettings &settings, int *valuesOnly, QWidget *parent) {
  frmFindDbContents window(settings, valuesOnly, parent);
  runModal(window);
  return window.outcome;
}

}  // namespace vh::vault
