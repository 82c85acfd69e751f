#include "common/core/load_list_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QLocale>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"

#include <algorithm>
#include "common/platform/system/vb_format.h"

namespace vh {

namespace {

LoadListPreview &previewFunction() {
  static LoadListPreview f;
  return f;
}

QString fileNameOf(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

}  // namespace

QString loadListPreviewOf(const QTextDocument &text) {
  QTextCursor c(const_cast<QTextDocument *>(&text));
  c.setPosition(std::min(8194, text.characterCount() - 1), QTextCursor::KeepAnchor);
  return c.selection().toHtml();
}

void setLoadListPreview(LoadListPreview preview) { previewFunction() = std::move(preview); }

QString loadListInfoText(const QString &path) {
  const QFileInfo info(path);
  // A folder's size is not a file's; an empty file shows its size as 0,
  // not as nothing.
  const bool file = info.isFile();
  const QString size = !file              ? QString()
                       : info.size() == 0 ? QStringLiteral("0")
                                          : formatNumber(double(info.size()), QStringLiteral("###,###,###"));
  const QString date = file ? formatDateTime(info.lastModified(), QStringLiteral("dd.mm.yyyy, hh:mm")) : QString();
  return QStringLiteral("  [ disk size: ") + size + QStringLiteral("; modified: ") + date + QStringLiteral(" ]");
}

namespace {
QString entryLine(const LoadListEntry &e, const QString &shown) {
  const QString file = e.filePath.value_or(e.path);
  const bool bracket = e.bracketWithoutFile || (!file.isEmpty() && QFileInfo(file).isFile());
  return (e.number > 0 ? QStringLiteral("[%1]  ").arg(e.number) : QString()) + shown +
         (e.altered ? e.marker : QString()) + (bracket ? loadListInfoText(file) : QString());
}
}  // namespace

QString loadListLongLine(const LoadListEntry &e) { return entryLine(e, e.path); }

QString loadListShortLine(const LoadListEntry &e) { return entryLine(e, fileNameOf(e.path)); }

frmLoadList::frmLoadList(const QList<LoadListEntry> &entries, int activeSlot, QWidget *parent)
    : QDialog(parent), entries_(entries) {
  setObjectName(QStringLiteral("frmLoadList"));
  Host &h = Host::current();
  tabsForm_ = h.value(QStringLiteral("LoadList.Tabs")).toInt() == 1;
  plainForm_ = !tabsForm_ && h.value(QStringLiteral("LoadList.Plain")).toInt() == 1;
  tablesForm_ = !tabsForm_ && !plainForm_ && h.value(QStringLiteral("LoadList.Tables")).toInt() == 1;
  setWindowTitle(tabsForm_ ? QStringLiteral("Currently loaded tabs")
                           : QStringLiteral("Following asterisks mean text has been altered"));

  Label1 = objectNamed(new QLabel(this), "Label1");
  Label1->setText(QStringLiteral(" Date/time:  ") +
                  formatDate(QDate::currentDate(), QStringLiteral("dddd, mmm d yyyy")) +
                  QStringLiteral(", ") + QTime::currentTime().toString(QStringLiteral("hh:mm")));
  auto button = [this](const char *name, const QString &caption, const QString &tip) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    return b;
  };
  // The buttons carry no mnemonics: the menu items of the same names do.
  cmdExit = button("cmdExit", QStringLiteral("Close"), QStringLiteral("Close window"));
  cmdToClip = button("cmdToClip", QStringLiteral("List to clipboard"), QStringLiteral("List to clipboard"));
  cmdToggleForm = button("cmdToggleForm", QStringLiteral("Long/short display"), QStringLiteral("Toggle long / short display"));
  cmdExplorer = button("cmdExplorer", QStringLiteral("Explorer"), QStringLiteral("Windows Explorer"));
  cmdFileScanner = button("cmdFileScanner", QStringLiteral("Small Explorer"), QStringLiteral("Small Explorer"));
  cmdDirLister = button("cmdDirLister", QStringLiteral("Directory lister"), QStringLiteral("Directory lister"));
  cmdSwitch = button("cmdSwitch", QStringLiteral("Switch to text"), QStringLiteral("Switch to selected text"));
  cmdCentreOnScreen = button("cmdCentreOnScreen", QStringLiteral("Centre"), QStringLiteral("Centre window on screen"));
  auto *bar = new QHBoxLayout;
  for (QPushButton *b :
       {cmdExit, cmdToClip, cmdToggleForm, cmdExplorer, cmdFileScanner, cmdDirLister, cmdSwitch, cmdCentreOnScreen})
    bar->addWidget(b);
  // The menu: top-level items only, each running its button.
  auto *menu = objectNamed(new QMenuBar(this), "OfficeMenu1");
  const std::pair<const char *, QPushButton *> items[] = {
      {"&Close", cmdExit},           {"List to clip&board", cmdToClip}, {"Long/short &display", cmdToggleForm},
      {"E&xplorer", cmdExplorer},    {"&Small Explorer", cmdFileScanner}, {"Directory &lister", cmdDirLister},
      {"&Switch to text", cmdSwitch}};
  const char *const names[] = {"mnuExit", "mnuClipList", "mnuToggle", "mnuExplorer", "mnuFileScanner", "mnuDirLister",
                               "mnuSwitch"};
  for (size_t i = 0; i < std::size(items); ++i) {
    // The browser's list has no long form, no small explorer and switches
    // to tabs.
    if (tabsForm_ && (items[i].second == cmdToggleForm || items[i].second == cmdFileScanner)) continue;
    if ((plainForm_ || tablesForm_) && items[i].second == cmdFileScanner) continue;
    QString caption = QLatin1String(tabsForm_ && items[i].second == cmdSwitch ? "&Switch to tab" : items[i].first);
    // A program may give the switch a letter of its own ("Switch to &text"),
    // so that Alt+S is "&Small Explorer" alone.
    if (const QString own = h.value(QStringLiteral("LoadList.SwitchCaption")).toString();
        !tabsForm_ && items[i].second == cmdSwitch && !own.isEmpty())
      caption = own;
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(names[i]));
    connect(a, &QAction::triggered, items[i].second, &QPushButton::click);
  }
  ApplyMenuFont(menu);
  if (h.value(QStringLiteral("LoadList.OpenAndClose")).toInt() == 1) {
    cmdOpen = button("cmdOpen", QStringLiteral("&Open another"), QStringLiteral("Open another file"));
    cmdCloseText = button("cmdCloseText", QStringLiteral("Close &file"), QStringLiteral("Close the selected file"));
    bar->addWidget(cmdOpen);
    bar->addWidget(cmdCloseText);
  }
  if (h.value(QStringLiteral("LoadList.NewText")).toInt() == 1) {
    cmdNewText = button("cmdNewText", QStringLiteral("&New text"), QStringLiteral("Start a new text"));
    bar->addWidget(cmdNewText);
  }
  bar->addStretch();

  FileTree = objectNamed(new QTreeWidget(this), "FileTree");
  FileTree->setHeaderHidden(true);
  RichTextBox1 = objectNamed(new QTextEdit(this), "RichTextBox1");
  RichTextBox1->setReadOnly(true);
  auto *split = splitV = objectNamed(new QSplitter(this), "imgSplitV");
  split->addWidget(FileTree);
  split->addWidget(RichTextBox1);
  split->setStretchFactor(0, 2);
  split->setStretchFactor(1, 1);
  split->setChildrenCollapsible(false);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menu);
  layout->addLayout(bar);
  layout->addWidget(Label1);
  layout->addWidget(split, 1);

  // A tab's caption is shown whole: it names no file.
  const bool longLines = tabsForm_ || h.setting(QStringLiteral("LoadList.Long")).toInt() == 1;
  auto *root = new QTreeWidgetItem(FileTree, QStringList{QStringLiteral(" Open files")});
  root->setData(0, Qt::UserRole, -1);
  QTreeWidgetItem *active = nullptr;
  for (const LoadListEntry &e : entries_) {
    auto *item = new QTreeWidgetItem(root, QStringList{longLines ? loadListLongLine(e) : loadListShortLine(e)});
    item->setData(0, Qt::UserRole, e.slot);
    // Without an active window the last listed one is taken.
    if (e.slot == activeSlot || (!tabsForm_ && !plainForm_ && (!active || activeSlot < 0))) active = item;
  }
  if (tablesForm_ || tabsForm_) {
    // The table program's and the browser's trees: an open folder over the
    // tables or tabs, each a closed one that opens while it is selected.
    const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
    QIcon table, openAlways;
    for (const QSize &size : open.availableSizes()) {
      table.addPixmap(style()->standardIcon(QStyle::SP_DirClosedIcon).pixmap(size), QIcon::Normal);
      table.addPixmap(open.pixmap(size), QIcon::Selected);
      openAlways.addPixmap(open.pixmap(size), QIcon::Normal);
      openAlways.addPixmap(open.pixmap(size), QIcon::Selected);
    }
    root->setIcon(0, openAlways);
    for (int i = 0; i < root->childCount(); ++i) root->child(i)->setIcon(0, table);
  }
  // The plain form selects the root when no text is the active one.
  if ((tabsForm_ || plainForm_) && !active) active = root;
  FileTree->expandAll();
  if (active) {
    FileTree->setCurrentItem(active);
    preview(active);
  }
  FileTree->installEventFilter(this);
  RichTextBox1->installEventFilter(this);

  connect(FileTree, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *item) { preview(item); });
  connect(FileTree, &QTreeWidget::itemDoubleClicked, this, [this] { SwitchToSelected(); });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdToClip, &QPushButton::clicked, this, &frmLoadList::ListToClipboard);
  connect(cmdToggleForm, &QPushButton::clicked, this, &frmLoadList::ToggleLongShort);
  connect(cmdSwitch, &QPushButton::clicked, this, &frmLoadList::SwitchToSelected);
  connect(cmdExplorer, &QPushButton::clicked, this, [this] {
    // The plain form and the browser's tabs explore the current folder,
    // whatever is selected: a tab's caption names no folder.
    ExploreFolder(plainForm_ || tabsForm_ || tablesForm_ ? QDir::currentPath() : selectedFolder(), this);
  });
  connect(cmdDirLister, &QPushButton::clicked, this, [this] { Host::current().showDirectoryLister(selectedFolder()); });
  connect(cmdFileScanner, &QPushButton::clicked, this, [this] { Host::current().runSmallExplorer(selectedFolder()); });
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, [this] {
    const QWidget *main = Host::current().mainWindow();
    if (!tablesForm_ || !main) return CentreFormOnMain(this, 1);
    // The table program's list takes 95 hundredths of the main window.
    if (isMaximized()) setWindowState(windowState() & ~Qt::WindowMaximized);
    const TwipsRect on = placementOf(main);
    TwipsRect r;
    r.width = qRound(on.width * 0.95);
    r.height = qRound(on.height * 0.95);
    r.left = on.left + (on.width - r.width) / 2;
    r.top = on.top + (on.height - r.height) / 2;
    applyPlacement(this, r);
  });
  if (cmdOpen) {
    connect(cmdOpen, &QPushButton::clicked, this, [this] {
      Host::current().DialogResult = 888;
      close();
    });
    connect(cmdCloseText, &QPushButton::clicked, this, [this] {
      if (selectedSlot() < 0) return;
      Host::current().setValue(QStringLiteral("ChosenDocumentSlot"), selectedSlot());
      Host::current().DialogResult = 999;
      close();
    });
  }
  SetWindowsColours(this);
  if (cmdNewText) {
    connect(cmdNewText, &QPushButton::clicked, this, [this] {
      Host::current().setValue(QStringLiteral("ChosenDocumentSlot"), -2);
      close();
    });
  }
  if (tabsForm_) {
    for (QWidget *w : {static_cast<QWidget *>(cmdToggleForm), static_cast<QWidget *>(cmdFileScanner),
                       static_cast<QWidget *>(cmdCentreOnScreen), static_cast<QWidget *>(Label1),
                       static_cast<QWidget *>(RichTextBox1)})
      w->hide();
  }
  if (plainForm_) {
    for (QWidget *w : {static_cast<QWidget *>(cmdFileScanner), static_cast<QWidget *>(cmdCentreOnScreen),
                       static_cast<QWidget *>(RichTextBox1)})
      w->hide();
  }
  if (tablesForm_) {
    cmdFileScanner->hide();
    RichTextBox1->hide();
  }
  restoreWindowPlacement(this, QStringLiteral("LoadList"), Host::current().mainWindow());
}

void frmLoadList::showModal(const QList<LoadListEntry> &entries, int activeSlot, QWidget *parent) {
  frmLoadList window(entries, activeSlot, parent);
  runModal(window);
}

int frmLoadList::selectedSlot() const {
  const QTreeWidgetItem *item = FileTree->currentItem();
  return item ? item->data(0, Qt::UserRole).toInt() : -1;
}

void frmLoadList::preview(QTreeWidgetItem *item) {
  RichTextBox1->clear();
  const int slot = item ? item->data(0, Qt::UserRole).toInt() : -1;
  if (slot < 0 || !previewFunction()) return;
  RichTextBox1->setText(previewFunction()(slot));
}

void frmLoadList::SwitchToSelected() {
  const int slot = selectedSlot();
  if (slot < 0) return;  // the root names no file
  Host::current().setValue(QStringLiteral("ChosenDocumentSlot"), slot);
  close();
}

void frmLoadList::ListToClipboard() {
  QString text;
  for (const LoadListEntry &e : entries_) text += QDir::toNativeSeparators(e.path) + QStringLiteral("\r\n");
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

void frmLoadList::ToggleLongShort() {
  Host &h = Host::current();
  const bool toLong = h.setting(QStringLiteral("LoadList.Long")).toInt() != 1;
  QTreeWidgetItem *root = FileTree->topLevelItem(0);
  for (int i = 0; root && i < root->childCount() && i < entries_.size(); ++i)
    root->child(i)->setText(0, toLong ? loadListLongLine(entries_[i]) : loadListShortLine(entries_[i]));
  h.setSetting(QStringLiteral("LoadList.Long"), toLong ? 1 : 0);
  FileTree->setFocus();
}

QString frmLoadList::selectedFolder() const {
  const int slot = selectedSlot();
  for (const LoadListEntry &e : entries_)
    if (e.slot == slot) return e.path.left(e.path.lastIndexOf(QLatin1Char('/')) + 1).trimmed();
  return QString();
}

bool frmLoadList::eventFilter(QObject *watched, QEvent *event) {
  const bool inTree = watched == FileTree, inPreview = watched == RichTextBox1;
  // The window's own keys win over a main window's menu keys of the same
  // name (Ctrl+F9, Ctrl+C, ...), which would otherwise take them first.
  if ((inTree || inPreview) && event->type() == QEvent::ShortcutOverride) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if ((k.key == 'C' || k.key == 'D' || k.key == vk::F9) && k.shift > 1) {
      event->accept();
      return true;
    }
  }
  if ((inTree || inPreview) && event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    // Keys of both the list and the preview.
    if (k.key == vk::Escape || k.key == vk::Clear) {
      close();
      return true;
    }
    if (k.key == 'C' && k.shift > 1) {
      ListToClipboard();
      return true;
    }
    if (k.key == 'D' && k.shift > 1 && !tabsForm_) {
      ToggleLongShort();
      return true;
    }
    if (k.key == vk::F9 && k.shift > 1) {
      cmdExplorer->click();
      return true;
    }
    if (!inTree) return QDialog::eventFilter(watched, event);
    if (k.key == vk::Enter || k.key == vk::Subtract || k.key == vk::Minus) {
      SwitchToSelected();
      return true;
    }
    if (k.key == vk::F2 && k.shift == 0) {
      cmdDirLister->click();
      return true;
    }
    QWidget *main = Host::current().mainWindow();
    if (main && (k.key == 'L' || k.key == 'R') && (k.shift == shift::Ctrl || k.shift == (shift::Ctrl | shift::Alt) ||
                                                   k.shift == (shift::Ctrl | shift::Shift))) {
      const int mode = k.shift == (shift::Ctrl | shift::Shift) ? 0 : 1;
      if (k.key == 'L') DockFormLeftOfMain(main, this, mode);
      else DockFormRightOfMain(main, this, mode);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmLoadList::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The list's keys (Enter, "-", F2, Ctrl+C, ...) work from the start, not
  // only after a click into it.
  FileTree->setFocus();
  // The splitter comes back where the user left it, at least 40 pixels
  // from either edge.
  // A kept place outside that is pulled back.
  const int kept = Host::current().setting(QStringLiteral("LoadList.Splitter"), 0).toInt();
  const int total = splitV->width() - splitV->handleWidth();
  if (kept != 0 && total >= 80) {
    const int left = std::clamp(kept, 40, total - 40);
    splitV->setSizes({left, total - left});
  }
}

bool frmLoadList::keepPlace() {
  saveWindowPlacement(this, QStringLiteral("LoadList"));
  if (isVisible() && splitV->sizes().value(0) >= 40)
    Host::current().setSetting(QStringLiteral("LoadList.Splitter"), splitV->sizes().value(0));
  return true;
}

void frmLoadList::closeEvent(QCloseEvent *event) {
  closing_.closeEvent(event, [&] { QDialog::closeEvent(event); });
}

void frmLoadList::done(int result) {
  closing_.done([&] { QDialog::done(result); });
}

}  // namespace vh
