#include "common/file_dialogs/program_locations_window.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh {

namespace {
const char *const kOfficeNames[] = {"Word", "Excel", "PowerPoint", "Publisher", "Access"};
const char *const kLocateButtons[] = {"cmdWord", "cmdExcel", "cmdPowerPoint", "cmdPublisher", "Command4"};
}  // namespace

const std::array<QString, 5> &officeProgramRoles() {
  static const std::array<QString, 5> roles = {QStringLiteral("OfficeWordProcessor"), QStringLiteral("OfficeSpreadsheet"),
                                               QStringLiteral("OfficePresentation"), QStringLiteral("OfficePublisher"),
                                               QStringLiteral("OfficeDatabase")};
  return roles;
}

QStringList sameLocationAsWord(const QString &wordPath) {
  const qsizetype cut = std::max(wordPath.lastIndexOf(QLatin1Char('/')), wordPath.lastIndexOf(QLatin1Char('\\')));
  const QString folder = wordPath.left(cut + 1);
  const QString program = folder + QStringLiteral("soffice");
  return {program, program, program, program};
}

QString togglePlus86(const QString &path) {
  QString out = path;
  const qsizetype x86 = out.indexOf(QLatin1String(" (x86)"));
  if (x86 >= 0) return out.remove(x86, 6);
  const qsizetype files = out.indexOf(QLatin1String("Files"));
  if (files >= 0) out.insert(files + 5, QLatin1String(" (x86)"));
  return out;
}

frmProgramLocations::frmProgramLocations(Options options, QWidget *parent)
    : QDialog(parent), suiteForm_(options.suiteForm) {
  setObjectName(QStringLiteral("frmProgramLocations"));
  setWindowTitle(suiteForm_ ? QStringLiteral("Locations of MS Office programs")
                            : QStringLiteral("Locationsof MS Office programs"));
  if (!options.caption.isEmpty()) setWindowTitle(options.caption);
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  QFont font(QStringLiteral("Segoe UI"));
  font.setPointSizeF(8.25);
  setFont(font);
  QFont boxFont(QStringLiteral("Calibri"));
  boxFont.setPointSizeF(11.25);
  auto *grid = new QGridLayout(this);
  const Host &host = Host::current();
  for (int i = 0; i < 5; ++i) {
    auto *b = objectNamed(new QPushButton(QStringLiteral("..."), this), kLocateButtons[i]);
    b->setToolTip(QStringLiteral("Locate %1 on your disk").arg(QLatin1String(kOfficeNames[i])));
    b->setAutoDefault(false);
    auto *box = new QLineEdit(host.setting(officeProgramRoles()[size_t(i)]).toString(), this);
    box->setObjectName(QStringLiteral("prgText%1").arg(i + 1));
    box->setFrame(false);
    box->setFont(boxFont);
    // A line to read: a path changes only through its locate button.
    box->setReadOnly(true);
    QPalette pale = box->palette();
    pale.setColor(QPalette::Base, QColor(255, 255, 225));
    box->setPalette(pale);
    locate[size_t(i)] = b;
    prgText[size_t(i)] = box;
    grid->addWidget(b, i, 0);
    grid->addWidget(box, i, 1, 1, 2);
    // The suite's form sets the Access path only from Word's.
    if (!suiteForm_ || i < 4) connect(b, &QPushButton::clicked, this, [this, i] { Locate(i); });
  }
  cmdSameForAll = objectNamed(new QPushButton(suiteForm_ ? QStringLiteral("All have &same location as Word")
                                                         : QStringLiteral("&All have same location as Word"),
                                              this),
                              "cmdSameForAll");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdSameForAll->setAutoDefault(false);
  grid->addWidget(cmdSameForAll, 5, 1);
  grid->addWidget(cmdClose, 5, 2);
  grid->setColumnStretch(1, 1);
  connect(cmdSameForAll, &QPushButton::clicked, this, &frmProgramLocations::SameForAll);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  if (suiteForm_) {
    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("Word exists on disk? "), this));
    lblFileExsts = objectNamed(new QLabel(this), "lblFileExsts");
    row->addWidget(lblFileExsts);
    row->addStretch();
    cmdPlus86 = objectNamed(new QPushButton(QStringLiteral("&Add/Remove \"(86)\""), this), "cmdPlus86");
    cmdPlus86->setAutoDefault(false);
    row->addWidget(cmdPlus86);
    grid->addLayout(row, 6, 0, 1, 3);
    connect(cmdPlus86, &QPushButton::clicked, this, &frmProgramLocations::Plus86);
    ShowWordExists();
  }
  if (options.lowerFrame) {
    Frame1 = options.lowerFrame(*this);
    if (Frame1) grid->addWidget(Frame1, 7, 0, 1, 3);
  }
  setMinimumWidth(twipsToPixels(9000));
  if (suiteForm_) {
    ApplyWindowStyle(this);
    ApplyUserFontToControls(this, 0);
  }
  if (options.decorate) options.decorate(*this);
}

void frmProgramLocations::showModal(Options options, QWidget *parent) {
  frmProgramLocations window(std::move(options), parent);
  runModal(window);
}

void frmProgramLocations::Locate(int kind) {
  if (kind < 0 || kind > 4) return;
  if (suiteForm_) {
    // The suite's tree picker, the location as the proposed file.
    const QString current = prgText[size_t(kind)]->text();
    // The picker makes the folder it lists the current one; the window
    // that opened this one still works on its own.
    const QString kept = QDir::currentPath();
    const QString chosen = chooseListFile(this, QStringLiteral("Locate MS ") + QLatin1String(kOfficeNames[kind]),
                                          QStringLiteral("*"), current, false);
    QDir::setCurrent(kept);
    if (chosen.isEmpty() || (kind == 0 && !QFileInfo(chosen).isFile())) return;
    Host::current().setSetting(officeProgramRoles()[size_t(kind)], chosen);
    prgText[size_t(kind)]->setText(chosen);
    if (kind == 0) ShowWordExists();
    return;
  }
  FileDialogRequest r;
  r.kind = FileDialogRequest::Open;
  r.title = QStringLiteral("Locate MS ") + QLatin1String(kOfficeNames[kind]);
  r.filters = {QStringLiteral("Programs (*)"), QStringLiteral("All files (*)")};
  r.executablesOnly = true;
  const std::optional<QString> chosen = ChooseSettingsPath(r);
  if (!chosen || chosen->isEmpty()) return;
  Host::current().setSetting(officeProgramRoles()[size_t(kind)], *chosen);
  prgText[size_t(kind)]->setText(*chosen);
}

void frmProgramLocations::ShowWordExists() {
  if (!lblFileExsts) return;
  const QString word = prgText[0]->text();
  const bool there = !word.isEmpty() && QFileInfo(word).isFile();
  lblFileExsts->setText(there ? QStringLiteral("YES") : QStringLiteral("NO"));
  QFont f = lblFileExsts->font();
  f.setBold(!there);
  lblFileExsts->setFont(f);
  QPalette p = lblFileExsts->palette();
  p.setColor(QPalette::WindowText, there ? Qt::black : Qt::red);
  lblFileExsts->setPalette(p);
}

void frmProgramLocations::Plus86() {
  const QString moved = togglePlus86(Host::current().setting(officeProgramRoles()[0]).toString());
  Host::current().setSetting(officeProgramRoles()[0], moved);
  prgText[0]->setText(moved);
  ShowWordExists();
}

void ShowProgramLocationsWindow(QWidget *parent) {
  frmProgramLocations::Options o;
  o.suiteForm = true;
  frmProgramLocations::showModal(o, parent);
}

void frmProgramLocations::SameForAll() {
  Host &host = Host::current();
  const QString word = host.setting(officeProgramRoles()[0]).toString();
  if (word.isEmpty() || !QFileInfo(word).isFile()) {
    msgBox(QStringLiteral("Location for MS Word invalid or empty."), mb::OkOnly | mb::Exclamation);
    return;
  }
  const QStringList others = sameLocationAsWord(word);
  for (int i = 1; i < 5; ++i) {
    host.setSetting(officeProgramRoles()[size_t(i)], others[i - 1]);
    prgText[size_t(i)]->setText(others[i - 1]);
  }
}

}  // namespace vh
