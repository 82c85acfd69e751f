#include "common/core/tree_file_picker.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/system/wildcard.h"

namespace vh {

namespace {

const QString kPickerPattern = QStringLiteral("PickerPattern");
const QString kPickerTitle = QStringLiteral("PickerTitle");
const QString kPickerPath = QStringLiteral("PickerPath");
const QString kPickerSaveMode = QStringLiteral("PickerSaveMode");
const QString kPickerFolder = QStringLiteral("PickerFolder");
const QString kPickerChosen = QStringLiteral("PickerChosenPaths");
const QString kPickerSplitterRole = QStringLiteral("Picker.SplitterLeft");
const QString kPickerBackColourRole = QStringLiteral("Picker.BackColour");
const QString kPickerPatternBoxRole = QStringLiteral("Picker.PatternBox");
constexpr int kPickerMinSplitter = 40;

QString pickerFolderOf(const QString &path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return QString();
  return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// The folder and a name joined with one "/" between them, also at the root.
QString pickerJoinPath(const QString &folder, const QString &name) {
  return folder.endsWith(QLatin1Char('/')) ? QString(folder + name) : QString(folder + QLatin1Char('/') + name);
}

}  // namespace

QStringList treePickerPatterns() {
  return {QStringLiteral("*.*"),
          QStringLiteral("*.rtf"),
          QStringLiteral("*.doc;*.docx"),
          QStringLiteral("*.rtf;*.doc;*.docx"),
          QStringLiteral("*.lst;*.txt;*.asc;*.tar"),
          QStringLiteral("*.pdf"),
          QStringLiteral("*.htm;*.html;*.xhtml"),
          QStringLiteral("*.exe"),
          QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.gif;*.tif;*.ico"),
          QStringLiteral("*.xls;*.xlsx"),
          QStringLiteral("*.ppt;*.pptx"),
          QStringLiteral("*.trm"),
          QStringLiteral("*.dbf;*.tbx;*.mdb;*.accdb"),
          QStringLiteral("*.log"),
          QStringLiteral("*.sof"),
          QStringLiteral("*.bks"),
          QStringLiteral("*.cfl"),
          QStringLiteral("*.tpl")};
}

frmGetFileFromTree::frmGetFileFromTree(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmGetFileFromTree"));
  Host &h = Host::current();

  auto *bar = new QWidget(this);
  auto *barLayout = new QHBoxLayout(bar);
  barLayout->setContentsMargins(4, 4, 4, 4);
  cmdOk = objectNamed(new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), bar), "cmdOk");
  cmdCancel =
      objectNamed(new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), bar), "cmdCancel");
  cmdOk->setToolTip(QStringLiteral("Proceed with operation"));
  cmdCancel->setToolTip(QStringLiteral("Close window"));
  cmdOk->setAutoDefault(false);
  cmdCancel->setAutoDefault(false);
  auto *label1 = new QLabel(QStringLiteral("Template"), bar);
  txtSearchSpec = objectNamed(new QComboBox(bar), "txtSearchSpec");
  txtSearchSpec->setEditable(true);
  txtSearchSpec->addItems(treePickerPatterns());
  txtSearchSpec->setMinimumContentsLength(20);
  auto *label5 = new QLabel(QStringLiteral("Files"), bar);
  lblFileCount = objectNamed(new QLabel(bar), "lblFileCount");
  lblFileCount->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("999,999,999")));
  barLayout->addWidget(cmdOk);
  barLayout->addWidget(cmdCancel);
  barLayout->addSpacing(12);
  barLayout->addWidget(label1);
  barLayout->addWidget(txtSearchSpec, 1);
  barLayout->addWidget(label5);
  barLayout->addWidget(lblFileCount);

  txtFullPath = objectNamed(new QLineEdit(this), "txtFullPath");
  txtFullPath->setReadOnly(true);

  imgSplitV = objectNamed(new QSplitter(Qt::Horizontal, this), "imgSplitV");
  folders_ = new QFileSystemModel(this);
  folders_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
  folders_->setRootPath(QStringLiteral("/"));
  TreeView1 = objectNamed(new QTreeView(imgSplitV), "TreeView1");
  TreeView1->setModel(folders_);
  for (int c = 1; c < folders_->columnCount(); ++c) TreeView1->hideColumn(c);
  TreeView1->setHeaderHidden(true);

  auto *right = new QWidget(imgSplitV);
  auto *rightLayout = new QVBoxLayout(right);
  rightLayout->setContentsMargins(0, 0, 0, 0);
  ListView1 = objectNamed(new QTreeWidget(right), "ListView1");
  ListView1->setColumnCount(3);
  ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("mm/dd/yyyy")});
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setUniformRowHeights(true);
  txtFileName = objectNamed(new QLineEdit(right), "txtFileName");
  rightLayout->addWidget(ListView1, 1);
  rightLayout->addWidget(txtFileName);
  imgSplitV->addWidget(TreeView1);
  imgSplitV->addWidget(right);
  imgSplitV->setStretchFactor(1, 1);

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, 6, 6);
  layout->addWidget(bar);
  layout->addWidget(txtFullPath);
  layout->addWidget(imgSplitV, 1);

  // Load: request values, place, start folder.
  saveMode_ = h.value(kPickerSaveMode).toInt() > 0;
  if (!saveMode_) h.setValue(kPickerSaveMode, 0);
  const QString title = h.value(kPickerTitle).toString();
  setWindowTitle(title.isEmpty() ? QStringLiteral("Save data to disk") : title);
  const QString pattern = h.value(kPickerPattern).toString();
  txtSearchSpec->setEditText(pattern.isEmpty() ? QStringLiteral("*.*") : pattern);

  const TwipsRect saved{h.setting(QStringLiteral("Picker.Left"), 0).toInt(), h.setting(QStringLiteral("Picker.Top"), 0).toInt(),
                        h.setting(QStringLiteral("Picker.Width"), 0).toInt(),
                        h.setting(QStringLiteral("Picker.Height"), 0).toInt()};
  QWidget *main = h.mainWindow();
  if (saved.width > 0 && saved.height > 0) {
    restoreWindowPlacement(this, saved, main ? main : this);
  } else if (const auto area = workAreaOf(main ? main : this)) {
    // Never placed yet: three quarters of the work area, centred.
    const TwipsRect r{area->left + area->width / 8, area->top + area->height / 8, area->width * 3 / 4,
                      area->height * 3 / 4};
    applyPlacement(this, r);
  }
  const int splitter = std::max(kPickerMinSplitter, h.setting(kPickerSplitterRole, 0).toInt());
  imgSplitV->setSizes({splitter > kPickerMinSplitter ? splitter : width() / 3, width()});
  const long back = h.setting(kPickerBackColourRole, 0).toLongLong();
  if (back > 0) {
    QPalette p = palette();
    p.setColor(QPalette::Window, colourFromValue(back));
    setPalette(p);
    setAutoFillBackground(true);
  }

  QString start = h.keptValue(kPickerFolder).toString();
  if (start.isEmpty() || !QFileInfo(start).isDir()) start = QDir::currentPath();
  const QString proposed = h.value(kPickerPath).toString();
  if (proposed.contains(QLatin1Char('/')) && QFileInfo(pickerFolderOf(proposed)).isDir()) start = pickerFolderOf(proposed);
  if (saveMode_) {
    cmdOk->setToolTip(QStringLiteral("Save data under file name entered"));
    txtFileName->setText(proposed.mid(proposed.lastIndexOf(QLatin1Char('/')) + 1));
  }
  h.setValue(kPickerPath, QString());
  h.setValue(kPickerChosen, QStringList());
  SetTreePath(start);

  connect(cmdOk, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { Cancel(); });
  connect(TreeView1, &QTreeView::clicked, this, [this](const QModelIndex &i) {
    folder_ = folders_->filePath(i);
    txtFullPath->setText(folder_);
    RefreshFileList();
  });
  connect(txtSearchSpec, &QComboBox::currentTextChanged, this, [this] { RefreshFileList(); });
  connect(ListView1, &QTreeWidget::itemClicked, this, [this] { TakeCurrentItem(); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] {
    TakeCurrentItem();
    Accept();
  });
  connect(ListView1, &QTreeWidget::currentItemChanged, this, [this] { TakeCurrentItem(); });
  ListView1->installEventFilter(this);
  txtFileName->installEventFilter(this);
  if (saveMode_) {
    QPalette p = txtFileName->palette();
    p.setColor(QPalette::Base, QColor(248, 241, 241));
    txtFileName->setPalette(p);
    txtFileName->setFocus();
  } else {
    ListView1->setFocus();
  }
}

void frmGetFileFromTree::showModal(QWidget *parent) {
  frmGetFileFromTree w(parent ? parent : Host::current().mainWindow());
  runModal(w);
  w.finish();
}

void frmGetFileFromTree::SetTreePath(const QString &folder) {
  folder_ = QDir::cleanPath(folder);
  const QModelIndex i = folders_->index(folder_);
  if (i.isValid()) {
    TreeView1->setCurrentIndex(i);
    TreeView1->scrollTo(i);
  }
  txtFullPath->setText(folder_);
  RefreshFileList();
}

void frmGetFileFromTree::RefreshFileList() {
  ListView1->clear();
  const QString patterns = txtSearchSpec->currentText();
  const QFileInfoList entries =
      QDir(folder_).entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
  QList<QTreeWidgetItem *> items;
  for (const QFileInfo &fi : entries) {
    if (!matchesPatternList(fi.fileName(), patterns)) continue;
    auto *item = new QTreeWidgetItem({fi.fileName(), formatNumber(double(fi.size()), QStringLiteral("###,###,###")),
                                      formatDateTime(fi.lastModified(), QStringLiteral("mm/dd/yyyy  hh:mm"))});
    item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    items.push_back(item);
  }
  ListView1->addTopLevelItems(items);
  lblFileCount->setText(formatNumber(double(items.size()), QStringLiteral("###,###,###")));
  ListView1->header()->resizeSections(QHeaderView::ResizeToContents);
}

void frmGetFileFromTree::TakeCurrentItem() {
  if (QTreeWidgetItem *item = ListView1->currentItem()) txtFileName->setText(item->text(0));
}

void frmGetFileFromTree::Accept() {
  Host &h = Host::current();
  const QString name = txtFileName->text();
  if (name.trimmed().isEmpty()) {
    msgBox(QStringLiteral("No file selected yet."), mb::OkOnly | mb::Exclamation);
    return;
  }
  const QString path = name.contains(QLatin1Char('/')) ? name : pickerJoinPath(folder_, name);
  h.keepValue(kPickerFolder, folder_);
  h.setValue(kPickerPath, path);
  if (saveMode_ && QFileInfo::exists(path)) {
    const int answer = msgBox(QStringLiteral("Overwrite disk version of this file ?\r\n\r\n\"") + path +
                                  QLatin1Char('"'),
                              mb::YesNo | mb::Question);
    if (answer != mb::Yes) {
      h.setValue(kPickerPath, QString());
      h.DialogResult = 0;
      return;
    }
  }
  QStringList chosen;
  if (!saveMode_) {
    const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
    if (selected.size() >= 2) {
      // In list order, whatever order they were picked in.
      for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = ListView1->topLevelItem(i);
        if (item->isSelected()) chosen << pickerJoinPath(folder_, item->text(0));
      }
    }
  }
  if (chosen.isEmpty()) chosen << path;
  h.setValue(kPickerChosen, chosen);
  h.DialogResult = 1;
  accept();
}

void frmGetFileFromTree::Cancel() {
  Host &h = Host::current();
  h.setValue(kPickerPath, QString());
  h.setValue(kPickerChosen, QStringList());
  h.DialogResult = 0;
  QDialog::reject();
}

void frmGetFileFromTree::reject() { Cancel(); }

void frmGetFileFromTree::closeEvent(QCloseEvent *event) {
  // Closing by the frame is a cancel.
  Host &h = Host::current();
  if (result() != QDialog::Accepted) {
    h.setValue(kPickerPath, QString());
    h.setValue(kPickerChosen, QStringList());
    h.DialogResult = 0;
  }
  QDialog::closeEvent(event);
}

void frmGetFileFromTree::finish() {
  if (finished_) return;
  finished_ = true;
  Host &h = Host::current();
  h.setValue(kPickerSaveMode, 0);
  saveWindowPlacement(this, QStringLiteral("Picker"));
  h.setValue(kPickerPattern, QStringLiteral("*.*"));
  h.setValue(kPickerTitle, QString());
  h.keepValue(kPickerFolder, folder_);
  h.setSetting(kPickerPatternBoxRole, txtSearchSpec->currentText());
  const QList<int> sizes = imgSplitV->sizes();
  if (!sizes.isEmpty()) h.setSetting(kPickerSplitterRole, std::max(kPickerMinSplitter, sizes.front()));
}

bool frmGetFileFromTree::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    if (watched == ListView1 && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
      TakeCurrentItem();
      Accept();
      return true;
    }
    if (watched == txtFileName && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
      Accept();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
