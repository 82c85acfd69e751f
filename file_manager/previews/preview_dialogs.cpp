#include "file_manager/previews/preview_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/recycle_bin.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/copy_move_window.h"
#include "common/file_dialogs/file_operations.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "file_manager/main_window/quick_view.h"
#include "file_manager/main_window/shelver_window.h"
#include "file_manager/previews/file_preview.h"

namespace vh::shelver {
namespace {

constexpr int kLineTextZoom = 211, kLastWhichOp = 779, kLastUsedFolderOn = 837, kLastUsedFolder = 838,
              kLastTargetFolder = 121;

bool blank(const QString &text) { return text.trimmed().isEmpty(); }

QString withSeparator(const QString &folder) {
  if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))) return folder;
  return folder + QLatin1Char('/');
}

QString sizeText(qint64 size) {
  // "###,###,###": no digit at all for 0.
  if (size == 0) return QString();
  QLocale english(QLocale::English);
  return english.toString(size);
}

QString dateText(const QDateTime &when) {
  return QLocale(QLocale::English).toString(when, QStringLiteral("dd MMM yyyy  hh:mm"));
}

ShelverSettings &settingsOf(frmFilePreview &preview) { return preview.mainWindow().settings; }

}  // namespace

QList<bool> shiftClickMarks(const QStringList &texts, QList<bool> marks, int row) {
  if (row < 0 || row >= texts.size()) return marks;
  marks[row] = true;
  int next = -1;
  for (int i = row + 1; i < texts.size(); ++i)
    if (marks.value(i)) {
      next = i;
      break;
    }
  for (int i = row; next >= 0 && i <= next; ++i)
    if (!blank(texts[i])) marks[i] = true;
  return marks;
}

QList<bool> ctrlClickMarks(const QStringList &texts, QList<bool> marks, int row) {
  if (row < 0 || row >= texts.size()) return marks;
  marks[row] = true;
  int above = 0;
  for (int i = row - 1; i >= 0; --i)
    if (marks.value(i)) {
      above = i;
      break;
    }
  for (int i = above; i <= row; ++i)
    if (!blank(texts[i])) marks[i] = true;
  return marks;
}

QList<bool> spanMarks(const QStringList &texts, QList<bool> marks, int *first) {
  int start = -1;
  for (int i = 0; i < texts.size(); ++i)
    if (marks.value(i)) {
      start = i;
      break;
    }
  if (first) *first = std::max(start, 0);
  if (start < 0) {
    for (int i = 0; i < texts.size(); ++i)
      if (!blank(texts[i])) marks[i] = true;
    return marks;
  }
  for (int i = start + 1; i < texts.size() && !marks.value(i); ++i)
    if (!blank(texts[i])) marks[i] = true;
  return marks;
}

QString copiedFileNamesText(const QStringList &texts, const QStringList &folders, const QList<bool> &marks,
                            bool withPaths, int *count) {
  QString out;
  int n = 0;
  for (int i = 0; i < texts.size(); ++i) {
    if (!marks.value(i) || blank(texts[i])) continue;
    out += (withPaths ? withSeparator(folders.value(i)) : QString()) + texts[i] + QStringLiteral("\r\n");
    ++n;
  }
  if (count) *count = n;
  return out;
}

QString renameExistsText(const QString &folder, const QString &name) {
  return QStringLiteral("A file with this name already exists : \t\r\n\r\n") + withSeparator(folder) + name +
         QStringLiteral("\r\n");
}

QString renameFailedText(const QString &oldName, const QString &newName) {
  return QStringLiteral("Error trying to rename:   \r\n\r\n") + oldName + QStringLiteral("\r\n\r\nTo:   \r\n\r\n") +
         newName;
}

QString renameRefusal(const QString &folder, const QString &oldName, const QString &newName) {
  if (newName == oldName) return QString();
  for (const QChar c : QStringLiteral("\\/?:*\">< |").remove(QLatin1Char(' ')))
    if (newName.contains(c)) return forbiddenCharacterText(c);
  if (blank(newName) || newName == QLatin1String(".") || newName == QLatin1String(".."))
    return QStringLiteral("Not a file name:  \"") + newName + QLatin1Char('"');
  if (QFileInfo::exists(QDir(folder).filePath(newName)) || QFileInfo(QDir(folder).filePath(newName)).isSymLink())
    return renameExistsText(folder, newName);
  return QString();
}

QStringList zoomEntries() {
  return {QStringLiteral("30%"),  QStringLiteral("50%"),  QStringLiteral("62%"),  QStringLiteral("75%"),
          QStringLiteral("82%"),  QStringLiteral("90%"),  QStringLiteral("95%"),  QStringLiteral("100%"),
          QStringLiteral("105%"), QStringLiteral("110%"), QStringLiteral("115%"), QStringLiteral("120%"),
          QStringLiteral("125%"), QStringLiteral("150%"), QStringLiteral("200%"), QStringLiteral("300%"),
          QStringLiteral("400%")};
}

bool zoomAccepted(int percent) {
  static const QList<int> accepted{30, 50, 62, 75, 82, 90, 95, 100, 105, 110, 115, 120, 125, 150, 175, 200, 300, 400};
  return accepted.contains(percent);
}

int zoomOfEntry(const QString &text) {
  const QString t = text.trimmed();
  qsizetype end = 0;
  while (end < t.size() && (t[end].isDigit() || t[end] == QLatin1Char('.'))) ++end;
  return int(std::lround(t.left(end).toDouble()));
}

int zoomEntryFor(qint64 percent) {
  const QStringList entries = zoomEntries();
  for (int i = 0; i < entries.size(); ++i)
    if (zoomOfEntry(entries[i]) == percent) return i;
  return 0;
}

QString askedFileInfoLine(const AskedFile &file) {
  return sizeText(file.size) + QStringLiteral("  --  ") + dateText(file.modified);
}

QString askedFilesInfoText(const QString &folder, const QList<AskedFile> &files) {
  QString text = QStringLiteral("Path:\r\n\r\n") + folder + QStringLiteral("\r\n\r\nFiles:\r\n\r\n");
  qint64 total = 0;
  int count = 0;
  for (const AskedFile &f : files) {
    if (f.name == kPreviewPlaceholder) continue;
    text += f.name + QStringLiteral(";  size: ") + sizeText(f.size) + QStringLiteral(";  date: ") +
            dateText(f.modified) + QStringLiteral("\r\n\r\n");
    total += f.size;
    ++count;
  }
  return text + QStringLiteral("[ ") + QString::number(count) + QStringLiteral(" ] files  --  total size:  ") +
         sizeText(total) + QStringLiteral(" bytes");
}

// --- frmRenameListFile ---

frmRenameListFile::frmRenameListFile(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmRenameListFile"));
  setWindowTitle(QStringLiteral("Rename file"));
  Host &h = Host::current();
  oldName_ = h.value(QStringLiteral("RenameName")).toString();
  folder_ = h.value(QStringLiteral("RenameFolder")).toString();
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Current file name"), this));
  lblOldName = objectNamed(new QLabel(oldName_, this), "lblOldName");
  lblOldName->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(lblOldName);
  layout->addWidget(new QLabel(QStringLiteral("New file name (only file name, no path specification)"), this));
  txtNewName = objectNamed(new QLineEdit(oldName_, this), "txtNewName");
  QFont font = txtNewName->font();
  if (const QString name = h.setting(QStringLiteral("InputLineFontName")).toString().trimmed(); !name.isEmpty())
    font.setFamily(name);
  if (const int size = h.setting(QStringLiteral("InputLineFontSize"), 0).toInt(); size > 0) font.setPointSize(size);
  font.setBold(false);
  txtNewName->setFont(font);
  layout->addWidget(txtNewName);
  auto *buttons = new QHBoxLayout;
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdReread = objectNamed(new QPushButton(QStringLiteral("A&ccept and reread dir"), this), "cmdReread");
  cmdReject = objectNamed(new QPushButton(QStringLiteral("&Reject"), this), "cmdReject");
  for (QPushButton *b : {cmdAccept, cmdReread, cmdReject}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(cmdAccept, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cmdReread, &QPushButton::clicked, this, [this] { Accept(); });
  connect(cmdReject, &QPushButton::clicked, this, [this] { Reject(); });
  txtNewName->installEventFilter(this);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  txtNewName->setFont(font);
  resize(twipsToPixels(6600), sizeHint().height());
  txtNewName->setFocus();
  txtNewName->selectAll();
}

void frmRenameListFile::showModal(QWidget *parent) {
  frmRenameListFile w(parent);
  runModal(w);
}

void frmRenameListFile::Accept() {
  Host::current().setValue(QStringLiteral("RenameName"), txtNewName->text());
  tryClose();
}

void frmRenameListFile::Reject() {
  Host::current().setValue(QStringLiteral("RenameName"), oldName_);
  tryClose();
}

void frmRenameListFile::tryClose() {
  closing_ = true;
  close();
  closing_ = false;
}

void frmRenameListFile::reject() { tryClose(); }

void frmRenameListFile::closeEvent(QCloseEvent *event) {
  const QString now = Host::current().value(QStringLiteral("RenameName")).toString();
  if (const QString why = renameRefusal(folder_, oldName_, now); !why.isEmpty()) {
    msgBox(why, mb::OkOnly | mb::Exclamation);
    txtNewName->setFocus();
    return event->ignore();
  }
  event->accept();
  QDialog::done(QDialog::Accepted);
}

bool frmRenameListFile::eventFilter(QObject *watched, QEvent *event) {
  if (watched == txtNewName && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && !(m & Qt::ShiftModifier)) {
      Accept();
      return true;
    }
    if (k->key() == Qt::Key_Escape) {
      tryClose();
      return true;
    }
    if (k->key() == Qt::Key_U && (m == Qt::ControlModifier || m == (Qt::ControlModifier | Qt::ShiftModifier))) {
      QString text = txtNewName->text();
      txtNewName->setText(UnderscoreAndTitleCase(text, m == Qt::ControlModifier ? 0 : 1));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// --- frmFilePreview_Help ---

frmFilePreview_Help::frmFilePreview_Help(frmFilePreview &preview, QWidget *parent)
    : QDialog(parent), preview_(preview) {
  setObjectName(QStringLiteral("frmFilePreview_Help"));
  setWindowTitle(QStringLiteral("Zoom factor"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Zoom factor for text"), this));
  cboZoom = objectNamed(new QComboBox(this), "cboZoom");
  cmdExit = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdExit");
  layout->addWidget(cboZoom);
  layout->addWidget(cmdExit);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  ready_ = 0;
  cboZoom->addItems(zoomEntries());
  cboZoom->setCurrentIndex(zoomEntryFor(settingsOf(preview_).number(kLineTextZoom)));
  ready_ = -1;
  connect(cboZoom, &QComboBox::activated, this, [this] { ZoomChosen(); });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::accept);
  resize(twipsToPixels(3600), sizeHint().height());
}

void frmFilePreview_Help::showModal(frmFilePreview &preview) {
  frmFilePreview_Help w(preview, &preview);
  runModal(w);
}

void frmFilePreview_Help::ZoomChosen() {
  if (ready_ != -1) return;
  const int zoom = zoomOfEntry(cboZoom->currentText());
  if (!zoomAccepted(zoom)) return;
  preview_.viewer->TXTextControl1->setZoomFactor(zoom);
  settingsOf(preview_).set(kLineTextZoom, zoom);
}

// --- frmAskWhichOp ---

frmAskWhichOp::frmAskWhichOp(frmFilePreview &preview, QWidget *parent) : QDialog(parent), preview_(preview) {
  setObjectName(QStringLiteral("frmAskWhichOp"));
  ShelverSettings &settings = settingsOf(preview_);
  auto *outer = new QVBoxLayout(this);
  auto *frame = objectNamed(new QGroupBox(this), "Frame1");
  outer->addWidget(frame);
  auto *layout = new QVBoxLayout(frame);
  auto *top = new QHBoxLayout;
  auto *ops = objectNamed(new QGroupBox(frame), "Frame2");
  auto *opsLayout = new QHBoxLayout(ops);
  optCopy = objectNamed(new QRadioButton(QStringLiteral("Copy"), ops), "optWhichOp0");
  optMove = objectNamed(new QRadioButton(QStringLiteral("Move"), ops), "optWhichOp1");
  optDelete = objectNamed(new QRadioButton(QStringLiteral("Delete"), ops), "optWhichOp2");
  for (QRadioButton *o : {optCopy, optMove, optDelete}) opsLayout->addWidget(o);
  top->addWidget(ops);
  lblMarkedForDeletion = objectNamed(new QLabel(frame), "lblMarkedForDeletion");
  top->addWidget(lblMarkedForDeletion, 1);
  layout->addLayout(top);
  lstSelectedFiles = objectNamed(new QListWidget(frame), "lstSelectedFiles");
  lstSelectedFiles->setSelectionMode(QAbstractItemView::MultiSelection);
  layout->addWidget(lstSelectedFiles, 1);
  txtFileInfo = objectNamed(new QPlainTextEdit(frame), "txtFileInfo");
  txtFileInfo->setReadOnly(true);
  txtFileInfo->hide();
  layout->addWidget(txtFileInfo, 1);
  auto *current = new QHBoxLayout;
  current->addWidget(new QLabel(QStringLiteral("Current file:"), frame));
  lblCurrentFile = objectNamed(new QLabel(frame), "lblCurrentFile");
  current->addWidget(lblCurrentFile, 1);
  layout->addLayout(current);
  lblCurrentFileInfo = objectNamed(new QLabel(frame), "lblCurrentFileInfo");
  layout->addWidget(lblCurrentFileInfo);
  auto *target = new QHBoxLayout;
  target->addWidget(new QLabel(QStringLiteral("Target folder:"), frame));
  chkLastUsedfolder = objectNamed(new QCheckBox(QStringLiteral("Use this target folder:"), frame), "chkLastUsedfolder");
  target->addWidget(chkLastUsedfolder);
  txtLastUsedfolder = objectNamed(new QLabel(frame), "txtLastUsedfolder");
  target->addWidget(txtLastUsedfolder, 1);
  layout->addLayout(target);
  auto *buttons = new QHBoxLayout;
  const auto button = [&](QPushButton *&b, const char *name, const char *caption) {
    b = objectNamed(new QPushButton(QString::fromLatin1(caption), frame), name);
    b->setAutoDefault(false);
    buttons->addWidget(b);
  };
  button(cmdSelectAll, "cmdSelectAll", "Select &all");
  button(cmdDeselectAll, "cmdDeselectAll", "&Deselect all");
  button(cmdInfo, "cmdInfo", "&Info");
  button(cmdCloseText, "cmdCloseText", "Close &text");
  button(cmdCopy, "cmdCopy", "Cop&y text");
  button(cmdExpolore, "cmdExpolore", "&Explore");
  button(cmdCancel, "cmdCancel", "&Close");
  button(cmdOk, "cmdOk", "&Proceed");
  layout->addLayout(buttons);

  txtLastUsedfolder->setText(settings.text(kLastUsedFolder));
  chkLastUsedfolder->setChecked(settings.number(kLastUsedFolderOn) == 1);
  if (settings.text(kLastUsedFolder).isEmpty() || !QFileInfo(settings.text(kLastUsedFolder)).isDir())
    chkLastUsedfolder->setEnabled(false);
  Host::current().DialogResult = 0;

  connect(lstSelectedFiles, &QListWidget::itemSelectionChanged, this, [this] { ShowSelectionInfo(); });
  connect(lstSelectedFiles, &QListWidget::currentRowChanged, this, [this] { ShowSelectionInfo(); });
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] {
    lstSelectedFiles->selectAll();
    ShowSelectionInfo();
  });
  connect(cmdDeselectAll, &QPushButton::clicked, this, [this] {
    lstSelectedFiles->clearSelection();
    ShowSelectionInfo();
  });
  connect(cmdInfo, &QPushButton::clicked, this, [this] { ShowInfo(); });
  connect(cmdCloseText, &QPushButton::clicked, this, [this] { txtFileInfo->hide(); });
  connect(cmdCopy, &QPushButton::clicked, this, [this] {
    if (!txtFileInfo->isVisible()) return;
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(txtFileInfo->toPlainText());
    TellPasteContentsFromClipboard();
  });
  connect(cmdExpolore, &QPushButton::clicked, this,
          [this] { ExploreFolder(previewState().PreviewFolder, this); });
  connect(chkLastUsedfolder, &QCheckBox::clicked, this,
          [this](bool on) { settingsOf(preview_).set(kLastUsedFolderOn, on ? 1 : 0); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
  connect(cmdOk, &QPushButton::clicked, this, [this] { Proceed(); });
  lstSelectedFiles->installEventFilter(this);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  setMinimumSize(twipsToPixels(8800), twipsToPixels(5600));
  resize(twipsToPixels(8800), twipsToPixels(5600));
  restoreWindowPlacement(this, QStringLiteral("AskOpWin"), parent);
}

void frmAskWhichOp::showModal(frmFilePreview &preview) {
  frmAskWhichOp w(preview, &preview);
  runModal(w);
}

void frmAskWhichOp::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (firstActivation_ == 1) fill();
}

void frmAskWhichOp::fill() {
  firstActivation_ = 0;
  QListWidget *list = preview_.List1;
  for (int i = 0; i < list->count(); ++i) {
    QListWidgetItem *item = list->item(i);
    if (!item->isSelected() || item->text() == kPreviewPlaceholder || blank(item->text())) continue;
    // A name that addresses another file than its own (the preview named
    // it) takes no part.
    if (!preview_.itemReachable(i)) continue;
    lstSelectedFiles->addItem(item->text());
    lstSelectedFiles->item(lstSelectedFiles->count() - 1)->setSelected(true);
    itemOfEntry_ << i;
  }
  // The last entry selected is the current one, whose size and date show.
  if (lstSelectedFiles->count() > 0)
    lstSelectedFiles->setCurrentRow(lstSelectedFiles->count() - 1, QItemSelectionModel::NoUpdate);
  ShowSelectionInfo();
  setWindowTitle(QStringLiteral("Path of files: ") + previewState().PreviewFolder);
  QListWidgetItem *current = list->currentItem();
  lblCurrentFile->setText(current ? current->text() : QString());
  switch (settingsOf(preview_).number(kLastWhichOp)) {
    case 0: optCopy->setChecked(true); break;
    case 1: optMove->setChecked(true); break;
    case 3: optDelete->setChecked(true); break;
    default: break;
  }
}

QString frmAskWhichOp::entryPath(int entry) const {
  const int row = itemOfEntry_.value(entry, -1);
  return row < 0 ? QString() : preview_.itemPath(row);
}

void frmAskWhichOp::ShowSelectionInfo() {
  const int selected = int(lstSelectedFiles->selectedItems().size());
  Host::current().setValue(QStringLiteral("SelectedCount"), selected);
  lblMarkedForDeletion->setText(QStringLiteral("Selected:  ") + QString::number(selected));
  const int row = lstSelectedFiles->currentRow();
  const QFileInfo info(entryPath(row));
  lblCurrentFileInfo->setText(row >= 0 && info.isFile() ? askedFileInfoLine({info.fileName(), info.size(), info.lastModified()})
                                                        : QString());
}

void frmAskWhichOp::ShowInfo() {
  QList<AskedFile> files;
  for (int i = 0; i < lstSelectedFiles->count(); ++i) {
    if (!lstSelectedFiles->item(i)->isSelected()) continue;
    const QString name = lstSelectedFiles->item(i)->text();
    const QFileInfo info(entryPath(i));
    files << AskedFile{name, name == kPreviewPlaceholder ? 0 : info.size(), info.lastModified()};
  }
  txtFileInfo->setPlainText(askedFilesInfoText(previewState().PreviewFolder, files));
  txtFileInfo->show();
  txtFileInfo->moveCursor(QTextCursor::Start);
}

void frmAskWhichOp::Proceed() {
  ShelverSettings &settings = settingsOf(preview_);
  const QString last = settings.text(kLastUsedFolder);
  if (QFileInfo(last).isDir() || (chkLastUsedfolder->isChecked() && !last.isEmpty()))
    settings.set(kLastTargetFolder, last);
  if (optCopy->isChecked() || optMove->isChecked()) {
    const int mode = optCopy->isChecked() ? 1 : 2;
    settings.set(kLastWhichOp, mode - 1);
    CopyOrMoveSelected(mode);
    const QString target = Host::current().value(QStringLiteral("CopyMoveTargetFolder")).toString();
    if (!target.isEmpty()) {
      settings.set(kLastUsedFolder, target);
      txtLastUsedfolder->setText(target);
    }
  } else if (optDelete->isChecked()) {
    settings.set(kLastWhichOp, 3);
    DeleteSelected();
  }
}

void frmAskWhichOp::CopyOrMoveSelected(int mode) {
  Host &h = Host::current();
  QStringList names, paths;
  QList<int> entries;
  if (lstSelectedFiles->count() > 0) {
    for (int i = 0; i < lstSelectedFiles->count(); ++i) {
      QListWidgetItem *e = lstSelectedFiles->item(i);
      if (!e->isSelected() || e->text() == kPreviewPlaceholder) continue;
      names << e->text();
      paths << entryPath(i);
      entries << i;
    }
  } else if (QListWidgetItem *current = preview_.List1->currentItem();
             current && current->text() != kPreviewPlaceholder && !blank(current->text())) {
    names << current->text();
    paths << preview_.itemPath(preview_.List1->currentRow());
  }
  h.MarkedFileCount = int(names.size());
  if (names.isEmpty()) return;
  // Each file goes by its full path: in a list of current files every one
  // may lie in a folder of its own.
  frmCopyMove::showForPaths(mode, paths, previewState().PreviewFolder, this);
  const bool ran = h.value(QStringLiteral("CopyMoveRan")).toInt() == 1;
  if (mode == 2 && ran) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Only a file that left its place shows the placeholder; one the run
    // could not move keeps its name and its mark.
    for (int n = 0; n < paths.size(); ++n) {
      if (QFileInfo::exists(paths[n])) continue;
      const int entry = entries.value(n, -1);
      const int row = entry >= 0 ? itemOfEntry_.value(entry, -1) : preview_.List1->currentRow();
      if (row >= 0 && row < preview_.List1->count()) {
        preview_.List1->item(row)->setText(kPreviewPlaceholder);
        preview_.List1->item(row)->setSelected(false);
      }
      if (entry >= 0) {
        lstSelectedFiles->item(entry)->setText(kPreviewPlaceholder);
        lstSelectedFiles->item(entry)->setSelected(false);
      }
    }
    QApplication::restoreOverrideCursor();
  }
  if (ran) h.DialogResult = -1;
}

void frmAskWhichOp::DeleteSelected() {
  Host &h = Host::current();
  // The question counts the files it deletes: an entry already deleted or
  // moved (the placeholder) takes no part, selected or not.
  int selected = 0;
  for (int i = 0; i < lstSelectedFiles->count(); ++i)
    if (lstSelectedFiles->item(i)->isSelected() && lstSelectedFiles->item(i)->text() != kPreviewPlaceholder) ++selected;
  QListWidgetItem *current = preview_.List1->currentItem();
  const QString currentName = current ? current->text() : QString();
  if (lstSelectedFiles->count() > 0 && selected == 0) {
    WarnNoItemsSelected();
    return;
  }
  const QString question = lstSelectedFiles->count() > 0
                               ? QString(QStringLiteral("Delete ") + QString::number(selected) + QStringLiteral(" file(s) ?"))
                               : QString(QStringLiteral("Delete this file:\r\n\r\n\"") + currentName + QLatin1Char('"'));
  if (msgBox(question, mb::YesNo | mb::Question) != mb::Yes) {
    WarnNoItemsSelected();
    return;
  }
  QStringList stayed;
  if (lstSelectedFiles->count() == 0) {
    if (!current || currentName == kPreviewPlaceholder || blank(currentName)) return;
    QString reason;
    if (moveToRecycleBin(preview_.itemPath(preview_.List1->currentRow()), &reason)) {
      current->setText(kPreviewPlaceholder);
      current->setSelected(false);
      h.DialogResult = -1;
      close();
    } else {
      msgBox(filesNotDeletedText({currentName + QStringLiteral(": ") + reason}), mb::OkOnly | mb::Exclamation);
    }
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QList<int> marked;
  for (int i = 0; i < lstSelectedFiles->count(); ++i)
    if (lstSelectedFiles->item(i)->isSelected() && lstSelectedFiles->item(i)->text() != kPreviewPlaceholder) marked << i;
  bool any = false;
  // Many files take a while: the run shows how far it has got, and the
  // files Esc leaves unreached keep their names and marks.
  runTrashSteps(int(marked.size()), kTrashProgressFrom, this, [&](int n) {
    const int i = marked[n];
    QListWidgetItem *e = lstSelectedFiles->item(i);
    QString reason;
    // Only a file that went becomes the placeholder; the others are named.
    if (!moveToRecycleBin(entryPath(i), &reason)) {
      stayed << e->text() + QStringLiteral(": ") + reason;
      return;
    }
    any = true;
    const int row = itemOfEntry_.value(i, -1);
    if (row >= 0 && row < preview_.List1->count()) {
      preview_.List1->item(row)->setText(kPreviewPlaceholder);
      preview_.List1->item(row)->setSelected(false);
    }
    e->setText(kPreviewPlaceholder);
    e->setSelected(false);
  });
  QApplication::restoreOverrideCursor();
  if (any) h.DialogResult = -1;
  ShowSelectionInfo();
  if (!stayed.isEmpty()) msgBox(filesNotDeletedText(stayed), mb::OkOnly | mb::Exclamation);
}

bool frmAskWhichOp::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstSelectedFiles && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers m = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (k->key() == Qt::Key_A && m == Qt::ControlModifier) return cmdSelectAll->click(), true;
    if (k->key() == Qt::Key_A && m == (Qt::ControlModifier | Qt::ShiftModifier)) return cmdDeselectAll->click(), true;
    if (k->key() == Qt::Key_Escape) return close(), true;
  }
  return QDialog::eventFilter(watched, event);
}

// Every way of closing ends here (the close box and "&Close" through the
// close event, Esc through reject).
void frmAskWhichOp::done(int result) {
  saveWindowPlacement(this, QStringLiteral("AskOpWin"));
  QDialog::done(result);
}

}  // namespace vh::shelver
