#include "drive_utility/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTreeWidget>
#include <QUrl>

#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/event_wait.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "drive_utility/disk_probe_settings.h"
#include "drive_utility/ini_file.h"
#include "drive_utility/tray_icon.h"
#include "drive_utility/usage_bar.h"

namespace vh::drive_utility {
namespace {

int px(int twips) { return twipsToPixels(twips); }

QRect twipsBox(int left, int top, int width, int height) { return QRect(px(left), px(top), px(width), px(height)); }

QFont uiFont(const char *family, double points) {
  QFont f(QString::fromLatin1(family));
  f.setPointSizeF(points);
  return f;
}

QLabel *caption(QWidget *parent, const QString &text, const QRect &box) {
  auto *l = new QLabel(text, parent);
  l->setGeometry(box);
  return l;
}

QLabel *valueLabel(QWidget *parent, const char *name, const QRect &box) {
  auto *l = objectNamed(new QLabel(parent), name);
  l->setGeometry(box);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  l->setFont(uiFont("Calibri", 9.75));
  return l;
}

QFrame *frame(QWidget *parent, const char *name, const QRect &box) {
  auto *f = objectNamed(new QFrame(parent), name);
  f->setFrameShape(QFrame::StyledPanel);
  f->setGeometry(box);
  return f;
}

QPushButton *button(QWidget *parent, const char *name, const QString &text, const QRect &box) {
  auto *b = objectNamed(new QPushButton(text, parent), name);
  b->setGeometry(box);
  b->setAutoDefault(false);
  return b;
}

QLabel *swatch(QWidget *parent, const QColor &colour, const QRect &box) {
  auto *l = new QLabel(parent);
  l->setGeometry(box);
  l->setAutoFillBackground(true);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, colour);
  l->setPalette(p);
  return l;
}

}  // namespace

const SiblingProgram &fileScanner() {
  static const SiblingProgram p{QStringLiteral("FileScanner"),
                                QStringLiteral("C:\\Drive_G\\Pellbrook\\FileScanner\\FileScanner.exe"),
                                QStringLiteral("Cannot find the File Scanner.")};
  return p;
}

const SiblingProgram &smallExplorer() {
  static const SiblingProgram p{QStringLiteral("SmallExplorer"),
                                QStringLiteral("C:\\Drive_G\\Pellbrook\\SmallExplorer\\SmallExplorer.exe"),
                                QStringLiteral("Cannot find the Small Explorer.")};
  return p;
}

QString aboutText() {
  return joinLines({QStringLiteral("With the present utility you can monitor the drives on your computer. It will"),
                    QStringLiteral("register any USB drive which is inserted or unplugged and show the drive"),
                    QStringLiteral("which this receives from your system. You can load the utility into the system") +
                        QLatin1Char('\t'),
                    QStringLiteral("tray and specify that it should start automatically with Windows if you wish."),
                    QString()});
}

frmMain::frmMain(QWidget *parent)
    // Without the customise hint the window manager adds the minimise and
    // maximise buttons the window does not have.
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Disk Probe"));
  buildWindow();
  buildMenus();
}

frmMain::~frmMain() = default;

void frmMain::buildWindow() {
  auto *central = new QWidget(this);
  setCentralWidget(central);
  QPalette back = palette();
  back.setColor(QPalette::Window, QColor(247, 242, 243));
  setPalette(back);
  setAutoFillBackground(true);
  setFont(uiFont("Segoe UI", 9.75));

  Frame3 = frame(central, "Frame3", twipsBox(120, 0, 4455, 6540));
  ListView1 = objectNamed(new QTreeWidget(Frame3), "ListView1");
  ListView1->setGeometry(twipsBox(120, 180, 4215, 5175));
  ListView1->setFont(uiFont("Calibri", 11.25));
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setContextMenuPolicy(Qt::NoContextMenu);
  cmdRemoveUSB = button(Frame3, "cmdRemoveUSB", QStringLiteral("&Release USB drive(s)"), twipsBox(120, 5520, 4215, 860));
  cmdRemoveUSB->setIcon(style()->standardIcon(QStyle::SP_DriveHDIcon));

  Frame1 = frame(central, "Frame1", twipsBox(4680, 0, 5895, 1095));
  // Three equal buttons across the frame, each wide enough for "Windows
  // Explorer" in the window's font.
  cmdExplore = button(Frame1, "cmdExplore", QStringLiteral("Windows Explorer"), twipsBox(90, 240, 1890, 615));
  cmdSelectUtility = button(Frame1, "cmdSelectUtility", QStringLiteral("File Scanner"), twipsBox(2010, 240, 1890, 615));
  cmdSmallExplorer = button(Frame1, "cmdSmallExplorer", QStringLiteral("Small Explorer"), twipsBox(3930, 240, 1890, 615));

  Frame2 = frame(central, "Frame2", twipsBox(4680, 1160, 5895, 4455));
  caption(Frame2, QStringLiteral("Drive label"), twipsBox(120, 200, 1300, 345));
  txtDT_Cap = objectNamed(new QLineEdit(Frame2), "txtDT_Cap");
  txtDT_Cap->setGeometry(twipsBox(1500, 200, 2900, 345));
  txtDT_Cap->setFont(uiFont("Calibri", 9.75));
  cmdSetLabel = button(Frame2, "cmdSetLabel", QStringLiteral("Se&t"), twipsBox(4560, 180, 1200, 390));
  cmdSetLabel->setEnabled(false);
  caption(Frame2, QStringLiteral("File system"), twipsBox(120, 640, 1300, 345));
  txtFAT = objectNamed(new QLineEdit(Frame2), "txtFAT");
  txtFAT->setGeometry(twipsBox(1500, 640, 2900, 345));
  txtFAT->setReadOnly(true);
  txtFAT->setFont(uiFont("Calibri", 9.75));

  caption(Frame2, QStringLiteral("Capacity"), twipsBox(120, 1100, 1300, 300));
  caption(Frame2, QStringLiteral("Used space"), twipsBox(120, 1440, 1170, 300));
  swatch(Frame2, kUsedColour, twipsBox(1290, 1485, 210, 210));
  caption(Frame2, QStringLiteral("Free space"), twipsBox(120, 1780, 1170, 300));
  swatch(Frame2, kFreeColour, twipsBox(1290, 1825, 210, 210));
  lblHDSize = valueLabel(Frame2, "lblHDSize", twipsBox(1500, 1100, 1500, 300));
  lblHDUsed = valueLabel(Frame2, "lblHDUsed", twipsBox(1500, 1440, 1500, 300));
  lblHDFree = valueLabel(Frame2, "lblHDFree", twipsBox(1500, 1780, 1500, 300));
  for (int i = 0; i < 3; ++i) {
    lblSize[i] = caption(Frame2, QStringLiteral("GB"), twipsBox(3120, 1100 + 340 * i, 600, 300));
    lblSize[i]->setObjectName(QStringLiteral("lblSize%1").arg(i));
  }
  caption(Frame2, QStringLiteral("Value units"), twipsBox(4080, 1100, 1700, 300));
  cmbSize = objectNamed(new QComboBox(Frame2), "cmbSize");
  cmbSize->setGeometry(twipsBox(4080, 1440, 1200, 360));
  cmbSize->setFont(uiFont("Tahoma", 9));
  Picture1 = objectNamed(new UsageBarBox(Frame2), "Picture1");
  Picture1->setGeometry(twipsBox(240, 2280, 5415, 1200));
  Picture1->setFont(uiFont("Tahoma", 12));
  cmdCentreScreen = button(Frame2, "cmdCentreScreen", QString(), twipsBox(240, 3660, 600, 600));
  cmdCentreScreen->setIcon(style()->standardIcon(QStyle::SP_TitleBarNormalButton));
  cmdCentreScreen->setToolTip(QStringLiteral("Centre window on screen"));
  cmdAbout = button(Frame2, "cmdAbout", QStringLiteral("&About"), twipsBox(3000, 3720, 1260, 480));
  cmdClose = button(Frame2, "cmdClose", QStringLiteral("Quit"), twipsBox(4400, 3720, 1260, 480));
  cmdClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  cmdClose->setToolTip(QStringLiteral("Quit program"));

  Frame4 = frame(central, "Frame4", twipsBox(4680, 5680, 5895, 852));
  txtNotify = objectNamed(new QLineEdit(Frame4), "txtNotify");
  txtNotify->setGeometry(twipsBox(60, 150, 5775, 550));
  txtNotify->setFrame(false);
  txtNotify->setReadOnly(true);
  txtNotify->setFont(uiFont("Tahoma", 11.25));
  QPalette white = txtNotify->palette();
  white.setColor(QPalette::Base, Qt::white);
  txtNotify->setPalette(white);

  // Shown only at times: the release notice takes Frame1's place.
  frameNotify = frame(central, "frameNotify", Frame1->geometry());
  lblMessage1 = objectNamed(new QLabel(frameNotify), "lblMessage1");
  lblMessage1->setGeometry(twipsBox(120, 90, 5655, 420));
  lblMessage1->setAlignment(Qt::AlignCenter);
  auto *busy = new QLabel(frameNotify);
  busy->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(16, 16));
  busy->setGeometry(twipsBox(240, 540, 300, 420));
  lblMessage2 = objectNamed(new QLabel(frameNotify), "lblMessage2");
  lblMessage2->setGeometry(twipsBox(600, 540, 5175, 420));
  frameNotify->hide();
  frmeReleased = frame(central, "frmeReleased", twipsBox(0, 0, 7200, 1500));
  frmeReleased->setAutoFillBackground(true);
  lblUSBMessage = objectNamed(new QLabel(frmeReleased), "lblUSBMessage");
  lblUSBMessage->setGeometry(twipsBox(120, 120, 6960, 1260));
  lblUSBMessage->setAlignment(Qt::AlignCenter);
  lblUSBMessage->setWordWrap(true);
  lblUSBMessage->setFont(uiFont("Segoe UI", 12));
  frmeReleased->hide();
  frameUnloading = frame(central, "frameUnloading", twipsBox(0, 0, 4200, 900));
  frameUnloading->setAutoFillBackground(true);
  lblUnloading = caption(frameUnloading, QStringLiteral("Unloading program ....."), twipsBox(120, 120, 3960, 660));
  lblUnloading->setAlignment(Qt::AlignCenter);
  frameUnloading->hide();

  connect(ListView1, &QTreeWidget::itemClicked, this, [this] { ChooseSelectedDrive(); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { ChooseSelectedDrive(); });
  ListView1->installEventFilter(this);
  ListView1->viewport()->installEventFilter(this);
  txtDT_Cap->installEventFilter(this);
  connect(txtDT_Cap, &QLineEdit::textChanged, this, [this] {
    labelChanged_ = true;
    cmdSetLabel->setEnabled(labelChanged_);
  });
  connect(cmdRemoveUSB, &QPushButton::clicked, this, &frmMain::cmdRemoveUSB_Click);
  connect(cmdExplore, &QPushButton::clicked, this, &frmMain::cmdExplore_Click);
  connect(cmdSelectUtility, &QPushButton::clicked, this, [this] { runSibling(fileScanner()); });
  connect(cmdSmallExplorer, &QPushButton::clicked, this, [this] { runSibling(smallExplorer()); });
  connect(cmdSetLabel, &QPushButton::clicked, this, &frmMain::cmdSetLabel_Click);
  connect(cmdCentreScreen, &QPushButton::clicked, this, &frmMain::cmdCentreScreen_Click);
  connect(cmdAbout, &QPushButton::clicked, this, &frmMain::cmdAbout_Click);
  connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void frmMain::buildMenus() {
  QMenuBar *bar = menuBar();
  auto item = [&](const char *name, const QString &text) {
    QAction *a = objectNamed(bar->addAction(text), name);
    return a;
  };
  mnuQuit = item("mnuQuit", QStringLiteral("&Quit"));
  mnuRecycleBin = item("mnuRecycleBin", QStringLiteral("Recycle &Bin"));
  mnuExplore = item("mnuExplore", QStringLiteral("&Windows Explorer"));
  mnuScanFiles = item("mnuScanFiles", QStringLiteral("File &Scanner"));
  mnuQuickLaunch = item("mnuQuickLaunch", QStringLiteral("&Small Explorer"));
  mnuRemoveUSB = item("mnuRemoveUSB", QStringLiteral("Release &USB drive(s)"));
  connect(mnuQuit, &QAction::triggered, this, &QWidget::close);
  connect(mnuRecycleBin, &QAction::triggered, this, &frmMain::OpenRecycleBin);
  connect(mnuExplore, &QAction::triggered, this, &frmMain::cmdExplore_Click);
  connect(mnuScanFiles, &QAction::triggered, this, [this] { runSibling(fileScanner()); });
  connect(mnuQuickLaunch, &QAction::triggered, this, [this] { runSibling(smallExplorer()); });
  connect(mnuRemoveUSB, &QAction::triggered, this, &frmMain::cmdRemoveUSB_Click);

  mnuPopup = objectNamed(new QMenu(QStringLiteral("Popup"), this), "mnuPopup");
  const QStringList texts = {QStringLiteral("Release USB"),   QStringLiteral("-"), QStringLiteral("Windows Explorer"),
                             QStringLiteral("Recycle Bin"),   QStringLiteral("-"), QStringLiteral("File Scanner"),
                             QStringLiteral("Small Explorer"), QStringLiteral("-"), QStringLiteral("Quit program")};
  for (int i = 0; i < texts.size(); ++i) {
    popupItems[i] = texts[i] == QLatin1String("-") ? mnuPopup->addSeparator() : mnuPopup->addAction(texts[i]);
    popupItems[i]->setObjectName(QStringLiteral("mnuPopup%1").arg(i));
  }
  mnuPopup->setDefaultAction(popupItems[0]);
  connect(popupItems[0], &QAction::triggered, this, &frmMain::cmdRemoveUSB_Click);
  connect(popupItems[2], &QAction::triggered, this, &frmMain::cmdExplore_Click);
  connect(popupItems[3], &QAction::triggered, this, &frmMain::OpenRecycleBin);
  connect(popupItems[5], &QAction::triggered, this, [this] { runSibling(fileScanner()); });
  connect(popupItems[6], &QAction::triggered, this, [this] { runSibling(smallExplorer()); });
  connect(popupItems[8], &QAction::triggered, this, &QWidget::close);

  // The outer size stays put; the frame's own borders are the window
  // manager's.
  const int menuHeight = bar->sizeHint().height();
  setFixedSize(px(kWindowWidthTwips) - 16, menuHeight + px(6540) + px(120));
}

void frmMain::startUp(const QString &commandLine) {
  startDrive_ = startDriveOf(commandLine);
  firstActivation_ = true;
  monitoring_ = true;
  releasing_ = false;

  drive_ = std::make_unique<cDrive>(iniLists());
  tray_ = std::make_unique<cTray>();
  drive_->tray = tray_.get();
  drive_->showPanel = [this](const DrivePanel &p) { showPanel(p); };
  drive_->caption = [this] { return windowTitle(); };
  drive_->unitPower = [this] {
    const int power = cmbSize->currentData().toInt();
    return power > 0 ? power : kUnitGB;
  };

  // A window never placed stands in the middle of the work area.
  cmdCentreScreen_Click();

  cmbSize->addItem(QStringLiteral("GB"), kUnitGB);
  cmbSize->addItem(QStringLiteral("MB"), kUnitMB);
  cmbSize->setCurrentIndex(0);
  cmbSize_Click();
  connect(cmbSize, &QComboBox::currentIndexChanged, this, &frmMain::cmbSize_Click);

  LoadSettings();

  monitor_ = new DriveChangeMonitor(this);
  connect(monitor_, &DriveChangeMonitor::driveChange, this, &frmMain::deviceChange);
  connect(monitor_, &DriveChangeMonitor::otherChange, this, &frmMain::HandleShellNotify);
  monitor_->start();

  labelChanged_ = false;
  cmdSetLabel->setEnabled(labelChanged_);

  ListView1->setColumnCount(3);
  ListView1->setHeaderLabels({QStringLiteral("Letter"), QStringLiteral("Label"), QStringLiteral("Type")});
  ListView1->setColumnWidth(0, px(760));
  ListView1->setColumnWidth(1, px(2320));
  ListView1->setColumnWidth(2, px(1000));
  lv_.FlatListView(ListView1, this);

  FillDriveList(false);
  ReadDrivesInfo();
}

void frmMain::showEvent(QShowEvent *event) {
  QMainWindow::showEvent(event);
  if (firstActivation_) firstActivation();
}

void frmMain::changeEvent(QEvent *event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) ShowDriveNotice();
}

void frmMain::firstActivation() {
  if (!drive_) return;  // not started up
  firstActivation_ = false;
  bool matched = false;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem *row = ListView1->topLevelItem(i);
    row->setSelected(false);
    if (row->text(0).left(3) == startDrive_) {
      row->setSelected(true);
      ListView1->setCurrentItem(row, 0, QItemSelectionModel::NoUpdate);
      chosenDrive_ = row->text(0);
      drive_->ChooseUSB_Info(chosenDrive_);
      matched = true;
    }
  }
  if (!matched && ListView1->topLevelItemCount() > 0) {
    ListView1->topLevelItem(0)->setSelected(true);
    ListView1->setCurrentItem(ListView1->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
  }
  ShowDriveNotice();
  // A drive that is not there is named, rather than the first drive shown
  // in its place without a word.  Other forms of a listed drive ("e:\",
  // "E:\Docs") keep the first drive quietly.
  if (!matched && !startDrive_.isEmpty() && !startDriveIsListed(startDrive_, rowTexts()))
    ShowCannotLocate(startDrive_, CannotLocateForm::Brief);
}

QTreeWidgetItem *frmMain::selectedRow() const {
  QTreeWidgetItem *current = ListView1->currentItem();
  if (current && current->isSelected()) return current;
  const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
  return selected.isEmpty() ? nullptr : selected.front();
}

QStringList frmMain::rowTexts() const {
  QStringList texts;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) texts.append(ListView1->topLevelItem(i)->text(0));
  return texts;
}

QStringList frmMain::selectedRowTexts() const {
  QStringList texts;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->isSelected()) texts.append(ListView1->topLevelItem(i)->text(0));
  return texts;
}

void frmMain::ShowDriveNotice() {
  const QTreeWidgetItem *row = selectedRow();
  txtNotify->setText(QStringLiteral(" Drive: ") + (row ? row->text(0) : QString()) + QStringLiteral("   Label: ") +
                     (row ? row->text(1) : QString()));
}

void frmMain::ChooseSelectedDrive() {
  if (!drive_) return;
  const QTreeWidgetItem *row = selectedRow();
  // Letters follow the mounts: one made or gone since the list was filled
  // (a bind mount, a RAM disk: no device tells of them) moves them, and the
  // row's letter may name another drive by now.  The list is renewed, once
  // the click that chose the row is done with its item, and the drive of
  // that row is chosen under its letter of now.
  if (row) {
    const QString mount = row->data(0, Qt::UserRole).toString();
    const std::optional<Drive> now = driveOfRoot(row->text(0));
    if (!now || now->root != mount) {
      QMetaObject::invokeMethod(this, [this, mount] { ChooseDriveOfMount(mount); }, Qt::QueuedConnection);
      return;
    }
  }
  chosenDrive_ = row ? row->text(0) : QString();
  drive_->ChooseUSB_Info(chosenDrive_);
  ShowDriveNotice();
}

void frmMain::ChooseDriveOfMount(const QString &mount) {
  if (!drive_ || unloaded_) return;
  // The drive change itself is still to be told: the hidden list keeps the
  // drives from before, so that the drive that came is found then.
  const QStringList seen = drive1_;
  FillDriveList(false);
  drive1_ = seen;
  ReadDrivesInfo();
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem *r = ListView1->topLevelItem(i);
    if (r->data(0, Qt::UserRole).toString() != mount) continue;
    ListView1->clearSelection();
    ListView1->setCurrentItem(r, 0, QItemSelectionModel::NoUpdate);
    r->setSelected(true);
    break;
  }
  const QTreeWidgetItem *row = selectedRow();
  chosenDrive_ = row ? row->text(0) : QString();
  drive_->ChooseUSB_Info(chosenDrive_);
  ShowDriveNotice();
}

void frmMain::showPanel(const DrivePanel &p) {
  if (p.part == PanelPart::All) {
    txtDT_Cap->setText(p.label);
    txtFAT->setText(p.fileSystem);
  }
  lblHDSize->setText(p.size);
  lblHDUsed->setText(p.used);
  lblHDFree->setText(p.free);
  cProgressBar bar;
  bar.StartFarbe(110, 0, 0);
  bar.EndFarbe(200, 0, 0);
  Picture1->ShowProgress(bar, p.usedPercent, 0, 100, true);
}

void frmMain::cmbSize_Click() {
  if (!drive_) return;
  if (!drive_->p_GetDriveLetters(QStringLiteral("0")).isEmpty()) {
    drive_->GetDriveCapacity();
  } else {
    drive_->mp_GetDriveTyps();
    drive_->ChooseUSB_Info(drive_->p_GetDriveLetters(QStringLiteral("0")));
  }
  SetLabelCap();
}

void frmMain::SetLabelCap() {
  for (QLabel *l : lblSize) l->setText(cmbSize->currentText());
}

void frmMain::cmdSetLabel_Click() {
  if (!drive_) return;
  if (msgBox(QStringLiteral("Set the label for this drive ?") + QStringLiteral("\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  const QString text = txtDT_Cap->text();
  if (text.size() > 11) {
    msgBox(QStringLiteral("Max. length of label is 11 characters !"), mb::OkOnly | mb::Information, windowTitle(),
           this);
    txtDT_Cap->setSelection(11, int(text.size()) - 11);
    txtDT_Cap->setFocus();
    return;
  }
  const QString root = drive_->p_GetDriveLetters(QStringLiteral("0"));
  const UDisksOutcome out = drive_->mp_SetDriveName(root, text);
  if (!out.ok) {
    msgBox(joinLines({QStringLiteral("The label of ") + root + QStringLiteral(" could not be set."), out.reason}),
           mb::OkOnly | mb::Critical, windowTitle(), this);
    return;
  }
  // The row shows what the drive now carries.
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem *row = ListView1->topLevelItem(i);
    if (row->text(0) == root) row->setText(1, text.trimmed().isEmpty() ? QStringLiteral("no label") : text);
  }
  ShowDriveNotice();
}

void frmMain::cmdExplore_Click() {
  const QTreeWidgetItem *row = selectedRow();
  if (!row) return;
  const QString path = row->data(0, Qt::UserRole).toString();
  if (!path.isEmpty()) ExploreFolder(path, this);
}

void frmMain::OpenRecycleBin() { ShowRecycleBin(this); }

QString frmMain::LocateThisProgram(const QString &WhichProgram) const { return FindDriveLetterForPath(WhichProgram); }

void frmMain::runSibling(const SiblingProgram &sibling) {
  const QString own = programFolder() + QLatin1Char('/') + sibling.fileName;
  QString install = sibling.installPath;
  if (install.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) install.chop(4);
  const QStringList candidates = {own, mapWindowsPath(install), LocateThisProgram(install.mid(1)), own};
  QString path;
  for (const QString &c : candidates) {
    if (QFileInfo(c).isFile()) {
      path = c;
      break;
    }
  }
  if (path.isEmpty()) {
    msgBox(sibling.cannotFindText, mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const QTreeWidgetItem *row = selectedRow();
  startProgramOrTell({path, {row ? row->text(0) : QString()}, QString()});
}

void frmMain::cmdCentreScreen_Click() {
  const QScreen *s = screen();
  if (!s) return;
  const QRect area = s->availableGeometry();
  const QRect outer = frameGeometry();
  move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

void frmMain::cmdAbout_Click() { msgBox(aboutText(), mb::OkOnly | mb::Information, QString(), this); }

bool frmMain::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (k.key == vk::Enter || k.key == vk::Delete) {
      cmdRemoveUSB_Click();
      return true;
    }
    if (k.key == vk::Escape) {
      close();
      return true;
    }
    if (k.key == vk::F2 && k.shift == (shift::Shift | shift::Ctrl)) {
      cmdCentreScreen_Click();
      return true;
    }
  }
  if (watched == ListView1 && event->type() == QEvent::KeyRelease) ChooseSelectedDrive();
  if (watched == ListView1->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
    mnuPopup->popup(static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
    return true;
  }
  if (watched == txtDT_Cap && event->type() == QEvent::FocusOut) txtDT_Cap->setCursorPosition(0);
  return QMainWindow::eventFilter(watched, event);
}

void frmMain::LoadSettings() {
  const DiskProbeSettings s = readDiskProbeSettings(iniLists(), settingsFilePath());
  settingsUnread_ = s.unread;
  if (s.left || s.top) {
    const QRect outer = frameGeometry();
    TwipsRect place{s.left.value_or(pixelsToTwips(outer.x())), s.top.value_or(pixelsToTwips(outer.y())),
                    pixelsToTwips(outer.width()), pixelsToTwips(outer.height())};
    // A place saved on a screen since removed comes back into view.
    if (const std::optional<TwipsRect> area = workAreaOf(this)) place = FitFormIntoWorkArea(place, *area, true);
    move(px(place.left), px(place.top));
  }
  if (s.unitIndex) cmbSize->setCurrentIndex(*s.unitIndex);
}

void frmMain::SaveSettings() {
  const QPoint at = frameGeometry().topLeft();
  QString error;
  // A file not read whole at the start holds the user's settings, not this
  // run's: it is left as it is.
  if (settingsUnread_) error = unreadFileReason();
  if (settingsUnread_ || !writeDiskProbeSettings(settingsFilePath(), cmbSize->currentIndex(), pixelsToTwips(at.x()),
                                                 pixelsToTwips(at.y()), &error))
    msgBox(joinLines({QStringLiteral("The settings could not be saved:"), settingsFilePath(), error}),
           mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmMain::centreInWindow(QWidget *frame) {
  QWidget *area = centralWidget();
  frame->move((area->width() - frame->width()) / 2, (area->height() - frame->height()) / 2);
  frame->raise();
}

void frmMain::closeEvent(QCloseEvent *event) {
  if (unloaded_ || !drive_) {
    event->accept();
    return;
  }
  if (releasing_) {
    msgBox(QStringLiteral("Cannot close program while USB drive(s) are being released."),
           mb::OkOnly | mb::Information, QString(), this);
    event->ignore();
    return;
  }
  if (closing_) {
    event->ignore();
    return;
  }
  closing_ = true;
  waitProcessingEvents(500);
  cmdClose->setEnabled(false);
  centreInWindow(frameUnloading);
  frameUnloading->show();
  SaveSettings();
  Unload_Prog();
  event->accept();
}

void frmMain::Unload_Prog() {
  QCoreApplication::processEvents();
  tray_.reset();
  QCoreApplication::processEvents();
  if (drive_) drive_->tray = nullptr;
  drive_.reset();
  QCoreApplication::processEvents();
  delete monitor_;
  monitor_ = nullptr;
  QCoreApplication::processEvents();
  unloaded_ = true;
}

}  // namespace vh::drive_utility

#include "moc_main_window.cpp"
