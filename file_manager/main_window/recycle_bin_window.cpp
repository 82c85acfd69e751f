#include "file_manager/main_window/recycle_bin_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QTreeWidget>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/vb_format.h"
#include "file_manager/core/shelver_settings.h"

namespace vh::shelver {

namespace {

enum Column { Name = 0, Location = 1, Size = 2, Deleted = 3 };
constexpr int kSortRole = Qt::UserRole + 1;

// Sizes and dates sort by value, names and places as text.
class TrashRow : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem &other) const override {
    const int c = treeWidget() ? treeWidget()->sortColumn() : 0;
    const QVariant a = data(c, kSortRole), b = other.data(c, kSortRole);
    if (a.isValid() && b.isValid()) return a.toLongLong() < b.toLongLong();
    return text(c).compare(other.text(c), Qt::CaseInsensitive) < 0;
  }
};

QIcon iconFor(const QString &key) {
  QStyle *style = QApplication::style();
  if (key == QLatin1String("folder")) return style->standardIcon(QStyle::SP_DirIcon);
  if (key == QLatin1String("program")) return style->standardIcon(QStyle::SP_ComputerIcon);
  if (key.isEmpty()) return {};
  return style->standardIcon(QStyle::SP_FileIcon);
}

}  // namespace

QString recycleBinIconKey(const QString &name) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot < 0) return QStringLiteral("folder");
  const QString e = name.mid(dot + 1).toLower();
  if (e.isEmpty()) return {};
  static const QList<std::pair<QStringList, const char *>> table = {
      {{"txt", "asc", "lst", "ini"}, "text"},
      {{"doc", "docx"}, "word"},
      {{"ppt", "pptx"}, "ppt"},
      {{"xls", "xlsx"}, "excel"},
      {{"rtf"}, "rtf"},
      {{"htm", "html", "xhtml"}, "html"},
      {{"pdf"}, "pdf"},
      {{"jpg", "jpeg", "bmp", "png", "gif", "tiff"}, "image"},
      {{"flv", "mpeg", "mp4", "mov"}, "video"},
      {{"wav", "mp3"}, "audio"},
      {{"exe", "com"}, "program"},
      {{"epub"}, "epub"},
  };
  for (const auto &[endings, key] : table)
    if (endings.contains(e)) return QString::fromLatin1(key);
  return QStringLiteral("unknown");
}

QString recycleBinSizeText(qint64 bytes) {
  if (bytes >= (qint64(1) << 31)) return QStringLiteral("Recycle Bin over 2GB in size.");
  return QStringLiteral("Size of Recycle Bin:  ") + formatCount(double(bytes), QStringLiteral("###,###,###")) +
         QStringLiteral(" bytes");
}

QString recycleBinClipLine(const QStringList &columns) { return columns.join(QStringLiteral(" -- ")) + QStringLiteral("\r\n"); }

QString cleanDateText(const QString &text) {
  QString out = text;
  for (QChar &c : out)
    if (c.unicode() > 126) c = QLatin1Char(' ');
  return out;
}

frmRecycleBin::frmRecycleBin(ShelverSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmRecycleBin"));
  setWindowTitle(QStringLiteral("Files in Recycle Bin"));
  auto *grid = new QGridLayout(this);
  auto *top = new QHBoxLayout;
  top->addWidget(new QLabel(QStringLiteral("Items in Recycle Bin "), this));
  lblItemsInBin = new QLabel(QStringLiteral("0"), this);
  lblItemsInBin->setObjectName(QStringLiteral("lblItemsInBin"));
  top->addWidget(lblItemsInBin);
  top->addStretch();
  cmdCentreOnScreen = new QPushButton(style()->standardIcon(QStyle::SP_TitleBarNormalButton), QString(), this);
  cmdCentreOnScreen->setObjectName(QStringLiteral("cmdCentreOnScreen"));
  cmdCentreOnScreen->setToolTip(QStringLiteral("Centre on the main window"));
  top->addWidget(cmdCentreOnScreen);
  grid->addLayout(top, 0, 0, 1, 4);
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Original location"), QStringLiteral("Size"),
                              QStringLiteral("Date deleted")});
  ListView1->header()->setSectionsClickable(true);
  grid->addWidget(ListView1, 1, 0, 1, 4);
  txtFindString = new QLineEdit(settings_.text(line::RecycleBinFind), this);
  txtFindString->setObjectName(QStringLiteral("txtFindString"));
  txtFindString->installEventFilter(this);
  cmdFind = new QPushButton(QStringLiteral("&Find"), this);
  grid->addWidget(txtFindString, 2, 0, 1, 3);
  grid->addWidget(cmdFind, 2, 3);
  cmdShowContent = new QPushButton(QStringLiteral("&Refresh"), this);
  cmdCopy = new QPushButton(QStringLiteral("&Checked items to clipboard"), this);
  cmdExplorer = new QPushButton(QStringLiteral("&Goto Recycle Bin with Windows Explorer"), this);
  cmdEmptyBin = new QPushButton(QStringLiteral("Empty Recycle Bin"), this);
  cmdExit = new QPushButton(QStringLiteral("E&xit"), this);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdShowContent, cmdCopy, cmdExplorer, cmdEmptyBin, cmdExit}) buttons->addWidget(b);
  grid->addLayout(buttons, 3, 0, 1, 4);

  connect(cmdShowContent, &QPushButton::clicked, this, &frmRecycleBin::FillList);
  connect(cmdFind, &QPushButton::clicked, this, &frmRecycleBin::FindNext);
  connect(cmdCopy, &QPushButton::clicked, this, &frmRecycleBin::CheckedToClipboard);
  connect(cmdExplorer, &QPushButton::clicked, this, [this] { ShowRecycleBin(this); });
  connect(cmdEmptyBin, &QPushButton::clicked, this, &frmRecycleBin::EmptyRecycleBin);
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, &frmRecycleBin::CentreOnMain);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, &frmRecycleBin::SortByColumn);

  ApplyWindowStyle(this);
  const TwipsRect saved{int(settings_.number(line::RecycleBinLeft)), int(settings_.number(line::RecycleBinTop)),
                        int(settings_.number(line::RecycleBinWidth)), int(settings_.number(line::RecycleBinHeight))};
  restoreWindowPlacement(this, saved, Host::current().mainWindow());
}

void frmRecycleBin::showModal(ShelverSettings &settings, QWidget *parent) {
  frmRecycleBin w(settings, parent);
  // The list is filled on the first activation, also when a test drives it.
  if (w.firstActivation_) {
    w.firstActivation_ = false;
    w.FillList();
  }
  runModal(w);
}

void frmRecycleBin::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstActivation_) return;
  firstActivation_ = false;
  FillList();
}

void frmRecycleBin::FillList() {
  // The items stay in the trash's order until a header is clicked: no
  // sorting of the view's own, whose switch would also take the headers'
  // clicks away.
  ListView1->clear();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  items = listTrash();
  const QLocale c = QLocale::c();
  int n = 1;
  for (const TrashItem &t : items) {
    auto *row = new TrashRow(ListView1);
    row->setText(Name, t.name);
    row->setData(Name, Qt::UserRole, QString(QStringLiteral("K_") + QString::number(n++)));
    row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
    row->setCheckState(Name, Qt::Unchecked);
    row->setText(Location,
                 t.originalPath.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(t.originalPath).absolutePath()));
    row->setText(Size, formatCount(double(t.size), QStringLiteral("###,###,###")));
    row->setData(Size, kSortRole, t.size);
    row->setText(Deleted, t.deleted.isValid() ? cleanDateText(c.toString(t.deleted, QStringLiteral("dd/MM/yyyy HH:mm")))
                                              : QString());
    row->setData(Deleted, kSortRole, t.deleted.isValid() ? t.deleted.toSecsSinceEpoch() : 0);
    row->setIcon(Name, iconFor(t.isFolder ? QStringLiteral("folder") : recycleBinIconKey(t.name)));
  }
  QApplication::restoreOverrideCursor();
  lblItemsInBin->setText(QString::number(ListView1->topLevelItemCount()));
  SizeColumns();
}

void frmRecycleBin::SizeColumns() {
  const int w = std::max(ListView1->viewport()->width(), 480);
  // The shares of the list's width, each wide enough for what it shows.
  const QFontMetrics fm(ListView1->font());
  ListView1->setColumnWidth(Name, w / 48 * 20);
  ListView1->setColumnWidth(Location, w / 48 * 16);
  ListView1->setColumnWidth(Size, std::max(w / 12, fm.horizontalAdvance(QStringLiteral("000,000,000")) + 16));
  ListView1->setColumnWidth(Deleted, std::max(w / 8, fm.horizontalAdvance(QStringLiteral("00/00/0000 00:00")) + 16));
}

void frmRecycleBin::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  if (!firstActivation_) SizeColumns();
}

void frmRecycleBin::FindNext() {
  const QString find = txtFindString->text();
  if (find.isEmpty()) return;
  const int from = ListView1->currentItem() ? ListView1->indexOfTopLevelItem(ListView1->currentItem()) + 1 : 0;
  for (int i = from; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem *item = ListView1->topLevelItem(i);
    if (!item->text(Name).contains(find, Qt::CaseInsensitive)) continue;
    ListView1->setFocus();
    ListView1->setCurrentItem(item);
    item->setSelected(true);
    ListView1->scrollToItem(item);
    return;
  }
}

void frmRecycleBin::CheckedToClipboard() {
  QString text;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *item = ListView1->topLevelItem(i);
    if (item->checkState(Name) != Qt::Checked) continue;
    text += recycleBinClipLine({item->text(Name), item->text(Location), item->text(Size), item->text(Deleted)});
  }
  // Nothing ticked keeps what the clipboard holds.
  if (text.isEmpty()) {
    WarnNoItemsSelected();
    ListView1->setFocus();
    return;
  }
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
  ListView1->setFocus();
}

void frmRecycleBin::EmptyRecycleBin() {
  // What the list shows, as it was listed: an item put into the trash
  // since (or put back and replaced by another of its name) is not deleted
  // for good unseen; the next "&Refresh" shows it.
  const QList<TrashItem> all = itemsStillInTrash(items);
  qint64 bytes = 0;
  for (const TrashItem &t : all) bytes += t.size;
  if (msgBox(joinLines({recycleBinSizeText(bytes), QString(), QStringLiteral("Empty it now?")}),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  if (msgBox(QStringLiteral("Confirm emptying the Recycle Bin."), mb::YesNo | mb::Question | mb::DefaultButton2) !=
      mb::Yes)
    return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QString failure;
  const bool emptied = emptyTrash(all, &failure);
  QApplication::restoreOverrideCursor();
  if (!emptied)
    msgBox(joinLines({QStringLiteral("Cannot delete the following item of the Recycle Bin:"), QString(),
                      QDir::toNativeSeparators(failure)}),
           mb::OkOnly | mb::Exclamation);
  FillList();
}

void frmRecycleBin::CentreOnMain() {
  QWidget *main = Host::current().mainWindow();
  if (!main) return;
  if (isMaximized()) showNormal();
  const TwipsRect m = placementOf(main);
  const int h = int(m.height / 10.0 * 9.5), w = int(m.width / 10.0 * 9.5);
  applyPlacement(this, {m.left + (m.width - w) / 2, m.top + (m.height - h) / 2, w, h});
}

void frmRecycleBin::SortByColumn(int column) {
  if (ListView1->topLevelItemCount() < 2) return;
  sortColumn_ = column + 1;
  // The flag of the load (ascending) sorts the first click; every click
  // after it, on whichever column, turns the order round.
  ListView1->sortItems(column, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
  descending_ = !descending_;
}

bool frmRecycleBin::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtFindString && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
      FindNext();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmRecycleBin::done(int result) {
  const TwipsRect p = placementOf(this);
  settings_.set(line::RecycleBinHeight, p.height);
  settings_.set(line::RecycleBinWidth, p.width);
  settings_.set(line::RecycleBinTop, p.top);
  settings_.set(line::RecycleBinLeft, p.left);
  settings_.set(line::RecycleBinFind, txtFindString->text());
  QDialog::done(result);
}

void ShowRecycleBinWindow(ShelverSettings &settings, QWidget *parent) { frmRecycleBin::showModal(settings, parent); }

}  // namespace vh::shelver
