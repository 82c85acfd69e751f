#include "file_manager/two_drive/double_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <functional>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/rename_window.h"
#include "common/core/text_helpers.h"
#include "common/file_dialogs/copy_move.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "file_manager/two_drive/double_window.h"

namespace vh::shelver {

namespace {
constexpr int kCopyHeightTwips = 2925, kCopyMinWidthTwips = 9210;

// Enter in a name box runs the dialog's action, Esc closes the dialog.
bool enterOrEscape(QDialog &dialog, QEvent *event, const std::function<void()> &action) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent *>(event)->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return action(), true;
  if (key == Qt::Key_Escape) return dialog.reject(), true;
  return false;
}
}

QString doubleTargetProblem(const QString &sourceFolder, const QString &targetFolder) {
  if (samePlace(sourceFolder, targetFolder)) return QStringLiteral("Target directory must be different!\r\n");
  if (!QFileInfo(targetFolder).isDir())
    return joinLines({QStringLiteral("Cannot locate this directory:"), QString(), targetFolder});
  return QString();
}

frmDblCopy::frmDblCopy(DoubleCopyRequest &request, QWidget *parent) : QDialog(parent), request_(request) {
  setObjectName(QStringLiteral("frmDblCopy"));
  setWindowTitle(request.mode == 1 ? QStringLiteral("Copy files") : QStringLiteral("Move files"));
  request_.accepted = false;
  Frame1 = objectNamed(new QGroupBox(QStringLiteral(" This Dir. :  ") + request.sourceFolder + QLatin1Char(' '), this), "Frame1");
  Text1 = objectNamed(new QLineEdit(request.targetFolder, Frame1), "Text1");
  applyNameBoxFont(Text1);
  const QString count = formatNumber(double(request.marked), QStringLiteral("###,###"));
  lblMarked = objectNamed(new QLabel(count + QStringLiteral(" files selected in ") + paneName(request.pane) +
                                         QStringLiteral(" window"),
                                     this),
                          "lblMarked");
  chkUpdateOnly = objectNamed(new QCheckBox(QStringLiteral("Only copy ne&wer files or those not on target"), this), "chkUpdateOnly");
  chkUpdateOnly->setChecked(Host::current().setting(QStringLiteral("UpdateOnly"), 0).toInt() == 1);
  Label1 = objectNamed(new QLabel(QStringLiteral("(N.B.: no confirmaton of overwriting files)"), this), "Label1");
  cmdAccept = objectNamed(new QPushButton(request.mode == 1 ? QStringLiteral("&Copy") : QStringLiteral("&Move"), this), "cmdAccept");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("Cance&l"), this), "cmdCancel");
  auto *frame = new QVBoxLayout(Frame1);
  frame->addWidget(Text1);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(chkUpdateOnly);
  buttons->addStretch(1);
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addWidget(lblMarked);
  layout->addLayout(buttons);
  layout->addWidget(Label1);
  connect(cmdAccept, &QPushButton::clicked, this, &frmDblCopy::Accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  Text1->installEventFilter(this);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  const int height = twipsToPixels(kCopyHeightTwips);
  setMinimumSize(twipsToPixels(kCopyMinWidthTwips), height);
  setMaximumHeight(height);
  resize(twipsToPixels(std::max(kCopyMinWidthTwips, Host::current().setting(QStringLiteral("DoubleCopy.Width"), 0).toInt())),
         height);
}

frmDblCopy::~frmDblCopy() {
  // Closing in any way keeps the option and the width.
  Host::current().setSetting(QStringLiteral("UpdateOnly"), chkUpdateOnly->isChecked() ? 1 : 0);
  Host::current().setSetting(QStringLiteral("DoubleCopy.Width"), pixelsToTwips(width()));
}

void frmDblCopy::showModal(DoubleCopyRequest &request, QWidget *parent) {
  frmDblCopy window(request, parent);
  runModal(window);
}

bool frmDblCopy::Accept() {
  // A typed folder is taken from the source folder, the program's current
  // one now, and kept whole: the run must not follow later changes of it.
  const QString typed = Text1->text().trimmed();
  const QString target = typed.isEmpty() ? QString() : QDir::cleanPath(QDir(request_.sourceFolder).absoluteFilePath(typed));
  if (const QString why = doubleTargetProblem(request_.sourceFolder, target); !why.isEmpty()) {
    msgBox(why, mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  request_.targetFolder = target;
  request_.accepted = true;
  accept();
  return true;
}

bool frmDblCopy::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Text1 && enterOrEscape(*this, event, [this] { Accept(); })) return true;
  return QDialog::eventFilter(watched, event);
}

frmDblNewDir::frmDblNewDir(int pane, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDblNewDir"));
  setWindowTitle(QStringLiteral("Enter new directory | ") + (pane == 2 ? QStringLiteral("Lower") : QStringLiteral("Upper")) +
                 QStringLiteral(" half of screen"));
  Frame1 = objectNamed(new QGroupBox(QStringLiteral(" Current Dir. :  ") + QDir::currentPath() + QLatin1Char(' '), this), "Frame1");
  Text1 = objectNamed(new QLineEdit(Frame1), "Text1");
  applyNameBoxFont(Text1);
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("&Accept"), this), "cmdAccept");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  auto *frame = new QVBoxLayout(Frame1);
  frame->addWidget(Text1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->addLayout(buttons);
  connect(cmdAccept, &QPushButton::clicked, this, &frmDblNewDir::Accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  Text1->installEventFilter(this);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  Host::current().DialogResult = 0;
  resize(twipsToPixels(7200), sizeHint().height());
}

void frmDblNewDir::showModal(int pane, QWidget *parent) {
  frmDblNewDir window(pane, parent);
  runModal(window);
}

bool frmDblNewDir::Accept() {
  const QString text = Text1->text();
  const QString path = QDir::current().absoluteFilePath(text);
  if (!text.trimmed().isEmpty() && QFileInfo(path).isDir()) {
    QApplication::beep();
    msgBox(joinLines({QStringLiteral("This directory already exists!"), QString(), text}), mb::OkOnly | mb::Exclamation,
           QString(), this);
    reject();
    return false;
  }
  const QByteArray native = QFile::encodeName(path);
  if (text.trimmed().isEmpty() || text.contains(QChar(0)) || ::mkdir(native.constData(), 0777) != 0) {
    const QString reason = text.trimmed().isEmpty() ? QStringLiteral("No name was given.") : QString::fromLocal8Bit(std::strerror(errno));
    QApplication::beep();
    msgBox(QStringLiteral("Error creating directory:   ") + text + QStringLiteral("\r\nError:   ") + reason +
               QStringLiteral("\r\nIs this drive access protected ?"),
           mb::OkOnly | mb::Critical, QString(), this);
    return false;
  }
  QDir::setCurrent(path);
  Host::current().DialogResult = 1;
  accept();
  return true;
}

bool frmDblNewDir::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Text1 && (enterOrEscape(*this, event, [this] { Accept(); }) || nameBoxKey(Text1, event, false)))
    return true;
  return QDialog::eventFilter(watched, event);
}

frmCompareFiles::frmCompareFiles(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCompareFiles"));
  setWindowTitle(QStringLiteral("Compare windows"));
  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  cmdCompare1 = objectNamed(new QPushButton(QStringLiteral("Compare &1 (files in TOP window not in bottom one will be selected)"), Frame1),
                            "cmdCompare1");
  cmdCompare2 = objectNamed(new QPushButton(QStringLiteral("Compare &2 (files in BOTTOM window not in top one will be selected)"), Frame1),
                            "cmdCompare2");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), Frame1), "cmdCancel");
  auto *frame = new QVBoxLayout(Frame1);
  for (QPushButton *b : {cmdCompare1, cmdCompare2, cmdCancel}) frame->addWidget(b);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  connect(cmdCompare1, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 100;
    accept();
  });
  connect(cmdCompare2, &QPushButton::clicked, this, [this] {
    Host::current().DialogResult = 200;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
}

void frmCompareFiles::showModal(QWidget *parent) {
  frmCompareFiles window(parent);
  runModal(window);
}

QStringList doubleDirectoryInfoLines(const DirectoryInfoLines &info, const QDateTime &now) {
  return {QStringLiteral("No. of files      ") + QString::number(info.files),
          QStringLiteral("Total size         ") + formatNumber(info.totalBytes, QStringLiteral("###,###,###")),
          QStringLiteral("File template     ") + info.pattern,
          QStringLiteral("Time       ") + formatDateTime(now, QStringLiteral("hh:mm:ss")),
          QStringLiteral("Date       ") + formatDateTime(now, QStringLiteral("dddd, mmm d yyyy"))};
}

frmDDInfo::frmDDInfo(const DirectoryInfoLines &info, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmDDInfo"));
  setWindowTitle(QDir::currentPath());
  auto *layout = new QVBoxLayout(this);
  int n = 1;
  for (const QString &line : doubleDirectoryInfoLines(info, QDateTime::currentDateTime())) {
    QLabel *label = objectNamed(new QLabel(line, this), QByteArray("Label" + QByteArray::number(n++)).constData());
    Label << label;
    layout->addWidget(label);
  }
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  cmdOk->setDefault(true);
  layout->addWidget(cmdOk, 0, Qt::AlignRight);
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
}

void frmDDInfo::showModal(const DirectoryInfoLines &info, QWidget *parent) {
  frmDDInfo window(info, parent);
  runModal(window);
}

}  // namespace vh::shelver
