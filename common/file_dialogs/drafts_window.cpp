#include "common/file_dialogs/drafts_window.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "common/core/backup_window.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/text_receivers.h"
#include "common/core/tree_file_picker.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/recycle_bin.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

frmDrafts::frmDrafts(QWidget *parent) : frmDrafts(DraftsForm{}, parent) {}

frmDrafts::frmDrafts(const DraftsForm &form, QWidget *parent) : QDialog(parent), form_(form) {
  setObjectName(QStringLiteral("frmDrafts"));
  setWindowTitle(QStringLiteral("Draft copies of files"));
  exitMode_ = Host::current().DialogResult == 1;
  menuBar = new QMenuBar(this);
  auto item = [this](QMenu *m, const QString &caption, const QString &key, auto slot) {
    QAction *a = m ? m->addAction(caption) : menuBar->addAction(caption);
    if (!key.isEmpty()) a->setShortcut(QKeySequence(key));
    connect(a, &QAction::triggered, this, slot);
    return a;
  };
  mnuExitProgram = item(nullptr, QStringLiteral("E&xit program"), QString(), [this] { CloseWindow(); });
  mnuExitProgram->setEnabled(exitMode_);
  item(nullptr, QStringLiteral("&Close window"), QString(), [this] { CloseWindow(); });
  item(nullptr, QStringLiteral("&Backup directory"), QString(), [this] { BackupDirectory(); });
  item(nullptr, QStringLiteral("&Delete file"), QString(), [this] { DeleteDraft(); });
  item(nullptr, QStringLiteral("&Open file with...  ( Alt-Backspace )"), QStringLiteral("Alt+Backspace"),
       [this] { OpenDraftWith(); });

  auto *Frame4 = new QGroupBox(this);
  txtBackupDir = new QLineEdit(Frame4);
  txtBackupDir->setReadOnly(true);
  auto *frame4 = new QHBoxLayout(Frame4);
  frame4->addWidget(new QLabel(QStringLiteral("Backup dir."), Frame4));
  frame4->addWidget(txtBackupDir, 1);
  auto *Frame2 = new QGroupBox(this);
  File1 = new QListWidget(Frame2);
  File1->setObjectName(QStringLiteral("File1"));
  (new QVBoxLayout(Frame2))->addWidget(File1);
  auto *Frame3 = new QGroupBox(this);
  TXTextControl1 = new TextControl(Frame3);
  TXTextControl1->editor()->setReadOnly(true);
  (new QVBoxLayout(Frame3))->addWidget(TXTextControl1);
  auto *Frame1 = new QGroupBox(this);
  cmdView = new QPushButton(QStringLiteral("&View file"), Frame1);
  cmdEditDraft = new QPushButton(QStringLiteral("&Edit draft"), Frame1);
  cmdInfo = new QPushButton(QStringLiteral("File &info"), Frame1);
  cmdSaveDraft = new QPushButton(QStringLiteral("&Save draft"), Frame1);
  cmdYourProg = new QPushButton(form_.textTool        ? QStringLiteral("&File scanner")
                                : form_.smallExplorer ? QStringLiteral("&Small explorer")
                                                      : QStringLiteral("&Your program"),
                                Frame1);
  cmdExplorer = new QPushButton(QStringLiteral("&Windows Explorer"), Frame1);
  cmdCancel = new QPushButton(exitMode_ ? QStringLiteral("Exit program") : QStringLiteral("Close window"), Frame1);
  cmdCancel->setToolTip(exitMode_ ? QStringLiteral("Close window and exit program") : QStringLiteral("No program exit"));
  txtDraftFile = new QLineEdit(Frame1);
  // The whole next name shows, not its end only.
  txtDraftFile->setMinimumWidth(
      txtDraftFile->fontMetrics().horizontalAdvance(QStringLiteral("Draft_(00-00-0000)_00.rtf")) + 16);
  // The next name stands under the buttons, its label above it, so the
  // buttons keep their captions whole at the window's smallest width.
  auto *frame1 = new QVBoxLayout(Frame1);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdView, cmdEditDraft, cmdInfo, cmdSaveDraft, cmdYourProg, cmdExplorer, cmdCancel}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  auto *name = new QVBoxLayout;
  name->addWidget(new QLabel(QStringLiteral("File name for this draft:"), Frame1));
  name->addWidget(txtDraftFile);
  frame1->addLayout(buttons);
  frame1->addLayout(name);
  auto *middle = new QHBoxLayout;
  middle->addWidget(Frame2, 1);
  middle->addWidget(Frame3, 3);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(Frame4);
  layout->addLayout(middle, 1);
  layout->addWidget(Frame1);
  setMinimumSize(twipsToPixels(8000), twipsToPixels(5000));
  // The text tool's window opens 10848 by 8280 twips while it keeps no
  // size of its own.
  if (form_.textTool) resize(twipsToPixels(10848), twipsToPixels(8280));
  else resize(std::max(minimumWidth(), 900), std::max(minimumHeight(), 560));
  const TwipsRect place = keptWindowPlacement(QStringLiteral("DraftsPlacement"));
  if (place.width > 0 && place.height > 0) restoreWindowPlacement(this, place, Host::current().mainWindow());

  connect(File1, &QListWidget::currentRowChanged, this, [this] { ShowSelectedDraft(); });
  connect(cmdView, &QPushButton::clicked, this, &frmDrafts::ViewDraft);
  connect(cmdInfo, &QPushButton::clicked, this, &frmDrafts::InfoOnDraft);
  connect(cmdExplorer, &QPushButton::clicked, this, &frmDrafts::Explorer);
  connect(cmdYourProg, &QPushButton::clicked, this, [this] {
    if (!form_.textTool && !form_.smallExplorer) return Host::current().showYourProgram();
    if (HaveFolder()) RunSmallExplorer(folder());
  });
  connect(cmdEditDraft, &QPushButton::clicked, this, &frmDrafts::EditDraft);
  cmdEditDraft->setVisible(form_.editDraft);
  connect(cmdSaveDraft, &QPushButton::clicked, this, &frmDrafts::SaveDraft);
  connect(File1, &QListWidget::itemDoubleClicked, this, [this] { EditDraft(); });
  File1->installEventFilter(this);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { CloseWindow(); });
  if (form_.windowStyle) ApplyWindowStyle(this);
}

void frmDrafts::CloseWindow() {
  Host &host = Host::current();
  if (!exitMode_) {
    host.DialogResult = 1;
  } else if (DraftSaved) {
    host.DialogResult = 55;
  } else if (msgBox(QStringLiteral("Draft not yet saved. Ok to exit?"), mb::YesNo | mb::Question | mb::DefaultButton2,
                    QString(), this) != mb::Yes) {
    return;
  } else {
    host.DialogResult = 1;
  }
  leaving_ = true;
  close();
}

void frmDrafts::reject() {
  // The close box and Esc close as "Close window" does.
  if (!leaving_) {
    CloseWindow();
    return;
  }
  QDialog::reject();
}

void frmDrafts::showModal(QWidget *parent) { showModal(DraftsForm{}, parent); }

void frmDrafts::showModal(const DraftsForm &form, QWidget *parent) {
  frmDrafts w(form, parent);
  runModal(w);
  if (!w.closed_) w.done(QDialog::Rejected);
}

QString frmDrafts::datePattern() const {
  return form_.textTool ? QStringLiteral("MM-dd-yyyy") : QStringLiteral("yyyy-MM-dd");
}

QString frmDrafts::folder() const {
  const QString kept = Host::current().keptValue(QStringLiteral("BackupFolder")).toString();
  return kept.isEmpty() ? form_.folderWhenUnset : kept;
}

void frmDrafts::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (!activated_) QTimer::singleShot(0, this, [this] { FirstActivation(); });
}

void frmDrafts::FirstActivation() {
  if (activated_) return;
  activated_ = true;
  RefreshDraftList(0);
  ProposeDraftName();
}

QString nextDraftPath(const QString &folder, const QDate &day, const QString &datePattern) {
  // A draft of the day is never written over another: with every number
  // taken the day is full.  A link by a draft's name is taken too, even one
  // that leads nowhere: written through, the draft would land outside the
  // folder, perhaps on a text's file.  So is a name an open text holds
  // whose file has gone (a draft opened, then deleted): its next save
  // would write over the new draft.
  for (int n = 1; n <= kDraftsADay; ++n) {
    const QString path =
        QDir(folder).filePath(QStringLiteral("Draft_(") + day.toString(datePattern) +
                              QStringLiteral(")_") + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) +
                              QStringLiteral(".rtf"));
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink() && DocumentWindowHolding(path).isEmpty()) return path;
  }
  return QString();
}

QString draftDayFullMessage() {
  return QStringLiteral("The drafts of today are full: all %1 numbers are taken.\r\n\r\n"
                        "No draft was saved. Delete a draft of today or choose another folder for drafts.")
      .arg(kDraftsADay);
}

void frmDrafts::ProposeDraftName() {
  DraftPath = folder().isEmpty() ? QString() : nextDraftPath(folder(), QDate::currentDate(), datePattern());
  txtDraftFile->setText(QFileInfo(DraftPath).fileName());
}

void frmDrafts::EditDraft() {
  // Enter, F12 and a double click stand for the button too: where it is not
  // offered they would close the window having opened nothing.
  if (!form_.editDraft) return;
  const QString path = selectedOrSay();
  if (path.isEmpty()) return;
  Host::current().openFile(path);
  leaving_ = true;
  close();
}

void frmDrafts::SaveDraft() {
  if (DraftSaved) {
    msgBox(QStringLiteral("Draft has already been saved."), mb::OkOnly | mb::Information);
    return;
  }
  if (!HaveFolder()) return;
  ProposeDraftName();
  if (DraftPath.isEmpty()) {
    msgBox(draftDayFullMessage(), mb::OkOnly | mb::Exclamation);
    return;
  }
  // Asked for by the closing question of a window of its own (a text
  // window over the documents), the draft is of that window's text: the
  // close goes on once it is saved.  A window whose text cannot be kept so
  // gets no draft of another text in its place.
  TextControl *source = nullptr;
  const QVariant closing = Host::current().value(QStringLiteral("DraftSourceText"));
  if (exitMode_ && closing.isValid()) {
    source = qobject_cast<TextControl *>(closing.value<QObject *>());
    if (!source) {
      msgBox(QStringLiteral("This text cannot be kept as a draft: no draft was saved."), mb::OkOnly | mb::Exclamation);
      return;
    }
  } else if (const std::optional<TextReceiver> active = textReceiver(0)) {
    source = active->text;
  }
  // No text: there is nothing to save, and nothing is said.
  if (DraftPath.isEmpty() || !source) return;
  // The text, its file and its altered mark stay as they are.  A draft that
  // was not written is said so and does not count as saved: in exit mode the
  // text would otherwise be closed with nothing kept of it.
  if (!QFileInfo(QFileInfo(DraftPath).absolutePath()).isDir()) {
    ReportSaveDeleteFailure(DraftPath, false, QStringLiteral("The backup folder does not exist: ") + folder());
    return;
  }
  // The control's own box would tell of the failure a first time, and
  // this window's a second: its reason goes into the one box.
  QString reason;
  const QMetaObject::Connection caught =
      connect(source, &TextControl::Error, this, [&reason](int, const QString &why) { reason = why; });
  const bool written = source->save(DraftPath, textformat::Rtf);
  disconnect(caught);
  if (!written) {
    ReportSaveDeleteFailure(DraftPath, false, reason.isEmpty() ? QStringLiteral("The draft could not be written.") : reason);
    return;
  }
  RefreshDraftList(1);
  // The list is in name order, where the new draft need not be the last
  // (the month comes first, and "_100" sorts before "_11"): the saved one
  // is the one selected and previewed.
  const QList<QListWidgetItem *> saved = File1->findItems(QFileInfo(DraftPath).fileName(), Qt::MatchExactly);
  if (!saved.isEmpty()) File1->setCurrentItem(saved.first());
  DraftSaved = true;
  savedDraft_ = DraftPath;
  ProposeDraftName();
}

void frmDrafts::BackupDirectory() {
  const QString chosen = form_.pickFolder ? form_.pickFolder(this, folder()) : frmBackup::showForFolder(folder(), this);
  if (!chosen.isEmpty()) Host::current().keepValue(QStringLiteral("BackupFolder"), chosen);
  RefreshDraftList(0);
  ProposeDraftName();
}

bool frmDrafts::eventFilter(QObject *watched, QEvent *event) {
  if (watched == File1 && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_F12) &&
        key->modifiers() == Qt::NoModifier) {
      EditDraft();
      return true;
    }
    if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
      ViewDraft();
      return true;
    }
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      DeleteDraft();
      return true;
    }
    if (form_.textTool && explorerKey(*key, false, Host::current().activeDocumentFolder())) return true;
    if (!form_.explorerFolder.isEmpty() && explorerKey(*key, true, form_.explorerFolder)) return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool frmDrafts::explorerKey(const QKeyEvent &key, bool altToo, const QString &folder) {
  const Qt::KeyboardModifiers mods = key.modifiers();
  // Shift+Ctrl, or with more modifiers; for some programs Alt alone too.
  const bool shiftCtrl = (mods & Qt::ShiftModifier) && (mods & Qt::ControlModifier);
  const bool held = shiftCtrl || (altToo && (mods & Qt::AltModifier));
  if (held && (key.key() == Qt::Key_F9 || key.key() == Qt::Key_X)) {
    ExploreFolder(folder.isEmpty() ? QDir::currentPath() : folder, this);
    return true;
  }
  if (held && key.key() == Qt::Key_D) {
    ToggleDesktop();
    return true;
  }
  return false;
}

void frmDrafts::RefreshDraftList(int which) {
  txtBackupDir->setText(folder());
  // "Draft*.*" as Windows reads it: a name without a dot is a draft too.
  const QStringList names = listMatchingFiles(folder(), QStringLiteral("Draft*.*"));
  File1->clear();
  File1->addItems(names);
  if (!names.isEmpty()) File1->setCurrentRow(which == 1 ? int(names.size()) - 1 : 0);
  ShowSelectedDraft();
}

QString frmDrafts::SelectedDraftPath() const {
  const QListWidgetItem *it = File1->currentItem();
  return it && !folder().isEmpty() ? QDir(folder()).filePath(it->text()) : QString();
}

QString frmDrafts::selectedOrSay() const {
  const QString path = SelectedDraftPath();
  // Without a draft the command would act on the backup folder itself.
  if (path.isEmpty()) msgBox(QStringLiteral("No items selected!"), mb::OkOnly | mb::Exclamation);
  return path;
}

void frmDrafts::ShowSelectedDraft() {
  const QString path = SelectedDraftPath();
  if (path.isEmpty()) {
    TXTextControl1->setText(QString());
    return;
  }
  TXTextControl1->load(path, TextFormatFromExtension(path, 0));
}

void frmDrafts::DeleteDraft() {
  const QString path = selectedOrSay();
  if (path.isEmpty()) return;
  if (msgBox(QStringLiteral("Send this file to Recycle Bin?") + kCrLf + kCrLf + path,
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  DeleteToRecycleBin(path, 0, 1);
  // The draft of this opening gone, the text is kept nowhere: leaving in
  // exit mode asks again before the text goes.
  if (DraftSaved && QFileInfo(path).absoluteFilePath() == QFileInfo(savedDraft_).absoluteFilePath() &&
      !QFileInfo::exists(path))
    DraftSaved = false;
  RefreshDraftList(0);
}

void frmDrafts::OpenDraftWith() {
  const QString path = selectedOrSay();
  // The program and the file go to the start as arguments: no shell reads them.
  if (!path.isEmpty()) OpenFileWithChosenProgram(path);
}

void frmDrafts::ViewDraft() {
  const QString path = selectedOrSay();
  if (path.isEmpty()) return;
  if (form_.viewDraft) return form_.viewDraft(path);
  Host &h = Host::current();
  h.setValue(QStringLiteral("TextWindowFile"), path);
  h.setValue(QStringLiteral("TextWindowMode"), 0);
  h.showTextWindow();
}

void frmDrafts::InfoOnDraft() {
  const QString path = selectedOrSay();
  if (!path.isEmpty()) ShowFileInformation(path, this);
}

void frmDrafts::Explorer() {
  if (HaveFolder()) ExploreFolder(folder(), this);
}

bool frmDrafts::HaveFolder() {
  if (!folder().isEmpty()) return true;
  msgBox(QStringLiteral("No folder for drafts is set: choose one with \"Backup directory\"."),
         mb::OkOnly | mb::Exclamation);
  return false;
}

void frmDrafts::done(int result) {
  if (!closed_) {
    closed_ = true;
    keepWindowPlacement(this, QStringLiteral("DraftsPlacement"));
  }
  QDialog::done(result);
}

}  // namespace vh
