#include "file_manager/two_drive/double_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/folder_tree.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh::shelver {
namespace {

const QString kPlace = QStringLiteral("Double");
constexpr long kWhite = 16777215, kWhiteStyleButton = 15988973, kListBarFace = 10327187;

QVariant setting(const char *role, const QVariant &fallback = {}) {
  return Host::current().setting(QString::fromLatin1(role), fallback);
}
void setSetting(const char *role, const QVariant &value) { Host::current().setSetting(QString::fromLatin1(role), value); }

QColor fromWindowsColour(long c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

void paint(QWidget *w, const QColor &c) {
  if (!w) return;
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  p.setColor(QPalette::Button, c);
  w->setPalette(p);
}

// The files of a folder under a pattern of the type box, by name.
QFileInfoList folderFiles(const QString &folder, const QString &pattern) {
  QStringList filters;
  for (const QString &p : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts))
    filters << (p.trimmed() == QLatin1String("*.*") ? QStringLiteral("*") : p.trimmed());
  if (filters.isEmpty()) filters << QStringLiteral("*");
  return QDir(folder).entryInfoList(filters, QDir::Files | QDir::Hidden | QDir::System, QDir::Name | QDir::IgnoreCase);
}

}  // namespace

int &ActivePane() {
  static int pane = 1;
  return pane;
}

int &TwoDriveDisplayOpen() {
  static int open = 0;
  return open;
}

int nextTreeWidthMode(int mode) { return mode >= 5 || mode < 0 ? 0 : mode + 1; }

QStringList doublePatterns() {
  return {QStringLiteral("*.*"),         QStringLiteral("*.rtf"),
          QStringLiteral("*.doc;*.docx"), QStringLiteral("*.rtf;*.doc;*.docx"),
          QStringLiteral("*.htm;*.html;*.xhtml"), QStringLiteral("*.txt;*.asc;*.lst"),
          QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp;*.png"), QStringLiteral("*.wav;*.mp3"),
          QStringLiteral("*.mpg;*.mpeg"), QStringLiteral("*.dbf"),
          QStringLiteral("*.pdf")};
}

DoubleLayout arrangeDoublePanes(const DoubleLayoutInput &in) {
  DoubleLayout out;
  const int H = in.windowHeight - 360, S = in.innerWidth, P0 = in.stripHeight;
  int W = in.listBarWidthMode >= 1 && in.listBarWidthMode <= 7 ? 2000 + 150 * (in.listBarWidthMode - 1) : in.listBarColumn;
  W += 120;
  const int barTop = P0;
  out.listBar = QRect(60, barTop, W, std::max(0, in.innerHeight - barTop - 40));
  QRect p1, p2;
  int B = 0;
  if (in.sideBySide != 0) {
    const int width1 = (S - W) / 2;
    p1 = QRect(W - 120, P0 - 10, width1, H - 520 - P0);
    p2 = QRect(width1 + W - 160, P0 - 10, (S - W) / 2 + 120, H - 520 - P0);
    B = 240;
  } else {
    p1 = QRect(W - 120, P0, S, (H - 700) / 2 - P0 / 2);
    p2 = QRect(W - 120, H / 2 - 320 + P0 / 2, S, H / 2 - P0 / 2 - 240);
    B = W + 60;
  }
  const double w = p1.width();
  int T = 0;
  switch (in.treeWidthMode) {
    case 1: T = int(w / 24 * 10); break;
    case 2: T = int(w / 3); break;
    case 3: T = int(w / 4); break;
    case 4: T = int(w / 5.5); break;
    case 5: T = int(w / 9.5); break;
    default: T = int(w / 2); break;
  }
  out.treeWidth = T;
  const int treeWidth = T - 140;
  const auto inside = [&](const QRect &pane, int extra) {
    DoublePaneLayout l;
    l.pane = pane;
    l.typeBox = QRect(70, 32, treeWidth / 4, 315);
    l.tree = QRect(70, 450, treeWidth, pane.height() - 520);
    const int pathLeft = l.typeBox.left() + l.typeBox.width() + 80;
    l.pathBox = QRect(pathLeft, 80, treeWidth - pathLeft + 40, 285);
    l.list = QRect(T + 40, 20, pane.width() - T - B + extra, pane.height() - 60);
    return l;
  };
  out.top = inside(p1, 120);
  out.bottom = inside(p2, 180);
  return out;
}

frmDouble::frmDouble(DoubleOptions options, QWidget *parent) : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmDouble"));
  setWindowTitle(QStringLiteral("Two drive display"));
  setSizeGripEnabled(true);
  auto *bar = new QMenuBar(this);
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setMenuBar(bar);
  QMenu *window = bar->addMenu(QStringLiteral("&Window"));
  auto add = [window](const char *name, const char *caption, const QKeySequence &key, std::function<void()> run) {
    QAction *a = addWindowMenuCommand(window, QString::fromLatin1(caption),
                                      key.isEmpty() ? QList<QKeySequence>{} : QList<QKeySequence>{key}, std::move(run));
    a->setObjectName(QString::fromLatin1(name));
    return a;
  };
  add("mnuTopWindow", "Top/&left window    ( Ctrl-Numeric - )", QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus),
      [this] { pane1.dirTree->setFocus(); });
  add("mnuBottomWindow", "Bottom/&right window    ( Ctrl-Numeric + )",
      QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus), [this] { pane2.dirTree->setFocus(); });
  add("mnuSplit", "Toggle screen &split", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F5), [this] { ToggleScreenSplit(); });
  add("mnuTreeWidth", "&Toggle tree/ listing width    ( Ctrl-Shift-W )", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W),
      [this] { ToggleTreeWidth(); });
  add("mnuBackColour", "&Background colour", {}, [this] { ChooseBackColour(); });
  add("mnuCentre", "Centre scree&n", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F2),
      [this] { CentreFormOnMain(this, 1); });
  window->addSeparator();
  add("mnuExit", "E&xit this level    ( Alt-F4 )", {}, [this] { close(); });

  auto *body = new QWidget(this);
  outer->addWidget(body, 1);
  Picture0 = objectNamed(new QWidget(body), "Picture0");
  auto button = [this](const char *name, const char *tip, QStyle::StandardPixmap picture) {
    auto *b = objectNamed(new QPushButton(Picture0), name);
    b->setIcon(style()->standardIcon(picture));
    b->setToolTip(QString::fromLatin1(tip));
    b->setAutoDefault(false);
    return b;
  };
  cmdTopWindow = button("cmdTopWindow", "Top/left window", QStyle::SP_ArrowUp);
  cmdBottomWindow = button("cmdBottomWindow", "Bottom/right window", QStyle::SP_ArrowDown);
  cmdScreenSplitMode = button("cmdScreenSplitMode", "Toggle screen split", QStyle::SP_TitleBarNormalButton);
  cmdTreeWidth = button("cmdTreeWidth", "Toggle tree/ listing width", QStyle::SP_FileDialogDetailedView);
  cmdCentreOnScreen = button("cmdCentreOnScreen", "Centre screen", QStyle::SP_DesktopIcon);
  cmdExit = button("cmdExit", "Exit this level", QStyle::SP_DialogCloseButton);
  int x = 4;
  for (QPushButton *b : {cmdTopWindow, cmdBottomWindow, cmdScreenSplitMode, cmdTreeWidth, cmdCentreOnScreen, cmdExit}) {
    b->setGeometry(x, 2, 28, 26);
    x += 30;
  }
  connect(cmdTopWindow, &QPushButton::clicked, this, [this] { pane1.dirTree->setFocus(); });
  connect(cmdBottomWindow, &QPushButton::clicked, this, [this] { pane2.dirTree->setFocus(); });
  connect(cmdScreenSplitMode, &QPushButton::clicked, this, [this] { ToggleScreenSplit(); });
  connect(cmdTreeWidth, &QPushButton::clicked, this, [this] { ToggleTreeWidth(); });
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, [this] { CentreFormOnMain(this, 1); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { close(); });

  lblListBar = objectNamed(new QLabel(QStringLiteral(" Commands"), body), "lblListBar");
  iGridListBar = objectNamed(new QListWidget(body), "iGridListBar");
  // The bar's other rows are the commands of the two panes' operations.
  for (const char *row : {"Copy files", "Move files", "Rename file", "Delete files", "New folder", "Compare panes",
                          "Swap panes", "Open file", "Files pending", "Folder search", "Brief help", "Exit this level"})
    iGridListBar->addItem(QString::fromLatin1(row));
  connect(iGridListBar, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem *item) {
    if (item->text() == QLatin1String("Exit this level")) close();
    else if (item->text() == QLatin1String("Brief help") && options_.briefHelp) options_.briefHelp(this);
    else ShowOptionNotAvailable();
  });

  buildPane(pane1, 1);
  buildPane(pane2, 2);

  // Start folders: a saved folder that is gone gives way to the current one.
  const auto startFolder = [](const char *role) {
    const QString saved = setting(role).toString().trimmed();
    if (saved.isEmpty() || !QFileInfo(saved).isDir()) {
      const QString here = QDir::currentPath();
      setSetting(role, here);
      return here;
    }
    return saved;
  };
  const QString topFolder = startFolder("Double.TopFolder");
  const QString bottomFolder = startFolder("Double.BottomFolder");
  TwoDriveDisplayOpen() = 1;
  if (options_.enableMainMenus) options_.enableMainMenus(false);

  SetTreePath1(topFolder);
  SetTreePath2(bottomFolder);
  resize(twipsToPixels(14000), twipsToPixels(9500));
  restoreWindowPlacement(this, kPlace, options_.mainWindow);
  for (int c = 0; c < 3; ++c) {
    if (const int w = setting(QByteArray("Double.ColWidth" + QByteArray::number(c + 1)).constData()).toInt(); w > 0)
      pane1.ListView->setColumnWidth(c, twipsToPixels(w));
    if (const int w = setting(QByteArray("Double.ColWidth" + QByteArray::number(c + 4)).constData()).toInt(); w > 0)
      pane2.ListView->setColumnWidth(c, twipsToPixels(w));
  }
  ApplyUserFontToControls(this, 0);
  ApplyColourScheme();
  ApplyListFont();
  // The window starts on the top pane, its label showing it.
  ActivateTopPane();
}

frmDouble::~frmDouble() { saveOnClose(); }

void frmDouble::buildPane(Pane &p, int number) {
  const QByteArray n = QByteArray::number(number);
  p.Picture = objectNamed(new QWidget(Picture0->parentWidget()), QByteArray("Picture" + n).constData());
  p.txtSearchSpec = objectNamed(new QComboBox(p.Picture), QByteArray("txtSearchSpec" + n).constData());
  p.txtSearchSpec->setEditable(true);
  p.txtSearchSpec->addItems(doublePatterns());
  p.txtSearchSpec->setCurrentIndex(0);
  p.txtFullPath = objectNamed(new QLineEdit(p.Picture), QByteArray("txtFullPath" + n).constData());
  p.txtFullPath->setReadOnly(true);
  p.dirTree = objectNamed(new FolderTree(p.Picture), QByteArray("dirTree" + n).constData());
  p.dirTree->FillDriveTree();
  // Both trees keep their folder shown when they lose the focus, step 24
  // pixels a level and take no edited labels.
  p.dirTree->setIndentation(24);
  p.dirTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
  p.ListView = objectNamed(new QTreeWidget(p.Picture), QByteArray("ListView" + n).constData());
  p.ListView->setRootIsDecorated(false);
  p.ListView->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Size"), QStringLiteral("Date")});
  p.ListView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  p.ListView->setColumnWidth(0, 240);
  p.ListView->setColumnWidth(1, 90);
  p.lblWindow = objectNamed(new QLabel(number == 1 ? QStringLiteral(" TOP/LEFT") : QStringLiteral(" BOTTOM/RIGHT"),
                                       p.Picture),
                            QByteArray("lblWindow" + n).constData());
  p.lblWindow->setAutoFillBackground(true);
  connect(p.dirTree, &FolderTree::folderChosen, this, [this, number](const QString &path) { setPaneFolder(number, path); });
  connect(p.ListView, &QTreeWidget::itemClicked, this, [this, number] { activate(number); });
  connect(p.txtSearchSpec, &QComboBox::currentTextChanged, this, [this, number] {
    activate(number);
    fillList(number);
  });
  for (QObject *o : {static_cast<QObject *>(p.lblWindow), static_cast<QObject *>(p.dirTree),
                     static_cast<QObject *>(p.ListView), static_cast<QObject *>(p.txtSearchSpec)})
    o->installEventFilter(this);
}

bool frmDouble::eventFilter(QObject *watched, QEvent *event) {
  for (int number : {1, 2}) {
    const Pane &p = number == 1 ? pane1 : pane2;
    const bool label = watched == p.lblWindow && event->type() == QEvent::MouseButtonPress;
    const bool key = (watched == p.dirTree || watched == p.ListView) && event->type() == QEvent::KeyPress;
    const bool typeBox = watched == p.txtSearchSpec && event->type() == QEvent::FocusIn;
    if (label || key || typeBox) activate(number);
  }
  return QDialog::eventFilter(watched, event);
}

void frmDouble::activate(int number) {
  if (number == 1) ActivateTopPane();
  else ActivateBottomPane();
}

void frmDouble::ActivateTopPane() {
  ActivePane() = 1;
  paint(pane1.lblWindow, palette().color(QPalette::Highlight));
  paint(pane2.lblWindow, palette().color(QPalette::Button));
  pane1.lblWindow->update();
  pane2.lblWindow->update();
  if (QFileInfo(pane1.folder).isDir()) QDir::setCurrent(pane1.folder);
}

void frmDouble::ActivateBottomPane() {
  ActivePane() = 2;
  paint(pane2.lblWindow, palette().color(QPalette::Highlight));
  paint(pane1.lblWindow, palette().color(QPalette::Button));
  pane1.lblWindow->update();
  pane2.lblWindow->update();
  if (QFileInfo(pane2.folder).isDir()) QDir::setCurrent(pane2.folder);
}

void frmDouble::setPaneFolder(int number, const QString &folder) {
  Pane &p = number == 1 ? pane1 : pane2;
  // A folder that went away meanwhile is said to be gone; the pane keeps
  // what it showed.
  if (!QFileInfo(folder).isDir()) {
    msgBox(QStringLiteral("Cannot change to:\r\n\r\n") + folder, mb::OkOnly | mb::Critical);
    return;
  }
  p.folder = QDir::cleanPath(folder);
  p.txtFullPath->setText(p.folder);
  fillList(number);
}

void frmDouble::fillList(int number) {
  Pane &p = number == 1 ? pane1 : pane2;
  p.ListView->clear();
  for (const QFileInfo &f : folderFiles(p.folder, p.txtSearchSpec->currentText())) {
    auto *item = new QTreeWidgetItem(p.ListView);
    item->setText(0, f.fileName());
    item->setText(1, QLocale().toString(f.size()));
    item->setText(2, f.lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm")));
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
  }
  activate(number);
}

void frmDouble::SetTreePath1(const QString &path) {
  pane1.dirTree->SetTreePath(path);
  setPaneFolder(1, path);
}

void frmDouble::SetTreePath2(const QString &path) {
  pane2.dirTree->SetTreePath(path);
  setPaneFolder(2, path);
}

void frmDouble::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (FirstActivation == 1) {
    FirstActivation = 0;
    ArrangePanes();
  }
}

void frmDouble::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  ArrangePanes();
}

void frmDouble::ArrangePanes() {
  DoubleLayoutInput in;
  QWidget *body = Picture0->parentWidget();
  in.windowHeight = pixelsToTwips(height());
  in.innerWidth = pixelsToTwips(body->width());
  in.innerHeight = pixelsToTwips(body->height());
  in.stripHeight = pixelsToTwips(30);
  in.sideBySide = setting("Double.SideBySide", 0).toInt();
  in.treeWidthMode = setting("Double.TreeWidthMode", 0).toInt();
  in.listBarWidthMode = setting("ListBarWidthMode", 0).toInt();
  in.listBarColumn = pixelsToTwips(std::max(iGridListBar->sizeHintForColumn(0), 80));
  layout_ = arrangeDoublePanes(in);
  applyLayout();
}

void frmDouble::applyLayout() {
  QWidget *body = Picture0->parentWidget();
  Picture0->setGeometry(0, 0, body->width(), 30);
  const QRect bar = twipsToPixels(layout_.listBar);
  lblListBar->setGeometry(bar.left(), bar.top(), bar.width(), 20);
  iGridListBar->setGeometry(bar.left(), bar.top() + 20, bar.width(), std::max(0, bar.height() - 20));
  for (int number : {1, 2}) {
    Pane &p = number == 1 ? pane1 : pane2;
    const DoublePaneLayout &l = number == 1 ? layout_.top : layout_.bottom;
    // The panes' twips are the window's; the stacked layout runs to the
    // window's edge, as its list margin allows for.
    QRect pane = twipsToPixels(l.pane);
    pane.setRight(std::min(pane.right(), body->width() - 1));
    p.Picture->setGeometry(pane);
    p.txtSearchSpec->setGeometry(twipsToPixels(l.typeBox));
    p.txtFullPath->setGeometry(twipsToPixels(l.pathBox));
    // The title label takes the top of the tree's place.
    const QRect tree = twipsToPixels(l.tree);
    p.lblWindow->setGeometry(tree.left(), tree.top(), tree.width(), 18);
    p.dirTree->setGeometry(tree.adjusted(0, 20, 0, 0));
    QRect list = twipsToPixels(l.list);
    list.setRight(std::min(list.right(), pane.width() - 1));
    p.ListView->setGeometry(list);
  }
}

void frmDouble::ToggleScreenSplit() {
  setSetting("Double.SideBySide", setting("Double.SideBySide", 0).toInt() != 0 ? 0 : 1);
  ArrangePanes();
}

void frmDouble::ToggleTreeWidth() {
  setSetting("Double.TreeWidthMode", nextTreeWidthMode(setting("Double.TreeWidthMode", 0).toInt()));
  ArrangePanes();
}

void frmDouble::ApplyColourScheme() {
  const long back = setting("BackColour", -1).toLongLong();
  const QList<QWidget *> panes = {this, Picture0, pane1.Picture, pane2.Picture};
  if (setting("Windows10Style", 0).toInt() != 0) {
    const QColor white = fromWindowsColour(kWhite);
    for (QWidget *w : findChildren<QWidget *>())
      if (w != lblListBar) paint(w, white);
    paint(this, white);
    for (QPushButton *b : findChildren<QPushButton *>()) paint(b, fromWindowsColour(kWhiteStyleButton));
    return;
  }
  if (back != -1 && setting("UseButtonColours", 0).toInt() == 1) {
    const QColor c = fromWindowsColour(back);
    for (QWidget *w : panes) paint(w, c);
    for (QLabel *l : findChildren<QLabel *>())
      if (!l->objectName().contains(QLatin1String("lblList"))) paint(l, c);
    for (QPushButton *b : findChildren<QPushButton *>())
      if (!b->objectName().contains(QLatin1String("btn")) && !b->objectName().contains(QLatin1String("cmdExit"))) paint(b, c);
  }
  const QColor barColour = setting("Dockstrip.UsesButtonColour", 0).toInt() == 1 && back != -1
                               ? fromWindowsColour(back)
                               : fromWindowsColour(kListBarFace);
  paint(iGridListBar, barColour);
  QPalette p = iGridListBar->palette();
  p.setColor(QPalette::Base, barColour);
  iGridListBar->setPalette(p);
  paint(lblListBar, barColour);
}

void frmDouble::ApplyListFont() {
  QFont f = pane1.ListView->font();
  if (const QString name = setting("TreeListFont.Name").toString(); !name.isEmpty()) f.setFamily(name);
  if (const int size = setting("TreeListFont.Size", 0).toInt(); size > 0) f.setPointSize(size);
  f.setBold(setting("TreeListFont.Bold", 0).toInt() == 1);
  f.setItalic(setting("TreeListFont.Italic", 0).toInt() == 1);
  for (Pane *p : {&pane1, &pane2})
    for (QWidget *w : {static_cast<QWidget *>(p->ListView), static_cast<QWidget *>(p->dirTree),
                       static_cast<QWidget *>(p->txtSearchSpec)})
      w->setFont(f);
}

void frmDouble::ChooseBackColour() {
  const long now = setting("BackColour", -1).toLongLong();
  const long chosen = PickColour(this, true, now < 0 ? 0 : now);
  if (chosen < 0) return;  // cancelled: the colour stays
  setSetting("BackColour", qlonglong(chosen));
  ApplyColourScheme();
}

void frmDouble::saveOnClose() {
  if (saved_) return;
  saved_ = true;
  TwoDriveDisplayOpen() = 0;
  if (options_.enableMainMenus) options_.enableMainMenus(true);
  for (int c = 0; c < 3; ++c) {
    setSetting(QByteArray("Double.ColWidth" + QByteArray::number(c + 1)).constData(),
               pixelsToTwips(pane1.ListView->columnWidth(c)));
    setSetting(QByteArray("Double.ColWidth" + QByteArray::number(c + 4)).constData(),
               pixelsToTwips(pane2.ListView->columnWidth(c)));
  }
  saveWindowPlacement(this, kPlace);
  setSetting("Double.TopFolder", pane1.folder);
  setSetting("Double.BottomFolder", pane2.folder);
}

void frmDouble::closeEvent(QCloseEvent *event) {
  saveOnClose();
  QDialog::closeEvent(event);
}

void frmDouble::open(const DoubleOptions &options, QWidget *parent) {
  if (TwoDriveDisplayOpen() == 1) return;
  const QString kept = QDir::currentPath();
  {
    frmDouble window(options, parent ? parent : options.mainWindow);
    runModal(window);
  }
  QDir::setCurrent(kept);
}

}  // namespace vh::shelver
