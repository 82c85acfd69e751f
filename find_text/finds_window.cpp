#include "find_text/finds_window.h"

#include "find_text/branch_window.h"
#include "common/file_dialogs/copy_move_window.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTreeWidget>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/recycle_bin.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/text_format_helpers.h"
#include "find_text/search/section_replacement.h"
#include "find_text/seeker_picker.h"
#include "find_text/seeker_settings.h"

namespace vh::seeker {

namespace {

constexpr int kKeyRole = Qt::UserRole;
constexpr int kSplitterMargin = 40;   // pixels the splitter keeps from either side
constexpr int kSavingNoticeMs = 250;  // the saving notice stays at least this long
const QString kKeepAlteredQuestion = QStringLiteral("Stop to save altered text before moving to next one?");

// The sort of the list lasts until the program ends.
int g_sortColumn = 0;
bool g_sortDescending = false;
bool g_sorted = false;  // the user has sorted a list in this run

QString unavailableFileNote(const QString &reason) {
  return QStringLiteral("( This file cannot be shown here: ") + reason + QStringLiteral(" )");
}

// The formats the pane saves as its text alone.
bool isPlainPeekFormat(int format) {
  return format == textformat::Plain || format == textformat::Xml || format == textformat::Css;
}

}  // namespace

bool peekCanSave(const QString &path, const QString &loadedText, QString *lineEnd) {
  const int format = TextFormatFromExtension(path, 0);
  // Read through a converter, or HTML rebuilt from its rendering: saving
  // would replace the file by something else.
  if (format == textformat::Pdf || format == textformat::Xlsx || format == textformat::Doc ||
      format == textformat::Docx || format == textformat::Html)
    return false;
  // Zero characters: a binary file shown as text.
  if (loadedText.contains(QChar(0))) return false;
  // A plain text named as rich text would be saved as rich text.
  if ((format == textformat::Rtf) != (fileTextKind(path) == TextFileKind::Rtf)) return false;
  // A picture in rich text, mixed line ends, bytes that no encoding gives
  // back: the pane's save would change more than the user did.
  return documentWriteBackProblem(path, lineEnd).isEmpty();
}

frmShowFinds::frmShowFinds(const FindsWindowInput &input, SeekerSettings &settings, QWidget *parent)
    : QDialog(parent), settings_(settings), input_(input) {
  setObjectName(QStringLiteral("frmShowFinds"));
  buildWindow();
  buildMenus();
  // Load.
  if (const long colour = long(settings_.number(line::FindsListColour)); colour != 0) {
    QPalette p = ListView1->palette();
    p.setColor(QPalette::Base, colourFromValue(colour));
    ListView1->setPalette(p);
  }
  setWindowTitle(input_.caption);
  chkPeekText->setChecked(settings_.number(line::PeekText) == 1);
  setMinimumSize(twipsToPixels(kFindsMinWidthTwips), twipsToPixels(kFindsMinHeightTwips));
  const int width = int(settings_.number(line::FindsWidth));
  const int height = int(settings_.number(line::FindsHeight));
  // Never stored: three quarters of the work area.
  if (width > 0 && height > 0) {
    resize(twipsToPixels(width), twipsToPixels(height));
  } else if (const QScreen *screen = QApplication::primaryScreen()) {
    resize(screen->availableGeometry().size() * 3 / 4);
  }
  for (const FindsRow &row : input_.rows) addRow(row);
  // A new list comes in the order last chosen.
  if (g_sorted) ListView1->sortItems(g_sortColumn, g_sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
  if (rowCount() > 0) ListView1->setCurrentItem(item(0));
}

namespace {
QList<FindsRow> &lastTicked() {
  static QList<FindsRow> rows;
  return rows;
}
}  // namespace

frmShowFinds::~frmShowFinds() { lastTicked() = tickedRows(); }

const QList<FindsRow> &frmShowFinds::lastTickedRows() { return lastTicked(); }

QList<FindsRow> frmShowFinds::tickedRows() const {
  QList<FindsRow> rows;
  for (int i = 0; i < rowCount(); ++i)
    if (isTicked(i) && !row(i).name.trimmed().isEmpty()) rows << row(i);
  return rows;
}

void frmShowFinds::showFinds(const FindsWindowInput &input, SeekerSettings &settings, QWidget *parent) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  frmShowFinds window(input, settings, parent ? parent : Host::current().mainWindow());
  QApplication::restoreOverrideCursor();
  runModal(window);
}

void frmShowFinds::buildWindow() {
  QWidget *owner = this;
  auto button = [&](const char *name, const QString &face, const QString &tip) {
    auto *b = objectNamed(new QPushButton(face, owner), name);
    b->setToolTip(tip);
    b->setAutoDefault(false);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
  };
  cmdUnloadList = button("cmdUnloadList", QStringLiteral("X"), QStringLiteral("Exit"));
  cmdDeleteFiles = button("cmdDeleteFiles", QStringLiteral("Del"), QStringLiteral("Delete files"));
  cmdRemove = button("cmdRemove", QStringLiteral("Rem"), QStringLiteral("Remove checked items from list"));
  cmdSelectAll = button("cmdSelectAll", QStringLiteral("\u2611"), QStringLiteral("Tick check boxes for all rows"));
  cmdDeSelectAll = button("cmdDeSelectAll", QStringLiteral("\u2610"), QStringLiteral("Remove and ticks in check boxes"));
  cmdCopyFiles = button("cmdCopyFiles", QStringLiteral("Cop"), QStringLiteral("Copy files"));
  cmdCopyList = button("cmdCopyList", QStringLiteral("CL"), QStringLiteral("Copy list"));
  cmdReloadList = button("cmdReloadList", QStringLiteral("Rel"), QStringLiteral("Reload list of files from disk"));
  cmdSaveToDisk = button("cmdSaveToDisk", QStringLiteral("Sav"), QStringLiteral("Save list to disk"));
  cmdInfo = button("cmdInfo", QStringLiteral("i"), QStringLiteral("Search info"));
  cmdViewFile = button("cmdViewFile", QStringLiteral("V"), QStringLiteral("View file"));
  cmdEditFile = button("cmdEditFile", QStringLiteral("E"), QStringLiteral("Edit file"));
  cmdOpenWith = button("cmdOpenWith", QStringLiteral("W"), QStringLiteral("Open file with"));
  lblFinds = objectNamed(new QLabel(this), "lblFinds");
  chkPeekText = objectNamed(new QCheckBox(QStringLiteral("&Peek text"), this), "chkPeekText");
  chkPeekText->setToolTip(
      QStringLiteral("When in text window, Ctrl-Up/Ctrl-Down will directly switch to previous/next file"));

  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setColumnCount(4);
  ListView1->setHeaderLabels({QStringLiteral("File name"), QStringLiteral("Folder with file"),
                              QStringLiteral("Last modified"), QStringLiteral("Location")});
  ListView1->setRootIsDecorated(false);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setUniformRowHeights(true);
  ListView1->header()->setSectionsClickable(true);
  ListView1->header()->setSortIndicatorShown(false);
  // Grid lines under the rows.  A style sheet for the items takes the
  // selection's colours out of the style's hands, so they are given too:
  // the selected row stays readable whether the list has the focus or not.
  ListView1->setStyleSheet(QStringLiteral(
      "QTreeView::item { border-bottom: 1px solid #d0d0d0; }"
      "QTreeView::item:selected:active { background-color: palette(highlight); color: palette(highlighted-text); }"
      "QTreeView::item:selected:!active { background-color: #cde8ff; color: palette(text); }"));
  ListView1->installEventFilter(this);

  imgSplitV = objectNamed(new QWidget(this), "imgSplitV");
  imgSplitV->setCursor(Qt::SplitHCursor);
  imgSplitV->setAutoFillBackground(true);
  imgSplitV->installEventFilter(this);

  framePeekText =
      objectNamed(new QGroupBox(QStringLiteral(" Enter string in input line to auto-find in text "), this), "framePeekText");
  owner = framePeekText;
  cmdSave = button("cmdSave", QStringLiteral("S"), QStringLiteral("Save text to disk [Ctrl-S]"));
  cmdSaveAs = button("cmdSaveAs", QStringLiteral("SA"), QStringLiteral("Save text to disk, specify name"));
  cmdTxtInfo = button("cmdTxtInfo", QStringLiteral("i"), QStringLiteral("File info"));
  cmdCopyText = button("cmdCopyText", QStringLiteral("C"), QStringLiteral("Copy selection [Ctrl-C]"));
  cmdReplace = button("cmdReplace", QStringLiteral("R"), QStringLiteral("Replace string(s) in text [Ctrl-R]"));
  cmdFind = button("cmdFind", QStringLiteral("F"), QStringLiteral("Find string in text [Ctrl-F]"));
  txtAutoFindInPeekFile = objectNamed(new QLineEdit(framePeekText), "txtAutoFindInPeekFile");
  txtAutoFindInPeekFile->setText(settings_.text(line::PeekFindString));
  lblSavingText = objectNamed(new QLabel(QStringLiteral("Saving file to disk..."), framePeekText), "lblSavingText");
  lblSavingText->hide();
  lblTextNoteMargin = objectNamed(new QLabel(framePeekText), "lblTextNoteMargin");
  lblTextNoteMargin->setAutoFillBackground(true);
  QPalette white = lblTextNoteMargin->palette();
  white.setColor(QPalette::Window, Qt::white);
  lblTextNoteMargin->setPalette(white);
  txtPeekText = objectNamed(new TextControl(framePeekText), "txtPeekText");

  connect(ListView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *it) {
    moveToRow(ListView1->indexOfTopLevelItem(it));
  });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { mnuViewFile_Click(); });
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, &frmShowFinds::columnClicked);
  connect(chkPeekText, &QCheckBox::toggled, this, [this](bool on) {
    settings_.set(line::PeekText, on ? 1 : 0);
    layoutWindow();
    // The hidden pane loaded nothing: it opens on the selected row's file.
    if (on && selectedRow() >= 0 && peekFile_ != pathOf(selectedRow())) moveToRow(selectedRow());
  });
  connect(txtAutoFindInPeekFile, &QLineEdit::textChanged, this,
          [this](const QString &text) { settings_.set(line::PeekFindString, text); });
  connect(txtPeekText, &TextControl::Change, this, [this] {
    if (!peekLoading_) peekAltered_ = true;
  });
  connect(txtPeekText, &TextControl::KeyDown, this, &frmShowFinds::peekKeyDown);
  // A file that cannot be shown says so in the pane itself.
  connect(txtPeekText, &TextControl::Error, this, [](int, const QString &) {});

  connect(cmdUnloadList, &QPushButton::clicked, this, &frmShowFinds::mnuExit_Click);
  connect(cmdDeleteFiles, &QPushButton::clicked, this, &frmShowFinds::mnuDelete_Click);
  connect(cmdRemove, &QPushButton::clicked, this, &frmShowFinds::mnuRemove_Click);
  connect(cmdSelectAll, &QPushButton::clicked, this, &frmShowFinds::mnuSelectAll_Click);
  connect(cmdDeSelectAll, &QPushButton::clicked, this, &frmShowFinds::mnuDeselectAll_Click);
  connect(cmdCopyFiles, &QPushButton::clicked, this, &frmShowFinds::mnuCopyFiles_Click);
  connect(cmdCopyList, &QPushButton::clicked, this, &frmShowFinds::mnuCopyList_Click);
  connect(cmdReloadList, &QPushButton::clicked, this, &frmShowFinds::mnuReloadList_Click);
  connect(cmdSaveToDisk, &QPushButton::clicked, this, &frmShowFinds::mnuSaveToDisk_Click);
  connect(cmdInfo, &QPushButton::clicked, this, &frmShowFinds::mnuInfo_Click);
  connect(cmdViewFile, &QPushButton::clicked, this, &frmShowFinds::mnuViewFile_Click);
  connect(cmdEditFile, &QPushButton::clicked, this, &frmShowFinds::mnuEditFile_Click);
  connect(cmdOpenWith, &QPushButton::clicked, this, &frmShowFinds::mnuOpenWith_Click);
  connect(cmdSave, &QPushButton::clicked, this, [this] {
    if (!peekFile_.isEmpty()) SavePeekText();
  });
  connect(cmdSaveAs, &QPushButton::clicked, this, &frmShowFinds::SavePeekTextAs);
  connect(cmdTxtInfo, &QPushButton::clicked, this, &frmShowFinds::showFileInformation);
  connect(cmdCopyText, &QPushButton::clicked, this, [this] { txtPeekText->copy(); });
  connect(cmdFind, &QPushButton::clicked, this, &frmShowFinds::findInPeekText);
  connect(cmdReplace, &QPushButton::clicked, this, &frmShowFinds::replaceInPeekText);
}

void frmShowFinds::buildMenus() {
  menuBar = new QMenuBar(this);
  struct Item {
    const char *name;
    QString caption;
    QKeySequence keys;
    void (frmShowFinds::*handler)();
  };
  auto addMenu = [&](const QString &title, std::initializer_list<Item> items) {
    QMenu *menu = menuBar->addMenu(title);
    for (const Item &i : items) {
      QAction *a = menu->addAction(i.caption);
      a->setObjectName(QLatin1String(i.name));
      a->setShortcut(i.keys);
      a->setShortcutContext(Qt::WindowShortcut);
      connect(a, &QAction::triggered, this, i.handler);
      addAction(a);
      menuActions << a;
    }
  };
  addMenu(QStringLiteral("&File"),
          {{"mnuReloadList", QStringLiteral("Re&load list"), QKeySequence(Qt::CTRL | Qt::Key_L), &frmShowFinds::mnuReloadList_Click},
           {"mnuSaveToDisk", QStringLiteral("Save list to &disk"), QKeySequence(Qt::CTRL | Qt::Key_D), &frmShowFinds::mnuSaveToDisk_Click},
           {"mnuPeekText", QStringLiteral("&Peek text"), QKeySequence(Qt::Key_F8), &frmShowFinds::mnuPeekText_Click},
           {"mnuAutoSave", QStringLiteral("Specify &autosave"), QKeySequence(Qt::CTRL | Qt::Key_F8), &frmShowFinds::mnuAutoSave_Click},
           {"mnuInfo", QStringLiteral("&Info"), QKeySequence(Qt::SHIFT | Qt::Key_F9), &frmShowFinds::mnuInfo_Click},
           {"mnuOpenWith", QStringLiteral("&Open file with..."), QKeySequence(Qt::ALT | Qt::Key_Backspace), &frmShowFinds::mnuOpenWith_Click},
           {"mnuExit", QStringLiteral("E&xit"), QKeySequence(Qt::CTRL | Qt::Key_Q), &frmShowFinds::mnuExit_Click}});
  addMenu(QStringLiteral("&Edit"),
          {{"mnuEditFile", QStringLiteral("&Edit file"), QKeySequence(Qt::Key_F5), &frmShowFinds::mnuEditFile_Click},
           {"mnuViewFile", QStringLiteral("&View file"), QKeySequence(Qt::CTRL | Qt::Key_F5), &frmShowFinds::mnuViewFile_Click},
           {"mnuRemove", QStringLiteral("Re&move from list"), QKeySequence(Qt::CTRL | Qt::Key_M), &frmShowFinds::mnuRemove_Click},
           {"mnuDelete", QStringLiteral("&To RecycleBin"), QKeySequence(Qt::SHIFT | Qt::Key_Delete), &frmShowFinds::mnuDelete_Click},
           {"mnuSelectAll", QStringLiteral("&Tick all check boxes"), QKeySequence(Qt::CTRL | Qt::Key_T), &frmShowFinds::mnuSelectAll_Click},
           {"mnuDeselectAll", QStringLiteral("&Untick any checked boxes"), QKeySequence(Qt::CTRL | Qt::Key_U), &frmShowFinds::mnuDeselectAll_Click},
           {"mnuCopyFiles", QStringLiteral("&Copy files"), QKeySequence(Qt::CTRL | Qt::Key_C), &frmShowFinds::mnuCopyFiles_Click},
           {"mnuCopyList", QStringLiteral("Cop&y list"), QKeySequence(Qt::CTRL | Qt::Key_Y), &frmShowFinds::mnuCopyList_Click}});
}

// --- Rows ---

void frmShowFinds::addRow(const FindsRow &row) {
  auto *it = new QTreeWidgetItem({row.name, row.folder, row.date, row.location});
  it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
  it->setCheckState(0, Qt::Unchecked);
  // Keys stay unique however rows come and go.
  const QString key = QStringLiteral("K_") + QString::number(nextKey_++);
  it->setData(0, kKeyRole, key);
  ListView1->addTopLevelItem(it);
}

QTreeWidgetItem *frmShowFinds::item(int index) const { return ListView1->topLevelItem(index); }

int frmShowFinds::rowCount() const { return ListView1->topLevelItemCount(); }

FindsRow frmShowFinds::row(int index) const {
  const QTreeWidgetItem *it = item(index);
  if (!it) return {};
  return {it->text(0), it->text(1), it->text(2), it->text(3)};
}

QString frmShowFinds::rowKey(int index) const {
  const QTreeWidgetItem *it = item(index);
  return it ? it->data(0, kKeyRole).toString() : QString();
}

bool frmShowFinds::isTicked(int index) const {
  const QTreeWidgetItem *it = item(index);
  return it && it->checkState(0) == Qt::Checked;
}

void frmShowFinds::setTicked(int index, bool ticked) {
  if (QTreeWidgetItem *it = item(index)) it->setCheckState(0, ticked ? Qt::Checked : Qt::Unchecked);
}

int frmShowFinds::selectedRow() const {
  QTreeWidgetItem *it = ListView1->currentItem();
  return it ? ListView1->indexOfTopLevelItem(it) : -1;
}

void frmShowFinds::selectOnly(int index) {
  // Whatever modifier keys are down (Ctrl+Down in the text): the row
  // whose file the pane shows is the one selected.
  ListView1->setCurrentItem(item(index), 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

QString frmShowFinds::pathOf(int index) const {
  const FindsRow r = row(index);
  return rowPath(r.name, r.folder);
}

void frmShowFinds::ShowRowCount() { lblFinds->setText(QStringLiteral("Files ") + QString::number(rowCount())); }

int frmShowFinds::tickedCount() const {
  int n = 0;
  for (int i = 0; i < rowCount(); ++i)
    if (isTicked(i) && !row(i).name.trimmed().isEmpty()) ++n;
  return n;
}

int frmShowFinds::sortColumn() const { return g_sortColumn; }

void frmShowFinds::resetSort() {
  g_sortColumn = 0;
  g_sortDescending = false;
  g_sorted = false;
}
bool frmShowFinds::sortDescending() const { return g_sortDescending; }

// --- Activation and layout ---

void frmShowFinds::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (firstActivation_) {
    firstActivation_ = false;
    splitterX_ = int(settings_.number(line::FindsSplitter));
    if (splitterX_ <= 0) splitterX_ = width() / 2;
    layoutWindow();
  }
  activated();
}

void frmShowFinds::activated() {
  ShowRowCount();
  ListView1->setFocus();
  if (selectedRow() >= 0) moveToRow(selectedRow());
}

void frmShowFinds::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  layoutWindow();
}

void frmShowFinds::layoutWindow() {
  const int menuHeight = menuBar->sizeHint().height();
  menuBar->setGeometry(0, 0, width(), menuHeight);
  // The button bar: the list's commands, the row count and the peek switch.
  int x = 4;
  const int barTop = menuHeight + 2;
  const int buttonSize = 26;
  for (QPushButton *b : {cmdUnloadList, cmdDeleteFiles, cmdRemove, cmdSelectAll, cmdDeSelectAll, cmdCopyFiles,
                         cmdCopyList, cmdReloadList, cmdSaveToDisk, cmdInfo, cmdViewFile, cmdEditFile, cmdOpenWith}) {
    // Square where the caption allows, wider where it needs more.
    const int width = std::max(buttonSize + 8, b->fontMetrics().horizontalAdvance(b->text()) + 16);
    b->setGeometry(x, barTop, width, buttonSize);
    x += width + 2;
  }
  lblFinds->setGeometry(x + 8, barTop, 90, buttonSize);
  chkPeekText->setGeometry(x + 104, barTop, 120, buttonSize);
  const int listTop = barTop + buttonSize + 6;
  const int listHeight = std::max(20, height() - listTop - twipsToPixels(80));
  const bool peek = chkPeekText->isChecked();
  imgSplitV->setVisible(peek);
  framePeekText->setVisible(peek);
  if (!peek) {
    ListView1->setGeometry(4, listTop, std::max(20, width() - twipsToPixels(160)), listHeight);
    SetColumnWidths();
    return;
  }
  if (!firstActivation_) LayoutPeekPane();
  else {
    const int paneWidth = width() / 2;
    ListView1->setGeometry(4, listTop, std::max(20, width() - paneWidth - twipsToPixels(160)), listHeight);
    framePeekText->setGeometry(width() - paneWidth, listTop, paneWidth - 6, listHeight);
  }
  SetColumnWidths();
}

void frmShowFinds::LayoutPeekPane() {
  if (!chkPeekText->isChecked()) return;
  const int listTop = ListView1->y();
  const int listHeight = ListView1->height() > 0 ? std::max(20, height() - listTop - twipsToPixels(80)) : 20;
  splitterX_ = std::clamp(splitterX_, kSplitterMargin, std::max(kSplitterMargin, width() - kSplitterMargin));
  imgSplitV->setGeometry(splitterX_, listTop, 4, listHeight);
  ListView1->setGeometry(4, listTop, std::max(20, splitterX_ - 12 - 4), listHeight);
  const int paneLeft = splitterX_ + 6;
  framePeekText->setGeometry(paneLeft, listTop, std::max(40, width() - 6 - paneLeft), listHeight);
  settings_.set(line::FindsSplitter, splitterX_);
  // Inside the pane: the buttons and the auto-find box on top, the margin
  // strip and the text below.
  const int paneWidth = framePeekText->width();
  int x = 8;
  const int top = 18;
  for (QPushButton *b : {cmdSave, cmdSaveAs, cmdTxtInfo, cmdCopyText, cmdReplace, cmdFind}) {
    b->setGeometry(x, top, 28, 24);
    x += 30;
  }
  txtAutoFindInPeekFile->setGeometry(x + 4, top, std::max(20, paneWidth - x - 4 - twipsToPixels(120)), 24);
  lblSavingText->setGeometry(txtAutoFindInPeekFile->geometry());
  const int textTop = top + 30;
  const int textHeight = std::max(20, framePeekText->height() - textTop - twipsToPixels(160));
  lblTextNoteMargin->setGeometry(8, textTop, 6, textHeight);
  txtPeekText->setGeometry(14, textTop, std::max(20, paneWidth - 14 - twipsToPixels(160)), textHeight);
}

void frmShowFinds::SetColumnWidths() {
  const int w = ListView1->viewport()->width() > 0 ? ListView1->width() : 400;
  if (settings_.number(line::FindsColumn1Width) > 250) {
    for (int c = 0; c < 4; ++c)
      ListView1->setColumnWidth(c, twipsToPixels(int(settings_.number(line::FindsColumn1Width + c))));
    return;
  }
  // A column never narrower than its header: a narrow list scrolls
  // sideways rather than cut the captions.
  const double parts[] = {3.5, 2.5, 5.5, 10};
  for (int c = 0; c < 4; ++c)
    ListView1->setColumnWidth(c, std::max(int(w / parts[c]), ListView1->header()->sectionSizeHint(c)));
}

// --- Moving to a row and the peek pane ---

bool frmShowFinds::mayLeavePeekText() {
  if (!peekAltered()) return true;
  // Text that could not be saved is not dropped by moving on.
  if (settings_.number(line::FindsAutoSave) == 1) return SavePeekText();
  if (msgBox(kKeepAlteredQuestion, mb::YesNo | mb::Question) == mb::Yes) {
    if (peekRow_ >= 0 && item(peekRow_)) selectOnly(peekRow_);
    txtPeekText->editor()->setFocus();
    return false;
  }
  peekAltered_ = false;
  txtPeekText->setDataChanged(false);
  return true;
}

bool frmShowFinds::moveToRow(int index) {
  if (!mayLeavePeekText()) return false;
  if (index < 0 || !item(index)) return true;
  const QString path = pathOf(index);
  selectOnly(index);
  peekRow_ = index;
  if (path.isEmpty()) {
    // A row without a folder names no file: the pane shows nothing of another.
    clearPeekPane(unavailableFileNote(QStringLiteral("the row has no folder")));
  } else if (chkPeekText->isChecked()) {
    loadPeekFile(path);
  }
  ListView1->setFocus();
  return true;
}

void frmShowFinds::clearPeekPane(const QString &note) {
  peekLoading_ = true;
  txtPeekText->setText(note);
  txtPeekText->editor()->setReadOnly(true);
  txtPeekText->setDataChanged(false);
  peekLoading_ = false;
  peekAltered_ = false;
  peekFile_.clear();
}

void frmShowFinds::loadPeekFile(const QString &path) {
  const int format = TextFormatFromExtension(path, 0);
  QString failure;
  auto reason = connect(txtPeekText, &TextControl::Error, this,
                        [&failure](int, const QString &description) { failure = description; });
  peekLoading_ = true;
  const bool loaded = QFileInfo(path).isFile() && txtPeekText->load(path, format);
  peekLoading_ = false;
  disconnect(reason);
  if (!loaded) {
    // The pane never keeps another file's text under this row's name.
    clearPeekPane(unavailableFileNote(failure.isEmpty() ? QStringLiteral("it is not there") : failure));
    return;
  }
  peekFile_ = path;
  // The line end a save gives back, known only where the pane may save.
  peekLineEnd_ = QStringLiteral("\r\n");
  peekAltered_ = false;
  txtPeekText->setDataChanged(false);
  txtPeekText->editor()->setReadOnly(!peekCanSave(path, txtPeekText->text(), &peekLineEnd_));
  const QString autoFind = settings_.text(line::PeekFindString);
  if (!autoFind.isEmpty()) {
    txtAutoFindInPeekFile->setText(autoFind);
    const int at = txtPeekText->find(autoFind, 0, TextControl::FindNoMessageBox);
    if (at >= 0) ScrollFindIntoView(at);
  }
}

void frmShowFinds::ScrollFindIntoView(int selectionStart) {
  QTextEdit *editor = txtPeekText->editor();
  Q_UNUSED(selectionStart);
  const QRect caret = editor->cursorRect();
  if (!caret.isValid()) return;
  QScrollBar *bar = editor->verticalScrollBar();
  // The found line a quarter of the visible height below the top.
  bar->setValue(bar->value() + caret.top() - editor->viewport()->height() / 4);
}

bool frmShowFinds::peekReadOnly() const { return txtPeekText->editor()->isReadOnly(); }
bool frmShowFinds::peekAltered() const { return peekAltered_ || (!peekReadOnly() && txtPeekText->dataChanged()); }

void frmShowFinds::clickRow(int index) { moveToRow(index); }

bool frmShowFinds::SavePeekText() {
  if (peekFile_.isEmpty() || peekReadOnly()) return false;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  txtAutoFindInPeekFile->hide();
  lblSavingText->show();
  QElapsedTimer shown;
  shown.start();
  const int format = TextFormatFromExtension(peekFile_, 0);
  PrepareTextControlSave(*txtPeekText, format);
  QString failure;
  bool saved = false;
  if (isPlainPeekFormat(format)) {
    // In the file's own line ends, which the control's save would make CR LF.
    TextEncoding encoding = txtPeekText->plainTextEncoding();
    saved = writeWholeFile(peekFile_, documentPlainBytes(*txtPeekText->document(), peekLineEnd_, encoding), &failure);
    if (saved) txtPeekText->setPlainTextEncoding(encoding);
  } else {
    auto reason = connect(txtPeekText, &TextControl::Error, this,
                          [&failure](int, const QString &description) { failure = description; });
    saved = txtPeekText->save(peekFile_, format);
    disconnect(reason);
  }
  if (saved) {
    peekAltered_ = false;
    txtPeekText->setDataChanged(false);
  }
  while (shown.elapsed() < kSavingNoticeMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  lblSavingText->hide();
  txtAutoFindInPeekFile->show();
  QApplication::restoreOverrideCursor();
  // The notice came and went: without a word the text would seem saved.
  if (!saved) {
    QApplication::beep();
    msgBox(fileErrorText(peekFile_, false, failure), mb::OkOnly | mb::Critical);
  }
  return saved;
}

void frmShowFinds::SavePeekTextAs() {
  // A pane that cannot write its text back (or shows none) has nothing to
  // save under another name either.
  if (peekFile_.isEmpty() || peekReadOnly()) return;
  const QString chosen =
      PickSeekerFile(this, QStringLiteral("Save text to disk"), QStringLiteral("*.*"), peekFile_, true, settings_);
  if (chosen.isEmpty()) return;
  peekFile_ = chosen;
  SavePeekText();
}

void frmShowFinds::showFileInformation() {
  const QFileInfo info(peekFile_);
  const bool exists = !peekFile_.isEmpty() && info.isFile();
  const QDateTime now = QDateTime::currentDateTime();
  const qsizetype slash = peekFile_.lastIndexOf(QLatin1Char('/'));
  const QStringList texts{peekFile_.mid(slash + 1),
                          exists ? formatDateTime(info.lastModified(), QStringLiteral("dd.mm.yyyy  hh:mm"))
                                 : QStringLiteral("(not yet saved!)"),
                          exists ? formatNumber(double(info.size()), QStringLiteral("###,###,###")) : QStringLiteral("0"),
                          peekFile_.left(slash + 1), formatTime(now.time(), QStringLiteral("hh:mm:ss")),
                          formatDate(now.date(), QStringLiteral("dddd, d mmmm yyyy"))};
  // The program's form of the window, as the main window's "&Info" shows
  // it; "&View" views the file it describes.
  const QString file = peekFile_;
  ShowSeekerFileInformation(texts, this, [this, file] {
    if (QFileInfo(file).isFile()) ViewFileByType(file, 0, input_.findString, settings_);
  });
  txtPeekText->editor()->setFocus();
}

void frmShowFinds::findInPeekText() {
  const std::optional<QString> text = inputBox(QStringLiteral("Find string in text:"), QStringLiteral("Find"),
                                               txtPeekText->selText());
  if (!text || text->isEmpty()) return;
  int at = txtPeekText->find(*text, txtPeekText->selStart() + txtPeekText->selLength(), TextControl::FindNoMessageBox);
  if (at < 0) at = txtPeekText->find(*text, 0, TextControl::FindNoMessageBox);
  if (at < 0) {
    QApplication::beep();
    msgBox(QStringLiteral("No (further) find for this string !\r\n\r\n") + *text + QStringLiteral("\r\n"),
           mb::OkOnly | mb::Information);
    return;
  }
  ScrollFindIntoView(at);
}

void frmShowFinds::replaceInPeekText() {
  if (peekReadOnly()) return;
  const std::optional<QString> from =
      inputBox(QStringLiteral("Replace this string:"), QStringLiteral("Replace"), txtPeekText->selText());
  if (!from || from->isEmpty()) return;
  const std::optional<QString> to = inputBox(QStringLiteral("With this string:"), QStringLiteral("Replace"));
  if (!to) return;
  int count = 0;
  for (int at = txtPeekText->find(*from, 0, TextControl::FindMatchCase | TextControl::FindNoMessageBox); at >= 0;
       at = txtPeekText->find(*from, at + int(to->size()), TextControl::FindMatchCase | TextControl::FindNoMessageBox)) {
    txtPeekText->setSelText(*to);
    ++count;
  }
  msgBox(QStringLiteral("Replacements made: ") + QString::number(count), mb::OkOnly | mb::Information);
}

// --- Keys ---

bool frmShowFinds::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    const KeyCode code = keyCodeOf(*key);
    bool handled = false;
    listKeyDown(code.key, code.shift, handled);
    if (handled) return true;
  }
  if (watched == ListView1 && event->type() == QEvent::KeyRelease) {
    const int k = virtualKeyCode(static_cast<QKeyEvent *>(event)->key(), static_cast<QKeyEvent *>(event)->modifiers());
    if (k == vk::Up || k == vk::Down || k == vk::Home || k == vk::End || k == vk::PageUp || k == vk::PageDown)
      moveToRow(selectedRow());
  }
  if (watched == imgSplitV && event->type() == QEvent::MouseMove) {
    auto *mouse = static_cast<QMouseEvent *>(event);
    if (mouse->buttons() & Qt::LeftButton) {
      const int x = mapFromGlobal(mouse->globalPosition().toPoint()).x();
      if (x >= kSplitterMargin && x <= width() - kSplitterMargin) {
        splitterX_ = x;
        LayoutPeekPane();
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmShowFinds::listKeyDown(int key, int shift, bool &handled) {
  handled = true;
  const int index = selectedRow();
  if (key == vk::Add) {
    if (index >= 0) setTicked(index, !isTicked(index));
  } else if (key == vk::Subtract && shift == 0) {
    if (index >= 0) setTicked(index, false);
  } else if (key == 'A' && shift == shift::Ctrl) {
    ListView1->setFocus();
    ListView1->selectAll();
  } else if (key == vk::F1 && shift == 0) {
    ShowHelpTree(this);
  } else if (key == vk::F1 && shift == shift::Ctrl) {
    OpenCommandPrompt();
  } else if (key == vk::Space && (shift == 0 || shift == shift::Ctrl)) {
    mnuViewFile_Click();
  } else if (key == vk::Delete && shift == 0) {
    mnuDelete_Click();
  } else if (key == vk::Enter && shift == shift::Ctrl) {
    mnuEditFile_Click();
  } else if (key == vk::F12 && shift == 0) {
    Host::current().showClock();
  } else if (key == 'D' && shift == (shift::Ctrl | shift::Alt)) {
    ToggleDesktop();
  } else if (key == 'X' && shift == (shift::Ctrl | shift::Alt)) {
    ExploreFolder(QStringLiteral("/"));
  } else {
    handled = false;
  }
}

void frmShowFinds::moveSelectionBy(int step, bool focusText) {
  const int index = selectedRow() + step;
  if (index < 0 || index >= rowCount()) return;
  if (!moveToRow(index)) return;
  if (focusText) txtPeekText->editor()->setFocus();
}

void frmShowFinds::peekKeyDown(int &key, int &shift) {
  auto swallow = [&] { key = 0; };
  if (key == 'I' && shift == shift::Ctrl) {
    if (!peekReadOnly()) txtPeekText->setSelText(QStringLiteral("\t"));
    swallow();
  } else if (key == vk::Tab && shift == 0) {
    swallow();
  } else if (key == vk::Tab && shift == shift::Shift) {
    swallow();
    ListView1->setFocus();
    moveSelectionBy(1, false);
  } else if (key == vk::Up && shift == shift::Ctrl) {
    swallow();
    moveSelectionBy(-1, true);
  } else if (key == vk::Down && shift == shift::Ctrl) {
    swallow();
    moveSelectionBy(1, true);
  } else if (key == 'S' && shift == shift::Ctrl) {
    swallow();
    SavePeekText();
  } else if (key == 'A' && shift == shift::Ctrl) {
    swallow();
    txtPeekText->selectAll();
  } else if (key == 'C' && shift == shift::Ctrl) {
    swallow();
    txtPeekText->copy();
  } else if (key == 'X' && shift == shift::Ctrl) {
    swallow();
    if (!peekReadOnly()) txtPeekText->cut();
  } else if (key == 'V' && shift == shift::Ctrl) {
    swallow();
    if (!peekReadOnly()) txtPeekText->paste();
  } else if (key == 'F' && shift == shift::Ctrl) {
    swallow();
    findInPeekText();
  } else if (key == 'R' && shift == shift::Ctrl) {
    swallow();
    replaceInPeekText();
  } else if (key == vk::F3 && shift == shift::Ctrl) {
    swallow();
    txtPeekText->setControlChars(!txtPeekText->controlChars());
  }
}

// --- Sorting ---

void frmShowFinds::columnClicked(int column) {
  if (column >= 2) {
    QApplication::beep();
    msgBox(QStringLiteral("Only the first two fields can be used for sorting"), mb::OkOnly | mb::Exclamation);
    return;
  }
  if (rowCount() >= 2) {
    g_sortColumn = column;
    g_sortDescending = !g_sortDescending;
    g_sorted = true;
    ListView1->sortItems(g_sortColumn, g_sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
  }
  ListView1->viewport()->update();
}

// --- Commands ---

void frmShowFinds::mnuViewFile_Click() {
  const int index = selectedRow();
  if (index < 0 || row(index).name.isEmpty()) return;
  const QString path = pathOf(index);
  if (path.isEmpty()) return;
  const bool ownWindow = ViewFileByType(path, row(index).location.toLongLong(), input_.findString, settings_);
  if (item(index)) selectOnly(index);
  ListView1->setFocus();
  // Back from the text window, which may have changed the file: the pane
  // shows it as it now is.
  if (ownWindow) activated();
}

void frmShowFinds::mnuEditFile_Click() {
  const int index = selectedRow();
  if (index < 0 || row(index).name.isEmpty()) return;
  const QString path = pathOf(index);
  if (path.isEmpty()) return;
  EditWithUserEditor(path, settings_);
}

void frmShowFinds::mnuOpenWith_Click() {
  const QString path = selectedRow() >= 0 ? pathOf(selectedRow()) : QString();
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    ShowCannotLocate(path);
    return;
  }
  Host &host = Host::current();
  host.setValue(QStringLiteral("OpenWithFile"), path);
  host.DialogResult = 0;
  host.showOpenWithDialog();
  // The file goes as one argument, whatever characters its name holds.
  StartOpenWithChoice(path);
}

void frmShowFinds::mnuCopyFiles_Click() {
  if (tickedCount() == 0) {
    WarnNoTicks();
    return;
  }
  QStringList names, paths;
  for (const FindsRow &r : tickedRows()) {
    const QString path = rowPath(r.name, r.folder);
    if (path.isEmpty()) continue;
    names << r.name;
    paths << path;
  }
  CopyFilesOfFolders(names, paths, input_.summary.startFolder, this);
}

void frmShowFinds::mnuCopyList_Click() { frmCopyList::showList(tickedRows(), this); }

void frmShowFinds::mnuRemove_Click() {
  const int count = tickedCount();
  if (count == 0) {
    WarnNoTicks();
    return;
  }
  if (msgBox(QStringLiteral("Remove  [ ") + QString::number(count) + QStringLiteral(" ]  checked files from list?\t\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  for (int i = rowCount() - 1; i >= 0; --i)
    if (isTicked(i) && !row(i).name.trimmed().isEmpty()) delete ListView1->takeTopLevelItem(i);
  peekRow_ = -1;
  ShowRowCount();
}

void frmShowFinds::mnuDelete_Click() {
  const int count = tickedCount();
  if (count == 0) {
    WarnNoTicks();
    return;
  }
  if (msgBox(QStringLiteral("Send  [ ") + QString::number(count) + QStringLiteral(" ]  checked files to the RecycleBin?\t\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  int moved = 0;
  QStringList stayed;
  for (int i = rowCount() - 1; i >= 0; --i) {
    if (!isTicked(i) || row(i).name.trimmed().isEmpty()) continue;
    const QString path = pathOf(i);
    // A file that did not go keeps its row.
    if (path.isEmpty() || !moveToRecycleBin(path)) {
      stayed.prepend(path.isEmpty() ? row(i).name : path);
      continue;
    }
    if (path == peekFile_) clearPeekPane(QString());
    delete ListView1->takeTopLevelItem(i);
    ++moved;
  }
  peekRow_ = -1;
  ShowRowCount();
  ShowRecycleBinNote(moved);
  if (!stayed.isEmpty())
    msgBox(QStringLiteral("These files could not be moved to the Recycle Bin and keep their rows:\r\n\r\n") +
               stayed.join(QStringLiteral("\r\n")),
           mb::OkOnly | mb::Exclamation);
}

void frmShowFinds::mnuSelectAll_Click() {
  for (int i = 0; i < rowCount(); ++i) setTicked(i, true);
}

void frmShowFinds::mnuDeselectAll_Click() {
  const int count = tickedCount();
  if (msgBox(QStringLiteral("Remove checks for [ ") + QString::number(count) + QStringLiteral(" ] + files?"),
             mb::YesNo | mb::Question) != mb::Yes)
    return;
  for (int i = 0; i < rowCount(); ++i) setTicked(i, false);
}

void frmShowFinds::mnuInfo_Click() { ShowSearchInfo(input_.summary, this); }

void frmShowFinds::mnuPeekText_Click() { chkPeekText->setChecked(!chkPeekText->isChecked()); }

void frmShowFinds::mnuAutoSave_Click() {
  const bool on = settings_.number(line::FindsAutoSave) == 1;
  const QString text = QStringLiteral("Automatically save altered peek text with moving away from it?\t\r\n\r\n") +
                       QStringLiteral("Current value: ") + (on ? QStringLiteral("YES") : QStringLiteral("NO")) +
                       QStringLiteral("\r\n");
  settings_.set(line::FindsAutoSave, msgBox(text, mb::YesNo | mb::Question) == mb::Yes ? 1 : 0);
}

void frmShowFinds::mnuSaveToDisk_Click() {
  const std::optional<QString> chosen =
      askListFile(true, QStringLiteral("Save checked items in list to disk"), settings_.text(line::FindsListFile));
  if (!chosen) return;
  settings_.set(line::FindsListFile, *chosen);
  const int answer = msgBox(QStringLiteral("Save all rows to disk?\r\n\r\n\"NO\" = only checked rows are saved."),
                            mb::YesNoCancel | mb::Question);
  if (answer == mb::Cancel) return;
  QStringList lines;
  for (int i = 0; i < rowCount(); ++i) {
    if (answer == mb::No && !isTicked(i)) continue;
    lines << findsListLine(row(i));
  }
  QString error;
  if (!writeListFile(*chosen, lines, &error)) {
    ReportFailedSave(*chosen, error);
    return;
  }
  setWindowTitle(*chosen);
}

void frmShowFinds::mnuReloadList_Click() {
  if (rowCount() > 0) {
    const int answer =
        msgBox(QStringLiteral("Clear list of [ ") + QString::number(rowCount()) +
                   QStringLiteral(" ] files before loading list from disk?"),
               mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes) {
      ListView1->clear();
      // Altered text stays until the move to the first row asks about it.
      if (!peekAltered()) clearPeekPane(QString());
      peekRow_ = -1;
    }
  }
  const std::optional<QString> chosen = askListFile(false, QStringLiteral("Get list of files from disk"),
                                                    settings_.text(line::FindsListFile),
                                                    QStringLiteral("Lists of files (*.lst)"));
  if (!chosen) return;
  settings_.set(line::FindsListFile, *chosen);
  ListFileOptions options;
  options.dropEmptyLines = true;
  QByteArray bytes;
  QString failure;
  // A list an editor saved as "Unicode" is read by its characters; a pipe,
  // a device or a file of another kind adds no rows, and says why.
  if (readListBytes(*chosen, &bytes, &failure,
                    QStringLiteral("It holds zero bytes: it is no list of files.")) != ListFileStatus::Ok) {
    msgBox(QStringLiteral("This list of files could not be read; no rows were added:\r\n\r\n") + *chosen +
               QStringLiteral("\r\n\r\n") + failure,
           mb::OkOnly | mb::Exclamation);
    return;
  }
  for (const QString &line : splitListLines(bytes, options)) {
    FindsRow row = parseFindsListLine(line);
    // A list written on Windows names its folders by drive letter; they are
    // found through the drive table, or no command could reach the files.
    if (!row.folder.startsWith(QLatin1Char('/')) && isAbsoluteListPath(row.folder))
      row.folder = folderColumnText(nativeListPath(row.folder));
    // Such a list ignores case too: the one name that matches is taken.
    if (const QString path = rowPath(row.name, row.folder); !path.isEmpty() && !QFileInfo::exists(path)) {
      const QFileInfo found(resolvePathCase(path));
      if (found.exists()) {
        row.name = found.fileName();
        row.folder = folderColumnText(found.path());
      }
    }
    addRow(row);
  }
  // A sorted list stays sorted as rows come in.
  if (g_sorted) ListView1->sortItems(g_sortColumn, g_sortDescending ? Qt::DescendingOrder : Qt::AscendingOrder);
  ShowRowCount();
  ListView1->setFocus();
  if (rowCount() > 0) moveToRow(0);
}

void frmShowFinds::mnuExit_Click() { close(); }

// --- Closing ---

void frmShowFinds::closeEvent(QCloseEvent *event) {
  if (!mayLeavePeekText()) {
    event->ignore();
    return;
  }
  settings_.set(line::FindsWidth, pixelsToTwips(width()));
  settings_.set(line::FindsHeight, pixelsToTwips(height()));
  QDialog::closeEvent(event);
}

void frmShowFinds::reject() {
  if (!mayLeavePeekText()) return;
  settings_.set(line::FindsWidth, pixelsToTwips(width()));
  settings_.set(line::FindsHeight, pixelsToTwips(height()));
  QDialog::reject();
}

}  // namespace vh::seeker

#include "moc_finds_window.cpp"
