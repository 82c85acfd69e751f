#include "common/file_dialogs/copy_overwrite_prompt.h"

#include <QApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/rename_window.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/copy_move.h"
#include "common/file_dialogs/file_dialog_form.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/vb_format.h"

namespace vh {

QString fileSizeAndDateText(const QString &path) {
  const QFileInfo info(path);
  QString size = formatNumber(double(info.size()), QStringLiteral("###,###,###"));
  if (size.isEmpty()) size = QStringLiteral("0");
  QString text = QStringLiteral("Size:  ") + size;
  if (info.lastModified().isValid())
    text += QStringLiteral("    Modified:  ") + QLocale::system().toString(info.lastModified(), QLocale::ShortFormat);
  return text;
}

frmAskCopyMove::frmAskCopyMove(QWidget *parent, bool fileManagerForm) : QDialog(parent), fileManagerForm_(fileManagerForm) {
  setObjectName(QStringLiteral("frmAskCopyMove"));
  setWindowTitle(QStringLiteral("Please confirm . . ."));
  QApplication::restoreOverrideCursor();
  Host &h = Host::current();
  const QString source = h.value(QStringLiteral("OverwriteSourcePath")).toString();
  const QString target = h.value(QStringLiteral("OverwriteTargetPath")).toString();
  Frame1 = objectNamed(new QGroupBox(QStringLiteral(" Overwrite existing file ? "), this), "Frame1");
  lblSource = objectNamed(new QLabel(source, Frame1), "lblSource");
  Label2 = objectNamed(new QLabel(QStringLiteral("Source (file to copy)\n") + fileSizeAndDateText(source), Frame1), "Label2");
  Label4 = objectNamed(new QLabel(QStringLiteral("Target Path:"), Frame1), "Label4");
  const qsizetype slash = target.lastIndexOf(QLatin1Char('/'));
  QString folder = slash < 0 ? QString() : target.left(slash);
  if (folder.isEmpty() && slash == 0) folder = QStringLiteral("/");
  if (fileManagerForm && !folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  lblTargetPath = objectNamed(new QLabel(folder, Frame1), "lblTargetPath");
  txtTarget = objectNamed(new QLineEdit(target.mid(slash + 1), Frame1), "txtTarget");
  txtTarget->installEventFilter(this);
  Label3 = objectNamed(new QLabel(Frame1), "Label3");
  for (QLabel *l : {lblSource, lblTargetPath}) {
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    l->setWordWrap(true);
  }
  cmdRenameTarget = objectNamed(new QPushButton(QStringLiteral("Rena&me target"), Frame1), "cmdRenameTarget");
  cmdAcceptRename = objectNamed(new QPushButton(QStringLiteral("&Accept"), Frame1), "cmdAcceptRename");
  cmdReject = objectNamed(new QPushButton(QStringLiteral("&Reject"), Frame1), "cmdReject");
  auto *frame = new QGridLayout(Frame1);
  frame->addWidget(lblSource, 0, 0, 1, 3);
  frame->addWidget(Label2, 1, 0, 1, 3);
  frame->addWidget(Label4, 2, 0);
  frame->addWidget(lblTargetPath, 2, 1, 1, 2);
  frame->addWidget(txtTarget, 3, 0, 1, 3);
  frame->addWidget(Label3, 4, 0, 1, 3);
  auto *renameRow = new QHBoxLayout;
  renameRow->addWidget(cmdRenameTarget);
  renameRow->addWidget(cmdAcceptRename);
  renameRow->addWidget(cmdReject);
  renameRow->addStretch();
  frame->addLayout(renameRow, 5, 0, 1, 3);
  frame->setColumnStretch(1, 1);

  cmdYes = objectNamed(new QPushButton(QStringLiteral("&Yes"), this), "cmdYes");
  cmdYesToAll = objectNamed(new QPushButton(QStringLiteral("Yes to &All"), this), "cmdYesToAll");
  cmdNo = objectNamed(new QPushButton(QStringLiteral("&No"), this), "cmdNo");
  cmdNoToAll = objectNamed(new QPushButton(QStringLiteral("No to a&ll"), this), "cmdNoToAll");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  auto *answers = new QHBoxLayout;
  for (QPushButton *b : {cmdYes, cmdYesToAll, cmdNo, cmdNoToAll, cmdCancel}) {
    b->setAutoDefault(false);
    answers->addWidget(b);
  }
  if (const FileDialogForm *form = fileDialogForm(); form && !form->overwriteDeclinesAll) cmdNoToAll->hide();
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addLayout(answers);

  connect(cmdYes, &QPushButton::clicked, this, [this] { answer(1, -1, -1); });
  connect(cmdYesToAll, &QPushButton::clicked, this, [this] { answer(-1, 1, -1); });
  connect(cmdNo, &QPushButton::clicked, this, [this] { answer(0, -1, -1); });
  connect(cmdNoToAll, &QPushButton::clicked, this, [this] { answer(0, -1, 1); });
  connect(cmdCancel, &QPushButton::clicked, this, &frmAskCopyMove::reject);
  connect(cmdRenameTarget, &QPushButton::clicked, this, &frmAskCopyMove::RenameTarget);
  connect(cmdAcceptRename, &QPushButton::clicked, this, &frmAskCopyMove::AcceptRename);
  connect(cmdReject, &QPushButton::clicked, this, &frmAskCopyMove::RejectRename);
  ShowTargetFileInfo(target);
  setRenameMode(false);
  ApplyUserFontToControls(this, 0);
  ApplyWindowStyle(this);
  resize(std::max(560, sizeHint().width()), sizeHint().height());
  CentreFormOnScreen(this, parent);
}

void frmAskCopyMove::showModal(QWidget *parent, bool fileManagerForm) {
  frmAskCopyMove w(parent, fileManagerForm);
  runModal(w);
}

OverwriteChoice frmAskCopyMove::ask(const QString &source, QString &target, QWidget *parent, bool fileManagerForm) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("OverwriteSourcePath"), source);
  h.setValue(QStringLiteral("OverwriteTargetPath"), target);
  h.setValue(QStringLiteral("OverwriteAnswer"), 0);
  h.setValue(QStringLiteral("OverwriteAll"), 0);
  h.setValue(QStringLiteral("SkipAllExisting"), 0);
  showModal(parent, fileManagerForm);
  if (h.value(QStringLiteral("OverwriteAnswer")).toInt() == -9) return OverwriteChoice::Cancel;
  if (h.value(QStringLiteral("OverwriteAll")).toInt() == 1) return OverwriteChoice::YesToAll;
  if (h.value(QStringLiteral("SkipAllExisting")).toInt() == 1) return OverwriteChoice::NoToAll;
  if (h.value(QStringLiteral("OverwriteAnswer")).toInt() != 1) return OverwriteChoice::No;
  target = h.value(QStringLiteral("OverwriteTargetPath"), target).toString();
  return OverwriteChoice::Yes;
}

void frmAskCopyMove::reject() {
  // -9 is the answer "&Cancel": the run that ends on it ends, any other
  // sees no 1 and skips the file.
  if (!closing_) Host::current().setValue(QStringLiteral("OverwriteAnswer"), -9);
  QDialog::reject();
}

void frmAskCopyMove::closeEvent(QCloseEvent *event) {
  // The file manager's close box gives no answer: the caller's 0 skips
  // this one file and its run goes on.
  closing_ = fileManagerForm_;
  QDialog::closeEvent(event);
  closing_ = false;
}

void frmAskCopyMove::ShowTargetFileInfo(const QString &path) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  Label3->setText(QStringLiteral("Target (file which will be overwritten)\n") + fileSizeAndDateText(path));
}

void frmAskCopyMove::setRenameMode(bool on) {
  renameMode_ = on;
  for (QPushButton *b : {cmdYes, cmdYesToAll, cmdNo, cmdCancel, cmdRenameTarget}) b->setEnabled(!on);
  // "No to a&ll" stays: skipping every existing target needs no new name.
  for (QWidget *w : std::initializer_list<QWidget *>{cmdAcceptRename, cmdReject, txtTarget}) w->setEnabled(on);
}

void frmAskCopyMove::answer(int overwrite, int all, int skipAll) {
  Host &h = Host::current();
  if (overwrite >= 0) h.setValue(QStringLiteral("OverwriteAnswer"), overwrite);
  if (all >= 0) h.setValue(QStringLiteral("OverwriteAll"), all);
  if (skipAll >= 0) h.setValue(QStringLiteral("SkipAllExisting"), skipAll);
  done(QDialog::Accepted);
}

void frmAskCopyMove::RenameTarget() {
  setRenameMode(true);
  txtTarget->setFocus();
}

bool frmAskCopyMove::AcceptRename() {
  const QString name = txtTarget->text();
  if (const QString problem = typedNameProblem(name); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation);
    return false;
  }
  QString folder = lblTargetPath->text();
  const QString altered = folder.endsWith(QLatin1Char('/')) ? QString(folder + name) : QString(folder + QLatin1Char('/') + name);
  // A link whose target is gone holds the name too.
  if (!QFileInfo::exists(altered) && !QFileInfo(altered).isSymLink()) {
    Host &h = Host::current();
    h.setValue(QStringLiteral("OverwriteTargetPath"), altered);
    h.setValue(QStringLiteral("OverwriteAnswer"), 1);
    done(QDialog::Accepted);
    return true;
  }
  ShowTargetFileInfo(altered);
  QApplication::restoreOverrideCursor();
  const int choice = msgBox(joinLines({QStringLiteral("Altered target already exists on disk !"), QString(),
                                       QStringLiteral("Try renaming it again or choose Cancel.")}),
                            mb::OkCancel | mb::Exclamation);
  if (choice == mb::Cancel) RejectRename();
  return false;
}

void frmAskCopyMove::RejectRename() {
  setRenameMode(false);
  const QString target = Host::current().value(QStringLiteral("OverwriteTargetPath")).toString();
  ShowTargetFileInfo(target);
  txtTarget->setText(target.mid(target.lastIndexOf(QLatin1Char('/')) + 1));
}

bool frmAskCopyMove::eventFilter(QObject *watched, QEvent *event) {
  // Taken on the press, before the box's own Ctrl+U empties the name.
  if (watched == txtTarget && nameBoxKey(txtTarget, event, false)) return true;
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
