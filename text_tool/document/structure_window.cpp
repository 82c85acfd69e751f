#include "text_tool/document/structure_window.h"
#include "text_tool/frame/main_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QTimer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "text_tool/document/find_window.h"
#include "text_tool/document/toc_marker_window.h"
#include "text_tool/frame/document_window.h"
#include "common/text_windows/document_structure.h"
#include "common/text_windows/document_structure_window.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/structure_action.h"
#include "text_tool/frame/workbench.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {
namespace {

QPointer<frmDocStruct> &openWindow() {
  static QPointer<frmDocStruct> window;
  return window;
}

// The window never gets narrower than this, in twips.
constexpr int kTreeWidthTwips = 4920;
constexpr int kTreeMinHeightTwips = 3000;

}  // namespace

frmDocStruct::frmDocStruct(Workbench &wb, QWidget *parent) : QDialog(parent), wb_(wb) {
  setObjectName(QStringLiteral("frmDocStruct"));
  setWindowTitle(QStringLiteral("Structure of current document"));
  setModal(false);
  setAttribute(Qt::WA_DeleteOnClose);
  auto *bar = new QMenuBar(this);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  treeEntries = objectNamed(new QTreeWidget(this), "treeEntries");
  treeEntries->setHeaderHidden(true);
  treeEntries->installEventFilter(this);
  layout->addWidget(treeEntries, 1);

  auto *buttons = new QHBoxLayout;
  const auto button = [this, buttons](const char *name, const char *caption, const char *tip) {
    auto *b = objectNamed(new QPushButton(QString::fromUtf8(caption), this), name);
    b->setToolTip(QString::fromUtf8(tip));
    b->setAutoDefault(false);
    b->setMaximumWidth(twipsToPixels(600));
    buttons->addWidget(b);
    return b;
  };
  cmdCentreOnScreen = button("cmdCentreOnScreen", "\u25A3", "Centre on main window");
  cmdRefresh = button("cmdRefresh", "\u21BB", "Refresh tree display (F5)");
  cmdSort = button("cmdSort", "\u21C5", "Toggle sorting");
  cmdViewClipboard = button("cmdViewClipboard", "Clip", "View Windows clipboard");
  cmdArrowLeft = button("cmdArrowLeft", "\u2190", "Close up tree");
  cmdArrowRight = button("cmdArrowRight", "\u2192", "Open up tree");
  cmdSave = button("cmdSave", "Save", "Save tree to text file");
  cmdFont = button("cmdFont", "F", "Font for tree");
  cmdGoto = button("cmdGoto", "\u21B5", "Goto text position");
  cmdNodes = button("cmdNodes", "\u2630", "Node icon to use");
  cmdCancel = button("cmdCancel", "\u2715", "Close window");
  buttons->addStretch();
  layout->addLayout(buttons);

  const auto item = [this](QMenu *menu, const char *name, const char *caption, const QKeySequence &key, auto slot) {
    QAction *a = menu->addAction(QString::fromUtf8(caption));
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, slot);
    addAction(a);
    return a;
  };
  mnuFile = bar->addMenu(QStringLiteral("&File"));
  item(mnuFile, "mnuInfo", "Information on tree", QKeySequence(Qt::CTRL | Qt::Key_I), [this] { InformationOnTree(); });
  item(mnuFile, "mnuSave", "&Save tree to text file", QKeySequence(Qt::CTRL | Qt::Key_S), [this] { cmdSave->click(); });
  item(mnuFile, "mnuClip", "Tree to Windows clip&board", QKeySequence(Qt::CTRL | Qt::Key_B),
       [this] { CopyTreeToClipboard(); });
  item(mnuFile, "mnuViewClipboard", "View &Windows clipboard", QKeySequence(Qt::CTRL | Qt::Key_W),
       [this] { cmdViewClipboard->click(); });
  item(mnuFile, "mnuClose", "&Close window", QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { close(); });
  mnuDisplay = bar->addMenu(QStringLiteral("&Display"));
  item(mnuDisplay, "mnuResizeRight", "Resize to &right", QKeySequence(Qt::CTRL | Qt::Key_R), [this] { ResizeBesideMain(1); });
  item(mnuDisplay, "mnuResizeLeft", "Resize to &left", QKeySequence(Qt::CTRL | Qt::Key_L), [this] { ResizeBesideMain(0); });
  item(mnuDisplay, "mnuMaxRight", "Max &height right", QKeySequence(Qt::CTRL | Qt::Key_H), [this] { ResizeBesideMain(3); });
  item(mnuDisplay, "mnuMaxLeft", "Max height l&eft", QKeySequence(Qt::CTRL | Qt::Key_E), [this] { ResizeBesideMain(2); });
  item(mnuDisplay, "mnuNodeIcon", "&Node icon to use", QKeySequence(Qt::Key_F4), [this] { NextNodeIcon(); });
  item(mnuDisplay, "mnuMarker", "&Marker for tree entries", QKeySequence(), [this] { CycleTreeMarkers(); });
  item(mnuDisplay, "mnuToggleMarkers", "Toggle markers for tree", QKeySequence(Qt::CTRL | Qt::Key_G), [this] {
    frmEnterToC::showModal(wb_, this);
    BuildStructureTree();
  });
  item(mnuDisplay, "mnuFont", "&Font for tree", QKeySequence(), [this] { ChooseTreeFont(); });
  item(mnuDisplay, "mnuRefresh", "&Refresh tree display", QKeySequence(Qt::Key_F5), [this] { cmdRefresh->click(); });
  item(mnuDisplay, "mnuFullRow", "Highlight f&ull row", QKeySequence(Qt::CTRL | Qt::Key_F8), [this] { ToggleFullRow(); });
  item(mnuDisplay, "mnuSorting", "To&ggle sorting", QKeySequence(Qt::CTRL | Qt::Key_F5), [this] { ToggleSorting(); });
  mnuAction = bar->addMenu(QStringLiteral("&Action"));
  item(mnuAction, "mnuFind", "&Find string in tree", QKeySequence(Qt::CTRL | Qt::Key_F), [this] { FindStringInTree(); });
  item(mnuAction, "mnuCloseUp", "Close up tree", QKeySequence(), [this] { CloseUpOneLevel(); });
  item(mnuAction, "mnuOpenUp", "Open up tree", QKeySequence(), [this] { OpenUpOneLevel(); });
  item(mnuAction, "mnuOutset", "Return to &outset", QKeySequence(Qt::Key_F9), [this] { ReturnToOutset(); });
  item(mnuAction, "mnuNodeAction", "Action for tree node", QKeySequence(), [this] {
    const bool on = AskAutoRelocate(wb_.settings.number(line::StructureSingleClick) == 1, false, this);
    wb_.settings.set(line::StructureSingleClick, on ? 1 : 0);
  });
  item(mnuAction, "mnuGoto", "Goto text position", QKeySequence(Qt::Key_F12), [this] { GoToHeadingAndClose(); });

  connect(cmdRefresh, &QPushButton::clicked, this, [this] { takeActiveText(); });
  connect(cmdArrowRight, &QPushButton::clicked, this, [this] { OpenUpOneLevel(); });
  connect(cmdArrowLeft, &QPushButton::clicked, this, [this] { CloseUpOneLevel(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { SaveTree(); });
  connect(cmdGoto, &QPushButton::clicked, this, [this] { GoToHeadingAndClose(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
  connect(cmdCentreOnScreen, &QPushButton::clicked, this, [this] { CentreFormOnMain(this, 0); });
  connect(cmdViewClipboard, &QPushButton::clicked, this, [this] {
    showClipboardViewerFor(0);
    treeEntries->setFocus();
  });
  connect(cmdFont, &QPushButton::clicked, this, [this] { ChooseTreeFont(); });
  connect(cmdSort, &QPushButton::clicked, this, [this] { ToggleSorting(); });
  connect(cmdNodes, &QPushButton::clicked, this, [this] { NextNodeIcon(); });
  connect(treeEntries, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *it) {
    clicked_ = it->text(0);
    if (wb_.settings.number(line::StructureSingleClick) == 1) GoToSelectedHeading();
  });
  connect(treeEntries, &QTreeWidget::itemDoubleClicked, this, [this] { GoToHeadingAndClose(); });

  SetWindowsColours(wb_, this);
  ApplyTreeFont();
  resize(twipsToPixels(kTreeWidthTwips), twipsToPixels(7000));
  CentreFormOnMain(this, 0);
  if (wb_.settings.number(line::StructureWidth) > 0 && wb_.settings.number(line::StructureHeight) > 0)
    restoreWindowPlacement(this, QStringLiteral("frmDocStruct"), &wb_.main());
}

frmDocStruct *frmDocStruct::current() { return openWindow(); }

frmDocStruct *frmDocStruct::showForActiveText(Workbench &wb) {
  DocumentWindow *doc = wb.activeDocument();
  if (!doc) return nullptr;
  TextControl *text = doc->rtfRichTextBox1;
  const int caret = text->selStart();
  frmDocStruct *w = openWindow();
  // A window closed by Escape is only hidden: it opens as a new one would.
  const bool fresh = !w || !w->isVisible();
  if (!w) {
    w = new frmDocStruct(wb, &wb.main());
    openWindow() = w;
  }
  w->chosen_ = -1;
  w->outset_ = caret;
  w->takeActiveText();
  w->show();
  w->raise();
  if (fresh) {
    // The heading of the line the caret stood in is chosen, and gone to.
    for (int i = 0; i < w->nodes_.size() && !w->heading_.isEmpty(); ++i) {
      if (w->nodes_[i].text.compare(w->heading_, Qt::CaseInsensitive) == 0) {
        w->treeEntries->setCurrentItem(w->items_[i]);
        w->treeEntries->scrollToItem(w->items_[i]);
        w->clicked_ = w->nodes_[i].text;
        w->GoToSelectedHeading();
        return w;
      }
    }
  }
  text->setFocus();
  text->setSelStart(caret);
  return w;
}

TextControl *frmDocStruct::target() const {
  DocumentWindow *doc = wb_.activeDocument();
  return doc ? doc->rtfRichTextBox1 : nullptr;
}

void frmDocStruct::takeActiveText() {
  TextControl *text = target();
  if (!text) return;
  copy_ = text->text();
  caret_ = text->selStart();
  BuildStructureTree();
}

void frmDocStruct::BuildStructureTree() {
  const WorkbenchSettings &s = wb_.settings;
  const QString keep = clicked_;
  treeEntries->clear();
  items_.clear();
  sorted_ = false;
  nodes_ = structureNodes(copy_, s.text(line::TocMarker), s.text(line::TocMarkerTwo), int(s.number(line::TocMarkerChoice)));
  heading_ = currentHeading(copy_, caret_, s.text(line::TocMarker));
  const QList<int> parents = structureParents(nodes_);
  for (int i = 0; i < nodes_.size(); ++i) {
    auto *it = parents[i] < 0 ? new QTreeWidgetItem(treeEntries) : new QTreeWidgetItem(items_[parents[i]]);
    it->setText(0, nodes_[i].text);
    it->setIcon(0, nodeIcon());
    items_.append(it);
  }
  const QString count = nodes_.isEmpty() ? QString() : formatNumber(double(nodes_.size()), QStringLiteral("###,###"));
  const int terminal = terminalNodes(nodes_);
  setWindowTitle(QStringLiteral("Text tree, nodes: ") + count + QStringLiteral(" (terminal: ") +
                 (terminal == 0 ? QString() : formatNumber(double(terminal), QStringLiteral("###,###"))) +
                 QLatin1Char(')'));
  if (nodes_.isEmpty()) {
    QApplication::beep();
    msgBox(QStringLiteral("This text does not contain any Table of Contents markers!\r\n\r\nCurrent marker   ") +
               s.text(line::TocMarker) + QStringLiteral("\r\n\r\nCurrent marker 2 ") + s.text(line::TocMarkerTwo) +
               QStringLiteral("\r\n"),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  ExpandToLevel();
  for (int i = 0; i < nodes_.size() && !keep.isEmpty(); ++i) {
    if (nodes_[i].text == keep) {
      treeEntries->setCurrentItem(items_[i]);
      break;
    }
  }
  if (!treeEntries->currentItem()) treeEntries->setCurrentItem(items_.front());
  GoToSelectedHeading();
}

int frmDocStruct::DeepestLevel() const {
  int deepest = 0;
  for (const StructureNode &n : nodes_) deepest = std::max(deepest, n.level);
  return deepest;
}

void frmDocStruct::ExpandToLevel() {
  displayLevel_ = std::clamp(displayLevel_, 1, std::max(1, DeepestLevel()));
  for (int i = 0; i < items_.size(); ++i) items_[i]->setExpanded(nodes_[i].level < displayLevel_);
}

void frmDocStruct::OpenUpOneLevel() {
  ++displayLevel_;
  ExpandToLevel();
  treeEntries->setFocus();
}

void frmDocStruct::CloseUpOneLevel() {
  if (displayLevel_ > 1) --displayLevel_;
  ExpandToLevel();
  treeEntries->setFocus();
}

int frmDocStruct::selectedIndex() const { return int(items_.indexOf(treeEntries->currentItem())); }

void frmDocStruct::GoToSelectedHeading() {
  const int i = selectedIndex();
  TextControl *text = target();
  if (i < 0 || !text) return;
  text->setSelStart(std::min(nodes_[i].marker + 2, text->textLength()));
  text->setSelLength(int(nodes_[i].text.size()));
}

void frmDocStruct::GoToHeadingAndClose() {
  const int i = selectedIndex();
  if (i < 0) return;
  chosen_ = nodes_[i].marker + 2;
  const int length = int(nodes_[i].text.size());
  TextControl *text = target();
  close();
  if (!text) return;
  text->setFocus();
  // The heading shows with the lines after it in view.
  scrollFindIntoView(*text, std::min(chosen_, text->textLength()), length, text->text());
}

void frmDocStruct::ReturnToOutset() {
  if (TextControl *text = target()) text->setSelStart(std::min(outset_, text->textLength()));
}

void frmDocStruct::ApplyTreeFont() {
  QFont font = treeEntries->font();
  if (!wb_.settings.text(line::StructureFontName).isEmpty()) font.setFamily(wb_.settings.text(line::StructureFontName));
  if (wb_.settings.number(line::StructureFontSize) > 0) font.setPointSize(int(wb_.settings.number(line::StructureFontSize)));
  const int style = int(wb_.settings.number(line::StructureFontStyle));
  font.setBold(style == 1 || style == 3);
  font.setItalic(style == 2 || style == 3);
  treeEntries->setFont(font);
}

void frmDocStruct::ChooseTreeFont() {
  const std::optional<QFont> chosen = ChooseFont(this, treeEntries->font());
  if (chosen && !chosen->family().isEmpty()) {
    wb_.settings.set(line::StructureFontName, chosen->family());
    wb_.settings.set(line::StructureFontSize, std::max(1, chosen->pointSize()));
    wb_.settings.set(line::StructureFontStyle,
                     chosen->bold() && chosen->italic() ? 3 : chosen->italic() ? 2 : chosen->bold() ? 1 : 0);
    ApplyTreeFont();
  }
  treeEntries->setFocus();
}

void frmDocStruct::ToggleSorting() {
  sorted_ = !sorted_;
  QTreeWidgetItem *current = treeEntries->currentItem();
  if (sorted_) {
    treeEntries->sortItems(0, Qt::AscendingOrder);
  } else {
    // Back to the text's order: every node's children by their place in it.
    std::function<void(QTreeWidgetItem *)> reorder = [&](QTreeWidgetItem *parent) {
      QList<QTreeWidgetItem *> children = parent->takeChildren();
      std::sort(children.begin(), children.end(),
                [this](QTreeWidgetItem *a, QTreeWidgetItem *b) { return items_.indexOf(a) < items_.indexOf(b); });
      parent->addChildren(children);
      for (QTreeWidgetItem *c : children) reorder(c);
    };
    reorder(treeEntries->invisibleRootItem());
    ExpandToLevel();
  }
  if (current) treeEntries->setCurrentItem(current);
  treeEntries->setFocus();
}

void frmDocStruct::InformationOnTree() {
  QList<int> levels;
  for (const StructureNode &n : nodes_) levels << n.level;
  DocumentWindow *doc = wb_.activeDocument();
  QApplication::clipboard()->setText(structureInfoText(doc ? doc->Caption() : QString(), levels, terminalNodes(nodes_)));
  cmdViewClipboard->click();
}

void frmDocStruct::ToggleFullRow() {
  fullRow_ = !fullRow_;
  treeEntries->setStyleSheet(fullRow_ ? QStringLiteral("QTreeView { show-decoration-selected: 1; }") : QString());
}

QIcon frmDocStruct::nodeIcon() const {
  static const char *const pictures[3][2] = {
      {"ArrowClosed.ico", "ArrowOpen.ico"}, {"FolderClosed.ico", "FolderOpen.ico"}, {"BookClosed.ico", "BookOpen.ico"}};
  const int mode = int(std::clamp<qint64>(wb_.settings.number(line::StructureNodeIcons), 1, 3));
  // The closed picture as the node's own, the open one while it is chosen.
  const QIcon closed = structureNodePicture(programFolder(), QLatin1String(pictures[mode - 1][0]));
  const QIcon open = structureNodePicture(programFolder(), QLatin1String(pictures[mode - 1][1]));
  QIcon icon;
  for (const QSize &size : closed.availableSizes()) icon.addPixmap(closed.pixmap(size), QIcon::Normal);
  for (const QSize &size : open.availableSizes()) icon.addPixmap(open.pixmap(size), QIcon::Selected);
  return icon;
}

void frmDocStruct::NextNodeIcon() {
  const qint64 mode = wb_.settings.number(line::StructureNodeIcons);
  wb_.settings.set(line::StructureNodeIcons, mode >= 1 && mode < 3 ? mode + 1 : 1);
  const QIcon icon = nodeIcon();
  for (QTreeWidgetItem *it : items_) it->setIcon(0, icon);
  treeEntries->setFocus();
}

void frmDocStruct::FindStringInTree() {
  const std::optional<QString> answer = inputBox(QStringLiteral("Enter string to find in tree."), QString(), QString(), this);
  if (!answer || answer->isEmpty()) return;
  // From the node after the selected one on, so Ctrl+F again finds the next.
  for (int i = selectedIndex() + 1; i < nodes_.size(); ++i) {
    if (!nodes_[i].text.contains(*answer, Qt::CaseInsensitive)) continue;
    treeEntries->setCurrentItem(items_[i]);
    treeEntries->scrollToItem(items_[i]);
    clicked_ = nodes_[i].text;
    GoToSelectedHeading();
    treeEntries->setFocus();
    return;
  }
  msgBox(QStringLiteral("No match for this term:\r\n\r\n") + *answer + QStringLiteral("\r\n"), mb::OkOnly | mb::Exclamation);
}

void frmDocStruct::CopyTreeToClipboard() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QList<int> parents = structureParents(nodes_);
  QList<bool> shown;
  for (int i = 0; i < nodes_.size(); ++i) {
    // A node shows when every node above it is open.
    bool open = true;
    for (int p = parents[i]; p >= 0 && open; p = parents[p]) open = items_[p]->isExpanded();
    shown.append(open);
  }
  QApplication::clipboard()->setText(treeClipboardText(nodes_, shown));
  QApplication::restoreOverrideCursor();
  cmdViewClipboard->click();
}

void frmDocStruct::SaveTree() {
  if (nodes_.isEmpty()) return;
  DocumentWindow *doc = wb_.activeDocument();
  const QString proposed = proposedTreeFileName(doc ? doc->Caption() : QString());
  const QString kept = QDir::currentPath();
  Host &h = Host::current();
  wb_.ProposedName = proposed.mid(proposed.lastIndexOf(QLatin1Char('/')) + 1);
  wb_.SaveFolder = proposed.left(proposed.lastIndexOf(QLatin1Char('/')) + 1);
  wb_.DialogTitle = QStringLiteral("Save ToC as...");
  wb_.DialogKind = dialogkind::Texts;
  wb_.SaveMode = 1;
  wb_.FilePattern = QStringLiteral("*.*");
  wb_.ChooseFiles(1);
  wb_.SaveFolder.clear();
  QDir::setCurrent(kept);
  if (h.DialogResult == 0 || wb_.ProposedName.isEmpty()) return;
  const QString path = wb_.ProposedName;
  QString error;
  // Windows-1252 where it holds every heading (dashes and curly quotes too),
  // else UTF-8, so no heading is written as question marks.
  if (!writeWholeFile(path, encodeFileLine(treeFileText(nodes_)), &error)) ReportSaveDeleteFailure(path, false, error);
}

void frmDocStruct::CycleTreeMarkers() {
  const qint64 choice = wb_.settings.number(line::TocMarkerChoice);
  if (choice >= 1 && choice <= 3) wb_.settings.set(line::TocMarkerChoice, choice == 3 ? 1 : choice + 1);
  BuildStructureTree();
}

void frmDocStruct::ResizeBesideMain(int mode) {
  const std::optional<TwipsRect> area = workAreaOf(this, &wb_.main());
  if (!area) return;
  QWidget &main = wb_.main();
  TwipsRect m = placementOf(&main);
  m.top = area->top;
  m.height = area->height;
  if (mode < 2) m.width = area->width - kTreeWidthTwips;
  TwipsRect own{0, area->top, kTreeWidthTwips, area->height};
  if (mode == 1) {
    m.left = area->left;
    own.left = area->left + area->width - own.width;
  } else if (mode == 3) {
    own.left = m.left + m.width;
  } else if (mode == 0) {
    m.left = area->left + kTreeWidthTwips;
    own.left = area->left;
  } else {
    own.left = m.left - kTreeWidthTwips;
  }
  applyPlacement(&main, m);
  applyPlacement(this, own);
}

bool frmDocStruct::eventFilter(QObject *watched, QEvent *event) {
  if (watched != treeEntries || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto *key = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  const bool ctrlOrAlt = mods == Qt::ControlModifier || mods == Qt::AltModifier;
  const bool pad = key->modifiers() & Qt::KeypadModifier;
  const int k = key->key();
  if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_F12) && mods == Qt::NoModifier) {
    GoToHeadingAndClose();
    return true;
  }
  if ((k == Qt::Key_F8 && mods == Qt::NoModifier) || (k == Qt::Key_R && mods == Qt::AltModifier) ||
      (k == Qt::Key_Right && ctrlOrAlt) || (k == Qt::Key_Plus && pad)) {
    OpenUpOneLevel();
    return true;
  }
  if ((k == Qt::Key_F8 && mods == Qt::ShiftModifier) || (k == Qt::Key_L && mods == Qt::AltModifier) ||
      (k == Qt::Key_Left && ctrlOrAlt) || (k == Qt::Key_Minus && pad)) {
    CloseUpOneLevel();
    return true;
  }
  const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
  const Qt::KeyboardModifiers ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  if (k == Qt::Key_L && (mods == ctrlAlt || mods == ctrlShift)) {
    DockFormLeftOfMain(&wb_.main(), this, mods == ctrlAlt ? 1 : 0);
    return true;
  }
  if (k == Qt::Key_R && (mods == ctrlAlt || mods == ctrlShift)) {
    DockFormRightOfMain(&wb_.main(), this, mods == ctrlAlt ? 1 : 0);
    return true;
  }
  if (k == Qt::Key_F2 && mods == ctrlShift) {
    CentreFormOnMain(this, 0);
    return true;
  }
  if (k == Qt::Key_V && mods == ctrlAlt) {
    cmdViewClipboard->click();
    return true;
  }
  if (k == Qt::Key_Up || k == Qt::Key_Down || k == Qt::Key_PageUp || k == Qt::Key_PageDown) {
    const bool handled = QDialog::eventFilter(watched, event);
    QTimer::singleShot(0, this, [this] { GoToSelectedHeading(); });
    return handled;
  }
  return QDialog::eventFilter(watched, event);
}

void frmDocStruct::keepPlace() { saveWindowPlacement(this, QStringLiteral("frmDocStruct")); }

void frmDocStruct::closeEvent(QCloseEvent *event) {
  keepPlace();
  QDialog::closeEvent(event);
}

void frmDocStruct::hideEvent(QHideEvent *event) {
  keepPlace();
  QDialog::hideEvent(event);
}

void frmDocStruct::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  const int minW = twipsToPixels(kTreeWidthTwips), minH = twipsToPixels(kTreeMinHeightTwips);
  if (width() < minW || height() < minH) resize(std::max(width(), minW), std::max(height(), minH));
}

}  // namespace vh::workbench
