#include "find_files/folder_file_views.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeDatabase>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/folder_walk.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "find_files/hunter_launch.h"
#include "find_files/hunter_routines.h"
#include "find_files/hunter_settings.h"
#include "find_files/your_program_window.h"

namespace vh::hunter {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
constexpr int kSizeRole = Qt::UserRole, kTimeRole = Qt::UserRole + 1;

// Sizes and dates sort by their values, not their texts.
class FileRowItem : public QTreeWidgetItem {
 public:
  using QTreeWidgetItem::QTreeWidgetItem;
  bool operator<(const QTreeWidgetItem &other) const override {
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    if (column == 1) return data(1, kSizeRole).toLongLong() < other.data(1, kSizeRole).toLongLong();
    if (column == 3) return data(3, kTimeRole).toLongLong() < other.data(3, kTimeRole).toLongLong();
    return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
  }
};

// A row of a folder's file in either window, its size and date in the
// window's forms: false when the file was not found (its cells stay empty).
bool addFileRow(QTreeWidget *list, const QString &folder, const QString &name, const QString &sizeForm,
                const QString &dateForm, qint64 *total) {
  static const QFileIconProvider icons;
  const FolderFileRow row = readFolderFile(folder, name);
  auto *item = new FileRowItem(list);
  item->setText(0, row.name);
  if (!row.found) return false;
  *total += row.size;
  item->setIcon(0, icons.icon(QFileInfo(QDir(folder).filePath(row.name))));
  item->setText(1, formatNumber(double(row.size), sizeForm));
  item->setData(1, kSizeRole, row.size);
  item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
  item->setText(2, row.type);
  item->setText(3, row.modified.toString(dateForm));
  item->setData(3, kTimeRole, row.modified.toSecsSinceEpoch());
  return true;
}

// A column's header sorts by it, the order turning at each click.
void sortByClickedColumns(QTreeWidget *list) {
  QObject::connect(list->header(), &QHeaderView::sectionClicked, list, [list](int column) {
    if (list->topLevelItemCount() < 2) return;
    const Qt::SortOrder order =
        list->header()->sortIndicatorSection() == column && list->header()->sortIndicatorOrder() == Qt::AscendingOrder
            ? Qt::DescendingOrder
            : Qt::AscendingOrder;
    list->header()->setSortIndicatorShown(true);
    list->sortItems(column, order);
  });
}

}  // namespace

QString fileTypeText(const QString &path) {
  const QString lower = QFileInfo(path).fileName().toLower();
  if (lower.endsWith(QLatin1String(".rtf"))) return QStringLiteral("rich text format");
  if (lower.endsWith(QLatin1String(".lst"))) return QStringLiteral("list file");
  if (lower.endsWith(QLatin1String(".asc"))) return QStringLiteral("ascii text file");
  static const QMimeDatabase types;
  const QMimeType type = types.mimeTypeForFile(path, QMimeDatabase::MatchExtension);
  const QString comment = type.isDefault() ? QString() : type.comment().toLower();
  return comment.isEmpty() ? QStringLiteral("unassigned file type") : comment;
}

QStringList folderFileNames(const QString &folder, const QString &templates) {
  FolderWalkOptions options;
  options.recurse = false;
  options.templates = templates;
  QStringList names;
  walkFolderTree(folder, options, [&names](const WalkedFolder &f) {
    for (const WalkedFile &file : f.files) names << file.name;
    return true;
  });
  std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  return names;
}

FolderFileRow readFolderFile(const QString &folder, const QString &name) {
  FolderFileRow row;
  row.name = name;
  const QFileInfo info(QDir(folder).filePath(name));
  if (name.isEmpty() || !info.isFile()) return row;
  row.found = true;
  row.size = info.size();
  row.type = fileTypeText(info.filePath());
  row.modified = info.lastModified();
  return row;
}

QString detailedViewCaption(int files, qint64 total) {
  return formatNumber(files, QStringLiteral("###,###")) + QStringLiteral(" files, size: ") +
         formatNumber(double(total), QStringLiteral("###,###,###")) + QStringLiteral(" bytes");
}

int findInNames(const QStringList &names, const QString &text, int start) {
  for (int i = std::max(0, start); i < names.size(); ++i)
    if (names[i].contains(text, Qt::CaseInsensitive)) return i;
  return -1;
}

frmDetailedViewFiles::frmDetailedViewFiles(HunterSettings &settings, const QString &folder, const QString &templates,
                                           const QString &locatedName, QWidget *parent)
    : QDialog(parent), settings_(settings), folder_(folder), locatedName_(locatedName) {
  setObjectName(QStringLiteral("frmDetailedViewFiles"));
  auto *column = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  column->setMenuBar(menuBar);
  auto *tools = new QHBoxLayout;
  auto tool = [&](const char *name, const QString &caption, const QString &tip) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    tools->addWidget(b);
    return b;
  };
  cmdExitProg = tool("cmdExitProg", QStringLiteral("Close"), QStringLiteral("Close window"));
  cmdCentreScreen = tool("cmdCentreScreen", QStringLiteral("Centre"), QStringLiteral("Centre window to 90% of parent"));
  cmdYourProg = tool("cmdYourProg", QStringLiteral("Program"), QStringLiteral("Load your pgoram"));
  cmdOpenFileWith = tool("cmdOpenFileWith", QStringLiteral("Open with"), QStringLiteral("Oepn file with chosen program"));
  cmdInfo = tool("cmdInfo", QStringLiteral("Info"), QStringLiteral("File information"));
  cmdDesktop = tool("cmdDesktop", QStringLiteral("Desktop"), QStringLiteral("Windows Desktop"));
  cmdExplorer = tool("cmdExplorer", QStringLiteral("Explorer"), QStringLiteral("Windows Explorer"));
  cmdQuickLauncher = tool("cmdQuickLauncher", QStringLiteral("Launcher"), QStringLiteral("Quick Launcher"));
  cmdViewFile = tool("cmdViewFile", QStringLiteral("View"), QStringLiteral("View current file"));
  tools->addStretch(1);
  column->addLayout(tools);

  auto *grid = new QGridLayout;
  txtFullPath = new QLineEdit(folder, this);
  txtFullPath->setObjectName(QStringLiteral("txtFullPath"));
  txtFullPath->setReadOnly(true);
  txtSearchSpec = new QComboBox(this);
  txtSearchSpec->setObjectName(QStringLiteral("txtSearchSpec"));
  txtSearchSpec->setEditable(true);
  const QStringList offered = {"*.*", "*.rtf", "*.doc;*.docx", "*.rtf;*.doc;*.docx", "*.txt;*.asc;*.lst",
                               "*.htm;*.html;*.xhtml"};
  txtSearchSpec->addItems(offered);
  // The template of the template window when it is one of those offered.
  const QString kept = settings.text(line::CustomTemplate);
  txtSearchSpec->setCurrentText(offered.contains(kept) ? kept : (templates.isEmpty() ? QStringLiteral("*.*") : templates));
  txtFindString = new QLineEdit(settings.text(line::DetailedViewFind), this);
  txtFindString->setObjectName(QStringLiteral("txtFindString"));
  cmdFindString = new QPushButton(QStringLiteral("Find"), this);
  cmdFindString->setObjectName(QStringLiteral("cmdFindString"));
  cmdFindString->setToolTip(QStringLiteral("Find string in file name"));
  grid->addWidget(new QLabel(QStringLiteral("Folder"), this), 0, 0);
  grid->addWidget(txtFullPath, 0, 1, 1, 3);
  grid->addWidget(new QLabel(QStringLiteral("Template"), this), 1, 0);
  grid->addWidget(txtSearchSpec, 1, 1);
  grid->addWidget(txtFindString, 1, 2);
  grid->addWidget(cmdFindString, 1, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 1);
  column->addLayout(grid);

  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Type"), QStringLiteral("Modified")});
  ListView1->setRootIsDecorated(false);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setSortingEnabled(false);
  ListView1->header()->setSectionsClickable(true);
  column->addWidget(ListView1, 1);
  auto *progress = new QHBoxLayout;
  ProgressBar1 = new QProgressBar(this);
  cmdEscape = new QPushButton(QStringLiteral("Stop"), this);
  cmdEscape->setObjectName(QStringLiteral("cmdEscape"));
  progress->addWidget(ProgressBar1, 1);
  progress->addWidget(cmdEscape);
  column->addLayout(progress);
  ProgressBar1->hide();
  cmdEscape->hide();

  struct Item {
    const char *caption;
    QPushButton *button;
  };
  for (const Item &i : {Item{"E&xit", cmdExitProg}, Item{"&Centre window", cmdCentreScreen}, Item{"&Your program", cmdYourProg},
                        Item{"&Open with", cmdOpenFileWith}, Item{"&Info", cmdInfo}, Item{"&View", cmdViewFile}})
    connect(menuBar->addAction(QString::fromLatin1(i.caption)), &QAction::triggered, i.button, &QPushButton::click);
  connect(cmdExitProg, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdCentreScreen, &QPushButton::clicked, this, &frmDetailedViewFiles::Centre);
  connect(cmdYourProg, &QPushButton::clicked, this, &frmDetailedViewFiles::YourProgram);
  connect(cmdOpenFileWith, &QPushButton::clicked, this, &frmDetailedViewFiles::OpenWith);
  connect(cmdInfo, &QPushButton::clicked, this, &frmDetailedViewFiles::FileInfo);
  connect(cmdDesktop, &QPushButton::clicked, this, [] { ToggleDesktop(); });
  connect(cmdExplorer, &QPushButton::clicked, this, [this] { ExploreFolder(folder_, this); });
  connect(cmdQuickLauncher, &QPushButton::clicked, this, [this] { RunSmallExplorerOnPath(folder_); });
  connect(cmdViewFile, &QPushButton::clicked, this, &frmDetailedViewFiles::ViewFile);
  connect(cmdFindString, &QPushButton::clicked, this, &frmDetailedViewFiles::FindString);
  connect(cmdEscape, &QPushButton::clicked, this, [this] { stop_ = true; });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ViewFile(); });
  connect(txtSearchSpec, &QComboBox::activated, this, [this] { FillList(); });
  sortByClickedColumns(ListView1);
  for (QObject *o : std::initializer_list<QObject *>{ListView1, ListView1->viewport(), txtFindString,
                                                     txtSearchSpec->lineEdit(), cmdEscape})
    o->installEventFilter(this);

  // The stored place, kept inside the work area, at least 10320 x 4000.
  setMinimumSize(twipsToPixels(10320), twipsToPixels(4000));
  TwipsRect place{int(settings.number(line::DetailedViewLeft)), int(settings.number(line::DetailedViewTop)),
                  int(settings.number(line::DetailedViewWidth)), int(settings.number(line::DetailedViewHeight))};
  if (place.width <= 0 || place.height <= 0) place = {0, 0, 12000, 7000};
  applyPlacement(this, place);
  if (parent) FitFormIntoWorkArea(parent->window(), this);
}

void frmDetailedViewFiles::showModal(HunterSettings &settings, const QString &folder, const QString &templates,
                                     const QString &locatedName, QWidget *parent) {
  frmDetailedViewFiles window(settings, folder, templates, locatedName, parent);
  window.FillList();
  runModal(window);
}

void frmDetailedViewFiles::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!firstShow_) return;
  firstShow_ = false;
  // The list was filled before it had its width.
  SetColumnWidths();
  ListView1->setFocus();
}

void frmDetailedViewFiles::SetColumnWidths() {
  QHeaderView *header = ListView1->header();
  header->resizeSection(1, twipsToPixels(1200));
  header->resizeSection(2, twipsToPixels(2800));
  header->resizeSection(3, twipsToPixels(2000));
  header->resizeSection(0, std::max(twipsToPixels(1500), ListView1->width() - twipsToPixels(7400)));
}

bool frmDetailedViewFiles::FillList() {
  if (filling_) return false;
  filling_ = true;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ListView1->clear();
  const QStringList names = folderFileNames(folder_, txtSearchSpec->currentText());
  const bool large = names.size() >= kLargeFolderFiles;
  stop_ = false;
  ProgressBar1->setVisible(large);
  cmdEscape->setVisible(large);
  if (large) {
    ProgressBar1->setRange(0, int(names.size()) - 1);
    cmdEscape->setFocus();
  }
  QStringList problems;
  qint64 total = 0;
  for (int i = 0; i < names.size(); ++i) {
    if (large) {
      QCoreApplication::processEvents();
      if (stop_) break;
      ProgressBar1->setValue(i);
    }
    if (!addFileRow(ListView1, folder_, names[i], QStringLiteral("000,000,000"), QStringLiteral("yyyy.MM.dd HH:mm"),
                    &total))
      problems << names[i];
  }
  ProgressBar1->hide();
  cmdEscape->hide();
  QApplication::restoreOverrideCursor();
  const int rows = ListView1->topLevelItemCount();
  setWindowTitle(detailedViewCaption(int(names.size()), total));
  if (rows > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
  for (int i = 0; i < rows && !locatedName_.isEmpty(); ++i)
    if (ListView1->topLevelItem(i)->text(0) == locatedName_) {
      ListView1->setCurrentItem(ListView1->topLevelItem(i));
      ListView1->scrollToItem(ListView1->topLevelItem(i));
    }
  SetColumnWidths();
  ListView1->setFocus();
  filling_ = false;
  if (rows < names.size()) {
    msgBox(QStringLiteral("Only ") + formatNumber(rows, QStringLiteral("###,###")) + QStringLiteral(" of the ") +
               formatNumber(double(names.size()), QStringLiteral("###,###")) +
               QStringLiteral(" files in this directory were read."),
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  if (!problems.isEmpty() &&
      msgBox(QStringLiteral("Errors reading file(s) - possibly due to Unicode symbols.") + kCrLf + kCrLf +
                 problems.join(kCrLf) + kCrLf + QStringLiteral("Load Windows Explorer to check?") + kCrLf + kCrLf +
                 QStringLiteral("( Press Insert key afterwards to reread directory. )") + kCrLf,
             mb::YesNo | mb::Exclamation) == mb::Yes)
    ExploreFolder(folder_, this);
  return true;
}

QString frmDetailedViewFiles::currentPath() const {
  const QTreeWidgetItem *item = ListView1->currentItem();
  return item ? QDir(folder_).filePath(item->text(0)) : QString();
}

void frmDetailedViewFiles::ViewFile() {
  const QString path = currentPath();
  if (!path.isEmpty()) LoadFileByType(path, settings_);
}

void frmDetailedViewFiles::FileInfo() {
  const QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  // The program's one information routine and window, so that its dates,
  // times and commands are alike wherever a file is looked at.
  const QString folder = folder_.endsWith(QLatin1Char('/')) ? folder_ : folder_ + QLatin1Char('/');
  ShowFileInformation(item->text(0), folder, hunterInformationLayout(folder + item->text(0)), this);
}

void frmDetailedViewFiles::OpenWith() {
  const QString path = currentPath();
  if (path.isEmpty()) return;
  const QString before = QDir::currentPath();
  OpenFileWithChosenProgram(path);
  QDir::setCurrent(before);
}

void frmDetailedViewFiles::YourProgram() {
  const QString path = currentPath();
  if (path.isEmpty()) return;
  const QString before = QDir::currentPath();
  if (frmSetMyProg::ask(settings_, folder_, QFileInfo(path).fileName(), this)) {
    startUserProgramWith(settings_.text(line::YourProgram), path);
  }
  QDir::setCurrent(before);
}

void frmDetailedViewFiles::Centre() {
  if (isMaximized()) showNormal();
  const QWidget *main = parentWidget() ? parentWidget()->window() : nullptr;
  if (!main) return;
  const TwipsRect m = placementOf(main);
  const int w = m.width * 95 / 100, h = m.height * 95 / 100;
  applyPlacement(this, {m.left + (m.width - w) / 2, m.top + (m.height - h) / 2, w, h});
}

void frmDetailedViewFiles::FindString() {
  const QString text = txtFindString->text();
  settings_.set(line::DetailedViewFind, text);
  if (text.isEmpty()) return;
  QStringList names;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) names << ListView1->topLevelItem(i)->text(0);
  QTreeWidgetItem *current = ListView1->currentItem();
  const int start = current ? ListView1->indexOfTopLevelItem(current) + 1 : 0;
  const int found = findInNames(names, text, start);
  if (found >= 0) {
    ListView1->setCurrentItem(ListView1->topLevelItem(found));
    ListView1->scrollToItem(ListView1->topLevelItem(found));
    return;
  }
  QString message = QStringLiteral("No (further) find for this string: ") + kCrLf + kCrLf + QLatin1Char('"') + text +
                    QLatin1Char('"');
  if (start > 0) message += kCrLf + kCrLf + QStringLiteral("(try again starting from top of list)");
  msgBox(message, mb::OkOnly | mb::Information);
}

bool frmDetailedViewFiles::eventFilter(QObject *watched, QEvent *event) {
  // The right mouse button on a file opens it with a program of the user's
  // choice, as "&Open with" does.
  if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonPress) {
    const auto *press = static_cast<QMouseEvent *>(event);
    if (press->button() != Qt::RightButton) return QDialog::eventFilter(watched, event);
    if (QTreeWidgetItem *item = ListView1->itemAt(press->position().toPoint())) ListView1->setCurrentItem(item);
    OpenWith();
    return true;
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto *k = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int key = k->key();
  if (watched == ListView1) {
    if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && m == Qt::NoModifier) {
      ViewFile();
      return true;
    }
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  if (watched == txtFindString &&
      (((key == Qt::Key_Return || key == Qt::Key_Enter) && m == Qt::NoModifier) || (key == Qt::Key_F && m == Qt::ControlModifier))) {
    FindString();
    return true;
  }
  if (watched == txtSearchSpec->lineEdit() && (key == Qt::Key_Return || key == Qt::Key_Enter) && m == Qt::NoModifier) {
    FillList();
    return true;
  }
  if (watched == cmdEscape && (key == Qt::Key_Escape || key == Qt::Key_Space)) {
    stop_ = true;
    return true;
  }
  if (key == Qt::Key_F9 && m == Qt::NoModifier) {
    YourProgram();
    return true;
  }
  if (key == Qt::Key_Backspace && m == Qt::AltModifier) {
    OpenWith();
    return true;
  }
  if (key == Qt::Key_F2 && m == (Qt::ControlModifier | Qt::ShiftModifier)) {
    Centre();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmDetailedViewFiles::done(int result) {
  if (filling_) {
    // A close during a long read stops it first.
    stop_ = true;
    return;
  }
  const TwipsRect place = placementOf(this);
  settings_.set(line::DetailedViewTop, place.top);
  settings_.set(line::DetailedViewLeft, place.left);
  settings_.set(line::DetailedViewHeight, place.height);
  settings_.set(line::DetailedViewWidth, place.width);
  QDialog::done(result);
}

frmListViewFiles::frmListViewFiles(HunterSettings &settings, const QString &folder, QWidget *parent)
    : QDialog(parent), settings_(settings), folder_(folder) {
  setObjectName(QStringLiteral("frmListViewFiles"));
  auto *column = new QVBoxLayout(this);
  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Type"), QStringLiteral("Modified")});
  ListView1->setRootIsDecorated(false);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  // The display font of the settings, never bold.
  QFont font = settings.displayFont(ListView1->font());
  font.setBold(false);
  ListView1->setFont(font);
  column->addWidget(ListView1, 1);
  auto *bottom = new QHBoxLayout;
  lblPath = new QLabel(folder, this);
  lblPath->setObjectName(QStringLiteral("lblPath"));
  txtSearchSpec = new QComboBox(this);
  txtSearchSpec->setObjectName(QStringLiteral("txtSearchSpec"));
  txtSearchSpec->setEditable(true);
  txtSearchSpec->addItems({"*.*", "*.pdf", "*.rtf;*.doc;*.docx", "*.txt;*.lst;*.asc", "*.ppt;*.pptx", "*.xls;*.xlsx",
                           "*.htm;*.html;*.xhtml", "*.jpg;*.jpeg;*.gif;*.png;*.bmp"});
  cmdViewFile = new QPushButton(QStringLiteral("&View file"), this);
  cmdExplorer = new QPushButton(QStringLiteral("E&xplorer"), this);
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdViewFile->setDefault(true);
  bottom->addWidget(new QLabel(QStringLiteral("Folder"), this));
  bottom->addWidget(lblPath, 1);
  bottom->addWidget(new QLabel(QStringLiteral("Template"), this));
  bottom->addWidget(txtSearchSpec);
  bottom->addWidget(cmdViewFile);
  bottom->addWidget(cmdExplorer);
  bottom->addWidget(cmdClose);
  column->addLayout(bottom);
  connect(cmdViewFile, &QPushButton::clicked, this, &frmListViewFiles::ViewFile);
  connect(cmdExplorer, &QPushButton::clicked, this, [this] {
    ExploreFolder(folder_, this);
    ListView1->setFocus();
  });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ViewFile(); });
  connect(txtSearchSpec, &QComboBox::activated, this, [this] { FillList(); });
  connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
    QMenu menu(this);
    QAction *view = menu.addAction(QStringLiteral("View file"), this, &frmListViewFiles::ViewFile);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Explorer"), cmdExplorer, &QPushButton::click);
    menu.addSeparator();
    menu.addAction(QStringLiteral("Exit this level"), this, &QDialog::reject);
    menu.setDefaultAction(view);
    menu.exec(ListView1->viewport()->mapToGlobal(at));
  });
  sortByClickedColumns(ListView1);
  ListView1->installEventFilter(this);
  setMinimumSize(twipsToPixels(8260), twipsToPixels(4000));
  TwipsRect place{int(settings.number(line::ListViewLeft)), int(settings.number(line::ListViewTop)),
                  int(settings.number(line::ListViewWidth)), int(settings.number(line::ListViewHeight))};
  if (place.width <= 0 || place.height <= 0) place = {360, 360, 9000, 6000};
  applyPlacement(this, place);
  if (parent) FitFormIntoWorkArea(parent->window(), this);
  FillList();
}

void frmListViewFiles::showModal(HunterSettings &settings, const QString &folder, QWidget *parent) {
  frmListViewFiles window(settings, folder, parent);
  runModal(window);
}

void frmListViewFiles::FillList() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  ListView1->clear();
  const QStringList names = folderFileNames(folder_, txtSearchSpec->currentText());
  qint64 total = 0;
  // Sizes without leading zeros, an empty cell for an empty file: the list
  // sorts them by their values, not their texts.
  for (const QString &name : names)
    addFileRow(ListView1, folder_, name, QStringLiteral("###,###,###"), QStringLiteral("yyyy/MM/dd HH:mm"), &total);
  setWindowTitle(QString::number(names.size()) + QStringLiteral(" files, size: ") +
                 formatNumber(double(total), QStringLiteral("###,###,###")) + QStringLiteral(" bytes"));
  if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
  QApplication::restoreOverrideCursor();
}

void frmListViewFiles::ViewFile() {
  if (const QTreeWidgetItem *item = ListView1->currentItem())
    LoadFileByType(QDir(folder_).filePath(item->text(0)), settings_);
}

bool frmListViewFiles::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    const bool plain = (k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == Qt::NoModifier;
    if (plain && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Space)) {
      ViewFile();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmListViewFiles::done(int result) {
  const TwipsRect place = placementOf(this);
  settings_.set(line::ListViewLeft, place.left);
  settings_.set(line::ListViewTop, place.top);
  settings_.set(line::ListViewHeight, place.height);
  settings_.set(line::ListViewWidth, place.width);
  QDialog::done(result);
}

}  // namespace vh::hunter
