#include "word_processor/annotations/marker_points_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {
const QString kListPattern = QStringLiteral("*.lst;*.cfl;*.txt;*.asc");
QPointer<frmComments> g_window;
// The list file of the last load or save, while the program runs.
QString &lastListFile() {
  static QString path;
  return path;
}
QString folderOfText(const TextControl *text) {
  for (DocumentWindowBase *w = ActiveDocument(); w; w = nullptr)
    if (w->TXTextControl1 == text) {
      const QString caption = QDir::fromNativeSeparators(w->caption());
      const int slash = int(caption.lastIndexOf(QLatin1Char('/')));
      return slash >= 0 ? caption.left(slash + 1) : QString();
    }
  return QString();
}
}  // namespace

frmComments *frmComments::current() { return g_window; }

frmComments *frmComments::showFor(TextControl *document, Hooks hooks, QWidget *parent) {
  if (g_window && g_window->doc_ != document) g_window->close();
  if (!g_window) {
    g_window = new frmComments(document, std::move(hooks), parent);
    g_window->setAttribute(Qt::WA_DeleteOnClose);
  }
  g_window->show();
  g_window->raise();
  g_window->activateWindow();
  g_window->ListView1->setFocus();
  return g_window;
}

frmComments::frmComments(TextControl *document, Hooks hooks, QWidget *parent)
    : QDialog(parent, Qt::Window), doc_(document), hooks_(std::move(hooks)) {
  setObjectName(QStringLiteral("frmComments"));
  setModal(false);
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  const auto cmd = [this](QMenu *menu, const char *name, const char *caption, const char *key, std::function<void()> f) {
    return windowMenuCommand(this, menu, name, QLatin1String(caption), QLatin1String(key), std::move(f));
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  cmd(file, "mnuLoadList", "&Load list", "Ctrl+O", [this] { LoadList(); });
  cmd(file, "mnuSaveList", "&Save list", "Ctrl+S", [this] { SaveList(); });
  file->addSeparator();
  cmd(file, "mnuExit", "E&xit", "", [this] { close(); });
  QMenu *items = menuBar->addMenu(QStringLiteral("&Items"));
  cmd(items, "mnuGoto", "&Goto item in text", "F12", [this] {
    GotoMarker();
    close();
  });
  cmd(items, "mnuEditItem", "&Edit item, if file", "F5", [this] { OpenItemFile(0); });
  cmd(items, "mnuOpenWith", "&Open file with...", "Alt+Backspace", [this] { OpenItemFile(1); });
  items->addSeparator();
  cmd(items, "mnuCheckFiles", "Ch&eck that files are accessible", "Ctrl+E", [this] { ProcessMarkerFiles(0); });
  cmd(items, "mnuInsertFiles", "&Insert files at marker points", "Ctrl+I", [this] { ProcessMarkerFiles(1); });
  cmd(items, "mnuGraphicsSettings", "&Graphics settings", "Ctrl+G", [this] { ShowGraphicsSettings(); });
  items->addSeparator();
  cmd(items, "mnuDeleteItem", "&Delete item", "Shift+Del", [this] { DeleteItem(); });
  cmd(items, "mnuEmpty", "Empt&y list", "Ctrl+Y", [this] { EmptyList(); });
  QMenu *ticks = menuBar->addMenu(QStringLiteral("&Check boxes"));
  cmd(ticks, "mnuCheckBoxes", "Chec&k boxes on/off", "Ctrl+H", [this] { ToggleCheckBoxes(); });
  cmd(ticks, "mnuClip", "Checked items to &clipboard", "Ctrl+C", [this] { CheckedItemsToClipboard(); });
  cmd(ticks, "mnuMarkAll", "Select &all items in list", "Ctrl+A", [this] { SelectAllItems(); });
  // Ctrl+R removes the ticks; the right-hand docking keeps Ctrl+Alt+R and
  // Ctrl+Shift+R.
  cmd(ticks, "mnuRemoveTicks", "&Remove ticks in check boxes", "Ctrl+R", [this] { RemoveTicks(); });
  QMenu *options = menuBar->addMenu(QStringLiteral("&Options"));
  cmd(options, "mnuColour", "&Background colour", "", [this] { BackgroundColour(); });
  cmd(options, "mnuStrings", "Determine stri&ngs to use", "", [this] {
    if (hooks_.showStrings) hooks_.showStrings(this);
    lblComment->setText(G().settings.text(markerline::CommentMarkerString));
    lblJoker->setText(G().settings.text(markerline::JokerString));
  });
  cmd(options, "mnuToggle", "&Toggle comments/joker string", "", [this] { ToggleMarker(); });
  QMenu *help = menuBar->addMenu(QStringLiteral("&Help"));
  cmd(help, "mnuHelp", "&Help", "", [] {
    HelpTopic() = QStringLiteral("3.11");
    ShowHelp(1);
    HelpTopic().clear();
  });

  mnuPopUp = new QMenu(this);
  const auto popup = [this](const char *caption, const char *command) {
    QAction *target = findChild<QAction *>(QLatin1String(command));
    QAction *a = mnuPopUp->addAction(QLatin1String(caption));
    connect(a, &QAction::triggered, target, &QAction::trigger);
  };
  popup("&Goto item in text", "mnuGoto");
  mnuPopUp->addSeparator();
  popup("&Edit item, if file", "mnuEditItem");
  popup("&Open file with...", "mnuOpenWith");
  mnuPopUp->addSeparator();
  popup("Chec&k boxes on/off", "mnuCheckBoxes");
  popup("Items to &clipboard", "mnuClip");
  mnuPopUp->addSeparator();
  popup("&Load list", "mnuLoadList");
  popup("&Save list", "mnuSaveList");
  mnuPopUp->addSeparator();
  popup("E&xit", "mnuExit");

  auto *top = new QHBoxLayout;
  lblWhichMarker = new QLabel(this);
  lblComment = new QLabel(this);
  lblComment->setObjectName(QStringLiteral("lblComment"));
  lblJoker = new QLabel(this);
  lblJoker->setObjectName(QStringLiteral("lblJoker"));
  lblTotal = new QLabel(this);
  lblTotal->setObjectName(QStringLiteral("lblTotal"));
  top->addWidget(lblWhichMarker);
  top->addStretch(1);
  top->addWidget(new QLabel(QStringLiteral("Comments:"), this));
  top->addWidget(lblComment);
  top->addWidget(new QLabel(QStringLiteral("Joker:"), this));
  top->addWidget(lblJoker);
  top->addWidget(lblTotal);
  layout->addLayout(top);

  ListView1 = new QTreeWidget(this);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setRootIsDecorated(false);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setHeaderLabels({QStringLiteral("Comment/Joker string"), QStringLiteral("Offset")});
  // Grid lines under the rows; an item rule of its own drops the selection's
  // colours, so the selected row names them again (else its text is unseen).
  ListView1->setStyleSheet(QStringLiteral("QTreeWidget::item { border-bottom: 1px solid palette(mid); }"
                                          "QTreeWidget::item:selected { background: palette(highlight); "
                                          "color: palette(highlighted-text); }"));
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ListView1, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &at) { mnuPopUp->popup(ListView1->viewport()->mapToGlobal(at)); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { GotoMarker(); });
  ListView1->header()->setSectionsClickable(true);
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (column != 0) return;
    ListView1->sortItems(0, sortDescending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
    sortDescending_ = !sortDescending_;
  });
  ListView1->installEventFilter(this);
  ListView1->viewport()->installEventFilter(this);
  layout->addWidget(ListView1, 1);

  // Two rows of seven: one row of fourteen does not fit the least width.
  auto *buttons = new QGridLayout;
  int placed = 0;
  const auto button = [this, buttons, &placed](const char *name, const char *caption, const char *tip, const char *command) {
    auto *b = new QPushButton(QLatin1String(caption), this);
    b->setObjectName(QLatin1String(name));
    b->setToolTip(QLatin1String(tip));
    b->setAutoDefault(false);
    buttons->addWidget(b, placed / 7, placed % 7);
    ++placed;
    QAction *target = findChild<QAction *>(QLatin1String(command));
    connect(b, &QPushButton::clicked, target, &QAction::trigger);
    return b;
  };
  cmdLoadList = button("cmdLoadList", "Load", "Load file contents into grid", "mnuLoadList");
  cmdSaveList = button("cmdSaveList", "Save", "Save grid contents to disk", "mnuSaveList");
  cmdJump = button("cmdJump", "Goto", "Goto location", "mnuGoto");
  chkEditImtem = button("chkEditImtem", "Edit", "Edit item, if file", "mnuEditItem");
  cmdOpenWith = button("cmdOpenWith", "With...", "Open item (if file) with...", "mnuOpenWith");
  cmdDeleteItem = button("cmdDeleteItem", "Delete", "Delete currently selected item", "mnuDeleteItem");
  cmdEmpty = button("cmdEmpty", "Empty", "Empty grid of contents", "mnuEmpty");
  cmdCheckBox = button("cmdCheckBox", "Ticks", "Toggle display of check boxes", "mnuCheckBoxes");
  cmdClip = button("cmdClip", "Clip", "Copy to Windows clipboard", "mnuClip");
  cmdMarkAll = button("cmdMarkAll", "All", "Select all items in list", "mnuMarkAll");
  cmdColour = button("cmdColour", "Colour", "Set colour for list", "mnuColour");
  cmdStrings = button("cmdStrings", "Strings", "Set strings for comments and joker", "mnuStrings");
  cmdToggle = button("cmdToggle", "Toggle", "Toggle between comments and joker strings", "mnuToggle");
  cmdCancel = button("cmdCancel", "Close", "Close window", "mnuExit");
  letButtonsNarrowToCaptions(findChildren<QPushButton *>());
  layout->addLayout(buttons);

  // Load: place and size (at least 7530 x 4000 twips), the list colour.
  const ScribeSettings &s = G().settings;
  const int width = std::max(int(s.number(markerline::Width)), 7530), height = std::max(int(s.number(markerline::Height)), 4000);
  setMinimumSize(7530 / 15, 4000 / 15);
  resize(width / 15, height / 15);
  if (s.number(markerline::Left) > 0 || s.number(markerline::Top) > 0) move(int(s.number(markerline::Left)) / 15, int(s.number(markerline::Top)) / 15);
  FitFormIntoWorkArea(parent, this);
  const long colour = long(s.number(markerline::ListColour));
  if (colour > 0) {
    QPalette p = ListView1->palette();
    p.setColor(QPalette::Base, QColor(int(colour & 0xff), int((colour >> 8) & 0xff), int((colour >> 16) & 0xff)));
    ListView1->setPalette(p);
  }
  ApplyWindowStyle(this);

  // First activation: the two strings, the list, the check boxes.
  lblComment->setText(s.text(markerline::CommentMarkerString));
  lblJoker->setText(s.text(markerline::JokerString));
  const int target = int(s.number(markerline::CtrlGTarget));
  if (target == 2) MarkerListString = s.text(markerline::CommentMarkerString);
  if (target == 3) MarkerListString = s.text(markerline::JokerString);
  FillMarkerList();
  setCheckBoxes(s.number(markerline::CheckBoxes) == 1);
  ShowMarkerCaption();
  SetDialogStatus(0);
}

frmComments::~frmComments() = default;

void frmComments::layOutColumns() {
  const int w = ListView1->width();
  const QFontMetrics metrics(ListView1->header()->font());
  const int least = metrics.horizontalAdvance(ListView1->headerItem()->text(0)) + 24;
  ListView1->setColumnWidth(0, std::max(w * 40 / 50, least));
  ListView1->setColumnWidth(1, std::max(w * 11 / 100, metrics.horizontalAdvance(ListView1->headerItem()->text(1)) + 24));
}

void frmComments::addItem(const MarkerItem &item) {
  auto *row = new QTreeWidgetItem(ListView1, QStringList{item.text, QString::number(item.offset)});
  row->setData(1, Qt::UserRole, item.offset);
  if (checkBoxes_) row->setCheckState(0, Qt::Unchecked);
}

QList<MarkerItem> frmComments::items() const {
  QList<MarkerItem> out;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *row = ListView1->topLevelItem(i);
    out.append({row->text(0), row->data(1, Qt::UserRole).toInt()});
  }
  return out;
}

void frmComments::FillMarkerList() {
  if (MarkerListString.isEmpty()) return;
  ListView1->clear();
  if (doc_) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    for (const MarkerItem &item : collectMarkerItems(doc_->text(), MarkerListString)) addItem(item);
    QApplication::restoreOverrideCursor();
  }
  if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
  layOutColumns();
}

void frmComments::ToggleMarker() {
  const ScribeSettings &s = G().settings;
  const QString comment = s.text(markerline::CommentMarkerString);
  MarkerListString = MarkerListString != comment || comment.isEmpty() ? comment : s.text(markerline::JokerString);
  if (MarkerListString.isEmpty()) MarkerListString = s.text(markerline::JokerString);
  FillMarkerList();
  ShowMarkerCaption();
  ListView1->setFocus();
}

void frmComments::ShowMarkerCaption() {
  const bool comments = !MarkerListString.isEmpty() && MarkerListString == G().settings.text(markerline::CommentMarkerString);
  const QString which = comments ? QStringLiteral("Comments") : QStringLiteral("Joker strings");
  const int n = ListView1->topLevelItemCount();
  lblWhichMarker->setText(QLatin1Char(' ') + which);
  setWindowTitle(which + QStringLiteral(" in text  [ ") + QString::number(n) + QStringLiteral(" ]"));
  lblTotal->setText(QString::number(n));
}

TextControl *frmComments::listedText() {
  DocumentWindowBase *w = ActiveDocument();
  if (doc_ && w && w->TXTextControl1 == doc_) return doc_;
  msgBox(QStringLiteral("The list was made from another text, which is no longer the active one."),
         mb::OkOnly | mb::Exclamation);
  return nullptr;
}

void frmComments::GotoMarker() {
  QTreeWidgetItem *row = ListView1->currentItem();
  if (!row || !doc_) return;
  const int offset = std::min(row->data(1, Qt::UserRole).toInt(), doc_->textLength());
  doc_->setSelStart(offset);
  doc_->setSelLength(std::min(4, doc_->textLength() - offset));
  ScrollToCharPosition(doc_, offset, 0);
}

bool frmComments::needCheckBoxes() {
  if (checkBoxes_) return true;
  msgBox(QStringLiteral("Command only possible when checkboxes are visible."), mb::OkOnly | mb::Information);
  return false;
}

QList<QTreeWidgetItem *> frmComments::tickedItems() const {
  QList<QTreeWidgetItem *> out;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->checkState(0) == Qt::Checked) out.append(ListView1->topLevelItem(i));
  return out;
}

void frmComments::setCheckBoxes(bool on) {
  checkBoxes_ = on;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    QTreeWidgetItem *row = ListView1->topLevelItem(i);
    if (on) {
      if (!row->data(0, Qt::CheckStateRole).isValid()) row->setCheckState(0, Qt::Unchecked);
    } else {
      row->setData(0, Qt::CheckStateRole, QVariant());
    }
  }
}

void frmComments::ToggleCheckBoxes() {
  setCheckBoxes(!checkBoxes_);
  G().settings.set(markerline::CheckBoxes, checkBoxes_ ? 1 : 0);
}

void frmComments::SelectAllItems() {
  if (!needCheckBoxes()) return;
  for (int i = 1; i <= ListView1->topLevelItemCount(); ++i) SetItemCheckState(ListView1, i, true);
}

void frmComments::RemoveTicks() {
  if (!needCheckBoxes()) return;
  const int n = int(tickedItems().size());
  if (msgBox(QStringLiteral("Remove  [  ") + QString::number(n) + QStringLiteral("  ]  ticks from check boxes?"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  for (int i = 1; i <= ListView1->topLevelItemCount(); ++i) SetItemCheckState(ListView1, i, false);
}

void frmComments::CheckedItemsToClipboard() {
  if (!needCheckBoxes()) return;
  const QList<QTreeWidgetItem *> ticked = tickedItems();
  if (ticked.isEmpty()) {
    msgBox(QStringLiteral("No items selected (ticks in checkboxes)."), mb::OkOnly | mb::Information);
    return;
  }
  const int answer = msgBox(QStringLiteral("Copy locations as well?"), mb::YesNoCancel | mb::Question | mb::DefaultButton2);
  if (answer == mb::Cancel) return;
  QString text;
  for (const QTreeWidgetItem *row : ticked)
    text += row->text(0) + (answer == mb::Yes ? QStringLiteral(" | ") + row->text(1) : QString()) + QStringLiteral("\r\n");
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  ShowClipboardContents();
}

void frmComments::DeleteItem() {
  QTreeWidgetItem *row = ListView1->currentItem();
  if (!row) return;
  if (msgBox(QStringLiteral("Delete this item from list ?\r\n\r\n") + row->text(0) + QStringLiteral("\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  const int at = ListView1->indexOfTopLevelItem(row);
  delete row;
  const int n = ListView1->topLevelItemCount();
  if (n > 0) ListView1->setCurrentItem(ListView1->topLevelItem(std::min(at, n - 1)));
  ShowMarkerCaption();
}

void frmComments::EmptyList() {
  if (msgBox(QStringLiteral("Empty list of all entries?"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
  ListView1->clear();
  setWindowTitle(QString());
  lblTotal->setText(QStringLiteral("0"));
}

void frmComments::LoadList() {
  const QString folder = QDir::currentPath();
  const QString path = PickFileFromTree(this, QStringLiteral("Load file from disk"), kListPattern, lastListFile(), false);
  QDir::setCurrent(folder);
  // A pipe or a device exists without being a file: the reader says so
  // below instead of the load ending without a word.
  if (path.isEmpty() || !QFileInfo::exists(path)) return;
  lastListFile() = path;
  const int n = ListView1->topLevelItemCount();
  if (n > 0) {
    const int answer = msgBox(QStringLiteral("Clear existing list of ") + QString::number(n) +
                                  QStringLiteral(" items before loading new list from disk?"),
                              mb::YesNoCancel | mb::Question | mb::DefaultButton2);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes) ListView1->clear();
  }
  QByteArray bytes;
  QString error;
  ListReadRules rules;
  rules.notAList = QStringLiteral("The file holds no text (it is some other kind of file) and was not loaded:");
  rules.limit = kLargestMarkerFile + 1;
  // Not a list this window could show; a part of it would pass for the whole.
  rules.tooLarge = QStringLiteral("The list file is too large to load (above 64 MB):");
  if (readListBytes(path, &bytes, &error, rules) != ListFileStatus::Ok) {
    msgBox(error + QStringLiteral("\r\n\r\n") + QDir::toNativeSeparators(path), mb::OkOnly | mb::Exclamation);
    ShowMarkerCaption();
    return;
  }
  int unread = 0;
  for (const MarkerItem &item : readMarkerList(bytes, &unread)) addItem(item);
  if (unread > 0)
    msgBox(QString::number(unread) + QStringLiteral(" lines of this file are no text and offset pair and were not loaded:\r\n\r\n") + path,
           mb::OkOnly | mb::Exclamation);
  ShowMarkerCaption();
}

void frmComments::SaveList() {
  if (ListView1->topLevelItemCount() == 0) {
    msgBox(QStringLiteral("List contains no entries !"), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (!checkBoxes_) {
    setCheckBoxes(true);
    G().settings.set(markerline::CheckBoxes, 1);
  }
  QList<MarkerItem> ticked;
  for (const QTreeWidgetItem *row : tickedItems()) ticked.append({row->text(0), row->data(1, Qt::UserRole).toInt()});
  if (ticked.isEmpty()) {
    msgBox(QStringLiteral("No items selected (ticks in checkboxes)."), mb::OkOnly | mb::Information);
    return;
  }
  const QString folder = QDir::currentPath();
  const QString path = PickFileFromTree(this, QStringLiteral("Save list to disk"), kListPattern, lastListFile(), true);
  QDir::setCurrent(folder);
  if (path.isEmpty()) return;
  // The filter offers "*.txt": a text open in a document window is never
  // replaced by the list, whatever the picker's question was answered.
  if (IsFileAlreadyLoaded(path)) return;
  lastListFile() = path;
  // Written whole or not at all: a failed write leaves the old file.
  QString error;
  if (!writeListBytes(path, writeMarkerList(ticked), &error)) {
    ReportFileError(path, false, error, true);
    return;
  }
  msgBox(QString::number(ticked.size()) + QStringLiteral(" items save to file: \r\n\r\n") + path);
}

void frmComments::OpenItemFile(int mode) {
  QTreeWidgetItem *row = ListView1->currentItem();
  if (!row || row->text(0).trimmed().isEmpty()) return;
  const QString path = markerFilePath(row->text(0), G().settings.text(markerline::GraphicsFolder), folderOfText(doc_));
  if (!QFileInfo(path).isFile()) {
    ReportMissingFile(path);
    return;
  }
  const QString folder = QDir::currentPath();
  if (mode == 0) {
    // The suite's dispatcher by type; what it leaves to the program is
    // rich text, which opens as a text of its own.
    if (OpenByExtension(path) == 0) LoadTextFiles(path);
  } else {
    OpenFileWithChosenProgram(path);
  }
  QDir::setCurrent(folder);
  ListView1->setCurrentItem(row);
}

void frmComments::ProcessMarkerFiles(int mode) {
  if (!needCheckBoxes()) return;
  QTreeWidgetItem *remembered = ListView1->currentItem();
  const QList<QTreeWidgetItem *> ticked = tickedItems();
  bool keep = true;
  TextControl *text = nullptr;
  if (mode == 1) {
    if (!(text = listedText())) return;
    const int answer = msgBox(QStringLiteral("Inserting  [  ") + QString::number(ticked.size()) +
                                  QStringLiteral("  ]  files into text.\r\n\r\nYES = leave file names in text, NO = remove names, or just CANCEL."),
                              mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) return;
    keep = answer == mb::Yes;
  }
  const QString folder = QDir::currentPath();
  const QString graphics = G().settings.text(markerline::GraphicsFolder);
  QStringList found, missing;
  QList<MarkerInsertJob> jobs;
  for (const QTreeWidgetItem *row : ticked) {
    const QString path = markerFilePath(row->text(0), graphics);
    if (QFileInfo(path).isFile()) {
      found.append(path);
      jobs.append({{row->text(0), row->data(1, Qt::UserRole).toInt()}, path});
      continue;
    }
    missing.append(path);
    if (mode == 1 &&
        msgBox(QStringLiteral("Cannot locate this file: \r\n\r\n") + path + QStringLiteral("\r\n\r\nContinue with file insertion?"),
               mb::YesNo | mb::Exclamation) != mb::Yes)
      break;
  }
  MarkerInsertOutcome outcome;
  if (mode == 1 && text) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    outcome = insertMarkerFiles(*text, MarkerListString, jobs, keep);
    QApplication::restoreOverrideCursor();
    if (!outcome.inserted.isEmpty()) MarkActiveTextAltered();
  }
  QDir::setCurrent(folder);
  if (mode == 1)
    msgBox(QString::number(outcome.inserted.size()) + QStringLiteral(" files inserted at marker points in text."),
           mb::OkOnly | mb::Information);
  QString report;
  if (!missing.isEmpty())
    report += QStringLiteral("\r\nMissing files at marker points in current text:\r\n\r\n") + missing.join(QStringLiteral("\r\n")) +
              QStringLiteral("\r\n");
  if (!outcome.notInserted.isEmpty())
    report += QStringLiteral("\r\nFiles not inserted at marker points:\r\n\r\n") + outcome.notInserted.join(QStringLiteral("\r\n")) +
              QStringLiteral("\r\n");
  if (outcome.changed > 0)
    report += QStringLiteral("\r\nMarker points no longer as listed (text changed since; not touched): ") +
              QString::number(outcome.changed) + QStringLiteral("\r\n");
  report += QStringLiteral("\r\nFiles specified at marker points in current text:\r\n\r\n") + found.join(QStringLiteral("\r\n"));
  text_viewer::frmShowText::showPlainText(report, this);
  // The offsets of the list are the text's before the insertion: it is
  // made again from the text as it now is.
  if (mode == 1 && !outcome.inserted.isEmpty()) {
    FillMarkerList();
    setCheckBoxes(checkBoxes_);
    ShowMarkerCaption();
  } else if (remembered) {
    ListView1->setCurrentItem(remembered);
  }
}

void frmComments::BackgroundColour() {
  long colour = long(G().settings.number(markerline::ListColour));
  if (!ChooseColourSetting(this, true, colour)) return;
  G().settings.set(markerline::ListColour, double(colour));
  QPalette p = ListView1->palette();
  p.setColor(QPalette::Base, QColor(int(colour & 0xff), int((colour >> 8) & 0xff), int((colour >> 16) & 0xff)));
  ListView1->setPalette(p);
}

void frmComments::ShowGraphicsSettings() { frmGraphicsSettings::showModal(this); }

bool frmComments::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    QWidget *main = Host::current().mainWindow();
    if (k->key() == Qt::Key_L && main && (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::AltModifier))) {
      DockFormLeftOfMain(main, this, 1);
      return true;
    }
    if (k->key() == Qt::Key_L && main && m == (Qt::ControlModifier | Qt::ShiftModifier)) {
      DockFormLeftOfMain(main, this, 0);
      return true;
    }
    if (k->key() == Qt::Key_R && main && m == (Qt::ControlModifier | Qt::AltModifier)) {
      DockFormRightOfMain(main, this, 1);
      return true;
    }
    if (k->key() == Qt::Key_R && main && m == (Qt::ControlModifier | Qt::ShiftModifier)) {
      DockFormRightOfMain(main, this, 0);
      return true;
    }
    if (k->key() == Qt::Key_Delete && m == Qt::NoModifier) {
      DeleteItem();
      return true;
    }
  }
  if (watched == ListView1 && event->type() == QEvent::KeyRelease) {
    switch (static_cast<QKeyEvent *>(event)->key()) {
      case Qt::Key_Up: case Qt::Key_Down: case Qt::Key_PageUp: case Qt::Key_PageDown: case Qt::Key_Home: case Qt::Key_End:
        GotoMarker();
        break;
      default:
        break;
    }
  }
  if ((watched == ListView1 || watched == ListView1->viewport()) && event->type() == QEvent::Resize) layOutColumns();
  return QDialog::eventFilter(watched, event);
}

void frmComments::closeEvent(QCloseEvent *event) {
  ScribeSettings &s = G().settings;
  s.set(markerline::Height, height() * 15);
  s.set(markerline::Width, width() * 15);
  s.set(markerline::Top, y() * 15);
  s.set(markerline::Left, x() * 15);
  QDialog::closeEvent(event);
}

// --- frmGraphicsSettings -------------------------------------------------

frmGraphicsSettings::frmGraphicsSettings(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmGraphicsSettings"));
  setWindowTitle(QStringLiteral("Graphics settings"));
  auto *grid = new QGridLayout(this);
  const ScribeSettings &s = G().settings;
  grid->addWidget(new QLabel(QStringLiteral("Default folder containing graphic material (otherwise path must be entered in text)"), this),
                  0, 0, 1, 2);
  lblGraphicsDefaultFolder = new QLabel(s.text(markerline::GraphicsFolder), this);
  lblGraphicsDefaultFolder->setObjectName(QStringLiteral("lblGraphicsDefaultFolder"));
  lblGraphicsDefaultFolder->setFrameShape(QFrame::StyledPanel);
  chkGraphicsFilesLocation = new QPushButton(QStringLiteral("..."), this);
  chkGraphicsFilesLocation->setObjectName(QStringLiteral("chkGraphicsFilesLocation"));
  grid->addWidget(lblGraphicsDefaultFolder, 1, 0);
  grid->addWidget(chkGraphicsFilesLocation, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Program to load graphic file with"), this), 2, 0, 1, 2);
  lblGraphicsProgram = new QLabel(s.text(markerline::GraphicsProgram), this);
  lblGraphicsProgram->setObjectName(QStringLiteral("lblGraphicsProgram"));
  lblGraphicsProgram->setFrameShape(QFrame::StyledPanel);
  chkGraphicsProgram = new QPushButton(QStringLiteral("..."), this);
  chkGraphicsProgram->setObjectName(QStringLiteral("chkGraphicsProgram"));
  grid->addWidget(lblGraphicsProgram, 3, 0);
  grid->addWidget(chkGraphicsProgram, 3, 1);
  grid->addWidget(new QLabel(QStringLiteral("Marker at beginning of line with name of graphic (or other) file"), this), 4, 0, 1, 2);
  txtGraphicsFileMarker = new QLineEdit(s.text(markerline::GraphicsFileMarker), this);
  txtGraphicsFileMarker->setObjectName(QStringLiteral("txtGraphicsFileMarker"));
  txtGraphicsFileMarker->installEventFilter(this);
  cmdSymbol = new QPushButton(QStringLiteral("Symbol"), this);
  cmdSymbol->setObjectName(QStringLiteral("cmdSymbol"));
  cmdSymbol->setToolTip(QStringLiteral("Choose symbol from table"));
  grid->addWidget(txtGraphicsFileMarker, 5, 0);
  grid->addWidget(cmdSymbol, 5, 1);
  auto *note1 = new QLabel(QStringLiteral("Hotkey combination : Ctrl-Alt+Return will load graphic (or other) file with above program"), this);
  auto *note2 = new QLabel(
      QStringLiteral("N.B.: An embedded file name with its full path can point to any kind of file which is then loaded"), this);
  note1->setWordWrap(true);
  note2->setWordWrap(true);
  grid->addWidget(note1, 6, 0, 1, 2);
  grid->addWidget(note2, 7, 0, 1, 2);
  auto *buttons = new QHBoxLayout;
  cmdAccept = new QPushButton(QStringLiteral("&Accept"), this);
  cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addStretch(1);
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdCancel);
  grid->addLayout(buttons, 8, 0, 1, 2);
  grid->setColumnStretch(0, 1);
  connect(chkGraphicsFilesLocation, &QPushButton::clicked, this, [this] { ChooseFolder(); });
  connect(chkGraphicsProgram, &QPushButton::clicked, this, [this] { ChooseProgram(); });
  connect(cmdSymbol, &QPushButton::clicked, this, [this] { ChooseSymbol(); });
  connect(cmdAccept, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
  Result = 0;
  resize(7000 / 15, 4200 / 15);
  ApplyWindowStyle(this);
}

int frmGraphicsSettings::showModal(QWidget *parent) {
  frmGraphicsSettings w(parent);
  runModal(w);
  return w.Result;
}

void frmGraphicsSettings::ChooseFolder() {
  // A chosen folder is kept at once, whatever the dialog ends with.
  const QString chosen = PickFolderFromTree(this, QStringLiteral("Default folder containing graphic material"),
                                            lblGraphicsDefaultFolder->text());
  if (chosen.isEmpty()) return;
  G().settings.set(markerline::GraphicsFolder, chosen);
  lblGraphicsDefaultFolder->setText(chosen);
}

void frmGraphicsSettings::ChooseProgram() {
  const QString chosen = PickFileFromTree(this, QStringLiteral("Program to load graphic file with"), QStringLiteral("*.*"),
                                          lblGraphicsProgram->text(), false);
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  G().settings.set(markerline::GraphicsProgram, chosen);
  lblGraphicsProgram->setText(chosen);
}

void frmGraphicsSettings::ChooseSymbol() {
  const QString c = frmASCIIBox::ask({}, this);
  // Nothing chosen changes nothing.
  if (!c.isEmpty()) txtGraphicsFileMarker->insert(c);
  txtGraphicsFileMarker->setFocus();
}

void frmGraphicsSettings::Accept() {
  ScribeSettings &s = G().settings;
  s.set(markerline::GraphicsFolder, lblGraphicsDefaultFolder->text());
  s.set(markerline::GraphicsProgram, lblGraphicsProgram->text());
  s.set(markerline::GraphicsFileMarker, txtGraphicsFileMarker->text());
  Result = 1;
  close();
}

bool frmGraphicsSettings::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtGraphicsFileMarker && event->type() == QEvent::KeyPress) {
    auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_F6 && (k->modifiers() & ~Qt::KeypadModifier) == Qt::ShiftModifier) {
      ChooseSymbol();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::scribe
