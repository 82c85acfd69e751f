#include "file_manager/core/program_location_window.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/program_locations_window.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "file_manager/core/picker_form.h"
#include "file_manager/core/shelver_settings.h"

namespace vh::shelver {

ProgramLocationSlot programLocationSlot(int mode) {
  switch (mode) {
    case 1: return {"Set your email program", 306};
    case 2: return {"Set your internet browser", 356};
    case 5: return {"Set your program for MP4, FLV, etc. video files", 443};
    case 6: return {"Program for audio (MP3 / WAV) files - leave empty for internal player", 521};
    case 7: return {"Location of MS Access on your disk", 522};
    case 8: return {"Location of MS Excel on your disk", 524};
    case 9: return {"Location of MS PowerPoint on your disk", 525};
    case 10: return {"Location of MS Word on your disk", 526};
    case 11: return {"Location of MS Publisher on your disk", 523};
    case 12: return {"Location of Your Notes File", 587};
    case 13: return {"Enter your default website (URL or file name)", 610};
    case 14: return {"Enter cache folder (for background files)", 611};
    case 16: return {"Enter your image editor", 833};
    default: return {"", 0};
  }
}

frmOneProgramLocation::frmOneProgramLocation(ShelverSettings &settings, int mode, QWidget *parent)
    : QDialog(parent), settings_(settings), mode_(mode) {
  setObjectName(QStringLiteral("frmProgramLocations"));
  const ProgramLocationSlot slot = programLocationSlot(mode);
  setWindowTitle(QString::fromLatin1(slot.caption));
  auto *box = new QVBoxLayout(this);
  prgText1 = new QLineEdit(this);
  prgText1->setObjectName(QStringLiteral("prgText1"));
  prgText1->setMinimumWidth(twipsToPixels(6000));
  box->addWidget(prgText1);
  auto *exists = new QHBoxLayout;
  lblFileExistsCaption = new QLabel(QStringLiteral("File exists? "), this);
  lblFileExsts = new QLabel(this);
  lblFileExsts->setObjectName(QStringLiteral("lblFileExsts"));
  exists->addWidget(lblFileExistsCaption);
  exists->addWidget(lblFileExsts);
  exists->addStretch(1);
  box->addLayout(exists);
  auto *buttons = new QHBoxLayout;
  auto button = [&](const char *name, const char *caption) {
    auto *b = new QPushButton(QString::fromLatin1(caption), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  cmdBrowse1 = button("cmdBrowse1", "&Browse");
  cmdToggle86 = button("cmdToggle86", "&Add/Remove \" (86)\"");
  cmdLoadNow = button("cmdLoadNow", "&Load now");
  cmdAccept = button("cmdAccept", "&Accept");
  cmdCancel = button("cmdCancel", "&Cancel");
  box->addLayout(buttons);
  connect(cmdBrowse1, &QPushButton::clicked, this, &frmOneProgramLocation::Browse);
  connect(cmdToggle86, &QPushButton::clicked, this, &frmOneProgramLocation::Toggle86);
  connect(cmdLoadNow, &QPushButton::clicked, this, &frmOneProgramLocation::LoadNow);
  connect(cmdAccept, &QPushButton::clicked, this, &frmOneProgramLocation::Accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(prgText1, &QLineEdit::textChanged, this, [this] { showFileExists(); });

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  prgText1->setText(slot.line > 0 ? settings_.text(slot.line) : QString());
  cmdToggle86->setEnabled(mode == 1 || mode == 2 || (mode >= 5 && mode <= 11));
  if (mode == 13) {
    cmdBrowse1->setEnabled(false);
    lblFileExistsCaption->hide();
    lblFileExsts->hide();
  }
  showFileExists();
  Host::current().DialogResult = 0;
}

void frmOneProgramLocation::showModal(ShelverSettings &settings, int mode, QWidget *parent) {
  frmOneProgramLocation window(settings, mode, parent ? parent : Host::current().mainWindow());
  runModal(window);
}

namespace {
// The file a path of the box names on this machine: one kept in Windows
// form through the drive table, as the program's starts read it.  A path
// that does not begin at a root names no file: it would be looked for in
// whatever folder the program is in.
QString programOnDisk(const QString &path) {
  const QString native = nativeFormPath(path);
  return QDir::isAbsolutePath(native) && QFileInfo(native).isFile() ? native : QString();
}
}  // namespace

void frmOneProgramLocation::showFileExists() {
  const QString path = prgText1->text();
  fileExists_ = !programOnDisk(path).isEmpty();
  lblFileExsts->setText(fileExists_ ? QStringLiteral("YES") : QStringLiteral("NO"));
  QPalette p = lblFileExsts->palette();
  p.setColor(QPalette::WindowText, fileExists_ ? QColor(Qt::black) : QColor(Qt::red));
  lblFileExsts->setPalette(p);
  QFont f = lblFileExsts->font();
  f.setBold(!fileExists_);
  lblFileExsts->setFont(f);
}

void frmOneProgramLocation::Browse() {
  const QString here = QDir::currentPath();
  const QString pattern = mode_ == 12 || mode_ == 14 ? QStringLiteral("*.*") : QStringLiteral("*.exe");
  const QString chosen = pickOneFile(this, shelverPickerForm(), windowTitle(), pattern, QString(), false);
  QDir::setCurrent(here);
  if (!chosen.isEmpty() && QFileInfo::exists(chosen)) prgText1->setText(chosen);
  showFileExists();
}

void frmOneProgramLocation::Toggle86() {
  prgText1->setText(togglePlus86(prgText1->text()));
  showFileExists();
}

void frmOneProgramLocation::LoadNow() {
  const QString path = prgText1->text();
  if (!path.contains(QLatin1String(".exe"))) {
    msgBox(QStringLiteral("Not a program file."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const QString program = programOnDisk(path);
  if (program.isEmpty()) {
    msgBox(QStringLiteral("Program file does not exist."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  // The path is the program itself, never a command line to split or to
  // hand to a shell.
  startProgram(program, {});
}

void frmOneProgramLocation::Accept() {
  if (!fileExists_) {
    const int answer = msgBox(QStringLiteral("Choose \"Accept\" although file does NOT exist?"),
                              mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this);
    if (answer != mb::Yes) return;
  }
  const int line = programLocationSlot(mode_).line;
  if (line > 0) settings_.set(line, prgText1->text());
  Host::current().DialogResult = 1;
  accept();
}

}  // namespace vh::shelver
