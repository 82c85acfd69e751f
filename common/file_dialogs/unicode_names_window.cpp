#include "common/file_dialogs/unicode_names_window.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/flow_layout.h"

namespace vh {

// The rows of one grid: every name (those the code page holds faded), or
// the Unicode names alone.
class UnicodeNamesModel : public QAbstractListModel {
 public:
  UnicodeNamesModel(bool unicodeOnly, QObject *parent) : QAbstractListModel(parent), unicodeOnly_(unicodeOnly) {}
  void setNames(const FolderNames *names) {
    beginResetModel();
    rows_.clear();
    names_ = names;
    if (names_)
      for (int i = 0; i < names_->names.size(); ++i)
        if (!unicodeOnly_ || names_->names.at(i).unicode) rows_.append(i);
    endResetModel();
  }
  int rowCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : int(rows_.size()); }
  QVariant data(const QModelIndex &index, int role) const override {
    if (!names_ || !index.isValid() || index.row() >= rows_.size()) return {};
    const FolderName &n = names_->names.at(rows_.at(index.row()));
    if (role == Qt::DisplayRole) return n.name;
    if (role == Qt::ForegroundRole && !n.unicode) return QColor(0xE0, 0xE0, 0xE0);
    return {};
  }
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    return role == Qt::DisplayRole && orientation == Qt::Horizontal && section == 0
               ? QVariant(QStringLiteral("File name"))
               : QVariant();
  }
  const FolderName *nameAt(int row) const {
    return names_ && row >= 0 && row < rows_.size() ? &names_->names.at(rows_.at(row)) : nullptr;
  }

 private:
  bool unicodeOnly_;
  const FolderNames *names_ = nullptr;
  QList<int> rows_;
};

namespace {
TextFormatVariant &unicodeFilesTextFormats() {
  static TextFormatVariant variant = TextFormatVariant::Standard;
  return variant;
}
}  // namespace

void setUnicodeFilesTextFormats(TextFormatVariant variant) { unicodeFilesTextFormats() = variant; }

frmUnicodeFiles::frmUnicodeFiles(const QString &folder, QWidget *parent, UnicodeFileViewer viewer)
    : QDialog(parent), folder_(folder), viewer_(std::move(viewer)) {
  setObjectName(QStringLiteral("frmUnicodeFiles"));
  setWindowTitle(QStringLiteral("Unicode file names"));
  setSizeGripEnabled(true);
  menuBar = new QMenuBar(this);
  auto item = [this](const char *name, const char *caption, std::function<void()> run) {
    QAction *a = menuBar->addAction(QString::fromLatin1(caption));
    a->setObjectName(QString::fromLatin1(name));
    connect(a, &QAction::triggered, this, std::move(run));
  };
  item("mnuClose", "E&xit", [this] { done(QDialog::Rejected); });
  item("mnuView", "&View", [this] { ViewChosenFile(); });
  item("mnuRefresh", "&Refresh", [this] { ScanFolder(); });
  item("mnuHide", "&Toggle file display ", [this] { ToggleDisplay(); });
  item("mnuExplorer", "&Windows Explorer", [this] { ExploreFolder(txtInfo->text(), this); });
  item("mnuGlyphAtlas", "&Glyph Atlas", [this] { RunUnicodeFileExplorer(txtInfo->text()); });
  item("mnuHelp", "&Help", [this] { Help(); });

  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  lblCount = objectNamed(new QLabel(QStringLiteral("0 / 0"), Frame1), "lblCount");
  txtInfo = objectNamed(new QLineEdit(folder, Frame1), "txtInfo");
  txtANSI = objectNamed(new QLineEdit(Frame1), "txtANSI");
  txFileName = objectNamed(new QLineEdit(Frame1), "txFileName");
  for (QLineEdit *e : {txtInfo, txtANSI, txFileName}) e->setReadOnly(true);
  QFont unicodeFont(QStringLiteral("Cambria"), 12);
  txFileName->setFont(unicodeFont);
  auto *frame = new QGridLayout(Frame1);
  frame->addWidget(new QLabel(QStringLiteral("Files"), Frame1), 0, 0);
  frame->addWidget(lblCount, 0, 1);
  frame->addWidget(new QLabel(QStringLiteral("(faded items are non-Unicode)"), Frame1), 0, 2);
  frame->addWidget(new QLabel(QStringLiteral("Path"), Frame1), 1, 0);
  frame->addWidget(txtInfo, 1, 1, 1, 2);
  frame->addWidget(new QLabel(QStringLiteral("ANSI"), Frame1), 2, 0);
  frame->addWidget(txtANSI, 2, 1, 1, 2);
  frame->addWidget(new QLabel(QStringLiteral("Unicode"), Frame1), 3, 0);
  frame->addWidget(txFileName, 3, 1, 1, 2);
  frame->setColumnStretch(2, 1);

  all_ = new UnicodeNamesModel(false, this);
  unicodeOnly_ = new UnicodeNamesModel(true, this);
  igFiles = objectNamed(new QTreeView(this), "igFiles");
  igFiles2 = objectNamed(new QTreeView(this), "igFiles2");
  igFiles->setModel(all_);
  igFiles2->setModel(unicodeOnly_);
  for (QTreeView *grid : {igFiles, igFiles2}) {
    // One column "File name", flat, as wide as the grid.
    grid->setFont(unicodeFont);
    grid->setRootIsDecorated(false);
    grid->setItemsExpandable(false);
    grid->setUniformRowHeights(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->installEventFilter(this);
    connect(grid, &QTreeView::clicked, this, [this, grid](const QModelIndex &i) {
      const FolderName *n = static_cast<UnicodeNamesModel *>(grid->model())->nameAt(i.row());
      if (n) showName(n->name);
    });
  }
  connect(igFiles, &QTreeView::doubleClicked, this, [this] { ViewChosenFile(); });
  igFiles2->hide();

  auto button = [this](const char *name, const char *caption) {
    auto *b = objectNamed(new QPushButton(QString::fromLatin1(caption), this), name);
    b->setAutoDefault(false);
    return b;
  };
  btnHideNonUnicode = button("btnHideNonUnicode", "&Toggle file display");
  cmdView = button("cmdView", "&View");
  btnRefresh = button("btnRefresh", "&Refresh");
  cmdExplore = button("cmdExplore", "&Windows Explorer");
  cmdGlyphAtlas = button("cmdGlyphAtlas", "&Glyph Atlas");
  btnHelp = button("btnHelp", "&Help");
  cmdCancel = button("cmdCancel", "E&xit");
  connect(btnHideNonUnicode, &QPushButton::clicked, this, &frmUnicodeFiles::ToggleDisplay);
  connect(cmdView, &QPushButton::clicked, this, &frmUnicodeFiles::ViewChosenFile);
  connect(btnRefresh, &QPushButton::clicked, this, &frmUnicodeFiles::ScanFolder);
  connect(cmdExplore, &QPushButton::clicked, this, [this] { ExploreFolder(txtInfo->text(), this); });
  connect(cmdGlyphAtlas, &QPushButton::clicked, this, [this] { RunUnicodeFileExplorer(txtInfo->text()); });
  connect(btnHelp, &QPushButton::clicked, this, &frmUnicodeFiles::Help);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  auto *buttonRow = new QWidget(this);
  auto *buttons = new FlowLayout(buttonRow);
  for (QPushButton *b : {btnHideNonUnicode, cmdView, btnRefresh, cmdExplore, cmdGlyphAtlas, btnHelp, cmdCancel}) {
    b->setParent(buttonRow);
    buttons->addWidget(b);
  }

  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(Frame1);
  layout->addWidget(buttonRow);
  layout->addWidget(igFiles, 1);
  layout->addWidget(igFiles2, 1);
  // 9,765 x 8,220 twips at least.
  setMinimumSize(9765 / 15, 8220 / 15);
  resize(9765 / 15, 8220 / 15);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  CentreFormOnScreen(this, parent);
}

frmUnicodeFiles::~frmUnicodeFiles() = default;

void frmUnicodeFiles::showModal(const QString &folder, QWidget *parent, UnicodeFileViewer viewer) {
  frmUnicodeFiles w(folder, parent, std::move(viewer));
  runModal(w);
}

QString frmUnicodeFiles::showModalForEdit(const QString &folder, QWidget *parent) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("EditFileRequest"), 0);
  showModal(folder, parent);
  if (h.value(QStringLiteral("EditFileRequest"), 0).toInt() != 2) return QString();
  h.setValue(QStringLiteral("EditFileRequest"), 0);
  return h.value(QStringLiteral("TextWindowFile")).toString();
}

void frmUnicodeFiles::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Each button carries the access key of the menu item beside it; two
  // owners of one key leave Alt and the key only moving the focus, so the
  // menu bar alone answers it.  Done here, after any caption was changed.
  for (QPushButton *b : {btnHideNonUnicode, cmdView, btnRefresh, cmdExplore, cmdGlyphAtlas, btnHelp, cmdCancel})
    b->setShortcut(QKeySequence());
  if (firstActivation_) {
    firstActivation_ = false;
    ScanFolder();
  }
  QCoreApplication::processEvents();
  (igFiles2->isVisible() ? igFiles2 : igFiles)->setFocus();
}

void frmUnicodeFiles::ScanFolder() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  all_->setNames(nullptr);
  unicodeOnly_->setNames(nullptr);
  // One reading of the folder gives the names and their count.
  names_ = readFolderNames(folder_);
  all_->setNames(&names_);
  unicodeOnly_->setNames(&names_);
  txtInfo->setText(folder_);
  lblCount->setText(unicodeCountText(names_.names.size(), names_.unicodeCount));
  if (!names_.names.isEmpty()) {
    showName(names_.names.first().name);
    igFiles->setCurrentIndex(all_->index(0));
  } else {
    showName(QString());
  }
  if (unicodeOnly_->rowCount() > 0) igFiles2->setCurrentIndex(unicodeOnly_->index(0));
  QApplication::restoreOverrideCursor();
  if (!names_.readable)
    msgBox(joinLines({QStringLiteral("Cannot read this folder:"), QString(), folder_, QString(), names_.error}),
           mb::OkOnly | mb::Exclamation);
  ToggleDisplay();
}

void frmUnicodeFiles::ToggleDisplay() {
  QCoreApplication::processEvents();
  const bool showAll = igFiles->isHidden();
  igFiles->setVisible(showAll);
  igFiles2->setVisible(!showAll);
  // The name boxes show the current row of the grid on show.
  if (const QString name = currentName(); !name.isEmpty()) showName(name);
}

void frmUnicodeFiles::showName(const QString &name) {
  txFileName->setText(name);
  txtANSI->setText(ansiFormOfName(name));
}

QString frmUnicodeFiles::currentName() const {
  const QTreeView *grid = igFiles2->isHidden() ? igFiles : igFiles2;
  const FolderName *n = static_cast<UnicodeNamesModel *>(grid->model())->nameAt(grid->currentIndex().row());
  return n ? n->name : QString();
}

QStringList frmUnicodeFiles::allNames() const {
  QStringList out;
  for (const FolderName &n : names_.names) out.append(n.name);
  return out;
}

QStringList frmUnicodeFiles::unicodeNames() const {
  QStringList out;
  for (const FolderName &n : names_.names)
    if (n.unicode) out.append(n.name);
  return out;
}

void frmUnicodeFiles::ViewChosenFile() {
  const QTreeView *grid = igFiles2->isHidden() ? igFiles : igFiles2;
  const FolderName *n = static_cast<UnicodeNamesModel *>(grid->model())->nameAt(grid->currentIndex().row());
  if (!n) return;
  if (!viewableAsText(TextFormatFromExtension(n->name, 1, unicodeFilesTextFormats()))) {
    msgBox(QStringLiteral("File type not a text. No edit possible."), mb::OkOnly | mb::Information);
    return;
  }
  if (n->undecodable) {
    msgBox(joinLines({QStringLiteral("This file name is not valid UTF-8:"), QString(), n->name, QString(),
                      QStringLiteral("No program can open the file by this name. Rename it in a file manager first.")}),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  if (viewer_) {
    viewer_(QDir(folder_).filePath(n->name), this);
    return;
  }
  Host &h = Host::current();
  h.setValue(QStringLiteral("ViewerMode"), 99);
  h.setValue(QStringLiteral("TextWindowFile"), QDir(folder_).filePath(n->name));
  h.setValue(QStringLiteral("TextWindowMode"), 0);
  h.setValue(QStringLiteral("FromUnicodeList"), 1);
  h.setValue(QStringLiteral("TextWindowCaller"), QStringLiteral("frmUnicodeFiles"));
  h.setValue(QStringLiteral("EditFileRequest"), 0);
  h.showTextWindow();
  h.setValue(QStringLiteral("TextWindowCaller"), QString());
  h.setValue(QStringLiteral("FromUnicodeList"), 0);
  h.setValue(QStringLiteral("ViewerMode"), 0);
  if (h.value(QStringLiteral("EditFileRequest"), 0).toInt() == 2) done(QDialog::Accepted);
}

void frmUnicodeFiles::Help() {
  // The suite ships the help once, in its root beside the corpus program;
  // a copy in the program's own folder comes first.
  for (const QString &folder : {programFolder(), suiteRoot()}) {
    const QString file = QDir(folder).filePath(QStringLiteral("UnicodeFileNames.txt"));
    if (!QFileInfo(file).isFile()) continue;
    RunTextEditor(file);
    return;
  }
  msgBox(joinLines({QStringLiteral("Unicode file names"), QString(),
                    QStringLiteral("The programs keep their lists and settings in the Windows-1252 code page. A file "
                                   "whose name holds a character that code page lacks shows with \"?\" in their lists."),
                    QString(),
                    QStringLiteral("This window lists the names as the file system holds them; the Unicode names are "
                                   "the ones the code page cannot hold. \"View\" shows such a text; its \"Edit file\" "
                                   "opens it in the program. \"Glyph Atlas\" explores the folder.")}),
         mb::OkOnly | mb::Information);
}

bool frmUnicodeFiles::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == igFiles || watched == igFiles2) && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (!key->isAutoRepeat()) viewKeyPressed_ = keyCodeOf(*key).key;
  }
  if ((watched == igFiles || watched == igFiles2) && event->type() == QEvent::KeyRelease) {
    auto *grid = static_cast<QTreeView *>(watched);
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    static const int moves[] = {vk::Down, vk::Up, vk::PageDown, vk::PageUp, vk::Home, vk::End};
    if (std::find(std::begin(moves), std::end(moves), k.key) != std::end(moves)) {
      const FolderName *n = static_cast<UnicodeNamesModel *>(grid->model())->nameAt(grid->currentIndex().row());
      if (n) showName(n->name);
      return true;
    }
    if ((k.key == vk::Space || k.key == vk::Enter) && (grid == igFiles || viewKeysInUnicodeGrid)) {
      const bool pressedHere = viewKeyPressed_ == k.key;
      viewKeyPressed_ = 0;
      if (pressedHere) ViewChosenFile();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
