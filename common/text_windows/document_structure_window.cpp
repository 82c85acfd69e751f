#include "common/text_windows/document_structure_window.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/structure_action.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh {

namespace {

QString counted(int n) { return formatNumber(n, QStringLiteral("###,###")); }

QVariant roleValue(const char *role, const QVariant &fallback) {
  return Host::current().setting(QLatin1String(role), fallback);
}
void setRole(const char *role, const QVariant &value) { Host::current().setSetting(QLatin1String(role), value); }

int markerChoice() {
  const int c = roleValue(doc_struct_role::MarkerChoice, 1).toInt();
  return c >= 1 && c <= 3 ? c : 1;
}

// The smallest window: 7,600 x 4,000 twips; beside the editor at least
// 10,440 twips wide.
constexpr int kMinWidthTwips = 7600, kMinHeightTwips = 4000, kBesideWidthTwips = 10440;

}  // namespace

QString structureMarker1() {
  const QString m = Host::current().keptValue(QStringLiteral("TocMarkerText")).toString();
  return m.isEmpty() ? QString(QChar(0x00A7)) : m;
}

QString structureMarker2() {
  const QVariant m = Host::current().keptValue(QStringLiteral("TocMarkerText2"));
  // Never set: the standard second marker; set empty: none.
  return m.isValid() ? m.toString() : QStringLiteral("#");
}

QString noTocMarkersWarning(const QString &marker1) {
  return QStringLiteral("This text does not contain any Table of Contents markers!\r\n\r\nCurrent marker   ") + marker1;
}

QString structureInfoText(const QString &openerCaption, const QList<int> &levels, int terminal) {
  const QString caption = openerCaption.mid(
      std::max(openerCaption.lastIndexOf(QLatin1Char('\\')), openerCaption.lastIndexOf(QLatin1Char('/'))) + 1);
  const int deepest = levels.isEmpty() ? 0 : std::max(1, *std::max_element(levels.begin(), levels.end()));
  QString text = QStringLiteral("\r\nCurrent text:  \r\n\r\n") + caption + QStringLiteral("\r\n\r\nAll nodes:  ") +
                 counted(int(levels.size())) + QStringLiteral("\r\n\r\nTerminal nodes:  ") + counted(terminal) +
                 QStringLiteral("\r\n\r\nLayers in tree:  ") + QString::number(deepest) + QStringLiteral("\r\n\r\n");
  for (int level = 1; level <= deepest; ++level)
    text += QStringLiteral("Layer ") + QString::number(level) + QStringLiteral(":  ") +
            counted(int(std::count(levels.begin(), levels.end(), level))) + QStringLiteral("\r\n");
  return text;
}

QString structureInfoText(const QString &openerCaption, const StructureTree &tree) {
  return structureInfoText(openerCaption, tree.empty() ? QList<int>() : tree.Levels, tree.terminalCount());
}

QString &frmDocStruct::lastOutlineFile() {
  static QString path;
  return path;
}

frmDocStruct::frmDocStruct(TextControl &source, QWidget *opener, int editorKind, QWidget *parent)
    : QDialog(parent), source_(source), opener_(opener), editorKind_(editorKind) {
  setObjectName(QStringLiteral("frmDocStruct"));
  setWindowTitle(QStringLiteral("Structure of current document"));
  ApplyWindowStyle(this);
  auto *grid = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  grid->setMenuBar(bar);
  auto item = [this](QMenu *menu, const char *name, const QString &caption, const QString &keys,
                     std::function<void()> handler) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!keys.isEmpty()) a->setShortcut(QKeySequence(keys));
    connect(a, &QAction::triggered, this, std::move(handler));
  };
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  item(file, "mnuInfo", QStringLiteral("Information on tree"), QStringLiteral("Ctrl+I"), [this] { InformationOnTree(); });
  item(file, "mnuSave", QStringLiteral("&Save tree to text file"), QStringLiteral("Ctrl+S"), [this] { SaveTreeToTextFile(); });
  item(file, "mnuToClip", QStringLiteral("Tree to Windows clip&board"), QStringLiteral("Ctrl+B"), [this] { TreeToClipboard(); });
  item(file, "mnuViewClipboard", QStringLiteral("View &Windows clipboard"), QStringLiteral("Ctrl+W"), [this] { ViewClipboard(); });
  item(file, "mnuClose", QStringLiteral("&Close window"), QStringLiteral("Ctrl+Q"), [this] { reject(); });
  QMenu *display = bar->addMenu(QStringLiteral("&Display"));
  item(display, "mnuResizeRight", QStringLiteral("Resize to &right"), QStringLiteral("Ctrl+R"), [this] { PlaceBesideEditor(1); });
  item(display, "mnuResizeLeft", QStringLiteral("Resize to &left"), QStringLiteral("Ctrl+L"), [this] { PlaceBesideEditor(0); });
  item(display, "mnuMaxHeightRight", QStringLiteral("Max &height right"), QStringLiteral("Ctrl+H"), [this] { PlaceBesideEditor(3); });
  item(display, "mnuMaxHeightLeft", QStringLiteral("Max height l&eft"), QStringLiteral("Ctrl+E"), [this] { PlaceBesideEditor(2); });
  item(display, "mnuNodeIcon", QStringLiteral("&Node icon to use"), QStringLiteral("F4"), [this] { NextNodeIcon(); });
  item(display, "mnuMarkerChoice", QStringLiteral("&Marker for tree entries"), QString(), [this] { CycleMarkerChoice(); });
  item(display, "mnuToggleMarkers", QStringLiteral("Toggle markers for tree"), QStringLiteral("Ctrl+G"), [this] { ToggleMarkers(); });
  item(display, "mnuFont", QStringLiteral("&Font for tree"), QString(), [this] { ChooseTreeFont(); });
  item(display, "mnuRefresh", QStringLiteral("&Refresh tree display"), QStringLiteral("F5"), [this] { Refresh(); });
  item(display, "mnuFullRow", QStringLiteral("Highlight f&ull row"), QStringLiteral("Ctrl+F8"), [this] { ToggleFullRow(); });
  item(display, "mnuSort", QStringLiteral("To&ggle sorting"), QStringLiteral("Ctrl+F5"), [this] { ToggleSorting(); });
  QMenu *action = bar->addMenu(QStringLiteral("&Action"));
  item(action, "mnuFind", QStringLiteral("&Find string in tree"), QStringLiteral("Ctrl+F"), [this] { FindStringInTree(); });
  item(action, "mnuCloseUp", QStringLiteral("Close up tree"), QString(), [this] { CloseUpOneLevel(); });
  item(action, "mnuOpenUp", QStringLiteral("Open up tree"), QString(), [this] { OpenUpOneLevel(); });
  item(action, "mnuOutset", QStringLiteral("Return to &outset"), QStringLiteral("F9"), [this] { ReturnToOutset(); });
  item(action, "mnuWhichAction", QStringLiteral("Action for tree node"), QString(), [this] { ActionForTreeNode(); });
  item(action, "mnuGoto", QStringLiteral("Goto text position"), QStringLiteral("F12"), [this] { GoToEntryAndClose(); });
  ApplyMenuFont(bar);

  treeEntries = objectNamed(new QTreeWidget(this), "treeEntries");
  treeEntries->setHeaderHidden(true);
  treeEntries->installEventFilter(this);
  outline.tree = treeEntries;
  grid->addWidget(treeEntries, 1);
  txtTotal = objectNamed(new QLineEdit(this), "txtTotal");
  txtTotal->setReadOnly(true);
  grid->addWidget(txtTotal);
  auto *strip = new QGridLayout;
  grid->addLayout(strip);
  int k = 0;
  auto button = [&](const char *name, const QString &caption, const QString &tip, std::function<void()> handler) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, std::move(handler));
    strip->addWidget(b, k / 7, k % 7);
    ++k;
    return b;
  };
  cmdArrowLeft = button("cmdArrowLeft", QStringLiteral("<"), QStringLiteral("Close up tree"), [this] { CloseUpOneLevel(); });
  cmdArrowRight = button("cmdArrowRight", QStringLiteral(">"), QStringLiteral("Open up tree"), [this] { OpenUpOneLevel(); });
  cmdGoto = button("cmdGoto", QStringLiteral("Goto"), QStringLiteral("Goto text position"), [this] { GoToEntryAndClose(); });
  cmdFindString = button("cmdFindString", QStringLiteral("Find"), QStringLiteral("Find string in tree"), [this] { FindStringInTree(); });
  cmdRefresh = button("cmdRefresh", QStringLiteral("Refresh"), QStringLiteral("Refresh tree display"), [this] { Refresh(); });
  cmdClip = button("cmdClip", QStringLiteral("Clip"), QStringLiteral("Tree to Windows clipboard"), [this] { TreeToClipboard(); });
  cmdSave = button("cmdSave", QStringLiteral("Save"), QStringLiteral("Save tree to text file"), [this] { SaveTreeToTextFile(); });
  cmdViewClipboard = button("cmdViewClipboard", QStringLiteral("View clip"), QStringLiteral("View Windows clipboard"),
                            [this] { ViewClipboard(); });
  cmdCentreOnScreen = button("cmdCentreOnScreen", QStringLiteral("Centre"), QStringLiteral("Centre on the main window"), [this] {
    CentreFormOnMain(this, 1);
    treeEntries->setFocus();
  });
  cmdSort = button("cmdSort", QStringLiteral("Sort"), QStringLiteral("Toggle sorting"), [this] { ToggleSorting(); });
  cmdFont = button("cmdFont", QStringLiteral("Font"), QStringLiteral("Font for tree"), [this] { ChooseTreeFont(); });
  cmdNodes = button("cmdNodes", QStringLiteral("Icons"), QStringLiteral("Node icon to use"), [this] { NextNodeIcon(); });
  cmdAction = button("cmdAction", QStringLiteral("Action"), QStringLiteral("Action for tree node"), [this] { ActionForTreeNode(); });
  cmdCancel = button("cmdCancel", QStringLiteral("Close"), QStringLiteral("Close window"), [this] { reject(); });

  connect(treeEntries, &QTreeWidget::itemClicked, this, [this] {
    if (roleValue(doc_struct_role::SingleClick, 0).toInt() == 1) ShowEntryInText();
  });
  connect(treeEntries, &QTreeWidget::itemDoubleClicked, this, [this] { GoToEntryAndClose(); });

  setMinimumSize(twipsToPixels(kMinWidthTwips), twipsToPixels(kMinHeightTwips));
  resize(twipsToPixels(kBesideWidthTwips) / 2 + 160, 600);
  // Before a place is kept the window opens at its own size over the
  // editor's side, not at the main window's, which would hide the text it
  // browses.
  if (roleValue(doc_struct_role::Width, 0).toInt() > 0 && roleValue(doc_struct_role::Height, 0).toInt() > 0)
    restoreWindowPlacement(this, QStringLiteral("DocStruct"), Host::current().mainWindow());
  else if (opener_)
    move(opener_->frameGeometry().topRight() - QPoint(width(), 0));

  // Browsing selects each heading in the text while the focus stays in
  // the tree; a text that hides its selection without the focus would
  // show nothing.
  sourceSelectionWasShown_ = source_.selectionShownWhileInactive();
  source_.setSelectionShownWhileInactive(true);
  readSource();
  Outset = source_.selStart();
  ApplyTreeFont();
  LoadNodeIcons();
  BuildStructureTree();
  ExpandToLevel(false);
  if (const int n = outline.firstTitled(CurrentHeading)) {
    outline.select(n);
    selectTitle(n);
  }
}

void frmDocStruct::readSource() {
  // A footnote's text stands inline in the document but is none of its
  // lines: masked, it neither joins a heading's title nor ends its line,
  // and a marker in it makes no heading.
  const QString text = source_.text();
  DialogText = editorKind_ == 0 ? source_.textWithNotesMasked() : text;
  // The masked text is as long as the text; its places are the text's.
  indices_ = StringPositions(text);
  StructureCaretPos = int(indices_.index(source_.selStart())) + 1;
}

std::pair<int, int> frmDocStruct::titlePlace(int n) const {
  const qsizetype start = outline.titleStart(n);
  const int from = indices_.position(start);
  // The title as it stands in the text: one with a tab is shown longer, and
  // a selection of the shown length would reach into the next line.
  return {from, indices_.position(std::max<qsizetype>(start, outline.titleEnd(n))) - from};
}

void frmDocStruct::selectTitle(int n) {
  const auto [from, length] = titlePlace(n);
  source_.setSelStart(from);
  source_.setSelLength(length);
}

int frmDocStruct::expansionLevel() const { return std::max(1, roleValue(doc_struct_role::ExpansionLevel, 1).toInt()); }

void frmDocStruct::setExpansionLevel(int level) { setRole(doc_struct_role::ExpansionLevel, std::max(1, level)); }

void frmDocStruct::LoadNodeIcons() {
  static const char *const files[4][4] = {
      {"BookClosed.ico", "BookOpen.ico", nullptr, nullptr},
      {"ArrowClosed.ico", "ArrowOpen.ico", nullptr, nullptr},
      {"FolderClosed.ico", "FolderOpen.ico", nullptr, nullptr},
      {"FolderClosed.ico", "FolderOpen.ico", "BookClosed.ico", "BookOpen.ico"},
  };
  const int set = std::clamp(roleValue(doc_struct_role::IconSet, 0).toInt(), 0, 3);
  for (int pair = 0; pair < 2; ++pair) {
    images_[pair] = QIcon();
    const char *closed = files[set][pair * 2], *open = files[set][pair * 2 + 1];
    if (!closed) continue;
    // The closed picture as the node's own, the open one while it is selected.
    const QIcon closedPicture = structureNodePicture(programFolder(), QLatin1String(closed));
    const QIcon openPicture = structureNodePicture(programFolder(), QLatin1String(open));
    for (const QSize &size : closedPicture.availableSizes()) images_[pair].addPixmap(closedPicture.pixmap(size), QIcon::Normal);
    for (const QSize &size : openPicture.availableSizes()) images_[pair].addPixmap(openPicture.pixmap(size), QIcon::Selected);
  }
}

void frmDocStruct::ApplyTreeFont() {
  const QString name = roleValue(doc_struct_role::FontName, QString()).toString();
  if (name.isEmpty()) return;
  QFont f(name);
  const int size = roleValue(doc_struct_role::FontSize, 0).toInt();
  if (size > 0) f.setPointSize(size);
  const int style = roleValue(doc_struct_role::FontStyle, 0).toInt();
  f.setBold(style == 1 || style == 3);
  f.setItalic(style == 2 || style == 3);
  treeEntries->setFont(f);
}

void frmDocStruct::BuildStructureTree() {
  const QString m1 = structureMarker1(), m2 = structureMarker2();
  const HeadingRules rules = shelverHeadingRules();
  CurrentHeading = headingAtCaret(DialogText, StructureCaretPos, m1, rules);
  treeEntries->hide();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool twoSets = std::clamp(roleValue(doc_struct_role::IconSet, 0).toInt(), 0, 3) == 3;
  outline.fill(scanHeadings(DialogText, m1, m2, markerChoice(), rules),
               [&](int n, const Heading &h) { return twoSets && h.level >= 2 && n > 1 ? images_[1] : images_[0]; });
  if (sorted) treeEntries->sortItems(0, Qt::AscendingOrder);
  QApplication::restoreOverrideCursor();
  if (outline.empty()) {
    QApplication::beep();
    msgBox(noTocMarkersWarning(m1), mb::OkOnly | mb::Exclamation, QString(), this);
  }
  txtTotal->setText(QStringLiteral("Nodes: ") + counted(outline.size()) + QStringLiteral(" | Terminal: ") +
                    counted(outline.terminalCount()));
  treeEntries->setEnabled(true);
  treeEntries->show();
  outline.expandAbove(expansionLevel());
  outline.select(1);
  ComposeTreeInfo();
  ShowEntryInText();
}

void frmDocStruct::ExpandToLevel(bool keepLevel) {
  const QString remembered = outline.text(outline.current());
  treeEntries->hide();
  const int deepest = outline.deepestLevel();
  int level = std::min(expansionLevel(), deepest);
  if (!keepLevel) level = level == deepest ? 1 : level + 1;
  setExpansionLevel(level);
  outline.expandAbove(level);
  const int target = outline.expansionTarget(remembered, level);
  outline.select(target);
  treeEntries->show();
  treeEntries->setEnabled(true);
  focusPreviousChild();
}

void frmDocStruct::OpenUpOneLevel() {
  setExpansionLevel(expansionLevel() + 1);
  ExpandToLevel(true);
}

void frmDocStruct::CloseUpOneLevel() {
  if (expansionLevel() > 1) setExpansionLevel(expansionLevel() - 1);
  ExpandToLevel(true);
}

QString frmDocStruct::ComposeTreeInfo() {
  setWindowTitle(QStringLiteral("Text tree, nodes: ") + counted(outline.size()) + QStringLiteral(" (terminal: ") +
                 counted(outline.terminalCount()) + QLatin1Char(')'));
  return structureInfoText(opener_ ? opener_->windowTitle() : QString(), outline);
}

void frmDocStruct::ShowEntryInText() {
  const int n = outline.current();
  if (n == 0) return;
  selectTitle(n);
  if (editorKind_ == 0) ScrollTextToPosition(source_, source_.selStart());
  else source_.editor()->ensureCursorVisible();
}

void frmDocStruct::GoToEntryAndClose() {
  if (const int n = outline.current()) {
    std::tie(StructureGotoPos, StructureGotoLen) = titlePlace(n);
  }
  accept();
}

void frmDocStruct::ReturnToOutset() {
  source_.setSelStart(Outset);
  source_.editor()->ensureCursorVisible();
}

void frmDocStruct::Refresh() {
  readSource();
  const QString remembered = outline.text(outline.current());
  const int level = expansionLevel();
  BuildStructureTree();
  setExpansionLevel(level);
  ExpandToLevel(true);
  if (const int n = outline.firstTitled(remembered)) {
    outline.select(n);
    selectTitle(n);
  }
  treeEntries->setFocus();
}

void frmDocStruct::FindStringInTree() {
  const std::optional<QString> answer = inputBox(QStringLiteral("Enter string to find in tree."), QString(), QString(), this);
  if (!answer || answer->isEmpty()) return;
  if (const int n = outline.findAfter(outline.current(), *answer)) {
    outline.select(n);
    ShowEntryInText();
    treeEntries->setFocus();
    return;
  }
  msgBox(QStringLiteral("No match for this term:\r\n\r\n") + *answer + QStringLiteral("\r\n"), mb::OkOnly | mb::Exclamation,
         QString(), this);
}

void frmDocStruct::TreeToClipboard() {
  // No outline: the clipboard keeps what it holds.
  if (outline.empty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const QString text = outlineClipboardText(outline.rows());
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  QApplication::restoreOverrideCursor();
  TellPasteFromClipboard();
}

void frmDocStruct::SaveTreeToTextFile() {
  if (outline.empty()) return;
  const std::optional<QString> chosen =
      pickTextWindowFile({true, QStringLiteral("*.*"), QString(), QFileInfo(lastOutlineFile()).fileName(), QString()});
  if (!chosen || chosen->isEmpty()) return;
  lastOutlineFile() = *chosen;
  QString error;
  // Whole or not at all; a heading Windows-1252 cannot hold keeps the file
  // in UTF-8 rather than losing characters.
  if (!writeWholeFile(*chosen, encodeFileLine(outlineFileText(outline.rows())), &error))
    ReportSaveDeleteFailure(*chosen, false, error);
}

void frmDocStruct::InformationOnTree() {
  const QString text = ComposeTreeInfo();
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  Host::current().showClipboardViewer();
}

void frmDocStruct::ViewClipboard() {
  Host::current().showClipboardViewer();
  treeEntries->setFocus();
}

void frmDocStruct::NextNodeIcon() {
  const int set = (std::clamp(roleValue(doc_struct_role::IconSet, 0).toInt(), 0, 3) + 1) % 4;
  setRole(doc_struct_role::IconSet, set);
  LoadNodeIcons();
  // Sets 3 and 0 change which picture deeper headings take.
  if (set == 3 || set == 0) {
    const QString remembered = outline.text(outline.current());
    BuildStructureTree();
    if (const int n = outline.firstTitled(remembered)) outline.select(n);
  } else {
    for (int n = 1; n <= outline.size(); ++n)
      if (!outline.text(n).isEmpty()) outline.node(n)->setIcon(0, images_[0]);
  }
  treeEntries->setFocus();
}

void frmDocStruct::ChooseTreeFont() {
  const std::optional<QFont> chosen = ChooseFont(this, treeEntries->font());
  if (!chosen || chosen->family().isEmpty()) return;
  setRole(doc_struct_role::FontName, chosen->family());
  setRole(doc_struct_role::FontSize, std::max(1, chosen->pointSize()));
  setRole(doc_struct_role::FontStyle, chosen->bold() && chosen->italic() ? 3 : chosen->italic() ? 2 : chosen->bold() ? 1 : 0);
  ApplyTreeFont();
}

void frmDocStruct::ToggleSorting() {
  sorted = !sorted;
  const int current = outline.current();
  if (sorted) {
    treeEntries->sortItems(0, Qt::AscendingOrder);
  } else {
    // Back to the text's order: every node's children by node number.
    std::function<void(QTreeWidgetItem *)> reorder = [&](QTreeWidgetItem *parent) {
      QList<QTreeWidgetItem *> children = parent->takeChildren();
      std::sort(children.begin(), children.end(),
                [this](QTreeWidgetItem *a, QTreeWidgetItem *b) { return outline.nodeNumber(a) < outline.nodeNumber(b); });
      parent->addChildren(children);
      for (QTreeWidgetItem *c : children) reorder(c);
    };
    reorder(treeEntries->invisibleRootItem());
    outline.expandAbove(expansionLevel());
  }
  outline.select(current);
}

void frmDocStruct::ToggleFullRow() {
  fullRow = !fullRow;
  treeEntries->setStyleSheet(fullRow ? QStringLiteral("QTreeView { show-decoration-selected: 1; }") : QString());
}

void frmDocStruct::ActionForTreeNode() {
  const bool on = AskAutoRelocate(roleValue(doc_struct_role::SingleClick, 0).toInt() == 1, false, this);
  setRole(doc_struct_role::SingleClick, on ? 1 : 0);
}

void frmDocStruct::CycleMarkerChoice() {
  setRole(doc_struct_role::MarkerChoice, markerChoice() % 3 + 1);
  BuildStructureTree();
}

void frmDocStruct::ToggleMarkers() {
  Host &host = Host::current();
  host.setValue(QStringLiteral("TocMarkerLevel"), QString());
  if (!host.showSharedWindow(QStringLiteral("EnterTocMarker"))) host.showOptionUnavailable();
  treeEntries->setFocus();
}

void frmDocStruct::PlaceBesideEditor(int mode) {
  QCoreApplication::processEvents();
  if (!opener_) return;
  const QRect editor = opener_->frameGeometry();
  int width = this->width();
  if (mode == 0 || mode == 1) width = std::max(width, twipsToPixels(kBesideWidthTwips));
  // Edges meet frame to frame.
  const int frameExtra = frameGeometry().width() - this->width();
  int left = mode == 1 || mode == 3 ? editor.x() + editor.width() : editor.x() - width - frameExtra;
  // Where the screen has no room beside the editor, the window stays on it
  // at that side rather than outside the user's reach.
  if (const QScreen *screen = opener_->screen()) {
    const QRect area = screen->availableGeometry();
    left = std::clamp(left, area.left(), std::max(area.left(), area.right() + 1 - width - frameExtra));
  }
  resize(width, std::max(editor.height() - (frameGeometry().height() - height()), twipsToPixels(kMinHeightTwips)));
  move(left, editor.y());
  treeEntries->setFocus();
}

bool frmDocStruct::treeKey(QKeyEvent *k) {
  const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const bool keypad = k->modifiers() & Qt::KeypadModifier;
  const int key = k->key();
  const auto ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
  if (key == Qt::Key_V && m == ctrlAlt) return ViewClipboard(), true;
  if ((key == Qt::Key_L && m == Qt::AltModifier) || (key == Qt::Key_Minus && keypad && m == Qt::NoModifier)) {
    CloseUpOneLevel();
    treeEntries->setFocus();
    return true;
  }
  if ((key == Qt::Key_R && m == Qt::AltModifier) || (key == Qt::Key_Plus && keypad && m == Qt::NoModifier)) {
    OpenUpOneLevel();
    treeEntries->setFocus();
    return true;
  }
  if (key == Qt::Key_F8 && m == Qt::NoModifier) return OpenUpOneLevel(), true;
  if (key == Qt::Key_F8 && m == Qt::ShiftModifier) return CloseUpOneLevel(), true;
  if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F12) && m == Qt::NoModifier)
    return GoToEntryAndClose(), true;
  if (key == Qt::Key_L && m == ctrlAlt) return PlaceBesideEditor(0), true;
  if (key == Qt::Key_R && m == ctrlAlt) return PlaceBesideEditor(1), true;
  if (key == Qt::Key_F2 && m == (Qt::ControlModifier | Qt::ShiftModifier)) return CentreFormOnMain(this, 0), true;
  return false;
}

bool frmDocStruct::eventFilter(QObject *watched, QEvent *event) {
  if (watched == treeEntries) {
    if (event->type() == QEvent::ShortcutOverride) {
      // The tree's own keys come before the menu's (none of them is a menu key).
      auto *k = static_cast<QKeyEvent *>(event);
      const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
      if ((m == (Qt::ControlModifier | Qt::AltModifier) &&
           (k->key() == Qt::Key_V || k->key() == Qt::Key_L || k->key() == Qt::Key_R)) ||
          (m == Qt::AltModifier && (k->key() == Qt::Key_L || k->key() == Qt::Key_R))) {
        event->accept();
        return true;
      }
    }
    if (event->type() == QEvent::KeyPress && treeKey(static_cast<QKeyEvent *>(event))) return true;
    if (event->type() == QEvent::KeyRelease) {
      const int key = static_cast<QKeyEvent *>(event)->key();
      if (key == Qt::Key_Down || key == Qt::Key_Up || key == Qt::Key_PageDown || key == Qt::Key_PageUp) ShowEntryInText();
    }
  }
  return QDialog::eventFilter(watched, event);
}

frmDocStruct::~frmDocStruct() { source_.setSelectionShownWhileInactive(sourceSelectionWasShown_); }

bool frmDocStruct::event(QEvent *e) {
  if (e->type() == QEvent::WindowActivate) {
    treeEntries->show();
    treeEntries->setFocus();
  }
  return QDialog::event(e);
}

void frmDocStruct::done(int result) {
  saveWindowPlacement(this, QStringLiteral("DocStruct"));
  QDialog::done(result);
}

StructureChoice ShowDocumentStructure(TextControl &source, QWidget *opener, int editorKind) {
  const int caret = source.selStart();
  int gotoPos = -1, gotoLen = 0;
  {
    frmDocStruct window(source, opener, editorKind, opener);
    frmDocStruct::showModal(window);
    gotoPos = window.StructureGotoPos;
    gotoLen = window.StructureGotoLen;
  }
  if (gotoPos < 0) {
    source.setSelStart(caret);
    source.setSelLength(0);
  } else {
    source.setSelStart(gotoPos);
    source.setSelLength(gotoLen);
  }
  if (editorKind == 0) {
    ScrollTextToPosition(source, source.selStart());
    source.editor()->setFocus();
  }
  return {gotoPos, gotoLen};
}

}  // namespace vh
