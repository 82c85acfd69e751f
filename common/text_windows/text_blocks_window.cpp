#include "common/text_windows/text_blocks_window.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {
const QString kBlocksPattern = QStringLiteral("*.lst;*.cfl;*.txt;*.asc");
const QString kBlockLineEnd = QStringLiteral("\r\n");
constexpr int kBlocksMinWidth = 6040, kBlocksMinHeight = 6000;
// A line the reader takes for a block's end: "]]" at the start of the
// block or after any line feed (the reader breaks lines at each).
const QRegularExpression &textBlockClosingLine() {
  static const QRegularExpression re(QStringLiteral("(^|\\n)\\]\\]"));
  return re;
}
}  // namespace

QStringList parseTextBlocks(const QString &fileText, QStringList *outside) {
  QStringList blocks;
  QString text = fileText;
  text.replace(kBlockLineEnd, QStringLiteral("\n"));
  const QStringList lines = text.split(QLatin1Char('\n'));
  bool inBlock = false;
  QString block;
  // The split leaves one empty piece after a final line end.
  const qsizetype count = !lines.isEmpty() && lines.last().isEmpty() ? lines.size() - 1 : lines.size();
  for (qsizetype i = 0; i < count; ++i) {
    const QString &line = lines[i];
    if (!inBlock) {
      if (line.startsWith(QLatin1String("[["))) {
        inBlock = true;
        block.clear();
      } else if (outside && !line.trimmed().isEmpty()) {
        *outside << line;
      }
    } else if (line.startsWith(QLatin1String("]]"))) {
      blocks << block;
      inBlock = false;
    } else {
      block += line + kBlockLineEnd;
    }
  }
  // A block whose closing line is missing is kept, not dropped.
  if (inBlock) blocks << block;
  return blocks;
}

QString keptTextBlock(const QString &block) {
  if (block.isEmpty()) return block;
  QString kept = block;
  if (!kept.endsWith(kBlockLineEnd)) kept += kBlockLineEnd;
  kept.replace(textBlockClosingLine(), QStringLiteral("\\1 ]]"));
  return kept;
}

int textBlockClosingLines(const QString &block) { return int(block.count(textBlockClosingLine())); }

QString textBlocksFileText(const QStringList &blocks, const QStringList &outside) {
  QString out;
  for (const QString &line : outside) out += line + kBlockLineEnd;
  for (const QString &block : blocks)
    out += QStringLiteral("[[") + kBlockLineEnd + keptTextBlock(block) + QStringLiteral("]]") + kBlockLineEnd;
  return out;
}

std::optional<QByteArray> textBlocksFileBytes(const QStringList &blocks, const QStringList &outside) {
  const QString text = textBlocksFileText(blocks, outside);
  QByteArray bytes = encodeFileLine(text);
  if (decodeFileLine(bytes) != text) return std::nullopt;
  return bytes;
}

QString joinSelectedBlocks(const QStringList &blocks, const QList<int> &selectedRows) {
  QList<int> rows = selectedRows;
  std::sort(rows.begin(), rows.end());
  QString out;
  for (int row : rows)
    if (row >= 1 && row <= blocks.size()) out += blocks[row - 1];
  return out;
}

frmTextBlocks::frmTextBlocks(TextBlocksOptions options, QWidget *parent) : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmTextBlocks"));
  auto *bar = new QMenuBar(this);
  auto item = [this, bar](const QString &caption, const QKeySequence &key, void (frmTextBlocks::*slot)()) {
    QAction *a = bar->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  mnuOpen = item(QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), &frmTextBlocks::Open);
  mnuSave = item(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &frmTextBlocks::Save);
  mnuAutoSave = item(QStringLiteral("&Autosave"), QKeySequence(), &frmTextBlocks::AutoSave);
  mnuExit = bar->addAction(QStringLiteral("E&xit"));
  connect(mnuExit, &QAction::triggered, this, &QDialog::reject);
  mnuInsert = item(QStringLiteral("&Insert"), QKeySequence(Qt::Key_F12), &frmTextBlocks::Insert);
  mnuEdit = item(QStringLiteral("&Edit entry"), QKeySequence(Qt::Key_F5), &frmTextBlocks::EditEntry);
  mnuEntry = item(QStringLiteral("&Add entry"), QKeySequence(Qt::CTRL | Qt::Key_F5), &frmTextBlocks::AddEntry);
  mnuDelete = item(QStringLiteral("&Delete entry"), QKeySequence(Qt::SHIFT | Qt::Key_Delete), &frmTextBlocks::DeleteEntries);
  mnuSelectAll = item(QStringLiteral("Select a&ll"), QKeySequence(Qt::CTRL | Qt::Key_A), &frmTextBlocks::SelectAll);
  mnuClip = item(QStringLiteral("&To clipboard"), QKeySequence(Qt::Key_F8), &frmTextBlocks::ToClipboard);
  ApplyMenuFont(bar);
  if (options_.windowStyle) ApplyWindowStyle(this);

  igTextBlocks = new QListWidget(this);
  igTextBlocks->setObjectName(QStringLiteral("igTextBlocks"));
  igTextBlocks->setSelectionMode(QAbstractItemView::ExtendedSelection);
  igTextBlocks->setWordWrap(true);
  igTextBlocks->setFont(QFont(QStringLiteral("Cambria"), 12));
  igTextBlocks->installEventFilter(this);
  connect(igTextBlocks, &QListWidget::itemDoubleClicked, this, [this] { EditEntry(); });

  auto button = [this](QPushButton *&b, QAction *same) {
    b = new QPushButton(same->text(), this);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, same, &QAction::trigger);
  };
  button(cmdLoad, mnuOpen);
  button(cmdSave, mnuSave);
  button(cmdAutoSave, mnuAutoSave);
  button(cmdCancel, mnuExit);
  button(cmdOk, mnuInsert);
  button(cmdEdit, mnuEdit);
  button(cmdEntry, mnuEntry);
  button(cmdClear, mnuDelete);
  button(cmdSelectAll, mnuSelectAll);
  button(cmdClip, mnuClip);

  ZoomSlider = new QSlider(Qt::Horizontal, this);
  ZoomSlider->setRange(16, 160);
  lblRowHeight = new QLabel(this);
  const int height = std::clamp(options_.settings.rowHeight, 16, 160);
  ZoomSlider->setValue(height);
  lblRowHeight->setText(QString::number(height));
  connect(ZoomSlider, &QSlider::valueChanged, this, [this](int v) { SetRowHeight(v); });

  auto *side = new QVBoxLayout;
  for (QPushButton *b : {cmdOk, cmdEdit, cmdEntry, cmdClear, cmdSelectAll, cmdClip, cmdLoad, cmdSave, cmdAutoSave})
    side->addWidget(b);
  side->addStretch(1);
  side->addWidget(lblRowHeight);
  side->addWidget(ZoomSlider);
  side->addWidget(cmdCancel);
  auto *middle = new QHBoxLayout;
  middle->addWidget(igTextBlocks, 1);
  middle->addLayout(side);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addLayout(middle, 1);

  setMinimumSize(twipsToPixels(kBlocksMinWidth), twipsToPixels(kBlocksMinHeight));
  const TwipsRect &place = options_.settings.place;
  if (place.width > 1200 && place.height > 1600) {
    restoreWindowPlacement(this, place, Host::current().mainWindow());
  } else {
    resize(twipsToPixels(kBlocksMinWidth + 2000), twipsToPixels(kBlocksMinHeight));
    CentreFormOnScreen(this, parent);
  }
  // The first read says nothing of a missing file.
  ReadFile(options_.settings.file, true);
  if (igTextBlocks->count() > 0) {
    const int row = options_.settings.row >= 1 && options_.settings.row <= igTextBlocks->count() ? options_.settings.row : 1;
    igTextBlocks->setCurrentRow(row - 1);
  }
  showCaption();
}

void frmTextBlocks::showModal(TextBlocksOptions options, QWidget *parent) {
  frmTextBlocks window(std::move(options), parent ? parent : Host::current().mainWindow());
  runModal(window);
}

QStringList frmTextBlocks::blocks() const {
  QStringList out;
  for (int i = 0; i < igTextBlocks->count(); ++i) out << blockText(i + 1);
  return out;
}

QString frmTextBlocks::blockText(int row) const {
  const QListWidgetItem *item = igTextBlocks->item(row - 1);
  return item ? item->data(Qt::UserRole).toString() : QString();
}

void frmTextBlocks::setBlockText(int row, const QString &text) {
  QListWidgetItem *item = igTextBlocks->item(row - 1);
  if (!item) return;
  item->setData(Qt::UserRole, text);
  QString shown = text;
  shown.replace(kBlockLineEnd, QStringLiteral("\n"));
  if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);
  item->setText(shown);
  item->setSizeHint(QSize(0, std::clamp(options_.settings.rowHeight, 16, 160)));
}

void frmTextBlocks::addBlock(const QString &text) {
  igTextBlocks->addItem(QString());
  setBlockText(igTextBlocks->count(), text);
}

void frmTextBlocks::showCaption() {
  const QString &file = options_.settings.file;
  setWindowTitle(QStringLiteral("File: ") + (file.isEmpty() ? QStringLiteral("(not yet saved!)") : QDir::toNativeSeparators(file)) +
                 QStringLiteral("  | Items: ") + QString::number(igTextBlocks->count()));
}

QList<int> frmTextBlocks::selectedRows() const {
  QList<int> rows;
  for (const QListWidgetItem *item : igTextBlocks->selectedItems()) rows << igTextBlocks->row(item) + 1;
  std::sort(rows.begin(), rows.end());
  return rows;
}

bool frmTextBlocks::ReadFile(const QString &path, bool firstRead) {
  QString found = path;
  // Only a path naming nothing is looked for in its other form; a pipe or a
  // folder in its place is named by the reader.
  if (found.isEmpty() || !QFileInfo::exists(found)) {
    const QString other = found.isEmpty() ? QString() : MapDriveFolderPath(found);
    if (other.isEmpty() || !QFileInfo::exists(other)) {
      if (!firstRead && !path.isEmpty()) ShowCannotLocate(path);
      return false;
    }
    found = other;
  }
  options_.settings.file = found;
  // The suite's list reader: a pipe or a device is refused before it could
  // hang the window, a file saved as UTF-16 or UTF-32 is read by its
  // characters, and a file holding zero bytes (a picture, a program) or too
  // large for text blocks is no list of blocks.  None is ever saved over.
  QByteArray bytes;
  QString error;
  ListReadRules rules;
  rules.notAList = QStringLiteral("The file holds binary data: it is not a list of text blocks.");
  rules.limit = kTextBlocksFileLimit + 1;
  rules.tooLarge = QStringLiteral("The file is too large to be a list of text blocks.");
  if (readListBytes(found, &bytes, &error, rules) != ListFileStatus::Ok) {
    unread_ << QFileInfo(found).absoluteFilePath();
    // A file that is no list of blocks is named even at the first read; one
    // that cannot be opened then leaves the list empty silently.
    const bool refused = error == rules.notAList || error == rules.tooLarge || error == rules.notText;
    if (error == rules.tooLarge)
      msgBox(QStringLiteral("This file is too large to be a list of text blocks; nothing of it was read:\r\n\r\n") +
                 QDir::toNativeSeparators(found),
             mb::OkOnly | mb::Exclamation, QString(), this);
    else if (refused || (!firstRead && !error.isEmpty()))
      msgBox(QStringLiteral("This file cannot be read as text blocks; nothing of it was read:\r\n\r\n") +
                 QDir::toNativeSeparators(found) + QStringLiteral("\r\n\r\n") + error,
             mb::OkOnly | mb::Exclamation, QString(), this);
    else if (!firstRead)
      ShowCannotLocate(found);
    return false;
  }
  // Each line by itself, ended by CR LF, a lone LF or a lone CR: a UTF-8
  // line beside a Windows-1252 one is read as what each is.
  QString fileText;
  forEachListLine(bytes, [&](QByteArrayView line) {
    fileText += decodeFileLine(line) + kBlockLineEnd;
    return true;
  });
  outside_.clear();
  const QStringList read = parseTextBlocks(fileText, &outside_);
  // Read whole now, so a save may go over it again.
  outsideOf_ = QFileInfo(found).absoluteFilePath();
  unread_.removeAll(outsideOf_);
  for (const QString &block : read) addBlock(block);
  // Blocks read in beside those listed are not yet in any one file.
  if (!firstRead && !read.isEmpty() && igTextBlocks->count() > read.size()) Altered = true;
  showCaption();
  return true;
}

bool frmTextBlocks::WriteFile() {
  const QString &path = options_.settings.file;
  const QString target = QFileInfo(path).absoluteFilePath();
  // Through a link or a second name the file not read is the same file.
  const bool unread = std::any_of(unread_.cbegin(), unread_.cend(),
                                  [&](const QString &u) { return pathsReachOneFile(u, target); });
  if (unread) {
    msgBox(QStringLiteral("This file could not be read, so the text blocks are not saved over it:\r\n\r\n") +
               QDir::toNativeSeparators(path),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  const QStringList all = blocks();
  const bool sameFile = !outsideOf_.isEmpty() && target == outsideOf_;
  const std::optional<QByteArray> bytes = textBlocksFileBytes(all, sameFile ? outside_ : QStringList());
  if (!bytes) {
    msgBox(QStringLiteral("The text blocks hold characters the file cannot keep as they are; nothing was written:\r\n\r\n") +
               QDir::toNativeSeparators(path),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  int closing = 0;
  for (const QString &block : all) closing += textBlockClosingLines(block);
  QString error;
  // Whole or not at all: the old file stays until the new one is complete.
  if (!writeWholeFile(path, *bytes, &error)) {
    ReportSaveDeleteFailure(path, false, error);
    return false;
  }
  // The rows show what the file now holds, so the next save is the same.
  for (int row = 1; row <= igTextBlocks->count(); ++row)
    if (textBlockClosingLines(blockText(row)) > 0) setBlockText(row, keptTextBlock(blockText(row)));
  Altered = false;
  showCaption();
  if (closing > 0)
    msgBox(QStringLiteral("%1 line(s) of the text blocks began with \"]]\", which ends a block when the file is read. "
                          "They were saved with a blank in front.")
               .arg(closing),
           mb::OkOnly | mb::Information, QString(), this);
  return true;
}

void frmTextBlocks::Open() {
  const QString path = options_.askFile ? options_.askFile(QStringLiteral("Load word list"), kBlocksPattern, QString(), false)
                                        : QString();
  if (path.isEmpty()) return;
  if (igTextBlocks->count() > 0) {
    const int answer = msgBox(QStringLiteral("Clear existing list of %1 items before loading new list from disk?")
                                  .arg(igTextBlocks->count()),
                              mb::YesNoCancel | mb::Question | mb::DefaultButton2, QString(), this);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes) {
      igTextBlocks->clear();
      Altered = false;
    }
  }
  if (!ReadFile(path, false)) showCaption();
}

void frmTextBlocks::Save() {
  if (igTextBlocks->count() == 0) return;
  const QString path = options_.askFile
                           ? options_.askFile(QStringLiteral("Save text blocks to disk"), kBlocksPattern, options_.settings.file, true)
                           : QString();
  if (path.isEmpty()) return;
  options_.settings.file = path;
  WriteFile();
}

void frmTextBlocks::AutoSave() {
  const int answer = msgBox(QStringLiteral("Automatically save list on closing window ?\t\n\nCurrent value: ") +
                                (options_.settings.autoSave ? QStringLiteral("YES") : QStringLiteral("NO")) +
                                QStringLiteral("\n"),
                            mb::YesNo | mb::Question, QString(), this);
  options_.settings.autoSave = answer == mb::Yes;
  if (options_.store) options_.store(options_.settings);
}

void frmTextBlocks::Insert() {
  const QString text = joinSelectedBlocks(blocks(), selectedRows());
  // With no row chosen the text's selection stays as it is.
  if (options_.insert && !selectedRows().isEmpty()) options_.insert(text);
  accept();
}

void frmTextBlocks::EditEntry() {
  const int row = igTextBlocks->currentRow() + 1;
  if (row < 1) return;
  options_.settings.editorPlace = frmTextBlockEdit::edit(*this, row, options_.settings.editorPlace);
  if (options_.store) options_.store(options_.settings);
  igTextBlocks->setFocus();
}

void frmTextBlocks::AddEntry() {
  addBlock(QString());
  Altered = true;
  igTextBlocks->clearSelection();
  igTextBlocks->setCurrentRow(igTextBlocks->count() - 1);
  showCaption();
  EditEntry();
}

void frmTextBlocks::DeleteEntries() {
  if (igTextBlocks->count() == 0) return;
  const QList<int> rows = selectedRows();
  if (rows.isEmpty()) {
    msgBox(QStringLiteral("No items selected!"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (msgBox(QStringLiteral("Delete %1 items from list ?").arg(rows.size()), mb::YesNo | mb::Question | mb::DefaultButton2,
             QString(), this) != mb::Yes)
    return;
  for (qsizetype i = rows.size() - 1; i >= 0; --i) delete igTextBlocks->takeItem(rows[i] - 1);
  Altered = true;
  if (igTextBlocks->count() > 0) {
    igTextBlocks->clearSelection();
    igTextBlocks->setCurrentRow(0);
  }
  showCaption();
}

void frmTextBlocks::SelectAll() { igTextBlocks->selectAll(); }

void frmTextBlocks::ToClipboard() {
  QString text;
  for (int row : selectedRows()) text += blockText(row) + kBlockLineEnd;
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  if (!text.isEmpty()) Host::current().showClipboardViewer();
}

void frmTextBlocks::SetRowHeight(int height) {
  if (height >= 16 && height <= 160) {
    options_.settings.rowHeight = height;
    for (int i = 0; i < igTextBlocks->count(); ++i) igTextBlocks->item(i)->setSizeHint(QSize(0, height));
    lblRowHeight->setText(QString::number(height));
    if (options_.store) options_.store(options_.settings);
  }
  igTextBlocks->setFocus();
}

bool frmTextBlocks::eventFilter(QObject *watched, QEvent *event) {
  if (watched == igTextBlocks && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      Insert();
      return true;
    }
    if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_F4) {
      EditEntry();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmTextBlocks::done(int result) {
  options_.settings.row = igTextBlocks->currentRow() + 1;
  options_.settings.place = placementOf(this);
  // An automatic save that fails keeps the window, so the blocks are not lost.
  // Every block deleted is saved as well: the file is then empty.
  const bool anything = igTextBlocks->count() > 0 || Altered;
  if (options_.settings.autoSave && !options_.settings.file.isEmpty() && anything && !WriteFile()) return;
  // Blocks all deleted from no file leave nothing to keep.
  if (options_.askBeforeClosingAltered && Altered && (igTextBlocks->count() > 0 || !options_.settings.file.isEmpty())) {
    const int answer = msgBox(QStringLiteral("Save the altered text blocks before closing?\r\n\r\n") +
                                  (options_.settings.file.isEmpty() ? QStringLiteral("(not yet saved!)")
                                                                    : QDir::toNativeSeparators(options_.settings.file)),
                              mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel) return;
    // A save not made (no name chosen, the file not written) keeps the window.
    if (answer == mb::Yes) {
      // Save keeps no empty list; the file the blocks were deleted from is
      // emptied in place.
      if (igTextBlocks->count() > 0) Save();
      else WriteFile();
      if (Altered) return;
    }
  }
  if (options_.store) options_.store(options_.settings);
  QDialog::done(result);
}

frmTextBlockEdit::frmTextBlockEdit(frmTextBlocks &blocks, int row, TwipsRect place, QWidget *parent)
    : QDialog(parent), blocks_(blocks), row_(row) {
  setObjectName(QStringLiteral("frmTextBlockEdit"));
  setWindowTitle(QStringLiteral("Text block %1").arg(row));
  auto *bar = new QMenuBar(this);
  mnuWriteBack = bar->addAction(QStringLiteral("&Write back"));
  mnuQuit = bar->addAction(QStringLiteral("&Quit"));
  connect(mnuWriteBack, &QAction::triggered, this, &frmTextBlockEdit::WriteBack);
  connect(mnuQuit, &QAction::triggered, this, &frmTextBlockEdit::reject);
  ApplyMenuFont(bar);
  txtThisBlock = new QPlainTextEdit(this);
  txtThisBlock->setObjectName(QStringLiteral("txtThisBlock"));
  txtThisBlock->installEventFilter(this);
  QString text = blocks.blockText(row);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  txtThisBlock->setPlainText(text);
  cmdProceed = new QPushButton(QStringLiteral("&Write back"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Quit"), this);
  cmdProceed->setAutoDefault(false);
  cmdCancel->setAutoDefault(false);
  connect(cmdProceed, &QPushButton::clicked, mnuWriteBack, &QAction::trigger);
  connect(cmdCancel, &QPushButton::clicked, mnuQuit, &QAction::trigger);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  layout->addWidget(txtThisBlock, 1);
  layout->addLayout(buttons);
  if (place.width > 0 && place.height > 0) restoreWindowPlacement(this, place, Host::current().mainWindow());
  else resize(twipsToPixels(6000), twipsToPixels(4000));
  Altered = false;
  connect(txtThisBlock, &QPlainTextEdit::textChanged, this, [this] { Altered = true; });
}

TwipsRect frmTextBlockEdit::edit(frmTextBlocks &blocks, int row, TwipsRect place) {
  frmTextBlockEdit editor(blocks, row, place, &blocks);
  runModal(editor);
  return placementOf(&editor);
}

void frmTextBlockEdit::WriteBack() {
  if (Altered) {
    QString text = txtThisBlock->toPlainText();
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    blocks_.setBlockText(row_, text);
    blocks_.Altered = true;
    Altered = false;
  }
  accept();
}

void frmTextBlockEdit::reject() {
  if (Altered) {
    const int answer = msgBox(QStringLiteral("Write back altered text before quitting ?"),
                              mb::YesNoCancel | mb::Exclamation, QString(), this);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes) return WriteBack();
  }
  QDialog::reject();
}

bool frmTextBlockEdit::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtThisBlock && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() == Qt::Key_S && key->modifiers() == Qt::ControlModifier) ||
        (key->key() == Qt::Key_F12 && key->modifiers() == Qt::NoModifier)) {
      WriteBack();
      return true;
    }
    if ((key->key() == Qt::Key_Q && key->modifiers() == Qt::ControlModifier) ||
        (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier)) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
