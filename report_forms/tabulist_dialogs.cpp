#include "report_forms/tabulist_dialogs.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/window_placement.h"
#include "common/format_dialogs/tree_help_window.h"
#include "common/platform/system/object_names.h"

namespace vh::tabulist {

namespace {

QPushButton *okButton(QDialog *dialog) {
  auto *ok = objectNamed(new QPushButton(QStringLiteral("&Ok"), dialog), "cmdOk");
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  return ok;
}

void addOkRow(QVBoxLayout *layout, QPushButton *ok) {
  auto *row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ok);
  row->addStretch(1);
  layout->addLayout(row);
}

}  // namespace

frmAboutDlg::frmAboutDlg(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAboutDlg"));
  // The program runs only on systems of the NT family's kind.
  setWindowTitle(QStringLiteral("Running under Windows NT/2000/XP"));
  auto *layout = new QVBoxLayout(this);
  for (const char *text : {"This program allows you to maintain report forms",
                           "which you can use to transfer information from", "databases to formatted text files"}) {
    auto *l = new QLabel(QLatin1String(text), this);
    l->setAlignment(Qt::AlignCenter);
    layout->addWidget(l);
    lblLines << l;
  }
  layout->addSpacing(12);
  auto *release = objectNamed(new QLabel(QStringLiteral("VH Tabulist, release of the Varnholt suite"), this),
                              "lblRelease");
  release->setAlignment(Qt::AlignCenter);
  layout->addWidget(release);
  lblLines << release;
  cmdOk = okButton(this);
  addOkRow(layout, cmdOk);
  CentreFormOnScreen(this, nullptr);
}

void frmAboutDlg::showModal(QWidget *parent) {
  frmAboutDlg w(parent);
  runModal(w);
}

QStringList reportFormInfoLines(const QString &path, const QDateTime &now) {
  QStringList lines = fileFactLines(path, now);
  if (path.contains(QStringLiteral("Untitled"), Qt::CaseInsensitive)) {
    lines[0] = QStringLiteral("Archived   (not yet saved!)");
    lines[1] = QStringLiteral("File size   0");
  }
  return QStringList{QDir::toNativeSeparators(path)} + lines;
}

frmFileInfo::frmFileInfo(const QStringList &lines, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFileInfo"));
  setWindowTitle(QStringLiteral("File information"));
  auto *layout = new QVBoxLayout(this);
  for (int i = 0; i < lines.size(); ++i) {
    auto *l = objectNamed(new QLabel(lines[i], this), QStringLiteral("lblInfo%1").arg(i).toLatin1().constData());
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(l);
    lblInfo << l;
  }
  cmdOk = okButton(this);
  addOkRow(layout, cmdOk);
  CentreFormOnScreen(this, nullptr);
}

void frmFileInfo::showModal(const QString &path, QWidget *parent) {
  frmFileInfo w(reportFormInfoLines(path, QDateTime::currentDateTime()), parent);
  runModal(w);
}

}  // namespace vh::tabulist
