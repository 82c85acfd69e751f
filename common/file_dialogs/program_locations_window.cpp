#include "common/file_dialogs/program_locations_window.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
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

frmProgramLocations::frmProgramLocations(Options options, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmProgramLocations"));
  setWindowTitle(QStringLiteral("Locationsof MS Office programs"));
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
    locate[size_t(i)] = b;
    prgText[size_t(i)] = box;
    grid->addWidget(b, i, 0);
    grid->addWidget(box, i, 1, 1, 2);
    connect(b, &QPushButton::clicked, this, [this, i] { Locate(i); });
  }
  cmdSameForAll = objectNamed(new QPushButton(QStringLiteral("&All have same location as Word"), this), "cmdSameForAll");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  cmdSameForAll->setAutoDefault(false);
  grid->addWidget(cmdSameForAll, 5, 1);
  grid->addWidget(cmdClose, 5, 2);
  grid->setColumnStretch(1, 1);
  connect(cmdSameForAll, &QPushButton::clicked, this, &frmProgramLocations::SameForAll);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  if (options.lowerFrame) {
    Frame1 = options.lowerFrame(*this);
    if (Frame1) grid->addWidget(Frame1, 6, 0, 1, 3);
  }
  setMinimumWidth(twipsToPixels(9000));
  if (options.decorate) options.decorate(*this);
}

void frmProgramLocations::showModal(Options options, QWidget *parent) {
  frmProgramLocations window(std::move(options), parent);
  runModal(window);
}

void frmProgramLocations::Locate(int kind) {
  if (kind < 0 || kind > 4) return;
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
