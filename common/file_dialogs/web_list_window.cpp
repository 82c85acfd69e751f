#include "common/file_dialogs/web_list_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPointer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"

namespace vh {

namespace {

QString roleOfSlot(int slot) {
  return slot == 1 ? weblistrole::Browser1 : slot == 2 ? weblistrole::Browser2 : weblistrole::Browser3;
}

// The reader's "Can't open file: " and, for a file it refused, why.
QString cannotOpenText(const QString &path, WebListRead result) {
  QStringList lines{QStringLiteral("Can't open file: ") + path};
  if (result == WebListRead::TooLarge) lines << QString() << QStringLiteral("The file is too large for a list of websites.");
  if (result == WebListRead::Damaged && isWideTextFile(nativeListPath(path)))
    lines << QString() << wideListFileText() << QString() << QStringLiteral("It is left as it is.");
  else if (result == WebListRead::Damaged)
    lines << QString() << QStringLiteral("The file is not a list of websites: it is left as it is.");
  return joinLines(lines);
}

}  // namespace

frmWebList::frmWebList(Options options, QWidget *parent) : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmWebList"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
  QFont font(QStringLiteral("Segoe UI"));
  font.setPointSizeF(8.25);
  setFont(font);
  auto *layout = new QVBoxLayout(this);
  SmartMenuXP1 = objectNamed(new QMenuBar(this), "SmartMenuXP1");
  layout->setMenuBar(SmartMenuXP1);

  auto button = [this](const char *name, const QString &caption, const QString &tip) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  cmdCloseWindow = button("cmdCloseWindow", QStringLiteral("Exit"), QStringLiteral("Exit this level"));
  cmdOpenList = button("cmdOpenList", QStringLiteral("Open"), QStringLiteral("Open list of websites"));
  cmdSaveList = button("cmdSaveList", QStringLiteral("Save"), QStringLiteral("Save list to disk"));
  cmdInfo = button("cmdInfo", QStringLiteral("Info"), QStringLiteral("Info on list"));
  if (options_.editButton) cmdEditItem = button("cmdEditItem", QStringLiteral("Edit"), QStringLiteral("Edit current item"));
  cmdAddItem = button("cmdAddItem", QStringLiteral("Add"), QStringLiteral("Add item to list"));
  cmdDuplicate = button("cmdDuplicate", QStringLiteral("Dupl."), QStringLiteral("Duplicate item in list"));
  cmdDelete = button("cmdDelete", QStringLiteral("Del."), QStringLiteral("Delete item in list"));
  if (options_.groups) cmdAddToGroup = button("cmdAddToGroup", QStringLiteral("+Grp"), QStringLiteral("Add to group"));
  cmdArrowUp = button("cmdArrowUp", QStringLiteral("\u25B2"), QStringLiteral("Move item up in list"));
  cmdArrowDown = button("cmdArrowDown", QStringLiteral("\u25BC"), QStringLiteral("Move item down in list"));
  if (options_.groups) cmdGroupWin = button("cmdGroupWin", QStringLiteral("Groups"), QStringLiteral("Open group window"));
  cmdLoadItem = button("cmdLoadItem", QStringLiteral("Load"), QStringLiteral("Load checked item(s) in list"));
  auto *row = new QHBoxLayout;
  if (!options_.openCommand) {
    delete cmdOpenList;
    cmdOpenList = nullptr;
  }
  for (QPushButton *b : {cmdCloseWindow, cmdOpenList, cmdSaveList, cmdInfo, cmdEditItem, cmdAddItem, cmdDuplicate, cmdDelete,
                         cmdAddToGroup, cmdArrowUp, cmdArrowDown, cmdGroupWin, cmdLoadItem})
    if (b) row->addWidget(b);
  row->addStretch();
  layout->addLayout(row);

  // The list, with the group frame laid over it.
  auto *listPlace = new QWidget(this);
  auto *stack = new QStackedLayout(listPlace);
  stack->setStackingMode(QStackedLayout::StackAll);
  ListView1 = objectNamed(new QTreeWidget(listPlace), "ListView1");
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Website URL")});
  ListView1->setSelectionMode(options_.singleSelection ? QAbstractItemView::SingleSelection
                                                      : QAbstractItemView::ExtendedSelection);
  ListView1->installEventFilter(this);
  stack->addWidget(ListView1);
  if (options_.groups) {
    frameGroup = objectNamed(new QGroupBox(QStringLiteral(" Lists of websites for group loading "), listPlace), "frameGroup");
    frameGroup->setAutoFillBackground(true);
    auto *g = new QVBoxLayout(frameGroup);
    lstGroup = objectNamed(new QListWidget(frameGroup), "lstGroup");
    lstGroup->setSelectionMode(QAbstractItemView::ExtendedSelection);
    lstGroup->installEventFilter(this);
    g->addWidget(lstGroup, 1);
    btnEmptyList = objectNamed(new QPushButton(QStringLiteral("&Empty"), frameGroup), "btnEmptyList");
    btnCloseGroup = objectNamed(new QPushButton(QStringLiteral("Cl&ose"), frameGroup), "btnCloseGroup");
    auto *gb = new QHBoxLayout;
    gb->addStretch();
    gb->addWidget(btnEmptyList);
    gb->addWidget(btnCloseGroup);
    g->addLayout(gb);
    stack->addWidget(frameGroup);
    frameGroup->hide();
    stack->setCurrentWidget(ListView1);
  }
  layout->addWidget(listPlace, 1);

  Frame2 = objectNamed(new QGroupBox(QStringLiteral(" Select browser to use "), this), "Frame2");
  auto *f2 = new QGridLayout(Frame2);
  Option1 = objectNamed(new QRadioButton(Frame2), "Option1");
  Option2 = objectNamed(new QRadioButton(Frame2), "Option2");
  Option3 = objectNamed(new QRadioButton(Frame2), "Option3");
  prgText1 = objectNamed(new QLineEdit(Frame2), "prgText1");
  prgText2 = objectNamed(new QLineEdit(Frame2), "prgText2");
  prgText3 = objectNamed(new QLineEdit(Frame2), "prgText3");
  imgSet_1 = objectNamed(new QPushButton(QStringLiteral("..."), Frame2), "imgSet_1");
  imgSet_2 = objectNamed(new QPushButton(QStringLiteral("..."), Frame2), "imgSet_2");
  imgSet_3 = objectNamed(new QPushButton(QStringLiteral("..."), Frame2), "imgSet_3");
  cmdLoad = objectNamed(new QPushButton(QStringLiteral("&Load"), Frame2), "cmdLoad");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), Frame2), "cmdCancel");
  QRadioButton *opts[] = {Option1, Option2, Option3};
  QLineEdit *boxes[] = {prgText1, prgText2, prgText3};
  QPushButton *sets[] = {imgSet_1, imgSet_2, imgSet_3};
  for (int i = 0; i < 3; ++i) {
    boxes[i]->setFrame(false);
    sets[i]->setToolTip(QStringLiteral("Set program %1").arg(i + 1));
    sets[i]->setAutoDefault(false);
    f2->addWidget(opts[i], i, 0);
    f2->addWidget(boxes[i], i, 1);
    f2->addWidget(sets[i], i, 2);
    connect(sets[i], &QPushButton::clicked, this, [this, i] { ChooseBrowserProgram(i + 1); });
  }
  f2->addWidget(cmdLoad, 0, 3);
  f2->addWidget(cmdCancel, 1, 3);
  if (options_.internalBrowserChoice) {
    chkUseInternalBrowser = objectNamed(
        new QCheckBox(QStringLiteral("Use internal browser to load selected website(s)"), Frame2), "chkUseInternalBrowser");
    chkUseInternalBrowser->setChecked(Host::current().setting(weblistrole::UseInternalBrowser, 0).toInt() == 1);
    // The choice is kept at once.
    connect(chkUseInternalBrowser, &QCheckBox::toggled, this,
            [](bool on) { Host::current().setSetting(weblistrole::UseInternalBrowser, on ? 1 : 0); });
    f2->addWidget(chkUseInternalBrowser, 3, 0, 1, 4);
  }
  f2->setColumnStretch(1, 1);
  layout->addWidget(Frame2);
  if (options_.oneBrowser) Frame2->hide();

  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *f1 = new QGridLayout(Frame1);
  Label1 = objectNamed(new QLabel(QStringLiteral("Name of website"), Frame1), "Label1");
  Label2 = objectNamed(new QLabel(QStringLiteral("URL of website"), Frame1), "Label2");
  txtName = objectNamed(new QLineEdit(Frame1), "txtName");
  txtSite = objectNamed(new QLineEdit(Frame1), "txtSite");
  QFont courier(QStringLiteral("Courier New"));
  courier.setPointSize(9);
  txtName->setFont(courier);
  txtSite->setFont(courier);
  txtName->installEventFilter(this);
  txtSite->installEventFilter(this);
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), Frame1), "cmdAccept");
  cmdReject = objectNamed(new QPushButton(QStringLiteral("&Reject"), Frame1), "cmdReject");
  f1->addWidget(Label1, 0, 0);
  f1->addWidget(txtName, 0, 1);
  f1->addWidget(cmdAccept, 0, 2);
  f1->addWidget(Label2, 1, 0);
  f1->addWidget(txtSite, 1, 1);
  f1->addWidget(cmdReject, 1, 2);
  layout->addWidget(Frame1);
  Frame1->hide();

  // The menu.
  const auto icon = [this](const char *key) {
    return options_.menuIcon ? options_.menuIcon(QString::fromLatin1(key)) : QIcon();
  };
  const auto add = [&](QMenu *menu, const char *caption, const char *key, const QKeySequence &keys, auto run) {
    QAction *a = menu->addAction(icon(key), QString::fromLatin1(caption), this, run);
    a->setShortcut(keys);
    a->setShortcutContext(Qt::WindowShortcut);
    return a;
  };
  QMenu *file = SmartMenuXP1->addMenu(QStringLiteral("&File"));
  add(file, "&Load checked items", "k61", QKeySequence(Qt::Key_F12), [this] { LoadChecked(); });
  file->addSeparator();
  if (options_.openCommand)
    add(file, "&Open list", "k26", QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenWebListFile(); });
  add(file, "Sa&ve list", "k62", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveWebListFile(); });
  add(file, "&Info about list", "k63", QKeySequence(Qt::CTRL | Qt::Key_I), [this] { ShowListInfo(); });
  file->addSeparator();
  add(file, "E&xit", "k6", options_.exitKey, [this] { close(); });
  QMenu *edit = SmartMenuXP1->addMenu(QStringLiteral("&Edit"));
  add(edit, "&Edit item", "k56", QKeySequence(Qt::CTRL | Qt::Key_E), [this] { EditItem(); });
  edit->addSeparator();
  add(edit, "&Add item", "k68", QKeySequence(Qt::Key_F5), [this] { AddItem(); });
  add(edit, "Du&plicate", "k64", options_.duplicateKey, [this] { Duplicate(); });
  edit->addSeparator();
  add(edit, "De&lete", "k65", QKeySequence(Qt::SHIFT | Qt::Key_Delete), [this] { DeleteItems(); });
  edit->addSeparator();
  add(edit, "&Insert separator", "k66", QKeySequence(Qt::SHIFT | Qt::Key_F5), [this] { InsertSeparator(); });
  add(edit, "Move item &up", "k32", QKeySequence(Qt::CTRL | Qt::Key_U), [this] { MoveEntry(-1); });
  add(edit, "Move item &down", "k33", QKeySequence(Qt::CTRL | Qt::Key_D), [this] { MoveEntry(1); });
  if (options_.groups) {
    QMenu *group = SmartMenuXP1->addMenu(QStringLiteral("&Group"));
    add(group, "&Add to group", "k69", QKeySequence(Qt::Key_F8), [this] { AddToGroup(); });
    add(group, "&Open group window", "k26", options_.groupWindowKey, [this] { ShowGroupFrame(0); });
  }
  if (options_.suiteForm) {
    mnuMisc = SmartMenuXP1->addMenu(QStringLiteral("&Misc"));
    mnuMisc->setObjectName(QStringLiteral("mnuMisc"));
    add(mnuMisc, "&Specify custom browser", "", QKeySequence(Qt::CTRL | Qt::Key_B), [this] { SpecifyCustomBrowser(); });
    add(mnuMisc, "Your &browser    ( Alt-B )", "", QKeySequence(), [this] { RunYourBrowser(); });
    // The program's "your program" window (where it keeps one) on the entry
    // selected in a file dialog open beneath, in the current folder.
    add(mnuMisc, "Your &program", "", QKeySequence(Qt::Key_F9), [] {
      Host &host = Host::current();
      QString name;
      for (QWidget *w : QApplication::topLevelWidgets())
        if (const auto *dialog = qobject_cast<frmMyGetFile *>(w); dialog && dialog->isVisible())
          name = dialog->selectedNames().value(0);
      host.setValue(QStringLiteral("OpenWithFile"), name);
      host.setValue(QStringLiteral("YourProgramFolder"), QDir::currentPath());
      host.showYourProgram();
    });
    mnuMisc->addSeparator();
    add(mnuMisc, "S&mall explorer", "", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1), [] {
      Host &host = Host::current();
      host.runSmallExplorer(host.activeDocumentFolder());
    });
    add(mnuMisc, "&Windows Explorer", "", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9),
        [this] { ExploreFolder(Host::current().activeDocumentFolder(), this); });
    // Ctrl+E stays with "&Edit item".
    QAction *editor = add(mnuMisc, "Text &editor", "", QKeySequence(), [] { RunTextEditor(); });
    editor->setObjectName(QStringLiteral("mnuScratchpadNow"));
  }

  connect(cmdCloseWindow, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
  if (cmdOpenList) connect(cmdOpenList, &QPushButton::clicked, this, &frmWebList::OpenWebListFile);
  if (cmdEditItem) connect(cmdEditItem, &QPushButton::clicked, this, &frmWebList::EditItem);
  connect(cmdSaveList, &QPushButton::clicked, this, [this] { SaveWebListFile(); });
  connect(cmdInfo, &QPushButton::clicked, this, &frmWebList::ShowListInfo);
  connect(cmdAddItem, &QPushButton::clicked, this, &frmWebList::AddItem);
  connect(cmdDuplicate, &QPushButton::clicked, this, &frmWebList::Duplicate);
  connect(cmdDelete, &QPushButton::clicked, this, &frmWebList::DeleteItems);
  connect(cmdArrowUp, &QPushButton::clicked, this, [this] { MoveEntry(-1); });
  connect(cmdArrowDown, &QPushButton::clicked, this, [this] { MoveEntry(1); });
  connect(cmdLoadItem, &QPushButton::clicked, this, [this] { LoadChecked(); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { LoadChecked(); });
  connect(cmdAccept, &QPushButton::clicked, this, &frmWebList::AcceptEdit);
  connect(cmdReject, &QPushButton::clicked, this, &frmWebList::RejectEdit);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] {
    if (options_.pickMode && PickSelectedEntry()) return;
    OpenSelectedOnly = 1;
    LoadChecked();
  });
  connect(ListView1, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem *, int column) {
    // A tick is part of the list.
    if (column == 0) ListChanged = 1;
  });
  if (options_.groups) {
    connect(cmdAddToGroup, &QPushButton::clicked, this, &frmWebList::AddToGroup);
    connect(cmdGroupWin, &QPushButton::clicked, this, [this] { ShowGroupFrame(0); });
    connect(lstGroup, &QListWidget::itemDoubleClicked, this, [this] { LoadChecked(); });
    connect(btnEmptyList, &QPushButton::clicked, this, &frmWebList::EmptyGroupList);
    connect(btnCloseGroup, &QPushButton::clicked, this, &frmWebList::CloseGroupFrame);
  }

  ListChanged = 0;
  Host &host = Host::current();
  // With no list named yet (a first start) there is nothing to open: the
  // window starts an empty list rather than fail on a file of no name.
  if (const QString listFile = host.setting(weblistrole::File).toString(); listFile.isEmpty())
    ShowListCaption();
  else
    ReadWebListFile(listFile);
  ListChanged = 0;
  prgText1->setText(host.setting(weblistrole::Browser1).toString());
  prgText2->setText(host.setting(weblistrole::Browser2).toString());
  prgText3->setText(host.setting(weblistrole::Browser3).toString());
  const int choice = host.setting(weblistrole::BrowserChoice, 0).toInt();
  if (choice >= 1 && choice <= 3) opts[choice - 1]->setChecked(true);
  setMinimumSize(twipsToPixels(options_.suiteForm ? 8600 : 10056), twipsToPixels(6000));
  // Its designed size, centred over the window that opens it, inside the
  // work area.
  QWidget *owner = parent ? parent : host.mainWindow();
  TwipsRect place{0, 0, 14280, 16290};
  if (const std::optional<TwipsRect> area = workAreaOf(owner ? owner : this)) {
    place = FitDesignIntoWorkArea(place.width, place.height, *area);
    const TwipsRect centre = owner ? placementOf(owner) : *area;
    place.left = std::clamp(centre.left + (centre.width - place.width) / 2, area->left, area->left + area->width - place.width);
    place.top = std::clamp(centre.top + (centre.height - place.height) / 2, area->top, area->top + area->height - place.height);
  }
  if (!options_.fixedTwips.isEmpty()) {
    place.width = options_.fixedTwips.width();
    place.height = options_.fixedTwips.height();
    if (const std::optional<TwipsRect> area = workAreaOf(owner ? owner : this)) {
      const TwipsRect centre = owner ? placementOf(owner) : *area;
      place.left = std::clamp(centre.left + (centre.width - place.width) / 2, area->left,
                              std::max(area->left, area->left + area->width - place.width));
      place.top = std::clamp(centre.top + (centre.height - place.height) / 2, area->top,
                             std::max(area->top, area->top + area->height - place.height));
    }
    setMinimumSize(0, 0);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  }
  applyPlacement(this, place);
  // The suite's form comes back where it was left (three quarters of the
  // work area, centred, the first time).
  if (options_.suiteForm || options_.keepsPlace) restoreWindowPlacement(this, weblistrole::Place, owner);
  if (!options_.fixedTwips.isEmpty()) setFixedSize(size());
  ResizeButtons();
  // A place kept or fitted narrower than the bar needs would lay its
  // buttons over each other: the window takes the bar's width, inside the
  // work area.  A work area narrower than the bar cannot show it whole
  // however the window lies, and the window keeps its place there.
  if (options_.widenToBar && options_.fixedTwips.isEmpty() && QDialog::layout()) {
    QDialog::layout()->activate();
    const int least = minimumSizeHint().width();
    const std::optional<TwipsRect> area = workAreaOf(owner ? owner : this);
    if (width() < least && (!area || least <= twipsToPixels(area->width))) {
      resize(least, height());
      if (area) {
        TwipsRect now = placementOf(this);
        now.left = std::clamp(now.left, area->left, std::max(area->left, area->left + area->width - now.width));
        applyPlacement(this, now);
      }
    }
  }
  if (options_.decorate) options_.decorate(*this);
}

namespace {
QPointer<frmWebList> &besideWindow() {
  static QPointer<frmWebList> window;
  return window;
}
}  // namespace

void frmWebList::showModal(Options options, QWidget *parent) {
  frmWebList window(std::move(options), parent);
  runModal(window);
}

frmWebList *frmWebList::showBeside(Options options, QWidget *parent) {
  frmWebList *w = besideWindow();
  if (!w) {
    w = new frmWebList(std::move(options), parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setModal(false);
    // Closed by its buttons (done) as well as by its frame.
    connect(w, &QDialog::finished, w, &QObject::deleteLater);
    besideWindow() = w;
  }
  w->show();
  w->raise();
  w->activateWindow();
  return w;
}

frmWebList *frmWebList::openBeside() { return besideWindow(); }

QTreeWidgetItem *frmWebList::entryAt(int index) const {
  return index >= 0 && index < ListView1->topLevelItemCount() ? ListView1->topLevelItem(index) : nullptr;
}

int frmWebList::entryCount() const { return ListView1->topLevelItemCount(); }

int frmWebList::selectedEntry() const {
  const QTreeWidgetItem *item = ListView1->currentItem();
  return item ? ListView1->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) : -1;
}

void frmWebList::selectEntry(int index) {
  QTreeWidgetItem *item = entryAt(index);
  if (!item) return;
  ListView1->clearSelection();
  ListView1->setCurrentItem(item);
  item->setSelected(true);
  ListView1->scrollToItem(item);
}

bool frmWebList::groupFrameShown() const { return frameGroup && !frameGroup->isHidden(); }

void frmWebList::addEntryRow(const WebListEntry &entry) {
  const QSignalBlocker block(ListView1);
  auto *item = new QTreeWidgetItem(ListView1, {entry.name, entry.address});
  item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
  item->setCheckState(0, entry.ticked ? Qt::Checked : Qt::Unchecked);
}

void frmWebList::setEntryText(int index, const QString &name, const QString &address) {
  if (QTreeWidgetItem *item = entryAt(index)) {
    const QSignalBlocker block(ListView1);
    item->setText(0, name);
    item->setText(1, address);
  }
}

WebList frmWebList::currentList() const {
  WebList list;
  for (int i = 0; i < entryCount(); ++i) {
    const QTreeWidgetItem *item = entryAt(i);
    list.entries.append(WebListEntry{item->text(0), item->text(1), item->checkState(0) == Qt::Checked});
  }
  if (lstGroup) {
    for (int i = 0; i < lstGroup->count(); ++i) list.groups << lstGroup->item(i)->text();
  } else {
    list.groups = keptGroups_;
  }
  return list;
}

void frmWebList::showList(const WebList &list) {
  ListView1->clear();
  for (const WebListEntry &e : list.entries) addEntryRow(e);
  QStringList groups = list.groups;
  // The file's closing empty line is no group of its own.
  if (options_.dropBlankGroups) groups.removeIf([](const QString &g) { return g.trimmed().isEmpty(); });
  if (lstGroup) {
    lstGroup->clear();
    lstGroup->addItems(groups);
  } else {
    keptGroups_ = groups;
  }
  if (entryCount() > 0) selectEntry(0);
  ShowListCaption();
}

bool frmWebList::ReadWebListFile(const QString &path) {
  WebList list;
  QString error;
  const WebListRead result = readWebListFile(path, list, &error);
  if (result != WebListRead::Read) {
    msgBox(cannotOpenText(path, result), mb::OkOnly);
    return false;
  }
  noteComments(path, list);
  showList(list);
  return true;
}

void frmWebList::noteComments(const QString &path, const WebList &list) {
  readFile_ = QFileInfo(nativeListPath(path)).absoluteFilePath();
  linesNotKept_ = list.linesNotKept;
  commentedFile_ = linesNotKept_ > 0 ? QFileInfo(nativeListPath(path)).absoluteFilePath() : QString();
}

bool frmWebList::isCommentedFile(const QString &path) const {
  return linesNotKept_ > 0 && WritesOverLoadedFile(nativeListPath(path), commentedFile_);
}

bool frmWebList::commentsMayGo(const QString &path) {
  if (!isCommentedFile(path)) return true;
  const QString what = QStringLiteral("The list file holds %1 line(s) that the list shown does not keep (comment "
                                      "lines, beginning with \";\", and entries or group lines named \"---\"):")
                           .arg(linesNotKept_);
  const int answer = msgBox(joinLines({what, QString(), QDir::toNativeSeparators(commentedFile_), QString(),
                                       QStringLiteral("They would be lost."), QString(),
                                       QStringLiteral("Write the list shown here over it?")}),
                            mb::YesNo | mb::Question | mb::DefaultButton2);
  return answer == mb::Yes;
}

bool frmWebList::PickSelectedEntry() {
  const int index = selectedEntry();
  const QTreeWidgetItem *item = index < 0 ? nullptr : entryAt(index);
  if (!item) return false;
  const QString name = item->text(0), address = item->text(1);
  if (name.startsWith(kWebListSeparator) || name == kWebListDeleted || address.trimmed().isEmpty()) return false;
  Host &host = Host::current();
  host.setValue(QStringLiteral("PickedListEntry"), address);
  host.DialogResult = 1;
  close();
  // A closing kept open (Cancel at the save question) hands nothing back.
  if (isVisible()) {
    host.setValue(QStringLiteral("PickedListEntry"), QString());
    host.DialogResult = 0;
  }
  return true;
}

void frmWebList::ShowListCaption() {
  int count = entryCount();
  if (options_.captionCountsSitesOnly)
    for (int i = 0; i < entryCount(); ++i)
      if (entryAt(i)->text(0).contains(kWebListSeparator)) --count;
  setWindowTitle((options_.titledCaption ? QStringLiteral("Website list :  ") : QString()) + Host::current().setting(weblistrole::File).toString() +
                 QStringLiteral("  ( ") + QString::number(count) + QStringLiteral(" entries )"));
}

void frmWebList::StoreBrowserChoice() {
  if (options_.oneBrowser) return;
  Host &host = Host::current();
  host.setSetting(weblistrole::Browser1, prgText1->text());
  host.setSetting(weblistrole::Browser2, prgText2->text());
  host.setSetting(weblistrole::Browser3, prgText3->text());
  if (Option1->isChecked()) host.setSetting(weblistrole::BrowserChoice, 1);
  if (Option2->isChecked()) host.setSetting(weblistrole::BrowserChoice, 2);
  if (Option3->isChecked()) host.setSetting(weblistrole::BrowserChoice, 3);
}

bool frmWebList::LoadChecked() {
  QStringList addresses;
  int ticked = 0;
  bool selectedOnly = OpenSelectedOnly == 1;
  OpenSelectedOnly = 0;
  if (groupFrameShown()) {
    if (const QListWidgetItem *line = lstGroup->currentItem()) addresses = groupLineAddresses(line->text());
  } else {
    const WebList list = currentList();
    const int selected = selectedEntry();
    const bool onSeparator = selected >= 0 && selected < list.entries.size() && list.entries[selected].isSeparator();
    // Opening the ticked entries from a separator is the command's work,
    // and asks the command's question before four or more.
    if (options_.separatorOpensTicked && onSeparator) selectedOnly = false;
    addresses = webListAddresses(list.entries, selected, selectedOnly, &ticked);
  }
  addresses.removeAll(kWebListDeleted);
  if ((!selectedOnly || options_.askBeforeSelected) && !groupFrameShown() && ticked >= 4 &&
      msgBox(QStringLiteral("Load ") + QString::number(ticked) + QStringLiteral(" selected websites from list?"),
             mb::YesNo | mb::Question) != mb::Yes)
    return false;
  if (addresses.isEmpty()) return false;
  if (chkUseInternalBrowser && chkUseInternalBrowser->isChecked()) {
    QStringList handed;
    for (const QString &joined : std::as_const(addresses))
      handed += joined.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    Host::current().setValue(QStringLiteral("WebListAddresses"), handed);
    Host::current().DialogResult = 1;
    // Cancel at the question about the changed list keeps the window, and
    // nothing is loaded.
    if (close()) return true;
    Host::current().DialogResult = 0;
    return false;
  }
  StoreBrowserChoice();
  const int slot = options_.oneBrowser ? 1 : Host::current().setting(weblistrole::BrowserChoice, 0).toInt();
  // No browser chosen, or none named in its slot, is said below as a
  // program that cannot be found, never passed over in silence.
  const QString program =
      slot >= 1 && slot <= 3 ? Host::current().setting(roleOfSlot(slot)).toString().trimmed() : QString();
  for (const QString &a : addresses)
    if (isRefusedAddress(a)) {
      msgBox(joinLines({QStringLiteral("This address cannot be opened:"), QString(), a, QString(),
                        QStringLiteral("An address must not begin with a hyphen.")}),
             mb::OkOnly | mb::Exclamation);
      return false;
    }
  const QString native = nativeListPath(program);
  if (!QFileInfo(native).isFile()) {
    options_.cannotLocate ? options_.cannotLocate(program) : ShowCannotLocate(program);
    return false;
  }
  // Every address is an argument of its own.
  return startProgramOrTell(ProgramStart{native, addresses, QString()});
}

void frmWebList::EditItem() {
  QString name, site;
  const bool group = groupFrameShown();
  if (group) {
    const QListWidgetItem *line = lstGroup->currentItem();
    if (!line || line->text().startsWith(kWebListSeparator)) return;
    site = line->text();
  } else {
    const QTreeWidgetItem *item = entryAt(selectedEntry());
    if (!item || (!options_.editsSeparators && item->text(0).startsWith(kWebListSeparator))) return;
    name = item->text(0);
    site = item->text(1);
  }
  Frame2->hide();
  Frame1->show();
  Label1->setVisible(!group);
  txtName->setVisible(!group);
  txtName->setText(name);
  txtSite->setText(site);
  Frame1->setTitle(group ? QStringLiteral(" Edit group of websites ") : QStringLiteral(" Text for name && website "));
  (group ? txtSite : txtName)->setFocus();
}

void frmWebList::AcceptEdit() {
  // A line read back as a comment or as the group mark would move every
  // later entry of the list.
  for (const QString &text : {txtName->text(), txtSite->text()}) {
    if (text.startsWith(QLatin1Char(';')) || text.startsWith(QLatin1String("***"))) {
      msgBox(QStringLiteral("A name or address cannot begin with \";\" or \"***\"."), mb::OkOnly | mb::Exclamation);
      return;
    }
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'))) {
      msgBox(QStringLiteral("A name or address cannot hold a line break."), mb::OkOnly | mb::Exclamation);
      return;
    }
  }
  if (groupFrameShown()) {
    if (QListWidgetItem *line = lstGroup->currentItem()) line->setText(txtSite->text());
  } else {
    setEntryText(selectedEntry(), txtName->text(), txtSite->text());
  }
  ListChanged = 1;
  Frame1->hide();
  if (!options_.oneBrowser) Frame2->show();
}

void frmWebList::RejectEdit() {
  Frame1->hide();
  if (!options_.oneBrowser) Frame2->show();
}

void frmWebList::showGroupHint() {
  msgBox(QStringLiteral("Add items to group list by selecting them from the main list"), mb::OkOnly | mb::Information);
}

void frmWebList::AddItem() {
  if (groupFrameShown()) return showGroupHint();
  const int p = std::max(0, selectedEntry());
  addEntryRow(WebListEntry{});
  // Names and addresses move down; the ticks stay where they are.
  for (int i = entryCount() - 1; i > p; --i) {
    const QTreeWidgetItem *above = entryAt(i - 1);
    setEntryText(i, above->text(0), above->text(1));
  }
  setEntryText(p, QString(), QString());
  selectEntry(p);
  ShowListCaption();
  ListChanged = 1;
  EditItem();
}

void frmWebList::Duplicate() {
  if (groupFrameShown()) return showGroupHint();
  const QTreeWidgetItem *item = entryAt(selectedEntry());
  if (!item) return;
  ListView1->setSortingEnabled(false);
  addEntryRow(WebListEntry{item->text(0), item->text(1), false});
  selectEntry(entryCount() - 1);
  ShowListCaption();
  ListView1->setFocus();
  ListChanged = 1;
}

void frmWebList::DeleteItems() {
  const bool group = groupFrameShown();
  const int count = group ? int(lstGroup->selectedItems().size()) : int(ListView1->selectedItems().size());
  if (count == 0) {
    msgBox(QStringLiteral("No items selected!"), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (msgBox(QStringLiteral("Delete ") + QString::number(count) + QStringLiteral(" items from list ? "),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  if (group) {
    for (QListWidgetItem *line : lstGroup->selectedItems()) line->setText(kWebListDeleted);
  } else {
    for (QTreeWidgetItem *item : ListView1->selectedItems())
      setEntryText(ListView1->indexOfTopLevelItem(item), kWebListDeleted, kWebListDeleted);
  }
  ListChanged = 1;
}

void frmWebList::InsertSeparator() {
  if (groupFrameShown()) return showGroupHint();
  addEntryRow(WebListEntry{kWebListSeparator, QString(), false});
  selectEntry(entryCount() - 1);
  ListChanged = 1;
  ShowListCaption();
  ListView1->setFocus();
}

void frmWebList::MoveEntry(int delta) {
  if (groupFrameShown()) {
    const int row = lstGroup->currentRow();
    const int other = row + delta;
    if (row < 0 || other < 0 || other >= lstGroup->count()) return;
    const QString a = lstGroup->item(row)->text();
    lstGroup->item(row)->setText(lstGroup->item(other)->text());
    lstGroup->item(other)->setText(a);
    lstGroup->clearSelection();
    lstGroup->setCurrentRow(other);
    ListChanged = 1;
    lstGroup->setFocus();
    return;
  }
  const int row = selectedEntry();
  const int other = row + delta;
  if (row < 0 || other < 0 || other >= entryCount()) return;
  if (delta > 0 && options_.moveDownNeedsHighlight && !entryAt(row)->isSelected()) return;
  const QTreeWidgetItem *a = entryAt(row), *b = entryAt(other);
  const QString name = a->text(0), address = a->text(1);
  setEntryText(row, b->text(0), b->text(1));
  setEntryText(other, name, address);
  selectEntry(other);
  ListChanged = 1;
  ListView1->setFocus();
}

void frmWebList::AddToGroup() {
  if (!lstGroup) return;
  QString line;
  int count = 0;
  for (const WebListEntry &e : currentList().entries)
    if (e.ticked && !e.isSeparator()) {
      line += e.address + QLatin1Char(' ');
      ++count;
    }
  if (count < 2) {
    msgBox(QStringLiteral("You must select at least two items for a group list entry!"), mb::OkOnly | mb::Exclamation);
    return;
  }
  ListChanged = 1;
  lstGroup->addItem(line);
  ShowGroupFrame(lstGroup->count() - 1);
}

void frmWebList::ShowGroupFrame(int line) {
  if (!frameGroup) return;
  frameGroup->show();
  frameGroup->raise();
  lstGroup->setCurrentRow(std::min(line, lstGroup->count() - 1));
  lstGroup->setFocus();
}

void frmWebList::EmptyGroupList() {
  if (msgBox(QStringLiteral("Empty list now?"), mb::YesNo | mb::Question) == mb::Yes) lstGroup->clear();
}

void frmWebList::CloseGroupFrame() {
  if (frameGroup) frameGroup->hide();
}

bool frmWebList::settleChanges(const QString &question) {
  while (ListChanged == 1) {
    const int answer = msgBox(question, mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) return false;
    if (answer == mb::No) return true;
    SaveWebListFile();
  }
  return true;
}

QString frmWebList::suiteListPattern() const {
  return options_.listPattern.isEmpty() ? kListFilePattern : options_.listPattern;
}

void frmWebList::OpenWebListFile() {
  if (!settleChanges(QStringLiteral("Save list before loading another one ? "))) return;
  FileDialogRequest r;
  r.kind = FileDialogRequest::Open;
  r.title = options_.openTitle;
  if (options_.openProposesList) {
    r.fileName = Host::current().setting(weblistrole::File).toString();
    r.defaultSuffix = QStringLiteral("lst");
  }
  r.filters = dialogFilters(options_.listFilter);
  const std::optional<QString> chosen =
      options_.suiteForm
          ? std::optional<QString>(chooseListFile(this, QStringLiteral("Select list file"), suiteListPattern(),
                                                  Host::current().setting(weblistrole::File).toString(), false))
          : ChooseSettingsPath(r);
  if (!chosen || chosen->isEmpty()) return;
  WebList list;
  const WebListRead result = readWebListFile(*chosen, list);
  if (result != WebListRead::Read) {
    msgBox(cannotOpenText(*chosen, result), mb::OkOnly);
    return;
  }
  Host::current().setSetting(weblistrole::File, *chosen);
  noteComments(*chosen, list);
  showList(list);
  ListChanged = 0;
}

bool frmWebList::SaveWebListFile() {
  if (entryCount() == 0) {
    QApplication::beep();
    msgBox(QStringLiteral("Data grid contains no entries !"), mb::OkOnly | mb::Exclamation);
    return false;
  }
  const QString current = Host::current().setting(weblistrole::File).toString();
  FileDialogRequest r;
  r.kind = FileDialogRequest::Save;
  r.title = options_.saveTitle;
  // A list kept in Windows form ("C:\Lists\web.lst") lies where the drive
  // table puts it; the dialog knows only that place.
  r.fileName = nativeFormPath(current);
  r.filters = dialogFilters(options_.listFilter);
  r.defaultSuffix = QStringLiteral("lst");
  const std::optional<QString> chosen =
      options_.suiteForm
          ? std::optional<QString>(chooseListFile(this, options_.saveTitle, suiteListPattern(), current, true,
                                                  options_.saveSuffix))
          : ChooseSettingsPath(r);
  if (!chosen || chosen->isEmpty()) return false;
  if (!commentsMayGo(*chosen)) return false;
  WebList list = currentList();
  // The reduced form shows no group lines and changes none: written over the
  // file it read, it keeps the group lines that file holds now, so that those
  // another program's window saved there meanwhile are not lost.
  if (!lstGroup && WritesOverLoadedFile(nativeListPath(*chosen), readFile_)) {
    WebList onDisk;
    if (readWebListFile(*chosen, onDisk) == WebListRead::Read) list.groups = onDisk.groups;
  }
  QString error;
  if (!writeWebListFile(*chosen, list, &error)) {
    if (options_.saveFailed)
      options_.saveFailed(*chosen, error);
    else
      ReportSaveDeleteFailure(*chosen, false, error, FailureWording::ReasonSentence);
    return false;
  }
  Host::current().setSetting(weblistrole::File, *chosen);
  readFile_ = QFileInfo(nativeListPath(*chosen)).absoluteFilePath();
  // Written over, the file holds no comments any more.
  if (isCommentedFile(*chosen)) {
    linesNotKept_ = 0;
    commentedFile_.clear();
  }
  // What the file holds from now on: the deleted rows are gone.
  WebList kept;
  for (const WebListEntry &e : list.entries)
    if (e.name != kWebListDeleted) kept.entries << e;
  for (const QString &g : list.groups)
    if (g != kWebListDeleted && !g.trimmed().isEmpty()) kept.groups << g.trimmed();
  const int selected = selectedEntry();
  showList(kept);
  selectEntry(std::min(selected, entryCount() - 1));
  ListChanged = 0;
  return true;
}

QStringList frmWebList::listInfoTexts() const {
  const QString file = Host::current().setting(weblistrole::File).toString();
  QStringList texts = listFileInfoTexts(file, QDateTime::currentDateTime());
  texts[0] = file.mid(std::max(file.lastIndexOf(QLatin1Char('\\')), file.lastIndexOf(QLatin1Char('/'))) + 1);
  if (options_.infoCountAfterName)
    texts[0] += QStringLiteral("    ( ") + QString::number(entryCount()) + QStringLiteral(" items )");
  if (!options_.infoOfListFolder) texts[3] = QDir::currentPath();
  texts[5] = formatDate(QDate::currentDate(), options_.infoDateFormat);
  return texts;
}

void frmWebList::ShowListInfo() {
  const QStringList texts = listInfoTexts();
  // For a file-information window that has an "Items" row.
  Host::current().setValue(QStringLiteral("FileInfoItemCount"), QString::number(entryCount()));
  if (options_.showInfo)
    options_.showInfo(texts, this);
  else
    ShowFileInformationTexts(texts, this);
}

void frmWebList::ChooseBrowserProgram(int slot) {
  FileDialogRequest r;
  r.kind = FileDialogRequest::Open;
  r.title = options_.browserTitle;
  r.filters = {QStringLiteral("Programs (*)"), QStringLiteral("All files (*)")};
  r.executablesOnly = true;
  QLineEdit *box = slot == 1 ? prgText1 : slot == 2 ? prgText2 : prgText3;
  // The suite's form asks through the tree picker, proposing the slot's
  // browser (programs here carry no ".exe").
  const std::optional<QString> chosen =
      options_.suiteForm ? std::optional<QString>(chooseListFile(this, r.title, QStringLiteral("*"), box->text(), false))
                         : ChooseSettingsPath(r);
  if (!chosen || chosen->isEmpty()) return;
  box->setText(*chosen);
  Host::current().setSetting(roleOfSlot(slot), box->text());
}

bool frmWebList::editKey(QObject *box, int key, int shift) {
  if (key == vk::Escape) {
    RejectEdit();
    return true;
  }
  if (key == vk::Enter && shift == 0) {
    if (!txtName->isHidden() && txtName->text().isEmpty()) {
      msgBox(QStringLiteral("Name field is empty!"), mb::OkOnly | mb::Exclamation);
    } else if (txtSite->text().isEmpty()) {
      msgBox(QStringLiteral("URL field is empty!"), mb::OkOnly | mb::Exclamation);
    } else {
      AcceptEdit();
    }
    return true;
  }
  if (key == 'B' && shift >= 2) {
    const QString browser = Host::current().setting(weblistrole::Browser1).toString();
    if (options_.suiteForm)
      RunYourBrowser();
    else if (options_.runBrowser1)
      options_.runBrowser1(browser);
    else
      RunSuiteProgram(browser);
    return true;
  }
  if (key == 'D' && shift == 6) {
    ToggleDesktop();
    return true;
  }
  if (key == 'X' && shift == 6) {
    // As in the list: the suite's form shows the active text's folder.
    ExploreFolder(options_.suiteForm ? Host::current().activeDocumentFolder() : QDir::currentPath());
    return true;
  }
  Q_UNUSED(box);
  return false;
}

bool frmWebList::eventFilter(QObject *watched, QEvent *event) {
  // The columns follow the list's own width, which the layout settles only
  // after the window's resize.
  if (watched == ListView1 && event->type() == QEvent::Resize) fitColumns();
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
  if (watched == ListView1) {
    if (k.key == vk::Enter && k.shift == 0) {
      if (options_.pickMode && PickSelectedEntry()) return true;
      OpenSelectedOnly = 1;
      LoadChecked();
      return true;
    }
    if (k.key == vk::Escape) {
      close();
      return true;
    }
    if (options_.suiteForm && listKey(k.key, k.shift)) return true;
    if (options_.listDesktopKeys && k.shift == 6 && (k.key == 'D' || k.key == 'X')) {
      if (k.key == 'D') ToggleDesktop();
      else ExploreFolder(QDir::currentPath(), this);
      return true;
    }
  } else if (lstGroup && watched == lstGroup) {
    if (k.key == vk::Enter && k.shift == 0) {
      LoadChecked();
      return true;
    }
    if (k.key == vk::Escape) {
      CloseGroupFrame();
      return true;
    }
  } else if (watched == txtName || watched == txtSite) {
    if (editKey(watched, k.key, k.shift)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

void frmWebList::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  fitColumns();
}

void frmWebList::fitColumns() {
  const int w = ListView1->width();
  ListView1->setColumnWidth(0, w / 32 * 12);
  ListView1->setColumnWidth(1, w / 32 * 18);
}

void frmWebList::done(int r) {
  if (!closing_) {
    if (!settleChanges(QStringLiteral("Save list before exiting this level ? "))) return;
    closing_ = true;
    StoreBrowserChoice();
    if (options_.suiteForm || options_.keepsPlace) saveWindowPlacement(this, weblistrole::Place);
  }
  QDialog::done(r);
}

void frmWebList::closeEvent(QCloseEvent *event) {
  if (!closing_) {
    if (!settleChanges(QStringLiteral("Save list before exiting this level ? "))) {
      event->ignore();
      return;
    }
    closing_ = true;
    StoreBrowserChoice();
    if (options_.suiteForm || options_.keepsPlace) saveWindowPlacement(this, weblistrole::Place);
  }
  QDialog::closeEvent(event);
}

bool frmWebList::listKey(int key, int shift) {
  constexpr int ctrl = shift::Ctrl, alt = shift::Alt, shiftKey = shift::Shift;
  QWidget *main = Host::current().mainWindow();
  if ((key == 'L' || key == 'R') && (shift == ctrl || shift == ctrl + alt || shift == ctrl + shiftKey)) {
    if (main) {
      const int mode = shift == ctrl + shiftKey ? 0 : 1;
      key == 'L' ? DockFormLeftOfMain(main, this, mode) : DockFormRightOfMain(main, this, mode);
    }
    return true;
  }
  if (key == vk::F2 && shift == ctrl + shiftKey) {
    CentreFormOnMain(this, 1);
    return true;
  }
  if (key == vk::F5 && shift == ctrl + alt) {
    OpenWebmail();
    return true;
  }
  // Alt, or any two modifiers (Ctrl+B alone is the menu's).
  if (key == 'B' && shift >= ctrl) {
    RunYourBrowser();
    return true;
  }
  if ((key == 'D' || key == 'X') && shift == ctrl + alt) {
    if (key == 'D') ToggleDesktop();
    else ExploreFolder(Host::current().activeDocumentFolder(), this);
    return true;
  }
  return false;
}

void frmWebList::SpecifyCustomBrowser() {
  Host &host = Host::current();
  if (msgBox(QStringLiteral("Use selected browser below when clicking on hyperlink in text?"),
             mb::YesNo | mb::Question) != mb::Yes) {
    host.setSetting(weblistrole::HyperlinkBrowserOn, 0);
    return;
  }
  host.setSetting(weblistrole::HyperlinkBrowserOn, 1);
  const QLineEdit *chosen = Option1->isChecked()   ? prgText1
                            : Option2->isChecked() ? prgText2
                            : Option3->isChecked() ? prgText3
                                                   : nullptr;
  if (!chosen) return;
  // A program without a settings line for it keeps the choice for its run,
  // so that Alt+B starts the browser just chosen.
  if (host.hasSetting(weblistrole::HyperlinkBrowser))
    host.setSetting(weblistrole::HyperlinkBrowser, chosen->text());
  else
    host.setValue(weblistrole::HyperlinkBrowser, chosen->text());
}

void frmWebList::RunYourBrowser() {
  const Host &host = Host::current();
  RunSuiteProgram((host.hasSetting(weblistrole::HyperlinkBrowser) ? host.setting(weblistrole::HyperlinkBrowser)
                                                                  : host.value(weblistrole::HyperlinkBrowser))
                      .toString());
}

void frmWebList::ResizeButtons() {
  if (!options_.suiteForm) return;
  int step = Host::current().setting(weblistrole::ButtonSize, 0).toInt();
  if (step < 0 || step > 4) step = 0;
  const int a = 80 * step;
  for (QPushButton *b : {cmdCloseWindow, cmdOpenList, cmdSaveList, cmdInfo, cmdEditItem, cmdAddItem, cmdDuplicate,
                         cmdDelete, cmdAddToGroup, cmdArrowUp, cmdArrowDown, cmdGroupWin, cmdLoadItem}) {
    if (!b) continue;
    const int base = options_.buttonWidthTwips;
    const int width = b == cmdLoadItem ? base + int(1.3 * a) : a + base;
    // Never narrower than its caption needs.
    b->setMinimumSize(std::max(twipsToPixels(width), b->sizeHint().width()),
                      twipsToPixels(options_.buttonHeightTwips + a / 2));
  }
}

void bindWebListLines(Host &host, const WebListLines &l) {
  const std::pair<QString, int> roles[] = {
      {weblistrole::File, l.file},
      {weblistrole::Browser1, l.browser1},
      {weblistrole::Browser2, l.browser2},
      {weblistrole::Browser3, l.browser3},
      {weblistrole::BrowserChoice, l.choice},
      {weblistrole::HyperlinkBrowserOn, l.hyperlinkOn},
      {weblistrole::HyperlinkBrowser, l.hyperlinkBrowser},
      {weblistrole::UseInternalBrowser, l.internalBrowser},
      {weblistrole::Place + QStringLiteral(".Left"), l.left},
      {weblistrole::Place + QStringLiteral(".Top"), l.top},
      {weblistrole::Place + QStringLiteral(".Width"), l.width},
      {weblistrole::Place + QStringLiteral(".Height"), l.height},
  };
  for (const auto &[role, line] : roles)
    if (line > 0) host.bindSetting(role, line);
}

frmWebList::Options standardWebListOptions() {
  frmWebList::Options o;
  o.suiteForm = true;
  o.editButton = true;
  // The form's first place, three quarters of a small screen, is narrower
  // than its bar of buttons with the edit button.
  o.widenToBar = true;
  o.duplicateKey = QKeySequence(Qt::CTRL | Qt::Key_F5);
  o.groupWindowKey = QKeySequence(Qt::CTRL | Qt::Key_F8);
  o.saveTitle = QStringLiteral("Save website list to disk");
  return o;
}

void ShowWebsiteListWindow(QWidget *parent) {
  if (frmWebList *beside = frmWebList::openBeside(); beside && !beside->close()) return;
  frmWebList::showModal(standardWebListOptions(), parent);
}

void ShowWebsiteListWindowBeside(QWidget *parent) { frmWebList::showBeside(standardWebListOptions(), parent); }

}  // namespace vh
